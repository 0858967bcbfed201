#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/books/StarterBooks.h"
#include "core/records/AgentProposal.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo {

class AgentChat;
class AppStore;

namespace Snapshot {

/// The guided setup's books as a new user has them: starter books kept in a real books file in
/// a scratch folder of the run, with the handed-over files beside it in the setup-files folder
/// the setup screens read. The scratch folder is "kelvo-onboarding-" and a random id in the
/// temporary folder, fixed for the process; the area's runs remove it when they end.
[[nodiscard]] const std::filesystem::path& onboardingScratch();
/// The books file `<scratch>/Documents/<name>.kelvo`, with its setup-files folder emptied and
/// filled with `files` (name, kilobytes: that many thousand zero bytes) when the list is not
/// empty; an empty list leaves the folder as it is. Disk failures are ignored.
[[nodiscard]] WorkspaceFile onboardingFile(const std::string& name,
                                           const std::vector<std::pair<std::string, int>>& files);
/// The full paths of `names` in the setup-files folder of `file`, whether they exist or not.
[[nodiscard]] std::vector<std::string> onboardingPaths(const WorkspaceFile& file, const std::vector<std::string>& names);
/// Starter books named `name` in rupiah on the services chart, opening on 2026-10-31, with the
/// tax accounts and codes of `tax` at `taxRate` and every stored name passed through `names`.
[[nodiscard]] Workspace onboardingBooks(const std::string& name, TaxStyle tax = TaxStyle::none,
                                        Decimal taxRate = Decimal(0), const StoredNames& names = {});
/// Starter books "CODEV" with ten months of posted client receipts, no opening date and the
/// business details marked done by the agent: the checklist then asks for the starting point.
[[nodiscard]] Workspace onboardingCodevBooks();
/// A store over `books` on the overview, sidebar folded or open, chat panel open or closed;
/// the books are saved into `file` before the store opens it. `configure` runs last.
[[nodiscard]] std::unique_ptr<AppStore> onboardingStore(const Workspace& books, const std::optional<WorkspaceFile>& file,
                                                        bool chat, bool folded,
                                                        const std::function<void(AppStore&)>& configure = {});
/// The built-in chat after the user asked it to set the books up and it asked `question` back.
[[nodiscard]] std::unique_ptr<AgentChat> onboardingAskedChat(const std::string& question);
/// The setup the agent proposes for "Dental Care" from the files of its setup folder: the shape
/// of the coffee business's proposal (nine accounts, eight opening balances, four contacts, VAT
/// at 11% and a profile) with the practice's own names, so every shot names one business.
[[nodiscard]] AgentProposal dentalCareProposal();
/// Removes the scratch folder with everything in it; failures are ignored.
void removeOnboardingScratch();

} // namespace Snapshot
} // namespace kelvo
