/*
 * Answers an agent's questions about the books as JSON, without changing them.
 * `runLedgerReadingTool` picks a handler by the call's name; the handler reads its arguments
 * through `AgentToolbox`, computes figures from a ledger built for that call and shapes them into
 * an object or a list. The account ledger and the profit and loss share `completedPeriod`, so
 * open-ended dates are filled in the same way for both. On cash or another basis, the two
 * statements compute from a converted copy of the books, while notes and currency come from the
 * call's own.
 */
#include "core/agent/LedgerReadingTools.h"

#include <algorithm>

#include "core/agent/AgentToolbox.h"
#include "core/books/CashBasisBooks.h"
#include "core/help/HelpLibrary.h"
#include "core/ledger/LedgerRegister.h"
#include "core/ledger/LedgerStatements.h"
#include "core/records/Contact.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/ReportInputs.h"

namespace kelvo {

namespace {

using T = AgentToolbox;

JSONValue day(LocalDate date) { return JSONValue(date.toString()); }

// Keeps the statement's order and turns each line into a name and an amount. No lines give an
// empty array, not null.
JSONValue statementLines(const std::vector<StatementLine>& lines, const CurrencyCode& reporting) {
    JSONValue::Array rows;
    rows.reserve(lines.size());
    for (const StatementLine& line : lines) {
        rows.push_back(JSONValue::makeObject(
            {{"account", JSONValue(line.account.displayName())}, {"amount", T::amount(line.amount, reporting)}}));
    }
    return JSONValue(std::move(rows));
}

/// The period of a ledger or statement call, completed as the app opens it: this calendar month
/// when none was given, the first of to's month (or today's) without from, the later of from and
/// today without to. Refuses a range that runs backwards.
DateRange completedPeriod(const ToolCall& call, DatePreset::Use use) {
    const auto period = T::period(call.input, call.books, call.today, use);
    // These bounds stand only when the call names no period at all, and then the range runs to the
    // month's end. Once a period is given, even half open, both bounds are set anew below.
    DateRange range{call.today.startOfMonth(), call.today.endOfMonth()};
    if (period) {
        const auto& [from, to] = *period;
        // With only to = 20 March, from becomes 1 March. With only from = 10 May and today 15
        // March, to becomes 10 May, because the later day is taken; ending at today would make the
        // range run backwards.
        range.from = from ? *from : to ? to->startOfMonth() : call.today.startOfMonth();
        range.to = to ? *to : std::max(range.from, call.today);
    }
    // Checked after the gaps are filled, so one test covers given and completed bounds alike. A
    // single day, with both bounds equal, passes.
    if (range.to < range.from) throw ToolError("from must be on or before to");
    return range;
}

// Gives one page when a topic is named, else the list of topics with their summaries for the agent
// to choose from.
ToolOutcome help(const ToolCall& call) {
    const HelpLibrary& library = HelpLibrary::shared();
    // "en" and an empty text mean the untranslated pages.
    const std::string language = T::string(call.input["language"]).value_or("");
    // The view points into `language`, which must stay alive and unchanged for as long as `lang`
    // is used.
    const std::optional<std::string_view> lang =
        language.empty() || language == "en" ? std::nullopt : std::optional<std::string_view>(language);

    const std::optional<std::string> topic = T::string(call.input["topic"]);
    if (topic && !topic->empty()) {
        // The text is tried as a topic first and as a search second, so a loose phrase still
        // reaches a page: the first search result is the one answered. Only when both find nothing
        // is the call refused.
        std::optional<HelpTopic> found = library.topic(*topic, lang);
        if (!found) {
            std::vector<HelpTopic> matches = library.search(*topic, lang);
            if (!matches.empty()) found = std::move(matches.front());
        }
        if (!found) throw ToolError("No help topic " + *topic + ". Call get_help with no topic for the list.");
        return ToolOutcome{
            JSONValue::makeObject({{"id", JSONValue(found->id)}, {"page", JSONValue(found->markdown())}})};
    }
    JSONValue::Array list;
    for (const HelpTopic& each : library.topics(lang)) {
        list.push_back(JSONValue::makeObject(
            {{"id", JSONValue(each.id)}, {"title", JSONValue(each.title)}, {"summary", JSONValue(each.summary)}}));
    }
    return ToolOutcome{JSONValue(std::move(list))};
}

// Lists the accounts in the books' order with their balances as of today. Archived accounts are
// left out whatever type is asked for.
ToolOutcome listAccounts(const ToolCall& call) {
    static constexpr std::string_view types[] = {"asset", "liability", "equity", "income", "expense"};
    const std::optional<std::string> typeText = T::optionWord(call.input, "type", types);
    // Without a type the filter stays empty and accounts of every type pass the test in the loop.
    const std::optional<AccountType> type = typeText ? enumFromName<AccountType>(*typeText) : std::nullopt;
    const Ledger ledger = ledgerOf(call.books);
    // One walk over the posted lines gives every account's balance.
    const std::unordered_map<Uuid, Decimal> balances = ledger.yearBalances(call.today);
    JSONValue::Array rows;
    for (const Account& account : call.books.accounts) {
        if (account.isArchived || (type && account.type != *type)) continue;
        JSONValue::Array currencies;
        for (const CurrencyCode& code : account.currencies) currencies.emplace_back(code.rawValue());
        const auto balance = balances.find(account.id);
        // An account with no entry in the balance map is shown with zero rather than dropped, so
        // unused accounts are listed too.
        rows.push_back(JSONValue::makeObject(
            {{"code", JSONValue(account.code)},
             {"name", JSONValue(account.name)},
             {"type", JSONValue(enumName(account.type))},
             {"balance", T::amount(balance == balances.end() ? Decimal() : balance->second, call.books.reporting)},
             {"is_bank", account.isBank},
             {"currencies", JSONValue(std::move(currencies))}}));
    }
    return ToolOutcome{JSONValue(std::move(rows))};
}

// Builds the register of one account over the completed period and answers it row by row, or as
// sums when the user hides the account from agents.
ToolOutcome accountLedger(const ToolCall& call) {
    const Account& account = T::account(call.input, "account_code", call.books);
    const DateRange range = completedPeriod(call, DatePreset::Use::list);
    const AccountRegister reg = registerOf(ledgerOf(call.books), account, range.from, range.to);
    // These fields go out for hidden accounts as well, so nothing that describes a single entry
    // may be added before the check below.
    JSONValue::Object answer{{"account", JSONValue(account.displayName())},
                             {"from", day(range.from)},
                             {"to", day(range.to)},
                             {"opening_balance", T::amount(reg.opening, call.books.reporting)},
                             {"closing_balance", T::amount(reg.closing, call.books.reporting)}};
    const std::vector<Uuid>& hidden = call.books.agentSettings.hiddenAccountIDs;
    // A hidden account is answered here and returns before the rows are built, which keeps dates,
    // numbers and memos out of the answer. The debits and credits are summed over the same
    // register rows an open account would show.
    if (std::find(hidden.begin(), hidden.end(), account.id) != hidden.end()) {
        Decimal debits;
        Decimal credits;
        for (const RegisterRow& row : reg.rows) {
            debits = debits + row.debit();
            credits = credits + row.credit();
        }
        answer.emplace("total_debits", T::amount(debits, call.books.reporting));
        answer.emplace("total_credits", T::amount(credits, call.books.reporting));
        answer.emplace("note", "The user keeps this account's details private: only totals are shared.");
        return ToolOutcome{JSONValue(std::move(answer))};
    }
    JSONValue::Array rows;
    rows.reserve(reg.rows.size());
    for (const RegisterRow& row : reg.rows) {
        rows.push_back(JSONValue::makeObject({{"date", day(row.entry().date)},
                                              {"number", JSONValue(row.entry().number)},
                                              {"memo", JSONValue(row.entry().memo)},
                                              {"debit", T::amount(row.debit(), call.books.reporting)},
                                              {"credit", T::amount(row.credit(), call.books.reporting)},
                                              {"balance", T::amount(row.balance(), call.books.reporting)}}));
    }
    answer.emplace("rows", JSONValue(std::move(rows)));
    return ToolOutcome{JSONValue(std::move(answer))};
}

// Answers income, expenses and net income for a period on the chosen basis. The object starts with
// the range actually used, so the agent sees which dates were filled in for it.
ToolOutcome profitAndLossTool(const ToolCall& call) {
    const DateRange range = completedPeriod(call, DatePreset::Use::periodReport);
    const ReportBasis basis = T::basis(call.input["basis"]);
    // Only the statement is computed from `chosen`. The notes and the first day counted are worked
    // out from `call.books`, which the conversion leaves as they were.
    const Workspace chosen = books(call.books, basis);
    JSONValue::Object answer{{"from", day(range.from)},
                             {"to", day(range.to)},
                             {"currency", JSONValue(call.books.reporting.rawValue())}};
    // A period the books hold nothing of has no figures, as its report column has none.
    if (std::optional<std::string> note = T::beforeBooksNote(call.books, range.from, range.to)) {
        answer.insert_or_assign("income", JSONValue(JSONValue::Array{}));
        answer.insert_or_assign("expenses", JSONValue(JSONValue::Array{}));
        // The totals are null here, not zero: zero would claim that the period had been reckoned
        // and came to nothing. The keys stay present, so the answer has the same shape either way.
        for (const char* total : {"total_income", "total_expenses", "net_income"}) answer.insert_or_assign(total, JSONValue());
        answer.insert_or_assign("note", JSONValue(std::move(*note)));
        return ToolOutcome{JSONValue(std::move(answer))};
    }
    // The period's figures count from the books' first day, as every report of a period does.
    const ProfitAndLoss statement = profitAndLoss(ledgerOf(chosen), countedFrom(call.books, range.from), range.to);
    // Tells the agent when entries from before the books' start bear on this period. The figures
    // below are still given, unlike in the case above.
    if (std::optional<std::string> note =
            T::openingPositionNote(call.books, entriesBeforeBooks(call.books, ReportKind::profitAndLoss, range.from))) {
        answer.insert_or_assign("note", JSONValue(std::move(*note)));
    }
    answer.insert_or_assign("income", statementLines(statement.income, call.books.reporting));
    answer.insert_or_assign("expenses", statementLines(statement.expenses, call.books.reporting));
    answer.insert_or_assign("total_income", T::amount(statement.totalIncome(), call.books.reporting));
    answer.insert_or_assign("total_expenses", T::amount(statement.totalExpenses(), call.books.reporting));
    answer.insert_or_assign("net_income", T::amount(statement.netIncome(), call.books.reporting));
    return ToolOutcome{JSONValue(std::move(answer))};
}

// Answers the position at the end of one day. The sheet and the split of earnings must both be
// taken from `chosen` and at the same `asOf`, or the earnings shown would not belong to the totals
// beside them.
ToolOutcome balanceSheetTool(const ToolCall& call) {
    const LocalDate asOf = T::asOf(call.input["as_of"], call.books, call.today);
    const ReportBasis basis = T::basis(call.input["basis"]);
    const Workspace chosen = books(call.books, basis);
    const BalanceSheet sheet = balanceSheet(ledgerOf(chosen), asOf);
    // The earnings parted as the balance sheet report parts them, so that the year's equals the
    // profit and loss of the year to the day.
    const EarningsToDate earnings = ReportInputs(chosen).earningsToDate(asOf);
    JSONValue::Object answer{{"as_of", day(asOf)},
                             {"assets", statementLines(sheet.assets, call.books.reporting)},
                             {"liabilities", statementLines(sheet.liabilities, call.books.reporting)},
                             {"equity", statementLines(sheet.equity, call.books.reporting)},
                             {"earlier_years_earnings", T::amount(earnings.earlierYears, call.books.reporting)},
                             {"current_year_earnings", T::amount(earnings.yearToDate, call.books.reporting)},
                             {"total_assets", T::amount(sheet.totalAssets(), call.books.reporting)},
                             {"total_liabilities", T::amount(sheet.totalLiabilities(), call.books.reporting)},
                             {"total_equity", T::amount(sheet.totalEquity(), call.books.reporting)},
                             {"balanced", sheet.isBalanced()}};
    // Earnings from before the books' start get their own key, and only when there are some; its
    // absence means zero.
    if (!earnings.beforeBooks.isZero()) {
        answer.emplace("earnings_before_books_start", T::amount(earnings.beforeBooks, call.books.reporting));
    }
    return ToolOutcome{JSONValue(std::move(answer))};
}

// Lists the contacts in the books' order. One without a currency of its own has null there, which
// keeps it apart from a contact set to the reporting currency.
ToolOutcome listContacts(const ToolCall& call) {
    JSONValue::Array rows;
    for (const Contact& contact : call.books.contacts) {
        rows.push_back(JSONValue::makeObject(
            {{"name", JSONValue(contact.name)},
             {"kind", JSONValue(enumName(contact.kind))},
             {"currency", contact.currency ? JSONValue(contact.currency->rawValue()) : JSONValue()}}));
    }
    return ToolOutcome{JSONValue(std::move(rows))};
}

} // namespace

// The names are compared one by one, and an empty result means "not mine", not a failure: a
// handler that refuses its arguments throws instead. A new reading tool needs its handler above
// and a line here.
std::optional<ToolOutcome> runLedgerReadingTool(const ToolCall& call) {
    const std::string_view name = call.name;
    if (name == "get_help") return help(call);
    if (name == "list_accounts") return listAccounts(call);
    if (name == "get_account_ledger") return accountLedger(call);
    if (name == "get_profit_and_loss") return profitAndLossTool(call);
    if (name == "get_balance_sheet") return balanceSheetTool(call);
    if (name == "list_contacts") return listContacts(call);
    return std::nullopt;
}

} // namespace kelvo
