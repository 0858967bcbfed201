#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "app/store/state/ReportOptions.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ReportTableFit.h"

namespace kelvo {

/// One tile of the key figures strip above a report.
struct KeyFigure {
    /// The second line under the value.
    struct Second {
        enum class Kind : std::uint8_t {
            note,    ///< a quiet note
            check,   ///< a check mark or a warning with the text
            compare, ///< the compared figure, then the change in its colour
        };
        Kind kind = Kind::note;
        QString text;
        bool passed = true;
        std::optional<QString> change;
        ColorRole color = ColorRole::textSecondary;
        friend bool operator==(const Second&, const Second&) = default;
    };
    /// One segment of an age bar.
    struct Segment {
        Decimal amount;
        ColorRole color = ColorRole::aging1;
        QString title;
        /// `amount` written as the report's money, said with the title where the bar draws it.
        QString figure;
        friend bool operator==(const Segment&, const Segment&) = default;
    };

    /// Translated; also the tile's identity.
    QString label;
    /// The formatted amount; empty when the tile shows a bar.
    QString value;
    ColorRole color = ColorRole::textPrimary;
    std::optional<Second> second;
    std::optional<std::vector<Segment>> bar;
    friend bool operator==(const KeyFigure&, const KeyFigure&) = default;
};

/// How the strip lays its tiles out: one line at a value size, or lines of two.
struct KeyFigureRows {
    /// The tiles of each line, by index.
    std::vector<std::vector<int>> rows;
    double valueSize = 24;
    bool arrows = false;
    /// The trial balance's lone tile: at most 420 wide when the larger size fits.
    bool lone = false;
    friend bool operator==(const KeyFigureRows&, const KeyFigureRows&) = default;
};

/// The tiles of the key figures strip by report kind and how they share the strip's width.
namespace KeyFigures {

/// The tiles of `report` as built with `options`.
[[nodiscard]] std::vector<KeyFigure> figures(const ReportContext& context, const Report& report,
                                             const ReportOptions& options);
/// The column the tiles compare with: the compared column, else the previous fiscal year of a
/// by-year report; none when it is not available.
[[nodiscard]] std::optional<int> base(const Report& report);
/// The short heading of a column for comparisons: a whole month by its short name.
[[nodiscard]] QString baseTitle(const ReportContext& context, const Report& report, int column);
/// Whether the tiles fit one line of `width` at the value size `size`.
[[nodiscard]] bool fits(const std::vector<KeyFigure>& tiles, double size, bool arrows, double width,
                        const ReportMeasurer& measurer);
/// The slot of a tile without a bar in a line that holds a bar.
[[nodiscard]] double slotWidth(double width);
/// The lines of the strip at `width`.
[[nodiscard]] KeyFigureRows rows(const Report& report, const std::vector<KeyFigure>& tiles, double width,
                                 const ReportMeasurer& measurer);
/// An age bar's buckets as the bar and its legend draw them: those holding something (above
/// zero), each a segment and a swatch, in order; then the titles of the others, in one "none".
struct BarLegend {
    std::vector<const KeyFigure::Segment*> held;
    std::vector<QString> empty;
};
[[nodiscard]] BarLegend legend(const std::vector<KeyFigure::Segment>& bar);
/// The legend's "%@: none" text of the titles of buckets holding nothing; empty when all hold.
[[nodiscard]] QString noneText(const std::vector<QString>& empty);
/// What a screen reader says for `tile`: its label, its value (an age bar what it draws: each
/// bucket holding something with its amount, then, apart, those that hold none), and the line
/// under it.
[[nodiscard]] QString spokenText(const KeyFigure& tile);

} // namespace KeyFigures

} // namespace kelvo
