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

/// The decimal of a plain text with a point as separator; for fixture texts, which always read.
[[nodiscard]] Decimal exact(const char* text);
/// A proposal's change of the account `code`; the details not given stay absent.
[[nodiscard]] AgentProposal::AccountChange accountChange(std::string code, std::optional<std::string> name,
                                                         std::optional<AccountType> type = std::nullopt,
                                                         std::optional<std::string> group = std::nullopt);
/// A proposal's customer or vendor `name` of `kind` ("customer", "vendor"), with the e-mail and
/// tax ID given; every other detail absent.
[[nodiscard]] AgentProposal::ContactChange contactChange(std::string name, std::string kind,
                                                         std::optional<std::string> email,
                                                         std::optional<std::string> taxID);

} // namespace kelvo::SnapshotData
