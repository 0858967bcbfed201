#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace kelvo {

class AppStore;
class TextLabel;

/// The thin strip along the chat panel's inner edge: hovering shows a resize cursor and an
/// accent line, dragging sets the store's chat width (shown in a small label over the page),
/// a double-click sets it back to 400. Laid over the panel's leading edge by the shell, which
/// gives it its upper limit.
class ChatResizeHandle : public QWidget {
    Q_OBJECT
public:
    ChatResizeHandle(AppStore& store, QWidget* parent);
    /// The widest panel a drag may set.
    void setMaxWidth(double maxWidth) { maxWidth_ = maxWidth; }
    /// Places the strip so that it straddles the edge at `edgeX` (in the parent's coordinates)
    /// over a height of `height`.
    void placeAt(int edgeX, int height);
    static constexpr int strip = 8;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showWidth();
    AppStore& store_;
    double maxWidth_ = 640;
    bool hovering_ = false;
    std::optional<double> start_;
    double pressX_ = 0;
    bool dragging_ = false;
    QPointer<TextLabel> label_;
};

} // namespace kelvo
