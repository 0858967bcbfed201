/*
 * Carries a setup proposal into the books. `apply` is the entry point: it copies the workspace,
 * runs the helpers above it on that copy and moves the copy back once nothing has thrown. The
 * account, tax code and contact helpers share one pattern: find the record by code or name, start
 * from a copy of it or from a fresh one with a new id, overlay the fields the change carries, then
 * hand the result to `save`. The order of the parts matters, because later ones look up what
 * earlier ones added.
 */
#include "core/setup/ProposalApply.h"

#include <algorithm>

#include "core/base/EnumCases.h"
#include "core/base/UnicodeText.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/AccountGroups.h"
#include "core/documents/DocumentFigures.h"
#include "core/setup/OpeningBalances.h"
#include "core/setup/ProposalError.h"

namespace kelvo {

namespace {

/// Sets `field` from a text change: absent leaves it, empty clears it, any other text replaces it.
void setText(std::optional<std::string>& field, const std::optional<std::string>& change) {
    if (!change) return;
    if (change->empty()) {
        field.reset();
    } else {
        field = *change;
    }
}

// Edits the account whose code equals `change.code` exactly, or creates it. The edits go to a
// local copy, so a refusal in here leaves the record in `books` as it was.
void applyAccount(Workspace& books, const AgentProposal::AccountChange& change) {
    const auto found = std::find_if(books.accounts.begin(), books.accounts.end(),
                                    [&](const Account& account) { return account.code == change.code; });
    Account account;
    if (found != books.accounts.end()) {
        account = *found;
    } else {
        // A new account needs both a type and a name that is not blank: a name of two spaces trims
        // to nothing and is refused like a missing one.
        const std::string name(trimmingSpacesAndTabs(change.name.value_or("")));
        if (name.empty() || !change.type) throw ProposalError::incompleteAccount(change.code);
        account.id = Uuid::random();
        account.code = change.code;
        account.name = name;
        account.type = *change.type;
    }
    // The lookup used the old code, so a change with code 1000 and new code 1010 finds 1000 and
    // saves it as 1010. Later parts of the same proposal must then say 1010. A blank new code
    // keeps the present one.
    if (change.newCode) {
        const std::string code(trimmingSpacesAndTabs(*change.newCode));
        if (!code.empty()) account.code = code;
    }
    if (change.name) {
        const std::string name(trimmingSpacesAndTabs(*change.name));
        if (!name.empty()) account.name = name;
    }
    if (change.type) account.type = *change.type;
    // Has to follow the type assignment, since groups are looked up within `account.type`. Text
    // that cleans to nothing removes the group; otherwise the group `existingGroup` returns is
    // preferred to the text as typed.
    if (change.group) {
        const std::string cleaned = cleanGroupName(*change.group);
        if (cleaned.empty()) {
            account.group.reset();
        } else {
            account.group = existingGroup(books, cleaned, account.type).value_or(cleaned);
        }
    }
    if (change.isBank) account.isBank = *change.isBank;
    // The list is replaced as a whole, not merged with the earlier currencies.
    if (change.currencies) account.currencies = *change.currencies;
    if (change.archive) account.isArchived = *change.archive;
    save(books, std::move(account));
}

void applyTaxCode(Workspace& books, const AgentProposal::TaxCodeChange& change) {
    // Codes match without regard to case: a change for "vat" edits an existing "VAT", which keeps
    // its own spelling.
    const auto found = std::find_if(books.taxCodes.begin(), books.taxCodes.end(), [&](const TaxCode& code) {
        return UnicodeText::equalIgnoringCase(code.code, change.code);
    });
    TaxCode code;
    if (found != books.taxCodes.end()) {
        code = *found;
    } else {
        code.id = Uuid::random();
        code.code = change.code;
        // A new code without a name is named after its code, and it is a sales code unless the
        // change gives a kind.
        code.name = change.name.value_or(change.code);
        code.kind = TaxCode::Kind::sales;
    }
    if (change.name) code.name = *change.name;
    if (change.rate) code.rate = *change.rate;
    if (change.kind) code.kind = *change.kind;
    if (change.payableAccountCode) {
        // Searches the accounts as already changed by this proposal, so an account added or
        // recoded in the same proposal is found under its resulting code.
        const auto account = std::find_if(books.accounts.begin(), books.accounts.end(),
                                          [&](const Account& each) { return each.code == *change.payableAccountCode; });
        if (account == books.accounts.end()) throw ProposalError::unknownAccount(*change.payableAccountCode);
        code.payableAccountID = account->id;
    }
    // Checked on the merged record, not on the change: a payable account stored earlier is enough,
    // and a code that this change turns exempt needs none.
    if (code.kind != TaxCode::Kind::exempt && !code.payableAccountID) {
        throw ProposalError::unknownTaxAccount(code.code);
    }
    save(books, std::move(code));
}

// Creates or edits the contact with this name, ignoring case. A blank name is skipped without an
// error, unlike an account that lacks its name.
void applyContact(Workspace& books, const AgentProposal::ContactChange& change) {
    const std::string name(trimmingSpacesAndTabs(change.name));
    if (name.empty()) return;
    const auto found = std::find_if(books.contacts.begin(), books.contacts.end(), [&](const Contact& contact) {
        return UnicodeText::equalIgnoringCase(contact.name, name);
    });
    Contact contact;
    if (found != books.contacts.end()) {
        contact = *found;
    } else {
        contact.id = Uuid::random();
        contact.name = name;
        contact.kind = Contact::Kind::customer;
    }
    if (change.kind) {
        // The kind arrives as text. A word that names no kind leaves the stored kind, or customer
        // for a new contact.
        if (const std::optional<Contact::Kind> kind = enumFromName<Contact::Kind>(*change.kind)) contact.kind = *kind;
    }
    setText(contact.email, change.email);
    setText(contact.phone, change.phone);
    setText(contact.address, change.address);
    setText(contact.taxID, change.taxID);
    setText(contact.contactPerson, change.contactPerson);
    setText(contact.documentLanguage, change.documentLanguage);
    if (change.currency) contact.currency = *change.currency;
    if (change.paymentTermsDays) contact.paymentTermsDays = *change.paymentTermsDays;
    if (change.archive) contact.isArchived = *change.archive;
    save(books, std::move(contact));
}

void applyProfile(Workspace& books, const AgentProposal::ProfileChange& change) {
    // Edited in place through the reference, with no `save`; `apply` passes its working copy here.
    BusinessProfile& profile = books.profile;
    setText(profile.legalName, change.legalName);
    setText(profile.address, change.address);
    setText(profile.email, change.email);
    setText(profile.phone, change.phone);
    setText(profile.website, change.website);
    setText(profile.taxID, change.taxID);
    setText(profile.registrationNumber, change.registrationNumber);
    setText(profile.documentLanguage, change.documentLanguage);
    if (change.showTaxID) profile.taxIDOnInvoices = *change.showTaxID;
}

// Goes by which parts the proposal contains, not by whether they altered a value. The bank step
// needs at least one account change with `isBank` true; false or absent does not count.
void markSteps(Workspace& books, const AgentProposal& proposal) {
    const std::optional<std::string> agent = proposal.agent;
    if (!proposal.accounts.empty()) markDone(books, SetupStep::chartOfAccounts, agent);
    if (std::any_of(proposal.accounts.begin(), proposal.accounts.end(),
                    [](const AgentProposal::AccountChange& change) { return change.isBank.value_or(false); })) {
        markDone(books, SetupStep::bankAccounts, agent);
    }
    if (proposal.openingBalances) {
        markDone(books, SetupStep::openingBalances, agent);
        books.setup.startingPoint = StartingPoint::openingBalances;
    }
    if (proposal.profile) markDone(books, SetupStep::profile, agent);
    if (!proposal.taxCodes.empty()) markDone(books, SetupStep::taxCodes, agent);
}

} // namespace

void apply(Workspace& books, const AgentProposal& proposal) {
    // Every step works on a copy-on-write copy that replaces the books only when all succeed.
    Workspace working = books;
    // Rates go in first so that the opening balances, the last part, can use them.
    for (const ExchangeRate& rate : proposal.rates) working.rates.set(rate);
    for (const auto& change : proposal.accounts) applyAccount(working, change);
    for (const auto& change : proposal.taxCodes) applyTaxCode(working, change);
    for (const auto& change : proposal.contacts) applyContact(working, change);
    if (proposal.profile) applyProfile(working, *proposal.profile);
    if (proposal.settings) {
        if (const std::optional<std::int64_t> month = proposal.settings->fiscalYearStartMonth) {
            // Tested before the cast to `int`, so a huge value cannot be narrowed into the range 1
            // to 12.
            if (*month < 1 || *month > 12) throw ProposalError::badFiscalMonth(*month);
            working.tax.fiscalYearStartMonth = static_cast<int>(*month);
        }
        if (proposal.settings->incomeTaxRate) working.tax.incomeTaxRate = *proposal.settings->incomeTaxRate;
    }
    // Runs after the accounts so that an opening line can name an account this proposal adds.
    if (proposal.openingBalances) setOpeningBalances(working, *proposal.openingBalances);
    markSteps(working, proposal);
    // The only write to `books`. An exception from a step above skips it and drops the copy, setup
    // marks included.
    books = std::move(working);
}

} // namespace kelvo
