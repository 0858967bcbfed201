#include "app/views/documents/PaymentSheet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/documents/DocumentWidgets.h"
#include "app/views/documents/EditorParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/model/MoneyText.h"
#include "app/views/kit/model/RateText.h"
#include "core/base/TextKey.h"
#include "core/documents/DocumentIndex.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo {

namespace {

// The result card: rows stacked on the surface, clipped to its corners.
class ResultCard : public CardFrame {
public:
    explicit ResultCard(QWidget* parent) : CardFrame(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface),
                             Theme::color(ColorRole::border), 1);
    }
};

} // namespace

BigAmountField::BigAmountField(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bigAmountField"));
    setFixedHeight(56);
    Painting::followTheme(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    chip_ = new QLabel(this);
    chip_->setFont(Theme::system(12, QFont::DemiBold));
    chip_->setFixedHeight(26);
    chip_->setContentsMargins(8, 0, 8, 0);
    chip_->setAutoFillBackground(false);
    row->addWidget(chip_);
    editor_ = new QLineEdit(this);
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->setFrame(false);
    editor_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    editor_->setFont(Theme::amount(24, QFont::Medium));
    editor_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textEdited, this, &BigAmountField::edited);
    row->addWidget(editor_, 1);
    sign_ = new QLabel(this);
    sign_->setFont(Theme::amount(15));
    row->addWidget(sign_);
    hint_ = new SizeHint(this);
    hint_->hide();
}

void BigAmountField::setProps(const std::string& text, const CurrencyCode& currency) {
    const bool first = text_.empty() && editor_->text().isEmpty();
    currency_ = currency;
    text_ = first ? MoneyText::regrouped(text, currency, false, 0, Format::state().locale) : text;
    if (editor_->text().toStdString() != text_) editor_->setText(QString::fromStdString(text_));
    editor_->setPlaceholderText(QString::fromStdString(MoneyText::zeroPlaceholder(currency, Format::state().locale)));
    chip_->setText(QString::fromStdString(currency.rawValue()));
    const QString sign = RateText::moneySign(currency);
    sign_->setText(sign);
    sign_->setVisible(sign != QString::fromStdString(currency.rawValue()));
    QPalette palette = sign_->palette();
    palette.setColor(QPalette::WindowText, Theme::color(ColorRole::textTertiary));
    sign_->setPalette(palette);
    QPalette editorPalette = editor_->palette();
    editorPalette.setColor(QPalette::Text, Theme::color(ColorRole::textPrimary));
    editorPalette.setColor(QPalette::PlaceholderText, Theme::color(ColorRole::textTertiary));
    editor_->setPalette(editorPalette);
    QPalette chipPalette = chip_->palette();
    chipPalette.setColor(QPalette::WindowText, Theme::color(ColorRole::textPrimary));
    chip_->setPalette(chipPalette);
    if (first && onChange && text_ != text) onChange(text_);
}

void BigAmountField::edited(const QString& proposed) {
    const std::string updated =
        MoneyText::update(text_, proposed.toStdString(), currency_, false, 0, Format::state().locale);
    if (QString::fromStdString(updated) != proposed) editor_->setText(QString::fromStdString(updated));
    text_ = updated;
    hint_->setText(updated);
    hint_->adjustSize();
    hint_->move(width() - hint_->width() - 8, height() - hint_->height() / 2);
    hint_->setVisible(focused_ && !hint_->shownText().isEmpty());
    if (onChange) onChange(updated); // may rebuild the sheet
}

bool BigAmountField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        focused_ = event->type() == QEvent::FocusIn;
        if (!focused_) {
            const std::string regrouped = MoneyText::regrouped(text_, currency_, false, 0, Format::state().locale);
            if (regrouped != text_) {
                text_ = regrouped;
                editor_->setText(QString::fromStdString(text_));
                if (onChange) onChange(text_);
            }
            hint_->hide();
        }
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void BigAmountField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.7);
    Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgSurface),
                         Theme::color(focused_ ? ColorRole::accentMark : ColorRole::borderStrong), focused_ ? 1.5 : 1);
    const QRectF chip = QRectF(chip_->geometry());
    Painting::roundedBox(painter, chip, 5, Theme::color(ColorRole::bgActive), QColor(), 0);
}

PaymentSheet::PaymentSheet(AppStore& store, ViewContext& context, const BusinessDocument& document, LocalDate today,
                           bool refund, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("paymentSheet"));
    (void)context;
    form_ = PaymentForm::open(document, store_.workspace(), today, refund, Format::state().locale);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(24, 0, 24, 16);
    stack->setSpacing(16);
    auto* first = new QHBoxLayout;
    first->setSpacing(12);
    auto* amountColumn = new QVBoxLayout;
    amountColumn->setSpacing(6);
    auto* amountHead = new QHBoxLayout;
    amountHead->addWidget(textLabel(trKit("Amount"), Theme::uiMedium(), ColorRole::textSecondary, content));
    amountHead->addStretch(1);
    payAll_ = new TextButton(form_.amountButton(), ColorRole::accentText, Theme::system(12, QFont::Medium), content);
    payAll_->setObjectName(QStringLiteral("paymentPayAll"));
    payAll_->onClick = [this] {
        const std::optional<PaymentPreview> preview = form_.preview(store_.workspace());
        edit([&](PaymentForm& form) { form.amount = form.payAll(preview); });
    };
    amountHead->addWidget(payAll_);
    amountColumn->addLayout(amountHead);
    amount_ = new BigAmountField(content);
    amount_->onChange = [this](const std::string& text) { edit([&](PaymentForm& form) { form.amount = text; }); };
    amountColumn->addWidget(amount_);
    first->addLayout(amountColumn, 1);
    date_ = new ADateField;
    date_->setObjectName(QStringLiteral("paymentDate"));
    date_->setFixedWidth(150);
    date_->onChange = [this](LocalDate day) { edit([&](PaymentForm& form) { form.setDate(store_.workspace(), day); }); };
    first->addWidget(new FormRow(trKit(form_.dateLabel().toStdString()), date_), 0, Qt::AlignTop);
    stack->addLayout(first);

    rate_ = new DocumentRateLine(content);
    rate_->onChange = [this](const std::string& text) { edit([&](PaymentForm& form) { form.rate = text; }); };
    stack->addWidget(rate_);

    auto* accountColumn = new QVBoxLayout;
    accountColumn->setSpacing(6);
    auto* accountHead = new QHBoxLayout;
    accountHead->addWidget(textLabel(form_.accountLabel(), Theme::uiMedium(), ColorRole::textSecondary, content));
    accountHead->addStretch(1);
    balance_ = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, content);
    accountHead->addWidget(balance_);
    accountColumn->addLayout(accountHead);
    account_ = new ASelect(content);
    account_->setObjectName(QStringLiteral("paymentAccount"));
    account_->onPick = selectPick<std::optional<Uuid>>(
        [this](const std::optional<Uuid>& id) { edit([&](PaymentForm& form) { form.bankID = id; }); });
    accountColumn->addWidget(account_);
    stack->addLayout(accountColumn);

    result_ = new ResultCard(content);
    result_->setObjectName(QStringLiteral("paymentResult"));
    resultLayout_ = static_cast<CardFrame*>(result_)->rows();
    stack->addWidget(result_);

    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    note_ = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, footer);
    row->addWidget(note_, 1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("paymentCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel")), false, false, true});
    cancel->onClick = [this] {
        if (const std::function<void()> close = close_) close();
    };
    row->addWidget(cancel);
    recordButton_ = new StyledButton(footer);
    recordButton_->setObjectName(QStringLiteral("paymentRecord"));
    recordButton_->onClick = [this] { (void)record(); };
    row->addWidget(recordButton_);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (recordButton_->isEnabled()) (void)record();
        });
    }

    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    connect(&store_, &AppStore::workspaceChanged, this, [this] { refresh(); });
    refresh();
}

void PaymentSheet::edit(const std::function<void(PaymentForm&)>& change) {
    change(form_);
    refresh();
}

void PaymentSheet::refresh() {
    const Workspace& books = store_.workspace();
    // The document as the books hold it now: a document that went leaves no preview.
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, form_.document.id);
    if (at) form_.document = books.documents[*at];
    const std::optional<PaymentPreview> preview = at ? form_.preview(books) : std::nullopt;

    scaffold_->setProps({form_.title(books), interfaceDirected(form_.subtitle(books)), 520, false, std::nullopt, false});
    amount_->setProps(form_.amount, form_.document.currency);
    date_->setProps({form_.date, store_.today()});
    const bool foreign = form_.document.currency != books.reporting;
    rate_->setVisible(foreign);
    if (foreign)
        rate_->setProps({&books, form_.rate, form_.document.currency, form_.date, form_.typedAmount(), std::nullopt,
                         ColorRole::textTertiary, true});
    const std::optional<QString> balance = form_.balance(books);
    balance_->setVisible(balance.has_value());
    if (balance) balance_->setText(*balance);
    // As the account pickers: the open list is as wide as its longest name and currencies need,
    // within the window, as a cut account reads as another one.
    account_->setProps({selectOptions(PaymentForm::accountOptions(books)), QVariant::fromValue(form_.bankID),
                        QString::fromUtf8(textKey("Choose account")), QStringLiteral("building.columns"), false, 260, 2,
                        std::nullopt, true});

    while (QLayoutItem* item = resultLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    result_->setVisible(preview.has_value());
    if (preview) {
        for (const PaymentForm::ResultRow& row : form_.result(books, *preview)) {
            const bool last = row.kind == PaymentForm::ResultRow::Kind::last;
            auto* line = new CardRow(result_, 12, last ? 9 : 7, !last,
                                     last ? std::optional<ColorRole>(ColorRole::bgHover) : std::nullopt);
            line->content()->setSpacing(8);
            if (row.kind == PaymentForm::ResultRow::Kind::exchange) {
                line->content()->addWidget(symbolMark(row.symbol, 10, row.valueRole, line, Icons::Weight::semibold), 0,
                                           Qt::AlignTop);
                auto* texts = new QVBoxLayout;
                texts->setSpacing(1);
                texts->addWidget(textLabel(row.label, Theme::uiSmall(), ColorRole::textPrimary, line));
                if (row.sub) texts->addWidget(textLabel(*row.sub, Theme::system(11), ColorRole::textTertiary, line));
                line->content()->addLayout(texts, 1);
                line->content()->addWidget(textLabel(row.value, Theme::amount(12, QFont::Medium), row.valueRole, line));
            } else {
                line->content()->addWidget(
                    textLabel(row.label, last ? Theme::system(12, QFont::DemiBold) : Theme::uiSmall(),
                              last ? ColorRole::textPrimary : ColorRole::textSecondary, line, !last),
                    1);
                auto* value = textLabel(row.value, Theme::amount(12, last ? QFont::DemiBold : QFont::Normal),
                                        row.valueRole, line);
                value->setElide(Qt::ElideNone);
                line->content()->addWidget(value);
            }
            resultLayout_->addWidget(line);
        }
    }
    const std::optional<QString> note = form_.footerNote(preview);
    // The note keeps its room when empty, so the buttons stay at the trailing edge.
    note_->setText(note.value_or(QString()));
    const bool enabled = !recorded_ && form_.canRecord(preview);
    recordButton_->setProps({form_.recordTitle(), true, false, enabled});
    recordButton_->setEnabled(enabled);
}

bool PaymentSheet::record() {
    // One press records once: a second press (a double click, Return held) finds it done.
    if (recorded_) return false;
    const Workspace& books = store_.workspace();
    const std::optional<PaymentPreview> preview = form_.preview(books);
    if (!form_.canRecord(preview)) return false;
    recorded_ = true;
    const PaymentForm form = form_;
    const bool saved =
        store_.perform(form.failureTitle(), [&form](Workspace& workspace) { form.commitBody(workspace); });
    if (!saved) {
        recorded_ = false;
        refresh();
        return false;
    }
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_PaymentSheet.cpp"
