#pragma once

#include <QString>

#include <functional>
#include <unordered_map>

#include "core/base/Uuid.h"
#include "core/records/TaxCode.h"

namespace kelvo {

struct Account;
struct Workspace;

/// What the Tax codes tab shows of each code: where its tax is booked, when its returns are
/// due, its rate and how many posted lines carry it. Pure apart from the formats' state.
namespace CodesTab {

/// The number of posted lines that carry each tax code: one pass over the entries.
[[nodiscard]] std::unordered_map<Uuid, int> lineCounts(const Workspace& books);

/// One row of the tab.
struct Row {
    QString code;
    QString name;
    /// The kind's name ("Sales"), shown as a badge.
    QString kind;
    /// Where it posts and when its return is due: "Posts to 2100 · Sales Tax Payable · return
    /// yearly, due Jan 31".
    QString summary;
    QString rate;
    QString count;
    friend bool operator==(const Row&, const Row&) = default;
};
/// The row of `code` with `lines` posted lines; `account` finds the payable account by id
/// (null when none has it).
[[nodiscard]] Row row(const TaxCode& code, int lines, const std::function<const Account*(const Uuid&)>& account);

/// When the code's return is due, as the row says it: "no return", "no deadline tracked", or
/// the schedule ("return monthly, due the 15th after the month").
[[nodiscard]] QString filingText(const TaxCode& code, bool hasAccount);

} // namespace CodesTab
} // namespace kelvo
