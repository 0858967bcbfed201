#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QString>

#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/ReportPagination.h"

namespace kelvo {

/// A part of the month-end pack, in the order the sheet lists them.
enum class PackPart : std::uint8_t {
    cover,
    commentary,
    profitAndLoss,
    balanceSheet,
    cashFlow,
    receivables,
    trialBalance,
    analytics,
    forecast,
};

/// The English name under which the sheet lists a part ("Cover with key figures", …).
[[nodiscard]] const char* packPartName(PackPart part) noexcept;
/// The part named `name` exactly; none for any other text.
[[nodiscard]] std::optional<PackPart> packPart(std::string_view name) noexcept;
/// The parts a new pack holds: all but the analytics summary and the cash forecast.
[[nodiscard]] std::set<PackPart> defaultPackParts();

/// The cover's content: the month's key figures (label, value, detail), the contents (title,
/// passed check or none, first page), the paragraph on the figures' basis, the month's
/// heading and the accent of the contents' numbers.
struct PackCoverContent {
    std::vector<std::tuple<QString, QString, QString>> figures;
    std::vector<std::tuple<QString, std::optional<QString>, int>> contents;
    QString basis;
    QString monthTitle;
    PrintColor accent;
};

/// One statement of the pack laid out: the prepared report and its page bodies.
struct PackStatement {
    PrintedReport printed;
    std::vector<ReportPageBody> bodies;
};

/// The pack's pages before painting: the cover's frame and content when it has one, then the
/// frame of every statement page with the statement and body it shows, numbered as one
/// document.
struct PackLayout {
    std::optional<PaperFrame> coverFrame;
    PackCoverContent cover;
    std::vector<PackStatement> statements;
    /// One entry per statement page: its frame, its statement and its body within the statement.
    struct Page {
        PaperFrame frame;
        std::size_t statement = 0;
        std::size_t body = 0;
    };
    std::vector<Page> pages;
    /// The commentary of the statements prints only when the pack holds its part.
    ReportWriterOptions options;
    /// The analytics summary's pages, then the cash forecast's page, follow the statements.
    int analyticsPages = 0;
    bool forecast = false;
    [[nodiscard]] int pageCount() const noexcept {
        return static_cast<int>(pages.size()) + (coverFrame ? 1 : 0) + analyticsPages + (forecast ? 1 : 0);
    }
};

/// The month-end pack: the month's statements, their checks and the numbered pages of one
/// document. Plain functions over the books; they change nothing.
namespace MonthEndPack {

/// The statements of `parts` for the month of `month`, in pack order: profit and loss,
/// balance sheet, cash flow, trial balance, receivables aging; compared with the month before
/// when `compare` is set.
[[nodiscard]] std::vector<Report> reports(const Workspace& books, LocalDate month, const std::set<PackPart>& parts,
                                          bool compare);
/// The text of a passed check ("Balanced", "Matches the banks", "Matches …" for receivables
/// that agree with their control account); none when a statement has no check or it failed.
[[nodiscard]] std::optional<QString> check(const Workspace& books, const Report& report);
/// The pack laid out for `parts`, `options` and `compare` on the context's books.
[[nodiscard]] PackLayout layout(const ReportContext& context, LocalDate month, const std::set<PackPart>& parts,
                                const ReportWriterOptions& options, bool compare, const PrintMeasurer& measurer);
/// The pack laid out from statements already made by `reports` for the month (for `parts` or
/// more: those `parts` does not hold are left out), so a sheet that keeps them for the books
/// and the month lays out a change of paper or parts without making them again.
[[nodiscard]] PackLayout layout(const ReportContext& context, LocalDate month, const std::set<PackPart>& parts,
                                const ReportWriterOptions& options, const std::vector<Report>& statements,
                                const PrintMeasurer& measurer);
/// The part a statement of the pack is listed under; none for a report the pack does not hold.
[[nodiscard]] std::optional<PackPart> statementPart(ReportKind kind) noexcept;
/// The first day of the month a new pack starts on: today's month on its last day, else the
/// month before.
[[nodiscard]] LocalDate initialMonth(LocalDate today);

} // namespace MonthEndPack

} // namespace kelvo
