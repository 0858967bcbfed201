/*
 * Derives payment dates, months and amounts for a bond or deposit, and lists the cash such
 * holdings should bring over a range of days. `nextPayment` and `investmentCashEvents` both walk
 * back from the maturity through `earlier`, so they agree on the dates, shortened month ends
 * included. `investmentCashEvents` takes each holding's position on the first day, turns the
 * quantity into interest and repayment, converts both to the reporting currency and sorts the
 * events of all holdings together.
 */
#include "core/investments/PaymentSchedule.h"

#include <algorithm>
#include <set>

#include "core/base/Error.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/HoldingReplay.h"

namespace kelvo {
namespace {

// A missing, zero or negative step means the holding pays at maturity only. The backward walks
// rely on this test: a step below 1 would never reach an earlier date, and their loops could not
// end.
bool paysOnSchedule(const Holding& holding) { return holding.paymentEveryMonths && *holding.paymentEveryMonths >= 1; }

/// The chain date before `date`; none when it would fall outside the calendar.
std::optional<LocalDate> earlier(LocalDate date, std::int64_t step) {
    try {
        return date.addingMonths(-step);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<LocalDate> nextPayment(const Holding& holding, LocalDate day) {
    if (!holding.maturity || !(day < *holding.maturity)) return std::nullopt;
    if (!paysOnSchedule(holding)) return holding.maturity;
    LocalDate current = *holding.maturity;
    // `current` is a payment date after `day` at every turn, and the walk stops once the date
    // before it no longer is. With maturity 31 Aug 2030, a step of 6 and `day` 27 Feb 2030, it
    // moves to 28 Feb 2030, finds 28 Aug 2029 too early and returns 28 Feb.
    for (;;) {
        const std::optional<LocalDate> before = earlier(current, *holding.paymentEveryMonths);
        if (!before || !(day < *before)) return current;
        current = *before;
    }
}

std::vector<int> paymentMonths(const Holding& holding) {
    if (!holding.maturity || !holding.paymentEveryMonths) return {};
    const std::int64_t step = *holding.paymentEveryMonths;
    if (step < 1 || step > 11) return {};
    std::set<int> months;
    // A November maturity with a step of 3 gives the offsets 0, 3, 6 and 9, hence months 11, 2, 5
    // and 8; the set returns them as 2, 5, 8, 11. The month is made zero-based for the remainder
    // and shifted back afterwards.
    for (std::int64_t k = 0; k * step <= 11; ++k) {
        months.insert(static_cast<int>((holding.maturity->month() - 1 + k * step) % 12) + 1);
    }
    return {months.begin(), months.end()};
}

std::optional<Decimal> payment(const Holding& holding, const Decimal& amount, std::optional<LocalDate> start) {
    if (!holding.rate || !(*holding.rate > Decimal(0))) return std::nullopt;
    std::int64_t months = 0;
    if (paysOnSchedule(holding)) {
        months = *holding.paymentEveryMonths;
    } else {
        if (!holding.maturity || !start) return std::nullopt;
        months = monthsBetween(*start, *holding.maturity);
    }
    // Rounding happens once, on the finished figure: 10,000 at 6 percent with a step of 6 months
    // gives 600 a year and 300 a payment.
    return (amount * *holding.rate / Decimal(100) * Decimal(months) / Decimal(12))
        .rounded(holding.currency.minorUnits(), RoundingMode::plain);
}

std::int64_t monthsBetween(LocalDate from, LocalDate to) {
    // From 15 Jan 2025 to 14 Jan 2027 the difference is 24 months, lowered to 23 because the last
    // month is not complete. By the same rule 31 Jan to 28 Feb counts as 0.
    std::int64_t months = (to.year() - from.year()) * 12 + (to.month() - from.month());
    if (to.day() < from.day()) --months;
    return months;
}

std::vector<InvestmentCashEvent> investmentCashEvents(const Workspace& books, LocalDate from, LocalDate through) {
    std::vector<InvestmentCashEvent> events;
    if (through < from) return events;
    const int scale = books.reporting.minorUnits();
    const auto rounded = [&](const Decimal& value) { return value.rounded(scale, RoundingMode::plain); };
    for (const Holding& holding : books.holdings) {
        if (holding.isArchived || (holding.type != InvestmentType::bonds && holding.type != InvestmentType::deposits)) {
            continue;
        }
        const HoldingHistory history = holdingHistory(books, holding.id);
        const HoldingPosition start = position(books, holding, history, from, std::nullopt);
        const Decimal held = start.quantity;
        if (!(held > Decimal(0))) continue;
        // The rate is units of the holding's currency per unit of the reporting currency, so
        // amounts are divided by it: 500 at 1.25 becomes 400. It stays 1 for holdings kept in the
        // reporting currency.
        Decimal rate(1);
        if (holding.currency != books.reporting) {
            const std::optional<Decimal> stored = books.rates.rate(holding.currency, from);
            // A stored rate of zero or less is no rate: it would be a divisor. Without one the
            // money is converted as the books converted what was paid for the holding.
            if (stored && *stored > Decimal(0)) {
                rate = *stored;
            } else if (start.cost > Decimal(0) && start.costNative > Decimal(0)) {
                rate = start.costNative / start.cost;
            }
        }
        const std::optional<LocalDate> maturity = holding.maturity;
        const bool maturesInRange = maturity && !(*maturity < from) && !(through < *maturity);
        if (holding.rate && *holding.rate > Decimal(0)) {
            const Decimal yearly = held * *holding.rate / Decimal(100);
            if (paysOnSchedule(holding) && maturity) {
                const std::int64_t step = *holding.paymentEveryMonths;
                const Decimal amount = rounded(yearly * Decimal(step) / Decimal(12) / rate);
                std::vector<InvestmentCashEvent> chain;
                // Dates after `through` are stepped over but not collected, because the chain has
                // to start at the maturity for shortened days to carry back correctly. A maturity
                // before `from` gives no dates at all.
                for (std::optional<LocalDate> date = maturity; date && !(*date < from); date = earlier(*date, step)) {
                    if (!(through < *date))
                        chain.push_back({holding, InvestmentCashEvent::Kind::income, *date, amount});
                }
                events.insert(events.end(), chain.rbegin(), chain.rend());
            } else if (!paysOnSchedule(holding) && maturesInRange) {
                // Interest paid in one sum runs from the first buy in the history, or from `from`
                // when there is none, and is counted in days over 365: 10,000 at 3.65 percent for
                // 100 days gives 100.
                LocalDate start = from;
                const auto buy = std::find_if(history.trades.begin(), history.trades.end(),
                                              [](const auto& t) { return t->kind == TradeKind::buy; });
                if (buy != history.trades.end()) start = (*buy)->date;
                const Decimal days(maturity->daysSince(start));
                events.push_back({holding, InvestmentCashEvent::Kind::income, *maturity,
                                  rounded(yearly * days / Decimal(365) / rate)});
            }
        }
        // The repayment does not depend on an interest rate, so a holding without one still brings
        // its quantity back at maturity.
        if (maturesInRange)
            events.push_back({holding, InvestmentCashEvent::Kind::maturity, *maturity, rounded(held / rate)});
    }
    // Comparing `kind` relies on `income` being declared before `maturity` in the enum; events
    // that tie on both keep the order of the holdings.
    std::stable_sort(events.begin(), events.end(), [](const InvestmentCashEvent& a, const InvestmentCashEvent& b) {
        if (a.date != b.date) return a.date < b.date;
        return a.kind < b.kind;
    });
    return events;
}

} // namespace kelvo
