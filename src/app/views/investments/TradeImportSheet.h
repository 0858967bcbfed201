#pragma once

#include <QWidget>

#include <functional>

#include "app/views/investments/model/TradeImportForm.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetScaffold;
class ViewContext;

/// The sheet that imports a broker's trades file in two steps: the columns step, where the
/// user says what each column means, where new holdings are held, which money account the cash
/// moves through and which type new holdings get; and the review, which lists the planned
/// trades by outcome and imports the ticked ones in one undoable change. Both steps are drawn
/// afresh from the form and the open books on every change. The store outlives it.
class TradeImportSheet : public QWidget {
    Q_OBJECT
public:
    TradeImportSheet(AppStore& store, ViewContext& context, TradeFile file, bool review, std::function<void()> close,
                     QWidget* parent = nullptr);

    [[nodiscard]] const TradeImportForm& form() const noexcept { return form_; }
    /// Changes the form as a control does and draws the step again.
    void edit(const std::function<void(TradeImportForm&)>& change);
    /// The Review button: plans the rows read and shows the review.
    void review();
    /// The import button; true when the books took the import (the sheet then closes).
    bool importChosen();

private:
    void queueRebuild();
    void rebuild();
    /// The columns step over `read`, the file read with the form's mapping.
    QWidget* columnsStep(const TradeRows& read);
    QWidget* reviewStep();
    /// The footer's buttons; `read` is the columns step's read of the file, none in the review.
    void fillFooter(const TradeRows* read);
    void cancel();

    AppStore& store_;
    std::function<void()> close_;
    TradeImportForm form_;
    SheetScaffold* scaffold_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    QWidget* footer_ = nullptr;
    bool queued_ = false;
};

} // namespace kelvo
