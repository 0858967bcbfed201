/*
 * Builds a card of symbol, title, message and two buttons once, in the constructor, with a list
 * box below them that starts hidden. setCandidates() fills that box with one line per account,
 * rebuilding the lines when the accounts change, and hides it when there are none. Clicks go out
 * through onPrimary, onSecondary and onMark, which are looked up at the click, so an owner can set
 * them after construction and an unset one does nothing.
 */
#include "app/views/kit/layout/FirstRunCard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

namespace {

// The round tile with the card's symbol: 44 across, on the hover fill with an outline.
class RoundTile : public QWidget {
public:
    RoundTile(QString symbol, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)) {
        setFixedSize(44, 44);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::color(ColorRole::border), 1));
        painter.setBrush(Theme::color(ColorRole::bgHover));
        // Drawn half a pixel in on each side, so the outline, 1 wide, lies inside the 44 square
        // instead of being cut at its edge: the ellipse is 43 across.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        RowPaint::symbol(painter, QRectF(rect()), symbol_, 16, ColorRole::textSecondary, layoutDirection(),
                         devicePixelRatioF());
    }

private:
    QString symbol_;
};

// The list box, clipped to corners of 8, and its lines with their bottom hairline.
class ListBox : public QWidget {
public:
    explicit ListBox(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border),
                             1);
    }
};
// One line of the list box: the header, which has no symbol, or an account. It paints only the
// symbol and the hairline; the texts are children placed by a layout on it, whose margins must
// leave the symbol's room free.
class ListLine : public QWidget {
public:
    ListLine(std::optional<QString> symbol, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)) {
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
        if (!symbol_) return;
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        // The top of 8 matches the top margin of the account rows, so the symbol starts level with
        // the title.
        RowPaint::symbol(painter, m.at(12, 8, 14, 18), *symbol_, 12, ColorRole::textTertiary, layoutDirection(),
                         devicePixelRatioF());
    }

private:
    std::optional<QString> symbol_;
};

// A row giving `widget` all the width up to its maximum, centred: a wrapping text then takes
// the height its width needs.
QHBoxLayout* centred(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    // The stretch of 1000 against 1 on each side gives the widget nearly the whole row until its
    // maximum width stops it; what is left is split evenly. With a maximum of 420 in a row of 800,
    // 190 stays free on each side.
    row->addWidget(widget, 1000);
    row->addStretch(1);
    return row;
}

} // namespace

FirstRunCard::FirstRunCard(Look look, QWidget* parent) : QWidget(parent), look_(std::move(look)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, look_.topInset, 24, 24);
    column->setSpacing(12);
    column->addWidget(new RoundTile(look_.symbol, this), 0, Qt::AlignHCenter);
    auto* title = new TextLabel(Theme::system(15, QFont::DemiBold), ColorRole::textPrimary, this);
    title->setText(look_.title);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* message = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
    message->setWraps(true);
    message->setAlignment(Qt::AlignCenter);
    message->setMaximumWidth(look_.messageWidth);
    message->setText(look_.message);
    column->addLayout(centred(message));
    column->addSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* primary = new HeaderButton(HeaderButton::Kind::primary, this);
    primary->setObjectName(look_.primaryName);
    BooksLock::mark(primary);
    primary->setProps(look_.primary);
    primary->onClick = [this] {
        if (onPrimary) onPrimary();
    };
    auto* secondary = new HeaderButton(HeaderButton::Kind::secondary, this);
    secondary->setObjectName(look_.secondaryName);
    BooksLock::mark(secondary, look_.secondaryChangesBooks);
    secondary->setProps(look_.secondary);
    secondary->onClick = [this] {
        if (onSecondary) onSecondary();
    };
    buttons->addStretch(1);
    buttons->addWidget(primary);
    buttons->addWidget(secondary);
    buttons->addStretch(1);
    column->addLayout(buttons);

    list_ = new ListBox(this);
    list_->setObjectName(QStringLiteral("markAsBankCard"));
    list_->setMaximumWidth(look_.listWidth);
    auto* listColumn = new QVBoxLayout(list_);
    // One pixel on each side keeps the lines off the outline that ListBox paints.
    listColumn->setContentsMargins(1, 1, 1, 1);
    listColumn->setSpacing(0);
    auto* headerLine = new ListLine(std::nullopt, list_);
    auto* headerLayout = new QHBoxLayout(headerLine);
    headerLayout->setContentsMargins(12, 9, 12, 9);
    auto* header = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, headerLine);
    header->setWraps(true);
    header->setText(look_.listHeader);
    headerLayout->addWidget(header, 1);
    listColumn->addWidget(headerLine);
    // The account lines have a layout of their own, so setCandidates() can empty it without
    // touching the header line above.
    rows_ = new QVBoxLayout;
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    listColumn->addLayout(rows_);
    // The column adds its own spacing of 12 before the list, so only the rest goes in here: 28 -
    // 12 = 16 by default.
    column->addSpacing(look_.listGap - 12);
    column->addLayout(centred(list_));
    column->addStretch(1);
    list_->hide();
}

void FirstRunCard::setCandidates(std::vector<Candidate> candidates) {
    // Equal accounts are skipped only while the list is in sight or there is nothing to list.
    // isVisible() is also false while the card itself is hidden, so the lines are then built
    // again.
    if (candidates == candidates_ && (list_->isVisible() || candidates_.empty())) return;
    candidates_ = std::move(candidates);
    // takeAt() hands the item over to the caller and leaves its widget alive, so both are deleted;
    // the labels and the button go with their line.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Candidate& candidate : candidates_) {
        auto* line = new ListLine(look_.rowSymbol, list_);
        auto* row = new QHBoxLayout(line);
        // A layout's margins are not mirrored: the symbol's room goes on the side it is drawn.
        const int symbolSide = look_.rowSymbol ? 12 + 14 + 10 : 12;
        const bool rightToLeft = line->layoutDirection() == Qt::RightToLeft;
        row->setContentsMargins(rightToLeft ? 12 : symbolSide, 8, rightToLeft ? symbolSide : 12, 8);
        row->setSpacing(12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* name = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, line);
        name->setWraps(true);
        name->setText(candidate.title);
        auto* detail = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, line);
        detail->setElide(Qt::ElideRight);
        detail->setText(candidate.subtitle);
        texts->addWidget(name);
        texts->addWidget(detail);
        row->addLayout(texts, 1);
        auto* button = new StyledButton(line);
        button->setObjectName(QStringLiteral("markAsBank"));
        button->setProps({look_.markTitle});
        BooksLock::mark(button);
        const Uuid id = candidate.id;
        button->onClick = [this, id] {
            if (onMark) onMark(id);
        };
        row->addWidget(button, 0, Qt::AlignVCenter);
        rows_->addWidget(line);
    }
    list_->setVisible(!candidates_.empty());
}

} // namespace kelvo

#include "moc_FirstRunCard.cpp"
