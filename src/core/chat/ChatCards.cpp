/*
 * Derives what appears under a reply from the ids and steps held in its message, looked up in the
 * books passed in. cards turns them into references that carry ids, counts or periods, not the
 * records themselves. suggestion tries its offers in a fixed order and returns the first that
 * applies; isDirectSale decides the first offer, and the last one reads its period from cards.
 * Step arguments and results are read leniently: unreadable JSON, a missing key or a bad date
 * drops that detail instead of failing the whole reply.
 */
#include "core/chat/ChatCards.h"

#include <algorithm>
#include <unordered_map>

#include "core/agent/AgentToolbox.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

std::string dayText(LocalDate date) { return date.toString(); }

// Points into books.entries, so the result holds only while that list is unchanged; null when the
// id is not found.
const JournalEntry* entryOf(const Workspace& books, const Uuid& id) {
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, id);
    return at ? &books.entries[*at] : nullptr;
}

const BusinessDocument* documentOf(const Workspace& books, const Uuid& id) {
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, id);
    return at ? &books.documents[*at] : nullptr;
}

// The arguments or result of a step as JSON; an absent or unreadable text counts as `{}`.
JSONValue jsonOf(const std::optional<std::string>& text) {
    if (text) {
        try {
            return JSONValue::parse(*text);
        } catch (const std::exception&) {
        }
    }
    return JSONValue(JSONValue::Object{});
}

std::optional<std::string> textOf(const JSONValue& object, std::string_view key) {
    const JSONValue* value = object[key];
    return value ? value->string() : std::nullopt;
}

// An exception from the conversion counts as no date, which lets the caller turn to another
// source.
std::optional<LocalDate> dateOf(const JSONValue& object, std::string_view key) {
    try {
        return AgentToolbox::date(object[key]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A repeated id keeps its first place, so a document reached through two entries gets one card.
void append(std::vector<Uuid>& ids, const Uuid& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

ChatCardRef cardOf(ChatCardRef::Kind kind, Uuid id) {
    ChatCardRef card;
    card.kind = kind;
    card.record = id;
    return card;
}

} // namespace

// The prefix differs by kind, so an entry and a draft entry with the same UUID still have
// different identities.
std::string ChatCardRef::id() const {
    switch (kind) {
    case Kind::entry: return "entry-" + record.toString();
    case Kind::moreEntries: return "more-" + std::to_string(count);
    case Kind::document: return "doc-" + record.toString();
    case Kind::draftEntry: return "draft-" + record.toString();
    case Kind::draftDocument: return "draftdoc-" + record.toString();
    case Kind::pending: return "pending-" + record.toString();
    case Kind::failure: return "failure-" + stepID;
    case Kind::overdue: return documentKind == DocumentKind::bill ? "overdue-bill" : "overdue-invoice";
    case Kind::profitAndLoss: {
        std::string text = "pl-";
        // The start days follow each other without a separator: periods from 2025-03-01 and
        // 2025-02-01 give "pl-2025-03-012025-02-01".
        for (const ChatPeriod& period : periods) text += dayText(period.from);
        return text;
    }
    }
    // Each case above returns, so only a value outside the enumeration gets here.
    return {};
}

std::string ChatSuggestion::prompt() const {
    const std::string shown = number.value_or("");
    switch (kind) {
    case Kind::invoiceSale:
        return "Make an invoice for the sale " + shown + " that replaces it, so the income counts once.";
    case Kind::paymentRequest:
        return "Write a short payment request for " + shown + " that I can send to " +
               contact.value_or("the customer") + ".";
    case Kind::exportProfitAndLoss:
        return "Export the profit and loss from " + (period ? dayText(period->from) : std::string()) + " to " +
               (period ? dayText(period->to) : std::string()) + " as a PDF.";
    }
    return {};
}

namespace ChatCards {

std::vector<ChatCardRef> cards(const ChatMessage& message, const Workspace& books) {
    std::vector<ChatCardRef> result;
    if (message.role != ChatMessage::Role::assistant) return result;

    // Entries that post or pay a document show as that document. The closed-through date is
    // set aside so a document still owns its entries in a closed period.
    std::optional<EntryLocks> owners;
    std::vector<Uuid> entryIDs;
    std::vector<Uuid> documentIDs;
    for (const Uuid& id : message.postedEntryIDs.value_or(std::vector<Uuid>{})) {
        const JournalEntry* entry = entryOf(books, id);
        if (entry) {
            // Built at the first entry found and reused for the others, so the books are copied at
            // most once per call.
            if (!owners) {
                Workspace open = books;
                open.closedThrough.reset();
                owners.emplace(open);
            }
            const std::optional<EntryLock> lock = owners->of(*entry);
            if (lock && lock->kind() == EntryLock::Kind::document) {
                append(documentIDs, lock->documentID());
                continue;
            }
        }
        // Also reached when the books do not hold the id, so such an entry still gets a card or is
        // counted in the rest.
        entryIDs.push_back(id);
    }
    // Documents reached through their entries come first; append leaves out those already listed.
    for (const Uuid& id : message.issuedDocumentIDs.value_or(std::vector<Uuid>{})) append(documentIDs, id);

    for (std::size_t i = 0; i < entryIDs.size() && i < entryCardLimit; ++i)
        result.push_back(cardOf(ChatCardRef::Kind::entry, entryIDs[i]));
    // Five entries under the limit of three give three cards and one with count 2; exactly three
    // give no extra card.
    if (entryIDs.size() > entryCardLimit) {
        ChatCardRef more;
        more.kind = ChatCardRef::Kind::moreEntries;
        more.count = static_cast<std::int64_t>(entryIDs.size() - entryCardLimit);
        result.push_back(more);
    }
    for (const Uuid& id : documentIDs) result.push_back(cardOf(ChatCardRef::Kind::document, id));
    for (const Uuid& id : message.draftEntryIDs) result.push_back(cardOf(ChatCardRef::Kind::draftEntry, id));
    for (const Uuid& id : message.draftDocumentIDs) result.push_back(cardOf(ChatCardRef::Kind::draftDocument, id));
    for (const Uuid& id : message.pendingChangeIDs.value_or(std::vector<Uuid>{}))
        result.push_back(cardOf(ChatCardRef::Kind::pending, id));

    const std::vector<ChatStep> steps = message.steps.value_or(std::vector<ChatStep>{});
    for (const ChatStep& step : steps) {
        // An unset failed counts as not failed. Failed reads are left out, because this card
        // stands for a change that did not go through.
        if (step.failed != std::optional<bool>(true) || AgentToolbox::area(step.tool) == AgentArea::read) continue;
        // Errors that hold this phrase get no card. The match is on the exact letters, so the
        // wording of the error and this search have to change together.
        if (step.error.value_or("").find("Ask only") != std::string::npos) continue;
        ChatCardRef failure;
        failure.kind = ChatCardRef::Kind::failure;
        failure.stepID = step.id;
        result.push_back(failure);
    }

    // Gathered over all the steps before a card is made, so repeated queries give one card and the
    // overdue lists precede the profit and loss.
    std::vector<DocumentKind> overdue;
    std::vector<ChatPeriod> periods;
    for (const ChatStep& step : steps) {
        if (step.failed == std::optional<bool>(true)) continue;
        if (step.tool == "list_documents") {
            const JSONValue arguments = jsonOf(step.input);
            if (textOf(arguments, "filter") != std::optional<std::string>("overdue")) continue;
            const std::optional<std::string> kind = textOf(arguments, "kind");
            std::optional<DocumentKind> documentKind;
            if (kind == std::optional<std::string>("invoice")) documentKind = DocumentKind::invoice;
            if (kind == std::optional<std::string>("bill")) documentKind = DocumentKind::bill;
            // A step without the kind "invoice" or "bill" adds no card, and each kind is listed
            // once.
            if (documentKind && std::find(overdue.begin(), overdue.end(), *documentKind) == overdue.end())
                overdue.push_back(*documentKind);
        } else if (step.tool == "get_profit_and_loss") {
            const JSONValue arguments = jsonOf(step.input);
            const JSONValue answer = jsonOf(step.result);
            // The day in the arguments wins, and the answer fills in one that is missing or
            // unreadable. Arguments with only "from" thus take "to" from the result.
            const auto from = dateOf(arguments, "from") ? dateOf(arguments, "from") : dateOf(answer, "from");
            const auto to = dateOf(arguments, "to") ? dateOf(arguments, "to") : dateOf(answer, "to");
            // Incomplete and reversed periods are skipped; a period of a single day passes, since
            // both days are included.
            if (!from || !to || *to < *from) continue;
            const ChatPeriod period{*from, *to};
            if (std::find(periods.begin(), periods.end(), period) == periods.end()) periods.push_back(period);
        }
    }
    for (DocumentKind kind : overdue) {
        ChatCardRef card;
        card.kind = ChatCardRef::Kind::overdue;
        card.documentKind = kind;
        result.push_back(card);
    }
    if (!periods.empty()) {
        // Puts the latest start first, while periods with the same start keep the order of their
        // steps. Starts in January, March and February of one year leave March and February after
        // the cut to two. suggestion relies on this order when it takes the front period.
        std::stable_sort(periods.begin(), periods.end(),
                         [](const ChatPeriod& a, const ChatPeriod& b) { return b.from < a.from; });
        if (periods.size() > 2) periods.resize(2);
        ChatCardRef card;
        card.kind = ChatCardRef::Kind::profitAndLoss;
        card.periods = std::move(periods);
        result.push_back(card);
    }
    return result;
}

std::optional<ChatSuggestion> suggestion(const ChatMessage& message, const Workspace& books, ChatMode mode) {
    // A stopped reply gets no offer, even if it posted entries before it ended.
    if (message.role != ChatMessage::Role::assistant || message.stopped == std::optional<bool>(true))
        return std::nullopt;
    const std::vector<Uuid> posted = message.postedEntryIDs.value_or(std::vector<Uuid>{});
    if (mode != ChatMode::ask) {
        const JournalEntry* sale = nullptr;
        int sales = 0;
        for (const Uuid& id : posted) {
            const JournalEntry* entry = entryOf(books, id);
            if (entry && isDirectSale(books, *entry)) {
                sale = entry;
                ++sales;
            }
        }
        // The question names one sale, so two or more direct sales pass on to the next offer.
        if (sales == 1) return ChatSuggestion{ChatSuggestion::Kind::invoiceSale, sale->number, std::nullopt, std::nullopt};
    }
    const std::vector<TaxCode> codes = books.taxCodes.toVector();
    for (const Uuid& id : message.issuedDocumentIDs.value_or(std::vector<Uuid>{})) {
        const BusinessDocument* document = documentOf(books, id);
        // Unsuitable documents are passed over one by one, so the offer names the first unpaid
        // issued invoice in the message's order.
        if (!document || document->kind != DocumentKind::invoice || document->status != DocumentStatus::issued ||
            isPaid(*document, codes))
            continue;
        // Stays empty when the document has no contact or the books do not hold it; prompt then
        // writes "the customer".
        std::optional<std::string> contact;
        if (document->contactID) {
            for (const Contact& candidate : books.contacts) {
                if (candidate.id == *document->contactID) {
                    contact = candidate.name;
                    break;
                }
            }
        }
        return ChatSuggestion{ChatSuggestion::Kind::paymentRequest, document->number, contact, std::nullopt};
    }
    // Taking the period from the card itself keeps the offer and the card on the same dates.
    for (const ChatCardRef& card : cards(message, books)) {
        if (card.kind == ChatCardRef::Kind::profitAndLoss && !card.periods.empty())
            return ChatSuggestion{ChatSuggestion::Kind::exportProfitAndLoss, std::nullopt, std::nullopt,
                                  card.periods.front()};
    }
    return std::nullopt;
}

bool isDirectSale(const Workspace& books, const JournalEntry& entry) {
    if (entry.status != EntryStatus::posted || entryLock(books, entry)) return false;
    std::unordered_map<Uuid, const Account*> accounts;
    // Each account used gets a null entry first, so the lookup with at below cannot throw. An
    // account the books do not hold stays null and counts as neither bank nor income.
    for (const JournalLine& line : entry.lines) accounts.emplace(line.accountID, nullptr);
    for (const Account& account : books.accounts)
        if (const auto found = accounts.find(account.id); found != accounts.end()) found->second = &account;
    const auto account = [&](const JournalLine& line) { return accounts.at(line.accountID); };

    const JournalLine* bank = nullptr;
    for (const JournalLine& line : entry.lines) {
        const Account* on = account(line);
        if (on && on->isBank) {
            // A second bank line, as in a transfer between two bank accounts, rules the entry out.
            if (bank) return false;
            bank = &line;
        }
    }
    // Without a bank line, or with one that has no positive debit, no money came in.
    if (!bank || !(bank->debit > Decimal())) return false;
    std::unordered_set<Uuid> taxAccounts;
    for (const TaxCode& code : books.taxCodes)
        if (code.payableAccountID) taxAccounts.insert(*code.payableAccountID);
    // Tax lines are allowed but do not make a sale by themselves. A bank debit of 110 against
    // income of 100 and tax of 10 passes; a debit of 10 against tax of 10 leaves this false.
    bool income = false;
    for (const JournalLine& line : entry.lines) {
        if (line.id == bank->id) continue;
        const Account* on = account(line);
        const bool isIncome = on && on->type == AccountType::income;
        income = income || isIncome;
        // One line without a positive credit ends the test, so a receipt with a bank fee debited
        // beside it is not a direct sale.
        if (!(line.credit > Decimal())) return false;
        if (!isIncome && !(on && taxAccounts.contains(on->id))) return false;
    }
    return income;
}

} // namespace ChatCards

} // namespace kelvo
