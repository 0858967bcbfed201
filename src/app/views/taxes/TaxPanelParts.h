#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "app/views/taxes/model/ReturnPanelModel.h"

namespace kelvo {

class SymbolButton;
class TextLabel;
class TaxLink;

/// The strip at the top of the tax panels: the way back to the list (when the panel stands in
/// its place), a caption, stepping to the previous or next item of the page's list, and
/// closing. It never wraps around the list's ends.
class TaxPanelHeader : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString text;
        std::vector<std::string> order;
        std::string id;
        bool replacesList = false;
    };
    explicit TaxPanelHeader(QWidget* parent = nullptr);
    void setProps(Props props);
    /// Called with the key of the item to show instead.
    std::function<void(const std::string&)> select;
    std::function<void()> close;
    [[nodiscard]] SymbolButton* previousButton() const { return previous_; }
    [[nodiscard]] SymbolButton* nextButton() const { return next_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
    TaxLink* list_;
    QWidget* rule_;
    TextLabel* caption_;
    SymbolButton* previous_;
    SymbolButton* next_;
    SymbolButton* close_;
};

/// The bordered card of labelled figures: rows stacked without gaps, a total row shaded, each
/// label wrapping onto at most two lines, each value at its full width.
class ReturnCard : public QWidget {
    Q_OBJECT
public:
    explicit ReturnCard(QWidget* parent = nullptr);
    void setRows(std::vector<ReturnCardRow> rows);
    [[nodiscard]] const std::vector<ReturnCardRow>& rows() const { return rows_; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The label's lines and the row's height at the card's `width`.
    struct Laid {
        QStringList lines;
        int height = 0;
    };
    [[nodiscard]] Laid lay(const ReturnCardRow& row, int width) const;
    std::vector<ReturnCardRow> rows_;
};

/// The row of a return's steps from its period's end to payment, side by side in equal
/// columns, each coloured by whether it is done, late, next or still pending.
class FilingTimeline : public QWidget {
    Q_OBJECT
public:
    explicit FilingTimeline(QWidget* parent = nullptr);
    void setSteps(std::vector<FilingStep> steps);
    [[nodiscard]] const std::vector<FilingStep>& steps() const { return steps_; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<FilingStep> steps_;
};

} // namespace kelvo
