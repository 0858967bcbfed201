#include "app/views/investments/PricesSheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

constexpr int priceColumn = 130;
constexpr int changeColumn = 56;

TextLabel* cell(const QFont& font, ColorRole role, const QString& shown, QWidget* parent, int width, bool trailing) {
    auto* made = TextLabel::made(font, role, shown, parent);
    if (width > 0) made->setFixedWidth(width);
    made->setAlignment((trailing ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    return made;
}

} // namespace

PricesSheet::PricesSheet(AppStore& store, ViewContext&, LocalDate today, std::optional<Uuid> only,
                         std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("pricesSheet"));
    form_.date = today;
    form_.only = only;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(14);
    hint_ = new NoticeCard(content);
    hint_->setProps({QStringLiteral("sparkles"),
                     kelvo::tr("Ask your agent: “Update my investment prices for today.” It looks them up with its own "
                               "web tools and fills them in for you to check."),
                     NoticeCard::Tone::info, std::nullopt, std::nullopt});
    stack->addWidget(hint_);
    auto* dateRow = new QVBoxLayout;
    dateRow->setSpacing(6);
    dateRow->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, kelvo::tr("Prices dated"), content));
    date_ = new ADateField(content);
    date_->setObjectName(QStringLiteral("pricesDate"));
    date_->setFixedWidth(200);
    date_->onChange = [this](LocalDate day) { edit([day](PricesForm& f) { f.date = day; }); };
    dateRow->addWidget(date_);
    stack->addLayout(dateRow);

    auto* table = new InvestmentsParts::Card(std::nullopt, content);
    table->setObjectName(QStringLiteral("pricesTable"));
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    auto* head = new InvestmentsParts::EdgeStrip(30, Painting::LineEdge::bottom, table);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(12, 0, 12, 0);
    headRow->setSpacing(12);
    headRow->addWidget(cell(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Holding"), head, 0, false), 1);
    headRow->addWidget(cell(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Last price"), head, priceColumn, true));
    headRow->addWidget(cell(Theme::caption(), ColorRole::textTertiary, kelvo::tr("New price"), head, priceColumn, true));
    headRow->addWidget(cell(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Change"), head, changeColumn, true));
    tableColumn->addWidget(head);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(0);
    tableColumn->addLayout(rows_);
    stack->addWidget(table);
    note_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), content, true);
    note_->setObjectName(QStringLiteral("pricesNote"));
    stack->addWidget(note_);

    auto* footer = new QWidget;
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(8);
    count_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), footer);
    footerRow->addWidget(count_, 1);
    primary_ = InvestmentsParts::sheetButtons(footerRow, footer, "prices", [this] {
            if (const std::function<void()> close = close_) close();
        }, [this] { (void)save(); });
    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    acceptOnReturn(this, [this] { (void)save(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] { refresh(); });
    refresh();
}

void PricesSheet::edit(const std::function<void(PricesForm&)>& change) {
    change(form_);
    refresh();
}

void PricesSheet::refresh() {
    const Workspace& books = store_.workspace();
    const Locale& locale = Format::state().locale;
    const bool french = L10n::language() == AppLanguage::fr;
    scaffold_->setProps({form_.title(books), form_.subtitle(books), french ? 680.0 : 600.0, false, std::nullopt, true});
    hint_->setVisible(!form_.only);
    date_->setProps({form_.date, store_.today()});

    const std::vector<PriceRow> rows = form_.rows(books, locale);
    std::vector<Uuid> ids;
    for (const PriceRow& row : rows) ids.push_back(row.id());
    // Rows are made again only when other holdings are listed, so typing keeps its field.
    if (!rowsMade_ || ids != shownRows_) {
        rowsMade_ = true;
        while (QLayoutItem* item = rows_->takeAt(0)) {
            if (QWidget* widget = item->widget()) widget->deleteLater();
            delete item;
        }
        parts_.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const PriceRow& row = rows[i];
            auto* line = new InvestmentsParts::EdgeStrip(0, Painting::LineEdge::bottom, nullptr);
            line->setMinimumHeight(48);
            line->setMaximumHeight(QWIDGETSIZE_MAX);
            auto* lineRow = new QHBoxLayout(line);
            lineRow->setContentsMargins(12, 8, 12, 8);
            lineRow->setSpacing(12);
            lineRow->addWidget(TextLabel::made(Theme::ui(), ColorRole::textPrimary, row.name, line, true), 1);
            RowParts parts;
            auto* last = new QVBoxLayout;
            last->setSpacing(1);
            parts.lastPrice = cell(Theme::amount(12), row.lastPriceColor, row.lastPrice, line, priceColumn, true);
            parts.lastDate = cell(Theme::system(11), row.lastDateColor, row.lastDate, line, priceColumn, true);
            last->addWidget(parts.lastPrice);
            last->addWidget(parts.lastDate);
            lineRow->addLayout(last);
            parts.price = new NumberField(line);
            parts.price->setObjectName(QStringLiteral("pricesNew"));
            parts.price->setFixedWidth(priceColumn);
            const Uuid id = row.id();
            parts.price->onEdited = [this, id](const QString& text) {
                edit([&](PricesForm& f) { f.prices[id] = text.toStdString(); });
            };
            lineRow->addWidget(parts.price);
            parts.change = cell(Theme::amount(12), row.changeColor, row.change, line, changeColumn, true);
            lineRow->addWidget(parts.change);
            rows_->addWidget(line);
            parts_[id] = parts;
        }
        shownRows_ = ids;
    }
    for (const PriceRow& row : rows) {
        RowParts& parts = parts_[row.id()];
        parts.lastPrice->setText(row.lastPrice);
        parts.lastPrice->setRole(row.lastPriceColor);
        parts.lastDate->setText(row.lastDate);
        parts.lastDate->setRole(row.lastDateColor);
        parts.lastDate->setVisible(!row.lastDate.isEmpty());
        const auto typed = form_.prices.find(row.id());
        parts.price->setProps({typed == form_.prices.end() ? QString() : QString::fromStdString(typed->second)});
        parts.change->setText(row.change);
        parts.change->setRole(row.changeColor);
    }
    const QString note = form_.note(books);
    note_->setVisible(!note.isEmpty());
    note_->setText(note);
    count_->setText(form_.count(books, locale));
    const bool enabled = !saved_ && !form_.changes(books, locale).empty();
    primary_->setProps({form_.saveTitle(books, locale), true, false, enabled});
    primary_->setEnabled(enabled);
}

bool PricesSheet::save() {
    const Locale locale = Format::state().locale;
    if (saved_ || form_.changes(store_.workspace(), locale).empty()) return false;
    saved_ = true;
    const PricesForm form = form_;
    if (!store_.perform(QStringLiteral("Couldn’t save the prices"), [&](Workspace& books) { form.save(books, locale); })) {
        saved_ = false;
        refresh();
        return false;
    }
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_PricesSheet.cpp"
