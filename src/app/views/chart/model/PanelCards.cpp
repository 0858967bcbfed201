#include "app/views/chart/model/PanelCards.h"

#include <algorithm>

#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"

namespace kelvo::PanelCards {

Recent recent(const Account& account, std::span<const JournalEntry* const> entries, LocalDate asOf) {
    Recent result;
    std::vector<const JournalEntry*> kept;
    for (const JournalEntry* entry : entries)
        if (entry->status == EntryStatus::posted && !(asOf < entry->date)) kept.push_back(entry);
    result.count = static_cast<int>(kept.size());
    std::stable_sort(kept.begin(), kept.end(), [](const JournalEntry* a, const JournalEntry* b) {
        if (a->date != b->date) return b->date < a->date;
        return b->number < a->number;
    });
    const bool creditNormal = account.type == AccountType::liability || account.type == AccountType::equity ||
                              account.type == AccountType::income;
    for (std::size_t i = 0; i < kept.size() && i < 5; ++i) {
        RecentRow row;
        row.entry = kept[i];
        for (const JournalLine& line : kept[i]->lines)
            if (line.accountID == account.id) row.amount += line.reportingAmount(2);
        if (creditNormal) row.amount = -row.amount;
        row.moneyIn = account.isBank && account.type == AccountType::asset && row.amount > Decimal();
        result.rows.push_back(row);
    }
    return result;
}

std::vector<CurrencyRow> currencyRows(const Workspace& books, const Account& account, LocalDate asOf) {
    constexpr ColorRole palette[] = {ColorRole::chartLine, ColorRole::info, ColorRole::warning, ColorRole::positive};
    const Ledger ledger = ledgerOf(books);
    std::vector<CurrencyRow> rows;
    for (std::size_t i = 0; i < account.currencies.size(); ++i) {
        CurrencyRow row;
        row.currency = account.currencies[i];
        row.native = ledger.nativeBalance(account, row.currency, asOf);
        row.isReporting = row.currency == books.reporting;
        if (row.isReporting) {
            row.converted = row.native.amount;
        } else {
            row.dot = palette[(i % 3) + 1];
            row.rate = books.rates.rate(row.currency, asOf);
            if (row.rate && *row.rate > Decimal())
                row.converted = (row.native.amount / *row.rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
        }
        rows.push_back(row);
    }
    return rows;
}

QString rateText(const Decimal& rate, const CurrencyCode& currency, const CurrencyCode& reporting) {
    if (!(rate > Decimal())) return QStringLiteral("—");
    const bool inverted = rate < Decimal(1);
    const Decimal shown = inverted ? Decimal(1) / rate : rate;
    const CurrencyCode& one = inverted ? currency : reporting;
    const CurrencyCode& many = inverted ? reporting : currency;
    return QStringLiteral("1 %1 = %2 %3")
        .arg(QString::fromStdString(one.rawValue()), QString::fromStdString(Format::exchangeRate(shown)),
             QString::fromStdString(many.rawValue()));
}

} // namespace kelvo::PanelCards
