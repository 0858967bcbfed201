#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/views/investments/model/PricesForm.h"

class QVBoxLayout;

namespace kelvo {

class ADateField;
class AppStore;
class NoticeCard;
class SheetScaffold;
class StyledButton;
class NumberField;
class TextLabel;
class ViewContext;

/// The sheet in which the user types today's prices of the holdings valued at market, or the
/// price of one holding, and saves them as dated price points in one undoable change. Rows
/// show the last price, its age when old and the change the typed price makes. The store
/// outlives it.
class PricesSheet : public QWidget {
    Q_OBJECT
public:
    PricesSheet(AppStore& store, ViewContext& context, LocalDate today, std::optional<Uuid> only,
                std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const PricesForm& form() const noexcept { return form_; }
    void edit(const std::function<void(PricesForm&)>& change);
    /// Saves as the primary button does; true when the books took it.
    bool save();

private:
    void refresh();

    struct RowParts {
        TextLabel* lastPrice = nullptr;
        TextLabel* lastDate = nullptr;
        NumberField* price = nullptr;
        TextLabel* change = nullptr;
    };

    AppStore& store_;
    std::function<void()> close_;
    PricesForm form_;
    bool saved_ = false;
    SheetScaffold* scaffold_ = nullptr;
    NoticeCard* hint_ = nullptr;
    ADateField* date_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    std::vector<Uuid> shownRows_;
    bool rowsMade_ = false;
    std::map<Uuid, RowParts> parts_;
    TextLabel* note_ = nullptr;
    TextLabel* count_ = nullptr;
    StyledButton* primary_ = nullptr;
};

} // namespace kelvo
