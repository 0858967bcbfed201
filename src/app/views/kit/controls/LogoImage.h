#pragma once

#include <QImage>
#include <QWidget>

#include "core/records/BusinessProfile.h"

namespace kelvo {

/// The picture that stands for a set of books: the profile's app icon, else its logo cut
/// square, else a tile in the business colour with its symbol (or the name's first letter).
/// `size` points across.
class LogoImage : public QWidget {
    Q_OBJECT
public:
    explicit LogoImage(double size, QWidget* parent = nullptr);
    /// Shows the picture of `profile` for books named `name`; decodes images only when they
    /// changed.
    void setProfile(const BusinessProfile& profile, const QString& name);
    /// The corner radius as a share of the side (0.22 by default).
    void setCornerShare(double share);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double size_;
    double cornerShare_ = 0.22;
    std::optional<BinaryData> shownData_;
    QImage image_;
    QString symbol_;
    QString color_;
    QString name_;
};

} // namespace kelvo
