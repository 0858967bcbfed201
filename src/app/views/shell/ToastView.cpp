#include "app/views/shell/ToastView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/shell/Paint.h"
#include "app/views/shell/model/ToastModel.h"

namespace kelvo {

namespace {

class ToastSymbol : public QWidget {
public:
    explicit ToastSymbol(QWidget* parent) : QWidget(parent) { setFixedSize(16, 16); }
    void set(const QString& name, ColorRole role) {
        name_ = name;
        role_ = role;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        ShellPaint::symbol(painter, this, rect(), name_, 13, Icons::Weight::regular, role_);
    }

private:
    QString name_;
    ColorRole role_ = ColorRole::textSecondary;
};

class ActionButton : public KitButton {
public:
    explicit ActionButton(QWidget* parent) : KitButton(parent) { setFont(Theme::uiMedium()); }
    void setTitle(const QString& title) {
        title_ = title;
        setAccessibleName(title);
        setFixedSize(Painting::textWidth(font(), title), 20);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        painter.setFont(font());
        painter.setPen(Theme::color(ColorRole::accentText));
        painter.drawText(rect(), Qt::AlignCenter, title_);
    }

private:
    QString title_;
};

} // namespace

ToastView::ToastView(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("toast"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);
    symbol_ = new ToastSymbol(this);
    row->addWidget(symbol_);
    text_ = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, this);
    text_->setObjectName(QStringLiteral("toastText"));
    text_->setElide(Qt::ElideRight);
    row->addWidget(text_, 1);
    auto* action = new ActionButton(this);
    action->setObjectName(QStringLiteral("toastAction"));
    action->onClick = [this] {
        if (held_ || !store_.toast()) return;
        // The toast goes first; an action that sets a new toast keeps it.
        const std::function<void()> run = store_.toast()->action;
        store_.setToast(std::nullopt);
        if (run) run();
    };
    action_ = action;
    row->addWidget(action_);
    auto* close = new SymbolButton(QStringLiteral("xmark"), 18, 11, Icons::Weight::semibold, this);
    close->setObjectName(QStringLiteral("toastClose"));
    close->setRole(ColorRole::textTertiary);
    iconHelp(close, kelvo::tr("Close"));
    close->onClick = [this] { store_.setToast(std::nullopt); };
    close_ = close;
    row->addWidget(close_);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&store, &AppStore::toastChanged, this, &ToastView::follow);
    connect(qApp, &QApplication::focusChanged, this, &ToastView::followKeys);
    // The toast's key, wherever the keys are in the window; a hidden toast takes none.
    auto* keys = new QShortcut(QKeySequence(Qt::Key_F6), this);
    keys->setContext(Qt::WindowShortcut);
    connect(keys, &QShortcut::activated, this, &ToastView::toggleKeys);
    Painting::followTheme(this);
    follow();
}

ToastView::~ToastView() {
    // A toast whose view goes while it is still current goes with it.
    if (shownID_ && store_.toast() && store_.toast()->id == *shownID_) store_.setToast(std::nullopt);
}

void ToastView::setActionsHeld(bool held) {
    held_ = held;
    follow();
}

QSize ToastView::sizeHint() const {
    const QSize natural = layout()->sizeHint();
    const int width = std::min(natural.width(), static_cast<int>(toastMaxWidth));
    return QSize(width, text_->wordWrap() ? heightForWidth(width) : natural.height());
}

bool ToastView::hasHeightForWidth() const { return text_->wordWrap(); }

int ToastView::heightForWidth(int width) const {
    return text_->wordWrap() ? layout()->totalHeightForWidth(width) : sizeHint().height();
}

bool ToastView::holdsKeys() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}

bool ToastView::toggleKeys() {
    if (!isVisible()) return false;
    if (holdsKeys()) {
        giveKeysBack();
        return true;
    }
    // A sheet or a question over the window keeps the keys.
    if (const OverlayLayer* layer = OverlayLayer::of(this); layer && layer->sheet()) return true;
    before_ = FocusPlace::of(QApplication::focusWidget());
    takingKeys_ = true;
    (action_->isVisible() ? action_ : close_)->setFocus(Qt::ShortcutFocusReason);
    takingKeys_ = false;
    return true;
}

void ToastView::giveKeysBack() {
    if (!before_.restore()) FocusKeeper::of(this)->giveBack(before_);
}

bool ToastView::focusNextPrevChild(bool next) {
    // Along the action and the close button; past either end back where F6 took the keys from,
    // never on to whatever follows the toast in the window's chain, or, come in by Tab, on round
    // the window: never held on its end.
    if (!holdsKeys()) return QWidget::focusNextPrevChild(next);
    const QWidget* focus = QApplication::focusWidget();
    if (next && focus == action_) {
        close_->setFocus(Qt::TabFocusReason);
    } else if (!next && focus == close_ && action_->isVisible()) {
        action_->setFocus(Qt::BacktabFocusReason);
    } else if (byF6_) {
        giveKeysBack();
    } else {
        passKeysOn(next);
    }
    return true;
}

void ToastView::passKeysOn(bool next) {
    // The window's stops as they are laid out, round its ends, the toast's two one run among
    // them: the keys go on to the stop after that run (the window's start, the sidebar) or the
    // one before it (the last of the page, or of the chat beside it), as Tab goes round the
    // window without a toast.
    const std::vector<QWidget*> stops = TabOrder::shownStops(window());
    const auto own = [this](const QWidget* widget) { return isAncestorOf(widget); };
    const auto last = std::find_if(stops.rbegin(), stops.rend(), own);
    if (last == stops.rend()) return;
    const std::size_t after = static_cast<std::size_t>(stops.rend() - last);
    std::vector<QWidget*> round;
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (QWidget* stop = stops[(after + i) % stops.size()]; !own(stop)) round.push_back(stop);
    if (round.empty()) return; // the toast's are the window's only stops: the keys stay
    (next ? round.front() : round.back())->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void ToastView::followKeys(QWidget* old, QWidget* now) {
    const auto inside = [this](QWidget* widget) { return widget && isAncestorOf(widget); };
    if (inside(now) && !inside(old)) {
        // Come in by F6, or by Tab (or a click) from the control they leave: either is where they
        // go back to when the toast goes with them.
        byF6_ = takingKeys_;
        if (!byF6_) before_ = FocusPlace::of(old && old->window() == window() ? old : nullptr);
        timer_.stop();
    } else if (inside(old) && !inside(now) && isVisible() && store_.toast() && !store_.toast()->lasting) {
        timer_.start(toastLifetimeMs);
    }
}

void ToastView::follow() {
    const std::optional<Toast>& toast = store_.toast();
    if (!toast) {
        shownID_.reset();
        timer_.stop();
        const bool keys = holdsKeys();
        hide();
        if (keys) giveKeysBack();
        return;
    }
    const ToastFace face = toastFace(*toast);
    static_cast<ToastSymbol*>(symbol_)->set(face.symbol, face.symbolRole);
    text_->setText(face.text);
    static_cast<ActionButton*>(action_)->setTitle(face.actionTitle);
    // Reached by F6, the action and the close button say what the toast tells.
    action_->setAccessibleDescription(face.text);
    close_->setAccessibleDescription(face.text);
    action_->setVisible(!face.actionTitle.isEmpty() && !held_);
    // Said whole: a text too long for the toast's one line goes on to more lines.
    text_->setElide(Qt::ElideRight);
    if (layout()->sizeHint().width() > toastMaxWidth) text_->setWraps(true);
    if (shownID_ != toast->id) {
        // Each toast gets its own five seconds; a late tick of an older toast finds another id.
        shownID_ = toast->id;
        // What it tells is said where the keys are (an undo pressed in a panel), as well as by
        // its buttons once F6 brings the keys to it.
        ToldOutcome::tell(face.text);
        const Uuid id = toast->id;
        timer_.disconnect();
        timer_.stop();
        connect(&timer_, &QTimer::timeout, this, [this, id] { expire(id); });
        if (!toast->lasting && !holdsKeys()) timer_.start(toastLifetimeMs);
    }
    // A toast that takes the place of the one with the keys keeps them, on its own action.
    if (holdsKeys() && !action_->isVisible()) close_->setFocus(Qt::ShortcutFocusReason);
    adjustSize();
    show();
    Q_EMIT resized();
}

void ToastView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The toast outlives the window's rebuild for a new language: its own words follow it.
    if (event->type() == QEvent::LanguageChange) {
        // The interface language chooses the type's family too.
        text_->setFont(Theme::uiMedium());
        action_->setFont(Theme::uiMedium());
        iconHelp(close_, kelvo::tr("Close"));
        if (store_.toast()) follow();
    }
}

void ToastView::expire(const Uuid& id) {
    if (store_.toast() && store_.toast()->id == id) store_.setToast(std::nullopt);
}

void ToastView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A capsule; a toast of more lines keeps the ends of one.
    Painting::roundedBox(painter, QRectF(rect()), std::min(height() / 2.0, 20.0), Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::borderStrong), 1);
}

} // namespace kelvo
