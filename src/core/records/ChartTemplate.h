#pragma once

#include <array>
#include <cstdint>

#include "core/base/EnumCases.h"

namespace kelvo {

/// The kind of business new books are made for, which decides their starter chart. Not stored
/// in the books; its raw text is the case name (`enumName`, `enumFromName`, case-sensitive).
enum class ChartTemplate : std::uint8_t {
    services,   ///< common accounts plus prepaid and accrued items, deposits, equipment, payroll
    products,   ///< common accounts plus inventory, equipment, shipping, cost of goods sold
    freelancer, ///< common accounts plus home office and learning
    minimal,    ///< the ten base accounts only
};

/// The four templates in their fixed order, with their raw texts.
constexpr auto enumCases(ChartTemplate) {
    return std::to_array<EnumCase<ChartTemplate>>({{ChartTemplate::services, "services"},
                                                   {ChartTemplate::products, "products"},
                                                   {ChartTemplate::freelancer, "freelancer"},
                                                   {ChartTemplate::minimal, "minimal"}});
}

/// How new books charge tax: not at all, sales tax or VAT. Decides the tax account and tax codes
/// of the starter books. Not stored; raw text as for `ChartTemplate`.
enum class TaxStyle : std::uint8_t {
    none,     ///< no tax account and no tax codes
    salesTax, ///< "Sales tax payable" with the codes SALES and EXEMPT
    vat,      ///< "VAT payable" with the codes VAT, VAT-IN and EXEMPT
};

/// The three tax styles in their fixed order, with their raw texts.
constexpr auto enumCases(TaxStyle) {
    return std::to_array<EnumCase<TaxStyle>>(
        {{TaxStyle::none, "none"}, {TaxStyle::salesTax, "salesTax"}, {TaxStyle::vat, "vat"}});
}

} // namespace kelvo
