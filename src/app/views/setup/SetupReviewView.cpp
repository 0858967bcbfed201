/*
 * Shows the proposals waiting in the books as cards, under the notes that came with the setup.
 * `refresh` gathers the notes and the proposals' contents into a list of strings, compares it with
 * the list of the last build, and clears and rebuilds the column only when they differ. The view
 * changes no proposal: a card's button passes the proposal's id to the store, which opens the
 * sheet where the decision is made.
 */
#include "app/views/setup/SetupReviewView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/services/BooksLanguage.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/setup/SetupParts.h"
#include "app/views/setup/model/SetupStageTexts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/AgentProposal.h"

namespace kelvo {

SetupReviewView::SetupReviewView(AppStore& store, AgentChat& chat, QWidget* parent)
    : SetupStageView(store, chat, parent) {
    // The column stays empty until the first `refresh`.
    stack_ = new QVBoxLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(14);
}

void SetupReviewView::refresh() {
    const Workspace& books = store_.workspace();
    const std::vector<SetupNote> notes = SetupStageTexts::reviewNotes(books);
    QStringList key;
    for (const SetupNote& note : notes) key << QString::fromStdString(note.text);
    // Marks where the notes end and the proposals begin. With the label added last, it also keeps
    // the key from being empty, so the first `refresh` never matches the empty `shown_`.
    key << QStringLiteral("|");
    for (const AgentProposal& proposal : books.proposals) {
        key << QString::fromStdString(proposal.id.toString()) << QString::fromStdString(proposal.agent)
            << QString::fromStdString(proposal.note.value_or(""));
        // The chips below come from this same call with the same arguments, so a chip whose text
        // changes also changes the key, even when the cause is the opening date and not the
        // proposal.
        key << proposalParts(proposal, books.profile.openingDate);
    }
    // Stands for the language: the label reads differently after a switch, which forces a rebuild.
    key << kelvo::tr("Review and apply…");
    if (key == shown_) return;
    shown_ = key;
    // Runs even when there is nothing to show, so the last card goes away once its proposal has
    // left the books.
    clearLayout(stack_);

    if (!notes.empty()) {
        auto* column = new QVBoxLayout;
        column->setSpacing(6);
        for (const SetupNote& note : notes) {
            auto* line = new SymbolCaption(QStringLiteral("checkmark"), QString::fromStdString(note.text), Theme::uiSmall(),
                                           ColorRole::textSecondary, true);
            line->setObjectName(QStringLiteral("setupReviewNote"));
            column->addWidget(line);
        }
        stack_->addLayout(column);
    }
    for (const AgentProposal& proposal : books.proposals) {
        auto* card = new SetupBox({ColorRole::accentSubtle, ColorRole::accent, 8, false});
        card->setObjectName(QStringLiteral("setupProposalCard"));
        auto* rows = new QVBoxLayout(card);
        rows->setContentsMargins(18, 18, 18, 18);
        rows->setSpacing(12);

        auto* header = new QHBoxLayout;
        header->setSpacing(10);
        header->addWidget(new SymbolIcon(QStringLiteral("sparkles"), 14, ColorRole::info), 0, Qt::AlignTop);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(2);
        auto* who = new TextLabel(Theme::system(14, QFont::DemiBold), ColorRole::textPrimary);
        // The placeholders are filled in order: the agent's name, then the name of the books.
        who->setText(kelvo::tr("%@ proposed a setup for %@", agentName(proposal.agent),
                               QString::fromStdString(books.name)));
        who->setWraps(true);
        who->keepLeading();
        lines->addWidget(who);
        auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
        // A proposal without a note gets a fixed sentence, so the second line is there either way.
        note->setText(proposal.note ? QString::fromStdString(*proposal.note)
                                    : kelvo::tr("Checked against the books before it reached you"));
        note->setWraps(true);
        note->keepLeading();
        lines->addWidget(note);
        header->addLayout(lines, 1);
        rows->addLayout(header);

        auto* chipsHolder = new QWidget;
        // The chips wrap, so the holder's height depends on the card's width. With 8 between them,
        // chips of 100, 120 and 90 in a width of 260 need 228 for two and 326 for three, so the
        // third starts a new row.
        auto* chips = new WrapLayout(chipsHolder, 8);
        for (const QString& part : proposalParts(proposal, books.profile.openingDate)) {
            auto* chip = new SetupBox({ColorRole::bgSurface, std::nullopt, 8, false});
            chip->setObjectName(QStringLiteral("setupProposalChip"));
            auto* inner = new QHBoxLayout(chip);
            inner->setContentsMargins(8, 3, 8, 3);
            auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary);
            label->setText(part);
            inner->addWidget(label);
            chips->addWidget(chip);
        }
        rows->addWidget(chipsHolder);

        auto* actions = new QHBoxLayout;
        actions->setSpacing(10);
        auto* open = new HeaderButton(HeaderButton::Kind::primary);
        open->setObjectName(QStringLiteral("setupReviewAndApply"));
        open->setProps({QString(textKey("Review and apply…"))});
        // The handler keeps a copy of the id, not the loop's reference: the list of proposals can
        // change between this build and the click, which would leave a reference dangling.
        const Uuid id = proposal.id;
        open->onClick = [this, id] { store_.setSheet(EditorSheet(sheets::Proposal{id})); };
        actions->addWidget(open, 0, Qt::AlignVCenter);
        auto* hint = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
        hint->setText(kelvo::tr("Look it over, then apply it, or discard it and ask for another."));
        hint->setWraps(true);
        hint->keepLeading();
        // The hint takes the width the button leaves and wraps within it.
        actions->addWidget(hint, 1);
        rows->addLayout(actions);
        stack_->addWidget(card);
    }
}

} // namespace kelvo

#include "moc_SetupReviewView.cpp"
