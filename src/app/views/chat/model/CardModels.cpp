/*
 * Builds what the cards of a reply say and offer as plain values, without widgets. items() walks
 * the references found for a message, sends each to the builder of its kind and puts the follow-up
 * line last. A builder looks its record up in the books as they are now and picks state, pieces
 * and buttons from that; what the message recorded fills in when the record has left the books.
 * Buttons carry just an Action, which the view carries out. Cards are worked out anew each time,
 * so equal input must give equal items for the view to keep its widgets.
 */
#include "app/views/chat/model/CardModels.h"

#include <QStringList>

#include <algorithm>

#include "app/l10n/MomentText.h"
#include "app/l10n/Tr.h"
#include "app/services/BooksLanguage.h"
#include "app/services/ChangeRecordText.h"
#include "app/store/AccountIndex.h"
#include "app/store/AccountText.h"
#include "app/store/ChangeTexts.h"
#include "app/store/EntryHistory.h"
#include "app/views/chat/model/ModeModel.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "core/agent/AgentToolbox.h"
#include "core/base/TextKey.h"
#include "core/books/BooksStart.h"
#include "core/books/SimpleTransaction.h"
#include "core/chat/ChatCeiling.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/history/AgentReview.h"
#include "core/history/HistoryUndo.h"
#include "core/history/UndoStates.h"
#include "core/ledger/JournalIndex.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"
#include "core/money/Format.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/worktools/ToolRefusal.h"

namespace kelvo::Cards {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Gives null both for a missing id and for an id no contact has, so callers need a single check.
// The pointer leads into the books of the context's index and must not outlive them.
const Contact* contactOf(const Context& context, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const Contact& contact : context.index.books().contacts)
        if (contact.id == *id) return &contact;
    return nullptr;
}

// The number a document shows: its own, or "Draft" (translated) while it has none.
QString numberOf(const BusinessDocument& document) {
    return document.number.empty() ? tr("Draft") : q(document.number);
}

QString money(const Decimal& amount, const CurrencyCode& currency) {
    return QString::fromStdString(Format::money(amount, currency, false));
}

QString dateText(LocalDate date, const char* pattern) { return QString::fromStdString(Format::date(date, pattern)); }

Button button(const char* title, const char* symbol, Action action, bool primary = false) {
    Button result;
    // The title goes in as the key that textKey marks, not as translated text; a null symbol
    // leaves the button without one.
    result.title = title;
    if (symbol) result.symbol = QString::fromLatin1(symbol);
    result.action = action;
    result.primary = primary;
    return result;
}

Note note(QString text, const char* symbol = nullptr, ColorRole color = ColorRole::textTertiary) {
    Note result;
    result.text = std::move(text);
    if (symbol) result.symbol = QString::fromLatin1(symbol);
    result.color = color;
    return result;
}

// Null means that no approval from this view was refused for the record, or that the context came
// without a map of refusals. The text belongs to that map, so it is read while the card is being
// built and not kept.
const QString* problemOf(const Context& context, const Uuid& id) {
    if (!context.problems) return nullptr;
    const auto found = context.problems->find(id);
    return found == context.problems->end() ? nullptr : &found->second;
}

int reportingScale(const Workspace& books) { return books.reporting.minorUnits(); }

// The gone card's title: the record's title and amount, or `fallback` without a record.
Title goneTitle(const ChatMessage& message, const Uuid& id, const QString& fallback, bool struck) {
    // The record's title and amount come from the message, because the books no longer have them.
    // An amount recorded without a currency is formatted with an empty code, and without any
    // record the title is the fallback alone.
    Title title;
    title.struck = struck;
    if (const ChatRecord* record = message.record(id)) {
        title.title = q(record->title);
        if (record->amount) title.amount = money(*record->amount, CurrencyCode(record->currency.value_or("")));
    } else {
        title.title = fallback;
    }
    return title;
}

std::optional<QString> recordNumber(const ChatMessage& message, const Uuid& id) {
    if (const ChatRecord* record = message.record(id)) return q(record->number);
    return std::nullopt;
}

// A declined draft gets one note and no button, as there is nothing to look up. Otherwise the way
// to Activity is offered even when no change set is found; just the note with the time depends on
// one.
void goneNotes(Card& card, const Context& context, const ChatMessage& message, const Uuid& id, bool declined) {
    if (declined) {
        const ChatDecision* decision = message.decision(id);
        card.pieces.emplace_back(note(tr("Declined by you at %@ · the draft was deleted",
                                         MomentText::timeOfDay(decision ? decision->date : context.now))));
        return;
    }
    if (const std::optional<ChangeSet> undone = newestChangeTouching(context.index.books(), id, true))
        card.pieces.emplace_back(note(tr("Undone by you at %@ · still in Activity", MomentText::timeOfDay(undone->date))));
    card.buttons.push_back(button(textKey("See Activity"), "clock.arrow.circlepath", Action::seeActivity));
    card.screen = Screen::agents;
}

// The gone form shared by the entry and document cards.
void goneCard(Card& card, const Context& context, const ChatMessage& message, const Uuid& id, const QString& fallback) {
    // The books alone can't say why a record is missing, so the message decides: a recorded
    // decline gives the declined wording, and anything else reads as undone. The title is struck
    // through just in the undone case, where the record had been in the books.
    const ChatDecision* decision = message.decision(id);
    const bool declined = decision && decision->result == ChatDecision::Result::declined;
    card.tone = CardTone::quiet;
    card.number = recordNumber(message, id);
    if (declined) {
        card.symbol = QStringLiteral("xmark.circle");
        card.state = tr("Declined · nothing changed");
    } else {
        card.symbol = QStringLiteral("arrow.uturn.backward");
        card.state = tr("Undone · removed from the books");
    }
    card.pieces.emplace_back(goneTitle(message, id, fallback, !declined));
    goneNotes(card, context, message, id, declined);
}

// The undoable change set of a record: its last change when nothing stands against undoing it.
struct UndoState {
    std::optional<ChangeSet> last;
    std::optional<HistoryError> problem;
};
// Three results matter to the callers: no last change means nothing is said about undoing, a
// change with a problem can be explained but not undone, and a change without one may get the Undo
// button.
UndoState undoState(const Workspace& books, const Uuid& id) {
    UndoState state;
    state.last = lastChange(books, id);
    if (state.last) state.problem = undoProblem(books, *state.last);
    return state;
}

// Takes the first text there is: the memo, the main account's name, then the entry's number. The
// contact's name is added unless the text already contains it, so a memo that names the customer
// does not say the name twice; the comparison minds upper and lower case.
QString entryTitle(const Context& context, const JournalEntry& entry) {
    QString text;
    if (!entry.memo.empty())
        text = q(entry.memo);
    else if (const Account* main = context.accounts.mainAccount(entry))
        text = q(main->name);
    else
        text = q(entry.number);
    if (const Contact* contact = contactOf(context, entry.contactID)) {
        const QString name = q(contact->name);
        if (!name.isEmpty() && !text.contains(name)) text = BidiText::joined({text, name});
    }
    return text;
}

QString entrySubtitle(const Context& context, const JournalEntry& entry) {
    QString text = dateText(entry.date, "yMMMd");
    // This wording stays for an entry that can't be read as a simple transaction, and for the
    // simple kinds the switch does not name.
    QString kind = tr("journal entry");
    if (const std::optional<SimpleTransaction> simple = SimpleTransaction::fromEntry(entry, context.index.books())) {
        switch (simple->kind) {
        case TransactionKind::moneyOut: kind = tr("money out"); break;
        case TransactionKind::moneyIn: kind = tr("money in"); break;
        case TransactionKind::transfer: kind = tr("transfer"); break;
        default: break;
        }
    }
    QStringList parts{text, kind};
    if (entry.source.kind() == EntrySource::Kind::agent) parts << tr("made by %@", agentName(entry.source.text()));
    return BidiText::joined(parts);
}

// Shows at most four lines: an entry of six gives four and "+2 more lines". The side is told by Dr
// or Cr, which is why the amount is shown without its sign. Amounts are worked out at the minor
// units of the books' currency but written at the scale the format state holds.
EntryLines entryLines(const Context& context, const JournalEntry& entry) {
    EntryLines result;
    const int scale = reportingScale(context.index.books());
    const int shownScale = Format::state().reportingScale;
    for (std::size_t i = 0; i < entry.lines.size() && i < 4; ++i) {
        const JournalLine& line = entry.lines[i];
        QString account = line.debit > Decimal() ? tr("Dr") : tr("Cr");
        account += u' ';
        if (const Account* found = context.accounts.account(line.accountID)) account += AccountText::inSentence(*found);
        result.lines.push_back(
            {account, q(Format::accounting(line.reportingAmount(scale).magnitude(), shownScale))});
    }
    if (entry.lines.size() > 4)
        result.more = trn("+%ld more lines", "+1 more line", static_cast<long>(entry.lines.size() - 4));
    return result;
}

std::vector<TaxCode> codesOf(const Workspace& books) { return taxCodesOf(books); }

Decimal documentTotal(const BusinessDocument& document, const std::vector<TaxCode>& codes) {
    return document.subtotal() + document.tax(codes);
}

// The rate counts document currency for one unit of the books' currency, so the total is divided:
// 110 at a rate of 1.1 gives 100. A document in the books' own currency gets no line, nor does one
// whose rate is zero or less, which also keeps the division from a zero.
std::optional<QString> foreignLine(const Workspace& books, const BusinessDocument& document, const Decimal& total) {
    if (document.currency == books.reporting || !(document.rate > Decimal())) return std::nullopt;
    const Decimal converted = (total / document.rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
    return BidiText::joined(
        {QStringLiteral("≈ ") + money(converted, books.reporting), tr("rate %@", Format::exchangeRate(document.rate))});
}

QString contactName(const Context& context, const BusinessDocument& document) {
    if (const Contact* contact = contactOf(context, document.contactID)) return q(contact->name);
    return document.kind == DocumentKind::bill ? tr("No vendor") : tr("No customer");
}

// The order of the checks decides: paid comes first, then an overdue amount, then a refund due,
// and a plain due date is what remains. A document that is not issued has no badge from here.
std::optional<std::pair<QString, ColorRole>> documentBadge(const Context& context, const BusinessDocument& document,
                                                           const std::vector<TaxCode>& codes) {
    if (document.status != DocumentStatus::issued) return std::nullopt;
    if (isPaid(document, codes)) {
        // A customer's payment is money received, a payment on a bill money paid out.
        const bool received = document.kind == DocumentKind::invoice;
        // A document can count as paid without holding a payment; there is then no day to name.
        if (document.payments.empty())
            return std::pair(received ? trc("Paid", "money in") : tr("Paid"), ColorRole::positive);
        // The newest date is searched for, as the payments need not be in date order.
        LocalDate latest = document.payments.front().date;
        for (const Payment& payment : document.payments) latest = std::max(latest, payment.date);
        const QString day = dateText(latest, "MMMd");
        return std::pair(received ? trc("Paid %@", "money in", day) : tr("Paid %@", day), ColorRole::positive);
    }
    const LocalDate today = context.today;
    if (overdueAmount(document, today, codes) > Decimal()) {
        // At least one day, so that a document with an overdue amount whose own due date is not
        // past does not read as zero or fewer days late.
        const std::int64_t days = std::max<std::int64_t>(1, today.daysSince(document.dueDate));
        return std::pair(trn("%ld d late", "1 d late", days), ColorRole::negative);
    }
    if (refundDue(document, codes) > Decimal()) return std::pair(tr("Refund due"), ColorRole::warning);
    return std::pair(tr("Due %@", dateText(document.dueDate, "MMMd")), ColorRole::textSecondary);
}

// From 1 to 31 March is named as the month alone, while 1 to 30 March is written as a range. The
// start must be the first day and the end the last day of the same month in the same year.
QString periodName(const ChatPeriod& period, bool long_) {
    const LocalDate start = period.from;
    const bool wholeMonth = start.day() == 1 && period.to.year() == start.year() && period.to.month() == start.month() &&
                            period.to == period.to.endOfMonth();
    if (wholeMonth) return QString::fromStdString(Format::date(start, long_ ? "yMMMM" : "yMMM", true));
    return QString::fromStdString(
        Format::range(period.from, period.to, long_ ? Format::RangeStyle::medium : Format::RangeStyle::shortStyle));
}

// The date from which a document counts late: its earliest open installment's due date, or
// its own due date.
LocalDate lateFrom(const BusinessDocument& document, const std::vector<TaxCode>& codes) {
    // Installments with nothing open are passed over: with one due 1 March and settled and one due
    // 1 April still open, the date is 1 April. When none is open, the document's own due date
    // stands.
    std::optional<LocalDate> earliest;
    for (const Installment& part : installments(document, codes, std::nullopt)) {
        if (part.open > Decimal() && (!earliest || part.dueDate < *earliest)) earliest = part.dueDate;
    }
    return earliest.value_or(document.dueDate);
}

// Unlike foreignLine, which leaves its line out when the rate is not positive, this gives a figure
// in every case, because overdueCard adds the results up. The floor under the rate keeps the
// division from a zero. Each amount is rounded to the minor units before it joins the sum.
Decimal inReporting(const Workspace& books, const BusinessDocument& document, const Decimal& amount) {
    if (document.currency == books.reporting) return amount;
    const Decimal floor = Decimal::parse("0.0000001").value_or(Decimal(1));
    const Decimal rate = document.rate > floor ? document.rate : floor;
    return (amount / rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
}

} // namespace

// Names the actions that just show, export or ask; the default counts everything else as changing
// the books, so a new action is taken for a change until it is listed here. Edit and Record
// payment fall under the default, although their press first opens a sheet.
bool changesBooks(Action action) {
    switch (action) {
    case Action::openEntry:
    case Action::seeActivity:
    case Action::openDocument:
    case Action::exportPDF:
    case Action::openAgentSettings:
    case Action::openScreen:
    case Action::ask: return false;
    default: return true;
    }
}

// MARK: - Index

BooksIndex::BooksIndex(SharedBooks books) : books_(std::move(books)) {}

// The pointer leads into the shared books, so it holds as long as they do. Null means that the id
// is not in them, which the card builders read as a record that has gone.
const BusinessDocument* BooksIndex::document(const Uuid& id) const {
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books_->documents, id);
    return at ? &books_->documents[*at] : nullptr;
}

const JournalEntry* BooksIndex::entry(const Uuid& id) const {
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books_->entries, id);
    return at ? &books_->entries[*at] : nullptr;
}

// The map from number to position is built on the first call and kept for the life of the index.
// try_emplace leaves an existing key alone, so the first of two documents with one number is the
// one found. The cache is filled inside a const method without a lock, so an index is for one
// thread at a time.
const BusinessDocument* BooksIndex::documentNumbered(const std::string& number) const {
    if (!documentNumbers_) {
        documentNumbers_.emplace();
        for (std::size_t i = 0; i < books_->documents.size(); ++i)
            documentNumbers_->try_emplace(books_->documents[i].number, i);
    }
    const auto found = documentNumbers_->find(number);
    return found == documentNumbers_->end() ? nullptr : &books_->documents[found->second];
}

// Works as documentNumbered does, with a map of its own: built on the first call, the first entry
// of a repeated number wins.
const JournalEntry* BooksIndex::entryNumbered(const std::string& number) const {
    if (!entryNumbers_) {
        entryNumbers_.emplace();
        for (std::size_t i = 0; i < books_->entries.size(); ++i) entryNumbers_->try_emplace(books_->entries[i].number, i);
    }
    const auto found = entryNumbers_->find(number);
    return found == entryNumbers_->end() ? nullptr : &books_->entries[found->second];
}

// Collected once, because the card of each numbered document looks through these entries for a
// note naming it. The pointers lead into the books the index holds.
const std::vector<const JournalEntry*>& BooksIndex::voided() const {
    if (!voided_) {
        voided_.emplace();
        for (const JournalEntry& entry : books_->entries)
            if (entry.status == EntryStatus::void_) voided_->push_back(&entry);
    }
    return *voided_;
}

// MARK: - Shared texts

QString waitNote(const Context& context, AgentArea area, const ChatMessage& message) {
    // The agent and the mode written on the message come before the chat's present ones, so an
    // older reply is explained by the mode it was made under. The settings, by contrast, are those
    // in the books now. When they are not what makes the change wait, the chat's mode is given as
    // the reason.
    const std::string agent = message.agent.value_or(context.agentName);
    const ChatCeiling ceiling(context.index.books().agentSettings, agent);
    if (ceiling.waitsBecauseOfSettings(area)) {
        const ChatMode mode = message.mode.value_or(context.mode);
        const QString name = ModeModel::areaTitle(area);
        return mode == ChatMode::autoMode ? tr("Waits because Settings → AI agents asks first for %@, even in Auto.", name)
                                          : tr("Waits because Settings → AI agents asks first for %@, in every chat mode.", name);
    }
    return tr("Waits because this chat is set to Needs permission.");
}

// Replaces one known English error by a translated sentence with both dates written for the
// reader; any other error goes to ToolFailureText. A text with the right shape but no real date,
// such as month 13, takes that second way too.
ToolFailureText readable(const std::string& error, std::optional<LocalDate> closedThrough) {
    // The first date written as four, two and two digits that " is in a closed period" follows.
    static constexpr std::string_view tail = " is in a closed period";
    const auto digits = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i)
            if (error[i] < '0' || error[i] > '9') return false;
        return true;
    };
    std::optional<std::string> found;
    for (std::size_t at = error.find(tail); at != std::string::npos; at = error.find(tail, at + 1)) {
        // The date fills the ten characters before the phrase, so a phrase found earlier than
        // position 10 has no room for one. In "2024-03-05 is in a closed period" the phrase is at
        // 10 and the date starts at 0. Without a date there, the search goes on to the next place
        // the phrase occurs.
        if (at < 10) continue;
        const std::size_t start = at - 10;
        if (digits(start, 4) && error[start + 4] == '-' && digits(start + 5, 2) && error[start + 7] == '-' &&
            digits(start + 8, 2)) {
            found = error.substr(start, 10);
            break;
        }
    }
    const std::optional<LocalDate> date = found ? LocalDate::parse(*found) : std::nullopt;
    if (!date) return ToolFailureText::of(error);
    // When the books name no closing date, the refused date itself is given as the end of the
    // closed period.
    const LocalDate through = closedThrough.value_or(*date);
    return {tr("%@ is in a closed period (closed through %@). Ask for a date after it, or reopen the period in Settings.",
               dateText(*date, "yMMMd"), dateText(through, "yMMMd")),
            std::nullopt};
}

// The words follow "Waiting for you" in the card's state line, so they name the action and not its
// result; pendingDone has the counterpart for an approved change. A tool not listed still gets a
// card, worded as a change.
QString pendingAction(const std::string& tool) {
    if (tool == "void_entry" || tool == "void_document") return tr("void");
    if (tool == "record_payment" || tool == "record_refund") return tr("record payment");
    if (tool == "record_trade" || tool == "import_trades") return tr("record trade");
    if (tool == "invoice_from_sale") return tr("make invoice");
    if (tool == "post_entry") return tr("post entry");
    if (tool == "issue_document") return tr("issue");
    if (tool == "save_contact") return tr("save contact");
    if (tool == "set_exchange_rate") return tr("set rate");
    return tr("change");
}

// Works for a single argument that is not empty, as these sentences have room for the subject
// alone. With more arguments or another tool it gives nothing, and pendingCard then uses
// pendingTitle.
std::optional<QString> pendingSubjectTitle(const std::string& tool, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1 || arguments.front().empty()) return std::nullopt;
    // The subject is a record number or a name, usually Latin: isolated, it keeps its order
    // and the quotation marks around it their places in a right-to-left sentence.
    const QString subject = BidiText::firstStrong(QString::fromStdString(arguments.front()));
    if (tool == "void_entry" || tool == "void_document") return tr("Void %@", subject);
    if (tool == "post_entry") return tr("Post %@", subject);
    if (tool == "issue_document") return tr("Issue %@", subject);
    if (tool == "record_payment") return tr("Record the payment of %@ in full", subject);
    if (tool == "invoice_from_sale") return tr("Make a paid invoice for %@ and void the sale", subject);
    if (tool == "save_contact") return tr("Save the contact “%@”", subject);
    return std::nullopt;
}

// Follows "Approved" in the state line. Tools without wording of their own, save_contact and
// set_exchange_rate among them, read as done.
QString pendingDone(const std::string& tool) {
    if (tool == "void_entry" || tool == "void_document") return tr("voided");
    if (tool == "record_payment" || tool == "record_refund") return tr("payment recorded");
    if (tool == "record_trade" || tool == "import_trades") return tr("trade recorded");
    if (tool == "invoice_from_sale") return tr("invoice made");
    if (tool == "post_entry") return tr("posted");
    if (tool == "issue_document") return tr("issued");
    return tr("done");
}

// MARK: - Entry card

Card entryCard(const Context& context, const ChatMessage& message, const Uuid& id, bool draft) {
    // The entry's standing in the books picks one of four forms, tried in this order: gone, void,
    // draft and posted. The draft flag comes from the kind of reference and matters just while the
    // entry is still a draft; once posted, both kinds of card look alike but for the wording of an
    // approval.
    Card card;
    card.record = id;
    card.entry = id;
    const Workspace& books = context.index.books();
    const JournalEntry* entry = context.index.entry(id);
    if (!entry) {
        goneCard(card, context, message, id, tr("Entry"));
        return card;
    }
    const QString amount = money(entry->totalDebits(reportingScale(books)), books.reporting);
    const ChatDecision* decision = message.decision(id);
    const QString* problem = problemOf(context, id);
    Title title{entryTitle(context, *entry), amount, false, 2};
    if (entry->status == EntryStatus::void_) {
        card.symbol = QStringLiteral("slash.circle");
        card.state = tr("Voided");
        card.number = q(entry->number);
        card.tone = CardTone::quiet;
        title.struck = true;
        card.pieces.emplace_back(title);
        const std::string voidNote = entry->voidNote.value_or("");
        // The document that took the entry's place is known just by its number appearing in the
        // void note, so the first document whose number occurs there is taken. Unnumbered
        // documents must be skipped: an empty text is found in any note and would match at once.
        const BusinessDocument* replacement = nullptr;
        if (!voidNote.empty()) {
            for (const BusinessDocument& document : books.documents) {
                if (!document.number.empty() && voidNote.find(document.number) != std::string::npos) {
                    replacement = &document;
                    break;
                }
            }
        }
        if (replacement)
            card.pieces.emplace_back(note(tr("Replaced by invoice %@, so the income counts once", replacement->number),
                                          "arrow.triangle.swap"));
        else if (!voidNote.empty())
            card.pieces.emplace_back(note(q(voidNote)));
        card.buttons.push_back(button(textKey("Open"), "arrow.up.forward", Action::openEntry));
        return card;
    }
    if (entry->status == EntryStatus::draft) {
        card.symbol = QString::fromLatin1(draft ? "hand.raised" : "doc.badge.plus");
        card.state = draft ? tr("Waiting for you · post entry") : tr("Draft entry");
        card.number = tr("Draft %@", entry->number);
        // A refused approval changes the colours and adds its reason, but the entry is still a
        // draft, so the three buttons stay and the approval can be tried again.
        card.tone = problem ? CardTone::failed : CardTone::waiting;
        card.pieces.emplace_back(title);
        card.pieces.emplace_back(note(entrySubtitle(context, *entry)));
        card.pieces.emplace_back(entryLines(context, *entry));
        if (problem) card.pieces.emplace_back(note(*problem, "exclamationmark.triangle", ColorRole::negative));
        if (draft)
            card.pieces.emplace_back(
                note(waitNote(context, AgentToolbox::area("draft_journal_entry"), message), "info.circle"));
        card.buttons = {button(textKey("Decline"), "xmark", Action::declineEntry),
                        button(textKey("Edit…"), "pencil", Action::editEntry),
                        button(textKey("Approve"), "checkmark", Action::approveEntry, true)};
        card.trailingLast = true;
        return card;
    }
    card.symbol = QStringLiteral("checkmark.circle");
    // A recorded approval comes first, so a sale the user approved reads as approved and not as
    // recorded.
    if (decision && decision->result == ChatDecision::Result::approved)
        card.state = tr("Approved · entry posted");
    else if (ChatCards::isDirectSale(books, *entry))
        card.state = tr("Sale recorded");
    else
        card.state = tr("Entry posted");
    card.number = q(entry->number);
    card.tone = CardTone::done;
    card.pieces.emplace_back(title);
    card.pieces.emplace_back(note(entrySubtitle(context, *entry)));
    card.pieces.emplace_back(entryLines(context, *entry));
    // Either the reason against undoing or the Undo button is shown, not both; without a last
    // change there is neither. The set put on the card is the one the view hands to the store when
    // Undo is pressed.
    const UndoState undo = undoState(books, id);
    if (undo.last && undo.problem)
        card.pieces.emplace_back(note(tr("Can’t undo: %@", ChangeTexts::undoProblemText(books, *undo.problem)), "lock"));
    card.buttons.push_back(button(textKey("Open"), "arrow.up.forward", Action::openEntry));
    if (undo.last && !undo.problem) {
        card.buttons.push_back(button(textKey("Undo"), "arrow.uturn.backward", Action::undo));
        card.undoSet = undo.last;
    }
    return card;
}

// MARK: - Document card

Card documentCard(const Context& context, const ChatMessage& message, const Uuid& id, bool draft) {
    // A missing document gets the gone form and a draft the form with an approval; issued and
    // voided documents share the last part. A quote is kept out of the draft form, which matches
    // the view's check before it approves.
    Card card;
    card.record = id;
    card.document = id;
    const Workspace& books = context.index.books();
    const BusinessDocument* document = context.index.document(id);
    if (!document) {
        goneCard(card, context, message, id, QString());
        return card;
    }
    const std::vector<TaxCode> codes = codesOf(books);
    const Decimal total = documentTotal(*document, codes);
    const bool bill = document->kind == DocumentKind::bill;
    const QString* problem = problemOf(context, id);
    const ChatDecision* decision = message.decision(id);
    card.number = numberOf(*document);
    const std::optional<QString> foreign = foreignLine(books, *document, total);
    if (document->status == DocumentStatus::draft && !document->isQuote()) {
        card.tone = problem ? CardTone::failed : CardTone::waiting;
        if (draft) {
            card.symbol = QStringLiteral("hand.raised");
            card.state = bill ? tr("Waiting for you · enter bill") : tr("Waiting for you · issue invoice");
        } else {
            card.symbol = QStringLiteral("doc.text");
            card.state = bill ? tr("Draft bill") : tr("Draft invoice");
            card.badge = tr("Draft");
            card.badgeColor = ColorRole::warning;
        }
        card.pieces.emplace_back(Title{contactName(context, *document), money(total, document->currency), false, 2});
        if (foreign) card.pieces.emplace_back(Figures{*foreign});
        const std::size_t lines = document->lines.size();
        card.pieces.emplace_back(note(BidiText::joined(
            {dateText(document->issueDate, "yMMMd"), tr("due %@", dateText(document->dueDate, "yMMMd")),
             trn("%ld lines", "1 line", static_cast<long>(lines))})));
        if (problem) card.pieces.emplace_back(note(*problem, "exclamationmark.triangle", ColorRole::negative));
        if (draft) card.pieces.emplace_back(note(waitNote(context, AgentArea::documents, message), "info.circle"));
        // Decline and the note on why it waits belong to a draft that this reply put up for
        // approval. The plain card of a draft offers Open and the approval alone.
        if (draft) card.buttons.push_back(button(textKey("Decline"), "xmark", Action::declineDocument));
        card.buttons.push_back(button(textKey("Open"), "arrow.up.forward", Action::openDocument));
        card.buttons.push_back(
            button(bill ? textKey("Enter bill") : textKey("Issue"), "checkmark", Action::approveDocument, true));
        card.trailingLast = true;
        return card;
    }
    const bool voided = document->status == DocumentStatus::voided;
    const bool paid = isPaid(*document, codes);
    // Decides three things below: whether the payment button is there, whether it stands at the
    // trailing edge, and whether Undo is left out. It is false for anything not issued, fully paid
    // or a credit note, and while a refund is due.
    const bool canRecordPayment = document->status == DocumentStatus::issued && !paid && !document->isCreditNote() &&
                                  refundDue(*document, codes).isZero();
    if (voided) {
        card.symbol = QStringLiteral("slash.circle");
        card.state = tr("Voided");
        card.tone = CardTone::quiet;
    } else {
        card.symbol = QStringLiteral("doc.text");
        const bool approved = decision && decision->result == ChatDecision::Result::approved;
        card.state = approved ? (bill ? tr("Approved · bill entered") : tr("Approved · invoice issued"))
                              : (bill ? tr("Bill entered") : tr("Invoice issued"));
        card.tone = CardTone::done;
        if (const auto badge = documentBadge(context, *document, codes)) {
            card.badge = badge->first;
            card.badgeColor = badge->second;
        }
    }
    card.pieces.emplace_back(Title{contactName(context, *document), money(total, document->currency), voided, 2});
    if (foreign) card.pieces.emplace_back(Figures{*foreign});
    QStringList dates{tr("Issued %@", dateText(document->issueDate, "yMMMd"))};
    if (!paid) dates << tr("due %@", dateText(document->dueDate, "yMMMd"));
    card.pieces.emplace_back(note(BidiText::joined(dates)));
    // The other half of the search in entryCard: here the document looks for a voided entry whose
    // note holds its number. The number must not be empty, since an empty text would be found in
    // the first note there is. One match is enough.
    if (!document->number.empty()) {
        for (const JournalEntry* entry : context.index.voided()) {
            if (entry->voidNote && entry->voidNote->find(document->number) != std::string::npos) {
                card.pieces.emplace_back(note(tr("Replaces %@, now voided, so the income counts once", entry->number),
                                              "arrow.triangle.swap"));
                break;
            }
        }
    }
    card.buttons.push_back(button(textKey("Open"), "arrow.up.forward", Action::openDocument));
    if (!voided) card.buttons.push_back(button(textKey("Export PDF"), "arrow.down.doc", Action::exportPDF));
    const UndoState undo = undoState(books, id);
    // Stricter than the entry card: the last change must be an agent's, so a user's later edit
    // takes the button away, and an issued document that can still be paid offers the payment
    // instead.
    if (undo.last && undo.last->author.kind == ChangeAuthor::Kind::agent && !undo.problem && !canRecordPayment) {
        card.buttons.push_back(button(textKey("Undo"), "arrow.uturn.backward", Action::undo));
        card.undoSet = undo.last;
    }
    // Added last, so that trailingLast puts this button and no other at the trailing edge.
    if (canRecordPayment) {
        card.buttons.push_back(button(textKey("Record payment"), "banknote", Action::recordPayment, true));
        // A customer's payment is money received.
        if (!bill) card.buttons.back().context = "money in";
    }
    card.trailingLast = canRecordPayment;
    return card;
}

// MARK: - Pending card

PendingState pendingState(const Workspace& books, const ChatMessage& message, const Uuid& id) {
    // Presence in the pending list outweighs what the message says: a change still listed is
    // waiting, or failed after a refused approval, whatever else was recorded. The view asks this
    // again at each press of Approve or Decline.
    const bool waiting = std::any_of(books.pending.begin(), books.pending.end(),
                                     [&](const PendingChange& change) { return change.id == id; });
    const ChatDecision* decision = message.decision(id);
    if (waiting) return decision && decision->result == ChatDecision::Result::failed ? PendingState::failed
                                                                                       : PendingState::waiting;
    const ProposalOutcome* outcome = nullptr;
    // Runs from the end, so the last outcome listed for the id counts. Testing before the decrease
    // lets the unsigned index stop at zero and makes an empty list end at once.
    for (std::size_t i = books.proposalOutcomes.size(); i-- > 0;) {
        if (books.proposalOutcomes[i].id == id) {
            outcome = &books.proposalOutcomes[i];
            break;
        }
    }
    // Either source is enough for an approval, so a change refused in the chat and later applied
    // elsewhere reads as approved. Once off the list, any other decision or outcome counts as
    // declined, and having neither gives gone.
    if ((decision && decision->result == ChatDecision::Result::approved) ||
        (outcome && outcome->result == ProposalOutcome::Result::applied))
        return PendingState::approved;
    if (decision || outcome) return PendingState::declined;
    return PendingState::gone;
}

// The card outlives the change it shows. While the change is in the pending list its own tool,
// arguments and reason are used; after that the copies on the message's record are. The state from
// pendingState then picks pieces and buttons.
Card pendingCard(const Context& context, const ChatMessage& message, const Uuid& id) {
    Card card;
    card.record = id;
    const Workspace& books = context.index.books();
    const PendingChange* change = nullptr;
    for (const PendingChange& waiting : books.pending) {
        if (waiting.id == id) {
            change = &waiting;
            break;
        }
    }
    const ChatRecord* record = message.record(id);
    const ChatDecision* decision = message.decision(id);
    const ProposalOutcome* outcome = nullptr;
    for (std::size_t i = books.proposalOutcomes.size(); i-- > 0;) {
        if (books.proposalOutcomes[i].id == id) {
            outcome = &books.proposalOutcomes[i];
            break;
        }
    }
    const std::vector<std::string> arguments =
        change ? change->arguments : record ? record->arguments.value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    const std::string tool = change ? change->tool : record ? record->tool.value_or("") : "";
    std::optional<std::string> reason = change ? change->reason : std::nullopt;
    // The record's reason is also used when the change is still listed but carries none.
    if (!reason && record) reason = record->reason;
    PendingChange shown;
    if (change) {
        shown = *change;
    } else {
        // Once the change has left the books, one is put together from the record, so pendingTitle
        // can word the title as before. The record keeps the summary in its number field.
        shown.id = id;
        shown.tool = tool;
        shown.summary = record ? record->number : "";
        shown.arguments = arguments;
    }
    QString title = pendingSubjectTitle(tool, arguments).value_or(pendingTitle(shown, books));
    const std::optional<std::string> first = arguments.empty() ? std::nullopt : std::optional(arguments.front());
    // The first argument is tried as a document's number, then as a document's id, and last as an
    // entry's number. The entry is looked for just when no document was found, so a card has at
    // most one target for its name, amount and Open button.
    const BusinessDocument* targetDocument = first ? context.index.documentNumbered(*first) : nullptr;
    // A draft without a number is given by its id, which the card never shows.
    if (targetDocument == nullptr && first && Uuid::parse(*first)) targetDocument = AgentToolbox::findDocument(*first, books);
    const JournalEntry* targetEntry = first && !targetDocument ? context.index.entryNumbered(*first) : nullptr;
    if (targetDocument) {
        if (const Contact* contact = contactOf(context, targetDocument->contactID))
            title = BidiText::joined({title, q(contact->name)});
    }
    std::optional<QString> amount;
    // The amount recorded with the proposal comes first, so the card keeps showing what was asked
    // for. After it come the target document's total and the target entry's debits; with none of
    // them the title stands without an amount.
    if (record && record->amount) {
        amount = money(*record->amount, CurrencyCode(record->currency.value_or("")));
    } else if (targetDocument) {
        amount = money(documentTotal(*targetDocument, codesOf(books)), targetDocument->currency);
    } else if (targetEntry) {
        amount = money(targetEntry->totalDebits(reportingScale(books)), books.reporting);
    }
    if (targetDocument) card.number = ChangeRecordText::reference(ChangeRecord::ofDocument(*targetDocument, books));
    // The argument is what the entry was found by, so it is the entry's number.
    if (targetEntry) card.number = q(*first);
    if (targetDocument) card.document = targetDocument->id;
    if (targetEntry) card.entry = targetEntry->id;
    const Title titlePiece{title, amount, false, 2};
    const auto reasonPiece = [&] {
        if (reason) card.pieces.emplace_back(Reason{ChangeTexts::quotation(q(*reason))});
    };
    const QString wait = waitNote(context, AgentToolbox::area(tool), message);
    // Asks the same function that the view asks before it acts, so the buttons offered and the
    // presses accepted follow one rule.
    switch (pendingState(books, message, id)) {
    case PendingState::waiting:
        card.symbol = QStringLiteral("hand.raised");
        card.state = tr("Waiting for you · %@", pendingAction(tool));
        card.tone = CardTone::waiting;
        card.pieces.emplace_back(titlePiece);
        reasonPiece();
        card.pieces.emplace_back(note(wait, "info.circle"));
        card.buttons = {button(textKey("Decline"), "xmark", Action::declinePending),
                        button(textKey("Approve"), "checkmark", Action::approvePending, true)};
        card.trailingLast = true;
        break;
    case PendingState::failed:
        card.symbol = QStringLiteral("exclamationmark.octagon");
        card.state = tr("Couldn’t approve · nothing changed");
        card.tone = CardTone::failed;
        card.pieces.emplace_back(titlePiece);
        reasonPiece();
        if (decision && decision->note) {
            // Why, in the interface language; a tool's English sentence after a line feed is
            // its secondary text.
            const QString why = q(*decision->note);
            // For "Closed" and "Period" parted by a line feed the position is 6: the first word
            // becomes the red note and the second a plain one. Without a line feed it is -1, for
            // which left() returns the whole text, and no second note follows.
            const qsizetype line = why.indexOf(u'\n');
            card.pieces.emplace_back(note(why.left(line), "exclamationmark.triangle", ColorRole::negative));
            if (line >= 0) card.pieces.emplace_back(note(why.mid(line + 1)));
        } else
            card.pieces.emplace_back(note(wait, "info.circle"));
        // Approve is left out after a failure, and the view would refuse it too, since it approves
        // just from the waiting state.
        card.buttons = {button(textKey("Decline"), "xmark", Action::declinePending)};
        card.trailingLast = true;
        break;
    case PendingState::approved: {
        card.symbol = QStringLiteral("checkmark.circle");
        card.state = tr("Approved · %@", pendingDone(tool));
        card.tone = CardTone::done;
        card.pieces.emplace_back(titlePiece);
        // The user's decision in this chat gives the time first, then the outcome in the books,
        // which covers a change approved elsewhere. The present time is the last resort.
        const double when = decision ? decision->date : outcome ? outcome->date : context.now;
        card.pieces.emplace_back(note(tr("Approved by you at %@", MomentText::timeOfDay(when))));
        std::optional<ChangeSet> set;
        // The change set is found through the id that the view stored with the decision. An
        // approval known just from its outcome has no such id, so its card says nothing about
        // undoing and has no Undo button.
        if (decision && decision->changeID) {
            for (const ChangeSet& candidate : books.history) {
                if (candidate.id == *decision->changeID) {
                    set = candidate;
                    break;
                }
            }
        }
        if (set && undoStates(books.history)->isUndone(*set))
            card.pieces.emplace_back(note(tr("Undone since · still in Activity"), "arrow.uturn.backward"));
        // A document goes before an entry when choosing what Open shows.
        if (card.document || card.entry) {
            Button open = button(textKey("Open"), "arrow.up.forward", card.document ? Action::openDocument : Action::openEntry);
            card.buttons.push_back(open);
        }
        if (set && !undoProblem(books, *set)) {
            card.buttons.push_back(button(textKey("Undo"), "arrow.uturn.backward", Action::undo));
            card.undoSet = set;
        }
        break;
    }
    case PendingState::declined: {
        card.symbol = QStringLiteral("xmark.circle");
        card.state = tr("Declined · nothing changed");
        card.tone = CardTone::quiet;
        card.pieces.emplace_back(titlePiece);
        // The same order of sources as for an approval, because a change can also be declined
        // outside this chat.
        const double when = decision ? decision->date : outcome ? outcome->date : context.now;
        card.pieces.emplace_back(note(tr("Declined by you at %@ · the AI is told", MomentText::timeOfDay(when))));
        break;
    }
    case PendingState::gone:
        card.symbol = QStringLiteral("xmark.circle");
        card.state = tr("No longer waiting");
        card.tone = CardTone::quiet;
        card.pieces.emplace_back(titlePiece);
        break;
    }
    return card;
}

// MARK: - Failure, overdue and profit-and-loss cards

Card failureCard(const Context& context, const ChatStep& step, const std::string& agent) {
    Card card;
    const std::string error = step.error.value_or("");
    // The permission gate's own refusal, as the agent program passed it on.
    const bool refused = ToolRefusal::gateRefusal(error).has_value();
    card.symbol = QString::fromLatin1(refused ? "nosign" : "exclamationmark.octagon");
    card.tone = CardTone::failed;
    card.number.reset();
    // The tool's name picks the wording. Failed trades and payments are not said to have changed
    // nothing, while the other texts do say so.
    const std::string& tool = step.tool;
    if (tool == "record_trade" || tool == "import_trades")
        card.state = tr("Couldn’t record the trade");
    else if (tool == "record_transactions" || tool == "record_journal_entries" || tool == "draft_journal_entry" ||
             tool == "post_entry")
        card.state = tr("Couldn’t post · nothing changed");
    else if (tool == "draft_document" || tool == "issue_document" || tool == "invoice_from_sale")
        card.state = tr("Couldn’t make the invoice · nothing changed");
    else if (tool == "record_payment" || tool == "record_refund")
        card.state = tr("Couldn’t record the payment");
    else
        card.state = tr("Couldn’t make the change · nothing changed");
    // A refusal by the permission gate is a matter of settings and not of the data, so the card
    // names the area that is off and leads to the settings. Any other error is put into readable
    // words, with the tool's own text as a second, plainer note when there is one.
    if (refused) {
        card.pieces.emplace_back(note(tr("%@ is off for %@ in Settings → AI agents, in every chat mode.",
                                         ModeModel::areaTitle(AgentToolbox::area(tool)), agent),
                                      "lock", ColorRole::negative));
        card.buttons.push_back(button(textKey("Open AI agents settings"), "gearshape", Action::openAgentSettings));
    } else {
        const ToolFailureText text = readable(error, context.index.books().closedThrough);
        card.pieces.emplace_back(note(text.sentence, "exclamationmark.triangle", ColorRole::negative));
        if (text.detail) card.pieces.emplace_back(note(*text.detail));
    }
    return card;
}

// Worked out from the books and the day as they are now, not as they were when the reply was
// written: a document paid since then drops out, and the header shows today's date.
Card overdueCard(const Context& context, DocumentKind kind) {
    Card card;
    const Workspace& books = context.index.books();
    const LocalDate today = context.today;
    const std::vector<TaxCode> codes = codesOf(books);
    const bool bills = kind == DocumentKind::bill;
    struct Late {
        const BusinessDocument* document;
        LocalDate from;
        Decimal open;
    };
    std::vector<Late> late;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != kind || document.status != DocumentStatus::issued || isPaid(document, codes)) continue;
        if (!(overdueAmount(document, today, codes) > Decimal())) continue;
        // The whole unpaid balance, not just the part that is late: billed 500, paid 200 and
        // credited 50 leave 250. The overdue amount above decides whether the document is listed
        // at all. A credit note counts as zero.
        const Decimal open = document.isCreditNote()
                                 ? Decimal()
                                 : document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
        late.push_back({&document, lateFrom(document, codes), open});
    }
    // Oldest first, which the text under the table promises; documents late from the same day keep
    // the order of the books.
    std::stable_sort(late.begin(), late.end(), [](const Late& a, const Late& b) { return a.from < b.from; });
    card.symbol = QStringLiteral("clock");
    card.state = BidiText::joined({bills ? tr("Overdue bills") : tr("Overdue invoices"),
                                   QString::fromStdString(L10n::number(static_cast<std::int64_t>(late.size())))});
    card.number = dateText(today, "MMMd");
    card.numberMono = false;
    card.tone = CardTone::quiet;
    if (late.empty()) {
        card.pieces.emplace_back(note(bills ? tr("No bill is overdue now.") : tr("Nothing is overdue now.")));
    } else {
        OverdueTable table;
        table.nameHeader = bills ? tr("Vendor") : tr("Customer");
        Decimal total;
        // The total covers each late document, also those the table leaves out, and is in the
        // books' currency, while a row shows its amount in the document's own.
        for (const Late& each : late) total += inReporting(books, *each.document, each.open);
        for (std::size_t i = 0; i < late.size() && i < 3; ++i) {
            const Late& each = late[i];
            OverdueTable::Row row;
            const Contact* contact = contactOf(context, each.document->contactID);
            row.name = contact ? q(contact->name) : QString();
            row.number = numberOf(*each.document);
            row.due = dateText(each.from, "MMMd");
            row.late = trn("%ld d late", "1 d late", today.daysSince(each.from));
            row.amount = money(each.open, each.document->currency);
            // The same rule as in foreignLine: no second figure for the books' own currency or
            // without a usable rate.
            if (each.document->currency != books.reporting && each.document->rate > Decimal())
                row.converted = QStringLiteral("≈ ") +
                                money((each.open / each.document->rate).rounded(books.reporting.minorUnits(), RoundingMode::plain),
                                      books.reporting);
            table.rows.push_back(std::move(row));
        }
        const auto count = static_cast<long>(late.size());
        table.count = bills ? (trn("%ld bills", "1 bill", count))
                            : (trn("%ld invoices", "1 invoice", count));
        table.total = money(total, books.reporting);
        // Three rows show up to three documents in full, so the line starts with four: "3 of 4
        // shown".
        if (late.size() >= 4) table.shown = tr("%ld of %ld shown · oldest first", 3L, count);
        card.pieces.emplace_back(std::move(table));
    }
    Button open = button(bills ? textKey("Open in Bills") : textKey("Open in Invoices"), "arrow.up.forward", Action::openScreen);
    card.buttons.push_back(open);
    card.screen = bills ? Screen::bills : Screen::invoices;
    // Reminders are for customers, so bills have no such button, and neither does an empty list.
    // The prompt is what the view sends to the chat on Action::ask; the button is off while a run
    // is going on.
    if (!bills && !late.empty()) {
        Button remind = button(textKey("Draft reminders"), nullptr, Action::ask);
        remind.asks = true;
        remind.enabled = !context.running;
        card.buttons.push_back(remind);
        card.prompt = tr("Draft short payment reminders for the overdue invoices, oldest first.");
    }
    return card;
}

// The figures are computed from the present books each time the card is built, so a later change
// to an entry in the period shows up here without a new reply.
Card profitLossCard(const Context& context, const std::vector<ChatPeriod>& periods) {
    Card card;
    const Workspace& books = context.index.books();
    card.symbol = QStringLiteral("chart.bar");
    card.state = BidiText::joined({tr("Profit and loss"), periods.empty() ? QString() : periodName(periods.front(), true)});
    card.numberMono = false;
    card.tone = CardTone::quiet;
    ProfitTable table;
    // One period is named in the state line alone; from two on, each gets a column header. The
    // loop below adds figures in the same order, which keeps every figure under its own header.
    if (periods.size() >= 2)
        for (const ChatPeriod& period : periods) table.headers.push_back(periodName(period, false));
    ProfitTable::Row income{tr("Income"), {}, false};
    ProfitTable::Row expenses{tr("Expenses"), {}, false};
    ProfitTable::Row net{tr("Net income"), {}, true};
    // One ledger serves all the periods; each statement is then drawn from it for its own dates.
    const Ledger ledger = ledgerOf(books);
    for (const ChatPeriod& period : periods) {
        const ProfitAndLoss statement = profitAndLoss(ledger, countedFrom(books, period.from), period.to);
        income.figures.push_back(money(statement.totalIncome(), books.reporting));
        expenses.figures.push_back(money(statement.totalExpenses(), books.reporting));
        net.figures.push_back(money(statement.netIncome(), books.reporting));
    }
    table.rows = {income, expenses, net};
    card.pieces.emplace_back(std::move(table));
    card.buttons.push_back(button(textKey("Open report"), "arrow.up.forward", Action::openScreen));
    card.screen = Screen::profitAndLoss;
    return card;
}

// Sets three texts with separate uses: the sentence is shown, the title goes on the button, and
// the prompt is sent to the chat in the user's name. The key is fixed, as a reply has at most one
// such line. A missing contact reads as "the customer", while a missing number or period leaves
// its place empty.
Item suggestionLine(const Context& context, const ChatSuggestion& suggestion) {
    Item item;
    item.kind = Item::Kind::suggestion;
    item.key = "suggestion";
    item.enabled = !context.running;
    const QString contact = suggestion.contact ? q(*suggestion.contact) : tr("the customer");
    const QString number = q(suggestion.number.value_or(""));
    switch (suggestion.kind) {
    case ChatSuggestion::Kind::invoiceSale:
        item.sentence = tr("You can also make an invoice for this sale.");
        item.askTitle = textKey("Make an invoice");
        item.prompt = tr("Make an invoice for the sale %@ that replaces it, so the income counts once.", number);
        break;
    case ChatSuggestion::Kind::paymentRequest:
        item.sentence = tr("You can also send %@ a payment request.", contact);
        item.askTitle = textKey("Write the request");
        item.prompt = tr("Write a short payment request for %@ that I can send to %@.", number, contact);
        break;
    case ChatSuggestion::Kind::exportProfitAndLoss: {
        const QString from = suggestion.period ? dateText(suggestion.period->from, "yMMMd") : QString();
        const QString to = suggestion.period ? dateText(suggestion.period->to, "yMMMd") : QString();
        item.sentence = tr("You can also export this profit and loss.");
        item.askTitle = textKey("Export PDF");
        item.prompt = tr("Export the profit and loss from %@ to %@ as a PDF.", from, to);
        break;
    }
    }
    return item;
}

// MARK: - The cards of a reply

std::vector<Item> items(const Context& context, const ChatMessage& message) {
    std::vector<Item> result;
    const Workspace& books = context.index.books();
    for (const ChatCardRef& ref : ChatCards::cards(message, books)) {
        Item item;
        // The key must come out the same each time, because the view finds the pressed item and
        // moves the keyboard focus by it. The view also tells a draft document's card by the start
        // of its key.
        item.key = ref.id();
        using K = ChatCardRef::Kind;
        switch (ref.kind) {
        case K::entry: item.card = entryCard(context, message, ref.record, false); break;
        case K::draftEntry: item.card = entryCard(context, message, ref.record, true); break;
        case K::document: item.card = documentCard(context, message, ref.record, false); break;
        case K::draftDocument: item.card = documentCard(context, message, ref.record, true); break;
        case K::pending: item.card = pendingCard(context, message, ref.record); break;
        case K::moreEntries:
            item.kind = Item::Kind::moreEntries;
            item.moreText = trn("%ld more entries posted in this reply", "1 more entry posted in this reply",
                                static_cast<long>(ref.count));
            break;
        case K::failure: {
            const ChatStep* step = nullptr;
            if (message.steps)
                for (const ChatStep& candidate : *message.steps)
                    if (candidate.id == ref.stepID) {
                        step = &candidate;
                        break;
                    }
            // Without the step there is no tool or error to show, so the item is dropped and the
            // rest of the cards go on.
            if (!step) continue;
            item.card = failureCard(context, *step, message.agent.value_or(context.agentName));
            break;
        }
        case K::overdue: item.card = overdueCard(context, ref.documentKind); break;
        case K::profitAndLoss: item.card = profitLossCard(context, ref.periods); break;
        }
        result.push_back(std::move(item));
    }
    // The follow-up line waits until this reply is written. Earlier replies keep theirs during a
    // run, with the button off.
    const bool writingThis = context.running && context.writingID == message.id;
    if (!writingThis) {
        if (const std::optional<ChatSuggestion> suggestion =
                ChatCards::suggestion(message, books, message.mode.value_or(context.mode)))
            result.push_back(suggestionLine(context, *suggestion));
    }
    return result;
}

// Puts the card into words: the state and number make the name, as in "Voided, 12", and the pieces
// make the description in their order, a title followed by its amount. Entry lines and the two
// kinds of table add nothing to it.
Spoken spoken(const Card& card) {
    Spoken said;
    said.name = card.number ? card.state + QStringLiteral(", ") + *card.number : card.state;
    QStringList words;
    for (const Piece& piece : card.pieces) {
        if (const auto* title = std::get_if<Title>(&piece))
            words << (title->amount ? title->title + u' ' + *title->amount : title->title);
        else if (const auto* reason = std::get_if<Reason>(&piece))
            words << reason->text;
        else if (const auto* note = std::get_if<Note>(&piece))
            words << note->text;
        else if (const auto* figures = std::get_if<Figures>(&piece))
            words << figures->text;
    }
    said.description = words.join(QStringLiteral(", "));
    return said;
}

} // namespace kelvo::Cards
