#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/Scenario.h"

namespace kelvo {

class Preferences;
struct Workspace;

/// What the planner's frame shows and does: its tabs, the header controls of each, the list of
/// scenarios compared on the forecast chart (kept in the preferences, not the books), and the
/// scenarios the screen adds.
namespace PlannerShell {

/// The tab names, which are also their English titles.
inline constexpr std::string_view forecastTab = "Forecast";
inline constexpr std::string_view scenariosTab = "Scenarios";
inline constexpr std::string_view budgetsTab = "Budgets";

/// What a tab value shows: any value but the first two is the Budgets tab.
enum class Tab { forecast, scenarios, budgets };
[[nodiscard]] Tab tabOf(const QString& tab);

/// The preference key of the compared scenarios: at most three upper-case ids joined by ",".
inline constexpr std::string_view compareKey = "forecastCompareIDs";
/// The ids of `raw` that parse and name a scenario of `scenarios`, in the text's order,
/// duplicates kept and no count limit; empty pieces and pieces that are not ids are skipped.
[[nodiscard]] std::vector<Uuid> compareIDs(std::string_view raw, const RecordList<Scenario>& scenarios);
/// The text kept for `ids`: the first three, joined by ",".
[[nodiscard]] std::string compareRaw(std::span<const Uuid> ids);
/// The stored text ("" when none is stored).
[[nodiscard]] std::string storedCompare(const Preferences& preferences);
void storeCompare(Preferences& preferences, std::span<const Uuid> ids);

/// The scenario the Scenarios tab shows: the chosen one, else the first; none without scenarios.
[[nodiscard]] const Scenario* shownScenario(const RecordList<Scenario>& scenarios, const std::optional<Uuid>& chosen);
/// A blank scenario named by the count of scenarios plus one.
[[nodiscard]] Scenario blankScenario(std::size_t count);
/// A copy of `scenario` with new ids for it and each of its changes, named "… copy".
[[nodiscard]] Scenario duplicate(const Scenario& scenario);
/// The books with `scenario` appended.
void append(Workspace& books, Scenario scenario);

/// The Budgets tab's month: today's month moved by `offset` months.
[[nodiscard]] LocalDate budgetMonth(LocalDate today, int offset);
/// The offset of a picked month from today's month (December last year from February: -2).
[[nodiscard]] int offsetOf(LocalDate picked, LocalDate today);
/// The month switcher's note: "Books start …" of the earliest month; none without one.
[[nodiscard]] std::optional<QString> booksStartNote(const std::optional<LocalDate>& earliest);

/// The header's "Updated …" text of the forecast.
[[nodiscard]] QString updatedText(LocalDate today);
/// The ask button's title, an English key: short below a content width of 1000.
[[nodiscard]] QString askTitle(double contentWidth);
/// The request the ask button sends to the agent.
[[nodiscard]] QString askPrompt();
/// The export sheet's target of the forecast page, with the first compared scenario if any.
[[nodiscard]] std::string exportTarget(const std::optional<Uuid>& scenario);

} // namespace PlannerShell

} // namespace kelvo
