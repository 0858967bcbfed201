#include "app/views/kit/model/AmountDigits.h"

#include <unicode/locid.h>
#include <unicode/numsys.h>

#include <memory>

#include "core/money/Format.h"

namespace kelvo::AmountDigits {

namespace {

// The name of the decimal digits ICU writes numbers in for `locale` ("latn", "arab").
std::string digitsOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberingSystem> digits(icu::NumberingSystem::createInstance(locale, status));
    if (U_FAILURE(status) || !digits || digits->isAlgorithmic() || digits->getRadix() != 10) return "latn";
    return digits->getName();
}

} // namespace

std::string language() {
    const Format::State state = Format::state();
    // Asked for every row of a list: the answer is kept for the state it was worked out from,
    // per thread (list models are built off the main thread too).
    thread_local std::string numbers;
    thread_local std::string interface;
    thread_local std::string tag;
    if (numbers == state.locale.identifier() && interface == state.language && !tag.empty()) return tag;
    numbers = state.locale.identifier();
    interface = state.language;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale written = icu::Locale::forLanguageTag(state.language, status);
    const std::string wanted = digitsOf(icu::Locale(state.locale.identifier().c_str()));
    tag = U_FAILURE(status) || digitsOf(written) == wanted ? state.language : state.language + "-u-nu-" + wanted;
    return tag;
}

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::formatted(day, dateTemplate, standalone, language()));
}

std::string count(std::int64_t number) { return Format::plain(Decimal(number), 0); }

} // namespace kelvo::AmountDigits
