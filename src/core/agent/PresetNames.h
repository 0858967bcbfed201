#pragma once

#include <string>
#include <vector>

#include "core/dates/DatePreset.h"

namespace kelvo {

/// The display names of the period presets a use offers, in their order.
[[nodiscard]] std::vector<std::string> presetNames(DatePreset::Use use);
/// The display names of the five as-of presets, in their order.
[[nodiscard]] std::vector<std::string> asOfPresetNames();
/// Names joined by ", ", as the schemas and the readers' messages list them.
[[nodiscard]] std::string joinedNames(const std::vector<std::string>& names);

} // namespace kelvo
