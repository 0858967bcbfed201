/*
 * Shows how far bank accounts are reconciled and carries one reconciliation forward for an agent.
 * A statement, if given, is turned into dated lines, the lines are matched to uncleared entries by
 * amount and date, and the agent's own ticks and unticks are laid over the result. All of this
 * happens on a copy of the open reconciliation or on a blank one, which is saved once the
 * arguments have passed their checks. The figures, the reason that may block finishing and the
 * answer are then read from the saved state. Account and currency together pick the
 * reconciliation, so an account with two currencies has two separate states.
 */
#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "core/agent/AgentToolbox.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/books/BooksStart.h"
#include "core/import/StatementColumns.h"
#include "core/setup/StatementSource.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

/// The longest list of entries an answer shows; the counts cover all of them.
constexpr std::size_t listedItems = 50;
/// How many days a statement line may lie from the entry it matches.
constexpr std::int64_t matchDays = 4;

JSONValue itemJSON(const ReconciliationStatus::Item& item, const CurrencyCode& currency) {
    return JSONValue::makeObject({{"number", JSONValue(item.entry.number)},
                                  {"date", JSONValue(item.entry.date.toString())},
                                  {"memo", JSONValue(item.entry.memo)},
                                  {"amount", AgentToolbox::amount(item.amount, currency)}});
}

/// The first `listedItems` uncleared items of a status, and how many there are in all.
std::pair<JSONValue, std::size_t> unclearedItems(const ReconciliationStatus& status, const CurrencyCode& currency) {
    JSONValue::Array listed;
    std::size_t count = 0;
    for (const ReconciliationStatus::Item& item : status.items) {
        if (item.isCleared) continue;
        // The count goes up before the comparison, so it also covers the items past the limit: 60
        // uncleared items give 50 listed and a count of 60.
        if (++count <= listedItems) listed.push_back(itemJSON(item, currency));
    }
    return {JSONValue(std::move(listed)), count};
}

// Makes a reconciliation with no ticks that isn't in the books yet. accountState uses it just to
// work out figures, while reconcileAccount fills it in and saves it.
Reconciliation blankReconciliation(const Account& account, const CurrencyCode& currency, LocalDate day) {
    Reconciliation made;
    made.id = Uuid::random();
    made.accountID = account.id;
    made.currency = currency;
    made.statementDate = day;
    return made;
}

// Describes one account in one currency: the last finished statement, the open reconciliation if
// there is one, and what is still uncleared. The first two keys are left out when there is nothing
// to show, so a reader has to expect them to be absent.
JSONValue accountState(const Workspace& books, const Account& account, const CurrencyCode& currency, LocalDate today) {
    JSONValue::Object state{{"account", JSONValue(accountLabel(account))},
                            {"currency", JSONValue(currency.rawValue())}};
    if (const std::optional<Reconciliation> last = lastFinishedReconciliation(books, account.id, currency)) {
        state.emplace("last_reconciled",
                      JSONValue::makeObject({{"statement_date", JSONValue(last->statementDate.toString())},
                                             {"balance", AgentToolbox::amount(last->statementBalance, currency)}}));
    }
    const std::optional<Reconciliation> open = openReconciliation(books, account.id, currency);
    // Without an open reconciliation, a blank one dated today supplies the uncleared items. It is
    // never saved, so asking for the state changes nothing in the books.
    const Reconciliation working = open ? *open : blankReconciliation(account, currency, today);
    const ReconciliationStatus status = reconciliationStatus(books, working);
    if (open) {
        state.emplace(
            "in_progress",
            JSONValue::makeObject({{"statement_date", JSONValue(open->statementDate.toString())},
                                   {"statement_balance", AgentToolbox::amount(open->statementBalance, currency)},
                                   {"cleared_balance", AgentToolbox::amount(status.clearedBalance(), currency)},
                                   {"difference", AgentToolbox::amount(status.difference(), currency)},
                                   {"prepared_by", open->preparedBy ? JSONValue(*open->preparedBy) : JSONValue()}}));
    }
    auto [listed, count] = unclearedItems(status, currency);
    state.emplace("uncleared_count", JSONValue(count));
    state.emplace("uncleared", std::move(listed));
    return JSONValue(std::move(state));
}

/// The entry numbers of a "tick" or "untick" array: texts as they are, numbers through their
/// text; other elements are skipped.
std::vector<std::string> entryNumbers(const JSONValue* value) {
    std::vector<std::string> numbers;
    if (value == nullptr || value->array() == nullptr) return numbers;
    for (const JSONValue& element : *value->array()) {
        if (element.kind() != JSONValue::Kind::string && element.kind() != JSONValue::Kind::number) continue;
        if (std::optional<std::string> text = element.string()) numbers.push_back(std::move(*text));
    }
    return numbers;
}

/// Ticks the uncleared items that match the kept lines (same signed amount, at most
/// `matchDays` apart, the closest first) and notes the lines that match none. Items are indexed
/// by amount once, so a statement costs in proportion to its lines and their namesakes.
void matchLines(const Workspace& books, Reconciliation& working, const std::vector<BankLine>& lines) {
    std::vector<ReconciliationStatus::Item> candidates;
    // Items that are already cleared stay out, so ticks from an earlier call on the same
    // reconciliation are kept and can't be used up by a second line.
    for (ReconciliationStatus::Item& item : reconciliationStatus(books, working).items) {
        if (!item.isCleared) candidates.push_back(std::move(item));
    }
    // Candidate positions by amount, in status order; a matched one is taken out of its list.
    std::unordered_map<Decimal, std::vector<std::size_t>> byAmount;
    for (std::size_t at = 0; at < candidates.size(); ++at) byAmount[candidates[at].amount].push_back(at);

    std::vector<StatementLineNote> notes;
    for (const BankLine& line : lines) {
        // A line after the statement date belongs to a later statement: it is neither matched nor
        // noted as missing an entry.
        if (line.date > working.statementDate) continue;
        const auto same = byAmount.find(line.amount);
        std::optional<std::size_t> best;
        std::int64_t bestDays = 0;
        if (same != byAmount.end()) {
            for (std::size_t slot = 0; slot < same->second.size(); ++slot) {
                const ReconciliationStatus::Item& candidate = candidates[same->second[slot]];
                const std::int64_t days = std::abs(candidate.entry.date.daysUntil(line.date));
                // The limit is inclusive, and a tie keeps the candidate found first. For a line of
                // 12 May, entries of the same amount on 7, 10 and 13 May lie 5, 2 and 1 days away:
                // the first is too far, the second is taken, then the third replaces it.
                if (days > matchDays || (best && days >= bestDays)) continue;
                best = slot;
                bestDays = days;
            }
        }
        if (best) {
            working.clearedLineIDs.insert(candidates[same->second[*best]].line.id);
            // Taking the entry out of its list keeps matches one to one. Two equal payments on a
            // statement need two entries; with just one entry, the second line ends up in the
            // notes.
            same->second.erase(same->second.begin() + static_cast<std::ptrdiff_t>(*best));
            continue;
        }
        StatementLineNote note{line.date, line.text, line.amount, std::nullopt};
        // What is left under this amount lies more than `matchDays` away, so it is offered as a
        // hint and not ticked. The hint is the first in status order, not the nearest. The list
        // can also be empty here, when earlier lines used up its entries.
        if (same != byAmount.end() && !same->second.empty()) {
            note.nearMatch = candidates[same->second.front()].entry.number;
        }
        notes.push_back(std::move(note));
    }
    // With nothing left over, the notes of an earlier call are cleared as well, so the list
    // describes the latest statement.
    working.unmatched = notes.empty() ? std::nullopt : std::optional(std::move(notes));
}

const char* readyMessage(AgentPermission permission) {
    return permission == AgentPermission::allow
               ? "The difference is zero. Call again with finish=true, or let the user finish it in Kelvo \u2192 "
                 "Reconciliation."
               : "The difference is zero. The user finishes it in Kelvo \u2192 Reconciliation; tell them it's ready.";
}

} // namespace

// Reads a statement's rows as bank lines, oldest first. It throws with the given text when the
// date, description and amount columns can't be found, before anything is matched.
std::vector<BankLine> statementLines(const StatementSource& statement, const Account& account,
                                     const Workspace& books) {
    const StatementMapping mapping = statementMapping(
        statement, account.id, books, "Couldn't find the date, description and amount columns in the statement.");
    const CurrencyCode currency = account.currencies.empty() ? books.reporting : account.currencies.front();
    std::vector<BankLine> found = lines(mapping, statement.table, currency.minorUnits()).lines;
    // reconcileAccount takes the last line for the statement date and searches back from it for a
    // balance, so it depends on this order. The stable sort leaves lines of the same day in the
    // order they were read.
    std::stable_sort(found.begin(), found.end(), [](const BankLine& a, const BankLine& b) { return a.date < b.date; });
    return found;
}

// Gives one state for each currency of each chosen account. The filter to bank accounts that
// aren't archived applies only when no account is named; an account without currencies of its own
// is shown in the reporting currency.
JSONValue reconciliationState(const JSONValue& input, const Workspace& books, LocalDate today) {
    std::vector<const Account*> accounts;
    if (const JSONValue* code = input["bank_account_code"];
        code != nullptr && code->kind() == JSONValue::Kind::string) {
        accounts.push_back(&AgentToolbox::account(input, "bank_account_code", books));
    } else {
        for (const Account& account : books.accounts) {
            if (account.isBank && !account.isArchived) accounts.push_back(&account);
        }
    }
    JSONValue::Array states;
    for (const Account* account : accounts) {
        if (account->currencies.empty()) {
            states.push_back(accountState(books, *account, books.reporting, today));
            continue;
        }
        for (const CurrencyCode& currency : account->currencies) {
            states.push_back(accountState(books, *account, currency, today));
        }
    }
    return JSONValue(std::move(states));
}

// Starts or continues the reconciliation of one account and currency, and finishes it when asked
// and permitted. A problem with the arguments throws before the save, so the stored ticks stay as
// they were. Once saved, a difference or a lack of ticks is no error: the work is kept and the
// answer says what is still to do.
ToolOutcome reconcileAccount(const ToolCall& call) {
    Workspace& books = call.books;
    const JSONValue& input = call.input;
    const Account& account = AgentToolbox::account(input, "bank_account_code", books);
    const std::string label = accountLabel(account);
    if (!account.isBank) throw ToolError(label + " isn't a bank, cash or card account.");
    const Uuid accountID = account.id;
    const CurrencyCode currency =
        AgentToolbox::currency(input["currency"])
            .value_or(account.currencies.empty() ? books.reporting : account.currencies.front());

    const std::optional<StatementSource> statement = statementSource(input, call.agent, call.books, &account);
    std::vector<BankLine> kept;
    if (statement) kept = statementLines(*statement, account, books);
    const std::optional<Reconciliation> last = lastFinishedReconciliation(books, accountID, currency);
    // Lines up to the last finished statement were dealt with there. With a statement finished on
    // 31 March, a file that runs from 15 March to 30 April keeps the lines from 1 April on.
    if (last) {
        std::erase_if(kept, [&](const BankLine& line) { return line.date <= last->statementDate; });
    }
    const std::optional<Reconciliation> open = openReconciliation(books, accountID, currency);

    std::optional<LocalDate> statementDate = AgentToolbox::date(input["statement_date"]);
    // A given date wins, then the latest line that was kept, then the date of the open
    // reconciliation. A call without a statement can therefore go on ticking without repeating the
    // date.
    if (!statementDate) {
        if (!kept.empty()) {
            statementDate = kept.back().date;
        } else if (open) {
            statementDate = open->statementDate;
        }
    }
    std::optional<Decimal> balance = AgentToolbox::money(input["statement_balance"], currency, "statement_balance");
    if (!balance) {
        // Not every line has to carry a balance, so the search goes back from the latest line to
        // the first one that does: lines with 120, 95 and no balance give 95.
        for (auto line = kept.rbegin(); line != kept.rend() && !balance; ++line) balance = line->balance;
    }
    if (!balance && open) balance = open->statementBalance;
    if (!statementDate) throw ToolError("statement_date is required (or pass the statement).");
    if (!balance) throw ToolError("statement_balance is required: the ending balance on the statement.");
    // The date must be later than the last finished one: after 31 March, 31 March is refused and 1
    // April is accepted.
    if (last && last->statementDate >= *statementDate) {
        throw ToolError("This account is reconciled through " + last->statementDate.toString() +
                        "; pick a later statement date.");
    }

    Reconciliation working = open ? *open : blankReconciliation(account, currency, *statementDate);
    working.statementDate = *statementDate;
    working.statementBalance = *balance;
    working.preparedBy = std::string(call.agent);
    if (statement) working.statementFile = statement->name;
    // Without lines to match, the ticks and notes of the open reconciliation stay as they are, so
    // a call that only ticks entries doesn't lose the earlier notes.
    if (!kept.empty()) matchLines(books, working, kept);

    const std::unordered_set<Uuid> finished = finishedClearedLines(books, accountID, working.currency);
    const std::optional<LocalDate> start = booksStart(books);
    for (const std::string& number : entryNumbers(input["tick"])) {
        const JournalEntry& entry = AgentToolbox::entry(number, books);
        // Only a posted entry is on the bank's side of the statement: a tick of a draft or of a
        // void entry would be kept out of sight, and one of an entry without a line here ticks
        // nothing, while the answer read as though it had been ticked.
        AgentToolbox::refuseVoid(entry, "ticked");
        if (entry.status == EntryStatus::draft) {
            throw ToolError(entry.number + " is a draft, so it isn't in the account's balance yet: post it before "
                                           "ticking it.");
        }
        bool onAccount = false;
        bool open = false;
        for (const JournalLine& line : entry.lines) {
            if (line.accountID != accountID || line.currency != working.currency) continue;
            onAccount = true;
            // A line cleared on a finished statement can't be cleared twice. It still counts as
            // being on the account, which is what separates the two errors below: no line here at
            // all, or lines that are all finished. An entry with one finished and one open line
            // gets the open one ticked.
            if (finished.contains(line.id)) continue;
            working.clearedLineIDs.insert(line.id);
            open = true;
        }
        if (!onAccount) {
            throw ToolError(entry.number + " has no " + working.currency.rawValue() + " line on " +
                            account.displayName() + ", so there is nothing of it to tick here.");
        }
        if (!open) throw ToolError(entry.number + " is already ticked on a finished statement of this account.");
        // Both ends of the range are included: an entry dated on the statement date itself, or on
        // the day the books start, can be ticked.
        if (entry.date > working.statementDate) {
            throw ToolError(entry.number + " is dated " + entry.date.toString() + ", after the statement date " +
                            working.statementDate.toString() + ", so it isn't on this statement.");
        }
        if (start && entry.date < *start) {
            throw ToolError(entry.number + " is dated before the books start (" + start->toString() +
                            "), so it counts in the opening balance, not on a statement.");
        }
    }
    // Unticks run after the matching and the ticks, so they win: an entry in both lists ends up
    // unticked, and a wrong automatic match can be undone in the same call. Erasing a line that
    // wasn't ticked does nothing.
    for (const std::string& number : entryNumbers(input["untick"])) {
        const JournalEntry& entry = AgentToolbox::entry(number, books);
        for (const JournalLine& line : entry.lines) working.clearedLineIDs.erase(line.id);
    }

    // Up to here `working` was a copy, so an entry refused halfway through the ticks left no
    // trace. It has to be in the books before finishing, because finishReconciliation is given
    // just its id.
    saveReconciliation(books, working);
    const ReconciliationStatus status = reconciliationStatus(books, working);

    JSONValue::Array notes;
    for (const StatementLineNote& note : working.unmatched.value_or(std::vector<StatementLineNote>{})) {
        notes.push_back(
            JSONValue::makeObject({{"date", JSONValue(note.date.toString())},
                                   {"text", JSONValue(note.text)},
                                   {"amount", AgentToolbox::amount(note.amount, currency)},
                                   {"same_amount_as", note.nearMatch ? JSONValue(*note.nearMatch) : JSONValue()}}));
    }
    const JSONValue* finishValue = input["finish"];
    const bool finish = finishValue != nullptr && finishValue->flag() == std::optional(true);
    const JSONValue* emptyValue = input["no_transactions"];
    const bool confirmed = emptyValue != nullptr && emptyValue->flag() == std::optional(true);
    // The no_transactions flag is passed to the block check and again to the finish itself, so
    // both judge an empty statement by the same answer.
    const std::optional<ReconciliationStatus::FinishBlock> block = status.finishBlock(confirmed);

    std::string state;
    std::string message;
    // The order of the branches matters. Finishing needs the request, the permission and no block.
    // A lack of ticks comes before the other blocks because it needs its own advice. A request to
    // finish without the permission, but with no block, falls through to the last branch, which
    // leaves the finish to the user.
    if (finish && call.permission == AgentPermission::allow && !block) {
        finishReconciliation(books, working.id, call.today, confirmed);
        state = "finished";
        message = "Reconciled through " + statementDate->toString() + ". The user can reopen it in Reconciliation.";
    } else if (block && block->reason == ReconciliationStatus::FinishBlock::Reason::nothingTicked) {
        state = "nothing_ticked";
        message = std::string(finish ? "Not finished: nothing is ticked. " : "Nothing is ticked. ") +
                  "A zero difference with no ticks doesn't show the statement was checked. Tick the entries on the "
                  "statement; if the statement really shows no transactions for this period, call again with "
                  "no_transactions=true.";
    } else if (block) {
        state = "in_progress";
        message = "Record statement lines without an entry (record_transactions), tick near matches if they're the "
                  "same, then call again.";
    } else {
        state = "ready_to_finish";
        message = readyMessage(call.permission);
    }
    JSONValue listed = unclearedItems(status, currency).first;
    return ToolOutcome{
        JSONValue::makeObject({{"account", JSONValue(label)},
                               {"statement_date", JSONValue(statementDate->toString())},
                               {"statement_balance", AgentToolbox::amount(*balance, currency)},
                               {"cleared_balance", AgentToolbox::amount(status.clearedBalance(), currency)},
                               {"difference", AgentToolbox::amount(status.difference(), currency)},
                               {"ticked", JSONValue(status.tickedCount())},
                               {"statement_lines_without_an_entry", JSONValue(std::move(notes))},
                               {"entries_not_on_statement", std::move(listed)},
                               {"status", JSONValue(state)},
                               {"message", JSONValue(message)}}),
        true};
}

} // namespace kelvo
