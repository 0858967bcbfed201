#include "app/views/chat/ChatHistoryButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/chat/ChatPickers.h"
#include "app/views/chat/model/HistoryModel.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/Clock.h"

namespace kelvo {

namespace {

// The part of a saved chat's row that opens it: its dot, title and when with the count; heard
// as one button called by the title, the when and the count said as its description. The chat
// open in the panel, drawn so, is heard as the selected one and says it is open.
class ThreadOpener : public TappableRow {
public:
    ThreadOpener(const HistoryMenu::Row& row, QWidget* parent) : TappableRow(parent) {
        setAccessibleName(row.title);
        setObjectName(QStringLiteral("threadOpen"));
        setSelected(row.isCurrent);
        if (row.isCurrent) setAccessibleDescription(SpokenText::joined({row.subtitle, kelvo::tr("Open in the panel")}));
        auto* layout = ChatParts::row(this, 8);
        layout->setContentsMargins(8, 0, 0, 0);
        layout->addWidget(new ChatParts::Dot(row.dot, 6, this));
        auto* texts = new QWidget(this);
        texts->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The texts take what the dot and the button leave: a long title asks for no width of
        // its own, or the row would grow past the list and take the button out of reach.
        texts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* column = ChatParts::column(texts, 1);
        // A long title is elided: the delete button keeps its place at the row's end.
        auto* title = ChatParts::label(row.title, row.isCurrent ? Theme::uiMedium() : Theme::ui(), ColorRole::textPrimary,
                                       false, texts);
        title->setElide(Qt::ElideRight);
        column->addWidget(title);
        auto* subtitle = ChatParts::label(row.subtitle, Theme::system(10.5), ColorRole::textTertiary, false, texts);
        subtitle->setElide(Qt::ElideRight);
        column->addWidget(subtitle);
        layout->addWidget(texts, 1);
    }
};

} // namespace

// One saved chat: the part that opens it and, beside it, the delete button, each a control of
// its own that Tab and a screen reader reach; the row's fill marks the chat open in the panel.
class ThreadRow : public QWidget {
public:
    ThreadRow(const HistoryMenu::Row& row, QWidget* parent) : QWidget(parent), current_(row.isCurrent) {
        setFixedHeight(36);
        setObjectName(QStringLiteral("threadRow"));
        auto* layout = ChatParts::row(this, 4);
        layout->setContentsMargins(0, 0, 6, 0);
        opener = new ThreadOpener(row, this);
        layout->addWidget(opener, 1);
        remove = new SymbolButton(QStringLiteral("trash"), 22, 10, Icons::Weight::regular, this);
        remove->setRole(ColorRole::textTertiary);
        remove->setObjectName(QStringLiteral("deleteThread"));
        rowButtonHelp(remove, kelvo::tr("Delete chat"), row.title);
        layout->addWidget(remove, 0, Qt::AlignVCenter);
    }
    ThreadOpener* opener;
    SymbolButton* remove;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!current_) return;
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), Qt::transparent, 0);
    }

private:
    bool current_;
};

ChatHistoryButton::ChatHistoryButton(ChatEnvironment& environment, QWidget* parent)
    : QWidget(parent), environment_(environment), popover_(this) {
    setFixedSize(24, 24);
    auto* layout = ChatParts::row(this, 0);
    button_ = new SymbolButton(QStringLiteral("clock.arrow.circlepath"), 24, 13, Icons::Weight::regular, this);
    button_->setObjectName(QStringLiteral("historyButton"));
    popover_.setOpener(button_);
    button_->setToolTip(kelvo::tr("Earlier chats"));
    button_->setAccessibleName(kelvo::tr("Earlier chats"));
    layout->addWidget(button_);
    button_->onClick = [this] { toggle(); };
    connect(&environment_.chat, &AgentChat::threadsChanged, this, [this] {
        if (rows_) fillRows();
    });
}

void ChatHistoryButton::toggle() {
    environment_.chat.use(environment_.store.workspace().id);
    QPointer<ChatHistoryButton> self(this);
    popover_.toggle(button_, Edge::bottom, [self]() -> QWidget* {
        auto* content = new QWidget;
        auto* column = ChatParts::column(content, 0);
        column->setContentsMargins(8, 8, 8, 8);
        QWidget* list = self->makeList();
        column->addWidget(list);
        // The popover gives its content the focus: the caret goes to the search.
        content->setFocusProxy(list);
        return content;
    });
}

QWidget* ChatHistoryButton::makeList() {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("historyList"));
    list->setFixedWidth(320);
    auto* column = ChatParts::column(list, 2);
    auto* search = new SearchField(list);
    search->setObjectName(QStringLiteral("historySearch"));
    SearchField::Props props;
    props.text = query_;
    props.prompt = QString::fromUtf8(textKey("Search chats"));
    props.respondsToFind = false;
    search->setProps(props);
    QPointer<ChatHistoryButton> self(this);
    search->onEdited = [self, search](const QString& text) {
        if (!self) return;
        self->query_ = text;
        SearchField::Props next;
        next.text = text;
        next.prompt = QString::fromUtf8(textKey("Search chats"));
        next.respondsToFind = false;
        search->setProps(next);
        self->fillRows();
    };
    column->addWidget(search);
    list->setFocusProxy(search->editor());
    searchEditor_ = search->editor();
    searchEditor_->installEventFilter(this);
    empty_ = ChatParts::label(QString(), Theme::uiSmall(), ColorRole::textTertiary, true, list);
    empty_->setContentsMargins(8, 6, 8, 6);
    column->addWidget(empty_);
    auto* scroll = new ScrollArea(environment_.context, ScrollArea::Axis::vertical, true, list);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* rows = new QWidget(scroll);
    rows_ = ChatParts::column(rows, 2);
    rows_->setAlignment(Qt::AlignTop);
    scroll->setWidget(rows);
    scroll->setObjectName(QStringLiteral("historyRows"));
    column->addWidget(scroll);
    footer_ = ChatParts::label(QString(), Theme::system(10.5), ColorRole::textTertiary, true, list);
    footer_->setContentsMargins(8, 4, 8, 2);
    column->addWidget(footer_);
    connect(list, &QObject::destroyed, this, [this] {
        rows_ = nullptr;
        searchEditor_ = nullptr;
    });
    fillRows();
    return list;
}

void ChatHistoryButton::fillRows() {
    if (!rows_) return;
    const AgentChat& chat = environment_.chat;
    const HistoryMenu::Menu menu =
        HistoryMenu::menu(chat.listedThreads(), query_, chat.currentID(), Clock::now(), chat.historyDays());
    while (rows_->count() > 0) {
        QLayoutItem* item = rows_->takeAt(0);
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    QWidget* owner = rows_->parentWidget();
    // As tall as the layout makes its rows and headings.
    int height = -rows_->spacing();
    const auto add = [this, &height](QWidget* widget) {
        rows_->addWidget(widget);
        height += std::max(widget->sizeHint().height(), widget->minimumHeight()) + rows_->spacing();
    };
    for (const HistoryMenu::Group& group : menu.groups) {
        add(menuSection(group.title, owner));
        for (const HistoryMenu::Row& row : group.rows) {
            auto* line = new ThreadRow(row, owner);
            const Uuid id = row.id;
            QPointer<ChatHistoryButton> self(this);
            line->opener->onClick = [self, id] {
                if (!self) return;
                for (const ChatThread& thread : self->environment_.chat.listedThreads()) {
                    if (thread.id != id) continue;
                    const ChatThread chosen = thread;
                    self->popover_.close();
                    self->environment_.chat.open(chosen);
                    return;
                }
            };
            const int index = static_cast<int>(shownThreads().size());
            line->remove->onClick = [self, id, index, remove = line->remove] {
                if (!self) return;
                const bool byKeys = remove->hasFocus();
                for (const ChatThread& thread : self->environment_.chat.listedThreads()) {
                    if (thread.id != id) continue;
                    const ChatThread chosen = thread;
                    // At once, without asking; the list stays open without the row.
                    self->environment_.chat.remove(chosen); // builds the rows anew
                    if (byKeys) self->focusDeleteAt(index);
                    return;
                }
            };
            line->opener->installEventFilter(this);
            line->remove->installEventFilter(this);
            add(line);
        }
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(owner->parentWidget() ? owner->parentWidget()->parentWidget() : nullptr))
        scroll->setFixedHeight(std::min(360, std::max(0, height)));
    auto* emptyLabel = static_cast<TextLabel*>(empty_);
    emptyLabel->setText(menu.empty);
    empty_->setVisible(!menu.empty.isEmpty());
    static_cast<TextLabel*>(footer_)->setText(menu.footer);
    if (auto* layer = OverlayLayer::of(this)) layer->refit();
}

std::vector<ThreadRow*> ChatHistoryButton::shownThreads() const {
    std::vector<ThreadRow*> shown;
    if (!rows_) return shown;
    for (int at = 0; at < rows_->count(); ++at)
        if (auto* row = dynamic_cast<ThreadRow*>(rows_->itemAt(at)->widget())) shown.push_back(row);
    return shown;
}

void ChatHistoryButton::focusDeleteAt(int index) {
    // The keys stay where the deleted row's button stood: on the delete button of the chat that
    // took its place, else of the last chat, else in the search.
    const std::vector<ThreadRow*> shown = shownThreads();
    if (!shown.empty())
        shown[static_cast<std::size_t>(std::min<int>(index, static_cast<int>(shown.size()) - 1))]->remove->setFocus(
            Qt::TabFocusReason);
    else if (searchEditor_)
        searchEditor_->setFocus(Qt::TabFocusReason);
}

bool ChatHistoryButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !rows_ || !searchEditor_) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool down = key->key() == Qt::Key_Down;
    if ((!down && key->key() != Qt::Key_Up) || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::eventFilter(watched, event);
    // The search, then the chats in the order they are shown; a row's delete button goes on
    // from its row.
    std::vector<QWidget*> stops{searchEditor_};
    QObject* from_ = watched;
    for (ThreadRow* row : shownThreads()) {
        stops.push_back(row->opener);
        if (watched == row->remove) from_ = row->opener;
    }
    const auto from = std::find(stops.begin(), stops.end(), from_);
    if (from == stops.end()) return QWidget::eventFilter(watched, event);
    const std::ptrdiff_t at = from - stops.begin();
    const std::ptrdiff_t to = std::clamp<std::ptrdiff_t>(at + (down ? 1 : -1), 0, static_cast<std::ptrdiff_t>(stops.size()) - 1);
    if (to != at) stops[static_cast<std::size_t>(to)]->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace kelvo

#include "moc_ChatHistoryButton.cpp"
