#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/layout/WrappingWidget.h"
#include "app/views/kit/model/PanelParts.h"

namespace kelvo {

/// A plain text link: its title in the small interface font and the accent text colour, the
/// whole text its hit area.
class LinkButton : public KitButton {
    Q_OBJECT
public:
    explicit LinkButton(QWidget* parent = nullptr);
    /// Shows `title` as it is.
    void setTitle(const QString& title);
    /// The colour of the title: the accent text unless set (a quiet link takes a text colour).
    void setRole(ColorRole role);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRole role_ = ColorRole::accentText;
};

/// An inline notice: an icon, a text that wraps onto as many lines as it needs, and an optional
/// link under it, on a card tinted by its tone. It takes the whole width offered; its height
/// follows the width.
class NoticeCard : public WrappingWidget {
    Q_OBJECT
public:
    using Tone = NoticeTone;
    struct Link {
        QString title; ///< shown as it is
        /// Runs on a click; may delete the card.
        std::function<void()> action;
    };
    struct Props {
        QString symbol;
        QString text; ///< shown as it is (callers translate)
        Tone tone = Tone::neutral;
        std::optional<ColorRole> color; ///< the icon's colour in place of the tone's
        std::optional<Link> link;
    };
    explicit NoticeCard(QWidget* parent = nullptr);
    /// Relays out and repaints only when something shown changed; a link's action is always
    /// taken over.
    void setProps(Props props);
    [[nodiscard]] PanelParts::NoticeLook look() const;
    /// The link's button; none without a link.
    [[nodiscard]] LinkButton* link() const { return props_.link ? link_ : nullptr; }
    /// The text's lines as broken for the current width.
    [[nodiscard]] const QStringList& lines() const { return lines_; }

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void relayout() override;

private:
    Props props_;
    QStringList lines_;
    LinkButton* link_;
};

} // namespace kelvo
