/*
 * Covers the stored form of AgentSettings and the rules that turn it into an effective permission.
 * An area's answer starts from the stored entry or, without one, from a built-in default, and is
 * then narrowed by the access of the named app. The tests go through set and permission for this,
 * and look into the permissions map directly where the stored entry must differ from the answer
 * given.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/AgentSettings.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::id;

TEST(AgentSettingsTest, EmptySettingsWriteAllThreeKeys) {
    EXPECT_EQ(encodeJson(AgentSettings{}), R"({"apps":[],"hiddenAccountIDs":[],"permissions":{}})");
    EXPECT_EQ(decodeJson<AgentSettings>(R"({"apps":[],"hiddenAccountIDs":[],"permissions":{}})"), AgentSettings{});
}

TEST(AgentSettingsTest, FullSettingsRoundTrip) {
    AgentSettings settings;
    // The two names differ only in case and must both survive as separate apps.
    settings.apps = {AgentApp{"Claude", AgentAccess::readOnly, 100.5, 700.25},
                     AgentApp{"claude", AgentAccess::off, 1, 2}};
    settings.set(AgentPermission::off, AgentArea::documents);
    // Written straight into the map because set takes an AgentArea and no such area exists. An
    // unknown area name has to survive reading and writing, so entries the code does not know are
    // not lost.
    settings.permissions["future"] = AgentPermission::allow;
    settings.hiddenAccountIDs = {id(1), id(2)};
    const std::string text = encodeJson(settings);
    EXPECT_NE(text.find(R"("permissions":{"documents":"off","future":"allow"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("access":"readOnly")"), std::string::npos);
    EXPECT_EQ(decodeJson<AgentSettings>(text), settings);
}

TEST(AgentSettingsTest, RefusesMissingKeysAndUnknownCases) {
    // In order: hiddenAccountIDs is missing, a permission has an unknown value, an access has an
    // unknown value, and an app lacks lastSeen. Unknown area names are kept, but unknown
    // permission values are refused.
    const char* bad[] = {
        R"({"apps":[],"permissions":{}})",
        R"({"apps":[],"hiddenAccountIDs":[],"permissions":{"settings":"sometimes"}})",
        R"({"apps":[{"name":"A","access":"write","firstSeen":1,"lastSeen":1}],"hiddenAccountIDs":[],"permissions":{}})",
        R"({"apps":[{"name":"A","access":"full","firstSeen":1}],"hiddenAccountIDs":[],"permissions":{}})",
    };
    for (const char* text : bad) {
        EXPECT_THROW((void)decodeJson<AgentSettings>(text), DecodingError) << text;
    }
}

TEST(AgentSettingsTest, AreasHaveTheirDefaultsUntilSet) {
    const AgentSettings settings;
    const std::pair<AgentArea, AgentPermission> defaults[] = {
        {AgentArea::read, AgentPermission::allow},     {AgentArea::transactions, AgentPermission::allow},
        {AgentArea::journal, AgentPermission::allow},  {AgentArea::documents, AgentPermission::allow},
        {AgentArea::contacts, AgentPermission::allow}, {AgentArea::reconciliation, AgentPermission::ask},
        {AgentArea::planning, AgentPermission::allow}, {AgentArea::settings, AgentPermission::ask},
        {AgentArea::brands, AgentPermission::ask},     {AgentArea::investments, AgentPermission::ask},
    };
    // Fails when an area is added without a default being listed here.
    ASSERT_EQ(enumCases(AgentArea{}).size(), std::size(defaults));
    for (const auto& [area, permission] : defaults) {
        EXPECT_EQ(settings.permission(area), permission) << enumName(area);
    }
    AgentSettings changed;
    changed.set(AgentPermission::allow, AgentArea::settings);
    EXPECT_EQ(changed.permission(AgentArea::settings), AgentPermission::allow);
    // A stored entry wins over the default in both directions, and a later set replaces the
    // earlier one: settings goes from ask to allow, then to off.
    changed.set(AgentPermission::off, AgentArea::settings);
    EXPECT_EQ(changed.permission(AgentArea::settings), AgentPermission::off);
    changed.set(AgentPermission::allow, AgentArea::read);
    EXPECT_EQ(changed.permissions.count("read"), 1u) << "an entry is stored even when it equals the default";
}

TEST(AgentSettingsTest, AppAccessNarrowsThePermission) {
    AgentSettings settings;
    settings.apps = {AgentApp{"Reader", AgentAccess::readOnly, 0, 0}, AgentApp{"Blocked", AgentAccess::off, 0, 0},
                     AgentApp{"Full", AgentAccess::full, 0, 0}};
    settings.set(AgentPermission::allow, AgentArea::documents);
    // Read-only access leaves reading as it is but turns documents from allow to off, while an app
    // that is off loses even reading.
    EXPECT_EQ(settings.permission(AgentArea::read, "Reader"), AgentPermission::allow);
    EXPECT_EQ(settings.permission(AgentArea::documents, "Reader"), AgentPermission::off);
    EXPECT_EQ(settings.permission(AgentArea::read, "Blocked"), AgentPermission::off);
    // Full access does not raise anything: settings keeps its default of ask. An app that is not
    // listed gets the same answer as a call without an app.
    EXPECT_EQ(settings.permission(AgentArea::settings, "Full"), AgentPermission::ask);
    EXPECT_EQ(settings.permission(AgentArea::settings, "Unknown"), AgentPermission::ask);
    // The listed Reader gets off for documents, but this spelling matches no entry and so gets the
    // plain permission.
    EXPECT_EQ(settings.permission(AgentArea::documents, "reader"), AgentPermission::allow)
        << "names differing in case are different apps";
    settings.set(AgentPermission::off, AgentArea::read);
    // Access cannot lift a permission either: once reading is off, a read-only app cannot read.
    EXPECT_EQ(settings.permission(AgentArea::read, "Reader"), AgentPermission::off);
}

// Reading cannot wait for the user, so Ask first stored for reading (older books, another
// program) counts as Off for every app, never as Allow; the stored entry stays as it is.
TEST(AgentSettingsTest, AskFirstForReadingCountsAsOff) {
    AgentSettings settings;
    settings.apps = {AgentApp{"Reader", AgentAccess::readOnly, 0, 0}, AgentApp{"Full", AgentAccess::full, 0, 0}};
    // Nothing is stored yet, so reading has its default of allow.
    EXPECT_FALSE(settings.readAsksFirst());
    settings.set(AgentPermission::ask, AgentArea::read);
    EXPECT_TRUE(settings.readAsksFirst());
    EXPECT_EQ(settings.permission(AgentArea::read), AgentPermission::off);
    for (const char* app : {"Reader", "Full", "Unknown"}) {
        EXPECT_EQ(settings.permission(AgentArea::read, app), AgentPermission::off) << app;
    }
    // The change to off happens when the permission is asked for, not when it is stored, so
    // readAsksFirst can still report the stored choice.
    EXPECT_EQ(settings.permissions.at("read"), AgentPermission::ask);
    // Ask first keeps its meaning where changes can wait.
    settings.set(AgentPermission::ask, AgentArea::documents);
    EXPECT_EQ(settings.permission(AgentArea::documents, "Full"), AgentPermission::ask);
    // Storing another value replaces ask and ends the special case.
    settings.set(AgentPermission::allow, AgentArea::read);
    EXPECT_FALSE(settings.readAsksFirst());
    EXPECT_EQ(settings.permission(AgentArea::read, "Full"), AgentPermission::allow);
}

TEST(AgentSettingsTest, EnumerationTexts) {
    EXPECT_EQ(enumName(AgentAccess::readOnly), "readOnly");
    EXPECT_EQ(enumName(AgentPermission::ask), "ask");
    EXPECT_EQ(enumName(AgentArea::reconciliation), "reconciliation");
    EXPECT_FALSE(enumFromName<AgentArea>("Read"));
}

} // namespace
} // namespace kelvo
