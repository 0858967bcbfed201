#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "app/store/Confirmation.h"

namespace kelvo {

// What the chat history block of the AI agents page offers: the lengths a saved chat is kept,
// and the question asked before every chat about the open books is deleted. Plain values.
namespace ChatHistoryPage {

/// One length: the days stored under "chatHistoryDays" (0: until cleared) and its English label.
struct Length {
    std::int64_t days;
    const char* label;
};
/// 30 days, 90 days, 1 year and "Until I clear it", in that order.
[[nodiscard]] const std::vector<Length>& lengths();
/// The length `days` is, none when it is none of them (the select then shows its placeholder).
[[nodiscard]] std::optional<std::size_t> chosen(std::int64_t days);

/// The destructive question before the history of the open books is cleared; `clear` runs only
/// once the user confirms, and cannot be undone.
[[nodiscard]] Confirmation clearQuestion(std::function<void()> clear);

} // namespace ChatHistoryPage

} // namespace kelvo
