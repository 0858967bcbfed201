/*
 * Lets the user choose a period and a currency, previews the statement they give and exports it as
 * a PDF. Edits go through the host's editors into its `Choice`; a refresh turns that choice and
 * the store's books into `sheet_`, and the title, currency list, preview and footer read `sheet_`
 * instead of working anything out again. That refresh handler is registered before the controls
 * are built, since they depend on its result. Export works on a copy of the statement and closes
 * the sheet only once the file is written.
 */
#include "app/views/contacts/StatementSheet.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>
#include <variant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/StoreBooksDates.h"
#include "app/views/contacts/ContactWidgets.h"
#include "app/views/contacts/StatementPaper.h"
#include "app/views/kit/PanelFolder.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/ScrollFade.h"
#include "app/views/kit/pickers/ListPeriodPicker.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// Stands in as `savePanel` until another is set. The dialog's answer passes through
// `PanelFolder::remember` on its way back, and `PanelFolder::start` gives the folder the dialog
// opens in.
std::optional<std::filesystem::path> desktopSavePanel(QWidget* parent, const QString& fileName) {
    const QString chosen = PanelFolder::remember(QFileDialog::getSaveFileName(
        parent, tr("Export PDF"), PanelFolder::start() + QLatin1Char('/') + fileName, tr("PDF documents") + QStringLiteral(" (*.pdf)")));
    // A cancelled dialog gives an empty string. It becomes none here, before the extension is
    // dealt with, so that cancelling can't turn into a path.
    if (chosen.isEmpty()) return std::nullopt;
    return PanelFolder::withExtension(std::filesystem::path(chosen.toStdString()), "pdf");
}

} // namespace

StatementSheet::StatementSheet(AppStore& store, ViewContext& context, const Uuid& contactID, PeriodChoice period,
                               std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), contactID_(contactID), close_(std::move(close)),
      host_(new FormHost<Choice>(Choice{period, std::nullopt}, this)) {
    setObjectName(QStringLiteral("statementSheet"));
    savePanel = desktopSavePanel;
    // Registered ahead of everything `buildForm` and `buildFooter` add, because their handlers
    // read `sheet_` and would otherwise show the previous choice's statement.
    host_->onRefresh(this, [this] {
        // The choice holds a period such as "this quarter", not dates; the dates are worked out on
        // each refresh from the store's current ones.
        const DateRange range = ListPeriod::range(host_->form().period, StoreBooksDates::of(store_).booksDates());
        sheet_ = StatementSheetModel::sheet(store_.workspace(), contactID_, range, host_->form().currency);
    });
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);
    // A relative period moves with the day: with calendar quarters, a sheet left open from 31
    // March to 1 April goes from January–March to April–June without the user touching it.
    connect(&store_, &AppStore::todayChanged, host_, &FormBindings::requestRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* content = buildForm();
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    host_->bind(scaffold, [this](const auto&) {
        SheetScaffold::Props frame;
        frame.shownTitle = sheet_.title;
        frame.subtitle = QString::fromUtf8(
            textKey("Invoices, payments and credits in the period, with what’s still open. Send it to chase payment."));
        frame.width = 720;
        return frame;
    });
    layout->addWidget(scaffold);
    // The preview runs past a small window: a fade at the cut edge shows that the form scrolls,
    // scroll bar or not.
    if (auto* middle = scaffold->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        new ScrollFade(middle, ColorRole::bgElevated);
    dropMeasures(this);
    // Return presses the footer's button by its id, so the keyboard and the mouse reach
    // `exportPDF` by one route. The id has to match the one given in `buildFooter`.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("statementExport")); });
}

// Builds the controls once and leaves their changing parts to refresh handlers. The period picker
// writes to the choice, while the currency row and the preview follow `sheet_`.
QWidget* StatementSheet::buildForm() {
    auto* content = new FormColumn(680);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    auto* periodPicker = host_->bind(new ListPeriodPicker(StoreBooksDates::of(store_), content),
                                     [](const Choice& choice) { return ListPeriodPicker::Props{choice.period, false, 292}; });
    periodPicker->setObjectName(QStringLiteral("statementPeriod"));
    periodPicker->onPick = host_->editor([](Choice& choice, const PeriodChoice& picked) { choice.period = picked; });
    controls->addWidget(new FormRow(TextKey("Period"), periodPicker, std::nullopt, content), 0, Qt::AlignBottom);
    auto* currencySelect = new ASelect(content);
    currencySelect->setObjectName(QStringLiteral("statementCurrency"));
    currencySelect->onPick =
        selectPick<CurrencyCode>(host_->editor([](Choice& choice, const CurrencyCode& code) { choice.currency = code; }));
    // As tall as the period control beside it: the rows stand on one bottom line, and a field
    // taller than the picker put its label and box above the period's.
    currencySelect->setFixedHeight(periodPicker->sizeHint().height());
    auto* currencyRow = new FormRow(TextKey("Currency"), currencySelect, std::nullopt, content);
    currencyRow->setFixedWidth(110);
    host_->onRefresh(currencyRow, [this, currencyRow, currencySelect] {
        currencyRow->setVisible(sheet_.offersCurrency());
        // Leaves before `*sheet_.currency` is read below: the select is filled only when there is
        // a choice to offer.
        if (!sheet_.offersCurrency()) return;
        std::vector<SelectOption<CurrencyCode>> options;
        for (const CurrencyCode& code : sheet_.currencies) {
            SelectOption<CurrencyCode> option;
            option.value = code;
            option.label = code.rawValue();
            options.push_back(std::move(option));
        }
        // The selection comes from `sheet_`, not from the choice: the choice's currency is none
        // until the user picks one, while the statement is already in a definite currency.
        currencySelect->setProps({selectOptions(options), QVariant::fromValue(*sheet_.currency),
                                  QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
    });
    controls->addWidget(currencyRow, 0, Qt::AlignBottom);
    controls->addStretch(1);
    column->addLayout(controls);
    auto* preview = new StatementPaperView(content);
    host_->onRefresh(preview, [this, preview] {
        preview->setVisible(sheet_.statement.has_value());
        // The page is composed again from the books on each refresh, and none is passed when there
        // is no statement, so the hidden preview doesn't hold on to an old page.
        preview->setPage(sheet_.statement ? std::optional<StatementPage>(StatementPage::of(store_.workspace(), *sheet_.statement))
                                          : std::nullopt);
    });
    column->addWidget(preview);
    column->addStretch(1);
    return content;
}

// The actions and the buttons in the props are paired by position: Cancel is first and Export
// second in both lists, so a change to one order needs the same change in the other.
SheetFooter* StatementSheet::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("statementCancel"), SheetFooter::Side::trailing, [this] {
                           // Closing may destroy this sheet and `close_` with it, so a local copy
                           // is called and stays alive until the call returns.
                           if (const std::function<void()> closing = close_) closing();
                       }, false});
    actions.push_back({QStringLiteral("statementExport"), SheetFooter::Side::trailing, [this] { exportPDF(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [this](const Choice&) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({TextKey("Export PDF"), SheetFooter::Look::primary, sheet_.statement.has_value()});
        return props;
    });
}

void StatementSheet::exportPDF() {
    // A choice made this turn is worked into the statement before it is written.
    if (host_->refreshQueued()) host_->refreshNow();
    if (!sheet_.statement) return;
    // Copied because the save dialog runs its own event loop: a refresh during it may replace
    // `sheet_`, and the proposed name and the written page must come from one statement.
    const CustomerStatement statement = *sheet_.statement;
    const QString name = QString::fromStdString(StatementSheetModel::fileName(statement));
    // With no panel set the result is none, the same as a cancelled one: nothing is written and
    // the sheet stays open.
    const std::optional<std::filesystem::path> path = savePanel ? savePanel(this, name) : std::nullopt;
    if (!path) return;
    try {
        StatementPaper::writePDF(store_.workspace(), statement, *path);
    } catch (const std::exception& error) {
        store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t export"), QString::fromUtf8(error.what())});
        return;
    }
    // The sheet closes: the control the keys go back to says the file was written.
    ToldOutcome::exported(*path);
    // Last on purpose: the sheet may be gone once this returns, so no member may be used after it.
    if (const std::function<void()> closing = close_) closing();
}

QWidget* makeStatementSheet(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                            std::function<void()> close) {
    const auto* statement = std::get_if<sheets::CustomerStatement>(&sheet);
    if (!statement) return nullptr;
    // Made without a parent, so the caller has to place or own it.
    return new StatementSheet(store, context, statement->contactID, PeriodChoice::ofPreset(DatePreset::thisQuarter),
                              std::move(close));
}

} // namespace kelvo

#include "moc_StatementSheet.cpp"
