#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/controls/DateField.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "support/ScopedFormatLanguage.h"

namespace kelvo {
namespace {

using test::pixelIs;

LocalDate date(const char* text) { return LocalDate::fromISO(text); }

// Seconds since 2001-01-01 at noon UTC of `day`, so every time zone reads the same date.
double noonOf(LocalDate day) { return static_cast<double>(day.daysSince(date("2001-01-01"))) * 86400 + 43200; }

class DateFieldTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    void SetUp() override {
        window.resize(500, 500);
        field = new ADateField(&window);
        field->setGeometry(20, 20, 160, 30);
        field->setProps({date("2026-01-31"), booksToday});
        field->onChange = [this](LocalDate day) {
            picks.push_back(day);
            field->setProps({day, booksToday});
        };
        window.show();
        QApplication::processEvents();
    }
    [[nodiscard]] MonthCalendar* calendar() const {
        return field->popover() ? field->popover()->findChild<MonthCalendar*>() : nullptr;
    }
    // The books' today, which the screen passes, differs from this computer's: the calendar
    // must follow the books (pinned books and snapshots keep a day of their own).
    const LocalDate booksToday = date("2026-02-10");
    FixedClock clock{noonOf(date("2026-06-20"))};
    QWidget window;
    ADateField* field = nullptr;
    std::vector<LocalDate> picks;
};

TEST_F(DateFieldTest, ShowsTheDateAndOpensTheMonthOfTheDate) {
    EXPECT_EQ(field->shownText(), QStringLiteral("Jan 31, 2026"));
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_NE(calendar(), nullptr);
    EXPECT_EQ(calendar()->month(), date("2026-01-01"));
    // The grid of days is called by the month it shows.
    EXPECT_EQ(calendar()->accessibleName(), QStringLiteral("January 2026"));
    // The shown month is held as its first day: stepping from 31 January shows February.
    calendar()->stepMonth(1);
    EXPECT_EQ(calendar()->month(), date("2026-02-01"));
    EXPECT_EQ(calendar()->accessibleName(), QStringLiteral("February 2026"));
    calendar()->stepMonth(-2);
    EXPECT_EQ(calendar()->month(), date("2025-12-01"));
    QTest::mouseClick(calendar()->findChild<QWidget*>(QStringLiteral("nextMonth")), Qt::LeftButton);
    EXPECT_EQ(calendar()->month(), date("2026-01-01"));
}

// A field given a width shows every date of its year whole in every language, at one width
// from date to date: a Japanese 31 December once read "2026年12月3…", like the 3rd or the 30th.
TEST_F(DateFieldTest, AGivenWidthStretchesToShowEveryDateWhole) {
    for (const char* language : {"en", "ja", "zh-Hans", "de", "fr", "es", "pt", "id", "ar"}) {
        SCOPED_TRACE(language);
        const test::ScopedFormatLanguage inLanguage(language);
        field->setLeastWidth(130);
        const int width = field->width();
        EXPECT_GE(width, 130);
        for (LocalDate day = date("2026-01-01"); day <= date("2026-12-31"); day = day.addingDays(1)) {
            field->setProps({day, booksToday});
            ASSERT_EQ(field->width(), width) << day.toString();
            ASSERT_LE(field->sizeHint().width(), width) << field->shownText().toStdString();
        }
    }
}

TEST_F(DateFieldTest, PickingADayOrTodaySetsTheDateAndCloses) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::mouseClick(calendar(), Qt::LeftButton, {}, calendar()->cellRect(15).center());
    EXPECT_EQ(picks, std::vector<LocalDate>{date("2026-01-15")});
    EXPECT_FALSE(field->isOpen());

    QTest::mouseClick(field, Qt::LeftButton);
    calendar()->stepMonth(5);
    QTest::mouseClick(calendar()->findChild<QWidget*>(QStringLiteral("today")), Qt::LeftButton);
    EXPECT_EQ(picks.back(), date("2026-02-10")); // the books' today, not the clock's
    EXPECT_FALSE(field->isOpen());

    // A dismissal changes nothing; a disabled field does not open.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field->popover()->content(), Qt::Key_Escape);
    EXPECT_EQ(picks.size(), 2u);
    field->setEnabled(false);
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_FALSE(field->isOpen());
}

// A screen reader is told what the calendar draws: the picked day, filled, is the selected one;
// the day the keys stand on, ringed, is the focused one. From January 31 the keys go to
// February 28, where nothing is filled: nothing there is selected.
TEST_F(DateFieldTest, TheCalendarTellsThePickedDaySelectedAndTheKeysDayFocused) {
    window.activateWindow();
    QTest::mouseClick(field, Qt::LeftButton);
    MonthCalendar* shown = calendar();
    ASSERT_NE(shown, nullptr);
    shown->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(shown->hasFocus());
    const auto stateOf = [shown](int day) {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(shown);
        QAccessibleInterface* cell = grid ? grid->child(day - 1) : nullptr;
        return cell ? cell->state() : QAccessible::State();
    };
    EXPECT_TRUE(stateOf(31).selected);
    EXPECT_TRUE(stateOf(31).focused);
    QTest::keyClick(shown, Qt::Key_PageDown);
    ASSERT_EQ(shown->month(), date("2026-02-01"));
    EXPECT_TRUE(stateOf(28).focused);
    for (int day = 1; day <= 28; ++day) EXPECT_FALSE(stateOf(day).selected) << "February " << day;
    QTest::keyClick(shown, Qt::Key_PageUp);
    EXPECT_TRUE(stateOf(28).focused);
    EXPECT_FALSE(stateOf(28).selected);
    EXPECT_TRUE(stateOf(31).selected);
    EXPECT_FALSE(stateOf(31).focused);
}

TEST_F(DateFieldTest, CalendarGrabMarksTheSelectedDayAndOutlinesToday) {
    field->setProps({date("2026-02-03"), booksToday});
    for (Appearance appearance : test::appearances) {
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_NE(calendar(), nullptr);
        const QImage image = test::grabIn(&window, appearance);
        const auto at = [this](int day) {
            const QRect cell = calendar()->cellRect(day);
            return QRect(calendar()->mapTo(&window, cell.topLeft()), cell.size());
        };
        EXPECT_EQ(calendar()->width(), 250);
        EXPECT_EQ(at(3).height(), 26);
        // February 2026 begins on a Sunday: the 1st stands in the last column.
        EXPECT_GT(at(1).left(), at(2).left() + 5 * at(2).width());
        EXPECT_TRUE(pixelIs(image, at(3).topLeft() + QPoint(3, 3), Theme::color(ColorRole::accent)));
        EXPECT_TRUE(pixelIs(image, at(10).topLeft() + QPoint(at(10).width() / 2, 0),
                            Theme::color(ColorRole::borderStrong), 40));
        EXPECT_TRUE(pixelIs(image, at(11).topLeft() + QPoint(3, 3), Theme::color(ColorRole::bgElevated)));
        // In another month nothing is selected, and the clock's day is not outlined.
        calendar()->stepMonth(1);
        const QImage march = test::grabIn(&window, appearance);
        EXPECT_TRUE(pixelIs(march, at(3).topLeft() + QPoint(3, 3), Theme::color(ColorRole::bgElevated)));
        calendar()->stepMonth(3);
        const QImage june = test::grabIn(&window, appearance);
        EXPECT_TRUE(pixelIs(june, at(20).topLeft() + QPoint(at(20).width() / 2, 0),
                            Theme::color(ColorRole::bgElevated)));
        QTest::keyClick(field->popover()->content(), Qt::Key_Escape);
    }
}

} // namespace
} // namespace kelvo
