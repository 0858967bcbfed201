/*
 * Keeps one set of document totals per state of the document list. `of` fetches the slot attached
 * to that state and rebuilds its totals when the tax codes' mark differs.
 */
#include "core/documents/DocumentTotals.h"

#include <mutex>
#include <vector>

namespace kelvo {

namespace {

// Attached to a state of the documents: the totals made last, with the tax codes' mark.
struct TotalsSlot {
    std::mutex mutex;
    std::shared_ptr<const void> taxCodes;
    std::shared_ptr<const DocumentTotals> totals;
};

} // namespace

DocumentTotals::DocumentTotals(const RecordList<BusinessDocument>& documents, std::span<const TaxCode> codes) {
    totals_.reserve(documents.size());
    for (const BusinessDocument& document : documents) totals_.try_emplace(&document, document.total(codes));
}

std::shared_ptr<const DocumentTotals> DocumentTotals::of(const RecordList<BusinessDocument>& documents,
                                                         const RecordList<TaxCode>& taxCodes) {
    const std::shared_ptr<TotalsSlot> slot = documents.attachment<TotalsSlot>(
        [](const RecordList<BusinessDocument>&) { return std::make_shared<TotalsSlot>(); });
    std::shared_ptr<const void> mark = taxCodes.stateMark();
    // Held during the rebuild too, so readers arriving together wait and share one result.
    const std::lock_guard guard(slot->mutex);
    if (!slot->totals || slot->taxCodes != mark) {
        const std::vector<TaxCode> codes = taxCodes.toVector();
        // Stored before the new mark: if the work throws, the old totals still sit beside the mark
        // they belong to.
        slot->totals = std::make_shared<const DocumentTotals>(documents, codes);
        slot->taxCodes = std::move(mark);
    }
    return slot->totals;
}

} // namespace kelvo
