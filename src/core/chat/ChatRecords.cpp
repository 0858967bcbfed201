/*
 * Maps chat messages and their parts to JSON, finds a message's records, decisions and steps by
 * id, and prepares the texts shown for steps. inputText and resultText start from a value that may
 * be absent, reduce it to text and pass it through clip, the common length limit. For inputs,
 * masking comes before clipping, because JSON that has been cut would no longer parse. The two
 * withoutSecrets overloads call each other, so JSON held as text inside JSON is searched too. The
 * lookups return pointers into the message's own lists.
 */
#include "core/chat/ChatRecords.h"

#include <algorithm>
#include <cmath>

#include "core/base/UnicodeText.h"
#include "core/chat/ReplyBaseline.h"

namespace kelvo {

// The quoted keys are the written form and are independent of the member names: a member can be
// renamed freely, but a changed key no longer matches JSON written earlier.
constexpr auto ChatStep::jsonFields() {
    return jsonFieldList(jsonRequired<&ChatStep::id>("id"), jsonRequired<&ChatStep::tool>("tool"),
                         jsonRequired<&ChatStep::done>("done"), jsonDefaulted<&ChatStep::failed>("failed"),
                         jsonDefaulted<&ChatStep::input>("input"), jsonDefaulted<&ChatStep::result>("result"),
                         jsonDefaulted<&ChatStep::error>("error"));
}

constexpr auto ChatRecord::jsonFields() {
    return jsonFieldList(jsonRequired<&ChatRecord::id>("id"), jsonRequired<&ChatRecord::kind>("kind"),
                         jsonRequired<&ChatRecord::number>("number"), jsonRequired<&ChatRecord::title>("title"),
                         jsonDefaulted<&ChatRecord::arguments>("arguments"), jsonDefaulted<&ChatRecord::reason>("reason"),
                         jsonDefaulted<&ChatRecord::tool>("tool"), jsonDefaulted<&ChatRecord::amount>("amount"),
                         jsonDefaulted<&ChatRecord::currency>("currency"), jsonDefaulted<&ChatRecord::date>("date"));
}

constexpr auto ChatDecision::jsonFields() {
    return jsonFieldList(jsonRequired<&ChatDecision::id>("id"), jsonRequired<&ChatDecision::result>("result"),
                         jsonDefaulted<&ChatDecision::changeID>("changeID"), jsonDefaulted<&ChatDecision::note>("note"),
                         jsonRequired<&ChatDecision::date>("date"));
}

constexpr auto ChatMessage::jsonFields() {
    return jsonFieldList(
        jsonRequired<&ChatMessage::id>("id"), jsonRequired<&ChatMessage::role>("role"),
        jsonRequired<&ChatMessage::text>("text"), jsonRequired<&ChatMessage::tools>("tools"),
        jsonRequired<&ChatMessage::draftEntryIDs>("draftEntryIDs"),
        jsonRequired<&ChatMessage::draftDocumentIDs>("draftDocumentIDs"),
        jsonDefaulted<&ChatMessage::postedEntryIDs>("postedEntryIDs"),
        jsonDefaulted<&ChatMessage::issuedDocumentIDs>("issuedDocumentIDs"),
        jsonDefaulted<&ChatMessage::pendingChangeIDs>("pendingChangeIDs"), jsonDefaulted<&ChatMessage::steps>("steps"),
        jsonDefaulted<&ChatMessage::thinking>("thinking"), jsonDefaulted<&ChatMessage::seconds>("seconds"),
        jsonDefaulted<&ChatMessage::model>("model"), jsonDefaulted<&ChatMessage::stopped>("stopped"),
        jsonDefaulted<&ChatMessage::changedBeforeStop>("changedBeforeStop"), jsonDefaulted<&ChatMessage::cost>("cost"),
        jsonDefaulted<&ChatMessage::limit>("limit"), jsonDefaulted<&ChatMessage::mode>("mode"),
        jsonDefaulted<&ChatMessage::agent>("agent"), jsonDefaulted<&ChatMessage::records>("records"),
        jsonDefaulted<&ChatMessage::decisions>("decisions"));
}

// These stay below the jsonFields bodies, since a deduced return type cannot be used before its
// definition.
template struct RecordCoding<ChatStep>;
template struct RecordCoding<ChatRecord>;
template struct RecordCoding<ChatDecision>;
template struct RecordCoding<ChatMessage>;

ChatMessage ChatMessage::make(Role role, std::string text) {
    ChatMessage message;
    message.role = role;
    message.text = std::move(text);
    return message;
}

// Null both without a list and without a match. The pointer is good only until records is replaced
// or resized.
const ChatRecord* ChatMessage::record(const Uuid& id) const {
    if (!records) return nullptr;
    const auto found = std::find_if(records->begin(), records->end(), [&](const ChatRecord& r) { return r.id == id; });
    return found == records->end() ? nullptr : &*found;
}

const ChatDecision* ChatMessage::decision(const Uuid& id) const {
    if (!decisions) return nullptr;
    // Searched from the back, so the latest decision wins if a list holds several for one id.
    const auto found =
        std::find_if(decisions->rbegin(), decisions->rend(), [&](const ChatDecision& d) { return d.id == id; });
    return found == decisions->rend() ? nullptr : &*found;
}

// Replaces an earlier decision with the same id and puts the new one last, creating the list if
// there was none. Pointers from decision() do not survive this call.
void ChatMessage::decide(ChatDecision decision) {
    std::vector<ChatDecision> kept = decisions.value_or(std::vector<ChatDecision>{});
    std::erase_if(kept, [&](const ChatDecision& d) { return d.id == decision.id; });
    kept.push_back(std::move(decision));
    decisions = std::move(kept);
}

// Overwrites the lists instead of adding to them, so the outcome has to cover the whole reply.
// Text, steps and decisions are left alone.
void ChatMessage::record(const ReplyOutcome& outcome) {
    draftEntryIDs = outcome.draftEntryIDs;
    draftDocumentIDs = outcome.draftDocumentIDs;
    postedEntryIDs = outcome.postedEntryIDs;
    issuedDocumentIDs = outcome.issuedDocumentIDs;
    pendingChangeIDs = outcome.pendingChangeIDs;
    records = outcome.records;
}

// The step is writable, so a caller can update it in place; adding a step may move the list and
// leave the pointer dangling.
ChatStep* ChatMessage::step(std::string_view id) {
    if (!steps) return nullptr;
    const auto found = std::find_if(steps->begin(), steps->end(), [&](const ChatStep& s) { return s.id == id; });
    return found == steps->end() ? nullptr : &*found;
}

// Display texts of steps.

namespace {

std::string compact(const JSONValue& value) { return value.text(); }

// The text a number of a result list stands for: whole numbers as integer digits, others in
// the shortest form that reads back (what `JSONValue::string` gives); non-finite numbers as
// their JSON text.
std::string numberText(const JSONValue& number) { return number.string().value_or(compact(number)); }

// `text` replaced by its compact JSON, secrets masked, when it parses as JSON.
std::string normalised(std::string text) {
    try {
        return compact(ChatStep::withoutSecrets(JSONValue::parse(text)));
    } catch (const std::exception&) {
        // Plain prose lands here, since it does not parse as JSON, and is returned as it came.
        return text;
    }
}

// Whether `text` may name a secret: it holds "assword" (the letter case of the first letter
// left open), which every name `withoutSecrets` masks holds.
bool mayHoldSecret(std::string_view text) { return text.find("assword") != std::string_view::npos; }

// Matches inside longer names too, so "dbPassword" counts. Only ASCII letters are lowered.
bool namesSecret(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find("password") != std::string::npos;
}

} // namespace

std::string ChatStep::clip(std::string_view text) {
    // A character takes at least one byte, so a text whose byte size is within the limit needs no
    // character count.
    if (text.size() <= limit || UnicodeText::characterCount(text) <= limit) return std::string(text);
    // The ellipsis takes the last place: under a limit of 10, a text of 11 characters keeps 9 and
    // gains the mark.
    return UnicodeText::prefixCharacters(text, limit - 1) + "…";
}

std::optional<std::string> ChatStep::inputText(const JSONValue* value) {
    if (!value || value->isNull()) return std::nullopt;
    if (const auto text = value->stringView()) {
        const std::string_view trimmed = UnicodeText::trimmingWhitespace(*text);
        // A text of blanks alone counts as no input, the same as an absent or null value.
        if (trimmed.empty()) return std::nullopt;
        return clip(normalised(std::string(trimmed)));
    }
    return clip(compact(withoutSecrets(*value)));
}

JSONValue ChatStep::withoutSecrets(const JSONValue& value) {
    if (const JSONValue::Object* members = value.object()) {
        JSONValue::Object masked;
        for (const auto& [name, member] : *members) {
            // The whole value is replaced, even when it is an object or a list. Null stays null,
            // so an unset password does not look like a given one.
            if (namesSecret(name) && !member.isNull())
                masked.emplace(name, JSONValue(std::string(hiddenSecret)));
            else
                masked.emplace(name, withoutSecrets(member));
        }
        return JSONValue(std::move(masked));
    }
    if (const JSONValue::Array* elements = value.array()) {
        JSONValue::Array masked;
        masked.reserve(elements->size());
        for (const JSONValue& element : *elements) masked.push_back(withoutSecrets(element));
        return JSONValue(std::move(masked));
    }
    // A string can hold JSON of its own, such as {"password":"x"}. The text overload parses it,
    // masks it and writes it back as a string.
    if (const auto text = value.stringView(); text && mayHoldSecret(*text)) return JSONValue(withoutSecrets(std::string(*text)));
    return value;
}

std::string ChatStep::withoutSecrets(std::string text) {
    if (!mayHoldSecret(text)) return text;
    try {
        const JSONValue parsed = JSONValue::parse(text);
        // Only objects and lists are rewritten; a JSON string or number standing alone keeps its
        // spelling.
        if (!parsed.object() && !parsed.array()) return text;
        return compact(withoutSecrets(parsed));
    } catch (const std::exception&) {
        return text;
    }
}

std::optional<std::string> ChatStep::resultText(const JSONValue* value) {
    if (!value || value->isNull()) return std::nullopt;
    if (value->object()) {
        // The content may be a text, a list or another object, so it goes through this method
        // again. Null counts as absent.
        if (const JSONValue* content = (*value)["content"]; content && !content->isNull()) return resultText(content);
        const JSONValue* structured = (*value)["structured_content"];
        // The second spelling is read only when the first is missing. An object with no usable
        // value under either is shown whole.
        if (!structured) structured = (*value)["structuredContent"];
        if (structured && !structured->isNull()) return clip(compact(*structured));
        return clip(compact(*value));
    }
    std::vector<std::string> pieces;
    if (const auto* elements = value->array()) {
        // Strings, numbers and objects with a string or number under "text" give a piece each.
        // Other elements add nothing, so a list made only of them ends as no result.
        for (const JSONValue& element : *elements) {
            if (const auto text = element.stringView()) {
                pieces.emplace_back(*text);
            } else if (element.kind() == JSONValue::Kind::number) {
                pieces.push_back(numberText(element));
            } else if (const JSONValue* text = element["text"]) {
                if (const auto words = text->stringView())
                    pieces.emplace_back(*words);
                else if (text->kind() == JSONValue::Kind::number)
                    pieces.push_back(numberText(*text));
            }
        }
    } else if (const auto text = value->stringView()) {
        pieces.emplace_back(*text);
    } else {
        pieces.push_back(compact(*value));
    }
    std::string joined;
    bool first = true;
    for (const std::string& piece : pieces) {
        // The flag places the line feeds, not the index, because a skipped piece must not leave an
        // empty line: "Books: A", "ok" and 3 give "ok" and "3" on two lines.
        if (piece.starts_with("Books: ")) continue;
        if (!first) joined += '\n';
        joined += piece;
        first = false;
    }
    std::string text = withoutBooksLine(joined);
    // Nothing is left when, for example, the only piece was a books line.
    if (text.empty()) return std::nullopt;
    return clip(normalised(std::move(text)));
}

std::string ChatStep::withoutBooksLine(std::string_view text) {
    std::string_view kept = text;
    const std::size_t lastBreak = text.rfind('\n');
    // Only a last line that follows a break is cut: "Done" with "Books: A" on the next line
    // becomes "Done". A text without a break is kept whole; resultText has already dropped pieces
    // that begin this way.
    if (lastBreak != std::string_view::npos && text.substr(lastBreak + 1).starts_with("Books: "))
        kept = text.substr(0, lastBreak);
    return std::string(UnicodeText::trimmingWhitespace(kept));
}

} // namespace kelvo
