#pragma once

#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// The books' opening-balance equity account, which takes what opening balances and units
/// already held at the start leave over: the first unarchived equity account whose code is
/// 3900, whose name speaks of an opening balance (any letter case), is "Opening balance equity"
/// in the books' language or is a name an earlier version wrote for it in another language;
/// else a new equity account of that name (in the books' language) on the first free code from
/// 3900, saved into `books`. Throws what saving the account throws.
[[nodiscard]] Account openingBalanceAccount(Workspace& books);

} // namespace kelvo
