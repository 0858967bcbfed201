/*
 * Picks the one automatic payment match to tell the user about, words it, and lists the entries
 * that could stand as the return's payment instead. Dismissed entries live in one comma-separated
 * text: seen reads it into a set, withSeen gives the text back with one id more, and notice passes
 * over returns whose payment entry is in that set. Nothing here changes the books or stores the
 * text.
 */
#include "app/views/taxes/model/MatchNotice.h"

#include <algorithm>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/JournalIndex.h"
#include "core/tax/TaxPaymentCandidates.h"

namespace kelvo::MatchNotice {

// Takes one piece off the front per round. "A,,B," gives A and B: the piece between the two commas
// is dropped, and the last comma leaves an empty rest that ends the loop.
std::set<std::string> seen(std::string_view stored) {
    std::set<std::string> ids;
    while (!stored.empty()) {
        const std::size_t comma = stored.find(',');
        const std::string_view piece = stored.substr(0, comma);
        if (!piece.empty()) ids.emplace(piece);
        // Has to come before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut
        // and the last piece would be read forever.
        if (comma == std::string_view::npos) break;
        stored.remove_prefix(comma + 1);
    }
    return ids;
}

std::string withSeen(std::string_view stored, const Uuid& entryID) {
    std::set<std::string> ids = seen(stored);
    // An id that is already stored changes nothing, since the set holds it once.
    ids.insert(entryID.toString());
    std::string text;
    for (const std::string& id : ids) {
        if (!text.empty()) text += ',';
        text += id;
    }
    return text;
}

std::optional<Notice> notice(const std::vector<TaxReturn>& returns, const Workspace& books, LocalDate today,
                             const std::set<std::string>& seenIDs) {
    // The latest automatic match whose entry is still in the books: one whose entry was deleted
    // since has nothing to show, and the one before it is the user's to see.
    std::vector<const TaxReturn*> matched;
    for (const TaxReturn& taxReturn : returns) {
        const std::optional<TaxFiling>& filing = taxReturn.filing;
        if (!filing || filing->matchedAutomatically != true || !filing->entryID) continue;
        if (seenIDs.contains(filing->entryID->toString())) continue;
        matched.push_back(&taxReturn);
    }
    // Latest payment first. The sort must be stable so that returns paid on the same day keep
    // their order in `returns`: days 3, 5, 5 give the two of day 5 as listed, then day 3.
    std::stable_sort(matched.begin(), matched.end(), [](const TaxReturn* a, const TaxReturn* b) {
        return b->filing->paidOn < a->filing->paidOn;
    });
    const TaxReturn* latest = nullptr;
    std::optional<std::size_t> at;
    for (const TaxReturn* candidate : matched) {
        // Set anew for each candidate, so after the loop it belongs to `latest` whenever that is
        // set.
        at = JournalIndex::firstPosition(books.entries, *candidate->filing->entryID);
        if (at) {
            latest = candidate;
            break;
        }
    }
    if (!latest) return std::nullopt;
    const TaxFiling& filing = *latest->filing;
    Notice shown{*latest, books.entries[*at], {}, {}, latest->isOpen(today)};
    // A refund received settled a return owed back; a payment paid one that owed.
    const bool refund = filing.amount.signum() < 0;
    // The amount is shown without its sign because the sentence says in words which way the money
    // went.
    const QString amount = TaxTexts::money(filing.amount.magnitude(), books.reporting);
    const QString sentence =
        refund ? tr("%@ · %@ · %@ (%@) reached %@ without a return, so it settled the oldest refund due on that account: "
                    "%@ · %@.",
                    shown.entry.number, TaxTexts::monthDay(shown.entry.date), shown.entry.memo, amount,
                    latest->account.code, TaxTexts::returnTitle(*latest), TaxTexts::periodTitle(latest->period))
               : tr("%@ · %@ · %@ (%@) went to %@ without a return, so it paid the oldest open return on that account: "
                    "%@ · %@.",
                    shown.entry.number, TaxTexts::monthDay(shown.entry.date), shown.entry.memo, amount,
                    latest->account.code, TaxTexts::returnTitle(*latest), TaxTexts::periodTitle(latest->period));
    const QString now = refund ? (shown.open ? tr("It’s part refunded now.") : tr("It’s in History, refunded."))
                               : (shown.open ? tr("It’s part paid now.") : tr("It’s in History, paid."));
    shown.text = ListText::sentences({sentence, now});
    shown.openTitle = tr("Open %@", TaxTexts::periodTitle(latest->period));
    return shown;
}

std::vector<Choice> choices(const Workspace& books, const TaxReturn& taxReturn) {
    // Stays empty for a return without a filing or a payment entry, and then no item of the menu
    // is marked as current.
    const std::optional<Uuid> current = taxReturn.filing ? taxReturn.filing->entryID : std::nullopt;
    std::vector<Choice> menu;
    for (const TaxPaymentCandidate& candidate : taxPaymentCandidates(books, taxReturn)) {
        if (menu.size() == 6) break;
        menu.push_back({candidate.entry.id,
                        TaxTexts::joined({QString::fromStdString(candidate.entry.number),
                                          TaxTexts::monthDay(candidate.entry.date),
                                          TaxTexts::money(candidate.amount, books.reporting)}),
                        current == candidate.entry.id});
    }
    return menu;
}

} // namespace kelvo::MatchNotice
