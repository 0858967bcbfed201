#include "app/views/overview/model/OverviewText.h"

#include <algorithm>

#include "app/views/kit/model/GoalTexts.h"
#include "core/base/BidiText.h"
#include "core/money/Format.h"

namespace kelvo::OverviewText {

namespace {

// A signed figure as one piece in a right-to-left interface: left to the bidirectional
// algorithm, its sign would jump to the far end of the number ("$13.1K+") inside a sentence.
QString kept(const std::string& text) {
    const bool sign = text.starts_with('+') || text.starts_with('-') || text.starts_with(Format::minusSign);
    if (!sign || !Format::isRightToLeft(Format::state().language)) return QString::fromStdString(text);
    return QString::fromStdString(std::string(BidiText::firstStrongIsolate) + text + std::string(BidiText::popIsolate));
}

} // namespace

QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return kept(Format::money(amount, currency, showPlus));
}

QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return kept(Format::compact(amount, currency, showPlus));
}

QString compactNumber(const Decimal& amount) { return QString::fromStdString(Format::compact(amount, std::nullopt)); }

QString signedPercent(const Decimal& percent) { return QString::fromStdString(Format::signedPercent(percent, 1)); }

QString number(const Decimal& value, int decimals) { return QString::fromStdString(localeNumber(value, decimals)); }

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}

} // namespace kelvo::OverviewText
