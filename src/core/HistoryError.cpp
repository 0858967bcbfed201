/*
 * Builds the refusals of an undo, one factory per case. Each factory composes the finished
 * sentence for the Error base and passes the values behind it separately, so callers can read the
 * date, count or number without parsing text. Values a case doesn't use are passed as no date, 0
 * or an empty text, and equality compares these too.
 */
#include "core/HistoryError.h"

#include <cstdio>

namespace kelvo {

HistoryError::HistoryError(Case errorCase, const std::string& sentence, std::optional<LocalDate> date,
                           std::int64_t count, std::string number)
    : Error(sentence), case_(errorCase), date_(date), count_(count), number_(std::move(number)) {}

HistoryError HistoryError::closedPeriod(LocalDate date) {
    char text[32];
    // Zero padding keeps the parts at fixed width, so 5 March 2026 reads 2026-03-05; a longer text
    // would be cut at the buffer's size, not overrun it.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year()), date.month(), date.day());
    return HistoryError(Case::closedPeriod,
                        std::string("It touches ") + text +
                            ", which is in a closed period. Reverse it with a journal entry, or reopen the period.",
                        date, 0, {});
}

HistoryError HistoryError::changedSince(std::int64_t count) {
    // One sentence for every count, 1 included: the sentence has no plural forms.
    return HistoryError(Case::changedSince,
                        std::to_string(count) +
                            " of these records changed again since. Undoing would also remove those later changes.",
                        std::nullopt, count, {});
}

HistoryError HistoryError::reconciled(std::string number) {
    // Composed before the call below because that call moves number away, and the order in which
    // arguments are evaluated is not fixed.
    const std::string sentence = number + " is matched to a finished bank reconciliation. Reopen that reconciliation first.";
    return HistoryError(Case::reconciled, sentence, std::nullopt, 0, std::move(number));
}

HistoryError HistoryError::unreadable() {
    return HistoryError(Case::unreadable, "This change can\u2019t be read any more.", std::nullopt, 0, {});
}

HistoryError HistoryError::alreadyUndone() {
    return HistoryError(Case::alreadyUndone, "This change was already undone.", std::nullopt, 0, {});
}

HistoryError HistoryError::linked() {
    return HistoryError(Case::linked,
                        "It\u2019s tied to another record in this change, like an invoice and its entry. Undo the "
                        "whole change instead.",
                        std::nullopt, 0, {});
}

} // namespace kelvo
