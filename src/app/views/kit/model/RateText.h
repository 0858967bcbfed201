#pragma once

#include <QString>

#include "core/base/Decimal.h"
#include "core/money/CurrencyCode.h"

/// How the app writes an exchange rate and a currency's sign, the same on every screen that
/// shows a rate: entries, the ledger, banking, reconciliation, recurring items and settings.
namespace kelvo::RateText {

/// A rate of `currency` against `reporting` (units of `currency` per one unit of `reporting`) as
/// how many of one make one of the other, the number at least 1 first, each side written as the
/// number locale writes money (the sign before or after the figure): 150 JPY in dollar books
/// gives "¥150 = $1", 0.92 EUR gives "$1.0870 = €1", in a left-to-right isolate in a
/// right-to-left interface. "—" for a rate of zero or below.
[[nodiscard]] QString rateText(const Decimal& rate, const CurrencyCode& currency, const CurrencyCode& reporting);

/// One unit of `currency` by its code ("1 USD"), the side of a rate a typed figure is counted
/// against: the one in the number style's digits, as a count beside words ("١ USD" in Arabic), and
/// one left-to-right piece in a right-to-left interface, so the figure stays before the code
/// inside an Arabic sentence.
[[nodiscard]] QString oneUnit(const CurrencyCode& currency);

/// The sign money of `currency` is written with in the number locale ("$", "€"): one unit written
/// as money, less its digits, blanks and number marks; the code's letters when nothing is left.
[[nodiscard]] QString moneySign(const CurrencyCode& currency);

/// True when the number locale writes `currency`'s sign before the figure ("$1.00"), false when
/// after it ("1,00 €"): where a field showing the sign apart from its digits sets it.
[[nodiscard]] bool moneySignLeads(const CurrencyCode& currency);

} // namespace kelvo::RateText
