/*
 * Builds the two texts that name the record of a waiting change, from a table row picked by the
 * record's English title and passed through the translator. A record that is gone is answered
 * first, before its title, number or contact is read. Then `reference` prefers the number to the
 * kind and contact, while `line` joins all it has with the amount.
 */
#include "app/services/ChangeRecordText.h"

#include <string_view>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// The words of one kind of record: its title, that of a draft, and how a draft without a number
// is named with and without a contact. English source texts.
struct KindWords {
    std::string_view title;
    const char* shown;
    const char* draft;
    // Has a place for the contact except in the entry row, so an unnumbered entry reads "entry"
    // even when it has one.
    const char* withParty;
    const char* alone;
};

// The first row also serves a title that matches none, so its place matters.
constexpr KindWords kinds[] = {
    {"Invoice", textKey("Invoice"), textKey("Draft invoice"), textKey("invoice for %@"), textKey("invoice")},
    {"Bill", textKey("Bill"), textKey("Draft bill"), textKey("bill from %@"), textKey("bill")},
    {"Quote", textKey("Quote"), textKey("Quote"), textKey("quote for %@"), textKey("quote")},
    {"Credit note", textKey("Credit note"), textKey("Draft credit note"), textKey("credit note for %@"),
     textKey("credit note")},
    {"Vendor credit", textKey("Vendor credit"), textKey("Draft vendor credit"), textKey("vendor credit from %@"),
     textKey("vendor credit")},
    {"Entry", textKey("Entry"), textKey("Draft entry"), textKey("entry"), textKey("entry")},
};

const KindWords& wordsOf(const ChangeRecord& record) {
    for (const KindWords& words : kinds)
        if (words.title == record.title) return words;
    return kinds[0];
}

} // namespace

QString ChangeRecordText::reference(const ChangeRecord& record) {
    if (!record.found) {
        return record.kind == ChangeRecord::Kind::entry ? tr("an entry no longer in the books")
                                                        : tr("a document no longer in the books");
    }
    if (!record.number.empty()) return QString::fromStdString(record.number);
    const KindWords& words = wordsOf(record);
    if (record.party.empty()) return tr(words.alone);
    // The contact is isolated before it is filled in, so its writing direction does not reorder
    // the words around it.
    return tr(words.withParty, BidiText::firstStrong(QString::fromStdString(record.party)).toStdString());
}

QString ChangeRecordText::line(const ChangeRecord& record) {
    if (!record.found) return tr("No longer in the books");
    const KindWords& words = wordsOf(record);
    QString head = tr(record.draft ? words.draft : words.shown);
    // The number joins the kind in one part, so no separator falls between them: "Invoice
    // INV-0042".
    if (!record.number.empty()) head += QStringLiteral(" ") + QString::fromStdString(record.number);
    QStringList parts{head};
    if (!record.party.empty()) parts << QString::fromStdString(record.party);
    parts << QString::fromStdString(Format::money(record.amount, record.currency, false));
    return BidiText::joined(parts);
}

} // namespace kelvo
