#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/views/banking/model/ImportResult.h"
#include "app/views/banking/model/ImportReview.h"
#include "app/views/banking/model/ImportSheetModel.h"
#include "core/import/ImportCandidates.h"
#include "core/import/StatementFile.h"
#include "core/records/StatementMapping.h"

namespace kelvo {

/// What the statement import sheet holds while it is open: the file and the account it goes
/// into, the step shown, the columns' mapping, the review's lines and choices, and the result
/// once posted. The sheet's form host owns the one copy; it dies with the sheet and is never
/// stored (the books change only when the review's lines are imported).
struct ImportStatementForm {
    StatementFile file;
    ImportSheetModel::Step step = ImportSheetModel::Step::file;
    std::optional<Uuid> bankID;
    StatementMapping mapping;
    /// The mapping is the one the books remember for the account.
    bool saved = false;
    std::vector<ImportCandidate> candidates;
    ImportReview::Choices rows;
    ImportReview::RepeatedNumbers repeated;
    std::optional<StatementImportResult> result;
    /// Why the last file chosen was not read.
    std::optional<StatementProblem> fileError;
    /// A file hovers over the file step.
    bool dropping = false;
    /// The review's chip filter, by its key.
    std::string chipFilter = "all";
    /// How much of the file being read has been read, 0 to 1.
    double loadShare = 0;
};

} // namespace kelvo
