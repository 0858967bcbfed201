#pragma once

#include <QWidget>

#include <vector>

#include "app/views/kit/model/Colors.h"

namespace kelvo {


/// The guided setup's three steps in a row, each a circle and its title, joined by lines: the
/// steps before `current` done (a check mark), `current` filled in the accent, the rest
/// outlined.
class SetupStepper : public QWidget {
    Q_OBJECT
public:
    explicit SetupStepper(QWidget* parent = nullptr);
    void setCurrent(int current);
    [[nodiscard]] int current() const { return current_; }
    /// The font and colour of the title of step `n` (1 to 3) as it is drawn now.
    [[nodiscard]] QFont titleFont(int n) const;
    [[nodiscard]] ColorRole titleRole(int n) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    int current_ = 0;
    std::vector<QWidget*> steps_;
};

} // namespace kelvo
