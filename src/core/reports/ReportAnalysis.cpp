/*
 * Writes the prompt for a report commentary, reads the reply into a note and picks out numbers in
 * a text that the report doesn't hold. The JSON names spelled out in the prompt's template are the
 * ones parse looks up, so the two must change together. unknownFigures finds number-like text with
 * a pattern, hands each match to number for its value and precision, and compares the result with
 * the given magnitudes. Nothing is kept between calls, but parse also depends on the clock and a
 * random id, and unknownFigures on the current locale.
 */
#include "core/reports/ReportAnalysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "core/base/IcuText.h"
#include "core/base/UnicodeText.h"
#include "core/base/Uuid.h"
#include "core/json/JSONValue.h"
#include "core/money/Locale.h"
#include "core/platform/Clock.h"

namespace kelvo::ReportAnalysis {

namespace {

std::string trimmed(std::string_view text) { return std::string(UnicodeText::trimmingWhitespace(text)); }

// A JSON number as a point: a whole number as plain digits (of any size), any other in its
// shortest decimal text.
std::string numberText(double value) {
    const Decimal shortest = Decimal::fromDouble(value);
    if (!shortest.isNaN()) return shortest.toString();
    // Beyond the range of Decimal: a whole number keeps every digit written out.
    std::string buffer(400, '\0');
    // The largest double has 309 digits before the point, so a whole number in fixed notation fits
    // the 400 characters. Only the part up to the end pointer of to_chars is returned.
    const auto format = std::trunc(value) == value ? std::chars_format::fixed : std::chars_format::general;
    return std::string(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr);
}

// Null stands for a missing key, so the result of a lookup can be passed straight in.
std::optional<std::string> stringOf(const JSONValue* value) {
    if (value == nullptr || value->kind() != JSONValue::Kind::string) return std::nullopt;
    return value->string();
}

// Reads leniently: a key that is missing or not an array gives an empty list instead of failing
// the note. Blank strings and elements that are neither text nor numbers leave the text empty and
// are dropped, so [" up ", 5, null, ""] gives "up" and "5".
std::vector<std::string> points(const JSONValue& reply, std::string_view key) {
    std::vector<std::string> result;
    const JSONValue* value = reply[key];
    if (value == nullptr || value->array() == nullptr) return result;
    for (const JSONValue& element : *value->array()) {
        std::string text;
        if (auto s = stringOf(&element)) {
            text = trimmed(*s);
        } else if (element.kind() == JSONValue::Kind::number) {
            text = numberText(*element.number());
        }
        if (!text.empty()) result.push_back(std::move(text));
    }
    return result;
}

// The number pattern, grouping by `separator` as well as by the usual marks.
std::unique_ptr<icu::RegexPattern> numberPattern(const std::string& separator) {
    std::string escaped;
    const icu::UnicodeString sep = icu::UnicodeString::fromUTF8(separator);
    for (int32_t i = 0; i < sep.length(); i = sep.moveIndex32(i, 1)) {
        char hex[16];
        // Each code point goes in as a hex escape, so a separator that has a meaning inside a
        // character class, such as "]" or "-", stays literal. The longest escape, for a six-digit
        // code point, takes 10 characters and fits the buffer.
        std::snprintf(hex, sizeof hex, "\\x{%04X}", static_cast<unsigned>(sep.char32At(i)));
        escaped += hex;
    }
    // The first branch needs a digit at both ends, which leaves out a sentence's closing full stop
    // or comma; the second takes a lone digit. The lookbehind keeps a match from starting inside a
    // word or right after a mark. A plain space joins digits only before a group of exactly three:
    // "12 500" is one number, "5 2024" is two. The k or m must end at a word boundary, so "5 men"
    // gives just 5.
    const std::string pattern = "(?<![\\w.,])\\d(?:[\\d.,'’\\x{00A0}\\x{202F}\\x{2009}" + escaped +
                                "]|[ ](?=\\d{3}(?!\\d)))*\\d(?:\\s?[kKmM]\\b)?|(?<![\\w.,])\\d(?:\\s?[kKmM]\\b)?";
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, parseError, status));
    if (U_FAILURE(status)) return nullptr;
    return compiled;
}

// Lets unknownFigures tell an amount such as 2,024 from a bare 2024, which it takes for a year.
bool holdsSeparator(std::string_view text) {
    for (const std::string_view mark : {",", ".", "'", "’", " ", "\u00A0", "\u202F", "\u2009"}) {
        if (text.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

} // namespace

std::string prompt(std::string_view company, std::string_view reportTitle, std::string_view period,
                   const CurrencyCode& currency, std::string_view table, const std::vector<std::string>& notes,
                   std::string_view language) {
    std::string text = "You are reviewing a financial report for a small business owner. Write a short plain-language "
                       "read of it.\n\nBusiness: ";
    text += company;
    text += "\nReport: ";
    text += reportTitle;
    text += ", ";
    text += period;
    text += ". Amounts in ";
    text += currency.rawValue();
    text += ".\n";
    // Notes are parted by line breaks; the blank line before the table follows even when there are
    // none.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) text += '\n';
        text += "Note: " + notes[i];
    }
    text += "\n\n";
    text += table;
    // The n/a rule explains the cells that Report::promptTable writes for unavailable columns, and
    // the first rule asks for what unknownFigures can later compare.
    text += "\n\nRules:\n- Use only figures that appear in the report above, written exactly as they appear (you may "
            "format them as money). Don't estimate, project or add up figures that aren't shown; describe trends in "
            "words instead.\n- Columns marked n/a are before the books start: say there's nothing to compare with "
            "rather than treating them as zero.\n- Be specific and brief. No jargon, no advice about taxes or law.\n- "
            "Write in ";
    text += language;
    text += ".\n\nReply with only this JSON, no other text:\n"
            "{\"summary\": \"one or two sentences\", \"changes\": [\"up to 3 short points\"], \"watch\": [\"up to 3 "
            "short points\"], \"next_steps\": [\"up to 2 short points\"]}";
    return text;
}

std::optional<ReportNote> parse(std::string_view reply, ReportKind kind, std::string key, std::string drafter) {
    // Cutting at the outermost braces drops prose or a code fence around the object. A stray brace
    // in that prose lands inside the cut and makes the parse fail, which gives none.
    const std::size_t open = reply.find('{');
    const std::size_t close = reply.rfind('}');
    // With "}" ahead of "{" the length computed below would wrap around, so the order is tested
    // first.
    if (open == std::string_view::npos || close == std::string_view::npos || open >= close) return std::nullopt;
    JSONValue json;
    try {
        json = JSONValue::parse(reply.substr(open, close - open + 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::optional<std::string> summary = stringOf(json["summary"]);
    // The summary is the one required part; missing point lists merely come out empty.
    if (!summary || trimmed(*summary).empty()) return std::nullopt;
    return ReportNote{.id = Uuid::random(),
                      .kind = kind,
                      .key = std::move(key),
                      .summary = trimmed(*summary),
                      .changes = points(json, "changes"),
                      .watch = points(json, "watch"),
                      .nextSteps = points(json, "next_steps"),
                      .drafter = std::move(drafter),
                      .created = Clock::now(),
                      .edited = false,
                      .includeInExport = true};
}

// Works in passes: drop spaces and apostrophes, take off a k or m, decide which mark is the
// decimal one, then rebuild plain digits for Decimal::parse. "12'500.75" gives 12500.75 with 2
// decimals.
std::optional<std::pair<Decimal, int>> number(std::string_view written) {
    icu::UnicodeString text;
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(written);
    for (int32_t i = 0; i < source.length(); i = source.moveIndex32(i, 1)) {
        const UChar32 c = source.char32At(i);
        if (c == 0x00A0 || c == 0x202F || c == 0x2009 || c == ' ' || c == '\'' || c == 0x2019) continue;
        text.append(c);
    }
    Decimal multiplier(1);
    if (!text.isEmpty()) {
        const UChar last = text.charAt(text.length() - 1);
        if (last == 'k' || last == 'K') multiplier = Decimal(1000);
        if (last == 'm' || last == 'M') multiplier = Decimal(1000000);
        // The suffix has to go before the marks are judged, because it would count as a character
        // after the mark: "2.50k" would seem to have three and lose its decimal point.
        if (multiplier != Decimal(1)) text.truncate(text.length() - 1);
    }
    const int32_t lastPoint = text.lastIndexOf(u'.');
    const int32_t lastComma = text.lastIndexOf(u',');
    UChar mark = 0;
    // When both marks occur, the later one is the decimal mark: the point in "1,234.50", the comma
    // in "1.234,50".
    if (lastPoint >= 0 && lastComma >= 0) {
        mark = lastPoint > lastComma ? u'.' : u',';
    } else if (lastPoint >= 0 || lastComma >= 0) {
        const UChar only = lastPoint >= 0 ? u'.' : u',';
        const int32_t at = std::max(lastPoint, lastComma);
        const bool once = text.indexOf(only) == at;
        // A single kind of mark is decimal only if it occurs once and isn't followed by exactly
        // three characters. "12,50" is 12.5 with 2 decimals, while "1,234" and "1.234.567" are
        // read as the grouped whole numbers 1234 and 1234567.
        if (once && text.length() - at - 1 != 3) mark = only;
    }
    std::string plain;
    int decimals = 0;
    bool afterMark = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        // Grouping marks match neither branch and so vanish; digits of other scripts are rewritten
        // as ASCII.
        if (mark != 0 && c == mark) {
            plain += '.';
            afterMark = true;
        } else if (const int32_t digit = u_charDigitValue(c); digit >= 0 && u_isdigit(c)) {
            plain += static_cast<char>('0' + digit);
            if (afterMark) ++decimals;
        }
    }
    const std::optional<Decimal> value = Decimal::parse(plain);
    if (!value) return std::nullopt;
    // A number with a suffix reports 0 decimals, which gives "2.5k" the wider tolerance for
    // rounded numbers in unknownFigures.
    return std::pair{*value * multiplier, multiplier == Decimal(1) ? decimals : 0};
}

std::vector<std::string> unknownFigures(std::string_view written, const std::unordered_set<Decimal>& figures) {
    std::vector<std::string> unknown;
    const std::unique_ptr<icu::RegexPattern> pattern = numberPattern(Locale::current().groupingSeparator());
    // A failure in ICU, here or in creating the matcher, yields an empty list rather than an
    // error.
    if (!pattern) return unknown;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(written);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status)) return unknown;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        // The percent sign isn't part of the match, so it is looked for just behind it, directly
        // or after one space.
        if (end < text.length()) {
            const UChar32 next = text.char32At(end);
            if (next == '%' || next == 0x066A) continue;
            if (next == ' ' && end + 1 < text.length() && text.charAt(end + 1) == '%') continue;
        }
        const std::string match = trimmed(toUtf8(text.tempSubStringBetween(start, end)));
        const std::size_t first = match.find_first_not_of("()- ");
        if (first == std::string::npos) continue;
        const std::string shown = match.substr(first, match.find_last_not_of("()- ") - first + 1);
        const auto read = number(shown);
        if (!read) continue;
        const auto& [value, decimals] = *read;
        // This default applies to numbers written with decimals: "12.50" accepts a figure of
        // 12.504 but not 12.51.
        Decimal tolerance = *Decimal::parse("0.005");
        if (decimals == 0) {
            if (value < Decimal(100)) continue;
            if (value >= Decimal(1900) && value <= Decimal(2100) && !holdsSeparator(shown)) continue;
            // A number without decimals is taken as rounded and may be off by half a percent, but
            // at least by 1. A figure of 12480 written as "12.5k" reads as 12500 with 62.5
            // allowed, so it is known; for 150 the share would be 0.75, so 1 applies.
            tolerance = std::max(value * *Decimal::parse("0.005"), Decimal(1));
        }
        // A match is a distance, not equality, so the set is scanned instead of searched by key.
        // The figures must be magnitudes, as Report::figures returns them: the pattern leaves a
        // minus sign out, and -250 would never match "250".
        const bool known = std::ranges::any_of(figures, [&, &shownValue = value](const Decimal& figure) {
            return (figure - shownValue).magnitude() <= tolerance;
        });
        if (!known) unknown.push_back(shown);
    }
    return unknown;
}

} // namespace kelvo::ReportAnalysis
