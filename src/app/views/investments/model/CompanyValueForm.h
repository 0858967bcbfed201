#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "core/analytics/CompanyValue.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Locale.h"
#include "core/records/CompanyValuation.h"

namespace kelvo {

/// What the company value sheet holds: the basis, the multiple or the fixed amount as typed and
/// the two adjustments. The rule and its value on the day are worked out from it and a copy of
/// the open books; the books themselves change only on saving.
struct CompanyValueForm {
    /// The books' rule the form opened on; none for a new one.
    std::optional<CompanyValuation> original;
    CompanyValuation::Basis basis = CompanyValuation::Basis::revenueTTM;
    std::string multiple;
    std::string amount;
    bool cashLessOwed = false;
    bool includeInvestments = true;

    /// The form of the books' rule, or of a new one (three times the revenue of a year).
    [[nodiscard]] static CompanyValueForm open(const std::optional<CompanyValuation>& rule, const Locale& locale);
    /// The rule the form describes; none while the shown field holds no valid number.
    [[nodiscard]] std::optional<CompanyValuation> built(const Locale& locale) const;
    /// The rule applied on `today` to a copy of the books.
    [[nodiscard]] std::optional<ValuationResult> result(const Workspace& books, LocalDate today, const Locale& locale) const;
    /// The worked lines of the result: label and amount.
    [[nodiscard]] std::vector<std::pair<QString, QString>> lines(const ValuationResult& result, const CurrencyCode& reporting,
                                                                 const Locale& locale) const;
    /// The title of `basis` as its row shows it; in a right-to-left interface in a first-strong
    /// isolate, so a formula kept in Latin letters ("ARR (MRR × 12)") reads in its own order.
    [[nodiscard]] static QString basisTitle(CompanyValuation::Basis basis);
    /// The text of the chip offering `offered` ("3") as the multiple: "3×", one left-to-right
    /// piece in every interface, so the sign stays after the number in Arabic too.
    [[nodiscard]] static QString chipText(const std::string& offered);
    /// Whether the chip of `offered` ("3") stands for the typed multiple.
    [[nodiscard]] bool chipChosen(const std::string& offered, const Locale& locale) const;

    /// Stores the rule into `books`: the parts the user changed since `opened` (this form as the
    /// sheet opened) go into the books' rule as it is now, so what an agent changed meanwhile
    /// stays; a rule opened and removed since is `RecordGone`, not made again. Nothing to store
    /// while `built` gives none.
    void save(Workspace& books, const CompanyValueForm& opened, const Locale& locale) const;

    friend bool operator==(const CompanyValueForm&, const CompanyValueForm&) = default;
};

} // namespace kelvo
