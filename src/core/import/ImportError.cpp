/*
 * Builds the two refusals of a statement import, each in two wordings. The factories hand a
 * finished English sentence to the base class, while sentence() puts the same case together from a
 * text key and raw values, so a change of wording touches both places.
 */
#include "core/import/ImportError.h"

#include <array>
#include <string>
#include <utility>

namespace kelvo {

ImportError::ImportError(Case errorCase, CurrencyCode currency, LocalDate date, const std::string& sentence)
    : Error(sentence), case_(errorCase), currency_(std::move(currency)), date_(date) {}

ImportError ImportError::noRate(const CurrencyCode& currency, LocalDate date) {
    // The day as "Mar 9"; the app words it in the user's language.
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The array counts from zero, so month 3 reads index 2, "Mar".
    const std::string day =
        std::string(months[static_cast<std::size_t>(date.month() - 1)]) + " " + std::to_string(date.day());
    return ImportError(Case::noRate, currency, date,
                       "There\u2019s no " + currency.rawValue() + " rate for " + day +
                           ". Add one in Settings \u2192 Currencies, then import again.");
}

ImportError ImportError::notABankAccount() {
    // An empty currency and a default date fill the unused payload, so two of these errors compare
    // equal.
    return ImportError(Case::notABankAccount, CurrencyCode(), LocalDate(),
                       "Choose a bank or card account to import into.");
}

ErrorSentence ImportError::sentence() const {
    // The values fill the %@ marks by position: the currency first, then the day.
    if (case_ == Case::noRate)
        return ErrorSentence::keyed(
            TextKey("There’s no %@ rate for %@. Add one in Settings → Currencies, then import again."),
            {{ErrorSentence::Kind::text, currency_.rawValue()}, {ErrorSentence::Kind::day, date_.toString()}});
    return ErrorSentence::keyed(TextKey("Choose a bank or card account to import into."));
}

} // namespace kelvo
