#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/taxes/model/ReturnPanelModel.h"
#include "core/tax/TaxReturn.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ChangeMatchMenu;
class FilingTimeline;
class ReturnCard;
class TaxTextLine;
class TaxBox;
class TaxPanelHeader;
class TaxReturnFooter;
class TextLabel;
class TaxLink;
class ViewContext;
class TaxHowHeader;

/// The detail panel of one tax return: where it stands (amount and status), a notice when a
/// return filed at zero changed since, its timeline and figures, the check against its tax
/// account, the payment matched to it automatically, how it is calculated, and its actions.
/// It shows one return for its whole life (the page makes a new panel for another return);
/// the page hands it the return as the books now give it. The store and context outlive it.
class TaxReturnPanel : public QWidget {
    Q_OBJECT
public:
    struct Props {
        TaxReturn taxReturn;
        std::vector<std::string> order;
        bool replacesList = false;
        /// The check of the return against its tax account, worked out by the page.
        TaxAccountCheck check;
        /// Changes whenever the books change: the panel counts the tagged lines again then.
        int booksRevision = 0;
    };
    TaxReturnPanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    void setProps(Props props);
    /// The return's id, the panel's identity.
    [[nodiscard]] std::string returnID() const { return props_.taxReturn.id(); }
    /// Folds or opens "How it’s calculated".
    void setShowsHow(bool shows);
    /// Runs one action of the bar, as its button or menu item does.
    void run(ReturnPanelModel::Action::Kind action);

    std::function<void(const std::string&)> select;
    std::function<void()> close;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    AppStore& store_;
    Props props_;
    bool showsHow_ = false;
    std::optional<int> countedRevision_;
    int taggedLines_ = 0;
    TaxPanelHeader* header_;
    TextLabel* title_;
    TextLabel* period_;
    TextLabel* amount_;
    TaxTextLine* status_;
    TaxBox* notice_;
    TaxTextLine* noticeText_;
    FilingTimeline* timeline_;
    ReturnCard* card_;
    TaxTextLine* check_;
    TaxBox* match_;
    QWidget* paymentRow_;
    TextLabel* paymentFirst_;
    TextLabel* paymentSecond_;
    TextLabel* paymentAmount_;
    TextLabel* explanation_;
    ChangeMatchMenu* changeMatch_;
    TaxLink* openEntry_;
    TaxHowHeader* howHeader_;
    QWidget* howLines_;
    QVBoxLayout* howLinesLayout_;
    TaxReturnFooter* footer_;
};

} // namespace kelvo
