#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "app/store/ShellLayout.h"
#include "app/store/state/ReportOptions.h"
#include "app/views/reports/model/ReportCaptions.h"

namespace kelvo {

/// What the report screen can show for a report.
struct ReportScreenState {
    enum class Kind : std::uint8_t {
        ready,       ///< the report
        emptyBooks,  ///< nothing posted or issued yet
        beforeBooks, ///< the report ends before the books start (`start`)
    };
    Kind kind = Kind::ready;
    LocalDate start;
    friend bool operator==(const ReportScreenState&, const ReportScreenState&) = default;
};

/// What the report screen and its body decide: its state, the panel's
/// width, the room it asks of the window, the table's width, the closed-books notice, the
/// empty states and what a click on a row does.
namespace ReportPage {

/// The kind shown on the screen of `kind`: the payables aging when the aging options age bills.
[[nodiscard]] ReportKind shownKind(ReportKind kind, const ReportOptions& options) noexcept;
/// The screen's state: empty books when nothing is posted or issued, before the books when the
/// report ends before their first day, else ready.
[[nodiscard]] ReportScreenState state(const ReportContext& context, const Report& report);
/// The dates the report sums up, for the chat to name: its summary column's period, or the
/// day of a position; none without columns.
[[nodiscard]] std::optional<DateRange> shownPeriod(const Report& report);
/// The side panel's width: 380 for the analysis, 400 for the drill-down, else 0.
[[nodiscard]] double panelWidth(bool analysis, bool drill) noexcept;
/// The toolbar turns compact when the width left beside the panel is under 900.
[[nodiscard]] bool compact(double contentWidth, double panel) noexcept;
/// The room the screen asks of the window: 560 at least, 760 and the panel wanted.
[[nodiscard]] PageRoom room(double panel) noexcept;
/// The title shows from a content width of 700.
[[nodiscard]] bool showsTitle(double contentWidth) noexcept;
/// The table's width in a body `width` wide.
[[nodiscard]] double tableWidth(const Report& report, double width);
/// The closed-books notice; empty when no figure of the report's range is closed.
[[nodiscard]] QString closedText(const ReportContext& context, const Report& report);
/// The message of the empty-books state of a kind.
[[nodiscard]] QString emptyMessage(ReportKind kind);
/// The before-the-books message, and the title of its action.
[[nodiscard]] QString beforeMessage(const ReportContext& context, const Report& report, LocalDate start);
[[nodiscard]] QString beforeAction(LocalDate start);
/// The options the before-the-books action stores: the first month of the books for a period
/// kind, else their first day as the as-of day.
[[nodiscard]] ReportOptions beforeOptions(ReportOptions options, ReportKind kind, LocalDate start);

/// What a click on a report row does.
struct RowClick {
    enum class Kind : std::uint8_t { nothing, document, investments, drill, closeDrill };
    Kind kind = Kind::nothing;
    Uuid id;
    friend bool operator==(const RowClick&, const RowClick&) = default;
};
/// The click on `row` with the drill-down showing `drilled`: a document opens; an investment
/// account opens the investments screen; another account opens its drill-down, or closes it
/// when it is the one shown.
[[nodiscard]] RowClick click(const Workspace& books, const ReportRow& row, const std::optional<Uuid>& drilled);

} // namespace ReportPage

} // namespace kelvo
