/*
 * Sorts the accounts into five sections, values each account per column and writes the sections in
 * a fixed order. A running result passes from section to section and supplies the gross profit,
 * operating profit and net income rows. Operating profit is inserted at the end, since it appears
 * only when one of the last two sections has rows.
 */
#include "core/reports/ProfitAndLossReport.h"

#include <algorithm>

#include "core/reports/AccountRows.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {

namespace {

// The values before `none` index the account lists in `profitAndLossReport`. `none` must stay
// last, and a new section needs one more list there and an entry in `sectionTexts`.
enum class Section { income, cost, operating, other, investments, none };

// Codes from "7" on (7, 8, 9, letters) hold other income and expenses; an empty code counts as "0".
bool isOtherCode(const std::string& code) { return !code.empty() && static_cast<unsigned char>(code[0]) >= '7'; }

// The order of the tests decides. An investment result wins over type and code, and a code from
// "7" on wins over the type. After that an income account coded 5000 is still income, while an
// expense is a cost only when its code starts with "5"; with an empty code it is operating.
Section sectionOf(const Account& account, const std::unordered_set<Uuid>& investmentResults) {
    if (investmentResults.contains(account.id)) return Section::investments;
    if (account.type != AccountType::income && account.type != AccountType::expense) return Section::none;
    if (isOtherCode(account.code)) return Section::other;
    if (account.type == AccountType::income) return Section::income;
    return !account.code.empty() && account.code[0] == '5' ? Section::cost : Section::operating;
}

} // namespace

Report profitAndLossReport(const Workspace& books, const std::vector<ReportColumn>& columns, bool showsEmpty) {
    return profitAndLossReport(ReportInputs(books), columns, showsEmpty);
}

Report profitAndLossReport(const ReportInputs& inputs, const std::vector<ReportColumn>& columns, bool showsEmpty) {
    const int width = static_cast<int>(columns.size());
    const std::unordered_set<Uuid> investmentResults = investmentResultAccountIDs(inputs.books);
    std::vector<std::vector<Account>> accounts(5);
    for (const Account& account : inputs.books.accounts) {
        const Section section = sectionOf(account, investmentResults);
        if (section != Section::none) accounts[static_cast<std::size_t>(section)].push_back(account);
    }

    const auto sectionValue = [&](Section section) {
        // `section` is copied because the returned function is used after this call has ended; the
        // references reach only locals of the report function.
        return [&, section](const Account& account) {
            const bool signedSection = section == Section::other || section == Section::investments;
            // Sections that mix both types show expenses as negative so that they net: income of
            // 300 and an expense of 120 leave 180. The other sections keep costs positive and
            // subtract their totals later.
            const bool flip = signedSection && account.type != AccountType::income;
            ReportValues values(columns.size());
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const ReportColumn& column = columns[i];
                if (!column.available) continue;
                Decimal activity;
                if (column.from) {
                    activity = inputs.sums.netDebit(account.id, inputs.effectiveStart(column.from), column.to);
                    // Income stands on the credit side, so a net debit of -500 reads as 500
                    // earned.
                    if (account.type == AccountType::income) activity = -activity;
                }
                values[i] = flip ? -activity : activity;
            }
            return values;
        };
    };

    ReportValues running(columns.size());
    // Available columns start at zero, so net income has a figure even when no section has rows;
    // the others stay missing.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].available) running[i] = Decimal();
    }

    Report report{.kind = ReportKind::profitAndLoss, .columns = columns};
    report.showsChange = isPeriodComparison(columns);
    struct SectionText {
        Section section;
        const char* id;
        const char* title;
        const char* totalTitle;
        bool grouped;
    };
    static constexpr SectionText sectionTexts[] = {
        {Section::income, "income", "Income", "Total income", true},
        {Section::cost, "cost", "Cost of revenue", "Total cost of revenue", true},
        {Section::operating, "operating", "Operating expenses", "Total operating expenses", true},
        {Section::other, "other", "Other income and expenses", "Total other income and expenses", true},
        {Section::investments, "investments", "Other income · investments", "Total from investments", false},
    };
    bool otherOrInvestments = false;
    std::size_t operatingProfitAt = 0;
    ReportValues operatingProfit;
    for (const SectionText& text : sectionTexts) {
        AccountRows section = accountRows(accounts[static_cast<std::size_t>(text.section)], text.id, width,
                                          text.grouped, showsEmpty, sectionValue(text.section));
        // A section without rows leaves no heading or total and does not touch the running result.
        // Gross profit therefore appears only when there are cost rows.
        if (section.rows.empty()) continue;
        if ((text.section == Section::other || text.section == Section::investments) && !otherOrInvestments) {
            otherOrInvestments = true;
            operatingProfitAt = report.rows.size();
            // Keeps the result as it stood before the first of these two sections, together with
            // the place of its heading. An index is kept because later additions to the rows can
            // invalidate an iterator.
            operatingProfit = running;
        }
        report.rows.push_back(computedRow(text.id, text.title, ReportRowStyle::section));
        std::ranges::move(section.rows, std::back_inserter(report.rows));
        report.rows.push_back(
            computedRow(std::string(text.id) + ".total", text.totalTitle, ReportRowStyle::total, section.total));
        switch (text.section) {
        // Assigning works only because income comes first in `sectionTexts`; further down it would
        // drop what had been carried so far.
        case Section::income: running = section.total; break;
        case Section::cost:
            running = subtractValues(running, section.total);
            report.rows.push_back(computedRow("gross", "Gross profit", ReportRowStyle::subtotal, running));
            break;
        case Section::operating: running = subtractValues(running, section.total); break;
        default: running = addValues(running, section.total); break;
        }
    }
    // With income of 1000, costs of 400 and operating expenses of 250, gross profit is 600 and
    // operating profit 350. Other items of -50 then bring net income to 300.
    if (otherOrInvestments) {
        report.rows.insert(
            report.rows.begin() + static_cast<std::ptrdiff_t>(operatingProfitAt),
            computedRow("operatingProfit", "Operating profit", ReportRowStyle::subtotal, operatingProfit));
    }
    report.rows.push_back(computedRow("net", "Net income", ReportRowStyle::grand, running));
    return report;
}

} // namespace kelvo
