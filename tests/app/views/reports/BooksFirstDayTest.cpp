// The books' first day, as every road that reports a period counts it: new books made with a
// "Books start" day, entries posted on that day by the window's store or by an agent through
// the MCP server, and each report of the period read back.
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/NewWorkspace.h"
#include "app/store/state/ReportOptions.h"
#include "app/views/analytics/model/TrendTiles.h"
#include "app/views/overview/model/FigureTiles.h"
#include "app/views/overview/model/OverviewBooks.h"
#include "app/views/overview/model/OverviewText.h"
#include "app/views/reports/model/AnalyticsPrint.h"
#include "app/views/reports/model/MonthEndPack.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ScreenReport.h"
#include "app/views/shell/model/NewWorkspaceForm.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/analytics/CompanyValue.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/json/JSONValue.h"
#include "core/mcp/MCPServer.h"
#include "core/planning/MonthFigures.h"
#include "core/reports/ReportComposition.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::books_first_day_test {
namespace {

// The parsed optional is dereferenced at once, so the text has to be a date LocalDate::parse
// accepts, like 2026-12-15. The tests pass only literals.
LocalDate day(const char* text) { return *LocalDate::parse(text); }

// An MCP server over books held in memory, on the given day.
class Server {
public:
    // The server reaches the books through two lambdas holding a reference: one returns a copy of
    // them, the other assigns the saved workspace back. What a tool writes is therefore in the
    // caller's variable as soon as the call returns, and that variable must outlive the server.
    // The date is captured by value, so "This month" is settled by the test and not by the clock.
    // The initialize request is sent here so that a test can call tools straight away.
    Server(Workspace& books, LocalDate today)
        : server_(MCPServer::forFile([&books] { return books; }, [&books](const Workspace& saved) { books = saved; },
                                     std::nullopt, [today](const Workspace&) { return today; }, std::nullopt)) {
        (void)server_.reply(
            R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"clientInfo":{"name":"Tester"}}})");
    }
    // The answer of `tool` to `arguments`, read from the text of its content.
    JSONValue call(const std::string& tool, const std::string& arguments) {
        // The arguments are spliced in as raw JSON, so they must be a whole object, "{}" when
        // there are none. The tool's name is put between quotes without escaping.
        const auto line = server_.reply(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":")" +
                                        tool + R"(","arguments":)" + arguments + "}}");
        // A missing reply is recorded as a failure but does not stop the test: the empty object
        // parsed instead has no result, so the caller gets an empty value.
        EXPECT_TRUE(line);
        const JSONValue reply = JSONValue::parse(line.value_or("{}"));
        const JSONValue* content = reply["result"] ? (*reply["result"])["content"] : nullptr;
        if (!content || !content->array() || content->array()->empty()) return JSONValue();
        // The answer is JSON carried as text inside JSON, hence two parses: first the envelope,
        // then the text of the first content item.
        const std::string text = (*(*content->array())[0]["text"]).string().value_or("");
        try {
            return JSONValue::parse(text);
        } catch (const std::exception&) {
            // Text that is not JSON, such as a plain sentence, makes the parse throw. The failure
            // quotes it so that the log shows what the tool said, and the caller goes on with an
            // empty value.
            ADD_FAILURE() << tool << " answered " << text;
            return JSONValue();
        }
    }

private:
    MCPServer server_;
};

// Gives the first match in list order, as a reference into the workspace's own list: it holds only
// while that workspace lives and the list is left alone. Without a match it records a failure and
// hands back the first account so that the test can go on, which needs a list that is not empty.
const Account& firstOf(const Workspace& books, const std::function<bool(const Account&)>& wanted) {
    for (const Account& account : books.accounts) {
        if (wanted(account)) return account;
    }
    ADD_FAILURE() << "no such account";
    return books.accounts.front();
}

// Takes a figure sent as a JSON string or as a bare number. A missing or unreadable one becomes
// 999999, which no test expects; zero would not do as the fallback, because several checks here
// expect exactly zero.
Decimal figure(const JSONValue* value) {
    EXPECT_NE(value, nullptr);
    return value ? Decimal::parse(value->string().value_or(value->text())).value_or(Decimal(999999)) : Decimal(999999);
}

// The picked "Books start" day is the first day every road counts. The December rent bill and
// a bank fee posted on it, through the window's store or through the MCP server, are in every
// period figure of December: the report screen's profit and loss and cash flow, the month-end
// pack's, the analytics' month, get_profit_and_loss, get_report's cash flow, and the year's net
// income on the balance sheet (the window's and get_balance_sheet), which equals the profit and
// loss of the year to that day.
TEST(BooksFirstDayTest, AnEntryOnThePickedFirstDayCountsOnEveryRoad) {
    const LocalDate today = day("2026-12-15");
    NewWorkspaceForm form = newWorkspaceForm(today, "EUR", AppLanguage::en);
    form.name = "Loja";
    form.booksStart = day("2026-12-01");
    const Workspace made = newWorkspaceBooks(newWorkspaceChoice(form, Locale("en_US")), AppLanguage::en);
    // The first day is stored as the day before it: picking 2026-12-01 gives an opening date of
    // 2026-11-30. Every figure below rests on that shift of one day, so the test stops here if it
    // is missing.
    ASSERT_EQ(made.profile.openingDate, day("2026-11-30")) << "the opening balances are the day before's";
    const Account& bank = firstOf(made, [](const Account& a) { return a.isBank && a.type == AccountType::asset; });
    const Account& expense = firstOf(made, [](const Account& a) { return a.type == AccountType::expense; });

    enum class Road { window, server };
    for (const Road road : {Road::window, Road::server}) {
        SCOPED_TRACE(road == Road::window ? "posted in the window" : "posted through the MCP server");
        // Each road starts from its own copy of the new books. With a shared one the second pass
        // would find the first pass's entries too and come to -2570 instead of -1285.
        Workspace books = made;
        report_test::StoreFixture fixture;
        AppStore& store = fixture.over(books, today);
        for (const auto& [memo, amount] : {std::pair{"December rent", "1250"}, std::pair{"Bank fee", "35"}}) {
            if (road == Road::window) {
                JournalEntry entry;
                entry.id = Uuid::random();
                // The number comes from the store's workspace and not from `books`: on this road
                // the entries live only in the store until the loop ends, and the bank fee's
                // number has to take the rent's into account.
                entry.number = nextEntryNumber(store.workspace(), day("2026-12-01"));
                entry.date = day("2026-12-01");
                entry.memo = memo;
                entry.status = EntryStatus::posted;
                // Debit and credit carry the same amount in the reporting currency at a rate of 1,
                // so the entry balances without any conversion: 1250 against 1250, then 35 against
                // 35.
                entry.lines = {JournalLine::makeDebit(expense, *Decimal::parse(amount), made.reporting, Decimal(1)),
                               JournalLine::makeCredit(bank, *Decimal::parse(amount), made.reporting, Decimal(1))};
                ASSERT_TRUE(store.perform("Couldn’t post the entry", [&](Workspace& b) { record(b, entry); }));
            } else {
                // A new server for each entry is enough, because the one before it saved its entry
                // back into `books`.
                Server server(books, today);
                // The same entry as on the window's road, told in the tool's terms: accounts by
                // their code, amounts as strings, and "post" set so that it is posted.
                const JSONValue posted = server.call(
                    "draft_journal_entry", R"({"date":"2026-12-01","memo":")" + std::string(memo) +
                                               R"(","post":true,"lines":[{"account_code":")" + expense.code +
                                               R"(","debit":")" + amount + R"("},{"account_code":")" + bank.code +
                                               R"(","credit":")" + amount + R"("}]})");
                // An entry that was accepted answers with its number; otherwise the whole answer
                // is printed, which tells why it was not.
                ASSERT_NE(posted["number"], nullptr) << posted.text();
            }
        }
        // The window's road changed the store's workspace, the server's road changed `books`.
        // Copying back here leaves both entries in `books` on either road, and it has to come
        // before the store that the reports read is made from them.
        if (road == Road::window) books = store.workspace();
        Server server(books, today);
        AppStore& window = fixture.over(books, today);
        const Workspace& open = window.workspace();

        ReportOptions december;
        // With today on 15 December, this month is December, whose first day is the books' first
        // day: the edge the test is about.
        december.preset = DatePreset::thisMonth;
        const Report profit = buildScreenReport(open, today, ReportKind::profitAndLoss, december);
        const Report cash = buildScreenReport(open, today, ReportKind::cashFlow, december);
        // The sheet is asked for at the end of the year and not at today's date. Only these two
        // entries lie between the books' start and that day, so the year's net income must be the
        // month's.
        const Report sheet =
            *buildReport(open, ReportRequest{.kind = ReportKind::balanceSheet, .to = day("2026-12-31")});
        const std::vector<Report> pack = MonthEndPack::reports(open, day("2026-12-01"), defaultPackParts(), false);
        // Looks a statement up by kind and returns a copy. When the pack lacks it, a failure is
        // recorded and an empty report returned.
        const auto packed = [&](ReportKind kind) {
            for (const Report& report : pack) {
                if (report.kind == kind) return report;
            }
            ADD_FAILURE() << "the pack holds no such statement";
            return Report{};
        };
        const AnalyticsBooks analytics(open);
        const MonthFigures month = monthFigures(analytics, day("2026-12-01"));
        const JSONValue agentProfit = server.call("get_profit_and_loss", R"({"period":"This month"})");
        const JSONValue agentCash = server.call("get_report", R"({"kind":"cash_flow","period":"This month"})");
        const JSONValue agentSheet = server.call("get_balance_sheet", R"({"as_of":"2026-12-31"})");
        // Starts from the same marker as figure(), so an answer without the cash row fails the
        // comparison instead of passing as some amount.
        Decimal agentChange(999999);
        for (const JSONValue& row : *agentCash["rows"]->array()) {
            // The row is known only by its English label, and its first value is the month's
            // column.
            if (row["label"] && row["label"]->string() == "Net change in cash") agentChange = figure(&(*row["values"]->array())[0]);
        }

        // 1250 + 35 = 1285 spent. Both entries are paid from the bank on the day they are booked,
        // so the loss and the fall in cash are the same amount, and one expected value serves the
        // profit, cash and balance sheet figures alike.
        const Decimal spent(-1285);
        // The values are optional so that a report lacking the line compares unequal to the
        // amount; the name beside each tells which road went wrong.
        const struct {
            const char* road;
            std::optional<Decimal> value;
        } figures[] = {
            {"report screen, profit and loss", profit.value("net", 0)},
            {"report screen, cash flow", cash.value("change", 0)},
            {"month-end pack, profit and loss", packed(ReportKind::profitAndLoss).value("net", 0)},
            {"month-end pack, cash flow", packed(ReportKind::cashFlow).value("change", 0)},
            {"analytics, the month's net income", month.netIncome()},
            {"analytics, the month's net cash flow", month.netCashFlow()},
            {"balance sheet, net income of the year", sheet.value("equity.current", 0)},
            {"get_profit_and_loss", figure(agentProfit["net_income"])},
            {"get_report, cash flow", agentChange},
            {"get_balance_sheet, current year earnings", figure(agentSheet["current_year_earnings"])},
        };
        for (const auto& each : figures) EXPECT_EQ(each.value, spent) << each.road;
        // The line must be absent, not zero: a row for earnings before the books start has no
        // place when there are none.
        EXPECT_EQ(sheet.value("equity.beforeBooks", 0), std::nullopt) << "nothing lies before the books start";
        // The note appears when entries were left out of the period, as the next test shows; here
        // nothing was, so the answer has none.
        EXPECT_EQ(agentProfit["note"], nullptr);
        EXPECT_EQ(ReportCaptions::entriesBeforeBooksText({open, today}, profit), std::nullopt);
        EXPECT_TRUE(packed(ReportKind::cashFlow).check->passed);
    }
}

// Books saved before, whose stored opening date is the day the user meant as the first: they keep
// what the date means (the opening balances' day), so an ordinary entry on it belongs to the
// opening position. No road counts it in December, and none leaves it out unsaid: the reports
// and the agent's answers name it, and the balance sheet shows its earnings apart, so that the
// year's net income is still the profit and loss of the year.
TEST(BooksFirstDayTest, AnEntryOnTheStoredOpeningDateIsNamedWhereItWent) {
    const LocalDate today = day("2026-12-15");
    NewWorkspaceForm form = newWorkspaceForm(today, "EUR", AppLanguage::en);
    form.name = "Loja";
    Workspace books = newWorkspaceBooks(newWorkspaceChoice(form, Locale("en_US")), AppLanguage::en);
    // Written straight into the profile, past the form and its shift of one day. 2026-12-01 is now
    // the opening balances' own day, and the first day that counts is 2026-12-02.
    books.profile.openingDate = day("2026-12-01");
    const Account& bank = firstOf(books, [](const Account& a) { return a.isBank && a.type == AccountType::asset; });
    const Account& expense = firstOf(books, [](const Account& a) { return a.type == AccountType::expense; });
    JournalEntry rent;
    rent.id = Uuid::random();
    rent.number = nextEntryNumber(books, day("2026-12-01"));
    rent.date = day("2026-12-01");
    rent.memo = "December rent";
    rent.status = EntryStatus::posted;
    rent.lines = {JournalLine::makeDebit(expense, Decimal(1250), books.reporting, Decimal(1)),
                  JournalLine::makeCredit(bank, Decimal(1250), books.reporting, Decimal(1))};
    record(books, rent);
    // Cash brought in before that day: no income or expense, so only the cash flow names it.
    const Account& equity = firstOf(books, [](const Account& a) { return a.type == AccountType::equity; });
    // The copy keeps the posted status; the id, number, date, memo and lines are replaced below.
    // Its own id keeps it an entry apart from the rent.
    JournalEntry brought = rent;
    brought.id = Uuid::random();
    brought.number = nextEntryNumber(books, day("2026-11-20"));
    brought.date = day("2026-11-20");
    brought.memo = "Starting cash";
    brought.lines = {JournalLine::makeDebit(bank, Decimal(5000), books.reporting, Decimal(1)),
                     JournalLine::makeCredit(equity, Decimal(5000), books.reporting, Decimal(1))};
    record(books, brought);
    // The opening balances themselves, the year's expenses so far among them: never named.
    JournalEntry opening = rent;
    // The date stays the rent's, 2026-12-01. Two entries of the same day must thus be told apart,
    // the rent being named in the reports and this one not, so the date alone cannot decide it.
    opening.id = Uuid::random();
    opening.number = nextEntryNumber(books, day("2026-12-01"));
    opening.memo = "Opening balances";
    // 300 + 700 in debits against 1000 in credit. The 300 of expense is there to show up in the
    // earnings before the start, the 700 in the cash at the start.
    opening.lines = {JournalLine::makeDebit(expense, Decimal(300), books.reporting, Decimal(1)),
                     JournalLine::makeDebit(bank, Decimal(700), books.reporting, Decimal(1)),
                     JournalLine::makeCredit(equity, Decimal(1000), books.reporting, Decimal(1))};
    record(books, opening);

    Server server(books, today);
    ReportOptions december;
    december.preset = DatePreset::thisMonth;
    const Report profit = buildScreenReport(books, today, ReportKind::profitAndLoss, december);
    const Report sheet = *buildReport(books, ReportRequest{.kind = ReportKind::balanceSheet, .to = day("2026-12-31")});
    // Decimal() is zero: the rent lies on the opening date, one day before December begins to
    // count, so neither the month nor the current year has a result.
    EXPECT_EQ(profit.value("net", 0), Decimal());
    EXPECT_EQ(sheet.value("equity.current", 0), Decimal());
    // -1250 of rent and -300 from the opening balances make -1550. The 5000 brought in is no part
    // of it, having touched only the bank and equity.
    EXPECT_EQ(sheet.value("equity.beforeBooks", 0), Decimal(-1250 - 300));
    EXPECT_TRUE(sheet.check->passed);
    const std::optional<QString> named = ReportCaptions::entriesBeforeBooksText({books, today}, profit);
    ASSERT_TRUE(named);
    // The rent's number is the only one of the three expected here, since a profit and loss is
    // concerned with income and expense lines.
    EXPECT_TRUE(named->contains(QString::fromStdString(rent.number))) << named->toStdString();
    EXPECT_FALSE(named->contains(QString::fromStdString(brought.number))) << named->toStdString();
    EXPECT_FALSE(named->contains(QString::fromStdString(opening.number))) << named->toStdString();
    ReportOptions november = december;
    november.customFrom = day("2026-11-01");
    november.customTo = day("2026-12-31");
    const Report cash = buildScreenReport(books, today, ReportKind::cashFlow, november);
    // 5000 - 1250 + 700 = 4450. All three entries moved the bank account before the first day that
    // counts, the opening balances included.
    EXPECT_EQ(cash.value("cash.start", 0), Decimal(5000 - 1250 + 700)) << "what came before is the cash at the start";
    EXPECT_TRUE(cash.check->passed);
    const std::optional<QString> moved = ReportCaptions::entriesBeforeBooksText({books, today}, cash);
    ASSERT_TRUE(moved);
    // Both ordinary entries moved cash, so both are named here, unlike under the profit and loss.
    // The opening entry moved 700 as well and still goes unnamed.
    EXPECT_TRUE(moved->contains(QString::fromStdString(rent.number)) &&
                moved->contains(QString::fromStdString(brought.number)) &&
                !moved->contains(QString::fromStdString(opening.number)))
        << moved->toStdString();

    const JSONValue agentProfit = server.call("get_profit_and_loss", R"({"period":"This month"})");
    EXPECT_EQ(figure(agentProfit["net_income"]), Decimal());
    ASSERT_NE(agentProfit["note"], nullptr);
    // The date in the sentence is the first day that counts, one after the stored 2026-12-01. Only
    // the rent is listed, as in the window's caption for the same statement.
    EXPECT_EQ(agentProfit["note"]->string(), "Entries dated before the books start (2026-12-02) count in the opening "
                                             "balances, not in this period: " + rent.number + ".");
    const JSONValue agentSheet = server.call("get_balance_sheet", R"({"as_of":"2026-12-31"})");
    EXPECT_EQ(figure(agentSheet["current_year_earnings"]), Decimal());
    // The same split as on the window's sheet: zero for the year, -1550 apart from it. The sheet
    // must still balance, so those earnings are moved to another line and not dropped.
    EXPECT_EQ(figure(agentSheet["earnings_before_books_start"]), Decimal(-1250 - 300));
    EXPECT_EQ(agentSheet["balanced"]->flag(), true);
}

// The twelve months to the day reach back before the books start: a grant booked in June, on a
// day before the picked first day, is the opening position, not revenue of the year. The profit
// and loss of those months, the overview's revenue and profit tiles, the analytics' tiles "since
// Dec 2026" on the screen and on paper, the company value on revenue and get_business_metrics
// give the same figures, from December on.
TEST(BooksFirstDayTest, TheLastTwelveMonthsCountFromTheFirstDay) {
    // Two days into a new year, with every entry in the old one: a figure that counted the
    // calendar year instead of the last twelve months would come to zero here.
    const LocalDate today = day("2027-01-02");
    NewWorkspaceForm form = newWorkspaceForm(today, "EUR", AppLanguage::en);
    form.name = "Loja";
    form.booksStart = day("2026-12-01");
    Workspace books = newWorkspaceBooks(newWorkspaceChoice(form, Locale("en_US")), AppLanguage::en);
    const Account& bank = firstOf(books, [](const Account& a) { return a.isBank && a.type == AccountType::asset; });
    const Account& income = firstOf(books, [](const Account& a) { return a.type == AccountType::income; });
    const Account& expense = firstOf(books, [](const Account& a) { return a.type == AccountType::expense; });
    // Posts one balanced entry, the first account debited and the second credited. The books are
    // captured by reference, so each number is drawn with the entries posted before it already in
    // place.
    const auto post = [&](const char* date, const char* memo, const Account& debit, const Account& credit, int amount) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.number = nextEntryNumber(books, day(date));
        entry.date = day(date);
        entry.memo = memo;
        entry.status = EntryStatus::posted;
        entry.lines = {JournalLine::makeDebit(debit, Decimal(amount), books.reporting, Decimal(1)),
                       JournalLine::makeCredit(credit, Decimal(amount), books.reporting, Decimal(1))};
        record(books, entry);
    };
    // The entry that must stay out. Counted by mistake, it would lift revenue from 1400 to 1650
    // and profit from 600 to 850, so a road that forgets the books' start shows at once.
    post("2026-06-15", "Old grant", bank, income, 250);
    post("2026-12-03", "Design work", bank, income, 1400);
    post("2026-12-31", "Office rent", expense, bank, 800);
    // The value is based on revenue so that its basis amount can be held against the same 1400 as
    // the other roads.
    books.valuation = CompanyValuation{CompanyValuation::Basis::revenueTTM, Decimal(2), Decimal(), false, false};

    // The report is given its range outright, while the overview, the company value and the server
    // are given only today's date. That they arrive at the same figures is the point of the test.
    const auto [from, to] = trailingTwelveMonths(today);
    const Report profit = *buildReport(books, ReportRequest{.kind = ReportKind::profitAndLoss, .from = from, .to = to});
    const OverviewBooks overview(books, today);
    const std::vector<MonthFigures> history = monthlyHistory(overview.analytics(), 12, today);
    const StatTile revenueTile = FigureTiles::figureTile(overview, OverviewFigure::revenueTTM, history);
    const StatTile profitTile = FigureTiles::figureTile(overview, OverviewFigure::profitTTM, history);
    const std::optional<ValuationResult> value = companyValue(overview.analytics(), today);
    Server server(books, today);
    const JSONValue metrics = server.call("get_business_metrics", "{}");

    // 1400 of design work is the revenue; less the 800 of rent it leaves 600. The grant of 250 is
    // in neither.
    const Decimal revenue(1400);
    const Decimal earned(600);
    EXPECT_EQ(profit.value("income.total", 0), revenue) << "the report of those months";
    EXPECT_EQ(profit.value("net", 0), earned) << "the report of those months";
    // A tile holds finished text, so the expected amount goes through the same formatter. Both
    // sides are turned into std::string so that a failure prints them readably.
    EXPECT_EQ(revenueTile.value.toStdString(), OverviewText::money(revenue, books.reporting).toStdString()) << "the overview's revenue tile";
    EXPECT_EQ(profitTile.value.toStdString(), OverviewText::money(earned, books.reporting).toStdString()) << "the overview's profit tile";
    ASSERT_TRUE(value);
    EXPECT_EQ(value->basisAmount, revenue) << "the company value";
    EXPECT_EQ(figure(metrics["revenue_last_12_months"]), revenue) << "get_business_metrics";
    EXPECT_EQ(figure(metrics["profit_last_12_months"]), earned) << "get_business_metrics";
    // Even a figure without a time limit leaves the grant out: it is the books' start that
    // excludes it, not the twelve months.
    EXPECT_EQ(figure(metrics["revenue_all_time"]), revenue) << "get_business_metrics";

    const AnalyticsBooks analytics(books);
    // Twelve months are asked for on the screen and on paper alike, although the books have only
    // December and the first days of January to show.
    const std::array<TrendTile, 4> tiles = TrendTiles::tiles(buildAnalyticsModel(analytics, today, today, 12));
    const AnalyticsPageContent paper = AnalyticsPrint::page(
        books, AnalyticsPeriod::of(books, today, std::nullopt, 12), {AnalyticsSection::trends});
    // The printed trends are read by index below, so the test stops here when there are fewer than
    // expected.
    ASSERT_EQ(paper.trends.size(), 4U);
    // Screen and paper side by side: a tile has named fields, a printed trend is a tuple with the
    // label first and the value second.
    const struct {
        const char* road;
        QString label;
        QString value;
        Decimal expected;
    } shown[] = {
        {"the analytics' revenue tile", tiles[0].label, tiles[0].value, revenue},
        {"the analytics' profit tile", tiles[1].label, tiles[1].value, earned},
        {"the printed analytics' revenue", std::get<0>(paper.trends[0]), std::get<1>(paper.trends[0]), revenue},
        {"the printed analytics' profit", std::get<0>(paper.trends[1]), std::get<1>(paper.trends[1]), earned},
    };
    for (const auto& each : shown) {
        // The label has to name the month from which the figures really count, the books' first,
        // or a reader would take 1400 for a full twelve months.
        EXPECT_TRUE(each.label.endsWith(QStringLiteral("since Dec 2026"))) << each.road << ": " << each.label.toStdString();
        EXPECT_EQ(each.value.toStdString(), OverviewText::money(each.expected, books.reporting).toStdString()) << each.road;
    }
}

} // namespace
} // namespace kelvo::books_first_day_test
