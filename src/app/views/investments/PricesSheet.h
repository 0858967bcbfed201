#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/investments/model/PricesForm.h"
#include "app/views/kit/form/FormHost.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet in which the user types today's prices of the holdings valued at market, or the
/// price of one holding, and saves them as dated price points in one undoable change. Rows
/// show the last price, its age when old and the change the typed price makes. Its controls
/// are made once (a row per listed holding, kept while the holding is listed) and follow the
/// form through its host, so the price being typed is never set again. The store outlives it.
class PricesSheet : public QWidget {
    Q_OBJECT
public:
    PricesSheet(AppStore& store, ViewContext& context, LocalDate today, std::optional<Uuid> only,
                std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const PricesForm& form() const noexcept { return host_->form(); }
    /// Changes the form and shows the change at once, as a script does.
    void edit(const std::function<void(PricesForm&)>& change);
    /// Saves as the primary button does; true when the books took it. A price typed for a
    /// holding removed since is refused with a sentence, and nothing is saved.
    bool save();

private:
    QWidget* buildTable(QWidget* content);
    SheetFooter* buildFooter();
    [[nodiscard]] bool canSave(const PricesForm& form) const;

    AppStore& store_;
    std::function<void()> close_;
    FormHost<PricesForm>* host_;
    // The rows of the last refresh, worked out before any control reads them.
    std::vector<PriceRow> rows_;
    bool saved_ = false;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
