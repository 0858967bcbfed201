#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ChangeSet.h"

namespace kelvo {

class RateTable;
struct BusinessProfile;

/// The single values of the books that can grow large are recorded in parts, so that a change
/// costs what it changed, not the whole value: the rate table by day (one rate added to a
/// table of 20,000 records that day's rates, not the table) and the business profile by field
/// (an edit of its name does not repeat an unchanged logo).
///
/// A part is named "<key>.<part>" in "settings": "rates.reporting" and "rates.2024-03-05",
/// "profile.legalName". Its image is the JSON text of the part's own value, written like every
/// record image: the reporting currency's code, the rates of that day in their stored order, a
/// field's value. A part the value does not hold (a day without rates, an unset field) has the
/// image "null", so a part change always carries both images, as every single value's change
/// does. Changes recorded before values were split (the whole value under its key) still read,
/// compare and put back as they always did.

/// The part changes between two states of the rate table with key `key`: the reporting
/// currency when it differs and each day whose rates differ, sorted by id text. Empty when the
/// tables are equal. Compares rates and encodes only the days that differ.
[[nodiscard]] std::vector<RecordChange> partChanges(std::string_view key, const RateTable& from,
                                                    const RateTable& to);
/// The image of one part of the rate table ("reporting" or a day "YYYY-MM-DD"); none for a
/// name that is neither.
[[nodiscard]] std::optional<std::string> partImage(const RateTable& table, std::string_view part);
/// Puts a part's image into the table: the reporting currency, or the rates of a day in place
/// of that day's rates ("null" removes them), kept in date order. False, with the table
/// unchanged, for an unknown part or an image that does not read (a rate of another day, say).
bool putPart(RateTable& table, std::string_view part, std::string_view image);

/// The part changes between two states of the business profile with key `key`: one per field
/// whose stored value differs, sorted by id text; empty when the profiles are equal.
[[nodiscard]] std::vector<RecordChange> partChanges(std::string_view key, const BusinessProfile& from,
                                                    const BusinessProfile& to);
/// The image of one field of the profile, named by its books-file key; none for another name.
[[nodiscard]] std::optional<std::string> partImage(const BusinessProfile& profile, std::string_view part);
/// Puts a field's image into the profile ("null" unsets it). False, with the profile
/// unchanged, for an unknown field or an image that does not read as the field's value.
bool putPart(BusinessProfile& profile, std::string_view part, std::string_view image);

} // namespace kelvo
