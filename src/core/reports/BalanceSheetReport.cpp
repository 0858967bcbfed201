/*
 * Builds the balance sheet from account balances at each column's date and checks that both sides
 * agree. Assets, liabilities and equity go through one loop, which leaves their totals in a fixed
 * order; the earnings not held in equity accounts are then added to equity as computed rows, and
 * the result is compared with the assets. Cells of unavailable columns stay missing throughout.
 * The two helpers are shared with the cash flow report, which uses them to class accounts and for
 * its own check.
 */
#include "core/reports/BalanceSheetReport.h"

#include <algorithm>

#include "core/reports/AccountRows.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/TextOrder.h"

namespace kelvo {

// cashFlowReport counts the movements of these accounts as operating, not investing.
std::unordered_set<Uuid> contraAssets(const ReportInputs& inputs) {
    std::unordered_set<Uuid> result;
    // The far end date takes in every entry, so the set does not change with the columns of a
    // report.
    const LocalDate end(9999, 12, 31);
    for (const Account& account : inputs.books.accounts) {
        if (account.type == AccountType::asset && !textBefore(account.code, "15") &&
            inputs.sums.netDebit(account.id, std::nullopt, end).isNegative()) {
            result.insert(account.id);
        }
    }
    return result;
}

Decimal largestDifference(const ReportValues& left, const ReportValues& right) {
    Decimal difference;
    for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
        const Decimal d = left[i].value_or(Decimal()) - right[i].value_or(Decimal());
        // The strict comparison keeps the earlier column on a tie, and the sign survives:
        // differences of 0, -5 and 5 give -5.
        if (d.magnitude() > difference.magnitude()) difference = d;
    }
    return difference;
}

Report balanceSheetReport(const Workspace& books, const std::vector<ReportColumn>& columns, bool showsEmpty) {
    const ReportInputs inputs(books);
    const int width = static_cast<int>(columns.size());
    // Per available column: `measure(date)`; missing elsewhere.
    const auto perColumn = [&](auto&& measure) {
        ReportValues values(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].available) values[i] = measure(columns[i].to);
        }
        return values;
    };
    // Stands in for the total of a section without rows, so that available columns show zero and
    // unavailable ones remain missing.
    const auto zeros = perColumn([](LocalDate) { return Decimal(); });

    Report report{.kind = ReportKind::balanceSheet, .columns = columns, .showsChange = columns.size() == 2};
    struct SectionText {
        AccountType type;
        const char* id;
        const char* title;
        const char* totalID;
        const char* totalTitle;
    };
    // The order is fixed: the code below reads `totals[0]` as assets, `totals[1]` as liabilities
    // and `totals[2]` as equity.
    static constexpr SectionText sectionTexts[] = {
        {AccountType::asset, "assets", "Assets", "assets.total", "Total assets"},
        {AccountType::liability, "liabilities", "Liabilities", "liabilities.total", "Total liabilities"},
        {AccountType::equity, "equity", "Equity", "equity.total", "Total equity"},
    };
    ReportValues totals[3];
    for (std::size_t s = 0; s < 3; ++s) {
        const SectionText& text = sectionTexts[s];
        std::vector<Account> accounts;
        for (const Account& account : books.accounts) {
            if (account.type == text.type) accounts.push_back(account);
        }
        AccountRows section = accountRows(accounts, text.id, width, true, showsEmpty, [&](const Account& account) {
            return perColumn([&](LocalDate date) {
                // Natural sign turns credit balances positive for liabilities and equity, so the
                // two sides can be compared directly.
                return Ledger::naturalSign(account.type, inputs.sums.netDebit(account.id, std::nullopt, date));
            });
        });
        totals[s] = section.rows.empty() ? zeros : section.total;
        report.rows.push_back(computedRow(text.id, text.title, ReportRowStyle::section));
        std::ranges::move(section.rows, std::back_inserter(report.rows));
        // The equity total has to wait, because the earnings rows below still belong to it.
        if (text.type != AccountType::equity) {
            report.rows.push_back(computedRow(text.totalID, text.totalTitle, ReportRowStyle::total, totals[s]));
        }
    }
    // Worked out once per column; `part` then picks one field of it for each row.
    std::vector<std::optional<EarningsToDate>> earnings(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].available) earnings[i] = inputs.earningsToDate(columns[i].to);
    }
    const auto part = [&](Decimal EarningsToDate::*field) {
        ReportValues values(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (earnings[i]) values[i] = (*earnings[i]).*field;
        }
        return values;
    };
    const auto anyNonZero = [](const ReportValues& values) {
        return std::ranges::any_of(values, [](const auto& v) { return v && !v->isZero(); });
    };
    const ReportValues prior = part(&EarningsToDate::earlierYears);
    const ReportValues beforeBooks = part(&EarningsToDate::beforeBooks);
    const ReportValues current = part(&EarningsToDate::yearToDate);
    ReportValues equity = totals[2];
    // The row appears as soon as one column has a figure, and is left out when all are zero or
    // missing, which does not alter the sum.
    if (anyNonZero(prior)) {
        report.rows.push_back(computedRow("equity.prior", "Earnings from earlier years", ReportRowStyle::item, prior));
        equity = addValues(equity, prior);
    }
    // Income and expenses dated before the books start belong to the opening position: shown
    // as such, so that the year's net income is the profit and loss of the year.
    if (anyNonZero(beforeBooks)) {
        report.rows.push_back(
            computedRow("equity.beforeBooks", "Earnings before the books start", ReportRowStyle::item, beforeBooks));
        equity = addValues(equity, beforeBooks);
    }
    // Written even at zero, unlike the two rows above.
    report.rows.push_back(computedRow("equity.current", "Net income, year to date", ReportRowStyle::item, current));
    equity = addValues(equity, current);
    report.rows.push_back(computedRow("equity.total", "Total equity", ReportRowStyle::total, equity));
    // With 1,000 in equity accounts, 200 from earlier years and 50 this year, equity is 1,250;
    // liabilities of 300 bring this side to 1,550, which the assets must match.
    const ReportValues liabilitiesEquity = addValues(totals[1], equity);
    report.rows.push_back(
        computedRow("liabilitiesEquity", "Total liabilities & equity", ReportRowStyle::grand, liabilitiesEquity));

    const Decimal difference = largestDifference(totals[0], liabilitiesEquity);
    report.check = ReportCheck{"Assets equal liabilities plus equity", difference.isZero(), difference};
    // Holdings are checked for the first column only, and not at all when that column is
    // unavailable or investmentCheck has nothing to compare.
    if (!columns.empty() && columns.front().available) {
        if (const auto check = investmentCheck(books, columns.front().to)) {
            // A positive difference means the ledger shows more than the holdings do.
            const Decimal d = check->ledger - check->holdings;
            report.holdingsCheck = ReportCheck{"Investments match your holdings", d.isZero(), d};
        }
    }
    return report;
}

} // namespace kelvo
