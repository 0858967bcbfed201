#pragma once

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/OptionList.h"
#include "app/views/kit/model/TypeAhead.h"

class QScrollArea;

namespace kelvo {

/// The one-of-many choice control: a closed field (or a small chip) showing the current
/// option, and a list on the overlay layer below it, searchable from 11 options on. Letters
/// typed on the closed control open it: into its search, or, without one, at the first choice
/// that begins with them (nothing opens when none does). Values are `QVariant`s;
/// `selectOptions` and `selectPick` give typed callers their options and pick. Owns no value: a
/// pick leaves through `onPick`, and the caller sets new props.
class ASelect : public KitButton {
    Q_OBJECT
public:
    struct Props {
        std::vector<AnyOption> options;
        QVariant selection;
        QString placeholder;           ///< English key, translated; shown when no option matches
        std::optional<QString> symbol; ///< drawn at the field's leading end
        bool chip = false;
        double listWidth = 260;
        /// The most lines the closed field wraps its text onto; it is one line tall while the
        /// text fits one line.
        int lines = 1;
        std::optional<double> hugs; ///< the field is as wide as its text, at most this
        /// The open list widens from `listWidth` to what its longest option needs, within the
        /// window, so long names show whole.
        bool listFits = false;
        /// The list has its search however few its options: an account picker's, where an
        /// account is found by typing its code or name in every picker alike.
        bool alwaysSearches = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit ASelect(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] const Props& props() const { return props_; }
    /// Runs with the picked value, after the list closed. May delete the select.
    std::function<void(const QVariant&)> onPick;

    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] PopoverSurface* popover() const { return popover_.surface(); }
    /// The closed control's text: the current option's, the translated placeholder, or "—".
    [[nodiscard]] QString shownText() const;
    /// The choice shown, said as the field's value; its name is its row's label. The dash that
    /// stands for none is said as "None", as its row in the list says it.
    [[nodiscard]] QString accessibleValue() const override;
    [[nodiscard]] bool showsPlaceholder() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void toggle();
    /// Opens the list with `typed` in its search, or marked by it.
    void openTyped(const QString& typed);
    /// Holds a field of more lines to the height its text needs at its width.
    void fitHeight();
    void pick(const QVariant& value);
    void paintField(class QPainter& painter);
    void paintChip(class QPainter& painter);
    [[nodiscard]] int textLines() const;
    /// The closed field's text broken into at most `textLines()` lines for a field `width` wide.
    [[nodiscard]] QStringList fieldLines(int width) const;
    /// The width of the closed field's text in a field `width` wide.
    [[nodiscard]] int fieldTextWidth(int width) const;
    Props props_;
    PopoverHandle popover_{this};
    bool heldHeight_ = false; ///< the height is fixed by `fitHeight`
};

/// The open list of a select: the shown rows (with their headers) painted in one widget, the
/// row under the pointer highlighted; a click picks. Up and Down move the highlight, Return
/// (Enter, Space) picks it, from the list itself or from its search field. A list without a
/// search field marks the first choice that begins with the letters typed at it (a Space
/// between them goes on with them), and marks none where none does. Opened from the keys, it
/// stands on the chosen row, marked as the keys' row until they or the pointer move (what Return
/// keeps), or, with nothing chosen, on the first row (what Return takes). Made fresh at each
/// opening.
class OptionListView : public QWidget {
    Q_OBJECT
public:
    OptionListView(std::vector<AnyOption> options, QVariant selection, double width, QWidget* parent = nullptr);
    /// Filters the list for `query` and lays the rows out again.
    void setQuery(const QString& query);
    [[nodiscard]] const std::vector<OptionListModel::Row>& rows() const { return rows_; }
    /// Where row `index` of `rows()` is drawn (its header above it not included).
    [[nodiscard]] QRect rowRect(std::size_t index) const;
    /// The index in `rows()` of the chosen option's row; none when it is not shown.
    [[nodiscard]] std::optional<std::size_t> selectedRow() const;
    /// Whether a query filters the rows.
    [[nodiscard]] bool searching() const { return !query_.isEmpty(); }
    /// The value of the highlighted row; an invalid one when none is (or the row holds no value).
    [[nodiscard]] QVariant highlighted() const { return highlighted_.value_or(QVariant()); }
    /// Runs with the value of the row clicked or of the first row on Return.
    std::function<void(const QVariant&)> onPick;
    /// Picks the highlighted row; else, while nothing is searched, the chosen one; else the first
    /// shown; nothing when none is shown.
    void pickFirst();
    /// The keys stay in `field`, the search over the rows: the row its Return picks (`pickFirst`)
    /// is the one told to assistive technologies as the focused element while it has the focus.
    void searchFrom(QWidget* field);
    /// Return on the rows: picks the highlighted row, else the chosen one (the list closes on
    /// it), else the first row the keys stand on; nothing when none is marked.
    void pickHighlighted();
    /// Moves the highlight `step` rows down (up when negative), from the highlighted row, else
    /// the chosen one, else the marked first one, else from before the first; it stops at either
    /// end and scrolls into view.
    void moveHighlight(int step);
    /// `text` typed at the list: marks the first choice whose label begins with all typed in a
    /// row, none when no label does.
    void typeAhead(const QString& text);
    [[nodiscard]] QSize sizeHint() const override;
    /// All its rows: the scroll area it stands in scrolls it rather than squeeze it (rows of a
    /// taller script would otherwise be cut off with nothing to scroll). Not its width: it is
    /// as wide as the scroll area's viewport, so no row runs under the scroll bar.
    [[nodiscard]] QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Placed {
        int headerTop = 0; ///< where the header starts (when the row has one)
        int top = 0;
        int height = 0;
        int labelLines = 1;
    };
    void layoutRows();
    /// The scroll area the list stands in; none before it is put in one.
    [[nodiscard]] QScrollArea* scrollArea() const;
    /// Scrolls row `index` of `rows_` into sight, clear of the fades.
    void revealRow(std::size_t index);
    /// Where "No matches" is drawn while no row is shown.
    [[nodiscard]] QRect noMatchesRect() const;
    [[nodiscard]] int labelLines(std::size_t option);
    /// The width a coded option's label wraps at.
    [[nodiscard]] int codedLabelWidth() const;
    [[nodiscard]] int rowAt(QPoint point) const;
    /// The index in `rows_` of the shown row holding `value` (an option may hold no value, as a
    /// language "as the app's" does); none when no row does.
    [[nodiscard]] std::optional<std::size_t> rowOf(const QVariant& value) const;
    /// The index in `rows_` of the highlighted row; none when none is.
    [[nodiscard]] std::optional<std::size_t> highlightedRow() const;
    /// The index in `rows_` of the row `pickFirst` picks; none when no row is shown.
    [[nodiscard]] std::optional<std::size_t> firstPick() const;
    /// The index in `rows_` of the row marked as the keys' or the pointer's: the highlighted one,
    /// else, opened from the keys and nothing searched, the chosen one.
    [[nodiscard]] std::optional<std::size_t> markedRow() const;
    /// Highlights row `index` of `rows_` from the keys and scrolls it into view.
    void highlightRow(std::size_t index);
    /// Paints row `index`, `marked` as the keys' or the pointer's.
    void paintRow(class QPainter& painter, std::size_t index, bool marked) const;
    std::vector<AnyOption> options_;
    QVariant selection_;
    int width_;
    /// Whether the keys stay in a search field over the rows (`searchFrom`).
    bool searched_ = false;
    /// Whether the keys opened the list (the last press was a key's).
    bool keysOpened_ = false;
    /// Opened from the keys with nothing chosen, the first row stands marked until letters that
    /// begin no choice or the pointer take the mark away.
    bool standsOnFirst_ = true;
    std::vector<OptionListModel::Row> rows_;
    std::vector<Placed> placed_;
    std::vector<int> lineCounts_; ///< label lines per option, 0 until measured
    int contentHeight_ = 0;
    QString query_;
    std::optional<QVariant> highlighted_; ///< the value of the highlighted row, which may be no value
    TypeAhead typed_;
};

/// The options of a typed select as the select control takes them.
template <typename Value>
[[nodiscard]] std::vector<AnyOption> selectOptions(const std::vector<SelectOption<Value>>& options) {
    std::vector<AnyOption> any;
    any.reserve(options.size());
    for (const SelectOption<Value>& option : options)
        any.push_back({QVariant::fromValue(option.value), option.label, option.detail, option.section, option.code,
                       option.fieldLabel, option.keywords, option.subtitle});
    return any;
}
// The options of the commonest value types are made once, in the select's own source.
extern template std::vector<AnyOption> selectOptions<int>(const std::vector<SelectOption<int>>&);
extern template std::vector<AnyOption> selectOptions<QString>(const std::vector<SelectOption<QString>>&);

/// A typed pick callback as the select control calls it.
template <typename Value>
[[nodiscard]] std::function<void(const QVariant&)> selectPick(std::function<void(const Value&)> pick) {
    return [pick = std::move(pick)](const QVariant& value) { pick(value.value<Value>()); };
}

} // namespace kelvo
