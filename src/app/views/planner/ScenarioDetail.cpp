/*
 * Shows one scenario as a column of widgets and turns edits made there into store changes.
 * setData() keeps the tab as a shared snapshot, hands its pieces to the title, summary, tiles,
 * chart and changes card, and then calls place(), which lays everything out from top to bottom and
 * fixes the column's height. Renaming, switching a change and deleting never write to the
 * snapshot: they pass the store a function that finds the scenario again by id. The renaming_ flag
 * decides whether the title or the name field is shown, and whether typed text may still be saved.
 */
#include "app/views/planner/ScenarioDetail.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/planner/ChangesCard.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/planner/RemovalPrompt.h"
#include "app/views/planner/ScenarioChart.h"
#include "app/views/planner/ScenarioList.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerShell.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// The scenario's name with a pencil; a click starts renaming.
class ScenarioTitle : public KitButton {
public:
    explicit ScenarioTitle(QWidget* parent) : KitButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(kelvo::tr("Rename"));
        setFixedHeight(28);
        Painting::followTheme(this);
    }
    void setName(QString name) {
        name_ = std::move(name);
        // place() measures the title through this accessible name, so it has to stay exactly the
        // painted text.
        setAccessibleName(name_);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        const QFont font = Theme::system(19, QFont::DemiBold);
        // Of the 24 kept back, 8 is the gap and 12 the pencil. place() makes the widget 24 wider
        // than the name, so the name is cut down only when the column itself is too narrow.
        const double w = std::min(RowPaint::width(font, name_), width() - 24.0);
        RowPaint::line(painter, m.at(0, 0, w, height()), name_, font, ColorRole::textPrimary);
        RowPaint::symbol(painter, m.at(w + 8, 0, 12, height()), QStringLiteral("pencil"), 11, ColorRole::textTertiary,
                         layoutDirection(), devicePixelRatioF());
    }

private:
    QString name_;
};

/// The four figure tiles of the scenario against the forecast, each on a card surface. A tile
/// whose chip and context do not fit side by side stands them one above the other, and all
/// tiles then take the taller height. Each tile is an element said by its words.
class ScenarioTiles : public QWidget {
public:
    explicit ScenarioTiles(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("plannerScenarioTiles"));
        // Starts at the unstacked height; restack() corrects it once texts and a real width are
        // known.
        setFixedHeight(tileHeight(false));
        Painting::followTheme(this);
        exposeRows(this, {[this] { return static_cast<int>(tiles_.size()); },
                          [this](int index) {
                              const ScenarioModel::Tile& tile = tiles_[static_cast<std::size_t>(index)];
                              return SpokenText::joined({tile.label, tile.value, tile.chip.text, tile.context});
                          },
                          [this](int index) { return tileBox(static_cast<std::size_t>(index)).toAlignedRect(); },
                          [](int) { return false; }, [](int) {}});
    }
    void setTiles(const std::array<ScenarioModel::Tile, 4>& tiles) {
        tiles_ = tiles;
        // The height is settled before the rows are announced, because tileBox() takes its height
        // from the widget.
        restack();
        rowsChanged(this);
        update();
    }
    // Adds up the offsets used in paintEvent(): the label at 16, the value at 16 + 15 + 8 = 39,
    // the chip at 39 + 28 + 8 = 75, then 20 for the chip line and 16 below, 111 in all. Stacking
    // puts the context 24 lower, which gives 135. A change to one of these numbers must be made in
    // both places.
    static int tileHeight(bool stacked) { return 16 + 15 + 8 + 28 + 8 + 20 + 16 + (stacked ? 24 : 0); }

protected:
    // Three gaps of 12 lie between four tiles. At a width of 836 a tile is 200 wide, and the tiles
    // start at 0, 212, 424 and 636.
    [[nodiscard]] double tileWidth() const { return (width() - 36) / 4.0; }
    [[nodiscard]] QRectF tileBox(std::size_t index) const {
        const double w = tileWidth();
        return CardPaint::visual(this, QRectF(rect()), QRectF((w + 12) * static_cast<double>(index), 0, w, height()));
    }
    // Compares chip, gap of 8 and context with the width inside the 16 padding on both sides. In a
    // tile of 200 there is room for 168: a chip of 90 with a context of 70 just fits, while a
    // context of 71 stacks.
    [[nodiscard]] static bool stacks(const ScenarioModel::Tile& tile, double width) {
        return CardPaint::chipSize(tile.chip, width - 32).width() + 8 +
                   RowPaint::width(Theme::system(11), tile.context) >
               width - 32;
    }
    void restack() {
        const bool stacked = std::ranges::any_of(tiles_, [&](const ScenarioModel::Tile& t) { return stacks(t, tileWidth()); });
        // Setting the height from resizeEvent() causes another resize. The width is the same then,
        // so the answer is the same and this test ends the round.
        if (height() != tileHeight(stacked)) {
            setFixedHeight(tileHeight(stacked));
            if (auto* detail = parentWidget()) QMetaObject::invokeMethod(detail, [detail] { detail->update(); });
        }
    }
    void resizeEvent(QResizeEvent*) override { restack(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (std::size_t i = 0; i < tiles_.size(); ++i) {
            const ScenarioModel::Tile& tile = tiles_[i];
            const QRectF box = tileBox(i);
            // Keeps whatever the surface sets on the painter from reaching the texts drawn after
            // it.
            painter.save();
            CardPaint::surface(painter, box, false);
            painter.restore();
            // Horizontal offsets count from the leading padding of the tile, while vertical ones
            // are widget coordinates, hence box.top() in the calls below.
            const RowPaint::Mirror m{box.adjusted(16, 16, -16, -16), layoutDirection() == Qt::RightToLeft};
            const double inner = box.width() - 32;
            RowPaint::line(painter, m.at(0, box.top() + 16, inner, 15), tile.label, Theme::uiSmall(), ColorRole::textTertiary);
            // A long value is drawn smaller, whole (as the line draws every amount too wide for it).
            RowPaint::line(painter, m.at(0, box.top() + 39, inner, 28), tile.value, Theme::amount(22, QFont::Medium),
                           ColorRole::textPrimary);
            const QSizeF chip = CardPaint::chipSize(tile.chip, inner);
            const double chipTop = box.top() + 75;
            CardPaint::chip(painter, this, m.at(0, chipTop, chip.width(), chip.height()).topLeft(), tile.chip, inner);
            // Decided tile by tile: when a neighbour has made the row taller, a tile whose chip
            // and context fit still keeps them side by side.
            const bool stacked = stacks(tile, box.width());
            const double contextLeft = stacked ? 0 : chip.width() + 8;
            RowPaint::line(painter, m.at(contextLeft, stacked ? chipTop + 24 : chipTop, inner - contextLeft, chip.height()),
                           tile.context, Theme::system(11), ColorRole::textTertiary);
        }
    }

private:
    std::array<ScenarioModel::Tile, 4> tiles_;
};

ScenarioDetail::ScenarioDetail(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("plannerScenarioDetail"));
    // The chips scroll sideways where they are wider than the column, without indicators.
    chipsScroll_ = new QScrollArea(this);
    chipsScroll_->setFrameShape(QFrame::NoFrame);
    chipsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipsScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The chips are the stops: the one the keys reach is scrolled to.
    chipsScroll_->setFocusPolicy(Qt::NoFocus);
    chipsScroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it.
    chips_ = new ScenarioChips;
    // The callback is looked up at the time of the click, so the owner may set onSelect after
    // construction. The other forwarded callbacks work the same way.
    chips_->onSelect = [this](const Uuid& id) {
        if (onSelect) onSelect(id);
    };
    chips_->onToggle = [this](const Uuid& id) {
        if (onToggle) onToggle(id);
    };
    chipsScroll_->setWidget(chips_);
    title_ = new ScenarioTitle(this);
    title_->setObjectName(QStringLiteral("plannerScenarioTitle"));
    BooksLock::mark(title_);
    title_->onClick = [this] { startRenaming(); };
    nameField_ = new TextField(this);
    nameField_->setObjectName(QStringLiteral("plannerScenarioName"));
    nameField_->hide();
    nameField_->editor()->setFont(Theme::system(18, QFont::DemiBold));
    // Enter makes the line edit emit returnPressed and then editingFinished, and losing focus
    // emits editingFinished alone. rename() clears renaming_ on its first run, so the second
    // signal saves nothing.
    connect(nameField_->editor(), &QLineEdit::returnPressed, this, [this] { rename(nameField_->editor()->text()); });
    connect(nameField_->editor(), &QLineEdit::editingFinished, this, [this] {
        if (renaming_) rename(nameField_->editor()->text());
    });
    // Lets eventFilter() see Escape before the line edit does.
    nameField_->editor()->installEventFilter(this);
    summary_ = new TextLabel(Theme::ui(), ColorRole::textSecondary, this);
    summary_->setObjectName(QStringLiteral("plannerScenarioSummary"));
    summary_->setWraps(true);
    summary_->keepLeading(Qt::AlignTop);
    duplicate_ = new HeaderButton(HeaderButton::Kind::secondary, this);
    duplicate_->setObjectName(QStringLiteral("plannerDuplicate"));
    BooksLock::mark(duplicate_);
    duplicate_->setProps({textKey("Duplicate"), QStringLiteral("doc.on.doc"), ColorRole::accent, ColorRole::onAccent, false,
                          true});
    duplicate_->onClick = [this] {
        if (tab_ && onDuplicate) onDuplicate(tab_->scenario);
    };
    more_ = new SymbolButton(QStringLiteral("ellipsis"), 28, 13, Icons::Weight::regular, this);
    more_->setObjectName(QStringLiteral("plannerScenarioMore"));
    more_->setToolTip(kelvo::tr("More"));
    more_->setAccessibleName(kelvo::tr("More"));
    more_->setFilled(true);
    more_->onClick = [this] { toggleMenu(); };
    popover_.setOpener(more_);
    tiles_ = new ScenarioTiles(this);
    chart_ = new ScenarioChart(this);
    chart_->onUncompare = [this](const Uuid& id) {
        if (onUncompare) onUncompare(id);
    };
    // The changes card stands below the chart and the column's height includes both, so a new
    // chart height needs a full layout.
    chart_->onHeightChanged = [this] { place(); };
    changes_ = new ChangesCard(this);
    // Copies both ids out of the snapshot, then looks for them in the books given to the function.
    // The scenario is edited as a copy and put back whole with replace(). If the scenario or the
    // change is no longer there, the books stay as they are.
    changes_->onSwitch = [this](const Adjustment& change, bool on) {
        if (!tab_) return;
        const Uuid scenario = tab_->scenario.id;
        const Uuid id = change.id;
        store_.perform(kelvo::tr("Couldn’t update"), [scenario, id, on](Workspace& books) {
            for (std::size_t i = 0; i < books.scenarios.size(); ++i) {
                if (books.scenarios[i].id != scenario) continue;
                Scenario edited = books.scenarios[i];
                for (Adjustment& adjustment : edited.adjustments)
                    if (adjustment.id == id) {
                        adjustment.isOn = on;
                        books.scenarios.replace(i, std::move(edited));
                        return;
                    }
                return;
            }
        });
    };
    changes_->onOpen = [this](const Adjustment& change) {
        if (tab_) store_.setSheet(EditorSheet{sheets::EditAdjustment{tab_->scenario.id, change}});
    };
    // Uses the same sheet as opening a change, but with a fresh change made for the store's
    // current day.
    changes_->onAdd = [this] {
        if (tab_) store_.setSheet(EditorSheet{sheets::EditAdjustment{tab_->scenario.id, ScenarioModel::newChange(store_.today())}});
    };
    // The height is fixed by place(), so a surrounding layout may stretch only the width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The tab must not be null, since its scenario and tiles are read directly. All children get their
// new data before place(), which asks them for heights that depend on it. A rename in progress is
// left alone: neither the flag nor the text in the field is touched.
void ScenarioDetail::setData(std::shared_ptr<const PlannerBooks> books, std::shared_ptr<const ScenarioModel::Tab> tab,
                             bool narrow) {
    books_ = std::move(books);
    tab_ = std::move(tab);
    narrow_ = narrow;
    chipsScroll_->setVisible(narrow);
    // The chips get the tab only while they are visible. The layout becomes narrow only through
    // this method, so they are filled whenever they appear.
    if (narrow) chips_->setTab(tab_);
    title_->setName(QString::fromStdString(tab_->scenario.name));
    summary_->setText(tab_->summary);
    tiles_->setTiles(tab_->tiles);
    chart_->setTab(tab_);
    changes_->setTab(tab_);
    place();
}

void ScenarioDetail::startRenaming() {
    if (!tab_) return;
    // Set before place(), which shows the field because of it. Focus comes after that, as a hidden
    // field could not take it yet.
    renaming_ = true;
    nameField_->setProps({QString::fromStdString(tab_->scenario.name), QString(), true, Qt::AlignLeading});
    place();
    nameField_->editor()->setFocus();
    nameField_->editor()->selectAll();
}

void ScenarioDetail::cancelRenaming() {
    // Cleared before place() hides the field. Hiding can take the focus and emit editingFinished,
    // and with the flag still set that would save the text being abandoned.
    renaming_ = false;
    place();
}

void ScenarioDetail::rename(const QString& typed) {
    if (!renaming_) return;
    // Cleared before place() for the same reason: hiding the field can lead back into this method,
    // which must then return at once.
    renaming_ = false;
    place();
    if (!tab_) return;
    // Trims spaces and tabs at both ends but keeps those inside. For two spaces, "Plan B" and a
    // tab, from stops at 2 and to at 8, leaving the six characters of the name. Text made only of
    // blanks leaves from equal to to, so the name is empty and nothing is saved.
    qsizetype from = 0;
    qsizetype to = typed.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(typed[from])) ++from;
    while (to > from && blank(typed[to - 1])) --to;
    const std::string name = typed.mid(from, to - from).toStdString();
    // An unchanged name returns here, so it makes no store change.
    if (name.empty() || name == tab_->scenario.name) return;
    const Uuid id = tab_->scenario.id;
    store_.perform(kelvo::tr("Couldn’t rename"), [id, name](Workspace& books) {
        for (std::size_t i = 0; i < books.scenarios.size(); ++i)
            if (books.scenarios[i].id == id) {
                Scenario renamed = books.scenarios[i];
                renamed.name = name;
                books.scenarios.replace(i, std::move(renamed));
                return;
            }
    });
}

void ScenarioDetail::toggleMenu() { popover_.toggle(more_, Edge::bottom, [this] { return menu(); }); }

QWidget* ScenarioDetail::menu() {
    auto* column = new PopoverColumn(180, 2);
    column->layout()->setContentsMargins(4, 4, 4, 4);
    // Becomes null when the column is destroyed, so a menu row that outlives it does nothing when
    // clicked.
    const QPointer<ScenarioDetail> self(this);
    const auto item = [&](const QString& title, const QString& symbol, bool destructive, std::function<void()> action) {
        auto* row = new PopoverRow(28, column);
        row->setAccessibleName(title);
        row->paint = [title, symbol, destructive, row](QPainter& painter, const RowPaint::Mirror& m, bool) {
            const ColorRole role = destructive ? ColorRole::negative : ColorRole::textPrimary;
            RowPaint::symbol(painter, m.at(8, 0, 14, row->height()), symbol, 12, role, row->layoutDirection(),
                             row->devicePixelRatioF());
            // Takes off 30 for the symbol's side and 8 at the trailing edge.
            RowPaint::line(painter, m.at(30, 0, m.row.width() - 38, row->height()), title, Theme::ui(), role);
        };
        row->onClick = [self, action = std::move(action)] {
            // This test covers the actions below as well, which use self without testing it again.
            // The popover is told to close before the action runs, so startRenaming() sets the
            // focus after that.
            if (!self) return;
            self->popover_.close();
            action();
        };
        column->add(row);
    };
    item(kelvo::tr("Rename"), QStringLiteral("pencil"), false, [self] { self->startRenaming(); });
    item(kelvo::tr("Export"), QStringLiteral("square.and.arrow.down"), false, [self] {
        if (self->tab_)
            self->store_.setSheet(EditorSheet{sheets::Export{PlannerShell::exportTarget(self->tab_->scenario.id), {}}});
    });
    item(kelvo::tr("Delete…"), QStringLiteral("trash"), true, [self] {
        if (!self->tab_) return;
        // A copy, so that the question and the id do not depend on the tab staying in place.
        const Scenario scenario = self->tab_->scenario;
        const Uuid id = scenario.id;
        askToRemove(self->store_,
                    {kelvo::tr("Delete the scenario “%@”?", scenario.name), kelvo::tr("You can undo this from Activity."),
                     kelvo::tr("Delete"),
                     [id](Workspace& books) { books.scenarios.eraseIf([&id](const Scenario& s) { return s.id == id; }); },
                     {}});
    });
    return column;
}

// place() fixes the height and so can cause one more resize. Its result depends on the width and
// the contents, not on the old height, so this settles.
void ScenarioDetail::resizeEvent(QResizeEvent*) { place(); }

bool ScenarioDetail::eventFilter(QObject* watched, QEvent* event) {
    // Escape leaves the name as it was.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && renaming_) {
        cancelRenaming();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Walks down the column with y as the top of the next part, adding that part's height and gap.
// Before the first setData() there is no tab and nothing is laid out. It must run after anything
// that changes a child's height, the narrow flag or renaming_.
void ScenarioDetail::place() {
    if (!tab_) return;
    const double padX = narrow_ ? 24 : 28;
    const double padY = narrow_ ? 16 : 20;
    const double inner = width() - 2 * padX;
    const QRectF bounds(rect());
    // Takes x from the leading padding; CardPaint::visual turns the box into its place on screen
    // for the layout direction.
    const auto put = [&](QWidget* widget, double x, double y, double w, double h) {
        widget->setGeometry(CardPaint::visual(this, bounds, QRectF(padX + x, y, w, h)).toRect());
    };
    double y = padY;
    if (narrow_) {
        put(chipsScroll_, 0, y, inner, 28);
        y += 28 + 16;
    }
    const QSize duplicate = duplicate_->sizeHint();
    const double buttons = duplicate.width() + 8 + 30;
    // Leaves 12 between the texts and the buttons. With inner at 944 and a Duplicate button 110
    // wide, the buttons take 148, the text gets 784, and the button starts at 796.
    const double textWidth = inner - buttons - 12;
    put(more_, inner - 30, y, 30, 28);
    put(duplicate_, inner - 30 - 8 - duplicate.width(), y, duplicate.width(), 28);
    title_->setVisible(!renaming_);
    nameField_->setVisible(renaming_);
    // The field is 32 high and starts 2 higher, so it shares its centre line with the title of 28.
    // The title is measured in the font it is painted in, plus 24 for the pencil.
    if (renaming_) put(nameField_, 0, y - 2, std::min(420.0, textWidth), 32);
    else put(title_, 0, y, std::min(textWidth, RowPaint::width(Theme::system(19, QFont::DemiBold), title_->accessibleName()) + 24), 28);
    y += 28 + 4;
    // The summary wraps in the text width, so its height has to be asked for at that width. Even
    // an empty one keeps 18.
    const int summary = summary_->heightForWidth(static_cast<int>(textWidth));
    put(summary_, 0, y, textWidth, std::max(summary, 18));
    y += std::max(summary, 18) + 16;
    // The tiles need their new width before they can tell whether they stack, and a hidden widget
    // gets its resize event only when shown. So they are placed, measured again through
    // setTiles(), and placed once more with the height that came out, which the next line then
    // adds to y.
    put(tiles_, 0, y, inner, tiles_->height());
    tiles_->setTiles(tab_->tiles);
    put(tiles_, 0, y, inner, tiles_->height());
    y += tiles_->height() + 16;
    const int chart = chart_->heightFor(static_cast<int>(inner));
    put(chart_, 0, y, inner, chart);
    y += chart + 16;
    const int changes = changes_->heightFor(static_cast<int>(inner));
    put(changes_, 0, y, inner, changes);
    y += changes + padY;
    setFixedHeight(static_cast<int>(y));
}

} // namespace kelvo

#include "moc_ScenarioDetail.cpp"
