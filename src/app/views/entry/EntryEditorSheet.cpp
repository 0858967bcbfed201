#include "app/views/entry/EntryEditorSheet.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeySequence>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/store/state/EntryState.h"
#include "app/views/entry/EntryActions.h"
#include "app/views/entry/EntryControls.h"
#include "app/views/entry/EntryFormParts.h"
#include "app/views/entry/EntryForms.h"
#include "app/views/entry/model/MoneyForm.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

ColorRole toneRole(EntryTracking::StatusTone tone) {
    switch (tone) {
    case EntryTracking::StatusTone::warning: return ColorRole::warning;
    case EntryTracking::StatusTone::positive: return ColorRole::positive;
    case EntryTracking::StatusTone::quiet: return ColorRole::textTertiary;
    }
    return ColorRole::textTertiary;
}

StyledButton* footerButton(const char* name, QWidget* parent) {
    auto* button = new StyledButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

EntryEditorSheet::EntryEditorSheet(AppStore& store, ViewContext& context, const Opening& opening,
                                   std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), storeAlive_(&store), context_(context), close_(std::move(close)) {
    setObjectName(QStringLiteral("entryEditor"));
    editor_ = EntryEditor::open(opening.entry, store.workspace(), opening.today, opening.kind, opening.bankID);
    readBooks();

    auto* content = new QWidget;
    content_ = new QVBoxLayout(content);
    content_->setContentsMargins(0, 0, 0, 0);
    content_->setSpacing(16);
    note_ = new EditingNoteCard(content);
    content_->addWidget(note_);
    kinds_ = new KindPicker(content);
    kinds_->onPick = [this](TransactionKind kind) { switchTo(kind); };
    content_->addWidget(kinds_);
    scaffold_ = new SheetScaffold(content, buildFooter(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);

    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &EntryEditorSheet::confirm);
    }
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        readBooks();
        refresh();
    });
    refresh();
    rebuildForm();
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
    books_ = std::make_shared<const EntryBooks>(store_.workspace());
    const Workspace& books = books_->books();
    options_.banks = selectOptions(MoneyForm::bankOptions(books));
    options_.contacts = selectOptions(MoneyForm::contactOptions(books, editor_.contactID));
    options_.categoriesIn = selectOptions(MoneyForm::categoryOptions(books, true));
    options_.categoriesOut = selectOptions(MoneyForm::categoryOptions(books, false));
    options_.taxes = selectOptions(MoneyForm::taxOptions(books));
    optionsContact_ = editor_.contactID;
}

void EntryEditorSheet::edit(const std::function<void(EntryEditor&, const EntryBooks&)>& change) {
    change(editor_, *books_);
    // An archived contact is offered only while it is the chosen one.
    if (editor_.contactID != optionsContact_) {
        options_.contacts = selectOptions(MoneyForm::contactOptions(books_->books(), editor_.contactID));
        optionsContact_ = editor_.contactID;
    }
    // A control the refresh sets may answer with an edit of its own (a field regrouping its
    // text): the model the refresh is reading stays as it is, and the edit shows on the next turn.
    if (refreshing_) {
        if (!refreshQueued_) {
            refreshQueued_ = true;
            QTimer::singleShot(0, this, [this] {
                refreshQueued_ = false;
                refresh();
            });
        }
        return;
    }
    refresh();
}

void EntryEditorSheet::switchTo(TransactionKind kind) {
    bool switched = false;
    edit([&](EntryEditor& editor, const EntryBooks& books) { switched = editor.switchTo(kind, books, writtenOn()); });
    if (switched) store_.editState<EntryState>([kind](EntryState& state) { state.lastTransactionKind = kind; });
}

std::string EntryEditorSheet::structure() const {
    std::string key = std::to_string(static_cast<int>(editor_.kind));
    if (editor_.kind == TransactionKind::journal) {
        for (const EntryEditor::Line& line : editor_.lines) key += "|" + line.id.toString();
    } else if (editor_.kind != TransactionKind::transfer) {
        key += editor_.splits.size() >= 2 ? "|split" : "|one";
        if (editor_.splits.size() >= 2)
            for (const EntryEditor::Split& split : editor_.splits) key += "|" + split.id.toString();
    }
    return key;
}

void EntryEditorSheet::refresh() {
    const QScopedValueRollback<bool> refreshing(refreshing_, true);
    model_ = EntrySheet::build(editor_, *books_, writtenOn());
    scaffold_->setProps({model_.title, model_.subtitle, model_.width, false, std::nullopt, false});
    note_->setVisible(model_.editingNote.has_value());
    if (model_.editingNote) note_->setNote(*model_.editingNote);
    kinds_->setSelection(editor_.kind);
    kinds_->setEnabled(model_.kindEnabled);

    const EntrySheet::Buttons& buttons = model_.buttons;
    deleteDraft_->setVisible(buttons.deleteDraft);
    saveDraft_->setVisible(buttons.saveDraft);
    saveDraft_->setProps({QString::fromUtf8(textKey("Save draft")), false, false, buttons.saveDraftEnabled});
    post_->setVisible(buttons.post);
    post_->setProps({QString::fromUtf8(textKey("Post")), true, false, buttons.postEnabled});
    saveChanges_->setVisible(buttons.saveChanges);
    saveChanges_->setProps({kelvo::tr("Save changes"), true, false, buttons.saveChangesEnabled});
    // Always in the row, empty when there is nothing to say, so the buttons keep to the trailing end.
    if (model_.status)
        status_->show(model_.status->text, model_.status->symbol, toneRole(model_.status->tone),
                      toneRole(model_.status->tone), 2);
    else
        status_->show(QString(), std::nullopt, ColorRole::textTertiary, ColorRole::textTertiary, 2);

    const std::string wanted = structure();
    if (form_ && wanted == formStructure_) {
        form_->refresh();
    } else if (form_ && !rebuildQueued_) {
        // The control that asked may be one the new form replaces: the form is made on the next turn.
        rebuildQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            rebuildQueued_ = false;
            rebuildForm();
        });
    }
}

void EntryEditorSheet::rebuildForm() {
    const QScopedValueRollback<bool> refreshing(refreshing_, true);
    QWidget* focused = focusWidget();
    const QString focusName = focused && form_ && form_->isAncestorOf(focused) ? focused->objectName() : QString();
    if (form_) {
        form_->hide();
        form_->deleteLater();
    }
    QWidget* parent = kinds_->parentWidget();
    switch (editor_.kind) {
    case TransactionKind::moneyOut:
    case TransactionKind::moneyIn: form_ = new MoneyFormView(*this, parent); break;
    case TransactionKind::transfer: form_ = new TransferFormView(*this, parent); break;
    case TransactionKind::journal: form_ = new JournalFormView(*this, parent); break;
    }
    formStructure_ = structure();
    content_->addWidget(form_);
    form_->refresh();
    // The sheet's frame measured the content before this form was in it: it measures again now,
    // not only once the event loop has laid the form out (a snapshot takes the size at once).
    parent->updateGeometry();
    if (!focusName.isEmpty()) {
        if (QWidget* again = form_->findChild<QWidget*>(focusName)) again->setFocus();
    }
}

QWidget* EntryEditorSheet::buildFooter() {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    deleteDraft_ = footerButton("deleteDraft", footer);
    deleteDraft_->setProps({QString::fromUtf8(textKey("Delete draft")), false, true, true});
    deleteDraft_->onClick = [this] { deleteDraft(); };
    row->addWidget(deleteDraft_);
    status_ = new SymbolText(Theme::uiSmall(), 12, 6, true, footer);
    status_->setObjectName(QStringLiteral("footerStatus"));
    row->addWidget(status_, 1);
    row->addSpacing(8);
    auto* cancel = footerButton("cancel", footer);
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] { this->cancel(); };
    row->addWidget(cancel);
    saveDraft_ = footerButton("saveDraft", footer);
    saveDraft_->onClick = [this] { saveDraft(); };
    row->addWidget(saveDraft_);
    post_ = footerButton("post", footer);
    post_->onClick = [this] { post(); };
    row->addWidget(post_);
    saveChanges_ = footerButton("saveChanges", footer);
    saveChanges_->onClick = [this] { saveChanges(); };
    row->addWidget(saveChanges_);
    return footer;
}

void EntryEditorSheet::saveDraft() {
    if (!model_.buttons.saveDraft || !model_.buttons.saveDraftEnabled) return;
    EntryActions::save(store_, editor_, *books_, EntryStatus::draft, writtenOn(), close_);
}

void EntryEditorSheet::post() {
    if (!model_.buttons.post || !model_.buttons.postEnabled) return;
    EntryActions::save(store_, editor_, *books_, EntryStatus::posted, writtenOn(), close_);
}

void EntryEditorSheet::saveChanges() {
    if (!model_.buttons.saveChanges || !model_.buttons.saveChangesEnabled) return;
    EntryActions::saveChanges(store_, editor_, *books_, writtenOn(), close_);
}

void EntryEditorSheet::deleteDraft() {
    if (!editor_.original) return;
    store_.confirmDeleteDraft(editor_.original->id, close_);
}

void EntryEditorSheet::cancel() {
    // A copy: closing may take the sheet, and its members, away.
    if (const std::function<void()> close = close_) close();
}

void EntryEditorSheet::confirm() {
    if (model_.buttons.saveChanges)
        saveChanges();
    else
        post();
}

void EntryEditorSheet::applyDocument() {
    if (!model_.money || !model_.money->suggested) return;
    EntryActions::applyDocument(store_, editor_, *books_, *model_.money->suggested, close_);
}

void EntryEditorSheet::keepEntry() {
    if (!model_.money || !model_.money->suggested) return;
    const Uuid id = model_.money->suggested->id;
    edit([id](EntryEditor& editor, const EntryBooks&) { editor.dismissedDocumentID = id; });
}

} // namespace kelvo

#include "moc_EntryEditorSheet.cpp"
