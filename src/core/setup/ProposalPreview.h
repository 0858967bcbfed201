#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/AgentProposal.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/setup/ProposalError.h"

namespace kelvo {

/// What applying a setup proposal would do, worked out on a copy of the books: the records it
/// lists with a status, the opening entry and the line that balances it, the profile and
/// settings values it sets and its rates; or, when applying fails, the failure. A plain value
/// that owns its copy of the resulting books; never stored.
struct ProposalPreview {
    /// How a listed record compares with the current books.
    enum class Status : std::uint8_t { new_, changed, renamed, archived, unchanged };

    /// An account of the resulting books.
    struct AccountRow {
        Account account;
        Status status = Status::new_;
        /// The account in the current books; none for a new account.
        std::optional<Account> before;
        /// The opening balance in the reporting currency, positive on the type's normal side;
        /// none when the proposal posts none on it.
        std::optional<Decimal> opening;

        [[nodiscard]] const Uuid& id() const noexcept { return account.id; }
        friend bool operator==(const AccountRow&, const AccountRow&) = default;
    };

    /// A contact or tax code of the resulting books.
    template <typename Item>
    struct Row {
        Item item;
        Status status = Status::new_;
        friend bool operator==(const Row&, const Row&) = default;
    };

    /// A label and the value the proposal sets for it.
    using Field = std::pair<std::string, std::string>;

    /// The books after applying; none when applying failed.
    std::optional<Workspace> after;
    /// The failure's sentence; none on success.
    std::optional<std::string> error;
    /// The failure when it is a `ProposalError`.
    std::optional<ProposalError> problem;
    /// Listed accounts, in the order of the resulting chart.
    std::vector<AccountRow> accounts;
    /// How many accounts of the resulting books no row lists.
    int untouchedAccounts = 0;
    /// The opening entry of the resulting books, when the proposal has opening balances.
    std::optional<JournalEntry> opening;
    /// The opening date of the resulting books.
    std::optional<LocalDate> openingDate;
    /// The opening entry's line that takes the difference.
    std::optional<JournalLine> balancingLine;
    /// Contacts the proposal names, in the order of the resulting books.
    std::vector<Row<Contact>> contacts;
    /// Tax codes the proposal names, in the order of the resulting books.
    std::vector<Row<TaxCode>> taxCodes;
    /// Business-profile values the proposal sets (English labels).
    std::vector<Field> profile;
    /// Book settings the proposal sets (English labels).
    std::vector<Field> settings;
    /// The proposal's rates, unchanged.
    std::vector<ExchangeRate> rates;

    /// No error and resulting books.
    [[nodiscard]] bool canApply() const noexcept { return !error && after.has_value(); }
};

/// "new", "changed", "renamed", "archived" and "unchanged".
constexpr auto enumCases(ProposalPreview::Status) {
    using S = ProposalPreview::Status;
    return std::to_array<EnumCase<S>>({{S::new_, "new"},
                                       {S::changed, "changed"},
                                       {S::renamed, "renamed"},
                                       {S::archived, "archived"},
                                       {S::unchanged, "unchanged"}});
}

/// The preview of applying `proposal` to `books`, which are never changed. Never throws: a
/// failure of applying is reported in the result.
[[nodiscard]] ProposalPreview preview(const Workspace& books, const AgentProposal& proposal);

} // namespace kelvo
