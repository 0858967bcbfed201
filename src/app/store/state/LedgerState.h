#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"
#include "core/dates/DateRange.h"
#include "core/dates/LocalDate.h"
#include "core/dates/PeriodChoice.h"

namespace kelvo {

/// What the general ledger and the transactions screens remember between visits, and what other
/// screens hand them when they open them. A field marked "taken" is read by its screen when it
/// is shown, applied to that screen's own view and set back to none.
struct LedgerState {
    static constexpr std::string_view area = "ledger";

    /// The account the general ledger shows.
    std::optional<Uuid> ledgerAccountID;
    /// The month the general ledger shows.
    std::optional<LocalDate> ledgerMonth;
    /// An entry the general ledger brings into view; taken by it, which makes it `ledgerEntryID`.
    std::optional<Uuid> ledgerFocusEntryID;
    /// The general ledger's date filter.
    std::optional<DateRange> ledgerRange;
    /// The general ledger's period choice.
    PeriodChoice ledgerPeriod = PeriodChoice::ofPreset(DatePreset::thisMonth);
    /// The general ledger's search text.
    std::string ledgerQuery;
    /// The entry selected in the general ledger.
    std::optional<Uuid> ledgerEntryID;
    /// The general ledger's top row, to reopen at the same place.
    std::optional<std::string> ledgerTopRowID;

    /// The month the transactions screen is to show; taken by it.
    std::optional<LocalDate> transactionsMonth;
    /// The money account the transactions screen filters by; taken by it.
    std::optional<Uuid> transactionsAccountID;
    /// Where a filtered transactions list came from; taken by it.
    std::optional<std::string> transactionsOrigin;
    /// A date filter for the transactions screen; taken by it.
    std::optional<DateRange> transactionsRange;
    /// The tab the transactions list shows, noted while its screen is shown: built again there
    /// (in another language) it opens on it; leaving the screen clears it.
    std::optional<std::string> transactionsTab;

    friend bool operator==(const LedgerState&, const LedgerState&) = default;
};

} // namespace kelvo
