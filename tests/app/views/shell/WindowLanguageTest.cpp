// A language chosen on the settings page while the program runs: the click that rebuilds the
// window leaves nothing running on the widgets it replaced, and the whole window (the sidebar,
// the menus, the direction) is in the new language at once.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellTestSupport.h"

#include "app/l10n/RegionPreferences.h"
#include "app/l10n/Tr.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/store/AppStoreCore.h"
#include "app/views/shell/ProgramSetting.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/settings/LanguageSettings.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/ShellView.h"
#include "core/base/EnumCases.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/AccessibleTree.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/OnScreen.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

struct WindowLanguageTest : ::testing::Test {
    // What the test changes in the process (the tables, the formats, the direction, the number
    // style) goes back.
    test::ScopedLanguage english{AppLanguage::en};
    test::ScopedNumberLocale numbers;
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    std::unique_ptr<MainWindow> window;

    WindowLanguageTest() {
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        // The program's own hooks: a language chosen installs its tables and its direction.
        options.hooks = programHooks(preferences);
        store = std::make_unique<AppStore>(test::demoSample(), std::nullopt, std::move(options));
        window = std::make_unique<MainWindow>(*store, Snapshot::programServices());
    }
    ~WindowLanguageTest() override {
        window.reset();
        store.reset();
        test::settleShell();
        Theme::setSnapshot(false);
    }

    void showAt(QSize size) {
        window->resize(size);
        window->show();
        store->openSettings(SettingsSection::language);
        test::settleShell();
    }

    // Clicks the language's card on the page, as the user does, and lets the window rebuild.
    void choose(const char* language) {
        auto* card = window->findChild<QWidget*>(QStringLiteral("language-") + QString::fromLatin1(language));
        ASSERT_NE(card, nullptr) << language;
        ASSERT_TRUE(card->isVisible()) << language;
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        test::settleShell();
    }

    // The sidebar's row for the Overview screen as a screen reader says it.
    QString sidebarOverview() const {
        auto* row = window->findChild<QWidget*>(QStringLiteral("sidebar-overview"));
        if (row == nullptr) return {};
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row);
        return face ? face->text(QAccessible::Name) : QString();
    }

    QString menuTitle(int at) const { return window->menuBar()->actions().value(at)->text(); }

    // Every text of the window a user reads or a screen reader says, shown or hidden: names,
    // tips, labels, button titles and what fields show, with the widget's class and name.
    std::vector<std::pair<std::string, QString>> everyText() const {
        std::vector<std::pair<std::string, QString>> texts;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // A language's card names the language in its own words, whatever the window's.
            if (widget->objectName().startsWith(QStringLiteral("language-"))) continue;
            const std::string place =
                std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "'";
            QStringList said{widget->accessibleName(), widget->toolTip()};
            if (auto* label = qobject_cast<QLabel*>(widget)) said << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) said << button->text();
            if (auto* field = qobject_cast<QLineEdit*>(widget)) said << field->placeholderText();
            for (const QString& text : said)
                if (!text.isEmpty()) texts.emplace_back(place, text);
        }
        return texts;
    }
};

bool hasArabicLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

TEST_F(WindowLanguageTest, ChoosingALanguageOnThePageThenQuittingRunsNothingOnTheOldWindow) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        showAt(size);
        QPointer<QWidget> oldBase = window->root()->base();
        choose("de");
        EXPECT_TRUE(oldBase.isNull()) << "the window was built again in the new language";
        EXPECT_EQ(store->language(), "de");
        // The new page is the one on screen, and still works: choosing again rebuilds again.
        choose("en");
        EXPECT_EQ(store->language(), "en");
        // A number style chosen on the page builds every screen again in its formats too.
        auto* numbers = window->findChild<ASelect*>(QStringLiteral("numberStyle"));
        ASSERT_NE(numbers, nullptr);
        QPointer<QWidget> oldPage = window->findChild<LanguageSettings*>();
        ASSERT_TRUE(test::chooseOption(numbers, QVariant(static_cast<int>(NumberStyle::dot))));
        test::settleShell();
        EXPECT_TRUE(oldPage.isNull());
        EXPECT_EQ(preferences.value("numberStyle").string(), std::string(enumName(NumberStyle::dot)));
        ASSERT_TRUE(test::chooseOption(window->findChild<ASelect*>(QStringLiteral("numberStyle")),
                                       QVariant(static_cast<int>(NumberStyle::region))));
        test::settleShell();
    }
    // Quitting: the window goes, then the store, as at the program's end.
    window->close();
    window.reset();
    test::settleShell();
    store.reset();
    test::settleShell();
}

// Chosen by the keys, a language card and a number style keep the keys once the window and
// the page are built anew: on the card of the language chosen, on the number style's field. The
// languages are one stop, heard as radio buttons with the one in use checked; the arrows move
// along them without choosing, Return chooses.
TEST_F(WindowLanguageTest, TheKeysStayOnTheLanguageAndTheNumberStyleChosen) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        showAt(size);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const auto tabTo = [this](const QString& name) -> QWidget* {
            auto* page = window->findChild<LanguageSettings*>();
            for (int press = 0; press < 4 && page && !page->isAncestorOf(QApplication::focusWidget()); ++press)
                test::pressKey(window.get(), Qt::Key_F6, Qt::ControlModifier);
            for (int press = 0; press < 40; ++press) {
                QWidget* focus = QApplication::focusWidget();
                if (focus && focus->objectName() == name) return focus;
                test::pressKey(window.get(), Qt::Key_Tab);
            }
            return nullptr;
        };
        const auto cardOf = [](const std::string& language) { return QStringLiteral("language-") + QString::fromStdString(language); };
        // Tab comes to the card in use; the arrows go on to `name` and choose nothing.
        const auto cardReached = [&](const QString& name) -> QWidget* {
            const std::string inUse = store->language();
            if (!tabTo(cardOf(inUse))) return nullptr;
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left})
                for (int press = 0; press < 12; ++press) {
                    QWidget* focus = QApplication::focusWidget();
                    if (focus && focus->objectName() == name) return store->language() == inUse ? focus : nullptr;
                    test::pressKey(window.get(), key);
                }
            return nullptr;
        };
        const auto heardChosen = [](QWidget* card) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(card);
            return face->role() == QAccessible::RadioButton && face->state().checked;
        };
        ASSERT_TRUE(tabTo(cardOf(store->language()))) << "Tab did not come to the card of the language in use";
        EXPECT_TRUE(heardChosen(QApplication::focusWidget())) << "the language in use is not heard as the chosen one";
        ASSERT_TRUE(cardReached(QStringLiteral("language-de"))) << "the keys did not reach the German card";
        EXPECT_FALSE(heardChosen(QApplication::focusWidget()));
        test::pressKey(window.get(), Qt::Key_Return);
        test::settleShell();
        ASSERT_EQ(store->language(), "de");
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->objectName(), QStringLiteral("language-de")) << "the keys went to " << focus->objectName().toStdString();
        EXPECT_TRUE(test::isOnScreen(focus));
        EXPECT_TRUE(heardChosen(focus)) << "the language chosen is not heard as the chosen one";
        // The card before it, by Left: the keys are on it once it is chosen.
        test::pressKey(window.get(), Qt::Key_Left);
        ASSERT_EQ(store->language(), "de") << "an arrow chose a language";
        test::pressKey(window.get(), Qt::Key_Return);
        test::settleShell();
        ASSERT_NE(store->language(), "de");
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), cardOf(store->language()));
        ASSERT_TRUE(cardReached(QStringLiteral("language-en")));
        test::pressKey(window.get(), Qt::Key_Return);
        test::settleShell();
        ASSERT_EQ(store->language(), "en");

        QWidget* numbers = tabTo(QStringLiteral("numberStyle"));
        ASSERT_TRUE(numbers) << "Tab did not reach the number style";
        const std::string before = preferences.value("numberStyle").string().value_or("");
        test::pressKey(window.get(), Qt::Key_Space);
        test::pressKey(window.get(), Qt::Key_Down);
        test::pressKey(window.get(), Qt::Key_Return);
        test::settleShell();
        EXPECT_NE(preferences.value("numberStyle").string().value_or(""), before) << "no other style was chosen";
        focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->objectName(), QStringLiteral("numberStyle")) << "the keys went to " << focus->objectName().toStdString();
        EXPECT_NE(focus, numbers) << "the page was not built anew";
        EXPECT_TRUE(test::isOnScreen(focus));
        ASSERT_TRUE(test::chooseOption(window->findChild<ASelect*>(QStringLiteral("numberStyle")),
                                       QVariant(static_cast<int>(NumberStyle::region))));
        test::settleShell();
    }
}

// With the chat panel open beside the page, a language chosen by the keys (Space or Return on
// its card, reached by the arrows) keeps them on that card once the window is built anew in
// it: the chat built again with the window does not take them into its message field.
TEST_F(WindowLanguageTest, WithTheChatOpenTheKeysStayOnTheLanguageChosen) {
    const struct {
        const char* name;
        Qt::Key key;
    } presses[] = {{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}};
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const auto& [name, key] : presses) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + name);
            // The chat as the program shows it, with its message field (a snapshot draws none).
            window->root()->context().setSnapshot(false);
            store->setChatOpen(true);
            showAt(size);
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            auto* page = window->findChild<LanguageSettings*>();
            ASSERT_TRUE(page);
            for (int press = 0; press < 4 && !page->isAncestorOf(QApplication::focusWidget()); ++press)
                test::pressKey(window.get(), Qt::Key_F6, Qt::ControlModifier);
            const QString inUse = QStringLiteral("language-") + QString::fromStdString(store->language());
            for (int press = 0; press < 40 && QApplication::focusWidget()->objectName() != inUse; ++press)
                test::pressKey(window.get(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), inUse) << "Tab did not reach the language in use";
            for (const Qt::Key arrow : {Qt::Key_Right, Qt::Key_Left})
                for (int press = 0; press < 12 && QApplication::focusWidget()->objectName() != QLatin1String("language-de");
                     ++press)
                    test::pressKey(window.get(), arrow);
            ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), "language-de");
            test::pressKey(window.get(), key);
            test::settleShell();
            ASSERT_EQ(store->language(), "de");
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            EXPECT_EQ(focus->objectName().toStdString(), "language-de")
                << "the keys went to " << test::widgetPlace(focus);
            choose("en");
        }
}

TEST_F(WindowLanguageTest, TheWholeWindowFollowsTheLanguageAtOnce) {
    showAt(QSize(1440, 900));
    const QString englishFile = menuTitle(0);
    const QString englishOverview = sidebarOverview();
    ASSERT_FALSE(englishOverview.isEmpty());
    choose("de");
    EXPECT_NE(menuTitle(0), englishFile) << "the menus are in German";
    EXPECT_EQ(menuTitle(0).toStdString(), kelvo::tr("&File").toStdString());
    // The menus are called as a Linux desktop calls them in German, not as another platform does.
    EXPECT_EQ(menuTitle(0), QStringLiteral("&Datei"));
    EXPECT_EQ(menuTitle(2), QStringLiteral("&Ansicht"));
    EXPECT_NE(sidebarOverview(), englishOverview) << "the sidebar is in German";
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);

    choose("ar");
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->root()->base()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->menuBar()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(menuTitle(0).toStdString(), kelvo::tr("&File").toStdString());

    choose("en");
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(menuTitle(0), englishFile);
    EXPECT_EQ(sidebarOverview(), englishOverview);
}

// The window is built in Arabic, then English is chosen: every part the window keeps through the
// change (the lock screen behind the books, the toast with its close button, the sheet layer)
// speaks English as the rebuilt screens do, also while it is hidden.
TEST_F(WindowLanguageTest, EverythingTheWindowHoldsFollowsTheLanguageHiddenPartsIncluded) {
    store->setLanguage("ar");
    window.reset();
    window = std::make_unique<MainWindow>(*store, Snapshot::programServices());
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        showAt(size);
        if (store->language() != "ar") choose("ar");
        // In Arabic: the parts under test speak it before the change.
        auto* lock = window->findChild<QWidget*>(QStringLiteral("lockScreen"));
        auto* toastClose = window->findChild<QWidget*>(QStringLiteral("toastClose"));
        ASSERT_TRUE(lock && toastClose);
        EXPECT_TRUE(hasArabicLetters(toastClose->accessibleName()));
        auto* title = lock->findChild<QLabel*>(QStringLiteral("lockTitle"));
        ASSERT_TRUE(title);
        EXPECT_TRUE(hasArabicLetters(title->text()));
        choose("en");
        for (const auto& [place, text] : everyText())
            EXPECT_FALSE(hasArabicLetters(text)) << place << " still says \"" << text.toStdString() << "\"";
        // Nor is anything written in the Arabic type (Qt's own parts aside: the menu bar's
        // overflow arrow shows no text).
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->objectName().startsWith(QStringLiteral("qt_")) ||
                widget->objectName().startsWith(QStringLiteral("language-")) ||
                (widget->parentWidget() && widget->parentWidget()->objectName().startsWith(QStringLiteral("language-"))))
                continue;
            EXPECT_NE(widget->font().family(), QStringLiteral("Noto Sans Arabic"))
                << widget->metaObject()->className() << " '" << widget->objectName().toStdString() << "'";
        }
        EXPECT_EQ(toastClose->accessibleName(), QStringLiteral("Close"));
        EXPECT_EQ(toastClose->toolTip(), QStringLiteral("Close"));
        EXPECT_EQ(title->text(), QStringLiteral("Kelvo is locked"));
        // In the English type, as a screen built in English is.
        EXPECT_EQ(title->font().family(), Theme::system(20).family());
        auto* toastText = window->findChild<QLabel*>(QStringLiteral("toastText"));
        ASSERT_TRUE(toastText);
        EXPECT_EQ(toastText->font().family(), Theme::uiMedium().family());
    }
}

// "Week starts on: Sunday" chosen on the page, as the user does, reaches every calendar: the
// date picker of Record trade, a sheet of the kit's own date field, opens on weeks from Sunday,
// the Sunday of each week in the first column with its Saturday in the same row.
TEST_F(WindowLanguageTest, TheWeekStartChosenOnThePageStartsEveryDatePickersWeeks) {
    // The program as it runs for the user, whose preferences count (a snapshot run's weeks
    // always start on Monday).
    window.reset();
    store.reset();
    AppStoreOptions options;
    options.preferences = &preferences;
    options.hooks = programHooks(preferences);
    store = std::make_unique<AppStore>(test::demoSample(), std::nullopt, std::move(options));
    window = std::make_unique<MainWindow>(*store, Snapshot::programServices());
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        showAt(size);
        ASSERT_TRUE(test::chooseOption(window->findChild<ASelect*>(QStringLiteral("weekStart")), QVariant(1)));
        test::settleShell();
        EXPECT_EQ(preferences.value("weekStart").number(), 1);
        store->setSheet(EditorSheet{sheets::NewTrade{std::nullopt, TradeKind::buy}});
        test::settleShell();
        auto* date = window->findChild<ADateField*>(QStringLiteral("tradeDate"));
        ASSERT_TRUE(date && date->isVisible());
        QTest::mouseClick(date, Qt::LeftButton);
        test::settleShell();
        auto* calendar = date->popover() ? date->popover()->findChild<MonthCalendar*>() : nullptr;
        ASSERT_TRUE(calendar);
        for (int step = 0; step < 2; ++step) {
            const LocalDate month = calendar->month();
            SCOPED_TRACE(month.toString());
            int sunday = 1;
            while (LocalDate(month.year(), month.month(), sunday).weekday() != 1) ++sunday;
            int leftmost = calendar->width();
            for (int day = 1; day <= 7; ++day) leftmost = std::min(leftmost, calendar->cellRect(day).left());
            EXPECT_EQ(calendar->cellRect(sunday).left(), leftmost) << "the Sunday stands in the first column";
            EXPECT_EQ(calendar->cellRect(sunday).top(), calendar->cellRect(sunday + 6).top()) << "with its Saturday";
            calendar->stepMonth(1);
        }
        test::pressKey(calendar, Qt::Key_Escape);
        store->setSheet(std::nullopt);
        test::settleShell();
        ASSERT_TRUE(test::chooseOption(window->findChild<ASelect*>(QStringLiteral("weekStart")), QVariant(2)));
        test::settleShell();
    }
}

// A screen's tab chosen by the keys stays through the window built anew in another language, at
// both sizes: the page shows the same tab and the keys stay on it, heard as the chosen one, in
// the new language and back in English.
TEST_F(WindowLanguageTest, AScreensTabChosenByTheKeysStaysThroughANewLanguage) {
    const struct {
        Screen screen;
        const char* tab;
    } cases[] = {{Screen::invoices, "Quotes"}, {Screen::bills, "Drafts"}, {Screen::transactions, "Money in"},
                 {Screen::journal, "Money out"},        {Screen::chartOfAccounts, "Assets"},
                 {Screen::taxes, "History"},  {Screen::aging, "Payables"}};
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const auto& [screen, tab] : cases) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + std::string(enumName(screen)));
            window->resize(size);
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            store->setScreen(screen);
            test::settleShell();
            QWidget* area = window->root()->shell()->pageArea();
            for (int press = 0; press < 4 && !area->isAncestorOf(QApplication::focusWidget()); ++press)
                test::pressKey(window.get(), Qt::Key_F6, Qt::ControlModifier);
            const auto onATab = [area] {
                QWidget* focus = QApplication::focusWidget();
                return focus && area->isAncestorOf(focus) && focus->objectName().startsWith(QLatin1String("tab:"));
            };
            for (int press = 0; press < 60 && !onATab(); ++press) test::pressKey(window.get(), Qt::Key_Tab);
            ASSERT_TRUE(onATab()) << "Tab did not reach the tabs";
            const QString wanted = QStringLiteral("tab:") + QLatin1String(tab);
            for (int press = 0; press < 6 && QApplication::focusWidget()->objectName() != wanted; ++press)
                test::pressKey(window.get(), Qt::Key_Right);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), wanted) << "Right did not reach the tab";
            for (const char* language : {"de", "en"}) {
                SCOPED_TRACE(language);
                QPointer<QWidget> before = QApplication::focusWidget();
                store->setLanguage(language);
                test::settleShell();
                EXPECT_TRUE(before.isNull()) << "the window was not built anew";
                auto* focus = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                ASSERT_TRUE(focus) << "the keys are on no button";
                EXPECT_EQ(focus->objectName(), wanted) << "the keys went to " << test::widgetPlace(focus);
                EXPECT_TRUE(focus->isChecked()) << "the page shows another tab";
                QAccessibleInterface* face = test::focusedElement();
                ASSERT_TRUE(face);
                EXPECT_TRUE(face->state().checked || face->state().selected) << "the tab is not heard as chosen";
                EXPECT_TRUE(test::isOnScreen(focus));
            }
        }
}

} // namespace
} // namespace kelvo
