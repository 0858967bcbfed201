#include "app/views/entry/model/TransferForm.h"

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"
#include "core/records/Account.h"

namespace kelvo::TransferForm {

std::optional<QString> holdsHint(const EntryEditor& editor, const EntryBooks& books) {
    const Account* to = books.account(editor.toID);
    if (!to || to->currencies.size() <= 1) return std::nullopt;
    QStringList codes;
    // Each code in its own isolate, so in Arabic the list runs from the right like its sentence;
    // the codes stand apart by middle dots, as the account's other lists of codes do.
    for (const CurrencyCode& code : to->currencies) codes << BidiText::leftToRight(QString::fromStdString(code.rawValue()));
    return kelvo::tr("Holds %@", codes.join(QStringLiteral(" · ")));
}

std::optional<QString> conversionHint(const EntryEditor& editor) {
    const std::optional<Decimal> sent = EntryEditor::number(editor.amount);
    const std::optional<Decimal> received = EntryEditor::number(editor.received);
    if (!sent || !received || !(*sent > Decimal(0)) || !(*received > Decimal(0))) return std::nullopt;
    const Decimal q = *received / *sent;
    const bool below = q < Decimal(1);
    const Decimal shown = below ? *sent / *received : q;
    const CurrencyCode& first = below ? editor.currency : editor.toCurrency;
    const CurrencyCode& second = below ? editor.toCurrency : editor.currency;
    const std::string value = Format::accounting(shown, shown < Decimal(100) ? 4 : 0);
    return kelvo::tr("Rate %@ %@ per %@, from the two amounts", value, first.rawValue(), second.rawValue());
}

bool takesFeeAccount(const EntryEditor& editor) { return EntryEditor::amountOrZero(editor.fee) > Decimal(0); }

} // namespace kelvo::TransferForm
