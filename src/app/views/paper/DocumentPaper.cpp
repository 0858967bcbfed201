/*
 * Draws a business document, or one printed part of it, and returns the height it takes. `paint`
 * builds a short-lived `Painter` around the caller's `QPainter`, which may be null when only the
 * height is wanted. `run` first lays the page out with drawing switched off, works out where the
 * footer goes, then runs the same layout again to draw, so what is measured and what is painted
 * come from one path. Section methods work in left-to-right page coordinates, and `mirror` flips
 * them at the moment of drawing for right-to-left pages. Laid-out texts and font metrics are kept
 * in per-thread caches, because splitting a document into pages measures the same texts on many
 * candidate pages.
 */
#include "app/views/paper/DocumentPaper.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/views/kit/Icons.h"
#include "app/views/kit/PaperText.h"
#include "app/views/kit/ScriptFaces.h"
#include "app/views/kit/model/FigureColumns.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/ColorContrast.h"
#include "app/views/kit/model/LogoFraming.h"
#include "core/documents/DocumentPrint.h"
#include "core/worktools/BrandBook.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo::DocumentPaper {

namespace {

// The role a text's font plays; `font` turns it into families. `mono` is the face of figure
// columns and document numbers, and `serif` is asked for only where `page_.serif()` holds.
enum class Face : std::uint8_t { sans, serif, mono };
using Align = PaperText::Align;
using Laid = PaperText::Laid;
using PaperText::measureDevice;

// Components run from 0 to 1. For example `srgb(0.604, 0.357, 0)` is about 154, 91, 0 on the 0 to
// 255 scale.
QColor srgb(double r, double g, double b) { return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)); }

// Fixed colours, the same on paper and on screen.
const QColor draftAmber = srgb(0.604, 0.357, 0);
// Marks what is settled: the paid pill, the green lead figure, the paid stamp and settled terms of
// a payment plan.
const QColor paidGreen = srgb(0.118, 0.478, 0.275);
// The stamp's colour when its kind is not `paid`.
const QColor stampGrey = srgb(0.478, 0.502, 0.541);
const QColor ribbonCream = srgb(1, 0.957, 0.878);
// Stands in for the accent, and for the bold header's band, when the page has no accent or one
// whose luminance can't be read.
const QColor fallbackAccent = srgb(0.15, 0.15, 0.15);
// Outlines the empty boxes left for a signature: the acceptance box and the stamp and signature
// box.
const QColor signatureGrey = srgb(0.75, 0.75, 0.75);
const QColor overdueRed = srgb(0.706, 0.137, 0.094);
// The stripe beside the lead figure when its tone is grey; the other tones use the accent or
// primary ink, red or green.
const QColor voidStripe = srgb(0.604, 0.627, 0.667);

// Gives an invalid `QColor` for a missing or unreadable hex value instead of some default colour,
// so callers must test `isValid()` and choose their own fallback.
QColor colorOf(const std::optional<std::string>& hex) {
    if (!hex || !ColorContrast::luminance(*hex)) return QColor();
    return QColor(QString::fromStdString(*hex));
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

/// A text runs right to left when it holds a right-to-left letter: a translated sentence on an
/// Arabic page, whatever Latin name or number it starts with.
bool readsRightToLeft(const QString& text) {
    // One strong right-to-left letter anywhere decides. Digits don't count, not even Arabic-Indic
    // ones, since their direction class is neither `DirR` nor `DirAL`; a text of figures alone
    // therefore stays left to right.
    for (const QChar character : text) {
        const QChar::Direction direction = character.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL) return true;
    }
    return false;
}

// Lays out and paints one page; made for a single `paint` call. It keeps a reference to the
// `PaperPage`, which must outlive it, and a `QPainter` pointer that may be null. Most section
// methods do both jobs at once: they compute their height and draw as they go, with `drawing()`
// deciding whether anything reaches the painter.
class Painter {
public:
    Painter(QPainter* painter, const PaperPage& page, const std::optional<PagePart>& part)
        : p_(painter), page_(page), part_(part), width_(paperWidth(page.request().paper)),
          rtl_(page.rightToLeft()), print_(page.forPrint()), pad_(print_ ? 40 : 24) {
        const InvoiceTemplate design = page.design();
        design_ = design;
        const std::optional<std::string>& accent = page.accentHex();
        // The band of the bold header and the accent ink for text on white.
        const std::optional<double> l = accent ? ColorContrast::luminance(*accent) : std::nullopt;
        // Without a readable accent the band takes the fixed dark grey, on which white text is
        // used.
        if (!accent || !l) {
            bandFill_ = fallbackAccent;
            bandText_ = Qt::white;
        } else if (ColorContrast::whiteContrast(*l) >= 3) {
            // White text is kept only on an accent where its contrast is at least 3, and the band
            // is then darkened further. A lighter accent stays as chosen and carries primary ink
            // instead, so a pale yellow band gets dark text on paper.
            bandFill_ = colorOf(ColorContrast::darkened(*accent, 4.5));
            bandText_ = Qt::white;
        } else {
            bandFill_ = colorOf(accent);
            bandText_ = ink(Ink::primary);
        }
        // `colorOf` gives an invalid colour when the darkened hex can't be read, and filling with
        // that would leave no proper band under the header's text.
        if (!bandFill_.isValid()) bandFill_ = fallbackAccent;
        const QColor dark = accent ? colorOf(ColorContrast::darkened(*accent, 4.5)) : QColor();
        // For accent-coloured text outside the band, such as the bold template's table headings:
        // the darkened accent, or primary ink when there is none.
        accentInk_ = dark.isValid() ? dark : ink(Ink::primary);
        accent_ = colorOf(accent).isValid() ? colorOf(accent) : fallbackAccent;
    }

    double run();

private:
    // Roles of ink instead of colours. Sections name a role, and `ink` looks up the value for
    // paper or screen, so a section needs no branch of its own for the theme.
    enum class Ink : std::uint8_t { primary, secondary, tertiary, rule, panel };

    QColor ink(Ink which) const {
        // Paper uses fixed values, so a print looks the same whatever theme the app runs in; the
        // screen page asks `Theme` on each call and follows the current appearance.
        if (print_) {
            switch (which) {
            case Ink::primary: return srgb(0.067, 0.075, 0.094);
            case Ink::secondary: return srgb(0.357, 0.38, 0.431);
            case Ink::tertiary: return srgb(0.54, 0.565, 0.612);
            case Ink::rule: return srgb(0.89, 0.898, 0.914);
            case Ink::panel: return srgb(0.961, 0.965, 0.973);
            }
        }
        switch (which) {
        case Ink::primary: return Theme::color(ColorRole::textPrimary);
        case Ink::secondary: return Theme::color(ColorRole::textSecondary);
        case Ink::tertiary: return Theme::color(ColorRole::textTertiary);
        case Ink::rule: return Theme::color(ColorRole::border);
        case Ink::panel: return Theme::color(ColorRole::bgActive);
        }
        // Reached only when `which` holds none of the named roles, because the switches above
        // return for all five.
        return Qt::black;
    }

    // Drawing is off for two reasons: no painter at all, or a measuring pass under way. Code that
    // uses `p_` directly has to ask here first, or test `p_` itself, since it may be null.
    bool drawing() const { return p_ != nullptr && !measuring_; }
    // Sections compute x as if the page read left to right; this flips a whole box for
    // right-to-left pages. On a page 600 wide a box at 40 that is 200 wide lands at 600 - 40 - 200
    // = 360. It needs the box's true width, and applying it twice gives the first x back.
    double mirror(double x, double w) const { return rtl_ ? width_ - x - w : x; }

    QFont font(double size, QFont::Weight weight, Face face = Face::sans, double tracking = 0,
               bool italic = false) const {
        QStringList faces;
        const AppLanguage language = page_.language();
        if (face == Face::mono) faces << QStringLiteral("JetBrains Mono");
        // The serif face writes Arabic in the serif Naskh.
        if (face == Face::serif) faces << QStringLiteral("Noto Serif") << QStringLiteral("Noto Naskh Arabic");
        // Latin text keeps the interface font's metrics on every page; Arabic, Japanese and
        // Chinese letters come from the language's Noto face.
        if (face == Face::sans) faces << QStringLiteral("Inter");
        QFont font;
        font.setFamilies(ScriptFaces::families(enumName(language), faces));
        font.setPointSizeF(size);
        font.setWeight(weight);
        font.setItalic(italic);
        // Unhinted glyph widths scale evenly with size, so a line measured here breaks at the same
        // place on a PDF, on the screen and in a scaled image.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(true);
        // Arabic letters join, and spacing between them would tear the joins, so tracking is
        // dropped for Arabic pages.
        if (tracking != 0 && language != AppLanguage::ar) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
        return font;
    }

    /// Lays `text` out in `width` points, at most `maxLines` lines (0: any), the last cut with an
    /// ellipsis.
    Laid lay(const std::string& text, const QFont& font, double width, Align align, int maxLines = 0) const {
        // The split measures the same rows on many candidate pages: each text is laid out once.
        static thread_local QHash<QString, Laid> cache;
        // The key must name whatever changes the layout: text, font, width, alignment, line limit
        // and page direction. Alignment and limit share one number, alignment times 100 plus the
        // limit, so alignment 2 with 3 lines gives 203; the limit has to stay below 100 to keep
        // keys apart. The zero characters stop neighbouring fields from running into each other.
        const QString key = qs(text) + QChar(0) + PaperText::fontKey(font) + QChar(0) +
                            QString::number(width, 'g', 10) + QChar(0) +
                            QString::number(static_cast<int>(align) * 100 + maxLines) + (rtl_ ? u'r' : u'l');
        if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
        // Bounds the memory a long session can hold. The whole cache goes at once, which costs
        // only a fresh layout of the texts still in use.
        if (cache.size() > 50000) cache.clear();
        Laid laid = layOut(text, font, width, align, maxLines);
        cache.insert(key, laid);
        return laid;
    }

    Laid layOut(const std::string& text, const QFont& font, double width, Align align, int maxLines) const {
        // Line breaks of a stored text (an address) are line breaks on the page too. Each text
        // runs in its own direction (an e-mail address stays left to right on an Arabic page);
        // its place in the box follows the page's direction.
        QString source = qs(text);
        // Text stored with Windows line ends would otherwise hand a stray carriage return to the
        // layout before each break.
        source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const Qt::LayoutDirection direction = readsRightToLeft(source) ? Qt::RightToLeft : Qt::LeftToRight;
        return PaperText::lay(source, font, width, align, rtl_, direction, maxLines);
    }

    void draw(const Laid& laid, double x, double y, double width, const QColor& color, bool strike = false) {
        // A default-made `Laid` has no layout and draws nothing, so callers may pass one for a
        // text the page doesn't have, as `brandRow` does when the name isn't printed.
        if (!drawing() || !laid.layout) return;
        // Only the box is mirrored here. The alignment inside it was already settled when the text
        // was laid out, which got `rtl_` as well.
        const double left = mirror(x, width);
        p_->save();
        p_->setPen(color);
        PaperText::paint(*p_, laid, QPointF(left, y));
        // Each laid line is struck through separately, over its own ink and not over the whole
        // box. Line positions are in the unscaled layout, hence the factor: with an ascent of 20
        // and a scale of 0.5 the stroke sits 20 × 0.62 × 0.5 = 6.2 below the line's top. The
        // stroke stays 1 thick at any scale.
        if (strike) {
            const double scale = laid.scale;
            for (int i = 0; i < laid.layout->lineCount(); ++i) {
                const QTextLine line = laid.layout->lineAt(i);
                const double mid = y + (line.y() + line.ascent() * 0.62) * scale;
                const double start = left + line.naturalTextRect().left() * scale;
                p_->fillRect(QRectF(start, mid, line.naturalTextWidth() * scale, 1.0), color);
            }
        }
        p_->restore();
    }

    /// A column's heading in `width` points, never cut: wrapped at its words, smaller where one
    /// word is wider than the column (`PaperText::heading`); laid out once, as `lay` keeps its
    /// texts.
    Laid heading(const std::string& text, const QFont& font, double width, Align align) const {
        // Kept apart from the cache in `lay`: the same text, font and width can give a different
        // result here, because a heading may shrink, and the key doesn't say which method made it.
        static thread_local QHash<QString, Laid> cache;
        const QString source = qs(text);
        const QString key = source + QChar(0) + PaperText::fontKey(font) + QChar(0) +
                            QString::number(width, 'g', 10) + QChar(0) + QString::number(static_cast<int>(align)) +
                            (rtl_ ? u'r' : u'l');
        if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
        if (cache.size() > 50000) cache.clear();
        Laid laid = PaperText::heading(source, font, width, align, rtl_,
                                       readsRightToLeft(source) ? Qt::RightToLeft : Qt::LeftToRight);
        cache.insert(key, laid);
        return laid;
    }
    /// The headings of a header row, each over its column.
    struct Heading {
        std::string text;
        double x;
        double width;
        Align align;
    };
    /// The height a header row's `cells` take in `font`: the tallest heading's, at least a line.
    double headingsHeight(const std::vector<Heading>& cells, const QFont& font) const {
        // Starting from one line keeps the row's height when there are no cells or their titles
        // are empty.
        double height = lineHeight(font);
        for (const Heading& cell : cells) height = std::max(height, heading(cell.text, font, cell.width, cell.align).height);
        return height;
    }
    /// Draws a header row's `cells` from `top`, their last lines on one line, the tallest's;
    /// returns the height they take (`headingsHeight`).
    double headings(const std::vector<Heading>& cells, const QFont& font, const QColor& color, double top) {
        const double height = headingsHeight(cells, font);
        for (const Heading& cell : cells) {
            const Laid laid = heading(cell.text, font, cell.width, cell.align);
            // Pushes shorter headings down so that the row is aligned at its bottom. In a row 18
            // high a heading of 9 starts 9 lower, level with the second line of its neighbour.
            draw(laid, cell.x, top + height - laid.height, cell.width, color);
        }
        return height;
    }

    /// A figure on one line of a box `w` wide (`PaperText::whole`), laid out once per text, font,
    /// box and scale, as `lay` keeps its texts.
    Laid wholeLaid(const std::string& s, const QFont& f, double w, Align align, double scale = 1) const {
        // The scale is part of this key, as the same figure in the same box may be asked for at
        // full size in one table and reduced in another.
        static thread_local QHash<QString, Laid> cache;
        const QString source = qs(s);
        const QString key = source + QChar(0) + PaperText::fontKey(f) + QChar(0) + QString::number(w, 'g', 10) +
                            QChar(0) + QString::number(scale, 'g', 10) + QChar(0) +
                            QString::number(static_cast<int>(align)) + (rtl_ ? u'r' : u'l');
        if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
        if (cache.size() > 50000) cache.clear();
        Laid laid = PaperText::whole(source, f, w, align, rtl_,
                                     readsRightToLeft(source) ? Qt::RightToLeft : Qt::LeftToRight, scale);
        cache.insert(key, laid);
        return laid;
    }
    /// A figure on one line of a box `w` wide whose top is `y` for `f` at its full size: at
    /// `scale` of its size, smaller still where it would not fit, never cut, on the baseline it
    /// has at its full size. Returns the height it takes.
    double figure(const std::string& s, const QFont& f, const QColor& color, double x, double y, double w,
                  Align align = Align::trailing, double scale = 1) {
        const Laid laid = wholeLaid(s, f, w, align, scale);
        // Moves a shrunken figure down by the ascent it lost. With a full ascent of 9 and a laid
        // ascent of 6 it is drawn 3 lower, so it shares its baseline with unshrunk text in the
        // row. The height returned is the reduced one; rows that must keep their full height use
        // `lineHeight` of the font instead.
        draw(laid, x, y + ascent(f) - laid.ascent, w, color);
        return laid.height;
    }

    /// Lays out and draws; returns the height.
    double text(const std::string& s, const QFont& f, const QColor& color, double x, double y, double w,
                Align align = Align::leading, int maxLines = 0) {
        const Laid laid = lay(s, f, w, align, maxLines);
        draw(laid, x, y, w, color);
        return laid.height;
    }

    /// The metrics of a font, made once per font: measuring a page asks for them thousands of times.
    static const QFontMetricsF& metrics(const QFont& f) {
        // Holds the metrics through shared pointers, so the reference handed out stays valid when
        // the hash grows and moves its entries. For the same reason entries must not be removed
        // while a caller may hold a reference; nothing here clears this cache.
        static thread_local QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
        const QString key = PaperText::fontKey(f);
        auto found = cache.find(key);
        if (found == cache.end()) found = cache.insert(key, std::make_shared<QFontMetricsF>(f, measureDevice()));
        return **found;
    }
    /// `parts` joined on lines `width` wide in `f`, breaking only between parts. Half a point
    /// is kept spare so that the layout never breaks a line the measure let through.
    std::string joined(const std::vector<std::string>& parts, const QFont& f, double width) const {
        return page_.joined(parts, width - 0.5, [&](const std::string& line) { return natural(line, f); });
    }

    double natural(const std::string& s, const QFont& f) const { return PaperText::advance(qs(s), f); }
    double ascent(const QFont& f) const { return metrics(f).ascent(); }
    double lineHeight(const QFont& f) const { return metrics(f).height(); }

    /// A one-line text that shrinks down to `minScale` of its size to fit.
    QFont fitted(const std::string& s, QFont f, double width, double minScale) const {
        const double size = f.pointSizeF();
        // `this->` is needed: the new local variable already hides the method of the same name in
        // its own initialiser.
        const double natural = this->natural(s, f);
        // Scales in proportion to the overflow, down to the floor. A 15 point title 600 wide in a
        // box of 500 becomes 12.5 points; at 1200 wide it would need 6.25 but stops at 9 when
        // `minScale` is 0.6. Below that floor the text still doesn't fit, and the caller's layout
        // has to deal with it.
        if (natural > width && natural > 0) f.setPointSizeF(std::max(size * minScale, size * width / natural));
        return f;
    }

    void fill(double x, double y, double w, double h, const QColor& color) {
        // Takes unmirrored coordinates like the text methods do. An empty or negative size draws
        // nothing, so callers needn't check a width they computed.
        if (drawing() && w > 0 && h > 0) p_->fillRect(QRectF(mirror(x, w), y, w, h), color);
    }
    void frame(double x, double y, double w, double h, double lineWidth, const QColor& color) {
        if (!drawing()) return;
        p_->save();
        p_->setPen(QPen(color, lineWidth));
        p_->setBrush(Qt::NoBrush);
        // The pen is centred on the rectangle's edge, so the rectangle moves in by half the line
        // to keep the stroke inside the box. A box of 170 by 36 with a 0.75 line is drawn as
        // 169.25 by 35.25, starting 0.375 in.
        p_->drawRect(QRectF(mirror(x, w) + lineWidth / 2, y + lineWidth / 2, w - lineWidth, h - lineWidth));
        p_->restore();
    }
    void hrule(double x, double y, double w, double h, const QColor& color) { fill(x, y, w, h, color); }
    /// Two rules 0.75 high, 1.5 apart.
    void doubleRule(double x, double y, double w) {
        hrule(x, y, w, 0.75, ink(Ink::primary));
        // 2.25 is the first rule's 0.75 plus the 1.5 between them, which makes the pair 3 high in
        // all.
        hrule(x, y + 2.25, w, 0.75, ink(Ink::primary));
    }

    // Sections.
    double ribbon(double y);
    // Two conventions meet in the methods below. Those that take only `y` return the bottom edge
    // they reached, as a page coordinate: `ribbon`, `header`, `runningHeader`, `details`,
    // `summary`, `table`, `tail`, `closing`, `wordsAndSignature`, `schedule`, `payTo` and
    // `footer`. Those that also take an x return a height, which the caller adds itself. Mixing
    // the two up shifts everything that follows.
    double header(double y);
    double brandMark(double x, double y, double square, double wide, bool onBand, double* markWidth);
    /// Paints the icon tile into `box` (page coordinates, already mirrored).
    void iconTile(const QRectF& box, bool onBand);
    double brandRow(double x, double y, double w, double size, double square, double wide, bool onBand);
    double seller(double x, double y, double w, bool onBand);
    double titleBlock(double x, double y, double w, double size, QFont::Weight weight, bool onBand, bool upper);
    /// The number line under the title: the number in the figures' face, its note in the text
    /// face; returns the height.
    double numberLine(double x, double y, double w, const QColor& color, Align align);
    double pill(double x, double y, double w, bool onBand, Align align);
    double runningHeader(double y);
    double label(const std::string& s, double x, double y, double w, std::optional<QColor> color = std::nullopt);
    double details(double y);
    double billed(double x, double y, double w);
    /// Rows of a key and its value; values that are `figures` print whole, each on its line.
    double keyValues(const std::vector<std::pair<std::string, std::string>>& rows, double x, double y, double w,
                     bool figures = false);
    double formalFacts(double x, double y, double w);
    double summary(double y);
    double table(double y);
    double tail(double y);
    double closing(double y);
    double dueNow(double x, double y, double w);
    /// A term of the amount due now, its amount in the last `columns.widths` of the row.
    double dueRow(double x, double y, double w, const std::string& title, const std::string& date,
                  const std::string& amount, bool strong, bool muted, const FigureColumns& columns);
    double note(double x, double y, double w);
    double noteBlock(const std::string& title, const std::vector<std::string>& lines, double x, double y, double w);
    double stamp(double x, double y);
    double totals(double x, double y, double w);
    /// The width each totals row needs to set its label and amount on one line.
    std::vector<double> totalsNeeds() const;
    /// The label and amount fonts of a totals row, shared by the measure and the drawing.
    std::pair<QFont, QFont> totalsFonts(const TotalRow& row) const;
    /// Whether the final total sits on an accent band (the bold template, unless voided).
    bool accentedTotal() const;
    double wordsAndSignature(double y);
    double schedule(double y);
    double payTo(double y);
    double footer(double y);
    void watermark(double height);

    // Without a part the whole document is one page and shows every block. The numbers are those
    // tested in `tail`: 0 closing, 1 amount in words and signature, 2 payment plan, 3 bank
    // details.
    bool blockShown(int block) const { return !part_ || part_->blocks.contains(block); }
    // Chooses between the full header with its details and lead figure, and the short running
    // header of a continuation page.
    bool headerPage() const { return !part_ || part_->head; }
    double content() const { return width_ - 2 * pad_; }

    QPainter* p_;
    const PaperPage& page_;
    // The slice of the document to show; empty for the whole document on one page of any length.
    std::optional<PagePart> part_;
    double width_;
    bool rtl_;
    // Declared before `pad_` on purpose: members are initialised in this order, and `pad_` is
    // computed from it.
    bool print_;
    double pad_;
    // Switched by `Measuring` for the length of a scope; read through `drawing()`.
    bool measuring_ = false;
    InvoiceTemplate design_ = InvoiceTemplate::classic;
    QColor bandFill_;
    QColor bandText_;
    QColor accentInk_;
    QColor accent_;
};

/// Turns drawing off for a measuring pass within the painting.
class Measuring {
public:
    // Remembers the earlier value instead of assuming it was off. Sections measure themselves
    // inside `run`'s own measuring pass, and when their inner guard ends, the outer pass must
    // still be measuring.
    explicit Measuring(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Measuring() { flag_ = was_; }
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;

private:
    bool& flag_;
    bool was_;
};

// The band spans the full page width while its text keeps the margins; the 12 is 6 above and 6
// below the text. Its height and its drawn text use the same layout arguments, so they can't
// disagree.
double Painter::ribbon(double y) {
    const QFont f = font(8.5, QFont::DemiBold);
    const double h = lay(page_.text("Draft \u00B7 not issued yet, don\u2019t pay it."), f, content(), Align::leading).height + 12;
    fill(0, y, width_, h, ribbonCream);
    text(page_.text("Draft \u00B7 not issued yet, don\u2019t pay it."), f, draftAmber, pad_, y + 6, content());
    return y + h;
}

// Draws the logo or icon tile with its top at `y`; returns its height and puts its width into
// `markWidth`, which must not be null. Both are 0 when there is no mark or its image can't be
// decoded, and the callers then give the room to the name. `square` is the side of a tile or the
// height of a square logo, `wide` the height of any other logo.
double Painter::brandMark(double x, double y, double square, double wide, bool onBand, double* markWidth) {
    *markWidth = 0;
    const ResolvedLogo logo = page_.logo();
    if (logo == ResolvedLogo::none) return 0;
    if (logo == ResolvedLogo::iconTile) {
        *markWidth = square;
        if (drawing()) iconTile(QRectF(mirror(x, square), y, square, square), onBand);
        return square;
    }
    // For an image logo `logoData()` has to hold the picture: it is read here without a check.
    const std::vector<std::uint8_t>& bytes = page_.logoData()->bytes();
    QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    if (image.isNull() || image.height() == 0) return 0;
    const double aspect = static_cast<double>(image.width()) / image.height();
    double h = logo == ResolvedLogo::squareImage ? square : wide;
    const double maxWidth = logo == ResolvedLogo::squareImage ? 1.5 * square : (print_ ? 170 : 120);
    double w = h * aspect;
    // A logo too wide for its limit is scaled down by width, keeping its proportions. With
    // `square` at 28 a square-type logo may be 42 wide: an image of 300 by 100 would be 84 by 28,
    // so it becomes 42 by 14.
    if (w > maxWidth) {
        w = maxWidth;
        h = w / aspect;
    }
    *markWidth = w;
    if (drawing()) {
        if (onBand && bandText_ == QColor(Qt::white)) {
            // A logo on a dark band prints white, keeping its transparency.
            image = image.convertToFormat(QImage::Format_ARGB32);
            // The pixels are in ARGB32, where colour isn't multiplied by alpha, so each can be set
            // to white with its old alpha. Soft edges survive; an image without transparency turns
            // into a plain white box.
            for (int row = 0; row < image.height(); ++row) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
                for (int column = 0; column < image.width(); ++column) line[column] = qRgba(255, 255, 255, qAlpha(line[column]));
            }
        }
        p_->save();
        p_->setRenderHint(QPainter::SmoothPixmapTransform);
        if (!print_ && !onBand && Theme::appearance() == Appearance::dark) {
            // A logo made for white paper would vanish on a dark screen page: it keeps a white
            // plate there, as a logo without transparency gets one on a dark band.
            QPainterPath plate;
            // The plate reaches 4 beyond the logo on each side and isn't counted in the height or
            // width returned, so it extends into the spacing around the mark.
            plate.addRoundedRect(QRectF(mirror(x, w) - 4, y - 4, w + 8, h + 8), 4, 4);
            p_->setRenderHint(QPainter::Antialiasing);
            p_->fillPath(plate, Qt::white);
        }
        p_->drawImage(QRectF(mirror(x, w), y, w, h), image);
        p_->restore();
    }
    return h;
}

// `box` is where the tile really lies on the page. The drawing below uses it directly, and only
// the initial at the end goes through `text`, which mirrors once more.
void Painter::iconTile(const QRectF& box, bool onBand) {
    // The tile the books show for themselves: the business's app icon picture, else its symbol
    // in white on its colour, else its initial; a brand has no picture of its own here.
    const BusinessProfile& profile = page_.books().profile;
    const Brand* brand = page_.brand();
    const std::optional<std::string>& symbol = brand ? brand->logoSymbol : profile.logoSymbol;
    const QColor colour = colorOf(brand ? brand->color : profile.logoColor);
    QImage picture;
    // Read only for the business itself. A picture that can't be decoded leaves `picture` null,
    // and the tile falls back to colour with a symbol or initial.
    if (!brand && profile.appIconPNG) {
        const std::vector<std::uint8_t>& bytes = profile.appIconPNG->bytes();
        picture = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    }
    QPainterPath path;
    path.addRoundedRect(box, box.width() * 0.24, box.width() * 0.24);
    p_->save();
    p_->setRenderHint(QPainter::Antialiasing);
    p_->setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture.isNull()) {
        p_->setClipPath(path);
        p_->drawImage(box, picture);
        // The clip must go before the outline is stroked: a stroke lies half outside its path, and
        // the clip would cut that half away.
        p_->setClipping(false);
    } else {
        p_->fillPath(path, colour.isValid() ? colour : accent_);
    }
    // On the header's band the tile may have the band's own colour, so a half-transparent white
    // edge sets it apart.
    if (onBand) p_->strokePath(path, QPen(QColor(255, 255, 255, 128), 1));
    if (picture.isNull() && symbol && !symbol->empty()) {
        // The symbol's own drawing, so that it stays sharp on paper at any size.
        const Symbols::Lookup found = Symbols::resolve(Icons::table(), *symbol);
        QByteArray svg = Icons::svg(QString::fromStdString(found.entry.file));
        // The icon's drawing takes its colour from `currentColor`; it is replaced by white in the
        // SVG source before rendering, to stand out on the coloured tile.
        svg.replace("currentColor", "#FFFFFF");
        QSvgRenderer renderer(svg);
        const double side = box.width() * 0.48;
        if (renderer.isValid())
            renderer.render(p_, QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
        // Ends here even when the SVG could not be rendered: a tile with a symbol set gets no
        // initial, only its colour.
        p_->restore();
        return;
    }
    p_->restore();
    if (!picture.isNull()) return;
    const std::string initial = page_.upper(LogoFraming::initial(qs(page_.brandName())).toStdString());
    // `text` mirrors the x it is given, and `box` is already mirrored, so the flip is undone
    // first. On a right-to-left page 600 wide a tile from 530 to 560 gives 600 - 560 = 40, which
    // `text` turns back into 530.
    const double x = rtl_ ? width_ - box.right() : box.left();
    text(initial, font(box.width() * 0.5, QFont::Bold), Qt::white, x, box.top() + box.width() * 0.2, box.width(),
         Align::center);
}

// Puts the mark and the name side by side, both centred on the height of the taller one, and
// returns that height. The mark is handled twice: once to learn its size, which also decides where
// the name begins, and once at its final position.
double Painter::brandRow(double x, double y, double w, double size, double square, double wide, bool onBand) {
    double markWidth = 0;
    // Measure the mark first to centre the row vertically.
    double markHeight = 0;
    {
        Measuring measure(measuring_);
        markHeight = brandMark(x, y, square, wide, onBand, &markWidth);
    }
    const bool name = page_.namePrints();
    // A name without a logo beside it is set 15 percent larger: 14 becomes 16.1.
    const double nameSize = page_.logo() == ResolvedLogo::none ? size * 1.15 : size;
    const QFont nameFont = font(nameSize, QFont::Bold, page_.serif() ? Face::serif : Face::sans);
    const double nameX = x + (markWidth > 0 ? markWidth + 8 : 0);
    // The name gets what the mark leaves of the width, at least 20, on up to three lines. The same
    // expression is used when it is drawn below; the two must stay equal for the alignment to
    // hold.
    const Laid laid = name ? lay(page_.brandName(), nameFont, std::max(20.0, w - (nameX - x)), Align::leading, 3) : Laid{};
    const double h = std::max(markHeight, laid.height);
    brandMark(x, y + (h - markHeight) / 2, square, wide, onBand, &markWidth);
    if (name) draw(laid, nameX, y + (h - laid.height) / 2, std::max(20.0, w - (nameX - x)), onBand ? bandText_ : ink(Ink::primary));
    return h;
}

double Painter::seller(double x, double y, double w, bool onBand) {
    const std::vector<std::string>& lines = page_.sellerLines();
    // When the seller lines are as many as the From lines the first one counts as the company name
    // and is set heavier; otherwise it keeps the weight of the lines after it.
    const bool withCompany = lines.size() == page_.fromLines().size() && !lines.empty();
    double top = y;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const bool first = at == 0;
        const QFont f = first && withCompany ? font(8, QFont::DemiBold) : font(7.5, QFont::Normal);
        QColor color = onBand ? bandText_ : (first ? ink(Ink::primary) : ink(Ink::secondary));
        if (onBand && !first) color.setAlphaF(0.85f);
        // A details line takes every line it needs: the header grows and what follows moves down.
        top += text(joined({lines[at]}, f, w), f, color, x, top, w, Align::leading) + 1.5;
    }
    // Takes back the spacing added after the last line: two lines of 9 give 9 + 1.5 + 9 = 19.5. An
    // empty list gives 0, which `header` reads as no seller block and then leaves out the gap
    // above it.
    return lines.empty() ? 0 : top - y - 1.5;
}

double Painter::pill(double x, double y, double w, bool onBand, Align align) {
    const auto word = page_.pill();
    // A height of 0 tells the callers that there is no status word, so they can drop the gap they
    // put before it.
    if (!word) return 0;
    using Case = DocumentPrint::Status::Case;
    QColor color;
    // The status picks the colour only on a plain page. On the bold band the word takes the band's
    // text colour, since these tones are meant for a light background.
    switch (word->second) {
    case Case::paid: color = paidGreen; break;
    case Case::draft:
    case Case::partPaid: color = draftAmber; break;
    case Case::voided: color = ink(Ink::tertiary); break;
    default: color = ink(Ink::secondary); break;
    }
    return text(page_.upper(word->first), font(7.5, QFont::Bold, Face::sans, 0.6), onBand ? bandText_ : color, x, y, w,
                align, 1);
}

// Sets number and note on one line or on two, and returns the height. The two parts are drawn as
// separate texts because they use different faces; with one of them empty the other goes through
// alone, without the separator.
double Painter::numberLine(double x, double y, double w, const QColor& color, Align align) {
    const QFont numberFont = font(8.5, QFont::Normal, Face::mono);
    const QFont noteFont = font(8.5, QFont::Normal);
    const std::string& number = page_.docNumber();
    const std::string& note = page_.numberNote();
    if (note.empty()) return text(number, numberFont, color, x, y, w, align);
    if (number.empty()) return text(note, noteFont, color, x, y, w, align);
    // The number first in the page's reading order, its note after a separator, on one line
    // when both fit (on their common baseline), else the note on a line of its own.
    const std::string tail = page_.separator() + note;
    // Each part is measured as the page lays it out (shaped, in its own direction), with a
    // point spare so that its own box never breaks it.
    const double numberWidth = std::ceil(lay(number, numberFont, w, Align::leading).width) + 1;
    const double tailWidth = std::ceil(lay(tail, noteFont, w, Align::leading).width) + 1;
    if (numberWidth + tailWidth > w) {
        const double first = text(number, numberFont, color, x, y, w, align);
        return first + text(note, noteFont, color, x, y + first, w, align);
    }
    const double whole = numberWidth + tailWidth;
    // Places the pair as one unit, as each part is then drawn leading-aligned in a box of its own
    // width. In a box 215 wide a pair of 120 starts 95 in when trailing and 47.5 in when centred.
    const double start = align == Align::leading ? x : align == Align::trailing ? x + w - whole : x + (w - whole) / 2;
    const double baseline = std::max(ascent(numberFont), ascent(noteFont));
    const double numberHeight =
        text(number, numberFont, color, start, y + baseline - ascent(numberFont), numberWidth, Align::leading);
    const double tailHeight =
        text(tail, noteFont, color, start + numberWidth, y + baseline - ascent(noteFont), tailWidth, Align::leading);
    // The parts start at different heights to share a baseline, so the line ends where the deeper
    // of them does.
    return std::max(baseline - ascent(numberFont) + numberHeight, baseline - ascent(noteFont) + tailHeight);
}

double Painter::titleBlock(double x, double y, double w, double size, QFont::Weight weight, bool onBand, bool upper) {
    const std::string title = upper ? page_.upper(page_.docTitle()) : page_.docTitle();
    QFont f = font(size, weight, page_.serif() ? Face::serif : Face::sans, upper ? 1.2 : 0);
    const double words = natural(title, f);
    // The title may wrap onto two lines, so it shrinks only when it is longer than twice the
    // width. At 21 points in 215, a title of 500 gets 21 × 430 / 500, about 18 points; it doesn't
    // go below 70 percent, 14.7 here.
    if (words > w * 2) f.setPointSizeF(std::max(size * 0.7, size * w * 2 / words));
    double top = y;
    top += text(title, f, onBand ? bandText_ : ink(Ink::primary), x, top, w, Align::trailing, 2) + 3;
    QColor numberColor = onBand ? bandText_ : ink(Ink::secondary);
    if (onBand) numberColor.setAlphaF(0.8f);
    top += numberLine(x, top, w, numberColor, Align::trailing) + 3;
    const double pillHeight = pill(x, top, w, onBand, Align::trailing);
    // Without a pill the 3 added after the number has nothing to separate and is taken back: a
    // title of 25 and a number of 10 give 25 + 3 + 10 = 38.
    return top - y + pillHeight - (pillHeight > 0 ? 0 : 3);
}

// Draws the first page's header in one of three arrangements: the bold template's filled band, the
// formal letterhead with a centred title, or a plain row for the others. In each, the seller's
// lines print only when `detailsBeside()` says so. Returns the bottom edge, spacing below
// included.
double Painter::header(double y) {
    const double inner = content();
    const bool plan = page_.document().hasPlan();
    if (design_ == InvoiceTemplate::bold) {
        const double titleWidth = print_ ? 215 : 170;
        const double top = y + 20;
        Measuring measure(measuring_);
        double rowHeight = 0;
        double sellerHeight = 0;
        // Used for measuring and for drawing. The band has to be filled before the text that lies
        // on it, yet its height depends on that text, so the heights are found first and kept in
        // the two captured variables.
        const auto layout = [&](double at) {
            const double brand = brandRow(pad_, at, inner - titleWidth - 20, 15, 30, 30, true);
            const double titles = titleBlock(pad_ + inner - titleWidth, at, titleWidth, 22, QFont::Black, true, true);
            rowHeight = std::max(brand, titles);
            sellerHeight = page_.detailsBeside() ? seller(pad_, at + rowHeight + 10, std::min(420.0, inner), true) : 0;
        };
        layout(top);
        // Adds up to the band's height: 20 above, the brand and title row, the seller's lines with
        // 10 before them if there are any, and 15 below. A row of 40 with 30 of seller lines makes
        // 20 + 40 + 40 + 15 = 115.
        const double h = 20 + rowHeight + (sellerHeight > 0 ? 10 + sellerHeight : 0) + 15;
        measuring_ = false;
        if (p_ != nullptr) {
            fill(0, y, width_, h, bandFill_);
            layout(top);
        }
        return y + h;
    }
    if (design_ == InvoiceTemplate::formal) {
        const double top = y + (print_ ? (plan ? 20 : 24) : 20);
        double markWidth = 0;
        double markHeight = 0;
        {
            Measuring measure(measuring_);
            markHeight = brandMark(pad_, top, 40, 36, false, &markWidth);
        }
        // The letterhead's text column starts 14 after the logo, or at the margin when there is
        // none, and is aligned to the far edge.
        const double columnX = pad_ + (markWidth > 0 ? markWidth + 14 : 0);
        const double columnW = inner - (columnX - pad_);
        const std::string name = page_.brand() ? page_.brand()->name : page_.legalName();
        const Laid nameLaid = lay(name, font(9, QFont::Bold), columnW, Align::trailing);
        const QFont detailsFont = font(7.5, QFont::Normal);
        std::string detailsLine;
        if (page_.detailsBeside()) {
            detailsLine = joined(page_.brand() ? page_.fromLines() : page_.letterheadLines(), detailsFont, columnW);
        }
        const Laid detailsLaid = detailsLine.empty() ? Laid{} : lay(detailsLine, detailsFont, columnW, Align::trailing);
        const double columnH = nameLaid.height + (detailsLine.empty() ? 0 : 2 + detailsLaid.height);
        // Logo and text column are centred on the taller of the two, as in `brandRow`; this needs
        // the logo's height before it is drawn, hence the measuring pass above.
        const double rowH = std::max(markHeight, columnH);
        brandMark(pad_, top + (rowH - markHeight) / 2, 40, 36, false, &markWidth);
        draw(nameLaid, columnX, top + (rowH - columnH) / 2, columnW, ink(Ink::primary));
        if (!detailsLine.empty()) {
            draw(detailsLaid, columnX, top + (rowH - columnH) / 2 + nameLaid.height + 2, columnW, ink(Ink::secondary));
        }
        double at = top + rowH + 6;
        hrule(pad_, at, inner, 1.5, ink(Ink::primary));
        hrule(pad_, at + 3.5, inner, 0.5, ink(Ink::primary));
        // A document with a payment plan is set tighter throughout this template. Here 4 + 6 + 2 =
        // 12 stand between the rules and the title instead of 4 + 8 + 4 = 16.
        at += 4 + (plan ? 6 : 8) + (plan ? 2 : 4);
        const std::string title = page_.upper(page_.docTitle());
        const QFont titleFont = fitted(title, font(15, QFont::Bold, Face::sans, 3), inner, 0.6);
        at += text(title, titleFont, ink(Ink::primary), pad_, at, inner, Align::center, 1) + (plan ? 6 : 8);
        at += numberLine(pad_, at, inner, ink(Ink::secondary), Align::center);
        // The pill is tried at its final place, gap included; the gap counts only if it turned out
        // to have a height.
        const double pillH = pill(pad_, at + (plan ? 6 : 8), inner, false, Align::center);
        if (pillH > 0) at += (plan ? 6 : 8) + pillH;
        return at + (plan ? 4 : 8);
    }
    // Classic, minimal and modern: a plain row, the modern one under an accent bar.
    double at = y;
    if (design_ == InvoiceTemplate::modern) {
        fill(0, at, width_, 4, accent_);
        at += 4;
    }
    // On paper the modern template starts at 28 (its bar of 4 plus 24) and the others at 32; on
    // screen the margin is 18 for all of them, the bar coming on top.
    at += print_ ? (design_ == InvoiceTemplate::modern ? 24 : 32) : 18;
    const double titleWidth = print_ ? 215 : 170;
    const double leftW = inner - titleWidth - 20;
    double left = brandRow(pad_, at, leftW, 14, 28, 30, false);
    if (page_.detailsBeside()) {
        const double s = seller(pad_, at + left + 8, leftW, false);
        // `left` is the height used so far in the left column, so each further item adds its own
        // gap and the next one starts below it.
        if (s > 0) left += 8 + s;
    }
    if (const std::optional<std::string> from = page_.billFrom()) {
        left += 8 + text(*from, font(8, QFont::Normal), ink(Ink::secondary), pad_, at + left + 8, leftW);
    }
    const bool serifTitle = page_.serif();
    const double right = titleBlock(pad_ + inner - titleWidth, at, titleWidth, serifTitle ? 26 : 21,
                                    serifTitle ? QFont::Normal : QFont::Bold, false, false);
    // The two columns grow independently; the header ends under the longer one, so a long address
    // can't run into the details below.
    return at + std::max(left, right) + 14;
}

// The one-line header of a continuation page: the brand name on one side, what `continuation` says
// about this part on the other.
double Painter::runningHeader(double y) {
    const double top = y + (print_ ? 28 : 24);
    const double inner = content();
    const QFont nameFont = font(8.5, QFont::DemiBold);
    const QFont lineFont = font(8, QFont::Normal);
    const std::string line = page_.continuation(part_);
    // The continuation text takes its own width, at most 65 percent of the content, and the name
    // is cut to what remains less 12. The 2 spare keep rounding from wrapping a line that just
    // fits. On 500 of content the limit is 325.
    const double lineW = std::min(inner * 0.65, natural(line, lineFont) + 2);
    const double baseline = std::max(ascent(nameFont), ascent(lineFont));
    const double nameH = text(page_.brandName(), nameFont, ink(Ink::primary), pad_, top + baseline - ascent(nameFont),
                              inner - lineW - 12, Align::leading, 1);
    const double lineH = text(line, lineFont, ink(Ink::secondary), pad_ + inner - lineW, top + baseline - ascent(lineFont),
                              lineW, Align::trailing);
    const double rowBottom = top + std::max(nameH, lineH) + 8;
    hrule(pad_, rowBottom, inner, 0.75, ink(Ink::rule));
    return rowBottom + 0.75 + 14;
}

// The small heading above a section. With `caps()` it is set in capitals with some tracking. It
// prints on one line, so a long title is cut with an ellipsis instead of pushing the section down.
double Painter::label(const std::string& s, double x, double y, double w, std::optional<QColor> color) {
    const bool caps = page_.caps();
    return text(caps ? page_.upper(s) : s, font(7.5, QFont::DemiBold, Face::sans, caps ? 0.6 : 0),
                color.value_or(ink(Ink::tertiary)), x, y, w, Align::leading, 1);
}

double Painter::billed(double x, double y, double w) {
    double at = y + label(page_.billedLabel(), x, y, w) + 2 + 2;
    const std::vector<std::string>& lines = page_.billedLines();
    const Face face = page_.serif() ? Face::serif : Face::sans;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool name = i == 0;
        // The first line is the customer's name and may use three lines; the others get two each,
        // after which the text is cut.
        at += text(lines[i], name ? font(10, QFont::Bold, face) : font(8, QFont::Normal, face),
                   name ? ink(Ink::primary) : ink(Ink::secondary), x, at, w, Align::leading, name ? 3 : 2) +
              2;
    }
    return at - y - 2;
}

double Painter::keyValues(const std::vector<std::pair<std::string, std::string>>& rows, double x, double y, double w,
                          bool figures) {
    const QFont keyFont = font(8, QFont::Normal);
    const QFont valueFont = font(8.5, QFont::Medium);
    double keyW = 0;
    // The key column is as wide as the widest key, rounded up, so the values line up. With keys up
    // to 41.3 wide in 200, values start at 42 + 10 = 52 and have 148.
    for (const auto& row : rows) keyW = std::max(keyW, std::ceil(natural(row.first, keyFont)));
    double at = y;
    const double base = std::max(ascent(keyFont), ascent(valueFont));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) at += 4;
        const double k = text(rows[i].first, keyFont, ink(Ink::secondary), x, at + base - ascent(keyFont), keyW + 1);
        const double valueX = x + keyW + 10;
        const double valueW = std::max(10.0, w - keyW - 10);
        const double v =
            figures ? figure(rows[i].second, valueFont, ink(Ink::primary), valueX, at + base - ascent(valueFont),
                             valueW, Align::leading)
                    : text(rows[i].second, valueFont, ink(Ink::primary), valueX, at + base - ascent(valueFont), valueW);
        // A value that wraps makes its own row higher. In `figures` mode a value shrinks to one
        // line instead, so its row doesn't grow by wrapping.
        at += std::max(k, v);
    }
    return at - y;
}

double Painter::formalFacts(double x, double y, double w) {
    const std::vector<std::pair<std::string, std::string>>& rows = page_.factRows();
    double at = y + 1;
    const QFont keyFont = font(7.5, QFont::Normal);
    const QFont valueFont = font(8, QFont::DemiBold);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) hrule(x, at, w, 0.5, ink(Ink::rule));
        at += 4;
        const double base = std::max(ascent(keyFont), ascent(valueFont));
        // Keys have a fixed 66 and values begin at 74, so a long key wraps and the row takes the
        // height of the taller side.
        const double k = text(rows[i].first, keyFont, ink(Ink::secondary), x, at + base - ascent(keyFont), 66);
        const double v = text(rows[i].second, valueFont, ink(Ink::primary), x + 74, at + base - ascent(valueFont), w - 74);
        at += std::max(k, v) + 4;
    }
    at += 1;
    hrule(x, y, w, 1, ink(Ink::primary));
    // The closing rule can be placed only once the rows have settled where the box ends.
    hrule(x, at - 1, w, 1, ink(Ink::primary));
    return at - y;
}

// Sets the customer's block and the facts side by side and returns the bottom of the longer one.
// The facts' column has a fixed width and the customer gets the rest.
double Painter::details(double y) {
    const double inner = content();
    if (design_ == InvoiceTemplate::formal) {
        const double factsW = print_ ? 210 : 170;
        const double leftW = inner - factsW - 24;
        const double inset = page_.document().hasPlan() ? 6 : 8;
        // The frame's height around the customer: a rule of 1 and the inset, above and below. A
        // block of 50 with an inset of 8 gives 50 + 16 + 2 = 68.
        const double left = billed(pad_, y + 1 + inset, leftW) + 2 * inset + 2;
        hrule(pad_, y, leftW, 1, ink(Ink::primary));
        hrule(pad_, y + left - 1, leftW, 1, ink(Ink::primary));
        const double right = formalFacts(pad_ + leftW + 24, y, factsW);
        return y + std::max(left, right);
    }
    const double factsW = print_ ? 200 : 160;
    const double leftW = inner - factsW - 28;
    const double left = billed(pad_, y, leftW);
    const double factsX = pad_ + leftW + 28;
    double right = label(page_.text("Details"), factsX, y, factsW) + 2 + 4;
    right += keyValues(page_.factRows(), factsX, y + right, factsW);
    return y + std::max(left, right);
}

// The highlighted lead figure with its label and, if there is one, a progress line. The formal
// template sets it between two rules, the others on a tinted panel with a coloured stripe.
double Painter::summary(double y) {
    const double inner = content();
    const LeadFigure& lead = page_.lead();
    const bool formal = design_ == InvoiceTemplate::formal;
    const bool plan = page_.document().hasPlan();
    const double insetY = formal ? (plan ? 7 : 10) : (plan ? 8 : 10);
    // 17 clears the stripe of 5 and leaves 12 of space; the 31 taken from the width is that 17
    // plus 14 on the far side.
    const double x = formal ? pad_ : pad_ + 17;
    const double w = formal ? inner : inner - 31;
    QColor labelColor;
    switch (lead.tone) {
    case Tone::normal: labelColor = design_ == InvoiceTemplate::bold ? accentInk_ : ink(Ink::secondary); break;
    case Tone::red: labelColor = overdueRed; break;
    case Tone::green: labelColor = paidGreen; break;
    case Tone::grey: labelColor = ink(Ink::tertiary); break;
    }
    const QFont valueFont = page_.serif() ? font(22, QFont::Normal, Face::serif) : font(20, QFont::Bold);
    // Called once to measure and once to draw, so it must depend only on `top` and leave no state
    // behind.
    const auto block = [&](double top) {
        double at = top + label(lead.label, x, top, w, labelColor) + 3;
        const Laid value = wholeLaid(lead.value, valueFont, w, Align::leading);
        draw(value, x, at, w, lead.struck ? ink(Ink::tertiary) : ink(Ink::primary), lead.struck);
        at += value.height;
        if (lead.progress) at += 3 + text(*lead.progress, font(7.5, QFont::Normal), ink(Ink::secondary), x, at, w);
        return at - top;
    };
    double h = 0;
    {
        Measuring measure(measuring_);
        h = block(y + insetY) + 2 * insetY;
    }
    if (formal) {
        block(y + insetY);
        hrule(pad_, y, inner, 1.5, ink(Ink::primary));
        hrule(pad_, y + h - 0.75, inner, 0.75, ink(Ink::primary));
        return y + h;
    }
    QColor background = ink(Ink::panel);
    // The accent tint is limited to the normal tone; a red, green or grey figure keeps the neutral
    // panel, so that the accent doesn't compete with the stripe's meaning.
    if (design_ == InvoiceTemplate::bold && lead.tone == Tone::normal) {
        background = accent_;
        background.setAlphaF(0.1f);
    }
    QColor stripe;
    switch (lead.tone) {
    case Tone::normal: stripe = page_.serif() ? ink(Ink::primary) : accent_; break;
    case Tone::red: stripe = overdueRed; break;
    case Tone::green: stripe = paidGreen; break;
    case Tone::grey: stripe = voidStripe; break;
    }
    // Panel, stripe, then text: filling later would cover the figure.
    fill(pad_, y, inner, h, background);
    fill(pad_, y, 5, h, stripe);
    block(y + insetY);
    return y + h;
}

// Draws the line items: the header row, a total brought forward, this part's rows and a total
// carried forward. Column widths come from the whole document and not from this part, so columns
// stand at the same place on each page. Returns the bottom edge.
double Painter::table(double y) {
    const double inner = content();
    const bool formal = design_ == InvoiceTemplate::formal;
    const bool bold = design_ == InvoiceTemplate::bold;
    const bool modern = design_ == InvoiceTemplate::modern;
    const bool caps = page_.caps();
    const std::vector<PrintedLine>& lines = page_.lines();
    const int currencyScale = page_.document().currency.minorUnits();
    const QFont headFont = font(7.5, QFont::Bold, Face::sans, caps ? 0.5 : 0);
    const QFont monoFont = font(9, QFont::Normal, Face::mono);
    const QFont amountFont = font(9, QFont::DemiBold, Face::mono);
    const auto headText = [&](const std::string& s) { return caps ? page_.upper(s) : s; };
    // Each column of figures as wide as its widest figure (in the face it prints in) or title.
    const auto columnWidth = [&](const std::string& title, double minimum, const std::vector<std::string>& values,
                                 const QFont& valueFont) {
        const std::string head = headText(title);
        const QFont measure = font(7.5, QFont::Bold);
        // Measured without tracking, whose 0.5 for each character is then added by hand when the
        // headings are in capitals.
        const double h = std::ceil(natural(head, measure) + (caps ? 0.5 * QString::fromStdString(head).size() : 0));
        double v = 0;
        for (const std::string& value : values) v = std::max(v, std::ceil(natural(value, valueFont)));
        // The largest of the minimum, the heading and the widest value, with 2 spare. A minimum of
        // 48, a heading of 40 and values up to 63 give 65, and 77 in the formal template, whose
        // cells are inset by 6 on both sides.
        return std::max({minimum, h, v}) + 2 + (formal ? 12 : 0);
    };
    const bool discountsColumn = page_.hasDiscounts();
    // Measured over every line of the document, once for all its pages, which share the columns.
    const std::vector<double>& needs = page_.figureNeeds([&] {
        std::vector<std::string> quantities, prices, discounts, amounts;
        for (const PrintedLine& line : lines) {
            quantities.push_back(line.quantity);
            prices.push_back(page_.number(line.price));
            discounts.push_back(line.discount.value_or("\u2014"));
            amounts.push_back(page_.number(line.amount));
        }
        // The totals count toward the amount column as well, without their sign, since a sum can
        // be wider than any single line's amount.
        for (const DocumentPrint::Total& total : page_.printed().totals) {
            amounts.push_back(page_.number(total.amount.magnitude()));
        }
        std::vector<double> measured{columnWidth(page_.text("Qty"), 24, quantities, monoFont),
                                     columnWidth(page_.text("Unit price"), 48, prices, monoFont)};
        if (discountsColumn) measured.push_back(columnWidth(page_.text("Disc."), 36, discounts, monoFont));
        measured.push_back(columnWidth(page_.amountTitle(), 60, amounts, amountFont));
        return measured;
    });
    const double numberW =
        formal ? std::max(26.0, std::ceil(natural(page_.text("No."), font(7.5, QFont::Bold))) + 12) : 0;
    // The formal template separates columns by insets inside the cells, the others by a gap
    // between them; the one is 0 where the other is used.
    const double gap = formal ? 0 : 10;
    const double cellInset = formal ? 6 : 0;
    const double rowInset = (bold || modern) ? 8 : 0;
    // The description gives way to the figures down to a third of the line, then the figures of
    // the whole table print smaller so that each stays whole.
    const double lineRoom = inner - 2 * rowInset - (formal ? numberW + gap : 0);
    const FigureColumns figureColumns = FigureColumns::fit(lineRoom, needs, gap, lineRoom / 3);
    // The order is that of the measured needs: quantity, unit price, discount if shown, amount.
    // The amount is read from the back because its index depends on the discount column.
    const double qtyW = figureColumns.widths[0];
    const double priceW = figureColumns.widths[1];
    const double discW = discountsColumn ? figureColumns.widths[2] : 0;
    const double amountW = figureColumns.widths.back();
    const double figureScale = figureColumns.scale;
    // Column x offsets within the content, leading to trailing.
    const double fixed = qtyW + priceW + discW + amountW + numberW;
    // One gap for each column besides the description. Quantity, price, amount and a discount make
    // four gaps, 40 in all at 10 each.
    const int columns = 3 + (discountsColumn ? 1 : 0) + (formal ? 1 : 0);
    // The description gets what is left. On 515 of content with 240 for the figures and three gaps
    // of 10 that is 245.
    const double descW = inner - 2 * rowInset - fixed - gap * columns;
    double at = y;
    // Header row: each heading wrapped over its column, never cut, the row as high as the
    // tallest.
    {
        const double headInsetX = bold ? 8 : 0;
        const double headInsetY = bold ? 6 : (formal ? 5 : 0);
        const double top = at + (formal ? 1.5 : 0);
        if (formal) hrule(pad_, at, inner, 1.5, ink(Ink::primary));
        const QColor headColor = bold ? accentInk_ : ink(Ink::secondary);
        double x = pad_ + (bold ? headInsetX : rowInset);
        const double descHeadW = inner - 2 * (bold ? headInsetX : rowInset) - fixed - gap * columns;
        std::vector<Heading> cells;
        // Adds a heading and moves `x` on by one column, so the calls below have to follow the
        // order in which the rows print their cells.
        const auto cell = [&](const std::string& title, double w, Align align) {
            cells.push_back({headText(title), x + cellInset, w - 2 * cellInset, align});
            x += w + gap;
        };
        if (formal) cell(page_.text("No."), numberW, Align::leading);
        cell(page_.text("Description"), descHeadW, Align::leading);
        cell(page_.text("Qty"), qtyW, Align::trailing);
        cell(page_.text("Unit price"), priceW, Align::trailing);
        if (discountsColumn) cell(page_.text("Disc."), discW, Align::trailing);
        cell(page_.amountTitle(), amountW, Align::trailing);
        const double headH = headingsHeight(cells, headFont) + 2 * headInsetY;
        if (bold) {
            QColor tint = accent_;
            tint.setAlphaF(0.1f);
            fill(pad_, top, inner, headH, tint);
        }
        headings(cells, headFont, headColor, top + headInsetY);
        // The bold and formal headers hold their own inset, so only the plain ones need 5 more
        // before the rule.
        at = top + headH + ((bold || formal) ? 0 : 5);
        if (!bold) {
            hrule(pad_, at, inner, 0.75, ink(Ink::primary));
            at += 0.75;
        }
    }
    // Two optional sums: what earlier pages add up to and what this one hands on. On a page where
    // either is absent its row is left out.
    const auto [from, to] = page_.carried(part_);
    const auto carry = [&](const std::string& text_, const Decimal& amount, bool top) {
        const double insetX = (bold || modern) ? 8 : (formal ? 6 : 0);
        const QFont labelFont = font(8, QFont::Normal);
        const QFont valueFont = font(9, QFont::Bold, Face::mono);
        const double h = std::max(lineHeight(labelFont), lineHeight(valueFont)) + 10;
        // The hairline goes on the side facing the rows: above a sum carried forward, below one
        // brought forward.
        if (!top) hrule(pad_, at, inner, 0.5, ink(Ink::rule));
        const double amountX = pad_ + inner - insetX - amountW;
        figure(page_.number(amount), valueFont, ink(Ink::primary), amountX, at + 5, amountW, Align::trailing,
               figureScale);
        const double labelW = natural(text_, labelFont) + 2;
        // The label stands directly before the amount, 10 apart, and is lowered by the difference
        // in ascent so that both share a baseline.
        text(text_, labelFont, ink(Ink::secondary), amountX - 10 - labelW, at + 5 + (ascent(valueFont) - ascent(labelFont)),
             labelW, Align::trailing, 1);
        at += h;
        if (top) hrule(pad_, at - 0.5, inner, 0.5, ink(Ink::rule));
    };
    if (from) carry(page_.text("Brought forward"), *from, true);
    IndexRange rows{0, static_cast<int>(lines.size())};
    // A part that holds only closing blocks has an empty range such as 5 to 5; the loop then
    // prints no rows. Clamping keeps the range within the lines there are.
    if (part_) rows = part_->rows.clamped(static_cast<int>(lines.size()));
    const bool compact = page_.style().spacing() == Density::compact;
    const double insetY = compact ? 3.5 : (formal ? (page_.document().hasPlan() ? 3 : 4) : 5);
    const QFont descFont = font(9, QFont::Normal, page_.serif() ? Face::serif : Face::sans);
    const QFont noteFont = font(7.5, QFont::Normal);
    for (int index = rows.lower; index < rows.upper; ++index) {
        const PrintedLine& line = lines[static_cast<std::size_t>(index)];
        const double top = at + insetY;
        const double base = std::max(ascent(descFont), ascent(monoFont));
        double x = pad_ + rowInset;
        double h = 0;
        Laid number, description, noteLaid;
        // Numbered by the position in the document, not on the page, so a second page starting at
        // index 12 begins with 13.
        if (formal) number = lay(std::to_string(index + 1), font(8.5, QFont::Normal), numberW - 12, Align::leading, 1);
        // The description is cut after three lines; the discount note below it is laid out in
        // full.
        description = lay(line.description, descFont, descW - 2 * cellInset, Align::leading, 3);
        double descH = description.height;
        if (page_.discountsUnderLine() && line.discountNote) {
            noteLaid = lay(*line.discountNote, noteFont, descW - 2 * cellInset, Align::leading);
            descH += 2 + noteLaid.height;
        }
        // A row is at least one line of figures high, also when its description is empty.
        h = std::max(descH, lineHeight(monoFont));
        // Shading follows the index in the document, so the pattern carries on across a page
        // break. It is filled before the row's text, which would otherwise disappear under it.
        if (modern && index % 2 == 1) fill(pad_, at, inner, h + 2 * insetY, ink(Ink::panel));
        if (formal) {
            draw(number, x + 6, top + base - ascent(font(8.5, QFont::Normal)), numberW - 12, ink(Ink::secondary));
            x += numberW + gap;
        }
        draw(description, x + cellInset, top + base - ascent(descFont), descW - 2 * cellInset, ink(Ink::primary));
        if (noteLaid.layout) {
            draw(noteLaid, x + cellInset, top + base - ascent(descFont) + description.height + 2, descW - 2 * cellInset,
                 ink(Ink::secondary));
        }
        x += descW + gap;
        const auto cell = [&](const std::string& value, double w, const QFont& f, const QColor& color) {
            // All figures of the table share one scale, so a column that had to shrink doesn't
            // look uneven next to the others.
            figure(value, f, color, x + cellInset, top + base - ascent(f), w - 2 * cellInset, Align::trailing,
                   figureScale);
            x += w + gap;
        };
        cell(line.quantity, qtyW, monoFont, ink(Ink::primary));
        cell(page_.number(line.price), priceW, monoFont, ink(Ink::secondary));
        if (discountsColumn) {
            // A line without a discount prints a dash in a fainter ink; the dash was also counted
            // when the column was measured.
            cell(line.discount.value_or("\u2014"), discW, monoFont, line.discount ? ink(Ink::primary) : ink(Ink::tertiary));
        }
        cell(page_.number(line.amount), amountW, amountFont, ink(Ink::primary));
        at += h + 2 * insetY;
        if (!modern) {
            hrule(pad_, at - 0.5, inner, 0.5, ink(Ink::rule));
        }
    }
    if (to) carry(page_.text("Carried forward"), *to, false);
    // Drawn inside the space already taken, so it covers the hairline under the last row instead
    // of adding a second line below it.
    if (formal) hrule(pad_, at - 1.5, inner, 1.5, ink(Ink::primary));
    (void)currencyScale;
    return at;
}

bool Painter::accentedTotal() const {
    return design_ == InvoiceTemplate::bold && page_.printed().featured.kind != DocumentPrint::Featured::Case::voided;
}

std::pair<QFont, QFont> Painter::totalsFonts(const TotalRow& row) const {
    const Face face = page_.serif() ? Face::serif : Face::sans;
    // The final total is set larger than the rest. Measuring and drawing both take their fonts
    // here, so a change of size reaches the column width by itself.
    if (row.isFinal) return {font(9.5, QFont::Bold, face), font(12, QFont::Bold, Face::mono)};
    const QFont::Weight weight = row.strong ? QFont::Bold : QFont::Normal;
    return {font(8.5, weight, face), font(9, weight, Face::mono)};
}

std::vector<double> Painter::totalsNeeds() const {
    const bool accented = accentedTotal();
    std::vector<double> needs;
    for (const TotalRow& row : page_.totalRows()) {
        const auto [labelFont, valueFont] = totalsFonts(row);
        // The laid-out width, as the label is set in its own script's font.
        const double label = lay(row.label, labelFont, 10000, Align::leading, 1).width;
        // The same 15 and 10 that `totals` keeps on the two sides of an accented total; changing
        // them in one place only would make the column too narrow or too wide. A label of 80 and
        // an amount of 70 then need 25 + 80 + 16 + 70 + 2 = 193.
        const double sides = row.isFinal && accented ? 15 + 10 : 0;
        // 8 between them as drawn, and as much again so that two figures never run together.
        needs.push_back(sides + label + 16 + natural(row.value, valueFont) + 1 + 1);
    }
    return needs;
}

double Painter::totals(double x, double y, double w) {
    double at = y;
    const bool voided = page_.printed().featured.kind == DocumentPrint::Featured::Case::voided;
    const bool accented = accentedTotal();
    // A row's amount takes what it needs of the column, leaving its label a third; an amount
    // wider than that prints smaller, whole.
    const auto amountWidth = [&](const std::string& value, const QFont& valueFont, double room) {
        // In a column of 236 an amount may take up to 236 - 8 - 78.7, about 149; one measuring 90
        // takes 91. The lower bound of 1 keeps the box from vanishing in a very narrow column.
        return std::max(1.0, std::min(natural(value, valueFont) + 1, room - 8 - room / 3));
    };
    for (const TotalRow& row : page_.totalRows()) {
        const auto [labelFont, valueFont] = totalsFonts(row);
        if (!row.isFinal) {
            const QColor color = row.muted ? ink(Ink::secondary) : ink(Ink::primary);
            const double valueW = amountWidth(row.value, valueFont, w);
            const double labelW = std::max(10.0, w - valueW - 8);
            // Label and amount share a baseline: the label's is its laid line's, whose script
            // may take a taller font than the label font's own.
            const Laid label = lay(row.label, labelFont, labelW, Align::leading);
            const double base = std::max(label.ascent, ascent(valueFont));
            const double top = at + 3.5;
            draw(label, x, top + base - label.ascent, labelW, color);
            const double l = label.height + (base - label.ascent);
            figure(row.value, valueFont, color, x + w - valueW, top + base - ascent(valueFont), valueW);
            // A strong row, a subtotal among the others, is set off by a rule above it.
            if (row.strong) hrule(x, at, w, 0.75, ink(Ink::primary));
            at = top + std::max(l, lineHeight(valueFont)) + 3.5;
            continue;
        }
        at += 4;
        const QColor color = voided ? ink(Ink::tertiary) : ink(Ink::primary);
        const double leading = accented ? 15 : 0;
        const double trailing = accented ? 10 : 0;
        const double valueW = amountWidth(row.value, valueFont, w - leading - trailing);
        const double base = std::max(ascent(labelFont), ascent(valueFont));
        double h = 0;
        {
            Measuring measure(measuring_);
            // The label's width is worked out exactly as in the drawing below, so a label that
            // wraps there has been allowed for here. The 14 is 7 above and 7 below.
            h = std::max(lay(row.label, labelFont, std::max(10.0, w - leading - trailing - valueW - 8), Align::leading).height,
                         lineHeight(valueFont)) +
                14;
        }
        if (accented) {
            QColor tint = accent_;
            tint.setAlphaF(0.1f);
            // The tint and stripe go down before the label and amount; the amount keeps 10 from
            // the band's far edge and the label 15 from the near one, clear of the stripe.
            fill(x, at, w, h, tint);
            fill(x, at, 5, h, accent_);
        } else {
            hrule(x, at, w, 0.75, ink(Ink::primary));
            doubleRule(x, at + h + 3 - 1.5, w);
        }
        text(row.label, labelFont, color, x + leading, at + 7 + base - ascent(labelFont),
             std::max(10.0, w - leading - trailing - valueW - 8));
        figure(row.value, valueFont, color, x + w - trailing - valueW, at + 7 + base - ascent(valueFont), valueW);
        at += h + (accented ? 0 : 4);
    }
    return at - y;
}

double Painter::noteBlock(const std::string& title, const std::vector<std::string>& lines, double x, double y, double w) {
    double at = y + label(title, x, y, w) + 2 + 3;
    for (const std::string& line : lines) at += text(line, font(8, QFont::Normal), ink(Ink::secondary), x, at, w) + 3;
    // Drops the 3 added after the last line, so the block ends with its text.
    return at - y - 3;
}

// Draws the tilted stamp and returns the height of its unrotated box plus padding. `page_.stamp()`
// must hold a value; `note` calls this only for `ClosingNote::stamp`.
double Painter::stamp(double x, double y) {
    const std::optional<StampKind>& kind = page_.stamp();
    const QColor color = kind->paid ? paidGreen : stampGrey;
    const double boxW = 150;
    const double innerW = boxW - 16;
    std::string brand = page_.brandName();
    // Keeps only what stands before the first " · ": "North · South" prints as "North", which
    // leaves the small line more of its size.
    if (const std::size_t cut = brand.find(" \u00B7 "); cut != std::string::npos) brand = brand.substr(0, cut);
    const std::string bottom = page_.upper(page_.stampLine());
    const QFont brandFont = fitted(page_.upper(brand), font(6.5, QFont::Bold, Face::sans, 1.2), innerW, 0.7);
    const QFont wordFont = fitted(page_.upper(kind->word), font(22, QFont::Black, Face::sans, 3), innerW, 0.5);
    const QFont bottomFont = fitted(bottom, font(7.2, QFont::ExtraBold, Face::sans, 1.2), innerW, 0.7);
    // Each text laid out once, as it is drawn: a line of Arabic takes its face's taller line,
    // not the named face's, and the frame holds what is drawn.
    const auto laid = [&](const std::string& s, const QFont& f) {
        auto layout = std::make_unique<QTextLayout>(qs(s), f, measureDevice());
        QTextOption option(Qt::AlignHCenter);
        option.setTextDirection(readsRightToLeft(qs(s)) ? Qt::RightToLeft : Qt::LeftToRight);
        layout->setTextOption(option);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(innerW);
        line.setPosition(QPointF(0, 0));
        layout->endLayout();
        return layout;
    };
    const std::unique_ptr<QTextLayout> texts[] = {laid(page_.upper(brand), brandFont),
                                                  laid(page_.upper(kind->word), wordFont), laid(bottom, bottomFont)};
    const auto height = [](const std::unique_ptr<QTextLayout>& layout) { return layout->lineAt(0).height(); };
    // Three lines of text and two rules of 0.9 with 2 on both sides of each, 9.8 besides the text.
    // The drawing below steps through the same amounts, and the two have to agree or the text
    // leaves the frame.
    const double contentH = height(texts[0]) + 2 + 0.9 + 2 + height(texts[1]) + 2 + 0.9 + 2 + height(texts[2]);
    const double boxH = contentH + 10;
    const double outerW = boxW + 6;
    const double outerH = boxH + 6;
    // The rotated stamp keeps its own box in the layout, padded 14 above and below.
    if (drawing()) {
        p_->save();
        p_->setRenderHint(QPainter::Antialiasing);
        p_->setOpacity(0.88);
        const double cx = mirror(x + 8, outerW) + outerW / 2;
        const double cy = y + 14 + outerH / 2;
        // Moves to the stamp's centre, turns, then moves back by half its size, so that it turns
        // about its middle and the code below can draw from 0, 0. Only the box is mirrored; the
        // tilt is the same on right-to-left pages.
        p_->translate(cx, cy);
        p_->rotate(-9);
        p_->translate(-outerW / 2, -outerH / 2);
        p_->setPen(QPen(color, 2.4));
        // Pen widths are centred on their lines: 1.2 is half of 2.4, which puts the outer edge
        // exactly on the box. The inner frame sits at 3 plus half of 0.9, 3.45.
        p_->drawRect(QRectF(1.2, 1.2, outerW - 2.4, outerH - 2.4));
        p_->setPen(QPen(color, 0.9));
        p_->drawRect(QRectF(3.45, 3.45, boxW - 0.9, boxH - 0.9));
        // Texts inside, centred: drawn with a local painter offset.
        const auto centred = [&](const std::unique_ptr<QTextLayout>& layout, double top) {
            p_->setPen(color);
            layout->draw(p_, QPointF(3 + 8, top));
            return height(layout);
        };
        double at = 3 + 5;
        at += centred(texts[0], at) + 2;
        p_->fillRect(QRectF(11, at, innerW, 0.9), color);
        at += 0.9 + 2;
        at += centred(texts[1], at) + 2;
        p_->fillRect(QRectF(11, at, innerW, 0.9), color);
        at += 0.9 + 2;
        centred(texts[2], at);
        p_->restore();
    }
    // The 28 is what the tilt needs. Turned by 9 degrees, a stamp 156 wide and 60 high spans about
    // 84 vertically, and 60 + 28 = 88 holds it.
    return outerH + 28;
}

// Draws what stands beside the totals, chosen by `closingNote()`: a stamp, a signature box, a
// short text or the effect of a credit note. Returns its height, frame insets included.
double Painter::note(double x, double y, double w) {
    const BusinessDocument& doc = page_.document();
    const ClosingNote kind = page_.closingNote();
    // In the formal template some notes stand between rules like the bank details do; when the
    // page prints its bank details this framing is dropped.
    const bool ruled = design_ == InvoiceTemplate::formal &&
                       (kind == ClosingNote::internalCopy || kind == ClosingNote::draftPayTo ||
                        kind == ClosingNote::creditEffect) &&
                       !page_.printed().showsPayTo;
    const double inset = ruled ? 8 : 0;
    double h = 0;
    const auto body = [&](double top) -> double {
        switch (kind) {
        case ClosingNote::internalCopy:
            return noteBlock(page_.text("Internal copy"), {page_.text("Internal copy of the supplier\u2019s bill.")}, x, top, w);
        case ClosingNote::stamp: {
            double at = top + stamp(x, top) + 4;
            const std::string line =
                page_.printed().featured.kind == DocumentPrint::Featured::Case::voided
                    ? page_.text("This invoice was voided. Don\u2019t pay it.")
                    : page_.format("Paid in full on %@. Thank you!", {page_.date(page_.stamp()->date)});
            at += text(line, font(8, QFont::Normal), ink(Ink::secondary), x, at, w);
            return at - top;
        }
        case ClosingNote::acceptance: {
            double at = top + label(page_.text("Accepted by"), x, top, w) + 5;
            if (drawing()) frame(x, at, w, 50, 0.75, signatureGrey);
            text(page_.text("Date, name and signature"), font(7, QFont::Normal), ink(Ink::tertiary), x + 6, at + 6, w - 12);
            return at + 50 - top;
        }
        case ClosingNote::draftPayTo:
            return noteBlock(page_.text("Pay to"), {page_.text("Bank details print once the invoice is issued.")}, x, top, w);
        case ClosingNote::creditEffect: {
            const BusinessDocument* credited = page_.creditedDocument();
            // The credited invoice may not be in the books; the sentence then shows a dash in
            // place of its number, and the table of effects is left out.
            if (credited == nullptr) {
                return noteBlock(page_.text("Credit note"),
                                 {page_.format("This credit note reduces invoice %@.", {"\u2014"})}, x, top, w);
            }
            double at = top + label(page_.format("Invoice %@", {credited->number}), x, top, w) + 2 + 3;
            at += keyValues(page_.creditEffectRows(), x, at, w, true);
            return at - top;
        }
        case ClosingNote::none:
            return 1;
        }
        return 0;
    };
    (void)doc;
    {
        Measuring measure(measuring_);
        // The height is needed before the bottom rule can be placed; `body` returns it without the
        // insets.
        h = body(y + inset) + 2 * inset;
    }
    body(y + inset);
    if (ruled) {
        hrule(x, y, w, 1, ink(Ink::primary));
        hrule(x, y + h - 0.5, w, 0.5, ink(Ink::primary));
    }
    return h;
}

// One row of the due table: title, date and amount on a common baseline, with a hairline at the
// foot. Title and date may wrap; the amount shrinks with `columns.scale`.
double Painter::dueRow(double x, double y, double w, const std::string& title, const std::string& date,
                       const std::string& amount, bool strong, bool muted, const FigureColumns& columns) {
    const QColor color = muted ? ink(Ink::secondary) : ink(Ink::primary);
    const QFont titleFont = font(9, strong ? QFont::DemiBold : QFont::Normal);
    const QFont dateFont = font(8, QFont::Normal);
    const QFont amountFont = font(9.5, strong ? QFont::Bold : QFont::Normal, Face::mono);
    const double base = std::max({ascent(titleFont), ascent(dateFont), ascent(amountFont)});
    const double titleW = columns.label;
    const double dateW = columns.widths.front();
    const double amountW = columns.widths.back();
    const double top = y + 5;
    const double a = text(title, titleFont, color, x, top + base - ascent(titleFont), titleW);
    const double b = text(date, dateFont, color, x + titleW + 10, top + base - ascent(dateFont), dateW);
    figure(amount, amountFont, color, x + w - amountW, top + base - ascent(amountFont), amountW, Align::trailing,
           columns.scale);
    // The amount's full line height counts even when the figure is smaller or empty, as in the row
    // that says nothing else is to be paid.
    const double h = std::max({a, b, lineHeight(amountFont)}) + 10;
    hrule(x, y + h - 0.5, w, 0.5, ink(Ink::rule));
    return h;
}

// The table of a payment request: the terms due now, their total when there are several, and what
// comes next. Column widths are settled before anything is laid out, so the measuring and the
// drawing pass share them. Returns the height.
double Painter::dueNow(double x, double y, double w) {
    const bool formal = design_ == InvoiceTemplate::formal;
    const double insetL = formal ? 0 : 17;
    const double insetR = formal ? 0 : 14;
    const double insetY = formal ? 8 : (page_.document().hasPlan() ? 8 : 10);
    const double cx = x + insetL;
    const double cw = w - insetL - insetR;
    const auto [due, next] = page_.dueTerms();
    // The terms' amounts in one column as wide as the widest of them (and the total's), the
    // terms' names the rest; the figures smaller where the names would keep less than a quarter.
    const QFont sumFont = font(10, QFont::Bold, Face::mono);
    double amountNeed = 100;
    Decimal owed;
    for (const Installment& item : due) {
        // Shows what is still open on a term, or its full amount when nothing is: a term of 500
        // with 200 open prints 200, one with 0 open prints 500. The sums add only the open
        // amounts. `body` repeats this choice, and the two must match for the width to be right.
        const std::string amount = page_.number(item.open.signum() > 0 ? item.open : item.amount);
        amountNeed = std::max(amountNeed, natural(amount, font(9.5, QFont::Bold, Face::mono)) + 1);
        owed += item.open;
    }
    if (next)
        amountNeed =
            std::max(amountNeed, natural(page_.number(next->amount), font(9.5, QFont::Normal, Face::mono)) + 1);
    // The total row exists only from two terms on, so only then does its wider, larger figure
    // count.
    if (due.size() >= 2) amountNeed = std::max(amountNeed, natural(page_.money(owed), sumFont) + 1);
    const FigureColumns columns = FigureColumns::fit(cw, {150, amountNeed}, 10, cw / 4);
    const double amountW = columns.widths.back();
    const auto body = [&](double top) {
        double at = top + label(page_.text("Amount due now"), cx, top, cw,
                                design_ == InvoiceTemplate::bold ? accentInk_ : ink(Ink::secondary)) +
                    5;
        // Header row.
        const std::string amountHead = page_.text("Amount") + " (" + page_.document().currency.rawValue() + ")";
        const bool caps = page_.caps();
        const auto head = [&](const std::string& title) { return caps ? page_.upper(title) : title; };
        at += headings({{head(page_.text("Term")), cx, columns.label, Align::leading},
                        {head(page_.text("Due")), cx + columns.label + 10, columns.widths.front(), Align::leading},
                        {head(amountHead), cx + cw - amountW, amountW, Align::trailing}},
                       font(7.5, QFont::DemiBold, Face::sans, caps ? 0.6 : 0), ink(Ink::tertiary), at) +
              4;
        hrule(cx, at, cw, 0.75, ink(Ink::primary));
        at += 0.75;
        Decimal sum;
        for (const Installment& item : due) {
            const std::string amount = page_.number(item.open.signum() > 0 ? item.open : item.amount);
            at += dueRow(cx, at, cw, page_.termTitle(item), page_.date(item.dueDate), amount, true, false, columns);
            sum += item.open;
        }
        if (due.size() >= 2) {
            const QFont a = font(9, QFont::Bold);
            const QFont& b = sumFont;
            const double h = std::max(lineHeight(a), lineHeight(b));
            // The total may take more than its column, up to 160, as long as 120 stay for its
            // label; it doesn't get narrower than the column itself.
            const double sumW = std::max(amountW, std::min(160.0, cw - 120));
            text(page_.text("Total due now"), a, ink(Ink::primary), cx, at + 6 + (h - lineHeight(a)) / 2,
                 cw - sumW - 10);
            figure(page_.money(sum), b, ink(Ink::primary), cx + cw - sumW, at + 6 + (h - lineHeight(b)) / 2, sumW,
                   Align::trailing, columns.scale);
            at += h + 12;
            doubleRule(cx, at + 2 - 1.5, cw);
            at += 3 + 3;
        }
        at += 10;
        at += text(page_.text(next ? "Next payment" : "Then"), font(7.5, QFont::DemiBold, Face::sans, caps ? 0.6 : 0),
                   ink(Ink::tertiary), cx, at, cw, Align::leading, 1) +
              3;
        if (next) {
            // What comes later is muted and not bold, so it isn't taken for an amount due now.
            at += dueRow(cx, at, cw, page_.termTitle(*next), page_.date(next->dueDate), page_.number(next->amount),
                         false, true, columns);
        } else {
            at += dueRow(cx, at, cw, page_.text("Nothing else to pay"),
                         page_.format("This payment closes invoice %@.", {page_.document().number}), "", false, true,
                         columns);
        }
        return at - top;
    };
    double h = 0;
    {
        Measuring measure(measuring_);
        h = body(y + insetY) + 2 * insetY;
    }
    if (formal) {
        hrule(x, y, w, 1.5, ink(Ink::primary));
        hrule(x, y + h - 0.75, w, 0.75, ink(Ink::primary));
    } else {
        // The panel is filled before `body` draws over it; the formal template has rules only and
        // no fill.
        fill(x, y, w, h, ink(Ink::panel));
        fill(x, y, 5, h, page_.serif() ? ink(Ink::primary) : accent_);
    }
    body(y + insetY);
    return h;
}

// Block 0: the due table if this is a payment request, then the note and the totals side by side.
// The totals take the width their rows need and the note gets the rest less 28, so a wide amount
// narrows the note.
double Painter::closing(double y) {
    const double inner = content();
    double at = y;
    if (page_.request().request) at += dueNow(pad_, at, inner) + page_.sectionGap();
    // The note beside the totals keeps room for its stamp (150 wide) and a margin.
    const double totalsW = totalsWidth(totalsNeeds(), print_ ? 236 : 200, inner - 28 - 170);
    const double noteW = inner - totalsW - 28;
    const double left = note(pad_, at, noteW);
    const double right = totals(pad_ + noteW + 28, at, totalsW);
    return at + std::max(left, right);
}

double Painter::wordsAndSignature(double y) {
    const double inner = content();
    const bool signature = page_.showsSignature();
    const double sigW = signature ? 170 : 0;
    // The words give up the signature's 170 and a gap of 16; without a signature they run the full
    // width.
    const double wordsW = inner - (signature ? sigW + 16 : 0);
    const QFont labelFont = font(7.5, QFont::Bold);
    const QFont wordsFont = font(8.5, QFont::Normal, Face::sans, 0, true);
    const std::string words = page_.amountInWords();
    const double labelW = natural(page_.text("Amount in words"), labelFont) + 2;
    const double base = std::max(ascent(labelFont), ascent(wordsFont));
    double wordsH = 0;
    {
        Measuring measure(measuring_);
        wordsH = std::max(lineHeight(labelFont), lay(words, wordsFont, wordsW - labelW - 10, Align::leading).height) + 12;
    }
    double sigH = 0;
    if (signature) sigH = lineHeight(font(7.5, QFont::DemiBold)) + 4 + 36;
    // Both sides end on the same line. With 24 of words beside a signature 50 high, the words
    // start 26 lower.
    const double h = std::max(wordsH, sigH);
    // Bottom-aligned row.
    const double wordsTop = y + h - wordsH;
    hrule(pad_, wordsTop, wordsW, 0.75, ink(Ink::primary));
    text(page_.text("Amount in words"), labelFont, ink(Ink::primary), pad_, wordsTop + 6 + base - ascent(labelFont), labelW, Align::leading, 1);
    text(words, wordsFont, ink(Ink::primary), pad_ + labelW + 10, wordsTop + 6 + base - ascent(wordsFont), wordsW - labelW - 10);
    hrule(pad_, wordsTop + wordsH - 0.75, wordsW, 0.75, ink(Ink::primary));
    if (signature) {
        const double sx = pad_ + inner - sigW;
        const double top = y + h - sigH;
        const double l = text(page_.text("Stamp and signature"), font(7.5, QFont::DemiBold), ink(Ink::secondary), sx, top, sigW, Align::leading, 1);
        frame(sx, top + l + 4, 170, 36, 0.75, signatureGrey);
    }
    return y + h;
}

// Block 2: the payment plan. When the plan is split over pages each part prints the title, the
// column heads and the closing sentence again, and only the rows come from the part; the page
// split measures through this same method, so the repeats are counted.
double Painter::schedule(double y) {
    const double inner = content();
    const bool upFront = page_.printed().billedUpFront;
    double at = y + label(page_.text("Payment plan"), pad_, y, inner) + (upFront ? 2 : 5);
    if (upFront) {
        at += text(page_.format("Billed in full on %@, paid in parts", {page_.date(page_.document().issueDate)}),
                   font(7.5, QFont::Normal), ink(Ink::secondary), pad_, at, inner) +
              5;
    }
    const QFont statusFont = font(8, QFont::Medium);
    const std::string notYet = [&] {
        // The bracketed text is a lookup key that tells this "Not yet" from others. When `text`
        // hands it back unchanged, the plain wording is looked up instead, so the brackets don't
        // reach the page.
        const std::string text = page_.text("Not yet [paid]");
        return text == "Not yet [paid]" ? page_.text("Not yet") : text;
    }();
    const double statusW = std::max(std::ceil(natural(page_.text("Paid"), statusFont)), std::ceil(natural(notYet, statusFont))) + 4;
    const QFont headFont = font(7.5, QFont::DemiBold);
    const QFont cellFont = font(8.5, QFont::Normal);
    const QFont amountFont = font(8.5, QFont::Normal, Face::mono);
    // The amounts in a column as wide as the widest of the whole plan's, on every page alike;
    // the terms' names the rest.
    double amountNeed = 96;
    // Asks for the rows without a part, hence for the whole plan: measuring only this page's rows
    // would move the columns from page to page.
    for (const Installment& item : page_.scheduleRows(std::nullopt))
        amountNeed = std::max(amountNeed, natural(page_.number(item.amount), amountFont) + 1);
    const FigureColumns columns = FigureColumns::fit(inner, {96, statusW, amountNeed}, 10, inner / 4);
    const double termW = columns.label;
    const double dateW = columns.widths[0];
    const double statusX = pad_ + termW + 10 + dateW + 10;
    const double statusShown = columns.widths[1];
    const double amountW = columns.widths.back();
    at += headings({{page_.text("Term"), pad_, termW, Align::leading},
                    {page_.text("Date"), pad_ + termW + 10, dateW, Align::leading},
                    {page_.text("Status"), statusX, statusShown, Align::leading},
                    {page_.text("Amount"), pad_ + inner - amountW, amountW, Align::trailing}},
                   headFont, ink(Ink::tertiary), at) +
          3;
    hrule(pad_, at, inner, 0.5, ink(Ink::primary));
    at += 0.5;
    for (const Installment& item : page_.scheduleRows(part_)) {
        const double top = at + 2.5;
        const double base = std::max(ascent(cellFont), ascent(amountFont));
        // A term's title may take two lines and makes its row higher; date, status and amount stay
        // on one line and shrink if they must.
        const double a = text(page_.termTitle(item), cellFont, ink(Ink::primary), pad_, top, termW, Align::leading, 2);
        figure(page_.date(item.dueDate), cellFont, ink(Ink::primary), pad_ + termW + 10, top, dateW, Align::leading,
               columns.scale);
        const bool settled = page_.termSettled(item);
        figure(page_.termStatus(item), statusFont, settled ? paidGreen : ink(Ink::secondary), statusX,
               top + base - ascent(statusFont), statusShown, Align::leading, columns.scale);
        figure(page_.number(item.amount), amountFont, ink(Ink::primary), pad_ + inner - amountW,
               top + base - ascent(amountFont), amountW, Align::trailing, columns.scale);
        at = top + std::max(a, lineHeight(amountFont)) + 2.5;
        hrule(pad_, at - 0.5, inner, 0.5, ink(Ink::rule));
    }
    at += 4;
    at += text(page_.text("Payments go to the oldest term first."), font(7.5, QFont::Normal), ink(Ink::secondary), pad_, at, inner);
    return at;
}

// Block 3: where to pay. With bank details the fields stand in equal columns with an optional note
// below; without them an amber notice says whom to ask. The formal template adds rules above and
// below.
double Painter::payTo(double y) {
    const double inner = content();
    const bool formal = design_ == InvoiceTemplate::formal;
    double at = y + (formal ? 6 : 0);
    const std::optional<PaymentDetails> details = page_.payToDetails();
    if (details) {
        at += label(page_.text(formal ? "Payment by bank transfer" : "Pay to"), pad_, at, inner) + 1 + 3;
        const std::vector<std::pair<std::string, std::string>> fields = paymentFields(*details);
        if (!fields.empty()) {
            // Equal columns with 16 between them: three fields on 515 get (515 - 32) / 3 = 161
            // each. The check for an empty list above also keeps this from dividing by zero.
            const double columnW = (inner - 16 * static_cast<double>(fields.size() - 1)) / static_cast<double>(fields.size());
            double rowH = 0;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const double cx = pad_ + static_cast<double>(i) * (columnW + 16);
                double h = text(page_.text(fields[i].first), font(7.5, QFont::Normal), ink(Ink::secondary), cx, at, columnW,
                                Align::leading, 1) +
                           2;
                // A value typed with its own separators ("Bank · Branch") breaks at them.
                const QFont valueFont = font(8.5, fields[i].first == "Account number" ? QFont::DemiBold : QFont::Normal);
                // Compared with the untranslated field name, which is the key from
                // `paymentFields`; the translated heading would match in one language only.
                const std::string value = fields[i].first == "Branch, SWIFT or IBAN"
                                              ? page_.t().bankCode(fields[i].second)
                                              : fields[i].second;
                h += text(joined({value}, valueFont, columnW), valueFont, ink(Ink::primary), cx, at + h, columnW);
                // The tallest field sets the row's height, as values wrap separately.
                rowH = std::max(rowH, h);
            }
            at += rowH + 3;
        }
        if (std::optional<std::string> note = paymentNote(*details)) {
            at += text(*note, font(7.5, QFont::Normal), ink(Ink::secondary), pad_, at, inner) + 3;
        }
        // Takes back the 3 that followed the last item printed, be it the fields or the note.
        at -= 3;
    } else {
        at += label(page_.text("Pay to"), pad_, at, inner, draftAmber) + 2 + 3;
        // Names the contact address, or the brand when no address is known, so the sentence is
        // complete either way.
        const std::string contact = page_.contactEmail().value_or(page_.brandName());
        at += text(page_.format("No bank account in %@ is set up. Ask %@ for payment details.",
                                {page_.document().currency.rawValue(), contact}),
                   font(8, QFont::Normal), draftAmber, pad_, at, inner);
    }
    if (formal) {
        at += 6;
        hrule(pad_, y, inner, 1, ink(Ink::primary));
        hrule(pad_, at - 0.5, inner, 0.5, ink(Ink::primary));
    }
    return at;
}

// Draws the blocks this part holds, in order, with a gap only between two that really print. When
// none of them prints, `y` comes back unchanged, and `run` relies on that. The block numbers are
// the ones the page split puts in its ranges, so renumbering here means changing it there.
double Painter::tail(double y) {
    double at = y;
    bool first = true;
    const auto gap = [&] {
        if (!first) at += page_.sectionGap();
        first = false;
    };
    if (blockShown(0)) {
        gap();
        at = closing(at);
    }
    if (blockShown(1) && page_.showsAmountInWords()) {
        gap();
        at = wordsAndSignature(at);
    }
    if (blockShown(2) && page_.showsSchedule()) {
        gap();
        at = schedule(at);
    }
    if (blockShown(3) && page_.printed().showsPayTo) {
        gap();
        at = payTo(at);
    }
    return at;
}

// Draws the notes, then a rule with the business line and page number. Returns the bottom edge, or
// `y` itself when there is nothing to print; `run` calls it at 0 to learn the footer's height.
double Painter::footer(double y) {
    const double inner = content();
    double at = y;
    const std::vector<std::string> notes = page_.footerNotes(part_);
    const BusinessDocument& doc = page_.document();
    const bool missingCredit = doc.isCreditNote() && page_.creditedDocument() == nullptr;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // When the credited invoice can't be found, the first note is set larger and in primary
        // ink, as it then has to stand out from the ordinary notes.
        const bool creditLine = missingCredit && i == 0;
        const QFont f = creditLine ? font(8.5, QFont::DemiBold, page_.serif() ? Face::serif : Face::sans) : font(8, QFont::Normal);
        at += text(notes[i], f, creditLine ? ink(Ink::primary) : ink(Ink::secondary), pad_, at, inner) + 4;
    }
    if (!notes.empty()) at += 2; // 6 apart from the bottom line
    const std::optional<std::vector<std::string>> business = page_.businessLine();
    const std::optional<std::string> number = page_.pageNumber(part_);
    if (business || number) {
        hrule(pad_, at, inner, 0.5, ink(Ink::rule));
        at += 0.5 + 5;
        const QFont numberFont = font(7.5, QFont::Normal, Face::mono);
        const double numberW = number ? natural(*number, numberFont) + 1 : 0;
        const QFont lineFont = font(7, QFont::Normal);
        double h = number ? lineHeight(numberFont) : 0;
        if (number) text(*number, numberFont, ink(Ink::tertiary), pad_ + inner - numberW, at, numberW, Align::trailing, 1);
        // The business line wraps within what the page number leaves, less 12, so the two can't
        // overlap. The number's width is its natural one plus 1.
        const double lineW = inner - numberW - 12;
        if (business) {
            h = std::max(h, text(joined(*business, lineFont, lineW), lineFont, ink(Ink::tertiary), pad_,
                                 at + (ascent(numberFont) - ascent(lineFont)), lineW));
        }
        at += h;
    } else if (!notes.empty()) {
        // Without a bottom line the spacing after the last note, 4 + 2, separates nothing and is
        // taken back.
        at -= 6;
    }
    return at;
}

// Only for drafts on paper; the screen page does without it. It adds no height.
void Painter::watermark(double height) {
    if (!drawing() || !print_ || !page_.isDraftOnPaper()) return;
    QFont f = font(88, QFont::Black, Face::sans, 6);
    const std::string word = page_.upper(page_.text("Draft"));
    p_->save();
    p_->setRenderHint(QPainter::Antialiasing);
    QColor color = draftAmber;
    color.setAlphaF(0.07f);
    p_->setPen(color);
    p_->setFont(f);
    // The word is placed around the origin after moving there, so it turns about the middle of the
    // page.
    p_->translate(width_ / 2, height / 2);
    p_->rotate(-38);
    const QFontMetricsF metrics(f, measureDevice());
    const double w = metrics.horizontalAdvance(qs(word));
    // Centres the letters' box on the origin, not the baseline. With an ascent of 80 and a descent
    // of 20 the baseline lies 30 below the centre, and the text reaches from 50 above to 50 below.
    p_->drawText(QPointF(-w / 2, metrics.ascent() / 2 - metrics.descent() / 2), qs(word));
    p_->restore();
}

// Measures the page, decides where the footer goes, then draws. Returns the height the page takes,
// which is the sheet's height when a printed page is to be filled and its content is shorter. With
// a null painter it stops after measuring.
double Painter::run() {
    const double sheet = paperHeight(page_.request().paper);
    const bool fills = print_ && page_.request().fillsPage;
    // Measure the whole page first, so the footer can sit at the foot of the sheet.
    const auto body = [&](double footerTop) {
        double at = 0;
        if (headerPage() && page_.isDraftOnPaper()) at = ribbon(at);
        at = headerPage() ? header(at) : runningHeader(at);
        // The bold header's band ends at its own edge, without spacing below, so the distance to
        // the details is added here.
        if (design_ == InvoiceTemplate::bold && headerPage()) at += 18;
        const double gap = page_.sectionGap();
        bool first = true;
        const auto next = [&] {
            if (!first) at += gap;
            first = false;
        };
        if (headerPage()) {
            next();
            at = details(at);
            next();
            at = summary(at);
        }
        const int count = static_cast<int>(page_.lines().size());
        // A continuation page that holds only closing blocks skips the table altogether, heads
        // included. The first page keeps its table heads even without rows.
        const bool rows = !part_ || !part_->rows.clamped(count).empty();
        if (rows || headerPage()) {
            next();
            at = table(at);
        }
        const double tailStart = at;
        {
            const double end = tail(at + (first ? 0 : gap));
            // The tail is tried one gap further down, but the gap counts only when something was
            // printed there. With content ending at 400 and a gap of 16, a tail that returns 416
            // was empty, and the footer follows from 400.
            if (end > at + (first ? 0 : gap)) at = end;
            else at = tailStart;
        }
        if (print_) at += 12;
        at = std::max(at, footerTop);
        at = footer(at);
        // The blank under the footer. On paper it is the same 26 as `bottomPadding` in the PDF
        // writer, which subtracts it to count the sheets of an overlong part; the two have to
        // change together.
        return at + (print_ ? 26 : 24);
    };
    double natural = 0;
    {
        Measuring measure(measuring_);
        natural = body(0);
    }
    double height = natural;
    double footerTop = 0;
    // Only shorter content leaves room to move the footer. A page as high as the sheet or higher
    // keeps its natural height, with the footer right after the content.
    if (fills && natural < sheet) {
        double footerHeight = 0;
        {
            Measuring measure(measuring_);
            footerHeight = footer(0);
        }
        // With a sheet of 842 and a footer of 40 the footer starts at 842 - 26 - 40 = 776 and the
        // page ends exactly on the sheet. The content always ends above that, because its natural
        // height was less than the sheet's.
        footerTop = sheet - (print_ ? 26 : 24) - footerHeight;
        height = sheet;
    }
    if (p_ != nullptr) {
        // The background goes first, over the full height, and the watermark last. On content
        // longer than a sheet the watermark is centred on the first sheet, not on the whole
        // length.
        p_->fillRect(QRectF(0, 0, width_, height), print_ ? QColor(Qt::white) : Theme::color(ColorRole::bgElevated));
        body(footerTop);
        watermark(std::min(height, sheet));
    }
    return height;
}

} // namespace

// A null `painter` is allowed and gives the height alone. Without a `part` the whole document is
// laid out as one page, however long.
double paint(QPainter* painter, const PaperPage& page, const std::optional<PagePart>& part) {
    Painter paper(painter, page, part);
    return paper.run();
}

QImage pageImage(const PaperPage& page, const std::optional<PagePart>& part, QSizeF sheet, double pixelsPerPoint) {
    // Rounded up, so the last fraction of the sheet still gets a pixel: 595.3 points at 2 pixels
    // each make 1191.
    QImage image(qCeil(sheet.width() * pixelsPerPoint), qCeil(sheet.height() * pixelsPerPoint),
                 QImage::Format_ARGB32_Premultiplied);
    // The page measures its text at 72 dots per inch, as on paper, whatever the scale.
    image.setDotsPerMeterX(2835);
    // 72 dots per inch are 72 × 39.37 = 2834.6 per metre. The scaling below already enlarges the
    // page, so at a higher resolution point-sized text would grow a second time and leave its
    // measured boxes.
    image.setDotsPerMeterY(2835);
    // A new `QImage` has undefined pixels, and a page shorter than the sheet doesn't paint over
    // all of them.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    // Set after the scaling, so it is in points. What a longer page has below the sheet is cut off
    // here, not scaled to fit.
    painter.setClipRect(QRectF(QPointF(0, 0), sheet));
    (void)paint(&painter, page, part);
    return image;
}

// Paints a document whole, without splitting it, and returns its paper width with the height it
// took, which can be more than one sheet. For print the page is stretched to a full sheet when it
// is shorter.
QSizeF paintDocument(QPainter* painter, const Workspace& books, const BusinessDocument& document, LocalDate today,
                     bool forPrint) {
    PaperRequest request;
    request.document = document;
    request.forPrint = forPrint;
    request.fillsPage = forPrint;
    request.paper = regionalPaper();
    // `request` is moved into the page, so from here on the paper is read from `page.request()`.
    const PaperPage page(books, std::move(request), today);
    return {paperWidth(page.request().paper), paint(painter, page, std::nullopt)};
}

} // namespace kelvo::DocumentPaper
