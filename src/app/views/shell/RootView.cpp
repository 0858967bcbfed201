#include "app/views/shell/RootView.h"

#include <QApplication>
#include <QGraphicsBlurEffect>
#include <QMouseEvent>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/kit/AlertCard.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TypingNow.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/shell/AgentRequestSheets.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/LaunchScreen.h"
#include "app/views/shell/LockScreen.h"
#include "app/views/shell/NewWorkspaceSheet.h"
#include "app/views/shell/SheetHost.h"
#include "app/views/shell/ShellView.h"
#include "app/views/shell/ToastView.h"
#include "app/views/shell/TrashWorkspaceSheet.h"
#include "app/views/shell/WelcomeView.h"
#include "app/views/shell/ShellCommands.h"
#include "app/views/shell/model/AgentRequestRows.h"
#include "app/views/shell/model/ShellFrame.h"
#include "core/books/Closing.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

constexpr int paletteTop = 110;
constexpr int toastBottom = 24;
constexpr double blurRadius = 30;

// The black veil behind the command palette; a click on it closes the palette.
class PaletteScrim : public QWidget {
public:
    explicit PaletteScrim(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("paletteLayer")); }
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor scrim(Qt::black);
        scrim.setAlphaF(0.45f);
        painter.fillRect(rect(), scrim);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Only a click on the veil itself, not on the palette, closes it.
        if (childAt(event->position().toPoint()) == nullptr && onClick) onClick();
    }
};

} // namespace

RootView::RootView(AppStore& store, const ShellServices& services, QWidget* parent)
    : QWidget(parent), store_(store), services_(services), context_(new ViewContext(this)) {
    setObjectName(QStringLiteral("root"));
    context_->setSnapshot(Theme::isSnapshot());

    paletteLayer_ = new PaletteScrim(this);
    static_cast<PaletteScrim*>(paletteLayer_)->onClick = [this] { store_.setCommandMenuOpen(false); };
    paletteLayer_->hide();
    lock_ = new LockScreen(store, this);
    lock_->hide();
    toast_ = new ToastView(store, this);
    connect(toast_, &ToastView::resized, this, &RootView::placeToast);
    sheets_ = new SheetHost(store, *context_, services, this);

    rebuildBase();
    connect(&store, &AppStore::isWelcomeOpenChanged, this, &RootView::rebuildBase);
    connect(&store, &AppStore::languageChanged, this, &RootView::rebuildBase);
    connect(&store.lock(), &AppLock::isLockedChanged, this, &RootView::followLock);
    connect(&store, &AppStore::isLaunchingChanged, this, &RootView::followLaunch);
    connect(&store, &AppStore::isCommandMenuOpenChanged, this, &RootView::followPalette);
    connect(&store, &AppStore::isCreatingWorkspaceChanged, this, &RootView::followCreating);
    connect(&store, &AppStore::trashingChanged, this, &RootView::followTrashing);
    connect(&store, &AppStore::agentRequestChanged, this, &RootView::followAgentRequest);
    connect(&store, &AppStore::connectionRequestChanged, this, &RootView::followConnection);
    connect(&store, &AppStore::closeOfferChanged, this, &RootView::followCloseOffer);
    connect(&store, &AppStore::alertChanged, this, &RootView::followAlert);
    connect(&store, &AppStore::confirmationChanged, this, &RootView::followConfirmation);
    // A held ask opened by the user, or no longer held.
    connect(&store, &AppStore::heldAsksChanged, this, [this] {
        followAgentRequest();
        followConnection();
        followAlert();
    });
    const auto amounts = [this] {
        context_->setAmountExtra(amountExtra(store_.workspace().reporting.minorUnits()));
    };
    connect(&store, &AppStore::workspaceChanged, this, amounts);
    amounts();
    Painting::followTheme(this);

    followLaunch();
    followPalette();
    followCreating();
    followTrashing();
    followAgentRequest();
    followConnection();
    followCloseOffer();
    followAlert();
    followConfirmation();
    followLock();
}

RootView::~RootView() {
    // The children go after this body, in QWidget's destructor, when this object is no longer a
    // RootView: one that tells the store something as it goes (the launch screen ends the launch
    // when the window closes before its animation does) must not reach this view's slots, nor
    // those of the other parts, each half gone while its own children go.
    disconnect(&store_, nullptr, this, nullptr);
    for (QObject* part : findChildren<QObject*>()) disconnect(&store_, nullptr, part, nullptr);
}

ShellView* RootView::shell() const { return baseIsWelcome_ ? nullptr : static_cast<ShellView*>(base_.data()); }
WelcomeView* RootView::welcome() const { return baseIsWelcome_ ? static_cast<WelcomeView*>(base_.data()) : nullptr; }

bool RootView::locked() const { return store_.lock().isLocked(); }

void RootView::rebuildBase() {
    // The language is the base's identity: a new language builds every screen afresh.
    const bool welcome = store_.isWelcomeOpen();
    if (base_ && welcome == baseIsWelcome_ && baseLanguage_ == store_.language()) return;
    const bool leavesWelcome = base_ && baseIsWelcome_ && !welcome;
    if (base_) {
        base_->hide();
        base_->deleteLater(); // it may hold the control whose click brought us here
    }
    baseIsWelcome_ = welcome;
    baseLanguage_ = store_.language();
    if (welcome) {
        base_ = new WelcomeView(store_, this);
    } else {
        base_ = new ShellView(store_, *context_, services_, this);
    }
    base_->setGeometry(rect());
    base_->show();
    base_->installEventFilter(this);
    followLock();
    // The window built anew in another language keeps the keys where they were, on the
    // language chosen (the window's FocusKeeper); the window that takes the welcome's place
    // gives them to its page, never to its start.
    if (leavesWelcome) FocusKeeper::of(this)->giveToMainPartSoon();
    restack();
}

void RootView::followLock() {
    const bool isLocked = locked();
    if (base_) {
        base_->setEnabled(!isLocked);
        if (isLocked && !base_->graphicsEffect()) {
            auto* blur = new QGraphicsBlurEffect(base_);
            blur->setBlurRadius(blurRadius);
            base_->setGraphicsEffect(blur);
        } else if (!isLocked && base_->graphicsEffect()) {
            base_->setGraphicsEffect(nullptr);
        }
    }
    // Sheets, popovers, alerts and agent requests wait behind the lock, as they are.
    OverlayLayer::of(this)->setHeld(isLocked);
    toast_->setActionsHeld(isLocked);
    if (isLocked) {
        store_.setCommandMenuOpen(false);
        lock_->setGeometry(rect());
        lock_->show();
        lock_->present();
    } else {
        lock_->hide();
    }
    followLaunch();
    restack();
}

void RootView::followLaunch() {
    const bool shown = store_.isLaunching() && !locked();
    if (shown && !launch_) {
        launch_ = new LaunchScreen(store_, this);
        launch_->setGeometry(rect());
        launch_->show();
        launch_->start();
        restack();
    } else if (!store_.isLaunching() && launch_) {
        launch_->deleteLater();
        launch_ = nullptr;
    } else if (launch_) {
        launch_->setVisible(shown);
    }
}

void RootView::followPalette() {
    const bool open = store_.isCommandMenuOpen();
    if (open && locked()) {
        // Nothing opens over the lock.
        store_.setCommandMenuOpen(false);
        return;
    }
    if (open && !palette_) {
        // The keys go back where they were once it closes, before what it runs opens from there.
        paletteOpener_ = FocusPlace::of(QApplication::focusWidget());
        palette_ = new CommandPalette(store_, *context_, paletteLayer_);
        palette_->onClose = [this] { store_.setCommandMenuOpen(false); };
        palette_->onRun = [this](const PaletteAction& action) {
            // A record or a screen shown from the palette has the keys, as a click on its row
            // gives them, straight from the palette: not by way of the control it was opened
            // from. What opens a sheet leaves them to the sheet.
            if (!action.sheet && (action.screen || action.focusRecordID || action.focusDocumentID ||
                                  action.ledgerAccountID || action.selectedEntryID))
                FocusKeeper::of(this)->giveToMainPartSoon();
            store_.setCommandMenuOpen(false);
            runPaletteAction(action, store_, services_.askAgent());
        };
        palette_->onAsk = [this](const QString& question) {
            store_.setCommandMenuOpen(false);
            PaletteAction action;
            action.command = PaletteAction::Command::askAgent;
            action.question = question;
            runPaletteAction(action, store_, services_.askAgent());
        };
        const auto place = [this] {
            if (!palette_) return;
            const QSize size = palette_->sizeHint();
            palette_->setGeometry((width() - size.width()) / 2, paletteTop, size.width(), size.height());
        };
        connect(palette_, &CommandPalette::resizedForRows, this, place);
        paletteLayer_->setGeometry(rect());
        place();
        palette_->show();
        paletteLayer_->show();
        restack();
        palette_->focusSearch();
    } else if (!open && palette_) {
        if (FocusKeeper* keeper = FocusKeeper::of(this);
            palette_->isAncestorOf(QApplication::focusWidget()) && !keeper->givesToMainPart())
            keeper->giveBack(paletteOpener_);
        // Each opening starts afresh: the query is gone the next time.
        palette_->deleteLater();
        palette_ = nullptr;
        paletteLayer_->hide();
    }
}

void RootView::placeToast() {
    const QSize size = toast_->sizeHint();
    const int w = std::min(size.width(), width() - 48);
    const int h = toast_->hasHeightForWidth() ? toast_->heightForWidth(w) : size.height();
    toast_->setGeometry((width() - w) / 2, height() - toastBottom - h, w, h);
}

void RootView::restack() {
    if (base_) base_->lower();
    if (launch_) launch_->raise();
    paletteLayer_->raise();
    lock_->raise();
    toast_->raise();
    if (OverlayLayer* layer = OverlayLayer::of(this); !layer->isHeld() && !layer->isHidden()) layer->raise();
}

bool RootView::typingSomewhere() const {
    return palette_ != nullptr || locked() || TypingNow::busyIn(const_cast<RootView*>(this));
}

void RootView::present(Presented& slot, bool shown, const std::string& key, const std::function<QWidget*()>& make,
                       std::function<void()> dismiss, std::optional<Unasked> unasked) {
    OverlayLayer* layer = OverlayLayer::of(this);
    if (slot.widget && (!shown || slot.key != key)) {
        layer->closeSheet(slot.widget);
        slot.widget = nullptr;
        slot.key.clear();
    }
    if (!shown) slot.weighed.clear();
    if (shown && !slot.widget && unasked) {
        // Held, it waits for the user to open it; come anew, it waits while they type.
        if (store_.holdsAsk(unasked->kind)) return;
        if (slot.weighed != key) {
            slot.weighed = key;
            if (typingSomewhere()) {
                store_.holdAsk(HeldAsk{unasked->kind, std::move(unasked->title), std::nullopt});
                return;
            }
        }
    }
    if (shown && !slot.widget) {
        slot.widget = make();
        slot.key = key;
        layer->openSheet(slot.widget, std::move(dismiss));
    }
}

void RootView::followCreating() {
    // The sheet's own close and Escape end the same ask.
    const auto close = [this] { store_.setCreatingWorkspace(false); };
    present(creating_, store_.isCreatingWorkspace(), "new", [this, close] {
        auto* sheet = new NewWorkspaceSheet(store_);
        sheet->onClose = close;
        return sheet;
    }, close);
}

void RootView::followTrashing() {
    const auto& trashing = store_.trashing();
    const auto close = [this] { store_.setTrashing(std::nullopt); };
    present(trashing_, trashing.has_value(), trashing ? trashing->url.string() : std::string(), [this, close] {
        auto* sheet = new TrashWorkspaceSheet(store_, *store_.trashing());
        sheet->onClose = close;
        return sheet;
    }, close);
}

void RootView::followAgentRequest() {
    const auto& request = store_.agentRequest();
    present(agentRequest_, request.has_value(), request ? request->id.toString() : std::string(),
            [this] { return new AgentWorkspaceRequestSheet(store_, *store_.agentRequest()); },
            // Escape refuses, as "Don't allow" does.
            [this] {
                if (const std::optional<AgentWorkspaceRequest> asked = store_.agentRequest())
                    store_.answerAgentRequest(*asked, false);
            },
            Unasked{UnaskedAsk::agentRequest, [this] {
                        const auto& asked = store_.agentRequest();
                        return asked ? workspaceRequestTitle(*asked) : QString();
                    }});
}

void RootView::followConnection() {
    const auto& connection = store_.connectionRequest();
    present(connection_, connection.has_value(), connection ? connection->id() : std::string(),
            [this] { return new AgentConnectionSheet(store_, *store_.connectionRequest()); },
            [this] {
                if (const std::optional<AgentConnection> asked = store_.connectionRequest())
                    store_.answerConnection(*asked, false);
            },
            Unasked{UnaskedAsk::connection, [this] {
                        const auto& asked = store_.connectionRequest();
                        return asked ? connectionTitle(*asked) : QString();
                    }});
}

void RootView::followCloseOffer() {
    const auto& offer = store_.closeOffer();
    present(closeOffer_, offer.has_value(), offer ? offer->toString() : std::string(), [this] {
        const LocalDate day = *store_.closeOffer();
        const std::string shown = Format::date(day, "yMMMd");
        AppStore* store = &store_;
        auto* card = new AlertCard(
            kelvo::tr("Close the books through %@?", shown),
            kelvo::tr("Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close."),
            {{kelvo::tr("Not now"), AlertCard::Role::cancel, {}},
             {kelvo::tr("Close books"), AlertCard::Role::defaultAction, [store, day] {
                  // The card closes (and its close handler withdraws the offer) before a button's
                  // action runs, so the action closes through the day it offered; an offer
                  // withdrawn or changed while the card was up took the card away with it.
                  store->perform(kelvo::tr("Couldn’t close the books"),
                                 [day, store](Workspace& books) { closeBooks(books, day, store->today()); });
              }}});
        card->setObjectName(QStringLiteral("closeOffer"));
        card->onClose = [store] { store->setCloseOffer(std::nullopt); };
        return card;
    }, [this] { store_.setCloseOffer(std::nullopt); });
}

void RootView::followAlert() {
    const auto& alert = store_.alert();
    present(alert_, alert.has_value(), alert ? alert->id.toString() : std::string(), [this] {
        const AlertMessage message = *store_.alert();
        // The store gives the title in the interface language; the message stands as given.
        auto* card = new AlertCard(message.title, message.message,
                                   {{kelvo::tr("OK"), AlertCard::Role::defaultAction, {}}});
        card->setObjectName(QStringLiteral("storeAlert"));
        AppStore* store = &store_;
        card->onClose = [store] { store->setAlert(std::nullopt); };
        return card;
    }, [this] { store_.setAlert(std::nullopt); },
            alert && alert->unasked ? std::optional(Unasked{UnaskedAsk::alert, [this] {
                const auto& shown = store_.alert();
                return shown ? shown->title : QString();
            }}) : std::nullopt);
}

void RootView::followConfirmation() {
    const auto& confirmation = store_.confirmation();
    present(confirmation_, confirmation.has_value(), confirmation ? confirmation->id.toString() : std::string(), [this] {
        const Confirmation asked = *store_.confirmation();
        std::vector<AlertCard::Button> buttons{
            {asked.dismiss.isEmpty() ? kelvo::tr("Cancel") : asked.dismiss, AlertCard::Role::cancel, {}}};
        if (asked.secondary) buttons.push_back({asked.secondary->title, AlertCard::Role::plain, asked.secondary->action});
        buttons.push_back(
            {asked.button, asked.destructive ? AlertCard::Role::destructive : AlertCard::Role::defaultAction, asked.action});
        auto* card = new AlertCard(asked.title, asked.message, std::move(buttons));
        card->setObjectName(QStringLiteral("confirmation"));
        AppStore* store = &store_;
        card->onClose = [store] { store->setConfirmation(std::nullopt); };
        return card;
    }, [this] { store_.setConfirmation(std::nullopt); });
}

void RootView::resizeEvent(QResizeEvent*) {
    if (base_) base_->setGeometry(rect());
    if (launch_) launch_->setGeometry(rect());
    lock_->setGeometry(rect());
    paletteLayer_->setGeometry(rect());
    if (palette_) {
        const QSize size = palette_->sizeHint();
        palette_->setGeometry((width() - size.width()) / 2, paletteTop, size.width(), size.height());
    }
    placeToast();
}

bool RootView::eventFilter(QObject* watched, QEvent* event) {
    // The blurred base takes no pointer while locked (it is disabled too).
    if (watched == base_ && locked() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        return true;
    return QWidget::eventFilter(watched, event);
}

void RootView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgApp));
}

} // namespace kelvo
