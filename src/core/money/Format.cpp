#include "core/money/Format.h"

#include <unicode/calendar.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtitvfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "core/base/BidiText.h"
#include "core/base/IcuText.h"
#include "core/money/IcuLocale.h"
#include "core/money/Money.h"
#include "core/money/NumberFormatters.h"

namespace kelvo::Format {

namespace {

namespace number = icu::number;

// The process-wide state; a reader takes a copy under the shared lock.
struct Shared {
    std::shared_mutex mutex;
    State state;
    // The language tag the interface's dates are written in: the interface language, with the
    // number locale's digits where the language writes others ("ar-u-nu-latn"). Kept in step
    // with `state` by its setters, so a row's dates cost no look-up of numbering systems.
    std::string dates = "en";
    // Whether `state.locale` writes Latin digits; kept in step with it.
    bool latinDigits = true;
    // The percent sign of `state.locale`'s digits; kept in step with it.
    std::string percentSign = "%";
    // The space the interface language sets before a percent sign; kept in step with it.
    std::string percentGap;
    // The locale amounts are laid out in (`moneyLayoutOf`), and whether its marks are those of
    // `state.locale`; kept in step with both.
    Locale moneyLayout{"en_US"};
    bool layoutMarks = true;
    // Whether short amounts take their words ("K", "mil", "万") from the interface language
    // rather than from `moneyLayout`: with a fixed number style, and where the layout is a
    // locale of another language than the interface's or words not the user's own
    // (`State::ownWords`), but for a right-to-left interface,
    // which sets such an amount as one left-to-right piece that a word of its own letters
    // would break apart; kept in step with both.
    bool interfaceWords = false;
};

Shared& shared() {
    static Shared instance;
    return instance;
}

icu::Locale icuLocaleOf(std::string_view languageCode) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(languageCode.data(), static_cast<int32_t>(languageCode.size())), status);
    if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getEnglish();
    return locale;
}

// Formats the decimal's own digits; nullopt when ICU refuses.
std::optional<std::string> formatDecimal(const number::LocalizedNumberFormatter& formatter, const Decimal& value) {
    if (value.isNaN()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const std::string digits = value.toString();
    number::FormattedNumber result =
        formatter.formatDecimal(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status);
    if (U_FAILURE(status)) return std::nullopt;
    icu::UnicodeString text = result.toString(status);
    if (U_FAILURE(status)) return std::nullopt;
    return toUtf8(text);
}

// A value that rounds to zero at the shown precision is written without a minus ("0.0", never
// "-0.0"): the sign belongs to the number shown, not to the digits dropped.
const number::LocalizedNumberFormatter& fixedNumber(const Locale& locale, int scale, UNumberGroupingStrategy grouping) {
    const int places = std::max(0, scale);
    return sharedNumberFormatter(
        locale.identifier() + " fixed " + std::to_string(places) + " " + std::to_string(grouping), [&] {
            return number::NumberFormatter::withLocale(toIcu(locale))
                .precision(number::Precision::fixedFraction(places))
                .roundingMode(UNUM_ROUND_HALFUP)
                .sign(UNUM_SIGN_NEGATIVE)
                .grouping(grouping);
        });
}

// The name of the decimal digits `locale` writes numbers in ("latn", "arab"); "latn" for a
// numbering system that is not plain decimal digits.
std::string digitsOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberingSystem> digits(icu::NumberingSystem::createInstance(locale, status));
    if (U_FAILURE(status) || !digits || digits->isAlgorithmic() || digits->getRadix() != 10) return "latn";
    return digits->getName();
}

// The percent sign of the digits `locale` writes ("٪" and its letter mark beside Arabic-Indic
// digits); "%" when ICU has none.
std::string percentSignOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return "%";
    const std::string sign = toUtf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kPercentSymbol));
    return sign.empty() ? std::string("%") : sign;
}

// The tag of `Shared::dates` for `state`.
std::string datesTagOf(const State& state) {
    const std::string wanted = digitsOf(toIcu(state.locale));
    if (digitsOf(icuLocaleOf(state.language)) == wanted) return state.language;
    return state.language + "-u-nu-" + wanted;
}

std::string datesTag() {
    std::shared_lock lock(shared().mutex);
    return shared().dates;
}

// The locale amounts are laid out in. A fixed number style brings its locale whole, the place
// of the currency's sign included ("1.100.000 Rp" with the 1.234,56 style). The system's style
// answers a locale of the interface language in the system's region, or a fixed style's where
// that one writes other marks; a locale of the interface language is taken with the language's
// script, which the region alone can lose: Chinese in the United States would otherwise read as
// Traditional Chinese and write yuan as "CN¥" where Simplified Chinese writes "¥".
Locale moneyLayoutOf(const State& state) {
    if (state.fixedNumberStyle) return state.locale;
    const icu::Locale numbers = toIcu(state.locale);
    const std::string region = numbers.getCountry();
    icu::Locale layout = icuLocaleOf(state.language);
    if (std::string_view(layout.getLanguage()) != std::string_view(numbers.getLanguage())) return state.locale;
    if (!region.empty()) layout = icuLocaleOf(state.language + "-" + region);
    const std::string digits = digitsOf(numbers);
    if (digitsOf(layout) != digits) {
        UErrorCode status = U_ZERO_ERROR;
        layout.setKeywordValue("numbers", digits.c_str(), status);
    }
    return Locale(layout.getName());
}

// What `language` sets between a figure and its percent sign: the spaces of its own percent
// pattern ("\u00A0" in German, "\u202F" in French), none where it writes the sign against the
// digits. Marks of direction in the pattern are the digits' business, not a gap.
std::string percentGapOf(std::string_view language) {
    const auto formatter = number::NumberFormatter::withLocale(icuLocaleOf(std::string(language) + "-u-nu-latn"))
                               .unit(icu::MeasureUnit::getPercent())
                               .precision(number::Precision::integer());
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatInt(1, status).toString(status);
    if (U_FAILURE(status)) return {};
    const int32_t digit = text.indexOf(u'1');
    const int32_t sign = text.indexOf(u'%');
    if (digit < 0 || sign <= digit) return {};
    icu::UnicodeString gap;
    for (int32_t at = digit + 1; at < sign; ++at)
        if (u_charType(text.charAt(at)) == U_SPACE_SEPARATOR) gap.append(text.charAt(at));
    return toUtf8(gap);
}

// Keeps the layout of amounts in step with the state; the caller holds the unique lock.
void followState(Shared& s) {
    s.moneyLayout = moneyLayoutOf(s.state);
    s.layoutMarks = s.moneyLayout.decimalSeparator() == s.state.locale.decimalSeparator() &&
                    s.moneyLayout.groupingSeparator() == s.state.locale.groupingSeparator();
    const bool otherWords = !s.state.ownWords || std::string_view(toIcu(s.moneyLayout).getLanguage()) !=
                                                     std::string_view(icuLocaleOf(s.state.language).getLanguage());
    s.interfaceWords = s.state.fixedNumberStyle || (otherWords && !isRightToLeft(s.state.language));
    s.dates = datesTagOf(s.state);
}

// Midnight UTC of the date, in ICU's milliseconds since 1970.
UDate utcMidnight(LocalDate date) { return static_cast<UDate>(date.daysSinceUnixEpoch()) * U_MILLIS_PER_DAY; }

icu::GregorianCalendar* utcGregorian(const icu::Locale& locale, UErrorCode& status) {
    return new icu::GregorianCalendar(icu::TimeZone::getGMT()->clone(), locale, status);
}

// The date formatters of `date` and `formatted`, one per language tag and template, made once and shared.
// ICU's formatting methods are const and safe to call from several threads on one object.
class DateFormatterCache {
public:
    std::shared_ptr<const icu::SimpleDateFormat> get(std::string_view language, std::string_view dateTemplate) {
        std::string key;
        key.reserve(language.size() + 1 + dateTemplate.size());
        key.append(language).append(" ").append(dateTemplate);
        {
            std::shared_lock lock(mutex_);
            if (auto found = formatters_.find(key); found != formatters_.end()) return found->second;
        }
        auto made = make(language, dateTemplate);
        std::unique_lock lock(mutex_);
        auto [position, inserted] = formatters_.try_emplace(std::move(key), std::move(made));
        return position->second;
    }

private:
    // Chinese writes a month's full name in Chinese numerals (十月) where every date around it,
    // and the month in short, write it in figures (2026年10月, 10月30日, 10月): the full name of the
    // month, alone or in a date, takes the short one, so one screen names a month one way.
    static void monthsInFigures(icu::UnicodeString& pattern) {
        bool quoted = false;
        for (int32_t at = 0; at < pattern.length(); ++at) {
            const char16_t c = pattern.charAt(at);
            if (c == u'\'') quoted = !quoted;
            if (quoted || (c != u'M' && c != u'L')) continue;
            int32_t end = at;
            while (end < pattern.length() && pattern.charAt(end) == c) ++end;
            if (end - at == 4) pattern.remove(at, 1);
            at = end - 1 - (end - at == 4 ? 1 : 0);
        }
    }

    static std::shared_ptr<const icu::SimpleDateFormat> make(std::string_view language, std::string_view dateTemplate) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = icuLocaleOf(language);
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        icu::UnicodeString pattern = icu::UnicodeString::fromUTF8(
            icu::StringPiece(dateTemplate.data(), static_cast<int32_t>(dateTemplate.size())));
        if (U_SUCCESS(status)) {
            icu::UnicodeString best = generator->getBestPattern(pattern, status);
            if (U_SUCCESS(status)) pattern = best;
        }
        if (std::string_view(locale.getLanguage()) == "zh") monthsInFigures(pattern);
        status = U_ZERO_ERROR;
        auto formatter = std::make_shared<icu::SimpleDateFormat>(pattern, locale, status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            formatter = std::make_shared<icu::SimpleDateFormat>(icu::UnicodeString(u"yyyy-MM-dd"), locale, status);
        }
        formatter->adoptCalendar(utcGregorian(locale, status));
        return formatter;
    }

    std::shared_mutex mutex_;
    std::map<std::string, std::shared_ptr<const icu::SimpleDateFormat>, std::less<>> formatters_;
};

DateFormatterCache& dateFormatters() {
    static DateFormatterCache cache;
    return cache;
}

std::string signWith(std::string_view sign, const std::string& text, std::string_view language) {
    return BidiText::signedNumber(sign, text, isRightToLeft(language));
}

} // namespace

State state() {
    std::shared_lock lock(shared().mutex);
    return shared().state;
}

void setNumberLocale(const Locale& locale, bool fixedNumberStyle, bool ownWords) {
    std::unique_lock lock(shared().mutex);
    shared().state.locale = locale;
    shared().state.fixedNumberStyle = fixedNumberStyle;
    shared().state.ownWords = ownWords;
    followState(shared());
    shared().latinDigits = digitsOf(toIcu(locale)) == "latn";
    shared().percentSign = shared().latinDigits ? std::string("%") : percentSignOf(toIcu(locale));
}

bool writesLatinDigits() {
    std::shared_lock lock(shared().mutex);
    return shared().latinDigits;
}

void setReportingCurrency(const CurrencyCode& currency) {
    std::unique_lock lock(shared().mutex);
    shared().state.reportingCurrency = currency;
    shared().state.reportingScale = currency.minorUnits();
}

void setLanguage(std::string code) {
    std::unique_lock lock(shared().mutex);
    shared().state.language = std::move(code);
    shared().percentGap = percentGapOf(shared().state.language);
    followState(shared());
}

Locale numberStyleLocale(int style) {
    switch (style) {
    case 1: return Locale("en_US");
    case 2: return Locale("de_DE");
    case 3: return Locale("fr_FR");
    case 4: return Locale("de_CH");
    default: break;
    }
    // LC_ALL wins over LC_NUMERIC, which wins over LANG, as the C library reads them.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string name(value);
        name = name.substr(0, name.find_first_of(".@")); // "de_DE.UTF-8@euro" -> "de_DE"
        if (name == "C" || name == "POSIX" || name.empty()) break;
        return Locale(name);
    }
    return Locale("en_US");
}

void applyNumberStyle(int style) {
    const bool fixed = style >= 1 && style <= 4;
    setNumberLocale(numberStyleLocale(style), fixed);
}

bool isRightToLeft(std::string_view language) noexcept {
    return language == "ar" || language.starts_with("ar-") || language.starts_with("ar_");
}

namespace {

// The layout of amounts and the number locale, when the layout's marks differ from its.
struct Layout {
    Locale locale;
    std::optional<Locale> marks;
    std::string language;
    bool interfaceWords = false;
};

Layout moneyLayout() {
    std::shared_lock lock(shared().mutex);
    const Shared& s = shared();
    return {s.moneyLayout, s.layoutMarks ? std::nullopt : std::optional<Locale>(s.state.locale), s.state.language,
            s.interfaceWords};
}

} // namespace

std::string money(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    const Layout layout = moneyLayout();
    std::string text = Money(amount.magnitude(), currency).formatted(layout.locale, false);
    if (layout.marks) text = swappingNumberMarks(text, layout.locale, *layout.marks);
    std::string_view sign;
    if (amount.isNegative())
        sign = minusSign;
    else if (showPlus && amount.signum() > 0)
        sign = "+";
    return signWith(sign, text, layout.language);
}

std::string currencySign(const CurrencyCode& currency) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(money(Decimal(1), currency));
    const Locale marks = state().locale;
    const icu::UnicodeString decimal = icu::UnicodeString::fromUTF8(marks.decimalSeparator());
    const icu::UnicodeString grouping = icu::UnicodeString::fromUTF8(marks.groupingSeparator());
    icu::UnicodeString sign;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        // Digits, their marks, spaces and marks of direction belong to the number, not to the sign.
        const icu::UnicodeString character(c);
        if (u_isdigit(c) || u_isUWhiteSpace(c) || u_charType(c) == U_FORMAT_CHAR || character == decimal ||
            character == grouping)
            continue;
        sign.append(c);
    }
    return sign.isEmpty() ? currency.symbol() : toUtf8(sign);
}

std::string whole(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    const std::string text = money(amount.rounded(0, RoundingMode::plain), currency, showPlus);
    if (currency.minorUnits() <= 0) return text;
    const std::string mark = state().locale.decimalSeparator();
    if (mark.empty()) return text;
    icu::UnicodeString written = icu::UnicodeString::fromUTF8(text);
    const int32_t at = written.lastIndexOf(icu::UnicodeString::fromUTF8(mark));
    if (at < 0) return text;
    int32_t end = at + icu::UnicodeString::fromUTF8(mark).length();
    while (end < written.length() && u_isdigit(written.char32At(end))) end = written.moveIndex32(end, 1);
    written.remove(at, end - at);
    return toUtf8(written);
}

namespace {

// French writes the first of a month as an ordinal where the month is written in words: "1er
// janvier", "1er janv. 2027", "1er–31 janv." (never in figures alone: "01/01/2027"). In a date
// text a lone "1" followed by a space and a letter, or by the dash of a range, is that day: years
// have four figures and a quarter ("T1 2027") a letter in front.
void writeFirstAsOrdinal(icu::UnicodeString& text, std::string_view language) {
    if (!language.starts_with("fr")) return;
    const auto figure = [&text](int32_t at) { return at >= 0 && at < text.length() && u_isdigit(text.charAt(at)); };
    for (int32_t at = 0; at < text.length(); ++at) {
        if (text.charAt(at) != u'1' || figure(at - 1) || figure(at + 1)) continue;
        if (at > 0 && u_isalpha(text.charAt(at - 1))) continue;
        int32_t next = at + 1;
        while (next < text.length() && u_isUWhiteSpace(text.charAt(next))) ++next;
        if (next >= text.length()) continue;
        const bool month = next > at + 1 && u_isalpha(text.char32At(next));
        if (!month && text.charAt(next) != u'\u2013') continue;
        text.insert(at + 1, u"er");
        at += 2;
    }
}

// The date in the language and digits of the language tag `written`.
std::string dateIn(LocalDate date, std::string_view dateTemplate, bool standalone, std::string_view written) {
    const auto formatter = dateFormatters().get(written, dateTemplate);
    icu::UnicodeString text;
    formatter->format(utcMidnight(date), text);
    if (date.day() == 1) writeFirstAsOrdinal(text, written);
    if (standalone && text.length() > 0) {
        const UChar32 first = text.char32At(0);
        const int32_t length = U16_LENGTH(first);
        icu::UnicodeString head(text, 0, length);
        head.toUpper(icuLocaleOf(written));
        text.replace(0, length, head);
    }
    return toUtf8(text);
}

} // namespace

std::string date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return dateIn(day, dateTemplate, standalone, datesTag());
}

bool yearLeadsMonth() {
    const LocalDate month(2027, 2, 1);
    return date(month, "yMMM").starts_with(date(month, "y"));
}

std::string formatted(LocalDate date, std::string_view dateTemplate, bool standalone, std::string_view language) {
    return dateIn(date, dateTemplate, standalone, std::string(language) + "-u-nu-latn");
}

std::string range(LocalDate from, LocalDate to, RangeStyle style) {
    const icu::Locale locale = icuLocaleOf(datesTag());
    const char16_t* skeleton = u"yMMMd";
    switch (style) {
    case RangeStyle::shortStyle: skeleton = u"yMd"; break;
    case RangeStyle::medium: skeleton = u"yMMMd"; break;
    case RangeStyle::longStyle: skeleton = u"yMMMMd"; break;
    case RangeStyle::full: skeleton = u"yMMMMEEEEd"; break;
    case RangeStyle::monthDay: skeleton = u"MMMd"; break;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateIntervalFormat> formatter(
        icu::DateIntervalFormat::createInstance(icu::UnicodeString(skeleton), locale, status));
    if (U_FAILURE(status)) return from.toString() + " \u2013 " + to.toString();
    formatter->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    icu::DateInterval interval(utcMidnight(from), utcMidnight(to));
    icu::UnicodeString text;
    icu::FieldPosition position;
    formatter->format(&interval, text, position, status);
    if (U_FAILURE(status)) return from.toString() + " \u2013 " + to.toString();
    if (from.day() == 1 || to.day() == 1) writeFirstAsOrdinal(text, locale.getLanguage());
    return toUtf8(text);
}

std::string accounting(const Decimal& value, int scale) {
    const State now = state();
    const std::string text = formatDecimal(fixedNumber(now.locale, scale, UNUM_GROUPING_AUTO), value.magnitude())
                                 .value_or(value.magnitude().toString());
    return value.rounded(std::max(0, scale), RoundingMode::plain).isNegative() ? "(" + text + ")" : text;
}

std::string compact(const Decimal& amount, const std::optional<CurrencyCode>& currency, bool showPlus) {
    // The words ("K", "Mio.") and layout as full amounts have them, the marks and digits the
    // number locale's. Where those words would be another language's than the interface's,
    // the words are the interface language's: with a fixed number style its layout too; with a
    // system locale of another language the sign stays where full amounts have it ("$16.9 mil"
    // beside "$16,900.00" among Spanish words, never "$16.9K").
    const Layout layout = moneyLayout();
    const State now = state();
    const Locale words = layout.interfaceWords ? Locale(icuLocaleOf(datesTag()).getName()) : layout.locale;
    const std::optional<Locale> marks = layout.interfaceWords ? std::optional<Locale>(now.locale) : layout.marks;
    const Locale& signPlace = now.fixedNumberStyle ? words : layout.locale;
    const std::string text = currency ? Money(amount.magnitude(), *currency).compactFormatted(signPlace, words, marks)
                                      : compactFormatted(amount.magnitude(), words, marks);
    std::string_view sign;
    const Decimal half = Decimal(5) / Decimal(10);
    if (amount.magnitude() >= half) {
        if (amount.isNegative())
            sign = minusSign;
        else if (showPlus)
            sign = "+";
    }
    return signWith(sign, text, layout.language);
}

std::string relative(double date, double reference) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocaleOf(datesTag()), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) return {};
    const double seconds = date - reference;
    const double size = std::fabs(seconds);
    struct Step {
        double limit;
        double unitSeconds;
        URelativeDateTimeUnit unit;
    };
    // The largest unit the distance fills at least once, counted whole toward zero.
    static constexpr Step steps[] = {
        {60, 1, UDAT_REL_UNIT_SECOND},
        {3600, 60, UDAT_REL_UNIT_MINUTE},
        {86400, 3600, UDAT_REL_UNIT_HOUR},
        {7 * 86400, 86400, UDAT_REL_UNIT_DAY},
        {30 * 86400, 7 * 86400, UDAT_REL_UNIT_WEEK},
        {365 * 86400, 30 * 86400, UDAT_REL_UNIT_MONTH},
    };
    double count = std::trunc(seconds / (365 * 86400.0));
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_YEAR;
    for (const Step& step : steps) {
        if (size < step.limit) {
            count = std::trunc(seconds / step.unitSeconds);
            unit = step.unit;
            break;
        }
    }
    icu::UnicodeString text;
    formatter.format(count == 0 ? 0.0 : count, unit, text, status);
    if (U_FAILURE(status)) return {};
    return toUtf8(text);
}

std::string plain(const Decimal& value, int scale) {
    const State now = state();
    return formatDecimal(fixedNumber(now.locale, scale, UNUM_GROUPING_OFF), value).value_or(value.toString());
}

std::string csv(const Decimal& value, int scale) {
    return formatDecimal(fixedNumber(Locale("en_US_POSIX"), scale, UNUM_GROUPING_OFF), value)
        .value_or(value.toString());
}

std::string percent(const Decimal& fraction) {
    const State now = state();
    const auto formatter = number::NumberFormatter::withLocale(toIcu(now.locale))
                               .scale(number::Scale::powerOfTen(2))
                               .precision(number::Precision::integer())
                               .roundingMode(UNUM_ROUND_HALFEVEN)
                               .sign(UNUM_SIGN_NEGATIVE);
    const std::optional<std::string> figure = formatDecimal(formatter, fraction);
    return figure ? withPercentSign(*figure) : std::string();
}

std::string percentSign() {
    std::shared_lock lock(shared().mutex);
    return shared().percentSign;
}

std::string withPercentSign(std::string_view figure) {
    // A figure in Latin digits (a value written as typed) takes "%" whatever the number locale.
    const bool latin = std::any_of(figure.begin(), figure.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::shared_lock lock(shared().mutex);
    std::string text(figure);
    return text.append(shared().percentGap).append(latin ? std::string_view("%") : std::string_view(shared().percentSign));
}

std::string percentGap(std::string_view language) { return percentGapOf(language); }

std::string percentFigure(const Decimal& percent, int decimals, RoundingMode mode) {
    const int places = std::max(0, decimals);
    const Decimal rounded = percent.rounded(places, mode);
    const State now = state();
    const std::string digits = formatDecimal(fixedNumber(now.locale, places, UNUM_GROUPING_AUTO), rounded.magnitude())
                                   .value_or(rounded.magnitude().toString());
    return (rounded.isNegative() ? std::string(minusSign) : std::string()) + withPercentSign(digits);
}

std::string signedPercent(const Decimal& percent, int decimals, RoundingMode mode) {
    std::string_view sign;
    if (percent.signum() > 0)
        sign = "+";
    else if (percent.signum() < 0)
        sign = minusSign;
    return signWith(sign, percentFigure(percent.magnitude(), decimals, mode), state().language);
}

std::string exactRate(const Decimal& fraction, int maxFractionDigits) {
    const State now = state();
    const auto formatter = number::NumberFormatter::withLocale(toIcu(now.locale))
                               .scale(number::Scale::powerOfTen(2))
                               .precision(number::Precision::minMaxFraction(0, std::max(0, maxFractionDigits)))
                               .sign(UNUM_SIGN_NEGATIVE);
    const std::optional<std::string> figure = formatDecimal(formatter, fraction);
    return figure ? withPercentSign(*figure) : std::string();
}

std::string exchangeRate(const Decimal& rate) {
    const State now = state();
    const int decimals = exchangeRateScale(rate);
    auto formatter = number::NumberFormatter::withLocale(toIcu(now.locale)).roundingMode(UNUM_ROUND_HALFEVEN);
    const bool belowOne = rate < Decimal(1);
    const auto precise = belowOne ? formatter.precision(number::Precision::minMaxFraction(0, decimals))
                                  : formatter.precision(number::Precision::fixedFraction(decimals));
    return formatDecimal(precise, rate).value_or(rate.toString());
}

std::string time(int hour, int minute) {
    // The hour and minute of a day at midnight UTC, written by a formatter that reads it in UTC:
    // the time of day as given, shared like the dates' formatters.
    const auto formatter = dateFormatters().get(datesTag(), "jmm");
    icu::UnicodeString text;
    formatter->format(utcMidnight(LocalDate(2026, 1, 1)) + (hour * 60.0 + minute) * 60'000.0, text);
    return toUtf8(text);
}

} // namespace kelvo::Format
