/*
 * Words the account panel's texts from the books and a date. activity condenses the account's
 * entries into counts and dates; status and notice take that summary instead of reading the
 * entries again. Helpers here fix the wording of amounts, dates and entry counts, while the
 * BidiText calls keep joined parts in order in either reading direction.
 */
#include "app/views/chart/model/AccountPanelModel.h"

#include <algorithm>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/PickerOptions.h"
#include "core/banking/BankAccounts.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/records/Reconciliation.h"

namespace kelvo::AccountPanelModel {

namespace {

QString money(const Decimal& amount, const CurrencyCode& currency) {
    return FigureText::money(amount, currency);
}

QString typeName(AccountType type) {
    switch (type) {
    case AccountType::asset: return tr("Asset");
    case AccountType::liability: return tr("Liability");
    case AccountType::equity: return tr("Equity");
    case AccountType::income: return tr("Income");
    case AccountType::expense: return tr("Expense");
    }
    return {};
}

QString date(LocalDate day, std::string_view pattern, bool standalone = false) {
    return QString::fromStdString(Format::date(day, pattern, standalone));
}

QString entries(int count) { return count == 1 ? tr("one entry") : trn("%ld entries", "1 entry", count); }

// The latest fiscal year start on or before asOf. With an April start, 10 February 2025 gives 1
// April 2024, and 1 April 2025 gives itself. The clamp turns a stored month outside 1 to 12 into
// the nearest valid one.
LocalDate fiscalStart(const Workspace& books, LocalDate asOf) {
    const int month = std::clamp(books.tax.fiscalYearStartMonth, 1, 12);
    const std::int64_t year = asOf.month() < month ? asOf.year() - 1 : asOf.year();
    return LocalDate(year, month, 1);
}

} // namespace

// Trusts the caller to pass only entries that touch the account; the lines are not checked here.
Activity activity(const Workspace& books, std::span<const JournalEntry* const> entries, LocalDate asOf) {
    Activity result;
    const LocalDate start = fiscalStart(books, asOf);
    for (const JournalEntry* each : entries) {
        const JournalEntry& entry = *each;
        // Set before the status test, so an entry that isn't posted still marks the account as
        // used.
        result.usedAtAll = true;
        if (entry.status != EntryStatus::posted) continue;
        ++result.posted;
        if (!result.latestAny || *result.latestAny < entry.date) result.latestAny = entry.date;
        // Entries after asOf have already been counted in posted and latestAny, but go no further.
        // For asOf 10 March and entries on 1 and 20 March, posted is 2, dated is 1, latest is 1
        // March and latestAny is 20 March.
        if (asOf < entry.date) continue;
        ++result.dated;
        if (!result.latest || *result.latest < entry.date) result.latest = entry.date;
        if (!(entry.date < start)) ++result.sinceYearStart;
    }
    return result;
}

QString kindText(const Account& account) {
    QString kind = tr("Account");
    if (account.isBank) {
        switch (moneyAccountKind(account)) {
        case MoneyAccountKind::bank: kind = tr("Bank account"); break;
        case MoneyAccountKind::cash: kind = tr("Cash account"); break;
        case MoneyAccountKind::card: kind = tr("Card"); break;
        }
    }
    return BidiText::joined({kind, typeName(account.type)});
}

QString codeAndName(const Account& account) { return BidiText::firstStrong(QString::fromStdString(account.displayName())); }

QString breadcrumb(const Account& account) {
    const QString section = tr(PickerOptions::sectionTitle(account.type));
    return BidiText::firstStrong(QString::fromStdString(account.code)) + BidiText::separator() +
           (account.group ? BidiText::path({section, accountGroupText(*account.group)}) : BidiText::firstStrong(section));
}

QString balanceText(const Account& account, const Decimal& balance, const CurrencyCode& currency) {
    // Only a bank-flagged liability gets the worded form. There -20 reads as 20 in credit, 20 as
    // owed, and zero carries no word; other accounts keep their sign.
    if (!(account.isBank && account.type == AccountType::liability)) return money(balance, currency);
    QString text = money(balance.isNegative() ? -balance : balance, currency);
    if (!balance.isZero()) text += QLatin1Char(' ') + (balance.isNegative() ? tr("in credit") : tr("owed"));
    return text;
}

// The first case that applies wins: no posted entries, then a control gap, then reconciliation for
// money accounts, then the year's activity for income and expense, then a plain count. A gap
// therefore hides the lines below it.
Status status(const Workspace& books, const Account& account, const Activity& activity, LocalDate asOf,
              const std::optional<std::pair<Decimal, bool>>& gap) {
    // Posted entries of any date count here, so an account with only future ones goes on to the
    // later cases with a dated count of zero.
    if (activity.posted == 0) return {tr("No entries yet"), QStringLiteral("circle.dashed"), ColorRole::textTertiary};
    if (gap) {
        // The pair's first value is the difference, in the reporting currency; its flag selects
        // bills when true and invoices when false.
        const QString amount = money(gap->first, books.reporting);
        return {gap->second ? tr("%@ isn’t linked to any bill", amount) : tr("%@ isn’t linked to any invoice", amount),
                QStringLiteral("exclamationmark.triangle"), ColorRole::warning};
    }
    if (account.isBank) {
        // Picks the latest statement date among completed reconciliations, not the latest
        // completion. On equal dates the one met first stays. The pointer refers into books and is
        // used only within this call.
        const Reconciliation* latest = nullptr;
        for (const Reconciliation& reconciliation : books.reconciliations) {
            if (reconciliation.accountID != account.id || !reconciliation.completedOn) continue;
            if (!latest || latest->statementDate < reconciliation.statementDate) latest = &reconciliation;
        }
        if (!latest)
            return {BidiText::joined({tr("Never reconciled"), entries(activity.dated)}),
                    QStringLiteral("circle.dashed"), ColorRole::textSecondary};
        return {tr("%@ statement showed %@ · reconciled", date(latest->statementDate, "MMMd"),
                   FigureText::money(latest->statementBalance, latest->currency)),
                QStringLiteral("checkmark.circle"), ColorRole::textSecondary};
    }
    if (account.type == AccountType::income || account.type == AccountType::expense) {
        const LocalDate start = fiscalStart(books, asOf);
        const bool income = account.type == AccountType::income;
        QString head;
        // A fiscal year starting in January is named by its number alone; any other start needs
        // the full date.
        if (start.month() == 1) {
            const QString year = date(start, "y");
            head = income ? tr("Earned in %@", year) : tr("Spent in %@", year);
        } else {
            head = income ? tr("Earned since %@", date(start, "yMMMd")) : tr("Spent since %@", date(start, "yMMMd"));
        }
        // The last branch runs only when dated is above zero, and activity sets latest whenever it
        // counts a dated entry, so the dereference has a value. Three dated entries with none this
        // year name the month of the latest; no dated entries give a count of zero.
        const QString tail = activity.sinceYearStart > 0 || activity.dated == 0
                                 ? entries(activity.sinceYearStart)
                                 : tr("nothing since %@", date(*activity.latest, "yMMMM", false));
        return {BidiText::joined({head, tail}), QStringLiteral("calendar"), ColorRole::textSecondary};
    }
    const QString text = BidiText::joined(
        {entries(activity.dated), activity.latest ? tr("last %@", date(*activity.latest, "MMMd")) : QString()});
    return {text, QStringLiteral("list.bullet"), ColorRole::textSecondary};
}

QString archivedNotice(const Account& account, int posted, const QString& balance) {
    QStringList place;
    // The group comes before its section, so the sentence names the narrower place first.
    if (account.group) place << BidiText::firstStrong(accountGroupText(*account.group));
    place << tr(PickerOptions::sectionTitle(account.type));
    const QString where = ListText::joined(place);
    const QString tail = posted == 0 ? tr("It has no entries.")
                                     : trn("Its %ld entries and %@ still count in %@ and every report.",
                                           "Its entry and %2$@ still count in %3$@ and every report.", posted, balance, where);
    return ListText::sentences({tr("Archived · hidden from lists and pickers. Nothing new can post here."), tail});
}

// Being archived takes precedence over being unused. Otherwise one posted entry, even a future
// one, is enough for no notice.
std::optional<QString> notice(const Account& account, const Activity& activity, const Decimal& balance,
                              const CurrencyCode& currency, bool hasRole) {
    if (account.isArchived) return archivedNotice(account, activity.posted, money(balance, currency));
    if (activity.posted > 0) return std::nullopt;
    return hasRole ? tr("Nobody has used this account yet. It does a job for the app, so it stays.")
                   : tr("Nobody has used this account yet, so it can be deleted from the … menu.");
}

} // namespace kelvo::AccountPanelModel
