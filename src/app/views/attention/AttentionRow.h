#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "app/views/attention/model/AttentionItem.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Buttons.h"

class QPainter;

namespace kelvo {

class TextLabel;

/// How one attention item is painted, shared by the standalone row and the "Needs you" list.
namespace AttentionRowPaint {

/// The width of the trailing slot that holds `item`'s action pill.
[[nodiscard]] int slotWidth(const AttentionItem& item);
/// The widest slot of `items`, so that the amounts of a list line up.
[[nodiscard]] int slotWidth(const std::vector<AttentionItem>& items);

/// The height of `item`'s row `width` wide beside a trailing slot `slot` wide: 50, or more
/// where its title or sub needs more than one line.
[[nodiscard]] int height(const AttentionItem& item, int width, int slot);

/// Paints `item` into `rect` (a row as high as `height` gives, as wide as the list): symbol,
/// title and sub, each wrapped onto the lines it needs, the amount at its full width, then, in a
/// trailing slot `slot` wide, the chevron or, while `hovering` or `asking`, the action pill; the
/// hover background.
void paint(QPainter& painter, const QRect& rect, const AttentionItem& item, int slot, bool hovering, bool asking,
           Qt::LayoutDirection direction, double devicePixelRatio);

/// Where the pill of `item` lies in a row in `rect` (at the trailing end of its slot), mirrored
/// for right to left: the inline confirmation points at it.
[[nodiscard]] QRect trailingSlot(const QRect& rect, const AttentionItem& item, Qt::LayoutDirection direction);

} // namespace AttentionRowPaint

/// Opens the inline confirmation of `item` (which has a question) below `anchor`, 300 wide: the
/// question and, right-aligned, "Cancel" (Escape) and the item's own button (Return).
/// `answered` runs once when it closes, true for the confirming button, false for "Cancel",
/// Escape or a click outside; the caller then runs the item. The opener keeps the surface and
/// closes it when it goes first (closing it so calls nothing).
PopoverSurface* openConfirmation(QWidget* anchor, const AttentionItem& item,
                                 std::function<void(bool confirmed)> answered);

/// One attention item on its own: a row that runs the item's action on a click, or first asks
/// its question inline when it has one. The home screen places it without `close`; in the
/// attention list `close` closes the popover after the action ran.
class AttentionRow : public TappableRow {
    Q_OBJECT
public:
    explicit AttentionRow(AttentionItem item, std::function<void()> close = {}, QWidget* parent = nullptr);
    ~AttentionRow() override;

    [[nodiscard]] const AttentionItem& item() const { return item_; }
    /// The pointer is over the row.
    [[nodiscard]] bool isHovering() const { return hovering_; }
    /// The inline confirmation is open.
    [[nodiscard]] bool isAsking() const { return asking_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void activate();
    AttentionItem item_;
    std::function<void()> close_;
    bool hovering_ = false;
    bool asking_ = false;
    // What the confirmation points at: the trailing slot, kept in place on resize.
    QWidget* anchor_;
    QPointer<PopoverSurface> confirmation_;
};

/// The quiet sentence of an empty tab ("No changes yet"), centred in the tertiary colour, at
/// least `height` high; `name` is its object name. Owned by `parent`.
[[nodiscard]] TextLabel* emptyTabNote(const QString& text, const char* name, int height, QWidget* parent);

/// Closes `popover` without a dismissal, through the layer that holds it (so a control being
/// deleted never makes a layer); nothing for none.
void closePopoverOf(PopoverSurface* popover);
/// Takes `popover` away with the control it belongs to, which is being deleted: no dismissal,
/// and the keys are not given back to the control while it goes; nothing for none.
void dropPopoverOf(PopoverSurface* popover);

/// Runs `item`'s action and then `close`, both copied first: the action may rebuild the screen
/// that holds the row (and so delete it and its callbacks).
void runAttentionItem(const AttentionItem& item, const std::function<void()>& close);

} // namespace kelvo
