/*
 * Turns a report kind and its options into the dates, layouts and badge a report screen uses, and
 * converts the remembered part of the options to and from JSON. Control starts at `picked`, which
 * settles the dates. `layouts` derives the allowed layouts from that range, `resolved` puts one of
 * them into the options, and `range` then reads that layout, so options should pass through
 * `resolved` before `range`. For storage, `viewSettings` and `encode` lead out, `decode` and
 * `withSettings` lead back. Nothing here keeps state, and today's date is always passed in.
 */
#include "app/views/reports/model/ReportSettings.h"

#include <algorithm>
#include <exception>

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "core/base/EnumCases.h"
#include "core/json/JsonCoding.h"

namespace kelvo::ReportSettings {

bool isPeriod(ReportKind kind) noexcept { return kind == ReportKind::profitAndLoss || kind == ReportKind::cashFlow; }

bool isAging(ReportKind kind) noexcept {
    return kind == ReportKind::receivablesAging || kind == ReportKind::payablesAging;
}

bool hasCompare(ReportKind kind) noexcept {
    return kind == ReportKind::profitAndLoss || kind == ReportKind::balanceSheet || kind == ReportKind::cashFlow;
}

// Builds on `hasCompare`, so a kind added there can be analysed as well.
bool canAnalyse(ReportKind kind) noexcept { return hasCompare(kind) || kind == ReportKind::trialBalance; }

bool hasBasis(ReportKind kind) noexcept {
    return kind == ReportKind::profitAndLoss || kind == ReportKind::balanceSheet;
}

ReportKind optionsKey(ReportKind kind) noexcept {
    return kind == ReportKind::payablesAging ? ReportKind::receivablesAging : kind;
}

namespace {

// Numbers months without a gap at the year's end: December 2024 is 24300 and January 2025 is
// 24301. Comparing two indexes therefore compares calendar months and ignores the day.
int monthIndex(LocalDate date) { return date.year() * 12 + date.month(); }

// Day 1 of the fiscal quarter that holds `date`.
LocalDate fiscalQuarterStart(LocalDate date, int fiscalStart) {
    // Counts the months since the quarter began. The inner `% 12 + 12` is needed because the C++
    // remainder of a negative number is negative. With a fiscal start of 4, February gives -2,
    // then 10, then 10 % 3 = 1, so the quarter began on 1 January.
    const int back = (((date.month() - fiscalStart) % 12 + 12) % 12) % 3;
    return date.startOfMonth().addingMonths(-back);
}

// Day 1 of the fiscal year that holds `date`.
LocalDate fiscalYearStart(LocalDate date, int fiscalStart) {
    // With a fiscal start of 4, February 2025 belongs to the year begun on 1 April 2024, while
    // April 2025 begins a new one.
    const int year = date.month() < fiscalStart ? date.year() - 1 : date.year();
    // Dereferenced without a check: day 1 exists in every month, so this relies on `fiscalStart`
    // being 1 to 12.
    return *LocalDate::make(year, fiscalStart, 1);
}

} // namespace

DateRange picked(const ReportOptions& options, LocalDate today, int fiscalStart) {
    if (options.month) return {options.month->startOfMonth(), options.month->endOfMonth()};
    // A custom range with just one end set is ignored and the preset decides.
    if (options.customFrom && options.customTo) return {*options.customFrom, *options.customTo};
    if (const std::optional<DateRange> range =
            options.preset.range(today, fiscalStart, 2, DatePreset::Use::periodReport))
        return *range;
    return {today.startOfMonth(), today.endOfMonth()};
}

// Depends on `options.layout`, not on `chosenLayout`, so a chosen layout has no effect here until
// `resolved` has copied it over.
DateRange range(const ReportOptions& options, LocalDate today, int fiscalStart) {
    DateRange range = picked(options, today, fiscalStart);
    if (options.layout != ReportLayout::byYear) return range;
    // Stopping at today keeps the last year column from running into the future. With a fiscal
    // start of 4, today 15 February 2025 and a picked end of 31 March 2025, the end is 15 February
    // 2025. Its fiscal year began on 1 April 2024, and 24 months earlier gives 1 April 2022.
    const LocalDate end = std::min(today, range.to);
    return {fiscalYearStart(end, fiscalStart).addingMonths(-24), end};
}

std::vector<ReportLayout> layouts(const ReportOptions& options, LocalDate today, int fiscalStart) {
    // Uses the picked range, not the widened one from `range`; a by-year range spans about three
    // years and would fail the twelve-month test below.
    const DateRange range = picked(options, today, fiscalStart);
    // A range within one calendar month has nothing to split into columns.
    if (monthIndex(range.from) >= monthIndex(range.to)) return {ReportLayout::single};
    std::vector<ReportLayout> allowed{ReportLayout::single, ReportLayout::byMonth};
    // Two different quarter starts mean the range touches at least two quarters. With a fiscal
    // start of 1, February to March stays in one quarter, while March to April crosses into a
    // second.
    if (fiscalQuarterStart(range.from, fiscalStart) < fiscalQuarterStart(range.to, fiscalStart))
        allowed.push_back(ReportLayout::byQuarter);
    // By year needs a range that starts on the first day of a fiscal year and ends within that
    // year. With a fiscal start of 4, both 1 April to 15 June and 1 April to 31 March pass; 1 May
    // to 31 March does not.
    if (range.from.day() == 1 && range.from.month() == fiscalStart && range.to < range.from.addingMonths(12))
        allowed.push_back(ReportLayout::byYear);
    return allowed;
}

ReportOptions resolved(ReportOptions options, LocalDate today, int fiscalStart) {
    const ReportLayout wanted = options.chosenLayout.value_or(options.layout);
    const std::vector<ReportLayout> allowed = layouts(options, today, fiscalStart);
    // Falls back to single without touching `chosenLayout`, so the user's choice returns once a
    // later range allows it.
    options.layout = std::find(allowed.begin(), allowed.end(), wanted) != allowed.end() ? wanted : ReportLayout::single;
    return options;
}

LocalDate asOfDate(const ReportOptions& options, LocalDate today, int fiscalStart) {
    if (options.day) return *options.day;
    if (options.month) {
        // The current month is not over yet, so the position is taken today rather than at a month
        // end still to come.
        if (options.month->year() == today.year() && options.month->month() == today.month()) return today;
        return options.month->endOfMonth();
    }
    return options.asOf.date(today, fiscalStart);
}

std::optional<QString> viewBadge(const ReportOptions& options, ReportKind kind) {
    if (hasBasis(kind) && options.basis == ReportBasis::cash) return tr("Cash basis");
    if (isAging(kind) && options.agingView.ageBy == AgingOptions::AgeBy::invoiceDate) return tr("By invoice date");
    return std::nullopt;
}

ViewSettings viewSettings(const ReportOptions& options) {
    // Filled by position, so the order must follow the fields of `ViewSettings`. `showsEmpty` and
    // `showsCodes` are both bool, and swapping them would still compile.
    return {options.amounts, options.basis,     options.showsEmpty,
            options.showsCodes, options.agingView, options.comparison};
}

// Leaves the other options, such as the picked dates and the layout, as they came in.
ReportOptions withSettings(ReportOptions options, const ViewSettings& settings) {
    options.amounts = settings.amounts;
    options.basis = settings.basis;
    options.showsEmpty = settings.showsEmpty;
    options.showsCodes = settings.showsCodes;
    options.agingView = settings.aging;
    options.comparison = settings.comparison;
    return options;
}

// These texts are stored and matched again by `decode`, so they stay untranslated. Changing one
// makes `decode` reject entries saved with the old text.
const char* scaleRawValue(ReportScale scale) noexcept {
    switch (scale) {
    case ReportScale::full: return "Full amounts";
    case ReportScale::thousands: return "In thousands";
    case ReportScale::millions: return "In millions";
    }
    return "Full amounts";
}

JSONValue encode(const ViewSettings& settings) {
    return JSONValue::makeObject({{"amounts", JSONValue(std::string(scaleRawValue(settings.amounts)))},
                                  {"basis", JSONValue(std::string(enumName(settings.basis)))},
                                  {"showsEmpty", JSONValue(settings.showsEmpty)},
                                  {"showsCodes", JSONValue(settings.showsCodes)},
                                  {"aging", JSONValue::parse(encodeJson(settings.aging))},
                                  {"comparison", JSONValue(std::string(enumName(settings.comparison)))}});
}

namespace {

// Reads one member: absent leaves the default; present and unreadable fails the whole entry.
template <typename Read>
bool member(const JSONValue& object, const char* key, Read&& read) {
    // A null pointer means the key is absent, which counts as success, so entries saved without a
    // key still load with its default.
    const JSONValue* value = object[key];
    if (value == nullptr) return true;
    return read(*value);
}

} // namespace

std::optional<ViewSettings> decode(const JSONValue& object) {
    if (object.object() == nullptr) return std::nullopt;
    // Starts from the defaults and is filled member by member. The `&&` chain stops at the first
    // unreadable member, and the half-filled settings are then dropped, so a caller gets a
    // complete set or none.
    ViewSettings settings;
    const bool read =
        member(object, "amounts",
               [&](const JSONValue& value) {
                   const std::optional<std::string_view> text = value.stringView();
                   if (!text) return false;
                   for (ReportScale scale : {ReportScale::full, ReportScale::thousands, ReportScale::millions}) {
                       if (*text == scaleRawValue(scale)) {
                           settings.amounts = scale;
                           return true;
                       }
                   }
                   return false;
               }) &&
        member(object, "basis",
               [&](const JSONValue& value) {
                   const std::optional<std::string_view> text = value.stringView();
                   const std::optional<ReportBasis> basis = text ? enumFromName<ReportBasis>(*text) : std::nullopt;
                   if (basis) settings.basis = *basis;
                   return basis.has_value();
               }) &&
        member(object, "showsEmpty",
               [&](const JSONValue& value) {
                   const std::optional<bool> flag = value.flag();
                   if (flag) settings.showsEmpty = *flag;
                   return flag.has_value();
               }) &&
        member(object, "showsCodes",
               [&](const JSONValue& value) {
                   const std::optional<bool> flag = value.flag();
                   if (flag) settings.showsCodes = *flag;
                   return flag.has_value();
               }) &&
        member(object, "aging",
               [&](const JSONValue& value) {
                   if (value.object() == nullptr) return false;
                   try {
                       // The decoder reports a bad object by throwing; the catch turns that into
                       // the same false the other readers return.
                       settings.aging = decodeJson<AgingOptions>(value.text());
                       return true;
                   } catch (const std::exception&) {
                       return false;
                   }
               }) &&
        member(object, "comparison", [&](const JSONValue& value) {
            const std::optional<std::string_view> text = value.stringView();
            const std::optional<ReportComparison> comparison =
                text ? enumFromName<ReportComparison>(*text) : std::nullopt;
            if (comparison) settings.comparison = *comparison;
            return comparison.has_value();
        });
    if (!read) return std::nullopt;
    return settings;
}

std::string viewDefaultsKey(const Uuid& books, ReportKind kind) {
    // Uses the kind exactly as given. For the two agings to share one entry, the caller has to
    // pass the result of `optionsKey`.
    return "reportView." + books.toString() + "." + std::string(enumName(kind));
}

} // namespace kelvo::ReportSettings
