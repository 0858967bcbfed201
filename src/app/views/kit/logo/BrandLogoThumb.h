#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <optional>
#include <string>

namespace kelvo {

class LogoImage;

/// The small picture of a brand in a list row: its logo on a white plate, else its icon tile,
/// else its initial on a tile of its colour (black or white, whichever reads). At least 86
/// points wide, the picture centred.
class BrandLogoThumb : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QByteArray logo;
        std::optional<std::string> symbol;
        std::optional<std::string> color;
        QString name;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit BrandLogoThumb(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// What it shows, for tests.
    enum class Shows { logo, icon, letter };
    [[nodiscard]] Shows shows() const;
    /// The width of the logo's frame (points); 0 without a logo.
    [[nodiscard]] double logoFrameWidth() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
    QImage image_;
    LogoImage* tile_;
};

} // namespace kelvo
