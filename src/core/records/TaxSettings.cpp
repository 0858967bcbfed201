/*
 * Keeps the income tax paid per fiscal year in a map keyed by the text of the year's first day,
 * and turns the settings into JSON and back. A date is first reduced to the start of its fiscal
 * year, and `paid` and `setPaid` work on the key made from that day. Reading goes through a
 * separate struct that also accepts the older single amount, which is filed under a year only
 * after the start month has been checked.
 */
#include "core/records/TaxSettings.h"

namespace kelvo {

// The `auto` return type is known only from this definition on, so the functions that call it have
// to stay below it.
constexpr auto TaxSettings::jsonFields() {
    using T = TaxSettings;
    return jsonFieldList(jsonRequired<&T::incomeTaxRate>("incomeTaxRate"), jsonDefaulted<&T::paidByYear>("paidByYear"),
                         jsonDefaulted<&T::fiscalYearStartMonth>("fiscalYearStartMonth"));
}

TaxSettings::TaxSettings(Decimal incomeTaxRate, Decimal paidThisYear, int fiscalYearStartMonth,
                         std::map<std::string, Decimal> paidByYear)
    : incomeTaxRate(incomeTaxRate), paidByYear(std::move(paidByYear)), fiscalYearStartMonth(fiscalYearStartMonth) {
    // Zero is skipped because `setPaid` would then erase an amount for the current year that came
    // in through `paidByYear`.
    if (!paidThisYear.isZero()) {
        setPaidThisYear(paidThisYear);
    }
}

LocalDate TaxSettings::fiscalYearStart(LocalDate date) const {
    // With a start month of 4, 2025-02-10 gives 2024-04-01, while 2025-04-01 gives itself.
    const std::int64_t year = date.month() < fiscalYearStartMonth ? date.year() - 1 : date.year();
    return LocalDate(year, fiscalYearStartMonth, 1);
}

std::string TaxSettings::yearKey(LocalDate yearStart) { return yearStart.toString(); }

Decimal TaxSettings::paid(LocalDate yearStart) const {
    const auto found = paidByYear.find(yearKey(yearStart));
    return found == paidByYear.end() ? Decimal() : found->second;
}

void TaxSettings::setPaid(Decimal amount, LocalDate yearStart) {
    if (amount.isZero()) {
        // Since `paid` answers 0 for a missing key, erasing loses nothing, and settings reset to
        // zero compare equal to settings never set.
        paidByYear.erase(yearKey(yearStart));
    } else {
        paidByYear.insert_or_assign(yearKey(yearStart), amount);
    }
}

Decimal TaxSettings::paidThisYear() const { return paidOn(LocalDate::today()); }

void TaxSettings::setPaidThisYear(Decimal amount) { setPaid(amount, fiscalYearStart(LocalDate::today())); }

void JsonCoding<TaxSettings>::encode(JsonWriter& writer, const TaxSettings& settings) {
    static constexpr auto fields = TaxSettings::jsonFields();
    writer.beginObject();
    detail::encodeFields(writer, &settings, fields.entries.data(), fields.entries.size());
    writer.endObject();
}

std::vector<std::string_view> JsonCoding<TaxSettings>::keys() {
    static constexpr auto fields = TaxSettings::jsonFields();
    std::vector<std::string_view> keys;
    for (const detail::JsonFieldEntry& entry : fields.entries) keys.push_back(entry.key);
    return keys;
}

namespace {

/// The settings as stored, older files included: "paidThisYear" is read but never written.
struct StoredTaxSettings {
    Decimal incomeTaxRate;
    // Optional, so that decoding can tell a missing map from an empty one.
    std::optional<std::map<std::string, Decimal>> paidByYear;
    int fiscalYearStartMonth = 1;
    std::optional<Decimal> paidThisYear;

    static constexpr auto jsonFields() {
        using T = StoredTaxSettings;
        return jsonFieldList(jsonRequired<&T::incomeTaxRate>("incomeTaxRate"),
                             jsonDefaulted<&T::paidByYear>("paidByYear"),
                             jsonDefaulted<&T::fiscalYearStartMonth>("fiscalYearStartMonth"),
                             jsonDefaulted<&T::paidThisYear>("paidThisYear"));
    }
};

} // namespace

TaxSettings JsonCoding<TaxSettings>::decode(JsonPullReader& reader, DecodeContext& context) {
    // Taken before decoding moves the reader, so a bad month is reported at the object's position.
    const std::size_t at = reader.offset();
    const auto stored = JsonCoding<StoredTaxSettings>::decode(reader, context);
    TaxSettings settings;
    settings.incomeTaxRate = stored.incomeTaxRate;
    settings.fiscalYearStartMonth = stored.fiscalYearStartMonth;
    if (settings.fiscalYearStartMonth < 1 || settings.fiscalYearStartMonth > 12) {
        DecodingError error(DecodingErrorCase::invalidValue,
                            "expected a month from 1 to 12, found " + std::to_string(settings.fiscalYearStartMonth));
        error.setOffset(at);
        error.prependKey("fiscalYearStartMonth");
        throw error;
    }
    // A stored map wins even when it is empty; "paidThisYear" is then ignored.
    if (stored.paidByYear) {
        settings.paidByYear = *stored.paidByYear;
        return settings;
    }
    if (!stored.paidThisYear || stored.paidThisYear->isZero()) {
        return settings;
    }
    // Today remains the anchor when the context has no saved day or its text does not parse.
    LocalDate anchor = LocalDate::today();
    if (const auto savedOn = context.userInfo.find(TaxSettings::savedOnKey); savedOn != context.userInfo.end()) {
        if (const auto day = LocalDate::parse(savedOn->second)) {
            anchor = *day;
        }
    }
    settings.setPaid(*stored.paidThisYear, settings.fiscalYearStart(anchor));
    return settings;
}

} // namespace kelvo
