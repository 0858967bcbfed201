#pragma once

#include <functional>

#include "app/views/kit/controls/Fields.h"

class QPlainTextEdit;

namespace kelvo {

/// A text field of forms that wraps its text: in the field frame, one line high while the text
/// fits and growing downward to `maxLines` lines (a longer text scrolls inside). Return submits
/// the sheet (`onReturn`); with `lineBreaks`, for texts of several lines such as an address,
/// Return (and Shift+Return) breaks the line and Ctrl+Return submits. The caller owns the text.
class GrowingTextField : public FieldChrome {
    Q_OBJECT
public:
    struct Props {
        QString text;
        QString placeholder; ///< English key, translated; empty: none
        int maxLines = 3;
        bool lineBreaks = false;
        /// The lines the field is high at the least, however short its text.
        int minLines = 1;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit GrowingTextField(QWidget* parent = nullptr);
    /// Shows the props; the caret stays where it was when the text is the same.
    void setProps(const Props& props);
    [[nodiscard]] QString text() const;
    [[nodiscard]] QPlainTextEdit* editor() const { return editor_; }
    /// The lines the field is high now: `minLines` to `maxLines`.
    [[nodiscard]] int shownLines() const;

    /// Runs with the text the user typed.
    std::function<void(const QString&)> onEdited;
    /// Runs on Return, on Ctrl+Return when the field takes line breaks; without it that key is
    /// left to the widgets around the field (a sheet's Ctrl+Return saves).
    std::function<void()> onReturn;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();
    void alignToLayout();
    /// Sets the editor's placeholder from the props for the field's direction.
    void showPlaceholder();
    [[nodiscard]] int heightFor(int lines) const;
    QPlainTextEdit* editor_;
    Props props_;
    bool setting_ = false;
};

} // namespace kelvo
