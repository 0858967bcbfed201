#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

class ChoiceGroup;

/// A row of mutually exclusive segments, 30 high. Segments are the options' labels, shown as
/// they are; the selected one is the index the screen passes (none: no segment selected). The
/// segments are one stop of the keys, on the selected one: the arrows pick the others, as a
/// click does.
class ASegmented : public QWidget {
    Q_OBJECT
public:
    struct Props {
        std::vector<QString> labels;
        std::optional<std::size_t> selected;
        bool fitsText = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit ASegmented(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] const Props& props() const { return props_; }
    /// Runs with the index of the clicked segment (also the selected one again).
    std::function<void(std::size_t)> onPick;
    [[nodiscard]] QAbstractButton* segment(std::size_t index) const { return segments_.at(index); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
    std::vector<QAbstractButton*> segments_;
    /// The segments as one stop of the keys, made again with them.
    ChoiceGroup* choice_ = nullptr;
};

/// A check box or a switch followed by its label; the whole row toggles. The screen owns the
/// value: a click calls `onToggle` with the wished value and the screen sets new props.
class Toggle : public KitButton {
    Q_OBJECT
public:
    enum class Style { checkbox, switchStyle };
    struct Props {
        QString label; ///< English key, translated
        bool on = false;
        bool enabled = true;
        friend bool operator==(const Props&, const Props&) = default;
    };
    Toggle(Style style, QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(bool)> onToggle;
    [[nodiscard]] QSize sizeHint() const override;
    /// The rectangle of the box or the switch track.
    [[nodiscard]] QRect markRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
    Props props_;
    double knob_ = 0; // 0 off, 1 on: where the switch's knob is drawn
    QVariantAnimation slide_;
};

} // namespace kelvo
