#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

#include "app/store/ScreenRegistry.h"
#include "app/views/taxes/TaxFilingSheet.h"
#include "app/views/taxes/TaxPaymentSheet.h"
#include "app/views/taxes/TaxesView.h"

namespace kelvo {

/// Registers the taxes: its page, the tax payment sheet (payments and refunds) and the tax
/// filing sheet. The sheet host hands the sheets the return its case names, looked up in the
/// books; none opens no sheet.
inline void registerTaxesScreens(ScreenRegistry& screens) {
    screens.page(Screen::taxes, [](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
        return new TaxesView(store, context);
    });
    screens.editor(
        EditorKind::taxPayment,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            if (!route.taxReturn) return nullptr;
            return new TaxPaymentSheet(store, context, *route.taxReturn, route.today, route.refund, std::nullopt,
                                       std::nullopt, std::move(close));
        });
    screens.editor(
        EditorKind::taxFiling,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            if (!route.taxReturn) return nullptr;
            return new TaxFilingSheet(store, context, *route.taxReturn, route.today, std::nullopt, std::move(close));
        });
}

} // namespace kelvo
