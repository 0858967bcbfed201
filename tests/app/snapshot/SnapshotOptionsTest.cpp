/*
 * Checks how a command line turns into snapshot options, without rendering anything. Most tests
 * build their own SnapshotArguments through commandLine and compare its answers with a table of
 * expected ones, so they share no state. One test goes through the static Snapshot functions
 * instead, which answer from arguments kept for the whole process. The last test pins the list of
 * screens that a default run shoots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/store/Screen.h"
#include "app/snapshot/SnapshotOptions.h"

namespace kelvo {
namespace {

// Puts a program path in front, as in a real argv, so the cases list only what a user would type.
SnapshotArguments commandLine(std::vector<std::string> rest) {
    rest.insert(rest.begin(), "/usr/bin/kelvo");
    return SnapshotArguments(std::move(rest));
}

struct FlagCase {
    const char* name;
    std::vector<std::string> arguments;
    // The expected answers, in this order: a row ending in false, false, true, false expects only
    // the light look.
    bool stress, sample, light, rtl;
};

// A flag counts only when a whole argument equals it, so "--light=1" is not "--light". Position
// does not matter, and neither does a flag's place after another option: in "--snapshot --stress"
// the second word is both the folder's name and the stress flag.
TEST(SnapshotOptionsTest, FlagsAreWholeCaseSensitiveArguments) {
    const std::vector<FlagCase> cases{
        {"none", {}, false, false, false, false},
        {"each", {"--stress", "--sample", "--light", "--rtl-sweep"}, true, true, true, true},
        {"anywhere", {"--snapshot", "out", "--light"}, false, false, true, false},
        {"suffix", {"--light=1", "--stress=yes"}, false, false, false, false},
        {"capital", {"--Light", "--SAMPLE", "--Rtl-sweep"}, false, false, false, false},
        {"as a value still counts", {"--snapshot", "--stress"}, true, false, false, false},
    };
    for (const FlagCase& c : cases) {
        const SnapshotArguments arguments = commandLine(c.arguments);
        EXPECT_EQ(arguments.usesStress(), c.stress) << c.name;
        EXPECT_EQ(arguments.usesSample(), c.sample) << c.name;
        EXPECT_EQ(arguments.isLight(), c.light) << c.name;
        EXPECT_EQ(arguments.isRTLSweep(), c.rtl) << c.name;
    }
}

TEST(SnapshotOptionsTest, TheOutputFolderFollowsTheFirstSnapshotAndIsMadeAbsolute) {
    // A relative folder is joined to the current one: run from /work, "shots" becomes /work/shots.
    const std::filesystem::path here = std::filesystem::current_path();
    EXPECT_EQ(commandLine({"--snapshot", "/tmp/shots"}).outputDirectory(), std::filesystem::path("/tmp/shots"));
    EXPECT_EQ(commandLine({"--snapshot", "shots"}).outputDirectory(), here / "shots");
    // The next argument is the value whatever it looks like.
    EXPECT_EQ(commandLine({"--snapshot", "--stress"}).outputDirectory(), here / "--stress");
    EXPECT_EQ(commandLine({"--snapshot", "/a", "--snapshot", "/b"}).outputDirectory(), std::filesystem::path("/a"));
    // Last or absent: a normal launch, though the report screen still sees a snapshot flag.
    const SnapshotArguments last = commandLine({"--light", "--snapshot"});
    EXPECT_EQ(last.outputDirectory(), std::nullopt);
    EXPECT_TRUE(last.rendersSnapshots());
    EXPECT_EQ(commandLine({}).outputDirectory(), std::nullopt);
    EXPECT_FALSE(commandLine({}).rendersSnapshots());
}

// The value is not checked or lower-cased at this stage, so "Calendar" keeps its capital and
// "--light" passes as a name. An area without states is turned down later, by the run itself.
TEST(SnapshotOptionsTest, StatesTakesTheNextArgumentUnchanged) {
    EXPECT_EQ(commandLine({"--states", "banking"}).statesScreen(), "banking");
    EXPECT_EQ(commandLine({"--states", "Calendar"}).statesScreen(), "Calendar");
    EXPECT_EQ(commandLine({"--states", "--light"}).statesScreen(), "--light");
    EXPECT_EQ(commandLine({"--light", "--states"}).statesScreen(), std::nullopt);
    EXPECT_EQ(commandLine({"--states", "taxes", "--states", "goals"}).statesScreen(), "taxes");
}

struct SizeCase {
    std::vector<std::string> arguments;
    SnapshotSize expected;
};

// The text is split at each "x", pieces that are not numbers are dropped, and exactly two must
// remain. "800xabcx600" leaves 800 and 600 and is taken; "800px600" leaves only 600, because
// "800p" is no number, and "800x600x400" leaves three, so both give the standard size. Zero and
// negative numbers are passed on as they are.
TEST(SnapshotOptionsTest, SizesNeedExactlyTwoNumbersAroundLowerCaseX) {
    // The size in points when none can be read. At two pixels per point it makes a picture of 2880
    // by 1800.
    const SnapshotSize standard{1440, 900};
    const std::vector<SizeCase> cases{
        {{"--size", "800x600"}, {800, 600}},
        {{"--size", "1280.5x720"}, {1280.5, 720}},
        {{"--size", "x800x600"}, {800, 600}},
        {{"--size", "800xx600"}, {800, 600}},
        {{"--size", "800xabcx600"}, {800, 600}},
        {{"--size", "800px600"}, standard},
        {{"--size", "800x"}, standard},
        {{"--size", "800X600"}, standard},
        {{"--size", "800x600x400"}, standard},
        {{"--size", "800x600", "--size", "1024x768"}, {800, 600}},
        {{"--size", "0x-5"}, {0, -5}},
        {{"--size"}, standard},
        {{}, standard},
    };
    for (const SizeCase& c : cases) {
        const SnapshotSize size = commandLine(c.arguments).windowSize();
        EXPECT_EQ(size, c.expected) << (c.arguments.size() > 1 ? c.arguments[1] : "(none)");
    }
}

struct LanguageCase {
    std::vector<std::string> arguments;
    // Empty both for no option and for an unknown code; languageRefusal tells the two apart.
    std::optional<AppLanguage> expected;
};

// A code given with --language outranks the French of --stress even when it is unknown: "--stress
// --language xx" gives no language, not French. Only a --language without a value leaves French in
// place.
TEST(SnapshotOptionsTest, LanguagesAreRawValuesAndStressMeansFrench) {
    const std::vector<LanguageCase> cases{
        {{}, std::nullopt},
        {{"--stress"}, AppLanguage::fr},
        {{"--stress", "--language", "de"}, AppLanguage::de},
        {{"--stress", "--language", "xx"}, std::nullopt},
        {{"--language", "zh"}, std::nullopt},
        {{"--language", "zh-Hans"}, AppLanguage::zh},
        {{"--language", "zh_Hans"}, AppLanguage::zh},
        {{"--language", "system"}, AppLanguage::system},
        {{"--language", "AR"}, std::nullopt},
        {{"--language", "ar"}, AppLanguage::ar},
        {{"--stress", "--language"}, AppLanguage::fr},
    };
    for (const LanguageCase& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        EXPECT_EQ(commandLine(c.arguments).language(), c.expected) << shown;
    }
}

// A code that names no language is refused with the codes the option takes; a known one, in
// either spelling, and no option at all are not.
TEST(SnapshotOptionsTest, ALanguageCodeThatNamesNoLanguageIsRefusedWithTheCodesItTakes) {
    const std::optional<std::string> refusal = commandLine({"--snapshot", "out", "--language", "xx"}).languageRefusal();
    // The message is dereferenced next, so the test has to stop here if there is none.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, "No interface language is called “xx”. --language takes en, id, es, fr, de, pt, ja, zh-Hans, "
                        "ar (or system).");
    // A bare --language carries no code that could be refused, so it counts as fine.
    for (const std::vector<std::string>& fine :
         std::vector<std::vector<std::string>>{{}, {"--language", "zh_Hans"}, {"--language", "de"}, {"--language"}})
        EXPECT_FALSE(commandLine(fine).languageRefusal()) << (fine.size() > 1 ? fine[1] : "(none)");
}

TEST(SnapshotOptionsTest, TheProcessArgumentsAreTheOnesMainKept) {
    Snapshot::setArguments({"kelvo", "--snapshot", "/tmp/x", "--light", "--size", "800x600"});
    EXPECT_TRUE(Snapshot::isLight());
    EXPECT_EQ(Snapshot::outputDirectory(), std::filesystem::path("/tmp/x"));
    EXPECT_EQ(Snapshot::windowSize(), (SnapshotSize{800, 600}));
    // A second call replaces the earlier arguments instead of adding to them. It also leaves no
    // flags behind for tests that run later in this process.
    Snapshot::setArguments({"kelvo"});
    EXPECT_FALSE(Snapshot::isLight());
}

TEST(SnapshotOptionsTest, TheDefaultRunShootsTwentyTwoScreensInItsOrder) {
    const std::vector<Screen>& screens = Snapshot::screens();
    // Stops the test on a shorter list, where the fixed indexes below would read past its end.
    ASSERT_EQ(screens.size(), 22u);
    EXPECT_EQ(screens.front(), Screen::overview);
    EXPECT_EQ(screens[5], Screen::reconciliation);
    EXPECT_EQ(screens[17], Screen::settings);
    EXPECT_EQ(screens.back(), Screen::goals);
    for (const Screen left : {Screen::journal, Screen::investments, Screen::investmentGains})
        EXPECT_EQ(std::count(screens.begin(), screens.end(), left), 0) << enumName(left);
}

} // namespace
} // namespace kelvo
