#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/recurring/model/RecurringEditorForm.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class ViewContext;
class SheetScaffold;
class StyledButton;

/// The recurring editor sheet: what the item makes, its name, its entry fields or its document
/// fields, the schedule with a preview of the next runs, what a due run does, the document
/// lines with their totals, and Save. The typed state is a `RecurringEditorForm`; the fields
/// that take typing are made once (so the caret stays), everything else follows the form on
/// each change. Save is one `AppStore::perform`; a refusal keeps the sheet open as typed, and
/// an item that changed in the books while the sheet was open is saved only when the user says
/// so.
class RecurringEditor : public QWidget {
    Q_OBJECT
public:
    RecurringEditor(AppStore& store, ViewContext& context, std::optional<RecurringItem> item, LocalDate today,
                    std::function<void()> close, QWidget* parent = nullptr);
    ~RecurringEditor() override;

    [[nodiscard]] const RecurringEditorForm& form() const { return form_; }
    /// Changes the form as a control would, then shows it.
    void change(const std::function<void(RecurringEditorForm&)>& edit);
    /// Picks what the item makes, carrying typed values across.
    void chooseKind(RecurringEditorForm::Makes makes);
    /// Saves when the item can be built; closes on success.
    void save();

private:
    struct Parts;
    void build();
    void refresh();
    void refreshLines();
    void saveNow(const RecurringItem& item);

    AppStore& store_;
    ViewContext& context_;
    LocalDate today_;
    std::function<void()> close_;
    RecurringEditorForm form_;
    /// The item as the books held it when the sheet opened; none for a new item or one the books
    /// did not hold.
    std::optional<RecurringItem> storedAtOpen_;
    std::unique_ptr<Parts> parts_;
    // What the footer and subtitle read of the books, worked out once per books state (not per
    // keystroke): the analytics index and how many records the opened item made.
    std::unique_ptr<AnalyticsBooks> analytics_;
    std::int64_t madeBefore_ = 0;
    SheetScaffold* scaffold_ = nullptr;
    bool refreshing_ = false;
};

} // namespace kelvo
