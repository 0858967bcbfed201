#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/books/WorkspaceCore.h"
#include "core/records/AgentProposal.h"
#include "core/setup/ProposalPreview.h"

/// What the review sheet of an agent's setup proposal shows around its parts: the tabs and the
/// one selected, the header, the problem that keeps it from applying, the footer and the
/// questions it asks. Plain functions of the proposal, its preview and the open books.
namespace kelvo::ProposalReview {

/// The tab keys, English texts that are also the tabs' titles (translated when shown).
inline constexpr const char* accountsTab = "Accounts";
inline constexpr const char* openingTab = "Opening balances";
inline constexpr const char* contactsTab = "Contacts";
inline constexpr const char* taxTab = "Tax & settings";
inline constexpr const char* profileTab = "Profile";

/// The tabs the preview has content for, in this order, each at most once: accounts, opening
/// balances, contacts, tax & settings (tax codes, settings or rates), profile. May be empty.
[[nodiscard]] std::vector<std::string> tabs(const ProposalPreview& preview);
/// The tab shown: `stored` when the list offers it, else the first one; "" without tabs.
[[nodiscard]] std::string selectedTab(const std::string& stored, const std::vector<std::string>& tabs);

/// The header: "%@ proposes a setup for %@", the agent's note between curly quotation marks
/// (none when it has none or an empty one), and one chip per part of the proposal.
struct Header {
    QString title;
    std::optional<QString> note;
    QStringList chips;
    friend bool operator==(const Header&, const Header&) = default;
};
[[nodiscard]] Header header(const AgentProposal& proposal, const Workspace& books);

/// The banner of a preview that cannot be applied: the user's wording of the proposal error,
/// or, for another failure, a request to send it again with the raw error as its hover help.
/// None when the preview has no error.
struct Problem {
    QString text;
    std::optional<QString> help;
    friend bool operator==(const Problem&, const Problem&) = default;
};
[[nodiscard]] std::optional<Problem> problem(const ProposalPreview& preview, const std::string& agent);

/// The footer's line: nothing is recorded until the user applies, and the change is the agent's.
[[nodiscard]] QString footerNote(const std::string& agent);

/// The confirmation of "Discard": its title and message.
struct Discard {
    QString title;
    QString message;
    friend bool operator==(const Discard&, const Discard&) = default;
};
[[nodiscard]] Discard discard(const std::string& agent);

} // namespace kelvo::ProposalReview
