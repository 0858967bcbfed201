#pragma once

#include <QWidget>

#include "core/base/Decimal.h"

namespace kelvo {

/// A thin bar showing the paid part of a total: a 4-high track across the width offered and,
/// over it from the leading edge, the paid part in the positive colour.
class PaidBar : public QWidget {
    Q_OBJECT
public:
    struct Props {
        Decimal paid;
        Decimal total;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit PaidBar(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// The width of the paid part now.
    [[nodiscard]] double paidWidth() const;
    [[nodiscard]] QSize sizeHint() const override { return QSize(120, 4); }
    [[nodiscard]] QSize minimumSizeHint() const override { return QSize(0, 4); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
};

} // namespace kelvo
