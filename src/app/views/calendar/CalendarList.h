#pragma once

#include <QAbstractListModel>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/calendar/model/CalendarListModel.h"
#include "app/views/kit/lists/ListView.h"

namespace kelvo {

class AppStore;
class LinkButton;
class TextLabel;
class ViewContext;

/// What the list mode shows of one month, made once per refresh: its events, their cash
/// after and their day groups, and the footer.
struct CalendarListContent {
    std::vector<CalendarEvent> events;
    std::vector<CalendarListModel::Group> groups;
    std::optional<CalendarListModel::Footer> footer;
    CalendarFilter filter = CalendarFilter::none;
    CurrencyCode currency;
};

/// The widths of the list's status and figure columns: each its month's widest chip or figure
/// and a gap, at most the column's full width.
struct ColumnWidths {
    int status = CalendarListModel::statusWidth;
    int amount = CalendarListModel::amountWidth;
    int cash = CalendarListModel::cashWidth;
    friend bool operator==(const ColumnWidths&, const ColumnWidths&) = default;
};

/// The lines of the list: a day heading, an event row, or the note of an empty month. Keyed by
/// the event's id (`Qt::UserRole`); set anew once per refresh, never per paint or scroll.
class CalendarListItems : public QAbstractListModel {
    Q_OBJECT
public:
    struct Line {
        enum class Kind : std::uint8_t { heading, row, empty };
        Kind kind = Kind::row;
        std::size_t group = 0;
        std::size_t entry = 0;
    };
    explicit CalendarListItems(QObject* parent = nullptr);
    void setContent(std::shared_ptr<const CalendarListContent> content);
    [[nodiscard]] const CalendarListContent& content() const { return *content_; }
    [[nodiscard]] const Line& line(int row) const { return lines_.at(static_cast<std::size_t>(row)); }
    /// The event of a row line.
    [[nodiscard]] const CalendarEvent& eventOf(const Line& line) const;
    [[nodiscard]] const CalendarListModel::Entry& entry(const Line& line) const;
    /// The widths of the status and figure columns for this content; the item column takes
    /// what they leave.
    [[nodiscard]] const ColumnWidths& columnWidths() const { return widths_; }
    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    std::shared_ptr<const CalendarListContent> content_;
    std::vector<Line> lines_;
    ColumnWidths widths_;
};

/// The table of the list: its lines painted by one delegate; the row under the pointer shows
/// its action button. As tall as its lines, up to the room it is given.
class CalendarListTable : public ListView {
    Q_OBJECT
public:
    CalendarListTable(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    void setContent(std::shared_ptr<const CalendarListContent> content);
    [[nodiscard]] CalendarListItems& items() const { return *items_; }
    [[nodiscard]] int hoveredRow() const { return hovered_; }
    /// The action button of the hovered row, in the viewport's coordinates.
    [[nodiscard]] std::optional<QRect> actionRect(int row) const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    AppStore& store_;
    CalendarListItems* items_;
    int hovered_ = -1;
};

/// The list mode of the calendar: the filter banner, the table card (column header, day groups,
/// the footer with the month's booked net and cash) and the note under it.
class CalendarListView : public QWidget {
    Q_OBJECT
public:
    CalendarListView(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    void setContent(std::shared_ptr<const CalendarListContent> content);
    /// Runs on "Show all".
    std::function<void()> onClearFilter;
    [[nodiscard]] CalendarListTable* table() const { return table_; }

private:
    std::shared_ptr<const CalendarListContent> content_;
    QWidget* banner_;
    TextLabel* bannerText_;
    LinkButton* showAll_;
    QWidget* card_;
    QWidget* header_;
    CalendarListTable* table_;
    QWidget* footer_;
};

} // namespace kelvo
