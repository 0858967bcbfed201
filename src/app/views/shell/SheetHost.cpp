#include "app/views/shell/SheetHost.h"

#include <QPointer>
#include <QUndoGroup>
#include <QUndoStack>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/store/state/EntryState.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/HoldsEdits.h"
#include "app/views/kit/form/SheetFooter.h"

namespace kelvo {

namespace {

// The sheet of an editor that is not built yet: its title, a plain note and a way to close it.
QWidget* placeholderEditor(const SheetRoute& route, const std::function<void()>& close) {
    auto* note = new TextLabel(Theme::ui(), ColorRole::textSecondary);
    note->setWraps(true);
    note->setText(kelvo::tr("This editor isn’t available in this version yet."));
    auto* footer = new SheetFooter({{QStringLiteral("closeEditor"), SheetFooter::Side::trailing, close, false}});
    footer->setProps({{{TextKey("Close"), SheetFooter::Look::primary}}});
    auto* sheet = new SheetScaffold(note, footer);
    sheet->setObjectName(QStringLiteral("placeholderEditor"));
    // The scaffold translates the title: the editor's English title is its key.
    sheet->setProps({QString::fromUtf8(editorTitle(route.editor, route.refund)), std::nullopt, 440});
    return sheet;
}

SheetInputs inputsOf(const AppStore& store) {
    SheetInputs inputs;
    inputs.books = &store.workspace();
    inputs.today = store.today();
    const EntryState& entry = store.state<EntryState>();
    inputs.newEntryDate = entry.newEntryDate;
    inputs.lastTransactionKind = entry.lastTransactionKind;
    inputs.lastBankAccountID = entry.lastBankAccountID;
    inputs.reconciling = store.reconciling();
    return inputs;
}

} // namespace

SheetHost::SheetHost(AppStore& store, ViewContext& context, const ShellServices& services, QWidget* window)
    : QObject(window), store_(store), context_(context), services_(services), window_(window) {
    connect(&store, &AppStore::sheetChanged, this, &SheetHost::follow);
    // Checked on the next turn: an editor that removed its own record closes itself first.
    connect(&store, &AppStore::workspaceChanged, this, &SheetHost::recheck, Qt::QueuedConnection);
    follow();
}

void SheetHost::refuse(const QString& reason) {
    store_.setSheet(std::nullopt);
    Toast toast;
    toast.symbol = QStringLiteral("exclamationmark.triangle");
    toast.text = reason;
    store_.setToast(std::move(toast));
}

void SheetHost::follow() {
    const std::optional<EditorSheet>& sheet = store_.sheet();
    const std::string id = sheet ? sheetID(*sheet) : std::string();
    if (sheet && sheet_ && id == shownID_) return;
    OverlayLayer* layer = OverlayLayer::of(window_);
    if (sheet_) {
        layer->closeSheet(sheet_);
        sheet_ = nullptr;
        shownID_.clear();
        if (!sheet) store_.editState<EntryState>([](EntryState& entry) { entry.newEntryDate.reset(); });
        // A sheet that closes on what it saved (a payment recorded, an entry posted, a return
        // filed) says what it did where the keys go back to, the step Undo would take back.
        QUndoStack* steps = store_.undoGroup()->activeStack();
        if (steps && steps == stepsAtOpen_ && steps->index() > stepAtOpen_) ToldOutcome::tell(steps->undoText());
        stepsAtOpen_ = nullptr;
    }
    if (!sheet) return;
    const auto route = sheetRoute(*sheet, inputsOf(store_), [this] { return store_.newQuote(); });
    if (const auto* refusal = std::get_if<SheetRefusal>(&route)) {
        refuse(refusal->reason);
        return;
    }
    const SheetRoute& found = std::get<SheetRoute>(route);
    AppStore* store = &store_;
    // A sheet opened from another gives way to it again.
    const std::function<void()> close = [store, after = sheetAfterClosing(*sheet)] { store->setSheet(after); };
    const EditorFactory* factory = services_.editor(found.editor);
    QWidget* editor = factory ? (*factory)(found, store_, context_, close) : placeholderEditor(found, close);
    // Escape is the layer's: a sheet of steps goes back a step first; then the sheet closes
    // through the store, after asking when it holds what the user typed.
    const std::function<void()> dismiss = [editor = QPointer<QWidget>(editor), close, store] {
        if (const auto* edits = dynamic_cast<HoldsEdits*>(editor.data()); edits && edits->holdsEdits()) {
            Confirmation ask;
            ask.title = kelvo::tr("Discard your changes?");
            ask.message = kelvo::tr("What you typed hasn’t been saved.");
            ask.button = kelvo::tr("Discard");
            ask.destructive = true;
            ask.action = close;
            store->setConfirmation(std::move(ask));
            return;
        }
        close();
    };
    shownID_ = id;
    sheet_ = editor;
    stepsAtOpen_ = store_.undoGroup()->activeStack();
    stepAtOpen_ = stepsAtOpen_ ? stepsAtOpen_->index() : 0;
    layer->openSheet(editor, dismiss);
}

void SheetHost::recheck() {
    // A record removed while its editor is open (an agent's change read back from disk) takes
    // the editor away, with a word why, instead of leaving it on nothing.
    if (!store_.sheet() || !sheet_) return;
    // A credit note or a quote is a draft made when the sheet opened, not a record looked up.
    if (std::holds_alternative<sheets::CreditNote>(*store_.sheet()) ||
        std::holds_alternative<sheets::NewQuote>(*store_.sheet()))
        return;
    const auto route = sheetRoute(*store_.sheet(), inputsOf(store_));
    if (const auto* refusal = std::get_if<SheetRefusal>(&route)) refuse(refusal->reason);
}

} // namespace kelvo
