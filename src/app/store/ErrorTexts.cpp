#include "app/store/ErrorTexts.h"

#include "app/l10n/Tr.h"
#include "core/books/EditError.h"
#include "core/books/EntryEditError.h"
#include "core/money/Format.h"
#include "core/records/LedgerError.h"

namespace kelvo {

namespace {

std::string monthDay(LocalDate date) { return Format::formatted(date, "MMMd", false, Format::state().language); }

// A code, number or name the user wrote, kept in one piece in its own direction inside a
// right-to-left sentence.
QString isolated(const std::string& text) {
    if (!Format::isRightToLeft(Format::state().language)) return QString::fromStdString(text);
    return QChar(0x2068) + QString::fromStdString(text) + QChar(0x2069);
}

// Whole sentences per role, so that each language can word the job and the way out itself.
QString roleRequiredText(AccountRole role, const QString& name) {
    switch (role) {
    case AccountRole::receivable:
        return kelvo::tr("%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed "
                         "to another type. Choose another account for this job in its account form first.",
                         name);
    case AccountRole::payable:
        return kelvo::tr("%@ is the payables account bills post to, so it can’t be deleted, archived or changed to "
                         "another type. Choose another account for this job in its account form first.",
                         name);
    case AccountRole::exchange:
        return kelvo::tr("%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or "
                         "changed to another type. Choose another account for this job in its account form first.",
                         name);
    case AccountRole::onlyBank:
        return kelvo::tr("%@ is your only bank account, so it can’t be deleted, archived or changed to another type. "
                         "Add another bank account first.",
                         name);
    }
    return {};
}

QString roleRefusedText(AccountRole role, const QString& name) {
    switch (role) {
    case AccountRole::receivable: return kelvo::tr("%@ can’t be the receivables account invoices post to.", name);
    case AccountRole::payable: return kelvo::tr("%@ can’t be the payables account bills post to.", name);
    case AccountRole::exchange: return kelvo::tr("%@ can’t be where exchange gains and losses are booked.", name);
    case AccountRole::onlyBank: return kelvo::tr("%@ can’t be your only bank account.", name);
    }
    return {};
}

} // namespace

QString ledgerErrorText(const LedgerError& error, const CurrencyCode& reporting,
                        std::optional<LocalDate> closedThrough) {
    switch (error.errorCase()) {
    case LedgerError::Case::lineIsEmpty: return kelvo::tr("Every line needs a debit or a credit amount.");
    case LedgerError::Case::lineHasBothSides: return kelvo::tr("A line can have a debit or a credit, not both.");
    case LedgerError::Case::negativeAmount: return kelvo::tr("Amounts can’t be negative. Use the other column instead.");
    case LedgerError::Case::invalidRate: return kelvo::tr("Exchange rates must be greater than zero.");
    case LedgerError::Case::unknownAccount: return kelvo::tr("Pick an account for every line.");
    case LedgerError::Case::unbalanced:
        return kelvo::tr("Debits (%@) and credits (%@) must be equal.", Format::money(error.debits(), reporting),
                         Format::money(error.credits(), reporting));
    case LedgerError::Case::periodClosed: {
        // The error carries the refused date; the sentence names the books' closing date.
        const std::optional<LocalDate> closed = closedThrough ? closedThrough : error.date();
        return kelvo::tr("The books are closed through %@. Pick a later date.", closed ? monthDay(*closed) : std::string());
    }
    case LedgerError::Case::tooFewLines: return kelvo::tr("An entry needs at least two lines.");
    }
    return QString::fromUtf8(error.what());
}

QString entryErrorText(const EntryEditError& error) {
    const std::string& number = error.number();
    const std::string date = error.date() ? monthDay(*error.date()) : std::string();
    switch (error.errorCase()) {
    case EntryEditError::Case::notPosted:
        return kelvo::tr("%@ isn’t recorded in the books. Edit or post it as a draft.", number);
    case EntryEditError::Case::notRestorable:
        return kelvo::tr("%@ was voided with its invoice, payment or trade, so it comes back from there.", number);
    case EntryEditError::Case::locked:
        if (!error.lock()) break;
        switch (error.lock()->kind()) {
        case EntryLock::Kind::closed:
            return kelvo::tr(
                "The books are closed through %@. Reopen the period to change %@, or record a correction after it.",
                monthDay(error.lock()->closedThrough()), number);
        case EntryLock::Kind::document: return kelvo::tr("%@ belongs to %@. Change it there.", number, error.ownerNumber());
        case EntryLock::Kind::investment:
            return kelvo::tr("%@ was made by a trade on Investments. Change the trade there.", number);
        case EntryLock::Kind::taxFiling:
            return kelvo::tr("%@ is the payment of a filed tax return. Change it on Taxes.", number);
        }
        break;
    case EntryEditError::Case::reconciled:
        return kelvo::tr("%@ is matched to the bank statement of %@. Its amount, date and bank account can’t change "
                         "unless that reconciliation is reopened.",
                         number, date);
    case EntryEditError::Case::reconciledVoid:
        return kelvo::tr("%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it.",
                         number, date);
    case EntryEditError::Case::alreadyRecorded:
        return kelvo::tr("%@ is already in the books. Edit it, or void it, from Transactions.", number);
    }
    return QString::fromUtf8(error.what());
}

QString editErrorText(const EditError& error) {
    switch (error.errorCase()) {
    case EditError::Case::duplicateAccountCode:
        return kelvo::tr("Account code %@ is already used.", isolated(error.text()));
    case EditError::Case::notADraft:
        return kelvo::tr("%@ is posted. Posted entries can’t be edited or deleted.", isolated(error.text()));
    case EditError::Case::accountInUse:
        return kelvo::tr("%@ has entries, so it can be archived but not deleted.", isolated(error.text()));
    case EditError::Case::accountRequired:
        if (error.role()) return roleRequiredText(*error.role(), isolated(error.text()));
        break;
    case EditError::Case::notEligible:
        if (error.role()) return roleRefusedText(*error.role(), isolated(error.text()));
        break;
    case EditError::Case::duplicateTaxCode: return kelvo::tr("Tax code %@ is already used.", isolated(error.text()));
    case EditError::Case::taxRateOutOfRange: return kelvo::tr("A tax rate must be between 0 and 100 percent.");
    }
    return QString::fromUtf8(error.what());
}

} // namespace kelvo
