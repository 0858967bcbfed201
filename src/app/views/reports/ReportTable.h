#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/lists/ListView.h"
#include "app/views/reports/model/ReportRowViews.h"
#include "app/views/reports/model/SwipeReader.h"

namespace kelvo {

class SymbolButton;

/// The report table's lines as a list model keyed by row id: one item per `ReportRowView`,
/// replaced whole when the table is built again (books, options, width, opened groups or the
/// drilled account changed), never per paint.
class ReportTableModel : public QAbstractListModel {
    Q_OBJECT
public:
    /// The row id of an item.
    static constexpr int idRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;
    /// Shows `rows` under `header`, the header line over them when it shows, whose headings a
    /// screen reader says before each row's figures.
    void setRows(std::vector<ReportRowView> rows, std::optional<ReportHeaderView> header = std::nullopt);
    [[nodiscard]] const std::vector<ReportRowView>& rows() const { return rows_; }
    [[nodiscard]] const ReportRowView* row(const QModelIndex& index) const;
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<ReportRowView> rows_;
    std::optional<ReportHeaderView> header_;
};

/// The list of report lines: as tall as its lines (the report body scrolls, not the list),
/// painted by its delegate from the row views; a click or hover reports the line's view.
class ReportTableList : public ListView {
    Q_OBJECT
public:
    explicit ReportTableList(QWidget* parent = nullptr);
    /// Shows `rows` in `fit` under `header`, the header line when it shows.
    void setRows(std::vector<ReportRowView> rows, const ReportTableFit& fit,
                 std::optional<ReportHeaderView> header = std::nullopt);
    /// Draws the moving columns `slide` points from their places (0: in place).
    void setSlide(double slide);
    [[nodiscard]] ReportTableModel* tableModel() const { return model_; }
    /// A click on a line.
    std::function<void(const ReportRowView&)> onClick;
    /// A whole column step of a sideways swipe or wheel over the table: +1 toward earlier
    /// columns, −1 toward later ones; only while columns are hidden.
    std::function<void(int)> onStep;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    /// A line that leads somewhere (`interactive`) answers a click, the keys and its press.
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ReportTableModel* model_;
    class ReportRowDelegate* delegate_;
    int height_ = 0;
    bool slides_ = false;
    SwipeReader swipes_;
};

/// The header line over the table: the first heading, the column stepper when columns are
/// hidden, the column headings and the change and percent headings; 32 high.
class ReportHeaderLine : public QWidget {
    Q_OBJECT
public:
    explicit ReportHeaderLine(QWidget* parent = nullptr);
    void setView(ReportHeaderView view, const ReportTableFit& fit, QString caption);
    /// Draws the moving headings `slide` points from their places, with the rows.
    void setSlide(double slide) {
        slide_ = slide;
        update();
    }
    /// A step of the stepper: +1 toward earlier columns, −1 toward later ones.
    std::function<void(int)> onStep;
    [[nodiscard]] QSize sizeHint() const override { return {400, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeStepper();
    ReportHeaderView view_;
    ReportTableFit fit_;
    QString caption_;
    double slide_ = 0;
    SymbolButton* earlier_;
    SymbolButton* later_;
};

/// The result row on its strong band under the table, and the trial balance's check line.
class ReportResultLine : public QWidget {
    Q_OBJECT
public:
    explicit ReportResultLine(QWidget* parent = nullptr);
    /// Shows `result` and `check` in `fit`, under `header`, the table's header line when it shows.
    void setView(std::optional<ReportRowView> result, std::optional<ReportCheckView> check, const ReportTableFit& fit,
                 const std::optional<ReportHeaderView>& header = std::nullopt);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The room the label has beside the figures in a line `width` wide, the height its lines
    // take there, and the line's whole height.
    [[nodiscard]] double labelRoom(int width) const;
    [[nodiscard]] QStringList labelLines(int width) const;
    [[nodiscard]] double labelHeight(int width) const;
    [[nodiscard]] int heightAt(int width) const;

    std::optional<ReportRowView> result_;
    std::optional<ReportCheckView> check_;
    ReportTableFit fit_;
    double slide_ = 0;

public:
    /// Draws the result row's moving figures `slide` points from their places.
    void setSlide(double slide) {
        slide_ = slide;
        update();
    }
};

/// Measures report texts with the fonts the table and the key figures draw.
class ReportFontMeasurer : public ReportMeasurer {
public:
    [[nodiscard]] double width(const QString& text, double pixels, bool figure) const override;
};

/// A box `width` wide and `height` high at `top`, `leading` points from the leading edge of
/// `bounds` for the layout direction (`rtl`: right to left).
[[nodiscard]] QRectF reportPlaced(const QRectF& bounds, double leading, double width, double top, double height,
                                  bool rtl);
/// The height of one line of `font`.
[[nodiscard]] double reportLineHeight(const QFont& font);

/// The figure font of the table at `pixels` (the amount font; the interface font in Arabic).
[[nodiscard]] QFont reportFigureFont(double pixels, bool semibold);

} // namespace kelvo
