/*
 * Checks the model that renames a name shared by holdings, here the place they are held at. The
 * form keeps the name as it opened and the text being typed; the cleaned text is compared with the
 * names in the books to tell a plain rename from a merge, and that answer decides the button, the
 * hint and the spelling written. The texts are then checked in three languages with names that
 * hold brackets and figures.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/views/investments/model/RenameNameForm.h"
#include "support/ScopedLanguage.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

TEST(RenameNameFormTest, ACaseChangeRenamesAndAMatchMerges) {
    Books b;
    b.placed("One", "acme");
    const Holding two = b.placed("Two", "Broker A");
    b.placed("Three", "Broker B");
    b.placed("Four", "Broker B");
    // Opened and typed names start equal, so there is nothing to rename. Blank text is refused as
    // well, while a change of case alone is enough to allow it.
    RenameNameForm form{HoldingNameKind::heldAt, "acme", "acme"};
    EXPECT_FALSE(form.canRename()) << "the name as it opened";
    form.newName = "   ";
    EXPECT_FALSE(form.canRename());
    form.newName = "Acme";
    EXPECT_TRUE(form.canRename());
    // The typed name matches "acme" when case is ignored, but that is the name being renamed, so
    // it must not count as a merge with itself.
    EXPECT_FALSE(form.mergeInto(b.books));
    EXPECT_EQ(form.primaryTitle(b.books), QStringLiteral("Rename"));
    EXPECT_EQ(form.subtitle(b.books), QStringLiteral("Renames it on its holding. You can undo it in Activity."));

    // Cleaning trims the ends and reduces inner runs of spaces to one, but keeps the typed case.
    // The match then ignores case and returns the spelling in the books, "Broker B", which is also
    // what the rename writes.
    RenameNameForm merge{HoldingNameKind::heldAt, "Broker A", "  broker   b "};
    EXPECT_EQ(merge.cleaned(), "broker b");
    EXPECT_EQ(merge.mergeInto(b.books), "Broker B");
    EXPECT_EQ(merge.hint(b.books), QStringLiteral("“Broker B” is already used by 2 holdings: the two become one."));
    EXPECT_EQ(merge.primaryTitle(b.books), QStringLiteral("Rename and merge"));
    Workspace books = b.books;
    merge.rename(books);
    EXPECT_EQ(holding(books, two.id)->heldAt, "Broker B");
}

// The sheet's title and its merge hint quote a name the user typed: in Arabic each name is one
// first-strong piece, so a Latin name's own bracket or figure keeps the quotation marks in place.
TEST(RenameNameFormTest, TitleAndHintHoldTheNamesAsOnePiece) {
    Books b;
    b.placed("One", "Schwab (US)");
    b.placed("Two", "Broker 2");
    // One form serves all the languages because its texts are made when asked for. The typed
    // "broker 2" differs in case from the stored name, so the hint must quote the stored one.
    const RenameNameForm form{HoldingNameKind::heldAt, "Schwab (US)", "broker 2"};
    struct Case {
        AppLanguage language;
        const char* format;
        QString title;
        QString hint;
    };
    const std::vector<Case> cases{
        {AppLanguage::en, "en", QString::fromUtf8("Rename “Schwab (US)”"),
         QString::fromUtf8("“Broker 2” is already used by 1 holding: the two become one.")},
        {AppLanguage::de, "de", QString::fromUtf8("„Schwab (US)“ umbenennen"),
         QString::fromUtf8("„Broker 2“ wird schon von 1 Position verwendet: Beide werden eins.")},
        {AppLanguage::ar, "ar",
         QString::fromUtf8("إعادة تسمية «") + isolatedName(QStringLiteral("Schwab (US)")) + QString::fromUtf8("»"),
         QString::fromUtf8("«") + isolatedName(QStringLiteral("Broker 2")) +
             QString::fromUtf8("» مستخدم بالفعل في حيازة واحدة: يصبح الاثنان واحدًا.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        EXPECT_EQ(withoutOpeningMark(form.title()), c.title);
        EXPECT_EQ(withoutOpeningMark(form.hint(b.books)), c.hint);
    }
}

} // namespace
} // namespace kelvo::investments_test
