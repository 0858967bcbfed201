#pragma once

#include <QString>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/Journal.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Workspace;

/// The notice that a payment into a tax account was applied to a return by itself, and the
/// menu that makes another entry the return's payment. Pure apart from the formats' state.
namespace MatchNotice {

/// The preference that keeps the payment entries whose notice the user dismissed.
inline constexpr std::string_view seenKey = "taxMatchNoticesSeen";

/// The ids of the stored text ("A,B"), empty pieces ignored.
[[nodiscard]] std::set<std::string> seen(std::string_view stored);
/// The stored text with `entryID` added: the ids in ascending text order, joined with ",".
[[nodiscard]] std::string withSeen(std::string_view stored, const Uuid& entryID);

/// The notice shown: the return, its payment entry and the sentence naming both.
struct Notice {
    TaxReturn taxReturn;
    JournalEntry entry;
    QString text;
    /// "Open" and the period's title.
    QString openTitle;
    /// The return is still open, so "Open" stays on the Summary tab.
    bool open = false;
};
/// The notice for `returns` (as the page computes them): among the returns whose filing was
/// matched automatically with a payment entry not in `seen`, the one paid latest (the first
/// listed among equal days); none when there is none, or when its entry is not in the books.
[[nodiscard]] std::optional<Notice> notice(const std::vector<TaxReturn>& returns, const Workspace& books,
                                           LocalDate today, const std::set<std::string>& seen);

/// One entry of the change-match menu.
struct Choice {
    Uuid entryID;
    /// Number, date and amount, shown as they are.
    QString title;
    /// The entry is the return's payment now.
    bool current = false;
    friend bool operator==(const Choice&, const Choice&) = default;
};
/// The first six payment candidates of the return, in their order.
[[nodiscard]] std::vector<Choice> choices(const Workspace& books, const TaxReturn& taxReturn);

} // namespace MatchNotice
} // namespace kelvo
