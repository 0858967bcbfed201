/*
 * Decides which statement lines the session list shows for a tab and a search text, and supplies
 * the tab counts, tab names and summary figures around it. `rows` is the main path: it reads the
 * tab once, tests each line against tab and query, and splits the survivors by the period's start.
 * Results refer to lines by their position in the given status, so they hold only for that status.
 * Nothing is kept between calls.
 */
#include "app/views/reconciliation/model/StatementFilter.h"

#include <cstdint>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/SearchText.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo::StatementFilter {

namespace {

// A tab value read once, so a pass over many lines compares no texts.
enum class Tab : std::uint8_t { all, in, out, notTicked };

// Any text that is not one of the three narrower tabs falls back to showing everything, so an
// unknown tab never empties the list.
Tab tabOf(const QString& tab) {
    if (tab == tabs[1]) return Tab::in;
    if (tab == tabs[2]) return Tab::out;
    if (tab == tabs[3]) return Tab::notTicked;
    return Tab::all;
}

// A line with a zero amount is in neither direction; it appears under all, and under not ticked
// while it is unticked.
bool admitted(Tab tab, const ReconciliationStatus::Item& item) {
    switch (tab) {
    case Tab::in: return item.amount.signum() > 0;
    case Tab::out: return item.amount.signum() < 0;
    case Tab::notTicked: return !item.isCleared;
    case Tab::all: return true;
    }
    return true;
}

} // namespace

bool admits(const QString& tab, const ReconciliationStatus::Item& item) { return admitted(tabOf(tab), item); }

// Differs from `QString::trimmed` in leaving line breaks alone: only tabs and Unicode space
// separators, the no-break space among them, are cut from the ends. A query of blanks alone
// becomes empty, which `matches` takes as no search.
QString trimmed(const QString& query) {
    const auto blank = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    qsizetype from = 0;
    qsizetype to = query.size();
    while (from < to && blank(query[from])) ++from;
    while (to > from && blank(query[to - 1])) --to;
    return query.mid(from, to - from);
}

// The query is used as it comes, so the caller trims it first. The tests run in turn and the first
// hit decides.
bool matches(const ReconciliationStatus::Item& item, const QString& query, const CurrencyCode& currency) {
    if (query.isEmpty()) return true;
    if (SearchText::finds(QString::fromStdString(item.entry.memo), query)) return true;
    if (SearchText::finds(QString::fromStdString(item.entry.number), query)) return true;
    // The amount as the list draws it (its groups apart by the style's mark, a narrow space
    // found typed as a plain one), as the style writes it without groups ("2173,91"), and in
    // plain digits with a point.
    const Decimal size = item.amount.magnitude();
    const int decimals = currency.minorUnits();
    if (SearchText::finds(ReconciliationText::groupedNumber(size, decimals), query)) return true;
    // A plain substring test on the unsigned amount: "73,9" finds 2173,91 in a decimal-comma
    // locale, whether the money came in or went out.
    if (QString::fromStdString(NumberInput::exactAmount(size, decimals, Format::state().locale)).contains(query))
        return true;
    // Lets "2173.91" find the amount even where the locale writes a decimal comma.
    return QString::fromStdString(size.toString()).contains(query);
}

Rows rows(const ReconciliationStatus& status, const QString& tab, const QString& query, const CurrencyCode& currency,
          std::optional<LocalDate> start) {
    Rows made;
    const Tab kept = tabOf(tab);
    for (std::size_t i = 0; i < status.items.size(); ++i) {
        const ReconciliationStatus::Item& item = status.items[i];
        if (!admitted(kept, item) || !matches(item, query, currency)) continue;
        made.shown.push_back(i);
        // An entry dated on the start day belongs to the current period. With a start of Nov 1,
        // Oct 31 is carried and Nov 1 is current; without a start everything is current. Each
        // shown position lands in exactly one of the two lists, in the status's order.
        if (start && item.entry.date < *start) {
            made.carried.push_back(i);
        } else {
            made.current.push_back(i);
        }
    }
    return made;
}

// Counts ignore the search text, so a tab can announce more lines than `rows` returns. The tabs
// overlap: amounts 100, -40 and 0 with only the 100 ticked give 3 for all, 1 in, 1 out and 2 not
// ticked.
std::map<QString, int> counts(const ReconciliationStatus& status) {
    int in = 0;
    int out = 0;
    int unticked = 0;
    for (const ReconciliationStatus::Item& item : status.items) {
        const int sign = item.amount.signum();
        in += sign > 0 ? 1 : 0;
        out += sign < 0 ? 1 : 0;
        unticked += item.isCleared ? 0 : 1;
    }
    return {{tabs[0], static_cast<int>(status.items.size())}, {tabs[1], in}, {tabs[2], out}, {tabs[3], unticked}};
}

// The keys must equal the tab values, because `title` looks the tab up here. On a card a positive
// amount is a charge, so "In" is named for charges and "Out" for payments.
std::map<QString, QString> labels(bool card) {
    return {{QStringLiteral("In"), card ? kelvo::tr("Charges") : kelvo::tr("Money in")},
            {QStringLiteral("Out"), card ? kelvo::tr("Payments") : kelvo::tr("Money out")}};
}

QString title(const QString& tab, bool card) {
    const std::map<QString, QString> named = labels(card);
    if (const auto found = named.find(tab); found != named.end()) return found->second;
    // The other tabs have no wording that depends on the account, so the tab value itself serves
    // as the translation key.
    return kelvo::tr(tab.toStdString());
}

std::vector<SummaryFigure> compactFigures(const ReconciliationStatus& status, bool card) {
    const Decimal difference = status.difference();
    SummaryFigure differenceFigure;
    differenceFigure.label = textKey("Difference");
    differenceFigure.amount = difference;
    // Only an exact zero gets the positive color; a difference of 0.01 in either direction still
    // warns.
    differenceFigure.amountColor = difference.isZero() ? ColorRole::positive : ColorRole::warning;
    SummaryFigure statement;
    statement.label = card ? textKey("Owed on the statement") : textKey("Statement balance");
    statement.shortLabel = textKey("Statement");
    statement.amount = status.statementBalance;
    SummaryFigure ticked;
    ticked.label = card ? textKey("Ticked, owed") : textKey("Ticked balance");
    ticked.shortLabel = textKey("Ticked");
    ticked.amount = status.clearedBalance();
    return {differenceFigure, statement, ticked};
}

QString tickedText(const ReconciliationStatus& status) {
    // The casts to long match the `%ld` placeholders.
    return kelvo::tr("%ld of %ld ticked", static_cast<long>(status.tickedCount()), static_cast<long>(status.items.size()));
}

} // namespace kelvo::StatementFilter
