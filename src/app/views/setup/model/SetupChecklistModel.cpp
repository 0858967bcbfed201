/*
 * Turns the books into what the setup checklist shows: each step's title and detail, its status
 * chip, the overall progress, the buttons and the choice of starting point. The functions only
 * read what they are given and change nothing; a button is returned as an `ActionKind` for the
 * caller to carry out. `currentStep` picks the step in focus and `isOpen` builds on it. Most texts
 * come back translated, but those from `actions` are still keys.
 */
#include "app/views/setup/model/SetupChecklistModel.h"

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/RecurringItem.h"

namespace kelvo::SetupChecklistModel {

namespace {

QString day(LocalDate date) { return QString::fromStdString(Format::date(date, "yMMMd")); }

// Null, empty and blank values all come out as an empty string, so callers need only one test for
// "not filled in".
QString text(const std::optional<std::string>& value) {
    return value ? QString::fromStdString(*value).trimmed() : QString();
}

// Used both for a chosen starting point and for an opening entry found in the books, so the two
// read the same.
QString openingTitle(const Workspace& books) {
    if (books.profile.openingDate) return kelvo::tr("Opening balances on %@", day(*books.profile.openingDate));
    return kelvo::tr("Opening balances");
}

} // namespace

SetupInfo setupInfo(const Workspace& books, SetupStep step) {
    switch (step) {
    case SetupStep::profile: {
        QStringList shown;
        // Pointers avoid copying the strings, and their order is the order shown. With a legal
        // name, no address and a tax ID of spaces, only the legal name is listed.
        for (const auto* value : {&books.profile.legalName, &books.profile.address, &books.profile.taxID})
            if (const QString part = text(*value); !part.isEmpty()) shown << part;
        // Both tests are needed: a step that is done while all three fields are blank would
        // otherwise show an empty detail.
        const QString detail = isDone(books, step) && !shown.isEmpty()
                                   ? BidiText::joined(shown)
                                   : kelvo::tr("Logo, legal name, address and tax ID. Shown on every invoice and report.");
        return {step, kelvo::tr("Business details"), detail};
    }
    case SetupStep::bankAccounts: {
        QString detail;
        if (isDone(books, step)) {
            QStringList names;
            // Archived accounts are left out, so the line names only the bank accounts still in
            // use.
            for (const Account& account : books.accounts)
                if (account.isBank && !account.isArchived) names << QString::fromStdString(account.name);
            detail = ListText::joined(names);
        } else {
            detail = kelvo::tr("Your bank, cash and card accounts. Rename the starter ones or add more; one account can "
                               "hold several currencies.");
        }
        return {step, kelvo::tr("Bank and card accounts"), detail};
    }
    case SetupStep::openingBalances: {
        QString detail;
        // A confirmed starting point comes before anything found in the entries: books set to
        // start from zero say so even if they hold an opening entry.
        if (const auto& point = books.setup.startingPoint) {
            switch (*point) {
            case StartingPoint::fullHistory: detail = kelvo::tr("Full history brought in"); break;
            case StartingPoint::fromZero: detail = kelvo::tr("Starting from zero"); break;
            case StartingPoint::openingBalances: detail = openingTitle(books); break;
            }
        } else if (hasOpeningEntry(books)) {
            // Nothing was confirmed, but the entry itself shows how the books begin.
            detail = openingTitle(books);
        } else {
            detail = kelvo::tr("How your books begin: pick the one that’s true for you.");
        }
        return {step, kelvo::tr("Starting point"), detail};
    }
    case SetupStep::recurring: {
        // Goes by the items and not by the status, so a step settled as not needed with no items
        // keeps its description.
        const QString detail = !books.recurring.empty()
                                   ? kelvo::tr("Items: %ld", static_cast<long>(books.recurring.size()))
                                   : kelvo::tr("Rent, payroll, subscriptions and retainers. They fill your calendar and "
                                               "forecast, and become drafts when due.");
        return {step, kelvo::tr("Recurring items"), detail};
    }
    case SetupStep::taxCodes: {
        QString detail;
        if (!books.taxCodes.empty()) {
            QStringList codes;
            for (const TaxCode& code : books.taxCodes)
                codes << QString::fromStdString(code.code + " " + Format::exactRate(code.rate, 3));
            detail = BidiText::joined(codes);
        } else {
            detail = kelvo::tr("Sales tax, VAT or withholding rates you use. Your agent can suggest them for your "
                               "country.");
        }
        return {step, kelvo::tr("Tax codes"), detail};
    }
    case SetupStep::chartOfAccounts: {
        // Counts accounts that aren't archived: 12 accounts with 2 archived give "10 accounts".
        // The text is the same whether or not the step is done.
        long open = 0;
        for (const Account& account : books.accounts)
            if (!account.isArchived) ++open;
        return {step, kelvo::tr("Chart of accounts"),
                kelvo::trn("%ld accounts · optional review: rename, add or archive any to match your business.", "1 account · optional review: rename, add or archive any to match your business.", open)};
    }
    }
    // Reached only by a value outside the enum, since each case above returns.
    return {step, {}, {}};
}

// The flag in the result is true only when the status carries the name of who settled it: done by
// "A" gives "By A" and true, done without a name gives "Done" and false. `optional` matters only
// for a step that is neither done nor marked as not needed.
Chip chip(const SetupStatus& status, bool optional) {
    if (const auto* done = std::get_if<SetupStatus::Done>(&status.value)) {
        if (done->by) return {kelvo::tr("By %@", QString::fromStdString(*done->by)), true};
        return {kelvo::tr("Done"), false};
    }
    if (const auto* notNeeded = std::get_if<SetupStatus::NotNeeded>(&status.value)) {
        if (notNeeded->by) return {kelvo::tr("Not needed · %@", QString::fromStdString(*notNeeded->by)), true};
        return {kelvo::tr("Not needed"), false};
    }
    return {optional ? kelvo::tr("Optional") : kelvo::tr("To do"), false};
}

std::optional<SetupStep> currentStep(const Workspace& books, std::optional<SetupStep> expanded) {
    // The step the user expanded wins even if it is already done, which is why `isOpen` also
    // checks the status.
    if (expanded) return expanded;
    for (SetupStep step : allSetupSteps)
        if (!isDone(books, step)) return step;
    // Every step is done and none is expanded, so nothing is in focus.
    return std::nullopt;
}

bool isOpen(const Workspace& books, SetupStep step, std::optional<SetupStep> expanded) {
    // An empty optional never equals a step, so with nothing in focus no step is open. The second
    // test keeps a settled step closed when the user expands it.
    return currentStep(books, expanded) == step &&
           std::holds_alternative<SetupStatus::ToDo>(setupStepStatus(books, step).value);
}

Progress progress(const Workspace& books) {
    const int done = setupDoneCount(books);
    const int total = static_cast<int>(allSetupSteps.size());
    // The cast comes before the division: 3 of 6 gives 0.5, where dividing integers would give 0
    // until the last step. The list of steps must not be empty.
    return {kelvo::tr("%ld of %ld", static_cast<long>(done), static_cast<long>(total)),
            static_cast<double>(done) / total};
}

// The three slots are the main button, the request to hand to the agent, and the button that
// settles the step without further work. An empty slot means the step doesn't offer it.
Actions actions(SetupStep step) {
    // Shared by the bank accounts and the chart of accounts, which are both edited in the chart.
    const Action chart{QString(textKey("Open chart of accounts")), std::nullopt, ActionKind::openChart};
    switch (step) {
    case SetupStep::profile:
        return {Action{QString(textKey("Add business details")), std::nullopt, ActionKind::openBusinessSettings},
                textKey("Fill in my business details: legal name, address and tax ID. Ask me for anything you don’t know."),
                std::nullopt};
    case SetupStep::bankAccounts:
        return {chart, std::nullopt, Action{QString(textKey("These are right")), std::nullopt, ActionKind::markDone}};
    // No buttons here: the choices for this step come from `selectedPoint`, `pointTitle` and
    // `pointDetail`.
    case SetupStep::openingBalances: return {};
    case SetupStep::recurring:
        // Settled with "Not needed" and not "done", since having nothing that repeats is a valid
        // answer.
        return {Action{QString(textKey("Add recurring item")), QStringLiteral("plus"), ActionKind::newRecurring},
                textKey("Add my recurring items: rent, payroll, subscriptions and retainers. Ask me what repeats and how often."),
                Action{QString(textKey("Not needed")), std::nullopt, ActionKind::markNotNeeded}};
    case SetupStep::taxCodes:
        return {Action{QString(textKey("Open Taxes")), std::nullopt, ActionKind::openTaxes},
                textKey("Suggest the sales tax, VAT and withholding codes a business like mine needs. Ask me which country I’m "
                "in first, then list each code with its rate for me to confirm."),
                Action{QString(textKey("No tax to collect")), std::nullopt, ActionKind::markNotNeeded}};
    case SetupStep::chartOfAccounts:
        return {chart, std::nullopt, Action{QString(textKey("Mark as reviewed")), std::nullopt, ActionKind::markDone}};
    }
    return {};
}

// The user's click comes first, then the point saved in the books, then the one the books suggest,
// and opening balances if there is no suggestion. Nothing is saved here, so a click alone only
// moves the selection.
StartingPoint selectedPoint(const Workspace& books, std::optional<StartingPoint> clicked) {
    if (clicked) return *clicked;
    if (books.setup.startingPoint) return *books.setup.startingPoint;
    return suggestedStartingPoint(books).value_or(StartingPoint::openingBalances);
}

QString pointTitle(const Workspace& books, StartingPoint point) {
    switch (point) {
    case StartingPoint::openingBalances:
        if (books.profile.openingDate) return kelvo::tr("Opening balances on %@", day(*books.profile.openingDate));
        // Speaks of "a date" where `openingTitle` leaves it out, because this is the label of a
        // choice still to be made.
        return kelvo::tr("Opening balances on a date");
    case StartingPoint::fromZero: return kelvo::tr("Starting from zero");
    case StartingPoint::fullHistory: return kelvo::tr("Full history brought in");
    }
    return {};
}

QString pointDetail(const Workspace& books, StartingPoint point) {
    switch (point) {
    case StartingPoint::openingBalances:
        return kelvo::tr("What each account held the day before the books start. For books moving over from another "
                         "system or a spreadsheet.");
    case StartingPoint::fromZero: return kelvo::tr("A new business: nothing to bring over. The first entry is the first day.");
    case StartingPoint::fullHistory: {
        long posted = 0;
        std::optional<LocalDate> earliest;
        for (const JournalEntry& entry : books.entries) {
            // Drafts and other unposted entries affect neither the count nor the date. Posted
            // entries of 5 March and 2 January with a draft of 1 January give 2 entries from 2
            // January.
            if (entry.status != EntryStatus::posted) continue;
            ++posted;
            if (!earliest || entry.date < *earliest) earliest = entry.date;
        }
        // Also guards the line below: `earliest` holds a value only once a posted entry was
        // counted.
        if (posted == 0) return kelvo::tr("Every transaction since the business began is in the books.");
        // The singular text names no number, so it has to pick the date as the second argument
        // with `%2$@`; a plain `%@` would take the first, the count.
        return kelvo::trn("Every transaction since the business began is in the books: %ld entries from %@.", "Every transaction since the business began is in the books: 1 entry from %2$@.", posted,
                         day(*earliest));
    }
    }
    return {};
}

QString openingRequest(const Workspace& books, LocalDate today) {
    // `today` is used only for books without an opening date, and comes from the caller so that
    // this text doesn't read the clock.
    return kelvo::tr("Help me enter opening balances as of %@. Ask me for each bank, card and loan balance, or read my "
                     "last balance sheet, then send them in propose_setup.",
                     day(books.profile.openingDate.value_or(today)));
}

} // namespace kelvo::SetupChecklistModel
