/*
 * Runs the chat's question box: the field, the bar of buttons and chips under it, and the parts
 * that come and go above it. The text lives in input_, which typing updates through the field's
 * textChanged and code updates through setInput(); both then refresh the slot and the buttons.
 * Signals of the chat and the store lead to refresh methods that read the current state and
 * rebuild parts rather than patch them. The column keeps one order from the top: slot,
 * attachments, notice, input box, mode line, and the insertion indices depend on it. A part added
 * above the box queues chainAsDrawnSoon(), which puts Tab's order right.
 */
#include "app/views/chat/ChatComposer.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chat/CardParts.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatModeViews.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/chat/ChatPickers.h"
#include "app/views/chat/model/CardLayout.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/PanelFolder.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Attachment.h"

namespace kelvo {

namespace {

// The most lines the field grows to. fitField() uses it both as the cap on the height and as the
// point where the scroll bar is allowed.
constexpr int fieldLines = 6;

// Send and Stop: a symbol on a filled square of 26 points with 6-point corners.
class SquareButton : public KitButton {
public:
    SquareButton(QString symbol, double points, Icons::Weight weight, ColorRole fill, ColorRole ink, QWidget* parent)
        : KitButton(parent), symbol_(std::move(symbol)), points_(points), weight_(weight), fill_(fill), ink_(ink) {
        setFixedSize(26, 26);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Set before anything is drawn, so the fill and the symbol fade together.
        if (!isEnabled()) painter.setOpacity(0.4);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(fill_), Qt::transparent, 0);
        const QPixmap symbol = Painting::symbol(this, symbol_, points_, weight_, ink_);
        // The pixmap is measured in device pixels and the button in logical ones. At a ratio of 2,
        // a pixmap 24 pixels wide counts as 12, so it is drawn at (26 - 12) / 2 = 7 from the left.
        const QSizeF size = QSizeF(symbol.size()) / symbol.devicePixelRatio();
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), symbol);
    }

private:
    QString symbol_;
    double points_;
    Icons::Weight weight_;
    ColorRole fill_;
    ColorRole ink_;
};

// A chip of a suggestion: the question on one line in a capsule outline.
class SuggestionChip : public KitButton {
public:
    SuggestionChip(QString text, QWidget* parent) : KitButton(parent), text_(std::move(text)) {
        setFont(Theme::uiSmall());
        setFixedHeight(24);
        setAccessibleName(text_);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }
    // The 20 is the 10 points of room on each side that paintEvent() takes off again; the two must
    // change together or the text is cut at its ideal width.
    [[nodiscard]] QSize sizeHint() const override { return {Painting::textWidth(font(), text_) + 20, 24}; }
    // Far below the ideal width on purpose: a layout may squeeze a long question, and paintEvent()
    // then elides it.
    [[nodiscard]] QSize minimumSizeHint() const override { return {40, 24}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        feedback_.apply(painter);
        // Half a point in from each edge, so the 1-point outline lies inside the widget and is not
        // clipped. A chip 24 high leaves a box 23 high, and the radius of 11.5 makes its ends full
        // half circles.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        Painting::roundedBox(painter, box, box.height() / 2, Qt::transparent, Theme::color(ColorRole::border), 1);
        painter.setFont(font());
        painter.setPen(Theme::color(ColorRole::textSecondary));
        Painting::drawText(painter, QRectF(rect()).adjusted(10, 0, -10, 0), Qt::AlignCenter,
                           QFontMetrics(font()).elidedText(text_, Qt::ElideRight, width() - 20));
    }

private:
    QString text_;
};

// A row of the mention list: the candidate in small text from the leading edge.
class MentionRow : public KitButton {
public:
    MentionRow(QString text, QWidget* parent) : KitButton(parent), text_(std::move(text)) {
        setFont(Theme::uiSmall());
        setFixedHeight(26);
        setAccessibleName(text_);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The question field keeps the keyboard: a row is chosen by clicking it.
        setFocusPolicy(Qt::NoFocus);
        // Makes Qt repaint the row as the pointer enters and leaves, which the underMouse() test
        // in paintEvent() needs to stay current.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (underMouse()) painter.fillRect(rect(), Theme::color(ColorRole::bgHover));
        painter.setFont(font());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, QRectF(rect()).adjusted(10, 0, -10, 0), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetrics(font()).elidedText(text_, Qt::ElideRight, width() - 20));
    }

private:
    QString text_;
};

// A file waiting to go with the next question: its icon, name and remove button.
QWidget* attachmentChip(const std::filesystem::path& file, std::function<void()> remove, QWidget* parent) {
    auto* chip = new ChatParts::Box({ColorRole::bgElevated, 1, ColorRole::border, 1, 6, false}, parent);
    chip->setObjectName(QStringLiteral("attachmentChip"));
    chip->setFixedHeight(24);
    auto* row = ChatParts::row(chip, 5);
    row->setContentsMargins(7, 0, 4, 0);
    row->addWidget(new ChatParts::Symbol(Composer::attachmentSymbol(file), 10, ColorRole::textSecondary, Icons::Weight::regular, chip));
    auto* name = ChatParts::label(QString::fromStdString(file.filename().string()), Theme::system(11), ColorRole::textPrimary,
                                  false, chip);
    // Fixed across, so the row keeps the name at its own width; with many files the strip scrolls
    // sideways instead of squeezing names.
    name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(name);
    auto* button = new SymbolButton(QStringLiteral("xmark"), 18, 8, Icons::Weight::bold, chip);
    button->setRole(ColorRole::textTertiary);
    button->setObjectName(QStringLiteral("removeAttachment"));
    button->setToolTip(kelvo::tr("Remove"));
    button->onClick = std::move(remove);
    row->addWidget(button);
    return chip;
}

// The question box's bottom row: attach and mention at the leading edge, the model and effort
// chips then Send or Stop at the trailing one. Where the row is too narrow for every chip at
// its whole width the chips go on rows of their own above it, so no chip is cut.
class ComposerBar : public QLayout {
public:
    // The group decides the placing: leading runs from the leading edge, trailing from the
    // opposite one, and chips either join the trailing run or move to rows above.
    enum class Group { leading, chips, trailing };

    ComposerBar(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing) { setContentsMargins(0, 0, 0, 0); }
    ~ComposerBar() override {
        // The layout owns its items but not their widgets: deleting a QWidgetItem leaves the
        // widget to its parent.
        for (const Item& item : items_) delete item.item;
    }
    /// Adds `widget` to `group`, after the ones added before.
    void add(QWidget* widget, Group group) {
        // Gives the widget the layout's parent widget as its own. The item is then stored directly
        // rather than through addItem(), which has no way to carry a group.
        addChildWidget(widget);
        items_.push_back({new QWidgetItem(widget), group});
        invalidate();
    }
    // The route of QLayout's general adding calls. The layout takes ownership, and the item counts
    // as leading because no group comes with it.
    void addItem(QLayoutItem* item) override { items_.push_back({item, Group::leading}); }
    [[nodiscard]] int count() const override { return static_cast<int>(items_.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override {
        // Null past the end is part of QLayout's contract: Qt walks a layout by raising the index
        // until it gets null.
        return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)].item : nullptr;
    }
    // Ownership passes to the caller, so the destructor no longer deletes the item. Later items
    // move down one index.
    [[nodiscard]] QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count()) return nullptr;
        QLayoutItem* item = items_[static_cast<std::size_t>(index)].item;
        items_.erase(items_.begin() + index);
        return item;
    }
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override {
        // Must make the same choice as setGeometry() at the same width, or the height reserved
        // would not fit the rows placed. With chip rows 22 high in all, a spacing of 6 and a
        // bottom row of 26, the stacked form needs 22 + 6 + 26 = 54.
        if (oneRow(width)) return rowHeight();
        return CardLayout::size(sizes(Group::chips), width, spacing_, false).height() + spacing_ + rowHeight();
    }
    [[nodiscard]] QSize sizeHint() const override { return {rowWidth(), rowHeight()}; }
    [[nodiscard]] QSize minimumSize() const override {
        // Leaves the chips out, since they can wrap above the row. Counting them would stop the
        // panel from ever getting narrow enough for the stacked form.
        return {width(Group::leading) + width(Group::trailing) + spacing_, rowHeight()};
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
        // Positions are worked out left to right throughout, and only this step mirrors them. In a
        // rect from 0 to 299, a box at 10 that is 20 wide has its right at 29, so its new left is
        // 0 + 299 - 29 = 270: again 10 from the edge, now the right one. The width is capped
        // first, so an oversized item cannot stick out of the bar.
        const auto put = [&rect, rtl](QLayoutItem* item, QRect box) {
            box.setWidth(std::min(box.width(), rect.width()));
            if (rtl) box.moveLeft(rect.left() + rect.right() - box.right());
            item->setGeometry(box);
        };
        const bool together = oneRow(rect.width());
        const std::vector<QSize> chips = sizes(Group::chips);
        const int chipsHeight = together ? 0 : CardLayout::size(chips, rect.width(), spacing_, false).height() + spacing_;
        const int row = rowHeight();
        const int top = rect.top() + chipsHeight;
        // Items differ in height, so each is centred on the bottom row: one 22 high in a row of 26
        // starts 2 below the top.
        const auto centred = [top, row](int x, QSize size) { return QRect(QPoint(x, top + (row - size.height()) / 2), size); };
        int x = rect.left();
        for (QLayoutItem* item : shown(Group::leading)) {
            put(item, centred(x, item->sizeHint()));
            x += item->sizeHint().width() + spacing_;
        }
        // From the trailing edge back: Send or Stop, then (in one row) the chips before it.
        std::vector<QLayoutItem*> fromEnd = shown(Group::trailing);
        if (together) {
            const std::vector<QLayoutItem*> chipItems = shown(Group::chips);
            // The chips go in front of Send or Stop, so the backward walk below places the
            // trailing button first and the chips still read in the order they were added.
            fromEnd.insert(fromEnd.begin(), chipItems.begin(), chipItems.end());
        }
        // QRect::right() is the last column inside the rect, so the edge itself is one further. In
        // a rect from 0 to 299 the walk starts at 300, and a button 26 wide lands on 274 to 299.
        x = rect.right() + 1;
        for (auto it = fromEnd.rbegin(); it != fromEnd.rend(); ++it) {
            x -= (*it)->sizeHint().width();
            put(*it, centred(x, (*it)->sizeHint()));
            x -= spacing_;
        }
        if (together) return;
        const std::vector<QLayoutItem*> chipItems = shown(Group::chips);
        const std::vector<QPoint> points = CardLayout::place(chips, rect.width(), spacing_, false);
        // The items, sizes and points share one index: items and sizes both come from
        // shown(Group::chips), in the same order, with nothing shown or hidden in between.
        for (std::size_t i = 0; i < chipItems.size(); ++i) put(chipItems[i], QRect(rect.topLeft() + points[i], chips[i]));
    }

private:
    struct Item {
        QLayoutItem* item;
        Group group;
    };
    // A QWidgetItem is empty while its widget is explicitly hidden. That is how the hidden one of
    // Send and Stop, or a hidden effort chip, takes no room and no spacing.
    [[nodiscard]] std::vector<QLayoutItem*> shown(Group group) const {
        std::vector<QLayoutItem*> result;
        for (const Item& item : items_)
            if (item.group == group && !item.item->isEmpty()) result.push_back(item.item);
        return result;
    }
    [[nodiscard]] std::vector<QSize> sizes(Group group) const {
        std::vector<QSize> result;
        for (QLayoutItem* item : shown(group)) result.push_back(item->sizeHint());
        return result;
    }
    // The widths of `group`'s shown items with the spacing between them; 0 for none.
    [[nodiscard]] int width(Group group) const {
        int total = 0;
        for (const QSize& size : sizes(group)) total += size.width() + spacing_;
        // Each item added a spacing, so one too many is taken off: chips of 80 and 70 with a
        // spacing of 6 give 86 + 76 - 6 = 156. With no items the sum is -6, which the maximum
        // turns into 0.
        return std::max(0, total - spacing_);
    }
    [[nodiscard]] int rowWidth() const {
        // The gap between the leading buttons and the chips is a little wider than the rest.
        return width(Group::leading) + width(Group::chips) + width(Group::trailing) + 2 * spacing_ + 4;
    }
    [[nodiscard]] bool oneRow(int width) const { return rowWidth() <= width; }
    [[nodiscard]] int rowHeight() const {
        // Chips count even when they stand on rows of their own, so the bottom row keeps its
        // height when the bar changes form.
        int height = 0;
        for (const Item& item : items_)
            if (!item.item->isEmpty()) height = std::max(height, item.item->sizeHint().height());
        return height;
    }

    std::vector<Item> items_;
    int spacing_;
};

} // namespace

ChatComposer::ChatComposer(ChatEnvironment& environment, QWidget* parent) : QWidget(parent), environment_(environment) {
    setObjectName(QStringLiteral("composer"));
    column_ = ChatParts::column(this, 8);
    column_->setContentsMargins(14, 14, 14, 14);
    // The input box: the question field over the bottom row.
    auto* box = new ChatParts::Box({ColorRole::bgApp, 1, ColorRole::borderStrong, 1, 10, false}, this);
    box->setObjectName(QStringLiteral("inputBox"));
    auto* boxColumn = ChatParts::column(box, 8);
    boxColumn->setContentsMargins(10, 10, 10, 10);
    // In a snapshot field_ stays null and only placeholder_ exists, otherwise the reverse. Code
    // that runs in both cases has to test the pointer before using it.
    if (environment_.context.isSnapshot()) {
        // A snapshot draws the placeholder where the field would be, whatever the text holds.
        placeholder_ = ChatParts::label(QString(), Theme::ui(), ColorRole::textDisabled, false, box);
        placeholder_->setObjectName(QStringLiteral("questionPlaceholder"));
        boxColumn->addWidget(placeholder_);
    } else {
        field_ = new QPlainTextEdit(box);
        field_->setObjectName(QStringLiteral("questionField"));
        // Called by what it holds: the prompt in it changes once the chat has messages.
        field_->setAccessibleName(kelvo::tr("Message"));
        field_->setFrameShape(QFrame::NoFrame);
        field_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: none; padding: 0; }"));
        field_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        field_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Tab leaves the field instead of typing a tab character, so the order made by
        // chainAsDrawnSoon() can be walked from here.
        field_->setTabChangesFocus(true);
        field_->document()->setDocumentMargin(0);
        // Set as an edit of the document: nothing the user typed, nothing for Undo's key here.
        field_->document()->clearUndoRedoStacks();
        field_->setFont(Theme::ui());
        field_->installEventFilter(this);
        // Two filters for two jobs: key presses reach the field itself, while the width at which
        // text wraps is that of its viewport. eventFilter() tells them apart by the watched
        // object.
        field_->viewport()->installEventFilter(this);
        QPalette palette = field_->palette();
        palette.setColor(QPalette::Text, Theme::color(ColorRole::textPrimary));
        palette.setColor(QPalette::PlaceholderText, Theme::color(ColorRole::textTertiary));
        field_->setPalette(palette);
        connect(field_, &QPlainTextEdit::textChanged, this, [this] {
            // setInput() is writing the text and does these steps itself once the cursor is in
            // place; without the guard they would run twice, the first time halfway through.
            if (settingInput_) return;
            input_ = field_->toPlainText();
            fitField();
            refreshSlot();
            refreshButtons();
        });
        boxColumn->addWidget(field_);
    }
    auto* bottom = new QWidget(box);
    auto* row = new ComposerBar(bottom, 6);
    using Group = ComposerBar::Group;
    auto* attach = new SymbolButton(QStringLiteral("paperclip"), 22, 12, Icons::Weight::regular, bottom);
    attach->setObjectName(QStringLiteral("attachButton"));
    attach->setRole(ColorRole::textTertiary);
    const QString attachHelp = kelvo::tr("Attach a file: a receipt, an invoice PDF or a bank statement");
    attach->setToolTip(attachHelp);
    attach->setAccessibleName(attachHelp);
    attach->onClick = [this] { attachFiles(); };
    row->add(attach, Group::leading);
    auto* mention = new SymbolButton(QStringLiteral("at"), 22, 12, Icons::Weight::regular, bottom);
    mention->setObjectName(QStringLiteral("mentionButton"));
    mention->setRole(ColorRole::textTertiary);
    const QString mentionHelp = kelvo::tr("Mention an account or contact");
    mention->setToolTip(mentionHelp);
    mention->setAccessibleName(mentionHelp);
    mention->onClick = [this] {
        setInput(Composer::mentionButton(input_));
        if (field_) field_->setFocus();
    };
    row->add(mention, Group::leading);
    model_ = new ModelPicker(environment_, bottom);
    row->add(model_, Group::chips);
    effort_ = new EffortPicker(environment_, bottom);
    row->add(effort_, Group::chips);
    send_ = new SquareButton(QStringLiteral("arrow.up"), 12, Icons::Weight::bold, ColorRole::accent, ColorRole::onAccent, bottom);
    send_->setObjectName(QStringLiteral("sendButton"));
    send_->setAccessibleName(kelvo::tr("Send"));
    send_->onClick = [this] { send(); };
    row->add(send_, Group::trailing);
    stop_ = new SquareButton(QStringLiteral("stop.fill"), 10, Icons::Weight::regular, ColorRole::bgActive,
                             ColorRole::textPrimary, bottom);
    stop_->setObjectName(QStringLiteral("stopButton"));
    stop_->setToolTip(kelvo::tr("Stop (Esc)"));
    stop_->setAccessibleName(kelvo::tr("Stop (Esc)"));
    stop_->onClick = [this] { environment_.chat.stop(); };
    row->add(stop_, Group::trailing);
    // Esc stops the reply while Stop shows.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), stop_);
    // Esc works wherever the focus is in this window, not just inside the composer.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (stop_->isVisible()) environment_.chat.stop();
    });
    boxColumn->addWidget(bottom);
    column_->addWidget(box);
    modeLine_ = new ChatModeLine(environment_, this);
    column_->addWidget(modeLine_);

    AgentChat& chat = environment_.chat;
    connect(&chat, &AgentChat::messagesChanged, this, &ChatComposer::refresh);
    connect(&chat, &AgentChat::runningChanged, this, &ChatComposer::refresh);
    connect(&chat, &AgentChat::settingsChanged, this, &ChatComposer::refresh);
    connect(&chat, &AgentChat::attachmentsChanged, this, &ChatComposer::refreshAttachments);
    connect(&environment_.store, &AppStore::workspaceChanged, this, [this] {
        // Only marks the list as out of date. It is rebuilt in refreshSlot() when mentions are
        // next shown, so a workspace change costs little while no list is open.
        candidatesStale_ = true;
        refreshSlot();
    });
    connect(&environment_.store, &AppStore::screenChanged, this, &ChatComposer::refreshSlot);
    Painting::followTheme(this);
    // Comes last because refresh() uses the effort chip, both buttons and the mode line, all of
    // which must exist by then.
    refresh();
    refreshAttachments();
}

void ChatComposer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::border, layoutDirection());
}

int ChatComposer::heightForWidth(int width) const { return ChatParts::heightAt(column_, width); }

void ChatComposer::setInput(const QString& text) {
    input_ = text;
    // Skipped when the field already holds the text, because setPlainText() throws away the undo
    // history and the cursor position. After a real change the cursor is moved to the end, so
    // typing goes on after the new text.
    if (field_ && field_->toPlainText() != text) {
        settingInput_ = true;
        field_->setPlainText(text);
        field_->moveCursor(QTextCursor::End);
        settingInput_ = false;
        fitField();
    }
    refreshSlot();
    refreshButtons();
}

void ChatComposer::send() {
    // Worked out before the field is emptied, since setInput() overwrites input_. Send, Return and
    // a clicked suggestion all come here, and only the Send button is held back by its enabled
    // state.
    const QString question = Composer::question(input_, !environment_.chat.attachments().empty());
    // The field empties in every case, before the chat decides what to do with the question.
    setInput(QString());
    environment_.chat.send(question, environment_.store);
}

bool ChatComposer::eventFilter(QObject* watched, QEvent* event) {
    // A narrower or wider panel wraps the text, or the prompt, on other lines: measured once the
    // field has laid out its viewport at the new width.
    if (field_ && watched == field_->viewport() && event->type() == QEvent::Resize) fitField();
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return sends; Shift+Return breaks the line.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            send();
            // Ends the key press here; passed on, it would also break the line in the field just
            // emptied.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChatComposer::fitField() {
    if (!field_) return;
    // One line to six: the field grows with its text, then scrolls.
    const QFontMetricsF metrics(field_->font());
    // Counts lines as wrapped, not paragraphs: one paragraph over three lines and an empty one
    // make 3 + 1 = 4. A block not laid out yet reports no lines and counts as one.
    int lines = 0;
    for (QTextBlock block = field_->document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    // Empty, it is as high as its prompt, which it wraps at its width as it wraps text: the whole
    // prompt shows, not its first line over the clipped tops of the next.
    if (field_->document()->isEmpty() && !field_->placeholderText().isEmpty() && field_->viewport()->width() > 0) {
        // The height is in effect unlimited, so only the width decides how the prompt wraps. A
        // measured height of 32 at a line spacing of 16 makes two lines; rounding absorbs small
        // differences between the two measures.
        const QRectF room(0, 0, field_->viewport()->width(), 1e6);
        const qreal high = metrics.boundingRect(room, Qt::AlignTop | Qt::TextWordWrap, field_->placeholderText()).height();
        lines = std::max(lines, static_cast<int>(std::lround(high / metrics.lineSpacing())));
    }
    lines = std::clamp(lines, 1, fieldLines);
    // With a line spacing of 15.6, three lines give 46.8, rounded up to 47, plus 4 of slack: 51.
    const int height = static_cast<int>(std::ceil(metrics.lineSpacing() * lines)) + 4;
    // A new height resizes the viewport, which calls this method again through eventFilter().
    // Doing nothing when the height is already right lets that settle.
    if (field_->height() != height) field_->setFixedHeight(height);
    // Below the cap the whole text fits, so the bar stays off and takes no width from the lines.
    // At the cap there may be more text than room.
    field_->setVerticalScrollBarPolicy(lines >= fieldLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ChatComposer::changeEvent(QEvent* event) {
    // The prompt's caret room is on the side the text starts.
    if (event->type() == QEvent::LayoutDirectionChange) refresh();
    QWidget::changeEvent(event);
}

void ChatComposer::refresh() {
    const AgentChat& chat = environment_.chat;
    // With room for the caret at the prompt's start in a right-to-left window, as the kit's fields.
    const QString placeholder =
        TextField::shownPlaceholder(Composer::placeholder(!chat.messages().empty()), layoutDirection());
    if (field_) {
        if (field_->placeholderText() != placeholder) field_->setPlaceholderText(placeholder);
        fitField();
    }
    if (placeholder_) placeholder_->setText(placeholder);
    // The small-model notice.
    delete notice_;
    notice_ = nullptr;
    if (const std::optional<AIModel> hinted = environment_.chat.capabilityHint()) {
        auto* box = new ChatParts::Box({ColorRole::bgSidebar, 1, ColorRole::border, 1, 6, false}, this);
        box->setObjectName(QStringLiteral("modelNotice"));
        auto* row = ChatParts::row(box, 8);
        row->setContentsMargins(10, 10, 10, 10);
        row->addWidget(new ChatParts::Symbol(QStringLiteral("info.circle"), 12, ColorRole::textSecondary, Icons::Weight::regular, box),
                       0, Qt::AlignTop);
        row->addWidget(ChatParts::label(kelvo::tr("%@ may handle bookkeeping differently from larger models. Check what it "
                                                  "changes; everything can be undone in Activity.",
                                                  hinted->title),
                                        Theme::system(11.5), ColorRole::textSecondary, true, box),
                       1);
        row->addSpacing(4);
        auto* gotIt = new ChatParts::TextButton(kelvo::tr("Got it"), Theme::system(11.5, QFont::DemiBold), ColorRole::accentText, box);
        gotIt->setObjectName(QStringLiteral("gotIt"));
        AgentChat& owner = environment_.chat;
        gotIt->onClick = [&owner] { owner.dismissCapabilityHint(); };
        row->addWidget(gotIt, 0, Qt::AlignTop);
        notice_ = box;
        // The input box is right before the mode line, so this is the box's index and the notice
        // goes directly above it. With a slot and attachments shown the mode line is at 3, and the
        // notice takes 2.
        const int at = column_->indexOf(modeLine_) - 1;
        column_->insertWidget(at, box);
        chainAsDrawnSoon();
    }
    // Hiding the chip also narrows what ComposerBar needs, which can bring the chips back into one
    // row.
    effort_->setVisible(Composer::showsEffort(chat.backend(), chat.apiSelection()));
    refreshSlot();
    refreshButtons();
}

void ChatComposer::refreshButtons() {
    const AgentChat& chat = environment_.chat;
    // Either sign of a reply in progress is enough for Stop. One flag drives both buttons in
    // opposite ways, so the trailing group has room for just one of them.
    const bool stopping = chat.isRunning() || chat.writingID().has_value();
    send_->setVisible(!stopping);
    stop_->setVisible(stopping);
    send_->setEnabled(Composer::canSend(input_, !chat.attachments().empty()));
}

void ChatComposer::refreshSlot() {
    const AgentChat& chat = environment_.chat;
    const Composer::Slot slot = Composer::slot(input_, !chat.messages().empty(), chat.isRunning());
    std::vector<QString> texts;
    if (slot == Composer::Slot::mentions) {
        if (candidatesStale_) {
            candidates_ = Composer::candidates(environment_.store.workspace());
            candidatesStale_ = false;
        }
        // The dereference relies on slot() choosing mentions only for text in which mentionQuery()
        // finds a query; the two must keep agreeing.
        texts = Composer::matches(candidates_, *Composer::mentionQuery(input_));
    } else if (slot == Composer::Slot::suggestions) {
        for (const std::string& question : Composer::chips(AgentChat::suggestions(environment_.store.screen())))
            texts.push_back(kelvo::tr(question));
    }
    shownMentions_ = slot == Composer::Slot::mentions ? texts : std::vector<QString>{};
    // This runs on each edit, and most leave the slot as it was; without the return its widgets
    // would be torn down and rebuilt under the user's pointer. The last test makes sure a widget
    // exists exactly when the slot calls for one.
    if (slot == shownSlot_ && texts == slotTexts_ && (slot_ != nullptr) == (slot != Composer::Slot::nothing)) return;
    shownSlot_ = slot;
    slotTexts_ = texts;
    if (slot_) {
        column_->removeWidget(slot_);
        slot_->hide();
        // The old slot may hold the very row or chip whose click led here through setInput(), so
        // it must outlive that handler. Taking it out of the column and hiding it gives up its
        // room at once.
        slot_->deleteLater();
    }
    slot_ = nullptr;
    if (slot == Composer::Slot::nothing) return;
    QPointer<ChatComposer> self(this);
    if (slot == Composer::Slot::mentions) {
        auto* list = new ChatParts::Box({ColorRole::bgElevated, 1, ColorRole::border, 1, 6, false}, this);
        list->setObjectName(QStringLiteral("mentionList"));
        auto* column = ChatParts::column(list, 0);
        column->setContentsMargins(1, 1, 1, 1);
        if (texts.empty()) {
            auto* none = ChatParts::label(kelvo::tr("No matching account or contact"), Theme::uiSmall(), ColorRole::textTertiary,
                                          false, list);
            none->setContentsMargins(10, 5, 10, 5);
            column->addWidget(none);
        }
        for (const QString& text : texts) {
            auto* row = new MentionRow(text, list);
            row->setObjectName(QStringLiteral("mentionRow"));
            row->onClick = [self, text] {
                if (!self) return;
                // Completes the text as it is at the click, not as it was when the row was made.
                // The candidate is captured by value, since the list it came from is gone by then.
                self->setInput(Composer::pick(self->input_, text));
                if (self->field_) self->field_->setFocus();
            };
            column->addWidget(row);
        }
        slot_ = list;
    } else {
        auto* chips = new QWidget(this);
        chips->setObjectName(QStringLiteral("suggestionChips"));
        // The chips wrap onto more rows rather than cut their questions short.
        auto* row = new CardActions(false, 6, chips);
        for (const QString& text : texts) {
            auto* chip = new SuggestionChip(text, chips);
            chip->setObjectName(QStringLiteral("suggestionChip"));
            row->addWidget(chip);
            chip->onClick = [self, text] {
                if (!self) return;
                // This can already replace the slot and schedule this chip for deletion. The
                // deletion waits for the event loop, so the handler and its captured text last
                // through send().
                self->setInput(text);
                self->send();
            };
        }
        slot_ = chips;
    }
    // The slot is always topmost; refreshAttachments() counts on that when it picks index 1 for
    // its strip.
    column_->insertWidget(0, slot_);
    chainAsDrawnSoon();
}

void ChatComposer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Requests made while the composer was hidden were dropped by the visibility test in the
    // queued step, so the order is made again now.
    chainAsDrawnSoon();
}

void ChatComposer::chainAsDrawnSoon() {
    // A part put in a shown layout shows a turn later: Tab's order is made once it does.
    if (chainQueued_) return;
    // Several parts rebuilt in one turn share a single pass; the flag is cleared as that pass
    // starts, so later changes can queue another.
    chainQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        chainQueued_ = false;
        if (!isVisible() || !field_) return; // done as it shows
        // Made after the field, they stand at the window's end of the chain: the stops drawn
        // above the field are put, in the order they are drawn, right before it.
        const std::vector<QWidget*> stops = TabOrder::shownStops(this);
        const auto fieldAt = std::find(stops.begin(), stops.end(), field_);
        if (fieldAt == stops.end()) return;
        const std::vector<QWidget*> above(stops.begin(), fieldAt);
        // The control right before the field, past the parts the field sits in: Qt chains a
        // stop only after one that takes the keys, and after the last part inside it.
        QWidget* before = field_->previousInFocusChain();
        // Walks back to an anchor that stays put. Parents of the field and widgets that take no
        // focus cannot serve, nor can the stops about to be moved, as one would end up chained
        // after itself. The chain is a ring, so coming back to the field means there is no anchor,
        // and the order is left alone.
        while (before != field_ && (before->isAncestorOf(field_) || before->focusPolicy() == Qt::NoFocus ||
                                    std::find(above.begin(), above.end(), before) != above.end()))
            before = before->previousInFocusChain();
        if (before == field_) return;
        // Each stop goes right after the one before it: with anchor X and stops A and B, first X
        // then A, next A then B, which leaves the field following B.
        for (QWidget* stop : above) {
            QWidget::setTabOrder(before, stop);
            before = stop;
        }
    });
}

void ChatComposer::refreshAttachments() {
    const std::vector<std::filesystem::path>& files = environment_.chat.attachments();
    if (attachments_) {
        column_->removeWidget(attachments_);
        attachments_->hide();
        // Deferred because a chip's remove button can lead here from its own click, when the chat
        // reports the changed list.
        attachments_->deleteLater();
    }
    attachments_ = nullptr;
    if (!files.empty()) {
        auto* scroll = new ScrollArea(environment_.context, ScrollArea::Axis::horizontal, false, this);
        scroll->setObjectName(QStringLiteral("attachments"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The same 24 as the fixed height of a chip, so the two must change together.
        scroll->setFixedHeight(24);
        auto* strip = new QWidget(scroll);
        auto* row = ChatParts::row(strip, 6);
        AgentChat& chat = environment_.chat;
        for (const std::filesystem::path& file : files) {
            // The path is copied into the handler because the loop variable refers into the chat's
            // own list, which removal changes. The list is read afresh at the click, so files
            // added or removed since are respected; equal paths all go together.
            row->addWidget(attachmentChip(file, [&chat, file] {
                std::vector<std::filesystem::path> kept = chat.attachments();
                std::erase(kept, file);
                chat.setAttachments(std::move(kept));
            }, strip));
        }
        row->addStretch(1);
        scroll->setWidget(strip);
        // The strip grows to fill the area, which gives the stretch room to hold a few chips at
        // the leading edge.
        scroll->setWidgetResizable(true);
        attachments_ = scroll;
        // Below the slot when there is one, otherwise at the top; in both cases above the notice
        // and the input box.
        column_->insertWidget(slot_ ? 1 : 0, scroll);
        chainAsDrawnSoon();
    }
    // Send's enabled state depends on whether files are attached as well as on the text, so it is
    // worked out again here, also when the last file has gone.
    refreshButtons();
}

void ChatComposer::attachFiles() {
    std::vector<std::filesystem::path> files;
    // A picker supplied by the services takes the place of the system dialog; the dialog opens
    // only when none is set.
    if (environment_.services.pickFiles) {
        files = environment_.services.pickFiles();
    } else {
        for (const QString& name :
             PanelFolder::remember(QFileDialog::getOpenFileNames(window(), kelvo::tr("Attach files"), PanelFolder::start())))
            files.emplace_back(name.toStdString());
    }
    // When nothing was chosen the chat is not called, and the files already attached stay as they
    // are.
    if (!files.empty()) environment_.chat.attach(files);
}

} // namespace kelvo

#include "moc_ChatComposer.cpp"
