/*
 * Puts a header over a scrolling column that holds a tab bar and the view of the chosen tab. The
 * choice is kept in the store's preferences: a click writes it there and asks for a refresh, and
 * refresh() reads it back and changes the view only when the tab differs from the one shown.
 * Changes of the back stack and of the chat's open state ask for the same refresh, so the header's
 * buttons follow the store.
 */
#include "app/views/providers/AgentSettingsPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/store/AppStore.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/providers/ProvidersSectionView.h"
#include "core/base/TextKey.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

constexpr const char* chatModelsTab = textKey("Chat models");
constexpr const char* usageTab = textKey("Usage");

} // namespace

AgentSettingsPage::AgentSettingsPage(AppStore& store, ViewContext& context, AgentChat& chat, AIProviderStore& providers,
                                     QWidget* parent)
    : ScreenBase(context, parent), store_(store), chat_(chat), providers_(providers) {
    setObjectName(QStringLiteral("agentSettingsPage"));
    ScreenHeader* bar = header();
    bar->onToggleSidebar = [this](bool autoRail) { store_.toggleSidebar(autoRail); };
    bar->onBack = [this] { store_.goBack(); };
    bar->onForward = [this] { store_.goForward(); };
    bar->onOpenChat = [this] { store_.setChatOpen(!store_.isChatOpen()); };

    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, body);
    auto* page = new QWidget;
    auto* centring = new QHBoxLayout(page);
    centring->setContentsMargins(24, 20, 24, 32);
    auto* inner = new QWidget(page);
    inner->setMaximumWidth(820);
    column_ = new QVBoxLayout(inner);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(20);
    tabs_ = new Tabs(inner);
    tabs_->setObjectName(QStringLiteral("aiAgentsTabs"));
    tabs_->onSelect = [this](const QString& tab) {
        // A failed write ends here, as an exception must not pass through Qt's event handling. The
        // refresh below then shows whatever tab the preferences still hold.
        try {
            store_.preferences().set("aiAgentsTab", JSONValue(tab.toStdString()));
        } catch (const std::exception&) {
        }
        requestRefresh();
    };
    column_->addWidget(tabs_, 0, Qt::AlignLeading);
    centring->addStretch(0);
    centring->addWidget(inner, 1);
    centring->addStretch(0);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    bodyColumn->addWidget(scroll);
    setBody(body);
    connect(&store_, &AppStore::backStackChanged, this, [this] { requestRefresh(); });
    connect(&store_, &AppStore::isChatOpenChanged, this, [this] { requestRefresh(); });
    // The first pass: shown_ is still null, so refresh() builds a view whatever tab_ holds.
    refresh();
}

void AgentSettingsPage::refresh() {
    header()->setProps({textKey("AI agents"), true, !store_.backStack().empty(), !store_.forwardStack().empty(),
                        store_.isChatOpen()});
    // Any other stored tab shows the chat models, as the settings do.
    const std::string stored(store_.preferences().value("aiAgentsTab").stringView().value_or(""));
    const QString tab = stored == usageTab ? QString::fromUtf8(usageTab) : QString::fromUtf8(chatModelsTab);
    tabs_->setProps({{QString::fromUtf8(chatModelsTab), QString::fromUtf8(usageTab)}, tab, {}, {}});
    // This also runs for header changes alone, and rebuilding then would throw away the view's own
    // state. shown_ is a QPointer, so a view destroyed elsewhere reads as null and is made again.
    if (tab == tab_ && shown_) return;
    tab_ = tab;
    showTab();
}

void AgentSettingsPage::showTab() {
    if (shown_) {
        // deleteLater() keeps the old view alive until the event loop runs again, so it is hidden
        // first and never shows beside the new one.
        shown_->hide();
        shown_->deleteLater();
    }
    shown_ = tab_ == QString::fromUtf8(usageTab) ? static_cast<QWidget*>(new UsageSummaryView(store_, chat_, providers_))
                                                  : static_cast<QWidget*>(new ChatModelsView(store_, chat_, providers_));
    column_->addWidget(shown_);
    column_->addStretch(1);
}

} // namespace kelvo

#include "moc_AgentSettingsPage.cpp"
