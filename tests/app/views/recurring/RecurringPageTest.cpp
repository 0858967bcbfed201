/*
 * Tests the models behind the recurring page without building a widget. Where data is needed, a
 * test fills a Books, saves its changes, and then builds a RecurringBasis for a fixed day;
 * filtering, tabs, groups, figures, rows and the due preview are all computed from that basis. The
 * basis comes after the last save, so that it reflects the finished books. Page state such as
 * query, kind and tab is passed in separately, which lets one basis serve several expectations.
 */
#include <gtest/gtest.h>

#include "app/views/recurring/model/DuePreviewModel.h"
#include "app/views/recurring/model/RecurringPage.h"
#include "app/views/recurring/model/RecurringRowView.h"
#include "tests/app/views/recurring/RecurringTestBooks.h"

namespace kelvo::recurring_page_test {
namespace {

using namespace recurring_test;
using namespace RecurringPage;

// Keeps the order of the list it is given, so comparing its result checks the sorting as well as
// the membership.
std::vector<std::string> names(const Items& items) {
    std::vector<std::string> shown;
    for (const RecurringFacts* facts : items) shown.push_back(facts->item->name);
    return shown;
}

// Returns a pointer into the vector passed in, so the caller must keep that vector in a variable
// for as long as it uses the group. Null means that no group has the title, which is how a test
// shows that a group was left out.
const Group* group(const std::vector<Group>& groups, const char* title) {
    for (const Group& each : groups)
        if (each.title == QString::fromUtf8(title)) return &each;
    return nullptr;
}

TEST(RecurringPageTest, SearchTrimsBlanksIgnoresCaseAndLooksInAccountsAndContacts) {
    Books books;
    books.item("Office rent", books.rent, books.bank);
    books.item("Figma", books.software, books.card);
    const Contact client(Uuid::random(), "Acme Robotics", Contact::Kind::customer);
    books.b.books.contacts.append(client);
    // item() has already stored the item and returns a copy, so the invoice set on that copy
    // reaches the books only through the second save. It replaces the item with the same id
    // instead of adding one: the blank search below still counts 3 items.
    RecurringItem retainer = books.item("Retainer", books.bank, books.sales);
    retainer.invoice = RepeatingInvoice::make(std::nullopt, client.id, {}, 30, {}, {}, {});
    save(books.b.books, retainer);
    const RecurringBasis basis(books.b.books, day("2026-06-15"));
    const auto found = [&](const char* query) {
        RecurringPageState state;
        state.query = query;
        return names(filtered(basis, state));
    };
    EXPECT_EQ(found("  rent\t"), (std::vector<std::string>{"Office rent"}));
    EXPECT_EQ(found("RENT"), (std::vector<std::string>{"Office rent"}));
    // 6100 is the code of the Software account that Figma debits; the digits are nowhere in the
    // item's name.
    EXPECT_EQ(found("6100"), (std::vector<std::string>{"Figma"}));
    // Only the customer on the invoice carries this word, so the match has to go through the
    // item's contact.
    EXPECT_EQ(found("acme"), (std::vector<std::string>{"Retainer"}));
    EXPECT_TRUE(found("999").empty());
    // A query of blanks counts as no query and keeps all three items, rather than looking for
    // names that contain spaces.
    EXPECT_EQ(found("   ").size(), 3U);
    RecurringPageState blanks;
    blanks.query = "   ";
    EXPECT_FALSE(searching(blanks));
}

TEST(RecurringPageTest, KindFiltersSortEntriesTransfersAndIncome) {
    Books books;
    books.item("Rent", books.rent, books.bank);
    books.item("Sales", books.bank, books.sales);
    // Both sides are the books' own money accounts, bank to Wise, which makes this a transfer and
    // neither income nor cost.
    books.item("Top up", books.wise, books.bank);
    const RecurringBasis basis(books.b.books, day("2026-06-15"));
    const auto kept = [&](RecurringKindFilter kind) {
        RecurringPageState state;
        state.kind = kind;
        return names(filtered(basis, state));
    };
    EXPECT_EQ(kept(RecurringKindFilter::entries), (std::vector<std::string>{"Rent", "Sales"}));
    EXPECT_EQ(kept(RecurringKindFilter::entriesOut), (std::vector<std::string>{"Rent"}));
    EXPECT_EQ(kept(RecurringKindFilter::transfers), (std::vector<std::string>{"Top up"}));
    // The handed name must match exactly, including its capitals. An unknown one falls back to
    // showing every kind instead of failing.
    EXPECT_EQ(handedKind("entriesOut"), RecurringKindFilter::entriesOut);
    EXPECT_EQ(handedKind("entriesout"), RecurringKindFilter::all);
}

TEST(RecurringPageTest, DueItemsGroupFirstAndAddNothingToTheMoneyTotals) {
    Books books;
    // Made through March: April and May are due on 2026-05-20; the other is three runs behind.
    books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-03-31");
    books.item("Cleaning", books.rent, books.bank, "50", frequency::Monthly{5}, "2026-01-01", "2026-02-28");
    // Both card items are made through May 19 and next run on May 25, after the basis day, so they
    // are not due and stay under "Money out".
    books.item("Zeta", books.software, books.card, "10", frequency::Monthly{25}, "2026-01-01", "2026-05-19");
    books.item("alpha", books.software, books.card, "20", frequency::Monthly{25}, "2026-01-01", "2026-05-19");
    const RecurringBasis basis(books.b.books, day("2026-05-20"));
    // Counts runs, not items: Apr 1 and May 1 for Rent, and Mar 5, Apr 5 and May 5 for Cleaning,
    // make 2 + 3 = 5.
    EXPECT_EQ(dueTotal(basis), 5);
    const std::vector<Group> shown = groups(basis, inTab(all(basis), "Active"));
    const Group* due = group(shown, "Due now");
    ASSERT_TRUE(due);
    EXPECT_EQ(names(due->items), (std::vector<std::string>{"Cleaning", "Rent"}));
    EXPECT_EQ(due->total, QStringLiteral("5 to make · up to today"));
    const Group* out = group(shown, "Money out");
    ASSERT_TRUE(out);
    // Same next run: names by code point, capitals first.
    EXPECT_EQ(names(out->items), (std::vector<std::string>{"Zeta", "alpha"}));
    // 10 + 20 from the two card items. The 100 of Rent and 50 of Cleaning are left out because
    // those items stand in the due group.
    EXPECT_EQ(out->total, QStringLiteral("$30.00 / mo"));
    // With no income item the group is absent altogether, not present and empty.
    EXPECT_FALSE(group(shown, "Money in"));
}

TEST(RecurringPageTest, EndedItemsListNoEndFirstThenLatestEndAndNamesDescending) {
    Books books;
    RecurringItem a = books.item("Alpha", books.rent, books.bank, "1", frequency::Monthly{1}, "2024-01-01");
    a.end = day("2024-06-30");
    save(books.b.books, a);
    RecurringItem b = books.item("Beta", books.rent, books.bank, "1", frequency::Monthly{1}, "2024-01-01");
    b.end = day("2024-06-30");
    save(books.b.books, b);
    RecurringItem c = books.item("Gamma", books.rent, books.bank, "1", frequency::Monthly{1}, "2024-01-01");
    c.end = day("2024-03-31");
    save(books.b.books, c);
    RecurringItem d = books.item("Delta", books.rent, books.bank, "1", frequency::Monthly{1}, "2024-01-01");
    // Delta has no end date; it ends by its count, after the runs of Jan 1 and Feb 1, 2024. That
    // makes it the "no end" case of the sorting.
    d.times = 2;
    save(books.b.books, d);
    for (const RecurringItem& item : books.b.books.recurring) {
        RecurringItem made = item;
        // This day is later than every end date above and Delta's second run, so no item has a run
        // left to make.
        made.generatedThrough = day("2025-01-01");
        save(books.b.books, made);
    }
    const RecurringBasis basis(books.b.books, day("2026-01-01"));
    const std::vector<Group> shown = groups(basis, inTab(all(basis), "Ended"));
    ASSERT_EQ(shown.size(), 1U);
    // Delta has no end date and leads. Beta and Alpha share Jun 30 and so go by name, descending;
    // Gamma ended earlier, on Mar 31, and comes last.
    EXPECT_EQ(names(shown[0].items), (std::vector<std::string>{"Delta", "Beta", "Alpha", "Gamma"}));
    EXPECT_EQ(shown[0].note, QStringLiteral("in no total"));
}

TEST(RecurringPageTest, FiguresFollowTheTabAndTheKindFilter) {
    Books empty;
    const RecurringBasis none(empty.b.books, day("2026-06-15"));
    RecurringPageState state;
    // Empty books still give the full set of four figures; the third falls back to words and
    // carries no amount.
    Stats bar = stats(none, state, {});
    ASSERT_EQ(bar.figures.size(), 4U);
    EXPECT_EQ(bar.figures[2].text, "Nothing due");
    EXPECT_FALSE(bar.figures[2].amount);
    EXPECT_TRUE(bar.trailing.isEmpty());

    Books books;
    // Every third day from tomorrow: tomorrow, the fourth and the seventh day count.
    books.item("Snacks", books.rent, books.bank, "100", frequency::Daily{}, "2026-06-16");
    // The interval is changed on a copy of the item just appended, so it has to be saved back
    // before the basis is built.
    RecurringItem snacks = books.b.books.recurring.back();
    snacks.interval = 3;
    save(books.b.books, snacks);
    books.item("Top up", books.wise, books.bank);
    books.item("Top up 2", books.wise, books.card);
    const RecurringBasis basis(books.b.books, day("2026-06-15"));
    bar = stats(basis, state, inTab(filtered(basis, state), "Active"));
    ASSERT_EQ(bar.figures.size(), 4U);
    // Three Snacks runs of 100, on Jun 16, 19 and 22. The transfers run on the 1st of a month, so
    // none of their runs falls in these days.
    EXPECT_EQ(bar.figures[2].amount, dec("300"));
    EXPECT_EQ(bar.figures[2].prefix, "3 items · ");
    state.kind = RecurringKindFilter::transfers;
    bar = stats(basis, state, inTab(filtered(basis, state), "Active"));
    // Filtering to transfers removes the money figures entirely; what remains is the count of the
    // two transfers shown out of three items.
    EXPECT_TRUE(bar.figures.empty());
    EXPECT_EQ(bar.trailing, QStringLiteral("2 of 3"));
}

TEST(RecurringPageTest, PausedTabCountsTheOtherStatesOfTheBooks) {
    Books books;
    RecurringItem paused = books.item("Paused", books.rent, books.bank);
    paused.isPaused = true;
    save(books.b.books, paused);
    books.item("Active", books.rent, books.bank);
    const RecurringBasis basis(books.b.books, day("2026-06-15"));
    RecurringPageState state;
    state.tab = "Paused";
    const Stats bar = stats(basis, state, inTab(all(basis), "Paused"));
    ASSERT_EQ(bar.figures.size(), 1U);
    EXPECT_EQ(bar.figures[0].text, "1");
    // The list passed in holds only the paused item, so the count of active ones must come from
    // the basis.
    EXPECT_EQ(bar.trailing, QStringLiteral("1 active · 0 ended"));
    // A tab name that is not known gives one of the two items: neither the whole list nor an empty
    // one.
    EXPECT_EQ(inTab(all(basis), "Other").size(), 1U);
}

// The values sit on both sides of each threshold. The panel takes the list's place only when one
// is open and the width is under 960, the same width room() asks for with a panel. The due button
// gains its word at 700 and its full title at 860.
TEST(RecurringPageTest, WidthsDecideThePanelTitleAndDueButton) {
    EXPECT_FALSE(panelReplacesList(500, false));
    EXPECT_TRUE(panelReplacesList(959, true));
    EXPECT_FALSE(panelReplacesList(960, true));
    EXPECT_EQ(dueButtonTitle(699, 3), QStringLiteral("3"));
    EXPECT_EQ(dueButtonTitle(700, 3), QStringLiteral("3 due"));
    EXPECT_EQ(dueButtonTitle(859, 3), QStringLiteral("3 due"));
    EXPECT_EQ(dueButtonTitle(860, 3), QStringLiteral("Create 3 due…"));
    EXPECT_EQ(room(true).wants, 960);
    EXPECT_EQ(room(false).wants, 560);
}

TEST(RecurringPageTest, EmptyListsSayWhyAndOfferAWayBack) {
    RecurringPageState state;
    state.query = " rent ";
    // The bills filter is set along with the query to show which one wins: the search is offered
    // for clearing first, and the filter only once the query is empty. The tab decides when
    // neither is set.
    state.kind = RecurringKindFilter::bills;
    Empty shown = empty(state);
    EXPECT_EQ(shown.title, QStringLiteral("No results for “rent”"));
    EXPECT_EQ(shown.effect, Empty::Effect::clearSearch);
    EXPECT_TRUE(shown.message);
    state.query.clear();
    EXPECT_EQ(empty(state).effect, Empty::Effect::clearFilters);
    state.kind = RecurringKindFilter::all;
    state.tab = "Paused";
    EXPECT_EQ(empty(state).title, QStringLiteral("Nothing paused"));
    state.tab = "Active";
    EXPECT_EQ(empty(state).effect, Empty::Effect::newItem);
}

TEST(RecurringRowsTest, RowsTellDatesBadgesAmountsAndCaptions) {
    Books books;
    books.item("Rent", books.rent, books.bank, "120", frequency::Monthly{1}, "2026-01-01", "2026-02-28");
    RecurringItem quarterly = books.item("Insurance", books.rent, books.bank, "300", frequency::Quarterly{1, 10}, "2026-01-10");
    // Made through a day after the basis day, so nothing is due and the caption shows the monthly
    // share, 300 / 3 = 100, instead of a count of runs.
    quarterly.generatedThrough = day("2026-06-01");
    save(books.b.books, quarterly);
    RecurringItem yen = books.item("Desk", books.rent, books.bank, "100", frequency::Monthly{20}, "2026-01-01", "2026-06-01");
    yen.amount = Money(dec("100"), CurrencyCode("EUR"));
    yen.rate = dec("1.25");
    save(books.b.books, yen);
    RecurringItem transfer = books.item("Top up", books.wise, books.bank, "50", frequency::Monthly{20}, "2026-01-01", "2026-06-01");
    const RecurringBasis basis(books.b.books, day("2026-05-20"));
    // Rent was stored first, so it is at index 0. Its unmade runs are Mar 1, Apr 1 and May 1: the
    // row leads with the oldest and shows 3 × 120 = 360 as money out.
    const RecurringRowView rent = RecurringRows::row(basis, *basis.facts(books.b.books.recurring[0].id), 800);
    EXPECT_EQ(rent.dateLine, QStringLiteral("Mar 1"));
    EXPECT_EQ(rent.dateDetail, QStringLiteral("3 dates"));
    ASSERT_FALSE(rent.badges.empty());
    EXPECT_EQ(rent.badges[0].text, QStringLiteral("3 due"));
    EXPECT_EQ(rent.amount, QStringLiteral("−$360.00"));
    EXPECT_EQ(rent.caption, QStringLiteral("3 × $120.00"));
    const RecurringRowView insurance = RecurringRows::row(basis, *basis.facts(quarterly.id), 800);
    EXPECT_EQ(insurance.caption, QStringLiteral("$100.00 / mo"));
    const RecurringRowView desk = RecurringRows::row(basis, *basis.facts(yen.id), 599);
    // The rate is foreign units to one dollar, so the amount is divided by it: 100 / 1.25 = 80.
    EXPECT_EQ(desk.caption, QStringLiteral("≈ $80.00"));
    EXPECT_TRUE(desk.badgesBelow);
    const RecurringRowView top = RecurringRows::row(basis, *basis.facts(transfer.id), 800);
    // The two characters removed are the Unicode marks that isolate text direction; they are
    // invisible but would break the comparison. The accounts read from credit to debit, the way
    // the money moves, and the amount below has no sign because a transfer is neither gain nor
    // loss.
    EXPECT_TRUE(QString(top.line2).remove(QChar(0x2068)).remove(QChar(0x2069)).endsWith(QStringLiteral("1010 · Main bank → 1020 · Wise")));
    EXPECT_EQ(top.amount, QStringLiteral("$50.00"));
}

// A foreign item whose own rate is 0 is valued at the books' rate for the day; with no rate at
// all it shows in its own currency alone, with no "≈" caption, and stays out of the monthly
// figure in the reporting currency rather than being added as if it were in it.
TEST(RecurringRowsTest, AForeignItemWithoutARateOfItsOwnIsValuedAtTheBooksRateOrLeftOutOfTheSums) {
    const struct {
        const char* name;
        const char* ownRate;
        std::optional<const char*> booksRate;
        std::optional<QString> caption;
        const char* moneyOut;
    } cases[] = {
        {"its own rate", "16000", std::nullopt, QStringLiteral("≈ $4,000.00"), "4100"},
        {"the books' rate", "0", "16000", QStringLiteral("≈ $4,000.00"), "4100"},
        {"no rate at all", "0", std::nullopt, std::nullopt, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-05-31");
        RecurringItem payroll = books.item("Payroll", books.rent, books.bank, "64000000", frequency::Monthly{25},
                                           "2026-01-01", "2026-05-31");
        // item() stores amounts in dollars at rate 1, so currency and rate are both replaced and
        // saved before the basis is built.
        payroll.amount = Money(dec("64000000"), CurrencyCode("IDR"));
        payroll.rate = dec(c.ownRate);
        save(books.b.books, payroll);
        // The rate is dated months before the basis day, so it must be found as an earlier rate
        // still in force, not by an exact date.
        if (c.booksRate) books.b.books.rates.set(ExchangeRate{CurrencyCode("IDR"), day("2026-01-01"), dec(*c.booksRate)});
        const RecurringBasis basis(books.b.books, day("2026-06-15"));
        const RecurringRowView row = RecurringRows::row(basis, *basis.facts(payroll.id), 800);
        EXPECT_TRUE(row.amount.contains(QStringLiteral("64,000,000"))) << row.amount.toStdString();
        EXPECT_EQ(row.caption, c.caption);
        RecurringPageState state;
        const Stats bar = stats(basis, state, inTab(filtered(basis, state), "Active"));
        // Found by its short label, not by position, so the test does not depend on the order of
        // the figures.
        const auto out = std::ranges::find_if(bar.figures, [](const SummaryFigure& f) {
            return f.shortLabel == std::optional<std::string>("Out / mo");
        });
        ASSERT_NE(out, bar.figures.end());
        // With a rate, 64,000,000 / 16,000 = 4,000 plus Rent's 100 gives 4,100; without one only
        // the 100 is left. Rent's Jun 1 run is due on this day, yet it counts here, unlike in the
        // group totals.
        EXPECT_EQ(out->amount, dec(c.moneyOut));
    }
}

TEST(DuePreviewTest, TicksTitleSummaryAndWhyLineFollowTheTickedItems) {
    Books books;
    RecurringItem rent = books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-02-28");
    RecurringItem posts = books.item("Fee", books.software, books.bank, "10", frequency::Monthly{1}, "2026-01-01", "2026-03-31");
    posts.dueAction = DueAction::record;
    save(books.b.books, posts);
    RecurringItem remind = books.item("Renew", books.software, books.bank, "5", frequency::Monthly{1}, "2026-01-01", "2026-03-31");
    remind.dueAction = DueAction::remind;
    save(books.b.books, remind);
    const RecurringBasis basis(books.b.books, day("2026-05-20"));
    // The second argument names the items that are unticked, so an empty set leaves everything
    // ticked.
    DuePreview sheet = DuePreviewModel::preview(basis, {});
    // Three Rent runs since Mar 1 and two Fee runs since Apr 1. Renew is due as well, but it only
    // reminds and makes nothing, so it gets neither a row nor a place in the count.
    EXPECT_EQ(sheet.title, QStringLiteral("Create 5 due from 2 items"));
    ASSERT_EQ(sheet.rows.size(), 2U);
    EXPECT_TRUE(sheet.rows[0].line2.startsWith(QStringLiteral("Mar 1, Apr 1 and May 1 · 3 draft entries")));
    EXPECT_EQ(sheet.rows[0].amount, QStringLiteral("$300.00"));
    EXPECT_EQ(sheet.runs, 5);
    EXPECT_EQ(sheet.summary.back().value, QStringLiteral("1"));
    EXPECT_EQ(sheet.why, QStringLiteral("Drafts don’t touch the books until you confirm them. “Fee” posts now, as its item "
                                        "is set to record it."));
    sheet = DuePreviewModel::preview(basis, {rent.id, posts.id});
    EXPECT_EQ(sheet.runs, 0);
    // The title keeps the number that could be made even with nothing ticked; the run count, the
    // summary and the explanation follow the ticks.
    EXPECT_EQ(sheet.title, QStringLiteral("Create 5 due from 2 items"));
    EXPECT_EQ(sheet.summary.size(), 1U);
    EXPECT_FALSE(sheet.why);
    EXPECT_FALSE(sheet.rows[0].ticked);
}

// A run that makes an invoice as a draft names it without a number, as the draft it makes has
// none until it is issued; one issued at once takes its number now and says so.
TEST(DuePreviewTest, ADraftInvoiceIsNamedWithoutANumber) {
    const struct {
        DueAction action;
        const char* says;
        bool numbered;
    } cases[] = {{DueAction::createDraft, "1 draft invoice", false}, {DueAction::record, "invoice INV-", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        Books books;
        const Contact client{Uuid::random(), "Brightline", Contact::Kind::customer};
        books.b.books.contacts.append(client);
        // Made through Apr 30, so exactly one run, May 1, is due, and the preview speaks of a
        // single invoice.
        RecurringItem retainer = books.item("Retainer", books.bank, books.sales, "100", frequency::Monthly{1}, "2026-01-01",
                                            "2026-04-30");
        retainer.invoice = RepeatingInvoice::make(std::nullopt, client.id, {}, 30, {}, {}, {});
        retainer.dueAction = c.action;
        save(books.b.books, retainer);
        const RecurringBasis basis(books.b.books, day("2026-05-20"));
        const DuePreview sheet = DuePreviewModel::preview(basis, {});
        ASSERT_EQ(sheet.rows.size(), 1U);
        EXPECT_TRUE(sheet.rows[0].line2.contains(QString::fromLatin1(c.says))) << sheet.rows[0].line2.toStdString();
        // Compared with the flag in both directions, so a draft that shows a number fails just as
        // an issued invoice without one does.
        EXPECT_EQ(sheet.rows[0].line2.contains(QStringLiteral("INV-")), c.numbered) << sheet.rows[0].line2.toStdString();
    }
}

} // namespace
} // namespace kelvo::recurring_page_test
