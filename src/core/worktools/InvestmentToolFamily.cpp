/*
 * Presents investments to the agent: it describes the tools, sends a call by its name to the right
 * handler, and builds the answer of list_holdings. The family is a pair of functions, one giving
 * the specs and one running a call, so a tool has to appear in both to be offered and answered.
 * Listing and importing are dispatched before the permission check, while the other tools pass
 * that one check before their handler runs. The helpers at the end are shared with the handlers,
 * so that holdings are looked up, and types and accounts written, in one way throughout.
 */
#include "core/worktools/InvestmentTools.h"
#include "core/worktools/WorkTools.h"

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/documents/DocumentPosting.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingPositions.h"
#include "core/json/JsonError.h"
#include "core/records/PendingChange.h"

namespace kelvo {

namespace {

using AT = AgentToolbox;

/// The investment types in their declared order, as the tools offer them.
std::vector<std::string> typeSpellings() {
    // The words come from toolSpelling, which typeFromText also compares against, so a type
    // offered in the schema is one that save_holding accepts.
    std::vector<std::string> spellings;
    for (const auto& entry : enumCases(InvestmentType{})) spellings.emplace_back(toolSpelling(entry.value));
    return spellings;
}

/// "columns" of "import_trades": an object of header texts to meanings.
JSONValue columnsSchema() {
    // Headers differ from file to file, so the keys can't be listed in advance:
    // additionalProperties allows any key and only asks that its value is a string. The permitted
    // meanings stand in the description alone, so the schema by itself doesn't hold the agent to
    // them.
    return JSONValue::makeObject(
        {{"type", "object"},
         {"description", "Header \u2192 meaning, e.g. {\"TradeDate\": \"date\", \"Comm/Fee\": \"fees\"}; in a file "
                         "without a header, position from 1 \u2192 meaning, e.g. {\"1\": \"date\"}. Meanings: "
                         "date, symbol, name, kind, quantity, price, fees, amount, currency, ignore"},
         {"additionalProperties", JSONValue::makeObject({{"type", "string"}})}});
}

/// "skip_rows" of "import_trades": row numbers of the preview.
JSONValue skipRowsSchema() {
    // The numbers follow the preview's own numbering, so the agent has to look at a preview of the
    // file before it can fill this in.
    return JSONValue::makeObject({{"type", "array"},
                                  {"description", "Row numbers (as in the preview) to leave out"},
                                  {"items", JSONValue::makeObject({{"type", "integer"}})}});
}

// The list is built on the first call and kept until the program ends, so the reference stays
// valid for callers. In each AT::object the second list names the required arguments. save_holding
// requires only the name there, because a type is needed for a new holding but not for a change;
// saveHolding checks that itself.
const std::vector<ToolSpec>& investmentSpecs() {
    static const std::vector<ToolSpec> specs = [] {
        // Shared by record_trade and set_prices so that both describe the argument alike. It
        // promises a name or a symbol, which are the two things findHolding compares with.
        const JSONValue holdingArgument = AT::text("The holding's name or symbol, e.g. Bitcoin or BTC");
        std::vector<std::string> incomeKinds;
        // Taken from the enum, so a new income kind reaches the record_trade schema without a
        // change here.
        for (const auto& entry : enumCases(InvestmentIncomeKind{})) incomeKinds.emplace_back(entry.name);
        return std::vector<ToolSpec>{
            ToolSpec{"list_holdings",
                     "Investments the business owns (stocks & ETFs, funds, bonds, deposits, gold, crypto, real "
                     "estate): quantity, average cost, cost, last price and its date, value, unrealized gain, realized "
                     "gains and income this fiscal year, and whether the price is stale (over 30 days old). Prices "
                     "are only what the user or an agent typed in: Kelvo never fetches them.",
                     AT::object({{"as_of", AT::asOfSpec()}, {"include_closed", AT::flag("Also holdings sold in full")}},
                                {})},
            ToolSpec{
                "save_holding",
                "Add a holding, or change the one with this name. It gets its type's account under 1600 "
                "Investments (made the first time). Record what was bought with record_trade afterwards; bonds "
                "and deposits count money, so their quantity is the face value or amount.",
                AT::object({{"name", AT::text("Name; an existing name changes that holding")},
                            {"type", AT::enumeration(typeSpellings())},
                            {"symbol", AT::text("Ticker or code, e.g. AAPL, VOO, BTC")},
                            {"unit", AT::text("What a quantity counts, e.g. shares, oz, g")},
                            {"held_at", AT::text("Broker, exchange, bank, wallet or safe box")},
                            {"currency", AT::text("ISO code it's priced in; default reporting")},
                            {"group", AT::text("The user's own group, e.g. Company treasury; empty clears it")},
                            {"valued_at", AT::enumeration({"market", "cost", "type_default"})},
                            {"rate", AT::text("Bonds and deposits: coupon or interest rate in percent, e.g. 4.25")},
                            {"maturity", AT::dateSpec()},
                            {"payment_every_months",
                             AT::integer("Months between coupon or interest payments; omit when paid at maturity")},
                            {"archive", AT::flag("Archive (true) or restore (false)")}},
                           {"name"})},
            ToolSpec{
                "record_trade",
                "Record a buy, a sale, income a holding paid (dividend, coupon, interest, staking, rent), a fee, a "
                "split, or what was already held when the books start (already_held: quantity and price paid per "
                "unit, dated on the opening date by default, booked against opening balance equity rather than "
                "cash). Kelvo posts the entry: buys and sales go between the bank account and the holding's "
                "account, gains to 7100 Realized gains, income to 4800 Investment income. Fees add to what a buy "
                "cost and come off what a sale brought in. A sale's cost uses the average or oldest-first, as set "
                "by the user.",
                AT::object(
                    {{"holding", holdingArgument},
                     {"kind", AT::enumeration({"buy", "sell", "income", "fee", "already_held", "split"})},
                     {"date", AT::dateSpec()},
                     {"quantity", AT::text("Units bought or sold; for reinvested income, the units it added")},
                     {"price",
                      AT::text("Per unit in the holding's currency; bonds as a percent of face value, e.g. 100.40")},
                     {"fees", AT::amountSpec()},
                     {"amount", AT::text("Income or fee amount in the holding's currency")},
                     {"income_kind", AT::enumeration(incomeKinds)},
                     {"reinvested", AT::flag("Income that bought more units instead of arriving as cash")},
                     {"cash_account_code", AT::text("Bank or cash account the money moved through")},
                     {"rate", AT::text("Units of the holding's currency per 1 reporting unit, for foreign holdings")},
                     {"tax_withheld", AT::text("Income: tax the payer kept back; amount is the gross")},
                     {"split_ratio", AT::text("Split: new units per old one, e.g. 2 for 2-for-1, 0.1 for 1-for-10")},
                     {"opening_value", AT::text("already_held at market: what it was worth on the start date, in "
                                                "the reporting currency")},
                     {"memo", AT::text("Note")}},
                    {"holding", "kind"})},
            ToolSpec{
                "import_trades",
                "Import trades from a broker's or exchange's CSV or Excel file (csv text, or a file path). Call it "
                "first without commit to see what each row would do: join a holding, start a new one, skip as "
                "already in the books, or wait (a sale of more than was held, a closed period, a missing rate). Then "
                "call again with commit true; only the rows that can go in are recorded, oldest first, as one change "
                "the user can undo. Columns are read from the header; pass columns to say what a header means when "
                "it isn't recognized.",
                AT::object({{"csv", AT::text("The file's text")},
                            {"file", AT::text("Or a path to a .csv or .xlsx file on this computer")},
                            {"sheet", AT::text("Excel: the sheet name")},
                            {"held_at", AT::text("Where these trades are held, e.g. IBKR")},
                            {"cash_account_code", AT::text("Bank account the money moved through")},
                            {"new_holding_type", AT::enumeration(typeSpellings())},
                            {"columns", columnsSchema()},
                            {"skip_rows", skipRowsSchema()},
                            {"header_row", AT::integer("The row number of the header of the table to read, when "
                                                       "the preview lists other_tables")},
                            {"commit", AT::flag("Record them (only after looking at the preview)")}},
                           {"cash_account_code"})},
            ToolSpec{"rename_holding_name",
                     "Rename where holdings are held (held_at) or one of the user's holding groups (group), on every "
                     "holding that uses it. A name already in use merges the two. An empty new_name removes the name: "
                     "the holdings stay, with nothing there. The books don't change. list_holdings shows the names in "
                     "use.",
                     AT::object({{"kind", AT::enumeration({"held_at", "group"})},
                                 {"name", AT::text("The name as it is now")},
                                 {"new_name", AT::text("The new name; empty removes it")}},
                                {"kind", "name", "new_name"})},
            ToolSpec{
                "set_prices",
                "Set today's (or a date's) price for holdings, from your own lookup. Bonds take a percent of face "
                "value. One price per holding per day; a second replaces the first. Values on Investments update "
                "at once; the books change only when holdings are revalued.",
                AT::object({{"date", AT::dateSpec()},
                            {"prices", AT::list(AT::object({{"holding", holdingArgument}, {"price", AT::amountSpec()}},
                                                           {"holding", "price"}))}},
                           {"prices"})},
            ToolSpec{"revalue_holdings",
                     "Restate holdings valued at market at their latest prices on a date, usually the last day of the "
                     "month: one entry, with gains and losses in 7200 Unrealized gains. Holdings at cost aren't "
                     "touched. Set prices first; list_holdings shows stale ones.",
                     AT::object({{"date", AT::dateSpec()}}, {})}};
    }();
    return specs;
}

// A missing number stays in the answer as an empty JSON value, so the key is present for every
// holding and the agent can tell "unknown" from zero.
JSONValue optionalNumber(const std::optional<Decimal>& value) { return value ? AT::number(*value) : JSONValue(); }

JSONValue optionalTextValue(const std::optional<std::string>& text) { return text ? JSONValue(*text) : JSONValue(); }

// Turns one position into the object the agent reads. Cost, value and gains are amounts in the
// reporting currency, while last_price is a plain number in the holding's own currency, so for a
// foreign holding quantity times last_price doesn't give value directly. The valued_at word comes
// from the position and not from the holding, whose own valuation is empty when it follows the
// default of its type.
JSONValue positionJSON(const Workspace& books, const HoldingPosition& position) {
    const Holding& holding = position.holding;
    std::optional<Decimal> average;
    // Rounded to four places for reading only: an average of 3.33333 is shown as 3.3333. The cost
    // beside it is taken from the position and not worked out from this figure, so the rounding
    // doesn't reach it.
    if (const std::optional<Decimal> cost = position.averageCost()) average = cost->rounded(4, RoundingMode::plain);
    return JSONValue(
        JSONValue::Object{{"name", JSONValue(holding.name)},
                          {"symbol", optionalTextValue(holding.symbol)},
                          {"type", JSONValue(toolSpelling(holding.type))},
                          {"held_at", JSONValue(holding.heldAt)},
                          {"currency", JSONValue(holding.currency.rawValue())},
                          {"group", optionalTextValue(holding.group)},
                          {"account", JSONValue(accountText(books, holding.accountID))},
                          {"valued_at", JSONValue(position.valuation == InvestmentValuation::cost ? "cost" : "market")},
                          {"quantity", AT::number(position.quantity)},
                          {"unit", JSONValue(unitLabel(holding))},
                          {"average_cost", optionalNumber(average)},
                          {"cost", AT::amount(position.cost, books.reporting)},
                          {"last_price", position.price ? AT::number(position.price->price) : JSONValue()},
                          {"price_date", position.price ? JSONValue(position.price->date.toString()) : JSONValue()},
                          {"price_is_stale", JSONValue(position.isStale)},
                          {"value", AT::amount(position.value, books.reporting)},
                          {"rate_missing", JSONValue(position.lacksRate)},
                          {"unrealized", AT::amount(position.unrealized(), books.reporting)},
                          {"realized_this_year", AT::amount(position.realized, books.reporting)},
                          {"income_this_year", AT::amount(position.income, books.reporting)},
                          {"rate_percent", optionalNumber(holding.rate)},
                          {"maturity", holding.maturity ? JSONValue(holding.maturity->toString()) : JSONValue()}});
}

// Nullopt means that the name belongs to no tool of this family, which is different from a
// refusal. The order of the tests matters: names are sorted out before the permission is looked
// at, so a call meant for another family isn't answered with a request for approval.
std::optional<ToolOutcome> runInvestments(const ToolCall& call) {
    if (call.name == "list_holdings") {
        const LocalDate asOf = AT::asOf(call.input["as_of"], call.books, call.today);
        // Only a flag that is really true adds the closed holdings. A missing argument, false, or
        // a value that isn't a flag leaves them out.
        const JSONValue* closed = call.input["include_closed"];
        return ToolOutcome{holdingList(call.books, asOf, closed != nullptr && closed->flag() == true), false};
    }
    // The preview reads under any permission; the handler asks for approval before it records.
    if (call.name == "import_trades") return importTradesTool(call);
    // The tools that need permission before they run. A new changing tool has to be added here as
    // well as below; without its name in this list the call ends in nullopt and never reaches its
    // handler.
    static const std::vector<std::string_view> changing{"save_holding", "record_trade", "set_prices",
                                                        "revalue_holdings", "rename_holding_name"};
    if (std::find(changing.begin(), changing.end(), call.name) == changing.end()) return std::nullopt;
    // The one gate for the five tools below: saveHolding and renameHoldingNameTool don't even
    // receive the permission, so nothing that changes the books may be dispatched above this line
    // unless it asks for approval itself.
    if (call.permission != AgentPermission::allow) return needsApproval();
    if (call.name == "save_holding") return saveHolding(call.input, call.books);
    if (call.name == "record_trade") return recordTrade(call);
    if (call.name == "set_prices") return setPrices(call);
    if (call.name == "revalue_holdings") return revalueHoldingsTool(call);
    // Only rename_holding_name can still be left here, because the list above let no other name
    // through. A name added to that list without a line of its own would end up being run as a
    // rename.
    return renameHoldingNameTool(call.input, call.books);
}

} // namespace

// Real estate is the one type whose tool spelling differs from its enum name. Other types pass
// through unchanged, so a further type with a name of two words needs its own case here to match
// the underscore style of the tools.
std::string_view toolSpelling(InvestmentType type) {
    return type == InvestmentType::realEstate ? "real_estate" : enumName(type);
}

// Joins code and name with a middle dot: code 1600 and name Investments give "1600 · Investments".
// An id without an account gives empty text and no error, so an answer can still be built.
std::string accountText(const Workspace& books, const Uuid& accountID) {
    const Account* account = accountWithID(books, accountID);
    return account == nullptr ? std::string() : account->code + " \u00b7 " + account->name;
}

// Finds a holding by what the agent typed, or throws a ToolError that says what to do next; it
// never returns without a holding. It tries open holdings first, then archived ones, then
// additions that wait for approval. The reference points into books.holdings, so a caller that
// goes on to change the books should take a copy, as setPrices does.
const Holding& findHolding(const JSONValue* value, const Workspace& books) {
    const std::optional<std::string> given = AT::string(value);
    const std::string text(given ? UnicodeText::trimmingBlanks(*given) : std::string_view());
    if (text.empty()) throw ToolError("Name the holding");
    // Archived holdings are passed over in this round, so an open holding wins when an archived
    // one has the same name or symbol. Name and symbol count equally and the first holding in the
    // list that fits is taken: "btc" finds a holding named Bitcoin with the symbol BTC.
    for (const Holding& holding : books.holdings) {
        if (holding.isArchived) continue;
        if (UnicodeText::equalIgnoringCase(holding.name, text) ||
            (holding.symbol && UnicodeText::equalIgnoringCase(*holding.symbol, text))) {
            return holding;
        }
    }
    // Reaches archived holdings, by name only. A symbol isn't enough here, so a ticker that only
    // an archived holding uses goes on to the checks below. An open holding with this name would
    // have been returned already.
    for (const Holding& holding : books.holdings) {
        if (UnicodeText::equalIgnoringCase(holding.name, text)) return holding;
    }
    // A holding the agent added that the user has yet to approve is no unknown one: the agent
    // is told to wait rather than to add it again.
    for (const PendingChange& change : books.pending) {
        if (change.tool != "save_holding") continue;
        JSONValue asked;
        try {
            asked = JSONValue::parse(change.input);
        } catch (const JsonError&) {
            continue; // a stored call that no longer reads names no holding
        }
        // The stored call holds the text as the agent typed it, so it is trimmed before comparing.
        // Name and symbol are both tried: a waiting proposal for Bitcoin with the symbol BTC is
        // recognized by either one.
        for (const char* key : {"name", "symbol"}) {
            const std::optional<std::string> named = AT::string(asked[key]);
            if (named && UnicodeText::equalIgnoringCase(UnicodeText::trimmingBlanks(*named), text)) {
                throw ToolError(text + " waits for the user to approve adding it (save_holding). Record its trades "
                                       "once they have: list_proposals shows what they decided.");
            }
        }
    }
    // Reached only when nothing fits. The message lists the open holdings, so the agent can
    // correct a misspelt name in its next call without asking for the list first.
    std::string open;
    for (const Holding& holding : books.holdings) {
        if (holding.isArchived) continue;
        open += (open.empty() ? "" : ", ") + displayName(holding);
    }
    throw ToolError(
        "No holding " + text + ". " +
        (open.empty() ? std::string("There are none yet: add one with save_holding.") : "Holdings: " + open + "."));
}

// Builds the whole answer of list_holdings for one date. The totals come from investmentSummary
// and the rows from positions, both for the same asOf. The closed flag goes to positions only, so
// asking for holdings sold in full adds rows but leaves the totals as they are.
JSONValue holdingList(const Workspace& books, LocalDate asOf, bool closed) {
    const InvestmentSummary summary = investmentSummary(books, asOf);
    JSONValue::Array holdings;
    // The rows count realized gains and income from the start of the fiscal year that contains
    // asOf, not from the start of the calendar year. An earlier asOf can therefore fall in an
    // earlier fiscal year and show that year's figures.
    for (const HoldingPosition& position : positions(books, asOf, books.tax.fiscalYearStart(asOf), closed)) {
        holdings.push_back(positionJSON(books, position));
    }
    JSONValue::Object answer{
        {"as_of", JSONValue(asOf.toString())},
        {"currency", JSONValue(books.reporting.rawValue())},
        {"value", AT::amount(summary.value, books.reporting)},
        {"cost", AT::amount(summary.cost, books.reporting)},
        {"unrealized", AT::amount(summary.unrealized(), books.reporting)},
        {"realized_this_year", AT::amount(summary.realized, books.reporting)},
        {"income_this_year", AT::amount(summary.income, books.reporting)},
        {"cost_method",
         JSONValue(books.investmentSettings.costMethod == CostMethod::fifo ? "oldest_first" : "average")},
        {"holdings", JSONValue(std::move(holdings))}};
    // Without a rate, a foreign price can't be turned into the reporting currency, and the holding
    // counts at cost. The note says so, because the total value would otherwise read as if it were
    // all at market. It is added only in this case; with EUR and JPY missing it begins "No EUR,
    // JPY rate on" and the date.
    if (!summary.missingRates.empty()) {
        std::string codes;
        for (const CurrencyCode& code : summary.missingRates) codes += (codes.empty() ? "" : ", ") + code.rawValue();
        answer.emplace("note", JSONValue("No " + codes + " rate on " + asOf.toString() +
                                              ": holdings priced in it count at cost in value (rate_missing). "
                                              "Ask the user for the rate, or set it with set_exchange_rate."));
    }
    return JSONValue(std::move(answer));
}

// The two functions have internal linkage, so other code reaches them through these pointers.
// Nothing is built here: the specs are made when the first pointer is first called.
ToolFamily investmentToolFamily() { return ToolFamily{&investmentSpecs, &runInvestments}; }

} // namespace kelvo
