#include "app/views/agents/PendingChangesSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/agents/PendingList.h"
#include "app/views/agents/SheetParts.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The list's outline: the rounded border drawn over the lines it holds.
class ListFrame : public QWidget {
public:
    explicit ListFrame(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
    }
};

} // namespace

PendingChangesSheet::PendingChangesSheet(AppStore& store, ViewContext& context, std::function<void()> close,
                                         QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("pendingChangesSheet"));
    setFixedWidth(sheetWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new SymbolMark(QStringLiteral("sparkles"), 16, ColorRole::info, SymbolMark::Tile{}, this));
    title_ = new TextLabel(Theme::system(16, QFont::DemiBold), ColorRole::textPrimary, this);
    title_->setObjectName(QStringLiteral("pendingTitle"));
    title_->setWraps(true);
    title_->keepLeading();
    header->addWidget(title_, 1);
    column->addLayout(header);

    auto* explanation = new TextLabel(Theme::ui(), ColorRole::textSecondary, this);
    explanation->setWraps(true);
    explanation->keepLeading();
    explanation->setText(kelvo::tr("You asked to approve these kinds of changes yourself. Each was checked against the "
                                   "books; approving makes it exactly as shown."));
    column->addWidget(explanation);

    listFrame_ = new ListFrame(this);
    auto* frameLayout = new QVBoxLayout(listFrame_);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    scroll_ = new ScrollArea(context, ScrollArea::Axis::vertical, true, listFrame_);
    list_ = new PendingList;
    list_->setObjectName(QStringLiteral("pendingList"));
    scroll_->setWidget(list_);
    frameLayout->addWidget(scroll_);
    column->addWidget(listFrame_);
    AppStore* target = &store_;
    list_->onDecline = [target](const Uuid& id) { target->declinePending({id}); };
    // The result is the store's to show: a change that no longer fits stays, with the alert.
    list_->onApprove = [target](const Uuid& id) { (void)target->approvePending({id}); };

    empty_ = new TextLabel(Theme::ui(), ColorRole::textTertiary, this);
    empty_->setObjectName(QStringLiteral("pendingEmpty"));
    empty_->keepLeading();
    empty_->setText(kelvo::tr("Nothing is waiting."));
    column->addWidget(empty_);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(8);
    footer->addStretch(1);
    declineAll_ = new HeaderButton(HeaderButton::Kind::secondary, this);
    declineAll_->setObjectName(QStringLiteral("declineAll"));
    declineAll_->setProps({QString::fromUtf8(textKey("Decline all"))});
    declineAll_->onClick = [this] { declineAll(); };
    footer->addWidget(declineAll_);
    approveAll_ = new HeaderButton(HeaderButton::Kind::primary, this);
    approveAll_->setObjectName(QStringLiteral("approveAll"));
    approveAll_->onClick = [this] { approveAll(); };
    footer->addWidget(approveAll_);
    done_ = new StyledButton(this);
    done_->setObjectName(QStringLiteral("pendingDone"));
    done_->setProps({QString::fromUtf8(textKey("Done"))});
    done_->onClick = [this] {
        if (close_) close_();
    };
    footer->addWidget(done_);
    column->addLayout(footer);

    // Return approves everything listed, or closes the sheet when nothing waits.
    acceptOnReturn(this, [this] {
        if (model_.lines.empty()) {
            if (close_) close_();
        } else {
            approveAll();
        }
    });
    connect(&store_, &AppStore::workspaceChanged, this, &PendingChangesSheet::refresh);
    Painting::followTheme(this);
    refresh();
}

void PendingChangesSheet::refresh() {
    model_ = PendingSheet::build(store_.workspace());
    title_->setText(model_.title);
    list_->setLines(model_.lines);
    const bool waiting = !model_.lines.empty();
    listFrame_->setVisible(waiting);
    empty_->setVisible(!waiting);
    declineAll_->setVisible(waiting);
    approveAll_->setVisible(waiting);
    approveAll_->setProps({model_.approveAll, QStringLiteral("checkmark")});
    done_->setVisible(!waiting);
    fitList();
}

void PendingChangesSheet::fitList() {
    // As tall as its lines up to the limit the window leaves; it scrolls beyond that.
    const int width = sheetWidth - 48 - 2;
    const int natural = list_->heightForWidth(width);
    const int limit = qRound(PendingSheet::listLimit(OverlayLayer::sheetRoom(this)));
    scroll_->setFixedHeight(std::min(natural, limit));
    listFrame_->setFixedHeight(std::min(natural, limit) + 2);
    updateGeometry();
    if (parentWidget())
        if (OverlayLayer* layer = OverlayLayer::of(this)) layer->refit();
}

void PendingChangesSheet::showEvent(QShowEvent* event) {
    // Built before the layer held it: the window's room is known only now.
    fitList();
    QWidget::showEvent(event);
}

void PendingChangesSheet::approveAll() {
    if (model_.lines.empty()) return;
    const std::vector<Uuid> ids = model_.ids();
    // A refusal keeps the sheet open on what still waits; the store's alert says why.
    if (store_.approvePending(ids) && close_) close_();
}

void PendingChangesSheet::declineAll() {
    const std::vector<Uuid> ids = model_.ids();
    const PendingSheet::DeclineAll texts = PendingSheet::declineAll(ids.size());
    Confirmation ask;
    ask.title = texts.title;
    ask.message = texts.message;
    ask.button = kelvo::tr("Decline all");
    ask.destructive = true;
    // The changes listed when the button was pressed, also when more arrive meanwhile.
    ask.action = [store = &store_, ids, close = close_] {
        store->declinePending(ids);
        if (close) close();
    };
    store_.setConfirmation(std::move(ask));
}

QSize PendingChangesSheet::sizeHint() const {
    QLayout* column = layout();
    return {sheetWidth, column->hasHeightForWidth() ? column->totalHeightForWidth(sheetWidth)
                                                    : column->totalSizeHint().height()};
}

void PendingChangesSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 10, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::border), 1);
}

} // namespace kelvo

#include "moc_PendingChangesSheet.cpp"
