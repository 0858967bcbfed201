#include "core/import/ImportCandidates.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/banking/CategorySuggestion.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/ImportRules.h"
#include "core/import/StatementCell.h"
#include "core/import/StatementDuplicates.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

// The first two key words of a text joined by a blank; empty without key words.
std::string historyKey(std::string_view text) {
    const std::vector<std::string> words = keyWords(text);
    if (words.empty()) return {};
    return words.size() == 1 ? words[0] : words[0] + " " + words[1];
}

// Counter accounts by history key; of accounts with one count the first to reach it leads.
class LearnedHistory {
public:
    void teach(const std::string& key, const Uuid& account) {
        Counts& counts = table_[key];
        const std::int64_t count = ++counts.byAccount[account];
        if (count > counts.bestCount) {
            counts.bestCount = count;
            counts.best = account;
        }
    }
    [[nodiscard]] std::optional<std::pair<Uuid, std::int64_t>> suggest(const std::string& key) const {
        if (key.empty()) return std::nullopt;
        const auto found = table_.find(key);
        if (found == table_.end()) return std::nullopt;
        return std::make_pair(found->second.best, found->second.bestCount);
    }

private:
    struct Counts {
        std::unordered_map<Uuid, std::int64_t> byAccount;
        Uuid best;
        std::int64_t bestCount = 0;
    };
    std::unordered_map<std::string, Counts> table_;
};

} // namespace

std::vector<ImportCandidate> importCandidates(const Workspace& books, std::span<const BankLine> lines,
                                              const Uuid& bankAccountID) {
    std::vector<ImportCandidate> result;
    if (lines.empty()) return result;

    std::unordered_set<Uuid> accounts;
    for (const Account& account : books.accounts) accounts.insert(account.id);

    // The posted entries on the bank account teach the history and are indexed by their net
    // amount on it, in books order, for the duplicate test; the drafts on it after them: a
    // statement imported again while imports are saved as drafts would otherwise make each line
    // twice, and posting both would count the month twice. A line repeats a posted entry
    // before a draft.
    LearnedHistory history;
    StatementDuplicates duplicates(bankAccountID);
    std::vector<std::size_t> drafts;
    for (std::size_t place = 0; place < books.entries.size(); ++place) {
        const JournalEntry& entry = books.entries[place];
        if (entry.status == EntryStatus::draft) drafts.push_back(place);
        if (entry.status != EntryStatus::posted) continue;
        bool onBank = false;
        const JournalLine* counter = nullptr;
        for (const JournalLine& line : entry.lines) {
            if (line.accountID == bankAccountID) {
                onBank = true;
            } else if (counter == nullptr && accounts.contains(line.accountID)) {
                counter = &line;
            }
        }
        if (!onBank) continue;
        if (counter != nullptr) {
            if (std::string key = historyKey(entry.memo); !key.empty()) history.teach(key, counter->accountID);
        }
        duplicates.add(entry, place);
    }
    for (const std::size_t place : drafts) duplicates.add(books.entries[place], place);

    struct NamedContact {
        Uuid id;
        std::string folded;
    };
    std::vector<NamedContact> contacts;
    for (const Contact& contact : books.contacts) {
        if (!contact.isArchived && StatementCell::characterCount(contact.name) >= 3) {
            contacts.push_back({contact.id, foldedDescription(contact.name)});
        }
    }
    std::vector<std::pair<const ImportRule*, RuleMatcher>> rules;
    for (const ImportRule& rule : books.importRules) rules.emplace_back(&rule, RuleMatcher(rule));
    // Built on the first line that names a contact without a category, once per import.
    std::optional<UsualCategories> usual;

    result.reserve(lines.size());
    for (const BankLine& line : lines) {
        ImportCandidate candidate{.line = line};
        ImportSuggestion& suggestion = candidate.suggestion;
        const std::string folded = foldedDescription(line.text);

        for (const auto& [rule, matcher] : rules) {
            if (!matcher.matchesFolded(folded)) continue;
            suggestion = {rule->accountID, rule->contactID, ImportSuggestion::Reason::fromRule(rule->id)};
            break;
        }
        if (!suggestion.reason) {
            if (const auto learned = history.suggest(historyKey(line.text))) {
                suggestion.accountID = learned->first;
                suggestion.reason = ImportSuggestion::Reason::fromHistory(learned->second);
            }
        }
        if (!suggestion.contactID) {
            const auto named = std::find_if(contacts.begin(), contacts.end(), [&](const NamedContact& contact) {
                return folded.find(contact.folded) != std::string::npos;
            });
            if (named != contacts.end()) {
                suggestion.contactID = named->id;
                if (!suggestion.accountID) {
                    if (!usual) usual.emplace(books);
                    if (const auto category = usual->of(named->id, line.amount > Decimal())) {
                        suggestion.accountID = category;
                        suggestion.reason = ImportSuggestion::Reason::fromContact();
                    }
                }
            }
        }

        if (const std::optional<std::size_t> repeated = duplicates.match(line.amount, line.date)) {
            candidate.duplicateOf = books.entries[*repeated].id;
        }
        candidate.inClosedPeriod = books.closedThrough && line.date <= *books.closedThrough;
        result.push_back(std::move(candidate));
    }
    return result;
}

} // namespace kelvo
