#pragma once

#include <functional>

#include "app/views/kit/controls/Fields.h"

class QPlainTextEdit;

namespace kelvo {

/// The account editor's name field: the kit's field frame around a text that wraps, one line
/// high while it fits and growing downward to three lines (a longer name scrolls inside). The
/// caller owns the text; Return submits instead of breaking the line.
class NameField : public FieldChrome {
    Q_OBJECT
public:
    explicit NameField(QWidget* parent = nullptr);
    /// Shows `text` (the caret stays where it was when the text is the same) and the
    /// placeholder, an English key.
    void setText(const QString& text, const QString& placeholder);
    [[nodiscard]] QString text() const;
    [[nodiscard]] QPlainTextEdit* editor() const { return editor_; }
    /// The number of lines the field is high for its text at its width: 1 to 3.
    [[nodiscard]] int shownLines() const;
    /// The width the field counts its lines with until it is first laid out (its form knows
    /// it), so the form's first size already holds the lines the name takes.
    void setExpectedWidth(int width);

    /// Runs with the text the user typed.
    std::function<void(const QString&)> onEdited;
    /// Runs on Return.
    std::function<void()> onReturn;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();
    /// Sets the prompt as the kit's fields do: with room for the caret at its start in a
    /// right-to-left window.
    void placePrompt();
    [[nodiscard]] int linesFor(int width) const;
    [[nodiscard]] int lineHeight() const;
    [[nodiscard]] int verticalPadding() const;
    [[nodiscard]] int heightForLines(int lines) const;
    QPlainTextEdit* editor_;
    bool setting_ = false;
    QString prompt_; // translated
    int expectedWidth_ = 240;
};

} // namespace kelvo
