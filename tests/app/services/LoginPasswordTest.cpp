#include <QCoreApplication>
#include <QThread>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/services/AppLock.h"
#include "app/services/LoginPassword.h"
#include "core/preferences/Preferences.h"
#include "support/ChildRun.h"
#include "support/TempFolder.h"

// The password checks run against PAM with libpam-wrapper preloaded: it reads the services
// from a folder of the test's own, where pam_matrix takes passwords from a file. A test below
// starts this program again under the wrapper; the children check and say what they saw.

namespace kelvo {
namespace {

using Outcome = PasswordAnswer::Outcome;

constexpr const char* pamFolderVariable = "KELVO_PAM_TEST_FOLDER";
constexpr const char* rightPassword = "Kü9 horse staple";

TypedPassword typed(const char* text) { return TypedPassword(QString::fromUtf8(text)); }

// What the children check: the folder holds the services "kelvo" (a password file with the
// current user, after a module that says a line) and "kelvo-broken" (a password file
// that is not there).
TEST(LoginPasswordChild, ChecksThroughPam) {
    if (qEnvironmentVariableIsEmpty(pamFolderVariable)) GTEST_SKIP() << "started by LoginPasswordTest only";
    const std::string user = LoginPassword::currentUser();
    ASSERT_FALSE(user.empty());

    const PasswordAnswer right = LoginPassword::check(typed(rightPassword), user);
    EXPECT_EQ(right.outcome, Outcome::accepted) << right.problem.toStdString();

    const PasswordAnswer wrong = LoginPassword::check(typed("Kü9 horse stapler"), user);
    EXPECT_EQ(wrong.outcome, Outcome::wrong);
    // The module's own line comes first, then the sentence of the program.
    ASSERT_FALSE(wrong.notes.isEmpty());
    EXPECT_TRUE(wrong.message().startsWith(wrong.notes.front())) << wrong.message().toStdString();
    EXPECT_TRUE(wrong.message().endsWith(QStringLiteral("That password is wrong. Try again.")));

    const PasswordAnswer empty = LoginPassword::check(typed(""), user);
    EXPECT_EQ(empty.outcome, Outcome::wrong);
    EXPECT_TRUE(empty.notes.isEmpty()) << "an empty password never reaches PAM";

    const PasswordAnswer otherUser = LoginPassword::check(typed(rightPassword), user + "-other");
    EXPECT_NE(otherUser.outcome, Outcome::accepted);

    const PasswordAnswer broken = LoginPassword::check(typed(rightPassword), user, "kelvo-broken");
    EXPECT_EQ(broken.outcome, Outcome::unchecked);
    EXPECT_FALSE(broken.problem.isEmpty());
    EXPECT_TRUE(broken.message().contains(broken.problem)) << broken.message().toStdString();
    test::sayChildOutcome();
}

TEST(LoginPasswordChild, UnlocksTheAppLockFromAWorkerThread) {
    if (qEnvironmentVariableIsEmpty(pamFolderVariable)) GTEST_SKIP() << "started by LoginPasswordTest only";
    test::TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    preferences.set("lockEnabled", JSONValue(true));
    AppLock lock(preferences, &LoginPassword::checkInBackground);
    lock.lockForSleep();

    std::vector<PasswordAnswer> answers;
    bool onMainThread = true;
    const auto keep = [&](const PasswordAnswer& answer) {
        onMainThread = onMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        answers.push_back(answer);
    };
    lock.unlock(QStringLiteral("wrong"), keep);
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), std::size_t{1}, 20000);
    EXPECT_TRUE(lock.isLocked());
    lock.unlock(QString::fromUtf8(rightPassword), keep);
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), std::size_t{2}, 20000);
    EXPECT_FALSE(lock.isLocked());
    EXPECT_TRUE(onMainThread);
    test::sayChildOutcome();
}

TEST(LoginPasswordTest, ChecksTheLoginPasswordThroughPam) {
    const std::string wrapper = KELVO_PAM_WRAPPER;
    const std::string modules = KELVO_PAM_MODULES;
    if (wrapper.empty() || !std::filesystem::exists(wrapper))
        GTEST_SKIP() << "libpam-wrapper is not installed (scripts/bootstrap installs it)";
    test::TempFolder folder;
    const std::string user = LoginPassword::currentUser();
    ASSERT_FALSE(user.empty());
    std::filesystem::create_directories(folder / "services");
    test::writeText(folder / "passwords", user + ":" + rightPassword + ":kelvo\n");
    // The system's pam_echo says a line before pam_matrix checks, as a module that warns would.
    // (The wrapper's pam_chatty would say one too, but keeps the replies it is handed, which
    // the sanitizer build reports as a leak.)
    test::writeText(folder / "services" / "kelvo", std::string("auth optional pam_echo.so Insert the security key\n") +
                                                       "auth required " + modules + "/pam_matrix.so passdb=" +
                                                       (folder / "passwords").string() + "\n");
    test::writeText(folder / "services" / "kelvo-broken", "auth required " + modules + "/pam_matrix.so passdb=" +
                                                              (folder / "missing").string() + "\n");

    for (const char* child : {"LoginPasswordChild.ChecksThroughPam", "LoginPasswordChild.UnlocksTheAppLockFromAWorkerThread"}) {
        SCOPED_TRACE(child);
        test::expectChildPasses(QString::fromLatin1(child),
                                {{pamFolderVariable, QString::fromStdString(folder.path().string())},
                                 {"LD_PRELOAD", QString::fromStdString(wrapper)},
                                 {"PAM_WRAPPER", "1"},
                                 // The wrapper opens PAM with RTLD_DEEPBIND unless told not to (it
                                 // reads the variable of its sibling uid_wrapper), and the
                                 // sanitizers' runtime refuses a library opened so.
                                 {"UID_WRAPPER_DISABLE_DEEPBIND", "1"},
                                 {"PAM_WRAPPER_SERVICE_DIR", QString::fromStdString((folder / "services").string())}});
    }
}

} // namespace
} // namespace kelvo
