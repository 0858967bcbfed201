#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/MonthSwitch.h"

namespace kelvo {

/// What the month switcher and its menu show. All dates are first days of months.
struct MonthSwitcherProps {
    LocalDate month;   ///< the month shown
    LocalDate current; ///< today's month: the target of "This month"
    MonthSwitch::Bounds bounds;
    std::optional<QString> note; ///< one line in the menu's footer, shown as it is
    double contentWidth = 1200;  ///< the screen's content width: below 1000 the title abbreviates
};

/// The month menu: one year of month cells with year arrows, an optional note and "This
/// month". Starts at the shown month's year; the year arrows change only the year shown. The
/// keys pick too: the arrows move a cursor month among those enabled, Return or Space picks
/// it; each month is an element of its own for assistive technologies.
class MonthSwitcherMenu : public QWidget {
    Q_OBJECT
public:
    explicit MonthSwitcherMenu(MonthSwitcherProps props, QWidget* parent = nullptr);
    std::function<void(LocalDate)> onPick;

    [[nodiscard]] int year() const { return year_; }
    [[nodiscard]] const std::vector<MonthSwitch::Cell>& cells() const { return cells_; }
    [[nodiscard]] QRect cellRect(int month) const;
    [[nodiscard]] QWidget* previousYear() const { return previousYear_; }
    [[nodiscard]] QWidget* nextYear() const { return nextYear_; }
    [[nodiscard]] QWidget* thisMonth() const { return thisMonth_; }
    /// The month (1 to 12) the keys stand on.
    [[nodiscard]] int cursor() const { return cursor_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showYear(int year);
    MonthSwitcherProps props_;
    int year_;
    std::vector<MonthSwitch::Cell> cells_;
    int cursor_ = 1;
    SymbolButton* previousYear_;
    SymbolButton* nextYear_;
    QWidget* thisMonth_;
};

/// The compact month stepper of month-based screens: previous and next month arrows around
/// the month's name, which opens the month menu. Does not own the month: reports a pick
/// through `onPick`; the screen stores it and sets new props.
class MonthSwitcher : public QWidget {
    Q_OBJECT
public:
    explicit MonthSwitcher(QWidget* parent = nullptr);
    void setProps(MonthSwitcherProps props);
    std::function<void(LocalDate)> onPick;

    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] MonthSwitcherMenu* menu() const;
    [[nodiscard]] QWidget* previous() const { return previous_; }
    [[nodiscard]] QWidget* next() const { return next_; }
    [[nodiscard]] QWidget* titleButton() const;

private:
    void pick(LocalDate month);
    MonthSwitcherProps props_;
    SymbolButton* previous_;
    class MonthTitle* title_;
    SymbolButton* next_;
    PopoverHandle popover_{this};
};

} // namespace kelvo
