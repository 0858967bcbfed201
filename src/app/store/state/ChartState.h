#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"

namespace kelvo {

/// What the chart of accounts page shows while it is on screen: its tab, selection, filters,
/// search, as-of date and folded sections. It starts afresh each time the screen is entered
/// (the page clears it when the user leaves), so only whoever opens the page (another screen,
/// the snapshot renderer) sets it beforehand.
struct ChartState {
    static constexpr std::string_view area = "chart";

    /// The type tab, by its English title; a title not among the tabs shows every type.
    std::string tab = "All";
    /// The account whose panel is open.
    std::optional<Uuid> selectedID;
    bool showArchived = false;
    bool hideUnused = false;
    /// The search text as typed.
    std::string query;
    /// The as-of date; none: the store's today.
    std::optional<LocalDate> asOf;
    /// The type sections the user folded.
    std::set<AccountType> collapsed;

    friend bool operator==(const ChartState&, const ChartState&) = default;
};

} // namespace kelvo
