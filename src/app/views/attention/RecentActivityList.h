#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "app/views/attention/model/RecentActivity.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class TextLabel;

/// The "Activity" tab: the newest changes of the books (at most 7 rows, grouped as the
/// activity log groups them) and "Open all activity". A row opens the activity log on its
/// change; both close the popover through `close`. Follows the books while shown.
class RecentActivityList : public QWidget {
    Q_OBJECT
public:
    RecentActivityList(AppStore& store, std::function<void()> close, QWidget* parent = nullptr);
    /// The rows shown now.
    [[nodiscard]] const std::vector<RecentActivityRow>& rows() const { return rows_; }

private:
    void refresh();
    void open(const RecentActivityRow& row);
    AppStore& store_;
    std::function<void()> close_;
    std::vector<RecentActivityRow> rows_;
    QVBoxLayout* rowsLayout_;
    TextLabel* empty_;
};

} // namespace kelvo
