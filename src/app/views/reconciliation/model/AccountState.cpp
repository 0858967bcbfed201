/*
 * Builds the wording, colour and symbol that describe how far an account's reconciliation has got.
 * The status function looks for an open session first and then for the latest finished one, both
 * through ReconciliationPage. The line function joins that status with the account's code and
 * either its currencies or, for a card, a balance summed from the journal. The options function
 * runs line once per offered account, after currencyOf has settled which currency to tell it in.
 * Nothing is stored here: results depend on the books, dates and currencies passed in.
 */
#include "app/views/reconciliation/model/AccountState.h"

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/reconciliation/model/ReconciliationPage.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "app/views/reconciliation/model/SessionFigures.h"
#include "core/banking/BankAccounts.h"
#include "core/banking/Reconciling.h"
#include "core/base/TextKey.h"
#include "core/ledger/AccountLines.h"

namespace kelvo::AccountState {

CurrencyCode currencyOf(const Workspace& books, const Account& account, const Account* shown,
                        const CurrencyCode& pageCurrency) {
    // Matched by id, not by pointer, so `shown` may be null or another copy of the same account.
    if (shown && shown->id == account.id) return pageCurrency;
    return account.currencies.empty() ? books.reporting : account.currencies.front();
}

Status status(const Workspace& books, const Account& account, const CurrencyCode& currency, LocalDate today) {
    // The open session is looked up first, so an account in progress never shows as due, however
    // old its last finished statement is.
    if (const Reconciliation* open = ReconciliationPage::openOf(books, account.id, currency)) {
        const SessionFigures::Counts figures = SessionFigures::counts(books, *open);
        return {kelvo::tr("In progress · %ld of %ld ticked", static_cast<long>(figures.ticked),
                          static_cast<long>(figures.items)),
                ColorRole::textSecondary, QStringLiteral("circle.dotted")};
    }
    const Reconciliation* last = ReconciliationPage::lastFinishedOf(books, account.id, currency);
    if (!last) return {kelvo::tr("Never reconciled"), ColorRole::textTertiary, QStringLiteral("circle.dashed")};
    // The last day of the previous month: for a today of April 10, 2025 it is March 31. A
    // statement dated March 31 then counts as up to date, while one dated March 30 gets the
    // warning.
    const LocalDate monthEnd = today.startOfMonth().addingDays(-1);
    const QString through = ReconciliationText::date(last->statementDate, "yMMMd");
    if (last->statementDate < monthEnd) {
        return {kelvo::tr("Reconciled to %@ · %@ is due", through, ReconciliationText::monthWord(monthEnd)),
                ColorRole::warning, QStringLiteral("exclamationmark.circle")};
    }
    return {kelvo::tr("Reconciled to %@", through), ColorRole::positive, QStringLiteral("checkmark.circle")};
}

Decimal nativeBalance(const Workspace& books, const Account& account, const CurrencyCode& currency, LocalDate asOf) {
    Decimal sum;
    for (const AccountLines::Line& held : AccountLines::of(books.entries)->lines(account.id)) {
        const JournalEntry& entry = *held.entry;
        const JournalLine& journalLine = held.line();
        // An entry dated on `asOf` itself still counts; lines in other currencies are skipped, not
        // converted.
        if (entry.status != EntryStatus::posted || asOf < entry.date || journalLine.currency != currency) continue;
        sum = sum + journalLine.debit - journalLine.credit;
    }
    // The sum runs as debits minus credits. A card with 500 in credits and 200 in debits sums to
    // -300, which is flipped to 300 owed.
    return normalBalance(account.type) == Side::credit ? Decimal() - sum : sum;
}

QString line(const Workspace& books, const Account& account, const CurrencyCode& currency, LocalDate today) {
    QString middle;
    if (ReconciliationText::isCard(account)) {
        const Decimal owed = nativeBalance(books, account, currency, today);
        // Zero is not negative, so a settled card reads as nothing owed, not as in credit. The
        // magnitude drops the minus because the words carry the direction.
        const QString balance = owed.isNegative()
                                    ? kelvo::tr("%@ in credit", ReconciliationText::money(owed.magnitude(), currency))
                                    : kelvo::tr("%@ owed", ReconciliationText::money(owed, currency));
        middle = BidiText::joined({trc("Card", "kind"), balance});
    } else {
        QStringList codes;
        for (const CurrencyCode& code : account.currencies) codes.push_back(QString::fromStdString(code.rawValue()));
        middle = ListText::joined(codes);
    }
    return BidiText::joined(
        {QString::fromStdString(account.code), middle, status(books, account, currency, today).text});
}

std::vector<SelectOption<Uuid>> options(const Workspace& books, const std::vector<const Account*>& banks,
                                        const Account* shown, const CurrencyCode& pageCurrency, LocalDate today) {
    std::vector<SelectOption<Uuid>> made;
    made.reserve(banks.size());
    for (const Account* account : banks) {
        SelectOption<Uuid> option;
        option.value = account->id;
        option.label = account->name;
        option.section = ReconciliationText::isCard(*account) ? textKey("Cards") : textKey("Bank and cash");
        option.fieldLabel = account->displayName();
        option.subtitle = line(books, *account, currencyOf(books, *account, shown, pageCurrency), today).toStdString();
        made.push_back(std::move(option));
    }
    return made;
}

QString pickerSymbol(const Account* shown) {
    // A string view need not end in a null character, so its size is passed along with its data.
    const std::string_view name = symbol(shown ? moneyAccountKind(*shown) : MoneyAccountKind::bank);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace kelvo::AccountState
