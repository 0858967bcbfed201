#include "core/chart/OpeningBalanceAccount.h"

#include <string>
#include <unordered_set>

#include "core/base/UnicodeText.h"
#include "core/books/LocalizedName.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

Account openingBalanceAccount(Workspace& books) {
    // Named as the books name it, so books kept in another language find the account they made.
    const std::string name = localizedName(TextKey("Opening balance equity"), books);
    for (const Account& account : books.accounts) {
        if (account.type != AccountType::equity || account.isArchived) continue;
        if (account.code == "3900" || UnicodeText::containsFolded(account.name, "opening balance", false) ||
            account.name == name) {
            return account;
        }
    }
    std::unordered_set<std::string> taken;
    for (const Account& account : books.accounts) taken.insert(account.code);
    int number = 3900;
    while (taken.contains(std::to_string(number))) ++number;

    Account made;
    made.id = Uuid::random();
    made.code = std::to_string(number);
    made.name = name;
    made.type = AccountType::equity;
    save(books, made);
    return made;
}

} // namespace kelvo
