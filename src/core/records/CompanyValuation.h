#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"

namespace kelvo {

/// The owner's rule for what the business is worth: a multiple of a basis amount (or a fixed
/// amount), optionally plus cash less what is owed and plus the investments.
struct CompanyValuation {
    /// What the value is worked from; stored as its case name.
    enum class Basis : std::uint8_t {
        revenueTTM, ///< Revenue of the last twelve months.
        profitTTM,  ///< Profit of the last twelve months.
        arr,        ///< Monthly recurring revenue times twelve.
        mrr,        ///< Monthly recurring revenue.
        fixed,      ///< The fixed `amount`.
    };

    /// What the value is worked from.
    Basis basis = Basis::revenueTTM;
    /// The factor applied to the basis amount.
    Decimal multiple;
    /// The value itself when the basis is `fixed`.
    Decimal amount;
    /// Add cash and subtract what is owed.
    bool cashLessOwed = false;
    /// Add the value of the investments.
    bool includeInvestments = false;

    /// All five fields equal.
    bool operator==(const CompanyValuation&) const = default;

    /// All five keys are written; "basis" and "multiple" are required, the others read as 0 and
    /// false when absent.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<CompanyValuation>;

/// The bases in their fixed order, with their stored texts.
constexpr auto enumCases(CompanyValuation::Basis) {
    using B = CompanyValuation::Basis;
    return std::to_array<EnumCase<B>>({{B::revenueTTM, "revenueTTM"},
                                       {B::profitTTM, "profitTTM"},
                                       {B::arr, "arr"},
                                       {B::mrr, "mrr"},
                                       {B::fixed, "fixed"}});
}

/// The English title of a basis (the source text that screens translate).
[[nodiscard]] constexpr std::string_view valuationBasisTitle(CompanyValuation::Basis basis) noexcept {
    switch (basis) {
    case CompanyValuation::Basis::revenueTTM: return "Revenue, last 12 months";
    case CompanyValuation::Basis::profitTTM: return "Profit, last 12 months";
    case CompanyValuation::Basis::arr: return "ARR (MRR \u00D7 12)";
    case CompanyValuation::Basis::mrr: return "MRR";
    case CompanyValuation::Basis::fixed: return "A fixed amount";
    }
    return {};
}

} // namespace kelvo
