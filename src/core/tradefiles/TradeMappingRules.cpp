#include "core/tradefiles/TradeMappingRules.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/UnicodeText.h"
#include "core/import/StatementCell.h"
#include "core/import/StatementColumns.h"

namespace kelvo {
namespace {

using Words = std::pair<TradeColumn, std::vector<std::string_view>>;

// The lower-case header words of each role; no word names two roles.
const std::array<Words, 9>& headerWords() {
    using C = TradeColumn;
    static const std::array<Words, 9> words{{
        {C::date,
         {"date", "tradedate", "trade date", "settle date", "time", "date/time", "datetime", "timestamp", "tanggal",
          "fecha", "datum", "data", "\u65E5\u4ED8", "\u65E5\u671F"}},
        {C::symbol,
         {"symbol", "ticker", "code", "asset", "coin", "instrument", "isin", "kode", "s\u00EDmbolo",
          "\u9298\u67C4\u30B3\u30FC\u30C9", "\u4EE3\u7801"}},
        {C::name,
         {"name", "description", "security", "security name", "product", "nama", "nombre", "bezeichnung",
          "\u9298\u67C4", "\u540D\u79F0"}},
        {C::kind,
         {"buy/sell", "side", "type", "action", "transaction type", "transaction", "activity", "operation", "jenis",
          "tipo", "typ", "\u53D6\u5F15", "\u7C7B\u578B"}},
        {C::quantity,
         {"quantity", "qty", "shares", "units", "amount (units)", "volume", "size", "lot", "jumlah", "cantidad",
          "anzahl", "quantit\u00E9", "\u6570\u91CF"}},
        {C::price,
         {"price", "t. price", "trade price", "unit price", "rate", "harga", "precio", "kurs", "prix", "\u4FA1\u683C",
          "\u4EF7\u683C"}},
        {C::fees,
         {"fee", "fees", "comm/fee", "commission", "commissions", "comm", "biaya", "comisi\u00F3n", "geb\u00FChr",
          "frais", "\u624B\u6570\u6599", "\u624B\u7EED\u8D39"}},
        {C::amount,
         {"amount", "proceeds", "net amount", "total", "value", "net", "nilai", "importe", "betrag", "montant",
          "\u91D1\u984D", "\u91D1\u989D"}},
        {C::currency,
         {"currency", "currencyprimary", "ccy", "mata uang", "moneda", "w\u00E4hrung", "devise", "\u901A\u8CA8",
          "\u5E01\u79CD"}},
    }};
    return words;
}

const std::vector<std::string_view>& wordsOf(TradeColumn role) {
    for (const auto& [r, words] : headerWords()) {
        if (r == role) return words;
    }
    static const std::vector<std::string_view> none;
    return none;
}

bool given(const std::vector<TradeColumn>& roles, TradeColumn role) {
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

bool isHeader(const std::vector<std::string>& row) {
    if (row.empty()) return false;
    return std::none_of(row.begin(), row.end(), [](const std::string& cell) {
        return StatementCell::amount(cell) || StatementCell::date(cell, DateOrder::ymd);
    });
}

} // namespace

std::string tradeSignature(const CSVTable& table) {
    if (table.rows.empty()) return {};
    std::string key;
    for (std::size_t i = 0; i < table.rows.front().size(); ++i) {
        if (i > 0) key += '|';
        key += UnicodeText::lowercased(table.rows.front()[i]);
    }
    return key;
}

TradeMapping detectTradeMapping(const CSVTable& table, bool monthFirst) {
    TradeMapping mapping;
    mapping.roles.assign(table.columnCount(), TradeColumn::ignore);
    mapping.hasHeader = !table.rows.empty() && isHeader(table.rows.front());
    if (mapping.hasHeader) {
        const std::vector<std::string>& header = table.rows.front();
        // First pass: whole titles.
        for (std::size_t column = 0; column < header.size(); ++column) {
            const std::string title = UnicodeText::lowercased(UnicodeText::trimmingWhitespace(header[column]));
            for (const auto& [role, words] : headerWords()) {
                if (std::find(words.begin(), words.end(), title) == words.end()) continue;
                if (!given(mapping.roles, role)) mapping.roles[column] = role;
                break;
            }
        }
        // Second pass: titles that contain a longer word, roles in a fixed order.
        using C = TradeColumn;
        constexpr std::array order{C::date,     C::symbol, C::quantity, C::price, C::fees,
                                   C::currency, C::kind,   C::amount,   C::name};
        for (std::size_t column = 0; column < header.size(); ++column) {
            if (mapping.roles[column] != C::ignore) continue;
            const std::string title = UnicodeText::lowercased(header[column]);
            for (const TradeColumn role : order) {
                if (given(mapping.roles, role)) continue;
                const auto& words = wordsOf(role);
                const bool found = std::any_of(words.begin(), words.end(), [&](std::string_view word) {
                    return StatementCell::characterCount(word) >= 4 && title.find(word) != std::string::npos;
                });
                if (found) {
                    mapping.roles[column] = role;
                    break;
                }
            }
        }
    }
    const auto dateColumn = std::find(mapping.roles.begin(), mapping.roles.end(), TradeColumn::date);
    std::vector<std::string> samples;
    if (dateColumn != mapping.roles.end()) {
        const auto column = static_cast<std::size_t>(dateColumn - mapping.roles.begin());
        const std::size_t first = mapping.hasHeader ? 1 : 0;
        for (std::size_t i = first; i < table.rows.size() && i < first + 50; ++i) {
            const auto& row = table.rows[i];
            if (column < row.size() && !row[column].empty()) samples.push_back(row[column]);
        }
    }
    mapping.dateOrder = dateOrder(std::span<const std::string>(samples), monthFirst);
    return mapping;
}

bool isComplete(const TradeMapping& mapping) {
    const auto has = [&](TradeColumn role) { return given(mapping.roles, role); };
    return has(TradeColumn::date) && (has(TradeColumn::symbol) || has(TradeColumn::name)) &&
           (has(TradeColumn::quantity) || has(TradeColumn::amount));
}

TradeColumn role(const TradeMapping& mapping, std::size_t column) {
    return column < mapping.roles.size() ? mapping.roles[column] : TradeColumn::ignore;
}

} // namespace kelvo
