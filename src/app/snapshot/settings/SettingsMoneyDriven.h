#pragma once

#include <filesystem>
#include <string>

#include "core/books/WorkspaceCore.h"
#include "core/money/ExchangeRates.h"

namespace kelvo::Snapshot {

/// The money-settings states only clicks reach, each in a live window of its own over a copy of
/// `books` on the settings screen: the language page's lists and two choices made from them,
/// the currency and date lists of a new rate, a rate's history opened and its removal asked,
/// a missing rate prefilled, typed and added, a rate that is not a number; the fiscal year's
/// lists, the reopen question, Close books and (over the investments fixture) Revalue; the
/// numbering's digits list, a next number typed and yearly numbering switched on; the bank
/// rules' lists, a rule added and typed and the delete question; the backups' restore question,
/// Back up now and the two export cards. Writes a PNG per state into `folder` and prints the
/// facts the clicks produced. The backup steps work over a books file in a `BackupScratch` of
/// their own.
/// The reply language of the agents that one step chooses is put back as it was.
///
/// Controls are found by name, so both the demo and the `stress` books take the same steps;
/// the stress books only get more time to lay out their long rows.
void renderSettingsMoneyDriven(const std::filesystem::path& folder, const Workspace& books, bool stress);

/// The last two rates of `rates` (which keeps them in date order; fewer when it holds fewer),
/// each as its currency code, its date and its units per reporting unit, as a list of quoted
/// items: ["EUR 2026-11-30 0.94", "IDR 2026-12-31 16420"].
[[nodiscard]] std::string lastRatesText(const RateTable& rates);

} // namespace kelvo::Snapshot
