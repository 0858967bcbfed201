#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/money/CurrencyCode.h"

namespace kelvo {

class LedgerModel;

/// The three layouts of the general ledger table, widest first.
enum class LedgerTier : std::uint8_t {
    wide,    ///< Debit, Credit and Balance columns
    compact, ///< one Amount column (Dr/Cr), 20 wider, and Balance
    stacked, ///< one column, 20 wider, holding the amount over the balance
};

/// The column layout shared by the ledger table's header and every row: the tier, the width of
/// one amount column and of the date column. Chosen once per draw from the table's width and
/// the widest amount the table shows; the rows only read it.
struct LedgerColumns {
    /// Measures one line of text in the font of the widest figure (12 points, semibold, the
    /// amount font; the plain interface font in Arabic), in points.
    using Measure = std::function<double(std::string_view utf8)>;

    /// The fixed parts of a row the widths assume: 24 inset each side, 12 between columns.
    static constexpr double inset = 24;
    static constexpr double gap = 12;
    /// The least width of an amount column.
    static constexpr double minimumAmount = 84;
    /// The least width of the Dr/Cr label's box.
    static constexpr double minimumSide = 17;

    LedgerTier tier = LedgerTier::wide;
    double amount = minimumAmount;
    CurrencyCode reporting = CurrencyCode::usd();
    /// 74, or 96 when the period spans two calendar years (dates then carry their year).
    double dateWidth = 74;
    /// The width of the Dr/Cr label's box: 17, or the label's own width where it is wider.
    double side = minimumSide;

    /// What the compact Amount and the stacked column take beyond `amount`: the label's box and
    /// the 3 before it (20 with the usual labels).
    [[nodiscard]] double extra() const noexcept { return side + 3; }

    /// The layout for a table `width` points wide over `model` in `reporting`, with Dr/Cr labels
    /// `sideWidth` wide. Pure; the widest amount, negated when any balance is negative, is
    /// measured once.
    [[nodiscard]] static LedgerColumns make(const LedgerModel& model, const CurrencyCode& reporting, double width,
                                            bool crossesYear, const Measure& measure,
                                            double sideWidth = minimumSide);
    /// The tier a table `width` wide takes with these amount and date widths: wide from
    /// max(860, need), compact from max(680, need), stacked below.
    [[nodiscard]] static LedgerTier tierFor(double width, double amount, double dateWidth, double extra = 20);

    friend bool operator==(const LedgerColumns&, const LedgerColumns&) = default;
};

} // namespace kelvo
