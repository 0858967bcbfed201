#pragma once

#include "core/records/AgentProposal.h"

/// Fixtures that several snapshot areas share.
namespace kelvo::SnapshotData {

/// The setup an outside agent proposes after reading a small Indonesian coffee company's
/// spreadsheet: nine account changes, opening balances at the end of 2025 on eight accounts (in
/// the reporting currency of the books that receive it), two customers and two suppliers, an
/// 11 % VAT code, the company's legal name and tax ID, and an income tax rate of 22 %. Each call
/// makes a new value with a fresh id and the current time; everything else is the same.
[[nodiscard]] AgentProposal kopiProposal();

} // namespace kelvo::SnapshotData
