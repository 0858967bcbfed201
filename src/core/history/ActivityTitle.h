#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/BusinessDocument.h"
#include "core/records/ChangeSet.h"
#include "core/records/Journal.h"
#include "core/records/Reconciliation.h"
#include "core/records/TaxFiling.h"

namespace kelvo {

struct Workspace;

/// What a change set did to the records a row of the activity log names by more than a label:
/// a statement import, a reconciliation or a tax filing. Read from the set's record images, so
/// the window and the agents' list name the row alike. None of the three: the set's summary
/// says it.
struct ActivityFacts {
    /// A statement or trade file imported: its name and the entries it added.
    struct Import {
        std::string source;
        std::int64_t entries = 0;
    };
    /// A reconciliation added, changed or removed, as it is after the change (before it for a
    /// removal), and how its ticked lines moved.
    struct Reconciled {
        Reconciliation reconciliation;
        RecordChange::Kind kind = RecordChange::Kind::changed;
        bool finished = false;   ///< completed by this change
        bool reopened = false;   ///< no longer completed after this change
        std::int64_t ticked = 0; ///< lines ticked (positive) or unticked (negative)
    };
    /// A tax filing added, changed or removed, as it is after the change (before it for a
    /// removal), and what the change did to its return.
    struct Filed {
        /// Marked the return filed (gave it a filing date), recorded a payment on it (its first
        /// or one more) or a refund from the authority without filing it, took the filing away,
        /// or changed it otherwise.
        enum class Step : std::uint8_t { filed, paid, refunded, removed, changed };
        TaxFiling filing;
        Step step = Step::changed;
        /// The money the change moved on the return, in the reporting currency: the payments it
        /// added (a refund negative), or those of the filing it took away; zero when none.
        Decimal paid;
    };
    /// One entry voided, with the open reconciliations that had ticked its lines unticking
    /// them: the change is the void, whatever else it moved.
    struct Voided {
        JournalEntry entry; ///< as voided
        std::string label;  ///< its number and memo, as the history labels it
    };

    /// A credit note issued, with the document it credits and its entry: the change is the
    /// credit, not three items changed.
    struct Credited {
        BusinessDocument note;      ///< as issued
        std::string creditedNumber; ///< the credited document's number; empty when the set lacks it
    };

    std::optional<Import> import;
    std::optional<Reconciled> reconciled;
    std::optional<Filed> filed;
    std::optional<Voided> voided;
    std::optional<Credited> credited;
};

/// The facts of `set` (see `ActivityFacts`); reads its images, never fails.
[[nodiscard]] ActivityFacts activityFacts(const ChangeSet& set);

/// What a change set did, in the English sentence an agent reads in the activity list: the
/// action with what it acted on in the user's words ("Recorded a payment on BILL-0007",
/// "Imported 15 entries from march.csv", "Ticked lines in the reconciliation of Checking to
/// 2026-03-31", "Filed the tax return for 2026-01-01–2026-03-31", "Voided JE-0042 · Rent",
/// "Issued credit note CN-0001 on INV-0002", "Recorded a payment of 500.00 USD on the tax return
/// for 2026-01-01–2026-03-31", "Undid: …"), never a field's name or a bare date. Account names
/// and the reporting currency are read from `books`; dates are YYYY-MM-DD. `find`
/// gives the set of the history with an id (an undo names what it undid), or null.
[[nodiscard]] std::string activityTitle(const Workspace& books, const ChangeSet& set,
                                        const std::function<const ChangeSet*(const Uuid&)>& find);

} // namespace kelvo
