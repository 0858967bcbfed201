#include "app/views/kit/controls/SearchField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/l10n/Tr.h"

namespace kelvo {

FindCommand::FindCommand() : QObject(qApp) {
    if (qApp) qApp->installEventFilter(this);
}

FindCommand& FindCommand::instance() {
    static FindCommand* command = new FindCommand();
    return *command;
}

void FindCommand::post() { Q_EMIT find(); }

QString FindCommand::shortcutText() { return QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText); }

bool FindCommand::eventFilter(QObject* watched, QEvent* event) {
    // A key press reaches the filter once per widget it is sent to; only the first, aimed at
    // a window's focus widget or the window itself, counts.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Find) && !key->isAutoRepeat()) {
            post();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {
constexpr int fieldHeight = 30;
constexpr int minWidth = 140;
constexpr int inset = 10;
constexpr int spacing = 6;
constexpr int glassSide = 14;
} // namespace

SearchField::SearchField(QWidget* parent)
    : QWidget(parent), editor_(new QLineEdit(this)),
      clearButton_(new SymbolButton(QStringLiteral("xmark.circle.fill"), 16, 11, Icons::Weight::regular, this)),
      iconButton_(new SymbolButton(QStringLiteral("magnifyingglass"), fieldHeight, 12, Icons::Weight::regular, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(fieldHeight);
    editor_->setObjectName(QStringLiteral("searchText"));
    editor_->setFrame(false);
    editor_->setFont(Theme::ui());
    editor_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        props_.text = text;
        refresh();
        if (onEdited) onEdited(text);
    });
    clearButton_->setObjectName(QStringLiteral("clearSearch"));
    clearButton_->setRole(ColorRole::textTertiary);
    clearButton_->onClick = [this] { clear(); };
    iconButton_->setObjectName(QStringLiteral("revealSearch"));
    iconButton_->onClick = [this] { reveal(); };
    connect(&FindCommand::instance(), &FindCommand::find, this, [this] {
        // A field behind the lock screen (disabled with the window's content) stays as it is.
        if (props_.respondsToFind && isVisible() && isEnabled()) reveal();
    });
    Painting::followTheme(this);
    refresh();
}

void SearchField::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    if (editor_->text() != props_.text) editor_->setText(props_.text);
    refresh();
}

bool SearchField::isIcon() const { return showsIcon(props_.folded, open_, props_.text); }

SearchField::Trailing SearchField::trailingItem() const { return trailing(props_.text, props_.respondsToFind, focused_); }

QSize SearchField::sizeHint() const { return isIcon() ? QSize(fieldHeight, fieldHeight) : QSize(240, fieldHeight); }

QSize SearchField::minimumSizeHint() const {
    return isIcon() ? QSize(fieldHeight, fieldHeight) : QSize(minWidth, fieldHeight);
}

int SearchField::wholePromptWidth(const QString& prompt) {
    // The line edit keeps a margin of its own on each side of its text and room for the caret.
    constexpr int editorMargins = 6;
    const int hint = Painting::textWidth(Theme::system(11), FindCommand::shortcutText());
    return inset + glassSide + spacing + Painting::textWidth(Theme::ui(), trKit(prompt.toStdString())) + editorMargins +
           spacing + hint + inset;
}

void SearchField::reveal() {
    open_ = true;
    refresh();
    // The field replaces the icon now; the focus follows once it is laid out and shown.
    QTimer::singleShot(0, this, [this] {
        editor_->setFocus(Qt::ShortcutFocusReason);
    });
}

void SearchField::clear() {
    if (props_.text.isEmpty()) giveUpFocus();
    setText(QString());
    open_ = false;
    refresh();
}

void SearchField::giveUpFocus() {
    // The keys go on as Tab takes them, to what follows the field (the list it searches): with
    // its focus only cleared, the window would give them straight back to the field.
    if (editor_->hasFocus()) focusNextChild();
    if (editor_->hasFocus()) editor_->clearFocus();
}

void SearchField::setText(const QString& text) {
    const bool changed = props_.text != text;
    props_.text = text;
    if (editor_->text() != text) editor_->setText(text);
    if (changed && onEdited) onEdited(text);
}

void SearchField::refresh() {
    const bool icon = isIcon();
    const QString prompt = trKit(props_.prompt.toStdString());
    const QString shownPrompt = TextField::shownPlaceholder(prompt, layoutDirection());
    if (editor_->placeholderText() != shownPrompt) editor_->setPlaceholderText(shownPrompt);
    // The prompt leaves the empty field when typing starts; a screen reader keeps it as the name,
    // and as the description Qt would take from the prompt drawn (with the space and the marks a
    // right-to-left field draws it with).
    if (const QString said = SpokenText::plain(prompt); editor_->accessibleName() != said) {
        editor_->setAccessibleName(said);
        editor_->setAccessibleDescription(said);
    }
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Text, Theme::color(ColorRole::textPrimary));
    palette.setColor(QPalette::PlaceholderText, Theme::color(ColorRole::textTertiary));
    editor_->setPalette(palette);
    iconHelp(iconButton_, prompt + QStringLiteral(" (") + FindCommand::shortcutText() + QLatin1Char(')'));
    iconHelp(clearButton_, kelvo::tr("Clear search"));
    editor_->setVisible(!icon);
    iconButton_->setVisible(icon);
    clearButton_->setVisible(!icon && trailingItem() == Trailing::clear);
    if (icon && editor_->hasFocus()) editor_->clearFocus();
    setMaximumWidth(icon ? fieldHeight : QWIDGETSIZE_MAX);
    setMinimumWidth(icon ? fieldHeight : minWidth);
    setSizePolicy(icon ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    updateGeometry();
    place();
    update();
}

void SearchField::place() {
    iconButton_->setGeometry(0, 0, fieldHeight, fieldHeight);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int trailingWidth = 0;
    if (trailingItem() == Trailing::clear) trailingWidth = 16;
    else if (trailingItem() == Trailing::hint)
        trailingWidth = Painting::textWidth(Theme::system(11), FindCommand::shortcutText());
    const int start = inset + glassSide + spacing;
    const int end = inset + (trailingWidth > 0 ? trailingWidth + spacing : 0);
    const int textWidth = std::max(0, width() - start - end);
    editor_->setGeometry(rtl ? end : start, 0, textWidth, fieldHeight);
    // The caret of an empty field waits where typing starts in the field's direction.
    editor_->setAlignment(TextField::shownAlignment(Qt::AlignLeading | Qt::AlignVCenter, layoutDirection()));
    const int clearX = rtl ? inset : width() - inset - 16;
    clearButton_->setGeometry(clearX, (fieldHeight - 16) / 2, 16, 16);
}

void SearchField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void SearchField::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) place();
}

void SearchField::mousePressEvent(QMouseEvent* event) {
    if (!isIcon()) editor_->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

bool SearchField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            focused_ = event->type() == QEvent::FocusIn;
            refresh();
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            clear();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF box = QRectF(rect());
    if (isIcon()) {
        Painting::roundedBox(painter, box, 6, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        return; // the icon button draws the glass
    }
    Painting::fieldChrome(painter, box, focused_, false);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QPixmap glass = Painting::symbol(this, QStringLiteral("magnifyingglass"), 11, Icons::Weight::regular,
                                           ColorRole::textTertiary);
    const QSizeF glassSize = glass.deviceIndependentSize();
    const double glassX = rtl ? width() - inset - glassSide + (glassSide - glassSize.width()) / 2
                              : inset + (glassSide - glassSize.width()) / 2;
    painter.drawPixmap(QPointF(glassX, (height() - glassSize.height()) / 2), glass);
    if (trailingItem() == Trailing::hint) {
        painter.setFont(Theme::system(11));
        painter.setPen(Theme::color(ColorRole::textDisabled));
        const QString hint = FindCommand::shortcutText();
        const int w = Painting::textWidth(painter.font(), hint);
        const QRectF at(rtl ? inset : width() - inset - w, 0, w, height());
        painter.drawText(at, Qt::AlignVCenter | Qt::AlignLeft, hint);
    }
}

} // namespace kelvo

#include "moc_SearchField.cpp"
