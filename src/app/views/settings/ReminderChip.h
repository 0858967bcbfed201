#pragma once

#include <QString>

#include <functional>

#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

/// One lead-days choice of a reminder row: a capsule 24 high at its natural width, with a check
/// mark before the label while chosen and the label alone otherwise. The row owns the choice: a
/// click calls `onToggle`, and the row sets the chip's state again (a click that unchooses the
/// only chosen day leaves it chosen, drawn and told so). Disabled, it is drawn at half
/// opacity and ignores clicks.
class ReminderChip : public KitButton {
    Q_OBJECT
public:
    explicit ReminderChip(QWidget* parent = nullptr);
    /// The label (translated already), whether the chip is chosen and whether it takes clicks.
    void setState(const QString& label, bool chosen, bool enabled);
    std::function<void()> onToggle;
    [[nodiscard]] bool chosen() const { return isChecked(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
};

} // namespace kelvo
