/*
 * Builds what the goals page shows in place of goal rows: an introduction with buttons and starter
 * goals, and the content of the card whose targets are all met. Both lay out their children once,
 * in the constructor; after that only the starter goals change, through setSuggestions. Clicks in
 * the introduction go straight to the store as an editor sheet, while the all-met widget hands its
 * click to whoever set onNext.
 */
#include "app/views/goals/GoalsEmpty.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/goals/GoalParts.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// A symbol alone, at a given size and colour, optionally in a filled circle.
class SymbolView : public QWidget {
public:
    // The disc is drawn only when a colour role is given for it: the introduction passes
    // std::nullopt for a bare symbol, the all-met row passes positiveSubtle. One side serves as
    // width and height, so the ellipse over rect() is a true circle.
    SymbolView(QString symbol, double points, ColorRole role, std::optional<ColorRole> circle, int side, QWidget* parent)
        : QWidget(parent), symbol_(std::move(symbol)), points_(points), role_(role), circle_(circle) {
        setFixedSize(side, side);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (circle_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(*circle_));
            painter.drawEllipse(QRectF(rect()));
        }
        RowPaint::symbol(painter, QRectF(rect()), symbol_, points_, role_, layoutDirection(), devicePixelRatioF());
    }

private:
    QString symbol_;
    double points_;
    ColorRole role_;
    std::optional<ColorRole> circle_;
};

class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::border));
    }
};

// Wrapping is off unless asked for: headings stay on one line, and the two longer texts pass true.
TextLabel* text(const QFont& font, ColorRole role, const QString& value, QWidget* parent, bool wraps = false) {
    TextLabel* made = TextLabel::made(font, role, value, parent, wraps);
    made->keepLeading(Qt::AlignTop);
    return made;
}

} // namespace

EmptyGoals::EmptyGoals(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("goalsEmpty"));
    setMaximumWidth(560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(16);
    column->addWidget(new SymbolView(QStringLiteral("target"), 18, ColorRole::textSecondary, std::nullopt, 22, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(text(Theme::system(16, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("Set your first goal"), this));
    TextLabel* explanation = text(
        Theme::uiSmall(), ColorRole::textSecondary,
        kelvo::tr("A target is a number to reach by a date, like %@ MRR by June. A guardrail is a line you don’t want to "
                  "cross, like cash covering 6 months of costs. Kelvo checks both against your books every day.",
                  exampleTarget(Decimal(25000), store_.workspace().reporting)),
        this, true);
    texts->addWidget(explanation);
    column->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* newTarget = new HeaderButton(HeaderButton::Kind::primary, this);
    newTarget->setObjectName(QStringLiteral("goalsNewTarget"));
    BooksLock::mark(newTarget);
    newTarget->setProps({QString::fromUtf8(textKey("New target")), QStringLiteral("flag"), ColorRole::systemBlue,
                         ColorRole::white});
    // The blank goal is built inside the click, so it starts from the store's date at that moment,
    // not from the date on which the page was made. Capturing this holds because the button is a
    // child of this widget and is destroyed with it.
    newTarget->onClick = [this] {
        store_.setSheet(EditorSheet{sheets::EditGoal{GoalsPage::blank(Goal::Kind::target, store_.today())}});
    };
    buttons->addWidget(newTarget);
    auto* newGuardrail = new HeaderButton(HeaderButton::Kind::secondary, this);
    newGuardrail->setObjectName(QStringLiteral("goalsNewGuardrail"));
    BooksLock::mark(newGuardrail);
    newGuardrail->setProps({QString::fromUtf8(textKey("New guardrail")), QStringLiteral("shield")});
    newGuardrail->onClick = [this] {
        store_.setSheet(EditorSheet{sheets::EditGoal{GoalsPage::blank(Goal::Kind::guardrail, store_.today())}});
    };
    buttons->addWidget(newGuardrail);
    buttons->addStretch(1);
    column->addLayout(buttons);
    divider_ = new Divider(this);
    column->addWidget(divider_);
    auto* suggestions = new QVBoxLayout;
    suggestions->setSpacing(4);
    heading_ = text(Theme::system(12, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("Or start from your books"), this);
    suggestions->addWidget(heading_);
    list_ = new GoalLinkList(this);
    list_->setObjectName(QStringLiteral("goalsSuggestions"));
    BooksLock::mark(list_);
    // The click arrives as an index into suggestions_, which setSuggestions keeps in the same
    // order as the rows. An index without a suggestion does nothing: with three suggestions, index
    // 3 is ignored.
    list_->onClick = [this](std::size_t index) {
        if (index < suggestions_.size()) store_.setSheet(EditorSheet{sheets::EditGoal{suggestions_[index].goal}});
    };
    suggestions->addWidget(list_);
    column->addLayout(suggestions);
}

// Keeps the suggestions as well as showing them, because the click handler later takes the whole
// goal from suggestions_ by index; the two must be replaced together. With an empty list the
// divider, heading and list all hide, which leaves the introduction and its two buttons.
void EmptyGoals::setSuggestions(std::vector<GoalsPage::SuggestionView> suggestions) {
    suggestions_ = std::move(suggestions);
    std::vector<GoalLink> links;
    for (const GoalsPage::SuggestionView& view : suggestions_) links.push_back({view.symbol, view.title, view.sub, view.amount, true});
    list_->setRows(std::move(links));
    const bool any = !suggestions_.empty();
    divider_->setVisible(any);
    heading_->setVisible(any);
    list_->setVisible(any);
}

AllReached::AllReached(const GoalsPage::AllReachedView& view, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("goalsAllReached"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    row->addWidget(new SymbolView(QStringLiteral("party.popper"), 13, ColorRole::positive, ColorRole::positiveSubtle, 32, this),
                   0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(text(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("Every target is met"), this));
    texts->addWidget(text(Theme::uiSmall(), ColorRole::textSecondary, view.sentence, this, true));
    // The stretch of 1 gives the texts the spare width, which keeps the button at the trailing
    // edge.
    row->addLayout(texts, 1);
    if (view.offersNext) {
        auto* next = new HeaderButton(HeaderButton::Kind::secondary, this);
        next->setObjectName(QStringLiteral("goalsAllReachedNext"));
        BooksLock::mark(next);
        next->setProps({QString::fromUtf8(textKey("Set the next target")), QStringLiteral("plus")});
        // onNext is read at the click, so the owner may set it after construction. It is copied
        // into act first: the callable then stays alive for the whole call even if the handler
        // replaces onNext or destroys this widget. An empty one is skipped, since calling an empty
        // std::function throws.
        next->onClick = [this] {
            if (const std::function<void()> act = onNext) act();
        };
        row->addWidget(next, 0, Qt::AlignVCenter);
    }
}

} // namespace kelvo

#include "moc_GoalsEmpty.cpp"
