/*
 * Turns documents, tax deadlines, recurring items, investments and the month close into one sorted
 * list of dated reminders. `reminders` builds a `Window` of day numbers and passes it to five
 * collectors, which append to a shared vector. Most collectors describe the thing due as a
 * `Subject` and let `remindAll` make one reminder per lead day, dropping those whose day falls
 * outside the window. Stale prices and the month close have no lead days and push their reminders
 * directly. Collectors that ask for future events first widen the window by the largest lead day,
 * since a due date beyond the window can still have its reminder inside it.
 */
#include "core/planning/Reminders.h"

#include <algorithm>
#include <unordered_map>

#include "core/analytics/TaxDeadlines.h"
#include "core/documents/DocumentFigures.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/PaymentSchedule.h"
#include "core/records/Contact.h"
#include "core/recurring/RecurringSchedule.h"
#include "core/tax/TaxAccountOwed.h"

namespace kelvo {
namespace {

using Offsets = std::optional<std::set<std::int64_t>>;

// Day numbers (since 1970-01-01) keep offsets and horizons of any size away from the limits of
// `LocalDate`; a day is only made once it is known to lie within the window.
class Window {
public:
    // The horizon is cut at `farDate` and raised to at least -1. A horizon of 0 covers today
    // alone, while -5 becomes -1 and puts the last day one before the first, which is what `empty`
    // detects. Comparing with the distance to the limit first keeps a huge horizon from
    // overflowing the sum.
    Window(LocalDate today, std::int64_t horizon)
        : today_(today),
          first_(today.daysSinceUnixEpoch()),
          last_(first_ + std::max<std::int64_t>(-1, std::min(horizon, limit() - first_))) {}

    [[nodiscard]] LocalDate today() const { return today_; }
    [[nodiscard]] bool contains(std::int64_t day) const { return first_ <= day && day <= last_; }
    /// The last day of the look-ahead for a kind: the window's end plus its largest lead day.
    [[nodiscard]] LocalDate lookAhead(const Offsets& offsets) const {
        // The set is ordered, so its last element is the largest lead day. Negative offsets fall
        // after the due date and need no look-ahead, hence the floor of 0. With lead days 1, 7 and
        // 30 the search runs 30 days past the window's end.
        const std::int64_t most = offsets && !offsets->empty() ? std::max<std::int64_t>(*offsets->rbegin(), 0) : 0;
        return LocalDate::fromDaysSinceUnixEpoch(std::min(last_, limit()) + std::min(most, limit() - last_));
    }
    [[nodiscard]] bool empty() const { return last_ < first_; }

private:
    static std::int64_t limit() { return farDate.daysSinceUnixEpoch(); }
    LocalDate today_;
    std::int64_t first_;
    std::int64_t last_;
};

struct Subject {
    Reminder::Kind kind;
    std::string prefix;
    LocalDate due;
    std::string name;
    std::optional<std::string> number;
    std::optional<Money> amount;
};

void remind(std::vector<Reminder>& out, const Window& window, const Subject& s, std::int64_t offset) {
    // A positive offset lies before the due date and a negative one after it: for a due day
    // numbered 20000, offset 7 gives 19993 and offset -1 gives 20001. The range check must come
    // before the day number is turned into a `LocalDate`.
    const std::int64_t day = s.due.daysSinceUnixEpoch() - offset;
    if (!window.contains(day)) return;
    // The offset ends the id, so the reminders of one subject on different lead days stay
    // distinct.
    out.push_back({s.prefix + "." + std::to_string(offset), s.kind, LocalDate::fromDaysSinceUnixEpoch(day), s.due,
                   s.name, s.number, s.amount});
}

void remindAll(std::vector<Reminder>& out, const Window& window, const Subject& s, const Offsets& offsets,
               bool leadDaysOnly = false) {
    if (!offsets) return;
    for (const std::int64_t k : *offsets) {
        if (!leadDaysOnly || k >= 0) remind(out, window, s, k);
    }
}

// The first `count` runs from `from` through `through`, asked for over growing ranges so that a
// far look-ahead does not list every run up to it.
std::vector<LocalDate> firstRuns(const RecurringItem& item, LocalDate from, LocalDate through, std::size_t count) {
    // The span grows from 64 to 512 to 4096 days, each pass listing again from `from`. A weekly
    // item has its three runs in the first pass, while a yearly one needs the third. The loop ends
    // at the latest when the span reaches `through`, and then fewer than `count` runs may come
    // back.
    std::int64_t span = 64;
    while (true) {
        const std::int64_t last = from.daysSinceUnixEpoch() + span;
        const bool whole = last >= through.daysSinceUnixEpoch();
        std::vector<LocalDate> runs =
            occurrences(item, from, whole ? through : LocalDate::fromDaysSinceUnixEpoch(last));
        if (runs.size() >= count || whole) {
            if (runs.size() > count) runs.resize(count);
            return runs;
        }
        span *= 8;
    }
}

std::string contactName(const AnalyticsBooks& books, const BusinessDocument& d) {
    const Contact* contact = d.contactID ? books.contact(*d.contactID) : nullptr;
    // Without a contact, or with an id the books do not find, the document's own number stands in
    // as the name.
    return contact ? contact->name : d.number;
}

void documents(const AnalyticsBooks& books, const ReminderSettings& settings, const Window& window,
               std::vector<Reminder>& out) {
    for (const BusinessDocument& d : books.books().documents) {
        // An open quote is reminded of until it is voided or converted. Quotes do not reach the
        // installment code below, because the next check skips documents with a quote status.
        if (d.quoteStatus == QuoteStatus::open && d.status != DocumentStatus::voided && !d.convertedTo) {
            remindAll(out, window,
                      {Reminder::Kind::quote, "quote." + d.id.toString(), d.dueDate, contactName(books, d), d.number,
                       Money(d.subtotal() + d.tax(books.taxCodes()), d.currency)},
                      settings.quotes);
        }
        if (d.status != DocumentStatus::issued || d.quoteStatus || d.isCreditNote()) continue;
        const bool bill = d.kind == DocumentKind::bill;
        // This check also guarantees that `settings.invoices` holds a set when the invoice branch
        // below dereferences it.
        if (bill ? !settings.bills : !settings.invoices) continue;
        for (const Installment& i : installments(d, books.taxCodes())) {
            // Paid installments have nothing left to remind of. One that is partly paid stays,
            // with its open amount rather than its full one.
            if (i.open <= Decimal()) continue;
            const std::string base = d.id.toString() + "." + std::to_string(i.term.value_or(0));
            Subject s{bill ? Reminder::Kind::bill : Reminder::Kind::invoiceDue,
                      (bill ? "bill." : "due.") + base,
                      i.dueDate,
                      contactName(books, d),
                      installmentLabel(d, i),
                      Money(i.open, d.currency)};
            if (bill) {
                // Bills take negative offsets as they are, so -3 gives a reminder of the same kind
                // three days after the due date.
                remindAll(out, window, s, settings.bills);
                continue;
            }
            // Negative offsets are held back here, since for invoices -1 has its own meaning: an
            // overdue reminder on the day after the due date, with its own kind and id prefix.
            // Other negative offsets produce nothing for invoices.
            remindAll(out, window, s, settings.invoices, true);
            if (settings.invoices->contains(-1)) {
                s.kind = Reminder::Kind::invoiceOverdue;
                s.prefix = "overdue." + base;
                remind(out, window, s, -1);
            }
        }
    }
}

void taxes(const AnalyticsBooks& books, const ReminderSettings& settings, const Window& window,
           std::vector<Reminder>& out) {
    if (!settings.tax) return;
    const std::vector<TaxDeadline> deadlines =
        taxDeadlines(books.books(), window.today(), window.lookAhead(settings.tax));
    // What a tax account owes today, under the one code that stands for it: codes that share an
    // account owe its balance once, as the calendar and Needs attention show it.
    std::unordered_map<Uuid, Decimal> owedByCode;
    // The balances are worked out only when there is a deadline to attach them to.
    if (!deadlines.empty()) {
        for (const TaxAccountOwed& owed : taxAccountsOwed(books.books(), books.ledger(), window.today()))
            owedByCode.emplace(owed.code->id, owed.balance);
    }
    for (const TaxDeadline& deadline : deadlines) {
        // What is owed today falls due on the code's next deadline only.
        std::optional<Money> amount;
        // Later deadlines of the same code carry no amount, and neither does one whose code is not
        // found among the owed balances or owes zero or less.
        if (nextDeadline(deadline.code, window.today()) == deadline.date) {
            const auto owed = owedByCode.find(deadline.code.id);
            if (owed != owedByCode.end() && owed->second > Decimal()) amount = Money(owed->second, books.books().reporting);
        }
        remindAll(out, window,
                  {Reminder::Kind::tax, "tax." + deadline.code.id.toString() + "." + deadline.date.toString(),
                   deadline.date, deadline.code.name, deadline.code.code, amount},
                  settings.tax);
    }
}

void recurringRuns(const AnalyticsBooks& books, const ReminderSettings& settings, const Window& window,
                   std::vector<Reminder>& out) {
    if (!settings.recurring) return;
    const LocalDate through = window.lookAhead(settings.recurring);
    for (const RecurringItem& item : books.books().recurring) {
        if (item.isPaused) continue;
        Reminder::Kind kind;
        // The order decides the kind: an attached invoice wins over the due action, and a varying
        // amount counts only when neither action matched. Items that fit none of these get no
        // reminder. A new branch must set `kind` or continue, as it has no initial value.
        if (item.invoice) {
            kind = item.invoice->isBill() ? Reminder::Kind::repeatingBill : Reminder::Kind::repeatingInvoice;
        } else if (item.dueAction == DueAction::createDraft) {
            kind = Reminder::Kind::recurringDraft;
        } else if (item.dueAction == DueAction::remind) {
            kind = Reminder::Kind::recurringRemind;
        } else if (item.varies()) {
            kind = Reminder::Kind::recurringDraft;
        } else {
            continue;
        }
        // Three runs per item is the cap, however far the horizon and lead days reach.
        std::vector<LocalDate> runs = firstRuns(item, window.today(), through, 3);
        for (const LocalDate& run : runs) {
            remindAll(out, window,
                      {kind, "repeat." + item.id.toString() + "." + run.toString(), run, item.name, std::nullopt,
                       item.amount},
                      settings.recurring);
        }
    }
}

void investments(const AnalyticsBooks& books, const ReminderSettings& settings, const Window& window,
                 std::vector<Reminder>& out) {
    if (!settings.investments) return;
    const std::vector<InvestmentCashEvent> events =
        investmentCashEvents(books.books(), window.today(), window.lookAhead(settings.investments));
    using K = InvestmentCashEvent::Kind;
    for (const InvestmentCashEvent& e : events) {
        // Builds a test for events of a given kind on the same holding and day as `e`. `kind` is
        // copied because the returned lambda outlives the call whose parameter it is.
        auto sameDay = [&](K kind) {
            return [&, kind](const InvestmentCashEvent& o) {
                return o.kind == kind && o.holding.id == e.holding.id && o.date == e.date;
            };
        };
        Decimal amount = e.amount;
        // Income paid on the day a holding matures is folded into the maturity. With a maturity of
        // 10000 and income of 250 that day, one reminder of 10250 results, and the income event is
        // skipped in the other branch.
        if (e.kind == K::maturity) {
            for (const InvestmentCashEvent& o : events) {
                if (sameDay(K::income)(o)) amount += o.amount;
            }
        } else if (std::any_of(events.begin(), events.end(), sameDay(K::maturity))) {
            continue;
        }
        const bool maturity = e.kind == K::maturity;
        remindAll(out, window,
                  {maturity ? Reminder::Kind::maturity : Reminder::Kind::investmentIncome,
                   "inv." + e.holding.id.toString() + (maturity ? ".m." : ".i.") + e.date.toString(), e.date,
                   e.holding.name, std::nullopt, Money(amount, books.books().reporting)},
                  settings.investments);
    }
    // Open market-valued positions other than deposits go stale 31 days after their price.
    for (const HoldingPosition& p : positions(books.books(), window.today(), std::nullopt, false)) {
        if (p.valuation != InvestmentValuation::market || p.holding.type == InvestmentType::deposits || !p.price) {
            continue;
        }
        const LocalDate priced = p.price->date;
        // A price of 1 March gives a reminder on 1 April. The price's own date goes into `due` and
        // into the id, so a newer price yields a new reminder. If the 31st day is already past,
        // none is made.
        const std::int64_t day = priced.daysSinceUnixEpoch() + 31;
        if (!window.contains(day)) continue;
        out.push_back({"price." + p.holding.id.toString() + "." + priced.toString(), Reminder::Kind::stalePrice,
                       LocalDate::fromDaysSinceUnixEpoch(day), priced, p.holding.name, std::nullopt, std::nullopt});
    }
}

void monthClose(const AnalyticsBooks& books, const ReminderSettings& settings, const Window& window,
                std::vector<Reminder>& out) {
    if (!settings.closeDay) return;
    // A close day below 1 counts as 1, and one past the month's end is pulled back to it below: 31
    // becomes 30 in April.
    const std::int64_t c = std::max<std::int64_t>(*settings.closeDay, 1);
    // With nothing closed yet, this early date lets the month-end comparison below pass.
    const LocalDate closed = books.books().closedThrough.value_or(LocalDate(1900, 1, 1));
    // Only this month and the next are looked at, so a longer horizon adds no further close
    // reminders.
    for (int ahead = 0; ahead < 2; ++ahead) {
        const LocalDate month = monthStart(window.today(), ahead);
        const LocalDate day(month.year(), month.month(), std::min<std::int64_t>(c, month.endOfMonth().day()));
        // The month to close is the one before: for a close day of 5, the reminder on 5 May has 30
        // April as its due date. It is left out once the books are closed through that date.
        const LocalDate due = month.addingDays(-1);
        if (!window.contains(day.daysSinceUnixEpoch()) || !(closed < due)) continue;
        out.push_back({"close." + month.toString(), Reminder::Kind::closeMonth, day, due, std::string(), std::nullopt,
                       std::nullopt});
    }
}

} // namespace

std::vector<Reminder> reminders(const AnalyticsBooks& books, const ReminderSettings& settings, LocalDate today,
                                std::int64_t horizon) {
    std::vector<Reminder> out;
    const Window window(today, horizon);
    if (window.empty()) return out;
    documents(books, settings, window, out);
    taxes(books, settings, window, out);
    recurringRuns(books, settings, window, out);
    investments(books, settings, window, out);
    monthClose(books, settings, window, out);
    // Ordering by day, then due date, then id makes the result independent of the order in which
    // the collectors ran, as long as ids differ.
    std::stable_sort(out.begin(), out.end(), [](const Reminder& a, const Reminder& b) {
        if (a.day != b.day) return a.day < b.day;
        if (a.due != b.due) return a.due < b.due;
        return a.id < b.id;
    });
    return out;
}

} // namespace kelvo
