#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/views/banking/model/ImportSheetModel.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The books the Banking shots are taken over: the demo books and six variants of them made by
/// the books' own operations, and the ids of their money accounts by code.
struct BankingFixture {
    /// The demo books, unchanged.
    Workspace base;
    /// `base` with a savings account "1030" that no entry uses.
    Workspace neverUsed;
    /// `base` without any Singapore-dollar rate.
    Workspace noRate;
    /// `base` with the month-end revaluation of 2026-12-31 of every foreign balance.
    Workspace revalued;
    /// `base` with the multi-currency account "1020" archived.
    Workspace singleCurrency;
    /// `base` with the bank flag taken off every account.
    Workspace noBanks;
    /// New starter books "Dental Care" in rupiah, without entries.
    Workspace starter;
    /// Every money account of `base`, and the savings account, by code.
    std::map<std::string, Uuid> ids;

    /// The id under `code`; none when the table has none.
    [[nodiscard]] std::optional<Uuid> id(std::string_view code) const;
};

/// Builds the fixture; a step the books refuse is printed and skipped.
[[nodiscard]] BankingFixture bankingBooks();

/// A bank statement in memory by kind: "standard" and "us-dates" (seven fixed lines and the two
/// newest November and December entries of account "1010", ISO or US dates), "split" (money in
/// and out in separate columns), "unknown" (no column a statement needs) and "wide" (eight
/// columns). The file name is only the label the import sheet shows; nothing is written.
[[nodiscard]] StatementFile bankingStatement(std::string_view kind, const Workspace& books, std::optional<Uuid> bank);

/// The long statement of the stress runs: a header and 29 rows of long rupiah lines.
[[nodiscard]] StatementFile stressStatement(const Workspace& books, const Account& bank);

} // namespace kelvo::Snapshot
