#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "app/ai/AIProviderStore.h"
#include "app/views/kit/model/Colors.h"
#include "core/base/Uuid.h"
#include "core/chat/AgentBackend.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// What the card of a reached monthly spending limit shows, and the thin usage bar, without
/// widgets. Everything is worked out afresh from the provider store each time it is asked.
namespace LimitCardModel {

/// The bar's fill colour: warning from 0.8 of the limit on, else the chart line.
[[nodiscard]] ColorRole barRole(double used);
/// The fill's width in a track `track` wide: the share clamped to 0…1, never below 2.
[[nodiscard]] double fillWidth(double used, double track);

/// What the switch button of the card does.
struct Switch {
    /// The button's title, translated ("Use … instead").
    QString title;
    AgentBackend backend = AgentBackend::api;
    /// The model text stored for the API; none for a program (its stored model stays).
    std::optional<std::string> model;
    friend bool operator==(const Switch&, const Switch&) = default;
};

struct Card {
    QString title;
    QString explanation;
    /// `spent` over the limit (or over what was spent without one, at least 0.0001), at most 1.
    double used = 0;
    std::optional<Switch> change;
    QString resets;
    AIProviderKind kind = AIProviderKind::custom;
    friend bool operator==(const Card&, const Card&) = default;
};

/// The card for the provider `providerID`, none when the store has no such provider. `now`
/// in seconds since 2001; `installed` says whether an agent program is found.
[[nodiscard]] std::optional<Card> card(const AIProviderStore& providers, const Uuid& providerID, bool midReply,
                                       double now, const std::function<bool(AgentBackend)>& installed);

/// The calendar day here of a moment in seconds since 2001.
[[nodiscard]] LocalDate localDay(double moment);

} // namespace LimitCardModel

} // namespace kelvo
