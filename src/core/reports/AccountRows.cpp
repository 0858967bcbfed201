/*
 * Builds the account rows of a statement section and does column arithmetic on lists of optional
 * figures. accountRows asks the caller's function for one list per account, drops accounts that
 * have nothing to show, sorts the rest by code and totals them, then lays them out flat or under
 * group headings. The section total and the group subtotals both come from sumValues, so they
 * treat missing values alike. A missing value stays distinct from zero: a result column is filled
 * only where some input has a value.
 */
#include "core/reports/AccountRows.h"

#include <algorithm>
#include <unordered_map>

#include "core/reports/TextOrder.h"

namespace kelvo {

namespace {

// A present zero counts like a missing value, so an account with only zeros and gaps has no
// figure. The presence test must come first, since only a present value may be dereferenced.
bool hasFigure(const ReportValues& values) {
    return std::ranges::any_of(values, [](const auto& v) { return v && !v->isZero(); });
}

ReportRow itemRow(const Account& account, const std::string& prefix, ReportValues values, int indent) {
    return ReportRow{.id = prefix + "." + account.code,
                     .label = account.code + " · " + account.name,
                     .translate = false,
                     .style = ReportRowStyle::item,
                     .values = std::move(values),
                     .accountID = account.id,
                     .indent = indent};
}

} // namespace

// A negative width gives an empty result. Values past the width are dropped, and a short list adds
// nothing to the later columns: with width 3, {5, none} and {2, none, 4} give {7, none, 4}.
ReportValues sumValues(const std::vector<ReportValues>& lists, int width) {
    ReportValues result(static_cast<std::size_t>(std::max(width, 0)));
    for (const ReportValues& list : lists) {
        for (std::size_t i = 0; i < result.size() && i < list.size(); ++i) {
            if (list[i]) result[i] = result[i].value_or(Decimal()) + *list[i];
        }
    }
    return result;
}

// Taking {4, none} from {none, none, 9} gives {-4, none}: the third column has no partner and is
// cut off.
ReportValues combineValues(const ReportValues& a, const ReportValues& b,
                           const std::function<Decimal(const Decimal&, const Decimal&)>& op) {
    ReportValues result(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (a[i] || b[i]) result[i] = op(a[i].value_or(Decimal()), b[i].value_or(Decimal()));
    }
    return result;
}

ReportValues addValues(const ReportValues& a, const ReportValues& b) {
    return combineValues(a, b, [](const Decimal& x, const Decimal& y) { return x + y; });
}

ReportValues subtractValues(const ReportValues& a, const ReportValues& b) {
    return combineValues(a, b, [](const Decimal& x, const Decimal& y) { return x - y; });
}

AccountRows accountRows(const std::vector<Account>& accounts, const std::string& prefix, int width, bool grouped,
                        bool keepEmpty, const std::function<ReportValues(const Account&)>& value) {
    // The account pointer refers into the caller's vector, and the normalized code is stored so
    // that sorting does not compute it again for each comparison.
    struct Kept {
        const Account* account;
        std::string code;
        ReportValues values;
    };
    std::vector<Kept> kept;
    for (const Account& account : accounts) {
        ReportValues values = value(account);
        // An archived account with a nonzero figure is still kept, so its amount appears both in a
        // row and in the total.
        if (hasFigure(values) || (keepEmpty && !account.isArchived)) {
            kept.push_back({&account, normalizedText(account.code), std::move(values)});
        }
    }
    std::ranges::stable_sort(kept, {}, &Kept::code);

    AccountRows result;
    std::vector<ReportValues> all;
    all.reserve(kept.size());
    // The values are copied and totalled here because the flat layout below moves them out of
    // kept.
    for (const Kept& k : kept) all.push_back(k.values);
    result.total = sumValues(all, width);

    const auto groupOf = [](const Kept& k) { return k.account->group.value_or(std::string()); };
    // An absent group and an empty one are the same. If no kept account names a group, the layout
    // is flat even when grouping was asked for.
    const bool anyGroup = grouped && std::ranges::any_of(kept, [&](const Kept& k) { return !groupOf(k).empty(); });
    if (!anyGroup) {
        for (Kept& k : kept) result.rows.push_back(itemRow(*k.account, prefix, std::move(k.values), 0));
        return result;
    }
    // Groups in the code order of their first account; members keep the code order.
    std::vector<std::string> order;
    std::vector<std::vector<std::size_t>> members;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The index offered is the place a new group is about to take in order and members, which
        // grow together. For a known group nothing is inserted and its earlier index is used:
        // groups A, none, A give members {0, 2} and {1}.
        const auto [at, added] = indexOf.try_emplace(groupOf(kept[i]), order.size());
        if (added) {
            order.push_back(at->first);
            members.emplace_back();
        }
        members[at->second].push_back(i);
    }
    for (std::size_t g = 0; g < order.size(); ++g) {
        const std::string& group = order[g];
        // Accounts without a group form one block, placed by its first code, with no heading,
        // indent or subtotal.
        if (!group.empty()) {
            result.rows.push_back(ReportRow{
                .id = prefix + ".group." + group, .label = group, .translate = false, .style = ReportRowStyle::group});
        }
        std::vector<ReportValues> lists;
        for (const std::size_t i : members[g]) {
            lists.push_back(kept[i].values);
            result.rows.push_back(itemRow(*kept[i].account, prefix, kept[i].values, group.empty() ? 0 : 1));
        }
        if (!group.empty() && lists.size() > 1) {
            result.rows.push_back(ReportRow{.id = prefix + ".group." + group + ".total",
                                            .label = "Total %@",
                                            .translate = true,
                                            .argument = group,
                                            .style = ReportRowStyle::subtotal,
                                            .values = sumValues(lists, width),
                                            .indent = 1});
        }
    }
    return result;
}

} // namespace kelvo
