/*
 * Writes the wording for moving a role from one account to another, using the balances and open
 * documents already worked out in the preview. The role picks the title, explanation and button
 * text, and for invoices and bills also a first sentence about documents still open. That sentence
 * is held back until after the switch, where the shared second sentence is added to it.
 */
#include "app/views/chart/model/RoleSwitch.h"

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/chart/model/AccountPanelModel.h"
#include "app/views/kit/model/FigureText.h"
#include "core/money/Format.h"

namespace kelvo::RoleSwitch {

Texts texts(const RoleSwitchPreview& preview, const CurrencyCode& reporting) {
    const auto money = [&](const Decimal& amount) { return FigureText::money(amount, reporting); };
    // Titles and the opening sentence use the full code and name of the new account; the buttons
    // and the mentions of the old account use the code alone to stay short.
    const QString toName = AccountPanelModel::codeAndName(preview.to);
    const QString toCode = QString::fromStdString(preview.to.code);
    const QString fromCode = QString::fromStdString(preview.from.code);
    Texts result;
    result.fromBalance = money(preview.fromBalance);
    result.toBalance = money(preview.toBalance);
    // Shared by all the roles as the closing sentence, so it is built before the switch.
    const QString past = tr("Past entries don’t move: %@ keeps its %@ and its history.", fromCode, result.fromBalance);
    std::optional<QString> openLine;
    switch (preview.role) {
    case AccountRole::receivable:
        result.title = tr("Use %@ for invoices?", toName);
        result.explanation = ListText::sentences(
            {tr("From now on, every new invoice posts what the customer owes to %@.", toName),
             tr("Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.", fromCode),
             past});
        result.confirm = tr("Use %@ for invoices", toCode);
        if (preview.openDocuments > 0)
            openLine = trn("%ld invoices are still open (%@) on %@.", "1 invoice is still open (%2$@) on %3$@.",
                           preview.openDocuments, money(preview.openAmount), fromCode);
        break;
    case AccountRole::payable:
        result.title = tr("Use %@ for bills?", toName);
        result.explanation = ListText::sentences(
            {tr("From now on, every new bill posts what you owe to %@.", toName),
             tr("Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.", fromCode),
             past});
        result.confirm = tr("Use %@ for bills", toCode);
        if (preview.openDocuments > 0)
            openLine = trn("%ld bills are still open (%@) on %@.", "1 bill is still open (%2$@) on %3$@.",
                           preview.openDocuments, money(preview.openAmount), fromCode);
        break;
    case AccountRole::exchange:
    case AccountRole::onlyBank:
        // These roles leave openLine unset, so the result has no notice even if the preview
        // reports open documents.
        result.title = tr("Use %@ for exchange gains and losses?", toName);
        result.explanation =
            ListText::sentences({tr("From now on, gains and losses from exchange rates are booked to %@.", toName), past});
        result.confirm = tr("Use %@", toCode);
        break;
    }
    // Zero open documents leave openLine empty, and then the second sentence is dropped too, as it
    // makes no sense alone.
    if (openLine)
        result.openNotice = *openLine + QLatin1Char(' ') +
                            tr("They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.");
    return result;
}

} // namespace kelvo::RoleSwitch
