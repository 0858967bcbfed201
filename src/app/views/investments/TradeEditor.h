#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "app/views/investments/model/TradeEditorForm.h"
#include "app/views/kit/form/FormHost.h"
#include "core/books/SharedBooks.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that records one trade of a holding, or changes a recorded one: its kind, holding
/// and date, the figures the kind asks for, the cash account and the rate, with a preview of
/// what it pays or brings in and the entry it posts. Its controls are made once, section by
/// section, and follow the form through its host, so the field being typed in is never hidden
/// or set again; saving records the trade through the store's edit path as one undoable change
/// and closes; a refusal keeps everything typed. "+ New holding…" hands what was typed to the
/// holding editor's sheet, and the editor opens again on it (`typed`) with the new holding
/// chosen. The store outlives it.
class TradeEditor : public QWidget {
    Q_OBJECT
public:
    TradeEditor(AppStore& store, ViewContext& context, const std::optional<InvestmentTrade>& trade,
                std::optional<Uuid> holdingID, TradeKind kind, LocalDate today, std::function<void()> close,
                std::shared_ptr<const sheets::TypedTrade> typed = {}, QWidget* parent = nullptr);

    [[nodiscard]] const TradeEditorForm& form() const noexcept { return host_->form(); }
    /// Changes the form and shows the change at once, as a script does (the snapshot runs); the
    /// controls' own edits go through the host and show on the next turn.
    void edit(const std::function<void(TradeEditorForm&)>& change);
    /// Records as the primary button does; true when the books took it. A stored trade removed
    /// since the sheet opened is not recorded again: an alert says so and the sheet closes.
    bool save();

private:
    // What the sheet works out from the form and the books once per refresh, before any control
    // reads it. `chosen` points into `books`, the books of that refresh, held until the next.
    struct Shown {
        SharedBooks books;
        const Holding* chosen = nullptr;
        std::optional<InvestmentTrade> draft;
        std::optional<Decimal> oversold;
        bool bond = false;
        bool deposit = false;
        bool countsUnits = false;
        QString unitWord;
        QString unitOne;
        CurrencyCode currency;
        std::vector<TradePreviewLine> lines;
    };
    void buildKindAndHolding(QVBoxLayout* stack, QWidget* content);
    void buildFigures(QVBoxLayout* stack, QWidget* content);
    QWidget* buildPrice(QWidget* content);
    // A money field with the holding's currency sign before it, bound to one text of the form.
    QWidget* buildMoneyChip(std::string TradeEditorForm::*text, const char* name, QWidget* content);
    void buildOversell(QVBoxLayout* stack, QWidget* content);
    void buildValueAndIncome(QVBoxLayout* stack, QWidget* content);
    void buildCash(QVBoxLayout* stack, QWidget* content);
    void buildRate(QVBoxLayout* stack, QWidget* content);
    void buildNoteAndPreview(QVBoxLayout* stack, QWidget* content);
    SheetFooter* buildFooter();

    // Whether the primary button can record: the figures are there and, for a stored trade,
    // something differs from how it opened.
    [[nodiscard]] bool canRecord(const TradeEditorForm& form) const;

    AppStore& store_;
    std::function<void()> close_;
    FormHost<TradeEditorForm>* host_;
    // The form as the sheet opened, its rate filled in.
    Shown shown_;
    bool saved_ = false;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
