#include <algorithm>
#include <charconv>
#include <set>
#include <unordered_map>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/books/InvestmentError.h"
#include "core/investments/HoldingFacts.h"
#include "core/money/EnglishCount.h"
#include "core/setup/StatementSource.h"
#include "core/tradefiles/TradeImport.h"
#include "core/tradefiles/TradeMappingRules.h"
#include "core/worktools/InvestmentTools.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

using AT = AgentToolbox;

/// The table the call reads: the one whose header stands at "header_row" (a row number from
/// 1) when given, else the one a detection reads first.
TableStart chosenTable(const JSONValue* headerRow, const CSVTable& table) {
    const std::optional<std::int64_t> row = headerRow != nullptr ? headerRow->integer() : std::nullopt;
    if (!row) return table.rows.empty() ? TableStart{} : tradeTables(table).front();
    if (*row < 1 || static_cast<std::uint64_t>(*row) > table.rows.size()) {
        throw ToolError("header_row must be a row of the file, from 1 to " + std::to_string(table.rows.size()) + ".");
    }
    return TableStart{static_cast<std::size_t>(*row - 1), true, 0};
}

/// The mapping the books remember for the table's layout when it still fits the table's
/// columns, else one detected from the table (month first in books kept in US dollars); either
/// reads from the chosen table's row.
TradeMapping startingMapping(const CSVTable& table, const TableStart& start, const std::string& signature,
                             const Workspace& books) {
    const auto stored = books.tradeMappings.find(signature);
    if (stored != books.tradeMappings.end() && stored->second.roles.size() == table.columnCount()) {
        TradeMapping mapping = stored->second;
        mapping.firstRow = static_cast<int>(start.row);
        mapping.hasHeader = start.hasHeader;
        return mapping;
    }
    return detectTradeMapping(table, books.reporting == CurrencyCode::usd(), start);
}

/// The column "columns" names by `key`: the header cell equal to it ignoring case, else the
/// position it gives from 1 ("3", "column 3"), which a file without a header needs.
std::optional<std::size_t> namedColumn(const std::string& key, const TradeMapping& mapping, const CSVTable& table) {
    const auto first = static_cast<std::size_t>(mapping.firstRow);
    if (mapping.hasHeader && first < table.rows.size()) {
        const std::vector<std::string>& header = table.rows[first];
        const auto cell = std::find_if(header.begin(), header.end(), [&](const std::string& title) {
            return UnicodeText::equalIgnoringCase(title, key);
        });
        if (cell != header.end()) return static_cast<std::size_t>(cell - header.begin());
    }
    std::string_view number = UnicodeText::trimmingBlanks(key);
    for (const std::string_view prefix : {"column", "col", "#"}) {
        if (number.size() > prefix.size() && UnicodeText::equalIgnoringCase(number.substr(0, prefix.size()), prefix)) {
            number = UnicodeText::trimmingBlanks(number.substr(prefix.size()));
            break;
        }
    }
    std::size_t position = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), position);
    if (error != std::errc() || end != number.data() + number.size() || position < 1 ||
        position > table.columnCount()) {
        return std::nullopt;
    }
    return position - 1;
}

/// Applies the agent's "columns": each column (by its header, or by its position from 1) gets
/// the meaning named, which every other column loses unless it is "ignore". A date column set
/// here gets the date order its values read in.
void applyColumns(const JSONValue* columns, const CSVTable& table, TradeMapping& mapping, bool monthFirst) {
    const JSONValue::Object* entries = columns != nullptr ? columns->object() : nullptr;
    if (entries == nullptr || table.rows.empty()) return;
    bool dates = false;
    for (const auto& [key, value] : *entries) {
        const std::optional<std::size_t> column = namedColumn(key, mapping, table);
        if (!column) {
            throw ToolError("No column called " + key + "." +
                            (mapping.hasHeader ? ""
                                               : " This file has no header row: name columns by their position, 1 to " +
                                                     std::to_string(table.columnCount()) + "."));
        }
        const std::optional<std::string> meaningText = AT::string(&value);
        const std::optional<TradeColumn> meaning =
            meaningText ? enumFromName<TradeColumn>(*meaningText) : std::optional<TradeColumn>();
        if (!meaning) throw ToolError(key + ": unknown meaning.");
        if (mapping.roles.size() <= *column) mapping.roles.resize(*column + 1, TradeColumn::ignore);
        if (*meaning != TradeColumn::ignore)
            std::replace(mapping.roles.begin(), mapping.roles.end(), *meaning, TradeColumn::ignore);
        mapping.roles[*column] = *meaning;
        dates = dates || *meaning == TradeColumn::date;
    }
    if (dates) mapping.dateOrder = tradeDateOrder(mapping, table, monthFirst);
}

/// Why the mapping cannot read trades, with what to pass: the titles of the text the agent
/// sent, or for text without a header its first row by position. Of a file it quotes nothing
/// (its content is the user's): it counts the columns.
std::string incompleteMessage(const TradeMapping& mapping, const StatementSource& source) {
    const CSVTable& table = source.table;
    if (source.fromFile) {
        return englishCount("Couldn't tell the date, what was traded and the quantity or amount apart in this "
                            "file's %ld columns.",
                            "Couldn't tell the date, what was traded and the quantity or amount apart in this "
                            "file's one column.",
                            static_cast<std::int64_t>(table.columnCount())) +
               " Pass columns by " + (mapping.hasHeader ? "their titles or " : "") + "position, e.g. {\"1\": \"date\"}.";
    }
    if (table.rows.empty())
        return "Couldn't tell the date, what was traded and the quantity or amount apart in: . "
               "Pass columns to say which is which.";
    const auto first = std::min(static_cast<std::size_t>(mapping.firstRow), table.rows.size() - 1);
    const std::vector<std::string>& row = table.rows[first];
    std::string cells;
    if (mapping.hasHeader) {
        for (const std::string& cell : row) cells += (cells.empty() ? "" : ", ") + cell;
        return "Couldn't tell the date, what was traded and the quantity or amount apart in: " + cells +
               ". Pass columns to say which is which.";
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        cells += (i == 0 ? "" : ", ") + std::to_string(i + 1) + " = " + row[i];
    }
    std::string missing;
    const std::vector<std::string> needed = missingTradeColumns(mapping);
    for (std::size_t i = 0; i < needed.size(); ++i) {
        missing += (i == 0 ? "" : i + 1 == needed.size() ? " and " : ", ") + needed[i];
    }
    return "This file has no header row, so Kelvo can't tell " + missing + " apart. Its first row reads: " + cells +
           ". Pass columns by position, e.g. {\"1\": \"date\"}.";
}

/// The type of new holdings: the type whose tool spelling is the text exactly; stocks otherwise.
InvestmentType newHoldingType(const JSONValue& input) {
    const std::optional<std::string> text = AT::optionWord(input, "import_trades", "new_holding_type");
    if (text) {
        for (const auto& entry : enumCases(InvestmentType{})) {
            if (toolSpelling(entry.value) == *text) return entry.value;
        }
    }
    return InvestmentType::stocks;
}

/// The trade rows less those whose numbers "skip_rows" lists (elements that read as whole
/// numbers; the rest are ignored).
void leaveOut(const JSONValue* skipRows, std::vector<TradeRow>& rows) {
    const JSONValue::Array* elements = skipRows != nullptr ? skipRows->array() : nullptr;
    if (elements == nullptr) return;
    std::set<std::int64_t> skipped;
    for (const JSONValue& element : *elements) {
        if (const std::optional<std::int64_t> row = element.integer()) skipped.insert(*row);
    }
    std::erase_if(rows, [&](const TradeRow& row) { return skipped.contains(row.row); });
}

/// Why a planned row waits, as the preview says it.
std::string problemText(const TradeImportItem::Problem& problem) {
    if (const auto* closed = std::get_if<TradeImportItem::ClosedPeriod>(&problem)) {
        return closed->date.toString() + " is in a closed period";
    }
    if (const auto* other = std::get_if<TradeImportItem::OtherCurrency>(&problem)) {
        return "in " + other->row.rawValue() + ", but " + other->holding + " is in " +
               other->holdingCurrency.rawValue();
    }
    if (const auto* rate = std::get_if<TradeImportItem::NoRate>(&problem)) {
        return "needs a " + rate->currency.rawValue() + " rate on " + rate->date.toString();
    }
    return "sells more than the " + std::get<TradeImportItem::SellsMoreThanHeld>(problem).held.toString() +
           " held then";
}

/// What the import would do with a planned row. `holdings` indexes the books' holdings by id.
std::string statusText(const TradeImportItem& item, const std::unordered_map<Uuid, const Holding*>& holdings) {
    if (const auto* matched = std::get_if<TradeImportItem::Matched>(&item.status)) {
        const auto found = holdings.find(matched->holdingID);
        return "joins " + (found != holdings.end() ? displayName(*found->second) : std::string());
    }
    if (std::holds_alternative<TradeImportItem::NewHolding>(item.status)) return "new holding";
    if (const auto* duplicate = std::get_if<TradeImportItem::Duplicate>(&item.status)) {
        return "already in the books" + (duplicate->entryNumber ? " as " + *duplicate->entryNumber : std::string());
    }
    return "waits: " + problemText(std::get<TradeImportItem::Problem>(item.status));
}

JSONValue previewRow(const TradeImportItem& item, const std::unordered_map<Uuid, const Holding*>& holdings,
                     const CurrencyCode& reporting) {
    const TradeRow& row = item.row;
    return JSONValue::makeObject({{"row", row.row},
                                  {"date", JSONValue(row.date.toString())},
                                  {"holding", JSONValue(row.label())},
                                  {"kind", JSONValue(std::string(enumName(row.kind)))},
                                  {"quantity", AT::number(row.quantity)},
                                  {"price", AT::number(row.price)},
                                  {"cash", AT::amount(item.cash, reporting)},
                                  {"status", JSONValue(statusText(item, holdings))}});
}

} // namespace

ToolOutcome importTradesTool(const ToolCall& call) {
    const JSONValue& input = call.input;
    Workspace& books = call.books;
    // The cash account's currency breaks a tie between the encodings the file may be in; a code
    // that names no account is refused below, after what the file lacks.
    const Account* named = nullptr;
    try {
        named = &AT::account(input, "cash_account_code", books);
    } catch (const ToolError&) {
    }
    const std::optional<StatementSource> source = statementSource(input, call.agent, call.books, named);
    if (!source) throw ToolError("Pass the file as csv text or a file path.");
    const CSVTable& table = source->table;
    // A file of trades without its bank account is refused in the words that say what it is for.
    if (!AT::string(input["cash_account_code"])) throw ToolError(std::string(cashAccountRequired));
    const Account& cash = AT::account(input, "cash_account_code", books);
    if (!cash.isBank) throw ToolError(accountLabel(cash) + " isn't a bank or cash account.");

    const bool monthFirst = books.reporting == CurrencyCode::usd();
    const TableStart start = chosenTable(input["header_row"], table);
    const std::string signature = tradeSignature(table, start);
    TradeMapping mapping = startingMapping(table, start, signature, books);
    applyColumns(input["columns"], table, mapping, monthFirst);
    if (!isComplete(mapping)) throw ToolError(incompleteMessage(mapping, *source));

    const TradeImportOptions options{AT::string(input["held_at"]).value_or(""), cash.id,
                                     newHoldingType(input)};
    TradeRows read = readTradeRows(mapping, table);
    leaveOut(input["skip_rows"], read.rows);
    const std::vector<TradeImportItem> plan = planTradeImport(books, read.rows, options);

    std::unordered_map<Uuid, const Holding*> holdings;
    for (const Holding& holding : books.holdings) holdings.try_emplace(holding.id, &holding);
    JSONValue::Array rows;
    rows.reserve(plan.size());
    for (const TradeImportItem& item : plan) rows.push_back(previewRow(item, holdings, books.reporting));
    const auto ready =
        std::count_if(plan.begin(), plan.end(), [](const TradeImportItem& item) { return item.isImportable(); });
    JSONValue::Array notTrades;
    JSONValue::Array dropped;
    for (const SkippedRow& row : read.skipped) {
        if (row.reason == SkipReason::aboveTable) continue;
        notTrades.emplace_back(row.row);
        if (isDropped(row.reason)) {
            dropped.push_back(JSONValue::makeObject({{"row", row.row}, {"why", JSONValue(reasonText(row))}}));
        }
    }
    JSONValue::Object answer{{"file", JSONValue(source->name)},
                             {"rows", JSONValue(std::move(rows))},
                             {"ready", JSONValue(ready)},
                             {"not_trades", JSONValue(std::move(notTrades))},
                             {"dropped_rows", JSONValue(std::move(dropped))},
                             {"reading", JSONValue(read.summary())}};
    if (mapping.hasHeader) answer.emplace("header_row", JSONValue(mapping.firstRow + 1));
    // Other tables of the file, which "header_row" can choose.
    JSONValue::Array tables;
    for (const TableStart& other : tradeTables(table)) {
        if (!other.hasHeader || other.row == static_cast<std::size_t>(mapping.firstRow) || other.dataRows == 0)
            continue;
        std::string titles;
        for (const std::string& cell : table.rows[other.row]) {
            if (!cell.empty()) titles += (titles.empty() ? "" : ", ") + cell;
        }
        tables.push_back(JSONValue::makeObject({{"header_row", static_cast<std::int64_t>(other.row + 1)},
                                                {"columns", JSONValue(titles)},
                                                {"rows", static_cast<std::int64_t>(other.dataRows)}}));
    }
    if (!tables.empty()) answer.emplace("other_tables", JSONValue(std::move(tables)));

    const JSONValue* commit = input["commit"];
    if (commit == nullptr || commit->flag() != true) {
        // A preview writes nothing, not even the mapping it read the file with.
        answer.emplace("status", JSONValue("preview"));
        answer.emplace("message",
                       JSONValue("Nothing recorded yet. Call again with commit true to record the ready rows."));
        return ToolOutcome{JSONValue(std::move(answer)), false};
    }
    if (call.permission != AgentPermission::allow) return needsApproval();

    std::int64_t imported = 0;
    try {
        // All or nothing: the engine leaves the books as they were when a trade is refused.
        imported = importTrades(books, plan, options, EntrySource::agent(std::string(call.agent)));
    } catch (const InvestmentError& error) {
        throw ToolError(error.what());
    } catch (const TradeImportError&) {
        throw ToolError("None of the rows can be imported; see each row's status.");
    }
    // Remembered only once the trades are in, so a refused import keeps nothing.
    books.tradeMappings.insert_or_assign(signature, mapping);
    answer.emplace("status", JSONValue("imported"));
    answer.emplace("imported", JSONValue(imported));
    answer.emplace("message", JSONValue("Recorded as one change marked as made by " + std::string(call.agent) +
                                        "; the user can undo it in Activity."));
    return ToolOutcome{JSONValue(std::move(answer)), true};
}

} // namespace kelvo
