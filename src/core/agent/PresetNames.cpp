/*
 * Collects preset names as plain texts and joins them for messages. The period names come from one
 * of two sets: the list presets for the list use, the report presets for any other.
 */
#include "core/agent/PresetNames.h"

namespace kelvo {

std::vector<std::string> presetNames(DatePreset::Use use) {
    const std::span<const DatePreset> presets =
        use == DatePreset::Use::list ? DatePreset::lists() : DatePreset::periodReports();
    std::vector<std::string> names;
    for (const DatePreset& preset : presets) names.emplace_back(preset.rawValue());
    return names;
}

std::vector<std::string> asOfPresetNames() {
    std::vector<std::string> names;
    for (const AsOfPreset& preset : AsOfPreset::allCases()) names.emplace_back(preset.rawValue());
    return names;
}

// No names give an empty text.
std::string joinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

} // namespace kelvo
