/*
 * Tracks how far the setup of a set of books has come by combining two sources: marks stored in
 * books.setup, and evidence read from the books themselves, such as entries or recurring items.
 * The marking functions change only the stored part, while isDone consults the marks first and
 * then the evidence. Status, completeness and the count all build on isDone, so a step can turn
 * done without anyone marking it.
 */
#include "core/books/SetupChecklist.h"

#include <algorithm>
#include <memory>

#include "core/base/UnicodeText.h"
#include "core/books/BooksStart.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/ProposalOutcome.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

namespace {

// Without an author the old name is erased, so a step is not credited to whoever marked it
// earlier.
void setAuthor(SetupProgress& setup, SetupStep step, const std::optional<std::string>& author) {
    if (author) {
        setup.doneBy[step] = *author;
    } else {
        setup.doneBy.erase(step);
    }
}

// The first `count` user-perceived characters (grapheme clusters) of `text`.
bool filled(const std::optional<std::string>& text) { return text && !UnicodeText::trimmingBlanks(*text).empty(); }

// Collects the bank account ids first so that each entry line costs one set lookup. Only posted
// entries count: a draft or void entry on a bank account leaves the step undone.
bool bankAccountUsed(const Workspace& books) {
    std::unordered_set<Uuid> banks;
    for (const Account& account : books.accounts) {
        if (account.isBank) banks.insert(account.id);
    }
    if (banks.empty()) return false;
    return std::any_of(books.entries.begin(), books.entries.end(), [&](const JournalEntry& entry) {
        return entry.status == EntryStatus::posted &&
               std::any_of(entry.lines.begin(), entry.lines.end(),
                           [&](const JournalLine& line) { return banks.contains(line.accountID); });
    });
}

} // namespace

void markDone(Workspace& books, SetupStep step, const std::optional<std::string>& author) {
    books.setup.markedDone.insert(step);
    // setupStepStatus tests notNeeded before anything else, so a leftover mark there would hide
    // the new one.
    books.setup.notNeeded.erase(step);
    setAuthor(books.setup, step, author);
}

// An earlier done mark may stay in place, since notNeeded takes precedence in setupStepStatus.
void markNotNeeded(Workspace& books, SetupStep step, const std::optional<std::string>& author) {
    books.setup.notNeeded.insert(step);
    setAuthor(books.setup, step, author);
}

// Clears the stored marks only. A step whose evidence is in the books still reads as done
// afterwards: recurring stays done while the books hold a recurring item.
void reopen(Workspace& books, SetupStep step) {
    books.setup.markedDone.erase(step);
    books.setup.notNeeded.erase(step);
    books.setup.doneBy.erase(step);
    // A stored fromZero or fullHistory makes isDone true by itself, so the step would not reopen
    // if the choice were kept.
    if (step == SetupStep::openingBalances) books.setup.startingPoint.reset();
}

void setStartingPoint(Workspace& books, StartingPoint point, const std::optional<std::string>& author) {
    books.setup.startingPoint = point;
    books.setup.notNeeded.erase(SetupStep::openingBalances);
    // Choosing openingBalances adds no done mark, because the balances still have to be entered;
    // hasOpeningEntry supplies the evidence later. The other choices need no opening entry, so
    // they finish the step at once.
    if (point == StartingPoint::openingBalances) {
        if (author) books.setup.doneBy[SetupStep::openingBalances] = *author;
        return;
    }
    markDone(books, SetupStep::openingBalances, author);
}

void addSetupNote(Workspace& books, std::string_view text, std::string agent, double now) {
    const std::string_view trimmed = UnicodeText::trimmingWhitespace(text);
    if (trimmed.empty()) return;
    // The text is trimmed before it is cut, so blanks at the start don't use up the length limit.
    // New notes go last and the loop below drops from the front, so the oldest go first once there
    // are more than maxSetupNotes.
    books.setupNotes.append(SetupNote{now, std::move(agent), UnicodeText::prefixCharacters(trimmed, maxSetupNoteLength)});
    while (books.setupNotes.size() > maxSetupNotes) books.setupNotes.erase(0);
}

bool hasDetails(const BusinessProfile& profile) {
    return profile.logoPNG.has_value() || profile.logoSymbol.has_value() || filled(profile.legalName) ||
           filled(profile.address) || filled(profile.taxID);
}

// A step marked not needed counts as done here; setupStepStatus is what tells the two apart.
bool isDone(const Workspace& books, SetupStep step) {
    if (books.setup.markedDone.contains(step) || books.setup.notNeeded.contains(step)) return true;
    switch (step) {
    case SetupStep::profile: return hasDetails(books.profile);
    case SetupStep::bankAccounts: return bankAccountUsed(books);
    case SetupStep::openingBalances:
        return books.setup.startingPoint == StartingPoint::fromZero ||
               books.setup.startingPoint == StartingPoint::fullHistory || hasOpeningEntry(books);
    case SetupStep::recurring: return !books.recurring.empty();
    case SetupStep::taxCodes: return !books.taxCodes.empty();
    // Nothing in the books proves the chart was looked over, so only a mark can finish this step.
    case SetupStep::chartOfAccounts: return false;
    }
    return false;
}

SetupStatus setupStepStatus(const Workspace& books, SetupStep step) {
    std::optional<std::string> by;
    if (const auto found = books.setup.doneBy.find(step); found != books.setup.doneBy.end()) by = found->second;
    // Must come before the isDone test, which is also true for steps not needed and would report
    // them as Done.
    if (books.setup.notNeeded.contains(step)) return SetupStatus{SetupStatus::NotNeeded{by}};
    if (isDone(books, step)) return SetupStatus{SetupStatus::Done{by}};
    return SetupStatus{SetupStatus::ToDo{}};
}

// The chart of accounts is optional here but still counted by setupDoneCount, so setup can be
// complete while that count leaves this step out.
bool isSetupComplete(const Workspace& books) {
    return std::all_of(allSetupSteps.begin(), allSetupSteps.end(),
                       [&](SetupStep step) { return step == SetupStep::chartOfAccounts || isDone(books, step); });
}

int setupDoneCount(const Workspace& books) {
    return static_cast<int>(
        std::count_if(allSetupSteps.begin(), allSetupSteps.end(), [&](SetupStep step) { return isDone(books, step); }));
}

// The comparison is strict: a posted entry dated on the start day itself is ordinary activity, and
// one dated the day before is an opening entry. Without a start date nothing can precede it, so
// the answer is false.
bool hasOpeningEntry(const Workspace& books) {
    const std::optional<LocalDate> start = booksStart(books);
    if (!start) return false;
    return std::any_of(books.entries.begin(), books.entries.end(), [&](const JournalEntry& entry) {
        return entry.status == EntryStatus::posted && entry.date < *start;
    });
}

std::optional<StartingPoint> suggestedStartingPoint(const Workspace& books) {
    if (hasOpeningEntry(books)) return StartingPoint::openingBalances;
    // With a cutoff date set but no posted entry before the start, the books don't show which
    // choice fits, so none is suggested.
    if (books.profile.openingDate || books.closedThrough) return std::nullopt;
    const bool anyPosted = std::any_of(books.entries.begin(), books.entries.end(),
                                       [](const JournalEntry& entry) { return entry.status == EntryStatus::posted; });
    if (anyPosted) return StartingPoint::fullHistory;
    return std::nullopt;
}

// Any stored author counts, as does one applied proposal. Since reopen erases a step's author, the
// answer can fall back to false when no proposal was applied.
bool agentHelpedSetUp(const Workspace& books) {
    if (!books.setup.doneBy.empty()) return true;
    return std::any_of(
        books.proposalOutcomes.begin(), books.proposalOutcomes.end(),
        [](const ProposalOutcome& outcome) { return outcome.result == ProposalOutcome::Result::applied; });
}

} // namespace kelvo
