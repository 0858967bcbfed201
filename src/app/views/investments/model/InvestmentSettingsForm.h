#pragma once

#include <optional>

#include <QString>

#include "core/books/WorkspaceCore.h"
#include "core/records/InvestmentSettings.h"

namespace kelvo {

/// The texts of the investment settings sheet's cost example: the holding, its lots and the
/// sale, then the sale's cost and gain under each method.
struct CostExampleTexts {
    QString header;
    QString averageTitle;
    QString averageFigures;
    QString fifoFigures;
    friend bool operator==(const CostExampleTexts&, const CostExampleTexts&) = default;
};

/// What the investment settings sheet edits: a working copy of the books' settings, written
/// back in one step on saving.
namespace InvestmentSettingsForm {

/// The valuation the sheet shows for a type.
[[nodiscard]] InvestmentValuation shown(const InvestmentSettings& settings, InvestmentType type);
/// Stores the choice for the type, also when it equals the default.
void choose(InvestmentSettings& settings, InvestmentType type, InvestmentValuation valuation);
/// Writes what the sheet changed from `opened` to `edited` (each type's valuation, the cost
/// method) into the books' settings as they are now; the accounts and every choice the user did
/// not touch keep their current values, so an agent's change made meanwhile stays.
void save(Workspace& books, const InvestmentSettings& opened, const InvestmentSettings& edited);
/// The example on one of the books' own holdings on `today`; none when no holding fits.
[[nodiscard]] std::optional<CostExampleTexts> example(const Workspace& books, LocalDate today);

} // namespace InvestmentSettingsForm

} // namespace kelvo
