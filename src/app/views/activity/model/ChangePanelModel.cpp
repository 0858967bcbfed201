/*
 * Builds the panel that explains the selected change sets and offers to undo them. `panel` puts
 * the record changes in reading order with `cardOrder`, makes a card of each with `card`, and then
 * picks the note and the button from the same UndoChecks the cards used. `content` fills a card's
 * body: a word for records that came, went or changed status, rows for edited entries and
 * documents, and otherwise the field by field comparison of `fieldsBox`. Numbers are written from
 * their stored text where that can be read, so no digit is lost in a double.
 */
#include "app/views/activity/model/ChangePanelModel.h"

#include <algorithm>
#include <set>
#include <tuple>

#include <QLocale>

#include "app/l10n/ListText.h"
#include "app/l10n/MomentText.h"
#include "app/l10n/Tr.h"
#include "app/store/AccountIndex.h"
#include "app/store/ChangeTexts.h"
#include "app/store/EntryHistory.h"
#include "app/views/activity/model/RecordOpening.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/history/HistoryUndo.h"
#include "core/history/UndoStates.h"
#include "core/history/RecordImage.h"
#include "core/json/JSONValue.h"
#include "core/json/JsonNode.h"
#include "core/json/JsonReader.h"
#include "core/ledger/JournalIndex.h"
#include "core/money/Format.h"

namespace kelvo::ChangePanelModel {

namespace {

// Stands for a value that is missing, null or an empty text, so a field that was just filled in
// still has a "before".
const QString dash = QStringLiteral("—");

// The fields of the books' records that hold an amount of money.
constexpr std::string_view amountFields[] = {
    "alreadyPaid", "amount",   "balance",     "collected",        "credit",     "debit",
    "fees",        "monthly",  "native",      "openingValue",     "paid",       "price",
    "profitToDate", "startValue", "statementBalance", "target",   "taxWithheld", "taxableBase",
    "unitPrice",   "value",    "valueAdjustment", "overdueCollection", "monthlyLimit", "openingBalance"};

// The whole key must match. A money field that is not in the list is written as a plain number
// without its currency, and its row is not flagged as an amount, so a new one has to be added
// there.
bool isAmountField(std::string_view key) {
    return std::find(std::begin(amountFields), std::end(amountFields), key) != std::end(amountFields);
}

// Fields whose number is a rate, a ratio or a count of units, kept with every decimal stored.
bool isRateField(std::string_view key) {
    // Case counts, which is why "rate" and "Rate" are both listed. The size is tested first
    // because the unsigned subtraction would wrap for a key shorter than the ending.
    const auto endsWith = [key](std::string_view tail) {
        return key.size() >= tail.size() && key.substr(key.size() - tail.size()) == tail;
    };
    return endsWith("rate") || endsWith("Rate") || endsWith("Ratio") || endsWith("ratio") || key == "multiple" ||
           key == "quantity" || endsWith("Percent") || key == "percent";
}

// None when the record did not exist on that side. `content` needs both sides decoded for its
// special cards and falls back to `fieldsBox` otherwise.
template <typename T>
std::optional<T> decoded(const std::optional<std::string>& image) {
    if (!image) return std::nullopt;
    return readRecordImage<T>(*image);
}

std::optional<JSONValue> parsed(const std::optional<std::string>& image) {
    if (!image) return std::nullopt;
    try {
        return JSONValue::parse(*image);
    } catch (const std::exception&) {
        // An image that cannot be read counts as absent, so one bad record costs its card some
        // detail and not the whole panel.
        return std::nullopt;
    }
}

QString symbolOf(const std::string& collection) {
    if (collection == "entries") return QStringLiteral("arrow.left.arrow.right");
    if (collection == "documents") return QStringLiteral("doc.text");
    if (collection == "contacts") return QStringLiteral("person");
    if (collection == "accounts") return QStringLiteral("book.closed");
    if (collection == "settings") return QStringLiteral("gearshape");
    if (collection == "holdings" || collection == "trades" || collection == "revaluations")
        return QStringLiteral("chart.line.uptrend.xyaxis");
    return QStringLiteral("square.stack");
}

QString cardTitle(const Workspace& books, const AccountIndex& accounts, const RecordChange& change) {
    if (change.collection == "settings") {
        // A setting recorded in parts ("profile.phone") is named by its setting and the part.
        const std::string_view id = change.id;
        // In "profile.phone" the dot is at 7, so the key is "profile" and the part "phone".
        // Without a dot, `npos` makes the key the whole id.
        const std::size_t dot = id.find('.');
        const std::string_view key = id.substr(0, dot);
        const std::optional<const char*> name = ChangeTexts::settingName(key);
        const QString setting = name ? kelvo::tr(*name) : ChangeTexts::humanize(key);
        if (dot == std::string_view::npos) return setting;
        // The rates are recorded by day: a day's part is that day, as the interface writes it.
        const std::string_view part = id.substr(dot + 1);
        if (const std::optional<LocalDate> day = LocalDate::parse(part))
            return BidiText::joined({setting, QString::fromStdString(Format::date(*day, "yMMMd"))});
        return BidiText::joined({setting, ChangeTexts::fieldLabel(part)});
    }
    // The record as the books hold it now, found through the lists' id indexes: a change panel
    // of many cards costs what its cards name, not a walk of the books per card.
    if (const std::optional<Uuid> id = Uuid::parse(change.id)) {
        if (change.collection == "entries") {
            if (const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, *id)) {
                // Named as the change's title names it: the number and the memo as one text
                // ("JE-0118 · Stripe payout") in a right-to-left line, as the title's sentence
                // holds it, not two isolated parts that line would swap.
                const JournalEntry& entry = books.entries[*at];
                std::string name = entry.number;
                if (!entry.memo.empty()) name += " \u00B7 " + entry.memo;
                return QString::fromStdString(BidiText::withBaseDirection(name, BidiText::interfaceIsRightToLeft()));
            }
        } else if (change.collection == "documents") {
            if (const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, *id))
                return QString::fromStdString(shownNumber(books.documents[*at]));
        } else if (change.collection == "contacts") {
            for (const Contact& contact : books.contacts)
                if (contact.id == *id) return QString::fromStdString(contact.name);
        } else if (change.collection == "accounts") {
            if (const Account* account = accounts.account(*id)) return QString::fromStdString(account->displayName());
        }
    }
    // Reached by other collections, by ids that are no UUID and by records the books no longer
    // hold, such as removed ones. The collection's own name is the last resort.
    if (const std::optional<QString> name = ChangeTexts::recordName(books, change)) return *name;
    return ChangeTexts::humanize(change.collection);
}

// There is no default case, so a compiler can warn when a status is added; a value outside the
// enum gives an empty text.
QString statusName(DocumentStatus status) {
    switch (status) {
    case DocumentStatus::draft: return kelvo::tr("Draft");
    case DocumentStatus::issued: return kelvo::tr("Issued");
    case DocumentStatus::voided: return kelvo::tr("Void");
    }
    return {};
}

// Zero for a document without payments. The amounts are added as they stand, with no conversion
// between currencies.
Decimal paidSum(const BusinessDocument& document) {
    Decimal sum;
    for (const Payment& payment : document.payments) sum = sum + payment.amount;
    return sum;
}

// A record image read exactly: its numbers keep the text they were stored with.
std::optional<JsonDocument> exact(const std::optional<std::string>& image) {
    if (!image) return std::nullopt;
    try {
        return JsonReader::parse(*image);
    } catch (const std::exception&) {
        // Without an exact image, `fieldText` still has the parsed value and writes the number
        // through `scalar`.
        return std::nullopt;
    }
}

// The currency a record's amounts are in: its own "currency", else the books'.
CurrencyCode currencyOf(const JSONValue::Object* record) {
    // A record that is no object, or whose currency is missing, not a text or empty, ends at the
    // reporting currency.
    if (record)
        if (const auto found = record->find(std::string_view("currency")); found != record->end())
            if (const std::optional<std::string> code = found->second.string(); code && !code->empty())
                return CurrencyCode(*code);
    return Format::state().reportingCurrency;
}

// The card's text of `key`'s value in one version of the record: a number from its stored
// text, anything else as `scalar` writes it.
std::optional<QString> fieldText(std::string_view key, const JSONValue* value, const std::optional<JsonDocument>& image,
                                 const CurrencyCode& currency) {
    // The parsed value tells that the field is a number and the exact image supplies its digits.
    // If those do not read as a Decimal, the value goes to `scalar` like any other.
    if (value && value->kind() == JSONValue::Kind::number && image)
        if (const std::optional<JsonNode> node = image->root().find(key); node && node->isNumber())
            if (std::optional<QString> text = numberText(key, node->numberText(), currency)) return text;
    return scalar(value);
}

// A field that points at another record by its id ("entryID") reads as the books name that
// record: an entry and a document by their numbers, a contact and an account by their names.
// None for a value that is no id, or an id of no record the books hold.
std::optional<QString> referenceText(const Workspace& books, const AccountIndex& accounts, std::string_view key,
                                     const JSONValue* value) {
    // The ending of the key decides, so an id kept under another name is shown as plain text. When
    // this returns none for an unknown id, the caller writes the id itself: its usual 36
    // characters are within the limit of `scalar`.
    if (!value || !key.ends_with("ID")) return std::nullopt;
    const std::optional<std::string_view> text = value->stringView();
    const std::optional<Uuid> id = text ? Uuid::parse(*text) : std::nullopt;
    if (!id) return std::nullopt;
    if (const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, *id))
        return QString::fromStdString(books.entries[*at].number);
    if (const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, *id))
        return QString::fromStdString(shownNumber(books.documents[*at]));
    if (const Account* account = accounts.account(*id)) return QString::fromStdString(account->displayName());
    for (const Contact& contact : books.contacts)
        if (contact.id == *id) return QString::fromStdString(contact.name);
    return std::nullopt;
}

// Lists what differs between two images of a record. Two objects are compared key by key; two
// plain values, as a setting may be, become one "Value" row; anything else only says "Changed".
void fieldsBox(RecordCardView& card, const Workspace& books, const AccountIndex& accounts, const RecordChange& change) {
    const std::optional<JSONValue> before = parsed(change.before);
    const std::optional<JSONValue> after = parsed(change.after);
    const JSONValue::Object* old = before ? before->object() : nullptr;
    const JSONValue::Object* now = after ? after->object() : nullptr;
    if (old && now) {
        const std::optional<JsonDocument> oldImage = exact(change.before);
        const std::optional<JsonDocument> nowImage = exact(change.after);
        const CurrencyCode oldCurrency = currencyOf(old);
        const CurrencyCode nowCurrency = currencyOf(now);
        // The keys of both images, each once and in alphabetical order, so that added and dropped
        // fields are found too. The views point into `before` and `after`, which must outlive the
        // loop.
        std::set<std::string_view> keys;
        for (const auto& [key, value] : *old) keys.insert(key);
        for (const auto& [key, value] : *now) keys.insert(key);
        // A set, because two keys may share one label, which should be named once.
        std::set<QString> others;
        for (const std::string_view key : keys) {
            const auto a = old->find(key);
            const auto b = now->find(key);
            const JSONValue* first = a == old->end() ? nullptr : &a->second;
            const JSONValue* second = b == now->end() ? nullptr : &b->second;
            // Numbers are compared as stored: two that one double holds may still differ.
            const auto storedNumber = [key](const std::optional<JsonDocument>& image) -> std::string_view {
                if (!image) return {};
                const std::optional<JsonNode> node = image->root().find(key);
                return node ? node->numberText() : std::string_view();
            };
            // For example, 9007199254740992 and 9007199254740993 read as the same double, yet
            // their stored texts differ and the change is shown.
            const bool numbers = first && second && first->kind() == JSONValue::Kind::number &&
                                 second->kind() == JSONValue::Kind::number;
            // A key that only one side has is never equal, so it goes on as a change with a dash
            // on the other side.
            if (numbers ? storedNumber(oldImage) == storedNumber(nowImage) : first && second && *first == *second)
                continue;
            // A reference is tried first, since `fieldText` would write the id as ordinary text
            // and the record's name would never show.
            std::optional<QString> x = referenceText(books, accounts, key, first);
            if (!x) x = fieldText(key, first, oldImage, oldCurrency);
            std::optional<QString> y = referenceText(books, accounts, key, second);
            if (!y) y = fieldText(key, second, nowImage, nowCurrency);
            // A missing side does not stop the row from being an amount: a fee that was just added
            // is still money. A present value of another kind does.
            const bool amount = isAmountField(key) && (!first || first->kind() == JSONValue::Kind::number) &&
                                (!second || second->kind() == JSONValue::Kind::number);
            // A row needs text on both sides. Lists, objects and long texts have none, so such a
            // field is only named in the "Changed" line.
            if (x && y) card.diffs.push_back({ChangeTexts::fieldLabel(change.collection, key), *x, *y, amount});
            else others.insert(ChangeTexts::fieldLabel(change.collection, key));
        }
        if (!others.empty()) {
            const QStringList labels(others.begin(), others.end());
            card.changedLine = kelvo::tr("Changed: %@", ListText::joined(labels));
        }
        return;
    }
    // At least one image is missing, unreadable or no object here.
    const std::optional<QString> x = before ? scalar(&*before) : std::nullopt;
    const std::optional<QString> y = after ? scalar(&*after) : std::nullopt;
    if (before && after && x && y) {
        card.diffs.push_back({kelvo::tr("Value"), *x, *y, false});
        return;
    }
    card.word = kelvo::tr("Changed");
    card.wordRole = ColorRole::textSecondary;
}

// Adds the entry's lines as they are after the change, below whatever the card already says.
void linesNow(RecordCardView& card, const AccountIndex& accounts, const JournalEntry& entry) {
    card.showsLines = true;
    for (const JournalLine& line : entry.lines) {
        const Account* account = accounts.account(line.accountID);
        // An account that the index does not know still gets its line, so the amounts shown stay
        // complete.
        const QString name = account ? QString::fromStdString(account->displayName()) : QStringLiteral("?");
        // The side comes from the amounts: a line with debit 0 and credit 25 is written as "Cr"
        // with the 25, in the line's own currency.
        const bool debit = line.debit > Decimal();
        const QString amount = (debit ? kelvo::tr("Dr") : kelvo::tr("Cr")) + QLatin1Char(' ') +
                               FigureText::money(debit ? line.debit : line.credit, line.currency);
        card.lines.emplace_back(name, amount);
    }
}

// Each case returns once it has filled the card, so the order matters. A change without a "before"
// counts as new before its "after" is looked at, and `fieldsBox` takes what no special case could
// describe.
void content(RecordCardView& card, const Workspace& books, const AccountIndex& accounts, const RecordChange& change) {
    if (!change.before) {
        const bool entry = change.collection == "entries";
        card.word = entry ? kelvo::tr("Recorded") : kelvo::tr("Added");
        card.wordRole = ColorRole::positive;
        if (entry)
            if (const std::optional<JournalEntry> after = decoded<JournalEntry>(change.after))
                card.wordDetail = recordedSummary(books, *after);
        return;
    }
    if (!change.after) {
        card.word = kelvo::tr("Removed");
        card.wordRole = ColorRole::negative;
        return;
    }
    if (change.collection == "entries") {
        const std::optional<JournalEntry> before = decoded<JournalEntry>(change.before);
        const std::optional<JournalEntry> after = decoded<JournalEntry>(change.after);
        if (before && after) {
            using S = EntryStatus;
            // Only these three moves between statuses get a word. The rest, such as an edit that
            // leaves the status alone or a void entry made a draft, is shown as rows by
            // `editDiffs`.
            if (before->status == S::draft && after->status == S::posted) {
                card.word = kelvo::tr("Recorded");
                card.wordRole = ColorRole::positive;
                card.wordDetail = recordedSummary(books, *after);
            } else if (before->status == S::void_ && after->status == S::posted) {
                card.word = kelvo::tr("Restored");
                card.wordRole = ColorRole::positive;
            } else if (before->status != S::void_ && after->status == S::void_) {
                card.word = kelvo::tr("Voided");
                card.wordRole = ColorRole::textSecondary;
                if (after->voidNote && !after->voidNote->empty()) card.wordDetail = ChangeTexts::quoted(QString::fromStdString(*after->voidNote));
            } else {
                for (const EditDiff& diff : editDiffs(books, *before, *after))
                    card.diffs.push_back({diff.label, diff.before, diff.after, diff.isAmount});
            }
            // What the entry now posts, where it posts: a void entry or a draft posts nothing.
            if (after->status == S::posted) linesNow(card, accounts, *after);
            // Reached only when both images decoded; an entry that does not decode goes on to the
            // plain field comparison.
            return;
        }
    }
    if (change.collection == "documents") {
        const std::optional<BusinessDocument> before = decoded<BusinessDocument>(change.before);
        const std::optional<BusinessDocument> after = decoded<BusinessDocument>(change.after);
        if (before && after) {
            card.diffs = documentRows(*before, *after, books);
            // `documentRows` looks at status, total and payments only. When none of them moved, as
            // after a change of notes, the fields are compared instead of leaving the card empty.
            if (!card.diffs.empty()) return;
        }
    }
    fieldsBox(card, books, accounts, change);
}

} // namespace

// The text of one stored value for a row, or none when it has no short form: a list, an object or
// a text of more than 60 characters. The caller then names the field without its values.
std::optional<QString> scalar(const JSONValue* value) {
    if (!value || value->isNull()) return dash;
    switch (value->kind()) {
    case JSONValue::Kind::boolean: return value->flag().value_or(false) ? kelvo::tr("On") : kelvo::tr("Off");
    case JSONValue::Kind::number: {
        // This goes through a double and the reporting scale, so it serves values whose stored
        // text is not at hand; `numberText` is the exact way.
        const Decimal number = Decimal::fromDouble(value->number().value_or(0));
        const int scale = Format::state().reportingScale;
        // The minus sign is put before the formatted positive amount, here as in `numberText`, so
        // negative numbers look alike on every card.
        return number.isNegative()
                   ? QString::fromUtf8(Format::minusSign.data(), static_cast<qsizetype>(Format::minusSign.size())) + QString::fromStdString(Format::accounting(-number, scale))
                   : QString::fromStdString(Format::accounting(number, scale));
    }
    case JSONValue::Kind::string: {
        const QString text = QString::fromStdString(value->string().value_or(std::string()));
        if (text.isEmpty()) return dash;
        // A stored day ("2026-10-31", the books' closing date among others) reads as the
        // screens write dates, not in its file form.
        if (text.size() == 10)
            if (const std::optional<LocalDate> day = LocalDate::parse(text.toStdString()))
                return QString::fromStdString(Format::date(*day, "yMMMd"));
        // Tested after the date, on the stored text. The length counts UTF-16 units, so a
        // character outside the basic plane takes two.
        if (text.size() > 60) return std::nullopt;
        return text;
    }
    default: return std::nullopt;
    }
}

// Writes a number from the digits it was stored with. An amount takes the form of its currency, a
// rate keeps all its decimals, and another number loses them only when they are all zeros. None
// when the text is not a Decimal.
std::optional<QString> numberText(std::string_view key, std::string_view stored, const CurrencyCode& currency) {
    const std::optional<Decimal> number = Decimal::parse(stored);
    if (!number) return std::nullopt;
    if (isAmountField(key)) return FigureText::money(*number, currency);
    // A rate keeps the decimals it was stored with; any other number is written as it was
    // stored too, so a whole number stays whole ("30", not "30.00").
    int scale = 0;
    // Stays true without a decimal point, and for "30.00"; a digit other than 0 after the point
    // clears it.
    bool whole = true;
    // Counts the digits after the point and stops at the first other character. "0.0825" gives 4
    // and "2.50" gives 2.
    if (const std::size_t point = stored.find('.'); point != std::string_view::npos) {
        std::size_t end = point + 1;
        for (; end < stored.size() && stored[end] >= '0' && stored[end] <= '9'; ++end)
            if (stored[end] != '0') whole = false;
        scale = static_cast<int>(end - point - 1);
    }
    // A quantity of "30.00" keeps scale 2 because it is a rate field, while a plain field with the
    // same text is written as "30". "2.50" keeps its two decimals in either.
    if (!isRateField(key) && whole) scale = 0;
    const QString minus = QString::fromUtf8(Format::minusSign.data(), static_cast<qsizetype>(Format::minusSign.size()));
    return number->isNegative() ? minus + QString::fromStdString(Format::accounting(-*number, scale))
                                : QString::fromStdString(Format::accounting(*number, scale));
}

// Rows for what matters most on a document, each present only if it changed. An empty result is
// meaningful: `content` then compares the fields.
std::vector<DiffRow> documentRows(const BusinessDocument& before, const BusinessDocument& after, const Workspace& books) {
    std::vector<DiffRow> rows;
    if (before.status != after.status) rows.push_back({kelvo::tr("Status"), statusName(before.status), statusName(after.status), false});
    const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
    // Both versions are taxed with the codes the books hold now, so a code edited since moves both
    // totals and not just one.
    const Decimal a = before.subtotal() + before.tax(codes);
    const Decimal b = after.subtotal() + after.tax(codes);
    // The sums are compared without their currencies, so a change of currency alone makes no row
    // here. Each side is written in the currency it had.
    if (a != b)
        rows.push_back({kelvo::tr("Total"), QString::fromStdString(Format::money(a, before.currency)),
                        QString::fromStdString(Format::money(b, after.currency)), true});
    const Decimal paidBefore = paidSum(before);
    const Decimal paidAfter = paidSum(after);
    if (paidBefore != paidAfter)
        rows.push_back({kelvo::tr("Paid"), QString::fromStdString(Format::money(paidBefore, before.currency)),
                        QString::fromStdString(Format::money(paidAfter, after.currency)), true});
    return rows;
}

// For a group, where a closed period may concern only some of the sets. Today's date fills in when
// the books name no closing date.
QString groupClosedText(const Workspace& books) {
    const LocalDate closed = books.closedThrough.value_or(LocalDate::today());
    return kelvo::tr(
        "Some of these are on or before %@, when the books are closed. Reopen the period to undo them; undo the others one by one.",
        Format::date(closed, "yMMMd"));
}

// Sorts a set's changes for reading: by collection, then date, label and id. The pointers lead
// into `set.changes`, so the set must outlive the result.
std::vector<const RecordChange*> cardOrder(const ChangeSet& set) {
    struct Keyed {
        std::size_t collection;
        std::string date;
        std::string label;
        const RecordChange* change;
    };
    std::vector<std::string_view> collections;
    std::vector<Keyed> keyed;
    keyed.reserve(set.changes.size());
    for (const RecordChange& change : set.changes) {
        // Collections rank by first appearance: documents, entries, documents gives 0, 1, 0, so
        // both documents come before the entry.
        auto seen = std::find(collections.begin(), collections.end(), change.collection);
        if (seen == collections.end()) seen = collections.insert(collections.end(), change.collection);
        Keyed made{static_cast<std::size_t>(seen - collections.begin()), {}, {}, &change};
        // A removed record has no "after", so its last image supplies the date.
        if (const std::optional<JSONValue> image = parsed(change.after ? change.after : change.before))
            if (const JSONValue* date = (*image)["date"])
                made.date = date->stringView().value_or(std::string_view());
        made.label = recordLabel(change).value_or(std::string());
        keyed.push_back(std::move(made));
    }
    // The id is the last key because `std::sort` does not keep the order of equal elements;
    // without it, cards with the same date and label could change places.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.collection, a.date, a.label, a.change->id) <
               std::tie(b.collection, b.date, b.label, b.change->id);
    });
    std::vector<const RecordChange*> ordered;
    ordered.reserve(keyed.size());
    for (const Keyed& made : keyed) ordered.push_back(made.change);
    return ordered;
}

// For a single card. It builds its own UndoChecks, so a caller with many cards should make one and
// use the overload below, as `panel` does.
RecordCardView card(const Workspace& books, const AccountIndex& accounts, const RecordChange& change,
                    const ChangeSet& set, bool alone) {
    UndoChecks checks(books);
    return card(books, accounts, checks, change, set, alone);
}

RecordCardView card(const Workspace& books, const AccountIndex& accounts, UndoChecks& checks,
                    const RecordChange& change, const ChangeSet& set, bool alone) {
    RecordCardView card;
    // The card keeps plain pointers, so the books that hold this change and set must live as long
    // as the card.
    card.change = &change;
    card.set = &set;
    card.symbol = symbolOf(change.collection);
    card.title = cardTitle(books, accounts, change);
    // A record counts as undone when its whole set is, or when it was taken back by itself.
    card.undone = checks.states().isUndone(set) || checks.states().isUndoneAlone(set, change.id);
    const std::optional<HistoryError> problem = checks.problem(set, change.id);
    using C = RecordCardView::Control;
    // The first match decides. A card that is alone leaves undoing to the panel's button, and an
    // undo offers none. A closed period locks the card, a set of one record is undone as a set,
    // and a record of a larger set gets its own button only when nothing stands in the way.
    if (card.undone) card.control = C::undoneWord;
    else if (alone || set.undoes) card.control = C::none;
    else if (problem && problem->errorCase() == HistoryError::Case::closedPeriod) {
        card.control = C::lock;
        card.lockHelp = ChangeTexts::undoProblemText(books, *problem);
    } else if (set.changes.size() == 1) card.control = C::undoSet;
    else if (!problem) card.control = C::undoRecord;
    card.canOpen = RecordOpening::canOpen(books, change);
    content(card, books, accounts, change);
    return card;
}

// `sets` must not be empty and must point into the books in `held`. The view keeps a share of
// those books, so its pointers stay good after the page has moved to a newer state.
ChangePanelView panel(const SharedBooks& held, const AccountIndex& accounts, const std::vector<const ChangeSet*>& sets,
                      bool showAll) {
    const Workspace& books = *held;
    const ChangeSet& first = *sets.front();
    ChangePanelView view;
    view.books = held;
    view.firstID = first.id;
    view.byAgent = first.author.isAgent();
    view.author = view.byAgent ? QString::fromStdString(first.author.name) : authorName(first.author);
    view.headerLine = BidiText::joined(
        {first.author.via == std::optional<std::string>("chat") ? kelvo::tr("in the chat") : QString(),
         MomentText::dayAndTime(first.date, "MMMd")});
    if (first.prompt) view.prompt = ChangeTexts::quotation(QString::fromStdString(*first.prompt));
    // A group gets no title here, since one set's title would not speak for the others.
    if (sets.size() == 1) view.title = ChangeTexts::changeTitle(books, first);

    std::vector<std::pair<const ChangeSet*, const RecordChange*>> records;
    // The sets arrive newest first; going backwards shows the cards in the order the changes were
    // made.
    for (auto set = sets.rbegin(); set != sets.rend(); ++set)
        for (const RecordChange* change : cardOrder(**set)) records.emplace_back(*set, change);
    const std::size_t count = records.size();
    // The number counts records, not sets: a group of two sets with three records each says 6.
    const QString label = count == 1 || sets.size() == 1
                              ? kelvo::tr("What changed")
                              : kelvo::trn("%ld changes", "1 change", static_cast<long>(count));
    view.sectionLabel = QLocale(QString::fromStdString(Format::state().language)).toUpper(label);
    const bool all = showAll || count <= cardsBeforeShowAll;
    // With three records over the limit, the panel makes cards up to the limit and the line below
    // says "and 3 more".
    const std::size_t shown = all ? count : cardsBeforeShowAll;
    // Shared by all cards and the notes below, so the look-ups over the books are not set up again
    // for each record.
    UndoChecks checks(books);
    for (std::size_t i = 0; i < shown; ++i)
        view.cards.push_back(card(books, accounts, checks, *records[i].second, *records[i].first, count == 1));
    if (!all) view.showAll = kelvo::tr("and %ld more · Show all", static_cast<long>(count - cardsBeforeShowAll));

    const UndoStates& states = checks.states();
    // In the order of `sets`, so the front one, which the note explains, belongs to the newest set
    // that has a problem.
    std::vector<HistoryError> problems;
    for (const ChangeSet* set : sets)
        if (!states.isUndone(*set) && !set->undoes)
            if (std::optional<HistoryError> problem = checks.problem(*set)) problems.push_back(*problem);
    for (const ChangeSet* set : sets) {
        // Sets already undone and undos themselves are left out, so the button acts only on what
        // still stands.
        if (!states.isUndone(*set) && !set->undoes) view.undoable.push_back(set);
        if (set->author.isAgent() && !set->reviewed && !states.isUndone(*set)) view.toReview.push_back(set->id);
    }
    using Case = HistoryError::Case;
    // A change whose records changed since is offered "Undo anyway" only where forcing it keeps
    // each later change whole; else the note says which later change goes first.
    if (sets.size() == 1 && !problems.empty() && problems.front().errorCase() == Case::changedSince)
        if (std::optional<HistoryError> forced = checks.forcedProblem(first)) problems.front() = *forced;
    if (!problems.empty()) {
        const HistoryError& problem = problems.front();
        view.note = ChangePanelView::Note::problem;
        // A group gets a sentence of its own, because the single one would read as if every set
        // fell in the closed period.
        view.noteText = sets.size() > 1 && problem.errorCase() == Case::closedPeriod
                            ? groupClosedText(books)
                            : ChangeTexts::undoProblemText(books, problem);
        if (problem.errorCase() == Case::reconciled) view.noteAction = ChangePanelView::NoteAction::openReconciliation;
        if (problem.errorCase() == Case::closedPeriod) view.noteAction = ChangePanelView::NoteAction::reopenPeriod;
    } else if (!states.isUndone(first) && !first.undoes) {
        // Reached only without any problem, so the promise of a clean undo is not made beside a
        // blocked button.
        view.note = ChangePanelView::Note::info;
        if (count == 1) {
            const std::optional<QString> name = ChangeTexts::recordInSentence(books, *records.front().second);
            view.noteText = kelvo::tr("Undo puts %@ back the way it was, as one new change you can redo.",
                                      name ? *name : kelvo::tr("this record"));
        } else {
            view.noteText = kelvo::tr("Undo puts every record back the way it was, as one new change you can redo.");
        }
    }

    // Redo is offered for a single set only, and its target is the undo that took the set back,
    // not the set itself.
    if (const std::optional<Uuid> undoneBy = states.undoneBy(first); sets.size() == 1 && undoneBy) {
        view.undo = ChangePanelView::Undo::redo;
        view.redoTarget = undoneBy;
    } else if (!view.undoable.empty()) {
        // "Undo anyway" needs the problem to be "changed since" still, which after the replacement
        // above means that no other problem blocks a forced undo.
        if (sets.size() == 1 && !problems.empty() && problems.front().errorCase() == Case::changedSince) {
            view.undo = ChangePanelView::Undo::undoAnyway;
        } else {
            view.undo = ChangePanelView::Undo::undo;
            // The number is that of the records, also for a single set: one set of five records
            // reads "Undo all 5".
            view.undoTitle = count < 2 ? kelvo::tr("Undo this change") : kelvo::tr("Undo all %ld", static_cast<long>(count));
            // Records changed since do not disable the button, but any other problem in any of the
            // sets does. With no problems at all, `all_of` is true.
            view.undoEnabled = std::all_of(problems.begin(), problems.end(),
                                           [](const HistoryError& p) { return p.errorCase() == Case::changedSince; });
        }
    }
    return view;
}

} // namespace kelvo::ChangePanelModel
