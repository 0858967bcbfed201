#pragma once

#include <QWidget>

#include <vector>

#include "app/views/investments/model/ValueVsCostPoints.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// A holding's market value against its cost over about the last year: the title with its
/// legend, the tinted band between a solid value line and a dashed cost line, a trailing axis of
/// short amounts, month labels, and the caption. Painted from the points it is given.
class ValueVsCostChart : public QWidget {
    Q_OBJECT
public:
    ValueVsCostChart(std::vector<ValueCostPoint> points, CurrencyCode reporting, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ValueCostPoint> points_;
    CurrencyCode reporting_;
    /// The width of the amounts' axis beside the plot.
    int axisWidth_ = 0;
};

} // namespace kelvo
