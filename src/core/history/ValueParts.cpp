#include "core/history/ValueParts.h"

#include <algorithm>
#include <exception>
#include <new>
#include <span>

#include "core/base/Error.h"
#include "core/history/RecordImage.h"
#include "core/json/JsonPullReader.h"
#include "core/json/JsonWriter.h"
#include "core/money/ExchangeRates.h"
#include "core/records/BusinessProfile.h"

namespace kelvo {
namespace {

// The image a part the value does not hold has.
constexpr std::string_view absentPart = "null";

std::string partID(std::string_view key, std::string_view part) {
    std::string id(key);
    id += '.';
    id += part;
    return id;
}

RecordChange partChange(std::string_view key, std::string_view part, std::optional<std::string> before,
                        std::optional<std::string> after) {
    return RecordChange{"settings", partID(key, part), std::move(before), std::move(after)};
}

// MARK: Rate table, by day

constexpr std::string_view reportingPart = "reporting";

// The day a part names, only when the name is the day's exact "YYYY-MM-DD" text.
std::optional<LocalDate> dayNamed(std::string_view part) {
    const auto day = LocalDate::parse(part);
    if (!day || day->toString() != part) return std::nullopt;
    return day;
}

// The rates of `day`: one run, as the table keeps its rates in date order.
std::span<const ExchangeRate> ratesOn(const std::vector<ExchangeRate>& rates, LocalDate day) {
    const auto first =
        std::partition_point(rates.begin(), rates.end(), [day](const ExchangeRate& rate) { return rate.date < day; });
    const auto last =
        std::partition_point(first, rates.end(), [day](const ExchangeRate& rate) { return rate.date == day; });
    return {first, last};
}

std::optional<std::string> dayImage(std::span<const ExchangeRate> rates) {
    if (rates.empty()) return std::string(absentPart);
    return recordImage(std::vector<ExchangeRate>(rates.begin(), rates.end()));
}

// MARK: Profile, by field

const detail::JsonFieldEntry* profileField(std::string_view key) {
    for (const detail::JsonFieldEntry& field : BusinessProfile::storedFields()) {
        if (field.key == key) return &field;
    }
    return nullptr;
}

// The profile's pictures, compared as bytes before anything is written: writing megabytes of
// Base64 twice only to find them equal would cost far more than the edit that left them alone.
struct Picture {
    std::string_view key;
    std::optional<BinaryData> BusinessProfile::*member;
};
constexpr Picture profilePictures[] = {{"appIconPNG", &BusinessProfile::appIconPNG},
                                       {"logoPNG", &BusinessProfile::logoPNG},
                                       {"logoSource", &BusinessProfile::logoSource}};

bool samePicture(std::string_view key, const BusinessProfile& from, const BusinessProfile& to) {
    for (const Picture& picture : profilePictures) {
        if (picture.key == key) return from.*picture.member == to.*picture.member;
    }
    return false;
}

// A field's value as an image; "null" when the record leaves the field out, none when the
// value cannot be written as JSON.
std::optional<std::string> fieldImage(const detail::JsonFieldEntry& field, const void* record) {
    if (field.omitted != nullptr && field.omitted(record)) return std::string(absentPart);
    try {
        JsonWriter writer(recordImageOptions);
        field.encode(writer, record);
        return writer.take();
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Whether `image` is exactly one value of the field's type.
bool readsAsField(const detail::JsonFieldEntry& field, std::string_view image) {
    BusinessProfile scratch;
    try {
        JsonPullReader reader(image);
        DecodeContext context;
        field.decode(reader, &scratch, context);
        reader.finish();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::vector<RecordChange> partChanges(std::string_view key, const RateTable& from, const RateTable& to) {
    std::vector<RecordChange> result;
    if (from == to) return result;
    const std::vector<ExchangeRate>& a = from.rates();
    const std::vector<ExchangeRate>& b = to.rates();
    // Both tables are in date order: walk them a day at a time.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        const LocalDate day = j == b.size() || (i < a.size() && a[i].date < b[j].date) ? a[i].date : b[j].date;
        std::size_t endA = i;
        while (endA < a.size() && a[endA].date == day) ++endA;
        std::size_t endB = j;
        while (endB < b.size() && b[endB].date == day) ++endB;
        const std::span<const ExchangeRate> older(a.data() + i, endA - i);
        const std::span<const ExchangeRate> newer(b.data() + j, endB - j);
        if (!std::equal(older.begin(), older.end(), newer.begin(), newer.end())) {
            result.push_back(partChange(key, day.toString(), dayImage(older), dayImage(newer)));
        }
        i = endA;
        j = endB;
    }
    if (from.reporting != to.reporting) {
        result.push_back(partChange(key, reportingPart, recordImage(from.reporting), recordImage(to.reporting)));
    }
    // Days come in date order, which is their text's order; "reporting" sorts after digits.
    return result;
}

std::optional<std::string> partImage(const RateTable& table, std::string_view part) {
    if (part == reportingPart) return recordImage(table.reporting);
    const auto day = dayNamed(part);
    if (!day) return std::nullopt;
    return dayImage(ratesOn(table.rates(), *day));
}

bool putPart(RateTable& table, std::string_view part, std::string_view image) {
    if (part == reportingPart) {
        auto reporting = readRecordImage<CurrencyCode>(image);
        if (!reporting) return false;
        table.reporting = std::move(*reporting);
        return true;
    }
    const auto day = dayNamed(part);
    if (!day) return false;
    std::vector<ExchangeRate> put;
    if (image != absentPart) {
        auto read = readRecordImage<std::vector<ExchangeRate>>(image);
        if (!read ||
            std::any_of(read->begin(), read->end(), [&](const ExchangeRate& rate) { return rate.date != *day; }))
            return false;
        put = std::move(*read);
    }
    const std::vector<ExchangeRate>& rates = table.rates();
    const std::span<const ExchangeRate> run = ratesOn(rates, *day);
    std::vector<ExchangeRate> result;
    result.reserve(rates.size() - run.size() + put.size());
    result.insert(result.end(), rates.data(), run.data());
    result.insert(result.end(), std::make_move_iterator(put.begin()), std::make_move_iterator(put.end()));
    result.insert(result.end(), run.data() + run.size(), rates.data() + rates.size());
    // Already in date order, with the day's rates in the order the image holds them.
    table = RateTable(table.reporting, std::move(result));
    return true;
}

std::vector<RecordChange> partChanges(std::string_view key, const BusinessProfile& from, const BusinessProfile& to) {
    std::vector<RecordChange> result;
    if (from == to) return result;
    // The fields are sorted by key, so the changes come sorted by id.
    for (const detail::JsonFieldEntry& field : BusinessProfile::storedFields()) {
        if (samePicture(field.key, from, to)) continue;
        auto older = fieldImage(field, &from);
        auto newer = fieldImage(field, &to);
        if (older != newer) result.push_back(partChange(key, field.key, std::move(older), std::move(newer)));
    }
    return result;
}

std::optional<std::string> partImage(const BusinessProfile& profile, std::string_view part) {
    const detail::JsonFieldEntry* field = profileField(part);
    return field != nullptr ? fieldImage(*field, &profile) : std::nullopt;
}

bool putPart(BusinessProfile& profile, std::string_view part, std::string_view image) {
    const detail::JsonFieldEntry* target = profileField(part);
    if (target == nullptr || (image != absentPart && !readsAsField(*target, image))) return false;
    // The profile's image with the one field replaced, read back as a whole.
    std::string text = "{";
    for (const detail::JsonFieldEntry& field : BusinessProfile::storedFields()) {
        const auto value = &field == target ? std::optional<std::string>(image) : fieldImage(field, &profile);
        if (!value) return false;
        if (*value == absentPart) continue;
        if (text.size() > 1) text += ',';
        text += '"';
        text += field.key;
        text += "\":";
        text += *value;
    }
    text += '}';
    auto read = readRecordImage<BusinessProfile>(text);
    if (!read) return false;
    profile = std::move(*read);
    return true;
}

} // namespace kelvo
