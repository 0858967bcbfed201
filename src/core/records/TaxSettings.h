#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// The income-tax settings kept in the books: the share of profit reserved for income tax, the
/// month in which each fiscal year starts, and the income tax paid per fiscal year.
struct TaxSettings {
    /// The decoding-context key under which the books-file reader passes the day the file was
    /// last saved ("YYYY-MM-DD"); only the decoding of an older file's `paidThisYear` uses it.
    static constexpr std::string_view savedOnKey = "kelvo.savedOn";

    /// Share of profit reserved for income tax, as a fraction (0.25 is 25 %).
    Decimal incomeTaxRate = *Decimal::parse("0.25");
    /// Income tax paid per fiscal year, keyed by the year's first day ("2025-04-01"). Amounts of
    /// zero are never stored.
    std::map<std::string, Decimal> paidByYear;
    /// Month (1 to 12) in which each fiscal year begins, on its 1st.
    int fiscalYearStartMonth = 1;

    /// The initial settings: 0.25, nothing paid, fiscal years from January.
    TaxSettings() = default;
    /// Stores the three fields; then records a non-zero `paidThisYear` for the fiscal year
    /// containing today.
    TaxSettings(Decimal incomeTaxRate, Decimal paidThisYear, int fiscalYearStartMonth,
                std::map<std::string, Decimal> paidByYear = {});

    /// The first day of the fiscal year that contains `date`. Throws `DateError` when
    /// `fiscalYearStartMonth` is not a month.
    [[nodiscard]] LocalDate fiscalYearStart(LocalDate date) const;
    /// The amount stored under `yearStart`'s key; 0 when there is none.
    [[nodiscard]] Decimal paid(LocalDate yearStart) const;
    /// The amount paid in the fiscal year containing `date`.
    [[nodiscard]] Decimal paidOn(LocalDate date) const { return paid(fiscalYearStart(date)); }
    /// Stores `amount` under `yearStart`'s key; zero removes the key.
    void setPaid(Decimal amount, LocalDate yearStart);
    /// The amount paid in the fiscal year containing today (the user's calendar).
    [[nodiscard]] Decimal paidThisYear() const;
    /// Sets the amount paid in the fiscal year containing today.
    void setPaidThisYear(Decimal amount);

    /// The key of a fiscal year's first day: its date text ("2025-04-01").
    [[nodiscard]] static std::string yearKey(LocalDate yearStart);

    /// All three fields equal.
    friend bool operator==(const TaxSettings&, const TaxSettings&) = default;

    /// "incomeTaxRate" is required; "fiscalYearStartMonth" (1 when absent) and "paidByYear"
    /// (empty when absent) are always written. See `JsonCoding<TaxSettings>` for older files.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The fields of `TaxSettings::jsonFields`, plus two rules for reading: a fiscalYearStartMonth
/// outside 1 to 12 is refused (`DecodingError`, invalidValue), and an older object without
/// "paidByYear" but with a non-zero "paidThisYear" records that amount for the fiscal year that
/// contained the day the file was saved (`savedOnKey` in the context), else today. Writing never
/// produces "paidThisYear".
template <>
struct JsonCoding<TaxSettings> {
    static void encode(JsonWriter& writer, const TaxSettings& settings);
    static TaxSettings decode(JsonPullReader& reader, DecodeContext& context);
    /// The keys written, as `RecordCoding::keys` gives a record's.
    static std::vector<std::string_view> keys();
};

} // namespace kelvo
