/*
 * Builds what the panel of one tax return shows: title, status, steps, figures, account check,
 * match details and buttons. Most functions derive their answer from the return's status on
 * `today`, so they agree with each other only when given the same day. filedDay and paymentDay
 * supply the dates for the status line, the steps and the rows. The results are plain values and
 * the books are only read; footer names the actions on offer, and changesBooks tells which kinds
 * of action alter the books.
 */
#include "app/views/taxes/model/ReturnPanelModel.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Account.h"
#include "core/tax/TaxActionGroups.h"

namespace kelvo {

// In the order A, B, C, the id B has A and C around it, A has only a next and C only a previous.
// An id that is not listed has neither; if an id were listed twice, its first place would count.
Neighbours neighbours(const std::vector<std::string>& order, const std::string& id) {
    const auto found = std::find(order.begin(), order.end(), id);
    if (found == order.end()) return {};
    Neighbours around;
    if (found != order.begin()) around.previous = *(found - 1);
    if (found + 1 != order.end()) around.next = *(found + 1);
    return around;
}

namespace ReturnPanelModel {

namespace {

using Status = TaxReturn::Status;

// The day the return was filed: its filing's filed day, else its first payment's; today
// without a filing.
LocalDate filedDay(const TaxReturn& taxReturn, LocalDate today) {
    if (!taxReturn.filing) return today;
    return taxReturn.filing->filedOn.value_or(taxReturn.filing->paidOn);
}

// The day of the last payment, else the first payment's day; today without a filing.
LocalDate paymentDay(const TaxReturn& taxReturn, LocalDate today) {
    if (!taxReturn.filing) return today;
    const std::vector<TaxPayment> payments = taxReturn.filing->payments();
    // The last element is taken as the latest payment, which relies on payments() listing them by
    // day.
    return payments.empty() ? taxReturn.filing->paidOn : payments.back().date;
}

// " · due Jan 31 · in 3 days" (or "was due") after a status text, when the period has a due date.
QString withDue(const QString& text, const TaxReturn& taxReturn, LocalDate today, bool late) {
    if (!taxReturn.period.due) return text;
    const LocalDate due = *taxReturn.period.due;
    const QString when = late ? tr("was due %@", TaxTexts::monthDay(due)) : tr("due %@", TaxTexts::monthDay(due));
    return TaxTexts::joined({text, when, TaxTexts::dueWhen(due, today)});
}

} // namespace

QString headerText(const TaxReturn& taxReturn, const CurrencyCode& reporting) {
    std::vector<QString> parts{QString::fromStdString(taxReturn.account.code)};
    for (const TaxCode& code : taxReturn.codes) parts.push_back(QString::fromStdString(code.code));
    parts.push_back(TaxTexts::kindName(taxReturn.kind()));
    parts.push_back(QString::fromStdString(reporting.rawValue()));
    return TaxTexts::joined(parts);
}

TitleBlock titleBlock(const TaxReturn& taxReturn, LocalDate today, const CurrencyCode& reporting) {
    const Status status = taxReturn.status(today);
    const TaxPeriod& period = taxReturn.period;
    TitleBlock block;
    block.title = TaxTexts::returnAndPeriod(taxReturn);
    // Keeps the range inside the period. For January 1 to March 31, February 10 gives a range up
    // to that day and April 5 one up to March 31. std::clamp needs a start that is not after the
    // end.
    const LocalDate until = std::clamp(today, period.start, period.end);
    block.period = TaxTexts::range(period.start, until);
    if (status == Status::collecting) block.period = TaxTexts::joined({block.period, tr("so far")});
    // Chooses between the whole net and the rest. A paid return keeps showing the net it was
    // settled for, while one that is collecting, changed or part paid shows what is still owed.
    // Part payment is asked of the return itself, so it counts whatever the status is.
    const bool net = taxReturn.isPaid() ||
                     (status != Status::collecting && status != Status::changed && !taxReturn.isPartPaid());
    block.amount = TaxTexts::money(net ? taxReturn.netOwed() : taxReturn.stillOwed(), reporting);
    block.status = statusLine(taxReturn, today, reporting);
    return block;
}

// Gives the text, symbol and colour for the status. For due and overdue the status itself settles
// whether the wording is late; for filed and part paid returns daysLate decides.
TaxStatusLine statusLine(const TaxReturn& taxReturn, LocalDate today, const CurrencyCode& reporting) {
    const Status status = taxReturn.status(today);
    const bool late = daysLate(taxReturn, today).has_value();
    const std::optional<LocalDate>& due = taxReturn.period.due;
    // Judges the timing by the last payment, so a return paid in two parts is measured by the
    // second. Without a due date there is nothing to measure and the text stays as it is.
    const auto timing = [&](const QString& text) {
        if (!due) return text;
        return TaxTexts::joined({text, TaxTexts::paymentTiming(paymentDay(taxReturn, today), *due)});
    };
    switch (status) {
    case Status::collecting: {
        QString text = tr("Collecting · the period ends %@", TaxTexts::monthDay(taxReturn.period.end));
        if (due) text = TaxTexts::joined({text, tr("due %@", TaxTexts::monthDay(*due))});
        return {text, QStringLiteral("circle.dashed"), ColorRole::textSecondary};
    }
    case Status::due:
        return {withDue(tr("Ready to pay"), taxReturn, today, false), QStringLiteral("calendar.badge.clock"),
                ColorRole::warning};
    case Status::overdue:
        return {withDue(tr("Owed"), taxReturn, today, true), QStringLiteral("exclamationmark.circle"),
                ColorRole::negative};
    case Status::paid:
        return {timing(tr("Paid %@", TaxTexts::monthDay(paymentDay(taxReturn, today)))),
                QStringLiteral("checkmark.circle"), ColorRole::positive};
    case Status::refunded:
        return {timing(tr("Received %@", TaxTexts::monthDay(paymentDay(taxReturn, today)))),
                QStringLiteral("checkmark.circle"), ColorRole::positive};
    case Status::filed: {
        const QString filed = TaxTexts::monthDay(filedDay(taxReturn, today));
        // A filed return is treated as having nothing to pay unless its filing says it was not
        // paid. From here on tax is still owed, and the colour follows the due date: neutral
        // without one, negative once late, a warning before that.
        if (!taxReturn.filing || taxReturn.filing->notPaid != true)
            return {tr("Filed %@ · nothing to pay", filed), QStringLiteral("doc.badge.checkmark"),
                    ColorRole::textSecondary};
        const QString text = tr("Filed %@ · not paid", filed);
        if (!due) return {text, QStringLiteral("doc.badge.checkmark"), ColorRole::textSecondary};
        if (late)
            return {withDue(text, taxReturn, today, true), QStringLiteral("exclamationmark.circle"),
                    ColorRole::negative};
        return {withDue(text, taxReturn, today, false), QStringLiteral("doc.badge.checkmark"), ColorRole::warning};
    }
    case Status::partPaid: {
        const QString text = tr("Part paid · %@ left", TaxTexts::money(taxReturn.remaining(), reporting));
        if (!due) return {text, QStringLiteral("circle.lefthalf.filled"), ColorRole::textSecondary};
        if (late)
            return {withDue(text, taxReturn, today, true), QStringLiteral("exclamationmark.circle"),
                    ColorRole::negative};
        return {withDue(text, taxReturn, today, false), QStringLiteral("calendar.badge.clock"), ColorRole::warning};
    }
    case Status::nothingToPay:
        return {tr("Nothing to pay · not marked filed"), QStringLiteral("minus.circle"), ColorRole::textSecondary};
    case Status::changed:
        return {withDue(tr("Changed since filing"), taxReturn, today, false),
                QStringLiteral("exclamationmark.triangle"), ColorRole::warning};
    }
    // Every case above returns, so this is reached only by a value outside the listed ones.
    return {};
}

std::optional<QString> changedNotice(const TaxReturn& taxReturn, LocalDate today, const CurrencyCode& reporting) {
    if (taxReturn.status(today) != Status::changed || !taxReturn.filing) return std::nullopt;
    // The filing was made with nothing to pay, so the whole computed amount is the difference.
    // With 120 computed now, the text says 120 was added to the period; with -120, that the tax
    // office owes 120.
    const Decimal difference = taxReturn.computedOwed();
    const QString filed = TaxTexts::monthDay(filedDay(taxReturn, today));
    if (difference.signum() < 0)
        return tr("Filed %@ with nothing to pay. Entries added since mean the tax office owes you %@. If they belong "
                  "here, file a correction and record the refund when it comes.",
                  filed, TaxTexts::money(-difference, reporting));
    return tr("Filed %@ with nothing to pay. Entries added since put %@ into the period. If they belong here, file a "
              "correction with your tax office and pay it.",
              filed, TaxTexts::money(difference, reporting));
}

// Gathers the steps that have a date first and orders them afterwards: the period, then what is
// done or late by date, then what is still to come, and last the filing and payment that have no
// date yet.
std::vector<FilingStep> steps(const TaxReturn& taxReturn, LocalDate today, const CurrencyCode& reporting) {
    using State = FilingStep::State;
    const Status status = taxReturn.status(today);
    const TaxPeriod& period = taxReturn.period;
    const std::optional<TaxFiling>& filing = taxReturn.filing;
    // The last day still belongs to the period: one that ends on March 31 has ended from April 1.
    const bool ended = period.end < today;
    const bool paid = taxReturn.isPaid();
    std::optional<LocalDate> paidDate;
    // A return filed at zero can count as paid without any money having moved, so it gets no
    // payment day and no "Paid" step.
    if (paid && filing && !filing->amount.isZero()) paidDate = paymentDay(taxReturn, today);
    std::optional<LocalDate> filedDate;
    if (filing) {
        filedDate = filing->filedOn;
        // Without a filing day, paidOn stands in for it only where no payment was made. Otherwise
        // it is the day of a payment and says nothing about when the return was filed.
        if (!filedDate && (filing->amount.isZero() || filing->notPaid == true)) filedDate = filing->paidOn;
    }
    const bool filedAtZeroAndPaid = paid && filing && filing->amount.isZero();

    const FilingStep periodStep = ended ? FilingStep{tr("Period ended"), TaxTexts::monthDay(period.end), State::done}
                                        : FilingStep{tr("Period ends"), TaxTexts::monthDay(period.end), State::pending};
    std::vector<std::pair<LocalDate, FilingStep>> dated;
    if (period.due) {
        const LocalDate due = *period.due;
        const QString day = TaxTexts::monthDay(due);
        FilingStep step{tr("Due"), day, State::pending};
        if (paidDate) {
            // Paying on the due day itself is in time: due January 31, a payment on January 31 is
            // "met" and one on February 2 is "late".
            const bool missed = due < *paidDate;
            step.value = TaxTexts::joined({day, missed ? tr("late") : tr("met")});
            step.state = missed ? State::late : State::done;
        } else if (daysLate(taxReturn, today)) {
            step.value = TaxTexts::joined({day, tr("late")});
            step.state = State::late;
        } else if (status == Status::nothingToPay || filedAtZeroAndPaid) {
            // Nothing has to be paid by this day, so the step is done without a word on whether it
            // was met.
            step.state = State::done;
        } else {
            // The due date is the next thing to act on only once the period is over; until then it
            // merely lies ahead.
            step.state = ended ? State::next : State::pending;
        }
        dated.emplace_back(due, std::move(step));
    }
    if (filedDate) {
        QString value = TaxTexts::monthDay(*filedDate);
        // A filing with nothing to pay shows the zero beside its day. One marked as not paid
        // leaves it out, because a zero would read as if no tax were owed. `filing` has a value
        // here, since filedDate is set only from one.
        if (filing->amount.isZero() && filing->notPaid != true)
            value = TaxTexts::joined({value, TaxTexts::money(Decimal(), reporting)});
        dated.emplace_back(*filedDate, FilingStep{tr("Filed"), value, State::done});
    }
    if (paidDate)
        dated.emplace_back(*paidDate, FilingStep{taxReturn.netOwed().signum() < 0 ? tr("Received") : tr("Paid"),
                                                 TaxTexts::monthDay(*paidDate), State::done});

    std::vector<FilingStep> shown{periodStep};
    std::vector<std::pair<LocalDate, FilingStep>> finished;
    // A missed due date counts as finished too, so it takes its place among the past days instead
    // of waiting with the open steps.
    for (const auto& step : dated)
        if (step.second.state == State::done || step.second.state == State::late) finished.push_back(step);
    // Filed January 20, due January 31 and paid February 2 come out in that order. Being stable,
    // the sort leaves steps of the same day as they were added: due, filed, paid.
    std::stable_sort(finished.begin(), finished.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& step : finished) shown.push_back(std::move(step.second));
    // Only the due step can be left here, as the filed and paid steps are added as done.
    for (const auto& step : dated)
        if (step.second.state == State::next || step.second.state == State::pending) shown.push_back(step.second);
    // A paid return whose filing day is unknown gets no step at all, rather than one that says it
    // is not filed.
    if (!filedDate && !paid) shown.push_back({tr("Filed"), tr("not yet"), State::pending});
    // Left out where there is no payment to wait for: nothing to pay, or filed at zero and
    // settled.
    if (!paidDate && status != Status::nothingToPay && !filedAtZeroAndPaid)
        shown.push_back({tr("Paid"), taxReturn.isPartPaid() ? tr("in part") : tr("not yet"), State::pending});
    return shown;
}

// Lists the tax figures and closes with an emphasised total in one of three ways: what is owed now
// for a return changed since filing, the net when no payment counts, or the payments followed by
// what is left.
std::vector<ReturnCardRow> cardRows(const TaxReturn& taxReturn, LocalDate today, const CurrencyCode& reporting) {
    const auto money = [&](const Decimal& value) { return TaxTexts::money(value, reporting); };
    const TaxCode::Kind kind = taxReturn.kind();
    const bool sales = kind == TaxCode::Kind::sales;
    // The rate names the amount only where every taxing code takes the same one: codes at 21 %
    // and 9 % on one account collect at both, and no one rate describes the sum.
    std::optional<Decimal> oneRate;
    bool mixed = false;
    for (const TaxCode& code : taxReturn.codes) {
        // Exempt codes take no part, so one code at 21 % beside an exempt one still names 21 %.
        if (code.kind == TaxCode::Kind::exempt) continue;
        // Must run before oneRate is replaced, as it compares with the code before. Once true it
        // stays true: rates of 21, 9 and 21 end as mixed although the last equals the first.
        mixed = mixed || (oneRate && *oneRate != code.rate);
        oneRate = code.rate;
    }
    const QString rate = oneRate && !mixed ? BidiText::separator() + TaxTexts::rateInWords(*oneRate) : QString();
    const QString minus = QStringLiteral("\u2212");
    std::vector<ReturnCardRow> rows;
    if (sales) {
        rows.push_back({tr("Taxable sales"), money(taxReturn.taxableSales)});
        if (!taxReturn.exemptSales.isZero()) rows.push_back({tr("Exempt sales"), money(taxReturn.exemptSales)});
    }
    if (!taxReturn.taxablePurchases.isZero())
        rows.push_back({TaxTexts::purchasesLabel(kind), money(taxReturn.taxablePurchases)});
    ReturnCardRow collected{TaxTexts::collectedLabel(kind) + rate,
                            money(taxReturn.collected), QStringLiteral("+")};
    // Outside sales returns a collected amount of zero adds nothing to the sum, so it loses its
    // plus sign.
    if (taxReturn.collected.isZero() && !sales) collected.sign.reset();
    rows.push_back(std::move(collected));
    // A sales return shows this row even at zero; the other kinds show it only when some tax was
    // reclaimed.
    if (!taxReturn.reclaimed.isZero() || sales)
        rows.push_back({tr("Tax paid on purchases"), money(taxReturn.reclaimed), minus});

    const Decimal net = taxReturn.computedOwed();
    if (taxReturn.status(today) == Status::changed) {
        // The zero is what was filed: this status belongs to a filing with nothing to pay, as
        // changedNotice words it. The function returns before any payment rows.
        rows.push_back({tr("Filed on %@", TaxTexts::monthDay(filedDay(taxReturn, today))), money(Decimal())});
        rows.push_back({tr("Net owed now"), money(taxReturn.stillOwed()), std::nullopt, true});
        return rows;
    }
    std::vector<TaxPayment> payments;
    // A filing marked as not paid and payments of zero add no rows, so such a return ends with the
    // plain net below. payments() hands out a list of its own, and moving from it leaves the
    // filing as it was.
    if (taxReturn.filing && taxReturn.filing->notPaid != true)
        for (TaxPayment& payment : taxReturn.filing->payments())
            if (!payment.amount.isZero()) payments.push_back(std::move(payment));
    if (payments.empty()) {
        // The label carries the direction and the amount loses its sign: a net of -80 reads as 80
        // owed back.
        rows.push_back({net.signum() < 0 ? tr("Owed back to you") : tr("Net owed"), money(net.magnitude()),
                        std::nullopt, true});
        return rows;
    }
    // Repeats the net as a subtotal before the payments are taken off. With nothing reclaimed
    // outside a sales return there was no subtraction above, and the row is left out.
    if (!taxReturn.reclaimed.isZero() || sales) rows.push_back({tr("Net owed"), money(net)});
    for (const TaxPayment& payment : payments)
        rows.push_back({payment.amount.signum() < 0 ? tr("Received %@", TaxTexts::monthDay(payment.date))
                                                    : tr("Paid %@", TaxTexts::monthDay(payment.date)),
                        money(payment.amount.magnitude()), minus});
    // With a net of 1,000 and a payment of 400, the last row shows 600 left. A paid return is set
    // to zero here without asking stillOwed.
    const Decimal left = taxReturn.isPaid() ? Decimal() : taxReturn.stillOwed().magnitude();
    ReturnCardRow last{net.signum() < 0 ? tr("Still owed back") : tr("Left to pay"), money(left), std::nullopt,
                       true};
    if (left.isZero()) last.valueColor = ColorRole::positive;
    rows.push_back(std::move(last));
    return rows;
}

// Compares the account's balance with what the returns explain; only exact equality matches. With
// 1,050 in the ledger and 1,000 from the returns, the line shows the 1,050 and names 50 as posted
// without a tax code.
TaxStatusLine checkLine(const TaxReturn& taxReturn, const TaxAccountCheck& check, const CurrencyCode& reporting) {
    const QString account = QString::fromStdString(taxReturn.account.displayName());
    if (check.ledger == check.returns) {
        if (taxReturn.isPaid())
            return {tr("%@ is clear for %@.", account, TaxTexts::periodTitle(taxReturn.period)),
                    QStringLiteral("checkmark.circle"), ColorRole::positive};
        return {tr("Matches %@: %@ in the account.", account, TaxTexts::money(check.ledger, reporting)),
                QStringLiteral("checkmark.circle"), ColorRole::positive};
    }
    return {tr("%@ shows %@: %@ was posted without a tax code", account, TaxTexts::money(check.ledger, reporting),
               TaxTexts::money(check.ledger - check.returns, reporting)),
            QStringLiteral("exclamationmark.triangle"), ColorRole::warning};
}

// Fills the block in stages and stops at the first thing missing. Without a filing there is only
// the explanation; without an entry id, or with an entry no longer in the books, the amount is
// added but no entry lines.
MatchBlock matchBlock(const TaxReturn& taxReturn, const Workspace& books,
                      const std::function<const Account*(const Uuid&)>& account) {
    MatchBlock block;
    const bool refund = taxReturn.filing && taxReturn.filing->amount.signum() < 0;
    block.explanation = refund ? tr("This refund reached %@ without a return, so Kelvo applied it to the oldest refund "
                                    "due on that account.",
                                    taxReturn.account.code)
                               : tr("This payment reached %@ without a return, so Kelvo applied it to the oldest open "
                                    "return on that account.",
                                    taxReturn.account.code);
    if (!taxReturn.filing) return block;
    const TaxFiling& filing = *taxReturn.filing;
    const std::vector<TaxPayment> payments = filing.payments();
    // Takes the first payment, not the sum: of 400 and then 600, it shows 400.
    block.amount = TaxTexts::money(payments.empty() ? Decimal() : payments.front().amount, books.reporting);
    if (!filing.entryID) return block;
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, *filing.entryID);
    if (!at) return block;
    const JournalEntry& entry = books.entries[*at];
    block.entry = entry;
    block.firstLine = TaxTexts::joined({TaxTexts::fullDate(entry.date), QString::fromStdString(entry.number)});
    QString source;
    // The source is the account of the first line that is not on the tax account. The loop ends
    // there even if that account is not found, so later lines are never tried and the source stays
    // empty.
    for (const JournalLine& line : entry.lines) {
        if (line.accountID == taxReturn.account.id) continue;
        // The lookup may be an empty function, which is treated like an account that is not found.
        if (const Account* found = account ? account(line.accountID) : nullptr)
            source = QString::fromStdString(found->displayName());
        break;
    }
    block.secondLine = TaxTexts::joined({QString::fromStdString(entry.memo), source});
    return block;
}

HowSection how(const TaxReturn& taxReturn, int taggedLines) {
    HowSection section;
    // A single code is named; any other number, none included, is given as a count.
    const QString codes = taxReturn.codes.size() == 1
                              ? QString::fromStdString(taxReturn.codes.front().code)
                              : trn("%ld codes", "1 code", static_cast<std::int64_t>(taxReturn.codes.size()));
    section.counts = TaxTexts::joined({codes, trn("%ld lines", "1 line", taggedLines)});
    QStringList names;
    for (const TaxCode& code : taxReturn.codes) names << BidiText::leftToRight(QString::fromStdString(code.code));
    section.lines.push_back({tr("From lines tagged %@ and everything posted to %@.", ListText::joined(names),
                                taxReturn.account.displayName()),
                             QStringLiteral("list.bullet"), ColorRole::textTertiary});
    section.lines.push_back({tr("Rates are what you set in Tax codes."), QStringLiteral("percent"),
                             ColorRole::textTertiary});
    if (taxReturn.period.due)
        section.lines.push_back({tr("The payment reminder for %@ is on your Calendar.",
                                    TaxTexts::monthDay(*taxReturn.period.due)),
                                 QStringLiteral("calendar"), ColorRole::textTertiary});
    return section;
}

// Counts lines, not entries: an entry with two lines tagged with the return's codes adds 2.
int taggedLineCount(const Workspace& books, const TaxReturn& taxReturn) {
    std::unordered_set<Uuid> codes;
    for (const TaxCode& code : taxReturn.codes) codes.insert(code.id);
    int count = 0;
    for (const JournalEntry& entry : books.entries) {
        // Only posted entries count, and both ends of the period belong to it: for one ending
        // March 31, an entry of that day is in and one of April 1 is out.
        if (entry.status != EntryStatus::posted || entry.date < taxReturn.period.start ||
            taxReturn.period.end < entry.date)
            continue;
        for (const JournalLine& line : entry.lines)
            if (line.taxCodeID && codes.contains(*line.taxCodeID)) ++count;
    }
    return count;
}

// Names the two kinds that leave the books alone, so a kind added later counts as changing them
// until it is listed here.
bool changesBooks(Action::Kind kind) {
    return kind != Action::Kind::exportReturn && kind != Action::Kind::openPaymentEntry;
}

// Decides the main action first, then finds a place for filing, and last fills the menu. Export
// moves out of the menu when neither button is taken.
Footer footer(const TaxReturn& taxReturn, LocalDate today, bool canUndo) {
    using Kind = Action::Kind;
    const Status status = taxReturn.status(today);
    const Action file{Kind::markFiled, QString::fromUtf8(textKey("Mark as filed…")), QStringLiteral("doc.badge.checkmark")};
    Footer footer;
    // Has to stay the first item, because the end of the function removes it by position.
    footer.menu.push_back({Kind::exportReturn, QString::fromUtf8(textKey("Export…")), QStringLiteral("square.and.arrow.down")});
    if (taxReturn.isPaid()) {
        // The one case where a paid return still has something to do: no tax to settle, but the
        // filing is not marked yet.
        if (status == Status::nothingToPay) footer.main = file;
    } else {
        // Money still to pay comes before a refund. A payment can be offered while the period is
        // collecting, but a refund waits until it is not.
        if (taxReturn.remaining().signum() > 0)
            footer.main = Action{Kind::recordPayment, QString::fromUtf8(textKey("Record payment")), QStringLiteral("banknote")};
        else if (taxReturn.refundDue().signum() > 0 && status != Status::collecting)
            footer.main = Action{Kind::recordRefund, QString::fromUtf8(textKey("Record refund")), QStringLiteral("banknote")};
        switch (status) {
        case Status::due:
        case Status::overdue: footer.secondary = file; break;
        // Filing takes the main place when no payment or refund has claimed it, otherwise the
        // second.
        case Status::nothingToPay:
            if (footer.main) footer.secondary = file;
            else footer.main = file;
            break;
        case Status::partPaid:
            // A part paid return can have a filing that came from its payment alone, so the filing
            // day decides whether filing is still on offer.
            if (!taxReturn.filing || !taxReturn.filing->filedOn) footer.secondary = file;
            break;
        case Status::changed:
            // The correction is offered only when the entries added since leave tax to pay, not
            // when they come to zero or to money owed back.
            if (taxReturn.computedOwed().signum() > 0)
                footer.secondary =
                    Action{Kind::markCorrectionFiled, QString::fromUtf8(textKey("Mark correction filed…")), QStringLiteral("doc.badge.checkmark")};
            break;
        default: break;
        }
    }
    if (taxReturn.filing) {
        const std::vector<TaxPayment> payments = taxReturn.filing->payments();
        // Opens the entry of the last payment, and only if that payment has one; an entry linked
        // to an earlier payment is not offered in its place.
        if (!payments.empty() && payments.back().entryID) {
            footer.paymentEntry = payments.back().entryID;
            footer.menu.push_back({Kind::openPaymentEntry, QString::fromUtf8(textKey("Open payment entry")), QStringLiteral("arrow.up.right")});
        }
    }
    if (canUndo) footer.menu.push_back({Kind::undoFiling, QString::fromUtf8(textKey("Undo filing")), QStringLiteral("arrow.uturn.backward")});
    footer.exportMain = !footer.main && !footer.secondary;
    // Export is now the main button, and leaving it in the menu would offer it twice.
    if (footer.exportMain) footer.menu.erase(footer.menu.begin());
    return footer;
}

} // namespace ReturnPanelModel
} // namespace kelvo
