#pragma once

#include <QString>

#include <optional>
#include <utility>

#include "app/views/banking/model/BankHoldings.h"
#include "core/import/CSVTable.h"
#include "core/import/StatementFile.h"
#include "core/records/StatementMapping.h"

namespace kelvo {

/// A statement file chosen for import: its name as shown, its table once read and the money
/// account it goes into. Lives with the import sheet; never stored.
struct StatementFile {
    Uuid id;
    /// The file's last path component (a workbook's followed by " · " and its sheet); empty
    /// until a file is read.
    std::string name;
    std::optional<CSVTable> table;
    std::optional<Uuid> bankID;
    friend bool operator==(const StatementFile&, const StatementFile&) = default;
};

/// The frame of the statement import sheet and its file step: the steps and their widths, the
/// mapping a table opens with, the date examples and the texts of the file step.
namespace ImportSheetModel {

/// The four steps, numbered from 1 as their marks show them.
enum class Step : int { file = 1, columns = 2, review = 3, result = 4 };
/// The step of a number; none outside 1 to 4.
[[nodiscard]] std::optional<Step> stepFrom(int number);
/// The step mark's label: "File", "Columns", "Review"; none for the result.
[[nodiscard]] std::optional<QString> stepLabel(Step step);
/// The number in a step's mark, in the number style's digits ("2", in Arabic "٢").
[[nodiscard]] QString stepNumber(Step step);
/// How a step mark is drawn against the current step.
enum class Mark : std::uint8_t { done, current, ahead };
[[nodiscard]] Mark mark(Step markStep, Step current);
/// The sheet's width: 980 on the review step, 560 on the result step, 880 otherwise.
[[nodiscard]] double width(Step step);

/// The mapping a table opens with for the account: the one the books remember for it when it
/// fits the table (`chosenMapping`; true), else the one detected (false).
[[nodiscard]] std::pair<StatementMapping, bool> mapping(const CSVTable& table, const std::optional<Uuid>& bankID,
                                                        const Workspace& books);
/// The date in the pattern of `order`: 2026-03-07, 03/07/2026 or 07/03/2026.
[[nodiscard]] QString write(LocalDate date, DateOrder order);
/// The pattern of an order as the texts name it, in the letters of the interface language:
/// "YYYY-MM-DD", "MM/DD/YYYY", "DD/MM/YYYY" (German "JJJJ-MM-TT", "MM/TT/JJJJ", "TT.MM.JJJJ").
[[nodiscard]] QString pattern(DateOrder order);
/// The rows of data: the table's, less its header; 0 without a table.
[[nodiscard]] int fileRows(const std::optional<CSVTable>& table, const StatementMapping& mapping);
/// The currency the statement's amounts are in: the account's first, else the reporting one.
[[nodiscard]] CurrencyCode currency(const Workspace& books, const std::optional<Uuid>& bankID);
/// The hint under the chosen account: its balance, its currencies and its last import.
[[nodiscard]] QString intoHint(const BankingBooks& figures, const Account& account);
/// A problem of reading a file as the file step shows it: its title, ". " and its message, each
/// in the interface language where it has a translation.
[[nodiscard]] QString problemText(const StatementProblem& problem);

} // namespace ImportSheetModel

} // namespace kelvo
