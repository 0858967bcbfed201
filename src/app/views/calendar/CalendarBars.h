#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/calendar/model/CalendarPage.h"
#include "app/views/calendar/model/CalendarSummary.h"
#include "app/views/calendar/model/EmptyMonthModel.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

class StyledButton;
class TextLabel;

/// The calendar's blue button: white text (and an optional trailing chevron) on the system
/// blue, radius 6; grey on the hover colour while disabled. Used by the cash strip, the empty
/// month, the day popover and the create-drafts footer.
class BlueButton : public KitButton {
    Q_OBJECT
public:
    struct Props {
        QString text; ///< shown as given
        bool chevron = false;
        int height = 28;
        int inset = 10;
        bool enabled = true;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit BlueButton(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
};

/// A link in the accent text colour followed by a chevron ("List ›", "Cash flow ›").
class ChevronLink : public KitButton {
    Q_OBJECT
public:
    explicit ChevronLink(QString title, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

/// The bar under the header: the month's booked net, money in and out (over the split bar when
/// wide) and the overdue and draft pills; pressing a pill leaves through `onPill`.
class CalendarSummaryBar : public QWidget {
    Q_OBJECT
public:
    explicit CalendarSummaryBar(QWidget* parent = nullptr);
    void setProps(CalendarSummary::Bar bar, bool compact);
    std::function<void(CalendarFilter)> onPill;
    [[nodiscard]] QSize sizeHint() const override;
    /// The pill of `filter`, none when it is not shown.
    [[nodiscard]] QAbstractButton* pill(CalendarFilter filter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    CalendarSummary::Bar bar_;
    bool compact_ = true;
    std::vector<QAbstractButton*> pills_;
};

/// The legend of the event colours, 28 high.
class CalendarLegend : public QWidget {
    Q_OBJECT
public:
    explicit CalendarLegend(QWidget* parent = nullptr);
    void setItems(std::vector<CalendarPage::LegendItem> items);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<CalendarPage::LegendItem> items_;
};

/// The cash strip of narrow windows: today's cash, the cash projected two weeks on, and the
/// "Coming up" button that opens the coming-up panel in a popover.
class CalendarCashStrip : public QWidget {
    Q_OBJECT
public:
    explicit CalendarCashStrip(QWidget* parent = nullptr);
    void setStrip(const CalendarPage::CashStrip& strip);
    [[nodiscard]] BlueButton* comingUpButton() const { return button_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CalendarPage::CashStrip strip_;
    BlueButton* button_;
};

/// The card over a month without events: why it is empty, and the ways to the books' first
/// month or back to today, which leave through `onOffset`.
class EmptyMonthCard : public QWidget {
    Q_OBJECT
public:
    /// The room around the card that its shadow takes.
    static constexpr int shadowMargin = 24;
    explicit EmptyMonthCard(QWidget* parent = nullptr);
    void setView(const EmptyMonthModel::View& view);
    std::function<void(int)> onOffset;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EmptyMonthModel::View view_;
    TextLabel* title_;
    TextLabel* message_;
    StyledButton* start_;
    BlueButton* today_;
    QWidget* buttons_;
};

} // namespace kelvo
