#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

/// What the printable tax return says: the business, the return and its period, its figure
/// lines, the tax account and codes, when it was paid, and when it was prepared. All in the
/// interface language. Pure apart from the formats' state.
namespace ReturnPaper {

/// One figure line: a label (translated), a value and whether it is the total.
struct Line {
    QString label;
    Decimal value;
    bool bold = false;
    friend bool operator==(const Line&, const Line&) = default;
};

struct Page {
    QString business;
    /// "Open · figures can change" while the books are not closed through the period's end, as
    /// every printed page of figures that can still change is marked; none once they are.
    std::optional<QString> mark;
    QString title;
    QString period;
    std::vector<Line> lines;
    QString account;
    std::optional<QString> paid;
    QString footnote;
};

/// The page of `taxReturn` for the business `business`, prepared on `today`, in books closed
/// through `closedThrough` (none: never closed).
[[nodiscard]] Page page(const TaxReturn& taxReturn, const QString& business, LocalDate today,
                        std::optional<LocalDate> closedThrough = std::nullopt);

} // namespace ReturnPaper
} // namespace kelvo
