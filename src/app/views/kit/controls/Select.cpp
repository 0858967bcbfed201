#include "app/views/kit/controls/Select.h"

#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/KeysWatch.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/layout/ScrollFade.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/Layout.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

constexpr int rowMinHeight = 28;
constexpr int codeColumn = 38;
constexpr int listPadding = 4;
constexpr int rowGap = 1;
constexpr int listMaxHeight = 300;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// What a row is called: its label, or the words the closed field shows for it where those say
// the label and more (an account's code before its name), so a choice is heard as the field
// shows it once picked.
QString spokenLabel(const AnyOption& option) {
    const QString label = qt(option.label);
    if (option.fieldLabel)
        if (const QString field = qt(*option.fieldLabel); field != label && field.contains(label)) return field;
    return label;
}

// What a row of the list says: all it draws, its code where its label leaves it out, its label,
// its second line, its trailing detail (a balance, a symbol, a count) and the keyword it matched.
// The dash that stands for none is said as "None".
QString spokenRow(const AnyOption& option, const OptionListModel::Row& row) {
    const QString label = spokenLabel(option);
    QStringList parts;
    if (option.code && !label.contains(qt(*option.code))) parts << qt(*option.code);
    parts << label;
    for (const std::optional<std::string>* line : {&option.subtitle, &option.detail, &row.keywordHint})
        if (*line) parts << qt(**line);
    const QString said = SpokenText::joined(parts);
    return said.isEmpty() ? trKit("None") : said;
}

// The height one line of `font` takes in a list row: a line step, which in the Arabic face is
// less than the line the face reports and more than its letters with their marks need.
int rowLine(const QFont& font) {
    return static_cast<int>(std::ceil(TextBlock::lineStep(font, QFontMetricsF(font).lineSpacing())));
}

// Draws `lines` of `font` in `box` (logical, inside `whole`) one `rowLine` each, every line
// centred on its share of the box.
void drawRowLines(QPainter& painter, const QRect& box, const QRect& whole, Qt::LayoutDirection direction,
                  const QStringList& lines, const QFont& font, ColorRole role) {
    const int overhang = (QFontMetrics(font).lineSpacing() - rowLine(font)) / 2;
    TextBlock::draw(painter, box.adjusted(0, -overhang, 0, overhang), whole, direction, lines, font, role,
                    Qt::AlignLeading);
}

// The face of an option's trailing detail: figures and codes in the amount face, so their
// digits line up down the list; words in the text face, as the label beside them.
QFont detailFont(const AnyOption& option) {
    return OptionListModel::detailIsFigures(*option.detail) ? Theme::amount(10) : Theme::system(10.5);
}

// Draws a symbol of `points` at `x` (left edge), centred on `middle`.
int drawSymbol(QPainter& painter, const QWidget* widget, const QString& name, double points, Icons::Weight weight,
               ColorRole role, int x, int middle, double opacity = 1) {
    const int side = qRound(Icons::pixelsForPoints(points));
    painter.save();
    painter.setOpacity(opacity);
    painter.drawPixmap(QPoint(x, middle - side / 2),
                       Icons::pixmap(name, side, weight, role, widget->layoutDirection(), widget->devicePixelRatioF()));
    painter.restore();
    return side;
}

// The search bar of long lists: a magnifying glass and a plain field over a hairline.
class SearchBar : public QWidget {
public:
    explicit SearchBar(QWidget* parent) : QWidget(parent), field_(new QLineEdit(this)) {
        setObjectName(QStringLiteral("searchBar"));
        setFixedHeight(32);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 0, 10, 0);
        layout->setSpacing(6);
        auto* glass = new QLabel(this);
        const int side = qRound(Icons::pixelsForPoints(11));
        glass->setPixmap(Icons::pixmap(QStringLiteral("magnifyingglass"), side, Icons::Weight::regular,
                                       ColorRole::textTertiary, layoutDirection(), devicePixelRatioF()));
        layout->addWidget(glass);
        field_->setObjectName(QStringLiteral("search"));
        field_->setFrame(false);
        field_->setFont(Theme::ui());
        field_->setPlaceholderText(TextField::shownPlaceholder(trKit("Search"), layoutDirection()));
        // Called by its prompt, which goes as typing starts.
        field_->setAccessibleName(trKit("Search"));
        field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
        field_->setAlignment(TextField::shownAlignment(Qt::AlignLeading | Qt::AlignVCenter, layoutDirection()));
        layout->addWidget(field_, 1);
        setFocusProxy(field_);
    }
    [[nodiscard]] QLineEdit* field() const { return field_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
    }

private:
    QLineEdit* field_;
};

// Up and Down typed in the search field move the list's highlight, the caret staying put. Owned
// by the field it watches.
class ArrowsToList : public QObject {
public:
    ArrowsToList(QLineEdit* field, OptionListView* list) : QObject(field), list_(list) { field->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && list_) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                list_->moveHighlight(key == Qt::Key_Down ? 1 : -1);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<OptionListView> list_;
};

// The width a list needs to show every option on one line: the row's insets, the check mark
// column, the code column and the detail beside the label, as a row is painted, and the slack a
// coded label keeps before it wraps.
int neededListWidth(const std::vector<AnyOption>& options) {
    const QFontMetrics label(Theme::ui());
    const QFontMetrics small(Theme::system(10.5));
    const int check = qRound(Icons::pixelsForPoints(10));
    int widest = 0;
    for (const AnyOption& option : options) {
        // The line under the name shares the name's column, so the wider of the two counts.
        int text = label.horizontalAdvance(qt(option.label));
        if (option.subtitle) text = std::max(text, small.horizontalAdvance(qt(*option.subtitle)));
        int need = 2 * listPadding + 16 + check + 8 + text + 1;
        if (option.code) need = std::max(need + codeColumn + 8, text + 2 * listPadding + 16 + codeColumn + 8 + 8 + 20 + 40);
        if (option.detail) need += QFontMetrics(detailFont(option)).horizontalAdvance(qt(*option.detail)) + 8;
        widest = std::max(widest, need);
    }
    return widest;
}

// The open list: the search bar when the list is long, then the scrolling rows. `room` is the
// size of the window it opens in, which a fitting list stays within, as a short list does.
QWidget* buildOptionList(const ASelect::Props& props, QSize room, const std::function<void(const QVariant&)>& pick) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("optionList"));
    int width = static_cast<int>(std::max(220.0, props.listWidth));
    // A scroll bar may take room beside the rows.
    if (props.listFits) width = std::max(width, std::min(neededListWidth(props.options) + 12, room.width() - 32));
    panel->setFixedWidth(width);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* view = new OptionListView(props.options, props.selection, width);
    view->onPick = pick;
    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName(QStringLiteral("optionScroll"));
    // The keys go to the search or the rows; the scroll area is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(view);
    // A list taller than its popover shows so at its cut edge.
    new ScrollFade(scroll, ColorRole::bgElevated);
    // A list short enough to have no search shows all its rows, within the window: the rows of
    // a taller script would otherwise pass the usual height and cut its first or last option.
    const bool searches = props.alwaysSearches || OptionListModel::showsSearch(props.options.size());
    const int most = searches ? listMaxHeight : std::max(listMaxHeight, room.height() - 80);
    const auto fit = [scroll, view, panel, most] {
        scroll->setFixedHeight(std::min(most, view->sizeHint().height()));
        if (panel->parentWidget()) OverlayLayer::of(panel)->refit();
    };
    if (searches) {
        auto* search = new SearchBar(panel);
        layout->addWidget(search);
        panel->setFocusProxy(search);
        QObject::connect(search->field(), &QLineEdit::textChanged, view, [view, fit](const QString& query) {
            view->setQuery(query);
            fit();
        });
        QObject::connect(search->field(), &QLineEdit::returnPressed, view, [view] { view->pickFirst(); });
        new ArrowsToList(search->field(), view);
        view->searchFrom(search->field());
    } else {
        // The keys reach the rows themselves.
        view->setFocusPolicy(Qt::StrongFocus);
        panel->setFocusProxy(view);
    }
    layout->addWidget(scroll);
    fit();
    // The chosen row in the middle on opening, clear of the fades, once the scroll bar knows the
    // list's height: the last of a list taller than its popover would otherwise sit below the cut.
    // Once only, and only while nothing is typed: the rows found for a search are shown from
    // the first.
    if (view->selectedRow()) {
        QScrollBar* bar = scroll->verticalScrollBar();
        auto* once = new QObject(panel);
        QObject::connect(bar, &QScrollBar::rangeChanged, once, [scroll, bar, view, once](int, int maximum) {
            if (maximum <= 0) return;
            QObject::disconnect(bar, nullptr, once, nullptr);
            once->deleteLater();
            if (const std::optional<std::size_t> chosen = view->selectedRow(); chosen && !view->searching())
                ScrollFade::centre(scroll, view->rowRect(*chosen));
        });
    }
    return panel;
}

} // namespace

OptionListView::OptionListView(std::vector<AnyOption> options, QVariant selection, double width, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), selection_(std::move(selection)), width_(static_cast<int>(width)),
      keysOpened_(KeysWatch::lastPressByKey()) {
    setObjectName(QStringLiteral("options"));
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    Painting::followTheme(this);
    // A list that shows no option holds its note, "No matches", as its one row: what the keys
    // stand on while nothing is found, said as they come to it.
    PaintedRows rows{
        [this] { return static_cast<int>(std::max<std::size_t>(rows_.size(), 1)); },
        [this](int index) {
            if (rows_.empty()) return trKit("No matches");
            const OptionListModel::Row& row = rows_[static_cast<std::size_t>(index)];
            return spokenRow(options_[row.option], row);
        },
        [this](int index) { return rows_.empty() ? noMatchesRect() : rowRect(static_cast<std::size_t>(index)); },
        [this](int) { return !rows_.empty(); },
        [this](int index) {
            if (rows_.empty() || !onPick) return;
            onPick(options_[rows_[static_cast<std::size_t>(index)].option].value); // may delete this list
        },
        // The row Return picks: from the search field, the one it falls to, else the
        // note that nothing was found.
        [this](int index) {
            if (rows_.empty()) return searched_;
            return (searched_ ? firstPick() : markedRow()) == static_cast<std::size_t>(index);
        }};
    // The group an option stands in, said after it: its title is drawn above the group's first row.
    rows.description = [this](int index) {
        if (rows_.empty()) return QString();
        const std::optional<std::string>& section = options_[rows_[static_cast<std::size_t>(index)].option].section;
        return section ? trKit(*section) : QString();
    };
    // An option keeps its element while what is typed filters the list.
    rows.identity = [this](int index) {
        return rows_.empty() ? -1 : static_cast<int>(rows_[static_cast<std::size_t>(index)].option);
    };
    exposeRows(this, std::move(rows));
    setQuery(QString());
}

void OptionListView::setQuery(const QString& query) {
    const bool changed = query != query_;
    query_ = query;
    rows_ = OptionListModel::rows(options_, query.toStdString());
    layoutRows();
    updateGeometry();
    update();
    // The rows found are shown from the first, the one Return picks in sight, before it is told:
    // the list's scroll stood where the longer list had it.
    if (QScrollArea* scroll = scrollArea(); scroll && changed) {
        resize(width(), std::max(contentHeight_, scroll->viewport()->height()));
        scroll->verticalScrollBar()->setValue(0);
        if (const std::optional<std::size_t> pick = firstPick(); pick && *pick > 0) revealRow(*pick);
    }
    rowsChanged(this);
}

QScrollArea* OptionListView::scrollArea() const {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) return scroll;
    return nullptr;
}

void OptionListView::revealRow(std::size_t index) {
    if (QScrollArea* scroll = scrollArea()) {
        const QRect row = rowRect(index);
        ScrollFade::reveal(scroll, QRect(mapTo(scroll->widget(), row.topLeft()), row.size()));
    }
}

QRect OptionListView::noMatchesRect() const {
    const int inset = listPadding + 8;
    return QRect(inset, inset, std::max(0, width() - 2 * inset), QFontMetrics(Theme::uiSmall()).height());
}

int OptionListView::labelLines(std::size_t option) {
    // A coded row's label may wrap to three lines beside its code column; measured once per
    // option and opening, and only wrapped where one line is too short.
    if (lineCounts_.empty()) lineCounts_.assign(options_.size(), 0);
    int& lines = lineCounts_[option];
    if (lines > 0) return lines;
    const QFontMetrics label(Theme::ui());
    const QString text = qt(options_[option].label);
    if (label.horizontalAdvance(text) <= codedLabelWidth()) return lines = 1;
    return lines = static_cast<int>(std::clamp<qsizetype>(TextBlock::lines(Theme::ui(), text, codedLabelWidth(), 3).size(), 1, 3));
}

int OptionListView::codedLabelWidth() const {
    return std::max(40, width_ - 2 * listPadding - 16 - codeColumn - 8 - 8 - 20 - 40);
}

void OptionListView::layoutRows() {
    placed_.clear();
    placed_.reserve(rows_.size());
    const int label = rowLine(Theme::ui());
    const int small = rowLine(Theme::system(10.5));
    const int header = rowLine(Theme::system(10, QFont::DemiBold));
    int y = listPadding;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const OptionListModel::Row& row = rows_[i];
        const AnyOption& option = options_[row.option];
        Placed placed;
        if (i > 0) y += rowGap;
        if (row.header) {
            placed.headerTop = y;
            y += static_cast<int>(row.headerTop) + header + 2 + rowGap;
        }
        if (option.code) placed.labelLines = labelLines(row.option);
        int content = placed.labelLines * label;
        if (option.subtitle) content += 1 + small;
        if (row.keywordHint) content += 1 + small;
        placed.top = y;
        placed.height = std::max(rowMinHeight, content + 8);
        y += placed.height;
        placed_.push_back(placed);
    }
    contentHeight_ =
        rows_.empty() ? listPadding * 2 + 8 * 2 + QFontMetrics(Theme::uiSmall()).height() : y + listPadding;
}

QSize OptionListView::sizeHint() const { return QSize(width_, contentHeight_); }

void OptionListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A scroll bar that comes takes its room from the rows: coded labels wrap again at the
    // width left, which may change the list's height.
    if (width() == width_) return;
    width_ = width();
    lineCounts_.clear();
    const int before = contentHeight_;
    layoutRows();
    if (contentHeight_ != before) updateGeometry();
    update();
}

QRect OptionListView::rowRect(std::size_t index) const {
    const Placed& placed = placed_.at(index);
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(listPadding, placed.top, width() - 2 * listPadding, placed.height));
}

std::optional<std::size_t> OptionListView::rowOf(const QVariant& value) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (options_[rows_[i].option].value == value) return i;
    return std::nullopt;
}

std::optional<std::size_t> OptionListView::selectedRow() const { return rowOf(selection_); }

std::optional<std::size_t> OptionListView::highlightedRow() const {
    return highlighted_ ? rowOf(*highlighted_) : std::nullopt;
}

std::optional<std::size_t> OptionListView::markedRow() const {
    if (highlighted_) return highlightedRow();
    if (!keysOpened_ || !query_.isEmpty()) return std::nullopt;
    if (const std::optional<std::size_t> chosen = selectedRow()) return chosen;
    // Nothing chosen yet: the rows the keys opened stand on the first, which Return takes (from
    // the search too, until something is typed there).
    if (standsOnFirst_ && !rows_.empty()) return 0;
    return std::nullopt;
}

int OptionListView::rowAt(QPoint point) const {
    for (std::size_t i = 0; i < placed_.size(); ++i)
        if (rowRect(i).contains(point)) return static_cast<int>(i);
    return -1;
}

std::optional<std::size_t> OptionListView::firstPick() const {
    if (rows_.empty()) return std::nullopt;
    // The row the keys or the pointer are on; else, before anything is searched, the option
    // chosen already (Return keeps it); else the first row found.
    std::optional<std::size_t> row = highlightedRow();
    if (!row && query_.isEmpty()) row = selectedRow();
    return row.value_or(0);
}

void OptionListView::pickFirst() {
    const std::optional<std::size_t> row = firstPick();
    if (!row || !onPick) return;
    onPick(options_[rows_[*row].option].value); // may delete this list
}

void OptionListView::searchFrom(QWidget* field) {
    searched_ = true;
    keysStayIn(this, field);
}

void OptionListView::pickHighlighted() {
    if (!highlightedRow() && !selectedRow() && !markedRow()) return;
    pickFirst(); // may delete this list
}

void OptionListView::moveHighlight(int step) {
    if (rows_.empty() || step == 0) return;
    std::optional<std::size_t> from = highlightedRow();
    if (!from) from = selectedRow();
    if (!from) from = markedRow();
    const auto last = static_cast<std::ptrdiff_t>(rows_.size()) - 1;
    const std::ptrdiff_t at = from ? static_cast<std::ptrdiff_t>(*from) + step : (step > 0 ? step - 1 : last + step + 1);
    highlightRow(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(at, 0, last)));
}

void OptionListView::highlightRow(std::size_t index) {
    highlighted_ = options_[rows_[index].option].value;
    currentRowChanged(this, static_cast<int>(index));
    revealRow(index);
    update();
}

void OptionListView::typeAhead(const QString& text) {
    const std::string& typed = typed_.add(text.toStdString());
    const std::optional<std::size_t> match = TypeAhead::firstBeginning(
        rows_.size(), [this](std::size_t row) { return options_[rows_[row].option].label; }, typed);
    if (match) {
        highlightRow(*match);
        return;
    }
    // Nothing begins so: nothing is marked, so Return picks nothing the user did not mean.
    standsOnFirst_ = false;
    highlighted_.reset();
    update();
}

void OptionListView::keyPressEvent(QKeyEvent* event) {
    if (TypeAhead::types(event->text(), event->modifiers()) && (event->key() != Qt::Key_Space || typed_.goesOn())) {
        typeAhead(event->text());
        return;
    }
    switch (event->key()) {
    case Qt::Key_Down: moveHighlight(1); return;
    case Qt::Key_Up: moveHighlight(-1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pickHighlighted(); // may delete this list
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void OptionListView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Opened from the keys on its rows: told as where the keys are once the window told the
    // list's own focus.
    if (!markedRow()) return;
    QTimer::singleShot(0, this, [this] {
        if (const std::optional<std::size_t> row = markedRow(); row && hasFocus())
            currentRowChanged(this, static_cast<int>(*row));
    });
}

void OptionListView::mouseMoveEvent(QMouseEvent* event) {
    const int index = rowAt(event->position().toPoint());
    std::optional<QVariant> under;
    if (index >= 0) under = options_[rows_[static_cast<std::size_t>(index)].option].value;
    standsOnFirst_ = false; // the pointer has the rows now
    if (under == highlighted_) return;
    highlighted_ = std::move(under);
    update();
}

void OptionListView::leaveEvent(QEvent*) {
    highlighted_.reset();
    update();
}

void OptionListView::mouseReleaseEvent(QMouseEvent* event) {
    const int index = rowAt(event->position().toPoint());
    if (index < 0 || event->button() != Qt::LeftButton || !onPick) return;
    onPick(options_[rows_[static_cast<std::size_t>(index)].option].value); // may delete this list
}

void OptionListView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
    if (rows_.empty()) {
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, QStyle::visualRect(layoutDirection(), rect(), noMatchesRect()),
                           Qt::AlignLeading | Qt::AlignTop, trKit("No matches"));
        return;
    }
    const QRect dirty = event->rect();
    const std::optional<std::size_t> marked = markedRow();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Placed& placed = placed_[i];
        const int top = rows_[i].header ? placed.headerTop : placed.top;
        if (placed.top + placed.height < dirty.top() || top > dirty.bottom()) continue;
        paintRow(painter, i, marked == i);
    }
}

void OptionListView::paintRow(QPainter& painter, std::size_t index, bool marked) const {
    const OptionListModel::Row& row = rows_[index];
    const AnyOption& option = options_[row.option];
    const Placed& placed = placed_[index];
    const Qt::LayoutDirection direction = layoutDirection();
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
    if (row.header) {
        const QFont font = Theme::system(10, QFont::DemiBold);
        const QRect header(listPadding + 8, placed.headerTop + static_cast<int>(row.headerTop),
                           width() - 2 * listPadding - 16, rowLine(font));
        drawRowLines(painter, header, rect(), direction, {trKit(*row.header)}, font, ColorRole::textTertiary);
    }
    const QRect box(listPadding, placed.top, width() - 2 * listPadding, placed.height);
    if (marked)
        Painting::roundedBox(painter, QRectF(visual(box)), 5, Theme::color(ColorRole::bgActive), QColor(), 0);
    QRect area = box.adjusted(8, 0, -8, 0);
    const int middle = box.center().y();
    // Trailing column: the check mark, always laid out so every row keeps the same column.
    const int check = qRound(Icons::pixelsForPoints(10));
    const QRect checkRect = visual(QRect(area.right() - check + 1, middle - check / 2, check, check));
    drawSymbol(painter, this, QStringLiteral("checkmark"), 10, Icons::Weight::bold, ColorRole::accentText,
               checkRect.left(), middle, option.value == selection_ ? 1.0 : 0.0);
    area.setRight(area.right() - check - 8);
    if (option.detail) {
        painter.setFont(detailFont(option));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        // A one-line label takes the room it needs first and the detail has what is left, cut;
        // a wrapping label shares the row half and half.
        const int labelNeeds = option.code || placed.labelLines > 1 ? area.width() / 2
                                                                     : Painting::textWidth(Theme::ui(), qt(option.label));
        // At the least the detail's first part ("USD" of "USD · IDR · SGD") and an ellipsis.
        const QString whole = qt(*option.detail);
        const QString first = whole.section(BidiText::separator(), 0, 0);
        const int least = Painting::textWidth(painter.font(), first == whole ? whole : first + QStringLiteral("…")) + 1;
        const int room = KitLayout::optionDetailWidth(area.width(), labelNeeds, Painting::textWidth(painter.font(), whole), least);
        // Cut short, unless it holds an amount (a balance), which is drawn smaller, whole.
        const QFont full = painter.font();
        const Painting::FittedLine detail = Painting::keepingFigures(full, qt(*option.detail), room);
        painter.setFont(detail.font);
        const int w = Painting::textWidth(detail.font, detail.text);
        Painting::drawText(painter, visual(QRect(area.right() - w + 1, box.top(), w, box.height())),
                           Qt::AlignTrailing | Qt::AlignVCenter, detail.text);
        painter.setFont(full);
        area.setRight(area.right() - w - 8);
    }
    if (option.code) {
        painter.setFont(Theme::amount(12, QFont::DemiBold));
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(area.left(), box.top(), codeColumn, box.height())),
                           Qt::AlignLeading | Qt::AlignVCenter, qt(*option.code));
        area.setLeft(area.left() + codeColumn + 8);
    }
    const QFont labelFont = Theme::ui();
    const QFont smallFont = Theme::system(10.5);
    const int label = rowLine(labelFont);
    const int small = rowLine(smallFont);
    int content = placed.labelLines * label;
    if (option.subtitle) content += 1 + small;
    if (row.keywordHint) content += 1 + small;
    int y = middle - content / 2;
    const QRect labelRect(area.left(), y, area.width(), placed.labelLines * label);
    const QStringList labelLines =
        placed.labelLines > 1
            ? TextBlock::lines(labelFont, qt(option.label), area.width(), placed.labelLines)
            : QStringList{QFontMetrics(labelFont).elidedText(qt(option.label), Qt::ElideRight, area.width())};
    drawRowLines(painter, labelRect, rect(), direction, labelLines, labelFont, ColorRole::textPrimary);
    y += labelRect.height();
    for (const std::optional<std::string>* line : {&option.subtitle, &row.keywordHint}) {
        if (!*line) continue;
        y += 1;
        drawRowLines(painter, QRect(area.left(), y, area.width(), small), rect(), direction,
                     {QFontMetrics(smallFont).elidedText(qt(**line), Qt::ElideRight, area.width())}, smallFont,
                     ColorRole::textTertiary);
        y += small;
    }
}

ASelect::ASelect(QWidget* parent) : KitButton(parent) {
    setObjectName(QStringLiteral("select"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    onClick = [this] { toggle(); };
    showsFieldFocus();
    // A chip (outside the field frame) is heard as the field is: called by what it is for, its
    // choice said as its value.
    showsChoice();
}

void ASelect::setProps(const Props& props) {
    if (props == props_) return;
    // A chip is as wide as its choice, and a wrapping field as tall as its text: both may
    // have changed with the options or the selection.
    const bool resized = props.chip != props_.chip || props.hugs != props_.hugs || props.lines != props_.lines ||
                         props.symbol != props_.symbol || (props.hugs && shownText() != QString()) || props.chip ||
                         props.lines > 1;
    props_ = props;
    showsFieldFocus(!props.chip); // a chip shows the keys' ring, a field its border
    setSizePolicy(props.chip || props.hugs ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEnabled(!props.chip || props.options.size() >= 2);
    // Called by its choice until a row, a tooltip or its owner names it.
    if (toolTip().isEmpty()) nameAsFallback(shownText());
    if (resized) updateGeometry();
    fitHeight();
    update();
}

void ASelect::fitHeight() {
    // A field that may wrap is as tall as its text needs at the width its layout gave it. Box
    // layouts bound a fixed-height widget by its size hint, made before the width is known, and
    // centre it in the row's height: held to its own height, it keeps its row-mates' top.
    if (props_.chip || props_.lines <= 1) {
        if (heldHeight_) {
            heldHeight_ = false;
            setMinimumHeight(0);
            setMaximumHeight(QWIDGETSIZE_MAX);
        }
        return;
    }
    if (!testAttribute(Qt::WA_Resized)) return;
    const int height = heightForWidth(width());
    heldHeight_ = true;
    if (minimumHeight() != height || maximumHeight() != height) setFixedHeight(height);
}

void ASelect::resizeEvent(QResizeEvent* event) {
    KitButton::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) fitHeight();
}

bool ASelect::showsPlaceholder() const { return !OptionListModel::current(props_.options, props_.selection); }

QString ASelect::shownText() const {
    if (const std::optional<std::string> text = OptionListModel::shownText(props_.options, props_.selection))
        return QString::fromStdString(*text);
    if (props_.chip) return QStringLiteral("\u2014");
    return props_.placeholder.isEmpty() ? QString() : trKit(props_.placeholder.toStdString());
}

QString ASelect::accessibleValue() const {
    const QString shown = shownText();
    return !shown.isEmpty() && SpokenText::joined({shown}).isEmpty() ? trKit("None") : shown;
}

int ASelect::textLines() const { return props_.chip ? 1 : std::max(1, props_.lines); }

QSize ASelect::sizeHint() const {
    if (props_.chip) {
        const int chevron = props_.options.size() >= 2 ? 4 + qRound(Icons::pixelsForPoints(8)) : 0;
        return QSize(8 + Painting::textWidth(Theme::system(12, QFont::DemiBold), shownText()) + chevron + 8, 26);
    }
    const int height = heightForWidth(static_cast<int>(props_.listWidth));
    if (props_.hugs) {
        const std::string text = shownText().toStdString();
        return QSize(static_cast<int>(std::ceil(OptionListModel::hugWidth(text, *props_.hugs, props_.symbol.has_value(),
                                                                          interfaceMeasurer()))),
                     height);
    }
    return QSize(static_cast<int>(props_.listWidth), height);
}

int ASelect::fieldTextWidth(int width) const {
    const int chevron = qRound(Icons::pixelsForPoints(10));
    const int symbol = props_.symbol ? qRound(Icons::pixelsForPoints(11)) + 8 : 0;
    return std::max(1, width - 20 - chevron - 4 - symbol);
}

QStringList ASelect::fieldLines(int width) const {
    if (textLines() == 1) return {shownText()};
    return TextBlock::lines(Theme::ui(), shownText(), fieldTextWidth(width), textLines());
}

bool ASelect::hasHeightForWidth() const { return textLines() > 1; }

int ASelect::heightForWidth(int width) const {
    // One line is the field's height whatever the script (the Arabic face's reported line is
    // taller than the field, its letters are not); each further line a line step more.
    constexpr int fieldHeight = 30;
    const qsizetype lines = fieldLines(width).size();
    if (props_.chip || lines <= 1) return fieldHeight;
    return std::max(fieldHeight, 12 + TextBlock::height(Theme::ui(), lines));
}

QSize ASelect::minimumSizeHint() const {
    return props_.chip || props_.hugs ? sizeHint() : QSize(60, sizeHint().height());
}

void ASelect::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) popover_.close();
        update();
    }
    KitButton::changeEvent(event);
}

void ASelect::keyPressEvent(QKeyEvent* event) {
    // A Space presses the field, as it does any button.
    if (isEnabled() && !popover_.isOpen() && event->key() != Qt::Key_Space &&
        TypeAhead::types(event->text(), event->modifiers())) {
        openTyped(event->text());
        return;
    }
    KitButton::keyPressEvent(event);
}

void ASelect::openTyped(const QString& typed) {
    const bool searches = props_.alwaysSearches || OptionListModel::showsSearch(props_.options.size());
    if (!searches && !TypeAhead::firstBeginning(
                         props_.options.size(), [this](std::size_t i) { return props_.options[i].label; },
                         typed.toStdString()))
        return;
    toggle();
    PopoverSurface* surface = popover_.surface();
    if (!surface) return;
    if (searches) {
        if (auto* search = surface->findChild<QLineEdit*>(QStringLiteral("search"))) search->setText(typed);
    } else if (auto* list = surface->findChild<OptionListView*>()) {
        list->typeAhead(typed);
    }
}

void ASelect::toggle() {
    const QPointer<ASelect> self(this);
    popover_.toggle(this, Edge::bottom, [this, self] {
        QWidget* list = buildOptionList(props_, window()->size(), [self](const QVariant& value) {
            if (self) self->pick(value);
        });
        // The rows are read as the list of what the field is for.
        list->findChild<OptionListView*>()->setAccessibleName(accessibleName());
        return list;
    });
}

void ASelect::pick(const QVariant& value) {
    popover_.close();
    if (onPick) onPick(value); // may delete this select
}

void ASelect::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    if (props_.chip)
        paintChip(painter);
    else
        paintField(painter);
}

void ASelect::paintField(QPainter& painter) {
    // The accent border while the list is open or the keys are on the field.
    const bool focused = popover_.isOpen() || hasFieldFocus();
    Painting::fieldChrome(painter, QRectF(rect()), focused, !isEnabled());
    const Qt::LayoutDirection direction = layoutDirection();
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
    QRect area = rect().adjusted(10, 0, -10, 0);
    const int middle = height() / 2;
    const int chevron = qRound(Icons::pixelsForPoints(10));
    drawSymbol(painter, this, QStringLiteral("chevron.up.chevron.down"), 10, Icons::Weight::semibold,
               ColorRole::textTertiary, visual(QRect(area.right() - chevron + 1, 0, chevron, 1)).left(), middle);
    area.setRight(area.right() - chevron - 4);
    if (props_.symbol) {
        const int side = qRound(Icons::pixelsForPoints(11));
        drawSymbol(painter, this, *props_.symbol, 11, Icons::Weight::regular, ColorRole::textSecondary,
                   visual(QRect(area.left(), 0, side, 1)).left(), middle);
        area.setLeft(area.left() + side + 8);
    }
    const bool placeholder = showsPlaceholder();
    painter.setFont(Theme::ui());
    painter.setPen(Theme::color(placeholder || !isEnabled() ? ColorRole::textDisabled : ColorRole::textPrimary));
    const QFontMetrics metrics(painter.font());
    // Lines beyond the height the layout gave (a layout that does not ask the height for the
    // width) would spill over the frame: then one line, cut, as a one-line field shows it.
    QStringList lines = fieldLines(width());
    if (lines.size() > 1 && heightForWidth(width()) > height()) lines = {shownText()};
    if (lines.size() <= 1) {
        Painting::drawText(painter, visual(area), Qt::AlignLeading | Qt::AlignVCenter,
                           metrics.elidedText(shownText(), Qt::ElideRight, area.width()));
    } else {
        const int block = TextBlock::height(painter.font(), lines.size());
        TextBlock::draw(painter, QRect(area.left(), (height() - block) / 2, area.width(), block), rect(), direction,
                        lines, painter.font(), placeholder || !isEnabled() ? ColorRole::textDisabled : ColorRole::textPrimary,
                        Qt::AlignLeading);
    }
}

void ASelect::paintChip(QPainter& painter) {
    Painting::roundedBox(painter, QRectF(rect()), 5, Theme::color(ColorRole::bgActive), QColor(), 0);
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect area = rect().adjusted(8, 0, -8, 0);
    const bool opens = props_.options.size() >= 2;
    const int side = qRound(Icons::pixelsForPoints(8));
    // The text keeps clear of the chevron's room at the trailing end.
    const QRect textArea = opens ? area.adjusted(0, 0, -(side + 4), 0) : area;
    painter.setFont(Theme::system(12, QFont::DemiBold));
    painter.setPen(Theme::color(ColorRole::textPrimary));
    Painting::drawText(painter, QStyle::visualRect(direction, rect(), textArea), Qt::AlignLeading | Qt::AlignVCenter,
                       shownText());
    if (!opens) return;
    drawSymbol(painter, this, QStringLiteral("chevron.down"), 8, Icons::Weight::bold, ColorRole::textTertiary,
               QStyle::visualRect(direction, rect(), QRect(area.right() - side + 1, 0, side, 1)).left(), height() / 2);
}

template std::vector<AnyOption> selectOptions<int>(const std::vector<SelectOption<int>>&);
template std::vector<AnyOption> selectOptions<QString>(const std::vector<SelectOption<QString>>&);

} // namespace kelvo

#include "moc_Select.cpp"
