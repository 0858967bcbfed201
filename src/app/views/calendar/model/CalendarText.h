#pragma once

#include <optional>
#include <string_view>

#include <QString>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

/// How the calendar writes its figures and dates: in the formats' money style and the
/// interface language.
namespace kelvo::CalendarText {

/// The minus-free en dash of a zero figure and the em dash of a missing amount.
inline const QString zeroDash = QStringLiteral("\u2013");
inline const QString noAmount = QStringLiteral("\u2014");
/// Before a projected figure: "≈ ".
inline const QString projectedMark = QStringLiteral("\u2248 ");

/// `Format::money` of the amount, "+" before a positive one when `showPlus`.
[[nodiscard]] QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);
/// `Format::whole`: the amount in whole units.
[[nodiscard]] QString whole(const Decimal& amount, const CurrencyCode& currency, bool showPlus);
/// `Format::compact`: the short form.
[[nodiscard]] QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus);
/// The date by a template ("MMMd", "EEE", ...) in the interface language.
[[nodiscard]] QString date(LocalDate day, std::string_view dateTemplate, bool standalone = false);
/// "Mon, Dec 7": the weekday, a comma and the month and day.
[[nodiscard]] QString weekdayAndDay(LocalDate day, std::string_view weekdayTemplate = "EEE");
/// The text in capitals by the interface language's case rules.
[[nodiscard]] QString upper(const QString& text);

} // namespace kelvo::CalendarText
