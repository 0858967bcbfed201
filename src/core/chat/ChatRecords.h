#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JSONValue.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"
#include "core/mcp/ChatMode.h"

/// The records a chat thread keeps: its messages, the tool steps of a reply, snapshots of the
/// records a reply made or touched, and the user's decisions on them. Plain values, coded as
/// JSON objects whose keys are the field names (an absent optional leaves its key out).
namespace kelvo {

/// One tool call made while replying, with short display texts of its input and result.
struct ChatStep {
    /// No display text of a step is longer than this many characters.
    static constexpr std::size_t limit = 4000;

    /// The call's id as the model or agent program gave it.
    std::string id;
    std::string tool;
    bool done = false;
    std::optional<bool> failed;
    std::optional<std::string> input;
    std::optional<std::string> result;
    std::optional<std::string> error;

    /// `text` cut to 3999 characters and "…" when it is longer than `limit` characters.
    [[nodiscard]] static std::string clip(std::string_view text);
    /// The display text of a call's arguments: none for nothing or null; a string trimmed
    /// (none when empty) and, when it is JSON, that JSON compacted; any other value compacted.
    [[nodiscard]] static std::optional<std::string> inputText(const JSONValue* value);
    /// The display text of what a tool answered: an object's "content" read again, else its
    /// structured content or itself as compact JSON; a string, number or list of text blocks as
    /// lines without the books line, compacted when it is JSON. None when nothing is left.
    [[nodiscard]] static std::optional<std::string> resultText(const JSONValue* value);
    /// `text` without a last line beginning "Books: " (only when there are two lines or more),
    /// trimmed of white space at both ends.
    [[nodiscard]] static std::string withoutBooksLine(std::string_view text);

    /// What a secret argument of a call (a PDF's password) shows as in steps and history files.
    static constexpr std::string_view hiddenSecret = "••••••";
    /// `value` with every member whose name holds "password" (in any letter case, at any depth)
    /// set to `hiddenSecret`; a string member that holds such JSON (a call's arguments as text)
    /// is read, masked and written again. A secret typed by the user goes to the one call that
    /// needs it and is never kept in a step or a thread file.
    [[nodiscard]] static JSONValue withoutSecrets(const JSONValue& value);
    /// The same for a text that may be JSON; a text that is not is returned unchanged.
    [[nodiscard]] static std::string withoutSecrets(std::string text);

    bool operator==(const ChatStep&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// A snapshot of one journal entry, document or pending change that a reply made or touched,
/// as it was when the reply ended; the result cards fall back on it when the record is gone.
struct ChatRecord {
    enum class Kind : std::uint8_t { entry, document, pending };

    Uuid id;
    Kind kind = Kind::entry;
    /// Entry: its number; document: its number or "Draft"; pending change: its summary.
    std::string number;
    /// Entry: its memo; document: its contact's name; pending change: its argument lines.
    std::string title;
    std::optional<std::vector<std::string>> arguments;
    std::optional<std::string> reason;
    std::optional<std::string> tool;
    std::optional<Decimal> amount;
    /// ISO 4217 code of `amount`.
    std::optional<std::string> currency;
    std::optional<LocalDate> date;

    bool operator==(const ChatRecord&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

constexpr auto enumCases(ChatRecord::Kind) {
    using K = ChatRecord::Kind;
    return std::to_array<EnumCase<K>>({{K::entry, "entry"}, {K::document, "document"}, {K::pending, "pending"}});
}

/// The user's approve or decline on a record shown on a result card.
struct ChatDecision {
    enum class Result : std::uint8_t { approved, declined, failed };

    /// The id of the record decided on (not an id of its own).
    Uuid id;
    Result result = Result::approved;
    /// The change set the approval recorded, for undo.
    std::optional<Uuid> changeID;
    /// Shown with the decision, such as why an approval failed.
    std::optional<std::string> note;
    /// When the user decided (seconds since 2001-01-01 00:00 UTC).
    double date = 0;

    bool operator==(const ChatDecision&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

constexpr auto enumCases(ChatDecision::Result) {
    using R = ChatDecision::Result;
    return std::to_array<EnumCase<R>>({{R::approved, "approved"}, {R::declined, "declined"}, {R::failed, "failed"}});
}

struct ReplyOutcome;

/// One message of a chat thread: a question, a reply or an error shown in the thread.
struct ChatMessage {
    enum class Role : std::uint8_t { user, assistant, error };

    Uuid id = Uuid::random();
    Role role = Role::user;
    std::string text;
    /// Names of the tools a reply used; a reply without `steps` is shown from this list.
    std::vector<std::string> tools;
    std::vector<Uuid> draftEntryIDs;
    std::vector<Uuid> draftDocumentIDs;
    std::optional<std::vector<Uuid>> postedEntryIDs;
    std::optional<std::vector<Uuid>> issuedDocumentIDs;
    std::optional<std::vector<Uuid>> pendingChangeIDs;
    std::optional<std::vector<ChatStep>> steps;
    std::optional<std::string> thinking;
    /// How long the reply took.
    std::optional<double> seconds;
    /// The display name of the model that answered.
    std::optional<std::string> model;
    std::optional<bool> stopped;
    std::optional<bool> changedBeforeStop;
    /// What the reply cost in US dollars.
    std::optional<double> cost;
    /// The id of the provider whose monthly limit stopped or blocked the reply.
    std::optional<std::string> limit;
    std::optional<ChatMode> mode;
    std::optional<std::string> agent;
    std::optional<std::vector<ChatRecord>> records;
    std::optional<std::vector<ChatDecision>> decisions;

    bool operator==(const ChatMessage&) const = default;

    /// A message of `role` with `text` and a fresh id.
    [[nodiscard]] static ChatMessage make(Role role, std::string text);

    /// The first snapshot of `records` with that id.
    [[nodiscard]] const ChatRecord* record(const Uuid& id) const;
    /// The latest decision on that record.
    [[nodiscard]] const ChatDecision* decision(const Uuid& id) const;
    /// Replaces any earlier decision on the same record and appends `decision`.
    void decide(ChatDecision decision);
    /// Takes the outcome's five id lists and records (the optional lists become present).
    void record(const ReplyOutcome& outcome);
    /// The step with that id, or nullptr.
    [[nodiscard]] ChatStep* step(std::string_view id);

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

constexpr auto enumCases(ChatMessage::Role) {
    using R = ChatMessage::Role;
    return std::to_array<EnumCase<R>>({{R::user, "user"}, {R::assistant, "assistant"}, {R::error, "error"}});
}

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<ChatStep>;
extern template struct RecordCoding<ChatRecord>;
extern template struct RecordCoding<ChatDecision>;
extern template struct RecordCoding<ChatMessage>;

} // namespace kelvo
