#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

#include "app/views/kit/model/Colors.h"

class QPainter;

namespace kelvo {

/// A small coloured pill: an optional symbol and a translated text.
class Badge : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString text; ///< English key, translated
        ColorRole foreground = ColorRole::textSecondary;
        ColorRole background = ColorRole::bgActive;
        std::optional<QString> symbol;
        /// The share of the background role's own opacity the pill is filled with (a tint).
        double backgroundOpacity = 1;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit Badge(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] QSize sizeHint() const override;
    /// The whole pill: beside a text without room, that text gives way, not the badge's.
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
    /// The width of a badge showing `shown` (the translated text); 20 high.
    [[nodiscard]] static int widthFor(const Props& props, const QString& shown);
    /// Paints a badge showing `shown` into `rect` (the painter's font is set here), its
    /// background at `backgroundOpacity` of the role's own.
    static void paint(QPainter& painter, const QRect& rect, const Props& props, const QString& shown,
                      Qt::LayoutDirection direction, double devicePixelRatio, double backgroundOpacity = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
    QString shown_;
};

/// A keyboard shortcut in one outlined cap, shown as given ("Ctrl+Shift+N").
class KeyCap : public QWidget {
    Q_OBJECT
public:
    explicit KeyCap(QWidget* parent = nullptr);
    void setKeys(const QString& keys);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString keys_;
};

/// A square tile with the upper-case first character of a name, leading blanks aside ("?" for
/// a blank name). To assistive technologies it is a picture of the name it stands for.
class InitialAvatar : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString name;
        double size = 32;
        ColorRole color = ColorRole::textSecondary;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit InitialAvatar(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// The letter shown for `name`: its first character after blanks, upper-cased; "?" for none.
    [[nodiscard]] static QString initial(const QString& name);
    [[nodiscard]] QSize sizeHint() const override;
    /// Paints an avatar of `props` into `rect` (its size the props' size), as the widget paints
    /// itself; lists paint their rows' avatars with it from a delegate.
    static void paint(QPainter& painter, const QRectF& rect, const Props& props);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
};

/// The program's icon at any size: the bundled image drawn at the screen's pixels, or an accent
/// square with corners of 22 % of its side where there is none.
class KelvoAppIcon : public QWidget {
    Q_OBJECT
public:
    explicit KelvoAppIcon(double size, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double size_;
    /// The image scaled to the widget's device pixels, kept until its size or screen changes.
    QImage scaled_;
};

} // namespace kelvo
