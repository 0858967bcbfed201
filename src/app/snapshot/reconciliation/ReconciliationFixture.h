#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/banking/ReconciliationStatus.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Reconciliation.h"

namespace kelvo::Snapshot {

/// The books the Reconciliation shots are taken over: seventeen named variants of the demo
/// books with sessions in known states, and the ids of the money accounts by code.
struct ReconciliationFixture {
    std::map<std::string, Workspace> books;
    std::map<std::string, Uuid> ids;

    /// The books under `key` (a key the fixture always builds).
    [[nodiscard]] const Workspace& at(std::string_view key) const { return books.at(std::string(key)); }
    /// The id under `code`; none when the table has none.
    [[nodiscard]] std::optional<Uuid> id(std::string_view code) const;
};

/// Which lines a session may tick.
using TickTest = std::function<bool(const ReconciliationStatus::Item&)>;

/// Opens a session of `account` in `currency` through `date` on `books`, discarding one in
/// progress of the same account and currency: its statement balance is the books' balance plus
/// `off`, every line `tick` accepts is ticked but the last `leaving` ones. Saved; a refusal is
/// printed. Gives the session as built.
Reconciliation reconciliationSession(Workspace& books, const Uuid& account, const CurrencyCode& currency, LocalDate date,
                                     const Decimal& off, std::optional<std::string> preparedBy, std::size_t leaving,
                                     const TickTest& tick = {});

/// Builds the fixture; a step the books refuse is printed and skipped.
[[nodiscard]] ReconciliationFixture reconciliationBooks();

} // namespace kelvo::Snapshot
