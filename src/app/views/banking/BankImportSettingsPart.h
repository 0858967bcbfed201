#pragma once

#include <functional>
#include <optional>

#include "app/store/SettingsParts.h"
#include "app/views/banking/BankImportSettings.h"
#include "app/views/banking/model/ImportRulesModel.h"

namespace kelvo {

/// Fills the part of the settings screens this area builds: the bank import section. Each page
/// opens its editor row on the draft `openingDraft` gives when it is made (none, or no function:
/// closed), which only the snapshot renderer sets.
inline void registerBankImportSettings(SettingsParts& parts,
                                       std::function<std::optional<ImportRulesModel::Draft>()> openingDraft = {}) {
    parts.bankImport = [openingDraft = std::move(openingDraft)](AppStore& store, ViewContext& context,
                                                                QWidget* parent) -> QWidget* {
        return new BankImportSettings(store, context, openingDraft ? openingDraft() : std::nullopt, parent);
    };
}

} // namespace kelvo
