#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/views/kit/model/NamePickerModel.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"
#include "support/BidiMarks.h"
#include "support/ScopedLanguage.h"

namespace kelvo::name_picker_model_test {
namespace {

using NamePickerModel::Row;
using Kind = NamePickerModel::Row::Kind;

NamePickerModel::Source source(std::vector<std::string> names, std::vector<std::string> suggested = {}) {
    NamePickerModel::Source result;
    result.names = std::move(names);
    for (const std::string& name : result.names) result.counts[name] = 2;
    result.suggested = std::move(suggested);
    return result;
}

std::vector<Kind> kinds(const NamePickerModel::List& list) {
    std::vector<Kind> result;
    for (const Row& row : list.rows) result.push_back(row.kind);
    return result;
}

// The list names the books' existing group for a typed one the way the group picker does.
NamePickerModel::Existing existingIn(std::vector<std::string> names) {
    return [names](const std::string& typed) -> std::optional<std::string> {
        for (const std::string& name : names)
            if (UnicodeText::folded(name, true) == UnicodeText::folded(cleanGroupName(typed), true)) return name;
        return std::nullopt;
    };
}

TEST(NamePickerModelTest, EmptySearchListsNoneNamesSuggestionsOrTheEmptyNote) {
    // No groups and no suggestions (equity): the none row and the empty note.
    const auto empty = NamePickerModel::list(source({}), "", std::nullopt);
    EXPECT_EQ(kinds(empty), std::vector<Kind>({Kind::none}));
    EXPECT_TRUE(empty.rows[0].isOn);
    EXPECT_TRUE(empty.showsEmptyNote);
    EXPECT_FALSE(empty.suggestedFrom);

    // No groups but suggestions: the suggestion section, no empty note.
    const auto suggested = NamePickerModel::list(source({}, {"Revenue", "Other income"}), "", std::nullopt);
    EXPECT_EQ(kinds(suggested), std::vector<Kind>({Kind::none, Kind::suggestion, Kind::suggestion}));
    EXPECT_EQ(suggested.suggestedFrom, 1U);
    EXPECT_FALSE(suggested.showsEmptyNote);

    // A suggestion equal to a group but for its capitals is not offered.
    const auto known = NamePickerModel::list(source({"revenue"}, {"Revenue", "Other income"}), "", "revenue");
    ASSERT_EQ(kinds(known), std::vector<Kind>({Kind::none, Kind::name, Kind::suggestion}));
    EXPECT_FALSE(known.rows[0].isOn);
    EXPECT_TRUE(known.rows[1].isOn);
    EXPECT_EQ(known.rows[1].count, 2);
    EXPECT_EQ(known.rows[2].value, "Other income");
}

TEST(NamePickerModelTest, CreateRowShowsOnlyWithoutAnExactNameIgnoringCaseAndAccents) {
    const auto groups = source({"Operations", "Café supplies"});
    struct Case {
        std::string query;
        std::vector<Kind> rows;
        std::string first;
    };
    const std::vector<Case> cases = {
        // Another capitalisation: no create row, the group listed.
        {"OPERATIONS", {Kind::name}, "Operations"},
        // Accents differ: no create row, and the group does not match either (accents count).
        {"cafe supplies", {}, ""},
        // First letters: the create row and the group.
        {"Oper", {Kind::create, Kind::name}, "Oper"},
        // White space cleaned before filtering and creating.
        {"  New   group ", {Kind::create}, "New group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const auto list = NamePickerModel::list(groups, c.query, std::nullopt);
        EXPECT_EQ(kinds(list), c.rows);
        if (!c.first.empty()) {
            EXPECT_EQ(list.rows.front().value, c.first);
        }
        EXPECT_FALSE(list.showsEmptyNote);
    }
}

// The create row names the typed name inside the sentence's quotes. In Arabic a Latin name that
// ends in a bracket or digits would otherwise run its end past the closing quote; an Arabic name
// needs the isolate as much, and a left-to-right interface takes the name as typed.
TEST(NamePickerModelTest, CreateTitleKeepsTheTypedNameInsideItsQuotes) {
    using test::fsi;
    using test::pdi;
    struct Case {
        AppLanguage language;
        const char* key;
        const char* name;
        QString title;
    };
    const std::vector<Case> cases = {
        {AppLanguage::en, "Create group “%@”", "Cash (2)", QStringLiteral("Create group “Cash (2)”")},
        {AppLanguage::en, "Add “%@”", "Broker 24", QStringLiteral("Add “Broker 24”")},
        {AppLanguage::de, "Create group “%@”", "Cash (2)", QStringLiteral("Gruppe „Cash (2)“ anlegen")},
        {AppLanguage::ar, "Create group “%@”", "Cash (2)",
         QStringLiteral("إنشاء المجموعة «") + fsi + "Cash (2)" + pdi + QStringLiteral("»")},
        {AppLanguage::ar, "Add “%@”", "Broker 24", QStringLiteral("إضافة «") + fsi + "Broker 24" + pdi + QStringLiteral("»")},
        {AppLanguage::ar, "Add “%@”", "وسيط 24", QStringLiteral("إضافة «") + fsi + QStringLiteral("وسيط 24") + pdi + QStringLiteral("»")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)) + " " + c.name);
        const test::ScopedLanguage inLanguage(c.language);
        EXPECT_EQ(NamePickerModel::createTitle(c.key, c.name), c.title);
    }
}

TEST(NamePickerModelTest, ReturnTakesExactThenFirstMatchThenTheTypedName) {
    const auto groups = source({"Operations", "Other", "Café supplies"}, {"Office"});
    const auto existing = existingIn(groups.names);
    struct Case {
        std::string query;
        std::optional<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"other", "Other"},             // equal ignoring case wins over the first match "Operations"
        {"o", "Operations"},            // first partial match, even with a create row shown
        {"offi", "offi"},               // matches are names only: a suggestion needs the whole name
        {"cafe supplies", "Café supplies"}, // no match (accents count), stored as the existing group
        {"  Brand   new ", "Brand new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::optional<std::string> picked = NamePickerModel::submit(groups, c.query);
        if (!c.stored) {
            EXPECT_FALSE(picked);
            continue;
        }
        ASSERT_TRUE(picked);
        EXPECT_EQ(NamePickerModel::choose(*picked, existing), *c.stored);
    }
}

TEST(NamePickerModelTest, CheckMarkFollowsExactEquality) {
    const auto groups = source({"Travel", "travel"});
    const auto list = NamePickerModel::list(groups, "", "travel");
    ASSERT_EQ(list.rows.size(), 3U);
    EXPECT_FALSE(list.rows[1].isOn);
    EXPECT_TRUE(list.rows[2].isOn);
    // A typed choice no account carries yet is listed nowhere, so no row is on.
    const auto unsaved = NamePickerModel::list(groups, "", "Trips");
    for (const Row& row : unsaved.rows) EXPECT_FALSE(row.isOn);
}

TEST(NamePickerModelTest, GroupSourceCountsEveryAccountOfTheTypeArchivedOnesToo) {
    Workspace books;
    const auto add = [&](std::string code, AccountType type, std::optional<std::string> group, bool archived) {
        Account account;
        account.id = Uuid::random();
        account.code = std::move(code);
        account.name = "A" + account.code;
        account.type = type;
        account.group = std::move(group);
        account.isArchived = archived;
        books.accounts.append(account);
    };
    add("6100", AccountType::expense, "Operations", false);
    add("6150", AccountType::expense, "Operations", true);
    add("6300", AccountType::expense, "Growth", false);
    add("6900", AccountType::expense, std::nullopt, false);
    add("4000", AccountType::income, "Operations", false);
    const auto groups = NamePickerModel::groups(books, AccountType::expense, nullptr);
    EXPECT_EQ(groups.names, std::vector<std::string>({"Operations", "Growth"}));
    EXPECT_EQ(groups.counts.at("Operations"), 2);
    EXPECT_EQ(groups.counts.at("Growth"), 1);
    EXPECT_TRUE(NamePickerModel::groups(books, AccountType::equity, nullptr).suggested.empty());

    // A suggested group the books carry under its source name is not suggested again in the
    // interface language, beside the name in use; the others still are.
    add("6950", AccountType::expense, "other expenses", false);
    const auto translated = NamePickerModel::groups(books, AccountType::expense,
                                                    [](std::string_view key) { return "«" + std::string(key) + "»"; });
    EXPECT_EQ(translated.suggested, std::vector<std::string>({"«Cost of sales»", "«Operating expenses»"}));
}

} // namespace
} // namespace kelvo::name_picker_model_test
