#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_set>

#include "core/base/Uuid.h"
#include "core/recurring/RecurringRuns.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class RecurringBasis;
class SheetScaffold;
class StyledButton;

/// The sheet that makes every run due up to today: one row per due item with its tick, what
/// the ticked runs make, and Create, which makes them as one step. It follows the books while
/// open; a refused Create leaves it open with its ticks.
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
    void refresh();

    AppStore& store_;
    std::function<void(const RecurringRun&)> made_;
    std::function<void()> close_;
    std::unordered_set<Uuid> unticked_;
    std::unique_ptr<RecurringBasis> basis_;
    QWidget* content_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
    SheetScaffold* scaffold_;
    StyledButton* create_ = nullptr;
};

} // namespace kelvo
