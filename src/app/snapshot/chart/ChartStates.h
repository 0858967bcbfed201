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

/// The chart of accounts states: the page in its named states, the account editor's forms.
void renderChartStates(const std::filesystem::path& folder);

} // namespace Snapshot
} // namespace kelvo
