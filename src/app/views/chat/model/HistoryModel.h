#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "app/views/chat/model/ChatTint.h"
#include "core/base/Uuid.h"
#include "core/chat/ChatThread.h"

namespace kelvo {

/// What the menu of earlier chats shows, without widgets: the threads whose title holds the
/// search, grouped by the day they were saved, with their rows' texts, the empty line and the
/// footer.
namespace HistoryMenu {

struct Row {
    Uuid id;
    QString title;
    /// The time (today, yesterday) or month and day, " · " and the question count.
    QString subtitle;
    ChatTint dot;
    bool isCurrent = false;
    friend bool operator==(const Row&, const Row&) = default;
};

struct Group {
    /// English source text: "Today", "Yesterday" or "Earlier".
    const char* title = "";
    std::vector<Row> rows;
    friend bool operator==(const Group&, const Group&) = default;
};

struct Menu {
    std::vector<Group> groups;
    /// The line shown when no thread is listed; empty when some are.
    QString empty;
    QString footer;
    friend bool operator==(const Menu&, const Menu&) = default;
};

/// The menu for `threads` (most recently saved first) filtered by `query` (case-insensitive,
/// in the title only, not trimmed), the thread `current` marked, at the moment `now` (seconds
/// since 2001) in this computer's time zone, with threads kept `historyDays` days.
[[nodiscard]] Menu menu(const std::vector<ChatThread>& threads, const QString& query, const Uuid& current, double now,
                        std::int64_t historyDays);

/// The number of questions of a thread (its messages of the user).
[[nodiscard]] std::int64_t questions(const ChatThread& thread);

} // namespace HistoryMenu

} // namespace kelvo
