/*
 * Turns styled runs into a text document and measures it for the layouts around it. The
 * constructor installs an empty document and rebuild fills it, again after a change of theme or
 * layout direction, because fonts, colours and alignment are written into it as fixed values.
 * Alongside, `pieces_` records which stretch of the text got which font and role. Measuring lays
 * out the very document that is shown, so sizeHint has to put the widget's width back.
 */
#include "app/views/help/HelpText.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/l10n/L10n.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

HelpText::HelpText(std::vector<HelpRun> runs, Style style, QWidget* parent)
    : SelectableText(parent), runs_(std::move(runs)), style_(style) {
    auto document = std::make_unique<QTextDocument>();
    // Qt's default margin would move the text in from the widget's edges and add to its measured
    // size.
    document->setDocumentMargin(0);
    document->setUndoRedoEnabled(false);
    // Must come before rebuild(), which writes into the installed document.
    setDocument(std::move(document));
    setTextRole(style_.primary ? ColorRole::textPrimary : ColorRole::textSecondary);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(plainText());
    rebuild();
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, [this] {
        rebuild();
        update();
    });
}

QString HelpText::plainText() const {
    QString text;
    for (const HelpRun& run : runs_) text += run.text;
    return text;
}

void HelpText::rebuild() {
    // The document is filled again in place, so a selection made before a theme change stays.
    QTextDocument* document = this->document();
    document->clear();
    pieces_.clear();
    const QString plain = plainText();
    QTextCursor cursor(document);
    QTextBlockFormat block;
    // The text keeps its own writing direction, set at the interface's leading edge: an English
    // page in a right-to-left interface still reads left to right, its lines on the right. A
    // paragraph holding right-to-left letters at all reads right to left, also when it opens
    // with a key or a Latin word ("Ctrl+Z: …").
    const bool rightToLeft = std::any_of(plain.begin(), plain.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    block.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // AlignAbsolute stops Qt from swapping left and right in a right-to-left paragraph. Without
    // it, Arabic text in a left-to-right interface would go to the right edge.
    block.setAlignment((layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    if (style_.lineSpacing > 0) block.setLineHeight(style_.lineSpacing, QTextBlockFormat::LineDistanceHeight);
    cursor.setBlockFormat(block);
    const ColorRole base = style_.primary ? ColorRole::textPrimary : ColorRole::textSecondary;
    document->setDefaultFont(Theme::system(style_.size, style_.weight));
    int at = 0;
    for (const HelpRun& run : runs_) {
        QFont font = Theme::system(style_.size, style_.weight);
        ColorRole role = base;
        if (run.strong) {
            font = Theme::system(style_.size, QFont::DemiBold);
            role = ColorRole::textPrimary;
        }
        // Code comes after strong and replaces its font, so strong code is not set bold. Italics
        // and tracking follow because they adjust whichever font was chosen. At size 13 code is
        // set at 12.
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
        // Offsets count the QChars of plainText(): the runs "Press " and "Esc" give 0 with length
        // 6, then 6 with length 3.
        pieces_.push_back(Piece{at, static_cast<int>(run.text.size()), font, role});
        at += static_cast<int>(run.text.size());
    }
    // A widget that has no width yet is laid out at 10000, wide enough to keep an ordinary
    // paragraph on one line.
    layOut(width() > 0 ? width() : 10000);
    updateGeometry();
}

QFont HelpText::fontAt(int position) const {
    for (const Piece& piece : pieces_) {
        // The end is exclusive, so in "Press Esc" position 6 belongs to the second run. A position
        // outside the text gets the base style.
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

int HelpText::firstBaseline() const {
    layOut(width() > 0 ? width() : 10000);
    const QTextLayout* layout = document()->firstBlock().layout();
    if (layout && layout->lineCount() > 0) {
        const QTextLine line = layout->lineAt(0);
        return static_cast<int>(std::lround(layout->position().y() + line.y() + line.ascent()));
    }
    // Without a laid-out line, the base font's ascent stands in.
    return QFontMetrics(Theme::system(style_.size, style_.weight)).ascent();
}

QSize HelpText::sizeHint() const {
    layOut(10000);
    // Rounded up, because a width cut from 100.2 to 100 could wrap the last word. The floor of 1
    // below covers empty text.
    const int ideal = static_cast<int>(std::ceil(document()->idealWidth()));
    const int wide = std::max(ideal, 1);
    const int high = heightForWidth(wide);
    // Undoes the trial layouts, so asking for a hint leaves the text wrapped as it is shown.
    layOut(width() > 0 ? width() : wide);
    return {wide, high};
}

QSize HelpText::minimumSizeHint() const {
    // One line high and at most 40 wide, so a layout may squeeze the text; heightForWidth then
    // gives the height it needs.
    return {std::min(sizeHint().width(), 40), QFontMetrics(Theme::system(style_.size, style_.weight)).height()};
}

void HelpText::focusOutEvent(QFocusEvent* event) {
    SelectableText::focusOutEvent(event);
    clearSelection();
}

void HelpText::changeEvent(QEvent* event) {
    SelectableText::changeEvent(event);
    // The alignment in the document was taken from the old direction.
    if (event->type() == QEvent::LayoutDirectionChange) rebuild();
}

} // namespace kelvo

#include "moc_HelpText.cpp"
