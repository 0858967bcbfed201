#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/Money.h"
#include "core/records/FilingSchedule.h"

namespace kelvo {

/// A sales, purchase, withholding or exempt tax code stored in the books. Journal lines and
/// document lines refer to it by `id`; the ledger sums the lines tagged with it.
struct TaxCode {
    /// How tax returns treat the code's lines; coded as its raw text.
    enum class Kind : std::uint8_t { sales, purchase, withholding, exempt };

    /// Identity of the code; lines refer to it.
    Uuid id;
    /// The short label ("VAT20").
    std::string code;
    /// The full name.
    std::string name;
    /// The rate as a fraction: 0.11 means 11 %.
    Decimal rate;
    /// How returns treat the code's lines.
    Kind kind = Kind::sales;
    /// The liability account on which the code's tax is owed or reclaimed; none when the code
    /// belongs to no tax account.
    std::optional<Uuid> payableAccountID;
    /// When the code's returns are filed; none means no schedule and no due dates.
    std::optional<FilingSchedule> filing;

    /// The schedule its deadlines follow: none for an exempt code, which owes nothing and so has
    /// no return to file, whatever schedule it kept from before it was made exempt.
    [[nodiscard]] const FilingSchedule* deadlineSchedule() const noexcept {
        return filing && kind != Kind::exempt ? &*filing : nullptr;
    }

    /// The tax on `amount` at `rate`, in its currency, rounded to the currency's minor units
    /// with halves away from zero (so a negative amount gives the mirrored tax).
    [[nodiscard]] Money tax(const Money& amount) const;

    /// All seven fields equal (the rate by value, so 0.2 equals 0.20).
    friend bool operator==(const TaxCode&, const TaxCode&) = default;

    /// The stored form: no defaults for the five plain fields; the account and the schedule
    /// written only when set.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// Coded as its case name: "sales", "purchase", "withholding" or "exempt".
constexpr auto enumCases(TaxCode::Kind) {
    return std::to_array<EnumCase<TaxCode::Kind>>({{TaxCode::Kind::sales, "sales"},
                                                   {TaxCode::Kind::purchase, "purchase"},
                                                   {TaxCode::Kind::withholding, "withholding"},
                                                   {TaxCode::Kind::exempt, "exempt"}});
}

/// The figures of one tax code over a date range, computed by `Ledger::taxSummary` from the
/// posted lines; never stored.
struct TaxSummary {
    /// The code summarised.
    TaxCode code;
    /// First day of the range.
    LocalDate from;
    /// Last day of the range.
    LocalDate to;
    /// Net credit of the lines tagged with the code on income accounts, each line valued in the
    /// reporting currency and rounded to its minor units.
    Decimal taxableBase;
    /// Credits of all lines on the code's payable account (0 without one).
    Decimal collected;
    /// Debits of those lines (0 without a payable account).
    Decimal paid;

    /// What is owed: `collected` less `paid`, not rounded; negative when more was paid.
    [[nodiscard]] Decimal netOwed() const { return collected - paid; }

    /// All fields equal.
    friend bool operator==(const TaxSummary&, const TaxSummary&) = default;
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<TaxCode>;

} // namespace kelvo

/// Hashes the seven fields of a tax code in order, the kind by its raw text.
template <>
struct std::hash<kelvo::TaxCode> {
    [[nodiscard]] std::size_t operator()(const kelvo::TaxCode& code) const noexcept;
};

/// Hashes the fields of a tax summary in order.
template <>
struct std::hash<kelvo::TaxSummary> {
    [[nodiscard]] std::size_t operator()(const kelvo::TaxSummary& summary) const noexcept;
};
