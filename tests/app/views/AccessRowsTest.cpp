// The rows, tables and charts that screens paint themselves, read as a screen reader reads them
// and worked by keys alone, in the window of the demo books at the default and the least size:
// every row an element named by the words it shows, its amount and date included, and the
// element the focus names the row the keys are on.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/l10n/AccountGroupText.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/ChartState.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/TaxesState.h"
#include "app/views/attention/AttentionBell.h"
#include "app/views/attention/AttentionList.h"
#include "app/views/attention/NeedsYouList.h"
#include "app/views/chart/ChartList.h"
#include "app/views/kit/charts/HoverSlot.h"
#include "app/views/kit/charts/HoverTooltipLayer.h"
#include "app/views/kit/pickers/ListPeriodPicker.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "app/views/ledger/JournalLinesTable.h"
#include "app/views/ledger/NewTransactionButton.h"
#include "app/views/reconciliation/StatementList.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/taxes/model/TaxesPageModel.h"
#include "core/books/WorkspaceCore.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/PaintedText.h"
#include "support/ScopedLanguage.h"
#include "support/TestWindow.h"
#include "support/TreeWatch.h"

namespace kelvo::access_rows_test {
namespace {

using namespace test;

// An amount as the rows write money: "$1,234.56", "−$80.00".
const QRegularExpression& money() {
    static const QRegularExpression pattern(QStringLiteral("[−-]?\\$[0-9,]+\\.[0-9]{2}"));
    return pattern;
}

// How often `pattern` occurs in `text`.
int occurrences(const QString& text, const QString& pattern) {
    return static_cast<int>(text.count(QRegularExpression(pattern)));
}

// The name of the element the focus names; empty without one.
QString focusedName() {
    QAccessibleInterface* face = focusedElement();
    return face ? face->text(QAccessible::Name) : QString();
}

// The first of `names` that starts with `prefix`; empty when none does.
QString startingWith(const std::vector<QString>& names, const QString& prefix) {
    const auto found = std::find_if(names.begin(), names.end(), [&](const QString& name) { return name.startsWith(prefix); });
    return found == names.end() ? QString() : *found;
}

// The chart of accounts: every listed account is an element named by its code, its name and its
// balance, every group heading by its name and count, every type heading by its title, count
// and total. Tab brings the keys to the first heading; Down, End and Home move them and the
// focus names the row they are on; Space folds a type, Return opens an account's panel.
TEST(AccessRowsTest, TheChartOfAccountsRowsAreNamedAndWorkedByKeys) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setScreen(Screen::chartOfAccounts);
        letEventsRun();
        auto* list = w.page()->findChild<ChartList*>(QStringLiteral("chartList"));
        ASSERT_TRUE(list && list->isVisible());
        const std::vector<QString> rows = childNames(list);
        ASSERT_FALSE(rows.empty()) << "the chart's rows are not in the tree";
        int accounts = 0;
        for (const Account& account : w.store->workspace().accounts) {
            if (account.isArchived) continue;
            ++accounts;
            const QString row = startingWith(rows, QString::fromStdString(account.code + ", " + account.name + ", "));
            EXPECT_FALSE(row.isEmpty()) << account.code << " " << account.name << " is not in the tree by its words";
            EXPECT_TRUE(money().match(row.split(QStringLiteral(", ")).last()).hasMatch()) << row.toStdString();
            if (account.group && !account.group->empty())
                EXPECT_FALSE(startingWith(rows, accountGroupText(*account.group) + QStringLiteral(", ")).isEmpty())
                    << "the group " << *account.group << " has no heading in the tree";
        }
        EXPECT_GE(accounts, 30);
        const QString assets = startingWith(rows, QStringLiteral("Assets, "));
        ASSERT_FALSE(assets.isEmpty()) << "no Assets heading";
        EXPECT_TRUE(money().match(assets).hasMatch()) << assets.toStdString() << " says no total";

        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
        ASSERT_TRUE(tabTo(w, QStringLiteral("chartList"))) << "Tab does not reach the chart's rows";
        EXPECT_EQ(focusedName(), rows.front()) << "the focus does not name the first row";
        QAccessibleInterface* heading = focusedElement();
        ASSERT_TRUE(heading);
        EXPECT_TRUE(heading->state().expandable && heading->state().expanded);
        pressKey(w.window.get(), Qt::Key_Down);
        EXPECT_EQ(focusedName(), rows.at(1));
        pressKey(w.window.get(), Qt::Key_End);
        EXPECT_NE(focusedName(), rows.at(1));
        pressKey(w.window.get(), Qt::Key_Home);
        EXPECT_EQ(focusedName(), rows.front());

        // Space on the heading folds its accounts away, and says so.
        pressKey(w.window.get(), Qt::Key_Space);
        EXPECT_LT(childNames(list).size(), rows.size()) << "Space did not fold the assets";
        ASSERT_TRUE(focusedElement());
        EXPECT_TRUE(focusedElement()->state().collapsed);
        pressKey(w.window.get(), Qt::Key_Space);
        EXPECT_EQ(childNames(list), rows);

        // Down to the first account, Return opens its panel.
        const Account* first = nullptr;
        for (int press = 0; press < 10 && !first; ++press) {
            pressKey(w.window.get(), Qt::Key_Down);
            for (const Account& account : w.store->workspace().accounts)
                if (focusedName().startsWith(QString::fromStdString(account.code + ", " + account.name + ", ")))
                    first = &account;
        }
        ASSERT_TRUE(first) << "Down reached no account";
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_EQ(w.store->state<ChartState>().selectedID, std::optional<Uuid>(first->id))
            << "Return did not open the account";
    }
}

// The shown widget of type T named `name` under `root`; none.
template <typename T = QWidget>
T* shownIn(QWidget* root, const QString& name) {
    for (T* widget : root->findChildren<T*>(name))
        if (widget->isVisible()) return widget;
    return nullptr;
}

// The things that need the user, in the bell's popover: every heading and item an element named
// by its words (an item's title, its line under it and its amount), headings as headings; Tab
// brings the keys to the items, which no scroll area stands before, and the focus names the
// item they are on; Down moves them; Return runs the item or asks its question first.
TEST(AccessRowsTest, TheNeedsYouRowsAreNamedAndWorkedByKeys) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        auto* bell = shownIn<AttentionBell>(w.window.get(), QStringLiteral("attentionBell"));
        ASSERT_TRUE(bell);
        bell->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_Space);
        ASSERT_TRUE(bell->list()) << "Space on the bell opened nothing";
        NeedsYouList* list = bell->list()->needsYou();
        ASSERT_TRUE(list && list->isVisible());
        for (const std::string& found : unnamedElements(w.window.get()))
            EXPECT_EQ(found.find("needsYou"), std::string::npos) << found;
        const std::vector<QString> rows = childNames(list);
        ASSERT_EQ(rows.size(), list->lines().size()) << "the popover's rows are not in the tree";
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        int items = 0;
        for (std::size_t i = 0; i < list->lines().size(); ++i) {
            const NeedsYouLine& line = list->lines()[i];
            QAccessibleInterface* row = face->child(static_cast<int>(i));
            if (line.isHeading) {
                EXPECT_EQ(row->role(), QAccessible::Heading) << rows[i].toStdString();
                continue;
            }
            ++items;
            const AttentionItem& item = list->items()[line.item];
            EXPECT_TRUE(rows[i].startsWith(item.title)) << rows[i].toStdString();
            if (!item.sub.isEmpty()) EXPECT_TRUE(rows[i].contains(item.sub)) << rows[i].toStdString();
            if (item.amount) EXPECT_TRUE(rows[i].contains(*item.amount)) << rows[i].toStdString();
        }
        ASSERT_GE(items, 2);

        ASSERT_TRUE(tabTo(w, QStringLiteral("needsYouList"), 8)) << "Tab does not reach the rows";
        const auto firstItem = std::find_if(list->lines().begin(), list->lines().end(),
                                            [](const NeedsYouLine& line) { return !line.isHeading; });
        const auto first = static_cast<std::size_t>(firstItem - list->lines().begin());
        EXPECT_EQ(focusedName(), rows[first]) << "the focus does not name the first item";
        pressKey(w.window.get(), Qt::Key_Down);
        const QString second = focusedName();
        EXPECT_NE(second, rows[first]);
        EXPECT_NE(std::find(rows.begin(), rows.end(), second), rows.end());
        pressKey(w.window.get(), Qt::Key_Up);
        EXPECT_EQ(focusedName(), rows[first]);
        // Return acts as a click: the item runs and the popover closes, or its question opens.
        const AttentionItem item = list->items()[firstItem->item];
        pressKey(w.window.get(), Qt::Key_Return);
        if (item.confirm) EXPECT_TRUE(bell->list() && bell->list()->needsYou()->askingID() == item.id);
        else EXPECT_FALSE(w.store->isAttentionOpen()) << "Return did not run " << item.title.toStdString();
        w.escape();
    }
}

// The command palette: its field and its list named, every result an element named by its title
// and detail, the selected one the focused element while the keys are in the field, following
// Down and Up; the list takes no Tab stop of its own.
TEST(AccessRowsTest, ThePalettesResultsAreNamedAndTheSelectedOneFocused) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
        auto* palette = shownIn<CommandPalette>(w.window.get(), QStringLiteral("commandPalette"));
        ASSERT_TRUE(palette) << "Ctrl+K opened no palette";
        typeText(w.window.get(), QStringLiteral("ban"));
        QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(field && field->objectName() == QStringLiteral("paletteSearch"));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
                  QStringLiteral("Search, run a command, or ask AI…"));
        auto* list = palette->findChild<QWidget*>(QStringLiteral("paletteList"));
        ASSERT_TRUE(list);
        const std::vector<QString> rows = childNames(list);
        ASSERT_EQ(rows.size(), palette->rows().size());
        ASSERT_GE(rows.size(), 2U);
        QAccessibleInterface* results = QAccessible::queryAccessibleInterface(list);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_TRUE(rows[i].startsWith(palette->rows()[i].title));
            // The section it stands in, which the list draws over the section's first row.
            EXPECT_EQ(results->child(static_cast<int>(i))->text(QAccessible::Description),
                      kelvo::tr(palette->rows()[i].section));
        }
        const auto focusedRow = [&]() -> int {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
            int focused = -1;
            for (int at = 0; at < face->childCount(); ++at)
                if (face->child(at)->state().focused) focused = focused < 0 ? at : -2;
            return focused;
        };
        EXPECT_EQ(focusedRow(), palette->selection());
        pressKey(w.window.get(), Qt::Key_Down);
        EXPECT_EQ(palette->selection(), 1);
        EXPECT_EQ(focusedRow(), 1) << "the focused result does not follow Down";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->focusChild()->text(QAccessible::Name), rows[1]);
        pressKey(w.window.get(), Qt::Key_Up);
        EXPECT_EQ(focusedRow(), 0);
        for (const std::string& found : unnamedElements(w.window.get()))
            EXPECT_EQ(found.find("CommandPalette"), std::string::npos) << found;
        pressKey(w.window.get(), Qt::Key_Escape);
        EXPECT_FALSE(w.store->isCommandMenuOpen());
    }
}

// The New transaction menu by keys: its four kinds are elements named by their title and hint,
// the list named for the menu; Down marks a kind and the focus names it; Return opens its editor.
TEST(AccessRowsTest, TheNewTransactionMenusKindsAreNamedAndTheMarkedOneFocused) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setScreen(Screen::transactions);
        letEventsRun();
        auto* button = shownIn<NewTransactionButton>(w.page(), QStringLiteral("newTransaction"));
        ASSERT_TRUE(button);
        button->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_Space);
        ASSERT_TRUE(button->isOpen()) << "Space did not open the menu";
        QWidget* menu = QApplication::focusWidget();
        ASSERT_TRUE(menu && menu->objectName() == QStringLiteral("newTransactionMenu")) << "the keys are not in the menu";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name), QStringLiteral("New transaction"));
        const std::vector<QString> kinds = childNames(menu);
        ASSERT_EQ(kinds.size(), 4U);
        EXPECT_EQ(kinds[0], QStringLiteral("Money out, ") + NewTransactionButton::hint(TransactionKind::moneyOut));
        EXPECT_EQ(kinds[3], QStringLiteral("Journal entry, ") + NewTransactionButton::hint(TransactionKind::journal));
        pressKey(w.window.get(), Qt::Key_Down);
        pressKey(w.window.get(), Qt::Key_Down);
        const QString marked = focusedName();
        EXPECT_TRUE(marked.startsWith(QStringLiteral("Money in")) || marked.startsWith(QStringLiteral("Transfer")))
            << marked.toStdString();
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(button->isOpen());
        const std::optional<EditorSheet> sheet = w.store->sheet();
        ASSERT_TRUE(sheet && std::holds_alternative<sheets::NewEntry>(*sheet)) << "Return opened no entry editor";
        EXPECT_EQ(std::get<sheets::NewEntry>(*sheet).kind,
                  marked.startsWith(QStringLiteral("Money in")) ? TransactionKind::moneyIn : TransactionKind::transfer);
        w.escape();
    }
}

// An entry's panel: its facts and its journal lines are elements named by their words, a
// line's amount after its column's heading; Tab brings the keys to the linked lines and the
// focus names the line; Return opens the line's account in the general ledger.
TEST(AccessRowsTest, AnEntrysFactsAndLinesAreNamedAndItsLinesWorkedByKeys) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setScreen(Screen::transactions);
        letEventsRun();
        auto* rows = shownIn<QAbstractItemView>(w.page(), QStringLiteral("transactionRows"));
        ASSERT_TRUE(rows);
        // The first entry's row (the first row heads its week).
        const QRect place = rows->visualRect(rows->model()->index(1, 0));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
        letEventsRun();
        ASSERT_TRUE(w.store->selectedEntryID()) << "the click selected no entry";
        auto* detail = shownIn(w.window.get(), QStringLiteral("entryDetail"));
        ASSERT_TRUE(detail) << "no entry panel";
        auto* facts = shownIn(detail, QStringLiteral("entryFacts"));
        ASSERT_TRUE(facts);
        const std::vector<QString> said = childNames(facts);
        ASSERT_FALSE(said.empty()) << "the facts are not in the tree";
        EXPECT_TRUE(said.front().startsWith(QStringLiteral("Date, "))) << said.front().toStdString();
        auto* lines = shownIn<JournalLinesTable>(detail, QStringLiteral("journalLines"));
        ASSERT_TRUE(lines);
        const std::vector<QString> named = childNames(lines);
        ASSERT_GE(named.size(), 4U) << "the lines are not in the tree";
        EXPECT_EQ(named.front(), QStringLiteral("Account, Debit, Credit"));
        for (std::size_t i = 1; i + 1 < named.size(); ++i)
            EXPECT_TRUE(QRegularExpression(QStringLiteral(", (Debit|Credit) [0-9,]+\\.[0-9]{2}")).match(named[i]).hasMatch())
                << named[i].toStdString();
        EXPECT_TRUE(named.back().startsWith(QStringLiteral("Total, Debit "))) << named.back().toStdString();

        ASSERT_TRUE(tabTo(w, QStringLiteral("journalLines"), 30)) << "Tab does not reach the lines";
        EXPECT_EQ(focusedName(), named[1]) << "the focus does not name the first line";
        pressKey(w.window.get(), Qt::Key_Down);
        EXPECT_EQ(focusedName(), named[2]);
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_EQ(w.store->screen(), Screen::generalLedger) << "Return did not open the line's account";
    }
}

// A list redrawn with nothing changed tells a screen reader nothing: its group headers (a week,
// an account, a kind of repeating payment, a statement's period) and its rows keep their names,
// and no name change is told of any element, which would have a screen reader say it again. Each
// list painted whole, scrolled a page on and back, at both sizes.
TEST(AccessRowsTest, AListRedrawnUnchangedTellsNoNameChange) {
    const struct {
        Screen screen;
        const char* list;
    } lists[] = {{Screen::transactions, "transactionRows"},
                 {Screen::generalLedger, "ledgerRows"},
                 {Screen::recurring, "recurringRows"},
                 {Screen::reconciliation, "statementList"}};
    for (const WindowSize& size : windowSizes) {
        DemoWindow w(size.size);
        for (const auto& [screen, name] : lists) {
            SCOPED_TRACE(std::string(size.name) + " " + name);
            w.store->setScreen(screen);
            letEventsRun();
            auto* list = w.page()->findChild<QAbstractItemView*>(QString::fromLatin1(name));
            ASSERT_TRUE(list && list->isVisible()) << "the list is not shown";
            ASSERT_GT(list->model()->rowCount(), 1);
            // Read once as a screen reader reads the window, then redrawn.
            TreeWatch heard;
            (void)heard.reread(w.window.get());
            (void)heard.takeNamesTold();
            list->viewport()->repaint();
            QScrollBar* bar = list->verticalScrollBar();
            const int top = bar->value();
            bar->setValue(top + bar->pageStep());
            list->viewport()->repaint();
            bar->setValue(top);
            list->viewport()->repaint();
            letEventsRun();
            EXPECT_EQ(heard.takeNamesTold(), 0U) << "a redraw told names again";
            EXPECT_EQ(heard.reread(w.window.get()), std::set<std::string>{});
        }
    }
}

// The statement list says whether each line is ticked, and follows a tick; the balance card's
// lines are named by their mark, label and amount.
TEST(AccessRowsTest, TheStatementLinesSayTheirTicksAndTheBalanceLinesTheirWords) {
    DemoWindow w(QSize(1440, 900));
    w.store->setScreen(Screen::reconciliation);
    letEventsRun();
    auto* list = shownIn<StatementListView>(w.page(), QStringLiteral("statementList"));
    ASSERT_TRUE(list) << "the demo books show no statement";
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    int lines = 0;
    std::optional<int> first;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QAccessibleInterface* cell = face->child(row);
        ASSERT_TRUE(cell);
        const bool line = list->lineAt(row).has_value();
        EXPECT_EQ(cell->state().checkable, line) << cell->text(QAccessible::Name).toStdString();
        if (!line) continue;
        ++lines;
        if (!first) first = row;
        const bool tick = list->model()->data(list->model()->index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
        EXPECT_EQ(cell->state().checked, tick);
        EXPECT_TRUE(money().match(cell->text(QAccessible::Name)).hasMatch()) << cell->text(QAccessible::Name).toStdString();
    }
    ASSERT_GT(lines, 0);
    const bool before = face->child(*first)->state().checked;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(list->model()->index(*first, 0)).center());
    letEventsRun();
    EXPECT_NE(QAccessible::queryAccessibleInterface(list)->child(*first)->state().checked, before) << "the tick is not said";

    int balance = 0;
    for (const QString& label : {QStringLiteral("Ticked balance"), QStringLiteral("Statement ending balance")})
        for (QWidget* widget : w.page()->findChildren<QWidget*>())
            if (widget->isVisible() && widget->accessibleName().contains(label) &&
                money().match(widget->accessibleName()).hasMatch())
                ++balance;
    EXPECT_GE(balance, 1) << "the balance card's lines say no amount";
}

// A date as the rows write it: "Oct 31", "Oct 31, 2026".
const QRegularExpression& shortDate() {
    static const QRegularExpression pattern(QStringLiteral("\\b[A-Z][a-z]{2} [0-9]{1,2}\\b"));
    return pattern;
}

// The transactions' and the tax periods' rows say their date and their amount, not only their
// title.
TEST(AccessRowsTest, TransactionAndTaxPeriodRowsSayTheirDatesAndAmounts) {
    DemoWindow w(QSize(1440, 900));
    struct Case {
        Screen screen;
        const char* list;
    };
    for (const Case& shown : {Case{Screen::transactions, "transactionRows"}, Case{Screen::taxes, "taxReturnList"}}) {
        SCOPED_TRACE(shown.list);
        w.store->setScreen(shown.screen);
        letEventsRun();
        auto* list = shownIn<QAbstractItemView>(w.page(), QString::fromLatin1(shown.list));
        ASSERT_TRUE(list);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        int rows = 0;
        for (int at = 0; at < face->childCount(); ++at) {
            const QString name = face->child(at)->text(QAccessible::Name);
            ASSERT_FALSE(name.isEmpty()) << "row " << at << " has no name";
            // A heading says its period and its total; a row its date, its title and its amount.
            if (!shortDate().match(name).hasMatch()) continue;
            EXPECT_TRUE(money().match(name).hasMatch()) << name.toStdString() << " says no amount";
            if (name.split(QStringLiteral(", ")).size() >= 3) ++rows;
        }
        EXPECT_GE(rows, 2) << "no row says its date";
    }
}

// The charts say the figures they draw: Overview's cash chart each month's money in, out and net
// as its tooltip writes them, and the month's figures over it; Analytics' profit and cash charts
// each period's.
TEST(AccessRowsTest, ChartsSayTheFiguresTheyDraw) {
    DemoWindow w(QSize(1440, 900));
    w.store->setScreen(Screen::overview);
    letEventsRun();
    auto* cash = shownIn(w.page(), QStringLiteral("overviewCashChart"));
    ASSERT_TRUE(cash);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(cash);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Cash in vs out"));
    const QString figures = face->text(QAccessible::Description);
    const int months = occurrences(figures, QStringLiteral("[A-Z][a-z]+ 20[0-9]{2}: Money in [−-]?\\$[0-9,]+\\.[0-9]{2}, "
                                                           "Money out [−-]?\\$[0-9,]+\\.[0-9]{2}, Net [+−-]?\\$"));
    EXPECT_TRUE(months == 6 || months == 12) << figures.toStdString();

    w.store->setScreen(Screen::analytics);
    letEventsRun();
    struct Chart {
        const char* name;
        const char* column;
    };
    for (const Chart& chart : {Chart{"Net cash flow by month", "Cash in \\$"}, Chart{"Profit by month", "Revenue \\$"}}) {
        SCOPED_TRACE(chart.name);
        QWidget* found = nullptr;
        for (QWidget* widget : w.page()->findChildren<QWidget*>())
            if (widget->isVisible() && widget->accessibleName() == QString::fromUtf8(chart.name)) found = widget;
        ASSERT_TRUE(found) << "no chart named so";
        const QString said = QAccessible::queryAccessibleInterface(found)->text(QAccessible::Description);
        EXPECT_EQ(occurrences(said, QString::fromLatin1(chart.column)), 12) << said.toStdString();
    }
}

// The title of a column's name as the focus says it: "July 2026" of "July 2026: Money in …".
QString titleOf(const QString& spoken) { return spoken.section(QStringLiteral(": "), 0, 0); }

// Whether `widget` paints `words` (a card's title in its capitals, say).
bool paints(QWidget* widget, const QString& words) {
    const std::vector<QString> runs = textsPaintedBy(widget);
    return std::find(runs.begin(), runs.end(), words) != runs.end();
}

// Tab until the named control has the keys, from where they are in the page.
QWidget* tabToNamed(DemoWindow& w, const QString& name, std::vector<QString>* passed = nullptr) {
    return tabInPageTo(w, [&](QWidget* focus) {
        if (passed) passed->push_back(focus->objectName());
        return focus->objectName() == name;
    });
}

// The overview's cash chart worked by keys alone: Tab brings the keys to it after its 6M / 12M
// picker (one stop, whose arrows choose), on its first month, whose card it draws and whose month and figures the focus names;
// Right, End and Home move them, the card and the name following; Return opens the transactions
// of the month they are on, as a click on it does.
TEST(AccessKeysTest, TheOverviewsCashChartIsWorkedByKeysAlone) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setScreen(Screen::overview);
        letEventsRun();
        std::vector<QString> passed;
        QWidget* chart = tabToNamed(w, QStringLiteral("overviewCashChart"), &passed);
        ASSERT_TRUE(chart) << "Tab did not reach the cash chart";
        // The picker's spans are one stop, on the span shown.
        EXPECT_TRUE(std::find(passed.begin(), passed.end(), QStringLiteral("overviewChart6")) != passed.end() ||
                    std::find(passed.begin(), passed.end(), QStringLiteral("overviewChart12")) != passed.end())
            << "the chart comes before its picker";
        EXPECT_TRUE(isOnScreen(chart));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name), QStringLiteral("Cash in vs out"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chart);
        std::vector<QString> months;
        for (int child = 0; child < face->childCount(); ++child)
            if (face->child(child)->object() == nullptr) months.push_back(face->child(child)->text(QAccessible::Name));
        ASSERT_GE(months.size(), 6U) << "the months are not elements of the chart";
        const struct {
            Qt::Key key;
            std::size_t month;
        } steps[] = {{Qt::Key_unknown, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1},
                     {Qt::Key_End, months.size() - 1}, {Qt::Key_Home, 0}, {Qt::Key_Right, 1}};
        for (const auto& step : steps) {
            if (step.key != Qt::Key_unknown) pressKey(w.window.get(), step.key);
            SCOPED_TRACE(step.month);
            ASSERT_EQ(QApplication::focusWidget(), chart);
            EXPECT_EQ(focusedName(), months[step.month]);
            EXPECT_TRUE(focusedName().contains(QStringLiteral("Money in"))) << focusedName().toStdString();
            EXPECT_TRUE(paints(chart, titleOf(months[step.month]).toUpper())) << "the month's card is not drawn";
        }
        pressKey(w.window.get(), Qt::Key_Return);
        ASSERT_EQ(w.store->screen(), Screen::transactions) << "Return did not open the month's transactions";
        auto* period = shownIn<ListPeriodPicker>(w.page(), QStringLiteral("transactionsPeriod"));
        ASSERT_TRUE(period);
        EXPECT_TRUE(static_cast<QAbstractButton*>(period->picker()->titleButton())
                        ->accessibleName()
                        .contains(titleOf(months[1])))
            << "the transactions do not show " << titleOf(months[1]).toStdString();
    }
}

// The card the column of a chart built of slots that the keys are on hands to the window's
// tooltip layer, if it is on screen.
::testing::AssertionResult cardShown(DemoWindow& w) {
    auto* layer = w.window->findChild<HoverTooltipLayer*>(QString(), Qt::FindDirectChildrenOnly);
    const std::optional<QRectF> card = layer ? layer->cardRect() : std::nullopt;
    if (!card) return ::testing::AssertionFailure() << "no card is shown";
    if (!QRectF(w.window->rect()).contains(*card)) return ::testing::AssertionFailure() << "the card is cut off";
    return ::testing::AssertionSuccess();
}

// The chosen column's card as the chart's focus names it.
QString chosenIn(QWidget* chart) {
    for (const HoverSlot* slot : chart->findChildren<HoverSlot*>())
        if (slot->props().selected) return slot->props().tooltip.spoken();
    return {};
}

// The analytics charts worked by keys alone: Tab brings the keys to the profit chart and to the
// cash chart, each on its chosen month, whose card shows; Left goes to the month before, and
// Space picks it, as a click does: the page shows that month chosen, and the keys stay in the
// chart, on it.
TEST(AccessKeysTest, TheAnalyticsChartsAreWorkedByKeysAlone) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setScreen(Screen::analytics);
        letEventsRun();
        for (const char* name : {"analyticsProfitChart", "analyticsCashChart"}) {
            SCOPED_TRACE(name);
            const QString chartName = QString::fromLatin1(name);
            QWidget* chart = tabToNamed(w, chartName);
            ASSERT_TRUE(chart) << "Tab did not reach the chart";
            EXPECT_TRUE(isOnScreen(chart));
            const QString chosen = chosenIn(chart);
            ASSERT_FALSE(chosen.isEmpty());
            EXPECT_EQ(focusedName(), chosen) << "the keys do not start on the chosen month";
            EXPECT_TRUE(cardShown(w));
            pressKey(w.window.get(), Qt::Key_Left);
            const QString before = focusedName();
            ASSERT_NE(before, chosen) << "Left did not move the keys";
            EXPECT_TRUE(cardShown(w));
            pressKey(w.window.get(), Qt::Key_Space);
            QWidget* now = QApplication::focusWidget();
            ASSERT_TRUE(now && now->objectName() == chartName) << "the keys left the chart the month was picked in";
            EXPECT_TRUE(isOnScreen(now));
            EXPECT_EQ(titleOf(chosenIn(now)), titleOf(before)) << "Space did not pick the month";
            EXPECT_EQ(titleOf(focusedName()), titleOf(before)) << "the keys are not on the picked month";
        }
    }
}

// The charts of a goal's panel and of an account's panel, built of slots as the analytics cards
// are, worked by keys alone: Tab reaches each, the keys stand on its first month, whose card
// shows and whose month and figures the focus names, and Right moves them on.
TEST(AccessKeysTest, TheChartsInAGoalsAndAnAccountsPanelAreWorkedByKeysAlone) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        const struct {
            const char* name;
            std::function<void()> open;
        } panels[] = {
            {"goalChart",
             [&] {
                 w.store->setScreen(Screen::goals);
                 letEventsRun();
                 auto* rows = shownIn(w.page(), QStringLiteral("goalRows"));
                 ASSERT_TRUE(rows);
                 QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, QPoint(rows->width() / 3, 20));
                 letEventsRun();
             }},
            {"balanceHistory",
             [&] {
                 const Account& cash = *std::find_if(w.store->workspace().accounts.begin(),
                                                     w.store->workspace().accounts.end(),
                                                     [](const Account& account) { return account.code == "1010"; });
                 w.store->editState<ChartState>([&](ChartState& state) { state.selectedID = cash.id; });
                 w.store->setScreen(Screen::chartOfAccounts);
                 letEventsRun();
             }},
        };
        for (const auto& panel : panels) {
            SCOPED_TRACE(panel.name);
            panel.open();
            const QString name = QString::fromLatin1(panel.name);
            ASSERT_TRUE(shownIn(w.page(), name)) << "the panel shows no chart";
            QWidget* chart = tabToNamed(w, name);
            ASSERT_TRUE(chart) << "Tab did not reach the chart";
            EXPECT_TRUE(isOnScreen(chart));
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name).isEmpty());
            const QString first = focusedName();
            EXPECT_TRUE(first.contains(QStringLiteral(": "))) << "the focus names no month: " << first.toStdString();
            EXPECT_TRUE(cardShown(w));
            pressKey(w.window.get(), Qt::Key_Right);
            EXPECT_NE(focusedName(), first) << "Right did not move the keys";
            EXPECT_TRUE(cardShown(w));
        }
    }
}

// The workspace switcher's rows are buttons named by their words, the open books' checked; Down
// and Up move the keys from row to row inside it, and Return runs the row the keys are on.
TEST(AccessKeysTest, TheWorkspaceSwitchersRowsAreNamedAndWorkedByKeys) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        auto* button = shownIn(w.window.get(), QStringLiteral("workspaceButton"));
        ASSERT_TRUE(button);
        button->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_Space);
        auto* switcher = shownIn(w.window.get(), QStringLiteral("workspaceSwitcher"));
        ASSERT_TRUE(switcher) << "Space opened no switcher";
        for (const std::string& found : unnamedElements(w.window.get()))
            EXPECT_EQ(found.find("WorkspaceSwitcher"), std::string::npos) << found;
        std::vector<QAbstractButton*> rows;
        for (QAbstractButton* row : switcher->findChildren<QAbstractButton*>())
            if (row->isVisible()) rows.push_back(row);
        ASSERT_GE(rows.size(), 5U);
        auto* open = switcher->findChild<QAbstractButton*>(QStringLiteral("inMemory"));
        ASSERT_TRUE(open);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(open)->text(QAccessible::Name),
                  QString::fromStdString(w.store->workspace().name) + QStringLiteral(", Not saved to disk"));
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(open)->state().checked);

        rows.front()->setFocus(Qt::TabFocusReason);
        for (std::size_t at = 1; at < rows.size(); ++at) {
            pressKey(w.window.get(), Qt::Key_Down);
            EXPECT_EQ(QApplication::focusWidget(), rows[at]) << "Down did not reach " << rows[at]->objectName().toStdString();
        }
        pressKey(w.window.get(), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), rows.back()) << "Down left the switcher";
        pressKey(w.window.get(), Qt::Key_Home);
        EXPECT_EQ(QApplication::focusWidget(), rows.front());
        pressKey(w.window.get(), Qt::Key_End);
        pressKey(w.window.get(), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), rows[rows.size() - 2]);
        // Return on "Business profile…" closes the switcher and opens the settings.
        auto* profile = switcher->findChild<QAbstractButton*>(QStringLiteral("command-building.2"));
        ASSERT_TRUE(profile);
        pressKey(w.window.get(), Qt::Key_End);
        while (QApplication::focusWidget() != profile && QApplication::focusWidget() != rows.front())
            pressKey(w.window.get(), Qt::Key_Up);
        ASSERT_EQ(QApplication::focusWidget(), profile);
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.store->isSwitcherOpen());
        EXPECT_EQ(w.store->screen(), Screen::settings);
    }
}

// The menu bar as a Linux desktop opens it: Alt and each title's marked letter opens that menu,
// F10 the first, from the page and from a text field alike; Escape closes it.
TEST(AccessKeysTest, TheMenusOpenByTheirMnemonicsAndF10) {
    DemoWindow w(QSize(1440, 900));
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    w.store->setScreen(Screen::chartOfAccounts);
    letEventsRun();
    QMenuBar* bar = w.window->menuBar();
    const auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    const auto close = [&] {
        for (int press = 0; press < 3 && QApplication::activePopupWidget(); ++press) pressKey(w.window.get(), Qt::Key_Escape);
        letEventsRun();
    };
    std::set<QKeySequence> mnemonics;
    for (QAction* title : bar->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
        SCOPED_TRACE(title->text().toStdString());
        ASSERT_FALSE(mnemonic.isEmpty()) << "no mnemonic";
        EXPECT_TRUE(mnemonics.insert(mnemonic).second) << "two menus share " << mnemonic.toString().toStdString();
        for (const char* focus : {"searchText", "chartList"}) {
            QWidget* start = w.page()->findChild<QWidget*>(QString::fromLatin1(focus));
            ASSERT_TRUE(start);
            start->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(mnemonic[0].key()), mnemonic[0].keyboardModifiers());
            letEventsRun();
            EXPECT_EQ(openMenu(), title->menu()) << mnemonic.toString().toStdString() << " from " << focus;
            // One Escape closes the menu and gives the keys back where they were: the bar keeps
            // no title marked for Tab and the window's keys to go on to.
            // The key goes where the system sends it while a menu is up: to the menu.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            letEventsRun();
            EXPECT_FALSE(QApplication::activePopupWidget()) << "Escape left the menu open";
            EXPECT_EQ(bar->activeAction(), nullptr) << "Escape left the bar holding the keys";
            EXPECT_EQ(QApplication::focusWidget(), start) << "the keys did not go back to " << focus;
            close();
        }
    }
    EXPECT_EQ(mnemonics.size(), 6U);
    w.page()->findChild<QWidget*>(QStringLiteral("searchText"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    letEventsRun();
    EXPECT_EQ(openMenu(), bar->actions().front()->menu()) << "F10 did not open the first menu";
    close();
}

// No shortcut of the window, and no mnemonic of a control on any screen, takes a menu's
// mnemonic or F10 from the menu bar.
TEST(AccessKeysTest, NoScreenTakesTheMenusKeys) {
    DemoWindow w(QSize(1440, 900));
    std::set<QKeySequence> menus{QKeySequence(Qt::Key_F10)};
    for (QAction* title : w.window->menuBar()->actions()) menus.insert(QKeySequence::mnemonic(title->text()));
    std::set<std::string> taken;
    int looked = 0;
    for (const auto& screen : enumCases(Screen{})) {
        w.store->setScreen(screen.value);
        letEventsRun();
        const auto check = [&](const QKeySequence& keys, const QObject* owner) {
            looked += keys.isEmpty() ? 0 : 1;
            if (menus.contains(keys))
                taken.insert(std::string(screen.name) + ": " + keys.toString().toStdString() + " by " +
                             owner->metaObject()->className() + " '" + owner->objectName().toStdString() + "'");
        };
        for (QAbstractButton* button : w.window->findChildren<QAbstractButton*>())
            if (button->isVisible()) check(QKeySequence::mnemonic(button->text()), button);
        for (QShortcut* shortcut : w.window->findChildren<QShortcut*>())
            if (shortcut->objectName() != QStringLiteral("openMenus"))
                for (const QKeySequence& keys : shortcut->keys()) check(keys, shortcut);
        for (QAction* action : w.window->findChildren<QAction*>())
            if (!action->menu()) check(action->shortcut(), action);
    }
    std::string all;
    for (const std::string& line : taken) all += line + "\n";
    EXPECT_TRUE(taken.empty()) << all;
    EXPECT_GT(looked, 25) << "too few keys were looked at";
}

// The calendar's "Today", shown once another month is, says its word.
TEST(AccessRowsTest, CalendarsTodayIsNamed) {
    DemoWindow w(QSize(1050, 540));
    w.store->setScreen(Screen::calendar);
    letEventsRun();
    auto* next = shownIn<QAbstractButton>(w.page(), QStringLiteral("nextPeriod"));
    ASSERT_TRUE(next);
    next->setFocus(Qt::TabFocusReason);
    pressKey(w.window.get(), Qt::Key_Space);
    auto* today = shownIn(w.page(), QStringLiteral("calendarToday"));
    ASSERT_TRUE(today && today->isEnabled());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(today)->text(QAccessible::Name), QStringLiteral("Today"));
    today->setFocus(Qt::TabFocusReason);
    pressKey(w.window.get(), Qt::Key_Space);
    EXPECT_FALSE(today->isEnabled()) << "Space on Today did not come back to this month";
}

// The focus stops Tab reaches in `w`'s window from where the keys are, at most `most` presses,
// that a screen reader announces without a name: each with its class and object name.
std::vector<std::string> namelessTabStops(DemoWindow& w, int most) {
    std::vector<std::string> nameless;
    std::set<QWidget*> seen;
    for (int press = 0; press < most; ++press) {
        pressKey(w.window.get(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !seen.insert(focus).second) continue;
        if (QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).trimmed().isEmpty())
            nameless.push_back(std::string(focus->metaObject()->className()) + " '" + focus->objectName().toStdString() + "'");
    }
    return nameless;
}

// The contact editor, for a contact of the demo books: every stop Tab reaches says its name,
// the address among them.
TEST(AccessRowsTest, TheContactEditorsStopsAreNamed) {
    DemoWindow w(QSize(1440, 900));
    ASSERT_FALSE(w.store->workspace().contacts.empty());
    w.store->setSheet(sheets::EditContact{w.store->workspace().contacts.front()});
    letEventsRun();
    ASSERT_TRUE(w.layer().sheet());
    EXPECT_EQ(namelessTabStops(w, 16), std::vector<std::string>{});
    auto* address = w.layer().sheet()->findChild<QWidget*>(QStringLiteral("contactEditorAddress"));
    ASSERT_TRUE(address);
    auto* editor = address->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Name), QStringLiteral("Address"));
}

// A control every row repeats, a count and a choice as a screen reader hears them when the keys
// come to them by Tab: each told by its row (a reminder's days by the reminder, a line's field by
// its number, a provider's button by the provider), a count with its unit, a field above which
// its label stands by that label, a due day with its unit, and an account's choice with its code
// as the closed field shows it.
TEST(AccessRowsTest, RepeatedControlsAndCountsAreHeardWithTheirRowsAndWords) {
    using Open = std::function<void(DemoWindow&)>;
    const auto settings = [](SettingsSection section) {
        return Open([section](DemoWindow& w) { w.store->openSettings(section); });
    };
    const auto screen = [](Screen shown) { return Open([shown](DemoWindow& w) { w.store->setScreen(shown); }); };
    const auto sheet = [](EditorSheet opened) {
        return Open([opened](DemoWindow& w) { w.store->setSheet(opened); });
    };
    const struct {
        const char* name;
        Open open;
        bool inSheet;
        const char* heard;              ///< what the keys' element is called, a pattern
        const char* described = nullptr; ///< what it says after its name, a pattern
        const char* afterSpace = nullptr; ///< what the keys stand on once Space opened it, a pattern
    } cases[] = {
        {"a reminder's days", settings(SettingsSection::notifications), false, "^(On the day|\\d+ days?) · Bills to pay$"},
        {"a provider's button", settings(SettingsSection::agents), false, "^Add key · OpenAI$"},
        {"a rule's picker", settings(SettingsSection::bankImport), false, "^Category · AWS$"},
        {"a currency's rate to add",
         [](DemoWindow& w) {
             w.store->setToday(LocalDate(2027, 1, 5));
             w.store->openSettings(SettingsSection::currencies);
         },
         false, "^Add Dec 31 rate · SGD$"},
        {"a journal line's field", sheet(sheets::NewEntry{TransactionKind::journal, std::nullopt}), true, "^Debit · 2$"},
        {"an invoice line's field", sheet(sheets::Document{DocumentKind::invoice, std::nullopt}), true,
         "^Description · 1$"},
        {"a bill's due days", sheet(sheets::Document{DocumentKind::bill, std::nullopt}), true, "^\\d+ days$"},
        {"a filter's count", screen(Screen::transactions), false, "^Show voided$", "^\\d+ items?$"},
        {"a tab's count", screen(Screen::goals), false, "^Active$", "^\\d+ items$"},
        {"the income tax's paid field",
         [](DemoWindow& w) {
             w.store->setScreen(Screen::taxes);
             w.store->editState<TaxesState>(
                 [](TaxesState& taxes) { taxes.selected = std::string(TaxesPageModel::reserveKey); });
         },
         false, "^Paid in FY \\d{4} \\(USD\\)$"},
        {"an account to reconcile", screen(Screen::reconciliation), false, "^Account$", nullptr, "^\\d{4} · \\S"},
    };
    for (const WindowSize& size : windowSizes)
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(size.name) + " " + each.name);
            DemoWindow w(size.size);
            each.open(w);
            letEventsRun();
            const QRegularExpression heard(QString::fromUtf8(each.heard));
            const auto reached = [&](QWidget*) { return heard.match(focusedName()).hasMatch(); };
            QWidget* focus = nullptr;
            if (each.inSheet) {
                ASSERT_TRUE(w.layer().sheet());
                for (int press = 0; press < 60 && !reached(nullptr); ++press) pressKey(w.window.get(), Qt::Key_Tab);
                focus = reached(nullptr) ? QApplication::focusWidget() : nullptr;
            } else {
                focus = tabInPageTo(w, reached, 160);
            }
            if (!focus) {
                ADD_FAILURE() << "Tab came to nothing heard as " << each.heard << "; last heard "
                              << focusedName().toStdString();
                continue;
            }
            EXPECT_TRUE(isOnScreen(focus)) << widgetPlace(focus);
            if (each.described) {
                const QString said = focusedElement()->text(QAccessible::Description);
                EXPECT_TRUE(QRegularExpression(QString::fromUtf8(each.described)).match(said).hasMatch())
                    << said.toStdString();
            }
            if (each.afterSpace) {
                pressKey(w.window.get(), Qt::Key_Space);
                EXPECT_TRUE(QRegularExpression(QString::fromUtf8(each.afterSpace)).match(focusedName()).hasMatch())
                    << focusedName().toStdString();
            }
        }
}

// What the tree says is plain text, in a language drawn left to right and in one drawn right to
// left, where the drawing needs the most marks: every screen and settings section that isolates a
// name, an account, a phone or a figure where it draws it (Recurring's rows, a contact's phone,
// the tax number, the books' file type) says it without the marks that steer its direction.
TEST(AccessRowsTest, EveryScreenAndSectionSaysItsWordsWithoutDirectionMarks) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        const ScopedLanguage inLanguage(language);
        DemoWindow w(QSize(1440, 900));
        for (const auto& screen : enumCases(Screen{})) {
            if (screen.value == Screen::settings) continue;
            SCOPED_TRACE(std::string(enumName(language)) + " " + std::string(screen.name));
            w.store->setScreen(screen.value);
            letEventsRun();
            EXPECT_EQ(directionMarkedElements(w.window.get()), std::set<std::string>{});
        }
        for (const auto& section : enumCases(SettingsSection{})) {
            SCOPED_TRACE(std::string(enumName(language)) + " settings " + std::string(section.name));
            w.store->openSettings(section.value);
            letEventsRun();
            EXPECT_EQ(directionMarkedElements(w.window.get()), std::set<std::string>{});
        }
    }
}

} // namespace
} // namespace kelvo::access_rows_test
