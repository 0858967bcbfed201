// The activity page offscreen over the fixture books: what other screens ask of it, the panel
// that follows the selection, the review banner, and the row's controls reaching the store.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/snapshot/activity/ActivityFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/ActivityState.h"
#include "app/views/activity/ActivityList.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/activity/ChangePanel.h"
#include "app/views/activity/DiffBox.h"
#include "app/views/attention/AttentionItems.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/ControlChecks.h"
#include "core/documents/DocumentPayments.h"
#include "core/history/HistoryRecording.h"
#include "core/books/WorkspaceEditing.h"
#include "core/history/AgentReview.h"
#include "core/preferences/Preferences.h"
#include "core/records/AgentProposal.h"
#include "core/samples/SampleData.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/PaintedText.h"
#include "support/ScopedLanguage.h"
#include "support/TestWindow.h"
#include "support/TempFolder.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

class ActivityViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(fixture().w, std::nullopt, options);
        store->setScreen(Screen::agents);
    }
    static const Snapshot::ActivityFixture& fixture() {
        static const Snapshot::ActivityFixture made = Snapshot::activityBooks();
        return made;
    }
    void click(ActivityView& page, const QRect& where) {
        QWidget* viewport = page.list()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, where.center());
        settle();
    }
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    ViewContext context;
};

TEST_F(ActivityViewTest, AFocusRequestWinsOverATabRequestAndOpensThePanel) {
    const Uuid focus = fixture().ids.at("contact");
    store->setState(ActivityState{std::string("Undone"), focus});
    ActivityView page(*store, context);
    page.resize(1200, 800);
    page.show();
    settle();
    EXPECT_EQ(page.pageState().tab, "All");
    EXPECT_EQ(page.pageState().selectedID, focus);
    EXPECT_EQ(store->state<ActivityState>(), ActivityState{}); // taken
    ASSERT_TRUE(page.panel());

    // A tab asked for while the page is shown is taken at once.
    store->setState(ActivityState{std::string("To review"), std::nullopt});
    settle();
    EXPECT_EQ(page.pageState().tab, "To review");
    page.panel()->close();
    settle();
    EXPECT_FALSE(page.pageState().selectedID);
    EXPECT_FALSE(page.panel());
}

TEST_F(ActivityViewTest, AFocusRequestScrollsOnlyWhenItsRowIsOutOfSight) {
    // The void is on the first screen of the list: the list stays at its top, first row whole.
    // The oldest change lies far below: the list comes down until its row is in sight.
    const Uuid oldest = store->workspace().history.front().id;
    for (const Uuid& focus : {fixture().ids.at("void"), oldest}) {
        store->setState(ActivityState{std::string("All"), focus});
        ActivityView page(*store, context);
        page.resize(1440, 900);
        page.show();
        settle();
        ASSERT_EQ(page.pageState().selectedID, focus);
        const QRect row = page.list()->lineRect(focus);
        ASSERT_FALSE(row.isEmpty());
        EXPECT_TRUE(page.list()->viewport()->rect().contains(row)) << row.y();
        const bool firstScreen = focus != oldest;
        EXPECT_EQ(page.list()->verticalScrollBar()->value() == 0, firstScreen)
            << page.list()->verticalScrollBar()->value();
    }
}

TEST_F(ActivityViewTest, ClickingARowSelectsItAndItsUndoAsksTheStore) {
    ActivityView page(*store, context);
    page.resize(1400, 900);
    page.show();
    settle();
    const std::optional<Uuid> contact = Snapshot::activityItemID(fixture(), "contact");
    ASSERT_TRUE(contact);
    click(page, page.list()->lineRect(*contact));
    EXPECT_EQ(page.pageState().selectedID, contact);
    const QRect undo = page.list()->controlRect(*contact, QStringLiteral("undo"));
    ASSERT_FALSE(undo.isEmpty());
    click(page, undo);
    ASSERT_TRUE(store->confirmation());
    const std::size_t before = store->workspace().history.size();
    store->confirmation()->action();
    settle();
    EXPECT_EQ(store->workspace().history.size(), before + 1);
    // The undone change stays listed with its Redo, which puts it back as a new change.
    const QRect redo = page.list()->controlRect(*contact, QStringLiteral("redo"));
    ASSERT_FALSE(redo.isEmpty());
    click(page, redo);
    EXPECT_EQ(store->workspace().history.size(), before + 2);
}

TEST_F(ActivityViewTest, AGroupFoldsAndTheSelectionFollowsTheListWhenItsRowLeaves) {
    ActivityView page(*store, context);
    page.resize(1400, 900);
    page.show();
    settle();
    const std::optional<Uuid> group = Snapshot::activityItemID(fixture(), "group-1");
    ASSERT_TRUE(group);
    const std::size_t open = page.list()->lines().size();
    click(page, page.list()->controlRect(*group, QStringLiteral("toggle")));
    EXPECT_EQ(page.list()->lines().size(), open - 3);

    // On "To review" the void leaves the list once reviewed: the selection moves on.
    const Uuid voided = fixture().ids.at("void");
    auto* tabs = page.findChild<Tabs*>(QStringLiteral("activityTabs"));
    ASSERT_TRUE(tabs && tabs->tab(QStringLiteral("To review")));
    QTest::mouseClick(tabs->tab(QStringLiteral("To review")), Qt::LeftButton);
    settle();
    ASSERT_TRUE(page.list()->viewport()->rect().contains(page.list()->lineRect(voided).center()));
    click(page, page.list()->lineRect(voided));
    ASSERT_EQ(page.pageState().selectedID, voided);
    store->markReviewed({voided});
    settle();
    ASSERT_TRUE(page.pageState().selectedID);
    EXPECT_NE(*page.pageState().selectedID, voided);
}

// In a window too narrow for the panel beside the list, the panel floats over the list's
// trailing part; the rows then lay out in what is left, so the selected row's undo stays in
// sight beside the panel instead of under it, either way the interface runs.
TEST_F(ActivityViewTest, RowsLayOutBesideTheFloatingPanel) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        context.setContentWidth(998);
        const std::optional<Uuid> contact = Snapshot::activityItemID(fixture(), "contact");
        ASSERT_TRUE(contact);
        ActivityView page(*store, context, "All", contact);
        page.setLayoutDirection(direction);
        page.resize(998, 800);
        page.show();
        settle();
        ASSERT_TRUE(page.panel());
        QWidget* viewport = page.list()->viewport();
        const QWidget* frame = page.findChild<QWidget*>(QStringLiteral("detailPanel"));
        ASSERT_TRUE(frame);
        const QRect panel(viewport->mapFrom(frame->parentWidget(), frame->pos()), frame->size());
        ASSERT_TRUE(panel.intersects(viewport->rect())); // it floats over the list
        EXPECT_EQ(page.list()->coveredWidth(), panel.intersected(viewport->rect()).width());
        const QRect undo = page.list()->controlRect(*contact, QStringLiteral("undo"));
        ASSERT_FALSE(undo.isEmpty());
        EXPECT_FALSE(undo.intersects(panel));
        EXPECT_TRUE(viewport->rect().contains(undo));

        // Left a sliver (the chat open beside it too), a row gives up its controls before its
        // title: the panel holds them.
        page.list()->setCoveredWidth(viewport->width() - 200);
        EXPECT_TRUE(page.list()->controlRect(*contact, QStringLiteral("undo")).isEmpty());

        // Closed, the panel leaves the whole width to the rows again.
        page.panel()->close();
        settle();
        EXPECT_EQ(page.list()->coveredWidth(), 0);
    }
}

// The record card of the entry whose memo was changed since, in an Arabic window at either
// size: its title, too long for the panel, ends after a whole word, no comma left after it to
// stand apart at the line's far end.
TEST_F(ActivityViewTest, ACardTitleCutShortInArabicEndsAfterAWholeWord) {
    const test::ScopedLanguage arabic(AppLanguage::ar);
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        store->setState(ActivityState{std::string("All"), fixture().ids.at("changedSince")});
        ActivityView page(*store, context);
        page.resize(size);
        page.show();
        settle();
        ASSERT_TRUE(page.panel());
        const TextLabel* title = nullptr;
        for (const TextLabel* label : page.panel()->findChildren<TextLabel*>())
            if (label->text().contains(QStringLiteral("JE-0119 · Invoice INV-0018")) && !label->wordWrap()) title = label;
        ASSERT_NE(title, nullptr) << size.width();
        const QString shown = title->shownText();
        ASSERT_NE(shown, title->text()) << "the title fits at " << size.width();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("retainer…")) || shown.endsWith(QStringLiteral("design…")) ||
                    shown.endsWith(QStringLiteral("INV-0018…")))
            << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral(",…"))) << shown.toStdString();
    }
}

// A row's text cut short ends after a whole word, with no separator or comma left dangling;
// a single word too long, or a script without spaces, is cut between characters.
TEST(ActivityListTest, TextsCutShortEndAfterAWholeWord) {
    const QFontMetrics metrics(Theme::uiMedium());
    const QString title = QStringLiteral("Edited JE-0119 · Invoice INV-0018 · design retainer, December");
    const auto room = [&](const QString& prefix) { return metrics.horizontalAdvance(prefix + QStringLiteral("…")); };
    EXPECT_EQ(Painting::elidedAtWord(metrics, title, metrics.horizontalAdvance(title)), title);
    EXPECT_EQ(Painting::elidedAtWord(metrics, title, room(QStringLiteral("Edited JE-0119 · Invoice INV-0018 · design retainer, Dec"))),
              QStringLiteral("Edited JE-0119 · Invoice INV-0018 · design retainer…"));
    EXPECT_EQ(Painting::elidedAtWord(metrics, title, room(QStringLiteral("Edited JE-0119 · Invoice INV-0018 · des"))),
              QStringLiteral("Edited JE-0119 · Invoice INV-0018…"));
    for (const QString& text : {QStringLiteral("Supercalifragilisticexpialidocious"), QStringLiteral("請求書の説明を変更しました")}) {
        const QString cut = Painting::elidedAtWord(metrics, text, metrics.horizontalAdvance(text) / 2);
        EXPECT_TRUE(cut.endsWith(QStringLiteral("…"))) << cut.toStdString();
        EXPECT_GT(cut.size(), 2);
        EXPECT_TRUE(text.startsWith(cut.chopped(1))) << cut.toStdString();
    }
}

// The memo edit of the tidy-up: the new value, the longer one, wraps in its share of the row
// instead of being cut while the old one keeps its full width.
TEST(DiffBoxTest, TheNewValueWrapsInItsShareRatherThanBeingCut) {
    Theme::setSnapshot(true);
    const DiffRow memo{QStringLiteral("Description"), QStringLiteral("Payroll · Nov 2026"),
                       QStringLiteral("Payroll · November 2026 · with the bonus"), false};
    DiffBox box({memo, {QStringLiteral("Date"), QStringLiteral("Oct 6"), QStringLiteral("Oct 7"), false}});
    const int width = 340;
    box.resize(width, box.heightForWidth(width));
    box.show();
    settle();
    const QRect before = box.beforeRect(0);
    const QRect after = box.afterRect(0);
    EXPECT_EQ(before.top(), after.top());
    EXPECT_LT(before.right(), after.left());
    EXPECT_LE(after.right(), width);
    const auto* value = qobject_cast<const QLabel*>(box.childAt(after.center()));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->text(), memo.after);
    const int line = QFontMetrics(Theme::system(12, QFont::DemiBold)).height();
    EXPECT_GT(after.height(), line); // wrapped onto a second line, nothing elided
    EXPECT_GE(after.width(), before.width());
    EXPECT_EQ(box.height(), box.heightForWidth(width));
    // A web address with no space wraps within itself rather than running out of its column.
    DiffBox site({{QStringLiteral("Value"), QStringLiteral("kelvostudio.example"), QStringLiteral("https://rovovidav.studio"), false}});
    site.resize(300, site.heightForWidth(300));
    site.show();
    settle();
    EXPECT_GT(site.beforeRect(0).height(), line);
    EXPECT_LT(site.beforeRect(0).right(), site.afterRect(0).left());
    // The second row's arrows line up with the first's: the same columns.
    EXPECT_EQ(box.beforeRect(1).left(), before.left());
    EXPECT_EQ(box.afterRect(1).left(), after.left());
    EXPECT_GE(box.afterRect(1).top(), after.bottom());
}

// In the change panel's card (350 wide) a short field name leaves its room to the values: the
// old web address keeps its one line and the new one breaks only after its "//", never inside
// a name ("kelvostudio.examp" / "le").
TEST(DiffBoxTest, AShortFieldNameLeavesTheValuesRoomToKeepTheirWordsWhole) {
    Theme::setSnapshot(true);
    const DiffRow site{QStringLiteral("Value"), QStringLiteral("kelvostudio.example"),
                       QStringLiteral("https://rovovidav.studio"), false};
    DiffBox box({site});
    const int width = 350;
    box.resize(width, box.heightForWidth(width));
    box.show();
    settle();
    const int line = QFontMetrics(Theme::uiSmall()).height();
    EXPECT_LE(box.beforeRect(0).height(), line + 1) << "the old address wrapped";
    QFont afterFont = Theme::system(12, QFont::DemiBold);
    EXPECT_GE(box.afterRect(0).width(), QFontMetrics(afterFont).horizontalAdvance(QStringLiteral("rovovidav.studio")))
        << "the new address's name cannot stay whole";
    EXPECT_LT(box.beforeRect(0).right(), box.afterRect(0).left());
    EXPECT_LE(box.afterRect(0).right(), width);
}

// The fixture keeps two proposals waiting: the coffee company's setup, then the accountant's,
// which a different agent sends and so does not merge into the first.
TEST_F(ActivityViewTest, TheFixtureHoldsTheSetupAndTheAccountantsProposal) {
    const Workspace& books = fixture().w;
    ASSERT_EQ(books.proposals.size(), 2u);
    EXPECT_EQ(books.proposals[0].id, fixture().ids.at("kopi"));
    ASSERT_TRUE(fixture().proposalID);
    const AgentProposal& accountant = books.proposals[1];
    EXPECT_EQ(accountant.id, *fixture().proposalID);
    EXPECT_EQ(accountant.agent, "Codex");
    EXPECT_EQ(accountant.accounts.size(), 4u);
    EXPECT_EQ(accountant.contacts.size(), 2u);
    EXPECT_FALSE(accountant.openingBalances);
    EXPECT_TRUE(accountant.profile && accountant.settings);
}

// The bell over the fixture books, on the snapshot run's day, shows the 19 its shot is named
// after.
TEST_F(ActivityViewTest, TheFixtureGivesTheBellNineteenItems) {
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    options.hooks.isSample = &SampleData::isSample;
    options.hooks.pinnedToday = [](const Workspace& books) { return SampleData::pinnedToday(books); };
    AppStore shown(fixture().w, std::nullopt, options);
    EXPECT_EQ(attentionItems(shown).size(), 19U);
}

TEST(AIBadgeTest, ShowsTheShortNameAndSaysTheWholeOne) {
    // The word " Code" goes, wherever it stands; a longer word that starts with it stays.
    const std::pair<const char*, const char*> names[] = {
        {"Claude Code", "Claude"},          {"Codex", "Codex"},
        {"OpenAI Codex", "OpenAI Codex"},   {"Claude Code · books", "Claude · books"},
        {"Studio Codebook", "Studio Codebook"}, {"Claude Code 2", "Claude 2"},
    };
    for (const auto& [given, shown] : names) EXPECT_EQ(agentName(std::string_view(given)), QString::fromUtf8(shown)) << given;
    for (const bool compact : {false, true}) {
        const AIBadge badge(QStringLiteral("Claude Code"), compact);
        EXPECT_EQ(badge.toolTip(), QStringLiteral("Made by Claude Code"));
        EXPECT_EQ(badge.accessibleName(), QStringLiteral("Made by Claude Code"));
    }
    EXPECT_LT(AIBadge(QStringLiteral("Claude Code"), false).sizeHint().width(),
              AIBadge(QStringLiteral("Claude Codes"), false).sizeHint().width());
}

// The runs of text `list` paints in `rect` of its viewport alone.
std::vector<QString> paintedIn(QAbstractItemView* list, const QRect& rect) {
    test::paintedText::TextDevice device(list->viewport()->size(), list->viewport());
    list->viewport()->render(&device, QPoint(), QRegion(rect), QWidget::RenderFlags());
    return device.texts();
}

// The fourth quarter's payroll withholding paid in part and then marked filed in the window on
// the demo books, each by the keys of its sheet: the activity log says what each step moved and
// names the return as the taxes page does, and the filing's undo note names the return, not
// its days.
TEST(ActivityWindowTest, ATaxReturnsPaymentAndFilingSayWhatTheyDidAndItsUndoNamesTheReturn) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        test::DemoWindow w(size.size);
        AppStore& store = *w.store;
        QWidget* window = w.window.get();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        store.setToday(*SampleData::pinnedToday(store.workspace()));
        const auto withholding = std::ranges::find_if(store.workspace().accounts,
                                                      [](const Account& a) { return a.code == "2150"; });
        ASSERT_NE(withholding, store.workspace().accounts.end());
        const Uuid account = withholding->id;
        const LocalDate quarter(2026, 10, 1);

        store.setSheet(EditorSheet{sheets::TaxPayment{account, quarter}});
        test::letEventsRun();
        ASSERT_TRUE(w.layer().sheet());
        test::pressKey(window, Qt::Key_A, Qt::ControlModifier);
        test::typeText(window, QStringLiteral("500"));
        test::pressKey(window, Qt::Key_Return);
        // The quarter's last day paid: the books offer to close through it; Escape is Not now.
        ASSERT_TRUE(w.layer().sheet());
        EXPECT_EQ(w.layer().sheet()->objectName(), QStringLiteral("closeOffer")) << "the payment was not recorded";
        test::pressKey(window, Qt::Key_Escape);
        ASSERT_FALSE(w.layer().sheet());
        store.setSheet(EditorSheet{sheets::TaxFilingSheet{account, quarter}});
        test::letEventsRun();
        ASSERT_TRUE(w.layer().sheet());
        // Filed as not paid yet, the choice of the select the sheet opens on: Ctrl+Return files
        // from there, where Return would open its list.
        test::pressKey(window, Qt::Key_Return, Qt::ControlModifier);
        ASSERT_FALSE(w.layer().sheet()) << "the return was not filed";

        const std::size_t count = store.workspace().history.size();
        const Uuid paid = store.workspace().history[count - 2].id;
        const Uuid filed = store.workspace().history[count - 1].id;
        store.setScreen(Screen::agents);
        test::letEventsRun();
        auto* page = qobject_cast<ActivityView*>(w.page());
        ASSERT_NE(page, nullptr);
        const auto says = [&](const Uuid& id, const char* text) {
            const std::vector<QString> painted = paintedIn(page->list(), page->list()->lineRect(id));
            return std::ranges::find(painted, QString::fromUtf8(text)) != painted.end();
        };
        EXPECT_TRUE(says(paid, "Recorded a payment on the tax return for Q4 2026"));
        EXPECT_TRUE(says(paid, "Payroll withholding · $500.00 · with its entry"));
        EXPECT_TRUE(says(filed, "Filed the tax return for Q4 2026"));

        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {}, page->list()->lineRect(filed).center());
        settle();
        ASSERT_TRUE(page->panel());
        auto* note = page->panel()->findChild<QWidget*>(QStringLiteral("undoNote"));
        ASSERT_NE(note, nullptr);
        QStringList words;
        for (const QLabel* label : note->findChildren<QLabel*>())
            if (!label->text().isEmpty()) words << label->text();
        EXPECT_TRUE(words.contains(
            QStringLiteral("Undo puts the tax return for Q4 2026 back the way it was, as one new change you can redo.")))
            << words.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(test::isOnScreen(note));
    }
}

// The demo books in a window of `size` (active from the start), showing the activity log.
std::unique_ptr<test::DemoWindow> demoOnActivity(QSize size) {
    auto w = std::make_unique<test::DemoWindow>(size);
    w->store->setScreen(Screen::agents);
    test::letEventsRun();
    return w;
}

// A contact renamed, then Ctrl+Z, Ctrl+Shift+Z and Ctrl+Z in the window: the rename is gone from
// the books, and the activity log says so: its row reads "Undone", its panel offers Redo and no
// Undo anyway; Redo brings the rename back and the row stands in effect again.
TEST(ActivityWindowTest, AChangeUndoneRedoneAndUndoneAgainReadsUndone) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        const auto w = demoOnActivity(size.size);
        AppStore& store = *w->store;
        QWidget* window = w->window.get();
        const Contact before = store.workspace().contacts.front();
        store.update([&](Workspace& books) {
            Contact renamed = before;
            renamed.name = "Harbor Renamed Ltd";
            books.contacts.replace(0, renamed);
        });
        test::letEventsRun();
        const Uuid renaming = store.workspace().history.back().id;
        const auto name = [&] { return store.workspace().contacts.front().name; };
        test::pressKey(window, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(name(), before.name);
        test::pressKey(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(name(), "Harbor Renamed Ltd");
        test::pressKey(window, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(name(), before.name);

        auto* page = qobject_cast<ActivityView*>(w->page());
        ASSERT_NE(page, nullptr);
        const auto rowSays = [&](const QString& text) {
            const std::vector<QString> painted = paintedIn(page->list(), page->list()->lineRect(renaming));
            return std::ranges::any_of(painted, [&](const QString& p) { return p.startsWith(text); });
        };
        ASSERT_FALSE(page->list()->lineRect(renaming).isEmpty());
        EXPECT_TRUE(rowSays(QStringLiteral("Undone")));
        EXPECT_TRUE(rowSays(QStringLiteral("Undone by you at ")));

        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {}, page->list()->lineRect(renaming).center());
        settle();
        ASSERT_TRUE(page->panel());
        EXPECT_FALSE(page->panel()->findChild<QWidget*>(QStringLiteral("undoChange"))) << "Undo anyway offered";
        auto* redo = page->panel()->findChild<QWidget*>(QStringLiteral("redoChange"));
        ASSERT_NE(redo, nullptr);
        EXPECT_TRUE(test::isOnScreen(redo));
        test::click(redo);
        settle();
        EXPECT_EQ(name(), "Harbor Renamed Ltd");
        EXPECT_FALSE(rowSays(QStringLiteral("Undone")));
    }
}

// An entry recorded, Ctrl+Z, and the next entry recorded under the number it freed: Redo on the
// undone entry's panel would give two entries one number, so it is refused with the reason, the
// books keep one entry of that number and the row still reads undone with its Redo.
TEST(ActivityWindowTest, ARedoUnderANumberTakenSinceIsRefusedWithTheReason) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        const auto w = demoOnActivity(size.size);
        AppStore& store = *w->store;
        QWidget* window = w->window.get();
        const auto record = [&](const char* memo) {
            store.update([&](Workspace& books) {
                JournalEntry entry = books.entries.back();
                entry.id = Uuid::random();
                for (JournalLine& line : entry.lines) line.id = Uuid::random();
                entry.number = nextEntryNumber(books, entry.date);
                entry.memo = memo;
                books.entries.append(entry);
            });
            test::letEventsRun();
            return store.workspace().entries.back().number;
        };
        const std::string number = record("Taxi fare");
        const Uuid recording = store.workspace().history.back().id;
        test::pressKey(window, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(record("Coffee beans"), number);
        const auto carrying = [&] {
            return std::ranges::count_if(store.workspace().entries, [&](const JournalEntry& e) { return e.number == number; });
        };

        auto* page = qobject_cast<ActivityView*>(w->page());
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->list()->lineRect(recording).isEmpty());
        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {}, page->list()->lineRect(recording).center());
        settle();
        ASSERT_TRUE(page->panel());
        auto* redo = page->panel()->findChild<QWidget*>(QStringLiteral("redoChange"));
        ASSERT_NE(redo, nullptr);
        test::click(redo);
        settle();
        ASSERT_TRUE(store.alert().has_value());
        EXPECT_EQ(store.alert()->title, QStringLiteral("Couldn’t undo"));
        EXPECT_EQ(store.alert()->message, QString::fromStdString(number) +
                                              QStringLiteral(" is now the number of another record. Undoing this "
                                                             "would give two records the same number."));
        store.setAlert(std::nullopt);
        settle();
        EXPECT_EQ(carrying(), 1);
        const std::vector<QString> painted = paintedIn(page->list(), page->list()->lineRect(recording));
        EXPECT_TRUE(std::ranges::any_of(painted, [](const QString& p) { return p.startsWith(QStringLiteral("Undone")); }));
    }
}

// Two payments an agent made on one invoice, the second a day after the first: "Undo anyway" on
// the first would put the invoice back without the second while its bank entry stayed posted,
// so the first's panel offers no undo and says which later change goes first. Once the second is
// undone, the first is undone as it stands, and receivables still equal the open invoices.
TEST(ActivityWindowTest, AnAgentsPaymentWithALaterPaymentOnItsInvoiceNamesItInsteadOfUndoingAnyway) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        Workspace books = test::demoSample();
        const auto unpaid = std::ranges::find_if(books.documents, [&](const BusinessDocument& d) {
            return d.kind == DocumentKind::invoice && d.status == DocumentStatus::issued && !d.isCreditNote() &&
                   d.currency == books.reporting && d.balanceDue(books.taxCodes.toVector()) > Decimal(100);
        });
        ASSERT_NE(unpaid, books.documents.end());
        const Uuid invoice = unpaid->id;
        const Decimal due = unpaid->balanceDue(books.taxCodes.toVector());
        const Uuid bank = std::ranges::find_if(books.accounts, [](const Account& a) { return a.isBank; })->id;
        double when = books.history.back().date;
        const auto pay = [&](LocalDate day, const Decimal& amount) {
            const Workspace before = books;
            (void)recordPayment(books, invoice, day, amount, Decimal(1), bank);
            return *recordChange(books, before, ChangeAuthor::agent("Month-End Helper", "mcp"), when += 86'400);
        };
        const Decimal first = (due / Decimal(4)).rounded(2, RoundingMode::plain);
        const ChangeSet earlier = pay(LocalDate(2026, 12, 29), first);
        const ChangeSet later = pay(LocalDate(2026, 12, 30), due - first);
        test::DemoWindow w(size.size, books);
        AppStore& store = *w.store;
        store.setScreen(Screen::agents);
        test::letEventsRun();
        auto* page = qobject_cast<ActivityView*>(w.page());
        ASSERT_NE(page, nullptr);
        const auto open = [&](const Uuid& id) {
            ASSERT_FALSE(page->list()->lineRect(id).isEmpty());
            QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {}, page->list()->lineRect(id).center());
            settle();
            ASSERT_TRUE(page->panel());
        };
        const auto noteSays = [&] {
            QStringList words;
            if (auto* note = page->panel()->findChild<QWidget*>(QStringLiteral("undoProblem")))
                for (const QLabel* label : note->findChildren<QLabel*>()) words << label->text();
            return words.join(QLatin1Char(' '));
        };
        open(earlier.id);
        auto* undo = page->panel()->findChild<QWidget*>(QStringLiteral("undoChange"));
        ASSERT_NE(undo, nullptr);
        EXPECT_FALSE(undo->isEnabled()) << "Undo anyway offered";
        EXPECT_TRUE(noteSays().contains(QStringLiteral("A later change to these records also changed")))
            << noteSays().toStdString();
        EXPECT_TRUE(noteSays().contains(QStringLiteral("Undo that change first."))) << noteSays().toStdString();
        // Nor does its row, which once asked "Undo change" and then refused with another reason.
        EXPECT_TRUE(page->list()->controlRect(earlier.id, QStringLiteral("undo")).isEmpty()) << "the row offers Undo";
        store.confirmUndo(std::vector<ChangeSet>{earlier});
        EXPECT_FALSE(store.confirmation()) << "a question about an undo the books refuse";
        ASSERT_TRUE(store.alert());
        EXPECT_TRUE(store.alert()->message.contains(QStringLiteral("Undo that change first.")))
            << store.alert()->message.toStdString();
        store.setAlert(std::nullopt);
        settle();

        for (const ChangeSet* set : {&later, &earlier}) {
            open(set->id);
            undo = page->panel()->findChild<QWidget*>(QStringLiteral("undoChange"));
            ASSERT_NE(undo, nullptr);
            ASSERT_TRUE(undo->isEnabled());
            test::click(undo);
            ASSERT_TRUE(store.confirmation());
            store.confirmation()->action();
            store.setConfirmation(std::nullopt);
            settle();
            EXPECT_FALSE(store.alert()) << store.alert()->message.toStdString();
        }
        const BusinessDocument& back = *std::ranges::find(store.workspace().documents, invoice, &BusinessDocument::id);
        EXPECT_TRUE(back.payments.empty());
        const std::optional<ControlCheck> receivable =
            controlCheck(store.workspace(), DocumentKind::invoice, LocalDate(2099, 12, 31));
        ASSERT_TRUE(receivable);
        EXPECT_TRUE(receivable->difference().isZero()) << receivable->ledger.toString() << " against "
                                                       << receivable->openDocuments.toString();
    }
}

} // namespace
} // namespace kelvo
