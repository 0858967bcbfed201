/*
 * Sets up the base of the stress-test books and offers the steps for filling them. The constructor
 * creates accounts, tax codes, contacts and exchange rates as members, then builds the workspace
 * from them, so later code can name an account or contact directly and use its id. The payment,
 * tax and entry methods all change that one workspace through `attempt`. Books are kept in rupiah,
 * and rates are stored as foreign units per rupiah, a direction that every conversion here relies
 * on.
 */
#include "core/samples/StressBuilder.h"

#include <array>

#include "core/banking/BankAccounts.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentPayments.h"
#include "core/samples/SampleData.h"
#include "core/samples/SampleGroups.h"
#include "core/tax/TaxReturn.h"
#include "core/tax/TaxReturnActions.h"

namespace kelvo {

namespace {

// Rupiah per dollar and yen per dollar in the 24 months from January 2025.
constexpr std::array<int, 24> idrPerUSD{16250, 16350, 16450, 16800, 16400, 16300, 16250, 16300,
                                        16450, 16550, 16650, 16700, 16800, 16750, 16600, 16450,
                                        16400, 16350, 16300, 16250, 16400, 16250, 16300, 16350};
// One index runs through both tables, so they must have the same length and start in the same
// month. Index 0 is January 2025, index 12 January 2026.
constexpr std::array<int, 24> jpyPerUSD{157, 152, 149, 143, 144, 145, 147, 148, 147, 150, 154, 156,
                                        155, 152, 150, 148, 146, 147, 149, 151, 150, 152, 154, 153};

// The text form of a contact, filled by position in the constructor. The views do not own their
// text, so it must live until stressContact has copied it; string literals always do.
struct StressContactText {
    std::string_view name;
    Contact::Kind kind;
    std::optional<std::string_view> email;
    std::optional<std::string_view> currency;
    std::optional<std::string_view> address;
    std::optional<std::string_view> person;
    std::optional<std::int64_t> terms;
};

// Each call draws a new random id, so two calls with the same text make two different contacts.
// Optional text is converted by hand because a string is not made implicitly from a string_view.
// Fields left empty stay unset on the contact.
Contact stressContact(const StressContactText& text) {
    Contact made(Uuid::random(), std::string(text.name), text.kind,
                 text.email ? std::optional<std::string>(*text.email) : std::nullopt,
                 text.currency ? std::optional<CurrencyCode>(CurrencyCode(*text.currency)) : std::nullopt);
    if (text.address) {
        made.address = std::string(*text.address);
    }
    if (text.person) {
        made.contactPerson = std::string(*text.person);
    }
    made.paymentTermsDays = text.terms;
    return made;
}

} // namespace

// The order matters: tax codes need the ids of their accounts, the workspace takes the finished
// tax codes and rates, and contacts can be saved only once the workspace exists.
StressBuilder::StressBuilder(SampleLog& log) : log_(log) {
    using T = AccountType;
    const auto idr = CurrencyCode::idr();
    const auto usd = CurrencyCode::usd();
    const auto jpy = CurrencyCode("JPY");
    const std::string cash(cashAndBankGroupName);
    // Uses its own group text instead of `cash`, so a change to the shared group name reaches the
    // next two accounts but not this one.
    mandiri =
        sampleAccount("1010", "Bank Sentosa Giro Rupiah · Rekening Operasional Utama Kantor Pusat Jakarta Selatan",
                      T::asset, "Kas dan bank · Cash and bank accounts held with Indonesian banks", {idr});
    // Holds all three currencies of these books, since `pay` settles every document that is not in
    // rupiah through this account. A contact currency added below needs a place here and in the
    // rates.
    wise = sampleAccount("1020", "Kirana Bisnis · Multi-currency account for the Singapore, Tokyo and Jakarta teams",
                         T::asset, cash, {idr, usd, jpy});
    reserve = sampleAccount("1030", "Bank Sentosa Raya Tabungan Cadangan · Dana Darurat Operasional (not used yet)",
                            T::asset, cash, {idr});
    receivable = sampleAccount("1200", "Accounts Receivable · Piutang Usaha dari Pelanggan Dalam dan Luar Negeri",
                               T::asset, "Current assets");
    equipment = sampleAccount("1500", "Computer and Studio Equipment · Peralatan Komputer dan Studio Produksi Kreatif",
                              T::asset, "Fixed assets");
    // An asset in the same group as the equipment, so its credit balance reduces the equipment's
    // cost within the group total.
    accumDepreciation =
        sampleAccount("1510", "Accumulated Depreciation · Akumulasi Penyusutan Peralatan Komputer dan Studio", T::asset,
                      "Fixed assets");
    payable = sampleAccount("2000", "Accounts Payable · Utang Usaha kepada Pemasok dan Kontraktor", T::liability,
                            "Current liabilities");
    salesTax = sampleAccount("2100", "VAT Payable · Pajak Pertambahan Nilai Keluaran yang Masih Harus Disetor",
                             T::liability, SampleGroups::taxes);
    withholding = sampleAccount("2150", "Withholding Tax Payable · PPh Pasal 21 dan 23 yang Masih Harus Disetor",
                                T::liability, SampleGroups::taxes);
    card =
        sampleAccount("2200", "Corporate Credit Card · Sentosa Prima Korporat Plus untuk Tim Keuangan dan Operasional",
                      T::liability, "Current liabilities", {idr});
    commonStock = sampleAccount("3000", "Common Stock · Modal Disetor Saham Biasa PT Kelvo Studio Kreatif Nusantara",
                                T::equity, std::nullopt);
    retained = sampleAccount("3100", "Retained Earnings · Laba Ditahan", T::equity, std::nullopt);
    services = sampleAccount("4000", "Design Services · Pendapatan Jasa Desain dan Pengembangan Produk Digital",
                             T::income, SampleGroups::revenue);
    templates = sampleAccount("4100", "Templates & UI Kits · Penjualan Templat dan Kit Antarmuka Digital", T::income,
                              SampleGroups::revenue);
    prints = sampleAccount("4200", "Prints & Merchandise", T::income, SampleGroups::revenue);
    workshops = sampleAccount("4300", "Workshops · Pelatihan dan Lokakarya Desain untuk Perusahaan Mitra", T::income,
                              SampleGroups::revenue);
    hosting = sampleAccount("5000", "Hosting and Cloud Infrastructure · Biaya Server, Penyimpanan dan Jaringan",
                            T::expense, SampleGroups::costOfRevenue);
    contractors =
        sampleAccount("5100", "Contractors · Jasa Kontraktor dan Tenaga Lepas", T::expense, SampleGroups::costOfRevenue);
    payroll = sampleAccount("6000", "Payroll · Gaji dan Tunjangan Karyawan", T::expense, SampleGroups::people);
    software = sampleAccount("6100", "Software and Subscriptions · Langganan Perangkat Lunak dan Lisensi Tim",
                             T::expense, SampleGroups::operations);
    utilities =
        sampleAccount("6200", "Rent & Utilities · Sewa Kantor, Listrik, Air dan Internet", T::expense, SampleGroups::operations);
    marketing = sampleAccount("6300", "Marketing · Pemasaran dan Iklan", T::expense, SampleGroups::growth);
    travel = sampleAccount("6400", "Travel · Perjalanan Dinas dan Akomodasi", T::expense, SampleGroups::growth);
    legal = sampleAccount("6500", "Legal & Professional · Jasa Hukum, Notaris dan Konsultan", T::expense, SampleGroups::operations);
    depreciation = sampleAccount("6600", "Depreciation · Beban Penyusutan", T::expense, SampleGroups::operations);
    insurance = sampleAccount("6650", "Insurance · Asuransi Properti, Peralatan dan Tanggung Jawab Profesional",
                              T::expense, SampleGroups::operations);
    training = sampleAccount("6700", "Training · Pelatihan dan Pengembangan Karyawan", T::expense, SampleGroups::people);
    supplies = sampleAccount("6710", "Office Supplies · Perlengkapan dan Alat Tulis Kantor", T::expense, SampleGroups::operations);
    telecom = sampleAccount("6720", "Telecom · Telepon dan Data Seluler", T::expense, SampleGroups::operations);
    meals = sampleAccount("6730", "Meals · Konsumsi Rapat dan Jamuan Klien", T::expense, SampleGroups::growth);
    repairs = sampleAccount("6740", "Repairs · Perbaikan dan Pemeliharaan", T::expense, SampleGroups::operations);
    licences = sampleAccount("6750", "Licences & Fees · Izin Usaha dan Biaya Pemerintah", T::expense, SampleGroups::operations);
    donations = sampleAccount("6760", "Donations · Sumbangan dan Kegiatan Sosial", T::expense, SampleGroups::growth);
    bankFees = sampleAccount("6800", "Bank Fees · Biaya Administrasi Bank", T::expense, SampleGroups::operations);
    // Takes gains and losses alike, although its type is income: a loss is simply a debit here. It
    // also becomes the exchange control account below.
    exchange =
        sampleAccount("7900", "Exchange Gains and Losses · Laba dan Rugi Selisih Kurs", T::income, "Other income");

    // A fixed starting state makes every later draw repeatable. Another seed, or one more draw in
    // the middle, changes everything drawn afterwards. Contact ids come from Uuid::random(), which
    // is not given this state.
    random.state = 20261231;

    // Rates are fractions, not percentages: 0.11 on 1,000,000 gives 110,000. The code points to
    // its tax account by id, so that account has to be created first.
    vat = sampleTaxCode("PPN", "Pajak Pertambahan Nilai · VAT 11% on domestic sales of services and goods", "0.11",
                        TaxCode::Kind::sales, salesTax.id, FilingSchedule{FilingSchedule::Every::yearly, 31, 1});
    pph = sampleTaxCode("PPH23", "PPh Pasal 23 · Withholding on services paid to local vendors", "0.02",
                        TaxCode::Kind::withholding, withholding.id,
                        FilingSchedule{FilingSchedule::Every::quarterly, 15, 4});
    // Nothing is ever owed under this code, so it has neither an account nor a filing schedule.
    exempt = sampleTaxCode("EXEMPT", "Jasa tidak kena pajak · Services (not taxed)", "0", TaxCode::Kind::exempt,
                           std::nullopt, std::nullopt);

    using K = Contact::Kind;
    // Kept as a member and copied into `customers`, so both hold the same id. Calling
    // stressContact again for the list would create a second contact with another id.
    longestCustomer = stressContact({"PT Nusantara Kreasi Digital Teknologi Informasi Sarana Mandiri Sentosa Jaya Tbk.",
                               K::customer, "keuangan.utama@nusantara-kreasi-digital-teknologi-informasi.example",
                               "IDR", "Menara Kreasi Lantai 27, Jl. Jenderal Sudirman Kav. 553\nJakarta Selatan 12190",
                               "Ibu Dr. Ratna Sari Dewi Kusuma, Kepala Divisi Keuangan Perusahaan", 45});
    customers = {
        longestCustomer,
        stressContact({"Lumenfield Design Labs · Studio riset pengguna dan pengembangan produk digita", K::customer,
                 "finance@lumenl.example", "IDR", "Jl. Kemang Raya No. 18B-20\nJakarta 12730", "Dimas Pratam, Finance",
                 30}),
        stressContact({"Harbourline Foods Pte. Ltd. · Regional food brands in all of Southeast Asia", K::customer,
                 "ap@harbour.example", "USD", "8 Marina View\nSingapore 018960", std::nullopt, 30}),
        stressContact({"Tōkai Kōgei Shuppan Insatsu Kabushiki Kaisha · International Projects Desk", K::customer,
                 "projects@tokaikg.example", "JPY", "2-4-1 Shibuya-ku\nTokyo 150-0002", std::nullopt, 60}),
        stressContact({"Brightwaters Co.", K::customer, "hello@brightwatr.example", std::nullopt,
                 "12 Elm St\nPortland, OR 97204, USA", std::nullopt, 21}),
        stressContact({"Sinara Medika Indonesia", K::customer, "halo@sinarm.example", "IDR", "Bandung", std::nullopt, 30}),
        stressContact({"Sehat Cerdas Nusantara · Layanan kesehatan digital untuk keluarga Indonesi", K::customer,
                 "tagihan@sehatc.example", "IDR", std::nullopt, std::nullopt, 60}),
    };
    // This contact and the next stay out of both lists, so code that walks through customers or
    // vendors does not give them records by accident. They are therefore saved separately at the
    // end.
    lone = stressContact({"Studio Satu-satunya · A contact with exactly one row in every list", K::both, "satu@s.example",
                    "IDR", std::nullopt, std::nullopt, std::nullopt});
    nobody = stressContact({"Kontak Baru Tanpa Transaksi · A contact nothing has been recorded for yet", K::customer,
                      std::nullopt, "IDR", std::nullopt, std::nullopt, std::nullopt});
    vendors = {
        stressContact({"PT Awan Komputasi Indonesia · Layanan komputasi awan, penyimpanan data dan jaringa", K::vendor,
                 std::nullopt, "USD", std::nullopt, std::nullopt, std::nullopt}),
        stressContact({"Studio Garis Gerak · Ilustrasi, motion graphics dan animasi untuk iklan baru", K::vendor,
                 "tagihan@garisgerak.example", "IDR", std::nullopt, std::nullopt, 30}),
        stressContact({"Vectra Inc.", K::vendor, std::nullopt, "USD", std::nullopt, std::nullopt, std::nullopt}),
        stressContact({"PT Perangkat Cerdas Nusa · Pengadaan laptop, monitor dan aksesori", K::vendor, std::nullopt, "IDR",
                 std::nullopt, std::nullopt, std::nullopt}),
        stressContact({"PT Perusahaan Listrik Nusantara (Persero) · Unit Layanan Pelanggan Jakarta Selatan Tebet", K::vendor,
                 std::nullopt, "IDR", std::nullopt, std::nullopt, 14}),
        stressContact({"Kantor Hukum Sastrawan Kusumadinata & Partners · Konsultan Hukum dan Pajak", K::vendor,
                 "office@whpl.example", "IDR", std::nullopt, std::nullopt, 30}),
        stressContact({"Ginza Print Works · 銀座プリントワークス", K::vendor, std::nullopt, "JPY", std::nullopt, std::nullopt,
                 30}),
        stressContact({"Café Senja Ku", K::customer, std::nullopt, "IDR", "Yogyakarta", std::nullopt, 14}),
    };
    // Marks whichever row is last, so a row added at the end of the list would be archived in
    // place of the present one. It has to happen before the contacts are saved.
    vendors.back().isArchived = true;

    std::vector<ExchangeRate> rates;
    // Two currencies for 24 months plus two earlier rates make 50.
    rates.reserve(50);
    for (std::size_t i = 0; i < idrPerUSD.size(); ++i) {
        const LocalDate first = LocalDate(2025, 1, 1).addingMonths(static_cast<std::int64_t>(i));
        // Stored as dollars per rupiah, the inverse of the table: 1 / 16,250 for January 2025.
        rates.push_back(ExchangeRate{usd, first, Decimal(1) / Decimal(idrPerUSD[i])});
        // Both tables are per dollar, so dividing them cancels the dollar and leaves yen per
        // rupiah: 157 / 16,250, about 0.00966.
        rates.push_back(ExchangeRate{jpy, first, Decimal(jpyPerUSD[i]) / Decimal(idrPerUSD[i])});
    }
    // Dates before the first month need a rate as well; these two cover the last day of 2024.
    rates.push_back(ExchangeRate{usd, LocalDate(2024, 12, 31), Decimal(1) / Decimal(16100)});
    rates.push_back(ExchangeRate{jpy, LocalDate(2024, 12, 31), Decimal(155) / Decimal(16100)});

    // Replaces the whole workspace, so anything put into `w` earlier would be lost. That is why
    // accounts, control accounts and contacts follow it. `rates` is moved away here and must not
    // be used afterwards.
    w = Workspace(SampleData::stressID(), "PT Kelvo Studio Kreatif Nusantara · Pembukuan Uji Beban dan Kasus Terburuk",
                  idr, {}, {}, {}, RecordList<TaxCode>{vat, exempt, pph}, {}, RateTable(idr, std::move(rates)),
                  std::nullopt);
    w.accounts = RecordList<Account>(all());
    // These ids must belong to accounts returned by `all`, or the control accounts would point to
    // nothing in the workspace.
    w.controlAccounts = ControlAccounts{receivable.id, payable.id, exchange.id};
    // Loops over pointers to the two members, which avoids copying the vectors.
    for (const auto& list : {&customers, &vendors}) {
        for (const auto& one : *list) {
            save(w, one);
        }
    }
    save(w, lone);
    save(w, nobody);
}

// Written by hand in order of account code. A new account member must be added here too, or
// entries could refer to an account that the workspace does not hold. The result contains copies,
// so changing a member later does not change the workspace.
std::vector<Account> StressBuilder::all() const {
    return {mandiri,   wise,        reserve, receivable,   equipment, accumDepreciation, payable,
            salesTax,  withholding, card,    commonStock,  retained,  services,          templates,
            prints,    workshops,   hosting, contractors,  payroll,   software,          utilities,
            marketing, travel,      legal,   depreciation, insurance, training,          supplies,
            telecom,   meals,       repairs, licences,     donations, bankFees,          exchange};
}

// Gives units of `currency` per rupiah, so rupiah itself is 1. A currency or date without a rate
// also gives 1, which means that amount passes through conversion unchanged instead of stopping
// the build.
Decimal StressBuilder::rateOn(const CurrencyCode& currency, LocalDate date) const {
    if (currency == CurrencyCode::idr()) {
        return Decimal(1);
    }
    return w.rates.rate(currency, date).value_or(Decimal(1));
}

// Divides, because rates are foreign units per rupiah, and rounds to whole rupiah. On 1 January
// 2025, 100 dollars become 1,625,000 and 10,000 yen become 10,000 × 16,250 / 157 = 1,035,031.85,
// so 1,035,032. Rounding also removes the small error left by a rate such as 1 / 16,250, which has
// no exact decimal form.
Decimal StressBuilder::idr(const Decimal& amount, const CurrencyCode& currency, LocalDate date) const {
    return (amount / rateOn(currency, date)).rounded(0, RoundingMode::plain);
}

// Records a payment in the document's own currency. Without an amount it pays everything still
// open. An unknown id does nothing and does not reach `attempt`.
void StressBuilder::pay(const Uuid& documentID, LocalDate date, const std::optional<Decimal>& amount) {
    const BusinessDocument* document = nullptr;
    for (const auto& stored : w.documents) {
        if (stored.id == documentID) {
            document = &stored;
            break;
        }
    }
    if (document == nullptr) {
        return;
    }
    const std::vector<TaxCode> codes(w.taxCodes.begin(), w.taxCodes.end());
    // A given amount is used as it is, with no check against what is open. Otherwise a document
    // with a payment plan is measured by what its plan leaves to pay, and any other by its balance
    // due.
    const Decimal open = amount                ? *amount
                         : document->hasPlan() ? leftToPay(*document, codes)
                                               : document->balanceDue(codes);
    const bool rupiah = document->currency == CurrencyCode::idr();
    // Rupiah documents are paid through the rupiah account, all others through the multi-currency
    // one.
    const Uuid bank = rupiah ? mandiri.id : wise.id;
    const Decimal rate = rateOn(document->currency, date);
    // Amount, rate and bank are worked out beforehand, and the lambda refers to the document by id
    // alone. It therefore does not depend on a pointer into a list that the payment may change.
    attempt("pay " + document->number,
            [&](Workspace& books) { (void)recordPayment(books, documentID, date, open, rate, bank); });
}

// Pays one return in full from the rupiah account. The return is found by its account and the
// exact first day of its period, so a `start` in the middle of a period matches nothing and the
// call has no effect.
void StressBuilder::payTax(const Account& account, LocalDate start, LocalDate date) {
    // Worked out from the books as of the payment date and kept in a local, so entries recorded
    // later are not part of the amount paid.
    const auto returns = taxReturns(w, date);
    for (const auto& taxReturn : returns) {
        if (taxReturn.account.id != account.id || taxReturn.period.start != start) {
            continue;
        }
        const Decimal owed = taxReturn.netOwed();
        // With nothing owed, or a balance in the company's favour, there is no payment to make.
        if (owed.signum() <= 0) {
            return;
        }
        attempt("tax return " + start.toString(), [&](Workspace& books) {
            (void)payTaxReturn(books, taxReturn, owed, date, mandiri.id, books.reporting, Decimal(1), date);
        });
        return;
    }
}

LocalDate StressBuilder::day(int year, int month, int dayOfMonth) { return sampleWorkingDay(year, month, dayOfMonth); }

// The entry is moved on inside the lambda, so the callback can use it just once. The result is
// that of `attempt`, which lets callers make later steps depend on it.
bool StressBuilder::recordEntry(JournalEntry entry, std::string_view action) {
    return attempt(action, [&](Workspace& books) { record(books, std::move(entry)); });
}

} // namespace kelvo
