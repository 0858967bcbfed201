#pragma once

#include <optional>

#include "app/store/SettingsParts.h"
#include "app/views/banking/model/ImportRulesModel.h"
#include "app/views/paper/model/InvoiceDesign.h"

namespace kelvo {

class AgentChat;
class AIProviderStore;

/// The parts of the settings screens that other areas build, made from those areas: the AI
/// providers' views of the agents page over `providers` and `chat`, the pages of the business,
/// brands and invoice design, the bank import and help sections, and the printed sample pages of the paper
/// area. The list of screens hands these to the settings screen, which cannot include those
/// areas itself; the reminder planning and the disk's answer are the run's to add
/// (`ScreenListInputs`). The chat and the providers outlive the parts.
[[nodiscard]] SettingsParts settingsScreenParts(AgentChat& chat, AIProviderStore& providers);

namespace Snapshot {
/// The draft the bank import section opens its editor row on, for the whole process; none (the
/// program's case) leaves the row closed. A snapshot state sets it before it renders the
/// section and clears it after.
std::optional<ImportRulesModel::Draft>& bankRuleDraft();
/// How the invoice design section opens, for the whole process; none (the program's case)
/// opens the page's defaults. A snapshot state sets it before it renders the section.
std::optional<DesignOpening>& designOpening();
} // namespace Snapshot

} // namespace kelvo
