/*
 * Parses a reply's text into blocks and shows them as a column of widgets: neighbouring paragraphs
 * and lists share one selectable document, while a code block, a table or a caret on its own line
 * gets a widget to itself. Each change parses the whole text again, and the rebuild compares new
 * pieces with old ones by position, so a piece that did not change keeps its widget. Tables are
 * measured once when made and painted by hand. One with up to three columns wraps its cells to the
 * width given, and a wider one scrolls sideways and offers its content as CSV.
 */
#include "app/views/chat/ReplyText.h"

#include <algorithm>
#include <cmath>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/chat/model/ReplyTextModel.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/SelectableText.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/layout/ScrollFade.h"

namespace kelvo {

namespace {

using ReplyTextModel::Run;

QString q(const std::string& text) { return QString::fromStdString(text); }

// The character format of a run over `base`, in the theme's colours of now.
QTextCharFormat formatOf(const Run& run, const QFont& base, ColorRole role) {
    // The order of the steps matters: code replaces the whole font, so weight, italics and
    // strike-out come after it, and a link sets its colour last to win over the role's.
    QTextCharFormat format;
    QFont font = base;
    // Code is set one pixel smaller than the text around it. A font sized in points reports a
    // pixel size of -1, so 12 stands in then.
    if (run.code) font = Theme::amount(base.pixelSize() > 0 ? base.pixelSize() - 1 : 12);
    if (run.strong) font.setWeight(QFont::DemiBold);
    if (run.emphasis) font.setItalic(true);
    if (run.strike) font.setStrikeOut(true);
    format.setFont(font);
    format.setForeground(Theme::color(role));
    if (run.code) format.setBackground(Painting::tinted(ColorRole::bgActive, 0.6));
    if (!run.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(run.link);
        format.setForeground(Theme::color(ColorRole::accentText));
        format.setFontUnderline(true);
    }
    return format;
}

void insertRuns(QTextCursor& cursor, const QString& text, const QFont& font, ColorRole role) {
    // Each run brings its own complete format, so bold or link styling does not carry over into
    // the run after it.
    for (const Run& run : ReplyTextModel::inlineRuns(text)) cursor.insertText(run.text, formatOf(run, font, role));
}

// On its own line the caret stands alone; after text a space keeps it off the last word. Either
// way it is part of the document's text.
void insertCaret(QTextCursor& cursor, const QFont& font, bool ownLine) {
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(Theme::color(ColorRole::accentText));
    cursor.insertText(ownLine ? QStringLiteral("▍") : QStringLiteral(" ▍"), format);
}

// A new paragraph of the document: the first fills the empty block the document starts with.
void startBlock(QTextCursor& cursor, bool& first, double top, double indent) {
    QTextBlockFormat format;
    // The margin above separates a block from the one before it, so the first block gets none and
    // the text starts flush with the top of its widget.
    format.setTopMargin(first ? 0 : top);
    format.setLayoutDirection(Qt::LayoutDirectionAuto);
    format.setAlignment(Qt::AlignLeading);
    if (indent > 0) {
        // A hanging indent: the left margin moves the whole paragraph in, and the equal negative
        // text indent pulls its first line back out for the marker. With an indent of 20 the
        // marker starts at 0 and wrapped lines at 20.
        format.setLeftMargin(indent);
        format.setTextIndent(-indent);
        // Only a first tab stop; the list code replaces it with one at the indent, where the
        // item's text begins.
        format.setTabPositions({QTextOption::Tab(0, QTextOption::LeftTab)});
    }
    // Inserting a block here for the first paragraph would leave the document's own empty block
    // above it as a blank line.
    if (first)
        cursor.setBlockFormat(format);
    else
        cursor.insertBlock(format);
    first = false;
}

// The document of a run of paragraphs and lists; `caret` is the block whose end gets it.
std::unique_ptr<QTextDocument> textDocument(const std::vector<ChatBlock>& blocks, std::optional<std::size_t> caret) {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    const QFont font = Theme::ui();
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    bool first = true;
    const QFontMetricsF metrics(font);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const ChatBlock& block = blocks[b];
        // False for every block when there is no caret, since an empty optional never equals an
        // index.
        const bool caretHere = caret == b;
        if (block.kind == ChatBlock::Kind::paragraph) {
            startBlock(cursor, first, 10, 0);
            insertRuns(cursor, q(block.text), font, ColorRole::textPrimary);
            if (caretHere) insertCaret(cursor, font, false);
            continue;
        }
        // A list: the marker in at least 12 points, 8 before the item's text; wrapped lines
        // stand under the text.
        const bool numbered = block.kind == ChatBlock::Kind::numbered;
        // The widest marker sets the indent for the whole list, so its items line up. A list that
        // starts at 9 with three items has the markers 9., 10. and 11., and is measured by the
        // wider ones.
        double markerWidth = 12;
        for (std::size_t i = 0; i < block.items.size(); ++i) {
            const QString marker = numbered ? QString::number(block.start + static_cast<int>(i)) + u'.' : QStringLiteral("•");
            markerWidth = std::max(markerWidth, metrics.horizontalAdvance(marker));
        }
        // Rounded up so that the widest marker still ends before the tab stop; otherwise the tab
        // would jump past it. Markers of 12 points or less give an indent of 20.
        const double indent = std::ceil(markerWidth) + 8;
        for (std::size_t i = 0; i < block.items.size(); ++i) {
            startBlock(cursor, first, i == 0 ? 10 : 5, indent);
            QTextBlockFormat format = cursor.blockFormat();
            format.setTabPositions({QTextOption::Tab(indent, QTextOption::LeftTab)});
            // Must be set before the marker and its tab go in, and on this block alone: the next
            // item starts from a fresh format in startBlock.
            cursor.setBlockFormat(format);
            QTextCharFormat markerFormat;
            markerFormat.setFont(font);
            markerFormat.setForeground(Theme::color(ColorRole::textTertiary));
            const QString marker = numbered ? QString::number(block.start + static_cast<int>(i)) + u'.' : QStringLiteral("•");
            cursor.insertText(marker + u'\t', markerFormat);
            insertRuns(cursor, q(block.items[i]), font, ColorRole::textPrimary);
            // The caret of a list goes after its last item.
            if (caretHere && i + 1 == block.items.size()) insertCaret(cursor, font, false);
        }
    }
    return document;
}

std::unique_ptr<QTextDocument> codeDocument(const std::string& code) {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setDefaultFont(Theme::amount(11.5));
    QTextCursor cursor(document.get());
    QTextCharFormat format;
    format.setFont(Theme::amount(11.5));
    format.setForeground(Theme::color(ColorRole::textPrimary));
    QTextBlockFormat block;
    // Code reads left to right even in a right-to-left reply. The format is set before the text
    // goes in, because line feeds in inserted text start new blocks that take over the current
    // block's format.
    block.setLayoutDirection(Qt::LeftToRight);
    cursor.setBlockFormat(block);
    // Inserted as plain text: the code is shown exactly as written.
    cursor.insertText(q(code), format);
    return document;
}

// MARK: - Table grid

struct Cell {
    // The cell as written, markup included. It only decides whether the cell is empty; the text
    // drawn and measured comes from the runs.
    QString plain;
    std::vector<Run> runs;
};

// The grid of a table, painted cell by cell with text layouts of the cells' inline styles.
class TableGrid : public QWidget {
public:
    TableGrid(std::vector<std::string> header, std::vector<std::vector<std::string>> rows, QWidget* parent)
        : QWidget(parent) {
        ChatBlock table = ChatBlock::table(std::move(header), std::move(rows));
        count_ = ReplyTextModel::columns(table);
        amounts_ = ReplyTextModel::amountColumns(table);
        const auto cellsOf = [this](const std::vector<std::string>& source) {
            // Each row gets exactly count_ cells: a short row is filled up with empty ones and
            // cells beyond count_ are dropped. The loops over columns below index rows without
            // checking because of this.
            std::vector<Cell> cells(count_);
            for (std::size_t c = 0; c < count_ && c < source.size(); ++c) {
                cells[c].plain = q(source[c]);
                cells[c].runs = ReplyTextModel::inlineRuns(cells[c].plain);
            }
            return cells;
        };
        header_ = cellsOf(table.header);
        for (const auto& row : table.rows) body_.push_back(cellsOf(row));
        headerFont_ = Theme::system(11.5, QFont::DemiBold);
        textFont_ = Theme::system(12);
        amountFont_ = Theme::amount(11.5);
        // The width each column needs to show its widest cell on one line, header included,
        // measured with the font the cell is painted in. Rounded up so that laying a cell out at
        // this width does not wrap it by a fraction.
        for (std::size_t c = 0; c < count_; ++c) {
            double width = natural(header_[c], headerFont_);
            for (const auto& row : body_) width = std::max(width, natural(row[c], fontOf(c)));
            naturals_.push_back(std::ceil(width));
        }
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }

    // Decides the table's whole behaviour: up to three columns wrap within the width given, four
    // or more keep their natural widths and scroll.
    [[nodiscard]] bool wraps() const { return count_ <= 3; }
    [[nodiscard]] int naturalWidth() const { return widthAt(space_); }
    /// A table that scrolls sideways and is only a little wider than `room` narrows its side
    /// margins and the gaps between its columns alike, down to `narrowestSpace`, to show whole:
    /// cut by less than a column, it read as cut words at the box's edge rather than as a table
    /// that scrolls. A table wider still keeps its full spacing and scrolls.
    void fitTo(int room) {
        double space = fullSpace;
        const double over = widthAt(fullSpace) - room;
        if (over > 0) {
            // One step less for each gap and for both margins.
            const double narrowed = fullSpace - std::ceil(over / static_cast<double>(count_ + 1));
            // A table of n columns has n + 1 spaces. With 5 columns and 20 points too many, each
            // of the 6 spaces gives up 4 and the space becomes 6, which still fits. With 25 too
            // many each would give up 5, leaving less than the minimum, so the full 10 stays.
            if (narrowed >= narrowestSpace) space = narrowed;
        }
        if (space == space_) return;
        space_ = space;
        // The cached layout is known by its width alone, so a change of spacing has to drop it by
        // hand.
        cached_.reset();
        updateGeometry();
        // The scroll area does not resize its widget, so the grid has to take its new size itself.
        resize(sizeHint());
        update();
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return wraps(); }
    [[nodiscard]] int heightForWidth(int width) const override { return layoutFor(width).height; }
    [[nodiscard]] QSize sizeHint() const override {
        const int width = naturalWidth();
        return {width, layoutFor(width).height};
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const Layout layout = layoutFor(width());
        const QFontMetricsF header(headerFont_);
        // The steps of y here repeat the sums in layoutFor: 6 above and below the header, then for
        // each row a 1 point rule, 5, the row and 5. Change one and the other must follow, or rows
        // run past the widget's height.
        double y = 6;
        paintRow(painter, layout, header_, y, layout.headerHeight, headerFont_, true, event->rect());
        y += layout.headerHeight + 6;
        for (std::size_t r = 0; r < body_.size(); ++r) {
            // Rows run downwards, so the first one below the exposed area ends the work.
            if (y > event->rect().bottom() + 1) break;
            painter.fillRect(QRectF(0, y, width(), 1), Theme::color(ColorRole::border));
            y += 1 + 5;
            // Rows above the exposed area only advance y. The empty font passed for a body row is
            // not used, since paintRow picks each column's font itself.
            if (y + layout.rowHeights[r] >= event->rect().top())
                paintRow(painter, layout, body_[r], y, layout.rowHeights[r], QFont(), false, event->rect());
            y += layout.rowHeights[r] + 5;
        }
    }

private:
    // The side margins and the gaps between columns, in points.
    static constexpr double fullSpace = 10;
    static constexpr double narrowestSpace = 6;

    [[nodiscard]] int widthAt(double space) const {
        // Two side margins and one gap fewer than there are columns: three columns at a space of
        // 10 take 40 points besides their own widths.
        double width = space * (2 + (count_ > 0 ? static_cast<double>(count_ - 1) : 0));
        for (double each : naturals_) width += each;
        return static_cast<int>(std::ceil(width));
    }

    // The result for one width. The row heights follow the order of body_ and leave out the
    // padding and rules around the rows, while the total height includes them.
    struct Layout {
        std::vector<double> widths;
        int maxLines = 1;
        double headerHeight = 0;
        std::vector<double> rowHeights;
        int height = 0;
    };

    [[nodiscard]] const QFont& fontOf(std::size_t column) const { return amounts_[column] ? amountFont_ : textFont_; }

    // Shared by measuring and painting, so both break lines at the same places. The formats carry
    // fonts but no colour, which leaves the colour to the painter's pen.
    static void fill(QTextLayout& layout, const Cell& cell, const QFont& font) {
        layout.setText(cell.plain.isEmpty() ? QString() : ReplyTextModel::plainText(cell.runs));
        layout.setFont(font);
        QList<QTextLayout::FormatRange> ranges;
        // The ranges are laid end to end by the length of each run, so they match only while
        // plainText joins the runs' texts with nothing added between them.
        int at = 0;
        for (const Run& run : cell.runs) {
            QTextCharFormat format;
            QFont styled = font;
            if (run.strong) styled.setWeight(QFont::DemiBold);
            if (run.emphasis) styled.setItalic(true);
            if (run.strike) styled.setStrikeOut(true);
            // Only the families are taken over, so code in a cell keeps the cell's size and any
            // bold or italic set just before.
            if (run.code) styled.setFamilies(Theme::amount(font.pixelSize()).families());
            format.setFont(styled);
            ranges.push_back({at, static_cast<int>(run.text.size()), format});
            at += static_cast<int>(run.text.size());
        }
        layout.setFormats(ranges);
        QTextOption option;
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
    }

    static double natural(const Cell& cell, const QFont& font) {
        QTextLayout layout;
        fill(layout, cell, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // A width no cell is expected to reach, so the text stays on one line and its natural
        // width is the full one.
        if (line.isValid()) line.setLineWidth(1e6);
        layout.endLayout();
        return line.isValid() ? line.naturalTextWidth() : 0;
    }

    // The lines of a cell at `width`, at most `maxLines`, and their height.
    static double lines(const Cell& cell, const QFont& font, double width, int maxLines) {
        QTextLayout layout;
        fill(layout, cell, font);
        layout.beginLayout();
        double height = 0;
        for (int i = 0; i < maxLines; ++i) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
        // An empty cell still takes the height of one line of its font, so a row of empty cells
        // does not collapse.
        return std::max(height, QFontMetricsF(font).height());
    }

    [[nodiscard]] Layout layoutFor(int width) const {
        // Size queries and painting ask for the same width many times over, and each layout shapes
        // the text of every cell, so the last result is kept.
        if (cached_ && cachedWidth_ == width) return *cached_;
        Layout layout;
        // A table that scrolls keeps these widths whatever width is asked for, with one line to a
        // cell.
        layout.widths = naturals_;
        if (wraps()) {
            // A wrapping cell shows at most two lines; text beyond them is neither measured nor
            // painted.
            layout.maxLines = 2;
            const double available =
                std::max(0.0, width - space_ * (2 + (count_ > 0 ? static_cast<double>(count_ - 1) : 0)));
            double total = 0;
            for (double each : layout.widths) total += each;
            // Too wide: the widest columns give way first, down to an equal share.
            if (total > available && count_ > 0) {
                // Walks from the narrowest column up, sharing what is left among the columns still
                // to come. With 300 available for 50, 200 and 250, the first fits its share of 100
                // and keeps 50. The other two share 250, so the cap is 125 and the widths become
                // 50, 125 and 125.
                std::vector<double> sorted = naturals_;
                std::sort(sorted.begin(), sorted.end());
                double cap = available / static_cast<double>(count_);
                double fixed = 0;
                for (std::size_t i = 0; i < sorted.size(); ++i) {
                    const double share = (available - fixed) / static_cast<double>(sorted.size() - i);
                    if (sorted[i] <= share) {
                        fixed += sorted[i];
                        cap = share;
                        continue;
                    }
                    cap = share;
                    break;
                }
                // Rounded down so that the capped columns together do not exceed the room. Columns
                // below the cap keep their natural width.
                for (double& each : layout.widths) each = std::min(each, std::floor(cap));
            }
        }
        const auto rowHeight = [&](const std::vector<Cell>& cells, bool header) {
            double height = 0;
            for (std::size_t c = 0; c < count_; ++c) {
                const QFont& font = header ? headerFont_ : fontOf(c);
                height = std::max(height, lines(cells[c], font, layout.widths[c], layout.maxLines));
            }
            return std::ceil(height);
        };
        layout.headerHeight = rowHeight(header_, true);
        double height = 6 + layout.headerHeight + 6;
        for (const auto& row : body_) {
            layout.rowHeights.push_back(rowHeight(row, false));
            height += 1 + 5 + layout.rowHeights.back() + 5;
        }
        // A header of 16 and two rows of 15 give 6 + 16 + 6, then 26 for each row, which makes 80,
        // and 4 more below the last row make 84.
        layout.height = static_cast<int>(std::ceil(height)) + 4;
        cached_ = layout;
        cachedWidth_ = width;
        return layout;
    }

    void paintRow(QPainter& painter, const Layout& layout, const std::vector<Cell>& cells, double y, double height,
                  const QFont& headerFont, bool header, const QRect& exposed) const {
        if (y > exposed.bottom() + 1 || y + height < exposed.top()) return;
        double x = space_;
        painter.setPen(Theme::color(header ? ColorRole::textPrimary : ColorRole::textSecondary));
        for (std::size_t c = 0; c < count_; ++c) {
            const QFont& font = header ? headerFont : fontOf(c);
            QTextLayout text;
            fill(text, cells[c], font);
            text.beginLayout();
            double lineY = 0;
            const double columnWidth = layout.widths[c];
            for (int i = 0; i < layout.maxLines; ++i) {
                QTextLine line = text.createLine();
                if (!line.isValid()) break;
                line.setLineWidth(columnWidth);
                const double used = line.naturalTextWidth();
                // Amounts stand at the far edge of their column so that their ends line up: a text
                // 50 wide in a column of 80 starts at 30.
                const double offset = amounts_[c] ? columnWidth - used : 0;
                line.setPosition(QPointF(offset, lineY));
                lineY += line.height();
            }
            text.endLayout();
            QRectF box(x, y, columnWidth, height);
            // Mirrors the column's place in the grid: in a grid 300 wide, a column of 80 that
            // would start at 10 starts at 210 instead.
            if (layoutDirection() == Qt::RightToLeft) box.moveLeft(width() - x - columnWidth);
            // A right-to-left table mirrors the alignment within the cell too.
            QPointF origin = box.topLeft();
            if (layoutDirection() == Qt::RightToLeft && text.lineCount() > 0) {
                for (int i = 0; i < text.lineCount(); ++i) {
                    QTextLine line = text.lineAt(i);
                    const double used = line.naturalTextWidth();
                    line.setPosition(QPointF(amounts_[c] ? 0 : columnWidth - used, line.position().y()));
                }
            }
            painter.save();
            // Keeps a cell's drawing out of its neighbours, with one point of slack for glyphs
            // that reach slightly over their box.
            painter.setClipRect(box.adjusted(-1, -1, 1, 1));
            text.draw(&painter, origin);
            painter.restore();
            x += columnWidth + space_;
        }
    }

    std::size_t count_ = 0;
    std::vector<bool> amounts_;
    std::vector<Cell> header_;
    std::vector<std::vector<Cell>> body_;
    std::vector<double> naturals_;
    double space_ = fullSpace;
    QFont headerFont_;
    QFont textFont_;
    QFont amountFont_;
    // Mutable because const size queries fill it as well as painting. It holds a single layout,
    // the one for cachedWidth_.
    mutable std::optional<Layout> cached_;
    mutable int cachedWidth_ = -1;
};

} // namespace

SelectableText* chatText(QWidget* parent) {
    auto* text = new SelectableText(parent);
    text->onLink = [](const QUrl& url) {
        // A link that opensLink turns down does nothing when clicked; the others go to the
        // system's handler for their address.
        if (ReplyTextModel::opensLink(url)) QDesktopServices::openUrl(url);
    };
    return text;
}

// MARK: - ReplyText

// One piece of a reply: the blocks it shows and its widget.
struct ReplyText::Piece {
    enum class Kind { text, code, table, caret };
    Kind kind = Kind::text;
    // Several blocks only for text; a code or table piece holds exactly one, and a caret piece
    // none.
    std::vector<ChatBlock> blocks;
    // Counted within this piece, not within the reply. For a paragraph, a code block, a paragraph
    // and a list with the caret in the list, the third piece has the caret at 1.
    std::optional<std::size_t> caret;
    // Turns null if the widget is deleted elsewhere, and rebuild then makes a new one instead of
    // reusing the piece.
    QPointer<QWidget> widget;
};

ReplyText::ReplyText(ViewContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    column_ = ChatParts::column(this, 10);
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, [this] {
        // The documents hold colours: made again in the new look.
        pieces_.clear();
        const std::vector<ChatBlock> blocks = blocks_;
        rebuild(blocks, writing_);
    });
}

void ReplyText::setText(const std::string& text, bool writing) {
    // The first call builds even if its arguments equal the fields' starting values. The end of
    // writing with unchanged text also gets through, since the caret may have to go.
    if (built_ && text == text_ && writing == writing_) return;
    built_ = true;
    text_ = text;
    rebuild(ChatBlock::parse(text), writing);
}

int ReplyText::heightForWidth(int width) const { return ChatParts::heightAt(column_, width); }

void ReplyText::rebuild(const std::vector<ChatBlock>& blocks, bool writing) {
    blocks_ = blocks;
    writing_ = writing;
    const ReplyTextModel::Caret caret = ReplyTextModel::caret(blocks, writing);
    // The pieces wanted: runs of paragraphs and lists share one selectable text.
    std::vector<std::shared_ptr<Piece>> wanted;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const ChatBlock& block = blocks[b];
        Piece::Kind kind = block.kind == ChatBlock::Kind::table  ? Piece::Kind::table
                           : block.kind == ChatBlock::Kind::code ? Piece::Kind::code
                                                                 : Piece::Kind::text;
        if (kind == Piece::Kind::text && !wanted.empty() && wanted.back()->kind == Piece::Kind::text) {
            wanted.back()->blocks.push_back(block);
        } else {
            auto piece = std::make_shared<Piece>();
            piece->kind = kind;
            piece->blocks.push_back(block);
            wanted.push_back(piece);
        }
        // The block was just added at the end of the last piece, so its index there is the piece's
        // size less one.
        if (caret.inBlock == b) wanted.back()->caret = wanted.back()->blocks.size() - 1;
    }
    if (caret.ownLine) {
        auto piece = std::make_shared<Piece>();
        piece->kind = Piece::Kind::caret;
        wanted.push_back(piece);
    }
    // A table's columns run in the reply's own direction, whatever the interface's.
    const std::optional<bool> direction = ReplyTextModel::readsRightToLeft(blocks);
    // Pieces that show the same blocks keep their widgets.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // Compared by position: text that grows at its end usually leaves the earlier pieces
        // equal, so they keep their selection and scroll position. A piece that gains or loses the
        // caret counts as changed, because the caret is part of its document.
        if (i < pieces_.size() && pieces_[i]->widget && pieces_[i]->kind == wanted[i]->kind &&
            pieces_[i]->blocks == wanted[i]->blocks && pieces_[i]->caret == wanted[i]->caret) {
            // Takes over the old piece object itself, not a copy: the clean-up further down tells
            // kept pieces from dropped ones by pointer.
            wanted[i] = pieces_[i];
            continue;
        }
        QWidget* widget = nullptr;
        switch (wanted[i]->kind) {
        case Piece::Kind::text: {
            auto* text = chatText(this);
            text->setDocument(textDocument(wanted[i]->blocks, wanted[i]->caret));
            widget = text;
            break;
        }
        case Piece::Kind::code: {
            auto* box = new ChatParts::Box({ColorRole::bgActive, 0.6, std::nullopt, 1, 6, false}, this);
            auto* inner = ChatParts::column(box, 0);
            inner->setContentsMargins(8, 8, 8, 8);
            auto* code = chatText(box);
            code->setDocument(codeDocument(wanted[i]->blocks.front().text));
            inner->addWidget(code);
            widget = box;
            break;
        }
        case Piece::Kind::table:
            widget = new ReplyTable(context_, wanted[i]->blocks.front().header, wanted[i]->blocks.front().rows, this);
            break;
        case Piece::Kind::caret:
            widget = ChatParts::label(QStringLiteral("▍"), Theme::ui(), ColorRole::accentText, false, this);
            break;
        }
        wanted[i]->widget = widget;
    }
    // Runs over kept tables too, since text that arrives later can change the direction of the
    // whole reply. Without a direction of its own, a table goes back to inheriting its parent's.
    for (const auto& piece : wanted) {
        if (piece->kind != Piece::Kind::table) continue;
        if (direction)
            piece->widget->setLayoutDirection(*direction ? Qt::RightToLeft : Qt::LeftToRight);
        else
            piece->widget->unsetLayoutDirection();
    }
    // Widgets no longer wanted go; the column is laid out again in the wanted order.
    for (const auto& old : pieces_) {
        const bool kept = std::any_of(wanted.begin(), wanted.end(), [&](const auto& piece) { return piece == old; });
        if (!kept && old->widget) delete old->widget.data();
    }
    while (column_->count() > 0) delete column_->takeAt(0);
    // Emptying the column deleted only its layout items, so the widgets of kept pieces are still
    // there to be added again.
    for (const auto& piece : wanted) column_->addWidget(piece->widget);
    pieces_ = std::move(wanted);
    updateGeometry();
}

// MARK: - ReplyTable

ReplyTable::ReplyTable(ViewContext& context, std::vector<std::string> header, std::vector<std::vector<std::string>> rows,
                       QWidget* parent)
    : QWidget(parent) {
    // Has to come first: the header and rows are moved into the grid on the next line.
    const std::string csv = ChatBlock::csv(header, rows);
    // Made without a parent; the scroll area or the box adopts it below, depending on whether the
    // table scrolls.
    auto* grid = new TableGrid(std::move(header), std::move(rows), nullptr);
    grid_ = grid;
    grid_->setObjectName(QStringLiteral("replyTableGrid"));
    scrolls_ = !grid->wraps();
    auto* column = ChatParts::column(this, 4);
    auto* box = new ChatParts::Box({ColorRole::bgElevated, 1, ColorRole::border, 1, 8, false}, this);
    auto* inner = ChatParts::column(box, 0);
    inner->setContentsMargins(1, 1, 1, 1);
    if (scrolls_) {
        auto* scroller = new ScrollArea(context, ScrollArea::Axis::horizontal, true, box);
        scroller->setWidget(grid_);
        scroller->setFrameShape(QFrame::NoFrame);
        // The grid keeps its natural width instead of being squeezed into the visible part, which
        // is what gives the area something to scroll.
        scroller->setWidgetResizable(false);
        grid_->resize(grid_->sizeHint());
        scroller_ = scroller;
        scroller->setFixedHeight(grid_->sizeHint().height());
        // The columns cut at the box's edge fade out there, so a table wider than the reply
        // shows it scrolls sideways, scroll bar or not.
        new ScrollFade(scroller, ColorRole::bgElevated, Qt::Horizontal);
        inner->addWidget(scroller);
    } else {
        grid_->setParent(box);
        inner->addWidget(grid_);
    }
    column->addWidget(box);
    if (scrolls_) {
        auto* copy = new ChatParts::TextButton(kelvo::tr("Copy as CSV"), Theme::system(11), ColorRole::textTertiary, this);
        copy->setObjectName(QStringLiteral("copyTable"));
        copy->setSymbol(QStringLiteral("tablecells"), 11, 4);
        // The CSV is captured by value, as the button outlives this constructor.
        copy->onClick = [copy, csv] {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(QString::fromStdString(csv));
            copy->setText(kelvo::tr("Copied"));
        };
        copy_ = copy;
        column->addWidget(copy, 0, Qt::AlignLeading);
    }
}

int ReplyTable::scrollerHeight(int width) const {
    auto* scroller = static_cast<QScrollArea*>(scroller_);
    int height = grid_->sizeHint().height();
    // The sideways bar takes its room only when the grid is wider than the table's box.
    if (grid_->sizeHint().width() > width - 2 && scroller->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        height += scroller->horizontalScrollBar()->sizeHint().height();
    return height;
}

int ReplyTable::heightForWidth(int width) const {
    // Adds up what the constructor built: the box's margins of 1 above and below, the scroller,
    // the column's spacing of 4 and the copy button. A scroller of 120 and a button of 16 give
    // 142.
    if (scrolls_) return 2 + scrollerHeight(width) + 4 + copy_->sizeHint().height();
    return 2 + grid_->heightForWidth(width - 2);
}

void ReplyTable::resizeEvent(QResizeEvent* event) {
    if (scrolls_) {
        // Goes before the height is worked out: narrower spacing can make the grid fit, and then
        // no room is kept for the scroll bar. The 2 is the box's margin on both sides.
        static_cast<TableGrid*>(grid_)->fitTo(width() - 2);
        const int height = scrollerHeight(width());
        // Setting a fixed height starts another layout pass, so it is done only when the height
        // really changes.
        if (scroller_->height() != height) scroller_->setFixedHeight(height);
    }
    QWidget::resizeEvent(event);
}

QSize ReplyTable::sizeHint() const {
    // A scrolling table asks for 600 points at most and scrolls the rest. The height is then
    // worked out for the real width once the table has one, and for this preferred width before
    // that.
    const int width = scrolls_ ? std::min(grid_->sizeHint().width() + 2, 600) : grid_->sizeHint().width() + 2;
    return {width, heightForWidth(this->width() > 0 ? this->width() : width)};
}

} // namespace kelvo
