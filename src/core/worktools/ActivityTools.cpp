#include <algorithm>
#include <unordered_map>

#include "core/agent/AgentToolbox.h"
#include "core/agent/ChangeRecord.h"
#include "core/base/UnicodeText.h"
#include "core/history/ChangeTitle.h"
#include "core/history/UndoStates.h"
#include "core/money/Format.h"
#include "core/records/AgentProposal.h"
#include "core/records/ChangeSet.h"
#include "core/records/Contact.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

constexpr std::int64_t defaultLimit = 20;
constexpr std::int64_t largestLimit = 100;

JSONValue optionalText(const std::optional<std::string>& text) { return text ? JSONValue(*text) : JSONValue(); }

/// The summary with each argument put in place of the next "%@"; arguments without a
/// placeholder left are dropped, placeholders without an argument stay.
std::string filledIn(std::string summary, const std::vector<std::string>& arguments) {
    std::size_t from = 0;
    for (const std::string& argument : arguments) {
        const std::size_t at = summary.find("%@", from);
        if (at == std::string::npos) break;
        summary.replace(at, 2, argument);
        from = at + argument.size();
    }
    return summary;
}

// The money a change moved as decimal text and its currency code ("500.00 USD"); null for none.
JSONValue amountOf(const Workspace& books, const ChangeSet& set, const TitleIndex& index) {
    const std::optional<Money> amount = changeAmount(books, set, index);
    if (!amount) return JSONValue();
    return JSONValue(Format::csv(amount->amount, amount->currency.minorUnits()) + " " + amount->currency.rawValue());
}

JSONValue activityItem(const Workspace& books, const ChangeSet& set, const TitleIndex& index, bool undone) {
    return JSONValue::makeObject({{"date", JSONValue(isoTime(set.date))},
                                  {"title", JSONValue(englishText(titleOfChange(books, set, index)))},
                                  {"amount", amountOf(books, set, index)},
                                  {"by", JSONValue(set.author.isAgent() ? set.author.name : std::string("the user"))},
                                  {"action", JSONValue(enumName(set.summary.action))},
                                  {"what", JSONValue(set.summary.target)},
                                  {"records", JSONValue(set.summary.count)},
                                  {"kind", JSONValue(set.summary.collection)},
                                  {"reviewed", JSONValue(set.reviewed)},
                                  {"undone", JSONValue(undone)},
                                  {"is_an_undo", JSONValue(set.undoes.has_value())}});
}

} // namespace

JSONValue activityList(const JSONValue& input, const Workspace& books) {
    std::int64_t limit = defaultLimit;
    if (const JSONValue* value = input["limit"]) limit = value->integer().value_or(defaultLimit);
    limit = std::clamp<std::int64_t>(limit, 1, largestLimit);

    std::optional<std::string> agent;
    if (const JSONValue* value = input["agent"]; value != nullptr && value->kind() == JSONValue::Kind::string) {
        agent = UnicodeText::lowercased(*value->string());
    }
    const JSONValue* unreviewedValue = input["unreviewed"];
    const bool unreviewed = unreviewedValue != nullptr && unreviewedValue->flag() == std::optional(true);

    // Authors are few and change sets many: each distinct name is lower-cased once per call.
    std::unordered_map<std::string_view, bool> nameMatches;
    const auto byAgent = [&](const ChangeAuthor& author) {
        if (!agent) return true;
        const auto [found, added] = nameMatches.try_emplace(author.name, false);
        if (added) found->second = UnicodeText::lowercased(author.name) == *agent;
        return found->second;
    };

    // What the titles look up, each table made at its first use: an undo is named by what it
    // undid, a trade by its holding.
    const TitleIndex index(books);
    // Undone as the window's log reads it: through every undo and redo after the set, whatever
    // links books saved by an older version left on it.
    const std::shared_ptr<const UndoStates> states = undoStates(books.history);
    JSONValue::Array items;
    const auto& sets = books.history.elements();
    for (auto each = sets.rbegin(); each != sets.rend() && std::ssize(items) < limit; ++each) {
        const ChangeSet& set = **each;
        const bool undone = states->isUndone(set);
        if (unreviewed && (!set.author.isAgent() || set.reviewed || undone)) continue;
        if (!byAgent(set.author)) continue;
        items.push_back(activityItem(books, set, index, undone));
    }
    return JSONValue(std::move(items));
}

JSONValue proposalList(const Workspace& books) {
    JSONValue::Array waiting;
    for (const AgentProposal& proposal : books.proposals) {
        waiting.push_back(JSONValue::makeObject({{"agent", JSONValue(proposal.agent)},
                                                 {"note", optionalText(proposal.note)},
                                                 {"since", JSONValue(isoTime(proposal.created))},
                                                 {"accounts", JSONValue(proposal.accounts.size())},
                                                 {"opening_balances", JSONValue(proposal.openingBalances.has_value())},
                                                 {"contacts", JSONValue(proposal.contacts.size())},
                                                 {"tax_codes", JSONValue(proposal.taxCodes.size())}}));
    }
    JSONValue::Array changes;
    for (const PendingChange& change : books.pending) {
        // The document or entry it works on as the user knows it, also in "what": a draft given
        // by its id is named by its kind and contact, which is what the user sees.
        const std::optional<ChangeRecord> record = ChangeRecord::of(change, books);
        const std::vector<std::string> arguments =
            record ? record->arguments(change, record->shortName()) : change.arguments;
        changes.push_back(JSONValue::makeObject({{"id", JSONValue(change.id.toString())},
                                                 {"agent", JSONValue(change.agent)},
                                                 {"tool", JSONValue(change.tool)},
                                                 {"what", JSONValue(filledIn(change.summary, arguments))},
                                                 {"record", record ? JSONValue(record->label()) : JSONValue()},
                                                 {"since", JSONValue(isoTime(change.created))},
                                                 {"reason", optionalText(change.reason)}}));
    }
    JSONValue::Array recent;
    const auto& outcomes = books.proposalOutcomes.elements();
    for (auto each = outcomes.rbegin(); each != outcomes.rend(); ++each) {
        const ProposalOutcome& outcome = **each;
        recent.push_back(JSONValue::makeObject({{"id", JSONValue(outcome.id.toString())},
                                                {"agent", JSONValue(outcome.agent)},
                                                {"note", optionalText(outcome.note)},
                                                {"result", JSONValue(enumName(outcome.result))},
                                                {"date", JSONValue(isoTime(outcome.date))}}));
    }
    return JSONValue::makeObject({{"waiting", JSONValue(std::move(waiting))},
                                  {"waiting_changes", JSONValue(std::move(changes))},
                                  {"recent", JSONValue(std::move(recent))}});
}

} // namespace kelvo
