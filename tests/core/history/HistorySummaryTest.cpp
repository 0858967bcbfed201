/*
 * Runs summarize over a table of change sets and compares each result with the summary expected
 * for it. Small helpers turn typed records into RecordChange values by way of recordImage, while
 * settings values and broken images are written by hand as JSON text. The test first builds a few
 * records in several states, then combines them in rows, so that one record can be the before side
 * of one row and the after side of another. A single loop then runs the rows; no books are needed,
 * as summarize is given just the changes and an optional action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/history/HistorySummary.h"
#include "core/history/RecordImage.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "support/HistoryRecords.h"

namespace kelvo {
namespace {

using namespace test;
using Action = ChangeSummary::Action;

// A side without a record becomes a missing image, which makes the change an addition or a
// removal. At least one side must hold a record. Callers that pass {} for a side have to name T,
// as in change<Contact>("contacts", acme, {}), because it can't be deduced through std::optional.
template <typename T>
RecordChange change(const char* collection, const std::optional<T>& before, const std::optional<T>& after) {
    // The before record gives the id when there is one, so both sides of a change must be states
    // of the same record; a differing id in the after record would go unnoticed here.
    const Uuid id = before ? before->id : after->id;
    return RecordChange{collection, id.toString(), before ? recordImage(*before) : std::nullopt,
                        after ? recordImage(*after) : std::nullopt};
}
template <typename T>
RecordChange added(const char* collection, const T& record) {
    // T is spelled out because neither std::nullopt nor a plain record lets the compiler deduce
    // std::optional<T>.
    return change<T>(collection, std::nullopt, record);
}
// Both images are present even when the two records are equal: the row that passes the same draft
// twice still makes one change, expected as changed.
template <typename T>
RecordChange changed(const char* collection, const T& before, const T& after) {
    return change<T>(collection, before, after);
}

// Takes raw JSON, so a date brings its own quotes. The text "null" is an image that is present and
// holds no date, unlike std::nullopt, which means no image: closing from "null" to a date is
// expected as closedBooks, not as added.
RecordChange closing(const char* before, const char* after) {
    return RecordChange{"settings", "closedThrough", before, after};
}

struct SummaryRow {
    const char* name;
    std::vector<RecordChange> changes;
    // Empty lets summarize choose the action from the changes. A given one takes its place but
    // leaves the rest alone: a draft posted with undid given keeps the entry's label and the count
    // of 1.
    std::optional<Action> action;
    // Written in the order action, target, count, collection. Two added contacts give an empty
    // target, 2 and "contacts"; a contact with an account gives "records", as no one collection
    // covers both.
    ChangeSummary expected;
};

TEST(HistorySummaryTest, SummarizesNewSets) {
    const Contact acme = contact(1, "Acme");
    const Contact bolt = contact(2, "Bolt");
    const Account cash = account(3, "1000", "Cash");
    // The entry states are copies of one another and share an id, so pairs of them form the status
    // moves: draft to posted is posted, posted to posted is edited, posted to void is voided, and
    // void to posted is restored.
    const JournalEntry draft = entry(4, "JE-0004", "Rent", EntryStatus::draft);
    JournalEntry posted = draft;
    posted.status = EntryStatus::posted;
    JournalEntry postedAgain = posted;
    // The new memo shows which image the label comes from: the edited row expects "Rent March",
    // that of the after image.
    postedAgain.memo = "Rent March";
    JournalEntry voided = posted;
    voided.status = EntryStatus::void_;
    const std::string entryLabel = "JE-0004 \u00B7 Rent";
    const BusinessDocument invoice = document(5, "INV-0005", DocumentStatus::draft);
    const BusinessDocument issued = document(5, "INV-0005", DocumentStatus::issued);
    // Has the same status as the issued state, so the row expecting paid can't be met by comparing
    // statuses; only the last argument differs.
    const BusinessDocument paid = document(5, "INV-0005", DocumentStatus::issued, 1);
    // A second id for the set of two documents, which is expected as a plain change without a
    // target although both go from draft to issued.
    const BusinessDocument other = document(6, "INV-0006", DocumentStatus::draft);
    const BusinessDocument otherIssued = document(6, "INV-0006", DocumentStatus::issued);
    // Accompanies documents and trades in the rows below. Such a set takes its name from the
    // document or trade, yet the entry still counts, giving 2.
    const RecordChange newEntry = added("entries", entry(7, "JE-0007", "", EntryStatus::posted));
    // The inner quotes belong to the JSON value. The expected target is the key, "name", and
    // neither of the two values.
    const RecordChange rename{"settings", "name", R"("Shop")", R"("Shop & Co")"};
    InvestmentTrade buy;
    buy.id = id(9);
    buy.kind = TradeKind::buy;
    buy.date = LocalDate(2026, 12, 31);
    InvestmentTrade bought = buy;
    // One day earlier than the trade it is copied from, so the row that changes the trade can tell
    // the after label from the before one.
    bought.date = LocalDate(2026, 12, 30);
    // Same kind and date under another id: two trades leave the target empty even though their
    // labels would read the same.
    InvestmentTrade other2 = buy;
    other2.id = id(10);
    const std::string buyLabel = "Buy \u00B7 2026-12-31";
    Holding acmeShares;
    acmeShares.id = id(11);
    acmeShares.name = "Acme shares";
    const std::string boughtLabel = "Buy \u00B7 2026-12-30";

    // In the third place of a row, {} means no given action. The row with the imported layout
    // expects exactly what the entry alone gives, so the layout adds nothing to the count, whereas
    // the investmentSettings change beside a trade is counted, making 4. An image that can't be
    // read, or a collection that isn't known, falls back to the record's id as the target, and an
    // empty set gives changed with a count of 0.
    const std::vector<SummaryRow> rows = {
        {"one added contact", {added("contacts", acme)}, {}, {Action::added, "Acme", 1, "contacts"}},
        // The statement layout an import remembers rides along: the set is named by its entry, as
        // the entry alone names it.
        {"imported with its layout",
         {newEntry, RecordChange{"settings", "statementMappings", "{}", R"({"A":{}})"}},
         {},
         summarize({newEntry}, std::nullopt)},
        {"the layout alone",
         {RecordChange{"settings", "statementMappings", "{}", R"({"A":{}})"}},
         {},
         {Action::changed, "statementMappings", 1, "settings"}},
        {"two added contacts",
         {added("contacts", acme), added("contacts", bolt)},
         {},
         {Action::added, "", 2, "contacts"}},
        {"contact and account",
         {added("contacts", acme), added("accounts", cash)},
         {},
         {Action::added, "", 2, "records"}},
        {"added and changed",
         {added("contacts", acme), changed("contacts", bolt, contact(2, "Bolt2"))},
         {},
         {Action::changed, "", 2, "contacts"}},
        {"two removed",
         {change<Contact>("contacts", acme, {}), change<Contact>("contacts", bolt, {})},
         {},
         {Action::removed, "", 2, "contacts"}},
        {"removed contact", {change<Contact>("contacts", acme, {})}, {}, {Action::removed, "Acme", 1, "contacts"}},
        {"draft posted", {changed("entries", draft, posted)}, {}, {Action::posted, entryLabel, 1, "entries"}},
        {"posted added", {added("entries", posted)}, {}, {Action::posted, entryLabel, 1, "entries"}},
        {"posted edited",
         {changed("entries", posted, postedAgain)},
         {},
         {Action::edited, "JE-0004 \u00B7 Rent March", 1, "entries"}},
        {"posted voided", {changed("entries", posted, voided)}, {}, {Action::voided, entryLabel, 1, "entries"}},
        {"void restored", {changed("entries", voided, posted)}, {}, {Action::restored, entryLabel, 1, "entries"}},
        {"draft stays draft", {changed("entries", draft, draft)}, {}, {Action::changed, entryLabel, 1, "entries"}},
        {"entry removed",
         {change<JournalEntry>("entries", posted, {})},
         {},
         {Action::removed, entryLabel, 1, "entries"}},
        {"document issued with entry",
         {changed("documents", invoice, issued), newEntry},
         {},
         {Action::issued, "INV-0005", 2, "documents"}},
        {"document paid with entry",
         {changed("documents", issued, paid), newEntry},
         {},
         {Action::paid, "INV-0005", 2, "documents"}},
        {"draft document without number",
         {added("documents", document(8, "", DocumentStatus::draft)), newEntry},
         {},
         {Action::changed, "Draft", 2, "documents"}},
        // A trade with the entry that books it is named by the trade, as the trade alone is.
        {"trade with its entry", {added("trades", buy), newEntry}, {}, {Action::added, buyLabel, 2, "trades"}},
        {"trade removed with its entry",
         {change<InvestmentTrade>("trades", buy, {}), change<JournalEntry>("entries", posted, {})},
         {},
         {Action::removed, buyLabel, 2, "trades"}},
        {"trade changed with its entry",
         {changed("trades", buy, bought), changed("entries", posted, postedAgain)},
         {},
         {Action::changed, boughtLabel, 2, "trades"}},
        {"trade, entry and contact", {added("trades", buy), newEntry, added("contacts", acme)}, {}, {Action::added, "", 3, "records"}},
        // A sale that makes the account of its gains and remembers it is still named by the sale;
        // a holding added with the account made for it by the holding.
        {"trade with the accounts it made",
         {added("trades", buy), newEntry, added("accounts", cash),
          RecordChange{"settings", "investmentSettings", "{}", R"({"realizedAccountID":"A"})"}},
         {},
         {Action::added, buyLabel, 4, "trades"}},
        {"holding with its account", {added("holdings", acmeShares), added("accounts", cash)}, {}, {Action::added, "Acme shares", 2, "holdings"}},
        {"two trades", {added("trades", buy), added("trades", other2)}, {}, {Action::added, "", 2, "trades"}},
        {"document, entry and contact",
         {changed("documents", invoice, issued), newEntry, added("contacts", acme)},
         {},
         {Action::changed, "", 3, "records"}},
        {"two documents",
         {changed("documents", invoice, issued), changed("documents", other, otherIssued)},
         {},
         {Action::changed, "", 2, "documents"}},
        {"one document issued alone",
         {changed("documents", invoice, issued)},
         {},
         {Action::issued, "INV-0005", 1, "documents"}},
        {"document added as issued alone",
         {added("documents", issued)},
         {},
         {Action::added, "INV-0005", 1, "documents"}},
        {"books closed",
         {closing("null", R"("2024-12-31")")},
         {},
         {Action::closedBooks, "closedThrough", 1, "settings"}},
        {"books closed later",
         {closing(R"("2024-06-30")", R"("2024-12-31")")},
         {},
         {Action::closedBooks, "closedThrough", 1, "settings"}},
        {"closing moved earlier",
         {closing(R"("2024-12-31")", R"("2024-06-30")")},
         {},
         {Action::reopenedBooks, "closedThrough", 1, "settings"}},
        {"closing cleared",
         {closing(R"("2024-12-31")", "null")},
         {},
         {Action::reopenedBooks, "closedThrough", 1, "settings"}},
        {"books renamed", {rename}, {}, {Action::changed, "name", 1, "settings"}},
        {"given action, two changes",
         {added("contacts", acme), added("contacts", bolt)},
         Action::undid,
         {Action::undid, "", 2, "contacts"}},
        {"given action, one change",
         {changed("entries", draft, posted)},
         Action::undid,
         {Action::undid, entryLabel, 1, "entries"}},
        {"unreadable image", {RecordChange{"contacts", "ID", "{", "{"}}, {}, {Action::changed, "ID", 1, "contacts"}},
        {"unknown collection",
         {RecordChange{"gadgets", "ID", std::nullopt, "{}"}},
         {},
         {Action::added, "ID", 1, "gadgets"}},
        {"no changes", {}, {}, {Action::changed, "", 0, "records"}},
    };
    for (const SummaryRow& row : rows) {
        // Lives for one pass of the loop, so a failure names its own row; as EXPECT_EQ doesn't
        // stop the test, the rows after it still run.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(summarize(row.changes, row.action), row.expected);
    }
}

} // namespace
} // namespace kelvo
