/*
 * Carries out the agent's requests that change holdings: adding or editing one, renaming a shared
 * place or group name, storing prices and booking a revaluation. A handler reads its arguments
 * from JSON, refuses what doesn't fit with a ToolError whose text the agent can act on, and
 * otherwise changes the Workspace it was handed. Prices and books move in two steps: setPrices
 * stores prices, and revalueHoldingsTool later turns them into a journal entry, so prices have to
 * be set first. The flag that closes the outcomes built here is true after something was saved or
 * posted, and false when there was nothing to book.
 */
#include <unordered_set>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/books/InvestmentError.h"
#include "core/chart/AccountGroups.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/Holdings.h"
#include "core/investments/InvestmentOrdering.h"
#include "core/investments/Revaluation.h"
#include "core/money/Locale.h"
#include "core/worktools/InvestmentTools.h"

namespace kelvo {

namespace {

using AT = AgentToolbox;

/// A text argument in three states: none (leave as it is), "" (clear) or the text trimmed of
/// blanks.
std::optional<std::string> givenOrCleared(const JSONValue& input, std::string_view key) {
    // Nullopt is passed on as it is, so a caller can tell an argument that wasn't given from one
    // that is blank: "  " becomes "" and clears the field, " oz " becomes "oz".
    const std::optional<std::string> text = AT::string(input[key]);
    if (!text) return std::nullopt;
    return std::string(UnicodeText::trimmingBlanks(*text));
}

/// Tickers and codes are ASCII; other letters stay as typed.
std::string asciiUppercased(std::string text) {
    // Only the bytes a to z are shifted, so the bytes of a longer UTF-8 letter pass through whole:
    // "btc" becomes "BTC", while "é" stays "é".
    for (char& character : text) {
        if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
    }
    return text;
}

// Stops at the first trade that refers to the holding. saveHolding relies on the answer to lock a
// holding's type and currency once it has been traded.
bool hasTrades(const Workspace& books, const Uuid& holdingID) {
    for (const InvestmentTrade& trade : books.trades) {
        if (trade.holdingID == holdingID) return true;
    }
    return false;
}

// Accepts the enum's own name as well as the spelling the tools offer. The comparison is exact,
// case included, and nullopt means that no type is spelt so.
std::optional<InvestmentType> typeFromText(std::string_view text) {
    for (const auto& entry : enumCases(InvestmentType{})) {
        if (text == entry.name || text == toolSpelling(entry.value)) return entry.value;
    }
    return std::nullopt;
}

std::string typeList() {
    std::string list;
    for (const auto& entry : enumCases(InvestmentType{})) {
        list += (list.empty() ? "" : ", ") + std::string(toolSpelling(entry.value));
    }
    return list;
}

} // namespace

// Works on a copy and hands it to save only after the arguments have been read, so a ToolError
// part way leaves the books as they were. The name decides between adding and changing. A change
// keeps the stored spelling: "bitcoin" finds "Bitcoin" and doesn't rename it.
ToolOutcome saveHolding(const JSONValue& input, Workspace& books) {
    const std::optional<std::string> nameText = AT::string(input["name"]);
    const std::string name(nameText ? UnicodeText::trimmingBlanks(*nameText) : std::string_view());
    if (name.empty()) throw AT::missing("name");

    const Holding* existing = nullptr;
    // Archived holdings take part in the match, so saving under an archived name changes that
    // holding instead of adding a second one beside it.
    for (const Holding& holding : books.holdings) {
        if (UnicodeText::equalIgnoringCase(holding.name, name)) {
            existing = &holding;
            break;
        }
    }
    // An unknown type is refused for old and new holdings alike; a missing one is refused only for
    // a new holding, since an existing one can keep what it has.
    std::optional<InvestmentType> type;
    if (const std::optional<std::string> text = AT::string(input["type"])) {
        type = typeFromText(*text);
        if (!type) throw ToolError("type must be one of " + typeList());
    }
    if (existing == nullptr && !type) throw ToolError("A new holding needs a type");

    Holding holding;
    if (existing != nullptr) {
        holding = *existing;
        // Repeating the type a holding already has counts as no change, so it passes even when
        // there are trades.
        if (type && *type != holding.type) {
            if (hasTrades(books, holding.id)) {
                throw ToolError(holding.name + " has trades, so its type can't change. Add a new holding instead.");
            }
            // A fresh account id makes saving give the holding its new type's account.
            holding.type = *type;
            holding.accountID = Uuid::random();
        }
    } else {
        holding.id = Uuid::random();
        holding.name = name;
        holding.type = *type;
        holding.currency = books.reporting;
        holding.accountID = Uuid::random();
    }

    // Comes after the block above because a new holding must already have its default, the
    // reporting currency, for this to replace. Naming the currency a traded holding already has is
    // accepted; only a different one is refused.
    if (const std::optional<CurrencyCode> currency = AT::currency(input["currency"])) {
        if (existing != nullptr && *currency != holding.currency && hasTrades(books, holding.id)) {
            throw ToolError(holding.name + " has trades in " + holding.currency.rawValue() +
                            ", so its currency can't change.");
        }
        holding.currency = *currency;
    }
    if (const std::optional<std::string> symbol = givenOrCleared(input, "symbol")) {
        holding.symbol = symbol->empty() ? std::nullopt : std::optional(asciiUppercased(*symbol));
    }
    if (const std::optional<std::string> unit = givenOrCleared(input, "unit")) {
        holding.unit = unit->empty() ? std::nullopt : unit;
    }
    // heldAt is plain text and not an optional, so clearing it stores "", where symbol, unit and
    // group go back to nullopt.
    if (const std::optional<std::string> heldAt = givenOrCleared(input, "held_at")) holding.heldAt = *heldAt;
    if (const std::optional<std::string> group = givenOrCleared(input, "group")) {
        holding.group = group->empty() ? std::nullopt : group;
    }
    if (const std::optional<std::string> valuedAt = AT::optionWord(input, "save_holding", "valued_at")) {
        // Market and cost give the holding a valuation of its own; type_default takes that choice
        // away again.
        if (*valuedAt == "market") holding.valuation = InvestmentValuation::market;
        if (*valuedAt == "cost") holding.valuation = InvestmentValuation::cost;
        if (*valuedAt == "type_default") holding.valuation.reset();
    }
    // Zero or less removes the rate: 4.25 is stored, 0 clears it.
    if (const std::optional<Decimal> rate = AT::decimal(input["rate"], "rate")) {
        holding.rate = *rate > Decimal() ? rate : std::nullopt;
    }
    if (const std::optional<LocalDate> maturity = AT::date(input["maturity"])) holding.maturity = maturity;
    // A count below 1 stands for no regular payments: 6 is stored as 6, 0 clears the field. A
    // value that isn't an integer leaves the field alone.
    if (const JSONValue* value = input["payment_every_months"]) {
        if (const std::optional<std::int64_t> months = value->integer()) {
            holding.paymentEveryMonths = *months < 1 ? std::nullopt : months;
        }
    }
    if (const JSONValue* value = input["archive"]) {
        if (const std::optional<bool> archive = value->flag()) holding.isArchived = *archive;
    }

    // The id is taken before the holding is moved away. The answer is then read from the books by
    // that id, because saving can give the holding another account; existing now only tells
    // "changed" from "added".
    const Uuid id = holding.id;
    save(books, std::move(holding));
    const Holding* saved = kelvo::holding(books, id);
    return ToolOutcome{JSONValue::makeObject({{"status", existing != nullptr ? "changed" : "added"},
                                              {"name", JSONValue(saved->name)},
                                              {"account", JSONValue(accountText(books, saved->accountID))}}),
                       true};
}

ToolOutcome renameHoldingNameTool(const JSONValue& input, Workspace& books) {
    // Which names are meant is never guessed: a kind left out or misspelt would rename the other
    // kind's name of the same spelling.
    const std::optional<std::string> kindText = AT::string(input["kind"]);
    // A missing kind is an empty optional, which equals neither word, so this one test refuses it
    // too.
    if (kindText != "group" && kindText != "held_at") throw ToolError("kind must be held_at or group");
    const HoldingNameKind kind = kindText == "group" ? HoldingNameKind::group : HoldingNameKind::heldAt;
    // The names and their counts come from one snapshot, taken before the callbacks can change a
    // holding. The callbacks hold books by reference and work on the live holdings.
    const std::vector<Holding> holdings = books.holdings.toVector();
    SharedNameRename rename{
        holdingNames(holdings, kind, Locale("en_US")),
        holdingNameCounts(holdings, kind),
        "holding",
        [&books, kind](std::string_view typed) { return existingHoldingName(books, typed, kind); },
        [&books, kind](const std::string& from, const std::string& to) { renameHoldingName(books, from, to, kind); },
        [&books, kind](const std::string& name) { removeHoldingName(books, name, kind); }};
    return renameName(input, rename);
}

// One date, today by default, holds for the whole list. Items are handled in order, so if a
// holding is listed twice, its later price is the last one stored.
ToolOutcome setPrices(const ToolCall& call) {
    Workspace& books = call.books;
    const LocalDate day = AT::date(call.input["date"]).value_or(call.today);
    const JSONValue* list = call.input["prices"];
    const JSONValue::Array* items = list != nullptr ? list->array() : nullptr;
    if (items == nullptr || items->empty()) throw ToolError("prices needs at least one holding and price");

    JSONValue::Array answers;
    for (const JSONValue& item : *items) {
        // Kept as a copy because findHolding returns a reference into the books, which setPrice
        // then changes.
        const Holding holding = findHolding(item["holding"], books);
        const std::optional<Decimal> price = AT::decimal(item["price"], "price");
        // Zero is accepted, as a holding can become worthless; a missing or negative price is
        // refused.
        if (!price || price->isNegative()) throw ToolError(holding.name + " needs a price");
        setPrice(books, *price, holding.id, day, std::string(call.agent));
        answers.push_back(
            JSONValue::makeObject({{"holding", JSONValue(displayName(holding))}, {"price", AT::number(*price)}}));
    }
    return ToolOutcome{
        JSONValue::makeObject(
            {{"status", "set"},
             {"date", JSONValue(day.toString())},
             {"prices", JSONValue(std::move(answers))},
             {"message",
              "Values on Investments use these now. Call revalue_holdings at month end to book the change."}}),
        true};
}

ToolOutcome revalueHoldingsTool(const ToolCall& call) {
    Workspace& books = call.books;
    const LocalDate day = AT::date(call.input["date"]).value_or(call.today);
    // The market's prices of a day to come are not known: a revaluation is dated today or earlier.
    if (call.today < day)
        throw ToolError("A revaluation is dated today or earlier: " + day.toString() + " is after today (" +
                        call.today.toString() + ").");
    std::optional<JournalEntry> entry;
    // The error is rethrown as a ToolError with the same text, so the agent meets it like the
    // other refusals here.
    try {
        entry = revalueHoldings(books, day, EntrySource::agent(std::string(call.agent)));
    } catch (const InvestmentError& error) {
        throw ToolError(error.what());
    }
    if (!entry) {
        return ToolOutcome{
            JSONValue::makeObject({{"status", "nothing_to_book"},
                                   {"message", "Every holding at market is already at its price on that date."}}),
            false};
    }
    // Holdings can share an account, so a set of ids is enough. Only lines on these accounts are
    // summed: the entry balances, so a rise of 120 on a holding's account and its 120 counterpart
    // in unrealized gains would cancel to 0 if both were counted.
    std::unordered_set<Uuid> accounts;
    for (const Holding& holding : books.holdings) accounts.insert(holding.accountID);
    Decimal change;
    for (const JournalLine& line : entry->lines) {
        if (accounts.contains(line.accountID)) change = change + line.reportingAmount(books.reporting.minorUnits());
    }
    return ToolOutcome{JSONValue::makeObject({{"status", "posted"},
                                              {"number", JSONValue(entry->number)},
                                              {"change", AT::amount(change, books.reporting)}}),
                       true};
}

} // namespace kelvo
