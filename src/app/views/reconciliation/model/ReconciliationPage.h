#pragma once

#include <QString>

#include <optional>
#include <set>
#include <vector>

#include "app/store/ShellLayout.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// The shell of the Reconciliation page as plain values: which money accounts it offers and
/// which it shows, the currency and statement date it starts from, the room it asks of the
/// window, what its header holds at a width, the finished statements it lists and the ticks a
/// toggle leaves.
namespace ReconciliationPage {

/// Width of the summary panel beside the list, and the narrowest list beside it.
inline constexpr double summaryWidth = 400;
inline constexpr double minListWidth = 560;

/// The money accounts offered: bank flag set and not archived, those that are no liability
/// before the cards, each side by code compared as text (stably). Pointers into `books`.
[[nodiscard]] std::vector<const Account*> banks(const Workspace& books);

/// The account shown: the offered one with the id picked on the page, else with the general
/// ledger's account when nothing was picked, else the first offered; none without any.
[[nodiscard]] const Account* chosen(const std::vector<const Account*>& banks, const std::optional<Uuid>& picked,
                                    const std::optional<Uuid>& ledgerAccountID);

/// The statement date proposed when the page is shown: the last day of the month before
/// today's, unless the opening date or else the closed-through date is on or after it (then
/// today).
[[nodiscard]] LocalDate proposedStatementDate(const Workspace& books, LocalDate today);

/// `current` when the account holds it, else its first currency, else the books' reporting
/// currency.
[[nodiscard]] CurrencyCode syncedCurrency(const Account& account, const CurrencyCode& current,
                                          const CurrencyCode& reporting);

/// `date` when it is after the last finished statement (or there is none), else the last day of
/// the month of the day after that statement.
[[nodiscard]] LocalDate movedStatementDate(LocalDate date, const std::optional<Reconciliation>& last);

/// The reconciliation in progress of the account in the currency, as the books hold it (the
/// core's `openReconciliation` without a copy); null without one.
[[nodiscard]] const Reconciliation* openOf(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency);
/// The latest finished reconciliation of the account in the currency, as the books hold it (the
/// core's `lastFinishedReconciliation` without a copy); null without one.
[[nodiscard]] const Reconciliation* lastFinishedOf(const Workspace& books, const Uuid& accountID,
                                                   const CurrencyCode& currency);
/// The first reconciliation with the id as the books hold it; null without one.
[[nodiscard]] const Reconciliation* storedOf(const Workspace& books, const Uuid& id);

/// The room asked of the window: 560 by 960 while a session is ticked, else 560 by 560.
[[nodiscard]] PageRoom room(bool session);

/// The page runs compact: less than the narrowest list is left beside the summary panel.
[[nodiscard]] bool isCompact(double width);

/// What the page header holds while a session is on show, at a content width.
struct Header {
    /// The page's title shows (700 and wider).
    bool showsTitle = true;
    /// "Save for later" is a button (760 and wider); else it leads the more menu.
    bool saveButton = true;
    /// The Finish button's title, in compact width only ("Finish reconciliation" from 820).
    std::optional<QString> finishTitle;
    friend bool operator==(const Header&, const Header&) = default;
};
[[nodiscard]] Header header(double width);

/// The finished reconciliations of the account in the currency, latest statement first,
/// equal dates in the books' order.
[[nodiscard]] std::vector<Reconciliation> finished(const Workspace& books, const Uuid& accountID,
                                                   const CurrencyCode& currency);

/// The ticks after a toggle of `ids` on `cleared`: each inserted with `on` true, removed with
/// false, flipped when `on` is absent.
[[nodiscard]] std::set<Uuid> toggled(std::set<Uuid> cleared, const std::vector<Uuid>& ids, std::optional<bool> on);

} // namespace ReconciliationPage
} // namespace kelvo
