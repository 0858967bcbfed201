#include "app/views/shell/ShellView.h"

#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/kit/Painting.h"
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
    handle_ = new ChatResizeHandle(store, this);
    handle_->hide();
    for (auto signal : {&AppStore::pageRoomChanged, &AppStore::isSidebarCollapsedChanged,
                        &AppStore::keepsSidebarOpenChanged, &AppStore::isChatOpenChanged,
                        &AppStore::chatPanelWidthChanged}) {
        connect(&store, signal, this, &ShellView::relayout);
    }
    Painting::followTheme(this);
}

void ShellView::resizeEvent(QResizeEvent*) { relayout(); }

QRect ShellView::place(int x, int width) const {
    return QStyle::visualRect(layoutDirection(), rect(), QRect(x, 0, width, height()));
}

void ShellView::relayout() {
    const ShellState state{store_.pageRoom(), store_.isSidebarCollapsed(), store_.keepsSidebarOpen(),
                           store_.isChatOpen(), store_.chatPanelWidth()};
    frame_ = shellFrame(width(), state);
    const int sidebar = static_cast<int>(frame_.sidebarWidth);
    sidebar_->setCompact(frame_.layout.rail);
    sidebar_->setGeometry(place(0, sidebar));
    context_.setSidebarRail(frame_.layout.rail);
    context_.setSidebarAutoRail(frame_.layout.autoRail);
    const int chatBeside = frame_.chatBeside ? static_cast<int>(frame_.chatWidth) : 0;
    const int pageWidth = std::max(0, width() - sidebar - chatBeside);
    page_->setGeometry(place(sidebar, pageWidth));
    context_.setContentWidth(pageWidth);
    context_.setChatOverlap(store_.isChatOpen() && frame_.chatFloats ? frame_.chatWidth : 0);

    if (!store_.isChatOpen()) {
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
