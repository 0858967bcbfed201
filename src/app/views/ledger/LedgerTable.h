#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/views/kit/lists/ListView.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/ledger/StatsStrip.h"
#include "app/views/ledger/model/LedgerColumns.h"
#include "app/views/ledger/model/LedgerFigures.h"
#include "core/base/Uuid.h"

namespace kelvo {

class ActionEmptyState;
class LedgerModel;
class LedgerNames;
class NoticeCard;
class ViewContext;
class LedgerListModel;

/// The rows of the general ledger: a list view over the model's items, keyed by item id,
/// painted by a delegate from the model's values; row heights come from kind and tier.
class LedgerListView : public ListView {
    Q_OBJECT
public:
    LedgerListView(ViewContext& context, QWidget* parent = nullptr);
    [[nodiscard]] LedgerListModel& rows() const { return *model_; }
    /// Whether row `row` shows a register line.
    [[nodiscard]] bool isLine(int row) const;
    /// The id of the first row that meets the viewport; none for an empty list.
    [[nodiscard]] std::optional<std::string> topRowID() const;
    /// The row the keys are on, by its id, when it is one of `entryID`'s lines; none otherwise.
    [[nodiscard]] std::optional<std::string> keysLineOf(const Uuid& entryID) const;
    /// Brings the row of `id` into view: centred, at the top, or with the least movement.
    enum class Anchor { centre, top, least };
    void reveal(const std::string& id, Anchor anchor);

    std::function<void(const Uuid& entryID)> onSelectEntry;
    std::function<void()> onClearSearch;

protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    /// A line of the selected entry.
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LedgerListModel* model_;
};

/// The body of the general ledger page: the figures strip of one account or the summary bar
/// of all, a notice about the books, the column header, the rows (or an empty state) and, for
/// one account, its closing row fixed at the foot. Shows what the page hands it; clicks leave
/// through the callbacks.
class LedgerTable : public QWidget {
    Q_OBJECT
public:
    struct Props {
        /// The model and the names it was built with, shared with the page so the rows keep
        /// painting the books they were made from until the next props arrive.
        std::shared_ptr<const LedgerModel> model;
        std::shared_ptr<const LedgerNames> names;
        /// One account is shown: the strip and the closing row.
        bool singleAccount = false;
        StatsStrip::Props strip;
        ListSummaryBar::Props summary;
        std::optional<LedgerFigures::Notice> notice;
        LedgerFigures::Empty empty;
        /// The trimmed search, empty without one.
        QString query;
        LedgerColumns columns;
        bool crossesYear = false;
        std::optional<Uuid> selectedEntryID;
        /// The single account's closing row.
        QString closingTitle;
        Decimal closingDebit;
        Decimal closingCredit;
        Decimal closingAmount;
    };
    LedgerTable(ViewContext& context, QWidget* parent = nullptr);
    void setProps(Props props);
    /// Runs `change`, an edit in place of the model shown (the props' model, which the caller
    /// shares), and shows its rows with the first row on screen where it was; `keepsRows`: the
    /// rows keep their count and kinds, so they are only painted again. Props that follow
    /// carry the same model.
    void editModel(bool keepsRows, const std::function<void()>& change);

    [[nodiscard]] LedgerListView* list() const { return list_; }
    /// Whether the rows give way to the empty state.
    [[nodiscard]] bool showsEmpty() const;

    std::function<void(const Uuid& entryID)> onSelectEntry;
    std::function<void()> onClearSearch;

private:
    // The first row that meets the viewport: its position, id and top edge.
    struct TopRow {
        std::optional<int> row;
        std::string id;
        int offset = 0;
    };
    [[nodiscard]] TopRow topRow() const;
    // Scrolls the row of `top`'s id back to where `top` was, after the rows changed (`reset`:
    // were laid out again).
    void keepTop(const TopRow& top, bool reset);

    ViewContext& context_;
    Props props_;
    StatsStrip* strip_;
    ListSummaryBar* summary_;
    QWidget* noticeBox_;
    NoticeCard* notice_;
    QWidget* header_;
    LedgerListView* list_;
    ActionEmptyState* empty_;
    QWidget* closing_;
};

} // namespace kelvo
