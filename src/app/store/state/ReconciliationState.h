#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// What the Reconciliation page works with while it is on screen: the account and currency it
/// reconciles, the start form's two figures, the statement list's tab and search, and the
/// sessions put aside, confirmed empty or just finished. Never written to the books; the page
/// clears it when the user leaves the screen, so only whoever opens the page (the snapshot
/// renderer) sets it beforehand.
struct ReconciliationState {
    static constexpr std::string_view area = "reconciliation";

    /// The money account picked on the page; none until one is picked here.
    std::optional<Uuid> accountID;
    /// The currency reconciled; none until the page is first shown (then US dollars or one of
    /// the account's currencies).
    std::optional<CurrencyCode> currency;
    /// The end date of a new statement; none until the page proposes one when first shown.
    std::optional<LocalDate> statementDate;
    /// The closing balance typed for a new statement.
    std::string statementBalance;
    /// The statement list's tab: "All", "In", "Out" or "Not ticked".
    std::string tab = "All";
    /// The statement list's search text, as typed.
    std::string query;
    /// Reconciliations in progress put aside with "Save for later".
    std::set<Uuid> paused;
    /// Reconciliations whose statement the user confirmed shows no transactions.
    std::set<Uuid> confirmedEmpty;
    /// Entries added from the page while a session was on show.
    std::set<Uuid> added;
    /// The reconciliation finished a moment ago, which the success card shows.
    std::optional<Uuid> justFinished;
    /// In the compact layout, the summary shows in place of the list.
    bool showsSummary = false;

    friend bool operator==(const ReconciliationState&, const ReconciliationState&) = default;
};

} // namespace kelvo
