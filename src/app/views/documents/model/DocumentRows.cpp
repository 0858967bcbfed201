/*
 * Turns a document's list row, or a run of a repeating bill, into the title, date, badges, icon,
 * amounts and roles of one displayed line. `row` is the path for documents: it takes badges and
 * icon from `status`, the second line from `subtitle`, and works out selection and amounts itself.
 * `repeatingRow` fills the same view from a recurring item without either of them, and
 * `spokenText` flattens a finished view into one text. Nothing is kept between calls: page, tab,
 * day, width, filters and name lookups come in through `RowInputs`, whose `books` must be set
 * because it is dereferenced unchecked.
 */
#include "app/views/documents/model/DocumentRows.h"

#include <QStringList>

#include <algorithm>
#include <set>

#include "app/l10n/Tr.h"
#include "app/views/documents/model/EditorLines.h"
#include "app/views/documents/model/ModelSupport.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/money/Format.h"
#include "core/records/Brand.h"

namespace kelvo {

using namespace ModelSupport;

namespace {

// The memo when the document has one, else its first line's description; empty for neither.
std::string memoOrFirstLine(const BusinessDocument& document) {
    // A memo that is present but empty still wins over the first line, so the result can be empty
    // for a document that has lines. Callers test for that before adding a part.
    if (document.memo) return *document.memo;
    return document.lines.empty() ? std::string() : document.lines.front().description;
}

// The title depends on the interval as well as the unit: monthly with an interval of 3 reads
// "Quarterly", and quarterly with an interval of 2 is counted in months, 2 * 3, as "Every 6
// months".
QString scheduleTitle(const RecurringItem& item) {
    const std::int64_t every = item.every();
    struct Title {
        QString operator()(const frequency::Weekly&) const {
            if (every == 1) return tr("Weekly");
            return every == 2 ? tr("Every 2 weeks") : trn("Every %ld weeks", "Every week", every);
        }
        QString operator()(const frequency::Monthly&) const {
            if (every == 1) return tr("Monthly");
            return every == 3 ? tr("Quarterly") : trn("Every %ld months", "Every month", every);
        }
        QString operator()(const frequency::Quarterly&) const {
            return every == 1 ? tr("Quarterly") : trn("Every %ld months", "Every month", every * 3);
        }
        QString operator()(const frequency::Yearly&) const {
            return every == 1 ? tr("Yearly") : trn("Every %ld years", "Every year", every);
        }
        QString operator()(const frequency::Daily&) const {
            return every == 1 ? tr("Daily") : trn("Every %ld days", "Every day", every);
        }
        // Held as a member because a local struct cannot use the enclosing function's local
        // variables.
        std::int64_t every;
    };
    // The visitor needs a call for each alternative of the frequency, so a new one without an
    // overload stops the build here.
    return std::visit(Title{every}, item.frequency);
}

} // namespace

namespace DocumentRows {

// The first state that fits decides, so the order of the tests is the precedence. Only an
// unsettled issued document reaches the due date at the end, where it can carry two badges, such
// as "Part paid" and "Due today". Quotes get neither badge nor icon; their state is told by
// `subtitle`.
DocumentRowStatus status(const DocumentListRow& row, const RowInputs& inputs, bool shortTexts) {
    const BusinessDocument& document = row.document;
    DocumentRowStatus result;
    if (document.isQuote()) return result;
    // Drafts and voided documents leave before the due date is looked at, so neither is ever shown
    // as late.
    if (document.status == DocumentStatus::draft) {
        result.badges.push_back({tr("Draft"), ColorRole::warning, ColorRole::warningSubtle});
        result.icon = QStringLiteral("circle.dashed");
        return result;
    }
    if (document.status == DocumentStatus::voided) {
        result.badges.push_back({tr("Voided"), ColorRole::textSecondary, ColorRole::bgActive, QStringLiteral("nosign")});
        result.icon = QStringLiteral("nosign");
        return result;
    }
    if (document.isCreditNote()) {
        result.icon = QStringLiteral("doc.badge.minus");
        result.iconRole = ColorRole::info;
        return result;
    }
    // Tested ahead of `isPaid`, so a document with money to hand back reads "Refund due" and not
    // "Paid".
    if (refundDue(document, inputs.codes) > Decimal()) {
        result.badges.push_back({tr("Refund due"), ColorRole::warning, ColorRole::warningSubtle});
        result.icon = QStringLiteral("arrow.uturn.backward");
        result.iconRole = ColorRole::warning;
        return result;
    }
    // A customer's payment is money received, a payment on a bill money paid out: the
    // languages that say which apart have entries for the money coming in.
    const bool received = document.kind == DocumentKind::invoice;
    if (isPaid(document, inputs.codes)) {
        QString text = received ? trc("Paid", "money in") : tr("Paid");
        // A document can count as paid without any payment, and then the badge has no date. This
        // test also makes the `front()` below valid.
        if (!document.payments.empty()) {
            LocalDate latest = document.payments.front().date;
            // The payments are not taken to be in date order: with payments of 3 May and 20 April,
            // in either order, the badge says 3 May.
            for (const Payment& payment : document.payments) latest = std::max(latest, payment.date);
            text = received ? trc("Paid %@", "money in", shortDate(latest)) : tr("Paid %@", shortDate(latest));
        }
        result.badges.push_back({text, ColorRole::positive, ColorRole::positiveSubtle, QStringLiteral("checkmark")});
        result.icon = QStringLiteral("checkmark.circle");
        result.iconRole = ColorRole::positive;
        return result;
    }
    // A credit note takes money off what is owed but is no payment: settled by credits alone,
    // the document is part credited.
    if (!row.term && document.amountPaid() > Decimal())
        result.badges.push_back(
            {received ? trc("Part paid", "money in") : tr("Part paid"), ColorRole::textSecondary, ColorRole::bgActive});
    else if (!row.term && document.amountCredited() > Decimal())
        result.badges.push_back({tr("Part credited"), ColorRole::textSecondary, ColorRole::bgActive});
    // Counted to the row's own due date, so the terms of one document can differ. Due 7 May and
    // seen on 10 May gives -3, shown as 3 days late; a positive count adds no badge.
    const std::int64_t days = daysBetween(inputs.today, row.dueDate);
    if (days == 0) {
        result.badges.push_back({tr("Due today"), ColorRole::warning, ColorRole::warningSubtle});
    } else if (days < 0) {
        const std::int64_t late = -days;
        if (shortTexts)
            result.badges.push_back({tr("%ld d", late), ColorRole::negative, ColorRole::negativeSubtle,
                                     QStringLiteral("exclamationmark")});
        else
            result.badges.push_back({trn("%ld days late", "1 day late", late), ColorRole::negative,
                                     ColorRole::negativeSubtle});
    }
    return result;
}

// Parts are added in display order. Quotes, credit notes, rows of the bills page, refunds and
// drafts each return early with their own wording; the term, days left, reference and brand
// further down are for the remaining documents of the invoices page.
std::vector<SubtitlePart> subtitle(const DocumentListRow& row, const RowInputs& inputs) {
    const BusinessDocument& document = row.document;
    const Workspace& books = *inputs.books;
    std::vector<SubtitlePart> parts;
    const auto add = [&](QString text, std::optional<ColorRole> role = std::nullopt) {
        parts.push_back({std::move(text), role});
    };
    if (document.quoteStatus) {
        switch (*document.quoteStatus) {
        case QuoteStatus::declined: add(tr("Declined")); break;
        case QuoteStatus::accepted:
            // When the document made from the quote cannot be found, the text falls back to
            // "Accepted"; one found without a number is called a draft invoice.
            if (const BusinessDocument* made = documentWith(books, document.convertedTo))
                add(made->number.empty() ? tr("turned into a draft invoice") : tr("turned into %@", numberText(*made)),
                    ColorRole::accentText);
            else
                add(tr("Accepted"));
            break;
        case QuoteStatus::open:
            if (isExpired(document, inputs.today)) {
                // The dates are swapped compared with the count below, to keep the number
                // positive: due 1 May and seen on 4 May gives 3 days ago.
                add(trn("expired %ld days ago", "expired 1 day ago", daysBetween(document.dueDate, inputs.today)),
                    ColorRole::warning);
                add(tr("no reply"));
            } else {
                const std::int64_t days = daysBetween(inputs.today, document.dueDate);
                add(days == 1
                        ? tr("valid 1 more day")
                        : (days == 0 ? tr("valid until today") : trn("valid %ld more days", "valid 1 more day", days)));
                add(tr("made %@", shortDate(document.issueDate)));
            }
            break;
        }
        return parts;
    }
    const bool invoices = inputs.kind == DocumentKind::invoice;
    if (document.isCreditNote()) {
        const BusinessDocument* credited = documentWith(books, document.creditFor);
        // The dash stands in when the credited document is not found, so the sentence still has
        // something in its number's place.
        const QString number = credited ? qs(credited->number) : QStringLiteral("—");
        add(invoices ? tr("Credit note for %@", number) : tr("Vendor credit for %@", number));
        return parts;
    }
    if (!invoices) {
        const std::string text = memoOrFirstLine(document);
        if (!text.empty()) add(qs(text));
        // A set, so lines sharing an account count once: three lines over two accounts read "2
        // accounts". A single account is named instead, and is left out when the lookup is absent
        // or has no name for it.
        std::set<Uuid> accounts;
        for (const DocumentLine& line : document.lines) accounts.insert(line.accountID);
        if (accounts.size() == 1) {
            if (const std::optional<std::string> name = inputs.accountName ? inputs.accountName(*accounts.begin())
                                                                           : std::nullopt)
                add(qs(*name));
        } else if (accounts.size() > 1) {
            add(trn("%ld accounts", "1 account", static_cast<std::int64_t>(accounts.size())));
        }
        return parts;
    }
    if (refundDue(document, inputs.codes) > Decimal()) {
        add(tr("Credits came after it was paid in full · you owe it back"));
        return parts;
    }
    if (document.status == DocumentStatus::draft) {
        // Measured from the issue date, not today, so the figure is the length of the payment
        // period: issued 1 May and due 31 May gives 30 days whenever it is viewed.
        add(trn("%ld days to pay once issued", "1 day to pay once issued",
                daysBetween(document.issueDate, document.dueDate)));
        return parts;
    }
    if (row.term && row.term->term) add(tr("Term %ld of %ld", *row.term->term, row.term->count));
    if (document.status == DocumentStatus::issued && row.amount > Decimal() && !isPaid(document, inputs.codes) &&
        inputs.tab != "All") {
        // Only days still ahead are written here. Zero and negative counts add nothing, as
        // `status` already has a badge for due today and for late.
        const std::int64_t days = daysBetween(inputs.today, row.dueDate);
        if (days == 1) add(tr("in 1 day"));
        else if (days > 1) add(trn("in %ld days", "in 1 day", days));
    }
    if (document.reference) {
        const std::string_view reference = trimmingSpacesAndTabs(*document.reference);
        if (!reference.empty()) add(tr("Ref %@", std::string(reference)));
    }
    // The brand is named only while all brands are listed together. An id that matches no brand of
    // the books adds no part.
    if (document.brandID && inputs.brandFilter == "all") {
        for (const Brand& brand : books.brands) {
            if (brand.id == *document.brandID) {
                add(qs(brand.name));
                break;
            }
        }
    }
    // The memo or first line is a last resort on the invoices page, used when nothing above gave a
    // part; on the bills page it comes first.
    if (parts.empty()) {
        const std::string text = memoOrFirstLine(document);
        if (!text.empty()) add(qs(text));
    }
    return parts;
}

QString joined(const std::vector<SubtitlePart>& parts) {
    QStringList texts;
    for (const SubtitlePart& part : parts) texts << part.text;
    return texts.join(QStringLiteral("  ·  "));
}

DocumentRowView row(const DocumentListRow& listRow, const RowInputs& inputs) {
    const BusinessDocument& document = listRow.document;
    const Workspace& books = *inputs.books;
    const bool invoices = inputs.kind == DocumentKind::invoice;
    DocumentRowView view;
    // A missing contact id, a missing lookup and a lookup without a result all end in the "No
    // customer" or "No vendor" title.
    const std::optional<std::string> contact =
        document.contactID && inputs.contactName ? inputs.contactName(*document.contactID) : std::nullopt;
    view.title = contact ? qs(*contact) : (invoices ? tr("No customer") : tr("No vendor"));
    // One width limit governs both the short late badge and the compact agent mark. Moving badges
    // below the title has its own limit of 600, so at 620 the texts are short while the badges
    // move only for a title longer than 44.
    const bool shortTexts = inputs.listWidth < 640;
    const DocumentRowStatus state = status(listRow, inputs, shortTexts);
    // These tabs show the row's due date, which for a term is the term's own; other tabs show the
    // issue date.
    const bool byDue = inputs.tab == "Unpaid" || inputs.tab == "Quotes" || inputs.tab == "Drafts";
    view.date = shortDate(byDue ? listRow.dueDate : document.issueDate);
    view.number = numberText(document);
    // The terms of one document share its id, so the id alone would select them all. With
    // `selectedRow` given, the row ids are compared; without it, the first open term stands for
    // the document.
    if (inputs.selectedID == document.id) {
        if (!listRow.term) {
            view.selected = true;
        } else if (inputs.selectedRow) {
            view.selected = listRow.id() == *inputs.selectedRow;
        } else {
            const std::vector<DocumentListRow> open = openRows(document, inputs.codes);
            view.selected = !open.empty() && open.front().id() == listRow.id();
        }
    }
    view.voided = document.status == DocumentStatus::voided;
    view.badges = state.badges;
    view.badgesBelow = !view.badges.empty() && (view.title.size() > 44 || inputs.listWidth < 600);
    // Icons are passed on for the bills page only; on the invoices page the state shows through
    // the badges.
    if (!invoices) {
        view.icon = state.icon;
        view.iconRole = state.iconRole;
    }
    if (inputs.agentName) {
        if (const std::optional<std::string> agent = inputs.agentName(document.id)) view.agent = qs(*agent);
    }
    view.agentCompact = shortTexts;
    view.subtitle = subtitle(listRow, inputs);

    const Decimal refund = refundDue(document, inputs.codes);
    // Credit notes are excluded here because `status` also returns for them before it looks at a
    // refund.
    const bool owesBack = refund > Decimal() && !document.isCreditNote();
    view.amount = qs(Format::money(reportingValue(books, document, listRow.amount), books.reporting));
    // Voided is tested first, so a struck amount keeps its muted role even if a refund is due.
    if (view.voided) {
        view.amountRole = ColorRole::textTertiary;
        view.amountStruck = true;
    } else if (owesBack) {
        // The same refund has opposite meanings: on the invoices page you owe it, on the bills
        // page it comes back to you.
        view.amountRole = invoices ? ColorRole::warning : ColorRole::positive;
    }
    // Payments and credits both lower what is left, so they are added together for the "of" texts
    // below.
    const Decimal settled = document.amountPaid() + document.amountCredited();
    // The line under the amount holds one text, and the amount in the document's own currency
    // takes precedence over the refund and "of" texts.
    if (document.currency != books.reporting) {
        view.amountDetail = qs(Format::money(listRow.amount, document.currency));
    } else if (owesBack) {
        view.amountDetail = invoices ? tr("owed back to them") : tr("back to you");
    } else if (document.status == DocumentStatus::issued && !document.isCreditNote() && !isPaid(document, inputs.codes)) {
        // With a total of 1000, 300 paid and 100 credited, settled is 400: a whole document's row
        // reads "of 1000", a term's row "of 600 left". A whole document with nothing settled gets
        // no text, since its amount says it all.
        const Decimal total = document.total(inputs.codes);
        if (!listRow.term) {
            if (settled > Decimal()) view.amountDetail = tr("of %@", FigureText::money(total, document.currency));
        } else {
            view.amountDetail = tr("of %@ left", FigureText::money(total - settled, document.currency));
        }
    }
    return view;
}

// Builds the view from the item and the run alone; selection, voided state and agent stay at their
// defaults, as there is no document behind the row yet.
DocumentRowView repeatingRow(const RepeatingRun& run, const RowInputs& inputs) {
    const Workspace& books = *inputs.books;
    const RecurringItem& item = run.item;
    DocumentRowView view;
    view.date = shortDate(run.date);
    view.number = tr("Repeating");
    view.title = qs(item.name);
    if (item.invoice && item.invoice->contactID && inputs.contactName) {
        if (const std::optional<std::string> name = inputs.contactName(*item.invoice->contactID)) {
            const QString contact = qs(*name);
            // The contact is put before the item's name unless the name already contains it,
            // ignoring case: "Harbor rent" with the contact "harbor" stays as it is.
            if (!contact.isEmpty() && !view.title.contains(contact, Qt::CaseInsensitive))
                view.title = BidiText::joined({contact, view.title});
        }
    }
    view.icon = QStringLiteral("arrow.triangle.2.circlepath");
    view.iconRole = ColorRole::textTertiary;
    QString action;
    // There is no default case, so a `DueAction` added later needs its text here or its badge will
    // be blank.
    switch (item.dueAction) {
    case DueAction::createDraft: action = tr("Create draft"); break;
    case DueAction::remind: action = tr("Remind me"); break;
    case DueAction::record: action = tr("Record it"); break;
    }
    view.badges.push_back({action, ColorRole::textSecondary, ColorRole::bgActive, QStringLiteral("plus")});
    view.subtitle.push_back({scheduleTitle(item)});
    std::optional<std::string> account;
    if (inputs.accountName) {
        // The first invoice line's account is tried first; the item's debit account is used when
        // there is no such line or its account has no name.
        if (item.invoice && !item.invoice->lines.empty()) account = inputs.accountName(item.invoice->lines.front().accountID);
        if (!account) account = inputs.accountName(item.debitAccountID);
    }
    if (account) view.subtitle.push_back({qs(*account)});
    // The figure is the one expected for this run, not the item's stored amount, which supplies
    // only the currency.
    const Decimal& expected = run.expected;
    view.amount = qs(Format::money(DocumentGroups::reportingAmount(books, item, expected), books.reporting));
    if (item.amount.currency != books.reporting) view.amountDetail = qs(Format::money(expected, item.amount.currency));
    return view;
}

// Roles, icons and the strike-through are not spoken, so a state is heard only if a badge or
// subtitle says it, as the "Voided" badge does.
QString spokenText(const DocumentRowView& row) {
    QStringList parts{row.date, row.number, row.title};
    for (const RowBadge& badge : row.badges) parts << badge.text;
    if (row.agent) parts << tr("Made by %@", *row.agent);
    for (const SubtitlePart& part : row.subtitle) parts << part.text;
    parts << row.amount << row.amountDetail.value_or(QString());
    return SpokenText::joined(parts);
}

} // namespace DocumentRows
} // namespace kelvo
