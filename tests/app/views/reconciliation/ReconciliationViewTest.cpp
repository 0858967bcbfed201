#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUndoGroup>

#include <gtest/gtest.h>

#include <functional>

#include "ReconciliationTestSupport.h"
#include "app/l10n/L10n.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/ReconciliationState.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/reconciliation/AddMissingSheet.h"
#include "app/views/reconciliation/ReconciliationParts.h"
#include "app/views/reconciliation/ReconciliationView.h"
#include "app/views/reconciliation/SessionParts.h"
#include "app/views/reconciliation/StartColumn.h"
#include "app/views/reconciliation/StatementList.h"
#include "app/views/reconciliation/SummaryPanel.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/money/Format.h"
#include "support/OnScreen.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::reconciliation_view_test {
namespace {

using namespace test;

void settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

template <typename W>
W* named(QWidget& page, const char* name) {
    for (W* widget : page.findChildren<W*>(QString::fromLatin1(name))) {
        if (widget->isVisible()) return widget;
    }
    return nullptr;
}

struct Page {
    ReconciliationBooks r;
    Reconciliation rec;
    std::unique_ptr<ReconciliationStore> store;
    ViewContext context;
    /// The real window the page fills, when it was made in one; it outlives the page.
    std::unique_ptr<TestWindow> window;
    std::unique_ptr<ReconciliationView> page;
    explicit Page(double width = 1200) {
        make(width);
        page->resize(static_cast<int>(width), 800);
        page->show();
        settle();
    }
    /// The page filling a real window of `size`, over the books as `before` left them.
    using Change = std::function<void(ReconciliationBooks&, Reconciliation&)>;
    explicit Page(const WindowSize& size, const Change& before = {}) {
        window = std::make_unique<TestWindow>(size);
        make(size.size.width(), before);
        window->setCentralWidget(page.get());
        settle();
    }
    void make(double width, const Change& before = {}) {
        r.move("2026-11-03", r.bank, r.sales, "6500", "Acme retainer");
        r.move("2026-11-09", r.bank, r.rent, "-3400", "Studio rent");
        r.move("2026-11-29", r.bank, r.fees, "-12", "Card reader fee");
        rec = r.open(r.bank, "2026-11-30", "3088");
        if (before) {
            before(r, rec);
            r.books().reconciliations.replace(r.books().reconciliations.size() - 1, rec);
        }
        store = std::make_unique<ReconciliationStore>(r.books());
        (*store)->setScreen(Screen::reconciliation);
        context.setContentWidth(width);
        page = std::make_unique<ReconciliationView>(**store, context);
    }
    AppStore& books() const { return **store; }
    const Reconciliation* stored() const {
        for (const Reconciliation& r : books().workspace().reconciliations) {
            if (r.id == rec.id) return &r;
        }
        return nullptr;
    }
    void tickRow(int row) {
        const std::optional<Uuid> line = page->list()->lineAt(row);
        ASSERT_TRUE(line);
        page->list()->onToggle(*line);
        settle();
    }
};

TEST(ReconciliationViewTest, ASessionTickedToZeroIsFinishedThenReopened) {
    Page p;
    ASSERT_TRUE(p.page->list()->isVisible());
    // The list: the statement's header, then its three lines.
    ASSERT_EQ(p.page->list()->rows().rowCount(), 4);
    for (int row = 1; row <= 3; ++row) p.tickRow(row);
    EXPECT_EQ(p.stored()->clearedLineIDs.size(), 3u);
    // Each tick was its own undoable step.
    auto* finish = named<KitButton>(*p.page, "summaryFinish");
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->isEnabled());
    finish->click();
    settle();
    ASSERT_TRUE(p.stored()->completedOn);
    EXPECT_EQ(*p.stored()->completedOn, LocalDate(2026, 12, 31));
    const ReconciliationState& state = p.books().state<ReconciliationState>();
    EXPECT_EQ(state.justFinished, p.rec.id);
    EXPECT_NE(named<QWidget>(*p.page, "successCard"), nullptr);
    EXPECT_NE(named<QWidget>(*p.page, "history"), nullptr);
    EXPECT_NE(named<QWidget>(*p.page, "startCard"), nullptr);
    // The start card proposes the month after the finished statement, not the one it covers.
    EXPECT_EQ(state.statementDate, LocalDate(2026, 12, 31));

    // Reopen asks first; confirming takes the statement back to ticking.
    auto* reopen = named<KitButton>(*p.page, "reopenLast");
    ASSERT_NE(reopen, nullptr);
    reopen->click();
    ASSERT_TRUE(p.books().confirmation());
    p.books().confirmation()->action();
    settle();
    EXPECT_FALSE(p.stored()->completedOn);
    EXPECT_EQ(p.stored()->clearedLineIDs.size(), 3u);
    EXPECT_FALSE(p.books().state<ReconciliationState>().justFinished);
    EXPECT_TRUE(p.page->list()->isVisible());
}

TEST(ReconciliationViewTest, FinishIsRefusedWhileADifferenceRemains) {
    Page p;
    p.tickRow(1);
    auto* finish = named<KitButton>(*p.page, "summaryFinish");
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->isEnabled());
    // Even asked directly, the core's finish rule keeps it open and says why.
    p.page->finish(p.rec.id);
    settle();
    EXPECT_FALSE(p.stored()->completedOn);
    ASSERT_TRUE(p.books().alert());
    EXPECT_EQ(p.books().alert()->title, QString::fromUtf8("Can’t finish yet"));
}

TEST(ReconciliationViewTest, ABalanceTypedButNotSavedIsSavedBeforeFinishing) {
    Page p;
    for (int row = 1; row <= 3; ++row) p.tickRow(row);
    auto* field = named<MoneyField>(*p.page, "summaryBalance");
    ASSERT_NE(field, nullptr);
    // The real statement says 3,100: typed, not yet saved with Return.
    field->editor()->setText(QStringLiteral("3,100.00"));
    p.page->finish(p.rec.id);
    settle();
    EXPECT_FALSE(p.stored()->completedOn);
    EXPECT_EQ(p.stored()->statementBalance, dec("3100"));
    EXPECT_FALSE(named<KitButton>(*p.page, "summaryFinish")->isEnabled());
}

TEST(ReconciliationViewTest, ATickKeepsWhatAnotherWriterTickedMeanwhile) {
    Page p;
    const ReconciliationStatus status = reconciliationStatus(p.books().workspace(), p.rec);
    // An agent ticks the rent line while the page shows the session.
    p.books().update([&](Workspace& books) {
        Reconciliation changed = *p.stored();
        changed.clearedLineIDs.insert(status.items[1].line.id);
        saveReconciliation(books, changed);
    });
    // The page ticks the first line from what it drew before.
    p.page->toggle({status.items[0].line.id}, p.rec.id, std::nullopt);
    settle();
    EXPECT_EQ(p.stored()->clearedLineIDs, (std::set<Uuid>{status.items[0].line.id, status.items[1].line.id}));
}

TEST(ReconciliationViewTest, TickAllThenUntickAllFromTheHeaderBox) {
    Page p;
    const std::set<Uuid> none;
    p.page->toggle({reconciliationStatus(p.books().workspace(), p.rec).items[0].line.id}, p.rec.id, true);
    settle();
    EXPECT_EQ(p.stored()->clearedLineIDs.size(), 1u);
    auto* header = named<StatementListHeader>(*p.page, "statementListHeader");
    ASSERT_NE(header, nullptr);
    header->onBox();
    settle();
    EXPECT_EQ(p.stored()->clearedLineIDs.size(), 3u);
    header->onBox();
    settle();
    EXPECT_EQ(p.stored()->clearedLineIDs, none);
}

TEST(ReconciliationViewTest, SaveForLaterShowsTheInProgressCardAndDiscardAsksFirst) {
    Page p;
    auto* save = named<KitButton>(*p.page, "saveForLater");
    ASSERT_NE(save, nullptr);
    save->click();
    settle();
    EXPECT_NE(named<QWidget>(*p.page, "inProgressCard"), nullptr);
    EXPECT_EQ(p.books().pageRoom(), (PageRoom{560, 560}));
    auto* discard = named<KitButton>(*p.page, "discardSession");
    ASSERT_NE(discard, nullptr);
    discard->click();
    ASSERT_TRUE(p.books().confirmation());
    EXPECT_NE(p.stored(), nullptr);
    p.books().confirmation()->action();
    settle();
    EXPECT_EQ(p.stored(), nullptr);
    EXPECT_TRUE(p.books().state<ReconciliationState>().paused.empty());
    EXPECT_NE(named<QWidget>(*p.page, "startCard"), nullptr);
}

// The sheet as a user fills it, in both window sizes: the description and the amount typed key
// by key (each keeps what was typed and the focus), the category picked by clicking the picker
// and its option (the closed picker then shows it), Add and tick books it dated inside the
// statement and ticked, as one change that undoes.
TEST(ReconciliationViewTest, AMissingTransactionIsAddedTickedFromItsSheetAsOneUndoableChange) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Page p(size.size.width());
        p.page->resize(size.size);
        letEventsRun();
        auto* add = named<KitButton>(*p.page, "suggestionAction");
        ASSERT_NE(add, nullptr);
        // Nothing is ticked: the fallback card offers to add the difference; nothing is posted yet.
        const std::size_t entries = p.books().workspace().entries.size();
        QTest::mouseClick(add, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(p.books().workspace().entries.size(), entries);
        auto* sheet = named<AddMissingSheet>(*p.page, "addMissingSheet");
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->form().kind, TransactionKind::moneyIn);
        EXPECT_EQ(sheet->form().date, LocalDate(2026, 11, 30));
        auto* amount = named<MoneyField>(*p.page, "addMissingAmount");
        auto* memo = named<TextField>(*p.page, "addMissingMemo");
        auto* category = named<AccountPicker>(*p.page, "addMissingCategory");
        auto* addTick = named<KitButton>(*p.page, "addMissingAdd");
        ASSERT_TRUE(amount && memo && category && addTick);
        EXPECT_EQ(amount->editor()->text(), QStringLiteral("3,088.00"));
        EXPECT_FALSE(addTick->isEnabled());
        EXPECT_EQ(named<TextLabel>(*p.page, "addMissingAfter")->text(), QStringLiteral("$0.00"));
        // A press of Return before the form is complete books nothing.
        EXPECT_FALSE(sheet->save());

        typeKeyByKey(amount->editor(), QStringLiteral("3000"));
        EXPECT_EQ(amount->editor()->text(), QStringLiteral("3,000"));
        EXPECT_TRUE(amount->editor()->hasFocus());
        EXPECT_EQ(named<TextLabel>(*p.page, "addMissingAfter")->text(), QStringLiteral("+$88.00"));
        typeKeyByKey(memo->editor(), QStringLiteral(" Interest "));
        EXPECT_EQ(memo->editor()->text(), QStringLiteral(" Interest "));
        EXPECT_TRUE(memo->editor()->hasFocus());
        EXPECT_EQ(memo->editor()->cursorPosition(), memo->editor()->text().size());
        EXPECT_FALSE(addTick->isEnabled()) << "no category yet";
        ASSERT_TRUE(chooseOptionLabelled(category, p.r.sales.displayName()));
        EXPECT_TRUE(category->shownText().contains(QString::fromStdString(p.r.sales.name))) << category->shownText().toStdString();
        EXPECT_EQ(sheet->form().categoryID, p.r.sales.id);
        EXPECT_TRUE(isOnScreen(addTick));
        EXPECT_TRUE(addTick->isEnabled());
        QTest::mouseClick(addTick, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(named<AddMissingSheet>(*p.page, "addMissingSheet"), nullptr);
        ASSERT_EQ(p.books().workspace().entries.size(), entries + 1);
        const JournalEntry& added = p.books().workspace().entries.back();
        EXPECT_EQ(added.memo, "Interest");
        EXPECT_EQ(added.date, LocalDate(2026, 11, 30));
        EXPECT_TRUE(p.books().state<ReconciliationState>().added.contains(added.id));
        // Ticked into the session: only the added line, which leaves the 88.00 not typed.
        ASSERT_NE(p.stored(), nullptr);
        EXPECT_EQ(p.stored()->clearedLineIDs.size(), 1u);
        EXPECT_EQ(reconciliationStatus(p.books().workspace(), *p.stored()).difference().magnitude(), Decimal(88));
        p.books().undoGroup()->undo();
        EXPECT_EQ(p.books().workspace().entries.size(), entries);
        EXPECT_TRUE(p.stored()->clearedLineIDs.empty());
    }
}

TEST(ReconciliationViewTest, TheAddMissingSheetClosesOnCancelWithoutBookingAnything) {
    Page p;
    named<KitButton>(*p.page, "suggestionAction")->click();
    settle();
    ASSERT_NE(named<AddMissingSheet>(*p.page, "addMissingSheet"), nullptr);
    named<KitButton>(*p.page, "addMissingCancel")->click();
    settle();
    EXPECT_EQ(named<AddMissingSheet>(*p.page, "addMissingSheet"), nullptr);
    EXPECT_EQ(p.books().workspace().entries.size(), 3u);
    EXPECT_TRUE(p.books().state<ReconciliationState>().added.empty());
}

TEST(ReconciliationViewTest, StartingAStatementFromTheStartCard) {
    ReconciliationBooks r;
    r.move("2026-11-03", r.bank, r.sales, "100", "Sale");
    ReconciliationStore store(r.books());
    store->setScreen(Screen::reconciliation);
    ViewContext context;
    ReconciliationView page(*store, context);
    page.resize(1200, 800);
    page.show();
    settle();
    auto* start = named<KitButton>(page, "startTicking");
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isEnabled());
    EXPECT_EQ(*store->state<ReconciliationState>().statementDate, LocalDate(2026, 11, 30));
    store->editState<ReconciliationState>([](ReconciliationState& state) { state.statementBalance = "100"; });
    settle();
    ASSERT_TRUE(start->isEnabled());
    start->click();
    settle();
    const std::optional<Reconciliation> open = openReconciliation(store->workspace(), r.bank.id, CurrencyCode::usd());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->statementBalance, dec("100"));
    EXPECT_TRUE(store->state<ReconciliationState>().statementBalance.empty());
    EXPECT_TRUE(page.list()->isVisible());
    EXPECT_EQ(store->pageRoom(), (PageRoom{560, 960}));
}

TEST(ReconciliationViewTest, TheEmptyStateMarksAnAccountAsABank) {
    WorkspaceBooks b;
    b.account("1200", "Petty cash", AccountType::asset);
    ReconciliationStore store(b.books);
    store->setScreen(Screen::reconciliation);
    ViewContext context;
    ReconciliationView page(*store, context);
    page.resize(1200, 800);
    page.show();
    settle();
    auto* mark = named<KitButton>(page, "markAsBank");
    ASSERT_NE(mark, nullptr);
    mark->click();
    settle();
    EXPECT_TRUE(store->workspace().accounts[0].isBank);
    EXPECT_NE(named<QWidget>(page, "startCard"), nullptr);
}

TEST(ReconciliationViewTest, PickingAnAccountFollowsInTheLedgerAndResetsTheList) {
    Page p;
    p.books().editState<ReconciliationState>([](ReconciliationState& state) {
        state.tab = "Out";
        state.query = "rent";
    });
    settle();
    EXPECT_EQ(p.page->list()->rows().rowCount(), 2);
    auto* picker = named<KitButton>(*p.page, "accountPicker");
    ASSERT_NE(picker, nullptr);
    static_cast<ASelect*>(static_cast<QWidget*>(picker))->onPick(QVariant::fromValue(p.r.card.id));
    settle();
    const ReconciliationState& state = p.books().state<ReconciliationState>();
    EXPECT_EQ(state.accountID, p.r.card.id);
    EXPECT_EQ(state.tab, "All");
    EXPECT_TRUE(state.query.empty());
    EXPECT_EQ(p.books().state<LedgerState>().ledgerAccountID, p.r.card.id);
}

// The proposed statement date follows the picked account's own finished statements: another
// account's later statement moves it on, and a statement already covered is never proposed.
TEST(ReconciliationViewTest, TheProposedStatementFollowsThePickedAccountsLastFinishedOne) {
    Page p;
    Reconciliation finished;
    finished.id = Uuid::random();
    finished.accountID = p.r.card.id;
    finished.currency = CurrencyCode::usd();
    finished.statementDate = LocalDate(2027, 1, 31);
    finished.completedOn = LocalDate(2027, 2, 2);
    p.books().update([&](Workspace& books) { books.reconciliations.append(finished); });
    settle();
    EXPECT_EQ(p.books().state<ReconciliationState>().statementDate, LocalDate(2026, 11, 30));
    auto* picker = named<KitButton>(*p.page, "accountPicker");
    ASSERT_NE(picker, nullptr);
    static_cast<ASelect*>(static_cast<QWidget*>(picker))->onPick(QVariant::fromValue(p.r.card.id));
    settle();
    EXPECT_EQ(p.books().state<ReconciliationState>().statementDate, LocalDate(2027, 2, 28));
}

// A statement end picked earlier than the proposed one stays as picked (it once jumped back at
// once), and the card says at once that those days are reconciled, with the date written as the
// interface writes dates: Start ticking waits for a later date, whatever closing balance is
// typed, and Return in the balance starts nothing. A later date picked again starts.
TEST(ReconciliationViewTest, AnEarlierStatementDateSaysAtOnceThatItsDaysAreReconciled) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Page p(size);
        Reconciliation finished;
        finished.id = Uuid::random();
        finished.accountID = p.r.card.id;
        finished.currency = CurrencyCode::usd();
        finished.statementDate = LocalDate(2026, 12, 31);
        finished.completedOn = LocalDate(2027, 1, 2);
        p.books().update([&](Workspace& books) { books.reconciliations.append(finished); });
        auto* picker = named<KitButton>(*p.page, "accountPicker");
        ASSERT_NE(picker, nullptr);
        static_cast<ASelect*>(static_cast<QWidget*>(picker))->onPick(QVariant::fromValue(p.r.card.id));
        settle();
        ASSERT_EQ(p.books().state<ReconciliationState>().statementDate, LocalDate(2027, 1, 31));
        auto* card = named<QWidget>(*p.page, "startCard");
        auto* dateField = named<ADateField>(*p.page, "startStatementDate");
        auto* balance = named<CurrencyMoneyField>(*p.page, "startBalance");
        auto* start = named<KitButton>(*p.page, "startTicking");
        ASSERT_TRUE(card && dateField && balance && start);
        const auto shows = [&](const QString& text) {
            for (const QLabel* label : card->findChildren<QLabel*>())
                if (label->isVisibleTo(card) && label->text() == text) return true;
            return false;
        };
        const QString reconciled = QStringLiteral("The statement through Dec 31, 2026 is already reconciled. Start a "
                                                  "statement that ends after it, or reopen that one.");

        // The user picks 15 December in the date's calendar, a month back from January.
        click(dateField);
        MonthCalendar* calendar = dateField->popover() ? dateField->popover()->findChild<MonthCalendar*>() : nullptr;
        ASSERT_NE(calendar, nullptr);
        click(calendar->findChild<QWidget*>(QStringLiteral("previousMonth")));
        QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->cellRect(15).center());
        settle();
        EXPECT_EQ(p.books().state<ReconciliationState>().statementDate, LocalDate(2026, 12, 15)) << "it jumped back";
        EXPECT_EQ(dateField->shownText(), QStringLiteral("Dec 15, 2026"));
        EXPECT_TRUE(shows(reconciled)) << "the card says it before any balance is typed";
        EXPECT_FALSE(start->isEnabled());

        typeKeyByKey(balance->editor(), QStringLiteral("100"));
        EXPECT_TRUE(balance->editor()->hasFocus());
        EXPECT_TRUE(shows(reconciled));
        EXPECT_TRUE(shows(QStringLiteral("Pick an end date after Dec 31, 2026")));
        EXPECT_FALSE(start->isEnabled());
        const std::size_t before = p.books().workspace().reconciliations.size();
        pressKey(balance->editor(), Qt::Key_Return);
        EXPECT_FALSE(p.books().alert());
        EXPECT_EQ(p.books().workspace().reconciliations.size(), before);
        EXPECT_EQ(p.books().state<ReconciliationState>().statementDate, LocalDate(2026, 12, 15));

        // A date after the last statement: the card counts the days it covers and starts.
        click(dateField);
        calendar = dateField->popover()->findChild<MonthCalendar*>();
        click(calendar->findChild<QWidget*>(QStringLiteral("nextMonth")));
        QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->cellRect(31).center());
        settle();
        EXPECT_FALSE(shows(reconciled));
        EXPECT_TRUE(start->isEnabled());
        EXPECT_TRUE(isOnScreen(start));
        click(start);
        settle();
        EXPECT_FALSE(p.books().alert());
        EXPECT_EQ(p.books().workspace().reconciliations.size(), before + 1);
    }
}

// A statement an agent prepared, with one line it found no entry for: the user adds that line
// from the summary. The banner credits the agent with its ticks and the user with theirs, and
// once the statement is finished the books no longer note the added line as missing.
TEST(ReconciliationViewTest, TheUsersTickOfAnAddedLineIsTheirsAndFinishingDropsItFromTheMissing) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Page p(size, [](ReconciliationBooks& r, Reconciliation& rec) {
            for (const auto& item : reconciliationStatus(r.books(), rec).items) rec.clearedLineIDs.insert(item.line.id);
            rec.statementBalance = dec("3063");
            rec.preparedBy = "Claude Code";
            rec.statementFile = "Mercury statement Nov 2026.pdf";
            rec.unmatched = std::vector<StatementLineNote>{{LocalDate(2026, 11, 27), "WIRE FEE", dec("-25"), std::nullopt}};
        });
        auto* banner = named<QWidget>(*p.page, "agentBanner");
        ASSERT_NE(banner, nullptr);
        const auto bannerShows = [&](const QString& text) {
            for (const QLabel* label : banner->findChildren<QLabel*>())
                if (label->text() == text) return true;
            return false;
        };
        EXPECT_TRUE(bannerShows(QStringLiteral("Claude Code ticked 3 entries that match Mercury statement Nov 2026.pdf")));

        auto* add = named<KitButton>(*p.page, "suggestionAction");
        auto* summary = named<QScrollArea>(*p.page, "summaryScroll");
        ASSERT_TRUE(add && summary);
        summary->ensureWidgetVisible(add); // as the user scrolls the summary to it
        letEventsRun();
        ASSERT_TRUE(isOnScreen(add));
        click(add);
        auto* category = named<AccountPicker>(*p.window, "addMissingCategory");
        auto* addTick = named<KitButton>(*p.window, "addMissingAdd");
        ASSERT_TRUE(category && addTick);
        ASSERT_TRUE(chooseOptionLabelled(category, p.r.fees.displayName()));
        ASSERT_TRUE(addTick->isEnabled());
        click(addTick);
        settle();
        EXPECT_TRUE(bannerShows(
            QStringLiteral("Claude Code ticked 3 entries that match Mercury statement Nov 2026.pdf · 1 ticked by you")));
        ASSERT_TRUE(p.stored());
        EXPECT_TRUE(reconciliationStatus(p.books().workspace(), *p.stored()).difference().isZero());

        auto* finish = named<KitButton>(*p.page, "summaryFinish");
        ASSERT_NE(finish, nullptr);
        ASSERT_TRUE(finish->isEnabled());
        EXPECT_TRUE(isOnScreen(finish));
        click(finish);
        settle();
        ASSERT_TRUE(p.stored());
        ASSERT_TRUE(p.stored()->completedOn);
        EXPECT_EQ(p.stored()->unmatched, std::vector<StatementLineNote>{});
    }
}

TEST(ReconciliationViewTest, TheCompactPageFinishesFromItsHeader) {
    Page p(900);
    auto* finish = named<HeaderButton>(*p.page, "headerFinish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(named<KitButton>(*p.page, "summaryFinish"), nullptr);
    EXPECT_FALSE(finish->isEnabled());
    EXPECT_NE(named<QWidget>(*p.page, "compactBar"), nullptr);
}

TEST(ReconciliationViewTest, TheDateColumnFitsTheLongestMonthOfTheLanguage) {
    for (const bool year : {false, true}) {
        StatementRows::Context context;
        context.showYear = year;
        context.dateWidth = year ? 96 : 56;
        {
            const test::ScopedLanguage inEnglish(AppLanguage::en);
            EXPECT_EQ(fittedDateWidth(context), context.dateWidth);
        }
        // Arabic month names run longer than the English column without a year.
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const double fitted = fittedDateWidth(context);
        for (int month = 1; month <= 12; ++month) {
            const QString shown = ReconciliationText::date(LocalDate(2026, month, 28), year ? "yMMMd" : "MMMd");
            EXPECT_LE(RowPaint::width(Theme::uiSmall(), shown), fitted) << shown.toStdString();
        }
        if (!year) {
            EXPECT_GT(fitted, context.dateWidth);
        }
    }
}

// The balance card keeps its outline under its bold last line: the line's fill stops inside
// the card's bottom edge and rounded corners, left to right and right to left.
TEST(ReconciliationViewTest, TheBalanceCardsLastLineKeepsTheCardsBottomEdge) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar})
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        const ScopedLanguage inLanguage(language);
        Page p(size.width());
        p.page->resize(size);
        settle();
        const std::string trace = std::string(enumName(language)) + " " + std::to_string(size.width());
        auto* card = named<QWidget>(*p.page, "summaryBalanceCard");
        ASSERT_NE(card, nullptr) << trace;
        const QImage shot = card->grab().toImage();
        const int bottom = shot.height() - 1;
        const QColor edge = shot.pixelColor(shot.width() / 2, bottom);
        const QColor border = Theme::color(ColorRole::border);
        EXPECT_LE(std::abs(edge.red() - border.red()) + std::abs(edge.green() - border.green()) +
                      std::abs(edge.blue() - border.blue()),
                  6)
            << trace << " edge " << edge.name().toStdString();
        // The corners stay round: the fill does not reach the card's bottom corner.
        EXPECT_NE(shot.pixelColor(1, bottom - 1), Theme::color(ColorRole::bgHover)) << trace;
        EXPECT_NE(shot.pixelColor(shot.width() - 2, bottom - 1), Theme::color(ColorRole::bgHover)) << trace;
    }
}

// The statement with its three lines ticked and finished.
void finishAll(ReconciliationBooks& r, Reconciliation& rec) {
    for (const JournalEntry& entry : r.books().entries)
        for (const JournalLine& line : entry.lines)
            if (line.accountID == r.bank.id) rec.clearedLineIDs.insert(line.id);
    rec.completedOn = LocalDate(2026, 12, 1);
}

// Reopening a finished statement takes it back to ticking with the list's tabs in the header,
// as any statement being ticked has them: whether the page showed the statement being ticked
// before or opened on the start column.
TEST(ReconciliationViewTest, AReopenedStatementShowsTheTabsInTheHeader) {
    for (const bool finishedFirst : {false, true})
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(std::string(size.name) + (finishedFirst ? " opened finished" : " finished here"));
        Page p(size, finishedFirst ? Page::Change(finishAll) : Page::Change());
        if (!finishedFirst) {
            EXPECT_TRUE(isOnScreen(named<QWidget>(*p.page, "sessionTabs")));
            for (int row = 1; row <= 3; ++row) p.tickRow(row);
            auto* finish = named<KitButton>(*p.page, "summaryFinish");
            if (!finish) finish = named<KitButton>(*p.page, "headerFinish");
            ASSERT_NE(finish, nullptr);
            finish->click();
            settle();
        }
        ASSERT_TRUE(p.stored()->completedOn);
        EXPECT_EQ(named<QWidget>(*p.page, "sessionTabs"), nullptr);
        auto* reopen = named<KitButton>(*p.page, "reopenLast");
        ASSERT_NE(reopen, nullptr);
        reopen->click();
        ASSERT_TRUE(p.books().confirmation());
        p.books().confirmation()->action();
        settle();
        ASSERT_FALSE(p.stored()->completedOn);
        auto* tabs = named<SessionTabs>(*p.page, "sessionTabs");
        EXPECT_TRUE(isOnScreen(tabs));
        ASSERT_NE(tabs, nullptr);
        // The strip itself shows, whole, in whichever of its forms fits.
        QWidget* shown = nullptr;
        for (QWidget* form : tabs->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (form->isVisible()) shown = form;
        EXPECT_TRUE(isOnScreen(shown));
    }
}

// The summary panel scrolls above its fixed footer: the agent's card of statement lines without
// an entry, last in the panel, is reached with the kit's scroll bar and with Tab alone, and then
// lies whole above the footer, at both window sizes and right to left.
TEST(ReconciliationViewTest, TheAgentsLastCardIsReachedAboveTheSummaryFooter) {
    const auto prepared = [](ReconciliationBooks& r, Reconciliation& rec) {
        finishAll(r, rec);
        rec.completedOn.reset();
        rec.statementBalance = dec("3040");
        rec.preparedBy = "Claude Code";
        rec.statementFile = "Mercury statement Nov 2026.pdf";
        rec.unmatched = std::vector<StatementLineNote>{
            {LocalDate(2026, 11, 27), "International wire fee", dec("-18"), std::nullopt},
            {LocalDate(2026, 11, 30), "Interest charge · overdraft", dec("-30"), std::nullopt}};
    };
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar})
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(std::string(enumName(language)) + " " + size.name);
        const ScopedLanguage inLanguage(language);
        Page p(size, prepared);
        auto* scroll = named<QScrollArea>(*p.page, "summaryScroll");
        ASSERT_NE(scroll, nullptr);
        auto* add = named<QWidget>(*p.page, "suggestionAction");
        ASSERT_NE(add, nullptr);
        QWidget* footer = named<QWidget>(*p.page, "summaryReason");
        ASSERT_TRUE(isOnScreen(footer));
        const auto aboveFooter = [&] {
            return add->mapTo(p.window.get(), QPoint(0, add->height())).y() <= footer->mapTo(p.window.get(), QPoint(0, 0)).y();
        };
        if (!isOnScreen(add)) {
            // Taller than the room: the scroll bar shows, and at its end the card is in sight.
            QScrollBar* bar = scroll->verticalScrollBar();
            ASSERT_TRUE(isOnScreen(bar));
            bar->setValue(bar->maximum());
            settle();
            EXPECT_TRUE(isOnScreen(add));
            EXPECT_TRUE(aboveFooter());
            bar->setValue(0);
            settle();
        }
        // Tab from the statement balance goes on to the card's button, below it, and brings it
        // into sight.
        auto* balance = named<CurrencyMoneyField>(*p.page, "summaryBalance");
        ASSERT_NE(balance, nullptr);
        balance->editor()->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(balance->editor(), Qt::Key_Tab);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), add);
        EXPECT_TRUE(isOnScreen(add));
        EXPECT_TRUE(aboveFooter());
    }
}

} // namespace
} // namespace kelvo::reconciliation_view_test
