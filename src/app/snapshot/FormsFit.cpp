/*
 * Shoots the app's editor forms and sheets at several window heights, to show which of them must
 * scroll there. `renderFormsFit` loads one set of books, `formsFitRecords` picks or builds records
 * that fill the forms most, `formsFitAgentBooks` makes a second set with agents' work waiting in
 * it, and `formsFitList` turns all of that into named views. Each view then goes to `formFit` once
 * per height. The views keep references to the two stores and build their widget only when called,
 * so both stores must outlive the list.
 */
#include "app/snapshot/FormsFit.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/snapshot/FormFit.h"
#include "app/snapshot/SnapshotData.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/banking/BankingFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/contacts/StatementSheet.h"
#include "app/views/entry/VoidEntrySheet.h"
#include "app/views/recurring/RecurringDuePreview.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/settings/BrandSheet.h"
#include "app/views/shell/NewWorkspaceSheet.h"
#include "core/base/UnicodeText.h"
#include "core/books/SimpleTransaction.h"
#include "core/platform/Clock.h"
#include "core/records/PendingChange.h"
#include "core/samples/SampleData.h"
#include "core/setup/Proposals.h"
#include "core/tax/TaxReturn.h"

namespace kelvo::Snapshot {

namespace {

// A long journal entry shows at least this many lines, so the form has to scroll.
constexpr std::size_t longJournalLines = 14;
// The recurring invoice shows this many lines.
constexpr int recurringInvoiceLines = 8;

// A foreign money-out entry of today less three days from the first foreign-currency bank to
// the first three expense accounts, kept as a draft "JE-9001"; none when the books have no
// such bank or the lines cannot be built.
std::optional<JournalEntry> builtForeignEntry(const Workspace& books, LocalDate today) {
    // `bank` and `currency` are found together: a bank is set only once a currency is, so past the
    // null check below `*currency` has a value. The pointer leads into `books`, which does not
    // change here.
    const Account* bank = nullptr;
    std::optional<CurrencyCode> currency;
    for (const Account& account : books.accounts) {
        if (!account.isBank || account.isArchived) continue;
        for (const CurrencyCode& held : account.currencies)
            if (held != books.reporting) {
                currency = held;
                break;
            }
        // The inner `break` leaves only the loop over currencies; this test ends the search over
        // accounts too, so a later bank cannot replace the first match.
        if (currency) {
            bank = &account;
            break;
        }
    }
    if (!bank) return std::nullopt;
    SimpleTransaction form;
    form.kind = TransactionKind::moneyOut;
    form.date = today.addingDays(-3);
    form.memo = "Équipe Jakarta · matériel, logiciels et frais de déplacement";
    // Without a vendor in the books the entry simply carries no contact.
    for (const Contact& contact : books.contacts)
        if (contact.kind == Contact::Kind::vendor) {
            form.contactID = contact.id;
            break;
        }
    form.bankAccountID = bank->id;
    form.currency = *currency;
    form.toCurrency = *currency;
    // The rate of today, not of the entry's date.
    form.rate = books.rates.rate(*currency, today).value_or(Decimal(16000));
    // `n` counts only the accounts taken, so the splits differ: 1,250,000, then 2,500,000, then
    // 3,750,000, 7,500,000 in all. Books with fewer open expense accounts give fewer splits.
    int n = 0;
    for (const Account& account : books.accounts) {
        if (account.type != AccountType::expense || account.isArchived) continue;
        ++n;
        form.splits.push_back({account.id, Decimal(1250000) * Decimal(n)});
        if (n == 3) break;
    }
    const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
    // An entry that cannot be built costs the run only the forms that would show it; the exception
    // does not end the run.
    try {
        return form.entry(Uuid::random(), "JE-9001", EntryStatus::draft, EntrySource::manual(), codes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// `entry` with its lines repeated, each copy with a new id, until it has enough of them.
JournalEntry lengthened(JournalEntry entry) {
    // A copy, because the loop below appends to `entry.lines`, and growing a vector while walking
    // it would break the walk.
    const std::vector<JournalLine> first = entry.lines;
    // Without lines the loop below would add nothing and never end.
    if (first.empty()) return entry;
    // The length is tested only between whole passes, so the entry may end up past the minimum: 5
    // lines become 10, then 15. Repeating the full set also keeps the lines' proportions, and an
    // entry already long enough stays as it was.
    while (entry.lines.size() < longJournalLines)
        for (JournalLine line : first) {
            line.id = Uuid::random();
            entry.lines.push_back(std::move(line));
        }
    return entry;
}

// An item without an invoice, or whose invoice names no kind, reads as an invoice here. Callers
// therefore test `item.invoice` themselves first, or a plain repeating entry would pass for an
// invoice.
DocumentKind repeatingKind(const RecurringItem& item) {
    return item.invoice && item.invoice->kind ? *item.invoice->kind : DocumentKind::invoice;
}

SnapshotView editor(AppStore& store, EditorSheet sheet) { return editorView(store, std::move(sheet)); }

// A form made directly over `store`, for the sheets the window opens by other means.
template <typename Make>
SnapshotView direct(AppStore& store, Make make) {
    // The store is held by reference but `make` by copy, since the view is called long after the
    // function that made it has returned.
    return [&store, make](ViewContext& context) -> QWidget* { return make(store, context); };
}

} // namespace

// Holds copies, so changing a record here leaves the books alone. A record that is not found
// leaves its field empty, and `formsFitList` then drops the form that needs it or falls back on
// another. Where several records match, the first in the books' order wins unless a longer one is
// wanted.
FormsFitRecords formsFitRecords(const Workspace& books, LocalDate today) {
    FormsFitRecords found;
    std::size_t mostSplits = 0;
    std::optional<JournalEntry> longest;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status != EntryStatus::posted) continue;
        if (!found.firstPosted) found.firstPosted = entry;
        // Entries that cannot be read as a simple transaction are the ones the journal form is
        // for; they compete only for `longest` and must skip the tests below, which read
        // `*simple`.
        const std::optional<SimpleTransaction> simple = SimpleTransaction::fromEntry(entry, books);
        if (!simple) {
            if (!longest || entry.lines.size() > longest->lines.size()) longest = entry;
            continue;
        }
        const bool money = simple->kind == TransactionKind::moneyOut || simple->kind == TransactionKind::moneyIn;
        // The first match is taken even with no splits; later ones must have strictly more.
        // Matches with 2, 4 and 4 splits leave the second one chosen.
        if (money && simple->currency != books.reporting && (!found.foreignMoney || simple->splits.size() > mostSplits)) {
            found.foreignMoney = entry;
            mostSplits = simple->splits.size();
        }
        if (!found.foreignTransfer && simple->kind == TransactionKind::transfer && simple->currency != simple->toCurrency)
            found.foreignTransfer = entry;
    }
    // Decided only after the whole loop, so a built draft never takes the place of a posted entry.
    if (!found.foreignMoney) found.foreignMoney = builtForeignEntry(books, today);
    // The journal is chosen by its own number of lines, before any are repeated.
    if (longest) found.longJournal = lengthened(*longest);

    // A loop of its own, so that an item with this name wins even when another repeating bill
    // comes before it; the loop below takes the first such bill only if none has the name.
    for (const RecurringItem& item : books.recurring)
        if (item.name.starts_with("PG&E")) {
            found.pgeItem = item;
            break;
        }
    for (const RecurringItem& item : books.recurring) {
        if (!found.pgeItem && item.invoice && repeatingKind(item) == DocumentKind::bill) found.pgeItem = item;
        if (!found.foreignRecurring && !item.invoice && item.amount.currency != books.reporting)
            found.foreignRecurring = item;
        if (!found.recurringInvoice && item.invoice && repeatingKind(item) != DocumentKind::bill) {
            // The lines are changed in a copy, and `lines` refers into it, so all padding must be
            // done before `padded` is moved into the result. An invoice without lines is kept as
            // it is.
            RecurringItem padded = item;
            std::vector<DocumentLine>& lines = padded.invoice->lines;
            if (!lines.empty()) {
                // Copied out before `clear()`, which destroys the line it comes from.
                const DocumentLine first = lines.front();
                lines.clear();
                for (int n = 1; n <= recurringInvoiceLines; ++n) {
                    DocumentLine copy = first;
                    // Each line its own: the editor keys its line cards by id.
                    copy.id = Uuid::random();
                    // Numbers the copies " · 1" to " · 8", so a shot shows which lines are in
                    // sight.
                    copy.description += " · " + std::to_string(n);
                    lines.push_back(std::move(copy));
                }
            }
            found.recurringInvoice = std::move(padded);
        }
    }

    for (const BusinessDocument& document : books.documents) {
        // Stands before the status test below, so an invoice of any status can be the longest,
        // while the payment forms get issued documents only.
        if (document.kind == DocumentKind::invoice &&
            (!found.longInvoice || document.lines.size() > found.longInvoice->lines.size()))
            found.longInvoice = document;
        if (document.status != DocumentStatus::issued) continue;
        if (!found.issuedBill && document.kind == DocumentKind::bill) found.issuedBill = document;
        if (!found.issuedInvoice && document.kind == DocumentKind::invoice) found.issuedInvoice = document;
    }
    const std::vector<TaxReturn> returns = taxReturns(books, today);
    if (!returns.empty()) found.firstTaxReturn = returns.front();
    for (const Account& account : books.accounts) {
        if (!account.isBank) continue;
        // An archived bank is passed over for the import but may still have the longest name.
        if (!found.importBank && !account.isArchived) found.importBank = account;
        if (!found.longestBank ||
            UnicodeText::characterCount(account.name) > UnicodeText::characterCount(found.longestBank->name))
            found.longestBank = account;
    }
    return found;
}

// Changes only its own copy of the books. `proposalID` is an output: it is set to the id of the
// proposal made in that copy, so it can be looked up only in a store made from the returned books.
Workspace formsFitAgentBooks(const Workspace& books, std::optional<Uuid>& proposalID) {
    Workspace copy = books;
    proposalID = propose(copy, SnapshotData::kopiProposal()).id;
    std::vector<PendingChange> pending;
    // Odd numbers make a void and even ones a contact, six of each. The voids name JE-1001,
    // JE-1003 and so on to JE-1011.
    for (int n = 1; n <= 12; ++n) {
        PendingChange change;
        change.id = Uuid::random();
        change.created = Clock::now();
        change.input = "{}";
        if (n % 2 == 1) {
            change.agent = "Claude Code";
            change.tool = "void_entry";
            change.summary = "Void %@";
            change.arguments = {"JE-" + std::to_string(n + 1000)};
            change.reason = "Le virement figure deux fois dans le relevé bancaire transmis par le fournisseur international.";
        } else {
            change.agent = "Codex";
            change.tool = "save_contact";
            change.summary = "Save the contact “%@”";
            change.arguments = {"Studio de conception et de développement des produits numériques d’Asie du Sud-Est " +
                                std::to_string(n)};
            change.reason = "Créer la fiche à partir des coordonnées et des références fiscales de la dernière facture.";
        }
        pending.push_back(std::move(change));
    }
    // The twelve changes replace the copy's whole pending list; they are not added to it.
    copy.pending = RecordList<PendingChange>(std::move(pending));
    // The demo's recurring items are made through today, which leaves the due preview empty:
    // made only through the end of last month, each has its December runs due.
    const LocalDate today = SampleData::demoToday();
    // Stepping back from the first of the month needs no case for short months or a new year: any
    // day in January gives 31 December of the year before.
    const LocalDate lastMonthEnd = LocalDate(today.year(), today.month(), 1).addingDays(-1);
    for (std::size_t i = 0; i < copy.recurring.size(); ++i) {
        RecurringItem item = copy.recurring[i];
        // The date is only ever moved back. Items never generated, or generated no further than
        // last month's end, keep what they have.
        if (!item.generatedThrough || *item.generatedThrough <= lastMonthEnd) continue;
        item.generatedThrough = lastMonthEnd;
        copy.recurring.replace(i, item);
    }
    return copy;
}

// The order here is the order of the shots, and each name becomes part of a file name and is what
// `--only` is matched against. `records` must come from the books `main` was made with, as some
// sheets get only an id and have to find the record in the store.
std::vector<FittedForm> formsFitList(AppStore& main, AppStore& agent, std::optional<Uuid> proposalID,
                                     const FormsFitRecords& records) {
    const Workspace& books = main.workspace();
    std::vector<FittedForm> forms;
    const auto add = [&forms](std::string name, SnapshotView form) { forms.push_back({std::move(name), std::move(form)}); };
    const auto addEditor = [&](std::string name, EditorSheet sheet) { add(std::move(name), editor(main, std::move(sheet))); };

    // Recurring items and entries.
    if (records.pgeItem) addEditor("recurring-pge", sheets::Recurring{records.pgeItem});
    if (records.foreignRecurring) addEditor("recurring-entry-foreign", sheets::Recurring{records.foreignRecurring});
    if (records.recurringInvoice) addEditor("recurring-invoice-8-lines", sheets::Recurring{records.recurringInvoice});
    addEditor("recurring-new", sheets::Recurring{});
    if (records.foreignMoney) addEditor("entry-posted-money-foreign", sheets::Entry{records.foreignMoney});
    if (records.foreignTransfer) addEditor("entry-posted-transfer-foreign", sheets::Entry{records.foreignTransfer});
    if (records.longJournal) {
        addEditor("entry-posted-journal-long", sheets::Entry{records.longJournal});
        // The same long journal is shown in both states; the status is changed in a copy, so the
        // posted form keeps its own.
        JournalEntry draft = *records.longJournal;
        draft.status = EntryStatus::draft;
        addEditor("entry-draft-journal-long", sheets::Entry{draft});
    }
    addEditor("entry-new-money-out", sheets::NewEntry{TransactionKind::moneyOut, std::nullopt});
    addEditor("entry-new-transfer", sheets::NewEntry{TransactionKind::transfer, std::nullopt});

    // Documents, payments and taxes.
    if (records.longInvoice) addEditor("document-invoice-long", sheets::Document{DocumentKind::invoice, records.longInvoice});
    addEditor("document-bill-new", sheets::Document{DocumentKind::bill, std::nullopt});
    if (records.issuedInvoice) addEditor("payment-invoice", sheets::Payment{records.issuedInvoice->id});
    if (records.issuedBill) addEditor("payment-bill", sheets::Payment{records.issuedBill->id});
    if (const std::optional<TaxReturn>& taxReturn = records.firstTaxReturn) {
        addEditor("tax-payment", sheets::TaxPayment{taxReturn->account.id, taxReturn->period.start});
        addEditor("tax-filing", sheets::TaxFilingSheet{taxReturn->account.id, taxReturn->period.start});
    }

    // Money accounts and statement import.
    if (records.longestBank) addEditor("bank-account-edit", sheets::BankAccount{records.longestBank});
    addEditor("bank-account-new", sheets::BankAccount{});
    if (records.importBank) {
        // The view captures `file` and `review` by value, because `empty` and `standard` are gone
        // by the time it is called.
        const auto importSheet = [&](std::string name, StatementFile file, bool review) {
            add(std::move(name), direct(main, [file, review](AppStore& store, ViewContext& context) -> QWidget* {
                    return new ImportStatementSheet(store, context, file, store.workspace(), review, std::nullopt, {});
                }));
        };
        StatementFile empty;
        empty.id = Uuid::random();
        empty.bankID = records.importBank->id;
        importSheet("import-file", empty, false);
        const StatementFile standard = bankingStatement("standard", books, records.importBank->id);
        // One statement serves both forms, which differ only in the `review` flag.
        importSheet("import-columns", standard, false);
        importSheet("import-review", standard, true);
    }

    // Books records.
    const Account* account = nullptr;
    for (const Account& candidate : books.accounts)
        if (candidate.code == "1020") {
            account = &candidate;
            break;
        }
    // The form named "account" is in the list for any books: the account with the code above, else
    // the first one, else the form for a new account.
    if (!account && !books.accounts.empty()) account = &books.accounts.front();
    // Both arms are wrapped in `EditorSheet` because the two sheet types share no common type for
    // the conditional.
    addEditor("account", account ? EditorSheet(sheets::EditAccount{*account})
                                 : EditorSheet(sheets::NewAccount{AccountType::expense, std::nullopt, false}));
    std::optional<Contact> longContact;
    for (const Contact& contact : books.contacts)
        if (!longContact || UnicodeText::characterCount(contact.name) > UnicodeText::characterCount(longContact->name))
            longContact = contact;
    addEditor("contact", sheets::EditContact{longContact});
    std::optional<TaxCode> code;
    if (!books.taxCodes.empty()) code = books.taxCodes.front();
    addEditor("tax-code", sheets::EditTaxCode{code});
    // Binds to one of two fields of `records` without copying; `firstPosted` serves only when
    // there is no foreign money entry. With neither, the form is left out.
    if (const std::optional<JournalEntry>& voided = records.foreignMoney ? records.foreignMoney : records.firstPosted) {
        const JournalEntry entry = *voided;
        add("void-entry", direct(main, [entry](AppStore& store, ViewContext&) -> QWidget* {
                return new VoidEntrySheet(store, entry, {});
            }));
    }
    for (const Contact& contact : books.contacts)
        if (contact.kind != Contact::Kind::vendor) {
            const Uuid id = contact.id;
            add("statement", direct(main, [id](AppStore& store, ViewContext& context) -> QWidget* {
                    return new StatementSheet(store, context, id, PeriodChoice::ofPreset(DatePreset::thisQuarter), {});
                }));
            break;
        }

    // Planning and goals.
    addEditor("goal-new", sheets::EditGoal{});
    if (!books.goals.empty()) addEditor("goal-edit", sheets::EditGoal{books.goals.front()});
    addEditor("budget-new", sheets::EditBudget{});
    // The order of the tests matters, as `front()` must not be called on an empty list. Only the
    // first scenario is asked, so one without adjustments leaves the form out whatever the later
    // ones hold.
    if (!books.scenarios.empty() && !books.scenarios.front().adjustments.empty())
        addEditor("adjustment",
                  sheets::EditAdjustment{books.scenarios.front().id, books.scenarios.front().adjustments.front()});

    // Investments.
    if (!books.holdings.empty()) addEditor("holding-edit", sheets::EditHolding{books.holdings.front()});
    addEditor("holding-new", sheets::NewHolding{});
    if (!books.trades.empty()) {
        // Starts at the first trade, so books without a sale still give the form a trade to edit.
        const InvestmentTrade* trade = &books.trades.front();
        for (const InvestmentTrade& candidate : books.trades)
            if (candidate.kind == TradeKind::sell) {
                trade = &candidate;
                break;
            }
        addEditor("trade-edit", sheets::EditTrade{*trade});
    }
    if (!books.holdings.empty()) addEditor("trade-buy", sheets::NewTrade{books.holdings.front().id, TradeKind::buy});
    addEditor("prices", sheets::Prices{});
    addEditor("investment-settings", sheets::InvestmentSettingsSheet{});
    addEditor("company-value", sheets::CompanyValue{});

    // Export, brands, workspaces, AI providers and agents.
    const auto exportSheet = [&](std::string name, ExportTarget target, bool pack) {
        add(std::move(name), direct(main, [target, pack](AppStore& store, ViewContext&) -> QWidget* {
                return new ExportSheet(store, target, ExportParts{}, {}, pack);
            }));
    };
    exportSheet("export-report", ExportTarget{}, false);
    exportSheet("export-pack", ExportTarget{}, true);
    ExportTarget insight;
    insight.kind = ExportTarget::Kind::insight;
    insight.insight = "Analytics";
    exportSheet("export-insight", insight, false);
    Brand fresh;
    // The id is made once, here, so the form shows the same new brand at every height.
    fresh.id = Uuid::random();
    add("brand-new", direct(main, [fresh](AppStore& store, ViewContext&) -> QWidget* {
            return new BrandSheet(store, fresh, {});
        }));
    if (!books.brands.empty()) {
        const Brand first = books.brands.front();
        add("brand-edit", direct(main, [first](AppStore& store, ViewContext&) -> QWidget* {
                return new BrandSheet(store, first, {});
            }));
    }
    add("new-workspace", direct(main, [](AppStore& store, ViewContext&) -> QWidget* { return new NewWorkspaceSheet(store); }));
    addEditor("ai-provider-pick", sheets::AIProvider{std::nullopt, std::nullopt, 0});
    addEditor("ai-provider-local", sheets::AIProvider{AIProviderKind::local, std::nullopt, 1});
    std::string group = "Operating";
    // Only the first expense account is asked: the `break` runs whether or not it has a group, and
    // "Operating" stays when it has none.
    for (const Account& candidate : books.accounts)
        if (candidate.type == AccountType::expense) {
            if (candidate.group) group = *candidate.group;
            break;
        }
    addEditor("rename-group", sheets::RenameGroup{AccountType::expense, group});
    // This form and the two after it use the `agent` store: the proposal, the twelve pending
    // changes and the recurring items set back to last month exist only there.
    if (proposalID) add("proposal", editor(agent, sheets::Proposal{*proposalID}));
    add("pending", editor(agent, sheets::Pending{}));
    add("due-preview", direct(agent, [](AppStore& store, ViewContext&) -> QWidget* {
            return new RecurringDuePreview(store, [](const RecurringRun&) {}, {});
        }));
    return forms;
}

// Gives the heights tallest first, each once. A window 800 high gives 800, 600, 540; one 600 high
// gives 600, 540; one 500 high gives 600, 540, 500. The sort has to come first, since
// `std::unique` removes only equal neighbours.
std::vector<double> fitHeights(SnapshotSize window) {
    std::vector<double> heights{window.height, 600, 540};
    std::sort(heights.begin(), heights.end(), std::greater<>());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    return heights;
}

void renderFormsFit(const std::filesystem::path& folder) {
    // Both C and C++ output are written out at once, so if a run stops midway, the lines printed
    // so far show how far it got.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::cout << std::unitbuf;
    // Any part of a form's name will do, in the same case: "recurring-entry" picks one form,
    // "recurring" each one with that word in its name.
    const std::optional<std::string> only = arguments().value("--only");
    const Workspace books = usesStress() ? SampleData::stress() : SampleData::demo();
    const LocalDate today = SampleData::demoToday();
    const std::unique_ptr<AppStore> main = store(books);
    const FormsFitRecords records = formsFitRecords(books, today);
    std::optional<Uuid> proposalID;
    // Fills `proposalID`, so it has to run before the list is made, or the proposal form would be
    // missing. The stores are also declared before `forms`, and so are destroyed after the views
    // that refer to them.
    const std::unique_ptr<AppStore> agent = store(formsFitAgentBooks(books, proposalID));
    const std::vector<FittedForm> forms = formsFitList(*main, *agent, proposalID, records);

    for (const double height : fitHeights(windowSize())) {
        for (const FittedForm& form : forms) {
            if (only && form.name.find(*only) == std::string::npos) continue;
            // The height leads the name, as in "600-goal-new.png", so the shots of one form at
            // different heights do not overwrite each other. Passing the height also makes
            // `formFit` open the form as a sheet and shoot it alone.
            formFit(std::to_string(static_cast<int>(height)) + "-" + form.name, form.form, folder, height);
        }
    }
}

} // namespace kelvo::Snapshot
