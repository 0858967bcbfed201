#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <cstdint>
#include <memory>

class QPaintDevice;

namespace kelvo {

/// Text set for printed pages (documents and reports): measured at 72 dots per inch, the PDF
/// writer's resolution, so that a point is a dot on screen and on paper alike.
namespace PaperText {

/// Where a text sits in its box, leading and trailing following the page's direction.
enum class Align : std::uint8_t { leading, trailing, center };

/// A text laid out in a box: its lines (shared, so a cache can hand it out again), its height,
/// its widest line and the ascent of its first line.
struct Laid {
    std::shared_ptr<QTextLayout> layout;
    double height = 0;
    double width = 0;
    double ascent = 0;
};

/// The device every printed page is measured on: 72 dots per inch. Lives as long as the
/// process.
[[nodiscard]] QPaintDevice* measureDevice();

/// `text` in `font` laid out in lines `width` wide, breaking at words (or anywhere in a word
/// longer than a line), with its line breaks kept. It runs in `direction`, its own, and sits in
/// the box by `align` on a page that reads right to left when `rightToLeftPage`. Lines follow
/// each other `lineSpacing` apart; with `maxLines`, the text is cut after the last allowed line
/// and that line ends with an ellipsis.
[[nodiscard]] Laid lay(const QString& text, const QFont& font, double width, Align align, bool rightToLeftPage,
                       Qt::LayoutDirection direction, int maxLines = 0, double lineSpacing = 0);

} // namespace PaperText

} // namespace kelvo
