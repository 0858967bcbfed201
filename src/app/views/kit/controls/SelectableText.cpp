#include "app/views/kit/controls/SelectableText.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/AccessibleLeaf.h"
#include "app/views/kit/KeysWatch.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// Blocks in a face that reports a taller line than its letters take (the Arabic face's ~2.1
// em) step their lines at `TextBlock::lineStep`, as the kit's labels do. A shortened line
// keeps its ascent and gives up descent, so the document keeps that much room below its last
// line for the marks under it. A block whose owner set a line height keeps it.
void stepLines(QTextDocument& document) {
    double lastGiven = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lastGiven = 0;
        QTextBlockFormat format = block.blockFormat();
        if (format.lineHeightType() != QTextBlockFormat::SingleHeight) continue;
        const QFont font = block.charFormat().font().resolve(document.defaultFont());
        const double spacing = QFontMetricsF(font).lineSpacing();
        const double step = TextBlock::lineStep(font, spacing);
        if (step >= spacing) continue;
        format.setLineHeight(100.0 * step / spacing, QTextBlockFormat::ProportionalHeight);
        QTextCursor(block).setBlockFormat(format);
        lastGiven = spacing - step;
    }
    if (lastGiven <= 0) return;
    // The layout leaves the last block's own bottom margin out of the document's height; the
    // root frame's counts.
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setBottomMargin(frame.bottomMargin() + std::ceil(lastGiven));
    document.rootFrame()->setFrameFormat(frame);
}

// Return or Enter alone (Enter is on the keypad).
bool pressesReturn(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier);
}

// A link of a selectable text to assistive technologies: its words and where it goes, its place,
// focused while the keys are on it, opened by its action. Read from the text at each question,
// so an element kept past a change of the document says what stands at its place now.
class LinkElement : public AccessibleLeaf, public QAccessibleActionInterface {
public:
    LinkElement(QAccessibleInterface* parent, SelectableText* text, std::size_t index)
        : parent_(parent), text_(text), index_(index) {}
    [[nodiscard]] bool isValid() const override { return text_ && index_ < text_->links().size(); }
    [[nodiscard]] QWindow* window() const override { return text_ ? text_->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override { return parent_; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        if (kind == QAccessible::Name) return SpokenText::plain(text_->linkText(index_));
        if (kind == QAccessible::Description) return text_->links()[index_].href;
        return {};
    }
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) return {};
        QRect spanned;
        for (const QRect& line : text_->linkRects(index_)) spanned |= line;
        return {text_->mapToGlobal(spanned.topLeft()), spanned.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Link; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !text_ || !text_->isVisible();
        state.focusable = true;
        state.linked = true;
        state.focused = isValid() && text_->hasFocus() && text_->currentLink() == index_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    [[nodiscard]] QStringList actionNames() const override { return isValid() ? QStringList{pressAction()} : QStringList{}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) text_->openLink(index_);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAccessibleInterface* parent_;
    QPointer<SelectableText> text_;
    std::size_t index_;
};

// A selectable text to assistive technologies: said by its words unless its owner named it, its
// links the elements under it.
class TextElement : public QAccessibleWidget {
public:
    explicit TextElement(SelectableText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}
    ~TextElement() override { drop(); }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) return SpokenText::plain(own);
        const QTextDocument* document = selectable()->document();
        return document ? SpokenText::plain(document->toPlainText()) : QString();
    }
    [[nodiscard]] int childCount() const override { return static_cast<int>(selectable()->links().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto& ids = const_cast<TextElement*>(this)->ids_;
        if (!ids.contains(index))
            ids.insert(index, QAccessible::registerAccessibleInterface(new LinkElement(
                                  const_cast<TextElement*>(this), selectable(), static_cast<std::size_t>(index))));
        return QAccessible::accessibleInterface(ids.value(index));
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = ids_.cbegin(); it != ids_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index)
            if (QAccessibleInterface* link = child(index); link && link->rect().contains(x, y)) return link;
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const std::optional<std::size_t> current = selectable()->currentLink();
        return selectable()->hasFocus() && current ? child(static_cast<int>(*current)) : nullptr;
    }
    /// The links changed: their elements are made again when asked.
    void drop() {
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

private:
    [[nodiscard]] SelectableText* selectable() const { return static_cast<SelectableText*>(widget()); }
    QHash<int, QAccessible::Id> ids_;
};

QAccessibleInterface* textFactory(const QString&, QObject* object) {
    auto* text = qobject_cast<SelectableText*>(object);
    return text ? new TextElement(text) : nullptr;
}

// Tells assistive technologies that link `index` of `text` is the focused element now.
void tellLink(SelectableText* text, std::size_t index) {
    QAccessibleEvent focus(text, QAccessible::Focus);
    focus.setChild(static_cast<int>(index));
    QAccessible::updateAccessibility(&focus);
}

} // namespace

SelectableText::SelectableText(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        installAccessibleFactory(&textFactory);
        return true;
    }();
    (void)installed;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setCursor(Qt::IBeamCursor);
    // The ring around the link the keys are on shows while the user works by keys.
    connect(&KeysWatch::instance(), &KeysWatch::changed, this, [this] {
        if (hasFocus() && current_) update();
    });
}

SelectableText::~SelectableText() = default;

void SelectableText::setDocument(std::unique_ptr<QTextDocument> document) {
    document_ = std::move(document);
    if (document_) {
        stepLines(*document_);
        // A document its owner fills again in place (a new look) may bring other links.
        connect(document_.get(), &QTextDocument::contentsChanged, this, [this] { documentChanged(); });
    }
    anchor_ = cursor_ = -1;
    documentChanged();
    updateGeometry();
    update();
}

void SelectableText::documentChanged() {
    const std::vector<Link> before = links();
    links_.reset();
    const std::size_t count = links().size();
    if (current_ && *current_ >= count) current_ = count > 0 ? std::optional<std::size_t>(count - 1) : std::nullopt;
    takeKeysForLinks();
    // Told only when the links changed: a text filled again in place changes at every run.
    if (links() != before && QAccessible::isActive()) {
        if (auto* element = dynamic_cast<TextElement*>(QAccessible::queryAccessibleInterface(this))) element->drop();
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

const std::vector<SelectableText::Link>& SelectableText::links() const {
    // Without a handler a link is plain text.
    static const std::vector<Link> none;
    if (!onLink) return none;
    if (links_) return *links_;
    std::vector<Link> found;
    if (document_)
        for (QTextBlock block = document_->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                if (!fragment.isValid() || !format.isAnchor() || format.anchorHref().isEmpty()) continue;
                const int from = fragment.position();
                const int to = from + fragment.length();
                // One link may be made of runs of several looks (a bold word in it).
                if (!found.empty() && found.back().to == from && found.back().href == format.anchorHref())
                    found.back().to = to;
                else
                    found.push_back({from, to, format.anchorHref()});
            }
    links_ = std::move(found);
    return *links_;
}

QString SelectableText::linkText(std::size_t index) const {
    if (!document_ || index >= links().size()) return {};
    QTextCursor span(document_.get());
    span.setPosition(links()[index].from);
    span.setPosition(links()[index].to, QTextCursor::KeepAnchor);
    return span.selectedText().replace(QChar::ParagraphSeparator, u' ');
}

std::vector<QRect> SelectableText::linkRects(std::size_t index) const {
    std::vector<QRect> rects;
    if (!document_ || index >= links().size()) return rects;
    layOut(width());
    const Link& link = links()[index];
    for (QTextBlock block = document_->findBlock(link.from); block.isValid() && block.position() < link.to;
         block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout) continue;
        const QPointF origin = document_->documentLayout()->blockBoundingRect(block).topLeft();
        for (int at = 0; at < layout->lineCount(); ++at) {
            const QTextLine line = layout->lineAt(at);
            const int lineFrom = block.position() + line.textStart();
            const int from = std::max(link.from, lineFrom);
            const int to = std::min(link.to, lineFrom + line.textLength());
            if (from >= to) continue;
            const double start = line.cursorToX(from - block.position());
            const double end = line.cursorToX(to - block.position());
            rects.push_back(QRectF(origin.x() + std::min(start, end), origin.y() + line.y(), std::abs(end - start),
                                   line.height())
                                .toAlignedRect());
        }
    }
    return rects;
}

void SelectableText::openLink(std::size_t index) {
    if (!onLink || index >= links().size()) return;
    const QUrl address(links()[index].href);
    onLink(address);
}

void SelectableText::setCurrentLink(std::optional<std::size_t> index) {
    current_ = index;
    update();
    revealLink();
    if (hasFocus() && current_) tellLink(this, *current_);
}

void SelectableText::revealLink() const {
    if (!current_) return;
    QRect shown;
    for (const QRect& line : linkRects(*current_)) shown |= line;
    if (shown.isEmpty()) return;
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(up);
        if (!area || !area->viewport()->isAncestorOf(this)) continue;
        // The least scroll that shows the link, a little clear of the edges.
        constexpr int clearance = 8;
        QScrollBar* bar = area->verticalScrollBar();
        const int top = mapTo(area->viewport(), shown.topLeft()).y();
        const int bottom = top + shown.height();
        const int view = area->viewport()->height();
        if (top < clearance)
            bar->setValue(bar->value() - (clearance - top));
        else if (bottom > view - clearance)
            bar->setValue(bar->value() + std::min(bottom - (view - clearance), top - clearance));
        return;
    }
}

void SelectableText::setTextRole(ColorRole role) {
    textRole_ = role;
    update();
}

void SelectableText::clearSelection() {
    if (anchor_ == cursor_) return;
    anchor_ = cursor_ = -1;
    update();
}

void SelectableText::layOut(int width) const {
    if (document_ && document_->textWidth() != width) document_->setTextWidth(width);
}

int SelectableText::heightForWidth(int width) const {
    if (!document_) return 0;
    layOut(std::max(width, 1));
    return static_cast<int>(std::ceil(document_->size().height()));
}

QSize SelectableText::sizeHint() const {
    if (!document_) return {0, 0};
    const int width = this->width() > 0 ? this->width() : 320;
    return {static_cast<int>(std::ceil(document_->idealWidth())), heightForWidth(width)};
}

QSize SelectableText::minimumSizeHint() const { return {0, 0}; }

void SelectableText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut(width());
}

void SelectableText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange && document_) {
        QTextOption option = document_->defaultTextOption();
        option.setTextDirection(layoutDirection());
        document_->setDefaultTextOption(option);
    }
    QWidget::changeEvent(event);
}

void SelectableText::takeKeysForLinks() {
    // A text with links takes the keys from Tab, for them; another only from a click, to copy.
    setFocusPolicy(links().empty() ? Qt::ClickFocus : Qt::StrongFocus);
}

bool SelectableText::event(QEvent* event) {
    // The handler may have come after the document: the links count from the text's showing.
    if (event->type() == QEvent::Polish) takeKeysForLinks();
    // Return on a link opens it, before a sheet's default action takes the key.
    if (event->type() == QEvent::ShortcutOverride && current_ && hasFocus() && pressesReturn(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void SelectableText::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const std::size_t count = links().size();
    if (count == 0) return;
    switch (event->reason()) {
    case Qt::TabFocusReason: current_ = 0; break;
    case Qt::BacktabFocusReason: current_ = count - 1; break;
    case Qt::MouseFocusReason: current_.reset(); break; // the pointer works the links itself
    default:
        // The keys given back (the window again, a part made anew): to the link they were on.
        if (!current_) current_ = 0;
        break;
    }
    update();
    revealLink();
    // Told after the text's own focus, which the window tells once the focus moved.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && current_) tellLink(this, *current_);
    });
}

void SelectableText::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (current_) update();
}

bool SelectableText::focusNextPrevChild(bool next) {
    if (hasFocus() && current_) {
        if (next && *current_ + 1 < links().size()) {
            setCurrentLink(*current_ + 1);
            return true;
        }
        if (!next && *current_ > 0) {
            setCurrentLink(*current_ - 1);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

QVariant SelectableText::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Where the keys are: the link they are on, which an area that brings the focus into view shows.
    if (query == Qt::ImCursorRectangle && current_) {
        QRect spanned;
        for (const QRect& line : linkRects(*current_)) spanned |= line;
        if (!spanned.isEmpty()) return spanned;
    }
    return QWidget::inputMethodQuery(query);
}

void SelectableText::paintEvent(QPaintEvent* event) {
    if (!document_) return;
    layOut(width());
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(event->rect());
    context.palette.setColor(QPalette::Text, Theme::color(textRole_));
    if (anchor_ >= 0 && cursor_ >= 0 && anchor_ != cursor_) {
        QAbstractTextDocumentLayout::Selection shown;
        shown.cursor = QTextCursor(document_.get());
        shown.cursor.setPosition(anchor_);
        shown.cursor.setPosition(cursor_, QTextCursor::KeepAnchor);
        shown.format.setBackground(Painting::tinted(ColorRole::accent, 0.3));
        context.selections.push_back(shown);
    }
    document_->documentLayout()->draw(&painter, context);
    if (current_ && hasFocus() && KeysWatch::byKeys())
        for (const QRect& line : linkRects(*current_))
            Painting::keysRing(painter, QRectF(line.adjusted(-3, -1, 3, 1) & rect()));
}

int SelectableText::position(const QPoint& point) const {
    if (!document_) return -1;
    layOut(width());
    return std::max(0, document_->documentLayout()->hitTest(QPointF(point), Qt::FuzzyHit));
}

QString SelectableText::linkAt(const QPoint& point) const {
    return document_ && onLink ? document_->documentLayout()->anchorAt(QPointF(point)) : QString();
}

QString SelectableText::selectedText() const {
    if (!document_ || anchor_ < 0 || cursor_ < 0 || anchor_ == cursor_) return {};
    QTextCursor selection(document_.get());
    selection.setPosition(anchor_);
    selection.setPosition(cursor_, QTextCursor::KeepAnchor);
    QString text = selection.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void SelectableText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressedLink_ = linkAt(event->position().toPoint());
    anchor_ = cursor_ = position(event->position().toPoint());
    dragged_ = false;
    update();
}

void SelectableText::mouseMoveEvent(QMouseEvent* event) {
    if (onLink) setCursor(linkAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) return;
    const int at = position(event->position().toPoint());
    if (at != cursor_) {
        cursor_ = at;
        dragged_ = true;
        update();
    }
}

void SelectableText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // A link opens on a click, not on a drag that selects.
    const QString link = linkAt(event->position().toPoint());
    if (!dragged_ && !link.isEmpty() && link == pressedLink_ && onLink) onLink(QUrl(link));
    pressedLink_.clear();
}

void SelectableText::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!document_) return;
    QTextCursor word(document_.get());
    word.setPosition(position(event->position().toPoint()));
    word.select(QTextCursor::WordUnderCursor);
    anchor_ = word.anchor();
    cursor_ = word.position();
    update();
}

void SelectableText::keyPressEvent(QKeyEvent* event) {
    if (current_ && pressesReturn(event)) {
        if (!event->isAutoRepeat()) openLink(*current_);
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        if (const QString text = selectedText(); !text.isEmpty()) QGuiApplication::clipboard()->setText(text);
        return;
    }
    if (event->matches(QKeySequence::SelectAll) && document_) {
        anchor_ = 0;
        cursor_ = document_->characterCount() - 1;
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SelectableText::contextMenuEvent(QContextMenuEvent* event) { event->ignore(); }

} // namespace kelvo
