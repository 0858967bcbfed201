#pragma once

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/banking/model/ImportResult.h"
#include "app/views/banking/model/ImportReview.h"
#include "app/views/banking/model/ImportSheetModel.h"
#include "app/views/banking/model/ImportStatementForm.h"
#include "app/views/banking/model/StatementLoad.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/StepBack.h"
#include "core/import/StatementColumns.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ImportReviewList;
class SheetFooter;
class ViewContext;
template <typename Value>
struct SelectOption;

/// The statement import sheet: four steps over one statement file. File: the money account it
/// goes into and the file, dropped or chosen, read off the main thread. Columns: which column
/// holds what and how dates and signs read, with fixes when no date reads. Review: every line
/// with its category, contact and rule, filtered by chips. Result: what was posted and skipped,
/// the balance check, and undo. All its state is in its form host, made once per step and
/// followed by the step's controls, and dies with it; the books change only when the review's
/// lines are imported, as one change through the store.
class ImportStatementSheet : public QWidget, public StepBack {
    Q_OBJECT
public:
    using Step = ImportSheetModel::Step;
    /// The sheet on `file` over `books`: on the result step with a result, else on the file step
    /// without a table, the review step when `review`, the columns step otherwise. `close` ends it.
    ImportStatementSheet(AppStore& store, ViewContext& context, StatementFile file, const Workspace& books, bool review,
                         std::optional<StatementImportResult> result, std::function<void()> close,
                         QWidget* parent = nullptr);
    ~ImportStatementSheet() override;

    // What the steps work on, for tests and the snapshot renderer.
    /// The sheet's state, as its form host holds it.
    [[nodiscard]] const ImportStatementForm& form() const { return host_->form(); }
    [[nodiscard]] Step step() const { return form().step; }
    /// Escape on the columns step goes back to the file, on the review to the columns, as
    /// their Back buttons do; from the file or the result it closes the sheet.
    bool stepBack() override;
    [[nodiscard]] const StatementFile& file() const { return form().file; }
    [[nodiscard]] const std::optional<Uuid>& bankID() const { return form().bankID; }
    [[nodiscard]] const StatementMapping& mapping() const { return form().mapping; }
    [[nodiscard]] bool saved() const { return form().saved; }
    [[nodiscard]] const std::vector<ImportCandidate>& candidates() const { return form().candidates; }
    [[nodiscard]] const ImportReview::Choices& rows() const { return form().rows; }
    [[nodiscard]] const std::optional<StatementImportResult>& result() const { return form().result; }
    [[nodiscard]] const std::optional<StatementProblem>& fileError() const { return form().fileError; }
    [[nodiscard]] bool isLoading() const { return load_->isRunning(); }
    [[nodiscard]] ImportReviewList* reviewList() const;

    // The steps' actions, as their controls run them.
    /// Chooses the money account; with a file read, its mapping is chosen again.
    void pickBank(const std::optional<Uuid>& id);
    /// Reads the file at `path` off the main thread; the sheet shows its progress and takes it
    /// when it arrives (a problem stays on the file step, the earlier file kept).
    void load(const std::filesystem::path& path);
    /// Drops the reading under way; nothing changes.
    void cancelLoad();
    void chooseFile();
    void setStep(Step step);
    void setRole(ColumnRole role, std::size_t column);
    void setMapping(StatementMapping mapping);
    void detectAgain();
    void startReview();
    void setChipFilter(const std::string& filter);
    /// Changes one line's choice; `change` edits it in place (a line without one is left alone).
    void editRow(std::size_t candidate, const std::function<void(ImportReview::RowChoice&)>& change);
    /// Posts the ready lines and moves to the result; a second call while the result is shown
    /// (a double click) posts nothing.
    void finish();
    void undoImport();
    void reconcile();

Q_SIGNALS:
    /// The step was built anew, or its content was.
    void rebuilt();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    /// Changes the sheet's state with `change`: the step shown refreshes its controls on the
    /// next turn of the event loop; a new step is built then.
    void edit(const std::function<void(ImportStatementForm&)>& change);
    /// A new step is built on the next turn when the state moved to another step.
    void queueRebuild();
    void loaded(const StatementOutcome& outcome);
    [[nodiscard]] const Account* bank() const;
    [[nodiscard]] StatementLines parsed() const;
    [[nodiscard]] CurrencyCode currency() const;
    QWidget* header(QWidget* parent);
    QWidget* fileStep(QWidget* parent);
    QWidget* columnsStep(QWidget* parent);
    // The columns step's sections, each bound to the facts its step works out at each refresh.
    struct ColumnFacts;
    /// The status line and the notice when no date reads.
    void addColumnsStatus(QVBoxLayout* stack, QWidget* body, const std::shared_ptr<ColumnFacts>& facts);
    /// The table of the file's columns: a line each, with its first values and its role.
    QWidget* columnsTable(QWidget* body, const std::shared_ptr<ColumnFacts>& facts);
    QWidget* columnLine(QWidget* tableBox, std::size_t i, const std::vector<SelectOption<int>>& roleOptions,
                        const std::shared_ptr<ColumnFacts>& facts);
    QVBoxLayout* datesOption(QWidget* body, const std::shared_ptr<ColumnFacts>& facts);
    QVBoxLayout* signsOption(QWidget* body);
    QVBoxLayout* headerRowOption(QWidget* body);
    QWidget* columnsFooter(const std::shared_ptr<ColumnFacts>& facts);
    QWidget* reviewStep(QWidget* parent);
    QWidget* resultStep(QWidget* parent);
    QWidget* footer(QWidget* parent, QWidget* content);
    /// The footer action that moves `step` on: Continue, Review, Import, Done.
    [[nodiscard]] static QString forwardAction(Step step);

    AppStore& store_;
    ViewContext& context_;
    std::function<void()> close_;
    /// The sheet's state; the controls of the shown step follow it through their bindings, each
    /// going with its control when the page is built anew.
    FormHost<ImportStatementForm>* host_;
    StatementLoad* load_;

    QVBoxLayout* layout_;
    QWidget* page_ = nullptr;
    /// The step `page_` was built for.
    std::optional<Step> built_;
    bool rebuildQueued_ = false;
    QPointer<ImportReviewList> reviewList_;
    /// The review's rule lines as the rows' choices make them, worked out again at each refresh
    /// for the list to paint.
    ImportReview::RuleLines ruleLines_;
    /// The footer of the review or the result step; none on the others.
    QPointer<SheetFooter> footer_;
};

} // namespace kelvo
