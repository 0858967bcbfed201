/*
 * Turns an account's journal entries into the recent activity list and the balance of each of its
 * currencies. Both passes skip entries that aren't posted or are dated after the given day. The
 * list's amounts are in the reporting currency, while the currency rows sum native amounts and
 * convert them only at the end. A recent row's sign and moneyIn flag are settled when it is built,
 * and amountText later reads them.
 */
#include "app/views/chart/model/PanelCards.h"

#include <algorithm>

#include "core/base/BidiText.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/ledger/Ledger.h"

namespace kelvo::PanelCards {

Recent recent(const Account& account, std::span<const JournalEntry* const> entries, LocalDate asOf) {
    Recent result;
    std::vector<const JournalEntry*> kept;
    for (const JournalEntry* entry : entries)
        if (entry->status == EntryStatus::posted && !(asOf < entry->date)) kept.push_back(entry);
    // Counted before the cut to five rows, so 12 matching entries give count 12 and five rows.
    result.count = static_cast<int>(kept.size());
    std::stable_sort(kept.begin(), kept.end(), [](const JournalEntry* a, const JournalEntry* b) {
        if (a->date != b->date) return b->date < a->date;
        return b->number < a->number;
    });
    const bool creditNormal = account.type == AccountType::liability || account.type == AccountType::equity ||
                              account.type == AccountType::income;
    for (std::size_t i = 0; i < kept.size() && i < 5; ++i) {
        RecentRow row;
        // The row points at the caller's entry, so the journal entries must outlive the result.
        row.entry = kept[i];
        for (const JournalLine& line : kept[i]->lines)
            if (line.accountID == account.id) row.amount += line.reportingAmount(2);
        // Line amounts are taken as debit-positive, so accounts that normally carry a credit are
        // flipped: a sale of 100 on an income account reads 100, not -100.
        if (creditNormal) row.amount = -row.amount;
        row.moneyIn = account.isBank && account.type == AccountType::asset && row.amount > Decimal();
        result.rows.push_back(row);
    }
    return result;
}

QString amountText(const RecentRow& row, int scale, bool rightToLeft) {
    const bool negative = row.amount.isNegative();
    const std::string digits = Format::accounting(negative ? -row.amount : row.amount, scale);
    if (row.moneyIn) return QString::fromStdString(BidiText::signedNumber("+", digits, rightToLeft));
    // A negative that rounds to zero loses its minus: -0.40 at scale 0 is written without a sign.
    if (negative && !row.amount.rounded(scale, RoundingMode::plain).isZero())
        return QString::fromStdString(BidiText::signedNumber("\u2212", digits, rightToLeft));
    return QString::fromStdString(digits);
}

std::vector<CurrencyRow> currencyRows(const Workspace& books, const Account& account,
                                      std::span<const JournalEntry* const> entries, LocalDate asOf) {
    constexpr ColorRole palette[] = {ColorRole::chartLine, ColorRole::info, ColorRole::warning, ColorRole::positive};
    std::vector<CurrencyRow> rows;
    for (std::size_t i = 0; i < account.currencies.size(); ++i) {
        CurrencyRow row;
        row.currency = account.currencies[i];
        // Debit less credit in the currency's own amounts, no rate: the ledger's native balance.
        Decimal net;
        for (const JournalEntry* entry : entries) {
            if (entry->status != EntryStatus::posted || asOf < entry->date) continue;
            for (const JournalLine& line : entry->lines)
                if (line.accountID == account.id && line.currency == row.currency) net += line.debit - line.credit;
        }
        row.native = Money(Ledger::naturalSign(account.type, net), row.currency);
        row.isReporting = row.currency == books.reporting;
        if (row.isReporting) {
            row.converted = row.native.amount;
        } else {
            // The index skips the palette's first colour and cycles through the other three by
            // position in the account's list: 0, 1, 2 and 3 give entries 1, 2, 3 and 1.
            row.dot = palette[(i % 3) + 1];
            row.rate = books.rates.rate(row.currency, asOf);
            // The rate counts currency units per reporting unit, hence the division: 110 at 1.10
            // gives 100. The check also keeps a zero rate from being a divisor; converted then
            // stays empty.
            if (row.rate && *row.rate > Decimal())
                row.converted = (row.native.amount / *row.rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace kelvo::PanelCards
