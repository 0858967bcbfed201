#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/store/ShellLayout.h"
#include "app/views/investments/model/HoldingGroups.h"
#include "app/views/investments/model/InvestmentsBasis.h"
#include "core/investments/HoldingPositions.h"
#include "core/records/Account.h"

namespace kelvo {

/// A held-at or group name waiting for the user to confirm its removal, with the number of
/// holdings that bear it.
struct HoldingNameRemoval {
    HoldingNameKind kind = HoldingNameKind::heldAt;
    std::string name;
    std::int64_t count = 0;
    friend bool operator==(const HoldingNameRemoval&, const HoldingNameRemoval&) = default;
};

/// What the investments page shows while it is on screen; it starts afresh each time the page is
/// made and is kept neither in the books nor in the preferences.
struct InvestmentsPageState {
    /// The raw text of the grouping ("Type", "Where held", "Currency", "Your groups").
    std::string grouping = "Type";
    /// The holding whose panel is open.
    std::optional<Uuid> selectedID;
    /// The table also lists sold-out holdings and holdings without trades.
    bool showClosed = false;
    friend bool operator==(const InvestmentsPageState&, const InvestmentsPageState&) = default;
};

/// The investments page's figures and lists as plain functions of the books, the day and the
/// page state, and the widths its layout follows.
namespace InvestmentsPage {

inline constexpr double panelWidth = 400;
inline constexpr double minListWidth = 560;

/// A holding is selected and the page is narrower than the panel plus the least list.
[[nodiscard]] bool panelReplacesList(double width, bool selected);
/// The room the page asks of the window: 560 wide, 960 wanted while a holding is selected.
[[nodiscard]] PageRoom room(bool selected);
/// The header shows its title from 700 points.
[[nodiscard]] bool showsTitle(double width);
/// "Update prices" draws only its symbol below 1000 points.
[[nodiscard]] bool compactPrices(double width);
/// The figures' notes and the allocation legend show from 1100 points.
[[nodiscard]] bool showsNotes(double width);
/// "Group by" and the long "Show sold" show from 900 points.
[[nodiscard]] bool showsGroupLabel(double width);

/// The first day of the fiscal year that holds `today`, the year starting in `startMonth`.
[[nodiscard]] LocalDate fiscalStart(LocalDate today, int startMonth);

/// Everything the page draws, worked out from the books each time it draws.
struct Data {
    /// The account the page is limited to; none without a filter or for an unknown id.
    std::optional<Account> filter;
    std::vector<HoldingPosition> open;
    std::vector<HoldingPosition> closed;
    /// What the table lists: the open positions, and the closed too with "Show sold".
    std::vector<HoldingPosition> listed;
    InvestmentSummary summary;
    std::vector<HoldingGroup> groups;
    /// The holding ids of the rows, in table order.
    std::vector<Uuid> order;
};
[[nodiscard]] Data data(const InvestmentsBasis& basis, const std::optional<Uuid>& accountID,
                        const InvestmentsPageState& state);

/// The sold-out page's sentence: why the list hides the closed holdings, then that their gains
/// and income of the year stay in the totals.
[[nodiscard]] QString soldOutNote(const InvestmentsBasis& basis, const std::vector<HoldingPosition>& closed);
/// "Show sold (3)".
[[nodiscard]] QString showSoldTitle(std::size_t closedCount);
/// The group bar's check box: "Show sold (n)" from 900 points, else "Sold (n)".
[[nodiscard]] QString soldToggleLabel(double width, std::size_t closedCount);

/// The entry of a name's menu that opens its rename sheet ("Rename “Schwab”…").
[[nodiscard]] QString renameEntryTitle(const std::string& name);

/// The confirmation of a name's removal: title and message.
[[nodiscard]] QString removalTitle(const HoldingNameRemoval& removal);
[[nodiscard]] QString removalMessage(const HoldingNameRemoval& removal);
/// The removal of `name` of `kind`, counting the holdings that bear it.
[[nodiscard]] HoldingNameRemoval removal(const Workspace& books, HoldingNameKind kind, const std::string& name);

} // namespace InvestmentsPage

} // namespace kelvo
