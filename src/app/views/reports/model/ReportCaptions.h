#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/reports/AgingOptions.h"
#include "core/reports/Report.h"
#include "core/reports/ReportScale.h"

namespace kelvo {

/// What the words of a report read besides the report: the books it was made from, today, and
/// the bucket options its aging columns were made with. A plain view: the books must outlive it.
struct ReportContext {
    const Workspace& books;
    LocalDate today;
    /// The aging options of the report captioned (the report screen's, or the standard ones
    /// of the month-end pack and the agents' exports), so bucket headings match the columns.
    AgingOptions aging = AgingOptions::standard();

    /// The books' fiscal-year start month, 1 to 12.
    [[nodiscard]] int fiscalStart() const;
};

/// Whether a report's figures are final.
struct ClosedState {
    enum class Kind : std::uint8_t {
        open,         ///< nothing of the range is closed
        closed,       ///< the books are closed through the end of the range
        partlyClosed, ///< closed through `through`, a day inside the range
    };
    Kind kind = Kind::open;
    LocalDate through;
    friend bool operator==(const ClosedState&, const ClosedState&) = default;
};

/// The dates a report covers: no start for a position report.
struct ReportRange {
    std::optional<LocalDate> from;
    LocalDate to;
    friend bool operator==(const ReportRange&, const ReportRange&) = default;
};

/// The words the report screen, its menus, printed pages and exports share, in the interface
/// language: column headings, the period and comparison lines, the range a report covers,
/// whether it is final, aging headings, row labels, scaled figures and signed percentages.
namespace ReportCaptions {

/// The interface language's code, as dates are written in it.
[[nodiscard]] std::string language();
/// `date` by a date template in the interface language.
[[nodiscard]] QString date(LocalDate date, std::string_view dateTemplate, bool standalone = false);
/// A date in the long style ("December 31, 2026").
[[nodiscard]] QString longDate(LocalDate date);
/// A medium date range.
[[nodiscard]] QString range(LocalDate from, LocalDate to);

/// The heading of one column: "Total", a label, a date, a fiscal year, a quarter, a month or a range.
[[nodiscard]] QString columnTitle(const ReportContext& context, const ReportColumn& column);
/// The headings of all columns; an aging report's buckets by the context's aging options.
[[nodiscard]] std::vector<QString> columnTitles(const ReportContext& context, const Report& report);
/// The range of a period report, else "As of" and the first column's date; empty without columns.
[[nodiscard]] QString periodText(const ReportContext& context, const Report& report);
/// "compared with" and the second column's heading when the report compares; else none.
[[nodiscard]] std::optional<QString> comparisonText(const ReportContext& context, const Report& report);
/// The first day (period reports only) and the last day the report covers; today without columns.
[[nodiscard]] ReportRange reportRange(const ReportContext& context, const Report& report);
/// Whether the books are closed for the report's range, part of it or none of it.
[[nodiscard]] ClosedState closedState(const ReportContext& context, const Report& report);
/// The sentence that names the entries the report's period figures leave out for being dated
/// before the books start (`entriesBeforeBooks`, from `chosenFrom` when that is earlier than the
/// report's columns), on screen and on paper; none when none are.
[[nodiscard]] std::optional<QString> entriesBeforeBooksText(const ReportContext& context, const Report& report,
                                                            std::optional<LocalDate> chosenFrom = std::nullopt);
/// "Cash basis" or "Accrual basis".
[[nodiscard]] QString basisText(const Report& report);
/// The heading of an aging bucket, long ("1–30 days") or short ("1–30").
[[nodiscard]] QString agingTitle(const AgingBucketTitle& title, bool shortForm);
/// The short headings of the options' buckets joined by ", ".
[[nodiscard]] QString agingColumnsText(const AgingOptions& options);
/// The label a row shows: dated realized-gains rows, document rows with their due date, and
/// translated labels with their argument (lower-cased where the language wants it).
[[nodiscard]] QString label(const ReportRow& row, const Report& report);
/// The days a document row of an aging report is past due on the report's date; none when
/// not late or for any other row.
[[nodiscard]] std::optional<int> daysLate(const ReportRow& row, const Report& report);
/// `text` with its first letter lower-cased in English, Indonesian, Spanish, French and
/// Portuguese, unless its second character is no lower-case letter.
[[nodiscard]] QString sentenceCase(const QString& text);

/// The currency caption of a scale: the code, or the code "in thousands" or "in millions".
[[nodiscard]] QString currencyText(ReportScale scale, std::string_view code);
/// The decimals a scale writes figures with: the reporting currency's, 0, or 1.
[[nodiscard]] int scaleDecimals(ReportScale scale);
/// The amount divided by the scale and written as an accounting figure; "—" when it rounds to 0.
[[nodiscard]] QString scaledText(ReportScale scale, const Decimal& amount);
/// "Full", "In thousands" or "In millions".
[[nodiscard]] QString menuLabel(ReportScale scale);
/// A fraction as a signed percentage with one decimal: "+12.3%", "−5.0%", "0.0%".
[[nodiscard]] QString percentSigned(const Decimal& fraction);
/// The title of a report kind ("Profit and loss", "Balance sheet", ...), translated.
[[nodiscard]] QString kindTitle(ReportKind kind);
/// The English title of a report kind, as `kindTitle` translates it.
[[nodiscard]] const char* kindTitleKey(ReportKind kind) noexcept;
/// The company name printed pages carry: the legal name when it has more than blanks, else the
/// books' name (never an empty letterhead or "Prepared from ’s books").
[[nodiscard]] std::string companyName(const std::optional<std::string>& legalName, const std::string& booksName);
[[nodiscard]] std::string companyName(const Workspace& books);

} // namespace ReportCaptions

} // namespace kelvo
