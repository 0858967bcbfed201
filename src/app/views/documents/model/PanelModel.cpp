/*
 * Turns one document and the state of its books into the values a detail panel shows: title,
 * status, notice, facts, lines, plan, payments, buttons and questions. The functions keep no state
 * and change nothing in the books; they read the books through the inputs or a reference, and the
 * tax codes are derived anew from the books where amounts are needed. The private helpers at the
 * top settle what is owed, whether a refund is due and which journal entry belongs to an id, and
 * the sections build on them, so figures and buttons agree. Many functions are chains of cases in
 * which the first match wins, so the order of the tests carries meaning.
 */
#include "app/views/documents/model/PanelModel.h"

#include <QStringList>

#include <algorithm>
#include <set>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/documents/model/EditorLines.h"
#include "app/views/documents/model/ModelSupport.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentCorrection.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentLists.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/ledger/JournalIndex.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"

namespace kelvo {

using namespace ModelSupport;

namespace PanelModel {

// Every action not listed counts as a change, so a new one is treated as changing the books until
// it is named here.
bool changesBooks(PanelAction action) {
    switch (action) {
    case PanelAction::openConverted:
    case PanelAction::paymentRequest:
    case PanelAction::emailReminder: return false;
    default: return true;
    }
}

namespace {

// A plain number with exactly `decimals` decimals, grouped, without a currency sign.
QString plainNumber(const Decimal& value, int decimals) {
    // Written from the digits, without a number formatter per amount: a panel of many payments
    // writes many of them.
    const Locale locale = Format::state().locale;
    // The digits are taken without their sign, which the value itself supplies below. For -1234.5
    // with two decimals they are "1234.5", the sign is "-" and the fraction "5" is filled up to
    // "50"; the locale's decimal mark and its grouping come last.
    const std::string digits = value.rounded(decimals, RoundingMode::plain).magnitude().toString();
    const std::size_t point = digits.find('.');
    // The sign depends on the rounded value, so a small negative amount that rounds to zero does
    // not show as "-0.00".
    std::string text = value.isNegative() && !value.rounded(decimals, RoundingMode::plain).isZero() ? "-" : "";
    // A whole number has no point: find gives npos, and substr then takes the entire text.
    text += digits.substr(0, point);
    if (decimals > 0) {
        std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
        // Pads with zeros on the right. A whole number starts from an empty fraction and gets "00"
        // at two decimals.
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        text += NumberInput::decimalMark(locale) + fraction;
    }
    return qs(NumberInput::grouped(text, decimals, locale, true));
}
// Whole values are written without decimals and others with two: 3 stays "3", while 2.5 becomes
// "2.50". A finer value such as 0.125 is therefore shown rounded.
int wholeOrTwo(const Decimal& value) { return value.rounded(0, RoundingMode::plain) == value ? 0 : 2; }

// Finds a journal entry through the index instead of a scan. The pointer leads into books.entries,
// so it holds only as long as that vector is left unchanged; an empty or unknown id gives null.
const JournalEntry* entryOf(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, *id);
    return at ? &books.entries[*at] : nullptr;
}

// What is still unpaid: with a total of 100, 60 paid and 10 credited it is 30. A credit note is
// never owed and gives zero. The result is not clamped, so payments and credits above the total
// make it negative; callers test isOpen or compare it with zero before they show it.
Decimal balance(const BusinessDocument& document, std::span<const TaxCode> codes) {
    if (document.isCreditNote()) return Decimal();
    return document.total(codes) - document.amountPaid() - document.amountCredited();
}

// Looks from a credit note to the document it reduces, and is true when that document now has a
// refund due. The footer relies on it to let the refund be recorded from the credit note. If the
// reduced document is not in the books, the answer is false.
bool creditedOwesRefund(const BusinessDocument& document, const Workspace& books, std::span<const TaxCode> codes) {
    if (!document.isCreditNote()) return false;
    const BusinessDocument* credited = documentWith(books, document.creditFor);
    return credited && refundDue(*credited, codes) > Decimal();
}

// An address that is set but empty counts as none, as does a document without a known contact.
bool hasEmail(const Workspace& books, const BusinessDocument& document) {
    const Contact* contact = contactOf(books, document.contactID);
    return contact && contact->email && !contact->email->empty();
}

// The due phrase of a status line, with its symbol and colour.
struct DuePhrase {
    QString text;
    QString symbol;
    ColorRole role;
};
// Takes the days from today to the due date. A negative count means late, and its sign is turned
// for the text: -3 reads "3 days late", 0 reads "today" and 1 reads "in 1 day".
DuePhrase duePhrase(std::int64_t days) {
    if (days < 0)
        return {trn("%ld days late", "1 day late", -days), QStringLiteral("exclamationmark.circle"),
                ColorRole::negative};
    const QString symbol = QStringLiteral("calendar.badge.clock");
    if (days == 0) return {tr("today"), symbol, ColorRole::warning};
    return {trn("in %ld days", "in 1 day", days), symbol, ColorRole::warning};
}

} // namespace

// Open means issued, not a credit note and not yet paid. The large figure, the plan, the payments
// card and the footer all branch on this one test, so a change here moves all of them together.
bool isOpen(const BusinessDocument& document, std::span<const TaxCode> codes) {
    return document.status == DocumentStatus::issued && !document.isCreditNote() && !isPaid(document, codes);
}

Header header(const BusinessDocument& document, const std::vector<Uuid>& order) {
    Header result;
    result.number = numberText(document);
    if (document.isQuote() || document.isCreditNote()) {
        result.badge = tr(documentTitle(document));
        result.badgeSymbol = document.isQuote() ? QStringLiteral("doc.text") : QStringLiteral("doc.badge.minus");
    }
    // The neighbours come from the order the caller gives. The first document has no previous one,
    // the last has no next one, and a document missing from the list has neither, so the iterator
    // is never moved outside the list.
    const auto at = std::find(order.begin(), order.end(), document.id);
    if (at != order.end()) {
        if (at != order.begin()) result.previous = *(at - 1);
        if (at + 1 != order.end()) result.next = *(at + 1);
    }
    return result;
}

// Picks the amount shown large in the title. A refund due comes first, then what an open document
// still asks for, and otherwise the total. With a payment plan that is the open part of the next
// term alone: if 100 of a remaining 200 belongs to the next term, 100 is shown.
Decimal bigFigure(const BusinessDocument& document, std::span<const TaxCode> codes) {
    const Decimal refund = refundDue(document, codes);
    if (refund > Decimal() && !document.isCreditNote()) return refund;
    if (isOpen(document, codes)) {
        if (document.hasPlan()) {
            // A plan without a next term falls through to the whole balance.
            if (const std::optional<Installment> next = nextInstallment(document, codes)) return next->open;
        }
        return balance(document, codes);
    }
    return document.total(codes);
}

// The rate counts units of the document's currency for one unit of the reporting currency. To keep
// both sides at one or more, a rate below one is turned round: 0.8 reads "1 = 1.25", with the
// document's currency on the left, while 4 reads "4 = 1". The rate must be above zero because of
// the division, which titleBlock checks before it calls.
QString rateText(const Decimal& rate, const CurrencyCode& currency, const CurrencyCode& reporting) {
    // The whole equation reads left to right in a right-to-left sentence, its sides in order.
    if (rate < Decimal(1)) {
        return FigureText::isolated(money(Decimal(1), currency) + QStringLiteral(" = ") +
                                    money((Decimal(1) / rate).rounded(4, RoundingMode::plain), reporting));
    }
    return FigureText::isolated(money(rate, currency) + QStringLiteral(" = ") + money(Decimal(1), reporting));
}

namespace {

// Fills the status text, symbol and colour of the block and leaves its other fields alone. The
// cases are tried in a fixed order: quote state, voided, credit note, issued, and what remains is
// a draft. Each case returns, so a later one can rely on the earlier ones not being true.
void statusLine(TitleBlock& block, const BusinessDocument& document, const PanelInputs& inputs,
                std::span<const TaxCode> codes) {
    // The pointer to the books is read without a check here and in the other functions that take
    // the inputs, so the caller must set it.
    const Workspace& books = *inputs.books;
    const bool bill = document.kind == DocumentKind::bill;
    const auto set = [&](QString text, const char* symbol, ColorRole role) {
        block.status = std::move(text);
        block.statusSymbol = QString::fromLatin1(symbol);
        block.statusRole = role;
    };
    // Each of the three quote states returns, so a document with a quote state never gets to the
    // status tests further down.
    if (document.quoteStatus) {
        switch (*document.quoteStatus) {
        case QuoteStatus::declined: set(tr("Declined"), "xmark.circle", ColorRole::textTertiary); return;
        case QuoteStatus::open: {
            // Expiry is tested before the days are counted, so an expired quote is not described
            // as one with days left.
            if (isExpired(document, inputs.today)) {
                set(tr("Expired %@", shortDate(document.dueDate)), "clock", ColorRole::warning);
                return;
            }
            // The due date of a quote serves as its last valid day: a count of 0 reads "last day"
            // and 1 reads "1 day left".
            const std::int64_t days = daysBetween(inputs.today, document.dueDate);
            const QString left = days == 0 ? tr("last day") : (trn("%ld days left", "1 day left", days));
            set(tr("Awaiting reply · valid until %@ · %@", shortDate(document.dueDate), left), "doc.badge.clock",
                ColorRole::info);
            return;
        }
        case QuoteStatus::accepted:
            // When the document the quote became cannot be found in the books, the line falls back
            // to plain "Accepted".
            if (const BusinessDocument* made = documentWith(books, document.convertedTo))
                // The invoice is a draft until issued, with no number to name it by.
                set(made->number.empty() ? tr("Accepted · became a draft invoice") : tr("Accepted · became %@", made->number),
                    "checkmark.circle", ColorRole::positive);
            else
                set(tr("Accepted"), "checkmark.circle", ColorRole::positive);
            return;
        }
    }
    // Tested ahead of the credit note case, so a voided credit note reads as voided and no longer
    // as taking something off.
    if (document.status == DocumentStatus::voided) {
        set(tr("Voided · not owed, not in your books"), "nosign", ColorRole::textSecondary);
        return;
    }
    if (document.isCreditNote()) {
        const BusinessDocument* credited = documentWith(books, document.creditFor);
        // The dash stands in for the number when the reduced document is not in the books.
        const QString number = credited ? qs(credited->number) : QStringLiteral("—");
        if (bill)
            set(tr("Vendor credit · takes %@ off %@", money(document.total(codes), document.currency), number),
                "doc.badge.minus", ColorRole::info);
        else
            set(tr("Credits %@ · %@", number, shortDate(document.issueDate)), "doc.badge.minus", ColorRole::info);
        return;
    }
    if (document.status == DocumentStatus::issued) {
        // The refund is asked about before the paid test, so a document that meets both shows the
        // refund that is waiting and not "Paid in full".
        if (refundDue(document, codes) > Decimal()) {
            set(bill ? tr("Refund due to you") : tr("Refund due · you owe this back"), "arrow.uturn.backward",
                ColorRole::warning);
            return;
        }
        if (isPaid(document, codes)) {
            // A customer's payment is money received, a payment on a bill money paid out.
            if (document.payments.empty()) {
                set(bill ? tr("Paid in full") : trc("Paid in full", "money in"), "checkmark.circle",
                    ColorRole::positive);
            } else {
                // The payments are not taken to be in date order, so the latest date is searched
                // for. Calling front() is allowed because an empty list took the other branch,
                // which names no date.
                LocalDate latest = document.payments.front().date;
                for (const Payment& payment : document.payments) latest = std::max(latest, payment.date);
                set(bill ? tr("Paid in full on %@", longDate(latest))
                         : trc("Paid in full on %@", "money in", longDate(latest)),
                    "checkmark.circle", ColorRole::positive);
            }
            return;
        }
        // With a plan the next term sets the date, and so also the lateness and the colour: a
        // document due in June whose next term was due yesterday reads "1 day late". Without a
        // plan, or without a next term, the document's own due date counts.
        const std::optional<Installment> next = document.hasPlan() ? nextInstallment(document, codes) : std::nullopt;
        const LocalDate due = next ? next->dueDate : document.dueDate;
        const DuePhrase phrase = duePhrase(daysBetween(inputs.today, due));
        QString text;
        // The term wording needs a term number; a term without one uses the same text as a
        // document without a plan.
        if (next && next->term)
            text = tr("Term %ld of %ld · due %@ · %@", *next->term, next->count, shortDate(due), phrase.text);
        else if (bill)
            text = tr("Left to pay · due %@ · %@", shortDate(due), phrase.text);
        else
            text = tr("Left to collect · due %@ · %@", shortDate(due), phrase.text);
        block.status = text;
        block.statusSymbol = phrase.symbol;
        block.statusRole = phrase.role;
        return;
    }
    // A bill draft names its due date, an invoice draft the span between its two dates: 4 March to
    // 3 April reads as 30 days to pay.
    if (bill)
        set(tr("Draft · due %@ once entered", shortDate(document.dueDate)), "circle.dashed", ColorRole::textSecondary);
    else
        set(trn("Draft · %ld days to pay once issued", "Draft · 1 day to pay once issued",
                daysBetween(document.issueDate, document.dueDate)),
            "circle.dashed", ColorRole::textSecondary);
}

} // namespace

// Gathers the contact, the large figure, the rate note, the status line and the progress of
// payment. All amounts come from the same list of tax codes, so the figure, the bar and the line
// under it cannot rest on different rates.
TitleBlock titleBlock(const BusinessDocument& document, const PanelInputs& inputs) {
    const Workspace& books = *inputs.books;
    // The helpers take this list as a span, a view without ownership, so it has to stay alive and
    // unchanged until the last of them has returned.
    const std::vector<TaxCode> codes = taxCodesOf(books);
    TitleBlock block;
    const bool invoices = document.kind == DocumentKind::invoice;
    if (const Contact* contact = contactOf(books, document.contactID)) block.contact = qs(contact->name);
    else block.contact = invoices ? tr("No customer") : tr("No vendor");
    // Kept in a variable because the rate note further down converts this same amount; for an open
    // document it can be less than the total.
    const Decimal figure = bigFigure(document, codes);
    block.bigFigure = money(figure, document.currency);
    const Decimal refund = refundDue(document, codes);
    // Voided is tested before the refund, so a voided document is crossed out and grey even if a
    // refund would be counted for it.
    if (document.status == DocumentStatus::voided) {
        block.figureRole = ColorRole::textTertiary;
        block.struck = true;
    } else if (refund > Decimal() && invoices && !document.isCreditNote()) {
        block.figureRole = ColorRole::warning;
    }
    // The note is made for a foreign currency with a rate above zero. A zero rate must not get to
    // rateText, which divides by rates below one.
    if (document.currency != books.reporting && document.rate > Decimal()) {
        block.rateNote = tr("≈ %@ at %@ · rate of %@",
                            money(reportingValue(books, document, figure), books.reporting),
                            rateText(document.rate, document.currency, books.reporting), shortDate(document.issueDate));
    }
    statusLine(block, document, inputs, codes);
    const Decimal received = document.amountPaid();
    const Decimal credited = document.amountCredited();
    const Decimal total = document.total(codes);
    // No bar is drawn while a refund is due. A plan gets one even before the first payment, when
    // it is still empty; other documents need something received or credited first.
    if (document.status == DocumentStatus::issued && !document.isCreditNote() && refund.isZero() &&
        (received + credited > Decimal() || document.hasPlan())) {
        // The pair holds what is settled and the total: 40 received and 10 credited on a document
        // of 200 fill the bar to 50 of 200.
        block.paidBar = std::make_pair(received + credited, total);
    }
    // The bar fills with all that settled the document; the line tells the money received
    // apart from what credit notes took off, which is no money in.
    const QString of = money(total, document.currency);
    // Nothing received and nothing credited also lands here and reads as zero received of the
    // total. The next branch is therefore reached only with credits present.
    if (credited.isZero())
        block.paidLine = invoices ? tr("%@ received of %@", money(received, document.currency), of)
                                  : tr("%@ paid of %@", money(received, document.currency), of);
    else if (received.isZero())
        block.paidLine = tr("%@ credited of %@", money(credited, document.currency), of);
    else
        block.paidLine = invoices ? tr("%@ received and %@ credited of %@", money(received, document.currency),
                                       money(credited, document.currency), of)
                                  : tr("%@ paid and %@ credited of %@", money(received, document.currency),
                                       money(credited, document.currency), of);
    // With an open plan the large figure can be the next term alone, so the whole amount still
    // unpaid is added here.
    if (document.hasPlan() && isOpen(document, codes))
        block.paidLine = BidiText::joined({block.paidLine, tr("%@ left", money(balance(document, codes), document.currency))});
    return block;
}

// Gives at most one notice, the first that fits: draft, voided, credit note, then refund due.
// Quotes skip the draft case, as they have no step of being issued into the books, and a document
// that meets no case gets nothing.
std::optional<Notice> notice(const BusinessDocument& document, const PanelInputs& inputs) {
    const Workspace& books = *inputs.books;
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const bool invoices = document.kind == DocumentKind::invoice;
    const Contact* contact = contactOf(books, document.contactID);
    const std::string name = contact ? contact->name : std::string();
    if (document.status == DocumentStatus::draft && !document.isQuote()) {
        // agentName is a callback that may be unset; it is tested before the call, and an unset
        // one leads to the plain draft notice.
        if (const std::optional<std::string> agent = inputs.agentName ? inputs.agentName(document.id) : std::nullopt) {
            return Notice{QStringLiteral("sparkles"),
                          invoices ? tr("Drafted by %@. It isn’t sent or in your books until you issue it.", agentName(*agent))
                                   : tr("Drafted by %@. It isn’t in your books until you enter it.", agentName(*agent)),
                          NoticeTone::info, std::nullopt};
        }
        return Notice{QStringLiteral("circle.dashed"),
                      invoices ? tr("Draft. It isn’t in your books until you issue it, so nothing is owed yet.")
                               : tr("Draft. It isn’t in your books until you enter it, so nothing is owed yet."),
                      NoticeTone::neutral, std::nullopt};
    }
    if (document.status == DocumentStatus::voided) {
        // The reason for voiding is kept on the journal entry and not on the document. Without the
        // entry, or with an empty note on it, the shorter sentence is used, so no empty quotation
        // marks appear.
        const JournalEntry* entry = entryOf(books, document.entryID);
        if (entry && entry->voidNote && !entry->voidNote->empty())
            return Notice{QStringLiteral("nosign"),
                          tr("Voided · “%@”. It stays here, crossed out, and doesn’t count.", *entry->voidNote),
                          NoticeTone::neutral, std::nullopt};
        return Notice{QStringLiteral("nosign"), tr("Voided. It stays here, crossed out, and doesn’t count."),
                      NoticeTone::neutral, std::nullopt};
    }
    if (document.status == DocumentStatus::issued && document.isCreditNote()) {
        // If the reduced document cannot be found, nothing is returned here and control goes on to
        // the refund test below.
        if (const BusinessDocument* credited = documentWith(books, document.creditFor)) {
            // The name and the number are each isolated on their own, so in a right-to-left
            // sentence neither reorders the words around it.
            const QString number = own(qs(credited->number));
            QString text = invoices ? tr("It lowers what %@ owes on %@; it isn’t money in or out.", own(qs(name)), number)
                                    : tr("It lowers what you owe %@ on %@; it isn’t money in or out.", own(qs(name)), number);
            // The refund is looked up on the reduced document and not on the credit note, since
            // the payments that may have to go back are recorded there.
            if (refundDue(*credited, codes) > Decimal()) {
                text += QStringLiteral(" ") +
                        (invoices ? tr("%@ was already paid, so a refund is now due.", credited->number)
                                  : tr("%@ was already paid, so they owe you a refund.", credited->number));
            }
            // The pair at the end is the title of the notice's button and the id of the document
            // it opens.
            return Notice{QStringLiteral("doc.badge.minus"), text, NoticeTone::neutral,
                          std::make_pair(tr("Open %@", credited->number), credited->id)};
        }
    }
    const Decimal refund = refundDue(document, codes);
    if (refund > Decimal()) {
        return Notice{QStringLiteral("arrow.uturn.backward"),
                      invoices ? tr("Credits came after the invoice was paid in full. Record the refund when you send "
                                    "the money back.")
                               : tr("%@ owes you %@: credits came after you had paid in full. Record the refund when "
                                    "it reaches your bank.",
                                    name, money(refund, document.currency)),
                      NoticeTone::neutral, std::nullopt};
    }
    return std::nullopt;
}

// Quotes and credit notes to customers are of the invoice kind too, so they also get this card,
// and previewCard has a title for each.
bool showsPreviewCard(const BusinessDocument& document) { return document.kind == DocumentKind::invoice; }
// A voided document hides its plan even though its terms are still stored.
bool showsPlan(const BusinessDocument& document) {
    return document.hasPlan() && document.status != DocumentStatus::voided;
}
// Drafts are left out along with voided documents, credit notes and quotes: payments are shown for
// issued invoices and bills.
bool showsPayments(const BusinessDocument& document) {
    return document.status == DocumentStatus::issued && !document.isCreditNote() && !document.isQuote();
}
bool showsActivity(const BusinessDocument& document) { return document.kind == DocumentKind::invoice; }

PreviewCard previewCard(const Workspace& books, const BusinessDocument& document) {
    PreviewCard card;
    card.title = document.isQuote() ? tr("Preview quote")
                                    : (document.isCreditNote() ? tr("Preview credit note") : tr("Preview invoice"));
    // The print language is matched to one the app knows. If there is no match, the name of the
    // interface language is shown instead.
    const std::optional<AppLanguage> language = appLanguage(printLanguage(books, document));
    card.detail =
        BidiText::joined({qs(nativeName(language ? resolved(*language) : L10n::language())), qs(document.currency.rawValue())});
    return card;
}

// Builds the rows in the order they are pushed, with separate branches for bills and for the
// invoice kind. Rows with nothing to tell, such as an empty reference or memo, are left out, while
// an unknown contact or account keeps its row and shows a dash.
std::vector<Fact> facts(const BusinessDocument& document, const PanelInputs& inputs) {
    const Workspace& books = *inputs.books;
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const BusinessDocument* credited = documentWith(books, document.creditFor);
    const std::int64_t term = daysBetween(document.issueDate, document.dueDate);
    std::vector<Fact> result;
    // The labels arrive as the key texts given to textKey and are stored without a call to tr,
    // whereas the values are finished display texts.
    const auto text = [&](const char* label, QString value) {
        result.push_back(Fact{QString::fromUtf8(label), Fact::Value::text, std::move(value), std::nullopt});
    };
    // The id is set together with the name, so a row that shows a dash carries no contact to go
    // to.
    const auto contactFact = [&](const char* label) {
        Fact fact{QString::fromUtf8(label), Fact::Value::contact, QStringLiteral("—"), std::nullopt};
        if (const Contact* contact = contactOf(books, document.contactID)) {
            fact.text = qs(contact->name);
            fact.contactID = contact->id;
        }
        result.push_back(std::move(fact));
    };
    const bool hasReference = document.reference && !document.reference->empty();
    if (document.kind == DocumentKind::bill) {
        text(document.isCreditNote() ? textKey("Date") : textKey("Bill date"), longDate(document.issueDate));
        if (credited) {
            text(textKey("For bill"), qs(credited->number));
        } else {
            QString due = longDate(document.dueDate);
            // The number of days is added from one day up; a bill due on its own date shows the
            // date alone.
            if (term >= 1) due = BidiText::joined({due, trn("%ld days", "1 day", term)});
            text(textKey("Due"), due);
        }
        // A set counts each account once: lines on A, A and B give two accounts. One account is
        // shown by name, and any other number as a count, which is zero for a bill without lines.
        std::set<Uuid> accounts;
        for (const DocumentLine& line : document.lines) accounts.insert(line.accountID);
        if (accounts.size() == 1) {
            const Account* account = accountOf(books, *accounts.begin());
            text(textKey("Account"), account ? qs(account->displayName()) : QStringLiteral("—"));
        } else {
            text(textKey("Account"), trn("%ld accounts", "1 account", static_cast<std::int64_t>(accounts.size())));
        }
        if (hasReference) text(textKey("Reference"), qs(*document.reference));
        contactFact(textKey("Vendor"));
    } else {
        // A voided invoice takes the last label, "Issued", like an issued one, since the test asks
        // only about drafts.
        const char* first = document.isQuote() ? textKey("Date")
                                               : (document.status == DocumentStatus::draft ? textKey("Made")
                                                                                           : textKey("Issued"));
        text(first, longDate(document.issueDate));
        // The due date is left out for an open invoice, whose status line already names it, and
        // with a plan, where each term has its own date. What remains is a draft or a paid
        // invoice.
        if (!document.isQuote() && !document.isCreditNote() && document.status != DocumentStatus::voided &&
            !document.hasPlan() && !isOpen(document, codes))
            text(textKey("Due"), longDate(document.dueDate));
        if (credited) text(textKey("Credit note for"), qs(credited->number));
        if (hasReference) text(textKey("Reference"), qs(*document.reference));
        // The brand row needs at least one brand in the books to choose from. This row and the
        // language row carry a kind in place of a text.
        if (!books.brands.empty() && !document.isCreditNote())
            result.push_back(Fact{QString::fromUtf8(textKey("Brand")), Fact::Value::brandMenu, {}, std::nullopt});
        result.push_back(Fact{QString::fromUtf8(textKey("Prints in")), Fact::Value::languagePicker, {}, std::nullopt});
        contactFact(textKey("Customer"));
    }
    if (document.memo && !document.memo->empty()) text(textKey("Note"), qs(*document.memo));
    return result;
}

// Builds the rows of the lines and the totals below them. Hiding lines affects the rows alone: the
// count, the subtotal, the tax and the total are taken from the whole document.
LinesCard linesCard(const BusinessDocument& document, const Workspace& books, bool showsAllLines) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const int decimals = document.currency.minorUnits();
    const std::size_t count = document.lines.size();
    LinesCard card;
    card.detail = trn("%ld lines", "1 line", static_cast<std::int64_t>(count));
    // Up to five lines are shown in full. With eight lines and the list folded, five are shown and
    // the toggle offers 3 more. The limit stands here, in the test for six below and in the
    // toggle's count, and the three have to change together.
    const std::size_t visible = showsAllLines || count <= 5 ? count : 5;
    for (std::size_t i = 0; i < visible; ++i) {
        const DocumentLine& line = document.lines[i];
        LineRow row;
        row.description = line.description.empty() ? QStringLiteral("—") : qs(line.description);
        row.struck = document.status == DocumentStatus::voided;
        // A single unit without a discount gets no detail, because its unit price is the same as
        // the net amount beside it. Otherwise the detail spells out the sum: a quantity of 2.5 at
        // 80 reads "2.50 × 80.00" in a currency with two decimals.
        if (!(line.quantity == Decimal(1) && !line.discount)) {
            QString detail = plainNumber(line.quantity, wholeOrTwo(line.quantity));
            if (line.unit) detail += QStringLiteral(" ") + qs(*line.unit);
            detail += QStringLiteral(" × ") + plainNumber(line.unitPrice, decimals);
            // An amount off uses the currency's decimals, a percentage none or two: 5 becomes "5%"
            // and 7.5 becomes "7.50%".
            if (line.discount) {
                // The amount or percentage off is a value: Latin digits, one left-to-right piece,
                // so an Arabic sentence shows "5%" and not its sign before the digits.
                const QString discount = line.discount->kind == LineDiscountKind::amount
                                             ? plainNumber(line.discount->value, decimals)
                                             : QString::fromStdString(Format::withPercentSign(
                                                   plainNumber(line.discount->value, wholeOrTwo(line.discount->value))
                                                       .toStdString()));
                detail = BidiText::joined({detail, tr("less %@", FigureText::piece(discount))});
            }
            // Quantity, unit and price read left to right also in a right-to-left interface.
            if (Format::isRightToLeft(Format::state().language)) detail.prepend(QChar(0x200E));
            row.detail = detail;
        }
        // The net amounts carry no currency sign; the totals below do.
        row.net = plainNumber(line.net(document.currency), decimals);
        card.lines.push_back(std::move(row));
    }
    // The toggle exists from six lines up, whether or not all are shown, so an unfolded list can
    // be folded again.
    if (count >= 6) {
        card.toggle = showsAllLines
                          ? tr("Show fewer lines")
                          : trn("Show %ld more lines", "Show 1 more line", static_cast<std::int64_t>(count - 5));
        card.toggleUp = showsAllLines;
    }
    // Without discounts and tax a subtotal would only repeat the total, so the total row then
    // stands alone. Otherwise lines of 90 and 50 after 10 of discounts give a subtotal of 140 with
    // the 10 named under it; a tax of 14 makes the total 154.
    const Decimal discount = discountTotal(document);
    const Decimal tax = document.tax(codes);
    if (!discount.isZero() || !tax.isZero()) {
        // The lines are drawn after their discounts, so the subtotal is their sum: the discounts
        // are said under it, never taken off a second time.
        TotalsRow subtotal{tr("Subtotal"), money(document.subtotal(), document.currency)};
        if (!discount.isZero()) subtotal.sub = tr("After %@ of discounts", money(discount, document.currency));
        card.totals.push_back(std::move(subtotal));
        if (!tax.isZero()) card.totals.push_back({tr("Tax"), money(tax, document.currency)});
    }
    const Decimal total = document.total(codes);
    // A foreign currency is named in the label, and the row then also gets the approximate value
    // in the reporting currency.
    TotalsRow totalRow{document.currency == books.reporting ? tr("Total") : tr("Total (%@)", document.currency.rawValue()),
                       money(total, document.currency), std::nullopt, true};
    if (document.currency != books.reporting)
        totalRow.sub = QStringLiteral("≈ ") + money(reportingValue(books, document, total), books.reporting);
    card.totals.push_back(std::move(totalRow));
    return card;
}

// Words the state of one term; the order of the tests decides. Late comes before part paid, so a
// term of 100 with 40 still open that was due two days ago reads "2 days late" and not "Part
// paid".
std::pair<QString, ColorRole> termStatus(const BusinessDocument& document, const Installment& installment,
                                         const PanelInputs& inputs) {
    if (document.status != DocumentStatus::issued) return {tr("Scheduled"), ColorRole::textTertiary};
    // Payment plans are the customer's: a settled term is money received.
    if (installment.open.isZero()) return {trc("Paid", "money in"), ColorRole::positive};
    const std::int64_t days = daysBetween(inputs.today, installment.dueDate);
    if (days < 0) return {trn("%ld days late", "1 day late", -days), ColorRole::negative};
    // The late terms have returned, so from here on the term is due today or later.
    if (installment.billed) {
        if (installment.open < installment.amount)
            return {tr("Part paid · %@ left", money(installment.open, document.currency)), ColorRole::warning};
        if (days == 0) return {tr("Due today"), ColorRole::textTertiary};
        if (days == 1) return {tr("in 1 day"), ColorRole::textTertiary};
        return {trn("in %ld days", "in 1 day", days), ColorRole::textTertiary};
    }
    // A term not yet billed names the day on which that happens.
    return {tr("Billed on %@", shortDate(installment.dueDate)), ColorRole::textTertiary};
}

// Makes one row for each term and marks the one to be paid next. The amount left and the highlight
// depend on isOpen, so the plan of a draft or of a paid document lists its terms without either.
PlanSection planSection(const BusinessDocument& document, const PanelInputs& inputs) {
    const Workspace& books = *inputs.books;
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const std::vector<Installment> terms = installments(document, codes);
    const bool open = isOpen(document, codes);
    // Looked up for issued invoices and bills alone; otherwise it stays empty, and no row can
    // match it.
    const std::optional<Installment> next =
        document.status == DocumentStatus::issued && !document.isCreditNote() && !document.isQuote()
            ? nextInstallment(document, codes)
            : std::nullopt;
    PlanSection section;
    section.detail = trn("%ld terms", "1 term", static_cast<std::int64_t>(terms.size()));
    if (open) section.left = tr("%@ left", money(balance(document, codes), document.currency));
    for (const Installment& installment : terms) {
        // A term without a number counts as the first, so its label reads "1/1" where it is the
        // only one.
        const std::int64_t number = installment.term.value_or(1);
        TermRow row;
        // "2/3": a term's place among the terms, counts in the number style's digits.
        row.label = QString::fromStdString(L10n::number(number)) + QStringLiteral("/") +
                    QString::fromStdString(L10n::number(installment.count));
        row.due = shortDate(installment.dueDate);
        std::tie(row.status, row.statusRole) = termStatus(document, installment, inputs);
        row.amount = money(installment.amount, document.currency);
        // nextInstallment returns a copy, so the row is recognised by its term number and not by
        // its address.
        const bool isNext = next && next->term == installment.term;
        row.highlighted = isNext && open;
        // A request is possible for the next term and for each late term with something open. With
        // terms 1 and 2 both overdue and unpaid, both rows carry their number; a third term in the
        // future carries none.
        if (open && installment.open > Decimal() && (isNext || installment.dueDate < inputs.today)) row.request = number;
        section.rows.push_back(std::move(row));
    }
    section.closing = document.billsEachTerm()
                          ? tr("Each term is billed on its date: it becomes income and is owed then.")
                          : tr("The whole amount was billed when issued; the terms set when it’s paid.");
    return section;
}

// Lists the payments by date, then the credits in their stored order, and closes with what is left
// or to be refunded. A payment's row holds its id only if it is dated after the closing day; one
// dated on that day already belongs to the closed period. Rows for credits never hold one.
PaymentsCard paymentsCard(const BusinessDocument& document, const PanelInputs& inputs) {
    const Workspace& books = *inputs.books;
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const bool invoices = document.kind == DocumentKind::invoice;
    const int decimals = document.currency.minorUnits();
    PaymentsCard card;
    // What a customer paid is money received; the languages that say so apart have entries for it.
    if (invoices) {
        card.title = document.credits.empty() ? trc("Payments", "money in") : trc("Payments and credits", "money in");
        // Tells that the title is already translated. The titles for bills are key texts, so their
        // flag stays unset.
        card.titleAsGiven = true;
    } else {
        card.title = document.credits.empty() ? QString::fromUtf8(textKey("Payments"))
                                              : QString::fromUtf8(textKey("Payments and credits"));
    }
    card.empty = document.payments.empty() && document.credits.empty();
    // Pointers are sorted in place of the payments, which leaves the document's own order
    // untouched and copies no records. They point into the document and are used within this
    // function only.
    std::vector<const Payment*> payments;
    for (const Payment& payment : document.payments) payments.push_back(&payment);
    // A stable sort keeps payments of the same day in the order the document holds them.
    std::stable_sort(payments.begin(), payments.end(),
                     [](const Payment* a, const Payment* b) { return a->date < b->date; });
    for (const Payment* payment : payments) {
        MoneyRow row;
        // A refund is stored as a payment with a negative amount. Its row says so by title and
        // symbol, and the amount is then written without a sign.
        row.refund = payment->amount < Decimal();
        if (row.refund) {
            row.symbol = QStringLiteral("arrow.uturn.backward");
            row.title = tr("Refund · %@", longDate(payment->date));
        } else if (invoices) {
            row.symbol = QStringLiteral("arrow.down.left");
            row.title = tr("Received · %@", longDate(payment->date));
        } else {
            row.symbol = QStringLiteral("arrow.up.right");
            row.title = tr("Paid · %@", longDate(payment->date));
        }
        // An unknown bank account leaves the second line of the row empty.
        if (const Account* bank = accountOf(books, payment->bankAccountID)) row.sub = qs(bank->displayName());
        row.amount = plainNumber(payment->amount.magnitude(), decimals);
        // A payment in a closed period cannot be removed: the button is not offered.
        if (!books.closedThrough || payment->date > *books.closedThrough) row.payment = payment->id;
        card.rows.push_back(std::move(row));
    }
    for (const DocumentCredit& credit : document.credits) {
        // The credit refers to its note by id. If the note is missing, the row is still listed
        // with its date and amount, but with an empty number and no second line.
        const BusinessDocument* note = documentWith(books, credit.creditNoteID);
        MoneyRow row;
        row.symbol = QStringLiteral("doc.badge.minus");
        const std::string number = note ? note->number : std::string();
        row.title = invoices ? tr("Credit note %@ · %@", number, shortDate(credit.date))
                             : tr("Vendor credit %@ · %@", number, shortDate(credit.date));
        if (note) {
            // The note's memo explains the credit best and goes first; without one, the
            // description of its first line is used.
            if (note->memo && !note->memo->empty()) row.sub = qs(*note->memo);
            else if (!note->lines.empty()) row.sub = qs(note->lines.front().description);
        }
        row.amount = plainNumber(credit.amount, decimals);
        card.rows.push_back(std::move(row));
    }
    // The refund is tested before the balance, so the card closes with one line at most. When
    // neither is above zero, as with a document paid exactly, there is no closing line.
    const Decimal refund = refundDue(document, codes);
    const Decimal left = balance(document, codes);
    if (refund > Decimal()) {
        card.closing = TotalsRow{invoices ? tr("Refund due") : tr("Refund due to you"), money(refund, document.currency),
                                 std::nullopt, true, ColorRole::warning};
    } else if (left > Decimal()) {
        // One late term is enough to colour the whole remaining amount, since the test asks
        // whether anything at all is overdue.
        const bool overdue = isOpen(document, codes) && overdueAmount(document, inputs.today, codes) > Decimal();
        card.closing = TotalsRow{invoices ? tr("Left to collect") : tr("Left to pay"), money(left, document.currency),
                                 std::nullopt, true, overdue ? ColorRole::negative : ColorRole::textPrimary};
    }
    return card;
}

// Writes the question and removes nothing itself. The amount is given without its sign, because
// the words already tell a refund from a payment. A missing entry or bank account leaves its place
// in the sentence empty.
Question removePaymentQuestion(const BusinessDocument& document, const Payment& payment, const Workspace& books) {
    const bool refund = payment.amount < Decimal();
    const QString amount = money(payment.amount.magnitude(), document.currency);
    const JournalEntry* entry = entryOf(books, payment.entryID);
    const Account* bank = accountOf(books, payment.bankAccountID);
    Question question;
    question.title = refund ? tr("Remove the refund of %@?", amount) : tr("Remove the payment of %@?", amount);
    question.message = tr("Its bank entry %@ in %@ is voided, and %@ shows the amount as due again. Undo it from "
                          "Activity if this was a mistake.",
                          entry ? entry->number : std::string(), bank ? bank->name : std::string(), numberText(document));
    question.button = refund ? tr("Remove refund") : tr("Remove payment");
    return question;
}

// The two messages differ in their effect: voiding a credit note gives the reduced document its
// amount back, while voiding an invoice or a bill takes the document itself out of the books.
Question voidQuestion(const BusinessDocument& document) {
    return Question{tr("Void %@?", numberText(document)),
                    document.isCreditNote()
                        ? tr("Its entry is voided and the credit comes off the document it reduced. A voided document "
                             "can’t be issued again.")
                        : tr("Its entry is voided, so it drops out of the books. A voided document can’t be issued "
                             "again; create a new one instead."),
                    // Its own entry: beside "Cancel" the verb must differ where a language has
                    // one word for both (Arabic "إلغاء", French "Annuler").
                    trc("Void", "void button")};
}

Question deleteQuestion(const BusinessDocument& document) {
    return Question{tr("Delete draft %@?", numberText(document)), tr("You can undo this from Activity."), tr("Delete")};
}

// Returns the id only if the document is really in the books. A quote whose convertedTo leads
// nowhere counts as not converted, and the footer then offers to turn it into an invoice.
std::optional<Uuid> convertedDocument(const Workspace& books, const BusinessDocument& document) {
    const BusinessDocument* made = documentWith(books, document.convertedTo);
    return made ? std::optional<Uuid>(made->id) : std::nullopt;
}

// Checks every entry the document has posted, as one of them in the closed period is enough. The
// closing day itself is closed: with books closed through 31 March, an entry of 31 March gives
// true and one of 1 April does not. Entries that cannot be found are passed over. The footer asks
// this before it offers to void.
bool postedInClosedPeriod(const BusinessDocument& document, const Workspace& books) {
    if (!books.closedThrough) return false;
    for (const Uuid& id : document.postedEntryIDs()) {
        const JournalEntry* entry = entryOf(books, id);
        if (entry && entry->date <= *books.closedThrough) return true;
    }
    return false;
}

// Works in steps that build on each other: whether a second button is due, where Edit goes, the
// main button, the second button and last the menu. The place of Edit must be settled before the
// main button and the menu, because both read it.
Footer footer(const BusinessDocument& document, const PanelInputs& inputs) {
    const Workspace& books = *inputs.books;
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const bool bill = document.kind == DocumentKind::bill;
    const bool open = isOpen(document, codes);
    const Decimal refund = refundDue(document, codes);
    const bool owesRefund = creditedOwesRefund(document, books, codes);
    const bool draft = document.status == DocumentStatus::draft;
    const bool issued = document.status == DocumentStatus::issued;
    const bool voided = document.status == DocumentStatus::voided;

    // Known ahead of the button itself because the place of Edit depends on it. An open invoice
    // with a plan or an email address moves Edit to the menu; one with neither keeps it in the
    // footer.
    bool hasSecondary = false;
    if (document.isQuote()) hasSecondary = document.quoteStatus == QuoteStatus::open;
    else if (!bill && open) hasSecondary = document.hasPlan() || hasEmail(books, document);

    Footer footer;
    // The last case, Edit as the main button, is for documents with no other step waiting, such as
    // a paid invoice. A credit note gets it too, unless the document it reduced is owed a refund.
    if (draft) footer.editPlace = document.isQuote() ? EditPlace::inMenu : EditPlace::inFooter;
    else if (voided) footer.editPlace = EditPlace::hidden;
    else if (document.isCreditNote()) footer.editPlace = owesRefund ? EditPlace::inMenu : EditPlace::asMain;
    else if (refund > Decimal()) footer.editPlace = EditPlace::inMenu;
    else if (open) footer.editPlace = hasSecondary ? EditPlace::inMenu : EditPlace::inFooter;
    else footer.editPlace = EditPlace::asMain;
    // A document that is past its draft and cannot be corrected gets the narrower title "Edit
    // details".
    footer.editTitle = draft || canCorrect(books, document) ? tr("Edit") : tr("Edit details");
    footer.editName = tr("Edit %@", numberText(document));

    // This helper and the next differ in the last flag alone, which tells a primary button from a
    // secondary one.
    const auto primary = [](PanelAction action, QString title, const char* symbol) {
        return ActionButton{action, std::move(title), QString::fromLatin1(symbol), true};
    };
    const auto secondary = [](PanelAction action, QString title, const char* symbol) {
        return ActionButton{action, std::move(title), QString::fromLatin1(symbol), false};
    };
    // Tested first, so when Edit takes the main place none of the actions below can compete for
    // it.
    if (footer.editPlace == EditPlace::asMain) {
        footer.main = secondary(PanelAction::edit, footer.editTitle, "pencil");
    } else if (draft && !document.isQuote() && bill) {
        footer.main = primary(PanelAction::issue, tr("Enter bill"), "checkmark");
    } else if (draft && !document.isQuote()) {
        // A draft without a number shows the one it would get on its issue date. The books are
        // constant here, so this reserves nothing; when no number can be given, the title ends
        // without one.
        footer.main = document.number.empty()
                          ? primary(PanelAction::issue,
                                    tr("Issue as %@", nextNumber(books, document, document.issueDate).value_or("")),
                                    "checkmark")
                          : primary(PanelAction::issue, tr("Issue"), "checkmark");
    } else if (document.quoteStatus == QuoteStatus::declined) {
        footer.main = secondary(PanelAction::reopenQuote, tr("Reopen"), "arrow.uturn.backward");
    } else if (document.quoteStatus == QuoteStatus::accepted && convertedDocument(books, document)) {
        // The invoice it became is a draft without a number at first: "Open Draft".
        footer.main = secondary(PanelAction::openConverted,
                                tr("Open %@", numberText(*documentWith(books, document.convertedTo))), "arrow.forward");
    } else if (document.isQuote()) {
        // Open quotes get here, and so do accepted ones whose invoice is no longer in the books.
        footer.main = primary(PanelAction::acceptQuote, tr("Turn into invoice"), "doc.badge.plus");
    } else if (issued && owesRefund) {
        // Stands before the next case because the two actions differ: this one starts from a
        // credit note and concerns the document it reduced, the next concerns the document shown.
        footer.main = primary(PanelAction::refundCredited, tr("Record refund"), "arrow.uturn.backward");
    } else if (issued && refund > Decimal()) {
        footer.main = primary(PanelAction::refund, tr("Record refund"), "arrow.uturn.backward");
    } else if (issued && open) {
        footer.main =
            primary(PanelAction::payment, bill ? tr("Record payment") : trc("Record payment", "money in"), "banknote");
    } else if (voided) {
        footer.main = secondary(PanelAction::duplicate, tr("Duplicate"), "doc.on.doc");
    }

    // The second button is for open quotes and open invoices; bills have none. For a plan with a
    // next term, the payment request goes before the email reminder.
    if (document.quoteStatus == QuoteStatus::open) {
        footer.secondary = secondary(PanelAction::declineQuote, tr("Mark declined"), "xmark");
    } else if (!document.isQuote() && !bill && open) {
        if (document.hasPlan() && nextInstallment(document, codes))
            footer.secondary = secondary(PanelAction::paymentRequest, tr("Payment request"), "paperplane");
        else if (hasEmail(books, document))
            footer.secondary = secondary(PanelAction::emailReminder, tr("Email reminder"), "envelope");
    }

    // A voided document keeps its button for a duplicate and gets an empty menu.
    if (voided) return footer;
    const auto item = [&](PanelAction action, QString title, const char* symbol, bool destructive) {
        footer.menu.push_back(MenuItem{action, std::move(title), QString::fromLatin1(symbol), destructive});
    };
    // Listed here only when its place is the menu, so Edit never appears twice.
    if (footer.editPlace == EditPlace::inMenu) item(PanelAction::edit, footer.editTitle, "pencil", false);
    if (!document.isCreditNote()) item(PanelAction::duplicate, tr("Duplicate"), "doc.on.doc", false);
    if (draft)
        item(PanelAction::deleteDraft, document.isQuote() ? tr("Delete quote…") : tr("Delete draft…"), "trash", true);
    if (issued && !document.isCreditNote() && !document.isQuote())
        item(PanelAction::repeat, bill ? tr("Repeat this bill…") : tr("Repeat this invoice…"), "repeat", false);
    // The credit note is offered as long as an amount above zero can still be credited.
    if (issued && creditable(books, document) > Decimal())
        item(PanelAction::creditNote, bill ? tr("Vendor credit…") : tr("Credit note…"), "arrow.uturn.backward", false);
    // Voiding a document posted in a closed period would be refused: it is not offered.
    if (issued && document.payments.empty() && document.credits.empty() && (open || document.isCreditNote()) &&
        !postedInClosedPeriod(document, books))
        item(PanelAction::voidDocument, tr("Void…"), "nosign", true);
    return footer;
}

// Builds a new draft dated today and returns it without adding it to the books. It starts from an
// empty document and takes over named fields, so payments, credits, the journal entry and the link
// to a converted document stay behind. A field added to the document later is not copied until it
// is named here.
BusinessDocument duplicate(const BusinessDocument& document, const Workspace& books, LocalDate today) {
    BusinessDocument copy;
    copy.id = Uuid::random();
    copy.kind = document.kind;
    // Quotes and bills get their next number at once, or an empty one if none can be found. An
    // invoice stays without a number, and its footer then shows the one it would be issued under.
    if (document.isQuote()) copy.number = nextQuoteNumber(books, today).value_or("");
    else if (document.kind == DocumentKind::bill)
        copy.number = nextDocumentNumber(books, DocumentKind::bill, std::nullopt, today).value_or("");
    copy.contactID = document.contactID;
    copy.issueDate = today;
    // Keeps the time to pay and not the date: a document of 1 March due on 31 March, duplicated on
    // 10 May, is due 30 days later, on 9 June. A due date before the issue date would give a
    // negative span, so it is raised to zero.
    copy.dueDate = today.addingDays(std::max<std::int64_t>(0, daysBetween(document.issueDate, document.dueDate)));
    copy.currency = document.currency;
    // The reporting currency always has the rate 1. For others today's rate is used, and the rate
    // of the old document if there is none for today.
    if (document.currency == books.reporting) copy.rate = Decimal(1);
    else copy.rate = books.rates.rate(document.currency, today).value_or(document.rate);
    // The loop takes each line by value, so the new id goes to the copy; otherwise two documents
    // would hold lines with the same ids.
    for (DocumentLine line : document.lines) {
        line.id = Uuid::random();
        copy.lines.push_back(std::move(line));
    }
    copy.memo = document.memo;
    copy.language = document.language;
    copy.brandID = document.brandID;
    copy.reference = document.reference;
    copy.status = DocumentStatus::draft;
    // A copy of a declined or accepted quote starts as an open one.
    if (document.isQuote()) copy.quoteStatus = QuoteStatus::open;
    return copy;
}

// Tells how the document came about and, where known, which agent made it. A quote is tested
// before the status, so its event is the same whatever its status.
std::optional<Activity> activity(const BusinessDocument& document, const PanelInputs& inputs) {
    Activity result;
    if (document.isQuote()) {
        result.event = tr("Quote made");
        result.eventSymbol = QStringLiteral("doc.text");
        result.eventRole = ColorRole::textSecondary;
    } else if (document.status == DocumentStatus::issued) {
        result.event = tr("Issued");
        result.eventSymbol = QStringLiteral("paperplane");
        result.eventRole = ColorRole::info;
    } else if (document.status == DocumentStatus::voided) {
        result.event = tr("Issued, then voided");
        result.eventSymbol = QStringLiteral("paperplane");
        result.eventRole = ColorRole::info;
    }
    result.date = longDate(document.issueDate);
    // An ordinary draft is left out because its notice already names the agent.
    const bool plainDraft = document.status == DocumentStatus::draft && !document.isQuote();
    if (!plainDraft && inputs.agentName) {
        if (const std::optional<std::string> agent = inputs.agentName(document.id))
            result.agent = tr("Made by %@ · you can undo it in Activity", agentName(*agent));
    }
    // The date alone is not worth a section: with neither an event nor an agent nothing is
    // returned.
    if (!result.event && !result.agent) return std::nullopt;
    return result;
}

// Gives a row for the document's journal entry, or a note for an issued document that has none.
// Documents billed term by term get neither. A draft without an entry also gives nothing, while a
// voided document whose entry is found still gets its row.
std::optional<JournalRow> journalRow(const BusinessDocument& document, const Workspace& books) {
    const JournalEntry* entry = entryOf(books, document.entryID);
    if (entry && !document.billsEachTerm()) {
        JournalRow row;
        // The row borrows the entry from the books, so it must not be kept after they change.
        row.entry = entry;
        const std::size_t lines = entry->lines.size();
        row.text = BidiText::joined({tr("Journal entry %@", entry->number),
                                     trn("%ld lines", "1 line", static_cast<std::int64_t>(lines))});
        row.balanced = entry->totalDebits(2) == entry->totalCredits(2);
        return row;
    }
    if (document.status == DocumentStatus::issued && !document.billsEachTerm()) {
        JournalRow row;
        row.note = tr("Issued before these books started, so it’s part of the opening balances.");
        return row;
    }
    return std::nullopt;
}

} // namespace PanelModel
} // namespace kelvo
