#include <algorithm>
#include <unordered_map>

#include "core/agent/AgentToolbox.h"
#include "core/platform/Clock.h"
#include "core/records/PendingChange.h"
#include "core/worktools/ToolRefusal.h"

namespace kelvo {

namespace {

const std::string waitingMessage =
    "Checked and waiting for the user: Kelvo shows it on Overview under Needs attention. Tell them. See what they "
    "decided with list_proposals.";

ToolOutcome waiting(const PendingChange& change) {
    return ToolOutcome{JSONValue::makeObject({{"status", "waiting_for_approval"},
                                              {"id", JSONValue(change.id.toString())},
                                              {"message", JSONValue(waitingMessage)}}),
                       true};
}

/// The outcome of a call that said it changed the books but left them exactly as they were (a
/// contact saved with the details it has, a name renamed to itself): nothing to record or save.
/// An answer that says what the call did in its status tells the agent that nothing changed;
/// any other (the setup checklist beside which a reading tool keeps its notes) stands as it is.
ToolOutcome leftAsTheyWere(ToolOutcome outcome) {
    outcome.changed = false;
    if (outcome.result["status"] == nullptr) return outcome;
    return AgentToolbox::unchanged(std::move(outcome.result),
                                   "Nothing changed: the books already hold exactly this, so there is nothing to save "
                                   "or undo.");
}

bool asksForApproval(const JSONValue& result) {
    const JSONValue* status = result["status"];
    return status != nullptr && status->kind() == JSONValue::Kind::string && status->string() == "needs_approval";
}

/// Refuses one currency text unless, trimmed of spaces and tabs and upper-cased, it is empty or
/// a known code. The message quotes the text as the agent wrote it.
void checkCurrency(const std::string& written) {
    const JSONValue value(written);
    const std::optional<std::string> code = AgentToolbox::currencyText(&value);
    if (!code) return;
    // Compared as text: a code is made only from what is known, never from what an agent typed.
    const std::vector<CurrencyCode>& known = CurrencyCode::all();
    if (std::any_of(known.begin(), known.end(), [&](const CurrencyCode& each) { return each.rawValue() == *code; })) {
        return;
    }
    std::string message = written + " isn't a currency code. Use the 3-letter ISO code, e.g. USD, EUR or IDR.";
    if (const std::optional<CurrencyCode> hint = CurrencyCode::suggestion(written, "en")) {
        message += " Did you mean " + hint->rawValue() + " (" + hint->name("en") + ")?";
    }
    throw ToolError(message);
}

/// The significant digits of `text` when it is a number as amounts are written (a sign, digits
/// with grouping commas, a point, an exponent): from the first nonzero digit to the last; none
/// for any other text.
std::optional<std::size_t> significantDigits(std::string_view text) {
    std::size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    std::size_t first = std::string_view::npos;
    std::size_t last = 0;
    std::size_t digits = 0; // digits seen, the point and commas not counted
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            if (c != '0') {
                if (first == std::string_view::npos) first = digits;
                last = digits;
            }
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c != ',' || point) {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size()) {
        // Only an exponent may follow: "e" or "E", a sign, digits.
        if (text[at] != 'e' && text[at] != 'E') return std::nullopt;
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        if (at == text.size()) return std::nullopt;
        for (; at < text.size(); ++at) {
            if (text[at] < '0' || text[at] > '9') return std::nullopt;
        }
    }
    return first == std::string_view::npos ? 0 : last - first + 1;
}

void checkExactNumber(std::string_view key, std::string_view text) {
    const std::optional<std::size_t> digits = significantDigits(text);
    if (!digits || *digits <= static_cast<std::size_t>(Decimal::maxDigits)) return;
    throw ToolError((key.empty() ? std::string("A number") : "The " + std::string(key)) + " has " +
                    std::to_string(*digits) + " significant digits, more than the " +
                    std::to_string(Decimal::maxDigits) +
                    " the books keep exactly, so nothing was changed. Round it, or split it into smaller amounts.");
}

void checkExactNumbers(const JSONValue& value, std::string_view key) {
    if (const std::optional<std::string_view> text = value.stringView()) {
        checkExactNumber(key, *text);
    } else if (const JSONValue::Array* elements = value.array()) {
        for (const JSONValue& element : *elements) checkExactNumbers(element, key);
    } else if (const JSONValue::Object* members = value.object()) {
        for (const auto& [name, member] : *members) checkExactNumbers(member, name);
    }
}

bool isText(const JSONValue& value) {
    return value.kind() == JSONValue::Kind::string || value.kind() == JSONValue::Kind::number;
}

const std::unordered_map<std::string_view, AgentArea>& areas() {
    using A = AgentArea;
    static const std::unordered_map<std::string_view, AgentArea> table{
        // Base and setup tools.
        {"draft_journal_entry", A::journal},
        {"post_entry", A::journal},
        {"void_entry", A::journal},
        {"record_journal_entries", A::journal},
        {"recategorize_entry", A::transactions},
        {"record_transactions", A::transactions},
        {"import_statement", A::transactions},
        {"draft_document", A::documents},
        {"issue_document", A::documents},
        {"record_payment", A::documents},
        {"save_contact", A::contacts},
        {"propose_setup", A::settings},
        {"save_account", A::settings},
        {"rename_account_group", A::settings},
        // Work tools (their reading tools are `read` like every unlisted name).
        {"edit_draft_entry", A::journal},
        {"delete_draft_entry", A::journal},
        {"edit_draft_document", A::documents},
        {"delete_draft_document", A::documents},
        {"void_document", A::documents},
        {"credit_document", A::documents},
        {"record_refund", A::documents},
        {"remove_payment", A::documents},
        {"update_quote", A::documents},
        {"set_exchange_rate", A::transactions},
        {"save_import_rule", A::transactions},
        {"attach_file", A::transactions},
        {"file_tax_return", A::transactions},
        {"pay_tax_return", A::transactions},
        {"reconcile_account", A::reconciliation},
        {"save_recurring", A::planning},
        {"save_budget", A::planning},
        {"save_goal", A::planning},
        {"save_scenario", A::planning},
        // Sale invoice and brands.
        {"invoice_from_sale", A::documents},
        {"save_brand", A::brands},
        {"delete_brand", A::brands},
        // Investments.
        {"save_holding", A::investments},
        {"record_trade", A::investments},
        {"set_prices", A::investments},
        {"revalue_holdings", A::investments},
        {"import_trades", A::investments},
        {"rename_holding_name", A::investments},
    };
    return table;
}

/// The refusal of a call whose area the user switched off for this agent.
ToolRefusal switchedOff(std::string_view agent, AgentArea area) { return ToolRefusal::gate(agent, area == AgentArea::read); }

} // namespace

AgentArea AgentToolbox::area(std::string_view name) {
    const auto& table = areas();
    const auto found = table.find(name);
    return found == table.end() ? AgentArea::read : found->second;
}

bool AgentToolbox::changesBooks(std::string_view name) {
    return area(name) != AgentArea::read || name == "update_setup";
}

void AgentToolbox::checkCurrencies(const JSONValue& input) {
    if (const JSONValue::Array* elements = input.array()) {
        for (const JSONValue& element : *elements) checkCurrencies(element);
        return;
    }
    const JSONValue::Object* members = input.object();
    if (members == nullptr) return;
    for (const auto& [key, value] : *members) {
        if ((key == "currency" || key == "reporting_currency") && isText(value)) {
            checkCurrency(*value.string());
        } else if (key == "currencies" && value.array() != nullptr) {
            for (const JSONValue& element : *value.array()) {
                if (isText(element)) checkCurrency(element.string().value_or(""));
            }
        } else {
            checkCurrencies(value);
        }
    }
}

void AgentToolbox::checkExactNumbers(const JSONValue& input) { kelvo::checkExactNumbers(input, ""); }

ToolOutcome AgentToolbox::run(std::string_view name, const JSONValue& given, Workspace& books, LocalDate today,
                              std::string_view agent, AgentPermission permission) {
    // Fails closed: a switched-off area runs nothing, not even a tool that only drafts.
    if (permission == AgentPermission::off) throw switchedOff(agent, area(name));
    checkArgumentNames(name, given);
    // From here on the call is the one with its values in their kinds, and so is what waits.
    const JSONValue input = checkArgumentKinds(name, readTextsAsShown(given));
    checkCurrencies(input);
    checkExactNumbers(input);

    // The call works on a copy-on-write copy that replaces the books only when it returns, so
    // a call that fails half-way leaves nothing behind.
    Workspace working = books;
    ToolOutcome result = perform(name, input, working, today, agent, permission);
    if (permission != AgentPermission::ask || !isQueueable(name) || !asksForApproval(result.result)) {
        if (result.changed && working == books) return leftAsTheyWere(std::move(result));
        books = std::move(working);
        return result;
    }

    // A dry run with full permission, so a refused change reaches the agent now rather than the
    // user later, and a call that would change nothing is answered now instead of waiting for
    // an approval that would do nothing. Otherwise its answer and its copy are thrown away.
    {
        Workspace dry = books;
        ToolOutcome tried = perform(name, input, dry, today, agent, AgentPermission::allow);
        if (!tried.changed) return tried;
        if (dry == books) return leftAsTheyWere(std::move(tried));
    }

    const std::string text = input.text();
    for (const PendingChange& change : books.pending) {
        if (change.agent == agent && change.tool == name && change.input == text) return waiting(change);
    }
    auto [summary, arguments] = describe(name, input, books);
    std::optional<std::string> reason = string(input["reason"]);
    if (reason && reason->empty()) reason.reset();
    PendingChange change{Uuid::random(), std::string(agent), Clock::now(),         std::string(name),
                         text,           std::move(summary), std::move(arguments), std::move(reason)};
    ToolOutcome answer = waiting(change);
    books.pending.append(std::move(change));
    return answer;
}

} // namespace kelvo
