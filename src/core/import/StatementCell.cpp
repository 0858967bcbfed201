#include "core/import/StatementCell.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/UnicodeText.h"
#include "core/money/CurrencyCode.h"

namespace kelvo::StatementCell {

namespace {

constexpr std::string_view minusSign = "\xE2\x88\x92"; // U+2212

bool isNumberCharacter(UChar32 c) {
    const auto category = static_cast<UCharCategory>(u_charType(c));
    return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER || category == U_OTHER_NUMBER;
}

bool dropPrefix(std::string& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.erase(0, prefix.size());
    return true;
}

bool dropMinus(std::string& text) { return dropPrefix(text, "-") || dropPrefix(text, minusSign); }

// The whole number of ASCII digits, optionally after "+", that fits 64 bits; none otherwise.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The parts of `text` cut at any of `marks`, empty parts dropped.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view marks) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || marks.find(text[i]) != std::string_view::npos) {
            if (i > start) result.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return result;
}

bool isASCIILetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isASCIIDigit(char c) { return c >= '0' && c <= '9'; }

bool sameLetters(std::string_view text, std::string_view capitals) {
    return text.size() == capitals.size() &&
           std::equal(text.begin(), text.end(), capitals.begin(), [](char a, char b) { return (a & ~0x20) == b; });
}

// A figure and the direction mark written at one of its ends: "0.80Dr", "45 CR", "12.50 D",
// "Cr 15.00". A mark after the figure follows anything but a letter (so "12 USD" has none); one
// before it is followed by a blank, or a digit after "CR" or "DR" ("D12345" is a reference).
struct Marked {
    std::string_view figure;
    /// Money in (a credit mark), money out (a debit mark); none without a mark.
    std::optional<bool> credit;
};

Marked withoutMark(std::string_view cell) {
    const std::string_view text = UnicodeText::trimmingBlanks(cell);
    constexpr std::array<std::pair<std::string_view, bool>, 5> marks{
        {{"CR", true}, {"DR", false}, {"DB", false}, {"C", true}, {"D", false}}};
    for (const auto& [mark, credit] : marks) {
        if (text.size() <= mark.size()) continue;
        if (sameLetters(text.substr(text.size() - mark.size()), mark) &&
            !isASCIILetter(text[text.size() - mark.size() - 1])) {
            return {UnicodeText::trimmingBlanks(text.substr(0, text.size() - mark.size())), credit};
        }
    }
    for (const auto& [mark, credit] : marks) {
        if (text.size() <= mark.size() || !sameLetters(text.substr(0, mark.size()), mark)) continue;
        const char next = text[mark.size()];
        if (next == ' ' || next == '\t' || (mark.size() == 2 && isASCIIDigit(next))) {
            return {UnicodeText::trimmingBlanks(text.substr(mark.size())), credit};
        }
    }
    return {text, std::nullopt};
}

// Whether three capitals are a currency's code ("EUR"), not a reference's letters ("INV",
// "REF"): a code of the locale data's current currencies.
bool isCurrencyCode(std::string_view word) {
    const std::vector<CurrencyCode>& codes = CurrencyCode::all();
    const auto found = std::lower_bound(codes.begin(), codes.end(), word,
                                        [](const CurrencyCode& code, std::string_view text) { return code.rawValue() < text; });
    return found != codes.end() && found->rawValue() == word;
}

// Whether a word beside a figure names its currency: a currency's code ("EUR"), one or two
// capitals before a currency sign ("R$", "US$", "HK$"), or a currency's written short form
// ("kr", "zł", "Fr.", "Rs").
bool isCurrencyWord(std::string_view word, bool besideSign) {
    const bool capitals = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (capitals && ((word.size() == 3 && isCurrencyCode(word)) || (besideSign && word.size() <= 2))) return true;
    static const std::unordered_set<std::string> written{
        "kr",  "kr.",  "zł", "zl", "fr", "fr.", "sfr", "rs",   "rs.",          "rp",      "rm", "ft",
        "kč",  "lei",  "lv", "tl", "din", "din.", "\u0440\u0443\u0431", "\u0440\u0443\u0431.", "\u0440.", "\u20BD"};
    return written.contains(UnicodeText::lowercased(word));
}

// The bytes of the letters a text starts with, and of one point after them ("kr." in "kr.12").
std::size_t leadingWord(std::string_view text) {
    std::int32_t i = 0;
    const auto size = static_cast<std::int32_t>(text.size());
    while (i < size) {
        std::int32_t next = i;
        UChar32 c = 0;
        U8_NEXT(text.data(), next, size, c);
        if (c < 0 || !u_isalpha(c)) break;
        i = next;
    }
    if (i > 0 && i < size && text[static_cast<std::size_t>(i)] == '.') ++i;
    return static_cast<std::size_t>(i);
}

// The bytes of the letters a text ends with, with one point after them ("12,50 kr.").
std::size_t trailingWord(std::string_view text) {
    auto end = static_cast<std::int32_t>(text.size());
    if (end > 0 && text.back() == '.') --end;
    std::int32_t i = end;
    while (i > 0) {
        std::int32_t previous = i;
        UChar32 c = 0;
        U8_PREV(text.data(), 0, previous, c);
        if (c < 0 || !u_isalpha(c)) break;
        i = previous;
    }
    return i == end ? 0 : text.size() - static_cast<std::size_t>(i);
}

std::int64_t fullYear(std::int64_t year) { return year < 100 ? year + 2000 : year; }

// The month names by month, in static storage: the table below keeps pointers to them for the
// life of the program.
constexpr std::array<std::string_view, 10> january{"jan",    "january", "januari", "enero", "janvier",
                                                   "januar", "janeiro", "ene",     "janv",  "j\u00E4n"};
constexpr std::array<std::string_view, 9> february{"feb",     "february",  "februari",  "febrero", "f\u00E9vrier",
                                                   "februar", "fevereiro", "f\u00E9vr", "fev"};
constexpr std::array<std::string_view, 8> march{"mar",  "march",     "maret",      "marzo",
                                                "mars", "m\u00E4rz", "mar\u00E7o", "m\u00E4r"};
constexpr std::array<std::string_view, 6> april{"apr", "april", "abril", "avril", "abr", "avr"};
constexpr std::array<std::string_view, 5> may{"may", "mei", "mayo", "mai", "maio"};
constexpr std::array<std::string_view, 6> june{"jun", "june", "juni", "junio", "juin", "junho"};
constexpr std::array<std::string_view, 7> july{"jul", "july", "juli", "julio", "juillet", "julho", "juil"};
constexpr std::array<std::string_view, 8> august{"aug",       "august", "agustus", "agosto",
                                                 "ao\u00FBt", "ago",    "agu",     "ao\u00FB"};
constexpr std::array<std::string_view, 7> september{"sep",       "sept",     "september", "septiembre",
                                                    "septembre", "setembro", "set"};
constexpr std::array<std::string_view, 8> october{"oct",     "october", "oktober", "octubre",
                                                  "octobre", "outubro", "okt",     "out"};
constexpr std::array<std::string_view, 5> november{"nov", "november", "noviembre", "novembre", "novembro"};
constexpr std::array<std::string_view, 11> december{"dec",           "december", "desember", "diciembre",
                                                    "d\u00E9cembre", "dezember", "dezembro", "des",
                                                    "dic",           "d\u00E9c", "dez"};

const std::unordered_map<std::string_view, int>& months() {
    static const std::unordered_map<std::string_view, int> table = [] {
        const std::array<std::span<const std::string_view>, 12> names{
            january, february, march, april, may, june, july, august, september, october, november, december};
        std::unordered_map<std::string_view, int> result;
        for (std::size_t month = 0; month < names.size(); ++month) {
            for (const std::string_view name : names[month]) result.emplace(name, static_cast<int>(month) + 1);
        }
        return result;
    }();
    return table;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    const auto size = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    for (std::int32_t i = 0; i < size;) {
        UChar32 c = 0;
        U8_NEXT(text.data(), i, size, c);
        const auto category = c < 0 ? U_UNASSIGNED : static_cast<UCharCategory>(u_charType(c));
        if (count == 0 ||
            (category != U_NON_SPACING_MARK && category != U_COMBINING_SPACING_MARK && category != U_ENCLOSING_MARK)) {
            ++count;
        }
    }
    return count;
}

bool startsWithNumber(std::string_view text) {
    if (text.empty()) return false;
    std::int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(text.data(), i, static_cast<std::int32_t>(std::min<std::size_t>(text.size(), 4)), c);
    return c >= 0 && isNumberCharacter(c);
}

std::optional<int> month(std::string_view lowercaseName) {
    const auto& table = months();
    const auto found = table.find(lowercaseName);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::optional<bool> directionMark(std::string_view text) { return withoutMark(text).credit; }

namespace {

// A cell's figure: its number characters and marks, without sign, currency or blanks, and
// whether the signs and direction marks make it negative. None for a text without digits or
// with a minus inside.
struct Figure {
    std::string kept;
    bool negative = false;
};

std::optional<Figure> figureOf(std::string_view cell) {
    const Marked marked = withoutMark(cell);
    // The figure without the currency: signs, codes and written words, and the blanks between.
    std::string text;
    for (std::int32_t i = 0, size = static_cast<std::int32_t>(marked.figure.size()); i < size;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(marked.figure.data(), i, size, c);
        if (c >= 0 && (UnicodeText::isBlank(c) || u_charType(c) == U_CURRENCY_SYMBOL || u_isalpha(c))) continue;
        text.append(marked.figure, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
    }
    if (text.empty()) return std::nullopt;
    bool negative = marked.credit == false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
        negative = !negative;
    }
    if (text.ends_with('-')) {
        text.pop_back();
        negative = !negative;
    }
    if (dropMinus(text))
        negative = !negative;
    else
        dropPrefix(text, "+");

    // Keep number characters and the marks; drop currency signs, codes, letters and blanks.
    std::string kept;
    bool anyNumber = false;
    for (std::int32_t i = 0, size = static_cast<std::int32_t>(text.size()); i < size;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(text.data(), i, size, c);
        if (c == '.' || c == ',' || c == '-' || c == 0x2212 || (c >= 0 && isNumberCharacter(c))) {
            kept.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
            anyNumber = anyNumber || (c != '.' && c != ',' && c != '-' && c != 0x2212);
        }
    }
    if (dropMinus(kept)) negative = !negative;
    if (!anyNumber || kept.find('-') != std::string::npos || kept.find(minusSign) != std::string::npos) {
        return std::nullopt;
    }
    return Figure{std::move(kept), negative};
}

char markCharacter(DecimalMark mark) { return mark == DecimalMark::point ? '.' : ','; }

DecimalMark markOf(char c) { return c == '.' ? DecimalMark::point : DecimalMark::comma; }

// The decimal mark of a figure on its own: the later of the last "." and the last ",", unless
// exactly three characters follow it, which makes it a grouping mark except in texts like
// "0,125".
std::optional<char> guessedMark(const std::string& kept) {
    const std::size_t lastDot = kept.rfind('.');
    const std::size_t lastComma = kept.rfind(',');
    if (lastDot == std::string::npos && lastComma == std::string::npos) return std::nullopt;
    const bool dotLater = lastComma == std::string::npos || (lastDot != std::string::npos && lastDot > lastComma);
    const char candidate = dotLater ? '.' : ',';
    const char other = dotLater ? ',' : '.';
    const std::size_t at = dotLater ? lastDot : lastComma;
    const std::size_t after = characterCount(std::string_view(kept).substr(at + 1));
    if (after != 3) return candidate;
    if (std::count(kept.begin(), kept.end(), candidate) == 1 && kept.find(other) == std::string::npos &&
        kept.starts_with('0')) {
        return candidate;
    }
    return std::nullopt;
}

// Whether a figure can be written with `mark` as its decimal mark: the mark at most once, and
// no other mark after it.
bool fits(const std::string& kept, char mark) {
    const char other = mark == '.' ? ',' : '.';
    const std::size_t at = kept.find(mark);
    if (at == std::string::npos) return true;
    return kept.find(mark, at + 1) == std::string::npos && kept.find(other, at) == std::string::npos;
}

std::optional<Decimal> valueOf(const Figure& figure, std::optional<char> mark) {
    std::string number;
    for (const char c : figure.kept) {
        if (c == '.' || c == ',') {
            if (mark && c == *mark) number += '.';
        } else {
            number += c;
        }
    }

    // The longest leading part made of ASCII digits with at most one point.
    std::size_t end = 0;
    bool point = false;
    bool digits = false;
    for (; end < number.size(); ++end) {
        const char c = number[end];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    std::string leading = number.starts_with('.') ? "0" : "";
    leading.append(number, 0, end);
    if (leading.ends_with('.')) leading.pop_back();
    std::optional<Decimal> value = Decimal::parse(leading);
    if (!value) return std::nullopt;
    return figure.negative ? -*value : *value;
}

} // namespace

std::optional<Decimal> amount(std::string_view cell) {
    const std::optional<Figure> figure = figureOf(cell);
    if (!figure) return std::nullopt;
    return valueOf(*figure, guessedMark(figure->kept));
}

std::optional<Decimal> amount(std::string_view cell, DecimalMark mark) {
    const std::optional<Figure> figure = figureOf(cell);
    if (!figure) return std::nullopt;
    const char decimal = markCharacter(mark);
    return valueOf(*figure, fits(figure->kept, decimal) ? std::optional(decimal) : guessedMark(figure->kept));
}

MarkShown markShown(std::string_view cell) {
    const std::optional<Figure> figure = figureOf(cell);
    if (!figure) return {};
    const std::string& kept = figure->kept;
    const std::size_t last = kept.find_last_of(".,");
    if (last == std::string::npos) return {};
    const char mark = kept[last];
    const char other = mark == '.' ? ',' : '.';
    const auto count = std::count(kept.begin(), kept.end(), mark);
    // Both marks: the later is the decimal mark, when it stands once.
    if (kept.find(other) != std::string::npos) {
        return count == 1 ? MarkShown{markOf(mark), std::nullopt} : MarkShown{};
    }
    // One mark several times groups the digits: the other is the decimal mark.
    if (count > 1) return {markOf(other), std::nullopt};
    const std::size_t after = characterCount(std::string_view(kept).substr(last + 1));
    if (after == 0) return {};
    if (after != 3) return {markOf(mark), std::nullopt};
    // Three digits after the mark group thousands only after one to three digits other than a
    // lone zero ("0.125" and "8301.158" show decimals).
    const std::size_t before = characterCount(std::string_view(kept).substr(0, last));
    if (before == 0 || before > 3 || kept.starts_with('0')) return {markOf(mark), std::nullopt};
    return {std::nullopt, markOf(mark)};
}

std::optional<LocalDate> valid(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (year < 1900 || year > 2200 || month < 1 || month > 12 || day < 1) return std::nullopt;
    if (day > LocalDate::daysInMonth(year, month)) return std::nullopt;
    return LocalDate(year, month, day);
}

std::optional<LocalDate> date(std::string_view cell, DateOrder order) {
    // Most cells a detection asks about are amounts: a date needs two marks between its parts,
    // eight characters (yyyymmdd) or a month's name, and a cell with none is passed at once.
    const std::string_view trimmed = UnicodeText::trimmingBlanks(cell);
    if (trimmed.size() != 8 && std::count_if(trimmed.begin(), trimmed.end(), [](char c) {
                                   return c == '/' || c == '-' || c == '.';
                               }) < 2 &&
        std::none_of(trimmed.begin(), trimmed.end(),
                     [](char c) { return isASCIILetter(c) || static_cast<unsigned char>(c) >= 0x80; })) {
        return std::nullopt;
    }
    const std::string text = UnicodeText::lowercased(UnicodeText::trimmingBlanks(cell));
    if (text.empty()) return std::nullopt;

    const std::vector<std::string_view> heads = splitAt(text, " t");
    const std::string_view head = heads.empty() ? std::string_view() : heads.front();
    const std::vector<std::string_view> parts = splitAt(head, "/-.");

    if (parts.size() == 3) {
        const auto a = wholeNumber(parts[0]);
        const auto b = wholeNumber(parts[1]);
        const auto c = wholeNumber(parts[2]);
        if (a && b && c) {
            if (characterCount(parts[0]) == 4 || order == DateOrder::ymd) return valid(fullYear(*a), *b, *c);
            if (order == DateOrder::mdy) return valid(fullYear(*c), *a, *b);
            return valid(fullYear(*c), *b, *a);
        }
    }
    if (parts.size() == 1 && characterCount(text) == 8) {
        if (const auto n = wholeNumber(text)) return valid(*n / 10000, (*n / 100) % 100, *n % 100);
    }

    const std::vector<std::string_view> words = splitAt(text, " ,/-.");
    if (words.size() != 3) return std::nullopt;
    std::optional<int> monthNumber;
    std::size_t monthWord = 0;
    for (std::size_t i = 0; i < words.size() && !monthNumber; ++i) {
        monthNumber = month(words[i]);
        monthWord = i;
    }
    if (!monthNumber) return std::nullopt;
    std::vector<std::pair<std::int64_t, std::string_view>> numbers;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == monthWord) continue;
        if (const auto n = wholeNumber(words[i])) numbers.emplace_back(*n, words[i]);
    }
    if (numbers.size() != 2) return std::nullopt;
    const auto [a, aText] = numbers[0];
    const std::int64_t b = numbers[1].first;
    if (a < 32 && characterCount(aText) != 4) return valid(fullYear(b), *monthNumber, a);
    return valid(fullYear(a), *monthNumber, b);
}

namespace {

// Whether the blanks between a figure's digits group its thousands ("1 234 567,89", "12 345"):
// after the first run of one to three digits, every run a blank alone parts from the one before
// has three. Digits parted otherwise, as a card's ("4111 1111 1111 1111"), are no amount.
bool blanksGroupThousands(std::string_view figure) {
    std::vector<std::size_t> runs; // the digit runs of the chain read so far
    std::size_t run = 0;
    bool blankAfterRun = false;
    const auto grouped = [&] {
        const bool fits = runs.size() < 2 || (runs.front() <= 3 && std::all_of(runs.begin() + 1, runs.end(),
                                                                               [](std::size_t n) { return n == 3; }));
        runs.clear();
        return fits;
    };
    const auto size = static_cast<std::int32_t>(figure.size());
    for (std::int32_t i = 0; i < size;) {
        UChar32 c = 0;
        U8_NEXT(figure.data(), i, size, c);
        if (c >= '0' && c <= '9') {
            if (run == 0 && !blankAfterRun && !grouped()) return false;
            ++run;
            blankAfterRun = false;
        } else if (c >= 0 && UnicodeText::isBlank(c)) {
            if (run > 0) runs.push_back(run);
            blankAfterRun = blankAfterRun || run > 0;
            run = 0;
        } else {
            if (run > 0) runs.push_back(run);
            run = 0;
            blankAfterRun = false;
            if (!grouped()) return false;
        }
    }
    if (run > 0) runs.push_back(run);
    return grouped();
}

} // namespace

bool isAmountOnly(std::string_view cell) {
    if (!amount(cell)) return false;
    for (const DateOrder order : {DateOrder::ymd, DateOrder::dmy, DateOrder::mdy}) {
        if (date(cell, order)) return false;
    }
    const std::string_view figure = withoutMark(cell).figure;
    if (!blanksGroupThousands(figure)) return false;
    std::string rest;
    bool sign = false;
    const auto size = static_cast<std::int32_t>(figure.size());
    for (std::int32_t i = 0; i < size;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(figure.data(), i, size, c);
        if (c < 0) return false;
        if (UnicodeText::isBlank(c)) continue;
        if (u_charType(c) == U_CURRENCY_SYMBOL) {
            sign = true;
            continue;
        }
        rest.append(figure, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
    }
    // One currency word before or after the number ("EUR 12", "12,50 kr", not "Fee 1").
    const std::size_t lead = leadingWord(rest);
    if (lead > 0) {
        if (!isCurrencyWord(std::string_view(rest).substr(0, lead), sign)) return false;
        rest.erase(0, lead);
    } else if (const std::size_t trail = trailingWord(rest); trail > 0) {
        if (!isCurrencyWord(std::string_view(rest).substr(rest.size() - trail), sign)) return false;
        rest.resize(rest.size() - trail);
    }

    bool digit = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (std::string_view(".,'+-()").find(c) == std::string_view::npos) {
            if (!std::string_view(rest).substr(i).starts_with(minusSign)) return false;
            i += 2;
        }
    }
    return digit;
}

std::optional<bool> direction(std::string_view text) {
    static const std::unordered_map<std::string_view, bool> words{
        {"c", true},
        {"cr", true},
        {"credit", true},
        {"cr\u00E9dit", true},
        {"cr\u00E9dito", true},
        {"k", true},
        {"kr", true},
        {"kredit", true},
        {"bij", true},
        {"h", true},
        {"haben", true},
        {"in", true},
        {"deposit", true},
        {"abono", true},
        {"haber", true},
        {"entrada", true},
        {"masuk", true},
        {"+", true},
        {"\u5165\u91D1", true},
        {"\u6536\u5165", true},
        {"d", false},
        {"dr", false},
        {"db", false},
        {"debit", false},
        {"d\u00E9bit", false},
        {"d\u00E9bito", false},
        {"debet", false},
        {"af", false},
        {"s", false},
        {"soll", false},
        {"out", false},
        {"withdrawal", false},
        {"cargo", false},
        {"debe", false},
        {"sa\u00EDda", false},
        {"keluar", false},
        {"-", false},
        {"\u51FA\u91D1", false},
        {"\u652F\u51FA", false},
    };
    const std::string key = UnicodeText::lowercased(UnicodeText::trimmingBlanks(text));
    const auto found = words.find(key);
    if (found == words.end()) return std::nullopt;
    return found->second;
}

} // namespace kelvo::StatementCell
