#pragma once

// Accounts, journal lines and entries as the books builders make them: new random ids, amounts
// and dates typed as text, the reporting currency USD at rate 1 unless given.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/RecordList.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "support/Values.h"

namespace kelvo::test {

/// An account of the chart.
inline Account makeAccount(const char* code, const char* name, AccountType type, bool isBank = false,
                           bool isArchived = false) {
    Account account;
    account.id = Uuid::random();
    account.code = code;
    account.name = name;
    account.type = type;
    account.isBank = isBank;
    account.isArchived = isArchived;
    return account;
}

/// A line on `account` of `debit` and `credit`.
inline JournalLine line(const Account& account, const char* debit, const char* credit,
                        CurrencyCode currency = CurrencyCode::usd(), const char* rate = "1",
                        std::optional<std::string> memo = std::nullopt) {
    JournalLine result;
    result.id = Uuid::random();
    result.accountID = account.id;
    result.debit = dec(debit);
    result.credit = dec(credit);
    result.currency = std::move(currency);
    result.rate = dec(rate);
    result.memo = std::move(memo);
    return result;
}

/// A line of `amount` on `account`: a debit when positive, a credit when negative.
inline JournalLine line(const Account& account, const char* amount, CurrencyCode currency = CurrencyCode::usd(),
                        std::optional<std::string> memo = std::nullopt) {
    const Decimal value = dec(amount);
    JournalLine result = line(account, "0", "0", std::move(currency), "1", std::move(memo));
    (value.isNegative() ? result.credit : result.debit) = value.isNegative() ? -value : value;
    return result;
}

/// An entry of `lines` dated `date`.
inline JournalEntry makeEntry(const char* date, std::vector<JournalLine> lines, std::string number, std::string memo,
                              EntryStatus status = EntryStatus::posted) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = std::move(number);
    entry.date = day(date);
    entry.memo = std::move(memo);
    entry.lines = std::move(lines);
    entry.status = status;
    return entry;
}

/// Replaces the entry at `at` of `entries` with a copy that `change` changed, as an edit of the
/// books does: the list's other records stay shared with the state before.
template <typename Change>
void changeEntry(RecordList<JournalEntry>& entries, std::size_t at, Change&& change) {
    JournalEntry entry = entries[at];
    change(entry);
    entries.replace(at, std::move(entry));
}

} // namespace kelvo::test
