#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/RecurringItem.h"

class QWidget;

namespace kelvo {

class AppStore;
class RecurringView;
class ViewContext;
struct RecurringPageState;

namespace Snapshot {

/// The recurring fixture: the demo books with eight more recurring items (every second week,
/// every 30 days, ending on a date, ending after 24 runs, paused, a transfer, ended, one run
/// behind) and "Brightline Co. · Website retainer" made through 2026-12-06; each item's id by
/// a short key.
struct RecurringFixture {
    Workspace workspace;
    std::map<std::string, Uuid> ids;
};
[[nodiscard]] RecurringFixture recurringBooks();
/// A store over a copy of `books` on the recurring screen, the chat open with `chat`, the
/// sidebar folded with `folded`.
[[nodiscard]] std::unique_ptr<AppStore> recurringStore(const Workspace& books, bool chat, bool folded);
/// The id of `key`; none when the fixture lacks it.
[[nodiscard]] std::optional<Uuid> recurringID(const RecurringFixture& fixture, const std::string& key);
/// The item of `key` in the fixture books; none when it lacks it.
[[nodiscard]] std::optional<RecurringItem> recurringItem(const RecurringFixture& fixture, const std::string& key);
/// The main window on the recurring page of `store`, opened with `selected` and with the page's
/// state edited by `preset` when given.
[[nodiscard]] std::function<QWidget*(ViewContext&)> recurringHost(AppStore& store, std::optional<Uuid> selected,
                                                                 std::function<void(RecurringPageState&)> preset = {});

/// The "recurring" area: the page in its states, every fixture item's panel, the editor's
/// forms, then the driven stage.
void renderRecurringStates(const std::filesystem::path& folder);
/// The driven stage: the page and editor in live windows worked by clicks.
void renderRecurringDriven(const std::filesystem::path& folder, const RecurringFixture& fixture, bool narrow);
/// The "recurring-live" area: the page in the states real operations leave it in.
void renderRecurringLive(const std::filesystem::path& folder);
/// The stress run of "recurring" ("--stress"): the page, alerts and editor over the stress books.
void renderRecurringStress(const std::filesystem::path& folder);

} // namespace Snapshot

} // namespace kelvo
