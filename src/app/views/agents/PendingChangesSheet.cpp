#include "app/views/agents/PendingChangesSheet.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/agents/PendingList.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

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

PendingChangesSheet::PendingChangesSheet(AppStore& store, ViewContext&, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)), host_(new FormHost<std::monostate>({}, this)) {
    setObjectName(QStringLiteral("pendingChangesSheet"));
    // What the books hold waiting is worked out before any part reads it, and again when the
    // books change while the sheet is open.
    host_->onRefresh(this, [this] { model_ = PendingSheet::build(store_.workspace()); });
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);
    QWidget* body = buildBody();
    footer_ = buildFooter();
    // The last line handled by keys leaves them on "Done", shown in the list's place.
    host_->onRefresh(footer_, [this] {
        if (!std::exchange(keysToDone_, false)) return;
        if (StyledButton* done = footer_->button(QStringLiteral("pendingDone"))) done->setFocus(Qt::OtherFocusReason);
    });
    auto* scaffold = host_->bind(new SheetScaffold(body, footer_, this), [this](const std::monostate&) {
        return SheetScaffold::Props{model_.title,
                                    QString::fromUtf8(textKey("You asked to approve these kinds of changes yourself. "
                                                              "Each was checked against the books; approving makes it "
                                                              "exactly as shown.")),
                                    sheetWidth, true};
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    // Return approves everything listed, or closes the sheet when nothing waits: the footer's
    // button that is shown.
    acceptOnReturn(this, [this] {
        if (!footer_->press(QStringLiteral("approveAll"))) footer_->press(QStringLiteral("pendingDone"));
    });
}

QWidget* PendingChangesSheet::buildBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* frame = new ListFrame(body);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    list_ = new PendingList(frame);
    list_->setObjectName(QStringLiteral("pendingList"));
    frameLayout->addWidget(list_);
    column->addWidget(frame);
    AppStore* target = &store_;
    list_->onDecline = [target](const Uuid& id) { target->declinePending({id}); };
    // The result is the store's to show: a change that no longer fits stays, with the alert.
    list_->onApprove = [target](const Uuid& id) { (void)target->approvePending({id}); };

    auto* empty = new TextLabel(Theme::ui(), ColorRole::textTertiary, body);
    empty->setObjectName(QStringLiteral("pendingEmpty"));
    empty->keepLeading();
    empty->setText(kelvo::tr("Nothing is waiting."));
    column->addWidget(empty);
    host_->onRefresh(frame, [this, frame, empty] {
        list_->setLines(model_.lines);
        const bool waiting = !model_.lines.empty();
        keysToDone_ = keysToDone_ || (!waiting && list_->hasFocus());
        frame->setVisible(waiting);
        empty->setVisible(!waiting);
    });
    return body;
}

SheetFooter* PendingChangesSheet::buildFooter() {
    auto* footer = new SheetFooter({{QStringLiteral("declineAll"), SheetFooter::Side::trailing, [this] { declineAll(); }},
                                    {QStringLiteral("approveAll"), SheetFooter::Side::trailing, [this] { approveAll(); }},
                                    {QStringLiteral("pendingDone"), SheetFooter::Side::trailing, [this] {
                                         if (const auto close = close_) close();
                                     }}});
    // What waits can be read in books that take no change; approving or declining it changes them.
    BooksLock::mark(footer->button(QStringLiteral("declineAll")));
    BooksLock::mark(footer->button(QStringLiteral("approveAll")));
    return host_->bind(footer, [this](const std::monostate&) {
        const bool waiting = !model_.lines.empty();
        SheetFooter::Props props;
        SheetFooter::Button decline{TextKey("Decline all")};
        decline.shown = waiting;
        SheetFooter::Button approve =
            SheetFooter::Button::showing(model_.approveAll, SheetFooter::Look::primary, true, QStringLiteral("checkmark"));
        approve.shown = waiting;
        SheetFooter::Button done{TextKey("Done")};
        // Books that take no change keep the answers off: the sheet is left as it was read.
        done.shown = !waiting || store_.canOnlyRead();
        props.buttons = {decline, approve, done};
        return props;
    });
}

void PendingChangesSheet::approveAll() {
    // What the user saw listed and still waits, also when the books changed in this same turn:
    // a change an agent left meanwhile, not listed yet, is never approved unseen. It stays, the
    // sheet open on it.
    const std::vector<PendingSheet::Line> shown = list_->lines();
    host_->refreshNow();
    std::vector<Uuid> ids;
    for (const PendingSheet::Line& line : model_.lines)
        if (std::any_of(shown.begin(), shown.end(), [&line](const PendingSheet::Line& seen) { return seen.id == line.id; }))
            ids.push_back(line.id);
    if (ids.empty()) return;
    const bool everything = ids.size() == model_.lines.size();
    // A refusal keeps the sheet open on what still waits; the store's alert says why.
    if (store_.approvePending(ids) && everything && close_) close_();
}

void PendingChangesSheet::declineAll() {
    host_->refreshNow();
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

} // namespace kelvo

#include "moc_PendingChangesSheet.cpp"
