#pragma once

#include <map>
#include <string_view>

#include "app/store/state/ReportOptions.h"

namespace kelvo {

/// What the report screen remembers while the program runs; never stored in the books.
struct ReportsState {
    static constexpr std::string_view area = "reports";

    /// The options of each report screen, by report kind.
    std::map<ReportKind, ReportOptions> reportOptions;
    /// The report screen's analysis panel is open.
    bool isAnalysisOpen = false;

    friend bool operator==(const ReportsState&, const ReportsState&) = default;
};

} // namespace kelvo
