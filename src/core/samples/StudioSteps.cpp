/*
 * Holds the steps that post the studio's activity: payouts, payroll, top-ups, card spending, tax,
 * document payments, trades, recurring runs and reconciliation. The entry steps build balanced
 * lines, number them through stepEntry and hand them to attempt. Balances, rates, returns and
 * entry numbers are read from w at the moment of the call, so a step sees just what earlier calls
 * recorded: charges, for example, must come before the payment that clears them.
 */
#include <array>
#include <string>

#include "core/banking/Reconciling.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentPayments.h"
#include "core/investments/TradeRecording.h"
#include "core/ledger/Ledger.h"
#include "core/recurring/DueRecurring.h"
#include "core/samples/StudioBuilder.h"
#include "core/tax/TaxReturn.h"
#include "core/tax/TaxReturnActions.h"

namespace kelvo {

namespace {

// The number is the next one in books for that date, so an entry has to be recorded before the
// next is built, or both could get the same number. A recurring item's id becomes the entry's
// source, which links it to that item.
JournalEntry stepEntry(const Workspace& books, LocalDate date, std::string memo, std::vector<JournalLine> lines,
                       std::optional<Uuid> recurringItem = std::nullopt) {
    auto entry = sampleEntry(nextEntryNumber(books, date), date, std::move(memo), std::move(lines));
    if (recurringItem) {
        entry.source = EntrySource::recurring(*recurringItem);
    }
    return entry;
}

/// "3/2025", months and years without leading zeros.
std::string monthYear(LocalDate date) { return std::to_string(date.month()) + "/" + std::to_string(date.year()); }

} // namespace

LocalDate StudioBuilder::day(int year, int month, int dayOfMonth) { return sampleWorkingDay(year, month, dayOfMonth); }

// Without an income account the payout is booked to templates.
void StudioBuilder::stripe(LocalDate date, const Decimal& amount, const Account* income) {
    const auto usd = CurrencyCode::usd();
    const Decimal one(1);
    auto entry =
        stepEntry(w, date, "Stripe payout",
                  {JournalLine::makeDebit(a.mercury, amount, usd, one),
                   JournalLine::makeCredit(income ? *income : a.templates, amount, usd, one, std::nullopt, &exempt)},
                  stripeItem.id);
    attempt("stripe " + date.toString(), [&](Workspace& books) { record(books, std::move(entry)); });
}

// month must be 1 to 12, since it indexes the names. The memo is built from the arguments, not
// from the date day() returns.
void StudioBuilder::payroll(int year, int month, int dueDay) {
    static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const LocalDate date = day(year, month, dueDay);
    const auto usd = CurrencyCode::usd();
    const auto idr = CurrencyCode::idr();
    const Decimal one(1);
    const bool first = year == 2025;
    const Decimal usGross(first ? 9'000 : 9'500);
    const Decimal jakartaGross(first ? 48'000'000 : 64'000'000);
    // At a rate of 0.05, 9,500 gross gives 475 withheld and 9,025 net. The line text "Withheld 5%"
    // is fixed, so it has to be changed along with the rate.
    const Decimal withheld = usGross * wht.rate;
    // Falls back to 1 when the books hold no rate for the day. The entry balances either way,
    // because both rupiah lines use the same amount and rate.
    const Decimal rupiahRate = w.rates.rate(idr, date).value_or(one);
    std::string memo =
        "Payroll · " + std::string(months[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(year);
    // One entry covers both teams and balances in each currency by itself: gross against net plus
    // withheld in dollars, and Jakarta's pay against Wise in rupiah. Its source is the US payroll
    // item.
    auto entry = stepEntry(w, date, memo,
                           {JournalLine::makeDebit(a.payroll, usGross, usd, one, "US team", &wht),
                            JournalLine::makeCredit(a.mercury, usGross - withheld, usd, one, "US team · net pay"),
                            JournalLine::makeCredit(a.withholding, withheld, usd, one, "Withheld 5%"),
                            JournalLine::makeDebit(a.payroll, jakartaGross, idr, rupiahRate, "Jakarta team"),
                            JournalLine::makeCredit(a.wise, jakartaGross, idr, rupiahRate, "Jakarta team")},
                           usPayroll.id);
    attempt(memo, [&](Workspace& books) { record(books, std::move(entry)); });
}

// The rate is rupiah per dollar: 4,000 dollars at 16,100 put 64,400,000 rupiah into Wise, and that
// line converts back to the 4,000 that leaves Mercury.
void StudioBuilder::topUp(LocalDate date, const Decimal& usd) {
    const Decimal one(1);
    const Decimal rate = w.rates.rate(CurrencyCode::idr(), date).value_or(one);
    auto entry = stepEntry(w, date, "Top up Wise · rupiah for payroll",
                           {JournalLine::makeDebit(a.wise, usd * rate, CurrencyCode::idr(), rate),
                            JournalLine::makeCredit(a.mercury, usd, CurrencyCode::usd(), one)});
    attempt("top up " + date.toString(), [&](Workspace& books) { record(books, std::move(entry)); });
}

// Raises what is owed on Amex without touching Mercury; payCard settles it later.
void StudioBuilder::card(LocalDate date, std::string memo, const Decimal& amount, const Account& account,
                         const Contact& vendor) {
    const auto usd = CurrencyCode::usd();
    const Decimal one(1);
    auto entry = stepEntry(
        w, date, memo,
        {JournalLine::makeDebit(account, amount, usd, one), JournalLine::makeCredit(a.amex, amount, usd, one)});
    entry.contactID = vendor.id;
    attempt("card · " + memo, [&](Workspace& books) { record(books, std::move(entry)); });
}

// Pays the whole card balance as of date, so charges dated later wait for another payment. Nothing
// is recorded when the balance is zero or negative.
void StudioBuilder::payCard(LocalDate date) {
    const Decimal owed = ledgerOf(w).balance(a.amex, date);
    if (owed.signum() <= 0) {
        return;
    }
    const auto usd = CurrencyCode::usd();
    const Decimal one(1);
    auto entry =
        stepEntry(w, date, "Amex payment",
                  {JournalLine::makeDebit(a.amex, owed, usd, one), JournalLine::makeCredit(a.mercury, owed, usd, one)});
    attempt("Amex payment " + date.toString(), [&](Workspace& books) { record(books, std::move(entry)); });
}

// Settles one return, found by its account and exact period start. It ends quietly when no return
// matches, nothing is owed or the return is already paid.
void StudioBuilder::payTax(const Account& account, LocalDate periodStart, LocalDate date) {
    const auto returns = taxReturns(w, date);
    const auto found = std::find_if(returns.begin(), returns.end(), [&](const TaxReturn& one) {
        return one.account.id == account.id && one.period.start == periodStart;
    });
    if (found == returns.end()) {
        return;
    }
    const TaxReturn& taxReturn = *found;
    const Decimal owed = taxReturn.netOwed();
    if (owed.signum() <= 0 || taxReturn.isPaid()) {
        return;
    }
    std::string memo;
    // Two codes A and B for the first quarter of 2025 give "A + B return · 1/2025–3/2025".
    for (const auto& code : taxReturn.codes) {
        memo += (memo.empty() ? "" : " + ") + code.code;
    }
    memo += " return · " + monthYear(taxReturn.period.start) + "–" + monthYear(taxReturn.period.end);
    const Decimal one(1);
    auto entry = stepEntry(w, date, memo,
                           {JournalLine::makeDebit(taxReturn.account, owed, w.reporting, one),
                            JournalLine::makeCredit(a.mercury, owed, w.reporting, one)});
    TaxPayment payment;
    payment.entryID = entry.id;
    payment.amount = owed.rounded(w.reporting.minorUnits(), RoundingMode::plain);
    payment.date = date;
    const std::optional<LocalDate> filedOn = taxReturn.filing ? taxReturn.filing->filedOn : std::nullopt;
    // The entry goes in before the payment that names it, within one attempt. Its id was copied
    // into payment earlier because the entry is moved away here.
    attempt(memo, [&](Workspace& books) {
        record(books, std::move(entry));
        (void)add(books, payment, taxReturn, filedOn, false);
    });
}

// Records the given amount, or what is left to pay when there is none. An unknown document id ends
// the call without an attempt.
void StudioBuilder::pay(const Uuid& documentID, LocalDate date, const std::optional<Decimal>& amount,
                        const Account* into) {
    const auto stored = std::find_if(w.documents.begin(), w.documents.end(),
                                     [&](const BusinessDocument& one) { return one.id == documentID; });
    if (stored == w.documents.end()) {
        return;
    }
    const BusinessDocument& document = *stored;
    const std::vector<TaxCode> codes(w.taxCodes.begin(), w.taxCodes.end());
    // What is left of the whole total after payments and credits; nothing on a credit note.
    const Decimal open = amount ? *amount : leftToPay(document, codes);
    const bool dollars = document.currency == CurrencyCode::usd();
    // The bank follows the document's currency unless into names one: dollars use Mercury and
    // other currencies Wise. The rate is 1 for dollars, otherwise the day's rate, or 1 when the
    // books have none.
    const Uuid bank = into ? into->id : dollars ? a.mercury.id : a.wise.id;
    const Decimal rate = dollars ? Decimal(1) : w.rates.rate(document.currency, date).value_or(Decimal(1));
    attempt("pay " + document.number,
            [&](Workspace& books) { (void)recordPayment(books, documentID, date, open, rate, bank); });
}

// The run is not limited to the retainer: it covers whatever runDueRecurring finds due. The result
// is the id of the first invoice made, or nothing when the run made none.
std::optional<Uuid> StudioBuilder::runRetainer(LocalDate through) {
    std::optional<Uuid> first;
    attempt("run recurring through " + through.toString(), [&](Workspace& books) {
        const auto run = runDueRecurring(books, through, {});
        if (!run.invoices.empty()) {
            first = run.invoices.front().id;
        }
    });
    return first;
}

void StudioBuilder::trade(InvestmentTrade trade) {
    attempt("trade " + trade.date.toString(),
            [&](Workspace& books) { (void)record(books, std::move(trade), EntrySource::manual()); });
}

std::set<Uuid> StudioBuilder::mercuryLines(LocalDate from, LocalDate through) const {
    return sampleBankLines(w, a.mercury.id, CurrencyCode::usd(), from, through);
}

// Starts on the day after the last finished statement, or on 1 January 2025 when there is none:
// after a statement of 31 January the next starts on 1 February. The closing balance is read from
// the books, so entries up to statementDate must be recorded first, and statements must be
// finished in date order.
void StudioBuilder::reconcile(LocalDate statementDate, LocalDate finishedOn) {
    const auto usd = CurrencyCode::usd();
    const auto last = lastFinishedReconciliation(w, a.mercury.id, usd);
    const LocalDate start = (last ? last->statementDate : LocalDate(2024, 12, 31)).addingDays(1);
    Reconciliation reconciliation;
    reconciliation.id = Uuid::random();
    reconciliation.accountID = a.mercury.id;
    reconciliation.currency = usd;
    reconciliation.statementDate = statementDate;
    reconciliation.statementBalance = ledgerOf(w).nativeBalance(a.mercury, usd, statementDate).amount;
    reconciliation.clearedLineIDs = mercuryLines(start, statementDate);
    const Uuid id = reconciliation.id;
    const std::string action = "reconcile Mercury " + statementDate.toString();
    // Finishing looks the reconciliation up by id, so it runs just when saving worked. The id was
    // copied beforehand because the record is moved into the save.
    if (attempt(action, [&](Workspace& books) { saveReconciliation(books, std::move(reconciliation)); })) {
        attempt(action, [&](Workspace& books) { finishReconciliation(books, id, finishedOn, false); });
    }
}

} // namespace kelvo
