#pragma once

#include <QString>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

struct BusinessDocument;

/// A figure (an amount, a percentage) kept as one left-to-right piece inside a right-to-left
/// sentence, its sign in front of its digits (`FigureText::piece`); unchanged in a
/// left-to-right interface.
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
