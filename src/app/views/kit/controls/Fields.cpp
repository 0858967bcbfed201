#include "app/views/kit/controls/Fields.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/MoneyText.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/money/AmountInWords.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo {

namespace {

// The editor of a field turned off, to assistive technologies: it shows words the program put
// there (the account a form books to), not the user's, and says them in plain words, without the
// marks that keep their parts in order where they are drawn. A field that takes typing keeps
// Qt's element, whose text the user edits as it stands.
class ShownTextAccessible : public QAccessibleWidget {
public:
    explicit ShownTextAccessible(QLineEdit* editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return SpokenText::plain(static_cast<QLineEdit*>(widget())->text());
        return SpokenText::plain(QAccessibleWidget::text(kind));
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface* shownTextFactory(const QString& className, QObject* object) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor || className != QLatin1String("QLineEdit") || editor->isEnabled() ||
        !qobject_cast<TextField*>(editor->parentWidget()))
        return nullptr;
    return new ShownTextAccessible(editor);
}

} // namespace

FieldChrome::FieldChrome(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(10, 6, 10, 6);
    layout_->setSpacing(8);
    setMinimumHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(Theme::ui());
    Painting::followTheme(this);
}

void FieldChrome::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    update();
}

void FieldChrome::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::fieldChrome(painter, QRectF(rect()), props_.focused, props_.disabled, props_.refused);
}

void FieldChrome::mousePressEvent(QMouseEvent* event) {
    // A click on the padding reaches the content.
    if (QWidget* first = layout_->count() > 0 ? layout_->itemAt(0)->widget() : nullptr)
        first->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

TextField::TextField(QWidget* parent) : FieldChrome(parent), editor_(new QLineEdit(this)) {
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->setFrame(false);
    editor_->setAttribute(Qt::WA_MacShowFocusRect, false);
    editor_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    // Named outright: a field inside a scroll area (every sheet's form) would otherwise take the
    // application's default family once its style sheet is applied, not the chrome's.
    editor_->setFont(Theme::ui());
    editor_->installEventFilter(this);
    // The editor takes the field's whole height and centres its line in it: the Arabic face
    // reports a line as tall as the field, though its letters and marks take less, and the
    // field's padding would otherwise make it a third taller than every other control.
    editor_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    contentLayout()->setContentsMargins(10, 0, 10, 0);
    contentLayout()->addWidget(editor_);
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (onEdited) onEdited(text);
    });
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, [this] { apply(textProps_); });
    static const bool installed = [] {
        installAccessibleFactory(&shownTextFactory);
        return true;
    }();
    (void)installed;
    apply(textProps_);
}

TextField::~TextField() { delete pill_.data(); }

void TextField::setProps(const Props& props) {
    // Unchanged props change nothing, so a form that refreshes after every key leaves the field
    // the user types in as it is; a text the field no longer shows (an edit the form refused)
    // is put back.
    if (props == textProps_ && editor_->text() == props.text) return;
    apply(props);
}

void TextField::apply(const Props& props) {
    textProps_ = props;
    if (editor_->text() != props.text) {
        editor_->setText(props.text);
        // A text set from outside reads from its start; only the user's own typing keeps the
        // caret (and the view) at its end.
        if (!editor_->hasFocus()) editor_->setCursorPosition(0);
    }
    setPrompt(props.placeholder.isEmpty() ? QString() : trKit(props.placeholder.toStdString()));
    placeText();
    if (editor_->isEnabled() != props.enabled) {
        editor_->setEnabled(props.enabled);
        // Its element is made again for what it now is: Qt's for typing, or the shown words'.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(editor_))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    paintText();
    FieldChrome::setProps({FieldChrome::props().focused, !props.enabled, !refusal_.isEmpty()});
}

void TextField::paintText() {
    QPalette palette = editor_->palette();
    const ColorRole text = !textProps_.enabled     ? ColorRole::textDisabled
                           : !refusal_.isEmpty() ? ColorRole::negative
                                                 : ColorRole::textPrimary;
    palette.setColor(QPalette::Text, Theme::color(text));
    palette.setColor(QPalette::PlaceholderText, Theme::color(ColorRole::textTertiary));
    editor_->setPalette(palette);
}

void TextField::showReading(bool refuses, bool marked, const NumberTakes& takes) {
    const QString sample = FigureText::isolated(QString::fromStdString(takes.sample(Format::state().locale)));
    const QString sentence = !marked        ? QString()
                             : takes.count   ? kelvo::tr("Type a whole number")
                             : takes.percent ? kelvo::tr("Type %@ or %@", FigureText::isolated(QStringLiteral("10%")), sample)
                                             : kelvo::tr("Type %@", sample);
    if (refuses == refuses_ && sentence == refusal_) return;
    refuses_ = refuses;
    refusal_ = sentence;
    FieldChrome::setProps({FieldChrome::props().focused, FieldChrome::props().disabled, marked});
    paintText();
    editor_->setToolTip(sentence);
    placeText();
    refreshPill();
    Q_EMIT readingChanged();
}

SizeHint* TextField::sizeHintPill() const { return pill_; }

void TextField::refreshPill() {
    if (!keysIn()) {
        if (pill_) {
            pill_->hide();
            pill_->setText({});
        }
        return;
    }
    const QString note = refusal_.isEmpty() ? pillNote() : refusal_;
    if (!pill_) {
        if (note.isEmpty() || !window()) return;
        pill_ = new SizeHint(window());
        // The pill lives on the window, so a scroll of any area around the field moves the field
        // without a move event of its own: each scroll places the pill again.
        for (QWidget* above = parentWidget(); above; above = above->parentWidget())
            if (auto* area = qobject_cast<QAbstractScrollArea*>(above))
                for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                    connect(bar, &QScrollBar::valueChanged, this, &TextField::placePill, Qt::UniqueConnection);
    }
    pill_->setText(note, !refusal_.isEmpty());
    placePill();
    pill_->raise();
}

void TextField::placePill() {
    if (!pill_ || !window()) return;
    pill_->adjustSize();
    // The pill hangs from the bottom trailing corner, its top 3 below the field.
    const QPoint bottom = mapTo(window(), QPoint(layoutDirection() == Qt::RightToLeft ? 0 : width(), height()));
    const int x = layoutDirection() == Qt::RightToLeft ? bottom.x() : bottom.x() - pill_->width();
    pill_->move(x, bottom.y() - 18 + 21);
    // A field scrolled out of sight takes its pill with it.
    pill_->setVisible(!pill_->shownText().isEmpty() && !visibleRegion().isEmpty() && keysIn());
}

void TextField::moveEvent(QMoveEvent* event) {
    FieldChrome::moveEvent(event);
    placePill();
}

void TextField::resizeEvent(QResizeEvent* event) {
    FieldChrome::resizeEvent(event);
    placePill();
}

// A refused text shown or hidden with its part of the form comes to count, or no longer counts,
// for what the form's actions take.
void TextField::showEvent(QShowEvent* event) {
    FieldChrome::showEvent(event);
    if (refuses_) Q_EMIT readingChanged();
}

void TextField::hideEvent(QHideEvent* event) {
    FieldChrome::hideEvent(event);
    if (refuses_) Q_EMIT readingChanged();
}

Qt::Alignment TextField::shownAlignment(Qt::Alignment alignment, Qt::LayoutDirection direction) {
    // A line edit places its text by the text's own direction (or the keyboard's while empty),
    // so a leading or trailing field showing digits or Latin words in Arabic would sit at the
    // other end from its header and from where typing starts: placed in the field's direction.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & (Qt::AlignHCenter | Qt::AlignJustify | Qt::AlignAbsolute)) return alignment;
    return Qt::AlignAbsolute | QStyle::visualAlignment(direction, horizontal) | (alignment & Qt::AlignVertical_Mask);
}

void TextField::layTextOut(QLineEdit* editor, Qt::LayoutDirection direction) {
    // A line edit takes its text's direction from the text alone; the direction keys are its only
    // way to be given another. Handed straight to the editor, the key passes no filter that
    // would take it for the user's, and changes nothing but the direction.
    QKeyEvent key(QEvent::KeyPress, direction == Qt::RightToLeft ? Qt::Key_Direction_R : Qt::Key_Direction_L,
                  Qt::NoModifier);
    static_cast<QObject*>(editor)->event(&key);
}

QString TextField::shownPlaceholder(const QString& prompt, Qt::LayoutDirection direction) {
    constexpr QChar thinSpace(0x2009);
    // A prompt read back from a field and given again already has its space.
    if (prompt.isEmpty() || direction != Qt::RightToLeft || prompt.front() == thinSpace) return prompt;
    return thinSpace + prompt;
}

void TextField::showPrompt(QPlainTextEdit* editor, const QString& prompt, Qt::LayoutDirection direction) {
    const QString shown = shownPlaceholder(prompt, direction);
    if (editor->placeholderText() != shown) editor->setPlaceholderText(shown);
    if (const QString said = SpokenText::plain(prompt); editor->accessibleDescription() != said)
        editor->setAccessibleDescription(said);
}

void TextField::setPrompt(const QString& prompt) {
    prompt_ = prompt;
    placeText();
}

void TextField::placeText() {
    const Qt::Alignment shown = shownAlignment(textProps_.alignment, layoutDirection());
    if (editor_->alignment() != shown) editor_->setAlignment(shown);
    const QString placeholder = shownPlaceholder(prompt_, layoutDirection());
    if (editor_->placeholderText() != placeholder) editor_->setPlaceholderText(placeholder);
    // Said as the field's description, as the prompt reads, not as it is drawn (the space and
    // the marks a right-to-left field draws it with); a refusal the field marks is said in its
    // place, and told as it comes and goes.
    if (const QString said = SpokenText::plain(refusal_.isEmpty() ? prompt_ : refusal_);
        editor_->accessibleDescription() != said) {
        editor_->setAccessibleDescription(said);
        QAccessibleEvent changed(editor_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TextField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) placeText();
    FieldChrome::changeEvent(event);
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool focused = event->type() == QEvent::FocusIn;
        FieldChrome::setProps({focused, FieldChrome::props().disabled, FieldChrome::props().refused});
        const QPointer<TextField> alive(this);
        focusChanged(focused);
        if (!alive) return false;
        refreshPill();
    }
    return FieldChrome::eventFilter(watched, event);
}

void TextField::focusChanged(bool) {}

NumberField::NumberField(QWidget* parent) : TextField(parent) {
    connect(editor_, &QLineEdit::textChanged, this, &NumberField::readText);
    setProps({});
}

void NumberField::setProps(const Props& props) {
    percent_ = props.percent;
    negative_ = props.negative;
    count_ = props.count;
    TextField::setProps({props.text, props.placeholder, props.enabled, Qt::AlignTrailing});
    readText();
}

void NumberField::focusChanged(bool) { readText(); }

std::optional<NumberTakes> NumberField::numberTakes() const {
    if (count_) return NumberTakes::wholeNumber(negative_);
    return NumberTakes{std::nullopt, negative_, percent_};
}

void NumberField::readText() {
    const Locale locale = Format::state().locale;
    const NumberTakes takes = *numberTakes();
    const std::string text = editor_->text().toStdString();
    const bool refuses = takes.refuses(text, locale);
    const bool marked = refuses && (!keysIn() || !takes.completes(text, locale));
    showReading(refuses, marked, takes);
}

SizeHint::SizeHint(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sizeHint"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(Theme::system(11, QFont::Medium));
    Painting::followTheme(this);
    hide();
}

QString SizeHint::sizeOf(const std::string& text) {
    const Format::State format = Format::state();
    if (const auto value = NumberInput::parse(text, format.locale)) {
        if (auto words = AmountInWords::size(*value, format.language, format.locale))
            return QString::fromStdString(*words);
    }
    return {};
}

void SizeHint::setText(const QString& text, bool refusal) {
    if (text == shown_ && refusal == refusal_) return;
    shown_ = text;
    refusal_ = refusal;
    setVisible(!shown_.isEmpty());
    adjustSize();
    update();
}

QSize SizeHint::sizeHint() const { return QSize(Painting::textWidth(font(), shown_) + 12, 18); }

void SizeHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 4, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::border), 1);
    painter.setPen(Theme::color(refusal_ ? ColorRole::negative : ColorRole::textSecondary));
    Painting::drawText(painter, rect(), Qt::AlignCenter, shown_);
}

MoneyField::MoneyField(QWidget* parent) : TextField(parent) {
    onEdited = [this](const QString& text) { edited(text); };
    connect(editor_, &QLineEdit::textChanged, this, &MoneyField::fitSign);

    setProps(props_);
}

void MoneyField::setProps(const Props& props) {
    if (applied_ && props == props_ && editor_->text() == QString::fromStdString(props.text)) return;
    applied_ = true;
    const bool currencyChanged = props.currency != props_.currency;
    // A text other than the one the field shows comes from outside its typing ("Pay all").
    const bool givenText = editor_->text() != QString::fromStdString(props.text);
    const Format::State format = Format::state();
    if (props.text != props_.text || !applied_) typed_ = MoneyText::typing(props.text, format.locale).typed;
    props_ = props;
    TextField::setProps({QString::fromStdString(props.text), QString(), props.enabled, props.alignment});
    setPrompt(props.placeholder ? *props.placeholder
                                : QString::fromStdString(MoneyText::zeroPlaceholder(props.currency, format.locale)));
    const QFont font = props.large ? Theme::amount(24, QFont::Medium) : Theme::amount(props.size);
    if (editor_->font() != font) editor_->setFont(font);
    // A one-line field keeps no padding above and below, as a text field keeps none: the editor
    // centres its line in the field's height, which the Arabic face's tall line would otherwise
    // make a third taller than the fields beside it.
    if (props.framed)
        contentLayout()->setContentsMargins(10, props.large ? 6 : 0, 10, props.large ? 6 : 0);
    else
        contentLayout()->setContentsMargins(0, 0, 0, 0);
    placeSign();
    update();
    // An amount given to a shown field ("Pay all") is grouped as the field groups what it opens
    // on and what is typed, not left as the plain digits handed in.
    if (currencyChanged || (givenText && props_.groupsWhenShown && isVisible()))
        regroup();
    else
        readText();
}

NumberTakes MoneyField::takes() const {
    return NumberTakes::amount(props_.currency, props_.allowsNegative, props_.extraDecimals);
}

void MoneyField::readText() {
    const Locale locale = Format::state().locale;
    const NumberTakes takes = this->takes();
    const std::string& text = props_.text;
    const bool refuses = takes.refuses(MoneyText::settled({text, typed_}, props_.currency, props_.allowsNegative,
                                                          props_.extraDecimals, locale),
                                       locale);
    const bool marked = refuses && (!keysIn() || !takes.completes(text, locale) ||
                                    NumberInput::parse(text, locale).has_value());
    showReading(refuses, marked, takes);
}

std::optional<NumberTakes> MoneyField::numberTakes() const { return takes(); }

QString MoneyField::pillNote() const { return SizeHint::sizeOf(props_.text); }

void MoneyField::settle() {
    if (editor_->hasFocus()) regroup();
}

namespace {

// The room between the sign and the digits: as close as the number style writes them ("$0.00").
constexpr int signGap = 2;
// What a line edit keeps on each side of its text, inside its text margins.
constexpr int editorInset = 2;

} // namespace

void MoneyField::placeSign() {
    if (!props_.sign) {
        if (sign_) sign_->hide();
        editor_->setTextMargins(0, 0, 0, 0);
        return;
    }
    if (!sign_) {
        // On the editor, over the room its text margins keep free: the editor keeps its place
        // and width as the amount is typed, and a click on the sign reaches it.
        sign_ = new TextLabel(Theme::amount(11), ColorRole::textTertiary, editor_);
        sign_->setObjectName(QStringLiteral("moneySign"));
        sign_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    sign_->setFont(Theme::amount(props_.large ? 15 : 11));
    sign_->setText(RateText::moneySign(props_.currency));
    sign_->show();
    const int room = sign_->sizeHint().width() + signGap;
    // Money reads left to right in either interface: a leading sign stands at the digits' left.
    if (RateText::moneySignLeads(props_.currency))
        editor_->setTextMargins(room, 0, 0, 0);
    else
        editor_->setTextMargins(0, 0, room, 0);
    fitSign();
}

void MoneyField::fitSign() {
    if (!props_.sign || !sign_) return;
    const QString shown = editor_->text().isEmpty() ? editor_->placeholderText() : editor_->text();
    const int advance = QFontMetrics(editor_->font()).horizontalAdvance(shown);
    const QMargins margins = editor_->textMargins();
    const int width = editor_->width();
    int left = margins.left() + editorInset;
    if (editor_->alignment() & Qt::AlignRight) left = width - margins.right() - editorInset - advance;
    const QSize size = sign_->sizeHint();
    const int x = RateText::moneySignLeads(props_.currency) ? left - signGap - size.width() : left + advance + signGap;
    // A text wider than the editor scrolls: the sign keeps to the room kept for it.
    sign_->setGeometry(std::clamp(x, 0, std::max(0, width - size.width())), (editor_->height() - size.height()) / 2,
                       size.width(), size.height());
}

bool MoneyField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::Resize) fitSign();
    // The keypad's decimal key types the number style's decimal mark, whatever the keyboard
    // layout puts on it: the key is meant as the separator, never as a grouping mark.
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // What the key's edit, if it makes one, puts its text over.
        const qsizetype selected = editor_->selectedText().size();
        replaced_ = selected == 0                       ? Replaced::none
                    : selected == editor_->text().size() ? Replaced::all
                                                        : Replaced::some;
        const QString mark = QString::fromStdString(NumberInput::decimalMark(Format::state().locale));
        if ((key->modifiers() & Qt::KeypadModifier) && (key->text() == u"." || key->text() == u",") &&
            key->text() != mark) {
            QKeyEvent typed(QEvent::KeyPress, mark == u"," ? Qt::Key_Comma : Qt::Key_Period, key->modifiers(), mark,
                            key->isAutoRepeat(), static_cast<ushort>(key->count()));
            QCoreApplication::sendEvent(editor_, &typed);
            return true;
        }
    }
    return TextField::eventFilter(watched, event);
}

void MoneyField::changeEvent(QEvent* event) {
    TextField::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::LanguageChange) placeSign();
}

void MoneyField::paintEvent(QPaintEvent* event) {
    if (props_.framed) TextField::paintEvent(event);
}

void MoneyField::edited(const QString& proposed) {
    const QPointer<MoneyField> alive(this);
    const std::u16string before = editor_->text().toStdU16String();
    const int caret = editor_->cursorPosition();
    const Locale locale = Format::state().locale;
    // Text put over a selection follows no keys the field never showed; put over all of it, it
    // follows none of the old text's at all: a new amount typed or pasted in its place.
    MoneyText::Typing was{props_.text, typed_};
    if (replaced_ == Replaced::some) was.typed = MoneyText::typing(props_.text, locale).typed;
    if (replaced_ == Replaced::all) was = {};
    replaced_ = Replaced::none;
    const MoneyText::Typing now = MoneyText::update(was, proposed.toStdString(), props_.currency,
                                                    props_.allowsNegative, props_.extraDecimals, locale);
    typed_ = now.typed;
    const QString shown = QString::fromStdString(now.shown);
    if (shown != proposed) {
        editor_->setText(shown);
        editor_->setCursorPosition(MoneyText::caretKeepingDistanceFromEnd(before, caret, shown.toStdU16String()));
    }
    commit(now.shown);
    if (!alive) return;
    readText();
    refreshPill();
}

void MoneyField::regroup() {
    const QPointer<MoneyField> alive(this);
    const Locale locale = Format::state().locale;
    const std::string text = MoneyText::settled({props_.text, typed_}, props_.currency, props_.allowsNegative,
                                                props_.extraDecimals, locale,
                                                props_.completesDecimals && !editor_->hasFocus());
    // What was typed is settled: its marks now stand as the text shows them.
    typed_ = MoneyText::typing(text, locale).typed;
    if (text != props_.text) {
        const QString shown = QString::fromStdString(text);
        const int caret = MoneyText::caretKeepingDistanceFromEnd(editor_->text().toStdU16String(),
                                                                 editor_->cursorPosition(), shown.toStdU16String());
        editor_->setText(shown);
        editor_->setCursorPosition(caret);
        commit(text);
    }
    if (alive) readText();
}

void MoneyField::commit(const std::string& text) {
    if (text == props_.text) return;
    props_.text = text;
    // What it holds is known before the owner hears of the text, so its owner reads it fresh.
    readText();
    // The callback may delete this field: nothing of it is touched afterwards.
    if (onChange) onChange(text);
}

void MoneyField::focusChanged(bool focused) {
    const QPointer<MoneyField> alive(this);
    if (!focused) regroup();
    if (!alive) return;
    readText();
    if (onFocus) onFocus(focused);
}

void MoneyField::showEvent(QShowEvent* event) {
    TextField::showEvent(event);
    if (props_.groupsWhenShown)
        regroup();
    else
        readText();
}

} // namespace kelvo

#include "moc_Fields.cpp"
