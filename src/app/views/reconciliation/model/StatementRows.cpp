/*
 * Turns a reconciliation's status into the texts, colours and flags of the statement list. The
 * caller makes one context for the whole list and passes it to row for each item, so card wording,
 * date form and suggested lines agree across rows; row asks category for the other side of the
 * entry, and spokenText reads the finished row. The empty state is chosen from the number of rows
 * shown, so tab and search must be applied first. The banner splits the ticks by author and words
 * what the statement notes still need.
 */
#include "app/views/reconciliation/model/StatementRows.h"

#include <QStringList>

#include <algorithm>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "app/views/reconciliation/model/StatementNotes.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/records/Contact.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo::StatementRows {

using ReconciliationText::date;

Context context(const ReconciliationStatus& status, const Account& account, LocalDate today) {
    Context made;
    made.card = ReconciliationText::isCard(account);
    const auto groups = reconciliationMatches(status);
    // Only the first group is marked, the same one Suggestions::card takes for its match card, so
    // tagged rows and card name the same lines. Without a group the set stays empty and no row is
    // tagged.
    if (!groups.empty()) {
        for (const ReconciliationStatus::Item& item : groups.front()) made.suggested.insert(item.line.id);
    }
    // One choice holds for the whole list: a single entry from another year puts the year on every
    // row and widens the column.
    std::vector<LocalDate> dates;
    dates.reserve(status.items.size());
    for (const ReconciliationStatus::Item& item : status.items) dates.push_back(item.entry.date);
    made.showYear = needsYear(dates, today);
    made.dateWidth = made.showYear ? 96 : 56;
    return made;
}

// Gathers the distinct accounts on the entry's other lines, then words the result by their number.
// Two lines on Rent and one on Fees make two accounts, so "Split · 2 accounts"; two lines both on
// Rent make one, which shows its name.
std::optional<QString> category(const Workspace& books, const ReconciliationStatus::Item& item, bool card) {
    std::vector<Uuid> others;
    for (const JournalLine& line : item.entry.lines) {
        if (line.accountID != item.line.accountID &&
            std::find(others.begin(), others.end(), line.accountID) == others.end()) {
            others.push_back(line.accountID);
        }
    }
    if (others.empty()) return std::nullopt;
    if (others.size() > 1)
        return kelvo::trn("Split · %ld accounts", "Split · 1 account", static_cast<long>(others.size()));
    for (const Account& account : books.accounts) {
        if (account.id != others.front()) continue;
        if (!account.isBank) return QString::fromStdString(account.name);
        // The sign runs the other way on a card, where an amount above zero is a charge: +50 on a
        // card and -50 on a bank account both read "Transfer to".
        const bool to = card ? item.amount.signum() > 0 : item.amount.signum() < 0;
        return to ? kelvo::tr("Transfer to %@", account.displayName())
                  : kelvo::tr("Transfer from %@", account.displayName());
    }
    return std::nullopt;
}

Row row(const Workspace& books, const ReconciliationStatus::Item& item, const CurrencyCode& currency,
        const Context& context, bool carried, const std::set<Uuid>& added) {
    Row made;
    made.lineID = item.line.id;
    made.ticked = item.isCleared;
    made.date = date(item.entry.date, context.showYear ? "yMMMd" : "MMMd");
    made.memo = QString::fromStdString(item.entry.memo);
    QString contact;
    // A contact on the line wins over the entry's. An id that books.contacts doesn't hold leaves
    // the name empty, and the row is still made.
    if (const std::optional<Uuid> contactID = item.line.contactID ? item.line.contactID : item.entry.contactID) {
        for (const Contact& known : books.contacts) {
            if (known.id == *contactID) {
                contact = QString::fromStdString(known.name);
                break;
            }
        }
    }
    made.details = BidiText::joined(
        {context.card ? (item.amount.signum() > 0 ? kelvo::tr("Charge") : kelvo::tr("Payment")) : QString(),
         QString::fromStdString(item.entry.number), contact, category(books, item, context.card).value_or(QString())});
    // The tag names the month of the entry's own date, not the statement's: an entry of 17 October
    // reads "From October".
    if (carried) {
        made.tags.push_back({kelvo::tr("From %@", ReconciliationText::date(item.entry.date.startOfMonth(), "LLLL")),
                             QStringLiteral("clock.arrow.circlepath"), false});
    }
    if (context.suggested.contains(item.line.id))
        made.tags.push_back({kelvo::tr("Matches the difference"), QStringLiteral("sparkle"), true});
    // This set holds entry ids, while context.suggested holds line ids; both are Uuid, so the
    // compiler would accept a mix-up.
    if (added.contains(item.entry.id)) made.tags.push_back({kelvo::tr("Added by you"), QStringLiteral("plus"), false});
    made.amount = ReconciliationText::listMoney(item.amount, currency, context.card);
    made.amountColor = context.card                ? ColorRole::textPrimary
                       : item.amount.signum() > 0 ? ColorRole::positive
                                                  : ColorRole::negative;
    return made;
}

// Counts the items of the whole status, also those a tab or search hides, to agree with what
// allLines hands over. With 3 of 12 ticked the box shows the minus and offers to tick all.
HeaderBox headerBox(const ReconciliationStatus& status) {
    const std::size_t ticked = status.tickedCount();
    const std::size_t all = status.items.size();
    HeaderBox made;
    made.untick = ticked == all;
    made.help = made.untick ? kelvo::tr("Untick all") : kelvo::tr("Tick all");
    if (ticked == all) {
        made.symbol = QStringLiteral("checkmark.square.fill");
        made.color = ColorRole::accentMark;
    } else if (ticked > 0) {
        made.symbol = QStringLiteral("minus.square.fill");
        made.color = ColorRole::accentMark;
    } else {
        made.symbol = QStringLiteral("square");
        made.color = ColorRole::textTertiary;
    }
    return made;
}

std::vector<Uuid> allLines(const ReconciliationStatus& status) {
    std::vector<Uuid> ids;
    ids.reserve(status.items.size());
    for (const ReconciliationStatus::Item& item : status.items) ids.push_back(item.line.id);
    return ids;
}

QString periodTitle(const Workspace& books, const Reconciliation& reconciliation) {
    const std::optional<LocalDate> start = statementStart(books, reconciliation);
    // The year is compared too, as the month alone would match March 2023 with March 2024. 1 to 31
    // March is titled by its month; 15 February to 14 March, or no known start, gets the general
    // title.
    if (start && start->year() == reconciliation.statementDate.year() &&
        start->month() == reconciliation.statementDate.month())
        return date(reconciliation.statementDate, "yMMMM", true);
    return kelvo::tr("This statement");
}

// The first test that holds wins, so a search that finds nothing gives noResults even on "Not
// ticked" with everything ticked. allTicked is concluded from zero rows on that tab, so shown must
// be counted for the same tab and query.
Empty empty(const ReconciliationStatus& status, std::size_t shown, const QString& query, const QString& tab) {
    if (status.items.empty()) return Empty::noEntries;
    if (shown > 0) return Empty::none;
    if (!query.isEmpty()) return Empty::noResults;
    if (tab == QStringLiteral("Not ticked")) return Empty::allTicked;
    return Empty::nothingHere;
}

QString noEntriesMessage(const Account& account, const Reconciliation& reconciliation) {
    return kelvo::tr("There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.",
                     account.name, date(reconciliation.statementDate, "yMMMd"));
}

// The total is passed first because it picks singular or plural; the numbered placeholders put the
// ticked count ahead of it.
QString allTickedMessage(const ReconciliationStatus& status) {
    return kelvo::trn("%2$ld of %1$ld entries are on this statement.", "%2$ld of 1 entry is on this statement.",
                      static_cast<long>(status.items.size()), static_cast<long>(status.tickedCount()));
}

QString bannerDate(LocalDate day, LocalDate today) {
    const LocalDate dates[] = {day};
    return date(day, needsYear(dates, today) ? "yMMMd" : "MMMd");
}

Banner banner(const Reconciliation& reconciliation, const ReconciliationStatus& status, const std::string& agent,
              LocalDate today, const std::unordered_map<Uuid, ChangeAuthor>& tickAuthors) {
    Banner made;
    long byUser = 0;
    for (const ReconciliationStatus::Item& item : status.items) {
        if (!item.isCleared) continue;
        const auto author = tickAuthors.find(item.line.id);
        // A ticked line missing from tickAuthors isn't counted here and so stays with the agent:
        // with 10 ticked, 3 by the user and 2 without an author, the agent gets 7.
        if (author != tickAuthors.end() && !author->second.isAgent()) ++byUser;
    }
    const auto ticked = static_cast<long>(status.tickedCount()) - byUser;
    made.title = reconciliation.statementFile
                     ? kelvo::trn("%2$@ ticked %1$ld entries that match %3$@", "%2$@ ticked 1 entry that matches %3$@",
                                  ticked, agentName(agent), *reconciliation.statementFile)
                     : kelvo::trn("%2$@ ticked %1$ld entries against the statement",
                                  "%2$@ ticked 1 entry against the statement", ticked, agentName(agent));
    if (byUser > 0)
        made.title = BidiText::joined({made.title, kelvo::trn("%ld ticked by you", "1 ticked by you", byUser)});
    // A single remaining note is first held against the unticked entries; with two or more the
    // message lists their amounts and no near match is looked for.
    const std::vector<StatementLineNote> left = notesLeft(reconciliation, status);
    if (left.empty()) {
        made.message = status.canFinish()
                           ? kelvo::tr("The difference is zero. Check the ticks, then finish: finishing is yours.")
                           : kelvo::tr("Tick or add what’s still missing; finishing is yours.");
    } else if (left.size() == 1) {
        const StatementLineNote& note = left.front();
        if (const ReconciliationStatus::Item* found = StatementNotes::nearMatch(note, status)) {
            made.message = kelvo::tr("1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.",
                                     bannerDate(note.date, today), note.text,
                                     ReconciliationText::money(note.amount, reconciliation.currency, true),
                                     found->entry.number, bannerDate(found->entry.date, today));
        } else {
            made.message = kelvo::tr("1 statement line has no entry. It’s in the summary, ready to add.");
        }
    } else {
        QStringList amounts;
        for (const StatementLineNote& note : left)
            amounts.push_back(ReconciliationText::money(note.amount, reconciliation.currency, true));
        made.message = kelvo::trn("%ld statement lines have no entry (%@). They’re in the summary, ready to add.",
                                  "1 statement line has no entry (%2$@). It’s in the summary, ready to add.",
                                  static_cast<long>(left.size()), ListText::joined(amounts));
    }
    return made;
}

QString spokenText(const Row& row) {
    QStringList parts{row.date, row.memo, row.details};
    for (const Tag& tag : row.tags) parts << tag.text;
    parts << row.amount;
    // QString() equals any empty string, so this drops an empty memo or details and leaves no bare
    // separators in the spoken text.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

} // namespace kelvo::StatementRows
