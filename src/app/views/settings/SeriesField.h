#pragma once

#include <QString>
#include <QWidget>

#include <optional>

#include "core/documents/DocumentNumbering.h"

namespace kelvo {

class AppStore;
class NumberField;
class TextField;
class TextLabel;

/// An editable cell of a number series on the numbering page: the prefix, or the number the
/// next document or entry gets. What is typed stays apart from the stored value until Return or
/// leaving the field; it is checked first, and a refusal shows as a line under the field until
/// the user types again or the field shows the stored value again. While the field has no
/// focus it follows the stored value; with the focus, when that value changes under it (an
/// undo) unless the user is typing a text of their own.
class SeriesField : public QWidget {
    Q_OBJECT
public:
    enum class Kind { prefix, next };
    SeriesField(AppStore& store, NumberSeries series, Kind kind, QWidget* parent = nullptr);

    /// Takes in the stored value (unless the field has focus) and whether it may be edited.
    void refresh();
    /// Checks the typed text and saves it, or shows why not.
    void commit();
    /// Types `text` as the user would.
    void type(const QString& text);

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] const std::optional<QString>& problem() const { return problem_; }
    [[nodiscard]] TextField* field() const { return field_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QString stored() const;
    void show();

    AppStore& store_;
    NumberSeries series_;
    Kind kind_;
    QString text_;
    /// The stored value as the last refresh read it.
    QString taken_;
    std::optional<QString> problem_;
    /// The next number's field, none for the prefix's: a child widget, deleted with this one.
    NumberField* next_ = nullptr;
    TextField* field_;
    TextLabel* problemLabel_;
};

} // namespace kelvo
