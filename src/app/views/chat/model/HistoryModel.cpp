/*
 * Builds the menu anew on each call, in one pass over the threads: filter by title, choose a group
 * by calendar day, fill the row. Empty groups are dropped afterwards, and what remains decides
 * whether the empty line is set. Nothing is sorted here, so rows keep the order in which the
 * threads were given.
 */
#include "app/views/chat/model/HistoryModel.h"

#include <algorithm>

#include <QDateTime>

#include "app/l10n/MomentText.h"
#include "app/l10n/Tr.h"
#include "app/views/chat/model/PickerModel.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/SearchText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo::HistoryMenu {

std::int64_t questions(const ChatThread& thread) {
    return std::count_if(thread.messages.begin(), thread.messages.end(),
                         [](const ChatMessage& message) { return message.role == ChatMessage::Role::user; });
}

Menu menu(const std::vector<ChatThread>& threads, const QString& query, const Uuid& current, double now,
          std::int64_t historyDays) {
    Menu result;
    // The positions 0, 1 and 2 are the indexes the loop computes, so order matters here and no
    // group may be removed before the loop ends.
    result.groups = {Group{textKey("Today"), {}}, Group{textKey("Yesterday"), {}}, Group{textKey("Earlier"), {}}};
    const QDate today = MomentText::local(now).date();
    for (const ChatThread& thread : threads) {
        const QString title = QString::fromStdString(thread.title);
        if (!SearchText::finds(title, query)) continue;
        // Times and days as every list of the window writes a moment.
        const QDate day = MomentText::local(thread.updated).date();
        // Counts calendar days, not spans of 24 hours: a thread saved at 23:50 and viewed at 00:10
        // has age 1 and goes under "Yesterday".
        const qint64 age = day.daysTo(today);
        const std::size_t group = age == 0 ? 0 : age == 1 ? 1 : 2;
        QString when;
        if (group < 2) {
            when = MomentText::timeOfDay(thread.updated);
        } else {
            when = QString::fromStdString(Format::date(LocalDate(day.year(), day.month(), day.day()), "MMMd"));
        }
        Row row;
        row.id = thread.id;
        row.title = title;
        row.subtitle = BidiText::joined({when, trn("%ld messages", "1 message", questions(thread))});
        row.dot = Pickers::appColor(thread.backend);
        row.isCurrent = thread.id == current;
        result.groups[group].rows.push_back(std::move(row));
    }
    std::erase_if(result.groups, [](const Group& group) { return group.rows.empty(); });
    // No group left means no row was listed; whether there were threads at all tells an empty
    // history from a search without a match.
    if (result.groups.empty())
        result.empty = threads.empty() ? tr("Chats you have here are kept for these books.") : tr("No chat matches.");
    // Zero or fewer days is worded as no time limit.
    result.footer = historyDays < 1 ? tr("Kept on this computer until you clear them")
                                    : trn("Kept %ld days on this computer · change in Settings",
                                          "Kept 1 day on this computer · change in Settings", historyDays);
    return result;
}

} // namespace kelvo::HistoryMenu
