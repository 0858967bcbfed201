#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace kelvo {

/// The side of the anchor a popover opens on; its arrow points back at the anchor.
enum class Edge { top, bottom, leading, trailing };

/// The popover's painted body: the elevated background with an arrow toward the anchor, around
/// the content the opener built. Owned by the overlay layer.
class PopoverSurface : public QWidget {
    Q_OBJECT
public:
    PopoverSurface(QWidget* content, Edge edge, QWidget* parent);
    /// The content the opener built.
    [[nodiscard]] QWidget* content() const { return content_; }
    /// Where the arrow's tip points, in the surface's coordinates along its arrow side.
    void setArrowOffset(double offset);
    [[nodiscard]] Edge edge() const { return edge_; }
    /// Moves the arrow to another side (the popover flipped to the other side of its anchor);
    /// the content keeps its size.
    void setEdge(Edge edge);
    static constexpr int arrowSize = 7;

    /// How far the shadow under the popover reaches beyond it on each side (the offset down
    /// included), and the shadow itself: an image that large around the surface, drawn by the
    /// overlay layer beneath the popover. Made again only when the size, the arrow or the
    /// appearance changed.
    static constexpr int shadowReach = 20;
    [[nodiscard]] const QImage& shadow() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The body with its arrow, in the surface's coordinates.
    [[nodiscard]] QPainterPath outline() const;

    QWidget* content_;
    Edge edge_;
    double arrowOffset_ = 0;
    mutable QImage shadow_;
    mutable QString shadowKey_;
};

/// Popovers and sheets of one top-level window, drawn inside it (so a grab of the window shows
/// them). A popover closes on a click outside it, on Esc and when the window loses focus, and
/// nothing else happens then; the click that closes it goes nowhere else. Popovers nest: a
/// popover opened from another's content closes before it. A sheet is modal over the window:
/// clicks and keys outside it are held back. Sheets stack: a sheet opened while another is up
/// (a prompt over an editor) lies in front of it and alone takes input until it closes. While
/// the layer is held (the app lock is on) it shows nothing and holds nothing back, and its
/// sheets wait, as they were, until it is let go. One layer per window, a child of it, made on
/// first use.
class OverlayLayer : public QWidget {
    Q_OBJECT
public:
    /// The layer of `widget`'s top-level window.
    [[nodiscard]] static OverlayLayer* of(QWidget* widget);

    /// Opens a popover on `edge` of `anchor` with content fresh from `factory`; `closed` runs
    /// when it closes by a dismissal (not when the opener closes it). Where the window has no
    /// room for it on that side and more on the opposite one, it opens there instead. Returns
    /// the surface.
    PopoverSurface* openPopover(QWidget* anchor, Edge edge, const std::function<QWidget*()>& factory,
                                std::function<void()> closed = {});
    /// Closes `popover` and every popover opened after it, without calling their `closed`.
    void closePopover(QWidget* popover);
    /// Closes every popover as a dismissal.
    void dismissPopovers();
    /// Sizes and places the open popovers again after their content changed (a page of a
    /// menu, a filtered list).
    void refit() { relayout(); }
    /// The open popovers, the first opened first.
    [[nodiscard]] std::vector<PopoverSurface*> popovers() const;

    /// Shows `sheet` modally over the window and any sheet already up, centred; the layer owns
    /// it until `closeSheet`.
    void openSheet(QWidget* sheet);
    /// Closes `sheet` (and, when it is the frontmost, any popover over it) and deletes it later;
    /// the sheet behind it takes input again.
    void closeSheet(QWidget* sheet);
    /// The frontmost sheet, if any.
    [[nodiscard]] QWidget* sheet() const;
    /// The open sheets, the first opened first.
    [[nodiscard]] std::vector<QWidget*> sheets() const;

    /// Holds the layer back (true): nothing of it shows or takes input, and its sheets and
    /// popovers stay as they are until it is let go (false).
    void setHeld(bool held);
    [[nodiscard]] bool isHeld() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit OverlayLayer(QWidget* window);
    struct Open {
        QPointer<PopoverSurface> surface;
        QPointer<QWidget> anchor;
        std::function<void()> closed;
        Edge asked = Edge::bottom; // the side the opener asked for, on screen
    };
    void closeFrom(std::size_t index, bool dismissal);
    void place(const Open& open);
    void relayout();
    [[nodiscard]] bool ownsWidget(const QWidget* widget) const;
    [[nodiscard]] static bool isInside(const QWidget* widget, const QWidget* ancestor);
    [[nodiscard]] bool inPopover(const QWidget* widget) const;

    std::vector<Open> open_;
    std::vector<QPointer<QWidget>> sheets_;
    bool held_ = false;
};

} // namespace kelvo
