#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/kit/model/Colors.h"

class QTextDocument;
class QUrl;

namespace kelvo {

/// Styled text that wraps to its width and that the user can select and copy: a press and a
/// drag select, a double click selects a word, the copy and select-all keys work, and nothing
/// can be edited. It shows a document its owner builds run by run, never markup of the
/// platform's rich text, so nothing in the text is loaded or run. A link in the document opens
/// only after a click (not a drag that selects), or Return while the keys are on it, and only
/// through `onLink`; without it links are plain text. A text with links is a stop of the keys:
/// Tab comes to its first link (Shift+Tab to its last) and goes from link to link before it
/// goes on, the keys' ring around the link they are on; to assistive technologies the text is
/// said by its words and each link is an element under it, focused while the keys are on it
/// and opened by its action. Owns its document. Main thread.
class SelectableText : public QWidget {
    Q_OBJECT
public:
    explicit SelectableText(QWidget* parent = nullptr);
    ~SelectableText() override;

    /// Shows `document` (taken over); the selection starts again.
    void setDocument(std::unique_ptr<QTextDocument> document);
    [[nodiscard]] QTextDocument* document() const { return document_.get(); }
    /// The colour of text whose runs set none.
    void setTextRole(ColorRole role);
    /// The selected text, paragraphs on lines of their own; empty when nothing is selected.
    [[nodiscard]] QString selectedText() const;

    /// Called with the address of a link the user clicked or pressed Return on; the owner
    /// decides whether it opens. Set before the text is shown.
    std::function<void(const QUrl&)> onLink;

    /// A link of the text: the characters it spans and where it goes.
    struct Link {
        int from = 0;
        int to = 0;
        QString href;
        friend bool operator==(const Link&, const Link&) = default;
    };
    /// The text's links in reading order; none without `onLink`.
    [[nodiscard]] const std::vector<Link>& links() const;
    /// The words of link `index`.
    [[nodiscard]] QString linkText(std::size_t index) const;
    /// Where link `index` lies in the widget: a rectangle for each line it takes.
    [[nodiscard]] std::vector<QRect> linkRects(std::size_t index) const;
    /// The link the keys are on; none.
    [[nodiscard]] std::optional<std::size_t> currentLink() const { return current_; }
    /// Opens link `index` through `onLink`, as a click on it does.
    void openLink(std::size_t index);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    /// Lays the document out `width` wide, when it is not already.
    void layOut(int width) const;
    /// Drops the selection.
    void clearSelection();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    /// Tab and Shift+Tab go from link to link, then on past the text.
    bool focusNextPrevChild(bool next) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    [[nodiscard]] int position(const QPoint& point) const;
    [[nodiscard]] QString linkAt(const QPoint& point) const;
    /// Puts the keys on link `index` (none: on no link), shows it and tells it.
    void setCurrentLink(std::optional<std::size_t> index);
    /// Scrolls the area the text stands in the least that shows the current link.
    void revealLink() const;
    /// The document changed: its links are found again and the keys stay on a link there is.
    void documentChanged();
    /// Makes the text a stop of the keys while it has links.
    void takeKeysForLinks();

    std::unique_ptr<QTextDocument> document_;
    ColorRole textRole_ = ColorRole::textPrimary;
    int anchor_ = -1;
    int cursor_ = -1;
    QString pressedLink_;
    bool dragged_ = false;
    mutable std::optional<std::vector<Link>> links_; // found when first asked after a change
    std::optional<std::size_t> current_;
};

} // namespace kelvo
