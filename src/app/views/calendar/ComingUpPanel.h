#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "app/views/calendar/model/ComingUpModel.h"
#include "app/views/kit/PopoverHandle.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class BlueButton;
class CalendarRowList;
class ChevronLink;
class TextLabel;
class ViewContext;

/// The card at the top of the coming-up panel: today's cash, the projected cash of the next
/// two weeks drawn as a sparkline, its readout (the day under the pointer, else the last) and
/// the window's lowest point.
class CashCardView : public QWidget {
    Q_OBJECT
public:
    CashCardView(AppStore& store, QWidget* parent = nullptr);
    void setSeries(std::vector<std::pair<LocalDate, Decimal>> series);
    /// Points at day `index` of the series (none: the pointer left); what the pointer does.
    void setHovered(std::optional<int> index);
    [[nodiscard]] const ComingUpModel::CashCard& card() const { return card_; }
    /// The chart's plot, in the card's coordinates.
    [[nodiscard]] QRect plotRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppStore& store_;
    std::vector<std::pair<LocalDate, Decimal>> series_;
    std::optional<int> hovered_;
    ComingUpModel::CashCard card_;
    ChevronLink* cashFlow_;
};

/// The strip at the foot of the coming-up panel: how many recurring runs are due by today, and
/// the button whose question lists them and makes them.
class CreateDraftsFooter : public QWidget {
    Q_OBJECT
public:
    CreateDraftsFooter(AppStore& store, QWidget* parent = nullptr);
    /// Reads the store's preview of the runs due again.
    void refresh();
    [[nodiscard]] const ComingUpModel::DraftsFooter& footer() const { return footer_; }
    [[nodiscard]] BlueButton* button() const { return button_; }
    [[nodiscard]] bool isAsking() const { return asking_.isOpen(); }
    /// Opens the question, as the button does.
    void ask();
    [[nodiscard]] QSize sizeHint() const override { return {340, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppStore& store_;
    ComingUpModel::DraftsFooter footer_;
    TextLabel* status_;
    BlueButton* button_;
    PopoverHandle asking_{this};
};

/// The coming-up panel: the cash card above the card of what is overdue and what falls due in
/// the next 14 days, with the create-drafts footer at its foot. "List" leaves through
/// `onOpenList`.
class ComingUpPanel : public QWidget {
    Q_OBJECT
public:
    ComingUpPanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    /// Shows `panel` (kept until the next call).
    void setPanel(std::shared_ptr<const ComingUpModel::Panel> panel);
    std::function<void()> onOpenList;
    [[nodiscard]] CashCardView* cashCard() const { return cashCard_; }
    [[nodiscard]] CreateDraftsFooter* draftsFooter() const { return drafts_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppStore& store_;
    std::shared_ptr<const ComingUpModel::Panel> panel_;
    CashCardView* cashCard_;
    QWidget* listCard_;
    QWidget* listHeader_;
    QWidget* sections_;
    QVBoxLayout* sectionsColumn_;
    CreateDraftsFooter* drafts_;
};

} // namespace kelvo
