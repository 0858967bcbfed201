#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/services/AppLock.h"
#include "app/services/LoginPasswordDialog.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/preferences/Preferences.h"
#include "app/views/kit/Theme.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using Outcome = PasswordAnswer::Outcome;

// A check that takes "right" only and lists what it was given.
struct DialogFixture {
    // In the order typed, wrong ones included, so a test can also prove that nothing was checked.
    std::vector<std::string> checked;
    // The returned function points back at this fixture, which therefore has to outlive the dialog
    // using it. It calls `done` before returning, with no notes and no problem text.
    AppLock::PasswordCheck check() {
        return [this](TypedPassword password, std::function<void(PasswordAnswer)> done) {
            checked.emplace_back(password.text());
            done({checked.back() == "right" ? Outcome::accepted : Outcome::wrong, {}, {}});
        };
    }
};

// The request `ask` put up.
LoginPasswordDialog* shownDialog() {
    // `ask` is used here without a handle to its dialog, hence the search. Hidden dialogs are
    // passed over, since one that is finished may still await deletion. The first match is
    // returned, so a test should have one request open at a time.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<LoginPasswordDialog*>(widget);
        if (dialog != nullptr && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// With an empty text only Return is sent, which submits the field as it stands.
void type(QLineEdit* field, const QString& text) {
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Outcomes are collected in a list rather than a flag, so a second report to the caller would fail
// the comparison. A wrong try reports nothing and leaves the request open.
TEST(LoginPasswordDialogTest, AWrongPasswordSaysSoAndTheRightOneFinishes) {
    DialogFixture f;
    std::vector<bool> outcomes;
    LoginPasswordDialog::ask(QStringLiteral("turn on its lock"), f.check(),
                             [&outcomes](bool accepted) { outcomes.push_back(accepted); });
    LoginPasswordDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);

    type(dialog->field(), QString());
    type(dialog->field(), QStringLiteral("wrong"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->field()->text().isEmpty()) << "the password leaves the field";
    EXPECT_EQ(dialog->message().toStdString(), "That password is wrong. Try again.");
    EXPECT_TRUE(outcomes.empty());

    // The dialog is deleted after it finishes, so the plain pointer must not be used past the next
    // line; this one turns null by itself. The outcome is there at once, but the deletion needs
    // the event loop and is waited for.
    const QPointer<LoginPasswordDialog> gone(dialog);
    type(dialog->field(), QStringLiteral("right"));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    QTRY_VERIFY(gone.isNull());
    EXPECT_EQ(f.checked, (std::vector<std::string>{"wrong", "right"})) << "an empty field checks nothing";
}

// Turning the lock on asks in one sentence that names the program once.
TEST(LoginPasswordDialogTest, TheLocksRequestNamesKelvoOnce) {
    test::TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    DialogFixture f;
    AppLock lock(preferences, f.check(), &LoginPasswordDialog::ask);
    lock.setEnabled(true, {});
    LoginPasswordDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    // Joining the text of all labels lets the count catch a second mention of the name anywhere in
    // the dialog, not just in the sentence itself.
    QStringList texts;
    for (const TextLabel* label : dialog->findChildren<TextLabel*>())
        if (!label->text().isEmpty()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Kelvo is trying to turn on its lock."))) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.join(u' ').count(QStringLiteral("Kelvo")), 1) << texts.join(u'|').toStdString();
    // The setting is read from the preferences after the right password, which shows that the lock
    // received the dialog's outcome and stored it.
    type(dialog->field(), QStringLiteral("right"));
    EXPECT_EQ(preferences.value("lockEnabled").flag(), true);
}

// Giving up reports false exactly once, so the caller is not left waiting, and no password reaches
// the check.
TEST(LoginPasswordDialogTest, EscapeGivesUp) {
    DialogFixture f;
    std::vector<bool> outcomes;
    LoginPasswordDialog::ask(QStringLiteral("turn on its lock"), f.check(),
                             [&outcomes](bool accepted) { outcomes.push_back(accepted); });
    LoginPasswordDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog->field(), Qt::Key_Escape);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(f.checked.empty());
}

// Writes the request in light, dark and Arabic into the folder KELVO_LOCK_SHOTS names, to be
// looked at; without it, only checks that the card lays out at its width.
TEST(LoginPasswordDialogTest, RendersInLightDarkAndArabic) {
    const QString shots = qEnvironmentVariable("KELVO_LOCK_SHOTS");
    DialogFixture f;
    for (const auto& [name, dark, language] : std::vector<std::tuple<const char*, bool, AppLanguage>>{
             {"light", false, AppLanguage::en}, {"dark", true, AppLanguage::en}, {"arabic", false, AppLanguage::ar}}) {
        SCOPED_TRACE(name);
        // Language and appearance are set before the dialog is built, because `tr` below picks its
        // text when called.
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        Theme::setAppearanceSetting(dark ? AppearanceSetting::dark : AppearanceSetting::light);
        LoginPasswordDialog dialog(kelvo::tr("turn on its lock"), f.check());
        dialog.show();
        // A wrong password brings up the message, so the size measured and the picture saved
        // include it.
        type(dialog.field(), QStringLiteral("wrong"));
        dialog.adjustSize();
        EXPECT_EQ(dialog.width(), 380);
        EXPECT_GE(dialog.height(), dialog.sizeHint().height());
        if (!shots.isEmpty()) dialog.grab().save(QDir(shots).filePath(QStringLiteral("password-%1.png").arg(name)));
    }
    // The appearance is program-wide and outlasts the loop, so later tests start from light
    // whichever round came last.
    Theme::setAppearanceSetting(AppearanceSetting::light);
}

} // namespace
} // namespace kelvo
