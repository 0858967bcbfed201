#include "core/import/StatementEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/books/LocalizedName.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// The currencies of the Arab states, whose banks write Windows-1256 where they write no UTF-8.
constexpr std::array<std::string_view, 17> arabCurrencies = {"AED", "BHD", "DZD", "EGP", "IQD", "JOD",
                                                             "KWD", "LBP", "LYD", "MAD", "OMR", "QAR",
                                                             "SAR", "SDG", "SYP", "TND", "YER"};

// What a character beyond ASCII is to the script of an encoding.
enum class Kind : std::uint8_t { letter, neutral, foreign };

bool within(UChar32 c, UChar32 first, UChar32 last) { return c >= first && c <= last; }

// Symbols and Latin letters any statement may carry whatever its script: the Latin-1 and Latin
// Extended blocks (a name, "°", "×"; Windows-1256 writes French letters where Windows-1252 does),
// punctuation, currency signs, arrows, mathematical and technical signs, enclosed numbers, box
// drawing and geometric shapes.
bool neutral(UChar32 c) {
    return within(c, 0x00A0, 0x024F) || within(c, 0x2000, 0x23FF) || within(c, 0x2460, 0x27BF);
}

Kind kindOf(UChar32 c, StatementEncoding encoding) {
    if (encoding == StatementEncoding::windows1256) {
        if (within(c, 0x0600, 0x06FF) || within(c, 0x0750, 0x077F) || within(c, 0xFB50, 0xFDFF) ||
            within(c, 0xFE70, 0xFEFF))
            return Kind::letter;
    } else if (within(c, 0x3000, 0x30FF) || within(c, 0x31F0, 0x31FF) || within(c, 0x3400, 0x4DBF) ||
               within(c, 0x4E00, 0x9FFF) || within(c, 0xF900, 0xFAFF) || within(c, 0xFF01, 0xFFEE) ||
               within(c, 0x20000, 0x3134F)) {
        // Kanji and hanzi, kana, the ideographic punctuation, and the full- and half-width forms
        // Japanese and Chinese texts write ("ＡＴＭ", the half-width kana of payers' names).
        return Kind::letter;
    }
    return neutral(c) ? Kind::neutral : Kind::foreign;
}

// A Latin letter, or a letter or sign of the Latin-1 and Latin Extended blocks: what stands
// beside a script's letters where Latin text was decoded in that script's encoding.
bool latin(UChar32 c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || within(c, 0x00A1, 0x024F); }

const char* converterName(StatementEncoding encoding) {
    switch (encoding) {
    case StatementEncoding::shiftJIS: return "windows-31j";
    case StatementEncoding::gb18030: return "gb18030";
    case StatementEncoding::windows1256: return "windows-1256";
    case StatementEncoding::none: break;
    }
    return nullptr;
}

// Whether `text` reads as words of the script of `encoding` (see `decodedIn`). One pass, keeping
// only the character before and whether the letter before it still waits for its neighbour.
bool readsAsScript(const std::string& text, StatementEncoding encoding) {
    std::size_t letters = 0;
    std::size_t glued = 0; // letters beside a Latin letter or sign
    std::size_t run = 0;
    std::size_t longestRun = 0;
    UChar32 before = ' ';
    bool waiting = false; // `before` is a letter with no Latin one before it
    const auto size = static_cast<std::int64_t>(text.size());
    for (std::int64_t at = 0; at < size;) {
        UChar32 c = 0;
        U8_NEXT(text.data(), at, size, c);
        const Kind kind = c < 0x80 ? Kind::neutral : kindOf(c, encoding);
        if (kind == Kind::foreign) return false;
        if (waiting && latin(c)) ++glued;
        waiting = false;
        if (kind == Kind::letter) {
            ++letters;
            longestRun = std::max(longestRun, ++run);
            if (latin(before)) {
                ++glued;
            } else {
                waiting = true;
            }
        } else {
            run = 0;
        }
        before = c;
    }
    return longestRun >= 2 && glued * 4 <= letters;
}

} // namespace

StatementEncoding statementEncoding(const Workspace& books) {
    const std::string& currency = books.reporting.rawValue();
    if (currency == "JPY") return StatementEncoding::shiftJIS;
    if (currency == "CNY") return StatementEncoding::gb18030;
    if (std::find(arabCurrencies.begin(), arabCurrencies.end(), currency) != arabCurrencies.end())
        return StatementEncoding::windows1256;
    const std::optional<std::string>& own = books.profile.documentLanguage;
    const std::string language = own && !own->empty() && *own != "system" ? *own : interfaceLanguage();
    if (language == "ja" || language.starts_with("ja-")) return StatementEncoding::shiftJIS;
    if (language == "zh" || language.starts_with("zh-")) return StatementEncoding::gb18030;
    if (language == "ar" || language.starts_with("ar-")) return StatementEncoding::windows1256;
    return StatementEncoding::none;
}

std::optional<std::string> strictlyDecoded(std::string_view bytes, const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(name, &status), &ucnv_close);
    if (U_FAILURE(status)) return std::nullopt;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string result;
    result.reserve(bytes.size());
    // Read a slice at a time, so that a large file never stands twice in UTF-16; a pair of
    // surrogates cut by the slice's end is carried into the next one.
    std::vector<UChar> units(1u << 16);
    const char* source = bytes.data();
    const char* const end = source + bytes.size();
    std::size_t carried = 0;
    for (;;) {
        UChar* target = units.data() + carried;
        status = U_ZERO_ERROR;
        ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source, end, nullptr, true, &status);
        auto written = static_cast<std::size_t>(target - units.data());
        const bool more = status == U_BUFFER_OVERFLOW_ERROR;
        if (!more && U_FAILURE(status)) return std::nullopt;
        carried = more && written > 0 && U16_IS_LEAD(units[written - 1]) ? 1 : 0;
        written -= carried;
        icu::UnicodeString(false, units.data(), static_cast<std::int32_t>(written)).toUTF8String(result);
        if (!more) return result;
        if (carried) units[0] = units[written];
    }
}

std::optional<std::string> decodedIn(std::string_view bytes, StatementEncoding encoding) {
    const char* name = converterName(encoding);
    if (name == nullptr) return std::nullopt;
    std::optional<std::string> text = strictlyDecoded(bytes, name);
    if (!text || !readsAsScript(*text, encoding)) return std::nullopt;
    return text;
}

} // namespace kelvo
