/*
 * Drives the date picker as a user would, with clicks on its arrows, title and menu, and collects
 * the dates it reports. The fixture puts the picker in a window, gives it a date and a fixed
 * today, and appends each pick to a list. The picker does not adopt a pick by itself: its date
 * changes when the props are set again, so clicks in a row start from the same date.
 */
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/pickers/AsOfPicker.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"

namespace kelvo {
namespace {

using test::pixelIs;

LocalDate asOfDay(const char* text) { return LocalDate::fromISO(text); }

class AsOfPickerTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    void SetUp() override {
        window.resize(600, 600);
        picker = new AsOfPicker(&window);
        picker->move(20, 20);
        // Picks pile up over a whole test, so a test with several cases clears them or compares
        // the full list.
        picker->onPick = [this](LocalDate date) { picks.push_back(date); };
        show("2026-03-15", "2026-04-10");
        window.show();
        QApplication::processEvents();
    }
    void show(const char* date, const char* today, std::vector<PeriodModel::NamedDate> presets = {}) {
        picker->setProps({asOfDay(date), asOfDay(today), std::move(presets), false, std::nullopt});
    }
    // Null while no menu is open, so tests that look inside must open it from the title first.
    [[nodiscard]] QWidget* menu() const { return picker->popover() ? picker->popover()->content() : nullptr; }
    template <typename T>
    [[nodiscard]] T* inMenu(const char* name) const {
        return test::visibleChild<T>(menu(), name);
    }
    QWidget window;
    // The window owns the picker as its Qt parent and deletes it, so the fixture must not.
    AsOfPicker* picker = nullptr;
    std::vector<LocalDate> picks;
};

// Steps stop at today. From March 31 the next month end would be April 30, which is after April
// 10, so the arrow gives April 10. From July 4, a date ahead of today, the way back leads to March
// 31, the last month end before today.
TEST_F(AsOfPickerTest, ArrowsStepFromMonthEndToMonthEnd) {
    const struct {
        const char* date;
        const char* today;
        const char* previous;
        std::optional<const char*> next; // none: the next arrow is disabled
    } cases[] = {
        {"2026-03-15", "2026-04-10", "2026-02-28", "2026-03-31"},
        {"2024-03-15", "2024-04-10", "2024-02-29", "2024-03-31"},
        {"2026-03-31", "2026-04-10", "2026-02-28", "2026-04-10"},
        {"2026-04-10", "2026-04-10", "2026-03-31", std::nullopt},
        {"2026-07-04", "2026-04-10", "2026-03-31", std::nullopt},
    };
    for (const auto& row : cases) {
        show(row.date, row.today);
        picks.clear();
        QTest::mouseClick(picker->previous(), Qt::LeftButton);
        // Clicked even where it should be disabled: a disabled button ignores the click, so just
        // the step back is reported.
        QTest::mouseClick(picker->next(), Qt::LeftButton);
        std::vector<LocalDate> expected{asOfDay(row.previous)};
        if (row.next) expected.push_back(asOfDay(*row.next));
        EXPECT_EQ(picks, expected) << row.date;
        EXPECT_EQ(picker->next()->isEnabled(), row.next.has_value()) << row.date;
        EXPECT_FALSE(picker->isOpen());
    }
    EXPECT_EQ(picker->next()->toolTip(), QStringLiteral("Next month end"));
}

TEST_F(AsOfPickerTest, PresetsPageMarksOneRow) {
    const std::vector<PeriodModel::NamedDate> presets{{"Today", asOfDay("2026-04-10")},
                                                      {"End of this month", asOfDay("2026-04-10")},
                                                      {"End of last month", asOfDay("2026-03-31")}};
    const struct {
        const char* date;
        std::vector<bool> on; // the presets, then "Pick a month end", then "On a date…"
    } cases[] = {
        {"2026-04-10", {true, false, false, false, false}}, // the first of two alike only
        {"2026-02-28", {false, false, false, true, false}},
        {"2026-02-14", {false, false, false, false, true}},
    };
    for (const auto& row : cases) {
        show(row.date, "2026-04-10", presets);
        QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
        ASSERT_NE(menu(), nullptr);
        EXPECT_EQ(menu()->width(), 320);
        std::vector<bool> on;
        for (PeriodMenuRow* menuRow : menu()->findChildren<PeriodMenuRow*>()) on.push_back(menuRow->isOn());
        EXPECT_EQ(on, row.on) << row.date;
        // Closes the menu without a pick, so the next click on the title opens it again.
        QTest::keyClick(menu(), Qt::Key_Escape);
    }
    QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
    // Row 2 is the third preset, March 31. The list holds this one date, which also shows that
    // opening and closing the menu above picked nothing.
    QTest::mouseClick(menu()->findChildren<PeriodMenuRow*>()[2], Qt::LeftButton);
    EXPECT_EQ(picks, std::vector<LocalDate>{asOfDay("2026-03-31")});
    EXPECT_FALSE(picker->isOpen());
}

TEST_F(AsOfPickerTest, MonthAndDayPagesPickAndClose) {
    for (Appearance appearance : test::appearances) {
        QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
        QTest::mouseClick(inMenu<PeriodMenuRow>("pickMonthEnd"), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(picker->page(), AsOfPicker::Page::months);
        auto* grid = inMenu<MonthGridView>("monthGrid");
        ASSERT_NE(grid, nullptr);
        // The cells count from 0, so 2 is March and 4 is May, disabled because it starts after
        // today. cellRect takes the month's number from 1 instead, so 3 is March again below.
        EXPECT_TRUE(grid->cells()[2].on); // the date's month
        EXPECT_FALSE(grid->cells()[4].enabled);
        const QImage image = test::grabIn(&window, appearance);
        EXPECT_TRUE(pixelIs(image, grid->mapTo(&window, grid->cellRect(3).topLeft() + QPoint(6, 6)),
                            Theme::color(ColorRole::accent)));
        QTest::keyClick(menu(), Qt::Key_Escape);
    }
    // Today's own month picks today; an earlier month its last day.
    for (int month : {4, 1}) {
        // Picking closes the menu, so it is opened anew for each month.
        QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
        picker->showPage(AsOfPicker::Page::months);
        QApplication::processEvents();
        auto* grid = inMenu<MonthGridView>("monthGrid");
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(month).center());
        EXPECT_FALSE(picker->isOpen());
    }
    EXPECT_EQ(picks, (std::vector<LocalDate>{asOfDay("2026-04-10"), asOfDay("2026-01-31")}));

    // The day page reports a date after today unchanged.
    QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
    QTest::mouseClick(inMenu<PeriodMenuRow>("onADate"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(picker->page(), AsOfPicker::Page::day);
    auto* field = inMenu<ADateField>("day");
    ASSERT_NE(field, nullptr);
    // Calls the field's handler directly in place of typing. This just sets the day on the page;
    // the date is reported once the show button is clicked.
    field->onChange(asOfDay("2026-09-09"));
    QApplication::processEvents();
    QTest::mouseClick(inMenu<QWidget>("show"), Qt::LeftButton);
    EXPECT_EQ(picks.back(), asOfDay("2026-09-09"));
    EXPECT_FALSE(picker->isOpen());
    // Each opening starts on the presets page again.
    QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
    EXPECT_EQ(picker->page(), AsOfPicker::Page::presets);
}

} // namespace
} // namespace kelvo
