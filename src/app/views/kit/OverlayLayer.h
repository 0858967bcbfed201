#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/model/Layout.h"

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
/// nothing else happens then; the click that closes it goes nowhere else. However it closes,
/// the focus goes back to the control that opened it (else to what had the focus before, else
/// to the front sheet). Popovers nest: a popover opened from another's content closes before it.
///
/// A sheet is modal over the window, a modal dialog to assistive technologies called by its
/// title: clicks outside it are held back, the focus stays in it
/// (a focused control taken away, or the page focused, gives it back to the sheet), Tab and
/// Shift+Tab go round its controls (and those of the popovers over it) without leaving it, a key
/// meant for anything outside it (or for nothing) goes to it instead, and no shortcut of the
/// window behind it (a menu's, a screen's) acts. Sheets stack: a
/// sheet opened while another is up (a prompt over an editor) lies in front of it and alone
/// takes input until it closes. The layer alone sizes and places its sheets, from their size
/// hints, the window's room and `sheetMargin` (KitLayout::sheetPlace), whenever a sheet's layout
/// changes: a sheet hangs from the top margin, centred across, with the focus in its first
/// field, at most the window's height less the margin above and below; as its form grows only
/// its bottom edge moves, its form scrolling past the bottom margin, so what the user works on
/// stays where it is. Its width follows its hint, kept inside the window. Escape closes the front sheet (a sheet of steps goes back a step first)
/// unless a control in it used the key. While the layer is held (the app lock is on) it shows
/// nothing and holds nothing back, and its sheets wait, as
/// they were, until it is let go. One layer per window, a child of it, made on first use.
class OverlayLayer : public QWidget {
    Q_OBJECT
public:
    /// The layer of `widget`'s top-level window.
    [[nodiscard]] static OverlayLayer* of(QWidget* widget);
    /// Deletes the popovers and sheets while the layer is whole, without closing them: a
    /// control inside one closes its own popover through the layer as it goes (PopoverHandle),
    /// and the focus leaving them reaches the layer too.
    ~OverlayLayer() override;

    /// Opens a popover on `edge` of `anchor` with content fresh from `factory`; `closed` runs
    /// when it closes by a dismissal (not when the opener closes it). Where the window has no
    /// room for it on that side and more on the opposite one, it opens there instead. Returns
    /// the surface.
    PopoverSurface* openPopover(QWidget* anchor, Edge edge, const std::function<QWidget*()>& factory,
                                std::function<void()> closed = {});
    /// Closes `popover` and every popover opened after it, without calling their `closed`.
    void closePopover(QWidget* popover);
    /// Closes them as `closePopover` does but leaves the focus alone: for a control that goes
    /// away with its popover open, which must not be given the focus while it is destroyed.
    void dropPopover(QWidget* popover);
    /// Closes every popover as a dismissal.
    void dismissPopovers();
    /// Sizes and places the open popovers again after their content changed (a page of a
    /// menu, a filtered list).
    void refit() { relayout(); }
    /// The open popovers, the first opened first.
    [[nodiscard]] std::vector<PopoverSurface*> popovers() const;

    /// Shows `sheet` modally over the window and any sheet already up, with the focus
    /// where `focusFirstField` puts it,
    /// unless the sheet focused one of its own controls already; the layer owns it until
    /// `closeSheet`, which gives the focus back (FocusKeeper) to the control it was opened from:
    /// the one pressed to open it, else the one with the keys then (the opener of a menu it was
    /// opened from). `dismiss` is what Escape does when the sheet has no step to go back to (a
    /// sheet of steps is a `StepBack`): the opener's close, which may ask first; without one
    /// Escape closes the sheet.
    void openSheet(QWidget* sheet, std::function<void()> dismiss = {});
    /// Closes `sheet` (and, when it is the frontmost, any popover over it) and deletes it later;
    /// the sheet behind it takes input again.
    void closeSheet(QWidget* sheet);
    /// Puts the focus on the field `sheet` names its first (`markFirstField`), else on its first
    /// control in reading order that is no push button (a field, a select, a group of choices, a
    /// list), else, in a sheet of buttons alone, on the one Return presses (its default, or the
    /// first that does not destroy), as a sheet opening does: for a sheet that shows a new page of
    /// itself (a step) or gets the keyboard back from a panel of the desktop.
    static void focusFirstField(QWidget* sheet);
    /// Names `field` the one its sheet opens on while it is shown and enabled, where what stands
    /// before it in reading order only dresses the record (the logo above a business's name): the
    /// keys typed at once go into what the sheet is about.
    static void markFirstField(QWidget* field);
    /// Marks `part` of a sheet (the kind a "Money out" chose, the figures a statement line
    /// gave) as chosen by what opened the sheet (`chosen`), or no longer: the sheet opens on the
    /// first thing left to fill after it, where a key typed at once goes on with the task.
    static void markChosenByOpener(QWidget* part, bool chosen = true);
    /// Marks `sheet` as closing on a save that made the record the page now chooses (a new
    /// entry posted, chosen in the list): the keys then go to that record's row, whatever had
    /// them before the sheet opened; to its opener where the page shows no chosen row.
    static void markKeysToChosenRow(QWidget* sheet);
    /// The frontmost sheet, if any.
    [[nodiscard]] QWidget* sheet() const;
    /// The open sheets, the first opened first.
    [[nodiscard]] std::vector<QWidget*> sheets() const;

    /// Holds the layer back (true): nothing of it shows or takes input, and its sheets and
    /// popovers stay as they are until it is let go (false).
    void setHeld(bool held);
    [[nodiscard]] bool isHeld() const { return held_; }

    /// How far a sheet keeps from the window's top and bottom edges (and sides).
    static constexpr int sheetMargin = KitLayout::sheetMargin;
    /// True when a layer holds `widget` (a sheet or a part of one): a sheet drawn by itself, or
    /// not opened yet, has no window to fit.
    [[nodiscard]] static bool holds(const QWidget* widget);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    /// Tab and Shift+Tab from inside the front sheet, climbed up to the layer: the next control
    /// of the sheet or its popovers in the focus chain, round past the last to the first. In a
    /// popover of several controls, or of one that is no list (a menu's one button), round them;
    /// from one of a single list of choices (a list, a search over a list), on from the control
    /// that opened it, the popover closed.
    bool focusNextPrevChild(bool next) override;

private:
    explicit OverlayLayer(QWidget* window);
    bool focusLeftQueued_ = false; // a look at where the focus went is due this turn
    // The Tab stops of `part` in the order Tab reaches them.
    [[nodiscard]] static std::vector<QWidget*> stopsIn(QWidget* part);
    struct Open {
        QPointer<PopoverSurface> surface;
        QPointer<QWidget> anchor;
        std::function<void()> closed;
        Edge asked = Edge::bottom; // the side the opener asked for, on screen
        QPointer<QWidget> focusBefore; // had the focus when the popover opened
        FocusPlace anchorPlace;        // where the anchor stood, should it be built anew
    };
    // A sheet and what Escape does to it.
    struct Placed {
        QPointer<QWidget> sheet;
        std::function<void()> dismiss;
        // The control it was opened from: the focus goes back to it, or to its place.
        FocusPlace opener;
    };
    // The control a sheet opening now is opened from: the one pressed, else the one with the
    // keys; a popover's, the control that opened the popover.
    [[nodiscard]] FocusPlace openerNow() const;
    void closeFrom(std::size_t index, bool dismissal, bool focusBack = true);
    // Gives the focus back from the popovers `closing` (the first opened first).
    void giveFocusBack(const std::vector<Open>& closing);
    void place(const Open& open);
    void placeSheet(Placed& placed);
    void relayout();
    // Escape reached the front sheet unused: a step back, else its dismissal.
    void escape(Placed& placed);
    // Puts the focus back into `sheet`: on the control it had last, else on the sheet.
    static void focusSheet(QWidget* sheet);
    // Brings the focus back into the front sheet when it left it for nothing or for the window
    // beneath (a focused control taken away, a program focusing the page).
    void keepFocusIn(QWidget* now);
    // Gives a key the front sheet did not get (the focus outside it, or nowhere) to it.
    void redirectKey(QWidget* front, const QKeyEvent& key);
    // Whether a shortcut's owner (a QShortcut, a QAction) stands in the front sheet or a
    // popover over it, or in another window: then it may act while the sheet is up.
    [[nodiscard]] bool mayAct(const QObject* shortcut) const;
    [[nodiscard]] bool isSheet(const QObject* object) const;
    [[nodiscard]] bool ownsWidget(const QWidget* widget) const;
    [[nodiscard]] static bool isInside(const QWidget* widget, const QWidget* ancestor);
    [[nodiscard]] bool inPopover(const QWidget* widget) const;

    std::vector<Open> open_;
    std::vector<Placed> sheets_;
    bool held_ = false;
    bool redirecting_ = false; // while a key goes to the front sheet
};

} // namespace kelvo
