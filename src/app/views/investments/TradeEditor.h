#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/investments/model/TradeEditorForm.h"

class QVBoxLayout;

namespace kelvo {

class AccountPicker;
class ADateField;
class AppStore;
class ASegmented;
class ASelect;
class MoneyField;
class SheetScaffold;
class StyledButton;
class NumberField;
class TextField;
class TextLabel;
class Toggle;
class ViewContext;

/// The sheet that records one trade of a holding, or changes a recorded one: its kind, holding
/// and date, the figures the kind asks for, the cash account and the rate, with a preview of
/// what it pays or brings in and the entry it posts. What is typed stays in its form; saving
/// records the trade through the store's edit path as one undoable change and closes; a refusal
/// keeps everything typed. The store outlives it.
class TradeEditor : public QWidget {
    Q_OBJECT
public:
    TradeEditor(AppStore& store, ViewContext& context, const std::optional<InvestmentTrade>& trade,
                std::optional<Uuid> holdingID, TradeKind kind, LocalDate today, std::function<void()> close,
                QWidget* parent = nullptr);

    [[nodiscard]] const TradeEditorForm& form() const noexcept { return form_; }
    /// Changes the form and shows the change, as the controls do.
    void edit(const std::function<void(TradeEditorForm&)>& change);
    /// Records as the primary button does; true when the books took it.
    bool save();

private:
    void build();
    void refresh();

    AppStore& store_;
    std::function<void()> close_;
    TradeEditorForm form_;
    bool saved_ = false;

    SheetScaffold* scaffold_ = nullptr;
    ASegmented* kinds_ = nullptr;
    ASelect* holding_ = nullptr;
    TextLabel* holdingHint_ = nullptr;
    QWidget* newHolding_ = nullptr;
    ADateField* date_ = nullptr;
    QWidget* quantityRow_ = nullptr;
    TextLabel* quantityLabel_ = nullptr;
    NumberField* quantity_ = nullptr;
    TextLabel* quantityUnit_ = nullptr;
    TextLabel* oversoldLine_ = nullptr;
    QWidget* priceRow_ = nullptr;
    TextLabel* priceLabel_ = nullptr;
    NumberField* bondPrice_ = nullptr;
    QWidget* chipPrice_ = nullptr;
    QWidget* amountRow_ = nullptr;
    TextLabel* amountLabel_ = nullptr;
    QWidget* taxRow_ = nullptr;
    QWidget* ratioRow_ = nullptr;
    NumberField* ratio_ = nullptr;
    QWidget* oversell_ = nullptr;
    TextLabel* oversellText_ = nullptr;
    QWidget* sellAll_ = nullptr;
    QWidget* valueRow_ = nullptr;
    TextLabel* valueLabel_ = nullptr;
    MoneyField* valueThen_ = nullptr;
    QWidget* incomeRow_ = nullptr;
    ASelect* incomeKind_ = nullptr;
    Toggle* reinvested_ = nullptr;
    NumberField* unitsAdded_ = nullptr;
    QWidget* feesRow_ = nullptr;
    QWidget* cashRow_ = nullptr;
    TextLabel* cashLabel_ = nullptr;
    AccountPicker* cash_ = nullptr;
    QWidget* rateLine_ = nullptr;
    TextLabel* rateText_ = nullptr;
    TextLabel* rateSource_ = nullptr;
    QWidget* rateChange_ = nullptr;
    QWidget* rateEntry_ = nullptr;
    TextLabel* rateEntryLabel_ = nullptr;
    NumberField* rate_ = nullptr;
    QWidget* noteRow_ = nullptr;
    TextField* memo_ = nullptr;
    QWidget* previewCard_ = nullptr;
    QVBoxLayout* previewLines_ = nullptr;
    QWidget* otherMethod_ = nullptr;
    TextLabel* otherMethodText_ = nullptr;
    TextLabel* posting_ = nullptr;
    StyledButton* primary_ = nullptr;
    std::vector<std::function<void()>> refreshers_;
};

} // namespace kelvo
