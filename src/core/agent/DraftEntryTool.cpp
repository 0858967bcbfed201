/*
 * Turns an agent's call into one journal entry and records it in the books. The lines are read
 * first, each with its account, currency, rate and amounts, then the entry is put together around
 * them, validated and handed to `record`. Faults found on the way leave as `ToolError` with a
 * sentence the agent can act on, and a `LedgerError` is translated where the agent could mend the
 * call. The random line ids tie the two halves together, since a refusal finds its line by id.
 */
#include "core/agent/DraftEntryTool.h"

#include <algorithm>
#include <unordered_set>

#include "core/agent/AgentToolbox.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/LedgerError.h"

namespace kelvo {

// Words a `LedgerError` for the agent. Faults of the whole entry are answered first, because they
// belong to no single line; the rest are looked up by line id in `entry`, which must therefore
// still hold its lines.
std::string AgentToolbox::entryRefusal(const LedgerError& error, const JournalEntry& entry) {
    if (error.errorCase() == LedgerError::Case::unbalanced) {
        return "Debits (" + error.debits().toString() + ") and credits (" + error.credits().toString() +
               ") must be equal.";
    }
    if (error.errorCase() == LedgerError::Case::tooFewLines) return "An entry needs at least two lines.";
    // The agent's lines have no ids of their own: the sentence names the line by its place.
    const auto at = std::find_if(entry.lines.begin(), entry.lines.end(),
                                 [&error](const JournalLine& line) { return line.id == error.lineID(); });
    const std::string sentence(ledgerErrorTemplate(error.errorCase()).view());
    if (at == entry.lines.end()) return sentence;
    return "Line " + std::to_string(at - entry.lines.begin() + 1) + ": " + sentence;
}

std::vector<JournalLine> AgentToolbox::journalLines(const JSONValue* value, const Workspace& books,
                                                    LocalDate rateDate) {
    // No lines, a value of another kind and one line are all the same fault of the entry.
    const JSONValue::Array* elements = value != nullptr ? value->array() : nullptr;
    if (elements == nullptr || elements->size() < 2) throw ToolError("An entry needs at least two lines.");
    std::vector<JournalLine> lines;
    lines.reserve(elements->size());
    for (const JSONValue& element : *elements) {
        const Account& account = AgentToolbox::account(element, "account_code", books);
        const CurrencyCode currency = AgentToolbox::currency(element["currency"]).value_or(books.reporting);
        Decimal rate(1);
        // A line in the reporting currency keeps rate 1, and a "rate" passed with it is not read.
        // For other currencies the call's own rate wins over the one in the books.
        if (currency != books.reporting) {
            std::optional<Decimal> given = AgentToolbox::decimal(element["rate"], "rate");
            if (!given) given = books.rates.rate(currency, rateDate);
            if (!given) {
                throw ToolError("No " + currency.rawValue() + " rate is entered. Pass rate or ask the user for one.");
            }
            rate = *given;
        }
        // In the line's currency: an amount finer than its smallest unit is refused.
        const auto amount = [&](std::string_view key) {
            // A side left out counts as zero, so a line may name just its debit or its credit.
            return AgentToolbox::money(element[key], currency, key).value_or(Decimal());
        };
        JournalLine line;
        // The id must be set before validation: `entryRefusal` compares it with the error's line
        // id to find the place.
        line.id = Uuid::random();
        line.accountID = account.id;
        line.debit = amount("debit");
        line.credit = amount("credit");
        line.currency = currency;
        line.rate = rate;
        line.memo = AgentToolbox::string(element["memo"]);
        lines.push_back(std::move(line));
    }
    return lines;
}

ToolOutcome draftEntry(const ToolCall& call) {
    const JSONValue& input = call.input;
    Workspace& books = call.books;
    const JSONValue* post = input["post"];
    // Asking to post without the `allow` permission is no error: the entry is saved as a draft and
    // the answer's status says so.
    const bool posting = post != nullptr && post->flag() == true && call.permission == AgentPermission::allow;
    std::vector<JournalLine> lines = AgentToolbox::journalLines(input["lines"], books, call.today);

    std::optional<Uuid> contactID;
    if (const std::optional<std::string> name = AgentToolbox::string(input["contact_name"])) {
        const std::string_view trimmed = trimmingSpacesAndTabs(*name);
        // A blank name is not looked up, and a lookup that finds nothing leaves the entry without
        // a contact.
        const Contact* contact = trimmed.empty() ? nullptr : AgentToolbox::contactNamed(trimmed, books);
        if (contact != nullptr) contactID = contact->id;
    }
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.date = AgentToolbox::date(input["date"]).value_or(call.today);
    // The number is chosen for the entry's date, so the date has to be set first.
    entry.number = nextEntryNumber(books, entry.date);
    entry.memo = AgentToolbox::string(input["memo"]).value_or("Drafted by " + std::string(call.agent));
    entry.lines = std::move(lines);
    entry.status = posting ? EntryStatus::posted : EntryStatus::draft;
    entry.source = EntrySource::agent(std::string(call.agent));
    entry.contactID = contactID;

    std::unordered_set<Uuid> accounts;
    for (const Account& account : books.accounts) accounts.insert(account.id);
    try {
        entry.validate(accounts, books.reporting.minorUnits());
    } catch (const LedgerError& error) {
        throw ToolError(AgentToolbox::entryRefusal(error, entry));
    }
    // Number, total and date are taken now because `record` is given the entry by move; the answer
    // and the closed period message below need them afterwards.
    const std::string number = entry.number;
    const Decimal total = entry.totalDebits(books.reporting.minorUnits());
    const LocalDate date = entry.date;
    try {
        record(books, std::move(entry));
    } catch (const LedgerError& error) {
        // A closed period is the one refusal reworded here, as another date can solve it. Other
        // ledger errors go on to the caller unchanged.
        if (error.errorCase() != LedgerError::Case::periodClosed) throw;
        throw ToolError(date.toString() + " is in a closed period; pick a later date.");
    }
    return ToolOutcome{
        JSONValue::makeObject(
            {{"status", posting ? "posted" : "draft"},
             {"number", JSONValue(number)},
             {"total", AgentToolbox::amount(total, books.reporting)},
             {"message", JSONValue(posting ? "Posted. It is marked as made by " + std::string(call.agent) +
                                                 " and the user can undo it in Activity."
                                           : std::string("Saved as a draft. The user must review and post it in the "
                                                         "app before it counts."))}}),
        true};
}

} // namespace kelvo
