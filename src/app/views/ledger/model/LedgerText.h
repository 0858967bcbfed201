#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"

namespace kelvo {

/// The plain text of the English key `key` in the interface language, with a right-to-left base
/// direction where its Arabic translation needs one; the key itself without a translation.
/// Used for the short labels the ledger screens look up without filling placeholders ("Dr",
/// a preset's name).
[[nodiscard]] inline QString lookedUp(std::string_view key) {
    const std::optional<std::string> translated = L10n::translation(key);
    return QString::fromStdString(translated ? L10n::baseDirection(*translated, key) : std::string(key));
}

/// Where the fiscal year is set, as the path of Settings' steps ("Settings › Fiscal year &
/// closing") a sentence names, in the reading direction.
[[nodiscard]] inline QString fiscalYearSettings() {
    return BidiText::path({tr("Settings"), tr("Fiscal year & closing")});
}

} // namespace kelvo
