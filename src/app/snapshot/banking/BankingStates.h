#pragma once

#include <filesystem>
#include <memory>

#include "app/snapshot/banking/BankingFixture.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// A store over a copy of `books` on the Banking page: chat open with `chat`, sidebar folded
/// with `folded`, no entry selected.
[[nodiscard]] std::unique_ptr<AppStore> bankingStore(const Workspace& books, bool chat = false, bool folded = false);

/// The Banking states: the page in its named states, then in a wide window the account, entry
/// and import sheet forms and the driven stage.
void renderBankingStates(const std::filesystem::path& folder);
/// The sheet stage of the Banking states.
void renderBankingSheets(const std::filesystem::path& folder, const BankingFixture& fixture);
/// The driven stage: popovers, alerts and the states a click reaches.
void renderBankingDriven(const std::filesystem::path& folder, const BankingFixture& fixture);
/// The Banking states over the stress books.
void renderBankingStress(const std::filesystem::path& folder);
/// The live Banking page and its sheets in their everyday states, with a real import.
void renderBankingLive(const std::filesystem::path& folder);

} // namespace Snapshot
} // namespace kelvo
