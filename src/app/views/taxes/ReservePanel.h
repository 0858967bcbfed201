#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "app/views/taxes/model/ReservePanelModel.h"
#include "core/records/IncomeTaxReserve.h"

namespace kelvo {

class AppStore;
class HeaderButton;
class MoneyField;
class ReturnCard;
class TaxTextLine;
class TaxPanelHeader;
class NumberField;
class TextLabel;
class ViewContext;

/// The detail panel of the income tax reserve: the estimate for the current fiscal year, how it
/// comes about, and the two settings behind it, the income tax rate and what was paid this
/// fiscal year, saved into the books' tax settings. The fields are filled from the books once,
/// when the panel is made; the figures follow the books at once. The store and context outlive
/// it.
class ReservePanel : public QWidget {
    Q_OBJECT
public:
    struct Props {
        IncomeTaxReserve reserve;
        LocalDate fiscalStart;
        std::vector<std::string> order;
        bool replacesList = false;
    };
    ReservePanel(AppStore& store, ViewContext& context, LocalDate fiscalStart, QWidget* parent = nullptr);
    void setProps(Props props);
    [[nodiscard]] const ReservePanelModel::Fields& fields() const noexcept { return fields_; }
    /// Changes the texts as typing does.
    void edit(const std::function<void(ReservePanelModel::Fields&)>& change);
    /// Saves as the button does; true when the books took it. When the stored settings changed
    /// elsewhere since the fields were filled, asks first (false until the user agrees).
    bool save();

    std::function<void(const std::string&)> select;
    std::function<void()> close;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    bool write(const ReservePanelModel::Reading& reading);

    AppStore& store_;
    Props props_;
    ReservePanelModel::Fields fields_;
    TaxPanelHeader* header_;
    TextLabel* title_;
    TextLabel* period_;
    TextLabel* amount_;
    TaxTextLine* status_;
    ReturnCard* card_;
    NumberField* rate_;
    TextLabel* paidLabel_;
    MoneyField* paid_;
    TextLabel* note_;
    HeaderButton* saveButton_;
};

} // namespace kelvo
