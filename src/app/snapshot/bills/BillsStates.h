#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The bills states' books: the demo books with one bill in every state the bills page tells
/// apart, and the keys ("hosting", "utility", "partpaid", ...) of those bills.
struct BillsFixture {
    Workspace workspace;
    std::map<std::string, Uuid> ids;
};
/// Builds the fixture; a step that fails is printed and the build goes on.
[[nodiscard]] BillsFixture billsBooks();

/// The "bills" states: the page in its tabs and selections, every kind of bill's panel, the
/// bill forms and payment sheets, then the driven popovers and alerts.
void renderBillsStates(const std::filesystem::path& folder);
/// The driven stage of the bills states.
void renderBillsDriven(const std::filesystem::path& folder, const BillsFixture& fixture);
/// The "bills" states over the stress books, with timings.
void renderBillsStress(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
