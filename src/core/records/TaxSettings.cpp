#include "core/records/TaxSettings.h"


namespace kelvo {

TaxSettings::TaxSettings(Decimal incomeTaxRate, Decimal paidThisYear, int fiscalYearStartMonth,
                         std::map<std::string, Decimal> paidByYear)
    : incomeTaxRate(incomeTaxRate), paidByYear(std::move(paidByYear)), fiscalYearStartMonth(fiscalYearStartMonth) {
    if (!paidThisYear.isZero()) {
        setPaidThisYear(paidThisYear);
    }
}

LocalDate TaxSettings::fiscalYearStart(LocalDate date) const {
    const std::int64_t year = date.month() < fiscalYearStartMonth ? date.year() - 1 : date.year();
    return LocalDate(year, fiscalYearStartMonth, 1);
}

std::string TaxSettings::yearKey(LocalDate yearStart) {
    return yearStart.toString();
}

Decimal TaxSettings::paid(LocalDate yearStart) const {
    const auto found = paidByYear.find(yearKey(yearStart));
    return found == paidByYear.end() ? Decimal() : found->second;
}

void TaxSettings::setPaid(Decimal amount, LocalDate yearStart) {
    if (amount.isZero()) {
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

TaxSettings JsonCoding<TaxSettings>::decode(JsonNode node, DecodeContext& context) {
    static constexpr auto fields = TaxSettings::jsonFields();
    TaxSettings settings;
    detail::decodeFields(node, &settings, fields.entries.data(), fields.entries.size(), context);
    if (settings.fiscalYearStartMonth < 1 || settings.fiscalYearStartMonth > 12) {
        DecodingError error(DecodingErrorCase::invalidValue, "expected a month from 1 to 12, found " +
                                                                 std::to_string(settings.fiscalYearStartMonth));
        error.prependKey("fiscalYearStartMonth");
        throw error;
    }
    const auto paidByYear = node.find("paidByYear");
    if (paidByYear && !paidByYear->isNull()) {
        return settings;
    }
    const auto paidThisYear = node.find("paidThisYear");
    if (!paidThisYear || paidThisYear->isNull()) {
        return settings;
    }
    const Decimal amount = detail::decodeMemberValue<Decimal>(
        "paidThisYear", [&] { return JsonCoding<Decimal>::decode(*paidThisYear, context); });
    if (amount.isZero()) {
        return settings;
    }
    LocalDate anchor = LocalDate::today();
    if (const auto savedOn = context.userInfo.find(TaxSettings::savedOnKey); savedOn != context.userInfo.end()) {
        if (const auto day = LocalDate::parse(savedOn->second)) {
            anchor = *day;
        }
    }
    settings.setPaid(amount, settings.fiscalYearStart(anchor));
    return settings;
}

} // namespace kelvo
