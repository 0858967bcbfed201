#pragma once

#include <optional>

#include <QString>

#include "core/dates/LocalDate.h"

namespace kelvo {

// What the fiscal year and closing settings show: whether the opening date may change, the day
// its control shows, and the note under it. Plain functions.
namespace FiscalPage {

/// The opening date is locked while the books are closed past it: the opening date (or
/// 1900-01-01 without one) is earlier than the closed-through day (or 1900-01-01).
[[nodiscard]] bool openingLocked(const std::optional<LocalDate>& opening, const std::optional<LocalDate>& closedThrough);
/// The day the opening date control shows: the opening date, else the last day of the month
/// before today's. Not stored until picked.
[[nodiscard]] LocalDate shownOpening(const std::optional<LocalDate>& opening, LocalDate today);
/// The note under the control: how to set the day, or the day the books start after it.
[[nodiscard]] QString openingNote(const std::optional<LocalDate>& opening);
/// The full stand-alone name of month `month` (1 to 12) in the interface language.
[[nodiscard]] QString monthName(int month);

} // namespace FiscalPage

} // namespace kelvo
