#pragma once

#include <QLabel>
#include <QWidget>

#include <optional>
#include <vector>

#include "app/views/kit/ViewContext.h"

namespace kelvo {

/// A labelled form row: the label, the control, and an optional hint under it.
class FormRow : public QWidget {
    Q_OBJECT
public:
    /// `label` and `hint` are English keys, translated.
    FormRow(const QString& label, QWidget* content, const std::optional<QString>& hint = std::nullopt,
            QWidget* parent = nullptr);
    /// Shows `shown` as the hint, as it is (an empty text: no hint).
    void setHintText(const QString& shown);

private:
    QLabel* label_;
    QLabel* hint_ = nullptr;
};

/// A centred message for an empty list: a symbol, a title and an optional message, at most 360
/// wide.
class EmptyState : public QWidget {
    Q_OBJECT
public:
    /// `title` and `message` are English keys, translated.
    EmptyState(const QString& symbol, const QString& title, const std::optional<QString>& message = std::nullopt,
               QWidget* parent = nullptr);
};

/// The header row of a table: one caption per column, 32 high, a hairline below. A column of
/// 100 or more aligned to the trailing edge takes the amount-column width, so it lines up with
/// the amounts below.
class TableHeader : public QWidget {
    Q_OBJECT
public:
    struct Column {
        QString title; ///< English key, translated
        std::optional<double> width;
        Qt::Alignment alignment = Qt::AlignLeading;
    };
    TableHeader(ViewContext& context, std::vector<Column> columns, QWidget* parent = nullptr);
    /// The width a column takes (none: the room left).
    [[nodiscard]] std::optional<double> columnWidth(std::size_t index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void relayout();
    ViewContext& context_;
    std::vector<Column> columns_;
    std::vector<QLabel*> labels_;
};

} // namespace kelvo
