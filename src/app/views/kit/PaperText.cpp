#include "app/views/kit/PaperText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextOption>

#include <algorithm>

namespace kelvo::PaperText {

QPaintDevice* measureDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

Laid lay(const QString& text, const QFont& font, double width, Align align, bool rightToLeftPage,
         Qt::LayoutDirection direction, int maxLines, double lineSpacing) {
    QString source = text;
    source.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(source, font, measureDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    const bool left = (align == Align::leading) != rightToLeftPage;
    option.setAlignment(Qt::AlignAbsolute |
                        (align == Align::center ? Qt::AlignHCenter : left ? Qt::AlignLeft : Qt::AlignRight));
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    Laid laid;
    // Lays the lines out; tells whether text was left over past `maxLines`.
    const auto build = [&] {
        laid = Laid{};
        layout->beginLayout();
        double y = 0;
        int count = 0;
        bool more = false;
        while (true) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            if (maxLines > 0 && count == maxLines) {
                more = true;
                break;
            }
            line.setLineWidth(std::max(1.0, width));
            if (count > 0) y += lineSpacing;
            line.setPosition(QPointF(0, y));
            y += line.height();
            if (count == 0) laid.ascent = line.ascent();
            laid.width = std::max(laid.width, line.naturalTextWidth());
            ++count;
        }
        layout->endLayout();
        laid.height = y;
        return more;
    };
    if (build() && maxLines > 0) {
        // Cut after the last allowed line and end it with an ellipsis.
        const QTextLine last = layout->lineAt(maxLines - 1);
        const QString head = source.left(last.textStart());
        const QString tail = QFontMetricsF(font, measureDevice())
                                 .elidedText(source.mid(last.textStart()).replace(QChar::LineSeparator, u' '),
                                             Qt::ElideRight, width);
        layout->setText(head + tail);
        build();
    }
    laid.layout = std::move(layout);
    return laid;
}

} // namespace kelvo::PaperText
