#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace kelvo {

class AppStore;
class TextLabel;

/// The opening screen of a normal launch: the app's icon, its name, a thin bar that fills once
/// and "Opening …" with the books' name. When its short animation is over it ends the store's
/// launch, once; the window's content is built beneath it the whole time.
class LaunchScreen : public QWidget {
    Q_OBJECT
public:
    explicit LaunchScreen(AppStore& store, QWidget* parent = nullptr);
    ~LaunchScreen() override;
    /// Starts the fill and the countdown (once).
    void start();
    [[nodiscard]] double progress() const { return progress_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void finish();
    AppStore& store_;
    TextLabel* line_;
    QWidget* bar_;
    QVariantAnimation fill_;
    double progress_ = 0.08;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace kelvo
