#pragma once

#include <cstddef>
#include <optional>

#include <QString>

#include "app/store/ShellLayout.h"
#include "core/base/Uuid.h"

namespace kelvo {

struct Workspace;

/// The overview page: which body it shows, how its dashboard is laid out and the needs-attention
/// card's header.
namespace OverviewLayout {

/// The guided setup shows until the books' setup is complete or skipped, and while its ready
/// view waits to be shown.
[[nodiscard]] bool showsDashboard(const Workspace& books, bool setupReadyPending);
/// The setup card tops the dashboard while the setup is not complete (it was skipped).
[[nodiscard]] bool showsSetupCard(const Workspace& books);
/// What the page saw of the books at their last change: which books, and whether their setup
/// was complete.
struct SetupSeen {
    Uuid books;
    bool complete = false;
};
[[nodiscard]] SetupSeen seen(const Workspace& books);
/// Whether the page, seeing the books change from `before` to `after`, holds the guided setup
/// for its ready view: the same books' setup has just become complete, its ready view was not
/// shown and the setup was not skipped. A switch to other books finishes no setup.
[[nodiscard]] bool holdsReadyView(const SetupSeen& before, const Workspace& after);

/// The room the page asks for while the guided setup shows.
inline constexpr PageRoom setupRoom{656, 656};

/// The wide layout from a page width of 1100.
[[nodiscard]] bool isWide(double contentWidth) noexcept;
/// The needs-attention card's width in the wide layout.
inline constexpr double attentionWidth = 420;

/// The needs-attention card's header and how many rows it shows.
struct Attention {
    std::optional<int> count; ///< none without items
    std::size_t shown = 0;    ///< at most five
    bool opensAll = false;    ///< "Open all": more items than shown
    friend bool operator==(const Attention&, const Attention&) = default;
};
[[nodiscard]] Attention attention(std::size_t total);

} // namespace OverviewLayout

} // namespace kelvo
