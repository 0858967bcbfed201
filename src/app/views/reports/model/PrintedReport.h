#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QString>

#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ReportCells.h"
#include "core/records/ReportNote.h"
#include "core/reports/ReportPeriodWording.h"

namespace kelvo {

/// A report with everything its printed pages say besides the figures, worked out once: the
/// title, the period sentence, the line of facts, the column headings, each row's printed
/// label, the heading of the label column, the saved commentary and the scale really applied.
/// A plain value; the report is copied into it.
struct PrintedReport {
    Report report;
    QString title;
    QString period;
    QString meta;
    std::vector<QString> columnTitles;
    /// Printed label of every row of the report (also the rows the table leaves out), by row id.
    std::unordered_map<std::string, QString> labels;
    std::optional<ReportNote> note;
    QString firstHeading;
    /// The asked scale when it is offered for the report's largest figure, else full.
    ReportScale amounts = ReportScale::full;
    /// The check line the screen draws, printed the same: in place of its row, or on a line of
    /// its own under it; none for kinds without one.
    std::optional<ReportCells::CheckLine> check;

    /// The printed label of `row`: its entry in `labels`, else its own label text.
    [[nodiscard]] QString labelOf(const ReportRow& row) const;
    /// The rows the table prints, in order: the report's shown rows, and a check line of its
    /// own under the row it checks (a row without figures, labelled with its note).
    [[nodiscard]] std::vector<ReportRow> rows() const;
    /// Whether `row` prints as the check line.
    [[nodiscard]] bool isCheck(const ReportRow& row) const;

    /// Prepares `report` of the context's books for print with its saved `note` and the scale
    /// `asked`. Reads only.
    [[nodiscard]] static PrintedReport prepare(const ReportContext& context, const Report& report,
                                               std::optional<ReportNote> note, ReportScale asked);
};

/// The period sentence printed under a report's title: "Fiscal years %@ – %@" for a report by
/// fiscal year with columns, else the sentence of its range's wording.
[[nodiscard]] QString paperPeriod(const ReportContext& context, const Report& report);
/// The sentence of an already worded period ("For the month ended …", "As of …").
[[nodiscard]] QString paperPeriod(const ReportPeriodWording& wording);

/// The printed title of a report kind (an English source text).
[[nodiscard]] const char* printedTitleKey(ReportKind kind) noexcept;
/// The heading of a report kind's label column (an English source text).
[[nodiscard]] const char* firstHeadingKey(ReportKind kind) noexcept;

} // namespace kelvo
