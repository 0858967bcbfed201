#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <QWidget>
#include <cmath>
#include <vector>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Theme.h"

/// Small painting helpers shared by the kit's controls.
namespace kelvo::Painting {

/// The whole pixels text needs in `font`: the exact advance rounded up, so a size hint made from
/// it never makes the same text elide when drawn.
int textWidth(const QFont& font, const QString& text);

/// `font` at the largest whole pixel size, up to its own, at which the widest of `texts` fits
/// `width` (`textWidth`): a figure that does not fit its place is drawn smaller, never cut.
[[nodiscard]] QFont fitting(QFont font, const std::vector<QString>& texts, double width);

/// The widest of a column's figures in one font: the room the column needs at that font's size,
/// and the text that needs it, so that the column's font for a narrower room is found by
/// measuring that one text (`fitting`). Measured once per set of figures, not per paint.
struct Widest {
    QString text;
    int width = 0;
    [[nodiscard]] static Widest of(const QFont& font, const std::vector<QString>& texts);
    /// `font` (the font measured) at the size at which the widest figure fits `room`.
    [[nodiscard]] QFont font(const QFont& font, double room) const;
    friend bool operator==(const Widest&, const Widest&) = default;
};

/// A line of text as drawn in a box of one line: its font and its text.
struct FittedLine {
    QFont font;
    QString text;
};

/// Whether `text` holds an amount, a figure as the program writes money and numbers in any
/// language's digits and marks: digits in groups or with decimals ("12.345,67", "١٢٬٣٤٥٫٦٧"),
/// or beside a currency or percent sign ("¥500", "+4.60%"), standing apart from any word. A code
/// or a number inside a name ("1010 · Bank", "INV-0018", "qwen2.5-7b", "llama-3.1-8b", "v1.2.3")
/// and a date ("31.12.2026") are none.
[[nodiscard]] bool holdsAmount(const QString& text);

/// The words of `text` that hold an amount (`holdsAmount`), split where a line may break between
/// words: at its spaces, not at a no-break space, which keeps a figure's groups and its currency
/// together. What a text that wraps keeps whole on one line: a figure wider than its line is set
/// smaller rather than broken.
[[nodiscard]] std::vector<QString> amountWords(const QString& text);

/// `text` on one line `width` wide in `font`, never losing a figure: whole where it fits; a text
/// that holds an amount (`holdsAmount`) whole in `font` stepped down (`fitting`); any other cut
/// at its end with an ellipsis.
[[nodiscard]] FittedLine keepingFigures(const QFont& font, const QString& text, double width);
/// A line of parts joined by " · " (a row's subtitle) on one line `width` wide in `font`: as
/// `keepingFigures` gives it while that keeps at least `leastScale` of the font's size; else the
/// parts that fit whole in `font`, from the first, the last of them followed by an ellipsis (the
/// first part cut with one when even it does not fit), so that the line stays readable.
[[nodiscard]] FittedLine partsLine(const QFont& font, const QString& text, double width, double leastScale = 0.85);

/// `font` at the largest whole pixel size, up to its own, at which `texts` set one after the
/// other with `fixed` of other room between and beside them fit `width`: figures that share a
/// line are drawn smaller, all at one size, rather than run past its end.
[[nodiscard]] QFont sharing(QFont font, const std::vector<QString>& texts, double fixed, double width);

/// The role's colour at `opacity` of its own opacity, resolved now.
QColor tinted(ColorRole role, double opacity);

/// The symbol `name` beside text of `points`, for `widget`'s direction and pixel ratio.
QPixmap symbol(const QWidget* widget, const QString& name, double points, Icons::Weight weight, ColorRole role);

/// The direction `text` reads in on its own: that of its first strong character (a letter, or a
/// right-to-left or left-to-right mark), what lies inside an isolate skipped; `fallback` when it
/// has none (numbers, punctuation, an empty text). As `readingDirection` in a layout of
/// `fallback`.
[[nodiscard]] Qt::LayoutDirection textDirection(const QString& text, Qt::LayoutDirection fallback);

/// The direction `text` reads in where the layout runs `layout`: that of its first strong
/// character, what lies inside an isolate skipped, `letterless` when it has none; but in a
/// right-to-left layout a text holding a right-to-left letter outside its isolates reads right
/// to left whatever it starts with, so a line mixing Arabic and English ("Sold 40 سهم · أرامكو
/// السعودية") keeps its parts in the interface's reading order.
[[nodiscard]] Qt::LayoutDirection readingDirection(const QString& text, Qt::LayoutDirection layout,
                                                   Qt::LayoutDirection letterless);

/// `text` as a line laid out in `direction` draws it: right to left, a line mixing Arabic and
/// English has its English parts in isolates (`BidiText::mixedLine`), so their own punctuation
/// stays with them; any other text as it is.
[[nodiscard]] QString drawnLine(const QString& text, Qt::LayoutDirection direction);

/// `text` cut to `width` with an ellipsis after its last whole word that fits (where a line
/// could break: at a space, or between the characters of a script written without spaces),
/// so a line never ends in half a word; cut within a word only when not even the first word
/// fits. A separator or comma left at the end goes too: in a right-to-left line it would stand
/// apart from the words it followed, at the line's far end. After an amount the ellipsis stands
/// a space apart, so the amount, whole, does not read as cut short.
[[nodiscard]] QString elidedAtWord(const QFontMetrics& metrics, const QString& text, int width);

/// The layout direction a painter draws for: that of the widget it paints, even when an effect
/// (a dimming `QGraphicsEffect`) has it paint into the effect's own pixmap, whose painter
/// keeps the application's direction; the painter's own direction for any other device.
[[nodiscard]] Qt::LayoutDirection layoutDirection(const QPainter& painter);

/// Draws `text` into `rect` like `QPainter::drawText`, its leading and trailing alignment taken
/// from the layout direction of the widget painted (`layoutDirection`), but laid out in the text's own direction
/// (`textDirection`): an English sentence shown in a right-to-left window is aligned to the
/// right and still ends in its full stop.
void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text);
/// `drawText` with the text laid out in `direction` rather than its own.
void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text, Qt::LayoutDirection direction);

/// The soft shadow under a floating shape `path` (in a box of `size`): `color` blurred with a
/// radius of 12 and moved 8 down, as an image reaching `reach` beyond the box on every side
/// (its top left corner belongs at the box's top left minus `reach`).
[[nodiscard]] QImage floatingShadow(const QPainterPath& path, QSize size, int reach, const QColor& color);

/// Repaints `widget` whenever the theme changes.
void followTheme(QWidget* widget);

/// Fills a rounded rectangle and strokes its outline centred on the edge (width 0: no stroke).
void roundedBox(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& stroke,
                double strokeWidth);

/// The field frame of single-line controls: the surface fill (the app background when
/// disabled) and a 1-pixel border that becomes the accent mark at 1.5 while focused; in the
/// negative colour where the field marks a text it refuses.
void fieldChrome(QPainter& painter, const QRectF& rect, bool focused, bool disabled, bool refused = false);

/// A one-pixel line along one edge of `rect`, over its content; leading and trailing follow the
/// layout direction.
enum class LineEdge { top, bottom, leading, trailing };
void hairline(QPainter& painter, const QRectF& rect, LineEdge edge, ColorRole role, Qt::LayoutDirection direction);

/// The keys' ring around `rect`: a 2-pixel accent outline just inside it, and a line of the
/// page's colour inside that, so the ring shows on an accent fill too.
void keysRing(QPainter& painter, const QRectF& rect);

/// The selected-row look: `accentSubtle` behind and a 2-pixel `accentMark` bar at the leading edge.
void selectedRow(QPainter& painter, const QRectF& rect, bool selected, Qt::LayoutDirection direction);

} // namespace kelvo::Painting
