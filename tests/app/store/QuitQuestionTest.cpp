#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/views/shell/QuitQuestion.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "support/EditingBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

// A save panel that answers with the place the test chose, or as a cancel.
struct ChosenPlace final : FilePanels {
    std::optional<std::filesystem::path> answer;
    std::optional<std::filesystem::path> saveBooks(const QString&, const QString&) override { return answer; }
    std::optional<std::filesystem::path> openBooks(const QString&) override { return std::nullopt; }
};

// Books whose save waits for a lock another program holds: the store's save fails as busy
// and the store retries it.
struct LockedBooks {
    test::TempFolder folder;
    std::filesystem::path path = folder / "Shop.kelvo";
    Preferences preferences{folder / "preferences.json"};
    std::shared_ptr<ChosenPlace> panels = std::make_shared<ChosenPlace>();
    std::unique_ptr<AppStore> store;
    int holder = -1;

    LockedBooks() {
        writeBooksFile(test::EditingBooks().books, path);
        WorkspaceFile file(path);
        Workspace books = file.load();
        file.setLockTimeout(std::chrono::milliseconds(30));
        holder = ::open(file.lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ::flock(holder, LOCK_EX);
        AppStoreOptions options;
        options.preferences = &preferences;
        options.panels = panels;
        store = std::make_unique<AppStore>(std::move(books), std::move(file), options);
        store->update([](Workspace& edited) {
            Contact contact;
            contact.id = Uuid::random();
            contact.name = "Waiting";
            edited.contacts.append(contact);
        });
    }
    ~LockedBooks() { release(); }
    void release() {
        if (holder >= 0) ::close(std::exchange(holder, -1));
    }
};

QMessageBox* shownQuestion() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->objectName() == QStringLiteral("quitWithoutSaving") && box->isVisible()) return box;
    }
    return nullptr;
}

// The question waits while the other program holds the lock; once it lets go, the store's retry
// lands, and the question closes by itself and lets the quit go on.
TEST(QuitQuestionTest, ASaveThatLandsWhileAskingLetsTheQuitGoOn) {
    LockedBooks f;
    ASSERT_FALSE(f.store->saveNow());
    ASSERT_TRUE(f.store->saveStatus().isFailed());
    bool seenAsking = false;
    QTimer::singleShot(100, [&] {
        QMessageBox* box = shownQuestion();
        seenAsking = box != nullptr;
        if (box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Quit without saving?"));
            EXPECT_EQ(box->text(), f.store->saveStatus().reason);
        }
        f.release();
    });
    // Were the question never to close, Cancel after a minute fails the test instead of hanging.
    QTimer::singleShot(60000, [] {
        if (QMessageBox* box = shownQuestion()) box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_TRUE(askQuitWithoutSaving(*f.store));
    EXPECT_TRUE(seenAsking);
    EXPECT_EQ(shownQuestion(), nullptr);
    EXPECT_EQ(f.store->saveStatus(), SaveStatus::saved());
    ASSERT_EQ(readBooksFile(f.path).contacts.size(), test::EditingBooks().books.contacts.size() + 1);
}

// While the save keeps failing, the user's answer holds: Cancel keeps the program, Discard quits.
TEST(QuitQuestionTest, TheUsersAnswerHoldsWhileTheSaveKeepsFailing) {
    LockedBooks f;
    ASSERT_FALSE(f.store->saveNow());
    for (const auto button : {QMessageBox::Cancel, QMessageBox::Discard}) {
        QTimer::singleShot(50, [button] {
            QMessageBox* box = shownQuestion();
            ASSERT_NE(box, nullptr);
            box->button(button)->click();
        });
        EXPECT_EQ(askQuitWithoutSaving(*f.store), button == QMessageBox::Discard);
    }
    EXPECT_TRUE(f.store->saveStatus().isFailed());
}

// The edits a save could not keep can go to a copy before the program ends: Export a Copy…
// writes the books as they are in memory and the quit goes on; a cancelled panel asks again.
TEST(QuitQuestionTest, ACopyOfWhatCouldNotBeSavedLetsTheQuitGoOn) {
    LockedBooks f;
    ASSERT_FALSE(f.store->saveNow());
    const std::filesystem::path copy = f.folder / "Shop copy.kelvo";
    int asked = 0;
    const std::function<void()> answer = [&] {
        QMessageBox* box = shownQuestion();
        ASSERT_NE(box, nullptr);
        ++asked;
        auto* exportCopy = box->findChild<QAbstractButton*>(QStringLiteral("exportCopy"));
        ASSERT_NE(exportCopy, nullptr);
        EXPECT_EQ(exportCopy->text(), QStringLiteral("Export a Copy…"));
        // The first time the panel is cancelled; the second time it names the copy.
        if (asked == 2) f.panels->answer = copy;
        exportCopy->click();
        if (asked == 1) QTimer::singleShot(50, answer);
    };
    QTimer::singleShot(50, answer);
    QTimer::singleShot(60000, [] {
        if (QMessageBox* box = shownQuestion()) box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_TRUE(askQuitWithoutSaving(*f.store));
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(readBooksFile(copy).contacts.size(), test::EditingBooks().books.contacts.size() + 1);
}

} // namespace
} // namespace kelvo
