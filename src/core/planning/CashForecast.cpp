/*
 * Builds a month-by-month cash outlook from four sources: the averaged other money, recurring
 * runs, open installments and investment cash events. The result vector is the shared state: each
 * source adds its amounts to the month that a date falls in. Dated sources are read from tomorrow
 * on, because the cash up to today is already in the opening balance. The closing loop has to come
 * last, since it nets the finished months and carries the balance from one to the next.
 */
#include "core/planning/CashForecast.h"

#include <algorithm>
#include <unordered_set>

#include "core/chart/ControlChecks.h"
#include "core/documents/DocumentFigures.h"
#include "core/investments/PaymentSchedule.h"
#include "core/planning/MonthFigures.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo {
namespace {

// The other money in and out of the recent months: entries that no recurring item, payment,
// investment or control account explains.
std::pair<Decimal, Decimal> otherMoney(const AnalyticsBooks& books, LocalDate today) {
    // Averages the cash of entries that the rest of the forecast does not predict. Recurring
    // entries, document payments, investment entries and anything touching a receivable or payable
    // control account are left out, as counting them here would put the same money into the
    // forecast twice.
    const Workspace& w = books.books();
    std::unordered_set<Uuid> payments;
    for (const BusinessDocument& d : w.documents) {
        for (const Payment& p : d.payments) payments.insert(p.entryID);
    }
    std::unordered_set<Uuid> controls;
    for (const DocumentKind kind : {DocumentKind::invoice, DocumentKind::bill}) {
        for (const Account& a : controlAccounts(w, kind)) controls.insert(a.id);
    }
    const std::vector<LocalDate> recent =
        recentMonths(books, std::max<std::int64_t>(w.forecastSettings.averageMonths, 0), today);
    Decimal in;
    Decimal out;
    for (const LocalDate& month : recent) {
        for (const EntryFacts& f : books.posted(month, month.endOfMonth())) {
            const JournalEntry& e = *f.entry;
            if (e.source.kind() == EntrySource::Kind::recurring || f.investment ||
                payments.contains(e.id) || std::any_of(e.lines.begin(), e.lines.end(), [&](const JournalLine& l) {
                    return controls.contains(l.accountID);
                })) {
                continue;
            }
            if (f.cash > Decimal()) {
                in += f.cash;
            } else {
                // The cash is zero or negative here, so subtracting it keeps the outgoing total a
                // positive amount.
                out -= f.cash;
            }
        }
    }
    // With no recent months the divisor is 1, so both averages come out as 0 instead of dividing
    // by zero.
    const Decimal n(static_cast<std::int64_t>(std::max<std::size_t>(recent.size(), 1)));
    return {roundedTo(in / n, 2), roundedTo(out / n, 2)};
}

// Counts calendar months and ignores the day: from 1 February to 15 April gives 2. The date must
// not lie in a month before the first one, as a negative difference would wrap in the unsigned
// result; the slot lambda catches those dates beforehand.
std::size_t monthIndex(LocalDate first, LocalDate date) {
    return static_cast<std::size_t>((std::int64_t{date.year()} - first.year()) * 12 + date.month() - first.month());
}

} // namespace

std::vector<ForecastMonth> forecast(const AnalyticsBooks& books, std::int64_t months, LocalDate today) {
    const Workspace& w = books.books();
    const std::size_t count = static_cast<std::size_t>(std::max<std::int64_t>(months, 1));
    const auto [otherIn, otherOut] = otherMoney(books, today);
    const LocalDate first = monthStart(today, 1);
    const LocalDate tomorrow = today.addingDays(1);
    // The last day of the last window: on 20 January with 3 months, the windows start on 1
    // February and end on 30 April.
    const LocalDate end = monthStart(today, static_cast<std::int64_t>(count)).endOfMonth();

    std::vector<ForecastMonth> result(count);
    for (std::size_t i = 0; i < count; ++i) {
        result[i].month = monthStart(today, static_cast<std::int64_t>(i) + 1);
        result[i].otherIn = otherIn;
        result[i].otherOut = otherOut;
    }
    // The first window also takes what falls due after today in the current month.
    auto slot = [&](LocalDate date) { return date < first ? std::size_t{0} : monthIndex(first, date); };

    std::vector<std::size_t> runs(count);
    for (const RecurringItem& item : w.recurring) {
        if (item.isPaused) continue;
        // An item that has made nothing yet counts as made through the day before its start, so
        // the start date itself can still be a run. Taking the later of that next day and tomorrow
        // leaves out runs already made and days already past.
        const LocalDate made = item.generatedThrough ? *item.generatedThrough : dayBefore(item.start);
        const LocalDate from = std::max(tomorrow, dayAfter(made));
        if (end < from) continue;
        // The counters are shared by all items, so they must be cleared before each one.
        std::fill(runs.begin(), runs.end(), 0);
        bool any = false;
        for (const LocalDate& run : occurrences(item, from, end)) {
            ++runs[slot(run)];
            any = true;
        }
        if (!any) continue;
        const Decimal amount = books.expectedAmount(item);
        const bool incoming = books.isIncoming(item);
        for (std::size_t i = 0; i < count; ++i) {
            if (runs[i] == 0) continue;
            // Rounds the month's total and not each run: three runs of 10.004 give 30.012 and so
            // 30.01, where rounding each run first would give 30.00.
            const Decimal v = roundedTo(amount * Decimal(runs[i]), 2);
            ForecastMonth& m = result[i];
            if (incoming) {
                m.recurringIn += v;
                m.recurringInByItem[item.id] += v;
            } else {
                m.recurringOut += v;
                m.recurringOutByItem[item.id] += v;
                m.recurringOutByAccount[item.debitAccountID] += v;
            }
        }
    }

    const Decimal collection = w.forecastSettings.overdueCollection;
    for (const BusinessDocument& d : w.documents) {
        if (d.status != DocumentStatus::issued || today < d.issueDate || d.isCreditNote() || d.isQuote()) continue;
        for (const Installment& inst : installments(d, books.taxCodes(), today)) {
            if (inst.open <= Decimal()) continue;
            // An installment due today counts as overdue. Moving it to tomorrow puts it in the
            // first window.
            const bool overdue = inst.dueDate <= today;
            const LocalDate date = overdue ? tomorrow : inst.dueDate;
            if (end < date) continue;
            Decimal a = inst.open;
            // The rate is document currency per unit of reporting currency, so 110 at a rate of
            // 1.1 becomes 100.
            if (d.currency != w.reporting && d.rate > Decimal()) a = a / d.rate;
            if (overdue && d.kind == DocumentKind::invoice) a = a * collection;
            ForecastMonth& m = result[slot(date)];
            (d.kind == DocumentKind::invoice ? m.invoicesDue : m.billsDue) += a;
        }
    }

    for (const InvestmentCashEvent& event : investmentCashEvents(books.books(), tomorrow, end)) {
        ForecastMonth& m = result[slot(event.date)];
        (event.kind == InvestmentCashEvent::Kind::income ? m.investmentIncome : m.maturing) += event.amount;
    }

    // Rounding comes before netting, so that the balance carried forward agrees with the rounded
    // figures in each month.
    Decimal running = books.cashOn(today);
    for (ForecastMonth& m : result) {
        m.recurringIn = roundedTo(m.recurringIn, 2);
        m.recurringOut = roundedTo(m.recurringOut, 2);
        m.invoicesDue = roundedTo(m.invoicesDue, 2);
        m.billsDue = roundedTo(m.billsDue, 2);
        running += m.net();
        m.endingCash = running;
    }
    return result;
}

} // namespace kelvo
