#pragma once

#include <functional>
#include <optional>

#include "app/store/SettingsParts.h"
#include "app/views/paper/design/InvoiceDesignSettings.h"

namespace kelvo {

/// Fills the part of the settings screens this area builds: the invoice design section. Each
/// page opens as `opening` gives it when it is made (none, or no function: the page's defaults),
/// which only the snapshot renderer sets.
inline void registerInvoiceDesignSettings(SettingsParts& parts,
                                          std::function<std::optional<DesignOpening>()> opening = {}) {
    parts.invoiceDesign = [opening = std::move(opening)](AppStore& store, ViewContext& context,
                                                         QWidget* parent) -> QWidget* {
        const std::optional<DesignOpening> shown = opening ? opening() : std::nullopt;
        return new InvoiceDesignSettings(store, context, shown.value_or(DesignOpening{}), parent);
    };
}

} // namespace kelvo
