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
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/HoldsEdits.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/model/OptionList.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class EditingNoteCard;
class KindPicker;
class SheetFooter;
class SheetScaffold;
class StyledButton;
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

/// The form of one kind inside the editor sheet. Its controls are made once, when the sheet
/// first shows a kind of its own, and bound to the sheet's form host: each follows the editor's
/// state and the sheet's model, and an edit goes to the host. The sheet keeps the form while
/// the kind stays one of its kinds.
class EntryForm : public QWidget {
    Q_OBJECT
public:
    explicit EntryForm(EntryEditorSheet& sheet, QWidget* parent = nullptr) : QWidget(parent), sheet_(sheet) {}

protected:
    /// Runs `refresh(editor, part)` now and at every refresh of the sheet while `owner` lives,
    /// while the model holds this form's `part` (a form the sheet is letting go of for another
    /// kind's sees none and is left as it is).
    template <class Part, class Refresh>
    void follow(QObject* owner, std::optional<Part> EntrySheet::Model::*part, Refresh refresh);

    EntryEditorSheet& sheet_;
};

/// The one sheet in which entries of the four kinds are written and changed: the kind picker,
/// the form of the kind, and the buttons, enabled as the draft and its first problem allow. It
/// works on its own copy of what it edits; only saving changes the books, as one step through
/// the store. Closing it in any way lets go of the reconciliation it was opened for.
class EntryEditorSheet : public QWidget, public HoldsEdits {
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

    [[nodiscard]] const EntryEditor& editor() const noexcept { return host_->form(); }
    [[nodiscard]] const EntrySheet::Model& model() const noexcept { return model_; }
    [[nodiscard]] const EntryBooks& books() const noexcept { return *books_; }
    [[nodiscard]] const EntryFormOptions& options() const noexcept { return options_; }
    [[nodiscard]] AppStore& store() const noexcept { return store_; }
    [[nodiscard]] ViewContext& context() const noexcept { return context_; }
    /// The host of the editor's state, which the forms' controls are bound to.
    [[nodiscard]] FormHost<EntryEditor>& host() const noexcept { return *host_; }

    /// The callback for a control's edit signal: runs `change(editor, books, values...)` with
    /// what the control gives; the sheet shows the change on the next turn.
    template <class Change>
    [[nodiscard]] auto editor(Change change) {
        return host_->editor([this, change = std::move(change)](EntryEditor& editor, auto&&... values) {
            edited_ = true;
            change(editor, *books_, values...);
        });
    }
    /// True once a control of the sheet was edited and, for a posted entry, the draft now differs
    /// from it (or no longer makes an entry), for a stored draft, what saving would write differs
    /// from what it would have written as the sheet opened: Escape then asks before the typing is
    /// lost. An untouched or changed-back entry closes at once, as a posted one's footer says
    /// "No changes yet".
    [[nodiscard]] bool holdsEdits() const override;
    /// Changes the editor's state and shows the result at once, as a script does (the tests, the
    /// snapshot runs); the controls' own edits go through `editor`.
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
    void bindModel();
    void bindSheet();
    // Refreshes now when an edit's refresh is still waiting.
    void showCurrent();
    // What closes the sheet once it saved: for a new entry, with the keys on its row.
    std::function<void()> closeOnSaved();
    void bindForm();
    SheetFooter* buildFooter();

    AppStore& store_;
    QPointer<AppStore> storeAlive_;
    ViewContext& context_;
    std::function<void()> close_;
    FormHost<EntryEditor>* host_ = nullptr;
    std::shared_ptr<const EntryBooks> books_;
    EntrySheet::Model model_;
    EntryFormOptions options_;
    std::optional<Uuid> optionsContact_;
    std::optional<Uuid> optionsTax_;

    bool edited_ = false;
    SheetScaffold* scaffold_ = nullptr;
    SheetFooter* footer_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    EditingNoteCard* note_ = nullptr;
    KindPicker* kinds_ = nullptr;
    // The form of the kind shown, by its kind of form (money, transfer, journal).
    KeyedWidgets<int, EntryForm> form_;
    bool letGo_ = false;
};

template <class Part, class Refresh>
void EntryForm::follow(QObject* owner, std::optional<Part> EntrySheet::Model::*part, Refresh refresh) {
    sheet_.host().onRefresh(owner, [this, part, refresh = std::move(refresh)] {
        if (const std::optional<Part>& shown = sheet_.model().*part) refresh(sheet_.editor(), *shown);
    });
}

} // namespace kelvo
