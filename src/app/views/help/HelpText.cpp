#include "app/views/help/HelpText.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

#include "app/l10n/L10n.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

HelpText::HelpText(std::vector<HelpRun> runs, Style style, QWidget* parent)
    : QWidget(parent), runs_(std::move(runs)), style_(style), document_(std::make_unique<QTextDocument>()) {
    document_->setDocumentMargin(0);
    document_->setUndoRedoEnabled(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
    setAccessibleName(plainText());
    rebuild();
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, [this] {
        rebuild();
        update();
    });
}

HelpText::~HelpText() = default;

QString HelpText::plainText() const {
    QString text;
    for (const HelpRun& run : runs_) text += run.text;
    return text;
}

void HelpText::rebuild() {
    document_->clear();
    pieces_.clear();
    const QString plain = plainText();
    QTextCursor cursor(document_.get());
    QTextBlockFormat block;
    // The text keeps its own writing direction, set at the interface's leading edge: an English
    // page in a right-to-left interface still reads left to right, its lines on the right.
    block.setLayoutDirection(plain.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    block.setAlignment((layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    if (style_.lineSpacing > 0) block.setLineHeight(style_.lineSpacing, QTextBlockFormat::LineDistanceHeight);
    cursor.setBlockFormat(block);
    const ColorRole base = style_.primary ? ColorRole::textPrimary : ColorRole::textSecondary;
    document_->setDefaultFont(Theme::system(style_.size, style_.weight));
    int at = 0;
    for (const HelpRun& run : runs_) {
        QFont font = Theme::system(style_.size, style_.weight);
        ColorRole role = base;
        if (run.strong) {
            font = Theme::system(style_.size, QFont::DemiBold);
            role = ColorRole::textPrimary;
        }
        if (run.code) {
            // Monospaced; in an Arabic interface the plain face, whose digits are of one width.
            font = L10n::language() == AppLanguage::ar ? Theme::system(style_.size - 1)
                                                       : Theme::amount(style_.size - 1);
            role = ColorRole::textPrimary;
        }
        if (run.emphasis) font.setItalic(true);
        if (style_.tracking != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style_.tracking);
        QTextCharFormat format;
        format.setFont(font);
        format.setForeground(Theme::color(role));
        cursor.insertText(run.text, format);
        pieces_.push_back(Piece{at, static_cast<int>(run.text.size()), font, role});
        at += static_cast<int>(run.text.size());
    }
    layOut(width() > 0 ? width() : 10000);
    updateGeometry();
}

QFont HelpText::fontAt(int position) const {
    for (const Piece& piece : pieces_) {
        if (position >= piece.from && position < piece.from + piece.length) return piece.font;
    }
    return Theme::system(style_.size, style_.weight);
}

ColorRole HelpText::roleAt(int position) const {
    for (const Piece& piece : pieces_) {
        if (position >= piece.from && position < piece.from + piece.length) return piece.role;
    }
    return style_.primary ? ColorRole::textPrimary : ColorRole::textSecondary;
}

QString HelpText::selectedText() const {
    if (anchor_ < 0 || anchor_ == cursor_) return {};
    QTextCursor selection(document_.get());
    selection.setPosition(anchor_);
    selection.setPosition(cursor_, QTextCursor::KeepAnchor);
    return selection.selectedText();
}

int HelpText::firstBaseline() const {
    layOut(width() > 0 ? width() : 10000);
    const QTextLayout* layout = document_->firstBlock().layout();
    if (layout && layout->lineCount() > 0) {
        const QTextLine line = layout->lineAt(0);
        return static_cast<int>(std::lround(layout->position().y() + line.y() + line.ascent()));
    }
    return QFontMetrics(Theme::system(style_.size, style_.weight)).ascent();
}

void HelpText::layOut(int width) const {
    if (document_->textWidth() != width) document_->setTextWidth(width);
}

int HelpText::heightForWidth(int width) const {
    layOut(std::max(width, 1));
    return static_cast<int>(std::ceil(document_->size().height()));
}

QSize HelpText::sizeHint() const {
    layOut(10000);
    const int ideal = static_cast<int>(std::ceil(document_->idealWidth()));
    const int wide = std::max(ideal, 1);
    const int high = heightForWidth(wide);
    layOut(width() > 0 ? width() : wide);
    return {wide, high};
}

QSize HelpText::minimumSizeHint() const {
    return {std::min(sizeHint().width(), 40), QFontMetrics(Theme::system(style_.size, style_.weight)).height()};
}

void HelpText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut(width());
}

void HelpText::paintEvent(QPaintEvent*) {
    layOut(width());
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Theme::color(style_.primary ? ColorRole::textPrimary : ColorRole::textSecondary));
    if (anchor_ >= 0 && anchor_ != cursor_) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = QTextCursor(document_.get());
        selection.cursor.setPosition(anchor_);
        selection.cursor.setPosition(cursor_, QTextCursor::KeepAnchor);
        QColor mark = Theme::color(ColorRole::accentMark);
        mark.setAlphaF(0.35);
        selection.format.setBackground(mark);
        context.selections.append(selection);
    }
    document_->documentLayout()->draw(&painter, context);
}

int HelpText::position(const QPoint& point) const {
    layOut(width());
    const int found = document_->documentLayout()->hitTest(QPointF(point), Qt::FuzzyHit);
    return found < 0 ? 0 : found;
}

void HelpText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    anchor_ = cursor_ = position(event->position().toPoint());
    update();
}

void HelpText::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) return;
    cursor_ = position(event->position().toPoint());
    update();
}

void HelpText::mouseDoubleClickEvent(QMouseEvent* event) {
    QTextCursor word(document_.get());
    word.setPosition(position(event->position().toPoint()));
    word.select(QTextCursor::WordUnderCursor);
    anchor_ = word.anchor();
    cursor_ = word.position();
    update();
}

void HelpText::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (const QString text = selectedText(); !text.isEmpty()) QApplication::clipboard()->setText(text);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        anchor_ = 0;
        cursor_ = static_cast<int>(plainText().size());
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpText::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (anchor_ != cursor_) {
        anchor_ = cursor_ = -1;
        update();
    }
}

void HelpText::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) rebuild();
}

} // namespace kelvo

#include "moc_HelpText.cpp"
