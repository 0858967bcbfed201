/*
 * Supplies the words and small judgements the setup stages show: headings, the agent's latest
 * notes, silence and question notices, and who settled a step. The functions only read what they
 * are given, and the current time is passed in rather than taken from a clock. For the notices,
 * `lastHeard` feeds `isSilent`, whose answer goes with that of `asksQuestion` into `notice`, which
 * picks at most one to show.
 */
#include "app/views/setup/model/SetupStageTexts.h"

#include <set>
#include <string>
#include <vector>

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo::SetupStageTexts {

namespace {

std::vector<SetupNote> lastNotes(const Workspace& books, std::size_t count) {
    const std::size_t size = books.setupNotes.size();
    std::vector<SetupNote> notes;
    // Keeps the list's order, the last note at the end. Nine notes with a count of 6 start at
    // index 3. The comparison guards the unsigned subtraction: with four notes, 4 - 6 would wrap
    // to a huge index and no note would be given.
    for (std::size_t i = size > count ? size - count : 0; i < size; ++i) notes.push_back(books.setupNotes[i]);
    return notes;
}

} // namespace

// The number closing each heading runs from 1 to 3, in line with the three titles of
// `stepperTitles`; files, working and review share 2. The agent's name appears only while working,
// and whether the chat is used changes only that stage's detail.
std::optional<Heading> heading(SetupStage stage, const Workspace& books, const QString& agentName, bool usesChat) {
    const QString welcome = kelvo::tr("Welcome to %@’s books", QString::fromStdString(books.name));
    switch (stage) {
    case SetupStage::connect:
        return Heading{welcome, kelvo::tr("Let your AI agent set up your books"),
                       kelvo::tr("Connect your agent once, hand it your old balance sheet, bank statements or chart of "
                                 "accounts, and it does the rest. It asks you when something needs your say, and you "
                                 "approve what it changes."),
                       1};
    case SetupStage::files:
        return Heading{welcome, kelvo::tr("Hand your agent what you have"),
                       kelvo::tr("Drop last year’s balance sheet, bank statements, an old chart of accounts or a client "
                                 "list. Your agent reads them, asks you about anything it can’t tell, and sends the whole "
                                 "setup for you to approve."),
                       2};
    case SetupStage::working:
        return Heading{welcome, kelvo::tr("%@ is working on your books", agentName),
                       usesChat ? kelvo::tr("It works in the chat on the right. Answer its questions there; this page "
                                            "shows what’s done. Nothing changes until you approve.")
                                : kelvo::tr("When it needs something only you know, it asks in its own window: answer "
                                            "there and it carries on. Nothing changes here until you approve."),
                       2};
    case SetupStage::review:
        return Heading{welcome, kelvo::tr("Your setup is ready to review"),
                       kelvo::tr("Look it over, then apply it. If it isn’t right, discard it and ask your agent for "
                                 "another."),
                       2};
    case SetupStage::checklist: {
        // True when at most one step is left: with six steps, from five done. The cast keeps the
        // comparison between signed numbers.
        const bool almost = setupDoneCount(books) >= static_cast<int>(allSetupSteps.size()) - 1;
        return Heading{welcome, almost ? kelvo::tr("Almost there") : kelvo::tr("What your books still need"),
                       almost ? kelvo::tr("These tick themselves as the books fill in; mark anything that doesn’t apply "
                                          "to you as not needed.")
                              : kelvo::tr("These tick themselves as the books fill in, whoever does them; mark anything "
                                          "that doesn’t apply to you as not needed."),
                       3};
    }
    // Finished books get no heading; `readyLine` has the sentence for them.
    case SetupStage::ready: return std::nullopt;
    }
    return std::nullopt;
}

const std::vector<const char*>& stepperTitles() {
    // Built once, so the returned reference stays valid. The entries are English source texts, not
    // translated here, so the list does not depend on the interface language.
    static const std::vector<const char*> titles{textKey("Connect your agent"), textKey("Hand it your files"),
                                                 textKey("Check what’s left")};
    return titles;
}

std::vector<SetupNote> shownNotes(const Workspace& books) { return lastNotes(books, 6); }

std::vector<SetupNote> reviewNotes(const Workspace& books) { return lastNotes(books, 4); }

std::optional<double> lastHeard(const Workspace& books, std::optional<double> startedAt) {
    std::optional<double> heard = startedAt;
    if (!books.setupNotes.empty()) {
        const double note = books.setupNotes.back().date;
        // The later of the two times wins. With a hand-over at 500 and an older note at 450 the
        // answer is 500, so a note from before does not make a new hand-over look silent at once.
        if (!heard || note > *heard) heard = note;
    }
    return heard;
}

// Without any time to count from there is no silence. Exactly 60 seconds is not silent yet, and a
// time ahead of `now` never is.
bool isSilent(std::optional<double> lastHeard, double now) { return lastHeard && now - *lastHeard > 60; }

bool asksQuestion(bool usesChat, bool chatRunning, const std::vector<ChatMessage>& messages) {
    // While the chat runs nothing counts as a question, whatever the last message ends with.
    if (!usesChat || chatRunning || messages.empty()) return false;
    const ChatMessage& last = messages.back();
    if (last.role != ChatMessage::Role::assistant) return false;
    // Trimmed first, so that a question followed by a line break or blanks still counts.
    const QString trimmed = QString::fromStdString(last.text).trimmed();
    return trimmed.endsWith(QLatin1Char('?'));
}

QString relativeTime(double date, double now) {
    // A date ahead of the clock gives a negative difference and so reads as just now too.
    if (now - date < 10) return kelvo::tr("just now");
    return QString::fromStdString(Format::relative(date, now));
}

Notice notice(bool question, bool silent, bool usesChat) {
    if (question) return Notice::question;
    // A question outranks silence, and silence is reported only for an agent working outside the
    // chat.
    if (silent && !usesChat) return Notice::silence;
    return Notice::none;
}

QString readyLine(const Workspace& books) {
    // The set names each helper once, in sorted order: three steps done by the same agent give one
    // name.
    std::set<std::string> names;
    for (const auto& [step, name] : books.setup.doneBy) names.insert(name);
    const QString booksName = QString::fromStdString(books.name);
    if (names.empty()) return kelvo::tr("%@ is set up. Everything from here is ordinary bookkeeping.", booksName);
    return kelvo::tr("%@ is set up. %@ did most of it; you approved it.", booksName,
                     ListText::joined(std::vector<std::string>(names.begin(), names.end())));
}

// A recorded name replaces "Done" altogether, but is added after "Not needed", where the name
// alone would read as done. Any other state falls through to "Optional".
QString who(const SetupStatus& status) {
    if (const auto* done = std::get_if<SetupStatus::Done>(&status.value))
        return done->by ? QString::fromStdString(*done->by) : kelvo::tr("Done");
    if (const auto* notNeeded = std::get_if<SetupStatus::NotNeeded>(&status.value))
        return notNeeded->by ? kelvo::tr("Not needed · %@", QString::fromStdString(*notNeeded->by)) : kelvo::tr("Not needed");
    return kelvo::tr("Optional");
}

} // namespace kelvo::SetupStageTexts
