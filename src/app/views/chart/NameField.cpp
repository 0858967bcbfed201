#include "app/views/chart/NameField.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/TextBlock.h"

namespace kelvo {

namespace {
constexpr int maxLines = 3;
// The height of every one-line control.
constexpr int oneLineHeight = 30;
} // namespace

NameField::NameField(QWidget* parent) : FieldChrome(parent), editor_(new QPlainTextEdit(this)) {
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: none; padding: 0; }"));
    editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor_->setTabChangesFocus(true);
    editor_->document()->setDocumentMargin(0);
    editor_->setFont(Theme::ui());
    // The frame decides the height (one to three lines); the editor fills what it is given.
    editor_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    editor_->setMinimumSize(0, 0);
    editor_->installEventFilter(this);
    contentLayout()->addWidget(editor_);
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        fit();
        if (!setting_ && onEdited) onEdited(text());
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fit();
}

void NameField::setText(const QString& text, const QString& placeholder) {
    prompt_ = placeholder.isEmpty() ? QString() : trKit(placeholder.toStdString());
    placePrompt();
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Text, Theme::color(ColorRole::textPrimary));
    palette.setColor(QPalette::PlaceholderText, Theme::color(ColorRole::textTertiary));
    editor_->setPalette(palette);
    if (editor_->toPlainText() == text) return;
    setting_ = true;
    editor_->setPlainText(text);
    setting_ = false;
    fit();
}

QString NameField::text() const { return editor_->toPlainText(); }

int NameField::linesFor(int width) const {
    // The text's room: the field less the frame's inner space at either side.
    const int room = std::max(40, width - 20);
    const int lines = static_cast<int>(TextBlock::lines(editor_->font(), text(), room, maxLines + 1).size());
    return std::clamp(lines, 1, maxLines);
}

int NameField::shownLines() const {
    // Before its first layout the field is no width yet: it counts with the width it expects.
    return linesFor(testAttribute(Qt::WA_Resized) ? width() : expectedWidth_);
}

void NameField::setExpectedWidth(int width) {
    expectedWidth_ = width;
    fit();
}

int NameField::lineHeight() const {
    // The editor lays its lines out a whole line spacing apart.
    return static_cast<int>(std::ceil(QFontMetricsF(editor_->font()).lineSpacing()));
}

int NameField::verticalPadding() const {
    // One line sits in the middle of a field as tall as the other one-line controls: the Latin
    // faces leave room above and below it, the Arabic face's line takes nearly all of it, and a
    // fixed padding would make the field a third taller than the controls beside it.
    return std::max(0, (oneLineHeight - lineHeight()) / 2);
}

int NameField::heightForLines(int lines) const {
    return std::max(oneLineHeight, lines * lineHeight() + 2 * verticalPadding());
}

QSize NameField::sizeHint() const { return {240, height()}; }

QSize NameField::minimumSizeHint() const { return {120, height()}; }

void NameField::fit() {
    // The height follows the lines the text takes at the field's width now; a new height asks
    // the form to lay out again, which never changes the width, so this settles at once.
    const int padding = verticalPadding();
    if (contentLayout()->contentsMargins().top() != padding) contentLayout()->setContentsMargins(10, padding, 10, padding);
    const int wanted = heightForLines(shownLines());
    if (height() != wanted || minimumHeight() != wanted) {
        setFixedHeight(wanted);
        updateGeometry();
    }
    editor_->ensureCursorVisible();
}

void NameField::resizeEvent(QResizeEvent* event) {
    FieldChrome::resizeEvent(event);
    fit();
}

void NameField::placePrompt() {
    TextField::showPrompt(editor_, prompt_, layoutDirection());
}

void NameField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) placePrompt();
    FieldChrome::changeEvent(event);
}

bool NameField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            FieldChrome::setProps({event->type() == QEvent::FocusIn, FieldChrome::props().disabled});
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (onReturn) onReturn();
                return true;
            }
        }
    }
    return FieldChrome::eventFilter(watched, event);
}

} // namespace kelvo

#include "moc_NameField.cpp"
