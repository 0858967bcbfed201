#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/HoldsEdits.h"
#include "app/views/recurring/model/RecurringEditorForm.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The recurring editor sheet: what the item makes, its name, its entry fields or its document
/// fields, the schedule with a preview of the next runs, what a due run does, the document
/// lines with their totals, and Save. The typed state is a `RecurringEditorForm` held by the
/// sheet's form host; each control is made once, by section, and follows the form through the
/// host. Save is one `AppStore::perform`; a refusal keeps the sheet open as typed, an item that
/// changed in the books while the sheet was open is saved only when the user says so, and one
/// removed meanwhile is not saved back.
class RecurringEditor : public QWidget, public HoldsEdits {
    Q_OBJECT
public:
    RecurringEditor(AppStore& store, ViewContext& context, std::optional<RecurringItem> item, LocalDate today,
                    std::function<void()> close, QWidget* parent = nullptr);
    ~RecurringEditor() override;

    [[nodiscard]] const RecurringEditorForm& form() const { return host_->form(); }
    /// Changes the form as a control would; the sheet shows it on the next turn of the event loop.
    void change(const std::function<void(RecurringEditorForm&)>& edit);
    /// Picks what the item makes, carrying typed values across.
    void chooseKind(RecurringEditorForm::Makes makes);
    /// Saves when the item can be built; closes on success.
    void save();
    /// True once the form holds what was typed: for a stored item, once what it builds differs
    /// from what it built as it opened (an amount the field regrouped is no change). Escape then
    /// asks before throwing it away.
    [[nodiscard]] bool holdsEdits() const override;

private:
    QWidget* buildKind(QWidget* parent);
    QWidget* buildEntryFields(QWidget* parent);
    QWidget* buildEntryRate(QWidget* parent);
    QWidget* buildDocumentFields(QWidget* parent);
    /// The fallback rate of a document in another currency than the books'.
    QWidget* buildDocumentRate(QWidget* parent);
    QWidget* buildBrandAndReference(QWidget* parent);
    QWidget* buildVaries(QWidget* parent);
    QWidget* buildRepeats(QWidget* parent);
    QWidget* buildStartAndWeekend(QWidget* parent);
    QWidget* buildEnds(QWidget* parent);
    QWidget* buildNextRuns(QWidget* parent);
    QWidget* buildDue(QWidget* parent);
    QWidget* buildLines(QWidget* parent);
    QWidget* buildTotals(QWidget* parent);
    SheetFooter* buildFooter();
    void saveNow(const RecurringItem& item);

    AppStore& store_;
    ViewContext& context_;
    LocalDate today_;
    std::function<void()> close_;
    FormHost<RecurringEditorForm>* host_;
    /// The item the form built as it opened: a stored item is saved again only once what the
    /// form builds differs (an amount the field regrouped is no change).
    std::optional<RecurringItem> openedBuilt_;
    /// The item as the books held it when the sheet opened; none for a new item or one the books
    /// did not hold.
    std::optional<RecurringItem> storedAtOpen_;
    // What the footer and subtitle read of the books, worked out once per books state (not per
    // keystroke): the analytics index and how many records the opened item made.
    std::unique_ptr<AnalyticsBooks> analytics_;
    std::int64_t madeBefore_ = 0;
    /// The item the form builds, worked out once per refresh before any control reads it.
    std::optional<RecurringItem> built_;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
