#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// Who made a change of the books and through which channel. Two authors are the same author
/// only when kind, name and channel are all equal: an agent under another channel is another
/// author (folding of edits into one change set relies on this).
struct ChangeAuthor {
    /// The person using the program, or an AI agent.
    enum class Kind : std::uint8_t { user, agent };

    /// Whether a person or an agent made the change.
    Kind kind = Kind::user;
    /// The agent's name; empty for the user.
    std::string name;
    /// The channel the agent worked through ("chat", "mcp"); none for the user.
    std::optional<std::string> via;

    /// The one author of every change the user makes: no name, no channel.
    [[nodiscard]] static ChangeAuthor user() { return ChangeAuthor{}; }
    /// An agent named `name` working through `via`.
    [[nodiscard]] static ChangeAuthor agent(std::string name, std::optional<std::string> via) {
        return ChangeAuthor{Kind::agent, std::move(name), std::move(via)};
    }
    /// True exactly for an agent author.
    [[nodiscard]] bool isAgent() const noexcept { return kind == Kind::agent; }

    bool operator==(const ChangeAuthor&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// "user" and "agent".
constexpr auto enumCases(ChangeAuthor::Kind) {
    return std::to_array<EnumCase<ChangeAuthor::Kind>>(
        {{ChangeAuthor::Kind::user, "user"}, {ChangeAuthor::Kind::agent, "agent"}});
}

/// The change of one record: its images before and after, each the record's JSON text as the
/// history writes it. The images are kept as opaque text and never parsed when the books are
/// read.
struct RecordChange {
    /// What happened to the record; derived from which images are present, never stored.
    enum class Kind : std::uint8_t { added, changed, removed };

    /// The tracked collection of the record ("accounts", "entries"; "settings" for a single
    /// value of the books).
    std::string collection;
    /// The record's id: an upper-case UUID text for a record of a list, the key of a single value,
    /// or "<key>.<part>" for a part of a value the history records in parts ("rates.2024-03-05",
    /// "profile.legalName").
    std::string id;
    /// The image before the change; none when the record did not exist.
    std::optional<std::string> before;
    /// The image after the change; none when the record no longer exists.
    std::optional<std::string> after;

    /// `added` without a before image (whatever `after` holds), else `removed` without an after
    /// image, else `changed` (also when the two texts are equal).
    [[nodiscard]] Kind kind() const noexcept {
        if (!before) return Kind::added;
        if (!after) return Kind::removed;
        return Kind::changed;
    }

    bool operator==(const RecordChange&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// "added", "changed" and "removed".
constexpr auto enumCases(RecordChange::Kind) {
    return std::to_array<EnumCase<RecordChange::Kind>>({{RecordChange::Kind::added, "added"},
                                                        {RecordChange::Kind::changed, "changed"},
                                                        {RecordChange::Kind::removed, "removed"}});
}

/// The one line that names a change set in lists and titles.
struct ChangeSummary {
    /// What happened, coded as the case name.
    enum class Action : std::uint8_t {
        added,
        changed,
        removed,
        posted,
        issued,
        voided,
        paid,
        closedBooks,
        reopenedBooks,
        undid,
        imported,
        edited,
        restored,
    };

    /// What happened.
    Action action = Action::added;
    /// The label of the one record changed, a document number, or empty for several records.
    std::string target;
    /// The number of record changes when the set was first recorded.
    std::int64_t count = 0;
    /// The collection all changes share, "records" when they span several, or "documents".
    std::string collection;

    bool operator==(const ChangeSummary&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The thirteen action texts, in their fixed order.
constexpr auto enumCases(ChangeSummary::Action) {
    using A = ChangeSummary::Action;
    return std::to_array<EnumCase<A>>({{A::added, "added"},
                                       {A::changed, "changed"},
                                       {A::removed, "removed"},
                                       {A::posted, "posted"},
                                       {A::issued, "issued"},
                                       {A::voided, "voided"},
                                       {A::paid, "paid"},
                                       {A::closedBooks, "closedBooks"},
                                       {A::reopenedBooks, "reopenedBooks"},
                                       {A::undid, "undid"},
                                       {A::imported, "imported"},
                                       {A::edited, "edited"},
                                       {A::restored, "restored"}});
}

/// One recorded change of the books, kept in the books' history oldest first. Every field is
/// read as stored: `reviewed` is never derived on reading, and the kind of each record change
/// follows from the images read.
struct ChangeSet {
    /// The set's identity; never changes, also not when later edits are folded in.
    Uuid id;
    /// When the set was recorded (seconds since 2001-01-01 00:00 UTC); moves to the latest edit
    /// folded into it.
    double date = 0;
    /// Who made the change.
    ChangeAuthor author;
    /// The one-line summary.
    ChangeSummary summary;
    /// The record changes, in the order the diff gave them.
    std::vector<RecordChange> changes;
    /// Whether the user has seen the change.
    bool reviewed = false;
    /// The instruction the agent was given for this change.
    std::optional<std::string> prompt;
    /// The set that undid this whole set.
    std::optional<Uuid> undoneBy;
    /// The set this set undoes (only sets recorded by an undo carry it).
    std::optional<Uuid> undoes;
    /// The record ids of this set that were undone one at a time.
    std::optional<std::vector<std::string>> undoneRecords;
    /// The one record id of another set that this set undoes.
    std::optional<std::string> undoesRecord;

    /// A new set; without a `reviewed` flag it is reviewed exactly when the author is no agent.
    /// The undo links `undoneBy`, `undoneRecords` and `undoesRecord` start absent.
    [[nodiscard]] static ChangeSet make(Uuid id, double date, ChangeAuthor author, ChangeSummary summary,
                                        std::vector<RecordChange> changes, std::optional<bool> reviewed = {},
                                        std::optional<std::string> prompt = {}, std::optional<Uuid> undoes = {});

    /// True exactly when the whole set was undone (`undoneBy` present); undoing records one by
    /// one does not make the set undone.
    [[nodiscard]] bool isUndone() const noexcept { return undoneBy.has_value(); }

    /// True when some change's `id` is exactly the upper-case text of `recordID` (a lower-case
    /// text does not match).
    [[nodiscard]] bool touches(const Uuid& recordID) const;

    bool operator==(const ChangeSet&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<ChangeAuthor>;
extern template struct RecordCoding<RecordChange>;
extern template struct RecordCoding<ChangeSummary>;
extern template struct RecordCoding<ChangeSet>;

} // namespace kelvo
