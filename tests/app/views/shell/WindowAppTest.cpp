// The window app around the main window: the menu bar's commands and their enable rules, the
// document preview windows, and widening a window that opened too narrow.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTest>
#include <QUndoGroup>
#include <gtest/gtest.h>

#include "ShellTestSupport.h"

#include <fstream>

#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/store/ScreenRegistry.h"
#include "app/store/state/HelpState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/shell/AppMenus.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/NewWorkspaceSheet.h"
#include "app/views/shell/PreviewWindows.h"
#include "app/views/shell/TrashWorkspaceSheet.h"
#include "app/views/shell/MenuCommands.h"
#include "app/views/shell/model/SwitcherModel.h"
#include "app/views/shell/model/WindowFit.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "support/ProgramPaths.h"
#include "support/SampleBooks.h"
#include "support/ScreenListTesting.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

void settle() { test::settleShell(); }

// Open panels that give the answer a test put in.
struct AnsweringPanels final : FilePanels {
    // Answers both panels: empty stands for a panel the user cancelled, a path for the file
    // chosen.
    std::optional<std::filesystem::path> answer;
    // Counts the open panel only; saveBooks answers without counting.
    int asked = 0;
    std::optional<std::filesystem::path> saveBooks(const QString&, const QString&) override { return answer; }
    std::optional<std::filesystem::path> openBooks(const QString&) override {
        ++asked;
        return answer;
    }
};

// The ground the window tests share: a temporary folder, preferences in it, panels that answer by
// themselves and counters for the two hooks. Stores and menus made here point back into the
// fixture, so a test keeps them as locals, which are gone before these members are.
struct WindowAppTest : ::testing::Test {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    // Shared with the stores made by storeOn, so a test can change the answer after its store
    // exists.
    std::shared_ptr<AnsweringPanels> panels = std::make_shared<AnsweringPanels>();
    int finds = 0;
    int quits = 0;

    WindowAppTest() { Theme::setSnapshot(true); }
    ~WindowAppTest() override {
        // Settles while the snapshot setting is still on. The setting belongs to Theme and not to
        // this object, so it has to be taken back here or it would carry over into later tests.
        settle();
        Theme::setSnapshot(false);
    }

    // With a path, the sample is written there first, so the store starts on a file that exists
    // and holds the same books. With nullopt the store has books in memory and no file.
    std::unique_ptr<AppStore> storeOn(std::optional<std::filesystem::path> file) {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        options.panels = panels;
        std::optional<WorkspaceFile> books;
        if (file) {
            books = WorkspaceFile(*file);
            books->save(test::demoSample());
        }
        return std::make_unique<AppStore>(test::demoSample(), std::move(books), std::move(options));
    }

    /// A books file named `name`, its books called `booksName` (the sample's own name when none).
    std::filesystem::path booksFile(const std::string& name, std::optional<std::string> booksName = std::nullopt) {
        const std::filesystem::path path = folder / (name + ".kelvo");
        Workspace books = test::demoSample();
        // An empty name is not the same as none: booksFile("Cafe & Bar", "") writes books whose
        // name is empty, while booksFile("Bakery") keeps the sample's name.
        if (booksName) books.name = *booksName;
        WorkspaceFile(path).save(books);
        return path;
    }

    // The hooks hold a pointer to the fixture and add to the same two counters however often the
    // menus are rebuilt.
    [[nodiscard]] MenuHooks hooks() {
        return MenuHooks{[this] { ++finds; }, [this] { ++quits; }};
    }

    // Locks the store with a password check that accepts only "right". The assertion needs a
    // function returning void, and when it fails it leaves only this helper, not the test that
    // called it.
    static void lock(AppStore& store) {
        store.preferences().set("lockEnabled", JSONValue(true));
        // Calls done before it returns, so a test can look at the unlocked state straight after
        // unlock, with no events to wait for.
        store.lock().setPasswordCheck([](TypedPassword typed, std::function<void(PasswordAnswer)> done) {
            PasswordAnswer answer;
            answer.outcome = std::string_view(typed.text()) == "right" ? PasswordAnswer::Outcome::accepted
                                                                       : PasswordAnswer::Outcome::wrong;
            done(answer);
        });
        store.lock().lockForSleep();
        ASSERT_TRUE(store.lock().isLocked());
    }
};

// Finds a command or throws with its id, so a misspelt id fails the test by name instead of
// reading through null. The reference is good only as long as the menus are: a temporary
// menuBar(...) lasts to the end of the full expression, enough to read a flag but not to keep the
// command.
const MenuCommand& command(const std::vector<Menu>& menus, std::string_view id) {
    const MenuCommand* found = findCommand(menus, id);
    if (found == nullptr) throw std::runtime_error("no command " + std::string(id));
    return *found;
}

std::vector<QString> recentTitles(const std::vector<Menu>& menus) {
    std::vector<QString> titles;
    // Index 3 is the Workspace menu, by the order the first menu test pins down. Each recent
    // command becomes its title and its key in one string, such as "Atelier Dupont Ctrl+1", so a
    // comparison covers name, order and digit together.
    for (const MenuCommand& item : menus[3].commands)
        if (item.id.starts_with("recent")) titles.push_back(item.title + QStringLiteral(" ") + item.shortcut.toString());
    return titles;
}

TEST_F(WindowAppTest, TheMenusHoldTheCommandsInTheirPlacesWithDesktopKeys) {
    const auto store = storeOn(std::nullopt);
    const std::vector<Menu> menus = menuBar(*store, hooks());
    std::vector<std::string> ids;
    for (const Menu& menu : menus) ids.push_back(menu.id);
    // The order matters to this file too: recentTitles reaches the Workspace menu by its position.
    EXPECT_EQ(ids, (std::vector<std::string>{"file", "edit", "view", "workspace", "agent", "help"}));
    // Files first, Quit last; Settings under Edit.
    EXPECT_EQ(menus[0].commands.front().id, "newWorkspace");
    EXPECT_EQ(menus[0].commands.back().id, "quit");
    EXPECT_EQ(menus[1].commands.back().id, "settings");
    struct Row {
        const char* id;
        QKeySequence keys;
    };
    // Keys that Qt knows as standard ones are compared with the platform's own binding, the others
    // with a fixed text. An empty QKeySequence means the command must have no key.
    const Row rows[] = {
        {"newWorkspace", QKeySequence(QKeySequence::New)},
        {"open", QKeySequence(QKeySequence::Open)},
        {"newTransaction", QKeySequence(QStringLiteral("Ctrl+Shift+N"))},
        {"save", QKeySequence(QKeySequence::Save)},
        {"importAndMerge", QKeySequence(QStringLiteral("Ctrl+Shift+I"))},
        {"exportCopy", QKeySequence(QStringLiteral("Ctrl+Shift+E"))},
        {"quit", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"find", QKeySequence(QKeySequence::Find)},
        {"settings", QKeySequence(QStringLiteral("Ctrl+,"))},
        {"back", QKeySequence(QKeySequence::Back)},
        {"forward", QKeySequence(QKeySequence::Forward)},
        {"commandPalette", QKeySequence(QStringLiteral("Ctrl+K"))},
        {"sidebar", QKeySequence(QStringLiteral("Ctrl+Alt+S"))},
        {"askAgent", QKeySequence(QStringLiteral("Ctrl+J"))},
        {"help", QKeySequence(QKeySequence::HelpContents)},
        {"openFreshSample", QKeySequence()},
        {"showInFileManager", QKeySequence()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(command(menus, row.id).shortcut, row.keys);
    }
    // The table would accept whatever the platform binds to Back and Help; these two lines fix the
    // actual keys.
    EXPECT_EQ(command(menus, "back").shortcut, QKeySequence(QStringLiteral("Alt+Left")));
    EXPECT_EQ(command(menus, "help").shortcut, QKeySequence(Qt::Key_F1));
    EXPECT_EQ(command(menus, "showInFileManager").title, QStringLiteral("Show in File Manager"));
}

TEST_F(WindowAppTest, SaveAndShowInFileManagerNeedABooksFile) {
    const auto inMemory = storeOn(std::nullopt);
    const auto onFile = storeOn(folder / "Studio.kelvo");
    for (const char* id : {"save", "showInFileManager"}) {
        SCOPED_TRACE(id);
        // Each menu bar is built afresh from its store and read before the temporary ends. Both
        // stores share the fixture's preferences, so the books file is what sets them apart.
        EXPECT_FALSE(command(menuBar(*inMemory, hooks()), id).enabled);
        EXPECT_TRUE(command(menuBar(*onFile, hooks()), id).enabled);
    }
}

TEST_F(WindowAppTest, BackAndForwardFollowTheNavigationAndTheSidebarCommandItsState) {
    const auto store = storeOn(std::nullopt);
    // A command's enabled flag and title are plain values taken when menuBar runs. The list is
    // therefore rebuilt after each change of screen; the old one would still show the state before
    // it.
    std::vector<Menu> menus = menuBar(*store, hooks());
    EXPECT_FALSE(command(menus, "back").enabled);
    EXPECT_FALSE(command(menus, "forward").enabled);
    EXPECT_EQ(command(menus, "sidebar").title, QStringLiteral("Hide Sidebar"));

    const Screen first = store->screen();
    // Picks a screen other than the one the store starts on, whichever that is, so that there is a
    // real move for Back to undo.
    store->setScreen(first == Screen::invoices ? Screen::bills : Screen::invoices);
    menus = menuBar(*store, hooks());
    EXPECT_TRUE(command(menus, "back").enabled);
    command(menus, "back").run();
    EXPECT_EQ(store->screen(), first);
    menus = menuBar(*store, hooks());
    EXPECT_FALSE(command(menus, "back").enabled);
    EXPECT_TRUE(command(menus, "forward").enabled);

    command(menus, "sidebar").run();
    EXPECT_TRUE(store->isSidebarCollapsed());
    EXPECT_EQ(command(menuBar(*store, hooks()), "sidebar").title, QStringLiteral("Show Sidebar"));
}

// The Workspace menu calls each recent file by the name of its books, as the switcher does (the
// file's own name only for books without one), and a file gone leaves no gap in the digits.
TEST_F(WindowAppTest, ARecentFileThatIsGoneLeavesNoGapInTheDigits) {
    // The three cases of a name: books called otherwise than their file, a name that sorts last
    // but stands second, and an empty name that falls back to the file's "Cafe & Bar". Sorting by
    // name would put Zeta Trading third, so the expected lists also prove that the order given to
    // setRecentPaths is kept.
    const std::filesystem::path a = booksFile("Atelier", "Atelier Dupont");
    const std::filesystem::path b = booksFile("Bakery", "Zeta Trading");
    const std::filesystem::path c = booksFile("Cafe & Bar", "");
    const auto store = storeOn(std::nullopt);
    store->setRecentPaths({a.string(), b.string(), c.string()});
    EXPECT_EQ(recentTitles(menuBar(*store, hooks())),
              (std::vector<QString>{"Atelier Dupont Ctrl+1", "Zeta Trading Ctrl+2", "Cafe & Bar Ctrl+3"}));
    std::vector<QString> switcher;
    // No open file and an empty home folder are passed, since only the names are compared here.
    for (const RecentRowFace& row : recentRows(store->recentWorkspaces(), std::nullopt, "")) switcher.push_back(row.name);
    EXPECT_EQ(switcher, (std::vector<QString>{"Atelier Dupont", "Zeta Trading", "Cafe & Bar"}))
        << "the switcher and the menu call the books alike";

    // The file goes from the disk without the store being told. The menus built next leave it out,
    // and "Cafe & Bar" moves up from Ctrl+3 to Ctrl+2.
    std::filesystem::remove(b);
    const std::vector<Menu> menus = menuBar(*store, hooks());
    EXPECT_EQ(recentTitles(menus), (std::vector<QString>{"Atelier Dupont Ctrl+1", "Cafe & Bar Ctrl+2"}));
    // The ids count from 0 while the keys count from 1, so "recent1" is the row with Ctrl+2.
    // Opening the right file shows that the command moved up along with its title.
    command(menus, "recent1").run();
    ASSERT_TRUE(store->file().has_value());
    EXPECT_EQ(store->file()->path().filename(), "Cafe & Bar.kelvo");
}

TEST_F(WindowAppTest, ACancelledOpenChangesNothing) {
    const auto store = storeOn(folder / "Studio.kelvo");
    // A copy, not a reference: it has to stay as it was while the store may change.
    const Workspace before = store->workspace();
    // The panel's answer is still empty here, which is how a cancelled panel looks to the store.
    command(menuBar(*store, hooks()), "open").run();
    // Shows that the panel was really asked; without this, a command that did nothing at all would
    // pass the checks below.
    EXPECT_EQ(panels->asked, 1);
    EXPECT_EQ(store->file()->path().filename(), "Studio.kelvo");
    EXPECT_EQ(store->workspace(), before);
    EXPECT_FALSE(store->alert().has_value());

    // A chosen file is opened.
    panels->answer = booksFile("Bakery");
    command(menuBar(*store, hooks()), "open").run();
    EXPECT_EQ(store->file()->path().filename(), "Bakery.kelvo");
}

TEST_F(WindowAppTest, CommandsAreThinCallsIntoTheStore) {
    const auto store = storeOn(std::nullopt);
    // One set of menus serves the whole test. Running a command acts on the store as it is at that
    // moment, so the same palette command first opens and then closes the palette, although its
    // enabled flag and title date from this line.
    const std::vector<Menu> menus = menuBar(*store, hooks());
    command(menus, "commandPalette").run();
    EXPECT_TRUE(store->isCommandMenuOpen());
    command(menus, "commandPalette").run();
    EXPECT_FALSE(store->isCommandMenuOpen());
    command(menus, "askAgent").run();
    EXPECT_TRUE(store->isChatOpen());
    command(menus, "switchWorkspace").run();
    EXPECT_TRUE(store->isSwitcherOpen());
    command(menus, "newWorkspace").run();
    EXPECT_TRUE(store->isCreatingWorkspace());
    command(menus, "newTransaction").run();
    ASSERT_TRUE(store->sheet().has_value());
    EXPECT_TRUE(std::holds_alternative<sheets::Entry>(*store->sheet()));
    command(menus, "settings").run();
    EXPECT_EQ(store->screen(), Screen::settings);
    command(menus, "find").run();
    command(menus, "quit").run();
    // Find and Quit leave the store through the hooks, so their effect is read from the fixture's
    // counters.
    EXPECT_EQ(finds, 1);
    EXPECT_EQ(quits, 1);

    // Help for this screen: a settings section's own page; the help section itself, the list.
    store->openSettings(SettingsSection::fiscal);
    // The first run leads from the fiscal section to its topic, "closing". That leaves the
    // settings on the help section, so running the same command again has no topic to pick and
    // shows the list.
    command(menus, "helpForScreen").run();
    EXPECT_EQ(store->screen(), Screen::settings);
    EXPECT_EQ(store->state<SettingsState>().settingsSection, SettingsSection::help);
    EXPECT_EQ(store->state<HelpState>().helpTopicID, std::optional<std::string>("closing"));
    command(menus, "helpForScreen").run();
    EXPECT_EQ(store->state<HelpState>().helpTopicID, std::nullopt);
    command(menus, "help").run();
    EXPECT_EQ(store->state<HelpState>().helpTopicID, std::nullopt);
}

TEST_F(WindowAppTest, WhileLockedEveryCommandButQuitIsDisabled) {
    const auto store = storeOn(folder / "Studio.kelvo");
    store->setScreen(Screen::invoices);
    // The open file and a recent one give Save and the recent row something to act on, so that it
    // is the lock that turns them off.
    store->setRecentPaths({store->file()->path().string()});
    lock(*store);
    int commands = 0;
    for (const Menu& menu : menuBar(*store, hooks())) {
        for (const MenuCommand& item : menu.commands) {
            if (item.isSeparator()) continue;
            ++commands;
            SCOPED_TRACE(item.id);
            // Compares both ways: each other command must be off, and Quit must be on.
            EXPECT_EQ(item.enabled, item.id == "quit");
        }
    }
    // Guards the loop itself: with empty menus the checks inside would never run and the test
    // would pass without having looked at anything.
    EXPECT_GE(commands, 23);
}

// The window's menu bar shows the model and follows the store at once.
TEST_F(WindowAppTest, TheWindowsMenusFollowTheStoreAtOnce) {
    const auto store = storeOn(folder / "Studio.kelvo");
    const ShellServices services;
    MainWindow window(*store, services);
    window.show();
    settle();
    AppMenus& menus = window.menus();
    ASSERT_NE(menus.action("back"), nullptr);
    EXPECT_FALSE(menus.action("back")->isEnabled());
    EXPECT_EQ(menus.action("save")->shortcut(), QKeySequence(QKeySequence::Save));

    // No settling between a change in the store and the check after it: the actions have to be up
    // to date by the time the store's call returns.
    store->setScreen(Screen::banking);
    EXPECT_TRUE(menus.action("back")->isEnabled());
    store->toggleSidebar(false);
    EXPECT_EQ(menus.action("sidebar")->text(), QStringLiteral("Show Sidebar"));
    // A title's ampersand is shown, not taken for a mnemonic.
    EXPECT_EQ(menus.action("importAndMerge")->text(), QStringLiteral("Import && Merge…"));

    menus.action("commandPalette")->trigger();
    EXPECT_TRUE(store->isCommandMenuOpen());

    lock(*store);
    EXPECT_FALSE(store->isCommandMenuOpen()) << "the palette closes behind the lock";
    // Walks the real menu bar rather than the model, so an action that the window failed to
    // refresh is caught too. The object name carries the command's id.
    for (const QAction* bar : window.menuBar()->actions()) {
        ASSERT_NE(bar->menu(), nullptr);
        for (const QAction* action : bar->menu()->actions()) {
            if (action->isSeparator()) continue;
            SCOPED_TRACE(action->objectName().toStdString());
            EXPECT_EQ(action->isEnabled(), action->objectName() == QStringLiteral("quit"));
        }
    }
    // Qt ignores trigger() on a disabled action, so the palette must stay closed.
    menus.action("commandPalette")->trigger();
    EXPECT_FALSE(store->isCommandMenuOpen());

    store->lock().unlock(QStringLiteral("right"), {});
    // The way back to the earlier screen has outlasted the lock.
    EXPECT_TRUE(menus.action("back")->isEnabled());
}

// The keys reach the commands through the window; behind the lock, Ctrl+K opens nothing.
TEST_F(WindowAppTest, KeysRunTheirCommandsAndNoneButQuitWhileLocked) {
    const auto store = storeOn(folder / "Studio.kelvo");
    const ShellServices services;
    MainWindow window(*store, services);
    window.show();
    window.activateWindow();
    // Window shortcuts fire only in the active window. Without this wait the key clicks below
    // could arrive too early and run nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(store->isCommandMenuOpen());
    // Closed again so that the next key is sent to the window without the palette in front.
    store->setCommandMenuOpen(false);
    settle();
    QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(store->isChatOpen());
    // Find is posted once, by the menu's command, for the search fields to hear.
    int finds = 0;
    // The local counter hides the fixture's one of the same name. It counts the signal of the
    // shared FindCommand object, which is what search fields listen to, not a call of the
    // fixture's hook.
    const QMetaObject::Connection heard =
        QObject::connect(&FindCommand::instance(), &FindCommand::find, [&finds] { ++finds; });
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(finds, 1);
    // FindCommand outlives the test and the connection holds a reference to the local counter, so
    // a later find would write to a variable that is gone.
    QObject::disconnect(heard);

    lock(*store);
    settle();
    // Behind the lock the keys go to whatever has the focus, as real typing would; the window
    // stands in when nothing has it.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(store->isCommandMenuOpen());
    // Open since before the lock: neither locking nor the Ctrl+J pressed behind it has changed
    // that.
    EXPECT_TRUE(store->isChatOpen());
    EXPECT_FALSE(store->isCreatingWorkspace());
    EXPECT_TRUE(window.menus().action("quit")->isEnabled());
}

// A preview window that shows which document it was made for.
QWidget* makePreview(AppStore&, const PreviewRequest& request) {
    // Made with no parent, title or size. Those the test finds later come from PreviewWindows,
    // which must also see to it that the window is destroyed.
    auto* window = new QWidget;
    // The name is the document's id, followed by the term when there is one: "-2" after the id for
    // term 2.
    window->setObjectName(QString::fromStdString(request.documentID.toString() +
                                                 (request.term ? "-" + std::to_string(*request.term) : "")));
    return window;
}

TEST_F(WindowAppTest, OnePreviewWindowPerRequestHiddenWhileLockedAndClosedWithTheMainWindow) {
    const auto store = storeOn(std::nullopt);
    ShellServices services;
    int made = 0;
    // The maker is registered before the main window gets the services. It counts its calls, which
    // tells a window brought to the front from one made anew.
    ScreenListTesting::registry(services).previewWindow([&made](AppStore& books, const PreviewRequest& request) {
        ++made;
        return makePreview(books, request);
    });
    auto window = std::make_unique<MainWindow>(*store, services);
    window->show();
    settle();
    PreviewWindows& previews = window->previews();

    const Uuid invoice = Uuid::random();
    // Document and term together make a request. The same invoice without a term and with term 2
    // are two windows; the third call repeats the first and must make nothing.
    store->openPreview(PreviewRequest{invoice, std::nullopt});
    store->openPreview(PreviewRequest{invoice, 2});
    store->openPreview(PreviewRequest{invoice, std::nullopt});
    settle();
    EXPECT_EQ(made, 2) << "the same request brings its open window to the front";
    ASSERT_EQ(previews.windows().size(), 2U);
    QWidget* first = previews.windows()[0];
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Preview"));
    EXPECT_EQ(first->size(), QSize(1100, 1000));
    EXPECT_TRUE(first->isWindow());
    EXPECT_TRUE(first->isVisible());

    // A preview closes from the keyboard: Escape, and the close key (Ctrl+W).
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // Windows are listed in the order they were opened, so this one is at index 2. The first
        // key closes it, and the second round has to open it again for the other key.
        store->openPreview(PreviewRequest{invoice, 9});
        settle();
        ASSERT_EQ(previews.windows().size(), 3U);
        QWidget* third = previews.windows()[2];
        third->activateWindow();
        // The close keys are heard by the active window only, so the preview has to be in front
        // before one is pressed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(third));
        QTest::keySequence(third, key);
        settle();
        EXPECT_EQ(previews.windows().size(), 2U) << key.toString().toStdString();
    }

    // A closed preview is made anew when asked for again.
    previews.windows()[1]->close();
    settle();
    EXPECT_EQ(previews.windows().size(), 1U);

    lock(*store);
    // Checked without settling: the preview must be hidden by the time the lock is on, not some
    // events later.
    EXPECT_FALSE(first->isVisible()) << "the books stay behind the lock";
    // The window is made and listed even behind the lock, so the count goes to 2, but it stays
    // hidden until the unlock shows it together with the first.
    store->openPreview(PreviewRequest{invoice, 3});
    settle();
    ASSERT_EQ(previews.windows().size(), 2U);
    EXPECT_FALSE(previews.windows()[1]->isVisible()) << "asked for while locked, it waits for the unlock";
    store->lock().unlock(QStringLiteral("right"), {});
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(previews.windows()[1]->isVisible());

    // Closing the main window closes its previews: nothing reopens it.
    const QPointer<QWidget> watched(first);
    // close() leaves the MainWindow object alive, as the unique_ptr still owns it. That is why
    // previews, a reference into it, may be read below and the reset comes last.
    window->close();
    settle();
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(previews.windows().empty());
    window.reset();
}

TEST(WindowFitTest, ANarrowWindowIsWidenedAndKeptOnItsScreen) {
    const QRect screen(0, 0, 1600, 1000);
    struct Case {
        const char* name;
        QRect frame;
        std::optional<QRect> area;
        // False stands for Wayland, where a program cannot place its own windows: the frame may
        // then grow but must keep its corner.
        bool canMove;
        QRect fitted;
    };
    // Frames are x, y, width, height, and 1050 is the least width. With room enough the right edge
    // lands at 100 + 1050 = 1150, inside 1600, so x stays. At the left edge, 40 + 1050 = 1090 is
    // 90 past the screen's 1000; moving back by 90 would give x = -50, so it stops at 0 and the
    // window reaches 50 past the right side.
    const Case cases[] = {
        // Right edge 100 to the left of the screen's: 150 wider, so 50 back to the left.
        {"moved back onto the screen", QRect(600, 80, 900, 700), screen, true, QRect(550, 80, 1050, 700)},
        {"room enough", QRect(100, 80, 900, 700), screen, true, QRect(100, 80, 1050, 700)},
        {"Wayland only widens", QRect(600, 80, 900, 700), screen, false, QRect(600, 80, 1050, 700)},
        {"on no screen", QRect(600, 80, 900, 700), std::nullopt, true, QRect(600, 80, 1050, 700)},
        {"never past the left edge", QRect(40, 0, 900, 700), QRect(0, 0, 1000, 800), true, QRect(0, 0, 1050, 700)},
        {"wide enough stays", QRect(700, 80, 1200, 700), screen, true, QRect(700, 80, 1200, 700)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(widenedFrame(c.frame, c.area, c.canMove), c.fitted);
    }
}

TEST(WindowFitTest, TheWindowOpensWithinItsScreenButNoSmallerThanItsLeast) {
    const QSize wanted(1440, 900);
    const QSize least(1050, 540);
    struct Case {
        const char* name;
        std::optional<QRect> area;
        QSize opened;
    };
    // Each side by itself is the wanted length cut to the screen, then raised to the least. On the
    // laptop 1440 x 900 becomes 1366 x 736, and the panel's offset of 32 plays no part. On 800 x
    // 600 the width is cut to 800 and raised to 1050, while the height of 600 is above 540 and
    // stays. With no screen nothing is cut.
    const Case cases[] = {
        {"a large screen", QRect(0, 0, 1920, 1080), QSize(1440, 900)},
        {"a laptop's screen below its panel", QRect(0, 32, 1366, 736), QSize(1366, 736)},
        {"the least screen", QRect(0, 0, 1050, 540), QSize(1050, 540)},
        {"smaller than the least", QRect(0, 0, 800, 600), QSize(1050, 600)},
        {"on no screen", std::nullopt, QSize(1440, 900)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openingSize(wanted, c.area, least), c.opened);
    }
}

TEST_F(WindowAppTest, FittingWidensAShownWindowAndRaisesItsLeastWidth) {
    QWidget narrow;
    narrow.setMinimumWidth(300);
    narrow.setGeometry(100, 100, 900, 600);
    narrow.show();
    settle();
    // The plain widget is not passed in and belongs to no MainWindow: the static call has to find
    // it among the application's windows. Both its least width, 300 before, and its actual width,
    // 900 before, become 1050; the height is left alone.
    MainWindow::fitWindowsToMinimum();
    EXPECT_EQ(narrow.minimumWidth(), 1050);
    EXPECT_EQ(narrow.width(), 1050);
    EXPECT_EQ(narrow.height(), 600);
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

// A file that cannot be opened gives an empty string, not an error, so callers have to check for
// that before they search the text.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The desktop entry hands books files to the program and names the type the file-type package
// declares, whose globs are the books extensions the program opens.
TEST(DesktopEntryTest, BooksFilesOpenWithTheProgram) {
    // Reads the two files from the source tree, so the test needs no installed program.
    const std::filesystem::path folder = std::filesystem::path(test::sourceFolder()) / "resources" / "desktop";
    const std::string entry = fileText(folder / "kelvo.desktop");
    const std::string types = fileText(folder / "kelvo-books.xml");
    ASSERT_FALSE(entry.empty());
    ASSERT_FALSE(types.empty());
    EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n"));
    // The line breaks on both sides make these whole-line matches: a key that only ends in "Exec",
    // or a further argument after %F, would not be taken for it. %F lets one start of the program
    // receive several files.
    EXPECT_NE(entry.find("\nExec=kelvo %F\n"), std::string::npos);
    EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-kelvo-books;\n"), std::string::npos);
    EXPECT_NE(types.find("<mime-type type=\"application/x-kelvo-books\">"), std::string::npos);
    // Goes from the program to the package: an extension the program learns to open without a glob
    // for it in the package fails here by name.
    for (const std::string& extension : WorkspaceFile::openableExtensions()) {
        SCOPED_TRACE(extension);
        EXPECT_NE(types.find("<glob pattern=\"*." + extension + "\"/>"), std::string::npos);
    }
    // Globs match in any case unless marked otherwise; the program opens "Shop.KELVO" too.
    EXPECT_EQ(types.find("case-sensitive"), std::string::npos);
}

TEST_F(WindowAppTest, TheNewWorkspaceSheetShowsAndCreatesWhatWasTypedAndPicked) {
    // Typed key by key, the name keeps its focus and text, and the logo's letter tile shows the
    // name's initial even after leading spaces; the picks show in their controls; Create
    // writes books of that name, fiscal year and tax rate.
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        std::unique_ptr<AppStore> store = storeOn(std::nullopt);
        auto* sheet = new NewWorkspaceSheet(*store);
        // Declared before the window that holds the sheet, so it is destroyed after it: the
        // onClose callback writes to this variable through a reference.
        bool closed = false;
        sheet->onClose = [&closed] { closed = true; };
        test::SheetInWindow shown(sheet, size.size);
        StyledButton* create = shown.button("createWorkspace");
        ASSERT_TRUE(create);
        EXPECT_FALSE(create->isEnabled()) << "no name yet";

        auto* name = shown.find<TextField>("businessName");
        ASSERT_TRUE(name);
        test::typeKeyByKey(name->editor(), QStringLiteral("  Harbor & Pine"));
        EXPECT_EQ(name->editor()->text(), QStringLiteral("  Harbor & Pine"));
        EXPECT_TRUE(name->editor()->hasFocus());
        // The cursor must be at the end after the last key. A field that set its text anew on each
        // key could show the right letters and still have moved the cursor.
        EXPECT_EQ(name->editor()->cursorPosition(), name->editor()->text().size());
        auto* tile = sheet->findChild<LogoImage*>();
        ASSERT_TRUE(tile);
        const QImage spaced = tile->grab().toImage();
        // Typing through this helper replaces what the field held. The tile is drawn once for the
        // name with leading spaces and once without, and the two pictures must be equal.
        test::typeKeyByKey(name->editor(), QStringLiteral("Harbor & Pine"));
        EXPECT_EQ(spaced, tile->grab().toImage()) << "the tile shows the H after the spaces, not a blank";
        // Puts the spaces back, so that the name read from the file at the end shows whether
        // Create trims it.
        test::typeKeyByKey(name->editor(), QStringLiteral("  Harbor & Pine"));

        auto* fiscal = shown.find<ASelect>("fiscalStart");
        ASSERT_TRUE(fiscal);
        // The option's value is the month's number counted from 1, and the same 4 is expected in
        // the saved books.
        ASSERT_TRUE(test::chooseOption(fiscal, QVariant(4)));
        EXPECT_EQ(fiscal->props().selection, QVariant(4));
        auto* tax = shown.find<ASegmented>("taxStyle");
        ASSERT_TRUE(tax);
        auto* rate = shown.find<NumberField>("taxRate");
        ASSERT_TRUE(rate);
        EXPECT_FALSE(rate->isVisible()) << "no tax, no rate";
        // Segments are reached by the number of their TaxStyle value, so the control has to list
        // the styles in the order of the enum.
        const std::size_t vat = static_cast<std::size_t>(TaxStyle::vat);
        QTest::mouseClick(tax->segment(vat), Qt::LeftButton);
        // The rate field is looked at only after pending events have run, as the sheet may lay
        // itself out again after the click.
        test::letEventsRun();
        EXPECT_TRUE(rate->isVisible()) << "the tax picked asks for its rate";
        // The user scrolls down to it in the least window.
        for (QWidget* up = rate->parentWidget(); up; up = up->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(rate);
        test::letEventsRun();
        EXPECT_TRUE(test::isOnScreen(rate));
        test::typeKeyByKey(rate->editor(), QStringLiteral("21"));
        EXPECT_EQ(rate->editor()->text(), QStringLiteral("21"));
        EXPECT_TRUE(rate->editor()->hasFocus());

        EXPECT_TRUE(create->isEnabled());
        // Only the first window size asks for Create to be in view at this point; in the others
        // the scrolling down to the rate may have moved it.
        if (size.size == test::windowSizes[0].size) EXPECT_TRUE(test::isOnScreen(create));
        // The size's name is part of the file's name, so a round cannot pass on a file that an
        // earlier one wrote.
        const std::filesystem::path path = folder / (std::string("Harbor-") + size.name + ".kelvo");
        // Has to be set before the click: Create asks the panel where to save, and an empty answer
        // would count as cancelled.
        panels->answer = path;
        QTest::mouseClick(create, Qt::LeftButton);
        settle();
        EXPECT_TRUE(closed);
        ASSERT_TRUE(std::filesystem::exists(path));
        // Loaded from the disk and not taken from the store, so the checks cover what was really
        // written. The name comes back without its two leading spaces.
        const Workspace made = WorkspaceFile(path).load();
        EXPECT_EQ(made.name, "Harbor & Pine");
        EXPECT_EQ(made.tax.fiscalYearStartMonth, 4);
    }
}

TEST_F(WindowAppTest, TheNewWorkspaceSheetCreatesWithReturnAndWithCtrlReturn) {
    // The keys every short sheet saves with: Return, and Ctrl+Return that the longer sheets save
    // with, pressed in the name just typed.
    for (const test::WindowSize& size : test::windowSizes)
        for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ControlModifier}) {
            SCOPED_TRACE(std::string(size.name) + (modifier == Qt::NoModifier ? " Return" : " Ctrl+Return"));
            std::unique_ptr<AppStore> store = storeOn(std::nullopt);
            auto* sheet = new NewWorkspaceSheet(*store);
            bool closed = false;
            sheet->onClose = [&closed] { closed = true; };
            test::SheetInWindow shown(sheet, size.size);
            auto* name = shown.find<TextField>("businessName");
            ASSERT_TRUE(name);
            test::typeKeyByKey(name->editor(), QStringLiteral("Fern & Oak"));
            // Each pair of size and key gets a file of its own, with the modifier's number at the
            // end: 0 for plain Return. Otherwise the file from the Return round would satisfy the
            // check for Ctrl+Return.
            const std::filesystem::path path =
                folder / (std::string("Fern-") + size.name + std::to_string(static_cast<int>(modifier)) + ".kelvo");
            panels->answer = path;
            // The key goes to the name's editor, where the focus is after typing, and not to the
            // Create button.
            QTest::keyClick(name->editor(), Qt::Key_Return, modifier);
            settle();
            EXPECT_TRUE(closed);
            ASSERT_TRUE(std::filesystem::exists(path));
            EXPECT_EQ(WorkspaceFile(path).load().name, "Fern & Oak");
        }
}

TEST_F(WindowAppTest, TheTrashSheetTurnsOnOnlyForTheTypedNameAndReturnTrashesNothing) {
    // The name typed key by key shows as typed; Move to Trash turns on only once it matches, and
    // Return, which has no button to press, leaves the file where it is. Cancel closes.
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        std::unique_ptr<AppStore> store = storeOn(std::nullopt);
        RecentWorkspace recent;
        // A real file, so that its still being there can be checked. Its books keep the sample's
        // name; the name to type comes from the summary set on the next line.
        recent.url = booksFile(std::string("Harbor-") + size.name);
        recent.summary.name = "Harbor & Pine";
        auto* sheet = new TrashWorkspaceSheet(*store, recent);
        bool closed = false;
        sheet->onClose = [&closed] { closed = true; };
        test::SheetInWindow shown(sheet, size.size);
        StyledButton* move = shown.button("moveToTrash");
        auto* field = shown.find<TextField>("trashConfirmation");
        ASSERT_TRUE(move && field);
        EXPECT_TRUE(test::isOnScreen(move));
        EXPECT_FALSE(move->isEnabled());
        // One letter short of the name: a match on the beginning alone would already turn the
        // button on here.
        test::typeKeyByKey(field->editor(), QStringLiteral("Harbor & Pin"));
        EXPECT_FALSE(move->isEnabled()) << "not the whole name yet";
        test::typeKeyByKey(field->editor(), QStringLiteral("Harbor & Pine"));
        EXPECT_EQ(field->editor()->text(), QStringLiteral("Harbor & Pine"));
        EXPECT_TRUE(field->editor()->hasFocus());
        EXPECT_TRUE(move->isEnabled());
        // Pressed with the whole name typed and the button on, the one moment when Return could do
        // harm.
        QTest::keyClick(field->editor(), Qt::Key_Return);
        test::letEventsRun();
        EXPECT_FALSE(closed);
        EXPECT_TRUE(std::filesystem::exists(recent.url));
        QTest::mouseClick(shown.button("cancel"), Qt::LeftButton);
        test::letEventsRun();
        EXPECT_TRUE(closed);
        // Cancel closes the sheet even though the name matches, and the file is still there.
        EXPECT_TRUE(std::filesystem::exists(recent.url));
    }
}

} // namespace
} // namespace kelvo
