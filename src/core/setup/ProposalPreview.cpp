/*
 * Works out what a proposal would do by running the real `apply` on a copy of the books and
 * comparing the copy with the original. Records are paired by id, so a changed code or name still
 * finds its earlier version. `preview` either returns early with the failure or fills the rows,
 * the opening figures and the profile, settings and rate values. It hands over the resulting books
 * last, because the steps before that read from them.
 */
#include "core/setup/ProposalPreview.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/base/UnicodeText.h"
#include "core/records/Contact.h"
#include "core/setup/OpeningBalances.h"
#include "core/setup/ProposalApply.h"

namespace kelvo {

namespace {

using Status = ProposalPreview::Status;

/// The opening amount of each account in `entry`, valued in the reporting currency line by
/// line and with the account type's natural sign.
std::unordered_map<Uuid, Decimal> openingAmounts(const JournalEntry& entry, int scale) {
    std::unordered_map<Uuid, Decimal> sums;
    for (const JournalLine& line : entry.lines) {
        // Several lines on one account add up: 100 and -30 give 70. The sums keep the sign of the
        // lines; `preview` negates them for accounts with a credit balance.
        Decimal& sum = sums[line.accountID];
        sum = sum + line.reportingAmount(scale);
    }
    return sums;
}

// Turns a stored fraction into a percentage with at most two decimals: 0.11 gives "11%", and
// 0.12344 becomes 12.344 and then "12.34%".
std::string percentText(const Decimal& rate) {
    return (rate * Decimal(100)).rounded(2, RoundingMode::plain).toString() + "%";
}

// Lists the records of `after` that `named` accepts, in their order there, and derives each status
// from the record with the same id in `before`. Records found only in `before` get no row.
template <typename Item, typename Named>
std::vector<ProposalPreview::Row<Item>> rowsOf(const RecordList<Item>& after, const RecordList<Item>& before,
                                               Named named, bool canArchive) {
    std::vector<ProposalPreview::Row<Item>> rows;
    for (const Item& item : after) {
        if (!named(item)) continue;
        const auto old =
            std::find_if(before.begin(), before.end(), [&](const Item& each) { return each.id == item.id; });
        Status status = Status::changed;
        if (old == before.end()) {
            status = Status::new_;
        } else if (*old == item) {
            // This branch is compiled only for item types that have an `isArchived` member, so the
            // template also accepts types without one.
            status = Status::unchanged;
        } else if constexpr (requires { item.isArchived; }) {
            // Only the step from active to archived counts. A record that was archived before and
            // has another edit stays `changed`.
            if (canArchive && item.isArchived && !old->isArchived) status = Status::archived;
        }
        rows.push_back({item, status});
    }
    return rows;
}

} // namespace

ProposalPreview preview(const Workspace& books, const AgentProposal& proposal) {
    ProposalPreview result;
    Workspace after = books;
    try {
        apply(after, proposal);
    } catch (const ProposalError& error) {
        result.error = error.what();
        result.problem = error;
        return result;
    } catch (const std::exception& error) {
        result.error = error.what();
        return result;
    }

    const int scale = books.reporting.minorUnits();
    // Holds pointers into `books.accounts`, which does not change during this call, so no account
    // is copied just for the lookup.
    std::unordered_map<Uuid, const Account*> current;
    for (const Account& account : books.accounts) current.emplace(account.id, &account);

    const JournalEntry* opening = openingEntry(after);
    const bool hasOpening = proposal.openingBalances.has_value();
    // Copied, because `opening` points into `after`, which is moved away at the end.
    if (hasOpening && opening) result.opening = *opening;
    result.openingDate = after.profile.openingDate;

    std::set<std::string> openingCodes;
    if (hasOpening) {
        for (const auto& line : proposal.openingBalances->lines) openingCodes.insert(line.accountCode);
    }
    std::unordered_map<Uuid, const Account*> resulting;
    for (const Account& account : after.accounts) resulting.emplace(account.id, &account);
    // Takes the last line of the entry as the balancing one, unless the proposal itself lists that
    // account. With lines for 1000 and 2000 and a last line on 3900, the 3900 line is reported; if
    // the last line is on 2000, none is.
    if (hasOpening && opening && !opening->lines.empty()) {
        const JournalLine& last = opening->lines.back();
        const auto found = resulting.find(last.accountID);
        if (found != resulting.end() && !openingCodes.contains(found->second->code)) result.balancingLine = last;
    }

    // Holds both the old and the new code, since a recoded account appears in `after` under the
    // new one.
    std::set<std::string> namedCodes;
    for (const auto& change : proposal.accounts) {
        namedCodes.insert(change.code);
        if (change.newCode) namedCodes.insert(*change.newCode);
    }
    const std::unordered_map<Uuid, Decimal> amounts =
        hasOpening && opening ? openingAmounts(*opening, scale) : std::unordered_map<Uuid, Decimal>{};

    for (const Account& account : after.accounts) {
        std::optional<Decimal> amount;
        if (const auto found = amounts.find(account.id); found != amounts.end()) {
            // Shows the amount positive on the account's normal side: a sum of -500 on a credit
            // account becomes 500.
            amount = normalBalance(account.type) == Side::credit ? -found->second : found->second;
        }
        const auto old = current.find(account.id);
        ProposalPreview::AccountRow row{account, Status::new_, std::nullopt, amount};
        if (old != current.end()) {
            const Account& before = *old->second;
            row.before = before;
            // An identical account gets a row only if the proposal names it or posts an opening
            // amount on it; the others are just counted.
            if (before == account) {
                if (!namedCodes.contains(account.code) && !amount) {
                    ++result.untouchedAccounts;
                    continue;
                }
                row.status = Status::unchanged;
            } else if (account.isArchived && !before.isArchived) {
                // The order of these tests sets the priority: archiving wins over a new name or
                // code, and those win over other edits. An account that gets both a new name and a
                // new group is `renamed`.
                row.status = Status::archived;
            } else if (account.name == before.name && account.code == before.code) {
                row.status = Status::changed;
            } else {
                row.status = Status::renamed;
            }
        }
        result.accounts.push_back(std::move(row));
    }

    result.contacts = rowsOf(
        after.contacts, books.contacts,
        [&](const Contact& contact) {
            return std::any_of(proposal.contacts.begin(), proposal.contacts.end(), [&](const auto& change) {
                return UnicodeText::equalIgnoringCase(change.name, contact.name);
            });
        },
        true);
    // Passing false means that a tax code is never reported as archived, only as new, changed or
    // unchanged.
    result.taxCodes = rowsOf(
        after.taxCodes, books.taxCodes,
        [&](const TaxCode& code) {
            return std::any_of(proposal.taxCodes.begin(), proposal.taxCodes.end(), [&](const auto& change) {
                return UnicodeText::equalIgnoringCase(change.code, code.code);
            });
        },
        false);

    if (const auto& profile = proposal.profile) {
        const std::pair<const char*, const std::optional<std::string>*> fields[] = {
            {"Legal name", &profile->legalName},
            {"Address", &profile->address},
            {"Email", &profile->email},
            {"Phone", &profile->phone},
            {"Website", &profile->website},
            {"Tax ID", &profile->taxID},
            {"Registration number", &profile->registrationNumber},
            {"Invoice language", &profile->documentLanguage}};
        for (const auto& [label, value] : fields) {
            // Tests for presence, not content: an empty text, which clears the field when applied,
            // still gets a row with an empty value.
            if (*value) result.profile.emplace_back(label, **value);
        }
    }
    if (const auto& settings = proposal.settings) {
        if (settings->fiscalYearStartMonth) {
            result.settings.emplace_back("Fiscal year starts", std::to_string(*settings->fiscalYearStartMonth));
        }
        if (settings->incomeTaxRate) {
            result.settings.emplace_back("Income tax rate", percentText(*settings->incomeTaxRate));
        }
    }
    // Listed only when the date differs from the present one, so repeating the same opening date
    // adds no row.
    if (hasOpening && after.profile.openingDate && books.profile.openingDate != after.profile.openingDate) {
        result.settings.emplace_back("Opening balances are dated", after.profile.openingDate->toString());
    }
    result.rates = proposal.rates;
    // Has to come after all reads through `opening` and `resulting`, which point into `after`.
    result.after = std::move(after);
    return result;
}

} // namespace kelvo
