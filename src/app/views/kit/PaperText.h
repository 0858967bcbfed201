#pragma once

#include <QFont>
#include <QString>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cstdint>
#include <memory>
#include <vector>

class QPaintDevice;

namespace kelvo {

/// Text set for printed pages (documents and reports): measured at 72 dots per inch, the PDF
/// writer's resolution, so that a point is a dot on screen and on paper alike.
namespace PaperText {

/// Where a text sits in its box, leading and trailing following the page's direction.
enum class Align : std::uint8_t { leading, trailing, center };

/// A text laid out in a box: its lines (shared, so a cache can hand it out again), its height,
/// its widest line and the ascent of its first line, all as drawn at `scale` of the font's size.
struct Laid {
    std::shared_ptr<QTextLayout> layout;
    double height = 0;
    double width = 0;
    double ascent = 0;
    /// The share of its size the text is drawn at: below 1 for a line set smaller to stay whole.
    double scale = 1;
};

/// The device every printed page is measured on: 72 dots per inch. Lives as long as the
/// process.
[[nodiscard]] QPaintDevice* measureDevice();

/// `text` in `font` laid out in lines `width` wide, breaking at words (or anywhere in a word
/// longer than a line, but never in a figure: a text with a figure wider than the box is set
/// smaller, at `Laid::scale`, so that the figure holds one line), with its line breaks kept. It
/// runs in `direction`, its own, and sits in the box by `align` on a page that reads right to
/// left when `rightToLeftPage`. Lines follow each other `lineSpacing` apart; with `maxLines`,
/// the text is cut after the last allowed line and that line ends with an ellipsis.
[[nodiscard]] Laid lay(const QString& text, const QFont& font, double width, Align align, bool rightToLeftPage,
                       Qt::LayoutDirection direction, int maxLines = 0, double lineSpacing = 0);

/// A heading over a column `width` wide, never cut: wrapped at its words onto the lines it needs,
/// and set smaller, all of it at `Laid::scale`, where one of its words is wider than the column
/// ("Anschaffungskosten" over a narrow column of figures), so that no word breaks. Placed as `lay`
/// places text.
[[nodiscard]] Laid heading(const QString& text, const QFont& font, double width, Align align, bool rightToLeftPage,
                           Qt::LayoutDirection direction);

/// `text` (a figure: an amount, a count, a percentage) in `font` on one line of a box `width`
/// wide, never cut: drawn at `scale` of its size, and smaller still where even so it would be
/// wider than the box. The smaller type is the font scaled as a whole, so a figure keeps its
/// face and its proportions at any size, and one of a table's figures printed at a table's
/// `scale` is exactly as wide as its share of the size makes it. Placed as `lay` places text.
[[nodiscard]] Laid whole(const QString& text, const QFont& font, double width, Align align, bool rightToLeftPage,
                         Qt::LayoutDirection direction, double scale = 1);

/// Draws `laid` with the top left corner of its box at `at`, at its scale, in the painter's pen.
void paint(QPainter& painter, const Laid& laid, QPointF at);

/// The width of `text` set on one line in `font`, in points: what a column of figures (or any
/// text that must not be cut) needs, measured as `lay` and `whole` set it. Measured once per
/// text and font.
[[nodiscard]] double advance(const QString& text, const QFont& font);

/// The widest of `texts` set on one line in `font` (`advance`); 0 for none.
[[nodiscard]] double widest(const std::vector<QString>& texts, const QFont& font);

/// Draws `text` in `box` with the painter's font as `QPainter::drawText(box, text, option)`
/// does (the option's alignment, direction and wrapping; top, centre or bottom in the box), with
/// each dash and sign a run of its own as `lay` sets them, so a PDF's text layer reads it back;
/// a figure wider than the box sets the text smaller, as `lay` does. Gives the height the text
/// took.
double draw(QPainter& painter, const QRectF& box, const QString& text, const QTextOption& option);

/// What tells `font` apart from any other font in a cache of laid texts or measures: its
/// description with all its families, where `QFont::toString` names only the first, so that a
/// Japanese page and a Chinese one never share a text laid in the other's face.
[[nodiscard]] QString fontKey(const QFont& font);

/// Whether `c` is laid out as a run of its own on paper (a dash, a sign, a bracket, an arrow): the
/// interface face swaps such a character between figures or capitals for a glyph no character
/// maps to, which a PDF's text layer cannot read back.
[[nodiscard]] bool shapedAlone(QChar c);

} // namespace PaperText

} // namespace kelvo
