#pragma once

#include <vector>

namespace kelvo {

/// How a printed table shares its width between a column of words (a name, a description,
/// which wraps) and columns of figures: each figure column as wide as its widest figure, the
/// words the rest. Where the page cannot hold the figures at their size and still leave the
/// words their least room, every figure of the table prints smaller, at one scale, so that a
/// figure is never cut.
struct FigureColumns {
    /// Each figure column's width, in the order of the needs.
    std::vector<double> widths;
    /// The width of the column of words.
    double label = 0;
    /// The share of their size the figures print at: 1, or less where the page is too narrow.
    double scale = 1;

    /// The columns of a table `width` wide whose figure columns need `needs` (the widest figure
    /// of each at its full size, with any room of its own), `gap` apart and apart from the
    /// words, which keep at least `labelLeast` (never more than half the table).
    [[nodiscard]] static FigureColumns fit(double width, const std::vector<double>& needs, double gap,
                                           double labelLeast);

    friend bool operator==(const FigureColumns&, const FigureColumns&) = default;
};

} // namespace kelvo
