/*
 * Writes amounts, dates and document numbers for display and finds records of the books by id. The
 * texts follow the interface language in the formatter's shared state, so the same call can give
 * another text after that state changes. The look-ups answer null both for an empty id and for one
 * that no record has.
 */
#include "app/views/documents/model/ModelSupport.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/FigureText.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentIndex.h"
#include "core/money/Format.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"

namespace kelvo::ModelSupport {

QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    // One left-to-right piece in a right-to-left interface, as the texts put it into sentences.
    return FigureText::money(amount, currency, showPlus);
}

QString own(const QString& text) {
    if (text.isEmpty() || !Format::isRightToLeft(Format::state().language)) return text;
    // U+2068 opens the isolate and U+2069 closes it. Without the closing mark the isolate would
    // run on to the end of the paragraph.
    return QChar(0x2068) + text + QChar(0x2069);
}

QString shortDate(LocalDate date) { return qs(Format::date(date, "MMMd")); }

QString longDate(LocalDate date) { return qs(Format::date(date, "yMMMd")); }

QString numberText(const BusinessDocument& document) {
    return document.number.empty() ? tr("Draft") : qs(document.number);
}

const Contact* contactOf(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    // Scanned in stored order, so the first of two equal ids wins.
    for (const Contact& contact : books.contacts) {
        if (contact.id == *id) return &contact;
    }
    return nullptr;
}

const Account* accountOf(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const Account& account : books.accounts) {
        if (account.id == *id) return &account;
    }
    return nullptr;
}

const BusinessDocument* documentWith(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, *id);
    return at ? &books.documents[*at] : nullptr;
}

} // namespace kelvo::ModelSupport
