/*
 * Carries out the actions on one recurring item, from making or skipping a run to ending or
 * deleting it. The item is a snapshot, so changes to the books mostly go by its id inside a
 * perform call, and callbacks run only after that call reports success. Ending and deleting first
 * place a confirmation in the store, whose action does the work later. The menu is built from the
 * item's state and next run, and each row carries its own copy of the actions. Navigation writes
 * ledger state and the selection before it switches the screen.
 */
#include <QStringList>
#include <QUndoGroup>

#include "app/views/recurring/RecurringActions.h"

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ScreenHandOver.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/recurring/model/RecurringWording.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"
#include "core/recurring/DueRecurring.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo {

namespace {

using RecurringWording::date;

// The credit account goes in first and the debit account second; swapping them would turn the
// answer round.
bool bringsIn(const AppStore& store, const RecurringItem& item) {
    return bringsMoneyIn(store.account(item.creditAccountID), store.account(item.debitAccountID));
}

} // namespace

// Both callbacks may be empty, so each is tested before it is called.
RecurringActions::RecurringActions(AppStore& store, RecurringItem item, std::function<void(const RecurringRun&)> made,
                                   std::function<void()> deleted)
    : store_(store), item_(std::move(item)), made_(std::move(made)), deleted_(std::move(deleted)) {}

// Apart from the reminder and pause checks this is the same date as nextToSkip, so "Create now"
// and "Skip next" name the same run: with 3 May next, both rows show 3 May, while a reminder can
// show only the skip row.
std::optional<LocalDate> RecurringActions::nextToMake() const {
    if (item_.dueAction == DueAction::remind || item_.isPaused) return std::nullopt;
    return nextToSkip();
}

std::optional<LocalDate> RecurringActions::nextToSkip() const {
    // The run the skip passes over, so "Skip next" names the run it takes.
    return nextRunToTake(store_.workspace(), item_, store_.today());
}

// The run is filled in inside the edit but handed to the callback outside it, once perform has
// returned true. After a refused edit the callback is not called, so it never sees an empty run as
// if it were a result.
void RecurringActions::createNow() const {
    RecurringRun run;
    const Uuid id = item_.id;
    const LocalDate today = store_.today();
    if (store_.perform(QStringLiteral("Couldn’t create it"),
                       [&](Workspace& books) { run = createRecurringNow(books, id, today); }) &&
        made_)
        made_(run);
}

// Uses the same due-run function as the preview sheet, narrowed to a set holding just this item's
// id, so other items that are due stay as they are.
void RecurringActions::createDue() const {
    RecurringRun run;
    const Uuid id = item_.id;
    const LocalDate today = store_.today();
    if (store_.perform(QStringLiteral("Couldn’t create it"),
                       [&](Workspace& books) { run = runDueRecurring(books, today, {}, std::unordered_set<Uuid>{id}); }) &&
        made_)
        made_(run);
}

// A refused skip returns before anything is announced. After a successful one the undo text names
// the change just made, so it has to be read after perform.
void RecurringActions::skip() const {
    const Uuid id = item_.id;
    const LocalDate today = store_.today();
    if (!store_.perform(QStringLiteral("Couldn’t skip it"), [&](Workspace& books) { (void)skipRecurringRun(books, id, today); }))
        return;
    // The next run moves in the panel; the control the keys are on says the change and the run
    // that is next now.
    QStringList told{store_.undoGroup()->undoText()};
    // The item held here still describes the time before the skip. The saved one is looked up
    // again by id, and a temporary RecurringActions over it works out the new next date; if the
    // item or a next date is missing, only the undo text is told.
    const auto& items = store_.workspace().recurring;
    if (const auto skipped = std::ranges::find(items, id, &RecurringItem::id); skipped != items.end())
        if (const std::optional<LocalDate> next = RecurringActions(store_, *skipped).nextToSkip())
            told << tr("Next %@", RecurringWording::weekdayDate(*next));
    ToldOutcome::tell(BidiText::joined(told));
}

void RecurringActions::edit() const { store_.setSheet(EditorSheet{sheets::Recurring{item_}}); }

// Builds the copy without touching the books: a new id, not paused, and no record of runs already
// made. A limited number of runs carries over as what is left, but at least 1: with 7 left the
// copy gets 7, with 0 left it gets 1. When remaining gives no number, the copied value stays.
RecurringItem RecurringActions::duplicated() const {
    const LocalDate today = store_.today();
    RecurringItem copy = item_;
    copy.id = Uuid::random();
    copy.name = tr("%@ (copy)", QString::fromStdString(item_.name)).toStdString();
    copy.isPaused = false;
    // An end date that is today or earlier would leave the copy no future, so it is dropped. With
    // today 10 May, an end of 10 May is cleared and one of 11 May is kept.
    if (copy.end && !(*copy.end > today)) copy.end.reset();
    // The copy starts on the original's next run, or tomorrow when the original has none left.
    const std::vector<LocalDate> next = nextRuns(item_, today, 1, true);
    copy.start = next.empty() ? today.addingDays(1) : next.front();
    copy.generatedThrough.reset();
    if (copy.invoice) copy.invoice->sourceNumber.reset();
    // The runs left after those made (ahead of today too) and those due today or earlier.
    if (const std::optional<std::int64_t> left = remaining(item_, std::max(today, madeThrough(item_))))
        copy.times = std::max<std::int64_t>(*left, 1);
    return copy;
}

void RecurringActions::duplicate() const { store_.setSheet(EditorSheet{sheets::Recurring{duplicated()}}); }

// Saves the whole item with the flag changed. Pausing leaves the generated-through mark alone;
// resuming also moves it forward.
void RecurringActions::setPaused(bool paused) const {
    RecurringItem copy = item_;
    copy.isPaused = paused;
    if (!paused) {
        // The mark never moves back on resume. With today 20 March, a mark of 1 March or no mark
        // becomes 20 March, so the dates passed while paused count as handled; a mark of 5 April
        // stays.
        const LocalDate today = store_.today();
        copy.generatedThrough = copy.generatedThrough ? std::max(*copy.generatedThrough, today) : today;
    }
    store_.perform(QStringLiteral("Couldn’t update"), [&](Workspace& books) { save(books, copy); });
}

// Does nothing when there are no records. Otherwise the first record, taken as the newest, decides
// the destination: a document opens itself, while a plain entry leads to the transactions screen
// narrowed to one account.
void RecurringActions::showMade() const {
    const std::vector<RecurringRecord> records = recurringRecords(store_.workspace(), item_);
    if (records.empty()) return;
    const RecurringRecord& newest = records.front();
    if (newest.kind.document) {
        ScreenHandOver::showDocument(store_, newest.id, *newest.kind.document);
        return;
    }
    // Income is listed under its credit account. Spending and transfers use the debit account, and
    // a transfer does so even when it would count as bringing money in.
    const bool byCredit = bringsIn(store_, item_) && !isRecurringTransfer(store_.workspace(), item_);
    const Uuid account = byCredit ? item_.creditAccountID : item_.debitAccountID;
    const std::string origin = tr("from Recurring · %@", QString::fromStdString(item_.name)).toStdString();
    store_.editState<LedgerState>([&](LedgerState& state) {
        state.transactionsAccountID = account;
        state.transactionsOrigin = origin;
    });
    store_.setScreen(Screen::transactions);
}

void RecurringActions::open(const RecurringRecord& record) const {
    if (record.kind.document)
        ScreenHandOver::showDocument(store_, record.id, *record.kind.document);
    else
        RecurringNavigation::openEntry(store_, record.id, record.date);
}

// Only asks; the delete runs when the confirmation's action is called. The message mentions kept
// history only if records exist.
void RecurringActions::remove() const {
    const LocalDate today = store_.today();
    const std::vector<RecurringRecord> records = recurringRecords(store_.workspace(), item_);
    const bool madeSomething = !records.empty();
    // The confirmation can outlive this short-lived object, so its closures take the store
    // pointer, the id and a copy of the callback rather than this.
    AppStore* store = &store_;
    const Uuid id = item_.id;
    Confirmation confirmation;
    confirmation.title = tr("Delete “%@”?", QString::fromStdString(item_.name));
    confirmation.message =
        madeSomething
            ? tr("Its future dates leave the calendar and forecast. What it made stays in the books, but loses its link to this item. End now keeps the item and its history.")
            : tr("Its future dates leave the calendar and forecast.");
    confirmation.button = tr("Delete");
    confirmation.destructive = true;
    confirmation.action = [store, id, deleted = deleted_] {
        // The page lets the item go only once the books did: a refused delete keeps it shown.
        if (store->perform(QStringLiteral("Couldn’t delete"), [&](Workspace& books) { deleteRecurring(books, id); }) &&
            deleted)
            deleted();
    };
    // Ending is offered as the gentler choice only where it makes a difference: the item has made
    // something and has not ended yet.
    if (madeSomething && recurringState(store_.workspace(), item_, today) != RecurringState::ended)
        confirmation.secondary = Confirmation::Secondary{tr("End now"), [store, id, today] {
            store->perform(QStringLiteral("Couldn’t end it"), [&](Workspace& books) { endRecurringNow(books, id, today); });
        }};
    store_.setConfirmation(std::move(confirmation));
}

// Builds a summary for the question, one line each for the rule and amount, what was made, and the
// run that will be dropped; the last two appear only when they apply. The books change only in the
// confirmation's action.
void RecurringActions::endNow() const {
    const LocalDate today = store_.today();
    QStringList lines;
    lines << BidiText::joined({RecurringWording::ruleLine(item_),
                               QString::fromStdString(Format::money(item_.amount.amount, item_.amount.currency))});
    std::int64_t made = 0;
    std::optional<LocalDate> last;
    // Void records are left out of both the count and the date. The first one that remains gives
    // the last date, which relies on newest-first order: void 1 June, then 1 May and 1 April,
    // gives 2 made, last 1 May.
    for (const RecurringRecord& record : recurringRecords(store_.workspace(), item_)) {
        if (record.isVoid) continue;
        if (!last) last = record.date;
        ++made;
    }
    if (made > 0) lines << tr("Made %ld, last %@", made, date(*last, "yMMMd"));
    const std::vector<LocalDate> next = nextRuns(item_, today, 1, false);
    if (!next.empty()) lines << tr("Next %@ won’t be made", RecurringWording::weekdayDate(next.front()));
    AppStore* store = &store_;
    const Uuid id = item_.id;
    Confirmation confirmation;
    confirmation.title = tr("End “%@” now?", QString::fromStdString(item_.name));
    confirmation.message = lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                           tr("It stops today. What it already made stays in the books. You can extend it later from the Ended tab.");
    confirmation.button = tr("End now");
    confirmation.destructive = true;
    confirmation.action = [store, id, today] {
        store->perform(QStringLiteral("Couldn’t end it"), [&](Workspace& books) { endRecurringNow(books, id, today); });
    };
    store_.setConfirmation(std::move(confirmation));
}

// Rows depend on the state: an ended item gets neither create nor skip, pause and end need an
// active item, and resume needs a paused one. Duplicate and delete are there in every state.
std::vector<RecurringMenuItem> RecurringActions::menuItems(bool includeEdit, std::optional<std::size_t> known) const {
    const RecurringState state = recurringState(store_.workspace(), item_, store_.today());
    std::vector<RecurringMenuItem> items;
    // Each closure captures this copy by value, so a row still works after the object that built
    // the menu is gone.
    const auto self = *this;
    if (const auto make = nextToMake(); make && state != RecurringState::ended)
        items.push_back({BidiText::joined({tr("Create now"), date(*make, "MMMd")}), QStringLiteral("plus"), false,
                         [self] { self.createNow(); }});
    if (const auto skipDate = nextToSkip(); skipDate && state != RecurringState::ended)
        items.push_back({BidiText::joined({tr("Skip next"), date(*skipDate, "MMMd")}), QStringLiteral("forward.end"),
                         false, [self] { self.skip(); }});
    if (includeEdit) items.push_back({tr("Edit…"), QStringLiteral("pencil"), false, [self] { self.edit(); }});
    items.push_back({tr("Duplicate"), QStringLiteral("doc.on.doc"), false, [self] { self.duplicate(); }});
    // A count the caller passes in saves a walk through the records. A known count of 0 is used as
    // it is and hides the row.
    const std::size_t made = known ? *known : recurringRecords(store_.workspace(), item_).size();
    if (made > 0)
        items.push_back({BidiText::joined({tr("Show what it made"),
                                           QString::fromStdString(L10n::number(static_cast<std::int64_t>(made)))}),
                         QStringLiteral("list.bullet"), false, [self] { self.showMade(); }, false});
    if (state == RecurringState::active) {
        items.push_back({tr("Pause"), QStringLiteral("pause"), false, [self] { self.setPaused(true); }});
        items.push_back({tr("End now…"), QStringLiteral("stop.circle"), false, [self] { self.endNow(); }});
    }
    if (state == RecurringState::paused)
        items.push_back({tr("Resume"), QStringLiteral("play"), false, [self] { self.setPaused(false); }});
    items.push_back({tr("Delete…"), QStringLiteral("trash"), true, [self] { self.remove(); }});
    return items;
}

namespace RecurringNavigation {

// The month is set to the first day of the entry's month, so 17 March gives 1 March. Month and
// selection are in place before the screen changes.
void openEntry(AppStore& store, const Uuid& entryID, LocalDate day) {
    store.editState<LedgerState>([&](LedgerState& state) { state.transactionsMonth = day.startOfMonth(); });
    store.setSelectedEntryID(entryID);
    store.setScreen(Screen::transactions);
}

// Ids that are no longer drafts, or no longer in the books, are passed over. On equal dates the
// entry met first is kept, since only a strictly earlier date replaces it.
void openDrafts(AppStore& store, const std::vector<Uuid>& drafts) {
    const JournalEntry* first = nullptr;
    if (!drafts.empty()) {
        // A set keeps the lookup cheap, as the whole entry list is scanned once.
        const std::unordered_set<Uuid> wanted(drafts.begin(), drafts.end());
        for (const JournalEntry& entry : store.workspace().entries)
            if (entry.status == EntryStatus::draft && wanted.contains(entry.id) && (!first || entry.date < first->date))
                first = &entry;
    }
    if (first) {
        openEntry(store, first->id, first->date);
        return;
    }
    store.setScreen(Screen::transactions);
}

} // namespace RecurringNavigation

} // namespace kelvo
