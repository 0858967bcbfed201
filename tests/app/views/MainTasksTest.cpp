// The main tasks of the books done by keys alone in the window, as a user without a pointer does
// them: each key pressed with the event loop running after it, each task read back from the
// books file (or the file it exported) once it is done, the keys left on the page where it was
// done, never on the window's start.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QUndoGroup>
#include <fstream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <variant>

#include "app/snapshot/SnapshotShell.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/store/state/SettingsState.h"
#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/contacts/StatementSheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellView.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/books/StarterBooks.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "core/records/Reconciliation.h"
#include "core/records/RecurringItem.h"
#include "core/records/TaxFiling.h"
#include "core/samples/SampleData.h"
#include "support/AccessibleTree.h"
#include "support/DesktopFocus.h"
#include "support/FocusNews.h"
#include "support/OnScreen.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/SharedTestData.h"
#include "support/TempFolder.h"
#include "support/UserInput.h"

namespace kelvo::main_tasks_test {
namespace {

using namespace test;

// Shows a file panel of the program's window as the desktop shows one, modal over the window
// that has the keyboard, and answers it as the user does (`accept`, else cancels) once it is up
// with the keyboard its own; returns whether it was accepted. What a screen reader heard in it
// is left out of `news`: the way the keys go is heard from the answer on.
bool answerPanel(bool accept, FocusNews* news = nullptr, QWidget* backTo = nullptr) {
    QFileDialog panel(QApplication::activeWindow());
    panel.setOption(QFileDialog::DontUseNativeDialog);
    // On the panel's first turn, whatever the machine's speed: the desktop gives it the keyboard,
    // and the user answers; where `backTo` is given, the desktop gives that window the keyboard
    // back as the panel closes, before anything the program queued runs.
    QMetaObject::invokeMethod(
        &panel,
        [&panel, accept, backTo] {
            giveKeyboardTo(panel.windowHandle());
            static_cast<QDialog&>(panel).done(accept ? QDialog::Accepted : QDialog::Rejected);
            if (backTo) giveKeyboardTo(backTo->windowHandle());
        },
        Qt::QueuedConnection);
    const bool accepted = panel.exec() == QDialog::Accepted;
    if (news) news->clear();
    return accepted;
}

// The open and save panels, answered as the user would pick; shown first, where `shown`, as a
// panel of the desktop over the window.
struct PickedPanels final : FilePanels {
    std::optional<std::filesystem::path> pick;
    bool shown = false;
    FocusNews* news = nullptr;
    std::optional<std::filesystem::path> saveBooks(const QString&, const QString&) override { return answered(); }
    std::optional<std::filesystem::path> openBooks(const QString&) override { return answered(); }

private:
    std::optional<std::filesystem::path> answered() const {
        if (shown) (void)answerPanel(true, news);
        return pick;
    }
};

/// Books (the demo's unless given) in a file of their own, open in the window at one size with
/// the keys in it, on the sample's day unless given another.
class Desk {
public:
    explicit Desk(QSize size, const Workspace& books = demoSample(), std::optional<LocalDate> today = std::nullopt)
        : preferences_(folder_.path() / "preferences.json") {
        Theme::setSnapshot(true);
        file = folder_.path() / "Studio.kelvo";
        WorkspaceFile(file).save(books);
        AppStoreOptions options;
        options.preferences = &preferences_;
        options.snapshotRun = true;
        options.panels = panels;
        options.hooks.isSample = &SampleData::isSample;
        // The sample's own day, as the program pins it, unless the task asks for another.
        options.hooks.pinnedToday = [day = today](const Workspace& books) {
            return day ? day : SampleData::pinnedToday(books);
        };
        store = std::make_unique<AppStore>(books, WorkspaceFile(file), std::move(options));
        window = std::make_unique<MainWindow>(*store, Snapshot::programServices());
        window->resize(size);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        letEventsRun();
    }
    ~Desk() {
        window.reset();
        letEventsRun();
        Theme::setSnapshot(false);
    }
    [[nodiscard]] OverlayLayer& layer() const { return *OverlayLayer::of(window.get()); }
    [[nodiscard]] QWidget* page() const { return window->root()->shell()->pageArea()->page(); }
    [[nodiscard]] std::filesystem::path folder() const { return folder_.path(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(window.get(), key, modifiers); }
    void type(const QString& text) { typeText(window.get(), text); }
    /// The books as the file holds them after Ctrl+S.
    [[nodiscard]] Workspace saved() {
        press(Qt::Key_S, Qt::ControlModifier);
        return WorkspaceFile(file).load();
    }
    /// The object name of the control the keys are on.
    [[nodiscard]] static QString focus() {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    }
    /// Whether the keys are on the control called `name` or on a part of it (a field's editor).
    [[nodiscard]] static bool within(const char* name) {
        for (QWidget* widget = QApplication::focusWidget(); widget && !widget->isWindow(); widget = widget->parentWidget())
            if (widget->objectName() == QLatin1String(name)) return true;
        return false;
    }
    /// Tab (or Shift+Tab) until the keys are on the control called `name`, at most `most` times.
    bool tabTo(const char* name, int most = 40, bool back = false) {
        for (int press = 0; press < most && !within(name); ++press)
            this->press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return within(name);
    }

    /// Shows `screen` by keys: Ctrl+F6 to the sidebar's row of the screen shown, Down (or Up)
    /// to the screen's row, Space; then Ctrl+F6 into the page.
    bool show(Screen screen) {
        const QString row = QStringLiteral("sidebar-") + QString::fromUtf8(enumName(screen).data());
        press(Qt::Key_F6, Qt::ControlModifier);
        if (!focus().startsWith(QLatin1String("sidebar-"))) press(Qt::Key_F6, Qt::ControlModifier);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
            for (int step = 0; step < 40 && focus() != row; ++step) press(key);
        if (focus() != row) return false;
        press(Qt::Key_Space);
        press(Qt::Key_F6, Qt::ControlModifier);
        return store->screen() == screen && page() && page()->isAncestorOf(QApplication::focusWidget());
    }
    /// What a screen reader says the keys are on: the focused element, or the row or control
    /// inside it that it reports as its focused child.
    [[nodiscard]] static QString heard() { return heardAtTheKeys(); }
    /// What the element the keys are on says of what the user's action did, once they settled:
    /// its description, when it comes to hold `words`; else what it says.
    [[nodiscard]] static std::string toldOutcome(const QString& words) {
        const auto said = [] {
            QAccessibleInterface* face = focusedElement();
            return face ? face->text(QAccessible::Description) : QString();
        };
        (void)QTest::qWaitFor([&] { return said().contains(words); }, 2000);
        return said().toStdString();
    }
    /// In a list the keys opened: where it has a search box, `typed` typed there and Return
    /// picks the first row shown when it is `label`'s; else Down (and, at the list's end, Up)
    /// until the row that starts with `label` is highlighted, and Return picks it. False when
    /// the keys never came to it.
    bool pick(const QString& typed, const QString& label) {
        // The list that opened gives its search field (or itself) the keys a turn later, later
        // still on a busy machine.
        (void)QTest::qWaitFor([&] {
            const std::vector<PopoverSurface*> open = layer().popovers();
            return std::ranges::any_of(open, [](const PopoverSurface* popover) {
                return popover->isAncestorOf(QApplication::focusWidget());
            });
        }, 2000);
        if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            type(typed);
            // The list shows what the typed text finds once it has been filtered, as it is drawn.
            const bool found = QTest::qWaitFor([&] {
                OptionListView* list = find<OptionListView>("options");
                QAccessibleInterface* face = list ? QAccessible::queryAccessibleInterface(list) : nullptr;
                return face && face->childCount() > 0 && face->child(0)->text(QAccessible::Name).startsWith(label);
            }, 2000);
            if (!found) return false;
            press(Qt::Key_Return);
            return true;
        }
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            QString before;
            for (int step = 0; step < 60 && !heard().startsWith(label) && (step == 0 || heard() != before); ++step) {
                before = heard();
                press(key);
            }
        }
        if (!heard().startsWith(label)) return false;
        press(Qt::Key_Return);
        return true;
    }
    /// What is wrong with where the keys are once a task's action is done: on a control of the
    /// page (the record the action made or changed, or the control that opened what closed),
    /// never nowhere nor on the window's start (the sidebar, the page header's Hide sidebar).
    [[nodiscard]] std::string keysOnThePage() const {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return "the keys are nowhere";
        if (!page() || !page()->isAncestorOf(focus))
            return "the keys went to " + focus->objectName().toStdString() + " \"" + heard().toStdString() + "\"";
        if (focus->objectName() == QLatin1String("sidebarToggle")) return "the keys went to Hide sidebar";
        return {};
    }
    /// The shown control of type T called `name`.
    template <typename T>
    [[nodiscard]] T* find(const char* name) const {
        for (T* found : window->findChildren<T*>(QLatin1String(name)))
            if (found->isVisible()) return found;
        return nullptr;
    }

private:
    TempFolder folder_;
    Preferences preferences_;

public:
    std::filesystem::path file;
    std::shared_ptr<PickedPanels> panels = std::make_shared<PickedPanels>();
    std::unique_ptr<AppStore> store;
    std::unique_ptr<MainWindow> window;
};

// The account of the books with `code`.
const Account& accountCoded(const Workspace& books, const std::string& code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return account;
    throw std::runtime_error("no account " + code);
}

// The entry of the books described `memo`, none when there is none.
const JournalEntry* entryDescribed(const Workspace& books, const std::string& memo) {
    for (const JournalEntry& entry : books.entries)
        if (entry.memo == memo) return &entry;
    return nullptr;
}

// A money-out with its category typed: from wherever the keys stand (the list of transactions,
// the window's start where the program starts them, the open entry's Edit), Ctrl+Shift+N opens
// a new transaction for money out on its amount, typed; the description typed, Tab to the
// category, Space opens its list with the keys in its search, "trav" finds Travel, Return picks
// it, Ctrl+Return (or Post, pressed) saves. The keys go straight to the new entry's row, chosen
// in the list, which a screen reader says, whatever had them before the sheet. The books file
// holds the entry: Travel debited and the bank credited the amount.
TEST(MainTasksTest, AMoneyOutWithItsCategoryTyped) {
    const struct {
        const char* name;
        const char* from; // the control the keys are on when Ctrl+Shift+N is pressed
        bool byPost;      // saved by Space on Post rather than by Ctrl+Return
    } starts[] = {{"from the list", "transactionRows", false},
                  {"from the window's start", "workspaceButton", false},
                  {"from the open entry's Edit", "footerEdit", false},
                  {"from the window's start, by Post", "workspaceButton", true}};
    for (const auto& [name, from, byPost] : starts) {
        SCOPED_TRACE(name);
        Desk desk(QSize(1440, 900));
        FocusNews news;
        if (QString::fromUtf8(from) != QLatin1String("workspaceButton")) {
            ASSERT_TRUE(desk.show(Screen::transactions));
            ASSERT_TRUE(desk.tabTo(from));
        }
        ASSERT_EQ(Desk::focus().toStdString(), from);
        desk.press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(desk.layer().sheet()) << "Ctrl+Shift+N opened no sheet";
        ASSERT_TRUE(desk.within("amountText"))
            << "the sheet opens on " << desk.heard().toStdString() << ", not on the amount";
        desk.type(QStringLiteral("84.20"));
        ASSERT_TRUE(desk.tabTo("memoField"));
        desk.type(QStringLiteral("Train to the client"));
        ASSERT_TRUE(desk.tabTo("categoryPicker"));
        desk.press(Qt::Key_Space);
        ASSERT_TRUE(desk.pick(QStringLiteral("trav"), QStringLiteral("6400 · Travel")));
        EXPECT_TRUE(desk.within("categoryPicker")) << "the keys did not come back to the category";
        EXPECT_EQ(desk.find<ASelect>("categoryPicker")->shownText(), QStringLiteral("6400 · Travel"));
        if (byPost) {
            ASSERT_TRUE(desk.tabTo("post"));
            news.clear();
            desk.press(Qt::Key_Space);
        } else {
            news.clear();
            desk.press(Qt::Key_Return, Qt::ControlModifier);
        }
        EXPECT_FALSE(desk.layer().sheet()) << "the entry was not saved";
        EXPECT_EQ(desk.keysOnThePage(), "");
        EXPECT_EQ(Desk::focus().toStdString(), "transactionRows") << "the keys are not on the new row";
        EXPECT_EQ(news.detour(), "");
        const JournalEntry* posted = entryDescribed(desk.store->workspace(), "Train to the client");
        ASSERT_TRUE(posted);
        EXPECT_TRUE(QString::fromStdString(news.last()).contains(QString::fromStdString(posted->number)) &&
                    QString::fromStdString(news.last()).contains(QStringLiteral("Train to the client")))
            << "a screen reader hears \"" << news.last() << "\", not the new entry " << posted->number;

        const Workspace books = desk.saved();
        const JournalEntry* entry = entryDescribed(books, "Train to the client");
        ASSERT_TRUE(entry) << "the books file has no such entry";
        EXPECT_EQ(entry->status, EntryStatus::posted);
        ASSERT_EQ(entry->lines.size(), 2u);
        const Uuid travel = accountCoded(books, "6400").id;
        const auto debit =
            std::ranges::find_if(entry->lines, [&](const JournalLine& line) { return line.accountID == travel; });
        ASSERT_NE(debit, entry->lines.end()) << "Travel is not on the entry";
        EXPECT_EQ(debit->debit, *Decimal::parse("84.20"));
        EXPECT_TRUE(entry->isBalanced());
    }
}

// A money-out split across two categories by keys: the amount typed, Tab to "Split across
// categories", Space: the keys go to the first row's category, the first thing left to fill,
// which keeps the whole amount, a screen reader saying it by its name ("Category · 1"); Travel
// picked there, Tab to its amount, 200 typed over it; Tab to the second row's category, Software
// picked, Tab to its amount, 100 typed; Ctrl+Return posts. The books file holds Travel and
// Software debited their parts, the bank the whole.
TEST(MainTasksTest, AMoneyOutSplitAcrossTwoCategories) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Desk desk(size);
        FocusNews news;
        ASSERT_TRUE(desk.show(Screen::transactions));
        desk.press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(desk.within("amountText"));
        desk.type(QStringLiteral("300"));
        ASSERT_TRUE(desk.tabTo("memoField"));
        desk.type(QStringLiteral("Client visit"));
        ASSERT_TRUE(desk.tabTo("splitButton"));
        news.clear();
        desk.press(Qt::Key_Space);
        EXPECT_TRUE(desk.within("splitCategory0"))
            << "the keys went to " << Desk::focus().toStdString() << " \"" << Desk::heard().toStdString()
            << "\", not to the first row's category";
        EXPECT_EQ(Desk::heard().toStdString(), "Category · 1");
        EXPECT_EQ(news.detour(), "");
        EXPECT_EQ(news.last(), "Category · 1") << "a screen reader is told another name";
        EXPECT_EQ(news.lastGone(), "");
        const struct {
            const char* category;
            const char* typed;
            const char* label;
            const char* amount;
        } rows[] = {{"splitCategory0", "trav", "6400 · Travel", "splitAmount0"},
                    {"splitCategory1", "6100", "6100 · Software", "splitAmount1"}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.label);
            ASSERT_TRUE(desk.tabTo(row.category, 3));
            desk.press(Qt::Key_Space);
            ASSERT_TRUE(desk.pick(QString::fromUtf8(row.typed), QString::fromUtf8(row.label)));
            EXPECT_TRUE(desk.within(row.category)) << "the keys did not come back to the category";
            ASSERT_TRUE(desk.tabTo(row.amount, 2));
            desk.press(Qt::Key_A, Qt::ControlModifier);
            desk.type(QString::fromUtf8(&row == &rows[0] ? "200" : "100"));
        }
        desk.press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_FALSE(desk.layer().sheet()) << "Ctrl+Return did not post";
        EXPECT_EQ(desk.keysOnThePage(), "");

        const Workspace books = desk.saved();
        const JournalEntry* entry = entryDescribed(books, "Client visit");
        ASSERT_TRUE(entry) << "the books file has no such entry";
        EXPECT_EQ(entry->status, EntryStatus::posted);
        ASSERT_EQ(entry->lines.size(), 3u);
        for (const auto& [code, debit] : {std::pair{"6400", "200"}, std::pair{"6100", "100"}}) {
            const Uuid account = accountCoded(books, code).id;
            const auto line =
                std::ranges::find_if(entry->lines, [&](const JournalLine& l) { return l.accountID == account; });
            ASSERT_NE(line, entry->lines.end()) << code << " is not on the entry";
            EXPECT_EQ(line->debit, *Decimal::parse(debit)) << code;
        }
        const Uuid bank = accountCoded(books, "1010").id;
        const auto credit = std::ranges::find_if(entry->lines, [&](const JournalLine& l) { return l.accountID == bank; });
        ASSERT_NE(credit, entry->lines.end()) << "the bank is not on the entry";
        EXPECT_EQ(credit->credit, Decimal(300));
        EXPECT_TRUE(entry->isBalanced());
    }
}

// A new money-out opens on its amount however it is asked for: the New transaction menu by keys
// (Space on the button, Return on "Money out", the kind it opens on), the menu by clicks,
// Ctrl+Shift+N and the File menu's New Transaction…; the amount typed at once goes into it.
TEST(MainTasksTest, ANewMoneyOutOpensOnItsAmount) {
    enum class Way { menuByKeys, menuByClicks, shortcut, fileMenu };
    const struct {
        const char* name;
        Way way;
    } ways[] = {{"the menu by keys", Way::menuByKeys},
                {"the menu by clicks", Way::menuByClicks},
                {"Ctrl+Shift+N", Way::shortcut},
                {"File, New Transaction", Way::fileMenu}};
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const auto& [name, way] : ways) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + name);
            Desk desk(size);
            ASSERT_TRUE(desk.show(Screen::transactions));
            switch (way) {
            case Way::menuByKeys:
                ASSERT_TRUE(desk.tabTo("newTransaction"));
                desk.press(Qt::Key_Space);
                ASSERT_EQ(Desk::focus(), QStringLiteral("newTransactionMenu")) << "the keys are not in the menu";
                ASSERT_TRUE(Desk::heard().startsWith(QStringLiteral("Money out")));
                desk.press(Qt::Key_Return);
                break;
            case Way::menuByClicks: {
                auto* button = desk.find<QWidget>("newTransaction");
                ASSERT_TRUE(button);
                click(button);
                auto* row = desk.find<QWidget>("newTransaction-money-out");
                ASSERT_TRUE(row) << "the menu did not open";
                click(row);
                break;
            }
            case Way::shortcut: desk.press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); break;
            case Way::fileMenu: {
                auto* command = desk.window->findChild<QAction*>(QStringLiteral("newTransaction"));
                ASSERT_TRUE(command);
                command->trigger();
                letEventsRun();
                break;
            }
            }
            ASSERT_TRUE(desk.layer().sheet()) << "no sheet opened";
            ASSERT_TRUE(Desk::within("amountText"))
                << "the sheet opens on " << Desk::heard().toStdString() << ", not on the amount";
            EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
            desk.type(QStringLiteral("12.50"));
            auto* amount = desk.find<QWidget>("amountText");
            ASSERT_TRUE(amount);
            auto* typed = amount->findChild<QLineEdit*>();
            ASSERT_TRUE(typed);
            EXPECT_EQ(typed->text(), QStringLiteral("12.50"));
        }
}

// A customer by keys: the sidebar to Contacts, Tab to "New contact", Space; the name typed,
// Tab to the type and Space on "Customer", the e-mail typed, Ctrl+Return saves. The new contact
// shows in the list, and the books file holds it as a customer with its e-mail.
TEST(MainTasksTest, ACustomer) {
    Desk desk(QSize(1050, 540));
    ASSERT_TRUE(desk.show(Screen::contacts));
    ASSERT_TRUE(desk.tabTo("newContact"));
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(desk.layer().sheet()) << "Space on New contact opened no sheet";
    ASSERT_TRUE(desk.within("contactEditorName")) << "the sheet does not start on the name";
    desk.type(QStringLiteral("Harbor & Pine"));
    ASSERT_TRUE(desk.tabTo("contactEditorKind", 4));
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(desk.tabTo("contactEditorEmail", 6));
    desk.type(QStringLiteral("books@harborpine.example"));
    desk.press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(desk.layer().sheet()) << "Ctrl+Return did not save";
    EXPECT_GE(rowsStartingWith(desk.window.get(), QStringLiteral("Harbor & Pine")), 1)
        << "the list does not show the contact";
    EXPECT_EQ(desk.keysOnThePage(), "");

    const Workspace books = desk.saved();
    const auto contact = std::ranges::find_if(books.contacts, [](const Contact& c) { return c.name == "Harbor & Pine"; });
    ASSERT_NE(contact, books.contacts.end()) << "the books file has no such contact";
    EXPECT_EQ(contact->kind, Contact::Kind::customer);
    EXPECT_EQ(contact->email, std::optional<std::string>("books@harborpine.example"));
}

// Issues an invoice to Kestrel Media by keys: from the invoices' "New invoice", Shift+Tab back
// to the customer, typed and picked; a first line typed, "Add line" by Space, a second typed;
// Ctrl+Return saves and issues it.
void issueTwoLineInvoice(Desk& desk) {
    ASSERT_TRUE(desk.show(Screen::invoices));
    ASSERT_TRUE(desk.tabTo("newDocument"));
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(desk.layer().sheet()) << "Space on New invoice opened no sheet";
    ASSERT_TRUE(desk.tabTo("editorContact", 10, true));
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(desk.pick(QStringLiteral("kestrel"), QStringLiteral("Kestrel Media")));
    EXPECT_EQ(desk.find<ASelect>("editorContact")->shownText(), QStringLiteral("Kestrel Media"));
    const struct {
        const char* description;
        const char* quantity;
        const char* price;
    } lines[] = {{"Brand workshop", "2", "1200"}, {"Travel to the workshop", "1", "350.50"}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.description);
        ASSERT_TRUE(desk.tabTo("lineDescription"));
        desk.type(QString::fromUtf8(line.description));
        ASSERT_TRUE(desk.tabTo("lineQuantity", 2));
        desk.press(Qt::Key_A, Qt::ControlModifier);
        desk.type(QString::fromUtf8(line.quantity));
        ASSERT_TRUE(desk.tabTo("linePrice", 3));
        desk.type(QString::fromUtf8(line.price));
        ASSERT_TRUE(desk.tabTo("lineAccount", 1)) << "Tab from the price does not go on to the account";
        desk.press(Qt::Key_Space);
        ASSERT_TRUE(desk.pick(QStringLiteral("4000"), QStringLiteral("4000 · Design Services")));
        if (&line == &lines[0]) {
            ASSERT_TRUE(desk.tabTo("editorAddLine", 6));
            desk.press(Qt::Key_Space);
        }
    }
    desk.press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(desk.layer().sheet()) << "Ctrl+Return did not issue the invoice";
    EXPECT_EQ(desk.keysOnThePage(), "");
}

// The invoice of the books to Kestrel Media for the brand workshop.
const BusinessDocument* workshopInvoice(const Workspace& books) {
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::invoice && !document.lines.empty() &&
            document.lines.front().description == "Brand workshop")
            return &document;
    return nullptr;
}

// An invoice of two lines issued by keys alone; the books file holds it issued to the
// customer, its two lines as typed and its total.
TEST(MainTasksTest, AnInvoiceOfTwoLinesIssued) {
    Desk desk(QSize(1440, 900));
    issueTwoLineInvoice(desk);
    if (HasFatalFailure()) return;
    const Workspace books = desk.saved();
    const BusinessDocument* invoice = workshopInvoice(books);
    ASSERT_TRUE(invoice) << "the books file has no such invoice";
    EXPECT_EQ(invoice->status, DocumentStatus::issued);
    EXPECT_FALSE(invoice->number.empty());
    const auto kestrel = std::ranges::find_if(books.contacts, [](const Contact& c) { return c.name == "Kestrel Media"; });
    ASSERT_NE(kestrel, books.contacts.end());
    EXPECT_EQ(invoice->contactID, kestrel->id);
    ASSERT_EQ(invoice->lines.size(), 2u);
    EXPECT_EQ(invoice->lines[1].description, "Travel to the workshop");
    EXPECT_EQ(invoice->lines[0].quantity, Decimal(2));
    EXPECT_EQ(invoice->subtotal(), *Decimal::parse("2750.50"));
    EXPECT_TRUE(invoice->entryID) << "issuing posted no entry";
}

// Opens `number` (a document's) by keys: Ctrl+K, the number typed, Down to its row past the
// question to the agent, Return.
void openByPalette(Desk& desk, const std::string& number) {
    desk.press(Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(desk.store->isCommandMenuOpen()) << "Ctrl+K opened no palette";
    desk.type(QString::fromStdString(number));
    auto* palette = desk.window->findChild<CommandPalette*>();
    ASSERT_TRUE(palette && palette->rows().size() >= 2);
    EXPECT_TRUE(palette->rows()[1].title.startsWith(QString::fromStdString(number))) << "the palette does not show it";
    desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Return);
}

// A part payment of the invoice by keys: the palette opens it with the keys on its row, Tab goes
// on from there to the panel's "Record payment", Space; the amount typed over the balance, Return
// records it. The books file holds the payment and what is still owed.
TEST(MainTasksTest, APartPaymentOfIt) {
    Desk desk(QSize(1050, 540));
    issueTwoLineInvoice(desk);
    if (HasFatalFailure()) return;
    const BusinessDocument* issued = workshopInvoice(desk.store->workspace());
    ASSERT_TRUE(issued);
    // A copy: the record belongs to the books' state of now, which a later change replaces.
    const std::string number = issued->number;
    openByPalette(desk, number);
    ASSERT_TRUE(desk.find<QWidget>("documentPanel")) << "the invoice's panel is not shown";
    EXPECT_TRUE(Desk::heard().contains(QString::fromStdString(number)))
        << "the keys are not on the invoice the palette opened but on " << Desk::heard().toStdString();
    ASSERT_TRUE(desk.tabTo("documentMainAction", 20)) << "Tab does not reach the panel's Record payment";
    EXPECT_EQ(desk.find<QAbstractButton>("documentMainAction")->text(), QStringLiteral("Record payment"));
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(desk.layer().sheet()) << "Space on Record payment opened no sheet";
    ASSERT_TRUE(desk.within("amountText")) << "the payment does not start on its amount";
    desk.press(Qt::Key_A, Qt::ControlModifier);
    desk.type(QStringLiteral("1000"));
    desk.press(Qt::Key_Return);
    EXPECT_FALSE(desk.layer().sheet()) << "Return did not record the payment";
    EXPECT_EQ(desk.keysOnThePage(), "");
    EXPECT_TRUE(desk.within("documentPanel")) << "the keys left the invoice's panel";
    // Said where the keys went back to, as Undo would name it.
    const QString recorded = desk.store->undoGroup()->undoText();
    ASSERT_FALSE(recorded.isEmpty());
    EXPECT_NE(Desk::toldOutcome(recorded).find(recorded.toStdString()), std::string::npos)
        << "what the payment did is not said where the keys are";

    const Workspace books = desk.saved();
    const BusinessDocument* invoice = workshopInvoice(books);
    ASSERT_TRUE(invoice);
    ASSERT_EQ(invoice->payments.size(), 1u);
    EXPECT_EQ(invoice->payments.front().amount, Decimal(1000));
    EXPECT_EQ(invoice->balanceDue(books.taxCodes.toVector()), *Decimal::parse("1750.50"));
    const auto entry = std::ranges::find_if(books.entries, [&](const JournalEntry& e) { return e.id == invoice->payments.front().entryID; });
    ASSERT_NE(entry, books.entries.end()) << "the payment posted no entry";
    EXPECT_EQ(entry->status, EntryStatus::posted);
}

// Picks `file` in the open-file panel the next key shows, once it is up. The panel is the
// desktop's, not the program's: the user's pick in it stands in, as the books' panels do. What a
// screen reader heard before is left out of `news`: the way the keys go is heard from the pick on.
void pickInPanel(std::filesystem::path file, FocusNews* news = nullptr) {
    QTimer::singleShot(0, [file = std::move(file), news] {
        auto* panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!panel) {
            pickInPanel(file, news);
            return;
        }
        panel->selectFile(QString::fromStdString(file.string()));
        if (news) news->clear();
        static_cast<QDialog*>(panel)->accept();
    });
}

// The demo books with no period closed: the shared bank statements are from 2023 and 2024.
Workspace openBooks() {
    Workspace books = demoSample();
    books.closedThrough.reset();
    return books;
}

// A statement imported with two of its lines categorised, by keys: Banking's "Import
// statement", the account picked, "Choose file…" (the desktop's panel picks the file), the
// columns as read, Ctrl+Return to the review; in the review's list the first line's category
// opened by Space and picked, Down to the next line's and the same, Ctrl+Return imports, Return
// ends. The books file holds the two lines as entries of the bank, each on its category. From
// the file picked the keys go straight to the columns' first control, a screen reader saying no
// control of the step left on the way.
TEST(MainTasksTest, AStatementImportedWithTwoRowsCategorised) {
    const auto statement = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    Desk desk(QSize(1440, 900), openBooks());
    const std::size_t before = desk.store->workspace().entries.size();
    ASSERT_TRUE(desk.show(Screen::banking));
    ASSERT_TRUE(desk.tabTo("importStatement"));
    {
        // The sheet opens on its account, which a screen reader can read from there.
        FocusNews opening;
        desk.press(Qt::Key_Space);
        EXPECT_EQ(opening.lastGone(), "");
    }
    auto* sheet = qobject_cast<ImportStatementSheet*>(desk.layer().sheet());
    ASSERT_TRUE(sheet) << "Space on Import statement opened no import";
    ASSERT_TRUE(desk.within("importBank"));
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(desk.pick(QStringLiteral("1010"), QStringLiteral("1010 · Mercury Checking")));
    ASSERT_TRUE(desk.tabTo("importChooseFile", 3));
    FocusNews news;
    pickInPanel(*statement, &news);
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->step() == ImportStatementSheet::Step::columns; }))
        << "the statement was not read";
    // The file is read off the window's thread: the review's button takes a press once it is
    // read, with the keys back in the sheet from the desktop's panel.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* review = sheet->findChild<QWidget*>(QStringLiteral("importReview"));
        return review && review->isEnabled() && QApplication::activeWindow() == desk.window.get() &&
               sheet->isAncestorOf(QApplication::focusWidget());
    })) << "the file was not read, or the keys did not come back to the sheet";
    EXPECT_EQ(news.detour(), "");
    EXPECT_TRUE(QString::fromStdString(news.last()).endsWith(QStringLiteral("· Column 1")))
        << "a screen reader hears \"" << news.last() << "\", not the first column";
    desk.press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(sheet->step(), ImportStatementSheet::Step::review);
    // The review opens on its lines, past the chips that filter them.
    ASSERT_TRUE(desk.within("importReviewList")) << "the review opens on " << Desk::focus().toStdString();
    const struct {
        const char* typed;
        const char* category;
        const char* code;
    } choices[] = {{"6100", "6100 · Software", "6100"}, {"6800", "6800 · Bank Fees", "6800"}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.category);
        if (&choice != &choices[0]) desk.press(Qt::Key_Down);
        for (int step = 0; step < 4 && !desk.heard().startsWith(QStringLiteral("Category")); ++step) desk.press(Qt::Key_Right);
        ASSERT_TRUE(desk.heard().startsWith(QStringLiteral("Category"))) << "the keys are not on the line's category";
        desk.press(Qt::Key_Space);
        ASSERT_TRUE(desk.pick(QString::fromUtf8(choice.typed), QString::fromUtf8(choice.category)));
        // The picker's list gone, the keys come back to the line (a turn or more later on a busy
        // machine) before the user goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return desk.layer().popovers().empty() && qobject_cast<ImportReviewList*>(QApplication::focusWidget());
        })) << "the keys did not come back to the line";
    }
    desk.press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(sheet->step(), ImportStatementSheet::Step::result);
    desk.press(Qt::Key_Return);
    EXPECT_FALSE(desk.layer().sheet()) << "Return did not end the import";
    EXPECT_EQ(desk.keysOnThePage(), "");

    const Workspace books = desk.saved();
    ASSERT_EQ(books.entries.size(), before + 2) << "not two lines imported";
    const Uuid bank = accountCoded(books, "1010").id;
    std::set<std::string> categories;
    for (std::size_t at = before; at < books.entries.size(); ++at) {
        const JournalEntry& entry = books.entries[at];
        EXPECT_EQ(entry.status, EntryStatus::posted);
        ASSERT_EQ(entry.lines.size(), 2u);
        EXPECT_TRUE(std::ranges::any_of(entry.lines, [&](const JournalLine& line) { return line.accountID == bank; }));
        for (const JournalLine& line : entry.lines)
            if (line.accountID != bank)
                for (const auto& choice : choices)
                    if (line.accountID == accountCoded(books, choice.code).id) categories.insert(choice.code);
    }
    EXPECT_EQ(categories, (std::set<std::string>{"6100", "6800"})) << "the lines are not on the categories picked";
}

// The demo books with November's statement of Mercury Checking begun and nothing of it ticked.
Workspace novemberBegun() {
    Workspace books = demoSample();
    for (std::size_t at = 0; at < books.reconciliations.size(); ++at)
        if (!books.reconciliations[at].completedOn) {
            Reconciliation begun = books.reconciliations[at];
            begun.clearedLineIDs.clear();
            books.reconciliations.replace(at, std::move(begun));
        }
    return books;
}

// November's statement of Mercury Checking in `books`; none when they have none.
const Reconciliation* novemberOf(const Workspace& books) {
    const Uuid mercury = accountCoded(books, "1010").id;
    const auto found = std::ranges::find_if(books.reconciliations, [&](const Reconciliation& r) {
        return r.accountID == mercury && r.statementDate == LocalDate(2026, 11, 30);
    });
    return found == books.reconciliations.end() ? nullptr : &*found;
}

// A statement started by keys, at both sizes: on Reconciliation, Tab to the start card's closing
// balance, typed, Return starts ticking; the keys are then on the statement's lines (not on the
// window's start, where the start card they were in went), Down comes to a line and Space ticks
// it. The books file holds the statement begun at that balance with the one line ticked.
TEST(MainTasksTest, AStatementStartedByReturnHasTheKeysOnItsLines) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Workspace books = demoSample();
        for (std::size_t at = books.reconciliations.size(); at-- > 0;)
            if (!books.reconciliations[at].completedOn) books.reconciliations.erase(at);
        const std::size_t finished = books.reconciliations.size();
        Desk desk(size, books);
        ASSERT_TRUE(desk.show(Screen::reconciliation));
        ASSERT_TRUE(desk.tabTo("startBalance", 12)) << "Tab did not come to the closing balance";
        desk.type(QStringLiteral("1000"));
        desk.press(Qt::Key_Return);
        ASSERT_TRUE(desk.within("statementList"))
            << "the keys are on " << Desk::focus().toStdString() << " \"" << Desk::heard().toStdString() << "\"";
        EXPECT_EQ(desk.keysOnThePage(), "");
        EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
        for (int step = 0; step < 4 && !desk.heard().contains(QLatin1Char(',')); ++step) desk.press(Qt::Key_Down);
        desk.press(Qt::Key_Space);
        const Workspace saved = desk.saved();
        ASSERT_EQ(saved.reconciliations.size(), finished + 1) << "no statement was started";
        const auto begun = std::ranges::find_if(saved.reconciliations, [](const Reconciliation& r) { return !r.completedOn; });
        ASSERT_NE(begun, saved.reconciliations.end());
        EXPECT_EQ(begun->statementBalance, Decimal(1000));
        EXPECT_EQ(begun->clearedLineIDs.size(), 1u) << "Space did not tick the line the keys came to";
    }
}

// A statement begun, saved for later by keys at both sizes: Tab to the header's "Save for later",
// Space; the keys stay on the page (its first control), never on the header's Hide sidebar
// beside the button that went, and Tab goes on to the in-progress card's Continue, whose Space
// takes the statement up again with the keys on its lines.
TEST(MainTasksTest, AStatementSavedForLaterLeavesTheKeysOnThePage) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Desk desk(size, novemberBegun());
        ASSERT_TRUE(desk.show(Screen::reconciliation));
        ASSERT_TRUE(desk.tabTo("saveForLater", 40)) << "Tab did not come to Save for later";
        desk.press(Qt::Key_Space);
        ASSERT_FALSE(desk.find<QWidget>("saveForLater")) << "the statement was not saved for later";
        EXPECT_EQ(desk.keysOnThePage(), "");
        EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
        ASSERT_TRUE(desk.tabTo("continueSession", 4)) << "Tab did not come on to Continue";
        desk.press(Qt::Key_Space);
        EXPECT_TRUE(desk.within("statementList"))
            << "the keys are on " << Desk::focus().toStdString() << " \"" << Desk::heard().toStdString() << "\"";
    }
}

// A reconciliation ticked to its closing balance by keys: on Reconciliation, Tab to the
// statement's balance and the closing balance typed; Tab to the statement's lines, Down to
// each line and Space ticks it, until the difference is nothing; Tab to Finish, Space. The books
// file holds the statement finished at that balance with both lines ticked, and the keys went
// straight from Finish to where they stay on the page.
TEST(MainTasksTest, AReconciliationTickedToItsClosingBalance) {
    Desk desk(QSize(1050, 540), novemberBegun());
    FocusNews news;
    ASSERT_TRUE(desk.show(Screen::reconciliation));
    ASSERT_TRUE(desk.tabTo("summaryBalance"));
    desk.press(Qt::Key_A, Qt::ControlModifier);
    desk.type(QStringLiteral("80769.27"));
    ASSERT_TRUE(desk.tabTo("statementList", 20, true));
    for (const char* line : {"Nov 5, Stripe payout", "Nov 25, Payroll"}) {
        SCOPED_TRACE(line);
        for (int step = 0; step < 6 && !desk.heard().startsWith(QString::fromUtf8(line)); ++step) desk.press(Qt::Key_Down);
        ASSERT_TRUE(desk.heard().startsWith(QString::fromUtf8(line))) << "the keys did not come to the line";
        desk.press(Qt::Key_Space);
    }
    // In the least window Finish stands at the summary's foot.
    ASSERT_TRUE(desk.tabTo("summaryFinish", 30)) << "Tab does not reach Finish";
    EXPECT_EQ(desk.heard(), QStringLiteral("Finish reconciliation"));
    news.clear();
    desk.press(Qt::Key_Space);
    EXPECT_EQ(desk.keysOnThePage(), "");
    EXPECT_EQ(news.detour(), "");
    EXPECT_TRUE(Desk::toldOutcome(QStringLiteral("November is reconciled · 2 ticked")).starts_with("November is reconciled · 2 ticked"))
        << Desk::toldOutcome(QStringLiteral("November is reconciled"));

    const Workspace books = desk.saved();
    const Reconciliation* november = novemberOf(books);
    ASSERT_TRUE(november);
    EXPECT_TRUE(november->completedOn) << "the statement is not finished";
    EXPECT_EQ(november->statementBalance, *Decimal::parse("80769.27"));
    EXPECT_EQ(november->clearedLineIDs.size(), 2u);
}

// The statement's balance typed, then Tab, by keys at both sizes, with November's two lines
// ticked: a balance that brings the difference to nothing takes the keys on to Finish, ready now,
// never to the suggestion the difference had offered, which goes; Shift+Tab back, a balance that
// leaves a difference takes them to the suggestion it brings ("Add this line…"), never to Finish,
// which waits. A screen reader hears only where they end. The books file holds the balance typed
// last.
TEST(MainTasksTest, TabFromTheStatementBalanceGoesOnToWhatTheBalanceLeaves) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Desk desk(size, novemberBegun());
        FocusNews news;
        ASSERT_TRUE(desk.show(Screen::reconciliation));
        ASSERT_TRUE(desk.tabTo("statementList", 30));
        for (const char* line : {"Nov 5, Stripe payout", "Nov 25, Payroll"}) {
            SCOPED_TRACE(line);
            for (int step = 0; step < 6 && !desk.heard().startsWith(QString::fromUtf8(line)); ++step)
                desk.press(Qt::Key_Down);
            ASSERT_TRUE(desk.heard().startsWith(QString::fromUtf8(line))) << "the keys did not come to the line";
            desk.press(Qt::Key_Space);
        }
        const struct {
            const char* balance;
            const char* next;  // the control Tab goes on to
            const char* heard; // what a screen reader hears there
        } typings[] = {{"80769.27", "summaryFinish", "Finish reconciliation"},
                       {"80000", "suggestionAction", "Add this line…"}};
        for (const auto& [balance, next, heard] : typings) {
            SCOPED_TRACE(balance);
            // From the lines, then back from where the first Tab went.
            ASSERT_TRUE(desk.tabTo("summaryBalance", 30, balance != typings[0].balance));
            desk.press(Qt::Key_A, Qt::ControlModifier);
            desk.type(QString::fromUtf8(balance));
            news.clear();
            desk.press(Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            EXPECT_EQ(Desk::focus().toStdString(), next) << "Tab went to \"" << Desk::heard().toStdString() << "\"";
            EXPECT_TRUE(focus->isVisible() && focus->isEnabled()) << "Tab went to a control that cannot act";
            EXPECT_EQ(Desk::heard().toStdString(), heard);
            EXPECT_EQ(news.detour(), "");
            EXPECT_EQ(news.last(), heard);
        }
        const Workspace books = desk.saved();
        const Reconciliation* november = novemberOf(books);
        ASSERT_TRUE(november);
        EXPECT_EQ(november->statementBalance, Decimal(80000));
    }
}

// The statement's lines ticked all at once by keys, at both sizes: Tab from the page's start
// comes to the box over the lines, heard as a check box "Tick all", before the lines; Space ticks
// every line, the box then heard checked as "Untick all", the keys staying on it; Tab goes on to
// the lines; Shift+Tab back to the box and Space unticks them all. The books file holds the
// ticks of each.
TEST(MainTasksTest, EveryLineTickedAndUntickedFromTheBoxOverThem) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Desk desk(size, novemberBegun());
        ASSERT_TRUE(desk.show(Screen::reconciliation));
        ASSERT_TRUE(desk.tabTo("statementTickAll", 30)) << "Tab does not reach the box over the lines";
        QAccessibleInterface* box = focusedElement();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->role(), QAccessible::CheckBox);
        EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Tick all"));
        EXPECT_FALSE(box->state().checked);
        desk.press(Qt::Key_Space);
        ASSERT_EQ(Desk::focus(), QStringLiteral("statementTickAll")) << "the keys left the box";
        box = focusedElement();
        EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Untick all"));
        EXPECT_TRUE(box->state().checked);
        const Workspace ticked = desk.saved();
        ASSERT_TRUE(novemberOf(ticked));
        const ReconciliationStatus all = reconciliationStatus(ticked, *novemberOf(ticked));
        EXPECT_GE(all.items.size(), 2u);
        EXPECT_EQ(all.tickedCount(), all.items.size()) << "not every line is ticked";
        desk.press(Qt::Key_Tab);
        EXPECT_EQ(Desk::focus(), QStringLiteral("statementList")) << "Tab went to " << Desk::heard().toStdString();
        desk.press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(Desk::focus(), QStringLiteral("statementTickAll"));
        desk.press(Qt::Key_Space);
        EXPECT_EQ(focusedElement()->text(QAccessible::Name), QStringLiteral("Tick all"));
        const Workspace unticked = desk.saved();
        ASSERT_TRUE(novemberOf(unticked));
        EXPECT_EQ(reconciliationStatus(unticked, *novemberOf(unticked)).tickedCount(), 0u);
    }
}

// A monthly recurring item by keys, its start picked in the date picker by the arrows: on
// Recurring, "New recurring", which opens on what it makes (an entry), the name and amount typed, what it is for and what pays it picked,
// "month" as it repeats; on the start, Space opens the calendar, Down a week on and Right a day
// more, Return picks; Ctrl+Return saves. The books file holds the item monthly from that day.
TEST(MainTasksTest, AMonthlyRecurringItemStartingOnADayPickedByArrows) {
    Desk desk(QSize(1440, 900));
    ASSERT_TRUE(desk.show(Screen::recurring));
    ASSERT_TRUE(desk.tabTo("newRecurring"));
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(desk.layer().sheet()) << "Space on New recurring opened no sheet";
    // It opens on what the item makes, its first control, chosen an entry; Tab to the name.
    ASSERT_EQ(desk.heard(), QStringLiteral("Entry")) << "the sheet does not open on what the item makes";
    ASSERT_TRUE(desk.tabTo("recurringName", 2));
    desk.type(QStringLiteral("Studio cleaning"));
    ASSERT_TRUE(desk.tabTo("recurringAmount", 2));
    desk.type(QStringLiteral("240"));
    for (const auto& [picker, typed, label] : {std::tuple{"recurringDebit", "6200", "6200 · Rent & Utilities"},
                                               std::tuple{"recurringCredit", "1010", "1010 · Mercury Checking"}}) {
        SCOPED_TRACE(picker);
        ASSERT_TRUE(desk.tabTo(picker, 4));
        desk.press(Qt::Key_Space);
        ASSERT_TRUE(desk.pick(QString::fromUtf8(typed), QString::fromUtf8(label)));
    }
    EXPECT_EQ(desk.find<ASelect>("recurringUnit")->shownText(), QStringLiteral("month"));
    ASSERT_TRUE(desk.tabTo("recurringStart", 8));
    auto* start = desk.find<ADateField>("recurringStart");
    const LocalDate wanted = start->props().date.addingDays(8);
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(start->isOpen()) << "Space did not open the calendar";
    desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Right);
    desk.press(Qt::Key_Return);
    EXPECT_FALSE(start->isOpen());
    EXPECT_EQ(start->props().date, wanted) << "the arrows did not pick the day";
    EXPECT_TRUE(desk.within("recurringStart")) << "the keys did not come back to the start";
    desk.press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(desk.layer().sheet()) << "Ctrl+Return did not save";
    EXPECT_EQ(desk.keysOnThePage(), "");
    // Said where the keys went back to, as Undo would name it.
    EXPECT_TRUE(Desk::toldOutcome(QStringLiteral("Added Studio cleaning")).starts_with("Added Studio cleaning"))
        << "the keys are on " << Desk::focus().toStdString() << ", which says \""
        << Desk::toldOutcome(QStringLiteral("Added Studio cleaning")) << "\"";

    const Workspace books = desk.saved();
    const auto item = std::ranges::find_if(books.recurring, [](const RecurringItem& r) { return r.name == "Studio cleaning"; });
    ASSERT_NE(item, books.recurring.end()) << "the books file has no such item";
    EXPECT_TRUE(std::holds_alternative<frequency::Monthly>(item->frequency));
    EXPECT_EQ(item->start, wanted);
    EXPECT_EQ(item->amount.amount, Decimal(240));
    EXPECT_EQ(item->debitAccountID, accountCoded(books, "6200").id);
    EXPECT_EQ(item->creditAccountID, accountCoded(books, "1010").id);
}

// A tax return filed by keys, a few days into the new year when the fourth quarter's payroll
// withholding is ready to file, as not paid yet and as paid outside these books: on Taxes, Tab to
// the periods, Down to the withholding's row, Return opens its panel; Tab on to "Mark as
// filed…", Space. In the sheet Tab from "Filed on" comes to the way chosen, "Not paid yet", a
// screen reader hearing a checked radio button described by what it does; Down chooses "Paid
// outside these books" (the way by an entry in the books, which has none to offer here, is said
// but cannot be chosen), Tab goes on to its account, picked by typing its code; Tab to "Mark as
// filed", Space: the keys go straight back to the return's panel. The books file holds the
// quarter filed on the day, cleared against the account picked where it was paid outside.
TEST(MainTasksTest, ATaxReturnFiled) {
    const LocalDate day(2027, 1, 5);
    const struct {
        const char* name;
        bool outside;
    } ways[] = {{"not paid yet", false}, {"paid outside these books", true}};
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const auto& [name, outside] : ways) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + name);
            Desk desk(size, demoSample(), day);
            FocusNews news;
            ASSERT_TRUE(desk.show(Screen::taxes));
            ASSERT_TRUE(desk.tabTo("taxReturnList"));
            // The row says its period, dates and amount beside its title.
            for (int step = 0; step < 4 && !desk.heard().contains(QStringLiteral("Payroll withholding")); ++step)
                desk.press(Qt::Key_Down);
            ASSERT_TRUE(desk.heard().contains(QStringLiteral("Payroll withholding")))
                << "the keys did not come to its row: " << desk.heard().toStdString();
            desk.press(Qt::Key_Return);
            ASSERT_TRUE(desk.find<QWidget>("taxReturnPanel")) << "Return opened no panel";
            ASSERT_TRUE(desk.tabTo("taxReturnSecondary", 40)) << "Tab does not reach Mark as filed";
            EXPECT_EQ(desk.find<QAbstractButton>("taxReturnSecondary")->text(), QStringLiteral("Mark as filed…"));
            desk.press(Qt::Key_Space);
            ASSERT_TRUE(desk.layer().sheet()) << "Space on Mark as filed opened no sheet";
            ASSERT_TRUE(desk.within("taxFilingDate"));
            desk.press(Qt::Key_Tab);
            ASSERT_EQ(Desk::focus(), QStringLiteral("taxFilingNotPaid"))
                << "Tab from Filed on went to " << Desk::heard().toStdString();
            EXPECT_EQ(news.last(), "Not paid yet");
            QAccessibleInterface* way = focusedElement();
            ASSERT_TRUE(way);
            EXPECT_EQ(way->role(), QAccessible::RadioButton);
            EXPECT_TRUE(way->state().checked);
            EXPECT_EQ(way->text(QAccessible::Description),
                      QStringLiteral("Stays in To pay until you record the payment."));
            auto* inBooks = desk.find<QWidget>("taxFilingInBooks");
            ASSERT_TRUE(inBooks);
            QAccessibleInterface* unavailable = QAccessible::queryAccessibleInterface(inBooks);
            EXPECT_EQ(unavailable->text(QAccessible::Name), QStringLiteral("The payment is already in my books"));
            EXPECT_TRUE(unavailable->state().disabled);
            EXPECT_TRUE(
                unavailable->text(QAccessible::Description).startsWith(QStringLiteral("No payment has gone to 2150")))
                << "it does not say why it cannot be chosen";
            std::string account;
            if (outside) {
                desk.press(Qt::Key_Down);
                ASSERT_EQ(Desk::focus(), QStringLiteral("taxFilingOutside"))
                    << "Down went to " << Desk::heard().toStdString();
                EXPECT_EQ(news.last(), "Paid outside these books");
                EXPECT_TRUE(focusedElement()->state().checked) << "Down did not choose it";
                EXPECT_FALSE(
                    QAccessible::queryAccessibleInterface(desk.find<QWidget>("taxFilingNotPaid"))->state().checked);
                desk.press(Qt::Key_Tab);
                ASSERT_TRUE(desk.within("taxFilingAccount")) << "Tab went to " << Desk::heard().toStdString();
                desk.press(Qt::Key_Space);
                ASSERT_TRUE(desk.pick(QStringLiteral("2000"), QStringLiteral("2000 · Accounts Payable")));
                ASSERT_TRUE(desk.within("taxFilingAccount")) << "the keys did not come back to the account";
                account = "2000";
            }
            ASSERT_TRUE(desk.tabTo("taxFilingFile", 4));
            news.clear();
            desk.press(Qt::Key_Space);
            EXPECT_FALSE(desk.layer().sheet()) << "Mark as filed did not file";
            EXPECT_EQ(desk.keysOnThePage(), "");
            EXPECT_EQ(news.detour(), "");
            const QString filed = desk.store->undoGroup()->undoText();
            EXPECT_FALSE(filed.isEmpty());
            EXPECT_NE(Desk::toldOutcome(filed).find(filed.toStdString()), std::string::npos)
                << "what the filing did is not said where the keys are";

            const Workspace books = desk.saved();
            const Uuid withholding = accountCoded(books, "2150").id;
            const auto filing = std::ranges::find_if(books.taxFilings, [&](const TaxFiling& f) {
                return f.accountID == withholding && f.period.end == LocalDate(2026, 12, 31);
            });
            ASSERT_NE(filing, books.taxFilings.end()) << "the books file has no filing of the quarter";
            EXPECT_EQ(filing->filedOn, std::optional<LocalDate>(day));
            if (!outside) {
                EXPECT_FALSE(filing->entryID) << "filed as not paid, it has a payment";
                continue;
            }
            ASSERT_TRUE(filing->entryID) << "filed as paid outside, it has no payment";
            const auto paid =
                std::ranges::find_if(books.entries, [&](const JournalEntry& e) { return e.id == *filing->entryID; });
            ASSERT_NE(paid, books.entries.end());
            const Uuid against = accountCoded(books, account).id;
            EXPECT_TRUE(std::ranges::any_of(paid->lines, [&](const JournalLine& line) {
                return line.accountID == against;
            })) << "the tax account is not cleared against the account picked";
        }
}

// The text of the file at `path`.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Answers the save panel of a PDF, once it is up, with `file`, as the user picks it there; where
// `backTo` is given, the desktop gives that window the keyboard back as the panel closes, before
// anything the program queued runs.
void savePDFAs(std::filesystem::path file, QPointer<QWidget> backTo = nullptr) {
    QTimer::singleShot(0, [file = std::move(file), backTo] {
        QWidget* panel = QApplication::activeModalWidget();
        auto* files = panel ? panel->findChild<QFileDialog*>(QStringLiteral("pdfSaveFiles")) : nullptr;
        if (!files) {
            savePDFAs(file, backTo);
            return;
        }
        if (backTo)
            QObject::connect(static_cast<QDialog*>(panel), &QDialog::finished, panel, [backTo] {
                if (backTo) giveKeyboardTo(backTo->windowHandle());
            });
        files->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(files)->accept();
    });
}

// The books published anew (an agent's change taken in, say): every screen builds its parts
// again, the controls the keys were on among them.
void republishBooks(Desk& desk) {
    desk.store->update([](Workspace&) {});
}

// A window of another program, which the desktop gives the keyboard to while it is up.
struct OtherProgram {
    OtherProgram() {
        window.resize(400, 300);
        window.show();
        giveKeyboardTo(window.windowHandle());
        letEventsRun();
    }
    QWidget window;
};

// An invoice previewed and exported by keys, at both sizes: the palette opens an issued invoice,
// Tab to its preview, Space opens the preview window with the keys in it; Tab to "Export PDF",
// Space, the file picked in the save panel: the PDF is written and the keys are back on Export
// PDF, the preview having the keyboard again, whether the desktop gives it back as the panel
// closes or when the program asks. Escape closes the preview: the main window has the keyboard
// back with the keys on the invoice's preview in its panel, which a screen reader hears, and
// nothing on the way; also when the books were published anew while the preview had the
// keyboard (the panel built again under it), and when Space comes as the panel is built anew,
// before anything gives the keys on, with the save of those books between its press and release.
TEST(MainTasksTest, AnInvoicePreviewedExportedAndClosed) {
    const struct {
        const char* name;
        bool backAtOnce;    // the desktop gives the preview the keyboard back as the panel closes
        bool changedUnder;  // the books are published anew while the preview has the keyboard
        bool spaceInRebuild; // Space comes as the panel is built anew, before the keys are given on
    } ways[] = {{"given back when the program asks", false, false, false},
                {"given back as the panel closes", true, false, false},
                {"the panel built anew behind the preview", false, true, false},
                {"Space as the panel is built anew", true, true, true}};
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const auto& way : ways) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + way.name);
            Desk desk(size);
            FocusNews news;
            std::string number;
            for (const BusinessDocument& document : desk.store->workspace().documents)
                if (document.kind == DocumentKind::invoice && document.status == DocumentStatus::issued &&
                    number.empty())
                    number = document.number;
            ASSERT_FALSE(number.empty()) << "the sample has no issued invoice";
            openByPalette(desk, number);
            ASSERT_TRUE(desk.tabTo("documentPreviewCard", 30)) << "Tab does not reach the invoice's preview";
            if (way.spaceInRebuild) {
                // The panel is built anew and the card with the keys goes; Space comes before the
                // keeper's next turn.
                const QPointer<QWidget> card = QApplication::focusWidget();
                republishBooks(desk);
                for (int turn = 0; turn < 8 && card; ++turn) QCoreApplication::sendPostedEvents();
                ASSERT_TRUE(card.isNull()) << "the panel was not built anew";
            }
            if (way.spaceInRebuild) {
                // The save that follows the books published anew comes between Space's press and
                // its release, as on a busy machine: the card the press went down on still takes
                // the release.
                QWidget* target = userInput::keyTarget(desk.window.get());
                QTest::sendKeyEvent(QTest::Press, target, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
                letEventsRun();
                ASSERT_TRUE(desk.store->saveNow());
                letEventsRun();
                target = userInput::keyTarget(desk.window.get());
                QTest::sendKeyEvent(QTest::Release, target, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
                letEventsRun();
            } else {
                desk.press(Qt::Key_Space);
            }
            QWidget* preview = QApplication::activeWindow();
            ASSERT_TRUE(preview && preview != desk.window.get()) << "Space opened no preview with the keyboard";
            for (int press = 0; press < 12 && Desk::focus() != QStringLiteral("previewExport"); ++press)
                pressKey(preview, Qt::Key_Tab);
            ASSERT_EQ(Desk::focus(), QStringLiteral("previewExport")) << "Tab does not reach Export PDF";
            const std::filesystem::path file = desk.folder() / (number + ".pdf");
            savePDFAs(file, way.backAtOnce ? preview : nullptr);
            pressKey(preview, Qt::Key_Space);
            ASSERT_TRUE(std::filesystem::exists(file)) << "no file was written";
            EXPECT_EQ(fileText(file).substr(0, 5), "%PDF-");
            EXPECT_EQ(QApplication::activeWindow(), preview) << "the preview did not take the keyboard back";
            EXPECT_EQ(Desk::focus(), QStringLiteral("previewExport")) << "the keys are on " << Desk::heard().toStdString();
            EXPECT_EQ(news.last(), "Export PDF");
            // Nothing opens: Export PDF, which has the keys back, says the file was written.
            const QString exported = QStringLiteral("Exported “") + QString::fromStdString(number) + QStringLiteral(".pdf”");
            EXPECT_TRUE(Desk::toldOutcome(exported).starts_with(exported.toStdString()))
                << Desk::toldOutcome(QStringLiteral("Exported"));
            if (way.changedUnder) {
                republishBooks(desk);
                letEventsRun();
                ASSERT_EQ(QApplication::activeWindow(), preview);
            }
            news.clear();
            pressKey(preview, Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == desk.window.get(); }))
                << "no window has the keyboard once the preview closed";
            EXPECT_EQ(Desk::focus(), QStringLiteral("documentPreviewCard"))
                << "the keys are on " << Desk::heard().toStdString();
            EXPECT_EQ(desk.keysOnThePage(), "");
            EXPECT_EQ(news.detour(), "");
            EXPECT_EQ(news.last(), Desk::heard().toStdString());
        }
}

// A customer's statement exported by keys: the contacts' first customer opened by Return, Tab to
// its panel's "Statement…", Space; Tab to "Export PDF", Space, the file picked in the save panel. The sheet
// closes with the keys back on "Statement…", which says the file was written, as every export does.
TEST(MainTasksTest, ACustomersStatementExported) {
    Desk desk(QSize(1440, 900));
    ASSERT_TRUE(desk.show(Screen::contacts));
    ASSERT_TRUE(desk.tabTo("contactsList")) << "Tab does not reach the contacts";
    desk.press(Qt::Key_Return);
    ASSERT_TRUE(desk.tabTo("contactStatement")) << "Tab does not reach the statement of " << Desk::heard().toStdString();
    desk.press(Qt::Key_Space);
    auto* sheet = qobject_cast<StatementSheet*>(desk.layer().sheet());
    ASSERT_TRUE(sheet) << "Space on Statement… opened no statement";
    const std::filesystem::path file = desk.folder() / "Statement.pdf";
    sheet->savePanel = [&](QWidget*, const QString&) -> std::optional<std::filesystem::path> { return file; };
    ASSERT_TRUE(desk.tabTo("statementExport")) << "Tab does not reach Export PDF";
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(std::filesystem::exists(file)) << "no file was written";
    EXPECT_EQ(fileText(file).substr(0, 5), "%PDF-");
    EXPECT_FALSE(desk.layer().sheet()) << "the statement stayed open";
    EXPECT_EQ(Desk::focus(), QStringLiteral("contactStatement")) << "the keys are on " << Desk::heard().toStdString();
    EXPECT_TRUE(Desk::toldOutcome(QStringLiteral("Exported “Statement.pdf”")).starts_with("Exported “Statement.pdf”"))
        << Desk::toldOutcome(QStringLiteral("Exported"));
}

// A report exported as PDF by keys: the sidebar to Profit & loss, Tab to Export, Space; the
// sheet shows PDF chosen, Return exports (the desktop's save panel shows, first cancelled: the
// window takes the keyboard back, the keys where Return was pressed; then answered with the path:
// the keys on the page's Export), whether the desktop gives the keyboard back as the panel closes
// or when the program asks. The file is a PDF of the report's pages. Another program taking the
// keyboard, the page built anew meanwhile (the books published again), the window taking it back
// has the keys on Export again, never on the window's start.
TEST(MainTasksTest, AReportExportedAsPDF) {
    for (const bool backAtOnce : {false, true}) {
        SCOPED_TRACE(backAtOnce ? "given back as the panel closes" : "given back when the program asks");
        Desk desk(QSize(1440, 900));
        ASSERT_TRUE(desk.show(Screen::profitAndLoss));
        ASSERT_TRUE(desk.tabTo("reportExport"));
        desk.press(Qt::Key_Space);
        auto* sheet = qobject_cast<ExportSheet*>(desk.layer().sheet());
        ASSERT_TRUE(sheet) << "Space on Export opened no export";
        EXPECT_EQ(desk.find<QAbstractButton>("exportRun")->text(), QStringLiteral("Export PDF…"));
        const std::filesystem::path file = desk.folder() / "Profit and loss.pdf";
        bool askedForPDF = false;
        bool saves = false;
        sheet->savePanel = [&](QWidget*, const QString&, bool pdf) -> std::optional<std::filesystem::path> {
            askedForPDF = pdf;
            if (!answerPanel(saves, nullptr, backAtOnce ? desk.window.get() : nullptr)) return std::nullopt;
            return file;
        };
        QWidget* pressedIn = QApplication::focusWidget();
        desk.press(Qt::Key_Return);
        ASSERT_TRUE(desk.layer().sheet()) << "the panel cancelled took the export away";
        EXPECT_EQ(QApplication::activeWindow(), desk.window.get()) << "the window did not take the keyboard back";
        EXPECT_EQ(QApplication::focusWidget(), pressedIn) << "the keys are on " << Desk::heard().toStdString();
        saves = true;
        desk.press(Qt::Key_Return);
        EXPECT_FALSE(desk.layer().sheet()) << "Return did not export";
        EXPECT_EQ(QApplication::activeWindow(), desk.window.get()) << "the window did not take the keyboard back";
        EXPECT_EQ(desk.keysOnThePage(), "");
        EXPECT_EQ(Desk::focus(), QStringLiteral("reportExport")) << "the keys are on " << Desk::heard().toStdString();
        // Nothing opens: the button the keys are back on says the file was written.
        EXPECT_TRUE(Desk::toldOutcome(QStringLiteral("Exported “Profit and loss.pdf”"))
                        .starts_with("Exported “Profit and loss.pdf”"))
            << Desk::toldOutcome(QStringLiteral("Exported"));
        EXPECT_TRUE(askedForPDF);
        ASSERT_TRUE(std::filesystem::exists(file)) << "no file was written";
        const std::string pdf = fileText(file);
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        // Its page objects ("/Type /Page", not the "/Pages" tree).
        int pages = 0;
        for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
            if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
        EXPECT_GE(pages, 1) << "the PDF has no page";

        {
            const QPointer<QWidget> exportButton = QApplication::focusWidget();
            OtherProgram other;
            republishBooks(desk);
            letEventsRun();
            ASSERT_TRUE(exportButton.isNull() || !exportButton->isVisible()) << "the page was not built anew";
            FocusNews news;
            giveKeyboardTo(desk.window->windowHandle());
            letEventsRun();
        }
        EXPECT_EQ(QApplication::activeWindow(), desk.window.get());
        EXPECT_EQ(desk.keysOnThePage(), "");
        EXPECT_EQ(Desk::focus(), QStringLiteral("reportExport")) << "the keys are on " << Desk::heard().toStdString();
    }
}

// Other books opened and one of their settings changed, by keys: Ctrl+O (the desktop's open
// panel picks the file), the other books shown; Ctrl+, opens the settings, Tab to the sections,
// Down to "Fiscal year & closing"; Tab to the fiscal year's first month, Space, April picked. The other books'
// file holds the new month; the books left keep theirs.
TEST(MainTasksTest, OtherBooksOpenedAndOneSettingChanged) {
    Desk desk(QSize(1050, 540));
    const std::filesystem::path other = desk.folder() / "Harbor Goods.kelvo";
    Workspace harbor = secondCompanySample();
    ASSERT_EQ(harbor.tax.fiscalYearStartMonth, 1);
    WorkspaceFile(other).save(harbor);
    desk.panels->pick = other;
    desk.press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(desk.store->file() && desk.store->file()->path() == other) << "Ctrl+O did not open the other books";
    auto* books = desk.find<QWidget>("workspaceButton");
    ASSERT_TRUE(books);
    EXPECT_TRUE(books->accessibleName().startsWith(QString::fromStdString(harbor.name))) << "the window does not show the other books";
    desk.press(Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_EQ(desk.store->screen(), Screen::settings);
    // The sections are one stop, on the open one: Down goes on to the next and opens it.
    ASSERT_TRUE(desk.tabTo("settingsRow-business"));
    for (int press = 0; press < 8 && Desk::focus() != QStringLiteral("settingsRow-fiscal"); ++press)
        desk.press(Qt::Key_Down);
    ASSERT_EQ(Desk::focus(), QStringLiteral("settingsRow-fiscal"));
    ASSERT_EQ(desk.store->state<SettingsState>().settingsSection, SettingsSection::fiscal);
    ASSERT_TRUE(desk.tabTo("fiscalStartMonth"));
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(desk.pick(QStringLiteral("April"), QStringLiteral("April")));
    EXPECT_EQ(desk.find<ASelect>("fiscalStartMonth")->shownText(), QStringLiteral("April"));

    (void)desk.saved();
    EXPECT_EQ(WorkspaceFile(other).load().tax.fiscalYearStartMonth, 4);
    EXPECT_EQ(WorkspaceFile(desk.file).load().tax.fiscalYearStartMonth, demoSample().tax.fiscalYearStartMonth);
}

// "Add business details" on the setup checklist of books begun by hand, reached by Tab and
// pressed by Space at both sizes, opens Settings at Business with the keys in the business name,
// so what is typed names the business; Settings shown by Ctrl+, or from the sidebar leaves the
// keys where it did, never taking them into the name.
TEST(MainTasksTest, BusinessDetailsFromTheChecklistStartAtTheBusinessName) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Workspace books = starter("Dental Care", CurrencyCode::usd(), ChartTemplate::services, TaxStyle::none, Decimal(0));
        books.setup.byHand = true;
        Desk desk(size, books);
        ASSERT_TRUE(desk.show(Screen::overview));
        ASSERT_TRUE(desk.find<QWidget>("setupChecklist")) << "the home screen shows no setup checklist";
        bool reached = false;
        for (int press = 0; press < 40 && !reached; ++press) {
            QWidget* focus = QApplication::focusWidget();
            reached = focus && focus->objectName() == QLatin1String("setupStepPrimary") &&
                      focus->accessibleName() == QStringLiteral("Add business details");
            if (!reached) desk.press(Qt::Key_Tab);
        }
        ASSERT_TRUE(reached) << "Tab did not come to Add business details";
        desk.press(Qt::Key_Space);
        ASSERT_EQ(desk.store->screen(), Screen::settings);
        EXPECT_EQ(desk.store->state<SettingsState>().settingsSection, SettingsSection::business);
        EXPECT_TRUE(desk.within("businessName"))
            << "the keys are on " << Desk::focus().toStdString() << " \"" << Desk::heard().toStdString() << "\"";
        EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
        desk.press(Qt::Key_A, Qt::ControlModifier);
        desk.type(QStringLiteral("Bright Smile Dental"));
        desk.press(Qt::Key_Tab);
        EXPECT_EQ(desk.saved().name, "Bright Smile Dental");

        ASSERT_TRUE(desk.show(Screen::overview));
        desk.press(Qt::Key_Comma, Qt::ControlModifier);
        ASSERT_EQ(desk.store->screen(), Screen::settings);
        EXPECT_FALSE(desk.within("businessName")) << "Settings shown by Ctrl+, went to the business name";
        ASSERT_TRUE(desk.show(Screen::overview));
        ASSERT_TRUE(desk.show(Screen::settings));
        EXPECT_FALSE(desk.within("businessName")) << "Settings shown from the sidebar went to the business name";
    }
}

// The first control Tab reaches in `page` below its header, as the page reads: where the keys
// start on a screen.
QWidget* firstControlOf(QWidget* page) {
    for (QWidget* stop : TabOrder::shownStops(page)) {
        bool inHeader = false;
        for (QWidget* up = stop; up && up != page && !inHeader; up = up->parentWidget())
            inHeader = qobject_cast<ScreenHeader*>(up) != nullptr;
        if (stop != page && !inHeader && !qobject_cast<QScrollArea*>(stop)) return stop;
    }
    return nullptr;
}

// New books made in the New workspace sheet by keys (opened by Ctrl+N in other books, or by
// Start my books on the welcome; the business's name typed, Return, the file's place picked in
// the desktop's panel), other books opened by Ctrl+O, and the books left switched back to by
// Ctrl+2: the window has the keyboard back once the panel goes, the keys go straight to the first
// control of the books' first screen, never by the window's start, and the next Tab goes on down
// that screen.
TEST(MainTasksTest, NewBooksAndOtherBooksOpenWithTheKeysOnTheirFirstScreen) {
    enum class Way { created, createdFromTheWelcome, opened, switchedBack };
    const struct {
        const char* name;
        Way way;
    } ways[] = {{"new books", Way::created},
                {"new books from the welcome", Way::createdFromTheWelcome},
                {"other books", Way::opened},
                {"the books left, switched back to", Way::switchedBack}};
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const auto& [name, way] : ways) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + name);
            Desk desk(size);
            FocusNews news;
            const std::filesystem::path other = desk.folder() / "Birch Works.kelvo";
            desk.panels->pick = other;
            desk.panels->shown = true;
            desk.panels->news = &news;
            if (way == Way::opened || way == Way::switchedBack) {
                WorkspaceFile(other).save(secondCompanySample());
                if (way == Way::switchedBack) {
                    // The other books, then these again: the other ones are the second recent.
                    for (const std::filesystem::path& books : {other, desk.file}) {
                        desk.panels->pick = books;
                        desk.press(Qt::Key_O, Qt::ControlModifier);
                        ASSERT_TRUE(desk.store->file() && desk.store->file()->path() == books)
                            << "the books did not open";
                    }
                    ASSERT_TRUE(desk.show(Screen::contacts));
                }
                news.clear();
                desk.press(way == Way::opened ? Qt::Key_O : Qt::Key_2, Qt::ControlModifier);
            } else {
                if (way == Way::created) {
                    desk.press(Qt::Key_N, Qt::ControlModifier);
                } else {
                    desk.store->setWelcomeOpen(true);
                    letEventsRun();
                    ASSERT_TRUE(desk.tabTo("welcome-0", 12));
                    desk.press(Qt::Key_Space);
                }
                ASSERT_TRUE(desk.layer().sheet()) << "no New workspace sheet opened";
                // The sheet opens on the business's name, under the logo: typed at once.
                ASSERT_TRUE(Desk::within("businessName"))
                    << "the sheet opens on " << Desk::focus().toStdString() << " \"" << Desk::heard().toStdString() << "\"";
                desk.type(QStringLiteral("Birch Works"));
                EXPECT_EQ(desk.find<TextField>("businessName")->editor()->text(), QStringLiteral("Birch Works"));
                EXPECT_TRUE(Desk::within("businessName"));
                news.clear();
                desk.press(Qt::Key_Return);
            }
            letEventsRun();
            ASSERT_TRUE(desk.store->file() && desk.store->file()->path() == other) << "the books did not open";
            ASSERT_FALSE(desk.layer().sheet()) << "a sheet is still up";
            EXPECT_EQ(QApplication::activeWindow(), desk.window.get()) << "the window did not take the keyboard back";
            EXPECT_EQ(desk.keysOnThePage(), "");
            EXPECT_EQ(news.detour(), "");
            QWidget* first = firstControlOf(desk.page());
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(QApplication::focusWidget(), first)
                << "the keys are on " << Desk::focus().toStdString() << " \"" << Desk::heard().toStdString()
                << "\", not on " << first->objectName().toStdString();
            EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
            desk.press(Qt::Key_Tab);
            EXPECT_EQ(desk.keysOnThePage(), "") << "Tab went from the first control to the window's start";
        }
}

// Runs the palette's row whose title starts with `title`, found by typing `typed`: Ctrl+K, the
// text typed, Down to the row past those above it, Return.
void runFromPalette(Desk& desk, const QString& typed, const QString& title) {
    desk.press(Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(desk.store->isCommandMenuOpen()) << "Ctrl+K opened no palette";
    desk.type(typed);
    auto* palette = desk.window->findChild<CommandPalette*>();
    ASSERT_NE(palette, nullptr);
    const auto& rows = palette->rows();
    const auto row = std::ranges::find_if(rows, [&](const auto& r) { return r.title.startsWith(title); });
    ASSERT_NE(row, rows.end()) << "the palette does not offer " << title.toStdString();
    for (auto at = rows.begin(); at != row; ++at) desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Return);
}

// In the activity log opened from Ctrl+K, the agent's edit of the Stripe payout opened in its
// panel by Return on its row, Undo pressed by Space and the question answered by Return.
void undoTheStripePayoutEdit(Desk& desk) {
    runFromPalette(desk, QStringLiteral("Activity"), QStringLiteral("Activity"));
    ASSERT_EQ(desk.store->screen(), Screen::agents) << "the palette did not open the activity log";
    ASSERT_TRUE(desk.tabTo("activityRows"));
    for (int press = 0; press < 12 && !Desk::heard().contains(QStringLiteral("Stripe payout")); ++press) desk.press(Qt::Key_Down);
    ASSERT_TRUE(Desk::heard().contains(QStringLiteral("Edited JE-0115 · Stripe payout"))) << Desk::heard().toStdString();
    desk.press(Qt::Key_Return);
    ASSERT_TRUE(desk.tabTo("undoChange", 12)) << "Tab did not reach the panel's Undo";
    desk.press(Qt::Key_Space);
    ASSERT_TRUE(desk.store->confirmation()) << "Undo asked nothing";
    desk.press(Qt::Key_Return);
    ASSERT_FALSE(desk.store->confirmation());
}

// Whether JE-0115, the Stripe payout, credits 4100 · Templates & UI Kits as the agent's edit made it.
bool payoutAsEdited(const Workspace& books) {
    const auto payout = std::ranges::find_if(books.entries, [](const JournalEntry& e) { return e.number == "JE-0115"; });
    const Uuid templates = accountCoded(books, "4100").id;
    return payout != books.entries.end() && std::ranges::any_of(payout->lines, [&](const JournalLine& line) { return line.accountID == templates; });
}

// The last run of the Jakarta payroll made or passed over.
std::optional<LocalDate> payrollThrough(const Workspace& books) {
    const auto item = std::ranges::find_if(books.recurring, [](const RecurringItem& r) { return r.name == "Payroll · Jakarta team"; });
    return item == books.recurring.end() ? std::nullopt : item->generatedThrough;
}

// What an action pressed by keys in a page's panel did, with nothing on the page saying it in
// words, is said by the control the keys go on to, as its description: Undo and Redo in an
// activity change's panel (what the toast draws), Skip next on a repeating item (the next run it
// moved to), Post on a draft opened from Ctrl+K (what Undo would take back). At both sizes, each
// read back from the books file.
TEST(MainTasksTest, WhatAPanelsActionDidIsSaidWhereTheKeysGoOn) {
    const struct {
        const char* name;
        std::function<void(Desk&)> keys;
        const char* told; // what the control the keys end on says first
        std::function<bool(const Workspace&)> done;
    } cases[] = {
        {"Undo in an activity change's panel", undoTheStripePayoutEdit, "Undid: Edited JE-0115 · Stripe payout",
         [](const Workspace& books) { return !payoutAsEdited(books); }},
        {"Redo in it",
         [](Desk& desk) {
             undoTheStripePayoutEdit(desk);
             if (::testing::Test::HasFatalFailure()) return;
             ASSERT_TRUE(desk.tabTo("redoChange", 12)) << "Tab did not reach the panel's Redo";
             desk.press(Qt::Key_Space);
         },
         "Redid: Edited JE-0115 · Stripe payout", payoutAsEdited},
        {"Skip next on a repeating item",
         [](Desk& desk) {
             ASSERT_TRUE(desk.show(Screen::recurring));
             ASSERT_TRUE(desk.tabTo("recurringRows"));
             ASSERT_TRUE(Desk::heard().contains(QStringLiteral("Payroll · Jakarta team"))) << Desk::heard().toStdString();
             desk.press(Qt::Key_Return);
             ASSERT_TRUE(desk.tabTo("recurringPanelSkipNext", 12)) << "Tab did not reach Skip next";
             desk.press(Qt::Key_Space);
         },
         "Changed Payroll · Jakarta team · Next Thu, Feb 25, 2027",
         [](const Workspace& books) { return payrollThrough(books) == LocalDate(2027, 1, 25); }},
        {"Post on a draft opened from Ctrl+K",
         [](Desk& desk) {
             runFromPalette(desk, QStringLiteral("Depreciation"), QStringLiteral("JE-0123"));
             ASSERT_TRUE(Desk::heard().contains(QStringLiteral("JE-0123"))) << Desk::heard().toStdString();
             ASSERT_TRUE(desk.tabTo("footerPost", 16)) << "Tab did not reach Post entry";
             desk.press(Qt::Key_Space);
         },
         "Recorded JE-0123 · Depreciation · 2026",
         [](const Workspace& books) {
             const JournalEntry* entry = entryDescribed(books, "Depreciation · 2026");
             return entry && entry->status == EntryStatus::posted;
         }},
    };
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const auto& [name, keys, told, done] : cases) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width()));
            Desk desk(size);
            keys(desk);
            if (HasFatalFailure()) return;
            EXPECT_EQ(desk.keysOnThePage(), "");
            EXPECT_TRUE(Desk::toldOutcome(QString::fromUtf8(told)).starts_with(told))
                << "the keys are on " << Desk::focus().toStdString() << ", which says \""
                << Desk::toldOutcome(QString::fromUtf8(told)) << "\"";
            EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
            EXPECT_TRUE(done(desk.saved())) << "the books file does not hold it";
        }
}


// Space on Redo in an activity change's panel, with another program writing the books again as
// the file holds them between the key's press and its release, the watch's tick taking the write
// in: the panel is not built anew under the keys, so the release clicks the Redo the press went
// down on. The books file holds the redo, and the control the keys go on to says it.
TEST(MainTasksTest, ARedoPressedAsTheBooksAreWrittenAgainIsDone) {
    Desk desk(QSize(1050, 540));
    undoTheStripePayoutEdit(desk);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(desk.tabTo("redoChange", 12)) << "Tab did not reach the panel's Redo";
    std::ifstream in(desk.file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    letEventsRun();
    writeText(desk.file, written + "\n\n");
    desk.store->reloadIfChangedOnDisk();
    letEventsRun();
    QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    letEventsRun();
    const char* told = "Redid: Edited JE-0115 · Stripe payout";
    EXPECT_TRUE(Desk::toldOutcome(QString::fromUtf8(told)).starts_with(told))
        << "the keys are on " << Desk::focus().toStdString() << ", which says \""
        << Desk::toldOutcome(QString::fromUtf8(told)) << "\"";
    EXPECT_TRUE(payoutAsEdited(desk.saved())) << "the books file does not hold the redo";
}

// Whether the Jakarta payroll is paused.
bool payrollPaused(const Workspace& books) {
    const auto item = std::ranges::find_if(books.recurring, [](const RecurringItem& r) { return r.name == "Payroll · Jakarta team"; });
    return item != books.recurring.end() && item->isPaused;
}

// The status of the 2026 depreciation entry, JE-0123, a draft in the demo books.
std::optional<EntryStatus> depreciationStatus(const Workspace& books) {
    const JournalEntry* entry = entryDescribed(books, "Depreciation · 2026");
    return entry ? std::optional(entry->status) : std::nullopt;
}

// The demo books with JE-0123, the 2026 depreciation, posted, and voided where `voided`; with
// another entry voided otherwise, so the Transactions page offers Show voided.
Workspace withDepreciationPosted(bool voided) {
    Workspace books = demoSample();
    JournalEntry entry = *entryDescribed(books, "Depreciation · 2026");
    entry.status = EntryStatus::posted;
    record(books, entry);
    if (!voided)
        for (const JournalEntry& other : books.entries)
            if (other.id != entry.id && other.status == EntryStatus::posted && !entryLock(books, other) &&
                !reconciledOn(books, other)) {
                voidEntry(books, other.id, std::string());
                return books;
            }
    voidEntry(books, entry.id, std::string());
    return books;
}

// The first open quote of the demo books, Kestrel's spring campaign.
const BusinessDocument& kestrelQuote(const Workspace& books) {
    const auto quote = std::ranges::find_if(books.documents, [](const BusinessDocument& d) {
        return d.isQuote() && !d.lines.empty() && d.lines.front().description.starts_with("Spring campaign");
    });
    if (quote == books.documents.end()) throw std::runtime_error("no Kestrel quote");
    return *quote;
}

// A button of a panel that gives way to its counterpart once pressed by keys leaves the keys on
// the counterpart, in its place, never on the panel's Close or first control: Undo and Redo in an
// activity change's panel, Pause and Resume on a repeating item, Mark declined and Reopen on a
// quote, Post, Void entry… and Restore on an entry. The control they stay on says what the step did where the step tells it. Each step
// by Space on the button the keys stand on (Undo's question answered by Return, the void sheet
// by Ctrl+Return), in English and Arabic at both sizes, each read back from the books file. (Void
// and Restore are tried on books of their own: one undone by the other at once folds the two
// changes away.)
TEST(MainTasksTest, AButtonThatGivesWayToItsCounterpartLeavesTheKeysOnIt) {
    struct Step {
        const char* keysOn;                         // the button Space presses
        std::function<void(Desk&)> answer;          // what the press opened, answered; none
        const char* then;                           // the button the keys stay on
        const char* told;                           // words of what it says the step did; none
        std::function<bool(const Workspace&)> done; // the books file holds the step
    };
    const auto answerUndo = [](Desk& desk) {
        ASSERT_TRUE(desk.store->confirmation()) << "Undo asked nothing";
        desk.press(Qt::Key_Return);
        ASSERT_FALSE(desk.store->confirmation());
    };
    const auto undone = [](const Workspace& books) { return !payoutAsEdited(books); };
    const auto posted = [](const Workspace& books) { return depreciationStatus(books) == EntryStatus::posted; };
    // Void entries listed by the Transactions page's Show voided, so the panel of one stays.
    const auto showVoidedAndOpenTheDepreciation = [](Desk& desk) {
        ASSERT_TRUE(desk.tabTo("showVoided")) << "Tab did not reach Show voided";
        desk.press(Qt::Key_Space);
        runFromPalette(desk, QStringLiteral("Depreciation"), QStringLiteral("JE-0123"));
    };
    const struct {
        const char* name;
        Workspace books;
        std::function<void(Desk&)> open; // opens the panel, the keys in it
        std::vector<Step> steps;
    } roads[] = {
        {"an activity change's Undo and Redo", demoSample(),
         [](Desk& desk) {
             runFromPalette(desk, kelvo::tr("Activity"), kelvo::tr("Activity"));
             ASSERT_EQ(desk.store->screen(), Screen::agents) << "the palette did not open the activity log";
             ASSERT_TRUE(desk.tabTo("activityRows"));
             for (int press = 0; press < 12 && !Desk::heard().contains(QStringLiteral("Stripe payout")); ++press)
                 desk.press(Qt::Key_Down);
             ASSERT_TRUE(Desk::heard().contains(QStringLiteral("Stripe payout"))) << Desk::heard().toStdString();
             desk.press(Qt::Key_Return);
         },
         {{"undoChange", answerUndo, "redoChange", "Stripe payout", undone},
          {"redoChange", nullptr, "undoChange", "Stripe payout", payoutAsEdited},
          {"undoChange", answerUndo, "redoChange", "Stripe payout", undone}}},
        {"a repeating item's Pause and Resume", demoSample(),
         [](Desk& desk) {
             ASSERT_TRUE(desk.show(Screen::recurring));
             ASSERT_TRUE(desk.tabTo("recurringRows"));
             for (int press = 0; press < 12 && !Desk::heard().contains(QStringLiteral("Payroll · Jakarta team")); ++press)
                 desk.press(Qt::Key_Down);
             ASSERT_TRUE(Desk::heard().contains(QStringLiteral("Payroll · Jakarta team"))) << Desk::heard().toStdString();
             desk.press(Qt::Key_Return);
         },
         {{"recurringPanelPause", nullptr, "recurringPanelResume", nullptr, payrollPaused},
          {"recurringPanelResume", nullptr, "recurringPanelPause", nullptr,
           [](const Workspace& books) { return !payrollPaused(books); }}}},
        {"a quote's Mark declined and Reopen", demoSample(),
         [](Desk& desk) {
             const QString number = QString::fromStdString(kestrelQuote(desk.store->workspace()).number);
             runFromPalette(desk, number, number);
         },
         {{"documentSecondaryAction", nullptr, "documentMainAction", nullptr,
           [](const Workspace& books) { return kestrelQuote(books).quoteStatus == QuoteStatus::declined; }},
          {"documentMainAction", nullptr, "documentSecondaryAction", nullptr,
           [](const Workspace& books) { return kestrelQuote(books).quoteStatus == QuoteStatus::open; }}}},
        {"an entry's Post", demoSample(),
         [](Desk& desk) { runFromPalette(desk, QStringLiteral("Depreciation"), QStringLiteral("JE-0123")); },
         {{"footerPost", nullptr, "footerEdit", "Depreciation", posted}}},
        {"an entry's Restore", withDepreciationPosted(true), showVoidedAndOpenTheDepreciation,
         {{"footerRestore", nullptr, "footerVoid", "Depreciation", posted}}},
        {"an entry's Void entry…", withDepreciationPosted(false), showVoidedAndOpenTheDepreciation,
         {{"footerVoid",
           [](Desk& desk) {
               ASSERT_TRUE(desk.layer().sheet()) << "Void entry… opened no sheet";
               desk.press(Qt::Key_Return, Qt::ControlModifier);
               ASSERT_FALSE(desk.layer().sheet()) << "Ctrl+Return did not void the entry";
           },
           "footerRestore", "Depreciation", [](const Workspace& books) { return depreciationStatus(books) == EntryStatus::void_; }}}},
    };
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar})
        for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
            for (const auto& [name, books, open, steps] : roads) {
                SCOPED_TRACE(std::string(name) + " in " + std::string(enumName(language)) + " at " +
                             std::to_string(size.width()));
                const ScopedLanguage speaking(language);
                Desk desk(size, books);
                open(desk);
                if (HasFatalFailure()) return;
                for (const Step& step : steps) {
                    SCOPED_TRACE(step.keysOn);
                    // The first button is reached by Tab; one after it is where the last step left the
                    // keys, or before them (Void entry… before Edit).
                    if (&step == &steps.front()) ASSERT_TRUE(desk.tabTo(step.keysOn, 24)) << "Tab did not reach it";
                    else ASSERT_TRUE(desk.tabTo(step.keysOn, 4, true)) << "Shift+Tab did not reach it";
                    desk.press(Qt::Key_Space);
                    if (step.answer) step.answer(desk);
                    if (HasFatalFailure()) return;
                    // Where the keys settle, once the panel is built anew.
                    (void)QTest::qWaitFor([&] { return Desk::focus() == QLatin1String(step.then); }, 2000);
                    EXPECT_EQ(Desk::focus().toStdString(), step.then) << "the keys are on \"" << Desk::heard().toStdString() << "\"";
                    EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
                    if (step.told)
                        EXPECT_TRUE(QString::fromStdString(Desk::toldOutcome(QString::fromUtf8(step.told))).contains(QString::fromUtf8(step.told)))
                            << "the keys are on " << Desk::focus().toStdString() << ", which says \""
                            << Desk::toldOutcome(QString::fromUtf8(step.told)) << "\"";
                    EXPECT_TRUE(step.done(desk.saved())) << "the books file does not hold it";
                }
            }
}

} // namespace
} // namespace kelvo::main_tasks_test
