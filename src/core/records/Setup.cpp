/*
 * Holds the two vocabularies of the setup checklist and its stored form. Agent tools use the names
 * from `agentName`, while the JSON codings write the names from `enumName`, so the two can change
 * independently. `SetupProgress` reaches the set and map codings through its members. Both of
 * these drop unknown step names on reading, and such names are gone when the progress is next
 * written.
 */
#include "core/records/Setup.h"

namespace kelvo {

constexpr auto SetupProgress::jsonFields() {
    using P = SetupProgress;
    // The first two keys carry no omit rule, so an empty `markedDone` is still written as an empty
    // array.
    return jsonFieldList(jsonDefaulted<&P::isSkipped>("isSkipped"), jsonDefaulted<&P::markedDone>("markedDone"),
                         jsonDefaulted<&P::notNeeded, JsonOmit::whenEmpty>("notNeeded"),
                         jsonDefaulted<&P::doneBy, JsonOmit::whenEmpty>("doneBy"),
                         jsonDefaulted<&P::startingPoint>("startingPoint"),
                         jsonDefaulted<&P::files, JsonOmit::whenEmpty>("files"),
                         jsonDefaulted<&P::byHand, JsonOmit::whenInitial>("byHand"),
                         jsonDefaulted<&P::readyShown, JsonOmit::whenInitial>("readyShown"));
}

constexpr auto SetupNote::jsonFields() {
    return jsonFieldList(jsonRequired<&SetupNote::date>("date"), jsonRequired<&SetupNote::agent>("agent"),
                         jsonRequired<&SetupNote::text>("text"));
}

// The switch has no default, so a new step needs its own case here; a value without one gives an
// empty name.
std::string_view agentName(SetupStep step) noexcept {
    switch (step) {
    case SetupStep::profile: return "business_details";
    case SetupStep::bankAccounts: return "bank_accounts";
    case SetupStep::openingBalances: return "starting_point";
    case SetupStep::recurring: return "recurring";
    case SetupStep::taxCodes: return "tax_codes";
    case SetupStep::chartOfAccounts: return "chart_of_accounts";
    }
    return {};
}

// Accepts either vocabulary: "starting_point" and "openingBalances" both give `openingBalances`.
// "opening_balances" gives none, because that names a `StartingPoint` and not a step. An empty
// text matches no step.
std::optional<SetupStep> setupStepFromAgentName(std::string_view text) noexcept {
    for (const SetupStep step : allSetupSteps) {
        if (agentName(step) == text || enumName(step) == text) {
            return step;
        }
    }
    return std::nullopt;
}

std::string_view agentName(StartingPoint point) noexcept {
    switch (point) {
    case StartingPoint::openingBalances: return "opening_balances";
    case StartingPoint::fromZero: return "from_zero";
    case StartingPoint::fullHistory: return "full_history";
    }
    return {};
}

// The set iterates in enum order, so the array comes out in checklist order however the steps were
// inserted.
void JsonCoding<SetupStepSet>::encode(JsonWriter& writer, const SetupStepSet& steps) {
    writer.beginArray();
    for (const SetupStep step : steps) {
        writer.writeString(enumName(step));
    }
    writer.endArray();
}

SetupStepSet JsonCoding<SetupStepSet>::decode(JsonPullReader& reader, DecodeContext&) {
    SetupStepSet steps;
    decodeJsonArray(reader, [&] {
        // The string is consumed before the lookup, so an unknown name leaves the reader at the
        // next element. A name listed twice collapses into one entry.
        if (const auto step = enumFromName<SetupStep>(detail::decodeString(reader))) {
            steps.insert(*step);
        }
    });
    return steps;
}

void JsonCoding<SetupAuthors>::encode(JsonWriter& writer, const SetupAuthors& authors) {
    // The JSON keys must come in text order, which is not the checklist order of the steps.
    std::map<std::string_view, const std::string*> byName;
    for (const auto& [step, author] : authors) {
        // Holds pointers into `authors`, which outlives this map. With `profile` and
        // `bankAccounts` set, "bankAccounts" is written first.
        byName.emplace(enumName(step), &author);
    }
    writer.beginObject();
    for (const auto& [name, author] : byName) {
        writer.writeKey(name);
        writer.writeString(*author);
    }
    writer.endObject();
}

SetupAuthors JsonCoding<SetupAuthors>::decode(JsonPullReader& reader, DecodeContext&) {
    SetupAuthors authors;
    reader.readObject([&](std::string_view keyText) {
        const std::string key(keyText); // the key's view lives only until the next string is read
        // Taken before the value is read, as reading moves the reader on; a repeated key is
        // reported with this offset.
        const std::size_t at = reader.offset();
        const std::string_view author =
            detail::decodeMemberValue<std::string_view>(key, at, [&] { return detail::decodeString(reader); });
        // Looked up after the value is decoded, so even an unknown key needs a string value. Only
        // known steps are checked for repeats.
        if (const auto step = enumFromName<SetupStep>(key)) {
            if (!authors.emplace(*step, std::string(author)).second) throw detail::repeatedKey(key, at);
        }
    });
    return authors;
}

template struct RecordCoding<SetupProgress>;
template struct RecordCoding<SetupNote>;

} // namespace kelvo
