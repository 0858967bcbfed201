#pragma once

#include <optional>
#include <string_view>

#include "core/import/StatementCell.h"

namespace kelvo {

/// The decimal mark the numbers of a column or a file write, judged from all of them: a bank or
/// a broker writes its numbers one way, so a cell that shows its mark ("1,255.500", "12.50")
/// decides for a cell that leaves it open ("1.255").
class NumberMarks {
public:
    /// Takes in what one cell says (`StatementCell::markShown`).
    void add(std::string_view cell);
    /// Takes in what the cells of another column say.
    void add(const NumberMarks& other);

    /// The mark the cells show; none when they show none, or both.
    [[nodiscard]] std::optional<DecimalMark> shown() const;
    /// The mark that cells leave open when they show none and leave only that one open.
    [[nodiscard]] std::optional<DecimalMark> open() const;
    /// Whether a cell leaves its mark open.
    [[nodiscard]] bool anyOpen() const { return openPoint_ || openComma_; }

private:
    bool point_ = false;
    bool comma_ = false;
    bool openPoint_ = false;
    bool openComma_ = false;
};

/// The decimal mark amounts in a currency with `decimals` minor units read with: the mark the
/// cells show; else, for a mark they leave open, that mark when the currency has three decimals
/// or more ("1.255" Kuwaiti dinars) and the other one otherwise (a euro amount has no third
/// decimal: "1.255" is 1255 euros). None when the cells say nothing, or contradict each other.
[[nodiscard]] std::optional<DecimalMark> amountMark(const NumberMarks& marks, int decimals);

} // namespace kelvo
