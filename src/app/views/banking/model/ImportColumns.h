#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/CSVTable.h"
#include "core/import/StatementColumns.h"

namespace kelvo {

/// What the import sheet's columns step shows of how the mapping reads the file: the status
/// line, the rows it skips, the notice and its fixes while no date reads, the roles and the
/// options with their labels, and the footer.
namespace ImportColumns {

/// A cell of the file as the columns step lists it: as written, but in a right-to-left
/// interface set apart in its own direction, so a figure keeps its order ("-96.00" with its
/// minus in front, as amounts read everywhere) and a word its own.
[[nodiscard]] QString sampleText(const std::string& cell);

/// The roles in the role picker's order, with their labels.
[[nodiscard]] std::span<const ColumnRole> roles();
[[nodiscard]] QString roleLabel(ColumnRole role);
[[nodiscard]] QString signsLabel(SignStyle signs);

/// What the choices read, amounts in a currency of `currencyDecimals` minor units: the lines, the skipped rows, whether they read nothing although
/// complete, the date column and its first sample.
struct Reading {
    StatementLines lines;
    bool complete = false;
    bool unread = false;
    std::optional<std::size_t> dateColumn;
    std::optional<std::string> dateSample;
};
[[nodiscard]] Reading reading(const StatementMapping& mapping, const CSVTable& table, int currencyDecimals);

/// The status line.
struct Status {
    QString text;
    QString symbol;
    ColorRole textColor = ColorRole::warning;
    ColorRole symbolColor = ColorRole::warning;
    friend bool operator==(const Status&, const Status&) = default;
};
[[nodiscard]] Status status(const Reading& reading, bool saved, const QString& bankName, int fileRows);

/// The warning that names the rows skipped, one line per why (no readable date or amount, an
/// amount of 0.00, a balance or total line, not booked yet), each with the first eight rows
/// and "…" after them when there are more; none when nothing is skipped or nothing reads.
[[nodiscard]] std::optional<QString> skippedWarning(const Reading& reading);

/// The notice while nothing reads: its message, and the button of a date order that would read
/// rows (none without one).
struct UnreadNotice {
    QString message;
    std::optional<DateOrderFix> fix;
    std::optional<QString> fixTitle;
    friend bool operator==(const UnreadNotice&, const UnreadNotice&) = default;
};
[[nodiscard]] UnreadNotice unreadNotice(const Reading& reading, const StatementMapping& mapping, const CSVTable& table,
                                        bool saved, const std::optional<QString>& lastImportMonth);

/// The mapping with `role` on column `index` and the roles it excludes cleared: one date, one
/// description and one amount column; an amount clears money in and out, and they clear it.
[[nodiscard]] StatementMapping withRole(StatementMapping mapping, ColumnRole role, std::size_t index);

/// The label of a date order in the Dates picker.
[[nodiscard]] QString dateOrderLabel(DateOrder order, const StatementMapping& mapping, bool saved, bool unread,
                                     const std::optional<std::string>& sample,
                                     const std::optional<QString>& lastImportMonth);

/// The full name of the month of the account's last import ("March"); none without one.
[[nodiscard]] std::optional<QString> lastImportMonth(const Workspace& books, const std::optional<Uuid>& bankID);

/// The footer's note.
[[nodiscard]] QString footerNote(bool unread, const QString& bankName, bool hasBank);
/// "Review 1 row" or "Review %ld rows".
[[nodiscard]] QString reviewTitle(std::size_t lines);

} // namespace ImportColumns

} // namespace kelvo
