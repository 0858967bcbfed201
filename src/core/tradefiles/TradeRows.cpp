#include "core/tradefiles/TradeRows.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/base/UnicodeText.h"
#include "core/import/StatementCell.h"
#include "core/tradefiles/TradeMappingRules.h"

namespace kelvo {
namespace {

struct KindWords {
    TradeKind kind;
    std::optional<InvestmentIncomeKind> incomeKind;
    std::vector<std::string_view> words;
};

const std::array<KindWords, 8>& kindWords() {
    using K = TradeKind;
    using I = InvestmentIncomeKind;
    static const std::array<KindWords, 8> words{{
        {K::buy, std::nullopt, {"buy", "bought", "purchase", "beli", "compra", "kauf", "achat", "\u8CB7", "\u4E70"}},
        {K::sell, std::nullopt, {"sell", "sold", "sale", "jual", "venta", "verkauf", "vente", "\u58F2", "\u5356"}},
        {K::income, I::dividend, {"dividend", "div", "dividen", "dividendo", "\u914D\u5F53", "\u80A1\u606F"}},
        {K::income, I::coupon, {"coupon", "kupon", "cup\u00F3n"}},
        {K::income, I::staking, {"staking", "reward", "earn"}},
        {K::income, I::interest, {"interest", "bunga", "inter\u00E9s", "zins", "int\u00E9r\u00EAt", "\u5229\u606F"}},
        {K::income, I::rent, {"rent", "sewa"}},
        {K::fee,
         std::nullopt,
         {"fee", "commission", "custody", "biaya", "comisi\u00F3n", "geb\u00FChr", "frais", "\u624B\u6570\u6599"}},
    }};
    return words;
}

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Where the last "." or "," of `text` stands, with the digits right before and after it.
struct LastMark {
    std::size_t at = std::string_view::npos;
    std::size_t digitsBefore = 0;
    std::size_t digitsAfter = 0;
};

LastMark lastMark(std::string_view text) {
    LastMark mark;
    mark.at = text.find_last_of(".,");
    if (mark.at == std::string_view::npos) return mark;
    for (std::size_t i = mark.at; i > 0 && isDigit(text[i - 1]); --i) ++mark.digitsBefore;
    for (std::size_t i = mark.at + 1; i < text.size() && isDigit(text[i]); ++i) ++mark.digitsAfter;
    return mark;
}

/// Whether a cell reads its last mark as a decimal mark for the statement readers: it has
/// digits after it, other than exactly three.
bool showsDecimal(std::string_view cell, char mark) {
    const LastMark last = lastMark(cell);
    return last.at != std::string_view::npos && cell[last.at] == mark && last.digitsAfter > 0 && last.digitsAfter != 3;
}

/// The marks a column shows as decimal marks somewhere.
struct ColumnMarks {
    bool point = false;
    bool comma = false;
};

/// A quantity or price cell as a signed amount. The statement readers take a mark followed by
/// exactly three digits for grouping ("1.250" is 1250); in a units or price column that mark is
/// decimal when another cell of the column shows it as decimal, or when more than three digits
/// stand right before it (8301.158 shares, not 8,301,158).
std::optional<Decimal> columnNumber(std::string_view cell, const ColumnMarks& marks) {
    const LastMark last = lastMark(cell);
    if (last.at != std::string_view::npos && last.digitsAfter == 3) {
        const char mark = cell[last.at];
        const char other = mark == '.' ? ',' : '.';
        const bool alone = cell.find(mark) == last.at; // not one of several grouping marks
        const bool shown = mark == '.' ? marks.point : marks.comma;
        if (alone && (shown || last.digitsBefore > 3)) {
            // Without the other mark and with a fourth decimal digit the readers take the mark
            // as decimal; the added zero changes no value.
            std::string text;
            for (const char c : cell.substr(0, last.at)) {
                if (c != other) text += c;
            }
            text += cell.substr(last.at, 4);
            text += '0';
            text += cell.substr(last.at + 4);
            return StatementCell::amount(text);
        }
    }
    return StatementCell::amount(cell);
}

/// The cell of the first column with `role`, when present and not empty.
std::optional<std::string_view> cellOf(const TradeMapping& mapping, const std::vector<std::string>& row,
                                       TradeColumn role) {
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (kelvo::role(mapping, column) == role) {
            if (row[column].empty()) return std::nullopt;
            return std::string_view(row[column]);
        }
    }
    return std::nullopt;
}

ColumnMarks marksOf(const TradeMapping& mapping, const CSVTable& table, TradeColumn role) {
    ColumnMarks marks;
    for (std::size_t i = mapping.hasHeader ? 1 : 0; i < table.rows.size(); ++i) {
        if (const auto cell = cellOf(mapping, table.rows[i], role)) {
            marks.point = marks.point || showsDecimal(*cell, '.');
            marks.comma = marks.comma || showsDecimal(*cell, ',');
        }
    }
    return marks;
}

Decimal magnitudeOr0(const std::optional<Decimal>& value) { return value ? value->magnitude() : Decimal(0); }

} // namespace

std::string TradeRow::label() const {
    std::string text;
    if (name) text = *name;
    if (symbol) text += (text.empty() ? "" : " \u00B7 ") + *symbol;
    return text;
}

std::optional<std::pair<TradeKind, std::optional<InvestmentIncomeKind>>> tradeKind(std::string_view text) {
    const std::string lower = UnicodeText::lowercased(UnicodeText::trimmingBlanks(text));
    if (lower.empty()) return std::nullopt;
    for (const KindWords& entry : kindWords()) {
        const bool letter =
            (entry.kind == TradeKind::buy && lower == "b") || (entry.kind == TradeKind::sell && lower == "s");
        const bool word = std::any_of(entry.words.begin(), entry.words.end(),
                                      [&](std::string_view w) { return lower.find(w) != std::string::npos; });
        if (letter || word) return std::pair{entry.kind, entry.incomeKind};
    }
    return std::nullopt;
}

TradeRows readTradeRows(const TradeMapping& mapping, const CSVTable& table) {
    TradeRows result;
    const ColumnMarks quantityMarks = marksOf(mapping, table, TradeColumn::quantity);
    const ColumnMarks priceMarks = marksOf(mapping, table, TradeColumn::price);
    for (std::size_t i = mapping.hasHeader ? 1 : 0; i < table.rows.size(); ++i) {
        const std::vector<std::string>& cells = table.rows[i];
        const int number = static_cast<int>(i) + 1;
        const auto cell = [&](TradeColumn role) { return cellOf(mapping, cells, role); };
        const auto read = [](const std::optional<std::string_view>& text, auto reader) -> std::optional<Decimal> {
            return text ? reader(*text) : std::nullopt;
        };
        const auto dateCell = cell(TradeColumn::date);
        const std::optional<LocalDate> day =
            dateCell ? StatementCell::date(*dateCell, mapping.dateOrder) : std::nullopt;
        const auto symbolCell = cell(TradeColumn::symbol);
        const auto nameCell = cell(TradeColumn::name);
        const std::optional<Decimal> quantity =
            read(cell(TradeColumn::quantity), [&](std::string_view t) { return columnNumber(t, quantityMarks); });
        const std::optional<Decimal> price =
            read(cell(TradeColumn::price), [&](std::string_view t) { return columnNumber(t, priceMarks); });
        const std::optional<Decimal> fees = read(cell(TradeColumn::fees), StatementCell::amount);
        const std::optional<Decimal> amount = read(cell(TradeColumn::amount), StatementCell::amount);

        const auto kindCell = cell(TradeColumn::kind);
        const auto named = kindCell ? tradeKind(*kindCell) : std::nullopt;
        bool known = named.has_value();
        TradeKind kind = named ? named->first : TradeKind::buy;
        const std::optional<InvestmentIncomeKind> incomeKind = named ? named->second : std::nullopt;
        if (!known && quantity && !quantity->isZero()) {
            known = true;
            kind = quantity->isNegative() ? TradeKind::sell : TradeKind::buy;
        }
        if (!day || (!symbolCell && !nameCell) || !known) {
            result.skipped.push_back(number);
            continue;
        }
        TradeRow row;
        row.row = number;
        row.date = *day;
        if (symbolCell) row.symbol = UnicodeText::uppercased(*symbolCell);
        if (nameCell) row.name = std::string(*nameCell);
        row.kind = kind;
        row.incomeKind = incomeKind;
        row.quantity = magnitudeOr0(quantity);
        row.price = magnitudeOr0(price);
        row.fees = magnitudeOr0(fees);
        row.amount = magnitudeOr0(amount);
        if (const auto currency = cell(TradeColumn::currency))
            row.currency = CurrencyCode(UnicodeText::uppercased(*currency));
        const Decimal zero(0);
        bool taken = false;
        if (row.kind == TradeKind::income || row.kind == TradeKind::fee) {
            if (row.amount.isZero()) row.amount = row.quantity * row.price;
            taken = row.amount > zero;
        } else {
            if (row.price.isZero() && row.quantity > zero && row.amount > zero) {
                row.price = (row.kind == TradeKind::buy ? row.amount - row.fees : row.amount + row.fees) / row.quantity;
            }
            taken = row.quantity > zero && row.price > zero;
        }
        if (taken) {
            result.rows.push_back(std::move(row));
        } else {
            result.skipped.push_back(number);
        }
    }
    return result;
}

} // namespace kelvo
