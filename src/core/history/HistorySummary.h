#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/records/ChangeSet.h"

namespace kelvo {

/// The summary's collection when the changes of a set span several collections.
inline constexpr std::string_view mixedCollection = "records";
/// The summary's target for a document that has no number yet.
inline constexpr std::string_view draftDocumentTarget = "Draft";

/// The one-line summary of a new change set with these changes: `count` the number of changes,
/// `collection` the one collection they share (else "records"; "documents" for one document
/// with its entries, "trades" or "revaluations" for one of those with its entries), the action
/// `action` when given, else the one the changes call for (posted, issued, voided, paid,
/// closedBooks...), and the target: the label of the only record changed, a document's number,
/// a trade's or revaluation's label beside its entries, or empty for several records. Images that do not read count
/// as no record; never fails.
[[nodiscard]] ChangeSummary summarize(const std::vector<RecordChange>& changes,
                                      std::optional<ChangeSummary::Action> action = std::nullopt);

} // namespace kelvo
