#include "app/views/reports/model/ReportCsv.h"

#include "app/l10n/Tr.h"
#include "app/views/reports/model/ReportCells.h"
#include "core/base/CSVText.h"
#include "core/money/Format.h"

namespace kelvo::ReportCsv {

std::string text(const ReportContext& context, const Report& report) {
    const int decimals = context.books.reporting.minorUnits();
    const auto available = [&report](std::size_t index) {
        return index >= report.columns.size() || report.columns[index].available;
    };
    std::string text;
    std::vector<std::string> header{tr("Line").toStdString()};
    for (const QString& title : ReportCaptions::columnTitles(context, report)) header.push_back(title.toStdString());
    if (report.showsChange) header.push_back(trc("Change", "difference").toStdString());
    appendCSVRow(text, header);
    for (const ReportRow& row : report.rows) {
        const int levels = row.indent + (row.style == ReportRowStyle::item || row.style == ReportRowStyle::detail ? 1 : 0);
        const bool captioned = ReportCells::hasCaptions(report, row);
        const QString label = captioned ? ReportCells::captionedLabel() : ReportCaptions::label(row, report);
        std::vector<std::string> fields{std::string(static_cast<std::size_t>(2 * std::max(0, levels)), ' ') +
                                        label.toStdString()};
        // The income's heading carries its captions in the columns the income's figures fill,
        // as on screen (its label the income's name alone), so a spreadsheet never heads a
        // withheld tax "Cost".
        if (captioned) {
            for (std::size_t i = 0; i < report.columns.size(); ++i)
                fields.push_back(ReportCells::caption(static_cast<int>(i)).toStdString());
        }
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            const std::optional<Decimal>& value = row.values[i];
            if (!value || !available(i))
                fields.emplace_back();
            else if (ReportCells::countsUnits(report, static_cast<int>(i)))
                fields.push_back(value->toString()); // a count, with the decimals it has: 40, 2.5
            else
                fields.push_back(Format::csv(*value, decimals));
        }
        // The change follows the row's own values, only where both are there: a row without
        // them (a section's heading, a month without a comparison) ends after its last value, as
        // a spreadsheet reads a short row's missing fields as empty.
        if (report.showsChange && report.columns.size() > 1 && report.columns[1].available && row.values.size() > 1 &&
            row.values[0] && row.values[1])
            fields.push_back(Format::csv(*row.values[0] - *row.values[1], decimals));
        appendCSVRow(text, fields);
    }
    return text;
}

} // namespace kelvo::ReportCsv
