#pragma once

#include <optional>

#include "core/dates/LocalDate.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

/// What of `document` the books closed through `closedThrough` hold fixed: the document as it
/// posted on or before that day, with only the payments and credits dated then and only the plan
/// terms billed then (a term billed later reads as not billed). None when nothing of it lies in
/// the closed period: a draft or a quote posts nothing, and a document issued after the closing
/// with nothing dated before it lies wholly in the open period.
///
/// Two states of a document with equal closed parts differ only in what posts after the closing:
/// a payment of December taken off an invoice of September changes nothing the closed period
/// holds, and neither does putting it back.
[[nodiscard]] std::optional<BusinessDocument> closedPart(const BusinessDocument& document, LocalDate closedThrough);

} // namespace kelvo
