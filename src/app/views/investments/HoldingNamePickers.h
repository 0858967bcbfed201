#pragma once

#include <optional>
#include <string>

#include "app/views/kit/pickers/NamePicker.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

/// The picker of where a holding is held (`heldAt`) or of its group (`group`) over the books'
/// names in use with their counts; a typed name takes the spelling of a name in use that it
/// matches, ignoring case and accents.
[[nodiscard]] NamePicker::Props holdingNamePickerProps(const Workspace& books, HoldingNameKind kind,
                                                       std::optional<std::string> selection);

} // namespace kelvo
