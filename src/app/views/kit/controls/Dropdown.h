#pragma once

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/TypeAhead.h"

namespace kelvo {

/// One row of a dropdown list: an action, a toggle with a checkbox (`isOn` set), or the
/// current choice of a one-of-many menu (`selected`). Titles are shown as they are.
struct DropdownItem {
    QString title;
    /// Drawn before the title when the row is no toggle.
    std::optional<QString> symbol;
    /// Title and symbol in the negative colour.
    bool destructive = false;
    /// Set: a toggle row whose checkbox shows the value.
    std::optional<bool> isOn;
    /// A trailing check mark: the current choice.
    bool selected = false;
    /// What choosing the row does; runs before the list closes and may rebuild the screen.
    std::function<void()> action;
    /// A divider stands above the row, setting it apart from those before (a row that removes).
    bool dividerBefore = false;
    /// Choosing the row changes the books: it is off, saying why, while the books of its window
    /// take no change (`BooksLock`).
    bool changesBooks = false;
};

/// `item` marked as one whose choice changes the books (`DropdownItem::changesBooks`).
[[nodiscard]] inline DropdownItem changingBooks(DropdownItem item) {
    item.changesBooks = true;
    return item;
}

/// The open list of a dropdown: rows of 28 painted in one widget, the row under the pointer
/// highlighted, a click picks. The keys work it as well: a list opened from the keys starts on
/// its chosen row, else its first, Up and Down move the highlight, Return or Space picks the
/// highlighted row, and letters typed mark the first row whose title begins with them (none
/// where none does). Each row is an element of its own for assistive technologies, the
/// highlighted one focused. Made fresh at each opening.
class DropdownListView : public QWidget {
    Q_OBJECT
public:
    DropdownListView(std::vector<DropdownItem> items, int width, QWidget* parent = nullptr);
    /// The width of a list of `items` that shows every title whole, `least` at the least.
    [[nodiscard]] static int widthShowingWhole(const std::vector<DropdownItem>& items, int least);
    /// Takes new items while open (a toggle row changed), keeping the highlight.
    void setItems(std::vector<DropdownItem> items);
    [[nodiscard]] QRect rowRect(std::size_t index) const;
    [[nodiscard]] const std::vector<DropdownItem>& items() const { return items_; }
    [[nodiscard]] std::optional<std::size_t> hovered() const { return hovered_; }
    /// Why row `index` is off (a row that changes books that take no change); empty for a row
    /// that can be chosen.
    [[nodiscard]] QString offBecause(std::size_t index) const;
    /// `text` typed at the list: highlights the first row whose title begins with all typed in
    /// a row, none when no title does.
    void typeAhead(const QString& text);
    /// Runs with the index of the row clicked.
    std::function<void(std::size_t)> onPick;
    [[nodiscard]] QSize sizeHint() const override;
    /// All its rows: the scroll area it stands in scrolls it rather than squeeze it.
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// Picks row `index` unless it is off.
    void choose(std::size_t index);
    /// The row nearest `from` going by `step` (±1) that can be chosen, `from` itself included;
    /// none.
    [[nodiscard]] std::optional<std::size_t> onRow(std::ptrdiff_t from, std::ptrdiff_t step) const;
    [[nodiscard]] std::optional<std::size_t> rowAt(QPoint point) const;
    /// Where row `index` starts, below the rows and dividers before it.
    [[nodiscard]] int rowTop(std::size_t index) const;
    void countDividers();
    /// Highlights row `index` from the keys and scrolls it into view.
    void highlight(std::size_t index);
    void paintRow(class QPainter& painter, std::size_t index) const;
    std::vector<DropdownItem> items_;
    // How many dividers stand above each row.
    std::vector<int> dividersAbove_;
    int width_;
    std::optional<std::size_t> hovered_;
    TypeAhead typed_;
};

/// Opens `items` as a menu `width` wide in a popover below `anchor`, as a dropdown's list with
/// the keys in its rows, called by the anchor's name; choosing a row closes the menu, then runs
/// the row's action. `closed` runs once the menu has gone, whichever way. The focus goes back
/// where it was.
void openDropdownMenu(QWidget* anchor, std::vector<DropdownItem> items, int width, std::function<void()> closed = {});
/// The same below `place`, a rectangle of `within` where the menu stands for something painted
/// (a row's button, the point of a right click); the menu is called `name`, the thing it acts on.
void openDropdownMenu(QWidget* within, const QRect& place, const QString& name, std::vector<DropdownItem> items,
                      int width);

/// The click-to-open menu: a button showing the caller's label widget, and a list of items on
/// the overlay layer below it. Choosing a row runs its action, then closes the list, unless the
/// dropdown stays open and the row is a toggle. Space, Return or Down opens the list with the
/// keys in it; a letter opens it at the first row that begins with it. Without a name of its own it is called by its label's title, else by the
/// meaning of its symbol ("More" for the ellipsis).
class ADropdown : public KitButton {
    Q_OBJECT
public:
    struct Props {
        std::vector<DropdownItem> items;
        int width = 220; ///< the list's exact width
        bool staysOpen = false;
    };
    /// Shows `label` (taken over) as the whole button.
    explicit ADropdown(QWidget* label, QWidget* parent = nullptr);
    /// Rows that show otherwise reach an open list at once; props that show the same leave it
    /// as it is, taking over only what the rows do.
    void setProps(Props props);
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] PopoverSurface* popover() const { return popover_.surface(); }
    [[nodiscard]] QWidget* label() const { return label_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// A label whose size changed (a longer title) asks the dropdown's own layout for room.
    bool event(QEvent* event) override;
    /// The label draws the whole button.
    void paintEvent(QPaintEvent*) override {}

private:
    void toggle();
    void pick(std::size_t index);
    QWidget* label_;
    Props props_;
    PopoverHandle popover_{this};
    QPointer<DropdownListView> list_;
};

/// The standard label of a dropdown button: a symbol, an optional title and a chevron on the
/// elevated background with a border, 28 high.
class DropdownButtonLabel : public QWidget {
    Q_OBJECT
public:
    DropdownButtonLabel(QString symbol, std::optional<QString> title, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] const QString& symbol() const { return symbol_; }
    [[nodiscard]] const std::optional<QString>& title() const { return title_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    std::optional<QString> title_;
};

} // namespace kelvo
