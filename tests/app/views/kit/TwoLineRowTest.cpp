#include <QApplication>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "KitTestSupport.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/lists/TwoLineRow.h"
#include "app/views/kit/model/Layout.h"
#include "app/views/kit/model/TextMeasurer.h"
#include "core/money/Format.h"
#include "support/PaintedText.h"
#include "support/ScopedFormatLanguage.h"

namespace kelvo {
namespace {

using test::pixelIs;

TwoLineRowModel rowFor(int i, int selected) {
    TwoLineRowModel row;
    row.date = QStringLiteral("Mar %1, 2026").arg(i + 1);
    row.number = QStringLiteral("INV-%1").arg(1000 + i);
    row.title = QStringLiteral("Customer %1").arg(i);
    row.subtitle = QStringLiteral("Due in 30 days");
    row.amount = QStringLiteral("$1,250.00");
    row.icon = QStringLiteral("doc.text");
    row.voided = i == 2;
    row.selected = i == selected;
    row.badges = {{QStringLiteral("Overdue"), ColorRole::negative, ColorRole::negativeSubtle, std::nullopt}};
    row.badgesBelow = i % 2 == 1;
    return row;
}

TEST(TwoLineRowTest, ARowPaintsTheSelectedLookAndClicksRunItsAction) {
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    std::vector<int> clicked;
    std::vector<TwoLineRowWidget*> rows;
    for (int i = 0; i < 5; ++i) {
        auto* row = new TwoLineRowWidget(&column);
        row->setRow(rowFor(i, 1));
        row->onClick = [&clicked, i] { clicked.push_back(i); };
        layout->addWidget(row);
        rows.push_back(row);
    }
    column.resize(640, 5 * TwoLineRow::height);
    column.show();
    QApplication::processEvents();
    for (TwoLineRowWidget* row : rows) EXPECT_EQ(row->height(), TwoLineRow::height);

    for (Appearance appearance : test::appearances) {
        const QImage chosen = test::grabIn(rows[1], appearance);
        const QImage plain = test::grabIn(rows[3], appearance);
        // Selected: the subtle accent behind, the accent bar at the leading edge.
        EXPECT_TRUE(pixelIs(chosen, QPoint(300, 3), test::over(ColorRole::accentSubtle, ColorRole::bgApp), 12));
        EXPECT_TRUE(pixelIs(chosen, QPoint(0, TwoLineRow::height / 2), Theme::color(ColorRole::accentMark), 12));
        EXPECT_FALSE(pixelIs(plain, QPoint(300, 3), test::over(ColorRole::accentSubtle, ColorRole::bgApp), 2));
        // The bottom hairline of every row.
        EXPECT_TRUE(pixelIs(plain, QPoint(300, TwoLineRow::height - 1),
                            test::over(ColorRole::borderSubtle, ColorRole::bgApp), 24));
    }
    QTest::mouseClick(rows[4], Qt::LeftButton, {}, rows[4]->rect().center());
    EXPECT_EQ(clicked, std::vector<int>{4});
}

// Keeps the text and the pixel size of each run of text drawn.
class SizedTextEngine : public test::paintedText::TextEngine {
public:
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        TextEngine::drawTextItem(at, item);
        if (!item.text().isEmpty()) sizes.push_back(item.font().pixelSize());
    }
    std::vector<int> sizes;
};

// A subtitle beside badges that took its line, in a row of a narrow list, keeps a readable size:
// where its figures would have to shrink far to fit, it shows its first parts whole and an
// ellipsis (a "Changed since filing" return's line once shrank to a few pixels).
TEST(TwoLineRowTest, ASubtitleBesideItsBadgesKeepsAReadableSize) {
    const QString subtitle = QStringLiteral("Q3 2026 \u00B7 Jul 1\u2013Sep 30, 2026 \u00B7 filed Oct 20 with $0.00 "
                                            "\u00B7 2100 \u00B7 Sales Tax Payable");
    for (const int width : {520, 640, 900, 1400}) {
        SCOPED_TRACE(width);
        TwoLineRowModel row = rowFor(0, -1);
        row.title = QStringLiteral("Sales tax \u00B7 San Francisco");
        row.badges = {{QStringLiteral("Changed since filing"), ColorRole::warning, ColorRole::warningSubtle,
                       QStringLiteral("exclamationmark.triangle")},
                      {QStringLiteral("81 d"), ColorRole::negative, ColorRole::negativeSubtle, std::nullopt}};
        row.badgesBelow = true;
        row.subtitle = subtitle;
        TwoLineRowWidget widget;
        widget.setRow(row);
        widget.resize(width, TwoLineRow::height);
        test::paintedText::EngineDevice<SizedTextEngine> device(widget.size(), &widget);
        widget.render(&device, QPoint(), QRegion(widget.rect()), QWidget::RenderFlags());
        const SizedTextEngine& drawn = device.engine();
        ASSERT_EQ(drawn.texts.size(), drawn.sizes.size());
        bool sawSubtitle = false;
        for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
            if (!subtitle.startsWith(drawn.texts[i].chopped(drawn.texts[i].endsWith(QChar(0x2026)) ? 1 : 0))) continue;
            sawSubtitle = true;
            EXPECT_GE(drawn.sizes[i], std::ceil(Theme::uiSmall().pixelSize() * 0.85)) << drawn.texts[i].toStdString();
        }
        EXPECT_TRUE(sawSubtitle);
    }
}

// The date column is as wide as the language's widest date: no date of the year is cut, and
// the column is the same in every row.
TEST(TwoLineRowTest, TheDateColumnHoldsEveryDateOfTheLanguage) {
    // Seven pixels a byte: every English date of the year is 12 bytes ("Sep 28, 2028").
    struct FixedAdvance final : TextMeasurer {
        double advance = 7;
        [[nodiscard]] double width(std::string_view text, double) const override { return advance * text.size(); }
        [[nodiscard]] double amountWidth(std::string_view, double) const override { return 0; }
    };
    const test::ScopedFormatLanguage formatsInEnglish("en");
    EXPECT_EQ(KitLayout::dateColumnWidth(FixedAdvance()), 7 * 12 + 1);
    FixedAdvance narrow;
    narrow.advance = 2;
    EXPECT_EQ(KitLayout::dateColumnWidth(narrow), KitLayout::dateColumnMinimum);
    {
        // The dates measured are the ones the rows show: an Arabic interface with an Arabic
        // number style writes two-byte Arabic-Indic digits, with a Latin one one-byte digits.
        const test::ScopedFormatLanguage formatsInArabic("ar");
        const Format::State before = Format::state();
        Format::setNumberLocale(Locale("ar_EG"), true);
        const double arabicDigits = KitLayout::dateColumnWidth(FixedAdvance());
        Format::setNumberLocale(Locale("en_US"), true);
        const double latinDigits = KitLayout::dateColumnWidth(FixedAdvance());
        Format::setNumberLocale(before.locale, before.fixedNumberStyle);
        EXPECT_EQ(arabicDigits - latinDigits, 7 * 6) << "six digits of \"٢٨ سبتمبر ٢٠٢٨\" measured as Latin ones";
    }
    TwoLineRowWidget row;
    row.resize(640, TwoLineRow::height);
    TwoLineRowModel model;
    model.date = QString::fromStdString(Format::formatted(LocalDate(2026, 9, 28), "yMMMd", false, "en"));
    row.setRow(model); // nothing else on the first line
    const QImage image = test::grabIn(&row, Appearance::light);
    // The date's ink on the first line runs its whole width: the text was not cut short.
    int last = -1;
    for (int y = 6; y < 23; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.pixelColor(x, y).lightness() < 180) last = std::max(last, x);
    const int full = Painting::textWidth(Theme::uiSmall(), model.date);
    EXPECT_GE(last, 24 + full - 4);
}

// A void row not selected is dimmed; once selected it is drawn in full.
TEST(TwoLineRowTest, VoidRowsAreDimmedUnlessSelected) {
    const auto darkestOf = [](const TwoLineRowModel& row) {
        QImage image(600, TwoLineRow::height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        Theme::setAppearanceSetting(AppearanceSetting::light);
        QPainter painter(&image);
        TwoLineRow::paint(painter, image.rect(), row, Qt::LeftToRight, 1);
        painter.end();
        int darkest = 255;
        for (int y = 0; y < image.height() - 1; ++y)
            for (int x = 24; x < 24 + 74; ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    };
    TwoLineRowModel row = rowFor(5, -1);
    const int plain = darkestOf(row);
    row.voided = true;
    const int dimmed = darkestOf(row);
    row.selected = true;
    EXPECT_GT(dimmed, plain + 20);
    EXPECT_LT(darkestOf(row), dimmed);
}

TEST(TwoLineRowTest, ShortListRowIsAButtonThatRunsItsAction) {
    TwoLineRowWidget widget;
    widget.resize(500, 48);
    int clicks = 0;
    widget.onClick = [&clicks] { ++clicks; };
    widget.setRow(rowFor(1, 1));
    EXPECT_TRUE(widget.isChecked());
    EXPECT_EQ(widget.accessibleName(), QStringLiteral("Customer 1"));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(300, 24)); // the gap between title and amount
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace kelvo
