/*
 * Checks the logic behind the chart of accounts page without creating a widget. The first tests
 * feed hand-made trees, or trees built from small books, into the page functions for the summary
 * strip, search, width thresholds, tabs, filter and as-of dates. The later ones cover the rows:
 * name matching, long names, tags, folding and the texts for removing a group. Language matters
 * throughout, because shown names are resolved when a tree or title is built; tests that switch
 * language therefore build their result while that language is active.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/store/state/ChartState.h"
#include "app/views/chart/model/ChartPage.h"
#include "app/views/chart/model/ChartRows.h"
#include "app/views/kit/Text.h"
#include "core/banking/BankAccounts.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::chart_page_test {
namespace {

using namespace test;

// Gives the strip fixed counts and no sections, so that in the balance test only the summary
// amounts vary.
ChartTree treeWith(const ChartSummary& summary) {
    ChartTree tree;
    tree.summary = summary;
    tree.accountCount = 24;
    tree.archivedHidden = 3;
    return tree;
}

// The difference is assets less liabilities, equity and income less expenses. With liabilities of
// 400 it is 1000 − 400 − 500 − 100 = 0; with 412.50 it is −12.50. A single cent, as with 400.01,
// already turns the badge to a warning.
TEST(ChartPageTest, BalanceCheckHasNoTolerance) {
    struct Case {
        const char* liabilities;
        std::optional<QString> badge;
        ColorRole color;
    };
    const std::vector<Case> cases = {
        {"400", QStringLiteral("Balanced"), ColorRole::positive},
        {"412.50", QStringLiteral("Off by −$12.50"), ColorRole::warning},
        {"400.01", QStringLiteral("Off by −$0.01"), ColorRole::warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.liabilities);
        ChartSummary summary;
        summary.assets = dec("1000");
        summary.liabilities = dec(c.liabilities);
        summary.equity = dec("500");
        summary.incomeLessExpenses = dec("100");
        // No type and an empty query ask for the All tab's form, the one with four figures and the
        // badge.
        const ChartPage::Summary strip = ChartPage::summary(treeWith(summary), std::nullopt, "", CurrencyCode::usd());
        ASSERT_TRUE(strip.badge);
        EXPECT_EQ(strip.badge->text, *c.badge);
        EXPECT_EQ(strip.badge->color, c.color);
        ASSERT_EQ(strip.figures.size(), 4U);
        EXPECT_EQ(strip.figures[3].label, "Income − expenses");
        EXPECT_EQ(strip.figures[3].tone, ListTone::net);
        EXPECT_EQ(strip.trailing, QStringLiteral("24 accounts · 3 archived hidden"));
    }
}

TEST(ChartPageTest, SearchingFormCountsAccountsAndGroups) {
    WorkspaceBooks b;
    b.account("1000", "Petty cash", AccountType::asset, true, "Cash and bank");
    b.account("1010", "Main bank", AccountType::asset, true, "Cash and bank");
    b.account("6000", "Cash fees", AccountType::expense);
    b.account("6010", "Cash other", AccountType::expense);
    const LocalDate asOf(2026, 12, 31);
    // The type and query go both into the filter that builds the tree and into the summary that
    // words it; the two must agree, or the counts would describe another search.
    const auto strip = [&](const char* query, std::optional<AccountType> type) {
        ChartFilter filter;
        filter.type = type;
        filter.query = query;
        return ChartPage::summary(chartTree(b.books, filter, asOf), type, query, CurrencyCode::usd());
    };
    struct Case {
        const char* query;
        std::optional<AccountType> type;
        std::string text;
    };
    // The group part is left out when no matching account has a group, as for the two expense
    // accounts. In the last case "Main bank" has no "cash" in its own name and counts through its
    // group, giving 2 + 2 = 4.
    const std::vector<Case> cases = {
        {"zzz", std::nullopt, "0 accounts"},
        {"petty", std::nullopt, "1 account in 1 group"},
        {"cash", AccountType::expense, "2 accounts"},
        {"cash", std::nullopt, "4 accounts in 1 group"}, // the group name matches for both its accounts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const ChartPage::Summary s = strip(c.query, c.type);
        ASSERT_EQ(s.figures.size(), 1U);
        EXPECT_EQ(s.figures[0].label, "Matches");
        EXPECT_EQ(s.figures[0].text, c.text);
        EXPECT_EQ(s.trailing, QStringLiteral("Searching names, codes and group names"));
        EXPECT_FALSE(s.badge);
    }
    // Blanks only are no search: the tab's own form.
    EXPECT_EQ(strip(" \t ", AccountType::asset).figures[0].label, "Assets");
}

// A built-in group is stored in English but shown in the interface language: typing either name
// finds the whole group, while an account found by its own name keeps its place beside it.
TEST(ChartPageTest, SearchFindsABuiltInGroupByItsShownNameToo) {
    WorkspaceBooks b;
    b.account("1000", "Petty cash", AccountType::asset, true, "Current assets");
    b.account("1010", "Main bank", AccountType::asset, true, "Current assets");
    b.account("1500", "Van", AccountType::asset, false, "Fixed assets");
    b.account("6000", "Rent", AccountType::expense);
    // Computed once, outside the language loop: the balances do not depend on the interface
    // language, so each case reuses them.
    const ChartBasis basis = chartBasis(b.books, LocalDate(2026, 12, 31));
    struct Case {
        AppLanguage language;
        const char* query;
        std::optional<AccountType> type;
        std::vector<std::string> groups; ///< the shown groups, in order
        int shown;
    };
    // "umlauf" is part of the German shown name, so it finds the group in German, nothing in
    // English, and nothing on the expense tab, where the group has no accounts.
    const std::vector<Case> cases = {
        {AppLanguage::ar, "المتداولة", std::nullopt, {"Current assets"}, 2},
        {AppLanguage::ar, "الأصول", std::nullopt, {"Current assets", "Fixed assets"}, 3},
        {AppLanguage::ar, "current", std::nullopt, {"Current assets"}, 2}, // the stored name still counts
        {AppLanguage::de, "umlauf", AccountType::asset, {"Current assets"}, 2},
        {AppLanguage::de, "umlauf", AccountType::expense, {}, 0},
        {AppLanguage::de, "van", std::nullopt, {"Fixed assets"}, 1}, // not a group name: the account alone
        {AppLanguage::en, "umlauf", std::nullopt, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // The lambda ends the language scope as soon as the tree is built. The checks below then
        // compare stored group names, which stay English whatever language was searched in.
        const ChartTree tree = [&] {
            const test::ScopedLanguage inLanguage(c.language);
            ChartFilter filter;
            filter.type = c.type;
            filter.query = c.query;
            return ChartPage::tree(b.books, filter, basis);
        }();
        std::vector<std::string> groups;
        int rows = 0;
        for (const ChartTree::Section& section : tree.sections) {
            for (const ChartTree::Group& group : section.groups) {
                groups.push_back(group.name);
                rows += static_cast<int>(group.rows.size());
                // The string_view makes this a comparison of text; comparing the const char
                // pointers would compare addresses. "van" finds an account by its own name, so
                // there the group is shown without being a match itself.
                EXPECT_EQ(group.nameMatches, std::string_view(c.query) != "van");
                EXPECT_FALSE(group.note);
            }
            // Rent is the one account without a group, and none of the queries matches it.
            EXPECT_TRUE(section.loose.empty());
        }
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(rows, c.shown);
        // The tree's own count must agree with the rows actually counted, since the strip and the
        // scope line take their numbers from it.
        EXPECT_EQ(tree.shownCount, c.shown);
    }
    // Without a search the tree is the books' own.
    EXPECT_EQ(ChartPage::tree(b.books, ChartFilter{}, basis), chartTree(b.books, ChartFilter{}, basis));
}

// The amounts fit together: the equity total of 750 is the owners' 1000 less 250 from earlier
// years. The strip shows the three in the order section, earlier years, groups.
TEST(ChartPageTest, TypeTabShowsSectionGroupsAndEarlierYears) {
    ChartTree tree;
    tree.accountCount = 1;
    tree.summary.earlierYears = dec("-250");
    ChartTree::Section equity;
    equity.type = AccountType::equity;
    equity.total = dec("750");
    ChartTree::Group owners;
    owners.name = "Owners";
    owners.total = dec("1000");
    // push_back stores a copy, so the group's name and total have to be set before this line, and
    // the section's before it joins the tree.
    equity.groups.push_back(owners);
    tree.sections.push_back(equity);
    const ChartPage::Summary s = ChartPage::summary(tree, AccountType::equity, "", CurrencyCode::usd());
    ASSERT_EQ(s.figures.size(), 3U);
    EXPECT_EQ(s.figures[0].label, "Equity");
    EXPECT_EQ(s.figures[1].label, "Earlier years");
    EXPECT_EQ(s.figures[1].amount, dec("-250"));
    // The label is marked as given, so it compares equal only to another label made with asGiven,
    // not to a translatable key.
    EXPECT_EQ(s.figures[2].label, SummaryLabel::asGiven("Owners"));
    EXPECT_EQ(s.trailing, QStringLiteral("1 account"));
    // A type with no section: its title at 0 and no group figures.
    const ChartPage::Summary empty = ChartPage::summary(tree, AccountType::income, "", CurrencyCode::usd());
    // The earlier-years amount set on the tree does not appear here either; on the income tab the
    // title stands alone.
    ASSERT_EQ(empty.figures.size(), 1U);
    EXPECT_EQ(empty.figures[0].amount, Decimal());
    EXPECT_EQ(ChartPage::countsText(0, 0), QStringLiteral("0 accounts"));
}

// A tab's strip names each group as its header row does: a group the program names in the
// interface language, an owner's group as written even where its name is also an interface
// text ("Banking"), so the kit's bar shows the label as given and never translates it again.
TEST(ChartPageTest, TypeTabLabelsGroupsWithTheirShownNames) {
    WorkspaceBooks b;
    b.account("2000", "Accounts payable", AccountType::liability, false, "Current liabilities");
    b.account("2200", "Amex", AccountType::liability, true, std::string(defaultGroupName(MoneyAccountKind::card)));
    b.account("2300", "Sales tax", AccountType::liability, false, "Banking");
    const ChartBasis basis = chartBasis(b.books, LocalDate(2026, 12, 31));
    // Wraps the kit's translation as the function that figureView expects, so the labels below
    // pass through the same step as in the bar.
    const SummaryBarModel::Translate kitTranslate = [](std::string_view key) { return trKit(key).toStdString(); };
    // The fourth label stays "Banking" in each language because the owner typed it, while the card
    // group, stored under its default name, is translated.
    const struct {
        AppLanguage language;
        std::vector<std::string> shown; ///< the strip's labels as the bar shows them, in order
    } cases[] = {
        {AppLanguage::en, {"Liabilities", "Current liabilities", "Credit cards", "Banking"}},
        {AppLanguage::ar, {"الخصوم", "الخصوم المتداولة", "بطاقات الائتمان", "Banking"}},
        {AppLanguage::de, {"Fremdkapital", "Kurzfristige Verbindlichkeiten", "Kreditkarten", "Banking"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)));
        // Has to be in place before the tree is built, because the group labels take their shown
        // names from the language active at that moment.
        const test::ScopedLanguage inLanguage(c.language);
        ChartFilter filter;
        filter.type = AccountType::liability;
        const ChartPage::Summary s =
            ChartPage::summary(ChartPage::tree(b.books, filter, basis), AccountType::liability, "", CurrencyCode::usd());
        std::vector<std::string> shown;
        for (const SummaryFigure& figure : s.figures) {
            shown.push_back(*SummaryBarModel::figureView(figure, CurrencyCode::usd(), false, false, kitTranslate).label);
        }
        EXPECT_EQ(shown, c.shown);
        ASSERT_EQ(s.figures.size(), 4U);
        // The section title stays a key the bar translates; the groups are handed over as shown.
        EXPECT_FALSE(s.figures[0].label.isAsGiven());
        EXPECT_EQ(s.figures[3].label, SummaryLabel::asGiven("Banking"));
    }
}

// The line quotes the query trimmed, so "  cash\t" appears as “cash”. The last argument says
// whether archived accounts are shown, which picks the ending of the sentence, and the count picks
// "matches … its" or "match … their".
TEST(ChartPageTest, ScopeLineOnlyWhileSearchingWithRows) {
    ChartTree tree;
    tree.shownCount = 1;
    EXPECT_EQ(ChartPage::scopeLine(tree, "  cash\t", false),
              QStringLiteral("1 account matches “cash” in its name, code or group. Archived accounts are searched too "
                             "when Show archived is on."));
    tree.shownCount = 3;
    EXPECT_EQ(ChartPage::scopeLine(tree, "cash", true),
              QStringLiteral("3 accounts match “cash” in their name, code or group. Archived accounts are searched too."));
    // Three rows are still set on the tree here, so it is the blank query that suppresses the
    // line; below, it is the count of zero.
    EXPECT_FALSE(ChartPage::scopeLine(tree, "  ", true));
    tree.shownCount = 0;
    EXPECT_FALSE(ChartPage::scopeLine(tree, "cash", true));
}

// The pairs 759/760 and 959/960 pin two limits exactly: the search folds below 760, and the panel
// stands beside the list from 960. The title appears somewhere above 760 and by 820, and the chips
// widen together with the as-of control above 820 and by 900.
TEST(ChartPageTest, WidthThresholds) {
    struct Case {
        double width;
        ChartPage::Widths widths;
    };
    // searchFolds, showsTitle, compactChips, wideAsOf, panelReplacesList (with a selection)
    const std::vector<Case> cases = {
        {759, {true, false, true, false, true}},  {760, {false, false, true, false, true}},
        {820, {false, true, true, false, true}},  {900, {false, true, false, true, true}},
        {959, {false, true, false, true, true}},  {960, {false, true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ChartPage::widths(c.width, true), c.widths);
        // With nothing selected there is no panel to show, so even the narrowest width keeps the
        // list.
        EXPECT_FALSE(ChartPage::widths(c.width, false).panelReplacesList);
    }
    EXPECT_EQ(ChartPage::room(false), (PageRoom{560, 560}));
    EXPECT_EQ(ChartPage::room(true), (PageRoom{560, 960}));
}

TEST(ChartPageTest, TabsFilterAndNewAccountType) {
    EXPECT_EQ(ChartPage::tabType("Assets"), AccountType::asset);
    EXPECT_EQ(ChartPage::tabType("All"), std::nullopt);
    // An unknown tab name falls back to no type, the same as All, rather than failing.
    EXPECT_EQ(ChartPage::tabType("Bogus"), std::nullopt);
    // The All tab has no type of its own to offer, so a new account starts as an expense.
    EXPECT_EQ(ChartPage::newAccountType("All"), AccountType::expense);
    EXPECT_EQ(ChartPage::newAccountType("Income"), AccountType::income);

    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account old = b.account("1500", "Old", AccountType::asset, false, std::nullopt, true);
    b.account("6500", "Old fees", AccountType::expense, false, std::nullopt, true);
    EXPECT_EQ(ChartPage::archivedCount(b.books, std::nullopt), 2);
    EXPECT_EQ(ChartPage::archivedCount(b.books, AccountType::asset), 1);
    // An archived account open in the panel is revealed while archived ones are hidden.
    ChartState state;
    state.selectedID = old.id;
    // Without the reveal, the filter would drop the selected row while its panel is still open.
    EXPECT_EQ(ChartPage::filter(state, b.books).reveal, old.id);
    state.showArchived = true;
    EXPECT_FALSE(ChartPage::filter(state, b.books).reveal);
    state.selectedID = bank.id;
    state.showArchived = false;
    // The bank is not archived, so it is listed anyway and needs no reveal.
    EXPECT_FALSE(ChartPage::filter(state, b.books).reveal);

    // Drafts and void entries leave the books new.
    EXPECT_TRUE(ChartPage::isNew(b.books));
    b.post("2026-01-05", {{bank, "5", "0"}, {bank, "0", "5"}}, EntryStatus::draft);
    EXPECT_TRUE(ChartPage::isNew(b.books));
    b.post("2026-01-06", {{bank, "5", "0"}, {bank, "0", "5"}});
    EXPECT_FALSE(ChartPage::isNew(b.books));
}

TEST(ChartPageTest, AsOfPresetsClampAStoredMonthOutsideTheYearAndLockOnlyTheClosedPeriod) {
    // With a fiscal year starting in April, May 15, 2026 lies in the year that began on April 1,
    // 2026, so the last one ended on March 31, 2026.
    const LocalDate today(2026, 5, 15);
    const ChartPage::Presets april = ChartPage::presets(today, 4);
    ASSERT_EQ(april.dates.size(), 5U);
    EXPECT_EQ(april.dates[3].date, LocalDate(2026, 3, 31)); // end of last fiscal year
    EXPECT_FALSE(april.clampedFrom);
    const ChartPage::Presets broken = ChartPage::presets(today, 13);
    // The month actually used is kept within 1 to 12, while clampedFrom keeps the stored value so
    // that the note can name it. So 13 counts from 12, and 0 from 1.
    EXPECT_EQ(broken.fiscalStartMonth, 12);
    EXPECT_EQ(broken.clampedFrom, 13);
    EXPECT_EQ(ChartPage::presets(today, 0).fiscalStartMonth, 1);
    // The page says which month the presets count from while the stored one is none.
    EXPECT_FALSE(ChartPage::clampNote(april));
    EXPECT_EQ(ChartPage::clampNote(broken),
              QStringLiteral("The books’ fiscal year is set to start in month 13, which doesn’t exist, so the dates to "
                             "pick count the year from December."));

    WorkspaceBooks b;
    EXPECT_FALSE(ChartPage::asOfLocked(b.books, LocalDate(2020, 1, 1)));
    b.books.closedThrough = LocalDate(2026, 3, 31);
    // The closed date itself is still locked; the lock ends with the following day.
    EXPECT_TRUE(ChartPage::asOfLocked(b.books, LocalDate(2026, 3, 31)));
    EXPECT_FALSE(ChartPage::asOfLocked(b.books, LocalDate(2026, 4, 1)));
    b.books.profile.openingDate = LocalDate(2026, 3, 31);
    // The opening date now equals the closed date. January 1 lies before both and is not locked,
    // although it would fall within the closed range by date alone.
    EXPECT_FALSE(ChartPage::asOfLocked(b.books, LocalDate(2026, 1, 1)));

    // Picking today yields no date at all, so the choice is not held as a fixed day; another date
    // comes back unchanged.
    EXPECT_FALSE(ChartPage::pickedAsOf(today, today));
    EXPECT_EQ(ChartPage::pickedAsOf(LocalDate(2026, 4, 30), today), LocalDate(2026, 4, 30));
}

TEST(ChartRowsTest, NameMatchIgnoresCaseAndDiacriticsAndPicksTheFirst) {
    struct Case {
        const char* name;
        const char* query;
        std::optional<ChartRows::Range> range;
    };
    // A range is a start and a length in the name: "cash" begins at 6 in "Petty Cash" and is 4
    // long. In "Café & Cafe" both words match once accents and case are ignored, and the one at 0
    // wins over the one at 7. An empty query matches nothing.
    const std::vector<Case> cases = {
        {"Petty Cash", "cash", ChartRows::Range{6, 4}},
        {"Café & Cafe", " CAFE ", ChartRows::Range{0, 4}},
        {"Müller GmbH", "muller", ChartRows::Range{0, 6}},
        {"Rent", "cash", std::nullopt},
        {"Rent", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChartRows::nameMatch(QString::fromUtf8(c.name), c.query), c.range);
    }
}

TEST(ChartRowsTest, LongNamesFromFortyFiveCharacters) {
    EXPECT_FALSE(ChartRows::isLongName(QString(44, QLatin1Char('a'))));
    EXPECT_TRUE(ChartRows::isLongName(QString(45, QLatin1Char('a'))));
    // Characters as people see them: an accented letter written as two code points counts once.
    QString combined;
    // Builds 88 UTF-16 units that read as 44 letters. Counting units would call the name long;
    // counting visible characters keeps it just below the limit of 45.
    for (int i = 0; i < 44; ++i) combined += QStringLiteral("e\u0301");
    EXPECT_FALSE(ChartRows::isLongName(combined));
}

TEST(ChartRowsTest, TagsFollowKindRoleArchiveAndUse) {
    WorkspaceBooks b;
    Account wallet = b.account("1020", "Wise", AccountType::asset, true);
    // Changes the local copy alone. The rows below are built from these copies, so the accounts
    // held in the books keep their own currencies.
    wallet.currencies = {CurrencyCode::eur(), CurrencyCode::usd()};
    Account card = b.account("2200", "Amex", AccountType::liability, true);
    card.currencies = {CurrencyCode::usd()};
    const Account old = b.account("1600", "Old", AccountType::asset, false, std::nullopt, true);
    const ChartRows::Labels none;
    EXPECT_EQ(ChartRows::tags(ChartTree::Row{wallet, {}, true}, none).kind, QStringLiteral("Bank · EUR USD"));
    // A money account on the liability side reads as a card. Its single dollar currency is not
    // spelled out, whereas the wallet's euro and dollar both are.
    EXPECT_EQ(ChartRows::tags(ChartTree::Row{card, {}, true}, none).kind, QStringLiteral("Card"));
    const ChartRows::Tags archived = ChartRows::tags(ChartTree::Row{old, {}, false, false, true}, none);
    EXPECT_TRUE(archived.archived);
    EXPECT_TRUE(archived.shownWhileOpen);
    EXPECT_TRUE(archived.unused);
    // An asset that is neither a money account nor given a role by the empty labels has no kind
    // text.
    EXPECT_TRUE(archived.kind.isEmpty());
}

TEST(ChartRowsTest, ItemsFollowSectionOrderAndFolding) {
    WorkspaceBooks b;
    b.account("1000", "Loose", AccountType::asset);
    b.account("1010", "Bank", AccountType::asset, true, "Cash and bank");
    b.account("6000", "Rent", AccountType::expense);
    const ChartTree tree = chartTree(b.books, ChartFilter{}, LocalDate(2026, 1, 1));
    using K = ChartRows::Item::Kind;
    const auto kinds = [&](const std::set<AccountType>& collapsed) {
        std::vector<K> result;
        std::vector<int> indents;
        for (const ChartRows::Item& item : ChartRows::items(tree, collapsed)) result.push_back(item.kind);
        return result;
    };
    // Accounts without a group come straight after their type's header, before the groups. Folding
    // the assets, as in the next check, leaves their header and hides the three rows under it,
    // while the expenses stay open.
    EXPECT_EQ(kinds({}), (std::vector<K>{K::type, K::account, K::group, K::account, K::type, K::account}));
    EXPECT_EQ(kinds({AccountType::asset}), (std::vector<K>{K::type, K::type, K::account}));
    // Item 3 is the bank inside its group, the deepest level of this list.
    EXPECT_EQ(ChartRows::items(tree, {})[3].indent, 32);
}

TEST(ChartRowsTest, GroupRemovalCountsEveryAccountCarryingTheNameExactly) {
    WorkspaceBooks b;
    b.account("6100", "A", AccountType::expense, false, "Office");
    b.account("6110", "B", AccountType::expense, false, "Office", true);
    b.account("6120", "C", AccountType::expense, false, "office");
    b.account("1100", "D", AccountType::asset, false, "Office");
    // A and the archived B count. C differs by case and D belongs to another type, so both stay
    // out, giving 2 of the 4 accounts.
    EXPECT_EQ(ChartRows::groupAccountCount(b.books, AccountType::expense, "Office"), 2);
    EXPECT_EQ(ChartRows::removeGroupMessage(1),
              QStringLiteral("Its account stays and moves out of the group. Nothing in the books changes."));
    // Zero takes the plural wording; the singular sentence is for exactly one account.
    EXPECT_EQ(ChartRows::removeGroupMessage(0),
              QStringLiteral("Its 0 accounts stay and move out of the group. Nothing in the books changes."));
}

// The confirmation names the group as its row in the chart does: a group the program names in
// the interface language, an owner's group exactly as stored, each in its own isolate in Arabic
// so a Latin name keeps its place between the quotes.
TEST(ChartRowsTest, GroupRemovalNamesTheGroupAsItsRowShowsIt) {
    const std::string bank(defaultGroupName(MoneyAccountKind::bank));
    const std::string cards(defaultGroupName(MoneyAccountKind::card));
    const std::string investments(investmentGroupName);
    // The lower-case "credit cards" is not the built-in name, which is matched exactly, so it
    // stays as stored even in Arabic. The English and German titles expect no isolate characters
    // around the name.
    const struct {
        AppLanguage language;
        std::string stored;
        const char* title;
    } cases[] = {
        {AppLanguage::en, bank, "Remove the group “Cash and bank”?"},
        {AppLanguage::en, "Studio gear", "Remove the group “Studio gear”?"},
        {AppLanguage::ar, bank, "إزالة المجموعة «\u2068النقد والبنوك\u2069»؟"},
        {AppLanguage::ar, cards, "إزالة المجموعة «\u2068بطاقات الائتمان\u2069»؟"},
        {AppLanguage::ar, investments, "إزالة المجموعة «\u2068الاستثمارات\u2069»؟"},
        {AppLanguage::ar, "Current assets", "إزالة المجموعة «\u2068الأصول المتداولة\u2069»؟"},
        {AppLanguage::ar, "Studio gear", "إزالة المجموعة «\u2068Studio gear\u2069»؟"},
        {AppLanguage::ar, "credit cards", "إزالة المجموعة «\u2068credit cards\u2069»؟"},
        {AppLanguage::de, cards, "Gruppe „Kreditkarten“ entfernen?"},
        {AppLanguage::de, investments, "Gruppe „Finanzanlagen“ entfernen?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + " " + std::string(enumName(c.language)));
        // The texts and the formats keep separate language settings, so both are switched for the
        // title and both set back to English. Leaving either behind would carry over into later
        // tests in the same process.
        L10n::use(c.language);
        Format::setLanguage(std::string(enumName(c.language)));
        const QString title = ChartRows::removeGroupTitle(c.stored);
        L10n::use(AppLanguage::en);
        Format::setLanguage("en");
        EXPECT_EQ(title, QString::fromUtf8(c.title));
    }
}

} // namespace
} // namespace kelvo::chart_page_test
