#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/agent/AgentTool.h"

namespace kelvo {

/// A refusal of a tool call that the window words in its own language. `what()` stays the
/// English sentence the agent reads (and an MCP peer receives, byte for byte); the case and its
/// subject are for the person who reads the refusal in the window (a chat card, an approval
/// alert), so nothing there depends on the English wording. Caught as any `ToolError`.
class ToolRefusal : public ToolError {
public:
    enum class Case : std::uint8_t {
        agentOff,          ///< the agent (`subject`) is turned off for these books
        areaNotAllowed,    ///< the agent (`subject`) may not change this part of the books
        noLongerWaiting,   ///< the change approved has already left the queue
        unreadableRequest, ///< the stored call of a waiting change no longer reads
        notIssued,         ///< the document `subject` (empty: a draft without a number) is still a draft
        quoteNotVoided,    ///< the quote `subject` never counts in the books, so it isn't voided
        hasPayments,       ///< the document `subject` has payments, so it isn't voided
        hasCredits,        ///< the document `subject` has credit notes, so it isn't voided
        entryPosted,       ///< the entry `subject` is posted, so a draft's tool can't change it
        documentIssued,    ///< the document `subject` is issued, so a draft's tool can't change it
        noRate,            ///< no exchange rate of the currency `subject` is entered
        brandInUse,        ///< the brand `subject` prints on `count` documents, so an agent can't delete it
    };

    ToolRefusal(Case refusal, std::string subject, const std::string& message, std::int64_t count = 0)
        : ToolError(message), case_(refusal), subject_(std::move(subject)), count_(count) {}

    [[nodiscard]] Case refusalCase() const noexcept { return case_; }
    /// The name or number the sentence is about; empty for the cases without one.
    [[nodiscard]] const std::string& subject() const noexcept { return subject_; }
    /// What the sentence counts (the invoices, quotes and repeating invoices of a brand in use);
    /// 0 for the cases that count nothing.
    [[nodiscard]] std::int64_t count() const noexcept { return count_; }

    /// The English tail of the permission gate's refusal after the agent's name: `read` for an
    /// agent turned off altogether, else for an area it may not change.
    [[nodiscard]] static std::string_view gateTail(bool read) {
        return read ? std::string_view(" is turned off for these books. The user can turn it on in Kelvo \u2192 "
                                       "Settings \u2192 AI agents.")
                    : std::string_view(" isn't allowed to change this part of the books. The user can allow it in "
                                       "Kelvo \u2192 Settings \u2192 AI agents.");
    }

    /// The gate's refusal of `agent`, as `AgentToolbox::run` throws it.
    [[nodiscard]] static ToolRefusal gate(std::string_view agent, bool read) {
        return ToolRefusal(read ? Case::agentOff : Case::areaNotAllowed, std::string(agent),
                           std::string(agent) + std::string(gateTail(read)));
    }

    /// The case of a gate refusal that reached the window only as text (a tool step's error as
    /// an agent program passed it on): the gate's own sentence, found anywhere in `text`, with
    /// the name before it as the subject (after a line break or a prefix such as "Error: " that
    /// the program may have put first). None for any other text.
    [[nodiscard]] static std::optional<ToolRefusal> gateRefusal(std::string_view text) {
        for (const bool read : {true, false}) {
            const std::string_view tail = gateTail(read);
            const std::size_t at = text.find(tail);
            if (at == std::string_view::npos) continue;
            // The agent's name is what stands before the tail on its line, after any "…: ".
            std::string_view name = text.substr(0, at);
            if (const std::size_t line = name.rfind('\n'); line != std::string_view::npos) name = name.substr(line + 1);
            if (const std::size_t prefix = name.rfind(": "); prefix != std::string_view::npos) name = name.substr(prefix + 2);
            return gate(name, read);
        }
        return std::nullopt;
    }

private:
    Case case_;
    std::string subject_;
    std::int64_t count_;
};

} // namespace kelvo
