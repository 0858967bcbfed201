/*
 * Reads the books' recorded change sets back as the story of one journal entry and words its
 * versions for display. entryHistory walks the history from its end and decodes the entry's images
 * into events, whose kind follows from which images are there and their statuses. editDiffs and
 * recordedSummary turn versions into labelled rows or one line, looking up accounts and contacts
 * through a Names built for the call. Events point into the books instead of copying the sets, so
 * the history must stay in place while they are used.
 */
#include "app/store/EntryHistory.h"

#include <set>
#include <unordered_map>

#include "app/l10n/Tr.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/RecordImage.h"
#include "core/money/Format.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

// The accounts of the books by id, for the names of one call.
class Names {
public:
    explicit Names(const Workspace& books) : books_(books) {
        // try_emplace keeps the first account when two share an id. The map points into
        // books.accounts, so a Names must not outlive that list or a change to it.
        for (const Account& account : books.accounts) accounts_.try_emplace(account.id, &account);
    }
    [[nodiscard]] const Account* account(const Uuid& id) const {
        const auto found = accounts_.find(id);
        return found == accounts_.end() ? nullptr : found->second;
    }
    [[nodiscard]] QString contact(const std::optional<Uuid>& id) const {
        if (id)
            for (const Contact& contact : books_.contacts)
                if (contact.id == *id) return BidiText::firstStrong(QString::fromStdString(contact.name));
        // Stands both for no contact and for an id that matches no contact in the books.
        return QStringLiteral("—");
    }
    // The display names of the lines' accounts that are known and no money accounts, in line order.
    [[nodiscard]] std::vector<QString> categories(const JournalEntry& entry) const {
        std::vector<QString> names;
        for (const JournalLine& line : entry.lines) {
            const Account* found = account(line.accountID);
            // An unknown account is skipped, and two lines on one account give its name twice.
            if (found && !found->isBank) names.push_back(BidiText::firstStrong(QString::fromStdString(found->displayName())));
        }
        return names;
    }
    // The first line on a known money account.
    [[nodiscard]] const JournalLine* bankLine(const JournalEntry& entry) const {
        for (const JournalLine& line : entry.lines) {
            const Account* found = account(line.accountID);
            if (found && found->isBank) return &line;
        }
        return nullptr;
    }
    [[nodiscard]] std::optional<QString> bankName(const JournalEntry& entry) const {
        const JournalLine* line = bankLine(entry);
        if (!line) return std::nullopt;
        // The lookup can't be null here, as bankLine returns a line only after finding its
        // account.
        return BidiText::firstStrong(QString::fromStdString(account(line->accountID)->displayName()));
    }

private:
    const Workspace& books_;
    std::unordered_map<Uuid, const Account*> accounts_;
};

QString joined(const std::vector<QString>& parts, const QString& separator) {
    QString text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? separator : QString()) + parts[i];
    return text;
}

QString money(const Decimal& amount, const Workspace& books) {
    return BidiText::leftToRight(QString::fromStdString(Format::money(amount, books.reporting)));
}

QString monthDayText(LocalDate date) { return QString::fromStdString(Format::date(date, "MMMd")); }

} // namespace

EntryEvent::Kind EntryEvent::kind() const {
    // The order of the tests decides. A missing after image wins even when before is missing too,
    // and leaving draft is tested ahead of the other status pairs, so a draft turned straight to
    // void is recorded, not voided. A draft saved again as a draft is changed.
    if (!after) return Kind::removed;
    if (!before) return Kind::recorded;
    if (before->status == EntryStatus::draft && after->status != EntryStatus::draft) return Kind::recorded;
    if (before->status == EntryStatus::posted && after->status == EntryStatus::void_) return Kind::voided;
    if (before->status == EntryStatus::void_ && after->status == EntryStatus::posted) return Kind::restored;
    return Kind::changed;
}

std::vector<EntryEvent> entryHistory(const Workspace& books, const Uuid& entryID) {
    const std::string id = entryID.toString();
    std::vector<EntryEvent> events;
    // The index is unsigned, so it is tested before it is lowered: a history of 3 visits 2, 1, 0,
    // and an empty one visits nothing.
    for (std::size_t i = books.history.size(); i-- > 0;) {
        const ChangeSet& set = books.history[i];
        if (set.undoes) continue;
        const RecordChange* change = nullptr;
        for (const RecordChange& candidate : set.changes) {
            // The first match ends the search, so one set gives at most one event.
            if (candidate.collection == "entries" && candidate.id == id) {
                change = &candidate;
                break;
            }
        }
        if (!change) continue;
        EntryEvent event;
        event.change = &set;
        if (change->before) event.before = readRecordImage<JournalEntry>(*change->before);
        if (change->after) event.after = readRecordImage<JournalEntry>(*change->after);
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<EditDiff> editDiffs(const Workspace& books, const JournalEntry& before, const JournalEntry& after) {
    const Names names(books);
    std::vector<EditDiff> diffs;
    const Decimal was = before.totalDebits(2);
    const Decimal now = after.totalDebits(2);
    if (was != now) diffs.push_back({kelvo::tr("Amount"), money(was, books), money(now, books), true});
    if (before.date != after.date)
        diffs.push_back({kelvo::tr("Date"), monthDayText(before.date), monthDayText(after.date), false});
    const std::vector<QString> oldCategories = names.categories(before);
    const std::vector<QString> newCategories = names.categories(after);
    // Compared as sets, so reordered lines or a second line on the same account make no row:
    // "Rent, Food" equals "Food, Rent, Food". The row itself lists names in line order, repeats
    // included.
    if (std::set<QString>(oldCategories.begin(), oldCategories.end()) !=
        std::set<QString>(newCategories.begin(), newCategories.end()))
        diffs.push_back({kelvo::tr("Category"), joined(oldCategories, QStringLiteral(", ")),
                         joined(newCategories, QStringLiteral(", ")), false});
    const std::optional<QString> oldBank = names.bankName(before);
    const std::optional<QString> newBank = names.bankName(after);
    // A row needs a money account on both sides, and the display names are compared, not the ids.
    if (oldBank && newBank && *oldBank != *newBank) diffs.push_back({kelvo::tr("Bank account"), *oldBank, *newBank, false});
    if (before.contactID != after.contactID)
        diffs.push_back({kelvo::tr("Contact"), names.contact(before.contactID), names.contact(after.contactID), false});
    if (before.memo != after.memo)
        diffs.push_back({kelvo::tr("Description"), BidiText::firstStrong(QString::fromStdString(before.memo)),
                         BidiText::firstStrong(QString::fromStdString(after.memo)), false});
    return diffs;
}

QString recordedSummary(const Workspace& books, const JournalEntry& entry) {
    const Names names(books);
    std::vector<QString> parts{money(entry.totalDebits(2), books)};
    const std::vector<QString> categories = names.categories(entry);
    if (!categories.empty()) parts.push_back(joined(categories, QStringLiteral(", ")));
    if (const JournalLine* line = names.bankLine(entry)) {
        const QString bank = BidiText::firstStrong(QString::fromStdString(names.account(line->accountID)->displayName()));
        // The first money line alone sets the direction: a debit of 96 reads "into", while a
        // credit of 96 with a debit of 0 reads "out of". A transfer between two money accounts
        // names just the first.
        parts.push_back(line->debit > Decimal(0) ? kelvo::tr("into %@", bank) : kelvo::tr("out of %@", bank));
    }
    return joined(parts, BidiText::separator());
}

QString authorName(const ChangeAuthor& author) {
    return author.isAgent() ? AIBadge::shortName(QString::fromStdString(author.name)) : kelvo::tr("You");
}

std::optional<ChangeSet> newestChangeTouching(const Workspace& books, const Uuid& id, bool undoOnly) {
    for (std::size_t i = books.history.size(); i-- > 0;) {
        const ChangeSet& set = books.history[i];
        if (undoOnly && !set.undoes) continue;
        // Returns a copy, so unlike an EntryEvent the result does not depend on the history
        // staying in place.
        if (set.touches(id)) return set;
    }
    return std::nullopt;
}

} // namespace kelvo
