/*
 * Lays out the page for books without a scenario: a heading, three starter cards, a question field
 * and a blank start. Nothing here changes the books. A click on a card turns the books last given
 * to setBooks into a ready-made Scenario through ScenarioModel and passes it to onStart, while the
 * field and the blank link leave through onAsk and onBlank. setBooks also decides whether the
 * client card can be used, so it has to run before the cards can start anything.
 */
#include "app/views/planner/ScenarioStarters.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/ScenarioModel.h"
#include "core/base/TextKey.h"

namespace kelvo {

/// One starter: symbol, title, text and footer on a card surface; the whole card is a button.
class StarterCard : public KitButton {
public:
    // The height follows the width through hasHeightForWidth and heightForWidth, so a layout can
    // make the card taller when a narrow column wraps the text onto more lines; 132 is the floor
    // in either case.
    StarterCard(QString symbol, QString title, QString text, QWidget* parent)
        : KitButton(parent), symbol_(std::move(symbol)), title_(std::move(title)), text_(std::move(text)) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setMinimumHeight(132);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(title_);
        Painting::followTheme(this);
    }
    // A repaint is enough here: heightForWidth counts a fixed 16-point line for the footer
    // whatever its words, so a new footer never changes the card's size.
    void setFooter(QString footer) {
        footer_ = std::move(footer);
        update();
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // Adds up the same offsets paintEvent draws with: 16 + 16 + 6 + 18 + 6 = 62 down to the text,
    // then 10 + 16 + 16 = 42 below it. A text 30 high gives 134, while one 15 high gives 119 and
    // is raised to 132. The 1000 is just room for the text to wrap in. Change an offset here and
    // in paintEvent together, or the text runs into the footer.
    [[nodiscard]] int heightForWidth(int width) const override {
        const QFontMetricsF metrics(Theme::uiSmall());
        const double text = metrics.boundingRect(QRectF(0, 0, width - 32, 1000), Qt::TextWordWrap, text_).height();
        return std::max(132, static_cast<int>(16 + 16 + 6 + 18 + 6 + text + 10 + 16 + 16));
    }
    [[nodiscard]] QSize sizeHint() const override { return {240, heightForWidth(240)}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        // The surface is drawn before the opacity drops, so a disabled card keeps a solid
        // background and just its contents fade. It also shows no hover.
        CardPaint::surface(painter, QRectF(rect()), underMouse() && isEnabled());
        if (!isEnabled()) painter.setOpacity(0.55);
        // The places below are written for a left-to-right card; the mirror turns them round for
        // right-to-left layouts.
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        RowPaint::symbol(painter, m.at(16, 16, 16, 16), symbol_, 13, ColorRole::textSecondary, layoutDirection(),
                         devicePixelRatioF());
        RowPaint::line(painter, m.at(16, 38, width() - 32, 18), title_, Theme::uiMedium(), ColorRole::textPrimary);
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textSecondary));
        // The text area ends at height() - 36, four points above the footer line that starts at
        // height() - 32.
        Painting::drawText(painter, m.at(16, 62, width() - 32, height() - 62 - 36),
                           Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap, text_);
        const QFont footer = Theme::system(12, QFont::Medium);
        // The footer is measured so that the chevron can follow its last letter: a footer 100 wide
        // puts the chevron at 16 + 100 + 4 = 120.
        const double w = RowPaint::width(footer, footer_);
        RowPaint::line(painter, m.at(16, height() - 32, w, 16), footer_, footer, ColorRole::accentText);
        RowPaint::symbol(painter, m.at(16 + w + 4, height() - 32, 10, 16), QStringLiteral("chevron.forward"), 9,
                         ColorRole::accentText, layoutDirection(), devicePixelRatioF());
    }

private:
    QString symbol_;
    QString title_;
    QString text_;
    QString footer_;
};

namespace {

// The ask field's frame: a rounded surface with a border, around the symbol, field and button.
class AskFrame : public QWidget {
public:
    explicit AskFrame(QWidget* parent) : QWidget(parent) {
        setFixedHeight(38);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border),
                             1);
    }
};

// The round badge over the heading.
class Badge : public QWidget {
public:
    explicit Badge(QWidget* parent) : QWidget(parent) {
        setFixedSize(40, 40);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgHover));
        painter.drawEllipse(QRectF(rect()));
        RowPaint::symbol(painter, QRectF(rect()), QStringLiteral("arrow.triangle.branch"), 15, ColorRole::textSecondary,
                         layoutDirection(), devicePixelRatioF());
    }
};

} // namespace

ScenarioStarters::ScenarioStarters(AppStore&, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plannerStarters"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(40, 40, 40, 40);
    // The body's stretch of 100 against 1 on either side gives it nearly all the width until it
    // reaches its maximum of 820; from there the two side stretches share the rest and keep it
    // centred. In a page 1080 wide, the margins leave 1000 and the stretches share 180.
    outer->addStretch(1);
    auto* body = new QWidget(this);
    body->setMaximumWidth(820);
    outer->addWidget(body, 100);
    outer->addStretch(1);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new Badge(body), 0, Qt::AlignHCenter);
    auto* heading = TextLabel::made(Theme::system(18, QFont::DemiBold), ColorRole::textPrimary,
                                    kelvo::tr("Try a what-if before you decide"), body);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading, 0, Qt::AlignHCenter);
    auto* lead = TextLabel::made(Theme::ui(), ColorRole::textSecondary,
                                 kelvo::tr("A scenario is your forecast plus the changes you pick: a hire, a client leaving, a price rise. Your books never change."),
                                 body, true);
    lead->setAlignment(Qt::AlignCenter);
    // A wrapped text's height depends on its width, so the width is fixed first and the height for
    // that same width is then reserved. The two 520s have to change together, or lines are cut off
    // or a gap is left.
    lead->setFixedWidth(520);
    lead->setMinimumHeight(lead->heightForWidth(520));
    column->addWidget(lead, 0, Qt::AlignHCenter);

    auto* cards = new QHBoxLayout;
    cards->setSpacing(16);
    hire_ = new StarterCard(QStringLiteral("person.badge.plus"), kelvo::tr("Hire someone"),
                            kelvo::tr("A monthly cost from a start month, plus a one-time setup cost."), body);
    hire_->setObjectName(QStringLiteral("plannerStarterHire"));
    BooksLock::mark(hire_);
    hire_->setFooter(kelvo::tr("Start with 2 changes"));
    // This card gets no footer here, since its words depend on whether the books have an income
    // item to stop; setBooks sets them.
    client_ = new StarterCard(QStringLiteral("person.badge.minus"), kelvo::tr("A client leaves"),
                              kelvo::tr("Stop a recurring income item from the month you choose."), body);
    client_->setObjectName(QStringLiteral("plannerStarterClient"));
    BooksLock::mark(client_);
    raise_ = new StarterCard(QStringLiteral("chart.line.uptrend.xyaxis"), kelvo::tr("Raise prices"),
                             kelvo::tr("Grow all income by a percentage from a month on."), body);
    raise_->setObjectName(QStringLiteral("plannerStarterRaise"));
    BooksLock::mark(raise_);
    raise_->setFooter(kelvo::tr("Start with 1 change"));
    // Equal stretches give the cards the same share of the width, and the top alignment lets each
    // keep its own height instead of growing to the tallest.
    for (StarterCard* card : {hire_, client_, raise_}) cards->addWidget(card, 1, Qt::AlignTop);
    column->addLayout(cards);
    // Both checks are made at click time: books_ is null until setBooks runs, and the owner may
    // set onStart after construction.
    hire_->onClick = [this] {
        if (books_ && onStart) onStart(ScenarioModel::hireStarter(*books_));
    };
    client_->onClick = [this] {
        if (!books_ || !onStart) return;
        // The starter can come back empty when there is no income item to stop; then nothing is
        // started, whatever the card's enabled state.
        if (std::optional<Scenario> scenario = ScenarioModel::clientStarter(*books_)) onStart(std::move(*scenario));
    };
    raise_->onClick = [this] {
        if (books_ && onStart) onStart(ScenarioModel::raiseStarter(*books_));
    };

    auto* askRow = new QHBoxLayout;
    askRow->setSpacing(12);
    auto* frame = new AskFrame(body);
    auto* inside = new QHBoxLayout(frame);
    inside->setContentsMargins(12, 0, 12, 0);
    inside->setSpacing(8);
    auto* sparkles = new IconLink(frame);
    sparkles->setProps({QString(), QStringLiteral("sparkles"), false, Theme::ui(), ColorRole::info});
    // The symbol is decoration without a click handler, so Tab passes it and goes to the field.
    sparkles->setFocusPolicy(Qt::NoFocus);
    inside->addWidget(sparkles);
    // A bare line edit: the frame around the row is the field's outline.
    question_ = new QLineEdit(frame);
    question_->setObjectName(QStringLiteral("plannerAskField"));
    question_->setFrame(false);
    question_->setFont(Theme::ui());
    question_->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; }"));
    question_->setPlaceholderText(kelvo::tr("“What if Acme leaves in April and we hire one designer?”"));
    // Return in the field and the "Ask AI" link take the same path through send().
    connect(question_, &QLineEdit::returnPressed, this, [this] { send(); });
    inside->addWidget(question_, 1);
    auto* ask = new IconLink(frame);
    ask->setObjectName(QStringLiteral("plannerAskSend"));
    ask->setProps({kelvo::tr("Ask AI"), std::nullopt, false, Theme::system(12, QFont::Medium), ColorRole::info});
    ask->onClick = [this] { send(); };
    inside->addWidget(ask);
    askRow->addWidget(frame, 1);
    auto* blank = new IconLink(body);
    blank->setObjectName(QStringLiteral("plannerStartBlank"));
    blank->setProps({kelvo::tr("Start blank"), QStringLiteral("plus"), false, Theme::system(12, QFont::Medium),
                     ColorRole::accentText});
    // A blank start needs nothing from the books, so unlike the cards it works before setBooks has
    // run.
    blank->onClick = [this] {
        if (onBlank) onBlank();
    };
    askRow->addWidget(blank);
    column->addLayout(askRow);
    column->addStretch(1);
}

// Needs non-null books, as they are read at once. The same candidate test sets both the client
// card's state and its footer, so a disabled card also says why. Call it again whenever the books
// change, or the card keeps the old answer.
void ScenarioStarters::setBooks(std::shared_ptr<const PlannerBooks> books) {
    books_ = std::move(books);
    const bool hasCandidate = ScenarioModel::candidate(*books_) != nullptr;
    client_->setEnabled(hasCandidate);
    client_->setFooter(hasCandidate ? kelvo::tr("Start with 1 change") : kelvo::tr("No recurring income yet"));
}

// The text goes to askRequest as typed, blank included, so wording the request is left to
// ScenarioModel. The field keeps its text afterwards.
void ScenarioStarters::send() {
    if (onAsk) onAsk(ScenarioModel::askRequest(question_->text()));
}

} // namespace kelvo

#include "moc_ScenarioStarters.cpp"
