/*
 * Derives a figure's relative change and whether a rise in it is welcome.
 */
#include "core/reports/ReportMath.h"

#include <string_view>

namespace kelvo::ReportMath {

std::optional<Decimal> percentChange(const Decimal& now, const Decimal& base) {
    if (base.isZero()) return std::nullopt;
    // A fall to zero still counts: 0 against 50 gives -1. From -200 to -100 gives 0.5, because
    // dividing by the magnitude keeps an improvement positive.
    if (!now.isZero() && now.isNegative() != base.isNegative()) return std::nullopt;
    return (now - base) / base.magnitude();
}

std::optional<bool> goodWhenUp(const ReportRow& row, ReportKind kind) {
    if (kind != ReportKind::profitAndLoss) return std::nullopt;
    // The first non-empty part of the dotted id; the whole id when it has none.
    std::string_view first = row.id;
    std::string_view rest = row.id;
    // Leading dots are skipped, so ".cost.rent" yields "cost".
    while (!rest.empty()) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        if (!part.empty()) {
            first = part;
            break;
        }
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    return first != "cost" && first != "operating";
}

} // namespace kelvo::ReportMath
