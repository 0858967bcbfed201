/*
 * Keeps the books' holdings, their prices and their two free names. Edits work on a copy of a
 * holding, which then goes back whole into its place in the list, so the order of the holdings
 * stays as it was. That order matters, since a name lookup answers with the first match. Saving
 * and renaming both pass typed names through that lookup, so that spellings differing only in
 * letter case or diacritics come together.
 */
#include "core/investments/Holdings.h"

#include "core/base/UnicodeText.h"
#include "core/books/InvestmentError.h"
#include "core/chart/AccountGroups.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/investments/InvestmentOrdering.h"

namespace kelvo {
namespace {

/// `holding` with its name of `kind` set to `name` (none takes the name away).
void setName(Holding& holding, HoldingNameKind kind, std::optional<std::string> name) {
    // The two names are cleared differently: held at becomes an empty string, while the group
    // becomes no value at all.
    if (kind == HoldingNameKind::heldAt) {
        holding.heldAt = name.value_or(std::string());
    } else {
        holding.group = std::move(name);
    }
}

/// Replaces in place every holding `change` alters (it returns true when it did).
template <typename Change>
void changeHoldings(Workspace& books, Change change) {
    // Only holdings for which `change` returns true are written back; an altered copy is dropped
    // when it returns false.
    for (std::size_t i = 0; i < books.holdings.size(); ++i) {
        Holding copy = books.holdings[i];
        if (change(copy)) books.holdings.replace(i, std::move(copy));
    }
}

std::optional<std::size_t> positionOf(const Workspace& books, const Uuid& holdingID) {
    for (std::size_t i = 0; i < books.holdings.size(); ++i) {
        if (books.holdings[i].id == holdingID) return i;
    }
    return std::nullopt;
}

} // namespace

const Holding* holding(const Workspace& books, const Uuid& holdingID) {
    const auto at = positionOf(books, holdingID);
    return at ? &books.holdings[*at] : nullptr;
}

void save(Workspace& books, Holding holding) {
    holding.name = std::string(UnicodeText::trimmingBlanks(holding.name));
    // The holding's own id is left out of the search, so its stored spelling can't win over a
    // newly typed one when no other holding uses the name.
    holding.heldAt = existingHoldingName(books, holding.heldAt, HoldingNameKind::heldAt, holding.id)
                         .value_or(cleanGroupName(holding.heldAt));
    if (holding.group) {
        std::string group = existingHoldingName(books, *holding.group, HoldingNameKind::group, holding.id)
                                .value_or(cleanGroupName(*holding.group));
        holding.group = group.empty() ? std::nullopt : std::optional<std::string>(std::move(group));
    }
    sortByDate(holding.prices);
    const bool accountKnown = std::any_of(books.accounts.begin(), books.accounts.end(),
                                          [&](const Account& account) { return account.id == holding.accountID; });
    // `investmentAccount` may add an account to the books, so it runs only when the given id
    // matches none.
    if (!accountKnown) holding.accountID = investmentAccount(books, holding.type).id;
    if (const auto at = positionOf(books, holding.id)) {
        books.holdings.replace(*at, std::move(holding));
    } else {
        books.holdings.append(std::move(holding));
    }
}

void deleteHolding(Workspace& books, const Uuid& holdingID) {
    const Holding* found = holding(books, holdingID);
    if (found == nullptr) return;
    // The trades are searched before anything is erased, so a throw leaves the books unchanged.
    for (const InvestmentTrade& trade : books.trades) {
        if (trade.holdingID == holdingID) throw InvestmentError::hasTrades(found->name);
    }
    books.holdings.eraseIf([&](const Holding& h) { return h.id == holdingID; });
}

void setPrice(Workspace& books, const Decimal& price, const Uuid& holdingID, LocalDate day,
              std::optional<std::string> source) {
    const auto at = positionOf(books, holdingID);
    if (!at) throw InvestmentError::unknownHolding();
    if (price < Decimal(0)) throw InvestmentError::noAmount();
    Holding changed = books.holdings[*at];
    // Taking out the day's points before adding the new one leaves one price for `day`, even if
    // several were stored.
    std::erase_if(changed.prices, [&](const PricePoint& point) { return point.date == day; });
    changed.prices.push_back({day, price, std::move(source)});
    sortByDate(changed.prices);
    books.holdings.replace(*at, std::move(changed));
}

std::optional<std::string> existingHoldingName(const Workspace& books, std::string_view typed, HoldingNameKind kind,
                                               const std::optional<Uuid>& except) {
    const std::string cleaned = cleanGroupName(typed);
    if (cleaned.empty()) return std::nullopt;
    // Both sides are folded for the comparison only; the result keeps the stored spelling.
    const std::string key = UnicodeText::folded(cleaned, true);
    for (const Holding& holding : books.holdings) {
        if (except && holding.id == *except) continue;
        const std::string* name = nameOf(holding, kind);
        if (name != nullptr && UnicodeText::folded(*name, true) == key) return *name;
    }
    return std::nullopt;
}

void renameHoldingName(Workspace& books, std::string_view oldName, std::string_view newName, HoldingNameKind kind) {
    const std::string cleaned = cleanGroupName(newName);
    if (cleaned.empty()) return;
    const std::optional<std::string> existing = existingHoldingName(books, cleaned, kind);
    // A match equal to `oldName` is the name being renamed, so the typed spelling wins: "broker"
    // can become "Broker". Any other match is a different name in use, and its spelling is taken.
    const std::string target = existing && *existing != oldName ? *existing : cleaned;
    changeHoldings(books, [&](Holding& holding) {
        const std::string* name = nameOf(holding, kind);
        // Holdings already spelled as the target are skipped, so renaming a name to itself
        // replaces nothing.
        if (name == nullptr || *name != oldName || *name == target) return false;
        setName(holding, kind, target);
        return true;
    });
}

void removeHoldingName(Workspace& books, std::string_view name, HoldingNameKind kind) {
    changeHoldings(books, [&](Holding& holding) {
        const std::string* carried = nameOf(holding, kind);
        if (carried == nullptr || *carried != name) return false;
        setName(holding, kind, std::nullopt);
        return true;
    });
}

} // namespace kelvo
