/*
 * Turns the text typed over a held-at or group name into the sheet's wording and, at the end, into
 * the rename itself. The merge check, canRename() and rename() all take that text from cleaned(),
 * so they judge the same string. mergeInto() decides between a plain rename and a merge, and
 * hint() and primaryTitle() follow its answer. Only rename() changes the books.
 */
#include "app/views/investments/model/RenameNameForm.h"

#include <map>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "core/chart/AccountGroups.h"
#include "core/investments/Holdings.h"
#include "core/investments/InvestmentOrdering.h"

namespace kelvo {

namespace {

// The name is looked up as an exact key among the counts, so a name that no holding bears gives 0.
std::int64_t bearers(const Workspace& books, HoldingNameKind kind, const std::string& name) {
    const std::vector<Holding> holdings(books.holdings.begin(), books.holdings.end());
    const std::map<std::string, std::int64_t> counts = holdingNameCounts(holdings, kind);
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

std::int64_t RenameNameForm::count(const Workspace& books) const { return bearers(books, kind, name); }

std::string RenameNameForm::cleaned() const { return cleanGroupName(newName); }

std::optional<std::string> RenameNameForm::mergeInto(const Workspace& books) const {
    const std::optional<std::string> existing = existingHoldingName(books, cleaned(), kind);
    // Finding the name being renamed is no merge, so it gives the same answer as finding none.
    if (!existing || *existing == name) return std::nullopt;
    return existing;
}

QString RenameNameForm::title() const { return kelvo::tr("Rename “%@”", InvestmentTexts::sentenceName(name)); }

QString RenameNameForm::subtitle(const Workspace& books) const {
    const std::int64_t n = count(books);
    if (n == 1) return kelvo::tr("Renames it on its holding. You can undo it in Activity.");
    return kelvo::trn("Renames it on all %ld holdings. You can undo it in Activity.",
                      "Renames it on its holding. You can undo it in Activity.", n);
}

QString RenameNameForm::hint(const Workspace& books) const {
    const std::optional<std::string> into = mergeInto(books);
    if (!into) return {};
    // Counts the holdings under the name merged into; subtitle() counts those being renamed.
    const std::int64_t n = bearers(books, kind, *into);
    const QString named = InvestmentTexts::sentenceName(*into);
    if (n == 1) return kelvo::tr("“%@” is already used by 1 holding: the two become one.", named);
    return kelvo::trn("“%2$@” is already used by %1$ld holdings: the two become one.",
                      "“%2$@” is already used by 1 holding: the two become one.", n, named);
}

QString RenameNameForm::primaryTitle(const Workspace& books) const {
    return mergeInto(books) ? kelvo::tr("Rename and merge") : kelvo::tr("Rename");
}

bool RenameNameForm::canRename() const {
    const std::string typed = cleaned();
    // Comparing the cleaned text means that a blank added after the name is no change.
    return !typed.empty() && typed != name;
}

void RenameNameForm::rename(Workspace& books) const { renameHoldingName(books, name, cleaned(), kind); }

} // namespace kelvo
