#include "app/views/kit/controls/Buttons.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>

#include "app/l10n/L10n.h"
#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/KeysWatch.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ReadOnlyText.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// One tab of `Tabs`.
class TabButton : public KitButton {
public:
    TabButton(QWidget* parent) : KitButton(parent) {
        setFont(Theme::system(12, QFont::Medium));
        // Checked while it is the chosen tab, which assistive technologies say; a click leaves
        // the choice to the strip's owner.
        setCheckable(true);
        Painting::followTheme(this);
    }
    QString title;
    std::optional<int> count;
    bool selected = false;

    QSize sizeHint() const override {
        int width = Painting::textWidth(font(), title) + 20;
        if (count) width += 5 + Painting::textWidth(font(), QString::fromStdString(L10n::number(*count)));
        return QSize(width, 26);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (selected)
            Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgHover),
                                 Theme::color(ColorRole::borderStrong), 1);
        // The title from the leading edge, the count 5 after it; each laid out in its own box
        // (logical, mirrored for right to left), so neither can cover the other.
        const auto visual = [this](const QRect& box) { return QStyle::visualRect(layoutDirection(), rect(), box); };
        const QRect text = rect().adjusted(10, 0, -10, 0);
        const int titleWidth = Painting::textWidth(font(), title);
        const QRect titleBox(text.left(), text.top(), std::min(titleWidth, text.width()), text.height());
        painter.setPen(Theme::color(selected ? ColorRole::textPrimary : ColorRole::textSecondary));
        Painting::drawText(painter, visual(titleBox), Qt::AlignLeading | Qt::AlignVCenter, title);
        if (count) {
            painter.setPen(Theme::color(ColorRole::textTertiary));
            const QRect countBox = text.adjusted(titleWidth + 5, 0, 0, 0);
            Painting::drawText(painter, visual(countBox), Qt::AlignLeading | Qt::AlignVCenter,
                               QString::fromStdString(L10n::number(*count)));
        }
    }
};

// The marks of a control that opens a popup (`opensPopup`), and whether its popup is open now.
constexpr const char* popupOpenerMark = "kelvoOpensPopup";
constexpr const char* popupOpenMark = "kelvoPopupOpen";

// A button of a group of like choices is heard as a radio button, checked while chosen: one that
// holds no checked state of its own (a swatch, a symbol), and one that does in a group of which
// one is chosen at a time (a segment, a template's card, a holding's type, a settings section),
// which would else be heard as a check box the user ticks apart from the others. A tab keeps its
// own role.
bool isRadioChoice(const QWidget* button) {
    if (!isGroupedChoice(button)) return false;
    if (!static_cast<const QAbstractButton*>(button)->isCheckable()) return true;
    return isOneOfChoices(button) && !dynamic_cast<const TabButton*>(button);
}

// A symbol button that takes neither the pointer nor the keys is a picture beside words, not
// a button: a screen reader passes it by as it does an image.
bool isPicture(const QWidget* button) {
    return button->focusPolicy() == Qt::NoFocus && button->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// The kit's buttons to assistive technologies: a symbol button (a picture where it takes no
// input), and a tappable row, which is one element combining its parts (their words are its
// name unless it has one) with the button role, checked where selected, and no children.
class KitButtonAccessible : public QAccessibleWidget {
public:
    KitButtonAccessible(QAbstractButton* button, bool combines)
        : QAccessibleWidget(button, QAccessible::Button), combines_(combines) {}
    [[nodiscard]] QAccessible::Role role() const override {
        if (dynamic_cast<const TabButton*>(widget())) return QAccessible::PageTab;
        if (isRadioChoice(widget())) return QAccessible::RadioButton;
        if (combines_) return QAccessible::Button;
        if (const auto* kit = qobject_cast<const KitButton*>(widget()); kit && (kit->isFieldLike() || kit->holdsChoice()))
            return QAccessible::ComboBox;
        // A button that opens a menu or a popover of choices is a menu button.
        if (isPopupOpener(widget())) return QAccessible::ButtonMenu;
        // A button ticked on and off on its own (a switch, a filter) is heard as a check box.
        if (static_cast<const QAbstractButton*>(widget())->isCheckable()) return QAccessible::CheckBox;
        return isPicture(widget()) ? QAccessible::Graphic : QAccessible::Button;
    }
    [[nodiscard]] int childCount() const override { return combines_ ? 0 : QAccessibleWidget::childCount(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return combines_ ? nullptr : QAccessibleWidget::child(index);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return combines_ ? -1 : QAccessibleWidget::indexOfChild(child);
    }
    // Plain text, as every element of the tree says it; a description that only repeats the
    // name (an icon's tooltip, which names it too) is left out, so the button says one text.
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const QString said = SpokenText::plain(words(kind));
        if (kind == QAccessible::Description && said == text(QAccessible::Name)) return {};
        return said;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* self = static_cast<const QAbstractButton*>(widget());
        state.pressed = self->isDown();
        if (isPopupOpener(self)) {
            const bool open = self->property(popupOpenMark).toBool();
            state.hasPopup = true;
            state.expandable = true;
            state.expanded = open;
            state.collapsed = !open;
        }
        if (isRadioChoice(self)) {
            state.checkable = true;
            state.checked = self->isCheckable() ? self->isChecked() : isChosenChoice(self);
        } else if (self->isCheckable()) {
            state.checkable = true;
            state.checked = self->isChecked();
            if (combines_ || role() == QAccessible::PageTab) state.selected = self->isChecked();
        }
        return state;
    }
    [[nodiscard]] QStringList actionNames() const override {
        const QAccessible::Role shown = role();
        if (shown == QAccessible::CheckBox) return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
        if (shown != QAccessible::Button && shown != QAccessible::ButtonMenu && shown != QAccessible::RadioButton &&
            shown != QAccessible::PageTab)
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // A tab's press, or its toggle as a screen reader may ask it, opens it as a click does:
        // its owner then marks it the chosen one and the others not.
        if ((name == pressAction() || name == toggleAction()) && widget()->isEnabled()) {
            static_cast<QAbstractButton*>(widget())->click(); // may delete the button
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    // What the button says, as its parts and its owner give it.
    [[nodiscard]] QString words(QAccessible::Text kind) const {
        const auto* kit = qobject_cast<const KitButton*>(widget());
        if (kind == QAccessible::Value && kit) return kit->accessibleValue();
        const QString own = QAccessibleWidget::text(kind);
        // A row its owner named says the words of its parts its name leaves out as its
        // description, as it has no children to say them.
        // A choice of a group that its row names (a permission's Allow, Ask first, Off) says the
        // group as its description: the same choices stand in every such row.
        if (kind == QAccessible::Description && own.isEmpty() && !combines_ && isRadioChoice(widget()))
            if (const QWidget* group = widget()->parentWidget();
                group && group->accessibleName() != text(QAccessible::Name))
                return group->accessibleName();
        if (kind == QAccessible::Description && combines_ && own.isEmpty()) {
            const QString name = text(QAccessible::Name);
            QStringList rest;
            for (const QString& words : partsWords())
                if (!name.contains(words)) rest << words;
            return rest.join(QStringLiteral(", "));
        }
        if (kind != QAccessible::Name || !own.isEmpty()) return own;
        if (kit && !kit->accessibleValue().isEmpty()) return kit->accessibleValue();
        const auto* self = static_cast<const QAbstractButton*>(widget());
        if (!self->text().isEmpty()) return self->text();
        if (!combines_) return self->toolTip();
        return partsWords().join(QStringLiteral(", "));
    }
    // The words of the row's shown parts, each part's name or the text of a label or a button.
    [[nodiscard]] QStringList partsWords() const {
        const QWidget* self = widget();
        QStringList words;
        for (const QWidget* part : self->findChildren<QWidget*>()) {
            if (!part->isVisibleTo(self)) continue;
            QString said = part->accessibleName();
            if (said.isEmpty())
                if (const auto* label = qobject_cast<const QLabel*>(part)) said = label->text();
            if (said.isEmpty())
                if (const auto* button = qobject_cast<const QAbstractButton*>(part)) said = button->text();
            if (!said.trimmed().isEmpty()) words << SpokenText::plain(said.trimmed());
        }
        return words;
    }
    bool combines_;
};

// A control that holds a choice (a select, a date, a picker) to assistive technologies: a combo
// box called by what it is for, its choice said as its value and read as its text (the choice
// as the field shows it), which a screen reader reads after its name. The text is read only.
class ChoiceFieldAccessible : public KitButtonAccessible, public ReadOnlyText {
public:
    explicit ChoiceFieldAccessible(KitButton* field) : KitButtonAccessible(field, false) {}
    using KitButtonAccessible::text;
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return KitButtonAccessible::interface_cast(type);
    }
    [[nodiscard]] QString shownText() const override {
        return static_cast<const KitButton*>(widget())->accessibleValue();
    }
};

// The keys' ring (below) only outlines the button it stands in: nothing for a screen reader.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* kitButtonFactory(const QString&, QObject* object) {
    if (object->objectName() == QLatin1String("keysRing") && qobject_cast<KitButton*>(object->parent()))
        return new DecorationAccessible(static_cast<QWidget*>(object));
    if (auto* row = qobject_cast<TappableRow*>(object)) return new KitButtonAccessible(row, true);
    if (auto* tab = dynamic_cast<TabButton*>(object)) return new KitButtonAccessible(tab, false);
    if (auto* symbol = qobject_cast<SymbolButton*>(object)) return new KitButtonAccessible(symbol, false);
    if (auto* choice = qobject_cast<KitButton*>(object); choice && isRadioChoice(choice))
        return new KitButtonAccessible(choice, false);
    if (auto* field = qobject_cast<KitButton*>(object); field && (field->isFieldLike() || field->holdsChoice()))
        return new ChoiceFieldAccessible(field);
    // Every other button of the kit: its words plain, one text where its tooltip repeats its name.
    if (auto* button = qobject_cast<KitButton*>(object)) return new KitButtonAccessible(button, false);
    return nullptr;
}

// The keys' ring: the accent outline around the button it stands in, over everything in it.
class KeysRing : public QWidget {
public:
    explicit KeysRing(QWidget* button) : QWidget(button) {
        setObjectName(QStringLiteral("keysRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::keysRing(painter, QRectF(rect()));
    }
};

void installKitButtonAccessibility() {
    static const bool installed = [] {
        installAccessibleFactory(&kitButtonFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void opensPopup(QWidget* control) {
    if (!control || isPopupOpener(control)) return;
    control->setProperty(popupOpenerMark, true);
    // Its element may have been made before it was marked, or before its constructor said what
    // kind of control it is (as it was named): made again once it is built, it says all. One
    // that took the keys as it was made (a row added, a step shown) is told focused again: the
    // element a screen reader was told of is gone.
    QTimer::singleShot(0, control, [control] {
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        if (control->hasFocus()) {
            QAccessibleEvent focused(control, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    });
}

void setPopupOpen(QWidget* control, bool open) {
    if (!control || !isPopupOpener(control) || control->property(popupOpenMark).toBool() == open) return;
    control->setProperty(popupOpenMark, open);
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

bool isPopupOpener(const QWidget* control) { return control && control->property(popupOpenerMark).toBool(); }

const char* symbolMeaning(const QString& symbol) {
    static const std::pair<QLatin1String, const char*> meanings[] = {
        {QLatin1String("chevron.backward"), textKey("Previous")},
        {QLatin1String("chevron.forward"), textKey("Next")},
        {QLatin1String("xmark"), textKey("Close")},
        {QLatin1String("ellipsis"), textKey("More")},
        {QLatin1String("ellipsis.circle"), textKey("More")},
        {QLatin1String("plus"), textKey("Add")},
        {QLatin1String("magnifyingglass"), textKey("Search")},
        {QLatin1String("trash"), textKey("Delete")},
    };
    for (const auto& [name, meaning] : meanings)
        if (symbol == name) return meaning;
    return nullptr;
}

PressFeedback::PressFeedback(QAbstractButton* button) : QObject(button), button_(button) {
    animation_.setEasingCurve(Motion::press());
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        progress_ = v.toDouble();
        button_->update();
    });
    connect(button, &QAbstractButton::pressed, this, [this] { setPressed(true); });
    connect(button, &QAbstractButton::released, this, [this] { setPressed(false); });
}

void PressFeedback::setPressed(bool pressed) {
    const double target = pressed && button_->isEnabled() ? 1.0 : 0.0;
    animation_.stop();
    const int ms = Motion::duration(Motion::pressMs);
    if (ms == 0) {
        progress_ = target;
        button_->update();
        return;
    }
    animation_.setStartValue(progress_);
    animation_.setEndValue(target);
    animation_.setDuration(ms);
    animation_.start();
}

double PressFeedback::scale() const { return Theme::reducesMotion() ? 1.0 : 1.0 - 0.03 * progress_; }
double PressFeedback::opacity() const { return Theme::reducesMotion() ? 1.0 - 0.15 * progress_ : 1.0; }

void PressFeedback::apply(QPainter& painter) const {
    const QPointF centre = QRectF(button_->rect()).center();
    painter.translate(centre);
    painter.scale(scale(), scale());
    painter.translate(-centre);
    painter.setOpacity(painter.opacity() * opacity());
}

KitButton::KitButton(QWidget* parent) : QAbstractButton(parent), feedback_(this) {
    // The focused button shows or hides its ring as the way the user works changes.
    static const QMetaObject::Connection rings =
        connect(&KeysWatch::instance(), &KeysWatch::changed, QCoreApplication::instance(), [] {
            if (auto* focus = qobject_cast<KitButton*>(QApplication::focusWidget())) focus->refreshRing();
        });
    installKitButtonAccessibility();
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    Painting::followTheme(this);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!onClick) return;
        // What it opens is opened from it, by a click as by the keys.
        const PressingControl pressing(this);
        onClick(); // may delete this button: nothing follows
    });
}

namespace {

// Return or Enter alone (Enter is on the keypad).
bool isReturn(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

bool KitButton::event(QEvent* event) {
    // Return is the focused button's before it is a shortcut's (a sheet's default action): a
    // push button is pressed, and a field that opens a list (a select, a date, a name picker)
    // opens it, so a sheet is never submitted from a choice not made yet. A button that holds
    // a choice it toggles (a segment, a check box) leaves Return to the sheet, as a text field
    // does.
    if (event->type() == QEvent::ShortcutOverride && !isCheckable() && isEnabled() &&
        isReturn(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ToolTipChange && !toolTip().isEmpty()) nameAsFallback(toolTip());
    // A tooltip is the description assistive technologies read where the owner gave none: a new
    // one is told, as a new name is.
    if (event->type() == QEvent::ToolTipChange && accessibleDescription().isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent told(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&told);
    }
    const bool done = QAbstractButton::event(event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update(); // a field-like button draws its focus border
        refreshRing();
    } else if (event->type() == QEvent::Resize && ring_) {
        ring_->setGeometry(rect());
    }
    return done;
}

bool workingByKeys() { return KeysWatch::byKeys(); }

void KitButton::keyPressEvent(QKeyEvent* event) {
    if (isReturn(event) && isEnabled()) {
        event->accept();
        if (!event->isAutoRepeat()) click(); // may delete this button: nothing follows
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void KitButton::refreshRing() {
    const bool shown = !fieldFocus_ && hasFocus() && KeysWatch::byKeys();
    if (!shown) {
        if (ring_) ring_->hide();
        return;
    }
    if (!ring_) ring_ = new KeysRing(this);
    ring_->setGeometry(rect());
    ring_->raise();
    ring_->show();
}

void KitButton::nameAsFallback(const QString& name) {
    // Named for good by its owner (`nameAsOwner`), else by its owner or a row since.
    if (property("kelvoOwnName").toBool() || (!accessibleName().isEmpty() && accessibleName() != fallbackName_)) return;
    fallbackName_ = name;
    setAccessibleName(name);
    // A row's label may take its place (`nameByLabel`), not a name its owner gave it since.
    setProperty("kelvoKitName", name);
}

SymbolButton::SymbolButton(QString symbol, int side, double points, Icons::Weight weight, QWidget* parent)
    : KitButton(parent), symbol_(std::move(symbol)), points_(points), weight_(weight) {
    setFixedSize(side, side);
    nameBySymbol();
}

void SymbolButton::nameBySymbol() {
    const char* meaning = symbolMeaning(symbol_);
    if (meaning) nameAsFallback(trKit(meaning));
}

void SymbolButton::changeEvent(QEvent* event) {
    KitButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && toolTip().isEmpty()) nameBySymbol();
}

void SymbolButton::setRole(ColorRole role) {
    if (role == role_) return;
    role_ = role;
    update();
}

void SymbolButton::setFilled(bool filled) {
    if (filled == filled_) return;
    filled_ = filled;
    update();
}

void SymbolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (filled_) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), QColor(), 0);
    const int side = qRound(Icons::pixelsForPoints(points_));
    painter.drawPixmap(QPoint((width() - side) / 2, (height() - side) / 2),
                       Icons::pixmap(symbol_, side, weight_, role_, layoutDirection(), devicePixelRatioF()));
}

TappableRow::TappableRow(QWidget* parent) : KitButton(parent) {
    setCheckable(true);
}

void TappableRow::setSelected(bool selected) {
    if (isChecked() != selected) setChecked(selected);
}

StyledButton::StyledButton(QWidget* parent) : KitButton(parent) {
    setFont(Theme::uiMedium());
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StyledButton::setProps(const Props& props) {
    if (props == props_ && !text().isEmpty()) return;
    props_ = props;
    const QString title = trKit(props.title.toStdString());
    setFont(props.link ? Theme::uiSmall() : Theme::uiMedium());
    setText(title);
    setAccessibleName(title);
    setEnabled(props.enabled);
    updateGeometry();
    update();
}

namespace {
constexpr int styledIconGap = 6;
int styledIconSide() { return qRound(Icons::pixelsForPoints(11)); }
} // namespace

QSize StyledButton::sizeHint() const {
    const int icon = props_.symbol ? styledIconSide() + styledIconGap : 0;
    if (props_.link) return withRingRoom(QSize(Painting::textWidth(font(), text()) + icon, 28));
    return QSize(Painting::textWidth(font(), text()) + icon + 24, 28);
}

ColorRole StyledButton::fillRole() const {
    return props_.destructive ? ColorRole::negative : props_.primary ? ColorRole::accent : ColorRole::bgElevated;
}

ColorRole StyledButton::textRole() const {
    return props_.destructive ? ColorRole::white : props_.primary ? ColorRole::onAccent : ColorRole::textSecondary;
}

void StyledButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.45);
    if (isEnabled()) feedback_.apply(painter);
    if (props_.link) {
        painter.setPen(Theme::color(ColorRole::textTertiary));
        const QRect room = clearOfRing();
        Painting::drawText(painter, room, Qt::AlignCenter, fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
        return;
    }
    const bool plain = !props_.destructive && !props_.primary;
    Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(fillRole()), Theme::color(ColorRole::border),
                         plain ? 1 : 0);
    painter.setPen(Theme::color(textRole()));
    if (!props_.symbol) {
        Painting::drawText(painter, rect().adjusted(12, 0, -12, 0), Qt::AlignCenter,
                           fontMetrics().elidedText(text(), Qt::ElideRight, width() - 24));
        return;
    }
    // The symbol and the title as one run, centred, the symbol at the leading end.
    const int side = styledIconSide();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, width() - 24 - side - styledIconGap));
    const int run = side + styledIconGap + Painting::textWidth(font(), shown);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int start = (width() - run) / 2;
    const QPixmap icon = Icons::pixmap(*props_.symbol, side, props_.primary || props_.destructive ? Icons::Weight::semibold
                                                                                                  : Icons::Weight::regular,
                                       textRole(), layoutDirection(), devicePixelRatioF());
    painter.drawPixmap(QPoint(rtl ? start + run - side : start, (height() - side) / 2), icon);
    const QRect textRect(rtl ? start : start + side + styledIconGap, 0, run - side - styledIconGap, height());
    Painting::drawText(painter, textRect, Qt::AlignVCenter | Qt::AlignLeading, shown);
}

HeaderButton::HeaderButton(Kind kind, QWidget* parent) : KitButton(parent), kind_(kind) {
    setFont(Theme::uiMedium());
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refreshTexts();
}

void HeaderButton::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    setEnabled(props.enabled);
    refreshTexts();
}

void HeaderButton::setHeaderCompact(bool compact) {
    if (compact == headerCompact_) return;
    headerCompact_ = compact;
    refreshTexts();
}

bool HeaderButton::iconOnly() const {
    const bool compact = headerCompact_ || (kind_ == Kind::secondary && props_.compact);
    return compact && props_.symbol.has_value();
}

int HeaderButton::widthIn(bool compactHeader) const {
    const bool only = (compactHeader || (kind_ == Kind::secondary && props_.compact)) && props_.symbol.has_value();
    int width = only ? 16 : 24 - (kind_ == Kind::secondary ? 4 : 0);
    if (props_.symbol) width += qRound(Icons::pixelsForPoints(11));
    if (props_.symbol && !only) width += 6;
    if (!only) width += Painting::textWidth(font(), text());
    return width;
}

void HeaderButton::refreshTexts() {
    const QString title = trKit(props_.title.toStdString());
    setText(title);
    setAccessibleName(props_.name.isEmpty() ? title : props_.name);
    setToolTip(iconOnly() ? title : QString());
    updateGeometry();
    update();
}

QSize HeaderButton::sizeHint() const { return QSize(widthIn(headerCompact_), 28); }

void HeaderButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool primary = kind_ == Kind::primary;
    if (!isEnabled()) painter.setOpacity(primary ? 0.4 : 0.45);
    feedback_.apply(painter);
    if (primary)
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(props_.fill), QColor(), 0);
    else
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgElevated),
                             Theme::color(ColorRole::border), 1);
    const ColorRole foreground = primary ? props_.foreground : ColorRole::textSecondary;
    const bool only = iconOnly();
    const int padding = only ? 8 : (primary ? 12 : 10);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int x = padding;
    const int iconSide = qRound(Icons::pixelsForPoints(11));
    if (props_.symbol) {
        const QPixmap icon =
            Icons::pixmap(*props_.symbol, iconSide, primary ? Icons::Weight::semibold : Icons::Weight::regular,
                          foreground, layoutDirection(), devicePixelRatioF());
        const int left = rtl ? width() - x - iconSide : x;
        painter.drawPixmap(QPoint(left, (height() - iconSide) / 2), icon);
        x += iconSide + 6;
    }
    if (!only) {
        painter.setPen(Theme::color(foreground));
        const QRect textRect =
            rtl ? QRect(padding, 0, width() - x - padding, height()) : QRect(x, 0, width() - x - padding, height());
        Painting::drawText(painter, textRect, Qt::AlignVCenter | Qt::AlignLeading,
                           fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
    }
}

Tabs::Tabs(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
}

void Tabs::setProps(const Props& props) {
    if (props == props_ && !tabs_.empty()) return;
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    if (props.items != props_.items || tabs_.empty()) {
        // Old tabs go later: the click that asked for new props may come from one of them.
        for (QAbstractButton* tab : tabs_) {
            tab->hide();
            tab->deleteLater();
        }
        tabs_.clear();
        for (const QString& item : props.items) {
            auto* tab = new TabButton(this);
            tab->setObjectName(QStringLiteral("tab:") + item);
            connect(tab, &QAbstractButton::clicked, this, [this, item] {
                if (onSelect) onSelect(item); // may delete the strip
            });
            layout->addWidget(tab);
            tabs_.push_back(tab);
        }
        if (choice_) choice_->deleteLater(); // may be filtering the key that asked for new tabs
        choice_ = new ChoiceGroup(this, tabs_);
    }
    props_ = props;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        auto* tab = static_cast<TabButton*>(tabs_[i]);
        const QString& item = props.items[i];
        const auto label = props.labels.find(item);
        tab->title = label != props.labels.end() ? label->second : trKit(item.toStdString());
        const auto count = props.counts.find(item);
        tab->count = count != props.counts.end() ? std::optional<int>(count->second) : std::nullopt;
        tab->selected = item == props.selection;
        tab->setChecked(tab->selected);
        tab->setText(tab->title);
        tab->setAccessibleName(tab->title);
        // The count it shows after its title.
        tab->setAccessibleDescription(countWords(tab->count));
        tab->updateGeometry();
        tab->update();
    }
    if (choice_) choice_->chooseWhere(tabs_, [](const QAbstractButton* tab) { return tab->isChecked(); });
}

QAbstractButton* Tabs::tab(const QString& item) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (props_.items[i] == item) return tabs_[i];
    return nullptr;
}

} // namespace kelvo

#include "moc_Buttons.cpp"
