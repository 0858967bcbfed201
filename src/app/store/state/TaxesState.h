#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// What the Taxes page shows while it is on screen: its tab, the open panel, and the History
/// tab's filter and fiscal year. It starts afresh each time the screen is entered (the page
/// clears it when the user leaves), so only whoever opens the page (another screen, the
/// snapshot renderer) sets it beforehand. The notices of matched payments the user dismissed
/// are a preference ("taxMatchNoticesSeen"), not part of this.
struct TaxesState {
    static constexpr std::string_view area = "taxes";

    /// "Summary", "History" or "Tax codes", by the English tab name; any other text shows the
    /// Summary tab.
    std::string tab = "Summary";
    /// The open panel: a return's `TaxReturn::id()`, or "income-tax-reserve"; none: no panel.
    std::optional<std::string> selected;
    /// The History tab's filter: "All", "Paid", "Filed" or "Nothing to pay".
    std::string historyFilter = "All";
    /// The fiscal year the History tab shows, by its first day; none: all years.
    std::optional<LocalDate> historyYear;
    /// The tax code whose row the Tax codes tab opens with the keys on (a change to it opened
    /// from the activity log); none: none.
    std::optional<Uuid> shownCodeID;

    friend bool operator==(const TaxesState&, const TaxesState&) = default;
};

} // namespace kelvo
