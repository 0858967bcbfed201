#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include "core/books/WorkspaceCore.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

/// What the sheet that renames a held-at or group name holds: the name, its kind and the new
/// text typed. Whether the rename merges into a name already in use is worked out from the
/// books each time it is drawn, by the same lookup the rename itself makes.
struct RenameNameForm {
    HoldingNameKind kind = HoldingNameKind::heldAt;
    std::string name;
    std::string newName;

    /// How many holdings bear `name`.
    [[nodiscard]] std::int64_t count(const Workspace& books) const;
    /// The new text with runs of white space made one blank and its ends trimmed.
    [[nodiscard]] std::string cleaned() const;
    /// The name in use the rename merges into; none for a plain rename.
    [[nodiscard]] std::optional<std::string> mergeInto(const Workspace& books) const;

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle(const Workspace& books) const;
    /// The hint under the field when the rename merges; empty otherwise.
    [[nodiscard]] QString hint(const Workspace& books) const;
    [[nodiscard]] QString primaryTitle(const Workspace& books) const;
    /// Something other than the name itself is typed.
    [[nodiscard]] bool canRename() const;
    /// Renames the name on every holding that bears it.
    void rename(Workspace& books) const;
};

} // namespace kelvo
