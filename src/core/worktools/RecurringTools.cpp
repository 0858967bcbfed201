/*
 * Lists the books' recurring items for an agent and saves them from its arguments. saveRecurring
 * looks the name up and then takes one of two ways: a new name with invoice_from or bill_from
 * turns that document into a repeating template, and anything else adds a plain item or merges the
 * arguments into a copy of the stored one. Both ways set the start and the frequency before the
 * interval and times, because the later checks look at them. The next run is worked out before the
 * item is handed over for saving, and arguments that are refused throw before that point.
 */
#include <algorithm>
#include <unordered_map>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/money/EnglishCount.h"
#include "core/recurring/DueRecurring.h"
#include "core/recurring/RecurringRuns.h"
#include "core/recurring/RecurringSchedule.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

// Nothing means the argument wasn't given as a whole number, which lets the callers keep a stored
// value or use a default.
std::optional<std::int64_t> wholeNumber(const JSONValue* value) {
    return value != nullptr ? value->integer() : std::nullopt;
}

std::optional<bool> flagArgument(const JSONValue* value) { return value != nullptr ? value->flag() : std::nullopt; }

std::optional<std::string> textArgument(const JSONValue* value) { return AgentToolbox::string(value); }

// Puts the schedule into words. An interval of 2 or more becomes a prefix: weekly on weekday 3
// reads "weekly on weekday 3" without an interval and "every 2 weeks on weekday 3" with an
// interval of 2.
std::string scheduleText(const RecurringItem& item) {
    const std::string prefix =
        item.interval && *item.interval >= 2 ? "every " + std::to_string(*item.interval) + " " : std::string();
    const auto number = [](std::int64_t value) { return std::to_string(value); };
    return std::visit(
        [&](const auto& frequency) -> std::string {
            using F = std::decay_t<decltype(frequency)>;
            if constexpr (std::is_same_v<F, frequency::Weekly>) {
                return (prefix.empty() ? "weekly" : prefix + "weeks") + " on weekday " + number(frequency.weekday);
            } else if constexpr (std::is_same_v<F, frequency::Monthly>) {
                return (prefix.empty() ? "monthly" : prefix + "months") + " on day " + number(frequency.day);
            } else if constexpr (std::is_same_v<F, frequency::Quarterly>) {
                return "quarterly from month " + number(frequency.startMonth) + ", day " + number(frequency.day);
            } else if constexpr (std::is_same_v<F, frequency::Yearly>) {
                return (prefix.empty() ? "yearly" : prefix + "years") + " on " + number(frequency.month) + "/" +
                       number(frequency.day);
            } else {
                // Daily is what remains after the other types. The wording for a single day leaves
                // the count out, so it picks the start date by its position as the second
                // argument.
                return englishCount("every %ld days from %@", "every day from %2$@", item.every(),
                                    {item.start.toString()});
            }
        },
        item.frequency);
}

// The first run from today, searched as far as the Recurring screen looks for an item's next
// run, so a rare item (every two years, every five) is dated for agents as it is there.
JSONValue nextRun(const RecurringItem& item, LocalDate today) {
    const std::vector<LocalDate> runs = occurrences(item, today, nextRunSearchEnd(item, today));
    // The far date stands for "no date".
    return runs.empty() || !(runs.front() < farDate) ? JSONValue() : JSONValue(runs.front().toString());
}

// These are the words that savePlain reads back from "when_due", so an agent can send a listed
// value unchanged. The internal action `record` is called "post" on the outside.
std::string_view dueActionText(DueAction action) {
    switch (action) {
    case DueAction::createDraft: return "create_draft";
    case DueAction::record: return "post";
    case DueAction::remind: return "remind";
    }
    return "create_draft";
}

/// The template of a repeating invoice or bill as each document is made from it, in `currency`:
/// its lines with their discount and tax code, and the subtotal and tax they add up to, so the
/// item's amount reads as the sum of its parts.
JSONValue templateJSON(const RepeatingInvoice& invoice, const CurrencyCode& currency, const Workspace& books) {
    // Stays empty when the template has no contact or the books no longer hold it, so the key is
    // still there in the answer.
    std::string contact;
    if (invoice.contactID) {
        for (const Contact& candidate : books.contacts) {
            if (candidate.id == *invoice.contactID) {
                contact = candidate.name;
                break;
            }
        }
    }
    const std::vector<TaxCode> codes = taxCodesOf(books);
    // A line without a tax code, or with an id that isn't among the codes, gives a null value
    // instead of an error.
    const auto codeOf = [&](const std::optional<Uuid>& id) {
        const auto found = std::find_if(codes.begin(), codes.end(), [&](const TaxCode& code) { return code.id == id; });
        return found != codes.end() ? JSONValue(found->code) : JSONValue();
    };
    JSONValue::Array lines;
    for (const DocumentLine& line : invoice.lines) {
        JSONValue::Object shown{{"description", JSONValue(line.description)},
                                {"quantity", AgentToolbox::number(line.quantity)},
                                {"unit_price", AgentToolbox::number(line.unitPrice)},
                                {"tax_code", codeOf(line.taxCodeID)},
                                {"net", AgentToolbox::amount(line.net(currency), currency)}};
        // The key tells how to read the number: a discount of 10 appears as discount_percent or as
        // discount_amount, and a line without a discount has neither key.
        if (line.discount) {
            shown.emplace(line.discount->kind == LineDiscountKind::percent ? "discount_percent" : "discount_amount",
                          AgentToolbox::number(line.discount->value));
        }
        lines.push_back(JSONValue(std::move(shown)));
    }
    // The figures of a document made from the template, as its invoice or bill adds them up.
    BusinessDocument made;
    made.currency = currency;
    made.lines = invoice.lines;
    return JSONValue::makeObject(
        {{invoice.isBill() ? "supplier" : "customer", JSONValue(contact)},
         {"lines", JSONValue(std::move(lines))},
         {"subtotal", AgentToolbox::amount(made.subtotal(), currency)},
         {"tax", AgentToolbox::amount(made.tax(codes), currency)},
         {"due_days", JSONValue(invoice.dueDays)},
         {"copied_from", invoice.sourceNumber ? JSONValue(*invoice.sourceNumber) : JSONValue()}});
}

// Says how many runs are left, or null for an item without a limit. The runs made are counted from
// the schedule's nominal dates up to the day generated through: with 12 times and 5 such dates, 7
// remain. The result doesn't go below zero, even if the limit was lowered under the number already
// made.
JSONValue remainingRuns(const RecurringItem& item) {
    if (!item.times) return JSONValue();
    // An item that hasn't generated anything is treated as done up to the day before its start,
    // which makes the count below zero runs made.
    const LocalDate through = item.generatedThrough ? *item.generatedThrough : item.start.addingDays(-1);
    // Nothing is made before the start.
    const auto made = through < item.start ? 0 : static_cast<std::int64_t>(nominalDates(item, through).size());
    return JSONValue(std::max<std::int64_t>(0, *item.times - made));
}

/// Interval, times and the varying-amount flag, shared by both ways of saving.
void applySchedule(const JSONValue& input, RecurringItem& item) {
    // Arguments left out change nothing, so this works on new and stored items alike. It expects
    // the frequency to be set already, because the last check depends on it.
    if (input.object() == nullptr) return;
    if (const std::optional<std::int64_t> interval = wholeNumber(input["interval"])) {
        if (*interval < 1 || *interval > 366) throw ToolError("interval must be between 1 and 366");
        // An interval of 1 is the plain schedule and is stored as no interval. In the same way 0
        // times means no limit, and a false amount_varies is stored as unset.
        item.interval = *interval == 1 ? std::nullopt : interval;
    }
    if (const std::optional<std::int64_t> times = wholeNumber(input["times"])) {
        if (*times < 0) throw ToolError("times can't be negative");
        item.times = *times == 0 ? std::nullopt : times;
    }
    if (const std::optional<bool> varies = flagArgument(input["amount_varies"])) {
        item.amountVaries = *varies ? std::optional(true) : std::nullopt;
    }
    // Because an interval of 1 is stored as none, the input is checked too: daily with interval 1
    // passes, while daily with no interval given or stored is refused.
    if (std::holds_alternative<frequency::Daily>(item.frequency) && !item.interval && input["interval"] == nullptr) {
        throw ToolError("daily needs interval: the number of days between each, e.g. 30");
    }
}

std::int64_t clamped(std::int64_t value, std::int64_t highest) { return std::clamp<std::int64_t>(value, 1, highest); }

// Makes a new item that repeats an existing invoice or bill. The document supplies the template,
// and the arguments may then change the start, the monthly day and the schedule.
ToolOutcome copyDocument(const ToolCall& call, const std::string& name, const std::string& number, bool wantsBill) {
    Workspace& books = call.books;
    const BusinessDocument& document = AgentToolbox::document(number, books);
    const bool isBill = document.kind == DocumentKind::bill;
    // The argument the agent used has to agree with the kind of document, so a bill passed as an
    // invoice is refused with a pointer to the right argument.
    if (isBill != wantsBill) {
        throw ToolError(number + " is " + (isBill ? "a bill: use bill_from" : "an invoice: use invoice_from") + ".");
    }
    RecurringItem item;
    try {
        // A failure here becomes a ToolError, so the agent reads advice it can act on instead of
        // an internal error.
        item = repeatingInvoice(books, document.id, call.today);
    } catch (const Error&) {
        throw ToolError(number + " can't be repeated: use one with lines.");
    }
    item.name = name;
    if (const std::optional<LocalDate> start = AgentToolbox::date(call.input["start"])) item.start = *start;
    if (AgentToolbox::optionWord(call.input, "save_recurring", "when_due") == "post") item.dueAction = DueAction::record;
    if (const std::optional<std::int64_t> day = wholeNumber(call.input["day"])) {
        // A given day makes the item monthly on that day, limited to 1 to 31: 45 becomes 31 and 0
        // becomes 1.
        item.frequency = frequency::Monthly{clamped(*day, 31)};
    }
    applySchedule(call.input, item);
    // This has to follow the final start date. Ending on the day before leaves the start itself
    // still to be made: a start of 10 May counts as generated through 9 May.
    item.generatedThrough = item.start.addingDays(-1);
    JSONValue next = nextRun(item, call.today);
    save(books, std::move(item));
    return ToolOutcome{
        JSONValue::makeObject(
            {{"status", "added"}, {"name", JSONValue(name)}, {"repeats", JSONValue(number)}, {"next", next}}),
        true};
}

// Sets the frequency from its word. The day and month are read only along with a frequency and
// otherwise come from the item's start, so the start must be set first: yearly with a start of 15
// March and nothing else gives month 3, day 15.
void applyFrequency(const JSONValue& input, RecurringItem& item) {
    const std::optional<std::string> frequency = textArgument(input["frequency"]);
    if (!frequency) return;
    const std::int64_t day = wholeNumber(input["day"]).value_or(item.start.day());
    const std::int64_t month = wholeNumber(input["month"]).value_or(item.start.month());
    if (*frequency == "weekly") {
        // A weekday out of range is refused and not limited like the days and months below, since
        // 8 would otherwise quietly become 7, a Saturday.
        if (day < 1 || day > 7) throw ToolError("For weekly, day is the weekday 1\u20137 (1 = Sunday)");
        item.frequency = frequency::Weekly{day};
    } else if (*frequency == "monthly") {
        item.frequency = frequency::Monthly{clamped(day, 31)};
    } else if (*frequency == "quarterly") {
        item.frequency = frequency::Quarterly{clamped(month, 12), clamped(day, 31)};
    } else if (*frequency == "yearly") {
        item.frequency = frequency::Yearly{clamped(month, 12), clamped(day, 31)};
    } else if (*frequency == "daily") {
        item.frequency = frequency::Daily{};
    } else {
        throw ToolError("frequency must be daily, weekly, monthly, quarterly or yearly");
    }
}

// Adds a plain item when `existing` is null, or else changes a copy of the stored one. The order
// of the steps matters: start, frequency, schedule, currency, amount and rate, then the accounts.
ToolOutcome savePlain(const ToolCall& call, const std::string& name, const RecurringItem* existing) {
    Workspace& books = call.books;
    const JSONValue& input = call.input;
    // A new item has no stored values to fall back on, so these four have to be given. A change
    // may leave any of them out.
    if (existing == nullptr && (input["amount"] == nullptr || input["debit_account_code"] == nullptr ||
                                input["credit_account_code"] == nullptr || input["frequency"] == nullptr)) {
        throw ToolError("A new recurring item needs frequency, amount, debit_account_code and credit_account_code.");
    }
    const std::optional<LocalDate> givenStart = AgentToolbox::date(input["start"]);
    const LocalDate start = givenStart ? *givenStart : existing != nullptr ? existing->start : call.today;
    RecurringItem item;
    if (existing != nullptr) {
        item = *existing;
    } else {
        item.id = Uuid::random();
        item.name = name;
        item.frequency = frequency::Monthly{start.day()};
        item.amount = Money(Decimal(), books.reporting);
        item.rate = Decimal(1);
        // Random ids hold the places until the account codes, required for a new item, are looked
        // up below.
        item.debitAccountID = Uuid::random();
        item.creditAccountID = Uuid::random();
    }
    item.start = start;
    applyFrequency(input, item);
    applySchedule(input, item);
    // Leaving the end out keeps the stored one; an end that is given but reads as no date removes
    // it.
    if (const JSONValue* end = input["end"]) item.end = AgentToolbox::date(end);

    const std::optional<CurrencyCode> named = AgentToolbox::currency(input["currency"]);
    // An amount without a currency is taken in the reporting currency, even when the stored item
    // is in another one. With neither given, the item's own currency stays.
    const CurrencyCode currency = named ? *named : input["amount"] != nullptr ? books.reporting : item.amount.currency;
    if (const std::optional<Decimal> amount = AgentToolbox::money(input["amount"], currency, "amount")) {
        if (*amount <= Decimal()) throw ToolError("amount must be above zero");
        item.amount = Money(*amount, currency);
    }
    // A rate is taken only above zero; the reporting currency always has rate 1.
    if (currency == books.reporting) {
        item.rate = Decimal(1);
    } else {
        std::optional<Decimal> rate = AgentToolbox::decimal(input["rate"], "rate");
        // The books' rate for today is used only when no rate is given, and on a change too, where
        // it replaces the stored rate. A given rate of zero isn't replaced by it but refused.
        if (!rate) rate = books.rates.rate(currency, call.today);
        if (!rate || *rate <= Decimal()) {
            throw ToolError("No " + currency.rawValue() +
                            " rate is entered. Pass rate or set one with set_exchange_rate.");
        }
        item.rate = *rate;
    }
    if (input["debit_account_code"] != nullptr)
        item.debitAccountID = AgentToolbox::account(input, "debit_account_code", books).id;
    if (input["credit_account_code"] != nullptr) {
        item.creditAccountID = AgentToolbox::account(input, "credit_account_code", books).id;
    }
    // Checked after both lookups, because changing one account may make it equal to the stored
    // other one.
    if (item.debitAccountID == item.creditAccountID) throw ToolError("The debit and credit accounts must differ.");
    if (const std::optional<std::string> due = AgentToolbox::optionWord(input, "save_recurring", "when_due")) {
        if (*due == "post") item.dueAction = DueAction::record;
        if (*due == "remind") item.dueAction = DueAction::remind;
        if (*due == "create_draft") item.dueAction = DueAction::createDraft;
    }
    if (const std::optional<std::string> weekend = AgentToolbox::optionWord(input, "save_recurring", "weekend")) {
        if (*weekend == "previous_business_day") item.shift = ShiftRule::previousBusinessDay;
        if (*weekend == "next_business_day") item.shift = ShiftRule::nextBusinessDay;
        if (*weekend == "none") item.shift = ShiftRule::none;
    }
    // Only a true or false changes the pause; other kinds of value leave it as it was.
    if (const JSONValue* paused = input["paused"]; paused != nullptr && paused->kind() == JSONValue::Kind::boolean) {
        item.isPaused = *paused->flag();
    }
    // The name and next run are read before the item is moved away. A change answers with the
    // stored spelling, so "rent" sent for an item called "Rent" gives "Rent". `existing` points
    // into the books' list, so after the save it is only compared with null and not read.
    const std::string stored = item.name;
    JSONValue next = nextRun(item, call.today);
    save(books, std::move(item));
    return ToolOutcome{JSONValue::makeObject({{"status", JSONValue(existing == nullptr ? "added" : "changed")},
                                              {"name", JSONValue(stored)},
                                              {"next", std::move(next)}}),
                       true};
}

} // namespace

// Builds the full list, paused items included. Accounts are indexed by id once, so the two labels
// of an item don't need a search through all the accounts.
JSONValue recurringList(const Workspace& books, LocalDate today) {
    std::unordered_map<Uuid, const Account*> accounts;
    for (const Account& account : books.accounts) accounts.try_emplace(account.id, &account);
    const auto label = [&](const Uuid& id) {
        const auto found = accounts.find(id);
        // An account id that isn't in the books gives an empty label, so one such item doesn't
        // stop the whole list.
        return found != accounts.end() ? accountLabel(*found->second) : std::string();
    };
    JSONValue::Array items;
    for (const RecurringItem& item : books.recurring) {
        const std::optional<LocalDate> last = lastDate(item);
        items.push_back(JSONValue::makeObject(
            {{"name", JSONValue(item.name)},
             {"schedule", JSONValue(scheduleText(item))},
             {"next", nextRun(item, today)},
             {"amount", AgentToolbox::amount(item.amount.amount, item.amount.currency)},
             {"currency", JSONValue(item.amount.currency.rawValue())},
             {"debit", JSONValue(label(item.debitAccountID))},
             {"credit", JSONValue(label(item.creditAccountID))},
             {"when_due", JSONValue(dueActionText(item.dueAction))},
             {"makes", JSONValue(!item.invoice            ? "entry"
                                 : item.invoice->isBill() ? "bill"
                                                          : "invoice")},
             {"repeating_invoice", item.invoice ? templateJSON(*item.invoice, item.amount.currency, books) : JSONValue()},
             {"amount_varies", JSONValue(item.varies())},
             {"times", item.times ? JSONValue(*item.times) : JSONValue()},
             {"remaining", remainingRuns(item)},
             {"last_date", last ? JSONValue(last->toString()) : JSONValue()},
             {"start", JSONValue(item.start.toString())},
             {"end", item.end ? JSONValue(item.end->toString()) : JSONValue()},
             {"paused", JSONValue(item.isPaused)}}));
    }
    return JSONValue(std::move(items));
}

// Finds the item by its trimmed name ignoring case, the first match winning, and picks the way to
// save it. The name is the key, so a different name adds another item and doesn't rename one.
ToolOutcome saveRecurring(const ToolCall& call) {
    const std::optional<std::string> given = textArgument(call.input["name"]);
    const std::string name(UnicodeText::trimmingWhitespace(given.value_or("")));
    if (name.empty()) throw AgentToolbox::missing("name");
    const RecurringItem* existing = nullptr;
    for (const RecurringItem& item : call.books.recurring) {
        if (UnicodeText::equalIgnoringCase(item.name, name)) {
            existing = &item;
            break;
        }
    }
    // Copying a document is for new names only; a name already in use goes to savePlain, where the
    // two copying arguments aren't read.
    if (existing == nullptr) {
        // Both given: the invoice's number is used and must name an invoice.
        if (const std::optional<std::string> number = textArgument(call.input["invoice_from"])) {
            return copyDocument(call, name, *number, false);
        }
        if (const std::optional<std::string> number = textArgument(call.input["bill_from"])) {
            return copyDocument(call, name, *number, true);
        }
    }
    return savePlain(call, name, existing);
}

} // namespace kelvo
