// Tab goes through every screen of the demo books as the screen reads, at the default and the
// least window size: down each column, along each row in the reading direction, and a group of
// like choices is one stop.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/store/AppStore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/controls/ColorDot.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/SymbolCell.h"
#include "app/views/kit/lists/ListView.h"
#include "app/views/planner/model/ScenarioModel.h"
#include "app/views/settings/model/SettingsSections.h"
#include "core/base/EnumCases.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/KeyReach.h"
#include "support/OnScreen.h"
#include "support/ScopedLanguage.h"
#include "support/TestWindow.h"
#include "support/TreeWatch.h"
#include "support/UserInput.h"

namespace kelvo::tab_round_test {
namespace {

using namespace test;

// How far a control may stand above the one before it and still be read after it: the rows of
// one line differ by a few pixels of alignment.
constexpr int tolerance = 6;

// The most like controls side by side in a line that may each be a stop: a screen's tabs and a
// toolbar's buttons; more are a group of choices.
constexpr int longestRowOfStops = 4;

// Where `widget` stands under `top`, as laid out: a control inside a scroll area stands where it
// is in the scrolled content, wherever the area is scrolled to.
QRect laidOutPlace(const QWidget* widget, const QWidget* top) {
    QPoint at;
    for (const QWidget* up = widget; up && up != top; up = up->parentWidget()) {
        const QWidget* viewport = up->parentWidget();
        const auto* area = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
        if (!(area && area->widget() == up)) at += up->pos();
    }
    return {at, widget->size()};
}

// Whether `widget` is one of a group of choices of one kind (a swatch, a logo, a section of a
// list of them): its element says it is a choice, or it is a button that stays chosen, one of
// many.
bool isChoice(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable() && button->autoExclusive())
        return true;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face && face->role() == QAccessible::RadioButton;
}

// The stops Tab goes to in `w`'s page, from the first after the keys come in, until Tab leaves
// the page or comes back to where it started; each that is scrolled out of sight while it has
// the keys is told in `outOfSight`.
std::vector<QPointer<QWidget>> tabRound(DemoWindow& w, std::set<std::string>* outOfSight = nullptr) {
    std::vector<QPointer<QWidget>> round;
    const auto inPage = [&w](QWidget* focus) { return focus && w.pageArea()->isAncestorOf(focus); };
    for (int press = 0; press < 4 && !inPage(QApplication::focusWidget()); ++press)
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
    for (int press = 0; press < 160; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!inPage(focus) || (!round.empty() && focus == round.front())) break;
        if (round.empty() || focus != round.back()) round.emplace_back(focus);
        if (const std::string hidden = scrolledOutOfSight(focus); outOfSight && !hidden.empty())
            outOfSight->insert("Tab took the keys out of sight: " + widgetPlace(focus) + ": " + hidden);
        pressKey(w.window.get(), Qt::Key_Tab);
        if (w.overlaid()) break; // a stop that opens what it stands for on focus ends the walk
    }
    return round;
}

// Where Shift+Tab goes from the last stop of `round` (Tab's stops in `w`'s page, in order): its
// stops back, as many as the round has, while the keys stay in the page.
std::vector<QPointer<QWidget>> backRound(DemoWindow& w, const std::vector<QPointer<QWidget>>& round) {
    std::vector<QPointer<QWidget>> back;
    if (round.empty() || !round.back() || w.overlaid()) return back;
    round.back()->setFocus(Qt::TabFocusReason);
    letEventsRun();
    for (int press = 0; press < 160 && back.size() < round.size(); ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !w.pageArea()->isAncestorOf(focus) || w.overlaid()) break;
        if (back.empty() || focus != back.back()) back.emplace_back(focus);
        if (back.size() == round.size()) break;
        pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    return back;
}

// What is wrong with Shift+Tab against Tab in `w`'s page: it comes back through other stops than
// Tab went, or skips one.
std::set<std::string> backFaults(DemoWindow& w, const std::vector<QPointer<QWidget>>& round) {
    std::set<std::string> faults;
    const std::vector<QPointer<QWidget>> back = backRound(w, round);
    const auto named = [](const QPointer<QWidget>& widget) {
        return widget ? widgetPlace(widget) : std::string("gone");
    };
    for (std::size_t i = 0; i < round.size(); ++i) {
        const QPointer<QWidget>& went = round[round.size() - 1 - i];
        if (i >= back.size()) {
            faults.insert("Shift+Tab left the page before " + named(went));
            break;
        }
        if (back[i] != went) {
            faults.insert("Shift+Tab goes to " + named(back[i]) + " where Tab came from " + named(went));
            break;
        }
    }
    return faults;
}

// What is wrong with the order of `round` in `w`'s page: a stop above the one before it in the
// same column, one before it in the same line against the reading direction, one drawn above
// the one before it that Tab leaves for the column it came from, further down (a row's switch
// reached after what stands below it in the row), or the next of a group of choices that is one
// stop.
// Whether `below` stands under a scroll area that holds `inside` and not `below` (a panel's
// footer under its scrolled part): the scrolled part's content runs on past the footer's place,
// so the two are not compared as laid out in one column.
bool underScrolledPart(const QWidget* inside, const QWidget* below) {
    for (const QWidget* up = inside->parentWidget(); up; up = up->parentWidget()) {
        const auto* area = qobject_cast<const QScrollArea*>(up);
        if (!area || area->isAncestorOf(below) || !area->parentWidget()) continue;
        const QWidget* frame = area->window();
        return below->mapTo(frame, QPoint(0, 0)).y() >= area->mapTo(frame, QPoint(0, area->height())).y();
    }
    return false;
}

std::set<std::string> orderFaults(DemoWindow& w, const std::vector<QPointer<QWidget>>& round) {
    std::set<std::string> faults;
    QWidget* top = w.pageArea();
    const bool rightToLeft = top->layoutDirection() == Qt::RightToLeft;
    int alikeInLine = 1;
    for (std::size_t i = 1; i < round.size(); ++i) {
        QWidget* before = round[i - 1];
        QWidget* now = round[i];
        if (!before || !now) continue;
        const QRect a = laidOutPlace(before, top);
        const QRect b = laidOutPlace(now, top);
        const std::string pair = widgetPlace(before) + " to " + widgetPlace(now);
        const bool sameColumn = std::min(a.right(), b.right()) > std::max(a.left(), b.left());
        const bool sameLine = (b.center().y() >= a.top() && b.center().y() <= a.bottom()) ||
                              (a.center().y() >= b.top() && a.center().y() <= b.bottom());
        // A footer under a scrolled part is laid out apart from what the part scrolls.
        if (underScrolledPart(before, now)) {
            alikeInLine = 1;
            continue;
        }
        if (sameColumn && b.top() < a.top() - tolerance && !(a.contains(b) || b.contains(a)))
            faults.insert("Tab goes up the column from " + pair);
        else if (!sameColumn && b.bottom() < a.top() && i + 1 < round.size() && round[i + 1]) {
            const QRect c = laidOutPlace(round[i + 1], top);
            if (std::min(a.right(), c.right()) > std::max(a.left(), c.left()) && c.top() > a.top() + tolerance)
                faults.insert("Tab goes up to " + widgetPlace(now) + " after " + widgetPlace(before) +
                              ", drawn below it, then back down");
        }
        else if (sameLine && !sameColumn && (rightToLeft ? b.left() > a.right() : b.right() < a.left()))
            faults.insert("Tab goes back along the line from " + pair);
        const bool kin = now->parentWidget() == before->parentWidget() && now->metaObject() == before->metaObject();
        if (kin && isChoice(before) && isChoice(now))
            faults.insert("each choice of a group is a stop of its own: " + pair);
        // A row of like controls side by side, each a stop (swatches, symbols, cards of one
        // size): a group of choices that Tab should pass in one step. Buttons that each do
        // something else differ in their words, and so in their widths.
        const bool alike = kin && sameLine && a.height() == b.height() && std::abs(a.width() - b.width()) <= 2;
        alikeInLine = alike ? alikeInLine + 1 : 1;
        if (alikeInLine == longestRowOfStops + 1)
            faults.insert("Tab goes through a row of like controls one by one: " + widgetPlace(now));
    }
    return faults;
}

std::string listed(const std::set<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// A window size, in a language read left to right or in one read right to left.
struct Reading {
    WindowSize size;
    bool rightToLeft = false;
    [[nodiscard]] std::string name() const { return std::string(size.name) + (rightToLeft ? "RightToLeft" : ""); }
};

class TabRoundTest : public ::testing::TestWithParam<Reading> {};

// What is wrong with the Tab round of each of `places` (enum cases) in a window read as
// `reading`, each opened by `open` as the sidebar does.
template <typename Places, typename Open>
std::set<std::string> roundFaults(const Reading& reading, const Places& places, Open open) {
    const ScopedLanguage language(reading.rightToLeft ? AppLanguage::ar : AppLanguage::en);
    DemoWindow w(reading.size.size);
    std::set<std::string> faults;
    // Each stop is told to a screen reader and a magnifier at the place it is drawn.
    TreeWatch heard;
    for (const auto& place : places) {
        if (!open(*w.store, place.value)) continue;
        letEventsRun();
        // A first round opens what the keys open as they pass (a list's row, its panel beside
        // it); the page then stands as the round is read.
        (void)tabRound(w);
        std::set<std::string> hidden;
        const std::vector<QPointer<QWidget>> round = tabRound(w, &hidden);
        for (const std::string& fault : hidden) faults.insert(std::string(place.name) + ": " + fault);
        for (const std::string& fault : orderFaults(w, round)) faults.insert(std::string(place.name) + ": " + fault);
        for (const std::string& fault : backFaults(w, round)) faults.insert(std::string(place.name) + ": " + fault);
        w.escape();
        // Before the next place is opened, which moves what is left of this one.
        for (const std::string& fault : heard.takeMisplacedFocus())
            faults.insert(std::string(place.name) + ": " + fault);
    }
    return faults;
}

TEST_P(TabRoundTest, TabGoesDownEveryScreenAsItReads) {
    const std::set<std::string> faults = roundFaults(GetParam(), enumCases(Screen{}), [](AppStore& store, Screen screen) {
        if (screen == Screen::settings) return false; // its sections are walked on their own
        store.setScreen(screen);
        return true;
    });
    EXPECT_TRUE(faults.empty()) << GetParam().name() << listed(faults);
}

TEST_P(TabRoundTest, TabGoesDownEverySettingsSectionAsItReads) {
    const std::set<std::string> faults =
        roundFaults(GetParam(), enumCases(SettingsSection{}), [](AppStore& store, SettingsSection section) {
            store.openSettings(section);
            return true;
        });
    EXPECT_TRUE(faults.empty()) << GetParam().name() << listed(faults);
}

// The faults `faultsIn` finds in every screen's page (settings aside) and every settings
// section's page of `w`, each told with the screen or section it is in; what a walk opened is
// closed before the next.
std::set<std::string> faultsOnEveryPage(DemoWindow& w, const std::function<std::set<std::string>(QWidget*)>& faultsIn) {
    std::set<std::string> faults;
    const auto walk = [&](const std::string& name, QWidget* region) {
        if (!region) {
            faults.insert(name + ": no page to walk");
            return;
        }
        for (const std::string& fault : faultsIn(region)) faults.insert(name + ": " + fault);
        w.escape();
    };
    for (const auto& screen : enumCases(Screen{})) {
        if (screen.value == Screen::settings) continue;
        w.store->setScreen(screen.value);
        letEventsRun();
        walk(std::string(screen.name), w.pageArea());
    }
    for (const auto& section : enumCases(SettingsSection{})) {
        w.store->openSettings(section.value);
        letEventsRun();
        walk("settings " + std::string(section.name), w.page()->findChild<QWidget*>(QStringLiteral("settingsPageColumn")));
    }
    return faults;
}

// The stops Tab goes to round the whole window from the control with the keys, until it comes
// back to it; `back` goes round by Shift+Tab. A stop that opens a sheet or a popover ends it.
std::vector<QPointer<QWidget>> windowRound(DemoWindow& w, bool back) {
    std::vector<QPointer<QWidget>> round;
    for (int press = 0; press < 240; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || w.overlaid() || (!round.empty() && focus == round.front())) break;
        if (round.empty() || focus != round.back()) round.emplace_back(focus);
        pressKey(w.window.get(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return round;
}

// Tab and Shift+Tab go round every screen's window (sidebar, page, header) through the same
// stops, the one the reverse of the other, at both sizes (the sidebar a rail at the least), with
// a record's panel open where a screen opens one: Taxes with a return open, Transactions with
// an entry's.
TEST(TabBothWaysTest, TabAndShiftTabGoRoundTheWindowThroughTheSameStops) {
    for (const WindowSize& size : windowSizes) {
        DemoWindow w(size.size);
        std::set<std::string> faults;
        // Each stop round the window is told at the place it is drawn.
        TreeWatch heard;
        const auto walk = [&](const std::string& name) {
            letEventsRun();
            for (int press = 0; press < 4 && !w.pageArea()->isAncestorOf(QApplication::focusWidget()); ++press)
                pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
            // A first round opens what the keys open as they pass (a list's row, its panel
            // beside it); the window then stands as the rounds are read.
            (void)windowRound(w, false);
            const std::vector<QPointer<QWidget>> forth = windowRound(w, false);
            w.escape();
            if (!forth.empty() && forth.front()) forth.front()->setFocus(Qt::TabFocusReason);
            letEventsRun();
            const std::vector<QPointer<QWidget>> back = windowRound(w, true);
            w.escape();
            // Before the next screen is shown, which moves what is left of this one.
            for (const std::string& fault : heard.takeMisplacedFocus()) faults.insert(name + ": " + fault);
            std::vector<QPointer<QWidget>> expected{forth.empty() ? QPointer<QWidget>() : forth.front()};
            expected.insert(expected.end(), forth.rbegin(), forth.rend() - (forth.empty() ? 0 : 1));
            for (std::size_t i = 0; i < std::max(expected.size(), back.size()); ++i) {
                const std::string wanted = i < expected.size() && expected[i] ? widgetPlace(expected[i]) : "the end";
                const std::string went = i < back.size() && back[i] ? widgetPlace(back[i]) : "the end";
                if (wanted != went) {
                    faults.insert(name + ": Shift+Tab goes to " + went + " where Tab came from " + wanted);
                    break;
                }
            }
        };
        for (const auto& screen : enumCases(Screen{})) {
            if (screen.value == Screen::settings) continue;
            w.store->setScreen(screen.value);
            walk(std::string(screen.name));
        }
        // Taxes with its first return open.
        w.store->setScreen(Screen::taxes);
        letEventsRun();
        if (auto* list = qobject_cast<ListView*>(
                tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("taxReturnList"); }))) {
            pressKey(w.window.get(), Qt::Key_Return);
            walk("taxes with a return open");
        } else {
            faults.insert("taxes: Tab did not reach the returns");
        }
        EXPECT_TRUE(faults.empty()) << size.name << listed(faults);
    }
}

// Every group of one choice on every screen and settings section (a screen's tabs, segments,
// swatches, looks, templates) is chosen by the arrows, the keys staying on it all the while. The
// settings' own sections, whose arrows open another section, are walked by their own test.
TEST_P(TabRoundTest, EveryGroupOfOneChoiceIsChosenByItsArrows) {
    const ScopedLanguage language(GetParam().rightToLeft ? AppLanguage::ar : AppLanguage::en);
    DemoWindow w(GetParam().size.size);
    const std::set<std::string> faults =
        faultsOnEveryPage(w, [&w](QWidget* region) { return arrowChoiceFaults(w.window.get(), region); });
    EXPECT_TRUE(faults.empty()) << GetParam().name() << listed(faults);
}

// A choice picked by keys from any select of any screen or settings section (Space, Down,
// Return) leaves the keys on that select, as a click's pick does, never passing them to the
// window's start while the page is built anew with the choice: so does a model chosen for new
// chats, a number style, and an invoice language from its choice "as the app's".
TEST(ChoiceKeysTest, APickByKeysFromEverySelectLeavesTheKeysOnIt) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        const std::set<std::string> faults =
            faultsOnEveryPage(w, [&w](QWidget* region) { return selectPickFaults(w.window.get(), region); });
        EXPECT_TRUE(faults.empty()) << listed(faults);
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, TabRoundTest,
                         ::testing::Values(Reading{windowSizes[0]}, Reading{windowSizes[1]}, Reading{windowSizes[0], true}),
                         [](const auto& info) { return info.param.name(); });

// Whether `widget`'s element is checked, as a screen reader hears it.
bool heardChecked(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face && face->state().checked;
}

// The symbol cell of `w`'s page that shows `symbol`: the picker may be made again with the books.
SymbolCell* symbolCell(DemoWindow& w, const std::string& symbol) {
    for (SymbolCell* cell : w.page()->findChildren<SymbolCell*>())
        if (cell->isVisible() && cell->symbol().toStdString() == symbol) return cell;
    return nullptr;
}

// The icon's symbols and its colours are a stop each: Tab passes each group in one step, the
// arrows go along and down the symbols choosing the one they reach, as a radio group's do,
// which is then heard as the chosen one and is where Tab comes back to; the arrows choose a
// colour the same way.
TEST(ChoiceKeysTest, TheIconsSymbolsAndColoursAreAStopEachTheArrowsChoose) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->openSettings(SettingsSection::business);
        letEventsRun();
        const auto isSymbol = [](QWidget* focus) { return qobject_cast<SymbolCell*>(focus) != nullptr; };
        auto* first = qobject_cast<SymbolCell*>(tabInPageTo(w, isSymbol));
        ASSERT_TRUE(first) << "Tab did not reach the icon's symbols";
        EXPECT_TRUE(isOnScreen(first));
        // The demo's symbol is none of the picker's: the group's stop is its first.
        const QList<SymbolCell*> cells = first->parentWidget()->findChildren<SymbolCell*>();
        ASSERT_GE(cells.size(), 10);
        EXPECT_EQ(first, cells.front());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(first)->role(), QAccessible::RadioButton);

        pressKey(w.window.get(), Qt::Key_Tab);
        EXPECT_TRUE(qobject_cast<ColorDot*>(QApplication::focusWidget())) << "one Tab did not pass the symbols";
        pressKey(w.window.get(), Qt::Key_Tab);
        EXPECT_FALSE(qobject_cast<ColorDot*>(QApplication::focusWidget())) << "one Tab did not pass the colours";
        pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), first);

        const std::string second = cells[1]->symbol().toStdString();
        pressKey(w.window.get(), Qt::Key_Right);
        EXPECT_EQ(w.store->workspace().profile.logoSymbol, second) << "Right did not choose the next symbol";
        auto* right = qobject_cast<SymbolCell*>(QApplication::focusWidget());
        ASSERT_TRUE(right) << "Right left the symbols";
        EXPECT_EQ(right->symbol().toStdString(), second);
        pressKey(w.window.get(), Qt::Key_Down);
        auto* below = qobject_cast<SymbolCell*>(QApplication::focusWidget());
        ASSERT_TRUE(below) << "Down left the symbols";
        EXPECT_GT(below->y(), right->y()) << "Down did not go to the row below";
        EXPECT_EQ(below->x(), right->x()) << "Down did not keep the column";
        const std::string picked = below->symbol().toStdString();
        EXPECT_EQ(w.store->workspace().profile.logoSymbol, picked) << "Down did not choose the symbol below";
        SymbolCell* chosen = symbolCell(w, picked);
        ASSERT_TRUE(chosen);
        EXPECT_TRUE(heardChecked(chosen)) << "the chosen symbol is not heard as chosen";
        EXPECT_FALSE(heardChecked(symbolCell(w, second)));
        // Space on the chosen one keeps it.
        pressKey(w.window.get(), Qt::Key_Space);
        EXPECT_EQ(w.store->workspace().profile.logoSymbol, picked);
        // Tab out and back comes to the chosen one.
        pressKey(w.window.get(), Qt::Key_Tab);
        pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), symbolCell(w, picked));

        // The colours: Tab to the chosen one, Right chooses the next.
        pressKey(w.window.get(), Qt::Key_Tab);
        auto* dot = qobject_cast<ColorDot*>(QApplication::focusWidget());
        ASSERT_TRUE(dot) << "Tab did not reach the colours";
        EXPECT_EQ(w.store->workspace().profile.logoColor, std::optional(dot->color()));
        const std::optional<std::string> before = w.store->workspace().profile.logoColor;
        pressKey(w.window.get(), Qt::Key_Right);
        auto* next = qobject_cast<ColorDot*>(QApplication::focusWidget());
        ASSERT_TRUE(next) << "Right left the colours";
        EXPECT_NE(w.store->workspace().profile.logoColor, before) << "Right did not choose the next colour";
        EXPECT_EQ(w.store->workspace().profile.logoColor, std::optional(next->color()));
        EXPECT_TRUE(heardChecked(next));
    }
}

// The settings' sections are one stop, on the open section: Tab goes from it into the page,
// Down and Up go to the next and the previous section and open it, as a click does, each told
// to a screen reader and a magnifier where it is drawn once its section is open (one that
// takes the window's room folds the sidebar, moving the column, before the keys are told).
TEST(ChoiceKeysTest, TheSettingsSectionsAreOneStopTheArrowsOpenEach) {
    const auto rowOf = [](SettingsSection section) {
        return QStringLiteral("settingsRow-") + QString::fromUtf8(enumName(section).data());
    };
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->openSettings(SettingsSection::business);
        letEventsRun();
        const auto isSection = [](QWidget* focus) { return focus->objectName().startsWith(QLatin1String("settingsRow-")); };
        QWidget* row = tabInPageTo(w, isSection);
        ASSERT_TRUE(row) << "Tab did not reach the sections";
        EXPECT_EQ(row->objectName(), rowOf(SettingsSection::business)) << "the keys came to a section not open";
        pressKey(w.window.get(), Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_FALSE(isSection(QApplication::focusWidget())) << "Tab went on to another section";
        pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), row);

        // Every section in turn by Down, each opened as the keys reach it, and back by Up.
        std::vector<SettingsSection> order;
        for (const SettingsSections::Group& group : SettingsSections::groups())
            order.insert(order.end(), group.sections.begin(), group.sections.end());
        TreeWatch heard;
        for (std::size_t at = 1; at < order.size(); ++at) {
            pressKey(w.window.get(), Qt::Key_Down);
            for (const std::string& fault : heard.takeMisplacedFocus())
                ADD_FAILURE() << "Down to " << enumName(order[at]) << ": " << fault;
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            EXPECT_EQ(focus->objectName(), rowOf(order[at]));
            EXPECT_EQ(w.store->state<SettingsState>().settingsSection, order[at]);
            EXPECT_TRUE(isOnScreen(focus));
        }
        pressKey(w.window.get(), Qt::Key_Up);
        EXPECT_EQ(w.store->state<SettingsState>().settingsSection, order[order.size() - 2]);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), rowOf(order[order.size() - 2]));
        EXPECT_TRUE(heardChecked(QApplication::focusWidget()) ||
                    QAccessible::queryAccessibleInterface(QApplication::focusWidget())->state().selected)
            << "the open section is not heard as chosen";
    }
}

// The window's looks (light, dark, as the system is) are one stop, on the look in force, each
// heard as a radio button with its state: one Tab passes them, Right chooses the next look as a
// click does, the keys staying on the looks, and Left the first again.
TEST(ChoiceKeysTest, TheWindowsLooksAreOneStopTheArrowsChoose) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->openSettings(SettingsSection::appearance);
        letEventsRun();
        const auto isLook = [](const QWidget* focus) {
            return focus && focus->objectName().startsWith(QLatin1String("theme-"));
        };
        const AppearanceSetting before = w.store->appearance();
        const QString chosen = QStringLiteral("theme-") + QString::fromUtf8(enumName(before).data());
        QWidget* stop = tabInPageTo(w, isLook);
        ASSERT_TRUE(stop) << "Tab did not reach the looks";
        EXPECT_EQ(stop->objectName(), chosen) << "the keys came to a look not in force";
        const QList<QAbstractButton*> looks = stop->parentWidget()->findChildren<QAbstractButton*>();
        ASSERT_EQ(looks.size(), 3);
        for (QAbstractButton* look : looks) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(look)->role(), QAccessible::RadioButton) << widgetPlace(look);
            EXPECT_EQ(heardChecked(look), look->objectName() == chosen) << widgetPlace(look);
        }
        pressKey(w.window.get(), Qt::Key_Tab);
        EXPECT_FALSE(isLook(QApplication::focusWidget())) << "one Tab did not pass the looks";
        pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(isLook(QApplication::focusWidget()));
        ASSERT_EQ(QApplication::focusWidget()->objectName(), chosen);

        pressKey(w.window.get(), Qt::Key_Right);
        QWidget* next = QApplication::focusWidget();
        ASSERT_TRUE(isLook(next)) << "Right left the looks for " << (next ? widgetPlace(next) : std::string("nothing")) << " from " << chosen.toStdString();
        EXPECT_NE(next->objectName(), chosen);
        EXPECT_NE(w.store->appearance(), before) << "Right did not choose the next look";
        EXPECT_TRUE(heardChecked(next));
        pressKey(w.window.get(), Qt::Key_Left);
        EXPECT_EQ(w.store->appearance(), before);
        ASSERT_TRUE(isLook(QApplication::focusWidget()));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), chosen);
    }
}

// The shown buttons of `sheet` whose names start with `prefix`: a group of choices.
std::vector<QWidget*> groupIn(QWidget* sheet, const QString& prefix) {
    std::vector<QWidget*> found;
    for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->objectName().startsWith(prefix)) found.push_back(button);
    return found;
}

// The groups of like choices of the sheets, each one stop of the keys on the chosen one, heard
// as radio buttons called by their words: one Tab passes the group and Shift+Tab comes back to
// it; an arrow takes the keys to the next choice and chooses it, as a click does, and the one
// left is no longer heard as chosen.
TEST(ChoiceKeysTest, ASheetsGroupsOfLikeChoicesAreOneStopTheArrowsChoose) {
    using namespace sheets;
    const auto sheet = [](EditorSheet opened) { return [opened](AppStore& store) { store.setSheet(opened); }; };
    const auto newChange = [](AppStore& store) {
        store.setSheet(EditAdjustment{store.workspace().scenarios.front().id, ScenarioModel::newChange(store.today())});
    };
    const struct {
        const char* name;
        std::function<void(AppStore&)> open;
        const char* group;
        Qt::Key key;
    } cases[] = {
        {"company value's bases", sheet(CompanyValue{}), "companyValueBasis-", Qt::Key_Down},
        {"company value's multiples", sheet(CompanyValue{}), "companyValueChip", Qt::Key_Right},
        {"new workspace's kinds", [](AppStore& store) { store.setCreatingWorkspace(true); }, "template-", Qt::Key_Right},
        {"what a recurring item makes", sheet(Recurring{}), "recurringKind", Qt::Key_Right},
        {"what a recurring entry does when due", sheet(Recurring{}), "recurringDue_", Qt::Key_Down},
        {"a scenario change's kinds", newChange, "adjustmentMode", Qt::Key_Right},
    };
    for (const WindowSize& size : windowSizes) {
        DemoWindow w(size.size);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + " " + c.name);
            c.open(*w.store);
            letEventsRun();
            QWidget* front = w.layer().sheet();
            ASSERT_TRUE(front) << "the sheet did not open";
            const QString prefix = QString::fromLatin1(c.group);
            const auto inGroup = [&prefix](const QWidget* focus) { return focus && focus->objectName().startsWith(prefix); };
            for (int press = 0; press < 60 && !inGroup(QApplication::focusWidget()); ++press)
                pressKey(w.window.get(), Qt::Key_Tab);
            QWidget* stop = QApplication::focusWidget();
            ASSERT_TRUE(inGroup(stop)) << "Tab did not reach the group";
            const std::vector<QWidget*> group = groupIn(front, prefix);
            ASSERT_GE(group.size(), 2U);
            for (QWidget* choice : group) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(choice);
                EXPECT_EQ(face->role(), QAccessible::RadioButton) << widgetPlace(choice);
                EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << widgetPlace(choice);
            }
            // The keys come to the chosen one, where one is.
            const long chosen = std::ranges::count_if(group, heardChecked);
            EXPECT_LE(chosen, 1);
            if (chosen == 1) EXPECT_TRUE(heardChecked(stop)) << "the keys came to a choice not chosen";
            pressKey(w.window.get(), Qt::Key_Tab);
            EXPECT_FALSE(inGroup(QApplication::focusWidget())) << "one Tab did not pass the group";
            pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), stop) << "Shift+Tab did not come back to the group's stop";

            pressKey(w.window.get(), c.key);
            QWidget* next = QApplication::focusWidget();
            ASSERT_TRUE(inGroup(next)) << "the arrow left the group";
            ASSERT_NE(next, stop) << "the arrow did not move";
            EXPECT_TRUE(heardChecked(next)) << "the arrow did not choose " << widgetPlace(next);
            EXPECT_FALSE(heardChecked(stop)) << "the choice left is still heard as chosen";
            EXPECT_TRUE(isOnScreen(next));
            w.escape();
        }
    }
}

// A new workspace's icon chosen by keys in the order the sheet reads: Tab from the way to make
// the logo ("Choose icon", chosen by Space) goes to the symbols, whose arrows choose, then to
// the colours, then on to the business name.
TEST(ChoiceKeysTest, ANewWorkspacesIconIsChosenByKeysAsTheSheetReads) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setCreatingWorkspace(true);
        letEventsRun();
        QWidget* sheet = w.layer().sheet();
        ASSERT_TRUE(sheet);
        auto* modes = sheet->findChild<QWidget*>(QStringLiteral("logoMode"));
        ASSERT_TRUE(modes);
        for (int press = 0; press < 30 && !modes->isAncestorOf(QApplication::focusWidget()); ++press)
            pressKey(w.window.get(), Qt::Key_Tab);
        ASSERT_TRUE(modes->isAncestorOf(QApplication::focusWidget())) << "Tab did not reach the logo's ways";
        pressKey(w.window.get(), Qt::Key_Right);
        pressKey(w.window.get(), Qt::Key_Space);
        pressKey(w.window.get(), Qt::Key_Tab);
        auto* symbol = qobject_cast<SymbolCell*>(QApplication::focusWidget());
        ASSERT_TRUE(symbol) << "Tab from the logo's ways went to " << widgetPlace(QApplication::focusWidget());
        EXPECT_TRUE(heardChecked(symbol)) << "the keys came to a symbol not chosen";
        pressKey(w.window.get(), Qt::Key_Right);
        auto* next = qobject_cast<SymbolCell*>(QApplication::focusWidget());
        ASSERT_TRUE(next && next != symbol) << "Right did not move along the symbols";
        EXPECT_TRUE(heardChecked(next)) << "Right did not choose the symbol";
        EXPECT_FALSE(heardChecked(symbol));
        pressKey(w.window.get(), Qt::Key_Tab);
        EXPECT_TRUE(qobject_cast<ColorDot*>(QApplication::focusWidget())) << "Tab did not go on to the colours";
        pressKey(w.window.get(), Qt::Key_Tab);
        QWidget* name = sheet->findChild<QWidget*>(QStringLiteral("businessName"));
        ASSERT_TRUE(name && QApplication::focusWidget());
        EXPECT_TRUE(name == QApplication::focusWidget() || name->isAncestorOf(QApplication::focusWidget()))
            << "Tab from the colours went to " << widgetPlace(QApplication::focusWidget());
        w.escape();
    }
}

// A new bill's due days are one stop, on the chosen one (30): one Tab passes them, Right chooses
// 45 as a click does and the due date shown follows, Left chooses 30 again; the keys stay on
// the days.
TEST(ChoiceKeysTest, ABillsDueDaysAreOneStopTheArrowsChoose) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setSheet(EditorSheet{sheets::Document{DocumentKind::bill, std::nullopt}});
        letEventsRun();
        QWidget* sheet = w.layer().sheet();
        ASSERT_TRUE(sheet);
        auto* dueDate = sheet->findChild<ADateField*>(QStringLiteral("editorDueDate"));
        auto* issueDate = sheet->findChild<ADateField*>(QStringLiteral("editorIssueDate"));
        ASSERT_TRUE(dueDate && issueDate);
        const auto dueIn = [&](std::int64_t days) { return issueDate->props().date.addingDays(days); };
        const auto onDays = [] {
            const QWidget* focus = QApplication::focusWidget();
            return focus && focus->objectName().startsWith(QLatin1String("dueChip"));
        };
        for (int press = 0; press < 12 && !onDays(); ++press) pressKey(w.window.get(), Qt::Key_Tab);
        ASSERT_TRUE(onDays()) << "Tab did not reach the due days";
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("dueChip30"));
        EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
        pressKey(w.window.get(), Qt::Key_Tab);
        EXPECT_FALSE(onDays()) << "one Tab did not pass the due days";
        pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("dueChip30"));
        QWidget* thirty = QApplication::focusWidget();
        EXPECT_TRUE(heardChecked(thirty));
        EXPECT_EQ(dueDate->props().date, dueIn(30));

        pressKey(w.window.get(), Qt::Key_Right);
        QWidget* fortyFive = QApplication::focusWidget();
        ASSERT_EQ(fortyFive->objectName(), QStringLiteral("dueChip45"));
        EXPECT_TRUE(heardChecked(fortyFive)) << "Right did not choose 45 days";
        EXPECT_FALSE(heardChecked(thirty));
        EXPECT_EQ(dueDate->props().date, dueIn(45)) << "the due date did not follow the days chosen";
        pressKey(w.window.get(), Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget(), thirty);
        EXPECT_TRUE(heardChecked(thirty));
        EXPECT_EQ(dueDate->props().date, dueIn(30));
        w.escape();
    }
}

} // namespace
} // namespace kelvo::tab_round_test
