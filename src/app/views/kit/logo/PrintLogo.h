#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

namespace kelvo {

/// A logo as documents print it: fitted with its aspect kept into `maxWidth` × `height`
/// points, at the leading edge. `white` draws it as on a colour band: a logo with transparency
/// as a white silhouette, an opaque one on a small white plate. Nothing (and no room) without
/// data that decodes.
class PrintLogo : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QByteArray data;
        double height = 34;
        double maxWidth = 170;
        bool white = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit PrintLogo(QWidget* parent = nullptr);
    /// Decodes the picture only when the data changed.
    void setProps(const Props& props);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QSizeF fitted(QSizeF room) const;
    Props props_;
    QImage image_;
    QImage silhouette_;
    bool transparent_ = false;
};

} // namespace kelvo
