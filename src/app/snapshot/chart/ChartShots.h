#pragma once

#include <QSizeF>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/snapshot/chart/ChartDrive.h"
#include "app/store/state/ChartState.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// The pieces every chart run shares: timing lines, look-ups by code, the printed forms of
/// amounts and texts, and the two kinds of still shot (the page in the main window at the
/// window's size, a form or sheet at its own size). Main thread only.
namespace Snapshot::ChartShots {

using Clock = std::chrono::steady_clock;

/// The first account of `books` whose code is `code`; null when none is.
[[nodiscard]] const Account* findCode(const Workspace& books, std::string_view code);
/// A copy of that account; none when there is none.
[[nodiscard]] std::optional<Account> accountOf(const Workspace& books, std::string_view code);
/// The account editor of `account`, or of a new account of `type` in `group`, as the runs make
/// it: the books' reporting currency, no bank flag.
[[nodiscard]] ChartDrive::FormMaker editor(std::optional<Account> account, AccountType type = AccountType::expense,
                                           std::optional<std::string> group = std::nullopt);
/// The id `code` maps to in `ids`; none when it is not there.
[[nodiscard]] std::optional<Uuid> idOf(const std::map<std::string, Uuid>& ids, std::string_view code);
/// The amount in plain notation: a minus when negative, no grouping, the fraction only when it
/// has one ("1250", "-12.5").
[[nodiscard]] std::string plain(const Decimal& value);
/// The text in double quotes, a quote or backslash inside it escaped.
[[nodiscard]] std::string quoted(const std::string& text);

/// One page shot: the books, the page's state, the chat panel, the folded sidebar and the size
/// (none: the window's).
struct Page {
    std::string name;
    const Workspace* books = nullptr;
    ChartState state;
    bool chat = false;
    bool folded = false;
    std::optional<QSizeF> size;
};
/// Renders `page` into `folder` as `prefix` + its name + ".png" on a store of its own, then
/// prints two blanks, the name, ": " and the seconds it took.
void page(const Page& page, const std::filesystem::path& folder, std::string_view prefix = {});
/// Renders the form `make` builds over a store of its own on `books` (or over `store` when
/// given) at its own size into `file`.
void form(const Workspace& books, const ChartDrive::FormMaker& make, const std::filesystem::path& file,
          AppStore* store = nullptr);

} // namespace Snapshot::ChartShots
} // namespace kelvo
