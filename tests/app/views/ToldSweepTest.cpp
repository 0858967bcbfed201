// What a screen reader is told against what the window draws, in a language drawn left to right
// and one drawn right to left, at the default and the least window size: every screen with its
// tabs, the panel of its first row and what its header opens, the welcome, the window's own
// popovers, the chat, every settings section, every editor sheet and the sheets the user reaches
// from them; in each, every list a select, a menu or a date opens. The whole tree is read after
// each step: no name, description, value, help or text holds a mark that only steers the
// direction of drawn words or a space that only sets how wide a drawn gap is; every word drawn
// is told, no label is told empty and every control is named; and every tick, switch, chip and
// choice pressed by Space is told checked as it is then drawn.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/chat/AgentChat.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/SettingsState.h"
#include "app/views/chart/RoleSwitchSheet.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatPanel.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/RootView.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/ControlChecks.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/EditorSheetCases.h"
#include "support/FocusNews.h"
#include "support/KeyReach.h"
#include "support/ScopedLanguage.h"
#include "support/StatementImport.h"
#include "support/SweepFaults.h"
#include "support/UserInput.h"

namespace kelvo::told_sweep_test {
namespace {

using namespace test;

/// What the sweep found, and how much it read, opened and pressed (so a sweep that met nothing fails).
struct Findings : SweepFaults {
    int looks = 0;
    int popups = 0;
    int presses = 0;
};

// The window as it stands read whole: the tree of every shown window for marks, and of what is
// in front (the sheet and the popovers, else the window) for words drawn and not told, labels
// told empty and controls without a name.
void look(DemoWindow& w, Findings& findings, const std::string& where) {
    ++findings.looks;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            for (const std::string& line : directionMarkedElements(top)) findings.add(where, line);
    std::vector<QWidget*> fronts;
    if (QWidget* sheet = w.layer().sheet()) fronts.push_back(sheet);
    for (PopoverSurface* popover : w.layer().popovers()) fronts.push_back(popover);
    if (fronts.empty()) fronts.push_back(w.window.get());
    // Arabic says one and two of a thing by the noun's own form ("عنصر واحد", "عنصران"), with no
    // figure: a count of one or two drawn is told so.
    const auto toldInWords = [](const QString& words) {
        return L10n::language() == AppLanguage::ar && (words == u'1' || words == u'2');
    };
    for (QWidget* front : fronts) {
        for (const std::string& line : drawnButMissing(front, toldInWords)) findings.add(where, line);
        for (const std::string& line : emptyLabels(front)) findings.add(where, line);
        for (const std::string& line : unnamedElements(front)) findings.add(where, line);
    }
}

// The shown, enabled widgets of type T under `root`, guarded.
template <typename T>
std::vector<QPointer<T>> shown(QWidget* root) {
    std::vector<QPointer<T>> found;
    for (T* widget : root->findChildren<T*>())
        if (widget->isVisible() && widget->isEnabled() && widget->window() == root->window()) found.emplace_back(widget);
    return found;
}

std::string named(const QWidget* widget) {
    return std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "' \"" +
           widget->accessibleName().toStdString() + "\"";
}

// Each control in `root` that opens a popup (a select's list, a menu, a calendar, a picker),
// opened by Space as a user with the keys opens it, read whole and closed by Escape.
void openEachPopup(DemoWindow& w, Findings& findings, QWidget* root, const std::string& where) {
    const QPointer<QWidget> guard(root);
    for (const QPointer<KitButton>& opener : shown<KitButton>(root)) {
        if (!guard || !opener || !opener->isVisible() || !opener->isEnabled() || !isPopupOpener(opener)) continue;
        const std::size_t before = w.layer().popovers().size();
        QWidget* sheet = w.layer().sheet();
        opener->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_Space);
        if (w.layer().popovers().size() > before) {
            ++findings.popups;
            look(w, findings, where + " › " + named(opener));
        }
        // Escape closes the popup (a menu's, a select's), never the sheet under it.
        while (w.layer().popovers().size() > before) {
            const std::size_t open = w.layer().popovers().size();
            pressKey(w.window.get(), Qt::Key_Escape);
            if (w.layer().popovers().size() == open) w.layer().dismissPopovers();
        }
        if (w.layer().sheet() != sheet) return;
    }
}

// How the place of `button` in its window is drawn now, once what it shows has settled (a
// press's fade, a switch's slide): the button's own drawing and whatever its row draws for it
// (a list's header draws the tick its box stands over).
QImage drawn(QWidget* button) {
    QWidget* window = button->window();
    const QRect place(button->mapTo(window, QPoint(0, 0)), button->size());
    QImage last = window->grab(place).toImage();
    for (int tries = 0; tries < 40; ++tries) {
        QTest::qWait(10);
        QImage now = window->grab(place).toImage();
        if (now == last) return now;
        last = std::move(now);
    }
    return last;
}

// What stands in front of the window: the sheet, how many popovers, whether the search's palette
// is open, and the screen.
struct Front {
    const QWidget* sheet;
    std::size_t popovers;
    bool palette;
    Screen screen;
    SettingsSection section;
    friend bool operator==(const Front&, const Front&) = default;
};

Front frontOf(const DemoWindow& w) {
    return {w.layer().sheet(), w.layer().popovers().size(), w.store->isCommandMenuOpen(), w.store->screen(),
            w.store->state<SettingsState>().settingsSection};
}

// The ticks, switches, chips and choices shown in `root`, in the order a page built anew lists
// them again; not a row or a tab that shows something elsewhere.
std::vector<QPointer<QAbstractButton>> checkables(QWidget* root) {
    std::vector<QPointer<QAbstractButton>> found;
    for (const QPointer<QAbstractButton>& button : shown<QAbstractButton>(root)) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        if (face && face->state().checkable &&
            (face->role() == QAccessible::CheckBox || face->role() == QAccessible::RadioButton))
            found.push_back(button);
    }
    return found;
}

// Each tick, switch, chip and choice in `root` pressed by Space as the keys press it: what it
// is told afterwards, checked or not, is what is drawn there then. Told changed where the press
// changed the drawing, told as before where the drawing stayed (a choice its owner kept);
// pressed again where it changed, so the window stays as it was. A control is found again after
// each press, at its place in the list: a press may build the page anew. A press that opened or
// left something (a choice that shows a screen) ends the presses in `root`.
void pressEachCheckable(DemoWindow& w, Findings& findings, QWidget* root, const std::string& where) {
    const QPointer<QWidget> guard(root);
    for (std::size_t index = 0; guard; ++index) {
        std::vector<QPointer<QAbstractButton>> found = checkables(root);
        if (index >= found.size()) return;
        QAbstractButton* button = found[index];
        const std::string name = named(button);
        const Front front = frontOf(w);
        button->setFocus(Qt::TabFocusReason);
        letEventsRun();
        const QImage before = drawn(button);
        const bool toldBefore = QAccessible::queryAccessibleInterface(button)->state().checked;
        pressKey(w.window.get(), Qt::Key_Space);
        ++findings.presses;
        if (frontOf(w) != front || !guard) {
            if (w.layer().sheet() == front.sheet) w.layer().dismissPopovers();
            letEventsRun();
            return;
        }
        found = checkables(root);
        if (index >= found.size() || named(found[index]) != name) continue;
        QAbstractButton* pressed = found[index];
        const bool toldAfter = QAccessible::queryAccessibleInterface(pressed)->state().checked;
        const bool redrawn = drawn(pressed) != before;
        if (redrawn && toldAfter == toldBefore)
            findings.add(where, "drawn anew by Space but told " + std::string(toldAfter ? "checked" : "not checked") +
                                    " as before" + examplesMark + name);
        else if (!redrawn && toldAfter != toldBefore)
            findings.add(where, "drawn as before after Space but told " +
                                    std::string(toldAfter ? "checked" : "not checked") + " now" + examplesMark + name);
        look(w, findings, where + " › Space on " + name);
        if (toldAfter != toldBefore || redrawn) {
            pressed->setFocus(Qt::TabFocusReason);
            pressKey(w.window.get(), Qt::Key_Space);
            if (frontOf(w) != front) return;
        }
    }
}

// What is in front read whole, and its popups opened and its checkables pressed: those of
// `part` where given (a settings section's page, not the list of sections), else of the front.
void lookThrough(DemoWindow& w, Findings& findings, const std::string& where, QWidget* part = nullptr) {
    look(w, findings, where);
    QWidget* front = part ? part : w.layer().sheet();
    if (!front && !w.layer().popovers().empty()) front = w.layer().popovers().back();
    if (!front && w.store->isCommandMenuOpen()) front = w.window->findChild<CommandPalette*>();
    if (!front) front = w.page();
    if (!front) return;
    openEachPopup(w, findings, front, where);
    pressEachCheckable(w, findings, front, where);
}

// The first row of the page's lists that shows a panel beside them, chosen with a click, and
// the panel read whole.
void lookAtFirstRow(DemoWindow& w, Findings& findings, const std::string& where) {
    QWidget* page = w.page();
    if (!page) return;
    for (const QPointer<QAbstractItemView>& list : shown<QAbstractItemView>(page)) {
        if (!list || !list->model()) continue;
        for (int row = 0; row < 6 && row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QRect place = list->visualRect(list->model()->index(row, 0, list->rootIndex()));
            if (place.isEmpty() || !list->viewport()->rect().contains(place.center())) continue;
            const std::string here = where + " › a row of " + list->objectName().toStdString();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
            letEventsRun();
            if (w.overlaid()) lookThrough(w, findings, here);
            else look(w, findings, here);
            w.escape();
            return;
        }
    }
}

// Each screen from `from` to `to` (past the last), each of its tabs, the first row of its lists
// and its header's controls that open a popup.
void sweepScreens(DemoWindow& w, Findings& findings, const std::string& at, std::size_t from, std::size_t to) {
    std::size_t index = 0;
    for (const auto& screen : enumCases(Screen{})) {
        if (screen.value == Screen::settings) continue;
        if (index++ < from || index > to) continue;
        w.store->setScreen(screen.value);
        letEventsRun();
        const std::string where = at + std::string(screen.name);
        lookThrough(w, findings, where);
        lookAtFirstRow(w, findings, where);
        std::vector<QString> tabs;
        if (QWidget* page = w.page())
            for (QAbstractButton* tab : page->findChildren<QAbstractButton*>())
                if (tab->objectName().startsWith(QLatin1String("tab:")) && tab->isVisible()) tabs.push_back(tab->objectName());
        for (const QString& name : tabs) {
            auto* tab = w.page() ? w.page()->findChild<QAbstractButton*>(name) : nullptr;
            if (!tab || !tab->isVisible()) continue;
            click(tab);
            const std::string here = where + " › " + name.toStdString();
            lookThrough(w, findings, here);
            lookAtFirstRow(w, findings, here);
            w.escape();
        }
    }
}

// The welcome, the window's own popovers and the chat with a conversation.
void sweepShell(DemoWindow& w, Findings& findings, const std::string& at) {
    w.store->setWelcomeOpen(true);
    letEventsRun();
    if (QWidget* welcome = w.window->root()->welcome()) {
        look(w, findings, at + "welcome");
        openEachPopup(w, findings, welcome, at + "welcome");
    } else {
        findings.add(at + "welcome", "the welcome is not shown");
    }
    w.escape();
    w.store->setWelcomeOpen(false);
    w.store->setScreen(Screen::overview);
    letEventsRun();
    for (const char* name : {"attentionBell", "help", "workspaceButton", "search"}) {
        auto* control = w.window->findChild<QWidget*>(QString::fromLatin1(name));
        if (!control || !control->isVisible()) {
            findings.add(at + "window", std::string(name) + " is not shown");
            continue;
        }
        click(control);
        lookThrough(w, findings, at + "window › " + name);
        pressKey(w.window.get(), Qt::Key_Escape);
        w.escape();
        w.store->setCommandMenuOpen(false);
        letEventsRun();
    }
    w.store->setChatOpen(true);
    letEventsRun();
    if (auto* panel = w.window->findChild<ChatPanel*>()) {
        using Role = ChatMessage::Role;
        panel->environment().chat.setMessages({ChatMessage::make(Role::user, "What did we spend on software?"),
                                               ChatMessage::make(Role::assistant, "**$1,240.00** in November.")});
        letEventsRun();
        look(w, findings, at + "chat");
        openEachPopup(w, findings, panel, at + "chat");
        panel->environment().chat.setMessages({});
    }
    w.store->setChatOpen(false);
    letEventsRun();
}

// The settings sections from `from` to `to` (past the last).
void sweepSettings(DemoWindow& w, Findings& findings, const std::string& at, std::size_t from, std::size_t to) {
    std::size_t index = 0;
    for (const auto& section : enumCases(SettingsSection{})) {
        if (index++ < from || index > to) continue;
        w.store->openSettings(section.value);
        letEventsRun();
        lookThrough(w, findings, at + "settings " + std::string(section.name),
                    w.window->findChild<QWidget*>(QStringLiteral("settingsPageScroll")));
    }
}

// The store's editor sheets from `from` to `to` (past the last); with the first run, a
// statement's import on its two steps.
void sweepSheets(DemoWindow& w, Findings& findings, const std::string& at, std::size_t from, std::size_t to) {
    w.store->setScreen(Screen::overview);
    letEventsRun();
    const std::vector<std::pair<std::string, EditorSheet>> sheets = editorSheets(w.store->workspace(), w.store->today());
    for (std::size_t index = from; index < std::min(to, sheets.size()); ++index) {
        const auto& [name, sheet] = sheets[index];
        w.store->setSheet(sheet);
        letEventsRun();
        const std::string where = at + "sheet " + name;
        if (!w.layer().sheet()) findings.add(where, "did not open");
        else lookThrough(w, findings, where);
        w.escape();
    }
    if (from != 0) return;
    ViewContext context;
    for (const bool review : {false, true}) {
        const std::string where = at + (review ? "import review" : "import columns");
        if (openStatementImport(w, context, review)) lookThrough(w, findings, where);
        else findings.add(where, "the books have no bank account");
        w.escape();
    }
}

// `select` (a select, a currency picker) given the choice `typed` finds by keys: Space opens
// its list, the letters go to its search, Return picks.
void pickByKeys(DemoWindow& w, QWidget* select, const QString& typed) {
    select->setFocus(Qt::TabFocusReason);
    pressKey(w.window.get(), Qt::Key_Space);
    typeText(w.window.get(), typed);
    pressKey(w.window.get(), Qt::Key_Return);
}

// The control named `name` in what is in front (the sheet), shown; none when there is none.
template <typename T = QWidget>
T* inFront(DemoWindow& w, const char* name) {
    QWidget* sheet = w.layer().sheet();
    auto* found = sheet ? sheet->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    return found && found->isVisible() ? found : nullptr;
}

// The places a form reaches only as it is filled in: the sheet that moves a control account's
// job to another, with the invoices still open on it; the question before an undo; the result
// of a provider's connection check; and a new invoice and a new bill in a currency other than
// the books', with their exchange rate's field.
void sweepReached(DemoWindow& w, Findings& findings, const std::string& at) {
    w.store->setScreen(Screen::overview);
    letEventsRun();
    // The account that does the receivables' job, its job handed to another by keys.
    bool switched = false;
    for (const Account& account : candidates(w.store->workspace(), AccountRole::receivable)) {
        if (switched) break;
        w.store->setSheet(sheets::EditAccount{account});
        letEventsRun();
        QWidget* editor = w.layer().sheet();
        if (auto* replacement = inFront<ASelect>(w, "roleReplacement")) {
            pickByKeys(w, replacement, QString());
            if (auto* button = inFront(w, "roleSwitch"); button && button->isEnabled()) {
                button->setFocus(Qt::TabFocusReason);
                pressKey(w.window.get(), Qt::Key_Space);
                QWidget* opened = w.layer().sheet();
                switched = opened && opened != editor &&
                           (qobject_cast<RoleSwitchSheet*>(opened) || opened->findChild<RoleSwitchSheet*>());
                if (switched) lookThrough(w, findings, at + "sheet role switch");
            }
        }
        w.escape();
    }
    if (!switched) findings.add(at + "sheet role switch", "no account's job could be handed to another by keys");
    // The question before a change of the history is undone, which names the change.
    if (const auto& history = w.store->workspace().history; !history.empty()) {
        w.store->confirmUndo(history.back().id, false);
        letEventsRun();
        if (w.store->confirmation()) lookThrough(w, findings, at + "undo question");
        else findings.add(at + "undo question", "no question was asked");
        w.escape();
    }
    // A provider of the user's own at an address nothing answers: the check's result tells why.
    w.store->setSheet(sheets::AIProvider{AIProviderKind::custom, std::nullopt, 2});
    letEventsRun();
    const auto type = [&w](const char* name, const QString& text) {
        if (auto* field = inFront<TextField>(w, name)) {
            field->editor()->setFocus(Qt::TabFocusReason);
            typeText(w.window.get(), text);
        }
    };
    type("providerName", QStringLiteral("Gateway"));
    type("providerBaseURL", QStringLiteral("http://127.0.0.1:9/v1"));
    if (auto* check = inFront(w, "checkConnection")) {
        check->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_Space);
        if (QTest::qWaitFor([&w] { return inFront(w, "checkResult") != nullptr; }, 20000)) {
            letEventsRun();
            lookThrough(w, findings, at + "sheet provider check");
        } else {
            findings.add(at + "sheet provider check", "the check gave no result");
        }
    } else {
        findings.add(at + "sheet provider check", "no Check connection");
    }
    w.escape();
    // An invoice in euros, which the books hold no rate for, and a bill in Singapore dollars,
    // whose rate is edited: the rate's field.
    for (const DocumentKind kind : {DocumentKind::invoice, DocumentKind::bill}) {
        const bool invoice = kind == DocumentKind::invoice;
        const std::string where = at + "sheet new " + (invoice ? "invoice in EUR" : "bill in SGD");
        w.store->setSheet(sheets::Document{kind, std::nullopt});
        letEventsRun();
        if (QWidget* currency = inFront(w, invoice ? "paperCurrency" : "editorBillCurrency"))
            pickByKeys(w, currency, invoice ? QStringLiteral("EUR") : QStringLiteral("SGD"));
        if (QWidget* edit = inFront(w, "editRate"); edit && !inFront(w, "rateField")) {
            edit->setFocus(Qt::TabFocusReason);
            pressKey(w.window.get(), Qt::Key_Space);
        }
        if (inFront(w, "rateField")) lookThrough(w, findings, where);
        else findings.add(where, "no exchange rate's field");
        w.escape();
    }
}

/// One part of the sweep: a language, a window size and a run of the screens, the window's own
/// places, a run of the settings sections or a run of the sheets. The parts run as tests of their
/// own, so they spread over the cores.
struct SweepPart {
    enum class Kind { screens, shell, settings, sheets, reached };
    std::string name;
    AppLanguage language;
    QSize size;
    Kind kind;
    std::size_t from = 0;
    std::size_t to = 0;
};

std::ostream& operator<<(std::ostream& out, const SweepPart& part) { return out << part.name; }

class ToldSweepTest : public ::testing::TestWithParam<SweepPart> {};

TEST_P(ToldSweepTest, TellsPlainWordsAndWhatIsDrawn) {
    const SweepPart& part = GetParam();
    const ScopedLanguage language(part.language);
    DemoWindow w(part.size);
    // Told as a screen reader is told: Qt tells nothing until one listens.
    listenAsAScreenReader(true);
    Findings findings;
    const std::string at = std::string(enumName(part.language)) + " " + std::to_string(part.size.width()) + " ";
    switch (part.kind) {
    case SweepPart::Kind::screens: sweepScreens(w, findings, at, part.from, part.to); break;
    case SweepPart::Kind::shell: sweepShell(w, findings, at); break;
    case SweepPart::Kind::settings: sweepSettings(w, findings, at, part.from, part.to); break;
    case SweepPart::Kind::sheets: sweepSheets(w, findings, at, part.from, part.to); break;
    case SweepPart::Kind::reached: sweepReached(w, findings, at); break;
    }
    listenAsAScreenReader(false);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << findings.text();
    EXPECT_GT(findings.looks, 10) << "the sweep read too few places";
    EXPECT_GT(findings.popups, 0) << "the sweep opened no popup";
}

std::vector<SweepPart> sweepParts() {
    using K = SweepPart::Kind;
    std::vector<SweepPart> parts;
    for (const auto& [language, words] : {std::pair{AppLanguage::en, "English"}, std::pair{AppLanguage::ar, "Arabic"}})
        for (const auto& [size, sized] : {std::pair{QSize(1440, 900), "Default"}, std::pair{QSize(1050, 540), "Least"}}) {
            const auto named = [&](const char* what) { return std::string(words) + sized + what; };
            parts.push_back({named("OverviewToInvoices"), language, size, K::screens, 0, 8});
            parts.push_back({named("BillsToReconciliation"), language, size, K::screens, 8, 16});
            parts.push_back({named("TaxesToAgents"), language, size, K::screens, 16, 24});
            parts.push_back({named("WelcomeShellAndChat"), language, size, K::shell});
            parts.push_back({named("SettingsBusinessToBankImport"), language, size, K::settings, 0, 8});
            parts.push_back({named("SettingsBackupToAbout"), language, size, K::settings, 8, 15});
            parts.push_back({named("NewEntriesToInvoices"), language, size, K::sheets, 0, 9});
            parts.push_back({named("NewBillsToSettings"), language, size, K::sheets, 9, 21});
            parts.push_back({named("RecordSheets"), language, size, K::sheets, 21, 40});
            parts.push_back({named("ReachedByFilling"), language, size, K::reached});
        }
    return parts;
}

INSTANTIATE_TEST_SUITE_P(EveryPart, ToldSweepTest, ::testing::ValuesIn(sweepParts()),
                         [](const ::testing::TestParamInfo<SweepPart>& info) { return info.param.name; });

} // namespace
} // namespace kelvo::told_sweep_test
