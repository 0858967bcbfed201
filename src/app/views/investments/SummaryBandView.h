#pragma once

#include <QWidget>

#include <vector>

#include "app/views/investments/model/SummaryBand.h"

namespace kelvo {

/// The band at the top of the investments page: the five summary figures, in full or, where
/// they do not fit, short with the full amount as a tooltip, and the allocation bar with its
/// legend. Painted in one widget; its height follows whether notes and legend show.
class SummaryBandView : public QWidget {
    Q_OBJECT
public:
    struct Props {
        std::vector<InvestmentFigure> figures;
        std::vector<AllocationShare> shares;
        /// Notes under the figures and the legend (from 1100 points).
        bool notes = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit SummaryBandView(QWidget* parent = nullptr);
    void setProps(Props props);
    /// Whether the figures show in their short form at the present width.
    [[nodiscard]] bool compact() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Names the band by what it shows at its width: each figure after its label (the full
    /// amounts as the description where they show short), the notes and the allocation.
    void speak();
    [[nodiscard]] std::vector<int> figureWidths(bool compact) const;
    /// The same with the amounts in `amounts`.
    [[nodiscard]] std::vector<int> figureWidths(bool compact, const QFont& amounts) const;
    [[nodiscard]] int figureHeight() const;
    Props props_;
};

} // namespace kelvo
