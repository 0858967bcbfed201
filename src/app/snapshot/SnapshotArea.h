#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace kelvo {

/// Renders one area's states into the output folder, writing one PNG per state and printing
/// the renderer's line for each.
using AreaRenderer = void (*)(const std::filesystem::path& folder);

/// One keyword of "--states" and the renderers it runs. An area is added by writing its
/// renderers in `src/app/snapshot/<area>/` and naming them in its row of `Snapshot::areas()`;
/// a row without renderers is an area not built yet, which writes nothing.
struct SnapshotArea {
    /// The keyword after "--states", matched exactly ("general-ledger").
    std::string_view keyword;
    /// The area's states; none while the area is not built.
    AreaRenderer states = nullptr;
    /// The worst-case series run instead under "--stress"; none: "--stress" runs `states`.
    AreaRenderer stress = nullptr;
};

namespace Snapshot {

/// The 39 areas "--states" knows, in the order they are matched.
[[nodiscard]] std::span<const SnapshotArea> areas();
/// The area named `keyword` exactly (case-sensitive); none for any other text.
[[nodiscard]] const SnapshotArea* area(std::string_view keyword);
/// Runs `area`: its stress series under "--stress" when it has one, else its states; an area
/// not built prints one line saying so and writes nothing.
void renderArea(const SnapshotArea& area, const std::filesystem::path& folder);

} // namespace Snapshot

} // namespace kelvo
