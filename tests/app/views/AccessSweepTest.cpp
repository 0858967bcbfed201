// Every screen of the window, every tab of each, every sheet and menu its header opens, and
// every editor sheet of the store, walked as a screen reader walks them: each control a user
// reaches is in the accessibility tree with a name that says what it does.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/chat/AgentChat.h"
#include "app/l10n/AccountGroupText.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/banking/BankingFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/TaxesState.h"
#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/calendar/CalendarGridView.h"
#include "app/views/chart/ChartList.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatPanel.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/pickers/ListPeriodPicker.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "app/views/planner/model/ScenarioModel.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellView.h"
#include "app/views/shell/SidebarView.h"
#include "app/views/shell/WelcomeView.h"
#include "app/views/taxes/model/TaxesPageModel.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/AccessibleTree.h"
#include "support/ChoiceWords.h"
#include "support/DemoWindow.h"
#include "support/EditorSheetCases.h"
#include "support/KeyReach.h"
#include "support/OnScreen.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/StatementImport.h"
#include "support/SweepFaults.h"
#include "support/TempFolder.h"
#include "support/TreeWatch.h"
#include "support/UserInput.h"

namespace kelvo::access_sweep_test {
namespace {

using namespace test;

using Window = DemoWindow;

/// What the sweep found, and what it keeps between its looks.
struct Findings : SweepFaults {
    /// What a screen reader keeps of the window between looks.
    TreeWatch heard;
    /// How many date fields, menus and sheets were worked by keys (so a sweep that found none fails).
    int dates = 0;
    int menus = 0;
    int sheets = 0;
    /// What a screen reader and the keys meet in the window as it stands: every element of
    /// the window named; every word painted and every control a pointer works, in the front
    /// sheet and the popovers where they are up (nothing behind a sheet takes input, and the
    /// page under a popover was looked at before it opened), else in the whole window, said by
    /// the tree and reached by keys.
    void look(Window& w, const std::string& where) {
        for (const std::string& line : unnamedElements(w.window.get())) add(where, line);
        // What the tree says is plain text, in the places drawn, and what changed since the last
        // look was told.
        for (const std::string& line : directionMarkedElements(w.window.get())) add(where, line);
        for (const std::string& line : stopsOutsideTheirParent(w.window.get())) add(where, line);
        for (const std::string& line : heard.reread(w.window.get())) add(where, line);
        // The keys' moves since the last look were told at the places their controls are drawn.
        for (const std::string& line : heard.takeMisplacedFocus()) add(where, line);
        std::vector<QWidget*> roots;
        if (QWidget* sheet = w.layer().sheet()) roots.push_back(sheet);
        for (PopoverSurface* popover : w.layer().popovers()) roots.push_back(popover);
        if (roots.empty()) roots.push_back(w.window.get());
        for (QWidget* root : roots) {
            for (const std::string& line : drawnButMissing(root)) add(where, line);
            for (const std::string& line : mouseOnlyControls(root)) add(where, line);
            for (const std::string& line : choiceWordFaults(root)) add(where, line);
            // Among a form's fields an Edit says which it edits.
            if (root != w.window.get())
                for (const std::string& line : controlsCalledOnly(root, {kelvo::tr("Edit")})) add(where, line);
        }
        // Controls are told apart within a sheet, a popover, or a region of the window the keys
        // go between by Ctrl+F6 (the sidebar's Banking and a card's link to it are both named so).
        std::vector<QWidget*> scopes = roots;
        if (ShellView* shell = w.window->root()->shell();
            roots.front() == w.window.get() && shell && shell->isVisible())
            scopes = {shell->sidebar(), shell->pageArea(), shell->chatFrame()};
        for (QWidget* scope : scopes)
            if (scope && scope->isVisible())
                for (const std::string& line : repeatedWithoutTheirRow(scope)) add(where, line);
    }
    /// What the keys' last move told holds until the program changes the window (a screen or a
    /// panel shown, the sidebar folding for the chat): the places told are looked at first.
    void beforeTheProgramActs(const std::string& where) {
        for (const std::string& line : heard.takeMisplacedFocus()) add("before " + where, line);
    }
};

// The shown, enabled widgets of type T under `root`, guarded.
template <typename T>
std::vector<QPointer<T>> shown(QWidget* root) {
    std::vector<QPointer<T>> found;
    for (T* widget : root->findChildren<T*>())
        if (widget->isVisible() && widget->isEnabled()) found.emplace_back(widget);
    return found;
}

// Where a control stands, for a finding.
std::string named(const QWidget* widget) {
    return std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "' \"" +
           widget->accessibleName().toStdString() + "\"";
}

/// A date field worked by keys alone: Space opens its calendar with the keys in it, the
/// arrows move the day (right, left, up, down, left: one day back), Return picks it and closes
/// the calendar, giving the keys back to the field; Space and Escape open and close it again
/// without a change. Empty when it did all that, else what it did not do.
std::string pickedByKeys(Window& w, ADateField* opened) {
    const QPointer<ADateField> field(opened);
    const QString name = field->objectName();
    QWidget* holder = field->parentWidget();
    const LocalDate before = field->props().date;
    const LocalDate wanted = before.addingDays(-1);
    field->setFocus(Qt::TabFocusReason);
    pressKey(w.window.get(), Qt::Key_Space);
    if (!field || !field->isOpen()) return "Space did not open the calendar";
    auto* calendar = qobject_cast<MonthCalendar*>(QApplication::focusWidget());
    if (!calendar) return "the keys are not in the calendar it opened";
    if (elementsNamed(calendar, QString::fromStdString(Format::formatted(before, "yMMMMEEEEd", false,
                                                                         Format::state().language))) != 1)
        return "the calendar's days are not in the accessibility tree";
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left})
        pressKey(w.window.get(), key);
    if (!calendar || calendar->cursor() != wanted) return "the arrows did not move the day";
    pressKey(w.window.get(), Qt::Key_Return);
    // A pick may rebuild the part the field stands in: the field of the same name shows it.
    ADateField* now = field ? field.data() : (holder ? holder->findChild<ADateField*>(name) : nullptr);
    if (!now) return {};
    if (now->isOpen()) return "Return left the calendar open";
    if (now->props().date != wanted) return "Return did not pick the day (it shows " + now->shownText().toStdString() + ")";
    if (!now->hasFocus()) return "the keys did not come back to the field";
    pressKey(w.window.get(), Qt::Key_Space);
    if (!now->isOpen()) return "Space did not open the calendar again";
    pressKey(w.window.get(), Qt::Key_Escape);
    if (now->isOpen()) return "Escape did not close the calendar";
    if (now->props().date != wanted) return "Escape changed the date";
    return {};
}

/// A menu worked by keys alone: Down opens it with the keys on its first row, which the tree
/// says, every row is in the accessibility tree by its title, Down and Up move the highlight,
/// Escape closes it and gives the keys back. Empty when it did all that, else what it did not do.
std::string menuByKeys(Window& w, ADropdown* menu) {
    const QPointer<ADropdown> guard(menu);
    menu->setFocus(Qt::TabFocusReason);
    pressKey(w.window.get(), Qt::Key_Down);
    if (!guard || !guard->isOpen()) return "Down did not open it";
    auto* rows = qobject_cast<DropdownListView*>(QApplication::focusWidget());
    if (!rows) return "the keys are not in its rows";
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rows);
    if (!list || list->childCount() == 0) return "its rows are not in the accessibility tree";
    for (int row = 0; row < list->childCount(); ++row)
        if (list->child(row)->text(QAccessible::Name).isEmpty()) return "a row has no name";
    if (rows->hovered() != std::optional<std::size_t>(0)) return "it did not open with the keys on its first row";
    if (QAccessibleInterface* face = focusedElement(); !face || face->text(QAccessible::Name) != list->child(0)->text(QAccessible::Name))
        return "the tree does not say the keys are on its first row";
    pressKey(w.window.get(), Qt::Key_Down);
    if (!rows || (list->childCount() > 1 && rows->hovered() != std::optional<std::size_t>(1)))
        return "Down did not highlight the second row";
    pressKey(w.window.get(), Qt::Key_Up);
    if (!rows || rows->hovered() != std::optional<std::size_t>(0)) return "Up did not highlight the first row again";
    pressKey(w.window.get(), Qt::Key_Escape);
    if (guard && guard->isOpen()) return "Escape did not close it";
    if (guard && !guard->hasFocus()) return "the keys did not come back to it";
    return {};
}

// Each button of `sheet` that destroys clicked, and the question it asks looked at: the keys
// start on one of the question's controls and not on its destructive answer, and Escape takes
// the question away, keeping the sheet.
void askEachDestructiveButton(Window& w, Findings& findings, QWidget* sheet, const std::string& where) {
    const QPointer<QWidget> guard(sheet);
    std::vector<QPointer<StyledButton>> buttons;
    for (const QPointer<StyledButton>& button : shown<StyledButton>(sheet))
        if (button && isDestructive(button)) buttons.push_back(button);
    for (const QPointer<StyledButton>& button : buttons) {
        if (!guard || w.layer().sheet() != guard) return;
        if (!button || !button->isVisible() || !button->isEnabled()) continue;
        const std::string here = where + " › " + button->accessibleName().toStdString();
        click(button);
        QWidget* question = w.layer().sheet();
        if (!question || question == guard) continue;
        if (const std::string failed = firstFocusIn(question); !failed.empty()) findings.add(here, failed);
        pressKey(w.window.get(), Qt::Key_Escape);
        if (w.layer().sheet() == question) findings.add(here, "Escape left the question open");
        else if (guard && w.layer().sheet() != guard) findings.add(here, "Escape on the question took the sheet away too");
    }
}

// The sheet or popover over the page looked at: a sheet or a popover opens with the keys on one
// of its controls, not on a destructive button; Tab and Shift+Tab go round it; each date field
// and menu in it is worked by keys, and each destructive button's question looked at.
void lookAtOverlay(Window& w, Findings& findings, const std::string& where) {
    QWidget* sheet = w.layer().sheet();
    if (sheet) {
        ++findings.sheets;
        if (const std::string failed = firstFocusIn(sheet); !failed.empty()) findings.add(where, failed);
    } else if (!w.layer().popovers().empty()) {
        if (const std::string failed = firstFocusIn(w.layer().popovers().back()); !failed.empty())
            findings.add(where, "popover: " + failed);
    }
    findings.look(w, where);
    // Each stop Tab reaches in a popover of several was told at the place it is drawn.
    if (!sheet) {
        if (w.layer().popovers().empty()) return;
        PopoverSurface* popover = w.layer().popovers().back();
        if (tabStopsOf(popover).size() < 2) return;
        for (const std::string& fault : tabRoundIn(w.window.get(), popover)) findings.add(where, "popover: " + fault);
        for (const std::string& fault : findings.heard.takeMisplacedFocus()) findings.add(where + " › Tab", fault);
        return;
    }
    for (const std::string& fault : tabRoundIn(w.window.get(), sheet)) findings.add(where, fault);
    // Each stop Tab reached was told at the place it is drawn, the form scrolled to it first.
    for (const std::string& fault : findings.heard.takeMisplacedFocus()) findings.add(where + " › Tab", fault);
    if (w.layer().sheet() != sheet) return;
    for (const QPointer<ADateField>& field : shown<ADateField>(sheet)) {
        if (!field || !field->isVisible() || !field->isEnabled()) continue;
        const std::string name = named(field);
        ++findings.dates;
        // The calendar it opens, its month's arrows and Today as well as its days.
        if (findings.dates == 1) {
            field->setFocus(Qt::TabFocusReason);
            pressKey(w.window.get(), Qt::Key_Space);
            if (field && field->isOpen()) findings.look(w, where + " › calendar");
            pressKey(w.window.get(), Qt::Key_Escape);
            if (!field || w.layer().sheet() != sheet) return;
        }
        const std::string failed = pickedByKeys(w, field);
        if (!failed.empty()) findings.add(where, "date " + name + ": " + failed);
        // Its calendar, opened and closed by keys, told each stop where it is drawn.
        for (const std::string& fault : findings.heard.takeMisplacedFocus()) findings.add(where + " › calendar", fault);
        if (!w.layer().sheet()) return;
    }
    for (const QPointer<ADropdown>& menu : shown<ADropdown>(sheet)) {
        if (!menu || !menu->isVisible()) continue;
        const std::string name = named(menu);
        ++findings.menus;
        const std::string failed = menuByKeys(w, menu);
        if (!failed.empty()) findings.add(where, "menu " + name + ": " + failed);
        w.layer().dismissPopovers();
        letEventsRun();
        for (const std::string& fault : findings.heard.takeMisplacedFocus()) findings.add(where + " › menu", fault);
    }
    if (w.layer().sheet() == sheet) askEachDestructiveButton(w, findings, sheet, where);
}

// The window's own controls in every screen's header: the sidebar's toggle, the history
// arrows, the chat, help and the bell of what needs the user.
const QSet<QString>& cornerControls() {
    static const QSet<QString> names{QStringLiteral("sidebarToggle"), QStringLiteral("back"), QStringLiteral("forward"),
                                     QStringLiteral("openChat"), QStringLiteral("help"), QStringLiteral("attentionBell")};
    return names;
}

// The page's header buttons and menus, each opened, looked at and closed with Escape; the
// page's menus each worked by keys.
void openEachHeaderControl(Window& w, Findings& findings, const std::string& where) {
    QWidget* page = w.page();
    if (!page) return;
    auto* header = page->findChild<ScreenHeader*>();
    if (!header) return;
    // The page's own controls in the header (its buttons, menus, pickers and switchers; the
    // tabs are walked one by one, the window's corner controls with the shell).
    std::vector<QPointer<KitButton>> controls;
    for (const QPointer<KitButton>& button : shown<KitButton>(header))
        if (button && !button->objectName().startsWith(QLatin1String("tab:")) && !qobject_cast<Tabs*>(button->parentWidget()) &&
            !cornerControls().contains(button->objectName()))
            controls.push_back(button);
    for (const QPointer<KitButton>& control : controls) {
        if (!control || !control->isVisible() || !control->isEnabled()) continue;
        const std::string name = control->accessibleName().toStdString();
        const std::size_t popoversBefore = w.layer().popovers().size();
        const QPointer<KitButton> opener(control);
        click(control);
        // A control that opens a popup says so, and whether it is open.
        const bool popup = opener && !w.layer().sheet() && w.layer().popovers().size() > popoversBefore;
        if (popup)
            if (const std::string fault = popupStateFault(opener, true); !fault.empty()) findings.add(where, fault);
        if (w.overlaid()) lookAtOverlay(w, findings, where + " › " + name);
        if (!w.escape()) findings.add(where + " › " + name, "Escape left it open");
        if (popup && opener)
            if (const std::string fault = popupStateFault(opener, false); !fault.empty()) findings.add(where, fault);
    }
    if (!w.page()) return;
    for (const QPointer<ADropdown>& menu : shown<ADropdown>(w.page())) {
        if (!menu || !menu->isVisible()) continue;
        const std::string name = named(menu);
        ++findings.menus;
        const std::string failed = menuByKeys(w, menu);
        if (!failed.empty()) findings.add(where, "menu " + name + ": " + failed);
        w.escape();
        for (const std::string& fault : findings.heard.takeMisplacedFocus()) findings.add(where + " › menu", fault);
    }
}

// What the user sees of the window, in the words of its accessibility tree: every shown
// element's name and value, and the sheets and popovers up. What the keys focus is left out, so
// two states differ only where something was shown, opened or changed.
std::string shownWords(Window& w) {
    std::string words = std::to_string(w.layer().sheets().size()) + " sheets, " +
                        std::to_string(w.layer().popovers().size()) + " popovers\n";
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
        if (!face || !face->isValid() || depth > 64 || face->state().invisible) return;
        words += (face->text(QAccessible::Name) + u'|' + face->text(QAccessible::Value) + u'\n').toStdString();
        for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(w.window.get()), 0);
    return words;
}

// The first row of the page's first list chosen with a click, and what it opens looked at; then
// the keys do what the click did: from the list, Down to the next row and Return (or Space) show
// what that row opens.
void lookAtFirstRow(Window& w, Findings& findings, const std::string& where) {
    QWidget* page = w.page();
    if (!page) return;
    for (const QPointer<QAbstractItemView>& list : shown<QAbstractItemView>(page)) {
        if (!list || !list->model()) continue;
        const int rows = list->model()->rowCount(list->rootIndex());
        for (int row = 0; row < rows && row < 6; ++row) {
            const QRect place = list->visualRect(list->model()->index(row, 0, list->rootIndex()));
            if (place.isEmpty() || !list->viewport()->rect().contains(place.center())) continue;
            const std::string name = list->objectName().toStdString();
            const std::string here = where + " › a row of " + name;
            const std::string before = shownWords(w);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
            letEventsRun();
            const bool opened = w.layer().sheet() != nullptr;
            const bool changed = shownWords(w) != before;
            if (w.overlaid()) {
                lookAtOverlay(w, findings, here);
            } else {
                findings.look(w, here);
                // What the row showed beside the list (its panel) is reached by Tab as the
                // rest of the page is.
                if (changed)
                    for (const std::string& line : untabbedControls(w.window.get(), w.pageArea())) findings.add(here, line);
            }
            w.escape();
            // A row that shows nothing when clicked asks nothing of the keys; one that shows a
            // panel needs another row to show by keys.
            if (!changed || !list || (!opened && rows - row < 2)) return;
            if (!keyReach::tabReaches(list)) {
                findings.add(here, "a click on a row shows what it opens, but no Tab reaches the list " + name);
                return;
            }
            const std::string clicked = shownWords(w);
            list->setFocus(Qt::TabFocusReason);
            letEventsRun();
            // Down to the next row, or Up where the keys stand on the last one.
            if (!opened) {
                const QModelIndex from = list->currentIndex();
                pressKey(w.window.get(), Qt::Key_Down);
                if (list && from.isValid() && list->currentIndex() == from) pressKey(w.window.get(), Qt::Key_Up);
            }
            pressKey(w.window.get(), Qt::Key_Return);
            if (shownWords(w) == clicked) pressKey(w.window.get(), Qt::Key_Space);
            if (shownWords(w) == clicked)
                findings.add(here, std::string("a click on a row shows what it opens; ") +
                                       (opened ? "Return or Space" : "Down (or Up), then Return or Space") +
                                       " on the rows of " + name + " shows nothing");
            w.escape();
            return;
        }
    }
}

// The tabs of the page's strips, each chosen, looked at and its header walked.
void walkTabs(Window& w, Findings& findings, const std::string& where) {
    QWidget* page = w.page();
    if (!page) return;
    std::vector<QString> items;
    for (const QPointer<Tabs>& tabs : shown<Tabs>(page))
        for (QAbstractButton* tab : tabs->findChildren<QAbstractButton*>())
            if (tab->objectName().startsWith(QLatin1String("tab:"))) items.push_back(tab->objectName());
    for (const QString& item : items) {
        QWidget* current = w.page();
        auto* tab = current ? current->findChild<QAbstractButton*>(item) : nullptr;
        if (!tab || !tab->isVisible()) continue;
        const std::string here = where + " › " + tab->text().toStdString();
        click(tab);
        findings.look(w, here);
        openEachHeaderControl(w, findings, here);
        lookAtFirstRow(w, findings, here);
    }
}

// The welcome screen looked at as a screen reader reads it: every control named, a card called
// by the words it shows (its title, its detail said as its description), and the language list
// opened by Space, its rows named, and closed by Escape with the keys back on the field.
void lookAtWelcome(Window& w, Findings& findings, const std::string& where) {
    findings.beforeTheProgramActs(where);
    w.store->setWelcomeOpen(true);
    letEventsRun();
    QWidget* welcome = w.window->root()->welcome();
    if (!welcome) {
        findings.add(where, "the welcome screen is not shown");
        return;
    }
    findings.look(w, where);
    int cards = 0;
    for (const QPointer<KitButton>& button : shown<KitButton>(welcome)) {
        if (!button || !button->objectName().startsWith(QLatin1String("welcome-"))) continue;
        ++cards;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        const QString said = face->text(QAccessible::Name) + u' ' + face->text(QAccessible::Description);
        for (const TextLabel* label : button->findChildren<TextLabel*>())
            if (!label->text().isEmpty() && !said.contains(label->text()))
                findings.add(where, named(button) + " shows \"" + label->text().toStdString() +
                                      "\" but does not say it");
    }
    if (cards != 3) findings.add(where, std::to_string(cards) + " cards shown, not 3");
    auto* language = welcome->findChild<ASelect*>(QStringLiteral("welcomeLanguage"));
    if (!language) {
        findings.add(where, "no language field");
    } else {
        ++findings.menus;
        if (language->accessibleName() == language->accessibleValue())
            findings.add(where, "the language field is called by the language it holds");
        language->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_Space);
        if (!language->isOpen()) {
            findings.add(where, "Space did not open the language list");
        } else {
            findings.look(w, where + " › languages");
            auto* rows = qobject_cast<OptionListView*>(QApplication::focusWidget());
            QAccessibleInterface* list = rows ? QAccessible::queryAccessibleInterface(rows) : nullptr;
            if (!rows) findings.add(where, "the keys are not in the language list");
            else if (!list || list->childCount() != static_cast<int>(rows->rows().size()))
                findings.add(where, "the languages are not in the accessibility tree");
            pressKey(w.window.get(), Qt::Key_Escape);
            if (language->isOpen()) findings.add(where, "Escape left the language list open");
            else if (!language->hasFocus()) findings.add(where, "the keys did not come back to the language field");
        }
    }
    w.escape();
    findings.beforeTheProgramActs(where);
    w.store->setWelcomeOpen(false);
    letEventsRun();
}

/// One part of the sweep, at one window size: a run of the screens (each with its tabs, header
/// controls and first row), the welcome and the settings sections, or a run of the editor
/// sheets. The parts run as tests of their own, so they spread over the cores.
struct SweepPart {
    enum class Kind { screens, settings, sheets };
    std::string name;
    QSize size;
    Kind kind;
    std::size_t from = 0; ///< the first screen or sheet of the run
    std::size_t to = 0;   ///< past the last
};

std::ostream& operator<<(std::ostream& out, const SweepPart& part) { return out << part.name; }

class AccessSweepTest : public ::testing::TestWithParam<SweepPart> {};

void sweepScreens(Window& w, Findings& findings, const std::string& at, std::size_t from, std::size_t to) {
    std::size_t index = 0;
    for (const auto& screen : enumCases(Screen{})) {
        if (screen.value == Screen::settings) continue;
        if (index++ < from || index > to) continue;
        findings.beforeTheProgramActs(at + std::string(screen.name));
        w.store->setScreen(screen.value);
        letEventsRun();
        const std::string where = at + std::string(screen.name);
        findings.look(w, where);
        openEachHeaderControl(w, findings, where);
        lookAtFirstRow(w, findings, where);
        walkTabs(w, findings, where);
        // The income tax's panel, opened from a card no list holds.
        if (screen.value == Screen::taxes) {
            findings.beforeTheProgramActs(where);
            w.store->setState(
                TaxesPageModel::withTab(w.store->state<TaxesState>(), std::string(TaxesPageModel::summaryTab)));
            w.store->editState<TaxesState>(
                [](TaxesState& taxes) { taxes.selected = std::string(TaxesPageModel::reserveKey); });
            letEventsRun();
            findings.look(w, where + " › income tax");
        }
    }
}

// What the window opens around the screens, each opened with a click, looked at and closed
// with Escape: the bell's list of what needs the user, help, the workspace menu and the search.
void sweepShell(Window& w, Findings& findings, const std::string& at) {
    findings.beforeTheProgramActs(at + "window");
    w.store->setScreen(Screen::overview);
    letEventsRun();
    for (const char* name : {"attentionBell", "help", "workspaceButton", "search"}) {
        auto* control = w.window->findChild<QWidget*>(QString::fromLatin1(name));
        const std::string where = at + "window › " + name;
        if (!control || !control->isVisible()) {
            findings.add(where, "not shown");
            continue;
        }
        click(control);
        if (w.overlaid()) {
            lookAtOverlay(w, findings, where);
            if (!w.escape()) findings.add(where, "Escape left it open");
            continue;
        }
        // The search's palette stands over the window by itself, not on the layer.
        findings.look(w, where);
        pressKey(w.window.get(), Qt::Key_Escape);
        if (w.store->isCommandMenuOpen()) findings.add(where, "Escape left it open");
        w.store->setCommandMenuOpen(false);
        letEventsRun();
    }
}

// The chat panel with a conversation in it, as a screen reader reads it: every question's and
// reply's buttons told apart by their message; then the menu of models its chip opens.
void lookAtChat(Window& w, Findings& findings, const std::string& at) {
    const std::string where = at + "chat";
    findings.beforeTheProgramActs(where);
    w.store->setChatOpen(true);
    letEventsRun();
    auto* panel = w.window->findChild<ChatPanel*>();
    if (!panel) {
        findings.add(where, "the chat panel is not shown");
        return;
    }
    using Role = ChatMessage::Role;
    panel->environment().chat.setMessages({ChatMessage::make(Role::user, "What did we spend on software?"),
                                           ChatMessage::make(Role::assistant, "**$1,240.00** in November."),
                                           ChatMessage::make(Role::user, "And in October?"),
                                           ChatMessage::make(Role::assistant, "$980.00 in October.")});
    letEventsRun();
    findings.look(w, where);
    if (auto* chip = panel->findChild<QWidget*>(QStringLiteral("modelChip")); chip && chip->isVisible()) {
        click(chip);
        if (w.overlaid())
            lookAtOverlay(w, findings, where + " › models");
        else
            findings.add(where, "the model chip opened no menu");
        w.escape();
    }
    findings.beforeTheProgramActs(where);
    panel->environment().chat.setMessages({});
    w.store->setChatOpen(false);
    letEventsRun();
}

void sweepSettings(Window& w, Findings& findings, const std::string& at) {
    lookAtWelcome(w, findings, at + "welcome");
    sweepShell(w, findings, at);
    lookAtChat(w, findings, at);
    for (const auto& section : enumCases(SettingsSection{})) {
        const std::string where = at + "settings " + std::string(section.name);
        findings.beforeTheProgramActs(where);
        w.store->openSettings(section.value);
        letEventsRun();
        findings.look(w, where);
        openEachHeaderControl(w, findings, where);
    }
}

// The review's lines changed as a screen reader's user changes them, through the actions of the
// ticks painted in them: the first two lines left out one by one and put back, each change looked
// at (the footer's status and its Import button say the new count, and the change was told).
void changeReviewLines(Window& w, Findings& findings, const std::string& where) {
    QWidget* sheet = w.layer().sheet();
    auto* list = sheet ? sheet->findChild<ImportReviewList*>() : nullptr;
    if (!list) {
        findings.add(where, "the review shows no lines");
        return;
    }
    for (const int line : {0, 1, 1, 0}) {
        QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
        QAccessibleInterface* row = rows && line < rows->childCount() ? rows->child(line) : nullptr;
        QAccessibleInterface* tick = nullptr;
        for (int part = 0; row && !tick && part < row->childCount(); ++part)
            if (QAccessibleInterface* each = row->child(part); each && each->role() == QAccessible::CheckBox) tick = each;
        if (!tick || !tick->actionInterface()) {
            findings.add(where, "line " + std::to_string(line + 1) + " has no tick a screen reader works");
            return;
        }
        const std::string change = std::string(tick->state().checked ? "line " : "line back ") + std::to_string(line + 1);
        tick->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        letEventsRun();
        findings.look(w, where + " › " + change);
    }
}

// A statement's import on its columns step and on its review step, each looked at as a sheet.
void lookAtImport(Window& w, Findings& findings, const std::string& at) {
    ViewContext context;
    for (const bool review : {false, true}) {
        const std::string where = at + (review ? "import review" : "import columns");
        if (!openStatementImport(w, context, review)) {
            findings.add(at + "import", "the books have no bank account");
            return;
        }
        lookAtOverlay(w, findings, where);
        if (review) changeReviewLines(w, findings, where);
        w.layer().dismissPopovers();
        while (QWidget* open = w.layer().sheet()) w.layer().closeSheet(open);
        letEventsRun();
    }
}

void sweepSheets(Window& w, Findings& findings, const std::string& at, std::size_t from, std::size_t to) {
    w.store->setScreen(Screen::overview);
    letEventsRun();
    std::vector<std::pair<std::string, EditorSheet>> sheets = editorSheets(w.store->workspace(), w.store->today());
    for (std::size_t index = from; index < std::min(to, sheets.size()); ++index) {
        auto& [name, sheet] = sheets[index];
        findings.beforeTheProgramActs(at + "sheet " + name);
        w.store->setSheet(sheet);
        letEventsRun();
        const std::string where = at + "sheet " + name;
        if (!w.layer().sheet()) findings.add(where, "did not open");
        else lookAtOverlay(w, findings, where);
        if (!w.escape()) findings.add(where, "Escape left it open");
    }
    // The sheets no editor opens, with the first run.
    if (from == 0) lookAtImport(w, findings, at);
}

// Every screen, tab, header sheet and menu, the first row of each list and what it opens, every
// settings section and the store's editor sheets, at the default and the least window size:
// every control a user reaches is named by the words it shows, every word painted is said by
// the tree, every control a pointer works is reached by keys, a sheet opens with the keys on a
// control that is not destructive and Tab goes round it without leaving it. What the tree says
// is plain text, a control lies inside what holds it and stays there, a name or a description
// that changes with what is drawn is told, a stop Tab reaches in a sheet is told at the place it
// is drawn once scrolled to, and an Edit among a form's fields says what it edits.
TEST_P(AccessSweepTest, NamesEveryControlSaysWhatItDrawsAndTakesKeys) {
    const SweepPart& part = GetParam();
    Window w(part.size);
    Findings findings;
    const std::string at = std::to_string(part.size.width()) + " ";
    switch (part.kind) {
    case SweepPart::Kind::screens: sweepScreens(w, findings, at, part.from, part.to); break;
    case SweepPart::Kind::settings: sweepSettings(w, findings, at); break;
    case SweepPart::Kind::sheets: sweepSheets(w, findings, at, part.from, part.to); break;
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << findings.text();
    // A sweep that worked nothing by keys looked at nothing.
    if (part.kind == SweepPart::Kind::sheets) {
        EXPECT_GT(findings.sheets, 5);
        EXPECT_GT(findings.dates, 3) << "the sweep worked too few date fields by keys";
    } else {
        EXPECT_GT(findings.menus, 0) << "the sweep worked no menu by keys";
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
        parts.push_back({named("WelcomeAndSettings"), size, K::settings});
        parts.push_back({named("NewSheets"), size, K::sheets, 0, 21});
        parts.push_back({named("RecordSheets"), size, K::sheets, 21, 40});
    }
    return parts;
}

INSTANTIATE_TEST_SUITE_P(EveryPart, AccessSweepTest, ::testing::ValuesIn(sweepParts()),
                         [](const ::testing::TestParamInfo<SweepPart>& info) { return info.param.name; });

// The sidebar row of `screen`.
QString rowOf(Screen screen) { return QStringLiteral("sidebar-") + QString::fromUtf8(enumName(screen).data()); }

// From the sidebar to a report's Export and the file written, by keys alone: Ctrl+F6 to the
// sidebar's active row, Down to the report's row, Space to show it, Tab into the page and on to
// Export, Space to open the sheet, Return to export. Ctrl+F6 goes from the sidebar to the page.
TEST(AccessKeysTest, AReportIsExportedFromTheSidebarByKeysAlone) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Window w(size);
        TempFolder out;
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        ASSERT_EQ(focus->objectName(), rowOf(w.store->screen())) << "Ctrl+F6 did not reach the sidebar's active row";
        for (int press = 0; press < 40 && QApplication::focusWidget()->objectName() != rowOf(Screen::profitAndLoss); ++press)
            pressKey(w.window.get(), Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), rowOf(Screen::profitAndLoss)) << "Down did not reach the report";
        pressKey(w.window.get(), Qt::Key_Space);
        EXPECT_EQ(w.store->screen(), Screen::profitAndLoss);
        // Tab leaves the sidebar's rows for the page.
        ASSERT_TRUE(QApplication::focusWidget()) << "the keys went nowhere after showing the report";
        EXPECT_EQ(QApplication::focusWidget()->objectName(), rowOf(Screen::profitAndLoss));
        pressKey(w.window.get(), Qt::Key_Tab);
        EXPECT_TRUE(w.pageArea()->isAncestorOf(QApplication::focusWidget())) << "Tab from the sidebar did not reach the page";
        QWidget* exportButton = tabTo(w, QStringLiteral("reportExport"), 20);
        ASSERT_TRUE(exportButton) << "Tab did not reach Export";
        EXPECT_TRUE(isOnScreen(exportButton));
        pressKey(w.window.get(), Qt::Key_Space);
        auto* sheet = qobject_cast<ExportSheet*>(w.layer().sheet());
        ASSERT_TRUE(sheet) << "Space on Export opened no export sheet";
        const std::filesystem::path file = out.path() / "report";
        std::filesystem::path written;
        sheet->savePanel = [&](QWidget*, const QString&, bool pdf) {
            written = file;
            written += pdf ? ".pdf" : ".csv";
            return std::optional(written);
        };
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.layer().sheet()) << "Return did not export";
        EXPECT_FALSE(written.empty());
        EXPECT_TRUE(!written.empty() && std::filesystem::exists(written)) << "no file was written";

        // Ctrl+F6 from the sidebar goes to the page, and on to the sidebar again.
        w.window->findChild<QWidget*>(rowOf(Screen::profitAndLoss))->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        EXPECT_TRUE(w.pageArea()->isAncestorOf(QApplication::focusWidget()));
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), rowOf(Screen::profitAndLoss));
    }
}

// A date changed by keys alone in a new money-out entry: Tab from the first field to the date,
// Space opens the calendar, the arrows move, Return picks; Escape closes without a change.
TEST(AccessKeysTest, AnEntrysDateIsChangedByKeysAlone) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Window w(size);
        w.store->setSheet(sheets::NewEntry{TransactionKind::moneyOut, std::nullopt});
        letEventsRun();
        ASSERT_TRUE(w.layer().sheet());
        auto* field = qobject_cast<ADateField*>(tabTo(w, QStringLiteral("datePicker"), 20));
        ASSERT_TRUE(field) << "Tab did not reach the date";
        const LocalDate before = field->props().date;
        // Called by what it is for, the date it holds its value.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Date"));
        EXPECT_EQ(face->text(QAccessible::Value), field->shownText());
        EXPECT_EQ(face->role(), QAccessible::ComboBox);
        EXPECT_EQ(pickedByKeys(w, field), "");
        EXPECT_EQ(field->props().date, before.addingDays(-1));
        // A week on and a month back by keys: Down, Page Up, Return.
        pressKey(w.window.get(), Qt::Key_Space);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageUp}) pressKey(w.window.get(), key);
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_EQ(field->props().date, before.addingDays(6).addingMonths(-1));
        EXPECT_FALSE(field->isOpen());
    }
}

// Investments' "⋯" by keys alone: Tab to it, Down opens it on "New holding…", its first row,
// its rows are in the accessibility tree, Return picks it and the holding sheet opens.
TEST(AccessKeysTest, TheInvestmentsMenuIsWorkedByKeysAlone) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Window w(size);
        w.store->setScreen(Screen::investments);
        letEventsRun();
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        auto* more = qobject_cast<ADropdown*>(tabTo(w, QStringLiteral("investmentsMore"), 20));
        ASSERT_TRUE(more) << "Tab did not reach the menu";
        EXPECT_EQ(more->accessibleName(), QStringLiteral("More"));
        // Reached by Tab, it shows the keys' ring over its label.
        auto* ring = more->findChild<QWidget*>(QStringLiteral("keysRing"));
        EXPECT_TRUE(ring && ring->isVisible() && ring->geometry() == more->rect()) << "no ring shows where the keys are";
        pressKey(w.window.get(), Qt::Key_Down);
        ASSERT_TRUE(more->isOpen());
        auto* rows = qobject_cast<DropdownListView*>(QApplication::focusWidget());
        ASSERT_TRUE(rows);
        EXPECT_EQ(elementsNamed(rows, QStringLiteral("New holding…")), 1);
        EXPECT_EQ(elementsNamed(rows, QStringLiteral("Import trades…")), 1);
        EXPECT_EQ(focusedElement()->text(QAccessible::Name), QStringLiteral("New holding…"));
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(more->isOpen());
        QWidget* sheet = w.layer().sheet();
        ASSERT_TRUE(sheet) << "Return on the highlighted row opened nothing";
        EXPECT_EQ(sheet->objectName(), QStringLiteral("holdingEditor"));
    }
}

// The accounts of `books` of `type` in `group`, by id.
std::set<std::string> groupAccounts(const Workspace& books, AccountType type, const std::string& group) {
    std::set<std::string> ids;
    for (const Account& account : books.accounts)
        if (account.type == type && account.group == group) ids.insert(account.id.toString());
    return ids;
}

// A group of the chart renamed, then merged into another, by keys alone: Tab to the list, Down
// to the group's row, Return opens its menu with the keys on its first row, "Rename group…",
// each row named; Return opens the rename sheet, where the new name is typed and Return
// renames; back on the row, Down and Return on "Merge into…" open the merge sheet, the group to
// merge into is picked by keys and the merge pressed by Return.
TEST(AccessKeysTest, AGroupIsRenamedAndMergedByKeysAlone) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Window w(size);
        // Two groups of one type: the first is renamed and merged into another.
        std::optional<AccountType> type;
        std::string renamed;
        for (const Account& account : w.store->workspace().accounts)
            if (!type && account.group && !account.isArchived)
                for (const Account& other : w.store->workspace().accounts)
                    if (other.type == account.type && other.group && other.group != account.group && !other.isArchived) {
                        type = account.type;
                        renamed = *account.group;
                    }
        ASSERT_TRUE(type) << "the demo books have no two groups of one type";
        const std::set<std::string> moved = groupAccounts(w.store->workspace(), *type, renamed);
        w.store->setScreen(Screen::chartOfAccounts);
        letEventsRun();
        auto* list = qobject_cast<ChartList*>(
            tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ChartList*>(focus) != nullptr; }));
        ASSERT_TRUE(list) << "Tab did not reach the accounts";
        // Down to the group's row and Return: its menu, the keys in its rows.
        const auto openMenuOf = [&](const std::string& group) -> DropdownListView* {
            const QString lead = accountGroupText(group) + QStringLiteral(", ");
            const auto onRow = [&] {
                QAccessibleInterface* face = focusedElement();
                return face && face->text(QAccessible::Name).startsWith(lead);
            };
            for (int press = 0; press < 200 && !onRow(); ++press) pressKey(w.window.get(), Qt::Key_Down);
            if (!onRow()) return nullptr;
            pressKey(w.window.get(), Qt::Key_Return);
            return qobject_cast<DropdownListView*>(QApplication::focusWidget());
        };
        DropdownListView* menu = openMenuOf(renamed);
        ASSERT_TRUE(menu) << "Return on the group's row did not bring the keys into its menu";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name), QStringLiteral("Group actions"));
        EXPECT_TRUE(isOnScreen(menu));
        for (const char* title : {"Rename group…", "Merge into…", "Add account here", "Remove group…"})
            EXPECT_EQ(elementsNamed(menu, QString::fromUtf8(title)), 1) << title;
        EXPECT_EQ(focusedElement()->text(QAccessible::Name), QStringLiteral("Rename group…"));
        pressKey(w.window.get(), Qt::Key_Return);
        QWidget* sheet = w.layer().sheet();
        ASSERT_TRUE(sheet && sheet->objectName() == QStringLiteral("renameGroupSheet")) << "Rename group… opened no sheet";
        pressKey(w.window.get(), Qt::Key_A, Qt::ControlModifier);
        typeText(w.window.get(), QStringLiteral("Renamed by keys"));
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.layer().sheet()) << "Return did not rename";
        EXPECT_EQ(groupAccounts(w.store->workspace(), *type, "Renamed by keys"), moved);

        list = qobject_cast<ChartList*>(
            tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ChartList*>(focus) != nullptr; }));
        ASSERT_TRUE(list) << "Tab did not reach the accounts again";
        menu = openMenuOf("Renamed by keys");
        ASSERT_TRUE(menu) << "the renamed group's menu did not take the keys";
        pressKey(w.window.get(), Qt::Key_Down);
        EXPECT_EQ(focusedElement()->text(QAccessible::Name), QStringLiteral("Merge into…"));
        pressKey(w.window.get(), Qt::Key_Return);
        sheet = w.layer().sheet();
        ASSERT_TRUE(sheet && sheet->objectName() == QStringLiteral("mergeGroupSheet")) << "Merge into… opened no sheet";
        auto* target = qobject_cast<ASelect*>(tabTo(w, QStringLiteral("mergeTarget"), 10));
        ASSERT_TRUE(target) << "Tab did not reach the group to merge into";
        pressKey(w.window.get(), Qt::Key_Space);
        pressKey(w.window.get(), Qt::Key_Down);
        pressKey(w.window.get(), Qt::Key_Return);
        ASSERT_TRUE(target->props().selection.isValid()) << "no group was picked";
        const std::string into = target->props().selection.toString().toStdString();
        ASSERT_TRUE(tabTo(w, QStringLiteral("sheetConfirm"), 10)) << "Tab did not reach Merge";
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.layer().sheet()) << "Return did not merge";
        EXPECT_TRUE(groupAccounts(w.store->workspace(), *type, "Renamed by keys").empty());
        const std::set<std::string> merged = groupAccounts(w.store->workspace(), *type, into);
        EXPECT_TRUE(std::ranges::includes(merged, moved)) << "the accounts did not go into " << into;
    }
}

// The names of the shown rows of `list` in the accessibility tree (not the list's own widgets,
// its scroll bars, which follow the rows).
std::vector<QString> shownRows(QAbstractItemView* list) {
    std::vector<QString> names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    for (int row = 0; face && row < face->childCount(); ++row) {
        QAccessibleInterface* cell = face->child(row);
        if (cell && cell->isValid() && !cell->state().invisible && !qobject_cast<QWidget*>(cell->object()) &&
            cell->role() != QAccessible::ColumnHeader && cell->role() != QAccessible::RowHeader)
            names.push_back(cell->text(QAccessible::Name));
    }
    return names;
}

// The rows a screen paints are in the accessibility tree by their words: Banking's accounts,
// Investments' holdings, the calendar's days, the import review's lines.
TEST(AccessRowsTest, PaintedRowsAreInTheAccessibilityTreeByTheirWords) {
    Window w(QSize(1440, 900));
    const Workspace& books = w.store->workspace();
    w.store->setScreen(Screen::banking);
    letEventsRun();
    int banks = 0;
    for (const Account& account : books.accounts)
        if (account.isBank && !account.isArchived) {
            ++banks;
            QStringList prefix{QString::fromStdString(account.name)};
            bool found = false;
            const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
                if (!face || depth > 64 || found) return;
                if (face->text(QAccessible::Name).startsWith(prefix.front() + QStringLiteral(", "))) found = true;
                for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), depth + 1);
            };
            walk(QAccessible::queryAccessibleInterface(w.window.get()), 0);
            EXPECT_TRUE(found) << account.name << " is not in the tree";
        }
    EXPECT_GT(banks, 0);

    w.store->setScreen(Screen::investments);
    letEventsRun();
    ASSERT_FALSE(books.holdings.empty());
    auto* holdings = w.page()->findChild<QAbstractItemView*>(QStringLiteral("holdingsTable"));
    ASSERT_TRUE(holdings);
    const std::vector<QString> rows = shownRows(holdings);
    const QString held = QString::fromStdString(books.holdings.front().name) + QStringLiteral(", ");
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const QString& row) { return row.startsWith(held); }))
        << books.holdings.front().name << " is not in the tree";

    w.store->setScreen(Screen::calendar);
    letEventsRun();
    EXPECT_GE(elementsNamed(w.window.get(), QString::fromStdString(Format::formatted(w.store->today(), "yMMMd", false,
                                                                                       Format::state().language))),
              1)
        << "today's cell is not in the tree";

    // The import review's lines, each by its date, description and amount.
    ViewContext context;
    ImportStatementSheet* sheet = openStatementImport(w, context, true);
    ASSERT_TRUE(sheet) << "the books have no bank account";
    auto* review = sheet->findChild<QAbstractItemView*>(QStringLiteral("importReviewList"));
    ASSERT_TRUE(review && review->isVisible());
    const std::vector<QString> lines = shownRows(review);
    ASSERT_FALSE(lines.empty()) << "the review's lines are not in the tree";
    for (const QString& line : lines) EXPECT_GE(line.split(QStringLiteral(", ")).size(), 3) << line.toStdString();
    w.layer().closeSheet(sheet);
    letEventsRun();
}

// After "Mark all reviewed" the list to review is empty, and so is what the tree shows of it.
TEST(AccessRowsTest, MarkAllReviewedLeavesNoStaleRowsInTheTree) {
    Window w(QSize(1440, 900));
    w.store->setScreen(Screen::agents);
    letEventsRun();
    auto* tab = w.page()->findChild<QAbstractButton*>(QStringLiteral("tab:To review"));
    ASSERT_TRUE(tab);
    click(tab);
    auto* list = w.page()->findChild<QAbstractItemView*>(QStringLiteral("activityRows"));
    ASSERT_TRUE(list);
    const std::vector<QString> before = shownRows(list);
    ASSERT_FALSE(before.empty()) << "the demo books have nothing to review";
    auto* markAll = w.page()->findChild<QAbstractButton*>(QStringLiteral("markAllReviewed"));
    ASSERT_TRUE(markAll && markAll->isVisible());
    markAll->setFocus(Qt::TabFocusReason);
    pressKey(w.window.get(), Qt::Key_Space);
    list = w.page()->findChild<QAbstractItemView*>(QStringLiteral("activityRows"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(shownRows(list).empty()) << shownRows(list).size() << " rows still shown";
    for (const QString& row : before) EXPECT_EQ(elementsNamed(w.window.get(), row), 0) << row.toStdString();
}

// A month picked by keys alone in the transactions' period control: Space on its title opens
// the presets, Tab reaches "Pick a month", Space shows the months with the keys in them, Left
// moves a month back, Return picks it and closes the popover.
TEST(AccessKeysTest, AMonthIsPickedByKeysAlone) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Window w(size);
        w.store->setScreen(Screen::transactions);
        letEventsRun();
        auto* period = w.page()->findChild<ListPeriodPicker*>(QStringLiteral("transactionsPeriod"));
        ASSERT_TRUE(period);
        PeriodPicker& picker = *period->picker();
        picker.titleButton()->setFocus(Qt::TabFocusReason);
        const QString before = static_cast<QAbstractButton*>(picker.titleButton())->accessibleName();
        pressKey(w.window.get(), Qt::Key_Space);
        ASSERT_TRUE(picker.popover()) << "Space did not open the period's popover";
        ASSERT_TRUE(tabTo(w, QStringLiteral("pickMonth"), 12)) << "Tab did not reach Pick a month";
        pressKey(w.window.get(), Qt::Key_Space);
        auto* grid = qobject_cast<MonthGridView*>(QApplication::focusWidget());
        ASSERT_TRUE(grid) << "the keys are not in the months";
        EXPECT_GE(elementsNamed(grid, QString::fromStdString(Format::formatted(grid->cells().front().first, "yMMMM", true,
                                                                                Format::state().language))),
                  1)
            << "the months are not in the accessibility tree";
        const int month = grid->cursor();
        pressKey(w.window.get(), month > 1 ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_EQ(grid->cursor(), month > 1 ? month - 1 : month + 1);
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(picker.popover()) << "Return did not pick the month";
        EXPECT_NE(static_cast<QAbstractButton*>(picker.titleButton())->accessibleName(), before);
        // Escape closes the popover without a change.
        const QString picked = static_cast<QAbstractButton*>(picker.titleButton())->accessibleName();
        picker.titleButton()->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_Space);
        ASSERT_TRUE(picker.popover());
        pressKey(w.window.get(), Qt::Key_Escape);
        EXPECT_FALSE(picker.popover());
        EXPECT_EQ(static_cast<QAbstractButton*>(picker.titleButton())->accessibleName(), picked);
    }
}

// The welcome screen by keys alone: Tab reaches each of the three cards, and Space, Return or
// Enter on "Explore the sample" ends the welcome and shows the books.
TEST(AccessKeysTest, TheSampleIsOpenedFromTheWelcomeByKeysAlone) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {{"Space", Qt::Key_Space, Qt::NoModifier},
                   {"Return", Qt::Key_Return, Qt::NoModifier},
                   {"Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const auto& press : presses) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + press.name);
            Window w(size);
            w.store->setWelcomeOpen(true);
            letEventsRun();
            ASSERT_TRUE(w.window->root()->welcome());
            for (const QString& card :
                 {QStringLiteral("welcome-0"), QStringLiteral("welcome-1"), QStringLiteral("welcome-2")}) {
                QWidget* reached = tabTo(w, card, 12);
                ASSERT_TRUE(reached) << "Tab did not reach " << card.toStdString();
                EXPECT_TRUE(isOnScreen(reached)) << card.toStdString();
            }
            ASSERT_TRUE(tabTo(w, QStringLiteral("welcome-1"), 12)) << "Tab did not come round to Explore the sample";
            EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
                      QStringLiteral("Explore the sample"));
            pressKey(w.window.get(), press.key, press.modifiers);
            EXPECT_FALSE(w.store->isWelcomeOpen()) << press.name << " did not open the sample";
            ASSERT_FALSE(w.window->root()->welcome());
            ASSERT_TRUE(w.window->root()->shell());
            EXPECT_TRUE(w.window->root()->shell()->isVisible());
            EXPECT_TRUE(w.page() && w.page()->isVisible()) << "no screen of the books is shown";
            EXPECT_FALSE(w.store->workspace().entries.empty()) << "the sample's books are not open";
        }
}

// The name a screen reader gives the element the keys are on in `widget`: the widget's own, or
// the focused one of its painted rows.
QString focusedName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) return {};
    if (QAccessibleInterface* focused = face->focusChild(); focused && focused != face)
        return focused->text(QAccessible::Name);
    return face->text(QAccessible::Name);
}

// The calendar's weeks by keys alone: from the day Tab reaches, Right along its row goes on to
// the row's week, which says its dates, net and cash and shows its breakdown; Down goes to the
// next week, Left back to that week's last day; Return on a week opens the list, as a click does.
TEST(AccessKeysTest, TheCalendarsWeeksAreReachedAndOpenedByKeys) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Window w(size);
        w.store->setScreen(Screen::calendar);
        letEventsRun();
        auto* grid = w.page()->findChild<CalendarGridView*>(QStringLiteral("calendarGrid"));
        ASSERT_TRUE(grid);
        const QString today = QStringLiteral("calendarDay-") + QString::fromStdString(w.store->today().toString());
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        ASSERT_TRUE(tabTo(w, today, 40)) << "Tab did not reach the grid's day";
        std::size_t day = 0;
        while (day < CalendarGridView::dayCount && grid->cell(day) != QApplication::focusWidget()) ++day;
        ASSERT_LT(day, CalendarGridView::dayCount);
        // A day is heard as a button called by its date, which its action opens as Return does.
        QAccessibleInterface* dayFace = QAccessible::queryAccessibleInterface(grid->cell(day));
        EXPECT_EQ(dayFace->role(), QAccessible::Button);
        ASSERT_TRUE(dayFace->actionInterface());
        EXPECT_TRUE(dayFace->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const int row = static_cast<int>(day / 7);
        for (std::size_t column = day % 7; column < 7; ++column) pressKey(w.window.get(), Qt::Key_Right);
        WeekCellView* week = grid->week(static_cast<std::size_t>(row));
        ASSERT_EQ(QApplication::focusWidget(), week) << "Right from the row's last day did not reach its week";
        EXPECT_TRUE(isOnScreen(week));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(week);
        EXPECT_TRUE(face->text(QAccessible::Name).startsWith(QStringLiteral("Week of")))
            << face->text(QAccessible::Name).toStdString();
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty()) << "the week does not say its net and cash";
        auto* breakdown = grid->findChild<QWidget*>(QStringLiteral("calendarWeekTooltip"));
        ASSERT_TRUE(breakdown);
        EXPECT_TRUE(breakdown->accessibleName().startsWith(face->text(QAccessible::Name)))
            << "the week the keys are on shows no breakdown: " << breakdown->accessibleName().toStdString();
        const int next = row < 5 ? row + 1 : row - 1;
        pressKey(w.window.get(), next > row ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), grid->week(static_cast<std::size_t>(next)));
        pressKey(w.window.get(), Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget(), grid->cell(static_cast<std::size_t>(next) * 7 + 6))
            << "Left from a week did not come back to its last day";
        pressKey(w.window.get(), Qt::Key_Right);
        ASSERT_EQ(QApplication::focusWidget(), grid->week(static_cast<std::size_t>(next)));
        pressKey(w.window.get(), Qt::Key_Return);
        auto* list = w.page()->findChild<QWidget*>(QStringLiteral("calendarList"));
        EXPECT_TRUE(list && list->isVisible()) << "Return on a week did not open the list";
        EXPECT_FALSE(grid->isVisible());
        // Back to the month, the week's action does what Return does.
        auto* mode = w.page()->findChild<ASegmented*>(QStringLiteral("calendarMode"));
        ASSERT_TRUE(mode);
        click(mode->segment(0));
        grid = w.page()->findChild<CalendarGridView*>(QStringLiteral("calendarGrid"));
        ASSERT_TRUE(grid && grid->isVisible()) << "the month did not come back";
        QAccessible::queryAccessibleInterface(grid->week(0))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        letEventsRun();
        list = w.page()->findChild<QWidget*>(QStringLiteral("calendarList"));
        EXPECT_TRUE(list && list->isVisible()) << "the week's action did not open the list";
    }
}

// The overview's profit card of the month is one control: Tab reaches it, it says its title,
// net and lines, and Return or Space opens Analytics, as a click does.
TEST(AccessKeysTest, TheMonthsProfitCardOpensAnalyticsByKeys) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            SCOPED_TRACE(std::to_string(size.width()) + (key == Qt::Key_Return ? " Return" : " Space"));
            Window w(size);
            w.store->setScreen(Screen::overview);
            letEventsRun();
            pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
            QWidget* card = tabTo(w, QStringLiteral("overviewMonthProfit"), 40);
            ASSERT_TRUE(card) << "Tab did not reach the month's profit card";
            EXPECT_TRUE(isOnScreen(card));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(card);
            EXPECT_TRUE(face->text(QAccessible::Description).contains(kelvo::tr("Net income")))
                << face->text(QAccessible::Description).toStdString();
            pressKey(w.window.get(), key);
            EXPECT_EQ(w.store->screen(), Screen::analytics);
        }
}

// The budget sheet's quick fills by keys alone: Tab reaches each chip, which is named by the
// value it shows, and Space fills its value into the limit.
TEST(AccessKeysTest, ABudgetsQuickFillIsPickedByKeys) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Window w(size);
        ASSERT_FALSE(w.store->workspace().budgets.empty());
        w.store->setSheet(sheets::EditBudget{w.store->workspace().budgets.front()});
        letEventsRun();
        QWidget* sheet = w.layer().sheet();
        ASSERT_TRUE(sheet);
        auto* amount = sheet->findChild<MoneyField*>(QStringLiteral("budgetAmount"));
        ASSERT_TRUE(amount);
        auto* chip = qobject_cast<QAbstractButton*>(tabTo(w, QStringLiteral("budgetQuickFill-0"), 20));
        ASSERT_TRUE(chip) << "Tab did not reach the first quick fill";
        EXPECT_TRUE(isOnScreen(chip));
        // "3-mo avg $13,422.43": named by what it shows, its figure last.
        const QString figure = chip->accessibleName().section(QLatin1Char(' '), -1);
        const QString digits = QString(figure).remove(QRegularExpression(QStringLiteral("[^0-9.]")));
        ASSERT_FALSE(digits.isEmpty()) << chip->accessibleName().toStdString();
        pressKey(w.window.get(), Qt::Key_Space);
        EXPECT_EQ(QString(amount->editor()->text()).remove(QRegularExpression(QStringLiteral("[^0-9.]"))), digits)
            << "Space did not fill in " << figure.toStdString() << ": " << amount->editor()->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), chip) << "the keys did not stay on the chip";
        EXPECT_TRUE(tabTo(w, QStringLiteral("budgetQuickFill-1"), 4)) << "Tab did not go on to the next quick fill";
    }
}

// The planner's scenarios by keys alone, as chips at the least size and as a list at the default
// one: Tab reaches them with the keys on the shown scenario, Right goes to the next, which the
// tree reports as focused; Space puts it on the chart (its dot now says it hides it) and Return
// shows it.
TEST(AccessKeysTest, TheScenariosAreShownAndChartedByKeys) {
    for (const auto& [size, name] :
         {std::pair{QSize(1050, 540), "plannerScenarioChips"}, std::pair{QSize(1440, 900), "plannerScenarioList"}}) {
        SCOPED_TRACE(name);
        Window w(size);
        ASSERT_GE(w.store->workspace().scenarios.size(), 2U);
        w.store->setScreen(Screen::planner);
        letEventsRun();
        auto* tab = w.page()->findChild<QAbstractButton*>(QStringLiteral("tab:Scenarios"));
        ASSERT_TRUE(tab);
        click(tab);
        auto* title = w.page()->findChild<QWidget*>(QStringLiteral("plannerScenarioTitle"));
        ASSERT_TRUE(title);
        const QString first = title->accessibleName();
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        QWidget* scenarios = tabTo(w, QString::fromLatin1(name), 40);
        ASSERT_TRUE(scenarios) << "Tab did not reach the scenarios";
        EXPECT_TRUE(isOnScreen(scenarios));
        EXPECT_TRUE(focusedName(scenarios).startsWith(first)) << focusedName(scenarios).toStdString();
        pressKey(w.window.get(), Qt::Key_Right);
        const QString second = focusedName(scenarios);
        ASSERT_FALSE(second.startsWith(first)) << "Right did not move to the next scenario";
        const QString hides =
            kelvo::tr("Hide from the chart") + QStringLiteral(", ") + second.section(QStringLiteral(", "), 0, 0);
        EXPECT_EQ(elementsNamed(scenarios, hides), 0);
        pressKey(w.window.get(), Qt::Key_Space);
        EXPECT_EQ(elementsNamed(scenarios, hides), 1) << "Space did not put the scenario on the chart";
        EXPECT_EQ(title->accessibleName(), first) << "Space showed the scenario as well";
        pressKey(w.window.get(), Qt::Key_Return);
        title = w.page()->findChild<QWidget*>(QStringLiteral("plannerScenarioTitle"));
        ASSERT_TRUE(title);
        EXPECT_TRUE(second.startsWith(title->accessibleName())) << "Return did not show " << second.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), scenarios) << "the keys did not stay on the scenarios";
    }
}

// The planner's budgets by keys alone: Tab reaches the list, Down goes on from the cards to the
// first budget's row, which the tree reports as focused by its account and its figures after
// their columns' titles; Return opens its panel, as a click does.
TEST(AccessKeysTest, ABudgetIsOpenedFromItsListByKeys) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Window w(size);
        w.store->setScreen(Screen::planner);
        letEventsRun();
        auto* tab = w.page()->findChild<QAbstractButton*>(QStringLiteral("tab:Budgets"));
        ASSERT_TRUE(tab);
        click(tab);
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        QWidget* list = tabTo(w, QStringLiteral("plannerBudgetList"), 40);
        ASSERT_TRUE(list) << "Tab did not reach the budgets";
        const QString spent = kelvo::tr("Spent") + QLatin1Char(' ');
        for (int press = 0; press < 8 && !focusedName(list).contains(spent); ++press) pressKey(w.window.get(), Qt::Key_Down);
        ASSERT_TRUE(focusedName(list).contains(spent)) << "Down did not reach a budget: " << focusedName(list).toStdString();
        EXPECT_TRUE(focusedName(list).contains(QStringLiteral(", ") + kelvo::tr("Limit") + QLatin1Char(' ')));
        pressKey(w.window.get(), Qt::Key_Return);
        const auto shown = [&](const char* name) {
            auto* panel = w.page()->findChild<QWidget*>(QString::fromLatin1(name));
            return panel && panel->isVisible();
        };
        EXPECT_TRUE(shown("plannerBudgetPanel") || shown("plannerBudgetPanelInline")) << "Return did not open the budget";
    }
}

// The goals by keys alone: Tab reaches a card's rows, which the tree reports as focused by the
// goal's name and figures, Down goes to the next goal and Return opens its panel, as a click does.
TEST(AccessKeysTest, AGoalIsOpenedFromItsRowsByKeys) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Window w(size);
        w.store->setScreen(Screen::goals);
        letEventsRun();
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        QWidget* rows = tabTo(w, QStringLiteral("goalRows"), 40);
        ASSERT_TRUE(rows) << "Tab did not reach the goals";
        EXPECT_TRUE(isOnScreen(rows));
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(rows)->text(QAccessible::Name).isEmpty());
        const std::vector<QString> goals = childNames(rows);
        ASSERT_GE(goals.size(), 2U);
        EXPECT_EQ(focusedName(rows), goals[0]) << "the keys are not on the first goal";
        pressKey(w.window.get(), Qt::Key_Down);
        EXPECT_EQ(focusedName(rows), goals[1]) << "Down did not go to the next goal";
        pressKey(w.window.get(), Qt::Key_Return);
        auto* title = w.page()->findChild<QWidget*>(QStringLiteral("goalPanelTitle"));
        ASSERT_TRUE(title && title->isVisible()) << "Return did not open the goal";
        EXPECT_TRUE(goals[1].startsWith(QAccessible::queryAccessibleInterface(title)->text(QAccessible::Name)))
            << "the panel is not the goal the keys were on: " << goals[1].toStdString();
    }
}

// A screen's tabs folded into a menu where the room is short (German at the least window with
// the sidebar and the chat open) are said as the tabs are: the menu is called by the tab it shows,
// the tab chosen.
TEST(AccessKeysTest, TabsFoldedIntoAMenuSayTheTabShown) {
    const struct {
        Screen screen;
        const char* menu;
    } screens[] = {{Screen::chartOfAccounts, "chartTabMenu"}, {Screen::reconciliation, "sessionTabsMenu"}};
    const ScopedLanguage german(AppLanguage::de);
    Window w(QSize(1050, 540));
    w.store->setSidebarCollapsed(false);
    w.store->setChatOpen(true);
    for (const auto& [screen, name] : screens) {
        SCOPED_TRACE(name);
        w.store->setScreen(screen);
        letEventsRun();
        auto* menu = w.page()->findChild<ADropdown*>(QString::fromLatin1(name));
        ASSERT_TRUE(menu && menu->isVisible()) << "the tabs did not fold into their menu";
        const QString named = QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name);
        EXPECT_FALSE(named.isEmpty()) << "the menu has no name";
        EXPECT_EQ(unnamedElements(w.window.get()), std::set<std::string>{});
        // Opened from the keys it stands on the tab chosen: the one it is called by.
        menu->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_Down);
        ASSERT_TRUE(menu->isOpen());
        QAccessibleInterface* row = focusedElement();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(QAccessible::Name), named) << "the menu is not called by the tab it shows";
        pressKey(w.window.get(), Qt::Key_Escape);
    }
}

} // namespace
} // namespace kelvo::access_sweep_test
