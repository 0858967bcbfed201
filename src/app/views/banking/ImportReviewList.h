#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/banking/model/ImportReview.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/lists/ListView.h"

namespace kelvo {

class AccountPicker;
class ASelect;
class TextField;

/// The rows the review list shows: indices into the sheet's candidates, in their order, and
/// the list row of each shown candidate.
class ImportReviewModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setShown(std::vector<std::size_t> shown);
    [[nodiscard]] std::size_t candidateAt(int row) const { return shown_.at(static_cast<std::size_t>(row)); }
    /// The list row of a candidate; none when it is not shown.
    [[nodiscard]] std::optional<int> rowOf(std::size_t candidate) const;
    /// Tells the views that the row of `candidate` changed (its height may too).
    void touch(std::size_t candidate);
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    /// A row's words for assistive technologies (`Qt::AccessibleTextRole`), from `spoken`.
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    /// What the row of a candidate says, set by the list that paints the rows.
    std::function<QString(std::size_t candidate)> spoken;

private:
    std::vector<std::size_t> shown_;
    /// The list row of each candidate by its index, -1 for one not shown.
    std::vector<int> rowOfCandidate_;
};

/// The review step's list of statement lines: a list view over `ImportReviewModel`, each row
/// painted from the candidate, its choice and the books when it comes into sight, so a long
/// statement scrolls at frame rate. Rows are measured in batches between events (a statement of
/// half a million lines shows its first rows at once and the window keeps answering while the
/// rest are measured), and each row's height is kept until its choice or the width changes. The
/// row's controls are drawn in place; a click on a picker puts the real picker over it for that
/// choice, a click on the rule text the real field. Every choice leaves through the callbacks;
/// the sheet owns the candidates and the choices.
///
/// By keys: the list holds the keys itself, its rows one stop each of the arrows. The keys stand on
/// one control of the current row, drawn with a ring: Tab and Shift+Tab, or Left and Right, go
/// from control to control (Tab on from a row's last to the next row's first, as the rows read:
/// in on the first row's first, out after the last row's last), Up and Down keep to the same
/// control in the next row, and Space works it as a click does. A picker opened so gives
/// the keys back to its row when it closes, and the rule's text field on Return, Escape or Tab.
/// Assistive technologies find each row's controls as its children, named and with their
/// values.
class ImportReviewList : public ListView {
    Q_OBJECT
public:
    struct Props {
        /// The sheet's candidates and choices; it keeps them alive while the list shows them.
        const std::vector<ImportCandidate>* candidates = nullptr;
        const ImportReview::Choices* rows = nullptr;
        /// The books, for names, pickers and the rows' texts.
        const Workspace* books = nullptr;
        CurrencyCode currency;
        std::optional<Uuid> bankID;
        /// The numbers of the entries the candidates repeat.
        const ImportReview::RepeatedNumbers* repeated = nullptr;
        /// The rule lines of the rows that show one (none: each tick shows its own choice).
        const ImportReview::RuleLines* rules = nullptr;
    };
    /// The parts of a row a click reaches.
    enum class Cell : std::uint8_t { include, category, contact, makeRule, ruleText };

    explicit ImportReviewList(QWidget* parent = nullptr);
    ~ImportReviewList() override;
    void setProps(Props props);
    /// Shows these candidates (indices), in this order.
    void setShown(std::vector<std::size_t> shown);
    /// Paints the row of `candidate` again, its height worked out anew.
    void touch(std::size_t candidate);

    /// Where a part of the list row `row` lies, in the viewport's coordinates.
    [[nodiscard]] QRect cellRect(int row, Cell cell) const;
    /// Opens the picker of `cell` (category or contact) on list row `row`, as a click does.
    void openPicker(int row, Cell cell);
    /// Opens the picker of `cell` on list row `row` as a key typed on its closed field does:
    /// `typed`, the key's text, in its search, or marking the first choice it begins.
    void openPickerTyped(int row, Cell cell, const QKeyEvent& typed);
    /// Works `cell` of list row `row` as a click on it does: a tick turns, a picker opens, the
    /// rule's text field takes the keys.
    void activate(int row, Cell cell);
    /// The controls of list row `row` the keys visit, in their order (a disabled tick is none).
    [[nodiscard]] std::vector<Cell> cellsOf(int row) const;
    /// The control of the current row the keys stand on.
    [[nodiscard]] Cell currentCell() const { return cell_; }
    /// Whether the ring shows where the keys stand: the list has them, and the user works by
    /// keys (`workingByKeys`).
    [[nodiscard]] bool showsKeysRing() const;
    /// Puts the keys on list row `row` and its control `cell`, or the next one it has.
    void setCurrentCell(int row, Cell cell);
    [[nodiscard]] ImportReviewModel& rows() const { return *model_; }
    /// As tall as its lines, up to a screen's height.
    [[nodiscard]] QSize sizeHint() const override;
    /// The choice shown for a candidate: its entry, or the default of one without.
    [[nodiscard]] ImportReview::RowChoice choiceOf(std::size_t candidate) const;
    /// The height of the row of `candidate` at `width`, measured once and kept.
    [[nodiscard]] int rowHeight(std::size_t candidate, int width) const;
    /// How many candidates' rows have a height kept for the list's present width.
    [[nodiscard]] std::size_t measuredRows() const;
    [[nodiscard]] const Props& props() const { return props_; }

    std::function<void(std::size_t candidate, bool)> onInclude;
    std::function<void(std::size_t candidate, const std::optional<Uuid>&)> onAccount;
    std::function<void(std::size_t candidate, const std::optional<Uuid>&)> onContact;
    /// The rule line's tick was worked (its shown tick turns, `ImportReview::toggleRule`).
    std::function<void(std::size_t candidate)> onRuleTick;
    std::function<void(std::size_t candidate, const std::string&)> onRuleText;
    /// The rule's text field closed: what was typed in it is in the choices.
    std::function<void()> onRuleTextDone;
    /// The texts of the row of `candidate`, its rule line's included.
    [[nodiscard]] ImportReview::RowTexts rowTexts(std::size_t candidate) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dropEditors();
    /// The list is drawn anew under its editor (a refresh, a relayout, a scroll): a picker whose
    /// list is open, and the rule's text field the user types in, stay over their control's new
    /// place until they are answered, dismissed or left; any other editor goes.
    void keepOpenEditor();
    /// The real picker of `cell` over its place in list row `row`, shown, its list closed; none
    /// where the row has no such control.
    ASelect* placePicker(int row, Cell cell);
    /// How the rule's text field opens: reached by the keys (its text chosen whole), on a key
    /// typed on it (the caret after the text, where the key goes), or by a click.
    enum class RuleFieldOpening : std::uint8_t { reached, typed, clicked };
    void openRuleField(int row, RuleFieldOpening opening);
    /// The keys moved to the current row's control `cell_` by the user's keys: it is shown, and
    /// the rule's text field opens with the keys when they reached it.
    void keysArrived();
    /// Whether `event` types into a text field: a printable character, Backspace or Delete.
    [[nodiscard]] static bool typesText(const QKeyEvent& event);
    /// Moves the keys to the control `step` places on in the current row; false at its end.
    bool stepCell(int step);
    /// Moves the keys as Tab (`next`) or Shift+Tab does: to the next control of the row, else to
    /// the first of the next row (the last of the previous one); false past the list's ends.
    bool tabOn(bool next);
    /// Keeps the keys on a control the current row has, and shows where they stand.
    void showCurrentCell();
    /// The controls of list row `row` for assistive technologies.
    [[nodiscard]] std::vector<PaintedPart> partsOf(int row) const;
    /// The words every control of the line of `candidate` is called by after its own: its date
    /// and its amount as the row shows them (`texts`), and its text.
    [[nodiscard]] QString lineWords(std::size_t candidate, const ImportReview::RowTexts& texts) const;
    /// Forgets every kept height, sized for the props' candidates.
    void forgetHeights();
    Props props_;
    /// The kept height of each candidate's row and the width it was measured at (0: none).
    struct Measured {
        int width = 0;
        int height = 0;
    };
    mutable std::vector<Measured> heights_;
    ImportReviewModel* model_;
    QPointer<QWidget> editor_;
    /// The candidate and the control the picker or the field in `editor_` stands over.
    std::size_t editedCandidate_ = 0;
    Cell editedCell_ = Cell::category;
    Cell cell_ = Cell::include;
    /// The rule's text as the field opened with it, for Escape.
    std::string ruleTextOpened_;
};

/// Paints one review row and tells its height.
class ImportReviewDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ImportReviewDelegate(ImportReviewList* list);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// The geometry of a row `width` wide for a candidate and its choice.
    struct Layout {
        QRectF include;
        QRectF date;
        QRectF description;
        QStringList descriptionLines;
        QRectF status;
        QRectF category;
        QRectF note;
        QRectF contact;
        QRectF amount;
        bool ruleLine = false;
        QRectF makeRule;
        QRectF ruleLabel;
        QStringList ruleLabelLines;
        QRectF ruleText;
        QRectF ruleAfter;
        /// The note under the rule line, on which rule of its text is saved.
        QRectF ruleNote;
        QStringList ruleNoteLines;
        int height = 0;
    };
    [[nodiscard]] static Layout layout(const ImportCandidate& candidate, const ImportReview::RowTexts& texts, int width);

private:
    ImportReviewList* list_;
};

} // namespace kelvo
