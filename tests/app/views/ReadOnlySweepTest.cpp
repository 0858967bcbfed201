// The demo books opened from a folder this program may not write in, every screen, tab, row
// panel, menu, settings section and reading sheet worked as a user works them: every control
// that is on does what it says, none of them only brings back the notice that the books can only
// be read here. What would change the books is off and says why, and the file stays as it was.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/agents/PendingList.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/RootView.h"
#include "support/DemoWindow.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::read_only_sweep_test {
namespace {

using namespace test;

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Links and mail the window hands the desktop: taken here, nothing is started.
class UrlSink : public QObject {
    Q_OBJECT
public:
    UrlSink() {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "take");
    }
    ~UrlSink() override {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public Q_SLOTS:
    void take(const QUrl&) {}
};

// A file dialog, a print dialog or a question a control opened in a loop of its own: answered
// as a cancel, so the sweep goes on.
class DialogCloser {
public:
    DialogCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        timer_.start(50);
    }

private:
    QTimer timer_;
};

/// What the sweep found, each fault once with the places the user met it.
struct Findings {
    std::map<std::string, std::vector<std::string>> faults;
    int tried = 0;
    void add(const std::string& where, const std::string& fault) {
        std::vector<std::string>& wheres = faults[fault];
        if (wheres.empty() || wheres.back() != where) wheres.push_back(where);
    }
    [[nodiscard]] std::string text() const {
        std::string all;
        for (const auto& [fault, wheres] : faults) {
            all += wheres.front() + ": " + fault;
            if (wheres.size() > 1) all += " (and " + std::to_string(wheres.size() - 1) + " more places)";
            all += "\n";
        }
        return all;
    }
};

std::string named(const QWidget* control) {
    QString name = control->accessibleName();
    if (name.isEmpty())
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) name = button->text();
    if (name.isEmpty()) name = control->toolTip();
    return std::string(control->metaObject()->className()) + " '" + control->objectName().toStdString() + "' \"" +
           name.toStdString() + "\"";
}

// The window's own controls, walked elsewhere: the sidebar's, the header's corner, the toast's.
bool isWindowsOwn(const QWidget* control) {
    static const std::set<QString> corner{QStringLiteral("sidebarToggle"), QStringLiteral("back"),
                                          QStringLiteral("forward"),       QStringLiteral("openChat"),
                                          QStringLiteral("help"),          QStringLiteral("attentionBell")};
    return corner.contains(control->objectName()) || control->objectName().startsWith(QLatin1String("toast"));
}

class Sweep {
public:
    Sweep(DemoWindow& w, Findings& findings)
        : w_(w), findings_(findings), notice_(w.store->readOnlyNotice()), opened_(w.store->workspace()) {}

    // The controls a user can work under `root` now: shown buttons and fields that take input.
    [[nodiscard]] std::vector<QPointer<QWidget>> controls(QWidget* root) const {
        std::vector<QPointer<QWidget>> found;
        for (QWidget* control : root->findChildren<QWidget*>()) {
            if (!control->isVisible() || !control->isEnabled() || isWindowsOwn(control)) continue;
            const auto* line = qobject_cast<QLineEdit*>(control);
            const auto* text = qobject_cast<QPlainTextEdit*>(control);
            if (qobject_cast<QAbstractButton*>(control) || (line && !line->isReadOnly()) || (text && !text->isReadOnly()))
                found.emplace_back(control);
        }
        return found;
    }

    // Whether the last step brought back the notice that the books can only be read here.
    [[nodiscard]] bool noticeBack() const { return w_.store->toast() && w_.store->toast()->text == notice_; }

    // Works `control` as a user does: a click on a button, and on each row of the menu it opens;
    // a field typed in, then Return and Tab. A control that only brings the notice back is a
    // finding. `back` puts the window as it was before the next control.
    void work(QWidget* control, const std::string& where, const std::function<void()>& back, bool typing = true) {
        const std::string name = named(control);
        ++findings_.tried;
        w_.store->setToast(std::nullopt);
        if (qobject_cast<QAbstractButton*>(control)) {
            const std::size_t popovers = w_.layer().popovers().size();
            const QPointer<QWidget> opener(control);
            click(control);
            if (noticeBack()) findings_.add(where, name + " is on, and only brings back the notice");
            else if (opener && !w_.layer().sheet() && w_.layer().popovers().size() > popovers)
                workMenu(opener, where + " › " + name, back);
        } else if (typing) {
            control->setFocus(Qt::TabFocusReason);
            typeText(w_.window.get(), QStringLiteral("7"));
            pressKey(w_.window.get(), Qt::Key_Return);
            pressKey(w_.window.get(), Qt::Key_Tab);
            if (noticeBack()) findings_.add(where, name + " takes typing, and only brings back the notice");
            // What was typed in a search or a filter is taken out again.
            if (auto* line = qobject_cast<QLineEdit*>(control); line && line->isVisible() && line->isEnabled()) {
                line->setFocus(Qt::TabFocusReason);
                line->selectAll();
                pressKey(w_.window.get(), Qt::Key_Backspace);
                pressKey(w_.window.get(), Qt::Key_Return);
            }
        }
        if (onTheBooks() && !(w_.store->workspace() == opened_)) {
            findings_.add(where, name + " changed the books in memory");
            opened_ = w_.store->workspace();
        }
        settle(back);
    }

    // Each row of the menu `opener` opened, chosen with a click on a fresh opening.
    void workMenu(const QPointer<QWidget>& opener, const std::string& where, const std::function<void()>& back) {
        auto rowsOf = [this]() -> DropdownListView* {
            const std::vector<PopoverSurface*> open = w_.layer().popovers();
            return open.empty() ? nullptr : open.back()->findChild<DropdownListView*>();
        };
        DropdownListView* rows = rowsOf();
        if (auto* options = w_.layer().popovers().back()->findChild<OptionListView*>(); options && !rows) {
            // A select: another choice than the one it holds, picked with a click.
            std::optional<std::size_t> other;
            for (std::size_t row = 0; row < options->rows().size() && !other; ++row)
                if (row != options->selectedRow() && !options->rowRect(row).isEmpty()) other = row;
            if (other) {
                QTest::mouseClick(options, Qt::LeftButton, Qt::NoModifier, options->rowRect(*other).center());
                letEventsRun();
                if (noticeBack()) findings_.add(where, "another choice only brings back the notice");
            }
            settle(back);
            return;
        }
        if (!rows) {
            // A popover of controls: each worked as on the page, the popover opened again first.
            const std::vector<QPointer<QWidget>> inside = controls(w_.layer().popovers().back());
            settle(back);
            for (const QPointer<QWidget>& control : inside) {
                if (!opener || !opener->isVisible() || !opener->isEnabled()) return;
                click(opener);
                if (!control || !control->isVisible() || !control->isEnabled()) continue;
                work(control, where, back);
            }
            return;
        }
        const std::size_t count = rows->items().size();
        settle(back);
        for (std::size_t row = 0; row < count; ++row) {
            if (!opener || !opener->isVisible() || !opener->isEnabled()) return;
            click(opener);
            rows = rowsOf();
            if (!rows || row >= rows->items().size()) continue;
            const QString title = rows->items()[row].title;
            ++findings_.tried;
            w_.store->setToast(std::nullopt);
            QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, rows->rowRect(row).center());
            letEventsRun();
            if (noticeBack()) findings_.add(where, "its row \"" + title.toStdString() + "\" only brings back the notice");
            settle(back);
        }
    }

    // Every control under `root()`, each worked on the window as `back` puts it. The controls are
    // found again before each: working one may build the page again (a settings section left
    // and come back to), and the page built again lists them in the same order.
    void workAll(const std::function<QWidget*()>& root, const std::string& where, const std::function<void()>& back,
                 bool typing = true) {
        for (std::size_t index = 0;; ++index) {
            back();
            QWidget* under = root();
            if (!under) return;
            std::vector<QPointer<QWidget>> found = controls(under);
            // What asks an agent is the chat's to test: it starts an agent program.
            if (!typing)
                std::erase_if(found, [](const QPointer<QWidget>& control) { return asksAnAgent(control); });
            if (index >= found.size()) return;
            work(found[index], where, back, typing);
        }
    }

    // A control of the chat that sends the agent a question.
    [[nodiscard]] static bool asksAnAgent(const QWidget* control) {
        static const std::set<QString> names{QStringLiteral("starterQuestion"), QStringLiteral("suggestionChip"),
                                             QStringLiteral("sendButton"), QStringLiteral("editQuestion")};
        return names.contains(control->objectName());
    }

    // Whether the window still shows the books that can only be read.
    [[nodiscard]] bool onTheBooks() const { return w_.store->file() && w_.store->file()->path() == w_.booksFile; }

    // Sheets and popovers closed, the notice gone, and the window put back, on the books that
    // can only be read again where a control left them (removed them from the list, say).
    void settle(const std::function<void()>& back) {
        w_.escape();
        if (!onTheBooks()) {
            w_.store->setWelcomeOpen(false);
            w_.store->open(w_.booksFile);
            letEventsRun();
            w_.escape();
        }
        w_.store->setToast(std::nullopt);
        back();
    }

private:
    DemoWindow& w_;
    Findings& findings_;
    QString notice_;
    Workspace opened_;
};

/// One part of the sweep at one window size: a run of the screens, or the settings sections,
/// the chat panel and the reading sheets.
struct SweepPart {
    enum class Kind { screens, rest };
    std::string name;
    QSize size;
    Kind kind;
    std::size_t from = 0;
    std::size_t to = 0;
};

std::ostream& operator<<(std::ostream& out, const SweepPart& part) { return out << part.name; }

class ReadOnlySweepTest : public ::testing::TestWithParam<SweepPart> {};

// Whether the page shows the panel of a chosen row beside (or in place of) its list.
bool showsPanel(const DemoWindow& w) {
    for (const QWidget* panel : w.page()->findChildren<QWidget*>(QStringLiteral("detailPanel")))
        if (panel->isVisible() && panel->width() > 0) return true;
    return false;
}

// The first row of the page's lists that shows a panel, chosen with a click, as a user opens it.
void chooseFirstRow(DemoWindow& w) {
    QWidget* page = w.page();
    if (!page) return;
    for (QAbstractItemView* list : page->findChildren<QAbstractItemView*>()) {
        if (!list->isVisible() || !list->model()) continue;
        for (int row = 0; row < 6 && row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QRect place = list->visualRect(list->model()->index(row, 0, list->rootIndex()));
            if (place.isEmpty() || !list->viewport()->rect().contains(place.center())) continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
            letEventsRun();
            if (w.layer().sheet()) w.escape();
            if (showsPanel(w)) return;
        }
    }
}

void sweepScreens(DemoWindow& w, Sweep& sweep, const std::string& at, std::size_t from, std::size_t to) {
    std::size_t index = 0;
    for (const auto& screen : enumCases(Screen{})) {
        if (screen.value == Screen::settings) continue;
        if (index++ < from || index > to) continue;
        const std::string where = at + std::string(screen.name);
        const auto page = [&w] { return w.page(); };
        const auto onScreen = [&w, screen] {
            if (w.store->screen() != screen.value) w.store->setScreen(screen.value);
            letEventsRun();
        };
        sweep.workAll(page, where, onScreen);
        // The tabs of the page, each with its controls.
        std::vector<QString> tabs;
        onScreen();
        if (QWidget* shown = w.page())
            for (auto* tab : shown->findChildren<QAbstractButton*>())
                if (tab->objectName().startsWith(QLatin1String("tab:")) && tab->isVisible()) tabs.push_back(tab->objectName());
        for (const QString& tab : tabs) {
            const auto onTab = [&w, onScreen, tab] {
                onScreen();
                auto* button = w.page() ? w.page()->findChild<QAbstractButton*>(tab) : nullptr;
                if (button && !button->isChecked()) click(button);
            };
            sweep.workAll(page, where + " › " + tab.toStdString(), onTab);
            const auto onRow = [&w, onTab] {
                onTab();
                chooseFirstRow(w);
            };
            sweep.workAll(page, where + " › " + tab.toStdString() + " › first row", onRow);
        }
        const auto onRow = [&w, onScreen] {
            onScreen();
            chooseFirstRow(w);
        };
        sweep.workAll(page, where + " › first row", onRow);
    }
}

void sweepRest(DemoWindow& w, Sweep& sweep, const std::string& at) {
    for (const auto& section : enumCases(SettingsSection{})) {
        const auto onSection = [&w, section] {
            if (w.store->screen() != Screen::settings) w.store->openSettings(section.value);
            w.store->openSettings(section.value);
            letEventsRun();
        };
        sweep.workAll([&w] { return w.page(); }, at + "settings " + std::string(section.name), onSection);
    }
    w.store->setScreen(Screen::overview);
    letEventsRun();
    // The chat panel with what the agents asked.
    const auto chatOpen = [&w] {
        w.store->setChatOpen(true);
        letEventsRun();
    };
    // Its composer and its questions are left alone: they go to an agent, not into the books.
    sweep.workAll([&w] { return w.window->findChild<QWidget*>(QStringLiteral("chatPanel")); }, at + "chat", chatOpen,
                  false);
    w.store->setChatOpen(false);
    // The sheets that open on books that can only be read.
    using namespace sheets;
    std::vector<std::pair<std::string, EditorSheet>> reading{
        {"export", Export{"report-pnl"}},
        {"pending changes", Pending{}},
    };
    if (!w.store->workspace().proposals.empty())
        reading.emplace_back("proposal", Proposal{w.store->workspace().proposals.front().id});
    for (const auto& [name, sheet] : reading) {
        const auto opened = [&w, sheet] {
            if (!w.layer().sheet()) w.store->setSheet(sheet);
            letEventsRun();
        };
        sweep.workAll([&w] { return w.layer().sheet(); }, at + "sheet " + name, opened);
    }
}

TEST_P(ReadOnlySweepTest, NoControlThatIsOnOnlySaysTheBooksCanOnlyBeRead) {
    const SweepPart& part = GetParam();
    DemoWindow w(part.size, DemoWindow::OnlyReadable{});
    ASSERT_TRUE(w.onlyReadable()) << "the folder still takes new files";
    ASSERT_TRUE(w.store->canOnlyRead());
    const std::string before = readWhole(w.booksFile);
    const Workspace opened = w.store->workspace();
    const UrlSink links;
    const DialogCloser dialogs;
    Findings findings;
    Sweep sweep(w, findings);
    const std::string at = std::to_string(part.size.width()) + " ";
    switch (part.kind) {
    case SweepPart::Kind::screens: sweepScreens(w, sweep, at, part.from, part.to); break;
    case SweepPart::Kind::rest: sweepRest(w, sweep, at); break;
    }
    EXPECT_TRUE(findings.faults.empty()) << findings.faults.size() << " findings:\n" << findings.text();
    EXPECT_GT(findings.tried, 20) << "the sweep worked too few controls";
    EXPECT_TRUE(w.store->workspace() == opened) << "the books in memory changed";
    EXPECT_EQ(w.store->saveStatus(), SaveStatus::saved());
    EXPECT_EQ(readWhole(w.booksFile), before);
}

// What agents left waiting opens from the attention list to be read, at both sizes: the
// changes listed with their approvals off and saying why, nothing approved by a click or by
// keys, and Done to close it; the books stay as they were.
TEST(ReadOnlyBooksTest, WhatAgentsLeftWaitingCanBeReadWithItsApprovalsOff) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size, DemoWindow::OnlyReadable{});
        ASSERT_TRUE(w.onlyReadable()) << "the folder still takes new files";
        const std::string before = readWhole(w.booksFile);
        const Workspace opened = w.store->workspace();
        ASSERT_FALSE(opened.pending.empty());
        w.store->setToast(std::nullopt);
        w.store->setScreen(Screen::overview);
        letEventsRun();
        QWidget* waiting = nullptr;
        for (QWidget* row : w.window->findChildren<QWidget*>(QStringLiteral("attentionRow")))
            if (row->isVisible() && row->accessibleName().contains(QStringLiteral("waiting"))) waiting = row;
        ASSERT_TRUE(waiting) << "no row of what agents left waiting";
        EXPECT_TRUE(waiting->isEnabled());
        click(waiting);
        QWidget* sheet = w.layer().sheet();
        ASSERT_TRUE(sheet) << "the changes waiting did not open";
        EXPECT_FALSE(w.store->toast()) << "reading what waits brought the notice back";
        auto* list = sheet->findChild<PendingList*>(QStringLiteral("pendingList"));
        ASSERT_TRUE(list && list->isVisible());
        ASSERT_FALSE(list->lines().empty());
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(list)->child(0);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->childCount(), 2);
        for (int part = 0; part < 2; ++part) {
            EXPECT_TRUE(line->child(part)->state().disabled);
            EXPECT_EQ(line->child(part)->text(QAccessible::Description), AppStore::readOnlyReason());
        }
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->buttonRect(0, PendingList::Button::approve).center());
        letEventsRun();
        auto* footer = sheet->findChild<SheetFooter*>();
        ASSERT_TRUE(footer);
        for (const char* name : {"approveAll", "declineAll"}) {
            StyledButton* button = footer->button(QString::fromLatin1(name));
            ASSERT_TRUE(button) << name;
            EXPECT_FALSE(button->isEnabled()) << name;
        }
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_TRUE(w.store->workspace() == opened) << "a change waiting was approved";
        if (w.layer().sheet() == sheet) {
            StyledButton* done = footer->button(QStringLiteral("pendingDone"));
            ASSERT_TRUE(done && done->isVisible() && done->isEnabled()) << "no way to close it but Escape";
            click(done);
        }
        EXPECT_FALSE(w.layer().sheet());
        EXPECT_EQ(readWhole(w.booksFile), before);
    }
}

std::vector<SweepPart> sweepParts() {
    using K = SweepPart::Kind;
    std::vector<SweepPart> parts;
    for (const auto& [name, size] : {std::pair{"Default", QSize(1440, 900)}, std::pair{"Least", QSize(1050, 540)}}) {
        const auto named = [name = std::string(name)](const char* what) { return name + what; };
        parts.push_back({named("OverviewToInvoices"), size, K::screens, 0, 8});
        parts.push_back({named("BillsToReconciliation"), size, K::screens, 8, 16});
        parts.push_back({named("TaxesToAgents"), size, K::screens, 16, 24});
        parts.push_back({named("SettingsChatAndSheets"), size, K::rest});
    }
    return parts;
}

INSTANTIATE_TEST_SUITE_P(EveryPart, ReadOnlySweepTest, ::testing::ValuesIn(sweepParts()),
                         [](const ::testing::TestParamInfo<SweepPart>& info) { return info.param.name; });

} // namespace
} // namespace kelvo::read_only_sweep_test

#include "ReadOnlySweepTest.moc"
