/*
 * Turns text into upper-case currency codes that share interned strings, and answers questions
 * about them from fixed lists and ICU locale data. The constructor normalises its text and passes
 * it to `internUpperCased`, which tries a small per-thread cache and then the locked process-wide
 * pool. Signs, regions and the sorted code list are tables built on first use and read without a
 * lock afterwards; `suggestion` searches them together. Because equality compares pointers, a
 * code's text must come from the pool, and an empty text must stay a null pointer.
 */
#include "core/money/CurrencyCode.h"
#include "core/base/IcuText.h"

#include "core/json/JsonCoding.h"
#include "core/json/JsonPullReader.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/uregion.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <unordered_set>

namespace kelvo {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr std::array<std::string_view, 18> wholeUnitCodes = {"IDR", "JPY", "KRW", "VND", "CLP", "ISK",
                                                             "BIF", "DJF", "GNF", "KMF", "PYG", "RWF",
                                                             "UGX", "UYI", "VUV", "XAF", "XOF", "XPF"};

constexpr std::array<std::string_view, 7> thousandthsCodes = {"BHD", "KWD", "OMR", "JOD", "TND", "IQD", "LYD"};

// Metals, bond units, drawing rights, test, no-currency and fund codes: never offered.
constexpr std::array<std::string_view, 22> excludedCodes = {"XAG", "XAU", "XPD", "XPT", "XBA", "XBB", "XBC", "XBD",
                                                            "XDR", "XSU", "XTS", "XUA", "XXX", "BOV", "CHE", "CHW",
                                                            "CLF", "COU", "MXV", "USN", "UYI", "UYW"};

constexpr std::array<std::string_view, 23> commonCodes = {"USD", "EUR", "GBP", "JPY", "CNY", "SGD", "AUD", "CAD",
                                                          "CHF", "HKD", "INR", "IDR", "MYR", "THB", "PHP", "VND",
                                                          "KRW", "AED", "SAR", "BRL", "MXN", "ZAR", "NZD"};

// `buildSymbols` writes these last, over whatever the locale data gave. A pair such as CHF with
// "CHF" pins the code as its own sign. Several codes share a sign ("kr", "Rs"), so the table
// cannot be read backwards from sign to code; `typedSigns` serves that direction.
constexpr std::array<Pair, 62> knownSignTable = {{
    {"USD", "US$"}, {"EUR", "€"},   {"GBP", "£"},   {"JPY", "¥"},    {"CNY", "CN¥"}, {"IDR", "Rp"},  {"SGD", "S$"},
    {"MYR", "RM"},  {"THB", "฿"},   {"PHP", "₱"},   {"VND", "₫"},    {"KRW", "₩"},   {"INR", "₹"},   {"HKD", "HK$"},
    {"TWD", "NT$"}, {"AUD", "A$"},  {"NZD", "NZ$"}, {"CAD", "CA$"},  {"MXN", "MX$"}, {"BRL", "R$"},  {"ZAR", "R"},
    {"CHF", "CHF"}, {"NOK", "kr"},  {"SEK", "kr"},  {"DKK", "kr."},  {"ISK", "kr"},  {"PLN", "zł"},  {"CZK", "Kč"},
    {"HUF", "Ft"},  {"RON", "lei"}, {"TRY", "₺"},   {"RUB", "₽"},  {"UAH", "₴"},   {"ILS", "₪"},   {"NGN", "₦"},
    {"GHS", "GH₵"}, {"KES", "KSh"}, {"UGX", "USh"}, {"TZS", "TSh"},  {"EGP", "E£"},  {"PKR", "Rs"},  {"LKR", "Rs"},
    {"NPR", "Rs"},  {"BDT", "৳"},   {"KZT", "₸"},   {"MNT", "₮"},    {"KHR", "៛"},   {"LAK", "₭"},   {"MMK", "K"},
    {"AED", "AED"}, {"SAR", "SAR"}, {"QAR", "QAR"}, {"KWD", "KWD"},  {"BHD", "BHD"}, {"OMR", "OMR"}, {"JOD", "JOD"},
    {"MAD", "MAD"}, {"ARS", "AR$"}, {"CLP", "CL$"}, {"COP", "COL$"}, {"PEN", "S/"},  {"UYU", "$U"},
}};

// Signs and short forms people type for a currency, already lower case.
constexpr std::array<Pair, 13> typedSigns = {{
    {"rp", "IDR"},
    {"$", "USD"},
    {"us$", "USD"},
    {"€", "EUR"},
    {"£", "GBP"},
    {"¥", "JPY"},
    {"rm", "MYR"},
    {"s$", "SGD"},
    {"₹", "INR"},
    {"₩", "KRW"},
    {"฿", "THB"},
    {"₱", "PHP"},
    {"₫", "VND"},
}};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

bool isAsciiOnly(std::string_view text) {
    // Without the cast, a byte of 0x80 or above would be negative where `char` is signed and would
    // pass for ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

enum class Case { lower, upper };

// Case mapping with the root locale's rules (so "ß" upper-cases to "SS"); ASCII text, the
// usual case for codes, takes a shortcut.
std::string caseMapped(std::string_view text, Case target) {
    if (isAsciiOnly(text)) {
        // The ASCII path shifts letters between the two ranges: for upper case, 'j' less 'a' is 9,
        // and 'A' plus 9 is 'J'. Digits and signs fall outside the range and stay as they are.
        const char from = target == Case::upper ? 'a' : 'A';
        const char to = target == Case::upper ? 'A' : 'a';
        std::string out(text);
        for (char& c : out)
            if (c >= from && c <= from + 25) c = static_cast<char>(c - from + to);
        return out;
    }
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    return toUtf8(target == Case::upper ? u.toUpper(icu::Locale::getRoot()) : u.toLower(icu::Locale::getRoot()));
}

std::string lowerCased(std::string_view text) { return caseMapped(text, Case::lower); }

// ICU only takes three invariant letters as a currency code.
bool isIcuCode(std::string_view code) {
    return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

int32_t codePointCount(const icu::UnicodeString& text) { return text.countChar32(); }

// The locale data's name of `code` in `style` (its long name, its sign) for the locale
// `localeId`; nullopt for a code ICU cannot take or a name the data lacks.
std::optional<std::string> localeName(const std::string& code, const char* localeId, UCurrNameStyle style) {
    if (!isIcuCode(code)) return std::nullopt;
    const UChar letters[4] = {static_cast<UChar>(code[0]), static_cast<UChar>(code[1]), static_cast<UChar>(code[2]), 0};
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    // When ICU has no entry it hands back the code it was given, with a warning status rather than
    // a failure, so the result may point into `letters`; it is copied into a string before that
    // array goes away.
    const UChar* name = ucurr_getName(letters, localeId, style, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || name == nullptr || length <= 0) return std::nullopt;
    return toUtf8(icu::UnicodeString(name, length));
}

// Code to sign, from each region's locale data with the fixed known signs laid over it.
std::unordered_map<std::string, std::string> buildSymbols() {
    std::unordered_map<std::string, std::string> symbols;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    std::vector<std::string> identifiers;
    identifiers.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) identifiers.emplace_back(available[i].getName());
    // Sorting fixes which locale comes first for a code, so the chosen sign does not depend on the
    // order in which ICU lists its locales.
    std::sort(identifiers.begin(), identifiers.end());

    for (const std::string& identifier : identifiers) {
        const icu::Locale locale(identifier.c_str());
        if (*locale.getCountry() == '\0') continue;
        UErrorCode status = U_ZERO_ERROR;
        UChar buffer[8] = {};
        const int32_t length = ucurr_forLocale(identifier.c_str(), buffer, 8, &status);
        if (U_FAILURE(status) || length <= 0) continue;
        const std::string code = toUtf8(icu::UnicodeString(buffer, length));
        // A stored sign equal to the code itself does not count as a sign, so a later locale may
        // still replace it with a real one.
        if (auto found = symbols.find(code); found != symbols.end() && found->second != code)
            continue; // the first locale in identifier order keeps its sign
        status = U_ZERO_ERROR;
        const icu::DecimalFormatSymbols formatSymbols(locale, status);
        if (U_FAILURE(status)) continue;
        const icu::UnicodeString& sign = formatSymbols.getConstSymbol(icu::DecimalFormatSymbols::kCurrencySymbol);
        if (sign.isEmpty() || codePointCount(sign) > 4) continue;
        const std::string text = toUtf8(sign);
        // These signs are shared by several currencies and would not tell them apart. Skipping
        // them leaves the code open for a later locale; if none has a better sign, `symbol` falls
        // back to the code.
        if (text == "$" || text == "¥" || text == "￥") continue;
        symbols[code] = text;
    }
    for (const auto& [code, sign] : knownSignTable) symbols[std::string(code)] = std::string(sign);
    return symbols;
}

const std::unordered_map<std::string, std::string>& symbolTable() {
    static const std::unordered_map<std::string, std::string> table = buildSymbols();
    return table;
}

// Currency code to the codes of the regions (countries and territories) that use it, in ICU's
// region order.
std::unordered_map<std::string, std::vector<std::string>> buildRegionsByCurrency() {
    std::unordered_map<std::string, std::vector<std::string>> regions;
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration* territories = uregion_getAvailable(URGN_TERRITORY, &status);
    if (U_FAILURE(status)) return regions;
    const char* region = nullptr;
    int32_t length = 0;
    while ((region = uenum_next(territories, &length, &status)) != nullptr && U_SUCCESS(status)) {
        const std::string localeId = std::string("und_") + region;
        // A status of its own keeps a region without a currency from ending the enumeration, whose
        // loop tests `status`.
        UErrorCode currencyStatus = U_ZERO_ERROR;
        UChar buffer[8] = {};
        const int32_t codeLength = ucurr_forLocale(localeId.c_str(), buffer, 8, &currencyStatus);
        if (U_FAILURE(currencyStatus) || codeLength <= 0) continue;
        // The region text belongs to the enumeration and lasts only until the next call, so it is
        // copied. ICU is asked for one currency per region, so a region is listed under a single
        // code.
        regions[toUtf8(icu::UnicodeString(buffer, codeLength))].emplace_back(region, length);
    }
    uenum_close(territories);
    return regions;
}

const std::unordered_map<std::string, std::vector<std::string>>& regionsByCurrency() {
    static const auto table = buildRegionsByCurrency();
    return table;
}

std::optional<std::string> regionName(const std::string& region, const std::string& language) {
    const std::string localeId = "und_" + region;
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[128] = {};
    const int32_t length = uloc_getDisplayCountry(localeId.c_str(), language.c_str(), buffer, 128, &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    std::string name = toUtf8(icu::UnicodeString(buffer, length));
    if (name == region) return std::nullopt; // ICU's answer when it has no name at all
    return name;
}

std::string trimmedBlanksAndTabs(std::string_view text) {
    // For a tab, a blank and "usd", `first` is 2 and `last` is 4, so three characters from index 2
    // remain. Line breaks are not trimmed.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// MARK: Interning

struct TextHash {
    using is_transparent = void;
    // Together with `std::equal_to<>` this lets the set be searched with a `string_view`, without
    // building a string for each lookup. The standard makes a string and a view of the same
    // characters hash alike, which the lookup relies on.
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// The process-wide pool of code texts. Made on first use and never destroyed: the strings are
// nodes of the set, so their addresses stay put while the set grows, and codes held by static
// objects stay valid while those are destroyed at exit.
class CodePool {
public:
    static CodePool& shared() {
        static CodePool* const pool = new CodePool();
        return *pool;
    }

    // The interned copy of `text`, which is already upper case and not empty.
    const std::string* intern(std::string_view text) {
        {
            // Readers share this lock. The inner block releases it before the exclusive lock is
            // taken, because a `shared_mutex` cannot be upgraded and a thread waiting for its own
            // shared lock would never get on.
            std::shared_lock lock(mutex_);
            if (auto found = texts_.find(text); found != texts_.end()) return &*found;
        }
        std::unique_lock lock(mutex_);
        return &*texts_.emplace(text).first; // finds the text when another thread won the race
    }

    std::size_t size() const {
        std::shared_lock lock(mutex_);
        return texts_.size();
    }

private:
    mutable std::shared_mutex mutex_;
    std::unordered_set<std::string, TextHash, std::equal_to<>> texts_;
};

// The texts this thread interned last, tried before the pool's lock: books use a few codes
// over and over, so nearly every lookup ends here.
class RecentCodes {
public:
    const std::string* find(std::string_view text) const noexcept {
        for (const std::string* code : codes_)
            if (code != nullptr && *code == text) return code;
        return nullptr;
    }

    // Overwrites the slots in turn: after slot 7, (7 + 1) % 8 leads back to slot 0, so a ninth
    // code replaces the first. `internUpperCased` calls this only after `find` missed, so the
    // slots hold no duplicates.
    void remember(const std::string* code) noexcept {
        codes_[next_] = code;
        next_ = (next_ + 1) % codes_.size();
    }

private:
    std::array<const std::string*, 8> codes_{};
    std::size_t next_ = 0;
};

// The cache is per thread and so needs no lock. Its pointers cannot dangle, since the pool keeps
// its strings until the process ends, and two threads still get the same pointer for a text.
const std::string* internUpperCased(std::string_view text) {
    thread_local RecentCodes recent;
    if (const std::string* code = recent.find(text)) return code;
    const std::string* code = CodePool::shared().intern(text);
    recent.remember(code);
    return code;
}

} // namespace

const std::string& CurrencyCode::emptyText() noexcept {
    static const std::string empty;
    return empty;
}

// "usd" fails the `isIcuCode` test, is mapped to "USD" and gets the same pointer as "USD" given
// directly. An empty text leaves `text_` null.
CurrencyCode::CurrencyCode(std::string_view text) {
    if (text.empty()) return;
    // Codes as stored and as typed in code are three upper-case letters: no case mapping.
    if (isIcuCode(text)) {
        text_ = internUpperCased(text);
        return;
    }
    const std::string upper = caseMapped(text, Case::upper);
    // The pool must not hold an empty string: a code pointing at one would differ from the default
    // code, whose pointer is null.
    if (!upper.empty()) text_ = internUpperCased(upper);
}

std::size_t CurrencyCode::internedCount() { return CodePool::shared().size(); }

namespace {

// A three-letter code as one number, so the decimals of a code (asked for every line of every
// document) are a scan of a few integers instead of a string comparison per listed code.
constexpr std::uint32_t packedCode(std::string_view code) noexcept {
    // "JPY" packs to 0x4A5059, one byte per letter with the first highest. The text must have at
    // least three bytes; the casts to `unsigned char` stop a byte of 0x80 or above from spreading
    // its sign over the others.
    return (std::uint32_t(static_cast<unsigned char>(code[0])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(code[1])) << 8) | std::uint32_t(static_cast<unsigned char>(code[2]));
}

template <std::size_t N>
constexpr std::array<std::uint32_t, N> packedCodes(const std::array<std::string_view, N>& codes) noexcept {
    std::array<std::uint32_t, N> packed{};
    for (std::size_t i = 0; i < N; ++i) packed[i] = packedCode(codes[i]);
    return packed;
}

constexpr auto packedWholeUnitCodes = packedCodes(wholeUnitCodes);
constexpr auto packedThousandthsCodes = packedCodes(thousandthsCodes);

template <std::size_t N>
constexpr bool listed(const std::array<std::uint32_t, N>& list, std::uint32_t code) noexcept {
    bool found = false;
    for (const std::uint32_t entry : list) found |= entry == code;
    return found;
}

} // namespace

int CurrencyCode::minorUnits() const noexcept {
    const std::string& code = rawValue();
    // Guards `packedCode`, which reads three bytes without checking; the empty code leaves here
    // with 2 as well.
    if (code.size() != 3) return 2;
    const std::uint32_t packed = packedCode(code);
    if (listed(packedWholeUnitCodes, packed)) return 0;
    if (listed(packedThousandthsCodes, packed)) return 3;
    return 2;
}

const std::vector<CurrencyCode>& CurrencyCode::all() {
    static const std::vector<CurrencyCode> codes = [] {
        std::vector<CurrencyCode> list;
        UErrorCode status = U_ZERO_ERROR;
        UEnumeration* iso = ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status);
        // If ICU cannot list the currencies, the list stays empty for the life of the process:
        // `isKnown` is then false for every code and `suggestion` can only match `typedSigns`.
        if (U_FAILURE(status)) return list;
        const char* code = nullptr;
        int32_t length = 0;
        while ((code = uenum_next(iso, &length, &status)) != nullptr && U_SUCCESS(status)) {
            const std::string_view text(code, static_cast<std::size_t>(length));
            if (!contains(excludedCodes, text)) list.emplace_back(text);
        }
        uenum_close(iso);
        // `isKnown` runs a binary search on this list and `std::unique` drops only neighbouring
        // duplicates, so the sort must come first. The order also decides which code `suggestion`
        // returns when several match.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }();
    return codes;
}

const std::vector<CurrencyCode>& CurrencyCode::common() {
    static const std::vector<CurrencyCode> codes = [] {
        std::vector<CurrencyCode> list;
        for (std::string_view code : commonCodes) list.emplace_back(code);
        return list;
    }();
    return codes;
}

bool CurrencyCode::isKnown() const {
    const auto& codes = all();
    return std::binary_search(codes.begin(), codes.end(), *this);
}

std::string CurrencyCode::name(std::string_view language) const {
    return localeName(rawValue(), std::string(language).c_str(), UCURR_LONG_NAME).value_or(rawValue());
}

std::string CurrencyCode::symbol() const {
    const auto& table = symbolTable();
    const auto found = table.find(rawValue());
    return found == table.end() ? rawValue() : found->second;
}

std::string CurrencyCode::symbolText() const {
    // The locale is fixed, so the result does not change with the user's language. ICU may answer
    // with the code itself, which is why "IDR" is turned into "Rp" below.
    const std::string sign = localeName(rawValue(), "en_US", UCURR_SYMBOL_NAME).value_or(rawValue());
    if (sign == "US$") return "$";
    if (sign == "IDR") return "Rp";
    return sign;
}

std::vector<std::string> CurrencyCode::countries(std::string_view language) const {
    std::vector<std::string> names;
    const auto& table = regionsByCurrency();
    const auto found = table.find(rawValue());
    if (found == table.end()) return names;
    const std::string languageId(language);
    // A region that ICU cannot name in this language is left out, so the result may be shorter
    // than the region list.
    for (const std::string& region : found->second)
        if (auto name = regionName(region, languageId)) names.push_back(std::move(*name));
    std::sort(names.begin(), names.end());
    return names;
}

// Exact matches go first: " S$ " becomes "s$", matches no code and is found in `typedSigns` as
// SGD. Only then are names and countries tried, because a short text could occur inside many
// names.
std::optional<CurrencyCode> CurrencyCode::suggestion(std::string_view text, std::string_view language) {
    const std::string typed = lowerCased(trimmedBlanksAndTabs(text));
    if (typed.empty()) return std::nullopt;
    const auto& codes = all();
    for (const CurrencyCode& code : codes)
        if (lowerCased(code.rawValue()) == typed) return code;
    for (const auto& [sign, code] : typedSigns)
        if (sign == typed) return CurrencyCode(code);
    // Codes are tried in ascending order and the first hit wins. A name matches on any part of it,
    // a country only as a whole, and a code's name is tried before its countries, so an early code
    // whose name contains the text beats a later code whose country equals it.
    for (const CurrencyCode& code : codes) {
        if (lowerCased(code.name(language)).find(typed) != std::string::npos) return code;
        for (const std::string& country : code.countries(language))
            if (lowerCased(country) == typed) return code;
    }
    return std::nullopt;
}

std::span<const std::pair<std::string_view, std::string_view>> CurrencyCode::knownSigns() noexcept {
    return knownSignTable;
}

// Going through the constructor puts the text into the pool, which pointer equality needs.
CurrencyCode JsonCoding<CurrencyCode>::decode(JsonPullReader& reader, DecodeContext&) {
    return CurrencyCode(reader.readString());
}

void JsonCoding<CurrencyCode>::encode(JsonWriter& writer, const CurrencyCode& code) {
    writer.writeString(code.rawValue());
}

} // namespace kelvo
