#include <gtest/gtest.h>

#include "app/views/investments/model/RenameNameForm.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

TEST(RenameNameFormTest, ACaseChangeRenamesAndAMatchMerges) {
    Books b;
    b.placed("One", "acme");
    const Holding two = b.placed("Two", "Broker A");
    b.placed("Three", "Broker B");
    b.placed("Four", "Broker B");
    RenameNameForm form{HoldingNameKind::heldAt, "acme", "acme"};
    EXPECT_FALSE(form.canRename()) << "the name as it opened";
    form.newName = "   ";
    EXPECT_FALSE(form.canRename());
    form.newName = "Acme";
    EXPECT_TRUE(form.canRename());
    EXPECT_FALSE(form.mergeInto(b.books));
    EXPECT_EQ(form.primaryTitle(b.books), QStringLiteral("Rename"));
    EXPECT_EQ(form.subtitle(b.books), QStringLiteral("Renames it on its holding. You can undo it in Activity."));

    RenameNameForm merge{HoldingNameKind::heldAt, "Broker A", "  broker   b "};
    EXPECT_EQ(merge.cleaned(), "broker b");
    EXPECT_EQ(merge.mergeInto(b.books), "Broker B");
    EXPECT_EQ(merge.hint(b.books), QStringLiteral("“Broker B” is already used by 2 holdings: the two become one."));
    EXPECT_EQ(merge.primaryTitle(b.books), QStringLiteral("Rename and merge"));
    Workspace books = b.books;
    merge.rename(books);
    EXPECT_EQ(holding(books, two.id)->heldAt, "Broker B");
}

} // namespace
} // namespace kelvo::investments_test
