/*
 * Derives the groups in use from the group text that accounts carry, and renames or removes a
 * group by replacing those accounts one by one. A typed name is cleaned first and then compared
 * with the names in use by folded text, so a rename can join a group that already exists. The
 * suggested names are fixed tables that play no part in this.
 */
#include "core/chart/AccountGroups.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace kelvo {

namespace {

constexpr std::array<std::string_view, 3> assetGroups{textKey("Current assets"), textKey("Fixed assets"),
                                                      textKey("Other assets")};
constexpr std::array<std::string_view, 2> liabilityGroups{textKey("Current liabilities"),
                                                          textKey("Long-term liabilities")};
constexpr std::array<std::string_view, 2> incomeGroups{textKey("Operating income"), otherIncomeGroupKey.key.view()};
constexpr std::array<std::string_view, 3> expenseGroups{textKey("Cost of sales"), textKey("Operating expenses"),
                                                        otherExpensesGroupKey.key.view()};

} // namespace

std::span<const std::string_view> suggestedGroups(AccountType type) noexcept {
    switch (type) {
    case AccountType::asset: return assetGroups;
    case AccountType::liability: return liabilityGroups;
    case AccountType::equity: return {};
    case AccountType::income: return incomeGroups;
    case AccountType::expense: return expenseGroups;
    }
    // Reached only by a value that is none of the cases above.
    return {};
}

std::string cleanGroupName(std::string_view name) {
    std::string result;
    bool pendingSpace = false;
    const auto length = static_cast<std::int32_t>(name.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(name.data(), i, length, c);
        if (c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) {
            // A run of white space is only remembered here and written before the next other
            // character, so leading and trailing runs vanish: "  Cost   of " becomes "Cost of".
            pendingSpace = !result.empty();
            continue;
        }
        if (pendingSpace) result += ' ';
        pendingSpace = false;
        // Copies the source bytes rather than encoding the character again, so bytes that are not
        // valid UTF-8, for which the macro gives a negative value, pass through unchanged.
        result.append(name.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
    return result;
}

std::vector<std::string> accountGroups(const Workspace& books, AccountType type) {
    // Group name to smallest code. Both are views into the accounts, so the books must not change
    // before the names are copied out below.
    std::unordered_map<std::string_view, std::string_view> smallestCode;
    for (const Account& account : books.accounts) {
        if (account.type != type || !account.group) continue;
        const auto [it, added] = smallestCode.try_emplace(*account.group, account.code);
        // Codes compare as text: a group with accounts 1500 and 1200 keeps 1200, but "1000" also
        // comes before "200".
        if (!added && std::string_view(account.code) < it->second) it->second = account.code;
    }
    std::vector<std::pair<std::string_view, std::string_view>> groups(smallestCode.begin(), smallestCode.end());
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second < b.second;
        return a.first < b.first;
    });
    std::vector<std::string> names;
    names.reserve(groups.size());
    for (const auto& group : groups) names.emplace_back(group.first);
    return names;
}

std::optional<std::string> existingGroup(const Workspace& books, std::string_view typed, AccountType type) {
    const std::string wanted = UnicodeText::folded(cleanGroupName(typed), true);
    for (std::string& name : accountGroups(books, type)) {
        if (UnicodeText::folded(name, true) == wanted) return std::move(name);
    }
    return std::nullopt;
}

void renameGroup(Workspace& books, std::string_view current, std::string_view newName, AccountType type) {
    std::string target = cleanGroupName(newName);
    if (target.empty()) return;
    // A match with the group being renamed is passed over, so changing only letter case, as from
    // "Fixed assets" to "Fixed Assets", takes the new spelling.
    if (auto existing = existingGroup(books, target, type); existing && *existing != current)
        target = std::move(*existing);
    for (std::size_t i = 0; i < books.accounts.size(); ++i) {
        const Account& account = books.accounts[i];
        // An account without a group differs from any name, so the dereference runs only when a
        // group is present. Accounts already under the target name are not replaced needlessly.
        if (account.type != type || account.group != current || *account.group == target) continue;
        Account moved = account;
        moved.group = target;
        books.accounts.replace(i, std::move(moved));
    }
}

void removeGroup(Workspace& books, std::string_view name, AccountType type) {
    for (std::size_t i = 0; i < books.accounts.size(); ++i) {
        const Account& account = books.accounts[i];
        if (account.type != type || account.group != name) continue;
        // The change is made on a copy that then replaces the element, as list elements can be
        // shared with other lists.
        Account moved = account;
        moved.group.reset();
        books.accounts.replace(i, std::move(moved));
    }
}

} // namespace kelvo
