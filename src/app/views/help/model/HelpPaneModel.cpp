/*
 * Prepares what the help pane draws from the library and the stored topic. The state holds an
 * optional topic id; when that id finds a page the pane shows it, otherwise it shows the list. The
 * list's rows come from a search or from the library's own order, and each carries its symbol.
 * Nothing is kept between calls.
 */
#include "app/views/help/model/HelpPaneModel.h"

#include <array>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/store/state/HelpState.h"
#include "core/help/HelpLibrary.h"

namespace kelvo::HelpPaneModel {

namespace {

// The result only borrows the characters of `language`, so that string must outlive each use of
// the view.
std::optional<std::string_view> asked(const std::optional<std::string>& language) {
    return language ? std::optional<std::string_view>(*language) : std::nullopt;
}

} // namespace

std::string_view symbol(std::string_view id) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 29> symbols{{
        {"getting-started", "sparkle"},
        {"accounting-basics", "scalemass"},
        {"transactions", "arrow.left.arrow.right"},
        {"invoices-bills", "doc.text"},
        {"reconciliation", "checkmark.seal"},
        {"closing", "lock"},
        {"reports", "chart.line.uptrend.xyaxis"},
        {"taxes", "building.columns"},
        {"currencies", "dollarsign.arrow.circlepath"},
        {"planning", "target"},
        {"ai-agents", "sparkles"},
        {"activity-undo", "clock.arrow.circlepath"},
        {"sharing", "externaldrive"},
        {"overview", "rectangle.grid.2x2"},
        {"calendar", "calendar"},
        {"contacts", "person.2"},
        {"banking", "banknote"},
        {"chart-of-accounts", "list.bullet.indent"},
        {"goals", "flag"},
        {"investments", "chart.line.uptrend.xyaxis.circle"},
        {"investment-gains", "chart.bar.doc.horizontal"},
        {"analytics", "chart.bar.xaxis"},
        {"recurring", "repeat"},
        {"brands", "square.stack.3d.up"},
        {"settings", "gearshape"},
        {"workspaces", "folder"},
        {"keyboard-shortcuts", "keyboard"},
        {"troubleshooting", "wrench.and.screwdriver"},
        {"glossary", "character.book.closed"},
    }};
    for (const auto& [topic, name] : symbols) {
        if (topic == id) return name;
    }
    // The agents' page, "for-agents", has no entry above ("ai-agents" is another id), so it gets
    // the book when a search lists it.
    return "book";
}

HelpState showing(std::optional<std::string> topic) {
    HelpState next;
    next.helpTopicID = std::move(topic);
    return next;
}

std::optional<HelpTopic> shownPage(const std::optional<std::string>& topicID, const HelpLibrary& library,
                                   const std::optional<std::string>& language) {
    if (!topicID) return std::nullopt;
    return library.topic(*topicID, asked(language));
}

std::vector<TopicRow> rows(const QString& query, const HelpLibrary& library,
                           const std::optional<std::string>& language) {
    std::vector<HelpTopic> topics;
    // Only a query without characters counts as none: a single space is passed to the search.
    if (!query.isEmpty()) {
        topics = library.search(query.toStdString(), asked(language));
    } else {
        for (HelpTopic& topic : library.topics(asked(language))) {
            // The agents' page is left out here only, so a search can still list it.
            if (topic.id != agentsTopic) topics.push_back(std::move(topic));
        }
    }
    std::vector<TopicRow> made;
    made.reserve(topics.size());
    for (const HelpTopic& topic : topics) {
        made.push_back(TopicRow{topic.id, QString::fromStdString(topic.title), QString::fromStdString(topic.summary),
                                std::string(symbol(topic.id)), true});
    }
    // Rows are made with a rule and the last one loses it, so a single row has none. The check is
    // needed because `back()` on an empty vector is undefined.
    if (!made.empty()) made.back().ruled = false;
    return made;
}

QString noResults(const QString& query) { return tr("No results for “%@”", query); }

QString contactSentence(const QString& address) {
    return tr("Questions, or something not working? Write to %@ and we’ll answer within a day.", address);
}

} // namespace kelvo::HelpPaneModel
