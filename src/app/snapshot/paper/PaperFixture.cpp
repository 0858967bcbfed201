/*
 * Turns a workspace into books full of printable documents and returns them with named picks that
 * say which document, and which payment term of it, to print. It first gives the business an
 * identity, then looks up the accounts, customer and tax code it needs, and then sends new
 * documents through the same saving, issuing, paying and crediting functions as other books.
 * Helper lambdas share the workspace by reference, so each step builds on the numbers and balances
 * left by the one before. A document that can't be made is reported and left out of the picks, and
 * the rest go on.
 */
#include "app/snapshot/paper/PaperFixture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "app/snapshot/Snapshot.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/DocumentVoiding.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/documents/TermBilling.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

LocalDate on(const char* text) { return LocalDate::fromISO(text); }

/// A wide logo: a coral mark and the word "kelvo", as PNG.
BinaryData wideLogo() {
    // The mark fills x 6 to 86 and the word starts at x 100, all on a transparent ground, so the
    // logo takes the colour of whatever it is printed on.
    QImage image(360, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor coral = QColor::fromRgbF(0.91f, 0.41f, 0.29f);
    QPainterPath mark;
    mark.addRoundedRect(QRectF(6, 10, 80, 80), 20, 20);
    painter.fillPath(mark, coral);
    painter.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap));
    // The three strokes form a white "k" on the mark: the stem, then the upper and the lower arm.
    painter.drawLine(QPointF(34, 30), QPointF(34, 70));
    painter.drawLine(QPointF(34, 52), QPointF(58, 30));
    painter.drawLine(QPointF(40, 48), QPointF(60, 70));
    QFont font(QStringLiteral("Inter"));
    // Set in pixels, so the word keeps its size in the 100-pixel-high image whatever the screen's
    // resolution. Qt substitutes another family when Inter is not installed.
    font.setPixelSize(70);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor(32, 36, 44));
    painter.drawText(QRectF(100, 0, 260, 100), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("kelvo"));
    // Painting has to end before the image is saved below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return BinaryData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The pointer leads into `books.documents` and is good only until that list changes; null when no
// document has the id.
const BusinessDocument* find(const Workspace& books, const Uuid& id) {
    for (const BusinessDocument& document : books.documents) {
        if (document.id == id) return &document;
    }
    return nullptr;
}

// The amount that settles a document in full, with tax worked out from the books' own codes. A
// missing id or an unknown document counts as zero.
Decimal totalOf(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return Decimal();
    const BusinessDocument* document = find(books, *id);
    if (document == nullptr) return Decimal();
    return document->subtotal() + document->tax(taxCodesOf(books));
}

} // namespace

PaperFixture paperBooks(Workspace books) {
    PaperFixture fixture{std::move(books), {}, {}};
    // An alias, not a copy: whatever is done to `w` is done to the books that are returned.
    Workspace& w = fixture.books;

    // 1. Identity.
    w.profile.phone = "+62 21 5790 4418 ext. 2043";
    w.profile.website = "kelvo.example/studio";
    PaymentDetails bank;
    bank.id = Uuid::random();
    bank.currency = CurrencyCode::idr();
    bank.text = "Cantumkan nomor invoice pada berita transfer agar pembayaran dapat kami cocokkan cepat.";
    bank.bank = "Bank Nusa Mandiri \u00B7 Cabang Sudirman";
    bank.accountName = "PT Kelvo Studio Kreatif Nusantara";
    bank.accountNumber = "123-45-6789012-3";
    bank.code = "SWIFT NUSAIDJA";
    // Replaces any details the books came with, so rupiah is the one currency with payment
    // details. The yen and dollar invoices picked near the end therefore find no entry in their
    // own currency here.
    w.profile.paymentDetails = std::vector<PaymentDetails>{bank};
    w.profile.logoPNG = wideLogo();

    // 2. Look-ups: the income account, the customer, the bank account and the tax code.
    const Account* income = nullptr;
    // An account with code 4000 wins; failing that, the first account of the income type is taken.
    for (const Account& account : w.accounts) {
        if (account.code == "4000") {
            income = &account;
            break;
        }
    }
    if (income == nullptr) {
        for (const Account& account : w.accounts) {
            if (account.type == AccountType::income) {
                income = &account;
                break;
            }
        }
    }
    // The documents are made for the rupiah customer of the worst-case books and paid into a
    // rupiah account: books without them (the demo's) print nothing.
    const Contact* customer = nullptr;
    for (const Contact& contact : w.contacts) {
        // There is no break, so the last match is kept if several names start this way.
        if (contact.name.starts_with(SampleData::stressLongCustomer)) customer = &contact;
    }
    const CurrencyCode currency = CurrencyCode::idr();
    const Account* bankAccount = nullptr;
    for (const Account& account : w.accounts) {
        // All three have to hold: marked as a bank, an asset, and open to rupiah. The payments
        // below are recorded in rupiah into this account.
        if (account.isBank && account.type == AccountType::asset &&
            std::find(account.currencies.begin(), account.currencies.end(), currency) != account.currencies.end()) {
            bankAccount = &account;
            break;
        }
    }
    // Returns with both pick lists empty, though the books keep the new identity set above.
    if (income == nullptr || customer == nullptr || bankAccount == nullptr) {
        say("paper books: missing account, customer or bank");
        return fixture;
    }
    // From here on ids are used in place of the pointers, which could go stale once the workspace
    // is changed.
    const Uuid incomeID = income->id;
    const Uuid customerID = customer->id;
    const Uuid bankID = bankAccount->id;
    // Stays empty in books without a PPN code; the lines are then untaxed, and the totals below
    // follow, as they are worked out from the lines.
    std::optional<Uuid> taxID;
    for (const TaxCode& code : w.taxCodes) {
        if (code.code == "PPN") {
            taxID = code.id;
            break;
        }
    }

    // 3. Lines and reference.
    const auto money = [](const char* idr) { return Decimal::parse(idr).value(); };
    // The three lines cover a percentage discount, no discount and a discount by amount. Before
    // discounts and tax they come to 2 x 12,500,000 = 25,000,000, 2 x 16,250,000 = 32,500,000 and
    // 5 x 1,850,000 = 9,250,000.
    std::vector<DocumentLine> lines(3);
    lines[0].description = "Riset pengguna dan wawancara pemangku kepentingan \u00B7 12 pertemuan di dua kota besar";
    lines[0].quantity = Decimal(2);
    lines[0].unit = "sprint";
    lines[0].unitPrice = money("12500000");
    lines[0].discount = LineDiscount{LineDiscountKind::percent, Decimal(5)};
    lines[1].description = "Audit sistem desain dan inventaris komponen antarmuka";
    lines[1].quantity = Decimal(2);
    lines[1].unit = "hari";
    lines[1].unitPrice = money("16250000");
    lines[2].description = "Lisensi font korporat \u00B7 5 pengguna, 12 bulan";
    lines[2].quantity = Decimal(5);
    lines[2].unit = "lisensi";
    lines[2].unitPrice = money("1850000");
    lines[2].discount = LineDiscount{LineDiscountKind::amount, money("500000")};
    for (DocumentLine& line : lines) {
        line.id = Uuid::random();
        line.accountID = incomeID;
        line.taxCodeID = taxID;
    }
    const std::string reference = "PO/2026/KREATIF-DIGITAL/04417-REVISI-FINAL-DISETUJUI";

    // Records a payment at rate 1 into the rupiah bank account. A refused payment is reported and
    // swallowed, so the document keeps its pick and the remaining documents are still made.
    const auto pay = [&](const Uuid& id, const char* date, const Decimal& amount) {
        try {
            (void)recordPayment(w, id, on(date), amount, Decimal(1), bankID);
        } catch (const std::exception& error) {
            say(std::string("couldn't pay: ") + error.what());
        }
    };
    // `body` replaces the three lines every other document prints.
    const auto make = [&](const char* name, const char* issued, int days, std::optional<PaymentPlan> plan,
                          bool issue, bool quote,
                          const std::vector<DocumentLine>* body = nullptr) -> std::optional<Uuid> {
        BusinessDocument document;
        document.id = Uuid::random();
        document.kind = DocumentKind::invoice;
        // The number is worked out from the books as they stand, so each document has to be saved
        // before the next one asks for its number.
        document.number = (quote ? nextQuoteNumber(w, on(issued)) : nextDocumentNumber(w, DocumentKind::invoice, std::nullopt, on(issued))).value_or("");
        document.contactID = customerID;
        document.issueDate = on(issued);
        // Counted from the issue date: 30 days after 2026-12-15 is 2027-01-14.
        document.dueDate = on(issued).addingDays(days);
        document.currency = currency;
        document.rate = Decimal(1);
        document.lines = body != nullptr ? *body : lines;
        document.reference = reference;
        document.plan = std::move(plan);
        // A quote is built here as an invoice that carries a quote status and a number from the
        // quote series.
        if (quote) document.quoteStatus = QuoteStatus::open;
        try {
            saveDocument(w, document);
            // Qualified because the `issue` parameter hides the function of that name.
            if (issue) kelvo::issue(w, document.id);
        } catch (const std::exception& error) {
            say(std::string("couldn't make ") + name + ": " + error.what());
            return std::nullopt;
        }
        fixture.docs.push_back(PaperPick{name, document.id, std::nullopt});
        return document.id;
    };
    // The plans add up to the invoice's total with the books' own tax (a fixed factor makes
    // plans the engine refuses in books whose tax differs).
    BusinessDocument sample;
    // Never saved: it exists to have the total worked out. The lines must already carry their tax
    // code at this point, or the plans would miss the tax.
    sample.currency = currency;
    sample.lines = lines;
    const Decimal gross = sample.total(taxCodesOf(w));
    // Splits the gross total evenly over the given labels and due dates. The list must not be
    // empty, since its length is the divisor; the calls below pass two, three or five terms.
    const auto plan = [&](PlanBilling billing, std::vector<std::pair<std::optional<std::string>, const char*>> terms) {
        PaymentPlan result;
        result.billing = billing;
        const Decimal share = (gross / Decimal(static_cast<std::int64_t>(terms.size())))
                                  .rounded(currency.minorUnits(), RoundingMode::plain);
        Decimal used;
        for (std::size_t at = 0; at < terms.size(); ++at) {
            PaymentTerm term;
            term.id = Uuid::random();
            term.label = terms[at].first;
            term.dueDate = on(terms[at].second);
            // The last term takes what is left, so rounding can't make the sum drift from the
            // total. With a gross of 100 and shares rounded to 33.33, three terms become 33.33,
            // 33.33 and 33.34.
            term.amount = at + 1 == terms.size() ? gross - used : share;
            used += term.amount;
            result.terms.push_back(term);
        }
        return result;
    };
    // Credits an invoice in one of two ways. A named note is cut down to the font licence line,
    // gets a memo and becomes a pick of its own; an unnamed one keeps the content `newCreditNote`
    // gave it, adds no pick and fails without a message.
    const auto creditNote = [&](const Uuid& id, const char* date, bool named) {
        try {
            BusinessDocument note = newCreditNote(w, id, on(date));
            if (named) {
                DocumentLine line = lines[2];
                // A fresh id, as the copied line already stands in the invoice being credited.
                line.id = Uuid::random();
                note.lines = {line};
                note.memo = "Lisensi font tidak terpakai, dikreditkan penuh.";
            }
            saveDocument(w, note);
            kelvo::issue(w, note.id);
            if (named) fixture.docs.push_back(PaperPick{"credit-note", note.id, std::nullopt});
        } catch (const std::exception& error) {
            if (named) say(std::string("couldn't credit: ") + error.what());
        }
    };

    // 5. Made documents.
    make("unpaid", "2026-12-15", 30, std::nullopt, true, false);
    // The 25,000,000 paid is less than the second line alone, 32,500,000 before tax, so a balance
    // stays open.
    if (auto id = make("part-paid", "2026-12-15", 30, std::nullopt, true, false)) pay(*id, "2026-12-22", money("25000000"));
    // Falls due on 2026-12-02, well before the 2026-12-31 up to which the plans below are billed.
    make("overdue", "2026-11-02", 30, std::nullopt, true, false);
    // Pays exactly the total of the saved document, so it also comes out right in books with
    // another tax.
    if (auto id = make("paid", "2026-11-20", 30, std::nullopt, true, false)) pay(*id, "2026-12-18", totalOf(w, id));
    if (auto id = make("void", "2026-12-15", 30, std::nullopt, true, false)) {
        try {
            voidDocument(w, *id);
        } catch (const std::exception&) {
        }
    }
    // Neither this document nor the quote after it is issued, so the draft stays a draft and the
    // quote stays open.
    make("draft", "2026-12-15", 30, std::nullopt, false, false);
    make("quote", "2026-12-15", 30, std::nullopt, false, true);
    if (auto id = make("credited", "2026-12-01", 30, std::nullopt, true, false)) creditNote(*id, "2026-12-28", true);
    // Bills the terms due by the end of 2026 first, then records the payments, then adds a second
    // pick of the same document narrowed to one term. A plan invoice thus appears twice in the
    // list: whole under its own name, and as a payment request under `name`.
    const auto bill = [&](const Uuid& id, const std::vector<std::pair<const char*, const char*>>& payments,
                          std::int64_t term, const char* name) {
        (void)billDueTerms(w, on("2026-12-31"));
        for (const auto& [date, amount] : payments) pay(id, date, Decimal::parse(amount).value());
        fixture.docs.push_back(PaperPick{name, id, term});
    };
    const PaymentPlan three = plan(PlanBilling::eachTerm, {{"Uang muka", "2026-11-15"},
                                                           {"Termin 2 \u00B7 setelah audit", "2026-12-15"},
                                                           {"Pelunasan", "2027-01-15"}});
    // The 75 days lead from 2026-11-01 to 2027-01-15, the date of the last term, so document and
    // plan fall due together. The same holds for the 101 days and the 60 days of the next two
    // plans.
    if (auto id = make("plan", "2026-11-01", 75, three, true, false)) {
        // The temporary string behind `c_str()` lives until the end of this statement, which
        // covers the whole call.
        bill(*id, {{"2026-11-20", three.terms[0].amount.toString().c_str()}}, 2, "request");
    }
    const PaymentPlan five = plan(PlanBilling::eachTerm, {{std::nullopt, "2026-11-01"},
                                                          {std::nullopt, "2026-11-20"},
                                                          {std::nullopt, "2026-12-10"},
                                                          {std::nullopt, "2027-01-10"},
                                                          {std::nullopt, "2027-02-10"}});
    if (auto id = make("plan-5-terms", "2026-11-01", 101, five, true, false)) {
        // One amount serves both payments, because all terms but the last have the same share. It
        // is kept in a variable so that the pointers below stay valid.
        const std::string amount = five.terms[0].amount.toString();
        bill(*id, {{"2026-11-01", amount.c_str()}, {"2026-11-20", amount.c_str()}}, 3, "request-5-terms");
    }
    const PaymentPlan upFront = plan(PlanBilling::upFront, {{"DP 50%", "2026-12-10"}, {"Pelunasan", "2027-01-30"}});
    // The first half is paid on 2026-12-09, one day before its term falls due.
    if (auto id = make("plan-upfront", "2026-12-01", 60, upFront, true, false)) pay(*id, "2026-12-09", upFront.terms[0].amount);
    // Paid in full first and credited afterwards, so the payment stands against an invoice that
    // has since been credited.
    if (auto id = make("refund-due", "2026-11-05", 30, std::nullopt, true, false)) {
        pay(*id, "2026-11-30", totalOf(w, id));
        creditNote(*id, "2026-12-20", false);
    }
    // A long invoice: twenty-five lines, so its table runs over to a second page.
    std::vector<DocumentLine> many;
    const char* const works[] = {"Desain layar aplikasi", "Uji kegunaan bersama pengguna", "Prototipe interaktif",
                                 "Revisi ilustrasi dan ikon", "Dokumentasi komponen antarmuka"};
    for (int n = 0; n < 25; ++n) {
        // Each copy keeps the amounts, account and tax code of its model line; only the id and the
        // description are new. For n = 7 that is the second model line with the third work,
        // "Prototipe interaktif", in week 7 / 5 + 1 = 2. Five works over five weeks give 25
        // different descriptions.
        DocumentLine line = lines[static_cast<std::size_t>(n % 3)];
        line.id = Uuid::random();
        line.description = std::string(works[n % 5]) + " \u00B7 minggu " + std::to_string(n / 5 + 1);
        many.push_back(std::move(line));
    }
    make("long-25-lines", "2026-12-10", 30, std::nullopt, true, false, &many);
    // 10. Picks of documents already in the books.
    const BusinessDocument* yen = nullptr;
    const BusinessDocument* dollar = nullptr;
    for (const BusinessDocument& document : w.documents) {
        if (document.kind != DocumentKind::invoice || document.isQuote() || document.isCreditNote() ||
            document.status != DocumentStatus::issued) {
            continue;
        }
        // The first match in book order is kept; a currency without an issued invoice adds no
        // pick.
        if (yen == nullptr && document.currency == CurrencyCode("JPY")) yen = &document;
        if (dollar == nullptr && document.currency == CurrencyCode::usd()) dollar = &document;
    }
    if (yen != nullptr) fixture.docs.push_back(PaperPick{"jpy-no-bank", yen->id, std::nullopt});
    if (dollar != nullptr) fixture.docs.push_back(PaperPick{"usd", dollar->id, std::nullopt});
    // The bills: the first issued one in rupiah, the issued one with the most lines, and the first
    // vendor credit.
    const BusinessDocument* rupiahBill = nullptr;
    const BusinessDocument* longBill = nullptr;
    const BusinessDocument* vendorCredit = nullptr;
    for (const BusinessDocument& document : w.documents) {
        if (document.kind != DocumentKind::bill) continue;
        // Tested before the status, so a vendor credit is taken even if it is not issued, and it
        // never competes for the two bill picks.
        if (document.isCreditNote()) {
            if (vendorCredit == nullptr) vendorCredit = &document;
            continue;
        }
        if (document.status != DocumentStatus::issued) continue;
        if (rupiahBill == nullptr && document.currency == CurrencyCode::idr()) rupiahBill = &document;
        // The comparison is strict, so the earlier bill wins a tie. The same bill may be both the
        // rupiah one and the longest; it is then listed under both names.
        if (longBill == nullptr || document.lines.size() > longBill->lines.size()) longBill = &document;
    }
    if (rupiahBill != nullptr) fixture.bills.push_back(PaperPick{"bill", rupiahBill->id, std::nullopt});
    if (longBill != nullptr) fixture.bills.push_back(PaperPick{"bill-long", longBill->id, std::nullopt});
    if (vendorCredit != nullptr) fixture.bills.push_back(PaperPick{"vendor-credit", vendorCredit->id, std::nullopt});
    return fixture;
}

} // namespace kelvo::Snapshot
