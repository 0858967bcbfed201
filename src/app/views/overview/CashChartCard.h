#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/overview/model/CashChartModel.h"

namespace kelvo {

class ChartKeys;
class ChoiceGroup;

/// The "Cash in vs out" card: the current month's In, Out and Net over pairs of bars by month,
/// a tooltip for the month under the pointer, a click through to that month's transactions,
/// and the 6M / 12M picker in its header. The months are worked by keys as by the pointer.
class CashChartCard : public QWidget {
    Q_OBJECT
public:
    explicit CashChartCard(QWidget* parent = nullptr);
    void setChart(CashChartModel::Chart chart, const CurrencyCode& currency);
    /// The month under the pointer, by its label (the snapshot renderer sets one to draw its tooltip).
    void setHovered(std::optional<QString> label);
    [[nodiscard]] const std::optional<QString>& hovered() const { return hovered_; }
    [[nodiscard]] int heightFor(int width) const;
    /// The span picked in the header.
    std::function<void(int span)> onSpan;
    /// A month of the books was clicked.
    std::function<void(LocalDate month)> onMonth;

    static constexpr int chartHeight = 230;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    [[nodiscard]] QRectF plot() const;
    [[nodiscard]] double axisWidth() const;
    [[nodiscard]] double slotCentre(std::size_t index) const;
    [[nodiscard]] std::optional<QString> labelAt(const QPointF& point) const;
    /// Where month `index` takes the pointer: its share of the plot with its label under it.
    [[nodiscard]] QRectF monthRect(std::size_t index) const;
    void place();
    CashChartModel::Chart chart_;
    CurrencyCode currency_;
    std::optional<QString> hovered_;
    KitButton* six_;
    KitButton* twelve_;
    ChoiceGroup* span_; ///< the spans as one choice, a child
    ChartKeys* keys_;
};

} // namespace kelvo
