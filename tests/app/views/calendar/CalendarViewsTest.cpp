/*
 * Drives the calendar screen with simulated mouse and key events, then checks what it shows,
 * opens, paints and tells a screen reader; the last two tests check a text report on a store's
 * calendar and a set of sample books. A view test first puts its records into CalendarTestBooks,
 * because Screen builds its store from those books, and then acts on the widgets or on the store.
 * Clicks made through Screen run the event loop before returning, so the checks after them see the
 * result. Tests that send events through QTest directly call settle() themselves. Today is 15 June
 * 2026 throughout the view tests, and month offsets count from there.
 */
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <variant>

#include "CalendarTestBooks.h"
#include "app/snapshot/calendar/CalendarStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/EntryState.h"
#include "app/views/calendar/CalendarBars.h"
#include "app/views/calendar/CalendarGridView.h"
#include "app/views/calendar/CalendarList.h"
#include "app/views/calendar/CalendarRows.h"
#include "app/views/calendar/CalendarView.h"
#include "app/views/calendar/ComingUpPanel.h"
#include "app/views/calendar/DayPopover.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturn.h"
#include "core/tax/TaxReturnActions.h"
#include "support/PaintedText.h"
#include "support/Patience.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo::calendar_views_test {
namespace {

using namespace test;
using Mode = CalendarPage::Mode;

// A calendar screen over the test books at a content width, in a window of its own.
struct Screen {
    // The order matters: the day and the content width are set before the view is built, so its
    // first layout already uses them. Offset 0 is therefore June 2026 whatever the machine's clock
    // says, and a narrow width gives the narrow layout from the start. The height begins at 900; a
    // test wanting another resizes the view afterwards.
    explicit Screen(CalendarTestBooks& b, double width = 1300, int offset = 0, Mode mode = Mode::month)
        : preferences(folder / "preferences.json"), store(b.books, std::nullopt, options()) {
        store.setToday(b.today);
        context.setContentWidth(width);
        view = std::make_unique<CalendarView>(store, context, offset, mode);
        view->resize(static_cast<int>(width), 900);
        view->show();
        settle();
    }
    // Called from the constructor's initializer list, which works only because `preferences` is
    // declared before `store` and so already exists. The store gets a pointer to it, not a copy.
    AppStoreOptions options() {
        AppStoreOptions result;
        result.preferences = &preferences;
        return result;
    }
    // Several rounds, because handling one event can post others, such as a layout request or a
    // repaint, that a single pass may leave waiting. Work that takes real time is not covered;
    // tests that depend on it use qWaitFor.
    static void settle() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    // `at` is in the widget's own coordinates. QPoint(0, 0) counts as null, so the top left pixel
    // cannot be asked for: it becomes a click in the middle.
    void click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
        settle();
    }
    std::vector<PopoverSurface*> popovers() const { return OverlayLayer::of(view.get())->popovers(); }

    // Members are built in this order and destroyed in reverse: the preferences file needs the
    // folder, the store points at the preferences, and the view uses the store and the context.
    // Moving `view` up would let it outlive what it refers to.
    TempFolder folder;
    Preferences preferences;
    AppStore store;
    ViewContext context;
    std::unique_ptr<CalendarView> view;
};

// The invoice fell due on 10 May, so on 15 June it is overdue and has a pill, while books without
// drafts have no drafts pill. A second click on the pill clears the filter but does not bring back
// the month.
TEST(CalendarViewsTest, PillsFilterTheListAndWeeksOpenIt) {
    CalendarTestBooks b;
    b.document(DocumentKind::invoice, b.customer.id, "500", b.sales, "2026-04-01", "2026-05-10");
    Screen screen(b);
    auto* today = screen.view->findChild<QWidget*>(QStringLiteral("calendarToday"));
    EXPECT_FALSE(today->isEnabled());
    // Called by its word while it waits for another month.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(today)->text(QAccessible::Name), QStringLiteral("Today"));
    QAbstractButton* overdue = screen.view->summaryBar()->pill(CalendarFilter::overdue);
    ASSERT_TRUE(overdue);
    EXPECT_FALSE(screen.view->summaryBar()->pill(CalendarFilter::drafts));
    screen.click(overdue);
    EXPECT_EQ(screen.view->mode(), Mode::list);
    EXPECT_EQ(screen.view->filter(), CalendarFilter::overdue);
    EXPECT_TRUE(screen.view->list()->isVisible());
    EXPECT_EQ(screen.view->list()->table()->items().rowCount(), 2); // the day's heading and the row
    // The pill is looked up again instead of reusing `overdue`, so the test does not depend on the
    // same button surviving the change of filter.
    screen.click(screen.view->summaryBar()->pill(CalendarFilter::overdue));
    EXPECT_EQ(screen.view->filter(), CalendarFilter::none);
    EXPECT_EQ(screen.view->mode(), Mode::list);

    // The last click left the list showing, and the grid has to be on screen again before one of
    // its weeks can be clicked.
    screen.view->setMode(Mode::month);
    Screen::settle();
    screen.click(screen.view->grid()->week(4));
    EXPECT_EQ(screen.view->mode(), Mode::list);
}

TEST(CalendarViewsTest, ADayOpensItsPopoverAndANewTransactionOnIt) {
    CalendarTestBooks b;
    b.cash("2026-06-10", "100");
    Screen screen(b);
    // 1 June 2026 is a Monday and takes cell 0, so 10 June is cell 9. The assertion after this
    // guards that arithmetic.
    DayCellView* cell = screen.view->grid()->cell(9);
    ASSERT_EQ(cell->day().day, day("2026-06-10"));
    // Four pixels above the bottom edge, to land below the day's one chip: a click on the chip
    // itself would open its record and no popover.
    screen.click(cell, QPoint(cell->width() / 2, cell->height() - 4));
    ASSERT_TRUE(cell->isPopoverOpen());
    ASSERT_EQ(screen.popovers().size(), 1U);
    auto* popover = screen.popovers()[0]->findChild<DayPopover*>();
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->rows()->rowCount(), 1U);
    EXPECT_EQ(popover->view().count, "1 item · booked");
    screen.click(popover->findChild<QWidget*>(QStringLiteral("dayPopoverNew")));
    EXPECT_FALSE(cell->isPopoverOpen());
    // The new entry takes the day of the popover, 10 June, and not today, 15 June.
    EXPECT_EQ(screen.store.state<EntryState>().newEntryDate, day("2026-06-10"));
    ASSERT_TRUE(screen.store.sheet());
    EXPECT_TRUE(std::holds_alternative<sheets::Entry>(*screen.store.sheet()));
}

TEST(CalendarViewsTest, AChipOpensItsRecord) {
    CalendarTestBooks b;
    const JournalEntry entry = b.cash("2026-06-10", "100");
    Screen screen(b);
    DayCellView* cell = screen.view->grid()->cell(9);
    // chipRect() is in the cell's coordinates, the same that click() expects for the widget it is
    // given.
    screen.click(cell, cell->chipRect(0).center());
    EXPECT_FALSE(cell->isPopoverOpen());
    EXPECT_EQ(screen.store.selectedEntryID(), entry.id);
    // Qualified, because plain `Screen` here is the test's own struct and hides the application's
    // enum of screens.
    EXPECT_EQ(screen.store.screen(), kelvo::Screen::transactions);
}

TEST(CalendarViewsTest, NarrowWindowsShowTheCashStripAndItsPopover) {
    CalendarTestBooks b;
    // At a width of 1000 the side panel gives way to the cash strip, and the panel's content is
    // reached through a popover. Its list button has to do two things: close that popover and
    // switch the calendar to the list.
    Screen screen(b, 1000);
    EXPECT_TRUE(screen.view->cashStrip()->isVisible());
    EXPECT_FALSE(screen.view->comingUpPanel()->isVisible());
    EXPECT_EQ(screen.view->grid()->chipsPerDay(), 1);
    screen.click(screen.view->cashStrip()->comingUpButton());
    ASSERT_TRUE(screen.view->isComingUpOpen());
    auto* panel = screen.popovers()[0]->findChild<ComingUpPanel*>();
    ASSERT_TRUE(panel);
    screen.click(panel->findChild<QWidget*>(QStringLiteral("comingUpList")));
    EXPECT_FALSE(screen.view->isComingUpOpen());
    EXPECT_EQ(screen.view->mode(), Mode::list);
}

// Each chip a day shows lies whole inside its cell, at the default window's height and at the
// least one: where the rows are too short for a chip, the day counts its events instead.
TEST(CalendarViewsTest, ChipsFitTheirCellsAtEveryWindowHeight) {
    CalendarTestBooks b;
    b.cash("2026-06-10", "100");
    b.cash("2026-06-10", "200");
    b.cash("2026-06-11", "300");
    // 10 June holds two events. With room for two chips both show and there is no line; with room
    // for one, 2 - 1 = 1 is left for "+1 more"; with room for none the line counts both, "2
    // items". 11 June has a single event.
    const struct {
        int width;
        int height;
        int chips;
        const char* tenth; ///< the line under the chips of June 10, none for no line
    } cases[] = {{1300, 900, 2, nullptr}, {850, 900, 1, "+1 more"}, {850, 540, 0, "2 items"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen screen(b, c.width);
        screen.view->resize(c.width, c.height);
        CalendarGridView* grid = screen.view->grid();
        // Screen opens at a height of 900, so the 540 case reaches its count of chips only once
        // the grid has been laid out anew. Waiting for the count keeps the rectangles below from
        // being measured on the old layout.
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid->chipsPerDay() == c.chips; }, 20000 * patience))
            << grid->chipsPerDay();
        // Six weeks of seven days, including the days of neighbouring months.
        for (std::size_t i = 0; i < 42; ++i) {
            const DayCellView* cell = grid->cell(i);
            for (std::size_t chip = 0; chip < cell->day().shownChips; ++chip)
                EXPECT_TRUE(cell->rect().contains(cell->chipRect(chip))) << cell->day().day.toString();
        }
        const CalendarGrid::Day& tenth = grid->cell(9)->day();
        // A day without a line has no value, which becomes a null QString; Qt treats that as equal
        // to the empty string made for a null `tenth`.
        EXPECT_EQ(tenth.more.value_or(QString()), QString::fromUtf8(c.tenth ? c.tenth : ""));
    }
}

// The week column's heading is painted whole in every language, smaller where it is longer
// than the column, at the least window's width and the default one.
TEST(CalendarViewsTest, TheWeekColumnsHeadingIsPaintedWhole) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de, AppLanguage::fr, AppLanguage::id}) {
        const test::ScopedLanguage inLanguage(language);
        for (const int width : {1300, 850}) {
            SCOPED_TRACE(std::string(enumName(language)) + " " + std::to_string(width));
            // Books and screen are made inside the language's scope, so the view builds its texts
            // in that language, and trKit() below translates the expected heading the same way.
            CalendarTestBooks b;
            Screen screen(b, width);
            CalendarGridView* grid = screen.view->grid();
            const std::vector<QString> painted = test::textsPaintedBy(grid);
            const QString week = trKit("Week · cash");
            // Whole strings are compared, so a heading cut short with an ellipsis would not be
            // found.
            EXPECT_NE(std::find(painted.begin(), painted.end(), week), painted.end())
                << "\"" << week.toStdString() << "\" is not painted whole";
        }
    }
}

// The item started on 1 June and repeats monthly, so exactly one occurrence is due by 15 June.
// Return must leave the books without entries, which makes creating drafts a deliberate click; the
// confirm button then adds that one entry and the footer has nothing left to offer.
TEST(CalendarViewsTest, TheDraftsQuestionAnswersReturnWithCancel) {
    CalendarTestBooks b;
    b.recurring("Retainer", "2026-06-01", "100", true);
    Screen screen(b);
    CreateDraftsFooter* footer = screen.view->comingUpPanel()->draftsFooter();
    EXPECT_EQ(footer->footer().status, "1 recurring item due");
    screen.click(footer->button());
    ASSERT_TRUE(footer->isAsking());
    QWidget* question = screen.popovers()[0]->findChild<QWidget*>(QStringLiteral("createDraftsQuestion"));
    ASSERT_TRUE(question);
    QTest::keyClick(question, Qt::Key_Return);
    Screen::settle();
    EXPECT_FALSE(footer->isAsking());
    EXPECT_EQ(screen.store.workspace().entries.size(), 0U);
    screen.click(footer->button());
    screen.click(screen.popovers()[0]->findChild<QWidget*>(QStringLiteral("createDraftsConfirm")));
    EXPECT_FALSE(footer->isAsking());
    EXPECT_EQ(screen.store.workspace().entries.size(), 1U);
    EXPECT_EQ(screen.view->comingUpPanel()->draftsFooter()->footer().status, "Up to date");
}

// Six months before June 2026 is December 2025, earlier than the opening date. The start is the
// month of the first day after that date: 28 February is the last of its month, so the button
// leads to March, offset -3. March has no records either, so the card is still there with its way
// back to today.
TEST(CalendarViewsTest, TheEmptyMonthLeadsToTheStartAndBack) {
    CalendarTestBooks b;
    b.books.profile.openingDate = day("2026-02-28");
    Screen screen(b, 1300, -6);
    ASSERT_TRUE(screen.view->emptyCard()->isVisible());
    screen.click(screen.view->emptyCard()->findChild<QWidget*>(QStringLiteral("calendarGoToStart")));
    EXPECT_EQ(screen.view->offset(), -3);
    screen.click(screen.view->emptyCard()->findChild<QWidget*>(QStringLiteral("calendarBackToToday")));
    EXPECT_EQ(screen.view->offset(), 0);
}

TEST(CalendarViewsTest, AListRowRunsItsActionFromItsButton) {
    CalendarTestBooks b;
    const BusinessDocument bill = b.document(DocumentKind::bill, std::nullopt, "75", b.rent, "2026-06-01", "2026-06-20");
    Screen screen(b, 1300, 0, Mode::list);
    CalendarListTable* table = screen.view->list()->table();
    ASSERT_EQ(table->items().rowCount(), 2);
    // Row 0 is the heading of 20 June and row 1 the bill due that day.
    const QRect row = table->visualRect(table->items().index(1));
    // The pointer is moved over the row and the events settled before actionRect() is asked, as a
    // user would reach the button. The rectangle is optional, so it is asserted before use.
    QTest::mouseMove(table->viewport(), row.center());
    Screen::settle();
    const std::optional<QRect> button = table->actionRect(1);
    ASSERT_TRUE(button);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, button->center());
    Screen::settle();
    ASSERT_TRUE(screen.store.sheet());
    // std::get throws if the open sheet is of another kind, so this line checks both that a
    // payment was opened and that it is for this bill.
    EXPECT_EQ(std::get<sheets::Payment>(*screen.store.sheet()).documentID, bill.id);
}

// The calendar's list in an Arabic interface with a Latin number style, as a screen reader reads
// it and as its figures are painted: the days' headings, the rows' due dates and counts and their
// amounts all in the number style's Latin digits.
TEST(CalendarViewsTest, AnArabicListWritesItsDatesAndAmountsInTheNumberStylesDigits) {
    CalendarTestBooks b;
    b.document(DocumentKind::bill, std::nullopt, "75", b.rent, "2026-06-01", "2026-06-20");
    b.document(DocumentKind::invoice, b.customer.id, "1560", b.sales, "2026-05-01", "2026-06-01");
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    Screen screen(b, 1300, 0, Mode::list);
    CalendarListTable* table = screen.view->list()->table();
    const CalendarListItems& items = table->items();
    ASSERT_GE(items.rowCount(), 3);
    // U+0660 to U+0669 are the Arabic-Indic digits and U+066A is the Arabic percent sign.
    const auto arabicIndic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QChar(0x0660) && c <= QChar(0x066A); });
    };
    const auto latin = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Counted so that the loop cannot pass by meeting no headings: the documents fall due on two
    // different days, which gives at least two.
    int headings = 0;
    for (int row = 0; row < items.rowCount(); ++row) {
        const QString spoken = items.index(row).data(Qt::AccessibleTextRole).toString();
        SCOPED_TRACE(spoken.toStdString());
        EXPECT_FALSE(arabicIndic(spoken));
        const CalendarListItems::Line& line = items.line(row);
        if (line.kind == CalendarListItems::Line::Kind::heading) {
            EXPECT_TRUE(latin(spoken)) << "a day's heading names its date";
            ++headings;
        }
        if (line.kind != CalendarListItems::Line::Kind::row) continue;
        // The amount is checked apart from the spoken text, where the digits of a date would
        // satisfy latin() even if the amount had none.
        const QString amount = CalendarListModel::amount(items.eventOf(line), CurrencyCode::usd()).text;
        EXPECT_TRUE(latin(amount) && !arabicIndic(amount)) << amount.toStdString();
    }
    EXPECT_GE(headings, 2);
}

// The calendar's list of June as a screen reader reads it: a deadline gone by whose return was
// paid is no longer "Expected", nor one whose period collected nothing; the deadline to come is.
TEST(CalendarViewsTest, APastDeadlinesPillAgreesWithItsLine) {
    CalendarTestBooks b;
    b.cash("2026-05-02", "1000");
    const TaxCode vat = b.filedTax(1);
    // A payable account of its own keeps the GST return apart from the VAT one: a filing belongs
    // to an account, and fileReturn() covers only the first.
    const Account gstPayable = b.account("2210", "GST payable", AccountType::liability);
    TaxCode gst = b.taxCode("0.1", gstPayable.id);
    gst.code = "GST";
    gst.name = "Goods and services";
    gst.filing = FilingSchedule{FilingSchedule::Every::monthly, 10, 1};
    // taxCode() has already put the code into the books and returned a copy, so the edited copy
    // must be written back over the last one. Adding another code before this line would overwrite
    // the wrong one.
    b.books.taxCodes.replace(b.books.taxCodes.size() - 1, gst);
    b.taxedSale("2026-05-10", vat, "20");
    b.fileReturn("2026-05-01", "2026-05-31", "20");

    Screen screen(b, 1300, 0, Mode::list);
    const CalendarListItems& items = screen.view->list()->table()->items();
    QStringList spoken;
    for (int row = 0; row < items.rowCount(); ++row)
        if (items.line(row).kind == CalendarListItems::Line::Kind::row)
            spoken << items.index(row).data(Qt::AccessibleTextRole).toString();
    // A deadline moves no money: its amount and cash show the dash of none, which says nothing.
    EXPECT_TRUE(spoken.contains(QString::fromUtf8("Sales tax, Tax deadline · VAT · paid, Paid")))
        << spoken.join('\n').toStdString();
    EXPECT_TRUE(spoken.contains(QString::fromUtf8("Goods and services, Tax deadline · GST, Nothing to pay")))
        << spoken.join('\n').toStdString();
    // The May returns fall due on 1 and 10 June, both before today, so neither deadline may still
    // say "Expected".
    for (const QString& row : spoken)
        if (row.contains(QStringLiteral("Tax deadline"))) EXPECT_FALSE(row.contains(QStringLiteral("Expected"))) << row.toStdString();
}

// A part payment recorded while the calendar's list is open: the deadline to come of that
// return reads part paid, with what is left of it, at the default and the least window width.
TEST(CalendarViewsTest, APartPaymentShowsOnTheDeadlineToCome) {
    for (const auto& [width, height] : {std::pair{1300, 900}, std::pair{850, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        CalendarTestBooks b;
        b.books.profile.openingDate = day("2025-12-31");
        b.cash("2026-05-02", "1000");
        const TaxCode vat = b.filedTax(20);
        b.taxedSale("2026-05-10", vat, "20");
        Screen screen(b, width, 0, Mode::list);
        screen.view->resize(width, height);
        const CalendarListItems& items = screen.view->list()->table()->items();
        // Reads the table anew at each call, so it can be polled while the list updates. Without a
        // deadline row it gives an empty string, which fails the checks instead of crashing them.
        const auto spokenTax = [&] {
            for (int row = 0; row < items.rowCount(); ++row) {
                if (items.line(row).kind != CalendarListItems::Line::Kind::row) continue;
                const QString spoken = items.index(row).data(Qt::AccessibleTextRole).toString();
                if (spoken.contains(QStringLiteral("Tax deadline"))) return spoken;
            }
            return QString();
        };
        // Checking holds 1,000 + 120 from the taxed sale = 1,120; after the 20 of tax, 1,100 is
        // left.
        EXPECT_EQ(spokenTax(), QString::fromUtf8("Sales tax, Tax deadline · VAT, Expected, \u2212$20.00, Cash after ≈ $1,100.00"));
        const TaxReturn may = taxReturn(b.books, b.payable, {vat}, TaxPeriod{day("2026-05-01"), day("2026-05-31"),
                                                                              day("2026-06-20")});
        ASSERT_TRUE(screen.store.perform(QStringLiteral("Pay"), [&](Workspace& books) {
            payTaxReturn(books, may, dec("15"), day("2026-06-12"), b.checking.id, std::nullopt, dec("1"), b.today);
        }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return spokenTax().contains(QStringLiteral("part paid")); }, 20000 * patience));
        // Paying 15 leaves 1,105 in checking and 5 still due, so the cash after the deadline is
        // 1,100 as before. A forecast that still took off the full 20 would show 1,085.
        EXPECT_EQ(spokenTax(),
                  QString::fromUtf8("Sales tax, Tax deadline · VAT · part paid, Part paid, \u2212$5.00, Cash after ≈ $1,100.00"));
    }
}

// Four events on 10 June are reported as an overflow and three on 11 June are not. Each kind is
// reported once, at its first day.
TEST(CalendarStatesTest, TheSweepReportsFirstKindsAndBusyDays) {
    CalendarTestBooks b;
    for (const char* amount : {"1", "2", "3", "4"}) b.cash("2026-06-10", amount);
    for (const char* amount : {"-1", "-2", "-3"}) b.cash("2026-06-11", amount);
    AppStore store(b.books, std::nullopt);
    store.setToday(b.today);
    const std::vector<std::string> lines = Snapshot::calendarSweep(store, 0, 1);
    ASSERT_EQ(lines.size(), 3U);
    // rfind() with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text; what follows is left open.
    EXPECT_EQ(lines[0].rfind("first moneyIn event, offset 0: 2026-06-10 “Entry ", 0), 0U);
    EXPECT_NE(lines[0].find("” [Checking] 4 → -"), std::string::npos);
    EXPECT_EQ(lines[1].rfind("first moneyOut event, offset 0: 2026-06-11", 0), 0U);
    EXPECT_EQ(lines[2], "overflow: offset 0, 2026-06-10 has 4 events");
}

TEST(CalendarStatesTest, TheOverflowBooksAddFiveSalesOnTheFifteenth) {
    const Workspace demo = SampleData::demo();
    const Workspace books = Snapshot::calendarOverflowBooks();
    ASSERT_EQ(books.entries.size(), demo.entries.size() + 5);
    // The added sales follow the demo's own entries, so the loop starts where those end, and i -
    // demo.entries.size() + 1 numbers them from #1 to #5.
    for (std::size_t i = demo.entries.size(); i < books.entries.size(); ++i) {
        EXPECT_EQ(books.entries[i].date, LocalDate(2026, 12, 15));
        EXPECT_EQ(books.entries[i].memo, "Print sale #" + std::to_string(i - demo.entries.size() + 1));
        EXPECT_EQ(books.entries[i].status, EntryStatus::posted);
    }
}

} // namespace
} // namespace kelvo::calendar_views_test
