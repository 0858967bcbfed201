/*
 * Builds the chart page in two stages. The first reads the ledger and journal into a basis holding
 * balances, summary and line counts for one date; the second applies a filter to that basis and
 * sorts accounts into sections, groups and rows without reading an entry. A basis can therefore
 * serve many filters, but it must come from the same books as the tree made from it. Totals
 * include hidden accounts, so a filter changes which rows appear and not what the sections add up
 * to.
 */
#include "core/chart/ChartOfAccounts.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"
#include "core/ledger/EntryChanges.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"

namespace kelvo {

namespace {

// An id without a balance reads as zero, so callers need no check of their own.
Decimal balanceOf(const ChartBalances& balances, const Uuid& id) {
    const auto found = balances.find(id);
    return found == balances.end() ? Decimal() : found->second;
}

// The filter applied to the accounts of one section, with what every row needs.
class RowFilter {
public:
    // Keeps references to the arguments and a view into the query text, so the filter must not
    // outlive them.
    RowFilter(const ChartFilter& filter, const ChartBasis& basis, const ShownGroupName& shownGroupName)
        : filter_(filter), search_(filter.search()), basis_(basis), shownGroupName_(shownGroupName) {}

    [[nodiscard]] bool searching() const { return !search_.empty(); }
    [[nodiscard]] bool hiddenAsArchived(const Account& account) const {
        return account.isArchived && !filter_.showArchived;
    }
    // False without a search, which keeps the match marks on rows off when nothing is searched.
    [[nodiscard]] bool contains(std::string_view text) const {
        return searching() && UnicodeText::containsFolded(text, search_, false);
    }
    // Meant for an active search only, since an empty search is a prefix of every code. Codes
    // match from their start: "41" finds 4100 but not 1410.
    [[nodiscard]] bool matches(const Account& account) const {
        return contains(account.name) ||
               UnicodeText::lowercased(account.code).starts_with(UnicodeText::lowercased(search_)) ||
               (account.group && groupMatches(*account.group));
    }
    // The group's stored or shown name holds the search; each group's answer is kept, so the
    // shown name is made once per group, not once per account.
    [[nodiscard]] bool groupMatches(const std::string& name) const {
        if (!searching()) return false;
        if (contains(name)) return true;
        if (!shownGroupName_) return false;
        // The placeholder false is replaced at once when the name is new; a later account of the
        // same group finds the stored answer.
        const auto [at, made] = shownMatches_.try_emplace(name, false);
        if (made) at->second = contains(shownGroupName_(name));
        return at->second;
    }
    [[nodiscard]] bool passes(const Account& account) const {
        // Tested first, so the revealed account skips the archived, unused and search tests. With
        // no account to reveal the comparison is false.
        if (account.id == filter_.reveal) return true;
        return !hiddenAsArchived(account) && (!filter_.hideUnused || basis_.uses(account.id)) &&
               (!searching() || matches(account));
    }
    [[nodiscard]] Decimal balance(const Account& account) const { return balanceOf(basis_.balances, account.id); }

    [[nodiscard]] ChartTree::Row row(const Account& account) const {
        return ChartTree::Row{account, balance(account), basis_.uses(account.id), contains(account.name),
                              hiddenAsArchived(account) && account.id == filter_.reveal};
    }

    // Rows of `accounts` that pass, and how many of them count as shown.
    [[nodiscard]] std::vector<ChartTree::Row> rows(const std::vector<const Account*>& accounts, int& shown) const {
        std::vector<ChartTree::Row> result;
        for (const Account* account : accounts) {
            if (!passes(*account)) continue;
            result.push_back(row(*account));
            // A revealed archived account gets a row but does not raise the count. The count is
            // added to, not reset, so one section can collect it over several calls.
            if (!hiddenAsArchived(*account)) ++shown;
        }
        return result;
    }

    // Explains why a total can differ from the sum of its visible rows. The revealed account is
    // left out because it already has a row.
    [[nodiscard]] std::optional<ChartTree::ArchivedNote> note(const std::vector<const Account*>& accounts) const {
        if (filter_.showArchived || searching()) return std::nullopt;
        ChartTree::ArchivedNote note;
        for (const Account* account : accounts) {
            if (!account->isArchived || account->id == filter_.reveal) continue;
            const Decimal value = balance(*account);
            // Zero is tested per account, not on the sum: hidden balances of 50 and −50 still give
            // a note, with both accounts and a balance of 0.
            if (value.isZero()) continue;
            note.accounts.push_back(*account);
            note.balance += value;
        }
        if (note.accounts.empty()) return std::nullopt;
        return note;
    }

    [[nodiscard]] int count(const std::vector<const Account*>& accounts) const {
        int result = 0;
        for (const Account* account : accounts) result += hiddenAsArchived(*account) ? 0 : 1;
        return result;
    }

    // Takes every account given, whether it passes the filter or not.
    [[nodiscard]] Decimal total(const std::vector<const Account*>& accounts) const {
        Decimal result;
        for (const Account* account : accounts) result += balance(*account);
        return result;
    }

private:
    const ChartFilter& filter_;
    std::string_view search_;
    const ChartBasis& basis_;
    const ShownGroupName& shownGroupName_;
    mutable std::unordered_map<std::string, bool> shownMatches_;
};

} // namespace

std::string_view ChartFilter::search() const { return UnicodeText::trimmingWhitespace(query); }

std::vector<Uuid> ChartTree::order() const {
    std::vector<Uuid> ids;
    for (const Section& section : sections) {
        for (const Row& row : section.loose) ids.push_back(row.account.id);
        for (const Group& group : section.groups) {
            for (const Row& row : group.rows) ids.push_back(row.account.id);
        }
    }
    return ids;
}

int ChartTree::shownGroups() const {
    int count = 0;
    for (const Section& section : sections) {
        for (const Group& group : section.groups) count += group.rows.empty() ? 0 : 1;
    }
    return count;
}

ChartBalances chartBalances(const Workspace& books, LocalDate asOf, const Ledger* ledger) {
    // Declared outside the condition so that a ledger built here lives as long as the pointer to
    // it is used.
    std::optional<Ledger> built;
    if (ledger == nullptr) ledger = &built.emplace(ledgerOf(books));
    const std::unordered_map<Uuid, Decimal> year = ledger->yearBalances(asOf);
    ChartBalances result;
    result.reserve(books.accounts.size());
    // Each account gets an entry, at zero if the ledger has none; should an id repeat, the first
    // entry stays.
    for (const Account& account : books.accounts) result.try_emplace(account.id, balanceOf(year, account.id));
    return result;
}

ChartSummary chartSummary(const Workspace& books, LocalDate asOf, const Ledger* ledger, const ChartBalances* balances) {
    std::optional<Ledger> built;
    if (ledger == nullptr) ledger = &built.emplace(ledgerOf(books));
    std::optional<ChartBalances> computed;
    if (balances == nullptr) balances = &computed.emplace(chartBalances(books, asOf, ledger));
    // Indexed by the numeric value of the account type, so those values must run from 0 to one
    // below the size of the type list.
    Decimal sums[accountTypes.size()];
    const auto sum = [&](AccountType type) -> Decimal& { return sums[static_cast<std::size_t>(type)]; };
    for (const Account& account : books.accounts) sum(account.type) += balanceOf(*balances, account.id);
    ChartSummary summary;
    summary.earlierYears = earlierYearsEarnings(*ledger, asOf);
    summary.assets = sum(AccountType::asset);
    summary.liabilities = sum(AccountType::liability);
    // Earlier years' earnings sit in no equity account's balance here, so they are added. With
    // assets 1000, liabilities 300, equity accounts 400, earlier years 200 and income less
    // expenses 100, the difference is 1000 − (300 + 600 + 100) = 0; without the 200 it would be
    // 200.
    summary.equity = sum(AccountType::equity) + summary.earlierYears;
    summary.incomeLessExpenses = sum(AccountType::income) - sum(AccountType::expense);
    return summary;
}

bool ChartBasis::uses(const Uuid& accountID) const {
    const auto found = lines.find(accountID);
    // A count moved down to 0 leaves its key in the map, so finding the key is not enough.
    return found != lines.end() && found->second > 0;
}

ChartBasis chartBasis(const Workspace& books, LocalDate asOf, const ChartBasis* before) {
    const Ledger ledger = ledgerOf(books);
    ChartBasis basis;
    basis.asOf = asOf;
    basis.balances = chartBalances(books, asOf, &ledger);
    // Must follow the balances, which it reuses together with the ledger instead of computing both
    // again.
    basis.summary = chartSummary(books, asOf, &ledger, &basis.balances);
    basis.entries = books.entries;
    // Only the entries and line counts of the earlier basis are used, so its date may differ.
    // Without that basis, or when no set of changes is returned, the counts are made from scratch.
    const std::optional<EntryChanges> changes =
        before ? entryChanges(before->entries, books.entries, mostFollowedChanges) : std::nullopt;
    if (changes) {
        basis.lines = before->lines;
        for (const auto& entry : changes->removed) {
            // Counts are unsigned; removed lines were counted in the earlier basis, so they can be
            // subtracted. If an account had 3 lines and an entry with 1 goes while one with 2
            // comes, it ends at 3 − 1 + 2 = 4.
            for (const JournalLine& line : entry->lines) --basis.lines[line.accountID];
        }
        for (const auto& entry : changes->added) {
            for (const JournalLine& line : entry->lines) ++basis.lines[line.accountID];
        }
    } else {
        for (const JournalEntry& entry : books.entries) {
            for (const JournalLine& line : entry.lines) ++basis.lines[line.accountID];
        }
    }
    return basis;
}

ChartTree chartTree(const Workspace& books, const ChartFilter& filter, LocalDate asOf) {
    return chartTree(books, filter, chartBasis(books, asOf));
}

ChartTree chartTree(const Workspace& books, const ChartFilter& filter, const ChartBasis& basis,
                    const ShownGroupName& shownGroupName) {
    ChartTree tree;
    tree.summary = basis.summary;
    const RowFilter rows(filter, basis, shownGroupName);

    // The chart in account order: codes as text, stable, as the ledger keeps it.
    std::vector<const Account*> ordered;
    ordered.reserve(books.accounts.size());
    for (const Account& account : books.accounts) ordered.push_back(&account);
    // Accounts with equal codes keep their order in the books, and each list split off below
    // inherits this order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Account* a, const Account* b) { return a->code < b->code; });

    for (AccountType type : accountTypes) {
        if (filter.type && *filter.type != type) continue;
        std::vector<const Account*> accounts;
        for (const Account* account : ordered) {
            if (account->type == type) accounts.push_back(account);
        }
        // Counted before empty sections are dropped, so a type whose accounts all fail the search
        // still adds to this number.
        tree.accountCount += rows.count(accounts);
        for (const Account* account : accounts) tree.archivedHidden += rows.hiddenAsArchived(*account) ? 1 : 0;

        ChartTree::Section section;
        section.type = type;
        section.count = rows.count(accounts);
        // Accounts by group name in account order, and the loose ones, in one pass.
        std::unordered_map<std::string_view, std::vector<const Account*>> byGroup;
        std::vector<const Account*> loose;
        for (const Account* account : accounts) {
            (account->group ? byGroup[*account->group] : loose).push_back(account);
        }
        for (const std::string& name : accountGroups(books, type)) {
            // The names come from the same accounts that filled the map, so this finds an existing
            // key and never adds one viewing the temporary name.
            const std::vector<const Account*>& members = byGroup[name];
            ChartTree::Group group;
            group.name = name;
            group.total = rows.total(members);
            group.count = rows.count(members);
            group.rows = rows.rows(members, section.shown);
            group.note = rows.note(members);
            group.nameMatches = rows.groupMatches(name);
            // A group whose rows are all filtered out stays if it has a note, so its hidden
            // balance remains visible.
            if (!group.rows.empty() || group.note) section.groups.push_back(std::move(group));
        }
        section.loose = rows.rows(loose, section.shown);
        section.looseNote = rows.note(loose);
        section.total = rows.total(accounts);
        if (type == AccountType::equity) {
            // Added even during a search, when the separate line is left out, so the section total
            // still equals the equity of the summary.
            section.total += tree.summary.earlierYears;
            if (!rows.searching() && !tree.summary.earlierYears.isZero())
                section.earlierYears = tree.summary.earlierYears;
        }
        // Earlier years' earnings alone are enough to keep the equity section, even with no
        // account to show.
        if (!section.loose.empty() || section.looseNote || !section.groups.empty() || section.earlierYears) {
            tree.shownCount += section.shown;
            tree.sections.push_back(std::move(section));
        }
    }
    return tree;
}

} // namespace kelvo
