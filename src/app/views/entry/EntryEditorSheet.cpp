#include "app/views/entry/EntryEditorSheet.h"

#include <QHideEvent>
#include <QKeySequence>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/EntryState.h"
#include "app/views/entry/EntryActions.h"
#include "app/views/entry/EntryControls.h"
#include "app/views/entry/EntryFormParts.h"
#include "app/views/entry/EntryForms.h"
#include "app/views/entry/model/EntryDraft.h"
#include "app/views/entry/model/EntryTracking.h"
#include "app/views/entry/model/MoneyForm.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/form/SheetFooter.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

SheetFooter::Tone footerTone(EntryTracking::StatusTone tone) {
    switch (tone) {
    case EntryTracking::StatusTone::warning: return SheetFooter::Tone::warning;
    case EntryTracking::StatusTone::positive: return SheetFooter::Tone::positive;
    case EntryTracking::StatusTone::quiet: return SheetFooter::Tone::quiet;
    }
    return SheetFooter::Tone::quiet;
}

} // namespace

EntryEditorSheet::EntryEditorSheet(AppStore& store, ViewContext& context, const Opening& opening,
                                   std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), storeAlive_(&store), context_(context), close_(std::move(close)),
      host_(new FormHost<EntryEditor>(
          EntryEditor::open(opening.entry, store.workspace(), opening.today, opening.kind, opening.bankID), this)) {
    setObjectName(QStringLiteral("entryEditor"));
    readBooks();
    bindModel();

    auto* content = new QWidget;
    content_ = new QVBoxLayout(content);
    content_->setContentsMargins(0, 0, 0, 0);
    content_->setSpacing(16);
    note_ = new EditingNoteCard(content);
    content_->addWidget(note_);
    kinds_ = new KindPicker(content);
    kinds_->onPick = [this](TransactionKind kind) { switchTo(kind); };
    // A new entry is opened for the kind its opener chose ("Money out"): the sheet opens on what
    // is left to fill, the amount typed next going into it.
    OverlayLayer::markChosenByOpener(kinds_, opening.kind.has_value() && !opening.entry);
    content_->addWidget(kinds_);
    footer_ = buildFooter();
    scaffold_ = new SheetScaffold(content, footer_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    bindSheet();
    bindForm();

    saveOnControlReturn(this, [this] { confirm(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        readBooks();
        host_->requestRefresh();
    });
}

EntryEditorSheet::~EntryEditorSheet() {
    if (!letGo_) letGoOfReconciliation();
}

void EntryEditorSheet::letGoOfReconciliation() {
    // The reconciliation the sheet was opened for never outlives it. Let go of as the sheet
    // disappears, not when it is deleted a turn later, when a new sheet may hold a new one.
    letGo_ = true;
    if (storeAlive_) storeAlive_->setReconciling(std::nullopt);
}

void EntryEditorSheet::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) letGoOfReconciliation();
}

LocalDate EntryEditorSheet::writtenOn() { return LocalDate::today(); }

LocalDate EntryEditorSheet::booksToday() const { return store_.today(); }

QSize EntryEditorSheet::sizeHint() const { return scaffold_->sizeHint(); }

void EntryEditorSheet::readBooks() {
    books_ = std::make_shared<const EntryBooks>(store_.books());
    const Workspace& books = books_->books();
    options_.banks = selectOptions(MoneyForm::bankOptions(books));
    options_.contacts = selectOptions(MoneyForm::contactOptions(books, host_->form().contactID));
    options_.categoriesIn = selectOptions(MoneyForm::categoryOptions(books, true));
    options_.categoriesOut = selectOptions(MoneyForm::categoryOptions(books, false));
    options_.taxes = selectOptions(MoneyForm::taxOptions(books, host_->form().taxCodeID));
    optionsContact_ = host_->form().contactID;
    optionsTax_ = host_->form().taxCodeID;
}

void EntryEditorSheet::bindModel() {
    // The model, worked out from the state and the books before any control reads it.
    host_->onRefresh(this, [this] {
        // An archived contact is offered only while it is the chosen one.
        if (host_->form().contactID != optionsContact_) {
            options_.contacts = selectOptions(MoneyForm::contactOptions(books_->books(), host_->form().contactID));
            optionsContact_ = host_->form().contactID;
        }
        // So is a tax code that is no choice, such as an exempt one a line carries.
        if (host_->form().taxCodeID != optionsTax_) {
            options_.taxes = selectOptions(MoneyForm::taxOptions(books_->books(), host_->form().taxCodeID));
            optionsTax_ = host_->form().taxCodeID;
        }
        model_ = EntrySheet::build(host_->form(), *books_, writtenOn());
    });
}

void EntryEditorSheet::bindSheet() {
    host_->bind(scaffold_, [this](const auto&) {
        return SheetScaffold::Props{model_.title, model_.subtitle, model_.width};
    });
    host_->onRefresh(note_, [this] {
        if (model_.editingNote) note_->setNote(*model_.editingNote);
        note_->setVisible(model_.editingNote.has_value());
    });
    host_->onRefresh(kinds_, [this] {
        kinds_->setSelection(host_->form().kind);
        kinds_->setEnabled(model_.kindEnabled);
    });
}

void EntryEditorSheet::bindForm() {
    // One form per kind of form, kept while the kind stays one of its kinds (money out and in
    // share one); the form's own controls follow the state from then on.
    host_->onRefresh(content_->parentWidget(), [this] {
        const TransactionKind kind = host_->form().kind;
        const int wanted = kind == TransactionKind::transfer ? 1 : kind == TransactionKind::journal ? 2 : 0;
        QWidget* parent = content_->parentWidget();
        const std::size_t before = form_.widgets().size();
        const EntryForm* shown = before ? form_.widgets().front() : nullptr;
        form_.sync(content_, 2, {wanted}, [this, parent](int which) -> EntryForm* {
            switch (which) {
            case 1: return new TransferFormView(*this, parent);
            case 2: return new JournalFormView(*this, parent);
            default: return new MoneyFormView(*this, parent);
            }
        });
        // The sheet's frame measured the content before this form was in it: it measures again
        // now, not only once the event loop has laid the form out (a snapshot takes the size at
        // once).
        if (form_.widgets().front() != shown) parent->updateGeometry();
    });
}

SheetFooter* EntryEditorSheet::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("deleteDraft"), SheetFooter::Side::leading, [this] { deleteDraft(); }, false});
    actions.push_back({QStringLiteral("cancel"), SheetFooter::Side::trailing, [this] { cancel(); }, false});
    actions.push_back({QStringLiteral("saveDraft"), SheetFooter::Side::trailing, [this] { saveDraft(); }});
    actions.push_back({QStringLiteral("post"), SheetFooter::Side::trailing, [this] { post(); }});
    actions.push_back({QStringLiteral("saveChanges"), SheetFooter::Side::trailing, [this] { saveChanges(); }});
    auto* footer = new SheetFooter(std::move(actions));
    host_->onRefresh(footer, [this, footer] {
        const EntrySheet::Buttons& buttons = model_.buttons;
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Delete draft"), SheetFooter::Look::destructive, true, buttons.deleteDraft});
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({TextKey("Save draft"), SheetFooter::Look::plain, buttons.saveDraftEnabled, buttons.saveDraft});
        props.buttons.push_back({TextKey("Post"), SheetFooter::Look::primary, buttons.postEnabled, buttons.post});
        props.buttons.push_back(
            {TextKey("Save changes"), SheetFooter::Look::primary, buttons.saveChangesEnabled, buttons.saveChanges});
        if (model_.status) {
            props.status = model_.status->text;
            props.statusSymbol = model_.status->symbol;
            props.tone = footerTone(model_.status->tone);
        }
        footer->setProps(props);
    });
    return footer;
}

void EntryEditorSheet::edit(const std::function<void(EntryEditor&, const EntryBooks&)>& change) {
    host_->edit([&](EntryEditor& editor) { change(editor, *books_); });
    host_->refreshNow();
}

void EntryEditorSheet::switchTo(TransactionKind kind) {
    bool switched = false;
    host_->edit([&](EntryEditor& editor) { switched = editor.switchTo(kind, *books_, writtenOn()); });
    if (switched) store_.editState<EntryState>([kind](EntryState& state) { state.lastTransactionKind = kind; });
}

bool EntryEditorSheet::holdsEdits() const {
    if (!edited_) return false;
    const EntryEditor& editing = host_->form();
    if (!editing.original) return true;
    // Worked out from the state itself: a key typed this turn may not be in the model yet.
    const std::optional<JournalEntry> draft = EntryDraft::draft(editing, *books_, writtenOn());
    if (editing.editsPosted()) return !draft || EntryTracking::changeCount(editing, draft) != 0;
    // A stored draft: what saving would write now against what it would have written as the
    // sheet opened. A field completing its own figure ("100" shown as "100.00") is no change; a
    // draft that makes no entry has nothing to compare, and counts as changed once edited.
    const std::optional<JournalEntry> opened = EntryDraft::draft(host_->opened(), *books_, writtenOn());
    if (!draft || !opened) return true;
    const auto lines = [](JournalEntry entry) {
        // A simple form's lines are made afresh, under new ids, each time it is read.
        for (JournalLine& line : entry.lines) line.id = Uuid();
        return entry;
    };
    return !(lines(*draft) == lines(*opened));
}

void EntryEditorSheet::showCurrent() {
    // A key typed this turn is in the state already; the buttons' rules read the model of it.
    if (host_->refreshQueued()) host_->refreshNow();
}

std::function<void()> EntryEditorSheet::closeOnSaved() {
    if (editor().original) return close_;
    // A new entry saved is chosen in the list of transactions: there the keys go to its row,
    // whatever had them before the sheet.
    return [sheet = QPointer<QWidget>(this), store = storeAlive_, close = close_] {
        if (sheet && store && store->screen() == Screen::transactions) OverlayLayer::markKeysToChosenRow(sheet);
        if (close) close();
    };
}

void EntryEditorSheet::saveDraft() {
    showCurrent();
    if (!model_.buttons.saveDraft || !model_.buttons.saveDraftEnabled) return;
    EntryActions::save(store_, editor(), *books_, EntryStatus::draft, writtenOn(), closeOnSaved());
}

void EntryEditorSheet::post() {
    showCurrent();
    if (!model_.buttons.post || !model_.buttons.postEnabled) return;
    EntryActions::save(store_, editor(), *books_, EntryStatus::posted, writtenOn(), closeOnSaved());
}

void EntryEditorSheet::saveChanges() {
    showCurrent();
    if (!model_.buttons.saveChanges || !model_.buttons.saveChangesEnabled) return;
    EntryActions::saveChanges(store_, editor(), *books_, writtenOn(), close_);
}

void EntryEditorSheet::deleteDraft() {
    if (!editor().original) return;
    store_.confirmDeleteDraft(editor().original->id, close_);
}

void EntryEditorSheet::cancel() {
    // A copy: closing may take the sheet, and its members, away.
    if (const std::function<void()> close = close_) close();
}

void EntryEditorSheet::confirm() {
    showCurrent();
    // As its button would: only while the button is shown and enabled.
    footer_->press(model_.buttons.saveChanges ? QStringLiteral("saveChanges") : QStringLiteral("post"));
}

void EntryEditorSheet::applyDocument() {
    if (!model_.money || !model_.money->suggested) return;
    EntryActions::applyDocument(store_, editor(), *books_, *model_.money->suggested, close_);
}

void EntryEditorSheet::keepEntry() {
    if (!model_.money || !model_.money->suggested) return;
    const Uuid id = model_.money->suggested->id;
    host_->edit([id](EntryEditor& editor) { editor.dismissedDocumentID = id; });
}

} // namespace kelvo

#include "moc_EntryEditorSheet.cpp"
