/*
 * Keeps the cards on the overlay layer in step with the store's alert and confirmation. Both
 * change signals end in the same comparison between what the store holds now and the card in that
 * slot, which closes an outdated card and opens a new one. Closing a card clears the store's side,
 * and the slot catches up at the next change signal.
 */
#include "app/snapshot/chart/ChartAlertHost.h"

#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/AlertCard.h"
#include "app/views/kit/OverlayLayer.h"

namespace kelvo::Snapshot {

ChartAlertHost::ChartAlertHost(AppStore& store, QWidget* content, Placement placement, QWidget* parent)
    : QWidget(parent), store_(store), content_(content) {
    setObjectName(QStringLiteral("chartAlertHost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (placement == Placement::fill) {
        layout->addWidget(content_);
    } else {
        // The content keeps its own size in the corner, and the stretch below takes the spare
        // height.
        layout->addWidget(content_, 0, Qt::AlignTop | Qt::AlignLeading);
        layout->addStretch(1);
    }
    connect(&store_, &AppStore::alertChanged, this, [this] {
        const auto& alert = store_.alert();
        follow(alert_, alert.has_value(), alert ? alert->id.toString() : std::string(), &ChartAlertHost::makeAlert);
    });
    connect(&store_, &AppStore::confirmationChanged, this, [this] {
        const auto& asked = store_.confirmation();
        follow(confirmation_, asked.has_value(), asked ? asked->id.toString() : std::string(),
               &ChartAlertHost::makeConfirmation);
    });
}

QSize ChartAlertHost::sizeHint() const { return content_->sizeHint(); }

void ChartAlertHost::follow(Shown& slot, bool shown, const std::string& key, QWidget* (ChartAlertHost::*make)()) {
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer) return;
    // A new id counts as a new message: going from one alert straight to another closes the first
    // card and opens the second, while a repeated signal for the same id leaves the card alone.
    if (slot.card && (!shown || slot.key != key)) {
        layer->closeSheet(slot.card);
        slot.card = nullptr;
        slot.key.clear();
    }
    if (shown && !slot.card) {
        // The slot is filled before the sheet opens, so a signal arriving meanwhile finds the card
        // and makes no second one.
        slot.card = (this->*make)();
        slot.key = key;
        layer->openSheet(slot.card);
    }
}

QWidget* ChartAlertHost::makeAlert() {
    // Needs an alert in the store, which holds because follow makes a card only when one is shown.
    const AlertMessage message = *store_.alert();
    // The store gives the title in the interface language; the message is the refusal's own.
    auto* card = new AlertCard(message.title, message.message, {{kelvo::tr("OK"), AlertCard::Role::defaultAction, {}}});
    card->setObjectName(QStringLiteral("storeAlert"));
    AppStore* store = &store_;
    // Captures the store, not the host, so the callback does not depend on the host still being
    // there.
    card->onClose = [store] { store->setAlert(std::nullopt); };
    return card;
}

QWidget* ChartAlertHost::makeConfirmation() {
    // A copy, since closing the card clears the store's confirmation.
    const Confirmation asked = *store_.confirmation();
    std::vector<AlertCard::Button> buttons{{kelvo::tr("Cancel"), AlertCard::Role::cancel, {}}};
    if (asked.secondary) buttons.push_back({asked.secondary->title, AlertCard::Role::plain, asked.secondary->action});
    // Comes last, after Cancel and the optional second choice. A destructive question has no
    // default button.
    buttons.push_back(
        {asked.button, asked.destructive ? AlertCard::Role::destructive : AlertCard::Role::defaultAction, asked.action});
    auto* card = new AlertCard(asked.title, asked.message, std::move(buttons));
    card->setObjectName(QStringLiteral("confirmation"));
    AppStore* store = &store_;
    card->onClose = [store] { store->setConfirmation(std::nullopt); };
    return card;
}

} // namespace kelvo::Snapshot

#include "moc_ChartAlertHost.cpp"
