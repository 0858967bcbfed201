/*
 * Turns goal figures, states and dates into the localized words the goal views show, and adds up
 * the invoice amounts behind them. Numbers pass through signedMetric or sentenceMetric first, and
 * barCaption and targetWords then set the result into translated phrases. shareOfWay supplies the
 * progress fraction for both the caption and the separate figure, so the two agree. The functions
 * keep no state between calls, but the wording and the side of the sign follow the current
 * interface language. The invoice functions read the books directly and work on amounts that have
 * already been converted.
 */
#include "app/views/goals/model/GoalWords.h"

#include "core/documents/DocumentLists.h"

#include <algorithm>

#include "app/l10n/CountText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"
#include "core/documents/DocumentFigures.h"
#include "core/money/Format.h"

namespace kelvo::GoalWords {

namespace {

using K = GoalMetricKind;
using S = GoalStatus::State;

// Must stay the same character that withoutPlus strips, or unsigned figures would show a plus.
const std::string plusSign = "+";

bool rightToLeft() { return L10n::language() == AppLanguage::ar; }

QString withoutPlus(QString text) { return text.remove(QLatin1Char('+')); }


} // namespace

// The sign is read from the unrounded value and set aside, so the number itself is formatted from
// its magnitude. Zero gets no sign.
QString signedMetric(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency, bool compact) {
    const std::string sign = value.signum() > 0 ? plusSign : value.signum() < 0 ? std::string(Format::minusSign) : "";
    const Decimal magnitude = value.magnitude();
    QString text;
    switch (metric.kind()) {
    case K::overdueShare:
    // Shares are stored as fractions and a difference between them is told in points: 0.035
    // becomes 3.5.
    case K::grossMargin: text = tr("%@ pts", CountText::decimal(magnitude * Decimal(100), 1)); break;
    // Banker's rounding sends a tie to the even digit, so 2.25 months reads as 2.2 and, below,
    // 12.5 days as 12.
    case K::cashCoverMonths: text = tr("%@ months", CountText::decimal(magnitude.rounded(1, RoundingMode::bankers), 1)); break;
    case K::averageDaysToPay: text = tr("%@ days", CountText::decimal(magnitude.rounded(0, RoundingMode::bankers), 0)); break;
    default:
        // Money takes the signed value whole and returns here, so the sign worked out above is not
        // added a second time.
        return QString::fromStdString(compact ? Format::compact(value, currency, true)
                                              : Format::money(value, currency, true));
    }
    return QString::fromStdString(BidiText::signedNumber(sign, text.toStdString(), rightToLeft()));
}

QString sentenceMetric(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency) {
    if (!metric.isPercent()) return formatMetric(value, metric, currency);
    // The interface's own percentage of zero gives its digits, its sign and the side the sign
    // stands on; the value with its one decimal takes the zero's place.
    const QString zero = QString::fromStdString(CountText::decimal(Decimal(0), 0));
    QString written = QString::fromStdString(CountText::percent(Decimal(0)));
    const qsizetype at = written.indexOf(zero);
    // An empty zero would be found at position 0 and the number would be put in front of the whole
    // text, so it is ruled out along with a zero that isn't found.
    if (zero.isEmpty() || at < 0) return formatMetric(value, metric, currency);
    // A share of 0.1234 becomes 12.34 and then 12.3, which replaces only the digits of the written
    // zero.
    const Decimal percent = (value * Decimal(100)).rounded(1, RoundingMode::bankers);
    return written.replace(at, zero.size(), QString::fromStdString(CountText::decimal(percent, 1)));
}

// Taking the magnitude removes a minus beforehand; the plus that signedMetric gives a positive
// number is stripped afterwards.
QString unsignedMetric(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency, bool compact) {
    return withoutPlus(signedMetric(value.magnitude(), metric, currency, compact));
}

QString barCaption(const GoalStatus& status, const CurrencyCode& currency) {
    const Goal& goal = status.goal;
    // Archived is tested first, so such a goal shows neither a limit nor progress, whatever its
    // state.
    if (goal.isArchived) return tr("Not checked while archived");
    if (goal.kind == Goal::Kind::guardrail) {
        const bool atLeast = goal.direction == Goal::Direction::atLeast;
        const QString target = piece(sentenceMetric(goal.target, goal.metric, currency));
        const QString limit = atLeast ? tr("Minimum %@", target) : tr("Limit %@", target);
        if (status.state != S::breached) return limit;
        // The gap loses its direction here and the words below give it back: a limit of 0.30 with
        // a current value of 0.35 leaves 5 points "over", while a missed minimum is "short".
        const QString gap =
            piece(withoutPlus(signedMetric((status.current - goal.target).magnitude(), goal.metric, currency, false)));
        return limit + BidiText::separator() + (atLeast ? tr("%@ short", gap) : tr("%@ over", gap));
    }
    // Shares of the way stand among words: they take the number style's digits, as the points and
    // counts of the other captions do.
    const QString share = QString::fromStdString(CountText::percent(shareOfWay(status)));
    if (status.state == S::met) return tr("%@ · met", share);
    if (!status.expected) return share;
    return share + BidiText::separator() + tr("expected %@", QString::fromStdString(CountText::percent(*status.expected)));
}

// Progress runs from zero for a positive "at least" target unless the goal counts from its start;
// otherwise it runs from startValue. With target 25,000, start 5,000 and current 10,000 that gives
// 0.4 from zero, or 5,000 / 20,000 = 0.25 from the start.
Decimal shareOfWay(const GoalStatus& status) {
    const Goal& goal = status.goal;
    const bool atLeast = goal.direction == Goal::Direction::atLeast;
    const Decimal base = atLeast && !goal.countFromStart && goal.target > Decimal(0) ? Decimal(0) : goal.startValue;
    const Decimal span = goal.target - base;
    // A falling goal works too, as both differences are negative: from 50 to 30, now at 40, is -10
    // / -20 = 0.5. A zero span would divide by zero, so it counts as the whole way.
    const Decimal fraction = span.isZero() ? Decimal(1) : (status.current - base) / span;
    // Only the lower end is clamped; passing the target gives more than 1, such as 1.2 for 30,000
    // of 25,000.
    return fraction < Decimal(0) ? Decimal(0) : fraction;
}

QString shareFigure(const GoalStatus& status) {
    // percentFigure is given percent units, 40 for a share of 0.4, unlike CountText::percent,
    // which takes the fraction.
    return piece(QString::fromStdString(Format::percentFigure(shareOfWay(status) * Decimal(100), 0)));
}

// Keeps the part of a caption before its first dot, so "40% · met" gives "40%".
QString captionHead(const QString& caption) {
    // The dot, whatever spaces surround it: the separator's are wider right to left, and a
    // translation may write its own.
    const qsizetype at = caption.indexOf(QChar(0x00B7));
    if (at < 0) return caption;
    qsizetype end = at;
    while (end > 0 && caption.at(end - 1).isSpace()) --end;
    return caption.left(end);
}

QString targetWords(const Goal& goal, const CurrencyCode& currency) {
    const QString target = piece(sentenceMetric(goal.target, goal.metric, currency));
    if (goal.kind == Goal::Kind::target) return tr("of %@", target);
    return goal.direction == Goal::Direction::atLeast ? tr("minimum %@", target) : tr("limit %@", target);
}

// Gives the untranslated key, where stateChip gives the translated word; the two lists need the
// same wording.
const char* stateKey(GoalStatus::State state) {
    switch (state) {
    case S::met: return textKey("Met");
    case S::onPace: return textKey("On pace");
    case S::behind: return textKey("Behind");
    case S::healthy: return textKey("Healthy");
    case S::breached: return textKey("Breached");
    }
    return textKey("On pace");
}

CardChip stateChip(GoalStatus::State state) {
    using Tone = CardChip::Tone;
    switch (state) {
    case S::met: return {tr("Met"), Tone::positive, {}};
    case S::onPace: return {tr("On pace"), Tone::positive, {}};
    case S::behind: return {tr("Behind"), Tone::warning, {}};
    case S::healthy: return {tr("Healthy"), Tone::neutral, {}};
    case S::breached: return {tr("Breached"), Tone::negative, {}};
    }
    return {};
}

CardChip chip(const GoalStatus& status) {
    // Archiving hides the state, matching the order of tests in barCaption.
    if (status.goal.isArchived) return {tr("Archived"), CardChip::Tone::neutral, {}};
    return stateChip(status.state);
}

QString metricTitle(const GoalMetric& metric) {
    // The titles are the metric's own English names, listed here so that the translation
    // tables hold them.
    switch (metric.kind()) {
    case K::cash: return tr(textKey("Cash"));
    case K::netWorth: return tr(textKey("Equity (book value)"));
    case K::monthlyRecurringRevenue: return tr(textKey("Monthly recurring revenue"));
    case K::revenueThisMonth: return tr(textKey("Revenue this month"));
    case K::netIncomeThisMonth: return tr(textKey("Net income this month"));
    case K::spendingThisMonth: return tr(textKey("Spending this month"));
    case K::overdueShare: return tr(textKey("Overdue share of receivables"));
    case K::cashCoverMonths: return tr(textKey("Months of costs covered by cash"));
    case K::grossMargin: return tr(textKey("Gross margin"));
    case K::averageDaysToPay: return tr(textKey("Average days to pay"));
    case K::netCashFlowAverage: return tr(textKey("Net cash flow (3-month average)"));
    case K::investmentsValue: return tr(textKey("Investments value"));
    case K::investmentIncomeThisYear: return tr(textKey("Investment income this year"));
    case K::unrealizedGain: return tr(textKey("Unrealized gain on investments"));
    }
    // A kind missing from the list above falls back to the metric's own title.
    return tr(metric.title());
}

QString date(LocalDate day, const char* dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}

// Each entry is given the address of a document inside the books, so the result is usable only
// while those documents stay in place.
std::vector<OverdueInvoice> overdueInvoices(const Workspace& books, LocalDate today) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    std::vector<OverdueInvoice> found;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != DocumentKind::invoice || document.status != DocumentStatus::issued) continue;
        // The overdue amount only decides whether an invoice is listed; the figure recorded is its
        // whole open balance, for example 1,000 billed less 200 paid and 100 credited = 700.
        if (isPaid(document, codes) || !(overdueAmount(document, today, codes) > Decimal(0))) continue;
        // An invoice with no rate of its own nor in the books can't be added to the others.
        const Decimal open = document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
        if (const std::optional<Decimal> converted = convertedValue(books, document, open))
            found.push_back({&document, *converted});
    }
    // Largest first; the stable sort keeps invoices of equal amount in the order of the books.
    std::stable_sort(found.begin(), found.end(),
                     [](const OverdueInvoice& a, const OverdueInvoice& b) { return a.amount > b.amount; });
    return found;
}

// Unlike overdueInvoices, this also counts issued invoices that are not yet due.
Decimal owedToYou(const Workspace& books) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    Decimal owed;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != DocumentKind::invoice || document.status != DocumentStatus::issued) continue;
        if (isPaid(document, codes)) continue;
        // A credit note adds nothing to what is owed.
        const Decimal open = document.isCreditNote()
                                 ? Decimal(0)
                                 : document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
        // An invoice that can't be converted adds zero, which leaves the sum the same as skipping
        // it.
        owed += convertedValue(books, document, open).value_or(Decimal(0));
    }
    return owed;
}

// The amounts were converted when the list was built, so they can be added whatever currency each
// invoice was in.
Decimal total(const std::vector<OverdueInvoice>& invoices) {
    Decimal sum;
    for (const OverdueInvoice& invoice : invoices) sum += invoice.amount;
    return sum;
}

} // namespace kelvo::GoalWords
