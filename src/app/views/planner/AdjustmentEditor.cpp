#include "app/views/planner/AdjustmentEditor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/planner/RemovalPrompt.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

using Mode = AdjustmentForm::Mode;

/// The four kinds of change as cards in two columns; the chosen one is filled and outlined.
class ModeCards : public QWidget {
public:
    explicit ModeCards(QWidget* parent) : QWidget(parent) {
        setFixedHeight(2 * 64 + 8);
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    void setState(Mode mode, bool incoming) {
        mode_ = mode;
        incoming_ = incoming;
        update();
    }
    std::function<void(Mode)> onPick;

protected:
    [[nodiscard]] QRectF cardRect(std::size_t i) const {
        const double w = (width() - 8) / 2.0;
        const QRectF box((w + 8) * static_cast<double>(i % 2), (64 + 8) * static_cast<double>(i / 2), w, 64);
        return CardPaint::visual(this, QRectF(rect()), box);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        for (std::size_t i = 0; i < 4; ++i)
            if (cardRect(i).contains(event->position()) && onPick) onPick(static_cast<Mode>(i));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const struct {
            const char* symbol;
            QString title;
            QString in;
            QString out;
        } cards[] = {
            {"calendar.badge.plus", kelvo::tr("Monthly amount"), kelvo::tr("New income each month"),
             kelvo::tr("New cost each month")},
            {"percent", kelvo::tr("Change by %"), kelvo::tr("Grow or shrink all income"), kelvo::tr("Raise or cut costs")},
            {"nosign", kelvo::tr("Stop a recurring item"), kelvo::tr("A client or retainer ends"),
             kelvo::tr("Cancel a subscription")},
            {"bolt", kelvo::tr("One-time"), kelvo::tr("A single payment in"), kelvo::tr("A single payment out")},
        };
        for (std::size_t i = 0; i < 4; ++i) {
            const bool chosen = static_cast<std::size_t>(mode_) == i;
            const QRectF box = cardRect(i);
            Painting::roundedBox(painter, box.adjusted(0.75, 0.75, -0.75, -0.75), 8,
                                 Theme::color(chosen ? ColorRole::bgActive : ColorRole::bgSurface),
                                 Theme::color(chosen ? ColorRole::borderStrong : ColorRole::border), chosen ? 1.5 : 1);
            const RowPaint::Mirror m{box.adjusted(10, 0, -10, 0), layoutDirection() == Qt::RightToLeft};
            const double inner = box.width() - 20;
            RowPaint::symbol(painter, m.at(0, box.top() + 10, 13, 14), QString::fromLatin1(cards[i].symbol), 11,
                             chosen ? ColorRole::textPrimary : ColorRole::textTertiary, layoutDirection(),
                             devicePixelRatioF());
            RowPaint::line(painter, m.at(0, box.top() + 26, inner, 17), cards[i].title, Theme::uiMedium(),
                           chosen ? ColorRole::textPrimary : ColorRole::textSecondary);
            RowPaint::line(painter, m.at(0, box.top() + 44, inner, 14), incoming_ ? cards[i].in : cards[i].out,
                           Theme::system(11), ColorRole::textTertiary);
        }
    }

private:
    Mode mode_ = Mode::monthly;
    bool incoming_ = false;
};

/// The recurring items of one direction, each a row with its choice circle, name and amount.
class ItemList : public QWidget {
public:
    struct Row {
        Uuid id;
        QString name;
        QString amount;
    };
    explicit ItemList(QWidget* parent) : QWidget(parent) {
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    void setRows(std::vector<Row> rows, std::optional<Uuid> chosen, QString empty) {
        rows_ = std::move(rows);
        chosen_ = chosen;
        empty_ = std::move(empty);
        setFixedHeight(rows_.empty() ? 36 : static_cast<int>(34 * rows_.size()));
        update();
    }
    std::function<void(const Uuid&)> onPick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        const auto index = static_cast<std::size_t>(event->position().y() / 34);
        if (index < rows_.size() && onPick) onPick(rows_[index].id);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        Painting::roundedBox(painter, bounds, 6, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror m{bounds.adjusted(10, 0, -10, 0), layoutDirection() == Qt::RightToLeft};
        if (rows_.empty()) {
            RowPaint::line(painter, m.at(0, 0, width() - 20, height()), empty_, Theme::uiSmall(), ColorRole::textTertiary);
            return;
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const double top = 34 * static_cast<double>(i);
            const bool chosen = chosen_ == rows_[i].id;
            if (chosen) {
                painter.save();
                QPainterPath clip;
                clip.addRoundedRect(bounds.adjusted(1, 1, -1, -1), 5, 5);
                painter.setClipPath(clip);
                painter.fillRect(QRectF(0, top, width(), 34), Theme::color(ColorRole::bgActive));
                painter.restore();
            }
            const QRectF circle = m.at(0, top + 11, 12, 12);
            painter.setPen(QPen(Theme::color(chosen ? ColorRole::accentMark : ColorRole::borderStrong), 1.5));
            painter.setBrush(chosen ? QBrush(Theme::color(ColorRole::accentMark)) : Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
            const double amount = RowPaint::width(Theme::amount(11), rows_[i].amount);
            RowPaint::line(painter, m.at(22, top, width() - 20 - 22 - amount - 10, 34), rows_[i].name, Theme::ui(),
                           chosen ? ColorRole::textPrimary : ColorRole::textSecondary);
            RowPaint::line(painter, m.at(width() - 20 - amount, top, amount, 34), rows_[i].amount, Theme::amount(11),
                           ColorRole::textTertiary, Qt::AlignTrailing);
        }
    }

private:
    std::vector<Row> rows_;
    std::optional<Uuid> chosen_;
    QString empty_;
};

/// "Cash by …" with the ending cash and, for a valid change, what it changes.
class PreviewLine : public QWidget {
public:
    explicit PreviewLine(QWidget* parent) : QWidget(parent) {
        setFixedHeight(40);
        Painting::followTheme(this);
    }
    void setPreview(std::optional<AdjustmentPreview> preview) {
        preview_ = std::move(preview);
        setVisible(preview_.has_value());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!preview_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror m{QRectF(rect()).adjusted(12, 0, -12, 0), layoutDirection() == Qt::RightToLeft};
        const double inner = width() - 24;
        RowPaint::symbol(painter, m.at(0, 0, 13, 40), QStringLiteral("chart.line.uptrend.xyaxis"), 11, ColorRole::textTertiary,
                         layoutDirection(), devicePixelRatioF());
        double right = inner;
        if (preview_->chip) {
            const QSizeF chip = CardPaint::chipSize(*preview_->chip);
            right -= chip.width();
            CardPaint::chip(painter, this, m.at(right, (40 - chip.height()) / 2, chip.width(), chip.height()).topLeft(),
                            *preview_->chip);
            right -= 8;
        }
        const QFont amount = Theme::amount(12, QFont::DemiBold);
        const double aw = RowPaint::width(amount, preview_->amount);
        RowPaint::line(painter, m.at(right - aw, 0, aw, 40), preview_->amount, amount, ColorRole::textPrimary);
        RowPaint::line(painter, m.at(21, 0, right - aw - 8 - 21, 40), preview_->label, Theme::uiSmall(),
                       ColorRole::textSecondary);
    }

private:
    std::optional<AdjustmentPreview> preview_;
};

namespace {

QString key(const char* text) { return QString::fromUtf8(text); }

TextLabel* hintLabel(QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, parent);
    label->setWraps(true);
    label->keepLeading(Qt::AlignTop);
    return label;
}

QString idText(const std::optional<Uuid>& id) { return id ? QString::fromStdString(id->toString()) : QString(); }
std::optional<Uuid> idOf(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return Uuid::parse(text.toStdString());
}

} // namespace

AdjustmentEditor::AdjustmentEditor(AppStore& store, ViewContext&, AdjustmentForm form, std::function<void()> close,
                                   QWidget* parent)
    : QWidget(parent), store_(store), form_(std::move(form)), close_(std::move(close)) {
    setObjectName(QStringLiteral("adjustmentEditor"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    direction_ = new ASegmented(content);
    direction_->setObjectName(QStringLiteral("adjustmentDirection"));
    direction_->onPick = [this](std::size_t index) { edit([index](AdjustmentForm& f) { f.incoming = index == 0; }); };
    column->addWidget(direction_);
    modes_ = new ModeCards(content);
    modes_->setObjectName(QStringLiteral("adjustmentModes"));
    modes_->onPick = [this](Mode mode) { edit([mode](AdjustmentForm& f) { f.mode = mode; }); };
    column->addWidget(modes_);

    account_ = new ASelect(content);
    account_->setObjectName(QStringLiteral("adjustmentAccount"));
    account_->onPick = [this](const QVariant& value) {
        edit([value](AdjustmentForm& f) { f.accountID = idOf(value.toString()); });
    };
    accountRow_ = new FormRow(TextKey("Account"), account_, std::nullopt, content);
    column->addWidget(accountRow_);
    costs_ = new ASelect(content);
    costs_->setObjectName(QStringLiteral("adjustmentCosts"));
    costs_->onPick = account_->onPick;
    costsRow_ = new FormRow(TextKey("Which costs"), costs_, std::nullopt, content);
    column->addWidget(costsRow_);

    const auto amountRow = [&](const char* label, const char* name) {
        auto* box = new QWidget(content);
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        boxColumn->setSpacing(6);
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        auto* field = new MoneyField(box);
        field->setObjectName(QString::fromLatin1(name));
        field->onChange = [this](const std::string& text) { edit([text](AdjustmentForm& f) { f.valueText = text; }); };
        line->addWidget(field, 1);
        auto* currency = new ASelect(box);
        currency->setFixedWidth(80);
        currency->onPick = [this](const QVariant& value) {
            edit([this, value](AdjustmentForm& f) {
                const CurrencyCode code(value.toString().toStdString());
                if (code == store_.workspace().reporting) f.currency.reset();
                else f.currency = code;
            });
        };
        line->addWidget(currency);
        boxColumn->addLayout(line);
        TextLabel* hint = hintLabel(box);
        boxColumn->addWidget(hint);
        auto* row = new FormRow(TextKey(label), box, std::nullopt, content);
        column->addWidget(row);
        return AmountRow{row, field, currency, hint};
    };
    monthlyAmount_ = amountRow(textKey("Amount each month"), "adjustmentMonthlyAmount");
    onceAmount_ = amountRow(textKey("Amount"), "adjustmentOnceAmount");

    auto* percentBox = new QWidget(content);
    auto* percentLine = new QHBoxLayout(percentBox);
    percentLine->setContentsMargins(0, 0, 0, 0);
    percentLine->setSpacing(6);
    percent_ = new NumberField(percentBox);
    percent_->setObjectName(QStringLiteral("adjustmentPercent"));
    percent_->editor()->setFont(Theme::amount(12));
    percent_->onEdited = [this](const QString& typed) {
        edit([typed](AdjustmentForm& f) { f.valueText = typed.toStdString(); });
    };
    percentLine->addWidget(percent_, 1);
    percentLine->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QStringLiteral("%"), percentBox));
    percentRow_ = new FormRow(TextKey("Change"), percentBox, std::nullopt, content);
    column->addWidget(percentRow_);

    items_ = new ItemList(content);
    items_->setObjectName(QStringLiteral("adjustmentItems"));
    items_->onPick = [this](const Uuid& id) { edit([id](AdjustmentForm& f) { f.recurringItemID = id; }); };
    itemsRow_ = new FormRow(TextKey("Which item stops"), items_, std::nullopt, content);
    column->addWidget(itemsRow_);

    auto* months = new QHBoxLayout;
    months->setSpacing(12);
    const std::array<std::pair<const char*, std::optional<QString>>, 3> startLabels{
        {{textKey("From"), std::nullopt},
         {textKey("Month"), std::nullopt},
         {textKey("Stops from"), key(textKey("Occurrences from this month on are removed."))}}};
    for (const auto& [label, hint] : startLabels) {
        auto* select = new ASelect(content);
        select->setObjectName(QStringLiteral("adjustmentStart"));
        select->onPick = [this](const QVariant& value) {
            edit([value](AdjustmentForm& f) { f.start = LocalDate::fromISO(value.toString().toStdString()); });
        };
        auto* row = new FormRow(TextKey(label), select, std::nullopt, content);
        if (hint) row->setHintText(trKit(hint->toStdString()));
        months->addWidget(row, 1, Qt::AlignTop);
        starts_.emplace_back(row, select);
    }
    until_ = new ASelect(content);
    until_->setObjectName(QStringLiteral("adjustmentUntil"));
    until_->onPick = [this](const QVariant& value) {
        edit([value](AdjustmentForm& f) {
            f.end = value.toString().isEmpty() ? std::nullopt
                                               : std::optional<LocalDate>(LocalDate::fromISO(value.toString().toStdString()));
        });
    };
    untilRow_ = new FormRow(TextKey("Until"), until_, std::nullopt, content);
    months->addWidget(untilRow_, 1, Qt::AlignTop);
    column->addLayout(months);

    name_ = new TextField(content);
    name_->setObjectName(QStringLiteral("adjustmentName"));
    name_->onEdited = [this](const QString& typed) { edit([typed](AdjustmentForm& f) { f.title = typed.toStdString(); }); };
    column->addWidget(
        new FormRow(form_.isNew ? TextKey("Name (optional)") : TextKey("Name"), name_, std::nullopt, content));
    preview_ = new PreviewLine(content);
    preview_->setObjectName(QStringLiteral("adjustmentPreview"));
    column->addWidget(preview_);
    column->addStretch(1);

    std::optional<std::pair<QString, std::function<void()>>> remove;
    if (!form_.isNew)
        remove = {{key(textKey("Delete…")), [this] {
                       const Uuid scenario = form_.scenarioID;
                       const Uuid change = form_.original.id;
                       askToRemove(store_,
                                   {kelvo::tr("Delete “%@”?", form_.original.title),
                                    kelvo::tr("The scenario’s forecast changes. You can undo this from Activity."),
                                    kelvo::tr("Delete"),
                                    [scenario, change](Workspace& books) { AdjustmentForm::remove(books, scenario, change); },
                                    close_});
                   }}};
    const SheetFooter footer = sheetFooter(
        QStringLiteral("adjustment"), std::move(remove),
        [this] {
            if (const std::function<void()> close = close_) close();
        },
        [this] { save(); });
    save_ = footer.save;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scaffold_ = new SheetScaffold(content, footer.widget, this);
    layout->addWidget(scaffold_);
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        books_.reset();
        refresh();
    });
    refresh();
    acceptOnReturn(this, [this] { save(); });
}

AdjustmentEditor::~AdjustmentEditor() = default;

void AdjustmentEditor::edit(const std::function<void(AdjustmentForm&)>& change) {
    change(form_);
    refresh();
}

void AdjustmentEditor::save() {
    if (!books_) books_ = PlannerBooks::of(store_);
    std::optional<Adjustment> change = form_.draft(books_->books(), books_->today());
    if (!change) return;
    if (change->title.empty()) change->title = form_.autoName(books_->books()).toStdString();
    const Uuid scenario = form_.scenarioID;
    const Adjustment saved = *change;
    if (store_.perform(kelvo::tr("Couldn’t save"),
                       [scenario, saved](Workspace& books) { AdjustmentForm::save(books, scenario, saved); }))
        if (const std::function<void()> close = close_) close();
}

void AdjustmentEditor::refresh() {
    if (!books_) books_ = PlannerBooks::of(store_);
    const PlannerBooks& planner = *books_;
    const Workspace& books = planner.books();
    const LocalDate today = planner.today();
    QString scenarioName;
    for (const Scenario& scenario : books.scenarios)
        if (scenario.id == form_.scenarioID) scenarioName = QString::fromStdString(scenario.name);
    // A finished subtitle: the scaffold finds no key for it and shows it as it is.
    scaffold_->setProps({form_.isNew ? key(textKey("Add a change")) : key(textKey("Edit change")),
                         kelvo::tr("Part of “%@”. Your books don’t change.", scenarioName), 460, false, std::nullopt,
                         true});
    direction_->setProps({{kelvo::tr("Money in"), kelvo::tr("Money out")}, form_.incoming ? 0U : 1U, false});
    modes_->setState(form_.mode, form_.incoming);

    const auto accounts = [&](AccountType type, const QString& none) {
        std::vector<SelectOption<QString>> options{{QString(), none.toStdString()}};
        for (const Account& account : books.accounts)
            if (!account.isArchived && account.type == type)
                options.push_back({QString::fromStdString(account.id.toString()), account.displayName()});
        return selectOptions(options);
    };
    const Mode mode = form_.mode;
    accountRow_->setVisible(mode == Mode::monthly);
    account_->setProps({accounts(form_.incoming ? AccountType::income : AccountType::expense, kelvo::tr("Not on one account")),
                        idText(form_.accountID), key(textKey("Choose…")), std::nullopt, false, 260});
    costsRow_->setVisible(mode == Mode::percent && !form_.incoming);
    costs_->setProps({accounts(AccountType::expense, kelvo::tr("All costs")), idText(form_.accountID),
                      key(textKey("Choose…")), std::nullopt, false, 260});

    const std::vector<CurrencyCode> currencies = AdjustmentForm::currencies(books);
    const CurrencyCode effective = form_.currency.value_or(books.reporting);
    std::vector<SelectOption<QString>> currencyOptions;
    for (const CurrencyCode& code : currencies)
        currencyOptions.push_back({QString::fromStdString(code.rawValue()), code.rawValue()});
    const std::optional<QString> amountHint = form_.amountHint(books, today);
    for (AmountRow* amount : {&monthlyAmount_, &onceAmount_}) {
        amount->row->setVisible((amount == &monthlyAmount_ && mode == Mode::monthly) ||
                                (amount == &onceAmount_ && mode == Mode::once));
        MoneyField::Props money;
        money.text = form_.valueText;
        money.currency = effective;
        money.placeholder = QString();
        amount->field->setProps(money);
        amount->currency->setVisible(currencies.size() >= 2);
        amount->currency->setProps({selectOptions(currencyOptions), QString::fromStdString(effective.rawValue()),
                                    key(textKey("Choose…")), std::nullopt, true, 120});
        amount->hint->setVisible(amountHint.has_value());
        amount->hint->setText(amountHint.value_or(QString()));
    }
    percentRow_->setVisible(mode == Mode::percent);
    percent_->setProps({QString::fromStdString(form_.valueText), QStringLiteral("+10")});
    percentRow_->setHintText(form_.percentHint());

    itemsRow_->setVisible(mode == Mode::stop);
    std::vector<ItemList::Row> rows;
    for (const RecurringItem& item : books.recurring)
        if (planner.analytics().isIncoming(item) == form_.incoming)
            rows.push_back({item.id, QString::fromStdString(item.name),
                            PlannerText::money(item.amount.amount, item.amount.currency) + QStringLiteral(" / ") +
                                frequencyShort(item)});
    items_->setRows(std::move(rows), form_.recurringItemID,
                    form_.incoming ? kelvo::tr("No recurring income yet.") : kelvo::tr("No recurring costs yet."));

    const std::vector<LocalDate> months = form_.months(today);
    std::vector<SelectOption<QString>> startOptions;
    std::vector<SelectOption<QString>> endOptions{{QString(), kelvo::tr("Ongoing").toStdString()}};
    for (const LocalDate& month : months) {
        const std::string label = PlannerText::date(month, "yMMM", true).toStdString();
        startOptions.push_back({QString::fromStdString(month.toString()), label});
        if (month >= form_.start) endOptions.push_back({QString::fromStdString(month.endOfMonth().toString()), label});
    }
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        const bool shown = (i == 0 && (mode == Mode::monthly || mode == Mode::percent)) || (i == 1 && mode == Mode::once) ||
                           (i == 2 && mode == Mode::stop);
        starts_[i].first->setVisible(shown);
        starts_[i].second->setProps({selectOptions(startOptions), QString::fromStdString(form_.start.toString()),
                                     key(textKey("Choose…")), QStringLiteral("calendar"), false, 260});
    }
    untilRow_->setVisible(mode == Mode::monthly || mode == Mode::percent);
    until_->setProps({selectOptions(endOptions), form_.end ? QString::fromStdString(form_.end->toString()) : QString(),
                      key(textKey("Choose…")), std::nullopt, false, 260});

    // The name's placeholder is the proposed title, a finished text shown as it is.
    name_->setProps({QString::fromStdString(form_.title), form_.autoName(books)});
    preview_->setPreview(adjustmentPreview(planner, form_));
    const bool valid = form_.draft(books, today).has_value();
    save_->setProps({form_.isNew ? key(textKey("Add change")) : key(textKey("Save")), true, false, valid, std::nullopt});
}

QWidget* makeAdjustmentEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context, std::function<void()> close) {
    const auto* edit = std::get_if<sheets::EditAdjustment>(&sheet);
    if (!edit) return nullptr;
    bool isNew = true;
    for (const Scenario& scenario : store.workspace().scenarios)
        if (scenario.id == edit->scenarioID)
            isNew = std::ranges::none_of(scenario.adjustments,
                                         [&](const Adjustment& a) { return a.id == edit->adjustment.id; });
    return new AdjustmentEditor(store, context,
                                AdjustmentForm::open(edit->scenarioID, edit->adjustment, isNew,
                                                     Format::state().reportingScale),
                                std::move(close));
}

} // namespace kelvo

#include "moc_AdjustmentEditor.cpp"
