/*
 * Builds the errors that refuse an undo, each in two forms: a fixed English message handed to the
 * base class when the error is made, and a translatable sentence put together on request. A
 * factory picks the case, writes the message and then stores the values it was made from.
 * `sentence()` later switches on that case and fills the slots of a text key from those stored
 * values. The two wordings are separate literals, so a change to one has to be made in the other
 * by hand.
 */
#include "core/history/HistoryError.h"

#include <utility>

namespace kelvo {

HistoryError::HistoryError(Case errorCase, const std::string& sentence) : Error(sentence), case_(errorCase) {}

HistoryError HistoryError::closedPeriod(LocalDate date) {
    HistoryError error(Case::closedPeriod, "It touches " + date.toString() +
                                               ", which is in a closed period. Reverse it with a journal entry, "
                                               "or reopen the period.");
    // Kept as a date, not only inside the message, because `sentence()` builds its own slots from
    // it.
    error.date_ = date;
    return error;
}

HistoryError HistoryError::changedSince(std::int64_t count) {
    // One sentence for every count, 1 included.
    HistoryError error(Case::changedSince, std::to_string(count) +
                                               " of these records changed again since. Undoing would also remove "
                                               "those later changes.");
    error.count_ = count;
    return error;
}

HistoryError HistoryError::reconciled(std::string entryNumber) {
    HistoryError error(Case::reconciled,
                       entryNumber +
                           " is matched to a finished bank reconciliation. Reopen that reconciliation first.");
    // Moved only after the message above has copied it; moving earlier could leave the message
    // without its number.
    error.entryNumber_ = std::move(entryNumber);
    return error;
}

HistoryError HistoryError::unreadable() {
    return HistoryError(Case::unreadable, "This change can\u2019t be read any more.");
}

HistoryError HistoryError::alreadyUndone() {
    return HistoryError(Case::alreadyUndone, "This change was already undone.");
}

HistoryError HistoryError::linked() {
    return HistoryError(Case::linked, "It\u2019s tied to another record in this change, like an invoice and its entry. "
                                      "Undo the whole change instead.");
}

HistoryError HistoryError::dependedOn(std::string removed, std::string dependent) {
    HistoryError error(Case::dependedOn, "Undoing would remove " + removed + ", which " + dependent +
                                             " still uses. Change or undo " + dependent + " first.");
    // Both names are read for the message first, `dependent` twice, so the moves have to come
    // last.
    error.removed_ = std::move(removed);
    error.dependent_ = std::move(dependent);
    return error;
}

HistoryError HistoryError::numberTaken(std::string number) {
    HistoryError error(Case::numberTaken, number + " is now the number of another record. Undoing this would give "
                                                    "two records the same number.");
    // Shares the field `reconciled` uses; the case tells which meaning the number has.
    error.entryNumber_ = std::move(number);
    return error;
}

HistoryError HistoryError::splitsLater(std::string record) {
    HistoryError error(Case::splitsLater, "A later change to these records also changed " + record +
                                              ". Undo that change first.");
    // The record to undo first takes the field that `dependedOn` fills with its dependent.
    error.dependent_ = std::move(record);
    return error;
}

ErrorSentence HistoryError::sentence() const {
    using Kind = ErrorSentence::Kind;
    // Each case reads only the fields its own factory set. There is no default branch, so a
    // compiler that checks switches over enums can point out a case added without a sentence here.
    switch (case_) {
    case Case::closedPeriod: {
        // One day fills both slots, under two kinds. It is empty only when the error was made
        // without `closedPeriod`, which always sets the date.
        const std::string day = date_ ? date_->toString() : std::string();
        return ErrorSentence::keyed(
            TextKey("This touches %@, and the books are closed through %@. Reopen the period to undo it."),
            {{Kind::date, day}, {Kind::closedThroughDate, day}});
    }
    case Case::changedSince:
        // The count travels as text even though its slot is `%ld`: 3 becomes "3".
        return ErrorSentence::keyed(
            TextKey("%ld of these records changed again since. Undoing would also remove those later changes."),
            {{Kind::count, std::to_string(count_)}});
    case Case::reconciled:
        return ErrorSentence::keyed(
            TextKey("%@ is matched to a finished bank reconciliation. Reopen that reconciliation first."),
            {{Kind::text, entryNumber_}});
    case Case::unreadable: return ErrorSentence::keyed(TextKey("This change can’t be read any more."));
    case Case::alreadyUndone: return ErrorSentence::keyed(TextKey("This change was already undone."));
    case Case::linked:
        return ErrorSentence::keyed(TextKey(
            "It’s tied to another record in this change, like an invoice and its entry. Undo the whole change instead."));
    case Case::dependedOn:
        // Numbered slots let two values fill three places: `%2$@` appears twice, so the order of
        // the values must stay removed, then dependent.
        return ErrorSentence::keyed(
            TextKey("Undoing would remove %1$@, which %2$@ still uses. Change or undo %2$@ first."),
            {{Kind::text, removed_}, {Kind::setting, dependent_}});
    case Case::numberTaken:
        return ErrorSentence::keyed(
            TextKey("%@ is now the number of another record. Undoing this would give two records the same number."),
            {{Kind::text, entryNumber_}});
    case Case::splitsLater:
        return ErrorSentence::keyed(TextKey("A later change to these records also changed %@. Undo that change first."),
                                    {{Kind::setting, dependent_}});
    }
    // Reached only when the case matches no label above; the English message then stands in
    // untranslated.
    return ErrorSentence::asWritten(what());
}

} // namespace kelvo
