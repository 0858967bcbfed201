/*
 * Checks the calculations behind the ledger page without creating any widgets: column widths, the
 * period and query in effect, state on arrival, the filter bar, the account choice and short
 * texts. Widths, dates and state go in as plain values, so the tests can stand exactly on a
 * threshold and one step below it. Books are needed where accounts, entries or closing dates
 * decide the result. The same LedgerState passes through several of these functions, so blank
 * search text and handed-over values have to be treated consistently between them.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/ledger/model/LedgerColumns.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/LedgerPage.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::ledger_page_test {
namespace {

using namespace test;

// Covers all accounts in March 2025 with no search. It holds whatever the given books have in that
// month, so it is empty only for books without figures there.
LedgerModel emptyModel(const Workspace& books) {
    const LedgerNames names(books);
    return LedgerModel(books, names, {std::nullopt, day("2025-03-01"), day("2025-03-31"), "", day("2025-03-31")});
}

TEST(LedgerColumnsTest, TiersFollowTheWidthWithTheFloorsAtEqualWidths) {
    struct Case {
        double width;
        double dateWidth;
        LedgerTier tier;
    };
    // Wide begins at 860 and compact at 680, each including its own limit. With a date width of 96
    // the columns need 96 + 48 + 12 + 260 + 3 * (84 + 12) = 704, still under the floor, so 860
    // stays wide.
    for (const Case& c : {Case{860, 74, LedgerTier::wide}, Case{859, 74, LedgerTier::compact},
                          Case{680, 74, LedgerTier::compact}, Case{679, 74, LedgerTier::stacked},
                          Case{860, 96, LedgerTier::wide}, Case{0, 74, LedgerTier::stacked}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(LedgerColumns::tierFor(c.width, 84, c.dateWidth), c.tier);
    }
    // A wide amount raises the need above the floor: 74 + 48 + 12 + 260 + 3 * (200 + 12) = 1030.
    EXPECT_EQ(LedgerColumns::tierFor(1029, 200, 74), LedgerTier::compact);
    // At exactly the needed width the columns fit, so the comparison includes equality.
    EXPECT_EQ(LedgerColumns::tierFor(1030, 200, 74), LedgerTier::wide);
}

TEST(LedgerColumnsTest, AmountWidthIsMeasuredOnceWithItsMinusAndHasAFloor) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account owner = b.account("3000", "Owner", AccountType::equity);
    // The credit makes the bank's balance negative, which is what puts a minus into the measured
    // text.
    b.post("2025-03-02", {{bank, "0", "123456.78"}, {owner, "123456.78", "0"}});
    const LedgerNames names(b.books);
    const LedgerModel model(b.books, names, {bank, day("2025-03-01"), day("2025-03-31"), "", day("2025-03-31")});
    ASSERT_TRUE(model.anyNegative());
    int calls = 0;
    std::string measured;
    // The stub stands in for font measurement. It returns a fraction to show the rounding, and it
    // records the text and the number of calls so that both can be checked.
    const LedgerColumns columns = LedgerColumns::make(model, CurrencyCode::usd(), 1200, true, [&](std::string_view text) {
        ++calls;
        measured = std::string(text);
        return 100.2;
    });
    EXPECT_EQ(calls, 1);
    // The sign looked for is U+2212, the typographic minus, not the ASCII hyphen. Measuring
    // without it would leave negative amounts short of room.
    EXPECT_NE(measured.find("\u2212"), std::string::npos);
    // The measured 100.2 is rounded up to 101 before the fixed 2 and 4 are added, giving 107.
    // Rounding down would cut into the text.
    EXPECT_EQ(columns.amount, 101 + 2 + 4);
    EXPECT_EQ(columns.dateWidth, 96);

    const LedgerColumns small =
        LedgerColumns::make(emptyModel(b.books), CurrencyCode::usd(), 1200, false, [](std::string_view) { return 10.0; });
    // A measured width of 10 would give 16, so the floor of 84 applies. The date width depends on
    // the flag passed before the measuring function: 96 when true, 74 when false.
    EXPECT_EQ(small.amount, 84);
    EXPECT_EQ(small.dateWidth, 74);
}

TEST(LedgerPageTest, SearchRangeSpansPostedEntriesAndToday) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account owner = b.account("3000", "Owner", AccountType::equity);
    b.post("2024-05-02", {{bank, "1", "0"}, {owner, "0", "1"}});
    b.post("2023-01-09", {{bank, "1", "0"}, {owner, "0", "1"}}, EntryStatus::draft);
    b.post("2026-02-01", {{bank, "1", "0"}, {owner, "0", "1"}});
    // The draft of January 2023 is earlier than both posted entries but must not widen the span,
    // which runs from 2024-05-02 to 2026-02-01.
    const LedgerPage::PostedSpan span = LedgerPage::postedSpan(b.books.entries);
    // The end is the later of the last posted date and today. An entry dated ahead in 2026 extends
    // it past June 2025, and a today in 2027 extends it past that entry. With nothing posted, both
    // ends are today.
    EXPECT_EQ(LedgerPage::searchRange(span, day("2025-06-30")), (DateRange{day("2024-05-02"), day("2026-02-01")}));
    EXPECT_EQ(LedgerPage::searchRange(span, day("2027-01-01")), (DateRange{day("2024-05-02"), day("2027-01-01")}));
    EXPECT_EQ(LedgerPage::searchRange({}, day("2025-06-30")), (DateRange{day("2025-06-30"), day("2025-06-30")}));

    // A query of blanks is no query: the chosen period applies.
    LedgerState state;
    state.ledgerPeriod = PeriodChoice::ofMonth(day("2025-03-01"));
    state.ledgerQuery = "   ";
    const ListPeriod::BooksDates dates{day("2025-06-30"), 1, 2, day("2024-05-02")};
    LedgerPage::Shown shown = LedgerPage::shown(state, b.books, span, dates);
    EXPECT_EQ(shown.query, "");
    EXPECT_EQ(shown.start, day("2025-03-01"));
    EXPECT_EQ(shown.end, day("2025-03-31"));
    state.ledgerQuery = " rent\t";
    state.ledgerAccountID = Uuid::random(); // names no account: all accounts
    shown = LedgerPage::shown(state, b.books, span, dates);
    // The space and the tab are trimmed. With real text in the query, the range of all posted
    // entries replaces the chosen month of March.
    EXPECT_EQ(shown.query, "rent");
    EXPECT_FALSE(shown.account);
    EXPECT_EQ(shown.start, day("2024-05-02"));
    EXPECT_EQ(shown.end, day("2026-02-01"));
}

TEST(LedgerPageTest, ArrivingTakesOverTheHandOversOnce) {
    const Uuid kept = Uuid::random();
    const Uuid focus = Uuid::random();
    // Starts with a search, a selected entry, a scroll position and a period, so that each case
    // below shows which of them survive.
    LedgerState before;
    before.ledgerQuery = "rent";
    before.ledgerEntryID = kept;
    before.ledgerTopRowID = "top";
    before.ledgerPeriod = PeriodChoice::ofPreset(DatePreset::thisYear);

    // Nothing handed over: everything as left.
    EXPECT_EQ(LedgerPage::arrive(before), before);

    LedgerState month = before;
    month.ledgerMonth = day("2025-03-01");
    // A new month makes the old search, selection and scroll position meaningless, so they are
    // cleared. The handed-over month is cleared as well; otherwise the next arrival would apply it
    // again over the user's own choice.
    LedgerState after = LedgerPage::arrive(month);
    EXPECT_EQ(after.ledgerPeriod, PeriodChoice::ofMonth(day("2025-03-01")));
    EXPECT_FALSE(after.ledgerMonth);
    EXPECT_EQ(after.ledgerQuery, "");
    EXPECT_FALSE(after.ledgerEntryID);
    EXPECT_FALSE(after.ledgerTopRowID);

    // A range handed over with a month wins; a focus entry is selected instead of clearing.
    LedgerState both = month;
    both.ledgerRange = DateRange{day("2025-01-01"), day("2025-06-30")};
    both.ledgerFocusEntryID = focus;
    after = LedgerPage::arrive(both);
    EXPECT_EQ(after.ledgerPeriod, PeriodChoice::custom(day("2025-01-01"), day("2025-06-30")));
    EXPECT_EQ(after.ledgerEntryID, focus);
    EXPECT_FALSE(after.ledgerFocusEntryID);
    EXPECT_FALSE(after.ledgerRange);

    // A focus entry alone keeps the search and the period.
    LedgerState focused = before;
    focused.ledgerFocusEntryID = focus;
    after = LedgerPage::arrive(focused);
    // The focus entry replaces the entry selected before, and the scroll position is kept along
    // with the search and period.
    EXPECT_EQ(after.ledgerEntryID, focus);
    EXPECT_EQ(after.ledgerQuery, "rent");
    EXPECT_EQ(after.ledgerPeriod, before.ledgerPeriod);
    EXPECT_EQ(after.ledgerTopRowID, std::optional<std::string>("top"));
}

TEST(LedgerPageTest, LayoutAndRoomFollowTheWidthAndTheSelection) {
    struct Case {
        double width;
        bool selected;
        bool showsTitle;
        bool replaces;
        double table;
    };
    // An open detail takes 400, so at 960 the table keeps 560. At 959 it would have 559, below its
    // minimum, and the detail replaces it, though the computed width is still reported. Without a
    // selection the table has the full width. The title needs 640.
    for (const Case& c : {Case{960, true, true, false, 560}, Case{959, true, true, true, 559},
                          Case{700, false, true, false, 700}, Case{640, false, true, false, 640},
                          Case{639, false, false, false, 639}, Case{400, false, false, false, 400}}) {
        SCOPED_TRACE(c.width);
        const LedgerPage::Layout layout = LedgerPage::layout(c.width, c.selected);
        EXPECT_EQ(layout.showsTitle, c.showsTitle);
        EXPECT_EQ(layout.detailReplacesTable, c.replaces);
        EXPECT_EQ(layout.tableWidth, c.table);
        EXPECT_EQ(layout.detailWidth, c.selected ? 400 : 0);
    }
    // The pair follows from the layout: 560 is the least width for the table, and 960 adds the 400
    // of the detail beside it.
    EXPECT_EQ(LedgerPage::room(true), (PageRoom{560, 960}));
    EXPECT_EQ(LedgerPage::room(false), (PageRoom{560, 560}));
}

TEST(LedgerPageTest, FilterBarFollowsTheWidthTheSearchAndTheClosedBooks) {
    WorkspaceBooks b;
    b.books.closedThrough = day("2025-03-31");
    LedgerState state;
    struct Case {
        double width;
        const char* query;
        bool folded, grows, note, spacer, chipText, searching;
    };
    // Below 760 the search folds, and any text, even blanks, makes it grow again; the spacer fills
    // the room when it doesn't. The chip has text from 1150, and the note appears at 1250 with a
    // query. Blanks don't count as searching, although they do keep the field open.
    for (const Case& c : {Case{759, "", true, false, false, true, false, false},
                          Case{759, "rent", true, true, false, false, false, true},
                          Case{759, "   ", true, true, false, false, false, false},
                          Case{760, "", false, true, false, false, false, false},
                          Case{1149, "", false, true, false, false, false, false},
                          Case{1150, "", false, true, false, false, true, false},
                          Case{1249, "rent", false, true, false, false, true, true},
                          Case{1250, "rent", false, true, true, false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.query);
        state.ledgerQuery = c.query;
        const LedgerPage::Bar bar = LedgerPage::bar(b.books, state, day("2025-04-30"), c.width);
        EXPECT_EQ(bar.searchFolded, c.folded);
        EXPECT_EQ(bar.searchGrows, c.grows);
        EXPECT_EQ(bar.searchNote, c.note);
        EXPECT_EQ(bar.spacer, c.spacer);
        EXPECT_EQ(bar.chipText, c.chipText);
        EXPECT_EQ(bar.searching, c.searching);
        EXPECT_EQ(bar.closed, day("2025-03-31"));
    }
    // Closed through 31 March: April is not locked, March is.
    EXPECT_FALSE(LedgerPage::bar(b.books, state, day("2025-04-30"), 1200).periodLocked);
    EXPECT_TRUE(LedgerPage::bar(b.books, state, day("2025-03-31"), 1200).periodLocked);
    // Closed only through the opening date: no chip, never locked.
    b.books.profile.openingDate = day("2025-03-31");
    const LedgerPage::Bar opening = LedgerPage::bar(b.books, state, day("2025-03-31"), 1200);
    EXPECT_FALSE(opening.closed);
    EXPECT_FALSE(opening.periodLocked);
}

TEST(LedgerPageTest, AccountChoiceListsAnArchivedAccountOnlyWhileChosen) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    // The last argument archives the account.
    const Account old = b.account("6100", "Old", AccountType::expense, false, std::nullopt, true);
    // Reduces the options to their values, where an empty value stands for all accounts.
    const auto values = [&](const std::optional<Uuid>& chosen) {
        std::vector<std::optional<Uuid>> result;
        for (const auto& option : LedgerPage::accountOptions(b.books.accounts, chosen)) result.push_back(option.value);
        return result;
    };
    EXPECT_EQ(values(std::nullopt), (std::vector<std::optional<Uuid>>{std::nullopt, bank.id}));
    // The archived account is listed while it is the chosen one, so the field still has an option
    // that matches its value.
    EXPECT_EQ(values(old.id), (std::vector<std::optional<Uuid>>{std::nullopt, bank.id, old.id}));
    const auto options = LedgerPage::accountOptions(b.books.accounts, std::nullopt);
    EXPECT_EQ(options[0].label, "All accounts");
    // The list shows name and code separately, while the closed field shows them joined as "1000 ·
    // Bank".
    EXPECT_EQ(options[1].label, "Bank");
    EXPECT_EQ(options[1].code, std::optional<std::string>("1000"));
    EXPECT_EQ(options[1].fieldLabel, std::optional<std::string>("1000 · Bank"));
    EXPECT_EQ(options[1].section, std::optional<std::string>("Assets"));
}

TEST(LedgerPageTest, SearchCommitsBlankTextAtOnceAndExportLeavesTheQueryOutOfItsId) {
    EXPECT_TRUE(LedgerPage::commitsAtOnce(""));
    EXPECT_TRUE(LedgerPage::commitsAtOnce("   "));
    EXPECT_FALSE(LedgerPage::commitsAtOnce(" a "));
    // Blank text is stored as typed and not trimmed. The functions that use the query treat it as
    // no search.
    EXPECT_EQ(LedgerPage::committed({}, "   ").ledgerQuery, "   ");
    // The id is made from the account, or "all", and the two dates. The same ledger therefore
    // keeps its id whatever is being searched.
    EXPECT_EQ(LedgerPage::exportTargetID(std::nullopt, day("2025-03-01"), day("2025-03-31")),
              "ledger-all-2025-03-01-2025-03-31");
    const Uuid id = Uuid::random();
    EXPECT_EQ(LedgerPage::exportTargetID(id, day("2025-03-01"), day("2025-03-31")),
              "ledger-" + id.toString() + "-2025-03-01-2025-03-31");
    // A null account means all accounts were shown.
    EXPECT_EQ(LedgerPage::origin(nullptr, "March 2025"),
              "Opened from General ledger · All accounts, March 2025. Back returns there.");
}

TEST(LedgerPageTest, TheOriginNoteKeepsTheAccountsCodeAndNameInOnePiece) {
    Account bank;
    bank.code = "1010";
    bank.name = "Mercury Checking";
    // U+2068 opens a bidirectional isolate and U+2069 closes it. In right-to-left text they keep
    // the code, the dot and the name in their own order as one unit.
    const QString fsi = QString(QChar(0x2068));
    const QString pdi = QString(QChar(0x2069));
    // Each piece covers just the part that matters for its language. Arabic expects the isolates
    // around code and name, followed by the Arabic comma U+060C; English and Portuguese expect the
    // plain text without them.
    const struct {
        AppLanguage language;
        const char* format;
        QString piece;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("General ledger · 1010 · Mercury Checking, March")},
        {AppLanguage::pt, "pt", QStringLiteral(" · 1010 · Mercury Checking, ")},
        {AppLanguage::ar, "ar", QStringLiteral(" · ") + fsi + QStringLiteral("1010 · Mercury Checking") + pdi + QStringLiteral("\u060C")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // The lambda limits the language to this one call. The scoped object is gone before the
        // result is checked and before the next case sets its own language.
        const QString origin = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return LedgerPage::origin(&bank, "March 2025");
        }();
        EXPECT_TRUE(origin.contains(c.piece)) << origin.toStdString();
    }
}

} // namespace
} // namespace kelvo::ledger_page_test
