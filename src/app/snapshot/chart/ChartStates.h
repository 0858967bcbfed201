#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The books the chart of accounts shots are taken over: the demo books; the same with four
/// more accounts, an income account archived and an adjustment on receivables no invoice
/// explains; fresh starter books without entries; and every account's id by code.
struct ChartFixture {
    Workspace base;
    Workspace rich;
    Workspace starter;
    std::map<std::string, Uuid> ids;
};
/// Builds the fixture; a step that fails is printed and skipped.
[[nodiscard]] ChartFixture chartBooks();
/// A store over a copy of `books` on the chart of accounts, chat open with `chat`, sidebar
/// folded with `folded`, no entry selected.
[[nodiscard]] std::unique_ptr<AppStore> chartStore(const Workspace& books, bool chat, bool folded);

/// The chart of accounts states: the page in its named states, the account editor's forms and
/// the rename sheet, then the driven stage. With "--driven-only" only the driven stage runs.
void renderChartStates(const std::filesystem::path& folder);
/// The driven stage: the page in live windows worked by clicks and typing (tabs, searches,
/// filters, the as-of date, a folded section, the group menu and its alerts, the sheets the
/// buttons ask for), then the forms stage and "driven states done". A narrow window takes one
/// picture; "--forms-only" runs the forms stage alone.
void renderChartDriven(const std::filesystem::path& folder, const ChartFixture& fixture, bool narrow);
/// The forms stage: the account editor and the rename sheet in live windows, their lists, the
/// form after a change and the alerts a save or a delete raises.
void renderChartFormsDriven(const std::filesystem::path& folder, const ChartFixture& fixture);

/// The live run ("chart-of-accounts-live"): the page in the states of daily work over the
/// fixture books, or with "--stress" over the stress chart books, with the sheets at their
/// size, a totals check per books and the as-of popover.
void renderChartLive(const std::filesystem::path& folder);

/// The stress chart books: the stress sample books with two long-named expense accounts added
/// (6770 in "Operations", 6990 without a group) and 6760 archived, and every account's id by
/// code. A failed save is printed and skipped.
struct ChartStressBooks {
    Workspace books;
    std::map<std::string, Uuid> ids;
};
[[nodiscard]] ChartStressBooks chartStressBooks();
/// The stress run of "chart-of-accounts" ("--stress"): the page, the forms and the driven
/// stage over the stress chart books.
void renderChartStress(const std::filesystem::path& folder);
/// The stress driven stage: a search, the menu of the long-named group and its removal alert,
/// the filters and a folded section, then "stress driven states done".
void renderChartStressDriven(const std::filesystem::path& folder, const ChartStressBooks& books);

} // namespace Snapshot
} // namespace kelvo
