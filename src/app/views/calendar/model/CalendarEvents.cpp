#include "app/views/calendar/model/CalendarEvents.h"

#include <algorithm>
#include <unordered_map>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/calendar/model/CalendarNavigation.h"
#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/analytics/TaxDeadlines.h"
#include "core/documents/DocumentPayments.h"
#include "core/investments/PaymentSchedule.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"
#include "core/records/InvestmentTrade.h"
#include "core/recurring/RecurringRuns.h"

namespace kelvo {

namespace {

using namespace CalendarNavigation;

// The interface's separator, wider in a right-to-left interface.
QString dot() { return BidiText::separator(); }

QString text(const std::string& value) { return QString::fromStdString(value); }

// A name from the books at the head of a chip's title: in its own isolate in a right-to-left
// interface, so one that opens with a figure ("12-month deposit · 4.6%") keeps its order.
QString named(const std::string& value) { return BidiText::firstStrong(text(value)); }

// The document's number and, for one of several instalments, which one ("INV-0016 · 2/3"): the
// number stays as printed, the instalment count takes the number style's digits.
QString installmentText(const BusinessDocument& document, const Installment& installment) {
    if (!installment.term) return text(document.number);
    return text(document.number) + dot() + text(L10n::number(*installment.term)) + QStringLiteral("/") +
           text(L10n::number(installment.count));
}

// Foreign amounts at their rate, to two places; a rate of zero or less leaves them as they are.
Decimal inReporting(const Decimal& amount, const CurrencyCode& currency, const Decimal& rate,
                    const CurrencyCode& reporting) {
    if (currency == reporting || rate <= Decimal()) return amount;
    return (amount / rate).rounded(2, RoundingMode::plain);
}

// The entry's memo; the memo the program wrote for a document's payment or refund, while it
// stands as written, in the interface language, as the contact's activity words it. A memo
// the user changed, or any other, is the books' own and shows as stored.
QString entryTitle(const CalendarBooks& books, const JournalEntry& entry) {
    const CalendarBooks::Settled* settled = books.settled(entry.id);
    if (!settled || entry.memo != paymentMemo(*settled->document, settled->refund)) return text(entry.memo);
    const bool invoice = settled->document->kind == DocumentKind::invoice;
    const std::string& number = settled->document->number;
    if (settled->refund) return invoice ? tr("Refund paid · %@", number) : tr("Refund received · %@", number);
    return invoice ? tr("Payment received · %@", number) : tr("Payment made · %@", number);
}

void addEntries(const CalendarBooks& books, LocalDate from, LocalDate through, std::vector<CalendarEvent>& out) {
    for (const JournalEntry* entry : books.entries(std::max(from, books.entriesStart()), through)) {
        if (entry->status == EntryStatus::void_) continue;
        const std::optional<Decimal> effect = books.cashEffect(*entry);
        if (entry->status == EntryStatus::posted && (!effect || effect->isZero())) continue;

        QStringList parts;
        if (const Contact* contact = books.contact(entry->contactID)) parts << text(contact->name);
        for (const JournalLine& line : entry->lines) {
            if (const std::string* bank = books.bankName(line.accountID)) {
                parts << text(*bank);
                break;
            }
        }
        const QString joined = parts.join(dot());

        CalendarEvent event;
        event.id = entry->id.toString();
        event.date = entry->date;
        event.title = entryTitle(books, *entry);
        event.open = showEntry(entry->id);
        if (entry->status == EntryStatus::draft) {
            event.kind = CalendarKind::draft;
            event.symbol = QStringLiteral("pencil");
            if (!effect) {
                event.subtitle = tr("Draft entry · doesn’t move cash");
                event.amount = entry->totalDebits(2);
                event.isNonCash = true;
            } else {
                event.subtitle = joined.isEmpty() ? tr("Draft") : tr("Draft") + dot() + joined;
                event.amount = effect;
            }
            event.action = CalendarAction{tr("Review"), *event.open};
        } else {
            event.subtitle = joined;
            event.amount = effect;
            const bool in = effect->signum() > 0;
            event.kind = in ? CalendarKind::moneyIn : CalendarKind::moneyOut;
            event.symbol = in ? QStringLiteral("arrow.down.left") : QStringLiteral("arrow.up.right");
        }
        out.push_back(std::move(event));
    }
}

QString dueActionLabel(DueAction action) {
    switch (action) {
    case DueAction::createDraft: return tr("Review drafts");
    case DueAction::remind: return tr("Confirm");
    case DueAction::record: return tr("Record");
    }
    return {};
}

void addRecurring(const CalendarBooks& books, LocalDate from, LocalDate through, std::vector<CalendarEvent>& out) {
    const CurrencyCode& reporting = books.reporting();
    for (const RecurringItem& item : books.books().recurring) {
        if (item.isPaused) continue;
        const bool incoming = books.isIncoming(item);
        QString subtitle = tr("Recurring");
        if (!(item.amount.currency == reporting))
            subtitle += dot() + FigureText::money(item.amount.amount, item.amount.currency);
        const CalendarTarget open = showRecurring(item.id);
        const QString label = dueActionLabel(item.dueAction);
        for (const LocalDate date : upcoming(item, from, through)) {
            CalendarEvent event;
            event.id = item.id.toString() + "-" + date.toString();
            event.date = date;
            event.title = text(item.name);
            event.subtitle = subtitle;
            // In the reporting currency at the rate for the run's day; with no rate at all the
            // subtitle's amount in the item's own currency is all it shows, and no cash counts it.
            if (const std::optional<Decimal> rate = recurringRate(books.books(), item, date)) {
                const Decimal amount = inReporting(item.amount.amount, item.amount.currency, *rate, reporting);
                event.amount = incoming ? amount : -amount;
            }
            event.kind = CalendarKind::planned;
            event.symbol = QStringLiteral("arrow.triangle.2.circlepath");
            event.open = open;
            event.action = CalendarAction{label, open};
            out.push_back(std::move(event));
        }
    }
}

void addDocuments(const CalendarBooks& books, LocalDate from, LocalDate through, std::vector<CalendarEvent>& out) {
    const LocalDate today = books.today();
    const bool todayInRange = from <= today && today <= through;
    for (const CalendarBooks::OpenDue& due : books.openDues()) {
        const BusinessDocument& document = *due.document;
        const Installment& installment = due.installment;
        const LocalDate shown = todayInRange ? std::max(today, installment.dueDate) : installment.dueDate;
        if (shown < from || through < shown) continue;
        const bool overdue = installment.dueDate < today;
        if (overdue && shown != today) continue;
        const bool bill = document.kind == DocumentKind::bill;

        Decimal amount = inReporting(installment.open, document.currency, document.rate, books.reporting());
        if (bill) amount = -amount;
        const Contact* contact = books.contact(document.contactID);
        QString title = text(contact ? contact->name : document.number);
        if (bill) title += dot() + tr("bill");
        const QString label = installmentText(document, installment);

        CalendarEvent event;
        event.id = "doc-" + document.id.toString() + "-" + std::to_string(installment.term.value_or(0));
        event.date = shown;
        event.title = title;
        event.subtitle = overdue ? tr("%@ · overdue", label) : label;
        event.amount = amount;
        event.kind = CalendarKind::due;
        event.isOverdue = overdue;
        event.symbol = overdue ? QStringLiteral("exclamationmark.circle")
                               : (bill ? QStringLiteral("doc.plaintext") : QStringLiteral("doc.text"));
        event.open = showDocument(document.id, bill);
        // A customer's payment is money received.
        event.action =
            CalendarAction{bill ? tr("Record…") : trc("Record payment…", "money in"), recordPayment(document.id)};
        out.push_back(std::move(event));
    }
}

// The subtitle of a deadline whose return stands as `status`: a filing or payment says so.
QString deadlineText(const TaxCode& code, std::optional<TaxReturn::Status> status) {
    using Status = TaxReturn::Status;
    const QString name = text(code.code);
    switch (status.value_or(Status::due)) {
    case Status::paid: return tr("Tax deadline · %@ · paid", name);
    case Status::refunded: return tr("Tax deadline · %@ · refunded", name);
    case Status::partPaid: return tr("Tax deadline · %@ · part paid", name);
    case Status::filed:
    case Status::changed: return tr("Tax deadline · %@ · filed", name);
    default: return tr("Tax deadline · %@", name);
    }
}

void addTaxes(const CalendarBooks& books, LocalDate from, LocalDate through, std::vector<CalendarEvent>& out) {
    const CalendarTarget open = showTaxes();
    // A past return shows what is left of it once, on one deadline of its account: under the
    // code that stands for the account when that code has the deadline, else the first code.
    struct Shown {
        std::size_t event;
        bool standsForAccount;
    };
    std::unordered_map<const TaxReturn*, Shown> shown;
    for (const TaxDeadline& deadline : taxDeadlines(books.books(), from, through)) {
        CalendarEvent event;
        std::optional<Decimal> owed;
        std::optional<TaxReturn::Status> status;
        const bool past = deadline.date < books.today();
        const TaxReturn* due = books.taxReturnDue(deadline.code, deadline.date);
        if (due && (past || due->filing)) {
            // A deadline gone by carries the return of its own period: what was left to pay of
            // it, or that it was filed or paid; never what the account owes today. So does a
            // deadline to come whose return is filed or paid already, in part or in full: the
            // money the account holds beyond that return falls due on a later deadline.
            status = due->status(books.today());
            const bool stands = books.standsForAccount(deadline.code);
            const auto [at, first] = shown.try_emplace(due, Shown{out.size(), stands});
            if (first || (stands && !at->second.standsForAccount)) {
                if (!first) out[at->second.event].amount.reset();
                at->second = Shown{out.size(), stands};
                owed = due->remaining();
            }
        } else if (!past && nextDeadline(deadline.code, books.today()) == deadline.date) {
            // What is owed today falls due on the code's next deadline only: a later deadline
            // carries what the months before it will owe, which no entry holds yet.
            owed = books.owedToday(deadline.code);
        }
        event.id = "tax-" + deadline.code.id.toString() + "-" + deadline.date.toString();
        event.date = deadline.date;
        event.title = text(deadline.code.name);
        event.subtitle = deadlineText(deadline.code, status);
        event.returnStatus = status;
        if (owed && *owed > Decimal()) event.amount = -*owed;
        event.kind = CalendarKind::tax;
        event.symbol = QStringLiteral("building.columns");
        event.open = open;
        event.action = CalendarAction{tr("Open in Taxes"), open};
        out.push_back(std::move(event));
    }
}

// An income trade dated after `trade` and no earlier than the first day of the month before
// `expected`'s: this year's payment is booked already.
bool paidAgain(const CalendarBooks& books, const InvestmentTrade& trade, LocalDate expected) {
    const LocalDate monthBefore = expected.startOfMonth().addingMonths(-1);
    const auto& trades = books.incomeTrades(trade.holdingID);
    return std::any_of(trades.begin(), trades.end(), [&](const InvestmentTrade* other) {
        return other != &trade && other->date > trade.date && !(other->date < monthBefore);
    });
}

} // namespace

std::vector<CalendarEvent> investmentEvents(const CalendarBooks& books, LocalDate from, LocalDate through) {
    std::vector<CalendarEvent> out;
    if (books.books().holdings.empty()) return out;
    const auto investment = [](const Holding& holding) {
        CalendarEvent event;
        event.kind = CalendarKind::investment;
        event.symbol = QStringLiteral("chart.line.uptrend.xyaxis");
        event.open = showHolding(holding.id);
        event.action = CalendarAction{tr("Open"), *event.open};
        return event;
    };
    for (const InvestmentCashEvent& cash : investmentCashEvents(books.books(), from, through)) {
        const bool maturity = cash.kind == InvestmentCashEvent::Kind::maturity;
        QString word;
        QString detail;
        if (maturity) {
            word = tr("matures");
            detail = tr("paid back");
        } else {
            word = cash.holding.type == InvestmentType::bonds ? tr("coupon") : tr("interest");
            detail = cash.holding.paymentEveryMonths == 6 ? tr("half-year interest") : tr("interest");
        }
        CalendarEvent event = investment(cash.holding);
        event.id = "inv-" + cash.holding.id.toString() + (maturity ? "-m-" : "-i-") + cash.date.toString();
        event.date = cash.date;
        event.title = named(cash.holding.name) + dot() + word;
        event.subtitle = tr("Investments") + dot() + detail;
        event.amount = cash.amount;
        out.push_back(std::move(event));
    }
    const int minor = books.reporting().minorUnits();
    for (const InvestmentTrade& trade : books.books().trades) {
        if (trade.kind != TradeKind::income || trade.incomeKind != InvestmentIncomeKind::dividend || trade.reinvested)
            continue;
        const Holding* holding = books.holding(trade.holdingID);
        if (!holding || holding->isArchived) continue;
        const LocalDate expected = trade.date.addingMonths(12);
        if (expected < from || through < expected) continue;
        if (!books.holdsToday(*holding) || paidAgain(books, trade, expected)) continue;
        CalendarEvent event = investment(*holding);
        event.id = "inv-div-" + trade.id.toString();
        event.date = expected;
        event.title = named(holding->name) + dot() + tr("dividend");
        event.subtitle = tr("Investments · expected, from last year");
        event.amount = trade.rate > Decimal() && trade.rate != Decimal(1)
                           ? (trade.amount / trade.rate).rounded(minor, RoundingMode::plain)
                           : trade.amount;
        out.push_back(std::move(event));
    }
    return out;
}

std::vector<CalendarEvent> calendarEvents(const CalendarBooks& books, LocalDate from, LocalDate through) {
    std::vector<CalendarEvent> out;
    addEntries(books, from, through, out);
    const LocalDate ahead = std::max(from, books.today().addingDays(1));
    if (!(through < ahead)) addRecurring(books, ahead, through, out);
    addDocuments(books, from, through, out);
    addTaxes(books, from, through, out);
    if (!(through < ahead)) {
        std::vector<CalendarEvent> investments = investmentEvents(books, ahead, through);
        std::move(investments.begin(), investments.end(), std::back_inserter(out));
    }
    const auto rank = [](const CalendarEvent& e) {
        if (e.isOverdue) return 0;
        if (e.isBooked()) return 1;
        return e.isNonCash ? 3 : 2;
    };
    std::stable_sort(out.begin(), out.end(), [&](const CalendarEvent& a, const CalendarEvent& b) {
        if (a.date != b.date) return a.date < b.date;
        const int ra = rank(a);
        const int rb = rank(b);
        if (ra != rb) return ra < rb;
        return a.amount.value_or(Decimal()).magnitude() > b.amount.value_or(Decimal()).magnitude();
    });
    return out;
}

} // namespace kelvo
