#pragma once

#include <QObject>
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

Q_SIGNALS:
    void changed();

private:
    std::optional<int> value_;
};

/// One column of a chart built from widgets: tracks the pointer over itself, keeps the shared
/// hovered index, tints itself while hovered, runs the click action and hands its card to the
/// window's tooltip layer. The content widget is the column itself; the slot owns it.
class HoverSlot : public QWidget {
    Q_OBJECT
public:
    struct Props {
        int index = 0;
        int count = 1;
        ChartTooltip tooltip;
        /// What a click does; none: the column takes no click and changes no cursor.
        std::function<void()> onTap;
    };
    /// `hovered` must outlive the slot.
    HoverSlot(HoverIndex& hovered, QWidget* content, QWidget* parent = nullptr);
    ~HoverSlot() override;
    void setProps(Props props);
    [[nodiscard]] bool isHovered() const { return hovered_.value() == props_.index; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    HoverIndex& hovered_;
    Props props_;
};

} // namespace kelvo
