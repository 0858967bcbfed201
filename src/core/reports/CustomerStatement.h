#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Contact.h"

namespace kelvo {

/// A contact's statement of account for one currency and one period: the balance brought
/// forward, every invoice, credit, payment and refund dated in the period with the running
/// balance, the closing balance, and what is open at the end of the period by lateness.
/// Computed on demand from the books and never stored; amounts are the documents' own, in the
/// statement currency, never converted.
struct CustomerStatement {
    /// What moved; coded as the case name.
    enum class Kind : std::uint8_t { invoice, payment, credit, refund };

    /// One movement of the statement.
    struct Line {
        LocalDate date;
        Kind kind = Kind::invoice;
        /// The document number ("INV-7 · 2/3" for the second of three plan terms).
        std::string number;
        /// The first line's description of an invoice, the credited document's number of a credit.
        std::string detail;
        /// Positive raises what the contact owes.
        Decimal amount;
        /// The running balance after the line.
        Decimal balance;

        bool operator==(const Line&) const = default;
    };

    /// One item open at the end of the period.
    struct OpenItem {
        std::string number;
        LocalDate due;
        Decimal balance;

        bool operator==(const OpenItem&) const = default;
    };

    Contact contact;
    CurrencyCode currency;
    LocalDate from;
    /// Also the day the aging and the open items are seen on.
    LocalDate to;
    /// The sum of the movements dated before `from`.
    Decimal opening;
    std::vector<Line> lines;
    Decimal closing;
    /// Current, 1–30, 31–60, 61–90 and over 90 days late; overpaid balances lower the first.
    std::array<Decimal, 5> aging{};
    /// Earliest due date first.
    std::vector<OpenItem> open;
    /// The brand of the documents in play when they all share one.
    std::optional<Uuid> brandID;
};

constexpr auto enumCases(CustomerStatement::Kind) {
    using K = CustomerStatement::Kind;
    return std::to_array<EnumCase<K>>(
        {{K::invoice, "invoice"}, {K::payment, "payment"}, {K::credit, "credit"}, {K::refund, "refund"}});
}

/// The currencies in which the contact has statements, each once: its own currency (else the
/// reporting currency) first when it has invoices in it, then the others in code order.
/// Void invoices count; drafts, quotes and bills do not. Empty for an unknown contact.
[[nodiscard]] std::vector<CurrencyCode> statementCurrencies(const Workspace& books, const Uuid& contactID);

/// The statement of the contact from `from` through `to` in `currency` (none: the first of
/// `statementCurrencies`, else the contact's own, else the reporting currency). None when the
/// books hold no such contact.
[[nodiscard]] std::optional<CustomerStatement> customerStatement(const Workspace& books, const Uuid& contactID,
                                                                 std::optional<CurrencyCode> currency, LocalDate from,
                                                                 LocalDate to);

} // namespace kelvo
