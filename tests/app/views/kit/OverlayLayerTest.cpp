#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "KitTestSupport.h"
#include "app/views/kit/AlertCard.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/FormHost.h"
#include "support/AccessibleTree.h"
#include "support/DesktopFocus.h"
#include "support/FocusNews.h"
#include "support/OnScreen.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::pixelIs;

QWidget* popoverContent(const char* name) {
    auto* content = new QLabel(QString::fromLatin1(name));
    content->setObjectName(QString::fromLatin1(name));
    content->setFixedSize(160, 90);
    return content;
}

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(1000, 800);
        window.setCentralWidget(new QWidget);
        anchor = new StyledButton(window.centralWidget());
        anchor->setProps({QStringLiteral("Open")});
        anchor->setGeometry(100, 100, 80, 28);
        window.show();
        QApplication::processEvents();
        layer = OverlayLayer::of(&window);
    }
    QMainWindow window;
    StyledButton* anchor = nullptr;
    OverlayLayer* layer = nullptr;
};

TEST_F(OverlayTest, APopoverOpensFreshBelowItsAnchorAndClosesOnAnOutsideClickAlone) {
    int made = 0;
    int closed = 0;
    int anchorClicks = 0;
    anchor->onClick = [&anchorClicks] { ++anchorClicks; };
    const auto open = [&] {
        return layer->openPopover(
            anchor, Edge::bottom,
            [&made] {
                ++made;
                return popoverContent("list");
            },
            [&closed] { ++closed; });
    };
    PopoverSurface* surface = open();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(surface->geometry().top(), anchor->geometry().bottom() + 1);
    EXPECT_EQ(surface->content()->objectName(), QStringLiteral("list"));

    // A click outside closes it and reaches nothing else, not even the anchor below.
    QTest::mouseClick(anchor, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(anchorClicks, 0);
    EXPECT_TRUE(layer->popovers().empty());

    // Opening again builds new content; a click inside keeps it open; Esc closes it.
    QPointer<PopoverSurface> second = open();
    EXPECT_EQ(made, 2);
    QTest::mouseClick(second->content(), Qt::LeftButton);
    EXPECT_EQ(layer->popovers().size(), 1u);
    QTest::keyClick(second->content(), Qt::Key_Escape);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(layer->popovers().empty());
}

// Return answers an alert with the button the keys moved to, as Space does, and with the default
// button while none has the focus; it did nothing on a focused button of an alert without a
// default one ("Discard your changes?").
TEST_F(OverlayTest, ReturnPressesTheAlertsFocusedButtonElseItsDefault) {
    using Role = AlertCard::Role;
    for (const bool withDefault : {false, true}) {
        SCOPED_TRACE(withDefault);
        std::string pressed;
        AlertCard card(QStringLiteral("Discard your changes?"), QString(),
                       {{QStringLiteral("Cancel"), Role::cancel, [&] { pressed = "cancel"; }},
                        {QStringLiteral("Discard"), withDefault ? Role::defaultAction : Role::destructive,
                         [&] { pressed = "discard"; }}},
                       window.centralWidget());
        card.show();
        card.setFocus();
        QApplication::processEvents();
        QTest::keyClick(&card, Qt::Key_Return);
        EXPECT_EQ(pressed, withDefault ? "discard" : "");
        for (const auto& [index, answer] : {std::pair{0, "cancel"}, std::pair{1, "discard"}}) {
            pressed.clear();
            auto* button = card.findChild<QWidget*>(QStringLiteral("alertButton%1").arg(index));
            ASSERT_NE(button, nullptr);
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Return);
            EXPECT_EQ(pressed, answer);
        }
    }
}

TEST_F(OverlayTest, PopoversNestAndCloseFromTheTop) {
    PopoverSurface* outer = layer->openPopover(anchor, Edge::bottom, [] { return popoverContent("outer"); });
    PopoverSurface* inner =
        layer->openPopover(outer->content(), Edge::trailing, [] { return popoverContent("inner"); });
    EXPECT_EQ(layer->popovers().size(), 2u);
    EXPECT_GT(inner->x(), outer->x());
    // A click in the outer popover closes only the inner one.
    QTest::mouseClick(outer->content(), Qt::LeftButton);
    EXPECT_EQ(layer->popovers(), std::vector<PopoverSurface*>{outer});
    layer->openPopover(outer->content(), Edge::trailing, [] { return popoverContent("inner"); });
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_TRUE(layer->popovers().empty());
}

// A popover without room on the side asked for opens on the other side of its anchor, its
// arrow turned back toward it; with room it stays where asked. Either way it stays inside the
// window and never covers its anchor.
TEST_F(OverlayTest, PopoversStayInsideTheWindowAndFlipTheirArrowSide) {
    struct Case {
        QRect anchor;
        Edge asked;
        Edge shown;
    };
    for (const Case& c : {Case{{960, 760, 30, 28}, Edge::bottom, Edge::top},
                          Case{{400, 740, 80, 28}, Edge::bottom, Edge::top},
                          Case{{400, 20, 80, 28}, Edge::top, Edge::bottom},
                          Case{{400, 300, 80, 28}, Edge::bottom, Edge::bottom},
                          Case{{900, 300, 80, 28}, Edge::trailing, Edge::leading},
                          Case{{10, 300, 80, 28}, Edge::leading, Edge::trailing}}) {
        SCOPED_TRACE(c.anchor.y());
        SCOPED_TRACE(c.anchor.x());
        anchor->setGeometry(c.anchor);
        PopoverSurface* surface = layer->openPopover(anchor, c.asked, [] { return popoverContent("edge"); });
        const QRect box = surface->geometry();
        EXPECT_TRUE(window.rect().contains(box)) << box.x() << ',' << box.y();
        EXPECT_EQ(surface->edge(), c.shown);
        EXPECT_FALSE(box.intersects(anchor->geometry())) << box.x() << ',' << box.y();
        switch (c.shown) {
        case Edge::top: EXPECT_EQ(box.bottom() + 1, c.anchor.top()); break;
        case Edge::bottom: EXPECT_EQ(box.top(), c.anchor.bottom() + 1); break;
        case Edge::leading: EXPECT_EQ(box.right() + 1, c.anchor.left()); break;
        case Edge::trailing: EXPECT_EQ(box.left(), c.anchor.right() + 1); break;
        }
        // The content leaves the arrow's room on the side facing the anchor.
        const QRect content = surface->content()->geometry();
        EXPECT_EQ(content.size(), QSize(160, 90));
        if (c.shown == Edge::top) {
            EXPECT_EQ(content.top(), 0);
        }
        if (c.shown == Edge::leading) {
            EXPECT_EQ(content.left(), 0);
        }
        layer->closePopover(surface);
    }
}

TEST_F(OverlayTest, ASheetWithAPopoverOpenIsCapturedByAGrabInBothAppearances) {
    for (Appearance appearance : test::appearances) {
        const QColor bare = test::grabIn(&window, appearance).pixelColor(5, 5);
        auto* form = new QWidget;
        form->setMinimumHeight(200);
        auto* pick = new StyledButton(form);
        pick->setProps({QStringLiteral("Pick")});
        pick->setGeometry(0, 0, 80, 28);
        auto* footer = new StyledButton;
        footer->setProps({QStringLiteral("Done"), true});
        auto* sheet = new SheetScaffold(form, footer);
        sheet->setProps({QStringLiteral("New invoice"), QStringLiteral("Draft"), 560});
        layer->openSheet(sheet);
        QApplication::processEvents();
        EXPECT_EQ(sheet->width(), 560);
        EXPECT_GE(sheet->height(), 300);
        EXPECT_NEAR(sheet->geometry().center().x(), window.rect().center().x(), 1);

        PopoverSurface* surface = layer->openPopover(pick, Edge::bottom, [] { return popoverContent("menu"); });
        QApplication::processEvents();
        const QImage image = test::grabIn(&window, appearance);
        const QPoint inPopover = surface->geometry().center() + QPoint(70, 0);
        EXPECT_TRUE(pixelIs(image, inPopover, Theme::color(ColorRole::bgElevated)));
        // The scrim darkens the window outside the sheet.
        const QColor outside = image.pixelColor(5, 5);
        EXPECT_LT(outside.lightness(), bare.lightness());

        // A click on the scrim closes the popover and keeps the sheet; the window beneath takes
        // no clicks while the sheet is up.
        int clicks = 0;
        anchor->onClick = [&clicks] { ++clicks; };
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(layer->popovers().empty());
        EXPECT_EQ(layer->sheet(), sheet);
        QTest::mouseClick(layer, Qt::LeftButton, {}, anchor->geometry().center());
        EXPECT_EQ(clicks, 0);
        layer->closeSheet(sheet);
        QApplication::processEvents();
        EXPECT_EQ(layer->sheet(), nullptr);
    }
}

// A sheet closed after a save, with the save's refresh still queued, sets its controls no more:
// it goes on the next turn, and its form does not work itself out for the books the save made.
TEST_F(OverlayTest, ASheetClosedWithARefreshQueuedRefreshesNoMore) {
    auto* sheet = new QWidget;
    sheet->resize(400, 300);
    auto* form = new FormHost<int>(0, sheet);
    int refreshes = 0;
    form->onRefresh(sheet, [&refreshes] { ++refreshes; });
    layer->openSheet(sheet);
    QApplication::processEvents();
    form->edit([](int& value) { ++value; });
    QApplication::processEvents();
    EXPECT_EQ(refreshes, 2); // when bound and after the edit
    const QPointer<QWidget> closing(sheet);
    form->edit([](int& value) { ++value; });
    layer->closeSheet(sheet);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(closing.isNull());
}

// A popover floats on a soft shadow, darker below it than beside it; its edge is a hairline
// only in the dark, where no shadow would show it.
TEST_F(OverlayTest, APopoverFloatsOnItsShadowWithAnEdgeOnlyInTheDark) {
    for (Appearance appearance : test::appearances) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        const QColor window_ = test::grabIn(&window, appearance).pixelColor(600, 600);
        PopoverSurface* surface = layer->openPopover(anchor, Edge::bottom, [] { return popoverContent("menu"); });
        QApplication::processEvents();
        const QImage image = test::grabIn(&window, appearance);
        const QRect body = surface->geometry();
        // The dark edge is the outermost row; in the light that row blends the fill into the
        // shadow, so the row inside it shows there is no line.
        const bool dark = appearance == Appearance::dark;
        const QPoint edge(body.center().x(), body.bottom() - (dark ? 0 : 1));
        EXPECT_TRUE(pixelIs(image, edge, Theme::color(dark ? ColorRole::border : ColorRole::bgElevated), 10));
        const QColor below = image.pixelColor(body.center().x(), body.bottom() + 5);
        const QColor beside = image.pixelColor(body.right() + 10, body.center().y());
        const QColor far = image.pixelColor(body.center().x(), body.bottom() + 40);
        EXPECT_LT(below.lightness(), window_.lightness());
        EXPECT_LE(below.lightness(), beside.lightness());
        EXPECT_EQ(far, window_);
        layer->dismissPopovers();
        QApplication::processEvents();
    }
}

// The room is the window's: a form taller than the window less the margins scrolls, and the
// sheet stands at the top margin.
TEST_F(OverlayTest, SheetsFitTheWindowAndScrollWhenTheFormIsTooTall) {
    auto* tall = new QWidget;
    tall->setMinimumHeight(3000);
    auto* sheet = new SheetScaffold(tall, new StyledButton);
    sheet->setProps({QStringLiteral("Long form")});
    layer->openSheet(sheet);
    test::letEventsRun();
    EXPECT_TRUE(sheet->scrollsWhole());
    const int cap = window.height() - 2 * OverlayLayer::sheetMargin;
    EXPECT_EQ(sheet->geometry(),
              QRect((window.width() - sheet->width()) / 2, OverlayLayer::sheetMargin, sheet->width(), cap));
    layer->closeSheet(sheet);
}

TEST_F(OverlayTest, AScrollingPartGivesUpItsScrollingWhenTheWholeMiddleScrolls) {
    window.resize(1000, 1000);
    test::letEventsRun();
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    auto* lines = new QWidget;
    lines->setMinimumHeight(600);
    auto* part = new SheetScrollingPart(200, lines);
    column->addWidget(part);
    auto* filler = new QWidget;
    filler->setMinimumHeight(100);
    column->addWidget(filler);
    auto* sheet = new SheetScaffold(form, new StyledButton);
    sheet->setProps({QStringLiteral("Lines")});
    layer->openSheet(sheet);
    test::letEventsRun();
    EXPECT_FALSE(sheet->scrollsWhole());
    EXPECT_TRUE(part->scrollsItself());
    EXPECT_EQ(part->minimumHeight(), 200);

    filler->setMinimumHeight(1200); // now the form cannot fit
    test::letEventsRun();
    EXPECT_TRUE(sheet->scrollsWhole());
    EXPECT_FALSE(part->scrollsItself());
    EXPECT_EQ(part->minimumHeight(), 600);
    layer->closeSheet(sheet);
}

// A sheet over a page, as the app opens its editors: a form of fields and a picker button, an
// Escape and a Ctrl+Return of its own (counted), in a real window at the app's sizes.
class SheetInWindowTest : public ::testing::TestWithParam<test::WindowSize> {
protected:
    void SetUp() override {
        window = std::make_unique<test::TestWindow>(GetParam());
        pageField = new QLineEdit(window->content());
        pageField->setObjectName(QStringLiteral("pageField"));
        layer = OverlayLayer::of(window.get());
    }
    void TearDown() override {
        window.reset();
        test::letEventsRun();
    }

    struct Sheet {
        SheetScaffold* sheet = nullptr;
        StyledButton* help = nullptr; // a control ahead of the fields
        TextField* name = nullptr;
        TextField* code = nullptr;
        QLabel* note = nullptr; // shows while no popover is open
        StyledButton* save = nullptr;
    };
    // `fields`: none makes a form of buttons alone.
    Sheet openSheet(bool fields = true, const std::function<void(Sheet&)>& beforeOpening = {}) {
        Sheet made;
        auto* form = new QWidget;
        auto* column = new QVBoxLayout(form);
        made.help = new StyledButton;
        made.help->setProps({QStringLiteral("Help")});
        column->addWidget(made.help);
        if (fields) {
            made.name = new TextField;
            made.name->setObjectName(QStringLiteral("name"));
            made.code = new TextField;
            made.code->setObjectName(QStringLiteral("code"));
            column->addWidget(made.name);
            column->addWidget(made.code);
        }
        made.note = new QLabel(QStringLiteral("A note that takes room"));
        made.note->setFixedHeight(120);
        column->addWidget(made.note);
        made.save = new StyledButton;
        made.save->setProps({QStringLiteral("Save"), true});
        made.sheet = new SheetScaffold(form, made.save);
        made.sheet->setProps({QStringLiteral("Edit")});
        for (const auto& [keys, count] : {std::pair{QKeySequence(Qt::Key_Escape), &escapes},
                                          std::pair{QKeySequence(Qt::CTRL | Qt::Key_Return), &confirms}}) {
            auto* shortcut = new QShortcut(keys, made.sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
            QObject::connect(shortcut, &QShortcut::activated, made.sheet, [count] { ++*count; });
        }
        if (beforeOpening) beforeOpening(made);
        layer->openSheet(made.sheet);
        test::letEventsRun();
        return made;
    }
    // Opens a picker below `field` whose two choices write their name into it and close it;
    // while it is open the sheet's note hides (the form changes under the open picker).
    PopoverSurface* openPicker(Sheet& sheet, TextField* field) {
        PopoverSurface* surface = layer->openPopover(field, Edge::bottom, [this, field] {
            auto* list = new QWidget;
            auto* column = new QVBoxLayout(list);
            for (const char* name : {"Alpha", "Beta"}) {
                auto* choice = new StyledButton;
                choice->setObjectName(QString::fromLatin1(name));
                choice->setProps({QString::fromLatin1(name)});
                choice->onClick = [this, field, name] {
                    layer->closePopover(layer->popovers().back());
                    field->setProps({QString::fromLatin1(name)});
                };
                column->addWidget(choice);
            }
            return list;
        });
        QPointer<QLabel> note(sheet.note);
        sheet.note->hide();
        QObject::connect(surface, &QObject::destroyed, sheet.sheet, [note] {
            if (note) note->show();
        });
        test::letEventsRun();
        return surface;
    }

    std::unique_ptr<test::TestWindow> window;
    QLineEdit* pageField = nullptr;
    OverlayLayer* layer = nullptr;
    int escapes = 0;
    int confirms = 0;
};

TEST_P(SheetInWindowTest, ASheetOpensWithTheFocusInItsFirstFieldUnlessItChoseOne) {
    const Sheet plain = openSheet();
    EXPECT_EQ(QApplication::focusWidget(), plain.name->editor());
    layer->closeSheet(plain.sheet);
    test::letEventsRun();

    // A first field that opens holding a text (an edit of what is saved) has it all selected, as
    // a dialog's first field has: the keys typed at once replace it, never land inside it.
    const Sheet filled = openSheet(true, [](Sheet& sheet) { sheet.name->setProps({QStringLiteral("Harbor")}); });
    ASSERT_EQ(QApplication::focusWidget(), filled.name->editor());
    test::typeText(window.get(), QStringLiteral("Pine"));
    EXPECT_EQ(filled.name->editor()->text(), QStringLiteral("Pine"));
    layer->closeSheet(filled.sheet);
    test::letEventsRun();

    // A sheet that focused a control of its own while it was built keeps it there.
    const Sheet chosen = openSheet(true, [](Sheet& sheet) { sheet.code->editor()->setFocus(); });
    EXPECT_EQ(QApplication::focusWidget(), chosen.code->editor());
    layer->closeSheet(chosen.sheet);
    test::letEventsRun();

    // A sheet that names its first field (the name under a logo) opens there, past the fields
    // before it, and takes the keys typed at once; hidden, the name gives way to the first field.
    const Sheet named = openSheet(true, [](Sheet& sheet) { OverlayLayer::markFirstField(sheet.code); });
    ASSERT_EQ(QApplication::focusWidget(), named.code->editor());
    test::typeText(window.get(), QStringLiteral("SWP"));
    EXPECT_EQ(named.code->editor()->text(), QStringLiteral("SWP"));
    EXPECT_EQ(named.name->editor()->text(), QString());
    named.code->hide();
    OverlayLayer::focusFirstField(named.sheet);
    EXPECT_EQ(QApplication::focusWidget(), named.name->editor());
    layer->closeSheet(named.sheet);
    test::letEventsRun();

    // Without a field and with buttons alone (an alert, a question), the sheet opens on the
    // button Return presses, its default one, never on the sheet itself; where the default
    // destroys, on the first that does not.
    const Sheet buttons = openSheet(false);
    EXPECT_EQ(QApplication::focusWidget(), buttons.save);
    layer->closeSheet(buttons.sheet);
    test::letEventsRun();
    const Sheet question = openSheet(false, [](Sheet& sheet) {
        sheet.save->setProps({QStringLiteral("Delete"), true, true});
    });
    EXPECT_EQ(QApplication::focusWidget(), question.help);
}

TEST_P(SheetInWindowTest, APopoverGivesTheFocusBackToItsFieldHoweverItCloses) {
    enum class Closing { escape, choice, outsideClick, byTheOpener };
    for (const Closing closing : {Closing::escape, Closing::choice, Closing::outsideClick, Closing::byTheOpener}) {
        SCOPED_TRACE(static_cast<int>(closing));
        escapes = 0;
        Sheet sheet = openSheet();
        test::click(sheet.name->editor());
        test::typeText(window.get(), QStringLiteral("Pe"));
        const QRect placed = sheet.sheet->geometry();
        PopoverSurface* picker = openPicker(sheet, sheet.name);
        // Opening the picker changed the form under it; the sheet stays where the user works.
        EXPECT_EQ(sheet.sheet->y(), placed.y());
        EXPECT_EQ(sheet.sheet->x(), placed.x());
        switch (closing) {
        case Closing::escape: test::pressKey(window.get(), Qt::Key_Escape); break;
        case Closing::choice: test::click(picker->findChild<StyledButton*>(QStringLiteral("Beta"))); break;
        case Closing::outsideClick: test::click(sheet.help); break;
        case Closing::byTheOpener: layer->closePopover(picker); break;
        }
        test::letEventsRun();
        ASSERT_TRUE(layer->popovers().empty());
        EXPECT_EQ(escapes, 0); // the Escape that closed the picker went nowhere else
        EXPECT_EQ(QApplication::focusWidget(), sheet.name->editor());
        const QString before = sheet.name->editor()->text();
        test::typeText(window.get(), QStringLiteral("tty"));
        EXPECT_EQ(sheet.name->editor()->text(), before + QStringLiteral("tty"));
        EXPECT_EQ(sheet.sheet->y(), placed.y());
        test::pressKey(window.get(), Qt::Key_Escape);
        EXPECT_EQ(escapes, 1);
        layer->closeSheet(sheet.sheet);
        test::letEventsRun();
    }
}

// The focus moved on past an open popover and the field that opened it (Tab from a list the
// user typed nothing into) closes the popover, the focus staying where it went; it used to stay
// open behind the next control, and that control's own popover opened over it. The focus
// passing into the popover, or back to its field, keeps it open.
TEST_P(SheetInWindowTest, TheFocusGoneOnPastAnOpenPopoverClosesIt) {
    Sheet sheet = openSheet();
    test::click(sheet.name->editor());
    PopoverSurface* picker = openPicker(sheet, sheet.name);
    picker->findChild<StyledButton*>(QStringLiteral("Beta"))->setFocus(Qt::TabFocusReason);
    test::letEventsRun();
    sheet.name->editor()->setFocus(Qt::BacktabFocusReason);
    test::letEventsRun();
    EXPECT_EQ(layer->popovers().size(), 1u);
    sheet.code->editor()->setFocus(Qt::TabFocusReason);
    test::letEventsRun();
    EXPECT_TRUE(layer->popovers().empty());
    EXPECT_EQ(QApplication::focusWidget(), sheet.code->editor());
    layer->closeSheet(sheet.sheet);
    test::letEventsRun();
}

// A key whose focus is not in the front sheet (nothing has the focus, or a control of the page
// behind it has) goes to the sheet: its Escape and Ctrl+Return work. The focus itself comes
// back to the sheet's control that had it.
TEST_P(SheetInWindowTest, AKeyWithoutTheFocusInTheFrontSheetGoesToIt) {
    for (const bool pageFocused : {false, true}) {
        SCOPED_TRACE(pageFocused);
        escapes = 0;
        confirms = 0;
        const Sheet sheet = openSheet();
        if (pageFocused)
            pageField->setFocus();
        else if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        test::letEventsRun();
        if (pageFocused) {
            EXPECT_EQ(QApplication::focusWidget(), sheet.name->editor());
        }
        test::typeText(window.get(), QStringLiteral("ab"));
        EXPECT_TRUE(pageField->text().isEmpty());
        test::pressKey(window.get(), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(confirms, 1);
        test::pressKey(window.get(), Qt::Key_Escape);
        EXPECT_EQ(escapes, 1);
        EXPECT_TRUE(pageField->text().isEmpty());
        layer->closeSheet(sheet.sheet);
        test::letEventsRun();
    }
}

// A sheet of its own make (wrapping text over a part of fixed height, its buttons below) that
// asks for more than the window less the margins gets the room and no more: the layer alone
// sizes every sheet, so none covers the window's menu bar.
TEST_P(SheetInWindowTest, ASheetThatAsksForMoreThanTheRoomStaysInsideTheMargins) {
    auto* sheet = new QWidget;
    sheet->setFixedWidth(560);
    auto* column = new QVBoxLayout(sheet);
    auto* text = new TextLabel(Theme::ui(), ColorRole::textSecondary);
    text->setWraps(true);
    text->setText(QStringLiteral("Each change was checked against the books; approving makes it exactly as shown, "
                                 "and declining tells the agent so."));
    column->addWidget(text);
    auto* list = new QWidget;
    list->setMinimumHeight(window->height());
    column->addWidget(list);
    layer->openSheet(sheet);
    test::letEventsRun();
    ASSERT_TRUE(sheet->hasHeightForWidth());
    ASSERT_GT(sheet->heightForWidth(560), window->height() - 2 * OverlayLayer::sheetMargin);
    EXPECT_EQ(sheet->geometry(), QRect((window->width() - 560) / 2, OverlayLayer::sheetMargin, 560,
                                       window->height() - 2 * OverlayLayer::sheetMargin));
}

// A control of the sheet that keeps its popover in a handle, as the kit's pickers do.
class PickerButton : public StyledButton {
public:
    PickerButton() : popover_(this) { setProps({QStringLiteral("Pick")}); }
    void open() {
        popover_.open(this, Edge::bottom, [] { return popoverContent("picker"); });
    }

private:
    PopoverHandle popover_;
};

// A control taken away with its popover open (a rebuild of the form) takes the popover along
// and is not focused while it goes; the sheet's keys still work.
TEST_P(SheetInWindowTest, AControlGoneWithItsPopoverOpenLeavesTheKeysWithTheSheet) {
    PickerButton* picker = nullptr;
    const Sheet sheet = openSheet(true, [&picker](Sheet& made) {
        picker = new PickerButton;
        made.note->parentWidget()->layout()->addWidget(picker);
    });
    picker->open();
    test::letEventsRun();
    ASSERT_EQ(layer->popovers().size(), 1u);
    delete picker;
    test::letEventsRun();
    EXPECT_TRUE(layer->popovers().empty());
    test::pressKey(window.get(), Qt::Key_Escape);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(layer->sheet(), sheet.sheet);
}

// The layer taken away (its window destroyed while not active, as a snapshot's frame is) with a
// picker's popover open over a popover that holds the picker: the picker, deleted with the
// layer's popovers, closes its own through a layer still whole.
TEST_P(SheetInWindowTest, TheLayerGoneWithAPickersPopoverOpenInAPopoverGoesCleanly) {
    Sheet sheet = openSheet(true);
    PickerButton* picker = nullptr;
    layer->openPopover(sheet.name, Edge::bottom, [&picker] {
        picker = new PickerButton;
        return picker;
    });
    test::letEventsRun();
    picker->open();
    test::letEventsRun();
    ASSERT_EQ(layer->popovers().size(), 2u);
    QPointer<PickerButton> pickerGone(picker);
    delete layer;
    layer = nullptr;
    EXPECT_TRUE(pickerGone.isNull());
}

// A sheet that closes while a dialog of the desktop's has the keyboard (a file panel answered, the
// export written): the window taking the keyboard back gives the keys to the control the sheet
// was opened from, whenever the desktop gives it back, before the keeper's next turn or after;
// never to the window's first control, and a screen reader hears no other stop on the way.
TEST_P(SheetInWindowTest, TheWindowTakingTheKeyboardBackGivesTheKeysToTheClosedSheetsOpener) {
    auto* opener = new StyledButton(window->content());
    opener->setObjectName(QStringLiteral("opener"));
    opener->setProps({QStringLiteral("Export")});
    opener->move(0, 60);
    opener->show();
    // The window's first control, and the opener after it: the page's controls come before the
    // layer's, as in the program's window.
    pageField->show();
    QWidget::setTabOrder(pageField, opener);
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "given back at once" : "given back after the keeper's turn");
        opener->setFocus(Qt::TabFocusReason);
        test::letEventsRun();
        const Sheet sheet = openSheet();
        ASSERT_TRUE(sheet.sheet->isAncestorOf(QApplication::focusWidget()));
        auto panel = std::make_unique<QWidget>(window.get(), Qt::Dialog);
        panel->setWindowModality(Qt::WindowModal);
        panel->show();
        test::giveKeyboardTo(panel->windowHandle());
        ASSERT_EQ(QApplication::activeWindow(), panel.get());
        test::FocusNews news;
        panel.reset();
        layer->closeSheet(sheet.sheet);
        if (!atOnce) test::letEventsRun();
        test::giveKeyboardTo(window->windowHandle());
        test::letEventsRun();
        EXPECT_EQ(QApplication::activeWindow(), window.get());
        EXPECT_EQ(QApplication::focusWidget(), opener) << test::widgetPlace(QApplication::focusWidget());
        EXPECT_EQ(news.detour(), "");
        EXPECT_EQ(news.last(), "Export");
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SheetInWindowTest, ::testing::ValuesIn(test::windowSizes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvo
