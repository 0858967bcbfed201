#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "app/views/calendar/model/CalendarEvent.h"
#include "app/views/calendar/model/DayPopoverModel.h"

namespace kelvo {

class AppStore;
class BlueButton;
class CalendarRowList;

/// The popover of one day of the month grid: the day with its count and net, every event of
/// the day as a compact row, and at the foot the cash at the end of the day, the day's money
/// in and out and the button for a new transaction on the day. It copies what it shows, so it
/// outlives a refresh of the grid.
class DayPopover : public QWidget {
    Q_OBJECT
public:
    DayPopover(AppStore& store, LocalDate day, std::vector<CalendarEvent> events, const DayCash& cashAtEnd,
               const CurrencyCode& currency, QWidget* parent = nullptr);
    /// The footer's button; the day cell closes the popover first.
    std::function<void()> onNewOnDay;
    /// The close button, and a row's click or action.
    std::function<void()> onClose;

    [[nodiscard]] const DayPopoverModel::View& view() const { return view_; }
    [[nodiscard]] CalendarRowList* rows() const { return rows_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DayPopoverModel::View view_;
    CalendarRowList* rows_;
    BlueButton* newButton_;
    QWidget* header_;
    QWidget* footer_;
};

} // namespace kelvo
