#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/BusinessDocument.h"
#include "core/records/ChangeSet.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"
#include "core/records/Reconciliation.h"
#include "core/records/TaxFiling.h"

namespace kelvo {

struct Workspace;

/// What a change set did to the records a row of the activity log names by more than a label:
/// a statement import, a reconciliation, a tax filing, a void, a credit, a trade, a new holding
/// or a run of recurring items. Read from the set's record images, so the window and the
/// agents' list name the row alike. None of them: the set's summary says it.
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
        /// The entries the change recorded with it (a statement line booked and ticked), as the
        /// history labels them, in the set's order.
        std::vector<std::string> recorded;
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

    /// One trade recorded, changed or removed, with what booking it touched besides: its
    /// entry, accounts made for it, the result accounts the settings remember, later sales of
    /// the holding booked again, the holding added with it. The change is the trade.
    struct Traded {
        InvestmentTrade trade; ///< as after the change; before it for a removal
        RecordChange::Kind kind = RecordChange::Kind::added;
    };

    /// Recurring items run: what they made; the items themselves only moved on to their next
    /// date. The change is what was made.
    struct Ran {
        std::vector<std::string> items;          ///< the names of the items run, in the set's order
        std::vector<std::string> entries;        ///< labels of the entries made apart from documents
        std::vector<BusinessDocument> documents; ///< the invoices and bills made
    };

    std::optional<Import> import;
    std::optional<Reconciled> reconciled;
    std::optional<Filed> filed;
    std::optional<Voided> voided;
    std::optional<Credited> credited;
    std::optional<Traded> traded;
    /// One holding added, with the account made for it: the change is the holding.
    std::optional<Holding> holdingAdded;
    std::optional<Ran> ran;
};

/// The facts of `set` (see `ActivityFacts`); reads its images, never fails.
[[nodiscard]] ActivityFacts activityFacts(const ChangeSet& set);

} // namespace kelvo
