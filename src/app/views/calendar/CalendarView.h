#pragma once

#include <QPointer>

#include <memory>

#include "app/views/calendar/model/CalendarPage.h"
#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/ScreenBase.h"

namespace kelvo {

class AppStore;
class ASegmented;
class CalendarBooks;
class CalendarCashStrip;
class CalendarLegend;
class CalendarListView;
class CalendarSummaryBar;
class ComingUpPanel;
class EmptyMonthCard;
class HeaderButton;
class CalendarGridView;
class MonthSwitcher;

/// The calendar screen: one month of the books' money events as a six-week grid or as a list,
/// with the month's booked totals, a legend, today's cash and the cash two weeks on, and what
/// comes up in the next fourteen days. Which month, which mode, the list's filter and the
/// coming-up popover are the screen's own state, seeded when it is made and kept nowhere else.
/// The books are read once per change of the books or the day (`CalendarBooks`); each refresh
/// asks it for the 42 days of the grid and the 15 days coming up.
class CalendarView : public ScreenBase {
    Q_OBJECT
public:
    CalendarView(AppStore& store, ViewContext& context, int offset = 0,
                 CalendarPage::Mode mode = CalendarPage::Mode::month, QWidget* parent = nullptr);
    ~CalendarView() override;

    [[nodiscard]] int offset() const { return offset_; }
    [[nodiscard]] CalendarPage::Mode mode() const { return mode_; }
    [[nodiscard]] CalendarFilter filter() const { return filter_; }
    void setOffset(int offset);
    void setMode(CalendarPage::Mode mode);
    void setFilter(CalendarFilter filter);
    /// Opens or closes the coming-up popover of the cash strip.
    void toggleComingUp();
    [[nodiscard]] bool isComingUpOpen() const { return comingUp_.isOpen(); }

    [[nodiscard]] CalendarGridView* grid() const { return grid_; }
    [[nodiscard]] CalendarListView* list() const { return list_; }
    [[nodiscard]] CalendarSummaryBar* summaryBar() const { return summary_; }
    [[nodiscard]] ComingUpPanel* comingUpPanel() const { return panel_; }
    [[nodiscard]] EmptyMonthCard* emptyCard() const { return empty_; }
    [[nodiscard]] CalendarCashStrip* cashStrip() const { return strip_; }

protected:
    void refresh() override;

private:
    void buildHeader();
    void pressPill(CalendarFilter filter);
    [[nodiscard]] const CalendarBooks& books();

    AppStore& store_;
    int offset_;
    CalendarPage::Mode mode_;
    CalendarFilter filter_ = CalendarFilter::none;
    std::shared_ptr<const CalendarBooks> books_;

    MonthSwitcher* switcher_ = nullptr;
    QWidget* today_ = nullptr;
    ASegmented* modes_ = nullptr;
    HeaderButton* newTransaction_ = nullptr;
    CalendarSummaryBar* summary_ = nullptr;
    CalendarLegend* legend_ = nullptr;
    CalendarCashStrip* strip_ = nullptr;
    CalendarGridView* grid_ = nullptr;
    CalendarListView* list_ = nullptr;
    EmptyMonthCard* empty_ = nullptr;
    QWidget* side_ = nullptr;
    ComingUpPanel* panel_ = nullptr;
    PopoverHandle comingUp_{this};
};

} // namespace kelvo
