/*
 * Explains the change in cash over each column by starting from net income and adding the movement
 * of every other balance sheet account. Investment accounts are left out of that movement and
 * replaced by rows read from the trades, with matching corrections to net income. Each section
 * gathers its special rows in `lists` and its accounts in `classed`, both indexed by activity, and
 * the section sums add up to the net change. That change is finally checked against the cash
 * balances, which are read independently of it.
 */
#include "core/reports/CashFlowReport.h"

#include <algorithm>
#include <initializer_list>

#include "core/books/InvestmentGuard.h"
#include "core/reports/AccountRows.h"
#include "core/reports/BalanceSheetReport.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/ReportInputs.h"
#include "core/reports/TextOrder.h"

namespace kelvo {

namespace {

// The first three values index `classed`, `lists` and `sectionTexts`, so their order must match
// those arrays, and `none` must stay behind them.
enum class Activity { operating, investing, financing, none };

Activity activityOf(const Account& account, const std::unordered_set<Uuid>& contra) {
    switch (account.type) {
    case AccountType::asset:
        // Contra assets are tested along with the code, so an account such as accumulated
        // depreciation is operating even though its code does not sort before "15".
        if (textBefore(account.code, "15") || contra.contains(account.id)) return Activity::operating;
        return Activity::investing;
    case AccountType::liability: return textBefore(account.code, "27") ? Activity::operating : Activity::financing;
    case AccountType::equity: return Activity::financing;
    // Income and expense accounts are already contained in net income; classing them too would
    // count them twice.
    default: return Activity::none;
    }
}

bool anyNonZero(const ReportValues& values) {
    return std::ranges::any_of(values, [](const auto& v) { return v && !v->isZero(); });
}

} // namespace

Report cashFlowReport(const Workspace& books, const std::vector<ReportColumn>& columns) {
    const ReportInputs inputs(books);
    const int width = static_cast<int>(columns.size());
    const bool hasHoldings = !books.holdings.empty();

    // Per available column: `measure(effective start, column)`; missing elsewhere.
    const auto perColumn = [&](auto&& measure) {
        // `measure` may get an empty start, which means the column reaches back to the very first
        // entry.
        ReportValues values(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].available) values[i] = measure(inputs.effectiveStart(columns[i].from), columns[i]);
        }
        return values;
    };
    const auto netDebitOf = [&](const std::optional<Uuid>& account) {
        return perColumn([&](std::optional<LocalDate> start, const ReportColumn& column) {
            // An account that is not set gives zeros, and optionalRow then drops the row.
            return account ? inputs.sums.netDebit(*account, start, column.to) : Decimal();
        });
    };
    const std::vector<Account> cash = cashAccounts(books);
    std::unordered_set<Uuid> cashIDs;
    for (const Account& account : cash) cashIDs.insert(account.id);
    std::unordered_set<Uuid> investmentIDs;
    for (const Holding& holding : books.holdings) investmentIDs.insert(holding.accountID);
    const auto tradeCash = [&](std::initializer_list<TradeKind> kinds, bool reinvested) {
        // An ordinary trade is measured by its entry's lines on cash accounts. Reinvested income
        // does not pass through cash, so its amount is read from the lines on the investment
        // accounts.
        const std::unordered_set<Uuid>& onAccounts = reinvested ? investmentIDs : cashIDs;
        return perColumn([&](std::optional<LocalDate> start, const ReportColumn& column) {
            const LocalDate first = start.value_or(LocalDate(1900, 1, 1));
            Decimal total;
            for (const InvestmentTrade& trade : books.trades) {
                // Both ends of the range count. A trade without an entry, or whose entry is not
                // found or not posted, adds nothing, in line with a cash balance taken from the
                // ledger.
                if (std::ranges::find(kinds, trade.kind) == kinds.end() || trade.reinvested != reinvested ||
                    trade.date < first || trade.date > column.to || !trade.entryID) {
                    continue;
                }
                const JournalEntry* entry = inputs.ledger.entry(*trade.entryID);
                if (entry == nullptr || entry->status != EntryStatus::posted) continue;
                for (const JournalLine& line : entry->lines) {
                    if (onAccounts.contains(line.accountID)) total += line.reportingAmount(inputs.ledger.scale());
                }
            }
            return total;
        });
    };

    // Net income from the profit and loss over the same ranges, total columns read as periods.
    std::vector<ReportColumn> periods = columns;
    for (ReportColumn& column : periods) {
        if (column.kind == ReportColumnKind::total) column.kind = ReportColumnKind::period;
    }
    const Report profit = profitAndLossReport(inputs, periods, false);
    ReportValues netIncome(columns.size());
    for (int i = 0; i < width; ++i) netIncome[static_cast<std::size_t>(i)] = profit.value("net", i);

    std::vector<ReportRow> lists[3];
    lists[0].push_back(computedRow("operating.net", "Net income", ReportRowStyle::item, netIncome));
    const auto optionalRow = [](std::vector<ReportRow>& list, const char* id, const char* label, ReportValues values) {
        // A row with no figure other than zero is left out, so the section may end up without
        // rows.
        if (anyNonZero(values)) list.push_back(computedRow(id, label, ReportRowStyle::item, std::move(values)));
    };
    if (hasHoldings) {
        const InvestmentSettings& settings = books.investmentSettings;
        // A gain is a credit, so its net debit is already negative: an unrealized gain of 100
        // gives -100 and cancels the 100 within net income.
        optionalRow(lists[0], "operating.unrealized", "Less unrealized gains · not cash",
                    netDebitOf(settings.unrealizedAccountID));
        // The sale row under investing carries the full proceeds, so a gain left in net income
        // would be counted twice.
        optionalRow(lists[0], "operating.realized", "Less realized gains · counted in investing",
                    netDebitOf(settings.realizedAccountID));
        ReportValues reinvested = tradeCash({TradeKind::income}, true);
        for (auto& v : reinvested) {
            // The amount found on the investment accounts is turned round, because it must be
            // taken out of net income.
            if (v) v = -*v;
        }
        optionalRow(lists[0], "operating.reinvested", "Less income reinvested · not cash", std::move(reinvested));
        optionalRow(lists[1], "investing.bought", "Bought investments", tradeCash({TradeKind::buy}, false));
        optionalRow(lists[1], "investing.sold", "Sold investments", tradeCash({TradeKind::sell}, false));
    }

    const std::unordered_set<Uuid> contra = contraAssets(inputs);
    std::vector<Account> classed[3];
    for (const Account& account : books.accounts) {
        // Cash is what the report explains, so it cannot be one of the causes. Investment accounts
        // are covered by the trade rows and gain corrections above.
        if (cashIDs.contains(account.id) || investmentIDs.contains(account.id)) continue;
        const Activity activity = activityOf(account, contra);
        if (activity != Activity::none) classed[static_cast<std::size_t>(activity)].push_back(account);
    }

    struct SectionText {
        const char* id;
        const char* title;
        const char* totalTitle;
    };
    static constexpr SectionText sectionTexts[] = {
        {"operating", "Operating activities", "Net cash from operating activities"},
        {"investing", "Investing activities", "Net cash from investing activities"},
        {"financing", "Financing activities", "Net cash from financing activities"},
    };
    Report report{.kind = ReportKind::cashFlow, .columns = columns, .showsChange = isPeriodComparison(columns)};
    ReportValues change(columns.size());
    for (std::size_t s = 0; s < 3; ++s) {
        const std::string id = sectionTexts[s].id;
        AccountRows accounts = accountRows(classed[s], id, width, false, false, [&](const Account& account) {
            return perColumn([&](std::optional<LocalDate> start, const ReportColumn& column) {
                // The sign flips because a debit ties up cash: receivables growing by 200 give
                // -200, while payables growing by 200 have a net debit of -200 and give +200.
                return -inputs.sums.netDebit(account.id, start, column.to);
            });
        });
        std::vector<ReportValues> parts{accounts.total};
        // The values are copied here, before the rows are moved into the report below.
        for (const ReportRow& row : lists[s]) parts.push_back(row.values);
        const ReportValues raw = sumValues(parts, width);
        ReportValues shown(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // Fills gaps with zero in available columns only, so an unavailable column does not
            // look like one without movement.
            if (columns[i].available) shown[i] = raw[i].value_or(Decimal());
        }
        change = s == 0 ? raw : addValues(change, raw);

        // Has to be read before the moves below empty both lists. Operating activities always hold
        // the net income row, so the placeholder can only appear in the other two sections.
        const bool empty = lists[s].empty() && accounts.rows.empty();
        report.rows.push_back(computedRow(id, sectionTexts[s].title, ReportRowStyle::section));
        std::ranges::move(lists[s], std::back_inserter(report.rows));
        std::ranges::move(accounts.rows, std::back_inserter(report.rows));
        if (empty) report.rows.push_back(computedRow(id + ".none", "Nothing in this period", ReportRowStyle::detail));
        report.rows.push_back(computedRow(id + ".total", sectionTexts[s].totalTitle, ReportRowStyle::total, shown));
    }
    const ReportValues start = perColumn([&](std::optional<LocalDate> first, const ReportColumn&) {
        // The day before the start gives the opening cash: a column from April 1 reads the balance
        // of March 31. Without a start there is nothing earlier, hence zero.
        return first ? inputs.cash(first->addingDays(-1)) : Decimal();
    });
    const ReportValues end =
        perColumn([&](std::optional<LocalDate>, const ReportColumn& column) { return inputs.cash(column.to); });
    report.rows.push_back(computedRow("change", "Net change in cash", ReportRowStyle::grand, change));
    report.rows.push_back(computedRow("cash.start", "Cash at the start", ReportRowStyle::item, start));
    report.rows.push_back(computedRow("cash.end", "Cash at the end", ReportRowStyle::subtotal, end));
    // Opening cash of 500 and a change of -120 must meet closing cash of 380; anything else is
    // reported as the difference.
    const Decimal difference = largestDifference(addValues(start, change), end);
    report.check = ReportCheck{"Matches the change in your bank balances", difference.isZero(), difference};
    return report;
}

} // namespace kelvo
