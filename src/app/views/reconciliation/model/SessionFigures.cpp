#include "app/views/reconciliation/model/SessionFigures.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/banking/ReconciliationStatement.h"
#include "core/books/BooksStart.h"
#include "core/records/Account.h"

namespace kelvo::SessionFigures {

namespace {

// What the lines and the beginning balance of a statement depend on besides the journal.
struct StatementKey {
    Uuid accountID;
    std::optional<AccountType> type;
    CurrencyCode currency;
    LocalDate statementDate;
    std::optional<LocalDate> booksStart;
    std::vector<std::shared_ptr<const Reconciliation>> finished;
    friend bool operator==(const StatementKey&, const StatementKey&) = default;
};

struct Slot {
    StatementKey key;
    std::shared_ptr<ReconciliationStatus> status;
    /// The ticks and balance the status was last read for.
    std::set<Uuid> ticks;
    /// The position of every line in the status.
    std::unordered_map<Uuid, std::size_t> lines;
};

// The statements worked out on one state of the journal, the most recent first.
struct Statements {
    static constexpr std::size_t kept = 4;
    std::mutex mutex;
    std::vector<Slot> slots;
};

StatementKey keyOf(const Workspace& books, const Reconciliation& reconciliation) {
    StatementKey key{reconciliation.accountID, std::nullopt, reconciliation.currency, reconciliation.statementDate,
                     booksStart(books), {}};
    for (const Account& account : books.accounts) {
        if (account.id == reconciliation.accountID) {
            key.type = account.type;
            break;
        }
    }
    for (std::size_t i = 0; i < books.reconciliations.size(); ++i) {
        const auto& stored = books.reconciliations.element(i);
        if (stored->completedOn && stored->accountID == reconciliation.accountID &&
            stored->currency == reconciliation.currency) {
            key.finished.push_back(stored);
        }
    }
    return key;
}

// Brings the slot's status to the reconciliation's ticks and balance: only the lines whose tick
// changed since the last reading are visited, found by walking both sorted sets of ticks once.
void readTicks(Slot& slot, const Reconciliation& reconciliation) {
    ReconciliationStatus& status = *slot.status;
    status.statementBalance = reconciliation.statementBalance;
    const std::set<Uuid>& now = reconciliation.clearedLineIDs;
    const auto mark = [&](const Uuid& id, bool cleared) {
        if (const auto found = slot.lines.find(id); found != slot.lines.end()) status.items[found->second].isCleared = cleared;
    };
    auto before = slot.ticks.begin();
    auto after = now.begin();
    while (before != slot.ticks.end() || after != now.end()) {
        if (after == now.end() || (before != slot.ticks.end() && *before < *after)) {
            mark(*before++, false);
        } else if (before == slot.ticks.end() || *after < *before) {
            mark(*after++, true);
        } else {
            ++before;
            ++after;
        }
    }
    slot.ticks = now;
}

// The slot of the statement, made and put first when there is none; the caller holds the lock.
Slot& slotOf(Statements& statements, const Workspace& books, const Reconciliation& reconciliation) {
    StatementKey key = keyOf(books, reconciliation);
    auto found = std::find_if(statements.slots.begin(), statements.slots.end(),
                              [&](const Slot& slot) { return slot.key == key; });
    if (found == statements.slots.end()) {
        Reconciliation unticked = reconciliation;
        unticked.clearedLineIDs.clear();
        Slot made{std::move(key), std::make_shared<ReconciliationStatus>(reconciliationStatus(books, unticked)), {}, {}};
        made.lines.reserve(made.status->items.size());
        for (std::size_t i = 0; i < made.status->items.size(); ++i) made.lines.emplace(made.status->items[i].line.id, i);
        statements.slots.insert(statements.slots.begin(), std::move(made));
        if (statements.slots.size() > Statements::kept) statements.slots.pop_back();
    } else if (found != statements.slots.begin()) {
        std::rotate(statements.slots.begin(), found, found + 1);
    }
    return statements.slots.front();
}

std::shared_ptr<Statements> statementsOf(const Workspace& books) {
    return books.entries.attachment<Statements>(
        [](const RecordList<JournalEntry>&) { return std::make_shared<Statements>(); });
}

} // namespace

std::shared_ptr<const ReconciliationStatus> status(const Workspace& books, const Reconciliation& reconciliation) {
    const std::shared_ptr<Statements> statements = statementsOf(books);
    const std::lock_guard lock(statements->mutex);
    Slot& slot = slotOf(*statements, books, reconciliation);
    // A status still held elsewhere is never changed under its holder.
    if (slot.status.use_count() > 1) slot.status = std::make_shared<ReconciliationStatus>(*slot.status);
    readTicks(slot, reconciliation);
    return slot.status;
}

Counts counts(const Workspace& books, const Reconciliation& reconciliation) {
    const std::shared_ptr<Statements> statements = statementsOf(books);
    const std::lock_guard lock(statements->mutex);
    const Slot& slot = slotOf(*statements, books, reconciliation);
    Counts made{0, slot.status->items.size()};
    if (slot.ticks == reconciliation.clearedLineIDs) {
        // The status was read for these ticks: its marks count.
        for (const ReconciliationStatus::Item& item : slot.status->items) made.ticked += item.isCleared ? 1 : 0;
        return made;
    }
    for (const ReconciliationStatus::Item& item : slot.status->items)
        made.ticked += reconciliation.clearedLineIDs.contains(item.line.id) ? 1 : 0;
    return made;
}

} // namespace kelvo::SessionFigures
