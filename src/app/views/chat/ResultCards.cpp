/*
 * Shows the cards that Cards::items works out for a reply and carries each button press back to
 * the store and the chat. Signals from both schedule a refresh, which compares the new items with
 * those shown and builds widgets just for the differences. A press comes back with its item's key
 * to act(), which finds the item again, checks the books, runs the store operation and records a
 * decision on the message. items_ and widgets_ run in parallel by index and are replaced together,
 * while problems_ carries an approval's refusal into the next refresh.
 */
#include "app/views/chat/ResultCards.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/CardOutcome.h"
#include "app/store/ScreenHandOver.h"
#include "app/store/ToolFailureText.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/chat/CardParts.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

using namespace Cards;

// The more-entries line: a note and "Open in Transactions".
QWidget* moreLine(const Item& item, std::function<void()> open, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = ChatParts::row(row, 8);
    layout->addWidget(new ChatParts::Symbol(QStringLiteral("plus.circle"), 10, ColorRole::textTertiary), 0, Qt::AlignVCenter);
    layout->addWidget(ChatParts::label(item.moreText, Theme::system(11.5), ColorRole::textTertiary, true, row), 1);
    auto* button = new ChatParts::TextButton(kelvo::tr("Open in Transactions"), Theme::system(12, QFont::Medium),
                                             ColorRole::accentText, row);
    button->setObjectName(QStringLiteral("openTransactions"));
    button->onClick = std::move(open);
    layout->addWidget(button);
    return row;
}

// The follow-up line: a bulb and the sentence, then the ask button under it.
QWidget* suggestionView(const Item& item, std::function<void()> ask, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("suggestionLine"));
    auto* column = ChatParts::column(box, 6);
    auto* line = new QWidget(box);
    auto* row = ChatParts::row(line, 6);
    row->addWidget(new ChatParts::Symbol(QStringLiteral("lightbulb"), 11, ColorRole::textTertiary, Icons::Weight::regular, line),
                   0, Qt::AlignTop);
    row->addWidget(ChatParts::label(item.sentence, Theme::uiSmall(), ColorRole::textSecondary, true, line), 1);
    column->addWidget(line);
    auto* indent = new QWidget(box);
    auto* indentRow = ChatParts::row(indent, 0);
    // 17 is the bulb's size of 11 plus the 6 passed to its row, which brings the button under the
    // start of the sentence.
    indentRow->addSpacing(17);
    auto* button = new CardButton(item.askTitle, std::nullopt, false, true, indent);
    button->setObjectName(QStringLiteral("askSuggestion"));
    // Off while the chat runs, by suggestionLine; the click callback asks the chat again, because
    // a run can begin before the refresh that turns the button off.
    button->setEnabled(item.enabled);
    button->onClick = std::move(ask);
    indentRow->addWidget(button);
    indentRow->addStretch(1);
    column->addWidget(indent);
    return box;
}

} // namespace

ReplyCardsView::ReplyCardsView(ChatEnvironment& environment, const ChatMessage& message, QWidget* parent)
    : QWidget(parent), environment_(environment), message_(message) {
    setObjectName(QStringLiteral("replyCards"));
    column_ = ChatParts::column(this, 10);
    connect(&environment_.store, &AppStore::workspaceChanged, this, &ReplyCardsView::scheduleRefresh);
    connect(&environment_.store, &AppStore::todayChanged, this, &ReplyCardsView::scheduleRefresh);
    connect(&environment_.chat, &AgentChat::runningChanged, this, &ReplyCardsView::scheduleRefresh);
    connect(&environment_.chat, &AgentChat::settingsChanged, this, &ReplyCardsView::scheduleRefresh);
    // Runs directly and not through the timer, so the cards are in place when the constructor
    // returns.
    refreshNow();
}

void ReplyCardsView::setMessage(const ChatMessage& message) {
    if (message == message_) return;
    message_ = message;
    refreshNow();
}

void ReplyCardsView::scheduleRefresh() {
    // Coalesced, and after the click that changed the books has finished with its button.
    if (scheduled_) return;
    // Several signals in one turn of the event loop, say the books and the running state, end in
    // one refresh: the first sets the flag and the others return above.
    scheduled_ = true;
    // With this view as the timer's context object, Qt drops the call if the view is destroyed
    // first. The flag is cleared before the refresh, so a signal raised during it can schedule the
    // next one.
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        refreshNow();
    });
}

Context ReplyCardsView::context(const BooksIndex& index) const {
    Context result{index, environment_.store.accountIndex(), environment_.store.today()};
    result.agentName = environment_.chat.agentName();
    result.mode = environment_.chat.mode();
    result.running = environment_.chat.isRunning();
    result.writingID = environment_.chat.writingID();
    result.now = Clock::now();
    // A pointer to the view's own map, not a copy: the card builders read the latest refusals
    // through it, and the context must not outlive the view.
    result.problems = &problems_;
    return result;
}

void ReplyCardsView::refreshNow() {
    // Held here for the whole refresh, so the books the context reads stay alive while the items
    // are built.
    const std::shared_ptr<const BooksIndex> index = environment_.index();
    std::vector<Item> next = Cards::items(context(*index), message_);
    if (next == items_ && widgets_.size() == next.size()) return;
    // The item whose widget has the keys (its button was just pressed, say): made again, it
    // keeps them.
    // So is one whose button opened a question the user just answered: the keys wait to go back
    // to it.
    std::optional<std::string> keysIn;
    // Read before any widget is replaced. What is remembered is the item's key and not its
    // position, since the item can stand elsewhere in the new list.
    QWidget* keys = FocusKeeper::of(this)->keysControl();
    for (std::size_t j = 0; j < items_.size() && j < widgets_.size(); ++j)
        if (widgets_[j] && keys && (widgets_[j] == keys || widgets_[j]->isAncestorOf(keys))) keysIn = items_[j].key;
    // A card that stays the same keeps its widget; the others are made again.
    std::vector<QPointer<QWidget>> widgets(next.size());
    // Going from items A, B, C to A, B2, C moves the widgets of A and C over and builds one for
    // B2, while B stays in widgets_ to be deleted below. A widget moved over leaves a null in its
    // old slot, which keeps it from being deleted and from being given to a second equal item.
    for (std::size_t i = 0; i < next.size(); ++i) {
        for (std::size_t j = 0; j < items_.size(); ++j) {
            if (widgets_[j] && items_[j] == next[i]) {
                widgets[i] = widgets_[j];
                widgets_[j] = nullptr;
                break;
            }
        }
        if (widgets[i]) continue;
        const Item& item = next[i];
        const std::string key = item.key;
        // The callbacks hold a guarded pointer and a copy of the key or prompt, because a button
        // can outlive the item it was built from: the item list is replaced on each refresh that
        // finds a difference.
        QPointer<ReplyCardsView> self(this);
        switch (item.kind) {
        case Item::Kind::card:
            widgets[i] = new ResultCard(item.card, [self, key](Action action) {
                if (self) self->act(key, action);
            }, this);
            break;
        case Item::Kind::moreEntries:
            widgets[i] = moreLine(item, [self] {
                if (self) self->environment_.store.setScreen(Screen::transactions);
            }, this);
            break;
        case Item::Kind::suggestion: {
            const QString prompt = item.prompt;
            widgets[i] = suggestionView(item, [self, prompt] {
                if (self && !self->environment_.chat.isRunning()) self->environment_.chat.send(prompt, self->environment_.store);
            }, this);
            break;
        }
        }
        widgets[i]->setProperty("cardKey", QString::fromStdString(key));
    }
    // Widgets of items gone are deleted once their click (if any) has finished.
    for (const QPointer<QWidget>& old : widgets_)
        if (old) old->deleteLater();
    while (column_->count() > 0) delete column_->takeAt(0);
    // Emptying the layout above deleted its layout items, not the widgets, so refilling it puts
    // kept and new widgets in the new order. show() takes effect at once, before the keys are
    // handed over below.
    for (const QPointer<QWidget>& widget : widgets) {
        column_->addWidget(widget);
        widget->show();
    }
    // Both lists change here together and not earlier: the matching above needs the old pair, and
    // card() below needs the new one.
    widgets_ = std::move(widgets);
    items_ = std::move(next);
    // A hidden view takes no room in its parent's layout, so a reply without cards leaves no gap.
    setVisible(!items_.empty());
    updateGeometry();
    // The card made again for the item takes the keys (it says its new state); where the
    // item went, the message the cards stand under does.
    if (keysIn) {
        // A kept widget still has the keys and is left alone. The pointer to the old control can
        // still be compared, since deleteLater leaves the old widgets alive until control is back
        // in the event loop.
        QWidget* again = card(*keysIn);
        if (again && !(again == keys || again->isAncestorOf(keys))) {
            if (again->focusPolicy() & Qt::TabFocus) again->setFocus(Qt::OtherFocusReason);
            else if (const std::vector<QWidget*> stops = TabOrder::shownStops(again); !stops.empty())
                stops.front()->setFocus(Qt::OtherFocusReason);
        } else if (!again) {
            ChatParts::giveKeysToHolder(parentWidget());
        }
    }
}

// Relies on items_ and widgets_ having the same length and order. Gives null for an unknown key,
// and also when the widget itself has been destroyed.
QWidget* ReplyCardsView::card(const std::string& key) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].key == key) return widgets_[i];
    return nullptr;
}

// The pointer leads into the chat's own list, so it is good just until that list changes; act()
// copies the message before it starts any operation.
const ChatMessage* ReplyCardsView::currentMessage() const {
    for (const ChatMessage& message : environment_.chat.messages())
        if (message.id == message_.id) return &message;
    return nullptr;
}

// The button passes a key and not a card, so a press on a widget whose item has gone finds nothing
// and ends here.
void ReplyCardsView::act(const std::string& key, Action action) {
    const auto found = std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.key == key; });
    if (found == items_.end()) return;
    // Copied, because a refresh replaces items_ and with it the card that found points to.
    const Card card = found->card;
    AppStore& store = environment_.store;
    AgentChat& chat = environment_.chat;
    const Uuid messageID = message_.id;
    const Uuid id = card.record;
    // The message as the chat holds it now; a thread switched away keeps the copy shown.
    const ChatMessage message = currentMessage() ? *currentMessage() : message_;
    // Built from the store's books at the moment of the press, so the checks below do not depend
    // on what the last refresh saw.
    const BooksIndex index(store.workspace());
    // Takes the message id by value, so a decision made later, after a confirmation, still lands
    // on the message whose button was pressed.
    const auto decide = [&chat, messageID](ChatDecision decision) { chat.decide(std::move(decision), messageID); };
    const auto decision = [](const Uuid& record, ChatDecision::Result result, const CardOutcome* outcome,
                             std::optional<std::string> note) {
        ChatDecision made;
        made.id = record;
        made.result = result;
        // pendingCard finds the change set in the history by this id and offers Undo from it; a
        // decline has no outcome and leaves it unset.
        if (outcome && outcome->change) made.changeID = outcome->change->id;
        made.note = std::move(note);
        made.date = Clock::now();
        return made;
    };
    // Holds the record id by reference, so it may be called during act() but not from a
    // confirmation callback. A success erases the earlier refusal, which takes the card out of its
    // failed colours.
    const auto remember = [this, &id](const CardOutcome& outcome) {
        if (outcome.problem)
            problems_[id] = *outcome.problem;
        else
            problems_.erase(id);
    };
    QPointer<ReplyCardsView> self(this);
    switch (action) {
    case Action::approveEntry: {
        // Acts only while the entry is still a draft: a second click finds it posted.
        const JournalEntry* entry = index.entry(id);
        if (!entry || entry->status != EntryStatus::draft) return;
        const CardOutcome outcome = store.approveDraftEntry(id);
        remember(outcome);
        decide(decision(id, outcome.problem ? ChatDecision::Result::failed : ChatDecision::Result::approved, &outcome,
                        outcome.problem ? std::optional(outcome.problem->toStdString()) : std::nullopt));
        break;
    }
    case Action::declineEntry: {
        if (!index.entry(id)) return;
        store.confirmDeleteDraft(id, [self, id, decide, decision] {
            // Recorded only when the draft really left the books (a refused deletion keeps it).
            if (!self) return;
            // Asks the environment for its index again, since the one built at the top of act()
            // dates from before the deletion.
            if (self->environment_.index()->entry(id)) return;
            decide(decision(id, ChatDecision::Result::declined, nullptr, std::nullopt));
        });
        break;
    }
    case Action::editEntry:
        if (const JournalEntry* entry = index.entry(id)) store.setSheet(EditorSheet{sheets::Entry{*entry}});
        break;
    case Action::openEntry:
        if (!card.entry) return;
        ScreenHandOver::showEntry(store, *card.entry);
        break;
    case Action::undo:
        if (card.undoSet) store.confirmUndo(std::vector<ChangeSet>{*card.undoSet});
        break;
    case Action::seeActivity: store.setScreen(Screen::agents); break;
    case Action::openDocument: {
        if (!card.document) return;
        const BusinessDocument* document = index.document(*card.document);
        if (!document) return;
        ScreenHandOver::showDocument(store, document->id, document->kind);
        break;
    }
    case Action::approveDocument: {
        const BusinessDocument* document = index.document(id);
        if (!document || document->status != DocumentStatus::draft || document->isQuote()) return;
        // Tells a draft's card from the plain card of the same document: approval from either
        // posts through the store, but just the draft's card records a decision. Read before the
        // store call, while found still points into items_.
        const bool draft = found->key.starts_with("draftdoc-");
        const CardOutcome outcome = store.approveDraftDocument(id);
        remember(outcome);
        if (draft)
            decide(decision(id, outcome.problem ? ChatDecision::Result::failed : ChatDecision::Result::approved, &outcome,
                            outcome.problem ? std::optional(outcome.problem->toStdString()) : std::nullopt));
        break;
    }
    case Action::declineDocument: {
        if (!index.document(id)) return;
        store.declineDraftDocument(id, [self, id, decide, decision] {
            if (self) decide(decision(id, ChatDecision::Result::declined, nullptr, std::nullopt));
        });
        break;
    }
    case Action::exportPDF:
        if (const BusinessDocument* document = index.document(id); document && environment_.services.exportPDF)
            environment_.services.exportPDF(store, *document);
        break;
    case Action::recordPayment: store.setSheet(EditorSheet{sheets::Payment{id}}); break;
    case Action::approvePending: {
        // Only a change still waiting is approved: the state is checked against the books and
        // the message as they are now, so a double click approves once.
        if (pendingState(index.books(), message, id) != PendingState::waiting) return;
        // A refusal here goes into the decision's note and not into problems_, so it stays with
        // the message. pendingCard splits that note at its first line feed.
        const CardOutcome outcome = store.approveFromChat(id);
        if (outcome.problem) {
            // The tool's English sentence, when there is one, comes last: it is the secondary text.
            const QString note = ToolFailureText{*outcome.problem, outcome.detail}.joined(
                kelvo::tr("Remove what changed first, or decline."));
            decide(decision(id, ChatDecision::Result::failed, &outcome, note.toStdString()));
        }
        else
            decide(decision(id, ChatDecision::Result::approved, &outcome, std::nullopt));
        break;
    }
    case Action::declinePending: {
        // A change that has left the books (approved on the sheet, say) is not declined here.
        const PendingState state = pendingState(index.books(), message, id);
        // Both states mean that the change is still in the books' pending list; a failed approval
        // can therefore still be declined.
        if (state != PendingState::waiting && state != PendingState::failed) return;
        store.declinePending({id});
        decide(decision(id, ChatDecision::Result::declined, nullptr, std::nullopt));
        break;
    }
    case Action::openAgentSettings:
        try {
            store.preferences().set("aiAgentsTab", JSONValue(std::string("Apps & permissions")));
        } catch (const std::exception&) {
            // The settings open on their first tab.
        }
        store.openSettings(SettingsSection::agents);
        break;
    case Action::openScreen: store.setScreen(card.screen); break;
    case Action::ask:
        // Checked at the press as well, because the button's enabled state dates from the last
        // refresh.
        if (!chat.isRunning()) chat.send(card.prompt, store);
        break;
    }
}

} // namespace kelvo

#include "moc_ResultCards.cpp"
