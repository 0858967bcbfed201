/*
 * Draws the mode line under the question field and the menu that opens from its pill. ModeModel
 * turns the books' agent settings, the chat's mode and whether a run is going on into plain rows
 * and lines, and the widgets here only show them. A click on the pill builds a new menu from the
 * state of that moment; taking a mode sets it on the chat, closes the popover and refreshes the
 * line. The line also refreshes on the chat's and the store's signals, while an open menu stays as
 * it was built.
 */
#include "app/views/chat/ChatModeViews.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/chat/CardParts.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/chat/ChatPickers.h"
#include "app/views/chat/model/ModeModel.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

// The pill of the mode line: symbol, title and chevron on a capsule.
class ModePill : public KitButton {
public:
    // The size is fixed to the hint, so the pill is as wide as its title needs and the hint label
    // beside it gets the rest of the line. The font set here is the one both sizeHint() and
    // paintEvent() measure with.
    explicit ModePill(QWidget* parent) : KitButton(parent) {
        setFont(Theme::system(12, QFont::Medium));
        setFixedHeight(24);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Heard as the composer's pickers beside it are: called by what it is for, the mode in
        // force said as its value.
        showsChoice();
        setAccessibleName(kelvo::tr("Chat mode"));
    }
    // Takes over what the pill shows. A new title alone is announced to a screen reader; a change
    // of colour, chevron or open state only repaints. The first call, coming from an empty title,
    // counts as a change too.
    void setLine(const ModeModel::Line& line, bool open) {
        const bool changed = line.title != line_.title;
        // Stored before the event goes out, since accessibleValue() reads it: a reader that asks
        // back on the event must get the new title.
        line_ = line;
        open_ = open;
        if (changed) {
            QAccessibleValueChangeEvent event(this, line_.title);
            QAccessible::updateAccessibility(&event);
        }
        // The width follows the title and the chevron, so the layout has to ask for the hint
        // again; a repaint alone would leave the old width.
        updateGeometry();
        update();
    }
    [[nodiscard]] QString accessibleValue() const override { return line_.title; }
    // Adds up the same steps that paintEvent() walks: margin 10, symbol, gap 5, title, margin 10,
    // and for a chevron another gap of 5 and its width. With a symbol of 15 and a title of 60 that
    // is 100, and a chevron of 11 makes it 116. A gap changed in one of the two must change in the
    // other, or the content no longer fits the capsule.
    [[nodiscard]] QSize sizeHint() const override {
        int width = 10 + static_cast<int>(std::ceil(Icons::pixelsForPoints(11))) + 5 + Painting::textWidth(font(), line_.title) + 10;
        if (line_.chevron) width += 5 + static_cast<int>(std::ceil(Icons::pixelsForPoints(8)));
        return {width, 24};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!line_.enabled) painter.setOpacity(0.5);
        feedback_.apply(painter);
        // Moved in by half a pixel so that the border of width 1 lies on whole pixels and inside
        // the widget. At a height of 24 the box is 23 high, and half of that, 11.5, rounds the
        // ends fully.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        Painting::roundedBox(painter, box, box.height() / 2, Theme::color(open_ ? ColorRole::bgActive : ColorRole::bgElevated),
                             Theme::color(ColorRole::border), 1);
        // Positions are reckoned from the left and mirrored here for right-to-left languages: in a
        // pill 100 wide, a symbol 16 wide at x 10 is drawn at 74.
        const auto visual = [this](const QRectF& r) { return QRectF(QStyle::visualRect(layoutDirection(), rect(), r.toRect())); };
        double x = 10;
        const QPixmap symbol = Painting::symbol(this, line_.symbol, 11, Icons::Weight::regular, line_.symbolColor);
        // A pixmap counts device pixels while the painter works in logical ones: 22 pixels at a
        // ratio of 2 take up 11.
        const double side = symbol.width() / symbol.devicePixelRatio();
        painter.drawPixmap(visual(QRectF(x, (height() - side) / 2, side, side)).topLeft(), symbol);
        x += side + 5;
        const double titleWidth = Painting::textWidth(font(), line_.title);
        painter.setFont(font());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRectF(x, 0, titleWidth, height())), Qt::AlignLeading | Qt::AlignVCenter,
                           line_.title);
        // The gap is added with or without a chevron; without one nothing more is drawn, so it has
        // no effect.
        x += titleWidth + 5;
        if (line_.chevron) {
            const QPixmap chevron = Painting::symbol(this, QStringLiteral("chevron.down"), 8, Icons::Weight::semibold,
                                                     ColorRole::textTertiary);
            const double chevronSide = chevron.width() / chevron.devicePixelRatio();
            painter.drawPixmap(visual(QRectF(x, (height() - chevronSide) / 2, chevronSide, chevronSide)).topLeft(), chevron);
        }
    }

private:
    ModeModel::Line line_;
    bool open_ = false;
};

// One mode of the menu: its tile, title (with the "Default" tag), note and check mark.
class ModeRow : public TappableRow {
public:
    // Builds the row once from the model and keeps only whether it is the mode in force. Nothing
    // updates a row later; a new menu makes new ones.
    ModeRow(const ModeModel::Row& row, QWidget* parent) : TappableRow(parent), current_(row.current) {
        setObjectName(QStringLiteral("modeRow"));
        setAccessibleName(row.title);
        // One of the menu's group of modes: heard as a radio button, checked while it is the mode
        // in force, rather than as a row that can be selected.
        setCheckable(false);
        // A button's height is fixed to its hint by default; the note wraps, so the row takes
        // the height of its width.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        auto* layout = ChatParts::row(this, 10);
        layout->setContentsMargins(8, 8, 8, 8);
        auto* tile = new ChatParts::Box({ColorRole::bgActive, 1, std::nullopt, 1, 6, false}, this);
        tile->setFixedSize(24, 24);
        auto* tileRow = ChatParts::row(tile, 0);
        tileRow->addWidget(new ChatParts::Symbol(row.symbol, 12, row.color, Icons::Weight::regular, tile), 0, Qt::AlignCenter);
        layout->addWidget(tile, 0, Qt::AlignTop);
        auto* texts = new QWidget(this);
        // Presses on the texts fall through to the row, so the whole row acts as one button.
        texts->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* column = ChatParts::column(texts, 2);
        auto* titleLine = new QWidget(texts);
        auto* titleRow = ChatParts::row(titleLine, 6);
        auto* title = ChatParts::label(row.title, Theme::uiMedium(), ColorRole::textPrimary, false, titleLine);
        // Fixed to the width of its text, so that the tag follows right after the title and the
        // stretch at the end takes the room left over.
        title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        titleRow->addWidget(title);
        if (row.defaultBadge) {
            auto* badge = new ChatParts::Box({ColorRole::bgActive, 1, std::nullopt, 1, 4, false}, titleLine);
            badge->setFixedHeight(16);
            auto* badgeRow = ChatParts::row(badge, 0);
            badgeRow->setContentsMargins(5, 0, 5, 0);
            auto* text = ChatParts::label(kelvo::tr("Default"), Theme::system(10.5, QFont::Medium), ColorRole::textSecondary,
                                          false, badge);
            text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            badgeRow->addWidget(text);
            titleRow->addWidget(badge);
        }
        titleRow->addStretch(1);
        column->addWidget(titleLine);
        column->addWidget(ChatParts::label(row.note, Theme::uiSmall(), ColorRole::textTertiary, true, texts));
        layout->addWidget(texts, 1);
        layout->addSpacing(6);
        auto* check = new ChatParts::Symbol(QStringLiteral("checkmark"), 10, ColorRole::accentText, Icons::Weight::semibold, this);
        // Made invisible rather than left out: the mark keeps its room in every row, so the notes
        // wrap at the same width whether or not their mode is the current one.
        if (!row.current) ChatParts::setOpacity(check, 0);
        layout->addWidget(check, 0, Qt::AlignTop);
        // Enabled and locked are separate in the model and applied separately: the first decides
        // whether the row can be pressed, the second dims it.
        setEnabled(row.enabled);
        if (row.locked) ChatParts::setOpacity(this, 0.45);
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // The note wraps, so the height depends on the width given; the layout is asked for it, as a
    // plain size hint could cut the note or leave a gap.
    [[nodiscard]] int heightForWidth(int width) const override { return ChatParts::heightAt(layout(), width); }
    [[nodiscard]] bool current() const { return current_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!current_) return;
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Painting::tinted(ColorRole::bgActive, 0.6), Qt::transparent, 0);
    }

private:
    bool current_;
};

} // namespace

// MARK: - ChatModeMenu

ChatModeMenu::ChatModeMenu(ChatEnvironment& environment, ChatCeiling ceiling, std::function<void()> close, QWidget* parent)
    : QWidget(parent) {
    // The menu is a picture of one moment: ceiling, mode and running state are read here and no
    // signal is connected.
    setObjectName(QStringLiteral("chatModeMenu"));
    setFixedWidth(300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    AgentChat& chat = environment.chat;
    AppStore& store = environment.store;
    const ModeModel::Menu menu =
        ModeModel::menu(ceiling, chat.mode(), chat.isRunning(), QString::fromStdString(chat.agentName()));
    auto* column = ChatParts::column(this, 2);
    column->addWidget(menuSection(textKey("Chat mode"), this));
    std::vector<ModeRow*> lines;
    for (const ModeModel::Row& row : menu.rows) {
        auto* line = new ModeRow(row, this);
        const ChatMode mode = row.mode;
        // The mode is set before the menu closes, because the close callback of ChatModeLine
        // refreshes the pill and reads the mode from the chat. The callback is copied into each
        // row, as the constructor's parameter is gone by the time of a click; the chat is held by
        // reference and outlives the panel.
        line->onClick = [&chat, mode, close] {
            chat.setMode(mode);
            close();
        };
        column->addWidget(line);
        lines.push_back(line);
    }
    // The modes are one choice: one Tab stop on the mode in force, each heard as a radio button
    // checked while it is the one. They are a menu's rows: the arrows move among them and Return
    // or Space takes one, which closes the menu.
    auto* modes = new ChoiceGroup(this, lines, ChoiceArrows::move);
    // The row in force is found by the flag each row kept from the model, so the group's choice
    // and the row's fill and check mark agree.
    modes->chooseWhere(lines, [](const ModeRow* line) { return line->current(); });
    auto* rule = new QWidget(this);
    auto* ruleColumn = ChatParts::column(rule, 0);
    ruleColumn->setContentsMargins(0, 4, 0, 4);
    auto* line = new ChatParts::Box({ColorRole::border, 1, std::nullopt, 1, 0, false}, rule);
    line->setFixedHeight(1);
    ruleColumn->addWidget(line);
    column->addWidget(rule);
    column->addWidget(menuSection(textKey("Settings → AI agents · the ceiling"), this));
    auto* ceilingBox = new QWidget(this);
    auto* ceilingColumn = ChatParts::column(ceilingBox, 6);
    ceilingColumn->setContentsMargins(8, 2, 8, 2);
    // These rows only inform: they are plain boxes with a symbol and a wrapping text, without a
    // click handler.
    for (const ModeModel::CeilingRow& row : menu.ceiling) {
        auto* box = new QWidget(ceilingBox);
        box->setObjectName(QStringLiteral("ceilingRow"));
        auto* boxRow = ChatParts::row(box, 6);
        boxRow->addWidget(new ChatParts::Symbol(row.symbol, 11, row.color, Icons::Weight::regular, box), 0, Qt::AlignTop);
        boxRow->addWidget(ChatParts::label(row.text, Theme::uiSmall(), ColorRole::textSecondary, true, box), 1);
        ceilingColumn->addWidget(box);
    }
    column->addWidget(ceilingBox);
    auto* open = new ChatParts::TextButton(kelvo::tr("Open AI agents settings…"), Theme::system(12, QFont::Medium),
                                           ColorRole::accentText, this);
    open->setObjectName(QStringLiteral("openAgentSettings"));
    open->setSymbol(QStringLiteral("gearshape"), 12, 6);
    open->setHeight(28);
    open->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    open->setContentsMargins(8, 0, 8, 0);
    // Closes the menu, then notes the wanted tab, then opens the settings. The tab is written
    // before the opening so that it is already there by then, and a failure to write it is
    // swallowed so that the settings still open.
    open->onClick = [&store, close] {
        close();
        try {
            store.preferences().set("aiAgentsTab", JSONValue(std::string("Apps & permissions")));
        } catch (const std::exception&) {
            // The settings open on their first tab.
        }
        store.openSettings(SettingsSection::agents);
    };
    auto* openBox = new QWidget(this);
    auto* openRow = ChatParts::row(openBox, 0);
    openRow->setContentsMargins(8, 0, 8, 0);
    openRow->addWidget(open);
    column->addWidget(openBox);
    auto* footnote = ChatParts::label(
        kelvo::tr("Applies to this chat. Other AI apps connected to these books follow Settings only."), Theme::system(11),
        ColorRole::textTertiary, true, this);
    footnote->setContentsMargins(8, 0, 8, 4);
    column->addWidget(footnote);
}

// The width is fixed at 300, so only the height varies: it is what the layout needs at that width,
// with the notes, the ceiling texts and the footnote wrapped in the current language.
QSize ChatModeMenu::sizeHint() const { return {width(), ChatParts::heightAt(layout(), width())}; }

// MARK: - ChatModeLine

ChatModeLine::ChatModeLine(ChatEnvironment& environment, QWidget* parent)
    : QWidget(parent), environment_(environment), popover_(this) {
    setObjectName(QStringLiteral("chatModeLine"));
    auto* row = ChatParts::row(this, 8);
    auto* pill = new ModePill(this);
    pill->setObjectName(QStringLiteral("modePill"));
    pill_ = pill;
    popover_.setOpener(pill_);
    row->addWidget(pill, 0, Qt::AlignVCenter);
    // The hint wraps onto as many lines as the room beside the pill needs, never cut: a long
    // translation in a narrow panel still reads whole.
    hint_ = new LinesLabel(QString(), Theme::system(11), ColorRole::textTertiary, 0, this);
    hint_->setObjectName(QStringLiteral("modeHint"));
    row->addWidget(hint_, 1, Qt::AlignVCenter);
    pill->onClick = [this] { toggle(); };
    // The three sources of what the line shows: the chat's mode and agent, whether it is running,
    // and the agent settings of the open books. Pill and hint are empty until the refresh that
    // follows.
    connect(&environment_.chat, &AgentChat::settingsChanged, this, &ChatModeLine::refresh);
    connect(&environment_.chat, &AgentChat::runningChanged, this, &ChatModeLine::refresh);
    connect(&environment_.store, &AppStore::workspaceChanged, this, &ChatModeLine::refresh);
    refresh();
}

int ChatModeLine::heightForWidth(int width) const { return ChatParts::heightAt(layout(), width); }

// Works everything out anew from the chat and the store, so it can be called at any time and in
// any order. It also reads whether the popover is open, which none of the connected signals tells;
// toggle() and the menu's close callback therefore call it themselves.
void ChatModeLine::refresh() {
    const AgentChat& chat = environment_.chat;
    const ChatCeiling ceiling(environment_.store.workspace().agentSettings, chat.agentName());
    const ModeModel::Line line = ModeModel::line(ceiling, chat.mode(), chat.isRunning());
    static_cast<ModePill*>(pill_)->setLine(line, popover_.isOpen());
    pill_->setEnabled(line.enabled);
    hint_->setText(line.hint);
}

void ChatModeLine::toggle() {
    // During a run the menu cannot be opened, but one that was already open when the run began can
    // still be closed by the pill.
    if (environment_.chat.isRunning() && !popover_.isOpen()) return;
    const ChatCeiling ceiling(environment_.store.workspace().agentSettings, environment_.chat.agentName());
    QPointer<ChatModeLine> self(this);
    // The ceiling is captured by value, so the menu is built from the settings read at this click.
    popover_.toggle(pill_, Edge::top, [self, ceiling]() -> QWidget* {
        auto* content = new QWidget;
        auto* column = ChatParts::column(content, 0);
        column->setContentsMargins(8, 8, 8, 8);
        // Runs when a mode is taken or the settings are opened. The popover closes first, so that
        // the refresh after it reads the state that follows the close. The guarded pointer makes
        // it do nothing once the line is gone.
        column->addWidget(new ChatModeMenu(self->environment_, ceiling, [self] {
            if (!self) return;
            self->popover_.close();
            self->refresh();
        }, content));
        return content;
    });
    // Redraws the pill with its open or closed fill, now that the toggle has changed the popover's
    // state.
    refresh();
}

} // namespace kelvo

#include "moc_ChatModeViews.cpp"
