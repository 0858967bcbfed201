#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JSONValue.h"
#include "core/provider/AIUsage.h"

namespace kelvo {

/// A tool offered to a model.
struct AITool {
    std::string name;
    std::string description;
    /// The JSON schema of its arguments.
    JSONValue schema;

    bool operator==(const AITool&) const = default;
};

/// One tool call found in a model's reply.
struct AIToolCall {
    /// The provider's call id; a fresh upper-case UUID text when the reply has none.
    std::string id;
    /// Empty when the reply names none.
    std::string name;
    JSONValue arguments;
    /// The arguments came as text that is not JSON; `arguments` is then an empty object.
    bool badArguments = false;

    bool operator==(const AIToolCall&) const = default;
};

/// A file sent with a question.
struct AIAttachment {
    /// The last component of its path.
    std::string name;
    /// The whole content.
    std::string data;
    std::string mime;

    /// The file at `path` with its type from the extension; none when it cannot be read.
    [[nodiscard]] static std::optional<AIAttachment> fromFile(const std::filesystem::path& path);
    /// The first 200,000 bytes as UTF-8 text, every invalid sequence (a character cut at the
    /// limit too) replaced by U+FFFD.
    [[nodiscard]] std::string textContent() const;

    bool operator==(const AIAttachment&) const = default;
};

/// One parsed reply of a model.
struct AIReply {
    /// "" when there is none.
    std::string text;
    /// The model's reasoning; absent when there is none or it is empty.
    std::optional<std::string> thinking;
    std::vector<AIToolCall> calls;
    AIUsageTokens tokens;
    /// The assistant message in the provider's wire format, as the caller appends it to the
    /// conversation.
    JSONValue assistant;
    /// The model id the provider says served the reply.
    std::optional<std::string> servedModel;
    /// Stopped for safety reasons.
    bool refused = false;
    /// Cut off at the token limit.
    bool truncated = false;

    bool operator==(const AIReply&) const = default;
};

/// The outcome of one tool call, handed back to the model.
struct AIToolResult {
    /// The id of the call it answers.
    std::string id;
    std::string text;
    bool isError = false;
};

} // namespace kelvo

/// Hashes the four fields of a tool call in order (arguments structurally).
template <>
struct std::hash<kelvo::AIToolCall> {
    [[nodiscard]] std::size_t operator()(const kelvo::AIToolCall& call) const noexcept;
};
