#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "app/ai/AIProviderStore.h"
#include "app/views/chat/model/ChatTint.h"
#include "core/chat/AgentBackend.h"

namespace kelvo {

/// What the model and effort chips of the composer show and offer, without widgets.
namespace Pickers {

/// The colour of a back end: the Claude Code orange, the secondary text colour for the others.
[[nodiscard]] ChatTint appColor(AgentBackend backend);
/// The colour of a provider kind: the chart line for Anthropic and OpenAI, positive for the
/// local server, info for every other kind.
[[nodiscard]] ChatTint kindColor(AIProviderKind kind);
/// The colour of the chat's choice: the provider's kind colour for the API (info when the choice
/// names no provider any more), else the back end's colour.
[[nodiscard]] ChatTint modelColor(AgentBackend backend, const std::optional<AIProviderStore::Selection>& selection);

/// The model chip's label: the back end's name while no model is stored, else the model's title.
[[nodiscard]] QString modelChipLabel(AgentBackend backend, const std::string& model, const std::string& modelTitle);

/// US dollars as the chat writes them: "US$%.3f" above zero and below a cent, else "US$%.2f".
[[nodiscard]] QString dollars(double amount);

/// The note of a provider model's row: "No longer available", "private" (local provider), none
/// without both prices, else "≈ " and the dollars of a typical message.
[[nodiscard]] QString priceNote(const AIModel& model, bool localProvider);

/// One item of the model menu, top to bottom.
struct MenuItem {
    enum class Kind { section, row, divider, customModel, note, manage };
    Kind kind = Kind::row;
    /// Shown as is (already translated where it should be).
    QString title;
    QString note;
    std::optional<ChatTint> dot;
    bool on = false;
    bool enabled = true;
    /// Drawn at half opacity (a model no longer offered).
    bool dimmed = false;
    /// What picking the row stores: the back end, then its model text.
    AgentBackend backend = AgentBackend::claudeCode;
    std::string model;

    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

/// The model menu: each program's section with its models (and Codex's own-model line when it
/// is installed), each provider with models after a divider with its models, a divider, the
/// quality note when any provider is listed, and the settings button.
[[nodiscard]] std::vector<MenuItem> modelMenu(AgentBackend backend, const std::string& model,
                                              const std::function<bool(AgentBackend)>& installed,
                                              const std::vector<std::pair<AIProvider, std::vector<AIModel>>>& choices);

/// `text` without spaces and tabs at either end, as the Codex model line stores it.
[[nodiscard]] std::string trimmedModel(const QString& text);

/// One level of reasoning effort (English source texts).
struct Effort {
    std::string_view id;
    std::string_view title;
    std::string_view note;
};
/// Default, Low, Medium, High; the same for every back end.
[[nodiscard]] const std::vector<Effort>& efforts();
/// The effort chip's label: the level's title translated, or the stored id itself.
[[nodiscard]] QString effortLabel(const std::string& effort);

} // namespace Pickers

} // namespace kelvo
