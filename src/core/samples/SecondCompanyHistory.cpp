/*
 * Gives finished sample books a change history by working backwards. For one contact, one document
 * and two journal entries, it builds a copy of the books with that change undone, records the
 * difference between the copy and the books, and keeps the resulting history. The recordings run
 * in time order, each continuing from the history left by the one before. A step whose record is
 * not found is skipped.
 */
#include <algorithm>

#include "core/history/HistoryRecording.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/samples/SecondCompany.h"

namespace kelvo {

void SecondCompany::addHistory(Workspace& w, const SecondCompanyAccounts& a) {
    // Every time below is an offset from this day: 33'300 seconds is 9 h 15 min. The last figure
    // of each app equals the offset of that agent's latest recording further down, so the two must
    // change together.
    const double base = LocalDate(2026, 10, 31).utcDate();
    w.agentSettings.apps = {AgentApp{"Claude Code", AgentAccess::full, base - 1'728'000, base + 38'520},
                            AgentApp{"Codex", AgentAccess::readOnly, base - 259'200, base + 33'300}};

    // Each change set is recorded from the books with that change taken back; of the
    // recording the books keep only the new history.
    const auto recordFrom = [&](const Workspace& before, const ChangeAuthor& author, double time,
                                std::optional<std::string> prompt) {
        Workspace after = w;
        (void)recordChange(after, before, author, time, ChangeRecording{std::move(prompt), std::nullopt, std::nullopt});
        w.history = after.history;
    };

    const auto contact = std::find_if(w.contacts.begin(), w.contacts.end(),
                                      [](const Contact& one) { return one.name == "Orbit Health"; });
    if (contact != w.contacts.end()) {
        Workspace before = w;
        const Uuid id = contact->id;
        (void)before.contacts.eraseIf([&](const Contact& one) { return one.id == id; });
        recordFrom(before, ChangeAuthor::agent("Codex", std::nullopt), base + 33'300, std::nullopt);
    }

    for (std::size_t i = 0; i < w.documents.size(); ++i) {
        if (w.documents[i].number != "INV-0214") {
            continue;
        }
        if (const auto entryID = w.documents[i].entryID) {
            Workspace before = w;
            BusinessDocument draft = w.documents[i];
            // Posting is undone as a whole: status, link and journal entry go together, so the
            // earlier copy holds no posted entry that its document does not point to.
            draft.status = DocumentStatus::draft;
            draft.entryID.reset();
            before.documents.replace(i, std::move(draft));
            (void)before.entries.eraseIf([&](const JournalEntry& entry) { return entry.id == *entryID; });
            recordFrom(before, ChangeAuthor::user(), base + 35'892, std::nullopt);
        }
        break;
    }

    if (w.entries.empty()) {
        return;
    }
    for (std::size_t i = 0; i < w.entries.size(); ++i) {
        if (w.entries[i].memo != "Figma — annual subscription") {
            continue;
        }
        JournalEntry onMarketing = w.entries[i];
        for (auto& line : onMarketing.lines) {
            // Swapping the account in the earlier copy makes the recorded change run from
            // marketing to software, as the prompt asks.
            if (line.accountID == a.software.id) line.accountID = a.marketing.id;
        }
        Workspace before = w;
        before.entries.replace(i, std::move(onMarketing));
        recordFrom(before, ChangeAuthor::agent("Claude Code", "chat"), base + 37'872,
                   "Figma is software, not marketing. Fix it.");
        break;
    }
    // Takes the first draft that was not entered by hand, since this change is credited to an
    // agent.
    const auto draft = std::find_if(w.entries.begin(), w.entries.end(), [](const JournalEntry& entry) {
        return entry.status == EntryStatus::draft && entry.source.kind() != EntrySource::Kind::manual;
    });
    if (draft != w.entries.end()) {
        Workspace before = w;
        const Uuid id = draft->id;
        (void)before.entries.eraseIf([&](const JournalEntry& entry) { return entry.id == id; });
        recordFrom(before, ChangeAuthor::agent("Claude Code", "chat"), base + 38'520,
                   "Draft the month-end depreciation entry");
    }
}

} // namespace kelvo
