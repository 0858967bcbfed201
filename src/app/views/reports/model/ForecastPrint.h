#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QString>

#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/PrintLayout.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "core/records/Scenario.h"

namespace kelvo {

/// One month of a printed or exported forecast, in the reporting currency.
struct ForecastRow {
    LocalDate month;
    Decimal cashIn;
    Decimal cashOut;
    Decimal endingCash;
    friend bool operator==(const ForecastRow&, const ForecastRow&) = default;
};

/// What the printed cash forecast shows, worked out from the books and today: four key
/// figures, the ending cash by month as a line from today, the next six months as a table with
/// a total line, and how the forecast is built or the changes of its scenario.
struct ForecastPage {
    std::vector<std::tuple<QString, QString, QString>> figures;
    std::vector<Decimal> chartValues;
    std::vector<QString> chartLabels;
    /// The headings over the columns of the table, its rows and its total line.
    std::vector<QString> head;
    std::vector<std::vector<QString>> table;
    std::vector<QString> total;
    /// "How it’s built" or "Changes in this scenario" (English source texts), and the bullets.
    const char* rulesCaption = "";
    std::vector<QString> bullets;
};

/// The cash forecast of the next twelve months, printed and as CSV. Plain functions over the
/// books; they change nothing.
namespace ForecastPrint {

/// The twelve months after today's month, with the scenario `scenario` applied when one of the
/// books' scenarios has that id.
[[nodiscard]] std::vector<ForecastRow> rows(const Workspace& books, LocalDate today,
                                            const std::optional<Uuid>& scenario);
/// The first scenario of the books with `id`; none without one.
[[nodiscard]] std::optional<Scenario> scenarioWith(const Workspace& books, const std::optional<Uuid>& id);
/// The page's content.
[[nodiscard]] ForecastPage page(const Workspace& books, LocalDate today, const std::vector<ForecastRow>& rows,
                                const std::optional<Scenario>& scenario);
/// "+" above zero, "−" below (chosen before rounding), then the magnitude in whole units.
[[nodiscard]] QString signedWhole(const Decimal& value);
/// The page's frame: "Cash forecast" or "Scenario · …", the months it covers, the currency.
[[nodiscard]] PaperFrame frame(const Workspace& books, LocalDate today, const std::vector<ForecastRow>& rows,
                               const std::optional<Scenario>& scenario, const ReportWriterOptions& options, int number,
                               int of);
/// The forecast as CSV: month, money in, money out, net and ending cash, one line a month.
[[nodiscard]] std::string csv(const Workspace& books, const std::vector<ForecastRow>& rows);

} // namespace ForecastPrint

} // namespace kelvo
