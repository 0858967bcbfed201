#pragma once

#include <QImage>
#include <QWidget>

#include "core/records/BusinessProfile.h"

namespace kelvo {

/// The picture that stands for a set of books: the profile's app icon, else its logo when it
/// is not wide, else a tile in the business colour with its symbol, else the name's first
/// letter on the accent. `size` points across, its corners rounded by 0.24 of the side; a
/// picture fills the square, its overflow cut off.
class LogoImage : public QWidget {
    Q_OBJECT
public:
    explicit LogoImage(double size, QWidget* parent = nullptr);
    /// Shows the picture of `profile` for books named `name`; decodes images only when they
    /// changed.
    void setProfile(const BusinessProfile& profile, const QString& name);
    /// Shows `data` when it decodes, else the tile of `symbol` on `color`, else the letter.
    void setPicture(const std::optional<BinaryData>& data, const std::optional<std::string>& symbol,
                    const std::optional<std::string>& color, const QString& name);
    /// The profile's logo when it decodes and is not wide (width over height below 1.6).
    [[nodiscard]] static std::optional<BinaryData> squareLogo(const BusinessProfile& profile);
    /// The corner radius as a share of the side (0.24 by default).
    void setCornerShare(double share);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double size_;
    double cornerShare_ = 0.24;
    std::optional<BinaryData> shownData_;
    // The last profile logo looked at, and whether it was square: a refresh decodes it once.
    std::optional<BinaryData> checkedLogo_;
    bool checkedSquare_ = false;
    QImage image_;
    QString symbol_;
    QString color_;
    QString name_;
};

} // namespace kelvo
