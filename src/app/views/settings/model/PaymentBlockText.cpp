/*
 * Turns a block of bank details into the texts its card shows, taking the fields and the note from
 * the same helpers, `paymentFields` and `paymentNote`, that decide what is left out.
 */
#include "app/views/settings/model/PaymentBlockText.h"

#include "app/l10n/Tr.h"
#include "core/worktools/BrandBook.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo::PaymentBlockText {

QString currencyHint(const std::optional<CurrencyCode>& currency) {
    if (currency) return tr("Used on invoices in %@", QString::fromStdString(currency->rawValue()));
    return tr("Used when a currency has no block of its own");
}

Preview preview(const PaymentDetails& block) {
    Preview made;
    for (const auto& [label, value] : paymentFields(block))
        made.lines.emplace_back(tr(label), QString::fromStdString(value));
    if (std::optional<std::string> note = paymentNote(block)) made.note = QString::fromStdString(*note);
    // Worked out last, from both parts, so a block with only a note still counts as shown.
    made.shown = !made.lines.empty() || made.note.has_value();
    return made;
}

} // namespace kelvo::PaymentBlockText
