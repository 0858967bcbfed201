#include "core/chart/OpeningBalanceAccount.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/base/UnicodeText.h"
#include "core/books/LocalizedName.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

namespace {

// The names earlier versions of the program wrote for the account in books kept in another
// language, before each took its language's standard term: books that hold it under one, on a
// code other than 3900, still balance on it rather than gain a second one.
constexpr std::array<std::string_view, 6> formerNames{
    "Eröffnungsbilanzkapital", "Patrimonio de apertura", "Capitaux d’ouverture",
    "期首残高の純資産",        "Patrimônio de abertura", "期初余额权益",
};

bool isFormerName(std::string_view name) {
    return std::find(formerNames.begin(), formerNames.end(), name) != formerNames.end();
}

} // namespace

Account openingBalanceAccount(Workspace& books) {
    // Named as the books name it, so books kept in another language find the account they made.
    const std::string name = localizedName(TextKey("Opening balance equity"), books);
    for (const Account& account : books.accounts) {
        if (account.type != AccountType::equity || account.isArchived) continue;
        if (account.code == "3900" || UnicodeText::containsFolded(account.name, "opening balance", false) ||
            account.name == name || isFormerName(account.name)) {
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
