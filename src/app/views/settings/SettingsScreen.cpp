#include "app/views/settings/SettingsScreen.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/store/SettingsParts.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/settings/SectionColumn.h"
#include "app/views/settings/SettingsRouting.h"
#include "app/views/settings/model/SettingsSections.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

SettingsScreen::SettingsScreen(AppStore& store, ViewContext& context, const SettingsParts& parts, QWidget* parent)
    : ScreenBase(context, parent), store_(store), parts_(parts) {
    setObjectName(QStringLiteral("settingsScreen"));
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);

    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    sections_ = new SectionColumn(body);
    sections_->onSelect = [this](SettingsSection section) {
        store_.editState<SettingsState>([section](SettingsState& state) { state.settingsSection = section; });
    };
    // A window too short for every group scrolls the column, so each heading and row keeps its
    // whole line.
    auto* sectionsScroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, body);
    sectionsScroll->setObjectName(QStringLiteral("settingsSectionsScroll"));
    sectionsScroll->setAccessibleName(kelvo::tr("Settings sections"));
    sectionsScroll->setFixedWidth(static_cast<int>(SettingsSections::columnWidth));
    sectionsScroll->setWidget(sections_);
    row->addWidget(sectionsScroll);
    scroll_ = new ScrollArea(context, ScrollArea::Axis::vertical, true, body);
    scroll_->setObjectName(QStringLiteral("settingsPageScroll"));
    scroll_->setAccessibleName(kelvo::tr("Settings"));
    scroll_->setWidgetResizable(true);
    auto* holder = new QWidget;
    auto* holderRow = new QHBoxLayout(holder);
    holderRow->setContentsMargins(0, 0, 0, 0);
    holderRow->setSpacing(0);
    inner_ = new QWidget(holder);
    inner_->setObjectName(QStringLiteral("settingsPageColumn"));
    inner_->setMaximumWidth(900);
    pageColumn_ = new QVBoxLayout(inner_);
    pageColumn_->setContentsMargins(40, 24, 40, 24);
    pageColumn_->setSpacing(24);
    pageColumn_->addStretch(1);
    holderRow->addWidget(inner_, 1);
    holderRow->addStretch(0);
    scroll_->setWidget(holder);
    row->addWidget(scroll_, 1);
    setBody(body);

    store_.onStateChanged<SettingsState>(this, [this] {
        requestRefresh();
        if (isVisible()) updateRoom();
    });
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged,
                        &AppStore::workspaceChanged})
        connect(&store_, signal, this, &SettingsScreen::requestRefresh);
    refresh();
}

SettingsScreen::~SettingsScreen() {
    // Leaving the screen gives its room back; a rebuild on the same screen keeps it.
    if (store_.screen() != Screen::settings) store_.setPageRoom(std::nullopt);
}

void SettingsScreen::onAppear() {
    updateRoom();
    // The row of the record asked for is marked in the section as it was built (its keys are
    // given there as the screen shows); later visits show the section as it is.
    if (store_.state<SettingsState>().shownRecordID)
        store_.editState<SettingsState>([](SettingsState& state) { state.shownRecordID.reset(); });
    // Shown for a task: the keys go to what the task fills, not to the section list.
    if (!store_.state<SettingsState>().keysOnFirstField) return;
    store_.editState<SettingsState>([](SettingsState& state) { state.keysOnFirstField = false; });
    FocusKeeper::of(this)->giveToFirstFieldSoon(page_);
}

void SettingsScreen::updateRoom() {
    const PageRoom room = SettingsSections::room(store_.state<SettingsState>().settingsSection);
    if (store_.pageRoom() != room) store_.setPageRoom(room);
}

void SettingsScreen::refresh() {
    header()->setProps({textKey("Settings"), true, !store_.backStack().empty(), !store_.forwardStack().empty(),
                        store_.isChatOpen()});
    const SettingsSection section = store_.state<SettingsState>().settingsSection;
    sections_->setProps({section, SettingsSections::showsReviewDot(SettingsSection::agents, store_.workspace())});
    const std::string identity = SettingsSections::pageIdentity(section);
    if (identity == identity_ && page_) return;
    identity_ = identity;
    showPage();
}

void SettingsScreen::showPage() {
    if (page_) {
        page_->hide();
        pageColumn_->removeWidget(page_);
        page_->deleteLater();
    }
    const SettingsSection section = store_.state<SettingsState>().settingsSection;
    page_ = settingsPage(section, store_, context(), parts_, inner_);
    pageColumn_->insertWidget(0, page_);
    // A fresh page starts at the top.
    scroll_->verticalScrollBar()->setValue(0);
}

} // namespace kelvo

#include "moc_SettingsScreen.cpp"
