#include "app/services/ReportAnalyst.h"

#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

std::optional<AgentBackend> backendNamed(const Preferences& preferences, std::string_view key) {
    const std::optional<std::string> text = preferences.value(key).string();
    return text ? enumFromName<AgentBackend>(*text) : std::nullopt;
}

} // namespace

ReportAnalyst::ReportAnalyst(Preferences& preferences, QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      backend_(storedBackend(preferences)),
      model_(preferences.value("analystModel").string().value_or("")) {}

AgentBackend ReportAnalyst::storedBackend(const Preferences& preferences) {
    if (const auto own = backendNamed(preferences, "analystBackend")) return *own;
    const auto chat = backendNamed(preferences, "agentBackend");
    if (chat && *chat != AgentBackend::api) return *chat;
    return AgentBackend::claudeCode;
}

void ReportAnalyst::setBackend(AgentBackend backend) {
    const bool changed = backend != backend_;
    backend_ = backend;
    preferences_.set("analystBackend", JSONValue(std::string(enumName(backend))));
    if (changed) Q_EMIT backendChanged();
}

void ReportAnalyst::setModel(std::string model) {
    const bool changed = model != model_;
    model_ = std::move(model);
    preferences_.set("analystModel", JSONValue(model_));
    if (changed) Q_EMIT modelChanged();
}

} // namespace kelvo

#include "moc_ReportAnalyst.cpp"
