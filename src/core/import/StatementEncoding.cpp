#include "core/import/StatementEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/ucsdet.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/books/LocalizedName.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"

namespace kelvo {

namespace {

// The currencies of the Arab states, whose banks write Windows-1256 where they write no UTF-8.
constexpr std::array<std::string_view, 17> arabCurrencies = {"AED", "BHD", "DZD", "EGP", "IQD", "JOD",
                                                             "KWD", "LBP", "LYD", "MAD", "OMR", "QAR",
                                                             "SAR", "SDG", "SYP", "TND", "YER"};
// The currencies of the countries whose banks write Cyrillic in Windows-1251.
constexpr std::array<std::string_view, 8> cyrillicCurrencies = {"RUB", "UAH", "BYN", "BGN", "RSD", "MKD", "KZT", "KGS"};

// The encodings tried, in the order that breaks a tie no detection and no preference decides.
constexpr std::array<StatementEncoding, 4> scriptEncodings = {StatementEncoding::shiftJIS, StatementEncoding::gb18030,
                                                              StatementEncoding::windows1256,
                                                              StatementEncoding::windows1251};

StatementEncoding ofCurrency(std::string_view currency) {
    if (currency == "JPY") return StatementEncoding::shiftJIS;
    if (currency == "CNY") return StatementEncoding::gb18030;
    if (std::find(arabCurrencies.begin(), arabCurrencies.end(), currency) != arabCurrencies.end())
        return StatementEncoding::windows1256;
    if (std::find(cyrillicCurrencies.begin(), cyrillicCurrencies.end(), currency) != cyrillicCurrencies.end())
        return StatementEncoding::windows1251;
    return StatementEncoding::none;
}

StatementEncoding ofLanguage(std::string_view language) {
    const auto is = [&](std::string_view code) {
        return language == code || (language.starts_with(code) && language.substr(code.size()).starts_with("-"));
    };
    if (is("ja")) return StatementEncoding::shiftJIS;
    if (is("zh")) return StatementEncoding::gb18030;
    if (is("ar")) return StatementEncoding::windows1256;
    for (const std::string_view code : {"ru", "uk", "bg", "sr", "mk", "be"}) {
        if (is(code)) return StatementEncoding::windows1251;
    }
    return StatementEncoding::none;
}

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
    if (encoding == StatementEncoding::windows1251) {
        if (within(c, 0x0400, 0x052F)) return Kind::letter;
    } else if (encoding == StatementEncoding::windows1256) {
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
// beside a script's letters where Latin text was decoded in that script's encoding. Windows-1251
// keeps the signs of Windows-1252 where they stand ("°", "«"), so there only letters count: its
// Cyrillic letters take the places of the accented ones, inside Latin words.
bool latin(UChar32 c, StatementEncoding encoding) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    if (encoding == StatementEncoding::windows1251) return within(c, 0x00C0, 0x024F) && c != 0x00D7 && c != 0x00F7;
    return within(c, 0x00A1, 0x024F);
}

const char* converterName(StatementEncoding encoding) {
    switch (encoding) {
    case StatementEncoding::shiftJIS: return "windows-31j";
    case StatementEncoding::gb18030: return "gb18030";
    case StatementEncoding::windows1256: return "windows-1256";
    case StatementEncoding::windows1251: return "windows-1251";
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
        if (waiting && latin(c, encoding)) ++glued;
        waiting = false;
        if (kind == Kind::letter) {
            ++letters;
            longestRun = std::max(longestRun, ++run);
            if (latin(before, encoding)) {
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

StatementEncoding statementEncoding(const Workspace& books, const Account* account) {
    if (account != nullptr && !account->currencies.empty()) {
        if (const StatementEncoding own = ofCurrency(account->currencies.front().rawValue());
            own != StatementEncoding::none) {
            return own;
        }
    }
    if (const StatementEncoding reporting = ofCurrency(books.reporting.rawValue());
        reporting != StatementEncoding::none) {
        return reporting;
    }
    const std::optional<std::string>& own = books.profile.documentLanguage;
    return ofLanguage(own && !own->empty() && *own != "system" ? *own : interfaceLanguage());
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

namespace {

// How likely ICU's charset detection finds each of the encodings for `bytes`: its confidence,
// 0 to 100, by `StatementEncoding`'s value. Its first megabyte says as much of a statement as
// the whole, and the detection reads every byte it is given.
std::array<std::int32_t, 5> detectionConfidences(std::string_view bytes) {
    std::array<std::int32_t, 5> confidences{};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status), &ucsdet_close);
    if (U_FAILURE(status)) return confidences;
    ucsdet_setText(detector.get(), bytes.data(), static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), 1u << 20)),
                   &status);
    std::int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status)) return confidences;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string_view name = ucsdet_getName(matches[i], &status);
        const std::int32_t confidence = ucsdet_getConfidence(matches[i], &status);
        if (U_FAILURE(status)) return confidences;
        for (const StatementEncoding encoding : scriptEncodings) {
            // ICU names Shift_JIS, GB18030 and the Windows code pages as this reader does, but
            // for CP932, which is Shift_JIS as Windows writes it.
            const std::string_view own = encoding == StatementEncoding::shiftJIS ? "Shift_JIS"
                                         : encoding == StatementEncoding::gb18030 ? "GB18030"
                                                                                  : converterName(encoding);
            auto& kept = confidences[static_cast<std::size_t>(encoding)];
            if (name == own) kept = std::max(kept, confidence);
        }
    }
    return confidences;
}

} // namespace

std::optional<std::pair<StatementEncoding, std::string>> scriptReading(std::string_view bytes,
                                                                       StatementEncoding preferred) {
    std::vector<std::pair<StatementEncoding, std::string>> readings;
    for (const StatementEncoding encoding : scriptEncodings) {
        if (std::optional<std::string> text = decodedIn(bytes, encoding)) readings.emplace_back(encoding, std::move(*text));
    }
    if (readings.size() <= 1) {
        if (readings.empty()) return std::nullopt;
        return std::move(readings.front());
    }
    const std::array<std::int32_t, 5> confidences = detectionConfidences(bytes);
    const auto confidence = [&](const auto& reading) { return confidences[static_cast<std::size_t>(reading.first)]; };
    const std::int32_t best = confidence(*std::max_element(
        readings.begin(), readings.end(), [&](const auto& a, const auto& b) { return confidence(a) < confidence(b); }));
    std::erase_if(readings, [&](const auto& reading) { return confidence(reading) < best; });
    const auto chosen = std::find_if(readings.begin(), readings.end(),
                                     [&](const auto& reading) { return reading.first == preferred; });
    return std::move(chosen != readings.end() ? *chosen : readings.front());
}

} // namespace kelvo
