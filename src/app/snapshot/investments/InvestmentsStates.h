#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/books/Workspace.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo::Snapshot {

/// The investments area's books: the demo books with six holdings more, ten trades, a yen rate
/// and four price histories, and the holdings' ids by short key ("voo", "tsla", ...). A key
/// whose holding the demo books lack is absent.
struct InvestmentsFixture {
    Workspace w;
    std::map<std::string, Uuid> h;

    /// The holding the key names; none for an absent key or holding.
    [[nodiscard]] std::optional<Holding> holding(const std::string& key) const;
    /// The first trade, in the books' order, of the key's holding and of `kind`.
    [[nodiscard]] std::optional<InvestmentTrade> trade(const std::string& key, TradeKind kind) const;
};

/// Builds the fixture afresh through the books' own operations, printing one check line per
/// key; a refused trade prints its failure and the build goes on.
[[nodiscard]] InvestmentsFixture investmentsFixture();

/// The investments states run ("--states investments"): the page in its groupings, selections,
/// chat, account filter, empty and all-sold books; a narrow run renders five page states.
void renderInvestmentsStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
