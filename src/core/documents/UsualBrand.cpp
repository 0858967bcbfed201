/*
 * Suggests a brand for a customer's next invoice by scanning the stored documents for the latest
 * one.
 */
#include "core/documents/UsualBrand.h"
#include "core/records/Brand.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

std::optional<Uuid> usualBrand(const Workspace& books, const std::optional<Uuid>& contactID) {
    if (!contactID || books.brands.empty()) return std::nullopt;
    const BusinessDocument* latest = nullptr;
    for (const BusinessDocument& document : books.documents) {
        if (document.contactID != contactID || document.kind != DocumentKind::invoice || document.isQuote() ||
            document.isCreditNote()) {
            continue;
        }
        // Numbers compare as text, so on the same date "INV-9" beats "INV-10"; a full tie keeps
        // the earlier stored invoice.
        if (!latest || latest->issueDate < document.issueDate ||
            (latest->issueDate == document.issueDate && latest->number < document.number)) {
            latest = &document;
        }
    }
    if (!latest || !latest->brandID) return std::nullopt;
    // Guards against returning the id of a brand that has since been removed.
    for (const Brand& brand : books.brands) {
        if (brand.id == *latest->brandID) return brand.id;
    }
    return std::nullopt;
}

} // namespace kelvo
