/*
 * Fills a first-run card with the banking texts and connects its three actions to the store. The
 * two buttons open the account sheet and the statement import, both without a chosen account.
 * Candidates flow in through setCandidates, and the id of the one picked comes back through onMark
 * to mark(), which saves the changed account as one store operation.
 */
#include "app/views/banking/BankingEmptyState.h"

#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/layout/FirstRunCard.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

BankingEmptyState::BankingEmptyState(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("bankingEmpty"));
    FirstRunCard::Look look;
    look.symbol = QStringLiteral("building.columns");
    look.title = kelvo::tr("No bank, cash or card accounts yet");
    look.message = kelvo::tr("Banking lists the accounts your money sits in, with their balances in every currency. Add "
                             "one, then import its statements to bring in what happened.");
    look.messageWidth = 460;
    look.primary = {QString::fromUtf8(textKey("Add account")), QStringLiteral("plus")};
    look.primaryName = QStringLiteral("emptyAddAccount");
    look.secondary = {QString::fromUtf8(textKey("Import statement")), QStringLiteral("square.and.arrow.up")};
    look.secondaryName = QStringLiteral("emptyImport");
    look.secondaryChangesBooks = true;
    look.listHeader = kelvo::tr("Or mark an account you already have · asset accounts in Cash and bank");
    look.listWidth = 520;
    look.listGap = 36;
    look.topInset = 24 + 160;
    look.markTitle = QString::fromUtf8(textKey("Mark as bank"));
    auto* layout = new QVBoxLayout(this);
    // No margins here, so the card's own insets alone set the spacing.
    layout->setContentsMargins(0, 0, 0, 0);
    card_ = new FirstRunCard(std::move(look), this);
    // The callbacks capture this, which holds because the card is a child of this widget and is
    // destroyed with it. They also use the store by reference, so it must outlive the widget.
    card_->onPrimary = [this] { store_.setSheet(EditorSheet{sheets::BankAccount{std::nullopt}}); };
    card_->onSecondary = [this] { store_.importStatement(std::nullopt); };
    card_->onMark = [this](const Uuid& id) { mark(id); };
    layout->addWidget(card_);
}

// Replaces the card's list with these accounts in the order given; an empty list is passed on as
// it is.
void BankingEmptyState::setCandidates(const std::vector<BankingEmpty::Candidate>& candidates) {
    std::vector<FirstRunCard::Candidate> shown;
    shown.reserve(candidates.size());
    for (const BankingEmpty::Candidate& candidate : candidates) shown.push_back({candidate.id, candidate.title, candidate.detail});
    card_->setCandidates(std::move(shown));
}

void BankingEmptyState::mark(const Uuid& id) {
    // The card hands back only an id, so the account is looked up afresh at the click; if it has
    // gone from the books, nothing happens.
    const Account* account = store_.account(id);
    if (!account) return;
    // Works on a copy that the lambda captures by value, so the save does not depend on the
    // pointer into the books staying valid while they change.
    const Account marked = BankingEmpty::markedAsBank(*account);
    store_.perform(QStringLiteral("Couldn’t save the account"), [marked](Workspace& books) { save(books, marked); });
}

} // namespace kelvo

#include "moc_BankingEmptyState.cpp"
