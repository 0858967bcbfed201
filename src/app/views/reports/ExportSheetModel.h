#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/PaperSize.h"
#include "app/views/reports/model/AnalyticsPrint.h"
#include "app/views/reports/model/ExportTarget.h"
#include "app/views/reports/model/MonthEndPack.h"
#include "app/views/reports/model/PrintLayout.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

class AppStore;

/// The user's choices in the export sheet: format, letterhead, commentary, comparison, paper,
/// orientation and password. They live as long as the sheet; nothing of them is saved.
struct ExportChoices {
    bool pdf = true;
    bool branded = true;
    bool commentary = true;
    bool comparison = true;
    PaperSize paper = PaperSize::a4;
    bool landscape = false;
    bool protect = false;
    std::string password;
    /// Export the month-end pack instead of the single target.
    bool pack = false;
    /// The pack's month (its first day), its parts and whether its statements compare with the
    /// month before.
    LocalDate month;
    std::set<PackPart> parts = defaultPackParts();
    bool packCompare = true;
    /// With a tax return's PDF, also write its tax lines as a CSV beside it.
    bool taxCSV = true;
    /// The analytics range in months (6, 12 or 24) and the cards to print.
    int months = 12;
    std::set<AnalyticsSection> sections = allAnalyticsSections();

    /// The choices a sheet opens with for `target`: CSV and landscape for the ledger, PDF for
    /// everything else, landscape for a period report the screen shows in several columns; the
    /// pack of the month just ended (today's month on its last day) for the pack target, else
    /// today's month.
    /// `pack` opens a report target on the pack straight away.
    [[nodiscard]] static ExportChoices initial(const AppStore& store, const ExportTarget& target, bool pack = false);
    friend bool operator==(const ExportChoices&, const ExportChoices&) = default;
};

/// One row of the sheet's "Include" list.
struct ExportIncludeItem {
    enum class Field : std::uint8_t { branded, commentary, comparison, taxCSV };
    Field field = Field::branded;
    /// The title, already translated.
    QString title;
    std::optional<QString> detail;
    /// A badge after the title: its text and whether it is the positive green (else the warning amber).
    std::optional<std::pair<QString, bool>> badge;
    /// The row offers "Edit" (the business settings).
    bool edits = false;
    friend bool operator==(const ExportIncludeItem&, const ExportIncludeItem&) = default;
};

/// What the export sheet says and does, worked out from the store and the choices each time the
/// sheet is drawn: titles, the summary, the rows to include, whether the period is open, the
/// report it writes and the file name it proposes. Reads only.
namespace ExportSheetModel {

/// "Export %@" with what is exported.
[[nodiscard]] QString title(const AppStore& store, const ExportTarget& target, const ExportChoices& choices);
/// The period, comparison and currency of a report; a ledger's account, range and currency.
[[nodiscard]] QString subtitle(const AppStore& store, const ExportTarget& target, const ExportChoices& choices);
/// The report written: the screen's report of the kind, without its comparison when that is off.
[[nodiscard]] Report exportReport(const AppStore& store, ReportKind kind, const ExportChoices& choices);
/// The writer's options: the choices, and the screen's amount scale for a report.
[[nodiscard]] ReportWriterOptions writerOptions(const AppStore& store, const ExportTarget& target,
                                                const ExportChoices& choices);
/// "PDF · 2 pages · A4", "CSV · 14 rows", … ; the page count from the pages as they split.
[[nodiscard]] QString summary(const AppStore& store, const ExportTarget& target, const ExportChoices& choices,
                              const PrintMeasurer& measurer);
/// The pack's summary ("9 pages · A4") from its statements as `packReports` made them.
[[nodiscard]] QString packSummary(const AppStore& store, const ExportTarget& target, const ExportChoices& choices,
                                  const std::vector<Report>& statements, const PrintMeasurer& measurer);
/// The hint beside the format choice, for the format and orientation `choices` hold.
[[nodiscard]] QString hint(const ExportTarget& target, const ExportChoices& choices);
/// The rows of the "Include" pane for the target and format.
[[nodiscard]] std::vector<ExportIncludeItem> includeItems(const AppStore& store, const ExportTarget& target,
                                                          const ExportChoices& choices);
/// The end of the exported period when the books are not closed through it; none for insights.
[[nodiscard]] std::optional<LocalDate> openEnd(const AppStore& store, const ExportTarget& target);
/// "%@ isn’t closed yet." with the month, and what that means for the file.
[[nodiscard]] QString openNotice(LocalDate end, bool pdf);
/// True while the export button stays disabled: a protected PDF whose password is too short.
[[nodiscard]] bool cannotExport(const ExportTarget& target, const ExportChoices& choices);
/// The line under the password field: why the export waits while a typed password is too
/// short; empty while the field is empty (its placeholder says it) or the password will do.
[[nodiscard]] QString passwordHint(const ExportChoices& choices);
/// The proposed file name with its extension, made safe by `safeFileName` (one file-name
/// component).
[[nodiscard]] std::string fileName(const AppStore& store, const ExportTarget& target, const ExportChoices& choices);
/// The return a tax-return target names: the first of the books' returns of its tax account
/// whose period starts on its day; none when there is no such return or for other targets.
[[nodiscard]] std::optional<TaxReturn> taxReturn(const AppStore& store, const ExportTarget& target);
/// Whether an insight target is the analytics page (else the cash forecast).
[[nodiscard]] bool isAnalytics(const ExportTarget& target);
/// The analytics cards these books can print: all seven, investments only with holdings.
[[nodiscard]] std::vector<AnalyticsSection> availableSections(const AppStore& store);
/// The chosen cards the books can print.
[[nodiscard]] std::set<AnalyticsSection> chosenSections(const AppStore& store, const ExportChoices& choices);
/// The title of a ledger's pages: the account's display name, else "General ledger".
[[nodiscard]] QString ledgerTitle(const AppStore& store, const ExportTarget& target);
/// The label of the primary button.
[[nodiscard]] QString exportLabel(const ExportChoices& choices);

/// The months a pack can be made for: today's month and the eleven before it, newest first,
/// none before the month the books start in.
[[nodiscard]] std::vector<LocalDate> packMonths(const AppStore& store);
/// The line under a statement of the pack: the dates it covers, what it is compared with, and
/// for the trial balance its fiscal year.
[[nodiscard]] QString packDetail(const AppStore& store, const Report& report, const ExportChoices& choices);
/// Every statement the pack can hold for the choices' month and comparison, in pack order:
/// made once per state of the books and month, whatever parts are ticked.
[[nodiscard]] std::vector<Report> packReports(const AppStore& store, const ExportChoices& choices);
/// The line under an extra part of the pack, the commentary's from the pack's `statements`
/// (as `packReports` made them); none for a statement.
[[nodiscard]] std::optional<QString> extraDetail(const AppStore& store, PackPart part,
                                                 const std::vector<Report>& statements);
/// The last day of the pack's month when the books are not closed through the earlier of it
/// and today.
[[nodiscard]] std::optional<LocalDate> packOpenEnd(const AppStore& store, const ExportChoices& choices);

} // namespace ExportSheetModel

} // namespace kelvo
