/*
 * Writes an export target as one line of text and reads such a text back. id picks a prefix by
 * kind and appends the parts that kind needs; parse tests the same prefixes, cuts the rest at
 * fixed lengths and returns nothing when a needed part doesn't read. The two must change together,
 * or texts written by one stop being read by the other. The filter text travels beside the
 * identity and is copied into the target unchanged.
 */
#include "app/views/reports/model/ExportTarget.h"

#include <string_view>

#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// Dates and ids contain dashes themselves, so their parts are cut by these lengths and not at the
// next dash.
constexpr std::size_t uuidLength = 36;
constexpr std::size_t dateLength = 10;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// "<date>-<date>" exactly.
std::optional<std::pair<LocalDate, LocalDate>> twoDates(std::string_view text) {
    // Testing for 21 characters before looking for the dash at index 10 keeps the index and both
    // cuts inside the text.
    if (text.size() != 2 * dateLength + 1 || text[dateLength] != '-') return std::nullopt;
    const std::optional<LocalDate> from = LocalDate::parse(text.substr(0, dateLength));
    const std::optional<LocalDate> to = LocalDate::parse(text.substr(dateLength + 1));
    if (!from || !to) return std::nullopt;
    return std::pair{*from, *to};
}

} // namespace

std::string ExportTarget::id() const {
    switch (kind) {
    case Kind::report: return "report-" + std::string(enumName(report));
    case Kind::pack: return "pack";
    case Kind::insight:
        // The scenario is tested before the month, so a target holding both is written as a
        // forecast.
        if (scenario) return "insight-forecast-" + scenario->toString();
        if (month) return "insight-analytics-" + month->toString() + "-" + std::to_string(months.value_or(12));
        return "insight-" + insight;
    case Kind::ledger:
        return "ledger-" + (accountID ? accountID->toString() : std::string("all")) + "-" + from.toString() + "-" +
               to.toString();
    case Kind::taxReturn: return "tax-" + (accountID ? accountID->toString() : std::string()) + "-" + from.toString();
    }
    return {};
}

std::optional<ExportTarget> ExportTarget::parse(const std::string& id, const std::string& query) {
    ExportTarget target;
    target.query = query;
    const std::string_view text = id;
    if (text == "pack") {
        target.kind = Kind::pack;
        return target;
    }
    if (startsWith(text, "report-")) {
        const std::optional<ReportKind> kind = enumFromName<ReportKind>(text.substr(7));
        if (!kind) return std::nullopt;
        target.report = *kind;
        return target;
    }
    if (startsWith(text, "insight-")) {
        target.kind = Kind::insight;
        target.insight = std::string(text.substr(8));
        // The analytics and planner screens name their page with the month, range or scenario
        // they show ("analytics-2026-12-01-12", "forecast-<scenario>"); the sheet exports the
        // page by its title.
        if (startsWith(target.insight, "analytics-")) {
            const std::string_view shown = std::string_view(target.insight).substr(10);
            // For "2026-12-01-12" the last dash leaves "12"; without a dash, npos plus one wraps
            // to 0 and the whole text is compared.
            const std::string_view range = shown.substr(shown.rfind('-') + 1);
            // Another number, say 18, leaves months empty, and id then writes 12 after the month.
            for (const int span : {6, 12, 24})
                if (range == std::to_string(span)) target.months = span;
            if (const std::optional<LocalDate> month = LocalDate::parse(shown.substr(0, dateLength)))
                target.month = month->startOfMonth();
            // shown and range point into target.insight, so it can be replaced only once both have
            // been read.
            target.insight = "Analytics";
        }
        if (startsWith(target.insight, "forecast-")) {
            target.scenario = Uuid::parse(std::string_view(target.insight).substr(9));
            // An unreadable scenario id rejects the whole text, whereas an unreadable month above
            // just leaves month empty.
            if (!target.scenario) return std::nullopt;
            target.insight = textKey("Scenario");
        }
        if (target.insight == "forecast") target.insight = "Cash forecast";
        return target;
    }
    if (startsWith(text, "ledger-")) {
        target.kind = Kind::ledger;
        std::string_view rest = text.substr(7);
        if (startsWith(rest, "all-")) {
            rest.remove_prefix(4);
        } else {
            // The size test comes first so that index 36 exists; what follows the id and its dash
            // goes to twoDates.
            if (rest.size() < uuidLength + 1 || rest[uuidLength] != '-') return std::nullopt;
            target.accountID = Uuid::parse(rest.substr(0, uuidLength));
            if (!target.accountID) return std::nullopt;
            rest.remove_prefix(uuidLength + 1);
        }
        const auto dates = twoDates(rest);
        if (!dates) return std::nullopt;
        target.from = dates->first;
        target.to = dates->second;
        return target;
    }
    if (startsWith(text, "tax-")) {
        target.kind = Kind::taxReturn;
        const std::string_view rest = text.substr(4);
        if (rest.size() != uuidLength + 1 + dateLength || rest[uuidLength] != '-') return std::nullopt;
        target.accountID = Uuid::parse(rest.substr(0, uuidLength));
        const std::optional<LocalDate> start = LocalDate::parse(rest.substr(uuidLength + 1));
        if (!target.accountID || !start) return std::nullopt;
        // The text holds a single date, so both ends of the range get it.
        target.from = *start;
        target.to = *start;
        return target;
    }
    return std::nullopt;
}

} // namespace kelvo
