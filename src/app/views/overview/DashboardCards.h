#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/overview/model/AccountsModel.h"
#include "app/views/overview/model/MonthProfitModel.h"
#include "app/views/overview/model/OverviewLayout.h"
#include "app/views/overview/model/TargetsModel.h"

namespace kelvo {

class CardHeader;

/// A card of the dashboard's lower rows: a header over rows stacked one under the other, with a
/// hairline over the bottom edge of every row but the last. The rows are its children; it
/// places them and says how tall it needs to be.
class StackCard : public QWidget {
    Q_OBJECT
public:
    explicit StackCard(QWidget* parent = nullptr);
    [[nodiscard]] virtual int heightFor(int width) const;
    [[nodiscard]] CardHeader* header() const { return header_; }

protected:
    /// Replaces the rows (the old ones are deleted); `dividers` draws the hairlines.
    void setRows(std::vector<QWidget*> rows, bool dividers);
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual void place();

    CardHeader* header_;
    std::vector<QWidget*> rows_;
    bool dividers_ = true;
    double top_ = 16;    ///< space above the header
    double gap_ = 6;     ///< between the header and the rows
    double bottom_ = 6;  ///< below the rows
    bool hovering_ = false;

private:
    QWidget* lines_;
};

/// "Needs attention": the first five of the attention centre's items, the count of all of them,
/// and "Open all" when there are more.
class NeedsAttentionCard : public StackCard {
    Q_OBJECT
public:
    explicit NeedsAttentionCard(QWidget* parent = nullptr);
    /// `rows` were made by the attention centre for the first items of a list of `total`.
    void setItems(std::vector<QWidget*> rows, std::size_t total);
    std::function<void()> onOpenAll;
};

/// The month's revenue, operating cost and net income against the month before; the whole card
/// opens the analytics screen.
class MonthProfitCard : public StackCard {
    Q_OBJECT
public:
    explicit MonthProfitCard(QWidget* parent = nullptr);
    void setCard(const MonthProfitModel::Card& card);
    [[nodiscard]] int heightFor(int width) const override;
    std::function<void()> onOpen;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Return, Enter or Space opens what a click opens.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    MonthProfitModel::Card card_;
    /// The widest of its three amounts, in the net line's font: the room their column takes.
    Painting::Widest amounts_;
};

/// The open targets with their progress and expected pace.
class TargetsCard : public StackCard {
    Q_OBJECT
public:
    explicit TargetsCard(QWidget* parent = nullptr);
    /// The rows, or a note with an example target in the books' `currency` while there are none.
    void setRows(const std::vector<TargetsModel::Row>& rows, const CurrencyCode& currency);
    std::function<void()> onOpen;

private:
    std::vector<TargetsModel::Row> shown_;
    CurrencyCode shownIn_;
};

/// The bank and cash accounts with their total and the card accounts with what is owed, side by
/// side or stacked.
class AccountsCard : public StackCard {
    Q_OBJECT
public:
    explicit AccountsCard(QWidget* parent = nullptr);
    void setCard(const AccountsModel::Card& card, bool columns);
    [[nodiscard]] int heightFor(int width) const override;
    std::function<void()> onOpen;

protected:
    void place() override;

private:
    AccountsModel::Card card_;
    bool columns_ = false;
    std::vector<QWidget*> bank_;
    std::vector<QWidget*> cards_;
};

/// The reminder that the guided setup was left unfinished, with "Continue setup".
class SetupCard : public QWidget {
    Q_OBJECT
public:
    explicit SetupCard(QWidget* parent = nullptr);
    void setSetup(const AccountsModel::Setup& setup);
    [[nodiscard]] QSize sizeHint() const override;
    std::function<void()> onContinue;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AccountsModel::Setup setup_;
    HeaderButton* button_;
};

} // namespace kelvo
