#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/state/HelpState.h"
#include "core/help/HelpTopic.h"

namespace kelvo {

class HelpLibrary;

/// What the help pane shows: the open page or the list of pages with its search.
namespace HelpPaneModel {

/// The page written for AI agents, which the list leaves to the agents card.
inline constexpr std::string_view agentsTopic = "for-agents";

/// The symbol of a page's row; "book" for a page without a symbol of its own.
[[nodiscard]] std::string_view symbol(std::string_view id);

/// The help state that shows `topic` (none: the list), without checking that a page has it:
/// the whole state is the topic, so it is made anew rather than edited in place.
[[nodiscard]] HelpState showing(std::optional<std::string> topic);

/// The page to show for the stored topic: none (the list shows) without an id or when no page
/// in `language` has it.
[[nodiscard]] std::optional<HelpTopic> shownPage(const std::optional<std::string>& topicID,
                                                 const HelpLibrary& library,
                                                 const std::optional<std::string>& language);

/// One row of the list.
struct TopicRow {
    std::string id;
    QString title;
    QString summary;
    std::string symbol;
    /// A rule along its bottom edge: every row but the last.
    bool ruled = false;
    friend bool operator==(const TopicRow&, const TopicRow&) = default;
};

/// The rows for `query`: with a query (searched as typed, not trimmed) every match, best
/// first; without one every page in the library's order except the agents' page.
[[nodiscard]] std::vector<TopicRow> rows(const QString& query, const HelpLibrary& library,
                                         const std::optional<std::string>& language);

/// The text of the row shown when no page is listed.
[[nodiscard]] QString noResults(const QString& query);

/// The contact card's sentence for the support address.
[[nodiscard]] QString contactSentence(const QString& address);

} // namespace HelpPaneModel

} // namespace kelvo
