/*
 * Trims, composes, case-maps, folds and cuts UTF-8 text so that typed and shown text can be
 * compared. Trimming and white-space removal step through the bytes by code point and keep the
 * original bytes, while composing, folding and cutting pass through ICU's UTF-16 strings; plain
 * ASCII takes a shorter path where the result allows it. `readAs` settles how one code point
 * reads, `folded` applies it to a whole text, and the comparisons work on what `folded` returns.
 * Counting and cutting by character share `characterBoundary`. The functions keep no state of
 * their own between calls.
 */
#include "core/base/UnicodeText.h"
#include "core/base/IcuText.h"

#include <algorithm>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace kelvo::UnicodeText {
namespace {

// The code point starting at byte `index` and the index just after it; ill-formed bytes give
// a negative code point and advance by one byte.
struct Step {
    UChar32 codePoint;
    std::int32_t next;
};

// `index` must lie below the size of `text`, since the macro reads a byte before it tests the
// length. The macro advances this by-value copy, which becomes `next`: for "€1" at 0 the result is
// U+20AC with `next` 3.
Step decodeAt(std::string_view text, std::int32_t index) {
    UChar32 c = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), index, length, c);
    return {c, index};
}

// The start of the code point that ends at byte `end` (exclusive) and that code point.
Step decodeBefore(std::string_view text, std::int32_t end) {
    UChar32 c = 0;
    // The macro moves `end` back to the first byte of the code point, so here `next` is a start
    // and leads towards the front. `end` must be above 0.
    U8_PREV(reinterpret_cast<const std::uint8_t*>(text.data()), 0, end, c);
    return {c, end};
}

} // namespace

bool isBlank(char32_t codePoint) {
    const auto c = static_cast<UChar32>(codePoint);
    // A tab is a control character, not a space separator, so it is named apart. The no-break
    // space is a separator and counts.
    return c == U'\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

bool isWhitespaceOrNewline(char32_t codePoint) {
    // U+2028 and U+2029 have categories of their own (line and paragraph separator), so `isBlank`
    // does not cover them.
    return isBlank(codePoint) || (codePoint >= 0x0A && codePoint <= 0x0D) || codePoint == 0x85 || codePoint == 0x2028 ||
           codePoint == 0x2029;
}

namespace {

// `text` without the code points at either end for which `trimmed` holds.
template <typename Predicate>
std::string_view trimming(std::string_view text, Predicate trimmed) {
    // Offsets are bytes. The front is cut first and the back stops at `begin`, so a text of
    // nothing but trimmed code points ends with both equal and gives an empty view. An ill-formed
    // byte stops the trimming on its side. " a " gives begin 1 and end 2, hence "a".
    std::int32_t begin = 0;
    auto end = static_cast<std::int32_t>(text.size());
    while (begin < end) {
        const Step step = decodeAt(text, begin);
        if (step.codePoint < 0 || !trimmed(static_cast<char32_t>(step.codePoint))) break;
        begin = step.next;
    }
    while (end > begin) {
        const Step step = decodeBefore(text, end);
        if (step.codePoint < 0 || !trimmed(static_cast<char32_t>(step.codePoint))) break;
        end = step.next;
    }
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

} // namespace

// The result points into `text`, so it is valid only as long as those bytes are.
std::string_view trimmingBlanks(std::string_view text) { return trimming(text, isBlank); }

std::string_view trimmingWhitespace(std::string_view text) { return trimming(text, isWhitespaceOrNewline); }

std::string removingWhitespace(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::int32_t index = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (index < length) {
        const Step step = decodeAt(text, index);
        // Ill-formed bytes are copied as they stand; testing for the negative value first keeps it
        // away from the predicate.
        if (step.codePoint < 0 || !isWhitespaceOrNewline(static_cast<char32_t>(step.codePoint))) {
            result.append(text.substr(static_cast<std::size_t>(index), static_cast<std::size_t>(step.next - index)));
        }
        index = step.next;
    }
    return result;
}

namespace {

// Marks that never show and never change how the characters around them show.
bool isInvisibleMark(UChar32 c) { return c == 0x200B || c == 0x2060 || c == 0xFEFF || c == 0x00AD; }

bool isDirectionMark(UChar32 c) { return c == 0x200E || c == 0x200F || c == 0x061C; }

bool isJoinerMark(UChar32 c) { return c == 0x200C || c == 0x200D; }

// Arabic-script digits have a class of their own (`U_ARABIC_NUMBER`) and count too, so a text with
// no letters but such digits keeps its direction marks in `asShown`.
bool isRightToLeft(UChar32 c) {
    const UCharDirection direction = u_charDirection(c);
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC || direction == U_ARABIC_NUMBER;
}

// Whether a joiner or non-joiner beside `c` can change what shows: `c` is a pictograph, or a
// letter or mark of a script whose letters join or change shape (anything but the Latin,
// Greek and Cyrillic alphabets and the characters common to all scripts).
bool shapesBesideJoiner(UChar32 c) {
    if (c < 0) return false;
    // Variation selectors are listed because their script is "inherited", which the test below
    // turns down: in a heart, U+FE0F, joiner, flame sequence the joiner's left neighbour is the
    // selector.
    if (u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) || u_hasBinaryProperty(c, UCHAR_REGIONAL_INDICATOR) ||
        (c >= 0xFE00 && c <= 0xFE0F)) {
        return true;
    }
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    if (U_FAILURE(status)) return false;
    return script != USCRIPT_LATIN && script != USCRIPT_GREEK && script != USCRIPT_CYRILLIC &&
           script != USCRIPT_COMMON && script != USCRIPT_INHERITED;
}

} // namespace

std::string hiddenMarksWritten(std::string_view text) {
    std::string written;
    written.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        // The lower bound also turns away the negative value of ill-formed bytes, which are then
        // copied unchanged.
        if (c >= 0x80 && u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
            char escape[16];
            std::snprintf(escape, sizeof escape, c > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(c));
            written += escape;
        } else {
            written.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
        }
    }
    return written;
}

std::string asShown(std::string_view text) {
    std::string composed(text);
    // ASCII text is already in NFC and holds none of the marks dropped below, so it can be
    // returned as it came.
    bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
        const icu::UnicodeString source =
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
        // Ill-formed bytes would come back as U+FFFD: such a text is kept as it is.
        bool wellFormed = true;
        for (std::int32_t at = 0; at < static_cast<std::int32_t>(text.size()) && wellFormed;) {
            const Step step = decodeAt(text, at);
            wellFormed = step.codePoint >= 0;
            at = step.next;
        }
        // `nfc` may be used only when fetching it succeeded. On failure `composed` still holds the
        // original text, and the marks are dropped from that.
        if (U_SUCCESS(status) && wellFormed) {
            const icu::UnicodeString normal = nfc->normalize(source, status);
            if (U_SUCCESS(status)) {
                composed.clear();
                normal.toUTF8String(composed);
            }
        }
    }
    if (ascii) return composed;
    const std::string_view trimmed = composed;
    // One entry for each decoding step, so the second walk over the same bytes keeps `i` and `at`
    // in step and can look at the neighbours on both sides. Ill-formed bytes enter as negative
    // values, match no mark and are kept.
    std::vector<UChar32> points;
    for (std::int32_t at = 0; at < static_cast<std::int32_t>(trimmed.size());) {
        const Step step = decodeAt(trimmed, at);
        points.push_back(step.codePoint);
        at = step.next;
    }
    // U+200F and U+061C are themselves of right-to-left classes. Without leaving them out, a stray
    // mark in a Latin text would count as right-to-left and so keep itself.
    const bool rightToLeft = std::any_of(points.begin(), points.end(), [](UChar32 c) { return c >= 0 && !isDirectionMark(c) && isRightToLeft(c); });
    std::string shown;
    shown.reserve(trimmed.size());
    std::int32_t at = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::int32_t start = at;
        at = decodeAt(trimmed, at).next;
        const UChar32 c = points[i];
        // A joiner stays when either neighbour is shaped by it: between "a" and "b" it goes,
        // between two Arabic letters or two emoji it stays.
        const bool dropped = isInvisibleMark(c) || (isDirectionMark(c) && !rightToLeft) ||
                             (isJoinerMark(c) && !(i > 0 && shapesBesideJoiner(points[i - 1])) &&
                              !(i + 1 < points.size() && shapesBesideJoiner(points[i + 1])));
        if (!dropped) shown.append(trimmed.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
    }
    return shown;
}

namespace {

// The case mapping of `text` in the root locale: ASCII by hand, the rest through ICU.
std::string caseMapped(std::string_view text, bool upper) {
    bool ascii = true;
    for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    std::string result(text);
    if (ascii) {
        const char from = upper ? 'a' : 'A';
        const char to = upper ? 'A' : 'a';
        for (char& c : result) {
            // The offset within the alphabet carries over: for upper case, 'd' - 'a' + 'A' is 'D'.
            if (c >= from && c <= from + 25) c = static_cast<char>(c - from + to);
        }
        return result;
    }
    result.clear();
    icu::UnicodeString mapped =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    if (upper) {
        // Naming the root locale keeps the result independent of the user's language; under a
        // Turkish default, "i" would become a dotted capital. The length may change, as "ß" gives
        // "SS".
        mapped.toUpper(icu::Locale::getRoot());
    } else {
        mapped.toLower(icu::Locale::getRoot());
    }
    mapped.toUTF8String(result);
    return result;
}

} // namespace

std::string lowercased(std::string_view text) { return caseMapped(text, false); }

std::string uppercased(std::string_view text) { return caseMapped(text, true); }

std::optional<char32_t> readAs(char32_t codePoint) {
    if (isBlank(codePoint)) return U' ';
    if (codePoint == 0x2019) return U'\''; // the typographic apostrophe, as a keyboard types it
    // Direction marks, embeddings and overrides (U+202A to U+202E), isolates (U+2066 to U+2069)
    // and zero-width marks. An empty result tells the caller to add nothing, which is different
    // from a space.
    const bool steersOrHasNoWidth = codePoint == 0x200E || codePoint == 0x200F || codePoint == 0x061C ||
                                    (codePoint >= 0x202A && codePoint <= 0x202E) ||
                                    (codePoint >= 0x2066 && codePoint <= 0x2069) || codePoint == 0x200B ||
                                    codePoint == 0x2060 || codePoint == 0xFEFF;
    if (steersOrHasNoWidth) return std::nullopt;
    return codePoint;
}

std::string folded(std::string_view text, bool ignoreDiacritics) {
    const icu::UnicodeString typed =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    icu::UnicodeString source;
    for (std::int32_t i = 0; i < typed.length();) {
        const UChar32 c = typed.char32At(i);
        if (const std::optional<char32_t> read = readAs(static_cast<char32_t>(c))) source.append(static_cast<UChar32>(*read));
        // A code point above U+FFFF takes two UTF-16 units, so the step must follow its length.
        i += U16_LENGTH(c);
    }
    // Decomposing splits "Ü" into "U" and U+0308, a non-spacing mark that is then skipped, so
    // "MÜLLER" becomes "MULLER" and folds to "muller". If ICU fails, the text goes on
    // undecomposed.
    if (ignoreDiacritics) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
        icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(source, status) : source;
        if (U_FAILURE(status)) decomposed = source;
        source.remove();
        for (std::int32_t i = 0; i < decomposed.length();) {
            const UChar32 c = decomposed.char32At(i);
            if (u_charType(c) != U_NON_SPACING_MARK) source.append(c);
            i += U16_LENGTH(c);
        }
    }
    return toUtf8(source.foldCase());
}

bool containsFolded(std::string_view text, std::string_view part, bool ignoreDiacritics) {
    // A `part` that folds to nothing, being empty or made up of direction marks, is found in every
    // text.
    return folded(text, ignoreDiacritics).find(folded(part, ignoreDiacritics)) != std::string::npos;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    const auto ascii = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // Both must be ASCII for the short way, because a character outside it can fold into it: the
    // Kelvin sign U+212A folds to "k". The sizes are compared first since `std::equal` reads `b`
    // for the whole length of `a`.
    if (ascii(a) && ascii(b)) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
    }
    return folded(a, false) == folded(b, false);
}

namespace {

// The boundary after `count` characters of `unicode` (its length when it has fewer), and how many
// characters were passed.
std::pair<std::int32_t, std::size_t> characterBoundary(const icu::UnicodeString& unicode, std::size_t count) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !characters) {
        // Without break data, count UTF-16 units.
        const auto length = static_cast<std::size_t>(unicode.length());
        const std::size_t seen = std::min(length, count);
        return {static_cast<std::int32_t>(seen), seen};
    }
    characters->setText(unicode);
    // Boundaries are UTF-16 offsets, not bytes of the UTF-8 text. For "a👍b" and `count` 2 they run
    // 0, 1, 3, giving {3, 2}. When the text runs out first, `boundary` stays at its end.
    std::int32_t boundary = characters->first();
    std::size_t seen = 0;
    while (seen < count) {
        const std::int32_t next = characters->next();
        if (next == icu::BreakIterator::DONE) break;
        boundary = next;
        ++seen;
    }
    return {boundary, seen};
}

} // namespace

std::size_t characterCount(std::string_view text) {
    // A count no text reaches makes the walk run to the end, so the number passed is the total.
    return characterBoundary(icu::UnicodeString::fromUTF8(text), SIZE_MAX).second;
}

std::string prefixCharacters(std::string_view text, std::size_t count) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    const std::int32_t end = characterBoundary(unicode, count).first;
    std::string out;
    unicode.tempSubString(0, end).toUTF8String(out);
    return out;
}

std::string suffixCharacters(std::string_view text, std::size_t count) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    const std::size_t total = characterBoundary(unicode, SIZE_MAX).second;
    // Returning here also keeps `total - count` from wrapping below zero. With 5 characters and
    // `count` 2, the cut falls after the third.
    if (total <= count) return std::string(text);
    const std::int32_t start = characterBoundary(unicode, total - count).first;
    std::string out;
    unicode.tempSubString(start).toUTF8String(out);
    return out;
}

} // namespace kelvo::UnicodeText
