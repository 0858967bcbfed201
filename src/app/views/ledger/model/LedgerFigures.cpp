/*
 * Turns a built ledger model and the books into the wording around the table: the strip for one
 * account, the bar for all accounts, the notice and the empty state. The amounts of a section come
 * ready from `LedgerModel`; what is worked out here is the totals over sections, the count of
 * voided entries and the choice of wording. No function keeps state, so they can be called in any
 * order. Most of them have a second wording for a search, in which matched figures replace or
 * stand beside the full ones.
 */
#include "app/views/ledger/model/LedgerFigures.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/PeriodText.h"
#include "app/views/kit/model/PickerOptions.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/LedgerText.h"
#include "app/views/ledger/model/TransactionsList.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"

namespace kelvo::LedgerFigures {

namespace {

QString day(LocalDate date) { return QString::fromStdString(Format::date(date, "yMMMd")); }

// `showPlus` is set for the net change alone, where the sign tells the direction of the movement;
// the other figures of the strip leave it off.
QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false) {
    return QString::fromStdString(Format::money(amount, currency, showPlus));
}

} // namespace

QString normalBalanceNote(AccountType type) {
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a type is added. The empty text below is reached only by a value outside the five.
    switch (type) {
    case AccountType::asset: return tr("Asset account · normal balance is debit");
    case AccountType::liability: return tr("Liability account · normal balance is credit");
    case AccountType::equity: return tr("Equity account · normal balance is credit");
    case AccountType::income: return tr("Income account · normal balance is credit");
    case AccountType::expense: return tr("Expense account · normal balance is debit");
    }
    return {};
}

QString kindNote(const Account& account, const CurrencyCode& reporting, const std::string& language) {
    QStringList parts{normalBalanceNote(account.type)};
    if (Ledger::restartsEachYear(account)) parts << tr("starts at zero each fiscal year");
    // One foreign currency is named at most: the reporting currency is skipped and the loop ends
    // after the first other one. With USD reporting and the list USD, EUR, GBP the note names EUR;
    // an empty list adds nothing.
    for (const CurrencyCode& currency : account.currencies) {
        if (currency == reporting) continue;
        const auto name = [&](const CurrencyCode& code) {
            std::string text = PickerOptions::currencyInfo(code, language).name;
            // A currency without a name in `language` is shown by its code, so the sentence has no
            // gap.
            return QString::fromStdString(text.empty() ? std::string(code.rawValue()) : text);
        };
        parts << tr("holds %@, shown in %@ at each entry’s rate", name(currency), name(reporting));
        break;
    }
    return BidiText::joined(parts);
}

LocalDate fiscalYearStart(LocalDate date, int fiscalStartMonth) {
    // A month before the start month belongs to the year that began in the calendar year before.
    // With start month 4, 2024-03-15 gives 2023-04-01 and 2024-04-01 gives itself; with start
    // month 1 the year is unchanged. The start month goes into the date as it is, so it must be 1
    // to 12.
    const int year = date.month() < fiscalStartMonth ? date.year() - 1 : date.year();
    return LocalDate(year, fiscalStartMonth, 1);
}

std::vector<StatFigure> figures(const LedgerSection& section, const StripInputs& in) {
    std::vector<StatFigure> result;
    const CurrencyCode& currency = in.reporting;
    const bool restarts = Ledger::restartsEachYear(section.account);
    StatFigure opening;
    // `restartsAtStart` is narrower than `restarts`: the model sets it only where the period also
    // begins on the first day of a fiscal year. An expense account viewed from the middle of its
    // year therefore gets the plain opening label.
    opening.label = section.restartsAtStart ? tr("Since fiscal year start · %@", day(in.start))
                                            : tr("Opening · %@", day(in.start));
    opening.value = money(section.opening, currency);
    // The opening and closing balances cover every line even during a search, so the matching
    // debits and credits need not lead from one to the other. The note on both ends says so.
    if (in.filtering) opening.note = tr("all lines");
    result.push_back(opening);

    if (in.filtering) {
        result.push_back({tr("Debits · matching"), money(section.matchedDebit, currency),
                          tr("of %@", FigureText::money(section.debit, currency)), ColorRole::textPrimary});
        result.push_back({tr("Credits · matching"), money(section.matchedCredit, currency),
                          tr("of %@", FigureText::money(section.credit, currency)), ColorRole::textPrimary});
    } else {
        result.push_back({trc("Debits", "ledger"), money(section.debit, currency), std::nullopt, ColorRole::textPrimary});
        result.push_back({trc("Credits", "ledger"), money(section.credit, currency), std::nullopt, ColorRole::textPrimary});
        // Where a year start inside the period changes the balance without a line, the net change
        // would not explain the way from opening to closing, so it is left out. An income account
        // that opens at 900, restarts and then takes in 100 closes at 100, while its net change
        // would read +100.
        const bool yearly = restarts || in.retained;
        if (!yearly || !in.yearStartInside) {
            // The net is measured on the account's normal side, so the positive colour means
            // growth of the balance whatever the type: a rising expense gets it as well as rising
            // income.
            const ColorRole color = section.net.signum() > 0   ? ColorRole::positive
                                    : section.net.signum() < 0 ? ColorRole::negative
                                                               : ColorRole::textPrimary;
            result.push_back({tr("Net change"), money(section.net, currency, true), std::nullopt, color});
        }
    }

    StatFigure closing;
    closing.label = tr("Closing · %@", day(in.end));
    closing.value = money(section.closing, currency);
    if (in.filtering) {
        closing.note = tr("all lines");
    } else if (restarts) {
        // The balance restarts at each fiscal year's start, so it is the profit of the year the
        // period ends in, even when the period began in the year before.
        closing.note = tr("Matches Profit & loss for %@",
                          QString::fromStdString(PeriodText::range(fiscalYearStart(in.end, in.fiscalStartMonth), in.end)));
    }
    result.push_back(closing);
    if (!in.filtering)
        result.push_back(
            {trc("Lines", "count"), QString::fromStdString(L10n::number(section.lines)), std::nullopt, ColorRole::textPrimary});
    return result;
}

QString linesText(int lines) { return trn("%ld lines", "1 line", lines); }

Summary summary(const LedgerModel& model, bool searching, const CurrencyCode& reporting) {
    Decimal debits;
    Decimal credits;
    int lines = 0;
    // The model has sections only for the accounts it shows, so accounts emptied by a search add
    // nothing here; without one, the full totals of each section are summed.
    for (const LedgerSection& section : model.sections()) {
        debits += searching ? section.matchedDebit : section.debit;
        credits += searching ? section.matchedCredit : section.credit;
        lines += searching ? section.matched : section.lines;
    }
    Summary result;
    SummaryFigure debit;
    // The full labels are ledger texts (one in the ledger's own context), handed over already
    // translated; the short ones are the kit's keys, which the bar translates itself.
    debit.label = SummaryLabel::asGiven((searching ? tr("Debits · matching") : trc("Debits", "ledger")).toStdString());
    debit.shortLabel = textKey("Dr");
    debit.amount = debits;
    result.figures.push_back(debit);
    SummaryFigure credit;
    credit.label = SummaryLabel::asGiven((searching ? tr("Credits · matching") : trc("Credits", "ledger")).toStdString());
    credit.shortLabel = textKey("Cr");
    credit.amount = credits;
    result.figures.push_back(credit);
    // A search can keep one side of an entry, for example 50 in debits against 0 in credits, so
    // unequal totals are normal then and get no verdict. Equal totals get the tick with or without
    // a search, as do 0 and 0 in an empty ledger.
    if (debits == credits) {
        result.figures.push_back(
            SummaryFigure::verdict((QStringLiteral("\u2713 ") + tr("Debits = credits")).toStdString(), ColorRole::positive));
    } else if (!searching) {
        result.figures.push_back(
            SummaryFigure::verdict(tr("Difference %@", FigureText::money(debits - credits, reporting)).toStdString(), ColorRole::warning));
    }
    const int n = static_cast<int>(model.sections().size());
    if (searching) {
        // The total goes first because the text refers to it as number 1: with 3 sections and 5
        // hidden accounts the arguments are 8, 3 and 5, read as 3 of 8 accounts match and 5
        // hidden.
        result.trailing = trn("%2$ld of %1$ld accounts match · %3$ld hidden", "%2$ld of 1 account matches · %3$ld hidden",
                              n + model.hidden(), n, model.hidden());
    } else {
        result.trailing = BidiText::joined({trn("%ld accounts", "1 account", n), linesText(lines)});
    }
    return result;
}

std::optional<Notice> notice(const Workspace& books, const LedgerModel& model,
                             const std::vector<const JournalEntry*>& voided, const NoticeInputs& in) {
    const std::string_view term = TransactionsList::searchTerm(in.query);
    const bool searching = !term.empty();
    // Lowercased once here, as the same term is compared with each voided entry below.
    const std::string lowerTerm = searching ? UnicodeText::lowercased(term) : std::string();
    int voidedCount = 0;
    // Outside a search both ends of the period count as inside it. During a search without
    // `in.names` no voided entry is counted.
    for (const JournalEntry* entry : voided) {
        // A search looks through every date, and finds a voided entry as Transactions does.
        if (searching ? !in.names || !TransactionsList::searchFinds(*entry, lowerTerm, *in.names)
                      : entry->date < in.start || entry->date > in.end)
            continue;
        if (in.account) {
            // An entry counts once, however many of its lines are on the account.
            bool touches = false;
            for (const JournalLine& line : entry->lines) touches = touches || line.accountID == in.account->id;
            if (!touches) continue;
        }
        ++voidedCount;
    }
    // The lines listed: while searching those the search kept, in the accounts it kept.
    const auto listed = [searching](const LedgerSection& section) {
        return searching ? section.matched : section.lines;
    };
    int shown = 0;
    // The section stands for the one account shown; without it the lines of all the sections are
    // added up.
    if (in.section) {
        shown = listed(*in.section);
    } else {
        for (const LedgerSection& section : model.sections()) shown += listed(section);
    }
    const bool holdsLines = shown > 0;
    // The blocks from here on are in order of priority, as each returns at once. A voided match is
    // announced only when no counted line is listed, and the term is quoted as typed rather than
    // lowercased.
    if (searching && voidedCount > 0 && !holdsLines) {
        return Notice{QStringLiteral("nosign"),
                      trn("%1$ld voided entries match “%2$@”. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).",
                          "1 voided entry matches “%2$@”. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).",
                          voidedCount, QString::fromUtf8(term.data(), static_cast<qsizetype>(term.size())))};
    }
    const QString period = QString::fromStdString(in.periodTitle);
    // Only reached with these conditions outside a search, because a search with voided matches
    // and no lines has returned above. The name put in front is therefore that of the chosen
    // period.
    if (voidedCount > 0 && !holdsLines) {
        return Notice{QStringLiteral("nosign"),
                      trn("%2$@ only holds %1$ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).",
                          "%2$@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).",
                          voidedCount, period)};
    }
    if (in.account && Ledger::restartsEachYear(*in.account)) {
        // The figure comes as debits less credits, so income is negated to read as an amount
        // earned: -1200 becomes 1200. An expense of 800 stays 800. This block returns for every
        // income and expense account, so the notice about closed books is not reached for them.
        Decimal earlier = in.earlierNetDebit;
        if (in.account->type == AccountType::income) earlier = -earlier;
        const QString amount = FigureText::money(earlier, books.reporting);
        return Notice{QStringLiteral("arrow.counterclockwise"),
                      in.account->type == AccountType::income
                          ? tr("Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.",
                               day(in.yearStart), amount)
                          : tr("Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.",
                               day(in.yearStart), amount)};
    }
    // `earlierAtStart` is filled for the retained-earnings section alone, so it is checked before
    // it is read. A zero is left without a notice, as nothing was added to the opening balance.
    if (in.account && in.retained && in.section && in.section->earlierAtStart && !in.section->earlierAtStart->isZero()) {
        return Notice{QStringLiteral("sum"),
                      tr("Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.")};
    }
    // The whole period has to be closed: books closed through February give no notice for a period
    // that ends in March, where the one-account table can mark the boundary with a divider
    // instead. At least one line must be listed, since the text speaks of these lines, and a
    // closing date equal to the opening date of the books does not count.
    if (books.closedThrough && !(books.profile.openingDate && *books.profile.openingDate == *books.closedThrough) &&
        *books.closedThrough >= in.end && shown >= 1) {
        return Notice{QStringLiteral("lock"),
                      tr("Books closed through %@. These lines can’t change. To correct one, reopen the period in %@, or post an adjustment in an open month.",
                         day(*books.closedThrough), fiscalYearSettings())};
    }
    return std::nullopt;
}

Empty empty(bool searching, LocalDate today, LocalDate start, LocalDate end, const std::string& periodTitle) {
    Empty result;
    // Tested before the dates, because a search is not bound to the period and a future period
    // would otherwise be given as the reason for an empty result.
    if (searching) {
        result.kind = Empty::Kind::noResults;
        result.symbol = QStringLiteral("magnifyingglass");
        result.message = tr("The search looked through every date: memo, number, contact, offset account and amount.");
        return result;
    }
    // A period that starts today has begun, so it falls through to the last case, which keeps the
    // default kind `nothing`.
    if (today < start) {
        result.kind = Empty::Kind::notStarted;
        result.symbol = QStringLiteral("calendar.badge.clock");
        result.title = tr("%@ hasn’t started", QString::fromStdString(periodTitle));
        result.message = tr("Lines dated in it will show here as they are posted.");
        return result;
    }
    result.symbol = QStringLiteral("book.closed");
    result.title = tr("No entries");
    result.message = tr("Nothing was posted between %@ and %@.", day(start), day(end));
    return result;
}

QString headerNote(const Account& account) {
    QString note;
    switch (account.type) {
    case AccountType::asset: note = tr("Asset"); break;
    case AccountType::liability: note = tr("Liability"); break;
    case AccountType::equity: note = tr("Equity"); break;
    case AccountType::income: note = tr("Income"); break;
    case AccountType::expense: note = tr("Expense"); break;
    }
    // The bank note follows the flag alone and is added to whatever type was named above.
    if (account.isBank) note = BidiText::joined({note, tr("Bank account")});
    return note;
}

} // namespace kelvo::LedgerFigures
