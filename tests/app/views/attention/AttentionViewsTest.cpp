// The bell, its list and its rows offscreen: what a click runs, the inline question, the tabs,
// the gear and the recent changes, and grabs of the bell and its list.
//
// With KELVO_ATTENTION_SHOTS set to a folder, the grabs are written there as PNG files in
// light, dark and Arabic, for review.

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

#include "app/l10n/L10n.h"
#include "app/store/AppStore.h"
#include "app/store/state/ActivityState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/attention/AttentionBell.h"
#include "app/views/attention/AttentionFeed.h"
#include "app/views/attention/AttentionList.h"
#include "app/views/attention/AttentionRow.h"
#include "app/views/attention/NeedsYouList.h"
#include "app/views/attention/RecentActivityList.h"
#include "app/views/attention/AttentionItems.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/records/PendingChange.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// Runs four rounds because handling one event can post another. processEvents leaves deleteLater
// requests pending when no outer event loop is running, so each round also sends the deferred
// deletes by hand. Without that, closed popovers could still be found by the checks that follow.
void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window with the bell in its top trailing corner, over a store of `books`.
struct BellWindow {
    // Members are built in this order and destroyed in reverse. The folder must exist before the
    // preferences path is made in it, and the window, which owns the bell, goes before the context
    // and the store that the bell was given by reference.
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    ViewContext context;
    QWidget window;
    AttentionBell* bell = nullptr;
    std::vector<int> launcher;

    // The day is fixed so that items depending on a date, such as overdue ones, don't change with
    // the day the test runs.
    explicit BellWindow(Workspace books, QSize size = QSize(620, 760), LocalDate today = test::day("2026-12-31")) {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
        // Set before the bell is built, so its first list is already made for this day.
        store->setToday(today);
        window.resize(size);
        // The window is the parent and deletes the bell. The callback keeps every count it is
        // given, so a test can check how many times it ran as well as the values.
        bell = new AttentionBell(
            *store, context, [this](int count) { launcher.push_back(count); }, &window);
        window.show();
        settle();
        placeBell();
    }
    // Left to right, a window 620 wide and a bell 30 wide give x = 620 - 60 - 30 = 530. Right to
    // left, x is 60. The result depends on the direction and width at the time of the call, so it
    // has to be called again when either changes.
    void placeBell() {
        const int x = window.layoutDirection() == Qt::RightToLeft ? 60 : window.width() - 60 - bell->width();
        bell->move(x, 12);
    }
    // Null while the list is closed, so callers check it before use, and fetch it again after the
    // list has been closed and reopened.
    [[nodiscard]] AttentionList* list() const { return bell->list(); }
    [[nodiscard]] std::vector<PopoverSurface*> popovers() { return OverlayLayer::of(&window)->popovers(); }
};

// Books with one item of a few kinds: an overdue invoice, a bill, an agent waiting and a draft.
Workspace smallBooks() {
    Workspace books = test::demoSample();
    books.id = Uuid::random(); // not the demo books: the launcher is told the count
    return books;
}

TEST(AttentionViewsTest, TheBellShowsTheCountAndOpensItsListWithTheStore) {
    BellWindow f(smallBooks());
    const std::size_t count = f.bell->items().size();
    // The sample's exact count isn't fixed here. The test needs at least one item, and compares
    // the bell, the tooltip and the list with each other.
    ASSERT_GT(count, 0U);
    EXPECT_EQ(f.bell->toolTip(), QStringLiteral("Needs you: %1").arg(count));
    EXPECT_EQ(f.bell->accessibleName(), f.bell->toolTip());
    // Books without a file count as demo books for the launcher: no badge there.
    EXPECT_EQ(f.launcher, std::vector<int>{0});

    // The click is checked through the store's flag first and the widget second, as the open state
    // lives in the store and the list follows it.
    QTest::mouseClick(f.bell, Qt::LeftButton);
    settle();
    EXPECT_TRUE(f.store->isAttentionOpen());
    ASSERT_TRUE(f.list());
    EXPECT_EQ(f.list()->tab(), QStringLiteral("Needs you"));
    EXPECT_EQ(f.list()->width(), 440);
    EXPECT_EQ(f.list()->needsYou()->items().size(), count);

    // Escape dismisses it and the store follows; the store opens it again.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the list, so the result doesn't depend on which widget has the keyboard
    // focus offscreen.
    QApplication::sendEvent(f.list(), &escape);
    settle();
    EXPECT_FALSE(f.store->isAttentionOpen());
    EXPECT_TRUE(f.popovers().empty());
    // No click this time: setting the flag alone has to bring the list up, and clearing it has to
    // take it down.
    f.store->setAttentionOpen(true);
    settle();
    EXPECT_TRUE(f.list());
    f.store->setAttentionOpen(false);
    settle();
    EXPECT_TRUE(f.popovers().empty());
}

TEST(AttentionViewsTest, WithNothingToDoTheListOpensOnActivity) {
    Workspace books;
    books.id = Uuid::random();
    BellWindow f(books);
    EXPECT_EQ(f.bell->toolTip(), QStringLiteral("Nothing needs you"));
    // Opened by the flag, so the starting tab is picked by the list itself. With items it is Needs
    // you, as in the test above; with none it is Activity.
    f.store->setAttentionOpen(true);
    settle();
    ASSERT_TRUE(f.list());
    EXPECT_EQ(f.list()->tab(), QStringLiteral("Activity"));
    auto* noChanges = f.list()->findChild<QWidget*>(QStringLiteral("noChanges"));
    ASSERT_TRUE(noChanges);
    // isVisible is true when the widget and all its parents are shown, so this also proves that
    // the Activity page is the current one.
    EXPECT_TRUE(noChanges->isVisible());
    auto* tabs = f.list()->findChild<Tabs*>(QStringLiteral("attentionTabs"));
    ASSERT_TRUE(tabs);
    tabs->tab(QStringLiteral("Needs you"))->click();
    settle();
    EXPECT_TRUE(f.list()->findChild<QWidget*>(QStringLiteral("allClear"))->isVisible());
}

// An item whose action counts its runs.
AttentionItem countingItem(int& runs, bool asks) {
    // The item holds a reference to the caller's counter, so the counter has to outlive any run of
    // the item.
    AttentionItem item;
    item.id = asks ? "revalue-2026-02-28" : "overdue";
    item.symbol = QStringLiteral("sparkles");
    item.title = QStringLiteral("Something");
    item.action = "Open";
    item.group = AttentionGroup::books;
    // Having a confirm is what makes the list ask first. Without one, activating the item performs
    // it at once.
    if (asks) item.confirm = AttentionConfirm{QStringLiteral("Revalue 2 holdings?"), QStringLiteral("Revalue")};
    item.perform = [&runs] { ++runs; };
    return item;
}

TEST(AttentionViewsTest, AClickRunsAnItemOnceOrFirstAsksItsQuestion) {
    QWidget window;
    window.resize(600, 400);
    int runs = 0;
    int closes = 0;
    // The callback stands for closing the surrounding list. It is counted apart from the runs, so
    // the test can see that the two go together.
    auto* list = new NeedsYouList([&closes] { ++closes; }, &window);
    list->setItems({countingItem(runs, false), countingItem(runs, true)});
    // No layout manages the list here, so it is given its hinted height by hand. The rows then lie
    // inside the widget, and the centre of lineRect is a point that a click can hit.
    list->resize(440, list->sizeHint().height());
    window.show();
    settle();
    ASSERT_EQ(list->lines().size(), 3U); // the heading, then the two rows

    // Lines are counted with the headings: 0 is the heading, 1 the plain item and 2 the one that
    // asks. Both items are in the same group, hence the single heading.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->lineRect(1).center());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(closes, 1);

    // The question: Cancel and Escape run nothing.
    list->activate(2);
    // Checked without a settle, so the question has to be open by the time activate returns.
    // Neither counter has moved.
    ASSERT_EQ(OverlayLayer::of(&window)->popovers().size(), 1U);
    EXPECT_EQ(list->askingID(), "revalue-2026-02-28");
    OverlayLayer::of(&window)->popovers()[0]->findChild<StyledButton*>(QStringLiteral("cancel"))->click();
    settle();
    EXPECT_FALSE(list->askingID());
    EXPECT_TRUE(OverlayLayer::of(&window)->popovers().empty());
    list->activate(2);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the content of the popover, where the question takes its keys, not to the
    // list behind it.
    QApplication::sendEvent(OverlayLayer::of(&window)->popovers()[0]->content(), &escape);
    settle();
    EXPECT_FALSE(list->askingID());
    EXPECT_EQ(runs, 1);

    // Return confirms: the item runs once, the question and the list close.
    list->activate(2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(OverlayLayer::of(&window)->popovers()[0]->content(), &enter);
    settle();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(OverlayLayer::of(&window)->popovers().empty());

    // The confirming button does the same.
    list->activate(2);
    OverlayLayer::of(&window)->popovers()[0]->findChild<StyledButton*>(QStringLiteral("confirm"))->click();
    settle();
    // Three runs in all: the plain click, Return and the confirming button. Cancel and Escape
    // added nothing, and each run closed the list once.
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(closes, 3);
}

TEST(AttentionViewsTest, PointingAtARowShowsItsActionAndAQuestionKeepsIt) {
    QWidget window;
    window.resize(600, 400);
    int runs = 0;
    auto* list = new NeedsYouList({}, &window);
    list->setItems({countingItem(runs, true)});
    list->resize(440, list->sizeHint().height());
    window.show();
    settle();
    // No button is held, which makes this a hover. Qt hands such a move only to a widget with
    // mouse tracking on, so the check below also depends on the list having it.
    QMouseEvent move(QEvent::MouseMove, QPointF(list->lineRect(1).center()),
                     list->mapToGlobal(QPointF(list->lineRect(1).center())), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list, &move);
    EXPECT_EQ(list->hoveredLine(), 1U);
    list->activate(1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list, &leave);
    // Hover and question are separate states: leaving clears the first and must not touch the
    // second.
    EXPECT_FALSE(list->hoveredLine());
    EXPECT_TRUE(list->askingID()); // the pill stays while asking
    // The question goes when its item does.
    list->setItems({});
    settle();
    EXPECT_FALSE(list->askingID());
    EXPECT_TRUE(OverlayLayer::of(&window)->popovers().empty());
    EXPECT_EQ(runs, 0);
}

TEST(AttentionViewsTest, ARowOnItsOwnRunsItsActionAndNothingElse) {
    QWidget window;
    int runs = 0;
    auto* row = new AttentionRow(countingItem(runs, false), {}, &window);
    row->resize(440, 50);
    window.show();
    settle();
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    // The hint comes from the row itself and isn't set by the resize above; the two merely agree
    // on 50.
    EXPECT_EQ(row->sizeHint().height(), 50);
}

TEST(AttentionViewsTest, TheGearAndTheRecentChangesLeadOutOfTheList) {
    Workspace books = smallBooks();
    BellWindow f(books);
    f.store->setAttentionOpen(true);
    settle();
    ASSERT_TRUE(f.list());
    // The gear does three things at once: it changes the screen, picks the section within settings
    // and closes the list.
    f.list()->findChild<QAbstractButton*>(QStringLiteral("notificationSettings"))->click();
    settle();
    EXPECT_EQ(f.store->screen(), Screen::settings);
    EXPECT_EQ(f.store->state<SettingsState>().settingsSection, SettingsSection::notifications);
    EXPECT_FALSE(f.store->isAttentionOpen());

    // The gear closed the list, so it is opened again and its children are looked up afresh.
    // Pointers from before the close must not be reused.
    f.store->setAttentionOpen(true);
    settle();
    f.list()->findChild<Tabs*>(QStringLiteral("attentionTabs"))->tab(QStringLiteral("Activity"))->click();
    settle();
    auto* recent = f.list()->findChild<RecentActivityList*>();
    ASSERT_TRUE(recent);
    ASSERT_FALSE(recent->rows().empty());
    // Copied by value, because the click below closes the list that holds these rows.
    const Uuid first = recent->rows().front().id;
    // The focus check further down holds only if the button found here belongs to the front row.
    recent->findChild<QAbstractButton*>(QStringLiteral("recentActivityRow"))->click();
    settle();
    EXPECT_EQ(f.store->screen(), Screen::agents);
    EXPECT_EQ(f.store->state<ActivityState>().activityFocusID, first);
    EXPECT_FALSE(f.store->isAttentionOpen());

    // The row click already left the store on the agents screen. Moving away first means the last
    // check can't pass on that leftover.
    f.store->setScreen(Screen::overview);
    f.store->setAttentionOpen(true);
    settle();
    f.list()->findChild<Tabs*>(QStringLiteral("attentionTabs"))->tab(QStringLiteral("Activity"))->click();
    settle();
    f.list()->findChild<QAbstractButton*>(QStringLiteral("openAllActivity"))->click();
    settle();
    EXPECT_EQ(f.store->screen(), Screen::agents);
    EXPECT_FALSE(f.store->isAttentionOpen());
}

TEST(AttentionViewsTest, AnOpenListFollowsTheBooks) {
    BellWindow f(smallBooks());
    f.store->setAttentionOpen(true);
    settle();
    // Kept as a starting point, so the test holds however many items the sample brings.
    const std::size_t before = f.list()->needsYou()->items().size();
    // The change goes through the store while the list is open. One pending change makes one item,
    // and the open list must take it in without being reopened.
    f.store->update([](Workspace& books) {
        PendingChange change;
        change.id = Uuid::random();
        change.agent = "Zed";
        change.summary = "Record the rent";
        books.pending.append(change);
    });
    settle();
    EXPECT_EQ(f.list()->needsYou()->items().size(), before + 1);
    EXPECT_EQ(f.bell->toolTip(), QStringLiteral("Needs you: %1").arg(before + 1));
}

// Every screen has a bell: a page built anew takes the store's list as it stands, and a change
// of the books reaches every bell from one new list.
TEST(AttentionViewsTest, EveryBellOfAStoreSharesOneList) {
    BellWindow f(smallBooks());
    AttentionFeed& feed = AttentionFeed::of(*f.store);
    // Comparing addresses shows that a second ask gives the same object, not an equal copy.
    EXPECT_EQ(&AttentionFeed::of(*f.store), &feed);
    // Built after the first bell and compared with no settle between, so it has to have its items
    // from the start. It is given an empty launcher callback.
    auto* second = new AttentionBell(*f.store, f.context, {}, &f.window);
    EXPECT_EQ(second->items().size(), f.bell->items().size());
    const std::size_t before = feed.items().size();
    f.store->update([](Workspace& books) {
        PendingChange change;
        change.id = Uuid::random();
        change.agent = "Zed";
        books.pending.append(change);
    });
    EXPECT_EQ(feed.items().size(), before + 1); // made afresh on the first ask after the change
    // The feed answers at once when asked, while the bells are checked after the posted events
    // have run.
    settle();
    EXPECT_EQ(f.bell->items().size(), before + 1);
    EXPECT_EQ(second->items().size(), before + 1);
}

// The grabs: not blank, the list's width, and the files for review when asked for.
TEST(AttentionViewsTest, TheBellAndItsListRenderLightDarkAndRightToLeft) {
    // Snapshot mode and the appearance are set on Theme itself and so reach beyond this test; the
    // last two lines set them again for whatever runs next.
    Theme::setSnapshot(true);
    // With the variable unset the string is empty: nothing is written, but the grabs are still
    // made and checked.
    const QString shots = qEnvironmentVariable("KELVO_ATTENTION_SHOTS");
    if (!shots.isEmpty()) QDir().mkpath(shots);
    struct Shot {
        const char* name;
        Appearance appearance;
        AppLanguage language;
        std::function<void(BellWindow&)> setUp;
    };
    // The inner lambda keeps the bare pointer, which is fine for string literals, as they live as
    // long as the program. The Arabic shots use the same English text, so a tab is found by its
    // key and not by what it shows.
    const auto openOn = [](const char* tab) {
        return [tab](BellWindow& f) {
            f.store->setAttentionOpen(true);
            settle();
            f.list()->findChild<Tabs*>(QStringLiteral("attentionTabs"))->tab(QString::fromLatin1(tab))->click();
        };
    };
    const auto asking = [](BellWindow& f) {
        f.store->setAttentionOpen(true);
        settle();
        NeedsYouList* list = f.list()->needsYou();
        // Lines and items have different indexes because headings take up lines. A heading has no
        // item to look up, so isHeading has to be tested first; activate then takes the line's
        // index.
        for (std::size_t i = 0; i < list->lines().size(); ++i)
            if (!list->lines()[i].isHeading && list->items()[list->lines()[i].item].confirm) list->activate(i);
    };
    const std::vector<Shot> shots_{
        {"needs-you-dark", Appearance::dark, AppLanguage::en, openOn("Needs you")},
        {"needs-you-light", Appearance::light, AppLanguage::en, openOn("Needs you")},
        {"needs-you-ar", Appearance::dark, AppLanguage::ar, openOn("Needs you")},
        {"activity-dark", Appearance::dark, AppLanguage::en, openOn("Activity")},
        {"activity-light", Appearance::light, AppLanguage::en, openOn("Activity")},
        {"activity-ar", Appearance::light, AppLanguage::ar, openOn("Activity")},
        {"confirm-light", Appearance::light, AppLanguage::en, asking},
        {"confirm-ar", Appearance::dark, AppLanguage::ar, asking},
        {"bell-dark", Appearance::dark, AppLanguage::en, [](BellWindow&) {}},
    };
    for (const Shot& shot : shots_) {
        SCOPED_TRACE(shot.name);
        // Lives until the end of the round and comes before the books and the window, so both are
        // made in the shot's language.
        const test::ScopedLanguage inLanguage(shot.language);
        Theme::setAppearanceSetting(shot.appearance == Appearance::dark ? AppearanceSetting::dark
                                                                        : AppearanceSetting::light);
        Workspace books = smallBooks();
        // Times of the recent changes read from a moment just after the newest of them.
        const FixedClock clock(books.history.empty() ? 0 : books.history.back().date + 3 * 3600);
        // An agent waiting besides the demo books' own items.
        books.pending.append(PendingChange{Uuid::random(), "Claude", 0, "post_entry", "{}", "Record the rent", {}, {}});
        BellWindow f(std::move(books), QSize(620, 800), test::day("2026-12-31"));
        // The constructor placed the bell before this direction was set. It is placed again after
        // it, which puts it at x = 60 for Arabic.
        f.window.setLayoutDirection(QApplication::layoutDirection());
        f.placeBell();
        // A pointer resting over the bell could draw it in its hovered look and make the grab vary
        // from run to run.
        QTest::mouseMove(&f.window, QPoint(2, f.window.height() - 2)); // not over the bell
        shot.setUp(f);
        settle();
        const QImage image = f.window.grab().toImage();
        ASSERT_FALSE(image.isNull());
        // Not blank: a grid over the list, or over the bell alone, meets several colours.
        const QImage sampled = f.list() ? image : f.bell->grab().toImage();
        // A grid step of 17 over 620 by 800 pixels reads 37 columns and 47 rows, enough to meet
        // text and icons. The bell is much smaller and is read in steps of 3.
        std::set<QRgb> colours;
        for (int y = 1; y < sampled.height(); y += f.list() ? 17 : 3)
            for (int x = 1; x < sampled.width(); x += f.list() ? 17 : 3) colours.insert(sampled.pixel(x, y));
        // A blank grab has one colour. Asking for three also fails one that shows just a
        // background and a single flat shape.
        EXPECT_GE(colours.size(), 3U);
        if (!shots.isEmpty())
            image.save(shots + QStringLiteral("/attention-") + QString::fromLatin1(shot.name) + QStringLiteral(".png"));
    }
    // The badges, each on its own.
    for (const auto& [count, label] :
         std::vector<std::pair<int, const char*>>{{0, "0"}, {2, "2"}, {19, "19"}, {105, "99plus"}}) {
        const test::ScopedLanguage inEnglish(AppLanguage::en);
        Theme::setAppearanceSetting(AppearanceSetting::light);
        Workspace books;
        books.id = Uuid::random();
        // Drafts are a simple way to reach an exact count: each one makes one item, so 19 drafts
        // should give a badge of 19.
        for (int i = 0; i < count; ++i) {
            JournalEntry draft;
            draft.id = Uuid::random();
            draft.number = std::to_string(i + 1);
            draft.status = EntryStatus::draft;
            books.entries.append(draft);
        }
        BellWindow f(std::move(books), QSize(80, 52));
        QTest::mouseMove(&f.window, QPoint(2, 50));
        // An absent badge and an empty one are taken as the same for 0. Up to 99 the number itself
        // is expected, so 19 gives 19, and 105 gives 99+.
        EXPECT_EQ(f.bell->face().badge.value_or(QString()), count == 0   ? QString()
                                                            : count > 99 ? QStringLiteral("99+")
                                                                         : QString::number(count));
        const QImage image = f.bell->grab().toImage();
        if (!shots.isEmpty())
            image.save(shots + QStringLiteral("/bell-badge-") + QString::fromLatin1(label) + QStringLiteral(".png"));
    }
    Theme::setSnapshot(false);
    Theme::setAppearanceSetting(AppearanceSetting::dark);
}

} // namespace
} // namespace kelvo
