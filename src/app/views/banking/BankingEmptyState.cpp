#include "app/views/banking/BankingEmptyState.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/banking/BankingPaint.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

namespace {

// The round tile with the building symbol.
class IconTile : public QWidget {
public:
    explicit IconTile(QWidget* parent) : QWidget(parent) {
        setFixedSize(44, 44);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::color(ColorRole::border), 1));
        painter.setBrush(Theme::color(ColorRole::bgHover));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        BankingPaint::symbol(painter, QRectF(rect()), QStringLiteral("building.columns"), 16, ColorRole::textSecondary,
                             layoutDirection(), devicePixelRatioF());
    }
};

// The card of accounts to mark: surface, outline and corners of 8.
class MarkCard : public QWidget {
public:
    explicit MarkCard(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
    }
};

// A line of the card with its bottom hairline.
class CardLine : public QWidget {
public:
    explicit CardLine(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    }
};

// A row that gives `widget` all the width up to its maximum and centres it: a wrapping text
// then takes the height its width needs.
QHBoxLayout* centred(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(widget, 1000);
    row->addStretch(1);
    return row;
}

} // namespace

BankingEmptyState::BankingEmptyState(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("bankingEmpty"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24 + 160, 24, 24);
    column->setSpacing(12);
    column->addWidget(new IconTile(this), 0, Qt::AlignHCenter);
    auto* title = new TextLabel(Theme::system(15, QFont::DemiBold), ColorRole::textPrimary, this);
    title->setText(kelvo::tr("No bank, cash or card accounts yet"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* explanation = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
    explanation->setWraps(true);
    explanation->setAlignment(Qt::AlignCenter);
    explanation->setMaximumWidth(460);
    explanation->setText(kelvo::tr("Banking lists the accounts your money sits in, with their balances in every currency. "
                                   "Add one, then import its statements to bring in what happened."));
    column->addLayout(centred(explanation));
    column->addSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* add = new HeaderButton(HeaderButton::Kind::primary, this);
    add->setObjectName(QStringLiteral("emptyAddAccount"));
    add->setProps({QString::fromUtf8(textKey("Add account")), QStringLiteral("plus")});
    add->onClick = [this] { store_.setSheet(EditorSheet{sheets::BankAccount{std::nullopt}}); };
    auto* import = new HeaderButton(HeaderButton::Kind::secondary, this);
    import->setObjectName(QStringLiteral("emptyImport"));
    import->setProps({QString::fromUtf8(textKey("Import statement")), QStringLiteral("square.and.arrow.up")});
    import->onClick = [this] { store_.importStatement(std::nullopt); };
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(import);
    buttons->addStretch(1);
    column->addLayout(buttons);

    card_ = new MarkCard(this);
    card_->setObjectName(QStringLiteral("markAsBankCard"));
    card_->setMaximumWidth(520);
    auto* cardColumn = new QVBoxLayout(card_);
    cardColumn->setContentsMargins(1, 1, 1, 1);
    cardColumn->setSpacing(0);
    auto* headerLine = new CardLine(card_);
    auto* headerLayout = new QHBoxLayout(headerLine);
    headerLayout->setContentsMargins(12, 9, 12, 9);
    auto* header = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, headerLine);
    header->setWraps(true);
    header->setText(kelvo::tr("Or mark an account you already have · asset accounts in Cash and bank"));
    headerLayout->addWidget(header, 1);
    cardColumn->addWidget(headerLine);
    rows_ = new QVBoxLayout;
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    cardColumn->addLayout(rows_);
    column->addSpacing(36 - 12);
    column->addLayout(centred(card_));
    column->addStretch(1);
    card_->hide();
}

void BankingEmptyState::setCandidates(std::vector<BankingEmpty::Candidate> candidates) {
    if (candidates == candidates_ && (card_->isVisible() || candidates_.empty())) return;
    candidates_ = std::move(candidates);
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const BankingEmpty::Candidate& candidate : candidates_) {
        auto* line = new CardLine(card_);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(12, 8, 12, 8);
        row->setSpacing(12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* name = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, line);
        name->setWraps(true);
        name->setText(candidate.title);
        auto* detail = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, line);
        detail->setElide(Qt::ElideRight);
        detail->setText(candidate.detail);
        texts->addWidget(name);
        texts->addWidget(detail);
        row->addLayout(texts, 1);
        auto* button = new StyledButton(line);
        button->setObjectName(QStringLiteral("markAsBank"));
        button->setProps({QString::fromUtf8(textKey("Mark as bank"))});
        const Uuid id = candidate.id;
        button->onClick = [this, id] { mark(id); };
        row->addWidget(button, 0, Qt::AlignVCenter);
        rows_->addWidget(line);
    }
    card_->setVisible(!candidates_.empty());
}

void BankingEmptyState::mark(const Uuid& id) {
    const Account* account = store_.account(id);
    if (!account) return;
    const Account marked = BankingEmpty::markedAsBank(*account);
    store_.perform(QStringLiteral("Couldn’t save the account"), [marked](Workspace& books) { save(books, marked); });
}

} // namespace kelvo

#include "moc_BankingEmptyState.cpp"
