#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "app/views/chat/model/ChatTint.h"
#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"

class QVBoxLayout;

namespace kelvo {

class ChatEnvironment;
class TextLabel;

/// The low drop-down chip of the composer's bottom row: an optional dot and symbol, a label
/// on one line and a chevron; a click opens (or closes) the popover above it whose content
/// `menu` makes, handed the action that closes it. Keeps nothing but whether it is open.
class ComposerChip : public KitButton {
    Q_OBJECT
public:
    using Menu = std::function<QWidget*(std::function<void()> close)>;
    ComposerChip(QString label, std::optional<ChatTint> dot, std::optional<QString> symbol, Menu menu,
                 QWidget* parent = nullptr);
    void setLabel(const QString& label, std::optional<ChatTint> dot);
    /// The choice it shows, said as its value; its owner names it for what it chooses.
    [[nodiscard]] QString accessibleValue() const override { return label_; }
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    /// Opens or closes the popover, as a click does.
    void toggle();
    [[nodiscard]] const QString& label() const { return label_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
    std::optional<ChatTint> dot_;
    std::optional<QString> symbol_;
    Menu menu_;
    PopoverHandle popover_;
};

/// A section heading of a chat popover menu: the text translated, upper-cased, small and faint.
[[nodiscard]] TextLabel* menuSection(const char* title, QWidget* parent);
[[nodiscard]] TextLabel* menuSectionText(const QString& text, QWidget* parent);

/// A choice of a chat popover menu: a dot, a title, a note and the check mark of the choice in
/// force, 28 points high, the whole row the hit area.
class ChoiceRow : public KitButton {
    Q_OBJECT
public:
    ChoiceRow(QString title, QString note, std::optional<ChatTint> dot, bool on, QWidget* parent = nullptr);
    /// Drawn at half opacity (a model no longer offered).
    void setDimmed(bool dimmed);
    [[nodiscard]] bool isOn() const { return on_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QString note_;
    std::optional<ChatTint> dot_;
    bool on_;
    bool dimmed_ = false;
};

/// The chip that says who answers the chat, and its menu of programs, providers and models.
class ModelPicker : public QWidget {
    Q_OBJECT
public:
    ModelPicker(ChatEnvironment& environment, QWidget* parent = nullptr);
    [[nodiscard]] ComposerChip* chip() const { return chip_; }
    /// The menu's content, as the chip opens it (snapshot runs draw it on its own).
    [[nodiscard]] QWidget* makeMenu(std::function<void()> close);

private:
    void refresh();
    ChatEnvironment& environment_;
    ComposerChip* chip_;
};

/// The chip of the reasoning effort, and its menu of levels.
class EffortPicker : public QWidget {
    Q_OBJECT
public:
    EffortPicker(ChatEnvironment& environment, QWidget* parent = nullptr);
    [[nodiscard]] ComposerChip* chip() const { return chip_; }
    [[nodiscard]] QWidget* makeMenu(std::function<void()> close);

private:
    void refresh();
    ChatEnvironment& environment_;
    ComposerChip* chip_;
};

} // namespace kelvo
