#pragma once

#include <QWidget>

#include "app/views/kit/Icons.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

class TextLabel;

/// A symbol of the icon table drawn at `points` in a colour role, as a widget of its own size;
/// follows the theme and the layout direction.
class SymbolIcon : public QWidget {
    Q_OBJECT
public:
    SymbolIcon(const QString& name, double points, ColorRole role, Icons::Weight weight = Icons::Weight::regular,
               QWidget* parent = nullptr);
    void setSymbol(const QString& name, ColorRole role);
    [[nodiscard]] const QString& name() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    double points_;
    ColorRole role_;
    Icons::Weight weight_;
};

/// A symbol before a text in one colour role: the symbol level with the text's first line,
/// `gap` apart, the text on one line or wrapping. The text is shown as it is.
class SymbolCaption : public QWidget {
    Q_OBJECT
public:
    SymbolCaption(const QString& symbol, const QString& text, const QFont& font, ColorRole role, bool wraps = false,
               QWidget* parent = nullptr);
    /// The symbol in its own role (the text keeps the text's).
    void setSymbolRole(ColorRole role);
    [[nodiscard]] TextLabel* label() const { return label_; }

private:
    SymbolIcon* symbol_;
    TextLabel* label_;
};

} // namespace kelvo
