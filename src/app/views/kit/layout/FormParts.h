#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

#include "app/views/kit/ViewContext.h"
#include "core/base/TextKey.h"

namespace kelvo {

/// A labelled form row: the label, the control, and an optional hint under it. The label is the
/// control's accessible name (and its buddy), unless the control has a name of its own, so a
/// screen reader and a test tool find each field by the words the user sees above it.
class FormRow : public QWidget {
    Q_OBJECT
public:
    /// `label` and `hint` are translated.
    FormRow(TextKey label, QWidget* content, std::optional<TextKey> hint = std::nullopt, QWidget* parent = nullptr);
    /// `label` is shown as it is (a label made of figures or names, already translated).
    FormRow(const QString& label, QWidget* content, QWidget* parent = nullptr);
    /// Shows `shown` as the hint, as it is (an empty text: no hint). With `keepRoom` the row
    /// keeps the room of the hint it showed last (one line before any) while it shows none, so
    /// that a hint coming and going as the user types moves nothing below it.
    void setHintText(const QString& shown, bool keepRoom = false);
    /// Shows `shown` as the label, as it is.
    void setLabelText(const QString& shown);

private:
    void nameContent();
    QLabel* label_;
    QLabel* hint_ = nullptr;
    QPointer<QWidget> content_;
};

/// Names `content` by `label`'s text for screen readers and test tools, as a form row does: the
/// control in it that takes the focus (a field's inner editor) and the content itself, unless
/// either has a name of its own; the label is the content's buddy. Call again when the label's
/// text changes.
void nameByLabel(QLabel* label, QWidget* content);
/// Names `content` by `name` as `nameByLabel` does, for a label the row paints itself.
void nameByText(const QString& name, QWidget* content);
/// Names `content`, a control repeated on every row of a list (a line's Debit, a reminder's
/// "7 days", a provider's Edit), by what it is for and the row it stands in (`rowName`), as
/// `nameByText` does and for good, as `nameAsOwner` does: the words of a button stay first.
/// Call again when the row's words change.
void nameByRow(QWidget* content, const QString& name, const QString& row);
/// Names `control` for good, as its owner: neither the row it stands in nor a fallback of the
/// kit's (a select's choice) names it otherwise, though that name be the same words (a file
/// column's picker called "Symbol" while it means the symbol).
void nameAsOwner(QWidget* control, const QString& name);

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
    /// Gives a column of a fixed width the width its list's rows take (a column of figures as
    /// wide as its widest), in place of the width it was made with.
    void setColumnWidth(std::size_t index, double width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void relayout();
    ViewContext& context_;
    std::vector<Column> columns_;
    /// The widths `setColumnWidth` gave, by column.
    std::vector<std::optional<double>> given_;
    std::vector<QLabel*> labels_;
};

} // namespace kelvo
