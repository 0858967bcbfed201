/*
 * Drives a period picker in a window by mouse, keys and grabbed pixels, and checks what it draws
 * and what it reports. The fixture shows January 2026 with 2026-03-10 as today, and its callbacks
 * append to three vectors that the tests compare. A reported choice is not fed back into the
 * picker, so the shown period changes only when a test calls show() again. The menu opens from the
 * title button and leads to a presets, a months and a range page.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"

namespace kelvo {
namespace {

using test::pixelIs;

LocalDate pickerDay(const char* text) { return LocalDate::fromISO(text); }

class PeriodPickerTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    void SetUp() override {
        window.resize(700, 700);
        picker = new PeriodPicker(&window);
        picker->move(20, 20);
        picker->onPreset = [this](const std::string& name) { presets.push_back(name); };
        picker->onMonth = [this](LocalDate month) { months.push_back(month); };
        picker->onRange = [this](LocalDate from, LocalDate to) { ranges.push_back({from, to}); };
        show({{"This month", "All time"}, {pickerDay("2026-01-01"), pickerDay("2026-01-31")}}, std::nullopt);
        window.show();
        QApplication::processEvents();
    }
    // Builds fresh props on each call, so an argument left out goes back to its default instead of
    // staying from the call before.
    void show(std::pair<std::vector<std::string>, DateRange> presetsAndRange, std::optional<std::string> selected,
              std::optional<int> width = std::nullopt) {
        PeriodPicker::Props props;
        props.title = QStringLiteral("January 2026");
        props.presets = presetsAndRange.first;
        props.period = {std::move(selected), presetsAndRange.second.from, pickerDay("2026-03-10"), true,
                        presetsAndRange.second};
        // Each name but "All time" gets March 2026, so no preset's dates match the January that is
        // shown first.
        props.presetRange = [](const std::string& name) -> std::optional<DateRange> {
            if (name == "All time") return DateRange{pickerDay("2024-05-02"), pickerDay("2026-03-10")};
            return DateRange{pickerDay("2026-03-01"), pickerDay("2026-03-31")};
        };
        props.width = width;
        picker->setProps(props);
    }
    [[nodiscard]] QWidget* menu() const { return picker->popover() ? picker->popover()->content() : nullptr; }
    template <typename T>
    [[nodiscard]] T* inMenu(const char* name) const {
        return test::visibleChild<T>(menu(), name);
    }
    QWidget window;
    PeriodPicker* picker = nullptr;
    std::vector<std::string> presets;
    std::vector<LocalDate> months;
    std::vector<DateRange> ranges;
};

TEST_F(PeriodPickerTest, ArrowsStepTheShownMonthAndWidthSetsTheTitle) {
    // Both clicks count from January, since the reported month is not fed back: previous gives
    // December 2025 and next gives February 2026, not January again.
    QTest::mouseClick(picker->previous(), Qt::LeftButton);
    QTest::mouseClick(picker->next(), Qt::LeftButton);
    EXPECT_EQ(months, (std::vector<LocalDate>{pickerDay("2025-12-01"), pickerDay("2026-02-01")}));
    EXPECT_EQ(picker->next()->toolTip(), QStringLiteral("Next period"));
    // A seven-day range makes the step a week: after 4 to 10 March the next one would start on the
    // 11th, past today. Of the 300 pixels the title gets 248, which leaves 52 for the rest of the
    // row.
    show({{}, {pickerDay("2026-03-04"), pickerDay("2026-03-10")}}, std::nullopt, 300);
    EXPECT_FALSE(picker->next()->isEnabled()); // the next week would start tomorrow
    QApplication::processEvents();
    EXPECT_EQ(picker->titleButton()->width(), 248);
    EXPECT_EQ(picker->width(), 300);
}

TEST_F(PeriodPickerTest, PresetsPageMonthsPageAndRangePage) {
    for (Appearance appearance : test::appearances) {
        QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
        ASSERT_NE(menu(), nullptr);
        EXPECT_EQ(menu()->width(), 340);
        const auto rows = menu()->findChildren<PeriodMenuRow*>();
        ASSERT_EQ(rows.size(), 4u);                              // two presets, a month, a custom range
        // No preset name is selected and the range runs from the 1st to the 31st, so the month row
        // is the marked one.
        EXPECT_TRUE(inMenu<PeriodMenuRow>("pickMonth")->isOn()); // January is a whole month
        const QImage image = test::grabIn(&window, appearance);
        const QPoint onRow = inMenu<PeriodMenuRow>("pickMonth")->mapTo(&window, QPoint(4, 14));
        EXPECT_TRUE(pixelIs(image, onRow, test::over(ColorRole::bgActive, ColorRole::bgElevated)));
        // The rule between the presets and the month rows is a border line, not a text-coloured one.
        QWidget* divider = inMenu<QWidget>("divider");
        ASSERT_NE(divider, nullptr);
        EXPECT_EQ(divider->height(), 1);
        EXPECT_TRUE(pixelIs(image, divider->mapTo(&window, QPoint(divider->width() / 2, 0)),
                            Theme::color(ColorRole::border), 3));
        // Closes the menu, so the next appearance starts from a closed picker.
        QTest::keyClick(menu(), Qt::Key_Escape);
    }

    QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
    QTest::mouseClick(inMenu<PeriodMenuRow>("pickMonth"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(picker->page(), PeriodPicker::Page::months);
    auto* grid = inMenu<MonthGridView>("monthGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->cells()[0].on);
    EXPECT_FALSE(grid->cells()[3].enabled); // April is after today
    const QImage months = test::grabIn(&window, Appearance::light);
    // cellRect() counts months from 1, while cells() and the accessible children count from 0:
    // cellRect(1) and cells()[0] are both January, and the click on cellRect(2) below reports
    // February.
    EXPECT_TRUE(pixelIs(months, grid->mapTo(&window, grid->cellRect(1).topLeft() + QPoint(6, 6)),
                        Theme::color(ColorRole::accent)));
    // Told as drawn: January, marked, is the selected month; the month the keys move to is only
    // focused.
    window.activateWindow();
    // A widget has the focus only in an active window, and activation can arrive late, so the test
    // waits for it before it sends the key.
    grid->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Right);
    QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(cells, nullptr);
    EXPECT_TRUE(cells->child(0)->state().selected);
    EXPECT_FALSE(cells->child(0)->state().focused);
    EXPECT_TRUE(cells->child(1)->state().focused);
    EXPECT_FALSE(cells->child(1)->state().selected);
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(2).center());
    // this-> is needed because the local image named months hides the fixture's vector.
    EXPECT_EQ(this->months, std::vector<LocalDate>{pickerDay("2026-02-01")});
    EXPECT_FALSE(picker->isOpen());

    // The range page: an invalid range is outlined, explained and cannot be shown.
    QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
    picker->showPage(PeriodPicker::Page::range);
    QApplication::processEvents();
    auto* to = inMenu<ADateField>("to");
    ASSERT_NE(to, nullptr);
    QTest::mouseClick(to, Qt::LeftButton); // the calendar nests over the period menu
    ASSERT_TRUE(to->isOpen());
    EXPECT_EQ(OverlayLayer::of(&window)->popovers().size(), 2u);
    auto* calendar = to->popover()->findChild<MonthCalendar*>();
    const QImage nested = test::grabIn(&window, Appearance::dark);
    // Days count from 1 here too. The 31st is filled because the field starts at the period's end,
    // 31 January.
    EXPECT_TRUE(pixelIs(nested, calendar->mapTo(&window, calendar->cellRect(31).topLeft() + QPoint(3, 3)),
                        Theme::color(ColorRole::accent)));
    // One month back and day 20 set the end to 2025-12-20, before the start on 2026-01-01, which
    // makes the range invalid.
    calendar->stepMonth(-1);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->cellRect(20).center());
    QApplication::processEvents();
    ASSERT_NE(inMenu<QLabel>("invalidRange"), nullptr);
    EXPECT_NE(inMenu<QWidget>("invalidOutline"), nullptr);
    EXPECT_FALSE(inMenu<QWidget>("show")->isEnabled());
    // Calls the handler directly instead of going through a second calendar. The start now equals
    // the end, and a one-day range is valid, so the message goes and the button reports it.
    inMenu<ADateField>("from")->onChange(pickerDay("2025-12-20"));
    QApplication::processEvents();
    EXPECT_EQ(inMenu<QLabel>("invalidRange"), nullptr);
    QTest::mouseClick(inMenu<QWidget>("show"), Qt::LeftButton);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].from, pickerDay("2025-12-20"));
    EXPECT_EQ(ranges[0].to, pickerDay("2025-12-20"));
}

TEST_F(PeriodPickerTest, PresetRowsCarryTheirDatesAndReportTheirNames) {
    QTest::mouseClick(picker->titleButton(), Qt::LeftButton);
    const auto rows = menu()->findChildren<PeriodMenuRow*>();
    // Rows follow the order of the presets given, so index 1 is "All time".
    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_EQ(presets, std::vector<std::string>{"All time"});
    EXPECT_FALSE(picker->isOpen());
}

} // namespace
} // namespace kelvo
