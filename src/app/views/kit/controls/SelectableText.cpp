#include "app/views/kit/controls/SelectableText.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {

// Blocks in a face that reports a taller line than its letters take (the Arabic face's ~2.1
// em) step their lines at `TextBlock::lineStep`, as the kit's labels do. A shortened line
// keeps its ascent and gives up descent, so the document keeps that much room below its last
// line for the marks under it. A block whose owner set a line height keeps it.
void stepLines(QTextDocument& document) {
    double lastGiven = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lastGiven = 0;
        QTextBlockFormat format = block.blockFormat();
        if (format.lineHeightType() != QTextBlockFormat::SingleHeight) continue;
        const QFont font = block.charFormat().font().resolve(document.defaultFont());
        const double spacing = QFontMetricsF(font).lineSpacing();
        const double step = TextBlock::lineStep(font, spacing);
        if (step >= spacing) continue;
        format.setLineHeight(100.0 * step / spacing, QTextBlockFormat::ProportionalHeight);
        QTextCursor(block).setBlockFormat(format);
        lastGiven = spacing - step;
    }
    if (lastGiven <= 0) return;
    // The layout leaves the last block's own bottom margin out of the document's height; the
    // root frame's counts.
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setBottomMargin(frame.bottomMargin() + std::ceil(lastGiven));
    document.rootFrame()->setFrameFormat(frame);
}

} // namespace

SelectableText::SelectableText(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setCursor(Qt::IBeamCursor);
}

SelectableText::~SelectableText() = default;

void SelectableText::setDocument(std::unique_ptr<QTextDocument> document) {
    document_ = std::move(document);
    if (document_) stepLines(*document_);
    anchor_ = cursor_ = -1;
    updateGeometry();
    update();
}

void SelectableText::setTextRole(ColorRole role) {
    textRole_ = role;
    update();
}

void SelectableText::clearSelection() {
    if (anchor_ == cursor_) return;
    anchor_ = cursor_ = -1;
    update();
}

void SelectableText::layOut(int width) const {
    if (document_ && document_->textWidth() != width) document_->setTextWidth(width);
}

int SelectableText::heightForWidth(int width) const {
    if (!document_) return 0;
    layOut(std::max(width, 1));
    return static_cast<int>(std::ceil(document_->size().height()));
}

QSize SelectableText::sizeHint() const {
    if (!document_) return {0, 0};
    const int width = this->width() > 0 ? this->width() : 320;
    return {static_cast<int>(std::ceil(document_->idealWidth())), heightForWidth(width)};
}

QSize SelectableText::minimumSizeHint() const { return {0, 0}; }

void SelectableText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut(width());
}

void SelectableText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange && document_) {
        QTextOption option = document_->defaultTextOption();
        option.setTextDirection(layoutDirection());
        document_->setDefaultTextOption(option);
    }
    QWidget::changeEvent(event);
}

void SelectableText::paintEvent(QPaintEvent* event) {
    if (!document_) return;
    layOut(width());
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(event->rect());
    context.palette.setColor(QPalette::Text, Theme::color(textRole_));
    if (anchor_ >= 0 && cursor_ >= 0 && anchor_ != cursor_) {
        QAbstractTextDocumentLayout::Selection shown;
        shown.cursor = QTextCursor(document_.get());
        shown.cursor.setPosition(anchor_);
        shown.cursor.setPosition(cursor_, QTextCursor::KeepAnchor);
        shown.format.setBackground(Painting::tinted(ColorRole::accent, 0.3));
        context.selections.push_back(shown);
    }
    document_->documentLayout()->draw(&painter, context);
}

int SelectableText::position(const QPoint& point) const {
    if (!document_) return -1;
    layOut(width());
    return std::max(0, document_->documentLayout()->hitTest(QPointF(point), Qt::FuzzyHit));
}

QString SelectableText::linkAt(const QPoint& point) const {
    return document_ && onLink ? document_->documentLayout()->anchorAt(QPointF(point)) : QString();
}

QString SelectableText::selectedText() const {
    if (!document_ || anchor_ < 0 || cursor_ < 0 || anchor_ == cursor_) return {};
    QTextCursor selection(document_.get());
    selection.setPosition(anchor_);
    selection.setPosition(cursor_, QTextCursor::KeepAnchor);
    QString text = selection.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void SelectableText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressedLink_ = linkAt(event->position().toPoint());
    anchor_ = cursor_ = position(event->position().toPoint());
    dragged_ = false;
    update();
}

void SelectableText::mouseMoveEvent(QMouseEvent* event) {
    if (onLink) setCursor(linkAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) return;
    const int at = position(event->position().toPoint());
    if (at != cursor_) {
        cursor_ = at;
        dragged_ = true;
        update();
    }
}

void SelectableText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // A link opens on a click, not on a drag that selects.
    const QString link = linkAt(event->position().toPoint());
    if (!dragged_ && !link.isEmpty() && link == pressedLink_ && onLink) onLink(QUrl(link));
    pressedLink_.clear();
}

void SelectableText::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!document_) return;
    QTextCursor word(document_.get());
    word.setPosition(position(event->position().toPoint()));
    word.select(QTextCursor::WordUnderCursor);
    anchor_ = word.anchor();
    cursor_ = word.position();
    update();
}

void SelectableText::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (const QString text = selectedText(); !text.isEmpty()) QGuiApplication::clipboard()->setText(text);
        return;
    }
    if (event->matches(QKeySequence::SelectAll) && document_) {
        anchor_ = 0;
        cursor_ = document_->characterCount() - 1;
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SelectableText::contextMenuEvent(QContextMenuEvent* event) { event->ignore(); }

} // namespace kelvo
