#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonFields.h"
#include "core/json/SetCoding.h"

namespace kelvo {

/// The steps of the setup checklist, in checklist order. The case name is what the books file
/// stores; `agentName` is what agent tools use.
enum class SetupStep : std::uint8_t { profile, bankAccounts, openingBalances, recurring, taxCodes, chartOfAccounts };

/// The steps by their stored names, in checklist order.
constexpr auto enumCases(SetupStep) {
    return std::to_array<EnumCase<SetupStep>>({{SetupStep::profile, "profile"},
                                               {SetupStep::bankAccounts, "bankAccounts"},
                                               {SetupStep::openingBalances, "openingBalances"},
                                               {SetupStep::recurring, "recurring"},
                                               {SetupStep::taxCodes, "taxCodes"},
                                               {SetupStep::chartOfAccounts, "chartOfAccounts"}});
}

/// Every step in checklist order.
inline constexpr std::array<SetupStep, 6> allSetupSteps{SetupStep::profile,         SetupStep::bankAccounts,
                                                        SetupStep::openingBalances, SetupStep::recurring,
                                                        SetupStep::taxCodes,        SetupStep::chartOfAccounts};

/// The name agent tools use for the step ("business_details" for `profile`).
[[nodiscard]] std::string_view agentName(SetupStep step) noexcept;
/// Only the chart of accounts is optional.
[[nodiscard]] constexpr bool isOptional(SetupStep step) noexcept { return step == SetupStep::chartOfAccounts; }
/// The first step, in checklist order, whose agent name or stored name equals `text` exactly;
/// none when no step does.
[[nodiscard]] std::optional<SetupStep> setupStepFromAgentName(std::string_view text) noexcept;

/// How the books begin.
enum class StartingPoint : std::uint8_t { openingBalances, fromZero, fullHistory };

/// The starting points by their stored names.
constexpr auto enumCases(StartingPoint) {
    return std::to_array<EnumCase<StartingPoint>>({{StartingPoint::openingBalances, "openingBalances"},
                                                   {StartingPoint::fromZero, "fromZero"},
                                                   {StartingPoint::fullHistory, "fullHistory"}});
}

/// The name agent tools use for the starting point ("opening_balances").
[[nodiscard]] std::string_view agentName(StartingPoint point) noexcept;

/// The state of one checklist step: done or not needed (each with who decided, if an agent),
/// or still to do. Not stored; derived from `SetupProgress` and the books.
struct SetupStatus {
    /// Done, by whom (none when the user did it).
    struct Done {
        std::optional<std::string> by;
        bool operator==(const Done&) const = default;
    };
    /// Marked not needed, by whom.
    struct NotNeeded {
        std::optional<std::string> by;
        bool operator==(const NotNeeded&) const = default;
    };
    /// Still to do.
    struct ToDo {
        bool operator==(const ToDo&) const = default;
    };
    /// The case and its author.
    std::variant<ToDo, Done, NotNeeded> value;
    bool operator==(const SetupStatus&) const = default;
};

/// Steps read from the books file: an array of stored step names, in which a name of no step is
/// dropped without a message (so a newer file's steps do not block reading).
using SetupStepSet = std::set<SetupStep>;

template <>
struct JsonCoding<SetupStepSet> {
    static void encode(JsonWriter& writer, const SetupStepSet& steps);
    static SetupStepSet decode(JsonPullReader& reader, DecodeContext& context);
};

/// Who decided each step, keyed by the step; an object from stored step name to author text in
/// the file, where a key that names no step is dropped.
using SetupAuthors = std::map<SetupStep, std::string>;

template <>
struct JsonCoding<SetupAuthors> {
    static void encode(JsonWriter& writer, const SetupAuthors& authors);
    static SetupAuthors decode(JsonPullReader& reader, DecodeContext& context);
};

/// The state of the setup checklist kept in the books.
struct SetupProgress {
    /// The user has set the setup aside.
    bool isSkipped = false;
    /// Steps marked done.
    SetupStepSet markedDone;
    /// Steps marked not needed.
    SetupStepSet notNeeded;
    /// Who marked or decided a step (an agent's name); absent when the user did it.
    SetupAuthors doneBy;
    /// How the books begin.
    std::optional<StartingPoint> startingPoint;
    /// The files handed over for the setup.
    std::vector<std::string> files;
    /// The user chose to work through the checklist by hand.
    bool byHand = false;
    /// The guided setup's closing screen has been shown.
    bool readyShown = false;

    /// All eight fields equal.
    bool operator==(const SetupProgress&) const = default;

    /// "isSkipped" and "markedDone" are always written; the others only when not empty, set or
    /// true. Every key reads as its default when absent.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// A progress note left by an agent during setup.
struct SetupNote {
    /// When it was written, in seconds since 2001-01-01 00:00 UTC.
    double date = 0;
    /// The agent's name.
    std::string agent;
    /// The note.
    std::string text;

    bool operator==(const SetupNote&) const = default;

    /// All three keys required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<SetupProgress>;
extern template struct RecordCoding<SetupNote>;

} // namespace kelvo
