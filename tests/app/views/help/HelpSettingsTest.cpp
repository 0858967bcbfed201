// The help pane and a page offscreen over a small library: the rows, the back button, the
// chips and the Open button reach the store; the search lasts while a page is open; the
// no-results row and its Clear search; the inline styles of a page's text.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "HelpFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/HelpState.h"
#include "app/views/help/HelpPage.h"
#include "app/views/help/HelpParts.h"
#include "app/views/help/HelpSettings.h"
#include "app/views/help/HelpText.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

// Builds the help pane over the fixture's small library and a store with an empty workspace, then
// works it through its named child widgets. A click runs the button's handler, the handler changes
// the store or the query, and after settling the test reads which page or rows the pane shows. A
// topic stored before the pane is built makes it open there. The parts of a page, such as its
// text, table and row of chips, are also built alone. The settling gives the event loop three
// turns with a 2 ms wait, so that work queued by one turn is done in the next.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(2);
    }
}

class HelpSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences;
        // The store gets a pointer to the fixture's preferences through its options, which is why
        // preferences is declared ahead of store.
        store = std::make_unique<AppStore>(Workspace{}, std::nullopt, std::move(options));
    }

    // The pane is given the fixture's library, so the tests do not depend on the shipped texts. It
    // works on the fixture's store and has to end before it, as it does when a test holds it in a
    // local.
    std::unique_ptr<HelpSettings> pane() {
        auto made = std::make_unique<HelpSettings>(*store, context, fixture.library);
        made->resize(800, 1400);
        made->show();
        settle();
        return made;
    }

    // Calls the handler directly, so neither the button's place nor its visibility matters. A
    // failed ASSERT here leaves just this helper, and the test goes on. The button is not touched
    // after its handler, which may replace the page it stands on.
    static void click(QWidget* pane, const QString& name) {
        auto* button = pane->findChild<KitButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(button->onClick) << name.toStdString();
        button->onClick();
        settle();
    }

    static std::vector<QString> rowNames(const HelpSettings& shown) {
        std::vector<QString> names;
        // The names come in the order in which findChildren meets the rows, and the tests compare
        // that with the order of the list.
        for (auto* row : shown.topicCard()->findChildren<TappableRow*>()) names.push_back(row->objectName());
        return names;
    }

    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    ViewContext context;
    test::HelpFixture fixture;
};

TEST_F(HelpSettingsTest, ARowOpensItsPageAndAllTopicsGoesBack) {
    const auto shown = pane();
    EXPECT_EQ(shown->page(), nullptr);
    EXPECT_EQ(rowNames(*shown), (std::vector<QString>{"helpTopic:getting-started", "helpTopic:brands",
                                                      "helpTopic:sharing", "helpTopic:zz-last"}));
    click(shown.get(), QStringLiteral("helpTopic:brands"));
    EXPECT_EQ(store->state<HelpState>().helpTopicID, "brands");
    ASSERT_NE(shown->page(), nullptr);
    EXPECT_EQ(shown->page()->topic().id, "brands");
    // The list is hidden and not destroyed while a page is open, so it can be shown again on the
    // way back.
    EXPECT_FALSE(shown->list()->isVisible());
    click(shown.get(), QStringLiteral("helpAllTopics"));
    EXPECT_EQ(store->state<HelpState>().helpTopicID, std::nullopt);
    EXPECT_EQ(shown->page(), nullptr);
    EXPECT_TRUE(shown->list()->isVisible());
}

TEST_F(HelpSettingsTest, TheAgentsCardOpensTheAgentsPage) {
    const auto shown = pane();
    click(shown.get(), QStringLiteral("helpAgents"));
    EXPECT_EQ(store->state<HelpState>().helpTopicID, "for-agents");
    ASSERT_NE(shown->page(), nullptr);
    EXPECT_EQ(shown->page()->topic().id, "for-agents");
}

TEST_F(HelpSettingsTest, AStoredTopicNoPageHasShowsTheListAndStaysStored) {
    store->setState(HelpState{std::string("no-such-page")});
    const auto shown = pane();
    EXPECT_EQ(shown->page(), nullptr);
    EXPECT_TRUE(shown->list()->isVisible());
    // Showing the list must not clear the id: the pane falls back in what it displays and leaves
    // the store as it was.
    EXPECT_EQ(store->state<HelpState>().helpTopicID, "no-such-page");
}

TEST_F(HelpSettingsTest, TheSearchLastsWhileAPageIsOpenAndClearSearchRestoresTheList) {
    const auto shown = pane();
    shown->setQuery(QStringLiteral("payroll"));
    settle();
    EXPECT_TRUE(rowNames(*shown).empty());
    EXPECT_NE(shown->topicCard()->findChild<QWidget*>(QStringLiteral("helpNoResults")), nullptr);
    shown->setQuery(QStringLiteral("books"));
    settle();
    // A copy of the names, kept to compare with the list after a page has been opened and left
    // again.
    const std::vector<QString> found = rowNames(*shown);
    ASSERT_FALSE(found.empty());
    click(shown.get(), found.front());
    click(shown.get(), QStringLiteral("helpAllTopics"));
    // The query belongs to the pane and not to the page, so going back finds the same search and
    // the same rows.
    EXPECT_EQ(shown->query(), QStringLiteral("books"));
    EXPECT_EQ(rowNames(*shown), found);

    shown->setQuery(QStringLiteral("payroll"));
    settle();
    // The button is looked for inside the card, since it stands in the no-results row there.
    click(shown->topicCard(), QStringLiteral("helpClearSearch"));
    settle();
    EXPECT_EQ(shown->query(), QString());
    // Four rows and not five: with the query gone, the agents' page is held back again.
    EXPECT_EQ(rowNames(*shown).size(), 4u);
}

TEST_F(HelpSettingsTest, TypingInTheSearchFieldSearchesAtEveryKeystroke) {
    const auto shown = pane();
    auto* field = shown->findChild<SearchField*>(QStringLiteral("helpSearch"));
    ASSERT_NE(field, nullptr);
    field->editor()->setFocus();
    QTest::keyClicks(field->editor(), QStringLiteral("computer"));
    settle();
    EXPECT_EQ(shown->query(), QStringLiteral("computer"));
    // The search runs while the word is being typed, so the editor must keep its text and focus
    // through the updates; a lost letter would show here.
    EXPECT_EQ(field->editor()->text(), QStringLiteral("computer"));
    EXPECT_EQ(rowNames(*shown), (std::vector<QString>{"helpTopic:sharing"}));
}

TEST_F(HelpSettingsTest, ChipsOpenTheRelatedPagesAndOpenLeavesTheTopicStored) {
    store->setState(HelpState{std::string("getting-started")});
    const auto shown = pane();
    HelpPage* page = shown->page();
    ASSERT_NE(page, nullptr);
    std::vector<QString> chips;
    for (KitButton* chip : page->relatedChips()) chips.push_back(chip->text());
    EXPECT_EQ(chips, (std::vector<QString>{"Brands", "Sharing"})) << "an id without a page is dropped";
    ASSERT_NE(page->openButton(), nullptr);
    // Open changes the store's screen and leaves the topic alone, so this page stays and its chips
    // can still be used below.
    page->openButton()->onClick();
    EXPECT_EQ(store->screen(), Screen::overview);
    EXPECT_EQ(store->state<HelpState>().helpTopicID, "getting-started");
    page->relatedChips()[1]->onClick();
    settle();
    // The page is asked for anew, because the chip has replaced the one that the local pointer was
    // taken from.
    ASSERT_NE(shown->page(), nullptr);
    EXPECT_EQ(shown->page()->topic().id, "sharing");
    EXPECT_TRUE(shown->page()->relatedChips().empty()) << "no related page resolves: no Related row";
    EXPECT_EQ(shown->page()->findChild<QWidget*>(QStringLiteral("helpRelated")), nullptr);
    EXPECT_EQ(shown->page()->openButton(), nullptr) << "no screen to open";
}

TEST_F(HelpSettingsTest, StepsAreNumberedFromOneWhateverTheFileWrote) {
    // The fields go by position: id, title, summary, two left empty, and the body.
    HelpTopic topic{"t", "T", "", {}, {}, "7. First\n9. Second\n3. Third"};
    HelpPage page(*store, fixture.library, topic);
    std::vector<int> numbers;
    for (auto* badge : page.findChildren<StepBadge*>()) numbers.push_back(badge->number());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

TEST_F(HelpSettingsTest, StrongWordsAndCodeSpansGetTheirOwnFontsAndColours) {
    HelpText paragraph(helpRuns(QStringLiteral("Open **Overview** or run `get_help` now")),
                       HelpText::Style{false, 13, QFont::Normal, 4});
    // The positions used below count in this plain text, without the marks. "Overview" starts at 5
    // and "get_help" at 21, so 6 and 22 lie inside them.
    EXPECT_EQ(paragraph.plainText(), QStringLiteral("Open Overview or run get_help now"));
    EXPECT_EQ(paragraph.roleAt(0), ColorRole::textSecondary);
    EXPECT_EQ(paragraph.roleAt(6), ColorRole::textPrimary);
    EXPECT_EQ(paragraph.fontAt(6).weight(), QFont::DemiBold);
    const QFont code = paragraph.fontAt(22);
    EXPECT_EQ(paragraph.roleAt(22), ColorRole::textPrimary);
    // One pixel less than the paragraph's 13, in the family that Theme uses for amounts.
    EXPECT_EQ(code.pixelSize(), 12);
    EXPECT_EQ(code.family(), Theme::amount(12).family());
    EXPECT_NE(code.family(), paragraph.fontAt(0).family());
}

// A rule that goes by the first letter would set "**Ctrl+Z**: التراجع" from left to right because
// of the C. Here a right-to-left letter anywhere in the text decides, and digits alone do not.
TEST_F(HelpSettingsTest, AParagraphWithRightToLeftLettersReadsRightToLeftWhateverItOpensWith) {
    const struct {
        const char* text;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"**Ctrl+Z**: التراجع عن آخر تغيير.", Qt::RightToLeft},
        {"التراجع عن آخر تغيير.", Qt::RightToLeft},
        {"**Ctrl+Z**: undo the last change.", Qt::LeftToRight},
        {"`1200` is the code.", Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HelpText paragraph(helpRuns(QString::fromUtf8(c.text)), HelpText::Style{});
        // Read from the block's own format, so the direction must be set there and not left for
        // the layout to work out.
        EXPECT_EQ(paragraph.document()->firstBlock().blockFormat().layoutDirection(), c.direction);
    }
}

TEST_F(HelpSettingsTest, AHelpTextCanBeSelectedAndCopiedAsPlainText) {
    HelpText text(helpRuns(QStringLiteral("Press **Ctrl+K** to search")), HelpText::Style{});
    // The height is taken for the same width, so that the text is laid out whole before the drag.
    text.resize(400, text.heightForWidth(400));
    text.show();
    settle();
    QTest::mousePress(&text, Qt::LeftButton, Qt::NoModifier, QPoint(1, 5));
    // Built by hand because QTest::mouseMove has no argument for buttons, and a drag needs the
    // left one reported as held.
    QMouseEvent move(QEvent::MouseMove, QPointF(399, 5), QPointF(399, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&text, &move);
    QTest::mouseRelease(&text, Qt::LeftButton, Qt::NoModifier, QPoint(399, 5));
    // Dragging from x 1 to x 399 takes in the whole line; the stars are not part of the text and
    // so are not selected.
    EXPECT_EQ(text.selectedText(), QStringLiteral("Press Ctrl+K to search"));
    // The key press is handled as a copy by the widget that has the focus.
    text.setFocus();
    QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Press Ctrl+K to search"));
}

TEST_F(HelpSettingsTest, ATableDrawsEveryRowFromTheFirstColumnWithARuleAfterEach) {
    HelpTopic topic{"t", "T", "", {}, {}, "| Key | Meaning | More |\n|---|---|---|\n| a | b |\n| c |"};
    HelpPage page(*store, fixture.library, topic);
    const auto* table = page.findChild<QWidget*>(QStringLiteral("helpTable"));
    ASSERT_NE(table, nullptr);
    // Three header cells, two in the next row and one in the last make 6: short rows are not
    // filled up, and the separator row draws nothing.
    EXPECT_EQ(table->findChildren<HelpText*>().size(), 6u);
    EXPECT_EQ(table->findChildren<HelpRule*>().size(), 3u);
}

TEST_F(HelpSettingsTest, TheRelatedPagesStandInOneRowWhenTheyFitElseOneUnderTheOther) {
    auto* label = TextLabel::made(Theme::system(11), ColorRole::textTertiary, QStringLiteral("Related"), nullptr);
    const int labelHeight = label->sizeHint().height();
    std::vector<QWidget*> chips{new RelatedChip(QStringLiteral("Brands and invoice design")),
                                new RelatedChip(QStringLiteral("Backups and sharing"))};
    RelatedRow row(label, chips);
    row.show();
    // The hinted width is exactly what one row needs, so the test can stand on the border: it fits
    // at this width and no longer at one pixel less.
    const int wide = row.sizeHint().width();
    row.resize(wide, row.heightForWidth(wide));
    settle();
    EXPECT_TRUE(row.fitsOneRow(wide));
    // In one row the taller of a chip, 24 high, and the label sets the height.
    EXPECT_EQ(row.heightForWidth(wide), std::max(24, labelHeight));
    EXPECT_EQ(chips[0]->geometry().top(), chips[1]->geometry().top());
    EXPECT_GT(chips[1]->geometry().left(), chips[0]->geometry().right());

    row.resize(wide - 1, row.heightForWidth(wide - 1));
    settle();
    EXPECT_FALSE(row.fitsOneRow(wide - 1));
    // Stacked, the label and two chips of 24 lie under one another with two gaps of 6, which is
    // the label's height plus 60.
    EXPECT_EQ(row.heightForWidth(wide - 1), labelHeight + 24 + 24 + 2 * 6);
    EXPECT_EQ(chips[0]->geometry().left(), chips[1]->geometry().left());
    // QRect::bottom() is the last pixel inside, so 1 leads to the edge and 6 is the gap: a chip at
    // top 20 with height 24 has its bottom at 43, and the next one starts at 50.
    EXPECT_EQ(chips[1]->geometry().top(), chips[0]->geometry().bottom() + 1 + 6);
}

} // namespace
} // namespace kelvo
