/*
 * Fills the books with invoices, bills, a quote, a draft and a credit note in rupiah, dollars and
 * yen. `documents` drives it: `newDocument` builds a document in memory, `place` numbers, saves
 * and issues it through `attempt`, and the returned id goes to `pay` where the document is to be
 * settled. Numbers are taken from the books as they stand, so the order of the calls decides which
 * document gets which number. The credit note looks for an issued invoice of `customers[5]`, so it
 * has to follow the retainers, which supply one. The accounts, tax codes, contacts and rates must
 * already be set up.
 */
#include <array>
#include <string>

#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/samples/StressBuilder.h"

namespace kelvo {

namespace {

// The phases of the 25-line design invoice.
constexpr std::array<std::string_view, 25> designPhases{
    "Riset pengguna dan wawancara pemangku kepentingan",
    "Audit sistem desain dan inventaris komponen yang baru",
    "Arsitektur informasi, peta situs dan alur navigasi aplikasi tim",
    "Wireframe fidelitas rendah untuk seluruh layar utama (fase 1)",
    "Desain visual fidelitas tinggi untuk aplikasi seluler baru",
    "Prototipe interaktif untuk pengujian dan presentasi proyek",
    "Pustaka komponen dengan token desain warna, tipografi, jarak baru",
    "Audit aksesibilitas dan perbaikan kontras serta label proyek",
    "Lokalisasi ke enam bahasa termasuk bahasa Arab proyek (fase 1)",
    "Serah terima ke tim engineering beserta spesifikasi lengkap",
    "Animasi mikro dan transisi antar layar aplikasi klien tim",
    "Desain keadaan kosong, keadaan galat dan pesan bantuan proyek",
    "Sistem ikon kustom dalam tiga ukuran klien (fase 1)",
    "Templat surel transaksional dan surel pemasaran (fase 1)",
    "Uji kegunaan putaran pertama dengan delapan peserta lengkap",
    "Uji kegunaan putaran kedua dan sintesis temuan untuk iterasi proyek",
    "Pedoman penulisan dan nada suara merek klien utama",
    "Pelatihan tim internal tentang sistem desain klien utama",
    "Dukungan peluncuran dan pemantauan pasca rilis klien baru",
    "Laporan akhir proyek dan rekomendasi langkah berikutnya baru",
    "Rapat tinjauan mingguan dengan pemilik produk lengkap",
    "Penyesuaian legal untuk syarat layanan dan kebijakan privasi proyek",
    "Tangkapan layar toko aplikasi dalam enam bahasa lengkap",
    "Video demo produk berdurasi dua menit klien tim lengkap",
    "Manajemen proyek, koordinasi dan pelaporan kemajuan klien tim",
};

// The software and cloud costs of the 20-line dollar bill.
constexpr std::array<std::string_view, 20> cloudCosts{
    "Lisensi tim alat desain · 40 kursi, tagihan proyek",
    "Komputasi awan · 12 instans, wilayah (fase 1)",
    "Penyimpanan objek · 18 TB per tim",
    "Transfer data keluar · 42 TB lalu lintas UI",
    "Basis data terkelola · klaster replika",
    "CDN dan firewall · paket UI",
    "Pemantauan · log dan metrik lengkap",
    "Cadangan · snapshot harian 30 hari tim",
    "Dukungan perusahaan 24/7 klien tim",
    "Domain dan sertifikat TLS wildcard UI",
    "Surel transaksional - 2 juta pesan proyek",
    "Notifikasi dorong untuk iOS dan Android",
    "Layanan peta dan geokode alamat klien",
    "Terjemahan mesin - 40 juta karakter proyek",
    "Pengenalan teks (OCR) untuk dokumen klien tim",
    "Penyimpanan artefak build dan cache lengkap",
    "Runner build CI - 6.000 menit macOS klien",
    "Pemindaian keamanan dependensi kode tim",
    "Pelatihan kesadaran keamanan untuk 40 staf baru",
    "Biaya penukaran mata uang dan penagihan lintas UI",
};

// The tax is taken by reference and its address passed on, so each caller names a code, with
// `exempt` for untaxed work. On a bill that choice has no effect, because `newDocument` clears it.
DocumentLine documentLine(std::string_view description, Decimal quantity, Decimal unitPrice, const Account& account,
                          const TaxCode& tax, std::optional<std::string> unit = std::nullopt) {
    return sampleDocumentLine(std::string(description), std::move(quantity), std::move(unitPrice), account, &tax,
                              std::move(unit));
}

} // namespace

// The number stays unset here: `place` fills it in, or the caller does so for a quote. The rate is
// fixed from the issue date, so a later payment may fall on a day with another rate.
BusinessDocument StressBuilder::newDocument(DocumentKind kind, const Contact& contact, LocalDate issued,
                                            const CurrencyCode& currency, std::vector<DocumentLine> lines) const {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind;
    document.contactID = contact.id;
    document.issueDate = issued;
    // Counted from the issue date as given, with no move for weekends: without terms, 31 December
    // 2026 falls due on 30 January 2027.
    document.dueDate = issued.addingDays(contact.paymentTermsDays.value_or(30));
    document.currency = currency;
    document.rate = rateOn(currency, issued);
    // `lines` is this method's own copy, so clearing the codes leaves the caller's lines as they
    // were. It has to happen before the lines are moved into the document.
    if (kind == DocumentKind::bill) {
        for (auto& line : lines) {
            line.taxCodeID.reset();
        }
    }
    document.lines = std::move(lines);
    return document;
}

// Saving and issuing are two separate attempts, so a refused issue leaves the document saved as a
// draft. The id comes back whether or not the books accepted the document; refusals show up in the
// log, not in the result.
Uuid StressBuilder::place(BusinessDocument document, bool issuing) {
    // Read from the books at this moment, so one document must be saved before the next is
    // numbered. Without a free number the text is empty.
    document.number = nextDocumentNumber(w, document.kind, std::nullopt, document.issueDate).value_or("");
    // The id and number are copied first because the save moves `document` away, while the issue
    // step and the return value still need them.
    const Uuid id = document.id;
    const std::string number = document.number;
    attempt("save " + number, [&](Workspace& books) { saveDocument(books, std::move(document)); });
    if (issuing) {
        attempt("issue " + number, [&](Workspace& books) { issue(books, id); });
    }
    return id;
}

// Dates given through `day` move back to a Friday when they fall on a weekend; those written as
// `LocalDate` stay as they are.
void StressBuilder::documents() {
    const StressStage stage(*this, "documents");
    const auto idrCode = CurrencyCode::idr();
    const auto usd = CurrencyCode::usd();
    const auto jpy = CurrencyCode("JPY");
    const auto invoice = DocumentKind::invoice;
    const auto bill = DocumentKind::bill;

    // The 25-line invoice: units, quantities and discounts cycle through the lines.
    std::vector<DocumentLine> designLines;
    // The bound must match the size of `designPhases`, since the index is not checked. Quantities
    // run 1, 2, 3, 4 and start again, while the price climbs by 3,750,000 a line: from 12,500,000
    // on the first to 102,500,000 on the last.
    for (int i = 0; i < 25; ++i) {
        auto line = documentLine(designPhases[static_cast<std::size_t>(i)], Decimal(i % 4 + 1),
                                 Decimal(12'500'000 + 3'750'000 * i), services, vat, i % 3 == 0 ? "sprint" : "hari");
        if (i % 7 == 0) {
            line.discount = LineDiscount{LineDiscountKind::percent, Decimal(5)};
        }
        designLines.push_back(std::move(line));
    }
    auto design = newDocument(invoice, longestCustomer, day(2026, 6, 12), idrCode, std::move(designLines));
    design.reference = "PO/2026/IT-KOM/00418-REV3-FINAL-DISETUJUI-DIREKSI";
    // The 45 days in this text set nothing; the due date comes from the contact's terms.
    design.memo = "Pembayaran paling lambat 45 hari setelah tanggal faktur. Mohon cantumkan nomor faktur pada berita "
                  "transfer dan kirim bukti ke alamat surel keuangan kami.";
    place(std::move(design), true);

    std::vector<DocumentLine> cloudLines;
    // Prices run from 480 to 3,083 dollars, with quantities cycling through 1, 2 and 3. The bound
    // must match the size of `cloudCosts`.
    for (int i = 0; i < 20; ++i) {
        cloudLines.push_back(documentLine(cloudCosts[static_cast<std::size_t>(i)], Decimal(i % 3 + 1),
                                          Decimal(480 + 137 * i), software, exempt));
    }
    auto cloud = newDocument(bill, vendors[0], day(2026, 11, 18), usd, std::move(cloudLines));
    cloud.reference = "AKI-ID-2026-11-INV-0042817";
    place(std::move(cloud), true);

    // Eleven retainers over two years, every other month.
    const std::array<const Contact*, 4> retainerContacts{&customers[1], &customers[5], &customers[6], &longestCustomer};
    // Counts the retainers issued, not the months passed. It chooses the contact, raises the price
    // and decides on payment, so skipping another month shifts all three for the retainers after
    // it.
    int k = 0;
    for (int year = 2025; year <= 2026; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // An even sum of year and month is skipped, which leaves the even months of 2025 and
            // the odd months of 2026. With March 2026 also left out, that makes six retainers in
            // 2025 and five in 2026: January, May, July, September and November.
            if ((year + month) % 2 == 0 || (year == 2026 && (month == 3 || month > 11))) {
                continue;
            }
            ++k;
            const std::string period = std::to_string(year) + "-" + std::to_string(month);
            // The contacts take turns: `k` of 1 goes to `customers[1]`, 4 to `longestCustomer`, 5
            // to `customers[1]` again. The first line's price goes from 91,500,000 at `k` 1 to
            // 156,500,000 at `k` 11. The 8th of February 2025 is a Saturday, so the first is
            // issued on the 7th.
            auto retainer = newDocument(invoice, *retainerContacts[static_cast<std::size_t>((k - 1) % 4)],
                                        day(year, month, 8), idrCode,
                                        {documentLine("Retainer desain bulanan · " + period, Decimal(1),
                                                      Decimal(85'000'000 + 6'500'000 * k), services, vat),
                                         documentLine("Biaya penyesuaian lingkup tambahan di luar kesepakatan awal",
                                                      Decimal(1), Decimal(4'250'000), services, vat)});
            // The month is not padded: February 2025 gives INV-REF-20252, December INV-REF-202512.
            retainer.reference = "INV-REF-" + std::to_string(year) + std::to_string(month);
            const Uuid id = place(std::move(retainer), true);
            // Every fourth retainer stays unpaid, and so do those from August 2026 on: numbers 4,
            // 8, 10 and 11. The 28th exists in each month and, even moved back two days, comes
            // after the issue date.
            if (k % 4 != 0 && (month < 8 || year == 2025)) {
                pay(id, day(year, month, 28));
            }
        }
    }

    // Three units at 8,000 make 24,000 dollars, paid in full 58 days after issue. The invoice
    // keeps the rate of September, while the payment falls in November.
    const Uuid late =
        place(newDocument(invoice, customers[2], day(2025, 9, 10), usd,
                          {documentLine("Packaging system", Decimal(3), Decimal(8000), services, exempt, "SKUs")}),
              true);
    pay(late, day(2025, 11, 7));

    // Two times 2,800,000 plus 650,000 gives 6,250,000 yen. Neither of the two yen invoices is
    // paid in this step.
    auto brandGuide =
        newDocument(invoice, customers[3], day(2026, 9, 3), jpy,
                    {documentLine("ブランドガイドライン · 第一段階", Decimal(2), Decimal(2'800'000), services, exempt),
                     documentLine("Kickoff workshop in Tokyo", Decimal(1), Decimal(650'000), workshops, exempt)});
    brandGuide.reference = "TKY-0903";
    place(std::move(brandGuide), true);
    auto phaseTwo =
        newDocument(invoice, customers[3], day(2026, 11, 24), jpy,
                    {documentLine("Brand guidelines · phase 2", Decimal(1), Decimal(3'100'000), services, exempt)});
    phaseTwo.reference = "TKY-1124";
    place(std::move(phaseTwo), true);

    place(newDocument(
              invoice, lone, day(2026, 10, 14), idrCode,
              {documentLine("Satu-satunya pekerjaan untuk kontak ini", Decimal(1), Decimal(9'750'000), services, vat)}),
          true);

    // Has to come after the retainers above, which issue the invoices of `customers[5]` it
    // searches for.
    creditNote();

    auto workshop = newDocument(
        invoice, customers[6], LocalDate(2026, 10, 1), idrCode,
        {documentLine("Lokakarya kepemimpinan desain", Decimal(3), Decimal(45'000'000), workshops, vat, "sesi")});
    // The term amounts are typed in, not worked out from the line. Each 49,950,000 is 45,000,000
    // plus 11 percent, and the three add up to 149,850,000, so a change to the price, the quantity
    // or the tax rate means changing them too.
    PaymentPlan plan;
    plan.billing = PlanBilling::eachTerm;
    const std::array<std::pair<const char*, LocalDate>, 3> terms{
        {{"Sesi 1", LocalDate(2026, 10, 1)}, {"Sesi 2", LocalDate(2026, 11, 2)}, {"Sesi 3", LocalDate(2027, 1, 4)}}};
    for (const auto& [label, due] : terms) {
        plan.terms.push_back(PaymentTerm{Uuid::random(), due, Decimal(49'950'000), label, std::nullopt, std::nullopt});
    }
    workshop.plan = std::move(plan);
    place(std::move(workshop), true);

    // A quote bypasses `place`: it takes its number from the quote series and is saved without
    // being issued. Its due date is then set by hand, so the contact's terms have no say in it.
    auto quote = newDocument(invoice, customers[5], day(2026, 12, 10), idrCode,
                             {documentLine("Kampanye musim semi · konsep dan paket peluncuran", Decimal(1),
                                           Decimal(190'000'000), services, exempt)});
    quote.number = nextQuoteNumber(w, quote.issueDate).value_or("");
    quote.quoteStatus = QuoteStatus::open;
    quote.dueDate = LocalDate(2027, 1, 9);
    attempt("quote", [&](Workspace& books) { saveDocument(books, std::move(quote)); });

    auto draft =
        newDocument(invoice, customers[1], LocalDate(2026, 12, 31), idrCode,
                    {documentLine("Retainer desain · Januari", Decimal(1), Decimal(45'000'000), services, exempt)});
    draft.reference = "PR-HL-0601";
    // Without issuing, the document is still numbered and saved, so it takes a place in the
    // invoice series.
    place(std::move(draft), false);

    // Twelve rupiah bills of three suppliers, paid at the end of their month except in November.
    const std::array<std::tuple<const Contact*, std::string_view, int>, 3> suppliers{{
        {&vendors[1], "Jasa ilustrasi dan motion graphic", 36'000'000},
        {&vendors[4], "Listrik studio", 3'840'000},
        {&vendors[5], "Tinjauan kontrak dan opini hukum", 18'500'000},
    }};
    // Runs on across the suppliers instead of starting again for each, which keeps the references
    // apart, BILL-1001 to BILL-1012. It also raises the price: the first bill is 36,250,000, the
    // last 18,500,000 plus 3,000,000.
    int n = 0;
    for (const auto& [supplier, text, base] : suppliers) {
        for (const int month : {2, 5, 8, 11}) {
            ++n;
            // The 16th of August 2026 is a Sunday, so that bill is dated Friday the 14th.
            auto supplierBill =
                newDocument(bill, *supplier, day(2026, month, 16), idrCode,
                            {documentLine(std::string(text) + " · " + std::to_string(month) + "/2026", Decimal(1),
                                          Decimal(base + 250'000 * n), contractors, exempt)});
            supplierBill.reference = "BILL-" + std::to_string(1000 + n);
            const Uuid id = place(std::move(supplierBill), true);
            if (month != 11) {
                pay(id, day(2026, month, 28));
            }
        }
    }

    const Uuid printing =
        place(newDocument(bill, vendors[6], day(2026, 10, 6), jpy,
                          {documentLine("Cetak katalog · 東京", Decimal(1), Decimal(880'000), contractors, exempt)}),
              true);
    pay(printing, day(2026, 10, 30));
}

// Takes the first match in the order the books hold their documents, passing over quotes and
// drafts. Without a match it leaves the books alone and reports nothing.
void StressBuilder::creditNote() {
    const Uuid customer = customers[5].id;
    const BusinessDocument* credited = nullptr;
    for (const auto& document : w.documents) {
        if (document.kind == DocumentKind::invoice && document.contactID == customer && !document.isQuote() &&
            document.status == DocumentStatus::issued) {
            credited = &document;
            break;
        }
    }
    if (credited == nullptr) {
        return;
    }
    // `credited` points into `w.documents`, so it is used only here, before the attempts below: a
    // successful `attempt` replaces the books with the edited copy, and the pointer would no
    // longer hold.
    BusinessDocument note;
    try {
        note = newCreditNote(w, credited->id, LocalDate(2026, 8, 3));
    } catch (const std::exception&) {
        return; // nothing left to credit: no credit note
    }
    // Replaces whatever lines the new note came with by a single untaxed one of 5,000,000.
    note.lines = {documentLine("Pengurangan lingkup · aset sosial tidak dikirim", Decimal(1), Decimal(5'000'000),
                               services, exempt)};
    // Copied before the save moves the note away; the issue step finds the saved note by this id.
    const Uuid id = note.id;
    attempt("credit note", [&](Workspace& books) { saveDocument(books, std::move(note)); });
    attempt("issue credit note", [&](Workspace& books) { issue(books, id); });
}

} // namespace kelvo
