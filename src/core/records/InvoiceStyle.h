#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/base/EnumCases.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

/// How the logo prints on a document.
enum class LogoMode : std::uint8_t {
    automatic, ///< "auto": decided by the image's shape.
    square,
    wide,
    none,
};
/// Raw values of the logo modes.
constexpr auto enumCases(LogoMode) {
    return std::to_array<EnumCase<LogoMode>>({{LogoMode::automatic, "auto"},
                                              {LogoMode::square, "square"},
                                              {LogoMode::wide, "wide"},
                                              {LogoMode::none, "none"}});
}

/// Spacing of a printed page.
enum class Density : std::uint8_t { comfortable, compact };
/// Raw values of the densities.
constexpr auto enumCases(Density) {
    return std::to_array<EnumCase<Density>>({{Density::comfortable, "comfortable"}, {Density::compact, "compact"}});
}

/// Where the business's details print.
enum class Details : std::uint8_t { besideCustomer, footer };
/// Raw values of the detail places.
constexpr auto enumCases(Details) {
    return std::to_array<EnumCase<Details>>({{Details::besideCustomer, "besideCustomer"}, {Details::footer, "footer"}});
}

/// How line discounts print.
enum class Discounts : std::uint8_t { column, underLine };
/// Raw values of the discount displays.
constexpr auto enumCases(Discounts) {
    return std::to_array<EnumCase<Discounts>>({{Discounts::column, "column"}, {Discounts::underLine, "underLine"}});
}

/// Grouping and decimal marks of printed amounts; the raw values are sample amounts.
enum class Separators : std::uint8_t { language, commaDot, dotComma, spaceComma };
/// Raw values of the separator styles (the gap of "1 234,56" is U+0020).
constexpr auto enumCases(Separators) {
    return std::to_array<EnumCase<Separators>>({{Separators::language, "language"},
                                                {Separators::commaDot, "1,234.56"},
                                                {Separators::dotComma, "1.234,56"},
                                                {Separators::spaceComma, "1 234,56"}});
}

/// Currency printed as its symbol or its ISO code.
enum class CurrencyDisplay : std::uint8_t { symbol, code };
/// Raw values of the currency displays.
constexpr auto enumCases(CurrencyDisplay) {
    return std::to_array<EnumCase<CurrencyDisplay>>(
        {{CurrencyDisplay::symbol, "symbol"}, {CurrencyDisplay::code, "code"}});
}

/// The kinds of document that can carry a custom title; their raw values are the inner keys of
/// `InvoiceStyle::titles`.
enum class Title : std::uint8_t { invoice, quote, creditNote, paymentRequest };
/// Raw values of the title keys.
constexpr auto enumCases(Title) {
    return std::to_array<EnumCase<Title>>({{Title::invoice, "invoice"},
                                           {Title::quote, "quote"},
                                           {Title::creditNote, "creditNote"},
                                           {Title::paymentRequest, "paymentRequest"}});
}

/// The layout choices of printed documents. Every choice is optional: unset means the default,
/// so a style never edited is the empty style (and equals `InvoiceStyle{}`), while a choice set
/// to its default value is a different style that prints the same.
struct InvoiceStyle {
    /// The width-to-height ratio from which `automatic` treats a logo as wide.
    static constexpr double wideAspect = 1.6;

    /// How the logo prints; unset is `automatic`.
    std::optional<LogoMode> logoMode;
    /// Whether the name prints beside the logo; unset depends on the logo.
    std::optional<bool> showsName;
    /// Spacing; unset is `comfortable`.
    std::optional<Density> density;
    /// Where the business details print; unset is `besideCustomer`.
    std::optional<Details> details;
    /// How discounts print; unset is `column`.
    std::optional<Discounts> discounts;
    /// Number marks; unset is `language`.
    std::optional<Separators> separators;
    /// Currency display; unset is `symbol`.
    std::optional<CurrencyDisplay> currencyDisplay;
    /// Custom titles: language code, then title raw value, to the trimmed title text. Never an
    /// empty map (unset instead); inner keys other than the title raw values are kept as read.
    std::optional<std::map<std::string, std::map<std::string, std::string>>> titles;

    /// The logo mode, `automatic` when unset.
    [[nodiscard]] LogoMode logo() const noexcept { return logoMode.value_or(LogoMode::automatic); }
    /// The density, `comfortable` when unset.
    [[nodiscard]] Density spacing() const noexcept { return density.value_or(Density::comfortable); }
    /// Where details print, `besideCustomer` when unset.
    [[nodiscard]] Details businessDetails() const noexcept { return details.value_or(Details::besideCustomer); }
    /// The discount display, `column` when unset.
    [[nodiscard]] Discounts discountDisplay() const noexcept { return discounts.value_or(Discounts::column); }
    /// The number marks, `language` when unset.
    [[nodiscard]] Separators numberStyle() const noexcept { return separators.value_or(Separators::language); }
    /// The currency display, `symbol` when unset.
    [[nodiscard]] CurrencyDisplay currency() const noexcept {
        return currencyDisplay.value_or(CurrencyDisplay::symbol);
    }

    /// All eight fields equal.
    bool operator==(const InvoiceStyle&) const = default;

    /// JSON: keys are the field names; unset fields are left out, so the default style is `{}`.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// How a logo was cut out of the picture the user uploaded; fractions of the source picture.
struct LogoCrop {
    /// Left edge of the kept rectangle, a fraction of the source width from the left.
    double x = 0;
    /// Top edge, a fraction of the source height from the top.
    double y = 0;
    /// Width of the kept rectangle, a fraction of the source width.
    double width = 1;
    /// Height of the kept rectangle, a fraction of the source height.
    double height = 1;
    /// Empty space on every side, a fraction of the kept rectangle's longer side.
    double padding = 0;
    /// Whether white pixels are made transparent before cutting.
    bool removeWhite = false;

    /// The whole picture, untouched: stands in for a logo without a stored crop.
    [[nodiscard]] static constexpr LogoCrop whole() noexcept { return LogoCrop{0, 0, 1, 1, 0, false}; }

    /// All six fields exactly equal.
    bool operator==(const LogoCrop&) const = default;

    /// JSON: all six keys always written and required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<InvoiceStyle>;
extern template struct RecordCoding<LogoCrop>;

} // namespace kelvo
