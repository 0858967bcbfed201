#include "app/views/kit/controls/GrowingTextField.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {
// The frame's space above and below the text, and at either side of it.
constexpr int padding = 6;
constexpr int sides = 20;
} // namespace

GrowingTextField::GrowingTextField(QWidget* parent) : FieldChrome(parent), editor_(new QPlainTextEdit(this)) {
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: none; padding: 0; }"));
    editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor_->setTabChangesFocus(true);
    editor_->document()->setDocumentMargin(0);
    // The margin is set as an edit of the document: the field holds nothing the user typed to
    // take back, and Undo's key goes to the window's Undo.
    editor_->document()->clearUndoRedoStacks();
    editor_->setFont(Theme::ui());
    // The frame decides the height; the editor fills what it is given.
    editor_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    editor_->setMinimumSize(0, 0);
    editor_->installEventFilter(this);
    contentLayout()->addWidget(editor_);
    alignToLayout();
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        fit();
        if (!setting_ && onEdited) onEdited(text());
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(heightFor(1));
}

void GrowingTextField::setProps(const Props& props) {
    props_ = props;
    showPlaceholder();
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Text, Theme::color(ColorRole::textPrimary));
    palette.setColor(QPalette::PlaceholderText, Theme::color(ColorRole::textTertiary));
    editor_->setPalette(palette);
    if (editor_->toPlainText() != props.text) {
        setting_ = true;
        editor_->setPlainText(props.text);
        setting_ = false;
    }
    fit();
}

QString GrowingTextField::text() const { return editor_->toPlainText(); }

int GrowingTextField::shownLines() const {
    const int room = std::max(40, (testAttribute(Qt::WA_Resized) ? width() : 240) - sides);
    const int lines = static_cast<int>(TextBlock::lines(editor_->font(), text(), room, props_.maxLines + 1).size());
    const int most = std::max(1, props_.maxLines);
    return std::clamp(lines, std::clamp(props_.minLines, 1, most), most);
}

int GrowingTextField::heightFor(int lines) const {
    return std::max(30, TextBlock::height(editor_->font(), lines) + 2 * padding);
}

QSize GrowingTextField::sizeHint() const { return {240, height()}; }

QSize GrowingTextField::minimumSizeHint() const { return {120, height()}; }

void GrowingTextField::fit() {
    // A new height asks the form to lay out again, which never changes the width, so this
    // settles at once.
    const int wanted = heightFor(shownLines());
    if (height() != wanted || minimumHeight() != wanted) {
        setFixedHeight(wanted);
        updateGeometry();
        // Set during a resize the field had while hidden (the width a page gives it before it
        // shows), the new height comes with no resize of its own: the editor is laid out for it
        // when the field shows, not left at the height before.
        layout()->invalidate();
    }
    editor_->ensureCursorVisible();
}

void GrowingTextField::alignToLayout() {
    // The text keeps to the leading edge of the interface, as single-line fields do, whichever
    // way its own letters run.
    QTextOption option = editor_->document()->defaultTextOption();
    option.setAlignment(Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    editor_->document()->setDefaultTextOption(option);
}

void GrowingTextField::showPlaceholder() {
    const QString prompt = props_.placeholder.isEmpty() ? QString() : trKit(props_.placeholder.toStdString());
    // The caret of the empty field stands on the prompt's edge, as in a one-line field.
    TextField::showPrompt(editor_, prompt, layoutDirection());
}

void GrowingTextField::changeEvent(QEvent* event) {
    FieldChrome::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        alignToLayout();
        showPlaceholder();
    }
}

void GrowingTextField::resizeEvent(QResizeEvent* event) {
    FieldChrome::resizeEvent(event);
    fit();
}

bool GrowingTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            FieldChrome::setProps({event->type() == QEvent::FocusIn, FieldChrome::props().disabled});
        const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        const auto* key = keyEvent ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // In a text of several lines Return breaks the line, as the user reads it printed;
            // Ctrl+Return is left to the sheet, which saves with it.
            const bool breaks = props_.lineBreaks && !(key->modifiers() & Qt::ControlModifier);
            if (event->type() == QEvent::ShortcutOverride) {
                // Taken before the sheet's Return shortcut would save the half-typed address.
                if (breaks) event->accept();
                return breaks;
            }
            if (breaks) {
                editor_->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            if (!onReturn) return !props_.lineBreaks;
            onReturn();
            return true;
        }
    }
    return FieldChrome::eventFilter(watched, event);
}

} // namespace kelvo

#include "moc_GrowingTextField.cpp"
