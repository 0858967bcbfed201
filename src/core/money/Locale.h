#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/money/CurrencyCode.h"

namespace kelvo {

/// A locale of the user's desktop, named by an ICU locale identifier such as "en_US" or
/// "de_DE". It answers the few questions the number texts ask of a locale (marks, region,
/// currency); everything else is ICU's business. A plain value: copying it copies the name.
class Locale {
public:
    /// The locale with this identifier ("en_US", "de_DE", "fr_CH"; "en-US" is read as well).
    /// An identifier ICU does not know behaves like ICU's root locale.
    explicit Locale(std::string identifier);

    /// The process's default locale (ICU's default, taken from the environment's LANG).
    [[nodiscard]] static Locale current();

    /// The identifier this locale was made from.
    [[nodiscard]] const std::string& identifier() const noexcept { return identifier_; }

    /// The decimal mark of plain numbers, "." when the locale data has none.
    [[nodiscard]] std::string decimalSeparator() const;

    /// The grouping mark of plain numbers, "," when the locale data has none.
    [[nodiscard]] std::string groupingSeparator() const;

    /// The region code ("US", "DE"), or nullopt for a locale without region ("en").
    [[nodiscard]] std::optional<std::string> region() const;

    /// The currency in use in the locale's region, or nullopt when there is none.
    [[nodiscard]] std::optional<CurrencyCode> currency() const;

    friend bool operator==(const Locale&, const Locale&) = default;

private:
    std::string identifier_;
};

} // namespace kelvo
