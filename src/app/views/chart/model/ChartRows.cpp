/*
 * Works out what the lines of the chart list say and in which order they come. labels gathers what
 * concerns the books as a whole on one date, and tags then looks each row's account up in that
 * result by its ID. items flattens the tree into lines that hold pointers into it, so the tree has
 * to stay in place while they are used. The remaining functions turn names, roles and counts into
 * interface texts or answer small questions about them.
 */
#include "app/views/chart/model/ChartRows.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <unicode/coll.h>
#include <unicode/stsearch.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/banking/BankAccounts.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/ControlChecks.h"
#include "core/base/UnicodeText.h"

namespace kelvo::ChartRows {

Labels labels(const Workspace& books, LocalDate asOf) {
    Labels result;
    result.roles.emplace(books);
    for (DocumentKind kind : {DocumentKind::invoice, DocumentKind::bill}) {
        for (const Account& account : controlAccounts(books, kind)) {
            // An account that controls both kinds keeps its invoice check, because invoices are
            // walked first. If the invoice pass gave no check, nothing was stored and the bill
            // pass can still supply one.
            if (result.checks.contains(account.id)) continue;
            std::optional<ControlCheck> check = controlCheck(books, account, asOf);
            if (!check) continue;
            // The mismatch is read off the check before the next statement moves the check into
            // the map; the other way round it would read a moved-from value.
            if (!check->difference().isZero())
                result.mismatches.emplace(account.id, Labels::Mismatch{check->kind, check->difference()});
            result.checks.emplace(account.id, std::move(*check));
        }
    }
    result.journal = books.entries;
    return result;
}

std::span<const JournalEntry* const> Labels::entriesOf(const Uuid& accountID) const {
    // try_emplace puts in an empty list on the first question, and `made` tells that case from a
    // repeated one. An account without entries is remembered too, so it is not walked for again.
    const auto [at, made] = entries_.try_emplace(accountID);
    if (made) {
        for (const JournalEntry& entry : journal) {
            // An entry counts once, however many of its lines name the account.
            if (std::ranges::any_of(entry.lines, [&](const JournalLine& line) { return line.accountID == accountID; }))
                at->second.push_back(&entry);
        }
    }
    // The span points into the list kept in the map. Questions about other accounts do not disturb
    // it, since an unordered_map leaves its elements in place when it grows.
    return at->second;
}

Tags tags(const ChartTree::Row& row, const Labels& labels) {
    Tags result;
    const Account& account = row.account;
    if (account.isBank) {
        switch (moneyAccountKind(account)) {
        case MoneyAccountKind::bank: result.kind = trc("Bank", "kind"); break;
        case MoneyAccountKind::cash: result.kind = trc("Cash", "kind"); break;
        case MoneyAccountKind::card: result.kind = trc("Card", "kind"); break;
        }
        // The list is not isolated as a whole: its codes are, and run in the reading direction.
        if (account.currencies.size() > 1) result.kind += BidiText::separator() + currencyList(account);
    }
    // Labels that were default-constructed hold no roles, so the optional is checked before it is
    // used.
    if (labels.roles) result.role = labels.roles->of(account.id);
    if (const auto found = labels.mismatches.find(account.id); found != labels.mismatches.end())
        result.mismatch = found->second.kind;
    result.archived = account.isArchived;
    result.shownWhileOpen = account.isArchived && row.isRevealed;
    result.unused = !row.isUsed;
    return result;
}

std::optional<Range> nameMatch(const QString& name, std::string_view query) {
    const std::string_view q = UnicodeText::trimmingBlanks(query);
    // ICU's string search reports an error for an empty pattern or an empty text, so both are
    // answered here as no match.
    if (q.empty() || name.isEmpty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The root collator at primary strength tells letters apart but neither case nor accents.
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return std::nullopt;
    collator->setStrength(icu::Collator::PRIMARY);
    const icu::UnicodeString pattern = icu::UnicodeString::fromUTF8(icu::StringPiece(q.data(), static_cast<int32_t>(q.size())));
    // QString and UnicodeString both hold UTF-16, and the text is taken over unit for unit, so the
    // positions found below apply to `name` without conversion.
    const icu::UnicodeString text(reinterpret_cast<const char16_t*>(name.utf16()), static_cast<int32_t>(name.size()));
    // The search uses the collator without owning it. The unique_ptr is declared earlier and is
    // therefore destroyed after the search.
    icu::StringSearch search(pattern, text, static_cast<icu::RuleBasedCollator*>(collator.get()), nullptr, status);
    if (U_FAILURE(status)) return std::nullopt;
    const int32_t start = search.first(status);
    if (U_FAILURE(status) || start == USEARCH_DONE) return std::nullopt;
    // The length comes from the match, not from the query: an accent stored as a character of its
    // own makes the matched text longer than what was typed. "cafe" finds a precomposed "Café
    // rent" at start 0 with length 4.
    return Range{start, search.getMatchedLength()};
}

// The finder starts at 0 and each successful step passes one grapheme, so an "é" made of two code
// points counts once and an empty text gives 0.
int characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

bool isLongName(const QString& name) { return characterCount(name) > 44; }

RoleText roleText(AccountRole role) {
    switch (role) {
    case AccountRole::receivable:
        return {tr("Used by invoices"), tr("Invoices post what customers owe to this account.")};
    case AccountRole::payable: return {tr("Used by bills"), tr("Bills post what you owe suppliers to this account.")};
    case AccountRole::exchange:
        return {tr("Exchange gains and losses"), tr("Gains and losses from exchange rates are booked here.")};
    case AccountRole::onlyBank:
        return {tr("Only bank account"), tr("It’s your only bank account, so Banking and transactions need it.")};
    }
    // A role without a case above gets empty texts. With no default label, a compiler can warn
    // about an enumerator that was left out.
    return {};
}

QString mismatchHelp(DocumentKind kind) {
    return kind == DocumentKind::bill ? tr("Doesn’t match open bills") : tr("Doesn’t match open invoices");
}

QString currencyList(const Account& account) {
    QStringList codes;
    for (const CurrencyCode& code : account.currencies) codes << BidiText::leftToRight(QString::fromStdString(code.rawValue()));
    // Codes are parted by blanks in every language ("USD IDR SGD"): a tag, not a sentence's list.
    return codes.join(QLatin1Char(' '));
}

QString noteText(const ChartTree::ArchivedNote& note) {
    QStringList names;
    for (const Account& account : note.accounts) names << QString::fromStdString(account.name);
    return BidiText::joined({tr("+ %ld archived", static_cast<int>(note.accounts.size())), ListText::joined(names)});
}

QString shownNote(const ChartTree::Section& section) {
    // Equal counts mean that nothing is hidden, so the heading gets no note.
    if (section.shown == section.count) return {};
    // The separator without its leading space: it follows the section's count in a label of its own.
    return BidiText::separator().mid(1) + tr("%ld of %ld shown", section.shown, section.count);
}

// The loops bind by reference because the items store addresses of the tree's own elements; a copy
// made per turn would leave them dangling. An open section with two loose rows and one group of
// three rows and a note gives 1 + 2 + 1 + 3 + 1 = 8 items, and a folded one gives 1.
std::vector<Item> items(const ChartTree& tree, const std::set<AccountType>& collapsed) {
    std::vector<Item> result;
    for (const ChartTree::Section& section : tree.sections) {
        Item heading{Item::Kind::type, section.type, 0, &section};
        result.push_back(heading);
        if (collapsed.contains(section.type)) continue;
        for (const ChartTree::Row& row : section.loose)
            result.push_back({Item::Kind::account, section.type, 0, &section, &row});
        if (section.looseNote)
            result.push_back({Item::Kind::note, section.type, 0, &section, nullptr, &*section.looseNote});
        for (const ChartTree::Group& group : section.groups) {
            // The group's heading is added even when the group has no rows. The rows and the note
            // after it carry the same group pointer, which tells them from loose ones.
            result.push_back({Item::Kind::group, section.type, 0, &section, nullptr, nullptr, &group});
            for (const ChartTree::Row& row : group.rows)
                result.push_back({Item::Kind::account, section.type, 32, &section, &row, nullptr, &group});
            if (group.note)
                result.push_back({Item::Kind::note, section.type, 32, &section, nullptr, &*group.note, &group});
        }
        if (section.earlierYears) result.push_back({Item::Kind::earlierYears, section.type, 0, &section});
    }
    return result;
}

// Compares the stored name exactly, case included, and not the shown one. The type is part of the
// test because accounts of another type may carry the same group name.
int groupAccountCount(const Workspace& books, AccountType type, std::string_view name) {
    return static_cast<int>(std::count_if(books.accounts.begin(), books.accounts.end(), [&](const Account& account) {
        return account.type == type && account.group && *account.group == name;
    }));
}

QString removeGroupTitle(const std::string& name) {
    return tr("Remove the group “%@”?", BidiText::firstStrong(accountGroupText(name)));
}

QString removeGroupMessage(int count) {
    // Exactly 1 takes the text without a number directly; 0 and larger counts go through the
    // plural forms of trn.
    return count == 1 ? tr("Its account stays and moves out of the group. Nothing in the books changes.")
                      : trn("Its %ld accounts stay and move out of the group. Nothing in the books changes.",
                            "Its account stays and moves out of the group. Nothing in the books changes.", count);
}

} // namespace kelvo::ChartRows
