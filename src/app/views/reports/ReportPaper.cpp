#include "app/views/kit/PaperFile.h"
#include "app/views/kit/PaperBadge.h"
#include "app/views/kit/PaperPDF.h"
#include "app/views/reports/ReportPaper.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/PaperText.h"
#include "app/views/kit/ScriptFaces.h"
#include "app/views/kit/model/FigureColumns.h"
#include "app/views/kit/model/LogoFraming.h"
#include "app/views/reports/model/ReportCells.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/platform/FileIO.h"
#include "core/records/Holding.h"
#include "core/reports/ReportNotes.h"

namespace kelvo::ReportPaper {

namespace {

using PaperText::measureDevice;
using Align = PaperText::Align;
using Laid = PaperText::Laid;

QColor color(const PrintColor& c) { return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue)); }

bool rightToLeft() { return Format::isRightToLeft(Format::state().language); }

class QtMeasurer final : public PrintMeasurer {
public:
    double width(const QString& text, const PrintFont& printFont) const override {
        return PaperText::advance(text, font(printFont));
    }
    double contentHeight(const PaperFrame& frame) const override;
    double textHeight(const QString& text, const PrintFont& printFont, double width) const override;
    double headingHeight(const QString& text, const PrintFont& printFont, double width) const override;
};

/// Draws in points on one page, mirroring every box in a right-to-left language.
class Canvas {
public:
    Canvas(QPainter& painter, double pageWidth) : p_(painter), width_(pageWidth), rtl_(rightToLeft()) {}

    [[nodiscard]] bool rtl() const { return rtl_; }
    [[nodiscard]] double mirror(double x, double w) const { return rtl_ ? width_ - x - w : x; }

    [[nodiscard]] Laid lay(const QString& text, const QFont& f, double w, Align align, int maxLines = 0,
                           double lineSpacing = 0) const {
        // Each text runs in its own direction (a figure in brackets stays as typed on an Arabic
        // page); its place in the box follows the page's direction.
        return PaperText::lay(text, f, w, align, rtl_, text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight,
                              maxLines, lineSpacing);
    }

    void draw(const Laid& laid, double x, double y, double w, const QColor& ink) {
        if (!laid.layout) return;
        p_.save();
        p_.setPen(ink);
        PaperText::paint(p_, laid, QPointF(mirror(x, w), y));
        p_.restore();
    }

    /// Lays out and draws; gives the height.
    double text(const QString& s, const QFont& f, const QColor& ink, double x, double y, double w,
                Align align = Align::leading, int maxLines = 0, double lineSpacing = 0) {
        const Laid laid = lay(s, f, w, align, maxLines, lineSpacing);
        draw(laid, x, y, w, ink);
        return laid.height;
    }

    /// A column's heading in a box of `w`, never cut (`PaperText::heading`).
    [[nodiscard]] Laid heading(const QString& s, const QFont& f, double w, Align align) const {
        return PaperText::heading(s, f, w, align, rtl_, s.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    }

    /// A one-line text in a box of `w`, shrunk down to `minScale` of its size before it is cut,
    /// centred vertically on `middle`.
    void fittedLine(const QString& s, QFont f, const QColor& ink, double x, double middle, double w, Align align,
                    double minScale) {
        const double natural = QFontMetricsF(f, measureDevice()).horizontalAdvance(s);
        // A little under the exact share: advances do not scale quite linearly with the size.
        if (natural > w && natural > 0)
            f.setPointSizeF(std::max(f.pointSizeF() * minScale, f.pointSizeF() * w / natural * 0.97));
        const Laid laid = lay(s, f, w, align, 1);
        draw(laid, x, middle - laid.height / 2, w, ink);
    }

    /// A figure on one line in a box of `w`, centred vertically on `middle`, at `scale` of its
    /// size: never cut, drawn smaller still where it would not fit.
    void figure(const QString& s, const QFont& f, const QColor& ink, double x, double middle, double w, Align align,
                double scale = 1) {
        const Laid laid = whole(s, f, w, align, scale);
        draw(laid, x, middle - laid.height / 2, w, ink);
    }

    /// `s` laid out on one line of a box of `w`, whole (`PaperText::whole`).
    [[nodiscard]] Laid whole(const QString& s, const QFont& f, double w, Align align, double scale = 1) const {
        return PaperText::whole(s, f, w, align, rtl_, s.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, scale);
    }

    void fill(double x, double y, double w, double h, const QColor& ink) {
        if (w > 0 && h > 0) p_.fillRect(QRectF(mirror(x, w), y, w, h), ink);
    }

    void roundFill(double x, double y, double w, double h, double radius, const QColor& ink) {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setPen(Qt::NoPen);
        p_.setBrush(ink);
        p_.drawRoundedRect(QRectF(mirror(x, w), y, w, h), radius, radius);
        p_.restore();
    }

    void roundStroke(double x, double y, double w, double h, double radius, const QColor& ink) {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setPen(QPen(ink, 1));
        p_.setBrush(Qt::NoBrush);
        p_.drawRoundedRect(QRectF(mirror(x, w) + 0.5, y + 0.5, w - 1, h - 1), radius, radius);
        p_.restore();
    }

    /// The symbol `name` `size` points across in `ink`.
    void symbol(const QString& name, double x, double y, double size, const QColor& ink) {
        PaperBadge::symbol(p_, name, QRectF(mirror(x, size), y, size, size), ink);
    }

    void image(const QImage& picture, double x, double y, double w, double h) {
        p_.save();
        p_.setRenderHint(QPainter::SmoothPixmapTransform);
        p_.drawImage(QRectF(mirror(x, w), y, w, h), picture);
        p_.restore();
    }

    QPainter& painter() { return p_; }

private:
    QPainter& p_;
    double width_;
    bool rtl_;
};

QFont pf(double size, PrintFont::Weight weight = PrintFont::Weight::regular, bool mono = false) {
    return font(PrintFont{size, weight, mono});
}

using W = PrintFont::Weight;

// The badge of a mark; gives its size, drawn with its right end at `right` when `canvas` is set.
QSizeF markBadge(Canvas* canvas, const PaperMark& mark, double right, double middle) {
    const QString label = mark.isFinal ? trc("Final", "report") : mark.text;
    const QFont f = pf(7.5, W::medium);
    const QSizeF size = PaperBadge::size(label, f);
    if (canvas)
        PaperBadge::paint(canvas->painter(), QPointF(canvas->mirror(right - size.width(), size.width()), middle - size.height() / 2),
                          label, f, mark.isFinal, canvas->rtl());
    return size;
}

// The logo of a branded page, 34 points high: the profile's picture, else a tile in its colour
// with the books' initial. Gives its width.
double logo(Canvas& canvas, const PaperFrame& frame, double x, double top) {
    const BusinessProfile& profile = frame.profile;
    if (profile.logoPNG && !profile.logoPNG->empty()) {
        QImage picture;
        if (picture.loadFromData(reinterpret_cast<const uchar*>(profile.logoPNG->bytes().data()),
                                 static_cast<int>(profile.logoPNG->size())) &&
            picture.height() > 0) {
            const double w = std::min(140.0, 34.0 * picture.width() / picture.height());
            const double h = std::min(34.0, w * picture.height() / std::max(1, picture.width()));
            canvas.image(picture, x, top + (34 - h) / 2, w, h);
            return w;
        }
    }
    // Without a logo: the books' own icon, else a tile in the business colour with its symbol or
    // the name's first letter, as the window shows the books.
    if (profile.appIconPNG && !profile.appIconPNG->empty()) {
        QImage icon;
        if (icon.loadFromData(reinterpret_cast<const uchar*>(profile.appIconPNG->bytes().data()),
                              static_cast<int>(profile.appIconPNG->size()))) {
            QPainterPath clip;
            clip.addRoundedRect(QRectF(canvas.mirror(x, 34), top, 34, 34), 34 * 0.22, 34 * 0.22);
            canvas.painter().save();
            canvas.painter().setClipPath(clip);
            canvas.image(icon, x, top, 34, 34);
            canvas.painter().restore();
            return 34;
        }
    }
    const std::optional<PrintColor> tile = profile.logoColor ? hexColor(*profile.logoColor) : std::nullopt;
    canvas.roundFill(x, top, 34, 34, 34 * 0.22, color(tile.value_or(PrintColor{0.36, 0.42, 0.95})));
    if (profile.logoSymbol && !profile.logoSymbol->empty()) {
        canvas.symbol(QString::fromStdString(*profile.logoSymbol), x + 7.5, top + 7.5, 19, Qt::white);
        return 34;
    }
    // The letter of the books' own name, as the window's tile and the documents' mark take it,
    // never the legal name's (whose first letter may be its legal form: 株式会社東和 gives 株).
    if (!frame.workspaceName.trimmed().isEmpty())
        canvas.text(LogoFraming::initial(frame.workspaceName), pf(16, W::semibold), Qt::white, x, top + 7, 34,
                    Align::center, 1);
    return 34;
}

// The frame's letterhead and facts; gives the top of the content.
double paintHeader(Canvas& canvas, const PaperFrame& frame) {
    const double left = 48;
    const double column = frame.width() - 96;
    double top = 40;
    const QFont titleFont = pf(18, W::semibold);
    const QFont periodFont = pf(12);
    const Laid title = canvas.lay(frame.title, titleFont, column, Align::trailing, 1);
    const Laid period = canvas.lay(frame.period, periodFont, column, Align::trailing, 1);
    // The right part takes up to 60 % of the column, or more when the business's name needs
    // less; a period longer than that ("For the period from ... to ...") wraps onto a second
    // line rather than losing its end date.
    const QFont nameFont = pf(13, W::medium);
    const double nameNeeds = canvas.lay(frame.company(), nameFont, column, Align::leading, 1).width +
                             (frame.branded ? 34 + 12 : 0) + 16;
    const double rightRoom = std::clamp(column - nameNeeds, column * 0.6, column * 0.8);
    const double rightWidth = std::min(rightRoom, std::ceil(std::max(title.width, period.width)) + 1);
    // So does a title longer than its part ("Realisierte Gewinne/Verluste und Kapitalerträge").
    const Laid titleShown = canvas.lay(frame.title, titleFont, rightWidth, Align::trailing, 2);
    const Laid periodShown = canvas.lay(frame.period, periodFont, rightWidth, Align::trailing, 2);
    const double rightHeight = titleShown.height + 5 + periodShown.height;
    canvas.draw(titleShown, left + column - rightWidth, top, rightWidth, color(PrintInk::ink));
    canvas.draw(periodShown, left + column - rightWidth, top + titleShown.height + 5, rightWidth, color(PrintInk::ink));

    const double leftWidth = column - rightWidth - 16;
    double x = left;
    double logoWidth = 0;
    if (frame.branded) logoWidth = 34;
    const Laid name = canvas.lay(frame.company(), nameFont, std::max(10.0, leftWidth - (logoWidth ? logoWidth + 12 : 0)),
                                 Align::leading, 2);
    const double leftHeight = std::max(frame.branded ? 34.0 : 0.0, name.height);
    if (frame.branded) {
        logoWidth = logo(canvas, frame, x, top + (leftHeight - 34) / 2);
        x += logoWidth + 12;
    }
    canvas.draw(name, x, top + (leftHeight - name.height) / 2, std::max(10.0, left + leftWidth - x),
                color(PrintInk::ink));
    top += std::max(leftHeight, rightHeight) + 14;

    canvas.fill(left, top, column, 2, color(frame.accent()));
    top += 2 + 10;

    const QSizeF badge = frame.mark ? markBadge(nullptr, *frame.mark, 0, 0) : QSizeF(0, 0);
    // The basis, the currency and the period compared with ("comparé à 1er déc. 2024 – 30 nov.
    // 2025") wrap onto a second line where they are longer than the row, the frame growing.
    const double metaWidth = column - (frame.mark ? badge.width() + 8 : 0);
    const Laid meta = canvas.lay(frame.meta, pf(8.5), metaWidth, Align::leading);
    const double rowHeight = std::max(meta.height, badge.height());
    canvas.draw(meta, left, top + (rowHeight - meta.height) / 2, metaWidth, color(PrintInk::mute));
    if (frame.mark) {
        // The badge stands at the trailing end of the row; the canvas mirrors its box.
        markBadge(&canvas, *frame.mark, left + column, top + rowHeight / 2);
    }
    return top + rowHeight + 14;
}

// The frame's foot; gives the top of what it takes (disclaimer or rule).
double paintFooter(Canvas& canvas, const PaperFrame& frame) {
    const double left = 48;
    const double column = frame.width() - 96;
    const double bottom = frame.height() - 26;
    const QFont small = pf(7.5);
    const QString label = frame.pageLabel();
    const double labelWidth = std::ceil(QFontMetricsF(small, measureDevice()).horizontalAdvance(label)) + 1;
    const double linesWidth = column - labelWidth - 12 - 8;
    const auto [first, second] = frame.footerLines();
    const Laid one = canvas.lay(first, small, linesWidth, Align::leading);
    const Laid two = canvas.lay(second, small, linesWidth, Align::leading);
    const double height = one.height + 2 + two.height;
    const double top = bottom - height;
    canvas.draw(one, left, top, linesWidth, color(PrintInk::faint));
    canvas.draw(two, left, top + one.height + 2, linesWidth, color(PrintInk::faint));
    const Laid pageLaid = canvas.lay(label, small, labelWidth, Align::trailing, 1);
    canvas.draw(pageLaid, left + column - labelWidth, bottom - pageLaid.height, labelWidth, color(PrintInk::faint));
    const double ruleTop = top - 8;
    canvas.fill(left, ruleTop, column, 1, color(PrintInk::rule));
    if (!frame.showsDisclaimer()) return ruleTop;
    const Laid disclaimer = canvas.lay(*frame.disclaimer, small, column, Align::leading);
    const double disclaimerTop = ruleTop - 8 - disclaimer.height;
    canvas.draw(disclaimer, left, disclaimerTop, column, color(PrintInk::mute));
    return disclaimerTop;
}

// The frame is laid out by the very code that paints it, on a scratch sheet that keeps nothing.
double QtMeasurer::contentHeight(const PaperFrame& frame) const {
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    scratch.setDotsPerMeterX(2835);
    scratch.setDotsPerMeterY(2835);
    QPainter painter(&scratch);
    Canvas canvas(painter, frame.width());
    const double top = paintHeader(canvas, frame);
    const double bottom = paintFooter(canvas, frame);
    return std::max(0.0, bottom - top);
}

double QtMeasurer::textHeight(const QString& text, const PrintFont& printFont, double width) const {
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    return Canvas(painter, width).lay(text, font(printFont), width, Align::leading).height;
}

double QtMeasurer::headingHeight(const QString& text, const PrintFont& printFont, double width) const {
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    return Canvas(painter, width).heading(text, font(printFont), width, Align::trailing).height;
}

// The printed table of `rows`; gives its height.
double paintTable(Canvas& canvas, const PrintedReport& printed, const PrintTableLayout& layout,
                  const std::vector<ReportRow>& rows, double x, double top, double width) {
    constexpr double gap = 6;
    const double cell = layout.width();
    const int columns = static_cast<int>(printed.report.columns.size());
    const double percentWidth = layout.percentWidth();
    const double figuresWidth = (cell + gap) * layout.valueCount() + (layout.showsPercent() ? percentWidth + gap : 0);
    const double labelWidth = width - figuresWidth;
    const auto cellX = [&](int index) { return x + labelWidth + gap + index * (cell + gap); };
    const double percentX = x + labelWidth + gap + layout.valueCount() * (cell + gap);

    // Header row: each heading wrapped in its column (never cut), its last line over the rule
    // under the row, which is as high as the tallest heading needs.
    const double header = layout.headerHeight();
    const double headBottom = top + header - 5;
    const auto heading = [&](const QString& title, const QFont& f, double cellLeft, double cellWidth, Align align) {
        const Laid laid = canvas.heading(title, f, cellWidth, align);
        canvas.draw(laid, cellLeft, headBottom - laid.height, cellWidth, color(PrintInk::mute));
    };
    heading(printed.firstHeading, font(PrintFont{8, W::medium}), x, labelWidth, Align::leading);
    const QFont columnHead = font(layout.headingFont());
    for (int i = 0; i < columns && i < static_cast<int>(printed.columnTitles.size()); ++i)
        heading(printed.columnTitles[static_cast<std::size_t>(i)], columnHead, cellX(i), cell, Align::trailing);
    if (layout.showsChange()) {
        heading(trc("Change", "difference"), columnHead, cellX(columns), cell, Align::trailing);
        if (layout.showsPercent()) heading(QStringLiteral("%"), columnHead, percentX, percentWidth, Align::trailing);
    }
    canvas.fill(x, top + header - 1, width, 1, color(PrintInk::ink));
    double y = top + header;

    for (const ReportRow& row : rows) {
        const bool key = layout.isRuledKey(row);
        const bool heading = PrintTableLayout::isHeading(row);
        const bool grand = layout.isPadded(row);
        // The check line is quiet, as on screen: its caption, note and figures in the muted ink,
        // a failed check's note in ink.
        const bool check = layout.isCheck(row);
        const double padTop = grand ? 4 : 0;
        const double padBottom = grand ? 4 : heading ? 3 : 0;
        const double body = layout.rowHeight(row, layout.labelWidth());
        const double height = padTop + body + padBottom;
        if (key) {
            canvas.fill(x, y, width, 1, color(PrintInk::ink));
        } else if (row.style == ReportRowStyle::subtotal || row.style == ReportRowStyle::total) {
            canvas.fill(x, y, width, 1, color(PrintInk::rule));
        }
        const double bodyTop = y + padTop;
        const double middle = bodyTop + body / 2;

        // Label.
        const bool muted = check ? printed.check->passed
                                 : row.style == ReportRowStyle::detail ||
                                       (row.style == ReportRowStyle::group && row.values.empty());
        const double indent = layout.labelIndent(row);
        const Laid label = canvas.lay(printed.labelOf(row), font(layout.labelFont(row)),
                                      std::max(10.0, labelWidth - indent), Align::leading);
        const double labelTop = heading ? bodyTop + body - label.height - 1 : middle - label.height / 2;
        canvas.draw(label, x + indent, labelTop, std::max(10.0, labelWidth - indent),
                    color(muted ? PrintInk::mute : PrintInk::ink));

        if (layout.isIncomeHeading(row)) {
            // The captions head the income's columns beside the section's name, in place of the
            // sale columns' headings the figures below would otherwise stand under.
            for (int i = 1; i < columns && i <= 3; ++i)
                canvas.fittedLine(ReportCells::caption(i), pf(7.5), color(PrintInk::mute), cellX(i),
                                  labelTop + label.height / 2, cell, Align::trailing, 0.6);
        } else if (!heading) {
            // Every figure of the table at the table's one scale, which leaves each whole.
            const QFont figures = font(layout.figureFont(row));
            const auto figureCell = [&](const PrintCell& shown, double cellLeft, double cellWidth, bool underline) {
                canvas.figure(shown.text, figures,
                              color(shown.faint ? PrintInk::faint : check ? PrintInk::mute : PrintInk::ink), cellLeft,
                              middle, cellWidth, Align::trailing, layout.figureScale());
                if (underline) {
                    const double under = bodyTop + body + 4 - 3;
                    canvas.fill(cellLeft, under, cellWidth, 0.75, color(PrintInk::ink));
                    canvas.fill(cellLeft, under + 2.25, cellWidth, 0.75, color(PrintInk::ink));
                }
            };
            for (std::size_t i = 0; i < row.values.size() && static_cast<int>(i) < columns; ++i) {
                const PrintCell shown = layout.value(row.values[i], i);
                figureCell(shown, cellX(static_cast<int>(i)), cell, grand && row.values[i].has_value());
            }
            if (layout.showsChange()) {
                const PrintCell shown = layout.change(row);
                figureCell(shown, cellX(columns), cell, grand && layout.changeShown(row));
                if (layout.showsPercent()) figureCell(layout.percent(row), percentX, percentWidth, false);
            }
        }
        y += height;
    }
    return y - top;
}

// The footnotes block; gives its height.
double paintFootnotes(Canvas& canvas, const std::vector<QString>& notes, double x, double top, double width) {
    double y = top + 12;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) y += 3;
        y += canvas.text(notes[i], pf(7.5), color(PrintInk::faint), x, y, width);
    }
    return y - top;
}

// The commentary block, its lines [from, to) counted over its sections (each section shown
// with its heading where one of its lines is); gives its height.
double paintNote(Canvas& canvas, const ReportNote& note, const QString& company, const PrintColor& accent, double x,
                 double top, double width, std::size_t from, std::size_t to) {
    const double inner = width - 32;
    const double left = x + 16;
    // Laid out first, drawn after the background that takes its height.
    struct Piece {
        Laid laid;
        double y;
        double x;
        double w;
        QColor ink;
    };
    std::vector<Piece> pieces;
    double y = top + 14;

    // Header.
    const QFont titleFont = pf(10, W::semibold);
    const Laid title = canvas.lay(tr("AI commentary"), titleFont, inner, Align::leading, 1);
    const QFont badgeFont = pf(6.5, W::semibold);
    const double badgeText = std::ceil(QFontMetricsF(badgeFont, measureDevice()).horizontalAdvance(QStringLiteral("AI")));
    const double badgeHeight = QFontMetricsF(badgeFont, measureDevice()).height() + 3;
    const double headerHeight = std::max(title.height, badgeHeight);
    const double headerMiddle = y + headerHeight / 2;
    const double titleWidth = std::ceil(title.width) + 1;
    const double badgeX = left + 8 + 6 + titleWidth + 6;
    const double badgeWidth = badgeText + 8;
    const LocalDate created = LocalDate::fromInstant(note.created, DateCalendar::current);
    const QString written = tr("Written with AI on %@ · reviewed by %@", ReportCaptions::date(created, "yMMMd"), company);
    const double writtenX = badgeX + badgeWidth + 8;
    const double writtenWidth = std::max(10.0, left + inner - writtenX);
    const Laid writtenLaid = canvas.lay(written, pf(7), writtenWidth, Align::trailing, 1);
    pieces.push_back({title, headerMiddle - title.height / 2, left + 8 + 6, titleWidth, color(PrintInk::ink)});
    pieces.push_back({writtenLaid, headerMiddle - writtenLaid.height / 2, writtenX, writtenWidth, color(PrintInk::faint)});
    y += headerHeight;

    std::size_t at = 0;
    for (const auto& [sectionTitle, lines] : noteSections(note)) {
        const std::size_t first = at;
        at += lines.size();
        if (lines.empty() || at <= from || first >= to) continue;
        y += 7;
        QFont caps = pf(7, W::semibold);
        caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
        const QString upper = QLocale(QString::fromStdString(ReportCaptions::language())).toUpper(tr(sectionTitle));
        const Laid heading = canvas.lay(upper, caps, inner, Align::leading, 1);
        pieces.push_back({heading, y, left, inner, color(PrintInk::mute)});
        y += heading.height;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (first + i < from || first + i >= to) continue;
            const std::string& line = lines[i];
            y += 2;
            const QString shown = (lines.size() > 1 ? QStringLiteral("\u2013 ") : QString()) + QString::fromStdString(line);
            const Laid laid = canvas.lay(shown, pf(9), inner, Align::leading, 0, 2);
            pieces.push_back({laid, y, left, inner, color(PrintInk::ink)});
            y += laid.height;
        }
    }
    y += 14;
    const double height = y - top;
    canvas.roundFill(x, top, width, height, 4, QColor::fromRgbF(0.97f, 0.97f, 0.976f));
    canvas.fill(x, top, 2, height, color(accent));
    canvas.symbol(QStringLiteral("sparkles"), left, headerMiddle - 4, 8, color(accent));
    canvas.roundStroke(badgeX, headerMiddle - badgeHeight / 2, badgeWidth, badgeHeight, 3, color(PrintInk::rule));
    canvas.text(QStringLiteral("AI"), badgeFont, color(PrintInk::mute), badgeX, headerMiddle - badgeHeight / 2 + 1.5,
                badgeWidth, Align::center, 1);
    for (const Piece& piece : pieces) canvas.draw(piece.laid, piece.x, piece.y, piece.w, piece.ink);
    return height;
}

} // namespace

QFont font(const PrintFont& printFont) {
    // Arabic pages take their figures, too, from the Arabic face; other pages their Latin
    // letters and figures from the Latin faces.
    QStringList faces;
    const std::string language = Format::state().language;
    if (Format::isRightToLeft(language)) faces << QStringLiteral("Noto Sans Arabic");
    else if (printFont.mono) faces << QStringLiteral("JetBrains Mono");
    faces << QStringLiteral("Inter");
    QFont f;
    f.setFamilies(ScriptFaces::families(language, faces));
    f.setPointSizeF(printFont.size);
    f.setWeight(printFont.weight == PrintFont::Weight::semibold ? QFont::DemiBold
                : printFont.weight == PrintFont::Weight::medium ? QFont::Medium
                                                                : QFont::Normal);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    if (printFont.mono) f.setStyleHint(QFont::Monospace);
    return f;
}

const PrintMeasurer& measurer() {
    static const QtMeasurer measurer;
    return measurer;
}

void paint(QPainter& painter, const PrintedPage& page) {
    painter.save();
    painter.fillRect(QRectF(0, 0, page.frame.width(), page.frame.height()), Qt::white);
    Canvas canvas(painter, page.frame.width());
    const double top = paintHeader(canvas, page.frame);
    const double bottom = paintFooter(canvas, page.frame);
    if (page.content) page.content(painter, QRectF(48, top, page.frame.width() - 96, std::max(0.0, bottom - top)));
    painter.restore();
}

namespace {

// A prepared report with its table's layout, which measures every figure of the report: made
// once and shared by all of the report's pages (the layout points into `printed`, held beside it).
struct LaidOutReport {
    LaidOutReport(PrintedReport report, double pageWidth)
        : printed(std::move(report)), layout(printed, pageWidth, measurer()) {}
    LaidOutReport(const LaidOutReport&) = delete;
    LaidOutReport& operator=(const LaidOutReport&) = delete;
    const PrintedReport printed;
    const PrintTableLayout layout;
};

// The content of one report page: its share of the table, on the last one the footnotes, and
// the commentary where it goes.
std::function<void(QPainter&, const QRectF&)> reportContent(std::shared_ptr<const LaidOutReport> table,
                                                             std::shared_ptr<const std::vector<QString>> footnotes,
                                                             ReportPageBody body, std::optional<ReportNote> note,
                                                             QString company, PrintColor accent, double pageWidth) {
    return [table = std::move(table), footnotes = std::move(footnotes), body = std::move(body),
            note = std::move(note), company = std::move(company), accent, pageWidth](QPainter& painter,
                                                                                   const QRectF& room) {
        Canvas canvas(painter, pageWidth);
        double y = room.top();
        if (body.table) y += paintTable(canvas, table->printed, table->layout, body.rows, room.left(), y, room.width());
        if (body.footnotes) y += paintFootnotes(canvas, *footnotes, room.left(), y, room.width());
        if (body.note && note) {
            if (body.table) y += 18;
            paintNote(canvas, *note, company, accent, room.left(), y, room.width(), body.noteFrom, body.noteTo);
        }
    };
}

// The pack's cover below its letterhead: the month at a glance, the contents and the basis.
void paintCover(Canvas& canvas, const PackCoverContent& cover, double x, double top, double width) {
    double y = top + 12;
    const QString language = QString::fromStdString(ReportCaptions::language());
    QFont caps = pf(8, W::semibold);
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    y += canvas.text(QLocale(language).toUpper(tr("%@ at a glance", cover.monthTitle)), caps, color(PrintInk::mute), x, y,
                     width, Align::leading, 1);
    y += 10;
    const std::size_t count = cover.figures.size();
    for (std::size_t row = 0; row * 2 < count; ++row) {
        const bool single = row * 2 + 1 >= count;
        const double cellWidth = single ? width : width / 2;
        canvas.fill(x, y, width, 1, color(PrintInk::rule));
        double rowHeight = 0;
        for (std::size_t column = 0; column < (single ? 1u : 2u); ++column) {
            const auto& [label, value, detail] = cover.figures[row * 2 + column];
            const double left = x + column * cellWidth + (column == 1 ? 16 : 0);
            const double inner = cellWidth - (column == 1 ? 16 : 0) - 8;
            double cy = y + 14;
            cy += canvas.text(label, pf(9), color(PrintInk::mute), left, cy, inner, Align::leading, 1) + 4;
            const QFont big = pf(20, W::semibold, true);
            const double bigHeight = QFontMetricsF(big, measureDevice()).height();
            canvas.figure(value, big, color(PrintInk::ink), left, cy + bigHeight / 2, inner, Align::leading);
            cy += bigHeight + 4;
            cy += canvas.text(detail, pf(8.5), color(PrintInk::faint), left, cy, inner, Align::leading);
            rowHeight = std::max(rowHeight, cy + 14 - y);
        }
        const double divider = single ? x + width - 1 : x + cellWidth - 1;
        canvas.fill(divider, y, 1, rowHeight, color(PrintInk::rule));
        y += rowHeight;
    }
    canvas.fill(x, y, width, 1, color(PrintInk::rule));
    y += 1 + 28;

    y += canvas.text(QLocale(language).toUpper(tr("Contents")), caps, color(PrintInk::mute), x, y, width,
                     Align::leading, 1);
    y += 8;
    int number = 0;
    for (const auto& [title, passed, page] : cover.contents) {
        ++number;
        const double middle = y + 12;
        const QFont digits = pf(9, W::regular, true);
        const QString numberText = QString::fromStdString(L10n::number(number));
        const double numberWidth = std::ceil(QFontMetricsF(digits, measureDevice()).horizontalAdvance(numberText)) + 1;
        canvas.fittedLine(numberText, digits, color(cover.accent), x, middle, numberWidth, Align::leading, 1);
        double at = x + numberWidth + 10;
        const QFont titleFont = pf(10);
        const double titleWidth = std::ceil(QFontMetricsF(titleFont, measureDevice()).horizontalAdvance(title)) + 1;
        canvas.fittedLine(title, titleFont, color(PrintInk::ink), at, middle, titleWidth, Align::leading, 1);
        at += titleWidth + 10;
        const QString pageText = QString::fromStdString(L10n::number(page));
        const double pageWidth = std::ceil(QFontMetricsF(digits, measureDevice()).horizontalAdvance(pageText)) + 1;
        if (passed) {
            canvas.fittedLine(QStringLiteral("✓ ") + *passed, pf(8), color(PrintInk::mute), at, middle,
                              std::max(10.0, x + width - pageWidth - 10 - at), Align::leading, 1);
        }
        canvas.fittedLine(pageText, digits, color(PrintInk::faint), x + width - pageWidth, middle, pageWidth,
                          Align::trailing, 1);
        canvas.fill(x, y + 23, width, 1, color(PrintInk::rule));
        y += 24;
    }
    y += 28;
    canvas.text(cover.basis, pf(8.5), color(PrintInk::mute), x, y, width, Align::leading, 0, 3);
}

} // namespace

std::vector<PrintedPage> reportPages(const ReportContext& context, const Report& report,
                                     const ReportWriterOptions& options) {
    const auto table = std::make_shared<const LaidOutReport>(
        PrintedReport::prepare(context, report, reportNote(context.books, report), options.amounts), options.pageWidth());
    const PrintedReport& printed = table->printed;
    const std::vector<ReportPageBody> bodies = ReportPagination::bodies(printed, context, options, measurer());
    const std::optional<ReportNote> note = ReportPagination::printedNote(printed, options);
    auto footnotes = std::make_shared<const std::vector<QString>>(ReportPagination::footnotes(context, report));
    const QString company = QString::fromStdString(ReportCaptions::companyName(context.books));
    const PrintColor accent = paperAccent(context.books.profile, options.branded);
    std::vector<PrintedPage> pages;
    const int count = static_cast<int>(bodies.size());
    for (int i = 0; i < count; ++i) {
        PrintedPage page;
        page.frame = ReportPagination::frame(printed, context, options, i, count);
        page.content = reportContent(table, footnotes, bodies[static_cast<std::size_t>(i)], note, company, accent,
                                     options.pageWidth());
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<PrintedPage> packPages(const ReportContext& context, LocalDate month, const std::set<PackPart>& parts,
                                   const ReportWriterOptions& options, bool compare) {
    const PackLayout pack = MonthEndPack::layout(context, month, parts, options, compare, measurer());
    std::vector<PrintedPage> pages;
    const double pageWidth = pack.options.pageWidth();
    if (pack.coverFrame) {
        PrintedPage cover;
        cover.frame = *pack.coverFrame;
        cover.content = [content = pack.cover, pageWidth](QPainter& painter, const QRectF& room) {
            Canvas canvas(painter, pageWidth);
            paintCover(canvas, content, room.left(), room.top(), room.width());
        };
        pages.push_back(std::move(cover));
    }
    const QString company = QString::fromStdString(ReportCaptions::companyName(context.books));
    const PrintColor accent = paperAccent(context.books.profile, pack.options.branded);
    std::vector<std::shared_ptr<const LaidOutReport>> printed;
    std::vector<std::shared_ptr<const std::vector<QString>>> footnotes;
    for (const PackStatement& statement : pack.statements) {
        printed.push_back(std::make_shared<const LaidOutReport>(statement.printed, pageWidth));
        footnotes.push_back(std::make_shared<const std::vector<QString>>(
            ReportPagination::footnotes(context, statement.printed.report)));
    }
    // The cover counts the forecast page, which comes after every statement.
    const bool forecast = parts.contains(PackPart::forecast);
    for (const PackLayout::Page& page : pack.pages) {
        const PackStatement& statement = pack.statements[page.statement];
        PrintedPage framed;
        framed.frame = page.frame;
        framed.content = reportContent(printed[page.statement], footnotes[page.statement], statement.bodies[page.body],
                                       ReportPagination::printedNote(statement.printed, pack.options), company, accent,
                                       pageWidth);
        pages.push_back(std::move(framed));
    }
    int next = (pack.coverFrame ? 1 : 0) + static_cast<int>(pack.pages.size()) + 1;
    if (pack.analyticsPages > 0) {
        for (PrintedPage& page : analyticsPages(context, month, 12, allAnalyticsSections(), pack.options, next,
                                                pack.pageCount()))
            pages.push_back(std::move(page));
        next += pack.analyticsPages;
    }
    if (forecast) {
        for (PrintedPage& page : forecastPages(context, std::nullopt, pack.options, next, pack.pageCount()))
            pages.push_back(std::move(page));
        // The forecast's list may run on past the page the layout counted for it.
        for (PrintedPage& page : pages) page.frame.pages = static_cast<int>(pages.size());
    }
    return pages;
}

namespace {

constexpr double ledgerGap = 6;

// The ledger's header line in columns `widths` wide, `height` high with its rule along the
// bottom edge: each heading wrapped in its column, never cut, its last line over the rule.
void paintLedgerHeader(Canvas& canvas, const LedgerPaper::Line& line, const std::vector<double>& widths, double x,
                       double y, double width, double height) {
    double at = x;
    for (std::size_t i = 0; i < line.size() && i < widths.size(); ++i) {
        const Laid laid = canvas.heading(QString::fromStdString(line[i]), font(LedgerPaper::cellFont(i, true)),
                                         widths[i], LedgerPaper::trailing(i) ? Align::trailing : Align::leading);
        canvas.draw(laid, at, y + height - 3 - laid.height, widths[i], color(PrintInk::mute));
        at += widths[i] + ledgerGap;
    }
    canvas.fill(x, y + height - 1, width, 1, color(PrintInk::ink));
}

// One line of the ledger's body in columns `widths` wide, `height` high (`LedgerPaper::lineHeights`)
// with its rule along the bottom edge; `textLine` is the height of one line of its texts' font.
void paintLedgerLine(Canvas& canvas, const LedgerPaper::Line& line, const std::vector<double>& widths,
                     const std::vector<double>& scales, double x, double y, double width, double height,
                     double textLine) {
    // Every cell's first line on the middle of the line's first 15 points.
    const double middle = y + LedgerPaper::lineHeight / 2;
    double at = x;
    for (std::size_t i = 0; i < line.size() && i < widths.size(); ++i) {
        const QString cell = QString::fromStdString(line[i]);
        const QFont f = font(LedgerPaper::cellFont(i, false));
        const QColor ink = color(PrintInk::ink);
        const Align align = LedgerPaper::trailing(i) ? Align::trailing : Align::leading;
        // A date, an entry number or an amount prints whole, smaller where even its column
        // cannot hold it; a name or a description wraps at its words in its column, smaller
        // where one word is wider than the column, as the line's height allowed for.
        if (LedgerPaper::isShort(i)) {
            canvas.figure(cell, f, ink, at, middle, widths[i], align, i < scales.size() ? scales[i] : 1);
        } else if (!cell.isEmpty()) {
            canvas.draw(canvas.heading(cell, f, widths[i], align), at, middle - textLine / 2, widths[i], ink);
        }
        at += widths[i] + ledgerGap;
    }
    canvas.fill(x, y + height - 0.5, width, 0.5, QColor::fromRgbF(0.92f, 0.92f, 0.92f));
}

} // namespace

std::vector<PrintedPage> ledgerPages(const ReportContext& context, const std::vector<LedgerPaper::Line>& lines,
                                     const QString& title, LocalDate from, LocalDate to,
                                     const ReportWriterOptions& options) {
    // The paper's rows a page, or fewer where wrapped lines fill what the frame of the last page
    // leaves (its disclaimer and widest page label make it the least), measured for the page
    // count the cut gives.
    const std::vector<LedgerPaper::Line> printed = LedgerPaper::printedLines(lines);
    const LedgerPaper::Line header = printed.empty() ? LedgerPaper::Line{} : printed.front();
    const double pageWidth = options.pageWidth();
    // One set of columns for every page, from the widest cells of the whole ledger.
    const std::vector<double> widths = LedgerPaper::columnWidths(printed, pageWidth - 96, ledgerGap, measurer());
    const std::vector<double> scales = LedgerPaper::columnScales(printed, widths, measurer());
    const double headerHeight = LedgerPaper::headerHeight(printed, widths, measurer());
    const std::vector<double> heights = LedgerPaper::lineHeights(printed, widths, measurer());
    int count = 1;
    std::vector<std::vector<LedgerPaper::Line>> blocks;
    for (int round = 0; round < 3; ++round) {
        const double room = measurer().contentHeight(LedgerPaper::frame(context, title, from, to, options, count - 1, count));
        blocks = LedgerPaper::blocks(printed, heights, room - headerHeight, LedgerPaper::rowsPerPage(options.pageHeight()));
        if (static_cast<int>(blocks.size()) == count) break;
        count = static_cast<int>(blocks.size());
    }
    std::vector<PrintedPage> pages;
    count = static_cast<int>(blocks.size());
    std::size_t first = 0;
    for (int i = 0; i < count; ++i) {
        const std::vector<LedgerPaper::Line>& block = blocks[static_cast<std::size_t>(i)];
        const std::vector<double> blockHeights(heights.begin() + static_cast<std::ptrdiff_t>(first),
                                               heights.begin() + static_cast<std::ptrdiff_t>(first + block.size()));
        first += block.size();
        PrintedPage page;
        page.frame = LedgerPaper::frame(context, title, from, to, options, i, count);
        page.content = [header, widths, scales, headerHeight, block, blockHeights, pageWidth](QPainter& painter,
                                                                                              const QRectF& room) {
            Canvas canvas(painter, pageWidth);
            paintLedgerHeader(canvas, header, widths, room.left(), room.top(), room.width(), headerHeight);
            double y = room.top() + headerHeight;
            // The names and descriptions share one font: its line is measured once a page.
            const double textLine =
                canvas.lay(QStringLiteral("X"), font(LedgerPaper::cellFont(0, false)), room.width(), Align::leading).height;
            for (std::size_t at = 0; at < block.size(); ++at) {
                paintLedgerLine(canvas, block[at], widths, scales, room.left(), y, room.width(), blockHeights[at],
                                textLine);
                y += blockHeights[at];
            }
        };
        pages.push_back(std::move(page));
    }
    return pages;
}

namespace {

// A small caption of an insight page, upper-cased by the app language; gives its height.
double caption(Canvas& canvas, const char* key, double x, double y, double width) {
    QFont caps = pf(7.5, W::semibold);
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    const QString language = QString::fromStdString(ReportCaptions::language());
    return canvas.text(QLocale(language).toUpper(tr(key)), caps, color(PrintInk::mute), x, y, width, Align::leading, 1);
}

// A row of headline figures between two hairlines; gives its height.
double figureStrip(Canvas& canvas, const std::vector<std::tuple<QString, QString, QString>>& figures, double x,
                   double y, double width) {
    if (figures.empty()) return 0;
    const double cell = width / static_cast<double>(figures.size());
    const QFont value = pf(13, W::semibold, true);
    const double valueHeight = QFontMetricsF(value, measureDevice()).height();
    const auto innerOf = [cell](std::size_t i) { return cell - (i > 0 ? 12 : 0) - 6; };
    // A label too long for its cell takes a second line; every value of the strip sits under
    // the tallest label, so that the figures stay on one line.
    std::vector<Laid> labels;
    double labelHeight = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        labels.push_back(canvas.lay(std::get<0>(figures[i]), pf(8.5), innerOf(i), Align::leading, 2));
        labelHeight = std::max(labelHeight, labels.back().height);
    }
    double height = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const auto& [label, shown, note] = figures[i];
        const double left = x + cell * static_cast<double>(i) + (i > 0 ? 12 : 0);
        const double inner = innerOf(i);
        double cy = y + 12;
        canvas.draw(labels[i], left, cy, inner, color(PrintInk::mute));
        cy += labelHeight + 3;
        canvas.figure(shown, value, color(PrintInk::ink), left, cy + valueHeight / 2, inner, Align::leading);
        cy += valueHeight + 3;
        // The note under a figure holds figures of its own ("avg +$1,234 / month"): whole, on its
        // line, smaller where it must be.
        const Laid noteLaid = canvas.whole(note.isEmpty() ? QStringLiteral(" ") : note, pf(7.5), inner, Align::leading);
        canvas.draw(noteLaid, left, cy, inner, color(PrintInk::faint));
        cy += QFontMetricsF(pf(7.5), measureDevice()).height();
        height = std::max(height, cy + 12 - y);
    }
    for (std::size_t i = 0; i + 1 < figures.size(); ++i)
        canvas.fill(x + cell * static_cast<double>(i + 1) - 1, y, 1, height, color(PrintInk::rule));
    canvas.fill(x, y, width, 1, color(PrintInk::rule));
    canvas.fill(x, y + height - 1, width, 1, color(PrintInk::rule));
    return height;
}

// A small line chart: solid through `solidThrough`, dashed after, a dot on that point, the
// zero line, and one caption under each point; gives its height.
double printLine(Canvas& canvas, const std::vector<Decimal>& values, const std::vector<QString>& labels,
                 std::size_t solidThrough, const PrintColor& accent, double x, double y, double width,
                 double chartHeight = 100) {
    if (!values.empty()) {
        double low = 0;
        double high = 0;
        std::vector<double> points;
        for (const Decimal& value : values) {
            const double v = std::stod(value.toString());
            points.push_back(v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (high == low) high = low + 1;
        const double band = width / static_cast<double>(values.size());
        const auto at = [&](std::size_t i) {
            const double px = x + band * (static_cast<double>(i) + 0.5);
            const double py = y + 4 + (chartHeight - 8) * (high - points[i]) / (high - low);
            return QPointF(canvas.mirror(px, 0), py);
        };
        QPainter& p = canvas.painter();
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const double zero = y + 4 + (chartHeight - 8) * high / (high - low);
        p.setPen(QPen(color(PrintInk::rule), 0.75));
        p.drawLine(QPointF(x, zero), QPointF(x + width, zero));
        QPen solid(color(accent), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        QPen dashed(color(accent), 1.5, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
        dashed.setDashPattern({2, 2}); // 3 points on, 3 off at a 1.5-point pen
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            p.setPen(i < solidThrough ? solid : dashed);
            p.drawLine(at(i), at(i + 1));
        }
        if (solidThrough < values.size()) {
            p.setPen(Qt::NoPen);
            p.setBrush(color(accent));
            p.drawEllipse(at(solidThrough), 2.6, 2.6);
        }
        p.restore();
        for (std::size_t i = 0; i < labels.size() && i < values.size(); ++i)
            canvas.text(labels[i], pf(7), color(PrintInk::faint), x + band * static_cast<double>(i), y + chartHeight + 6,
                        band, Align::center, 1);
    }
    return chartHeight + 6 + QFontMetricsF(pf(7), measureDevice()).height();
}

// The font of a cell of an insight's table: its heading, the first column's words, or a figure.
using CellFont = std::function<QFont(bool head, bool bold, std::size_t column)>;

// The columns of an insight's table of `lines` (its heading first, its total last, which is
// `bold`): the first names the line, each other one is as wide as its widest figure and at
// least `least`, `gap` apart, the figures smaller where the page cannot hold them.
FigureColumns tableColumns(const std::vector<std::vector<QString>>& lines, bool boldLast, double width, double gap,
                           double least, const CellFont& fontOf) {
    std::vector<double> needs;
    double names = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const bool head = at == 0;
        const bool bold = boldLast && at + 1 == lines.size();
        for (std::size_t i = 0; i < lines[at].size(); ++i) {
            const double need = std::ceil(PaperText::advance(lines[at][i], fontOf(head, bold, i))) + 1;
            if (i == 0) {
                names = std::max(names, need);
                continue;
            }
            if (needs.size() < i) needs.resize(i, least);
            needs[i - 1] = std::max(needs[i - 1], need);
        }
    }
    return FigureColumns::fit(width, needs, gap, names);
}

// The width of each column of an insight's table in `columns`, the words' first.
std::vector<double> insightColumnWidths(const FigureColumns& columns, std::size_t count) {
    std::vector<double> widths{columns.label};
    for (std::size_t i = 1; i < count; ++i) widths.push_back(i - 1 < columns.widths.size() ? columns.widths[i - 1] : 0);
    return widths;
}

// The heading line of an insight's table in `columns`, at least `height` high over its rule:
// each heading wrapped in its column, never cut, the line as much higher as its tallest heading
// takes lines beyond one; gives its height.
double tableHead(Canvas& canvas, const std::vector<QString>& cells, const FigureColumns& columns, double gap,
                 const CellFont& fontOf, double x, double y, double width, double height) {
    const std::vector<double> widths = insightColumnWidths(columns, cells.size());
    std::vector<Laid> laid;
    double tallest = 0;
    double oneLine = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QFont f = fontOf(true, false, i);
        laid.push_back(canvas.heading(cells[i], f, widths[i], i == 0 ? Align::leading : Align::trailing));
        tallest = std::max(tallest, laid.back().height);
        oneLine = std::max(oneLine, canvas.heading(QStringLiteral("X"), f, width, Align::leading).height);
    }
    const double grown = height + std::max(0.0, std::ceil(tallest - oneLine));
    // Each heading's last line where a heading of one line sits, centred in the line's least height.
    const double bottom = y + grown - height / 2 + oneLine / 2;
    double at = x;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        canvas.draw(laid[i], at, bottom - laid[i].height, widths[i], color(PrintInk::mute));
        at += widths[i] + gap;
    }
    canvas.fill(x, y + grown - 1, width, 1, color(PrintInk::ink));
    return grown;
}

// One line of an insight's table in `columns`, `height` high over its rule; gives its height.
double tableLine(Canvas& canvas, const std::vector<QString>& cells, const FigureColumns& columns, bool bold, double gap,
                 const CellFont& fontOf, double x, double y, double width, double height) {
    const std::vector<double> widths = insightColumnWidths(columns, cells.size());
    double at = x;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QFont f = fontOf(false, bold, i);
        const QColor ink = color(PrintInk::ink);
        if (i == 0)
            canvas.fittedLine(cells[i], f, ink, at, y + height / 2, widths[i], Align::leading, 1);
        else
            canvas.figure(cells[i], f, ink, at, y + height / 2, widths[i], Align::trailing, columns.scale);
        at += widths[i] + gap;
    }
    canvas.fill(x, y + height - 1, width, 1, color(PrintInk::rule));
    return height;
}

// The fonts of the forecast table.
QFont forecastFont(bool head, bool bold, std::size_t column) {
    return head ? pf(7.5, W::medium) : pf(8.5, bold ? W::semibold : W::regular, column > 0 && !rightToLeft());
}

// The forecast page down to its table's total line: the figures, the chart `chartHeight` points
// high and its legend, the next six months; gives where the list under it begins.
double paintForecastHead(Canvas& canvas, const ForecastPage& page, const PrintColor& accent, double x, double top,
                         double width, double chartHeight) {
    double y = top + 6;
    y += figureStrip(canvas, page.figures, x, y, width) + 14;
    y += caption(canvas, textKey("Ending cash by month"), x, y, width) + 14;
    y += printLine(canvas, page.chartValues, page.chartLabels, 0, accent, x, y, width, chartHeight) + 14;
    // Legend: a dot for today, dashes for the forecast.
    {
        const QFont f = pf(7.5);
        canvas.roundFill(x, y + 3, 5, 5, 2.5, color(accent));
        const QString today = tr("Today");
        const double todayWidth = std::ceil(QFontMetricsF(f, measureDevice()).horizontalAdvance(today)) + 1;
        canvas.text(today, f, color(PrintInk::mute), x + 10, y, todayWidth, Align::leading, 1);
        double at = x + 10 + todayWidth + 14;
        for (int i = 0; i < 3; ++i) canvas.roundFill(at + i * 4.5, y + 4.75, 3, 1.5, 0.75, color(accent));
        at += 3 * 4.5 + 5;
        canvas.text(tr("Forecast"), f, color(PrintInk::mute), at, y, 80, Align::leading, 1);
        y += QFontMetricsF(f, measureDevice()).height() + 14;
    }
    y += caption(canvas, textKey("Next six months"), x, y, width) + 14;
    std::vector<std::vector<QString>> lines{page.head};
    lines.insert(lines.end(), page.table.begin(), page.table.end());
    lines.push_back(page.total);
    constexpr double gap = 6;
    const FigureColumns columns = tableColumns(lines, true, width, gap, 90, forecastFont);
    y += tableHead(canvas, lines.front(), columns, gap, forecastFont, x, y, width, 20);
    for (std::size_t at = 1; at < lines.size(); ++at)
        y += tableLine(canvas, lines[at], columns, at + 1 == lines.size(), gap, forecastFont, x, y, width, 18);
    y += 14;
    return y;
}

QString forecastClosing() { return tr("A forecast from the books as they are today, not a promise. Not audited."); }

// The share of the forecast's list one page prints: the bullets from `from` up to `to`, under
// the head on the first page, and the closing sentence on the last.
struct ForecastShare {
    std::size_t from = 0;
    std::size_t to = 0;
    bool head = false;
    bool closing = false;
};

// The bullets of `share` from `y`, the list's caption over the first and the closing sentence
// under the last page's.
void paintForecastList(Canvas& canvas, const ForecastPage& page, const ForecastShare& share, double x, double y,
                         double width) {
    if (share.from == 0 && share.to > 0) y += caption(canvas, page.rulesCaption, x, y, width) + 14;
    for (std::size_t i = share.from; i < share.to; ++i) {
        if (i > share.from) y += 4;
        canvas.text(QStringLiteral("–"), pf(8.5), color(PrintInk::faint), x, y, 8, Align::leading, 1);
        y += canvas.text(page.bullets[i], pf(8.5), color(PrintInk::ink), x + 14, y, width - 14);
    }
    if (share.closing) canvas.text(forecastClosing(), pf(7.5), color(PrintInk::faint), x, y + 14, width);
}

// How the forecast's list shares out over pages of `room` points of height, under a head of
// `head` points: as many bullets as fit under the head first, then the rest on pages of their
// own, a bullet never split; the list's caption keeps with its first bullet and the closing
// sentence ends the last page. `end` takes where the last page's text ends.
std::vector<ForecastShare> forecastShares(const ForecastPage& page, double head, double room, double width,
                                          double& end) {
    const PrintMeasurer& measure = measurer();
    const double captionHeight = measure.textHeight(tr(page.rulesCaption), PrintFont{7.5, W::semibold, false}, width) + 14;
    std::vector<ForecastShare> shares{ForecastShare{0, 0, true, false}};
    double y = head;
    for (std::size_t i = 0; i < page.bullets.size(); ++i) {
        const double bullet = (i == 0 ? captionHeight : 0) +
                              measure.textHeight(page.bullets[i], PrintFont{8.5, W::regular, false}, width - 14);
        const bool fresh = !shares.back().head && i == shares.back().from;
        const double gap = i > shares.back().from ? 4 : 0;
        if (!fresh && y + gap + bullet > room) {
            shares.push_back(ForecastShare{i, i, false, false});
            y = 6 + bullet;
        } else {
            y += gap + bullet;
        }
        shares.back().to = i + 1;
    }
    const double closing = 14 + measure.textHeight(forecastClosing(), PrintFont{7.5, W::regular, false}, width);
    if (y + closing > room && (shares.back().head || shares.back().to > shares.back().from))
        shares.push_back(ForecastShare{page.bullets.size(), page.bullets.size(), false, false});
    shares.back().closing = true;
    end = (shares.back().head || shares.back().to > shares.back().from ? y : 6) + closing;
    return shares;
}

} // namespace

namespace {

// A titled list with its total line; gives its height.
double printList(Canvas& canvas, const PrintListContent& list, double x, double y, double width) {
    const double top = y;
    QFont caps = pf(7.5, W::semibold);
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    const QString language = QString::fromStdString(ReportCaptions::language());
    y += canvas.text(QLocale(language).toUpper(list.title), caps, color(PrintInk::mute), x, y, width);
    y += 6;
    const auto valueFont = [](bool bold) { return pf(8.5, bold ? W::semibold : W::regular, !rightToLeft()); };
    // One column of figures for the whole list, as wide as its widest; the names keep a third.
    double need = std::ceil(PaperText::advance(list.total.second, valueFont(true))) + 1;
    for (const auto& row : list.rows)
        need = std::max(need, std::ceil(PaperText::advance(row.second, valueFont(false))) + 1);
    const FigureColumns columns = FigureColumns::fit(width, {need}, 8, width / 3);
    const double valueWidth = columns.widths.front();
    // A row as high as its name needs, at least `least`: a long name ("Veränderung des
    // Periodenergebnisses") wraps in its column rather than losing its end; gives the height.
    const auto line = [&](const std::pair<QString, QString>& row, bool bold, double least) {
        // Broken only between its words, as a column's heading is, and smaller where one word is
        // wider than the column.
        const QFont f = pf(8.5, bold ? W::semibold : W::regular);
        const Laid name = canvas.heading(row.first, f, columns.label, Align::leading);
        const double oneLine = canvas.lay(QStringLiteral("X"), f, columns.label, Align::leading).height;
        const double height = least + std::max(0.0, std::ceil(name.height - oneLine));
        canvas.draw(name, x, y + (height - name.height) / 2, columns.label, color(PrintInk::ink));
        canvas.figure(row.second, valueFont(bold), color(PrintInk::ink), x + width - valueWidth, y + height / 2,
                      valueWidth, Align::trailing, columns.scale);
        return height;
    };
    for (const auto& row : list.rows) {
        const double height = line(row, false, 18);
        canvas.fill(x, y + height - 1, width, 1, color(PrintInk::rule));
        y += height;
    }
    y += line(list.total, true, 22);
    return y - top;
}

// The fonts of the analytics' profit table.
QFont profitFont(bool head, bool, std::size_t column) {
    return head ? pf(7.5, W::semibold) : pf(8, W::regular, column > 0 && !rightToLeft());
}

void paintAnalytics(Canvas& canvas, const AnalyticsPageContent& page, double x, double top, double width) {
    double y = top + 6;
    const auto gap = [&y] { y += 14; };
    if (!page.trends.empty()) {
        y += figureStrip(canvas, page.trends, x, y, width);
        gap();
    }
    if (page.profitCaption) {
        y += caption(canvas, page.profitCaption->toUtf8().constData(), x, y, width) + 6;
        std::vector<std::vector<QString>> lines{page.profitHead};
        lines.insert(lines.end(), page.profitRows.begin(), page.profitRows.end());
        // Six columns of one width, each widened to what its figures need.
        constexpr double cellGap = 8;
        const double even = (width - cellGap * static_cast<double>(lines.front().size() - 1)) /
                            static_cast<double>(lines.front().size());
        const FigureColumns columns = tableColumns(lines, false, width, cellGap, even, profitFont);
        y += tableHead(canvas, lines.front(), columns, cellGap, profitFont, x, y, width, 16);
        for (std::size_t at = 1; at < lines.size(); ++at)
            y += tableLine(canvas, lines[at], columns, false, cellGap, profitFont, x, y, width, 15);
        gap();
    }
    const auto sideBySide = [&](const std::optional<PrintListContent>& left, const std::optional<PrintListContent>& right) {
        const double half = (width - 24) / 2;
        double height = 0;
        if (left) height = std::max(height, printList(canvas, *left, x, y, right ? half : width));
        if (right) height = std::max(height, printList(canvas, *right, left ? x + half + 24 : x, y, left ? half : width));
        y += height;
    };
    if (page.moved || page.costs) {
        sideBySide(page.moved, page.costs);
        gap();
    }
    if (!page.revenue.empty()) {
        const double half = (width - 24) / 2;
        // Four figures in half the page would cut their amounts: two rows of two.
        double strip = 0;
        for (std::size_t at = 0; at < page.revenue.size(); at += 2) {
            const std::vector<std::tuple<QString, QString, QString>> pair(
                page.revenue.begin() + static_cast<std::ptrdiff_t>(at),
                page.revenue.begin() + static_cast<std::ptrdiff_t>(std::min(at + 2, page.revenue.size())));
            strip += figureStrip(canvas, pair, x, y + strip, half);
        }
        const double list = page.sources ? printList(canvas, *page.sources, x + half + 24, y, half) : 0;
        y += std::max(strip, list);
        gap();
    }
    if (!page.cash.empty()) {
        y += caption(canvas, textKey("Cash & burn"), x, y, width) + 6;
        y += figureStrip(canvas, page.cash, x, y, width);
        gap();
    }
    if (!page.investments.empty()) {
        y += caption(canvas, textKey("Investments"), x, y, width) + 6;
        y += figureStrip(canvas, page.investments, x, y, width);
    }
}

} // namespace

std::vector<PrintedPage> analyticsPages(const ReportContext& context, std::optional<LocalDate> month, int months,
                                        const std::set<AnalyticsSection>& sections, const ReportWriterOptions& options,
                                        int number, int of) {
    const AnalyticsPeriod period = AnalyticsPeriod::of(context.books, context.today, month, months);
    const auto groups = analyticsPageGroups(sections, !context.books.holdings.empty());
    if (number == 1 && of == 1) of = static_cast<int>(groups.size());
    std::vector<PrintedPage> pages;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        PrintedPage page;
        page.frame = AnalyticsPrint::frame(context.books, period, options, number + static_cast<int>(i), of);
        const double pageWidth = page.frame.width();
        page.content = [content = AnalyticsPrint::page(context.books, period, groups[i]), pageWidth](
                           QPainter& painter, const QRectF& room) {
            Canvas canvas(painter, pageWidth);
            paintAnalytics(canvas, content, room.left(), room.top(), room.width());
        };
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<PrintedPage> forecastPages(const ReportContext& context, const std::optional<Uuid>& scenario,
                                       const ReportWriterOptions& options, int number, int of) {
    const std::vector<ForecastRow> rows = ForecastPrint::rows(context.books, context.today, scenario);
    const std::optional<Scenario> applied = ForecastPrint::scenarioWith(context.books, scenario);
    const auto content =
        std::make_shared<const ForecastPage>(ForecastPrint::page(context.books, context.today, rows, applied));
    const PrintColor accent = paperAccent(context.books.profile, options.branded);
    const PaperFrame first = ForecastPrint::frame(context.books, context.today, rows, applied, options, number, of);
    const double pageWidth = first.width();
    const double width = pageWidth - 96;
    const double room = measurer().contentHeight(first);
    const auto headHeight = [&](double high) {
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        Canvas canvas(painter, pageWidth);
        return paintForecastHead(canvas, *content, accent, 48, 0, width, high);
    };
    // The chart gives up to half its height to keep the list on the first page (its lines are
    // taller in Arabic) before the list runs on to pages of its own.
    constexpr double chartHeight = 100;
    double end = 0;
    forecastShares(*content, headHeight(chartHeight), std::numeric_limits<double>::infinity(), width, end);
    double chart = std::clamp(chartHeight - (end - room), chartHeight / 2, chartHeight);
    std::vector<ForecastShare> shares = forecastShares(*content, headHeight(chart), room, width, end);
    if (shares.size() > 1 && chart < chartHeight) {
        chart = chartHeight;
        shares = forecastShares(*content, headHeight(chart), room, width, end);
    }
    if (number == 1 && of == 1) of = static_cast<int>(shares.size());
    std::vector<PrintedPage> pages;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        PrintedPage page;
        page.frame = ForecastPrint::frame(context.books, context.today, rows, applied, options,
                                          number + static_cast<int>(i), of);
        page.content = [content, share = shares[i], accent, pageWidth, chart](QPainter& painter, const QRectF& room) {
            Canvas canvas(painter, pageWidth);
            const double y = share.head ? paintForecastHead(canvas, *content, accent, room.left(), room.top(),
                                                            room.width(), chart)
                                        : room.top() + 6;
            paintForecastList(canvas, *content, share, room.left(), y, room.width());
        };
        pages.push_back(std::move(page));
    }
    return pages;
}

std::string pdfBytes(const std::vector<PrintedPage>& pages, double width, double height) {
    PaperPDF pdf(QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&pdf.writer())) throw std::runtime_error("Couldn\u2019t make the PDF.");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) pdf.writer().newPage();
        paint(painter, pages[i]);
    }
    painter.end();
    std::string bytes = pdf.bytes();
    if (bytes.empty()) throw std::runtime_error("Couldn\u2019t make the PDF.");
    return bytes;
}

void writePDF(const std::vector<PrintedPage>& pages, double width, double height, const std::filesystem::path& path) {
    PaperFile::writePDF(path, pdfBytes(pages, width, height));
}

} // namespace kelvo::ReportPaper
