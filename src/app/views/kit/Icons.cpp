/*
 * Turns an icon name into a tinted pixmap. The name is resolved through a symbol table read once
 * from the resources, the SVG's text is edited for colour and stroke width, and the rendered
 * result goes into QPixmapCache, so a repeated request skips the drawing. Resource reads depend on
 * table() having run first.
 */
#include "app/views/kit/Icons.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtDebug>

#include <cmath>
#include <mutex>
#include <set>

#include "app/views/kit/Theme.h"

// The icon resources live in the app's static library: registered on first use, since a
// static library's own initialiser may never be linked in.
static void initIconResources() { Q_INIT_RESOURCE(icons); }

namespace kelvo {

namespace {

const char* strokeWidth(Icons::Weight weight) {
    switch (weight) {
    case Icons::Weight::regular: return "1.75";
    case Icons::Weight::semibold: return "2";
    case Icons::Weight::bold: return "2.25";
    case Icons::Weight::heavy: return "2.5";
    }
    return "1.75";
}

void reportFallbackOnce(const QString& name) {
    static std::set<QString> reported;
    if (reported.insert(name).second)
        qWarning("Icons: no symbol named \"%s\"; a stand-in is shown", qUtf8Printable(name));
}

} // namespace

// A failed open leaves an empty table for the rest of the run, since the static is set up once.
const Symbols::Table& Icons::table() {
    static const Symbols::Table table = [] {
        initIconResources();
        QFile file(QStringLiteral(":/icons/symbols.tsv"));
        if (!file.open(QIODevice::ReadOnly)) return Symbols::Table();
        const QByteArray text = file.readAll();
        return Symbols::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }();
    return table;
}

QByteArray Icons::svg(const QString& file) {
    (void)table(); // registers the resources
    QFile f(QStringLiteral(":/icons/tabler/") + file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Icons::mirrors(const QString& name, Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft && Symbols::resolve(table(), name.toStdString()).entry.mirrorsInRightToLeft;
}

QPixmap Icons::pixmap(const QString& name, double pixels, Weight weight, ColorRole role, Qt::LayoutDirection direction,
                      double devicePixelRatio) {
    const QColor color = Theme::color(role);
    // 16 at a ratio of 1.5 gives 24 device pixels; the floor of 1 keeps tiny sizes from making a
    // null pixmap.
    const int side = std::max(1, static_cast<int>(std::lround(pixels * devicePixelRatio)));
    // Keyed by the resolved colour, not the role, so a role whose colour changes misses the old
    // entry.
    const QString key = QStringLiteral("kelvo-icon:%1:%2:%3:%4:%5")
                            .arg(name)
                            .arg(side)
                            .arg(static_cast<int>(weight))
                            .arg(color.rgba(), 8, 16)
                            .arg(direction == Qt::RightToLeft ? 1 : 0);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return cached;

    const Symbols::Lookup found = Symbols::resolve(table(), name.toStdString());
    if (!found.exact) reportFallbackOnce(name);
    QByteArray text = svg(QString::fromStdString(found.entry.file));
    // HexRgb drops the alpha, which the painter's opacity puts back below.
    const QByteArray colorText = color.name(QColor::HexRgb).toLatin1();
    text.replace("currentColor", colorText);
    text.replace("stroke-width=\"2\"", QByteArray("stroke-width=\"") + strokeWidth(weight) + "\"");

    QPixmap image(side, side);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is changed and cached.
        QSvgRenderer renderer(text);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(color.alphaF());
        if (direction == Qt::RightToLeft && found.entry.mirrorsInRightToLeft) {
            // Maps x to side - x: with a side of 24, 0 lands on 24 and 24 on 0.
            painter.translate(side, 0);
            painter.scale(-1, 1);
        }
        renderer.render(&painter, QRectF(0, 0, side, side));
    }
    // Set only after drawing: earlier, the painter would scale by the ratio too, and at 1.5 a 24
    // pixel icon would spread over 36 and be cut off.
    image.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, image);
    return image;
}

} // namespace kelvo
