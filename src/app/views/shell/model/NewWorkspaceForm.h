#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/store/NewWorkspace.h"
#include "app/l10n/AppLanguage.h"
#include "app/views/kit/model/NumberTakes.h"
#include "core/dates/LocalDate.h"
#include "core/money/Locale.h"
#include "core/records/ChartTemplate.h"

namespace kelvo {

/// The fields of the new-workspace sheet as the user left them; view state that starts afresh
/// each time the sheet opens (`newWorkspaceForm`).
struct NewWorkspaceForm {
    std::string name;
    /// A currency code as shown (upper-cased when read).
    std::string currency;
    std::optional<BinaryData> logo;
    std::optional<std::string> logoSymbol;
    std::optional<std::string> logoColor;
    int fiscalStart = 1;
    /// The first day whose entries count in the reports, as picked under "Books start".
    LocalDate booksStart;
    ChartTemplate chartTemplate = ChartTemplate::services;
    TaxStyle tax = TaxStyle::none;
    /// The rate as typed, a percentage.
    std::string taxRate;
    AppLanguage booksLanguage = AppLanguage::en;
};

/// The fields a sheet opens with: no name, the currency of `localeCurrency` when it is a known
/// code (else USD), January, the books starting on the first day of `today`'s month, services, no tax, and
/// the books in `interfaceLanguage`.
[[nodiscard]] NewWorkspaceForm newWorkspaceForm(LocalDate today, std::optional<std::string_view> localeCurrency,
                                                AppLanguage interfaceLanguage);

/// The currency a sheet starts with: `localeCurrency` upper-cased when it is a known code, else
/// "USD".
[[nodiscard]] std::string defaultCurrency(std::optional<std::string_view> localeCurrency);

/// The books start a sheet opened on `today` proposes: the first day of its month, so that the
/// opening balances are those of the last day of the previous month.
[[nodiscard]] LocalDate defaultBooksStart(LocalDate today);

/// What the tax rate's field takes: a percentage of any decimals, never below zero.
inline constexpr NumberTakes rateTakes{};
/// The typed rate as its field holds it, read by the number reader in `locale` alone, as the
/// field marks what it refuses: none when it is no number ("1,008.25" in German, where the
/// style writes 1.008,25) or below zero.
[[nodiscard]] std::optional<Decimal> typedRate(std::string_view text, const Locale& locale);

/// "Create workspace…" is enabled: a name that is not blank, and with a tax style a rate that
/// reads as a number.
[[nodiscard]] bool canCreate(const NewWorkspaceForm& form, const Locale& locale);

/// What the sheet hands to the store: the name trimmed, the currency upper-cased, the rate as a
/// fraction (0 when it is no number).
[[nodiscard]] NewWorkspace newWorkspaceChoice(const NewWorkspaceForm& form, const Locale& locale);

/// The sentence under the form that says what the starter books will hold: the number of
/// accounts and the tax codes of the current choices.
[[nodiscard]] QString starterSummary(const NewWorkspaceForm& form);

/// One chart template card: symbol, English title and tagline.
struct TemplateCard {
    ChartTemplate chartTemplate;
    std::string_view symbol;
    std::string_view title;
    std::string_view tagline;
};
[[nodiscard]] const std::vector<TemplateCard>& templateCards();

/// The label of a tax style's segment, in the interface language, and the English placeholder of
/// its rate field (none for no tax).
[[nodiscard]] QString taxStyleLabel(TaxStyle style);
[[nodiscard]] std::optional<std::string_view> taxRatePlaceholder(TaxStyle style);

/// The languages books can be kept in: every language but "same as this computer".
[[nodiscard]] std::vector<AppLanguage> booksLanguages();

/// The twelve months' full stand-alone names in the interface language, January first.
[[nodiscard]] std::vector<QString> monthNames();

} // namespace kelvo
