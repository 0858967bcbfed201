#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/investments/model/HoldingEditorForm.h"

namespace kelvo {

class ADateField;
class AppStore;
class ASegmented;
class ASelect;
class CurrencyPicker;
class NamePicker;
class SheetScaffold;
class StyledButton;
class NumberField;
class TextField;
class TextLabel;
class Toggle;
class ViewContext;

/// The sheet that adds a holding or changes one: its type, names, place, currency, group and
/// valuation, and the terms of a bond or deposit; an edited holding is deleted while it has no
/// trades, else archived or restored. It posts nothing; saving stores the record through the
/// store's edit path as one undoable change and closes. The store outlives it.
class HoldingEditor : public QWidget {
    Q_OBJECT
public:
    HoldingEditor(AppStore& store, ViewContext& context, const std::optional<Holding>& holding, LocalDate today,
                  std::optional<std::string> heldAt, std::optional<std::string> group, std::function<void()> close,
                  QWidget* parent = nullptr);

    [[nodiscard]] const HoldingEditorForm& form() const noexcept { return form_; }
    void edit(const std::function<void(HoldingEditorForm&)>& change);
    /// Saves as the primary button does; true when the books took it.
    bool save();

private:
    void refresh();
    void run(const QString& title, const std::function<void(Workspace&)>& change);

    AppStore& store_;
    std::function<void()> close_;
    HoldingEditorForm form_;
    /// The form as the editor opened: saving applies only what differs from it.
    HoldingEditorForm opened_;
    bool done_ = false;
    SheetScaffold* scaffold_ = nullptr;
    std::vector<class TypeTile*> tiles_;
    TextLabel* typeHint_ = nullptr;
    TextField* name_ = nullptr;
    TextField* symbol_ = nullptr;
    QWidget* unitRow_ = nullptr;
    TextField* unit_ = nullptr;
    NamePicker* heldAt_ = nullptr;
    CurrencyPicker* currency_ = nullptr;
    TextLabel* currencyHint_ = nullptr;
    TextField* account_ = nullptr;
    TextLabel* accountHint_ = nullptr;
    NamePicker* group_ = nullptr;
    QWidget* terms_ = nullptr;
    TextLabel* rateLabel_ = nullptr;
    NumberField* rate_ = nullptr;
    ASelect* every_ = nullptr;
    Toggle* hasMaturity_ = nullptr;
    ADateField* maturity_ = nullptr;
    ASegmented* valuation_ = nullptr;
    TextLabel* valuationHint_ = nullptr;
    StyledButton* remove_ = nullptr;
    StyledButton* archive_ = nullptr;
    StyledButton* primary_ = nullptr;
};

} // namespace kelvo
