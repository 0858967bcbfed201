/*
 * Supplies the option lists and hints of the money form, reading the books and the editor without
 * changing them. The tax functions share one test, isTaxChoice, so the starting code and the
 * offered codes agree. Lists keep the order of the books, and a hint whose account cannot be found
 * is left out. The tax and contact lists also take the current choice, so that a value the entry
 * already holds stays visible.
 */
#include "app/views/entry/model/MoneyForm.h"

#include "app/l10n/Tr.h"
#include "app/views/entry/model/DataText.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"

namespace kelvo::MoneyForm {

namespace {

std::string codesText(const std::vector<CurrencyCode>& codes) {
    QStringList parts;
    for (const CurrencyCode& code : codes) parts << QString::fromStdString(code.rawValue());
    return BidiText::joined(parts).toStdString();
}

} // namespace

namespace {

// The one rule for which codes can be picked; taxChoices filters by it and taxOptions makes its
// single exception to it.
bool isTaxChoice(const TaxCode& code) {
    return code.kind != TaxCode::Kind::withholding && code.payableAccountID && code.rate > Decimal(0);
}

} // namespace

std::vector<const TaxCode*> taxChoices(const Workspace& books) {
    std::vector<const TaxCode*> choices;
    for (const TaxCode& code : books.taxCodes) {
        // The pointers refer to elements of books.taxCodes, so they hold only as long as that
        // vector is neither changed nor destroyed.
        if (isTaxChoice(code)) choices.push_back(&code);
    }
    return choices;
}

const TaxCode* firstTaxChoice(const Workspace& books, bool incoming) {
    const std::vector<const TaxCode*> choices = taxChoices(books);
    const TaxCode::Kind own = incoming ? TaxCode::Kind::sales : TaxCode::Kind::purchase;
    // A code of the matching direction wins even when another kind is stored before it: with a
    // purchase code first and a sales code second, money in starts on the sales code.
    for (const TaxCode* code : choices)
        if (code->kind == own) return code;
    return choices.empty() ? nullptr : choices.front();
}

std::string percentText(const Decimal& fraction) {
    // The rate is a fraction: 0.125 becomes 12.5 and 0.08875 becomes 8.875. Rounding happens after
    // the multiplication, so the three places count in percent.
    const Decimal percent = (fraction * Decimal(100)).rounded(3, RoundingMode::plain);
    return Format::withPercentSign(NumberInput::exact(percent, Format::state().locale, 0));
}

std::vector<SelectOption<std::optional<Uuid>>> taxOptions(const Workspace& books, const std::optional<Uuid>& chosen) {
    std::vector<SelectOption<std::optional<Uuid>>> options;
    for (const TaxCode& code : books.taxCodes) {
        // An empty chosen equals no id, so without a choice this is the plain isTaxChoice filter.
        // With one, the chosen code passes even if its rate is 0.
        if (!isTaxChoice(code) && code.id != chosen) continue;
        SelectOption<std::optional<Uuid>> option;
        option.value = code.id;
        option.label =
            BidiText::joined({QString::fromStdString(code.code), QString::fromStdString(percentText(code.rate))})
                .toStdString();
        options.push_back(std::move(option));
    }
    return options;
}

std::vector<SelectOption<std::optional<Uuid>>> bankOptions(const Workspace& books) {
    std::vector<SelectOption<std::optional<Uuid>>> options;
    for (const Account& account : books.accounts) {
        if (!account.isBank || account.isArchived) continue;
        SelectOption<std::optional<Uuid>> option;
        option.value = account.id;
        option.label = account.displayName();
        option.detail = codesText(account.currencies);
        options.push_back(std::move(option));
    }
    return options;
}

std::optional<QString> balanceHint(const EntryEditor& editor, const EntryBooks& books,
                                   const std::optional<Uuid>& accountID, const CurrencyCode& currency) {
    const Account* account = books.account(accountID);
    if (!account) return std::nullopt;
    Decimal balance = books.nativeBalance(*account, currency, editor.date);
    // Negated so that an amount owed reads as positive: a native balance of -250 is shown as 250.
    if (account->type == AccountType::liability) balance = -balance;
    return kelvo::tr("Balance %@", FigureText::money(balance, currency));
}

std::vector<SelectOption<std::optional<Uuid>>> contactOptions(const Workspace& books,
                                                              const std::optional<Uuid>& chosen) {
    std::vector<SelectOption<std::optional<Uuid>>> options;
    // Its value is left as the empty optional, which is what picking no contact means. It is added
    // before the loop and so stays on top.
    SelectOption<std::optional<Uuid>> none;
    none.label = kelvo::tr("None").toStdString();
    options.push_back(std::move(none));
    for (const Contact& contact : books.contacts) {
        // An archived contact is kept only while it is the chosen one; otherwise the select would
        // have no option for the entry's value.
        if (contact.isArchived && contact.id != chosen) continue;
        SelectOption<std::optional<Uuid>> option;
        option.value = contact.id;
        option.label = contact.name;
        options.push_back(std::move(option));
    }
    return options;
}

std::optional<QString> lastTimeHint(const EntryEditor& editor, const EntryBooks& books) {
    // The direction matters: the same contact can have one usual category for money in and another
    // for money out.
    const std::optional<Uuid> usual = books.usualCategory(editor.contactID, editor.kind == TransactionKind::moneyIn);
    const Account* account = books.account(usual);
    if (!account) return std::nullopt;
    return kelvo::tr("Last time: %@", dataText(QString::fromStdString(account->displayName())));
}

std::vector<SelectOption<std::optional<Uuid>>> categoryOptions(const Workspace& books, bool incoming) {
    const AccountType own = incoming ? AccountType::income : AccountType::expense;
    const char* ownSection = incoming ? textKey("Income") : textKey("Expenses");
    std::vector<SelectOption<std::optional<Uuid>>> first;
    std::vector<SelectOption<std::optional<Uuid>>> other;
    // One pass fills two lists, which keeps the stored order inside each. For money in, the stored
    // accounts Rent (expense), Sales (income), Equipment (asset) come out as Sales, Rent,
    // Equipment.
    for (const Account& account : books.accounts) {
        if (account.isBank || account.isArchived) continue;
        SelectOption<std::optional<Uuid>> option;
        option.value = account.id;
        option.label = account.displayName();
        const bool isOwn = account.type == own;
        option.section = isOwn ? ownSection : textKey("Other");
        (isOwn ? first : other).push_back(std::move(option));
    }
    // The options are moved out of other, which must not be read after this.
    first.insert(first.end(), std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
    return first;
}

} // namespace kelvo::MoneyForm
