#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/views/banking/model/ImportResult.h"

namespace kelvo {

class AppStore;

/// Posting a reviewed statement through the store.
namespace StatementImport {

/// Posts the chosen lines into the money account as one undoable change of the books, titled
/// "Couldn’t import the statement" when refused (an alert says why, the books stay as they
/// were, none is returned), and gives what was posted and skipped. A mapping whose unsigned
/// amounts need a direction column is refused first. `lines` are every line read from the
/// file: the balance check reads them all.
[[nodiscard]] std::optional<StatementImportResult> run(AppStore& store, std::span<const ImportChoice> choices,
                                                       std::span<const ImportCandidate> candidates, const Uuid& bankID,
                                                       const std::string& file, std::span<const ImportRule> rules,
                                                       const StatementMapping& mapping, const CSVTable& table,
                                                       std::span<const BankLine> lines);

} // namespace StatementImport

} // namespace kelvo
