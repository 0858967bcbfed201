#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QLayout>
#include <QStringList>
#include <QWidget>

#include "app/views/chat/model/CardModels.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

/// Text of one font and role broken into at most `lines` lines (0: all) at the width it is
/// given, the last line ending in an ellipsis when cut; optionally struck through.
class LinesLabel : public QWidget {
public:
    LinesLabel(QString text, QFont font, ColorRole role, int lines, QWidget* parent = nullptr);
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] const QString& text() const { return text_; }
    void setText(const QString& text);
    /// The lines drawn at the label's width, the last ending in an ellipsis when the text is cut.
    [[nodiscard]] QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QFont font_;
    ColorRole role_;
    int lines_;
};

/// The flow of a card's buttons: at their ideal sizes, wrapped into rows that fit, the last
/// button of the last row against the trailing edge when asked. Mirrored in right to left.
class CardActions : public QLayout {
public:
    CardActions(bool trailingLast, int spacing, QWidget* parent = nullptr);
    ~CardActions() override;
    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override { return static_cast<int>(items_.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    [[nodiscard]] QLayoutItem* takeAt(int index) override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    [[nodiscard]] std::vector<QSize> sizes() const;
    std::vector<QLayoutItem*> items_;
    bool trailingLast_;
    int spacing_;
};

/// A card's button: filled with the accent when primary, else quiet with an outline; an ask
/// button (sparkles) in the accent's text colour. Translates its own title (`title`, an English
/// source text, in the place `context` names when one is given). 0.4 when disabled.
class CardButton : public KitButton {
public:
    CardButton(const char* title, std::optional<QString> symbol, bool primary, bool asks, QWidget* parent = nullptr,
               const char* context = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    std::optional<QString> symbol_;
    bool primary_;
    bool asks_;
};

/// The frame of a result card drawn from its model: the header line of symbol, state, badge and
/// number in the tone's colours, the content pieces, and the buttons. `act` runs a button's
/// action (it may rebuild the card; nothing of the card is touched after it).
class ResultCard : public QWidget {
public:
    ResultCard(const Cards::Card& card, std::function<void(Cards::Action)> act, QWidget* parent = nullptr);
    [[nodiscard]] const Cards::Card& model() const { return card_; }
    /// The button for `action`, none when the card has none (tests).
    [[nodiscard]] QAbstractButton* button(Cards::Action action) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Cards::Card card_;
    std::vector<std::pair<Cards::Action, QAbstractButton*>> buttons_;
};

} // namespace kelvo
