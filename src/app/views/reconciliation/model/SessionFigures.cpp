#include "app/views/reconciliation/model/SessionFigures.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "core/banking/ReconciliationStatement.h"
#include "core/books/OpeningCutoff.h"

namespace kelvo::SessionFigures {

namespace {

// What the lines and the beginning balance of a statement depend on besides the journal.
struct StatementKey {
    Uuid accountID;
    std::optional<AccountType> type;
    CurrencyCode currency;
    LocalDate statementDate;
    std::optional<LocalDate> cutoff;
    std::vector<std::shared_ptr<const Reconciliation>> finished;
    friend bool operator==(const StatementKey&, const StatementKey&) = default;
};

struct Slot {
    StatementKey key;
    std::shared_ptr<ReconciliationStatus> status;
};

// The statements worked out on one state of the journal, the most recent first.
struct Statements {
    static constexpr std::size_t kept = 4;
    std::mutex mutex;
    std::vector<Slot> slots;
};

StatementKey keyOf(const Workspace& books, const Reconciliation& reconciliation) {
    StatementKey key{reconciliation.accountID, std::nullopt, reconciliation.currency, reconciliation.statementDate,
                     openingCutoff(books), {}};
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

void readTicks(ReconciliationStatus& status, const Reconciliation& reconciliation) {
    status.statementBalance = reconciliation.statementBalance;
    for (ReconciliationStatus::Item& item : status.items)
        item.isCleared = reconciliation.clearedLineIDs.contains(item.line.id);
}

// The slot of the statement, made and put first when there is none; the caller holds the lock.
Slot& slotOf(Statements& statements, const Workspace& books, const Reconciliation& reconciliation) {
    StatementKey key = keyOf(books, reconciliation);
    auto found = std::find_if(statements.slots.begin(), statements.slots.end(),
                              [&](const Slot& slot) { return slot.key == key; });
    if (found == statements.slots.end()) {
        Reconciliation unticked = reconciliation;
        unticked.clearedLineIDs.clear();
        statements.slots.insert(statements.slots.begin(),
                                Slot{std::move(key), std::make_shared<ReconciliationStatus>(
                                                         reconciliationStatus(books, unticked))});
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
    readTicks(*slot.status, reconciliation);
    return slot.status;
}

Counts counts(const Workspace& books, const Reconciliation& reconciliation) {
    const std::shared_ptr<Statements> statements = statementsOf(books);
    const std::lock_guard lock(statements->mutex);
    const Slot& slot = slotOf(*statements, books, reconciliation);
    Counts made{0, slot.status->items.size()};
    for (const ReconciliationStatus::Item& item : slot.status->items)
        made.ticked += reconciliation.clearedLineIDs.contains(item.line.id) ? 1 : 0;
    return made;
}

} // namespace kelvo::SessionFigures
