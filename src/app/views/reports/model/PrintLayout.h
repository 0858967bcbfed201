#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "app/views/kit/model/PaperSize.h"
#include "app/views/reports/model/PrintedReport.h"

namespace kelvo {

struct PaperFrame;

/// How the report writer prints: paper, orientation, letterhead, commentary and the amount
/// scale asked for (the writer may fall back to full amounts).
struct ReportWriterOptions {
    bool branded = true;
    bool commentary = true;
    PaperSize paper = PaperSize::a4;
    ReportScale amounts = ReportScale::full;
    bool landscape = false;

    /// The page's width in points: the paper's, or its height in landscape.
    [[nodiscard]] double pageWidth() const noexcept { return landscape ? paperHeight(paper) : paperWidth(paper); }
    /// The page's height in points.
    [[nodiscard]] double pageHeight() const noexcept { return landscape ? paperWidth(paper) : paperHeight(paper); }
    friend bool operator==(const ReportWriterOptions&, const ReportWriterOptions&) = default;
};

/// A font of the printed pages: the interface family at a size in points, a weight, and the
/// amounts' monospaced face when `mono` is set.
struct PrintFont {
    enum class Weight : std::uint8_t { regular, medium, semibold };
    double size = 9;
    Weight weight = Weight::regular;
    bool mono = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

/// Measures one line of printed text; the painter measures with the fonts it draws with,
/// tests with fixed advances.
class PrintMeasurer {
public:
    virtual ~PrintMeasurer() = default;
    /// The typeset width of `text` on one line in `font`, in points.
    [[nodiscard]] virtual double width(const QString& text, const PrintFont& font) const = 0;
    /// The height `frame` leaves for a page's content between its letterhead and its foot. The
    /// painter lays the frame out to tell; a measurer without fonts gives the fixed allowance of
    /// `ReportPagination::tableRoom`.
    [[nodiscard]] virtual double contentHeight(const PaperFrame& frame) const;
    /// The height of `text` in `font` wrapped to `width` points. The painter lays it out; a
    /// measurer without fonts takes lines of 1.3 times the size, as many as the width needs.
    [[nodiscard]] virtual double textHeight(const QString& text, const PrintFont& font, double width) const;
    /// The height of a column's heading `text` in `font` over a column `width` wide, wrapped at
    /// its words and set smaller where one word is wider than the column, never cut. The painter
    /// lays it out; a measurer without fonts wraps its words by their widths, in lines of 1.3
    /// times the size.
    [[nodiscard]] virtual double headingHeight(const QString& text, const PrintFont& font, double width) const;
};

/// A column's heading as a header row prints it: its text in its font over a column `width` wide.
struct PrintHeading {
    QString text;
    PrintFont font;
    double width = 0;
};

/// What a header row as high as one line of `line` grows by to hold `headings`, each wrapped
/// over its column (`PrintMeasurer::headingHeight`): the height of the tallest beyond that line,
/// in whole points; 0 where each takes one line.
[[nodiscard]] double headingGrowth(const std::vector<PrintHeading>& headings, const PrintFont& line,
                                   const PrintMeasurer& measurer);

/// One figure cell of the printed table: its text and whether it is drawn in the faint ink.
struct PrintCell {
    QString text;
    bool faint = false;
    friend bool operator==(const PrintCell&, const PrintCell&) = default;
};

/// The geometry and texts of the printed report table, shared by the painter and the page
/// split so that a page never holds more rows than the painter draws on it. Holds a reference
/// to the prepared report, which must outlive it.
class PrintTableLayout {
public:
    PrintTableLayout(const PrintedReport& printed, double pageWidth, const PrintMeasurer& measurer);

    /// The number of value columns: the report's columns, and the Change column.
    [[nodiscard]] int valueCount() const noexcept { return valueCount_; }
    /// Whether the report prints a Change column, and a % column (profit and loss only).
    [[nodiscard]] bool showsChange() const noexcept;
    [[nodiscard]] bool showsPercent() const noexcept;
    /// The width of every value column and of the Change column.
    [[nodiscard]] double width() const noexcept { return width_; }
    /// The width of the % column: 44 points, or what its widest figure needs; 0 without one.
    [[nodiscard]] double percentWidth() const noexcept { return percentWidth_; }
    /// The width of the label column: what the page leaves beside the figures, widened to what
    /// the longest label needs (up to two fifths of the table) by narrowing the figure columns
    /// down to what their widest figure needs at `narrowedFigureScale` of its size, and to
    /// what their headings need on two lines; then, while the longest label would not fit on
    /// two lines, down to `leastFigureScale`.
    [[nodiscard]] double labelWidth() const noexcept { return labelWidth_; }
    /// The share of the table the label column may take from the figure columns.
    static constexpr double labelShare = 0.4;
    /// The least share the figures shrink to so that a long label keeps to one line.
    static constexpr double narrowedFigureScale = 0.85;
    /// The least share the figures of a table ever print at: where the page is too narrow for
    /// them, and so that the longest label fits on two lines rather than be cut.
    static constexpr double leastFigureScale = 0.6;
    /// The share of a label's one-line width that each of its two lines is taken to need (a
    /// little more than half: lines break between words).
    static constexpr double twoLineShare = 0.55;
    /// The size of the figures' font: 9 points (10 on a grand row), 1.5 smaller from nine value columns.
    [[nodiscard]] double figureSize(const ReportRow& row) const noexcept;
    /// The share the figures of the whole table print at: 1, or less when the widest one (in its
    /// own row's font) is wider than its column, so that every figure of a table prints whole
    /// and at one size. At least `leastFigureScale` unless the page cannot hold the columns even
    /// so.
    [[nodiscard]] double figureScale() const noexcept { return figureScale_; }
    /// The share (`headingMinScale` to 1) the column headings shrink to when the widest one is
    /// wider than its column; narrower still, a heading wraps at its words ("أغسطس ٢٠٢٦" beside
    /// long names), and one word wider than its column ("Anschaffungskosten") prints smaller
    /// still: a heading is never cut.
    [[nodiscard]] double headingScale() const noexcept { return headingScale_; }
    static constexpr double headingMinScale = 0.8;
    /// The font of the column headings, at `headingScale`.
    [[nodiscard]] PrintFont headingFont() const noexcept;
    /// The height of the header row: 20 points, and the height of the lines beyond one that its
    /// tallest heading takes.
    [[nodiscard]] double headerHeight() const noexcept { return headerHeight_; }
    static constexpr double leastHeaderHeight = 20;

    /// The font a row's label prints in.
    [[nodiscard]] PrintFont labelFont(const ReportRow& row) const noexcept;
    /// The font a row's figures print in, before the table's `figureScale`.
    [[nodiscard]] PrintFont figureFont(const ReportRow& row) const noexcept;

    /// A key line: a grand row, or one of the report's headline rows.
    [[nodiscard]] static bool isKey(const ReportRow& row);
    /// A heading: a section, or a group without figures.
    [[nodiscard]] static bool isHeading(const ReportRow& row);
    /// A subtotal or total, or a group with figures.
    [[nodiscard]] static bool isEmphasised(const ReportRow& row);
    /// The income sub-heading row of a realized-gains report.
    [[nodiscard]] bool isIncomeHeading(const ReportRow& row) const;
    /// The report's check line (`PrintedReport::isCheck`): quiet, its figures muted, no rule.
    [[nodiscard]] bool isCheck(const ReportRow& row) const;
    /// Drawn with a rule of ink above it and, when a grand row, its figures underlined twice:
    /// a key line that is not the check line.
    [[nodiscard]] bool isRuledKey(const ReportRow& row) const;
    /// Set apart by 4 points above and below: a grand row that is not the check line.
    [[nodiscard]] bool isPadded(const ReportRow& row) const;
    /// The least height of a row's style, in points.
    [[nodiscard]] static double baseHeight(ReportRowStyle style) noexcept;
    /// The printed height of `row` whose label column is `labelWidth` wide: the base height,
    /// 11 more when its label (in its own font, after its indent) needs a second line, or what
    /// its wrapped lines are high when that is more.
    [[nodiscard]] double rowHeight(const ReportRow& row, double labelWidth) const;
    /// The left indent of a row's label.
    [[nodiscard]] double labelIndent(const ReportRow& row) const noexcept;
    /// The least height of a check line: a little more than an item, as the screen sets it
    /// apart from the rows above.
    static constexpr double checkHeight = 20;

    /// The text of the figure in column `index`.
    [[nodiscard]] PrintCell value(const std::optional<Decimal>& value, std::size_t index) const;
    /// The change of a row between its first two values, "—" when it cannot be shown.
    [[nodiscard]] PrintCell change(const ReportRow& row) const;
    /// The percentage change of a row (profit and loss), "—" when there is none.
    [[nodiscard]] PrintCell percent(const ReportRow& row) const;
    /// Whether the change of `row` is shown (both values present, the second column available).
    [[nodiscard]] bool changeShown(const ReportRow& row) const;

private:
    // Narrows the figure columns (down to what `figureNeeds`, the widest figure, needs at the
    // least scales) while the labels want more room than they have.
    void shareWithLabels(double pageWidth, double figureNeeds, double headingLeast,
                         const std::function<void()>& fitHeadings);
    // Shrinks every figure of the table, and the columns with them, to what the page holds.
    void fitFigures(double figureNeeds, double percentNeeds, double pageWidth, const std::function<void()>& fitHeadings);

    const PrintedReport* printed_;
    const PrintMeasurer* measurer_;
    int valueCount_ = 0;
    double width_ = 40;
    double percentWidth_ = 0;
    double labelWidth_ = 0;
    double figureScale_ = 1;
    double headingScale_ = 1;
    double headerHeight_ = leastHeaderHeight;
};

} // namespace kelvo
