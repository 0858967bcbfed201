/*
 * Records a batch of bank transactions or journal entries sent by an agent as JSON, all or
 * nothing. Each call works on a copy of the books and puts it in place of the real ones only at
 * the end, so an error thrown at any item leaves the caller's books as they were. Items are
 * handled in the order given, and each sees what earlier ones recorded, which matters for entry
 * numbers and for spotting repeats. A repeat is skipped and reported, while a faulty item ends the
 * call. The outcome carries the reply and whether the books changed.
 */
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/agent/AgentToolbox.h"
#include "core/base/HashCombine.h"
#include "core/books/BooksStart.h"
#include "core/books/EntryEditing.h"
#include "core/books/SimpleTransaction.h"
#include "core/books/TransactionBuildError.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentPosting.h"
#include "core/import/StatementDuplicates.h"
#include "core/records/LedgerError.h"
#include "core/setup/SetupArguments.h"
#include "core/setup/SetupTools.h"

namespace kelvo::SetupTools {

namespace {

using T = AgentToolbox;

// Both limits are inclusive: 500 transactions pass and 501 are refused. The refusal messages spell
// the numbers out as text, so a new limit needs a new message as well.
constexpr std::size_t mostTransactions = 500;
constexpr std::size_t mostEntries = 1000;

/// True only for a JSON true.
bool isTrue(const JSONValue* value) { return value != nullptr && value->flag().value_or(false); }

/// "skip_duplicates": true unless a JSON false.
bool skipsDuplicates(const JSONValue& input) {
    const JSONValue* value = input["skip_duplicates"];
    return value == nullptr || value->flag().value_or(true);
}

std::string label(const JournalEntry& entry) { return entry.number + " \u00B7 " + entry.memo; }

/// The days the items of a call are dated on, widened by `margin` days each way: only entries
/// on these days can be repeats, so the indexes below skip every other entry cheaply.
std::unordered_set<std::int64_t> daysOf(const JSONValue::Array& items, int margin) {
    std::unordered_set<std::int64_t> days;
    for (const JSONValue& item : items) {
        const JSONValue* value = item["date"];
        const std::optional<std::string> written = value != nullptr ? value->string() : std::nullopt;
        const std::optional<LocalDate> date = written ? LocalDate::parseExact(*written) : std::nullopt;
        // A missing or unreadable date is passed over without an error here, because the recording
        // loop refuses that item itself, with its number in the message.
        if (!date) continue;
        // With a margin of 3, an item dated 10 March adds 7 to 13 March; with a margin of 0 it
        // adds its own day alone.
        for (int offset = -margin; offset <= margin; ++offset) days.insert(date->daysSinceUnixEpoch() + offset);
    }
    return days;
}

/// The statement import's duplicate index for one bank account over the entries of `books`
/// dated on one of `days`: every entry that is not void, drafts too, so a transaction repeats
/// an entry whether an earlier call or this one recorded it, posted or not.
StatementDuplicates callDuplicates(const Workspace& books, const Uuid& bankAccountID,
                                   const std::unordered_set<std::int64_t>& days) {
    // The index keeps each entry's position in `books.entries`, and callers use that position to
    // look the entry up again. It stays right only while entries are appended, not removed or
    // reordered.
    StatementDuplicates duplicates(bankAccountID);
    for (std::size_t place = 0; place < books.entries.size(); ++place) {
        const JournalEntry& entry = books.entries[place];
        if (!days.contains(entry.date.daysSinceUnixEpoch())) continue;
        if (entry.status != EntryStatus::void_) duplicates.add(entry, place);
    }
    return duplicates;
}

// The date carried by the error wins; the item's own date stands in when the error has none.
std::string closedMessage(const LedgerError& error, const LocalDate& fallback) {
    return closedPeriodSentence(error.date().value_or(fallback));
}

std::string postedMessage(std::string_view agent) {
    return "Posted as one change marked as made by " + std::string(agent) + "; the user can undo it in Activity.";
}

/// The status and message of a call that recorded nothing: every item repeats an entry already
/// in the books (any other refusal ends the call), so nothing changed and there is nothing to
/// undo.
constexpr const char* nothingStatus = "nothing_recorded";
// One skipped item reads "the transaction is already in the books", three read "all 3 transactions
// are already in the books".
std::string nothingMessage(std::size_t skipped, std::string_view one, std::string_view many) {
    const std::string which = skipped == 1 ? "the " + std::string(one) + " is"
                                           : "all " + std::to_string(skipped) + " " + std::string(many) + " are";
    return "Nothing was recorded and nothing changed: " + which + " already in the books (see skipped_as_duplicates).";
}

/// The reply items of the skipped calls.
JSONValue skippedItem(std::size_t index, const std::string& looksLike) {
    // The index counts from 1, like the number in the "Transaction 1: " prefix of a refusal, so
    // the agent can match both to its list in the same way.
    return JSONValue::makeObject({{"index", JSONValue(index)}, {"looks_like", JSONValue(looksLike)}});
}

} // namespace

// Turns each item into a transfer, or into money in or out, and lets SimpleTransaction build the
// lines. The repeat check comes right after the bank account, date and amount are known, so a
// skipped item isn't refused for its rate, tax code or categories.
ToolOutcome recordTransactions(const JSONValue& input, Workspace& books, std::string_view agent,
                               AgentPermission permission) {
    const JSONValue::Array* transactions = T::required(input, "transactions").array();
    if (transactions == nullptr || transactions->empty()) throw ToolError("Add at least one transaction.");
    if (transactions->size() > mostTransactions) {
        throw ToolError("At most 500 transactions per call; split them up.");
    }
    // Posting takes both the agent's request and the allow permission. With either missing the
    // call still succeeds, but saves drafts.
    const bool post = isTrue(input["post"]) && permission == AgentPermission::allow;
    const bool skip = skipsDuplicates(input);

    Workspace working = books;
    const CurrencyCode reporting = books.reporting;
    // One index for each bank account, built when an item first names that account, so a batch on
    // a single account walks the journal once.
    std::unordered_map<Uuid, StatementDuplicates> duplicates;
    // A repeat lies within 3 days of its line.
    const std::unordered_set<std::int64_t> days = skip ? daysOf(*transactions, 3) : std::unordered_set<std::int64_t>{};
    JSONValue::Array numbers;
    JSONValue::Array skipped;

    for (std::size_t n = 1; n <= transactions->size(); ++n) {
        const JSONValue& item = (*transactions)[n - 1];
        const std::string prefix = "Transaction " + std::to_string(n) + ": ";
        // Builds the error but doesn't throw it; each use has to write `throw fail(...)`.
        const auto fail = [&](const std::string& message) { return ToolError(prefix + message); };
        // A value of the transaction refused on its own (an amount its currency cannot hold, a
        // tax code the books do not have) is refused as this transaction's.
        const auto named = [&](const auto& read) {
            try {
                return read();
            } catch (const ToolError& error) {
                throw fail(error.message());
            }
        };

        const Account& found = T::account(item, "bank_account_code", working);
        if (!found.isBank) throw fail(found.code + " \u00B7 " + found.name + " isn't a bank, cash or card account.");
        const Account bank = found;
        const std::optional<LocalDate> date = T::date(item["date"]);
        // An account that lists no currency is taken to be in the reporting currency; one that
        // lists several uses the first.
        if (!date) throw fail("date is required");
        // Amounts are in the bank account's currency.
        const CurrencyCode currency = bank.currencies.empty() ? reporting : bank.currencies.front();
        const std::optional<Decimal> amount = named([&] { return T::money(item["amount"], currency, "amount"); });
        // The sign gives the direction: above zero is money in, below zero is money out. Zero has
        // no direction and so can't be recorded.
        if (!amount || amount->isZero()) throw fail("amount is required and can't be zero");
        const std::string memo = text(item["memo"]).value_or("");

        if (skip) {
            auto index = duplicates.find(bank.id);
            if (index == duplicates.end()) {
                // Built from the working copy as it stands now, so it already holds what earlier
                // items of this call recorded. Later entries are added at the end of each round.
                index = duplicates.emplace(bank.id, callDuplicates(working, bank.id, days)).first;
            }
            // Each transaction is checked on its own against the books before the call and what
            // the call recorded so far: one earlier entry may stand for any number of repeats.
            if (const std::optional<std::size_t> repeated = index->second.find(*amount, *date)) {
                skipped.push_back(skippedItem(n, label(working.entries[*repeated])));
                continue;
            }
        }

        Decimal rate(1);
        if (currency != reporting) {
            const std::optional<Decimal> given = named([&] { return T::decimal(item["rate"], "rate"); });
            // A rate passed with the item wins over the stored one for that currency and day. In
            // the reporting currency neither is read and the rate stays 1.
            const std::optional<Decimal> stored = given ? given : working.rates.rate(currency, *date);
            // A rate of zero or below would make every converted amount meaningless.
            if (!stored || stored->signum() <= 0) {
                throw fail("No " + currency.rawValue() + " rate for " + date->toString() +
                           ". Pass rate or ask the user.");
            }
            rate = *stored;
        }
        const std::optional<Uuid> taxCodeID = named([&] { return T::taxCodeID(item["tax_code"], working); });
        const std::optional<Uuid> contact = contactID(text(item["contact_name"]), working);

        SimpleTransaction form;
        // The form keeps the memo as given, while the entry's memo falls back to a name when it is
        // empty: the destination account for a transfer, otherwise the first split's category.
        std::string entryMemo = memo;
        // The presence of this key alone makes the item a transfer; its splits and account_code
        // are then not read.
        if (item["to_bank_account_code"] != nullptr) {
            const Account& destination = T::account(item, "to_bank_account_code", working);
            if (!destination.isBank || destination.id == bank.id) {
                throw fail("to_bank_account_code must be another bank, cash or card account.");
            }
            if (amount->signum() >= 0) throw fail("A transfer's amount is what leaves the account, so it's negative.");
            const CurrencyCode toCurrency = destination.currencies.empty() ? reporting : destination.currencies.front();
            std::optional<Decimal> arriving =
                named([&] { return T::money(item["to_amount"], toCurrency, "to_amount"); });
            // Within one currency what leaves is what arrives, so an amount of -250 defaults to
            // 250 arriving. Between two currencies the arriving sum can't be derived here and must
            // be passed.
            if (!arriving && toCurrency == currency) arriving = -*amount;
            if (!arriving || arriving->signum() <= 0) {
                throw fail("to_amount is required for a transfer into " + toCurrency.rawValue() + ".");
            }
            // Both sums go into the form as positive numbers, hence the negated amount; the
            // transfer kind carries the direction.
            form = SimpleTransaction(TransactionKind::transfer, *date, memo, contact, bank.id, currency, rate, {},
                                     std::nullopt, -*amount, destination.id, *arriving, toCurrency);
            if (entryMemo.empty()) entryMemo = destination.name;
        } else {
            std::vector<CategorySplit> splits;
            // Missing or empty splits fall through to the single account_code below.
            const JSONValue::Array* given = item["splits"] ? item["splits"]->array() : nullptr;
            if (given != nullptr && !given->empty()) {
                Decimal sum;
                for (const JSONValue& split : *given) {
                    const std::optional<Decimal> part =
                        named([&] { return T::money(split["amount"], currency, "amount"); });
                    if (!part || part->signum() <= 0) throw fail("Each split needs a positive amount.");
                    const Account& category = named([&]() -> const Account& {
                        const Account& found = T::account(split, "account_code", working);
                        T::refuseOwnAccount(found, bank);
                        return found;
                    });
                    splits.push_back({category.id, *part});
                    sum += *part;
                }
                // Splits are written as positive parts, so they are compared with the amount
                // without its sign. For -120, parts of 80 and 40 pass, while 80 and 30 are refused
                // as adding up to 110, not 120. The comparison is exact, with no tolerance for
                // rounding.
                if (sum != amount->magnitude()) {
                    throw fail("The splits add up to " + sum.toString() + ", not " + amount->magnitude().toString() +
                               ".");
                }
            } else {
                const Account& category = named([&]() -> const Account& {
                    const Account& found = T::account(item, "account_code", working);
                    T::refuseOwnAccount(found, bank);
                    return found;
                });
                // A single category is treated as one split for the whole amount, so both ways of
                // writing an item build the form alike.
                splits.push_back({category.id, amount->magnitude()});
            }
            if (entryMemo.empty()) {
                const Account* category = accountWithID(working, splits.front().accountID);
                entryMemo = category != nullptr ? category->name : "";
            }
            // The sign is spent here on choosing the kind; the splits themselves hold positive
            // sums.
            form = SimpleTransaction(amount->signum() > 0 ? TransactionKind::moneyIn : TransactionKind::moneyOut, *date,
                                     memo, contact, bank.id, currency, rate, std::move(splits), taxCodeID);
        }

        JournalEntry entry;
        try {
            entry.lines = form.lines(working.taxCodes.toVector(), reporting);
        } catch (const TransactionBuildError& error) {
            throw fail(error.what());
        }
        entry.id = Uuid::random();
        // Asked of the working copy, which already holds the entries of earlier items, so that two
        // items of one call don't share a number.
        entry.number = nextEntryNumber(working, *date);
        entry.date = *date;
        entry.memo = entryMemo;
        entry.status = post ? EntryStatus::posted : EntryStatus::draft;
        entry.source = EntrySource::agent(std::string(agent));
        entry.contactID = contact;
        try {
            record(working, entry);
        } catch (const LedgerError& error) {
            // Only a closed period is reworded with the item's number. Other ledger errors pass
            // through unchanged, and they too end the call before the books are replaced.
            if (error.errorCase() != LedgerError::Case::periodClosed) throw;
            throw fail(closedMessage(error, *date));
        }
        // Added to each index built so far, not just this bank account's: a transfer touches two
        // accounts, and a later item may describe it from the other side. The position relies on
        // `record` having appended the entry last. With skipping off there are no indexes and the
        // loop does nothing.
        for (auto& [account, index] : duplicates) index.add(entry, working.entries.size() - 1);
        numbers.push_back(JSONValue(entry.number));
    }

    // No numbers means that each item was skipped, so the copy is dropped and the caller's books
    // aren't touched.
    const bool changed = !numbers.empty();
    if (changed) books = std::move(working);
    const std::size_t recorded = numbers.size();
    const std::string message = !changed ? nothingMessage(skipped.size(), "transaction", "transactions")
                                : post   ? postedMessage(agent)
                                         : "Saved as drafts. The user reviews and posts them in Transactions.";
    return ToolOutcome{JSONValue::makeObject({{"status", !changed ? nothingStatus : post ? "posted" : "draft"},
                                              {"recorded", JSONValue(recorded)},
                                              {"numbers", JSONValue(std::move(numbers))},
                                              {"skipped_as_duplicates", JSONValue(std::move(skipped))},
                                              {"message", JSONValue(message)}}),
                       changed};
}

// Takes entries with their lines written out. Unlike the bank transactions, a repeat must match
// exactly on day, memo and total debits, and an item is fully validated before it is compared, so
// a faulty entry is refused even if it resembles a stored one.
ToolOutcome recordJournalEntries(const JSONValue& input, Workspace& books, std::string_view agent,
                                 AgentPermission permission) {
    const JSONValue::Array* entries = T::required(input, "entries").array();
    if (entries == nullptr || entries->empty()) throw ToolError("Add at least one entry.");
    if (entries->size() > mostEntries) throw ToolError("At most 1,000 entries per call; split them up.");
    const bool post = isTrue(input["post"]) && permission == AgentPermission::allow;
    const bool skip = skipsDuplicates(input);

    Workspace working = books;
    // The ids an entry's lines are validated against, gathered once because the accounts stay the
    // same throughout the call.
    std::unordered_set<Uuid> accounts;
    for (const Account& account : working.accounts) accounts.insert(account.id);
    const int scale = books.reporting.minorUnits();
    const std::optional<LocalDate> start = booksStart(working);

    // Entries by date, memo and total debits, each key's first entry in stored order: built
    // once per call, so a duplicate costs a look-up, not a walk of the journal.
    // The memo is viewed in the stored entry, which lives as long as the working books.
    struct Key {
        std::int64_t day;
        std::string_view memo;
        Decimal total;
        bool operator==(const Key&) const = default;
    };
    // Has to hash the same fields that equality compares; a field used here but not there would
    // let equal keys land apart and repeats go unnoticed.
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            std::size_t seed = std::hash<std::int64_t>()(key.day);
            hashCombine(seed, std::hash<std::string_view>()(key.memo));
            hashCombine(seed, key.total.hashValue());
            return seed;
        }
    };
    std::unordered_map<Key, std::size_t, KeyHash> seen;
    if (skip) {
        // No margin, since a key matches on the very same day only. Entries on other days never
        // need their debits added up.
        const std::unordered_set<std::int64_t> days = daysOf(*entries, 0);
        for (std::size_t i = 0; i < working.entries.size(); ++i) {
            const JournalEntry& entry = working.entries[i];
            if (entry.status == EntryStatus::void_ || !days.contains(entry.date.daysSinceUnixEpoch())) continue;
            seen.try_emplace(Key{entry.date.daysSinceUnixEpoch(), entry.memo, entry.totalDebits(2)}, i);
        }
    }

    JSONValue::Array numbers;
    JSONValue::Array skipped;
    for (std::size_t n = 1; n <= entries->size(); ++n) {
        const JSONValue& item = (*entries)[n - 1];
        const std::string prefix = "Entry " + std::to_string(n) + ": ";
        const auto fail = [&](const std::string& message) { return ToolError(prefix + message); };

        const std::optional<LocalDate> date = T::date(item["date"]);
        if (!date) throw fail("date is required");
        JournalEntry entry;
        entry.memo = text(item["memo"]).value_or("");
        try {
            entry.lines = T::journalLines(item["lines"], working, *date);
        } catch (const ToolError& error) {
            throw fail(error.message());
        }
        entry.id = Uuid::random();
        entry.date = *date;
        entry.status = post ? EntryStatus::posted : EntryStatus::draft;
        entry.source = EntrySource::agent(std::string(agent));
        entry.contactID = contactID(text(item["contact_name"]), working);
        try {
            entry.validate(accounts, scale);
        } catch (const LedgerError& error) {
            throw fail(T::entryRefusal(error, entry));
        }
        // `start` is the first day open to entries, the day after the opening balances. With a
        // start of 2025-01-02, an entry dated 2025-01-01 is refused and the message names
        // 2025-01-01 as the opening day. Without a start the check doesn't apply.
        if (start && *date < *start) {
            throw fail(date->toString() + " is on or before the opening balances (" +
                       start->addingDays(-1).toString() + ").");
        }
        if (skip) {
            // Totals are taken to 2 places here, when the index is built and when a new entry
            // joins it. The three must agree, or equal entries would stop matching.
            const Key key{date->daysSinceUnixEpoch(), entry.memo, entry.totalDebits(2)};
            if (const auto found = seen.find(key); found != seen.end()) {
                skipped.push_back(skippedItem(n, label(working.entries[found->second])));
                continue;
            }
        }
        entry.number = nextEntryNumber(working, *date);
        try {
            record(working, entry);
        } catch (const LedgerError& error) {
            if (error.errorCase() != LedgerError::Case::periodClosed) throw;
            throw fail(closedMessage(error, *date));
        }
        if (skip) {
            // The new key is made from the stored entry, not from the local one: the key only
            // views the memo, and `entry` is gone when this round of the loop ends. Adding it lets
            // a later item of the same call be found as a repeat.
            const JournalEntry& stored = working.entries.back();
            seen.try_emplace(Key{date->daysSinceUnixEpoch(), stored.memo, stored.totalDebits(2)},
                             working.entries.size() - 1);
        }
        numbers.push_back(JSONValue(entry.number));
    }

    const bool changed = !numbers.empty();
    if (changed) books = std::move(working);
    const std::size_t recorded = numbers.size();
    // The reply names just the first and last number, in the order given, where the transactions
    // call lists each one. When nothing was recorded both are empty values, since `front` and
    // `back` may not be called on an empty array.
    JSONValue first = changed ? numbers.front() : JSONValue();
    JSONValue last = changed ? numbers.back() : JSONValue();
    const std::string message = !changed ? nothingMessage(skipped.size(), "entry", "entries")
                                : post   ? postedMessage(agent)
                                         : "Saved as drafts. The user reviews and posts them in Journal entries.";
    return ToolOutcome{JSONValue::makeObject({{"status", !changed ? nothingStatus : post ? "posted" : "draft"},
                                              {"recorded", JSONValue(recorded)},
                                              {"first", std::move(first)},
                                              {"last", std::move(last)},
                                              {"skipped_as_duplicates", JSONValue(std::move(skipped))},
                                              {"message", JSONValue(message)}}),
                       changed};
}

} // namespace kelvo::SetupTools
