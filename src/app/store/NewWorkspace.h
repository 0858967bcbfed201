#pragma once

#include <optional>
#include <string>

#include "app/l10n/AppLanguage.h"
#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/BinaryData.h"
#include "core/records/ChartTemplate.h"

namespace kelvo {

/// What the user chose for new books in the new-workspace sheet.
struct NewWorkspace {
    /// The business name, without surrounding blanks.
    std::string name;
    /// The reporting currency, in capitals.
    CurrencyCode reporting = CurrencyCode::usd();
    /// The logo picture (PNG).
    std::optional<BinaryData> logo;
    /// A symbol drawn on a tile of `logoColor` where there is no logo picture.
    std::optional<std::string> logoSymbol;
    std::optional<std::string> logoColor;
    /// The month (1 to 12) the fiscal year starts in.
    int fiscalStart = 1;
    /// The date of the opening balances: the day before the books start.
    std::optional<LocalDate> openingDate;
    ChartTemplate chartTemplate = ChartTemplate::services;
    TaxStyle tax = TaxStyle::none;
    /// The tax rate as a fraction (a typed 20 is 0.2).
    Decimal taxRate;
    /// The books' language: names of the starter accounts and tax codes, and of documents.
    AppLanguage language = AppLanguage::en;
};

/// The starter books for `choice`: the chart, tax codes and control accounts of its template
/// and tax style, their names in the books' language; a business profile holding only the
/// logo and the opening day, with the books' language for documents when it differs from
/// `interfaceLanguage`; the fiscal year starting in the chosen month. Pure.
[[nodiscard]] Workspace newWorkspaceBooks(const NewWorkspace& choice, AppLanguage interfaceLanguage);

} // namespace kelvo
