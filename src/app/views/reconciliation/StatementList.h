#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/views/kit/lists/ListView.h"
#include "app/views/reconciliation/model/StatementFilter.h"
#include "app/views/reconciliation/model/StatementRows.h"
#include "core/banking/ReconciliationStatus.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

class KitButton;

/// What the statement list shows, handed over by the page at each render.
struct StatementListProps {
    /// The store's books, which outlive the list, and the status of one render, shared with the
    /// page so the rows read it until the next props arrive.
    const Workspace* books = nullptr;
    std::shared_ptr<const ReconciliationStatus> status;
    CurrencyCode currency;
    StatementFilter::Rows rows;
    StatementRows::Context context;
    QString periodTitle;
    std::set<Uuid> added;
};

/// The list's rows: the group header of the carried lines and its rows (when any), then the
/// statement's header and its rows. A row stands for one status item by its place.
class StatementListModel : public QAbstractListModel {
    Q_OBJECT
public:
    /// One row of the list.
    struct Entry {
        enum class Kind : std::uint8_t { carriedHeader, periodHeader, line };
        Kind kind = Kind::line;
        std::size_t item = 0; ///< the status item of a line
        bool carried = false;
    };
    using QAbstractListModel::QAbstractListModel;
    /// Takes new props; gives whether the rows changed (and were laid out anew). Rows that stay
    /// are only to be repainted.
    bool setProps(StatementListProps props);
    [[nodiscard]] const StatementListProps& props() const { return props_; }
    [[nodiscard]] const Entry& entry(int row) const { return entries_.at(static_cast<std::size_t>(row)); }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    /// A row's words (`Qt::AccessibleTextRole`) and, for a line, its tick (`Qt::CheckStateRole`).
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    /// The width the memo of a status item takes on one line, measured once per state of the
    /// rows and kept: a row's height then follows any width without measuring again.
    [[nodiscard]] double memoWidth(std::size_t item) const;

private:
    StatementListProps props_;
    mutable std::vector<float> memoWidths_;
    std::size_t itemCount_ = 0;
    /// The journal the rows were laid out for: another one may change their heights.
    RecordList<JournalEntry> entriesShown_;
    std::vector<Entry> entries_;
};

/// The statement list: a list view over `StatementListModel`, each row painted from its item
/// when it comes into sight, so a statement of many thousand lines scrolls and ticks at once. A
/// click anywhere on a line row flips its tick.
class StatementListView : public ListView {
    Q_OBJECT
public:
    explicit StatementListView(QWidget* parent = nullptr);
    void setProps(StatementListProps props);
    [[nodiscard]] StatementListModel& rows() const { return *model_; }
    /// The line of list row `row`; none for a header.
    [[nodiscard]] std::optional<Uuid> lineAt(int row) const;
    /// Paints a group header row into `painter` over `rect`.
    void paintHeader(QPainter& painter, const QRect& rect, const StatementListModel::Entry& entry) const;

    /// A line row was clicked: flips the tick of its line.
    std::function<void(const Uuid& lineID)> onToggle;

protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    StatementListModel* model_;
    int laidOutWidth_ = -1;
};

/// The room of the date column: `context`'s width, or the widest date of the interface's
/// language when its month names need more (the list and its header share it).
[[nodiscard]] double fittedDateWidth(const StatementRows::Context& context);

/// The line above the list: the tick-all box, "Date", "Description" and "Amount" ("Amount
/// owed" on a card).
class StatementListHeader : public QWidget {
    Q_OBJECT
public:
    explicit StatementListHeader(QWidget* parent = nullptr);
    void setProps(const StatementRows::HeaderBox& box, bool card, double dateWidth);
    /// The box was clicked, or pressed by the keys.
    std::function<void()> onBox;
    [[nodiscard]] QRect boxRect() const;
    /// The box as the keys reach it and a screen reader hears it: a check box over the symbol
    /// the header paints, ticked while every line is, called by what it does.
    [[nodiscard]] KitButton* box() const { return tick_; }
    [[nodiscard]] QSize sizeHint() const override { return {600, 34}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    KitButton* tick_;
    StatementRows::HeaderBox box_;
    bool card_ = false;
    double dateWidth_ = 56;
};

} // namespace kelvo
