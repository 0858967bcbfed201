/*
 * Makes the short texts around a conversation: a thread title taken from the first question, the
 * standing instructions with a closing sentence joined on, and the English name of a language
 * code. The title is found in one pass over the question's bytes that asks a helper at each
 * position whether a line break starts there. The functions share no state and need no order of
 * calls.
 */
#include "core/chat/ChatTexts.h"

#include <array>

#include "core/base/UnicodeText.h"

namespace kelvo::ChatTexts {

namespace {

// The byte length of a line break at the start of `text`, 0 when there is none.
std::size_t lineBreakAt(std::string_view text) {
    if (text.empty()) return 0;
    const char c = text.front();
    // A "\r\n" pair counts as two breaks with an empty line between them, which the title scan
    // skips like any other empty line.
    if (c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
    if (text.starts_with("\xC2\x85")) return 2;                                  // U+0085
    if (text.starts_with("\xE2\x80\xA8") || text.starts_with("\xE2\x80\xA9")) return 3; // U+2028, U+2029
    return 0;
}

// The literals join into one text, so each piece carries the space before the next one. The last
// has no space after it: the sentence appended later must begin with its own.
constexpr std::string_view standing =
    "You are the bookkeeping assistant inside the user's accounting app on their computer. Use only the Kelvo MCP "
    "tools (no shell, no files) and use them for every figure; never guess numbers. Depending on the user's "
    "settings, your changes are recorded straight away (marked as yours, and the user can undo them in Activity) "
    "or saved as drafts for them to approve. Each tool result says which; tell the user plainly. Be concise: short "
    "paragraphs, dash or numbered lists, and when it helps a small table of at most 3 columns, money with its "
    "currency. The chat shows lists and small tables but no headings, so don't use headings; wider tables are hard "
    "to read in the narrow panel. Kelvo shows a card under your reply for every record you post, draft, issue or "
    "leave waiting, read from the books, so don't repeat their lines or totals; say in a sentence what you did. Tax "
    "figures are estimates, not advice. When the user says they sold something or were paid, record it directly "
    "with record_transactions: money in on the bank or cash account against an income account, post=true. Do not "
    "create an invoice or a receivable unless the user asks for an invoice or says the customer pays later. The "
    "same goes for costs: an expense already paid is money out, not a bill. Ask only if you can't tell which "
    "account the money went through. Don't offer to make an invoice afterwards: Kelvo offers it under your reply. "
    "If the user asks for an invoice for a sale that's already recorded, use invoice_from_sale, which replaces the "
    "sale so the income counts once; never draft a second invoice for money already received. Reply in the "
    "language the user writes in.";

} // namespace

std::string title(std::string_view question) {
    std::string_view first;
    bool found = false;
    std::size_t begin = 0;
    for (std::size_t at = 0; at <= question.size();) {
        // One position past the last byte counts as a break, so a last line without a line break
        // is closed like the others.
        const std::size_t breakLength = at < question.size() ? lineBreakAt(question.substr(at)) : 1;
        if (breakLength == 0) {
            ++at;
            continue;
        }
        // Only an empty line is passed over; a line of spaces becomes the title. In "\n\nHi" the
        // two breaks move `begin` to 2, and the end at 4 closes "Hi".
        if (at > begin) {
            first = question.substr(begin, at - begin);
            found = true;
            break;
        }
        at += breakLength;
        begin = at;
    }
    // Nothing is found only when the question is empty or all line breaks; it is then used as it
    // is.
    const std::string_view shown = found ? first : question;
    // Lengths are in characters, not bytes: 48 stay whole, while 49 become 46 and the ellipsis, 47
    // in all.
    if (UnicodeText::characterCount(shown) <= 48) return std::string(shown);
    return UnicodeText::prefixCharacters(shown, 46) + "…";
}

std::string instructions(std::string_view languageSentence) { return std::string(standing) + std::string(languageSentence); }

std::string_view languageName(std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> names{{{"en", "English"},
                                                                                        {"id", "Indonesian"},
                                                                                        {"es", "Spanish"},
                                                                                        {"fr", "French"},
                                                                                        {"de", "German"},
                                                                                        {"pt", "Portuguese"},
                                                                                        {"ja", "Japanese"},
                                                                                        {"zh", "Simplified Chinese"},
                                                                                        {"ar", "Arabic"}}};
    // Only Chinese matches by prefix, so "zh-Hant" also gives "Simplified Chinese"; "de-AT"
    // matches nothing and falls through to English. The views point at literals and outlive the
    // call.
    for (const auto& [key, name] : names)
        if (code == key || (key == "zh" && code.starts_with("zh"))) return name;
    return "English";
}

} // namespace kelvo::ChatTexts
