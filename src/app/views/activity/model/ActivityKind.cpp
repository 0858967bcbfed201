/*
 * Gives each kind its label, its symbol and the record collections it covers, and tests change
 * sets against those collections. `includes` answers for `all` before it asks `collections`,
 * because the empty span returned there stands for no limit, while a search in it would match
 * nothing.
 */
#include "app/views/activity/model/ActivityKind.h"

#include <algorithm>

#include "core/base/TextKey.h"

namespace kelvo::ActivityKinds {

namespace {

// These names are compared letter for letter with `RecordChange::collection`. A collection in none
// of the lists, such as "goals", counts only under `all`.
constexpr std::array<std::string_view, 3> transactionCollections{"entries", "recurring", "attachments"};
constexpr std::array<std::string_view, 1> documentCollections{"documents"};
constexpr std::array<std::string_view, 1> contactCollections{"contacts"};
constexpr std::array<std::string_view, 3> investmentCollections{"holdings", "trades", "revaluations"};
constexpr std::array<std::string_view, 6> accountCollections{"accounts",        "taxCodes", "taxFilings",
                                                             "reconciliations", "budgets",  "importRules"};
constexpr std::array<std::string_view, 2> settingCollections{"settings", "brands"};

} // namespace

const char* label(ActivityKind kind) noexcept {
    // With no `default`, a compiler that checks switches over enums can point out a kind added
    // later but not handled here.
    switch (kind) {
    case ActivityKind::all: return textKey("All kinds");
    case ActivityKind::transactions: return textKey("Transactions");
    case ActivityKind::documents: return textKey("Invoices & bills");
    case ActivityKind::contacts: return textKey("Contacts");
    case ActivityKind::investments: return textKey("Investments");
    case ActivityKind::accounts: return textKey("Accounts & tax");
    case ActivityKind::settings: return textKey("Settings");
    }
    return "";
}

const char* symbol(ActivityKind kind) noexcept {
    switch (kind) {
    case ActivityKind::all: return "square.stack.3d.up";
    case ActivityKind::transactions: return "arrow.left.arrow.right";
    case ActivityKind::documents: return "doc.text";
    case ActivityKind::contacts: return "person.2";
    case ActivityKind::investments: return "chart.line.uptrend.xyaxis";
    case ActivityKind::accounts: return "book.closed";
    case ActivityKind::settings: return "gearshape";
    }
    return "";
}

// The spans look into the constant arrays above, which live as long as the program, so a caller
// may keep one.
std::span<const std::string_view> collections(ActivityKind kind) noexcept {
    switch (kind) {
    case ActivityKind::all: return {};
    case ActivityKind::transactions: return transactionCollections;
    case ActivityKind::documents: return documentCollections;
    case ActivityKind::contacts: return contactCollections;
    case ActivityKind::investments: return investmentCollections;
    case ActivityKind::accounts: return accountCollections;
    case ActivityKind::settings: return settingCollections;
    }
    return {};
}

bool includes(ActivityKind kind, const ChangeSet& set) {
    if (kind == ActivityKind::all) return true;
    const std::span<const std::string_view> wanted = collections(kind);
    // One matching change is enough: a set that touches an entry and a contact counts under both
    // kinds. A set without changes counts only under `all`.
    return std::any_of(set.changes.begin(), set.changes.end(), [&](const RecordChange& change) {
        return std::find(wanted.begin(), wanted.end(), change.collection) != wanted.end();
    });
}

} // namespace kelvo::ActivityKinds
