#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/Uuid.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class InvestmentsBasis;
struct HoldingPanelInputs;
class SymbolButton;
class ViewContext;

/// The detail panel of one holding: its header with the steps through the list, the title
/// block, a notice, the chart or the balance card or the term bar, the first steps, the facts,
/// the latest trades, and the footer with the holding's actions. It keeps no state of its own:
/// the page hands it the basis of the books shown and it builds its content again when the
/// books, the day or the holding change; edits go through the store.
class HoldingPanel : public QWidget {
    Q_OBJECT
public:
    struct Props {
        /// The page's basis, shared with the page.
        std::shared_ptr<const InvestmentsBasis> basis;
        Uuid holdingID;
        std::vector<Uuid> order;
        bool replacesList = false;
        std::int64_t listCount = 0;
        /// Counts the page's bases, so the panel knows when the books or the day moved.
        std::uint64_t generation = 0;
    };
    HoldingPanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    void setProps(Props props);

    std::function<void(const Uuid&)> select;
    std::function<void()> close;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Builds the content again, section by section.
    void rebuild();
    QWidget* buildHeader(const HoldingPanelInputs& in);
    void addTitle(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body);
    void addNotice(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body);
    // The chart, the balance card or the term bar, as the holding's kind has.
    void addKindSection(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body);
    void addBalance(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body);
    void addFirstSteps(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body);
    void addFacts(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body);
    void addActivity(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body);
    QWidget* buildFooter(const HoldingPanelInputs& in);
    void updateStepping();

    AppStore& store_;
    ViewContext& context_;
    QVBoxLayout* layout_;
    Props props_;
    bool built_ = false;
    QWidget* content_ = nullptr;
    SymbolButton* previous_ = nullptr;
    SymbolButton* next_ = nullptr;
};

} // namespace kelvo
