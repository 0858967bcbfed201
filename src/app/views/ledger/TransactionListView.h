#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/lists/ListView.h"
#include "app/views/ledger/model/TransactionRows.h"
#include "app/views/ledger/model/TransactionsList.h"
#include "app/views/ledger/model/TransactionsSummary.h"

namespace kelvo {

class ViewContext;
class TransactionListModel;

/// The entries of the transactions page by week: a list view over rows keyed by week start and
/// entry id, painted by a delegate from the rows' view models, made when a row is first painted
/// and kept until the list changes. Week headings are 32 high, entry rows 48. A row is found
/// from its week's first row, so new props cost the number of weeks, not of entries.
class TransactionListView : public ListView {
    Q_OBJECT
public:
    struct Props {
        /// The weeks, shared with the page that listed them.
        std::vector<TransactionsList::SharedWeek> weeks;
        /// The first weekday the weeks start on (1 Sunday to 7 Saturday).
        int weekStart = 2;
        bool journals = false;
        /// What the rows read, sharing the index and names of the books the weeks were listed from.
        TransactionRows::Inputs inputs;
        /// The headings of the weeks.
        std::vector<TransactionsSummary::WeekHeader> headers;
    };
    TransactionListView(ViewContext& context, QWidget* parent = nullptr);
    /// Takes new rows, keeping the first row on screen in view.
    void setProps(Props props);
    /// Scrolls the entry's row into view with the least movement.
    void reveal(const Uuid& entryID);
    /// What the list shows now: its weeks and their headings.
    [[nodiscard]] const Props& props() const;
    /// The row of the entry, none when it is not listed.
    [[nodiscard]] std::optional<int> rowOf(const Uuid& entryID) const;

    std::function<void(const Uuid& entryID)> onSelect;

protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    /// The selected entry's row.
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override;
    [[nodiscard]] int chosenRow() const override;
    bool viewportEvent(QEvent* event) override;

private:
    TransactionListModel* model_;
};

} // namespace kelvo
