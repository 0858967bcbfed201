// The list of what needs the user, on small books built for each case: which kinds appear,
// their order and texts, the month-end revaluation rule and what each action does.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/l10n/L10n.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/ActivityState.h"
#include "app/views/attention/AttentionItems.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/Holdings.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/records/AgentProposal.h"
#include "core/records/ChangeSet.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/PendingChange.h"
#include "support/InvestmentBooks.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// Fixture shared by the tests below. Helpers edit `books`, and a store is then made over them, so
// everything a case needs must be added before `items()`, `ids()` or `store()` is called. Edits
// made through a store stay in that store: `books` is unchanged, and a second store starts again
// from the same state.
class AttentionBooks : public test::InvestmentBooks {
public:
    // These accounts join the ones from `InvestmentBooks`, such as `bank`. Invoices book to
    // `sales`, bills to `rent`, and tax codes collect into `payable`.
    AttentionBooks() {
        sales = account("4000", "Sales", AccountType::income);
        rent = account("6100", "Rent", AccountType::expense);
        payable = account("2100", "Sales tax payable", AccountType::liability);
        books.name = "Harbor Studio";
    }

    /// A store over the books as they stand, its day `today`.
    std::unique_ptr<AppStore> store(const char* today = "2026-03-10") {
        // The store keeps a pointer to `preferences`, so it must not be used after the fixture is
        // gone.
        AppStoreOptions options;
        options.preferences = &preferences;
        auto made = std::make_unique<AppStore>(books, std::nullopt, options);
        // Fixing the day keeps overdue, due-soon and month-end results independent of the clock of
        // the machine running the tests.
        made->setToday(day(today));
        return made;
    }
    // The store is kept in `last` because an item's action works only while its store lives. Each
    // call replaces `last`, so items from an earlier call keep their texts but their actions no
    // longer do anything.
    std::vector<AttentionItem> items(const char* today = "2026-03-10") {
        last = store(today);
        return attentionItems(*last);
    }
    // Builds a new store through `items()`, so `last` afterwards is the store these ids came from
    // and can be asked for its count.
    std::vector<std::string> ids(const char* today = "2026-03-10") {
        std::vector<std::string> result;
        for (const AttentionItem& item : items(today)) result.push_back(item.id);
        return result;
    }

    // Appends a copy, so changing the returned contact doesn't change the books. The other helpers
    // that append to `books` here work the same way.
    Contact contact(const char* name) {
        Contact made;
        made.id = Uuid::random();
        made.name = name;
        books.contacts.append(made);
        return made;
    }
    // Dated 5 January 2026, well before the usual day of 10 March, so only `due` decides whether
    // the bill is listed. Without a vendor the row falls back to the document's number.
    BusinessDocument bill(const char* due, std::optional<Uuid> vendor = std::nullopt, const char* amount = "40") {
        return document(DocumentKind::bill, vendor, amount, rent, "2026-01-05", due);
    }
    // `rate` is how many units of the invoice's currency make one unit of the reporting currency:
    // 90 EUR at 0.9 counts as 90 / 0.9 = 100 dollars.
    BusinessDocument invoice(const char* due, const char* amount = "100", std::optional<CurrencyCode> currency = {},
                             const char* rate = "1") {
        return document(DocumentKind::invoice, std::nullopt, amount, sales, "2026-01-05", due, currency, rate);
    }
    // One waiting change. Changes by the same agent fold into a single item, so calling this three
    // times for one name gives one row with a count of 3.
    PendingChange pending(const char* agent, const char* summary) {
        PendingChange change;
        change.id = Uuid::random();
        change.agent = agent;
        change.tool = "post_entry";
        change.summary = summary;
        books.pending.append(change);
        return change;
    }
    // The last argument of `make` is the reviewed mark. False leaves the change waiting to be
    // looked over; the reviewed case below passes true and expects no item.
    ChangeSet agentSet(const char* target, const char* agent = "Codex") {
        const ChangeSet set =
            ChangeSet::make(Uuid::random(), 100, ChangeAuthor::agent(agent, "mcp"),
                            ChangeSummary{ChangeSummary::Action::added, target, 1, "contacts"}, {}, false);
        books.history.append(set);
        return set;
    }
    // The goal measures cash from 1 January to 30 June 2026. With a target of a million the small
    // books of these tests fall short for either kind, so a `target` goal reads as behind and a
    // `guardrail` as breached.
    Goal goal(const char* name, Goal::Kind kind, const char* target, bool archived = false) {
        Goal made;
        made.id = Uuid::random();
        made.name = name;
        made.kind = kind;
        made.metric = GoalMetric(GoalMetric::Cash{});
        made.target = dec(target);
        made.startDate = day("2026-01-01");
        made.deadline = day("2026-06-30");
        made.isArchived = archived;
        books.goals.append(made);
        return made;
    }
    /// A holding of 10 units bought at 100 on 2 January 2026, at market.
    Holding stock(const char* name) {
        // The purchase price doesn't count as a market price: until `setPrice` is called, the
        // holding is listed as having no price yet.
        const Holding made = holding(name);
        (void)put(TradeKind::buy, made, "2026-01-02", "10", "100");
        return made;
    }

    // Declaration order matters here. `preferences` needs the folder's path when it is built, and
    // `last` comes after both, so the store is destroyed before the preferences it points to.
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> last;
    Account sales;
    Account rent;
    Account payable;
};

// Returns the first item whose id starts with `prefix`. The result refers into `items`, so a
// temporary list may be used only within the same expression; copy the item to keep it longer.
const AttentionItem& only(const std::vector<AttentionItem>& items, const std::string& prefix) {
    for (const AttentionItem& item : items)
        if (item.id.starts_with(prefix)) return item;
    // Records a failure without stopping the test. The static empty item gives the caller a valid
    // reference, so the checks that follow can still run and report.
    ADD_FAILURE() << "no item " << prefix;
    static const AttentionItem none;
    return none;
}

// The id of the sheet the store shows; empty for none.
std::string shown(const AppStore& store) { return store.sheet() ? sheetID(*store.sheet()) : std::string(); }

// Each case starts from fresh books and expects the whole list, so an item that appears without
// being asked for fails the case just as a missing one does.
TEST(AttentionItemsTest, EachKindAppearsWhenItsConditionHolds) {
    struct Case {
        const char* name;
        std::function<void(AttentionBooks&)> setUp;
        std::vector<std::string> prefixes; // of the ids, in order
    };
    // Most ids end in a random record id, so only their start can be expected. The proposal and
    // the budget use fixed test ids and are checked with the id included.
    const std::vector<Case> cases{
        {"books with nothing to do", [](AttentionBooks&) {}, {}},
        {"a setup proposal",
         [](AttentionBooks& b) {
             AgentProposal proposal;
             proposal.id = test::id(1);
             proposal.agent = "Codex";
             b.books.proposals.append(proposal);
         },
         {"proposal-" + test::idText(1)}},
        {"agents waiting, by name in character-code order",
         [](AttentionBooks& b) {
             // Added in the opposite order to the expected one, which shows that the list sorts.
             // Capital letters come before small ones in character codes, so "Bob" precedes
             // "alice".
             b.pending("alice", "Record the rent");
             b.pending("Bob", "Record the rent");
         },
         {"pending-Bob", "pending-alice"}},
        {"agent changes to look over", [](AttentionBooks& b) { b.agentSet("Acme"); }, {"review"}},
        {"a reviewed agent change",
         [](AttentionBooks& b) {
             b.books.history.append(
                 ChangeSet::make(Uuid::random(), 1, ChangeAuthor::agent("Codex", "mcp"), {}, {}, true));
         },
         {}},
        {"an overdue invoice, paid and draft ones not",
         [](AttentionBooks& b) {
             b.invoice("2026-03-01");
             // `invoice()` returns a copy, so the draft status takes effect only once the document
             // is put back with `replaceDocument`.
             BusinessDocument draft = b.invoice("2026-03-01");
             draft.status = DocumentStatus::draft;
             b.replaceDocument(draft);
             b.invoice("2026-03-10"); // due today: not yet overdue
         },
         {"overdue"}},
        {"drafts of the user and of an agent, whatever their date",
         [](AttentionBooks& b) {
             // One draft lies six years before the day and the other almost four years after it.
             // Both are listed, so no date window applies to drafts.
             b.post("2020-01-01", {{b.bank, "50", "0"}, {b.sales, "0", "50"}}, EntryStatus::draft);
             b.post("2030-01-01", {{b.bank, "50", "0"}, {b.sales, "0", "50"}}, EntryStatus::draft, std::nullopt,
                    EntrySource::agent("Codex"));
         },
         {"draft-", "draft-"}},
        {"bills due within a week, overdue ones included",
         [](AttentionBooks& b) {
             // With the day at 10 March the window ends on 17 March, that day included. The bill
             // due on the 18th is one day too late, while the one from 10 February is long overdue
             // and still counts, which leaves two.
             b.bill("2026-03-17");
             b.bill("2026-03-18");
             b.bill("2026-02-10");
         },
         {"bill-", "bill-"}},
        {"a budget with a limit of zero and some spending",
         [](AttentionBooks& b) {
             // A share of a zero limit can't be worked out by division, so this case makes sure
             // that 50 spent against 0 still counts as over budget.
             b.books.budgets.append(Budget{test::id(7), b.rent.id, dec("0")});
             b.post("2026-03-02", {{b.rent, "50", "0"}, {b.bank, "0", "50"}});
         },
         {"budget-" + test::idText(7)}},
        {"tax owed on a payable account",
         [](AttentionBooks& b) {
             b.taxCode("0.1", b.payable.id);
             // The line on the payable account carries no tax code. The item comes from the
             // account's credit balance of 30, not from tagged lines.
             b.post("2026-03-02", {{b.bank, "30", "0"}, {b.payable, "0", "30"}});
         },
         {"tax-"}},
        {"a goal behind and a guardrail breached, an archived one not",
         [](AttentionBooks& b) {
             b.goal("Cash target", Goal::Kind::target, "1000000");
             b.goal("Keep cash", Goal::Kind::guardrail, "1000000");
             b.goal("Old", Goal::Kind::guardrail, "1000000", true);
         },
         {"goal-", "goal-"}},
        {"a market holding without a price; one valued at cost is not listed",
         [](AttentionBooks& b) {
             b.stock("Acme Corp");
             Holding atCost = b.stock("Gold bar");
             atCost.valuation = InvestmentValuation::cost;
             // `atCost` is a local copy, and saving it is what moves the holding in the books to
             // valuation at cost. A holding at cost needs no market price, so only "Acme Corp" is
             // listed.
             save(b.books, atCost);
         },
         {"price-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttentionBooks b;
        c.setUp(b);
        const std::vector<std::string> ids = b.ids();
        // Stops the test on a wrong count, because the loop below uses one index for both lists.
        ASSERT_EQ(ids.size(), c.prefixes.size());
        for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_TRUE(ids[i].starts_with(c.prefixes[i])) << ids[i];
        // The bell's count of a closed list, made without the drafts' items, is the list's.
        EXPECT_EQ(attentionCount(*b.last), ids.size());
    }
}

// One set of books holds nearly every kind at once, so the order across groups can be checked
// together with each row's wording, sign and colour.
TEST(AttentionItemsTest, TextsAmountsAndLooksFollowEachKind) {
    AttentionBooks b;
    const Contact acme = b.contact("Acme Supplies");
    b.bill("2026-03-17", acme.id, "40");
    const BusinessDocument nameless = b.bill("2026-03-12", std::nullopt, "15");
    b.invoice("2026-02-01", "100");
    b.invoice("2026-02-15", "90", CurrencyCode::eur(), "0.9");
    b.pending("Bob", "Record the rent");
    // Three changes from "alice" against one from "Bob" cover both forms of the line below the
    // title: a single change shows its own summary, several show how many there are.
    b.pending("alice", "Record the rent");
    b.pending("alice", "Record the rent");
    b.pending("alice", "Record the rent");
    const ChangeSet set = b.agentSet("Acme");
    b.post("2026-03-05", {{b.bank, "50", "0"}, {b.sales, "0", "50"}}, EntryStatus::draft, std::nullopt,
           EntrySource::agent("Codex"));
    b.taxCode("0.1", b.payable.id);
    b.post("2026-03-02", {{b.bank, "30", "0"}, {b.payable, "0", "30"}});
    b.books.budgets.append(Budget{test::id(7), b.rent.id, dec("0")});
    b.post("2026-03-03", {{b.rent, "40", "0"}, {b.bank, "0", "40"}});
    // The name is left empty on purpose: the row's text then has to be made from the metric and
    // the limit, giving "Cash stays above $1M".
    b.goal("", Goal::Kind::guardrail, "1000000");
    const std::vector<AttentionItem> items = b.items();

    // Money with amounts (overdue, bills, taxes), then money without (the budget), then the
    // agents' items, then the books'.
    std::vector<std::string> order;
    // "overdue" and "review" have no dash in their ids. `find` then returns `npos`, and `substr`
    // keeps the whole id.
    for (const AttentionItem& item : items) order.push_back(item.id.substr(0, item.id.find('-')));
    EXPECT_EQ(order, (std::vector<std::string>{"overdue", "bill", "bill", "tax", "budget", "pending", "pending",
                                               "review", "draft", "goal"}));

    const AttentionItem& overdue = only(items, "overdue");
    EXPECT_EQ(overdue.title, QStringLiteral("2 invoices overdue"));
    EXPECT_EQ(overdue.sub, QStringLiteral("D3, D4"));
    // Right to left the numbers keep their order, each in its own isolate, parted by the
    // Arabic comma.
    const QString arabicNumbers = [&] {
        // The language changes only inside this lambda and returns when it ends, so the English
        // texts checked below aren't affected. The lambda returns a copy of the string because the
        // temporary list dies with the return statement.
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return only(b.items(), "overdue").sub;
    }();
    // U+2066 opens a left-to-right isolate, U+2069 closes it, and U+060C is the Arabic comma.
    // Without the isolates the surrounding right-to-left text could reorder the document numbers.
    EXPECT_EQ(arabicNumbers, QString::fromUtf8("\u2066D3\u2069\u060C \u2066D4\u2069"));
    EXPECT_EQ(overdue.amount, QStringLiteral("$200.00")); // 90 EUR at 0.9 a dollar
    EXPECT_EQ(overdue.color, ColorRole::negative);
    EXPECT_FALSE(overdue.isOutflow);
    EXPECT_EQ(overdue.action, "Open");

    // The bill due on 17 March stands before the one due on 12 March, so bills aren't sorted by
    // due date.
    EXPECT_EQ(items[1].title, QStringLiteral("Acme Supplies bill due Mar 17"));
    // The sign is the typographic minus U+2212, not a hyphen, so a comparison with "-$40.00" would
    // fail.
    EXPECT_EQ(items[1].amount, QString::fromUtf8("\u2212$40.00"));
    EXPECT_TRUE(items[1].isOutflow);
    // With no vendor the document's number takes the place of the name in the title, and it is
    // also the line below.
    EXPECT_EQ(items[2].title, QString::fromStdString(nameless.number + " bill due Mar 12"));
    EXPECT_EQ(items[2].sub, QString::fromStdString(nameless.number));
    EXPECT_EQ(items[2].action, "Pay");

    const AttentionItem& tax = only(items, "tax-");
    EXPECT_EQ(tax.title, QStringLiteral("Tax owed"));
    EXPECT_EQ(tax.sub, QStringLiteral("Code T"));
    EXPECT_EQ(tax.amount, QStringLiteral("$30.00")); // "owed" and no sign
    EXPECT_TRUE(tax.isOutflow);

    const AttentionItem& budget = only(items, "budget-");
    EXPECT_EQ(budget.title, QStringLiteral("Rent over budget"));
    // A limit of zero shows 0% rather than a quotient that doesn't exist. The row has no separate
    // amount, since its text already gives the spending and the limit.
    EXPECT_EQ(budget.sub, QString::fromUtf8("$40.00 of $0.00 \u00B7 0%"));
    EXPECT_FALSE(budget.amount);

    EXPECT_EQ(only(items, "pending-Bob").sub, QStringLiteral("Record the rent"));
    EXPECT_EQ(only(items, "pending-alice").sub, QStringLiteral("3 changes to approve or decline"));
    EXPECT_EQ(only(items, "pending-alice").title, QStringLiteral("alice is waiting for you"));
    // `b.last` is by now the store made for the Arabic list, not the one `items` came from. Both
    // were built over the same books, so the change's title is the same.
    EXPECT_EQ(only(items, "review").title, QStringLiteral("Codex: ") + b.last->changeTitle(set));
    EXPECT_EQ(only(items, "review").sub, QString::fromUtf8("Already in your books \u00B7 each can be undone"));

    const AttentionItem& draft = only(items, "draft-");
    // The source of a draft decides its group and symbol: one from an agent goes with the agents'
    // items, while the user's own goes with the books' items, as `ManyOfAKindCountThemselves`
    // checks.
    EXPECT_EQ(draft.group, AttentionGroup::ai);
    EXPECT_EQ(draft.symbol, QStringLiteral("sparkles"));
    EXPECT_TRUE(draft.title.startsWith(QStringLiteral("Codex drafted ")));
    EXPECT_EQ(draft.amount, QStringLiteral("$50.00"));

    const AttentionItem& goal = only(items, "goal-");
    EXPECT_EQ(goal.title, QStringLiteral("Guardrail breached"));
    EXPECT_EQ(goal.sub, QStringLiteral("Cash stays above $1M"));
}

// An agent app recorded as "Claude Code" is "Claude" here as in its badge, the activity rows
// and the History rows, in every kind of item that names it.
TEST(AttentionItemsTest, AnAgentIsNamedAsItsBadgeAndTheActivityRowsNameIt) {
    // The recorded name is "Claude Code" in four kinds of item, and each must shorten it. A kind
    // that used the stored name directly would fail its own check here.
    AttentionBooks b;
    AgentProposal proposal;
    proposal.id = test::id(1);
    proposal.agent = "Claude Code";
    b.books.proposals.append(proposal);
    b.pending("Claude Code", "Record the rent");
    const ChangeSet set = b.agentSet("Acme", "Claude Code");
    const JournalEntry draft = b.post("2026-03-05", {{b.bank, "50", "0"}, {b.sales, "0", "50"}}, EntryStatus::draft,
                                      std::nullopt, EntrySource::agent("Claude Code"));
    const std::vector<AttentionItem> items = b.items();
    EXPECT_TRUE(only(items, "proposal-").title.startsWith(QStringLiteral("Claude proposed a setup for ")))
        << only(items, "proposal-").title.toStdString();
    EXPECT_EQ(only(items, "pending-").title, QStringLiteral("Claude is waiting for you"));
    EXPECT_EQ(only(items, "review").title, QStringLiteral("Claude: ") + b.last->changeTitle(set));
    EXPECT_EQ(only(items, "draft-").title, QString::fromStdString("Claude drafted " + draft.number));
}

// Among Arabic words a row's amount is one left-to-right piece opened by a left-to-right mark,
// so its "−" and "$" stay in front of the digits.
// Codes that share a payable account file one return: its balance is listed once, under the
// code that collected it, not again under a new code that has no lines yet.
TEST(AttentionItemsTest, TaxOwedOnASharedAccountIsListedOnceUnderTheCodeThatCollectedIt) {
    AttentionBooks b;
    // The unused code is created first, so simply taking the first code on the account would give
    // the wrong answer.
    TaxCode fresh = b.taxCode("0.05", b.payable.id);
    TaxCode sales = b.taxCode("0.1", b.payable.id);
    fresh.name = "Goods and services";
    sales.name = "Sales tax";
    sales.code = "ST";
    // `taxCode()` returns copies, so the new names reach the books only through `replace`. The
    // positions 0 and 1 are the order in which the two codes were created.
    b.books.taxCodes.replace(0, fresh);
    b.books.taxCodes.replace(1, sales);
    JournalEntry sale = b.post("2026-03-02", {{b.bank, "330", "0"}, {b.sales, "0", "300"}, {b.payable, "0", "30"}});
    // Tagging the sales line of 300 marks this code as the one that collected the tax: 300 at 0.1
    // is the 30 credited to the payable account. The entry is a copy as well and is put back in
    // the next step.
    sale.lines[1].taxCodeID = sales.id;
    b.books.entries.replace(b.books.entries.size() - 1, sale);
    std::vector<const AttentionItem*> taxes;
    const std::vector<AttentionItem> items = b.items();
    for (const AttentionItem& item : items)
        if (item.id.starts_with("tax-")) taxes.push_back(&item);
    // Two items would mean that the same 30 was reported as owed twice. Stopping here also keeps
    // `taxes[0]` from being read when the list is empty.
    ASSERT_EQ(taxes.size(), 1U);
    EXPECT_EQ(taxes[0]->id, "tax-" + sales.id.toString());
    EXPECT_EQ(taxes[0]->title, QStringLiteral("Sales tax owed"));
    EXPECT_EQ(taxes[0]->sub, QStringLiteral("Code ST"));
    EXPECT_EQ(taxes[0]->amount, QStringLiteral("$30.00"));
}

TEST(AttentionItemsTest, AmountsReadAsOnePieceInArabic) {
    AttentionBooks b;
    b.bill("2026-03-17", b.contact("Acme Supplies").id, "40");
    b.post("2026-03-05", {{b.bank, "50", "0"}, {b.sales, "0", "50"}}, EntryStatus::draft, std::nullopt,
           EntrySource::agent("Codex"));
    // Set before the list is made, because the texts are built in the language current at that
    // moment. The expected amounts below are formatted under the same language.
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const std::vector<AttentionItem> items = b.items();
    // Unwrapping removes the isolate marks that formatting may add, so the expected strings hold
    // exactly one pair of isolates with the left-to-right mark U+200E just inside.
    const QString owed = BidiText::unwrapped(QString::fromStdString(Format::money(dec("-40"), CurrencyCode::usd(), false)));
    const QString drafted =
        BidiText::unwrapped(QString::fromStdString(Format::money(dec("50"), CurrencyCode::usd(), false)));
    EXPECT_EQ(only(items, "bill-").amount, QString::fromUtf8("\u2066\u200E") + owed + QChar(0x2069));
    EXPECT_EQ(only(items, "draft-").amount, QString::fromUtf8("\u2066\u200E") + drafted + QChar(0x2069));
    // Both sides of the comparisons above come from the same formatter, so this separately makes
    // sure that the digits of the amount are really there.
    EXPECT_TRUE(owed.contains(QStringLiteral("40.00"))) << owed.toStdString();
}

// Covers the forms that change with the count: one overdue invoice is in the singular, two agent
// changes become one row with a number, and a user's draft is titled by its entry number with the
// memo below.
TEST(AttentionItemsTest, ManyOfAKindCountThemselves) {
    AttentionBooks b;
    b.invoice("2026-02-01");
    b.agentSet("Acme");
    b.agentSet("Beta");
    b.post("2026-03-05", {{b.bank, "50", "0"}, {b.sales, "0", "50"}}, EntryStatus::draft);
    const std::vector<AttentionItem> items = b.items();
    EXPECT_EQ(only(items, "overdue").title, QStringLiteral("1 invoice overdue"));
    EXPECT_EQ(only(items, "review").title, QStringLiteral("2 changes by AI apps to look over"));
    const AttentionItem& draft = only(items, "draft-");
    EXPECT_EQ(draft.group, AttentionGroup::books);
    EXPECT_EQ(draft.symbol, QStringLiteral("doc.badge.clock"));
    EXPECT_EQ(draft.title, QStringLiteral("1 is a draft"));
    EXPECT_EQ(draft.sub, QStringLiteral("Entry 1"));
}

// A file written by another program may hold a rate of 0: the total stays a number.
// The drafts' items kept by entry record: after each edit the list is the one made afresh, for
// drafts left alone, edited, posted and added, and for a new reporting currency.
TEST(AttentionItemsTest, KeptDraftItemsFollowEveryEditAsAListMadeAfresh) {
    AttentionBooks b;
    b.post("2026-03-05", {{b.bank, "50", "0"}, {b.sales, "0", "50"}}, EntryStatus::draft);
    b.post("2026-03-06", {{b.rent, "20", "0"}, {b.bank, "0", "20"}}, EntryStatus::draft);
    const std::unique_ptr<AppStore> store = b.store();
    // Passed to every call on the same store, so rows kept from one step are reused in the next.
    // Passing null builds the rows without kept items and gives the list to compare with.
    DraftItems kept;
    // The drafts' rows as the list shows them.
    const auto drafts = [&](DraftItems* from) {
        // Joins id, title, line below and amount, so a stale value in any of them makes the rows
        // differ.
        std::vector<std::string> rows;
        for (const AttentionItem& item : attentionItems(*store, from))
            if (item.id.starts_with("draft-"))
                rows.push_back(item.id + " | " + item.title.toStdString() + " | " + item.sub.toStdString() + " | " +
                               item.amount.value_or(QString()).toStdString());
        return rows;
    };
    // Finds an entry by its memo, because the position may shift as steps append entries. A
    // missing memo records a failure and yields 0, which lets the remaining steps run.
    const auto at = [](const Workspace& books, const char* memo) {
        for (std::size_t i = 0; i < books.entries.size(); ++i)
            if (books.entries[i].memo == memo) return i;
        ADD_FAILURE() << "no entry " << memo;
        return std::size_t{0};
    };
    struct Step {
        const char* name;
        std::function<void(Workspace&)> edit;
        std::size_t drafts;
    };
    // The steps build on one another in the same store, so their order matters. The number of
    // drafts goes 2, 2, 1, 2, 2, 3: posting removes one, adding brings one back, and the duplicate
    // adds a third.
    const std::vector<Step> steps{
        {"an entry posted elsewhere", [&](Workspace& books) {
             JournalEntry entry = books.entries[0];
             // A new id and the posted status make this an unrelated entry. The drafts are
             // untouched, so their kept rows must still hold.
             entry.id = Uuid::random();
             entry.memo = "Elsewhere";
             entry.status = EntryStatus::posted;
             books.entries.append(entry);
         }, 2},
        {"a draft's memo and amount edited", [&](Workspace& books) {
             const std::size_t i = at(books, "Entry 1");
             JournalEntry entry = books.entries[i];
             entry.memo = "Deposit, corrected";
             entry.lines[0].debit = dec("55");
             entry.lines[1].credit = dec("55");
             books.entries.replace(i, entry);
         }, 2},
        {"a draft posted", [&](Workspace& books) {
             const std::size_t i = at(books, "Entry 2");
             JournalEntry entry = books.entries[i];
             entry.status = EntryStatus::posted;
             books.entries.replace(i, entry);
         }, 1},
        {"a draft added", [&](Workspace& books) {
             JournalEntry entry = books.entries[0];
             entry.id = Uuid::random();
             entry.number = "9";
             entry.memo = "Added";
             books.entries.append(entry);
         }, 2},
        {"the reporting currency changed", [](Workspace& books) { books.reporting = CurrencyCode::eur(); }, 2},
        {"a draft stored twice under its id (merged books)", [&](Workspace& books) {
             // The twin has the id of an existing draft but another memo. Kept rows looked up by
             // id alone would show one twin's text for both.
             JournalEntry twin = books.entries[at(books, "Added")];
             twin.memo = "Added, merged";
             books.entries.append(twin);
         }, 3},
    };
    // Fills `kept` before the first edit. Without this call the first step would have no kept rows
    // that could go stale.
    EXPECT_EQ(drafts(&kept), drafts(nullptr));
    for (const Step& step : steps) {
        store->update(step.edit);
        const std::vector<std::string> shown = drafts(&kept);
        EXPECT_EQ(shown, drafts(nullptr)) << step.name;
        EXPECT_EQ(shown.size(), step.drafts) << step.name;
        // The count is worked out by its own path, so it is compared with the size of the full
        // list after each edit.
        EXPECT_EQ(attentionCount(*store), attentionItems(*store).size()) << step.name;
    }
    EXPECT_NE(drafts(&kept)[0].find("Deposit, corrected"), std::string::npos);
}

TEST(AttentionItemsTest, AnInvoiceWithoutARateAddsItsAmountUnconverted) {
    AttentionBooks b;
    b.invoice("2026-02-01", "100");
    // A rate of 0 can't be divided by, so the amount is added as it stands: 100 + 90 = 190.
    b.invoice("2026-02-01", "90", CurrencyCode::eur(), "0");
    EXPECT_EQ(only(b.items(), "overdue").amount, QStringLiteral("$190.00"));
}

TEST(AttentionItemsTest, InvestmentChoresOfStalePricesAndMaturities) {
    AttentionBooks b;
    const Holding acme = b.stock("Acme Corp");
    const Holding old = b.stock("Old Fund");
    // From 20 January to 10 March is 11 + 28 + 10 = 49 days, old enough to be listed. The price of
    // 1 March set below is 9 days old and isn't.
    setPrice(b.books, dec("110"), old.id, day("2026-01-20"));
    const Holding fresh = b.stock("Fresh Fund");
    setPrice(b.books, dec("110"), fresh.id, day("2026-03-01"));
    Holding deposit = b.holding("Term deposit", InvestmentType::deposits);
    // The rate is a percentage a year. 10,000 held from 25 March 2025 to 25 March 2026 at 3 earns
    // 10,000 × 0.03 = 300, the interest shown in the row.
    deposit.rate = dec("3");
    deposit.maturity = day("2026-03-25");
    save(b.books, deposit);
    (void)b.put(TradeKind::buy, deposit, "2025-03-25", "10000", "1");
    const std::vector<AttentionItem> items = b.items();

    EXPECT_EQ(only(items, "price-" + acme.id.toString()).title, QStringLiteral("Acme Corp has no price yet"));
    EXPECT_EQ(only(items, "price-" + old.id.toString()).title, QStringLiteral("Old Fund price is 49 days old"));
    for (const AttentionItem& item : items) EXPECT_NE(item.id, "price-" + fresh.id.toString());
    const AttentionItem& maturity = only(items, "maturity-" + deposit.id.toString());
    EXPECT_EQ(maturity.title, QStringLiteral("Term deposit matures Mar 25"));
    EXPECT_EQ(maturity.sub, QString::fromUtf8("$10,000.00 + $300.00 interest back \u00B7 or renew it"));
    EXPECT_EQ(maturity.group, AttentionGroup::money);

    maturity.perform();
    EXPECT_EQ(b.last->screen(), Screen::investments);
    EXPECT_EQ(b.last->focusRecordID(), deposit.id);
}

// On 1 March 2026 the month end offered is 28 February 2026.
TEST(AttentionItemsTest, TheMonthEndRevaluationFollowsClosingAndTheOpeningDate) {
    struct Case {
        const char* name;
        std::optional<const char*> closedThrough;
        std::optional<const char*> openingDate;
        bool offered;
    };
    const std::vector<Case> cases{
        {"neither", std::nullopt, std::nullopt, true},
        {"closed through the month end", "2026-02-28", std::nullopt, false},
        {"closed through a later day", "2026-03-01", std::nullopt, false},
        {"closed through an earlier day", "2026-01-31", std::nullopt, true},
        {"opening on the month end", std::nullopt, "2026-02-28", false},
        {"opening later", std::nullopt, "2026-03-01", false},
        {"opening earlier", std::nullopt, "2026-02-27", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttentionBooks b;
        const Holding acme = b.stock("Acme Corp");
        // The price is dated before the month end. Without a price the holding would be listed as
        // unpriced, and there would be nothing to revalue it with.
        setPrice(b.books, dec("120"), acme.id, day("2026-02-27"));
        if (c.closedThrough) b.books.closedThrough = day(*c.closedThrough);
        if (c.openingDate) b.books.profile.openingDate = day(*c.openingDate);
        const std::vector<AttentionItem> items = b.items("2026-03-01");
        const auto found = std::find_if(items.begin(), items.end(),
                                        [](const AttentionItem& item) { return item.id.starts_with("revalue-"); });
        ASSERT_EQ(found != items.end(), c.offered);
        // When nothing is offered, `found` is the end of the list and must not be read.
        if (!c.offered) continue;
        EXPECT_EQ(found->id, "revalue-2026-02-28");
        EXPECT_EQ(found->title, QStringLiteral("Revalue investments for February"));
        EXPECT_EQ(found->sub, QString::fromUtf8("1 holding at market hasn\u2019t been revalued for the month end"));
        ASSERT_TRUE(found->confirm);
        EXPECT_EQ(found->confirm->question, QStringLiteral("Revalue 1 holding at Feb 28 market prices?"));
        EXPECT_EQ(found->confirm->button, QStringLiteral("Revalue"));
    }
}

TEST(AttentionItemsTest, TheRevaluationRunsAsOneEditAndARefusalIsAnAlert) {
    AttentionBooks b;
    const Holding acme = b.stock("Acme Corp");
    const Holding beta = b.stock("Beta Corp");
    setPrice(b.books, dec("120"), acme.id, day("2026-02-27"));
    // One price is above the cost of 100 and one below, so a gain and a loss go into the same
    // revaluation.
    setPrice(b.books, dec("90"), beta.id, day("2026-02-27"));
    std::vector<AttentionItem> items = b.items("2026-03-01");
    const AttentionItem revalue = only(items, "revalue-");
    EXPECT_EQ(revalue.sub, QString::fromUtf8("2 holdings at market haven\u2019t been revalued for the month end"));
    EXPECT_EQ(revalue.confirm->question, QStringLiteral("Revalue 2 holdings at Feb 28 market prices?"));
    const std::size_t revaluations = b.last->workspace().revaluations.size();
    revalue.perform();
    // Two holdings give one revaluation record and one history step, so a single undo step covers
    // both. `b.books` still has the earlier history, which makes it the base for the comparison.
    EXPECT_EQ(b.last->workspace().revaluations.size(), revaluations + 1);
    EXPECT_EQ(b.last->workspace().history.size(), b.books.history.size() + 1);
    EXPECT_FALSE(b.last->alert());
    items = attentionItems(*b.last);
    EXPECT_TRUE(
        std::none_of(items.begin(), items.end(), [](const AttentionItem& i) { return i.id.starts_with("revalue-"); }));

    // Closed meanwhile: the books stay, and the alert names the step.
    std::unique_ptr<AppStore> store = b.store("2026-03-01");
    // Copied out of the temporary list, since the item has to survive the update below.
    const AttentionItem stale = only(attentionItems(*store), "revalue-");
    store->update([](Workspace& books) { books.closedThrough = day("2026-02-28"); });
    // Taken after the closing, so the comparison covers only what `perform` does: a refused
    // revaluation must leave no partial record and no history step.
    const Workspace before = store->workspace();
    stale.perform();
    EXPECT_EQ(store->workspace(), before);
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, QString::fromUtf8("Couldn\u2019t revalue the investments"));
}

TEST(AttentionItemsTest, ActionsOpenTheirPlaceAndOutliveNoStore) {
    AttentionBooks b;
    AgentProposal proposal;
    proposal.id = test::id(3);
    proposal.agent = "Codex";
    b.books.proposals.append(proposal);
    b.pending("Bob", "Record the rent");
    b.agentSet("Acme");
    // The bill, the draft and the proposal are kept by id, so the checks can tell that an action
    // opened its own record and not just the right place.
    const BusinessDocument due = b.bill("2026-03-12");
    const JournalEntry draft = b.post("2026-03-05", {{b.bank, "5", "0"}, {b.sales, "0", "5"}}, EntryStatus::draft);
    b.invoice("2026-02-01");
    const std::vector<AttentionItem> items = b.items();
    AppStore& store = *b.last;

    // The actions run one after another on the same store. Each one that opens a sheet must
    // replace the sheet left by the previous one.
    only(items, "proposal-").perform();
    EXPECT_EQ(shown(store), sheetID(EditorSheet{sheets::Proposal{test::id(3)}}));
    only(items, "pending-").perform();
    EXPECT_EQ(shown(store), sheetID(EditorSheet{sheets::Pending{}}));
    only(items, "bill-").perform();
    EXPECT_EQ(shown(store), sheetID(EditorSheet{sheets::Payment{due.id}}));
    only(items, "review").perform();
    EXPECT_EQ(store.screen(), Screen::agents);
    EXPECT_EQ(store.state<ActivityState>().activityTab, "To review");
    only(items, "draft-").perform();
    EXPECT_EQ(store.screen(), Screen::transactions);
    EXPECT_EQ(store.selectedEntryID(), draft.id);
    only(items, "overdue").perform();
    EXPECT_EQ(store.screen(), Screen::invoices);

    // From here `store` refers to a destroyed object and must not be used. The items live on in
    // their own list, so their actions have to notice by themselves that the store is gone.
    b.last.reset();
    for (const AttentionItem& item : items) item.perform(); // the store is gone: nothing happens
}

} // namespace
} // namespace kelvo
