/*
 * Keeps one message box in step with the store's open prompt. Both store signals lead to `follow`,
 * which compares the prompt's id with the one on screen and keeps, closes or replaces the box. A
 * box the user closes clears its prompt and then runs the chosen callback. A box closed from here
 * leaves the prompt in the store, so that the alert of the other layer can show it.
 */
#include "app/store/ConfirmationAlert.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"

namespace kelvo {

ConfirmationAlert::ConfirmationAlert(AppStore& store, QWidget* host, bool inSheet)
    : QObject(host), store_(&store), host_(host), inSheet_(inSheet) {
    connect(&store, &AppStore::confirmationChanged, this, &ConfirmationAlert::follow);
    connect(&store, &AppStore::sheetChanged, this, &ConfirmationAlert::follow);
    // A prompt may already be open when the alert is made, and no signal would announce it.
    follow();
}

// The box is the host's child, not this object's, so it would otherwise stay on screen.
ConfirmationAlert::~ConfirmationAlert() { close(); }

bool ConfirmationAlert::isPresented(const AppStore& store, bool inSheet) {
    return store.confirmation().has_value() && store.sheet().has_value() == inSheet;
}

void ConfirmationAlert::follow() {
    if (!store_ || !host_ || !isPresented(*store_, inSheet_)) {
        close();
        return;
    }
    // Only the id is compared: a prompt changed under the same id keeps the box it has.
    if (box_ && shown_ == store_->confirmation()->id) return;
    close();
    show();
}

void ConfirmationAlert::show() {
    const Confirmation& prompt = *store_->confirmation();
    shown_ = prompt.id;
    auto* box = new QMessageBox(host_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(prompt.destructive ? QMessageBox::Warning : QMessageBox::Question);
    // The title once more through the plain localisation: a text without an entry stays.
    box->setText(kelvo::tr(prompt.title.toStdString()));
    box->setInformativeText(prompt.message);
    QPushButton* cancel = box->addButton(prompt.dismiss.isEmpty() ? kelvo::tr("Cancel") : prompt.dismiss, QMessageBox::RejectRole);
    QPushButton* secondary =
        prompt.secondary ? box->addButton(kelvo::tr(prompt.secondary->title.toStdString()), QMessageBox::ActionRole)
                         : nullptr;
    QPushButton* confirm = box->addButton(kelvo::tr(prompt.button.toStdString()),
                                          prompt.destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    // Return on a destructive prompt picks the dismissing button, so confirming it takes a
    // deliberate choice.
    box->setDefaultButton(prompt.destructive ? cancel : confirm);
    box->setEscapeButton(cancel);
    box_ = box;
    // Copies of the callbacks: running one may replace the prompt in the store.
    const std::function<void()> action = prompt.action;
    const std::function<void()> secondaryAction = prompt.secondary ? prompt.secondary->action : nullptr;
    connect(box, &QMessageBox::finished, this, [this, box, confirm, secondary, action, secondaryAction] {
        QAbstractButton* clicked = box->clickedButton();
        // Emptied before the store changes, so that a `follow` set off by clearing the prompt
        // finds no box to close.
        if (box_ == box) box_ = nullptr;
        // The prompt goes first, so that a step that asks again is not cleared with it.
        if (store_ && store_->confirmation() && store_->confirmation()->id == shown_) {
            store_->setConfirmation(std::nullopt);
        }
        if (clicked == confirm && action) action();
        if (secondary && clicked == secondary && secondaryAction) secondaryAction();
    });
    box->open();
}

void ConfirmationAlert::close() {
    if (!box_) return;
    QMessageBox* box = box_;
    box_ = nullptr;
    // Closing emits `finished`, whose handler would clear the prompt; cut off first, it leaves the
    // prompt open.
    box->disconnect(this);
    box->close();
}

} // namespace kelvo

#include "moc_ConfirmationAlert.cpp"
