/*
 * Builds small books in memory, converts them with cashBasisEntries and compares the resulting
 * entries line by line. The conversion drops the entry that issued a document and replaces the
 * control line of each payment or applied credit with a proportional share of the document's other
 * lines. The usual path is to post the issuing entry, post the payment entry, link the payment to
 * the document, append the document and only then convert. Where nothing qualifies, the tests
 * demand the very list that went in, checked by shared storage rather than equality. The last test
 * edits one set of books step by step and compares each state with freshly built books.
 */
#include "core/ledger/CashBasis.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/json/JsonCoding.h"
#include "core/ledger/ControlAccountLookup.h"
#include "support/DocumentBooks.h"

namespace kelvo {
namespace {

using namespace test;

/// One line as (account, debit, credit, memo), the way the tests read a converted entry.
struct Row {
    Uuid account;
    Decimal debit;
    Decimal credit;
    std::optional<std::string> memo;
    // Defaulted member-wise equality lets EXPECT_EQ compare whole vectors of rows, so a missing,
    // extra or reordered line fails as well as a wrong amount.
    bool operator==(const Row&) const = default;
};

// GoogleTest prints rows through this operator when a comparison fails, and the last test also
// builds its comparison text with it. A line without a memo prints as "-".
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.account.toString() << " " << row.debit << "/" << row.credit << " " << row.memo.value_or("-");
}

// Keeps line order, which the expected vectors rely on. Currency, rate, contact and tax code are
// dropped here, so a test that cares about them has to look at the lines themselves.
std::vector<Row> rows(const JournalEntry& entry) {
    std::vector<Row> result;
    for (const JournalLine& line : entry.lines) result.push_back({line.accountID, line.debit, line.credit, line.memo});
    return result;
}

// GoogleTest constructs a new fixture for each test, so no postings carry over between tests.
// `books` must stay declared before the accounts, because their initializers call it and members
// are initialized in declaration order.
class CashBasisTest : public ::testing::Test {
protected:
    DocumentBooks books;
    Account bank = books.account(1, "Bank", AccountType::asset);
    Account receivable = books.account(2, "Accounts Receivable", AccountType::asset);
    Account payable = books.account(3, "Accounts Payable", AccountType::liability);
    Account sales = books.account(4, "Sales", AccountType::income);
    Account services = books.account(5, "Services", AccountType::income);
    Account salesTax = books.account(6, "Sales Tax", AccountType::liability);
    Account supplies = books.account(7, "Supplies", AccountType::expense);

    /// Posts an invoice of 100.00 sales plus 10.00 tax, numbered INV-`n`, and returns it.
    BusinessDocument invoice(std::uint8_t n) {
        // The same `n` numbers the issuing entry, the document and its memo, so a payment entry
        // posted in the same test needs a different number.
        const std::string number = "INV-" + std::to_string(n);
        // Only the receivable line carries the document number as its memo, which marks it as the
        // control line. The other two lines are what a payment is later spread over: 100.00 +
        // 10.00 = 110.00.
        const JournalEntry issue = entry(n, {line(receivable, "110.00", "0", CurrencyCode::usd(), "1", number),
                                             line(sales, "0", "100.00"), line(salesTax, "0", "10.00")});
        books.entries.append(issue);
        // The document is returned without being appended to the books. Callers first set payments
        // or credits on their copy and then append it, since changing the copy afterwards would
        // not reach the books.
        return document(n, DocumentKind::invoice, number.c_str(), "100.00", sales, CurrencyCode::usd(), issue.id);
    }

    /// Posts a payment entry moving `amount` from `from` to `to` and returns its id.
    Uuid pay(std::uint8_t n, const Account& to, const Account& from, const char* amount) {
        // `to` is debited and `from` credited, so a customer payment is (bank, receivable) and a
        // refund is (receivable, bank). Nothing here ties the entry to a document; the caller does
        // that by putting the returned id into a payment.
        const JournalEntry paid = entry(n, {line(to, amount, "0"), line(from, "0", amount)});
        books.entries.append(paid);
        return paid.id;
    }

    // The result points into `list` and is valid only while that list lives and stays unchanged.
    // Null means that no entry has the id.
    const JournalEntry* find(const RecordList<JournalEntry>& list, const Uuid& id) {
        for (const JournalEntry& e : list) {
            if (e.id == id) return &e;
        }
        return nullptr;
    }
};

// The names are the stored JSON form, so they must survive both directions. Lookup is
// case-sensitive, and an unknown or empty name gives no value instead of a default.
TEST_F(CashBasisTest, ReportBasisRawValues) {
    EXPECT_EQ(enumName(ReportBasis::accrual), "accrual");
    EXPECT_EQ(enumName(ReportBasis::cash), "cash");
    EXPECT_EQ(enumFromName<ReportBasis>("cash"), ReportBasis::cash);
    EXPECT_EQ(enumFromName<ReportBasis>("accrual"), ReportBasis::accrual);
    EXPECT_EQ(enumFromName<ReportBasis>("Cash"), std::nullopt);
    EXPECT_EQ(enumFromName<ReportBasis>(""), std::nullopt);
    EXPECT_EQ(encodeJson(ReportBasis::cash), "\"cash\"");
    EXPECT_EQ(decodeJson<ReportBasis>("\"accrual\""), ReportBasis::accrual);
}

TEST_F(CashBasisTest, PartPaidInvoiceShowsThePaidShareOnThePaymentDate) {
    BusinessDocument doc = invoice(1);
    // Half of the invoice is paid: 55.00 of 110.00. The shares are therefore 100.00 × 0.5 = 50.00
    // for sales and 10.00 × 0.5 = 5.00 for tax, which together equal the receivable line they
    // replace.
    const Uuid paid = pay(2, bank, receivable, "55.00");
    doc.payments = {payment(1, "55.00", paid)};
    books.documents.append(doc);

    const RecordList<JournalEntry> cash = cashBasisEntries(books.view());
    ASSERT_EQ(cash.size(), 1U);
    // The issuing entry must be gone, or the income would show on the invoice date as well as on
    // the payment date.
    EXPECT_EQ(find(cash, *doc.entryID), nullptr);
    const JournalEntry& converted = cash[0];
    EXPECT_EQ(rows(converted), (std::vector<Row>{{bank.id, dec("55.00"), Decimal(), std::nullopt},
                                                 {sales.id, Decimal(), dec("50.00"), "INV-1"},
                                                 {salesTax.id, Decimal(), dec("5.00"), "INV-1"}}));
    // Putting the original lines back and comparing the whole entry covers every other field at
    // once, including the id and date. The payment is entry 1 because the invoice was posted
    // first.
    JournalEntry rest = converted;
    rest.lines = books.entries[1].lines;
    EXPECT_EQ(rest, books.entries[1]) << "only the lines change";
    for (std::size_t i = 1; i < converted.lines.size(); ++i) {
        EXPECT_EQ(converted.lines[i].currency, CurrencyCode::usd());
        EXPECT_EQ(converted.lines[i].rate, dec("1"));
        EXPECT_EQ(converted.lines[i].contactID, doc.contactID);
        EXPECT_EQ(converted.lines[i].taxCodeID, std::nullopt);
    }
    EXPECT_TRUE(converted.isBalanced(2));
}

TEST_F(CashBasisTest, PartPaidBillShowsThePaidShareOfExpenseAndTax) {
    // The mirror of the invoice case: the payable is credited, while expense and tax are debited.
    // The shares must keep the debit side, so a conversion that assumed income signs would fail
    // here.
    const JournalEntry issue = entry(1, {line(supplies, "100.00", "0"), line(salesTax, "10.00", "0"),
                                         line(payable, "0", "110.00", CurrencyCode::usd(), "1", "BILL-1")});
    books.entries.append(issue);
    BusinessDocument bill =
        document(1, DocumentKind::bill, "BILL-1", "100.00", supplies, CurrencyCode::usd(), issue.id);
    // The payment debits the payable and credits the bank. Half the bill is paid, so the payable
    // debit of 55.00 gives way to debits of 50.00 and 5.00.
    bill.payments = {payment(1, "55.00", pay(2, payable, bank, "55.00"))};
    books.documents.append(bill);

    const RecordList<JournalEntry> cash = cashBasisEntries(books.view());
    ASSERT_EQ(cash.size(), 1U);
    EXPECT_EQ(rows(cash[0]), (std::vector<Row>{{bank.id, Decimal(), dec("55.00"), std::nullopt},
                                               {supplies.id, dec("50.00"), Decimal(), "BILL-1"},
                                               {salesTax.id, dec("5.00"), Decimal(), "BILL-1"}}));
}

// One bank receipt paying two invoices on the same receivables account: each invoice shows
// the part the receipt settles of it, never the whole receipt on the first.
TEST_F(CashBasisTest, OnePaymentOfTwoInvoicesSplitsByWhatEachSettles) {
    BusinessDocument first = invoice(1);
    BusinessDocument second = invoice(2);
    // One receivable line of 165.00 covers 110.00 for the first invoice and 55.00 for the second.
    // Their ratios differ, 110/110 and 55/110, so the shares are 100.00 + 10.00 and 50.00 + 5.00,
    // adding up to 165.00 again.
    const Uuid paid = pay(3, bank, receivable, "165.00");
    first.payments = {payment(1, "110.00", paid)};
    second.payments = {payment(2, "55.00", paid)};
    books.documents.append(first);
    books.documents.append(second);

    const RecordList<JournalEntry> cash = cashBasisEntries(books.view());
    ASSERT_EQ(cash.size(), 1U);
    EXPECT_EQ(rows(cash[0]), (std::vector<Row>{{bank.id, dec("165.00"), Decimal(), std::nullopt},
                                               {sales.id, Decimal(), dec("100.00"), "INV-1"},
                                               {salesTax.id, Decimal(), dec("10.00"), "INV-1"},
                                               {sales.id, Decimal(), dec("50.00"), "INV-2"},
                                               {salesTax.id, Decimal(), dec("5.00"), "INV-2"}}));
    EXPECT_TRUE(cash[0].isBalanced(2));
}

TEST_F(CashBasisTest, UnpaidInvoiceLeavesNothing) {
    books.documents.append(invoice(1));
    // This entry belongs to no document and so must come through as it is. The unpaid invoice's
    // entry is dropped, which moves this one from index 1 in the books to index 0 in the result.
    const Uuid manual = pay(2, bank, sales, "5.00");
    const RecordList<JournalEntry> cash = cashBasisEntries(books.view());
    ASSERT_EQ(cash.size(), 1U);
    EXPECT_EQ(cash[0].id, manual);
    EXPECT_EQ(cash.element(0), books.entries.element(1)) << "entries passing through share storage";
}

TEST_F(CashBasisTest, RoundingRestGoesToTheLargestShare) {
    // Half of 33.33 and half of 66.67 both end on half a cent, so rounding each share by itself
    // cannot add up to the 50.00 paid.
    const JournalEntry issue = entry(1, {line(receivable, "100.00", "0", CurrencyCode::usd(), "1", "INV-1"),
                                         line(sales, "0", "33.33"), line(services, "0", "66.67")});
    books.entries.append(issue);
    BusinessDocument doc = document(1, DocumentKind::invoice, "INV-1", "100.00", sales, CurrencyCode::usd(), issue.id);
    doc.payments = {payment(1, "50.00", pay(2, bank, receivable, "50.00"))};
    books.documents.append(doc);

    // −16.665 → −16.67 and −33.335 → −33.34 sum to −50.01; the cent goes back on the larger.
    const RecordList<JournalEntry> cash = cashBasisEntries(books.view());
    ASSERT_EQ(cash.size(), 1U);
    EXPECT_EQ(rows(cash[0]), (std::vector<Row>{{bank.id, dec("50.00"), Decimal(), std::nullopt},
                                               {sales.id, Decimal(), dec("16.67"), "INV-1"},
                                               {services.id, Decimal(), dec("33.33"), "INV-1"}}));
}

TEST_F(CashBasisTest, RefundReversesTheShares) {
    BusinessDocument doc = invoice(1);
    // A refund is a payment with a negative amount whose entry runs the other way. Braced lists
    // are evaluated left to right, so the receipt is posted before the refund and the refund is
    // cash[1].
    doc.payments = {payment(1, "110.00", pay(2, bank, receivable, "110.00")),
                    payment(2, "-20.00", pay(3, receivable, bank, "20.00"))};
    books.documents.append(doc);

    const RecordList<JournalEntry> cash = cashBasisEntries(books.view());
    ASSERT_EQ(cash.size(), 2U);
    // The refund takes back 20/110 of each line: 100.00 × 20/110 = 18.18 and 10.00 × 20/110 =
    // 1.82. They are debits now and add up to 20.00.
    EXPECT_EQ(rows(cash[1]), (std::vector<Row>{{bank.id, Decimal(), dec("20.00"), std::nullopt},
                                               {sales.id, dec("18.18"), Decimal(), "INV-1"},
                                               {salesTax.id, dec("1.82"), Decimal(), "INV-1"}}));
}

TEST_F(CashBasisTest, AppliedCreditNoteOffsetsTheCreditedShare) {
    BusinessDocument doc = invoice(1);
    // The credit note takes 10.00 off sales and off the receivable, and no money moves. Its
    // receivable line plays the part that a payment's control line plays elsewhere.
    const JournalEntry credited =
        entry(2, {line(sales, "10.00", "0"), line(receivable, "0", "10.00", CurrencyCode::usd(), "1", "CN-1")});
    books.entries.append(credited);
    BusinessDocument note =
        document(2, DocumentKind::invoice, "CN-1", "10.00", sales, CurrencyCode::usd(), credited.id);
    // The link is set from both sides: the note names the invoice it credits, and the invoice
    // lists the note with the amount applied.
    note.creditFor = doc.id;
    doc.credits = {DocumentCredit{note.id, LocalDate(), dec("10.00")}};
    books.documents.append(doc);
    books.documents.append(note);

    const RecordList<JournalEntry> cash = cashBasisEntries(books.view());
    ASSERT_EQ(cash.size(), 1U);
    // The note's own sales debit stays. Its receivable credit becomes 10/110 of the invoice:
    // 100.00 × 10/110 = 9.09 to sales and 10.00 × 10/110 = 0.91 to tax, which add up to 10.00.
    EXPECT_EQ(rows(cash[0]), (std::vector<Row>{{sales.id, dec("10.00"), Decimal(), std::nullopt},
                                               {sales.id, Decimal(), dec("9.09"), "INV-1"},
                                               {salesTax.id, Decimal(), dec("0.91"), "INV-1"}}));
}

TEST_F(CashBasisTest, ForeignInvoiceSharesUseTheBookedValues) {
    const CurrencyCode eur = CurrencyCode::eur();
    // Amounts are divided by the rate to get dollars, so 100.00 EUR at 0.8 is booked as 125.00
    // USD. Half of the invoice is therefore worth 62.50 USD, whatever rate the payment itself was
    // made at.
    const JournalEntry issue =
        entry(1, {line(receivable, "100.00", "0", eur, "0.8", "INV-1"), line(sales, "0", "100.00", eur, "0.8")});
    // Paid at 1.0: the bank got 50.00, the receivable clears 62.50, the difference is a loss.
    const JournalEntry paid = entry(2, {line(bank, "50.00", "0", eur, "1"), line(receivable, "0", "50.00", eur, "0.8"),
                                        line(supplies, "12.50", "0")});
    books.entries = RecordList<JournalEntry>{issue, paid};
    BusinessDocument doc = document(1, DocumentKind::invoice, "INV-1", "100.00", sales, eur, issue.id);
    doc.payments = {payment(1, "50.00", paid.id, "1")};
    books.documents.append(doc);

    const RecordList<JournalEntry> cash = cashBasisEntries(books.view());
    ASSERT_EQ(cash.size(), 1U);
    // The bank row reads 50.00 in euros while the sales row reads 62.50 in dollars, because Row
    // leaves out the currency. In dollars the entry balances: 50.00 + 12.50 = 62.50.
    EXPECT_EQ(rows(cash[0]), (std::vector<Row>{{bank.id, dec("50.00"), Decimal(), std::nullopt},
                                               {supplies.id, dec("12.50"), Decimal(), std::nullopt},
                                               {sales.id, Decimal(), dec("62.50"), "INV-1"}}));
    EXPECT_EQ(cash[0].lines[2].currency, CurrencyCode::usd());
}

TEST_F(CashBasisTest, DocumentsThatDoNotQualifyAreLeftAlone) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*change)(BusinessDocument&);
    };
    const Case cases[] = {
        {"draft", [](BusinessDocument& d) { d.status = DocumentStatus::draft; }},
        {"void", [](BusinessDocument& d) { d.status = DocumentStatus::voided; }},
        {"quote", [](BusinessDocument& d) { d.quoteStatus = QuoteStatus::accepted; }},
        {"credit note", [](BusinessDocument& d) { d.creditFor = documentBooksId(0xD0, 9); }},
        {"postings not found", [](BusinessDocument& d) { d.entryID = documentBooksId(0xE0, 99); }},
    };
    BusinessDocument doc = invoice(1);
    // Half paid, this invoice would be converted as it stands. Each case changes one property, so
    // that property alone explains why the conversion leaves the books as they are.
    doc.payments = {payment(1, "55.00", pay(2, bank, receivable, "55.00"))};
    for (const Case& c : cases) {
        // Each case starts from a new copy, and the document list is replaced rather than
        // extended, so changes do not pile up from one case to the next.
        BusinessDocument changed = doc;
        c.change(changed);
        books.documents = RecordList<BusinessDocument>{changed};
        EXPECT_TRUE(cashBasisEntries(books.view()).sharesStorageWith(books.entries)) << c.name;
    }
}

TEST_F(CashBasisTest, DocumentWithoutControlAccountStaysOnAccrual) {
    // No receivable account by memo, choice or name (a posting without the number counts its
    // first line, here the income): the invoice keeps its postings.
    DocumentBooks bare;
    const Account cash = bare.account(1, "Cash", AccountType::asset);
    const Account income = bare.account(2, "Income", AccountType::income);
    // The line order matters. With no memo on either line, the first one counts as the control
    // line, and an income account cannot be an invoice's receivable. With the lines swapped, the
    // asset account Cash would come first.
    const JournalEntry issue = entry(1, {line(income, "0", "10.00"), line(cash, "10.00", "0")});
    bare.entries.append(issue);
    BusinessDocument doc = document(1, DocumentKind::invoice, "INV-1", "10.00", income, CurrencyCode::usd(), issue.id);
    bare.documents.append(doc);
    EXPECT_EQ(controlAccount(bare.view(), doc), nullptr);
    EXPECT_EQ(ControlAccountLookup::missingName(doc), "Accounts Receivable");
    EXPECT_TRUE(cashBasisEntries(bare.view()).sharesStorageWith(bare.entries));
}

TEST_F(CashBasisTest, BooksWithoutDocumentsGiveTheirEntries) {
    // Without documents there is nothing to convert, so the original list must be handed back, not
    // an equal copy.
    pay(1, bank, sales, "5.00");
    pay(2, supplies, bank, "3.00");
    EXPECT_TRUE(cashBasisEntries(books.view()).sharesStorageWith(books.entries));
}

// The conversion is kept per state of the books: readers of one state share one list, and the
// list of a state a few edits on is that state's own, line for line what books made afresh
// from the same records give.
TEST_F(CashBasisTest, EachStateOfTheBooksGetsItsOwnConversion) {
    // The starting entries are invoice 1 at index 0, its payment at 1 and invoice 3 at 2. The
    // edits below address entries and documents by position, so this order has to stay.
    BusinessDocument first = invoice(1);
    const Uuid paid = pay(2, bank, receivable, "55.00");
    first.payments = {payment(1, "55.00", paid)};
    books.documents.append(first);
    books.documents.append(invoice(3));

    // Each line as a row and its currency, entry by entry.
    const auto allRows = [](const RecordList<JournalEntry>& entries) {
        std::vector<std::string> result;
        for (const JournalEntry& each : entries) {
            std::ostringstream text;
            for (const JournalLine& l : each.lines) {
                text << Row{l.accountID, l.debit, l.credit, l.memo} << " " << l.currency.rawValue() << "; ";
            }
            result.push_back(text.str());
        }
        return result;
    };
    // The books' own conversion is asked for again last, so the next edit finds it kept.
    const auto expectAsMadeAfresh = [&](const std::string& what) {
        const RecordList<JournalEntry> cash = cashBasisEntries(books.view());
        EXPECT_TRUE(cashBasisEntries(books.view()).sharesStorageWith(cash)) << what << ": one list per state";
        DocumentBooks fresh = books;
        // Copying the books alone could leave the copy sharing list storage with them. Rebuilding
        // each list through a vector gives it storage of its own, so a conversion kept for the
        // original lists cannot answer for the copy.
        fresh.entries = RecordList<JournalEntry>(books.entries.toVector());
        fresh.documents = RecordList<BusinessDocument>(books.documents.toVector());
        fresh.accounts = RecordList<Account>(books.accounts.toVector());
        EXPECT_EQ(allRows(cash), allRows(cashBasisEntries(fresh.view()))) << what;
        EXPECT_EQ(allRows(cashBasisEntries(books.view())), allRows(cash)) << what;
    };
    // Records are not edited in place: the document is copied, changed and put back with replace.
    const auto changeDocument = [&](std::size_t at, auto&& change) {
        BusinessDocument changed = books.documents[at];
        change(changed);
        books.documents.replace(at, changed);
    };
    // The edits run in this order on the same books, and each builds on the state the one before
    // left. Moving, adding or removing one can shift the indexes used by those after it.
    const std::vector<std::pair<std::string, std::function<void()>>> edits = {
        {"as posted", [] {}},
        {"a payment's amount",
         [&] {
             // Only the posted entry changes to 40.00; the document's payment still says 55.00.
             // This checks that an edit of an entry alone is noticed.
             changeEntry(books.entries, 1, [](JournalEntry& e) {
                 e.lines[0].debit = dec("40.00");
                 e.lines[1].credit = dec("40.00");
             });
         }},
        {"a second invoice paid",
         [&] {
             // 11.00 is a tenth of the second invoice, so it gives shares of 10.00 and 1.00.
             // Posting the entry and changing the document are two changes with no conversion
             // between them.
             const Uuid more = pay(4, bank, receivable, "11.00");
             changeDocument(1, [&](BusinessDocument& d) { d.payments = {payment(2, "11.00", more)}; });
         }},
        // Edits of entries the conversion does not read follow the kept list; the others, and
        // every edit of the documents or the chart below, convert afresh.
        {"an unrelated entry posted", [&] { pay(5, supplies, bank, "3.00"); }},
        {"an unrelated entry put first and one after the first payment, with a reader between",
         [&] {
             // The list of the state between follows from the one before, and the next from it.
             books.entries.insert(0, entry(6, {line(supplies, "2.00", "0"), line(bank, "0", "2.00")}));
             (void)cashBasisEntries(books.view());
             // After the insert at 0 the order is entry 6, invoice 1, its payment, invoice 3 and
             // so on, so index 3 is the place right after the payment.
             books.entries.insert(3, entry(7, {line(supplies, "1.00", "0"), line(bank, "0", "1.00")}));
         }},
        {"the first entry edited", [&] { changeEntry(books.entries, 0, [](JournalEntry& e) { e.memo = "Paper"; }); }},
        {"a payment recorded again under its id",
         [&] {
             // The payment moved from index 1 to 2 when entry 6 was put first, and the assertion
             // guards that position. Appending the copy leaves two entries with one id and
             // different amounts, and kept and fresh conversions must treat them alike.
             JournalEntry again = books.entries[2];
             ASSERT_EQ(again.id, paid);
             again.lines[0].debit = dec("50.00");
             again.lines[1].credit = dec("50.00");
             books.entries.append(again);
         }},
        {"the payment recorded again taken out", [&] { books.entries.erase(books.entries.size() - 1); }},
        {"the first entry taken out", [&] { books.entries.erase(0); }},
        {"another reporting currency", [&] { books.reporting = CurrencyCode::eur(); }},
        {"an invoice voided", [&] { changeDocument(0, [](BusinessDocument& d) { d.status = DocumentStatus::voided; }); }},
        {"the receivable account retyped",
         [&] {
             // Index 1 is the receivable's place in the chart, as the second account the fixture
             // creates. No entry or document changes here, so the kept conversion has to depend on
             // the accounts too.
             Account retyped = receivable;
             retyped.type = AccountType::income;
             books.accounts.replace(1, retyped);
         }},
        {"an account of the postings chosen as receivable", [&] { books.chosen.receivable = salesTax.id; }},
    };
    // The check runs after each single edit, so the name in a failure message points to the first
    // edit whose conversion went wrong.
    for (const auto& [what, edit] : edits) {
        edit();
        expectAsMadeAfresh(what);
    }
}

} // namespace
} // namespace kelvo
