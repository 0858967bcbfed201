#pragma once

#include <optional>

#include <QWidget>

#include "app/views/chat/model/ChatTint.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/Colors.h"

class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;

namespace kelvo {

class TextLabel;

/// The small painted pieces the chat's views share: boxes, symbols, dots, a spinner and the
/// plain buttons of texts and symbols. Each paints with the theme's roles when painted.
namespace ChatParts {

/// How a box paints: a fill, an optional outline and a bottom hairline, each a role at an
/// opacity; a capsule takes half its height as radius.
struct BoxLook {
    std::optional<ColorRole> fill;
    double fillOpacity = 1;
    std::optional<ColorRole> stroke;
    double strokeOpacity = 1;
    double radius = 6;
    bool capsule = false;
    friend bool operator==(const BoxLook&, const BoxLook&) = default;
};

/// A container painted as a rounded box; its children are laid out by the layout set on it.
class Box : public QWidget {
public:
    explicit Box(BoxLook look, QWidget* parent = nullptr);
    void setLook(BoxLook look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoxLook look_;
};

/// A symbol of `points` in a role, in a square frame of its own size (or `side`).
class Symbol : public QWidget {
public:
    Symbol(QString name, double points, ColorRole role, Icons::Weight weight = Icons::Weight::regular,
           QWidget* parent = nullptr, int side = 0);
    void setSymbol(const QString& name);
    void setRole(ColorRole role);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    double points_;
    ColorRole role_;
    Icons::Weight weight_;
    int side_;
};

/// A filled circle in a tint.
class Dot : public QWidget {
public:
    explicit Dot(ChatTint tint, int diameter = 6, QWidget* parent = nullptr);
    void setTint(ChatTint tint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChatTint tint_;
};

/// The colour of a tint now.
[[nodiscard]] QColor color(ChatTint tint);

/// A plain button of an optional symbol and a text in one role; the whole rectangle clicks.
/// The text is shown as given (the caller translates it). Drawn at 0.4 while disabled.
class TextButton : public KitButton {
public:
    TextButton(const QString& text, const QFont& font, ColorRole role, QWidget* parent = nullptr);
    void setText(const QString& text);
    /// A symbol before the text, `points` high, `gap` from it.
    void setSymbol(const QString& symbol, double points, int gap, Icons::Weight weight = Icons::Weight::regular);
    void setRole(ColorRole role);
    /// A fixed height (0: the font's).
    void setHeight(int height);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    ColorRole role_;
    std::optional<QString> symbol_;
    double symbolPoints_ = 10;
    int gap_ = 4;
    Icons::Weight weight_ = Icons::Weight::regular;
    int height_ = 0;
};

/// A label in the chat's fonts: plain text always, wrapping or cut at the end.
[[nodiscard]] TextLabel* label(const QString& text, const QFont& font, ColorRole role, bool wraps,
                               QWidget* parent = nullptr);

/// A row or column layout without margins.
/// The height `layout` takes at `width`: its height for that width when a part of it wraps,
/// else the height it asks for (a layout without wrapping parts has no height for a width).
[[nodiscard]] int heightAt(const QLayout* layout, int width);
[[nodiscard]] QHBoxLayout* row(QWidget* owner, int spacing);
[[nodiscard]] QVBoxLayout* column(QWidget* owner, int spacing);

/// A widget that draws its children at `opacity` (the body of a quiet card, a locked row).
void setOpacity(QWidget* widget, double opacity);

/// Draws the keys' ring around `owner` (a part that takes the keys itself: a message, a card)
/// while it has the focus and the user works by keys, over the parts it holds, as the kit's
/// buttons show theirs. The ring and its watch are children of `owner`.
void showsKeysRing(QWidget* owner);

/// Gives the keys to the nearest part around `widget` that takes them itself (the message it
/// stands in), when a control that had them went with a part made again.
void giveKeysToHolder(QWidget* widget);

} // namespace ChatParts

} // namespace kelvo
