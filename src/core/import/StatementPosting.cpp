/*
 * Turns the chosen statement lines into journal entries and updates the import rules and the
 * remembered mapping along with them. The work runs on a copy of the books in a fixed order:
 * entries by date, then new rules, then the uses of all rules, then the mapping. The copy replaces
 * the books in the last step.
 */
#include "core/import/StatementPosting.h"

#include <algorithm>
#include <utility>

#include "core/base/UnicodeText.h"
#include "core/books/EntryEditing.h"
#include "core/books/SimpleTransaction.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/import/ImportError.h"
#include "core/import/ImportRules.h"

namespace kelvo {

std::vector<JournalEntry> importStatement(Workspace& books, std::span<const ImportChoice> choices,
                                          const Uuid& bankAccountID, const std::string& file,
                                          std::span<const ImportRule> newRules,
                                          const std::optional<StatementMapping>& mapping, EntryStatus status) {
    const auto bank = std::find_if(books.accounts.begin(), books.accounts.end(),
                                   [&](const Account& account) { return account.id == bankAccountID; });
    if (bank == books.accounts.end() || !bank->isBank) throw ImportError::notABankAccount();
    const CurrencyCode currency = bank->currencies.empty() ? books.reporting : bank->currencies.front();

    // From here on, read and write `copy`, not `books`: later steps depend on what earlier ones
    // put there.
    Workspace copy = books;
    // Pointers are sorted, so `choices` keeps its own order and no line is copied.
    std::vector<const ImportChoice*> order;
    order.reserve(choices.size());
    for (const ImportChoice& choice : choices) order.push_back(&choice);
    std::stable_sort(order.begin(), order.end(),
                     [](const ImportChoice* a, const ImportChoice* b) { return a->line.date < b->line.date; });

    // No tax code is set on the form; the codes are read once for its signature.
    const std::vector<TaxCode> codes = copy.taxCodes.toVector();
    std::vector<JournalEntry> added;
    added.reserve(order.size());
    for (const ImportChoice* choice : order) {
        const BankLine& line = choice->line;
        // Stays 1 when the account is in the reporting currency, so no rate is looked up.
        Decimal rate{1};
        if (currency != copy.reporting) {
            const std::optional<Decimal> found = copy.rates.rate(currency, line.date);
            if (!found) throw ImportError::noRate(currency, line.date);
            rate = *found;
        }
        // The sign becomes the kind and the split takes the bare size: -25.00 is money out of
        // 25.00. Zero falls to money out.
        const TransactionKind kind = line.amount > Decimal() ? TransactionKind::moneyIn : TransactionKind::moneyOut;
        const SimpleTransaction form(kind, line.date, line.text, choice->contactID, bankAccountID, currency, rate,
                                     {CategorySplit{choice->accountID, line.amount.magnitude()}});

        JournalEntry entry;
        entry.id = Uuid::random();
        // Asked of `copy`, which holds the entries recorded in earlier rounds, so the numbering
        // takes them into account.
        entry.number = nextEntryNumber(copy, line.date);
        entry.date = line.date;
        entry.memo = line.text; // as read, also when empty
        entry.lines = form.lines(codes, copy.reporting);
        entry.status = status;
        entry.source = EntrySource::imported(file);
        entry.contactID = choice->contactID;
        // Must come before the move below, which empties `entry`.
        record(copy, entry);
        added.push_back(std::move(entry));
    }

    // New rules whose text is already a rule's, ignoring case, are dropped.
    std::vector<ImportRule> rules(copy.importRules.begin(), copy.importRules.end());
    // `rules` grows as it is searched, so of two new rules with the same text only the first is
    // kept.
    for (const ImportRule& rule : newRules) {
        const bool known = std::any_of(rules.begin(), rules.end(), [&](const ImportRule& existing) {
            return UnicodeText::equalIgnoringCase(existing.text, rule.text);
        });
        if (!known) rules.push_back(rule);
    }
    // `matchers[i]` belongs to `rules[i]`, so no rule may be added, removed or moved after this
    // point.
    std::vector<RuleMatcher> matchers;
    matchers.reserve(rules.size());
    for (const ImportRule& rule : rules) matchers.emplace_back(rule);
    for (const ImportChoice& choice : choices) {
        const std::string folded = foldedDescription(choice.line.text);
        for (std::size_t i = 0; i < rules.size(); ++i) {
            // A rule for another account is passed over even when its text matches. Rules added
            // just above take part, so a new one can already gain uses from this statement.
            if (rules[i].accountID == choice.accountID && matchers[i].matchesFolded(folded)) {
                ++rules[i].uses;
                break;
            }
        }
    }
    // An unchanged list is left in place rather than replaced by an equal one.
    if (!std::equal(rules.begin(), rules.end(), copy.importRules.begin(), copy.importRules.end())) {
        copy.importRules = RecordList<ImportRule>(std::move(rules));
    }
    if (mapping) copy.statementMappings[bankAccountID] = *mapping;

    // `bank` points into the accounts replaced here and must not be used afterwards.
    books = std::move(copy);
    return added;
}

} // namespace kelvo
