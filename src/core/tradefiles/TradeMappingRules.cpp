#include "core/tradefiles/TradeMappingRules.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/UnicodeText.h"
#include "core/import/HeaderText.h"
#include "core/import/StatementCell.h"
#include "core/import/StatementColumns.h"
#include "core/tradefiles/TradeRows.h"

namespace kelvo {
namespace {

using Words = std::pair<TradeColumn, std::vector<std::string_view>>;

// The lower-case header words of each role; no word names two roles.
const std::array<Words, 9>& headerWords() {
    using C = TradeColumn;
    static const std::array<Words, 9> words{{
        {C::date,
         {"date", "tradedate", "trade date", "settle date", "time", "date/time", "datetime", "timestamp", "tanggal",
          "fecha", "datum", "data", "\u65E5\u4ED8", "\u65E5\u671F", "run date"}},
        {C::symbol,
         {"symbol", "ticker", "code", "asset", "coin", "instrument", "isin", "kode", "s\u00EDmbolo",
          "\u9298\u67C4\u30B3\u30FC\u30C9", "\u4EE3\u7801"}},
        {C::name,
         {"name", "description", "security", "security name", "product", "nama", "nombre", "bezeichnung",
          "\u9298\u67C4", "\u540D\u79F0", "naam", "v\u00E4rdepapper", "fonds"}},
        {C::kind,
         {"buy/sell", "side", "type", "action", "transaction type", "transaction", "activity", "operation", "jenis",
          "tipo", "typ", "\u53D6\u5F15", "\u7C7B\u578B", "type mutatie"}},
        {C::quantity,
         {"quantity", "qty", "shares", "units", "amount (units)", "volume", "size", "lot", "jumlah", "cantidad",
          "anzahl", "st\u00FCck", "st\u00FCckzahl", "quantit\u00E9", "quantit\u00E0", "quantidade", "aantal", "antal",
          "antall", "m\u00E4\u00E4r\u00E4", "\u6570\u91CF"}},
        {C::price,
         {"price", "t. price", "trade price", "unit price", "rate", "harga", "precio", "kurs", "prix", "\u4FA1\u683C",
          "\u4EF7\u683C", "koers"}},
        {C::fees,
         {"fee", "fees", "comm/fee", "commission", "commissions", "comm", "biaya", "comisi\u00F3n", "geb\u00FChr",
          "frais", "\u624B\u6570\u6599", "\u624B\u7EED\u8D39", "kosten", "courtage"}},
        {C::amount,
         {"amount", "proceeds", "net amount", "total", "value", "net", "nilai", "importe", "betrag", "montant",
          "importo", "bedrag", "belopp", "bel\u00F8p", "bel\u00F8b", "summa", "\u91D1\u984D", "\u91D1\u989D"}},
        {C::currency,
         {"currency", "currencyprimary", "ccy", "mata uang", "moneda", "w\u00E4hrung", "devise", "\u901A\u8CA8",
          "\u5E01\u79CD", "valuta"}},
    }};
    return words;
}

// The header words of a role cut into words once, in static storage.
const std::vector<HeaderLabel>& labelsOf(TradeColumn role) {
    static const std::array<std::vector<HeaderLabel>, enumCases(TradeColumn{}).size()> labels = [] {
        std::array<std::vector<HeaderLabel>, enumCases(TradeColumn{}).size()> made;
        for (const auto& [r, words] : headerWords()) {
            for (const std::string_view word : words) made[static_cast<std::size_t>(r)].emplace_back(word);
        }
        return made;
    }();
    return labels[static_cast<std::size_t>(role)];
}

// The role whose header words hold the whole title; none when no role's do.
std::optional<TradeColumn> roleTitled(const HeaderText& title) {
    for (const auto& [role, words] : headerWords()) {
        if (std::any_of(words.begin(), words.end(), [&](std::string_view w) { return title.is(w); })) return role;
    }
    return std::nullopt;
}

bool given(const std::vector<TradeColumn>& roles, TradeColumn role) {
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

std::optional<std::size_t> columnOf(const std::vector<TradeColumn>& roles, TradeColumn role) {
    const auto found = std::find(roles.begin(), roles.end(), role);
    if (found == roles.end()) return std::nullopt;
    return static_cast<std::size_t>(found - roles.begin());
}

using Sample = std::vector<const std::vector<std::string>*>;

Sample sampleOf(const CSVTable& table, const TableStart& start) {
    return sampleRows(table, start.row + (start.hasHeader ? 1 : 0));
}

// The share of a column's non-empty values that pass `test`; 0 for a column without values.
template <typename Test>
double share(const Sample& sample, std::size_t column, Test test) {
    std::size_t values = 0;
    std::size_t passed = 0;
    for (const auto* row : sample) {
        const std::string_view value = cellAt(*row, column);
        if (value.empty()) continue;
        ++values;
        passed += test(value) ? 1 : 0;
    }
    return values == 0 ? 0.0 : double(passed) / double(values);
}

bool anyValue(const Sample& sample, std::size_t column) {
    return std::any_of(sample.begin(), sample.end(), [&](const auto* row) { return !cellAt(*row, column).empty(); });
}

bool isDate(std::string_view value) {
    return StatementCell::date(value, DateOrder::dmy) || StatementCell::date(value, DateOrder::mdy);
}

bool isNumber(std::string_view value) { return StatementCell::amount(value).has_value(); }

bool isCurrencyCode(std::string_view value) {
    return value.size() == 3 && std::all_of(value.begin(), value.end(),
                                            [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// A text that describes a trade ("Bought 30 BP @ 27.71", "YOU SOLD 10 AAPL"): it names a kind
// and holds a number.
bool describesTrade(std::string_view value) {
    return kindWord(value).has_value() &&
           std::any_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a column's values are numbers: more than half read as one and are nothing but one.
// An empty column fits (a fees column of a file without fees).
bool fitsNumbers(const Sample& sample, std::size_t column) {
    if (!anyValue(sample, column)) return true;
    return share(sample, column, isNumber) > 0.5 && share(sample, column, StatementCell::isAmountOnly) > 0.5;
}

// A title that names an exchange rate, which is no price however its words read.
bool namesExchangeRate(const HeaderText& title) {
    for (const std::string_view word : {"exchange", "fx", "currency", "valuta", "conversion", "valutakurs",
                                        "wechselkurs", "wisselkoers", "w\u00E4hrung", "change"}) {
        if (title.names(word)) return true;
    }
    return false;
}

// Whether the column's values fit the role. `exact` says the title is one of the role's words.
// A column without values fits any role its title names.
bool fits(TradeColumn role, const Sample& sample, std::size_t column, bool exact) {
    using C = TradeColumn;
    if (!anyValue(sample, column)) return true; // nothing below the title says otherwise
    switch (role) {
    case C::date: return share(sample, column, isDate) > 0.5;
    // A column titled as the symbol holds it, digits or not: 7203 and 600519 are the tickers of
    // their exchanges.
    case C::symbol: return true;
    case C::name:
        return share(sample, column, StatementCell::isAmountOnly) <= 0.5 &&
               share(sample, column, describesTrade) <= 0.5;
    case C::kind: {
        const double kinds = share(sample, column, [](std::string_view v) { return kindWord(v).has_value(); });
        return exact ? kinds > 0.0 : kinds > 0.5;
    }
    case C::quantity:
    case C::fees:
    case C::amount: return fitsNumbers(sample, column);
    case C::price:
        return fitsNumbers(sample, column) && share(sample, column, [](std::string_view v) {
                                                  const auto value = StatementCell::amount(v);
                                                  return value && value->isNegative();
                                              }) == 0.0;
    case C::currency: return share(sample, column, isCurrencyCode) > 0.5;
    case C::ignore: break;
    }
    return true;
}

std::vector<TradeColumn> rolesFromTitles(const std::vector<std::string>& titles, const Sample& sample,
                                         std::size_t width) {
    using C = TradeColumn;
    std::vector<TradeColumn> roles(width, C::ignore);
    std::vector<HeaderText> texts;
    texts.reserve(titles.size());
    for (const std::string& title : titles) texts.emplace_back(title);
    std::vector<bool> refused(width, false);
    std::vector<std::size_t> tradeDescriptions; // name columns whose values describe trades
    // The roles given so far, so that each is given once without a walk of the columns.
    std::array<bool, enumCases(TradeColumn{}).size()> taken{};
    const auto isTaken = [&](TradeColumn role) { return taken[static_cast<std::size_t>(role)]; };

    const auto give = [&](std::size_t column, TradeColumn role, bool exact) {
        // An exchange rate is no price, a currency code no symbol, whatever else the title says.
        const bool currencyTitle = texts[column].names("currency") || texts[column].names("valuta") ||
                                   texts[column].names("w\u00E4hrung");
        if ((role == C::price && namesExchangeRate(texts[column])) || (role == C::symbol && currencyTitle)) {
            return; // the column stays free for the role its title does name
        }
        if (fits(role, sample, column, exact)) {
            roles[column] = role;
            taken[static_cast<std::size_t>(role)] = true;
        } else {
            refused[column] = true;
            if (role == C::name && anyValue(sample, column) && share(sample, column, describesTrade) > 0.5) {
                tradeDescriptions.push_back(column);
            }
        }
    };
    // First pass: whole titles, the first column of each role.
    for (std::size_t column = 0; column < texts.size() && column < width; ++column) {
        if (const std::optional<TradeColumn> role = roleTitled(texts[column]); role && !isTaken(*role)) {
            give(column, *role, true);
        }
    }
    // Second pass: titles that name a word, roles in a fixed order and each role's words in
    // theirs, so the most specific title wins.
    constexpr std::array order{C::date,     C::symbol, C::quantity, C::price, C::fees,
                               C::currency, C::kind,   C::amount,   C::name};
    for (const TradeColumn role : order) {
        for (const HeaderLabel& word : labelsOf(role)) {
            for (std::size_t column = 0; column < texts.size() && column < width && !isTaken(role); ++column) {
                if (roles[column] == C::ignore && !refused[column] && texts[column].names(word)) {
                    give(column, role, false);
                }
            }
        }
    }
    // A "description" that tells what each row did is the kind column when there is none.
    if (!isTaken(C::kind) && !tradeDescriptions.empty()) roles[tradeDescriptions.front()] = C::kind;
    return roles;
}

std::size_t givenCount(const std::vector<TradeColumn>& roles) {
    return static_cast<std::size_t>(
        std::count_if(roles.begin(), roles.end(), [](TradeColumn role) { return role != TradeColumn::ignore; }));
}

// Whether a row of at least two titles names two trade columns by their exact words: a header,
// however few titles it has beside the cells of the rows below.
bool namesTradeColumns(const std::vector<std::string>& row) {
    if (!isTitleRow(row, 2)) return false;
    std::array<bool, enumCases(TradeColumn{}).size()> named{};
    std::size_t roles = 0;
    for (const std::string& cell : row) {
        if (const std::optional<TradeColumn> role = roleTitled(HeaderText(cell))) {
            if (!named[static_cast<std::size_t>(*role)]) ++roles;
            named[static_cast<std::size_t>(*role)] = true;
        }
    }
    return roles >= 2;
}

} // namespace

std::vector<TableStart> tradeTables(const CSVTable& table) {
    std::vector<TableStart> starts = tableStarts(table);
    // A short header ("Date,Symbol" over rows of more cells) has too few titles for a table that
    // wide, so its rows came as data without one; titles naming trade columns make it theirs.
    for (TableStart& start : starts) {
        if (!start.hasHeader && start.row > 0 && namesTradeColumns(table.rows[start.row - 1])) {
            start = TableStart{start.row - 1, true, start.dataRows};
        }
    }
    // Complete mappings first, and of those the ones that name a kind: a holdings table has a
    // date, a symbol and a quantity too, but says nothing was bought or sold.
    const auto rank = [&](const TableStart& start) {
        if (!start.hasHeader) return 2;
        const TradeMapping mapping = detectTradeMapping(table, false, start);
        if (!isComplete(mapping)) return 2;
        return given(mapping.roles, TradeColumn::kind) ? 0 : 1;
    };
    std::vector<std::pair<int, TableStart>> ranked;
    ranked.reserve(starts.size());
    for (const TableStart& start : starts) ranked.emplace_back(rank(start), start);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ranked.size(); ++i) starts[i] = ranked[i].second;
    return starts;
}

std::string tradeSignature(const CSVTable& table) {
    if (table.rows.empty()) return {};
    return tradeSignature(table, tradeTables(table).front());
}

std::string tradeSignature(const CSVTable& table, const TableStart& start) {
    if (table.rows.empty()) return {};
    std::string key;
    if (start.hasHeader && start.row < table.rows.size()) {
        const auto& header = table.rows[start.row];
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (i > 0) key += '|';
            key += UnicodeText::lowercased(header[i]);
        }
        return key;
    }
    const std::size_t width = table.columnCount();
    const Sample sample = sampleOf(table, start);
    key = "columns:" + std::to_string(width) + ":";
    for (std::size_t column = 0; column < width; ++column) {
        if (!anyValue(sample, column))
            key += '-';
        else if (share(sample, column, isDate) > 0.5)
            key += 'd';
        else if (share(sample, column, StatementCell::isAmountOnly) > 0.5)
            key += 'n';
        else
            key += 't';
    }
    return key;
}

TradeMapping detectTradeMapping(const CSVTable& table, bool monthFirst) {
    if (table.rows.empty()) return detectTradeMapping(table, monthFirst, TableStart{});
    return detectTradeMapping(table, monthFirst, tradeTables(table).front());
}

TradeMapping detectTradeMapping(const CSVTable& table, bool monthFirst, const TableStart& start) {
    TradeMapping mapping;
    const std::size_t width = table.columnCount();
    mapping.roles.assign(width, TradeColumn::ignore);
    mapping.hasHeader = start.hasHeader && start.row < table.rows.size();
    mapping.firstRow = static_cast<int>(start.row);
    if (mapping.hasHeader) {
        const Sample sample = sampleOf(table, start);
        std::vector<TradeColumn> roles = rolesFromTitles(table.rows[start.row], sample, width);
        const std::vector<std::string> joined = joinedTitles(table, start.row);
        if (joined != table.rows[start.row]) {
            std::vector<TradeColumn> fromJoined = rolesFromTitles(joined, sample, width);
            if (givenCount(fromJoined) > givenCount(roles)) roles = std::move(fromJoined);
        }
        mapping.roles = std::move(roles);
    }
    mapping.dateOrder = tradeDateOrder(mapping, table, monthFirst);
    return mapping;
}

DateOrder tradeDateOrder(const TradeMapping& mapping, const CSVTable& table, bool monthFirst) {
    std::vector<std::string> samples;
    if (const auto column = columnOf(mapping.roles, TradeColumn::date)) {
        const TableStart start{static_cast<std::size_t>(std::max(mapping.firstRow, 0)), mapping.hasHeader, 0};
        for (const auto* row : sampleOf(table, start)) {
            if (const std::string_view value = cellAt(*row, *column); !value.empty()) samples.emplace_back(value);
        }
    }
    return dateOrder(std::span<const std::string>(samples), monthFirst);
}

bool isComplete(const TradeMapping& mapping) { return missingTradeColumns(mapping).empty(); }

std::vector<std::string> missingTradeColumns(const TradeMapping& mapping) {
    const auto has = [&](TradeColumn role) { return given(mapping.roles, role); };
    std::vector<std::string> missing;
    if (!has(TradeColumn::date)) missing.emplace_back("the date");
    if (!has(TradeColumn::symbol) && !has(TradeColumn::name)) missing.emplace_back("the symbol or name");
    if (!has(TradeColumn::quantity) && !has(TradeColumn::amount)) missing.emplace_back("the quantity or amount");
    return missing;
}

TradeColumn role(const TradeMapping& mapping, std::size_t column) {
    return column < mapping.roles.size() ? mapping.roles[column] : TradeColumn::ignore;
}

} // namespace kelvo
