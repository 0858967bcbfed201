/*
 * Fills an editor form from a given document or from defaults, and turns its typed texts back into
 * a BusinessDocument that can be saved. EditorForm::open sets the starting state, the setters and
 * plan operations then keep dependent fields in step, and built reads the texts back in the form's
 * locale, giving none as soon as a required one does not read. Totals and the even split go
 * through linesDocument instead, which needs readable lines but no number or rate. The form's
 * methods take the books as const; the two save functions at the end are what changes them.
 */
#include "app/views/documents/model/EditorForm.h"

#include <algorithm>

#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentCorrection.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/PaymentPreview.h"
#include "core/documents/TermBilling.h"
#include "core/documents/UsualBrand.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

// The result points into books.documents, so use it before that list changes. An unknown id gives
// null.
const BusinessDocument* storedDocument(const Workspace& books, const Uuid& id) {
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, id);
    return at ? &books.documents[*at] : nullptr;
}

const Contact* contactIn(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const Contact& contact : books.contacts) {
        if (contact.id == *id) return &contact;
    }
    return nullptr;
}

// The books without the document the form edits, so that it never blocks its own number.
Workspace withoutOriginal(const Workspace& books, const std::optional<BusinessDocument>& original) {
    Workspace copy = books;
    if (!original) return copy;
    // Walks from the back because erasing shifts the later positions down; going forward would
    // skip the entry after each erased one.
    for (std::size_t i = copy.documents.size(); i-- > 0;) {
        if (copy.documents[i].id == original->id) copy.documents.erase(i);
    }
    return copy;
}

} // namespace

std::string groupedAmount(const Decimal& amount, const CurrencyCode& currency, const Locale& locale) {
    const int decimals = currency.minorUnits();
    return NumberInput::grouped(NumberInput::exactAmount(amount, decimals, locale), decimals, locale, true);
}

std::string rateText(const Workspace& books, const CurrencyCode& currency, LocalDate day, const Locale& locale) {
    // One unit of the reporting currency is worth itself, so the books' rates are not asked and
    // the field reads 1.
    if (currency == books.reporting) return NumberInput::exact(Decimal(1), locale, 0);
    const std::optional<Decimal> rate = books.rates.rate(currency, day);
    return rate ? NumberInput::exact(*rate, locale, 0) : std::string();
}

std::optional<Decimal> cardAmount(const EditorLine& line, const CurrencyCode& currency, const Locale& locale) {
    const std::optional<DocumentLine> read = line.figures(locale);
    if (!read) return std::nullopt;
    return read->net(currency);
}

// Field values come from the document as passed, while the mode, the billed flags and openedCopy
// depend on the copy in the books. A prepared document that is not stored yet therefore opens in
// draft mode without an openedCopy.
EditorForm EditorForm::open(DocumentKind kind, const std::optional<BusinessDocument>& document,
                            const std::optional<Uuid>& contactID, const Workspace& books, LocalDate today,
                            const Locale& locale) {
    EditorForm form;
    form.kind = kind;
    form.original = document;
    form.locale = locale;
    if (document && document->creditFor) {
        if (const BusinessDocument* credited = storedDocument(books, *document->creditFor)) form.credited = *credited;
    }
    const BusinessDocument* stored = document ? storedDocument(books, document->id) : nullptr;
    if (stored) form.openedCopy = *stored;
    if (stored && stored->status == DocumentStatus::issued)
        form.mode = canCorrect(books, *stored) ? EditorMode::correct : EditorMode::details;

    // The plan.
    const CurrencyCode termCurrency = document ? document->currency : books.reporting;
    form.planOn = document && document->hasPlan();
    if (document && document->plan) form.billing = document->plan->billing;
    if (document && document->hasPlan()) {
        const std::vector<PaymentTerm> ordered = document->plan->ordered();
        // The count for a later even split is at least 2: a plan with one term gives 2, a plan
        // with five gives 5.
        form.termCount = std::max<std::int64_t>(2, static_cast<std::int64_t>(ordered.size()));
        for (const PaymentTerm& term : ordered) {
            // form.currency is filled in further down, so the amounts are written with
            // termCurrency. A row is locked as billed when its term is billed and the stored
            // document is issued; a billed term in an unstored copy stays editable.
            form.terms.push_back(TermRow{term.id, term.dueDate, groupedAmount(term.amount, termCurrency, locale),
                                         term.label.value_or(""),
                                         term.isBilled() && stored && stored->status == DocumentStatus::issued});
        }
        // front() needs at least one term, which this branch leaves to hasPlan().
        form.firstDue = ordered.front().dueDate;
    } else {
        form.firstDue = document ? document->issueDate : today;
    }

    // The contact and the brand.
    std::optional<Uuid> wanted = document ? document->contactID : std::nullopt;
    // The contactID argument is a fallback for a document without a contact. An id the books do
    // not hold leaves the form without a contact.
    if (!wanted) wanted = contactID;
    const Contact* contact = contactIn(books, wanted);
    if (contact) form.contactID = contact->id;
    // Comes after the contact is settled because usualBrand reads form.contactID. An existing
    // document keeps its own brand, even when that is none.
    if (kind == DocumentKind::invoice) form.brandID = document ? document->brandID : usualBrand(books, form.contactID);

    // Number, dates, currency and rate.
    if (document) {
        form.number = document->number;
    } else if (kind == DocumentKind::bill) {
        // A new bill starts with a proposed number. A new invoice stays empty here, which built
        // accepts because numbersOnIssue is true for it.
        form.number = nextDocumentNumber(books, DocumentKind::bill, std::nullopt, today).value_or("");
    }
    form.issueDate = document ? document->issueDate : today;
    if (document) {
        form.dueDate = document->dueDate;
    } else {
        // A term of 0 days set on the contact counts and makes the document due today; 30 applies
        // when there is no contact or it has no term.
        const std::int64_t days = contact && contact->paymentTermsDays ? *contact->paymentTermsDays : 30;
        form.dueDate = today.addingDays(days);
    }
    if (document) {
        form.currency = document->currency;
        // An existing document shows the rate it was saved with, not the books' current one.
        form.rate = NumberInput::exact(document->rate, locale, 0);
    } else {
        form.currency = contact && contact->currency ? *contact->currency : books.reporting;
        form.rate = rateText(books, form.currency, today, locale);
    }

    // Lines and texts.
    if (document) {
        for (const DocumentLine& line : document->lines) form.lines.push_back(EditorLine::of(line, locale));
        form.memo = document->memo.value_or("");
        form.reference = document->reference.value_or("");
        form.language = document->language;
    }
    // The editor starts with at least one line to type in.
    if (form.lines.empty()) form.lines.push_back(EditorLine::blank());
    return form;
}

std::optional<Decimal> EditorForm::typedRate() const { return NumberInput::parse(rate, locale); }

bool EditorForm::showsDiscount() const {
    return discountOn || std::any_of(lines.begin(), lines.end(), [](const EditorLine& l) { return !l.discount.empty(); });
}

bool EditorForm::numbersOnIssue() const { return kind == DocumentKind::invoice && !isQuote(); }

std::string EditorForm::nextOnIssue(const Workspace& books) const {
    if (credited) return nextCreditNumber(books, kind, issueDate).value_or("");
    return nextDocumentNumber(books, kind, kind == DocumentKind::invoice ? brandID : std::nullopt, issueDate)
        .value_or("");
}

bool EditorForm::numberTaken(const Workspace& books) const {
    return numberInUse(books, number, kind, original ? std::optional<Uuid>(original->id) : std::nullopt);
}

// A prepared quote or credit note has an original but counts as new until the books hold its id. A
// stored document that is deleted meanwhile becomes new again.
bool EditorForm::isNew(const Workspace& books) const { return !original || !storedDocument(books, original->id); }

// Number, contact, rate and plan are left out, so a half-filled form still gives totals. The rate
// of 1 is a filler, and the id is a fresh one on each call, so it cannot be used to find the
// document in the books.
std::optional<BusinessDocument> EditorForm::linesDocument() const {
    std::optional<std::vector<DocumentLine>> read = EditorLine::parse(lines, locale);
    if (!read) return std::nullopt;
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind;
    document.issueDate = issueDate;
    document.dueDate = issueDate;
    document.currency = currency;
    document.rate = Decimal(1);
    document.lines = std::move(*read);
    return document;
}

std::optional<Decimal> EditorForm::builtTotal(const Workspace& books) const {
    const std::optional<BusinessDocument> document = linesDocument();
    if (!document) return std::nullopt;
    return document->total(taxCodesOf(books));
}

std::optional<BusinessDocument> EditorForm::built(const Workspace& books) const {
    std::optional<std::vector<DocumentLine>> read = EditorLine::parse(lines, locale);
    if (!read) return std::nullopt;
    Decimal documentRate(1);
    if (currency != books.reporting) {
        // A rate that does not read becomes zero and is refused by the same test as a typed zero
        // or negative rate.
        documentRate = typedRate().value_or(Decimal());
        if (documentRate <= Decimal()) return std::nullopt;
    }
    // An invoice that is not a quote may be saved without a number; anything else needs one first.
    if (number.empty() && !numbersOnIssue()) return std::nullopt;

    BusinessDocument document;
    document.id = original ? original->id : Uuid::random();
    document.kind = kind;
    document.number = std::string(trimmingSpacesAndTabs(number));
    document.contactID = contactID;
    document.issueDate = issueDate;
    // A credit note is due on its issue date, whatever the form's due date holds.
    document.dueDate = credited ? issueDate : dueDate;
    document.currency = currency;
    document.rate = documentRate;
    document.lines = std::move(*read);
    if (!memo.empty()) document.memo = memo;
    // Set to draft even when the original is issued; the status is not carried over.
    document.status = DocumentStatus::draft;
    if (kind == DocumentKind::invoice) {
        document.language = language;
        document.brandID = brandID;
    }
    const std::string_view trimmedReference = trimmingSpacesAndTabs(reference);
    if (!trimmedReference.empty()) document.reference = std::string(trimmedReference);
    if (credited) document.creditFor = credited->id;
    // The form has no fields for these values, so they are copied from the original; without this
    // the built document would lose its quote status, its conversion link and its repeat link.
    if (original) {
        document.quoteStatus = original->quoteStatus;
        document.convertedTo = original->convertedTo;
        document.repeatID = original->repeatID;
    }
    if (planOn && canPlan()) {
        PaymentPlan plan;
        plan.billing = billing;
        for (const TermRow& row : terms) {
            const std::optional<Decimal> amount = NumberInput::parse(row.amount, locale);
            if (!amount) return std::nullopt;
            PaymentTerm term{row.id, row.dueDate, *amount};
            if (!row.label.empty()) term.label = row.label;
            // A TermRow holds just a billed flag, so the billing date and the entry are fetched
            // from the original's term with the same id. A row added in the editor finds no match
            // and stays unbilled.
            if (original && original->plan) {
                for (const PaymentTerm& before : original->plan->terms) {
                    if (before.id != row.id) continue;
                    term.billedOn = before.billedOn;
                    term.entryID = before.entryID;
                    break;
                }
            }
            plan.terms.push_back(std::move(term));
        }
        if (plan.terms.empty()) return std::nullopt;
        // The plan overrides the form's due date: terms due 1 March, 1 April and 1 May make the
        // document due 1 May. This must be read before the plan is moved from on the next line.
        document.dueDate = plan.ordered().back().dueDate;
        document.plan = std::move(plan);
    }
    return document;
}

// True without a plan, false while the document cannot be built. The comparison is exact: three
// terms of 33.33 against a total of 100.00 sum to 99.99 and fail.
bool EditorForm::planAddsUp(const Workspace& books) const {
    if (!planOn || !canPlan()) return true;
    const std::optional<BusinessDocument> document = built(books);
    if (!document || !document->hasPlan()) return false;
    return document->plan->sum() == document->total(taxCodesOf(books));
}

EditorDerived EditorForm::derive(const Workspace& books) const {
    EditorDerived derived;
    derived.built = built(books);
    derived.linesDocument = linesDocument();
    const std::vector<TaxCode> codes = taxCodesOf(books);
    if (derived.linesDocument) derived.builtTotal = derived.linesDocument->total(codes);
    derived.numbersOnIssue = numbersOnIssue();
    derived.nextOnIssue = nextOnIssue(books);
    derived.numberTaken = numberTaken(books);
    derived.isNew = isNew(books);
    derived.canPlan = canPlan();
    derived.showsDiscount = showsDiscount();
    // Same rule as planAddsUp(), but on the document built above, so the texts are not parsed
    // again. Without a plan the field keeps its default of true.
    if (planOn && canPlan()) {
        derived.planAddsUp = derived.built && derived.built->hasPlan() &&
                             derived.built->plan->sum() == derived.built->total(codes);
    }
    return derived;
}

std::optional<std::string> EditorForm::converted(const Workspace& books, const Decimal& amount) const {
    if (currency == books.reporting) return std::nullopt;
    const std::optional<Decimal> typed = typedRate();
    if (!typed || *typed <= Decimal()) return std::nullopt;
    // The rate counts document currency per unit of reporting currency, hence the division: 110.00
    // at a rate of 1.1 shows as 100.00. The test above also keeps a zero rate from becoming the
    // divisor.
    const Decimal value = (amount / *typed).rounded(books.reporting.minorUnits(), RoundingMode::plain);
    return Format::money(value, books.reporting);
}

bool EditorForm::changedSinceOpened(const Workspace& books) const {
    if (!original) return false;
    const BusinessDocument* now = storedDocument(books, original->id);
    // A document that was not in the books at opening counts as changed once its id turns up
    // there. One that was stored counts as changed when it differs or is gone, so a deletion
    // satisfies this and removedSinceOpened.
    if (!openedCopy) return now != nullptr;
    return !now || !(*now == *openedCopy);
}

bool EditorForm::removedSinceOpened(const Workspace& books) const {
    return openedCopy && !storedDocument(books, openedCopy->id);
}

void EditorForm::setIssueDate(const Workspace& books, LocalDate date) {
    const LocalDate before = issueDate;
    if (before == date) return;
    issueDate = date;
    // Outside draft mode the issue date changes alone; due date, number and rate stay as they are.
    if (mode != EditorMode::draft) return;
    // Due 31 March on an issue date of 1 March is 30 days; moving the issue date to 10 March makes
    // it due 9 April. The old date is needed here, which is why it is saved before the assignment.
    dueDate = date.addingDays(editorDays(before, dueDate));
    if (credited) return;
    renumberOn(books, before, date);
    // When no refreshed rate comes back, the typed text stays untouched.
    if (const std::optional<Decimal> refreshed = refreshedRate(books.rates, currency, typedRate(), before, date))
        rate = NumberInput::exact(*refreshed, locale, 0);
}

void EditorForm::setContact(const Workspace& books, const std::optional<Uuid>& id) {
    if (id == contactID) return;
    contactID = id;
    // A stored document takes the new contact but keeps its currency, due date and brand.
    if (!isNew(books)) return;
    const Contact* contact = contactIn(books, id);
    if (!contact) return;
    // Each default is applied only if the contact has one; otherwise the form's current value
    // stays. Going through setCurrency and setBrand also updates the rate and the number.
    if (contact->currency) setCurrency(books, *contact->currency);
    if (contact->paymentTermsDays) dueDate = issueDate.addingDays(*contact->paymentTermsDays);
    if (kind == DocumentKind::invoice) {
        if (const std::optional<Uuid> brand = usualBrand(books, id)) setBrand(books, brand);
    }
}

// Replaces whatever rate was typed. Line and term amounts keep their texts and are not converted.
void EditorForm::setCurrency(const Workspace& books, const CurrencyCode& code) {
    if (code == currency) return;
    currency = code;
    rate = rateText(books, code, issueDate, locale);
}

void EditorForm::setBrand(const Workspace& books, const std::optional<Uuid>& id) {
    if (id == brandID) return;
    const std::optional<Uuid> before = brandID;
    brandID = id;
    // brandID already holds the new brand, so the old one has to be passed along to find its
    // prefix.
    renumberFrom(books, before, id);
}

void EditorForm::renumberOn(const Workspace& books, LocalDate before, LocalDate after) {
    if (before.year() == after.year()) return;
    // With the edited document left in, its own number would count as used and the proposal for
    // the old date could move past it, so the comparison below would miss.
    const Workspace copy = withoutOriginal(books, original);
    const auto next = [&](LocalDate date) {
        if (isQuote()) return nextQuoteNumber(copy, date).value_or("");
        return nextDocumentNumber(copy, kind, kind == DocumentKind::invoice ? brandID : std::nullopt, date)
            .value_or("");
    };
    // Replaces the number only if it is still exactly what would be proposed for the old date; a
    // number the user chose is kept.
    if (number == next(before)) number = next(after);
}

void EditorForm::renumberFrom(const Workspace& books, const std::optional<Uuid>& before,
                              const std::optional<Uuid>& after) {
    if (mode != EditorMode::draft || isQuote() || credited || kind != DocumentKind::invoice) return;
    // Prefix of invoices without a brand, also used when the old brand is no longer in the books.
    std::string prefix = books.numbering.invoices.prefix;
    if (before) {
        for (const Brand& brand : books.brands) {
            if (brand.id == *before) {
                prefix = brand.prefix;
                break;
            }
        }
    }
    // A number outside the old prefix was typed by hand or belongs to another series, so it stays.
    if (!number.starts_with(prefix)) return;
    const Workspace copy = withoutOriginal(books, original);
    number = nextDocumentNumber(copy, DocumentKind::invoice, after, issueDate).value_or("");
}

void EditorForm::addLine() {
    const std::optional<Uuid> account = lines.empty() ? std::nullopt : lines.back().accountID;
    const std::optional<Uuid> tax = lines.empty() ? std::nullopt : lines.back().taxCodeID;
    lines.push_back(EditorLine::blank(account, tax));
}

// May leave the form without lines; an unknown id removes nothing.
void EditorForm::removeLine(const Uuid& id) {
    std::erase_if(lines, [&](const EditorLine& line) { return line.id == id; });
}

void EditorForm::setPlanOn(const Workspace& books, bool on) {
    if (on == planOn) return;
    planOn = on;
    // Switching off keeps the rows, so switching on again brings back the same plan instead of a
    // new split.
    if (!on || !terms.empty()) return;
    // Keeps the first term from falling before the issue date when the split is made.
    firstDue = std::max(firstDue, issueDate);
    spreadEvenly(books);
}

void EditorForm::spreadEvenly(const Workspace& books) {
    const std::optional<BusinessDocument> document = linesDocument();
    // Returns before the rows are cleared, so an unreadable line does not cost the user the
    // existing plan.
    if (!document) return;
    const Decimal total = document->total(taxCodesOf(books));
    const PaymentPlan plan = evenPlan(total, termCount, firstDue, interval, currency, billing);
    terms.clear();
    for (const PaymentTerm& term : plan.terms)
        terms.push_back(TermRow{term.id, term.dueDate, groupedAmount(term.amount, currency, locale), "", false});
}

void EditorForm::addTerm() {
    // Counts from the last row in the list, which need not have the latest date. With no rows, the
    // new one falls one interval after firstDue, not on it.
    const LocalDate base = terms.empty() ? firstDue : terms.back().dueDate;
    LocalDate due = base;
    switch (interval) {
    case PlanInterval::week: due = base.addingDays(7); break;
    case PlanInterval::twoWeeks: due = base.addingDays(14); break;
    case PlanInterval::month: due = base.addingMonths(1); break;
    case PlanInterval::quarter: due = base.addingMonths(3); break;
    }
    // The amount starts empty, so built gives none until one is typed.
    terms.push_back(TermRow{Uuid::random(), due, "", "", false});
}

void EditorForm::removeTerm(const Uuid& id) {
    std::erase_if(terms, [&](const TermRow& row) { return row.id == id; });
}

void saveDraftBody(Workspace& books, const BusinessDocument& document, bool issueIt, LocalDate today) {
    // Storing comes first because issue receives just the id and has to find the document in the
    // books. Terms are billed last, once the document is issued.
    saveDocument(books, document);
    if (!issueIt) return;
    issue(books, document.id);
    (void)billDueTerms(books, today);
}

void saveIssuedBody(Workspace& books, const BusinessDocument& document, EditorMode mode, LocalDate today) {
    // Every mode other than correct ends in editDetails, so a draft belongs in saveDraftBody
    // instead.
    if (mode == EditorMode::correct) {
        correct(books, document);
        (void)billDueTerms(books, today);
    } else {
        editDetails(books, document);
    }
}

} // namespace kelvo
