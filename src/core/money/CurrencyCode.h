#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/JsonFields.h"

namespace kelvo {

/// An ISO 4217 letter code ("USD", "EUR"), always upper case.
///
/// Any text makes a code: the text is upper-cased and nothing else is checked, so codes that
/// the locale data does not know still work everywhere (two minor units, the code itself as
/// sign and name). The process-wide lists and tables behind `all`, `common`, `symbol` and
/// `countries` are built once, on first use, safely from any thread, and never change.
///
/// A code is one pointer to its text, interned in a process-wide pool: every line of the books
/// holds a code, and a program sees only a handful of distinct ones. The pool is safe to use
/// from any thread; its texts are immutable and live until the process ends (never freed, so a
/// code stays valid in static destructors too). Equal codes share one text, so copying is a
/// pointer copy and equality is pointer equality; ordering and hashing go by the text.
class CurrencyCode {
public:
    /// The empty code; records start with it before their fields are read.
    CurrencyCode() noexcept = default;

    /// The code for `text`, upper-cased (Unicode-aware: "usd" and "Usd" both give "USD").
    explicit CurrencyCode(std::string_view text);

    /// US dollar, "USD".
    [[nodiscard]] static CurrencyCode usd() { return CurrencyCode("USD"); }
    /// Euro, "EUR".
    [[nodiscard]] static CurrencyCode eur() { return CurrencyCode("EUR"); }
    /// Singapore dollar, "SGD".
    [[nodiscard]] static CurrencyCode sgd() { return CurrencyCode("SGD"); }
    /// Indonesian rupiah, "IDR".
    [[nodiscard]] static CurrencyCode idr() { return CurrencyCode("IDR"); }

    /// The upper-case code text.
    [[nodiscard]] const std::string& rawValue() const noexcept { return text_ != nullptr ? *text_ : emptyText(); }

    /// The code text, as shown in messages.
    [[nodiscard]] const std::string& description() const noexcept { return rawValue(); }

    /// Decimals of the currency: 0 for IDR, JPY, KRW and the other whole-unit currencies,
    /// 3 for BHD, KWD, OMR, JOD, TND, IQD and LYD, 2 for every other code, known or not.
    [[nodiscard]] int minorUnits() const noexcept;

    /// Every code offered in pickers: the locale data's common, current ISO 4217 codes less
    /// metals, fund and test codes, sorted ascending.
    [[nodiscard]] static const std::vector<CurrencyCode>& all();

    /// The short list of 23 common currencies, in a fixed order (USD, EUR, GBP, JPY, ...).
    [[nodiscard]] static const std::vector<CurrencyCode>& common();

    /// Whether `all` holds this code.
    [[nodiscard]] bool isKnown() const;

    /// The currency's name in `language` (a locale identifier such as "en" or "de_DE"), or
    /// the code itself when the locale data has no name.
    [[nodiscard]] std::string name(std::string_view language) const;

    /// The currency's sign ("S$", "€", "US$"), or the code itself when there is none.
    [[nodiscard]] std::string symbol() const;

    /// The short sign that rate texts write the currency with, the same in every language:
    /// the sign that US English writes ("$", "€", "CA$"), "Rp" for the rupiah, or the code
    /// itself when there is none.
    [[nodiscard]] std::string symbolText() const;

    /// Names in `language` of the countries and territories that use the currency, sorted;
    /// empty for a code no region uses.
    [[nodiscard]] std::vector<std::string> countries(std::string_view language) const;

    /// The currency a typed text most likely means (a code, a sign such as "S$" or "€", part
    /// of a currency's name, or a country's name in `language`), or nullopt.
    [[nodiscard]] static std::optional<CurrencyCode> suggestion(std::string_view text, std::string_view language);

    /// The fixed signs that win over the locale data's, code then sign (62 entries).
    [[nodiscard]] static std::span<const std::pair<std::string_view, std::string_view>> knownSigns() noexcept;

    /// How many distinct code texts the process has interned so far (the empty code not
    /// counted); for diagnostics and tests.
    [[nodiscard]] static std::size_t internedCount();

    /// Same text; interning makes that the same pointer.
    friend bool operator==(const CurrencyCode& a, const CurrencyCode& b) noexcept { return a.text_ == b.text_; }
    /// Ordered by text, as strings compare.
    friend std::strong_ordering operator<=>(const CurrencyCode& a, const CurrencyCode& b) noexcept {
        if (a.text_ == b.text_) return std::strong_ordering::equal;
        return a.rawValue() <=> b.rawValue();
    }

private:
    // The text of the empty code, made on first use, so a code made during the static
    // initialisation of any file is already valid.
    [[nodiscard]] static const std::string& emptyText() noexcept;

    // Interned in the process-wide pool; null for the empty code.
    const std::string* text_ = nullptr;
};

/// A code as the bare JSON string of its text (not an object); reading upper-cases the string,
/// so "usd" reads as USD.
template <>
struct JsonCoding<CurrencyCode> {
    static void encode(JsonWriter& writer, const CurrencyCode& code);
    static CurrencyCode decode(JsonPullReader& reader, DecodeContext& context);
};

} // namespace kelvo

/// Hashes a code by its text.
template <>
struct std::hash<kelvo::CurrencyCode> {
    [[nodiscard]] std::size_t operator()(const kelvo::CurrencyCode& code) const noexcept {
        return std::hash<std::string>{}(code.rawValue());
    }
};
