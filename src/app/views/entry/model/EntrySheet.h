#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/entry/model/EntryTracking.h"
#include "app/views/entry/model/JournalForm.h"
#include "app/views/entry/model/OpenDocumentMatch.h"
#include "app/views/entry/model/PostingPreview.h"
#include "app/views/entry/model/RateLine.h"
#include "core/base/Uuid.h"
#include "core/books/SharedBooks.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Journal.h"

namespace kelvo {

class EntryBooks;
struct BusinessDocument;
struct EntryEditor;

/// Everything the entry editor sheet shows for one state of the editor and the books, worked
/// out once per change of either: the frame, the buttons and their enabling, the footer status,
/// and the texts of the form of the current kind. The widgets only bind it; the selects' option
/// lists, which follow the books alone, are not part of it.
namespace EntrySheet {

/// The footer buttons: which show and which are enabled.
struct Buttons {
    bool deleteDraft = false;
    bool saveDraft = false;
    bool saveDraftEnabled = false;
    bool post = false;
    bool postEnabled = false;
    bool saveChanges = false;
    bool saveChangesEnabled = false;
    friend bool operator==(const Buttons&, const Buttons&) = default;
};

/// The money-out and money-in form.
struct MoneyModel {
    QString bankLabel;                  ///< "Paid from" or "Paid into"
    QString memoPlaceholder;            ///< English key
    std::vector<CurrencyCode> currencies;
    std::optional<QString> balanceHint;
    std::optional<QString> wasAmount, wasDate, wasBank, wasCategory;
    std::optional<QString> lastTimeHint;
    std::optional<RateLine::Line> rateLine; ///< only for a foreign currency
    std::optional<QString> splitCount;      ///< "%ld lines" with two rows or more
    /// The suggested open document (in the model's books) and its callout.
    const BusinessDocument* suggested = nullptr;
    std::optional<OpenDocumentMatch::Callout> callout;
    bool showsSplitButton = false;
    std::vector<PostingPreview::Row> preview;
};

/// The transfer form.
struct TransferModel {
    std::optional<QString> fromHint;
    std::optional<QString> holdsHint;
    /// The From account, which the To list leaves out while it holds one currency: a transfer
    /// within one account only converts between its own currencies. Never the To account.
    std::optional<Uuid> toLeavesOut;
    QString amountLabel; ///< "Amount" or "You send" (English keys)
    std::vector<CurrencyCode> currencies;
    bool showsReceived = false;
    std::vector<CurrencyCode> receivedCurrencies;
    std::optional<QString> conversionHint;
    std::optional<RateLine::Line> rateLine; ///< only when both sides are foreign
    bool feeAccountEnabled = false;
    std::vector<PostingPreview::Row> preview;
};

/// One row of the journal table.
struct JournalRow {
    bool rateDash = false;
    std::optional<QString> debitHint;
    std::optional<QString> creditHint;
};

/// The journal form.
struct JournalModel {
    QString rateHeader;
    std::vector<JournalRow> rows; ///< one per line, in order
    bool removesLines = false;
    JournalForm::Totals totals;
};

/// The whole sheet.
struct Model {
    /// The books what the model points into lies in, held as long as it is.
    SharedBooks books;
    QString title;
    std::optional<QString> subtitle; ///< English key
    double width = 620;
    std::optional<EntryTracking::EditingNote> editingNote;
    std::optional<LocalDate> matchedOn;
    bool kindEnabled = true;
    std::optional<JournalEntry> draft;
    std::optional<QString> problem;
    std::optional<QString> runningTotal;
    int changeCount = 0;
    std::optional<EntryTracking::FooterStatus> status;
    Buttons buttons;
    /// The form of the current kind; the others stay empty.
    std::optional<MoneyModel> money;
    std::optional<TransferModel> transfer;
    std::optional<JournalModel> journal;
};

/// The sheet for `editor` over `books`, written on `writtenOn` (the day a new entry is numbered for).
[[nodiscard]] Model build(const EntryEditor& editor, const EntryBooks& books, LocalDate writtenOn);

} // namespace EntrySheet

} // namespace kelvo
