/*
 * Shows one settings page beside a column of sections, with the settings state deciding which. A
 * click in the column only writes the section to `SettingsState`; the store's change signal then
 * calls `follow`, which reads it back, marks it in the column and swaps the page. A section set
 * from elsewhere takes the same path. A change of language replaces the whole sheet instead of
 * updating its texts.
 */
#include "app/views/settings/AppSettingsSheet.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/settings/SectionColumn.h"
#include "app/views/settings/SettingsRouting.h"
#include "app/views/settings/model/SettingsSections.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The section the settings state asks for, when it is one of the app's own.
SettingsSection ownSection(const AppStore& store) {
    // The state can name a section that isn't one of the app's own. Language is shown in its
    // place, and the state itself is left untouched.
    const SettingsSection asked = store.state<SettingsState>().settingsSection;
    return SettingsSections::isTheAppsOwn(asked) ? asked : SettingsSection::language;
}

} // namespace

AppSettingsSheet::AppSettingsSheet(AppStore& store, ViewContext& context, const SettingsParts& parts,
                                   std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), parts_(parts) {
    setObjectName(QStringLiteral("appSettings"));
    auto* content = new QWidget;
    // As tall as a settings page wants at the least; a taller page or a shorter window scrolls.
    content->setMinimumHeight(560);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    sections_ = new SectionColumn(SettingsSections::appsOwnGroups(), content);
    sections_->setFixedWidth(static_cast<int>(SettingsSections::columnWidth));
    sections_->onSelect = [this](SettingsSection section) {
        store_.editState<SettingsState>([section](SettingsState& state) { state.settingsSection = section; });
    };
    row->addWidget(sections_, 0, Qt::AlignTop);
    pageHolder_ = new QWidget(content);
    pageHolder_->setObjectName(QStringLiteral("appSettingsPage"));
    pageColumn_ = new QVBoxLayout(pageHolder_);
    pageColumn_->setContentsMargins(24, 16, 0, 8);
    pageColumn_->setSpacing(24);
    // Pages are inserted at index 0, so this stretch stays below them and keeps a short page at
    // the top.
    pageColumn_->addStretch(1);
    row->addWidget(pageHolder_, 1);

    auto* footer = new SheetFooter({{QStringLiteral("appSettingsDone"), SheetFooter::Side::trailing, close}});
    footer->setProps({{{TextKey("Done"), SheetFooter::Look::primary}}});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new SheetScaffold(content, footer, this);
    scaffold->setProps({QString::fromUtf8(textKey("Settings")),
                        QString::fromUtf8(textKey("Kelvo’s own settings, kept on this computer. Books have settings "
                                                  "of their own, shown once they are open.")),
                        860, true});
    layout->addWidget(scaffold);

    store_.onStateChanged<SettingsState>(this, [this] { follow(); });
    // Every text is made in the language of the moment: a new one opens the sheet afresh, on
    // the section it shows, once the choice that changed it has returned.
    connect(&store_, &AppStore::languageChanged, this, [this] {
        // Tied to the store and capturing only the store, because this sheet goes away in the
        // course of the call.
        QTimer::singleShot(0, &store_, [store = &store_] {
            // By the time this runs the sheet may have been closed or another one opened; then
            // nothing is reopened.
            if (!store->sheet() || !std::holds_alternative<sheets::AppSettings>(*store->sheet())) return;
            store->setSheet(std::nullopt);
            store->setSheet(sheets::AppSettings{});
        });
    });
    // Makes the first page, as no change of state has been signalled yet.
    follow();
}

void AppSettingsSheet::follow() {
    const SettingsSection section = ownSection(store_);
    sections_->setProps({section, false});
    // `page_` is tested as well because `shown_` starts as language before any page exists. State
    // changes that leave the section alone keep the page and what it holds.
    if (page_ && section == shown_) return;
    shown_ = section;
    if (page_) {
        // Hidden at once but deleted later, so that a handler of the old page that led here can
        // still return.
        page_->hide();
        pageColumn_->removeWidget(page_);
        page_->deleteLater();
    }
    page_ = settingsPage(section, store_, context_, parts_, pageHolder_);
    pageColumn_->insertWidget(0, page_);
}

} // namespace kelvo

#include "moc_AppSettingsSheet.cpp"
