#include "app/store/ChangeTexts.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/store/EntryHistory.h"
#include "app/store/ErrorTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/HoldingTexts.h"
#include "app/views/kit/model/PeriodText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/ActivityTitle.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/json/JSONValue.h"
#include "core/money/Format.h"
#include "core/records/Budget.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo::ChangeTexts {

namespace {

using Action = ChangeSummary::Action;

// Every key of the records and settings the history watches, with the words the forms that
// edit them use where a form names the field.
constexpr std::array<std::pair<std::string_view, const char*>, 163> fieldNames{{
    {"clearedLineIDs", textKey("Ticked lines")},
    {"statementDate", textKey("Statement date")},
    {"statementBalance", textKey("Statement balance")},
    {"completedOn", textKey("Finished on")},
    {"memo", textKey("Description")},
    {"date", textKey("Date")},
    {"issueDate", textKey("Date")},
    {"lines", textKey("Amounts and accounts")},
    {"status", textKey("Status")},
    {"name", textKey("Name")},
    {"email", textKey("Email")},
    {"payments", textKey("Payments")},
    {"dueDate", textKey("Due date")},
    {"contactID", textKey("Contact")},
    {"group", textKey("Group")},
    {"code", textKey("Code")},
    {"legalName", textKey("Legal name")},
    {"address", textKey("Address")},
    {"taxID", textKey("Tax ID")},
    {"rates", textKey("Exchange rates")},
    {"phone", textKey("Phone")},
    {"website", textKey("Website")},
    {"registrationNumber", textKey("Registration number")},
    {"taxIDOnInvoices", textKey("Tax ID on invoices")},
    {"showsTaxID", textKey("Tax ID on invoices")},
    {"logoPNG", textKey("Logo")},
    {"logoSource", textKey("Logo")},
    {"logoCrop", textKey("Logo")},
    {"appIconPNG", textKey("App icon")},
    {"logoSymbol", textKey("App icon")},
    {"logoColor", textKey("App icon")},
    {"openingDate", textKey("Opening date")},
    {"paymentDetails", textKey("Bank details")},
    {"documentLanguage", textKey("Invoice language")},
    {"language", textKey("Invoice language")},
    {"invoiceTemplate", textKey("Invoice design")},
    {"invoiceAccent", textKey("Invoice design")},
    {"invoiceStyle", textKey("Invoice design")},
    {"style", textKey("Invoice design")},
    {"template", textKey("Invoice design")},
    {"invoiceFooter", textKey("Footer note")},
    {"footer", textKey("Footer note")},
    {"prefix", textKey("Invoice prefix")},
    {"brandID", textKey("Brand")},
    {"reference", textKey("Reference")},
    {"kind", textKey("Type")},
    {"type", textKey("Type")},
    {"currency", textKey("Currency")},
    {"currencies", textKey("Currencies")},
    {"isArchived", textKey("Archived")},
    {"archived", textKey("Archived")},
    {"voidNote", textKey("Void reason")},
    {"notes", textKey("Notes")},
    {"unit", textKey("Unit")},
    {"heldAt", textKey("Held at")},
    {"symbol", textKey("Symbol")},
    {"quantity", textKey("Quantity")},
    {"price", textKey("Price")},
    {"amount", textKey("Amount")},
    {"interval", textKey("Repeats")},
    {"frequency", textKey("Repeats")},
    {"plan", textKey("Payment plan")},
    {"credits", textKey("Credits")},
    {"color", textKey("Colour")},
    // Accounts and entries.
    {"isBank", textKey("Bank account")},
    {"number", textKey("Number")},
    {"source", textKey("Source")},
    {"entryID", textKey("Entry")},
    {"accountID", textKey("Account")},
    {"rate", textKey("Exchange rate")},
    // Contacts and tax codes.
    {"contactPerson", textKey("Contact person")},
    {"paymentTermsDays", textKey("Payment terms")},
    {"filing", textKey("Filing schedule")},
    {"payableAccountID", textKey("Tax account")},
    // Recurring items.
    {"amountVaries", textKey("The amount changes each time")},
    {"debitAccountID", textKey("For (debit)")},
    {"creditAccountID", textKey("Paid from (credit)")},
    {"dueAction", textKey("When it’s due")},
    {"start", textKey("Starts")},
    {"end", textKey("Ends")},
    {"generatedThrough", textKey("Made through")},
    {"invoice", textKey("Invoice")},
    {"isPaused", textKey("Paused")},
    {"shift", textKey("If it falls on a weekend")},
    {"times", textKey("Number of times")},
    // Documents.
    {"convertedTo", textKey("Converted to")},
    {"creditFor", textKey("Credit note for")},
    {"quoteStatus", textKey("Quote status")},
    {"repeatID", textKey("Recurring item")},
    // Reconciliations and tax filings.
    {"preparedBy", textKey("Prepared by")},
    {"statementFile", textKey("Statement file")},
    {"unmatched", textKey("Unmatched statement lines")},
    {"filedOn", textKey("Filed on")},
    {"laterPayments", textKey("Payments")},
    {"linked", textKey("Linked to an entry")},
    {"matchedAutomatically", textKey("Matched automatically")},
    {"notPaid", textKey("Not paid yet")},
    {"paidOn", textKey("Paid on")},
    {"period", textKey("Period")},
    // Report notes and scenarios.
    {"changes", textKey("Changes")},
    {"created", textKey("Drafted on")},
    {"drafter", textKey("Drafted by")},
    {"edited", textKey("Edited")},
    {"includeInExport", textKey("Include in export")},
    {"key", textKey("Report")},
    {"nextSteps", textKey("Next steps")},
    {"summary", textKey("Summary")},
    {"watch", textKey("Watch")},
    {"adjustments", textKey("Adjustments")},
    // Budgets and goals.
    {"alertSetting", textKey("Alerts")},
    {"monthly", textKey("Monthly limit")},
    {"countFromStart", textKey("Count from the start")},
    {"deadline", textKey("Deadline")},
    {"direction", textKey("Direction")},
    {"metric", textKey("Measure")},
    {"startDate", textKey("Start date")},
    {"startValue", textKey("Starting value")},
    {"target", textKey("Target")},
    // Import rules and attachments.
    {"text", textKey("Text")},
    {"uses", textKey("Times used")},
    {"added", textKey("Added")},
    {"addedBy", textKey("Added by")},
    {"file", textKey("Attached file")},
    {"recordID", textKey("Attached to")},
    {"size", textKey("Size")},
    // Holdings and trades.
    {"maturity", textKey("Matures")},
    {"paymentEveryMonths", textKey("Pays")},
    {"prices", textKey("Prices")},
    {"valuation", textKey("Valued at")},
    {"agent", textKey("Agent")},
    {"cashAccountID", textKey("Money moved through")},
    {"costMethod", textKey("Cost method")},
    {"fees", textKey("Fees")},
    {"holdingID", textKey("Holding")},
    {"incomeKind", textKey("Income type")},
    {"openingValue", textKey("Value at the start")},
    {"reinvested", textKey("Reinvested")},
    {"splitRatio", textKey("New units per old one")},
    {"taxWithheld", textKey("Tax withheld")},
    // Investment settings.
    {"incomeAccountID", textKey("Investment income account")},
    {"realizedAccountID", textKey("Realized gains account")},
    {"unrealizedAccountID", textKey("Unrealized gains account")},
    {"taxAccountID", textKey("Withheld tax account")},
    // The setup checklist.
    {"byHand", textKey("Set up by hand")},
    {"doneBy", textKey("Done by")},
    {"files", textKey("Files handed over")},
    {"isSkipped", textKey("Set aside")},
    {"markedDone", textKey("Marked done")},
    {"notNeeded", textKey("Not needed")},
    {"readyShown", textKey("Closing screen shown")},
    {"startingPoint", textKey("Starting point")},
    // Tax settings, numbering and the accounts invoices and bills use.
    {"fiscalYearStartMonth", textKey("Fiscal year starts")},
    {"incomeTaxRate", textKey("Income tax rate")},
    {"paidByYear", textKey("Income tax paid")},
    {"invoices", textKey("Invoice numbers")},
    {"bills", textKey("Bill numbers")},
    {"entries", textKey("Entry numbers")},
    {"yearly", textKey("Start again each year")},
    {"yearlyFrom", textKey("Start again each year from")},
    {"receivable", textKey("Receivables")},
    {"payable", textKey("Payables")},
    {"exchange", textKey("Exchange gain/loss")},
    // A part of the exchange rates.
    {"reporting", textKey("Reporting currency")},
}};

// A key whose field means something else in one kind of record: a tax code's rate is its tax,
// a holding's its interest, a report note's changes what changed, a revaluation's the values
// it moved.
struct OwnLabel {
    std::string_view collection;
    std::string_view key;
    const char* label;
};
constexpr std::array<OwnLabel, 4> ownLabels{{
    {"taxCodes", "rate", textKey("Tax rate")},
    {"holdings", "rate", textKey("Interest rate")},
    {"reportNotes", "changes", textKey("What changed")},
    {"revaluations", "changes", textKey("Value changes")},
}};

template <std::size_t N>
std::optional<const char*> lookUp(const std::array<std::pair<std::string_view, const char*>, N>& table,
                                  std::string_view key) {
    for (const auto& [name, label] : table)
        if (name == key) return label;
    return std::nullopt;
}

QString dateText(LocalDate date) { return QString::fromStdString(Format::date(date, "yMMMd")); }

const ChangeSet* setWithID(const Workspace& books, const Uuid& id) {
    for (const ChangeSet& set : books.history)
        if (set.id == id) return &set;
    return nullptr;
}

QString joined(const QStringList& parts, const QString& separator) { return parts.join(separator); }

const QString dot = QStringLiteral(" · ");

// "Memo Lunch → Dinner". A right-to-left line is read from its right end, so there the arrow
// points left, from the old value to the new, and each value sits in its own isolate so a Latin
// value cannot carry the arrow or the label out of place.
QString editLine(const EditDiff& diff) {
    if (!BidiText::interfaceIsRightToLeft())
        return diff.label + QLatin1Char(' ') + diff.before + QStringLiteral(" \u2192 ") + diff.after;
    // A value the diff already isolated (a description, an amount) keeps its one isolate.
    const auto kept = [](const QString& value) {
        return BidiText::unwrapped(value) != value ? value : BidiText::firstStrong(value);
    };
    return diff.label + QLatin1Char(' ') + kept(diff.before) + QStringLiteral(" \u2190 ") + kept(diff.after);
}

QString tradeWord(TradeKind kind) {
    switch (kind) {
    case TradeKind::buy: return kelvo::tr("Buy");
    case TradeKind::sell: return kelvo::tr("Sell");
    case TradeKind::income: return kelvo::tr("Income");
    case TradeKind::fee: return kelvo::tr("Fee");
    case TradeKind::opening: return kelvo::tr("Already held");
    case TradeKind::split: return kelvo::tr("Split");
    }
    return {};
}

// The record of a change as it is after it, or before it when the change removed it.
template <typename T>
std::optional<T> recordOf(const RecordChange& change) {
    return change.after ? readRecordSide<T>(change.after) : readRecordSide<T>(change.before);
}

// A tax return's period as the taxes page names it ("Q4 2026").
QString periodName(const TaxPeriod& period) { return PeriodText::returnPeriod(period.start, period.end); }

// The name of the account `id`; none when the books no longer hold it.
const std::string* accountNamed(const Workspace& books, const Uuid& id) {
    for (const Account& account : books.accounts)
        if (account.id == id) return &account.name;
    return nullptr;
}

// A tax return by the tax it is for, as the taxes page titles it: the first code paying into
// its account that is not exempt, else the account's name.
QString returnName(const Workspace& books, const Uuid& accountID) {
    for (const TaxCode& code : books.taxCodes)
        if (code.payableAccountID == accountID && code.kind != TaxCode::Kind::exempt)
            return QString::fromStdString(code.name);
    const std::string* account = accountNamed(books, accountID);
    return account ? QString::fromStdString(*account) : QString();
}

// A record the user knows by more than its stored label: a reconciliation by its account and
// statement day, a tax filing by its return's period, a budget by the account it limits; the
// rest by their labels, a trade's or a revaluation's day as the interface writes dates.
// `inSentence` gives the form that stands inside a sentence ("the reconciliation of …").
std::optional<QString> namedRecord(const Workspace& books, const RecordChange& change, bool inSentence) {
    const std::string& c = change.collection;
    if (c == "trades") {
        if (const std::optional<InvestmentTrade> trade = recordOf<InvestmentTrade>(change))
            return BidiText::joined({tradeWord(trade->kind), dateText(trade->date)});
    } else if (c == "revaluations") {
        if (const std::optional<InvestmentRevaluation> revaluation = recordOf<InvestmentRevaluation>(change))
            return BidiText::joined({kelvo::tr("Revaluation"), dateText(revaluation->date)});
    } else if (c == "reconciliations") {
        if (const std::optional<Reconciliation> reconciliation = recordOf<Reconciliation>(change)) {
            const std::string* account = accountNamed(books, reconciliation->accountID);
            const QString name = account ? QString::fromStdString(*account) : kelvo::tr("a bank account");
            const QString day = dateText(reconciliation->statementDate);
            return inSentence ? kelvo::tr("the reconciliation of %@ to %@", name, day)
                              : kelvo::tr("Reconciliation of %@ to %@", name, day);
        }
    } else if (c == "taxFilings") {
        if (const std::optional<TaxFiling> filing = recordOf<TaxFiling>(change)) {
            const QString period = periodName(filing->period);
            return inSentence ? kelvo::tr("the tax return for %@", period) : kelvo::tr("Tax return for %@", period);
        }
    } else if (c == "budgets") {
        if (const std::optional<Budget> budget = recordOf<Budget>(change))
            if (const std::string* account = accountNamed(books, budget->accountID)) {
                const QString name = QString::fromStdString(*account);
                return inSentence ? kelvo::tr("the budget for %@", name) : kelvo::tr("Budget for %@", name);
            }
    }
    if (const std::optional<std::string> label = recordLabel(change)) return QString::fromStdString(*label);
    return std::nullopt;
}

QString kindWord(Contact::Kind kind) {
    switch (kind) {
    case Contact::Kind::customer: return kelvo::tr("Customer");
    case Contact::Kind::vendor: return kelvo::tr("Vendor");
    case Contact::Kind::both: return kelvo::tr("Both");
    }
    return {};
}

QString entryDetails(const Workspace& books, const ChangeSet& set, const RecordChange& change) {
    const std::optional<JournalEntry> before = readRecordSide<JournalEntry>(change.before);
    const std::optional<JournalEntry> after = readRecordSide<JournalEntry>(change.after);
    switch (set.summary.action) {
    case Action::voided:
        if (after && after->voidNote && !after->voidNote->empty())
            return quoted(QString::fromStdString(*after->voidNote));
        return {};
    case Action::restored: return {};
    case Action::edited: {
        if (!before || !after) return {};
        QStringList parts;
        for (const EditDiff& diff : editDiffs(books, *before, *after)) parts << editLine(diff);
        return BidiText::joined(parts);
    }
    default:
        if (after) return recordedSummary(books, *after);
        if (before) return recordedSummary(books, *before);
        return {};
    }
}

// A value of a title as the screens write it.
FormatArgument titleArgument(const TitleValue& value) {
    using Kind = TitleValue::Kind;
    switch (value.kind) {
    case Kind::text: return value.text;
    case Kind::count: return value.count;
    case Kind::date: return dateText(value.day).toStdString();
    case Kind::period: return PeriodText::returnPeriod(value.day, value.end).toStdString();
    case Kind::quantity:
        if (value.holding) return HoldingTexts::quantityText(*value.holding, value.amount).toStdString();
        return value.amount.toString();
    case Kind::phrase: return L10n::text(value.text);
    case Kind::setting: {
        const std::optional<const char*> setting = settingName(value.text);
        return L10n::text(setting ? std::string_view(*setting) : std::string_view(value.text));
    }
    case Kind::title: return value.inner ? titleText(*value.inner).toStdString() : std::string();
    case Kind::joined: {
        QStringList parts;
        for (const TitleValue& part : value.parts) {
            const FormatArgument shown = titleArgument(part);
            parts << QString::fromStdString(shown.text());
        }
        return BidiText::joined(parts).toStdString();
    }
    }
    return value.text;
}

} // namespace

std::optional<const char*> fieldName(std::string_view key) { return lookUp(fieldNames, key); }

QString humanize(std::string_view key) {
    // An id or a list of ids names what it points at: "contactID" the contact, "lineIDs" lines.
    std::string named(key);
    if (named.size() >= 3 && named.ends_with("IDs")) named.replace(named.size() - 3, 3, "s");
    else if (named.size() >= 2 && named.ends_with("ID")) named.resize(named.size() - 2);
    const QString text = QString::fromStdString(named);
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isUpper() && !word.isEmpty()) {
            words << word;
            word.clear();
        }
        word += c;
    }
    if (!word.isEmpty()) words << word;
    QString label = words.join(QLatin1Char(' ')).toLower();
    if (!label.isEmpty()) label[0] = label[0].toUpper();
    return label;
}

QString fieldLabel(std::string_view key) {
    if (const std::optional<const char*> name = fieldName(key)) return kelvo::tr(*name);
    return humanize(key);
}

QString fieldLabel(std::string_view collection, std::string_view key) {
    for (const OwnLabel& own : ownLabels)
        if (own.collection == collection && own.key == key) return kelvo::tr(own.label);
    return fieldLabel(key);
}

std::optional<UndoChain> undoChain(const Workspace& books, const ChangeSet& set) {
    UndoChain chain{&set, 0};
    while (chain.change->summary.action == Action::undid && chain.change->undoes) {
        chain.change = setWithID(books, *chain.change->undoes);
        if (!chain.change) return std::nullopt;
        ++chain.undos;
    }
    if (chain.undos == 0) return std::nullopt;
    return chain;
}

bool bringsBack(const Workspace& books, const ChangeSet& set) {
    // Undos over undos: an even number of them brings the first change back. One the history
    // no longer holds leaves it unknown (no redo).
    const std::optional<UndoChain> chain = undoChain(books, set);
    return chain && chain->undos % 2 == 0;
}

QString changeTitle(const Workspace& books, const ChangeSet& set) { return changeTitle(books, set, TitleIndex(books)); }

QString changeTitle(const Workspace& books, const ChangeSet& set, const TitleIndex& index) {
    return titleText(titleOfChange(books, set, index));
}

QString titleText(const ChangeTitle& title) {
    std::vector<FormatArgument> arguments;
    arguments.reserve(title.values.size());
    for (const TitleValue& value : title.values) arguments.push_back(titleArgument(value));
    if (title.one != nullptr && !title.values.empty() && title.values.front().kind == TitleValue::Kind::count)
        return QString::fromStdString(L10n::countText(title.key.view(), title.one, title.values.front().count, arguments));
    if (title.context != nullptr)
        return QString::fromStdString(L10n::textInContext(title.key.view(), title.context, arguments));
    return QString::fromStdString(L10n::text(title.key.view(), arguments));
}

std::optional<QString> recordName(const Workspace& books, const RecordChange& change) {
    return namedRecord(books, change, false);
}

std::optional<QString> recordInSentence(const Workspace& books, const RecordChange& change) {
    return namedRecord(books, change, true);
}

QStringList fieldList(const RecordChange& change) {
    if (!change.before || !change.after) return {};
    const JSONValue before = [&] {
        try {
            return JSONValue::parse(*change.before);
        } catch (const std::exception&) {
            return JSONValue();
        }
    }();
    const JSONValue after = [&] {
        try {
            return JSONValue::parse(*change.after);
        } catch (const std::exception&) {
            return JSONValue();
        }
    }();
    const JSONValue::Object* old = before.object();
    const JSONValue::Object* now = after.object();
    if (!old || !now) return {};
    std::set<std::string_view> keys;
    for (const auto& [key, value] : *old) keys.insert(key);
    for (const auto& [key, value] : *now) keys.insert(key);
    QStringList labels;
    for (const std::string_view key : keys) {
        const auto a = old->find(key);
        const auto b = now->find(key);
        if (a != old->end() && b != now->end() && a->second == b->second) continue;
        const QString label = fieldLabel(change.collection, key);
        if (!labels.contains(label)) labels << label;
    }
    return labels;
}

QString changeDetails(const Workspace& books, const ChangeSet& set) {
    const ActivityFacts facts = activityFacts(set);
    const TitleIndex index(books);
    const bool withEntry = std::any_of(set.changes.begin(), set.changes.end(),
                                       [](const RecordChange& c) { return c.collection == "entries"; });
    const auto moneyOf = [&] {
        const std::optional<Money> amount = changeAmount(books, set, index);
        return amount ? BidiText::leftToRight(QString::fromStdString(Format::money(amount->amount, amount->currency)))
                      : QString();
    };
    const bool oneDocumentMade = facts.ran && facts.ran->entries.empty() && facts.ran->documents.size() == 1;
    if (set.summary.collection == "documents" || facts.credited || oneDocumentMade) {
        const auto found = std::find_if(set.changes.begin(), set.changes.end(),
                                        [](const RecordChange& c) { return c.collection == "documents"; });
        std::optional<BusinessDocument> document;
        if (facts.credited) {
            // A credit is told by the credit note, not by the document it credits.
            document = facts.credited->note;
        } else if (found != set.changes.end()) {
            document =
                found->after ? readRecordSide<BusinessDocument>(found->after) : readRecordSide<BusinessDocument>(found->before);
        }
        if (document) {
            QStringList parts;
            if (document->contactID)
                for (const Contact& contact : books.contacts)
                    if (contact.id == *document->contactID) {
                        parts << BidiText::firstStrong(QString::fromStdString(contact.name));
                        break;
                    }
            // A payment is told by what was paid, not by the document's total.
            parts << moneyOf();
            if (withEntry) parts << kelvo::tr("with its entry");
            return joined(parts, dot);
        }
    }
    // A trade is told by the money it moved and its entry.
    if (facts.traded && facts.traded->kind != RecordChange::Kind::removed) {
        QStringList parts;
        if (const QString money = moneyOf(); !money.isEmpty()) parts << money;
        if (withEntry) parts << kelvo::tr("with its entry");
        return joined(parts, dot);
    }
    // A filing, a payment or a refund of a tax return is told as a document's payment is: the
    // return, the money it moved and its entry.
    if (facts.filed && facts.filed->step != ActivityFacts::Filed::Step::changed) {
        QStringList parts;
        if (const QString name = returnName(books, facts.filed->filing.accountID); !name.isEmpty())
            parts << BidiText::firstStrong(name);
        if (!facts.filed->paid.isZero())
            parts << BidiText::leftToRight(
                QString::fromStdString(Format::money(facts.filed->paid.magnitude(), books.reporting)));
        if (withEntry) parts << kelvo::tr("with its entry");
        return joined(parts, dot);
    }
    if (facts.voided) {
        const std::optional<std::string>& note = facts.voided->entry.voidNote;
        return note && !note->empty() ? quoted(QString::fromStdString(*note)) : QString();
    }
    // A finished reconciliation says when it was finished, not only that the day changed.
    if (facts.reconciled && facts.reconciled->finished && facts.reconciled->reconciliation.completedOn)
        return kelvo::tr("Finished on %@", dateText(*facts.reconciled->reconciliation.completedOn));
    // An entry recorded on its own, by a statement line ticked in or by a recurring item, is
    // told as a recorded entry is: its amount, its categories and its bank.
    const std::vector<std::string>* made = facts.ran && facts.ran->documents.empty() ? &facts.ran->entries
                                           : facts.reconciled && !facts.reconciled->finished
                                               ? &facts.reconciled->recorded
                                               : nullptr;
    if (made && made->size() == 1)
        for (const RecordChange& change : set.changes)
            if (change.collection == "entries" && change.kind() == RecordChange::Kind::added)
                if (const std::optional<JournalEntry> entry = readRecordSide<JournalEntry>(change.after))
                    if (recordLabel(change).value_or(change.id) == made->front()) return recordedSummary(books, *entry);
    if (set.changes.size() != 1) return kelvo::trn("%ld changes", "1 change", static_cast<long>(set.changes.size()));
    const RecordChange& change = set.changes.front();
    if (change.collection == "entries") return entryDetails(books, set, change);
    if (change.collection == "contacts") {
        const std::optional<Contact> contact =
            change.after ? readRecordSide<Contact>(change.after) : readRecordSide<Contact>(change.before);
        if (!contact) return {};
        if (change.before && change.after) return fieldList(change).join(QStringLiteral(", "));
        QStringList parts{kindWord(contact->kind)};
        if (contact->email && !contact->email->empty()) parts << QString::fromStdString(*contact->email);
        return joined(parts, dot);
    }
    if (change.collection == "settings") {
        if (change.id == "closedThrough") return kelvo::tr("Fiscal year & closing");
        const QStringList fields = fieldList(change);
        if (!fields.isEmpty()) return fields.join(QStringLiteral(", "));
        const std::optional<const char*> setting = settingName(change.id);
        return setting ? kelvo::tr(*setting) : kelvo::tr("Settings");
    }
    if (change.before && change.after) return fieldList(change).join(QStringLiteral(", "));
    return {};
}

QString quoted(const QString& text) {
    if (text.isEmpty()) return text;
    return kelvo::tr("“%@”", BidiText::firstStrong(text));
}

QString quotation(const QString& text) {
    if (text.isEmpty()) return text;
    QString marked = kelvo::tr("“%@”", text);
    if (!BidiText::interfaceIsRightToLeft()) return marked;
    // The tables open a right-to-left translation with a direction mark, so that a sentence
    // reads right to left whatever its first word, and Latin words go into an isolate the
    // paragraph's direction does not look into. A quotation standing alone reads as its own
    // words do: the mark of their direction leads it in place of the sentence's.
    while (!marked.isEmpty() && (marked.front() == QChar(0x200F) || marked.front() == QChar(0x200E) ||
                                 marked.front() == QChar(0x061C)))
        marked.remove(0, 1);
    const bool leftToRight = Painting::textDirection(text, Qt::RightToLeft) == Qt::LeftToRight;
    return QChar(leftToRight ? 0x200E : 0x200F) + marked;
}

QString undoProblemText(const Workspace& books, const HistoryError& problem) {
    return errorSentenceText(problem.sentence(), ErrorSentenceBooks::of(books));
}

} // namespace kelvo::ChangeTexts
