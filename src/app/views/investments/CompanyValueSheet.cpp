#include "app/views/investments/CompanyValueSheet.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

/// A check box whose label wraps within the form's column, the whole line toggling: on one line
/// a long label (in a long language) would push the value card out of the sheet.
class CompanyValueCheck : public TappableRow {
public:
    explicit CompanyValueCheck(QWidget* parent) : TappableRow(parent) {
        setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        box_ = new Toggle(Toggle::Style::checkbox, this);
        box_->setFixedWidth(14);
        box_->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(box_, 0, Qt::AlignTop);
        label_ = TextLabel::made(Theme::ui(), ColorRole::textPrimary, QString(), this, true);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(label_, 1);
        onClick = [this] {
            if (onToggle) onToggle(!on_); // may rebuild the sheet
        };
    }
    void setProps(const QString& label, bool on) {
        on_ = on;
        box_->setProps({QString(), on, true});
        label_->setText(label);
        setAccessibleName(label);
        setCheckable(true);
        setChecked(on);
    }
    std::function<void(bool)> onToggle;

private:
    Toggle* box_ = nullptr;
    TextLabel* label_ = nullptr;
    bool on_ = false;
};

/// One basis the value is worked out from: a radio mark, its title and what it stands for.
class BasisRow : public TappableRow {
public:
    BasisRow(QString title, QString detail, QWidget* parent)
        : TappableRow(parent), title_(std::move(title)), detail_(std::move(detail)) {
        setFixedHeight(36);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(title_);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setLayoutDirection(layoutDirection());
        const bool chosen = isChecked();
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(chosen ? ColorRole::accentSubtle : ColorRole::bgSurface),
                             Theme::color(chosen ? ColorRole::accentMark : ColorRole::border), 1);
        const QPixmap mark = Painting::symbol(this, chosen ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"),
                                              13, Icons::Weight::regular,
                                              chosen ? ColorRole::accentMark : ColorRole::textTertiary);
        const QSizeF size = mark.deviceIndependentSize();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        painter.drawPixmap(QPointF(rtl ? width() - 12 - size.width() : 12, (height() - size.height()) / 2), mark);
        // The title takes what it needs, the detail the rest of the line, cut short when it
        // doesn't fit; rectangles are laid out from the leading edge.
        const auto fromLeading = [this, rtl](double x, double w) {
            return QRectF(rtl ? width() - x - w : x, 0, std::max(0.0, w), height());
        };
        const QFont titleFont = chosen ? Theme::uiMedium() : Theme::ui();
        const double titleWidth = std::min<double>(Painting::textWidth(titleFont, title_), width() - 34 - 12);
        painter.setFont(titleFont);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, fromLeading(34, titleWidth), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetrics(titleFont).elidedText(title_, Qt::ElideRight, static_cast<int>(titleWidth)));
        const double detailStart = 34 + titleWidth + 16;
        const double detailWidth = width() - 12 - detailStart;
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, fromLeading(detailStart, detailWidth), Qt::AlignTrailing | Qt::AlignVCenter,
                           QFontMetrics(Theme::uiSmall())
                               .elidedText(detail_, Qt::ElideRight, static_cast<int>(std::max(0.0, detailWidth))));
    }

private:
    QString title_;
    QString detail_;
};

/// A multiple offered in one click ("3×").
class MultipleChip : public TappableRow {
public:
    MultipleChip(QString text, QWidget* parent) : TappableRow(parent), text_(std::move(text)) {
        setFixedHeight(28);
        setFixedWidth(Painting::textWidth(Theme::uiMedium(), text_) + 20);
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool chosen = isChecked();
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(chosen ? ColorRole::accentSubtle : ColorRole::bgElevated),
                             Theme::color(ColorRole::border), 1);
        painter.setFont(Theme::uiMedium());
        painter.setPen(Theme::color(chosen ? ColorRole::textPrimary : ColorRole::textSecondary));
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

/// The value on the card: one line that shrinks to 60 % of its size to fit.
class ValueFigure : public InvestmentsParts::Figure {
public:
    using Figure::Figure;
};

namespace {

TextLabel* muted(const QString& text, QWidget* parent) {
    return TextLabel::made(Theme::system(11), ColorRole::textTertiary, text, parent, true);
}

} // namespace

CompanyValueSheet::CompanyValueSheet(AppStore& store, ViewContext&, const std::optional<CompanyValuation>& rule,
                                     std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("companyValueSheet"));
    form_ = CompanyValueForm::open(rule, Format::state().locale);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 16);
    columns->setSpacing(20);
    auto* formColumn = new QVBoxLayout;
    formColumn->setSpacing(16);
    columns->addLayout(formColumn, 1);

    const Workspace& books = store_.workspace();
    const AnalyticsBooks analytics(books);
    auto* bases = new QVBoxLayout;
    bases->setSpacing(6);
    bases->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, kelvo::tr("Based on"), content));
    for (const auto& [basis, stored] : enumCases(CompanyValuation::Basis{})) {
        (void)stored;
        const QString detail = basis == CompanyValuation::Basis::fixed
                                   ? kelvo::tr("e.g. a buyer’s offer or your last round")
                                   : InvestmentTexts::money(basisAmount(analytics, basis, store_.today()), books.reporting);
        auto* row = new BasisRow(CompanyValueForm::basisTitle(basis), detail, content);
        row->setCheckable(true);
        const CompanyValuation::Basis picked = basis;
        row->onClick = [this, picked] { edit([picked](CompanyValueForm& f) { f.basis = picked; }); };
        rows_[basis] = row;
        bases->addWidget(row);
    }
    formColumn->addLayout(bases);

    amountRow_ = new QWidget(content);
    auto* amountColumn = new QVBoxLayout(amountRow_);
    amountColumn->setContentsMargins(0, 0, 0, 0);
    amountColumn->setSpacing(6);
    amountColumn->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, kelvo::tr("Amount"), amountRow_));
    amount_ = new MoneyField(amountRow_);
    amount_->setObjectName(QStringLiteral("companyValueAmount"));
    amount_->setFixedWidth(220);
    amount_->onChange = [this](const std::string& text) { edit([&](CompanyValueForm& f) { f.amount = text; }); };
    amountColumn->addWidget(amount_);
    amountColumn->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                            kelvo::tr("A buyer’s offer, your last funding round, or any figure you trust."),
                                            amountRow_, true));
    formColumn->addWidget(amountRow_);

    timesRow_ = new QWidget(content);
    auto* timesColumn = new QVBoxLayout(timesRow_);
    timesColumn->setContentsMargins(0, 0, 0, 0);
    timesColumn->setSpacing(6);
    timesColumn->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, kelvo::tr("Times"), timesRow_));
    auto* chipsRow = new QHBoxLayout;
    chipsRow->setSpacing(8);
    multiple_ = new NumberField(timesRow_);
    multiple_->setObjectName(QStringLiteral("companyValueMultiple"));
    multiple_->setFixedWidth(70);
    multiple_->editor()->setFont(Theme::amount(13));
    multiple_->onEdited = [this](const QString& text) { edit([&](CompanyValueForm& f) { f.multiple = text.toStdString(); }); };
    chipsRow->addWidget(multiple_);
    for (const char* offered : {"1", "3", "5", "8"}) {
        auto* chip = new MultipleChip(CompanyValueForm::chipText(offered), timesRow_);
        chip->setCheckable(true);
        const std::string text = offered;
        chip->onClick = [this, text] { edit([&](CompanyValueForm& f) { f.multiple = text; }); };
        chips_.emplace_back(text, chip);
        chipsRow->addWidget(chip);
    }
    chipsRow->addStretch(1);
    timesColumn->addLayout(chipsRow);
    timesColumn->addWidget(muted(kelvo::tr("SaaS often 3–8× ARR; services 1–2× revenue."), timesRow_));
    formColumn->addWidget(timesRow_);

    cash_ = new CompanyValueCheck(content);
    cash_->setObjectName(QStringLiteral("companyValueCash"));
    cash_->onToggle = [this](bool on) { edit([on](CompanyValueForm& f) { f.cashLessOwed = on; }); };
    formColumn->addWidget(cash_);
    investments_ = new CompanyValueCheck(content);
    investments_->setObjectName(QStringLiteral("companyValueInvestments"));
    investments_->onToggle = [this](bool on) { edit([on](CompanyValueForm& f) { f.includeInvestments = on; }); };
    formColumn->addWidget(investments_);
    formColumn->addStretch(1);

    auto* side = new QWidget(content);
    side->setFixedWidth(290);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->setSpacing(10);
    auto* card = new InvestmentsParts::Card(ColorRole::bgSurface, side);
    card->setObjectName(QStringLiteral("companyValueCard"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 16, 16, 16);
    cardColumn->setSpacing(6);
    cardColumn->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("Company value"), card));
    value_ = new ValueFigure(QString(), ColorRole::textPrimary, 22, card);
    cardColumn->addWidget(value_);
    divider_ = new InvestmentsParts::EdgeStrip(13, Painting::LineEdge::bottom, card);
    cardColumn->addWidget(divider_);
    lines_ = new QVBoxLayout;
    lines_->setSpacing(6);
    cardColumn->addLayout(lines_);
    sideColumn->addWidget(card);
    sideColumn->addWidget(muted(kelvo::tr("Only shown to you. It doesn’t change your books, reports or tax."), side));
    sideColumn->addStretch(1);
    columns->addWidget(side, 0, Qt::AlignTop);

    auto* footer = new QWidget;
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(8);
    remove_ = new LinkButton(footer);
    remove_->setObjectName(QStringLiteral("companyValueRemove"));
    remove_->setTitle(kelvo::tr("Remove formula"));
    remove_->setRole(ColorRole::negative);
    remove_->onClick = [this] {
        (void)store_.perform(QStringLiteral("Couldn’t save"), [](Workspace& edited) { edited.valuation.reset(); });
        if (const std::function<void()> close = close_) close();
    };
    footerRow->addWidget(remove_);
    footerRow->addStretch(1);
    primary_ = InvestmentsParts::sheetButtons(footerRow, footer, "companyValue", [this] {
            if (const std::function<void()> close = close_) close();
        }, [this] { (void)save(); });
    auto* scaffold = new SheetScaffold(content, footer, this);
    scaffold->setProps({QString::fromUtf8(textKey("Company value")),
                        QString::fromUtf8(textKey("What the business is worth by your own rule: the way a buyer, an "
                                                  "investor or you would count it. Shown on Overview.")),
                        820, false, std::nullopt, false});
    layout->addWidget(scaffold);
    acceptOnReturn(this, [this] { (void)save(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] { refresh(); });
    refresh();
}

void CompanyValueSheet::edit(const std::function<void(CompanyValueForm&)>& change) {
    change(form_);
    refresh();
}

void CompanyValueSheet::refresh() {
    const Workspace& books = store_.workspace();
    const Locale& locale = Format::state().locale;
    for (const auto& [basis, row] : rows_) {
        row->setChecked(basis == form_.basis);
        row->update();
    }
    const bool fixed = form_.basis == CompanyValuation::Basis::fixed;
    amountRow_->setVisible(fixed);
    timesRow_->setVisible(!fixed);
    amount_->setProps({form_.amount, books.reporting, QString(), false, 0, 13, Qt::AlignLeading});
    multiple_->setProps({QString::fromStdString(form_.multiple), QStringLiteral("3")});
    for (const auto& [offered, chip] : chips_) {
        chip->setChecked(form_.chipChosen(offered, locale));
        chip->update();
    }
    cash_->setProps(kelvo::tr("Add cash and take off what the company owes (what an owner would get)"), form_.cashLessOwed);
    investments_->setVisible(!books.holdings.empty());
    investments_->setProps(kelvo::tr("Add investments at market value (those at cost count at what you paid)"),
                           form_.includeInvestments);

    const std::optional<ValuationResult> result = form_.result(books, store_.today(), locale);
    delete value_;
    value_ = new ValueFigure(result ? InvestmentTexts::money(result->value, books.reporting) : QStringLiteral("\u2014"),
                             ColorRole::textPrimary, 22, divider_->parentWidget());
    static_cast<QVBoxLayout*>(divider_->parentWidget()->layout())->insertWidget(1, value_);
    divider_->setVisible(result.has_value());
    while (QLayoutItem* item = lines_->takeAt(0)) {
        if (QLayout* row = item->layout()) {
            while (QLayoutItem* inner = row->takeAt(0)) {
                if (QWidget* widget = inner->widget()) widget->deleteLater();
                delete inner;
            }
        }
        delete item;
    }
    if (result)
        for (const auto& [label, amount] : form_.lines(*result, books.reporting, locale)) {
            auto* row = new QHBoxLayout;
            row->setSpacing(4);
            row->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, label, divider_->parentWidget()), 1);
            auto* shown = TextLabel::made(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, amount,
                                          divider_->parentWidget());
            shown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            row->addWidget(shown);
            lines_->addLayout(row);
        }
    remove_->setVisible(books.valuation.has_value());
    const bool enabled = !done_ && form_.built(locale).has_value();
    primary_->setProps({QString::fromUtf8(textKey("Save")), true, false, enabled});
    primary_->setEnabled(enabled);
}

bool CompanyValueSheet::save() {
    const std::optional<CompanyValuation> rule = form_.built(Format::state().locale);
    if (done_ || !rule) return false;
    done_ = true;
    if (!store_.perform(QStringLiteral("Couldn’t save"), [rule](Workspace& books) { books.valuation = rule; })) {
        done_ = false;
        refresh();
        return false;
    }
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_CompanyValueSheet.cpp"
