/*
 * Fills a first-run card with fixed texts and wires its three actions to the store: opening the
 * bank account sheet, switching to the banking screen, and marking a listed account as a bank. The
 * list itself comes from the store's books on each refresh.
 */
#include "app/views/reconciliation/ReconciliationEmptyState.h"

#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/layout/FirstRunCard.h"
#include "app/views/reconciliation/model/ReconciliationEmpty.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

ReconciliationEmptyState::ReconciliationEmptyState(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("reconciliationEmpty"));
    FirstRunCard::Look look;
    look.symbol = QStringLiteral("checkmark.seal");
    look.title = kelvo::tr("No accounts to reconcile yet");
    look.message = kelvo::tr("Reconciliation checks a bank, cash or card account against its statement. Mark an account "
                             "as one, or add a new one.");
    look.messageWidth = 420;
    look.primary = {QString::fromUtf8(textKey("Add account")), QStringLiteral("plus")};
    look.primaryName = QStringLiteral("emptyAddAccount");
    look.secondary = {QString::fromUtf8(textKey("Open Banking")), QStringLiteral("building.columns")};
    look.secondaryName = QStringLiteral("emptyOpenBanking");
    look.listHeader = kelvo::tr("Accounts that could be reconciled");
    look.listWidth = 560;
    look.listGap = 28;
    look.topInset = 24 + 120;
    look.rowSymbol = QStringLiteral("building.columns");
    look.markTitle = QString::fromUtf8(textKey("Mark as bank"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    card_ = new FirstRunCard(std::move(look), this);
    card_->onPrimary = [this] { store_.setSheet(EditorSheet{sheets::BankAccount{std::nullopt}}); };
    card_->onSecondary = [this] { store_.setScreen(Screen::banking); };
    // The card hands back only an id, so the account is looked up at the click; one removed since
    // the list was made is passed over. The flag is set on a copy, which the edit then saves, so
    // the books change only through the store.
    card_->onMark = [this](const Uuid& id) {
        const Account* account = store_.account(id);
        if (!account) return;
        Account marked = *account;
        marked.isBank = true;
        store_.perform(QStringLiteral("Couldn’t save the account"), [marked](Workspace& books) { save(books, marked); });
    };
    layout->addWidget(card_);
}

// Neither the constructor nor marking an account calls this, so the list stays empty or stale
// until the widget's user does. It replaces the whole list, and no candidates gives an empty one.
void ReconciliationEmptyState::refresh() {
    std::vector<FirstRunCard::Candidate> shown;
    for (const ReconciliationEmpty::Candidate& candidate : ReconciliationEmpty::candidates(store_.workspace()))
        shown.push_back({candidate.account.id, candidate.title, candidate.subtitle});
    card_->setCandidates(std::move(shown));
}

} // namespace kelvo

#include "moc_ReconciliationEmptyState.cpp"
