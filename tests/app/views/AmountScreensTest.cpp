#include <QClipboard>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/Screen.h"
#include "app/store/state/ReconciliationState.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/TaxesState.h"
#include "app/views/taxes/model/TaxesPageModel.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/model/NumberTakes.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/EnumCases.h"
#include "support/DemoWindow.h"
#include "support/AmountWritings.h"
#include "support/ScopedNumberLocale.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

#include "AmountFieldSites.h"

// The number fields of the screens themselves, outside any sheet (a reconciliation's statement
// balance, the income tax reserve's rate and amount paid, a budget's suggested limits, an
// exchange rate of the settings, the next number of a series), in every screen and tab of the sidebar and every number style:
// typed into key by key and pasted with amounts written every way, each holds the figure the
// number reader reads or keeps the writing as typed, marked and told; and what it refuses, left
// with Return or Tab, books nothing.
namespace kelvo::amount_screens_test {
namespace {

using namespace test;

constexpr std::array<const char*, 9> writings{{"1,234.56", "1.234,56", "1 234,56", "1'234.56", "$1,234.56",
                                               "1 234,56 \u20AC", "1e3", "-45", "1.2.3"}};

void enter(QWidget* window, TextField* field, const QString& text, bool keyByKey) {
    QLineEdit* editor = field->editor();
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, editor->rect().center());
    if (!editor->hasFocus()) editor->setFocus(Qt::MouseFocusReason);
    editor->selectAll();
    letEventsRun();
    if (keyByKey) {
        typeText(window, text);
        return;
    }
    QApplication::clipboard()->setText(text);
    pressKey(window, Qt::Key_V, Qt::ControlModifier);
}

// The number fields the page shows now that take typing, one of each name.
std::vector<QPointer<TextField>> numberFields(QWidget* page, std::set<std::string>& walked) {
    std::vector<QPointer<TextField>> found;
    for (TextField* field : page->findChildren<TextField*>()) {
        if (!field->isVisible() || !field->numberTakes() || field->editor()->isReadOnly() || !field->editor()->isEnabled())
            continue;
        if (walked.insert(numberFieldKind(field->objectName())).second) found.emplace_back(field);
    }
    return found;
}

void walkField(DemoWindow& w, const QPointer<TextField>& field) {
    const Locale locale = Format::state().locale;
    const QString original = field->editor()->text();
    std::vector<const char*> tried(writings.begin(), writings.end());
    if (field->numberTakes()->count) tried.insert(tried.end(), countWritings.begin(), countWritings.end());
    for (const char* writing : tried) {
        for (const bool keyByKey : {true, false}) {
            if (!field || !field->isVisible()) return;
            SCOPED_TRACE(std::string("\"") + writing + "\" " + (keyByKey ? "typed key by key" : "pasted"));
            const std::size_t changes = w.store->workspace().history.size();
            const QString text = QString::fromUtf8(writing);
            enter(w.window.get(), field, text, keyByKey);
            if (!field) return;
            const NumberTakes takes = *field->numberTakes();
            if (const std::optional<Decimal> read = takes.held(writing, locale)) {
                field->settle();
                letEventsRun();
                if (!field) return;
                EXPECT_FALSE(field->refuses());
                EXPECT_EQ(takes.held(field->editor()->text().toStdString(), locale), read)
                    << "it shows \"" << field->editor()->text().toStdString() << '"';
                continue;
            }
            EXPECT_EQ(field->editor()->text(), text) << "it was tidied into another text";
            EXPECT_TRUE(field->refuses());
            // A writing more keys could still mend ("12.0" in German, which "00" makes 12.000)
            // is marked once the field is left.
            const bool mendable = field->refusal().isEmpty() && takes.completes(writing, locale);
            const auto marked = [&field] {
                EXPECT_FALSE(field->refusal().isEmpty());
                EXPECT_EQ(field->editor()->accessibleDescription(), SpokenText::plain(field->refusal()));
            };
            if (!mendable) marked();
            // Return, then the keys moved on: what it refuses is no figure of the books.
            pressKey(w.window.get(), Qt::Key_Return);
            if (field && field->editor()->hasFocus()) pressKey(w.window.get(), Qt::Key_Tab);
            EXPECT_EQ(w.store->workspace().history.size(), changes) << "something was booked";
            if (field) EXPECT_EQ(field->editor()->text(), text) << "the text it refuses changed once left";
            if (field && mendable) marked();
            if (w.overlaid()) w.escape();
        }
    }
    if (field && field->isVisible()) {
        enter(w.window.get(), field, original, true);
        if (original.isEmpty()) pressKey(w.window.get(), Qt::Key_Backspace);
        if (field && field->editor()->hasFocus()) pressKey(w.window.get(), Qt::Key_Tab);
    }
}

// Walks the number fields `w` shows now, each kind once (`walked`).
void walkPage(DemoWindow& w, const std::string& where, std::set<std::string>& walked) {
    for (const QPointer<TextField>& field : numberFields(w.pageArea(), walked)) {
        SCOPED_TRACE(where + " · " + field->objectName().toStdString());
        walkField(w, field);
    }
}

// Every screen of the sidebar and every tab of its header.
void walkScreens(DemoWindow& w, std::set<std::string>& walked) {
    for (const ScreenSection& section : screenSections())
        for (const Screen screen : section.screens) {
            const std::string where(enumName(screen));
            w.store->setScreen(screen);
            letEventsRun();
            walkPage(w, where, walked);
            std::vector<QString> tabs;
            for (QWidget* tab : w.pageArea()->findChildren<QWidget*>())
                if (tab->isVisible() && tab->objectName().startsWith(QStringLiteral("tab:")))
                    tabs.push_back(tab->objectName());
            for (const QString& name : tabs) {
                QWidget* tab = shownNamed(w, name.toUtf8().constData());
                if (!tab) continue;
                click(tab);
                walkPage(w, where + " · " + name.toStdString(), walked);
            }
        }
}

TEST(AmountScreensTest, EveryNumberFieldOfTheScreensHoldsWhatTheReaderReadsOrBooksNothing) {
    for (const NumberStyle& style : numberStyles) {
        SCOPED_TRACE(style.name);
        const ScopedNumberLocale numbers(Locale(style.locale), true);
        std::set<std::string> walked;
        {
            DemoWindow w(windowSizes[0].size);
            walkScreens(w, walked);
            // The panels a screen shows for one thing: the income tax reserve, the exchange
            // rates, a statement of each money account (the one in progress, else a new one).
            w.store->setScreen(Screen::taxes);
            w.store->editState<TaxesState>([](TaxesState& state) {
                state.tab = std::string(TaxesPageModel::summaryTab);
                state.selected = std::string(TaxesPageModel::reserveKey);
            });
            letEventsRun();
            walkPage(w, "income tax reserve", walked);
            w.store->openSettings(SettingsSection::currencies);
            letEventsRun();
            walkPage(w, "currency settings", walked);
            w.store->openSettings(SettingsSection::numbering);
            letEventsRun();
            walkPage(w, "numbering settings", walked);
            std::vector<Uuid> banks;
            for (const Account& account : w.store->workspace().accounts)
                if (account.isBank && !account.isArchived) banks.push_back(account.id);
            for (const Uuid& bank : banks) {
                w.store->setScreen(Screen::reconciliation);
                w.store->editState<ReconciliationState>([&](ReconciliationState& state) { state.accountID = bank; });
                letEventsRun();
                walkPage(w, "reconciliation", walked);
            }
        }
        // Books without budgets: the planner suggests some, each limit a field.
        Workspace books = demoSample();
        books.budgets = {};
        DemoWindow w(windowSizes[0].size, std::move(books));
        walkScreens(w, walked);
        // The fields the census says the screens' walk reaches.
        for (const std::string& place : fieldsWalkedBy(screensWalk))
            EXPECT_TRUE(walked.contains(place)) << "no " << place << " was walked";
    }
}

} // namespace
} // namespace kelvo::amount_screens_test
