/*
 * Decides whether an offered version is newer than another and whether its download address is
 * acceptable, and reads, writes and hashes the feed that carries both. Version texts are cut into
 * digit strings without leading zeros, which are compared pair by pair without ever being
 * converted to integers. Decoding fills a feed first and then refuses it if the address check
 * fails, so a caller of `decode` gets a feed only with an accepted url.
 */
#include "core/records/Updates.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <compare>
#include <cstdint>

#include "core/base/HashCombine.h"
#include "core/json/DecodingError.h"

namespace kelvo {

namespace {

// Whether a code point is a number character (general category Nd, Nl or No: "7", "٣", "Ⅻ", "½").
bool isNumberCharacter(UChar32 codePoint) {
    const auto type = u_charType(codePoint);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

// The whole-number parts of a version text, each as its digits without leading zeros (so "0"
// and "007" give "" and "7"): runs of number characters, the rest separating them; a run
// holding a number character other than 0 to 9 is dropped. Views into `text`.
std::vector<std::string_view> versionParts(std::string_view text) {
    std::vector<std::string_view> parts;
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t index = 0;
    // -1 means that no run is open.
    std::int32_t runStart = -1;
    bool asciiRun = true;
    // Closes the open run, if any, and resets the state for the next one. The run's end is
    // exclusive.
    const auto endRun = [&](std::int32_t runEnd) {
        if (runStart < 0) return;
        if (asciiRun) {
            std::string_view digits =
                text.substr(static_cast<std::size_t>(runStart), static_cast<std::size_t>(runEnd - runStart));
            // For "000" the search finds nothing and returns npos, which `min` cuts to 3, leaving
            // an empty view; without it the removal would go past the end.
            digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
            parts.push_back(digits);
        }
        runStart = -1;
        asciiRun = true;
    };
    while (index < length) {
        const std::int32_t start = index;
        UChar32 codePoint = 0;
        // Moves `index` past the whole code point, which is why `start` is saved first. Malformed
        // UTF-8 gives a negative value and so acts as a separator.
        U8_NEXT(text.data(), index, length, codePoint);
        if (codePoint >= 0 && isNumberCharacter(codePoint)) {
            if (runStart < 0) runStart = start;
            // One foreign digit spoils the whole run: "1٣" adds no part at all, not even 1.
            asciiRun = asciiRun && codePoint >= '0' && codePoint <= '9';
        } else {
            endRun(start);
        }
    }
    // A run that reaches the end of the text has no separator after it to close it.
    endRun(length);
    return parts;
}

// Compares two whole numbers given as digits without leading zeros.
std::strong_ordering compareDigits(std::string_view a, std::string_view b) {
    // Without leading zeros the longer number is the larger, so "10" beats "9"; at equal length,
    // text order is numeric order.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
}

} // namespace

bool UpdateFeed::isWebAddress(std::string_view text) noexcept {
    // Changes ASCII letters only, independent of the locale. The prefix itself must be given in
    // lower case.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto startsWith = [&](std::string_view prefix) {
        if (text.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (lower(text[i]) != prefix[i]) return false;
        }
        return true;
    };
    // Only https: a plain http link could be changed on its way to the user.
    if (!startsWith("https://")) return false;
    constexpr std::size_t schemeEnd = 8;
    const auto blankOrControl = [](char c) {
        // Where `char` is signed, the bytes of non-ASCII UTF-8 text are negative and would pass
        // for control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    };
    if (std::any_of(text.begin(), text.end(), blankOrControl)) return false;
    const std::string_view rest = text.substr(schemeEnd);
    // The host part ends at the first of these characters, or at the end of the text if there is
    // none.
    const std::size_t hostEnd = std::min(rest.find_first_of("/?#\\"), rest.size());
    std::string_view host = rest.substr(0, hostEnd);
    // Drops user information up to the last "@", so "user@" alone leaves an empty host and is
    // refused, as is a bare port such as ":443".
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    return !host.empty() && host.front() != ':';
}

bool UpdateFeed::isNewer(std::string_view version, std::string_view than) {
    const std::vector<std::string_view> mine = versionParts(version);
    const std::vector<std::string_view> theirs = versionParts(than);
    const std::size_t count = std::max(mine.size(), theirs.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view a = i < mine.size() ? mine[i] : std::string_view();
        // An empty view is also what a part of 0 becomes, so "1" and "1.0" compare equal.
        const std::string_view b = i < theirs.size() ? theirs[i] : std::string_view();
        const auto order = compareDigits(a, b);
        // The first difference decides: 1.10 against 1.9 is settled at 10 over 9, and later parts
        // are not looked at.
        if (order != 0) return order > 0;
    }
    return false;
}

void JsonCoding<UpdateFeed>::encode(JsonWriter& writer, const UpdateFeed& feed) {
    static constexpr auto fields = UpdateFeed::jsonFields();
    writer.beginObject();
    detail::encodeFields(writer, &feed, fields.entries.data(), fields.entries.size());
    writer.endObject();
}

UpdateFeed JsonCoding<UpdateFeed>::decode(JsonPullReader& reader, DecodeContext& context) {
    static constexpr auto fields = UpdateFeed::jsonFields();
    UpdateFeed feed;
    detail::decodeFields(reader, &feed, fields.entries.data(), fields.entries.size(), context);
    if (!UpdateFeed::isWebAddress(feed.url)) {
        DecodingError error(DecodingErrorCase::invalidValue, "expected an https address");
        error.prependKey("url");
        throw error;
    }
    return feed;
}

} // namespace kelvo

std::size_t std::hash<kelvo::UpdateFeed>::operator()(const kelvo::UpdateFeed& feed) const noexcept {
    std::size_t seed = 0;
    const std::hash<std::string> text;
    kelvo::hashCombine(seed, text(feed.version));
    kelvo::hashCombine(seed, text(feed.url));
    kelvo::hashOptional(seed, feed.released);
    // Mixing in the presence keeps missing notes (0) distinct from an empty list (1), which also
    // compare as different.
    kelvo::hashCombine(seed, feed.notes.has_value() ? 1 : 0);
    if (feed.notes) {
        for (const std::string& note : *feed.notes) kelvo::hashCombine(seed, text(note));
    }
    return seed;
}
