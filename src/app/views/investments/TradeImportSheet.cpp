#include "app/views/investments/TradeImportSheet.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/investments/HoldingNamePickers.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/pickers/NamePicker.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/money/ShortDateOrder.h"
#include "core/tradefiles/TradeMappingRules.h"

namespace kelvo {

namespace {

constexpr int inFileColumn = 170;
constexpr int meansColumn = 220;

// A filter chip of the review: a dot in the category's tone, the name and its count; the
// selected one on the hover fill with a strong border.
class CategoryChip : public KitButton {
public:
    CategoryChip(QString name, int count, ColorRole tone, bool selected, QWidget* parent)
        : KitButton(parent),
          name_(std::move(name)),
          count_(QString::fromStdString(L10n::number(count))),
          tone_(tone),
          selected_(selected) {
        setAccessibleName(name_);
        Painting::followTheme(this);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(28);
    }
    [[nodiscard]] QSize sizeHint() const override {
        const int text = QFontMetrics(Theme::uiSmall()).horizontalAdvance(name_ + QStringLiteral("  ") + count_);
        return {10 + 6 + 6 + text + 12, 28};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14,
                             selected_ ? Theme::color(ColorRole::bgHover) : QColor(Qt::transparent),
                             Theme::color(selected_ ? ColorRole::borderStrong : ColorRole::border), 1);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QRect inner = rect().adjusted(10, 0, -12, 0);
        const QRect dot(rtl ? inner.right() - 6 : inner.left(), height() / 2 - 3, 6, 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(tone_));
        painter.drawEllipse(dot);
        inner = rtl ? inner.adjusted(0, 0, -12, 0) : inner.adjusted(12, 0, 0, 0);
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(selected_ ? ColorRole::textPrimary : ColorRole::textSecondary));
        const int nameWidth = QFontMetrics(Theme::uiSmall()).horizontalAdvance(name_ + QStringLiteral(" "));
        painter.drawText(inner, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft), name_);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        painter.drawText(rtl ? inner.adjusted(0, 0, -nameWidth - 2, 0) : inner.adjusted(nameWidth + 2, 0, 0, 0),
                         Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft), count_);
    }

private:
    QString name_;
    QString count_;
    ColorRole tone_;
    bool selected_;
};

TextLabel* label(const QFont& font, ColorRole role, const QString& shown, QWidget* parent, int width = 0,
                 bool trailing = false) {
    auto* made = TextLabel::made(font, role, shown, parent);
    if (width > 0) made->setFixedWidth(width);
    made->setAlignment((trailing ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    return made;
}

// A labelled control: the label above it.
QWidget* formRow(const QString& title, QWidget* control, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, title, row));
    control->setParent(row);
    column->addWidget(control);
    return row;
}

// Takes every item out of `layout` and deletes its widget later. Hidden at once: a widget
// waiting to be deleted must not show through the new ones.
void emptyLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// A blank column of a table's line.
QWidget* blank(int width, QWidget* parent) {
    auto* spacer = new QWidget(parent);
    spacer->setFixedWidth(width);
    return spacer;
}

QWidget* dot(ColorRole tone, QWidget* parent) {
    return new InvestmentsParts::Dot([tone] { return Theme::color(tone); }, 6, parent);
}

} // namespace

TradeImportSheet::TradeImportSheet(AppStore& store, ViewContext&, TradeFile file, bool review,
                                   std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      form_(TradeImportForm::open(std::move(file), store.workspace(), review, Format::shortDatesMonthFirst())) {
    setObjectName(QStringLiteral("tradeImportSheet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    content_ = new QVBoxLayout(content);
    content_->setContentsMargins(0, 0, 0, 16);
    content_->setSpacing(14);
    footer_ = new QWidget;
    auto* footerRow = new QHBoxLayout(footer_);
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(8);
    scaffold_ = new SheetScaffold(content, footer_, this);
    layout->addWidget(scaffold_);
    acceptOnReturn(this, [this] {
        if (form_.reviewing) {
            (void)importChosen();
        } else {
            this->review();
        }
    });
    // Matched rows show the holdings' names of the moment.
    connect(&store_, &AppStore::workspaceChanged, this, [this] { queueRebuild(); });
    rebuild();
}

void TradeImportSheet::edit(const std::function<void(TradeImportForm&)>& change) {
    change(form_);
    queueRebuild();
}

void TradeImportSheet::review() {
    edit([this](TradeImportForm& form) { form.startReview(store_.workspace()); });
}

bool TradeImportSheet::importChosen() {
    if (!form_.options() || form_.chosen().empty()) return false;
    const TradeImportForm form = form_;
    if (!store_.perform(QStringLiteral("Couldn’t import the trades"), [&form](Workspace& books) { form.importChange(books); })) {
        return false;
    }
    if (const std::function<void()> close = close_) close();
    return true;
}

void TradeImportSheet::cancel() {
    if (const std::function<void()> close = close_) close();
}

void TradeImportSheet::queueRebuild() {
    // A control's callback may be the one asking: the step is drawn again after it returns.
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        rebuild();
    });
}

void TradeImportSheet::rebuild() {
    emptyLayout(content_);
    if (form_.reviewing) {
        scaffold_->setProps({QString::fromUtf8(textKey("Review trades")),
                             QString::fromUtf8(textKey("Each row becomes a trade with its own entry, in date order. "
                                                       "Nothing is posted until you import; undo it all from Activity.")),
                             860, true, std::nullopt, true});
        content_->addWidget(reviewStep());
        fillFooter(nullptr);
    } else {
        scaffold_->setProps({QString::fromUtf8(textKey("Import trades")),
                             QString::fromUtf8(textKey("A CSV from your broker or exchange. Tell Kelvo what each column "
                                                       "means once; it remembers for files that look the same.")),
                             760, true, std::nullopt, true});
        // The file is read once for the step and its button.
        const TradeRows read = form_.read();
        content_->addWidget(columnsStep(read));
        fillFooter(&read);
    }
}

QWidget* TradeImportSheet::columnsStep(const TradeRows& read) {
    const Workspace& books = store_.workspace();
    auto* step = new QWidget;
    auto* stack = new QVBoxLayout(step);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* card = new InvestmentsParts::Card(ColorRole::bgSurface, step);
    card->setObjectName(QStringLiteral("tradeImportFile"));
    auto* cardRow = new QHBoxLayout(card);
    cardRow->setContentsMargins(12, 10, 12, 10);
    cardRow->setSpacing(10);
    cardRow->addWidget(InvestmentsParts::symbol(QStringLiteral("tablecells"), 20, 16, ColorRole::textSecondary, card));
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(InvestmentsParts::text(Theme::uiMedium(), ColorRole::textPrimary,
                                            QString::fromStdString(form_.file.name), card));
    names->addWidget(InvestmentsParts::text(Theme::uiSmall(), ColorRole::textTertiary, form_.fileLine(read), card));
    cardRow->addLayout(names, 1);
    if (form_.remembered) {
        auto* badge = new QWidget(card);
        badge->setObjectName(QStringLiteral("tradeImportRemembered"));
        auto* badgeRow = new QHBoxLayout(badge);
        badgeRow->setContentsMargins(0, 0, 0, 0);
        badgeRow->setSpacing(4);
        badgeRow->addWidget(InvestmentsParts::symbol(QStringLiteral("checkmark"), 12, 11, ColorRole::positive, badge));
        badgeRow->addWidget(label(Theme::uiSmall(), ColorRole::positive, kelvo::tr("Same layout as last time"), badge));
        cardRow->addWidget(badge, 0, Qt::AlignVCenter);
    }
    stack->addWidget(card);

    auto* table = new InvestmentsParts::Card(std::nullopt, step);
    table->setObjectName(QStringLiteral("tradeImportColumns"));
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    auto* head = new InvestmentsParts::EdgeStrip(30, Painting::LineEdge::bottom, table);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(12, 0, 12, 0);
    headRow->setSpacing(12);
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("In the file"), head, inFileColumn));
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Means"), head, meansColumn));
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("First row"), head), 1);
    tableColumn->addWidget(head);
    std::vector<SelectOption<int>> roles;
    for (const auto& [role, stored] : enumCases(TradeColumn{})) {
        (void)stored;
        // Keys of the translation tables, in the order of the roles.
        static constexpr const char* titles[] = {textKey("Don’t import"), textKey("Date"),   textKey("Symbol"),
                                                 textKey("Name"),         textKey("Kind"),   textKey("Quantity"),
                                                 textKey("Price"),        textKey("Fees"),   textKey("Amount"),
                                                 textKey("Currency")};
        roles.push_back({static_cast<int>(role), kelvo::tr(titles[static_cast<int>(role)]).toStdString()});
    }
    const std::size_t columns = form_.file.table.columnCount();
    for (std::size_t column = 0; column < columns; ++column) {
        auto* line = new InvestmentsParts::EdgeStrip(40, column + 1 < columns ? Painting::LineEdge::bottom
                                                                               : Painting::LineEdge::top,
                                                     table);
        auto* lineRow = new QHBoxLayout(line);
        lineRow->setContentsMargins(12, 0, 12, 0);
        lineRow->setSpacing(12);
        lineRow->addWidget(label(Theme::ui(), ColorRole::textPrimary, form_.columnTitle(column), line, inFileColumn));
        auto* means = new ASelect(line);
        means->setObjectName(QStringLiteral("tradeImportRole"));
        means->setFixedWidth(meansColumn);
        means->setProps({selectOptions(roles), QVariant(static_cast<int>(kelvo::role(form_.mapping, column))),
                         QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
        means->onPick = selectPick<int>([this, column](const int& picked) {
            edit([&](TradeImportForm& form) { form.setRole(column, static_cast<TradeColumn>(picked)); });
        });
        lineRow->addWidget(means);
        lineRow->addWidget(label(Theme::ui(), ColorRole::textSecondary, form_.firstRowCell(column), line), 1);
        tableColumn->addWidget(line);
    }
    stack->addWidget(formRow(kelvo::tr("What each column means"), table, step));

    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    auto* heldAt = new NamePicker;
    heldAt->setObjectName(QStringLiteral("tradeImportHeldAt"));
    heldAt->setProps(holdingNamePickerProps(
        books, HoldingNameKind::heldAt, form_.heldAt.empty() ? std::nullopt : std::optional<std::string>(form_.heldAt)));
    heldAt->onPick = [this](const std::optional<std::string>& name) {
        edit([&](TradeImportForm& form) { form.heldAt = name.value_or(""); });
    };
    choices->addWidget(formRow(kelvo::tr("Held at"), heldAt, step), 1, Qt::AlignTop);
    auto* cash = new AccountPicker;
    cash->setObjectName(QStringLiteral("tradeImportCash"));
    cash->setProps({&books, form_.cashID,
                    [](const Account& account) { return account.type == AccountType::asset && account.isBank; },
                    QString::fromUtf8(textKey("Choose account")), 1, {}});
    cash->onSelect = [this](const std::optional<Uuid>& id) {
        edit([&](TradeImportForm& form) { form.cashID = id; });
    };
    choices->addWidget(formRow(kelvo::tr("Money moved through"), cash, step), 1, Qt::AlignTop);
    auto* type = new ASelect;
    type->setObjectName(QStringLiteral("tradeImportType"));
    std::vector<SelectOption<int>> types;
    for (const auto& [kind, stored] : enumCases(InvestmentType{})) {
        (void)stored;
        types.push_back({static_cast<int>(kind), InvestmentTexts::typeTitle(kind).toStdString()});
    }
    type->setProps({selectOptions(types), QVariant(static_cast<int>(form_.newType)), QString::fromUtf8(textKey("Choose…")),
                    std::nullopt, false, 260, 1, std::nullopt});
    type->onPick = selectPick<int>([this](const int& picked) {
        edit([&](TradeImportForm& form) { form.newType = static_cast<InvestmentType>(picked); });
    });
    choices->addWidget(formRow(kelvo::tr("New holdings are"), type, step), 1, Qt::AlignTop);
    stack->addLayout(choices);
    stack->addWidget(
        InvestmentsParts::text(Theme::uiSmall(), ColorRole::textTertiary, TradeImportForm::explanation(read), step, true));
    return step;
}

QWidget* TradeImportSheet::reviewStep() {
    const Workspace& books = store_.workspace();
    auto* step = new QWidget;
    auto* stack = new QVBoxLayout(step);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    for (const char* chip : {TradeImportForm::all, TradeImportForm::ready, TradeImportForm::fresh,
                             TradeImportForm::duplicate, TradeImportForm::problem}) {
        const int count = form_.count(chip);
        if (std::string_view(chip) != TradeImportForm::all && count == 0) continue;
        auto* button = new CategoryChip(kelvo::tr(chip), count, TradeImportForm::tone(chip), form_.filter == chip, step);
        button->setObjectName(QStringLiteral("tradeImportChip"));
        const std::string name = chip;
        button->onClick = [this, name] { edit([&](TradeImportForm& form) { form.filter = name; }); };
        chips->addWidget(button);
    }
    chips->addStretch(1);
    stack->addLayout(chips);

    // Columns: tick, date, holding (the rest), trade, cash, status.
    constexpr int tickWidth = 16;
    constexpr int dateWidth = 56;
    // The trade, cash and status columns take the widest text of the whole plan (up to a
    // bound), so large amounts and long statuses are never cut short and the columns keep
    // their widths whatever the filter shows; the holding's name gives way. The texts are
    // worked out once, in plan order, for the measure and the lines.
    int tradeWidth = 180;
    int cashWidth = 110;
    int statusWidth = 170;
    const QFontMetrics plain(Theme::ui());
    const QFontMetrics amounts(Theme::amount(13));
    std::vector<TradeImportForm::Row> texts;
    texts.reserve(form_.plan.size());
    for (const TradeImportItem& item : form_.plan) {
        const TradeImportForm::Row& shown = texts.emplace_back(form_.row(item, books));
        tradeWidth = std::max(tradeWidth, plain.horizontalAdvance(shown.trade) + 2);
        cashWidth = std::max(cashWidth, amounts.horizontalAdvance(shown.cash) + 2);
        // The dot and its gap before the status.
        statusWidth = std::max(statusWidth, 6 + 6 + plain.horizontalAdvance(shown.status) + 2);
    }
    tradeWidth = std::min(tradeWidth, 220);
    cashWidth = std::min(cashWidth, 170);
    statusWidth = std::min(statusWidth, 220);
    auto* table = new InvestmentsParts::Card(std::nullopt, step);
    table->setObjectName(QStringLiteral("tradeImportReview"));
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    auto* head = new QWidget(table);
    head->setFixedHeight(30);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(12, 0, 12, 0);
    headRow->setSpacing(12);
    // Blank widgets rather than spacing, as a box layout puts no gap beside spacing: the titles
    // then stand over their columns.
    headRow->addWidget(blank(tickWidth, head));
    auto* dateTitle = label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Date"), head, dateWidth);
    dateTitle->setObjectName(QStringLiteral("tradeImportDateTitle"));
    headRow->addWidget(dateTitle);
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Holding"), head), 1);
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Trade"), head, tradeWidth));
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Cash"), head, cashWidth, true));
    headRow->addWidget(blank(statusWidth, head));
    tableColumn->addWidget(head);
    for (const TradeImportItem* item : form_.shown()) {
        const TradeImportForm::Row& shown = texts[static_cast<std::size_t>(item - form_.plan.data())];
        auto* line = new InvestmentsParts::EdgeStrip(0, Painting::LineEdge::top, table);
        line->setMinimumHeight(38);
        line->setMaximumHeight(QWIDGETSIZE_MAX);
        auto* lineColumn = new QVBoxLayout(line);
        lineColumn->setContentsMargins(12, 8, 12, 8);
        lineColumn->setSpacing(3);
        auto* lineRow = new QHBoxLayout;
        lineRow->setSpacing(12);
        auto* tick = new Toggle(Toggle::Style::checkbox, line);
        tick->setObjectName(QStringLiteral("tradeImportTick"));
        tick->setFixedWidth(tickWidth);
        tick->setProps({QString(), form_.ticked(*item), shown.canTick});
        const int number = item->row.row;
        tick->onToggle = [this, number](bool on) { edit([&](TradeImportForm& form) { form.setTicked(number, on); }); };
        lineRow->addWidget(tick);
        // A row already in the books is drawn faded: every text in the tertiary colour.
        const auto role = [&shown](ColorRole normal) { return shown.faded ? ColorRole::textTertiary : normal; };
        auto* date = label(Theme::ui(), role(ColorRole::textSecondary), shown.date, line, dateWidth);
        date->setObjectName(QStringLiteral("tradeImportDate"));
        lineRow->addWidget(date);
        lineRow->addWidget(label(Theme::ui(), role(ColorRole::textPrimary), shown.holding, line), 1);
        lineRow->addWidget(label(Theme::ui(), role(ColorRole::textSecondary), shown.trade, line, tradeWidth));
        lineRow->addWidget(label(Theme::amount(13), role(shown.cashRole), shown.cash, line, cashWidth, true));
        auto* status = new QWidget(line);
        status->setFixedWidth(statusWidth);
        auto* statusRow = new QHBoxLayout(status);
        statusRow->setContentsMargins(0, 0, 0, 0);
        statusRow->setSpacing(6);
        statusRow->addWidget(dot(shown.tone, status), 0, Qt::AlignVCenter);
        statusRow->addWidget(label(Theme::ui(), role(ColorRole::textSecondary), shown.status, status), 1);
        lineRow->addWidget(status);
        lineColumn->addLayout(lineRow);
        if (!shown.note.isEmpty()) {
            auto* noteRow = new QHBoxLayout;
            noteRow->setSpacing(0);
            noteRow->addSpacing(tickWidth + dateWidth + 24);
            noteRow->addWidget(InvestmentsParts::text(Theme::uiSmall(), shown.noteRole, shown.note, line, true), 1);
            lineColumn->addLayout(noteRow);
        }
        tableColumn->addWidget(line);
    }
    stack->addWidget(table);

    auto* totals = new InvestmentsParts::Card(ColorRole::bgSurface, step);
    totals->setObjectName(QStringLiteral("tradeImportTotals"));
    auto* totalsRow = new QHBoxLayout(totals);
    totalsRow->setContentsMargins(14, 10, 14, 10);
    totalsRow->setSpacing(24);
    const auto fact = [&](const QString& title, const QString& value, ColorRole role, bool wraps) {
        auto* box = new QVBoxLayout;
        box->setSpacing(2);
        box->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary, title, totals));
        auto* shownValue = InvestmentsParts::text(Theme::amount(14), role, value, totals, wraps);
        box->addWidget(shownValue);
        totalsRow->addLayout(box, wraps ? 1 : 0);
    };
    const CurrencyCode& reporting = books.reporting;
    fact(kelvo::tr("Trades"), QString::fromStdString(L10n::number(static_cast<std::int64_t>(form_.chosen().size()))), ColorRole::textPrimary, false);
    fact(kelvo::tr("Bought"), InvestmentTexts::money(form_.total(TradeKind::buy), reporting), ColorRole::textPrimary, false);
    fact(kelvo::tr("Sold"), InvestmentTexts::money(form_.total(TradeKind::sell), reporting), ColorRole::textPrimary, false);
    fact(kelvo::tr("Income"), InvestmentTexts::money(form_.total(TradeKind::income), reporting), ColorRole::positive, false);
    const std::vector<std::string> names = form_.newNames();
    if (!names.empty()) {
        QStringList joined;
        for (const std::string& name : names) joined << QString::fromStdString(name);
        fact(kelvo::tr("New holdings"), ListText::joined(joined), ColorRole::textPrimary, true);
    } else {
        totalsRow->addStretch(1);
    }
    stack->addWidget(totals);
    stack->addWidget(InvestmentsParts::text(
        Theme::uiSmall(), ColorRole::textTertiary,
        kelvo::tr("A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell "
                  "more than was held waits for you: add the missing buy first, then import again."),
        step, true));
    return step;
}

void TradeImportSheet::fillFooter(const TradeRows* read) {
    auto* row = static_cast<QHBoxLayout*>(footer_->layout());
    emptyLayout(row);
    if (form_.reviewing) {
        auto* back = new StyledButton(footer_);
        back->setObjectName(QStringLiteral("tradeImportBack"));
        back->setProps({QString::fromUtf8(textKey("Back")), false, false, true});
        back->onClick = [this] { edit([](TradeImportForm& form) { form.reviewing = false; }); };
        row->addWidget(back);
    }
    row->addStretch(1);
    StyledButton* primary = InvestmentsParts::sheetButtons(row, footer_, "tradeImport", [this] { cancel(); }, [this] {
        if (form_.reviewing) {
            (void)importChosen();
        } else {
            review();
        }
    });
    if (form_.reviewing) {
        const bool enabled = !form_.chosen().empty();
        primary->setProps({form_.importTitle(), true, false, enabled});
        primary->setEnabled(enabled);
    } else if (read) {
        const bool enabled = form_.canReview(*read);
        primary->setProps({TradeImportForm::reviewTitle(*read), true, false, enabled});
        primary->setEnabled(enabled);
    }
}

} // namespace kelvo

#include "moc_TradeImportSheet.cpp"
