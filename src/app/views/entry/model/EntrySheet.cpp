/*
 * Works out in one pass what the entry sheet shows, so that widgets need no logic of their own.
 * `build` derives the draft from the editor first, then the problem, running total, change count
 * and footer status, each resting on the ones before it. It then fills the form model that fits
 * the editor's kind, handing it the same draft so that preview and totals agree with the footer.
 * The helpers above it hold no state and only gather results from the form, tracking and rate
 * functions.
 */
#include "app/views/entry/model/EntrySheet.h"

#include "app/l10n/Tr.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryDraft.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/entry/model/MoneyForm.h"
#include "app/views/entry/model/TransferForm.h"
#include "core/base/TextKey.h"
#include "core/records/Account.h"

namespace kelvo::EntrySheet {

namespace {

MoneyModel moneyModel(const EntryEditor& editor, const EntryBooks& books, const std::optional<JournalEntry>& draft) {
    MoneyModel money;
    const bool incoming = editor.kind == TransactionKind::moneyIn;
    money.bankLabel = incoming ? textKey("Paid into") : textKey("Paid from");
    money.memoPlaceholder = incoming ? textKey("e.g. Stripe payout") : textKey("e.g. Office rent — November");
    money.currencies = editor.bankCurrencies(books);
    money.balanceHint = MoneyForm::balanceHint(editor, books, editor.bankID, editor.currency);
    money.wasAmount = EntryTracking::wasAmount(editor);
    money.wasDate = EntryTracking::wasDate(editor);
    money.wasBank = EntryTracking::wasBank(editor, books);
    money.wasCategory = EntryTracking::wasCategory(editor, books);
    money.lastTimeHint = MoneyForm::lastTimeHint(editor, books);
    // An entry in the reporting currency needs no conversion, so the rate line stays empty for it.
    if (editor.currency != books.reporting()) money.rateLine = RateLine::line(editor, books);
    // The count appears from two splits on, and the split button below only at exactly one, so the
    // two never show together.
    if (editor.splits.size() >= 2)
        money.splitCount = kelvo::trn("%ld lines", "1 line", static_cast<long>(editor.splits.size()));
    // The suggestion is a plain pointer into the books. It stays valid because the finished model
    // also holds a share of those books. The callout is built only when there is a document to
    // describe.
    money.suggested = OpenDocumentMatch::suggestedDocument(editor, books);
    if (money.suggested) money.callout = OpenDocumentMatch::callout(*money.suggested, incoming, books);
    money.showsSplitButton = editor.splits.size() == 1;
    money.preview = PostingPreview::rows(draft, books);
    return money;
}

TransferModel transferModel(const EntryEditor& editor, const EntryBooks& books,
                            const std::optional<JournalEntry>& draft) {
    TransferModel transfer;
    transfer.fromHint = MoneyForm::balanceHint(editor, books, editor.bankID, editor.currency);
    transfer.holdsHint = TransferForm::holdsHint(editor, books);
    // This one test drives the amount label, the received field and the conversion hint, so they
    // switch together when either currency changes.
    const bool twoCurrencies = editor.toCurrency != editor.currency;
    transfer.amountLabel = twoCurrencies ? textKey("You send") : textKey("Amount");
    transfer.currencies = editor.bankCurrencies(books);
    // The From account is left out only if it is chosen, is not also the To account, and offers at
    // most one currency. Dropping it while it is the To account would remove the current selection
    // from its own list.
    if (editor.bankID && editor.toID != editor.bankID && transfer.currencies.size() <= 1)
        transfer.toLeavesOut = editor.bankID;
    transfer.showsReceived = twoCurrencies;
    // Without a known To account the list falls back to the currency already chosen, so the select
    // still has an entry for it.
    if (const Account* to = books.account(editor.toID))
        transfer.receivedCurrencies = to->currencies;
    else
        transfer.receivedCurrencies = {editor.toCurrency};
    if (twoCurrencies) transfer.conversionHint = TransferForm::conversionHint(editor);
    // With USD as reporting currency, a transfer from EUR to GBP gets a rate line, while one from
    // EUR to USD does not, since one side is already in the reporting currency.
    if (editor.currency != books.reporting() && editor.toCurrency != books.reporting())
        transfer.rateLine = RateLine::line(editor, books);
    transfer.feeAccountEnabled = TransferForm::takesFeeAccount(editor);
    transfer.preview = PostingPreview::rows(draft, books);
    return transfer;
}

JournalModel journalModel(const EntryEditor& editor, const EntryBooks& books,
                          const std::optional<JournalEntry>& draft) {
    JournalModel journal;
    journal.rateHeader = RateLine::rateHeader(editor, books);
    journal.rows.reserve(editor.lines.size());
    // One row is added per editor line without skipping any, so a row's index is also the index of
    // its line.
    for (const EntryEditor::Line& line : editor.lines) {
        JournalRow row;
        row.rateDash = JournalForm::showsRateDash(line.currency, books);
        row.debitHint = JournalForm::amountHint(line.debit, line.rate, line.currency, books);
        row.creditHint = JournalForm::amountHint(line.credit, line.rate, line.currency, books);
        journal.rows.push_back(std::move(row));
    }
    journal.removesLines = JournalForm::removesLines(editor);
    journal.totals = JournalForm::totals(draft, books);
    return journal;
}

} // namespace

Model build(const EntryEditor& editor, const EntryBooks& books, LocalDate writtenOn) {
    Model model;
    // Keeps the books alive for as long as the model, which `money->suggested` depends on.
    model.books = books.shared();
    const bool journal = editor.kind == TransactionKind::journal;
    model.title = editor.original ? kelvo::tr("Edit %@", editor.original->number) : kelvo::tr("New transaction");
    if (journal)
        model.subtitle = textKey("Debits must equal credits. Foreign-currency lines use the rate you enter.");
    model.width = journal ? 960 : 620;
    model.matchedOn = EntryTracking::matchedOn(editor, books);
    if (editor.editsPosted()) model.editingNote = EntryTracking::editingNote(model.matchedOn);
    // A reconciled entry keeps its kind, so the kind choice is switched off as soon as a matching
    // statement date is found.
    model.kindEnabled = !model.matchedOn;

    // The order from here to the status matters: the problem and the change count read the draft,
    // and the footer status reads the problem, the total and the count.
    model.draft = EntryDraft::draft(editor, books, writtenOn);
    model.problem = EntryDraft::problem(editor, books, model.draft);
    // The journal's running total reads the journal draft, which is the draft for that kind.
    model.runningTotal = EntryDraft::runningTotal(editor, books, journal ? model.draft : std::nullopt);
    model.changeCount = EntryTracking::changeCount(editor, model.draft);
    model.status = EntryTracking::footerStatus(editor, model.problem, model.runningTotal, model.changeCount);

    const bool posted = editor.editsPosted();
    // A new entry has no original and shows Save draft and Post. A stored draft adds Delete draft.
    // A posted entry shows only Save changes.
    model.buttons.deleteDraft = editor.original && !posted;
    model.buttons.saveDraft = !posted;
    // Saving a draft asks only that one could be built, even if a problem remains. Posting needs
    // the problem gone, and saving changes also needs at least one change.
    model.buttons.saveDraftEnabled = model.draft.has_value();
    model.buttons.post = !posted;
    model.buttons.postEnabled = !model.problem;
    model.buttons.saveChanges = posted;
    model.buttons.saveChangesEnabled = !model.problem && model.changeCount != 0;

    // Fills just the form of the current kind. Both money directions share one model, and
    // moneyModel tells them apart by the kind.
    switch (editor.kind) {
    case TransactionKind::moneyOut:
    case TransactionKind::moneyIn: model.money = moneyModel(editor, books, model.draft); break;
    case TransactionKind::transfer: model.transfer = transferModel(editor, books, model.draft); break;
    case TransactionKind::journal: model.journal = journalModel(editor, books, model.draft); break;
    }
    return model;
}

} // namespace kelvo::EntrySheet
