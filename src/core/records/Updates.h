#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonCoding.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// What the update feed offers: the newest version of the program and where to get it. The
/// update check decodes the feed's JSON object into one and offers the update when
/// `isNewer(feed.version, runningVersion)`.
struct UpdateFeed {
    /// The version on offer, as numbers separated by dots (for example 1.4.2).
    std::string version;
    /// The address where the new version can be had: an absolute https address (a feed
    /// with any other text there does not read, so the program never opens a local file or
    /// another scheme a feed names).
    std::string url;
    /// When it was released, free text as the feed writes it.
    std::optional<std::string> released;
    /// The release notes, one text per item.
    std::optional<std::vector<std::string>> notes;

    /// Whether `text` is an absolute https address: the scheme (any letter case), "://",
    /// a host part that is not empty, and no blank or control character anywhere.
    [[nodiscard]] static bool isWebAddress(std::string_view text) noexcept;

    /// Whether `version` is newer than `than`. Each text is read as its runs of number
    /// characters (everything else separates them: "1.10", "rel1.10" and "1.10 beta" all give
    /// 1 and 10); a run with a number character other than 0 to 9 is dropped. The parts are then
    /// compared as whole numbers from the left, a part missing in the shorter list counting as
    /// 0. Parts of any length compare exactly (as digit strings), so a huge part never
    /// overflows. Never fails: a text without digits compares as 0.
    [[nodiscard]] static bool isNewer(std::string_view version, std::string_view than);

    /// All four fields equal.
    friend bool operator==(const UpdateFeed&, const UpdateFeed&) = default;

    /// JSON: "version" and "url" (strings) required, the url a web address (`isWebAddress`);
    /// "released" (string) and "notes" (array of strings) may be missing or null and are left
    /// out while none. Other keys are ignored.
    static constexpr auto jsonFields() {
        using U = UpdateFeed;
        return jsonFieldList(jsonRequired<&U::version>("version"), jsonRequired<&U::url>("url"),
                             jsonDefaulted<&U::released>("released"), jsonDefaulted<&U::notes>("notes"));
    }
};

/// The fields of `jsonFields`, with the url checked on reading.
template <>
struct JsonCoding<UpdateFeed> {
    static void encode(JsonWriter& writer, const UpdateFeed& feed);
    static UpdateFeed decode(JsonPullReader& reader, DecodeContext& context);
};

} // namespace kelvo

/// Hashes the fields in order, each optional one preceded by whether it is present.
template <>
struct std::hash<kelvo::UpdateFeed> {
    [[nodiscard]] std::size_t operator()(const kelvo::UpdateFeed& feed) const noexcept;
};
