#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The guided setup's worst case, over books of a company with an 84-character name kept in
/// Indonesian with VAT at 11 %: the welcome window and the stress books' overview, then the
/// connect, files (four long file names), working (long notes), review, fresh and applied
/// checklist and ready stages; the review sheet on every tab of a proposal with long names and
/// balances in the trillions, and with an opening line on an account the books lack; then the
/// discard confirmation clicked in a live window. A narrow window keeps the welcome window and
/// the connect, files, review, checklist and ready stages, named "narrow-". With
/// "--driven-only" only the confirmation is shot. The scratch folder goes at the end. The
/// "--stress" series of the "onboarding" keyword.
void renderOnboardingStress(const std::filesystem::path& folder);
/// The discard confirmation of the stress proposal's review sheet, clicked in a live window
/// over the stress books ("alert-proposal-discard.png").
void renderOnboardingStressDriven(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
