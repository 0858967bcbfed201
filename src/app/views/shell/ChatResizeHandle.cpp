/*
 * Turns a left-button drag on a narrow strip into the store's chat width. The press records the
 * pointer, the first real move records the width, and later moves compute from these two until the
 * release drops the drag state. The strip does not move itself: its position comes in through
 * placeAt.
 */
#include "app/views/shell/ChatResizeHandle.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/store/AppStoreCore.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/shell/model/ShellFrame.h"

namespace kelvo {

namespace {

// The width label during a drag: on the elevated fill, outlined, drawn at its natural size.
class WidthLabel : public TextLabel {
public:
    explicit WidthLabel(QWidget* parent) : TextLabel(Theme::system(11, QFont::Medium), ColorRole::textSecondary, parent) {
        setAlignment(Qt::AlignCenter);
        setFixedHeight(24);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgElevated),
                             Theme::color(ColorRole::borderStrong), 1);
        // Ended before the base class paints the text, as a widget can have only one active
        // painter.
        painter.end();
        TextLabel::paintEvent(event);
    }
};

} // namespace

ChatResizeHandle::ChatResizeHandle(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("chatResizeHandle"));
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setCursor(Qt::SizeHorCursor);
    setToolTip(kelvo::tr("Drag to resize · double-click to reset"));
    Painting::followTheme(this);
}

void ChatResizeHandle::placeAt(int edgeX, int height) {
    // The strip lies 4 points on either side of the edge, whichever way the text runs.
    setGeometry(edgeX - strip / 2, 0, strip, height);
    raise();
    if (label_) showWidth();
}

void ChatResizeHandle::paintEvent(QPaintEvent*) {
    if (!hovering_ && !dragging_) return;
    QPainter painter(this);
    painter.fillRect(QRectF((width() - 2) / 2.0, 0, 2, height()), Painting::tinted(ColorRole::info, 0.6));
}

void ChatResizeHandle::enterEvent(QEnterEvent*) {
    hovering_ = true;
    update();
}

void ChatResizeHandle::leaveEvent(QEvent*) {
    hovering_ = false;
    update();
}

void ChatResizeHandle::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressX_ = event->globalPosition().x();
    start_.reset();
}

void ChatResizeHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    // Measured on the screen, because the strip may itself move during the drag and shift local
    // positions.
    const double dx = event->globalPosition().x() - pressX_;
    // The drag starts after one point of movement.
    if (!start_ && std::abs(dx) < 1) return;
    // Kept for the whole drag: dx is the total since the press, so applying it to the current
    // width would count earlier movement again.
    if (!start_) start_ = store_.chatPanelWidth();
    dragging_ = true;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    store_.setChatPanelWidth(draggedChatWidth(*start_, dx, rightToLeft, maxWidth_));
    showWidth();
    update();
}

void ChatResizeHandle::mouseReleaseEvent(QMouseEvent*) {
    start_.reset();
    dragging_ = false;
    // Deleting also clears the QPointer, so the next drag makes a new label; after a plain click
    // it is null and nothing happens.
    delete label_.data();
    update();
}

void ChatResizeHandle::mouseDoubleClickEvent(QMouseEvent*) { store_.setChatPanelWidth(shell::defaultChat); }

void ChatResizeHandle::showWidth() {
    if (!dragging_) return;
    if (!label_) {
        // A child of the strip would be clipped to its 8 points, so the label belongs to the
        // parent.
        label_ = new WidthLabel(parentWidget());
        label_->show();
    }
    label_->setText(kelvo::tr("%ld px", static_cast<std::int64_t>(store_.chatPanelWidth())));
    const int w = label_->sizeHint().width() + 16;
    label_->setFixedWidth(w);
    // Over the page, 76 points from the handle's leading side.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // With w at 60 and the strip from 100 to 108, the label spans 24 to 84, or 124 to 184 right to
    // left: 16 clear of the strip either way. The 1 is added because QRect::right() is the last
    // column inside.
    const int x = rightToLeft ? geometry().right() + 1 + 76 - w : geometry().left() - 76;
    label_->move(x, (height() - label_->height()) / 2);
    label_->raise();
}

} // namespace kelvo
