/*
 * Chooses the one note card that explains an entry's condition, and shortens moments into stamps
 * for its history. The choice branches on the entry's status: a draft is told apart by its source,
 * a posted entry is tested for a lock and then for a reconciliation match, and a void entry draws
 * on its void note and its history. The first reason found wins, so a card states one thing even
 * when several hold. Nothing is kept between calls, and callers must pass the history newest
 * first.
 */
#include "app/views/entry/model/EntryNotes.h"

#include "app/l10n/MomentText.h"
#include "app/l10n/Tr.h"
#include "app/store/ChangeTexts.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/records/BusinessDocument.h"

namespace kelvo::EntryNotes {

namespace {

QString monthDay(LocalDate date) { return QString::fromStdString(Format::date(date, "MMMd")); }

// Looks the owner up by id and words the note from its kind. When no document has the id, `owner`
// stays null: the number is then empty and the text is the invoice wording for a posting.
Note documentNote(const JournalEntry& entry, const Workspace& books, const Uuid& documentID) {
    const BusinessDocument* owner = nullptr;
    for (const BusinessDocument& document : books.documents) {
        if (document.id == documentID) {
            owner = &document;
            break;
        }
    }
    const std::string number = owner ? owner->number : std::string();
    // A document can own an entry in two ways: as its own posting, or through one of its payments.
    // An entry whose id equals some payment's `entryID` gets the "payment on" sentence, and any
    // other gets "posted by".
    bool payment = false;
    if (owner)
        for (const Payment& paid : owner->payments) payment = payment || paid.entryID == entry.id;
    const bool bill = owner && owner->kind == DocumentKind::bill;
    QString text;
    if (payment)
        text = bill ? kelvo::tr("This is a payment on %@. Change or remove it on the bill.", number)
                    : kelvo::tr("This is a payment on %@. Change or remove it on the invoice.", number);
    else
        text = bill ? kelvo::tr("This is posted by %@. Change it on the bill.", number)
                    : kelvo::tr("This is posted by %@. Change it on the invoice.", number);
    return {QStringLiteral("doc.text"), text, ColorRole::textSecondary};
}

// The voiding reason as the user typed it, without one closing full stop: the note's sentence
// gives its own after the quotation, so a reason written as a sentence does not end in two.
// An ellipsis and a question or exclamation mark are the reason's own and stay.
QString reasonText(const std::string& reason) {
    // Trimming comes first, so that a space typed after the full stop does not hide it from the
    // tests below.
    QString text = QString::fromStdString(reason).trimmed();
    // Two closing dots count as an ellipsis, so "Wait..." is kept whole while "Duplicate." becomes
    // "Duplicate". A reason of a single "." ends up empty and is then treated as no reason. The
    // other two marks are the ideographic and the fullwidth full stop.
    const bool ellipsis = text.endsWith(QStringLiteral(".."));
    if (!ellipsis && (text.endsWith(u'.') || text.endsWith(u'\u3002') || text.endsWith(u'\uFF0E'))) text.chop(1);
    return text;
}

// True when `text` ends a sentence by itself, so no full stop follows it.
bool endsSentence(const QString& text) {
    // The plain full stop is in the set because reasonText leaves a dotted ellipsis in place, and
    // a reason such as "Wait..." must not get a further stop.
    static const QString marks = QStringLiteral("?!\u2026\u061F\uFF1F\uFF01.");
    return !text.isEmpty() && marks.contains(text.back());
}

} // namespace

// Stops at the first voiding it meets, which is the latest because the history runs newest first.
// An entry voided, restored and voided again therefore gives its second voiding. Reading the date
// relies on a voided event carrying its change.
std::optional<double> voidedOn(const std::vector<EntryEvent>& history) {
    for (const EntryEvent& event : history)
        if (event.kind() == EntryEvent::Kind::voided) return event.change->date;
    return std::nullopt;
}

std::optional<Note> stateNote(const JournalEntry& entry, const Workspace& books, const std::vector<EntryEvent>& history) {
    switch (entry.status) {
    case EntryStatus::draft:
        if (entry.source.kind() == EntrySource::Kind::agent)
            return Note{QStringLiteral("sparkles"),
                        kelvo::tr("Drafted by %@. It isn’t in your books until you post it.", agentName(entry.source.text())),
                        ColorRole::info};
        return Note{QStringLiteral("circle.dashed"), kelvo::tr("A draft. It isn’t in your books until you post it."),
                    ColorRole::warning};
    case EntryStatus::posted: {
        // The lock is asked for before the reconciliation, so an entry that is both in a closed
        // period and matched to a statement shows the closed period. Each lock kind listed returns
        // its own note; without a lock, control goes on to the match below.
        if (const std::optional<EntryLock> lock = entryLock(books, entry)) {
            switch (lock->kind()) {
            case EntryLock::Kind::closed:
                return Note{QStringLiteral("lock"),
                            kelvo::tr("The books are closed through %@. Reopen the period to change this, or record a "
                                      "correction dated after it.",
                                      monthDay(lock->closedThrough())),
                            ColorRole::textSecondary};
            case EntryLock::Kind::document: return documentNote(entry, books, lock->documentID());
            case EntryLock::Kind::investment:
                return Note{QStringLiteral("chart.line.uptrend.xyaxis"),
                            kelvo::tr("Recorded by a trade on Investments. Edit or delete the trade there."),
                            ColorRole::textSecondary};
            case EntryLock::Kind::taxFiling:
                return Note{QStringLiteral("building.columns"), kelvo::tr("This pays a filed tax return. Change it on Taxes."),
                            ColorRole::textSecondary};
            }
        }
        if (const std::optional<LocalDate> matched = reconciledOn(books, entry))
            return Note{QStringLiteral("checkmark.seal"),
                        kelvo::tr("Matched to the bank statement of %@. Category, contact and description can still "
                                  "change; to change the amount, reopen that reconciliation.",
                                  monthDay(*matched)),
                        ColorRole::positive};
        // Neither locked nor matched: the entry can change freely and needs no card.
        return std::nullopt;
    }
    case EntryStatus::void_: {
        const QString symbol = QStringLiteral("nosign");
        // A missing void note is taken to mean that the entry was voided along with what owns it.
        // A note that is present but empty goes on to the sentences below, which then leave the
        // quotation out.
        if (!entry.voidNote)
            return Note{symbol,
                        kelvo::tr("Voided with its invoice, payment or trade. It doesn’t count in balances or reports."),
                        ColorRole::textSecondary};
        // Typed in any language: inside the note it keeps its own order between the quotes.
        const QString typed = reasonText(*entry.voidNote);
        // Two forms of the reason are needed. The dated sentence has its quotation marks in the
        // translated text and takes this isolated form, while the undated one passes the plain
        // `typed` to ChangeTexts::quoted, which supplies the marks itself.
        const QString reason = BidiText::firstStrong(typed);
        if (const std::optional<double> moment = voidedOn(history)) {
            // The instant becomes a calendar day here, and the pattern includes the year, since a
            // voiding may lie well in the past.
            const LocalDate day = LocalDate::fromInstant(*moment, DateCalendar::current);
            const std::string dayText = Format::date(day, "yMMMd");
            if (reason.isEmpty())
                return Note{symbol,
                            kelvo::tr("Voided on %@. It stays crossed out and doesn’t count in balances or reports.",
                                      dayText),
                            ColorRole::textSecondary};
            return Note{symbol,
                        kelvo::tr("Voided on %@ · “%@”. It stays crossed out and doesn’t count in balances or reports.",
                                  dayText, reason),
                        ColorRole::textSecondary};
        }
        // The reason in the language's own marks, its words isolated in a right-to-left interface.
        const QString insert = reason.isEmpty() ? QString()
                                                : QStringLiteral(" ") + ChangeTexts::quoted(typed) +
                                                      (endsSentence(typed) ? QString() : QStringLiteral("."));
        // Reached when the history holds no voiding, so no day can be given. With the reason
        // "Duplicate." the insert is a space, the quoted word and a full stop. With "Why?" no stop
        // is added, and with an empty reason the insert is empty and the two sentences simply
        // follow each other.
        return Note{symbol,
                    kelvo::tr("Voided.%@ It doesn’t count in balances or reports. Restore it to put it back.", insert),
                    ColorRole::textSecondary};
    }
    }
    return std::nullopt;
}

// Both moments are turned into local days before they are compared, so the calendar day decides
// and not the time elapsed. Seen at 00:05, a change made at 23:55 is ten minutes old but already
// shows its day and month.
QString when(double date, double now) {
    const QDate day = MomentText::local(date).date();
    if (day == MomentText::local(now).date()) return kelvo::tr("today %@", MomentText::timeOfDay(date));
    return QString::fromStdString(Format::date(LocalDate(day.year(), day.month(), day.day()), "dMMM"));
}

} // namespace kelvo::EntryNotes
