#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"
#include "core/records/BankLine.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

// Facts about money accounts (bank, cash and card accounts: accounts with `isBank` set) that
// the ledger does not give directly. Everything here reads the books and throws nothing.

/// What kind of money account an account is.
enum class MoneyAccountKind : std::uint8_t {
    bank, ///< "bank": an asset account at a bank.
    cash, ///< "cash": an asset account of cash in hand.
    card, ///< "card": a liability account of a payment card.
};

/// The cases with their raw texts, in their fixed order.
constexpr auto enumCases(MoneyAccountKind) {
    return std::to_array<EnumCase<MoneyAccountKind>>(
        {{MoneyAccountKind::bank, "bank"}, {MoneyAccountKind::cash, "cash"}, {MoneyAccountKind::card, "card"}});
}
/// "Bank", "Cash" or "Card".
[[nodiscard]] std::string_view moneyAccountKindTitle(MoneyAccountKind kind) noexcept;
/// The icon name of the kind: "building.columns", "banknote" or "creditcard".
[[nodiscard]] std::string_view symbol(MoneyAccountKind kind) noexcept;
/// The groups new money accounts are filed under, stored in English as written here; the
/// interface shows them in its language (`accountGroupText`), as it does the holding accounts'
/// group (`investmentGroupName` in core/investments).
inline constexpr std::string_view cashAndBankGroupName{textKey("Cash and bank")};
inline constexpr std::string_view creditCardsGroupName{textKey("Credit cards")};
/// The group a new account of the kind is filed under: `creditCardsGroupName` for cards, else
/// `cashAndBankGroupName`.
[[nodiscard]] std::string_view defaultGroupName(MoneyAccountKind kind) noexcept;

/// The kind of a money account: `card` for a liability; else `cash` when the lower-cased name
/// contains a cash word ("cash", "petty", "kas " with its blank, "kasse", "caisse", "efectivo",
/// "caixa", "bargeld", "現金", "现金", "نقد") but no bank's word ("bank", "banque", "banco",
/// "sparkasse", "caixa econ", "caixa geral", "銀行", "银行", "بنك", "مصرف"); else `bank`.
[[nodiscard]] MoneyAccountKind moneyAccountKind(const Account& account);

/// The currencies `account` holds: those it lists, in their order; an account that lists none
/// is in the reporting currency alone.
[[nodiscard]] std::vector<CurrencyCode> heldCurrencies(const Account& account, const CurrencyCode& reporting);

/// `account` set up as a money account of `kind`: bank flag on, liability for a card, asset
/// otherwise. Its group stays when the type does not change; else it is filed under the group
/// of the first other active money account of the new type that has one, else under an
/// existing group of the new type named like the kind's default group (ignoring case and
/// diacritics, in its stored spelling), else under the default group. Name, code, currencies
/// and archived flag are kept. The caller saves the result.
[[nodiscard]] Account applied(MoneyAccountKind kind, Account account, const Workspace& books);

/// The asset accounts that look like a bank or cash account but are not marked as a money
/// account: not archived, their group or name holding "cash" or "bank" whatever the case (also
/// inside a longer word), by code compared as text, stably. Pointers into `books`.
[[nodiscard]] std::vector<const Account*> markableMoneyAccounts(const Workspace& books);

/// The statement date of the latest finished reconciliation of the account; none when none is
/// finished.
[[nodiscard]] std::optional<LocalDate> reconciledThrough(const Workspace& books, const Uuid& accountID);

/// The last statement import into a money account.
struct StatementImportFacts {
    /// The statement file name recorded in the entries' source.
    std::string file;
    /// The latest entry date of that import.
    LocalDate through;
    /// The number of entries of that import on the account.
    int rows = 0;
    friend bool operator==(const StatementImportFacts&, const StatementImportFacts&) = default;
};

/// The statement file whose imported entries (drafts included, void ones not) with a line on
/// the account reach the latest date; of two such files the greater name. None when no entry
/// on the account was imported.
[[nodiscard]] std::optional<StatementImportFacts> lastImport(const Workspace& books, const Uuid& accountID);

/// The latest date of the posted entries with a line on the account; none when there is none.
[[nodiscard]] std::optional<LocalDate> lastEntryDate(const Workspace& books, const Uuid& accountID);

/// What was spent on a card account since it was last paid.
struct CardSpending {
    /// The date of the last payment of the card (a posted entry debiting it); none when never paid.
    std::optional<LocalDate> since;
    /// The spending, in the reporting currency: positive is money spent.
    Decimal amount;
    /// The number of spending entries.
    int entries = 0;
    friend bool operator==(const CardSpending&, const CardSpending&) = default;
};

/// The posted entries up to `asOf` dated after the card's last payment that charge the card
/// (credit a line on it): their number and the negated sum of the reporting values of all their
/// lines on the card. Two walks over the entries.
[[nodiscard]] CardSpending cardSpending(const Workspace& books, const Uuid& cardID, LocalDate asOf);

/// The latest posted entry, in the year and month of `month`, with a line on the account that
/// carries a value adjustment (of one date, the first stored); none when there is none. Reads
/// only the month's entries (`EntriesByDate`).
[[nodiscard]] std::optional<JournalEntry> revaluationEntry(const Workspace& books, const Uuid& accountID,
                                                           LocalDate month);

/// A statement's closing balance set against the books on the same day.
struct StatementBalanceCheck {
    /// The date of the statement line that carries the closing balance.
    LocalDate date;
    /// That balance as printed on the statement.
    Decimal statement;
    /// The account's balance in the books on that date, in its own currency.
    Decimal books;
    /// Whether the two are exactly equal.
    [[nodiscard]] bool matches() const { return statement == books; }
    friend bool operator==(const StatementBalanceCheck&, const StatementBalanceCheck&) = default;
};

/// The closing balance of `lines` (the line with a balance of the latest date, of one date the
/// highest row) against the account's balance in its first currency (else the reporting
/// currency) on that date. None for an unknown account or when no line carries a balance.
[[nodiscard]] std::optional<StatementBalanceCheck>
statementBalanceCheck(const Workspace& books, std::span<const BankLine> lines, const Uuid& bankAccountID);

} // namespace kelvo
