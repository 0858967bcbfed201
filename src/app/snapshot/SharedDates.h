#pragma once

#include <QPointF>

#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvo::Snapshot {

/// Where the shared-dates sweep clicks inside a menu it opened, when the run moves a click:
/// "SD_PICK" and "SD_RANGE" (the month and the range choice of the transactions page's period
/// menu), "SD_ASOF_PICK" (the month ends of the chart of accounts' as-of menu) and
/// "SD_STATEMENT" (the period menu of the customer statement sheet, in the sheet's window).
namespace SharedDatesPoints {

/// A point from a text "x,y" in points: split at every comma, empty pieces dropped, pieces that
/// are not whole numbers dropped ("x", " 380"); exactly two numbers make the point, anything
/// else none.
[[nodiscard]] std::optional<QPointF> parse(std::string_view text);

/// The point the environment variable `name` gives, read afresh at each call; none when it is
/// absent or does not give a point, and the sweep then clicks the control it means by name.
[[nodiscard]] std::optional<QPointF> point(const char* name);

} // namespace SharedDatesPoints

/// The shared date menus sweep ("--states shared-dates"): over the demo books (the stress books
/// with "--stress"), the transactions page with its period menu open, on its month choice and
/// on its range choice; the general ledger at four periods and with its period menu open; the
/// chart of accounts with its as-of menu open and on its month ends; and, when a customer has
/// an invoice, the customer statement sheet with its period menu open. Menus are opened by
/// clicks, a second click when the first opened none; one line per state, then "done in " and
/// the seconds the sweep took. Standard output is unbuffered from its start.
void renderSharedDates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
