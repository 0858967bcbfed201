/*
 * Holds the state and wording of a form that records one payment or refund against a document.
 * Opening it copies the document and prefills amount, rate, date and bank account. Amount and rate
 * stay as text in the form's locale and are parsed again on each use, so preview and commit work
 * from what the user typed. The preview is computed from the books and passed back in by the
 * caller to limit the amount, enable recording and word the result, so it has to match the current
 * fields. Committing posts with the same parsed values.
 */
#include "app/views/documents/model/PaymentForm.h"

#include <QStringList>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/documents/model/ModelSupport.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/RateText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentPayments.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Contact.h"

namespace kelvo {

using namespace ModelSupport;

namespace {

QString numberOf(const BusinessDocument& document) {
    return document.number.empty() ? tr("Draft") : qs(document.number);
}

} // namespace

// Picks the starting amount by case, with a refund tested first, so a document with a plan still
// gets the refund figure. A credit note opened without `refund`, and without a plan, matches no
// case and starts at zero.
PaymentForm PaymentForm::open(const BusinessDocument& document, const Workspace& books, LocalDate today, bool refund,
                              const Locale& locale) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    PaymentForm form;
    form.document = document;
    form.refund = refund;
    form.date = today;
    form.locale = locale;
    Decimal amount;
    if (refund) {
        // The smaller of what is due back and what was paid, with a negative paid sum counted as
        // zero. With 120 due and 100 paid, the form starts at 100; `most` applies the same cap to
        // the typed amount.
        amount = std::min(refundDue(document, codes), std::max(document.amountPaid(), Decimal()));
    } else if (document.hasPlan()) {
        // Adds up the open part of each term due by today, today included. Terms of 300 due
        // yesterday, 300 due today and 400 due next month give 600.
        Decimal dueNow;
        for (const Installment& installment : openInstallments(document, codes)) {
            if (installment.dueDate <= today) dueNow += installment.open;
        }
        // With nothing due yet, the next term's open part is offered instead; if there is no next
        // term either, the amount stays zero.
        if (dueNow > Decimal()) amount = dueNow;
        else if (const std::optional<Installment> next = nextInstallment(document, codes)) amount = next->open;
    } else if (!document.isCreditNote()) {
        amount = document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
    }
    // Written with the same locale that `typedAmount` parses with, so the prefilled text reads
    // back as the same number.
    form.amount = NumberInput::exactAmount(amount, document.currency.minorUnits(), locale);
    // The reporting currency needs no lookup, as its rate is 1. For other currencies the table may
    // have no rate for today, and then the document's own rate is used.
    const std::optional<Decimal> tableRate =
        document.currency == books.reporting ? std::optional<Decimal>(Decimal(1)) : books.rates.rate(document.currency, today);
    form.rate = NumberInput::exact(tableRate.value_or(document.rate), locale, 0);
    const auto bankAsset = [](const Account& a) { return a.isBank && a.type == AccountType::asset && !a.isArchived; };
    for (const Account& account : books.accounts) {
        // The first account, in the books' order, that holds the document's currency wins, even if
        // an account without that currency comes earlier.
        if (bankAsset(account) &&
            std::find(account.currencies.begin(), account.currencies.end(), document.currency) != account.currencies.end()) {
            form.bankID = account.id;
            break;
        }
    }
    // Second pass: the first bank asset account in whatever currency. If there is none, `bankID`
    // stays empty, and `canRecord` refuses until one is chosen.
    if (!form.bankID) {
        for (const Account& account : books.accounts) {
            if (bankAsset(account)) {
                form.bankID = account.id;
                break;
            }
        }
    }
    return form;
}

// A refund on a bill comes back to the user, so its title leaves out the "to" and the contact; for
// the other kinds the money goes to the contact.
QString PaymentForm::title(const Workspace& books) const {
    if (!refund) return recordTitle();
    if (document.kind == DocumentKind::bill) return tr("Record refund");
    const Contact* contact = contactOf(books, document.contactID);
    return tr("Record refund to %@", contact ? contact->name : std::string());
}

QString PaymentForm::subtitle(const Workspace& books) const {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const Contact* contact = contactOf(books, document.contactID);
    // The parts are isolated by the join; a name inside a sentence by itself.
    const QString name = contact ? qs(contact->name) : QString();
    QStringList parts;
    parts << numberOf(document);
    if (refund) {
        const QString due = money(refundDue(document, codes), document.currency);
        if (document.kind == DocumentKind::bill) {
            if (contact) parts << name;
            parts << tr("%@ due back to you", due);
        } else {
            parts << tr("%@ is owed %@", own(name), due);
        }
        return BidiText::joined(parts);
    }
    parts << name;
    const Decimal total = document.total(codes);
    // Stays zero for a credit note. With a plan the whole total is the base, not only the terms
    // due now, so this can be higher than the amount `open` prefilled.
    Decimal left;
    if (!document.isCreditNote()) {
        left = (document.hasPlan() ? total : document.billedTotal(codes)) - document.amountPaid() -
               document.amountCredited();
    }
    const QString shownLeft = money(left, document.currency);
    // The "left of" wording appears when the two figures differ: 300 paid on a total of 1,000
    // reads as 700 left of 1,000, an untouched 1,000 just as 1,000 left.
    if (left != total) parts << tr("%@ left of %@", shownLeft, money(total, document.currency));
    else if (document.kind == DocumentKind::invoice) parts << trc("%@ left to pay", "money in", shownLeft);
    else parts << tr("%@ left to pay", shownLeft);
    return BidiText::joined(parts);
}

QString PaymentForm::amountButton() const {
    if (refund) return tr("Full refund");
    return document.kind == DocumentKind::invoice ? trc("Pay all", "money in") : tr("Pay all");
}

QString PaymentForm::dateLabel() const {
    if (!refund) return QString::fromUtf8(textKey("Date"));
    return QString::fromUtf8(document.kind == DocumentKind::invoice ? textKey("Paid on") : textKey("Received on"));
}

// Follows the direction of the money: an invoice's payment and a bill's refund come in, while a
// bill's payment and an invoice's refund go out.
QString PaymentForm::accountLabel() const {
    const bool invoice = document.kind == DocumentKind::invoice;
    if (!refund && invoice) return tr("Into account");
    if (refund && !invoice) return tr("Received into");
    return tr("Paid from");
}

QString PaymentForm::recordTitle() const {
    if (refund) return tr("Record refund");
    // A customer's payment is money received; the languages that say so apart have an entry for it.
    return document.kind == DocumentKind::invoice ? trc("Record payment", "money in") : tr("Record payment");
}
QString PaymentForm::failureTitle() const {
    return QString::fromUtf8(refund ? textKey("Couldn’t record the refund") : textKey("Couldn’t record the payment"));
}

std::optional<Decimal> PaymentForm::typedAmount() const { return NumberInput::parse(amount, locale); }

// The rate text is ignored for the reporting currency. For others, text that can't be parsed
// becomes zero instead of stopping the caller, and preview and commit both receive that zero.
Decimal PaymentForm::postingRate(const Workspace& books) const {
    if (document.currency == books.reporting) return Decimal(1);
    return NumberInput::parse(rate, locale).value_or(Decimal());
}

// Gives none as long as the amount can't be parsed. An empty `bankID` is passed on as it is, so a
// preview can be asked for before an account is chosen.
std::optional<PaymentPreview> PaymentForm::preview(const Workspace& books) const {
    const std::optional<Decimal> typed = typedAmount();
    if (!typed) return std::nullopt;
    return paymentPreview(books, document.id, date, *typed, postingRate(books), bankID, refund);
}

// The highest amount that may be recorded. Without a preview it is zero, which makes `canRecord`
// refuse each positive amount.
Decimal PaymentForm::most(const std::optional<PaymentPreview>& preview, const BusinessDocument& document, bool refund) {
    if (!preview) return Decimal();
    // A refund never gives back more than was paid, whatever the credits say is due.
    if (refund) return std::min(preview->leftNow, std::max(document.amountPaid(), Decimal()));
    return preview->leftNow;
}

// Needs an amount above zero and up to the limit, and an account. With 80 left, 80 passes and
// 80.01 doesn't.
bool PaymentForm::canRecord(const std::optional<PaymentPreview>& preview) const {
    const std::optional<Decimal> typed = typedAmount();
    if (!typed || *typed <= Decimal()) return false;
    if (*typed > most(preview, document, refund)) return false;
    return bankID.has_value();
}

// Only returns the text for the amount field; the form itself stays unchanged.
std::string PaymentForm::payAll(const std::optional<PaymentPreview>& preview) const {
    return NumberInput::exactAmount(most(preview, document, refund), document.currency.minorUnits(), locale);
}

std::optional<QString> PaymentForm::balance(const Workspace& books) const {
    const Account* account = accountOf(books, bankID);
    if (!account) return std::nullopt;
    // In the currency the payment lands in on the account (a dollar and yen account paid in
    // yen shows its yen; a yen account paid in dollars its yen), never in one it does not hold.
    const CurrencyCode currency = bankCurrency(*account, document.currency, books.reporting);
    // Taken as of the form's date, so changing the date can change the balance shown.
    Decimal amount = ledgerOf(books).nativeBalance(*account, currency, date).amount;
    if (account->type == AccountType::liability) amount = -amount;
    return tr("Balance %@", money(amount, currency));
}

std::optional<QString> PaymentForm::banked(const std::optional<PaymentPreview>& preview) const {
    if (!preview || !preview->banked) return std::nullopt;
    const QString amount = money(preview->banked->amount, preview->banked->currency);
    // True for a payment on an invoice or a refund on a bill: comparing with `refund` flips the
    // direction once.
    const bool moneyIn = (document.kind == DocumentKind::invoice) != refund;
    return moneyIn ? tr("Received as %@", amount) : tr("Paid out as %@", amount);
}

// Moves the date and, for a foreign currency, the rate along with it. The old day is kept because
// `refreshedRate` compares both days and the rate typed so far; when it returns none, the rate
// text stays as it was.
void PaymentForm::setDate(const Workspace& books, LocalDate day) {
    if (day == date) return;
    const LocalDate before = date;
    date = day;
    if (document.currency == books.reporting) return;
    if (const std::optional<Decimal> refreshed =
            refreshedRate(books.rates, document.currency, NumberInput::parse(rate, locale), before, day))
        rate = NumberInput::exact(*refreshed, locale, 0);
}

// Builds the rows from top to bottom: two figures in the document's currency, or the booked and
// current values in the reporting currency when `foreign` is set, and then what is left
// afterwards.
std::vector<PaymentForm::ResultRow> PaymentForm::result(const Workspace& books, const PaymentPreview& preview) const {
    const bool invoice = document.kind == DocumentKind::invoice;
    const CurrencyCode& currency = document.currency;
    std::vector<ResultRow> rows;
    if (!preview.foreign) {
        QString label;
        if (refund) label = invoice ? tr("Refund due now") : tr("Refund due to you");
        else label = invoice ? tr("Left to collect now") : tr("Left to pay now");
        rows.push_back({ResultRow::Kind::plain, label, money(preview.leftNow, currency)});
        rows.push_back({ResultRow::Kind::plain,
                        refund ? tr("This refund") : (invoice ? trc("This payment", "money in") : tr("This payment")),
                        money(preview.amount, currency)});
    } else {
        const PaymentPreview::Foreign& foreign = *preview.foreign;
        rows.push_back({ResultRow::Kind::plain,
                        tr("Booked when issued (%@)",
                           FigureText::isolated(RateText::rateText(document.rate, currency, books.reporting))),
                        money(foreign.booked, books.reporting)});
        const bool received = (!refund && invoice) || (refund && !invoice);
        rows.push_back({ResultRow::Kind::plain, received ? tr("Received at this rate") : tr("Paid at this rate"),
                        money(foreign.received, books.reporting)});
        // A zero difference gets no row. Otherwise the sign decides between gain and loss, and
        // with them the colour and the arrow.
        if (!foreign.exchange.isZero()) {
            const bool gain = foreign.exchange > Decimal();
            ResultRow row{ResultRow::Kind::exchange, gain ? tr("Exchange gain") : tr("Exchange loss"),
                          money(foreign.exchange, books.reporting, true),
                          gain ? ColorRole::positive : ColorRole::warning};
            row.symbol = gain ? QStringLiteral("arrow.up.right") : QStringLiteral("arrow.down.right");
            if (const Account* account = accountOf(books, foreign.accountID))
                row.sub = tr("Booked to %@", account->displayName());
            rows.push_back(std::move(row));
        }
    }
    // `leftNow` is the figure before this payment. With 500 left, paying 200 leaves 300, paying
    // 500 settles it, and paying 600 gives -100, shown as 100 more than is owed.
    const Decimal leftAfter = preview.leftNow - preview.amount;
    // A customer's payment is money received; the languages that say so apart have entries for it.
    const bool received = invoice && !refund;
    ResultRow last{ResultRow::Kind::last,
                   refund     ? tr("Due back after this")
                   : received ? trc("Left after this payment", "money in")
                              : tr("Left after this payment"),
                   {}};
    if (leftAfter < Decimal()) {
        // Subtracted the other way round from `leftAfter`, so the excess appears as a positive
        // figure.
        last.value = tr("%@ more than is owed", money(preview.amount - preview.leftNow, currency));
        last.valueRole = ColorRole::negative;
    } else if (leftAfter.isZero()) {
        last.value = BidiText::joined({money(Decimal(), currency), refund     ? tr("settled")
                                                                   : received ? trc("paid in full", "money in")
                                                                              : tr("paid in full")});
        last.valueRole = ColorRole::positive;
    } else {
        last.value = money(leftAfter, currency);
    }
    rows.push_back(std::move(last));
    return rows;
}

std::optional<QString> PaymentForm::footerNote(const std::optional<PaymentPreview>& preview) const {
    // The note shows only when the amount settles the rest exactly. The test for a positive amount
    // keeps it away when nothing is left and zero is typed.
    if (!preview || !(preview->leftNow - preview->amount).isZero() || preview->amount <= Decimal()) return std::nullopt;
    if (refund) return tr("Settles %@", numberOf(document));
    if (document.kind == DocumentKind::invoice) return trc("Marks %@ paid", "money in", numberOf(document));
    return tr("Marks %@ paid", numberOf(document));
}

// Offers each bank account that isn't archived, in the books' order. Unlike the preselection in
// `open`, it doesn't require an asset account, so a bank account of type liability can be chosen
// here too.
std::vector<SelectOption<std::optional<Uuid>>> PaymentForm::accountOptions(const Workspace& books) {
    std::vector<SelectOption<std::optional<Uuid>>> options;
    for (const Account& account : books.accounts) {
        if (!account.isBank || account.isArchived) continue;
        SelectOption<std::optional<Uuid>> option;
        option.value = account.id;
        option.label = account.displayName();
        QStringList codes;
        for (const CurrencyCode& code : account.currencies) codes << QString::fromStdString(code.rawValue());
        if (!codes.empty()) option.detail = BidiText::joined(codes).toStdString();
        options.push_back(std::move(option));
    }
    return options;
}

// Checks only that the amount parses and an account is set; otherwise it returns without posting.
// The limits on the amount are in `canRecord`, which the caller has to ask first.
void PaymentForm::commitBody(Workspace& books) const {
    const std::optional<Decimal> typed = typedAmount();
    if (!typed || !bankID) return;
    if (refund) (void)recordRefund(books, document.id, date, *typed, postingRate(books), *bankID);
    else (void)recordPayment(books, document.id, date, *typed, postingRate(books), *bankID);
}

} // namespace kelvo
