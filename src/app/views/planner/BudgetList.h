#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/views/planner/model/BudgetModel.h"

namespace kelvo {

class AppStore;
class BudgetPanel;
class IconLink;
class PlannerBooks;
class RowCursor;

/// The list side of the Budgets tab: the four summary cards (two of them filter the table), the
/// table of budgets by group with their limit bars and the line of accounts without a limit,
/// and the note on colours. In the narrow layout the selected budget's panel opens under its
/// row. Painted; it is as tall as its content.
class BudgetList : public QWidget {
    Q_OBJECT
public:
    BudgetList(AppStore& store, QWidget* parent = nullptr);
    struct Props {
        std::shared_ptr<const PlannerBooks> books;
        LocalDate month;
        std::vector<BudgetStatus> statuses;
        std::optional<std::string> filter;
        std::optional<Uuid> selected;
        bool narrow = false;
        bool closed = false;
    };
    void setProps(Props props);
    [[nodiscard]] const std::array<BudgetModel::Card, 4>& cards() const { return cards_; }
    /// The width a row gives its account's name ("6500 · Legal & Professional").
    [[nodiscard]] double accountWidth() const;

    std::function<void(std::optional<std::string>)> onFilter;
    std::function<void(std::optional<Uuid>)> onSelect;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    /// One laid-out piece of the table: a group header, a row, the inline panel, the no-limit line.
    struct Piece {
        enum class Kind { group, row, panel, noLimit } kind;
        double top = 0;
        double height = 0;
        std::size_t group = 0;
        std::size_t index = 0;
    };
    void layoutPieces();
    void stackCards();
    /// What assistive technologies read of the list, in reading order: the cards, the column
    /// titles, each piece of the table but the panel (a widget of its own) and the note.
    struct Element {
        enum class Kind { card, columns, piece, note } kind;
        std::size_t index = 0;
    };
    void listElements();
    [[nodiscard]] QString elementText(const Element& element) const;
    [[nodiscard]] QRect elementRect(const Element& element) const;
    [[nodiscard]] bool elementPressable(const Element& element) const;
    void pressElement(const Element& element);
    /// The note under the table, with the reporting currency.
    [[nodiscard]] QString note() const;
    /// Whether a card's chip and context stand one above the other at `width`.
    [[nodiscard]] static bool stacks(const BudgetModel::Card& card, double width);
    [[nodiscard]] double cardHeight() const;
    [[nodiscard]] double tableTop() const;
    [[nodiscard]] QRectF cardRect(std::size_t index) const;
    AppStore& store_;
    Props props_;
    std::array<BudgetModel::Card, 4> cards_;
    std::vector<BudgetModel::Group> groups_;
    std::vector<const Account*> noLimit_;
    std::vector<Piece> pieces_;
    std::vector<Element> elements_;
    double tableHeight_ = 0;
    /// The width of the "Left" column: its least, or the widest of the rows' texts there (a
    /// translation's "over" words can be longer than the amount), up to a most.
    double leftWidth_ = 0;
    /// The widths of the spent and limit columns in the tight layout: what their amounts and
    /// titles need, up to the wide layout's.
    double spentWidth_ = 0;
    double limitWidth_ = 0;
    bool stacked_ = false;
    std::optional<std::size_t> hovering_;
    BudgetPanel* inlinePanel_;
    IconLink* setLimit_;
    /// The keys' row, a child of the list.
    RowCursor* cursor_ = nullptr;
};

} // namespace kelvo
