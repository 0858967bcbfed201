/*
 * Covers the window while the books are locked and passes the typed password to the store's lock.
 * present() prepares the card for the current books, submit() starts a check, and its answer
 * arrives in a callback that restores the button and, on refusal, shows why. checking_ allows one
 * check at a time, and answer_ keeps the last refusal so that its message can be said again after
 * a language change. The texts are set in sayTexts() rather than in the constructor, because they
 * must follow the language while the screen exists.
 */
#include "app/views/shell/LockScreen.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/shell/model/WelcomeModel.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

constexpr int cardWidth = 400;

class Card : public QWidget {
public:
    explicit Card(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("lockCard")); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 18, Theme::color(ColorRole::bgElevated),
                             Theme::color(ColorRole::borderStrong), 1);
    }
};

} // namespace

LockScreen::LockScreen(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("lockScreen"));
    card_ = new Card(this);
    card_->setFixedWidth(cardWidth);
    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(32, 36, 32, 36);
    column->setSpacing(14);
    logo_ = new LogoImage(64, card_);
    // The radius is given as a share of the logo's size: 14 pixels for a side of 64.
    logo_->setCornerShare(14.0 / 64.0);
    column->addWidget(logo_, 0, Qt::AlignHCenter);
    title_ = new TextLabel(QFont(), ColorRole::textPrimary, card_);
    title_->setObjectName(QStringLiteral("lockTitle"));
    title_->setAlignment(Qt::AlignCenter);
    column->addWidget(title_);
    name_ = new TextLabel(QFont(), ColorRole::textSecondary, card_);
    name_->setObjectName(QStringLiteral("lockedBooks"));
    name_->setAlignment(Qt::AlignCenter);
    name_->setWraps(true);
    column->addWidget(name_);
    password_ = new TextField(card_);
    password_->setObjectName(QStringLiteral("lockPassword"));
    password_->editor()->setEchoMode(QLineEdit::Password);
    // Return in the field and a click on the button both go through submit(), so its guards hold
    // for both.
    connect(password_->editor(), &QLineEdit::returnPressed, this, &LockScreen::submit);
    column->addWidget(password_);
    unlock_ = new StyledButton(card_);
    unlock_->setObjectName(QStringLiteral("unlock"));
    unlock_->setMinimumHeight(32);
    unlock_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    unlock_->onClick = [this] { submit(); };
    column->addWidget(unlock_);
    message_ = new TextLabel(QFont(), ColorRole::textTertiary, card_);
    message_->setObjectName(QStringLiteral("lockMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWraps(true);
    column->addWidget(message_);
    note_ = new TextLabel(QFont(), ColorRole::textTertiary, card_);
    note_->setAlignment(Qt::AlignCenter);
    note_->setWraps(true);
    column->addWidget(note_);
    // Needs the widgets above to exist, as it sets the fonts and texts of nearly all of them. The
    // title and the name of the books wait for present().
    sayTexts();
    Painting::followTheme(this);
}

void LockScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The screen outlives the window's rebuild for a new language: it says everything again.
    if (event->type() == QEvent::LanguageChange) sayTexts();
}

void LockScreen::sayTexts() {
    // The interface language chooses the type's family too.
    title_->setFont(Theme::system(20, QFont::DemiBold));
    name_->setFont(Theme::ui());
    message_->setFont(Theme::uiSmall());
    note_->setFont(Theme::system(11.5));
    password_->setFont(Theme::ui());
    password_->editor()->setFont(Theme::ui());
    title_->setText(kelvo::tr("Kelvo is locked"));
    // Hands the field its own current text, so a language change does not wipe a half-typed
    // password.
    password_->setProps({password_->editor()->text(), kelvo::tr("Login password")});
    // The last value keeps the button off while a check runs or when passwords cannot be checked;
    // a language change in the middle of a check must not turn it on.
    unlock_->setProps({kelvo::tr("Unlock"), true, false, !checking_ && store_.lock().checksPasswords()});
    note_->setText(kelvo::tr("AI apps keep working with the access you gave them in AI agents."));
    sayMessage();
    // New words can wrap to another number of lines, so the card is measured and centred again.
    // The handler ignores its event, which makes the null argument valid.
    if (card_->layout()) resizeEvent(nullptr);
}

// Chooses between three messages, a kept refusal first. Callers that want the plain hint back must
// reset answer_ beforehand, as present() does.
void LockScreen::sayMessage() {
    // A check's answer says its own words again in the new language; else what to type.
    if (answer_) {
        say(answer_->message(), true);
    } else if (store_.lock().checksPasswords()) {
        say(kelvo::tr("Type the password you use to log in to this computer."), false);
    } else {
        say(kelvo::tr("This version can’t check your password yet, so it can’t unlock."), true);
    }
}

// Readies the card for the books now in the store. Whatever was typed or answered before is
// dropped, so the last refusal does not greet the next user of the screen.
void LockScreen::present() {
    const Workspace& books = store_.workspace();
    logo_->setProfile(books.profile, QString::fromStdString(books.name));
    name_->setText(lockCardName(books.profile.legalName, books.name));
    password_->editor()->clear();
    answer_.reset();
    sayMessage();
    password_->setEnabled(store_.lock().checksPasswords());
    unlock_->setProps({kelvo::tr("Unlock"), true, false, store_.lock().checksPasswords()});
    card_->adjustSize();
    // The window may have kept its size, so no resize event need follow, although the name and the
    // message can have changed the card's height.
    resizeEvent(nullptr);
    // Focus is taken only when the screen is visible, so a caller that wants the cursor in the
    // field shows the screen before calling this.
    if (!Theme::isSnapshot() && isVisible()) password_->editor()->setFocus(Qt::OtherFocusReason);
}

void LockScreen::submit() {
    // Return can still arrive while a check runs. It is ignored before the field is touched, so
    // anything typed meanwhile stays.
    if (checking_ || !store_.lock().checksPasswords()) return;
    QString typed = password_->editor()->text();
    // The password leaves the field at once; only the check sees it.
    password_->editor()->clear();
    if (typed.isEmpty()) return;
    // Set before unlock() is called, so that an answer given within that call finds the state it
    // has to reset.
    checking_ = true;
    unlock_->setProps({kelvo::tr("Unlock"), true, false, false});
    // The answer may come after the screen has been destroyed; the guarded pointer is then null
    // and the callback returns without touching it.
    QPointer<LockScreen> self(this);
    store_.lock().unlock(std::move(typed), [self](const PasswordAnswer& answer) {
        if (!self) return;
        self->checking_ = false;
        self->unlock_->setProps({kelvo::tr("Unlock"), true, false, true});
        // An accepted password changes nothing more here; this callback does not hide the screen.
        // A refusal is kept for sayMessage() and puts the cursor back in the emptied field for
        // another try.
        if (!answer.isAccepted()) {
            self->answer_ = answer;
            self->say(answer.message(), true);
            self->password_->editor()->setFocus(Qt::OtherFocusReason);
        }
    });
}

void LockScreen::say(const QString& text, bool problem) {
    message_->setText(text);
    message_->setRole(problem ? ColorRole::negative : ColorRole::textTertiary);
}

// The card is placed by hand, as this widget has no layout of its own. Its height follows from the
// fixed width, because wrapped texts need more lines in a narrow card: one 420 high in a 1000 ×
// 800 window goes to x = 300, y = 190.
void LockScreen::resizeEvent(QResizeEvent*) {
    const QSize size(cardWidth, card_->layout()->heightForWidth(cardWidth));
    card_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void LockScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Painting::tinted(ColorRole::bgApp, 0.6));
}

} // namespace kelvo
