#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace kelvo {

class AppStore;

/// A line of small text chips: all on one line when they fit, else two centred lines, the first
/// holding the larger half.
class FlowChips : public QWidget {
    Q_OBJECT
public:
    FlowChips(std::vector<QString> items, QWidget* parent = nullptr);
    /// Whether the chips take two lines at `width`.
    [[nodiscard]] bool twoLines(int width) const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int lineWidth(std::size_t from, std::size_t to) const;
    std::vector<QString> items_;
};

/// The investments page of books without holdings: what to add, "Import trades…" and "New
/// holding", and the types one may hold.
class InvestmentsEmpty : public QWidget {
    Q_OBJECT
public:
    explicit InvestmentsEmpty(AppStore& store, QWidget* parent = nullptr);
};

/// What stands in place of the holdings table when it lists nothing: why the list hides the
/// holdings, "Show sold" with their count and "Record trade".
class SoldOutPage : public QWidget {
    Q_OBJECT
public:
    SoldOutPage(AppStore& store, QWidget* parent = nullptr);
    /// The sentence and the count of the closed holdings.
    void setProps(const QString& note, std::size_t closedCount);
    std::function<void()> onShowSold;

private:
    class TextLabel* note_;
    class HeaderButton* show_;
};

} // namespace kelvo
