// The selectable text of help pages and chat replies: a click on a link hands it to the owner,
// a drag over it selects instead, and a text without a link handler never calls one.
#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/controls/SelectableText.h"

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

} // namespace
} // namespace kelvo
