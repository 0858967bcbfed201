#pragma once

#include <QString>

#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"

namespace kelvo {

struct Workspace;

/// What the exchange-rate line under a foreign-currency amount shows: the typed rate and where
/// it comes from, the amount in the reporting currency, or the request to type a rate.
struct RateLine {
    /// The typed rate, when it reads as a number above 0.
    std::optional<Decimal> rate;
    /// Without a rate: "No rate for this date yet. Type how many %@ make one %@."
    QString warning;
    /// "= " and the amount in the reporting currency, with a rate and an amount above 0.
    std::optional<QString> converted;
    /// The rate, where it comes from and the extra text, joined by " · ".
    QString line;
    /// "Rate · %@ per %@", the caption of the rate field.
    QString fieldLabel;

    /// The line for the typed `text` of a rate of `currency` on `date` in `books`.
    [[nodiscard]] static RateLine of(const Workspace& books, const std::string& text, const CurrencyCode& currency,
                                     LocalDate date, const std::optional<Decimal>& amount,
                                     const std::optional<QString>& extra, const Locale& locale);
};

} // namespace kelvo
