#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Journal.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Account;
struct Workspace;

/// The pieces the tax panels and the payment sheet are drawn from: a figure card's rows and a
/// filing timeline's steps.
struct ReturnCardRow {
    QString label;
    QString value;
    /// An operator shown before the label ("+", "−", "×"); none leaves its column out.
    std::optional<QString> sign;
    bool bold = false;
    /// The value's colour; none: the primary text colour.
    std::optional<ColorRole> valueColor;
    friend bool operator==(const ReturnCardRow&, const ReturnCardRow&) = default;
};

/// One step of a return's way from its period's end to payment.
struct FilingStep {
    enum class State : std::uint8_t { done, late, next, pending };
    QString label;
    QString value;
    State state = State::pending;
    friend bool operator==(const FilingStep&, const FilingStep&) = default;
};

/// A line of text with a symbol in a colour.
struct TaxStatusLine {
    QString text;
    QString symbol;
    ColorRole color = ColorRole::textSecondary;
    friend bool operator==(const TaxStatusLine&, const TaxStatusLine&) = default;
};

/// The previous and next keys of `id` in `order` (the first equal entry decides); none at the
/// ends or when `id` is not in `order`.
struct Neighbours {
    std::optional<std::string> previous;
    std::optional<std::string> next;
};
[[nodiscard]] Neighbours neighbours(const std::vector<std::string>& order, const std::string& id);

/// What the detail panel of one tax return shows: its caption, title block, status line,
/// notice, timeline, figures, the checks below them and its actions. Pure apart from the
/// formats' state the texts are written in.
namespace ReturnPanelModel {

/// The caption: the tax account's code, each code, the return's kind and the reporting currency.
[[nodiscard]] QString headerText(const TaxReturn& taxReturn, const CurrencyCode& reporting);

/// The title block: the return and period, the dates so far, the amount and the status.
struct TitleBlock {
    QString title;
    QString period;
    QString amount;
    TaxStatusLine status;
};
[[nodiscard]] TitleBlock titleBlock(const TaxReturn& taxReturn, LocalDate today, const CurrencyCode& reporting);
[[nodiscard]] TaxStatusLine statusLine(const TaxReturn& taxReturn, LocalDate today, const CurrencyCode& reporting);
/// The notice of a return filed at zero that now owes or is owed; none for any other.
[[nodiscard]] std::optional<QString> changedNotice(const TaxReturn& taxReturn, LocalDate today,
                                                   const CurrencyCode& reporting);
/// The timeline's steps, in the order it shows them.
[[nodiscard]] std::vector<FilingStep> steps(const TaxReturn& taxReturn, LocalDate today,
                                            const CurrencyCode& reporting);
/// The figure card's rows.
[[nodiscard]] std::vector<ReturnCardRow> cardRows(const TaxReturn& taxReturn, LocalDate today,
                                                  const CurrencyCode& reporting);

/// The check of the return against its tax account's balance.
[[nodiscard]] TaxStatusLine checkLine(const TaxReturn& taxReturn, const TaxAccountCheck& check,
                                      const CurrencyCode& reporting);

/// The block of a payment the matching applied to the return by itself.
struct MatchBlock {
    /// The payment entry, when the books hold it.
    std::optional<JournalEntry> entry;
    /// Its date and number; its memo and the account on the other side.
    QString firstLine;
    QString secondLine;
    /// The first payment's amount.
    QString amount;
    QString explanation;
};
[[nodiscard]] MatchBlock matchBlock(const TaxReturn& taxReturn, const Workspace& books,
                                    const std::function<const Account*(const Uuid&)>& account);

/// "How it’s calculated": the count line of its header and the lines it opens to.
struct HowSection {
    QString counts;
    std::vector<TaxStatusLine> lines;
};
/// `taggedLines` is the number of posted lines of the period carrying one of the return's
/// codes (`taggedLineCount`).
[[nodiscard]] HowSection how(const TaxReturn& taxReturn, int taggedLines);
/// The posted lines dated in the return's period that carry one of its codes, on any account.
[[nodiscard]] int taggedLineCount(const Workspace& books, const TaxReturn& taxReturn);

/// What the action bar offers.
struct Action {
    enum class Kind : std::uint8_t {
        recordPayment,
        recordRefund,
        markFiled,
        markCorrectionFiled,
        exportReturn,
        openPaymentEntry,
        undoFiling,
    };
    Kind kind = Kind::exportReturn;
    /// The English title, translated where it is shown.
    QString title;
    QString symbol;
    friend bool operator==(const Action&, const Action&) = default;
};
/// Whether an action of `kind` changes the books: off where they take no change. The export and
/// the payment entry only read them.
[[nodiscard]] bool changesBooks(Action::Kind kind);
struct Footer {
    std::optional<Action> main;
    std::optional<Action> secondary;
    /// "Export…" (unless it is a button), "Open payment entry", "Undo filing".
    std::vector<Action> menu;
    /// No main and no secondary action: the export is a button.
    bool exportMain = false;
    /// The entry "Open payment entry" opens.
    std::optional<Uuid> paymentEntry;
};
/// `canUndo` is whether the books allow the return's filing to be taken back.
[[nodiscard]] Footer footer(const TaxReturn& taxReturn, LocalDate today, bool canUndo);

} // namespace ReturnPanelModel
} // namespace kelvo
