#include "app/views/planner/model/PlannerText.h"

#include "app/l10n/CountText.h"
#include "app/l10n/L10n.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/GoalTexts.h"
#include "core/money/Format.h"

namespace kelvo::PlannerText {

namespace {

// A figure as one left-to-right piece right to left, its sign in front of its digits.
QString figure(const std::string& text) { return FigureText::piece(QString::fromStdString(text)); }

} // namespace

QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return figure(Format::money(amount, currency, showPlus));
}

QString whole(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return figure(Format::whole(amount, currency, showPlus));
}

QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return figure(Format::compact(amount, currency, showPlus));
}

QString percent(const Decimal& fraction) { return figure(Format::percent(fraction)); }

QString percentInWords(const Decimal& fraction) { return QString::fromStdString(CountText::percent(fraction)); }

QString signedPercent(const Decimal& percent) {
    // A change of nothing is still a change, and reads with its plus: "+0%".
    if (percent.isZero()) return figure("+" + Format::percentFigure(percent, 0));
    return figure(Format::signedPercent(percent, 0));
}

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}

QString monthLabel(LocalDate month) {
    // The year leads where the language writes it first ("27年2月"), as that language's own label.
    if (Format::yearLeadsMonth()) return date(month, "yyMMM", false);
    return date(month, "LLL", true) + QLatin1Char(' ') + date(month, "yy", false);
}

bool rightToLeft() { return Format::isRightToLeft(Format::state().language); }

} // namespace kelvo::PlannerText
