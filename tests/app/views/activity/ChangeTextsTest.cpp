// The titles, details, field labels and undo sentences in which the program speaks of change
// sets, on small books with fixed ids.

#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/ChangeTexts.h"
#include "app/views/kit/Painting.h"
#include "core/base/EnumCases.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "core/records/Account.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/BusinessProfile.h"
#include "core/records/Contact.h"
#include "core/records/ControlAccounts.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentSettings.h"
#include "core/records/Journal.h"
#include "core/records/NumberingSettings.h"
#include "core/records/RecurringItem.h"
#include "core/records/ReportNote.h"
#include "core/records/Scenario.h"
#include "core/records/Setup.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxSettings.h"
#include "core/records/Budget.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Reconciliation.h"
#include "core/records/TaxFiling.h"
#include "core/tax/TaxReturn.h"
#include "core/tax/TaxReturnActions.h"
#include "core/money/Format.h"
#include "core/recurring/DueRecurring.h"
#include "support/HistoryRecords.h"
#include "support/InvestmentBooks.h"
#include "support/JournalRecords.h"
#include "support/RecurringBooks.h"
#include "support/ScopedLanguage.h"
#include "support/WorkToolBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using A = ChangeSummary::Action;

ChangeSet set(std::uint64_t n, A action, std::string target, std::int64_t count, std::string collection,
              std::vector<RecordChange> changes = {}) {
    return ChangeSet::make(test::id(n), 1000.0 * static_cast<double>(n), ChangeAuthor::user(),
                           ChangeSummary{action, std::move(target), count, std::move(collection)}, std::move(changes));
}

RecordChange recordChange(std::string collection, std::string id, std::optional<std::string> before,
                    std::optional<std::string> after) {
    return RecordChange{std::move(collection), std::move(id), std::move(before), std::move(after)};
}

TEST(ChangeTextsTest, TitlesFollowTheActionTheCountAndTheRecord) {
    Workspace books;
    BusinessDocument bill = test::document(7, "BILL-0002", DocumentStatus::issued);
    bill.kind = DocumentKind::bill;
    books.documents.append(bill);
    struct Case {
        ChangeSet set;
        const char* title;
    };
    const std::vector<Case> cases{
        {set(1, A::added, "Acme", 1, "contacts"), "Added Acme"},
        {set(1, A::added, "Acme", 5, "contacts"), "Added Acme"}, // a target wins over the count
        {set(1, A::added, "", 1, "contacts"), "Added "},
        {set(1, A::added, "", 3, "contacts"), "Added 3 items"},
        {set(1, A::removed, "", 2, "contacts"), "Removed 2 items"},
        {set(1, A::posted, "", 30, "entries"), "Recorded 30 entries"},
        {set(1, A::added, "", 30, "entries"), "Recorded 30 entries"},
        {set(1, A::voided, "", 2, "entries"), "Changed 2 items"},
        {set(1, A::posted, "JE-0001", 1, "entries"), "Recorded JE-0001"},
        {set(1, A::issued, "BILL-0002", 1, "documents"), "Issued bill BILL-0002"},
        {set(1, A::issued, "INV-0404", 1, "documents"), "Issued invoice INV-0404"},
        {set(1, A::paid, "INV-0016", 2, "documents"), "Recorded a payment on INV-0016"},
        {set(1, A::changed, "closedThrough", 1, "settings"), "Changed Closing date"},
        {set(1, A::changed, "unknownSetting", 1, "settings"), "Changed unknownSetting"},
        {set(1, A::closedBooks, "", 1, "settings", {recordChange("settings", "closedThrough", {}, "\"2026-10-31\"")}),
         "Closed the books through Oct 31, 2026"},
        {set(1, A::closedBooks, "", 1, "settings", {recordChange("settings", "closedThrough", "\"2026-09-30\"", {})}),
         "Reopened the books"},
        {set(1, A::closedBooks, "", 1, "settings", {recordChange("settings", "closedThrough", {}, "\"soon\"")}),
         "Reopened the books"},
        {set(1, A::reopenedBooks, "", 1, "settings", {recordChange("settings", "closedThrough", {}, "\"2026-10-31\"")}),
         "Reopened the books"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(ChangeTexts::changeTitle(books, c.set), QString::fromUtf8(c.title));
    }
}

// A payment on an invoice is money a customer paid in, a payment on a bill money paid out:
// every language says which. A supplier's bill is entered, not issued.
TEST(ChangeTextsTest, APaymentSaysWhichWayTheMoneyWentAndABillIsEnteredNotIssued) {
    Workspace books;
    BusinessDocument invoice = test::document(6, "INV-0016", DocumentStatus::issued);
    BusinessDocument bill = test::document(7, "BILL-0002", DocumentStatus::issued);
    bill.kind = DocumentKind::bill;
    books.documents.append(invoice);
    books.documents.append(bill);
    const auto title = [&](A action, const char* number) {
        return ChangeTexts::changeTitle(books, set(1, action, number, 1, "documents"));
    };
    for (const AppLanguage language : {AppLanguage::ar, AppLanguage::de, AppLanguage::es, AppLanguage::fr,
                                       AppLanguage::id, AppLanguage::ja, AppLanguage::pt, AppLanguage::zh}) {
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        QString received = title(A::paid, "INV-0016");
        QString paid = title(A::paid, "BILL-0002");
        EXPECT_NE(received.replace(QStringLiteral("INV-0016"), QString()),
                  paid.replace(QStringLiteral("BILL-0002"), QString()))
            << enumName(language);
    }
    const test::ScopedLanguage inJapanese(AppLanguage::ja, test::ScopedLanguage::textsOnly);
    EXPECT_EQ(title(A::paid, "INV-0016"), QString::fromUtf8("INV-0016 の入金を記録"));
    EXPECT_EQ(title(A::paid, "BILL-0002"), QString::fromUtf8("BILL-0002 の支払を記録"));
    EXPECT_EQ(title(A::issued, "BILL-0002"), QString::fromUtf8("支払請求書 BILL-0002 を登録"));
}

// A set of many records counts them in the form the language gives the count: Arabic says
// two with the dual and 3 to 10 with the plural, French has one plural form.
TEST(ChangeTextsTest, CountedTitlesTakeThePluralFormOfTheCount) {
    const Workspace books;
    struct Case {
        AppLanguage language;
        const char* code;
        A action;
        std::int64_t count;
        const char* title;
    };
    const std::vector<Case> cases{
        {AppLanguage::en, "en", A::added, 2, "Added 2 items"},
        {AppLanguage::en, "en", A::posted, 30, "Recorded 30 entries"},
        {AppLanguage::ar, "ar", A::added, 2, "أُضيف عنصران"},
        {AppLanguage::ar, "ar", A::removed, 7, "أُزيلت 7 عناصر"},
        {AppLanguage::ar, "ar", A::posted, 11, "سُجّل 11 قيدًا"},
        {AppLanguage::ar, "ar", A::voided, 100, "تغيّر 100 عنصر"},
        {AppLanguage::fr, "fr", A::removed, 2, "2 éléments supprimés"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.code);
            return ChangeTexts::changeTitle(books, set(1, c.action, "", c.count, "contacts"));
        }();
        EXPECT_EQ(title, QString::fromUtf8(c.title));
    }
}

TEST(ChangeTextsTest, AnUndoNamesTheSetItUndidAndFallsBackWhenThatSetIsGone) {
    Workspace books;
    books.history.append(set(1, A::added, "Acme", 1, "contacts"));
    ChangeSet undo = set(2, A::undid, "Acme", 1, "contacts");
    undo.undoes = test::id(1);
    books.history.append(undo);
    ChangeSet redo = set(3, A::undid, "", 2, "contacts");
    redo.undoes = test::id(2);
    EXPECT_EQ(ChangeTexts::changeTitle(books, undo), QStringLiteral("Undid: Added Acme"));
    // An undo of an undo brings the change back: a redo of that change.
    EXPECT_EQ(ChangeTexts::changeTitle(books, redo), QStringLiteral("Redid: Added Acme"));
    EXPECT_FALSE(ChangeTexts::bringsBack(books, undo));
    books.history.append(redo);
    EXPECT_TRUE(ChangeTexts::bringsBack(books, redo));
    ChangeSet again = set(5, A::undid, "", 3, "contacts");
    again.undoes = test::id(3);
    EXPECT_EQ(ChangeTexts::changeTitle(books, again), QStringLiteral("Undid: Added Acme"));
    EXPECT_FALSE(ChangeTexts::bringsBack(books, again));
    ChangeSet pruned = set(4, A::undid, "Acme", 1, "contacts");
    pruned.undoes = test::id(40);
    EXPECT_EQ(ChangeTexts::changeTitle(books, pruned), QStringLiteral("Changed Acme"));
    pruned.summary.target.clear();
    pruned.summary.count = 3;
    EXPECT_EQ(ChangeTexts::changeTitle(books, pruned), QStringLiteral("Changed 3 items"));
}

// A budget's stored label says only "Budget": its title names the account it limits, and falls
// back to the label when that account is gone.
TEST(ChangeTextsTest, ABudgetIsNamedByItsAccount) {
    Workspace books;
    Account software;
    software.id = test::id(20);
    software.name = "Software";
    books.accounts.append(software);
    Budget budget;
    budget.id = test::id(21);
    budget.accountID = software.id;
    budget.monthly = test::dec("300");
    const RecordChange added = recordChange("budgets", test::idText(21), std::nullopt, *recordImage(budget));
    EXPECT_EQ(ChangeTexts::changeTitle(books, set(1, A::added, "Budget", 1, "budgets", {added})),
              QStringLiteral("Added the budget for Software"));
    const RecordChange removed = recordChange("budgets", test::idText(21), *recordImage(budget), std::nullopt);
    EXPECT_EQ(ChangeTexts::changeTitle(books, set(2, A::removed, "Budget", 1, "budgets", {removed})),
              QStringLiteral("Removed the budget for Software"));
    books.accounts = {};
    EXPECT_EQ(ChangeTexts::changeTitle(books, set(3, A::added, "Budget", 1, "budgets", {added})),
              QStringLiteral("Added Budget"));
}

TEST(ChangeTextsTest, FieldKeysReadAsLabels) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"registrationNumber", "Registration number"}, {"contactID", "Contact"}, {"isArchived", "Is archived"},
        {"paymentTermsDays", "Payment terms days"},    {"ID", ""},               {"", ""},
        {"matchedLineIDs", "Matched lines"}, // a list of ids names what it points at, never "i ds"
    };
    for (const auto& [key, label] : cases) EXPECT_EQ(ChangeTexts::humanize(key), QString::fromUtf8(label)) << key;
    EXPECT_EQ(ChangeTexts::fieldLabel("isArchived"), QStringLiteral("Archived")); // the table wins
    EXPECT_EQ(ChangeTexts::fieldLabel("paymentTermsDays"), QStringLiteral("Payment terms"));
    // A key no record of this program has (a newer program's) reads by the rule.
    EXPECT_EQ(ChangeTexts::fieldLabel("lateFeePercent"), QStringLiteral("Late fee percent"));
    // A key of its own meaning in one kind of record.
    EXPECT_EQ(ChangeTexts::fieldLabel("taxCodes", "rate"), QStringLiteral("Tax rate"));
    EXPECT_EQ(ChangeTexts::fieldLabel("documents", "rate"), QStringLiteral("Exchange rate"));
    EXPECT_EQ(ChangeTexts::fieldLabel("clearedLineIDs"), QStringLiteral("Ticked lines"));
}

// Every field that a change of the books can touch has a label of the tables, so the log
// never shows a key spelt out in English ("Realized account", "Done by"); every setting has its
// name. The record types are those of the watched parts of the books: a part added to them
// without its labels fails here.
TEST(ChangeTextsTest, EveryFieldOfEveryWatchedRecordHasALabelOfTheTables) {
    const std::map<std::string_view, std::vector<std::string_view>> keysOf{
        {"accounts", RecordCoding<Account>::keys()},
        {"entries", RecordCoding<JournalEntry>::keys()},
        {"contacts", RecordCoding<Contact>::keys()},
        {"taxCodes", RecordCoding<TaxCode>::keys()},
        {"recurring", RecordCoding<RecurringItem>::keys()},
        {"documents", RecordCoding<BusinessDocument>::keys()},
        {"reconciliations", RecordCoding<Reconciliation>::keys()},
        {"taxFilings", RecordCoding<TaxFiling>::keys()},
        {"reportNotes", RecordCoding<ReportNote>::keys()},
        {"scenarios", RecordCoding<Scenario>::keys()},
        {"budgets", RecordCoding<Budget>::keys()},
        {"goals", RecordCoding<Goal>::keys()},
        {"importRules", RecordCoding<ImportRule>::keys()},
        {"attachments", RecordCoding<Attachment>::keys()},
        {"brands", RecordCoding<Brand>::keys()},
        {"holdings", RecordCoding<Holding>::keys()},
        {"trades", RecordCoding<InvestmentTrade>::keys()},
        {"revaluations", RecordCoding<InvestmentRevaluation>::keys()},
        {"investmentSettings", RecordCoding<InvestmentSettings>::keys()},
        {"setup", RecordCoding<SetupProgress>::keys()},
        {"tax", JsonCoding<TaxSettings>::keys()},
        {"profile", RecordCoding<BusinessProfile>::keys()},
        {"numbering", RecordCoding<NumberingSettings>::keys()},
        {"controlAccounts", RecordCoding<ControlAccounts>::keys()},
        // Recorded in parts: the reporting currency and each day's rates.
        {"rates", {"reporting"}},
        // A value of no fields of its own: a text, a date, a table by account or by layout.
        {"name", {}},
        {"closedThrough", {}},
        {"statementMappings", {}},
        {"tradeMappings", {}},
    };
    for (const TrackedCollection& collection : tracked()) {
        const std::string_view part = collection.key.empty() ? std::string_view(collection.name) : collection.key;
        SCOPED_TRACE(std::string(part));
        if (!collection.key.empty()) EXPECT_TRUE(ChangeTexts::settingName(part)) << "no name for the setting";
        const auto keys = keysOf.find(part);
        if (keys == keysOf.end()) {
            ADD_FAILURE() << "a watched part this test does not know";
            continue;
        }
        for (const std::string_view key : keys->second)
            if (key != "id") EXPECT_TRUE(ChangeTexts::fieldName(key)) << "no label for " << key;
    }
}

// The fields the log showed in English in German books read in German.
TEST(ChangeTextsTest, ChangedFieldsReadInTheInterfaceLanguage) {
    const test::ScopedLanguage german(AppLanguage::de);
    const Workspace books;
    const struct {
        RecordChange change;
        const char* details;
    } cases[] = {
        {recordChange("settings", "investmentSettings", R"({"realizedAccountID":"A"})", R"({"realizedAccountID":"B"})"),
         "Konto für realisierte Gewinne/Verluste"},
        {recordChange("settings", "setup", R"({"isSkipped":false,"markedDone":[]})",
                      R"({"isSkipped":false,"markedDone":["profile"],"doneBy":{"profile":"Claude"}})"),
         "Erledigt von, Als erledigt markiert"},
        {recordChange("trades", test::idText(4), R"({"costMethod":"average","fees":1})",
                      R"({"costMethod":"fifo","fees":1})"),
         "Kostenmethode"},
    };
    for (const auto& c : cases) {
        const ChangeSet changed = set(1, A::changed, c.change.id, 1, c.change.collection, {c.change});
        EXPECT_EQ(ChangeTexts::changeDetails(books, changed), QString::fromUtf8(c.details)) << c.change.id;
    }
}

// A reconciliation's tick, a tax filing and an import are named by what their records say, not
// by a date or a count of items; the window says what the agents' activity list says.
TEST(ChangeTextsTest, ReconciliationsFilingsAndImportsAreNamedByTheirRecords) {
    Workspace books;
    Account bank;
    bank.id = test::id(40);
    bank.name = "Checking";
    books.accounts.append(bank);
    Reconciliation before;
    before.id = test::id(41);
    before.accountID = bank.id;
    before.statementDate = LocalDate(2026, 3, 31);
    Reconciliation after = before;
    after.clearedLineIDs.insert(test::id(42));
    const ChangeSet tick = set(1, A::changed, "2026-03-31", 1, "reconciliations",
                               {recordChange("reconciliations", before.id.toString(), recordImage(before), recordImage(after))});
    TaxFiling filing;
    filing.id = test::id(43);
    filing.period = TaxPeriod{LocalDate(2026, 1, 1), LocalDate(2026, 3, 31), LocalDate(2026, 4, 30)};
    filing.paidOn = LocalDate(2026, 4, 20);
    filing.filedOn = LocalDate(2026, 4, 20);
    const ChangeSet filed = set(2, A::added, "2026-01-01\u20132026-03-31", 1, "taxFilings",
                                {recordChange("taxFilings", filing.id.toString(), {}, recordImage(filing))});
    std::vector<RecordChange> imported;
    for (std::uint64_t n = 0; n < 15; ++n) {
        JournalEntry entry;
        entry.id = test::id(100 + n);
        entry.number = "JE-" + std::to_string(n);
        entry.source = EntrySource::imported("march.csv");
        imported.push_back(recordChange("entries", entry.id.toString(), {}, recordImage(entry)));
    }
    imported.push_back(recordChange("settings", "statementMappings", "{}", "{\"a\":1}"));
    const ChangeSet import = set(3, A::changed, "", 16, "records", imported);
    // A record labelled with its day is named with the day as the screens write it.
    InvestmentRevaluation revaluation;
    revaluation.id = test::id(44);
    revaluation.date = LocalDate(2026, 12, 31);
    const ChangeSet revalued = set(4, A::added, "Revaluation · 2026-12-31", 1, "revaluations",
                                   {recordChange("revaluations", revaluation.id.toString(), {}, recordImage(revaluation))});
    const std::pair<const ChangeSet*, const char*> cases[] = {
        {&revalued, "Added Revaluation · Dec 31, 2026"},
        {&tick, "Ticked lines in the reconciliation of Checking to Mar 31, 2026"},
        {&filed, "Filed the tax return for Q1 2026"},
        {&import, "Imported 15 entries from march.csv"},
    };
    for (const auto& [shown, title] : cases)
        EXPECT_EQ(ChangeTexts::changeTitle(books, *shown), QString::fromUtf8(title)) << title;

    // Finishing says when, not only which field changed.
    Reconciliation finished = after;
    finished.completedOn = LocalDate(2026, 4, 2);
    const ChangeSet finish = set(5, A::changed, "2026-03-31", 1, "reconciliations",
                                 {recordChange("reconciliations", before.id.toString(), recordImage(after), recordImage(finished))});
    EXPECT_EQ(ChangeTexts::changeTitle(books, finish), QStringLiteral("Reconciled Checking to Mar 31, 2026"));
    EXPECT_EQ(ChangeTexts::changeDetails(books, finish), QStringLiteral("Finished on Apr 2, 2026"));

    // A line of the statement booked and ticked in one names the entry it recorded, and so
    // does its undo, which takes the entry out again; the line tells the entry's amount.
    JournalEntry fee;
    fee.id = test::id(45);
    fee.number = "JE-0125";
    fee.memo = "Wire fee";
    Account fees;
    fees.id = test::id(46);
    fees.name = "Bank fees";
    books.accounts.append(fees);
    fee.lines = {test::line(fees, "12", "0"), test::line(bank, "0", "12")};
    const ChangeSet added = set(6, A::changed, "", 2, "records",
                                {recordChange("entries", fee.id.toString(), {}, recordImage(fee)), tick.changes[0]});
    books.history.append(added);
    EXPECT_EQ(ChangeTexts::changeTitle(books, added),
              QStringLiteral("Recorded JE-0125 · Wire fee in the reconciliation of Checking to Mar 31, 2026"));
    const QString details = ChangeTexts::changeDetails(books, added);
    EXPECT_TRUE(details.startsWith(QStringLiteral("12.00")) && details.contains(QStringLiteral("Bank fees")))
        << details.toStdString();
    ChangeSet undid = set(7, A::undid, "changed 2 records", 2, "records");
    undid.undoes = added.id;
    EXPECT_EQ(ChangeTexts::changeTitle(books, undid),
              QStringLiteral("Undid: Recorded JE-0125 · Wire fee in the reconciliation of Checking to Mar 31, 2026"));
}

// Where a language's past participle agrees with the noun it follows, a setting's change and
// what was done to a revaluation agree with their own names; a record named by its label keeps
// the plain form.
TEST(ChangeTextsTest, ATitlesParticipleAgreesWithTheSettingOrRevaluationItNames) {
    const Workspace books;
    InvestmentRevaluation revaluation;
    revaluation.id = test::id(44);
    revaluation.date = LocalDate(2026, 12, 31);
    const auto revalued = [&](A action) {
        const std::optional<std::string> image = recordImage(revaluation);
        return set(4, action, "Revaluation · 2026-12-31", 1, "revaluations",
                   {recordChange("revaluations", revaluation.id.toString(), action == A::added ? std::nullopt : image,
                                 action == A::removed ? std::nullopt : image)});
    };
    const struct {
        AppLanguage language;
        ChangeSet set;
        const char* title;
    } cases[] = {
        {AppLanguage::fr, set(1, A::changed, "investmentSettings", 1, "settings"), "Réglages des placements modifiés"},
        {AppLanguage::fr, set(1, A::changed, "setup", 1, "settings"), "Liste de mise en place modifiée"},
        {AppLanguage::fr, set(1, A::changed, "profile", 1, "settings"), "Informations de l’entreprise modifiées"},
        {AppLanguage::fr, set(1, A::changed, "name", 1, "settings"), "Nom des comptes modifié"},
        {AppLanguage::fr, revalued(A::added), "Réévaluation · 31 déc. 2026 ajoutée"},
        {AppLanguage::fr, revalued(A::removed), "Réévaluation · 31 déc. 2026 supprimée"},
        {AppLanguage::fr, set(1, A::changed, "Acme", 1, "contacts"), "Acme modifié"},
        {AppLanguage::pt, set(1, A::changed, "rates", 1, "settings"), "Taxas de câmbio alteradas"},
        {AppLanguage::pt, revalued(A::changed), "Reavaliação · 31 de dez. de 2026 alterada"},
        {AppLanguage::es, set(1, A::changed, "tax", 1, "settings"), "Se cambiaron Ajustes fiscales"},
        {AppLanguage::de, set(1, A::changed, "investmentSettings", 1, "settings"), "Anlageeinstellungen geändert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const test::ScopedLanguage inLanguage(c.language);
        EXPECT_EQ(ChangeTexts::changeTitle(books, c.set), QString::fromUtf8(c.title));
    }
}

TEST(ChangeTextsTest, TheFieldListNamesEachChangedLabelOnceInKeyOrder) {
    EXPECT_EQ(ChangeTexts::fieldList(recordChange("documents", "x", R"({"logoPNG":"a","logoCrop":1,"memo":"x"})",
                                            R"({"logoPNG":"b","logoCrop":2,"memo":"x"})")),
              QStringList{QStringLiteral("Logo")});
    EXPECT_EQ(ChangeTexts::fieldList(recordChange("documents", "x", R"({"issueDate":"2024-01-01","date":"a"})",
                                            R"({"issueDate":"2024-01-02","date":"b","lateFeePercent":30})")),
              (QStringList{QStringLiteral("Date"), QStringLiteral("Late fee percent")}));
    EXPECT_TRUE(ChangeTexts::fieldList(recordChange("settings", "x", "\"2024-01-01\"", "\"2024-02-01\"")).isEmpty());
    EXPECT_TRUE(ChangeTexts::fieldList(recordChange("contacts", "x", {}, R"({"name":"a"})")).isEmpty());
    EXPECT_TRUE(ChangeTexts::fieldList(recordChange("contacts", "x", "{not json", R"({"name":"a"})")).isEmpty());
}

TEST(ChangeTextsTest, DetailsTellWhatEachKindOfChangeWasAbout) {
    Workspace books;
    Contact acme = test::contact(3, "Acme Robotics");
    books.contacts.append(acme);
    BusinessDocument invoice = test::document(7, "INV-0016", DocumentStatus::issued);
    invoice.contactID = acme.id;
    const std::string image = *recordImage(invoice);
    const RecordChange entryChange = recordChange("entries", test::idText(8), {}, "{}");

    ChangeSet paid = set(1, A::paid, "INV-0016", 2, "documents", {recordChange("documents", test::idText(7), image, image), entryChange});
    const QString detail = ChangeTexts::changeDetails(books, paid);
    EXPECT_TRUE(detail.startsWith(QStringLiteral("Acme Robotics · "))) << detail.toStdString();
    EXPECT_TRUE(detail.endsWith(QStringLiteral(" · with its entry"))) << detail.toStdString();

    // A document that does not read falls back to the count of record changes.
    ChangeSet unreadable = set(1, A::paid, "INV-0016", 2, "documents",
                               {recordChange("documents", test::idText(7), "{}", "{}"), entryChange});
    EXPECT_EQ(ChangeTexts::changeDetails(books, unreadable), QStringLiteral("2 changes"));
    EXPECT_EQ(ChangeTexts::changeDetails(books, set(1, A::changed, "", 0, "records")), QStringLiteral("0 changes"));

    JournalEntry posted = test::entry(9, "JE-0009", "Lunch", EntryStatus::posted);
    JournalEntry voided = posted;
    voided.status = EntryStatus::void_;
    voided.voidNote = "Charged twice";
    const RecordChange voiding = recordChange("entries", test::idText(9), *recordImage(posted), *recordImage(voided));
    EXPECT_EQ(ChangeTexts::changeDetails(books, set(1, A::voided, "JE-0009", 1, "entries", {voiding})),
              QString::fromUtf8("\u201CCharged twice\u201D"));
    voided.voidNote = "";
    EXPECT_EQ(ChangeTexts::changeDetails(
                  books, set(1, A::voided, "JE-0009", 1, "entries",
                             {recordChange("entries", test::idText(9), *recordImage(posted), *recordImage(voided))})),
              QString());
    EXPECT_EQ(ChangeTexts::changeDetails(books, set(1, A::restored, "JE-0009", 1, "entries", {voiding})), QString());
    EXPECT_EQ(ChangeTexts::changeDetails(
                  books, set(1, A::edited, "JE-0009", 1, "entries", {recordChange("entries", test::idText(9), {}, *recordImage(posted))})),
              QString());

    Contact vendor = test::contact(4, "Fable & Finch");
    vendor.kind = Contact::Kind::both;
    EXPECT_EQ(ChangeTexts::changeDetails(
                  books, set(1, A::added, "Fable & Finch", 1, "contacts", {recordChange("contacts", test::idText(4), {}, *recordImage(vendor))})),
              QStringLiteral("Both"));
    vendor.email = "ap@fable.example";
    EXPECT_EQ(ChangeTexts::changeDetails(
                  books, set(1, A::added, "Fable & Finch", 1, "contacts", {recordChange("contacts", test::idText(4), {}, *recordImage(vendor))})),
              QStringLiteral("Both · ap@fable.example"));

    EXPECT_EQ(ChangeTexts::changeDetails(books, set(1, A::changed, "closedThrough", 1, "settings",
                                                    {recordChange("settings", "closedThrough", R"({"a":1})", R"({"a":2})")})),
              QStringLiteral("Fiscal year & closing"));
    EXPECT_EQ(ChangeTexts::changeDetails(books, set(1, A::changed, "rates", 1, "settings",
                                                    {recordChange("settings", "rates", R"({"a":1})", R"({"a":1})")})),
              QStringLiteral("Exchange rates"));
    EXPECT_EQ(ChangeTexts::changeDetails(books, set(1, A::changed, "odd", 1, "settings",
                                                    {recordChange("settings", "odd", R"({"a":1})", R"({"a":1})")})),
              QStringLiteral("Settings"));
}

// What the books really did, recorded as the program records it: a void that also unticked the
// entry in an open reconciliation is the void, a credit note issued on an invoice is the credit
// with the note's amount, and a part payment tells what was paid, not the invoice's total.
TEST(ChangeTextsTest, AVoidACreditAndAPartPaymentSayWhatTheBooksDid) {
    test::WorkShop shop;
    Workspace& books = shop.books;
    double now = 1000;
    const auto change = [&](const std::function<void(Workspace&)>& edit) {
        const Workspace before = books;
        edit(books);
        return *recordChange(books, before, ChangeAuthor::user(), now += 60, ChangeRecording{});
    };
    const JournalEntry& sale = shop.entryNumbered("JE-1051");
    const Uuid saleID = sale.id;
    Reconciliation reconciliation;
    reconciliation.id = Uuid::random();
    reconciliation.accountID = shop.account("Bank account").id;
    reconciliation.currency = books.reporting;
    reconciliation.statementDate = test::day("2026-03-31");
    reconciliation.clearedLineIDs.insert(sale.lines[0].id);
    books.reconciliations.append(reconciliation);
    const ChangeSet voided = change([&](Workspace& w) { voidEntry(w, saleID, "Charged twice"); });
    ASSERT_EQ(voided.changes.size(), 2u);
    EXPECT_EQ(ChangeTexts::changeTitle(books, voided), QStringLiteral("Voided JE-1051 · Consulting"));
    EXPECT_EQ(ChangeTexts::changeDetails(books, voided), QStringLiteral("“Charged twice”"));

    const Uuid invoiceID = shop.issued(shop.draft({{"Design", "1", "1000"}}, "2026-03-03")).id;
    const std::string invoice = shop.document(invoiceID).number;
    const ChangeSet paid = change([&](Workspace&) { (void)shop.paid(invoiceID, "2026-03-06", "500"); });
    EXPECT_EQ(ChangeTexts::changeTitle(books, paid), QString::fromStdString("Recorded a payment on " + invoice));
    EXPECT_EQ(ChangeTexts::changeDetails(books, paid), QStringLiteral("Acme · $500.00 · with its entry"));
    const ChangeSet second = change([&](Workspace&) { (void)shop.paid(invoiceID, "2026-03-07", "200.50"); });
    EXPECT_EQ(ChangeTexts::changeDetails(books, second), QStringLiteral("Acme · $200.50 · with its entry"));

    std::string note;
    const ChangeSet credit = change([&](Workspace& w) {
        BusinessDocument draft = newCreditNote(w, invoiceID, test::day("2026-03-08"));
        draft.lines[0].unitPrice = test::dec("100");
        const Uuid noteID = draft.id;
        saveDocument(w, std::move(draft));
        issue(w, noteID);
        note = shop.document(noteID).number;
    });
    ASSERT_EQ(credit.changes.size(), 3u);
    EXPECT_EQ(ChangeTexts::changeTitle(books, credit),
              QString::fromStdString("Issued credit note " + note + " on " + invoice));
    // The note's 100.00, not the invoice's 1,000.00.
    EXPECT_EQ(ChangeTexts::changeDetails(books, credit), QStringLiteral("Acme · $100.00 · with its entry"));
    // Their undos are named by them.
    const ChangeSet undone = undo(books, credit.id, ChangeAuthor::user(), false, now += 60);
    EXPECT_EQ(ChangeTexts::changeTitle(books, undone),
              QString::fromStdString("Undid: Issued credit note " + note + " on " + invoice));

    // A tax return paid in two parts of its 20.00: the second payment extends the filing the
    // first made and is a payment as well, each told by what it paid and its entry, as a
    // document's payment is; marking the return filed afterwards is the filing, which moves no
    // money. The return is named as the taxes page names it.
    (void)shop.issued(shop.draft({{"Design", "1", "100", std::nullopt, shop.vat.id}}));
    const Uuid taxAccount = shop.account("Sales Tax Payable").id;
    const Uuid bank = shop.account("Bank account").id;
    const auto onReturn = [&](const std::function<void(Workspace&, const TaxReturn&)>& edit) {
        return change([&](Workspace& w) {
            for (const TaxReturn& taxReturn : taxReturns(w, shop.today))
                if (taxReturn.account.id == taxAccount && taxReturn.period.start == test::day("2026-01-01"))
                    edit(w, taxReturn);
        });
    };
    const std::pair<const char*, const char*> payments[] = {{"5", "Sales tax · $5.00 · with its entry"},
                                                            {"10", "Sales tax · $10.00 · with its entry"}};
    for (const auto& [amount, detail] : payments) {
        const ChangeSet payment = onReturn([&](Workspace& w, const TaxReturn& r) {
            payTaxReturn(w, r, test::dec(amount), test::day("2026-03-09"), bank, std::nullopt, test::dec("1"), shop.today);
        });
        ASSERT_EQ(payment.changes.size(), 2u);
        EXPECT_EQ(ChangeTexts::changeTitle(books, payment), QStringLiteral("Recorded a payment on the tax return for Q1 2026"))
            << amount;
        EXPECT_EQ(ChangeTexts::changeDetails(books, payment), QString::fromUtf8(detail));
    }
    const ChangeSet filed = onReturn([&](Workspace& w, const TaxReturn& r) {
        fileTaxReturn(w, r, test::day("2026-03-10"), TaxFilingPayment::notPaid());
    });
    EXPECT_EQ(ChangeTexts::changeTitle(books, filed), QStringLiteral("Filed the tax return for Q1 2026"));
    EXPECT_EQ(ChangeTexts::changeDetails(books, filed), QStringLiteral("Sales tax"));
    // Money back from the authority, then the filing taken away with all its payments had moved.
    const ChangeSet refund = change([&](Workspace& w) {
        TaxFiling refunded = w.taxFilings[0];
        refunded.amount += test::dec("-0.5");
        refunded.laterPayments->push_back(TaxPayment{std::nullopt, test::dec("-0.5"), test::day("2026-03-11"), std::nullopt});
        w.taxFilings.replace(0, refunded);
    });
    EXPECT_EQ(ChangeTexts::changeTitle(books, refund), QStringLiteral("Recorded a refund on the tax return for Q1 2026"));
    EXPECT_EQ(ChangeTexts::changeDetails(books, refund), QStringLiteral("Sales tax · $0.50"));
    const ChangeSet removed = change([&](Workspace& w) { w.taxFilings.eraseIf([](const TaxFiling&) { return true; }); });
    EXPECT_EQ(ChangeTexts::changeTitle(books, removed),
              QStringLiteral("Removed the filing of the tax return for Q1 2026"));
    EXPECT_EQ(ChangeTexts::changeDetails(books, removed), QStringLiteral("Sales tax · $14.50"));
}

// A trade recorded with the entry that books it is named by the trade and its day, as the
// screens write it; so is its removal.
TEST(ChangeTextsTest, ATradeWithItsEntryIsNamedByTheTrade) {
    test::InvestmentBooks b;
    const Holding fund = b.holding("Index fund");
    double now = 1000;
    const auto change = [&](const std::function<void(Workspace&)>& edit) {
        const Workspace before = b.books;
        edit(b.books);
        return *recordChange(b.books, before, ChangeAuthor::user(), now += 60, ChangeRecording{});
    };
    const InvestmentTrade buy = b.trade(TradeKind::buy, fund, "2026-12-31", "1", "719");
    const ChangeSet bought = change([&](Workspace& w) { (void)record(w, buy, EntrySource::manual()); });
    ASSERT_EQ(bought.changes.size(), 2u);
    EXPECT_EQ(ChangeTexts::changeTitle(b.books, bought), QStringLiteral("Bought 1 share · Index fund"));
    const ChangeSet removed = change([&](Workspace& w) { deleteTrade(w, buy.id); });
    EXPECT_EQ(ChangeTexts::changeTitle(b.books, removed), QStringLiteral("Removed a trade of Index fund"));
}

// A new holding, a sale that made the account of its gains and a run of a recurring item are
// named by what they did, with the money they moved beside them, not as counts of items; the
// agents' activity list names every change as the window does in English, and the window in
// Japanese in its own words.
TEST(ChangeTextsTest, HoldingsTradesAndRecurringRunsAreNamedByWhatTheyDid) {
    test::WorkShop shop;
    Workspace& books = shop.books;
    books.history = {};
    double now = 1000;
    const auto change = [&](const std::function<void(Workspace&)>& edit) {
        const Workspace before = books;
        edit(books);
        return *recordChange(books, before, ChangeAuthor::user(), now += 60, ChangeRecording{});
    };
    Holding acme;
    acme.id = test::id(60);
    acme.name = "Acme";
    acme.type = InvestmentType::stocks;
    acme.currency = CurrencyCode::usd();
    const ChangeSet added = change([&](Workspace& w) { save(w, acme); });
    const auto trade = [&](TradeKind kind, const char* date, const char* quantity, const char* price) {
        InvestmentTrade made;
        made.id = Uuid::random();
        made.holdingID = acme.id;
        made.kind = kind;
        made.date = test::day(date);
        made.quantity = test::dec(quantity);
        made.price = test::dec(price);
        made.rate = test::dec("1");
        made.cashAccountID = shop.account("Bank account").id;
        return made;
    };
    const auto recorded = [&](const InvestmentTrade& made) {
        return change([&](Workspace& w) { (void)record(w, made, EntrySource::manual()); });
    };
    const ChangeSet bought = recorded(trade(TradeKind::buy, "2026-03-01", "10", "50"));
    const ChangeSet sold = recorded(trade(TradeKind::sell, "2026-03-02", "4", "60"));
    ASSERT_GE(sold.changes.size(), 4u) << "the sale made its gains account and remembered it";
    RecurringItem rent = test::recurringItem(shop, "Office rent", frequency::Monthly{1}, "2026-03-01");
    rent.dueAction = DueAction::record;
    (void)change([&](Workspace& w) { save(w, rent); });
    const ChangeSet ran = change([&](Workspace& w) { (void)runDueRecurring(w, test::day("2026-03-05"), {}); });
    ASSERT_EQ(ran.changes.size(), 2u);

    const struct {
        const ChangeSet* set;
        std::string title;
        const char* details;
    } cases[] = {
        {&added, "Added Acme", nullptr},
        {&bought, "Bought 10 shares · Acme", "$500.00 · with its entry"},
        {&sold, "Sold 4 shares · Acme", "$240.00 · with its entry"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChangeTexts::changeTitle(books, *c.set).toStdString(), c.title);
        if (c.details) EXPECT_EQ(ChangeTexts::changeDetails(books, *c.set).toStdString(), c.details) << c.title;
    }
    const QString runTitle = ChangeTexts::changeTitle(books, ran);
    EXPECT_TRUE(runTitle.startsWith(QStringLiteral("Recorded JE-"))) << runTitle.toStdString();
    const QString runDetails = ChangeTexts::changeDetails(books, ran);
    EXPECT_TRUE(runDetails.startsWith(QStringLiteral("$100.00"))) << runDetails.toStdString();

    // The agents read what the window shows, in English.
    const ToolOutcome listed = shop.run("list_activity", test::args("{}"), AgentPermission::allow);
    const auto& items = *listed.result.array();
    ASSERT_EQ(items.size(), books.history.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(*items[i]["title"]->string(),
                  ChangeTexts::changeTitle(books, books.history[books.history.size() - 1 - i]).toStdString());
    EXPECT_EQ(items[0]["amount"]->string(), std::optional<std::string>("100.00 USD"));
    EXPECT_EQ(items[2]["amount"]->string(), std::optional<std::string>("240.00 USD"));

    const test::ScopedLanguage japanese(AppLanguage::ja);
    EXPECT_EQ(ChangeTexts::changeTitle(books, sold).toStdString(), "4 株を売却 · Acme");
    EXPECT_EQ(ChangeTexts::changeTitle(books, added).toStdString(), "Acme を追加");
}

// A recorded entry's details name Latin account labels inside the interface's words: in Arabic
// each label and the amount sit in isolates so "1010 · Mercury Checking" keeps its order, while
// the English line stays plain. The stored change is not touched.
TEST(ChangeTextsTest, RecordedEntryDetailsIsolateTheirLabelsInArabicOnly) {
    Workspace books;
    books.reporting = CurrencyCode::usd();
    Account bank = test::account(1, "1010", "Mercury Checking");
    bank.isBank = true;
    Account hosting = test::account(2, "5000", "Hosting");
    hosting.type = AccountType::expense;
    books.accounts.append(bank);
    books.accounts.append(hosting);
    JournalEntry entry = test::entry(9, "JE-0009", "Servers", EntryStatus::posted);
    entry.lines = {JournalLine::makeDebit(hosting, Decimal(120), CurrencyCode::usd(), Decimal(1)),
                   JournalLine::makeCredit(bank, Decimal(120), CurrencyCode::usd(), Decimal(1))};
    const std::string image = *recordImage(entry);
    const ChangeSet posted = set(1, A::posted, "JE-0009", 1, "entries", {recordChange("entries", test::idText(9), {}, image)});

    EXPECT_EQ(ChangeTexts::changeDetails(books, posted),
              QStringLiteral("$120.00 · 5000 · Hosting · out of 1010 · Mercury Checking"));

    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const QString amount = QString::fromStdString(Format::money(Decimal(120), CurrencyCode::usd()));
    const QString arabic = ChangeTexts::changeDetails(books, posted);
    const QString gap = QStringLiteral("\u2002·\u2002");
    EXPECT_EQ(arabic, QStringLiteral("\u2066") + amount + QStringLiteral("\u2069") + gap +
                          QStringLiteral("\u20685000 · Hosting\u2069") + gap +
                          QStringLiteral("من \u20681010 · Mercury Checking\u2069"));
    EXPECT_EQ(*posted.changes.front().after, image);
}

// An edit's "before → after" reads in the line's own direction: in Arabic the arrow points
// left, from the old value to the new, and each value keeps one isolate of its own.
TEST(ChangeTextsTest, EditedEntryArrowsPointFromTheOldValueInEitherDirection) {
    Workspace books;
    books.reporting = CurrencyCode::usd();
    JournalEntry before = test::entry(9, "JE-0009", "Lunch", EntryStatus::posted);
    JournalEntry after = before;
    after.memo = "Dinner";
    const ChangeSet edited = set(1, A::edited, "JE-0009", 1, "entries",
                                 {recordChange("entries", test::idText(9), *recordImage(before), *recordImage(after))});
    EXPECT_EQ(ChangeTexts::changeDetails(books, edited), QString::fromUtf8("Description Lunch \u2192 Dinner"));

    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const QString label = kelvo::tr("Description");
    const QString arabic = ChangeTexts::changeDetails(books, edited);
    EXPECT_NE(label, QStringLiteral("Description"));
    EXPECT_EQ(arabic, QString::fromUtf8("\u2068") + label +
                          QString::fromUtf8(" \u2068Lunch\u2069 \u2190 \u2068Dinner\u2069\u2069"));
}

// A reason or a request is quoted with the interface language's own marks; in Arabic the marks
// belong to the sentence (which starts right to left) and the words between them sit in one
// isolate, so a Latin reason keeps its order and the closing mark stays at its end. A void's reason in the details is quoted so.
TEST(ChangeTextsTest, QuotedTextsTakeTheLanguagesMarksAndIsolateTheirWordsInArabic) {
    Workspace books;
    JournalEntry posted = test::entry(9, "JE-0009", "Payout", EntryStatus::posted);
    JournalEntry voided = posted;
    voided.status = EntryStatus::void_;
    voided.voidNote = "Billed twice";
    const ChangeSet voidedSet = set(1, A::voided, "JE-0009", 1, "entries",
                                    {recordChange("entries", test::idText(9), *recordImage(posted), *recordImage(voided))});
    // Each language's code and the reason as it quotes it.
    const std::vector<std::pair<const char*, const char*>> marks{
        {"en", "\u201CBilled twice\u201D"},
        {"de", "\u201EBilled twice\u201C"},
        {"ja", "\u300CBilled twice\u300D"},
        {"ar", "\u200F\u00AB\u2068Billed twice\u2069\u00BB"},
    };
    for (const auto& [code, expected] : marks) {
        const test::ScopedLanguage inLanguage(enumFromName<AppLanguage>(code).value(), code);
        const QString quoted = ChangeTexts::quoted(QStringLiteral("Billed twice"));
        const QString details = ChangeTexts::changeDetails(books, voidedSet);
        const QString empty = ChangeTexts::quoted(QString());
        EXPECT_EQ(quoted, QString::fromUtf8(expected)) << code;
        EXPECT_EQ(details, QString::fromUtf8(expected)) << code;
        EXPECT_TRUE(empty.isEmpty()) << code;
    }
}

// A quotation that stands alone (the words the user asked with, an agent's note in a box of its
// own) reads in its own words' direction: an English note in an Arabic window runs left to
// right, its full stop and closing mark at its end when it wraps; an Arabic one right to left.
TEST(ChangeTextsTest, AQuotationStandingAloneReadsInItsOwnWordsDirection) {
    const test::ScopedLanguage inArabic(AppLanguage::ar, "ar");
    const struct {
        const char* text;
        const char* expected;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"They sent this twice; the other bill is the same invoice.",
         "\u200E\u00AB\u2068They sent this twice; the other bill is the same invoice.\u2069\u00BB", Qt::LeftToRight},
        {"أرسلوها مرتين.", "\u200F\u00ABأرسلوها مرتين.\u00BB", Qt::RightToLeft},
    };
    for (const auto& c : cases) {
        const QString shown = ChangeTexts::quotation(QString::fromUtf8(c.text));
        EXPECT_EQ(shown, QString::fromUtf8(c.expected)) << c.text;
        EXPECT_EQ(Painting::textDirection(shown, Qt::RightToLeft), c.direction) << c.text;
    }
    EXPECT_TRUE(ChangeTexts::quotation(QString()).isEmpty());
}

TEST(ChangeTextsTest, UndoProblemsReadAsSentences) {
    Workspace books;
    const HistoryError closed = HistoryError::closedPeriod(test::day("2026-08-14"));
    EXPECT_EQ(ChangeTexts::undoProblemText(books, closed),
              QStringLiteral("This touches Aug 14, 2026, and the books are closed through Aug 14, 2026. Reopen the period to undo it."));
    books.closedThrough = test::day("2026-10-31");
    EXPECT_EQ(ChangeTexts::undoProblemText(books, closed),
              QStringLiteral("This touches Aug 14, 2026, and the books are closed through Oct 31, 2026. Reopen the period to undo it."));
    EXPECT_EQ(ChangeTexts::undoProblemText(books, HistoryError::changedSince(2)),
              QStringLiteral("2 of these records changed again since. Undoing would also remove those later changes."));
    EXPECT_EQ(ChangeTexts::undoProblemText(books, HistoryError::reconciled("JE-0109")),
              QStringLiteral("JE-0109 is matched to a finished bank reconciliation. Reopen that reconciliation first."));
    EXPECT_EQ(ChangeTexts::undoProblemText(books, HistoryError::alreadyUndone()),
              QString::fromUtf8("This change was already undone."));
    EXPECT_EQ(ChangeTexts::undoProblemText(books, HistoryError::unreadable()),
              QString::fromUtf8("This change can\u2019t be read any more."));
    // What still depends on a record the undo would remove: a record by its label, a setting by
    // its own title rather than its key.
    EXPECT_EQ(ChangeTexts::undoProblemText(books, HistoryError::dependedOn("Lumen Analytics", "Q-0005")).toStdString(),
              "Undoing would remove Lumen Analytics, which Q-0005 still uses. Change or undo Q-0005 first.");
    EXPECT_EQ(ChangeTexts::undoProblemText(books, HistoryError::dependedOn("1250 · Receivables", "controlAccounts.receivable"))
                  .toStdString(),
              "Undoing would remove 1250 · Receivables, which Accounts used by invoices and bills still uses. Change or "
              "undo Accounts used by invoices and bills first.");
}

} // namespace
} // namespace kelvo
