#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

#include "app/views/taxes/TaxFilingSheet.h"
#include "app/views/taxes/TaxPaymentSheet.h"
#include "app/views/taxes/TaxesView.h"

namespace kelvo {

/// Fills the window's entries for the taxes: its page, the tax payment sheet (payments and
/// refunds) and the tax filing sheet. The sheet host hands the sheets the return its case
/// names, looked up in the books; none opens no sheet. `Page` and `Editor` are the shell's
/// factory types, taken as templates so this area needs nothing of the shell.
template <typename Page, typename Editor>
void registerTaxesScreens(Page& page, Editor& payment, Editor& filing) {
    page = [](const auto&, AppStore& store, ViewContext& context) -> QWidget* { return new TaxesView(store, context); };
    payment = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        if (!route.taxReturn) return nullptr;
        return new TaxPaymentSheet(store, context, *route.taxReturn, route.today, route.refund, std::nullopt,
                                   std::nullopt, std::move(close));
    };
    filing = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        if (!route.taxReturn) return nullptr;
        return new TaxFilingSheet(store, context, *route.taxReturn, route.today, std::nullopt, std::move(close));
    };
}

} // namespace kelvo
