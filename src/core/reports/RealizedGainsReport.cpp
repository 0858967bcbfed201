/*
 * Builds one four-column report from two passes over the books, first the sales and then the
 * income and fees. Each pass appends its own rows and hands back its result, and the last row adds
 * the two. The functions at the end recognise rows by the ids given here, so the ids and the tests
 * must change together.
 */
#include "core/reports/RealizedGainsReport.h"

#include <unordered_map>

#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingReplay.h"
#include "core/investments/RealizedSales.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {
namespace {

/// A row labelled with a holding's own name, shown as it stands.
ReportRow labelledRow(std::string id, std::string label, ReportRowStyle style, ReportValues values) {
    ReportRow row = computedRow(std::move(id), std::move(label), style, std::move(values));
    row.translate = false;
    return row;
}

void addSales(const Workspace& books, LocalDate from, LocalDate to, Report& report, Decimal& gains) {
    report.rows.push_back(computedRow("sales", "Sales", ReportRowStyle::section));
    const std::vector<RealizedSale> sales = realizedSales(books, from, to);
    Decimal proceeds;
    Decimal cost;
    // Groups by holding in the order each first occurs; within one, the list's order.
    std::vector<std::vector<const RealizedSale*>> groups;
    std::unordered_map<Uuid, std::size_t> groupOf;
    for (const RealizedSale& sale : sales) {
        // `groups.size()` is the index the next group will get, and it is stored only when the
        // holding is new. The groups point into `sales`, which must stay unchanged while they are
        // in use.
        const auto [at, added] = groupOf.try_emplace(sale.holding.id, groups.size());
        if (added) groups.emplace_back();
        groups[at->second].push_back(&sale);
    }
    for (const std::vector<const RealizedSale*>& group : groups) {
        // A group receives a sale as soon as it is made, so `front` has an element to return.
        const Holding& holding = group.front()->holding;
        const std::string key = "sales." + holding.id.toString();
        report.rows.push_back(labelledRow(key, displayName(holding), ReportRowStyle::group, {}));
        Decimal groupProceeds;
        Decimal groupCost;
        for (const RealizedSale* sale : group) {
            // The values follow the order of the report's columns: quantity, proceeds, cost, gain.
            ReportRow row = computedRow("sale." + sale->trade.id.toString(), "Sold %@", ReportRowStyle::detail,
                                        {sale->trade.quantity, sale->proceeds, sale->cost, sale->gain()});
            row.argument = sale->trade.quantity.toString() + " " + unitLabel(holding);
            row.date = sale->trade.date;
            row.indent = 1;
            report.rows.push_back(std::move(row));
            groupProceeds += sale->proceeds;
            groupCost += sale->cost;
        }
        // The gain comes from the sums, so proceeds of 500 and a cost of 380 give 120. The
        // quantity stays missing, which keeps the figures under their columns.
        ReportRow total = computedRow(key + ".total", "Total %@", ReportRowStyle::subtotal,
                                      {std::nullopt, groupProceeds, groupCost, groupProceeds - groupCost});
        total.argument = holding.name;
        total.indent = 1;
        report.rows.push_back(std::move(total));
        proceeds += groupProceeds;
        cost += groupCost;
    }
    if (sales.empty())
        report.rows.push_back(computedRow("sales.none", "Nothing sold in this period", ReportRowStyle::detail));
    gains = proceeds - cost;
    // Units of different holdings cannot be added, so this total has no quantity either.
    report.rows.push_back(computedRow("sales.total", "Total realized gains", ReportRowStyle::total,
                                      {std::nullopt, proceeds, cost, gains}));
}

void addIncome(const Workspace& books, LocalDate from, LocalDate to, Report& report, Decimal& net) {
    report.rows.push_back(computedRow("income", "Income \u00B7 gross, tax withheld and net", ReportRowStyle::section));
    struct Sums {
        Decimal gross;
        Decimal tax;
    };
    const int scale = books.reporting.minorUnits();
    std::unordered_map<Uuid, Sums> sums;
    bool any = false;
    for (const InvestmentTrade& trade : books.trades) {
        // Both end dates belong to the period. Fees are taken in along with income, so a period
        // with fees alone still counts as having entries.
        if ((trade.kind != TradeKind::income && trade.kind != TradeKind::fee) || trade.date < from || to < trade.date) {
            continue;
        }
        any = true;
        Sums& s = sums[trade.holdingID];
        // Each trade is converted at its own rate before it is added, as the trades of one holding
        // can differ in rate.
        const Decimal amount = tradeConversion(trade.amount, trade.rate, scale);
        // A fee lowers the gross: income of 100 with 15 withheld and a fee of 10 give 90 gross, 15
        // tax and 75 net.
        s.gross += trade.kind == TradeKind::income ? amount : -amount;
        s.tax += tradeConversion(trade.taxWithheld, trade.rate, scale);
    }
    Decimal gross;
    Decimal tax;
    // Walking the books' holdings gives the rows a stable order, which the unordered map does not
    // have. The totals add up the rows shown.
    for (const Holding& holding : books.holdings) {
        const auto found = sums.find(holding.id);
        if (found == sums.end()) continue;
        const Sums& s = found->second;
        report.rows.push_back(labelledRow("income." + holding.id.toString(), displayName(holding), ReportRowStyle::item,
                                          {std::nullopt, s.gross, s.tax, s.gross - s.tax}));
        gross += s.gross;
        tax += s.tax;
        sums.erase(found); // a holding listed twice gives one row
    }
    if (!any) report.rows.push_back(computedRow("income.none", "No income in this period", ReportRowStyle::detail));
    net = gross - tax;
    report.rows.push_back(
        computedRow("income.total", "Total income", ReportRowStyle::total, {std::nullopt, gross, tax, net}));
}

} // namespace

Report realizedGainsReport(const Workspace& books, LocalDate from, LocalDate to) {
    Report report;
    report.kind = ReportKind::realizedGains;
    // The columns share one period and differ only in their label. Each row with figures must
    // supply four values in this order, with an empty one where a column does not apply.
    for (const char* label : {"Quantity", "Proceeds", "Cost", "Gain"}) {
        report.columns.push_back(ReportColumn{.kind = ReportColumnKind::label, .label = label, .from = from, .to = to});
    }
    Decimal gains;
    Decimal income;
    addSales(books, from, to, report, gains);
    addIncome(books, from, to, report, income);
    report.rows.push_back(computedRow("net", "Realized gains and income", ReportRowStyle::grand,
                                      {std::nullopt, std::nullopt, std::nullopt, gains + income}));
    if (endsBeforeBooks(books, to)) {
        // The books hold nothing of the period: its figures are missing, as in every report.
        for (ReportColumn& column : report.columns) column.available = false;
        // Runs after the rows are complete. Each row keeps its number of values, so the figures
        // turn missing without shifting columns, and headings with no values stay as they are.
        for (ReportRow& row : report.rows) row.values.assign(row.values.size(), std::nullopt);
    }
    return report;
}

bool countsUnits(const Report& report, std::size_t column) {
    // Column 0 is the one labelled "Quantity" above; moving it means changing this index.
    return report.kind == ReportKind::realizedGains && column == 0;
}

namespace RealizedIncome {

bool heads(const Report& report, const ReportRow& row) {
    // Needs the exact id, so only the heading matches.
    return report.kind == ReportKind::realizedGains && row.id == "income";
}

bool underCaptions(const Report& report, const ReportRow& row) {
    // The dot keeps the heading "income" out, while the holdings' rows, "income.none" and
    // "income.total" match.
    return report.kind == ReportKind::realizedGains && row.id.starts_with("income.");
}

} // namespace RealizedIncome

} // namespace kelvo
