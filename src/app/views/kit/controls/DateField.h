#pragma once

#include <functional>
#include <optional>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "core/dates/LocalDate.h"

class QLabel;

namespace kelvo {

/// A month of days to pick one from: Monday to Sunday, the selected day filled with the
/// accent, today outlined, arrows to step the month and a "Today" button. Today is the books'
/// today the opener hands in (pinned books and snapshots have one of their own), never this
/// computer's clock. Picking reports the day and leaves the shown month as it is. The keys
/// pick too: the arrows move a cursor day (the month follows it; Page Up and Page Down step the
/// month), Return or Space picks it; Escape is the popover's. Each day is an element of its
/// own for assistive technologies, named by its whole date.
class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    /// Shows the month of `month` with `selection` marked and `today` outlined, its weeks from
    /// the first weekday of the region preferences.
    MonthCalendar(LocalDate selection, LocalDate month, LocalDate today, QWidget* parent = nullptr);
    /// Runs with the day picked. May delete the calendar.
    std::function<void(LocalDate)> onPick;
    [[nodiscard]] LocalDate month() const { return month_; }
    /// Steps the shown month by `by` months.
    void stepMonth(int by);
    /// Where the cell of `day` of the shown month is drawn, in the calendar's coordinates.
    [[nodiscard]] QRect cellRect(int day) const;
    /// The day the keys stand on.
    [[nodiscard]] LocalDate cursor() const { return cursor_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] QRect cell(int row, int column) const;
    [[nodiscard]] int gridTop() const;
    void refreshTitle();
    /// Puts the cursor on `day`, showing its month.
    void moveCursor(LocalDate day);
    LocalDate selection_;
    LocalDate cursor_;
    LocalDate month_;
    LocalDate today_;
    // The first weekday of its weeks (1 Sunday to 7 Saturday), taken when it opens.
    int weekStart_;
    class QLabel* title_;
    QWidget* footer_;
};

/// The date input of editors: the date in the field frame; a click opens a month calendar
/// below it, and picking a day sets the date and closes it. The date cannot be typed. The
/// calendar's today is the one in the props: the screen passes its books' today.
class ADateField : public KitButton {
    Q_OBJECT
public:
    struct Props {
        LocalDate date = LocalDate::fromDaysSinceUnixEpoch(0);
        LocalDate today = LocalDate::fromDaysSinceUnixEpoch(0); ///< the books' today, from the screen
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit ADateField(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] const Props& props() const { return props_; }
    /// Runs with the picked day, shown by the field already, after the calendar closed. May
    /// delete the field.
    std::function<void(LocalDate)> onChange;
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] PopoverSurface* popover() const { return popover_.surface(); }
    [[nodiscard]] QString shownText() const;
    /// The date shown, said as the field's value; its name is its row's label.
    [[nodiscard]] QString accessibleValue() const override { return shownText(); }
    [[nodiscard]] QSize sizeHint() const override;
    /// Fixes the field's width at `width`, or wider where a date of the year it shows needs more
    /// in the interface language ("2026年12月31日"), so that every date it can show reads whole
    /// and the field keeps its width from one date to the next.
    void setLeastWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void toggle();
    void fitWidth();
    Props props_;
    PopoverHandle popover_{this};
    std::optional<int> leastWidth_;
};

/// The date picker row of forms: the date field.
using LocalDatePicker = ADateField;

} // namespace kelvo
