#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "app/views/investments/model/TradeImportForm.h"
#include "app/views/kit/form/FormHost.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that imports a broker's trades file in two steps: the columns step, where the
/// user says what each column means, where new holdings are held, which money account the cash
/// moves through and which type new holdings get; and the review, which lists the planned
/// trades by outcome and imports the ticked ones in one undoable change, planned again against
/// the books as they are then. Each step's controls are made once (a review line per planned
/// row, kept while the row stays) and follow the form through its host. The store outlives it.
class TradeImportSheet : public QWidget {
    Q_OBJECT
public:
    TradeImportSheet(AppStore& store, ViewContext& context, TradeFile file, bool review, std::function<void()> close,
                     QWidget* parent = nullptr);

    [[nodiscard]] const TradeImportForm& form() const noexcept { return host_->form(); }
    /// Changes the form and shows the change at once, as a script does.
    void edit(const std::function<void(TradeImportForm&)>& change);
    /// The Review button: plans the rows read and shows the review.
    void review();
    /// The import button; true when the books took the import (the sheet then closes).
    bool importChosen();

private:
    QWidget* buildColumnsStep(QWidget* content);
    void buildColumnChoices(QVBoxLayout* stack, QWidget* step);
    QWidget* buildReviewStep(QWidget* content);
    QWidget* buildReviewTable(QWidget* step);
    QWidget* buildTotals(QWidget* step);
    SheetFooter* buildFooter();
    void cancel();

    AppStore& store_;
    std::function<void()> close_;
    FormHost<TradeImportForm>* host_;
    // What the form and the books give the step shown, worked out once per refresh before any
    // control reads it: the file read with the mapping (the columns step), the texts of every
    // planned row in plan order (the review).
    TradeRows read_;
    std::vector<TradeImportForm::Row> texts_;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
