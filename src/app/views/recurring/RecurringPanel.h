#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/Uuid.h"
#include "core/recurring/RecurringRuns.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class RecurringBasis;
class SymbolButton;
class ViewContext;

/// The detail panel of one recurring item: what it makes and its state, its notice, facts, due
/// and next runs, what it made, and the actions of its state. It keeps no state of its own:
/// the page hands it the basis of the books shown and builds its content again when either
/// changes; actions go through `RecurringActions`.
class RecurringPanel : public QWidget {
    Q_OBJECT
public:
    struct Props {
        /// The page's basis, shared with the page.
        std::shared_ptr<const RecurringBasis> basis;
        Uuid itemID;
        std::vector<Uuid> order;
        bool replacesList = false;
        /// Counts the page's bases, so the panel knows when the books or the day moved.
        std::uint64_t generation = 0;
    };
    RecurringPanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    void setProps(Props props);

    std::function<void(const Uuid&)> select;
    std::function<void(const RecurringRun&)> made;
    std::function<void()> close;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void updateStepping();

    AppStore& store_;
    ViewContext& context_;
    QVBoxLayout* layout_;
    Props props_;
    bool built_ = false;
    QWidget* content_ = nullptr;
    SymbolButton* previous_ = nullptr;
    SymbolButton* next_ = nullptr;
};

} // namespace kelvo
