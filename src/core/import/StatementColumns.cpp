#include "core/import/StatementColumns.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/base/UnicodeText.h"
#include "core/import/StatementCell.h"

namespace kelvo {

namespace {

constexpr std::size_t sampleRows = 50;

struct RoleWords {
    ColumnRole role;
    std::initializer_list<const char*> words;
};

// Header words by role, lower case; no word stands under two roles.
const std::array<RoleWords, 6>& headerWords() {
    static const std::array<RoleWords, 6> table{{
        {ColumnRole::date,
         {"date", "tanggal", "tgl", "fecha", "datum", "data", "日付", "日期", "تاريخ", "posted", "transaction date",
          "booking date", "value date", "valuta"}},
        {ColumnRole::description, {"description",  "desc",        "memo",       "details",
                                   "detail",       "narrative",   "payee",      "name",
                                   "reference",    "keterangan",  "uraian",     "concepto",
                                   "descripción",  "libellé",     "libelle",    "verwendungszweck",
                                   "buchungstext", "descrição",   "histórico",  "摘要",
                                   "説明",         "内容",        "说明",       "备注",
                                   "الوصف",        "transaction", "particulars"}},
        {ColumnRole::amount,
         {"amount", "jumlah", "nominal", "importe", "montant", "betrag", "valor", "金額", "金额", "المبلغ", "value",
          "sum"}},
        {ColumnRole::moneyIn,
         {"credit", "deposit", "deposits", "money in", "paid in", "in", "kredit", "masuk", "abono", "haber", "crédit",
          "haben", "entrada", "crédito", "入金", "收入", "دائن", "credits"}},
        {ColumnRole::moneyOut,
         {"debit", "withdrawal", "withdrawals", "money out", "paid out", "out", "debet", "keluar", "cargo", "debe",
          "débit", "soll", "saída", "débito", "出金", "支出", "مدين", "debits"}},
        {ColumnRole::balance, {"balance", "saldo", "solde", "残高", "余额", "الرصيد", "running balance"}},
    }};
    return table;
}

const RoleWords& wordsOf(ColumnRole role) {
    const auto& table = headerWords();
    return *std::find_if(table.begin(), table.end(), [&](const RoleWords& w) { return w.role == role; });
}

// The cell without blanks, line breaks and punctuation at either end.
std::string_view trimmedKey(std::string_view text) {
    const auto trims = [](UChar32 c) { return UnicodeText::isWhitespaceOrNewline(c) || u_ispunct(c); };
    auto size = static_cast<std::int32_t>(text.size());
    std::int32_t start = 0;
    while (start < size) {
        std::int32_t next = start;
        UChar32 c = 0;
        U8_NEXT(text.data(), next, size, c);
        if (c < 0 || !trims(c)) break;
        start = next;
    }
    while (size > start) {
        std::int32_t previous = size;
        UChar32 c = 0;
        U8_PREV(text.data(), start, previous, c);
        if (c < 0 || !trims(c)) break;
        size = previous;
    }
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(size - start));
}

bool has(const std::vector<ColumnRole>& roles, ColumnRole role) {
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

std::string_view cellAt(const std::vector<std::string>& row, std::size_t column) {
    return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

// Whether a cell is an amount and nothing else: digits with their marks, a sign, parentheses,
// a currency sign or one three-letter code at either end, and CR, DR or DB at the end. Dates,
// account numbers with letters (IBANs) and masked card numbers ("*6833") are not.
bool wholeCellAmount(std::string_view cell) {
    if (!StatementCell::amount(cell)) return false;
    for (const DateOrder order : {DateOrder::ymd, DateOrder::dmy, DateOrder::mdy}) {
        if (StatementCell::date(cell, order)) return false;
    }
    std::string text(UnicodeText::trimmingBlanks(cell));
    const auto endsWithLetters = [&](std::string_view letters) {
        return text.size() >= 2 && (text[text.size() - 2] & ~0x20) == letters[0] &&
               (text[text.size() - 1] & ~0x20) == letters[1];
    };
    if (endsWithLetters("CR") || endsWithLetters("DR") || endsWithLetters("DB")) text.resize(text.size() - 2);

    std::string rest;
    const auto size = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < size;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(text.data(), i, size, c);
        if (c < 0) return false;
        if (UnicodeText::isBlank(c) || u_charType(c) == U_CURRENCY_SYMBOL) continue;
        rest.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
    }
    // One currency code of three letters before or after the number.
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto leadingLetters =
        static_cast<std::size_t>(std::find_if_not(rest.begin(), rest.end(), isLetter) - rest.begin());
    if (leadingLetters == 3)
        rest.erase(0, 3);
    else if (leadingLetters != 0)
        return false;
    const auto trailingLetters =
        static_cast<std::size_t>(std::find_if_not(rest.rbegin(), rest.rend(), isLetter) - rest.rbegin());
    if (trailingLetters == 3 && leadingLetters == 0)
        rest.resize(rest.size() - 3);
    else if (trailingLetters != 0)
        return false;

    bool digit = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (std::string_view(".,'+-()").find(c) == std::string_view::npos) {
            if (!std::string_view(rest).substr(i).starts_with("\xE2\x88\x92")) return false; // U+2212
            i += 2;
        }
    }
    return digit;
}

// The share of a column's non-empty sample values that pass `test` is above 0.8.
template <typename Test>
bool mostlyRead(const std::vector<const std::vector<std::string>*>& sample, std::size_t column, Test test) {
    std::size_t values = 0;
    std::size_t read = 0;
    for (const auto* row : sample) {
        const std::string_view value = cellAt(*row, column);
        if (value.empty()) continue;
        ++values;
        read += test(value) ? 1 : 0;
    }
    return values > 0 && static_cast<double>(read) > 0.8 * static_cast<double>(values);
}

} // namespace

ColumnRole role(const StatementMapping& mapping, std::size_t column) {
    return column < mapping.roles.size() ? mapping.roles[column] : ColumnRole::ignore;
}

bool isComplete(const StatementMapping& mapping) {
    const auto& roles = mapping.roles;
    return has(roles, ColumnRole::date) && has(roles, ColumnRole::description) &&
           (has(roles, ColumnRole::amount) || has(roles, ColumnRole::moneyIn) || has(roles, ColumnRole::moneyOut));
}

StatementMapping detect(const CSVTable& table, bool monthFirst) {
    StatementMapping mapping;
    const std::size_t width = table.columnCount();
    mapping.roles.assign(width, ColumnRole::ignore);
    auto& roles = mapping.roles;
    static const std::vector<std::string> noCells;
    const std::vector<std::string>& first = table.rows.empty() ? noCells : table.rows.front();

    mapping.hasHeader = !first.empty() && std::none_of(first.begin(), first.end(), [](const std::string& cell) {
        return StatementCell::amount(cell) || StatementCell::date(cell, DateOrder::ymd);
    });

    std::vector<const std::vector<std::string>*> sample;
    for (std::size_t i = mapping.hasHeader ? 1 : 0; i < table.rows.size() && sample.size() < sampleRows; ++i) {
        sample.push_back(&table.rows[i]);
    }

    if (mapping.hasHeader) {
        // Exact words first; a role already given leaves the later column without one.
        for (std::size_t column = 0; column < first.size(); ++column) {
            const std::string key(trimmedKey(UnicodeText::lowercased(first[column])));
            for (const RoleWords& entry : headerWords()) {
                if (std::none_of(entry.words.begin(), entry.words.end(), [&](const char* w) { return key == w; })) {
                    continue;
                }
                if (!has(roles, entry.role)) roles[column] = entry.role;
                break;
            }
        }
        // Then words of four characters or more anywhere in the header, the specific roles
        // first, so "Debit Amount" is money out and "Running Balance (EUR)" a balance.
        constexpr std::array<ColumnRole, 6> containmentOrder{ColumnRole::balance,  ColumnRole::moneyIn,
                                                             ColumnRole::moneyOut, ColumnRole::date,
                                                             ColumnRole::amount,   ColumnRole::description};
        for (std::size_t column = 0; column < first.size(); ++column) {
            if (roles[column] != ColumnRole::ignore) continue;
            const std::string text = UnicodeText::lowercased(first[column]);
            for (const ColumnRole candidate : containmentOrder) {
                if (has(roles, candidate)) continue;
                const auto& words = wordsOf(candidate).words;
                const bool found = std::any_of(words.begin(), words.end(), [&](const char* w) {
                    return StatementCell::characterCount(w) >= 4 && text.find(w) != std::string::npos;
                });
                if (found) {
                    roles[column] = candidate;
                    break;
                }
            }
        }
    }

    if (!has(roles, ColumnRole::date)) {
        for (std::size_t column = 0; column < width; ++column) {
            if (roles[column] != ColumnRole::ignore) continue;
            if (mostlyRead(sample, column, [](std::string_view v) {
                    return StatementCell::date(v, DateOrder::dmy) || StatementCell::date(v, DateOrder::mdy);
                })) {
                roles[column] = ColumnRole::date;
                break;
            }
        }
    }

    if (!has(roles, ColumnRole::amount) && !has(roles, ColumnRole::moneyIn) && !has(roles, ColumnRole::moneyOut)) {
        // Only a column of whole-cell amounts, and only when it is the one such column: a guess
        // between two would post reference or account numbers as money.
        std::vector<std::size_t> qualifying;
        for (std::size_t column = 0; column < width; ++column) {
            if (roles[column] == ColumnRole::ignore && mostlyRead(sample, column, wholeCellAmount)) {
                qualifying.push_back(column);
            }
        }
        if (qualifying.size() == 1) roles[qualifying.front()] = ColumnRole::amount;
    }

    if (!has(roles, ColumnRole::description)) {
        std::optional<std::size_t> best;
        std::size_t bestLength = 0;
        for (std::size_t column = 0; column < width; ++column) {
            if (roles[column] != ColumnRole::ignore) continue;
            std::size_t length = 0;
            for (const auto* row : sample) length += StatementCell::characterCount(cellAt(*row, column));
            if (!best || length > bestLength) {
                best = column;
                bestLength = length;
            }
        }
        if (best) roles[*best] = ColumnRole::description;
    }

    std::vector<std::string> dates;
    const auto dateColumn = std::find(roles.begin(), roles.end(), ColumnRole::date);
    if (dateColumn != roles.end()) {
        const auto column = static_cast<std::size_t>(dateColumn - roles.begin());
        for (const auto* row : sample) {
            if (const std::string_view value = cellAt(*row, column); !value.empty()) dates.emplace_back(value);
        }
    }
    mapping.dateOrder = dateOrder(dates, monthFirst);
    mapping.signs = SignStyle::minusIsOut;
    return mapping;
}

DateOrder dateOrder(std::span<const std::string> samples, bool monthFirst) {
    std::vector<std::string_view> kept;
    for (const std::string& text : samples) {
        if (StatementCell::startsWithNumber(text)) kept.push_back(text);
    }
    if (kept.empty()) return DateOrder::ymd;
    const bool yearFirst = std::all_of(kept.begin(), kept.end(), [](std::string_view text) {
        const std::size_t end = text.find_first_not_of("/-.");
        if (end == std::string_view::npos) return false;
        const std::size_t mark = text.find_first_of("/-.", end);
        return StatementCell::characterCount(
                   text.substr(end, mark == std::string_view::npos ? std::string_view::npos : mark - end)) == 4;
    });
    if (yearFirst) return DateOrder::ymd;
    const auto readsAll = [&](DateOrder order) {
        return std::all_of(kept.begin(), kept.end(),
                           [&](std::string_view text) { return StatementCell::date(text, order).has_value(); });
    };
    const bool dmy = readsAll(DateOrder::dmy);
    const bool mdy = readsAll(DateOrder::mdy);
    if (dmy && !mdy) return DateOrder::dmy;
    if (mdy && !dmy) return DateOrder::mdy;
    return monthFirst ? DateOrder::mdy : DateOrder::dmy;
}

StatementLines lines(const StatementMapping& mapping, const CSVTable& table) {
    StatementLines result;
    std::vector<std::size_t> dateColumns, descriptionColumns, amountColumns, inColumns, outColumns, balanceColumns;
    for (std::size_t column = 0; column < mapping.roles.size(); ++column) {
        switch (mapping.roles[column]) {
        case ColumnRole::ignore: break;
        case ColumnRole::date: dateColumns.push_back(column); break;
        case ColumnRole::description: descriptionColumns.push_back(column); break;
        case ColumnRole::amount: amountColumns.push_back(column); break;
        case ColumnRole::moneyIn: inColumns.push_back(column); break;
        case ColumnRole::moneyOut: outColumns.push_back(column); break;
        case ColumnRole::balance: balanceColumns.push_back(column); break;
        }
    }
    const auto firstAmount = [](const std::vector<std::string>& row,
                                const std::vector<std::size_t>& columns) -> std::optional<Decimal> {
        for (const std::size_t column : columns) {
            if (auto value = StatementCell::amount(cellAt(row, column))) return value;
        }
        return std::nullopt;
    };
    const auto magnitudes = [](const std::vector<std::string>& row, const std::vector<std::size_t>& columns) {
        Decimal sum;
        for (const std::size_t column : columns) {
            if (auto value = StatementCell::amount(cellAt(row, column))) sum += value->magnitude();
        }
        return sum;
    };

    for (std::size_t i = mapping.hasHeader ? 1 : 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        const int number = static_cast<int>(i) + 1;

        std::optional<LocalDate> date;
        for (const std::size_t column : dateColumns) {
            if ((date = StatementCell::date(cellAt(row, column), mapping.dateOrder))) break;
        }
        std::string text;
        for (const std::size_t column : descriptionColumns) {
            const std::string_view cell = cellAt(row, column);
            if (cell.empty()) continue;
            if (!text.empty()) text += " \xC2\xB7 ";
            text += cell;
        }
        std::optional<Decimal> amount = firstAmount(row, amountColumns);
        if (amount && mapping.signs == SignStyle::minusIsIn) amount = -*amount;
        if (!amount) {
            const Decimal in = magnitudes(row, inColumns);
            const Decimal out = magnitudes(row, outColumns);
            if (!in.isZero() || !out.isZero()) amount = in - out;
        }
        if (!date || !amount || amount->isZero()) {
            result.skipped.push_back(number);
            continue;
        }
        result.lines.push_back(BankLine{.row = number,
                                        .date = *date,
                                        .text = std::move(text),
                                        .amount = *amount,
                                        .balance = firstAmount(row, balanceColumns)});
    }
    return result;
}

std::optional<DateOrderFix> dateOrderFix(const StatementMapping& mapping, const CSVTable& table) {
    if (!isComplete(mapping) || !lines(mapping, table).lines.empty()) return std::nullopt;
    std::optional<DateOrderFix> best;
    for (const DateOrder order : {DateOrder::ymd, DateOrder::mdy, DateOrder::dmy}) {
        if (order == mapping.dateOrder) continue;
        StatementMapping tried = mapping;
        tried.dateOrder = order;
        const std::size_t count = lines(tried, table).lines.size();
        if (count > 0 && (!best || count > best->rows)) best = DateOrderFix{order, count};
    }
    return best;
}

std::vector<std::string> samples(const StatementMapping& mapping, std::size_t column, const CSVTable& table,
                                 std::size_t count) {
    std::vector<std::string> result;
    for (std::size_t i = mapping.hasHeader ? 1 : 0; i < table.rows.size() && result.size() < count; ++i) {
        const std::string_view cell = cellAt(table.rows[i], column);
        if (!cell.empty()) result.emplace_back(cell);
    }
    return result;
}

} // namespace kelvo
