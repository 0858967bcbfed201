/*
 * Turns a recorded change set into a short title and, where one applies, an amount of money.
 * titleOfChange picks a text key and typed values (names, dates, periods, quantities, nested
 * titles) instead of finished words, and englishText later fills the key with those values in
 * English. The choice runs from special cases such as closings, backups and undos, through what
 * the changed records show, down to the set's own summary. changeAmount looks at the same facts in
 * a similar order, so a title and its amount describe the same event. Both take a TitleIndex,
 * which builds its look-up tables on first use, so one index can serve a whole list of sets.
 */
#include "core/history/ChangeTitle.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/books/WorkspaceCore.h"
#include "core/history/ActivityTitle.h"
#include "core/history/HistorySummary.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingReplay.h"
#include "core/money/Format.h"
#include "core/money/Placeholders.h"
#include "core/records/Budget.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

namespace {

using Action = ChangeSummary::Action;
using Kind = TitleValue::Kind;

// Each setting by its name, and the title of a change to it: the languages whose past
// participle agrees with the noun it follows (French, Portuguese) write it apart per setting.
struct SettingTitle {
    // The text a summary's target holds for a settings change; ownTitle and settingName compare it
    // exactly, so it must match what the history stores.
    std::string_view id;
    const char* name;
    // The same English pattern in each row, told apart by its context, which lets a translation
    // inflect the verb for this one setting.
    ContextKey changed;
};

// The size is written out, so a new row needs the number raised with it. A size larger than the
// rows would add entries with an empty id and a null name, which settingName could then return.
constexpr std::array<SettingTitle, 11> settingNames{{
    {"profile", textKey("Business details"), contextKey("Changed %@", "business details")},
    {"rates", textKey("Exchange rates"), contextKey("Changed %@", "exchange rates")},
    {"tax", textKey("Tax settings"), contextKey("Changed %@", "tax settings")},
    {"numbering", textKey("Numbering"), contextKey("Changed %@", "numbering")},
    {"name", textKey("Workspace name"), contextKey("Changed %@", "workspace name")},
    {"controlAccounts", textKey("Accounts used by invoices and bills"),
     contextKey("Changed %@", "accounts used by invoices and bills")},
    {"closedThrough", textKey("Closing date"), contextKey("Changed %@", "closing date")},
    {"investmentSettings", textKey("Investment settings"), contextKey("Changed %@", "investment settings")},
    {"statementMappings", textKey("Statement layouts"), contextKey("Changed %@", "statement layouts")},
    {"tradeMappings", textKey("Trade file layouts"), contextKey("Changed %@", "trade file layouts")},
    {"setup", textKey("Setup checklist"), contextKey("Changed %@", "setup checklist")},
}};

// The titles of what a set did to one revaluation, named by its day, for the same languages.
constexpr std::array<std::pair<ChangeSummary::Action, ContextKey>, 3> revaluationTitles{{
    {ChangeSummary::Action::added, contextKey("Added %@", "revaluation")},
    {ChangeSummary::Action::changed, contextKey("Changed %@", "revaluation")},
    {ChangeSummary::Action::removed, contextKey("Removed %@", "revaluation")},
}};

TitleValue text(std::string written) {
    TitleValue value;
    value.text = std::move(written);
    return value;
}

// Holds a translatable key in the text field, where text() holds words to show as they are, such
// as an account's name. The kind is what tells the two apart.
TitleValue phrase(const char* key) {
    TitleValue value = text(key);
    value.kind = Kind::phrase;
    return value;
}

TitleValue date(LocalDate day) {
    TitleValue value;
    value.kind = Kind::date;
    value.day = day;
    return value;
}

// The start goes into the field a plain date uses, and the end has a field of its own;
// englishPeriod works out the period's name from the two.
TitleValue period(const TaxPeriod& of) {
    TitleValue value;
    value.kind = Kind::period;
    value.day = of.start;
    value.end = of.end;
    return value;
}

TitleValue nested(ChangeTitle title) {
    TitleValue value;
    value.kind = Kind::title;
    // A title holds values and a value can hold a title, so the inner one sits behind a pointer.
    // Copies of the value share it, which is fine because it is const.
    value.inner = std::make_shared<const ChangeTitle>(std::move(title));
    return value;
}

// The null is the place of the singular text; englishText takes it to mean that the key serves for
// every value.
ChangeTitle titled(TextKey key, std::vector<TitleValue> values = {}) { return ChangeTitle{key, nullptr, std::move(values)}; }

ChangeTitle titled(ContextKey key, std::vector<TitleValue> values) {
    return ChangeTitle{key.key, nullptr, std::move(values), key.context};
}

// A count text with its count first among the values.
ChangeTitle counted(CountKey key, std::int64_t count, std::vector<TitleValue> rest = {}) {
    TitleValue n;
    n.kind = Kind::count;
    n.count = count;
    // The count must come first: englishText looks at the front value to choose the singular, and
    // singular texts skip it by position, as in "Imported 1 entry from %2$@", where the source is
    // the second value.
    rest.insert(rest.begin(), std::move(n));
    return ChangeTitle{key.many, key.one, std::move(rest)};
}

// A bank account by its name as the books hold it now.
TitleValue account(const TitleIndex& index, const Uuid& id) {
    const std::string* name = index.accountName(id);
    return name ? text(*name) : phrase(textKey("a bank account"));
}

// The closed-through date a closing set moved the books to; none for a reopening.
std::optional<LocalDate> closedOn(const ChangeSet& set) {
    // The day is read from the first change alone. A first change with no after side means the
    // closing date was cleared, and the caller then words the set as a reopening.
    if (set.summary.action != Action::closedBooks || set.changes.empty() || !set.changes.front().after) return std::nullopt;
    // A view into the set's own text, so nothing is copied. The stored image is a quoted string,
    // and the quotes at both ends must go before the date can be parsed.
    std::string_view image = *set.changes.front().after;
    while (!image.empty() && image.front() == '"') image.remove_prefix(1);
    while (!image.empty() && image.back() == '"') image.remove_suffix(1);
    return LocalDate::parse(image);
}

ChangeTitle reconciledTitle(const TitleIndex& index, const ActivityFacts::Reconciled& facts) {
    const Reconciliation& r = facts.reconciliation;
    const TitleValue name = account(index, r.accountID);
    const TitleValue day = date(r.statementDate);
    // An added or removed reconciliation is settled here; a changed one goes on to the checks
    // below, where the first that fits wins.
    switch (facts.kind) {
    case RecordChange::Kind::added:
        // A reconciliation can be finished in the same set that adds it, and is then told as done,
        // not as started.
        return r.completedOn ? titled(TextKey("Reconciled %@ to %@"), {name, day})
                             : titled(TextKey("Started reconciling %@ to %@"), {name, day});
    case RecordChange::Kind::removed: return titled(TextKey("Removed the reconciliation of %@ to %@"), {name, day});
    case RecordChange::Kind::changed: break;
    }
    // Finishing and reopening are tested before the ticks, so a set that ticks the last lines and
    // also finishes is titled as reconciled.
    if (facts.finished) return titled(TextKey("Reconciled %@ to %@"), {name, day});
    if (facts.reopened) return titled(TextKey("Reopened the reconciliation of %@ to %@"), {name, day});
    // A statement line booked and ticked in one names the entry it recorded, which its undo
    // takes out again.
    if (facts.ticked > 0 && facts.recorded.size() == 1)
        return titled(TextKey("Recorded %@ in the reconciliation of %@ to %@"), {text(facts.recorded.front()), name, day});
    // With three entries the values become 3, the account and the day, giving "Recorded 3 entries
    // in the reconciliation of" that account "to" that day.
    if (facts.ticked > 0 && facts.recorded.size() > 1)
        return counted(countKey("Recorded %ld entries in the reconciliation of %@ to %@", "Recorded 1 entry in the reconciliation of %2$@ to %3$@"),
                       static_cast<std::int64_t>(facts.recorded.size()), {name, day});
    if (facts.ticked > 0) return titled(TextKey("Ticked lines in the reconciliation of %@ to %@"), {name, day});
    if (facts.ticked < 0) return titled(TextKey("Unticked lines in the reconciliation of %@ to %@"), {name, day});
    return titled(TextKey("Changed the reconciliation of %@ to %@"), {name, day});
}

ChangeTitle filedTitle(const ActivityFacts::Filed& facts) {
    const TitleValue of = period(facts.filing.period);
    // There is no default case, so a compiler that checks switches over enums can point out a step
    // added later. A plain change leaves the switch for the general wording.
    switch (facts.step) {
    case ActivityFacts::Filed::Step::filed: return titled(TextKey("Filed the tax return for %@"), {of});
    case ActivityFacts::Filed::Step::paid: return titled(TextKey("Recorded a payment on the tax return for %@"), {of});
    case ActivityFacts::Filed::Step::refunded: return titled(TextKey("Recorded a refund on the tax return for %@"), {of});
    case ActivityFacts::Filed::Step::removed: return titled(TextKey("Removed the filing of the tax return for %@"), {of});
    case ActivityFacts::Filed::Step::changed: break;
    }
    return titled(TextKey("Changed the tax return for %@"), {of});
}

// A trade by what it did to its holding: "Sold 50 shares · Toyota".
ChangeTitle tradedTitle(const TitleIndex& index, const ActivityFacts::Traded& facts) {
    const InvestmentTrade& trade = facts.trade;
    const Holding* holding = index.holding(trade.holdingID);
    const TitleValue name = holding ? text(holding->name) : phrase(textKey("a holding"));
    // Changed and removed trades are titled before the kind of trade is looked at, so a removed
    // sale does not read as "Sold".
    if (facts.kind == RecordChange::Kind::changed) return titled(TextKey("Changed a trade of %@"), {name});
    if (facts.kind == RecordChange::Kind::removed) return titled(TextKey("Removed a trade of %@"), {name});
    TitleValue quantity;
    quantity.kind = Kind::quantity;
    quantity.amount = trade.quantity;
    // The holding is copied into the value, so the finished title can write its unit or currency
    // without the index. Without a holding, englishQuantity writes the bare number.
    if (holding) quantity.holding = *holding;
    switch (trade.kind) {
    case TradeKind::buy: return titled(TextKey("Bought %@ · %@"), {quantity, name});
    case TradeKind::sell: return titled(TextKey("Sold %@ · %@"), {quantity, name});
    case TradeKind::income: return titled(TextKey("Recorded income from %@"), {name});
    case TradeKind::fee: return titled(TextKey("Recorded a fee on %@"), {name});
    case TradeKind::opening: return titled(TextKey("Recorded %@ held at the start · %@"), {quantity, name});
    case TradeKind::split: break;
    }
    return titled(TextKey("Recorded a split of %@"), {name});
}

// A document as its issue or its adding names it.
ChangeTitle documentTitle(const BusinessDocument& document) {
    // A document with no number yet is named by the shared draft text, so the title has no gap.
    const TitleValue number = text(document.number.empty() ? std::string(draftDocumentTarget) : document.number);
    // Every status other than issued counts as adding; the kind of document matters just for
    // issued ones.
    if (document.status != DocumentStatus::issued) return titled(TextKey("Added %@"), {number});
    if (document.kind == DocumentKind::bill) return titled(TextKey("Issued bill %@"), {number});
    return titled(TextKey("Issued invoice %@"), {number});
}

// What recurring items made, as the one thing made names itself when there is one.
ChangeTitle ranTitle(const ActivityFacts::Ran& facts) {
    if (facts.entries.size() == 1 && facts.documents.empty()) return titled(TextKey("Recorded %@"), {text(facts.entries.front())});
    if (facts.entries.empty() && facts.documents.size() == 1) return documentTitle(facts.documents.front());
    // Entries and documents count together: two entries and one document make 3. A single thing
    // made has already returned above under its own name.
    const auto made = static_cast<std::int64_t>(facts.entries.size() + facts.documents.size());
    if (facts.items.size() == 1)
        return counted(countKey("Made %ld from the recurring item “%@”", "Made 1 from the recurring item “%2$@”"),
                       made, {text(facts.items.front())});
    return counted(countKey("Made %ld from recurring items", "Made 1 from recurring items"), made);
}

// The one record a set names, as the user knows it: a revaluation by its day, a budget by the
// account it limits, a setting by its name; the rest by their stored labels.
TitleValue recordName(const ChangeSet& set, const TitleIndex& index) {
    const ChangeSummary& s = set.summary;
    // The target of a settings change is an id, not words to show. Marking the value as a setting
    // lets ownTitle find its title and englishValue its name.
    if (s.collection == "settings") {
        TitleValue value = text(s.target);
        value.kind = Kind::setting;
        return value;
    }
    if (s.collection == "budgets") {
        for (const RecordChange& change : set.changes) {
            // The after side gives the budget as the set left it; a removed budget has just its
            // before side. A change that cannot be read, or whose account is gone, is passed over,
            // and the stored target serves if none fits.
            std::optional<Budget> budget = readRecordSide<Budget>(change.after);
            if (!budget) budget = readRecordSide<Budget>(change.before);
            if (!budget) continue;
            if (const std::string* name = index.accountName(budget->accountID))
                return nested(titled(TextKey("the budget for %@"), {text(*name)}));
        }
    }
    if (s.action != Action::undid && s.collection == "revaluations") {
        const RecordChange* only = nullptr;
        for (const RecordChange& change : set.changes)
            if (change.collection == "revaluations") only = only ? nullptr : &change;
        if (only) {
            std::optional<InvestmentRevaluation> revaluation = readRecordSide<InvestmentRevaluation>(only->after);
            if (!revaluation) revaluation = readRecordSide<InvestmentRevaluation>(only->before);
            if (revaluation) {
                TitleValue joined;
                // The joined kind is also the sign by which ownTitle knows that a revaluation was
                // named by its day; one named by its stored label gets the general titles.
                joined.kind = Kind::joined;
                joined.parts = {phrase(textKey("Revaluation")), date(revaluation->date)};
                return joined;
            }
        }
    }
    return text(s.target);
}

// The title of what `summary` did to the record it names as `name`, where the record has one of
// its own: a change to a setting, what was done to a revaluation named by its day.
std::optional<ContextKey> ownTitle(const ChangeSummary& summary, const TitleValue& name) {
    // Adding or removing a setting has no entry in the table, so those two actions keep the
    // general "Added" and "Removed" texts. An id the table lacks also falls back to a general
    // text.
    if (name.kind == Kind::setting && summary.action != Action::added && summary.action != Action::removed) {
        for (const SettingTitle& setting : settingNames)
            if (setting.id == name.text) return setting.changed;
    }
    if (name.kind == Kind::joined && summary.collection == "revaluations") {
        for (const auto& [done, title] : revaluationTitles)
            if (done == summary.action) return title;
    }
    return std::nullopt;
}

// English as the taxes page names a return's period.
std::string englishPeriod(LocalDate start, LocalDate end) {
    // Counts calendar months with both ends included and ignores the days. January to March of one
    // year gives 0 + 3 - 1 + 1 = 3; April to the next March gives 12 + 3 - 4 + 1 = 12.
    const std::int64_t months =
        12 * (static_cast<std::int64_t>(end.year()) - start.year()) + end.month() - start.month() + 1;
    if (months == 1) return Format::formatted(start, "yMMMM", true, "en");
    // A quarter is numbered by its first month: April gives (4 - 1) / 3 + 1 = 2, so Q2. It takes
    // the year it starts in, while the case below takes the year the period ends in.
    if (months == 3) return "Q" + std::to_string((start.month() - 1) / 3 + 1) + " " + std::to_string(start.year());
    return "FY " + std::to_string(end.year());
}

// English as the window writes a quantity of a holding: its money for bonds and deposits, else
// the number (no decimals when whole, else two to eight) and its unit word.
std::string englishQuantity(const TitleValue& value) {
    if (!value.holding) return value.amount.toString();
    const Holding& holding = *value.holding;
    if (properties(holding.type).countsMoney) return Format::money(value.amount, holding.currency);
    // Finds the fewest decimals that hold the amount exactly, stopping at eight. 50 needs none and
    // shows none, 12.5 needs one and shows two, and 0.125 needs three and shows three.
    int needed = 0;
    while (needed < 8 && value.amount.rounded(needed, RoundingMode::plain) != value.amount) ++needed;
    const std::string number = Format::accounting(value.amount.magnitude(), needed == 0 ? 0 : std::max(2, needed));
    // The unit word is chosen by the number's text. Each amount that is not whole passes the same
    // "1.5", so the word does not depend on which fraction it is.
    return number + " " + unitLabel(holding, needed == 0 ? value.amount.magnitude().toString() : "1.5");
}

std::string englishValue(const TitleValue& value) {
    switch (value.kind) {
    case Kind::text: return value.text;
    case Kind::count: return std::to_string(value.count);
    case Kind::date: return Format::formatted(value.day, "yMMMd", false, "en");
    case Kind::period: return englishPeriod(value.day, value.end);
    case Kind::quantity: return englishQuantity(value);
    case Kind::phrase: return value.text;
    // An id with no name in the table is written as it stands. The pointer into value.text is good
    // here because the returned string copies it.
    case Kind::setting: return settingName(value.text).value_or(value.text.c_str());
    // Calls englishText, which calls back here for the inner title's own values, so titles can
    // nest to any depth.
    case Kind::title: return value.inner ? englishText(*value.inner) : std::string();
    case Kind::joined: {
        std::string joined;
        for (const TitleValue& part : value.parts) joined += (joined.empty() ? "" : " \u00B7 ") + englishValue(part);
        return joined;
    }
    }
    return value.text;
}

} // namespace

// The first call fills the map, even though the method is const, and later calls reuse it. The map
// holds pointers into the books' history, so the sets must stay in place while the index is in
// use.
const ChangeSet* TitleIndex::set(const Uuid& id) const {
    if (!sets_) {
        sets_.emplace();
        sets_->reserve(books_.history.size());
        for (const ChangeSet& set : books_.history) sets_->emplace(set.id, &set);
    }
    const auto found = sets_->find(id);
    return found == sets_->end() ? nullptr : found->second;
}

std::optional<DocumentKind> TitleIndex::documentKind(const std::string& number) const {
    if (!documentKinds_) {
        // The first document of a number names it, as a look down the list finds it.
        documentKinds_.emplace();
        for (const BusinessDocument& document : books_.documents) documentKinds_->emplace(document.number, document.kind);
    }
    const auto found = documentKinds_->find(number);
    if (found == documentKinds_->end()) return std::nullopt;
    return found->second;
}

// Points at the name inside the books' account, not at a copy. Null means that the books hold no
// such account, and callers choose their own wording for that.
const std::string* TitleIndex::accountName(const Uuid& id) const {
    if (!accountNames_) {
        accountNames_.emplace();
        for (const Account& account : books_.accounts) accountNames_->emplace(account.id, &account.name);
    }
    const auto found = accountNames_->find(id);
    return found == accountNames_->end() ? nullptr : found->second;
}

const Holding* TitleIndex::holding(const Uuid& id) const {
    if (!holdings_) {
        holdings_.emplace();
        for (const Holding& holding : books_.holdings) holdings_->emplace(holding.id, &holding);
    }
    const auto found = holdings_->find(id);
    return found == holdings_->end() ? nullptr : found->second;
}

// Gives the untranslated text key, not words in the user's language.
std::optional<const char*> settingName(std::string_view id) {
    for (const SettingTitle& setting : settingNames)
        if (setting.id == id) return setting.name;
    return std::nullopt;
}

// The order of the checks is the rule here: each one returns, so a more specific title must stand
// above the more general ones.
ChangeTitle titleOfChange(const Workspace& books, const ChangeSet& set, const TitleIndex& index) {
    const ChangeSummary& s = set.summary;
    if (s.action == Action::closedBooks || s.action == Action::reopenedBooks) {
        if (const std::optional<LocalDate> day = closedOn(set))
            return titled(TextKey("Closed the books through %@"), {date(*day)});
        return titled(TextKey("Reopened the books"));
    }
    if (s.action == Action::restored && s.collection == backupCollection) {
        // A backup's target is expected to be its day; a target that does not parse gives the
        // title without a date.
        if (const std::optional<LocalDate> day = LocalDate::parse(s.target))
            return titled(TextKey("Restored the backup of %@"), {date(*day)});
        return titled(TextKey("Restored a backup"));
    }
    if (s.action == Action::undid && set.undoes) {
        if (const ChangeSet* undone = index.set(*set.undoes)) {
            // Undos over undos are named by the first change of the chain the history still
            // holds: an even number of them brought it back, a redo; an odd number took it back.
            int undos = 1;
            // If B undoes A and C undoes B, the title of C starts at B with one undo, steps back
            // to A and counts two: "Redid:" and the title of A. A further undo D counts three and
            // reads "Undid:".
            const ChangeSet* named = undone;
            while (named->summary.action == Action::undid && named->undoes) {
                const ChangeSet* before = index.set(*named->undoes);
                // The chain may reach back past what the history holds. The oldest undo still
                // found then gives the name, and the count stops there.
                if (!before) break;
                named = before;
                ++undos;
            }
            return titled(undos % 2 == 0 ? TextKey("Redid: %@") : TextKey("Undid: %@"),
                          {nested(titleOfChange(books, *named, index))});
        }
    }
    // What the records say names the set where they say more than its summary.
    const ActivityFacts facts = activityFacts(set);
    if (facts.import && s.action != Action::undid)
        return counted(countKey("Imported %ld entries from %@", "Imported 1 entry from %2$@"),
                       facts.import->entries, {text(facts.import->source)});
    if (facts.voided) return titled(TextKey("Voided %@"), {text(facts.voided->label)});
    if (facts.credited) {
        const TitleValue note = text(facts.credited->note.number);
        if (facts.credited->creditedNumber.empty()) return titled(TextKey("Issued credit note %@"), {note});
        return titled(TextKey("Issued credit note %@ on %@"), {note, text(facts.credited->creditedNumber)});
    }
    if (facts.reconciled) return reconciledTitle(index, *facts.reconciled);
    if (facts.filed) return filedTitle(*facts.filed);
    // An undo gets this far when it names no set or its set cannot be found. Its records show the
    // reverse of the first change, so wording such as "Bought" would mislead.
    if (s.action != Action::undid) {
        if (facts.traded) return tradedTitle(index, *facts.traded);
        if (facts.holdingAdded) return titled(TextKey("Added %@"), {text(facts.holdingAdded->name)});
        if (facts.ran) return ranTitle(*facts.ran);
    }
    // A summary with several records and no target has nothing to name, so it is told by its
    // count. One with a target goes on and is named by it.
    if (s.count >= 2 && s.target.empty()) {
        switch (s.action) {
        // Entries added together were recorded, whatever their status.
        case Action::added:
            if (s.collection == "entries")
                return counted(countKey("Recorded %ld entries", "Recorded 1 entry"), s.count);
            return counted(countKey("Added %ld items", "Added 1 item"), s.count);
        case Action::removed: return counted(countKey("Removed %ld items", "Removed 1 item"), s.count);
        case Action::posted: return counted(countKey("Recorded %ld entries", "Recorded 1 entry"), s.count);
        default: return counted(countKey("Changed %ld items", "Changed 1 item"), s.count);
        }
    }
    const TitleValue name = recordName(set, index);
    // Tried before the general texts below, which would otherwise take the same action without the
    // context that translations need.
    if (const std::optional<ContextKey> own = ownTitle(s, name)) return titled(*own, {name});
    switch (s.action) {
    case Action::added: return titled(TextKey("Added %@"), {name});
    case Action::changed: return titled(TextKey("Changed %@"), {name});
    case Action::removed: return titled(TextKey("Removed %@"), {name});
    case Action::posted: return titled(TextKey("Recorded %@"), {name});
    case Action::issued:
        // A number that no document bears has no kind, which does not equal bill, so it gets the
        // invoice wording.
        if (index.documentKind(s.target) == DocumentKind::bill) return titled(TextKey("Issued bill %@"), {name});
        return titled(TextKey("Issued invoice %@"), {name});
    case Action::voided: return titled(TextKey("Voided %@"), {name});
    case Action::paid:
        // A customer's payment on an invoice is money received, a payment on a bill money paid
        // out: the languages that say which apart have an entry for the money coming in.
        if (index.documentKind(s.target) == DocumentKind::invoice)
            return titled(contextKey("Recorded a payment on %@", "money in"), {name});
        return titled(TextKey("Recorded a payment on %@"), {name});
    case Action::imported: return titled(TextKey("Imported %@"), {name});
    case Action::edited: return titled(TextKey("Edited %@"), {name});
    case Action::restored: return titled(TextKey("Restored %@"), {name});
    // Takes the actions without a case of their own, among them an undo whose set was not found
    // and whose records gave no title.
    default: return titled(TextKey("Changed %@"), {name});
    }
}

namespace {

// An entry's total of debits, in the reporting currency, as the record change holds it.
std::optional<Money> entryAmount(const Workspace& books, const RecordChange& change) {
    // Reads the after side first, so an edited entry counts at its new total; a removed entry is
    // read from its before side.
    std::optional<JournalEntry> entry = readRecordSide<JournalEntry>(change.after);
    if (!entry) entry = readRecordSide<JournalEntry>(change.before);
    if (!entry) return std::nullopt;
    return Money(entry->totalDebits(books.reporting.minorUnits()), books.reporting);
}

// The first entry the set added whose label is `label`.
const RecordChange* addedEntry(const ChangeSet& set, const std::string& label) {
    // The facts carry labels and not records, so the change is looked up again by label, or by its
    // id when it has none. The result points into the set.
    for (const RecordChange& change : set.changes)
        if (change.collection == "entries" && change.kind() == RecordChange::Kind::added &&
            recordLabel(change).value_or(change.id) == label)
            return &change;
    return nullptr;
}

// What a trade moved, in its holding's currency, as its entry books it.
std::optional<Money> tradeAmount(const InvestmentTrade& trade, const Holding& holding) {
    const int scale = holding.currency.minorUnits();
    const Decimal price = unitPrice(trade, properties(holding.type).pricedInPercent);
    // Rounds once, after the fees are in, so that small parts do not round separately. Buying 10
    // at 25.00 with 5.00 in fees gives 255.00; selling the same gives 245.00.
    const auto rounded = [scale](const Decimal& value) { return value.rounded(scale, RoundingMode::plain); };
    switch (trade.kind) {
    case TradeKind::buy: return Money(rounded(trade.quantity * price + trade.fees), holding.currency);
    case TradeKind::sell: return Money(rounded(trade.quantity * price - trade.fees), holding.currency);
    case TradeKind::income:
    case TradeKind::fee: return Money(rounded(trade.amount), holding.currency);
    case TradeKind::opening: return Money(rounded(trade.quantity * price), holding.currency);
    // A split changes how many units are held but moves no money, so it has no amount.
    case TradeKind::split: break;
    }
    return std::nullopt;
}

} // namespace

std::optional<Money> changeAmount(const Workspace& books, const ChangeSet& set, const TitleIndex& index) {
    // An undo moves the money of the change it took back, a redo that of the change it brought
    // back, as their titles name them.
    if (set.summary.action == Action::undid && set.undoes)
        if (const ChangeSet* undone = index.set(*set.undoes)) {
            // A redo skips over the undo straight to the change it brought back. Longer chains
            // work too, since each call steps back two sets and then looks again.
            if (undone->summary.action == Action::undid && undone->undoes)
                if (const ChangeSet* original = index.set(*undone->undoes)) return changeAmount(books, *original, index);
            return changeAmount(books, *undone, index);
        }
    const ActivityFacts facts = activityFacts(set);
    std::optional<BusinessDocument> document;
    std::optional<BusinessDocument> before;
    if (facts.credited) {
        // A credit is told by the credit note, not by the document it credits.
        document = facts.credited->note;
    } else if (set.summary.collection == "documents" ||
               (facts.ran && facts.ran->entries.empty() && facts.ran->documents.size() == 1)) {
        const auto found = std::find_if(set.changes.begin(), set.changes.end(),
                                        [](const RecordChange& c) { return c.collection == "documents"; });
        if (found != set.changes.end()) {
            // A removed document has no after side, so its amount comes from what it was before.
            document = found->after ? readRecordSide<BusinessDocument>(found->after)
                                    : readRecordSide<BusinessDocument>(found->before);
            // Read a second time on its own, because a payment is found by comparing the two
            // sides.
            before = readRecordSide<BusinessDocument>(found->before);
        }
    }
    if (document) {
        const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
        // The total including tax, worked out with the tax codes the books hold now.
        Decimal amount = document->subtotal() + document->tax(codes);
        // A payment is told by what was paid, not by the document's total.
        if (set.summary.action == Action::paid && before) {
            // Adds up the payments whose ids the before side lacks. On an invoice of 300 with 100
            // already paid, a new payment of 50 gives 50, not 150 or 300.
            Decimal paid;
            bool any = false;
            for (const Payment& payment : document->payments)
                if (std::none_of(before->payments.begin(), before->payments.end(),
                                 [&](const Payment& old) { return old.id == payment.id; })) {
                    paid += payment.amount;
                    any = true;
                }
            // The flag, not a zero sum, tells whether a new payment was found; with none, the
            // document's total stands.
            if (any) amount = paid;
        }
        return Money(amount, document->currency);
    }
    if (facts.filed) {
        // An edited filing, or one where nothing was paid, has no amount to show. Otherwise the
        // sign is dropped, as the title already says payment or refund.
        if (facts.filed->step == ActivityFacts::Filed::Step::changed || facts.filed->paid.isZero()) return std::nullopt;
        return Money(facts.filed->paid.magnitude(), books.reporting);
    }
    if (facts.traded && facts.traded->kind != RecordChange::Kind::removed) {
        const Holding* holding = index.holding(facts.traded->trade.holdingID);
        // The currency comes from the holding, so a trade whose holding is gone has no amount.
        return holding ? tradeAmount(facts.traded->trade, *holding) : std::nullopt;
    }
    if (facts.voided)
        for (const RecordChange& change : set.changes)
            if (change.collection == "entries") return entryAmount(books, change);
    // Points into the local facts, which live until the function returns. A run that also made
    // documents does not count here, because its entries alone would not be the whole amount.
    const std::vector<std::string>* made = facts.ran && facts.ran->documents.empty() ? &facts.ran->entries
                                           : facts.reconciled                       ? &facts.reconciled->recorded
                                                                                    : nullptr;
    // With several entries recorded, no single amount stands for the set, so just a lone entry
    // gives one.
    if (made && made->size() == 1)
        if (const RecordChange* entry = addedEntry(set, made->front())) return entryAmount(books, *entry);
    if (set.changes.size() == 1 && set.changes.front().collection == "entries")
        return entryAmount(books, set.changes.front());
    return std::nullopt;
}

std::string englishText(const ChangeTitle& title) {
    std::vector<FormatArgument> arguments;
    arguments.reserve(title.values.size());
    for (const TitleValue& value : title.values) {
        // A count stays a number to fit the %ld in its text; all other values are written out as
        // English first.
        if (value.kind == Kind::count) arguments.emplace_back(value.count);
        else arguments.emplace_back(englishValue(value));
    }
    // The singular needs a singular text and a leading count of exactly 1, so zero takes the
    // plural. The count stays among the arguments either way, which keeps positions such as %2$@
    // right.
    const bool one = title.one != nullptr && !title.values.empty() && title.values.front().kind == Kind::count &&
                     title.values.front().count == 1;
    return Placeholders::fill(one ? std::string_view(title.one) : title.key.view(), arguments, Locale("en_US"));
}

} // namespace kelvo
