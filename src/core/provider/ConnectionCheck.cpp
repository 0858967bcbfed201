// The connection check: list the models, merge them with the kept ones, and test-call a few.
#include <algorithm>

#include "core/base/UnicodeText.h"
#include "core/provider/AIClient.h"

namespace kelvo {

namespace {

using Outcome = AIConnectionCheck::Outcome;
using Case = Outcome::Case;

/// Why a failure with `status` got no answer.
Outcome::Why whyOf(std::optional<int> status) {
    // An empty status equals none of these values, so it ends as `other`, as does any status not
    // named here.
    if (status == AIError::unreachable) return Outcome::Why::unreachable;
    if (status == AIError::badAddress) return Outcome::Why::badAddress;
    if (status == AIError::insecure) return Outcome::Why::insecure;
    if (status == AIError::noReply) return Outcome::Why::noReply;
    return Outcome::Why::other;
}

/// The listed models followed by the kept ones not listed, each listed entry that the user
/// keeps rebuilt with the user's own title, prices and tool flag.
std::vector<AIModel> merged(std::vector<AIModel> listed, const std::vector<AIModel>& keeping) {
    const auto findIn = [](std::vector<AIModel>& list, const std::string& id) {
        return std::find_if(list.begin(), list.end(), [&](const AIModel& m) { return m.id == id; });
    };
    // Appending comes first, so the loop below sees the whole list. Listed {a, b} with kept {b, c}
    // becomes {a, b, c}. An id that is kept twice is added once, because the search also covers
    // entries just appended.
    for (const AIModel& kept : keeping) {
        if (findIn(listed, kept.id) == listed.end()) listed.push_back(kept);
    }
    for (AIModel& entry : listed) {
        const auto kept =
            std::find_if(keeping.begin(), keeping.end(), [&](const AIModel& m) { return m.id == entry.id; });
        if (kept == keeping.end()) continue;
        // A kept title equal to its id counts as no title, so the listed one stays.
        if (kept->title != kept->id) entry.title = kept->title;
        // The prices move as a group: an entry never pairs the user's input price with a listed
        // output price. An unpriced kept model leaves the listed prices alone.
        if (kept->isPriced()) {
            entry.input = kept->input;
            entry.output = kept->output;
            entry.cacheRead = kept->cacheRead;
        }
        entry.tools = kept->tools;
    }
    return listed;
}

} // namespace

// Works in two stages: the listing settles the outcome when its error already explains the
// failure, otherwise up to `testLimit` models get a real chat call. Those calls also write what
// they learn, tool support and availability, into `result.models`. Cancellation leaves as an
// exception, and other `Error` failures end up in the outcome.
AIConnectionCheck AIClient::check(const std::vector<AIModel>& keeping, int testLimit, const CancelToken& cancel) const {
    AIConnectionCheck result;
    result.keySent = !key_.empty();
    std::vector<AIModel> listed;
    bool listingFailed = false;
    try {
        listed = listModels(cancel);
        result.listed = true;
    } catch (const AIError& error) {
        listingFailed = true;
        const auto status = error.status();
        if (status == 401 || status == 403) {
            result.outcome = Outcome::of(Case::refused);
        } else if (status == AIError::badAddress || status == AIError::unreachable || status == AIError::insecure) {
            result.outcome = Outcome::failed(error.message(), whyOf(status));
        } else if (status == AIError::timedOut) {
            result.outcome = Outcome::timedOut(error.waitedSeconds());
        }
        // The verdict doubles as a flag for "a branch above matched". Any other listing error,
        // such as a 404, leaves it at `ok`, and the check goes on to the test calls, since chat
        // may work where listing does not.
        if (result.outcome.verdict != Case::ok) {
            result.models = keeping;
            return result;
        }
    } catch (const CancelledError&) {
        // Passed on before the `Error` handler is considered, so that a cancelled check never
        // reads as a failed listing.
        throw;
    } catch (const Error&) {
        listingFailed = true;
    }
    // After a failed listing `listed` is empty, so this yields just the kept models.
    result.models = merged(std::move(listed), keeping);

    std::vector<std::string> candidates;
    const auto inMerged = [&](const std::string& id) {
        return std::any_of(result.models.begin(), result.models.end(), [&](const AIModel& m) { return m.id == id; });
    };
    // Models the user keeps are the ones tested. Only when there are none do the listed models
    // stand in, in the order of the listing.
    for (const AIModel& model : keeping.empty() ? result.models : keeping) {
        if (keeping.empty() || inMerged(model.id)) candidates.push_back(model.id);
    }
    // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
    // count. Five candidates with a limit of 3 leave three; a limit of -1 leaves none.
    candidates.resize(std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(std::max(testLimit, 0))));

    const bool anthropic = provider_.apiFormat() == AIFormat::anthropic;
    const auto addressOf = [&](std::string_view path) { return url(path).value_or(provider_.baseURL); };
    // With nothing to call, the listing alone decides.
    if (candidates.empty()) {
        result.outcome = listingFailed ? Outcome::notFound(addressOf("/models")) : Outcome::of(Case::ok);
        return result;
    }

    const std::vector<AITool> tools{{"ping", "Confirms that tools work. Call it once.",
                                     JSONValue::makeObject({{"type", "object"}, {"properties", JSONValue::Object{}}})}};
    const std::vector<JSONValue> messages{userMessage("Call the ping tool now.", {}, provider_.apiFormat(), true)};
    const std::string system = "You are checking a connection. Call the ping tool.";
    const int maxTokens = ProviderKinds::isAnthropic(provider_.kind) ? 2048 : 256;

    result.outcome = Outcome::of(Case::ok);
    bool answered = false;
    // The test calls go one after another: a check none of them answered waited for them all.
    double unanswered = 0;
    for (const std::string& id : candidates) {
        const auto entry =
            std::find_if(result.models.begin(), result.models.end(), [&](const AIModel& m) { return m.id == id; });
        if (entry == result.models.end()) continue;
        try {
            const HttpRequest built = chatRequest(id, system, tools, messages, "", maxTokens, 60.0);
            const AIReply reply = readReply(call(built, cancel));
            // Any readable reply counts as an answer. A reply in plain text without a call only
            // marks the model as lacking tools.
            entry->tools = !reply.calls.empty();
            entry->unavailable.reset();
            answered = true;
        } catch (const CancelledError&) {
            throw;
        } catch (const AIError& error) {
            const auto status = error.status();
            const std::string message = error.message();
            // This 400 comes from a provider that took the key and objected to the tools, so the
            // connection counts as working. It has to be tested before the general branch, which
            // would report a failure.
            if (status == 400 && UnicodeText::containsFolded(message, "tool", false)) {
                entry->tools = false;
                answered = true;
            } else if (status == 401 || status == 403) {
                // The calls share one key, so a refusal ends the check even when an earlier model
                // answered.
                result.outcome = Outcome::of(Case::refused);
                return result;
            } else if (status == 404) {
                // Concerns this model only, so the loop goes on to the next candidate.
                entry->unavailable = true;
                if (!answered)
                    result.outcome = Outcome::notFound(addressOf(anthropic ? "/messages" : "/chat/completions"));
            } else if (status == AIError::unreachable || status == AIError::insecure) {
                result.outcome = Outcome::failed(message, whyOf(status));
                return result;
            } else if (status == AIError::wrongFormat) {
                result.outcome = Outcome::of(Case::wrongFormat);
                return result;
            } else if (status == AIError::timedOut) {
                // Waits add up: two calls that each waited 60 seconds are reported as 120.
                unanswered += error.waitedSeconds();
                result.outcome = Outcome::timedOut(unanswered);
            } else if (!answered) {
                result.outcome = Outcome::failed(message, whyOf(status));
            }
        } catch (const Error& error) {
            if (!answered) result.outcome = Outcome::failed(error.what());
        }
    }
    // One answer outweighs timeouts, missing models and other failures met before or after it. The
    // branches that return inside the loop skip this line on purpose: their verdict stands.
    if (answered) result.outcome = Outcome::of(Case::ok);
    return result;
}

} // namespace kelvo
