#pragma once

namespace kelvo::Format {

/// Whether the number locale writes short dates month first (as "12/31/2026"): how the dates of
/// an imported file that read both ways are read.
[[nodiscard]] bool shortDatesMonthFirst();

} // namespace kelvo::Format
