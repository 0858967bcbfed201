#pragma once

#include <QString>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

struct BusinessDocument;

/// `text` kept in its own direction inside a right-to-left sentence (a first-strong isolate in
/// a right-to-left interface), so an amount or a percentage placed after Arabic words keeps its
/// sign on its own side; unchanged in a left-to-right interface.
[[nodiscard]] QString isolated(const QString& text);

/// `amount` written as money in `currency`, unsigned (a negative amount keeps its minus), as
/// one piece in a right-to-left interface.
[[nodiscard]] QString moneyText(const Decimal& amount, const CurrencyCode& currency);

/// `date` as month abbreviation and day ("Mar 5") in the interface language.
[[nodiscard]] QString shortDate(LocalDate date);

/// What an invoice's overdue `amount` (in its own currency) adds to a total in `reporting`:
/// the amount itself in the reporting currency, else divided by the invoice's rate (units of
/// its currency per reporting unit). A rate not above zero, which only a file written by
/// another program can hold, adds the amount unconverted instead of breaking the total.
[[nodiscard]] Decimal overdueInReporting(const Decimal& amount, const BusinessDocument& invoice,
                                         const CurrencyCode& reporting);

} // namespace kelvo
