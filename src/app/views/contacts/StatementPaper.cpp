#include "app/views/kit/PaperFile.h"
#include "app/views/kit/PaperPDF.h"
#include "app/views/kit/PaperText.h"
#include "app/views/contacts/StatementPaper.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "app/views/kit/Painting.h"
#include "app/views/kit/ScriptFaces.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "core/agent/AgentTool.h"
#include "core/platform/FileIO.h"

namespace kelvo::StatementPaper {

namespace {

constexpr double sectionGap = 22;
constexpr double numberColumn = 110;
constexpr double minimumNumberColumn = 72;
constexpr double totalsWidth = 220;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A font of the page, chosen by the page's language rather than the interface's: Latin text in
// the interface's family, amounts in the monospaced one, Arabic, Japanese and Chinese letters
// from the Noto faces. Sized in pixels, as the kit's fonts are (points on the PDF's page).
QFont pageFont(AppLanguage language, double size, QFont::Weight weight = QFont::Normal, bool amount = false) {
    QStringList faces;
    if (amount) faces << QStringLiteral("JetBrains Mono");
    faces << QStringLiteral("Inter");
    QFont font;
    font.setFamilies(ScriptFaces::families(enumName(language), faces));
    font.setPixelSize(qRound(size));
    font.setWeight(weight);
    font.setKerning(true);
    if (amount) font.setStyleHint(QFont::Monospace);
    return font;
}

// Whether `language` writes its words in Latin letters, which the monospaced face has.
bool latinLetters(AppLanguage language) {
    return language != AppLanguage::ar && language != AppLanguage::ja && language != AppLanguage::zh;
}

// Lays the page out from the top, painting as it goes when it has a painter. Every rectangle is
// worked out left to right and mirrored for a right-to-left page when drawn.
class Layout {
public:
    Layout(QPainter* painter, const StatementPage& page, bool forPrint, double width)
        : painter_(painter), page_(page), print_(forPrint), width_(width), margin_(forPrint ? 48 : 24),
          inner_(std::max(0.0, width - 2 * margin_)) {
        numberColumn_ = figureColumn();
        if (print_) {
            primary_ = QColor(Qt::black);
            secondary_ = QColor::fromRgbF(0.42f, 0.42f, 0.42f);
            rule_ = QColor::fromRgbF(0.86f, 0.86f, 0.86f);
        } else {
            primary_ = Theme::color(ColorRole::textPrimary);
            secondary_ = Theme::color(ColorRole::textTertiary);
            rule_ = Theme::color(ColorRole::border);
        }
    }

    double run() {
        double y = margin_;
        y = letterhead(y) + sectionGap;
        y = keyFigures(y) + sectionGap;
        y = table(y) + sectionGap;
        y = totals(y);
        if (!page_.stillOpen.empty()) y = stillOpen(y + sectionGap);
        if (!page_.payTo.empty()) {
            y += sectionGap;
            const double block = payToHeight();
            // As printed, the bank details sit at the foot of the page.
            if (print_) y = std::max(y, printMinimumHeight - margin_ - block);
            y = payTo(y);
        }
        const double height = y + margin_;
        return print_ ? std::max(height, printMinimumHeight) : height;
    }

private:
    [[nodiscard]] QFont system(double size, QFont::Weight weight = QFont::Normal) const {
        return pageFont(page_.language, size, weight);
    }
    [[nodiscard]] QFont amount(double size, QFont::Weight weight = QFont::Normal) const {
        return pageFont(page_.language, size, weight, true);
    }
    [[nodiscard]] QRectF visual(const QRectF& logical) const {
        if (!page_.rightToLeft) return logical;
        return QRectF(width_ - logical.right(), logical.top(), logical.width(), logical.height());
    }
    [[nodiscard]] static double lineHeight(const QFont& font) { return std::ceil(QFontMetricsF(font).height()); }

    // One line of text in `box`, at its leading or trailing edge, cut with an ellipsis where it
    // does not fit.
    void line(const QRectF& box, const QString& text, const QFont& font, const QColor& color, bool trailing = false) {
        if (!painter_) return;
        painter_->setFont(font);
        painter_->setPen(color);
        const bool right = trailing != page_.rightToLeft;
        QTextOption option(Qt::AlignVCenter | Qt::AlignAbsolute | (right ? Qt::AlignRight : Qt::AlignLeft));
        option.setTextDirection(page_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
        PaperText::draw(*painter_, visual(box), shown, option);
    }

    // A figure on one line in `box`, at its trailing (or leading) edge: whole, smaller where it
    // does not fit.
    void figure(const QRectF& box, const QString& text, const QFont& font, const QColor& color, bool trailing = true) {
        if (!painter_) return;
        const PaperText::Laid laid =
            PaperText::whole(text, font, box.width(), trailing ? PaperText::Align::trailing : PaperText::Align::leading,
                             page_.rightToLeft, page_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        painter_->save();
        painter_->setPen(color);
        PaperText::paint(*painter_, laid, QPointF(visual(box).left(), box.top() + (box.height() - laid.height) / 2));
        painter_->restore();
    }

    // A column's heading in `box` from its top, at its trailing edge: wrapped at its words and
    // smaller where one word is wider than the box, never cut; gives its height.
    double heading(const QRectF& box, const QString& text, const QFont& font, const QColor& color) {
        const PaperText::Laid laid =
            PaperText::heading(text, font, box.width(), PaperText::Align::trailing, page_.rightToLeft,
                               page_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (painter_) {
            painter_->save();
            painter_->setPen(color);
            PaperText::paint(*painter_, laid, QPointF(visual(box).left(), box.top()));
            painter_->restore();
        }
        return laid.height;
    }

    // `text` wrapped to `width` from `top` down; gives the bottom.
    double block(double left, double top, double width, const QString& text, const QFont& font, const QColor& color,
                 int maxLines = 0, bool trailing = false) {
        const QStringList lines = TextBlock::lines(font, text, std::max(1, static_cast<int>(width)), maxLines);
        const double height = lineHeight(font);
        double y = top;
        // An isolate cut by a line break is closed at the line's end and opened again on the
        // next line, so each line lays out on its own as the whole text would.
        QString open;
        for (const QString& shown : lines) {
            // A line broken after a " · " separator leaves it out, as the next line starts anew.
            QString kept = shown;
            while (kept.endsWith(QLatin1Char(' '))) kept.chop(1);
            if (kept.endsWith(QChar(0x00B7)) && &shown != &lines.back()) kept.chop(1);
            QString whole = open + kept;
            open.clear();
            for (const QChar c : whole) {
                if (c == QChar(0x2066) || c == QChar(0x2067) || c == QChar(0x2068))
                    open += c;
                else if (c == QChar(0x2069) && !open.isEmpty())
                    open.chop(1);
            }
            whole += QString(open.size(), QChar(0x2069));
            line(QRectF(left, y, width, height), whole, font, color, trailing);
            y += height;
        }
        return y;
    }

    void rule(double left, double top, double width, const QColor& color) {
        if (painter_) painter_->fillRect(visual(QRectF(left, top, width, 1)), color);
    }

    double letterhead(double top) {
        const QFont title = system(22, QFont::DemiBold);
        const QFont period = system(10);
        const double trailingWidth = std::max(Painting::textWidth(title, qs(page_.title)),
                                              Painting::textWidth(period, qs(page_.period)));
        const double right = margin_ + inner_;
        line(QRectF(right - trailingWidth, top, trailingWidth, lineHeight(title)), qs(page_.title), title, primary_, true);
        const double trailingBottom = top + lineHeight(title) + 4 + lineHeight(period);
        line(QRectF(right - trailingWidth, top + lineHeight(title) + 4, trailingWidth, lineHeight(period)),
             qs(page_.period), period, secondary_, true);

        double left = margin_;
        double leadingBottom = top;
        if (page_.logo) {
            QImage logo;
            logo.loadFromData(page_.logo->bytes().data(), static_cast<int>(page_.logo->size()));
            if (!logo.isNull() && logo.height() > 0) {
                const double aspect = static_cast<double>(logo.width()) / logo.height();
                double height = 36;
                double width = height * aspect;
                if (width > 150) {
                    width = 150;
                    height = width / aspect;
                }
                if (painter_) {
                    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
                    painter_->drawImage(visual(QRectF(left, top, width, height)), logo);
                }
                left += width + 12;
                leadingBottom = top + height;
            }
        }
        const double room = std::max(40.0, right - trailingWidth - 24 - left);
        const QFont name = system(13, QFont::DemiBold);
        const QFont small = system(9);
        double y = block(left, top, room, qs(page_.name), name, primary_, 2);
        for (const std::string& text : page_.letterhead) y = block(left, y + 3, room, qs(text), small, secondary_);
        return std::max({leadingBottom, y, trailingBottom});
    }

    double keyFigures(double top) {
        const std::size_t count = std::max<std::size_t>(page_.meta.size(), 1);
        const double gap = 16;
        const double width = (inner_ - gap * static_cast<double>(count - 1)) / static_cast<double>(count);
        const QFont title = system(9, QFont::Medium);
        double bottom = top;
        for (std::size_t i = 0; i < page_.meta.size(); ++i) {
            const StatementPage::Meta& meta = page_.meta[i];
            const double left = margin_ + static_cast<double>(i) * (width + gap);
            line(QRectF(left, top, width, lineHeight(title)), qs(meta.title), title, secondary_);
            const QFont value = system(11, meta.strong ? QFont::DemiBold : QFont::Normal);
            double y = top + lineHeight(title);
            for (std::size_t v = 0; v < meta.values.size(); ++v) {
                if (meta.figure) {
                    figure(QRectF(left, y + 3, width, lineHeight(value)), qs(meta.values[v]), value, primary_, false);
                    y += 3 + lineHeight(value);
                    continue;
                }
                // The first value (a name) wraps; the others (an e-mail address, which breaks
                // badly) shrink to eight tenths of their size, and one still too wide goes on
                // after its "@" on the next line: an address on paper is printed whole.
                if (v == 0) {
                    y = block(left, y + 3, width, qs(meta.values[v]), value, primary_, 2);
                    continue;
                }
                QString text = qs(meta.values[v]);
                QFont shrunk = value;
                const double full = Painting::textWidth(value, text);
                // Rounded down, so a value shrunk to fit does fit and stays on its one line.
                if (full > width) shrunk.setPixelSize(std::max(qRound(11 * 0.8), static_cast<int>(std::floor(11 * width / full))));
                const qsizetype at = text.indexOf(QLatin1Char('@'));
                if (Painting::textWidth(shrunk, text) > width && at >= 0) text.insert(at + 1, QLatin1Char('\n'));
                y = block(left, y + 3, width, text, shrunk, primary_);
            }
            bottom = std::max(bottom, y);
        }
        return bottom;
    }

    // A row: the date and document wrap over up to three lines in the room the two figure
    // columns leave; the figures sit on its first line.
    double tableRow(double top, const StatementPage::Row& row, bool header) {
        // Rows in the amounts' face throughout, so a document number copies out of the PDF whole;
        // a page whose words are not in Latin letters sets its date and document in the text face
        // instead, as the monospaced face's wide spaces would pull those words apart.
        const QFont figures = header ? system(9, QFont::Medium) : amount(10);
        const QFont font = header || latinLetters(page_.language) ? figures : system(10);
        const QColor color = header ? secondary_ : primary_;
        const double padding = header ? 6 : 7;
        const double first = std::max(0.0, inner_ - 2 * numberColumn_);
        const double labelWidth = std::max(1.0, first - 12);
        const double lineH = std::max(lineHeight(font), lineHeight(figures));
        double bottom = block(margin_, top + padding, labelWidth, qs(row.label), font, color, 3);
        const auto cell = [&](double left, const std::string& text) {
            const QRectF box(left, top + padding, numberColumn_, lineH);
            if (header)
                bottom = std::max(bottom, box.top() + heading(box, qs(text), figures, color));
            else
                figure(box, qs(text), figures, color);
        };
        cell(margin_ + first, row.amount);
        cell(margin_ + first + numberColumn_, row.balance);
        const double height = std::max(bottom - top, padding + lineH) + padding;
        rule(margin_, top + height - 1, inner_, rule_);
        return top + height;
    }

    // The figure columns: as wide as their widest figure or title, at least the least, so the
    // date and document keep the rest of the line, and never past a third of the line each (a
    // figure wider than that prints smaller, whole).
    [[nodiscard]] double figureColumn() const {
        const QFont figures = amount(10);
        const QFont titles = system(9, QFont::Medium);
        double widest = std::max(Painting::textWidth(titles, qs(page_.header.amount)),
                                 Painting::textWidth(titles, qs(page_.header.balance)));
        for (const StatementPage::Row& row : page_.rows)
            widest = std::max({widest, static_cast<double>(Painting::textWidth(figures, qs(row.amount))),
                               static_cast<double>(Painting::textWidth(figures, qs(row.balance)))});
        return std::max(minimumNumberColumn, std::min(std::ceil(widest) + 16, std::max(numberColumn, inner_ / 3)));
    }

    double table(double top) {
        double y = tableRow(top, page_.header, true);
        for (const StatementPage::Row& row : page_.rows) y = tableRow(y, row, false);
        return y;
    }

    [[nodiscard]] QFont totalFont(bool bold) const { return bold ? amount(13, QFont::DemiBold) : amount(11); }

    // The totals' column: 220 wide, wider (up to the whole line) where an amount needs it beside
    // a title of at least 100.
    [[nodiscard]] double totalsColumn() const {
        double widest = Painting::textWidth(totalFont(true), qs(page_.balanceDue));
        for (const auto& [title, figure] : page_.aging)
            widest = std::max(widest, static_cast<double>(Painting::textWidth(totalFont(false), qs(figure))));
        return std::min(inner_, std::max(totalsWidth, std::ceil(widest) + 8 + 100));
    }

    double totalLine(double top, const std::string& title, const std::string& shown, bool bold, double width) {
        const QFont titleFont = system(11, bold ? QFont::DemiBold : QFont::Normal);
        const QFont amountFont = totalFont(bold);
        const double height = std::max(lineHeight(titleFont), lineHeight(amountFont));
        const double left = margin_ + inner_ - width;
        const double amountWidth =
            std::min(width * 2 / 3, static_cast<double>(Painting::textWidth(amountFont, qs(shown))) + 1);
        line(QRectF(left, top, width - amountWidth - 8, height), qs(title), titleFont, bold ? primary_ : secondary_);
        figure(QRectF(left + width - amountWidth, top, amountWidth, height), qs(shown), amountFont, primary_);
        return top + height;
    }

    double totals(double top) {
        double y = top;
        const double width = totalsColumn();
        for (const auto& [title, shown] : page_.aging) y = totalLine(y, title, shown, false, width) + 5;
        QColor strong = primary_;
        strong.setAlphaF(strong.alphaF() * 0.6f);
        rule(margin_ + inner_ - width, y, width, strong);
        return totalLine(y + 1 + 5, page_.balanceTitle, page_.balanceDue, true, width);
    }

    double stillOpen(double top) {
        const QFont title = system(10, QFont::DemiBold);
        line(QRectF(margin_, top, inner_, lineHeight(title)), qs(page_.stillOpenTitle), title, primary_);
        return block(margin_, top + lineHeight(title) + 4, inner_, qs(page_.stillOpen), system(10), secondary_);
    }

    [[nodiscard]] double payToHeight() const {
        const QFont title = system(9, QFont::Medium);
        const QFont details = system(10);
        const auto lines = TextBlock::lines(details, qs(page_.payTo), std::max(1, static_cast<int>(inner_)));
        return 12 + lineHeight(title) + 3 + lineHeight(details) * static_cast<double>(lines.size());
    }

    double payTo(double top) {
        rule(margin_, top, inner_, rule_);
        const QFont title = system(9, QFont::Medium);
        const double y = top + 12;
        line(QRectF(margin_, y, inner_, lineHeight(title)), qs(page_.payToTitle), title, secondary_);
        return block(margin_, y + lineHeight(title) + 3, inner_, qs(page_.payTo), system(10), primary_);
    }

    QPainter* painter_;
    const StatementPage& page_;
    bool print_;
    double width_;
    double margin_;
    double inner_;
    double numberColumn_ = numberColumn;
    QColor primary_;
    QColor secondary_;
    QColor rule_;
};

} // namespace

double paint(QPainter* painter, const StatementPage& page, bool forPrint, double width) {
    const double height = Layout(nullptr, page, forPrint, width).run();
    if (!painter) return height;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->fillRect(QRectF(0, 0, width, height), forPrint ? QColor(Qt::white) : Theme::color(ColorRole::bgElevated));
    (void)Layout(painter, page, forPrint, width).run();
    painter->restore();
    return height;
}

std::string pdfBytes(const Workspace& books, const CustomerStatement& statement) {
    const StatementPage page = StatementPage::of(books, statement);
    const double height = paint(nullptr, page, true, printWidth);
    PaperPDF pdf(QPageSize(QSizeF(printWidth, height), QPageSize::Point),
                 QString::fromStdString(page.title + " · " + statement.contact.name));
    QPainter painter;
    if (!painter.begin(&pdf.writer())) return {};
    (void)paint(&painter, page, true, printWidth);
    painter.end();
    return pdf.bytes();
}

void writePDF(const Workspace& books, const CustomerStatement& statement, const std::filesystem::path& path) {
    const std::string bytes = pdfBytes(books, statement);
    if (bytes.empty()) throw ToolError("Couldn\u2019t make the PDF.");
    try {
        PaperFile::writePDF(path, bytes);
    } catch (const std::exception& error) {
        throw ToolError(error.what());
    }
}

} // namespace kelvo::StatementPaper

namespace kelvo {

StatementPaperView::StatementPaperView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("statementPaper"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    Painting::followTheme(this);
}

void StatementPaperView::setPage(std::optional<StatementPage> page) {
    page_ = std::move(page);
    updateGeometry();
    update();
}

int StatementPaperView::heightForWidth(int width) const {
    if (!page_) return 0;
    return static_cast<int>(std::ceil(StatementPaper::paint(nullptr, *page_, false, width)));
}

QSize StatementPaperView::sizeHint() const { return {672, heightForWidth(672)}; }

void StatementPaperView::paintEvent(QPaintEvent*) {
    if (!page_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The page in a rounded frame: clipped to its corners, outlined in the border colour.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.save();
    painter.setClipPath(frame);
    (void)StatementPaper::paint(&painter, *page_, false, width());
    painter.restore();
    painter.setPen(QPen(Theme::color(ColorRole::border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
}

} // namespace kelvo

#include "moc_StatementPaper.cpp"
