#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QString>

#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/PrintLayout.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "core/analytics/ProfitPeriods.h"

namespace kelvo {

/// A card of the analytics page that prints, in the page's fixed order.
enum class AnalyticsSection : std::uint8_t { trends, profit, moved, revenue, cash, costs, investments };

/// Every section, in order.
[[nodiscard]] std::set<AnalyticsSection> allAnalyticsSections();
/// The chosen sections over printed pages: the trends, profit, what moved and costs on the
/// first; revenue, cash and investments (only with holdings) on the second; empty pages dropped.
[[nodiscard]] std::vector<std::set<AnalyticsSection>> analyticsPageGroups(const std::set<AnalyticsSection>& sections,
                                                                          bool hasInvestments);

/// The months an analytics page reads: the chosen month, its range of months oldest first, the
/// profit chart's periods (quarters past twelve months) and the month before.
struct AnalyticsPeriod {
    LocalDate today;
    LocalDate month;
    LocalDate asOf;
    int range = 12;
    std::vector<ProfitPeriod> months;
    std::vector<ProfitPeriod> chart;
    bool quarterly = false;
    ProfitPeriod previous;
    std::optional<LocalDate> start;

    /// The first month shown: the range's first, or the books' first month when later, but no
    /// later than the chosen month.
    [[nodiscard]] LocalDate rangeFrom() const;
    /// "%ld months", or "since %@" when the books hold fewer months than the range.
    [[nodiscard]] QString rangeLabel() const;
    /// "%ld mo", or "since %@".
    [[nodiscard]] QString rangeShort() const;
    /// The books have no first month, or the chosen month is it or earlier.
    [[nodiscard]] bool isFirstMonth() const;

    /// The period of the books for `months` months ending with `month` (none: today's month).
    [[nodiscard]] static AnalyticsPeriod of(const Workspace& books, LocalDate today, std::optional<LocalDate> month,
                                            int months);
};

/// "Mar 2025", "Jan – Mar 2025" or "Nov 2024 – Mar 2025".
[[nodiscard]] QString printedMonthSpan(LocalDate from, LocalDate to);

/// A titled list with a total line.
struct PrintListContent {
    QString title;
    std::vector<std::pair<QString, QString>> rows;
    std::pair<QString, QString> total;
};

/// What one printed analytics page draws, section by section; a section left out is empty.
struct AnalyticsPageContent {
    std::vector<std::tuple<QString, QString, QString>> trends;
    std::optional<QString> profitCaption;
    /// The headings over the columns of the profit table, and its rows.
    std::vector<QString> profitHead;
    std::vector<std::vector<QString>> profitRows;
    std::optional<PrintListContent> moved;
    std::optional<PrintListContent> costs;
    std::vector<std::tuple<QString, QString, QString>> revenue;
    std::optional<PrintListContent> sources;
    std::vector<std::tuple<QString, QString, QString>> cash;
    std::vector<std::tuple<QString, QString, QString>> investments;
};

/// The printed analytics: its pages' contents and frames. Plain functions over the books.
namespace AnalyticsPrint {

/// The content of a page showing `sections` of `period`.
[[nodiscard]] AnalyticsPageContent page(const Workspace& books, const AnalyticsPeriod& period,
                                        const std::set<AnalyticsSection>& sections);
/// The analytics as CSV: one line per month of the range that lies within the books.
[[nodiscard]] std::string csv(const Workspace& books, const AnalyticsPeriod& period);
/// The English title of a section's card ("Trend figures", …).
[[nodiscard]] const char* sectionTitle(AnalyticsSection section) noexcept;
/// The frame of a page: "Analytics", the month, the currency and range, and the open mark
/// while today's month is not closed.
[[nodiscard]] PaperFrame frame(const Workspace& books, const AnalyticsPeriod& period,
                               const ReportWriterOptions& options, int number, int of);

} // namespace AnalyticsPrint

} // namespace kelvo
