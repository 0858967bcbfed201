#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/taxes/model/CodesTab.h"
#include "core/records/TaxCode.h"

class QVBoxLayout;

namespace kelvo {

class ActionEmptyState;
class TaxFooterView;
class ViewContext;

/// The Tax codes tab: one row per code of the books, in their stored order, with where it
/// posts, when its return is due, its rate and how many posted lines carry it; an empty state
/// offering the first code; and the line that points to the income tax reserve. The books are
/// few codes long, so each row is a small painted widget.
class CodesTabView : public QWidget {
    Q_OBJECT
public:
    explicit CodesTabView(ViewContext& context, QWidget* parent = nullptr);
    /// Shows `codes` with their `rows` (one per code, in order); the row of the code `shown` (the
    /// one the page was opened on) takes the keys as the page shows.
    void setRows(const std::vector<TaxCode>& codes, std::vector<CodesTab::Row> rows,
                 const std::optional<Uuid>& shown = std::nullopt);
    /// A row was clicked: the code to edit.
    std::function<void(const TaxCode&)> onCode;
    /// "New tax code" in the empty state.
    std::function<void()> onNewCode;
    /// "Open the reserve".
    std::function<void()> onReserve;

private:
    QVBoxLayout* rows_;
    ActionEmptyState* empty_;
    TaxFooterView* footer_;
    std::vector<TaxCode> codes_;
};

} // namespace kelvo
