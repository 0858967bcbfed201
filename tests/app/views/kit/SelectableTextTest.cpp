// The selectable text of help pages and chat replies: a click on a link hands it to the owner,
// a drag over it selects instead, and a text without a link handler never calls one; the keys
// go from link to link and open them, and the tree says each.
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/controls/SelectableText.h"
#include "support/AccessibleTree.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

// "see example.com" with the last two words a link to https://example.com.
std::unique_ptr<QTextDocument> linked() {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    cursor.insertText(QStringLiteral("see "));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.com"));
    cursor.insertText(QStringLiteral("example.com"), link);
    return document;
}

// Text in the Arabic face steps its lines at 1.6 em, as the kit's labels do, with no mark cut
// at the top or the bottom; a Latin face keeps its own spacing.
TEST(SelectableTextTest, ArabicLinesStepCloserWithNoMarkCut) {
    const QString vowelled = QString::fromUtf8("إِنَّ ٱلْحَمْدَ لِلَّهِ يُؤْخَذُ بِٱلْإِيجَارِ ");
    const struct {
        const char* family;
        bool stepped;
    } cases[] = {{"Noto Sans Arabic", true}, {"Inter", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        QFont font{QString::fromLatin1(c.family)};
        font.setPixelSize(13);
        const auto made = [&] {
            auto document = std::make_unique<QTextDocument>();
            document->setDefaultFont(font);
            document->setDocumentMargin(0);
            document->setPlainText(vowelled.repeated(6));
            return document;
        };
        auto natural = made();
        natural->setTextWidth(300);
        const double naturalHeight = natural->size().height();
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        auto* text = new SelectableText(&window);
        text->setDocument(made());
        const int height = text->heightForWidth(300);
        text->setGeometry(0, 0, 300, height);
        window.resize(300, height + 20);
        window.show();
        QApplication::processEvents();
        if (c.stepped) {
            EXPECT_LT(height, naturalHeight * 0.85);
        } else {
            EXPECT_EQ(height, static_cast<int>(std::ceil(naturalHeight)));
        }
        EXPECT_TRUE(test::inkClearOfTopAndBottom(text->grab().toImage(), 128));
    }
}

TEST(SelectableTextTest, AClickOnALinkHandsItOverAndADragSelectsInstead) {
    const struct {
        const char* name;
        bool handler;
        bool drag;
        int calls;
        const char* selected;
    } cases[] = {
        {"click", true, false, 1, ""},
        {"drag", true, true, 0, "see example.com"},
        {"no handler", false, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectableText text;
        text.setDocument(linked());
        std::vector<QUrl> opened;
        if (c.handler) text.onLink = [&opened](const QUrl& url) { opened.push_back(url); };
        text.resize(400, text.heightForWidth(400));
        text.show();
        QApplication::processEvents();
        const int middle = text.height() / 2;
        const QPoint onLink(text.fontMetrics().horizontalAdvance(QStringLiteral("see exa")), middle);
        if (c.drag) {
            QTest::mousePress(&text, Qt::LeftButton, Qt::NoModifier, QPoint(1, middle));
            QMouseEvent move(QEvent::MouseMove, QPointF(399, middle), QPointF(399, middle), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&text, &move);
            QTest::mouseRelease(&text, Qt::LeftButton, Qt::NoModifier, QPoint(399, middle));
        } else {
            QTest::mouseClick(&text, Qt::LeftButton, Qt::NoModifier, onLink);
        }
        ASSERT_EQ(static_cast<int>(opened.size()), c.calls);
        if (c.calls > 0) {
            EXPECT_EQ(opened.front(), QUrl(QStringLiteral("https://example.com")));
        }
        EXPECT_EQ(text.selectedText(), QString::fromUtf8(c.selected));
    }
}

// "Read the guide, then the price list." with "the guide" a link and "price list" another, its
// second word bold: one link of two runs.
std::unique_ptr<QTextDocument> twoLinks() {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextCharFormat link;
    link.setAnchor(true);
    cursor.insertText(QStringLiteral("Read "));
    link.setAnchorHref(QStringLiteral("https://example.com/guide"));
    cursor.insertText(QStringLiteral("the guide"), link);
    cursor.insertText(QStringLiteral(", then the "), QTextCharFormat());
    link.setAnchorHref(QStringLiteral("https://example.com/prices"));
    cursor.insertText(QStringLiteral("price "), link);
    QTextCharFormat bold = link;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("list"), bold);
    cursor.insertText(QStringLiteral("."), QTextCharFormat());
    return document;
}

// The name the tree gives the element the keys are on.
QString heard() {
    QAccessibleInterface* face = test::focusedElement();
    return face ? face->text(QAccessible::Name) : QString();
}

// A text with links between two buttons, and one without after it, in a real window: Tab comes
// to the text's first link, heard as a link by its words with the keys' ring around it, Return
// opens it, Tab goes on to the next link, then past the text without links to the next button;
// Shift+Tab comes back the same way, on the last link first. A click in the text leaves the keys
// on no link, so Return opens nothing. The tree holds each link under the text, opened by its
// action.
TEST(SelectableTextKeysTest, TabGoesFromLinkToLinkAndReturnOpensEach) {
    using test::pressKey;
    const QUrl guide(QStringLiteral("https://example.com/guide"));
    const QUrl prices(QStringLiteral("https://example.com/prices"));
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        test::TestWindow window(size);
        auto* column = new QVBoxLayout(window.content());
        auto* before = new QPushButton(QStringLiteral("Before"), window.content());
        auto* text = new SelectableText(window.content());
        std::vector<QUrl> opened;
        text->onLink = [&opened](const QUrl& url) { opened.push_back(url); };
        text->setDocument(twoLinks());
        auto* plain = new SelectableText(window.content());
        plain->onLink = [&opened](const QUrl& url) { opened.push_back(url); };
        auto unlinked = std::make_unique<QTextDocument>();
        unlinked->setPlainText(QStringLiteral("Nothing to open here."));
        plain->setDocument(std::move(unlinked));
        auto* after = new QPushButton(QStringLiteral("After"), window.content());
        for (QWidget* part : {static_cast<QWidget*>(before), static_cast<QWidget*>(text), static_cast<QWidget*>(plain),
                              static_cast<QWidget*>(after)})
            column->addWidget(part);
        column->addStretch(1);
        test::letEventsRun();
        before->setFocus(Qt::TabFocusReason);

        pressKey(&window, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), text) << "Tab did not come to the text's links";
        EXPECT_EQ(text->currentLink(), std::optional<std::size_t>(0));
        EXPECT_EQ(heard(), QStringLiteral("the guide"));
        EXPECT_EQ(test::focusedElement()->role(), QAccessible::Link);
        const QRect first = text->linkRects(0).front();
        const QImage shown = text->grab().toImage();
        EXPECT_TRUE(test::pixelIs(shown, QPoint(first.left() - 2, first.center().y()), Theme::color(ColorRole::accent), 40))
            << "no ring shows around the link the keys are on";
        pressKey(&window, Qt::Key_Return);
        EXPECT_EQ(opened, std::vector<QUrl>{guide});
        pressKey(&window, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), text) << "Tab left the text before its last link";
        EXPECT_EQ(heard(), QStringLiteral("price list"));
        pressKey(&window, Qt::Key_Return);
        EXPECT_EQ(opened, (std::vector<QUrl>{guide, prices}));
        pressKey(&window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after) << "Tab stopped on a text with no link";

        pressKey(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), text);
        EXPECT_EQ(heard(), QStringLiteral("price list")) << "Shift+Tab came in on another link than the last";
        pressKey(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(heard(), QStringLiteral("the guide"));
        pressKey(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), before);

        // The tree: the text said by its words, its links under it, each opened by its action.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(text);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Read the guide, then the price list."));
        ASSERT_EQ(face->childCount(), 2);
        EXPECT_EQ(face->child(1)->text(QAccessible::Name), QStringLiteral("price list"));
        EXPECT_EQ(face->child(1)->role(), QAccessible::Link);
        ASSERT_TRUE(face->child(1)->actionInterface());
        opened.clear();
        face->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(opened, std::vector<QUrl>{prices});

        // A click away from the links: the keys on no link, Return opens nothing.
        opened.clear();
        test::click(plain);
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(2, text->height() / 2));
        test::letEventsRun();
        ASSERT_EQ(QApplication::focusWidget(), text);
        EXPECT_EQ(text->currentLink(), std::nullopt);
        pressKey(&window, Qt::Key_Return);
        EXPECT_TRUE(opened.empty()) << "Return opened a link the keys were not on";
    }
}

} // namespace
} // namespace kelvo
