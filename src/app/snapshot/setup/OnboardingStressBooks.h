#pragma once

#include <functional>

#include "core/books/WorkspaceCore.h"
#include "core/records/AgentProposal.h"

namespace kelvo::Snapshot {

/// The longest company name the guided setup's worst case carries (84 characters).
inline constexpr const char* onboardingStressCompany =
    "PT Kopi Nusantara Sejahtera Abadi Indonesia, Kantor Pusat dan Cabang Jakarta Selatan";

/// Fresh starter books of the worst-case company: rupiah, VAT at 11 %, the chart's names in
/// Indonesian, opening on 2026-10-31; `change` runs on them before they are given back.
[[nodiscard]] Workspace onboardingStressBooks(const std::function<void(Workspace&)>& change = {});
/// A new proposal (fresh id, made now) by "Claude Code" with long Indonesian names: ten account
/// changes, nine opening balances in the trillions of rupiah (one in dollars), four contacts,
/// one tax code, the business details and two settings.
[[nodiscard]] AgentProposal onboardingStressProposal();

} // namespace kelvo::Snapshot
