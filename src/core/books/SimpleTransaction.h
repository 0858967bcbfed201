#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/books/TransactionBuildError.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Journal.h"
#include "core/records/TaxCode.h"

namespace kelvo {

struct Workspace;

/// The everyday shape of an entry; coded as its raw text.
enum class TransactionKind : std::uint8_t {
    moneyOut, ///< "moneyOut": money leaves a money account to one or more categories.
    moneyIn,  ///< "moneyIn": money arrives in a money account from one or more categories.
    transfer, ///< "transfer": money moves between money accounts.
    journal,  ///< "journal": a free entry written line by line; the simple form gives no lines.
};

/// The cases with their raw texts, in their fixed order.
constexpr auto enumCases(TransactionKind) {
    return std::to_array<EnumCase<TransactionKind>>({{TransactionKind::moneyOut, "moneyOut"},
                                                     {TransactionKind::moneyIn, "moneyIn"},
                                                     {TransactionKind::transfer, "transfer"},
                                                     {TransactionKind::journal, "journal"}});
}

/// The memo an entry built from the form gets when the form's memo is empty: "Money out",
/// "Money in", or "Transfer" (also for `journal`).
[[nodiscard]] std::string_view defaultMemo(TransactionKind kind) noexcept;

/// One category of a money-in or money-out transaction.
struct CategorySplit {
    /// The category account (any account of the chart).
    Uuid accountID;
    /// The amount on the category in the transaction's currency, tax included when a tax code
    /// applies; must be above 0 to build lines.
    Decimal amount;

    /// Both fields equal (the amount by value).
    friend bool operator==(const CategorySplit&, const CategorySplit&) = default;
};

/// The simple form of an entry: money out of a money account (a bank, cash or card account) to
/// categories, money in to it from categories, or a transfer between money accounts with an
/// optional fee. It turns into balanced journal lines, with the tax of one tax code split out
/// of the category amounts, and an entry of one of these shapes reads back into it.
///
/// A plain value: every operation is a pure function of the form and its arguments. The
/// builders check neither that accounts exist nor that the lines would pass posting.
struct SimpleTransaction {
    /// Which shape.
    TransactionKind kind = TransactionKind::moneyOut;
    /// Date of the entry.
    LocalDate date;
    /// Memo of the entry; empty means the kind's default memo.
    std::string memo;
    /// Contact of the entry, copied to every line.
    std::optional<Uuid> contactID;
    /// The money account money leaves (money out, transfer) or arrives in (money in).
    Uuid bankAccountID;
    /// Currency of the bank line and of every category, tax and fee line.
    CurrencyCode currency;
    /// Units of `currency` per one unit of the reporting currency.
    Decimal rate{1};
    /// Money in and money out: the categories, amounts tax included.
    std::vector<CategorySplit> splits;
    /// Money in and money out: the one tax code applied to every split.
    std::optional<Uuid> taxCodeID;
    /// Transfer: what leaves the money account, in `currency`.
    Decimal amount;
    /// Transfer: the destination account.
    std::optional<Uuid> toAccountID;
    /// Transfer: what arrives, in `toCurrency`; read only when `toCurrency` differs from `currency`.
    Decimal toAmount;
    /// Transfer: currency of the destination line.
    CurrencyCode toCurrency;
    /// Transfer: a fee paid from the money account, in `currency`; 0 or less means no fee.
    Decimal fee;
    /// Transfer: the account charged with the fee.
    std::optional<Uuid> feeAccountID;

    /// A money-out form of 0 on no account; fill the fields to use it.
    SimpleTransaction() = default;
    /// Every field from the argument of the same name; `toCurrency` becomes `currency` when none
    /// is given.
    SimpleTransaction(TransactionKind kind, LocalDate date, std::string memo, std::optional<Uuid> contactID,
                      Uuid bankAccountID, CurrencyCode currency, Decimal rate, std::vector<CategorySplit> splits = {},
                      std::optional<Uuid> taxCodeID = std::nullopt, Decimal amount = Decimal(),
                      std::optional<Uuid> toAccountID = std::nullopt, Decimal toAmount = Decimal(),
                      std::optional<CurrencyCode> toCurrency = std::nullopt, Decimal fee = Decimal(),
                      std::optional<Uuid> feeAccountID = std::nullopt);

    /// The form of `entry` of `books` (its accounts and tax codes are read), or none when the
    /// entry has no simple shape. Never fails. A category line on the tax code's payable side
    /// whose tax rounds to zero needs no tax line after it: the builder leaves such lines out.
    [[nodiscard]] static std::optional<SimpleTransaction> fromEntry(const JournalEntry& entry, const Workspace& books);

    /// Transfer: `amount`; every other kind: the sum of the split amounts.
    [[nodiscard]] Decimal total() const;
    /// The destination line's rate: `toAmount` × `rate` ÷ `amount` when `toCurrency` differs
    /// from `currency` and `amount` and `rate` are above 0; else `rate`.
    [[nodiscard]] Decimal toRate() const;

    /// The journal lines of the form, debits first: category lines (with their tax lines)
    /// for money out and in, transfer lines for a transfer, none for a journal. Tax is split
    /// out when the code with `taxCodeID` among `codes` has a rate above 0 and a payable
    /// account; a tax line is added only when its tax is not zero, so every line has an
    /// amount. Throws `TransactionBuildError`.
    [[nodiscard]] std::vector<JournalLine> lines(std::span<const TaxCode> codes) const;
    /// The same; money out and in in a currency other than `reporting` have one category or
    /// tax line's rate repaired (never the bank line's) so the lines balance when each is
    /// converted and rounded to `reporting`'s minor units. A transfer into another currency
    /// whose destination would round apart from what leaves has the destination's rate set to
    /// value it at exactly that; every other transfer keeps its lines as built.
    [[nodiscard]] std::vector<JournalLine> lines(std::span<const TaxCode> codes, const CurrencyCode& reporting) const;
    /// An entry of the form's lines (repaired when `reporting` is given) with the given id,
    /// number, status and source, the form's date and contact, and its memo or the kind's
    /// default memo. Nothing is validated or posted. Throws `TransactionBuildError`.
    [[nodiscard]] JournalEntry entry(Uuid id, std::string number, EntryStatus status, EntrySource source,
                                     std::span<const TaxCode> codes,
                                     const std::optional<CurrencyCode>& reporting = std::nullopt) const;

    /// All fifteen fields equal.
    friend bool operator==(const SimpleTransaction&, const SimpleTransaction&) = default;

private:
    [[nodiscard]] std::vector<JournalLine> categoryLines(std::span<const TaxCode> codes) const;
    [[nodiscard]] std::vector<JournalLine> transferLines() const;
    void evenedDestination(std::vector<JournalLine>& built, int scale) const;
};

} // namespace kelvo

/// Hashes `accountID`, then `amount`.
template <>
struct std::hash<kelvo::CategorySplit> {
    [[nodiscard]] std::size_t operator()(const kelvo::CategorySplit& split) const noexcept;
};

/// Hashes the fifteen fields in order, the kind by its raw text.
template <>
struct std::hash<kelvo::SimpleTransaction> {
    [[nodiscard]] std::size_t operator()(const kelvo::SimpleTransaction& form) const noexcept;
};
