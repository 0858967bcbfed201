#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include "core/chat/ChatBlock.h"

class QTextDocument;
class QVBoxLayout;

namespace kelvo {

class SelectableText;
class ViewContext;

/// Selectable text of the chat (a question, a reply's paragraphs, code, the thinking) whose
/// links open after a click, and only when they are web addresses.
[[nodiscard]] SelectableText* chatText(QWidget* parent);

/// A reply's text as its blocks: paragraphs and lists as selectable styled text, code in a
/// box of its own, tables as `ReplyTable`, and the writing caret. Laying out again after a
/// chunk arrives keeps the pieces whose blocks did not change.
class ReplyText : public QWidget {
    Q_OBJECT
public:
    ReplyText(ViewContext& context, QWidget* parent = nullptr);
    void setText(const std::string& text, bool writing);
    [[nodiscard]] const std::vector<ChatBlock>& blocks() const noexcept { return blocks_; }
    /// As its pieces: a reply of one sideways table has the table's height at every width.
    [[nodiscard]] bool hasHeightForWidth() const override { return column_->hasHeightForWidth(); }
    [[nodiscard]] int heightForWidth(int width) const override;

private:
    struct Piece;
    void rebuild(const std::vector<ChatBlock>& blocks, bool writing);

    ViewContext& context_;
    QVBoxLayout* column_;
    std::vector<ChatBlock> blocks_;
    bool writing_ = false;
    std::string text_;
    bool built_ = false;
    /// The blocks each piece shows and the widget showing them.
    std::vector<std::shared_ptr<Piece>> pieces_;
};

/// A table of a reply: a grid whose amount columns are right-aligned, scrolling sideways with a
/// "Copy as CSV" button from four columns on, filling the width below that.
class ReplyTable : public QWidget {
    Q_OBJECT
public:
    ReplyTable(ViewContext& context, std::vector<std::string> header, std::vector<std::vector<std::string>> rows,
               QWidget* parent = nullptr);
    /// A layout asks the table's own layout, not `heightForWidth`, for a height at a width: a
    /// table that scrolls sideways (whose layout has no such height) answers by its size hint.
    [[nodiscard]] bool hasHeightForWidth() const override { return !scrolls_; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    /// The grid itself (tests).
    [[nodiscard]] QWidget* grid() const { return grid_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] int scrollerHeight(int width) const;

    QWidget* grid_;
    QWidget* scroller_ = nullptr;
    QWidget* copy_ = nullptr;
    bool scrolls_ = false;
};

} // namespace kelvo
