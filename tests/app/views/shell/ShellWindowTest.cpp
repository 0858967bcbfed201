// The main window offscreen: routing, the sidebar, the sheet host, the palette, the agent
// sheets and the lock.

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <fstream>
#include <set>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "support/AccessibleTree.h"

#include "app/l10n/L10n.h"
#include "app/chat/AgentChat.h"
#include "app/services/AppLock.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/store/ScreenRegistry.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/EntryState.h"
#include "app/store/state/HelpState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/agents/AgentSheets.h"
#include "app/views/kit/AlertCard.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/DateField.h"
#include "core/platform/Clock.h"
#include "core/dates/TodayPin.h"
#include "support/DocumentShop.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/StepBack.h"
#include "app/views/kit/pickers/ListPeriodPicker.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/LockScreen.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/NewWorkspaceSheet.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellView.h"
#include "app/views/shell/ToastView.h"
#include "app/views/shell/ShellCommands.h"
#include "app/views/shell/model/SidebarModel.h"
#include "app/views/shell/model/ToastModel.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/OnScreen.h"
#include "support/SampleBooks.h"
#include "support/SheetInput.h"
#include "support/ScopedLanguage.h"
#include "support/ScreenListTesting.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"

namespace kelvo {
namespace {

void settleWindow() { test::settleShell(); }

// Panels that answer the trades file a test put in, and no books file.
struct TradesPanels final : FilePanels {
    std::optional<std::filesystem::path> trades;
    /// How many times the save panel for new books was asked for (and cancelled).
    int booksSavesAsked = 0;
    std::optional<std::filesystem::path> saveBooks(const QString&, const QString&) override {
        ++booksSavesAsked;
        return std::nullopt;
    }
    std::optional<std::filesystem::path> openBooks(const QString&) override { return std::nullopt; }
    std::optional<std::filesystem::path> openTrades(const QString&) override { return trades; }
};

struct ShellWindowTest : ::testing::Test {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::shared_ptr<TradesPanels> panels = std::make_shared<TradesPanels>();
    std::unique_ptr<AppStore> store;
    ShellServices services;
    std::unique_ptr<MainWindow> window;

    ShellWindowTest() {
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        options.panels = panels;
        store = std::make_unique<AppStore>(test::demoSample(), std::nullopt, std::move(options));
        window = std::make_unique<MainWindow>(*store, services);
        window->resize(1440, 900);
        window->show();
        settleWindow();
    }
    ~ShellWindowTest() override {
        window.reset();
        settleWindow();
        Theme::setSnapshot(false);
    }
    RootView& root() const { return *window->root(); }
    OverlayLayer& layer() const { return *OverlayLayer::of(window.get()); }
    void lock() {
        preferences.set("lockEnabled", JSONValue(true));
        store->lock().lockForSleep();
        settleWindow();
    }
    template <typename T>
    T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(ShellWindowTest, EveryScreenReachesItsPageWithItsTitle) {
    for (const auto& screen : enumCases(Screen{})) {
        SCOPED_TRACE(std::string(screen.name));
        store->setScreen(screen.value);
        settleWindow();
        QWidget* page = root().shell()->pageArea()->page();
        ASSERT_NE(page, nullptr);
        const auto* title = page->findChild<QLabel*>(QStringLiteral("title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text().toStdString(), screenTitle(screen.value));
    }
}

// Where `widget` stands: its class and object name, then its parents' up to the window.
std::string widgetPlace(const QWidget* widget) {
    std::string line = std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "'";
    for (const QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        line += std::string(" < ") + up->metaObject()->className() + " '" + up->objectName().toStdString() + "'";
    return line;
}

// What a screen reader says for a control: the name of its accessible interface.
QString spokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The controls of `window` a user reaches with Tab (shown, enabled, taking Tab focus) that a
// screen reader would announce with no name, and the shown rows of its lists without a text.
std::set<std::string> unnamedControls(QWidget* window) {
    std::set<std::string> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled()) continue;
        if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
        if (spokenName(widget).isEmpty()) found.insert(widgetPlace(widget));
        auto* list = qobject_cast<QAbstractItemView*>(widget);
        if (!list || !list->model()) continue;
        const QRect shown = list->viewport()->rect();
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
            const QRect place = list->visualRect(index);
            if (place.isEmpty() || !place.intersects(shown)) continue;
            // The cell's name as Qt's item views give it: the accessible text, else the display text.
            QString text = index.data(Qt::AccessibleTextRole).toString();
            if (text.isEmpty()) text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty()) found.insert("row " + std::to_string(row) + " of " + widgetPlace(widget));
        }
    }
    return found;
}

TEST_F(ShellWindowTest, EveryControlOfEverySidebarScreenHasAnAccessibleName) {
    // The sample books (so the sidebar shows its notice) in the window with the pages every
    // screen area registers, not the shell's placeholders.
    window.reset();
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    options.panels = panels;
    options.hooks.isSample = &SampleData::isSample;
    store = std::make_unique<AppStore>(test::demoSample(), std::nullopt, std::move(options));
    window = std::make_unique<MainWindow>(*store, Snapshot::programServices());
    window->show();
    ASSERT_TRUE(store->isDemoBooks());
    SidebarInputs inputs;
    inputs.rail = true;
    inputs.hasHoldings = !store->workspace().holdings.empty();
    const std::vector<SidebarSection> sections = sidebarSections(inputs);
    std::set<std::string> unnamed;
    // The default size, and the least, where search fields fold and panels narrow.
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        window->resize(size);
        int screens = 0;
        for (const SidebarSection& section : sections) {
            for (const SidebarRow& row : section.rows) {
                ++screens;
                if (row.screen) store->setScreen(*row.screen);
                else store->openSettings(SettingsSection::help);
                settleWindow();
                for (const std::string& control : unnamedControls(window.get()))
                    unnamed.insert(std::string(row.title) + " at " + std::to_string(size.width()) + ": " + control);
            }
        }
        EXPECT_EQ(screens, 24);
    }
    std::string list;
    for (const std::string& control : unnamed) list += control + "\n";
    EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " controls without a name:\n" << list;
}

// The month a visible popover part named `name` shows, found again after each click rebuilds it.
template <typename T>
T* shownIn(const PeriodPicker& picker, const char* name) {
    if (!picker.popover()) return nullptr;
    for (T* part : picker.popover()->content()->findChildren<T*>(QString::fromLatin1(name)))
        if (part->isVisible()) return part;
    return nullptr;
}

TEST_F(ShellWindowTest, TheChatNamesThePeriodThePageShowsUntilTheScreenChanges) {
    // The window with the real pages and chat panel, on the books' own day.
    window.reset();
    window = std::make_unique<MainWindow>(*store, Snapshot::programServices());
    const std::string booksMonth = Format::formatted(store->today(), "yMMMM", true, "en");
    const auto seen = [this] {
        QWidget* line = child<QWidget>("contextLine");
        const auto* label = line ? line->findChild<TextLabel*>() : nullptr;
        return label && label->isVisible() ? label->text().toStdString() : std::string("(no context line on screen)");
    };
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        window->show();
        store->setScreen(Screen::overview);
        store->setScreen(Screen::transactions);
        store->setChatOpen(true);
        settleWindow();

        // The user picks December 2025 in the list's period control: the title, "Pick a month",
        // the year before, December.
        auto* period = child<ListPeriodPicker>("transactionsPeriod");
        ASSERT_NE(period, nullptr);
        PeriodPicker& picker = *period->picker();
        QTest::mouseClick(picker.titleButton(), Qt::LeftButton);
        settleWindow();
        auto* pickMonth = shownIn<QWidget>(picker, "pickMonth");
        ASSERT_NE(pickMonth, nullptr);
        QTest::mouseClick(pickMonth, Qt::LeftButton);
        settleWindow();
        for (int turns = 0; turns < 5; ++turns) {
            auto* grid = shownIn<MonthGridView>(picker, "monthGrid");
            ASSERT_NE(grid, nullptr);
            if (grid->cells().front().first.year() == 2025) break;
            auto* back = shownIn<QWidget>(picker, "previousYear");
            ASSERT_NE(back, nullptr);
            QTest::mouseClick(back, Qt::LeftButton);
            settleWindow();
        }
        auto* grid = shownIn<MonthGridView>(picker, "monthGrid");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->cells().front().first.year(), 2025);
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(12).center());
        settleWindow();
        EXPECT_EQ(seen(), "Sees: Transactions · December 2025");
        EXPECT_EQ(AgentChat::pageNote(*store), "(The user is on the Transactions screen of Kelvo, which shows December "
                                               "2025; today is " + store->today().toString() + ".)");

        // Another screen without a period: the books' month, and the agent is told none.
        store->setScreen(Screen::overview);
        settleWindow();
        EXPECT_EQ(store->shownPeriod(), std::nullopt);
        EXPECT_EQ(seen(), "Sees: Overview · " + booksMonth);
        EXPECT_EQ(AgentChat::pageNote(*store),
                  "(The user is on the Overview screen of Kelvo; today is " + store->today().toString() + ".)");
    }
}

TEST_F(ShellWindowTest, TheHelpButtonBesideTheTitleOpensTheHelpOfTheScreenShown) {
    store->setScreen(Screen::banking);
    settleWindow();
    auto* help = root().shell()->pageArea()->page()->findChild<HelpButton*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->toolTip(), QStringLiteral("Help for this screen"));
    help->onClick();
    settleWindow();
    EXPECT_EQ(store->screen(), Screen::settings);
    EXPECT_EQ(store->state<SettingsState>().settingsSection, SettingsSection::help);
    EXPECT_EQ(store->state<HelpState>().helpTopicID, std::optional<std::string>("banking"));
}

TEST_F(ShellWindowTest, SidebarRowsShowTheirScreensAndHelpOpensTheHelpSection) {
    QAbstractButton* invoices = child<QAbstractButton>("sidebar-invoices");
    ASSERT_NE(invoices, nullptr);
    invoices->click();
    settleWindow();
    EXPECT_EQ(store->screen(), Screen::invoices);
    child<QAbstractButton>("sidebar-help")->click();
    settleWindow();
    EXPECT_EQ(store->screen(), Screen::settings);
    EXPECT_EQ(store->state<SettingsState>().settingsSection, SettingsSection::help);
    child<QAbstractButton>("sidebar-settings")->click();
    settleWindow();
    EXPECT_EQ(store->state<SettingsState>().settingsSection, SettingsSection::business);
    child<QAbstractButton>("section-Reports")->click();
    settleWindow();
    EXPECT_TRUE(store->collapsedSections().contains("Reports"));
    EXPECT_EQ(child<QAbstractButton>("sidebar-trialBalance"), nullptr);
}

TEST_F(ShellWindowTest, AFocusedRecordRebuildsOnlyItsPage) {
    store->setScreen(Screen::contacts);
    settleWindow();
    QPointer<QWidget> first = root().shell()->pageArea()->page();
    // Not the contacts page's focus.
    store->editState<DocumentsState>([](DocumentsState& state) { state.focusDocumentID = Uuid::random(); });
    settleWindow();
    EXPECT_EQ(root().shell()->pageArea()->page(), first.data());
    store->setFocusRecordID(Uuid::random());
    settleWindow();
    EXPECT_TRUE(first.isNull());
}

TEST_F(ShellWindowTest, ASheetWhoseRecordIsGoneClosesAtOnceAndSaysWhy) {
    store->setSheet(sheets::Payment{Uuid::random()});
    settleWindow();
    EXPECT_FALSE(store->sheet());
    ASSERT_TRUE(store->toast());
    EXPECT_TRUE(layer().sheets().empty());
}

TEST_F(ShellWindowTest, ARecordRemovedUnderAnOpenEditorClosesIt) {
    const Uuid id = store->workspace().documents[0].id;
    store->setSheet(sheets::Payment{id});
    settleWindow();
    ASSERT_EQ(layer().sheets().size(), 1U);
    store->update([&id](Workspace& books) {
        for (std::size_t i = 0; i < books.documents.size(); ++i) {
            if (books.documents[i].id == id) {
                books.documents.erase(i);
                return;
            }
        }
    });
    settleWindow();
    EXPECT_FALSE(store->sheet());
    EXPECT_TRUE(store->toast());
}

TEST_F(ShellWindowTest, ClosingAnEditorClearsTheSheetAndTheOfferedDay) {
    store->editState<EntryState>([](EntryState& entry) { entry.newEntryDate = LocalDate(2026, 10, 3); });
    store->setSheet(sheets::Entry{});
    settleWindow();
    ASSERT_EQ(layer().sheets().size(), 1U);
    QTest::keyClick(layer().sheet(), Qt::Key_Escape);
    settleWindow();
    EXPECT_FALSE(store->sheet());
    EXPECT_FALSE(store->state<EntryState>().newEntryDate);
}

// A sheet of steps, as the statement import is: Escape goes back a step while there is one.
class StepsSheet : public QWidget, public StepBack {
public:
    int step = 3;
    bool stepBack() override {
        if (step == 1) return false;
        --step;
        return true;
    }
};

TEST_F(ShellWindowTest, EscapeTakesASheetOfStepsBackAStepThenClosesIt) {
    StepsSheet* shown = nullptr;
    ScreenListTesting::registry(services).editor(
        EditorKind::prices, [&](const SheetRoute&, AppStore&, ViewContext&, std::function<void()>) {
            shown = new StepsSheet;
            shown->setFocusPolicy(Qt::StrongFocus);
            return shown;
        });
    store->setSheet(sheets::Prices{});
    settleWindow();
    ASSERT_NE(shown, nullptr);
    for (int expected : {2, 1}) {
        QTest::keyClick(layer().sheet(), Qt::Key_Escape);
        settleWindow();
        ASSERT_TRUE(store->sheet());
        EXPECT_EQ(shown->step, expected);
    }
    QTest::keyClick(layer().sheet(), Qt::Key_Escape);
    settleWindow();
    EXPECT_FALSE(store->sheet());
}

TEST_F(ShellWindowTest, APromptStandsInFrontOfTheOpenEditor) {
    store->setSheet(sheets::Pending{});
    settleWindow();
    Confirmation asked;
    asked.title = QStringLiteral("Discard the draft?");
    asked.button = QStringLiteral("Discard");
    asked.destructive = true;
    store->setConfirmation(asked);
    settleWindow();
    ASSERT_EQ(layer().sheets().size(), 2U);
    EXPECT_EQ(layer().sheet()->objectName(), QStringLiteral("confirmation"));
}

TEST_F(ShellWindowTest, ThePaletteRunsTheSelectedRowAndEscapeClosesIt) {
    store->setCommandMenuOpen(true);
    settleWindow();
    CommandPalette* palette = root().palette();
    ASSERT_NE(palette, nullptr);
    palette->setQuery(QStringLiteral("general"));
    settleWindow();
    ASSERT_GE(palette->rows().size(), 2U);
    // No action holds the text: the screen comes first, then the question to the agent.
    EXPECT_EQ(palette->rows()[0].id, "go-generalLedger");
    EXPECT_EQ(palette->rows()[1].id, "ask-query");
    auto* field = palette->findChild<QLineEdit*>(QStringLiteral("paletteSearch"));
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(palette->selection(), 1);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(palette->selection(), 0);
    QTest::keyClick(field, Qt::Key_Return);
    settleWindow();
    EXPECT_FALSE(store->isCommandMenuOpen());
    EXPECT_EQ(store->screen(), Screen::generalLedger);

    store->setCommandMenuOpen(true);
    settleWindow();
    EXPECT_TRUE(root().palette()->rows().front().id == "ask" || root().palette()->rows().front().id.starts_with("recent-"));
    QTest::keyClick(root().palette()->findChild<QLineEdit*>(QStringLiteral("paletteSearch")), Qt::Key_Escape);
    settleWindow();
    EXPECT_FALSE(store->isCommandMenuOpen());
    EXPECT_EQ(store->screen(), Screen::generalLedger);
}

// While the user types in the palette's field, the row Return runs is the element a screen
// reader finds the keys on, named by its title and detail: the first found for the letters
// typed, then the one Down moves to; Return runs that one.
TEST_F(ShellWindowTest, ThePalettesRowReturnRunsIsTheFocusedElementWhileTheFieldTypes) {
    store->setCommandMenuOpen(true);
    settleWindow();
    CommandPalette* palette = root().palette();
    ASSERT_NE(palette, nullptr);
    auto* field = palette->findChild<QLineEdit*>(QStringLiteral("paletteSearch"));
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), field);
    // The focused element, when it is the row the palette selects, by the title it starts with.
    const auto focusedTitle = [palette]() -> QString {
        QAccessibleInterface* face = test::focusedElement();
        if (!face || !face->state().focused || palette->selection() < 0) return QStringLiteral("nothing");
        const QString title = palette->rows().at(static_cast<std::size_t>(palette->selection())).title;
        return face->text(QAccessible::Name).startsWith(title) ? title : face->text(QAccessible::Name);
    };
    const auto selectedTitle = [palette] { return palette->rows().at(static_cast<std::size_t>(palette->selection())).title; };
    EXPECT_EQ(focusedTitle(), selectedTitle()) << "on opening";
    for (const QChar c : QStringLiteral("general")) {
        QTest::keyClick(field, c.toLatin1());
        settleWindow();
    }
    ASSERT_EQ(QApplication::focusWidget(), field) << "the field keeps the keys";
    ASSERT_GE(palette->rows().size(), 2U);
    EXPECT_EQ(focusedTitle(), selectedTitle()) << "the first row found";
    QTest::keyClick(field, Qt::Key_Down);
    settleWindow();
    EXPECT_EQ(palette->rows().at(static_cast<std::size_t>(palette->selection())).id, "ask-query");
    EXPECT_EQ(focusedTitle(), selectedTitle()) << "the row Down moved to";
    QTest::keyClick(field, Qt::Key_Up);
    settleWindow();
    EXPECT_EQ(palette->rows().at(static_cast<std::size_t>(palette->selection())).id, "go-generalLedger");
    QTest::keyClick(field, Qt::Key_Return);
    settleWindow();
    EXPECT_EQ(store->screen(), Screen::generalLedger);
}

// The import commands open their import sheets (each its titled placeholder until that sheet is
// built); creating due drafts goes through the store and reports what it made.
TEST_F(ShellWindowTest, ThePalettesImportAndDraftCommandsGoThroughTheStore) {
    using Command = PaletteAction::Command;
    PaletteAction action;
    action.command = Command::importStatement;
    runPaletteAction(action, *store, nullptr);
    settleWindow();
    ASSERT_TRUE(store->sheet());
    EXPECT_TRUE(std::holds_alternative<sheets::ImportStatement>(*store->sheet()));
    ASSERT_EQ(layer().sheets().size(), 1U);
    EXPECT_EQ(layer().sheet()->objectName(), QStringLiteral("placeholderEditor"));
    store->setSheet(std::nullopt);

    // Importing trades asks for the file first: a cancelled panel opens nothing, a file read
    // opens the sheet on it on the investments screen.
    action.command = Command::importTrades;
    runPaletteAction(action, *store, nullptr);
    settleWindow();
    EXPECT_FALSE(store->sheet());
    panels->trades = folder / "trades.csv";
    {
        std::ofstream out(*panels->trades);
        out << "Date,Symbol,Quantity,Price\n2026-12-03,VOO,5,718.40\n";
    }
    runPaletteAction(action, *store, nullptr);
    settleWindow();
    EXPECT_EQ(store->screen(), Screen::investments);
    ASSERT_TRUE(store->sheet());
    const auto* trades = std::get_if<sheets::ImportTrades>(&*store->sheet());
    ASSERT_TRUE(trades && trades->file);
    EXPECT_EQ(trades->file->name, "trades.csv");
    EXPECT_EQ(trades->file->id, trades->fileID);
    store->setSheet(std::nullopt);

    action.command = Command::createDueDrafts;
    runPaletteAction(action, *store, nullptr);
    settleWindow();
    EXPECT_TRUE(store->alert());
    EXPECT_FALSE(store->toast() && store->toast()->text.contains(QStringLiteral("isn’t available")));
}

// "Back up now" is the on-demand copy: it is made, and said, also once today's daily backup
// exists.
TEST(ShellPaletteBackupTest, BackUpNowCopiesTheBooksAlsoAfterTodaysBackup) {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    const std::filesystem::path path = folder / "Books.kelvo";
    writeBooksFile(test::demoSample(), path);
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    WorkspaceFile file(path);
    Workspace books = file.load();
    AppStore store(std::move(books), std::move(file), std::move(options));
    store.backUp();
    const std::size_t daily = store.file()->backups().size();
    ASSERT_EQ(daily, 1U);

    PaletteAction action;
    action.command = PaletteAction::Command::backUp;
    runPaletteAction(action, store, nullptr);
    EXPECT_EQ(store.file()->backups().size(), daily + 1);
    ASSERT_TRUE(store.toast());
    EXPECT_EQ(store.toast()->text, QStringLiteral("Backed up just now"));
    EXPECT_FALSE(store.alert());
}

// The open switcher lays itself out again when the store changes under it: its rows stay on
// screen, the panel as tall as before.
TEST_F(ShellWindowTest, TheOpenSwitcherKeepsItsRowsWhenTheBooksChange) {
    store->setSwitcherOpen(true);
    settleWindow();
    auto* switcher = child<QWidget>("workspaceSwitcher");
    ASSERT_NE(switcher, nullptr);
    const int opened = switcher->height();
    ASSERT_GT(opened, 120);
    store->update([](Workspace& books) { books.name = "Renamed Studio"; });
    settleWindow();
    switcher = child<QWidget>("workspaceSwitcher");
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->height(), opened);
    auto* status = switcher->findChild<QWidget*>(QStringLiteral("saveStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(switcher->rect().contains(status->geometry()));
}

// "Approve all" in the window closes the pending changes sheet and leaves the toast.
TEST_F(ShellWindowTest, ApproveAllClosesThePendingSheetWithItsToast) {
    ASSERT_FALSE(store->workspace().pending.empty());
    ScreenRegistry screens = ScreenListTesting::registry(services);
    registerAgentSheets(screens);
    store->setSheet(EditorSheet{sheets::Pending{}});
    settleWindow();
    ASSERT_EQ(layer().sheets().size(), 1U);
    auto* approve = child<QWidget>("approveAll");
    ASSERT_NE(approve, nullptr);
    QTest::mouseClick(approve, Qt::LeftButton);
    settleWindow();
    EXPECT_TRUE(store->workspace().pending.empty());
    EXPECT_FALSE(store->sheet());
    EXPECT_TRUE(layer().sheets().empty());
    EXPECT_EQ(child<QWidget>("pendingChangesSheet"), nullptr);
    EXPECT_TRUE(store->toast());
}

// The trash sheet's offer to take the backups along counts them in the plural rule's form.
TEST_F(ShellWindowTest, TheTrashSheetCountsTheBackupsInTheirOwnForm) {
    const std::filesystem::path path = folder / "Harbor.kelvo";
    writeBooksFile(test::demoSample(), path);
    const std::filesystem::path daily = *WorkspaceFile(path).backUpIfNeeded(LocalDate::fromISO("2026-12-01"), 30);
    RecentWorkspace recent;
    recent.url = path;
    recent.summary.name = "Harbor";
    for (const auto& [count, text] : {std::pair{1, "Also move its backup to the Trash"},
                                      std::pair{2, "Also move its 2 backups to the Trash"}}) {
        SCOPED_TRACE(count);
        if (count == 2) std::filesystem::copy_file(daily, daily.parent_path() / "Harbor 2026-12-02.kelvo");
        store->setTrashing(recent);
        settleWindow();
        auto* sheet = layer().findChild<QWidget*>(QStringLiteral("trashSheet"));
        ASSERT_NE(sheet, nullptr);
        QAbstractButton* offer = nullptr;
        for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
            if (button->text().startsWith(QStringLiteral("Also move"))) offer = button;
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->isVisible());
        EXPECT_EQ(offer->text(), QString::fromUtf8(text));
        store->setTrashing(std::nullopt);
        settleWindow();
    }
}

// New books start on the first day of the computer's month (their opening balances those of the
// day before), also while the open books (the sample) hold today on a day of their own: that day
// is theirs, not the new books'.
TEST_F(ShellWindowTest, NewBooksStartBeforeTheComputersMonthWhileTheSampleHoldsItsDay) {
    struct Unshift {
        ~Unshift() { Clock::setShift(std::nullopt); }
    } unshift;
    Clock::setShift(ClockShift{test::noonOf(LocalDate(2027, 3, 15)) - Clock::systemNow()});
    const TodayPin sampleDay(LocalDate(2026, 12, 31));
    ASSERT_EQ(LocalDate::today(), LocalDate(2026, 12, 31));
    // Outside a snapshot run, where the sheet takes the run's fixed day.
    Theme::setSnapshot(false);
    store->newWorkspace();
    settleWindow();
    auto* sheet = layer().findChild<NewWorkspaceSheet*>();
    ASSERT_NE(sheet, nullptr);
    auto* start = qobject_cast<ADateField*>(sheet->findChild<QWidget*>(QStringLiteral("booksStart")));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->props().date, LocalDate(2027, 3, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settleWindow();
    Theme::setSnapshot(true);
}

// The kinds of business are read whole in every language: each card's title and tagline in the
// lines the card gives them, never cut short by an ellipsis nor broken inside a word.
TEST_F(ShellWindowTest, TheKindsOfBusinessReadWholeInEveryLanguage) {
    for (const auto& [language, code] : enumCases(AppLanguage{})) {
        if (language == AppLanguage::system) continue;
        SCOPED_TRACE(code);
        const test::ScopedLanguage switched(language);
        store->newWorkspace();
        settleWindow();
        auto* sheet = layer().findChild<NewWorkspaceSheet*>();
        ASSERT_NE(sheet, nullptr);
        int cards = 0;
        for (QWidget* card : sheet->findChildren<QWidget*>()) {
            if (!card->objectName().startsWith(QLatin1String("template-"))) continue;
            ++cards;
            const int text = card->width() - 20;
            // A title may take two lines, broken between its words.
            for (const QString& word : card->accessibleName().split(QLatin1Char(' ')))
                EXPECT_LE(QFontMetrics(Theme::uiMedium()).horizontalAdvance(word), text)
                    << "the title \"" << card->accessibleName().toStdString() << "\" is cut in a word";
            EXPECT_LE(TextBlock::lines(Theme::uiMedium(), card->accessibleName(), text).size(), 2)
                << "the title \"" << card->accessibleName().toStdString() << "\" is cut";
            const QStringList lines = TextBlock::lines(Theme::system(11), card->accessibleDescription(), text);
            EXPECT_LE(lines.size(), 4) << "the tagline \"" << card->accessibleDescription().toStdString() << "\" is cut";
        }
        EXPECT_EQ(cards, 4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settleWindow();
    }
}

// Blanks typed before the business name leave the logo preview showing the name's letter.
TEST_F(ShellWindowTest, TheNewWorkspaceLogoShowsTheLetterAfterLeadingBlanks) {
    store->newWorkspace();
    settleWindow();
    auto* sheet = layer().findChild<NewWorkspaceSheet*>();
    ASSERT_NE(sheet, nullptr);
    auto* name = sheet->findChild<QWidget*>(QStringLiteral("businessName"))->findChild<QLineEdit*>();
    auto* tile = sheet->findChild<QWidget*>(QStringLiteral("logoTile"));
    ASSERT_TRUE(name && tile);
    const auto typed = [&](const char* text) {
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        for (const char c : std::string_view(text)) {
            QTest::keyClicks(name, QString(QChar::fromLatin1(c)));
            settleWindow();
        }
        return tile->grab().toImage();
    };
    const QImage plain = typed("Acme");
    EXPECT_EQ(typed("  Acme"), plain);
    EXPECT_NE(typed("   "), plain);
}

// A named new workspace is created with the keys of every short sheet, typed in its name field:
// Return, Enter and either with Ctrl ask for the save panel (cancelled here, so the sheet stays).
TEST_F(ShellWindowTest, TheNewWorkspaceSheetCreatesOnReturnAndOnCtrlReturn) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        store->newWorkspace();
        settleWindow();
        const QPointer<NewWorkspaceSheet> sheet = layer().findChild<NewWorkspaceSheet*>();
        ASSERT_NE(sheet, nullptr);
        auto* name = sheet->findChild<QWidget*>(QStringLiteral("businessName"))->findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        QTest::mouseClick(name, Qt::LeftButton);
        for (const char c : std::string_view("Harbor")) {
            QTest::keyClicks(name, QString(QChar::fromLatin1(c)));
            settleWindow();
        }
        ASSERT_TRUE(name->hasFocus());
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ControlModifier}) {
                SCOPED_TRACE(QKeySequence(modifier | key).toString().toStdString());
                const int before = panels->booksSavesAsked;
                QTest::keyClick(name, key, modifier);
                settleWindow();
                EXPECT_EQ(panels->booksSavesAsked, before + 1);
                ASSERT_EQ(layer().findChild<NewWorkspaceSheet*>(), sheet) << "a cancelled panel keeps the sheet";
                EXPECT_EQ(name->text(), QStringLiteral("Harbor"));
            }
        QTest::keyClick(name, Qt::Key_Escape);
        settleWindow();
        EXPECT_TRUE(sheet.isNull() || !sheet->isVisible()) << "Escape closes the sheet";
    }
}

// An agent's request to create books opens with the keys on "Don't allow": Return refuses it and
// creates nothing (an Enter after it finds the sheet gone); on the next request Tab to "Create
// workspace" and Return create the books once; Escape on the one after refuses it.
TEST_F(ShellWindowTest, ReturnRefusesTheAgentsWorkspaceAndOnlyCreateWorkspaceCreatesIt) {
    const auto asking = [](const char* name) {
        AgentWorkspaceRequest request;
        request.id = Uuid::random();
        request.agent = "Claude";
        request.name = name;
        request.currency = "EUR";
        request.chartTemplate = "services";
        request.tax = "none";
        request.language = "en";
        return request;
    };
    store->setAgentRequest(asking("Acme"));
    settleWindow();
    ASSERT_NE(layer().sheet(), nullptr);
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) test::pressKey(window.get(), key);
    settleWindow();
    EXPECT_FALSE(store->agentRequest());
    EXPECT_EQ(store->recentPaths().size(), 0U) << "a Return made the agent's books";
    // The Enter went on to the control the keys went back to, which opened its menu.
    if (!layer().popovers().empty()) test::pressKey(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(layer().popovers().empty());
    store->setAgentRequest(asking("Acme"));
    settleWindow();
    ASSERT_NE(layer().sheet(), nullptr);
    QWidget* create = layer().sheet()->findChild<QWidget*>(QStringLiteral("allow"));
    ASSERT_NE(create, nullptr);
    for (int press = 0; press < 6 && QApplication::focusWidget() != create; ++press) test::pressKey(window.get(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), create);
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) test::pressKey(window.get(), key);
    settleWindow();
    EXPECT_FALSE(store->agentRequest());
    EXPECT_EQ(store->recentPaths().size(), 1U);
    if (!layer().popovers().empty()) test::pressKey(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(layer().popovers().empty());
    store->setAgentRequest(asking("Second"));
    settleWindow();
    ASSERT_NE(layer().sheet(), nullptr);
    test::pressKey(window.get(), Qt::Key_Escape);
    settleWindow();
    EXPECT_FALSE(store->agentRequest());
    EXPECT_EQ(store->recentPaths().size(), 1U);
}

// The window's own sheets close on the layer's Escape as they did on their own: the new
// workspace's after an Escape in its dropdown closed only the dropdown, creating nothing; an
// agent's requests refusing, so no books are made and no program may connect.
TEST_F(ShellWindowTest, EscapeClosesTheWindowsOwnSheetsWithoutSavingAnything) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        settleWindow();

        store->newWorkspace();
        settleWindow();
        const QPointer<NewWorkspaceSheet> creating = layer().findChild<NewWorkspaceSheet*>();
        ASSERT_TRUE(creating);
        ASSERT_EQ(layer().sheet(), creating);
        auto* fiscal = creating->findChild<ASelect*>(QStringLiteral("fiscalStart"));
        ASSERT_NE(fiscal, nullptr);
        EXPECT_TRUE(test::escapeClosesOnlyItsList(fiscal));
        EXPECT_TRUE(store->isCreatingWorkspace());
        test::pressKey(window.get(), Qt::Key_Escape);
        settleWindow();
        EXPECT_FALSE(store->isCreatingWorkspace());
        EXPECT_TRUE(creating.isNull() || layer().sheet() != creating) << "Escape left the sheet open";
        EXPECT_EQ(panels->booksSavesAsked, 0);
        EXPECT_EQ(store->recentPaths().size(), 0U);

        AgentWorkspaceRequest request;
        request.id = Uuid::random();
        request.agent = "Claude";
        request.name = "Acme";
        request.currency = "EUR";
        request.chartTemplate = "services";
        request.tax = "none";
        request.language = "en";
        store->setAgentRequest(request);
        settleWindow();
        const QPointer<QWidget> asking = layer().sheet();
        ASSERT_TRUE(asking);
        test::pressKey(window.get(), Qt::Key_Escape);
        settleWindow();
        EXPECT_FALSE(store->agentRequest());
        EXPECT_TRUE(asking.isNull() || layer().sheet() != asking) << "Escape left the request open";
        EXPECT_EQ(store->recentPaths().size(), 0U);
        EXPECT_EQ(panels->booksSavesAsked, 0);

        const AgentConnection connecting{"Sweep Agent", "sweep-agent", "/usr/bin/sweep-agent", std::nullopt, true, 0};
        store->setConnectionRequest(connecting);
        settleWindow();
        const QPointer<QWidget> connection = layer().sheet();
        ASSERT_TRUE(connection);
        EXPECT_EQ(connection->objectName(), QStringLiteral("connectionSheet"));
        test::pressKey(window.get(), Qt::Key_Escape);
        settleWindow();
        EXPECT_FALSE(store->connectionRequest());
        EXPECT_TRUE(connection.isNull() || layer().sheet() != connection) << "Escape left the request open";
        const std::vector<AgentConnection> decided =
            AgentConnections(preferences, AgentFolders::standard().data, {}).decided();
        ASSERT_FALSE(decided.empty());
        EXPECT_EQ(decided.front().program, "sweep-agent");
        EXPECT_FALSE(decided.front().allowed) << "Escape let the program connect";
        EXPECT_EQ(layer().sheet(), nullptr);
    }
}

TEST_F(ShellWindowTest, WhileLockedNothingShowsAboveTheLockAndItAllWaits) {
    lock();
    ASSERT_TRUE(store->lock().isLocked());
    EXPECT_TRUE(root().lockScreen()->isVisible());
    EXPECT_FALSE(root().base()->isEnabled());

    // Ctrl+K, a menu command, a new sheet and an agent request.
    store->setCommandMenuOpen(true);
    store->openSettings(SettingsSection::agents); // a menu command acting on the store
    store->setSheet(sheets::Entry{});
    AgentConnection asking{"Claude", "claude", "/usr/bin/claude", std::nullopt, false, 0};
    store->setConnectionRequest(asking);
    Toast toast;
    toast.text = QStringLiteral("Saved");
    toast.actionTitle = QStringLiteral("Open");
    toast.action = [] {};
    store->setToast(toast);
    settleWindow();
    EXPECT_FALSE(store->isCommandMenuOpen());
    EXPECT_EQ(root().palette(), nullptr);
    EXPECT_TRUE(layer().isHidden());
    EXPECT_TRUE(root().toast()->isVisible());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("toastAction"))->isVisible());
    // Only the lock card takes the keyboard.
    EXPECT_TRUE(root().lockScreen()->card()->isEnabled());

    // The editor waits and comes back on unlock; the connection request, come by itself while
    // the password was typed, waits held until the user opens it, then shows in front.
    store->lock().setPasswordCheck(
        [](TypedPassword, std::function<void(PasswordAnswer)> done) { done({PasswordAnswer::Outcome::accepted}); });
    store->lock().unlock(QStringLiteral("secret"), {});
    settleWindow();
    EXPECT_FALSE(store->lock().isLocked());
    EXPECT_TRUE(root().base()->isEnabled());
    EXPECT_FALSE(layer().isHidden());
    ASSERT_EQ(layer().sheets().size(), 1U);
    EXPECT_TRUE(store->holdsAsk(UnaskedAsk::connection));
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("toastAction"))->isVisible());
    store->showHeldAsk(UnaskedAsk::connection);
    settleWindow();
    ASSERT_EQ(layer().sheets().size(), 2U);
    EXPECT_EQ(layer().sheet()->objectName(), QStringLiteral("connectionSheet"));
}

TEST_F(ShellWindowTest, AWrongPasswordSaysSoAndClearsTheField) {
    store->lock().setPasswordCheck([](TypedPassword password, std::function<void(PasswordAnswer)> done) {
        done({std::string_view(password.text()) == "right" ? PasswordAnswer::Outcome::accepted
                                                           : PasswordAnswer::Outcome::wrong});
    });
    lock();
    auto* field = root().lockScreen()->findChild<QLineEdit*>(QStringLiteral("editor"));
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("wrong"));
    QTest::keyClick(field, Qt::Key_Return);
    settleWindow();
    EXPECT_TRUE(store->lock().isLocked());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(root().lockScreen()->findChild<QLabel*>(QStringLiteral("lockMessage"))->text().toStdString(),
              "That password is wrong. Try again.");
    QTest::keyClicks(field, QStringLiteral("right"));
    QTest::keyClick(field, Qt::Key_Return);
    settleWindow();
    EXPECT_FALSE(store->lock().isLocked());
}

TEST_F(ShellWindowTest, WithoutAPasswordCheckTheCardSaysItCannotUnlock) {
    lock();
    EXPECT_FALSE(root().lockScreen()->findChild<QWidget*>(QStringLiteral("unlock"))->isEnabled() &&
                 store->lock().checksPasswords());
    EXPECT_FALSE(root().lockScreen()->findChild<QLabel*>(QStringLiteral("lockMessage"))->text().isEmpty());
}

TEST_F(ShellWindowTest, ALanguageChangeRebuildsTheBaseAndKeepsTheSheet) {
    store->setSheet(sheets::Pending{});
    settleWindow();
    QPointer<QWidget> base = root().base();
    QPointer<QWidget> sheet = layer().sheet();
    store->setLanguage("de");
    settleWindow();
    EXPECT_TRUE(base.isNull());
    EXPECT_FALSE(sheet.isNull());
    EXPECT_TRUE(store->sheet());
    store->setLanguage("en");
    settleWindow();
}

// A toast's action by keys alone, at both sizes: F6 takes the keys from the page into the toast,
// onto its action, which the tree says with what the toast tells; the toast stays while the
// keys are in it and counts its time again once F6 gives them back to where they were; Space
// takes the action, the toast goes and the keys are back where they were. A toast without an
// action takes them onto its Close. With no toast F6 leaves them where they are.
TEST_F(ShellWindowTest, FSixTakesTheKeysIntoTheToastAndBack) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        store->setScreen(Screen::transactions);
        settleWindow();
        QWidget* start = nullptr;
        for (auto* button : root().shell()->pageArea()->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus)) {
                start = button;
                break;
            }
        ASSERT_NE(start, nullptr);
        start->setFocus(Qt::TabFocusReason);
        test::pressKey(window.get(), Qt::Key_F6);
        EXPECT_EQ(QApplication::focusWidget(), start) << "F6 with no toast moved the keys";
        int taken = 0;
        Toast toast;
        toast.text = QStringLiteral("Created “Atelier Lune SARL” for Atelier Agent");
        toast.actionTitle = QStringLiteral("Open");
        toast.action = [&taken] { ++taken; };
        store->setToast(toast);
        settleWindow();
        ToastView* shown = root().toast();
        ASSERT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->lifetime().isActive());
        test::pressKey(window.get(), Qt::Key_F6);
        QWidget* action = QApplication::focusWidget();
        ASSERT_TRUE(action && action->objectName() == QLatin1String("toastAction"))
            << "F6 went to " << (action ? widgetPlace(action) : "nothing");
        EXPECT_TRUE(test::isOnScreen(action));
        QAccessibleInterface* face = test::focusedElement();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Open");
        EXPECT_EQ(face->text(QAccessible::Description), toast.text);
        EXPECT_FALSE(shown->lifetime().isActive()) << "the toast counts its time with the keys in it";
        test::pressKey(window.get(), Qt::Key_F6);
        EXPECT_EQ(QApplication::focusWidget(), start) << "F6 from the toast did not give the keys back";
        EXPECT_TRUE(shown->lifetime().isActive()) << "the toast's time did not start again";
        test::pressKey(window.get(), Qt::Key_F6);
        ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), "toastAction");
        test::pressKey(window.get(), Qt::Key_Space);
        settleWindow();
        EXPECT_EQ(taken, 1) << "Space did not take the action";
        EXPECT_FALSE(store->toast());
        EXPECT_FALSE(shown->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), start) << "the keys did not come back from the toast";

        Toast plain;
        plain.text = QStringLiteral("Saved");
        store->setToast(plain);
        settleWindow();
        test::pressKey(window.get(), Qt::Key_F6);
        QWidget* close = QApplication::focusWidget();
        ASSERT_TRUE(close && close->objectName() == QLatin1String("toastClose"))
            << "F6 went to " << (close ? widgetPlace(close) : "nothing");
        test::pressKey(window.get(), Qt::Key_Return);
        settleWindow();
        EXPECT_FALSE(store->toast());
        EXPECT_EQ(QApplication::focusWidget(), start);
    }
}

// The books file changed by another program into one that no longer holds books, the user
// having saved nothing: the toast says what happened, not that a save failed, naming the books
// by their own name as every toast does (not by the file's), and says it whole, on more lines
// where one does not hold it, at both sizes, with its way out on screen.
TEST_F(ShellWindowTest, BooksBrokenOnDiskByAnotherProgramAreToldWholeAndNotAsAFailedSave) {
    window.reset();
    store.reset();
    const std::filesystem::path path = folder / "Kelvo Sample.kelvo";
    writeBooksFile(test::demoSample(), path);
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    store = std::make_unique<AppStore>(test::demoSample(), WorkspaceFile(path), std::move(options));
    window = std::make_unique<MainWindow>(*store, services);
    window->resize(1440, 900);
    window->show();
    std::ofstream(path, std::ios::trunc) << "{\"version\": 1, \"id\": ";
    store->reloadIfChangedOnDisk();
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        settleWindow();
        ASSERT_TRUE(store->toast());
        EXPECT_EQ(store->toast()->text,
                  QStringLiteral("Another program changed “Kelvo Studio”, and it no longer holds books."));
        ToastView* toast = root().toast();
        auto* text = toast->findChild<TextLabel*>(QStringLiteral("toastText"));
        auto* action = toast->findChild<QWidget*>(QStringLiteral("toastAction"));
        ASSERT_TRUE(toast->isVisible() && text && action);
        const bool whole = text->wordWrap() ? text->height() >= text->heightForWidth(text->width())
                                            : text->fontMetrics().horizontalAdvance(text->text()) <= text->width();
        EXPECT_TRUE(whole) << "the toast is cut: " << text->shownText().toStdString();
        EXPECT_TRUE(test::isOnScreen(action));
        EXPECT_TRUE(window->rect().contains(QRect(toast->mapTo(window.get(), QPoint()), toast->size())));
    }
}

// Books opened from a folder this program may not write in say so, whole, at both sizes, with
// the way to change them (a copy) on screen and named, and no alert in the way; what would
// change them opens nothing and says it again.
TEST_F(ShellWindowTest, BooksThatCanOnlyBeReadSaySoWithTheWayOutOnScreen) {
    window.reset();
    store.reset();
    const std::filesystem::path books = folder / "Books";
    std::filesystem::create_directory(books);
    const std::filesystem::path path = books / "Kelvo Sample.kelvo";
    writeBooksFile(test::demoSample(), path);
    const test::UnwritableFolder closed(books);
    ASSERT_TRUE(closed.binds()) << "the folder still takes new files";
    WorkspaceFile file(path);
    Workspace opened = file.load();
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    options.hooks.useLanguage = [](const std::string& code) {
        L10n::use(enumFromName<AppLanguage>(code).value_or(AppLanguage::en));
    };
    store = std::make_unique<AppStore>(std::move(opened), std::move(file), std::move(options));
    store->backUp();
    store->setScreen(Screen::overview);
    // The program's own screens, whose buttons are tried below.
    window = std::make_unique<MainWindow>(*store, Snapshot::programServices());
    window->show();
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        settleWindow();
        EXPECT_FALSE(store->alert());
        ToastView* toast = root().toast();
        auto* text = toast->findChild<TextLabel*>(QStringLiteral("toastText"));
        auto* action = toast->findChild<QAbstractButton*>(QStringLiteral("toastAction"));
        ASSERT_TRUE(toast->isVisible() && text && action);
        EXPECT_EQ(text->shownText(), QStringLiteral("These books can only be read here: Kelvo can’t save in their folder. "
                                                    "To change them, export a copy to a folder you can write to and "
                                                    "open the copy."));
        const bool whole = text->wordWrap() ? text->height() >= text->heightForWidth(text->width())
                                            : text->fontMetrics().horizontalAdvance(text->text()) <= text->width();
        EXPECT_TRUE(whole) << "the toast is cut: " << text->shownText().toStdString();
        EXPECT_TRUE(test::isOnScreen(action));
        EXPECT_EQ(action->accessibleName().isEmpty() ? action->text() : action->accessibleName(),
                  QStringLiteral("Export a Copy…"));

        // No way to change them opens an editor to type into only for its save to fail: the
        // header's button is off and says why; the menu's keys open nothing and say it again,
        // the copy at hand.
        const auto saysItAgain = [&](const char* how) {
            SCOPED_TRACE(how);
            EXPECT_FALSE(store->sheet());
            EXPECT_FALSE(store->alert());
            EXPECT_TRUE(toast->isVisible());
            EXPECT_EQ(text->shownText(), store->readOnlyNotice());
            EXPECT_TRUE(test::isOnScreen(action));
        };
        auto* newTransaction = window->findChild<QWidget*>(QStringLiteral("overviewNewTransaction"));
        ASSERT_TRUE(newTransaction && test::isOnScreen(newTransaction));
        EXPECT_FALSE(newTransaction->isEnabled());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(newTransaction);
        EXPECT_TRUE(face->state().disabled);
        EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("These books can only be read here"));
        test::click(toast->findChild<QAbstractButton*>(QStringLiteral("toastClose")));
        settleWindow();
        ASSERT_FALSE(toast->isVisible());
        test::click(newTransaction);
        settleWindow();
        EXPECT_FALSE(store->sheet());
        EXPECT_FALSE(toast->isVisible()) << "a button that is off still acted";
        for (const QKeyCombination keys : {Qt::CTRL | Qt::SHIFT | Qt::Key_N, Qt::CTRL | Qt::Key_S,
                                           Qt::CTRL | Qt::SHIFT | Qt::Key_I}) {
            SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
            store->setToast(std::nullopt);
            settleWindow();
            test::pressKey(window.get(), keys.key(), keys.keyboardModifiers());
            settleWindow();
            saysItAgain("the menu's key");
        }
        // The menus keep the commands that would change them off, saying why, and the copy on.
        const auto command = [&](const QString& title) {
            // A menu's title doubles an ampersand that is no mnemonic.
            for (QAction* item : window->findChildren<QAction*>())
                if (item->text().replace(QStringLiteral("&&"), QStringLiteral("&")) == title) return item;
            ADD_FAILURE() << "no command " << title.toStdString();
            return static_cast<QAction*>(nullptr);
        };
        for (const QString& title : {QStringLiteral("New Transaction…"), QStringLiteral("Save"),
                                     QStringLiteral("Import & Merge…"), QStringLiteral("Import Bank Statement…")}) {
            if (QAction* item = command(title)) {
                EXPECT_FALSE(item->isEnabled()) << title.toStdString();
                EXPECT_EQ(item->toolTip(), QStringLiteral("These books can only be read here")) << title.toStdString();
            }
        }
        if (QAction* item = command(QStringLiteral("Export a Copy…"))) EXPECT_TRUE(item->isEnabled());
    }
    // In German the notice, the button's reason and the key's notice read in German.
    {
        const test::ScopedLanguage restored(AppLanguage::en);
        store->setLanguage("de");
        settleWindow();
        const QString notice = QStringLiteral("Diese Bücher können hier nur gelesen werden: Kelvo kann in ihrem Ordner "
                                              "nicht speichern. Um sie zu ändern, exportieren Sie eine Kopie in einen "
                                              "Ordner mit Schreibrechten und öffnen Sie die Kopie.");
        ToastView* toast = root().toast();
        auto* text = toast->findChild<TextLabel*>(QStringLiteral("toastText"));
        ASSERT_TRUE(toast->isVisible() && text);
        EXPECT_EQ(text->shownText(), notice);
        auto* newTransaction = window->findChild<QWidget*>(QStringLiteral("overviewNewTransaction"));
        ASSERT_TRUE(newTransaction);
        EXPECT_FALSE(newTransaction->isEnabled());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(newTransaction)->text(QAccessible::Description),
                  QStringLiteral("Diese Bücher können hier nur gelesen werden"));
        store->setToast(std::nullopt);
        settleWindow();
        test::pressKey(window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        settleWindow();
        EXPECT_FALSE(store->sheet());
        ASSERT_TRUE(toast->isVisible());
        EXPECT_EQ(text->shownText(), notice);
        store->setLanguage("en");
        settleWindow();
    }
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(books), std::filesystem::directory_iterator()), 1);
}

// A books file marked read-only, in a folder that takes writes, opens as books that can only be
// read here and says why, whole, at both sizes, with the copy at hand; a key that would change
// them opens nothing and says it again, and nothing is ever written in the file's place.
TEST_F(ShellWindowTest, ABooksFileMarkedReadOnlyOpensAsBooksThatCanOnlyBeRead) {
    const std::filesystem::path books = folder / "Books";
    std::filesystem::create_directory(books);
    const std::filesystem::path path = books / "Marked.kelvo";
    writeBooksFile(test::demoSample(), path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::ifstream in(path, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    store->open(path);
    settleWindow();
    ASSERT_TRUE(store->canOnlyRead());
    EXPECT_FALSE(store->alert());
    const QString notice = QStringLiteral("These books can only be read here: their file is marked read-only, so "
                                          "Kelvo can’t save it. To change them, export a copy and open the copy.");
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        settleWindow();
        ToastView* toast = root().toast();
        auto* text = toast->findChild<TextLabel*>(QStringLiteral("toastText"));
        auto* action = toast->findChild<QAbstractButton*>(QStringLiteral("toastAction"));
        ASSERT_TRUE(toast->isVisible() && text && action);
        EXPECT_EQ(text->shownText(), notice);
        const bool whole = text->wordWrap() ? text->height() >= text->heightForWidth(text->width())
                                            : text->fontMetrics().horizontalAdvance(text->text()) <= text->width();
        EXPECT_TRUE(whole) << "the toast is cut: " << text->shownText().toStdString();
        EXPECT_TRUE(test::isOnScreen(action));
        for (const QKeyCombination keys : {Qt::CTRL | Qt::SHIFT | Qt::Key_N, Qt::CTRL | Qt::Key_S}) {
            SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
            store->setToast(std::nullopt);
            settleWindow();
            test::pressKey(window.get(), keys.key(), keys.keyboardModifiers());
            settleWindow();
            EXPECT_FALSE(store->sheet());
            EXPECT_FALSE(store->alert());
            ASSERT_TRUE(toast->isVisible());
            EXPECT_EQ(text->shownText(), notice);
        }
    }
    EXPECT_TRUE(store->saveNow());
    std::ifstream after(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), before);
    EXPECT_EQ(test::permissionBits(path), 0444u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(books), std::filesystem::directory_iterator()), 1);
}

TEST_F(ShellWindowTest, TheToastLeavesAfterFiveSecondsUnlessReplaced) {
    Toast first;
    first.text = QStringLiteral("First");
    store->setToast(first);
    settleWindow();
    EXPECT_TRUE(root().toast()->isVisible());
    // The first toast's five seconds count down; the second brings five of its own. The test
    // holds the first one's timer back: only a timer the second toast starts again runs.
    const QTimer& lifetime = root().toast()->lifetime();
    ASSERT_TRUE(lifetime.isActive());
    EXPECT_EQ(lifetime.interval(), toastLifetimeMs);
    const_cast<QTimer&>(lifetime).stop();
    Toast second;
    second.text = QStringLiteral("Second");
    store->setToast(second);
    settleWindow();
    EXPECT_EQ(root().toast()->shownID(), second.id);
    EXPECT_TRUE(lifetime.isActive()) << "the second toast's own five seconds";
    EXPECT_EQ(lifetime.interval(), toastLifetimeMs);
    // It then leaves by itself, and only the second was ever shown since.
    QElapsedTimer deadline;
    deadline.start();
    while (store->toast() && deadline.elapsed() < 60000) {
        EXPECT_EQ(store->toast()->id, second.id);
        QTest::qWait(50);
    }
    EXPECT_FALSE(store->toast());
}

// The offer to close the books closes them when its button is pressed: the card's close handler
// withdraws the offer before the button's action runs, and the action once read the offer
// back and found none.
TEST_F(ShellWindowTest, CloseBooksOnTheOfferClosesThem) {
    const LocalDate through = LocalDate::fromISO("2025-12-31");
    ASSERT_NE(store->workspace().closedThrough, std::optional(through));
    store->setCloseOffer(through);
    settleWindow();
    auto* card = child<AlertCard>("closeOffer");
    ASSERT_NE(card, nullptr);
    QAbstractButton* button = nullptr;
    for (QAbstractButton* candidate : card->findChildren<QAbstractButton*>())
        if (candidate->text() == QStringLiteral("Close books")) button = candidate;
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    settleWindow();
    EXPECT_EQ(store->workspace().closedThrough, std::optional(through));
    EXPECT_FALSE(store->closeOffer());
    EXPECT_EQ(child<AlertCard>("closeOffer"), nullptr);
}

// Escape answers each card the store asks for as its cancel does: the ask leaves the store with
// the card, so the same offer made again shows again, and nothing the card offered is done.
TEST_F(ShellWindowTest, EscapeOnACardTheStoreAsksForWithdrawsTheAsk) {
    const LocalDate through = LocalDate::fromISO("2025-12-31");
    const std::optional<LocalDate> closedBefore = store->workspace().closedThrough;
    bool confirmed = false;
    const struct {
        const char* card;
        std::function<void()> ask;
        std::function<bool()> asked;
    } cards[] = {
        {"closeOffer", [&] { store->setCloseOffer(through); }, [&] { return store->closeOffer().has_value(); }},
        {"confirmation",
         [&] {
             Confirmation confirmation;
             confirmation.title = QStringLiteral("Close the books?");
             confirmation.button = QStringLiteral("Close books");
             confirmation.action = [&] { confirmed = true; };
             store->setConfirmation(std::move(confirmation));
         },
         [&] { return store->confirmation().has_value(); }},
        {"storeAlert", [&] { store->setAlert(AlertMessage{.title = QStringLiteral("Couldn’t save")}); },
         [&] { return store->alert().has_value(); }},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.card);
        for (int round = 0; round < 2; ++round) {
            card.ask();
            settleWindow();
            ASSERT_NE(child<AlertCard>(card.card), nullptr) << "round " << round;
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(child<AlertCard>(card.card)->isAncestorOf(focused) || focused == child<AlertCard>(card.card));
            QTest::keyClick(focused, Qt::Key_Escape);
            settleWindow();
            EXPECT_FALSE(card.asked()) << "the ask stayed in the store";
            EXPECT_EQ(child<AlertCard>(card.card), nullptr);
        }
    }
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(store->workspace().closedThrough, closedBefore);
}

// The welcome's column fits the window at the least size too: the help link under the choices
// is on screen, whole, and a click on it ends the welcome.
TEST_F(ShellWindowTest, TheWelcomeFitsTheWindowAtEverySizeWithItsHelpLinkOnScreen) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        store->setWelcomeOpen(true);
        window->resize(size);
        settleWindow();
        auto* link = child<QWidget>("welcomeHelp");
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->isVisible());
        const QRect shown(link->mapTo(window.get(), QPoint(0, 0)), link->size());
        EXPECT_TRUE(window->rect().contains(shown)) << size.width() << "x" << size.height() << ": the link at "
                                                    << shown.y() << " to " << shown.bottom();
        if (size.height() == 540) {
            QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
            settleWindow();
            EXPECT_FALSE(store->isWelcomeOpen());
        }
    }
}

// The welcome screen's language list opens over the screen whole, its first choice ("the same
// as this computer") shown with the rest, at the default and the least window, in Arabic too.
TEST_F(ShellWindowTest, TheWelcomeLanguageListShowsEveryChoiceWhole) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        const test::ScopedLanguage inLanguage(language);
        for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
            const std::string trace = std::string(enumName(language)) + " " + std::to_string(size.width());
            window->resize(size);
            store->setWelcomeOpen(true);
            settleWindow();
            auto* select = child<ASelect>("welcomeLanguage");
            ASSERT_NE(select, nullptr) << trace;
            // Where the window is too short for the column, the user scrolls down to the field.
            for (int turn = 0; turn < 20 && !test::isOnScreen(select); ++turn) {
                QWidget* view = child<QWidget>("welcome")->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
                ASSERT_NE(view, nullptr) << trace;
                const QPoint middle = view->rect().center();
                QWheelEvent wheel(middle, view->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(view, &wheel);
                settleWindow();
            }
            EXPECT_TRUE(test::isOnScreen(select)) << trace;
            QTest::mouseClick(select, Qt::LeftButton);
            settleWindow();
            ASSERT_NE(select->popover(), nullptr) << trace;
            auto* list = select->popover()->findChild<OptionListView*>();
            ASSERT_NE(list, nullptr) << trace;
            EXPECT_TRUE(test::isOnScreen(select->popover())) << trace;
            for (std::size_t row = 0; row < select->props().options.size(); ++row) {
                const QRect shown = list->rowRect(row);
                const QWidget* viewport = list->parentWidget();
                const QRect inView(list->mapTo(viewport, shown.topLeft()), shown.size());
                EXPECT_TRUE(viewport->rect().contains(inView)) << trace << " row " << row;
            }
            QTest::keyClick(select->popover(), Qt::Key_Escape);
            store->setWelcomeOpen(false);
            settleWindow();
        }
    }
}

} // namespace
} // namespace kelvo
