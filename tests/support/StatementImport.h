#pragma once

// A statement's import as the sweeps open it over the demo window's books.

#include <optional>

#include "app/snapshot/banking/BankingFixture.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/WorkspaceCore.h"
#include "support/DemoWindow.h"
#include "support/UserInput.h"

namespace kelvo::test {

/// Opens the import of the standard statement of `w`'s first bank account in use on the layer of
/// its window, on its columns step or (`review`) its review step, over `context`, which outlives
/// the sheet. Gives the sheet; none when the books have no bank account.
inline ImportStatementSheet* openStatementImport(DemoWindow& w, ViewContext& context, bool review) {
    const Workspace& books = w.store->workspace();
    std::optional<Uuid> bank;
    for (const Account& account : books.accounts)
        if (account.isBank && !account.isArchived && !bank) bank = account.id;
    if (!bank) return nullptr;
    auto* sheet = new ImportStatementSheet(*w.store, context, Snapshot::bankingStatement("standard", books, bank), books,
                                           review, std::nullopt, [] {});
    w.layer().openSheet(sheet);
    letEventsRun();
    return sheet;
}

} // namespace kelvo::test
