#include "core/agent/EntrySearch.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

using T = AgentToolbox;

constexpr std::int64_t defaultLimit = 25;
constexpr std::int64_t largestLimit = 100;

JSONValue lineJSON(const JournalLine& line, const std::unordered_map<Uuid, std::string>& accountNames,
                   const CurrencyCode& reporting) {
    const auto account = accountNames.find(line.accountID);
    const Decimal value = line.reportingAmount(reporting.minorUnits());
    const Decimal zero;
    JSONValue original;
    if (line.currency != reporting) {
        const Decimal& amount = line.debit > zero ? line.debit : line.credit;
        original = JSONValue(amount.toString() + " " + line.currency.rawValue() + " @ " + line.rate.toString());
    }
    return JSONValue::makeObject({{"account", JSONValue(account == accountNames.end() ? "?" : account->second)},
                                  {"debit", T::amount(value > zero ? value : zero, reporting)},
                                  {"credit", T::amount(value < zero ? -value : zero, reporting)},
                                  {"original", std::move(original)}});
}

} // namespace

ToolOutcome searchEntries(const ToolCall& call) {
    const Workspace& books = call.books;
    const std::optional<std::string> typed = T::string(call.input["text"]);
    const std::optional<std::string> text = typed ? std::optional(UnicodeText::lowercased(*typed)) : std::nullopt;
    const auto period = T::period(call.input, books, call.today, DatePreset::Use::list);
    // Plain bounds with flags: each side may be open.
    const bool hasFrom = period && period->first;
    const bool hasTo = period && period->second;
    const LocalDate from = hasFrom ? *period->first : LocalDate();
    const LocalDate to = hasTo ? *period->second : LocalDate();
    std::optional<Uuid> accountID;
    if (call.input["account_code"] != nullptr) accountID = T::account(call.input, "account_code", books).id;
    static constexpr std::string_view statuses[] = {"posted", "draft", "void", "all"};
    const std::string status = T::optionWord(call.input, "status", statuses).value_or("all");
    std::int64_t limit = defaultLimit;
    if (const JSONValue* value = call.input["limit"]) limit = value->integer().value_or(defaultLimit);
    limit = std::clamp<std::int64_t>(limit, 0, largestLimit);

    const std::vector<Uuid>& hiddenList = books.agentSettings.hiddenAccountIDs;
    const std::unordered_set<Uuid> hidden(hiddenList.begin(), hiddenList.end());
    // Contact names are lowered once per call, and only when a text is searched.
    std::unordered_map<Uuid, const Contact*> contacts;
    for (const Contact& contact : books.contacts) contacts.try_emplace(contact.id, &contact);
    std::unordered_map<Uuid, std::string> loweredNames;

    // Each match with its date beside it, so putting the matches in order reads the entry
    // records only where two dates tie.
    struct Match {
        LocalDate date;
        std::size_t at;
        const JournalEntry* entry;
    };
    std::vector<Match> kept;
    for (const JournalEntry& entry : books.entries) {
        if (status != "all" && enumName(entry.status) != status) continue;
        if (hasFrom && entry.date < from) continue;
        if (hasTo && entry.date > to) continue;
        if (accountID && std::none_of(entry.lines.begin(), entry.lines.end(),
                                      [&](const JournalLine& line) { return line.accountID == *accountID; })) {
            continue;
        }
        if (!hidden.empty() && std::any_of(entry.lines.begin(), entry.lines.end(),
                                           [&](const JournalLine& line) { return hidden.contains(line.accountID); })) {
            continue;
        }
        if (text) {
            // An empty text is found in no text, so it keeps no entry.
            if (text->empty()) continue;
            bool found = UnicodeText::lowercased(entry.memo).find(*text) != std::string::npos;
            if (!found && entry.contactID) {
                if (const auto contact = contacts.find(*entry.contactID); contact != contacts.end()) {
                    auto [name, made] = loweredNames.try_emplace(contact->first);
                    if (made) name->second = UnicodeText::lowercased(contact->second->name);
                    found = name->second.find(*text) != std::string::npos;
                }
            }
            if (!found) continue;
        }
        kept.push_back(Match{entry.date, kept.size(), &entry});
    }
    // Newest first by date, then by number; matches that tie on both keep their stored order.
    // Only the first `limit` are answered, so only they are put in order: O(n log limit) for n
    // matches rather than a sort of every match.
    const std::size_t answered = std::min(kept.size(), static_cast<std::size_t>(limit));
    // Books are mostly stored oldest first: taken newest first, most matches fall behind the
    // ones kept at their first comparison.
    std::reverse(kept.begin(), kept.end());
    std::partial_sort(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(answered), kept.end(),
                      [](const Match& a, const Match& b) {
                          if (a.date != b.date) return a.date > b.date;
                          if (a.entry->number != b.entry->number) return a.entry->number > b.entry->number;
                          return a.at < b.at;
                      });

    // Account names only for the entries answered.
    std::unordered_map<Uuid, std::string> accountNames;
    for (const Account& account : books.accounts) accountNames.try_emplace(account.id, account.displayName());
    JSONValue::Array answer;
    answer.reserve(answered);
    for (std::size_t at = 0; at < answered; ++at) {
        const JournalEntry* entry = kept[at].entry;
        JSONValue::Array lines;
        lines.reserve(entry->lines.size());
        for (const JournalLine& line : entry->lines) lines.push_back(lineJSON(line, accountNames, books.reporting));
        JSONValue contact;
        if (entry->contactID) {
            if (const auto found = contacts.find(*entry->contactID); found != contacts.end()) {
                contact = JSONValue(found->second->name);
            }
        }
        answer.push_back(JSONValue::makeObject({{"number", JSONValue(entry->number)},
                                                {"date", JSONValue(entry->date.toString())},
                                                {"memo", JSONValue(entry->memo)},
                                                {"status", JSONValue(enumName(entry->status))},
                                                {"contact", std::move(contact)},
                                                {"lines", JSONValue(std::move(lines))}}));
    }
    return ToolOutcome{JSONValue(std::move(answer))};
}

} // namespace kelvo
