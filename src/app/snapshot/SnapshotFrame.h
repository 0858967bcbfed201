#pragma once

#include <QSize>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

namespace kelvo {

class ViewContext;

/// Makes the view a shot shows, inside the snapshot wrapping: given the wrapping's view
/// context (its snapshot flag set), it returns a new widget without a parent, which the frame
/// takes over. Views that need the store or a chat capture them.
using SnapshotView = std::function<QWidget*(ViewContext& context)>;

/// The snapshot wrapping around one view, as a borderless top-level window far off every
/// screen: the appearance of the run ("--light" or dark), the snapshot flag, the locale and
/// layout direction of the interface language (right to left for Arabic), the view framed at
/// the given size and centred, or at its own size hint when no size is given, and the app
/// background behind it. The window is `ceil` of the size in whole points; a grab of it holds
/// the view and the popovers and sheets of its overlay layer.
///
/// Owns its view context and its view. Made and used on the main thread.
class SnapshotFrame : public QWidget {
    Q_OBJECT
public:
    SnapshotFrame(const SnapshotView& view, std::optional<QSizeF> size);
    ~SnapshotFrame() override;

    [[nodiscard]] ViewContext& context() const { return *context_; }
    /// The view the frame wraps.
    [[nodiscard]] QWidget* view() const { return view_; }
    /// The window's size: the given size or the view's size hint, each side raised to the
    /// next whole point. Empty when either side is not greater than 0.
    [[nodiscard]] QSize shotSize() const { return shotSize_; }

    /// Orders the window in, off every screen, without activating it.
    void showOffScreen();
    /// Lays the window out now.
    void layOut();
    /// Lays the window out and paints it now.
    void layOutAndPaint();
    /// A frame at the view's own size measures the view again and takes its new size (a form
    /// that grew or shrank after a click); a frame of a given size keeps it.
    void refit();

    /// The size of the window for a view of `size` points: each side raised to a whole point.
    [[nodiscard]] static QSize windowSize(QSizeF size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeView();

    ViewContext* context_;
    QWidget* view_;
    std::optional<QSizeF> size_;
    QSize shotSize_;
};

} // namespace kelvo
