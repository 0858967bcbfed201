#include "app/views/reconciliation/model/StatementFilter.h"

#include "app/l10n/Tr.h"
#include "app/views/reconciliation/model/ReconciliationText.h"

namespace kelvo::StatementFilter {

bool admits(const QString& tab, const ReconciliationStatus::Item& item) {
    if (tab == QStringLiteral("In")) return item.amount.signum() > 0;
    if (tab == QStringLiteral("Out")) return item.amount.signum() < 0;
    if (tab == QStringLiteral("Not ticked")) return !item.isCleared;
    return true;
}

QString trimmed(const QString& query) {
    const auto blank = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    qsizetype from = 0;
    qsizetype to = query.size();
    while (from < to && blank(query[from])) ++from;
    while (to > from && blank(query[to - 1])) --to;
    return query.mid(from, to - from);
}

bool matches(const ReconciliationStatus::Item& item, const QString& query, const CurrencyCode& currency) {
    if (query.isEmpty()) return true;
    if (QString::fromStdString(item.entry.memo).contains(query, Qt::CaseInsensitive)) return true;
    if (QString::fromStdString(item.entry.number).contains(query, Qt::CaseInsensitive)) return true;
    const Decimal size = item.amount.magnitude();
    if (ReconciliationText::groupedNumber(size, currency.minorUnits()).contains(query)) return true;
    return QString::fromStdString(size.toString()).contains(query);
}

Rows rows(const ReconciliationStatus& status, const QString& tab, const QString& query, const CurrencyCode& currency,
          std::optional<LocalDate> start) {
    Rows made;
    for (std::size_t i = 0; i < status.items.size(); ++i) {
        const ReconciliationStatus::Item& item = status.items[i];
        if (!admits(tab, item) || !matches(item, query, currency)) continue;
        made.shown.push_back(i);
        if (start && item.entry.date < *start) {
            made.carried.push_back(i);
        } else {
            made.current.push_back(i);
        }
    }
    return made;
}

std::map<QString, int> counts(const ReconciliationStatus& status) {
    std::map<QString, int> made{{tabs[0], 0}, {tabs[1], 0}, {tabs[2], 0}, {tabs[3], 0}};
    for (const ReconciliationStatus::Item& item : status.items) {
        for (const QString& tab : tabs) {
            if (admits(tab, item)) ++made[tab];
        }
    }
    return made;
}

std::map<QString, QString> labels(bool card) {
    return {{QStringLiteral("In"), card ? kelvo::tr("Charges") : kelvo::tr("Money in")},
            {QStringLiteral("Out"), card ? kelvo::tr("Payments") : kelvo::tr("Money out")}};
}

QString title(const QString& tab, bool card) {
    const std::map<QString, QString> named = labels(card);
    if (const auto found = named.find(tab); found != named.end()) return found->second;
    return kelvo::tr(tab.toStdString());
}

std::vector<SummaryFigure> compactFigures(const ReconciliationStatus& status, bool card) {
    const Decimal difference = status.difference();
    SummaryFigure differenceFigure;
    differenceFigure.label = textKey("Difference");
    differenceFigure.amount = difference;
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
    return kelvo::tr("%ld of %ld ticked", static_cast<long>(status.tickedCount()), static_cast<long>(status.items.size()));
}

} // namespace kelvo::StatementFilter
