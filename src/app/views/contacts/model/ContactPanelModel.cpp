/*
 * Turns the books, one contact and its summary into the finished values of the contact's panel.
 * The functions share no state and can be called in any order. activity, since and usualAccount
 * walk the documents of the whole books, the first two the journal entries as well, while stats,
 * facts and archiveQuestion only word what they are handed. usualAccount gives an account's id,
 * whereas facts wants a display name, so the caller looks the name up in between.
 */
#include "app/views/contacts/model/ContactPanelModel.h"

#include <QUrl>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "app/l10n/L10n.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/contacts/model/ContactsPage.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"
#include "core/documents/DocumentFigures.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"

namespace kelvo::ContactPanelModel {

namespace {

// Nothing is converted here: the amount must already be in the currency passed with it. Only the
// cash effect of a journal entry asks for the plus sign.
QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false) {
    return QString::fromStdString(Format::money(amount, currency, showPlus));
}

// Wider than the test in since, which reads the entry's own contact alone: an entry that names the
// contact on one line shows up in the activity but does not move the since date.
bool namesContact(const JournalEntry& entry, const Uuid& id) {
    if (entry.contactID == id) return true;
    return std::any_of(entry.lines.begin(), entry.lines.end(), [&](const JournalLine& l) { return l.contactID == id; });
}

// The amount is subtotal plus tax in the document's own currency, not the reporting one. positive
// stays false even for an invoice, because issuing it brings in no money yet; its payments do
// that. Any kind other than invoice is worded as a bill.
Activity documentRow(const BusinessDocument& document, const std::vector<TaxCode>& codes) {
    const bool invoice = document.kind == DocumentKind::invoice;
    Activity row;
    row.id = document.id.toString();
    row.date = document.issueDate;
    row.symbol = QStringLiteral("doc.text");
    row.title = invoice ? tr("%@ issued", document.number) : tr("%@ entered", document.number);
    row.amount = money(document.subtotal() + document.tax(codes), document.currency);
    row.isDocument = true;
    row.kind = document.kind;
    row.target = document.id;
    return row;
}

// A payment takes its sign from the document's kind: money in for an invoice, out for a bill. A
// refund (a negative payment) runs the other way and says so.
Activity paymentRow(const BusinessDocument& document, const Payment& payment, bool rightToLeft) {
    const bool invoice = document.kind == DocumentKind::invoice;
    const bool refund = payment.amount.signum() < 0;
    // For an invoice, a payment of 100 gives true != false, so money in, and a refund of -100
    // gives true != true, so money out. For a bill the two swap.
    const bool moneyIn = invoice != refund;
    Activity row;
    row.id = payment.id.toString();
    row.date = payment.date;
    row.symbol = QStringLiteral("banknote");
    if (refund) row.title = invoice ? tr("Refund paid · %@", document.number) : tr("Refund received · %@", document.number);
    else row.title = invoice ? tr("Payment received · %@", document.number) : tr("Payment made · %@", document.number);
    // Formatted without its sign, because the sign shown follows moneyIn and not the stored
    // amount: a refund of -25 on a bill reads as plus 25.
    const std::string magnitude = Format::money(payment.amount.magnitude(), document.currency);
    row.amount = QString::fromStdString(
        BidiText::signedNumber(moneyIn ? "+" : std::string(Format::minusSign), magnitude, rightToLeft));
    row.positive = moneyIn;
    row.isDocument = true;
    row.kind = document.kind;
    // The row's id is the payment's, which tells several payments of one document apart, while a
    // click leads to the document they belong to.
    row.target = document.id;
    return row;
}

} // namespace

// Works in two passes whose order matters: the documents go first and note which journal entries
// they and their payments posted, then the entries add only what is left. Sorting and cutting come
// last, over both kinds of row together.
std::vector<Activity> activity(const Workspace& books, const Contact& contact, const CashEffect& cash,
                               bool rightToLeft) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    std::vector<Activity> rows;
    // Without this set an issued invoice would appear twice, once as a document and once as its
    // journal entry. It is filled from this contact's documents alone, so an entry posted by
    // another contact's document still shows if it names this one.
    std::unordered_set<Uuid> linked;
    for (const BusinessDocument& document : books.documents) {
        if (document.contactID != contact.id || document.status == DocumentStatus::draft) continue;
        if (document.entryID) linked.insert(*document.entryID);
        rows.push_back(documentRow(document, codes));
        for (const Payment& payment : document.payments) {
            linked.insert(payment.entryID);
            rows.push_back(paymentRow(document, payment, rightToLeft));
        }
    }
    const CurrencyCode& reporting = books.reporting;
    for (const JournalEntry& entry : books.entries) {
        // namesContact stands last because it may walk all lines of an entry; the two cheaper
        // tests rule out entries before that.
        if (entry.status != EntryStatus::posted || linked.contains(entry.id) || !namesContact(entry, contact.id))
            continue;
        Activity row;
        row.id = entry.id.toString();
        row.date = entry.date;
        row.symbol = QStringLiteral("arrow.left.arrow.right");
        row.title = QString::fromStdString(entry.memo);
        // cash may be an empty function, and calling one throws, so it is tested first. An empty
        // function and an entry without effect on cash end up the same.
        const std::optional<Decimal> effect = cash ? cash(entry) : std::nullopt;
        // An entry that moves cash shows the signed effect; any other shows its total debits
        // without a plus and is never marked positive.
        row.amount = effect ? money(*effect, reporting, true) : money(entry.totalDebits(2), reporting);
        row.positive = effect && effect->signum() > 0;
        row.target = entry.id;
        rows.push_back(std::move(row));
    }
    // The sort has to be stable: rows of one day keep the order they were added in, a document
    // ahead of its payments, and the cut below then drops the same rows each time.
    std::stable_sort(rows.begin(), rows.end(), [](const Activity& a, const Activity& b) { return b.date < a.date; });
    // The limit counts rows, not documents, so an invoice with five payments can fill the panel
    // alone. Cutting before the sort could lose the newest rows.
    if (rows.size() > 6) rows.resize(6);
    return rows;
}

std::optional<LocalDate> since(const Workspace& books, const Contact& contact) {
    std::optional<LocalDate> earliest;
    // The first date is taken as it is, and later ones replace it only when they are earlier, so
    // the walks need no sorted input.
    const auto consider = [&](LocalDate date) {
        if (!earliest || date < *earliest) earliest = date;
    };
    for (const BusinessDocument& document : books.documents)
        if (document.contactID == contact.id) consider(document.issueDate);
    for (const JournalEntry& entry : books.entries)
        if (entry.contactID == contact.id) consider(entry.date);
    return earliest;
}

std::optional<Uuid> usualAccount(const Workspace& books, const Contact& contact) {
    // Counted with the order each account was first met, so a tie goes to the account whose
    // lines come first.
    std::unordered_map<Uuid, std::pair<std::size_t, std::size_t>> counts; // account: (lines, first met)
    for (const BusinessDocument& document : books.documents) {
        if (document.contactID != contact.id) continue;
        for (const DocumentLine& line : document.lines) {
            // counts.size() is read before the insertion, so new accounts are numbered 0, 1, 2 as
            // they are met; for a known account the call changes nothing. Lines on A, B, B, A give
            // A (2, 0) and B (2, 1), and A wins the tie.
            auto [at, fresh] = counts.try_emplace(line.accountID, 0, counts.size());
            ++at->second.first;
        }
    }
    std::optional<Uuid> best;
    std::pair<std::size_t, std::size_t> bestCount{0, 0};
    // The map is walked in no particular order. The result is still the same each time, because no
    // two accounts share a first-met number.
    for (const auto& [account, count] : counts) {
        if (!best || count.first > bestCount.first ||
            (count.first == bestCount.first && count.second < bestCount.second)) {
            best = account;
            bestCount = count;
        }
    }
    return best;
}

QString kindText(Contact::Kind kind) {
    switch (kind) {
    case Contact::Kind::customer: return tr("Customer");
    case Contact::Kind::vendor: return tr("Vendor");
    case Contact::Kind::both: return tr("Customer and vendor");
    }
    return {};
}

// A contact of both kinds reads as a customer here.
QString sinceText(Contact::Kind kind, LocalDate date) {
    const QString month = QString::fromStdString(Format::date(date, "yMMMM"));
    return kind == Contact::Kind::vendor ? tr("Vendor since %@", month) : tr("Customer since %@", month);
}

QString daysToPay(const std::optional<Decimal>& days) {
    // The dash means there is no average, which is not the same as an average of 0 days.
    if (!days) return QStringLiteral("—");
    // A count of days, in the number style's digits like the panel's other counts.
    return QString::fromStdString(L10n::number(days->rounded(0, RoundingMode::plain).toInt64()));
}

// The summary, given the contact's kind, decides which side is shown. Titles stay English keys,
// while the values are finished text.
std::vector<std::vector<Stat>> stats(const ContactSummary& summary, Contact::Kind kind, const CurrencyCode& reporting) {
    const QString days = daysToPay(summary.averageDaysToPay);
    switch (summary.direction(kind)) {
    case ContactDirection::receivable:
        return {{{textKey("Open balance"), money(summary.receivable, reporting)},
                 {textKey("Invoiced this year"), money(summary.invoicedThisYear, reporting)},
                 {textKey("Avg. days to pay"), days}}};
    case ContactDirection::payable:
        return {{{textKey("Open balance"), money(summary.payable, reporting)},
                 {textKey("Billed this year"), money(summary.billedThisYear, reporting)},
                 {textKey("Avg. days to pay"), days}}};
    // The blank sixth cell keeps both rows at three cells, so their columns line up.
    case ContactDirection::both:
        return {{{textKey("Owes you"), money(summary.receivable, reporting)},
                 {textKey("You owe"), money(summary.payable, reporting)},
                 {textKey("Avg. days to pay"), days}},
                {{textKey("Invoiced this year"), money(summary.invoicedThisYear, reporting)},
                 {textKey("Billed this year"), money(summary.billedThisYear, reporting)},
                 {"", QString()}}};
    }
    return {};
}

std::vector<Fact> facts(const Contact& contact, const std::optional<QString>& usualAccount) {
    std::vector<Fact> lines;
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    if (contact.email) lines.push_back({textKey("Email"), text(*contact.email), true});
    if (contact.phone) lines.push_back({textKey("Phone"), ContactsPage::leftToRight(*contact.phone)});
    if (contact.address) lines.push_back({textKey("Address"), text(*contact.address)});
    // Terms of 0 days count as set and go through the plural wording; "Not set" is for a contact
    // without terms.
    lines.push_back({textKey("Terms"), contact.paymentTermsDays
                                           ? trn("%ld days to pay", "1 day to pay", *contact.paymentTermsDays)
                                           : tr("Not set")});
    if (usualAccount) lines.push_back({textKey("Usual account"), *usualAccount});
    if (contact.currency) lines.push_back({textKey("Currency"), text(contact.currency->rawValue())});
    if (contact.taxID) lines.push_back({textKey("Tax ID"), ContactsPage::leftToRight(*contact.taxID)});
    return lines;
}

// A balance only adds a sentence to the message and does not rule out archiving. A settled contact
// gets just the closing text, and one with balances on both sides gets all three parts.
ArchiveQuestion archiveQuestion(const Contact& contact, const ContactSummary& summary, const CurrencyCode& reporting) {
    QStringList sentences;
    if (!summary.receivable.isZero()) sentences << tr("They still owe you %@.", FigureText::money(summary.receivable, reporting));
    if (!summary.payable.isZero()) sentences << tr("You still owe them %@.", FigureText::money(summary.payable, reporting));
    sentences << tr("Archived contacts leave the lists and pickers. Their history stays in the books, and Restore "
                    "brings them back.");
    return {tr("Archive %@?", BidiText::firstStrong(QString::fromStdString(contact.name))),
            ListText::sentences(sentences)};
}

// Measures from the roomiest form to the tightest and stops at the first fit; an exact fit counts.
// With widths of 300, 260 and 220 and 270 available, the second form is chosen.
FooterForm fittingFooter(double available, const std::function<double(FooterForm)>& widthOf) {
    for (const FooterForm& form : footerForms)
        if (widthOf(form) <= available) return form;
    // The index names the last form by hand, so it has to follow if footerForms grows.
    return footerForms[2];
}

} // namespace kelvo::ContactPanelModel
