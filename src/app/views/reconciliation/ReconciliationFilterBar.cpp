/*
 * Draws the bar above the start cards or the statement list and passes what the user does in it
 * back to the page. setProps takes the whole picture at each render: it fills the account picker,
 * then shows one of two sets of parts, depending on whether a statement text was given. Picks,
 * clicks and edits call the matching std::function member; the page changes its state and answers
 * with new props.
 */
#include "app/views/reconciliation/ReconciliationFilterBar.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// A symbol and a one-line text in one colour: the account's state, or the statement chip on
// the hover fill.
class SymbolText : public QWidget {
public:
    // The flag is fixed for the widget's life and decides height, width policy, font, padding and
    // fill. A chip keeps the width sizeHint asks for, while the state text may be squeezed or
    // stretched by the layout.
    SymbolText(bool chip, QWidget* parent) : QWidget(parent), chip_(chip) {
        setFixedHeight(chip ? 28 : 20);
        setSizePolicy(chip ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    // Hides QWidget::show(), so visibility goes through setVisible. The width depends on the text,
    // hence updateGeometry: without it the layout would go on using the width of the text before.
    void show(const QString& symbol, const QString& text, ColorRole role) {
        symbol_ = symbol;
        text_ = text;
        role_ = role;
        setAccessibleName(text);
        updateGeometry();
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Rounded up so that a fraction of a pixel doesn't cut the text. With a symbol side of 16
        // and a text 100 wide, a chip asks for 20 + 16 + 6 + 100 + 1 = 143 and the state text,
        // without padding, for 123.
        return {static_cast<int>(std::ceil(padding() * 2 + side() + 6 + RowPaint::width(font(), text_) + 1)), height()};
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        // A chip can't shrink below its full text. The state text can, down to the symbol and 20
        // more, so a long one doesn't widen the bar.
        return chip_ ? sizeHint() : QSize(static_cast<int>(side()) + 20, height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (chip_) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgHover), {}, 0);
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        RowPaint::symbol(painter, m.at(padding(), 0, side(), height()), symbol_, 11, role_, layoutDirection(),
                         devicePixelRatioF());
        // Must add up as sizeHint does. A chip 143 wide with a symbol side of 16 starts its text
        // at 32 and leaves 143 - 32 - 10 = 101 for it. In a widget narrower than the symbol and
        // gap the difference goes below zero, so it is held at 0.
        const double x = padding() + side() + 6;
        RowPaint::line(painter, m.at(x, 0, std::max(0.0, width() - x - padding()), height()), text_, font(), role_);
    }

private:
    // Hides QWidget::font(): measuring in sizeHint and drawing in paintEvent both use this one, so
    // they can't drift apart, and a font set on the widget has no effect on them.
    [[nodiscard]] QFont font() const { return chip_ ? Theme::system(12, QFont::Medium) : Theme::uiSmall(); }
    [[nodiscard]] double padding() const { return chip_ ? 10 : 0; }
    [[nodiscard]] static double side() { return Icons::pixelsForPoints(11); }
    bool chip_;
    QString symbol_;
    QString text_;
    ColorRole role_ = ColorRole::textTertiary;
};

// The summary button: 30 by 28 with an outline, the list symbol on the active fill while the
// summary shows, else the sidebar symbol on the elevated fill.
class SummaryToggle : public KitButton {
public:
    explicit SummaryToggle(QWidget* parent) : KitButton(parent) {
        setFixedSize(30, 28);
        Painting::followTheme(this);
    }
    void show(bool shown) {
        shown_ = shown;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Goes first, so that it reaches both the box and the symbol drawn after it.
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6,
                             Theme::color(shown_ ? ColorRole::bgActive : ColorRole::bgElevated),
                             Theme::color(ColorRole::border), 1);
        RowPaint::symbol(painter, QRectF(rect()), shown_ ? QStringLiteral("list.bullet") : QStringLiteral("sidebar.right"),
                         12, shown_ ? ColorRole::textPrimary : ColorRole::textSecondary, layoutDirection(),
                         devicePixelRatioF());
    }

private:
    bool shown_ = false;
};

} // namespace

ReconciliationFilterBar::ReconciliationFilterBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reconciliationFilterBar"));
    setFixedHeight(46);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->setSpacing(8);
    picker_ = new ASelect(this);
    picker_->setObjectName(QStringLiteral("accountPicker"));
    picker_->setAccessibleName(kelvo::tr("Account"));
    picker_->setMaximumWidth(280);
    picker_->onPick = selectPick<Uuid>([this](const Uuid& id) {
        // Looked up when the pick happens, so the page may set its callbacks after building the
        // bar. The test is needed because calling an empty std::function throws; the other
        // callbacks do the same.
        if (onAccount) onAccount(id);
    });
    layout->addWidget(picker_);
    currencies_ = new Tabs(this);
    currencies_->setObjectName(QStringLiteral("currencySwitch"));
    currencies_->onSelect = [this](const QString& code) {
        if (onCurrency) onCurrency(CurrencyCode(code.toUpper().toStdString()));
    };
    layout->addWidget(currencies_);
    // The header knows status_, chip_ and summary_ by their base classes only, as their own
    // classes are local to this source. The static_casts in setProps rely on the types created
    // here.
    status_ = new SymbolText(false, this);
    status_->setObjectName(QStringLiteral("accountStatus"));
    // The state text, the search and the spacer each stretch by 1. setProps keeps at least one of
    // them visible in every combination, so something takes up the free width.
    layout->addWidget(status_, 1);
    chip_ = new SymbolText(true, this);
    chip_->setObjectName(QStringLiteral("statementChip"));
    layout->addWidget(chip_);
    search_ = new SearchField(this);
    search_->setObjectName(QStringLiteral("statementSearch"));
    search_->onEdited = [this](const QString& text) {
        if (onQuery) onQuery(text);
    };
    layout->addWidget(search_, 1);
    spacer_ = new QWidget(this);
    spacer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(spacer_, 1);
    summary_ = new SummaryToggle(this);
    summary_->setObjectName(QStringLiteral("summaryToggle"));
    summary_->onClick = [this] {
        if (onToggleSummary) onToggleSummary();
    };
    layout->addWidget(summary_);
    Painting::followTheme(this);
}

void ReconciliationFilterBar::setProps(FilterBarProps props) {
    props_ = std::move(props);
    picker_->setProps({selectOptions(props_.accounts), props_.account ? QVariant::fromValue(*props_.account) : QVariant(),
                       QStringLiteral("Choose…"), props_.accountSymbol, false, 400, 1, std::nullopt});
    // The statement text alone tells whether a session is open. It also guards the dereference
    // further down, so the chip, search and summary button are filled only when it is there.
    const bool session = props_.statement.has_value();
    picker_->setMinimumWidth(props_.compact ? 150 : 120);
    // The picker shares the free width while there is no session and gives it up to the search
    // during one. The cast holds because the constructor installs a QHBoxLayout.
    static_cast<QHBoxLayout*>(layout())->setStretchFactor(picker_, session ? 0 : 1);
    currencies_->setVisible(props_.currencies.size() >= 2);
    // With no or one currency the hidden tabs keep their old items, which does no harm as they are
    // filled again before they show.
    if (props_.currencies.size() >= 2) {
        Tabs::Props tabs;
        for (const CurrencyCode& code : props_.currencies) tabs.items.push_back(QString::fromStdString(code.rawValue()));
        tabs.selection = QString::fromStdString(props_.currency.rawValue());
        currencies_->setProps(tabs);
    }
    status_->setVisible(!session && props_.status.has_value());
    // A folded search leaves the rest of the bar empty after it.
    spacer_->setVisible((!session && !props_.status) || (session && props_.compact));
    if (props_.status)
        static_cast<SymbolText*>(status_)->show(props_.status->symbol, props_.status->text, props_.status->color);
    chip_->setVisible(session);
    search_->setVisible(session);
    summary_->setVisible(session && props_.compact);
    if (session) {
        static_cast<SymbolText*>(chip_)->show(QStringLiteral("calendar"), kelvo::tr("Statement · %@", *props_.statement),
                                            ColorRole::textSecondary);
        search_->setProps({props_.query, QString::fromUtf8(textKey("Search memo, number or amount")), props_.compact, true});
        static_cast<SummaryToggle*>(summary_)->show(props_.showsSummary);
        iconHelp(summary_, props_.showsSummary ? kelvo::tr("List") : kelvo::tr("Show summary"));
    }
}

void ReconciliationFilterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
}

} // namespace kelvo

#include "moc_ReconciliationFilterBar.cpp"
