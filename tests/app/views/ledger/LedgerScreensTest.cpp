#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <variant>

#include "app/l10n/L10n.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/ScreenRegistry.h"
#include "app/store/state/EntryState.h"
#include "app/store/state/LedgerState.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/ledger/EntryDetail.h"
#include "app/views/ledger/GeneralLedgerView.h"
#include "app/views/ledger/JournalLinesTable.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/ledger/LedgerTable.h"
#include "app/views/ledger/NewTransactionButton.h"
#include "app/views/ledger/TransactionListView.h"
#include "app/views/ledger/TransactionsView.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/LedgerRows.h"
#include "app/views/ledger/model/TransactionsSummary.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellView.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryRecording.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/records/ChangeSet.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/ScopedLanguage.h"
#include "support/TestWindow.h"
#include "support/ScreenListTesting.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::ledger_screens_test {
namespace {

using namespace test;

// A store over small books: a bank, rent and sales, entries in March 2025, today 31 March.
struct Screens {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    WorkspaceBooks b;
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    Account rent = b.account("6100", "Rent", AccountType::expense);
    Account sales = b.account("4000", "Sales", AccountType::income);
    JournalEntry sale = b.post("2025-03-03", {{bank, "50", "0"}, {sales, "0", "50"}});
    JournalEntry paid = b.post("2025-03-04", {{rent, "40", "0"}, {bank, "0", "40"}});
    std::unique_ptr<AppStore> store;
    ViewContext context;
    EntryPanelParts parts;

    void open() {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(b.books, std::nullopt, std::move(options));
        store->setToday(day("2025-03-31"));
    }
    static void settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(10);
        }
    }
    template <typename Page>
    static void place(Page& page, double width) {
        page.resize(static_cast<int>(width), 800);
        page.show();
        settle();
    }
};

TEST(GeneralLedgerViewTest, DetailStandsBesideTheTableFrom960AndInItsPlaceBelow) {
    struct Case {
        double width;
        bool replaces;
    };
    for (const Case& c : {Case{959, true}, Case{960, false}, Case{1200, false}}) {
        SCOPED_TRACE(c.width);
        Screens s;
        s.open();
        s.store->setScreen(Screen::generalLedger);
        s.context.setContentWidth(c.width);
        s.store->editState<LedgerState>([&](LedgerState& state) {
            state.ledgerAccountID = s.bank.id;
            state.ledgerMonth = day("2025-03-01");
            state.ledgerFocusEntryID = s.sale.id;
        });
        GeneralLedgerView page(*s.store, s.context, s.parts);
        Screens::place(page, c.width);
        auto* detail = page.findChild<EntryDetail*>(QStringLiteral("entryDetail"));
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(detail->isVisible());
        EXPECT_EQ(page.table()->isVisible(), !c.replaces);
        auto* list = detail->findChild<QWidget*>(QStringLiteral("entryDetailList"));
        EXPECT_EQ(list != nullptr && list->isVisible(), c.replaces);
        // The hand-overs were taken: the month became the period, the focus the selection.
        EXPECT_FALSE(s.store->state<LedgerState>().ledgerMonth);
        EXPECT_FALSE(s.store->state<LedgerState>().ledgerFocusEntryID);
        EXPECT_EQ(s.store->state<LedgerState>().ledgerEntryID, s.sale.id);
        EXPECT_EQ(s.store->pageRoom(), (PageRoom{560, 960}));
    }
}

// The general ledger lists the entries the transactions screen never does, those of the opening
// date or before it (an agent's entry dated before the books start): their panel offers no
// "Open in Transactions", which would show nothing, while an entry after the opening date keeps it.
TEST(GeneralLedgerViewTest, OnlyAnEntryTheTransactionsScreenListsOffersToOpenThere) {
    Screens s;
    s.b.books.profile.openingDate = day("2025-03-03");
    s.open();
    s.store->setScreen(Screen::generalLedger);
    for (const auto& [entry, offered] : {std::pair{s.sale.id, false}, std::pair{s.paid.id, true}}) {
        SCOPED_TRACE(offered);
        s.store->editState<LedgerState>([&, id = entry](LedgerState& state) {
            state.ledgerAccountID = s.bank.id;
            state.ledgerMonth = day("2025-03-01");
            state.ledgerFocusEntryID = id;
        });
        GeneralLedgerView page(*s.store, s.context, s.parts);
        Screens::place(page, 1200);
        auto* detail = page.findChild<EntryDetail*>(QStringLiteral("entryDetail"));
        ASSERT_NE(detail, nullptr);
        const auto* open = detail->findChild<QWidget*>(QStringLiteral("openInTransactions"));
        EXPECT_EQ(open != nullptr && open->isVisible(), offered);
    }
}

// The chat names the period the ledger shows, and no longer once another screen shows.
TEST(GeneralLedgerViewTest, TellsTheChatThePeriodItShows) {
    struct Case {
        PeriodChoice period;
        DateRange shown;
    };
    for (const Case& c : {Case{PeriodChoice::ofMonth(day("2025-02-01")), {day("2025-02-01"), day("2025-02-28")}},
                          Case{PeriodChoice::custom(day("2025-01-06"), day("2025-03-20")),
                               {day("2025-01-06"), day("2025-03-20")}}}) {
        SCOPED_TRACE(c.shown.to.toString());
        Screens s;
        s.open();
        s.store->setScreen(Screen::generalLedger);
        s.store->editState<LedgerState>([&](LedgerState& state) { state.ledgerPeriod = c.period; });
        GeneralLedgerView page(*s.store, s.context, s.parts);
        Screens::place(page, 1200);
        EXPECT_EQ(s.store->shownPeriod(), std::optional<DateRange>(c.shown));
        s.store->setScreen(Screen::overview);
        EXPECT_EQ(s.store->shownPeriod(), std::nullopt);
    }
}

TEST(GeneralLedgerViewTest, TypedSearchCommitsOnceAfterThePauseAndBlankAtOnce) {
    Screens s;
    s.open();
    s.store->setScreen(Screen::generalLedger);
    // Outlives the page, whose leaving still changes the state it counts.
    int commits = 0;
    GeneralLedgerView page(*s.store, s.context, s.parts);
    Screens::place(page, 1200);
    s.store->onStateChanged<LedgerState>(&page, [&] { ++commits; });
    for (const char* text : {"r", "re", "ren", "rent"}) page.setFilter(QString::fromLatin1(text));
    EXPECT_EQ(s.store->state<LedgerState>().ledgerQuery, "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.store->state<LedgerState>().ledgerQuery == "rent"; }, 30000));
    QTest::qWait(350);
    EXPECT_EQ(commits, 1);
    Screens::settle();
    ASSERT_NE(page.model(), nullptr);
    EXPECT_EQ(page.model()->sections().size(), 1U); // the bank's line names rent; rent's own lines do not

    // Clearing commits at once and a pending commit never lands after it.
    page.setFilter(QStringLiteral("sal"));
    page.setFilter(QString());
    EXPECT_EQ(s.store->state<LedgerState>().ledgerQuery, "");
    QTest::qWait(350);
    EXPECT_EQ(s.store->state<LedgerState>().ledgerQuery, "");
}

// The notice of voided entries counts over the dates it names. Chosen December with posted
// entries through the year and one voided entry in September: without a search it names the
// month it counted; a search looks through every date and counts the voided entries it finds,
// typed key by key: one found where no line is says so, of the search, for one account and for
// all; a search that finds nothing voided, or finds posted lines too, says nothing.
TEST(GeneralLedgerViewTest, TheVoidedNoticeNamesTheDatesItCounted) {
    const struct {
        const char* name;
        bool cashOnly;   // the ledger of the account that holds only the voided entry
        int month;       // the chosen month of 2026
        const char* typed;
        const char* notice; // none: no notice
    } cases[] = {
        {"all accounts, a search of nothing", false, 12, "zzz", nullptr},
        {"one account, a search of nothing", true, 12, "zzz", nullptr},
        {"all accounts, the voided entry's memo", false, 12, "Entry 4", "1 voided entry matches “Entry 4”."},
        {"one account, the voided entry's memo", true, 12, "entry 4", "1 voided entry matches “entry 4”."},
        {"all accounts, a memo posted lines share", false, 12, "Entry", nullptr},
        {"one account, the voided entry's month", true, 9, "", "September 2026 only holds 1 voided entry."},
        {"one account, another month", true, 12, "", nullptr},
        {"all accounts, the voided entry's month", false, 9, "", nullptr},
    };
    for (const WindowSize& size : windowSizes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + ", " + c.name);
            WorkspaceBooks b;
            const Account bank = b.account("1000", "Bank", AccountType::asset, true);
            const Account cash = b.account("1010", "Petty cash", AccountType::asset, true);
            const Account sales = b.account("4000", "Sales", AccountType::income);
            for (const char* date : {"2026-03-03", "2026-09-10", "2026-12-04"})
                b.post(date, {{bank, "50", "0"}, {sales, "0", "50"}});
            b.post("2026-09-04", {{cash, "5", "0"}, {sales, "0", "5"}}, EntryStatus::void_);
            DemoWindow w(size.size, b.books);
            w.store->setToday(day("2026-12-31"));
            w.store->editState<LedgerState>([&](LedgerState& state) {
                state.ledgerPeriod = PeriodChoice::ofMonth(LocalDate(2026, c.month, 1));
                if (c.cashOnly) state.ledgerAccountID = cash.id;
            });
            w.store->setScreen(Screen::generalLedger);
            letEventsRun();
            if (*c.typed) {
                auto* search = w.window->findChild<QWidget*>(QStringLiteral("ledgerSearch"));
                ASSERT_TRUE(search);
                auto* field = search->findChild<QLineEdit*>();
                ASSERT_TRUE(field && field->isVisible());
                click(field);
                typeText(w.window.get(), QString::fromUtf8(c.typed));
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return w.store->state<LedgerState>().ledgerQuery == c.typed; }, 30000));
                letEventsRun();
            }
            auto* notice = w.window->findChild<NoticeCard*>(QStringLiteral("ledgerNotice"));
            ASSERT_TRUE(notice);
            if (!c.notice) {
                EXPECT_FALSE(notice->isVisible()) << notice->accessibleName().toStdString();
                continue;
            }
            EXPECT_TRUE(notice->isVisible());
            EXPECT_TRUE(notice->accessibleName().startsWith(QString::fromUtf8(c.notice)))
                << notice->accessibleName().toStdString();
        }
}

// Transactions' notice over a list of voided entries alone names what the list was drawn from.
// Chosen December, with posted entries through the year and one voided refund in October: a
// search looks through every date, so a search that finds only the refund says so of the
// search, not of December, which holds posted entries; without a search the month's own name
// stands.
TEST(TransactionsViewTest, TheVoidedNoticeNamesWhatTheListWasDrawnFrom) {
    const struct {
        const char* name;
        int month; // the chosen month of 2026
        const char* typed;
        const char* notice; // none: no notice
    } cases[] = {
        {"a search that finds only the voided entry", 12, "refund",
         "Only voided entries match \u201crefund\u201d on any date."},
        {"a search that finds posted entries", 12, "entry", nullptr},
        {"the voided entry's month", 10, "", "October 2026 only holds voided entries."},
        {"another month", 12, "", nullptr},
    };
    for (const WindowSize& size : windowSizes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + ", " + c.name);
            WorkspaceBooks b;
            const Account bank = b.account("1000", "Bank", AccountType::asset, true);
            const Account sales = b.account("4000", "Sales", AccountType::income);
            for (const char* date : {"2026-03-03", "2026-09-10", "2026-12-04"})
                b.post(date, {{bank, "50", "0"}, {sales, "0", "50"}});
            JournalEntry refund = b.post("2026-10-04", {{sales, "5", "0"}, {bank, "0", "5"}}, EntryStatus::void_);
            refund.memo = "Refund";
            refund.voidNote = "Charged twice";
            b.books.entries.replace(b.books.entries.size() - 1, refund);
            DemoWindow w(size.size, b.books);
            w.store->setToday(day("2026-12-31"));
            // The month handed over as a month of a chart hands it, on the way to the screen.
            w.store->setScreen(Screen::overview);
            letEventsRun();
            w.store->editState<LedgerState>(
                [&](LedgerState& state) { state.transactionsMonth = LocalDate(2026, c.month, 1); });
            w.store->setScreen(Screen::transactions);
            letEventsRun();
            auto* voided = shownNamed(w, "showVoided");
            ASSERT_TRUE(voided) << "a voided entry with a note offers Show voided";
            click(voided);
            letEventsRun();
            if (*c.typed) {
                auto* search = shownNamed(w, "transactionsSearch");
                ASSERT_TRUE(search);
                auto* field = search->findChild<QLineEdit*>();
                ASSERT_TRUE(field);
                if (!field->isVisible()) click(search); // folded to its symbol on a narrow page
                ASSERT_TRUE(field->isVisible());
                click(field);
                typeText(w.window.get(), QString::fromUtf8(c.typed));
                letEventsRun();
                ASSERT_EQ(field->text(), QString::fromUtf8(c.typed));
            }
            auto* notice = w.window->findChild<NoticeCard*>(QStringLiteral("transactionsNotice"));
            ASSERT_TRUE(notice);
            if (!c.notice) {
                EXPECT_FALSE(notice->isVisible()) << notice->accessibleName().toStdString();
                continue;
            }
            EXPECT_TRUE(notice->isVisible());
            EXPECT_TRUE(isOnScreen(notice));
            EXPECT_TRUE(notice->accessibleName().startsWith(QString::fromUtf8(c.notice)))
                << notice->accessibleName().toStdString();
        }
}

TEST(GeneralLedgerViewTest, LeavingRemembersTheTopRowAndWithdrawsTheRoom) {
    Screens s;
    s.open();
    s.store->setScreen(Screen::generalLedger);
    s.store->editState<LedgerState>([&](LedgerState& state) {
        state.ledgerAccountID = s.bank.id;
        state.ledgerPeriod = PeriodChoice::ofMonth(day("2025-03-01"));
    });
    {
        GeneralLedgerView page(*s.store, s.context, s.parts);
        Screens::place(page, 1200);
        EXPECT_EQ(s.store->pageRoom(), (PageRoom{560, 560}));
        s.store->setScreen(Screen::overview);
    }
    EXPECT_FALSE(s.store->pageRoom());
    EXPECT_EQ(s.store->state<LedgerState>().ledgerTopRowID, s.bank.id.toString() + "-o");
    // A new account or period starts at the top again.
    s.store->setScreen(Screen::generalLedger);
    GeneralLedgerView page(*s.store, s.context, s.parts);
    Screens::place(page, 1200);
    s.store->editState<LedgerState>([&](LedgerState& state) { state.ledgerAccountID = s.rent.id; });
    Screens::settle();
    EXPECT_FALSE(s.store->state<LedgerState>().ledgerTopRowID);
}

// An entry's line opened in the ledger from the ledger itself hands the page a month and an
// entry while it is up: it takes them at once, so a later visit finds no hand-over waiting that
// would move its period and clear its search.
TEST(GeneralLedgerViewTest, AHandOverWhileThePageIsUpIsTakenAtOnceAndNotOnALaterVisit) {
    Screens s;
    s.open();
    s.store->setScreen(Screen::generalLedger);
    {
        GeneralLedgerView page(*s.store, s.context, s.parts);
        Screens::place(page, 1200);
        s.store->editState<LedgerState>([&](LedgerState& state) {
            state.ledgerAccountID = s.rent.id;
            state.ledgerMonth = day("2025-03-01");
            state.ledgerFocusEntryID = s.paid.id;
        });
        Screens::settle();
        const LedgerState& state = s.store->state<LedgerState>();
        EXPECT_FALSE(state.ledgerMonth);
        EXPECT_FALSE(state.ledgerFocusEntryID);
        EXPECT_EQ(state.ledgerEntryID, s.paid.id);
        EXPECT_EQ(state.ledgerPeriod, PeriodChoice::ofMonth(day("2025-03-01")));
        // The user then looks at another month and searches.
        s.store->editState<LedgerState>([&](LedgerState& state) {
            state.ledgerPeriod = PeriodChoice::ofMonth(day("2025-04-01"));
            state.ledgerQuery = "rent";
        });
        Screens::settle();
        s.store->setScreen(Screen::transactions);
    }
    s.store->setScreen(Screen::generalLedger);
    GeneralLedgerView again(*s.store, s.context, s.parts);
    Screens::place(again, 1200);
    EXPECT_EQ(s.store->state<LedgerState>().ledgerPeriod, PeriodChoice::ofMonth(day("2025-04-01")));
    EXPECT_EQ(s.store->state<LedgerState>().ledgerQuery, "rent");
}

TEST(GeneralLedgerViewTest, TheRowsOnScreenStayAcrossAnEditOfTheBooks) {
    Screens s;
    for (int i = 0; i < 200; ++i) s.b.post("2025-03-10", {{s.bank, "1", "0"}, {s.sales, "0", "1"}});
    s.open();
    s.store->setScreen(Screen::generalLedger);
    s.store->editState<LedgerState>([&](LedgerState& state) {
        state.ledgerAccountID = s.bank.id;
        state.ledgerPeriod = PeriodChoice::ofMonth(day("2025-03-01"));
    });
    GeneralLedgerView page(*s.store, s.context, s.parts);
    Screens::place(page, 1200);
    LedgerListView* rows = page.table()->list();
    rows->verticalScrollBar()->setValue(rows->verticalScrollBar()->maximum() / 2);
    Screens::settle();
    const std::optional<std::string> before = rows->topRowID();
    ASSERT_TRUE(before);
    // Three lines dated before the rows on screen come in above them.
    const JournalEntry added = makeEntry("2025-03-01", {line(s.bank, "1", "0"), line(s.sales, "0", "1")}, "900", "New");
    s.store->update([&](Workspace& books) {
        for (int i = 0; i < 3; ++i) {
            JournalEntry entry = added;
            entry.id = Uuid::random();
            for (JournalLine& line : entry.lines) line.id = Uuid::random();
            books.entries.append(entry);
        }
    });
    Screens::settle();
    EXPECT_EQ(page.model()->sections().front().lines, 205);
    EXPECT_EQ(rows->topRowID(), before);
}

// A click on a line near the foot of the list opens the detail beside the table, whose narrower
// rows grow taller: the line must stay in view rather than be pushed below the foot.
TEST(GeneralLedgerViewTest, ALineClickedNearTheFootStaysInViewAsTheDetailOpens) {
    Screens s;
    for (int i = 0; i < 60; ++i) s.b.post("2025-03-10", {{s.bank, "1", "0"}, {s.sales, "0", "1"}});
    s.open();
    s.store->setScreen(Screen::generalLedger);
    s.context.setContentWidth(1200);
    s.store->editState<LedgerState>([&](LedgerState& state) {
        state.ledgerAccountID = s.bank.id;
        state.ledgerPeriod = PeriodChoice::ofMonth(day("2025-03-01"));
    });
    GeneralLedgerView page(*s.store, s.context, s.parts);
    Screens::place(page, 1200);
    LedgerListView& rows = *page.table()->list();
    rows.verticalScrollBar()->setValue(rows.verticalScrollBar()->maximum() / 2);
    Screens::settle();
    // The last line wholly on screen.
    const QRect viewport = rows.viewport()->rect();
    QModelIndex clicked = rows.indexAt(QPoint(1, viewport.bottom() - 1));
    while (clicked.isValid() && (!viewport.contains(rows.visualRect(clicked)) || !rows.isLine(clicked.row())))
        clicked = rows.model()->index(clicked.row() - 1, 0);
    ASSERT_TRUE(clicked.isValid());
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualRect(clicked).center());
    Screens::settle();
    const std::optional<Uuid> selected = s.store->state<LedgerState>().ledgerEntryID;
    ASSERT_TRUE(selected);
    std::optional<int> row;
    for (std::size_t i = 0; i < page.model()->items().size(); ++i) {
        const LedgerItem& item = page.model()->items()[i];
        if (item.kind == LedgerItem::Kind::line && item.row->entry().id == *selected) row = static_cast<int>(i);
    }
    ASSERT_TRUE(row);
    EXPECT_TRUE(rows.viewport()->rect().contains(rows.visualRect(rows.model()->index(*row, 0))));
}

// Five more entries besides the two March ones: two on 11 March (numbers 3 and 4), one in the
// next week, one in February and a journal of rent and sales alone.
void postFiveMore(Screens& s) {
    s.b.post("2025-03-11", {{s.bank, "12", "0"}, {s.sales, "0", "12"}});
    s.b.post("2025-03-11", {{s.rent, "9.99", "0"}, {s.bank, "0", "9.99"}});
    s.b.post("2025-03-17", {{s.rent, "5", "0"}, {s.bank, "0", "5"}});
    s.b.post("2025-02-24", {{s.bank, "100", "0"}, {s.sales, "0", "100"}});
    s.b.post("2025-03-12", {{s.rent, "1", "0"}, {s.sales, "0", "1"}});
}

// One edit of the books `postFiveMore` made, as the store applies it.
struct BooksEdit {
    const char* name;
    std::function<void(Workspace&, const Screens&)> apply;
};

std::size_t positionOf(const Workspace& books, const Uuid& id) {
    for (std::size_t i = 0; i < books.entries.size(); ++i)
        if (books.entries[i].id == id) return i;
    return books.entries.size();
}

void edited(Workspace& books, const Uuid& id, const std::function<void(JournalEntry&)>& change) {
    JournalEntry entry = books.entries[positionOf(books, id)];
    change(entry);
    books.entries.replace(positionOf(books, id), std::move(entry));
}

// The edits a screen's refresh after an edit must follow as a page built afresh shows them.
const std::vector<BooksEdit>& booksEdits() {
    static const std::vector<BooksEdit> edits = {
        {"add", [](Workspace& books, const Screens& s) {
             books.entries.append(
                 makeEntry("2025-03-12", {line(s.bank, "7.25", "0"), line(s.sales, "0", "7.25")}, "5", "Added"));
         }},
        {"edit amount", [](Workspace& books, const Screens& s) {
             edited(books, s.sale.id, [&](JournalEntry& entry) {
                 entry.lines = {line(s.bank, "50.01", "0"), line(s.sales, "0", "50.01")};
             });
         }},
        {"change date across weeks", [](Workspace& books, const Screens& s) {
             edited(books, s.paid.id, [](JournalEntry& entry) { entry.date = day("2025-03-18"); });
         }},
        {"move onto a busy day", [](Workspace& books, const Screens& s) {
             edited(books, s.paid.id, [](JournalEntry& entry) { entry.date = day("2025-03-11"); });
         }},
        {"move a date earlier, out of the month", [](Workspace& books, const Screens& s) {
             edited(books, s.paid.id, [](JournalEntry& entry) { entry.date = day("2025-02-20"); });
         }},
        {"tie in date and number", [](Workspace& books, const Screens& s) {
             books.entries.append(makeEntry("2025-03-11", {line(s.rent, "3", "0"), line(s.bank, "0", "3")}, "3", "Twin"));
         }},
        {"void", [](Workspace& books, const Screens& s) {
             edited(books, s.sale.id, [](JournalEntry& entry) { entry.status = EntryStatus::void_; });
         }},
        {"delete", [](Workspace& books, const Screens& s) { books.entries.erase(positionOf(books, s.paid.id)); }},
        {"rename an account", [](Workspace& books, const Screens&) {
             Account bank = books.accounts[0];
             bank.name = "Main bank";
             books.accounts.replace(0, bank);
         }},
        {"edit the oldest entry", [](Workspace& books, const Screens& s) {
             for (std::size_t i = 0; i < books.entries.size(); ++i) {
                 if (books.entries[i].date != day("2025-02-24")) continue;
                 JournalEntry entry = books.entries[i];
                 entry.lines = {line(s.bank, "90", "0"), line(s.sales, "0", "90")};
                 entry.memo = "Older";
                 books.entries.replace(i, std::move(entry));
             }
         }},
        {"close the books through 10 March", [](Workspace& books, const Screens&) {
             books.closedThrough = day("2025-03-10");
         }},
        {"record an entry again at the end", [](Workspace& books, const Screens& s) {
             JournalEntry entry = books.entries[positionOf(books, s.sale.id)];
             entry.memo = "Recorded again";
             books.entries.erase(positionOf(books, s.sale.id));
             books.entries.append(std::move(entry));
         }},
    };
    return edits;
}

// What the general ledger page shows: each row's text as the list gives it, each row's figures
// and, for a posted line, the texts painted on it; the sections' figures behind the strip and
// the closing row; the entries the detail pages through.
std::vector<std::string> shownBy(const GeneralLedgerView& page, const Workspace& books) {
    std::vector<std::string> shown;
    const LedgerNames names(books);
    const QAbstractItemModel& rows = *page.table()->list()->model();
    const LedgerModel& model = *page.model();
    for (int row = 0; row < rows.rowCount(); ++row) {
        const LedgerItem& item = model.items()[static_cast<std::size_t>(row)];
        std::string text = rows.data(rows.index(row, 0), Qt::AccessibleTextRole).toString().toStdString();
        text += " | " + item.id + " " + item.sub.value_or(QString()).toStdString() + " amount " +
                item.amount.toString() + " balance " + item.balance.toString() + " dr " + item.debit.toString() +
                " cr " + item.credit.toString() + " " + std::to_string(item.lines) + "/" + std::to_string(item.of) +
                (item.restart ? " restarts" : "");
        if (item.kind == LedgerItem::Kind::line) {
            const Account& account = model.sections()[static_cast<std::size_t>(item.section)].account;
            const LedgerRows::LineView view =
                LedgerRows::lineView(item, account, names, books.reporting, false);
            text += " " + item.row->entry().id.toString() + " " + view.date.toStdString() + " " +
                    view.number.toStdString() + " " + view.title.toStdString() + " " +
                    LedgerRows::joined(view.subtitle).toStdString() + (view.debit ? " Dr" : " Cr");
        }
        shown.push_back(std::move(text));
    }
    for (const LedgerSection& section : model.sections())
        shown.push_back(section.account.name + " opening " + section.opening.toString() + " closing " +
                        section.closing.toString() + " dr " + section.debit.toString() + " cr " +
                        section.credit.toString() + " net " + section.net.toString() + " lines " +
                        std::to_string(section.lines));
    shown.push_back("widest " + model.widest().toString() + (model.anyNegative() ? " negative" : ""));
    for (const auto& entry : model.entries()) shown.push_back(entry->id.toString());
    return shown;
}

TEST(GeneralLedgerViewTest, ARefreshAfterAnEditShowsWhatAFullRebuildShows) {
    // Each edit runs on the bank, on rent and on all accounts, over all dates and over March,
    // with an entry no edit touches selected and the rows scrolled to part way down a row of
    // thirty more rent payments, so the selection and the row at the top must stay.
    for (const BooksEdit& edit : booksEdits()) {
        for (const int shownAccount : {0, 1, 2}) {
            for (const bool allDates : {true, false}) {
                const PeriodChoice period = allDates ? PeriodChoice::ofPreset(DatePreset::allTime)
                                                     : PeriodChoice::ofMonth(day("2025-03-01"));
                Screens s;
                SCOPED_TRACE(std::string(edit.name) + " on account " + std::to_string(shownAccount) +
                             (allDates ? ", all dates" : ", March"));
                postFiveMore(s);
                const Uuid untouched = s.b.books.entries[4].id; // 17 March: rent paid from the bank
                for (int i = 0; i < 30; ++i) s.b.post("2025-03-05", {{s.rent, "1", "0"}, {s.bank, "0", "1"}});
                s.open();
                s.store->setScreen(Screen::generalLedger);
                const std::optional<Uuid> account =
                    shownAccount == 0 ? std::optional(s.bank.id) : shownAccount == 1 ? std::optional(s.rent.id) : std::nullopt;
                s.store->editState<LedgerState>([&](LedgerState& state) {
                    state.ledgerAccountID = account;
                    state.ledgerPeriod = period;
                    state.ledgerEntryID = untouched;
                });
                GeneralLedgerView page(*s.store, s.context, s.parts);
                Screens::place(page, 1200);
                LedgerListView& rows = *page.table()->list();
                ASSERT_GT(rows.verticalScrollBar()->maximum(), 0);
                rows.verticalScrollBar()->setValue(rows.verticalScrollBar()->maximum() / 2 + 7);
                Screens::settle();
                const std::optional<std::string> top = rows.topRowID();
                const int offset = rows.visualRect(rows.indexAt(QPoint(1, 0))).top();
                ASSERT_TRUE(top);
                s.store->update([&](Workspace& books) { edit.apply(books, s); });
                Screens::settle();
                const std::vector<std::string> afterEdit = shownBy(page, s.store->workspace());
                EXPECT_EQ(s.store->state<LedgerState>().ledgerEntryID, untouched);
                EXPECT_EQ(rows.topRowID(), top);
                EXPECT_EQ(rows.visualRect(rows.indexAt(QPoint(1, 0))).top(), offset);

                GeneralLedgerView rebuilt(*s.store, s.context, s.parts);
                Screens::place(rebuilt, 1200);
                EXPECT_EQ(afterEdit, shownBy(rebuilt, s.store->workspace()));
                EXPECT_GT(afterEdit.size(), 3U);
            }
        }
    }
}

TEST(GeneralLedgerViewTest, AnEditThatTakesTheSelectedEntryOffTheRowsLetsItGo) {
    // On the bank (whose rows an edit patches) and on rent (whose rows it makes again), over
    // March, with the rent paid on 4 March selected.
    struct Case {
        const char* name;
        std::function<void(Workspace&, const Screens&)> apply;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"delete it", [](Workspace& books, const Screens& s) { books.entries.erase(positionOf(books, s.paid.id)); },
         false},
        {"void it",
         [](Workspace& books, const Screens& s) {
             edited(books, s.paid.id, [](JournalEntry& entry) { entry.status = EntryStatus::void_; });
         },
         false},
        {"move it out of March",
         [](Workspace& books, const Screens& s) {
             edited(books, s.paid.id, [](JournalEntry& entry) { entry.date = day("2025-02-20"); });
         },
         false},
        {"change its amount",
         [](Workspace& books, const Screens& s) {
             edited(books, s.paid.id, [&](JournalEntry& entry) {
                 entry.lines = {line(s.rent, "41", "0"), line(s.bank, "0", "41")};
             });
         },
         true},
        {"move it within March",
         [](Workspace& books, const Screens& s) {
             edited(books, s.paid.id, [](JournalEntry& entry) { entry.date = day("2025-03-20"); });
         },
         true},
        {"delete another entry", [](Workspace& books, const Screens& s) { books.entries.erase(positionOf(books, s.sale.id)); },
         true},
    };
    for (const Case& c : cases) {
        for (const bool onBank : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (onBank ? " on the bank" : " on rent"));
            Screens s;
            postFiveMore(s);
            s.open();
            s.store->setScreen(Screen::generalLedger);
            s.store->editState<LedgerState>([&](LedgerState& state) {
                state.ledgerAccountID = onBank ? s.bank.id : s.rent.id;
                state.ledgerPeriod = PeriodChoice::ofMonth(day("2025-03-01"));
                state.ledgerEntryID = s.paid.id;
            });
            GeneralLedgerView page(*s.store, s.context, s.parts);
            Screens::place(page, 1200);
            ASSERT_EQ(s.store->state<LedgerState>().ledgerEntryID, s.paid.id);
            s.store->update([&](Workspace& books) { c.apply(books, s); });
            Screens::settle();
            EXPECT_EQ(s.store->state<LedgerState>().ledgerEntryID.has_value(), c.kept);
            EXPECT_EQ(page.findChild<EntryDetail*>(QStringLiteral("entryDetail")) != nullptr, c.kept);
        }
    }
}

TEST(TransactionsViewTest, PanelWidthsFollowTheContentWidth) {
    struct Case {
        double width;
        bool replaces;
        int panel;
    };
    for (const Case& c : {Case{959, true, 0}, Case{960, false, 400}, Case{1200, false, 480}}) {
        SCOPED_TRACE(c.width);
        Screens s;
        s.open();
        s.store->setToday(day("2025-04-20"));
        s.store->setScreen(Screen::transactions);
        s.store->setSelectedEntryID(s.paid.id);
        s.context.setContentWidth(c.width);
        TransactionsView page(*s.store, s.context, s.parts, "All", "");
        Screens::place(page, c.width);
        // The selected entry's month is shown although the default period is today's month.
        EXPECT_EQ(page.filters().period, PeriodChoice::ofMonth(day("2025-03-01")));
        auto* detail = page.findChild<EntryDetail*>(QStringLiteral("entryDetail"));
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(page.list()->isVisible(), !c.replaces);
        if (!c.replaces) {
            EXPECT_EQ(detail->width(), c.panel);
        }
        EXPECT_EQ(s.store->pageRoom(), (PageRoom{560, 960}));
    }
}

TEST(TransactionsViewTest, ATabThatDropsTheSelectedEntryEndsTheSelection) {
    Screens s;
    s.open();
    s.store->setScreen(Screen::transactions);
    s.store->setSelectedEntryID(s.sale.id);
    TransactionsView page(*s.store, s.context, s.parts, "Manual journals", "");
    EXPECT_EQ(page.filters().tab, "Journals");
    Screens::place(page, 1200);
    TransactionsList::Filters filters = page.filters();
    filters.tab = "Money out";
    page.setFilters(filters);
    Screens::settle();
    EXPECT_FALSE(s.store->selectedEntryID());
    EXPECT_EQ(s.store->pageRoom(), (PageRoom{560, 560}));
}

// What the transactions page shows: each row's text (week headings and entry memos), the
// weeks' headings with their counts and totals, the summary bar's figures, the listed entries'
// ids, and the detail's steps to the entries before and after the selected one.
struct TransactionsShown {
    std::vector<std::string> rows;
    std::vector<TransactionsSummary::WeekHeader> headers;
    std::vector<std::string> figures;
    QString trailing;
    std::vector<Uuid> listed;
    std::optional<std::pair<bool, bool>> steps;
    friend bool operator==(const TransactionsShown&, const TransactionsShown&) = default;
};

TransactionsShown shownBy(TransactionsView& page) {
    TransactionsShown shown;
    const QAbstractItemModel& rows = *page.list()->model();
    for (int row = 0; row < rows.rowCount(); ++row)
        shown.rows.push_back(rows.data(rows.index(row, 0), Qt::AccessibleTextRole).toString().toStdString());
    shown.headers = page.list()->props().headers;
    const auto* summary = page.findChild<ListSummaryBar*>(QStringLiteral("transactionsSummary"));
    for (const SummaryBarModel::FigureView& figure : summary->choice().views)
        shown.figures.push_back(figure.label.value_or("") + " " + figure.prefix + figure.value);
    for (const TransactionsList::Entry& entry : page.listed()) shown.listed.push_back(entry->id);
    if (const auto* detail = page.findChild<EntryDetail*>(QStringLiteral("entryDetail")))
        shown.steps = std::pair(detail->previousButton()->isEnabled(), detail->nextButton()->isEnabled());
    return shown;
}

TEST(TransactionsViewTest, ARefreshAfterAnEditShowsWhatAFullRebuildShows) {
    // Each edit runs on three tabs and a search, with or without an entry no edit touches
    // selected.
    struct Listing {
        const char* tab;
        const char* query;
    };
    for (const BooksEdit& edit : booksEdits()) {
        for (const Listing& listing : {Listing{"All", ""}, Listing{"Money out", ""}, Listing{"Manual journals", ""},
                                       Listing{"All", "1"}}) {
            for (const bool selecting : {false, true}) {
                SCOPED_TRACE(std::string(edit.name) + " on " + listing.tab + " searching \"" + listing.query + "\"" +
                             (selecting ? ", selected" : ""));
                Screens s;
                postFiveMore(s);
                const Uuid untouched = s.b.books.entries[4].id; // 17 March: rent paid from the bank
                s.open();
                s.store->setScreen(Screen::transactions);
                if (selecting) s.store->setSelectedEntryID(untouched);
                TransactionsView page(*s.store, s.context, s.parts, listing.tab, listing.query);
                TransactionsList::Filters filters = page.filters();
                filters.period = PeriodChoice::ofPreset(DatePreset::allTime);
                filters.showVoided = true;
                page.setFilters(filters);
                Screens::place(page, 1200);
                s.store->update([&](Workspace& books) { edit.apply(books, s); });
                Screens::settle();
                const TransactionsShown afterEdit = shownBy(page);
                if (selecting && listing.tab == std::string("All") && !*listing.query)
                    EXPECT_EQ(s.store->selectedEntryID(), untouched);

                TransactionsView rebuilt(*s.store, s.context, s.parts, listing.tab, listing.query);
                rebuilt.setFilters(filters);
                Screens::place(rebuilt, 1200);
                EXPECT_EQ(afterEdit, shownBy(rebuilt));
                EXPECT_FALSE(afterEdit.rows.empty());
            }
        }
    }
}

TEST(TransactionsViewTest, TheListScrollsToASelectedEntryAmongAHundredThousand) {
    Screens s;
    std::vector<RecordList<JournalEntry>::Element> entries;
    entries.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        const LocalDate date = day("2020-01-01").addingDays(i / 40);
        JournalEntry entry = makeEntry("2020-01-01", {line(s.bank, "1", "0"), line(s.sales, "0", "1")},
                                       std::to_string(100000 + i), "Sale " + std::to_string(i));
        entry.date = date;
        entries.push_back(std::make_shared<const JournalEntry>(std::move(entry)));
    }
    s.b.books.entries = RecordList<JournalEntry>::fromElements(std::move(entries));
    const Uuid target = s.b.books.entries[31337].id;
    s.open();
    s.store->setScreen(Screen::transactions);
    s.store->setSelectedEntryID(target);
    TransactionsView page(*s.store, s.context, s.parts, "All", "");
    TransactionsList::Filters filters = page.filters();
    filters.period = PeriodChoice::ofPreset(DatePreset::allTime);
    page.setFilters(filters);
    Screens::place(page, 1200);
    Screens::settle();
    EXPECT_EQ(page.listed().size(), 100000U);
    page.list()->reveal(target);
    Screens::settle();
    const std::optional<int> row = page.list()->rowOf(target);
    ASSERT_TRUE(row);
    const QRect shown = page.list()->visualRect(page.list()->model()->index(*row, 0));
    EXPECT_TRUE(page.list()->viewport()->rect().intersects(shown));
}

TEST(NewTransactionButtonTest, ChoosingAKindRemembersItAndOpensTheEditor) {
    Screens s;
    s.open();
    s.store->setScreen(Screen::transactions);
    TransactionsView page(*s.store, s.context, s.parts, "All", "");
    auto* button = page.findChild<NewTransactionButton*>(QStringLiteral("newTransaction"));
    ASSERT_NE(button, nullptr);
    button->setProps({true, TransactionKind::journal});
    EXPECT_EQ(button->toolTip(), "New transaction");
    button->setProps({false, std::nullopt});
    EXPECT_TRUE(button->toolTip().isEmpty());
    button->choose(TransactionKind::transfer);
    EXPECT_FALSE(button->isOpen());
    EXPECT_EQ(s.store->state<EntryState>().lastTransactionKind, TransactionKind::transfer);
    ASSERT_TRUE(s.store->sheet());
    const auto* sheet = std::get_if<sheets::NewEntry>(&*s.store->sheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->kind, TransactionKind::transfer);
    EXPECT_FALSE(sheet->bankID);
}

TEST(EntryDetailTest, StepsThroughTheListAndOpensTheLedgerFromALine) {
    Screens s;
    s.open();
    s.store->setScreen(Screen::transactions);
    EntryDetail detail(*s.store, s.context, s.parts);
    std::vector<std::optional<Uuid>> picks;
    detail.select = [&](const std::optional<Uuid>& id) { picks.push_back(id); };
    detail.setProps({s.paid, {1, s.sale.id, std::nullopt}, false, std::nullopt, false});
    detail.resize(400, 800);
    detail.show();
    Screens::settle();
    EXPECT_TRUE(detail.previousButton()->isEnabled());
    EXPECT_FALSE(detail.nextButton()->isEnabled());
    detail.previousButton()->onClick();
    ASSERT_EQ(picks.size(), 1U);
    EXPECT_EQ(picks[0], s.sale.id);

    auto* lines = detail.findChild<JournalLinesTable*>(QStringLiteral("journalLines"));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->shownRows().size(), 4U); // header, two lines, total
    QTest::mouseClick(lines, Qt::LeftButton, {}, QPoint(40, 30 + 10));
    EXPECT_EQ(s.store->screen(), Screen::generalLedger);
    const LedgerState& state = s.store->state<LedgerState>();
    EXPECT_EQ(state.ledgerAccountID, s.rent.id);
    EXPECT_EQ(state.ledgerMonth, day("2025-03-01"));
    EXPECT_EQ(state.ledgerFocusEntryID, s.paid.id);
}

TEST(EntryDetailTest, TheAgentsRowWritesItsMomentAsTheUndoPromptDoesInTheInterfaceLanguage) {
    constexpr double moment = 8.0e8; // 2026-05-09, the hour depending on this computer's zone
    const struct {
        AppLanguage language;
        const char* year;
    } cases[] = {{AppLanguage::en, "2026"}, {AppLanguage::ar, "2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.language));
        Screens s;
        const Workspace before = s.b.books;
        const JournalEntry added = s.b.post("2025-03-05", {{s.rent, "12", "0"}, {s.bank, "0", "12"}});
        ASSERT_TRUE(recordChange(s.b.books, before, ChangeAuthor::agent("Codex", "mcp"), moment));
        s.open();
        const test::ScopedLanguage inLanguage(c.language);
        QString when;
        QString prompt;
        {
            EntryDetail detail(*s.store, s.context, s.parts);
            detail.setProps({added, {0, std::nullopt, std::nullopt}, false, std::nullopt, false});
            detail.resize(400, 800);
            detail.show();
            Screens::settle();
            auto* row = detail.findChild<QWidget*>(QStringLiteral("entryProvenance"));
            ASSERT_NE(row, nullptr);
            auto* moment = row->findChild<TextLabel*>(QStringLiteral("agentMarkMoment"));
            ASSERT_NE(moment, nullptr);
            when = moment->text();
            s.store->confirmUndo(s.store->agentMark(added.id)->id, false);
            ASSERT_TRUE(s.store->confirmation());
            prompt = s.store->confirmation()->message;
        }
        EXPECT_TRUE(when.contains(QString::fromUtf8(c.year))) << when.toStdString();
        EXPECT_TRUE(prompt.contains(when)) << prompt.toStdString();
    }
}

// Types `text` key by key, the event loop running between keys.
void typeKeys(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QTest::keyClick(target, c.toLatin1());
        Screens::settle();
    }
}

// The main window over `Screens`' books with the ledger screens and the entry editors, the
// transactions screen shown.
struct ScreensWindow {
    Screens s;
    ShellServices services;
    std::unique_ptr<MainWindow> window;

    /// `prepare` edits the books before the store opens on them.
    explicit ScreensWindow(QSize size, const std::function<void(Screens&)>& prepare = {}) {
        s.parts = entryPanelParts();
        ScreenRegistry screens = ScreenListTesting::registry(services);
        registerLedgerScreens(screens, s.parts);
        registerEntryEditors(screens);
        if (prepare) prepare(s);
        s.open();
        s.store->setScreen(Screen::transactions);
        window = std::make_unique<MainWindow>(*s.store, services);
        window->resize(size);
        window->show();
        Screens::settle();
    }
    ~ScreensWindow() {
        window.reset();
        Screens::settle();
    }
    TransactionsView* page() const {
        return qobject_cast<TransactionsView*>(window->root()->shell()->pageArea()->page());
    }
    template <typename T>
    T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void clickRow(const Uuid& entryID) const {
        TransactionListView* list = page()->list();
        const std::optional<int> row = list->rowOf(entryID);
        ASSERT_TRUE(row);
        list->reveal(entryID);
        Screens::settle();
        const QRect box = list->visualRect(list->model()->index(*row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        Screens::settle();
    }
};

// The row that names the agent behind the selected entry's last change, with its moment and
// its undo button, fits the ledger's detail panel, the narrowest one (400 at 1440 × 900):
// wider, it pushed the panel's whole content past its edge, which cut the undo button, the
// lines' credits and the attach button.
TEST(EntryDetailTest, TheAgentsRowFitsTheLedgersPanel) {
    // Changed on 30 December 2026 at 10:30 (UTC), among the longest moments to write; looked at
    // an hour later, when the history offers its undo too, and a year later.
    constexpr double changed = 820319400.0;
    for (const auto& [size, now] : {std::pair{QSize(1050, 540), changed + 3600}, std::pair{QSize(1440, 900), changed + 3600},
                                    std::pair{QSize(1440, 900), changed + 366 * 86400.0}}) {
        SCOPED_TRACE(testing::Message() << size.width() << " wide, " << (now - changed) / 3600 << " hours later");
        const FixedClock clock(now);
        ScreensWindow w(size, [](Screens& s) {
            const Workspace before = s.b.books;
            edited(s.b.books, s.paid.id, [](JournalEntry& entry) { entry.memo = "Office rent for March"; });
            ASSERT_TRUE(recordChange(s.b.books, before, ChangeAuthor::agent("Claude Code", "mcp"), changed));
        });
        w.s.store->editState<LedgerState>([&](LedgerState& state) {
            state.ledgerAccountID = w.s.bank.id;
            state.ledgerPeriod = PeriodChoice::ofMonth(day("2025-03-01"));
        });
        w.s.store->setScreen(Screen::generalLedger);
        Screens::settle();
        auto* page = qobject_cast<GeneralLedgerView*>(w.window->root()->shell()->pageArea()->page());
        ASSERT_NE(page, nullptr);
        LedgerListView* rows = page->table()->list();
        std::optional<int> row;
        for (int at = 0; at < rows->model()->rowCount(); ++at) {
            const LedgerItem& item = page->model()->items()[static_cast<std::size_t>(at)];
            if (item.kind == LedgerItem::Kind::line && item.row->entry().id == w.s.paid.id) row = at;
        }
        ASSERT_TRUE(row);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(*row, 0)).center());
        Screens::settle();
        ASSERT_EQ(w.s.store->state<LedgerState>().ledgerEntryID, std::optional<Uuid>(w.s.paid.id));
        auto* detail = w.child<EntryDetail>("entryDetail");
        ASSERT_NE(detail, nullptr);
        auto* provenance = detail->findChild<QWidget*>(QStringLiteral("entryProvenance"));
        ASSERT_NE(provenance, nullptr);
        const QList<QAbstractButton*> buttons = provenance->findChildren<QAbstractButton*>();
        ASSERT_EQ(buttons.size(), 1); // Undo
        const QRect undo(buttons.front()->mapTo(detail, QPoint(0, 0)), buttons.front()->size());
        EXPECT_TRUE(detail->rect().contains(undo)) << detail->width() << " wide, the undo button at " << undo.left()
                                                   << " to " << undo.right();
    }
}

// The panel shows each entry picked in turn as if made for it: its memo, its lines folded again
// and its body back at the top after the entry before was unfolded and scrolled, the agent's
// row and the history only for the entry an agent changed, and the footer's actions of its
// own state.
TEST(EntryDetailTest, EachEntryPickedInTurnShowsAsItsOwn) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " wide");
        JournalEntry split;
        JournalEntry draft;
        ScreensWindow w(size, [&](Screens& s) {
            split = s.b.post("2025-03-06", {{s.bank, "0", "10"}, {s.bank, "0", "11"}, {s.bank, "0", "12"}, {s.bank, "0", "13"},
                                            {s.rent, "10", "0"}, {s.rent, "11", "0"}, {s.rent, "12", "0"}, {s.rent, "13", "0"}});
            draft = s.b.post("2025-03-07", {{s.rent, "5", "0"}, {s.bank, "0", "5"}}, EntryStatus::draft);
            const Workspace before = s.b.books;
            edited(s.b.books, s.paid.id, [](JournalEntry& entry) { entry.memo = "Office rent for March"; });
            ASSERT_TRUE(recordChange(s.b.books, before, ChangeAuthor::agent("Claude Code", "mcp"), 7.9e8));
        });
        const auto shown = [&](const char* name) {
            const QList<QWidget*> found = w.window->findChildren<QWidget*>(QString::fromLatin1(name));
            return std::any_of(found.begin(), found.end(), [](const QWidget* each) { return each->isVisible(); });
        };
        w.clickRow(split.id);
        auto* lines = w.child<JournalLinesTable>("journalLines");
        auto* scroll = w.child<QScrollArea>("entryDetailScroll");
        ASSERT_TRUE(lines && scroll);
        const std::size_t folded = lines->shownRows().size();
        EXPECT_LT(folded, 10U);
        QTest::mouseClick(lines, Qt::LeftButton, {}, lines->foldRect().center());
        Screens::settle();
        EXPECT_EQ(lines->shownRows().size(), 10U);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        Screens::settle();
        EXPECT_FALSE(shown("entryProvenance"));

        w.clickRow(w.s.paid.id);
        EXPECT_EQ(w.child<TextLabel>("entryMemo")->text(), "Office rent for March");
        EXPECT_EQ(w.child<JournalLinesTable>("journalLines")->shownRows().size(), 4U);
        EXPECT_EQ(w.child<QScrollArea>("entryDetailScroll")->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(shown("entryProvenance"));
        EXPECT_TRUE(shown("entryHistory"));
        EXPECT_TRUE(shown("footerVoid"));
        EXPECT_FALSE(shown("footerPost"));

        w.clickRow(draft.id);
        EXPECT_EQ(w.child<TextLabel>("entryMemo")->text(), QString::fromStdString(draft.memo));
        EXPECT_FALSE(shown("entryProvenance"));
        EXPECT_FALSE(shown("entryHistory"));
        EXPECT_TRUE(shown("entryStateNote"));
        EXPECT_TRUE(shown("footerPost"));
        EXPECT_FALSE(shown("footerVoid"));

        w.clickRow(split.id);
        EXPECT_EQ(w.child<JournalLinesTable>("journalLines")->shownRows().size(), folded);
        EXPECT_FALSE(shown("entryStateNote"));
    }
}

// A click on a line of the Transactions page's panel opens that line's account in the general
// ledger: the page clicked in goes with its screen, and the click ends without it.
TEST(EntryDetailTest, AClickOnALineInTheWindowOpensItsAccountsLedger) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " wide");
        ScreensWindow w(size);
        w.clickRow(w.s.paid.id);
        auto* lines = w.child<JournalLinesTable>("journalLines");
        auto* scroll = w.child<QScrollArea>("entryDetailScroll");
        ASSERT_TRUE(lines && scroll);
        scroll->ensureWidgetVisible(lines);
        Screens::settle();
        ASSERT_TRUE(lines->isVisible());
        const QPointer<JournalLinesTable> clicked(lines);
        QTest::mouseClick(lines, Qt::LeftButton, {}, QPoint(40, 30 + 10)); // the first line, on rent
        Screens::settle();
        EXPECT_TRUE(clicked.isNull()) << "the Transactions page stayed";
        EXPECT_EQ(w.s.store->screen(), Screen::generalLedger);
        const LedgerState& state = w.s.store->state<LedgerState>();
        EXPECT_EQ(state.ledgerAccountID, w.s.rent.id);
        // The page took the hand-over: the entry's month, the entry selected.
        EXPECT_EQ(state.ledgerPeriod, PeriodChoice::ofMonth(day("2025-03-01")));
        EXPECT_EQ(state.ledgerEntryID, std::optional<Uuid>(w.s.paid.id));
        EXPECT_NE(qobject_cast<GeneralLedgerView*>(w.window->root()->shell()->pageArea()->page()), nullptr);
    }
}

// Beside the chat, the header's tabs and the new-transaction button stand whole at every width
// of the window, in every language: the button gives up its label where both would not fit, as
// the window narrows, and takes it back as it widens.
TEST(NewTransactionButtonTest, TheTabsAndTheButtonStayWholeBesideTheChat) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::id, AppLanguage::es, AppLanguage::fr, AppLanguage::de,
                                       AppLanguage::pt, AppLanguage::ja, AppLanguage::zh, AppLanguage::ar}) {
        SCOPED_TRACE(enumName(language));
        const test::ScopedLanguage scoped(language);
        ScreensWindow w(QSize(1440, 900));
        w.s.store->setChatOpen(true);
        w.clickRow(w.s.sale.id);
        auto* tabs = w.child<QWidget>("transactionsTabs");
        auto* button = w.child<NewTransactionButton>("newTransaction");
        ASSERT_TRUE(tabs && button);
        for (const int width : {1300, 1250, 1220, 1190, 1160, 1130, 1100, 1050, 1200, 1440}) {
            SCOPED_TRACE(width);
            w.window->resize(width, 900);
            Screens::settle();
            for (const QAbstractButton* tab : tabs->findChildren<QAbstractButton*>())
                EXPECT_GE(tab->width(), tab->sizeHint().width()) << "cut: " << tab->text().toStdString();
            const QRect shown(button->mapTo(w.window.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(w.window->rect().contains(shown));
            EXPECT_FALSE(shown.intersects(QRect(tabs->mapTo(w.window.get(), QPoint(0, 0)), tabs->size())))
                << "the button covers the tabs";
        }
        // Wide again, the label is back.
        EXPECT_TRUE(button->toolTip().isEmpty());
    }
}

// The menu of kinds, opened by a click, is worked by keys alone: it opens with its first kind
// marked, which Return opens at once; Down marks the next kind, Up the one before, Return opens
// the editor of the marked kind and closes the menu. Its kinds are one stop of the keys.
TEST(NewTransactionButtonTest, TheMenuOfKindsIsWorkedByKeysAlone) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        ScreensWindow w(size);
        auto* button = w.child<NewTransactionButton>("newTransaction");
        ASSERT_TRUE(button);
        const struct {
            std::vector<Qt::Key> keys;
            TransactionKind opens;
        } ways[] = {{{}, TransactionKind::moneyOut}, {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, TransactionKind::moneyIn}};
        for (const auto& way : ways) {
            QTest::mouseClick(button, Qt::LeftButton);
            Screens::settle();
            ASSERT_TRUE(button->isOpen());
            QWidget* menu = w.child<QWidget>("newTransactionMenu");
            ASSERT_TRUE(menu);
            ASSERT_EQ(QApplication::focusWidget(), menu) << "the open menu does not hold the keys";
            std::size_t stops = 0;
            for (QWidget* part : menu->findChildren<QWidget*>())
                if ((part->focusPolicy() & Qt::TabFocus) && !part->focusProxy()) ++stops;
            EXPECT_EQ(stops, 0U) << "the kinds are stops of their own";
            for (const Qt::Key key : way.keys) {
                QTest::keyClick(QApplication::focusWidget(), key);
                Screens::settle();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Screens::settle();
            EXPECT_FALSE(button->isOpen());
            ASSERT_TRUE(w.s.store->sheet());
            const auto* sheet = std::get_if<sheets::NewEntry>(&*w.s.store->sheet());
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->kind, way.opens);
            w.s.store->setSheet(std::nullopt);
            Screens::settle();
        }
    }
}

// Voiding drops the entry from the list and the selection with it; the list paints its rows
// again from the books as they are after the change.
TEST(TransactionsViewTest, VoidingTheSelectedEntryKeyByKeyKeepsTheWindowAndSavesTheVoid) {
    for (const QSize size : {QSize(1050, 540), QSize(1440, 900)}) {
        SCOPED_TRACE(size.width());
        ScreensWindow w(size);
        ASSERT_NE(w.page(), nullptr);
        w.clickRow(w.s.paid.id);
        ASSERT_EQ(w.s.store->selectedEntryID(), std::optional<Uuid>(w.s.paid.id));
        auto* voiding = w.child<QAbstractButton>("footerVoid");
        ASSERT_NE(voiding, nullptr);
        ASSERT_TRUE(voiding->isVisible());
        QTest::mouseClick(voiding, Qt::LeftButton);
        Screens::settle();
        auto* reason = w.child<QWidget>("voidReason");
        ASSERT_NE(reason, nullptr);
        QLineEdit* field = reason->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        Screens::settle();
        typeKeys(field, QStringLiteral("Charged twice"));
        EXPECT_EQ(field->text(), QStringLiteral("Charged twice"));
        QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
        Screens::settle();
        // Paint what is on screen now, as the next frame does.
        w.window->repaint();
        w.page()->list()->viewport()->repaint();
        Screens::settle();

        const JournalEntry* voided = nullptr;
        for (const JournalEntry& entry : w.s.store->workspace().entries)
            if (entry.id == w.s.paid.id) voided = &entry;
        ASSERT_NE(voided, nullptr);
        EXPECT_EQ(voided->status, EntryStatus::void_);
        EXPECT_EQ(voided->voidNote, std::optional<std::string>("Charged twice"));
        EXPECT_FALSE(w.s.store->sheet());
        EXPECT_FALSE(w.s.store->selectedEntryID());
        EXPECT_FALSE(w.page()->list()->rowOf(w.s.paid.id));
        EXPECT_TRUE(w.page()->list()->rowOf(w.s.sale.id));
        EXPECT_TRUE(w.page()->list()->isVisible());
    }
}

} // namespace
} // namespace kelvo::ledger_screens_test
