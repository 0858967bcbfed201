/*
 * Lays out the kit's split view, table header, form row, empty state and scroll area at fixed
 * sizes, then checks geometry, painted pixels, accessible names and scroll bars. Content width,
 * extra amount width and the snapshot flag reach the widgets through a ViewContext, set apart from
 * the widget's own size, so a test that widens the split changes both. Geometry is read only after
 * show and a run of events, because layouts settle then. The names a FormRow gives are read
 * straight after its construction, with nothing shown.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/Scroll.h"

namespace kelvo {
namespace {

using test::pixelIs;

// A shown split 600 high with a 400 wide panel, a list that needs 560 beside it, and the panel
// switched on by the third prop. The context is declared before the split because the split is
// built from it and must be destroyed first.
struct SplitFixture {
    ViewContext context;
    DetailSplit split{context, new QLabel(QStringLiteral("list")), new QLabel(QStringLiteral("detail"))};
    explicit SplitFixture(double width) {
        // The setting is Theme's, shared by the whole process, so it is set before the props that
        // bring the panel in, and the destructor turns it off for later tests.
        Theme::setReducesMotion(true); // final states at once
        context.setContentWidth(width);
        split.resize(qRound(width), 600);
        split.setProps({400, 560, true});
        split.show();
        QApplication::processEvents();
    }
    ~SplitFixture() { Theme::setReducesMotion(false); }
};

// The limit is the sum of the two props, 400 + 560 = 960. Docked, the panel starts at 960 - 400 =
// 560, which is also the list's width.
TEST(DetailSplitTest, DocksAt960AndFloatsJustBelow) {
    SplitFixture docked(960);
    EXPECT_TRUE(docked.split.docks());
    EXPECT_EQ(docked.split.panel()->geometry(), QRect(560, 0, 400, 600));
    EXPECT_EQ(docked.split.list()->width(), 560);

    // qRound makes this widget 960 pixels wide too, so only the context's 959.99 differs: docking
    // follows the unrounded content width, not the widget's.
    SplitFixture floating(959.99);
    EXPECT_FALSE(floating.split.docks());
    EXPECT_EQ(floating.split.panel()->width(), 400);
    EXPECT_EQ(floating.split.list()->width(), floating.split.width()); // the list keeps its width beneath
}

// The panel gives up its 400 when less than 48 of the list would stay uncovered: 420 - 48 = 372.
TEST(DetailSplitTest, AFloatingPanelLeaves48OfTheList) {
    SplitFixture narrow(420);
    EXPECT_EQ(narrow.split.panel()->width(), 372);
    EXPECT_EQ(narrow.split.panel()->x(), 48);
}

TEST(DetailSplitTest, WithoutASelectionOnlyTheListShowsAndWideningMovesThePanel) {
    SplitFixture f(900);
    f.split.setProps({400, 560, false});
    EXPECT_FALSE(f.split.panel()->isVisible());
    EXPECT_EQ(f.split.list()->width(), 900);
    f.split.setProps({400, 560, true});
    // At 900 the panel would float. The context's width decides docking and the widget's size
    // gives the geometry, so both move to 1000, leaving the list 1000 - 400 = 600.
    f.context.setContentWidth(1000);
    f.split.resize(1000, 600);
    QApplication::processEvents();
    EXPECT_TRUE(f.split.docks());
    EXPECT_EQ(f.split.list()->width(), 600);
}

TEST(DetailSplitTest, ThePanelPaintsTheWindowBackgroundAndAHairlineInBothAppearances) {
    for (Appearance appearance : test::appearances) {
        SplitFixture f(800);
        // The grab comes before the expected colours are looked up, since grabIn switches Theme to
        // the appearance and Theme::color answers for the current one.
        const QImage image = test::grabIn(&f.split, appearance);
        const QRect panel = f.split.panel()->geometry();
        EXPECT_TRUE(pixelIs(image, panel.topLeft() + QPoint(200, 5), Theme::color(ColorRole::bgApp)));
        EXPECT_TRUE(pixelIs(image, panel.topLeft() + QPoint(0, 5), Theme::color(ColorRole::border)));
    }
}

// The extra goes only to a column that is both trailing and wide: 120 + 48 = 168, while the
// leading 120 and the trailing 90 keep their widths. A column given no width reports none.
TEST(TableHeaderTest, WideTrailingColumnsTakeTheAmountWidth) {
    ViewContext context;
    context.setAmountExtra(48);
    TableHeader header(context, {{QStringLiteral("Name")},
                                 {QStringLiteral("Amount"), 120, Qt::AlignTrailing},
                                 {QStringLiteral("Date"), 120, Qt::AlignLeading},
                                 {QStringLiteral("Rate"), 90, Qt::AlignTrailing}});
    EXPECT_EQ(header.columnWidth(0), std::nullopt);
    EXPECT_EQ(header.columnWidth(1), 168);
    EXPECT_EQ(header.columnWidth(2), 120);
    EXPECT_EQ(header.columnWidth(3), 90);
    EXPECT_EQ(header.height(), 32);
    // The header exists already, so this shows that it reads the extra anew instead of keeping the
    // sum from its construction.
    context.setAmountExtra(0);
    EXPECT_EQ(header.columnWidth(1), 120);
}

TEST(FormPartsTest, FormRowStacksLabelContentAndHintAndEmptyStateStaysNarrow) {
    auto* content = new QLabel(QStringLiteral("field"));
    FormRow row(TextKey("Due date"), content, TextKey("Leave empty for no due date"));
    row.resize(300, 200);
    row.show();
    QApplication::processEvents();
    const auto labels = row.findChildren<QLabel*>();
    // The content is a QLabel itself and is counted with the row's label and hint.
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Due date"));
    EXPECT_EQ(labels[0]->textFormat(), Qt::PlainText);
    EXPECT_LT(labels[0]->geometry().bottom(), content->geometry().top());
    // QRect::bottom() is the last row inside the rectangle, so the free gap is the difference less
    // one.
    EXPECT_EQ(content->geometry().top() - labels[0]->geometry().bottom() - 1, 6);

    EmptyState empty(QStringLiteral("tray"), QStringLiteral("No invoices yet"),
                     QStringLiteral("Invoices you send show here."));
    empty.resize(900, 600);
    empty.show();
    QApplication::processEvents();
    for (QLabel* label : empty.findChildren<QLabel*>()) {
        EXPECT_LE(label->width(), 360);
        // A label's geometry is relative to its parent, so the parent's x is added before
        // comparing with 450, the middle of 900.
        EXPECT_NEAR(label->geometry().center().x() + label->parentWidget()->x(), 450, 2);
    }
}

// A message that wraps shows all its lines in a real window at either size: the column is laid
// out as high as its words need at the width it is given, not at the window's width.
TEST(FormPartsTest, AnEmptyStatesWrappingMessageShowsWhole) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        test::TestWindow window(size);
        auto* layout = new QVBoxLayout(window.content());
        auto* empty = new EmptyState(QStringLiteral("repeat"), QStringLiteral("No recurring items"),
                                     QStringLiteral("Add rent, payroll, subscriptions or retainers. They fill your "
                                                    "calendar and create drafts when due."));
        layout->addWidget(empty);
        test::letEventsRun();
        const auto labels = empty->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 3u);
        QLabel* message = labels.back();
        ASSERT_TRUE(message->wordWrap());
        // Checked first because a message that fits on one line would pass the height check below
        // without testing wrapping.
        EXPECT_GT(message->heightForWidth(message->width()), message->fontMetrics().height()) << "it wraps";
        EXPECT_GE(message->height(), message->heightForWidth(message->width())) << "its last line is cut";
    }
}

// A row names the field the user types into, each of them where its content holds several
// (a price of either kind, one shown), not the first control of the content (a currency picker
// before an amount, which left the amount unnamed). A button that shows words of its own (a
// segment, "Monthly") keeps them as its name, not the row's: the row names the group it is in.
TEST(FormPartsTest, ARowNamesTheFieldsTypedInto) {
    auto* content = new QWidget;
    auto* picker = new QPushButton(QStringLiteral("USD"), content);
    auto* amount = new QLineEdit(content);
    auto* other = new QLineEdit(content);
    // A push button takes its initial focus policy from the style, so it is set here to give the
    // same result on every platform.
    for (QWidget* control : std::initializer_list<QWidget*>{picker, amount, other}) control->setFocusPolicy(Qt::StrongFocus);
    const FormRow row(QStringLiteral("Price per share"), content);
    EXPECT_EQ(amount->accessibleName(), QStringLiteral("Price per share"));
    EXPECT_EQ(other->accessibleName(), QStringLiteral("Price per share"));
    EXPECT_TRUE(picker->accessibleName().isEmpty());
    EXPECT_EQ(content->accessibleName(), QStringLiteral("Price per share"));

    auto* choices = new QWidget;
    auto* choice = new QPushButton(QStringLiteral("Monthly"), choices);
    choice->setFocusPolicy(Qt::StrongFocus);
    auto* mark = new QPushButton(choices);
    mark->setFocusPolicy(Qt::StrongFocus);
    const FormRow chosen(QStringLiteral("Repeats"), choices);
    EXPECT_TRUE(choice->accessibleName().isEmpty());
    // The accessibleName property stays empty, yet the interface still answers, because Qt falls
    // back to the button's text. A name set by the row would replace that.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Name), QStringLiteral("Monthly"));
    EXPECT_EQ(choices->accessibleName(), QStringLiteral("Repeats"));
    // A control of no words beside it is called by the row.
    EXPECT_EQ(mark->accessibleName(), QStringLiteral("Repeats"));
}

TEST(ScrollAreaTest, SnapshotRunsShowNoScrollBarsAndStartAtTheTop) {
    ViewContext context;
    ScrollArea scroll(context, ScrollArea::Axis::vertical);
    auto* content = new QWidget;
    content->setMinimumHeight(2000);
    scroll.setWidget(content);
    scroll.resize(300, 300);
    scroll.show();
    QApplication::processEvents();
    // Scrolled away from the top first, or the later check for 0 would hold without any reset. The
    // events run above give the bar its range; before that, 500 could be clamped.
    scroll.verticalScrollBar()->setValue(500);
    EXPECT_EQ(scroll.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    context.setSnapshot(true);
    EXPECT_EQ(scroll.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(scroll.verticalScrollBar()->value(), 0);
    EXPECT_EQ(scroll.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

} // namespace
} // namespace kelvo
