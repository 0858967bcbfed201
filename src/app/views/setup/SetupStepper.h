#pragma once

#include <QWidget>

#include <vector>

namespace kelvo {

class StatusCircle;
class TextLabel;

/// The guided setup's three steps in a row, each a circle and its title, joined by lines: the
/// steps before `current` done (a check mark), `current` filled in the accent, the rest
/// outlined.
class SetupStepper : public QWidget {
    Q_OBJECT
public:
    explicit SetupStepper(QWidget* parent = nullptr);
    void setCurrent(int current);
    [[nodiscard]] int current() const { return current_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    int current_ = 0;
    std::vector<StatusCircle*> circles_;
    std::vector<TextLabel*> titles_;
};

} // namespace kelvo
