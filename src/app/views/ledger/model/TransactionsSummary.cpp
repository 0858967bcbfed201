/*
 * Turns listed entries into the amounts, counts and notices of the summary bar and the week
 * headings. One pass, sums, fills a Sums value, which figures and weekHeader then format; their
 * overloads that take no Sums work it out first. The same journals flag must go to summing and to
 * formatting, because it decides which pair of the four amounts is filled. Entry counts and void
 * notices are made apart from the amounts, so a draft or void entry can be counted without being
 * summed.
 */
#include "app/views/ledger/model/TransactionsSummary.h"

#include "app/l10n/Tr.h"
#include "app/store/AccountIndex.h"
#include "app/views/kit/model/FigureText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo::TransactionsSummary {

// Adds both pairs without asking which tab filled them; the pair a tab does not use stays at its
// default in the parts and in the whole.
Sums& Sums::operator+=(const Sums& other) {
    in += other.in;
    out += other.out;
    debits += other.debits;
    credits += other.credits;
    return *this;
}

Sums sums(const std::vector<TransactionsList::Entry>& entries, bool journals, const AccountIndex& accounts) {
    Sums result;
    for (const TransactionsList::Entry& entry : entries) {
        // Drafts and void entries stop here, before either pair of amounts.
        if (entry->status != EntryStatus::posted) continue;
        if (journals) {
            result.debits += entry->totalDebits(2);
            result.credits += entry->totalCredits(2);
            continue;
        }
        const std::optional<Decimal> effect = accounts.cashEffect(*entry);
        // An entry without a cash effect moves no cash, so it leaves both amounts as they are.
        if (!effect) continue;
        // Money out is kept as a positive amount: effects of 100, -30 and -20 give in 100 and out
        // 50. An effect of zero changes neither.
        if (effect->signum() > 0) result.in += *effect;
        if (effect->signum() < 0) result.out -= *effect;
    }
    return result;
}

std::vector<SummaryFigure> figures(const std::vector<TransactionsList::Entry>& shown, bool journals,
                                   const AccountIndex& accounts) {
    return figures(sums(shown, journals, accounts), shown.size(), journals);
}

std::vector<SummaryFigure> figures(const Sums& shown, std::size_t count, bool journals) {
    std::vector<SummaryFigure> result;
    if (journals) {
        SummaryFigure number;
        number.label = textKey("Journals");
        // The count covers the drafts and void entries in the list too, so it can be above the
        // number of entries behind the two totals. It is set as text, not as an amount, since it
        // is not money.
        number.text = L10n::number(static_cast<std::int64_t>(count));
        result.push_back(number);
        SummaryFigure debit;
        debit.label = textKey("Total debits");
        debit.amount = shown.debits;
        result.push_back(debit);
        SummaryFigure credit;
        credit.label = textKey("Total credits");
        credit.amount = shown.credits;
        result.push_back(credit);
        return result;
    }
    SummaryFigure moneyIn;
    moneyIn.label = textKey("Money in");
    moneyIn.shortLabel = textKey("In");
    moneyIn.amount = shown.in;
    moneyIn.tone = ListTone::moneyIn;
    result.push_back(moneyIn);
    SummaryFigure moneyOut;
    moneyOut.label = textKey("Money out");
    moneyOut.shortLabel = textKey("Out");
    moneyOut.amount = shown.out;
    moneyOut.tone = ListTone::moneyOut;
    result.push_back(moneyOut);
    SummaryFigure net;
    net.label = textKey("Net");
    // Out is already positive, so it is subtracted: in 100 and out 50 give a net of 50.
    net.amount = shown.in - shown.out;
    net.tone = ListTone::net;
    result.push_back(net);
    return result;
}

// The first case that fits wins. With 3 shown of 10, a list of void entries alone gives the voided
// wording even on a compact page, a compact page gives "3", and otherwise the text is "3 of 10
// entries".
QString countLine(std::size_t shown, std::size_t base, bool allVoidListed, bool compact) {
    const int n = static_cast<int>(shown);
    // The records of this screen, counted by the word its title and its New button give them
    // (French "opérations", where an account's entries are "écritures").
    if (n > 0 && allVoidListed) return trn("%ld voided entries [transactions]", "1 voided entry", n);
    if (compact) return QString::fromStdString(L10n::number(n));
    if (base == shown) return trn("%ld entries [transactions]", "1 entry", n);
    // The noun follows the whole, so the whole picks its plural form.
    return trn("%2$ld of %1$ld entries [transactions]", "%2$ld of 1 entry", static_cast<int>(base), n);
}

bool allVoid(const std::vector<TransactionsList::Entry>& entries) noexcept {
    // Without this test the loop would find nothing against an empty list and answer true.
    if (entries.empty()) return false;
    for (const TransactionsList::Entry& entry : entries)
        if (entry->status != EntryStatus::void_) return false;
    return true;
}

QString voidedNotice(const std::string& periodName, const QString& term) {
    // A search takes no heed of the period: naming it would tell of dates the list was not
    // drawn from.
    if (!term.isEmpty())
        return tr("Only voided entries match “%@” on any date. They stay visible, crossed out, and don’t count in totals or balances.",
                  term);
    return tr("%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.",
              QString::fromStdString(periodName));
}

WeekHeader weekHeader(const TransactionsList::Week& week, bool journals, const AccountIndex& accounts,
                      const CurrencyCode& reporting) {
    return weekHeader(week, journals, sums(week.entries, journals, accounts), reporting);
}

WeekHeader weekHeader(const TransactionsList::Week& week, bool journals, const Sums& sums, const CurrencyCode& reporting) {
    WeekHeader header;
    // The last day is the first plus 6, both included: a week from 3 March is titled with 3 March
    // and 9 March.
    header.title = QString::fromStdString(Format::date(week.start, "MMMd")) + QStringLiteral(" \u2013 ") +
                   QString::fromStdString(Format::date(week.start.addingDays(6), "MMMd"));
    int posted = 0;
    for (const TransactionsList::Entry& entry : week.entries)
        if (entry->status == EntryStatus::posted) ++posted;
    const int count = static_cast<int>(week.entries.size());
    // A week of drafts has no posted entry either, so allVoid has to decide. A week that is void
    // throughout gets the note with its number of entries, a count of 0 and no total.
    if (posted == 0 && allVoid(week.entries)) {
        header.count = 0;
        header.note = trn("%ld voided", "1 voided", count);
        return header;
    }
    header.count = count;
    if (journals) {
        header.total = tr("Dr %@", FigureText::money(sums.debits, reporting));
        return header;
    }
    const Decimal net = sums.in - sums.out;
    header.total = QString::fromStdString(Format::money(net, reporting, true));
    // The colour follows the sign of the net; a net of exactly zero keeps the neutral colour.
    header.totalColor = net.signum() > 0   ? ColorRole::positive
                        : net.signum() < 0 ? ColorRole::negative
                                           : ColorRole::textTertiary;
    return header;
}

} // namespace kelvo::TransactionsSummary
