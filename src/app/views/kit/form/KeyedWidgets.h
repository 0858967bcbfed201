#pragma once

#include <QBoxLayout>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kelvo {

/// Puts the controls of `rows`, the widgets a list lays out in `layout` from position `first`,
/// into the order Tab visits them where the layout shows them: just before the first control
/// laid out after the list (with none, after the last one before it; in a layout of the rows
/// alone, after the first row, which stays where it stands), row by row, each row's controls
/// in their own order. A widget made after its form
/// stands at the end of the window's order, so without this Tab from a row added by an edit
/// left the form, and a sheet, which keeps the keyboard, gave it back to the same control.
void placeInTabOrder(QBoxLayout* layout, int first, const std::vector<QWidget*>& rows);

/// Puts the controls of `rows` into the order Tab visits right before `next`, row by row, for a
/// list whose layout holds its rows alone, laid out where nothing in that layout tells what
/// follows it (a list in a part that scrolls, its "Add line" below that part): with the rows made
/// after the form, Tab would reach them only past the sheet's buttons.
void placeInTabOrderBefore(const std::vector<QWidget*>& rows, QWidget* next);

/// The first control of `row` that Tab visits; none when it holds none.
[[nodiscard]] QWidget* firstControlOf(QWidget* row);

/// Gives `field` of the row the user just added the keyboard (none: the row's first control)
/// and brings the row into sight in what scrolls it. An add button the user pressed may have
/// handed the focus on to the next control before the row came (one disabled once it is
/// used), often a field of an earlier row that Tab would select: typed keys must go to the new
/// row, never replace what that one holds.
void focusAddedRow(QWidget* row, QWidget* field = nullptr);

/// The widgets of a list inside a form (lines, terms, rates, steps), one per item, made by the
/// item's key and kept while the key stays. `sync` runs after each edit: an item that is still
/// there keeps its widget (moved when the order changed), so a value edit never destroys, hides
/// or re-creates the control the user is in, and its caret, selection and undo survive; a new
/// key gets a widget from `make`, and a key no longer there has its widget deleted. Tab visits
/// the widgets' controls in the list's order, where the layout shows them (`placeInTabOrder`).
///
/// The widgets are children of the layout's widget and laid out in it from `first` on; the list
/// owns nothing else. `Key` is ordered (an id).
template <class Key, class Widget>
class KeyedWidgets {
public:
    /// Makes `layout`, from position `first`, hold one widget per key of `keys`, in that order;
    /// `make(key)` makes a widget for a new key (its parent is set to the layout's widget).
    /// Returns the widgets in order.
    template <class Make>
    const std::vector<Widget*>& sync(QBoxLayout* layout, int first, const std::vector<Key>& keys, Make&& make) {
        return sync(layout, first, keys, std::forward<Make>(make), [](Widget*, std::size_t) {});
    }
    /// As `sync` above, `fill(widget, index)` then showing each item in its widget, in order,
    /// before the widget asked for (`focusWhenShown`) takes the keys: it takes them filled in and
    /// named, and a screen reader says it by its name.
    template <class Make, class Fill>
    const std::vector<Widget*>& sync(QBoxLayout* layout, int first, const std::vector<Key>& keys, Make&& make,
                                     Fill&& fill) {
        // A key may stand more than once (lines copied with their ids): each of its items keeps
        // a widget of its own, the n-th item the n-th widget, so none is made again at each sync
        // and none is left behind undeleted.
        std::map<Key, std::deque<QPointer<Widget>>> kept;
        std::vector<Widget*> order;
        order.reserve(keys.size());
        for (const Key& key : keys) {
            QPointer<Widget> widget;
            if (const auto found = byKey_.find(key); found != byKey_.end()) {
                while (!widget && !found->second.empty()) {
                    widget = found->second.front();
                    found->second.pop_front();
                }
            }
            if (!widget) {
                widget = make(key);
                widget->setParent(layout->parentWidget());
                // Shown now when the list is on screen, else with it.
                widget->show();
            }
            kept[key].push_back(widget);
            order.push_back(widget);
        }
        for (auto& [key, widgets] : byKey_)
            for (const QPointer<Widget>& widget : widgets) {
                if (!widget) continue;
                layout->removeWidget(widget);
                widget->hide();
                widget->deleteLater();
            }
        byKey_ = std::move(kept);
        // Lay out again only what moved: a widget taken out of its layout and put back loses
        // nothing, but the common edit (a value) moves none.
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int at = first + static_cast<int>(i);
            if (layout->indexOf(order[i]) == at) continue;
            layout->removeWidget(order[i]);
            layout->insertWidget(at, order[i]);
        }
        order_ = std::move(order);
        placeInTabOrder(layout, first, std::vector<QWidget*>(order_.begin(), order_.end()));
        for (std::size_t i = 0; i < order_.size(); ++i) fill(order_[i], i);
        const FieldOf field = std::exchange(focusField_, nullptr);
        if (const std::optional<Key> focused = std::exchange(focusNext_, std::nullopt))
            if (Widget* row = find(*focused)) {
                // A row may name the field its typing starts in; else its first control.
                if (field)
                    focusAddedRow(row, field(row));
                else if constexpr (requires { row->firstField(); })
                    focusAddedRow(row, row->firstField());
                else
                    focusAddedRow(row);
            }
        return order_;
    }

    /// The field of a row that takes the keys.
    using FieldOf = std::function<QWidget*(Widget*)>;
    /// The next sync gives the keyboard to the widget of `key` (`focusAddedRow`): for the row an
    /// add button of the user's just asked for, never for one the books brought. With `field`,
    /// to that field of it: the one a button showed in a row already there ("Add discount").
    void focusWhenShown(Key key, FieldOf field = nullptr) {
        focusNext_ = std::move(key);
        focusField_ = std::move(field);
    }

    /// The widget of `key` (of its first item where it stands more than once), if the list holds it.
    [[nodiscard]] Widget* find(const Key& key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() || found->second.empty() ? nullptr : found->second.front().data();
    }
    /// The widgets in the order of the last sync.
    [[nodiscard]] const std::vector<Widget*>& widgets() const { return order_; }

private:
    std::map<Key, std::deque<QPointer<Widget>>> byKey_;
    std::vector<Widget*> order_;
    std::optional<Key> focusNext_;
    FieldOf focusField_;
};

} // namespace kelvo
