#include "app/views/shell/ShellView.h"

#include <QPointer>

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/KeysInSight.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/shell/ChatPlaceholder.h"
#include "app/views/shell/ChatResizeHandle.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/SidebarView.h"

namespace kelvo {

namespace {

// Holds the chat panel: beside the page it draws a hairline on its leading edge; floating, an
// opaque app background and a stronger line.
class ChatFrame : public QWidget {
public:
    explicit ChatFrame(QWidget* panel, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("chatFrame"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(1, 0, 0, 0);
        column->addWidget(panel);
    }
    void setFloating(bool floating) {
        floating_ = floating;
        static_cast<QVBoxLayout*>(layout())->setContentsMargins(layoutDirection() == Qt::LeftToRight ? 1 : 0, 0,
                                                                layoutDirection() == Qt::LeftToRight ? 0 : 1, 0);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::bgApp));
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::leading,
                           floating_ ? ColorRole::borderStrong : ColorRole::border, layoutDirection());
    }

private:
    bool floating_ = false;
};

} // namespace

ShellView::ShellView(AppStore& store, ViewContext& context, const ShellServices& services, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), services_(services) {
    setObjectName(QStringLiteral("shell"));
    sidebar_ = new SidebarView(store, context, this);
    page_ = new PageArea(store, context, services, this);
    // The keys left with nowhere else to go go to the page, never to the window's start.
    FocusKeeper::of(this)->setMainPart(page_);
    // What takes the keys stays in sight, whatever the window's size.
    KeysInSight::watch(this);
    // Other books opened (made anew, picked, the sample): the keys start on their first screen,
    // wherever they were in the books left.
    connect(&store, &AppStore::fileChanged, this, [this] { FocusKeeper::of(this)->giveToMainPartSoon(); });
    handle_ = new ChatResizeHandle(store, this);
    handle_->hide();
    for (auto signal : {&AppStore::pageRoomChanged, &AppStore::isSidebarCollapsedChanged,
                        &AppStore::keepsSidebarOpenChanged, &AppStore::isChatOpenChanged,
                        &AppStore::chatPanelWidthChanged}) {
        connect(&store, signal, this, &ShellView::relayout);
    }
    Painting::followTheme(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!chat_ || !now || !isAncestorOf(now)) return;
        if (!chat_->isAncestorOf(now)) {
            // Moved by the user while the chat is open (the reason its focus event told).
            if (chatShown_ && FocusKeeper::of(this)->lastReason() != Qt::OtherFocusReason) movedInPage_ = true;
            return;
        }
        // Into the chat from where the user took the keys; from where its room only moved them
        // on, the place they had when it opened stands.
        if (old && !chat_->isAncestorOf(old) && isAncestorOf(old) && (movedInPage_ || beforeChat_.empty()))
            beforeChat_ = FocusPlace::of(old);
    });
    auto* regions = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this);
    regions->setContext(Qt::WindowShortcut);
    connect(regions, &QShortcut::activated, this, &ShellView::focusNextRegion);
}

namespace {

// Gives the focus to the first control of `region` that Tab reaches; false when it has none.
bool focusFirstIn(QWidget* region) {
    if (!region || !region->isVisible()) return false;
    for (QWidget* at = region->nextInFocusChain(); at && at != region; at = at->nextInFocusChain()) {
        if (!region->isAncestorOf(at) || !at->isVisible() || !at->isEnabled() || !(at->focusPolicy() & Qt::TabFocus))
            continue;
        at->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// Whether `widget` is one of the sidebar's screen rows (they stand in its list).
bool isSidebarRow(const QWidget* widget, const QWidget* sidebar) {
    const QWidget* list = sidebar->findChild<QWidget*>(QStringLiteral("sidebarList"));
    return widget && list && list->isAncestorOf(widget);
}

} // namespace

bool ShellView::focusNextPrevChild(bool next) {
    // The control with the keys hid or was turned off: the keeper keeps them on it.
    if (FocusKeeper::of(this)->keepsKeys()) return true;
    // Coming in from the sidebar (or the chat), the page is reached as it is laid out, as Tab
    // inside it reaches it.
    if (QWidget* page = page_->page()) TabOrder::chainAsLaidOut(page);
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus)) return QWidget::focusNextPrevChild(next);
    // Shift+Tab from the sidebar's first control goes round to the last control Tab left for it
    // (a toast's at the window's foot, else the chat's where it is open, else the page's), as
    // they are laid out: round the window's ends the chain keeps the order parts were made in,
    // not where they show.
    if (!next && sidebar_->isAncestorOf(focus)) {
        const std::vector<QWidget*> sidebarStops = TabOrder::shownStops(sidebar_);
        if (!sidebarStops.empty() && sidebarStops.front() == focus) {
            const std::vector<QWidget*> windowStops = TabOrder::shownStops(window());
            if (const auto at = std::ranges::find(windowStops, focus); at != windowStops.end()) {
                QWidget* before = at == windowStops.begin() ? windowStops.back() : *(at - 1);
                if (!isAncestorOf(before)) {
                    before->setFocus(Qt::BacktabFocusReason);
                    return true;
                }
            }
            for (QWidget* region : {chat_ && chat_->isVisible() ? chat_.data() : nullptr, static_cast<QWidget*>(page_)})
                if (const std::vector<QWidget*> stops = region ? TabOrder::shownStops(region) : std::vector<QWidget*>{};
                    !stops.empty()) {
                    stops.back()->setFocus(Qt::BacktabFocusReason);
                    return true;
                }
        }
    }
    // The sidebar's screens are one stop both ways: from one of them Tab and Shift+Tab go past
    // them all, and into them they come to the list's stop.
    QWidget* list = sidebar_->list();
    const bool fromList = list && list->isAncestorOf(focus);
    const auto takes = [this, list, fromList](const QWidget* w) {
        return w->window() == window() && TabOrder::isShownStop(w) && !(fromList && list->isAncestorOf(w));
    };
    QWidget* target = nullptr;
    for (QWidget* w = next ? focus->nextInFocusChain() : focus->previousInFocusChain(); w && w != focus;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain())
        if (takes(w)) {
            target = w;
            break;
        }
    if (target && list && !fromList && list->isAncestorOf(target))
        if (QWidget* stop = sidebar_->listStop()) target = stop;
    if (!target) return QWidget::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ShellView::focusNextRegion() {
    // A sheet or popover over the window keeps the keys.
    if (const OverlayLayer* layer = OverlayLayer::of(this); layer && (layer->sheet() || !layer->popovers().empty())) return;
    QWidget* focus = QApplication::focusWidget();
    const auto inside = [focus](QWidget* region) { return region && focus && region->isAncestorOf(focus); };
    const auto toSidebar = [this] {
        // The active screen's row, else the sidebar's first control.
        for (auto* row : sidebar_->findChildren<QAbstractButton*>())
            if (isSidebarRow(row, sidebar_) && row->isChecked() && row->isVisible()) {
                row->setFocus(Qt::TabFocusReason);
                return;
            }
        focusFirstIn(sidebar_);
    };
    if (inside(page_)) {
        if (!(chat_ && chat_->isVisible() && focusFirstIn(chat_))) toSidebar();
    } else if (inside(chat_)) {
        toSidebar();
    } else if (inside(sidebar_)) {
        if (!focusFirstIn(page_)) toSidebar();
    } else if (!focusFirstIn(page_)) {
        toSidebar();
    }
}

ShellView::~ShellView() {
    // The context outlives the shell: its measure of rooms goes with it.
    context_.setRoomMeasure({});
    // The children go after this body: a page that tells the store something as it goes (a
    // settings page gives its room back) must not reach the layout of a shell half gone, nor a
    // child giving up the keys as it goes reach the shell's own fields. Nor may it reach the
    // parts around it, each half gone while its own children go (the sidebar rebuilding its
    // list, the page area making a page): from here on no part of the shell hears the store.
    disconnect(&store_, nullptr, this, nullptr);
    for (QObject* part : findChildren<QObject*>()) disconnect(&store_, nullptr, part, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
}

void ShellView::resizeEvent(QResizeEvent*) { relayout(); }

QRect ShellView::place(int x, int width) const {
    return QStyle::visualRect(layoutDirection(), rect(), QRect(x, 0, width, height()));
}

namespace {

// The page's width in a window of `width` split as `frame` says.
int pageWidthIn(int width, const ShellFrame& frame) {
    const int chatBeside = frame.chatBeside ? static_cast<int>(frame.chatWidth) : 0;
    return std::max(0, width - static_cast<int>(frame.sidebarWidth) - chatBeside);
}

} // namespace

void ShellView::relayout() {
    const ShellState state{store_.pageRoom(), store_.isSidebarCollapsed(), store_.keepsSidebarOpen(),
                           store_.isChatOpen(), store_.chatPanelWidth()};
    frame_ = shellFrame(width(), state);
    // What the page would get for another room, with the rest of the window as it stands. The
    // context outlives this shell (a new language builds another): gone, it measures nothing.
    context_.setRoomMeasure([shell = QPointer<ShellView>(this), state, fallback = &context_](double minWidth, double wants) {
        if (!shell) return fallback->contentWidth();
        ShellState asking = state;
        asking.pageRoom = PageRoom{minWidth, wants};
        return static_cast<double>(pageWidthIn(shell->width(), shellFrame(shell->width(), asking)));
    });
    const int sidebar = static_cast<int>(frame_.sidebarWidth);
    sidebar_->setCompact(frame_.layout.rail);
    sidebar_->setGeometry(place(0, sidebar));
    context_.setSidebarRail(frame_.layout.rail);
    context_.setSidebarAutoRail(frame_.layout.autoRail);
    const int pageWidth = pageWidthIn(width(), frame_);
    page_->setGeometry(place(sidebar, pageWidth));
    context_.setContentWidth(pageWidth);
    context_.setChatOverlap(store_.isChatOpen() && frame_.chatFloats ? frame_.chatWidth : 0);

    QWidget* focus = QApplication::focusWidget();
    // Opened, the chat remembers where the keys were: its room may hide their control (a list
    // the page's panel stands in for at a narrower width), and the keeper give them on.
    if (store_.isChatOpen() && !std::exchange(chatShown_, true)) {
        movedInPage_ = false;
        beforeChat_ = focus && isAncestorOf(focus) && !(chat_ && chat_->isAncestorOf(focus)) ? FocusPlace::of(focus)
                                                                                             : FocusPlace();
    }
    if (!store_.isChatOpen()) {
        // Closed with the keys, the chat gives them back to where they came from, else to the
        // page's record, before it hides: hidden with them, it would pass them on to the
        // window's start. Once the page is laid out again (its room given back) they go back to
        // that place itself, as they do where the chat's room only moved them on and the user
        // left them there.
        const bool closing = std::exchange(chatShown_, false);
        const bool inChat = chat_ && chat_->isAncestorOf(focus);
        if (inChat && !beforeChat_.restore()) FocusPlace::focusRecordIn(page_);
        if (closing && (inChat || !movedInPage_) && !beforeChat_.empty())
            FocusKeeper::of(this)->moveBackSoon(beforeChat_);
        if (chat_) chat_->hide();
        handle_->hide();
        return;
    }
    if (!chat_) {
        // Made when first opened and kept, so the conversation stays while the panel is closed.
        QWidget* panel = services_.chatPanel() ? services_.chatPanel()(store_, context_) : new ChatPlaceholder(store_);
        chat_ = new ChatFrame(panel, this);
    }
    auto* frame = static_cast<ChatFrame*>(chat_.data());
    const int chatWidth = static_cast<int>(frame_.chatWidth);
    frame->setFloating(frame_.chatFloats);
    frame->setGeometry(place(width() - chatWidth, chatWidth));
    frame->show();
    frame->raise();
    handle_->setMaxWidth(frame_.handleMaxWidth);
    const QRect panel = frame->geometry();
    handle_->placeAt(layoutDirection() == Qt::LeftToRight ? panel.left() : panel.right() + 1, height());
    handle_->show();
    handle_->raise();
}

void ShellView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgApp));
}

} // namespace kelvo
