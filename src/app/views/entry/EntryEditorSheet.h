#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/entry/model/EntrySheet.h"
#include "app/views/kit/model/OptionList.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class EditingNoteCard;
class KindPicker;
class SheetScaffold;
class StyledButton;
class SymbolText;
class ViewContext;
class EntryEditorSheet;

/// The option lists of the editor's selects: they follow the books (and the chosen contact),
/// not the typing, so they are made once per change of those.
struct EntryFormOptions {
    std::vector<AnyOption> banks;
    std::vector<AnyOption> contacts;
    std::vector<AnyOption> categoriesIn;
    std::vector<AnyOption> categoriesOut;
    std::vector<AnyOption> taxes;
};

/// The form of one kind inside the editor sheet. It builds its controls for the editor's state
/// when made, and `refresh` sets them to the state and the sheet's model; the sheet makes a new
/// form when the kind or the number of rows changes.
class EntryForm : public QWidget {
    Q_OBJECT
public:
    explicit EntryForm(EntryEditorSheet& sheet, QWidget* parent = nullptr) : QWidget(parent), sheet_(sheet) {}
    /// Shows the sheet's current state and model.
    virtual void refresh() = 0;

protected:
    EntryEditorSheet& sheet_;
};

/// The one sheet in which entries of the four kinds are written and changed: the kind picker,
/// the form of the kind, and the buttons, enabled as the draft and its first problem allow. It
/// works on its own copy of what it edits; only saving changes the books, as one step through
/// the store. Closing it in any way lets go of the reconciliation it was opened for.
class EntryEditorSheet : public QWidget {
    Q_OBJECT
public:
    /// What the sheet opens on: an entry (none: a new one), the day it treats as today, and for a
    /// new entry its kind and preferred bank account.
    struct Opening {
        std::optional<JournalEntry> entry;
        LocalDate today;
        std::optional<TransactionKind> kind;
        std::optional<Uuid> bankID;
    };
    /// Opens over the store's books; `close` ends the sheet (the host then takes it away).
    EntryEditorSheet(AppStore& store, ViewContext& context, const Opening& opening, std::function<void()> close,
                     QWidget* parent = nullptr);
    ~EntryEditorSheet() override;

    [[nodiscard]] const EntryEditor& editor() const noexcept { return editor_; }
    [[nodiscard]] const EntrySheet::Model& model() const noexcept { return model_; }
    [[nodiscard]] const EntryBooks& books() const noexcept { return *books_; }
    [[nodiscard]] const EntryFormOptions& options() const noexcept { return options_; }
    [[nodiscard]] AppStore& store() const noexcept { return store_; }
    [[nodiscard]] ViewContext& context() const noexcept { return context_; }

    /// Changes the editor's state and shows the result at once; a change that adds or removes
    /// parts of the form lays the form out again on the next turn.
    void edit(const std::function<void(EntryEditor&, const EntryBooks&)>& change);
    /// The kind picker's pick: switches the form and remembers the kind for the next new entry.
    void switchTo(TransactionKind kind);

    // The footer's steps.
    void saveDraft();
    void post();
    void saveChanges();
    void deleteDraft();
    void cancel();
    /// Ctrl+Return: posts or saves the changes, only while that button is enabled.
    void confirm();
    /// The callout's steps on the suggested document.
    void applyDocument();
    void keepEntry();

    /// The books' today (pinned books keep their own), which the date calendars outline.
    [[nodiscard]] LocalDate booksToday() const;
    /// The calendar day a new entry is numbered for: the clock's today.
    [[nodiscard]] static LocalDate writtenOn();

    /// The scaffold's size: the sheet is as tall as its frame fits it, whatever its wrapping texts.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void letGoOfReconciliation();
    void readBooks();
    void refresh();
    void rebuildForm();
    [[nodiscard]] std::string structure() const;
    QWidget* buildFooter();

    AppStore& store_;
    QPointer<AppStore> storeAlive_;
    ViewContext& context_;
    std::function<void()> close_;
    EntryEditor editor_;
    std::shared_ptr<const EntryBooks> books_;
    EntrySheet::Model model_;
    EntryFormOptions options_;
    std::optional<Uuid> optionsContact_;

    SheetScaffold* scaffold_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    EditingNoteCard* note_ = nullptr;
    KindPicker* kinds_ = nullptr;
    EntryForm* form_ = nullptr;
    std::string formStructure_;
    bool rebuildQueued_ = false;
    // True while the controls are set from the model; edits they make meanwhile wait a turn.
    bool refreshing_ = false;
    bool refreshQueued_ = false;
    bool letGo_ = false;
    StyledButton* deleteDraft_ = nullptr;
    SymbolText* status_ = nullptr;
    StyledButton* saveDraft_ = nullptr;
    StyledButton* post_ = nullptr;
    StyledButton* saveChanges_ = nullptr;
};

} // namespace kelvo
