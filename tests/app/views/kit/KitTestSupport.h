#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/views/kit/Theme.h"

namespace kelvo::test {

/// Paints `widget` offscreen in `appearance` and gives the picture at one pixel per point.
inline QImage grabIn(QWidget* widget, Appearance appearance) {
    Theme::setAppearanceSetting(appearance == Appearance::dark ? AppearanceSetting::dark : AppearanceSetting::light);
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

/// `top` laid over the `background` role's colour (resolved now), as a pixel shows it.
inline QColor over(const QColor& top, ColorRole background) {
    const QColor base = Theme::color(background);
    const double a = top.alphaF();
    QColor mixed;
    mixed.setRgbF(static_cast<float>(top.redF() * a + base.redF() * (1 - a)),
                  static_cast<float>(top.greenF() * a + base.greenF() * (1 - a)),
                  static_cast<float>(top.blueF() * a + base.blueF() * (1 - a)));
    return mixed;
}

/// The role's colour laid over `background` (both resolved now), as a pixel shows it.
inline QColor over(ColorRole role, ColorRole background) { return over(Theme::color(role), background); }

/// True when the pixel is within `tolerance` of `expected` on each channel.
inline ::testing::AssertionResult pixelIs(const QImage& image, QPoint at, const QColor& expected, int tolerance = 6) {
    const QColor actual = image.pixelColor(at);
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << at.x() << ", " << at.y() << ") is "
                                         << actual.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

/// Moves the pointer over `widget` at `at` with no button held, as a hovering mouse does.
inline void hover(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

/// The first visible descendant of `parent` of type `T` named `name`; none when there is none.
template <typename T>
T* visibleChild(QWidget* parent, const char* name) {
    for (T* child : parent->findChildren<T*>(QString::fromLatin1(name)))
        if (child->isVisible()) return child;
    return nullptr;
}

/// Both appearances, for tables of grabs.
inline constexpr Appearance appearances[] = {Appearance::dark, Appearance::light};

/// True when `image` has ink (a pixel darker than `lightness`) and none of it touches its top
/// or bottom row: a text whose marks are all inside its widget.
inline ::testing::AssertionResult inkClearOfTopAndBottom(const QImage& image, int lightness) {
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < lightness) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (bottom >= 0 && top > 0 && bottom < image.height() - 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ink rows " << top << ".." << bottom << " of " << image.height();
}

} // namespace kelvo::test
