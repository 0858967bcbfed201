#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/services/ReportAnalyst.h"

namespace kelvo {

class AppStore;

/// What the store's analyst needs to analyse `report` as the report screen shows it (its column
/// titles, row labels and period text): the books open in `store`, and a save of the note
/// through the store's edit path ("Couldn’t save the analysis" when refused), one undo step.
/// The store must outlive the analysis; a save after it is gone does nothing.
[[nodiscard]] ReportAnalyst::Request analysisRequest(AppStore& store, Report report,
                                                     std::vector<std::string> columnTitles,
                                                     std::function<std::string(const ReportRow&)> label,
                                                     std::string period);

} // namespace kelvo
