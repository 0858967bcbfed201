/*
 * Supplies the fixed choices for how long chats are kept and the confirmation that guards clearing
 * them; chosen answers with an index into lengths, so the order of that list matters to both.
 */
#include "app/views/settings/model/ChatHistoryPage.h"

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"

namespace kelvo::ChatHistoryPage {

const std::vector<Length>& lengths() {
    static const std::vector<Length> made{{30, textKey("30 days")},
                                          {90, textKey("90 days")},
                                          {365, textKey("1 year")},
                                          {0, textKey("Until I clear it")}};
    return made;
}

std::optional<std::size_t> chosen(std::int64_t days) {
    const std::vector<Length>& all = lengths();
    for (std::size_t at = 0; at < all.size(); ++at)
        if (all[at].days == days) return at;
    // A stored number such as 60 matches no entry and is not rounded to a near one.
    return std::nullopt;
}

Confirmation clearQuestion(std::function<void()> clear) {
    Confirmation question;
    question.title = tr("Clear chat history?");
    question.message = tr("Every chat about these books is deleted from this computer. Your books don’t change.");
    question.button = tr("Clear");
    question.destructive = true;
    // The callback is only handed over here; building the question deletes nothing.
    question.action = std::move(clear);
    return question;
}

} // namespace kelvo::ChatHistoryPage
