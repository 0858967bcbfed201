/*
 * Checks what the workspace switcher tells about the books that are open and about recent files.
 * The tests of the status row's face and of the recent rows hand made-up values to saveStatusFace
 * and recentRows and compare the results. The test between them goes the whole way: a store whose
 * save really fails, a WorkspaceSwitcher built on it, and the text read from its label. There the
 * order counts: language, store, failed save, then the widget.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/store/AppStore.h"
#include "app/store/RecentWorkspace.h"
#include "core/books/WorkspaceFile.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/shell/WorkspaceSwitcher.h"
#include "app/views/shell/model/SwitcherModel.h"
#include "core/preferences/Preferences.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

TEST(SwitcherModelTest, TheStatusRowFollowsTheSaveStatus) {
    const std::filesystem::path file = "/home/ana/Books/Shop.kelvo";
    struct Case {
        const char* name;
        SaveStatus status;
        std::optional<std::filesystem::path> file;
        ColorRole dot;
        const char* label;
        SaveStatusFace::Button button;
        const char* tooltip;
    };
    // Saved books are labelled with the file's stem, "Shop" for Shop.kelvo, while the tooltip
    // keeps the whole path. The button goes with the state: none without a file, reveal while
    // saved or saving, retry after a failure.
    const Case cases[] = {
        {"in memory", SaveStatus::notSaved(), std::nullopt, ColorRole::textTertiary, "Not saved · sample",
         SaveStatusFace::Button::none, "Not saved to disk"},
        {"saved", SaveStatus::saved(), file, ColorRole::positive, "Saved · Shop", SaveStatusFace::Button::reveal,
         "/home/ana/Books/Shop.kelvo"},
        {"saving", SaveStatus::saving(), file, ColorRole::warning, "Saving…", SaveStatusFace::Button::reveal,
         "/home/ana/Books/Shop.kelvo"},
        {"failed", SaveStatus::failed(QStringLiteral("Disk full")), file, ColorRole::negative,
         "Save failed · Disk full", SaveStatusFace::Button::retry, "/home/ana/Books/Shop.kelvo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveStatusFace face = saveStatusFace(c.status, c.file);
        EXPECT_EQ(face.dot, c.dot);
        EXPECT_EQ(face.label.toStdString(), c.label);
        EXPECT_EQ(face.button, c.button);
        EXPECT_EQ(face.tooltip.toStdString(), c.tooltip);
    }
}

// A save the disk refuses (the books' folder is a file) is told in the switcher's status row in
// the interface language, the system's reason included: it read in English in every language.
TEST(SwitcherModelTest, AFailedSavesReasonIsInTheInterfaceLanguage) {
    struct Case {
        AppLanguage language;
        const char* start;
        const char* reason;
    };
    const Case cases[] = {
        {AppLanguage::en, "Save failed · Could not write the file", "a part of its path is a file, not a folder"},
        {AppLanguage::ar, "فشل الحفظ · تعذّرت كتابة الملف", "جزء من مساره ملف وليس مجلدًا"},
        {AppLanguage::de, "Sichern fehlgeschlagen · Die Datei", "ein Teil seines Pfads ist eine Datei, kein Ordner"},
        {AppLanguage::ja, "保存に失敗しました · ファイル", "パスの一部がフォルダではなくファイルです"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.language));
        // Declared first in the round, so it is destroyed last: the language holds until the
        // switcher and the store are gone.
        const test::ScopedLanguage scoped(c.language);
        test::TempFolder folder;
        // The store gets only a pointer to these, so they are declared before it and outlive it.
        Preferences preferences{folder / "preferences.json"};
        // Leaves an empty regular file where the next path needs a folder. The save then fails
        // whoever runs the test; a folder without write permission would not stop root.
        std::ofstream(folder / "Blocked").close();
        const std::filesystem::path file = folder / "Blocked" / "Shop.kelvo";
        AppStoreOptions options;
        options.preferences = &preferences;
        test::WorkspaceBooks b;
        AppStore store(b.books, WorkspaceFile(file), std::move(options));
        EXPECT_FALSE(store.saveNow());
        WorkspaceSwitcher switcher(store);
        switcher.show();
        auto* status = switcher.findChild<TextLabel*>(QStringLiteral("saveFailure"));
        ASSERT_TRUE(status);
        ASSERT_TRUE(status->isVisible());
        const QString shown = status->text();
        // The text also names the temporary path, which differs from run to run, so only its start
        // and its reason are compared.
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.start))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.reason))) << shown.toStdString();
        // Right to left the path is held together for wrapping: its marks name no file.
        QString path = shown;
        // Zero-width space and word joiner are dropped and no-break spaces become plain ones,
        // which gives back the path as the file system spells it.
        for (const QChar mark : {QChar(0x200B), QChar(0x2060)}) path.remove(mark);
        path.replace(QChar(0x00A0), QLatin1Char(' '));
        EXPECT_TRUE(path.contains(QString::fromStdString(file.string()))) << "it names the file";
        // English is left out because its own sentence holds "Could not" and "folder".
        if (c.language != AppLanguage::en)
            for (const char* english : {"Could not", "directory", "folder"})
                EXPECT_FALSE(shown.contains(QString::fromLatin1(english))) << shown.toStdString();
    }
}

TEST(SwitcherModelTest, RecentRowsCheckTheOpenFileAndNumberTheirShortcuts) {
    std::vector<RecentWorkspace> recent;
    for (const char* path : {"/home/ana/Books/Shop.kelvo", "/srv/shared/Club.kelvo"}) {
        RecentWorkspace row;
        row.url = path;
        row.summary.name = std::filesystem::path(path).stem().string();
        recent.push_back(row);
    }
    // The open file is spelled with "/./" in it, yet it is the second row's file: comparing the
    // bare strings would leave that row unchecked. The last argument is the home folder, which the
    // first row shortens to "~".
    const auto rows = recentRows(recent, std::filesystem::path("/srv/./shared/Club.kelvo"), "/home/ana");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].path.toStdString(), "~/Books/Shop.kelvo");
    EXPECT_EQ(rows[0].keyHint.toStdString(), "Ctrl+1");
    EXPECT_FALSE(rows[0].checked);
    EXPECT_EQ(rows[1].path.toStdString(), "/srv/shared/Club.kelvo");
    EXPECT_EQ(rows[1].keyHint.toStdString(), "Ctrl+2");
    EXPECT_TRUE(rows[1].checked);
    // The same row loses its check mark once no file is open.
    EXPECT_FALSE(recentRows(recent, std::nullopt, "/home/ana")[1].checked);
}

} // namespace
} // namespace kelvo
