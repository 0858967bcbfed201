/*
 * Turns the editor's form, the figures derived from it and the books into translated texts, flags
 * and options for the screen, without changing any of them. The form says what is edited and in
 * which mode, the derived part what could be built from the typed lines, and the books supply
 * contacts, accounts and current balances. Where the derived figures are missing, the summary,
 * totals and plan check are left out rather than shown in part. The look of the printed page comes
 * from a supplied function, with a plain look to fall back on.
 */
#include "app/views/documents/model/EditorTexts.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/documents/model/ModelSupport.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/TemplateName.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/documents/UsualBrand.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Account.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"

namespace kelvo {

using namespace ModelSupport;

namespace {

// The books' copy of a document the form holds, else the form's own.
const BusinessDocument& current(const Workspace& books, const BusinessDocument& held) {
    // The form keeps the document as it was when taken in, so payments or credits recorded since
    // are seen only in the books' copy. The result refers into either argument: it must not
    // outlive them, nor be kept across a change to the books' documents.
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, held.id);
    return at ? books.documents[*at] : held;
}

} // namespace

namespace EditorTexts {

QString title(const EditorForm& form, const EditorDerived& derived) {
    const bool invoice = form.kind == DocumentKind::invoice;
    // A credit is asked for first because it is named after the document it credits, not after its
    // own number.
    if (form.credited)
        return invoice ? tr("Credit note for %@", form.credited->number) : tr("Vendor credit for %@", form.credited->number);
    // An existing quote must have its original set, as it is read here without a check. The last
    // line of this method does check, and leaves the number empty.
    if (form.isQuote()) return derived.isNew ? tr("New quote") : tr("Edit %@", form.original->number);
    if (derived.isNew) return invoice ? tr("New invoice") : tr("New bill");
    return tr("Edit %@", form.original ? form.original->number : std::string());
}

QString subtitle(const EditorForm& form, const Workspace& books) {
    if (form.credited) {
        const BusinessDocument& credited = current(books, *form.credited);
        return tr("Takes money off %@. Up to %@ can be credited; if more was paid, a refund becomes due.",
                  credited.number, money(creditable(books, credited), credited.currency));
    }
    if (form.isQuote()) return tr("A quote isn’t in your books. When the customer says yes, turn it into an invoice.");
    // Once a document is issued, the line names its contact and issue date as stored in the
    // original, so it does not follow what is being typed. A contact that is not found leaves its
    // part empty.
    if (form.original && form.mode != EditorMode::draft) {
        const Contact* contact = contactOf(books, form.original->contactID);
        return BidiText::joined({contact ? qs(contact->name) : QString(), tr("issued %@", longDate(form.original->issueDate))});
    }
    return form.kind == DocumentKind::invoice ? tr("Saved as a draft. Issue it to post it to your books.")
                                              : tr("Saved as a draft. Enter it to post it to your books.");
}

std::optional<QString> summary(const EditorForm& form, const EditorDerived& derived, const Workspace& books) {
    // Both are needed: the lines have to read, and a total must have come out of them.
    if (!derived.linesDocument || !derived.builtTotal) return std::nullopt;
    // Counts by the same rule as the opposite of isBlank(): with two filled lines and one where
    // just the quantity was touched, the text says "2 lines".
    const auto filled = std::count_if(form.lines.begin(), form.lines.end(), [](const EditorLine& line) {
        return !line.description.empty() || !line.price.empty();
    });
    QStringList parts;
    parts << (trn("%ld lines", "1 line", static_cast<std::int64_t>(filled)));
    parts << tr("Total %@", money(*derived.builtTotal, form.currency));
    // The booked amount is added only when the form can give a converted one. It is isolated so
    // that the sign and figure keep their order inside right-to-left text.
    if (const std::optional<std::string> booked = form.converted(books, *derived.builtTotal))
        parts << FigureText::isolated(QStringLiteral("≈ ") + qs(*booked));
    return BidiText::joined(parts);
}

Footer footer(const EditorForm& form, const EditorDerived& derived, const Workspace& books) {
    Footer result;
    // The summary is filled in even when a problem is set below, so whoever shows the footer has
    // to let the problem win.
    result.summary = summary(form, derived, books);
    // The entry sheets say why a line keeps the save off; so does this one.
    if (std::any_of(form.lines.begin(), form.lines.end(),
                    [](const EditorLine& line) { return !line.isBlank() && !line.accountID; }))
        result.problem = tr("Pick an account for every line.");
    result.showsPreview = form.kind == DocumentKind::invoice;
    // The preview asks only for a built document. A taken number or a plan that does not add up
    // turns the issue button off but leaves the preview on.
    result.previewEnabled = derived.built.has_value();
    const bool builds = derived.built.has_value();
    switch (form.mode) {
    case EditorMode::details:
        // Amounts are locked in details mode, so the plan is not checked here. A correction can
        // change them and therefore also needs the plan to add up.
        result.buttons.push_back({tr("Save changes"), SaveAction::saveIssued, true, builds, true});
        break;
    case EditorMode::correct:
        result.buttons.push_back(
            {tr("Save correction"), SaveAction::saveIssued, true, builds && derived.planAddsUp, true});
        break;
    case EditorMode::draft: {
        // A quote's one save is its sheet's main button, and Ctrl+Return presses it.
        const bool quote = form.isQuote();
        // The quote flag is passed twice, as primary and as default action: for a quote this is
        // the main button, for other drafts the issue button added below takes both roles. A plan
        // that does not add up does not stop a draft from being saved, but a number already in use
        // does.
        result.buttons.push_back({quote ? tr("Save quote") : tr("Save draft"), SaveAction::saveDraft, quote,
                                  builds && !derived.numberTaken, quote});
        if (quote) break;
        // The title takes its number from the same derived value as the number field's caption, so
        // the two agree.
        const std::optional<std::string> named = numberOnIssue(form, derived);
        QString title;
        if (form.kind == DocumentKind::invoice) {
            if (form.credited)
                title = named ? tr("Issue as %@", *named) : tr("Issue credit note");
            else
                title = named ? tr("Save & issue as %@", *named) : tr("Save & issue");
        } else {
            title = form.credited ? tr("Enter vendor credit") : tr("Save & enter");
        }
        // Issuing asks for the most: a built document, a plan that adds up and a free number. With
        // a total of 100.00 and terms of 90.00, the draft can still be saved but this button stays
        // off.
        result.buttons.push_back({title, SaveAction::saveAndIssue, true,
                                  builds && derived.planAddsUp && !derived.numberTaken, true});
        break;
    }
    }
    return result;
}

std::optional<std::string> numberOnIssue(const EditorForm& form, const EditorDerived& derived) {
    // The typed text is tested as it stands, so even a single blank counts as a number typed by
    // the user and the button stops naming one. An open but still empty number field does not
    // matter here, unlike in numberField().
    if (form.mode != EditorMode::draft || form.isQuote() || !derived.numbersOnIssue || !form.number.empty())
        return std::nullopt;
    return derived.nextOnIssue;
}

std::optional<QString> issuedAsAnother(const std::optional<std::string>& named, const std::string& given) {
    if (!named || named->empty() || given.empty() || *named == given) return std::nullopt;
    // The number the document got fills the first place and the one the button had named the
    // second; swapped, the message would report the wrong number as issued.
    return tr("Issued as %@: %@ was taken meanwhile.", given, *named);
}

QString failureTitle(const BusinessDocument& document) {
    return tr("Couldn’t save %@", document.number.empty() ? tr("Draft") : qs(document.number));
}

std::optional<Notice> notice(const EditorForm& form, const Workspace& books) {
    // Past this point two modes remain: a correction returns early with its own text, and details
    // mode falls through to the notice about locked amounts.
    if (form.mode == EditorMode::draft) return std::nullopt;
    const bool invoice = form.kind == DocumentKind::invoice;
    const std::string number = form.original ? form.original->number : std::string();
    Notice result;
    if (form.mode == EditorMode::correct) {
        result.symbol = QStringLiteral("clock.arrow.circlepath");
        result.title = invoice ? tr("Correct an issued invoice") : tr("Correct an issued bill");
        result.body = tr("Saving posts a corrected entry and voids the old one. %@ keeps its number, and you can undo "
                         "it from Activity. The PDF updates too.",
                         number);
        return result;
    }
    result.symbol = QStringLiteral("lock");
    result.title = tr("Amounts are locked");
    result.body = invoice ? tr("%@ has payments or credits. You can still change descriptions, notes and dates to "
                               "come. To change an amount, remove the payment first or issue a credit note.",
                               number)
                          : tr("%@ has payments or credits. You can still change descriptions, notes and dates to "
                               "come. To change an amount, remove the payment first or enter a vendor credit.",
                               number);
    // Measured on the books' copy, so the button goes away once the document has been credited in
    // full, even if the form was opened before that.
    if (form.original && creditable(books, current(books, *form.original)) > Decimal())
        result.creditTitle = invoice ? tr("Credit note…") : tr("Vendor credit…");
    return result;
}

NumberField numberField(const EditorForm& form, const EditorDerived& derived) {
    NumberField field;
    const bool draft = form.mode == EditorMode::draft;
    // The "Draft" box gives way to the text field as soon as typing starts or a number is present.
    field.onIssue = derived.numbersOnIssue && draft && form.number.empty() && !form.typingNumber;
    field.caption = tr("Will be %@ on issue", derived.nextOnIssue);
    // Concerns the text field alone, so it may be on together with onIssue for a new draft. An
    // existing draft that has a number and is not being typed in gets no "Automatic".
    field.showsAutomatic = derived.numbersOnIssue && draft && (form.typingNumber || derived.isNew);
    field.placeholder = derived.numbersOnIssue ? qs(derived.nextOnIssue) : QString();
    field.inputEnabled = draft;
    // The message shows the number without surrounding blanks: typing " 0103 " reports 0103 as
    // used.
    if (draft && derived.numberTaken)
        field.takenMessage = tr("%@ is already used", std::string(trimmingSpacesAndTabs(form.number)));
    field.width = derived.numbersOnIssue && draft ? 150 : 120;
    return field;
}

QString contactLabel(const EditorForm& form) { return form.kind == DocumentKind::invoice ? tr("Customer") : tr("Vendor"); }

QString dateLabel(const EditorForm& form) {
    if (form.credited) return tr("Credit date");
    return form.isQuote() ? tr("Date") : tr("Issued");
}

QString dueLabel(const EditorForm& form) { return form.isQuote() ? tr("Valid until") : tr("Due"); }

QString dueCaption(const EditorForm& form) {
    // The sign picks the wording: issued on 5 March and due on 20 March is 15, "in 15 days"; due
    // on 3 March is -2, which is negated below so that the text reads "2 days before".
    const std::int64_t days = editorDays(form.issueDate, form.dueDate);
    if (days > 0) return trn("in %ld days", "in 1 day", days);
    if (days < 0) return trn("%ld days before", "1 day before", -days);
    return tr("same day");
}

QString dueChipsUnit() {
    // Reads the last preset directly, so the word follows a change to the list. The list must not
    // be empty and must keep its largest value last.
    return trn("days [terms]", "day", std::end(duePresets)[-1]);
}

bool dueCaptionIsMenu(const EditorForm& form) {
    return form.kind != DocumentKind::bill && form.mode != EditorMode::details;
}

// A plan that is switched on hides the field only while the form can have one; otherwise the due
// date would have no place to be entered.
bool showsDueField(const EditorForm& form) { return !form.credited && !(form.planOn && form.canPlan()); }

std::vector<SelectOption<std::optional<Uuid>>> contactOptions(const EditorForm& form, const Workspace& books,
                                                             const LookOf& look) {
    std::vector<SelectOption<std::optional<Uuid>>> options;
    const bool invoice = form.kind == DocumentKind::invoice;
    for (const Contact& contact : books.contacts) {
        const bool fits = contact.kind == Contact::Kind::both ||
                          contact.kind == (invoice ? Contact::Kind::customer : Contact::Kind::vendor);
        if (!fits) continue;
        // With no contact chosen the comparison is unequal for each contact, so all archived ones
        // are left out. The chosen one has to stay, or the picker would have no entry for the
        // form's current value.
        if (contact.isArchived && form.contactID != contact.id) continue;
        SelectOption<std::optional<Uuid>> option;
        option.value = contact.id;
        option.label = contact.name;
        if (!invoice) {
            // Bills skip the page look altogether, and a contact without a currency gets no second
            // line.
            if (contact.currency) option.subtitle = contact.currency->rawValue();
        } else if (look) {
            const CurrencyCode currency = contact.currency.value_or(books.reporting);
            // Uses the contact's own currency and usual brand, not those now set in the form, so
            // the row shows what choosing this contact would bring. The function runs once for
            // each contact that fits, and an empty one leaves the second lines out.
            const PaperLook page = look(contact.id, currency, usualBrand(books, contact.id));
            option.subtitle =
                BidiText::joined({qs(nativeName(page.language)), qs(currency.rawValue()), qs(page.sample)}).toStdString();
        }
        options.push_back(std::move(option));
    }
    return options;
}

std::vector<SelectOption<std::optional<Uuid>>> brandOptions(const Workspace& books) {
    std::vector<SelectOption<std::optional<Uuid>>> options;
    SelectOption<std::optional<Uuid>> business;
    // This entry keeps its value unset, which stands for the business itself. Without a template
    // of its own it is labelled with the classic one.
    business.label =
        BidiText::joined({qs(books.name), templateName(books.profile.invoiceTemplate.value_or(InvoiceTemplate::classic))})
            .toStdString();
    options.push_back(std::move(business));
    for (const Brand& brand : books.brands) {
        SelectOption<std::optional<Uuid>> option;
        option.value = brand.id;
        option.label = BidiText::joined({qs(brand.name), templateName(brand.templateDesign)}).toStdString();
        options.push_back(std::move(option));
    }
    return options;
}

std::vector<SelectOption<std::optional<Uuid>>> accountOptions(const Workspace& books, DocumentKind kind,
                                                             const std::optional<Uuid>& current) {
    const AccountType type = kind == DocumentKind::invoice ? AccountType::income : AccountType::expense;
    std::vector<SelectOption<std::optional<Uuid>>> options;
    for (const Account& account : books.accounts) {
        if (account.type != type) continue;
        // The account already on the line stays on offer after it is archived, so that opening an
        // old document does not lose it. It must still be of the right type, as that check comes
        // first.
        if (account.isArchived && current != account.id) continue;
        SelectOption<std::optional<Uuid>> option;
        option.value = account.id;
        option.label = account.displayName();
        options.push_back(std::move(option));
    }
    return options;
}

std::vector<SelectOption<std::optional<Uuid>>> taxOptions(const Workspace& books) {
    std::vector<SelectOption<std::optional<Uuid>>> options;
    // The unset value matches a line whose tax code is absent.
    SelectOption<std::optional<Uuid>> none;
    none.label = tr("No tax").toStdString();
    options.push_back(std::move(none));
    for (const TaxCode& code : books.taxCodes) {
        SelectOption<std::optional<Uuid>> option;
        option.value = code.id;
        option.label = code.code;
        options.push_back(std::move(option));
    }
    return options;
}

QString cardAmountText(const EditorLine& line, const CurrencyCode& currency, const Locale& locale) {
    const std::optional<Decimal> amount = cardAmount(line, currency, locale);
    return amount ? qs(groupedAmount(*amount, currency, locale)) : QStringLiteral("—");
}

// Asks the same reader as EditorLine::figures(), so a discount drawn as wrong is one that also
// keeps its line from being read.
bool discountInvalid(const EditorLine& line, const Locale& locale) { return !parseDiscount(line.discount, locale); }

std::vector<TotalRow> totals(const EditorForm& form, const EditorDerived& derived, const Workspace& books) {
    std::vector<TotalRow> rows;
    if (!derived.linesDocument) return rows;
    const BusinessDocument& lines = *derived.linesDocument;
    // One set of codes serves the tax, the total and the credited document's billed total, so the
    // rows are worked out on the same rates.
    const std::vector<TaxCode> codes = taxCodesOf(books);
    // The cards show each line after its discount, so the subtotal is their sum: the discounts
    // are said under it, never taken off a second time.
    const Decimal discount = discountTotal(lines);
    TotalRow subtotal{tr("Subtotal"), money(lines.subtotal(), form.currency)};
    // A line of 100.00 with 10% off gives a subtotal of 90.00 and, under it, "After 10.00 of
    // discounts".
    if (!discount.isZero()) subtotal.sub = tr("After %@ of discounts", money(discount, form.currency));
    rows.push_back(std::move(subtotal));
    rows.push_back({tr("Tax"), money(lines.tax(codes), form.currency)});
    const Decimal total = lines.total(codes);
    // A credit note's total is the credit it gives, not the credit side of an entry.
    const QString word = form.credited ? trc("Credit", "the total of a credit note") : tr("Total");
    rows.push_back({word + QStringLiteral(" (") + qs(form.currency.rawValue()) + QStringLiteral(")"),
                    money(total, form.currency), true});
    if (const std::optional<std::string> booked = form.converted(books, total))
        rows.push_back({tr("Booked"), FigureText::isolated(QStringLiteral("≈ ") + qs(*booked))});
    if (form.credited) {
        const BusinessDocument& credited = current(books, *form.credited);
        // What is open before this credit: the billed total less payments and earlier credits, or
        // zero if the credited document is itself a credit note.
        const Decimal before = credited.isCreditNote() ? Decimal()
                                                       : credited.billedTotal(codes) - credited.amountPaid() -
                                                             credited.amountCredited();
        // Billed 500.00, paid 200.00 and credited 50.00 leave 250.00 open; a new credit of 100.00
        // shows 150.00. A credit of 300.00 would give -50.00, which is shown as zero because
        // nothing is owed any more. The subtraction converts nothing, so both amounts must be in
        // one currency.
        rows.push_back({tr("Still owed after"), money(std::max(before - total, Decimal()), credited.currency)});
    }
    return rows;
}

std::optional<Decimal> planTotal(const EditorDerived& derived) {
    // A total of zero or below cannot be split into terms, so planCheck() then says nothing
    // either.
    if (!derived.builtTotal || *derived.builtTotal <= Decimal()) return std::nullopt;
    return derived.builtTotal;
}

std::optional<PlanCheck> planCheck(const EditorForm& form, const EditorDerived& derived) {
    const std::optional<Decimal> total = planTotal(derived);
    if (!total) return std::nullopt;
    Decimal sum;
    for (const TermRow& row : form.terms) {
        // A term whose amount does not read adds nothing, so the check goes on while the user
        // types. For a total of 1000.00, terms of 400.00, 350.00 and an empty one sum to 750.00
        // and show as 250.00 short.
        if (const std::optional<Decimal> amount = NumberInput::parse(row.amount, form.locale)) sum += *amount;
    }
    const Decimal diff = *total - sum;
    // The match is exact, with no tolerance: three terms of 33.33 against 100.00 still leave 0.01
    // short. This gives only the text; the save buttons go by the derived planAddsUp.
    if (diff.isZero())
        return PlanCheck{QStringLiteral("checkmark.circle"), tr("Adds up to %@", money(*total, form.currency)),
                         ColorRole::positive};
    if (diff > Decimal())
        return PlanCheck{QStringLiteral("exclamationmark.triangle"),
                         tr("%@ short of the total %@", money(diff, form.currency), money(*total, form.currency)),
                         ColorRole::warning};
    // The difference is negative here and is negated so that the text names a plain amount: terms
    // of 1050.00 against 1000.00 read as 50.00 over.
    return PlanCheck{QStringLiteral("exclamationmark.triangle"),
                     tr("%@ over the total %@", money(-diff, form.currency), money(*total, form.currency)),
                     ColorRole::warning};
}

QString intervalName(PlanInterval interval) {
    switch (interval) {
    case PlanInterval::week: return tr("Week");
    case PlanInterval::twoWeeks: return tr("2 weeks");
    case PlanInterval::month: return tr("Month");
    case PlanInterval::quarter: return tr("Quarter");
    }
    // Reached only by a value outside the named intervals. Leaving out a default case lets
    // compilers warn when an interval is added without a name.
    return tr("Month");
}

std::optional<std::string> paperSource(const EditorForm& form, const Workspace& books) {
    const Contact* contact = contactOf(books, form.contactID);
    // A language set in the form means the contact no longer decides it, so no source is named.
    if (!contact || form.language) return std::nullopt;
    if (contact->documentLanguage || (contact->currency && *contact->currency == form.currency))
        return tr("Language and currency come from %@’s contact.", contact->name).toStdString();
    return std::nullopt;
}

bool isPlain(const PaperLook& look) {
    // All three must hold: a page in the interface language is still not plain if its currency
    // differs from the reporting one.
    return resolved(look.language) == L10n::language() && look.currency == look.reporting &&
           !look.separatorsOverridden;
}

PaperStrip paperStrip(const EditorForm& form, const Workspace& books, const PaperLook& look) {
    PaperStrip strip;
    strip.overridden = look.separatorsOverridden;
    // Changed separators are checked first, because isPlain() is false for them as well and they
    // would otherwise get the milder info tint.
    strip.tint = strip.overridden ? PaperStrip::Tint::warning
                                  : (isPlain(look) ? PaperStrip::Tint::none : PaperStrip::Tint::info);
    // Compares the form's currency, not the look's, with the reporting one.
    strip.showsRateLine = form.currency != books.reporting;
    if (look.hint) strip.hint = qs(*look.hint);
    strip.sample = qs(look.sample);
    return strip;
}

} // namespace EditorTexts

PaperLook plainLook(const Workspace& books, const CurrencyCode& currency) {
    PaperLook look;
    look.language = L10n::language();
    look.currency = currency;
    look.reporting = books.reporting;
    // The sample is large enough to show grouping: 1234567 for a currency without minor units,
    // such as the yen, otherwise 123456 with exponent -2, which is 1234.56.
    const Decimal sample = currency.minorUnits() == 0 ? Decimal(1234567) : Decimal::fromParts(false, 123456, -2);
    look.sample = Format::money(sample, currency);
    return look;
}

PaperLook lookOf(const DocumentPaperParts& parts, const Workspace& books, const std::optional<std::string>& language,
                 const std::optional<Uuid>& contactID, const CurrencyCode& currency,
                 const std::optional<Uuid>& brandID, const std::optional<std::string>& source, bool quote) {
    // The function may be unset. The fallback then uses just the books and the currency, so a
    // requested language, contact or brand has no effect on the look.
    if (parts.look) return parts.look(books, language, contactID, currency, brandID, source, quote);
    return plainLook(books, currency);
}

} // namespace kelvo
