/*
 * Gathers which decimal marks the cells show or leave open, then settles on one mark for amounts.
 * Adding only ever sets flags, so cells and columns can be taken in in any order.
 */
#include "core/import/NumberMarks.h"

namespace kelvo {

void NumberMarks::add(std::string_view cell) {
    const StatementCell::MarkShown mark = StatementCell::markShown(cell);
    point_ = point_ || mark.shown == DecimalMark::point;
    comma_ = comma_ || mark.shown == DecimalMark::comma;
    openPoint_ = openPoint_ || mark.open == DecimalMark::point;
    openComma_ = openComma_ || mark.open == DecimalMark::comma;
}

void NumberMarks::add(const NumberMarks& other) {
    point_ = point_ || other.point_;
    comma_ = comma_ || other.comma_;
    openPoint_ = openPoint_ || other.openPoint_;
    openComma_ = openComma_ || other.openComma_;
}

std::optional<DecimalMark> NumberMarks::shown() const {
    // Equal flags mean that no mark was shown or that both were; neither case decides.
    if (point_ == comma_) return std::nullopt;
    return point_ ? DecimalMark::point : DecimalMark::comma;
}

std::optional<DecimalMark> NumberMarks::open() const {
    // A shown mark silences the open ones, even when both marks were shown, so amountMark then has
    // no answer.
    if (point_ || comma_ || openPoint_ == openComma_) return std::nullopt;
    return openPoint_ ? DecimalMark::point : DecimalMark::comma;
}

std::optional<DecimalMark> amountMark(const NumberMarks& marks, int decimals) {
    if (const std::optional<DecimalMark> shown = marks.shown()) return shown;
    const std::optional<DecimalMark> open = marks.open();
    if (!open) return std::nullopt;
    if (decimals >= 3) return open;
    // The open mark is taken to group thousands here, which leaves the other one for decimals.
    return *open == DecimalMark::point ? DecimalMark::comma : DecimalMark::point;
}

} // namespace kelvo
