#include "core/chat/ReplyBaseline.h"

#include "core/base/UnicodeText.h"
#include "core/books/Workspace.h"
#include "core/documents/DocumentFigures.h"
#include "core/history/RecordImage.h"

namespace kelvo {

namespace {

// The ids of the records of one collection that the given change sets show with an after image
// in which `has` holds.
template <typename Record, typename Has>
std::unordered_set<std::string> shownIn(const std::vector<const ChangeSet*>& sets, std::string_view collection,
                                        Has has) {
    std::unordered_set<std::string> ids;
    for (const ChangeSet* set : sets) {
        for (const RecordChange& change : set->changes) {
            if (change.collection != collection || !change.after) continue;
            const std::optional<Record> record = readRecordImage<Record>(*change.after);
            if (record && has(*record)) ids.insert(change.id);
        }
    }
    return ids;
}

std::optional<Decimal> decimalOf(const JSONValue& input, std::string_view key) {
    const JSONValue* value = input[key];
    return value ? value->decimal() : std::nullopt;
}

// A "holding" argument as text: a string as it stands, a number as its digits.
std::string holdingText(const JSONValue& input) {
    const JSONValue* value = input["holding"];
    if (!value) return {};
    if (const auto text = value->stringView()) return std::string(*text);
    if (value->kind() == JSONValue::Kind::number) return value->string().value_or("");
    return {};
}

Decimal sum(const auto& items) {
    Decimal total;
    for (const auto& item : items) total += item.amount;
    return total;
}

} // namespace

ReplyBaseline::ReplyBaseline(const Workspace& books) {
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::draft) draftEntries.insert(entry.id);
        if (entry.status == EntryStatus::posted) postedEntries.insert(entry.id);
    }
    for (const BusinessDocument& document : books.documents) {
        if (document.status == DocumentStatus::draft) draftDocuments.insert(document.id);
        if (document.status == DocumentStatus::issued) issuedDocuments.insert(document.id);
    }
    for (const PendingChange& change : books.pending) pending.insert(change.id);
}

ReplyOutcome ReplyBaseline::outcome(const Workspace& books, double since) const {
    std::vector<const ChangeSet*> chatSets;
    for (const ChangeSet& set : books.history) {
        if (set.author.kind == ChangeAuthor::Kind::agent && set.author.via == std::optional<std::string>("chat") &&
            set.date >= since)
            chatSets.push_back(&set);
    }
    const auto postedInChat = shownIn<JournalEntry>(
        chatSets, "entries", [](const JournalEntry& entry) { return entry.status == EntryStatus::posted; });
    const auto issuedInChat = shownIn<BusinessDocument>(
        chatSets, "documents", [](const BusinessDocument& document) { return document.status == DocumentStatus::issued; });

    ReplyOutcome result;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::draft && !draftEntries.contains(entry.id))
            result.draftEntryIDs.push_back(entry.id);
        if (entry.status == EntryStatus::posted && !postedEntries.contains(entry.id) && !postedInChat.empty() &&
            postedInChat.contains(entry.id.toString()))
            result.postedEntryIDs.push_back(entry.id);
    }
    for (const BusinessDocument& document : books.documents) {
        if (document.status == DocumentStatus::draft && !draftDocuments.contains(document.id))
            result.draftDocumentIDs.push_back(document.id);
        if (document.status == DocumentStatus::issued && !issuedDocuments.contains(document.id) &&
            !issuedInChat.empty() && issuedInChat.contains(document.id.toString()))
            result.issuedDocumentIDs.push_back(document.id);
    }
    for (const PendingChange& change : books.pending) {
        if (!pending.contains(change.id)) result.pendingChangeIDs.push_back(change.id);
    }
    return result.withRecords(books);
}

ReplyOutcome ReplyOutcome::withRecords(const Workspace& books) const {
    ReplyOutcome result = *this;
    result.records.clear();
    std::unordered_set<Uuid> entryIDs(draftEntryIDs.begin(), draftEntryIDs.end());
    entryIDs.insert(postedEntryIDs.begin(), postedEntryIDs.end());
    std::unordered_set<Uuid> documentIDs(draftDocumentIDs.begin(), draftDocumentIDs.end());
    documentIDs.insert(issuedDocumentIDs.begin(), issuedDocumentIDs.end());
    const std::unordered_set<Uuid> pendingIDs(pendingChangeIDs.begin(), pendingChangeIDs.end());
    if (!entryIDs.empty()) {
        for (const JournalEntry& entry : books.entries)
            if (entryIDs.contains(entry.id)) result.records.push_back(chatRecord(entry, books.reporting));
    }
    if (!documentIDs.empty()) {
        for (const BusinessDocument& document : books.documents)
            if (documentIDs.contains(document.id)) result.records.push_back(chatRecord(document, books));
    }
    if (!pendingIDs.empty()) {
        for (const PendingChange& change : books.pending)
            if (pendingIDs.contains(change.id)) result.records.push_back(chatRecord(change, books));
    }
    return result;
}

ChatRecord chatRecord(const JournalEntry& entry, const CurrencyCode& reporting) {
    ChatRecord record;
    record.id = entry.id;
    record.kind = ChatRecord::Kind::entry;
    record.number = entry.number;
    record.title = entry.memo;
    record.amount = entry.totalDebits(reporting.minorUnits());
    record.currency = reporting.rawValue();
    record.date = entry.date;
    return record;
}

ChatRecord chatRecord(const BusinessDocument& document, const Workspace& books) {
    ChatRecord record;
    record.id = document.id;
    record.kind = ChatRecord::Kind::document;
    record.number = document.number.empty() ? "Draft" : document.number;
    if (document.contactID) {
        for (const Contact& contact : books.contacts) {
            if (contact.id == *document.contactID) {
                record.title = contact.name;
                break;
            }
        }
    }
    record.amount = document.subtotal() + document.tax(books.taxCodes.toVector());
    record.currency = document.currency.rawValue();
    record.date = document.issueDate;
    return record;
}

ChatRecord chatRecord(const PendingChange& pending, const Workspace& books) {
    ChatRecord record;
    record.id = pending.id;
    record.kind = ChatRecord::Kind::pending;
    record.number = pending.summary;
    for (std::size_t i = 0; i < pending.arguments.size(); ++i) {
        if (i) record.title += ' ';
        record.title += pending.arguments[i];
    }
    record.arguments = pending.arguments;
    record.reason = pending.reason;
    record.tool = pending.tool;

    JSONValue input = JSONValue(JSONValue::Object{});
    try {
        input = JSONValue::parse(pending.input);
    } catch (const std::exception&) {
    }
    std::optional<std::string> reference;
    if (const JSONValue* number = input["number"]; number && number->stringView())
        reference = std::string(*number->stringView());
    else if (const JSONValue* entryNumber = input["entry_number"]; entryNumber && entryNumber->stringView())
        reference = std::string(*entryNumber->stringView());
    const BusinessDocument* document = nullptr;
    const JournalEntry* entry = nullptr;
    if (reference) {
        for (const BusinessDocument& candidate : books.documents) {
            if (UnicodeText::equalIgnoringCase(candidate.number, *reference)) {
                document = &candidate;
                break;
            }
        }
        for (const JournalEntry& candidate : books.entries) {
            if (UnicodeText::equalIgnoringCase(candidate.number, *reference)) {
                entry = &candidate;
                break;
            }
        }
    }
    const std::vector<TaxCode> codes = books.taxCodes.toVector();
    const JSONValue* kind = input["kind"];
    const std::optional<std::string_view> kindText = kind ? kind->stringView() : std::nullopt;
    if (pending.tool == "record_trade" && (kindText == "buy" || kindText == "sell")) {
        const std::optional<Decimal> quantity = decimalOf(input, "quantity");
        const std::optional<Decimal> price = decimalOf(input, "price");
        if (!quantity || !price) return record;
        const Decimal fees = decimalOf(input, "fees").value_or(Decimal());
        const std::string holdingName = holdingText(input);
        const Holding* holding = nullptr;
        for (const Holding& candidate : books.holdings) {
            if (UnicodeText::equalIgnoringCase(candidate.name, holdingName)) {
                holding = &candidate;
                break;
            }
        }
        if (!holding) {
            for (const Holding& candidate : books.holdings) {
                if (candidate.symbol && UnicodeText::equalIgnoringCase(*candidate.symbol, holdingName)) {
                    holding = &candidate;
                    break;
                }
            }
        }
        record.amount = *kindText == "buy" ? *quantity * *price + fees : *quantity * *price - fees;
        record.currency = holding ? holding->currency.rawValue() : books.reporting.rawValue();
        return record;
    }
    if (pending.tool == "record_payment" || pending.tool == "record_refund") {
        if (!document) return record;
        if (const std::optional<Decimal> amount = decimalOf(input, "amount")) {
            record.amount = *amount;
        } else if (pending.tool == "record_refund") {
            record.amount = refundDue(*document, codes);
        } else if (document->isCreditNote()) {
            record.amount = Decimal();
        } else {
            record.amount = document->billedTotal(codes) - sum(document->payments) - sum(document->credits);
        }
        record.currency = document->currency.rawValue();
        return record;
    }
    if (document) {
        record.amount = document->subtotal() + document->tax(codes);
        record.currency = document->currency.rawValue();
    } else if (entry) {
        record.amount = entry->totalDebits(books.reporting.minorUnits());
        record.currency = books.reporting.rawValue();
    }
    return record;
}

} // namespace kelvo
