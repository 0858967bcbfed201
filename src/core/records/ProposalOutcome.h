#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// The user's decision on something an agent asked for (a setup proposal or a pending change),
/// kept in the books so that agents can learn what became of their requests.
struct ProposalOutcome {
    /// Whether the request was carried out.
    enum class Result : std::uint8_t { applied, discarded };

    /// The id of the proposal or pending change decided on.
    Uuid id;
    /// The agent's name as the request carried it.
    std::string agent;
    /// The proposal's note, or the pending change's reason.
    std::optional<std::string> note;
    /// Applied or discarded.
    Result result = Result::applied;
    /// When the decision was noted (seconds since 2001-01-01 00:00 UTC).
    double date = 0;

    bool operator==(const ProposalOutcome&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// "applied" and "discarded".
constexpr auto enumCases(ProposalOutcome::Result) {
    return std::to_array<EnumCase<ProposalOutcome::Result>>(
        {{ProposalOutcome::Result::applied, "applied"}, {ProposalOutcome::Result::discarded, "discarded"}});
}

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<ProposalOutcome>;

} // namespace kelvo
