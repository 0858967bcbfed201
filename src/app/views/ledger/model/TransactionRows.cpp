/*
 * Works out what one row of the transactions list shows and says. rowView asks the account index
 * for the entry's cash effect once and lets it steer the symbol, the colours, the accounts text
 * and the amount. It then adds badges from the entry's status, the store's answers in Inputs and
 * the closed-through date. spokenText works from the finished RowView, so the spoken words follow
 * what the row shows.
 */
#include "app/views/ledger/model/TransactionRows.h"

#include <QTextBoundaryFinder>

#include <unordered_set>

#include "app/l10n/Tr.h"
#include "app/store/AccountIndex.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo::TransactionRows {

namespace {

bool onDebit(const JournalLine& line) { return line.debit.signum() > 0; }

} // namespace

// Counts grapheme clusters, not UTF-16 units, so a letter followed by a combining accent is 1. The
// finder starts at 0 and gives -1 past the end, so empty text counts 0.
int characters(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

// Tries the most telling text first: a debit and credit pair, then a count of accounts, then the
// main account's name. Cash entries skip the pair and count only the accounts on the main
// account's side.
std::optional<QString> accountsLine(const JournalEntry& entry, bool journals, const std::optional<Decimal>& cashEffect,
                                    const AccountIndex& accounts) {
    const auto isBank = [&](const Uuid& id) {
        const Account* account = accounts.account(id);
        return account && account->isBank;
    };
    const Account* main = accounts.mainAccount(entry);
    // The first line on the main account decides its side. Without a main account the debit side
    // is assumed.
    bool mainDebit = true;
    if (main) {
        for (const JournalLine& line : entry.lines) {
            if (line.accountID == main->id) {
                mainDebit = onDebit(line);
                break;
            }
        }
    }
    if (journals || !cashEffect) {
        std::unordered_set<Uuid> debits;
        std::unordered_set<Uuid> credits;
        std::unordered_set<Uuid> all;
        Uuid debitID;
        Uuid creditID;
        for (const JournalLine& line : entry.lines) {
            all.insert(line.accountID);
            // The ID is noted only when the account is new to its set, so with a set of one it
            // names that one account, however many lines it has.
            if (line.debit.signum() > 0 && debits.insert(line.accountID).second) debitID = line.accountID;
            if (line.credit.signum() > 0 && credits.insert(line.accountID).second) creditID = line.accountID;
        }
        // If either account is not in the index, no pair is made and the count below takes over.
        if (debits.size() == 1 && credits.size() == 1) {
            const Account* debit = accounts.account(debitID);
            const Account* credit = accounts.account(creditID);
            if (debit && credit)
                return BidiText::span(QString::fromStdString(debit->displayName()),
                                      QString::fromStdString(credit->displayName()));
        }
        if (all.size() > 1) return trn("%ld accounts", "1 account", static_cast<int>(all.size()));
    } else {
        // Bank lines and the opposite side stay out of the count. A payment of 100 split into
        // debits of 60 and 40 on two accounts, the main one among them, reads as 2 accounts; with
        // a single debit account the main account's name is shown.
        std::unordered_set<Uuid> sameSide;
        for (const JournalLine& line : entry.lines) {
            if (isBank(line.accountID)) continue;
            if (onDebit(line) == mainDebit) sameSide.insert(line.accountID);
        }
        if (sameSide.size() > 1) return trn("%ld accounts", "1 account", static_cast<int>(sameSide.size()));
    }
    if (!main) return std::nullopt;
    return QString::fromStdString(main->displayName());
}

QString amountText(const JournalEntry& entry, const std::optional<Decimal>& cashEffect, const CurrencyCode& reporting) {
    if (cashEffect) return QString::fromStdString(Format::money(*cashEffect, reporting, true));
    return QString::fromStdString(Format::money(entry.totalDebits(2), reporting));
}

QString spokenText(const RowView& row) {
    QStringList words{row.date, row.number, row.memo};
    if (row.status) words << tr(std::string_view(row.status->text));
    if (row.agent) words << tr("Made by %@", *row.agent);
    if (row.closedMark) words << tr("Closed");
    words << row.contact.value_or(QString()) << row.accounts.value_or(QString()) << row.amount
          << row.foreign.value_or(QString());
    // Absent values and an empty memo arrive as empty strings; dropping them keeps stray commas
    // out of the speech.
    words.removeAll(QString());
    return words.join(QStringLiteral(", "));
}

QString closedHelp() {
    return BidiText::joined({tr("Closed"), tr("Entries on or before this date can’t be changed. Reopen in Settings.")});
}

// in.accounts must be set, as it is dereferenced unchecked. in.names and the two functions may be
// empty and are tested before use.
RowView rowView(const JournalEntry& entry, bool journals, double width, const Inputs& in) {
    RowView row;
    const std::optional<Decimal> effect = in.accounts->cashEffect(entry);
    const bool moneyIn = effect && effect->signum() > 0;
    row.date = QString::fromStdString(Format::date(entry.date, "MMMd"));
    row.number = QString::fromStdString(entry.number);
    row.voided = entry.status == EntryStatus::void_;
    row.selected = in.selectedID && *in.selectedID == entry.id;
    row.symbol = !effect ? QStringLiteral("book") : moneyIn ? QStringLiteral("arrow.down.left") : QStringLiteral("arrow.up.right");
    row.symbolRole = moneyIn ? ColorRole::positive : ColorRole::textTertiary;
    row.memo = BidiText::lineOfParts(QString::fromStdString(entry.memo));
    // A 45-character memo moves the badges down even on a wide row. At width 620 with a short memo
    // they stay up, but the agent badge is compact.
    row.badgesBelow = width < 600 || characters(row.memo) > 44;
    row.compactAgent = row.badgesBelow || width < 640;

    switch (entry.status) {
    case EntryStatus::draft: row.status = StatusBadge{textKey("Draft"), ColorRole::warning, ColorRole::warningSubtle, std::nullopt}; break;
    case EntryStatus::void_: row.status = StatusBadge{textKey("Voided"), ColorRole::textSecondary, ColorRole::bgActive, std::nullopt}; break;
    case EntryStatus::posted:
        if (in.wasEdited && in.wasEdited(entry.id))
            row.status = StatusBadge{textKey("Edited"), ColorRole::accentText, ColorRole::accentSubtle, QStringLiteral("pencil")};
        break;
    }
    // The store's mark wins; the agent recorded as the entry's source is used only when there is
    // no mark.
    if (std::optional<std::string> agent = in.agentMark ? in.agentMark(entry.id) : std::nullopt) {
        row.agent = QString::fromStdString(*agent);
    } else if (entry.source.kind() == EntrySource::Kind::agent) {
        row.agent = QString::fromStdString(entry.source.text());
    }
    // The closed-through day itself counts as closed: closed through the 31st, an entry of the
    // 31st is marked and one of the next day is not. Drafts are not marked.
    row.closedMark = entry.status != EntryStatus::draft && in.closedThrough && entry.date <= *in.closedThrough;

    if (entry.contactID && in.names) {
        if (const std::string* name = in.names->contact(*entry.contactID)) row.contact = QString::fromStdString(*name);
    }
    row.accounts = accountsLine(entry, journals, effect, *in.accounts);

    row.amount = amountText(entry, effect, in.reporting);
    // Voided is tested first, so a voided entry stays muted whatever its cash effect.
    row.amountRole = row.voided ? ColorRole::textTertiary
                     : !effect  ? ColorRole::textPrimary
                     : moneyIn  ? ColorRole::positive
                                : ColorRole::negative;
    // Only the first line in another currency is shown, by its debit if positive, else its credit.
    for (const JournalLine& line : entry.lines) {
        if (line.currency == in.reporting) continue;
        row.foreign = QString::fromStdString(Format::money(line.debit.signum() > 0 ? line.debit : line.credit, line.currency));
        break;
    }
    return row;
}

} // namespace kelvo::TransactionRows
