#include "core/tradefiles/TradeRows.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/base/UnicodeText.h"
#include "core/import/HeaderText.h"
#include "core/import/NumberMarks.h"
#include "core/import/StatementCell.h"
#include "core/import/StatementColumns.h"
#include "core/tradefiles/TradeMappingRules.h"

namespace kelvo {
namespace {

// The kind words in the order they are tried: tax and transfers before the kinds whose words
// they share ("dividend tax" is no dividend, "transfer out" no sale), income before the units a
// reinvestment buys.
const std::vector<KindWords>& kindWordList() {
    using K = TradeKind;
    using I = InvestmentIncomeKind;
    using C = KindWord::Category;
    static const std::vector<KindWords> words{
        {{C::taxWithheld, K::income, std::nullopt},
         {"withholding", "withholding tax", "tax withheld", "dividend tax", "dividendbelasting", "bronbelasting",
          "k\u00E4llskatt", "kupongskatt", "quellensteuer", "kapitalertragsteuer", "retenue", "foreign tax", "nra tax",
          "kildeskat", "kildeskatt", "ritenuta"}},
        {{C::transfer, K::buy, std::nullopt},
         {"deposit", "withdrawal", "transfer", "journal", "funds received", "storting", "opname", "terugstorting",
          "ins\u00E4ttning", "uttag", "einzahlung", "auszahlung", "\u00FCberweisung", "wire", "top up"}},
        {{C::trade, K::buy, std::nullopt},
         {"buy", "bought", "purchase", "beli", "compra", "kauf", "achat", "koop", "k\u00F6p", "acquisto", "kj\u00F8p",
          "k\u00F8b", "\u8CB7", "\u4E70"}},
        {{C::trade, K::sell, std::nullopt},
         {"sell", "sold", "sale", "jual", "venta", "verkauf", "vente", "verkoop", "s\u00E4lj", "vendita", "venda",
          "salg", "\u58F2", "\u5356"}},
        {{C::trade, K::income, I::dividend},
         {"dividend", "div", "dividen", "dividendo", "dividende", "utdelning", "\u914D\u5F53", "\u80A1\u606F"}},
        {{C::trade, K::income, I::coupon}, {"coupon", "kupon", "cup\u00F3n", "cedola"}},
        {{C::trade, K::income, I::staking}, {"staking", "reward", "earn"}},
        {{C::trade, K::income, I::interest},
         {"interest", "bunga", "inter\u00E9s", "zins", "zinsen", "int\u00E9r\u00EAt", "rente", "r\u00E4nta",
          "interessi", "\u5229\u606F"}},
        {{C::trade, K::income, I::rent}, {"rent", "sewa"}},
        {{C::trade, K::income, I::other}, {"cap gain", "capital gain", "capital gains"}},
        // Units bought with income, once no income word claimed the text ("Dividend reinvestment").
        {{C::trade, K::buy, std::nullopt}, {"reinvestment", "reinvest shares"}},
        {{C::trade, K::fee, std::nullopt},
         {"fee", "fees", "commission", "custody", "biaya", "comisi\u00F3n", "geb\u00FChr", "geb\u00FChren", "frais",
          "kosten", "tarieven", "courtage", "avgift", "spesen", "\u624B\u6570\u6599"}},
    };
    return words;
}

// The kind words cut into words once, group by group, and every word they are made of with its
// group, longest first, for the test of a word's start.
struct KindLabels {
    struct Part {
        std::string word;
        std::size_t group;
    };
    std::vector<std::vector<HeaderLabel>> groups;
    std::vector<Part> parts;
};

const KindLabels& kindLabels() {
    static const KindLabels labels = [] {
        KindLabels made;
        for (const KindWords& entry : kindWordList()) {
            std::vector<HeaderLabel>& group = made.groups.emplace_back();
            for (const std::string_view word : entry.words) {
                const HeaderLabel& label = group.emplace_back(word);
                for (const std::string& part : label.words) made.parts.push_back({part, made.groups.size() - 1});
            }
        }
        std::stable_sort(made.parts.begin(), made.parts.end(),
                         [](const auto& a, const auto& b) { return a.word.size() > b.word.size(); });
        return made;
    }();
    return labels;
}

// Whether `own`, a word of a cell, is `part`, a word of a kind word of `group`, or a form of it:
// the word itself, or a word that starts with it ("dividends", "purchased", "commissions") where
// it has four characters or more and no longer word of another kind starts `own` too ("rentes"
// is "rente", interest, not "rent").
bool formOf(const std::string& own, const std::string& part, std::size_t group) {
    if (own == part) return true;
    if (own.size() <= part.size() || !own.starts_with(part) || StatementCell::characterCount(part) < 4) return false;
    const std::vector<KindLabels::Part>& parts = kindLabels().parts;
    return std::none_of(parts.begin(), parts.end(), [&](const KindLabels::Part& other) {
        return other.group != group && other.word.size() > part.size() && own.starts_with(other.word);
    });
}

// Whether a cell's text names a kind word of `group`: as whole words or forms of them side by
// side, as the end of a compound, or, for words in scripts written without blanks, anywhere.
bool namesWord(const HeaderText& text, const HeaderLabel& label, std::size_t group) {
    const bool unspaced = !label.text.empty() && static_cast<unsigned char>(label.text.front()) >= 0xE3;
    if (unspaced) return text.key().find(label.text) != std::string::npos;
    if (text.names(label)) return true;
    const std::vector<std::string>& words = text.words();
    const std::vector<std::string>& wanted = label.words;
    if (wanted.empty() || wanted.size() > words.size()) return false;
    for (std::size_t at = 0; at + wanted.size() <= words.size(); ++at) {
        if (std::equal(wanted.begin(), wanted.end(), words.begin() + static_cast<std::ptrdiff_t>(at),
                       [&](const std::string& part, const std::string& own) { return formOf(own, part, group); })) {
            return true;
        }
    }
    return false;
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

NumberMarks marksOf(const TradeMapping& mapping, const CSVTable& table, TradeColumn role, std::size_t from) {
    NumberMarks marks;
    for (std::size_t i = from; i < table.rows.size(); ++i) {
        if (const auto cell = cellOf(mapping, table.rows[i], role)) marks.add(*cell);
    }
    return marks;
}

Decimal magnitudeOr0(const std::optional<Decimal>& value) { return value ? value->magnitude() : Decimal(0); }

// The column that gives the currency of the amount column when it differs from the price's: a
// title naming a currency and the amount column's title ("Currency (Total)" beside "Total").
std::optional<std::size_t> amountCurrencyColumn(const TradeMapping& mapping, const std::vector<std::string>& header) {
    const auto amount = std::find(mapping.roles.begin(), mapping.roles.end(), TradeColumn::amount);
    if (amount == mapping.roles.end()) return std::nullopt;
    const auto amountAt = static_cast<std::size_t>(amount - mapping.roles.begin());
    if (amountAt >= header.size()) return std::nullopt;
    const std::string amountTitle = HeaderText(header[amountAt]).key();
    if (amountTitle.empty()) return std::nullopt;
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (column == amountAt || role(mapping, column) == TradeColumn::currency) continue;
        const HeaderText title(header[column]);
        if (title.names("currency") || title.names("valuta") || title.names("w\u00E4hrung")) {
            if (title.names(amountTitle)) return column;
        }
    }
    return std::nullopt;
}

// The column that gives the currency of the price when it differs from the currency column's: a
// title naming a currency and the price column's title ("Valuta koers" beside "Koers"), or the
// instrument's currency ("Instrumentvaluta"), whose price a Swedish broker quotes in it.
std::optional<std::size_t> priceCurrencyColumn(const TradeMapping& mapping, const std::vector<std::string>& header) {
    const auto price = std::find(mapping.roles.begin(), mapping.roles.end(), TradeColumn::price);
    if (price == mapping.roles.end()) return std::nullopt;
    const auto priceAt = static_cast<std::size_t>(price - mapping.roles.begin());
    const std::string priceTitle = priceAt < header.size() ? HeaderText(header[priceAt]).key() : std::string();
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (role(mapping, column) != TradeColumn::ignore) continue;
        const HeaderText title(header[column]);
        if (!(title.names("currency") || title.names("valuta") || title.names("w\u00E4hrung"))) continue;
        if ((!priceTitle.empty() && title.names(priceTitle)) || title.key().starts_with("instrument")) return column;
    }
    return std::nullopt;
}

} // namespace

std::string TradeRow::label() const {
    std::string text;
    if (name) text = *name;
    if (symbol) text += (text.empty() ? "" : " \u00B7 ") + *symbol;
    return text;
}

std::string TradeRows::summary() const { return readSummary(rows.size(), skipped); }

std::optional<KindWord> kindWord(std::string_view text) {
    const HeaderText cell(text);
    if (cell.key().empty()) return std::nullopt;
    if (cell.is("b")) return KindWord{KindWord::Category::trade, TradeKind::buy, std::nullopt};
    if (cell.is("s")) return KindWord{KindWord::Category::trade, TradeKind::sell, std::nullopt};
    const std::vector<KindWords>& table = kindWordList();
    const KindLabels& labels = kindLabels();
    for (std::size_t group = 0; group < table.size(); ++group) {
        const std::vector<HeaderLabel>& words = labels.groups[group];
        if (std::any_of(words.begin(), words.end(),
                        [&](const HeaderLabel& w) { return namesWord(cell, w, group); })) {
            return table[group].word;
        }
    }
    return std::nullopt;
}

const std::vector<KindWords>& kindWordTable() { return kindWordList(); }

std::optional<std::pair<TradeKind, std::optional<InvestmentIncomeKind>>> tradeKind(std::string_view text) {
    const std::optional<KindWord> word = kindWord(text);
    if (!word || word->category != KindWord::Category::trade) return std::nullopt;
    return std::pair{word->kind, word->incomeKind};
}

TradeRows readTradeRows(const TradeMapping& mapping, const CSVTable& table) {
    TradeRows result;
    const auto first = std::min(table.rows.size(), static_cast<std::size_t>(std::max(mapping.firstRow, 0)));
    const std::size_t from = std::min(table.rows.size(), first + (mapping.hasHeader ? 1 : 0));
    for (std::size_t i = 0; i < first; ++i) {
        result.skipped.push_back(SkippedRow{static_cast<int>(i) + 1, SkipReason::aboveTable, {}});
    }
    // A broker writes all its numbers one way: a column that leaves its decimal mark open
    // ("1.125") takes the one the file's other numbers show ("101.25"). A quantity still open
    // is never taken for thousands: its row is dropped, saying why.
    const std::array<TradeColumn, 4> numbers{TradeColumn::quantity, TradeColumn::price, TradeColumn::fees,
                                             TradeColumn::amount};
    std::array<NumberMarks, 4> columnMarks;
    NumberMarks fileMarks;
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        columnMarks[at] = marksOf(mapping, table, numbers[at], from);
        fileMarks.add(columnMarks[at]);
    }
    std::array<std::optional<DecimalMark>, 4> decided;
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        decided[at] = columnMarks[at].shown() ? columnMarks[at].shown() : fileMarks.shown();
    }
    const auto numberReader = [&](std::size_t at) {
        return [mark = decided[at]](std::string_view text) {
            return mark ? StatementCell::amount(text, *mark) : StatementCell::amount(text);
        };
    };
    const bool quantityOpen = !decided[0];
    const auto has = [&](TradeColumn role) {
        return std::find(mapping.roles.begin(), mapping.roles.end(), role) != mapping.roles.end();
    };
    const bool symbolColumn = has(TradeColumn::symbol);
    // Signs tell a buy from a sale only where a column shows them.
    const auto showsMinus = [&](TradeColumn role) {
        for (std::size_t i = from; i < table.rows.size(); ++i) {
            const auto cell = cellOf(mapping, table.rows[i], role);
            if (!cell) continue;
            if (const auto value = StatementCell::amount(*cell); value && value->isNegative()) return true;
        }
        return false;
    };
    const bool signedQuantities = showsMinus(TradeColumn::quantity);
    const bool signedAmounts = showsMinus(TradeColumn::amount);
    const std::optional<std::size_t> amountCurrency = mapping.hasHeader && first < table.rows.size()
                                                          ? amountCurrencyColumn(mapping, table.rows[first])
                                                          : std::nullopt;
    const std::optional<std::size_t> priceCurrency = mapping.hasHeader && first < table.rows.size()
                                                         ? priceCurrencyColumn(mapping, table.rows[first])
                                                         : std::nullopt;

    // Tax withheld rows wait for the income they belong to.
    struct Withheld {
        int row;
        LocalDate date;
        std::string security;
        Decimal amount;
        std::optional<CurrencyCode> currency;
    };
    std::vector<Withheld> withheld;

    for (std::size_t i = from; i < table.rows.size(); ++i) {
        const std::vector<std::string>& cells = table.rows[i];
        const int number = static_cast<int>(i) + 1;
        const auto skip = [&](SkipReason reason, std::string detail = {}) {
            result.skipped.push_back(SkippedRow{number, reason, std::move(detail)});
        };
        if (const auto line = nonTransactionLine(cells)) {
            skip(*line);
            continue;
        }
        const auto cell = [&](TradeColumn role) { return cellOf(mapping, cells, role); };
        const auto read = [](const std::optional<std::string_view>& text, auto reader) -> std::optional<Decimal> {
            return text ? reader(*text) : std::nullopt;
        };
        const auto dateCell = cell(TradeColumn::date);
        const std::optional<LocalDate> day =
            dateCell ? StatementCell::date(*dateCell, mapping.dateOrder) : std::nullopt;
        const auto symbolCell = cell(TradeColumn::symbol);
        const auto nameCell = cell(TradeColumn::name);
        const auto quantityCell = cell(TradeColumn::quantity);
        const std::optional<Decimal> quantity = read(quantityCell, numberReader(0));
        const std::optional<Decimal> price = read(cell(TradeColumn::price), numberReader(1));
        const std::optional<Decimal> fees = read(cell(TradeColumn::fees), numberReader(2));
        const std::optional<Decimal> amount = read(cell(TradeColumn::amount), numberReader(3));
        const bool unclearQuantity =
            quantityOpen && quantityCell && StatementCell::markShown(*quantityCell).open.has_value();
        std::optional<CurrencyCode> currency;
        if (const auto code = cell(TradeColumn::currency)) currency = CurrencyCode(UnicodeText::uppercased(*code));

        if (!day) {
            const bool anyNumber = std::any_of(cells.begin(), cells.end(), [](const std::string& c) {
                return StatementCell::isAmountOnly(c) || StatementCell::date(c, DateOrder::dmy) ||
                       StatementCell::date(c, DateOrder::mdy);
            });
            skip(anyNumber ? SkipReason::noDate : SkipReason::note);
            continue;
        }

        // The kind: the kind cell's words; a cell naming none ("Reinvest") leaves it to the
        // quantity's sign, as a file without a kind column does.
        const auto kindCell = cell(TradeColumn::kind);
        const std::optional<KindWord> named = kindCell ? kindWord(*kindCell) : std::nullopt;
        if (named && named->category == KindWord::Category::transfer) {
            skip(SkipReason::cashTransfer);
            continue;
        }
        const bool secured = symbolColumn ? symbolCell.has_value() : (symbolCell || nameCell);
        if (!secured) {
            skip(SkipReason::noSecurity);
            continue;
        }
        const std::string security = UnicodeText::lowercased(symbolCell ? *symbolCell : *nameCell);
        if (named && named->category == KindWord::Category::taxWithheld) {
            if (!amount || amount->isZero()) {
                skip(SkipReason::noAmount);
                continue;
            }
            withheld.push_back(Withheld{number, *day, security, amount->magnitude(), currency});
            continue;
        }
        TradeKind kind = TradeKind::buy;
        std::optional<InvestmentIncomeKind> incomeKind;
        if (named) {
            kind = named->kind;
            incomeKind = named->incomeKind;
        } else if (quantity && !quantity->isZero() && signedQuantities) {
            kind = quantity->isNegative() ? TradeKind::sell : TradeKind::buy;
        } else if (quantity && !quantity->isZero() && signedAmounts && amount && !amount->isZero()) {
            kind = amount->isNegative() ? TradeKind::buy : TradeKind::sell;
        } else if (quantity && !quantity->isZero()) {
            kind = TradeKind::buy;
        } else if (kindCell) {
            skip(SkipReason::unknownKind, std::string(*kindCell));
            continue;
        } else {
            skip(SkipReason::noBuyOrSell);
            continue;
        }

        // A quantity the trade needs must read one way only.
        if (unclearQuantity && (kind == TradeKind::buy || kind == TradeKind::sell || !amount || amount->isZero())) {
            skip(SkipReason::unclearQuantity, std::string(*quantityCell));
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
        row.currency = currency;
        const Decimal zero(0);
        if (row.kind == TradeKind::income || row.kind == TradeKind::fee) {
            if (row.kind == TradeKind::income && amount && amount->isNegative()) {
                skip(SkipReason::reversal, std::string(*cell(TradeColumn::amount)));
                continue;
            }
            if (amountCurrency && row.currency && amount) {
                const std::string_view own = cellAt(cells, *amountCurrency);
                if (!own.empty() && !UnicodeText::equalIgnoringCase(own, row.currency->rawValue())) {
                    skip(SkipReason::otherCurrency, UnicodeText::uppercased(own));
                    continue;
                }
            }
            if (row.amount.isZero()) row.amount = row.quantity * row.price;
            if (!(row.amount > zero)) {
                skip(SkipReason::noAmount);
                continue;
            }
        } else {
            // A price in another currency than the amount's is worked out from the amount.
            if (priceCurrency && row.currency && row.amount > zero) {
                const std::string_view own = cellAt(cells, *priceCurrency);
                if (!own.empty() && !UnicodeText::equalIgnoringCase(own, row.currency->rawValue())) row.price = zero;
            }
            if (row.price.isZero() && row.quantity > zero && row.amount > zero) {
                row.price = (row.kind == TradeKind::buy ? row.amount - row.fees : row.amount + row.fees) / row.quantity;
            }
            if (!(row.quantity > zero && row.price > zero)) {
                skip(SkipReason::noQuantity);
                continue;
            }
        }
        result.rows.push_back(std::move(row));
    }

    // Each tax row adds to the income of its date and security, in the same currency; the tax
    // must stay below the income. The income rows are indexed once, by day and security.
    std::map<std::pair<LocalDate, std::string>, std::vector<std::size_t>> incomeRows;
    if (!withheld.empty()) {
        for (std::size_t at = 0; at < result.rows.size(); ++at) {
            const TradeRow& row = result.rows[at];
            if (row.kind != TradeKind::income) continue;
            incomeRows[{row.date, UnicodeText::lowercased(row.symbol ? *row.symbol : row.name.value_or(""))}].push_back(
                at);
        }
    }
    for (const Withheld& tax : withheld) {
        TradeRow* income = nullptr;
        if (const auto found = incomeRows.find({tax.date, tax.security}); found != incomeRows.end()) {
            for (const std::size_t at : found->second) {
                TradeRow& row = result.rows[at];
                if ((!tax.currency || !row.currency || *tax.currency == *row.currency) &&
                    row.taxWithheld + tax.amount < row.amount) {
                    income = &row;
                    break;
                }
            }
        }
        if (income == nullptr) {
            result.skipped.push_back(SkippedRow{tax.row, SkipReason::loneTax, {}});
        } else {
            income->taxWithheld += tax.amount;
            result.skipped.push_back(
                SkippedRow{tax.row, SkipReason::taxWithheld, "row " + std::to_string(income->row)});
        }
    }
    std::sort(result.skipped.begin(), result.skipped.end(),
              [](const SkippedRow& a, const SkippedRow& b) { return a.row < b.row; });
    return result;
}

} // namespace kelvo
