#pragma once

#include <QSizeF>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chat/ChatRecords.h"

namespace kelvo {

class AppStore;
enum class Screen : std::uint8_t;
struct Workspace;

namespace Snapshot {

/// One window shot of the right-to-left sweep: a new store over a copy of the sweep's books,
/// set in this order: the screen, the sidebar, the chat panel, the selected entry (the entry
/// numbered `select`, none when there is none), then `config`; the window shell around the
/// store's screen rendered at `size` (none: the window size) to `<name>.png`.
struct SweepPage {
    std::string name;
    Screen screen;
    bool chat = false;
    bool folded = false;
    std::optional<QSizeF> size;
    std::optional<std::string> select;
    std::function<void(AppStore&)> config;
};

/// Renders `page` over `books` into `folder`.
void renderSweepPage(const SweepPage& page, const Workspace& books, const std::filesystem::path& folder);

/// The two messages of the chat every shell of the sweep shows: a question about the month and
/// the answer, in Arabic (right-to-left text with amounts, a Latin name, a currency code and bold
/// markup mixed in) or else in Japanese with the same figures. New ids each call.
[[nodiscard]] std::vector<ChatMessage> sweepChat(bool arabic);

/// The sweep's language line: "language " and the store's language, " resolved " and the
/// interface language in use, " rtl " and whether the store's language resolves to Arabic.
[[nodiscard]] std::string sweepLanguageLine(const AppStore& probe);

/// The right-to-left sweep ("--rtl-sweep"): over the demo books in the run's language, the
/// language line, then in Arabic ("--language ar") every main screen inside the window shell,
/// the onboarding and workspace screens, every editor sheet alone, settings sections and the
/// window at a narrow and a wide size with the chat open; in any other language a short route
/// of a few screens and the new-invoice sheet. Every shell shows the sweep's chat. Standard
/// output is unbuffered from its start, so its lines and the renderer's come out at once and
/// in order.
void renderRTLSweep(const std::filesystem::path& folder);

} // namespace Snapshot

} // namespace kelvo
