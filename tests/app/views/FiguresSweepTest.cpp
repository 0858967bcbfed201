// Books of seven- to nine-figure amounts and one of twenty-three digits, in dollars, euros
// written the German way, yen and Kuwaiti dinars (three decimals): every screen of the sidebar
// and every tab of its header, scrolled to their ends, the panels of the records that hold those
// amounts (opened from the palette, whose rows show them too), a new transaction's sheet and the
// bell's list, in the default window and the least one, show every figure whole, none cut short
// to its "…" nor clipped by its cell, tile or card.

#include <QAbstractScrollArea>
#include <QRegularExpression>
#include <QScrollBar>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/Screen.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/shell/CommandPalette.h"
#include "core/base/EnumCases.h"
#include "support/CutFigures.h"
#include "support/DemoWindow.h"
#include "support/LargeFigureBooks.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::figures_sweep_test {
namespace {

using namespace test;

// `books` kept in `currency` instead of dollars: every amount the same figure, every code changed.
Workspace inCurrency(const Workspace& books, const char* currency) {
    std::string text = books.encoded();
    const std::string from = "\"USD\"";
    const std::string to = std::string("\"") + currency + "\"";
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return Workspace::decode(text);
}

// The number of the entry that posts the twenty-three-digit sale.
std::string hugeEntry(const Workspace& books) {
    for (const JournalEntry& entry : books.entries)
        for (const JournalLine& line : entry.lines)
            if (line.credit == dec(huge)) return entry.number;
    ADD_FAILURE() << "no entry of the large sale";
    return {};
}

// Every cut figure the window shows now, each a failure naming where it was reached.
void expectNoneCut(DemoWindow& w, const std::string& where, const QString& shots) {
    SCOPED_TRACE(where);
    for (const std::string& cut : cutFiguresIn(w.window.get())) ADD_FAILURE() << cut;
    if (!shots.isEmpty()) {
        QString name = QString::fromStdString(where);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("-"));
        w.window->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

// The same with every list and pane of the page scrolled to its end, as the user scrolls to
// the rows a list paints only once they come into sight; then back to their tops.
void expectNoneCutToTheEnd(DemoWindow& w, const std::string& where, const QString& shots) {
    std::vector<QScrollBar*> scrolled;
    for (QAbstractScrollArea* area : w.page()->findChildren<QAbstractScrollArea*>())
        if (area->isVisible() && area->verticalScrollBar()->maximum() > 0)
            scrolled.push_back(area->verticalScrollBar());
    if (scrolled.empty()) return;
    for (QScrollBar* bar : scrolled) bar->setValue(bar->maximum());
    letEventsRun();
    expectNoneCut(w, where + " · scrolled", shots);
    for (QScrollBar* bar : scrolled) bar->setValue(0);
    letEventsRun();
}

// Ctrl+K, `query` typed, Down to the first row that names it and Return: the record opened as
// the user opens it. False when the palette shows no such row.
bool openFromThePalette(DemoWindow& w, const QString& query, const std::string& where, const QString& shots) {
    pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
    auto* palette = w.window->findChild<CommandPalette*>();
    if (!palette || !w.store->isCommandMenuOpen()) return false;
    typeText(w.window.get(), query);
    // The palette's own rows show the records' balances and amounts.
    expectNoneCut(w, where + " · palette", shots);
    const auto& rows = palette->rows();
    std::size_t at = 1;
    while (at < rows.size() && !rows[at].title.contains(query)) ++at;
    if (at >= rows.size()) {
        w.escape();
        return false;
    }
    for (std::size_t step = 0; step < at; ++step) pressKey(w.window.get(), Qt::Key_Down);
    pressKey(w.window.get(), Qt::Key_Return);
    return true;
}

TEST(FiguresSweepTest, EveryScreenShowsEveryFigureWholeInEveryWindow) {
    const LargeBooks large;
    // KELVO_FIGURES_SHOTS=<folder> keeps a picture of every state swept, to look at.
    const QString shots = qEnvironmentVariable("KELVO_FIGURES_SHOTS");
    const struct {
        const char* currency;
        AppLanguage language;
        const char* locale;
    } cases[] = {
        {"USD", AppLanguage::en, "en_US"},
        {"EUR", AppLanguage::de, "de_DE"},
        {"JPY", AppLanguage::en, "en_US"},
        {"KWD", AppLanguage::de, "de_DE"},
    };
    // The records whose panels show the large amounts, as the palette finds them.
    const std::vector<QString> records{
        QString::fromStdString(large.invoice.number),   QString::fromStdString(large.bill.number),
        QString::fromStdString(large.customer.name),    QString::fromStdString(large.supplier.name),
        QString::fromStdString(large.bank.name),        QString::fromStdString(large.books.holdings.front().name),
        QString::fromStdString(hugeEntry(large.books)),
    };
    for (const auto& c : cases) {
        const ScopedLanguage language(c.language);
        const ScopedNumberLocale numbers(Locale(c.locale), true);
        const Workspace kept = inCurrency(large.books, c.currency);
        for (const WindowSize& size : windowSizes) {
            const std::string books = std::string(c.currency) + " · " + size.name;
            DemoWindow w(size.size, kept);
            w.store->setToday(large.today);
            for (const ScreenSection& section : screenSections())
                for (const Screen screen : section.screens) {
                    const std::string where = books + " · " + std::string(enumName(screen));
                    w.store->setScreen(screen);
                    letEventsRun();
                    expectNoneCut(w, where, shots);
                    expectNoneCutToTheEnd(w, where, shots);
                    // Each tab of the screen's header, clicked.
                    std::vector<QString> tabs;
                    for (QWidget* tab : w.pageArea()->findChildren<QWidget*>())
                        if (tab->isVisible() && tab->objectName().startsWith(QStringLiteral("tab:")))
                            tabs.push_back(tab->objectName());
                    for (const QString& name : tabs) {
                        QWidget* tab = shownNamed(w, name.toUtf8().constData());
                        if (!tab) continue;
                        click(tab);
                        expectNoneCut(w, where + " · " + name.toStdString(), shots);
                        expectNoneCutToTheEnd(w, where + " · " + name.toStdString(), shots);
                    }
                }
            for (const QString& record : records) {
                const std::string where = books + " · " + record.toStdString();
                ASSERT_TRUE(openFromThePalette(w, record, where, shots)) << "the palette does not find " << where;
                letEventsRun();
                expectNoneCut(w, where, shots);
                expectNoneCutToTheEnd(w, where, shots);
                w.escape();
            }
            // A new transaction's sheet, opened by its keys: the balance of the account it draws on.
            pressKey(w.window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
            letEventsRun();
            EXPECT_TRUE(w.overlaid()) << "Ctrl+Shift+N opened no sheet";
            expectNoneCut(w, books + " · new transaction", shots);
            // Its account picker, clicked open: the accounts with their balances.
            auto* picker = shownNamed<ASelect>(w, "bankPicker");
            ASSERT_TRUE(picker) << "the sheet shows no account picker";
            click(picker);
            EXPECT_TRUE(picker->isOpen()) << "the picker opened no list";
            expectNoneCut(w, books + " · new transaction · accounts", shots);
            w.escape();
            // The bell's list of what needs the user, opened by its button.
            w.store->setScreen(Screen::overview);
            letEventsRun();
            QWidget* bell = shownNamed(w, "attentionBell");
            ASSERT_TRUE(bell);
            click(bell);
            expectNoneCut(w, books + " · bell", shots);
            w.escape();
        }
    }
}

} // namespace
} // namespace kelvo::figures_sweep_test
