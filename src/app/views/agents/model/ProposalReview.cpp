/*
 * Turns a setup proposal and its preview into the tab list and texts of the review sheet, keeping
 * no state between calls. The tabs follow from what the preview contains, and the selected tab is
 * settled against that list, so tabs has to run before selectedTab. The header, problem, footer
 * and discard texts name the agent through agentName, so the wording agrees across the sheet.
 */
#include "app/views/agents/model/ProposalReview.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/services/BooksLanguage.h"
#include "app/store/ChangeTexts.h"
#include "app/views/kit/model/AgentName.h"
#include "core/base/TextKey.h"
#include "core/records/Contact.h"

namespace kelvo::ProposalReview {

namespace {

// The tab keys, marked for the translation tables.
[[maybe_unused]] constexpr const char* tabKeys[] = {textKey("Accounts"), textKey("Opening balances"),
                                                    textKey("Contacts"), textKey("Tax & settings"),
                                                    textKey("Profile")};

} // namespace

// The order of these checks is the order of the tabs, and so decides which one selectedTab falls
// back to. A preview with contacts and one rate but nothing else gives Contacts, then Tax &
// settings.
std::vector<std::string> tabs(const ProposalPreview& preview) {
    std::vector<std::string> list;
    if (!preview.accounts.empty()) list.emplace_back(accountsTab);
    if (preview.opening) list.emplace_back(openingTab);
    if (!preview.contacts.empty()) list.emplace_back(contactsTab);
    if (!preview.taxCodes.empty() || !preview.settings.empty() || !preview.rates.empty()) list.emplace_back(taxTab);
    if (!preview.profile.empty()) list.emplace_back(profileTab);
    return list;
}

// A stored "Profile" against a list of Accounts and Contacts gives Accounts.
std::string selectedTab(const std::string& stored, const std::vector<std::string>& tabs) {
    if (std::find(tabs.begin(), tabs.end(), stored) != tabs.end()) return stored;
    return tabs.empty() ? std::string() : tabs.front();
}

Header header(const AgentProposal& proposal, const Workspace& books) {
    Header made;
    made.title = tr("%@ proposes a setup for %@", agentName(proposal.agent), books.name);
    if (proposal.note && !proposal.note->empty()) {
        made.note = ChangeTexts::quotation(QString::fromStdString(*proposal.note));
    }
    made.chips = proposalParts(proposal, books.profile.openingDate);
    return made;
}

std::optional<Problem> problem(const ProposalPreview& preview, const std::string& agent) {
    // The error decides whether there is a banner; preview.problem only picks its wording, so an
    // error without a known text still gets the general banner below.
    if (!preview.error) return std::nullopt;
    if (const std::optional<QString> text = proposalErrorText(preview.problem)) {
        return Problem{tr("This can’t be applied as it is: %@ Ask %@ to fix it, or discard it.", *text, agentName(agent)),
                       std::nullopt};
    }
    return Problem{tr("The proposal couldn’t be checked: ask %@ to send it again.", agentName(agent)),
                   QString::fromStdString(*preview.error)};
}

QString footerNote(const std::string& agent) {
    return tr("Preview · nothing is recorded until you apply. Applying makes one change, marked as %@’s, that you can "
              "undo from Activity.",
              agentName(agent));
}

Discard discard(const std::string& agent) {
    return Discard{tr("Discard the setup from %@?", agentName(agent)),
                   tr("Nothing in it is applied. %@ is told it was discarded. Your files stay; you can hand them over "
                      "again.",
                      agentName(agent))};
}

} // namespace kelvo::ProposalReview
