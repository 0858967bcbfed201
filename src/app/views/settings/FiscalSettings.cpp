/*
 * Lays out three blocks: the start month, the opening date and the closing control. The first two
 * are rebuilt from the store's workspace at each refresh, while the closing block is made once, by
 * the builder handed over in SettingsParts. A pick goes through setStartMonth or setOpeningDate,
 * which change the workspace inside the store's perform and touch no widget; the fields read the
 * books again at the next refresh.
 */
#include "app/views/settings/FiscalSettings.h"

#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/SettingsParts.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/model/FiscalPage.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

FiscalSettings::FiscalSettings(AppStore& store, ViewContext& context, const SettingsParts& parts, QWidget* parent)
    : SettingsPage(store, context, parent) {
    setObjectName(QStringLiteral("fiscalSettings"));
    addItem(SettingsLayout::pageTitle(kelvo::tr("Fiscal year & closing"),
                                      kelvo::tr("When your year starts, and how far the books are locked."), this));
    // Empty widgets hold the two places above the closing block, and refresh swaps the built
    // blocks in for them. A QPointer turns null when its widget is deleted, so a slot never keeps
    // a dangling address.
    for (QPointer<QWidget>* slot : {&fiscal_, &opening_}) {
        *slot = new QWidget(this);
        addItem(*slot);
    }
    auto* closing = new QWidget(this);
    auto* closingColumn = SettingsLayout::column(closing, 8);
    closingColumn->addWidget(SettingsLayout::sectionTitle(
        kelvo::tr("Closing the books"),
        kelvo::tr("Locks a finished period so nothing on or before the date can change. Reopen it to fix something."),
        closing));
    // The builder may be unset; the block then shows its title alone.
    if (parts.closingControl) closingColumn->addWidget(BooksLock::mark(parts.closingControl(store, context, closing)));
    addItem(closing);
    followBooks();
    // Comes after the slots are filled and added, since it replaces what they point to.
    refresh();
}

// Takes the month as 1 to 12 and doesn't check it; the range is kept by the options that refresh
// offers.
void FiscalSettings::setStartMonth(int month) {
    store_.perform(kelvo::tr("Couldn’t save"), [month](Workspace& books) { books.tax.fiscalYearStartMonth = month; });
}

void FiscalSettings::setOpeningDate(LocalDate day) {
    store_.perform(kelvo::tr("Couldn’t save"), [day](Workspace& books) { books.profile.openingDate = day; });
}

void FiscalSettings::refresh() {
    const Workspace& books = store_.workspace();
    auto* fiscal = new QWidget;
    auto* fiscalColumn = SettingsLayout::column(fiscal, 8);
    fiscalColumn->addWidget(SettingsLayout::sectionTitle(kelvo::tr("Fiscal year starts"), std::nullopt, fiscal));
    std::vector<AnyOption> months;
    // Each option carries the month's number, not its index: the third entry holds 3, which
    // returns through toInt as setStartMonth(3).
    for (int month = 1; month <= 12; ++month)
        months.push_back({QVariant(month), FiscalPage::monthName(month).toStdString()});
    // The cast makes the current value an int variant, the same type as the options' values it has
    // to match.
    auto* picker = SettingsControls::select(
        std::move(months), QVariant(static_cast<int>(books.tax.fiscalYearStartMonth)), 220,
        [this](const QVariant& value) { setStartMonth(value.toInt()); }, 260, fiscal);
    picker->setObjectName(QStringLiteral("fiscalStartMonth"));
    BooksLock::mark(picker);
    picker->setAccessibleName(kelvo::tr("Fiscal year starts"));
    fiscalColumn->addWidget(picker, 0, Qt::AlignLeading);
    replace(fiscal_, fiscal);

    const std::optional<LocalDate>& opening = books.profile.openingDate;
    // Decided once, so the disabled field and the caption that explains it can't disagree.
    const bool locked = FiscalPage::openingLocked(opening, books.closedThrough);
    auto* block = new QWidget;
    auto* blockColumn = SettingsLayout::column(block, 8);
    blockColumn->addWidget(SettingsLayout::sectionTitle(kelvo::tr("Opening balances are dated"), std::nullopt, block));
    auto* date = new ADateField(block);
    date->setObjectName(QStringLiteral("openingDate"));
    BooksLock::mark(date);
    date->setAccessibleName(kelvo::tr("Opening balances are dated"));
    date->setFixedWidth(220);
    // The props go in before onChange is attached, so filling the field can't come back as a pick.
    // The day shown may differ from what the books hold, as openingDate can be unset; showing it
    // stores nothing.
    date->setProps({FiscalPage::shownOpening(opening, store_.today()), store_.today()});
    date->setEnabled(!locked);
    date->onChange = [this](LocalDate day) { setOpeningDate(day); };
    blockColumn->addWidget(date, 0, Qt::AlignLeading);
    // The note gets the stored optional rather than the day shown, so it can still tell an unset
    // date from a set one.
    blockColumn->addWidget(SettingsLayout::text(FiscalPage::openingNote(opening), Theme::uiSmall(),
                                                ColorRole::textTertiary, true, block));
    if (locked)
        blockColumn->addWidget(new SymbolCaption(QStringLiteral("lock"), kelvo::tr("Reopen the books to change this."),
                                                 Theme::system(11), ColorRole::textTertiary, false, block));
    replace(opening_, block);
}

} // namespace kelvo

#include "moc_FiscalSettings.cpp"
