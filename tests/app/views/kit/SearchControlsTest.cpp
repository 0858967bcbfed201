/*
 * Checks the search field, the filter chip and the two forms of the empty search result. The field
 * does not stand alone: it reports each edit to its page, which stores the text and sets it back
 * as props, so the tests read both the page's copy and the field's state. The find command is one
 * shared instance that reaches several fields at once. Opening shows immediately, but focus
 * arrives on a later turn of the event loop, so tests settle before they look at it.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "KitTestSupport.h"
#include "app/views/kit/controls/FilterChip.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/NoResultsState.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo::search_controls_test {
namespace {

// A field in a shown window, as a page holds it: the page keeps the text and sets it back.
struct Page {
    // Declared before the field, whose initialiser takes it as parent; the window also owns and
    // deletes the field.
    QWidget window;
    SearchField* field = new SearchField(&window);
    SearchField::Props props;
    explicit Page(bool folded, bool respondsToFind = true) {
        props.prompt = QStringLiteral("Search name, code or group");
        props.folded = folded;
        props.respondsToFind = respondsToFind;
        // The callback captures this page, so a Page must stay where it was built.
        field->onEdited = [this](const QString& text) {
            props.text = text;
            field->setProps(props);
        };
        field->setProps(props);
        window.resize(400, 60);
        field->setGeometry(10, 10, 300, 30);
        window.show();
        // A widget gets keyboard focus only in an active window, which the focus checks below
        // depend on.
        window.activateWindow();
        QApplication::processEvents();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

TEST(SearchFieldTest, FormAndTrailingItemFollowTextFoldAndFocus) {
    // The arguments are folded, opened and the text: only a folded field that is neither opened
    // nor holding text shrinks to its icon.
    EXPECT_TRUE(SearchField::showsIcon(true, false, QString()));
    EXPECT_FALSE(SearchField::showsIcon(true, true, QString()));
    // Text kept from an earlier visit shows the field even when folded and never opened.
    EXPECT_FALSE(SearchField::showsIcon(true, false, QStringLiteral("cash")));
    EXPECT_FALSE(SearchField::showsIcon(false, false, QString()));
    using T = SearchField::Trailing;
    // Text comes first: it brings the clear button even where the second argument would rule the
    // hint out. Without text, the hint needs that argument true and the field unfocused.
    EXPECT_EQ(SearchField::trailing(QStringLiteral("x"), false, true), T::clear);
    EXPECT_EQ(SearchField::trailing(QString(), true, false), T::hint);
    EXPECT_EQ(SearchField::trailing(QString(), true, true), T::none);
    EXPECT_EQ(SearchField::trailing(QString(), false, false), T::none);
}

TEST(SearchFieldTest, TheTextIsNamedByItsPromptWhateverItHolds) {
    Page page(false);
    QLineEdit* editor = page.field->editor();
    EXPECT_EQ(editor->accessibleName(), QStringLiteral("Search name, code or group"));
    editor->setFocus();
    // Each key goes through the page and back as new props; settling after it lets that round end
    // before the next key.
    for (const char key : std::string("cash")) {
        QTest::keyClick(editor, key);
        page.settle();
    }
    EXPECT_EQ(editor->text(), QStringLiteral("cash"));
    EXPECT_EQ(editor->accessibleName(), QStringLiteral("Search name, code or group"));
}

TEST(SearchFieldTest, FindOpensAFoldedFieldAndFocusesItOnTheNextTurn) {
    Page page(true);
    EXPECT_TRUE(page.field->isIcon());
    EXPECT_FALSE(page.field->editor()->isVisible());
    FindCommand::instance().post();
    // Read before any events run: the field opens inside post() itself, and only the focus waits.
    EXPECT_FALSE(page.field->isIcon());
    page.settle();
    EXPECT_TRUE(page.field->editor()->hasFocus());
}

TEST(SearchFieldTest, FindReachesEveryResponsiveFieldAndIgnoresOthers) {
    Page first(true);
    Page second(true);
    Page deaf(true, false);
    // One post has to reach both fields, though they are in different windows. Only one window can
    // be active, so opening is checked here rather than focus.
    FindCommand::instance().post();
    EXPECT_TRUE(first.field->isOpen());
    EXPECT_TRUE(second.field->isOpen());
    EXPECT_FALSE(deaf.field->isOpen());
    EXPECT_NE(deaf.field->trailingItem(), SearchField::Trailing::hint);
}

TEST(SearchFieldTest, CtrlFAnywhereRunsTheFindCommand) {
    Page page(true);
    // The key goes to the window, since the folded field's editor is hidden and cannot be typed
    // into.
    QTest::keyClick(&page.window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(page.field->isOpen());
}

TEST(SearchFieldTest, EscapeEmptiesFirstThenGivesUpTheFocus) {
    Page page(false);
    page.field->reveal();
    page.settle();
    QTest::keyClicks(page.field->editor(), QStringLiteral("cash"));
    // Reads the page's copy, which shows that the edit was reported and not just drawn in the
    // editor.
    EXPECT_EQ(page.props.text, QStringLiteral("cash"));
    EXPECT_EQ(page.field->trailingItem(), SearchField::Trailing::clear);
    QTest::keyClick(page.field->editor(), Qt::Key_Escape);
    EXPECT_TRUE(page.props.text.isEmpty());
    EXPECT_TRUE(page.field->editor()->hasFocus());
    // With the text already gone, this second Escape has only the focus left to give up, and the
    // hint comes back.
    QTest::keyClick(page.field->editor(), Qt::Key_Escape);
    EXPECT_FALSE(page.field->editor()->hasFocus());
    EXPECT_EQ(page.field->trailingItem(), SearchField::Trailing::hint);
}

TEST(SearchFieldTest, EscapeFoldsAnOpenedFoldedFieldBackToItsIcon) {
    Page page(true);
    page.field->reveal();
    page.settle();
    QTest::keyClicks(page.field->editor(), QStringLiteral("bank"));
    // A single Escape does both steps here: the text is emptied and the field closes, which is
    // what lets it show as an icon again.
    QTest::keyClick(page.field->editor(), Qt::Key_Escape);
    EXPECT_TRUE(page.props.text.isEmpty());
    EXPECT_TRUE(page.field->isIcon());
}

TEST(FilterChipTest, CountsShowWithoutGroupingAndOnlyAboveZero) {
    EXPECT_EQ(FilterChip::countText(std::nullopt), QString());
    EXPECT_EQ(FilterChip::countText(0), QString());
    // Four digits would show a group separator, as in 1,234, if the count were formatted like an
    // amount.
    EXPECT_EQ(FilterChip::countText(1234), QStringLiteral("1234"));
}

TEST(FilterChipTest, CompactChipsTakeTheirTitleAsTooltipAndDisabledOnesIgnoreClicks) {
    FilterChip chip;
    std::optional<bool> asked;
    chip.onToggle = [&](bool on) { asked = on; };
    // After the title and symbol come on, compact, the count, enabled and the text a disabled chip
    // gives as its tooltip.
    chip.setProps({QStringLiteral("Hide unused"), QStringLiteral("eye.slash"), false, true, std::nullopt, true, {}});
    EXPECT_EQ(chip.toolTip(), QStringLiteral("Hide unused"));
    const int compactWidth = chip.sizeHint().width();
    chip.setProps({QStringLiteral("Hide unused"), QStringLiteral("eye.slash"), false, false, std::nullopt, true, {}});
    EXPECT_TRUE(chip.toolTip().isEmpty());
    EXPECT_GT(chip.sizeHint().width(), compactWidth);
    // No layout holds the chip, so it is given its size by hand before the click, which lands at
    // its centre.
    chip.resize(chip.sizeHint());
    chip.show();
    QTest::mouseClick(&chip, Qt::LeftButton);
    // The chip is off, so a click asks for on; it reports the state wanted, not the one it has.
    EXPECT_EQ(asked, true);
    // Emptied so that the answer to the first click cannot pass for one to the second.
    asked.reset();
    chip.setProps({QStringLiteral("Hide unused"), QStringLiteral("eye.slash"), false, false, std::nullopt, false,
                   QStringLiteral("Nothing is posted yet, so every account is unused.")});
    QTest::mouseClick(&chip, Qt::LeftButton);
    EXPECT_FALSE(asked);
    EXPECT_EQ(chip.toolTip(), QStringLiteral("Nothing is posted yet, so every account is unused."));
}

TEST(NoResultsTest, BothFormsShowTheQueryAsTypedAndClear) {
    int cleared = 0;
    // The two spaces in the query must survive into the title. The counter is shared with the
    // second form below, so it reads 1 after this action and 2 after the link.
    const ActionEmptyState::Props props = ActionEmptyState::noResults(QStringLiteral("zz  top"), std::nullopt, [&] {
        ++cleared;
    });
    EXPECT_EQ(props.title, QStringLiteral("No results for “zz  top”"));
    EXPECT_EQ(props.symbol, QStringLiteral("magnifyingglass"));
    ASSERT_TRUE(props.action);
    EXPECT_FALSE(props.action->primary);
    EXPECT_EQ(props.action->symbol, QStringLiteral("xmark"));
    props.action->run();
    EXPECT_EQ(cleared, 1);

    NoResultsState state;
    state.onClear = [&] { ++cleared; };
    state.setProps({QStringLiteral("zz"), std::nullopt});
    state.resize(500, 300);
    state.show();
    EXPECT_EQ(state.title()->text(), QStringLiteral("No results for “zz”"));
    // The state is already shown, so an invisible message means that it was hidden for want of
    // text.
    EXPECT_FALSE(state.message()->isVisible());
    state.setProps({QStringLiteral("zz"), QStringLiteral("Name, code and group were searched.")});
    EXPECT_TRUE(state.message()->isVisible());
    auto* clear = state.findChild<QAbstractButton*>(QStringLiteral("clearSearch"));
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_EQ(cleared, 2);
}

// The message stands whole under the title whatever its length: a line that only just fits
// on one line (the transactions' own) or one that wraps, in a wide page.
TEST(NoResultsStateTest, TheMessageIsShownWholeAndTheLinkBelowIt) {
    for (const char* message : {"The search looked through every date.",
                                "The search looked through every date: memo, number, contact, offset account and amount."}) {
        SCOPED_TRACE(message);
        QWidget page;
        page.resize(1000, 600);
        auto* state = new NoResultsState(&page);
        state->setProps({QStringLiteral("zzzz"), QString::fromUtf8(message)});
        state->setGeometry(0, 0, 1000, 600);
        page.show();
        QApplication::processEvents();
        TextLabel* shown = state->message();
        // The height its text needs when wrapped at the width it got; anything less would cut off
        // lines.
        EXPECT_GE(shown->height(), shown->heightForWidth(shown->width()));
        // The column takes the room it is given, up to 360, so a short line stays one line.
        EXPECT_EQ(shown->width(), 360);
        // The column is centred: (1000 - 360) / 2 = 320, and its middle lies 180 further, at 500.
        EXPECT_EQ(shown->mapTo(state, QPoint(180, 0)).x(), 500);
        auto* clear = state->findChild<QAbstractButton*>(QStringLiteral("clearSearch"));
        ASSERT_NE(clear, nullptr);
        // Both are mapped into the state, so the comparison holds whatever widgets lie between;
        // the link may touch the message's bottom edge but not overlap it.
        EXPECT_GE(clear->mapTo(state, QPoint(0, 0)).y(), shown->mapTo(state, QPoint(0, shown->height())).y());
    }
}

} // namespace
} // namespace kelvo::search_controls_test
