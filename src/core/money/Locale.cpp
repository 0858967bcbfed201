/*
 * Turns the stored identifier into an ICU locale to find a locale's number marks, region and
 * currency. Marks pass through one process-wide cache guarded by a mutex, while region and
 * currency ask ICU on each call. ICU failures come back as a fallback mark or nullopt.
 */
#include "core/money/Locale.h"
#include "core/base/IcuText.h"

#include "core/money/IcuLocale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/ucurr.h>

#include <map>
#include <mutex>
#include <utility>

namespace kelvo {

namespace {

std::string symbolOf(const Locale& locale, icu::DecimalFormatSymbols::ENumberFormatSymbol which, const char* fallback) {
    // Building a locale's symbols costs tens of microseconds, and every typed or written number
    // asks for them: each locale's marks are looked up once per process and kept.
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, std::string> known;
    const std::pair<std::string, int> key{locale.identifier(), static_cast<int>(which)};
    {
        // Held only for the lookup, so loading symbols from ICU does not block other threads. Two
        // threads may both miss the same key; emplace then keeps the first entry.
        const std::lock_guard lock(mutex);
        if (const auto found = known.find(key); found != known.end()) return found->second;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(toIcu(locale), status);
    // Leaves before the emplace, so a failure is not remembered and the next call asks ICU again.
    if (U_FAILURE(status)) return fallback;
    const std::string symbol = toUtf8(symbols.getConstSymbol(which));
    std::string text = symbol.empty() ? std::string(fallback) : symbol;
    const std::lock_guard lock(mutex);
    known.emplace(key, text);
    return text;
}

} // namespace

Locale::Locale(std::string identifier) : identifier_(std::move(identifier)) {}

Locale Locale::current() { return Locale(icu::Locale::getDefault().getName()); }

std::string Locale::decimalSeparator() const {
    return symbolOf(*this, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, ".");
}

std::string Locale::groupingSeparator() const {
    return symbolOf(*this, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, ",");
}

std::optional<std::string> Locale::region() const {
    const icu::Locale locale = toIcu(*this);
    const std::string country = locale.getCountry();
    if (country.empty()) return std::nullopt;
    return country;
}

std::optional<CurrencyCode> Locale::currency() const {
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[8] = {};
    const icu::Locale locale = toIcu(*this);
    const int32_t length = ucurr_forLocale(locale.getName(), buffer, 8, &status);
    // A code too long for the buffer sets a failing status, so the loop below stays within its 8
    // units.
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    std::string code;
    for (int32_t i = 0; i < length; ++i) code.push_back(static_cast<char>(buffer[i]));
    return CurrencyCode(code);
}

// "en-US" and "en_US" become the same ICU locale here, yet they compare unequal as `Locale` values
// and are cached separately.
icu::Locale toIcu(const Locale& locale) { return icu::Locale::createCanonical(locale.identifier().c_str()); }

} // namespace kelvo
