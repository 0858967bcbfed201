#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/records/BusinessDocument.h"
#include "core/records/TaxCode.h"

namespace kelvo {

/// Each document's total (`BusinessDocument::total`: subtotal plus tax) in one state of the
/// documents under one state of the tax codes, worked out once and shared by every reader of
/// those states (`of`), so a report or forecast that needs the totals of many documents does
/// not add up their lines again on each read.
///
/// Attached to the documents' state (`RecordList::attachment`) with a mark of the tax codes'
/// state (`RecordList::stateMark`): it lives as long as that state of the documents, answers
/// only for the tax codes it was made under, and keeps neither the tax codes nor the books
/// alive. A document is found by its address in that state of the list. Immutable once made.
class DocumentTotals {
public:
    /// Works out the total of each of `documents` under `codes`.
    DocumentTotals(const RecordList<BusinessDocument>& documents, std::span<const TaxCode> codes);

    /// The totals of `documents` under `taxCodes`: those attached to this state of the
    /// documents when made under this state of the tax codes, else made now (and attached).
    [[nodiscard]] static std::shared_ptr<const DocumentTotals> of(const RecordList<BusinessDocument>& documents,
                                                                  const RecordList<TaxCode>& taxCodes);

    /// The total of `document` when it is one of the documents of the state; null otherwise.
    [[nodiscard]] const Decimal* find(const BusinessDocument& document) const {
        const auto found = totals_.find(&document);
        return found == totals_.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<const BusinessDocument*, Decimal> totals_;
};

} // namespace kelvo
