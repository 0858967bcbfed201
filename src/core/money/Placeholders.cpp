/*
 * Scans a format from one "%" to the next and lets a single reader, `readToken`, decide what each
 * one starts, so `fill` and `of` agree on what counts as a placeholder. `fill` copies the text
 * between tokens and writes each argument that fits, numbers through ICU formatters cached per
 * thread; `of` only lists what it finds. Both number the placeholders without a position by a
 * counter of their own, which positional ones leave alone.
 */
#include "core/money/Placeholders.h"

#include <unicode/numberformatter.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "core/base/IcuText.h"
#include "core/money/IcuLocale.h"

namespace kelvo::Placeholders {
namespace {

namespace number = icu::number;
using Conversion = Placeholder::Conversion;

// The largest precision of `%.Nf`: the digits a Decimal can hold.
constexpr int maxPrecision = Decimal::maxDigits;
// Positions beyond this are not read as positions (no format has that many arguments).
constexpr std::size_t maxPosition = 999;

// What a "%" at some place of a format starts.
struct Token {
    enum class Kind : std::uint8_t { literal, percent, placeholder };
    // The defaults describe one byte of plain text, so returning an untouched token rejects
    // whatever followed the "%".
    Kind kind = Kind::literal;
    /// The bytes the token spans, from its "%": 1 for a literal "%".
    std::size_t length = 1;
    /// For a placeholder: the position it names (from 0), if any, and how it writes.
    std::optional<std::size_t> position;
    Conversion conversion = Conversion::object;
    int precision = 0;
};

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

// Reads the token at `format[at]`, which is "%".
Token readToken(std::string_view format, std::size_t at) {
    Token token;
    std::size_t i = at + 1;
    // Reads past the end give '\0', which matches no case below, so a format cut short such as
    // "%1$" or "%." ends as a literal and no token outruns the format.
    const auto next = [&](std::size_t k) { return k < format.size() ? format[k] : '\0'; };
    if (next(i) == '%') {
        token.kind = Token::Kind::percent;
        token.length = 2;
        return token;
    }
    if (next(i) >= '1' && next(i) <= '9') {
        std::size_t k = i;
        std::size_t position = 0;
        // Stopping once the value passes `maxPosition` keeps a long run of digits from
        // overflowing: "%1000$@" stops at 1000 and is text.
        while (isDigitChar(next(k)) && position <= maxPosition)
            position = position * 10 + static_cast<std::size_t>(next(k++) - '0');
        if (next(k) != '$' || position > maxPosition) return token; // widths and the like are text
        // Written positions count from 1, and the first digit is 1 to 9, so the subtraction cannot
        // wrap.
        token.position = position - 1;
        i = k + 1;
    }
    std::size_t end = 0;
    switch (next(i)) {
    case '@':
        token.conversion = Conversion::object;
        end = i + 1;
        break;
    case 'd':
    case 'u':
        token.conversion = Conversion::integer;
        end = i + 1;
        break;
    case 'l':
        token.conversion = Conversion::integer;
        if (next(i + 1) == 'd' || next(i + 1) == 'u')
            end = i + 2;
        else if (next(i + 1) == 'l' && next(i + 2) == 'd')
            end = i + 3;
        break;
    case 'f':
        token.conversion = Conversion::decimal;
        token.precision = 6;
        end = i + 1;
        break;
    case '.': {
        // At most two digits are read, so "%.2f" gives 2, while "%.123f" meets a "3" where the "f"
        // must be and stays text, as do "%.f" and "%.39f".
        std::size_t k = i + 1;
        int precision = 0;
        while (isDigitChar(next(k)) && k < i + 3) precision = precision * 10 + (next(k++) - '0');
        if (k > i + 1 && next(k) == 'f' && precision <= maxPrecision) {
            token.conversion = Conversion::decimal;
            token.precision = precision;
            end = k + 1;
        }
        break;
    }
    default: break;
    }
    // `end` is still 0 when no conversion matched. A fresh token is returned because `token` may
    // already hold a position, as for "%1$s".
    if (end == 0) return Token{};
    token.kind = Token::Kind::placeholder;
    token.length = end - at;
    return token;
}

// An integer conversion refuses a decimal argument, which would otherwise show its fraction, while
// a decimal conversion also takes an integer: 3 under `%.2f` gets two decimals.
bool fits(Conversion conversion, FormatArgument::Kind kind) {
    switch (conversion) {
    case Conversion::object: return true;
    case Conversion::integer: return kind == FormatArgument::Kind::integer;
    case Conversion::decimal: return kind != FormatArgument::Kind::text;
    }
    return false;
}

// The number formatter of `locale` without grouping, with exactly `precision` decimals
// (rounded half away from zero) or, for -1, the number's own digits. Built once per thread.
const number::LocalizedNumberFormatter& formatterFor(const Locale& locale, int precision) {
    // Being per thread, the map needs no lock. Entries are never erased and rehashing does not
    // move them, so a returned reference holds until its thread ends.
    thread_local std::unordered_map<std::string, number::LocalizedNumberFormatter> formatters;
    std::string key = locale.identifier();
    key += '|';
    key += std::to_string(precision);
    auto found = formatters.find(key);
    if (found != formatters.end()) return found->second;
    auto formatter =
        number::NumberFormatter::withLocale(toIcu(locale))
            .grouping(UNUM_GROUPING_OFF)
            .roundingMode(UNUM_ROUND_HALFUP)
            .sign(UNUM_SIGN_NEGATIVE) // "-0.0" never shows: the sign goes with the digits shown
            .precision(precision < 0 ? number::Precision::unlimited() : number::Precision::fixedFraction(precision));
    return formatters.emplace(std::move(key), std::move(formatter)).first->second;
}

void appendNumber(std::string& out, const Decimal& value, const Locale& locale, int precision) {
    // The number goes to ICU as decimal text, so its digits never pass through binary floating
    // point.
    const std::string digits = value.toString();
    UErrorCode status = U_ZERO_ERROR;
    const number::FormattedNumber formatted =
        formatterFor(locale, precision)
            .formatDecimal(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status);
    const icu::UnicodeString text = formatted.toString(status);
    // One check covers both ICU calls, since they share `status`. On failure the plain digits are
    // written, without the requested rounding.
    out += U_FAILURE(status) ? digits : toUtf8(text);
}

void appendArgument(std::string& out, const Token& token, const FormatArgument& argument, const Locale& locale) {
    if (argument.kind() == FormatArgument::Kind::text) {
        out += argument.text();
        return;
    }
    appendNumber(out, argument.number(), locale, token.conversion == Conversion::decimal ? token.precision : -1);
}

} // namespace

std::string fill(std::string_view format, std::span<const FormatArgument> arguments, const Locale& locale) {
    std::size_t at = format.find('%');
    if (at == std::string_view::npos) return std::string(format);
    std::string out;
    out.reserve(format.size() + 16 * arguments.size());
    std::size_t done = 0;
    std::size_t nextInTurn = 0;
    while (at != std::string_view::npos) {
        out.append(format, done, at - done);
        const Token token = readToken(format, at);
        switch (token.kind) {
        case Token::Kind::literal: // a "%" that starts no placeholder stays
        case Token::Kind::percent: out += '%'; break;
        case Token::Kind::placeholder: {
            // The counter moves even if the argument turns out missing or unfit, so later
            // placeholders keep theirs: "%d %@" with the text "a" and the number 5 gives "%d 5".
            const std::size_t index = token.position ? *token.position : nextInTurn++;
            if (index < arguments.size() && fits(token.conversion, arguments[index].kind()))
                appendArgument(out, token, arguments[index], locale);
            else
                out.append(format, at, token.length);
            break;
        }
        }
        // The search resumes in `format` after the token, so a "%" inside an inserted argument is
        // never read as a placeholder. After a literal only the "%" is skipped: "%5%d" still fills
        // its "%d".
        done = at + token.length;
        at = format.find('%', done);
    }
    out.append(format, done);
    return out;
}

std::vector<Placeholder> of(std::string_view format) {
    std::vector<Placeholder> found;
    std::size_t nextInTurn = 0;
    for (std::size_t at = format.find('%'); at != std::string_view::npos;) {
        const Token token = readToken(format, at);
        if (token.kind == Token::Kind::placeholder)
            found.push_back({token.position ? *token.position : nextInTurn++, token.conversion, token.precision});
        at = format.find('%', at + token.length);
    }
    // Sorting makes "%2$@ %1$d" and "%d %@" give equal lists. Repeats are kept, so an argument
    // used twice appears twice.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace kelvo::Placeholders
