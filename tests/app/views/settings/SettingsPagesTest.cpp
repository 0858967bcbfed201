#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QUndoGroup>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>

#include "app/l10n/L10n.h"
#include "app/l10n/RegionPreferences.h"
#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ChangeTexts.h"
#include "app/store/EditorSheet.h"
#include "app/store/SettingsParts.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/FilterChip.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/settings/AgentsSettings.h"
#include "app/views/settings/AppearanceSettings.h"
#include "app/views/settings/BackupSettings.h"
#include "app/views/settings/CurrencySettings.h"
#include "app/views/settings/LanguageSettings.h"
#include "app/views/settings/NotificationSettings.h"
#include "app/views/settings/NumberingSettingsView.h"
#include "app/views/settings/PrivacySettings.h"
#include "app/views/settings/ReminderChip.h"
#include "app/views/settings/SectionColumn.h"
#include "app/views/settings/SeriesField.h"
#include "app/views/settings/SettingsScreen.h"
#include "app/views/settings/model/AboutPage.h"
#include "app/views/settings/model/AgentsPage.h"
#include "app/views/settings/model/AppearancePage.h"
#include "app/views/settings/model/BackupPage.h"
#include "app/views/settings/model/LanguagePage.h"
#include "app/views/settings/model/NotificationsPage.h"
#include "app/views/settings/model/PrivacyPage.h"
#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/PaintedText.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"
#include "support/WorkspaceBooks.h"
#include "views/settings/SettingsPagesFixture.h"

namespace kelvo::settings_pages_test {
namespace {

using namespace test;

TEST_F(SettingsPages, SectionsSelectTheirPageAfreshAndAskForRoom) {
    AppStore& store = over(WorkspaceBooks(CurrencyCode::eur()).books);
    store.openSettings(SettingsSection::currencies);
    ViewContext context;
    context.setContentWidth(1200);
    SettingsScreen screen(store, context, parts_);
    screen.resize(1200, 800);
    screen.show();
    settle();
    auto* currencies = qobject_cast<CurrencySettings*>(screen.page());
    ASSERT_TRUE(currencies);
    currencies->setRateValue("1.1");
    EXPECT_EQ(store.pageRoom(), (PageRoom{810, 810}));

    // Clicking the selected row changes nothing.
    QTest::mouseClick(screen.sections()->row(SettingsSection::currencies), Qt::LeftButton);
    settle();
    EXPECT_EQ(screen.page(), currencies);

    QTest::mouseClick(screen.sections()->row(SettingsSection::invoiceDesign), Qt::LeftButton);
    settle();
    EXPECT_EQ(store.state<SettingsState>().settingsSection, SettingsSection::invoiceDesign);
    EXPECT_EQ(store.pageRoom(), (PageRoom{810, 1124}));

    // Every section shows one page; coming back starts the form afresh.
    for (SettingsSection section : {SettingsSection::fiscal, SettingsSection::numbering, SettingsSection::privacy,
                                    SettingsSection::help, SettingsSection::currencies}) {
        store.openSettings(section);
        settle();
        EXPECT_TRUE(screen.page()) << static_cast<int>(section);
    }
    auto* again = qobject_cast<CurrencySettings*>(screen.page());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->rateValue().empty());
    EXPECT_EQ(store.pageRoom(), (PageRoom{810, 810}));
}

// However short the window, each group heading of the section column keeps its whole line (in
// Arabic the marks below the letters too): the column scrolls, and its last row is reached with
// the wheel and clicked.
TEST_F(SettingsPages, GroupHeadingsKeepTheirWholeLineAndEveryRowIsReachedAtBothSizes) {
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    for (const WindowSize& size : windowSizes) {
        AppStore& store = over(WorkspaceBooks(CurrencyCode::eur()).books);
        ViewContext context;
        TestWindow window(size);
        auto* fill = new QVBoxLayout(window.content());
        fill->setContentsMargins(0, 0, 0, 0);
        auto* screen = new SettingsScreen(store, context, parts_);
        fill->addWidget(screen);
        settle();
        const QList<TextLabel*> headings = screen->findChildren<TextLabel*>(QStringLiteral("settingsGroupHeading"));
        ASSERT_EQ(headings.size(), 3) << size.name;
        // The window keeps its size: the column does not ask for more height than it has.
        EXPECT_EQ(window.size(), size.size) << size.name;
        for (const TextLabel* heading : headings) {
            const QMargins margins = heading->contentsMargins();
            EXPECT_GE(heading->height(), QFontMetrics(heading->font()).height() + margins.top() + margins.bottom())
                << size.name << " " << heading->text().toStdString();
        }
        QWidget* about = screen->sections()->row(SettingsSection::about);
        ASSERT_NE(about, nullptr);
        EXPECT_GE(about->height(), 28) << size.name;
        auto* scroll = screen->findChild<QWidget*>(QStringLiteral("settingsSectionsScroll"));
        ASSERT_NE(scroll, nullptr) << size.name;
        auto* viewport = scroll->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
        ASSERT_NE(viewport, nullptr);
        for (int turn = 0; turn < 10 && !test::isOnScreen(about); ++turn) {
            const QPoint middle = viewport->rect().center();
            QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            settle();
        }
        ASSERT_TRUE(test::isOnScreen(about)) << size.name;
        QTest::mouseClick(about, Qt::LeftButton);
        settle();
        EXPECT_EQ(store.state<SettingsState>().settingsSection, SettingsSection::about) << size.name;
    }
}

// The scroll area that holds `widget`, if any.
QWidget* findScrollAround(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (qobject_cast<QScrollArea*>(up)) return up;
    }
    return nullptr;
}

// `screen` in `window` beside the 240 the window's sidebar keeps, as in the program, which hands
// the screen the rest of the window's width.
void besideTheSidebar(TestWindow& window, ViewContext& context, QWidget* screen) {
    context.setContentWidth(window.width() - 240);
    auto* fill = new QHBoxLayout(window.content());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    auto* sidebar = new QWidget;
    sidebar->setFixedWidth(240);
    fill->addWidget(sidebar);
    fill->addWidget(screen, 1);
}

// Each theme card shows its whole name ("Same as this computer"), on as many lines as its width
// needs, and stays in the window: at the least window size three cards in a row are too narrow
// for that name on one line.
TEST_F(SettingsPages, ThemeCardsShowTheirWholeNameAtBothSizes) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        AppStore& store = over(WorkspaceBooks().books);
        store.editState<SettingsState>([](SettingsState& state) { state.settingsSection = SettingsSection::appearance; });
        ViewContext context;
        TestWindow window(size);
        besideTheSidebar(window, context, new SettingsScreen(store, context, parts_));
        settle();
        const QFontMetrics metrics(Theme::uiMedium());
        for (const char* name : {"theme-system", "theme-dark", "theme-light"}) {
            auto* card = window.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(card, nullptr) << name;
            EXPECT_TRUE(test::isOnScreen(card)) << name;
            // The name's room: beside the radio mark, below the 86-high preview.
            const int room = card->width() - 20 - 14 - 8;
            const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, card->accessibleName());
            EXPECT_LE(needed.width(), room) << name;
            EXPECT_LE(needed.height(), card->height() - 10 - 86 - 10 - 10) << name << " cut below";
        }
    }
}

// Every page of the demo books keeps its right edge inside the window at both sizes: the page
// column scrolls only up and down, so a page laid out wider than its column is cut off, its
// texts, buttons and table columns out of reach.
TEST_F(SettingsPages, EveryPageOfTheDemoBooksFitsItsColumnAtBothSizes) {
    const Workspace demo = SampleData::demo();
    for (const WindowSize& size : windowSizes) {
        for (const EnumCase<SettingsSection>& section : enumCases(SettingsSection{})) {
            SCOPED_TRACE(std::string(size.name) + " · " + std::string(section.name));
            AppStore& store = over(demo);
            const SettingsSection shown = section.value;
            store.editState<SettingsState>([shown](SettingsState& state) { state.settingsSection = shown; });
            ViewContext context;
            TestWindow window(size);
            besideTheSidebar(window, context, new SettingsScreen(store, context, parts_));
            settle();
            auto* scroll = window.findChild<QAbstractScrollArea*>(QStringLiteral("settingsPageScroll"));
            auto* column = window.findChild<QWidget*>(QStringLiteral("settingsPageColumn"));
            ASSERT_NE(scroll, nullptr);
            ASSERT_NE(column, nullptr);
            // The column and every control shown in it, each by its right edge in the window.
            const auto rightEdge = [&](const QWidget* widget) {
                return widget->mapTo(scroll->viewport(), QPoint(widget->width(), 0)).x();
            };
            EXPECT_LE(rightEdge(column), scroll->viewport()->width());
            for (const QWidget* shownWidget : column->findChildren<QWidget*>()) {
                if (!shownWidget->isVisibleTo(column)) continue;
                EXPECT_LE(rightEdge(shownWidget), scroll->viewport()->width())
                    << shownWidget->metaObject()->className() << " " << shownWidget->objectName().toStdString();
            }
        }
    }
}

// Every page's title and introduction take the lines they need and no more: a page opened in
// the window shows its first card right under the introduction, with no empty band between.
TEST_F(SettingsPages, EveryPageTitleTakesOnlyTheLinesItNeedsAtBothSizes) {
    const Workspace demo = SampleData::demo();
    for (const WindowSize& size : windowSizes) {
        for (const EnumCase<SettingsSection>& section : enumCases(SettingsSection{})) {
            SCOPED_TRACE(std::string(size.name) + " · " + std::string(section.name));
            AppStore& store = over(demo);
            ViewContext context;
            TestWindow window(size);
            besideTheSidebar(window, context, new SettingsScreen(store, context, parts_));
            settle();
            // As the user does: the screen opens on its first page, then a section is chosen.
            store.openSettings(section.value);
            settle();
            QWidget* title = nullptr;
            for (QWidget* each : window.findChildren<QWidget*>(QStringLiteral("settingsPageTitle")))
                if (each->isVisible()) title = each;
            ASSERT_NE(title, nullptr);
            // The title's lines and the introduction's, 4 apart, at the width they are shown.
            int needed = 0;
            int lines = 0;
            for (const QLabel* label : title->findChildren<QLabel*>()) {
                if (!label->isVisible()) continue;
                needed += label->heightForWidth(label->width());
                ++lines;
            }
            EXPECT_LE(title->height(), needed + 4 * std::max(lines - 1, 0) + 1);
        }
    }
}

// A window made smaller while the page shows lays the page out again for its new width: the
// theme cards and the accent colours stay in the window.
TEST_F(SettingsPages, AppearanceFitsAWindowMadeSmallerWhileItShows) {
    AppStore& store = over(WorkspaceBooks().books);
    store.editState<SettingsState>([](SettingsState& state) { state.settingsSection = SettingsSection::appearance; });
    ViewContext context;
    TestWindow window(windowSizes[0]);
    besideTheSidebar(window, context, new SettingsScreen(store, context, parts_));
    settle();
    // As the window does when the user drags it to the least size.
    window.resize(windowSizes[1].size);
    context.setContentWidth(windowSizes[1].size.width() - 240);
    settle();
    for (const char* name : {"theme-system", "theme-dark", "theme-light", "accent-graphite", "accent-pink"}) {
        auto* shown = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_TRUE(test::isOnScreen(shown)) << name;
    }
}

// The new rate's date starts on the books' today, not the computer's clock.
TEST_F(SettingsPages, ANewRateIsDatedOnTheBooksToday) {
    WorkspaceBooks b(CurrencyCode::eur());
    AppStore& store = over(b.books);
    const LocalDate day(2026, 3, 31);
    store.setToday(day);
    ViewContext context;
    CurrencySettings page(store, context);
    EXPECT_EQ(page.rateDate(), day);
}

// The new rate's field is called by the exchange rate it takes, not by a tax code's rate: in
// German a "Kurs", in Japanese a "レート".
TEST_F(SettingsPages, TheNewRatesFieldIsCalledAnExchangeRate) {
    for (const auto& [language, said] : {std::pair{AppLanguage::de, QStringLiteral("Kurs")},
                                         std::pair{AppLanguage::ja, QStringLiteral("レート")}}) {
        SCOPED_TRACE(enumName(language));
        const test::ScopedLanguage inLanguage(language);
        WorkspaceBooks b(CurrencyCode::eur());
        AppStore& store = over(b.books);
        ViewContext context;
        CurrencySettings page(store, context);
        auto* field = page.findChild<TextField*>(QStringLiteral("rateValue"));
        ASSERT_TRUE(field);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field->editor())->text(QAccessible::Name), said);
    }
}

TEST_F(SettingsPages, ARateIsAddedOnceTypedRightAndARefusalKeepsTheForm) {
    WorkspaceBooks b(CurrencyCode::eur());
    AppStore& store = over(b.books);
    ViewContext context;
    CurrencySettings page(store, context);
    page.setRateValue("1.25");
    // The form starts on EUR, the reporting currency.
    EXPECT_FALSE(page.addRate());
    EXPECT_EQ(page.rateProblem(), QString("Pick a currency other than EUR."));
    EXPECT_EQ(page.rateValue(), "1.25");
    page.setRateCurrency(CurrencyCode::usd());
    EXPECT_FALSE(page.rateProblem());
    ASSERT_TRUE(page.perForeign());
    ASSERT_TRUE(page.addRate());
    ASSERT_EQ(store.workspace().rates.rates().size(), 1u);
    EXPECT_EQ(store.workspace().rates.rates()[0].unitsPerReporting, dec("0.8"));
    EXPECT_TRUE(page.rateValue().empty());

    page.flipDirection();
    EXPECT_FALSE(page.perForeign());
    page.setRateValue("0");
    EXPECT_FALSE(page.addRate());
    EXPECT_EQ(page.rateProblem(), QString("Enter a rate above zero."));
    page.setRateValue("02");
    EXPECT_FALSE(page.rateProblem());
    // Picking a currency again goes back to the automatic direction.
    page.setRateCurrency(CurrencyCode::usd());
    EXPECT_TRUE(page.perForeign());
}

// The column captions of the numbering table stand on one line: each in the middle of the
// header's height, the preview's at the trailing edge.
TEST_F(SettingsPages, NumberingCaptionsShareTheirLine) {
    AppStore& store = over(WorkspaceBooks().books);
    ViewContext context;
    NumberingSettingsView page(store, context);
    page.resize(1100, 800);
    page.show();
    settle();
    std::vector<TextLabel*> captions;
    for (TextLabel* label : page.findChildren<TextLabel*>())
        for (const char* caption : {"Document", "Prefix", "Digits", "Next number", "Preview"})
            if (label->text() == QString::fromUtf8(caption)) captions.push_back(label);
    ASSERT_EQ(captions.size(), 5U);
    for (TextLabel* label : captions) {
        EXPECT_TRUE(label->alignment() & Qt::AlignVCenter) << label->text().toStdString();
        EXPECT_EQ(label->mapTo(&page, label->rect().center()).y(),
                  captions.front()->mapTo(&page, captions.front()->rect().center()).y())
            << label->text().toStdString();
    }
}

TEST_F(SettingsPages, SeriesFieldsSaveOnCommitAndShowRefusalsUntilTyping) {
    AppStore& store = over(WorkspaceBooks().books);
    ViewContext context;
    NumberingSettingsView page(store, context);
    SeriesField* prefix = page.prefixField(NumberSeries::invoices);
    ASSERT_TRUE(prefix);
    prefix->type("BILL-");
    prefix->commit();
    EXPECT_TRUE(prefix->problem());
    EXPECT_EQ(store.workspace().numbering.invoices.prefix, "INV-");
    prefix->type("FAC-");
    EXPECT_FALSE(prefix->problem());
    prefix->commit();
    EXPECT_EQ(store.workspace().numbering.invoices.prefix, "FAC-");

    SeriesField* next = page.nextField(NumberSeries::invoices);
    next->type("0");
    next->commit();
    EXPECT_EQ(next->problem(), QString("Enter a whole number, 1 or higher."));
    next->type("40");
    next->commit();
    EXPECT_EQ(store.workspace().numbering.invoices.next, 40);

    page.setYearly(true);
    EXPECT_EQ(store.workspace().numbering.yearlyFrom, 2027);
    page.setYearly(true);
    EXPECT_EQ(store.workspace().numbering.yearlyFrom, 2027);
}

// The refusal under a series field, as the user sees it; empty when none shows.
QString shownRefusal(SeriesField* field) {
    for (TextLabel* label : field->findChildren<TextLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) return label->text();
    return QString();
}

// The numbering page over `store`, filling `window` and shown.
NumberingSettingsView* numberingIn(TestWindow& window, AppStore& store, ViewContext& context) {
    auto* page = new NumberingSettingsView(store, context, window.content());
    page->resize(window.size());
    page->show();
    letEventsRun();
    return page;
}

// Typed key by key in a real window: a refused number shows why; a number taken is saved; an undo
// then shows the books' number again with no refusal left under it, and leaving the field does
// not save the undone number again.
TEST_F(SettingsPages, ANextNumberTypedRefusedSavedAndUndoneShowsTheBooksNumber) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        WorkspaceBooks b;
        const Account sales = b.account("4000", "Sales", AccountType::income);
        BusinessDocument used = b.document(DocumentKind::invoice, std::nullopt, "10", sales, "2026-03-01");
        used.number = "INV-0019";
        used.status = DocumentStatus::issued;
        b.replaceDocument(used);
        AppStore& store = over(b.books);
        ViewContext context;
        TestWindow window(size);
        NumberingSettingsView* page = numberingIn(window, store, context);
        SeriesField* next = page->nextField(NumberSeries::invoices);
        QLineEdit* editor = next->field()->editor();
        EXPECT_EQ(editor->text(), "20");

        typeKeyByKey(editor, QStringLiteral("5"));
        QTest::keyClick(editor, Qt::Key_Return);
        letEventsRun();
        EXPECT_EQ(editor->text(), "5");
        EXPECT_EQ(shownRefusal(next), "Numbers only move forward. The lowest it takes is 20.");
        EXPECT_EQ(store.workspace().numbering.invoices.next, 1);

        typeKeyByKey(editor, QStringLiteral("25"));
        EXPECT_EQ(shownRefusal(next), QString()) << "typing again takes the refusal away";
        QTest::keyClick(editor, Qt::Key_Return);
        letEventsRun();
        EXPECT_EQ(store.workspace().numbering.invoices.next, 25);
        EXPECT_EQ(editor->text(), "25");
        EXPECT_TRUE(editor->hasFocus());

        store.undoGroup()->undo();
        letEventsRun();
        EXPECT_EQ(store.workspace().numbering.invoices.next, 1);
        EXPECT_EQ(editor->text(), "20") << "the field shows the books' number";
        EXPECT_EQ(shownRefusal(next), QString());
        page->prefixField(NumberSeries::bills)->field()->editor()->setFocus(Qt::MouseFocusReason);
        letEventsRun();
        EXPECT_EQ(store.workspace().numbering.invoices.next, 1) << "leaving the field saves nothing";
        EXPECT_EQ(editor->text(), "20");
    }
}

// In Arabic the next number shows in Arabic-Indic digits; a key typed on a Latin keyboard joins
// them in the same digits where the caret stands, never as a Latin digit that the line lays out
// apart ("5٢٠" for 205), and the books take the number the user sees.
TEST_F(SettingsPages, ANextNumberTypedInArabicKeepsTheNumberStylesDigitsInTheirOrder) {
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        WorkspaceBooks b;
        b.books.numbering.invoices.next = 20;
        AppStore& store = over(b.books);
        ViewContext context;
        TestWindow window(size);
        NumberingSettingsView* page = numberingIn(window, store, context);
        QLineEdit* editor = page->nextField(NumberSeries::invoices)->field()->editor();
        ASSERT_EQ(editor->text(), QStringLiteral("20"));
        QTest::mouseClick(editor, Qt::LeftButton);
        QTest::keyClick(editor, Qt::Key_End);
        letEventsRun();

        QTest::keyClicks(editor, QStringLiteral("5"));
        letEventsRun();
        EXPECT_EQ(editor->text(), QStringLiteral("205"));
        EXPECT_EQ(editor->cursorPosition(), 3);
        QTest::keyClick(editor, Qt::Key_Return);
        letEventsRun();
        EXPECT_EQ(store.workspace().numbering.invoices.next, 205);
        EXPECT_EQ(editor->text(), QStringLiteral("205"));

        // A digit typed before the others stays before them, the caret after it.
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClicks(editor, QStringLiteral("3"));
        letEventsRun();
        EXPECT_EQ(editor->text(), QStringLiteral("3205"));
        EXPECT_EQ(editor->cursorPosition(), 1);
        QTest::keyClick(editor, Qt::Key_Return);
        letEventsRun();
        EXPECT_EQ(store.workspace().numbering.invoices.next, 3205);
        EXPECT_TRUE(editor->hasFocus());
    }
}

TEST_F(SettingsPages, TheLockSwitchesOnOnlyOnceThePasswordIsGiven) {
    AppStore& refused = over(WorkspaceBooks().books, false);
    ViewContext context;
    {
        PrivacySettings page(refused, context, parts_);
        settle();
        auto* lock = page.findChild<Toggle*>(QStringLiteral("lockEnabled"));
        ASSERT_TRUE(lock);
        EXPECT_TRUE(lock->isEnabled());
        EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("lockAfterMinutes"))->isEnabled());
        page.setLocked(true);
        settle();
        EXPECT_EQ(asks_, 1);
        EXPECT_FALSE(refused.lock().isEnabled());
    }
    AppStore& given = over(WorkspaceBooks().books, true);
    PrivacySettings page(given, context, parts_);
    page.setLocked(true);
    settle();
    EXPECT_TRUE(given.lock().isEnabled());
    EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("lockAfterMinutes"))->isEnabled());
    const int asked = asks_;
    page.setLocked(false);
    settle();
    EXPECT_EQ(asks_, asked);
    EXPECT_FALSE(given.lock().isEnabled());
    page.setMinutes(0);
    EXPECT_EQ(given.preferences().value("lockAfterMinutes").number(), 0);
    EXPECT_EQ(given.lock().minutes(), 0);
    page.setMinutes(60);
    EXPECT_EQ(given.lock().minutes(), 60);
}

TEST_F(SettingsPages, WithoutAPasswordCheckTheLockCannotBeSwitchedOn) {
    AppStore& store = over(WorkspaceBooks().books);
    ViewContext context;
    PrivacySettings page(store, context, parts_);
    settle();
    EXPECT_FALSE(page.findChild<Toggle*>(QStringLiteral("lockEnabled"))->isEnabled());
}

TEST_F(SettingsPages, DecidedProgramsAreFlippedAndForgotten) {
    AppStore& store = over(WorkspaceBooks().books);
    AgentConnections gate(store.preferences(), AgentFolders::standard().data, {});
    gate.setDecided({{"Claude", "/opt/claude", "/opt/claude", "Anthropic", true},
                     {"Claude", "/usr/bin/claude", "/usr/bin/claude", std::nullopt, false},
                     {"Codex", "/usr/bin/codex", "/usr/bin/codex", std::nullopt, true}});
    ViewContext context;
    PrivacySettings page(store, context, parts_);
    ASSERT_EQ(page.connections().size(), 3u);
    page.flip(page.connections()[2]);
    ASSERT_EQ(page.connections().size(), 3u);
    EXPECT_EQ(page.connections()[0].name, "Codex");
    EXPECT_FALSE(page.connections()[0].allowed);
    // The same name under another program is a row of its own.
    page.forget(page.connections()[1]);
    ASSERT_EQ(page.connections().size(), 2u);
    EXPECT_EQ(page.connections()[1].program, "/usr/bin/claude");
}

// A decision kept for a program that could not be recognised lets nothing in: its row says so
// and offers no Allow, which could only be kept for nothing; the trash forgets it.
TEST_F(SettingsPages, ARowOfAProgramThatCannotBeRecognisedIsOnlyForgotten) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        AppStore& store = over(WorkspaceBooks().books);
        AgentConnections gate(store.preferences(), AgentFolders::standard().data, {});
        gate.setDecided({{"Probe", "unknown", "unknown", std::nullopt, true},
                         {"Script", "unknown", "unknown", std::nullopt, false},
                         {"Codex", "codex", "/usr/bin/codex", std::nullopt, true}});
        store.editState<SettingsState>([](SettingsState& state) { state.settingsSection = SettingsSection::privacy; });
        ViewContext context;
        TestWindow window(size);
        besideTheSidebar(window, context, new SettingsScreen(store, context, parts_));
        settle();
        const auto row = [&window](const std::string& id) {
            return window.findChild<QWidget*>(QString::fromStdString("connection-" + id));
        };
        const auto texts = [](QWidget* line) {
            QStringList shown;
            for (const TextLabel* label : line->findChildren<TextLabel*>()) shown << label->text();
            return shown;
        };
        QWidget* probe = row("Probe|unknown|unknown");
        QWidget* script = row("Script|unknown|unknown");
        QWidget* codex = row("Codex|codex|/usr/bin/codex");
        ASSERT_TRUE(probe && script && codex);
        EXPECT_TRUE(texts(probe).contains(QStringLiteral("Can’t be recognised"))) << texts(probe).join('|').toStdString();
        EXPECT_TRUE(texts(script).contains(QStringLiteral("Not allowed")));
        EXPECT_FALSE(probe->findChild<QWidget*>(QStringLiteral("flip")));
        EXPECT_FALSE(script->findChild<QWidget*>(QStringLiteral("flip")));
        auto* block = codex->findChild<StyledButton*>(QStringLiteral("flip"));
        ASSERT_TRUE(block);
        EXPECT_EQ(block->accessibleName(), QStringLiteral("Block"));

        auto* trash = probe->findChild<QWidget*>(QStringLiteral("forget"));
        ASSERT_TRUE(trash);
        if (auto* scroll = qobject_cast<QScrollArea*>(findScrollAround(trash))) scroll->ensureWidgetVisible(trash);
        settle();
        ASSERT_TRUE(test::isOnScreen(trash));
        QTest::mouseClick(trash, Qt::LeftButton);
        settle();
        EXPECT_FALSE(row("Probe|unknown|unknown"));
        const std::vector<AgentConnection> kept = gate.decided();
        ASSERT_EQ(kept.size(), 2U);
        EXPECT_TRUE(std::none_of(kept.begin(), kept.end(), [](const AgentConnection& c) { return c.name == "Probe"; }));
    }
}

TEST_F(SettingsPages, TheDiskRowWaitsThenShowsTheAnswer) {
    AppStore& store = over(WorkspaceBooks().books);
    std::function<void(std::optional<bool>)> answer;
    parts_.diskEncryption = [&answer](std::function<void(std::optional<bool>)> done) { answer = std::move(done); };
    ViewContext context;
    PrivacySettings page(store, context, parts_);
    page.show();
    settle();
    EXPECT_FALSE(page.diskAnswer());
    ASSERT_TRUE(answer);
    answer(false);
    settle();
    EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("diskWarning")));
    page.setDiskAnswer(true);
    settle();
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("diskWarning")));
}

TEST(PrivacyPageModel, OptionsStatusesAndConnectionDetails) {
    const std::vector<PrivacyPage::LockOption> options = PrivacyPage::lockOptions();
    ASSERT_EQ(options.size(), 5u);
    EXPECT_EQ(options[1].minutes, 15);
    EXPECT_EQ(options[1].label, "15 minutes");
    EXPECT_EQ(options[3].label, "1 hour");
    EXPECT_EQ(options[4].minutes, 0);

    EXPECT_TRUE(PrivacyPage::diskStatus(std::nullopt).checking);
    EXPECT_STREQ(PrivacyPage::diskStatus(std::optional<bool>()).text, "Unknown");
    EXPECT_STREQ(PrivacyPage::diskStatus(std::optional<bool>(true)).text, "Enabled");
    const PrivacyPage::DiskStatus off = PrivacyPage::diskStatus(std::optional<bool>(false));
    EXPECT_STREQ(off.text, "Off");
    EXPECT_TRUE(off.warns);

    const std::vector<PrivacyPage::ConnectionRow> rows = PrivacyPage::connectionRows(
        {{"a", "p", "/home/ann/bin/agent", "Signer", true}, {"b", "q", "/home/anna/agent", std::nullopt, false}},
        "/home/ann");
    EXPECT_EQ(rows[0].detail, "~/bin/agent · Signer");
    EXPECT_STREQ(rows[0].action, "Block");
    EXPECT_EQ(rows[1].detail, "/home/anna/agent");
    EXPECT_STREQ(rows[1].state, "Not allowed");
}

} // namespace
} // namespace kelvo::settings_pages_test

namespace kelvo::settings_pages_test {
namespace {

TEST_F(SettingsPages, RemindersStoreTheirDaysAndReplanOncePerChange) {
    AppStore& store = over(WorkspaceBooks().books);
    int planned = 0;
    parts_.rescheduleReminders = [&planned](const AppStore&) { ++planned; };
    ViewContext context;
    NotificationSettings page(store, context, parts_);
    settle();
    const Preferences& preferences = store.preferences();
    EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("notifyCloseDay"))->isEnabled());
    // Books without holdings show no investments row.
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("reminder-investments")));

    page.tapChip(Notifier::Kind::tax, 3);
    EXPECT_EQ(preferences.value("notifyDays.tax").string(), std::string("7,3,1"));
    page.tapChip(Notifier::Kind::invoices, 3);
    EXPECT_EQ(preferences.value("notifyDays.invoices").string(), std::string("3,-1"));
    EXPECT_EQ(planned, 2);
    // The last chosen chip stays, and nothing is planned.
    page.tapChip(Notifier::Kind::quotes, 3);
    EXPECT_FALSE(preferences.value("notifyDays.quotes").string());
    EXPECT_EQ(planned, 2);

    page.setClose(false);
    settle();
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("notifyCloseDay"))->isEnabled());
    page.setHour(17);
    page.setCloseDay(28);
    page.setKindOn(Notifier::Kind::bills, false);
    EXPECT_EQ(planned, 6);
    EXPECT_FALSE(Notifier::isOn(preferences, "notifyBills"));
    page.setAgentReview(true);
    page.setAgentWaiting(false);
    EXPECT_EQ(planned, 6);
    EXPECT_TRUE(Notifier::isOn(preferences, "notifyAgentReview"));
    EXPECT_EQ(page.replans(), 6);
}

// A chosen chip carries a check mark before its label; one not chosen shows its label alone,
// never a stand-in for a missing symbol.
TEST_F(SettingsPages, ReminderChipsShowACheckOnlyWhenChosen) {
    AppStore& store = over(WorkspaceBooks().books);
    ViewContext context;
    NotificationSettings page(store, context, parts_);
    page.resize(800, 1900);
    settle();
    QWidget* tax = page.findChild<QWidget*>(QStringLiteral("reminder-tax"));
    ASSERT_TRUE(tax);
    auto* chosen = tax->findChild<ReminderChip*>(QStringLiteral("chip7"));
    auto* plain = tax->findChild<ReminderChip*>(QStringLiteral("chip14"));
    ASSERT_TRUE(chosen && plain);
    EXPECT_TRUE(chosen->chosen());
    EXPECT_FALSE(plain->chosen());
    const QFont label = Theme::system(11.5, QFont::Medium);
    EXPECT_EQ(plain->sizeHint(), QSize(20 + Painting::textWidth(label, NotificationsPage::chipLabel(14)), 24));
    EXPECT_GT(chosen->sizeHint().width(), 20 + Painting::textWidth(label, NotificationsPage::chipLabel(7)) + 4);
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; });
    (void)page.grab();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.filter(QStringLiteral("no symbol")).isEmpty()) << warnings.join('\n').toStdString();
}

TEST(NotificationsPageModel, ChipsStoredTextsAndChoices) {
    EXPECT_EQ(NotificationsPage::chipLabel(0), "On the day");
    EXPECT_EQ(NotificationsPage::chipLabel(1), "1 day");
    EXPECT_EQ(NotificationsPage::chipLabel(-1), "Day after · overdue");
    EXPECT_EQ(NotificationsPage::chipLabel(14), "14 days");
    EXPECT_EQ(NotificationsPage::storedText({-1, 0, 1, 3}), "3,1,0,-1");
    EXPECT_FALSE(NotificationsPage::tapped({3}, 3));
    EXPECT_EQ(NotificationsPage::tapped({7, 1}, 3), (std::set<std::int64_t>{7, 3, 1}));
    EXPECT_EQ(NotificationsPage::moneyDue(false).size(), 4u);
    EXPECT_EQ(NotificationsPage::moneyDue(true).back().kind, Notifier::Kind::investments);
    const std::vector<NotificationsPage::Choice> hours = NotificationsPage::hours();
    ASSERT_EQ(hours.size(), 15u);
    EXPECT_EQ(hours.front().value, 6);
    EXPECT_EQ(hours.back().value, 20);
    const std::vector<NotificationsPage::Choice> days = NotificationsPage::closeDays();
    ASSERT_EQ(days.size(), 28u);
    EXPECT_EQ(days[4].label, "On the 5th");
    // Arabic writes the day bare, in its own digits.
    const test::ScopedFormatLanguage formatsInArabic("ar");
    EXPECT_TRUE(NotificationsPage::closeDays()[4].label.contains(QString::fromUtf8("5")));
}

} // namespace
} // namespace kelvo::settings_pages_test

namespace kelvo::settings_pages_test {
namespace {

TEST_F(SettingsPages, LanguageChoicesGoToThePreferencesAndTheDocumentsLanguageToTheBooks) {
    // Choosing a style below switches the formats' number locale too.
    const test::ScopedNumberLocale keepsNumbers;
    AppStore& store = over(WorkspaceBooks().books);
    ViewContext context;
    LanguageSettings page(store, context);
    const int version = store.formatVersion();
    page.setWeekStart(7);
    EXPECT_EQ(store.preferences().value("weekStart").number(), 7);
    page.setNumberStyle(NumberStyle::apostrophe);
    EXPECT_EQ(store.preferences().value("numberStyle").string(), std::string("1'234.56"));
    EXPECT_EQ(store.formatVersion(), version + 2);

    page.setAgentLanguage(AppLanguage::fr);
    EXPECT_EQ(LanguagePage::agentLanguage(store.preferences()), AppLanguage::fr);
    page.setAgentLanguage(std::nullopt);
    EXPECT_TRUE(store.preferences().value("agentLanguage").isNull());

    page.setDocumentLanguage(std::string("de"));
    EXPECT_EQ(store.workspace().profile.documentLanguage, std::string("de"));
    page.setDocumentLanguage(std::nullopt);
    EXPECT_FALSE(store.workspace().profile.documentLanguage);
    store.preferences().remove("numberStyle");
}

// The number styles' field of `page`, once the page's deferred refreshes have run.
ASelect* numberStylesOf(LanguageSettings& page) {
    settle();
    return page.findChild<ASelect*>(QStringLiteral("numberStyle"));
}

// The number styles' first choice carries the computer's sample and runs long in French: the
// field and its list are wide enough for every choice whole, the list within the page.
TEST_F(SettingsPages, TheNumberStylesShowEveryChoiceWhole) {
    const test::ScopedLanguage inFrench(AppLanguage::fr, test::ScopedLanguage::textsOnly);
    AppStore& store = over(WorkspaceBooks().books);
    ViewContext context;
    context.setContentWidth(1200);
    LanguageSettings page(store, context);
    ASelect* numbers = numberStylesOf(page);
    ASSERT_NE(numbers, nullptr);
    const QFontMetrics label(Theme::ui());
    int widest = 0;
    for (const AnyOption& option : numbers->props().options)
        widest = std::max(widest, label.horizontalAdvance(QString::fromStdString(option.label)));
    EXPECT_TRUE(numbers->props().options.front().label.starts_with("Comme sur cet ordinateur"));
    // The row keeps 8 + 4 on either side and the check mark's column; the field its chevron.
    EXPECT_GE(numbers->props().listWidth, widest + 2 * 4 + 2 * 8 + 8 + Icons::pixelsForPoints(10));
    EXPECT_LE(numbers->props().listWidth, page.pageWidth());
    EXPECT_GE(numbers->width(), widest + 2 * 10 + 4 + Icons::pixelsForPoints(10));
}

// The page's four selects are framed to 220 and open their lists at least 260 wide, in every
// language; a select whose widest choice needs more takes what it needs, so each shows whole.
TEST_F(SettingsPages, TheLanguageAndRegionSelectsAreFramedTo220) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de, AppLanguage::fr, AppLanguage::ja,
                                       AppLanguage::ar}) {
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        AppStore& store = over(WorkspaceBooks().books);
        ViewContext context;
        context.setContentWidth(1200);
        LanguageSettings page(store, context);
        settle();
        const QFontMetrics label(Theme::ui());
        for (const char* name : {"numberStyle", "weekStart", "documentLanguage", "agentLanguage"}) {
            SCOPED_TRACE(std::string(enumName(language)) + " · " + name);
            auto* select = page.findChild<ASelect*>(QString::fromUtf8(name));
            ASSERT_NE(select, nullptr);
            int widest = 0;
            for (const AnyOption& option : select->props().options)
                widest = std::max(widest, label.horizontalAdvance(QString::fromStdString(option.label)));
            const int needs = widest + 2 * 4 + 2 * 8 + 8 + Icons::pixelsForPoints(10) + 2;
            EXPECT_GE(select->props().listWidth, 260);
            if (needs <= 220) EXPECT_EQ(select->width(), 220) << "its widest choice needs " << needs;
            else EXPECT_GE(select->width(), needs - 1);
        }
    }
}

// A snapshot run writes its amounts in the formats' "en_US" in every language: the number
// style page's sample of this computer reads the same, in Arabic too (not "١٢٬٣٤٥٫٦٧"), and
// applying the region style there leaves the amounts as they were.
TEST_F(SettingsPages, ASnapshotComputersSampleReadsAsTheRunsAmounts) {
    rendersSnapshots_ = true;
    for (AppLanguage language : {AppLanguage::en, AppLanguage::ar, AppLanguage::de}) {
        // A snapshot run never applies a stored style: its amounts keep the formats' start.
        const test::ScopedNumberLocale snapshotNumbers(Locale("en_US"), false);
        const test::ScopedLanguage inLanguage(language);
        AppStore& store = over(WorkspaceBooks().books);
        ViewContext context;
        LanguageSettings page(store, context);
        ASelect* numbers = numberStylesOf(page);
        ASSERT_NE(numbers, nullptr);
        const std::string sample = numbers->props().options.front().label;
        const std::string amount = Format::money(Decimal::fromParts(false, 1234567, -2), CurrencyCode::usd());
        EXPECT_NE(amount.find("12,345.67"), std::string::npos) << enumName(language) << ": " << amount;
        EXPECT_NE(sample.find("12,345.67"), std::string::npos) << enumName(language) << ": " << sample;
        page.setNumberStyle(NumberStyle::region);
        EXPECT_EQ(Format::state().locale.decimalSeparator(), ".") << enumName(language);
        EXPECT_EQ(Format::money(Decimal::fromParts(false, 1234567, -2), CurrencyCode::usd()), amount)
            << enumName(language);
        store.preferences().remove("numberStyle");
    }
}

// A run over the worst-case books is kept on a computer in France: the number style page's
// sample of this computer is written as French numbers are, whatever this machine writes; other
// runs keep theirs in "en_US".
TEST(LanguagePageModel, AStressRunsComputerWritesFrenchNumbers) {
    const test::ScopedLanguage inFrench(AppLanguage::fr);
    {
        struct InFrance {
            InFrance() { RegionPreferences::setSnapshotRegion("FR"); }
            ~InFrance() { RegionPreferences::setSnapshotRegion(std::nullopt); }
        } const inFrance;
        EXPECT_EQ(RegionPreferences::systemNumbers(true).identifier(), "fr_FR");
        const std::vector<LanguagePage::Choice> styles = LanguagePage::numberStyles(RegionPreferences::systemNumbers(true));
        EXPECT_TRUE(styles.front().label.endsWith(LanguagePage::sample(Locale("fr_FR")))) << styles.front().label.toStdString();
    }
    EXPECT_EQ(RegionPreferences::systemNumbers(true).identifier(), "en_US");
}

TEST(LanguagePageModel, CardsAndChoices) {
    const std::vector<LanguagePage::Card> cards = LanguagePage::cards("system");
    ASSERT_EQ(cards.size(), 10u);
    EXPECT_EQ(cards[0].detail, "English");
    EXPECT_EQ(cards[8].language, AppLanguage::ar);
    EXPECT_EQ(cards[8].detail, "Arabic");
    EXPECT_TRUE(cards[9].selected);
    EXPECT_FALSE(cards[0].selected);
    EXPECT_TRUE(LanguagePage::cards("fr")[3].selected);

    // A computer's sample in its own digits as well as its marks, whatever the interface.
    const struct {
        const char* locale;
        const char* sample;
    } samples[] = {
        {"fr_FR", "12 345,67"},
        {"en_US", "12,345.67"},
        {"de_DE", "12.345,67"},
        {"ar_EG", "١٢٬٣٤٥٫٦٧"},
    };
    for (const auto& c : samples) {
        EXPECT_EQ(LanguagePage::sample(Locale(c.locale)).toStdString(), c.sample) << c.locale;
        const test::ScopedFormatLanguage formatsInArabic("ar");
        EXPECT_EQ(LanguagePage::sample(Locale(c.locale)).toStdString(), c.sample) << c.locale << " in Arabic";
    }
    const std::vector<LanguagePage::Choice> styles = LanguagePage::numberStyles(Locale("en_US"));
    ASSERT_EQ(styles.size(), 5u);
    EXPECT_EQ(styles[0].label, "Same as this computer · 12,345.67");
    EXPECT_EQ(styles[4].label, "1'234.56");
    // In Arabic the samples stand in left-to-right isolates, so their groups keep their order.
    {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        const std::vector<LanguagePage::Choice> arabic = LanguagePage::numberStyles(Locale("en_US"));
        EXPECT_TRUE(arabic[0].label.endsWith(QStringLiteral("\u206612,345.67\u2069")));
        EXPECT_EQ(arabic[3].label, QStringLiteral("\u20661 234,56\u2069"));
        const std::vector<LanguagePage::Choice> onArabic = LanguagePage::numberStyles(Locale("ar_EG"));
        EXPECT_TRUE(onArabic[0].label.endsWith(QString::fromUtf8("\u2066١٢٬٣٤٥٫٦٧\u2069"))) << onArabic[0].label.toStdString();
    }
    const std::vector<LanguagePage::Choice> week = LanguagePage::weekStarts();
    ASSERT_EQ(week.size(), 3u);
    EXPECT_EQ(week[0].label, "Monday");
    EXPECT_EQ(week[1].label, "Sunday");
    EXPECT_EQ(week[2].label, "Saturday");
    EXPECT_EQ(LanguagePage::documentLanguages().front().label, "App language · English");
    EXPECT_EQ(LanguagePage::agentLanguages().size(), 10u);
}

} // namespace
} // namespace kelvo::settings_pages_test

namespace kelvo::settings_pages_test {
namespace {

TEST_F(SettingsPages, AppearanceAndAccentGoToTheStore) {
    AppStore& store = over(WorkspaceBooks().books);
    ViewContext context;
    AppearanceSettings page(store, context);
    page.chooseAppearance(AppearanceSetting::light);
    EXPECT_EQ(store.appearance(), AppearanceSetting::light);
    page.chooseAccent(AccentColor::cyan);
    EXPECT_EQ(store.accent(), "cyan");
    EXPECT_EQ(AppearancePage::swatches().size(), 10u);
    EXPECT_EQ(AppearancePage::themes().front().setting, AppearanceSetting::system);
    EXPECT_NE(AppearancePage::miniColours(true).main, AppearancePage::miniColours(false).main);
}

} // namespace
} // namespace kelvo::settings_pages_test

namespace kelvo::settings_pages_test {
namespace {

TEST(AboutPageModel, ButtonStatusAndFacts) {
    using K = Updater::State::Kind;
    EXPECT_STREQ(AboutPage::button(K::checking, true).title, "Checking…");
    EXPECT_FALSE(AboutPage::button(K::checking, true).enabled);
    EXPECT_TRUE(AboutPage::button(K::idle, true).enabled);
    EXPECT_FALSE(AboutPage::button(K::idle, false).enabled);
    Updater::State failed;
    failed.kind = K::failed;
    failed.message = "Couldn’t reach the update server. Check your connection and try again.";
    EXPECT_EQ(AboutPage::status(failed, true).text, failed.message);
    EXPECT_EQ(AboutPage::status(failed, true).role, ColorRole::warning);
    Updater::State upToDate;
    upToDate.kind = K::upToDate;
    EXPECT_EQ(AboutPage::status(upToDate, true).text, "You’re up to date");
    EXPECT_TRUE(AboutPage::status(Updater::State{}, true).text.isEmpty());
    EXPECT_EQ(AboutPage::status(Updater::State{}, false).text, "This build doesn’t check for updates");
    EXPECT_EQ(AboutPage::facts(std::string("2025-03-31"), "1.4.0"), "Released Mar 31, 2025 · You have 1.4.0");
    EXPECT_EQ(AboutPage::facts(std::string("soon"), "1.4.0"), "You have 1.4.0");
    EXPECT_EQ(AboutPage::facts(std::nullopt, "1.4.0"), "You have 1.4.0");
    EXPECT_EQ(AboutPage::privacyNotes().size(), 3u);
}

} // namespace
} // namespace kelvo::settings_pages_test

namespace kelvo::settings_pages_test {
namespace {

TEST_F(SettingsPages, AgentAccessAndPermissionsAreStepsOfTheBooksAndTheTabIsRemembered) {
    WorkspaceBooks b;
    b.books.agentSettings.apps.push_back({"Claude Code", AgentAccess::full, 0, 0});
    AppStore& store = over(b.books);
    ViewContext context;
    {
        AgentsSettings page(store, context, parts_);
        EXPECT_EQ(page.tab(), "Chat models");
        page.chooseTab("Apps & permissions");
        settle();
        EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("permission-9")));
        page.setAccess("Claude Code", AgentAccess::readOnly);
        page.setPermission(AgentArea::journal, AgentPermission::ask);
    }
    EXPECT_EQ(store.workspace().agentSettings.apps[0].access, AgentAccess::readOnly);
    EXPECT_EQ(store.workspace().agentSettings.permission(AgentArea::journal), AgentPermission::ask);
    AgentsSettings again(store, context, parts_);
    EXPECT_EQ(again.tab(), "Apps & permissions");
    store.preferences().set("aiAgentsTab", JSONValue("Nonsense"));
    EXPECT_EQ(AgentsPage::storedTab(store.preferences()), "Chat models");
    EXPECT_EQ(AgentsPage::replyLanguage(store.preferences()), "Same as app");
}

} // namespace
} // namespace kelvo::settings_pages_test

namespace kelvo::settings_pages_test {
namespace {

TEST_F(SettingsPages, ABackupIsRestoredAsOneStepAndABrokenOneChangesNothing) {
    TempFolder files;
    WorkspaceBooks older;
    older.books.name = "Older books";
    WorkspaceFile olderFile(files.path() / "older.kelvo");
    (void)olderFile.save(older.books);
    const std::filesystem::path broken = files.path() / "broken.kelvo";
    {
        std::ofstream out(broken);
        out << "not books";
    }
    WorkspaceBooks b;
    b.books.name = "Now";
    AppStore& store = over(b.books);
    ViewContext context;
    BackupSettings page(store, context);
    page.restore(broken);
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->title, "Couldn’t restore");
    EXPECT_EQ(store.workspace().name, "Now");
    store.setAlert(std::nullopt);
    const std::size_t changes = store.workspace().history.size();
    page.restore(olderFile.path());
    EXPECT_EQ(store.workspace().name, "Older books");
    EXPECT_EQ(store.workspace().history.size(), changes + 1);
    // Books without a file cannot be backed up; the page says nothing then.
    page.backUpNow();
    EXPECT_FALSE(page.backedUp());
}

// Without its safety copy a restore does not start: the books stay as they are and the failed
// copy says why.
TEST_F(SettingsPages, ARestoreWhoseSafetyCopyFailsChangesNothing) {
    TempFolder files;
    WorkspaceBooks older;
    older.books.name = "Older books";
    WorkspaceFile olderFile(files.path() / "older.kelvo");
    (void)olderFile.save(older.books);
    WorkspaceBooks b;
    b.books.name = "Now";
    WorkspaceFile file(files.path() / "now.kelvo");
    (void)file.save(b.books);
    {
        // A file where the backups folder goes: no copy can be made there.
        std::ofstream blocker(file.backupDirectory());
        blocker << "in the way";
    }
    AppStore& store = over(b.books, std::nullopt, file);
    ViewContext context;
    BackupSettings page(store, context);
    const std::size_t changes = store.workspace().history.size();
    page.restore(olderFile.path());
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->title, "Backup failed");
    EXPECT_EQ(store.workspace().name, "Now");
    EXPECT_EQ(store.workspace().history.size(), changes);
}

// A restore is one step that Activity names as the restore of its backup, with the backup's
// day; a backup whose name holds no day is still named a restore.
TEST_F(SettingsPages, ARestoreIsNamedInActivityByItsBackupsDay) {
    TempFolder files;
    WorkspaceBooks older;
    older.books.name = "Older books";
    WorkspaceBooks b;
    b.books.name = "Now";
    WorkspaceFile file(files.path() / "now.kelvo");
    (void)file.save(b.books);
    std::filesystem::create_directories(file.backupDirectory());
    const std::filesystem::path dated = file.backupDirectory() / "now 2026-06-14.kelvo";
    (void)WorkspaceFile(dated).save(older.books);
    const std::filesystem::path undated = files.path() / "copy.kelvo";
    (void)WorkspaceFile(undated).save(b.books);
    AppStore& store = over(b.books, std::nullopt, file);
    ViewContext context;
    BackupSettings page(store, context);
    page.restore(dated);
    ASSERT_FALSE(store.alert()) << store.alert()->message.toStdString();
    EXPECT_EQ(store.workspace().name, "Older books");
    ASSERT_FALSE(store.workspace().history.empty());
    EXPECT_EQ(ChangeTexts::changeTitle(store.workspace(), store.workspace().history.back()),
              "Restored the backup of " +
                  QString::fromStdString(Format::formatted(LocalDate(2026, 6, 14), "yMMMd", false,
                                                           Format::state().language)));
    // The safety copy is stamped to the second: the second restore's copy needs the name free.
    for (const auto& entry : std::filesystem::directory_iterator(file.backupDirectory()))
        if (entry.path() != dated) std::filesystem::remove(entry.path());
    page.restore(undated);
    ASSERT_FALSE(store.alert()) << store.alert()->message.toStdString();
    EXPECT_EQ(ChangeTexts::changeTitle(store.workspace(), store.workspace().history.back()), "Restored a backup");
}

// A backup removed from the folder outside the program leaves the list by itself.
TEST_F(SettingsPages, ABackupDeletedOutsideTheProgramLeavesTheList) {
    TempFolder files;
    WorkspaceBooks b;
    WorkspaceFile file(files.path() / "now.kelvo");
    (void)file.save(b.books);
    std::filesystem::create_directories(file.backupDirectory());
    for (const char* day : {"2026-06-13", "2026-06-14"})
        std::filesystem::copy_file(file.path(), file.backupDirectory() / ("now " + std::string(day) + ".kelvo"));
    AppStore& store = over(b.books, std::nullopt, file);
    ViewContext context;
    BackupSettings page(store, context);
    settle();
    ASSERT_EQ(page.findChildren<QWidget*>(QStringLiteral("restoreBackup")).size(), 2);
    std::filesystem::remove(file.backupDirectory() / "now 2026-06-13.kelvo");
    QElapsedTimer waited;
    waited.start();
    while (page.findChildren<QWidget*>(QStringLiteral("restoreBackup")).size() != 1 && waited.elapsed() < 20000) settle();
    EXPECT_EQ(page.findChildren<QWidget*>(QStringLiteral("restoreBackup")).size(), 1);
}

// The workspace file's extension keeps its dot in front inside an Arabic title: it stands in a
// left-to-right isolate after the translated words, in English as in Arabic.
TEST_F(SettingsPages, TheFileExtensionReadsLeftToRight) {
    WorkspaceBooks b;
    for (const auto& [language, shown] : {std::pair{AppLanguage::ar, QStringLiteral("\u0627\u0644\u0639\u0645\u0644 · \u2066.kelvo\u2069")},
                                          std::pair{AppLanguage::en, QStringLiteral("Workspace file · \u2066.kelvo\u2069")}}) {
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        AppStore& store = over(b.books);
        ViewContext context;
        BackupSettings page(store, context);
        settle();
        const QList<QLabel*> labels = page.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) { return label->text().endsWith(shown); }))
            << shown.toStdString();
    }
}

// An export card answers a click anywhere on it, not only on its title: the pack opens its
// sheet, the ledger its screen. The keys do the same: Tab reaches each card, called by its
// title and described by its line, and Space or Return opens it.
TEST_F(SettingsPages, ExportCardsTakeAClickAnywhereAndTheKeys) {
    WorkspaceBooks b;
    AppStore& store = over(b.books);
    store.openSettings(SettingsSection::backup);
    ViewContext context;
    BackupSettings page(store, context);
    page.resize(900, 900);
    page.show();
    settle();
    auto* pack = page.findChild<QWidget*>(QStringLiteral("month-end-pack"));
    auto* ledger = page.findChild<QWidget*>(QStringLiteral("ledger"));
    ASSERT_TRUE(pack && ledger);
    // Low in the card, on its description and away from the title's button.
    const auto lowMiddle = [](QWidget* card) { return QPoint(card->width() / 2, card->height() - 12); };
    QTest::mouseClick(pack, Qt::LeftButton, {}, lowMiddle(pack));
    ASSERT_TRUE(store.sheet());
    EXPECT_EQ(sheetID(*store.sheet()), "export-pack");
    store.setSheet(std::nullopt);
    QTest::mouseClick(ledger, Qt::LeftButton, {}, lowMiddle(ledger));
    EXPECT_EQ(store.screen(), Screen::generalLedger);

    store.openSettings(SettingsSection::backup);
    for (const auto& [card, key] : {std::pair{pack, Qt::Key_Space}, std::pair{ledger, Qt::Key_Return}}) {
        SCOPED_TRACE(card->objectName().toStdString());
        page.window()->activateWindow();
        QWidget* reached = nullptr;
        for (int press = 0; press < 30 && reached != card; ++press) {
            pressKey(page.window(), Qt::Key_Tab);
            reached = QApplication::focusWidget();
        }
        ASSERT_EQ(reached, card) << "Tab did not reach the card";
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(card);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_FALSE(face->state().checkable);
        EXPECT_EQ(face->text(QAccessible::Name), card == pack ? QStringLiteral("Month-end pack") : QStringLiteral("General ledger"));
        EXPECT_TRUE(face->text(QAccessible::Description).startsWith(card == pack ? QStringLiteral("Branded PDF") : QStringLiteral("CSV")));
        pressKey(page.window(), key);
    }
    ASSERT_TRUE(store.sheet());
    EXPECT_EQ(sheetID(*store.sheet()), "export-pack");
    EXPECT_EQ(store.screen(), Screen::generalLedger);
}

// An empty file or one gone from the folder is no backup to offer.
TEST(BackupPageModel, RowsNewestFirstWithTheirSizes) {
    TempFolder files;
    for (const char* name : {"Acme 2025-03-30.kelvo", "Acme 2025-03-31.kelvo", "Acme 2025-03-31T14-05-09Z.kelvo"}) {
        std::ofstream out(files.path() / name);
        out << "1234";
    }
    std::ofstream(files.path() / "Acme 2025-04-01.kelvo").flush();
    const std::vector<BackupPage::Row> rows =
        BackupPage::rows({files.path() / "Acme 2025-03-30.kelvo", files.path() / "Acme 2025-03-31.kelvo",
                          files.path() / "Acme 2025-03-31T14-05-09Z.kelvo", files.path() / "Acme 2025-04-01.kelvo",
                          files.path() / "missing.kelvo"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Acme 2025-03-31T14-05-09Z");
    EXPECT_EQ(rows[2].name, "Acme 2025-03-30");
    EXPECT_EQ(rows[2].size, BackupPage::sizeText(4));
    EXPECT_EQ(BackupPage::backupsHint(std::nullopt), "These books aren’t saved to disk.");
    EXPECT_EQ(BackupPage::backupsHint(std::filesystem::path("/x/Acme Backups")),
              "One a day, in “Acme Backups”. The newest 30 are kept.");
}

// Every settings section's title shows whole in the column in every language at both sizes:
// a long one (Geschäftsjahr & Abschluss, プライバシーとセキュリティ) shrinks a little, never cut.
TEST(SettingsSectionColumnTest, EverySectionsTitleShowsWholeInEveryLanguage) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de, AppLanguage::fr, AppLanguage::es, AppLanguage::pt,
                                       AppLanguage::id, AppLanguage::ja, AppLanguage::zh, AppLanguage::ar}) {
        const test::ScopedLanguage inLanguage(language);
        for (const test::WindowSize& size : test::windowSizes) {
            SCOPED_TRACE(std::string(enumName(language)) + " " + size.name);
            test::DemoWindow w(size.size);
            w.store->openSettings(SettingsSection::fiscal);
            test::letEventsRun();
            auto* column = w.window->findChild<SectionColumn*>();
            ASSERT_TRUE(column);
            for (const auto& section : enumCases(SettingsSection{})) {
                QWidget* row = column->row(section.value);
                ASSERT_TRUE(row) << section.name;
                QString painted;
                for (const QString& run : test::textsPaintedBy(row)) painted += run;
                // Runs of either direction are painted in the order they stand: what is painted is
                // the whole title, no letter cut for an ellipsis.
                EXPECT_FALSE(painted.contains(QChar(0x2026))) << section.name << ": " << painted.toStdString();
                EXPECT_EQ(painted.size(), row->accessibleName().size()) << section.name << ": " << painted.toStdString();
            }
        }
    }
}

} // namespace
} // namespace kelvo::settings_pages_test
