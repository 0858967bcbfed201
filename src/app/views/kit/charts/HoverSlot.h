#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/charts/ChartTooltip.h"

namespace kelvo {

/// The hovered column of one chart built from widgets, shared by its slots; owned by the chart.
class HoverIndex : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] std::optional<int> value() const { return value_; }
    void set(std::optional<int> value) {
        if (value == value_) return;
        value_ = value;
        Q_EMIT changed();
    }
    /// The chart that takes the keys for these columns (`ChartKeys::forSlots`); none. Its slots
    /// hand their focus to it.
    [[nodiscard]] QWidget* keysChart() const { return keysChart_; }
    void setKeysChart(QWidget* chart) {
        keysChart_ = chart;
        Q_EMIT keysChartChanged();
    }

Q_SIGNALS:
    void changed();
    void keysChartChanged();

private:
    std::optional<int> value_;
    QPointer<QWidget> keysChart_;
};

/// One column of a chart built from widgets: tracks the pointer over itself, keeps the shared
/// hovered index, tints itself while hovered, runs the click action and hands its card to the
/// window's tooltip layer. The content widget is the column itself; the slot owns it. For
/// assistive technologies the slot is one element named by its card, a button where a click does
/// something, whose default action does it; with the chart's keys (`ChartKeys::forSlots`) it is
/// focused while the keys are on it, and drawn with their ring.
class HoverSlot : public QWidget {
    Q_OBJECT
public:
    struct Props {
        int index = 0;
        int count = 1;
        ChartTooltip tooltip;
        /// What a click does; none: the column takes no click and changes no cursor.
        std::function<void()> onTap;
        /// The column the chart shows as chosen (the selected period): the keys start on it.
        bool selected = false;
    };
    /// `hovered` must outlive the slot.
    HoverSlot(HoverIndex& hovered, QWidget* content, QWidget* parent = nullptr);
    ~HoverSlot() override;
    void setProps(Props props);
    [[nodiscard]] const Props& props() const { return props_; }
    [[nodiscard]] const HoverIndex& hoveredIndex() const { return hovered_; }
    [[nodiscard]] bool isHovered() const { return hovered_.value() == props_.index; }
    /// Draws the keys' ring again (the chart's focus changed).
    void updateRing();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    HoverIndex& hovered_;
    Props props_;
    QWidget* ring_;
};

} // namespace kelvo
