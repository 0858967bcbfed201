/*
 * Runs one sheet for two directions of money, with `refund` choosing the amount owed, the wording,
 * the accounts and the posting call. open() fills in the defaults; after that the texts, rows and
 * warning are worked out afresh from the current fields on each call, so nothing has to be kept in
 * step when the user edits. The amount stays text and is parsed with the caller's locale whenever
 * a number is needed, so the methods should be given the same locale. commit() posts to the books
 * it is handed.
 */
#include "app/views/taxes/model/TaxPaymentForm.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"
#include "core/money/NumberInput.h"
#include "core/tax/TaxPaymentSources.h"
#include "core/tax/TaxReturnActions.h"

namespace kelvo {

namespace {

// The currency codes an account holds, joined with the interface's separator.
std::string currenciesText(const Account& account) {
    QStringList codes;
    for (const CurrencyCode& code : account.currencies) codes.push_back(QString::fromStdString(code.rawValue()));
    return BidiText::joined(codes).toStdString();
}

} // namespace

TaxPaymentForm TaxPaymentForm::open(const TaxReturn& taxReturn, const Workspace& books, LocalDate today, bool refund,
                                    std::optional<std::string> typedAmount, std::optional<Uuid> paidFrom,
                                    const Locale& locale) {
    TaxPaymentForm form;
    form.taxReturn = taxReturn;
    form.refund = refund;
    form.date = today;
    // A preset account is taken as given, without the checks that the search below makes.
    form.bankID = paidFrom;
    if (!form.bankID) {
        // The first match in the books' order is used. When no account qualifies, bankID stays
        // empty and canRecord() is false until the user picks one.
        for (const Account& account : books.accounts) {
            if (!account.isBank || account.type != AccountType::asset || account.isArchived) continue;
            bool holds = false;
            for (const CurrencyCode& code : account.currencies) holds = holds || code == books.reporting;
            if (!holds) continue;
            form.bankID = account.id;
            break;
        }
    }
    // Comes after taxReturn and refund are set, since allOfIt() reads both through owed(). A given
    // typedAmount is kept as it is, even when it does not read as a number.
    form.amount = typedAmount ? *typedAmount : form.allOfIt(books, locale);
    return form;
}

Decimal TaxPaymentForm::owed() const { return refund ? taxReturn.refundDue() : taxReturn.remaining(); }

// Because unreadable text counts as 0 here, rows() then shows the whole amount as still left and
// warning() stays silent while the user is typing.
Decimal TaxPaymentForm::typed(const Locale& locale) const {
    return NumberInput::parse(amount, locale).value_or(Decimal());
}

std::string TaxPaymentForm::allOfIt(const Workspace& books, const Locale& locale) const {
    return NumberInput::exactAmount(owed(), books.reporting.minorUnits(), locale);
}

QString TaxPaymentForm::title() const {
    return QString::fromUtf8(refund ? textKey("Record refund") : textKey("Record payment"));
}

QString TaxPaymentForm::subtitle(const Workspace& books, LocalDate today) const {
    const QString money = TaxTexts::money(owed(), books.reporting);
    std::vector<QString> parts{TaxTexts::returnAndPeriod(taxReturn),
                               refund ? tr("%@ owed back", money) : trc("%@ owed", "a tax amount", money)};
    // The comparison is strict, so on the due day itself the text still says "due", not "was due".
    if (const std::optional<LocalDate>& due = taxReturn.period.due)
        parts.push_back(*due < today ? tr("was due %@", TaxTexts::monthDay(*due)) : tr("due %@", TaxTexts::monthDay(*due)));
    return TaxTexts::joined(parts);
}

QString TaxPaymentForm::amountLabel(const Workspace& books) const { return tr("Amount (%@)", books.reporting.rawValue()); }

QString TaxPaymentForm::allTitle() const { return refund ? tr("All of it") : tr("Pay all"); }

QString TaxPaymentForm::accountLabel() const { return refund ? tr("Received into") : tr("Paid from"); }

// The balance is taken on the form's date, not today, so it can change when the user picks another
// day.
std::optional<QString> TaxPaymentForm::balance(const Workspace& books) const {
    if (!bankID) return std::nullopt;
    const Ledger ledger = ledgerOf(books);
    const Account* account = ledger.account(*bankID);
    if (!account || !account->isBank) return std::nullopt;
    return tr("Balance %@", TaxTexts::money(ledger.balance(*account, date), books.reporting));
}

std::vector<SelectOption<std::optional<Uuid>>> TaxPaymentForm::accountOptions(const Workspace& books) const {
    using Option = SelectOption<std::optional<Uuid>>;
    std::vector<Option> options;
    // Starts true when no account is chosen. That also guards the loop: the || below stops before
    // *bankID is read while it is empty.
    bool current = !bankID;
    for (const Account& account : taxPaymentChoices(books, refund)) {
        Option option;
        option.value = account.id;
        if (account.type == AccountType::asset) {
            option.label = account.displayName();
            option.detail = currenciesText(account);
            option.section = textKey("Bank and cash");
        } else if (account.type == AccountType::liability) {
            option.label = account.displayName();
            // A sentence, so on the line under the name in the text face; the trailing column is
            // for codes and figures.
            option.subtitle = tr("Adds the tax to the card’s balance").toStdString();
            option.section = textKey("Cards");
        } else {
            // Whatever is neither asset nor liability lands here and is worded as an owner's
            // money, so this relies on taxPaymentChoices() offering only equity beyond those two
            // types.
            option.label = tr("Paid personally by an owner").toStdString();
            option.subtitle = tr("Booked as money the owner put in · %@",
                                 BidiText::firstStrong(QString::fromStdString(account.displayName())))
                                  .toStdString();
            option.section = textKey("Someone else paid");
        }
        options.push_back(std::move(option));
        current = current || account.id == *bankID;
    }
    // A refund sheet lists its bank and cash accounts alone, not even a preset other one.
    if (refund) return options;
    // `current` can be false only when bankID has a value, so reading it below is valid. The
    // chosen account goes last, with no section or detail; an id that the books do not hold adds
    // no option.
    if (!current) {
        for (const Account& account : books.accounts) {
            if (account.id != *bankID) continue;
            Option option;
            option.value = account.id;
            option.label = account.displayName();
            options.push_back(std::move(option));
            break;
        }
    }
    return options;
}

std::vector<ReturnCardRow> TaxPaymentForm::rows(const Workspace& books, const Locale& locale) const {
    const auto money = [&](const Decimal& value) { return TaxTexts::money(value, books.reporting); };
    const Decimal rest = left(locale);
    // The last row depends on the sign of what is left. With 500 owed, typing 200 leaves 300 in
    // the row's default colour, 500 gives zero with "paid in full" in the positive colour, and 600
    // gives -100 in the warning colour.
    ReturnCardRow last{refund ? tr("Still owed back after this") : tr("Left after this payment"), money(rest),
                       std::nullopt, true};
    if (rest.isZero()) {
        last.value = TaxTexts::joined({money(Decimal()), refund ? tr("all back") : tr("paid in full")});
        last.valueColor = ColorRole::positive;
    } else if (rest.signum() < 0) {
        last.valueColor = ColorRole::warning;
    }
    return {{refund ? tr("Owed back now") : tr("Owed now"), money(owed())},
            {refund ? tr("This refund") : tr("This payment"), money(typed(locale)), QStringLiteral("\u2212")},
            std::move(last)};
}

std::optional<QString> TaxPaymentForm::warning(const Locale& locale) const {
    // Typing exactly what is owed gives no warning. The warning only informs: canRecord() does not
    // look at left(), so a larger amount can still be recorded.
    if (left(locale).signum() >= 0) return std::nullopt;
    if (refund) return tr("That’s more than the tax office owes you on this return.");
    return tr("That’s more than this return owes. The rest stays as a credit on %@.", taxReturn.account.displayName());
}

bool TaxPaymentForm::canRecord(const Locale& locale) const { return typed(locale).signum() > 0 && bankID.has_value(); }

QString TaxPaymentForm::failureTitle() const {
    return QString::fromUtf8(refund ? textKey("Couldn’t record the refund") : textKey("Couldn’t record the payment"));
}

void TaxPaymentForm::commit(Workspace& books, LocalDate today, const Locale& locale) const {
    // Parsed here rather than through typed(), which would turn unreadable text into 0 and let it
    // be posted. The test for an amount above 0 is made in canRecord(), so callers ask that first.
    const std::optional<Decimal> read = NumberInput::parse(amount, locale);
    if (!read || !bankID) return;
    if (refund) (void)recordTaxRefund(books, taxReturn, *read, date, *bankID, std::nullopt, Decimal(1), today);
    else (void)payTaxReturn(books, taxReturn, *read, date, *bankID, std::nullopt, Decimal(1), today);
}

} // namespace kelvo
