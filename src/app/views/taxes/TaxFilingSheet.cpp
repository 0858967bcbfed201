#include "app/views/taxes/TaxFilingSheet.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/taxes/TaxWidgets.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// One way the tax was paid, as a card that is chosen by a click: a radio mark, its title over
/// its detail, and under them, while it is chosen, its extra controls.
class TaxFilingOption : public QWidget {
public:
    TaxFilingOption(const QString& objectName, QWidget* parent) : QWidget(parent) {
        setObjectName(objectName);
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(8);
        auto* top = new QHBoxLayout;
        top->setSpacing(10);
        mark_ = new TaxSymbol(14, this);
        top->addWidget(mark_, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        title_ = taxLabel({}, Theme::uiMedium(), ColorRole::textPrimary, this);
        title_->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(title_);
        detail_ = taxLabel({}, Theme::uiSmall(), ColorRole::textTertiary, this, true);
        detail_->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(detail_);
        top->addLayout(texts, 1);
        column->addLayout(top);
        extra_ = new QVBoxLayout;
        column->addLayout(extra_);
        fade_ = new QGraphicsOpacityEffect(this);
        fade_->setOpacity(1);
        setGraphicsEffect(fade_);
    }
    /// Takes `extra` (shown under the texts while chosen).
    void setExtra(QWidget* extra) {
        extra_->addWidget(extra);
        extraWidget_ = extra;
    }
    void setProps(const QString& title, const QString& detail, bool chosen, bool enabled) {
        chosen_ = chosen;
        enabled_ = enabled;
        title_->setText(title);
        title_->setRole(enabled ? ColorRole::textPrimary : ColorRole::textTertiary);
        detail_->setText(detail);
        mark_->setSymbol(chosen ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"),
                         chosen ? ColorRole::textPrimary : ColorRole::textTertiary);
        if (extraWidget_) extraWidget_->setVisible(chosen);
        fade_->setOpacity(enabled ? 1 : 0.7);
        setAccessibleName(title);
        update();
    }
    std::function<void()> onChoose;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double width = chosen_ ? 1.5 : 1;
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface),
                             Theme::color(chosen_ ? ColorRole::textPrimary : ColorRole::border), width);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && enabled_ && onChoose) onChoose(); // may rebuild the sheet
    }

private:
    TaxSymbol* mark_;
    TextLabel* title_;
    TextLabel* detail_;
    QVBoxLayout* extra_;
    QWidget* extraWidget_ = nullptr;
    QGraphicsOpacityEffect* fade_;
    bool chosen_ = false;
    bool enabled_ = true;
};

namespace {

// One candidate entry: ticked or not, its date, memo over number, "Same amount", its amount.
class EntryRow : public TappableRow {
public:
    EntryRow(QWidget* parent) : TappableRow(parent) {
        setFixedHeight(44);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    void setRow(const TaxPaymentCandidate& candidate, bool chosen, bool sameAmount, const QString& amount) {
        date_ = TaxTexts::monthDay(candidate.entry.date);
        memo_ = QString::fromStdString(candidate.entry.memo);
        number_ = QString::fromStdString(candidate.entry.number);
        chosen_ = chosen;
        same_ = sameAmount;
        amount_ = amount;
        setAccessibleName(number_ + QLatin1Char(' ') + memo_);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Qt::LayoutDirection direction = layoutDirection();
        const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, rect(), logical); };
        if (chosen_) painter.fillRect(rect(), Theme::color(ColorRole::bgActive));
        int left = 10;
        const QPixmap check = Painting::symbol(this, chosen_ ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                                               13, Icons::Weight::regular,
                                               chosen_ ? ColorRole::textPrimary : ColorRole::textTertiary);
        const QSizeF size = check.deviceIndependentSize();
        painter.drawPixmap(QPointF(visual(QRect(left, 0, qRound(size.width()), height())).left(),
                                   (height() - size.height()) / 2),
                           check);
        left += qRound(size.width()) + 10;
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, visual(QRect(left, 0, 52, height())), Qt::AlignVCenter | Qt::AlignLeft, date_);
        left += 52 + 8;
        const QFont amountFont = Theme::amount(12);
        const int amountWidth = Painting::textWidth(amountFont, amount_);
        int right = width() - 10;
        painter.setFont(amountFont);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(right - amountWidth, 0, amountWidth, height())),
                           Qt::AlignVCenter | Qt::AlignRight, amount_);
        right -= amountWidth + 10;
        if (same_) {
            const Badge::Props badge{kelvo::tr("Same amount"), ColorRole::positive, ColorRole::positiveSubtle, std::nullopt};
            const int badgeWidth = Badge::widthFor(badge, badge.text);
            Badge::paint(painter, visual(QRect(right - badgeWidth, (height() - 20) / 2, badgeWidth, 20)), badge,
                         badge.text, direction, devicePixelRatioF());
            right -= badgeWidth + 10;
        }
        const int textWidth = std::max(0, right - left);
        painter.setFont(Theme::ui());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(left, 5, textWidth, 18)), Qt::AlignVCenter | Qt::AlignLeft,
                           QFontMetrics(Theme::ui()).elidedText(memo_, Qt::ElideRight, textWidth));
        painter.setFont(Theme::amount(10.5));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, visual(QRect(left, 23, textWidth, 16)), Qt::AlignVCenter | Qt::AlignLeft, number_);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    }

private:
    QString date_;
    QString memo_;
    QString number_;
    QString amount_;
    bool chosen_ = false;
    bool same_ = false;
};

} // namespace

TaxFilingSheet::TaxFilingSheet(AppStore& store, ViewContext&, const TaxReturn& taxReturn, LocalDate today,
                               std::optional<TaxFilingForm::How> how, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("taxFilingSheet"));
    form_ = TaxFilingForm::open(taxReturn, store_.workspace(), today, how);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(14);
    date_ = new ADateField(content);
    date_->setObjectName(QStringLiteral("taxFilingDate"));
    date_->setFixedWidth(170);
    date_->onChange = [this](LocalDate day) { edit([&](TaxFilingForm& form) { form.date = day; }); };
    auto* dateRow = new FormRow(TextKey("Filed on"), date_, std::nullopt, content);
    stack->addWidget(dateRow, 0, Qt::AlignLeading);
    nilNote_ = taxLabel(kelvo::tr("Nothing was charged or reclaimed in this period, so it is filed as a nil return. "
                                  "Nothing is posted."),
                        Theme::uiSmall(), ColorRole::textTertiary, content, true);
    stack->addWidget(nilNote_);

    ways_ = new QWidget(content);
    auto* ways = new QVBoxLayout(ways_);
    ways->setContentsMargins(0, 0, 0, 0);
    ways->setSpacing(8);
    ways->addWidget(taxLabel(kelvo::tr("How was it paid?"), Theme::uiSmall(), ColorRole::textSecondary, ways_));
    const auto option = [this, ways](const char* name, TaxFilingForm::How way) {
        auto* card = new TaxFilingOption(QString::fromUtf8(name), ways_);
        card->onChoose = [this, way] { edit([way](TaxFilingForm& form) { form.how = way; }); };
        ways->addWidget(card);
        return card;
    };
    notPaid_ = option("taxFilingNotPaid", TaxFilingForm::How::notPaid);
    inBooks_ = option("taxFilingInBooks", TaxFilingForm::How::inBooks);
    outside_ = option("taxFilingOutside", TaxFilingForm::How::outside);
    entries_ = new TaxBox({std::nullopt, 1, ColorRole::border, 1, 1, 6}, inBooks_);
    entryRows_ = static_cast<TaxBox*>(entries_)->column();
    for (std::size_t i = 0; i < form_.listed().size(); ++i) {
        auto* row = new EntryRow(entries_);
        row->setObjectName(QStringLiteral("taxFilingEntry%1").arg(i));
        const Uuid entry = form_.listed()[i].entry.id;
        row->onClick = [this, entry] {
            edit([entry](TaxFilingForm& form) {
                form.entryID = entry;
                form.how = TaxFilingForm::How::inBooks;
            });
        };
        entryRows_->addWidget(row);
    }
    inBooks_->setExtra(entries_);
    accounts_ = new AccountPicker(outside_);
    accounts_->setObjectName(QStringLiteral("taxFilingAccount"));
    accounts_->onSelect = [this](const std::optional<Uuid>& id) { edit([&](TaxFilingForm& form) { form.outsideID = id; }); };
    outside_->setExtra(accounts_);
    stack->addWidget(ways_);

    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("taxFilingCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel")), false, false, true});
    cancel->onClick = [this] {
        if (const std::function<void()> close = close_) close();
    };
    row->addWidget(cancel);
    fileButton_ = new StyledButton(footer);
    fileButton_->setObjectName(QStringLiteral("taxFilingFile"));
    fileButton_->onClick = [this] { (void)file(); };
    row->addWidget(fileButton_);
    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    acceptOnReturn(this, [this] { (void)file(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] { refresh(); });
    refresh();
}

void TaxFilingSheet::edit(const std::function<void(TaxFilingForm&)>& change) {
    change(form_);
    refresh();
}

void TaxFilingSheet::refresh() {
    using How = TaxFilingForm::How;
    const Workspace& books = store_.workspace();
    const LocalDate today = store_.today();
    scaffold_->setProps({form_.title(today), form_.subtitle(books, today), 540, false, std::nullopt, false});
    date_->setProps({form_.date, today});
    const bool nil = form_.isNilReturn();
    nilNote_->setVisible(nil);
    ways_->setVisible(!nil);
    notPaid_->setProps(kelvo::tr("Not paid yet"), kelvo::tr("Stays in To pay until you record the payment."),
                       form_.isChosen(How::notPaid), true);
    const bool candidates = form_.canChoose(How::inBooks);
    inBooks_->setProps(kelvo::tr("The payment is already in my books"),
                       candidates ? kelvo::tr("Pick the entry that paid it.") : form_.noEntryText(books),
                       form_.isChosen(How::inBooks), candidates);
    const std::vector<TaxPaymentCandidate> listed = form_.listed();
    for (std::size_t i = 0; i < listed.size() && static_cast<int>(i) < entryRows_->count(); ++i)
        static_cast<EntryRow*>(entryRows_->itemAt(static_cast<int>(i))->widget())
            ->setRow(listed[i], form_.entryID == listed[i].entry.id, listed[i].amount == form_.owed(),
                     TaxTexts::money(listed[i].amount, books.reporting));
    outside_->setProps(kelvo::tr("Paid outside these books"),
                       kelvo::tr("No bank entry is made. The tax account is cleared against the account you choose."),
                       form_.isChosen(How::outside), true);
    const std::vector<Uuid> outside = form_.outsideAccounts(books);
    AccountPicker::Props picker;
    picker.books = &books;
    picker.selection = form_.outsideID;
    picker.filter = [outside](const Account& account) {
        return std::find(outside.begin(), outside.end(), account.id) != outside.end();
    };
    picker.placeholder = QString::fromUtf8(textKey("Choose account"));
    picker.lines = 2;
    accounts_->setProps(picker);
    const bool enabled = !filed_ && form_.canFile();
    fileButton_->setProps({form_.title(today), true, false, enabled});
    fileButton_->setEnabled(enabled);
}

bool TaxFilingSheet::file() {
    if (filed_ || !form_.canFile()) return false;
    filed_ = true;
    const TaxFilingForm form = form_;
    const LocalDate today = store_.today();
    if (!store_.perform(QString::fromUtf8(textKey("Couldn’t mark the return filed")),
                        [&](Workspace& books) { form.commit(books, today); })) {
        filed_ = false;
        refresh();
        return false;
    }
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_TaxFilingSheet.cpp"
