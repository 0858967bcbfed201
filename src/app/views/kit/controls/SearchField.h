#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace kelvo {

class SymbolButton;

/// The app's Find command (Ctrl+F, whatever the focus): one signal that every search field on
/// screen answering Find hears. The command is caught by an application-wide event filter
/// installed with the first field, so no window has to own a shortcut for it. One per process,
/// main thread only.
class FindCommand : public QObject {
    Q_OBJECT
public:
    /// The process's command, made (and its filter installed) on first use.
    static FindCommand& instance();
    /// Runs the command: every listening field opens and asks for the focus.
    void post();
    /// The shortcut as this desktop writes it ("Ctrl+F").
    [[nodiscard]] static QString shortcutText();

Q_SIGNALS:
    void find();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FindCommand();
};

/// The one search box of the list pages: a magnifying glass, the text, and a clear button while
/// it holds text or the Find hint while it is empty. With `folded` it shows as a square icon
/// button until opened (a click or Find) or until the page gives it text. The text is the
/// page's: edits leave through `onEdited` and the page sets new props.
class SearchField : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString text;
        QString prompt; ///< English key, translated
        bool folded = false;
        bool respondsToFind = true;
        friend bool operator==(const Props&, const Props&) = default;
    };
    /// What stands at the trailing end of the open field.
    enum class Trailing { none, clear, hint };

    explicit SearchField(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Runs with every new text (typed, cleared).
    std::function<void(const QString&)> onEdited;

    /// Whether the folded icon shows rather than the field.
    [[nodiscard]] static bool showsIcon(bool folded, bool open, const QString& text) {
        return folded && !open && text.isEmpty();
    }
    /// The trailing item for the field's text, Find setting and focus.
    [[nodiscard]] static Trailing trailing(const QString& text, bool respondsToFind, bool focused) {
        if (!text.isEmpty()) return Trailing::clear;
        return respondsToFind && !focused ? Trailing::hint : Trailing::none;
    }

    [[nodiscard]] bool isIcon() const;
    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] Trailing trailingItem() const;
    [[nodiscard]] QLineEdit* editor() const { return editor_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    /// The width an open, empty field needs to show `prompt` (an English key, translated here)
    /// whole beside its Find hint: for a page that can give its field that room.
    [[nodiscard]] static int wholePromptWidth(const QString& prompt);

    /// Opens the field and asks for the focus on the next turn of the event loop.
    void reveal();
    /// Empties the search, folds the field back and, when it was already empty, gives up the focus
    /// to what follows the field, as Tab would.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void place();
    void setText(const QString& text);
    void giveUpFocus();
    Props props_;
    bool open_ = false;
    bool focused_ = false;
    QLineEdit* editor_;
    SymbolButton* clearButton_;
    SymbolButton* iconButton_;
};

} // namespace kelvo
