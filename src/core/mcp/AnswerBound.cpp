/*
 * Shortens long texts to a bound counted in characters, not bytes, and appends a note on what was
 * left out. An answer passes two stages: `bounded` rebuilds the value with each string in it cut
 * on its own, then `boundedAnswer` cuts the written result as a whole. Both use the same `cut`
 * helper with different constants. Nothing is kept between calls, so reading on counts again from
 * the start of the text.
 */
#include "core/mcp/AnswerBound.h"

#include <cmath>

#include "core/agent/AgentTool.h"

namespace kelvo::AnswerBound {
namespace {

// The byte where the `count`th character of `text` starts (the size when it has fewer), and
// in `counted` how many characters come before it.
std::size_t byteOfCharacter(std::string_view text, std::size_t count, std::size_t& counted) {
    counted = 0;
    std::size_t at = 0;
    while (at < text.size() && counted < count) {
        // The first byte is stepped over unchecked and its continuation bytes follow, so `at`
        // never rests inside a character: for "aéb" and a count of 2 it ends at byte 3.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        ++counted;
    }
    return at;
}

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// What is cut: a text in an answer, or the answer itself.
struct Cut {
    std::size_t bound;
    std::string_view what;     // "text", "answer"
    std::string_view argument; // the reading tools' argument that reads on
};

constexpr Cut textCut{longestText, "text", argument};
constexpr Cut answerCut{longestAnswer, "answer", answerArgument};

// `text` as the answer shows it: whole when it is within the bound, else its part from `from`
// and the note.
std::string cut(std::string_view text, std::size_t from, bool readsOn, const Cut& cut) {
    // Most texts are short: only those with more bytes than the bound's characters are counted.
    if (text.size() <= cut.bound) return std::string(text);
    const std::size_t total = characters(text);
    // More bytes than the bound can still be few enough characters: 6,000 two-byte letters take
    // 12,000 bytes. A text that fits comes whole whatever `from` is.
    if (total <= cut.bound) return std::string(text);
    std::size_t skipped = 0;
    // A `from` past the end stops at the text's size, which leaves `rest` empty and `skipped`
    // equal to `total`.
    const std::size_t start = readsOn ? byteOfCharacter(text, from, skipped) : 0;
    std::size_t shown = 0;
    const std::string_view rest = text.substr(start);
    const std::string_view part = rest.substr(0, byteOfCharacter(rest, cut.bound, shown));
    // The first character not shown, counted from 0. With 25,000 characters read from 10,000,
    // `next` is 20,000 and the note names 10000 to 19999.
    const std::size_t next = skipped + shown;
    const std::string all = std::to_string(total);
    const std::string what(cut.what);
    const std::string reader(cut.argument);
    std::string note;
    if (next < total) {
        note = "[Cut: the " + what + " has " + all + " characters; shown are characters " + std::to_string(skipped) +
               " to " + std::to_string(next - 1) + ". ";
        if (readsOn) {
            note += "Call this tool again with the same arguments and " + reader + " " + std::to_string(next) +
                    " to read on.]";
        } else if (cut.what == textCut.what) {
            note += "A reading tool that shows this text reads on with " + reader + " " + std::to_string(next) + ".]";
        } else {
            note += "The rest is left out; a reading tool shows it.]";
        }
    } else if (shown == 0) {
        // Handled before the closing case because `next - 1` would lie before `skipped` here.
        note = "[The " + what + " has " + all + " characters: none is left from character " + std::to_string(skipped) +
               ".]";
    } else {
        note = "[The end of the " + what + ": characters " + std::to_string(skipped) + " to " +
               std::to_string(next - 1) + " of " + all + ".]";
    }
    // The note comes on top of the bound, so a text already cut would be cut again if it passed
    // through here twice.
    std::string out;
    out.reserve(part.size() + note.size() + 1);
    out.append(part).append("\n").append(note);
    return out;
}

} // namespace

// The figures are typed out, so they must be changed together with `longestText` and
// `longestAnswer`.
std::string description(bool readsOn) {
    return readsOn ? " Texts in the answer longer than 10,000 characters are cut, and the answer itself past 50,000 "
                     "characters, each with a note of its full length; text_from and answer_from read on."
                   : " Texts in the answer longer than 10,000 characters are cut, and the answer itself past 50,000 "
                     "characters, each with a note of its full length.";
}

JSONValue argumentSchema() {
    return JSONValue::makeObject(
        {{"type", "integer"},
         {"minimum", 0},
         {"description", "Optional: the character to show long texts from, as the note after a cut text says. "
                         "Default 0."}});
}

JSONValue answerArgumentSchema() {
    return JSONValue::makeObject(
        {{"type", "integer"},
         {"minimum", 0},
         {"description", "Optional: the character to show a long answer from, as the note after a cut answer says. "
                         "Default 0."}});
}

std::size_t from(const JSONValue* value, std::string_view name) {
    if (value == nullptr || value->isNull()) return 0;
    const std::optional<double> number = value->number();
    // The floor test refuses 2.5 but takes 3.0; the upper limit keeps the value exact as a double
    // and the cast in range.
    if (!number || *number < 0 || std::floor(*number) != *number || *number > 1e15) {
        throw ToolError(std::string(name) + " must be a whole number of 0 or more");
    }
    return static_cast<std::size_t>(*number);
}

// The same `from` applies to every string at any depth; object keys are copied uncut.
JSONValue bounded(const JSONValue& answer, std::size_t from, bool readsOn) {
    switch (answer.kind()) {
    case JSONValue::Kind::string: return JSONValue(cut(*answer.stringView(), from, readsOn, textCut));
    case JSONValue::Kind::array: {
        JSONValue::Array elements;
        elements.reserve(answer.array()->size());
        for (const JSONValue& element : *answer.array()) elements.push_back(bounded(element, from, readsOn));
        return JSONValue(std::move(elements));
    }
    case JSONValue::Kind::object: {
        JSONValue::Object members;
        for (const auto& [key, value] : *answer.object())
            members.emplace_hint(members.end(), key, bounded(value, from, readsOn));
        return JSONValue(std::move(members));
    }
    default: return answer;
    }
}

// The cut goes by character count alone, so it can fall in the middle of a value.
std::string boundedAnswer(std::string_view text, std::size_t from, bool readsOn) {
    return cut(text, from, readsOn, answerCut);
}

} // namespace kelvo::AnswerBound
