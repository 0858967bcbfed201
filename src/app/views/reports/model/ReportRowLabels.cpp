/*
 * Keeps a constant table of English report texts and hands it out as a read-only view, so a caller
 * can walk the texts without copying them or building a report.
 */
#include "app/views/reports/model/ReportRowLabels.h"

#include <array>

#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The array's size and element type are deduced from the entries, so a new text needs no count
// changed, but each entry must have the same type. Keep the wording, the middle dots and the %@
// placeholders exactly as the builders write them, since the text itself is the key. Don't search
// the table as if it were sorted: "Cost of revenue" stands before "Cost".
constexpr std::array labels{
    textKey("Assets equal liabilities plus equity"),
    textKey("Assets"),
    textKey("Balance"),
    textKey("Bought investments"),
    textKey("Cash at the end"),
    textKey("Cash at the start"),
    textKey("Cost of revenue"),
    textKey("Cost"),
    textKey("Credit"),
    textKey("Credits and overpayments"),
    textKey("Credits from suppliers"),
    textKey("Debit"),
    textKey("Debits equal credits"),
    textKey("Earnings before the books start"),
    textKey("Earnings from earlier years · not posted"),
    textKey("Earnings from earlier years"),
    textKey("Equity"),
    textKey("Financing activities"),
    textKey("Gain"),
    textKey("Gross profit"),
    textKey("Income · gross, tax withheld and net"),
    textKey("Income"),
    textKey("Investing activities"),
    textKey("Investments match your holdings"),
    textKey("Less income reinvested · not cash"),
    textKey("Less realized gains · counted in investing"),
    textKey("Less unrealized gains · not cash"),
    textKey("Liabilities"),
    textKey("Matches the change in your bank balances"),
    textKey("Net cash from financing activities"),
    textKey("Net cash from investing activities"),
    textKey("Net cash from operating activities"),
    textKey("Net change in cash"),
    textKey("Net income"),
    textKey("Net income, year to date"),
    textKey("No contact"),
    textKey("No income in this period"),
    textKey("Nothing in this period"),
    textKey("Nothing sold in this period"),
    textKey("Operating activities"),
    textKey("Operating expenses"),
    textKey("Operating profit"),
    textKey("Other income and expenses"),
    textKey("Other income · investments"),
    textKey("Proceeds"),
    textKey("Quantity"),
    textKey("Realized gains and income"),
    textKey("Sales"),
    textKey("Sold %@"),
    textKey("Sold investments"),
    textKey("Total %@"),
    textKey("Total assets"),
    textKey("Total cost of revenue"),
    textKey("Total credits"),
    textKey("Total equity"),
    textKey("Total from investments"),
    textKey("Total income"),
    textKey("Total liabilities & equity"),
    textKey("Total liabilities"),
    textKey("Total operating expenses"),
    textKey("Total other income and expenses"),
    textKey("Total owed to you"),
    textKey("Total realized gains"),
    textKey("Total you owe"),
    textKey("Total"),
};

} // namespace

// The span points into the constant array, which lives as long as the program, so a caller may
// keep it. The conversion allocates nothing and cannot throw.
std::span<const char* const> reportRowLabels() noexcept { return labels; }

} // namespace kelvo
