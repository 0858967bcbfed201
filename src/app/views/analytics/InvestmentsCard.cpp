/*
 * Builds two cards of the analytics page from ready-made values and the app store. InvestmentsCard
 * sets out its model's strings from top to bottom: a header, the main value with an optional chip,
 * the year's lines and a footnote. BlankAnalytics reads only the workspace's name from the store
 * and lists three steps to take. Both do their work in the constructor and keep no fields, so new
 * figures need a new card. The click handlers hold a pointer to the store, which therefore has to
 * outlive the card.
 */
#include "app/views/analytics/InvestmentsCard.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

using namespace analytics;

// One line of the year's figures, ruled along its bottom.
class FigureLine : public QWidget {
public:
    FigureLine(const InvestmentsCardModel::Line& item) {
        // 36 high, taller where the label wraps.
        setMinimumHeight(36);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 6, 0, 6);
        auto* label = TextLabel::made(Theme::ui(), ColorRole::textSecondary, item.label, this, true);
        label->keepLeading();
        // The label gives up its own wish for width, so a long text wraps in what the amount
        // leaves over instead of pushing the amount out of the line.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(label, 1);
        layout->addWidget(amount(item.value, 12, QFont::Medium, item.role));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The rectangle is read at each paint, so the rule stays at the foot of a line that has
        // grown with a wrapped label.
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    }
};

} // namespace

InvestmentsCard::InvestmentsCard(const InvestmentsCardModel::Card& card, AppStore& store, QWidget* parent)
    : CardFrame(12, parent) {
    setObjectName(QStringLiteral("analyticsInvestmentsCard"));
    CardColumn* content = column();
    auto* link = new LinkButton(kelvo::tr("Investments"), ColorRole::accentText);
    link->setObjectName(QStringLiteral("analyticsInvestmentsLink"));
    link->onClick = [s = &store] { s->setScreen(Screen::investments); };
    content->add(header(kelvo::tr("Investments"), card.note, {link}));

    auto* block = new QWidget;
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    lines->addWidget(caption(card.caption));
    auto* value = new FittedLabel(card.value, Theme::amount(24, QFont::Medium), ColorRole::textPrimary, block);
    // The chip joins the line only when the model gives one; otherwise the value stands alone.
    std::vector<QWidget*> valueLine{value};
    if (card.chip) valueLine.push_back(new ChipLabel(*card.chip));
    lines->addWidget(line(valueLine, 10));
    content->add(block);

    auto* figures = new QWidget;
    auto* stack = new QVBoxLayout(figures);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    for (const InvestmentsCardModel::Line& item : card.lines) stack->addWidget(new FigureLine(item));
    content->add(figures);
    content->add(footnote(kelvo::tr("Kept out of every figure on this page: they measure the business itself.")));
    content->finish();
}

BlankAnalytics::BlankAnalytics(AppStore& store, QWidget* parent) : CardFrame(4, parent) {
    setObjectName(QStringLiteral("analyticsBlank"));
    layout()->setContentsMargins(12, 20, 12, 20);
    setMaximumWidth(560);
    CardColumn* content = column();
    auto* heading = TextLabel::made(Theme::system(15, QFont::DemiBold), ColorRole::textPrimary,
                                    kelvo::tr("Analytics fills in as you book"), nullptr, true);
    heading->keepLeading(Qt::AlignTop);
    content->add(heading);
    auto* intro = TextLabel::made(
        Theme::uiSmall(), ColorRole::textSecondary,
        kelvo::tr("Nothing is booked in %@ yet. Each part of this page starts from something you add:",
                  QString::fromStdString(store.workspace().name)),
        nullptr, true);
    intro->keepLeading(Qt::AlignTop);
    content->add(intro, 0, 10);

    // The three actions copy this pointer. They outlive the constructor, so capturing the local
    // itself by reference would leave them with a dead variable.
    AppStore* s = &store;
    struct Step {
        QString title;
        QString note;
        const char* button; ///< the button's English key
        const char* name;
        std::function<void()> action;
    };
    // Titles and notes are translated here, while a button's text is still a key when it is handed
    // to the button. The entry step has to stay first, because the loop below marks the front step
    // for BooksLock, whichever step that is.
    const std::array<Step, 3> steps{{
        {kelvo::tr("Book income and expenses"), kelvo::tr("Revenue, profit and costs by month"), textKey("New transaction"),
         "analyticsBlankEntry", [s] { s->setSheet(EditorSheet(sheets::Entry{})); }},
        {kelvo::tr("Add a recurring item"), kelvo::tr("Splits revenue into recurring and one-off"), textKey("Recurring"),
         "analyticsBlankRecurring", [s] { s->setScreen(Screen::recurring); }},
        {kelvo::tr("Add a bank account"), kelvo::tr("Cash, net cash flow, burn and runway"), textKey("Banking"),
         "analyticsBlankBanking", [s] { s->setScreen(Screen::banking); }},
    }};
    std::vector<QWidget*> rows;
    // Steps are taken by reference because the test at the foot of the loop compares addresses.
    // With a copy, no step would match the front one and its row would go unmarked.
    for (const Step& step : steps) {
        auto* row = new LinkRow(54, step.action);
        row->padVertically(5);
        row->setObjectName(QString::fromLatin1(step.name));
        row->line()->addWidget(titled(step.title, step.note), 1);
        row->line()->addSpacing(8);
        auto* button = new HeaderButton(HeaderButton::Kind::primary);
        button->setProps({QString::fromLatin1(step.button), std::nullopt, ColorRole::systemBlue, ColorRole::white, false, true});
        // Row and button get the same action, so a click on either does the same thing.
        button->onClick = step.action;
        row->line()->addWidget(button);
        // The first step records an entry (its row and its button); the others go to their screens.
        if (&step == &steps.front()) BooksLock::mark(row);
        rows.push_back(row);
    }
    content->addRows(rows);
}

} // namespace kelvo

#include "moc_InvestmentsCard.cpp"
