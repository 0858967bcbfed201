#include "app/views/reports/model/PrintLayout.h"

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/ReportPagination.h"
#include "core/money/Format.h"
#include "core/reports/ReportMath.h"

namespace kelvo {

namespace {

constexpr double spacing = 6;
constexpr double percentWidth = 44;

} // namespace

double PrintMeasurer::contentHeight(const PaperFrame& frame) const { return ReportPagination::tableRoom(frame.height()); }

double PrintMeasurer::textHeight(const QString& text, const PrintFont& font, double width) const {
    const double lines = std::max(1.0, std::ceil(this->width(text, font) / std::max(1.0, width)));
    return lines * font.size * 1.3;
}

PrintTableLayout::PrintTableLayout(const PrintedReport& printed, double pageWidth, const PrintMeasurer& measurer)
    : printed_(&printed), measurer_(&measurer) {
    const Report& report = printed.report;
    valueCount_ = static_cast<int>(report.columns.size()) + (report.showsChange ? 1 : 0);

    // The widest figure of the whole report, so that every page of it has the same columns.
    QString longest;
    bool any = false;
    for (const ReportRow& row : report.rows) {
        for (const std::optional<Decimal>& amount : row.values) {
            if (!amount) continue;
            const QString text = ReportCaptions::scaledText(printed.amounts, *amount);
            if (!any || text.size() > longest.size()) longest = text;
            any = true;
        }
    }
    const bool arabic = Format::isRightToLeft(Format::state().language);
    const PrintFont figureFont{valueCount_ > 8 ? 7.5 : 9, PrintFont::Weight::medium, !arabic};
    const double figure = any ? std::ceil(measurer.width(longest, figureFont)) + 2 + 4 : 4;
    double heading = 0;
    for (const QString& title : printed.columnTitles) {
        if (title.isEmpty()) continue;
        heading = std::max(heading, std::ceil(measurer.width(title, PrintFont{8, PrintFont::Weight::medium, false})) + 2);
    }
    const double natural = std::max(figure, heading);
    const double pct = showsPercent() ? percentWidth : 0;
    const double share = (pageWidth - 96 - 150 - pct) / std::max(valueCount_, 1);
    width_ = natural <= 52 ? std::clamp(share, 40.0, 52.0) : std::min(std::max(share, 40.0), natural);
    if (any && figure - 4 > width_) figureScale_ = std::max(0.6, width_ / (figure - 4));
    labelWidth_ = pageWidth - 96 - (width_ + spacing) * valueCount_ - (showsPercent() ? percentWidth + spacing : 0);
}

bool PrintTableLayout::showsChange() const noexcept { return printed_->report.showsChange; }

bool PrintTableLayout::showsPercent() const noexcept {
    return printed_->report.showsChange && printed_->report.kind == ReportKind::profitAndLoss;
}

double PrintTableLayout::figureSize(const ReportRow& row) const noexcept {
    return (row.style == ReportRowStyle::grand ? 10.0 : 9.0) - (valueCount_ >= 9 ? 1.5 : 0.0);
}

bool PrintTableLayout::isKey(const ReportRow& row) {
    return row.style == ReportRowStyle::grand || row.id == "gross" || row.id == "operatingProfit" ||
           row.id == "change" || row.id == "owed";
}

bool PrintTableLayout::isHeading(const ReportRow& row) {
    return row.style == ReportRowStyle::section || (row.style == ReportRowStyle::group && row.values.empty());
}

bool PrintTableLayout::isEmphasised(const ReportRow& row) {
    return row.style == ReportRowStyle::subtotal || row.style == ReportRowStyle::total ||
           (row.style == ReportRowStyle::group && !row.values.empty());
}

bool PrintTableLayout::isIncomeHeading(const ReportRow& row) const {
    return printed_->report.kind == ReportKind::realizedGains && row.id == "income";
}

double PrintTableLayout::baseHeight(ReportRowStyle style) noexcept {
    switch (style) {
    case ReportRowStyle::section: return 22;
    case ReportRowStyle::group:
    case ReportRowStyle::item:
    case ReportRowStyle::detail: return 16;
    case ReportRowStyle::subtotal: return 19;
    case ReportRowStyle::total: return 20;
    case ReportRowStyle::grand: return 26;
    }
    return 16;
}

double PrintTableLayout::labelIndent(const ReportRow& row) noexcept {
    switch (row.style) {
    case ReportRowStyle::detail: return 22;
    case ReportRowStyle::item: return row.indent * 10.0 + 12;
    case ReportRowStyle::group: return row.values.empty() ? 10 : 0;
    default: return 0;
    }
}

double PrintTableLayout::rowHeight(const ReportRow& row, double labelWidth) const {
    const double base = baseHeight(row.style);
    const QString label = printed_->labelOf(row);
    if (label.isEmpty()) return base;
    const double measured = std::ceil(measurer_->width(label, PrintFont{9, PrintFont::Weight::regular, false})) + 2;
    const double needed = row.style == ReportRowStyle::item ? measured + row.indent * 10.0 + 12 : measured;
    return labelWidth < needed ? base + 11 : base;
}

PrintCell PrintTableLayout::value(const std::optional<Decimal>& amount, std::size_t index) const {
    const Report& report = printed_->report;
    if (index < report.columns.size() && !report.columns[index].available) return {QStringLiteral("\u2014"), true};
    if (amount) return {ReportCaptions::scaledText(printed_->amounts, *amount), false};
    return {report.kind == ReportKind::trialBalance ? QStringLiteral("\u2014") : QString(), true};
}

bool PrintTableLayout::changeShown(const ReportRow& row) const {
    const Report& report = printed_->report;
    return report.columns.size() >= 2 && report.columns[1].available && row.values.size() >= 2 && row.values[0] &&
           row.values[1];
}

PrintCell PrintTableLayout::change(const ReportRow& row) const {
    if (!changeShown(row)) return {QStringLiteral("\u2014"), true};
    return {ReportCaptions::scaledText(printed_->amounts, *row.values[0] - *row.values[1]), false};
}

PrintCell PrintTableLayout::percent(const ReportRow& row) const {
    if (!changeShown(row)) return {QStringLiteral("\u2014"), true};
    const std::optional<Decimal> fraction = ReportMath::percentChange(*row.values[0], *row.values[1]);
    if (!fraction) return {QStringLiteral("\u2014"), true};
    return {ReportCaptions::percentSigned(*fraction), false};
}

} // namespace kelvo
