/*
 * Builds the composer's two pickers, one for the app and model that answer and one for the effort.
 * Each picker holds a ComposerChip, whose click toggles a popover filled by the picker's
 * makeMenu(). The menus are built from the chat's current settings, and their rows write straight
 * back to AgentChat and then close the popover. The chip is not touched by the rows: AgentChat's
 * settingsChanged signal brings the picker to refresh(), which sets the new label. Which models,
 * labels and levels there are is decided in Pickers; the code here turns them into widgets.
 */
#include "app/views/chat/ChatPickers.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/chat/model/PickerModel.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/base/TextKey.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

// The hairline is a box one pixel high with a fill and no outline. With 3 above and below, the
// divider takes 7 in the menu's column.
QWidget* divider(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = ChatParts::column(box, 0);
    column->setContentsMargins(0, 3, 0, 3);
    auto* line = new ChatParts::Box({ColorRole::border, 1, std::nullopt, 1, 0, false}, box);
    line->setFixedHeight(1);
    column->addWidget(line);
    return box;
}

// A plain button labelled with a symbol and a text across the menu's whole width.
ChatParts::TextButton* menuButton(const QString& text, int height, QWidget* parent) {
    auto* button = new ChatParts::TextButton(text, Theme::system(12, QFont::Medium), ColorRole::accentText, parent);
    button->setSymbol(QStringLiteral("gearshape"), 12, 6);
    button->setHeight(height);
    // TextButton fixes its own width to its content; this lets the column stretch the button, so
    // the whole line of the menu can be clicked.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// The faint note of a menu: a symbol and a text that wraps.
QWidget* menuNote(const QString& symbol, const QString& text, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = ChatParts::row(box, 6);
    row->setContentsMargins(8, 2, 8, 2);
    // An empty symbol adds no widget at all, so the text starts at the left margin instead of
    // behind a blank square and its gap.
    if (!symbol.isEmpty())
        row->addWidget(new ChatParts::Symbol(symbol, 10.5, ColorRole::textTertiary, Icons::Weight::regular, box), 0, Qt::AlignTop);
    row->addWidget(ChatParts::label(text, Theme::system(10.5), ColorRole::textTertiary, true, box), 1);
    return box;
}

} // namespace

// MARK: - ComposerChip

ComposerChip::ComposerChip(QString label, std::optional<ChatTint> dot, std::optional<QString> symbol, Menu menu,
                           QWidget* parent)
    : KitButton(parent), label_(std::move(label)), dot_(dot), symbol_(std::move(symbol)), menu_(std::move(menu)),
      popover_(this) {
    setFont(Theme::system(11.5, QFont::Medium));
    // The width may give way when the composer gets narrow, down to minimumSizeHint(); the height
    // may not.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    showsChoice();
    onClick = [this] { toggle(); };
}

// Refreshes can arrive for settings that leave the chip as it is. Comparing first keeps them from
// causing a new layout and, above all, an announcement by the screen reader.
void ComposerChip::setLabel(const QString& label, std::optional<ChatTint> dot) {
    if (label == label_ && dot == dot_) return;
    label_ = label;
    dot_ = dot;
    // The accessible name is set by the picker and says what the chip chooses, so the chosen label
    // is reported as its value. The event comes after label_ is set and carries the new text.
    QAccessibleValueChangeEvent changed(this, label_);
    QAccessible::updateAccessibility(&changed);
    updateGeometry();
    update();
}

// The popover gets a function that makes the content, which wraps the picker's menu in a margin of
// 8. The menu in turn receives the function that closes the popover. That one may be kept by rows
// and called later, so it checks that the chip still exists before reaching for popover_.
void ComposerChip::toggle() {
    QPointer<ComposerChip> self(this);
    popover_.toggle(this, Edge::top, [self]() -> QWidget* {
        auto* content = new QWidget;
        auto* column = ChatParts::column(content, 0);
        column->setContentsMargins(8, 8, 8, 8);
        column->addWidget(self->menu_([self] {
            if (self) self->popover_.close();
        }));
        return content;
    });
}

QSize ComposerChip::sizeHint() const {
    // The 14 is 7 at either end; the 5 and 10 are the gap before the chevron and the room kept for
    // it. A label 60 wide with a dot gives 14 + 60 + 5 + 10 + 11 = 100. These numbers must match
    // the steps of x in paintEvent(), or labels are cut although there is room.
    int width = 14 + Painting::textWidth(font(), label_) + 5 + 10;
    if (dot_) width += 6 + 5;
    if (symbol_) width += static_cast<int>(std::ceil(Icons::pixelsForPoints(10))) + 5;
    return {width, 24};
}

// A chip that would like 100 can shrink to 64 and cut its label, while one that needs only 45
// keeps 45 as its minimum.
QSize ComposerChip::minimumSizeHint() const { return {std::min(sizeHint().width(), 64), 24}; }

void ComposerChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    feedback_.apply(painter);
    if (popover_.isOpen()) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), Qt::transparent, 0);
    // Boxes are laid out left to right and mirrored for right-to-left layouts. The style works on
    // whole pixels, so fractions are rounded here.
    const auto visual = [this](const QRectF& box) { return QRectF(QStyle::visualRect(layoutDirection(), rect(), box.toRect())); };
    double x = 7;
    if (dot_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ChatParts::color(*dot_));
        painter.drawEllipse(visual(QRectF(x, (height() - 6) / 2.0, 6, 6)));
        x += 6 + 5;
    }
    if (symbol_) {
        const QPixmap symbol = Painting::symbol(this, *symbol_, 10, Icons::Weight::regular, ColorRole::textSecondary);
        const double side = symbol.width() / symbol.devicePixelRatio();
        painter.drawPixmap(visual(QRectF(x, (height() - side) / 2, side, side)).topLeft(), symbol);
        x += side + 5;
    }
    const QPixmap chevron = Painting::symbol(this, QStringLiteral("chevron.down"), 8, Icons::Weight::semibold, ColorRole::textTertiary);
    const double chevronSide = chevron.width() / chevron.devicePixelRatio();
    // The label gets what is left once the chevron, its gap and the end margin are taken off. In a
    // chip 100 wide with a dot, x is 18, so a chevron of 10 leaves 100 - 18 - 5 - 10 - 7 = 60. A
    // very narrow chip stops at 0 instead of going negative.
    const double textWidth = std::max(0.0, width() - x - 5 - chevronSide - 7);
    painter.setFont(font());
    painter.setPen(Theme::color(ColorRole::textSecondary));
    const QString shown = QFontMetrics(font()).elidedText(label_, Qt::ElideRight, static_cast<int>(textWidth));
    Painting::drawText(painter, visual(QRectF(x, 0, textWidth, height())), Qt::AlignLeading | Qt::AlignVCenter, shown);
    // The chevron follows the text as drawn, not the right edge, so in a chip stretched wider than
    // its label the two stay together.
    x += std::min(textWidth, static_cast<double>(Painting::textWidth(font(), shown))) + 5;
    painter.drawPixmap(visual(QRectF(x, (height() - chevronSide) / 2, chevronSide, chevronSide)).topLeft(), chevron);
}

// MARK: - Menu parts

TextLabel* menuSectionText(const QString& text, QWidget* parent) {
    // The text is put in capitals as it stands, so it must already be in the user's language;
    // menuSection() translates its key first and then comes here. The side margin of 8 lines the
    // heading up with the rows' content.
    auto* label = ChatParts::label(text.toUpper(), Theme::system(10.5, QFont::DemiBold), ColorRole::textTertiary, false, parent);
    label->setContentsMargins(8, 6, 8, 2);
    return label;
}

TextLabel* menuSection(const char* title, QWidget* parent) { return menuSectionText(kelvo::tr(title), parent); }

ChoiceRow::ChoiceRow(QString title, QString note, std::optional<ChatTint> dot, bool on, QWidget* parent)
    : KitButton(parent), title_(std::move(title)), note_(std::move(note)), dot_(dot), on_(on) {
    setFont(Theme::ui());
    setAccessibleName(title_);
    // The note (a model's price, a level's time) is said after the title.
    if (!note_.isEmpty()) setAccessibleDescription(note_);
    // A click must not flip the row by itself. What is in force is held in on_, given when the
    // menu is built, and the click handler applies the choice to the chat and closes the menu.
    setCheckable(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Dimming is a look only: unlike setEnabled(false), it leaves the row open to clicks.
void ChoiceRow::setDimmed(bool dimmed) {
    dimmed_ = dimmed;
    update();
}

QSize ChoiceRow::sizeHint() const {
    // The 16 is 8 at either end, then 12 before the checkmark and 14 for it, counted whether or
    // not the row is on. A title of 80 with a dot and a note of 40 gives 16 + 80 + 12 + 14 + 14 +
    // 48 = 184.
    int width = 16 + Painting::textWidth(font(), title_) + 12 + 14;
    if (dot_) width += 6 + 8;
    if (!note_.isEmpty()) width += Painting::textWidth(Theme::system(11), note_) + 8;
    return {width, 28};
}

void ChoiceRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A row that is both dimmed and disabled is drawn at 0.5, since the dimmed value is tested
    // first.
    if (dimmed_ || !isEnabled()) painter.setOpacity(dimmed_ ? 0.5 : 0.45);
    // The row in force keeps its stronger background under the mouse; the hover colour is for the
    // other rows, and only while they are enabled.
    if (on_) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), Qt::transparent, 0);
    else if (underMouse() && isEnabled()) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgHover), Qt::transparent, 0);
    const auto visual = [this](const QRectF& box) { return QRectF(QStyle::visualRect(layoutDirection(), rect(), box.toRect())); };
    double x = 8;
    if (dot_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ChatParts::color(*dot_));
        painter.drawEllipse(visual(QRectF(x, (height() - 6) / 2.0, 6, 6)));
        x += 6 + 8;
    }
    // The checkmark is measured even when the row is off, so notes end at the same place in all
    // rows of a menu and do not shift with the choice.
    const QPixmap check = Painting::symbol(this, QStringLiteral("checkmark"), 10, Icons::Weight::semibold, ColorRole::accentText);
    const double checkSide = check.width() / check.devicePixelRatio();
    const double right = width() - 8 - checkSide;
    if (on_) painter.drawPixmap(visual(QRectF(right, (height() - checkSide) / 2, checkSide, checkSide)).topLeft(), check);
    const QFont noteFont = Theme::system(11);
    // A note may take at most half the space between the title's start and the checkmark. In a row
    // 300 wide with a dot and a checkmark of 12, right is 280 and x is 22, so a long note is cut
    // at 129.
    const double noteWidth = note_.isEmpty() ? 0 : std::min<double>(Painting::textWidth(noteFont, note_), (right - x) / 2);
    if (!note_.isEmpty()) {
        painter.setFont(noteFont);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, visual(QRectF(right - 8 - noteWidth, 0, noteWidth, height())),
                           Qt::AlignTrailing | Qt::AlignVCenter,
                           QFontMetrics(noteFont).elidedText(note_, Qt::ElideRight, static_cast<int>(noteWidth)));
    }
    // The title gets the remainder, with 12 between it and the note. In the same row that is 280 -
    // 8 - 129 - 12 - 22 = 109; without a note it would be 238.
    const double titleWidth = std::max(0.0, right - 8 - noteWidth - 12 - x);
    painter.setFont(font());
    painter.setPen(Theme::color(ColorRole::textPrimary));
    Painting::drawText(painter, visual(QRectF(x, 0, titleWidth, height())), Qt::AlignLeading | Qt::AlignVCenter,
                       QFontMetrics(font()).elidedText(title_, Qt::ElideRight, static_cast<int>(titleWidth)));
}

// MARK: - ModelPicker

ModelPicker::ModelPicker(ChatEnvironment& environment, QWidget* parent) : QWidget(parent), environment_(environment) {
    auto* row = ChatParts::row(this, 0);
    QPointer<ModelPicker> self(this);
    // The chip keeps this function, so it holds the picker weakly. If the picker is gone it
    // returns an empty widget rather than null, because toggle() puts the result straight into a
    // layout.
    chip_ = new ComposerChip(QString(), std::nullopt, std::nullopt, [self](std::function<void()> close) -> QWidget* {
        return self ? self->makeMenu(std::move(close)) : new QWidget;
    }, this);
    chip_->setObjectName(QStringLiteral("modelChip"));
    chip_->setToolTip(kelvo::tr("App and model"));
    chip_->setAccessibleName(kelvo::tr("App and model"));
    row->addWidget(chip_);
    // The label depends on both sources: the chat says which app and model are chosen, and a
    // change to the providers can alter what is known about that choice.
    connect(&environment_.chat, &AgentChat::settingsChanged, this, &ModelPicker::refresh);
    connect(&environment_.providers, &AIProviderStore::providersChanged, this, &ModelPicker::refresh);
    // The chip was made with an empty label, so it is filled once here instead of waiting for the
    // first signal.
    refresh();
}

void ModelPicker::refresh() {
    const AgentChat& chat = environment_.chat;
    chip_->setLabel(Pickers::modelChipLabel(chat.backend(), chat.model(), chat.modelTitle()),
                    Pickers::modelColor(chat.backend(), chat.apiSelection()));
}

// Turns the list from Pickers::modelMenu() into widgets, in its order. The marks and enabled
// states are those of the moment of building, so a menu is not updated afterwards. The handlers
// hold the chat or the store by reference and copies of everything else, as the item list ends
// with this method.
QWidget* ModelPicker::makeMenu(std::function<void()> close) {
    AgentChat& chat = environment_.chat;
    auto* menu = new QWidget;
    menu->setObjectName(QStringLiteral("modelMenu"));
    menu->setFixedWidth(300);
    auto* column = ChatParts::column(menu, 2);
    const std::vector<Pickers::MenuItem> items = Pickers::modelMenu(
        chat.backend(), chat.model(), [this](AgentBackend backend) { return environment_.installed(backend); },
        environment_.providers.choices());
    // The section the rows stand in: each app and provider offers a "Default", so a row is
    // called by its section as well.
    QString section;
    // Only the rows of the list are gathered for the choice group; the field for a custom model
    // and the button to the settings stay outside it.
    std::vector<ChoiceRow*> rows;
    for (const Pickers::MenuItem& item : items) {
        using K = Pickers::MenuItem::Kind;
        switch (item.kind) {
        case K::section:
            section = item.title;
            column->addWidget(menuSectionText(item.title, menu));
            break;
        case K::divider: column->addWidget(divider(menu)); break;
        case K::row: {
            auto* row = new ChoiceRow(item.title, item.note, item.dot, item.on, menu);
            nameByRow(row, item.title, section);
            // Enabled and dimmed come separately from the item, so a row can look faint and still
            // be chosen.
            row->setEnabled(item.enabled);
            row->setDimmed(item.dimmed);
            row->setObjectName(QStringLiteral("modelRow"));
            const AgentBackend backend = item.backend;
            const std::string model = item.model;
            row->onClick = [&chat, backend, model, close] {
                // The back end first: the model text is kept per back end.
                chat.setBackend(backend);
                chat.setModel(model);
                // Closing comes last, when both settings are in place.
                close();
            };
            column->addWidget(row);
            rows.push_back(row);
            break;
        }
        case K::customModel: {
            auto* line = new QWidget(menu);
            auto* row = ChatParts::row(line, 6);
            row->setContentsMargins(8, 2, 8, 2);
            auto* field = new TextField(line);
            field->setObjectName(QStringLiteral("codexModel"));
            TextField::Props props;
            // The field starts with the current model only while Codex is the back end in force.
            // With another one it starts empty, so that back end's model name is not offered as a
            // Codex model.
            props.text = chat.backend() == AgentBackend::codex ? QString::fromStdString(chat.model()) : QString();
            props.placeholder = QString::fromUtf8(textKey("Model name, e.g. gpt-5-codex"));
            field->setProps(props);
            field->editor()->setFont(Theme::uiSmall());
            auto* use = new StyledButton(line);
            use->setObjectName(QStringLiteral("useModel"));
            // The button's props are replaced as a whole, so the title has to be given again with
            // each change of the enabled state. A text that trimmedModel() reduces to nothing
            // leaves the button disabled.
            const auto enable = [use](const QString& text) {
                StyledButton::Props buttonProps;
                buttonProps.title = QString::fromUtf8(textKey("Use"));
                buttonProps.enabled = !Pickers::trimmedModel(text).empty();
                use->setProps(buttonProps);
            };
            enable(props.text);
            // The typed text is handed back to the field as its new props. They start from
            // defaults, so the text and the placeholder must both be filled in, or the edit would
            // set the field back.
            field->onEdited = [field, enable](const QString& text) {
                TextField::Props next;
                next.text = text;
                next.placeholder = QString::fromUtf8(textKey("Model name, e.g. gpt-5-codex"));
                field->setProps(next);
                enable(text);
            };
            use->onClick = [&chat, field, close] {
                // The text is read from the editor at the click, since the one captured when the
                // menu was built may be outdated. An empty result changes nothing and leaves the
                // menu open.
                const std::string model = Pickers::trimmedModel(field->editor()->text());
                if (model.empty()) return;
                chat.setBackend(AgentBackend::codex);
                chat.setModel(model);
                close();
            };
            row->addWidget(field, 1);
            row->addWidget(use);
            column->addWidget(line);
            break;
        }
        case K::note: column->addWidget(menuNote(QStringLiteral("info.circle"), item.title, menu)); break;
        case K::manage: {
            auto* button = menuButton(item.title, 26, menu);
            button->setObjectName(QStringLiteral("manageModels"));
            // Taking the store out of the environment lets the handler capture it alone, without a
            // pointer to the picker.
            AppStore& store = environment_.store;
            button->onClick = [&store, close] {
                close();
                try {
                    // The tab is stored before the settings open, so it is there for them to read.
                    // A failed write is caught because it should cost only the right tab, not the
                    // opening of the settings.
                    store.preferences().set("aiAgentsTab", JSONValue(std::string("Chat models")));
                } catch (const std::exception&) {
                    // The settings open on their first tab.
                }
                store.openSettings(SettingsSection::agents);
            };
            column->addWidget(button);
            break;
        }
        }
    }
    // Who answers is one choice, whatever section it stands in: one Tab stop on the one in force,
    // each heard as a radio button checked while it is the one; the arrows move among them and
    // Return or Space takes one, which closes the menu.
    (new ChoiceGroup(menu, rows, ChoiceArrows::move))->chooseWhere(rows, [](const ChoiceRow* row) { return row->isOn(); });
    return menu;
}

// MARK: - EffortPicker

EffortPicker::EffortPicker(ChatEnvironment& environment, QWidget* parent) : QWidget(parent), environment_(environment) {
    auto* row = ChatParts::row(this, 0);
    QPointer<EffortPicker> self(this);
    // This chip carries a fixed symbol where the model's has a coloured dot, which is why
    // refresh() passes no dot.
    chip_ = new ComposerChip(QString(), std::nullopt, QStringLiteral("gauge.with.dots.needle.50percent"),
                             [self](std::function<void()> close) -> QWidget* {
                                 return self ? self->makeMenu(std::move(close)) : new QWidget;
                             },
                             this);
    chip_->setObjectName(QStringLiteral("effortChip"));
    chip_->setToolTip(kelvo::tr("Effort"));
    chip_->setAccessibleName(kelvo::tr("Effort"));
    row->addWidget(chip_);
    // The levels come from a list that takes no input, so unlike the model picker this one needs
    // no signal from the providers.
    connect(&environment_.chat, &AgentChat::settingsChanged, this, &EffortPicker::refresh);
    refresh();
}

void EffortPicker::refresh() { chip_->setLabel(Pickers::effortLabel(environment_.chat.effort()), std::nullopt); }

QWidget* EffortPicker::makeMenu(std::function<void()> close) {
    AgentChat& chat = environment_.chat;
    auto* menu = new QWidget;
    menu->setObjectName(QStringLiteral("effortMenu"));
    menu->setFixedWidth(230);
    auto* column = ChatParts::column(menu, 2);
    column->addWidget(menuSection(textKey("Effort"), menu));
    // The marked row is the one whose id equals this text exactly; if the chat holds an id outside
    // the list, no row is marked.
    const std::string current = chat.effort();
    std::vector<ChoiceRow*> rows;
    for (const Pickers::Effort& level : Pickers::efforts()) {
        // A level without a note passes an empty string instead of translating an empty key; the
        // row then adds no accessible description and leaves the whole width to its title.
        auto* row = new ChoiceRow(kelvo::tr(level.title), level.note.empty() ? QString() : kelvo::tr(level.note), std::nullopt,
                                current == level.id, menu);
        row->setObjectName(QStringLiteral("effortRow"));
        // The handler gets its own copy of the id, so it does not depend on the level it was read
        // from.
        const std::string id(level.id);
        row->onClick = [&chat, id, close] {
            chat.setEffort(id);
            close();
        };
        column->addWidget(row);
        rows.push_back(row);
    }
    // The levels are one choice, as the models are.
    (new ChoiceGroup(menu, rows, ChoiceArrows::move))->chooseWhere(rows, [](const ChoiceRow* row) { return row->isOn(); });
    auto* footnote = menuNote(QString(), kelvo::tr("Higher effort thinks longer and uses more of your limit."), menu);
    // These margins belong to the widget and add to those of the layout inside it: the text starts
    // 4 + 2 = 6 below the note's top edge and still 8 from its left.
    footnote->setContentsMargins(0, 4, 0, 0);
    column->addWidget(footnote);
    return menu;
}

} // namespace kelvo

#include "moc_ChatPickers.cpp"
