#pragma once

#include <QPixmap>
#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/Symbols.h"

namespace kelvo {

/// Symbol images by name, from the vendored icon set. Main thread only (pixmaps).
class Icons {
public:
    /// Stroke weights of the symbols.
    enum class Weight { regular, semibold, bold, heavy };

    /// The symbol `name` at `pixels` logical pixels in the role's colour, mirrored in a
    /// right-to-left layout where the table says so; cached. A name the table lacks falls back
    /// as `Symbols::resolve` says and is reported once.
    [[nodiscard]] static QPixmap pixmap(const QString& name, double pixels, Weight weight, ColorRole role,
                                        Qt::LayoutDirection direction = Qt::LeftToRight, double devicePixelRatio = 1);

    /// True when the symbol `name` is drawn mirrored in `direction`: right to left, where the
    /// table marks it (the symbols that point a reading way, as "chevron.forward" does). What
    /// `pixmap` draws; a name the table lacks is looked up as `pixmap` does.
    [[nodiscard]] static bool mirrors(const QString& name, Qt::LayoutDirection direction);

    /// The pixel size of an icon standing beside text of `points` pixels.
    [[nodiscard]] static double pixelsForPoints(double points) { return points * 1.15; }

    /// The symbol table (read once from the program's resources).
    [[nodiscard]] static const Symbols::Table& table();

    /// The SVG text of a table file ("outline/x.svg"), empty when missing.
    [[nodiscard]] static QByteArray svg(const QString& file);
};

} // namespace kelvo
