/*
 * Builds made-up invoices, quotes, credit notes and payment plans from a few fixed lines, using
 * the books' currency, income account and numbering. document() first fills in a plain issued
 * invoice and totals it, then lets the kind and state rewrite its number, status, plan or
 * payments. previewKey() joins the kind and state names with the design and the printed details,
 * so that a caller can compare two texts to see whether the pages need splitting again. For the
 * cards, latestInvoice() looks for a real invoice and cardSample() supplies one when it returns
 * null. The books are only read; the interface language comes in through L10n rather than as a
 * parameter.
 */
#include "app/views/paper/model/DesignSample.h"

#include "app/l10n/L10n.h"
#include "app/views/paper/model/InvoiceDesign.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentNumbering.h"
#include "core/json/JsonCoding.h"
#include "core/records/Account.h"
#include "core/records/InvoiceStyle.h"

namespace kelvo::DesignSample {

namespace {

// The sample's lines: description, quantity, unit, unit price and percent discount. The unit
// is a word for the quantity, so it takes the form the print language gives that count.
struct SampleLine {
    // An English key, not the printed text: document() passes it through printedWord().
    const char* description;
    int quantity;
    // Null for a line that prints no unit.
    std::string (*unit)(std::int64_t count, AppLanguage language);
    // Before the currency scale: 45 becomes 450000 in a currency without decimals.
    int price;
    // In percent; 0 leaves the line without a discount.
    int discount;
};

// L10n::countString takes the plural key first and the singular second, here and in sessions().
std::string hours(std::int64_t count, AppLanguage language) { return L10n::countString("hrs", "hr", count, language); }

std::string sessions(std::int64_t count, AppLanguage language) {
    return L10n::countString("sessions", "session", count, language);
}

// With the discount taken off, the lines come to 900 + 24 × 45 + (500 − 50) = 2430 before tax.
constexpr SampleLine sampleLines[] = {
    {textKey("Brand identity"), 1, nullptr, 900, 0},
    {textKey("Design hours · website"), 24, &hours, 45, 0},
    {textKey("Product photo session"), 2, &sessions, 250, 10},
};

// The language `language` names, else (empty, or a code that names none) the interface's.
AppLanguage printLanguage(const std::string& language) {
    // `system` is a valid case name but no language to print in, so it falls back like an unknown
    // code. printedWord() applies the same test, which keeps a line's unit and its description in
    // one language.
    const std::optional<AppLanguage> printed = enumFromName<AppLanguage>(language);
    return printed && *printed != AppLanguage::system ? *printed : L10n::language();
}

// The first income account of the books, archived or not; a new id when there is none.
Uuid incomeAccount(const Workspace& books) {
    for (const Account& account : books.accounts)
        if (account.type == AccountType::income) return account.id;
    // This id matches no account of the books, so a line that carries it cannot be looked up
    // there.
    return Uuid::random();
}

// A payment of `amount` two days back, the only one of the document.
void pay(BusinessDocument& document, const Decimal& amount, LocalDate today) {
    // Replaces the whole payment list rather than adding to it. Two days back lies between the
    // issue date (10 or 45 days back) and today, so the payment never comes before its invoice.
    document.payments = {Payment{Uuid::random(), today.addingDays(-2), amount, Decimal(1), Uuid::random(),
                                 Uuid::random()}};
}

} // namespace

const std::vector<SampleKind>& kinds() {
    // Built on the first call and kept, so the returned reference stays valid for callers that
    // hold on to it.
    static const std::vector<SampleKind> all{SampleKind::invoice, SampleKind::plan, SampleKind::request,
                                             SampleKind::quote, SampleKind::creditNote};
    return all;
}

const std::vector<SampleState>& offeredStates(SampleKind kind) {
    // No list offers `overdue`; document() still handles it for a caller that passes it directly.
    static const std::vector<SampleState> invoice{SampleState::unpaid, SampleState::partPaid, SampleState::paid,
                                                  SampleState::voided, SampleState::draft};
    static const std::vector<SampleState> plan{SampleState::unpaid, SampleState::partPaid, SampleState::paid};
    static const std::vector<SampleState> none;
    if (kind == SampleKind::invoice) return invoice;
    if (kind == SampleKind::plan) return plan;
    return none;
}

SampleState shownState(SampleKind kind, SampleState state) {
    // Keeps a state valid when the kind changes: `voided` stays for an invoice but becomes
    // `unpaid` for a plan. Kinds with an empty list end up at `unpaid` whatever comes in.
    for (const SampleState offered : offeredStates(kind))
        if (offered == state) return state;
    return SampleState::unpaid;
}

std::string_view kindLabel(SampleKind kind) {
    switch (kind) {
    case SampleKind::invoice: return textKey("Invoice");
    case SampleKind::plan: return textKey("Payment plan");
    case SampleKind::request: return textKey("Payment request");
    case SampleKind::quote: return textKey("Quote");
    case SampleKind::creditNote: return textKey("Credit note");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind lacks its case.
    return "Invoice";
}

std::string_view stateLabel(SampleState state) {
    switch (state) {
    case SampleState::unpaid: return textKey("Unpaid");
    case SampleState::partPaid: return textKey("Part paid");
    case SampleState::overdue: return textKey("Overdue");
    case SampleState::paid: return textKey("Paid");
    case SampleState::voided: return textKey("Voided");
    case SampleState::draft: return textKey("Draft");
    }
    return textKey("Unpaid");
}

// These names go into previewKey() and are not translated, so the key does not change with the
// interface language the way a label's translation would.
std::string_view kindName(SampleKind kind) {
    switch (kind) {
    case SampleKind::invoice: return "invoice";
    case SampleKind::plan: return "plan";
    case SampleKind::request: return "request";
    case SampleKind::quote: return "quote";
    case SampleKind::creditNote: return "creditNote";
    }
    return "invoice";
}

std::string_view stateName(SampleState state) {
    switch (state) {
    case SampleState::unpaid: return "unpaid";
    case SampleState::partPaid: return "partPaid";
    case SampleState::overdue: return "overdue";
    case SampleState::paid: return "paid";
    // `void` is a C++ keyword, so the enumerator needs another spelling than the name.
    case SampleState::voided: return "void";
    case SampleState::draft: return "draft";
    }
    return "unpaid";
}

std::string printedWord(std::string_view key, const std::string& language) {
    const std::optional<AppLanguage> printed = enumFromName<AppLanguage>(language);
    return printed && *printed != AppLanguage::system ? L10n::string(key, *printed) : L10n::text(key);
}

std::optional<std::int64_t> requestTerm(SampleKind kind) {
    // Term 2 exists because document() asks for three terms for this kind; a shorter plan there
    // would need a new number here.
    return kind == SampleKind::request ? std::optional<std::int64_t>(2) : std::nullopt;
}

BusinessDocument document(const Workspace& books, LocalDate today, SampleKind kind, SampleState state,
                          const std::string& language, const std::optional<Uuid>& brandID) {
    const CurrencyCode currency = books.reporting;
    // Amounts stay realistic in a currency without decimals.
    const Decimal scale(currency.minorUnits() != 0 ? 1 : 10000);
    const Uuid income = incomeAccount(books);
    // With 30 days to pay, an overdue sample fell due 15 days ago, and the others fall due 20 days
    // from now. Plans and requests replace the due date below.
    const LocalDate issue = today.addingDays(state == SampleState::overdue ? -45 : -10);

    BusinessDocument doc;
    doc.id = Uuid::random();
    doc.kind = DocumentKind::invoice;
    // The number stays empty when the books can give no next one.
    doc.number = nextDocumentNumber(books, DocumentKind::invoice, brandID, today).value_or(std::string());
    doc.issueDate = issue;
    doc.dueDate = issue.addingDays(30);
    doc.currency = currency;
    doc.rate = Decimal(1);
    // The lines are printed words, so they follow the sample's print language like the rest
    // of its page.
    for (const SampleLine& sample : sampleLines) {
        DocumentLine line;
        line.id = Uuid::random();
        line.description = printedWord(sample.description, language);
        line.quantity = Decimal(sample.quantity);
        if (sample.unit) line.unit = sample.unit(sample.quantity, printLanguage(language));
        line.unitPrice = Decimal(sample.price) * scale;
        // Two sessions at 250 make 500, and 10 percent off leaves 450.
        if (sample.discount != 0) line.discount = LineDiscount{LineDiscountKind::percent, Decimal(sample.discount)};
        line.accountID = income;
        doc.lines.push_back(std::move(line));
    }
    doc.status = DocumentStatus::issued;
    if (!language.empty()) doc.language = language;
    doc.brandID = brandID;
    const std::vector<TaxCode> codes = books.taxCodes.toVector();
    // Taken once all lines are in and before the switch, since the payments and the plan below are
    // shares of this total.
    const Decimal total = doc.subtotal() + doc.tax(codes);

    switch (kind) {
    case SampleKind::quote:
        // Replaces the invoice number set above, as quotes have a numbering of their own.
        doc.number = nextQuoteNumber(books, today).value_or(std::string());
        doc.quoteStatus = QuoteStatus::open;
        doc.status = DocumentStatus::draft;
        break;
    case SampleKind::creditNote:
        // Fixed text, unlike the invoice and quote numbers, which follow the books.
        doc.number = "CN-0001";
        // Credits a document the books do not hold: the page prints no credited invoice.
        doc.creditFor = Uuid::random();
        break;
    case SampleKind::invoice:
        switch (state) {
        case SampleState::partPaid:
            // The factor is parsed from text to stay an exact decimal. Rounding keeps the payment
            // to an amount the currency can express: 40 percent of 2430 is 972.
            pay(doc, (total * Decimal::parse("0.4").value_or(Decimal())).rounded(currency.minorUnits(), RoundingMode::plain),
                today);
            break;
        case SampleState::paid: pay(doc, total, today); break;
        case SampleState::voided: doc.status = DocumentStatus::voided; break;
        case SampleState::draft:
            doc.status = DocumentStatus::draft;
            // Clears the number taken from the books above, so the draft carries none.
            doc.number.clear();
            break;
        case SampleState::unpaid:
        case SampleState::overdue: break;
        }
        break;
    case SampleKind::plan:
    case SampleKind::request: {
        doc.dueDate = doc.issueDate;
        // Splits the total over three monthly terms starting from the issue date; an even share of
        // 2430 is 810.
        doc.plan = evenPlan(total, 3, doc.issueDate, PlanInterval::month, currency, PlanBilling::eachTerm);
        // As the books would hold such an invoice: each term billed on its day once that day
        // has come, and every term billed once the whole plan is paid. Unbilled, a paid term
        // would print as money to refund.
        for (PaymentTerm& term : doc.plan->terms) {
            if (term.dueDate <= today || state == SampleState::paid) {
                term.billedOn = term.dueDate;
                // A made-up id: the books hold no entry for this billing.
                term.entryID = Uuid::random();
            }
        }
        if (state == SampleState::paid) {
            pay(doc, total, today);
        } else if (state == SampleState::partPaid) {
            // The part payment covers exactly the first term in plan order, or is zero when the
            // plan has no terms.
            const std::vector<PaymentTerm> terms = doc.plan->ordered();
            pay(doc, terms.empty() ? Decimal(0) : terms.front().amount, today);
        }
        break;
    }
    }
    return doc;
}

const BusinessDocument* latestInvoice(const Workspace& books) {
    const BusinessDocument* latest = nullptr;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != DocumentKind::invoice || document.isQuote() || document.isCreditNote()) continue;
        // The strict comparison keeps the earlier element when two invoices share a day. The
        // result points into `books`, so it must not be used after their documents change or go
        // away.
        if (!latest || latest->issueDate < document.issueDate) latest = &document;
    }
    return latest;
}

BusinessDocument cardSample(const Workspace& books, LocalDate today) {
    // A factor for the prices, not a unit of measure. The two lines come to 12 × 150 + 600 = 2400,
    // or 2400000 without minor units.
    const Decimal unit(books.reporting.minorUnits() == 0 ? 1000 : 1);
    const Uuid income = incomeAccount(books);
    BusinessDocument doc;
    doc.id = Uuid::random();
    doc.kind = DocumentKind::invoice;
    doc.number = "INV-0001";
    doc.issueDate = today;
    doc.dueDate = today.addingDays(30);
    doc.currency = books.reporting;
    doc.rate = Decimal(1);
    const std::pair<const char*, int> lines[] = {{textKey("Design work"), 12}, {textKey("Hosting · 1 year"), 1}};
    const int prices[] = {150, 600};
    // `lines` and `prices` are matched by position and the bound is written out, so another line
    // means changing all three.
    for (std::size_t at = 0; at < 2; ++at) {
        DocumentLine line;
        line.id = Uuid::random();
        line.description = L10n::text(lines[at].first);
        line.quantity = Decimal(lines[at].second);
        line.unitPrice = Decimal(prices[at]) * unit;
        line.accountID = income;
        doc.lines.push_back(std::move(line));
    }
    doc.status = DocumentStatus::issued;
    return doc;
}

std::string previewKey(const Workspace& books, const DesignRecord& record, SampleKind kind, SampleState state,
                       const std::string& language) {
    // For the business, an unpaid invoice and an empty language, the key starts
    // "main|invoice|unpaid||".
    const std::optional<Uuid> brandID = record.brandID();
    std::string key = brandID ? brandID->toString() : std::string("main");
    for (const std::string_view part :
         {kindName(kind), stateName(state), std::string_view(language), enumName(record.templateDesign)}) {
        key += '|';
        key += part;
    }
    // The style's JSON differs whenever any of its fields (each custom title included) does.
    key += '|' + encodeJson(record.style);
    key += '|' + record.footer.value_or(std::string());
    key += '|' + (record.logoAspect ? std::to_string(*record.logoAspect) : std::string("-"));
    // Only the presence of the logo and icon counts here; swapping one picture for another of the
    // same shape leaves the key as it was.
    key += record.logoData ? "L" : "-";
    key += record.hasIcon ? "I" : "-";
    // What prints of the business and the brand, without the pictures and colours.
    BusinessProfile profile = books.profile;
    // Works on a copy, so the books keep their pictures. Dropping them also keeps their bytes out
    // of the JSON and the key short.
    profile.logoPNG.reset();
    profile.logoSource.reset();
    profile.appIconPNG.reset();
    profile.logoColor.reset();
    profile.invoiceAccent.reset();
    key += '|' + books.name + '|' + encodeJson(profile);
    if (record.brand) {
        Brand brand = *record.brand;
        brand.logoPNG.reset();
        brand.logoSource.reset();
        brand.color.reset();
        key += '|' + encodeJson(brand);
    }
    return key;
}

} // namespace kelvo::DesignSample
