/*
 * Keeps the palette's rows in step with the query and the store, and turns keys and clicks into a
 * selection, a run or a question. A text change or one of the watched store signals leads to
 * rematch(), which fills rows_ and hands the list a pointer to that same vector, then resizes the
 * panel around it. The keyboard focus stays in the search field, so its keys are caught by an
 * event filter that moves index_ or calls the callbacks. PaletteList paints from rows_ and tops_,
 * which must describe the same rows: whoever assigns rows_ has to call setRows() before the list
 * is painted or clicked.
 */
#include "app/views/shell/CommandPalette.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/shell/Paint.h"
#include "core/help/HelpLibrary.h"

namespace kelvo {

namespace {

// Together these bound the panel: 640 wide and, with the 52 high search bar and the 36 high hint
// bar, at most 52 + 360 + 36 = 448 high. Longer lists scroll.
constexpr int paletteWidth = 640;
constexpr int rowHeight = 34;
constexpr int headerHeight = 28;
constexpr int listMax = 360;

// The key hint of the bottom bar: its key in an outline, then its label.
class Hint : public QWidget {
public:
    // The size is fixed once from the measured texts: keys 20 wide and a label 40 wide give a cap
    // of 30, a gap of 6 and a total width of 76. paintEvent() measures the keys again with the
    // same font and padding, so a change to one has to be made in the other, or the label is cut
    // off or drifts from its cap.
    Hint(QString keys, QString label, QWidget* parent) : QWidget(parent), keys_(std::move(keys)), label_(std::move(label)) {
        // Read as what it shows: what the key does, then the key.
        setAccessibleName(label_);
        setAccessibleDescription(keys_);
        const int keyWidth = Painting::textWidth(Theme::system(10, QFont::Medium), keys_) + 10;
        setFixedSize(keyWidth + 6 + Painting::textWidth(Theme::uiSmall(), label_), 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int keyWidth = Painting::textWidth(Theme::system(10, QFont::Medium), keys_) + 10;
        const QRect cap = ShellPaint::visual(this, QRect(0, 0, keyWidth, 18));
        Painting::roundedBox(painter, QRectF(cap), 4, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
        painter.setFont(Theme::system(10, QFont::Medium));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        painter.drawText(cap, Qt::AlignCenter, keys_);
        ShellPaint::text(painter, this, QRect(keyWidth + 6, 0, width() - keyWidth - 6, 18), label_, Theme::uiSmall(),
                         ColorRole::textTertiary);
    }

private:
    QString keys_;
    QString label_;
};

} // namespace

// The rows and their section headers, painted in one widget. Each row is an element for
// assistive technologies, named by its title, detail and keys; the keys stay in the search
// field (the list's focus proxy), so the selected row is the focused element while they do.
class PaletteList : public QWidget {
public:
    explicit PaletteList(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("paletteList"));
        setMouseTracking(true);
        // Before the first setRows() there is no vector, so the count is 0. The other callbacks
        // use rows_ or tops_ without that check and rely on being asked only for an index below
        // the count.
        exposeRows(this, {.count = [this] { return rows_ ? static_cast<int>(rows_->size()) : 0; },
                          .text =
                              [this](int index) {
                                  const PaletteCommand& row = rows_->at(static_cast<std::size_t>(index));
                                  QStringList words{row.title, row.detail, row.shortcut};
                                  // A row without a detail or a shortcut would otherwise be read
                                  // with stray commas between its parts.
                                  words.removeAll(QString());
                                  return words.join(QStringLiteral(", "));
                              },
                          .rect = [this](int index) { return rowRect(index); },
                          .pressable = [](int) { return true; },
                          .press =
                              [this](int index) {
                                  if (onClick) onClick(index); // closes the palette
                              },
                          .current = [this](int index) { return index == selected_; },
                          .description = [this](int index) {
                              return kelvo::tr(rows_->at(static_cast<std::size_t>(index)).section);
                          }});
        setAccessibleName(kelvo::tr("Results"));
    }
    // Takes the index of the row that was released on or pressed through assistive technology. The
    // palette sets it to select that row and run it.
    std::function<void(int)> onClick;

    // Lays the rows out from top to bottom and stores the top of each row itself, not of its
    // header. A header takes its height whenever the section differs from the row before, so rows
    // of one section must be adjacent or the header appears twice. For sections A, A, B the tops
    // are 28, 62 and 124, and the height is 158 + 6 = 164. The vector is not copied: it must
    // outlive its use here, and a change to its contents needs another call.
    void setRows(const std::vector<PaletteCommand>* rows, int selected) {
        rows_ = rows;
        selected_ = selected;
        tops_.clear();
        int y = 0;
        for (std::size_t i = 0; i < rows->size(); ++i) {
            if (i == 0 || (*rows)[i].section != (*rows)[i - 1].section) y += headerHeight;
            tops_.push_back(y);
            y += rowHeight;
        }
        // A fixed height resizes the widget at once, which rematch() and sizeHint() depend on when
        // they read height() straight afterwards.
        setFixedHeight(y + 6);
        update();
        rowsChanged(this);
    }
    void setSelected(int selected) {
        selected_ = selected;
        update();
        currentRowChanged(this, selected);
    }
    // Throws std::out_of_range for an index without a row, so callers check it first, as select()
    // does.
    QRect rowRect(int index) const { return QRect(0, tops_.at(static_cast<std::size_t>(index)), width(), rowHeight); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Headers lie between the row ranges and so match nothing. With tops 28 and 62, a release
        // at y = 61.5 hits row 0, one at 62 hits row 1 and one at 10 hits none.
        for (std::size_t i = 0; i < tops_.size(); ++i) {
            if (event->position().y() >= tops_[i] && event->position().y() < tops_[i] + rowHeight) {
                // The loop must end with this call, since running a row can rebuild rows_ and
                // tops_ while they are being walked.
                if (onClick) onClick(static_cast<int>(i));
                return;
            }
        }
    }
    void paintEvent(QPaintEvent* event) override {
        if (!rows_) return;
        QPainter painter(this);
        const QRect visible = event->rect();
        for (std::size_t i = 0; i < rows_->size(); ++i) {
            const PaletteCommand& row = (*rows_)[i];
            const int top = tops_[i];
            if (top > visible.bottom() || top + rowHeight + headerHeight < visible.top()) continue;
            // The same test as in setRows(), which left the 28 pixels above this row free. The
            // text takes 14 of them, from top - 18 to top - 4.
            if (i == 0 || row.section != (*rows_)[i - 1].section) {
                ShellPaint::text(painter, this, QRect(16, top - headerHeight + 10, width() - 32, 14),
                                 kelvo::tr(row.section), Theme::system(11, QFont::Medium), ColorRole::textTertiary);
            }
            const QRect box(6, top, width() - 12, rowHeight);
            if (static_cast<int>(i) == selected_) {
                Painting::roundedBox(painter, QRectF(ShellPaint::visual(this, box)), 6, Theme::color(ColorRole::bgActive),
                                     QColor(), 0);
                const QRect mark = ShellPaint::visual(this, QRect(box.x(), box.y() + (rowHeight - 16) / 2, 2, 16));
                Painting::roundedBox(painter, QRectF(mark), 1, Theme::color(ColorRole::accentMark), QColor(), 0);
            }
            // From here x and end close in on the space left for the title. In a list 640 wide, x
            // goes from 18 to 46 past the symbol and end starts at 621. A shortcut 20 wide takes a
            // cap of 30 and a gap of 10, leaving end at 581; a detail 80 wide then moves it to
            // 493, so the title gets 447.
            int x = box.x() + 12;
            ShellPaint::symbol(painter, this, QRect(x, top, 18, rowHeight), row.symbol, 13, Icons::Weight::regular,
                               ColorRole::textSecondary);
            x += 18 + 10;
            int end = box.right() - 12;
            if (!row.shortcut.isEmpty()) {
                const QFont keyFont = Theme::system(11, QFont::Medium);
                const int w = Painting::textWidth(keyFont, row.shortcut) + 10;
                const QRect cap = ShellPaint::visual(this, QRect(end - w, top + (rowHeight - 18) / 2, w, 18));
                Painting::roundedBox(painter, QRectF(cap), 4, QColor(Qt::transparent), Theme::color(ColorRole::border),
                                     1);
                painter.setFont(keyFont);
                painter.setPen(Theme::color(ColorRole::textTertiary));
                painter.drawText(cap, Qt::AlignCenter, row.shortcut);
                end -= w + 10;
            }
            if (!row.detail.isEmpty()) {
                const QFont amount = Theme::amount(11);
                // A long detail gets at most half of what is left, so that the title keeps room:
                // with x at 46 and end at 581 the limit is 267.
                const int w = std::min(Painting::textWidth(amount, row.detail), (end - x) / 2);
                ShellPaint::text(painter, this, QRect(end - w, top, w, rowHeight), row.detail, amount,
                                 ColorRole::textTertiary, Qt::AlignTrailing);
                end -= w + 8;
            }
            ShellPaint::text(painter, this, QRect(x, top, end - x, rowHeight), row.title, Theme::ui(),
                             ColorRole::textPrimary);
        }
    }

private:
    // Points at the palette's own rows_; null until the first setRows().
    const std::vector<PaletteCommand>* rows_ = nullptr;
    std::vector<int> tops_;
    int selected_ = 0;
};

CommandPalette::CommandPalette(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("commandPalette"));
    setFixedWidth(paletteWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setFixedHeight(52);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 16, 0);
    barRow->setSpacing(10);
    auto* glass = new QWidget(bar);
    glass->setFixedSize(16, 16);
    // The glass is a bare widget without a paint method of its own. eventFilter() draws its symbol
    // and finds it by the object name set below, so the two names must stay equal.
    glass->installEventFilter(this);
    glass->setObjectName(QStringLiteral("paletteGlass"));
    barRow->addWidget(glass);
    field_ = new QLineEdit(bar);
    field_->setObjectName(QStringLiteral("paletteSearch"));
    field_->setFrame(false);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    field_->setFont(Theme::system(16));
    field_->setPlaceholderText(kelvo::tr("Search, run a command, or ask AI…"));
    field_->setAccessibleName(field_->placeholderText());
    QPalette palette = field_->palette();
    palette.setColor(QPalette::Text, Theme::color(ColorRole::textPrimary));
    palette.setColor(QPalette::PlaceholderText, Theme::color(ColorRole::textTertiary));
    field_->setPalette(palette);
    field_->installEventFilter(this);
    barRow->addWidget(field_, 1);
    column->addWidget(bar);

    scroll_ = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    list_ = new PaletteList(nullptr);
    // The selection has to move first, because runSelected() acts on index_ and not on the clicked
    // index.
    list_->onClick = [this](int index) {
        select(index);
        runSelected();
    };
    scroll_->setWidget(list_);
    scroll_->setWidgetResizable(true);
    // Focus given to the list lands in the field, so typing and the arrow keys go on working after
    // a click in the rows.
    list_->setFocusProxy(field_);
    keysStayIn(list_, field_);
    column->addWidget(scroll_);

    auto* hints = new QWidget(this);
    hints->setObjectName(QStringLiteral("paletteHints"));
    hints->setFixedHeight(36);
    auto* hintRow = new QHBoxLayout(hints);
    hintRow->setContentsMargins(16, 0, 16, 0);
    hintRow->setSpacing(14);
    hintRow->addWidget(new Hint(QStringLiteral("↑ ↓"), kelvo::tr("Navigate"), hints));
    hintRow->addWidget(new Hint(QStringLiteral("↵"), kelvo::tr("Run"), hints));
    hintRow->addStretch(1);
    hintRow->addWidget(new Hint(QStringLiteral("tab"), kelvo::tr("Ask AI"), hints));
    hintRow->addWidget(new Hint(QStringLiteral("esc"), kelvo::tr("Close"), hints));
    column->addWidget(hints);

    connect(field_, &QLineEdit::textChanged, this, [this] {
        // Every keystroke selects the first row again.
        index_ = 0;
        rematch();
    });
    // These signals announce the state that rematch() reads besides the query. Unlike a text
    // change they leave index_ where it is. An input added to PaletteInputs that can change while
    // the palette is open needs its signal here.
    for (auto signal : {&AppStore::workspaceChanged, &AppStore::screenChanged, &AppStore::backStackChanged,
                        &AppStore::isSidebarCollapsedChanged, &AppStore::todayChanged}) {
        connect(&store, signal, this, &CommandPalette::rematch);
    }
    Painting::followTheme(this);
    // Comes last because it uses the field, the list and the scroll area. It fills the palette for
    // the empty query, so there are rows and a size before the first key.
    rematch();
}

CommandPalette::~CommandPalette() = default;

// The change signal runs the handler before this returns, so rows() is already up to date. Setting
// the text that is already there emits nothing and keeps the selection.
void CommandPalette::setQuery(const QString& query) { field_->setText(query); }

void CommandPalette::focusSearch() { field_->setFocus(Qt::OtherFocusReason); }

// Adds the two fixed bars to the visible part of the list: a list 164 high gives 252, one 900 high
// gives 448. The 52 and 36 repeat the bar heights set in the constructor and used in paintEvent().
QSize CommandPalette::sizeHint() const {
    return QSize(paletteWidth, 52 + std::min(list_->height(), listMax) + 36);
}

// Matches the current query against a fresh snapshot of the store's state and fits the panel to
// the result. The order matters: the list must take the new rows before its height is read, and
// the scroll area must have its height before the palette adjusts its own size. The signal comes
// last, so that the window places a palette that already has its final size.
void CommandPalette::rematch() {
    // The books' index lives as long as the books it was made for.
    if (!books_ || !books_->isFor(store_.workspace(), store_.today())) {
        books_ = std::make_unique<PaletteBooks>(store_.books(), store_.today());
    }
    PaletteInputs inputs;
    inputs.screen = store_.screen();
    inputs.backStack = store_.backStack();
    inputs.sidebarCollapsed = store_.isSidebarCollapsed();
    inputs.today = store_.today();
    inputs.language = L10n::language();
    rows_ = paletteMatches(field_->text(), inputs, *books_, HelpLibrary::shared());
    list_->setRows(&rows_, index_);
    scroll_->setFixedHeight(std::min(list_->height(), listMax));
    adjustSize();
    updateGeometry();
    Q_EMIT resizedForRows();
}

// Moves the selection and scrolls just enough to show it. An index outside the rows is still
// stored and passed on, but nothing is scrolled, since rowRect() would throw for it.
void CommandPalette::select(int index) {
    index_ = index;
    list_->setSelected(index);
    if (index >= 0 && index < static_cast<int>(rows_.size())) {
        const QRect row = list_->rowRect(index);
        // The vertical margin is half a row plus 4, so around the row's centre the whole row
        // becomes visible with a little space beyond it: 17 + 4 = 21 pixels each way.
        scroll_->ensureVisible(row.center().x(), row.center().y(), 0, row.height() / 2 + 4);
    }
}

// What Return does depends on the selection, the number of rows and the query together;
// paletteReturn() decides, and a mouse click takes the same way. No member is used after the
// callback, which may close the palette.
void CommandPalette::runSelected() {
    switch (paletteReturn(index_, static_cast<int>(rows_.size()), field_->text())) {
    case PaletteReturn::runRow: {
        // A copy: what the action changes (the screen, recent screens) makes the rows anew.
        const PaletteAction action = rows_[static_cast<std::size_t>(index_)].action;
        if (onRun) onRun(action);
        break;
    }
    case PaletteReturn::ask: ask(); break;
    case PaletteReturn::nothing: break;
    }
}

void CommandPalette::ask() {
    if (onAsk) onAsk(field_->text());
}

bool CommandPalette::eventFilter(QObject* watched, QEvent* event) {
    if (watched->objectName() == QStringLiteral("paletteGlass") && event->type() == QEvent::Paint) {
        auto* glass = static_cast<QWidget*>(watched);
        QPainter painter(glass);
        ShellPaint::symbol(painter, glass, glass->rect(), QStringLiteral("magnifyingglass"), 14, Icons::Weight::regular,
                           ColorRole::textTertiary);
        // Handled here, so the widget's own paint event does not follow.
        return true;
    }
    // Apart from the glass, just key presses of the search field are of interest. Returning true
    // below keeps a key from the field; returning false lets the field treat it as usual.
    if (watched != field_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int count = static_cast<int>(rows_.size());
    switch (key->key()) {
    case Qt::Key_Down: select(paletteIndexDown(index_, count)); return true;
    case Qt::Key_Up: select(paletteIndexUp(index_)); return true;
    case Qt::Key_Escape:
        if (onClose) onClose();
        return true;
    case Qt::Key_Tab:
        // When the query is not one to ask about, Tab keeps its normal effect. Shift+Tab arrives
        // as Key_Backtab and so does not reach this case.
        if (!paletteTabAsks(field_->text())) return false;
        ask();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: runSelected(); return true;
    default: return false;
    }
}

void CommandPalette::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 12, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::borderStrong), 1);
    // The two separators: the bottom pixel row of the 52 high search bar and the top pixel row of
    // the 36 high hint bar. Both start 1 pixel in, so they do not cross the border.
    painter.fillRect(QRect(1, 51, width() - 2, 1), Theme::color(ColorRole::border));
    painter.fillRect(QRect(1, height() - 36, width() - 2, 1), Theme::color(ColorRole::border));
}

} // namespace kelvo
