#include "app/views/reports/model/PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QStringList>

#include "app/l10n/Tr.h"
#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/ReportCells.h"
#include "app/views/reports/model/ReportPagination.h"
#include "core/money/Format.h"
#include "core/reports/RealizedGainsReport.h"
#include "core/reports/ReportMath.h"

namespace kelvo {

namespace {

constexpr double spacing = 6;
// The least width of the % column.
constexpr double leastPercentWidth = 44;
const PrintFont baseHeadingFont{8, PrintFont::Weight::medium, false};

} // namespace

double PrintMeasurer::contentHeight(const PaperFrame& frame) const { return ReportPagination::tableRoom(frame.height()); }

double PrintMeasurer::textHeight(const QString& text, const PrintFont& font, double width) const {
    const double lines = std::max(1.0, std::ceil(this->width(text, font) / std::max(1.0, width)));
    return lines * font.size * 1.3;
}

double PrintMeasurer::headingHeight(const QString& text, const PrintFont& font, double width) const {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    double widest = 0;
    for (const QString& word : words) widest = std::max(widest, this->width(word, font));
    const double scale = widest > width && widest > 0 ? std::max(width, 1.0) / widest : 1;
    const double room = width / scale;
    const double space = this->width(QStringLiteral(" "), font);
    int lines = 1;
    double used = -space;
    for (const QString& word : words) {
        const double needs = this->width(word, font);
        if (used > 0 && used + space + needs > room) {
            ++lines;
            used = needs;
        } else {
            used += space + needs;
        }
    }
    return lines * font.size * 1.3 * scale;
}

double headingGrowth(const std::vector<PrintHeading>& headings, const PrintFont& line, const PrintMeasurer& measurer) {
    double tallest = 0;
    for (const PrintHeading& heading : headings)
        if (!heading.text.isEmpty())
            tallest = std::max(tallest, measurer.headingHeight(heading.text, heading.font, heading.width));
    const double oneLine = measurer.headingHeight(QStringLiteral("X"), line, std::numeric_limits<double>::max());
    return std::max(0.0, std::ceil(tallest - oneLine));
}

PrintTableLayout::PrintTableLayout(const PrintedReport& printed, double pageWidth, const PrintMeasurer& measurer)
    : printed_(&printed), measurer_(&measurer) {
    const Report& report = printed.report;
    valueCount_ = static_cast<int>(report.columns.size()) + (report.showsChange ? 1 : 0);

    // The widest figure of the whole report, each in its own row's font (a grand total prints
    // larger than the lines above it), so that every page of it has the same columns and no
    // figure is wider than its column at the table's scale. Measured once, cell by cell.
    double figureNeeds = 0;
    double percentNeeds = 0;
    bool any = false;
    for (const ReportRow& row : report.rows) {
        if (isHeading(row)) continue;
        const PrintFont font = figureFont(row);
        const auto need = [&](const PrintCell& cell) { return std::ceil(measurer.width(cell.text, font)) + 2; };
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            any = any || row.values[i].has_value();
            figureNeeds = std::max(figureNeeds, need(value(row.values[i], i)));
        }
        if (showsChange() && changeShown(row)) figureNeeds = std::max(figureNeeds, need(change(row)));
        if (showsPercent()) percentNeeds = std::max(percentNeeds, need(percent(row)));
    }
    percentWidth_ = showsPercent() ? std::max(leastPercentWidth, percentNeeds) : 0;
    const double figure = any ? figureNeeds + 4 : 4;
    double heading = 0;
    // The least a column may give its heading: its widest word at the headings' least scale (it
    // wraps between its words).
    double headingLeast = 0;
    std::vector<QString> headings = printed.columnTitles;
    if (report.showsChange) headings.push_back(trc("Change", "difference"));
    for (const QString& title : headings) {
        if (title.isEmpty()) continue;
        heading = std::max(heading, std::ceil(measurer.width(title, baseHeadingFont)) + 2);
        for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            headingLeast =
                std::max(headingLeast, std::ceil(measurer.width(word, baseHeadingFont) * headingMinScale) + 2);
    }
    const double natural = std::max(figure, heading);
    const double share = (pageWidth - 96 - 150 - percentWidth_) / std::max(valueCount_, 1);
    width_ = natural <= 52 ? std::clamp(share, 40.0, 52.0) : std::min(std::max(share, 40.0), natural);
    const double percentRoom = showsPercent() ? percentWidth_ + spacing : 0;
    labelWidth_ = pageWidth - 96 - (width_ + spacing) * valueCount_ - percentRoom;
    // Column headings wider than their column print smaller, all at one size, before they wrap.
    const auto fitHeadings = [&] {
        if (heading > width_) headingScale_ = std::max(headingMinScale, width_ / heading);
    };
    fitHeadings();
    shareWithLabels(pageWidth, figureNeeds, headingLeast, fitHeadings);
    // Whatever the labels took, every figure fits its column whole: where the page cannot hold
    // the columns at the figures' size, the figures of the whole table print smaller, and the
    // figure columns and the % column share their room by what their widest figures need.
    if (any && figureNeeds > width_) fitFigures(figureNeeds, percentNeeds, pageWidth, fitHeadings);
    // The header row grows by the lines the tallest heading takes beyond one, wrapped in its column.
    std::vector<PrintHeading> row{{printed.firstHeading, baseHeadingFont, labelWidth_}};
    for (const QString& title : headings) row.push_back({title, headingFont(), width_});
    headerHeight_ = leastHeaderHeight + headingGrowth(row, baseHeadingFont, measurer);
}

void PrintTableLayout::fitFigures(double figureNeeds, double percentNeeds, double pageWidth,
                                  const std::function<void()>& fitHeadings) {
    const double room = valueCount_ * width_ + percentWidth_;
    const double percentShare = showsPercent() ? percentNeeds : 0;
    double scale = room / (valueCount_ * figureNeeds + percentShare);
    if (showsPercent() && percentShare * scale < leastPercentWidth)
        scale = (room - leastPercentWidth) / (valueCount_ * figureNeeds);
    scale = std::clamp(scale, 0.0, 1.0);
    width_ = figureNeeds * scale;
    if (showsPercent()) percentWidth_ = std::max(leastPercentWidth, percentShare * scale);
    figureScale_ = std::min(figureScale_, scale);
    labelWidth_ = pageWidth - 96 - (width_ + spacing) * valueCount_ - (showsPercent() ? percentWidth_ + spacing : 0);
    fitHeadings();
}

void PrintTableLayout::shareWithLabels(double pageWidth, double figureNeeds, double headingLeast,
                                       const std::function<void()>& fitHeadings) {
    // A label cut or wrapped while the figures have room to spare: the figure columns give up
    // their slack, down to what the widest figure in its own row's font needs (a little smaller), until the
    // longest label fits or the label column holds its share of the table.
    if (valueCount_ == 0) return;
    const PrintedReport& printed = *printed_;
    const Report& report = printed.report;
    const PrintMeasurer& measurer = *measurer_;
    const double table = pageWidth - 96;
    const double percentRoom = showsPercent() ? percentWidth_ + spacing : 0;
    double labelNeeds = std::ceil(measurer.width(printed.firstHeading, baseHeadingFont)) + 2;
    for (const ReportRow& row : report.rows) {
        const QString label = printed.labelOf(row);
        if (label.isEmpty()) continue;
        labelNeeds = std::max(labelNeeds, std::ceil(measurer.width(label, labelFont(row))) + 2 + labelIndent(row));
    }
    const double wanted = std::min(labelNeeds, table * labelShare);
    if (labelWidth_ >= wanted) return;
    const double room = (table - wanted - percentRoom) / valueCount_ - spacing;
    // Names wrapped onto a second line cost a page more than slightly smaller figures do: the
    // figures may shrink to `narrowedFigureScale`, all at one size, before a name wraps.
    const auto narrowTo = [&](double narrower) {
        if (narrower >= width_) return;
        width_ = narrower;
        labelWidth_ = table - (width_ + spacing) * valueCount_ - percentRoom;
        figureScale_ = std::min(1.0, width_ / figureNeeds);
        fitHeadings();
    };
    narrowTo(std::max({room, headingLeast, std::ceil(figureNeeds * narrowedFigureScale)}));

    // A name too long for two lines of the label column takes more, and a name over many lines
    // reads poorly beside its figures: the figures shrink further, to the least scale a table's
    // figures print at, until the longest name fits on two lines (or the label column holds its
    // share of the table).
    double twoLineNeeds = 0;
    for (const ReportRow& row : report.rows) {
        const QString label = printed.labelOf(row);
        if (label.isEmpty()) continue;
        twoLineNeeds = std::max(twoLineNeeds, std::ceil(measurer.width(label, labelFont(row)) * twoLineShare) + 2 +
                                                  labelIndent(row));
    }
    const double twoLines = std::min(twoLineNeeds, table * labelShare);
    if (labelWidth_ >= twoLines) return;
    const double roomForTwoLines = (table - twoLines - percentRoom) / valueCount_ - spacing;
    narrowTo(std::max({roomForTwoLines, headingLeast, std::ceil(figureNeeds * leastFigureScale)}));

    // Figures so large that even at their least scale the columns leave the labels no room (many
    // columns of twelve-digit amounts on a portrait page): the label column keeps what its
    // longest label wants, up to a quarter of the table, and the figures shrink to the rest.
    const double leastLabel = std::min(wanted, table / 4);
    if (labelWidth_ >= leastLabel) return;
    width_ = std::max(1.0, (table - leastLabel - percentRoom) / valueCount_ - spacing);
    labelWidth_ = table - (width_ + spacing) * valueCount_ - percentRoom;
    figureScale_ = std::min(figureScale_, width_ / figureNeeds);
    fitHeadings();
}

PrintFont PrintTableLayout::headingFont() const noexcept {
    return PrintFont{baseHeadingFont.size * headingScale_, baseHeadingFont.weight, false};
}

PrintFont PrintTableLayout::labelFont(const ReportRow& row) const noexcept {
    if (isCheck(row)) return PrintFont{9, PrintFont::Weight::regular, false};
    const PrintFont::Weight weight = isKey(row) || row.style == ReportRowStyle::section ? PrintFont::Weight::semibold
                                     : isEmphasised(row)                                ? PrintFont::Weight::medium
                                                                                        : PrintFont::Weight::regular;
    const double size = row.style == ReportRowStyle::grand ? 10.5 : row.style == ReportRowStyle::detail ? 8.5 : 9;
    return PrintFont{size, weight, false};
}

PrintFont PrintTableLayout::figureFont(const ReportRow& row) const noexcept {
    if (isCheck(row)) return PrintFont{figureSize(row), PrintFont::Weight::regular, !Format::isRightToLeft(Format::state().language)};
    const PrintFont::Weight weight = isKey(row)          ? PrintFont::Weight::semibold
                                     : isEmphasised(row) ? PrintFont::Weight::medium
                                                         : PrintFont::Weight::regular;
    return PrintFont{figureSize(row), weight, !Format::isRightToLeft(Format::state().language)};
}

bool PrintTableLayout::showsChange() const noexcept { return printed_->report.showsChange; }

bool PrintTableLayout::showsPercent() const noexcept {
    return printed_->report.showsChange && printed_->report.kind == ReportKind::profitAndLoss;
}

double PrintTableLayout::figureSize(const ReportRow& row) const noexcept {
    return (isPadded(row) ? 10.0 : 9.0) - (valueCount_ >= 9 ? 1.5 : 0.0);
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
    return RealizedIncome::heads(printed_->report, row);
}

bool PrintTableLayout::isCheck(const ReportRow& row) const { return printed_->isCheck(row); }

bool PrintTableLayout::isRuledKey(const ReportRow& row) const { return isKey(row) && !isCheck(row); }

bool PrintTableLayout::isPadded(const ReportRow& row) const {
    return row.style == ReportRowStyle::grand && !isCheck(row);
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

double PrintTableLayout::labelIndent(const ReportRow& row) const noexcept {
    if (isCheck(row)) return 0;
    switch (row.style) {
    case ReportRowStyle::detail: return 22;
    case ReportRowStyle::item: return row.indent * 10.0 + 12;
    case ReportRowStyle::group: return row.values.empty() ? 10 : 0;
    default: return 0;
    }
}

double PrintTableLayout::rowHeight(const ReportRow& row, double labelWidth) const {
    const double base = isCheck(row) ? checkHeight : baseHeight(row.style);
    const QString label = printed_->labelOf(row);
    if (label.isEmpty()) return base;
    // The label wraps in what its indent leaves of the column, as the painter lays it out.
    const PrintFont font = labelFont(row);
    const double needed = std::ceil(measurer_->width(label, font)) + 2 + labelIndent(row);
    if (labelWidth >= needed) return base;
    // Two lines of a tall script (Arabic) take more than the 11 points a second line adds. A
    // label is never cut: beside figures that leave it little room it takes the lines it needs.
    const double laid = measurer_->textHeight(label, font, std::max(10.0, labelWidth - labelIndent(row)));
    return std::max(base + 11, std::ceil(laid) + 2);
}

PrintCell PrintTableLayout::value(const std::optional<Decimal>& amount, std::size_t index) const {
    const Report& report = printed_->report;
    if (index < report.columns.size() && !report.columns[index].available) return {QStringLiteral("\u2014"), true};
    if (amount && ReportCells::countsUnits(report, static_cast<int>(index))) return {ReportCells::units(*amount), false};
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
