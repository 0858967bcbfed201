#include "app/views/reports/model/ReportCsv.h"

#include "app/l10n/Tr.h"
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
        std::vector<std::string> fields{std::string(static_cast<std::size_t>(2 * std::max(0, levels)), ' ') +
                                        ReportCaptions::label(row, report).toStdString()};
        for (std::size_t i = 0; i < row.values.size(); ++i)
            fields.push_back(row.values[i] && available(i) ? Format::csv(*row.values[i], decimals) : std::string());
        // The change's field is always written, empty without both values, so the columns stay
        // under their headings.
        if (report.showsChange) {
            const bool both = report.columns.size() > 1 && report.columns[1].available && row.values.size() > 1 &&
                              row.values[0] && row.values[1];
            fields.push_back(both ? Format::csv(*row.values[0] - *row.values[1], decimals) : std::string());
        }
        appendCSVRow(text, fields);
    }
    return text;
}

} // namespace kelvo::ReportCsv
