#pragma once

#include <QWidget>

namespace kelvo {

class StyledButton;

/// How to connect an outside agent program to the books: a title with a symbol, one line of
/// instructions and a snippet (a command or a piece of configuration) with a button that copies
/// it. The title and the line are English source texts, translated; the snippet is shown as it
/// is and can be selected by hand.
class ConnectCard : public QWidget {
    Q_OBJECT
public:
    ConnectCard(const char* title, QString symbol, const char* detail, QString snippet, QWidget* parent = nullptr);
    /// Whether the snippet was copied from this card.
    [[nodiscard]] bool copied() const noexcept { return copied_; }
    /// Copies the snippet, as the button does.
    void copy();
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString snippet_;
    bool copied_ = false;
    StyledButton* button_;
};

} // namespace kelvo
