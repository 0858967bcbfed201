#include <QAccessible>
#include <QApplication>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/lists/ListView.h"
#include "support/AccessibleTree.h"
#include "support/TreeWatch.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using namespace test;

// A list whose rows each open something, as a screen's list of records.
class RecordList : public ListView {
protected:
    [[nodiscard]] bool pressable(const QModelIndex&) const override { return true; }
};

std::string description(QAccessibleInterface* face) {
    return face ? face->text(QAccessible::Description).toStdString() : std::string();
}

// What an action did is said by the element that has the keys once they settle, before its own
// description, told to a screen reader as a change; the keys moving on leave it behind, the
// control keeping its own words. A button's element and a list's row (painted by the kit) alike.
TEST(ToldOutcomeTest, TheElementWithTheKeysSaysWhatTheActionDidUntilTheKeysMoveOn) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* exportButton = new StyledButton(&window);
    exportButton->setProps({QStringLiteral("Export PDF")});
    exportButton->setAccessibleDescription(QStringLiteral("Writes the report"));
    auto* other = new StyledButton(&window);
    other->setProps({QStringLiteral("Print")});
    QStringListModel rows(QStringList{QStringLiteral("INV-0020"), QStringLiteral("INV-0021"), QStringLiteral("INV-0022")});
    auto* list = new RecordList;
    list->setAccessibleName(QStringLiteral("Invoices"));
    list->setModel(&rows);
    for (QWidget* control : std::initializer_list<QWidget*>{exportButton, other, list}) column->addWidget(control);
    window.resize(400, 400);
    window.show();
    window.activateWindow();
    letEventsRun();
    TreeWatch watch;

    exportButton->setFocus(Qt::TabFocusReason);
    letEventsRun();
    (void)watch.reread(&window);
    ToldOutcome::tell(QStringLiteral("Exported \u201CP&L.pdf\u201D"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return description(focusedElement()) == "Exported \u201CP&L.pdf\u201D\nWrites the report"; }, 2000))
        << description(focusedElement());
    EXPECT_EQ(watch.reread(&window), std::set<std::string>{}) << "the change was not told";
    pressKey(&window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(description(QAccessible::queryAccessibleInterface(exportButton)), "Writes the report");
    EXPECT_EQ(description(focusedElement()), "");

    // A list's row, the keys on the second: it says the outcome; the next row does not.
    list->setFocus(Qt::TabFocusReason);
    pressKey(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex().row(), 1);
    (void)watch.reread(&window);
    ToldOutcome::tell(QStringLiteral("Issued INV-0021"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return description(focusedElement()) == "Issued INV-0021"; }, 2000))
        << description(focusedElement());
    EXPECT_EQ(focusedElement()->text(QAccessible::Name).toStdString(), "INV-0021");
    EXPECT_EQ(watch.reread(&window), std::set<std::string>{}) << "the change was not told";
    pressKey(list, Qt::Key_Down);
    EXPECT_EQ(focusedElement()->text(QAccessible::Name).toStdString(), "INV-0022");
    EXPECT_EQ(description(focusedElement()), "");

    // An outcome told while the keys are on their way is said where they end.
    ToldOutcome::tell(QStringLiteral("Undid: Changed PG&E"));
    other->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return description(focusedElement()) == "Undid: Changed PG&E"; }, 2000))
        << description(focusedElement());
}

} // namespace
} // namespace kelvo
