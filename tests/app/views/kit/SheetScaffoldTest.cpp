#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/Layout.h"
#include "support/OnScreen.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::isOnScreen;

// A sheet whose form grows: each key typed into its field and each click on "Add row" adds a
// row 40 high below the field. Its footer holds Save.
class GrowingSheetTest : public ::testing::TestWithParam<test::WindowSize> {
protected:
    void SetUp() override {
        window = std::make_unique<test::TestWindow>(GetParam());
        layer = OverlayLayer::of(window.get());
        auto* form = new QWidget;
        rows = new QVBoxLayout(form);
        field = new TextField;
        field->onEdited = [this](const QString&) { addRow(); };
        rows->addWidget(field);
        add = new StyledButton;
        add->setProps({QStringLiteral("Add row")});
        add->onClick = [this] { addRow(); };
        rows->addWidget(add);
        save = new StyledButton;
        save->setProps({QStringLiteral("Save"), true});
        sheet = new SheetScaffold(form, save);
        sheet->setProps({QStringLiteral("Lines")});
    }
    void TearDown() override {
        window.reset();
        test::letEventsRun();
    }
    void addRow() {
        auto* row = new QLabel(QStringLiteral("Row %1").arg(++added));
        row->setFixedHeight(40);
        rows->addWidget(row);
        last = row;
    }
    // The sheet's top, its height and its bottom edge's distance from the window's bottom.
    void expectInsideTheWindow() const {
        const QRect placed = sheet->geometry();
        EXPECT_GE(placed.top(), OverlayLayer::sheetMargin);
        EXPECT_LE(placed.bottom() + 1, window->height() - OverlayLayer::sheetMargin);
        EXPECT_TRUE(isOnScreen(save));
        EXPECT_TRUE(isOnScreen(sheet->findChild<QWidget*>(QStringLiteral("sheetTitle"))));
    }

    std::unique_ptr<test::TestWindow> window;
    OverlayLayer* layer = nullptr;
    QVBoxLayout* rows = nullptr;
    TextField* field = nullptr;
    StyledButton* add = nullptr;
    StyledButton* save = nullptr;
    SheetScaffold* sheet = nullptr;
    QLabel* last = nullptr;
    int added = 0;
};

// The sheet hangs from the window's top margin, centred across; as its form grows it grows down
// to the bottom margin, and no further: its form scrolls, with a scroll bar, while the title and
// Save stay in sight. Nothing the user works on moves.
TEST_P(GrowingSheetTest, ItGrowsDownFromItsTopThenScrollsWithItsFooterInSight) {
    layer->openSheet(sheet);
    test::letEventsRun();
    EXPECT_EQ(sheet->y(), OverlayLayer::sheetMargin);
    EXPECT_NEAR(sheet->geometry().center().x(), window->width() / 2, 1);
    EXPECT_EQ(QApplication::focusWidget(), field->editor());
    const int top = sheet->y();
    int height = sheet->height();
    const QPoint fieldAt = field->mapTo(window.get(), QPoint(0, 0));
    const int fieldWidth = field->width();

    // Key by key: each key a row, the sheet taller at once, its top and the field where they were.
    test::typeText(window.get(), QStringLiteral("abc"));
    EXPECT_EQ(field->editor()->text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::focusWidget(), field->editor());
    EXPECT_EQ(sheet->y(), top);
    EXPECT_EQ(field->mapTo(window.get(), QPoint(0, 0)), fieldAt);
    EXPECT_GT(sheet->height(), height);
    expectInsideTheWindow();

    // Click by click down to the bottom margin.
    const int cap = window->height() - OverlayLayer::sheetMargin - top;
    for (int click = 0; click < 40 && sheet->height() < cap; ++click) {
        height = sheet->height();
        test::click(add);
        EXPECT_GT(sheet->height(), height);
        EXPECT_EQ(sheet->y(), top);
        EXPECT_EQ(field->mapTo(window.get(), QPoint(0, 0)), fieldAt) << "the field moved as the form grew";
        expectInsideTheWindow();
    }
    EXPECT_EQ(sheet->height(), cap);
    EXPECT_TRUE(sheet->scrollsWhole() || isOnScreen(last)) << "the newest row lies below the sight, and nothing scrolls";

    // Past the cap: the form scrolls, the sheet stays.
    const QRect capped = sheet->geometry();
    test::click(add);
    test::click(add);
    EXPECT_EQ(sheet->geometry(), capped);
    EXPECT_TRUE(sheet->scrollsWhole());
    QScrollBar* bar = sheet->findChild<QScrollArea*>()->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    expectInsideTheWindow();
    // The scroll bar stands in the room kept for it: the field keeps its place and its width.
    EXPECT_EQ(field->mapTo(window.get(), QPoint(0, 0)), fieldAt);
    EXPECT_EQ(field->width(), fieldWidth);
    EXPECT_FALSE(isOnScreen(last));
    bar->setValue(bar->maximum());
    test::letEventsRun();
    EXPECT_TRUE(isOnScreen(last));
    EXPECT_TRUE(isOnScreen(save));
}

// A sheet made narrower or wider (a form switching its kind) takes its new width, kept in
// the middle of the window, its footer whole; its top stays. A width past the side margins
// takes of them what it needs.
TEST_P(GrowingSheetTest, ItFollowsItsWidthWithItsFooterWhole) {
    // Inside an editor's own widget, as the editors hold their scaffold.
    auto* editor = new QWidget;
    auto* column = new QVBoxLayout(editor);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(sheet);
    layer->openSheet(editor);
    test::letEventsRun();
    test::click(add);
    const int top = editor->y();
    for (const int width : {720, 440, 960, 1000}) {
        SCOPED_TRACE(width);
        SheetScaffold::Props props{QStringLiteral("Lines")};
        props.width = width;
        sheet->setProps(props);
        test::letEventsRun();
        EXPECT_EQ(editor->width(), width);
        EXPECT_EQ(sheet->width(), width);
        EXPECT_NEAR(editor->geometry().center().x(), window->width() / 2, 1);
        EXPECT_EQ(editor->y(), top);
        EXPECT_TRUE(isOnScreen(save));
        EXPECT_GE(save->width(), save->sizeHint().width()); // "Save" is not cut to "S"
    }
}

// A form shorter than a sheet's least height (one line, as a list with nothing waiting) keeps the
// sheet 300 high, its form at the top and its buttons at the foot; grown past it, the sheet
// follows its form. Drawn by itself it keeps that least height too.
TEST_P(GrowingSheetTest, AShortFormKeepsTheLeastHeightWithItsFormAtTheTop) {
    layer->openSheet(sheet);
    test::letEventsRun();
    ASSERT_LT(sheet->findChild<QWidget*>(QStringLiteral("sheetTitle"))->height() + field->height() + add->height() +
                  sheet->findChild<QWidget*>(QStringLiteral("sheetFooter"))->height(),
              KitLayout::sheetLeastHeight)
        << "the form is not short";
    EXPECT_EQ(sheet->height(), KitLayout::sheetLeastHeight);
    const QWidget* footer = sheet->findChild<QWidget*>(QStringLiteral("sheetFooter"));
    EXPECT_EQ(footer->mapTo(sheet, QPoint(0, footer->height())).y(), sheet->height()) << "the buttons left the foot";
    // Right under the title, past the form's own margin only.
    EXPECT_LE(field->mapTo(sheet, QPoint(0, 0)).y(), sheet->findChild<QWidget*>(QStringLiteral("sheetTitle"))->height() + 12)
        << "the form left the top";
    EXPECT_TRUE(isOnScreen(save));
    for (int click = 0; click < 10 && sheet->height() == KitLayout::sheetLeastHeight; ++click) test::click(add);
    EXPECT_GT(sheet->height(), KitLayout::sheetLeastHeight);
    expectInsideTheWindow();

    SheetScaffold alone(new QLabel(QStringLiteral("Nothing is waiting.")), new QLabel(QStringLiteral("Done")));
    alone.setProps({QStringLiteral("Agents are waiting for you")});
    EXPECT_EQ(alone.sizeHint().height(), KitLayout::sheetLeastHeight);
}

// A short sheet that takes Return takes Ctrl+Return too, the key every longer sheet saves with:
// a user who saves with it elsewhere is not left with a sheet that ignores the key.
TEST_P(GrowingSheetTest, ReturnAndCtrlReturnBothAcceptAShortSheetFromItsField) {
    int accepted = 0;
    acceptOnReturn(sheet, [&accepted] { ++accepted; });
    layer->openSheet(sheet);
    test::letEventsRun();
    ASSERT_EQ(QApplication::focusWidget(), field->editor());
    test::typeText(window.get(), QStringLiteral("12"));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {{Qt::Key_Return, Qt::ControlModifier},
                   {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
                   {Qt::Key_Return, Qt::NoModifier}};
    for (const auto& press : presses) {
        const int before = accepted;
        test::pressKey(window.get(), press.key, press.modifiers);
        EXPECT_EQ(accepted, before + 1) << press.key << " with " << press.modifiers.toInt();
        EXPECT_EQ(field->editor()->text(), QStringLiteral("12"));
    }
}

// Right to left the scroll bar stands at the sheet's left edge, in room kept for it there: the
// field keeps its place and width as the form starts scrolling.
TEST_P(GrowingSheetTest, RightToLeftTheScrollBarKeepsToItsRoomToo) {
    sheet->setLayoutDirection(Qt::RightToLeft);
    layer->openSheet(sheet);
    test::letEventsRun();
    const QRect before(field->mapTo(window.get(), QPoint(0, 0)), field->size());
    for (int click = 0; click < 60 && !sheet->scrollsWhole(); ++click) test::click(add);
    test::letEventsRun();
    ASSERT_TRUE(sheet->scrollsWhole());
    QScrollBar* bar = sheet->findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_LT(bar->mapTo(window.get(), QPoint(0, 0)).x(), before.left()) << "the bar stands at the left";
    EXPECT_EQ(QRect(field->mapTo(window.get(), QPoint(0, 0)), field->size()), before);
}

// Escape typed in the sheet's field, which has no use for it, runs what the opener gave the
// layer for it; a sheet opened without one simply closes.
TEST_P(GrowingSheetTest, EscapeClosesTheSheetThroughItsOpener) {
    int dismissed = 0;
    layer->openSheet(sheet, [&dismissed] { ++dismissed; });
    test::letEventsRun();
    ASSERT_EQ(QApplication::focusWidget(), field->editor());
    test::pressKey(window.get(), Qt::Key_Escape);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(layer->sheet(), sheet) << "the opener's close decides";
    layer->closeSheet(sheet);
    test::letEventsRun();

    auto* plain = new SheetScaffold(new TextField, new StyledButton);
    plain->setProps({QStringLiteral("Plain")});
    const QPointer<QWidget> opened(plain);
    layer->openSheet(plain);
    test::letEventsRun();
    test::pressKey(window.get(), Qt::Key_Escape);
    test::letEventsRun();
    EXPECT_TRUE(!opened || layer->sheet() != opened) << "Escape left the sheet open";
}

// A subtitle that wraps onto two lines takes both whole, under the whole title, in a short
// sheet that scrolls as the approvals sheet does: in the window's layer and drawn alone.
TEST_P(GrowingSheetTest, AWrappingSubtitleTakesTheHeightOfItsLines) {
    const auto shortSheet = [] {
        auto* empty = new QLabel(QStringLiteral("Nothing is waiting."));
        auto* sheet = new SheetScaffold(empty, new StyledButton);
        SheetScaffold::Props props{QStringLiteral("Agents are waiting for you"),
                                   QStringLiteral("You asked to approve these kinds of changes yourself. Each was checked "
                                                  "against the books; approving makes it exactly as shown."),
                                   640, true};
        sheet->setProps(props);
        return sheet;
    };
    const auto expectWhole = [](SheetScaffold* sheet) {
        QList<TextLabel*> labels = sheet->findChild<QWidget*>(QStringLiteral("sheetTitle"))->findChildren<TextLabel*>();
        ASSERT_EQ(labels.size(), 2);
        TextLabel* title = labels[0];
        TextLabel* subtitle = labels[1];
        ASSERT_GT(subtitle->heightForWidth(subtitle->width()), subtitle->fontMetrics().lineSpacing())
            << "the subtitle wraps at this width";
        EXPECT_GE(subtitle->height(), subtitle->heightForWidth(subtitle->width()));
        EXPECT_GE(title->height(), title->heightForWidth(title->width()));
        EXPECT_LE(title->geometry().bottom(), subtitle->geometry().top());
    };
    SheetScaffold* inLayer = shortSheet();
    layer->openSheet(inLayer);
    test::letEventsRun();
    expectWhole(inLayer);

    QWidget alone;
    auto* column = new QVBoxLayout(&alone);
    column->setContentsMargins(0, 0, 0, 0);
    SheetScaffold* drawnAlone = shortSheet();
    column->addWidget(drawnAlone);
    alone.adjustSize();
    alone.show();
    test::letEventsRun();
    expectWhole(drawnAlone);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, GrowingSheetTest, ::testing::ValuesIn(test::windowSizes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvo
