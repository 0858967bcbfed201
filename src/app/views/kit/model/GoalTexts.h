#pragma once

#include <optional>
#include <string>

#include <QString>

#include "core/base/Decimal.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Goal.h"
#include "core/records/GoalMetric.h"

namespace kelvo {

/// `value` as a number of the number locale with exactly `decimals` decimals, grouped, a half
/// going to the even neighbour; a negative number carries a minus sign.
[[nodiscard]] std::string localeNumber(const Decimal& value, int decimals);

/// A value of `metric` in its unit: a percentage with one decimal, months with one, days with
/// none (both counts in the number style's digits), money a month signed with " / mo",
/// any other money unsigned in `currency`.
[[nodiscard]] QString formatMetric(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency);

/// The name written for a goal whose own name is empty, from its kind, metric, direction and
/// target, money in `currency` ("Cash stays above $10K", "40% of Gross margin"). A spending
/// cap without `accountName` names the account "spending".
[[nodiscard]] QString goalAutoName(const Goal& goal, const CurrencyCode& currency,
                                   const std::optional<std::string>& accountName);

/// The amount of the example target a user is shown before their first goal ("$25K" of
/// "like $25K MRR by June"), short and in the books' `currency`.
[[nodiscard]] QString exampleTarget(const Decimal& amount, const CurrencyCode& currency);

/// The goal's own name, or `goalAutoName` without an account name when it has none.
[[nodiscard]] QString goalDisplayName(const Goal& goal, const CurrencyCode& currency);

} // namespace kelvo
