/*
 * Turns a change's collection name and id text into a place in the app: `open` picks a branch by
 * collection, puts what to focus into the store's state, then switches the screen. Where a branch
 * does both itself, the state is written first, so it is in place when the screen changes. A
 * collection without a branch does nothing. `confirmUndoRecord` changes no record; it hands the
 * store a prompt whose action starts the undo later.
 */
#include "app/views/activity/RecordActions.h"

#include <QPointer>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ChangeTexts.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/PlannerState.h"
#include "app/store/state/ReconciliationState.h"
#include "app/store/state/RecurringScreenState.h"
#include "app/store/state/SettingsState.h"
#include "core/books/SharedBooks.h"
#include "app/store/state/TaxesState.h"
#include "app/store/ScreenHandOver.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryUndo.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/Reconciliation.h"
#include "core/records/TaxFiling.h"
#include "core/tax/TaxReturn.h"

namespace kelvo::RecordActions {

namespace {

// Null both for an absent id and for one the books don't hold. The result points into
// `books.documents`, so it must not outlive those books.
const BusinessDocument* document(const Workspace& books, const std::optional<Uuid>& id) {
    if (id)
        for (const BusinessDocument& found : books.documents)
            if (found.id == *id) return &found;
    return nullptr;
}

void setSection(AppStore& store, SettingsSection section) {
    store.editState<SettingsState>([section](SettingsState& state) { state.settingsSection = section; });
    store.setScreen(Screen::settings);
}

void openDocument(AppStore& store, const std::optional<Uuid>& id) {
    const BusinessDocument* found = document(store.workspace(), id);
    store.editState<DocumentsState>([&id](DocumentsState& state) { state.focusDocumentID = id; });
    // The kind alone chooses between the two screens, which share one focus id. A document the
    // books no longer hold has no kind to read and goes to the invoices.
    store.setScreen(found && found->kind == DocumentKind::bill ? Screen::bills : Screen::invoices);
}

// A setting recorded in parts ("rates.2026-12-31") opens where its whole setting does.
void openSetting(AppStore& store, const std::string& recorded) {
    // Without a dot `find` gives `npos` and `substr` keeps the whole text, so "numbering" stays as
    // it is while "rates.2026-12-31" becomes "rates". An id not named below ends in the business
    // section.
    const std::string id = recorded.substr(0, recorded.find('.'));
    if (id == "investmentSettings") store.setScreen(Screen::investments);
    else if (id == "numbering") setSection(store, SettingsSection::numbering);
    else if (id == "rates") setSection(store, SettingsSection::currencies);
    else if (id == "tax" || id == "closedThrough") setSection(store, SettingsSection::fiscal);
    else setSection(store, SettingsSection::business);
}

} // namespace

void confirmUndoRecord(AppStore& store, const RecordChange& change, const ChangeSet& set) {
    const std::optional<QString> label = ChangeTexts::recordName(store.workspace(), change);
    // A record that yields no name is called by general words. The plain `name`, without the
    // isolate put around it in the title, is what `undoRecord` gets.
    const QString name = label ? *label : kelvo::tr("this record");
    Confirmation prompt;
    // The name mixes the interface's words with the books' Latin ones: in its own isolate the
    // quotation marks around it keep their places and turn with the sentence.
    prompt.title = kelvo::tr("Undo “%@”?", BidiText::firstStrong(name));
    prompt.message = kelvo::tr("Only this record goes back to how it was before the change. The rest of the change stays.");
    prompt.button = kelvo::tr("Undo this one");
    prompt.destructive = true;
    // Runs after this function has returned, so it carries copies of the ids and the name rather
    // than references to `change` or `set`. If the store is gone by then, the `QPointer` is null
    // and nothing happens.
    prompt.action = [self = QPointer<AppStore>(&store), recordID = change.id, setID = set.id, name] {
        if (self) self->undoRecord(recordID, setID, name);
    };
    store.setConfirmation(std::move(prompt));
}

void open(AppStore& store, const RecordChange& change) {
    const std::string& c = change.collection;
    // Settings are taken before the id is parsed, since theirs are names such as "rates" and not
    // UUIDs.
    if (c == "settings") {
        openSetting(store, change.id);
        return;
    }
    // Empty when the text is no UUID. Entries and attachments then do nothing, while the other
    // branches still show their screen without a record to focus.
    const std::optional<Uuid> id = Uuid::parse(change.id);
    // Held for the whole opening: a record found here is read after the store's calls below,
    // and the store may replace its books on any of them.
    const SharedBooks held = store.books();
    const Workspace& books = *held;
    if (c == "entries") {
        if (id) ScreenHandOver::showEntry(store, *id);
    } else if (c == "documents") {
        openDocument(store, id);
    } else if (c == "contacts" || c == "accounts" || c == "goals" || c == "holdings") {
        store.setFocusRecordID(id);
        // The condition above admits four collections, so the last arm stands for "holdings".
        store.setScreen(c == "contacts"   ? Screen::contacts
                        : c == "accounts" ? Screen::chartOfAccounts
                        : c == "goals"    ? Screen::goals
                                          : Screen::investments);
    } else if (c == "recurring") {
        store.editState<RecurringScreenState>([&id](RecurringScreenState& state) { state.focusRecurringID = id; });
        store.setScreen(Screen::recurring);
    } else if (c == "budgets" || c == "scenarios") {
        const std::string tab = c == "budgets" ? "Budgets" : "Scenarios";
        store.editState<PlannerState>([&tab, &id](PlannerState& state) {
            state.plannerTab = tab;
            state.plannerRecordID = id;
        });
        store.setScreen(Screen::planner);
    } else if (c == "taxCodes" || c == "taxFilings") {
        // A code on its row of the Tax codes tab; a filing's return on its row, with its panel,
        // in the History of all years, where a filed return lives (Summary while it is not
        // settled yet).
        const TaxFiling* filing = nullptr;
        if (c == "taxFilings" && id)
            for (const TaxFiling& each : books.taxFilings)
                if (each.id == *id) filing = &each;
        // A filing missing from the books leaves the tab, the filter and the selection as they
        // were; only the screen is switched.
        store.editState<TaxesState>([&](TaxesState& state) {
            if (c == "taxCodes") {
                state.tab = "Tax codes";
                state.shownCodeID = id;
            } else if (filing) {
                state.tab = "History";
                state.historyFilter = "All";
                state.historyYear.reset();
                // The selection goes by the return's id, made from the account and the period's
                // start, and not by the filing's own id.
                state.selected = TaxReturn::idOf(filing->accountID, filing->period.start);
            }
        });
        store.setScreen(Screen::taxes);
    } else if (c == "reconciliations") {
        // The account and currency it reconciled.
        if (id)
            for (const Reconciliation& each : books.reconciliations)
                if (each.id == *id)
                    store.editState<ReconciliationState>([&each](ReconciliationState& state) {
                        state.accountID = each.accountID;
                        state.currency = each.currency;
                    });
        // Also reached when no reconciliation matched; the account and currency in the state are
        // then left alone.
        store.setScreen(Screen::reconciliation);
    } else if (c == "importRules" || c == "brands") {
        // The section, with the keys on the record's row.
        store.editState<SettingsState>([&id](SettingsState& state) { state.shownRecordID = id; });
        setSection(store, c == "importRules" ? SettingsSection::bankImport : SettingsSection::brands);
    } else if (c == "trades") {
        // The focus goes to the trade's holding, not to the trade. When the trade is not in the
        // books this stays empty, and the investments open with an empty focus.
        std::optional<Uuid> holding;
        if (id)
            for (const InvestmentTrade& trade : books.trades)
                if (trade.id == *id) holding = trade.holdingID;
        store.setFocusRecordID(holding);
        store.setScreen(Screen::investments);
    } else if (c == "revaluations") {
        // Sets no focus, unlike the trades above.
        store.setScreen(Screen::investments);
    } else if (c == "attachments") {
        if (!id) return;
        for (const Attachment& attachment : books.attachments) {
            if (attachment.id != *id) continue;
            // `recordID` doesn't tell what it belongs to, so the documents are searched first and
            // an id not among them is taken for an entry. An attachment that is itself no longer
            // in the books matches nothing, and the screen stays where it is.
            if (document(books, attachment.recordID)) {
                openDocument(store, attachment.recordID);
            } else {
                ScreenHandOver::showEntry(store, attachment.recordID);
            }
            return;
        }
    }
}

} // namespace kelvo::RecordActions
