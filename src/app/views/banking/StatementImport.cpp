/*
 * Posts reviewed statement lines through the store and reports the outcome. A run passes two gates
 * in order, the direction check and the store's change; when either refuses, it returns none
 * before an outcome is worked out.
 */
#include "app/views/banking/StatementImport.h"

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/banking/model/ImportSheetModel.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/StatementFile.h"

namespace kelvo::StatementImport {

std::optional<StatementImportResult> run(AppStore& store, std::span<const ImportChoice> choices,
                                         std::span<const ImportCandidate> candidates, const Uuid& bankID,
                                         const std::string& file, std::span<const ImportRule> rules,
                                         const StatementMapping& mapping, const CSVTable& table,
                                         std::span<const BankLine> lines) {
    const QString title = QStringLiteral("Couldn’t import the statement");
    if (const std::optional<StatementProblem> problem = directionProblem(mapping, table)) {
        store.setAlert(
            AlertMessage{Uuid::random(), tr("Couldn’t import the statement"), ImportSheetModel::problemText(*problem)});
        return std::nullopt;
    }
    std::vector<JournalEntry> added;
    // The new entries leave the change through `added`, captured by reference, and are used only
    // when the store reports success.
    const bool posted = store.perform(title, [&](Workspace& books) {
        added = importStatement(books, choices, bankID, file, rules, mapping, EntryStatus::posted);
    });
    if (!posted) return std::nullopt;
    // The workspace is read after the change, so the outcome is worked out on books that already
    // hold the new entries.
    return ImportResult::outcome(store.workspace(), choices, candidates, bankID, file, std::move(added), lines);
}

} // namespace kelvo::StatementImport
