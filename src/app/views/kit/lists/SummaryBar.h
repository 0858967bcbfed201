#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/model/SummaryBar.h"

namespace kelvo {

/// The 40-high bar above a list stating its key figures, a badge and a trailing text. On every
/// resize it shows the first arrangement of the figures that fits (shorter amounts, shorter
/// labels, fewer figures), never wrapping or clipping them. Figures that add up to what the
/// badge checks (`everyFigure`) are all shown in their shortest forms rather than fewer, the
/// trailing text giving way to them where the row is still too short.
class ListSummaryBar : public QWidget {
    Q_OBJECT
public:
    struct Badge {
        QString text; ///< shown as it is
        QString symbol;
        ColorRole color = ColorRole::info;
        QString help;
    };
    struct Props {
        std::vector<SummaryFigure> figures;
        CurrencyCode currency = CurrencyCode::usd();
        QString trailing;
        std::optional<Badge> badge;
        double contentWidth = 1200; ///< the screen's content width
        bool everyFigure = false;   ///< no figure is left out, however short the row
    };
    explicit ListSummaryBar(QWidget* parent = nullptr);
    void setProps(Props props);
    /// The arrangement shown now.
    [[nodiscard]] const SummaryBarModel::Choice& choice() const { return choice_; }
    /// Where figure `index` of the choice is drawn.
    [[nodiscard]] QRect figureRect(std::size_t index) const { return figureRects_.at(index); }
    /// Where the badge is drawn; empty without one.
    [[nodiscard]] QRect badgeRect() const { return badgeRect_; }
    /// Where the trailing text is drawn; empty when there is none or it made way for the figures.
    [[nodiscard]] QRect trailingRect() const { return trailingRect_; }
    [[nodiscard]] QSize sizeHint() const override { return QSize(600, 40); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void arrange();
    /// Names the bar by what it shows, for assistive technologies.
    void speak();
    [[nodiscard]] int badgeWidth() const;
    Props props_;
    SummaryBarModel::Choice choice_;
    std::vector<QRect> figureRects_;
    QRect badgeRect_;
    QRect trailingRect_;
};

} // namespace kelvo
