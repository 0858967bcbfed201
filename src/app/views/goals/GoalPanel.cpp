/*
 * Draws the side panel for one goal from two inputs, the goal's status and a view with the texts
 * already worked out. The header is built once and kept, while everything below it is thrown away
 * and built again on each setView. Header handlers read the current status when pressed; the
 * buttons and rows below carry copies of what they need, taken when they were built. Presses lead
 * out of the panel through the goal actions, the services, the store or GoalNavigation.
 */
#include "app/views/goals/GoalPanel.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <vector>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/goals/GoalChart.h"
#include "app/views/goals/GoalParts.h"
#include "app/views/goals/GoalNavigation.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FittingLine.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/planning/GoalSuggestions.h"

namespace kelvo {

namespace {

// The chip of the verdict, at its own size.
class ChipView : public QWidget {
public:
    ChipView(CardChip chip, QWidget* parent) : QWidget(parent), chip_(std::move(chip)) {
        // Rounding to whole pixels can lose part of the width, so one pixel is added: a chip 61.4
        // wide rounds to 61 and gets 62. The member is measured because the parameter has already
        // been moved from.
        setFixedSize(CardPaint::chipSize(chip_).toSize() + QSize(1, 0));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        CardPaint::chip(painter, this, QPointF(0, 0), chip_);
    }

private:
    CardChip chip_;
};

// A box shaded in the hover colour with rounded corners.
class ShadedBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The invalid colour and zero width leave the box without an outline.
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgHover), QColor(), 0);
    }
};

// The header bar: a hairline along its bottom.
class HeaderBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The layout direction is passed along so that the line also suits a right-to-left layout.
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
    }
};

TextLabel* label(const QFont& font, ColorRole role, const QString& text, QWidget* parent, bool wraps = false) {
    TextLabel* made = TextLabel::made(font, role, text, parent, wraps);
    made->keepLeading(Qt::AlignTop);
    return made;
}

// The help text arrives as an untranslated key and is translated here, so callers wrap it in
// textKey rather than tr.
SymbolButton* iconButton(const char* symbol, const char* help, QWidget* parent) {
    auto* button = new SymbolButton(QString::fromLatin1(symbol), 26, 12, Icons::Weight::regular, parent);
    button->setRole(ColorRole::textSecondary);
    iconHelp(button, kelvo::tr(help));
    return button;
}

} // namespace

GoalPanel::GoalPanel(AppStore& store, GoalActions actions, GoalsServices services, QWidget* parent)
    : QWidget(parent), store_(store), actions_(std::move(actions)), services_(std::move(services)) {
    setObjectName(QStringLiteral("goalPanel"));
    // The same 420 is written into the two width sums in rebuild, which size the main figure and
    // the facts. Change all three together.
    setFixedWidth(420);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    auto* header = new HeaderBar(this);
    header->setFixedHeight(44);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    kindLine_ = label(Theme::uiSmall(), ColorRole::textTertiary, QString(), header);
    kindLine_->keepLeading();
    row->addWidget(kindLine_, 1);
    edit_ = iconButton("pencil", textKey("Edit goal"), header);
    edit_->setObjectName(QStringLiteral("goalPanelEdit"));
    // The goal is read at the press, not when the button is made, so this one handler serves each
    // goal the panel shows later.
    edit_->onClick = [this] { actions_.edit(status_.goal); };
    row->addWidget(edit_);
    more_ = iconButton("ellipsis", textKey("More"), header);
    more_->setObjectName(QStringLiteral("goalPanelMore"));
    more_->onClick = [this] { openMenu(); };
    opensPopup(more_);
    row->addWidget(more_);
    SymbolButton* close = iconButton("xmark", textKey("Close"), header);
    close->setObjectName(QStringLiteral("goalPanelClose"));
    close->onClick = [this] {
        // The callback is copied before it runs, so it stays alive even if the call replaces
        // onClose or destroys the panel. Nothing of the panel is touched after it.
        if (const std::function<void()> act = onClose) act();
    };
    row->addWidget(close);
    layout_->addWidget(header);
    Painting::followTheme(this);
}

void GoalPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    CardPaint::surface(painter, QRectF(rect()), false);
}

// The items are made anew at each opening, from the status held at that moment.
void GoalPanel::openMenu() { openDropdownMenu(more_, goalMenuItems(actions_, status_.goal, false), 200); }

// Both arguments must describe the same goal: the bar, the header actions and the next target use
// the status, while the texts and the chart use the view. Both are stored before rebuild, which
// reads only the members.
void GoalPanel::setView(const GoalStatus& status, GoalPanelView view) {
    status_ = status;
    view_ = std::move(view);
    rebuild();
}

void GoalPanel::rebuild() {
    // Deleting the widget also removes it from the layout and takes its children along, and on the
    // first call the pointer is null, which is harmless. The chart was one of those children, so
    // its pointer is cleared until the new one exists.
    delete content_;
    chart_ = nullptr;
    kindLine_->setText(view_.kindLine);
    edit_->setVisible(view_.showsEdit);
    const CurrencyCode& currency = store_.workspace().reporting;

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("goalPanelContent"));
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(18);

    TextLabel* title = label(Theme::system(18, QFont::DemiBold), ColorRole::textPrimary, view_.title, content_, true);
    title->setObjectName(QStringLiteral("goalPanelTitle"));
    column->addWidget(title);

    auto* headline = new QVBoxLayout;
    headline->setSpacing(8);
    auto* figure = new QHBoxLayout;
    figure->setSpacing(8);
    // The figure gives way first by shrinking, down to 0.6 of its size, before it is cut.
    QFont currentFont = Theme::amount(28, QFont::Medium);
    // Panel width less the two 20 margins, the gap of 8 and 90 kept for the phrase leaves 282. A
    // figure 400 wide at size 28 becomes 28 * 282 / 400 = 19.7, cut to 19. One 564 wide would need
    // 14, but stops at 17 and is elided.
    const double room = 420 - 40 - 8 - 90;
    const double natural = QFontMetricsF(currentFont).horizontalAdvance(view_.current);
    if (natural > room) currentFont.setPixelSize(std::max(17, static_cast<int>(28 * room / natural)));
    TextLabel* current = label(currentFont, view_.currentNegative ? ColorRole::negative : ColorRole::textPrimary,
                               view_.current, content_);
    current->setElide(Qt::ElideRight);
    figure->addWidget(current, 0, Qt::AlignBottom);
    // The phrase takes the rest of the line and wraps, so a long one grows in height instead of
    // pushing the figure aside.
    TextLabel* phrase = label(Theme::uiSmall(), ColorRole::textSecondary, view_.phrase, content_, true);
    figure->addWidget(phrase, 1, Qt::AlignBottom);
    headline->addLayout(figure);
    auto* bar = new GoalBar(content_);
    bar->setStatus(status_);
    headline->addWidget(bar);
    auto* caption = new QHBoxLayout;
    caption->addWidget(label(Theme::amount(10.5), ColorRole::textTertiary, view_.captionLeft, content_));
    // The stretch is added even without a right caption, which keeps the left one at its edge.
    caption->addStretch(1);
    if (view_.captionRight) caption->addWidget(label(Theme::amount(10.5), ColorRole::textTertiary, *view_.captionRight, content_));
    headline->addLayout(caption);
    column->addLayout(headline);

    auto* verdict = new ShadedBox(content_);
    verdict->setObjectName(QStringLiteral("goalVerdict"));
    auto* verdictRow = new QHBoxLayout(verdict);
    verdictRow->setContentsMargins(12, 12, 12, 12);
    verdictRow->setSpacing(10);
    verdictRow->addWidget(new ChipView(view_.chip, verdict), 0, Qt::AlignTop);
    TextLabel* sentence = label(Theme::uiSmall(), ColorRole::textSecondary, view_.sentence, verdict, true);
    sentence->setObjectName(QStringLiteral("goalVerdictSentence"));
    verdictRow->addWidget(sentence, 1);
    column->addWidget(verdict);

    auto* facts = new QHBoxLayout;
    facts->setSpacing(12);
    for (const GoalFact& fact : view_.facts) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(3);
        cell->addWidget(label(Theme::system(11), ColorRole::textTertiary, fact.label, content_));
        // A long figure shrinks to 0.7 of its size before it is cut; three facts share the row.
        QFont valueFont = Theme::amount(13, QFont::Medium);
        // Two gaps of 12 leave 356 for three cells, about 118.7 each. A value 130 wide at size 13
        // becomes 11.9, cut to 11; the size stops at 10, and what is still too long is elided. The
        // share stays a third even if the view holds fewer facts.
        const double share = (420 - 40 - 2 * 12) / 3.0;
        const double natural = QFontMetricsF(valueFont).horizontalAdvance(fact.value);
        if (natural > share) valueFont.setPixelSize(std::max(10, static_cast<int>(13 * share / natural)));
        TextLabel* value = label(valueFont, fact.color, fact.value, content_);
        value->setElide(Qt::ElideRight);
        cell->addWidget(value);
        facts->addLayout(cell, 1);
    }
    column->addLayout(facts);

    chart_ = new GoalChart(120, content_);
    chart_->setDetail(view_.detail, currency);
    column->addWidget(chart_);

    // Without movers the heading is left out too, so no empty section appears.
    if (!view_.movers.rows.empty()) {
        auto* movers = new QVBoxLayout;
        movers->setSpacing(2);
        TextLabel* heading = label(Theme::system(12, QFont::DemiBold), ColorRole::textPrimary, view_.movers.title, content_);
        heading->setContentsMargins(0, 0, 0, 4);
        movers->addWidget(heading);
        auto* list = new GoalLinkList(content_);
        list->setObjectName(QStringLiteral("goalMovers"));
        std::vector<GoalLink> links;
        for (const GoalMover& mover : view_.movers.rows) links.push_back({mover.symbol, mover.title, mover.sub, mover.amount, true});
        list->setRows(std::move(links));
        AppStore* store = &store_;
        std::vector<GoalDestination> destinations;
        // Destinations stand in the same order as the links, because a click reports only the
        // row's index. Skipping or sorting rows in one loop must be done in the other as well. The
        // handler keeps its own copy, so it does not depend on the panel's view.
        for (const GoalMover& mover : view_.movers.rows) destinations.push_back(mover.destination);
        list->onClick = [store, destinations](std::size_t index) { GoalNavigation::go(*store, destinations.at(index)); };
        movers->addWidget(list);
        column->addLayout(movers);
    }

    if (!view_.buttons.empty()) {
        std::vector<QWidget*> buttons;
        AppStore* store = &store_;
        // Copied so that the handler below keeps the goal this content was built for.
        const Goal goal = status_.goal;
        for (const GoalPanelButton kind : view_.buttons) {
            switch (kind) {
            case GoalPanelButton::nextTarget: {
                auto* button = new HeaderButton(HeaderButton::Kind::secondary, content_);
                button->setObjectName(QStringLiteral("goalNextTarget"));
                BooksLock::mark(button);
                button->setProps({QString::fromUtf8(textKey("Set the next target")), QStringLiteral("plus")});
                button->onClick = [store, goal] {
                    // The books are worked out at the press, so the suggestion follows the
                    // workspace and the date as they are then, not as they were when the panel was
                    // built. The press itself only opens the editor with the suggested goal.
                    const AnalyticsBooks books(store->workspace());
                    store->setSheet(EditorSheet{sheets::EditGoal{nextTarget(books, goal, store->today())}});
                };
                buttons.push_back(button);
                break;
            }
            case GoalPanelButton::planner: {
                auto* button = new HeaderButton(HeaderButton::Kind::secondary, content_);
                button->setObjectName(QStringLiteral("goalPlanner"));
                button->setProps({QString::fromUtf8(textKey("Try a change in Planner")), QStringLiteral("flask")});
                // This kind needs no id or dates: the navigation sets the planner's tab to
                // Scenarios and shows that screen.
                button->onClick = [store] { GoalNavigation::go(*store, {GoalDestination::Kind::scenarios}); };
                buttons.push_back(button);
                break;
            }
            case GoalPanelButton::reminders: {
                auto* button = new HeaderButton(HeaderButton::Kind::secondary, content_);
                button->setObjectName(QStringLiteral("goalReminders"));
                button->setProps({view_.remindersTitle, QStringLiteral("envelope")});
                const std::vector<Uuid> documents = view_.reminderDocuments;
                const auto remind = services_.emailReminders;
                // One press opens each reminder once: the second click of a double click, or
                // another press, finds the button off until the panel shows again.
                button->onClick = [documents, remind, button, store] {
                    // With no reminder service the press does nothing and the button stays on.
                    if (!remind || !button->isEnabled()) return;
                    // Switched off before the call, so a press that arrives while the reminders
                    // are still being opened is already refused. Only a rebuild brings the button
                    // back, as a new widget.
                    button->setEnabled(false);
                    remind(*store, documents);
                };
                buttons.push_back(button);
                break;
            }
            case GoalPanelButton::askWhy:
            case GoalPanelButton::ask: {
                // Both kinds share the object name, the question and the handler; only the title
                // differs.
                auto* button = new AskAIButton(kind == GoalPanelButton::ask ? kelvo::tr("Ask AI") : kelvo::tr("Ask AI why"),
                                               content_);
                button->setObjectName(QStringLiteral("goalAskAI"));
                const QString question = view_.question;
                const auto ask = services_.ask;
                button->onClick = [store, question, ask] {
                    // The chat opens even when no ask service is set; the question is then simply
                    // not passed on.
                    store->setChatOpen(true);
                    if (ask) ask(question);
                };
                buttons.push_back(button);
                break;
            }
            }
        }
        // Two buttons stand side by side where both fit with their whole titles, else one under
        // the other: the panel is narrow, and a longer language's title would be cut.
        if (buttons.size() == 2) {
            column->addWidget(new FittingLine(buttons[0], buttons[1], 8, content_));
        } else {
            // Any other number of buttons goes in one row, with the stretch taking the spare width
            // so that a single button keeps its own size at the leading edge.
            auto* row = new QHBoxLayout;
            for (QWidget* button : buttons) row->addWidget(button);
            row->addStretch(1);
            column->addLayout(row);
        }
    }
    // Spare height gathers here, below the last section, instead of spreading the sections apart.
    column->addStretch(1);
    layout_->addWidget(content_, 1);
}

} // namespace kelvo

#include "moc_GoalPanel.cpp"
