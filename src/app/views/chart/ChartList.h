#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/chart/model/ChartRows.h"

namespace kelvo {

class RowCursor;

/// The account list of the chart page, painted in one widget from the rows' values: type
/// headings, account rows, archived notes, group headings and the earlier years' line. Its
/// height follows its width (long names wrap). Clicks leave through the callbacks; the page
/// owns every state and sets new props. Each line is an element for assistive technologies,
/// named by the words it shows, and Tab brings the keys to the lines: Up and Down move among
/// them, Return or Space acts as a click on the line (or on its button) does.
class ChartList : public QWidget {
    Q_OBJECT
public:
    struct Props {
        /// The tree the items point into; the page keeps it alive while the list shows it.
        const ChartTree* tree = nullptr;
        std::vector<ChartRows::Item> items;
        const ChartRows::Labels* labels = nullptr;
        std::optional<Uuid> selectedID;
        std::string query;
        CurrencyCode currency = CurrencyCode::usd();
        std::set<AccountType> collapsed;
    };
    explicit ChartList(QWidget* parent = nullptr);
    void setProps(Props props);

    std::function<void(const Uuid&)> onSelect;
    std::function<void(AccountType)> onToggleSection;
    std::function<void()> onShowArchived;
    /// The group's menu, from its button or a right click, to open at `anchor` (list coordinates).
    std::function<void(AccountType, const std::string& group, QRect anchor)> onGroupMenu;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    /// Where item `index` lies now.
    [[nodiscard]] QRect itemRect(std::size_t index) const;
    /// The index of the row of account `id`; none when it is not listed.
    [[nodiscard]] std::optional<std::size_t> indexOf(const Uuid& id) const;
    /// Where the heading row of the `type` section lies now; empty when it is not listed.
    [[nodiscard]] QRect sectionRect(AccountType type) const;
    /// Where the menu button of the group `name` of `type` lies now; empty when not listed.
    [[nodiscard]] QRect groupMenuRect(AccountType type, std::string_view name) const;

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    [[nodiscard]] int itemHeight(const ChartRows::Item& item, int width) const;
    void layOut();
    void paintType(QPainter& painter, const ChartRows::Item& item, const QRect& rect) const;
    void paintAccount(QPainter& painter, const ChartRows::Item& item, const QRect& rect) const;
    void paintNote(QPainter& painter, const ChartRows::Item& item, const QRect& rect) const;
    void paintGroup(QPainter& painter, const ChartRows::Item& item, const QRect& rect) const;
    void paintEarlierYears(QPainter& painter, const ChartRows::Item& item, const QRect& rect) const;
    [[nodiscard]] QRect showButtonRect(const ChartRows::Item& item, const QRect& rect) const;
    [[nodiscard]] QRect menuButtonRect(const ChartRows::Item& item, const QRect& rect) const;
    [[nodiscard]] int groupNameWidth(const ChartRows::Item& item, const QRect& rect) const;
    [[nodiscard]] std::optional<std::size_t> itemAt(QPoint point) const;
    /// The words of item `index`, as assistive technologies say them.
    [[nodiscard]] QString spoken(std::size_t index) const;
    /// What a click on item `index` (on its button, for a note or a group) does.
    void press(std::size_t index);
    Props props_;
    RowCursor* cursor_;
    std::vector<int> tops_;
    int laidOutWidth_ = -1;
    std::optional<std::size_t> pressed_;
};

} // namespace kelvo
