#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/records/BusinessProfile.h"

namespace kelvo {

// What a card of bank details shows of its block: the hint beside the currency and how the
// block prints. Plain functions; texts in the interface language.
namespace PaymentBlockText {

/// "Used on invoices in %@" with the block's currency; for a block of any currency "Used when a
/// currency has no block of its own".
[[nodiscard]] QString currencyHint(const std::optional<CurrencyCode>& currency);

/// How the block prints: its labelled lines (translated label, value as stored) of the fields
/// that are not blank, and its note unless blank. `shown` is false when it prints nothing.
struct Preview {
    std::vector<std::pair<QString, QString>> lines;
    std::optional<QString> note;
    bool shown = false;
};
[[nodiscard]] Preview preview(const PaymentDetails& block);

} // namespace PaymentBlockText

} // namespace kelvo
