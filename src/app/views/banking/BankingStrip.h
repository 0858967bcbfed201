#pragma once

#include <QWidget>

#include <functional>

#include "app/views/banking/model/BankingStripModel.h"

namespace kelvo {

class LinkButton;

/// The strip across the top of the Banking page: "Total cash", the split "By currency" with its
/// share bar and wrapping legend, and the month's unrealized exchange result, painted from the
/// strip's values. Its height follows its width (the legend wraps). "Set rate…" leaves through
/// `onOpenRates`.
class BankingStrip : public QWidget {
    Q_OBJECT
public:
    explicit BankingStrip(QWidget* parent = nullptr);
    void setStrip(BankingStripModel::Strip strip);
    [[nodiscard]] const BankingStripModel::Strip& strip() const { return strip_; }

    std::function<void()> onOpenRates;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the columns go at a width, left to right (mirrored when painted right to left).
    struct Columns {
        double totalWidth = 0;
        double byX = 0;
        double byWidth = 0;
        double exchangeX = 0;
        double exchangeWidth = 0;
        std::vector<BankingStripModel::WrapLine> legendLines;
        int height = 0;
    };
    [[nodiscard]] Columns columns(int width) const;
    [[nodiscard]] std::vector<std::pair<double, double>> legendSizes() const;
    void placeButton();
    BankingStripModel::Strip strip_;
    LinkButton* setRate_;
};

} // namespace kelvo
