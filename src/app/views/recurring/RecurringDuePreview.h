#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_set>

#include "app/views/kit/form/FormHost.h"
#include "app/views/recurring/model/DuePreviewModel.h"
#include "core/recurring/RecurringRuns.h"

namespace kelvo {

class AppStore;
class RecurringBasis;
class SheetFooter;

/// The sheet of the runs due today: one row per item with a tick, what making them will post
/// and issue, and Create. Its form is the set of items the user unticked; the rows, the summary
/// and the footer follow it (and the books) through the form host, each made once, so a tick
/// keeps its place and its focus.
class RecurringDuePreview : public QWidget {
    Q_OBJECT
public:
    RecurringDuePreview(AppStore& store, std::function<void(const RecurringRun&)> made, std::function<void()> close,
                        QWidget* parent = nullptr);
    ~RecurringDuePreview() override;

    /// Makes the ticked items' due runs.
    void create();
    /// Ticks or unticks the item.
    void setTicked(const Uuid& id, bool ticked);

private:
    using Unticked = std::unordered_set<Uuid>;
    QWidget* buildBody();
    SheetFooter* buildFooter();

    AppStore& store_;
    std::function<void(const RecurringRun&)> made_;
    std::function<void()> close_;
    FormHost<Unticked>* host_;
    /// The recurring figures of the books, made again when they change.
    std::unique_ptr<RecurringBasis> basis_;
    /// What the sheet shows, worked out at each refresh before any control reads it.
    DuePreview shown_;
};

} // namespace kelvo
