#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/lists/ListView.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

// A screen's list as the areas make one: the kit's base, following the window's context.
class ContextList : public ListView {
public:
    explicit ContextList(ViewContext& context) { followSnapshot(context); }
};

// A long list shows its scroll bar in the window, none while the window renders a snapshot
// (which shows the start of the list), and shows it again when the snapshot ends; a list made
// during a snapshot starts without one.
TEST(ListViewTest, ScrollBarFollowsTheWindowIntoAndOutOfASnapshot) {
    QStringList rows;
    for (int i = 0; i < 200; ++i) rows << QStringLiteral("Row %1").arg(i);
    QStringListModel model(rows);
    ViewContext context;
    const auto shown = [&model](ContextList& list) {
        list.setModel(&model);
        list.resize(640, 400);
        list.show();
        QApplication::processEvents();
    };
    ContextList list(context);
    shown(list);
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());

    context.setSnapshot(true);
    QApplication::processEvents();
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
    ContextList madeInSnapshot(context);
    shown(madeInSnapshot);
    EXPECT_FALSE(madeInSnapshot.verticalScrollBar()->isVisible());

    context.setSnapshot(false);
    QApplication::processEvents();
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_TRUE(madeInSnapshot.verticalScrollBar()->isVisible());
}

// A list of groups as the screens make them: a line whose text starts with "#" is a group's
// header, the others rows that open what they stand for; what was opened is noted.
class GroupedList : public ListView {
public:
    explicit GroupedList(QStringListModel& model) {
        setObjectName(QStringLiteral("groupedRows"));
        setAccessibleName(QStringLiteral("Rows"));
        setModel(&model);
    }
    std::vector<QString> opened;

protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override {
        return !index.data().toString().startsWith(u'#');
    }
    void press(const QModelIndex& index) override { opened.push_back(index.data().toString()); }
};

// The list in a window beside a field, so the keys can leave it.
struct ListWindow {
    QStringListModel model{{"# This week", "Acme", "Kestrel", "# Earlier", "Birch", "Cedar", "# Empty"}};
    test::TestWindow window{test::windowSizes[0]};
    QLineEdit* field = new QLineEdit(window.content());
    GroupedList* list = new GroupedList(model);
    ListWindow() {
        auto* column = new QVBoxLayout(window.content());
        column->addWidget(field);
        column->addWidget(list);
        test::letEventsRun();
    }
    [[nodiscard]] QString current() const { return list->currentIndex().data().toString(); }
    [[nodiscard]] QAccessibleInterface* row(int at) const {
        return QAccessible::queryAccessibleInterface(list)->child(at);
    }
};

// Tab into the list stops on its first row, not on the header above it; the arrows, Home and End
// step over headers; Return, Enter and Space open the current row, each once, and a header is
// never opened.
TEST(ListViewKeysTest, TheKeysMoveOverRowsAndOpenTheCurrentOne) {
    using test::pressKey;
    ListWindow w;
    w.field->setFocus(Qt::TabFocusReason);
    pressKey(&w.window, Qt::Key_Tab);
    ASSERT_TRUE(w.list->hasFocus());
    EXPECT_EQ(w.current(), QStringLiteral("Acme"));
    pressKey(&w.window, Qt::Key_Return);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* lands;
    } steps[] = {
        {Qt::Key_Down, Qt::NoModifier, "Kestrel"}, {Qt::Key_Down, Qt::NoModifier, "Birch"},
        {Qt::Key_Up, Qt::NoModifier, "Kestrel"},   {Qt::Key_End, Qt::NoModifier, "Cedar"},
        {Qt::Key_Down, Qt::NoModifier, "Cedar"},   {Qt::Key_Home, Qt::NoModifier, "Acme"},
        {Qt::Key_Up, Qt::NoModifier, "Acme"},
    };
    for (const auto& step : steps) {
        pressKey(&w.window, step.key, step.modifiers);
        EXPECT_EQ(w.current(), QString::fromUtf8(step.lands)) << "after key " << step.key;
    }
    pressKey(&w.window, Qt::Key_Down);
    pressKey(&w.window, Qt::Key_Space);
    pressKey(&w.window, Qt::Key_Down);
    pressKey(&w.window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.list->opened, (std::vector<QString>{"Acme", "Kestrel", "Birch"}));
    // A click opens the row under it.
    const QRect cedar = w.list->visualRect(w.model.index(5));
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, Qt::NoModifier, cedar.center());
    test::letEventsRun();
    const QRect header = w.list->visualRect(w.model.index(3));
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, Qt::NoModifier, header.center());
    test::letEventsRun();
    EXPECT_EQ(w.list->opened.back(), QStringLiteral("Cedar"));
    EXPECT_EQ(w.list->opened.size(), 4U) << "a click on a header opened something";
}

// To a screen reader each line is an element of the list by its words: the rows list items
// with a press that opens them, the headers plain text with no action; the current row is
// focused only while the list has the focus.
TEST(ListViewKeysTest, EachRowIsAnElementPressedByItsDefaultAction) {
    ListWindow w;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.list);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Rows"));
    // The rows come first; the list's own widgets (its scroll bars) follow them.
    const auto rows = [list] {
        int count = 0;
        while (count < list->childCount() && !list->child(count)->object()) ++count;
        return count;
    };
    ASSERT_EQ(rows(), w.model.rowCount());
    QAccessibleInterface* header = w.row(0);
    QAccessibleInterface* acme = w.row(1);
    EXPECT_EQ(header->text(QAccessible::Name), QStringLiteral("# This week"));
    EXPECT_EQ(header->role(), QAccessible::StaticText);
    ASSERT_TRUE(header->actionInterface());
    EXPECT_TRUE(header->actionInterface()->actionNames().isEmpty());
    EXPECT_EQ(acme->text(QAccessible::Name), QStringLiteral("Acme"));
    EXPECT_EQ(acme->role(), QAccessible::ListItem);
    ASSERT_TRUE(acme->actionInterface());
    ASSERT_EQ(acme->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    acme->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.list->opened, (std::vector<QString>{"Acme"}));

    w.list->setFocus(Qt::TabFocusReason);
    test::letEventsRun();
    ASSERT_EQ(w.current(), QStringLiteral("Acme"));
    EXPECT_TRUE(acme->state().focused);
    EXPECT_EQ(list->focusChild(), acme);
    // The field takes the focus: the row the list's keys stand on is no longer focused.
    w.field->setFocus(Qt::TabFocusReason);
    test::letEventsRun();
    EXPECT_FALSE(acme->state().focused);
    // The rows follow the model.
    w.model.setStringList({"Only"});
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Only"));
}

// A list whose rows stand for records, one of them the screen's choice (its panel open), as
// the screens' lists are: a press chooses the row, and the screen sets every row anew.
class ChoosingList : public ListView {
public:
    explicit ChoosingList(QStringListModel& model) : model_(model) {
        setObjectName(QStringLiteral("choosingRows"));
        setAccessibleName(QStringLiteral("Records"));
        setModel(&model);
    }
    QString chosen;
    /// The screen refreshes: the same rows, set anew.
    void refresh() { model_.setStringList(model_.stringList()); }

protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override {
        return !index.data().toString().startsWith(u'#');
    }
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override { return index.data().toString() == chosen; }
    void press(const QModelIndex& index) override {
        chosen = index.data().toString();
        refresh();
    }

private:
    QStringListModel& model_;
};

// The keys come into the list on the row whose panel is open, not on the first row; a press
// that sets the rows anew leaves them on the row pressed, so the next Down goes on from there; a
// click on a header leaves them where they were; a choice made elsewhere takes them along. The
// tree says the chosen row is the selected one.
TEST(ListViewKeysTest, TheKeysStandOnTheChosenRowAndStayWhereTheyPressed) {
    using test::pressKey;
    QStringListModel model{{"# This week", "Acme", "Kestrel", "# Earlier", "Birch", "Cedar", "Elm"}};
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        test::TestWindow window{size};
        auto* field = new QLineEdit(window.content());
        auto* list = new ChoosingList(model);
        auto* column = new QVBoxLayout(window.content());
        column->addWidget(field);
        column->addWidget(list);
        list->chosen = QStringLiteral("Birch");
        list->refresh();
        test::letEventsRun();
        const auto current = [list] { return list->currentIndex().data().toString(); };
        field->setFocus(Qt::TabFocusReason);
        pressKey(&window, Qt::Key_Tab);
        ASSERT_TRUE(list->hasFocus());
        EXPECT_EQ(current(), QStringLiteral("Birch"));
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(list);
        EXPECT_TRUE(tree->child(4)->state().selected);
        EXPECT_TRUE(tree->child(4)->state().focused);
        EXPECT_FALSE(tree->child(1)->state().selected);

        pressKey(&window, Qt::Key_Down);
        pressKey(&window, Qt::Key_Return);
        EXPECT_EQ(list->chosen, QStringLiteral("Cedar"));
        EXPECT_EQ(current(), QStringLiteral("Cedar")) << "the rows set anew lost the keys";
        pressKey(&window, Qt::Key_Down);
        pressKey(&window, Qt::Key_Space);
        EXPECT_EQ(list->chosen, QStringLiteral("Elm"));

        // Set anew with nothing chosen, the keys stay on the row they were on.
        list->chosen.clear();
        list->refresh();
        EXPECT_EQ(current(), QStringLiteral("Elm"));

        const QRect header = list->visualRect(model.index(3));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, header.center());
        test::letEventsRun();
        EXPECT_EQ(current(), QStringLiteral("Elm")) << "a click on a header took the keys";
        pressKey(&window, Qt::Key_Up);
        EXPECT_EQ(current(), QStringLiteral("Cedar"));

        // The panel's arrows chose another record.
        list->chosen = QStringLiteral("Kestrel");
        list->followChoice();
        EXPECT_EQ(current(), QStringLiteral("Kestrel"));
        EXPECT_TRUE(tree->child(2)->state().focused);
    }
}

// While the list has the focus and the user works by keys, the row the keys are on shows the
// accent ring at its edge; once the focus is elsewhere the ring is gone.
TEST(ListViewKeysTest, TheRowTheKeysAreOnShowsTheRing) {
    using test::pressKey;
    ListWindow w;
    w.field->setFocus(Qt::TabFocusReason);
    const auto edge = [&w] {
        const QRect row = w.list->visualRect(w.list->currentIndex());
        const QImage shot = w.list->viewport()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        return shot.pixelColor(QPoint(qRound(1 * ratio), qRound(row.center().y() * ratio)));
    };
    pressKey(&w.window, Qt::Key_Tab);
    pressKey(&w.window, Qt::Key_Down);
    ASSERT_TRUE(w.list->hasFocus());
    ASSERT_EQ(w.current(), QStringLiteral("Kestrel"));
    const QColor accent = Theme::color(ColorRole::accent);
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
    };
    EXPECT_TRUE(near(edge(), accent)) << edge().name().toStdString();
    pressKey(&w.window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(w.field->hasFocus());
    w.list->setCurrentIndex(w.model.index(2));
    EXPECT_FALSE(near(edge(), accent)) << "the ring stayed on a list without the focus";
}

} // namespace
} // namespace kelvo
