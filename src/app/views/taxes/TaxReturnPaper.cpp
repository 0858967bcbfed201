/*
 * Lays out a tax return on a single page and turns it into PDF bytes or a file. Control runs from
 * the export part through `write` and `pdf` to `paint`, which does the drawing. `paint` works down
 * the page with one running `top`: each block or row reports the height it took, and that height
 * plus a gap places the next. The footnote alone is placed from the bottom edge. Failures in `pdf`
 * leave as exceptions and pass through `write` to the caller.
 */
#include "app/views/kit/PaperBadge.h"
#include "app/views/kit/PaperFile.h"
#include "app/views/kit/PaperPDF.h"
#include "app/views/kit/PaperText.h"
#include "app/views/kit/ScriptFaces.h"
#include "app/views/taxes/TaxReturnPaper.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/platform/FileIO.h"

namespace kelvo::TaxReturnPaper {

namespace {

// Kept on each side, in points: the text line is 612 - 2 * 48 = 516 wide.
constexpr double margin = 48;

QColor grey(double white) { return QColor::fromRgbF(static_cast<float>(white), static_cast<float>(white), static_cast<float>(white)); }

// The interface's font at `pixels` (its amounts' with `amount`), its Latin letters and figures
// from the Latin faces, whose glyphs the PDF's text layer reads back (`ScriptFaces::families`).
QFont paperFont(double pixels, QFont::Weight weight = QFont::Normal, bool amount = false) {
    QFont font = amount ? Theme::amount(pixels, weight) : Theme::system(pixels, weight);
    const std::string language = Format::state().language;
    // In a right-to-left language the theme's own font families stay in place.
    if (!Format::isRightToLeft(language))
        font.setFamilies(
            ScriptFaces::families(language, {amount ? QStringLiteral("JetBrains Mono") : QStringLiteral("Inter")}));
    return font;
}

// Draws `text` wrapped into the width (less `besides` at its end) from `top` and gives the
// height it took.
double block(QPainter& painter, const QString& text, const QFont& font, const QColor& color, double top,
             double besides = 0) {
    painter.setFont(font);
    painter.setPen(color);
    // The page's full height is only a generous bound for the layout; callers advance by the
    // returned height, not by this rectangle.
    const QRectF area(margin, top, pageWidth - 2 * margin - besides, pageHeight);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    return PaperText::draw(painter, area, text, option);
}

} // namespace

void paint(QPainter& painter, const ReturnPaper::Page& page, const CurrencyCode& reporting) {
    painter.save();
    painter.fillRect(QRectF(0, 0, pageWidth, pageHeight), Qt::white);
    double top = margin;
    // The mark of figures that can still change stands at the end of the business's line, as on
    // every printed page of figures.
    double besides = 0;
    if (page.mark) {
        const QFont font = paperFont(7.5, QFont::Medium);
        const QSizeF badge = PaperBadge::size(*page.mark, font);
        // The line height of the business name's own font, so the badge is centred on its first
        // line. Both fonts must change together.
        const double line = QFontMetricsF(paperFont(13, QFont::DemiBold), PaperText::measureDevice()).height();
        PaperBadge::paint(painter, QPointF(pageWidth - margin - badge.width(), top + (line - badge.height()) / 2), *page.mark,
                          font, false, false);
        // Narrows the business name so that a long one wraps 8 points short of the badge.
        besides = badge.width() + 8;
    }
    top += block(painter, page.business, paperFont(13, QFont::DemiBold), Qt::black, top, besides) + 4;
    top += block(painter, page.title, paperFont(22, QFont::DemiBold), Qt::black, top) + 4;
    top += block(painter, page.period, paperFont(11), grey(0.4), top) + 18;
    // The amounts in one column as wide as the widest of them, up to two thirds of the line (a
    // wider one prints smaller, whole); the labels the rest, wrapped where they need it.
    const double lineWidth = pageWidth - 2 * margin;
    std::vector<QString> amounts;
    for (const ReturnPaper::Line& line : page.lines)
        amounts.push_back(QString::fromStdString(Format::money(line.value, reporting)));
    // Measured in the bold face, which bold lines use, with a point to spare. If the widest amount
    // measures 80, the column is 81 and the labels get 516 - 81 - 16 = 419. The cap is 344, so
    // labels keep at least 156.
    const double amountWidth =
        std::min(PaperText::widest(amounts, paperFont(12, QFont::DemiBold, true)) + 1, lineWidth * 2 / 3);
    const double labelWidth = lineWidth - amountWidth - 16;
    for (std::size_t at = 0; at < page.lines.size(); ++at) {
        const ReturnPaper::Line& line = page.lines[at];
        painter.setPen(Qt::black);
        painter.setFont(paperFont(12, line.bold ? QFont::DemiBold : QFont::Normal));
        QTextOption option(Qt::AlignVCenter | Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        // The row's height must be known before the amount can be centred and the rule placed, so
        // the label is first drawn onto a throwaway image just for its height. The painter is
        // declared after the image and so is destroyed before it, as Qt requires.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter measure(&scratch);
        measure.setFont(painter.font());
        const double labelHeight = PaperText::draw(measure, QRectF(0, 0, labelWidth, 0), line.label, option);
        // A label 15 high gives 27 and is raised to the minimum of 30; one 31.2 high gives 32 + 12
        // = 44. The last point of the row belongs to the rule, hence `height - 1` for the
        // contents.
        const double height = std::max(30.0, std::ceil(labelHeight) + 12);
        PaperText::draw(painter, QRectF(margin, top, labelWidth, height - 1), line.label, option);
        // Laid out left to right in every language, so sign, digits and currency keep their order,
        // and set against the column's trailing edge.
        const PaperText::Laid amount =
            PaperText::whole(amounts[at], paperFont(12, line.bold ? QFont::DemiBold : QFont::Normal, true), amountWidth,
                             PaperText::Align::trailing, false, Qt::LeftToRight);
        PaperText::paint(painter, amount,
                         QPointF(margin + lineWidth - amountWidth, top + (height - 1 - amount.height) / 2));
        painter.fillRect(QRectF(margin, top + height - 1, lineWidth, 1), grey(0.85));
        top += height;
    }
    top += 18;
    top += block(painter, page.account, paperFont(10), grey(0.4), top) + 18;
    // `top` isn't advanced here, since nothing further follows it down the page.
    if (page.paid) block(painter, *page.paid, paperFont(10), grey(0.4), top);
    // The footnote sits at the foot of the page.
    const QFont small = paperFont(9);
    // Room for two lines of the footnote above the bottom margin.
    const double footHeight = QFontMetricsF(small).height() * 2;
    block(painter, page.footnote, small, grey(0.5), pageHeight - margin - footHeight);
    painter.restore();
}

std::string pdf(const Workspace& books, const TaxReturn& taxReturn, LocalDate today) {
    // The books' name stands in only when no legal name is set at all; a legal name that is set
    // but empty is used as it is.
    const QString business = QString::fromStdString(books.profile.legalName.value_or(books.name));
    const ReturnPaper::Page page = ReturnPaper::page(taxReturn, business, today, books.closedThrough);
    // `ExactMatch` keeps the given size instead of letting Qt snap it to a similar standard one.
    PaperPDF pdf(QPageSize(QSizeF(pageWidth, pageHeight), QPageSize::Point, QString(), QPageSize::ExactMatch), page.title);
    QPainter painter;
    if (!painter.begin(&pdf.writer())) throw std::runtime_error("Couldn\u2019t make the PDF.");
    paint(painter, page, books.reporting);
    // Ending the painter finishes the document, so the bytes can be read only after this.
    painter.end();
    std::string bytes = pdf.bytes();
    if (bytes.empty()) throw std::runtime_error("Couldn\u2019t make the PDF.");
    return bytes;
}

void write(const Workspace& books, const TaxReturn& taxReturn, LocalDate today, const std::filesystem::path& file) {
    // The PDF is complete before `writePDF` is entered, so a failure to make it leaves an existing
    // file untouched.
    PaperFile::writePDF(file, pdf(books, taxReturn, today));
}

} // namespace kelvo::TaxReturnPaper

namespace kelvo {

TaxReturnPaperParts taxReturnPaperParts() {
    TaxReturnPaperParts parts;
    // Captures nothing: the books and the day are read from the store at each call, so an export
    // prints them as they are then.
    parts.writePDF = [](const AppStore& store, const TaxReturn& taxReturn, const std::filesystem::path& file) {
        TaxReturnPaper::write(store.workspace(), taxReturn, store.today(), file);
    };
    return parts;
}

} // namespace kelvo
