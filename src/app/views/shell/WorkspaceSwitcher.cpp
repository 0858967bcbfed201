/*
 * Lays the panel out from the store's present state and turns clicks and keys into calls on the
 * store. Four store signals lead to rebuild(), which empties the column, adds the recent books, a
 * row for books without a file, the commands and the save status, then shows the parts and fits
 * the size. The small widgets of the unnamed namespace paint themselves from the few values they
 * are given. Row buttons pass the arrow, Home and End keys up to the panel, which moves the focus.
 * Handlers capture the store's pointer and copies of values, because the locals they come from end
 * with rebuild().
 */
#include "app/views/shell/WorkspaceSwitcher.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/store/AppStoreCore.h"
#include "app/store/RecentWorkspace.h"
#include "app/store/state/SettingsSection.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/shell/Paint.h"
#include "app/views/shell/ShellCommands.h"
#include "app/views/shell/model/SwitcherModel.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo {

namespace {

// Shared by the fixed width and by sizeHint(), which measures wrapped text at it; with two
// different numbers the height would be worked out for another width than the one drawn.
constexpr int switcherWidth = 300;

// The keys the switcher moves from row to row with: left to it by its buttons, which would
// otherwise take them for Tab.
bool movesAmongRows(const QKeyEvent* event) {
    const int key = event->key();
    // Qt can set the keypad modifier on arrow keys, on macOS for one, so it is masked out before
    // the comparison. Shift+Down still gives false and stays with the button.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_End);
}

// A row of the switcher: its content on the active fill while the pointer is over it; the
// whole rectangle takes clicks. A right click or the menu key asks for the
// row's menu. To assistive technologies it is a button named by its words, checked when it
// stands for the open books.
class HoverRow : public KitButton {
public:
    HoverRow(const QString& name, bool checked, QWidget* parent) : KitButton(parent) {
        // Makes Qt send the HoverEnter and HoverLeave events that event() repaints on.
        setAttribute(Qt::WA_Hover);
        setMinimumHeight(30);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(name);
        // Only the row of the open books becomes checkable, so the others are announced as plain
        // buttons, not as unchecked ones. Checkable comes before checked, since a Qt button takes
        // a check only once it is checkable.
        setCheckable(checked);
        setChecked(checked);
        layout_ = new QHBoxLayout(this);
        layout_->setContentsMargins(8, 5, 8, 5);
        layout_->setSpacing(10);
    }
    QHBoxLayout* row() const { return layout_; }
    std::function<void()> onMenu;
    // Takes the larger of the two in each direction: a layout asking for 200 by 24 gives 200 by
    // 30.
    QSize sizeHint() const override { return layout_->sizeHint().expandedTo(QSize(0, 30)); }

protected:
    // paintEvent() reads underMouse(), so the row must repaint both when the pointer enters and
    // when it leaves. The event still goes on to KitButton.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
        return KitButton::event(event);
    }
    // Rows without a menu leave onMenu empty, and a right click on them does nothing. The event
    // stays accepted, so it does not travel on to the panel.
    void contextMenuEvent(QContextMenuEvent*) override {
        if (onMenu) onMenu();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Qt hands an ignored key event to the parent widget, which is how the key reaches
        // WorkspaceSwitcher::keyPressEvent.
        if (movesAmongRows(event)) event->ignore();
        else KitButton::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        // Only the hover fill is painted here; the logo, labels and marks are child widgets that
        // draw themselves on top of it.
        if (!underMouse()) return;
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), QColor(), 0);
    }

private:
    QHBoxLayout* layout_;
};

// The key hint at a row's end: its text in a thin outline.
class KeyHint : public QWidget {
public:
    KeyHint(const QString& keys, QWidget* parent) : QWidget(parent), keys_(keys) {
        // Leaves 5 points on each side of the text: 20 wide becomes 30. The font must stay the one
        // paintEvent() draws with, or the text no longer fits its outline.
        setFixedSize(Painting::textWidth(Theme::system(10, QFont::Medium), keys) + 10, 18);
        // Lets a click on the hint fall through to the row beneath; without it the hint would be a
        // dead spot in the button. The symbols and logos do the same.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 4, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
        painter.setFont(Theme::system(10, QFont::Medium));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        painter.drawText(rect(), Qt::AlignCenter, keys_);
    }

private:
    QString keys_;
};

// A drawn symbol, `side` wide, in a role's colour.
class SymbolMark : public QWidget {
public:
    SymbolMark(QString name, double points, Icons::Weight weight, ColorRole role, int side, QWidget* parent)
        : QWidget(parent), name_(std::move(name)), points_(points), weight_(weight), role_(role) {
        setFixedSize(side, side);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        ShellPaint::symbol(painter, this, rect(), name_, points_, weight_, role_);
    }

private:
    QString name_;
    double points_;
    Icons::Weight weight_;
    ColorRole role_;
};

// The filled dot of the save status.
class StatusDot : public QWidget {
public:
    // Keeps the role instead of a colour, so the colour is looked up anew at each paint.
    StatusDot(ColorRole role, QWidget* parent) : QWidget(parent), role_(role) { setFixedSize(6, 6); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(role_));
        painter.drawEllipse(rect());
    }

private:
    ColorRole role_;
};

// A borderless text button of the status row in the accent's text colour.
class TextButton : public KitButton {
public:
    TextButton(const QString& title, QWidget* parent) : KitButton(parent), title_(title) {
        setFont(Theme::system(12, QFont::Medium));
        setFixedSize(Painting::textWidth(font(), title) + 2, 22);
        setAccessibleName(title);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (movesAmongRows(event)) event->ignore();
        else KitButton::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // feedback_ comes from KitButton. It is applied before the text is drawn, because a
        // painter's settings affect only what is drawn after them.
        feedback_.apply(painter);
        painter.setFont(font());
        painter.setPen(Theme::color(ColorRole::accentText));
        painter.drawText(rect(), Qt::AlignCenter, title_);
    }

private:
    QString title_;
};

// The separator line, with 4 points above and below.
class Divider : public QWidget {
public:
    // The height is 4 above, 1 for the line and 4 below; paintEvent() draws at y = 4 to match.
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(9); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(0, 4, width(), 1), Theme::color(ColorRole::border));
    }
};

QWidget* divider(QWidget* parent) { return new Divider(parent); }

} // namespace

WorkspaceSwitcher::WorkspaceSwitcher(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("workspaceSwitcher"));
    setFixedWidth(switcherWidth);
    // Created once and kept for the panel's life. rebuild() casts layout() to QVBoxLayout without
    // a check, so this must stay that type and come before the first rebuild().
    new QVBoxLayout(this);
    // All four signals have the same signature, which lets one loop hold them. Each emission
    // rebuilds the whole panel.
    for (auto signal : {&AppStore::recentPathsChanged, &AppStore::fileChanged, &AppStore::workspaceChanged,
                        &AppStore::saveStatusChanged}) {
        connect(&store, signal, this, &WorkspaceSwitcher::rebuild);
    }
    rebuild();
}

// Runs for keys a focused button has ignored, and for keys sent to the panel itself. From the save
// status's button the event first passes through the plain status row.
void WorkspaceSwitcher::keyPressEvent(QKeyEvent* event) {
    // Down and Up go from row to row as in a menu, Home and End to the first and the last; the
    // rows in the order they stand, the save status's button last.
    if (!movesAmongRows(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    std::vector<QWidget*> stops;
    // Walks the layout and not the child list: rows that rebuild() has taken out but Qt has not
    // yet deleted are still children, yet must not be stops.
    for (int at = 0; at < layout()->count(); ++at) {
        QWidget* part = layout()->itemAt(at)->widget();
        if (!part || !part->isVisible()) continue;
        // A row is a stop itself. Any other part is searched for buttons inside, so the header and
        // the dividers add nothing and the status row adds its button when it has one.
        if (qobject_cast<KitButton*>(part)) stops.push_back(part);
        else
            for (KitButton* button : part->findChildren<KitButton*>()) stops.push_back(button);
    }
    if (stops.empty()) return;
    // When the focus is on none of the stops this is end(), and `at` equals the count; the
    // branches below test for that, so Down starts at the first row and Up at the last.
    const auto focused = std::find(stops.begin(), stops.end(), QApplication::focusWidget());
    const std::ptrdiff_t at = focused - stops.begin();
    const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(stops.size()) - 1;
    // Home has no branch of its own because it wants this starting value. Moves stop at the ends
    // and do not wrap: with 6 stops and the focus on index 5, Down gives min(6, 5) = 5.
    std::ptrdiff_t next = 0;
    if (key == Qt::Key_End) next = last;
    else if (key == Qt::Key_Down) next = focused == stops.end() ? 0 : std::min(at + 1, last);
    else if (key == Qt::Key_Up) next = focused == stops.end() ? last : std::max<std::ptrdiff_t>(at - 1, 0);
    // The Tab reason tells the widget that the focus came by the keyboard and not by a click.
    stops[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
}

QSize WorkspaceSwitcher::sizeHint() const {
    // A failed save's wrapped sentences need the height they take at the switcher's width.
    const QLayout* column = layout();
    return QSize(switcherWidth, column->hasHeightForWidth() ? column->totalHeightForWidth(switcherWidth)
                                                            : column->sizeHint().height());
}

// Leaves the column holding only new widgets. The order of the blocks below is both the order on
// screen and the order in which keyPressEvent() collects its stops.
void WorkspaceSwitcher::rebuild() {
    // The rows are few (nine at most): each change of the store lays the panel out afresh.
    auto* column = static_cast<QVBoxLayout*>(layout());
    // takeAt() hands the layout item to the caller, so it is deleted here, but the widget is not
    // part of it. The widget goes through deleteLater() because a row's click can change the
    // store, whose signal lands here while that row's handler is still running.
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(1);

    auto* header = new TextLabel(Theme::system(11, QFont::DemiBold), ColorRole::textTertiary, this);
    header->setText(kelvo::tr("Workspaces"));
    header->setContentsMargins(8, 6, 8, 4);
    column->addWidget(header);

    // Empty when the books have no file. recentRows() and saveStatusFace() both take it in this
    // form.
    const std::optional<std::filesystem::path> openFile =
        store_.file() ? std::optional(store_.file()->path()) : std::nullopt;
    // getenv() returns null when HOME is not set, and a string must not be built from null, so an
    // empty one is passed instead.
    const char* home = std::getenv("HOME");
    const std::vector<RecentWorkspace> recent = store_.recentWorkspaces();
    // The loop reads faces[i] and recent[i] as the same books and passes i to switchToRecent(), so
    // the faces must keep the number and order of the recent entries.
    const std::vector<RecentRowFace> faces = recentRows(recent, openFile, home ? home : "");
    AppStore* store = &store_;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const RecentRowFace& face = faces[i];
        // Name and path together make the spoken name, which tells apart two books of the same
        // name.
        auto* row = new HoverRow(face.name + QStringLiteral(", ") + face.path, face.checked, this);
        row->setAccessibleDescription(face.keyHint);
        row->setObjectName(QStringLiteral("recent%1").arg(i));
        auto* logo = new LogoImage(24, row);
        logo->setAttribute(Qt::WA_TransparentForMouseEvents);
        logo->setProfile(recent[i].summary.profile, face.name);
        row->row()->addWidget(logo);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(1);
        auto* name = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, row);
        name->setElide(Qt::ElideRight);
        name->setText(face.name);
        auto* path = new TextLabel(Theme::system(11), ColorRole::textTertiary, row);
        // Shortened in the middle, so that the start of the path and the file's name at its end
        // both stay readable.
        path->setElide(Qt::ElideMiddle);
        // A path reads left to right in every layout; the isolate keeps its slashes in place.
        path->setText(BidiText::isolated(face.path, BidiText::Isolate::leftToRight));
        lines->addWidget(name);
        lines->addWidget(path);
        // The stretch gives the two lines all spare width, which pushes the checkmark and the key
        // hint to the row's end.
        row->row()->addLayout(lines, 1);
        if (face.checked)
            row->row()->addWidget(new SymbolMark(QStringLiteral("checkmark"), 10, Icons::Weight::bold,
                                                 ColorRole::accentText, 14, row));
        row->row()->addWidget(new KeyHint(face.keyHint, row));
        const int index = static_cast<int>(i);
        row->onClick = [store, index] { store->switchToRecent(index); };
        // A copy, since the menu's actions run after `recent` has gone out of scope.
        const RecentWorkspace entry = recent[i];
        // Turns null when the row is deleted, so the handler can tell that there is nothing left
        // to attach a menu to.
        QPointer<HoverRow> anchor(row);
        row->onMenu = [store, index, entry, anchor] {
            if (!anchor) return;
            std::vector<DropdownItem> items{
                {kelvo::tr("Open"), QStringLiteral("folder"), false, std::nullopt, false,
                 [store, index] { store->switchToRecent(index); }},
                {kelvo::tr("Show in File Manager"), QStringLiteral("folder"), false, std::nullopt, false,
                 [store, entry] { store->reveal(entry.url); }},
                {kelvo::tr("Remove from list"), QStringLiteral("minus.circle"), false, std::nullopt, false,
                 [store, entry] { store->removeFromList(entry.url); }},
                {kelvo::tr("Move to Trash…"), QStringLiteral("trash"), true, std::nullopt, false,
                 [store, entry] {
                     // Of the four entries only this one closes the switcher itself, before it
                     // hands the books to setTrashing().
                     store->setSwitcherOpen(false);
                     store->setTrashing(entry);
                 }},
            };
            OverlayLayer* layer = OverlayLayer::of(anchor);
            // The popover receives a function that builds the list. It captures the items by
            // value, because the vector ends with this handler.
            layer->openPopover(anchor, Edge::trailing, [items] {
                auto* list = new DropdownListView(items, 200);
                list->setObjectName(QStringLiteral("recentMenu"));
                list->onPick = [list, items](std::size_t picked) {
                    // The action is copied out before the popover closes: closing may destroy the
                    // list, and with it this handler and its captured items. An index past the end
                    // would throw in at().
                    const auto action = items.at(picked).action;
                    if (auto* layer = OverlayLayer::of(list)) layer->closePopover(list->parentWidget());
                    if (action) action();
                };
                return list;
            });
        };
        column->addWidget(row);
    }

    if (!store_.file()) {
        // Books that live only in memory: checked, and a click changes nothing.
        auto* row = new HoverRow(QString::fromStdString(store_.workspace().name) + QStringLiteral(", ") +
                                     kelvo::tr("Not saved to disk"),
                                 true, this);
        row->setObjectName(QStringLiteral("inMemory"));
        auto* logo = new LogoImage(24, row);
        logo->setAttribute(Qt::WA_TransparentForMouseEvents);
        logo->setProfile(store_.workspace().profile, QString::fromStdString(store_.workspace().name));
        row->row()->addWidget(logo);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(1);
        auto* name = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, row);
        // Both lines wrap here, where the recent rows shorten theirs, so a long name goes on in
        // further lines.
        name->setWraps(true);
        name->setText(QString::fromStdString(store_.workspace().name));
        auto* note = new TextLabel(Theme::system(11), ColorRole::textTertiary, row);
        note->setWraps(true);
        note->setText(kelvo::tr("Not saved to disk"));
        lines->addWidget(name);
        lines->addWidget(note);
        row->row()->addLayout(lines, 1);
        row->row()->addWidget(
            new SymbolMark(QStringLiteral("checkmark"), 10, Icons::Weight::bold, ColorRole::accentText, 14, row));
        column->addWidget(row);
    }

    column->addWidget(divider(this));
    for (const SwitcherCommandFace& command : switcherCommands()) {
        auto* row = new HoverRow(kelvo::tr(command.title), false, this);
        row->setAccessibleDescription(QString::fromUtf8(command.keyHint));
        // The symbol doubles as the end of the object name, so two commands with the same symbol
        // could not be told apart by it.
        row->setObjectName(QStringLiteral("command-") + QString::fromUtf8(command.symbol));
        row->row()->addWidget(new SymbolMark(QString::fromUtf8(command.symbol), 13, Icons::Weight::regular,
                                             ColorRole::textSecondary, 24, row));
        auto* title = new TextLabel(Theme::ui(), ColorRole::textPrimary, row);
        title->setElide(Qt::ElideRight);
        title->setText(kelvo::tr(command.title));
        row->row()->addWidget(title, 1);
        // Skipped for a command without keys, since KeyHint would still draw an empty outline 10
        // points wide.
        if (!command.keyHint.empty()) row->row()->addWidget(new KeyHint(QString::fromUtf8(command.keyHint), row));
        const SwitcherCommand which = command.command;
        row->onClick = [store, which] {
            // Closed before the command runs, so that a file panel or the settings do not open
            // while the switcher is still up.
            store->setSwitcherOpen(false);
            switch (which) {
            case SwitcherCommand::newWorkspace: store->newWorkspace(); break;
            case SwitcherCommand::open:
                // An empty result means no file was chosen, and the open books stay as they are.
                if (auto chosen = store->openPanel(kelvo::tr("Open Workspace"))) store->open(*chosen);
                break;
            case SwitcherCommand::openSample: store->openFreshSample(); break;
            case SwitcherCommand::businessProfile: store->openSettings(SettingsSection::business); break;
            }
        };
        column->addWidget(row);
        // Sets the commands after the sample apart; where the line falls depends on the order
        // switcherCommands() gives.
        if (which == SwitcherCommand::openSample) column->addWidget(divider(this));
    }
    column->addWidget(divider(this));

    const SaveStatusFace status = saveStatusFace(store_.saveStatus(), openFile);
    auto* statusRow = new QWidget(this);
    statusRow->setObjectName(QStringLiteral("saveStatus"));
    statusRow->setToolTip(status.tooltip);
    auto* statusLayout = new QHBoxLayout(statusRow);
    statusLayout->setSpacing(8);
    if (status.button != SaveStatusFace::Button::retry) {
        statusRow->setFixedHeight(28);
        statusLayout->setContentsMargins(8, 0, 8, 0);
        statusLayout->addWidget(new StatusDot(status.dot, statusRow));
        auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, statusRow);
        label->setElide(Qt::ElideMiddle);
        label->setText(status.label);
        statusLayout->addWidget(label, 1);
    } else {
        // A failed save, wrapped in full beside Retry rather than shortened: its reason is what
        // the user needs to put right.
        statusLayout->setContentsMargins(8, 6, 8, 6);
        // Aligned to the top so that the dot stands beside the first line when the sentence wraps.
        statusLayout->addWidget(new StatusDot(status.dot, statusRow), 0, Qt::AlignTop);
        auto* label = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, status.label, statusRow, true);
        label->setObjectName(QStringLiteral("saveFailure"));
        statusLayout->addWidget(label, 1);
    }
    if (status.button == SaveStatusFace::Button::retry) {
        auto* retry = new TextButton(kelvo::tr("Retry"), statusRow);
        retry->setObjectName(QStringLiteral("retrySave"));
        // Leaves the switcher open: when the store signals a new save status, rebuild() replaces
        // this row with one that shows it.
        retry->onClick = [store] { store->saveNow(); };
        statusLayout->addWidget(retry, 0, Qt::AlignTop);
    } else if (status.button == SaveStatusFace::Button::reveal) {
        auto* reveal = new TextButton(kelvo::tr("Show in File Manager"), statusRow);
        reveal->setObjectName(QStringLiteral("revealFile"));
        reveal->onClick = [store] {
            store->setSwitcherOpen(false);
            store->revealInFinder();
        };
        statusLayout->addWidget(reveal);
    }
    column->addWidget(statusRow);
    // Rows added to a shown panel stay hidden until the event loop shows them, and a hidden
    // row takes no room: shown now, they count in the size the popover takes.
    for (int at = 0; at < column->count(); ++at) {
        if (QWidget* widget = column->itemAt(at)->widget()) widget->show();
    }
    // Takes its size from sizeHint(), so it must follow the loop that shows the rows. The refit
    // after it is skipped while the panel has no parent, as it can be during construction.
    adjustSize();
    // Once shown in its popover, the popover takes the new size.
    if (parentWidget()) OverlayLayer::of(this)->refit();
}

} // namespace kelvo
