#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "app/views/kit/model/Colors.h"

class QTextDocument;
class QUrl;

namespace kelvo {

/// Styled text that wraps to its width and that the user can select and copy: a press and a
/// drag select, a double click selects a word, the copy and select-all keys work, and nothing
/// can be edited. It shows a document its owner builds run by run, never markup of the
/// platform's rich text, so nothing in the text is loaded or run. A link in the document opens
/// only after a click (not a drag that selects) and only through `onLink`; without it links are
/// plain text. Owns its document. Main thread.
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

    /// Called with the address of a link the user clicked; the owner decides whether it opens.
    std::function<void(const QUrl&)> onLink;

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

private:
    [[nodiscard]] int position(const QPoint& point) const;
    [[nodiscard]] QString linkAt(const QPoint& point) const;

    std::unique_ptr<QTextDocument> document_;
    ColorRole textRole_ = ColorRole::textPrimary;
    int anchor_ = -1;
    int cursor_ = -1;
    QString pressedLink_;
    bool dragged_ = false;
};

} // namespace kelvo
