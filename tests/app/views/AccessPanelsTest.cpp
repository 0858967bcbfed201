// The detail panels' painted parts, read as a screen reader reads them, in the window of the demo
// books at the default and the least size: each part said by the words it shows, amounts and
// dates as written on screen, in the order they stand; a payment's remove mark worked by keys.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/views/documents/PaymentRows.h"
#include "app/views/investments/ValueVsCostChart.h"
#include "app/views/shell/CommandPalette.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Reconciliation.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/PaintedText.h"
#include "support/TestWindow.h"
#include "support/TreeWatch.h"

namespace kelvo::access_panels_test {
namespace {

using namespace test;

// The first row of the page's first shown list, opened by keys: the list takes the keys, Return.
void openFirstRow(DemoWindow& w, Screen screen) {
    w.store->setScreen(screen);
    letEventsRun();
    for (QAbstractItemView* list : w.page()->findChildren<QAbstractItemView*>()) {
        if (!list->isVisible()) continue;
        list->setFocus(Qt::TabFocusReason);
        letEventsRun();
        pressKey(w.window.get(), Qt::Key_Return);
        return;
    }
    ADD_FAILURE() << "no list on the screen";
}

// The names of the elements directly under `widget`'s, as text a failure prints.
std::vector<std::string> rowsSaid(QWidget* widget) {
    std::vector<std::string> names;
    for (const QString& name : childNames(widget)) names.push_back(name.toStdString());
    return names;
}

// What a screen reader says of `widget` itself: its name, then its description.
QString said(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face->text(QAccessible::Name) + u'|' + face->text(QAccessible::Description);
}

// The painted runs of `widget` that match `pattern`, in the order drawn.
QStringList paintedMatching(QWidget* widget, const QString& pattern) {
    QStringList runs;
    for (const QString& run : textsPaintedBy(widget))
        if (QRegularExpression(pattern).match(run).hasMatch()) runs << run;
    return runs;
}

// The demo's August retainer invoice, paid in full on September 11 in a period still open.
const BusinessDocument* paidRetainer(const Workspace& books) {
    for (const BusinessDocument& document : books.documents)
        for (const Payment& payment : document.payments)
            if (payment.date == LocalDate(2026, 9, 11)) return &document;
    return nullptr;
}

// A paid invoice, opened from the palette by its number: its payments are a list called
// "Payments", its payment row said by the row's
// words as shown, kind and date, account, amount (in the document's currency, as the card shows
// it without its sign); Tab from the panel's header comes to the
// rows, the keys stand on the row's remove mark, and Space asks whether to remove that payment.
// When a finished reconciliation ticked the payment's bank line the books would refuse the
// removal, so Space says why in place of the question, and nothing is asked or removed.
TEST(AccessPanelsTest, APaymentIsSaidAsShownAndItsRemoveMarkIsPressedByKeys) {
    const struct {
        const char* name;
        bool reconciled;
    } cases[] = {{"open", false}, {"reconciled", true}};
    for (const WindowSize& size : windowSizes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + " " + c.name);
            DemoWindow w(size.size);
            // The demo's books are closed through September: a payment in a closed period offers
            // no remove mark, so the period is opened again first.
            w.store->perform(QStringLiteral("Couldn’t reopen"), [](Workspace& books) { books.closedThrough.reset(); });
            letEventsRun();
            const BusinessDocument* paid = paidRetainer(w.store->workspace());
            ASSERT_TRUE(paid);
            const QString number = QString::fromStdString(paid->number);
            // The demo reconciles its bank every month: the payment's lines are ticked off in
            // every reconciliation first, and only the reconciled case ticks them in a finished one.
            const Payment payment = paid->payments.front();
            w.store->perform(QStringLiteral("Couldn’t reconcile"), [&](Workspace& books) {
                std::set<Uuid> lines;
                for (const JournalEntry& entry : books.entries)
                    if (entry.id == payment.entryID)
                        for (const JournalLine& line : entry.lines) lines.insert(line.id);
                for (std::size_t i = 0; i < books.reconciliations.size(); ++i) {
                    Reconciliation unticked = books.reconciliations[i];
                    for (const Uuid& line : lines) unticked.clearedLineIDs.erase(line);
                    books.reconciliations.replace(i, std::move(unticked));
                }
                if (!c.reconciled) return;
                Reconciliation finished;
                finished.id = Uuid::random();
                finished.accountID = payment.bankAccountID;
                finished.clearedLineIDs = lines;
                finished.completedOn = LocalDate(2026, 9, 30);
                books.reconciliations.append(finished);
            });
            letEventsRun();
            const Workspace before = w.store->workspace();
            pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
            ASSERT_TRUE(w.store->isCommandMenuOpen()) << "Ctrl+K opened no palette";
            typeText(w.window.get(), number);
            auto* palette = w.window->findChild<CommandPalette*>();
            ASSERT_TRUE(palette && palette->rows().size() >= 2);
            ASSERT_TRUE(palette->rows()[1].title.startsWith(number));
            pressKey(w.window.get(), Qt::Key_Down);
            pressKey(w.window.get(), Qt::Key_Return);
            auto* payments = shownNamed<PaymentRows>(w, "documentPayments");
            ASSERT_TRUE(payments) << "the invoice's panel shows no payments";
            EXPECT_EQ(rowsSaid(payments),
                      std::vector<std::string>{"Received · Sep 11, 2026, 1010 · Mercury Checking, 22,500.00"});
            // A stop of Tab, called by the section it stands in.
            EXPECT_EQ(said(payments).toStdString(), "Payments|");

            // Tab goes on from the header's Close through the panel (the window's Tab round does
            // not come into a list's panel yet).
            QWidget* close = shownNamed(w, "documentPanelClose");
            ASSERT_TRUE(close);
            close->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(tabTo(w, QStringLiteral("documentPayments"), 30)) << "Tab does not reach the payments";
            QAccessibleInterface* heard = focusedElement();
            ASSERT_TRUE(heard);
            EXPECT_EQ(heard->role(), QAccessible::Button);
            EXPECT_EQ(heard->text(QAccessible::Name), QStringLiteral("Remove payment"));
            EXPECT_EQ(heard->parent()->text(QAccessible::Name), childNames(payments).front());
            pressKey(w.window.get(), Qt::Key_Space);
            const std::optional<Confirmation> asked = w.store->confirmation();
            if (c.reconciled) {
                EXPECT_FALSE(asked) << "asked to remove a payment the books refuse to remove";
                const std::optional<AlertMessage>& told = w.store->alert();
                ASSERT_TRUE(told) << "Space said nothing";
                EXPECT_EQ(told->title, QStringLiteral("Couldn’t remove the payment"));
                EXPECT_EQ(told->message,
                          QStringLiteral("That payment is in a finished reconciliation. Reopen the reconciliation first."));
                w.store->setAlert(std::nullopt);
            } else {
                ASSERT_TRUE(asked) << "Space on the remove mark asked nothing";
                EXPECT_EQ(asked->button, QStringLiteral("Remove payment"));
                EXPECT_FALSE(w.store->alert());
            }
            EXPECT_EQ(w.store->workspace(), before) << "the books changed before any answer";
            w.store->setConfirmation(std::nullopt);
            letEventsRun();
        }
}

// A tax return's panel and a holding's, opened from their lists by keys. The return's figures
// card says each row as it reads, operator, label and amount; its timeline each step's label
// and date or state, in the order they stand; the fold of "How it’s calculated" the codes and
// lines beside its title. The holding's big figure is called by the amount it draws, and its
// chart by its title, described by each month's value and cost dated as the books write a day,
// then its axis's amounts as the axis draws them, then its caption.
TEST(AccessPanelsTest, ATaxReturnsAndAHoldingsPanelsSayTheirFiguresAsShown) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        openFirstRow(w, Screen::taxes);
        QWidget* card = shownNamed(w, "returnCard");
        QWidget* timeline = shownNamed(w, "filingTimeline");
        QWidget* how = shownNamed(w, "taxHowHeader");
        ASSERT_TRUE(card && timeline && how) << "the first return's panel is not shown";
        EXPECT_EQ(rowsSaid(card), (std::vector<std::string>{"Payments withheld on $28,500.00",
                                                            "+ Tax withheld · 5% $1,425.00", "Net owed $1,425.00"}));
        EXPECT_EQ(rowsSaid(timeline),
                  (std::vector<std::string>{"Period ends Dec 31", "Due Jan 15", "Filed not yet", "Paid not yet"}));
        EXPECT_EQ(said(how), QStringLiteral("How it’s calculated|WHT-5 · 3 lines"));

        openFirstRow(w, Screen::investments);
        QWidget* figure = shownNamed(w, "holdingPanelFigure");
        QWidget* chart = shownNamed(w, "holdingChart");
        ASSERT_TRUE(figure && chart) << "the first holding's panel shows no chart";
        EXPECT_EQ(said(figure), QStringLiteral("$14,040.00|"));
        EXPECT_EQ(textsPaintedBy(figure), std::vector<QString>{QStringLiteral("$14,040.00")});
        const QString axis = paintedMatching(chart, QStringLiteral("^\\$[0-9.,]+K?$")).join(QStringLiteral(", "));
        EXPECT_EQ(axis, QStringLiteral("$10K"));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name), QStringLiteral("Value vs cost"));
        const QString described = QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description);
        EXPECT_TRUE(described.startsWith(QStringLiteral("Dec 31, 2024: Value $10,776.20, Cost $8,200.00; "
                                                        "Nov 30, 2025: Value $12,500.00, Cost $8,200.00; ")))
            << described.toStdString();
        EXPECT_TRUE(described.endsWith(QStringLiteral("; Oct 31, 2026: Value $14,040.00, Cost $8,200.00; Scale: ") + axis +
                                       QStringLiteral("; The gap between the lines is your gain.")))
            << described.toStdString();
        EXPECT_EQ(described.count(QRegularExpression(QStringLiteral(": Value \\$[0-9,]+\\.[0-9]{2}, Cost "))), 13)
            << "the first trade's month and the last twelve";
    }
}

// The chart says one figure a month, the month's last point's: a price or a trade inside a
// month draws a point on the line, but the month is said by where it ends. Points of the same
// day of two years apart are two months.
TEST(AccessPanelsTest, AHoldingsChartSaysEachMonthByItsLastPoint) {
    const auto day = [](const char* text) { return *LocalDate::parse(text); };
    const std::vector<ValueCostPoint> points{{day("2025-01-31"), 900, 1000},   {day("2026-01-15"), 1000, 1000},
                                             {day("2026-01-31"), 1100.5, 1000}, {day("2026-02-10"), 900, 1500},
                                             {day("2026-02-28"), 950, 1500}};
    TestWindow window(windowSizes[0]);
    auto* chart = new ValueVsCostChart(points, CurrencyCode::usd(), window.content());
    chart->resize(360, chart->sizeHint().height());
    chart->show();
    letEventsRun();
    const QString axis = paintedMatching(chart, QStringLiteral("^\\$[0-9.,]+K?$")).join(QStringLiteral(", "));
    EXPECT_FALSE(axis.isEmpty());
    EXPECT_EQ(said(chart), QStringLiteral("Value vs cost|Jan 31, 2025: Value $900.00, Cost $1,000.00; "
                                          "Jan 31, 2026: Value $1,100.50, Cost $1,000.00; "
                                          "Feb 28, 2026: Value $950.00, Cost $1,500.00; Scale: ") +
                              axis + QStringLiteral("; The gap between the lines is your gain."));
}

// The sidebar's top as a screen reader keeps it while the sidebar folds to icons for the chat and
// unfolds again: the workspace switcher ("Kelvo Studio") stands in the same element in both forms
// and inside it, so the place a screen reader keeps for it holds; the page's sidebar button says
// one text, what it does now, its tooltip no second one; and every change is told.
TEST(AccessPanelsTest, TheSidebarsTopKeepsItsPlacesAndSaysOneTextFoldedOrNot) {
    DemoWindow w(QSize(1440, 900));
    TreeWatch heard;
    w.store->setChatOpen(false);
    letEventsRun();
    (void)heard.reread(w.window.get());
    QWidget* switcher = shownNamed(w, "workspaceButton");
    ASSERT_TRUE(switcher);
    QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(switcher)->parent();
    ASSERT_TRUE(holder);
    QObject* holdingObject = holder->object();
    const struct {
        bool chat;
        const char* toggle;
    } forms[] = {{true, "Show sidebar"}, {false, "Hide sidebar"}, {true, "Show sidebar"}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.chat ? "folded for the chat" : "unfolded");
        w.store->setChatOpen(form.chat);
        letEventsRun();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(switcher);
        ASSERT_TRUE(face->parent());
        EXPECT_EQ(face->parent()->object(), holdingObject) << "the switcher moved to another element";
        EXPECT_TRUE(face->parent()->rect().contains(face->rect())) << "the switcher lies outside what holds it";
        auto* toggle = shownNamed(w, "sidebarToggle");
        ASSERT_TRUE(toggle);
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(toggle);
        EXPECT_EQ(said->text(QAccessible::Name), kelvo::tr(form.toggle));
        EXPECT_EQ(said->text(QAccessible::Description), QString()) << "a second text beside its name";
        EXPECT_EQ(heard.reread(w.window.get()), std::set<std::string>{});
    }
}

} // namespace
} // namespace kelvo::access_panels_test
