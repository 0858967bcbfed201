#pragma once

#include "app/store/Screen.h"
#include "core/records/ReportKind.h"

namespace kelvo {

/// The screen that shows a report kind; both agings share the aging screen. Every place that
/// opens a report (the goals, the analytics, the report screen itself) asks here.
[[nodiscard]] Screen reportScreen(ReportKind kind) noexcept;

} // namespace kelvo
