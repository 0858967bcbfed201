#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/provider/AIProvider.h"

namespace kelvo {

/// The result of checking a provider's configuration: a verdict, the listed models merged with
/// the ones the user keeps (with the test results written in), and whether listing worked.
struct AIConnectionCheck {
    /// The verdict. `notFound` carries the address tried and `failed` the failure sentence; the
    /// other cases carry no text. `timeout` carries how long the check waited.
    struct Outcome {
        enum class Case : std::uint8_t { notFound, failed, ok, refused, wrongFormat, timeout };
        /// Why a `failed` check got no answer, so a screen can say so in its own words.
        enum class Why : std::uint8_t {
            /// Nothing answers at the address: offline, host not found or connection refused.
            /// The text is the program's own sentence naming the place.
            unreachable,
            /// The address makes no valid URL.
            badAddress,
            /// The secure connection failed; the text is the system's own detail.
            insecure,
            /// The connection failed or broke off; the text is the system's own detail.
            noReply,
            /// Anything else; the text is the system's or the provider's sentence.
            other,
        };

        Case verdict = Case::ok;
        std::string text;
        Why why = Why::other;
        /// For `timeout`: the whole seconds the check waited for an answer, retries included.
        long long seconds = 0;

        [[nodiscard]] static Outcome notFound(std::string address) { return {Case::notFound, std::move(address)}; }
        [[nodiscard]] static Outcome failed(std::string sentence, Why why = Why::other) {
            return {Case::failed, std::move(sentence), why};
        }
        [[nodiscard]] static Outcome of(Case verdict) { return {verdict, {}}; }
        /// No answer after `seconds` (the fraction dropped).
        [[nodiscard]] static Outcome timedOut(double seconds) {
            return {Case::timeout, {}, Why::other, static_cast<long long>(seconds)};
        }

        bool operator==(const Outcome&) const = default;
    };

    Outcome outcome;
    std::vector<AIModel> models;
    /// The model listing succeeded.
    bool listed = false;
    /// The check sent a key: false for a provider used without one (a local model server),
    /// whose success says nothing about a key.
    bool keySent = true;

    bool operator==(const AIConnectionCheck&) const = default;
};

} // namespace kelvo
