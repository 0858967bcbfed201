#include "app/views/shell/PageArea.h"

#include <QResizeEvent>
#include <QScopedValueRollback>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/RecurringScreenState.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/shell/PlaceholderPage.h"

namespace kelvo {

PageArea::PageArea(AppStore& store, ViewContext& context, const ShellServices& services, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), services_(services) {
    setObjectName(QStringLiteral("pageArea"));
    for (auto signal : {&AppStore::screenChanged, &AppStore::focusRecordIDChanged, &AppStore::formatVersionChanged}) {
        connect(&store, signal, this, &PageArea::refresh);
    }
    store.onStateChanged<DocumentsState>(this, [this] { refresh(); });
    store.onStateChanged<RecurringScreenState>(this, [this] { refresh(); });
    refresh();
}

void PageArea::refresh() {
    // A page being built or torn down may change what the route reads (a page taking the filter
    // another screen handed it, a page leaving that writes back its state): that change is seen
    // once this build is done, never by a second page built into the middle of this one, which
    // would be left behind, shown over the next screen with the keys.
    if (building_) {
        rebuildAsked_ = true;
        return;
    }
    const QScopedValueRollback building(building_, true);
    do {
        rebuildAsked_ = false;
        build();
    } while (rebuildAsked_);
}

void PageArea::build() {
    const PageFocus focus{store_.focusRecordID(), store_.state<DocumentsState>().focusDocumentID,
                          store_.state<RecurringScreenState>().focusRecurringID};
    PageRoute route = pageRoute(store_.screen(), focus);
    const bool sameRoute = page_ && route.screen == route_.screen && route.identity == route_.identity;
    if (sameRoute && formatVersion_ == store_.formatVersion()) return;
    route_ = std::move(route);
    formatVersion_ = store_.formatVersion();
    // The same page built again in new formats: the change may come from a click still running
    // in the old one (a language or a number style chosen on a settings page), so it goes once
    // the event loop is back. On the same screen its going changes nothing.
    const QPointer<QWidget> old = sameRoute ? page_ : nullptr;
    // Another screen: the page leaving gives back what it held (its room, its state) before the
    // next one takes its own.
    if (!sameRoute) delete page_.data();
    const PageFactory* factory = services_.page(route_.screen);
    page_ = factory ? (*factory)(route_, store_, context_) : new PlaceholderPage(route_.screen, store_, context_);
    if (ScreenHeader* header = page_->findChild<ScreenHeader*>()) {
        if (services_.attentionBell()) header->setAttentionBell(services_.attentionBell()(store_, context_));
        // Beside every title: the help page of what the window shows.
        auto* help = new HelpButton;
        help->onClick = [&store = store_] { store.openHelpForScreen(); };
        header->setHelpButton(help);
    }
    page_->setParent(this);
    page_->setGeometry(rect());
    if (old) {
        // The keys in the page built again go to the same place in the new one before it hides,
        // never passing through the window's start.
        FocusPlace::handOver(old, page_);
        old->hide();
        old->deleteLater();
    }
    // The keys, where they were in the page that went to another screen, go to the same place
    // in this one (the window's FocusKeeper), or to the record it shows.
    page_->show();
}

void PageArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (page_) page_->setGeometry(rect());
}

} // namespace kelvo
