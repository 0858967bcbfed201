/*
 * Draws one account in full: a header with stepping, the title with balance and status, the cards
 * and facts, the latest entries and a footer of actions. setProps is the way in: it stores what it
 * is given and calls rebuild only when something the panel shows has changed. rebuild works out
 * role, entries and activity once, hands them to the builder methods and replaces the whole
 * content widget, so the parts agree with each other. Button handlers run later, so they read
 * props_ at the click or keep an id or a copy of their own. Changes to the books go out through
 * the store, as an editor sheet, a confirmation or a perform call; props_ itself changes only in
 * setProps.
 */
#include "app/views/chart/AccountPanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/LedgerState.h"
#include "app/store/ScreenHandOver.h"
#include "app/views/chart/BalanceHistory.h"
#include "app/views/chart/HoldingsInAccount.h"
#include "app/views/chart/RoleTag.h"
#include "app/views/chart/model/AccountPanelModel.h"
#include "app/views/chart/model/ChartRows.h"
#include "app/views/chart/model/PanelCards.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/RateText.h"
#include "core/banking/BankAccounts.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"
#include "core/books/AccountRole.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/ControlChecks.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// The balance under the title: 26 points while it fits the panel, smaller down to six tenths of
// that when it does not (a long amount in rupiah with "in credit"), on one line at the leading
// edge.
class FittingAmount : public QWidget {
public:
    // The height comes from the full-size font and stays fixed, so the rows below do not move when
    // a narrow panel makes the amount smaller.
    FittingAmount(QString text, ColorRole role, QWidget* parent) : QWidget(parent), text_(std::move(text)), role_(role) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setFixedHeight(QFontMetrics(fontAt(full)).height());
        Painting::followTheme(this);
    }
    // Asks for the width of the text at full size, while minimumSizeHint lets a layout press it
    // down to the smallest size, 26 × 0.6 = 15.6 points. Between the two, paintEvent picks the
    // size.
    [[nodiscard]] QSize sizeHint() const override { return {widthAt(full), height()}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {widthAt(full * smallest), height()}; }
    [[nodiscard]] QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {
        double size = full;
        // Scales in proportion to the room, with a floor. A text 300 wide at 26 points in a widget
        // 240 wide is drawn at 26 × 240 / 300 = 20.8 points; with 150 the sum gives 13, so the
        // floor of 15.6 is used. The inner max keeps the divisor from being zero.
        if (widthAt(full) > width()) size = std::max(full * smallest, full * width() / std::max(1, widthAt(full)));
        QPainter painter(this);
        painter.setFont(fontAt(size));
        painter.setPen(Theme::color(role_));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The side is already chosen from the layout direction. AlignAbsolute stops Qt from
        // mirroring it a second time, which would put the amount at the wrong edge in a
        // right-to-left layout.
        painter.drawText(rect(), int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter), text_);
    }

private:
    // Only this one is a size in points; `smallest` is a share of it and has to be multiplied by
    // `full` before use.
    static constexpr double full = 26;
    static constexpr double smallest = 0.6;
    static QFont fontAt(double size) { return Theme::amount(size, QFont::Medium); }
    // One pixel of slack on the measured text. The size hints and paintEvent all measure here,
    // with the font fontAt gives, so the width asked for and the width drawn agree; a change of
    // weight belongs in fontAt, not in one of the callers.
    [[nodiscard]] int widthAt(double size) const { return Painting::textWidth(fontAt(size), text_) + 1; }
    QString text_;
    ColorRole role_;
};

// A bar of the panel: 44 high, a hairline under (header) or over (footer) it.
class PanelBar : public QWidget {
public:
    PanelBar(Painting::LineEdge edge, QWidget* parent) : QWidget(parent), edge_(edge) {
        // The edge decides the height as well as the place of the line: a bottom edge (the header)
        // makes the bar 44 high, any other edge (the footer passes top) 56.
        setFixedHeight(edge == Painting::LineEdge::bottom ? 44 : 56);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), edge_, ColorRole::borderSubtle, layoutDirection());
    }

private:
    Painting::LineEdge edge_;
};

// Returns the label so that the call can be chained or dropped. Labels that wrap pass AlignTop, so
// that their first line stays at the top; labels of one line keep the centred default.
TextLabel* leading(TextLabel* label, Qt::Alignment vertical = Qt::AlignVCenter) { return label->keepLeading(vertical); }

// The common look of the header's three icon buttons. The caller still has to give the button its
// object name and its onClick; without the latter a click has nothing to run.
SymbolButton* barButton(const QString& symbol, const QString& help, QWidget* parent) {
    auto* button = new SymbolButton(symbol, 24, 12, Icons::Weight::regular, parent);
    button->setRole(ColorRole::textTertiary);
    iconHelp(button, help);
    return button;
}

// The currency card's frame: a rounded box on the elevated colour at half strength.
class CurrencyCardFrame : public QWidget {
public:
    // Only paints the box behind its children. The rows bring their own margins, so the card's
    // layout has none and the hairlines of the rows reach from side to side.
    explicit CurrencyCardFrame(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Painting::tinted(ColorRole::bgElevated, 0.5),
                             Theme::color(ColorRole::border), 1);
    }
};

// A rounded box on a tint: the control check's background.
class TintedBox : public QWidget {
public:
    // The role picks the fill, and the empty colour with width 0 leaves out the border.
    // controlCheckBox passes the positive or the warning tint.
    TintedBox(ColorRole role, QWidget* parent) : QWidget(parent), role_(role) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(role_), {}, 0);
    }

private:
    ColorRole role_;
};

// One row of the card, with its hairline.
class CardRow : public QWidget {
public:
    explicit CardRow(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    }
};

// The currency's 6-point dot.
class Dot : public QWidget {
public:
    Dot(ColorRole role, QWidget* parent) : QWidget(parent), role_(role) { setFixedSize(6, 14); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(role_));
        // The circle takes y 4 to 10 of a widget 14 high, which leaves 4 above and 4 below.
        // Aligned to the top of a currency row, it so stands level with the first line of text and
        // not with the middle of both lines.
        painter.drawEllipse(QRectF(0, 4, 6, 6));
    }

private:
    ColorRole role_;
};

} // namespace

// Sets up an empty layout only. The content is made by rebuild, which needs the props, so it has
// to wait for setProps.
AccountPanel::AccountPanel(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("accountPanel"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    Painting::followTheme(this);
}

// May be called as often as the page likes: equal props cost a comparison and an update of the two
// stepping buttons, and the content, with its scroll position, is left alone.
void AccountPanel::setProps(Props props) {
    // Compared before the move below overwrites props_. `order` is not part of the comparison, as
    // it affects nothing but Previous and Next: when a search narrows it from eight accounts to
    // this one, the content stays and both buttons are disabled. A new prop that the content shows
    // must be added here, or its change would not appear.
    const bool same = built_ && props.generation == props_.generation && props.labels == props_.labels &&
                      props.account == props_.account && props.asOf == props_.asOf &&
                      props.balance == props_.balance && props.replacesList == props_.replacesList &&
                      props.archivedShown == props_.archivedShown;
    // Stored even when nothing shown has changed, because updateStepping and the stepping handlers
    // read the new order from props_.
    props_ = std::move(props);
    if (same) {
        updateStepping();
        return;
    }
    built_ = true;
    rebuild();
}

// Without labels the result is an empty span, and the account is shown as one without entries. The
// span does not own what it points to, so it is for use during a build and not for keeping in a
// handler.
std::span<const JournalEntry* const> AccountPanel::entriesOf(const Uuid& id) const {
    if (!props_.labels) return {};
    return props_.labels->entriesOf(id);
}

// Empty when the account is not in the page's order, for instance when a search has filtered it
// out while its panel stays open. Both stepping buttons are then disabled and their handlers do
// nothing.
std::optional<std::size_t> AccountPanel::position() const {
    const auto at = std::find(props_.order.begin(), props_.order.end(), props_.account.id);
    if (at == props_.order.end()) return std::nullopt;
    return static_cast<std::size_t>(at - props_.order.begin());
}

// In an order of three accounts, position 0 enables only Next, 1 enables both and 2 only Previous.
// The null checks cover a call made while there are no buttons.
void AccountPanel::updateStepping() {
    const std::optional<std::size_t> at = position();
    if (previous_) previous_->setEnabled(at && *at > 0);
    if (next_) next_->setEnabled(at && *at + 1 < props_.order.size());
}

void AccountPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
}

void AccountPanel::rebuild() {
    // A rebuild can start from a click inside the old content: Next calls select, and the page may
    // answer with new props. Deleting the content at once would destroy the button whose handler
    // is still running, so deleteLater leaves that to the event loop. Hiding it first keeps the
    // old content from sharing the layout with the new one until then.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    layout_->addWidget(content_);

    const Workspace& books = store_.workspace();
    const Account& account = props_.account;
    // Everything below comes from the page's labels, which find an account's entries once per
    // state of the books.
    const ChartRows::Labels empty;
    // With no labels the empty set stands in, so the lookups below need no checks of their own: no
    // role, no mismatch and no control check are found, and the panel is built from the account
    // and the balance alone.
    const ChartRows::Labels& labels = props_.labels ? *props_.labels : empty;
    std::optional<AccountRole> role;
    if (labels.roles) role = labels.roles->of(account.id);
    const std::span<const JournalEntry* const> entries = entriesOf(account.id);
    const AccountPanelModel::Activity activity = AccountPanelModel::activity(books, entries, props_.asOf);
    // The difference between the books and the open documents, with true when the documents are
    // bills and false when they are invoices. It stays empty for an account without a recorded
    // mismatch.
    std::optional<std::pair<Decimal, bool>> gap;
    if (const auto mismatch = labels.mismatches.find(account.id); mismatch != labels.mismatches.end())
        gap = std::pair(mismatch->second.difference, mismatch->second.kind == DocumentKind::bill);

    column->addWidget(panelHeader(role));

    auto* scroll = new ScrollArea(context_, ScrollArea::Axis::vertical, true, content_);
    // Made without a parent, since setWidget below puts it into the scroll area, which then owns
    // it.
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(20, 20, 20, 20);
    bodyColumn->setSpacing(20);
    bodyColumn->addWidget(panelTitle(body, role, activity, gap));
    addPanelCards(bodyColumn, body, role, activity, entries, labels);
    bodyColumn->addWidget(panelFacts(body, role, activity));
    const PanelCards::Recent recent = PanelCards::recent(account, entries, props_.asOf);
    // The count decides, so an account with nothing recent gets no empty section with a heading.
    if (recent.count > 0) bodyColumn->addWidget(recentActivity(recent, body));
    // Takes up the spare height when the content is shorter than the view; otherwise the parts
    // would be spread over it.
    bodyColumn->addStretch(1);
    scroll->setWidget(body);
    // Makes the body follow the width of the view, which is what lets its wrapped texts break and
    // its memos be cut short.
    scroll->setWidgetResizable(true);
    // Only the scroll area stretches, so the header and the footer with its actions stay in view
    // however long the body is.
    column->addWidget(scroll, 1);
    column->addWidget(panelFooter(role, activity));
}

QWidget* AccountPanel::panelHeader(const std::optional<AccountRole>& role) {
    const Account& account = props_.account;
    auto* header = new PanelBar(Painting::LineEdge::bottom, content_);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 0, 20, 0);
    headerRow->setSpacing(10);
    // Where the panel stands in place of the list, this button leads back to it. It runs the same
    // callback as the cross at the other end of the header.
    if (props_.replacesList) {
        auto* list = new HeaderButton(HeaderButton::Kind::secondary, header);
        list->setObjectName(QStringLiteral("panelList"));
        list->setProps({QString::fromUtf8(textKey("List")), QStringLiteral("arrow.backward")});
        // `close` is the panel's own callback here, which hides QWidget::close. It may be unset,
        // and the click then does nothing.
        list->onClick = [this] {
            if (close) close();
        };
        headerRow->addWidget(list);
    }
    auto* kind = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, header);
    // The kind words give way (cut short) before the badge or the role tag does.
    kind->setElide(Qt::ElideRight);
    kind->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    kind->setText(AccountPanelModel::kindText(account));
    headerRow->addWidget(kind);
    // Being archived goes before the role: an archived account that still has a job shows only the
    // badge, as the two share one place.
    if (account.isArchived) {
        auto* badge = new Badge(header);
        badge->setProps({QString::fromUtf8(textKey("Archived")), ColorRole::textSecondary, ColorRole::bgActive,
                         QStringLiteral("archivebox")});
        headerRow->addWidget(badge);
    } else if (role) {
        headerRow->addWidget(new RoleTag(*role, header));
    }
    headerRow->addStretch(1);
    // Stepping reads the order at the click: a search may have changed it since the build.
    auto* previous = barButton(QStringLiteral("chevron.up"), kelvo::tr("Previous"), header);
    previous->setObjectName(QStringLiteral("panelPrevious"));
    previous->onClick = [this] {
        const std::optional<std::size_t> at = position();
        if (at && *at > 0 && select) select(props_.order[*at - 1]);
    };
    auto* next = barButton(QStringLiteral("chevron.down"), kelvo::tr("Next"), header);
    next->setObjectName(QStringLiteral("panelNext"));
    next->onClick = [this] {
        const std::optional<std::size_t> at = position();
        if (at && *at + 1 < props_.order.size() && select) select(props_.order[*at + 1]);
    };
    // Stored before updateStepping runs, because it works on these members. In the other order it
    // would set the buttons of the content being thrown away, and the new ones would start out
    // enabled even at the ends of the list.
    previous_ = previous;
    next_ = next;
    updateStepping();
    auto* closeButton = barButton(QStringLiteral("xmark"), kelvo::tr("Close"), header);
    closeButton->setObjectName(QStringLiteral("panelClose"));
    closeButton->onClick = [this] {
        if (close) close();
    };
    headerRow->addWidget(previous);
    headerRow->addWidget(next);
    headerRow->addWidget(closeButton);
    return header;
}

// Name, breadcrumb, the help text of a job if there is one, balance and status, in that order.
// `gap` serves the status line alone; the full figures of a control check are in the card
// controlCheckBox makes.
QWidget* AccountPanel::panelTitle(QWidget* body, const std::optional<AccountRole>& role,
                                  const AccountPanelModel::Activity& activity,
                                  const std::optional<std::pair<Decimal, bool>>& gap) {
    const Workspace& books = store_.workspace();
    const Account& account = props_.account;
    auto* title = new QWidget(body);
    auto* titleColumn = new QVBoxLayout(title);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(6);
    auto* name = new TextLabel(Theme::system(18, QFont::DemiBold), ColorRole::textPrimary, title);
    name->setWraps(true);
    name->setText(QString::fromStdString(account.name));
    titleColumn->addWidget(name);
    auto* crumb = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, title);
    crumb->setWraps(true);
    crumb->setText(AccountPanelModel::breadcrumb(account));
    titleColumn->addWidget(crumb);
    leading(name, Qt::AlignTop);
    leading(crumb, Qt::AlignTop);
    if (role) {
        auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, title);
        note->setWraps(true);
        note->setText(ChartRows::roleText(*role).help);
        leading(note, Qt::AlignTop);
        titleColumn->addWidget(note);
    }
    titleColumn->addSpacing(6);
    // The balance is the one the page handed over and is not worked out again here, so panel and
    // page show the same figure. An archived account has it in the quieter colour.
    auto* balance = new FittingAmount(AccountPanelModel::balanceText(account, props_.balance, books.reporting),
                                      account.isArchived ? ColorRole::textSecondary : ColorRole::textPrimary, title);
    balance->setObjectName(QStringLiteral("panelBalance"));
    titleColumn->addWidget(balance);
    const AccountPanelModel::Status status = AccountPanelModel::status(books, account, activity, props_.asOf, gap);
    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    // A button used as a picture: with the mouse attribute and the focus policy below it takes
    // neither clicks nor a stop of the Tab key.
    auto* statusIcon = new SymbolButton(status.symbol, 14, 11, Icons::Weight::regular, title);
    statusIcon->setRole(status.color);
    statusIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    statusIcon->setFocusPolicy(Qt::NoFocus);
    auto* statusText = new TextLabel(Theme::uiSmall(), status.color, title);
    statusText->setObjectName(QStringLiteral("panelStatus"));
    statusText->setWraps(true);
    statusText->setText(status.text);
    leading(statusText, Qt::AlignTop);
    // Top alignment keeps the icon beside the first line when the status wraps to several.
    statusRow->addWidget(statusIcon, 0, Qt::AlignTop);
    statusRow->addWidget(statusText, 1);
    titleColumn->addLayout(statusRow);
    return title;
}

// Adds up to five cards, always in this order: notice, balance history, currencies, control check,
// holdings. Each has its own condition, so an account may get none of them, and then nothing is
// added to the column.
void AccountPanel::addPanelCards(QVBoxLayout* bodyColumn, QWidget* body, const std::optional<AccountRole>& role,
                                 const AccountPanelModel::Activity& activity,
                                 std::span<const JournalEntry* const> entries, const ChartRows::Labels& labels) {
    const Workspace& books = store_.workspace();
    const Account& account = props_.account;
    if (const std::optional<QString> text =
            AccountPanelModel::notice(account, activity, props_.balance, books.reporting, role.has_value())) {
        auto* notice = new NoticeCard(body);
        NoticeCard::Props look;
        look.symbol = account.isArchived ? QStringLiteral("archivebox") : QStringLiteral("info.circle");
        look.text = *text;
        look.tone = account.isArchived ? NoticeCard::Tone::info : NoticeCard::Tone::neutral;
        // The link is for a page that hides archived accounts at the moment. When they are shown
        // already, the notice comes without it.
        if (account.isArchived && !props_.archivedShown)
            look.link = NoticeCard::Link{kelvo::tr("Show archived accounts"), [this] {
                                             if (showArchived) showArchived();
                                         }};
        notice->setProps(std::move(look));
        bodyColumn->addWidget(notice);
    }

    // An account with nothing posted gets no history card. The entries are those rebuild found, so
    // they are not searched for again.
    if (activity.posted > 0) {
        const BalanceHistoryModel::History history = BalanceHistoryModel::history(
            books, account,
            entries,
            props_.asOf);
        bodyColumn->addWidget(new BalanceHistory(store_, account, history, body));
    }
    // With a single currency, or none listed, there is nothing to break down and the balance in
    // the title is enough.
    if (account.currencies.size() >= 2) bodyColumn->addWidget(currencyCard(books, account, body));
    // Looked up in `checks` and not in `mismatches`, because the box is also shown when the two
    // sides agree.
    if (const auto check = labels.checks.find(account.id); check != labels.checks.end())
        bodyColumn->addWidget(controlCheckBox(check->second, books.reporting, body));
    // An asset account the investments engine manages: its balance is the sum of what the
    // holdings booked to it are carried at. The page's balance of an asset account is its ledger
    // balance on the date.
    if (HoldingsInAccountModel::shows(books, account))
        bodyColumn->addWidget(new HoldingsInAccount(
            store_, account.id, HoldingsInAccountModel::block(books, account, props_.asOf, props_.balance), body));
}

// Normal balance and Last entry are there for every account. Kind and Last reconciled need a bank
// account, Role needs a job, and Used by needs at least one posted entry.
QWidget* AccountPanel::panelFacts(QWidget* body, const std::optional<AccountRole>& role,
                                  const AccountPanelModel::Activity& activity) {
    const Workspace& books = store_.workspace();
    const Account& account = props_.account;
    auto* facts = new QWidget(body);
    auto* factsColumn = new QVBoxLayout(facts);
    factsColumn->setContentsMargins(0, 0, 0, 0);
    factsColumn->setSpacing(8);
    const auto fact = [&](const char* label, const QString& value) {
        auto* row = new PanelFact(facts);
        row->setProps({QString::fromUtf8(label), value});
        factsColumn->addWidget(row);
    };
    if (account.isBank) {
        // The kind word alone (the row's tag adds the codes of a several-currency account).
        Account plain = account;
        plain.currencies.clear();
        const QString kindWord = ChartRows::tags(ChartTree::Row{plain}, ChartRows::Labels{}).kind;
        // With no currencies listed the kind word stands alone, so no separator is left hanging
        // after it.
        fact(textKey("Kind"), account.currencies.empty() ? kindWord
                                                         : kindWord + BidiText::separator() + ChartRows::currencyList(account));
    }
    if (role) {
        // The job and, but for the only bank account (freed by adding another), a way to hand it on.
        auto* row = new PanelFact(facts);
        row->setProps({QString::fromUtf8(textKey("Role")), {}});
        auto* value = new QWidget;
        auto* line = new QHBoxLayout(value);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        auto* job = new TextLabel(Theme::ui(), ColorRole::textPrimary, value);
        job->setText(ChartRows::roleText(*role).label);
        line->addWidget(job);
        if (*role != AccountRole::onlyBank) {
            auto* change = new LinkButton(value);
            change->setObjectName(QStringLiteral("panelChangeRole"));
            BooksLock::mark(change);
            change->setTitle(kelvo::tr("Change…"));
            // Opens the same sheet as Edit in the footer; the account editor is where a job is
            // handed over to another account.
            change->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditAccount{props_.account}}); };
            line->addWidget(change);
        }
        line->addStretch(1);
        row->setValueWidget(value);
        factsColumn->addWidget(row);
    }
    // Goes by the type alone and not by the sign of the balance: a bank account that is an asset
    // says Debit even while it is overdrawn.
    const bool creditNormal = account.type == AccountType::liability || account.type == AccountType::equity ||
                              account.type == AccountType::income;
    fact(textKey("Normal balance"), creditNormal ? kelvo::tr("Credit") : kelvo::tr("Debit"));
    // This row stays even without an entry and then shows a dash, while the count below is dropped
    // at zero.
    fact(textKey("Last entry"),
         activity.latestAny ? QString::fromStdString(Format::date(*activity.latestAny, "yMMMd")) : QStringLiteral("—"));
    if (activity.posted > 0)
        fact(textKey("Used by"), kelvo::trn("%ld entries", "1 entry", activity.posted));
    if (account.isBank) {
        const std::optional<LocalDate> through = reconciledThrough(books, account.id);
        // A bank account that was never reconciled has no date and says so, rather than losing the
        // row.
        fact(textKey("Last reconciled"),
             through ? QString::fromStdString(Format::date(*through, "yMMMd")) : kelvo::tr("Not yet"));
    }
    return facts;
}

QWidget* AccountPanel::panelFooter(const std::optional<AccountRole>& role,
                                   const AccountPanelModel::Activity& activity) {
    const Account& account = props_.account;
    auto* footer = new PanelBar(Painting::LineEdge::top, content_);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(20, 0, 20, 0);
    footerRow->setSpacing(8);
    auto* edit = new HeaderButton(HeaderButton::Kind::secondary, footer);
    edit->setObjectName(QStringLiteral("panelEdit"));
    BooksLock::mark(edit);
    edit->setProps({QString::fromUtf8(textKey("Edit")), QStringLiteral("pencil")});
    edit->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditAccount{props_.account}}); };
    footerRow->addWidget(edit);
    footerRow->addSpacing(8);
    auto* more = new PanelMoreMenu(footer);
    more->setObjectName(QStringLiteral("panelMore"));
    std::vector<DropdownItem> items;
    // An account with a job gets none of these three items, so that it can't be archived or
    // deleted from the menu while the job depends on it; once the job is handed on, role is empty
    // and they appear. If such an account is archived, the primary button below still offers
    // Restore.
    if (!role) {
        if (account.isArchived)
            items.push_back(changingBooks({kelvo::tr("Restore"), QStringLiteral("tray.and.arrow.up"), false, std::nullopt,
                                           false, [this] { setArchived(false); }}));
        else
            items.push_back(changingBooks({kelvo::tr("Archive…"), QStringLiteral("archivebox"), false, std::nullopt,
                                           false, [this] { confirmArchive(); }}));
        // usedAtAll is the test, not a posted count of zero, and confirmDelete relies on it: its
        // message tells the user that the account has no entries.
        if (!activity.usedAtAll)
            items.push_back(changingBooks({kelvo::tr("Delete…"), QStringLiteral("trash"), true, std::nullopt, false,
                                           [this] { confirmDelete(); }}));
    }
    // Comes for every account and, as it only reads, is not wrapped in changingBooks like the
    // items above. The code is read at the click.
    items.push_back({kelvo::tr("Copy code"), QStringLiteral("doc.on.doc"), false, std::nullopt, false, [this] {
                         QGuiApplication::clipboard()->setText(QString::fromStdString(props_.account.code));
                     }});
    more->setProps({std::move(items)});
    footerRow->addWidget(more);
    footerRow->addStretch(1);
    auto* primary = new HeaderButton(HeaderButton::Kind::primary, footer);
    primary->setObjectName(QStringLiteral("panelPrimary"));
    primary->setHeaderCompact(false);
    const bool bank = account.isBank;
    // Restoring changes the books; going to the ledger or the reconciliation only shows them.
    BooksLock::mark(primary, account.isArchived);
    if (account.isArchived) {
        primary->setProps({QString::fromUtf8(textKey("Restore")), QStringLiteral("tray.and.arrow.up")});
        primary->onClick = [this] { setArchived(false); };
    } else {
        // A bank account leads to its reconciliation, any other account to the general ledger.
        primary->setProps({bank ? QString::fromUtf8(textKey("Reconcile")) : QString::fromUtf8(textKey("Open in ledger")),
                           bank ? QStringLiteral("checkmark.seal") : QStringLiteral("list.bullet.rectangle")});
        primary->onClick = [this, bank] {
            const Uuid id = props_.account.id;
            // The account is set before the screen changes, so that the screen finds it chosen
            // when it opens. Ledger and reconciliation are both given it through this one field.
            store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerAccountID = id; });
            store_.setScreen(bank ? Screen::reconciliation : Screen::generalLedger);
        };
    }
    footerRow->addWidget(primary);
    return footer;
}

// One line for each row PanelCards::recent picked. The number in the heading is its count and is
// not taken from the rows listed here.
QWidget* AccountPanel::recentActivity(const PanelCards::Recent& recent, QWidget* parent) {
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("panelRecent"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* head = new QHBoxLayout;
    auto* title = new PanelSectionTitle(section);
    title->setProps(
        {QString::fromUtf8(textKey("Recent activity")), QString::fromStdString(L10n::number(recent.count))});
    head->addWidget(title, 1);
    auto* open = new LinkButton(section);
    open->setObjectName(QStringLiteral("recentOpenLedger"));
    open->setTitle(kelvo::tr("Open in ledger"));
    // Leads to the general ledger for a bank account too, unlike the footer's primary button,
    // which takes that one to the reconciliation.
    open->onClick = [this] {
        const Uuid id = props_.account.id;
        store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerAccountID = id; });
        store_.setScreen(Screen::generalLedger);
    };
    head->addWidget(open);
    column->addLayout(head);
    column->addSpacing(4);
    const CurrencyCode reporting = store_.workspace().reporting;
    for (const PanelCards::RecentRow& row : recent.rows) {
        auto* button = new TappableRow(section);
        button->setFixedHeight(28);
        // The memo gives way (elided) before the row asks for more than the panel has.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* line = new QHBoxLayout(button);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        auto* date = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, button);
        // One width for all dates, so that the memos start at the same place in every row.
        date->setFixedWidth(50);
        date->setText(QString::fromStdString(Format::date(row.entry->date, "MMMd")));
        line->addWidget(date);
        auto* memo = new TextLabel(Theme::uiSmall(), ColorRole::textPrimary, button);
        memo->setElide(Qt::ElideRight);
        memo->setText(QString::fromStdString(row.entry->memo));
        leading(memo);
        line->addWidget(memo, 1);
        line->addSpacing(8);
        const QString amount = PanelCards::amountText(row, reporting.minorUnits(), L10n::language() == AppLanguage::ar);
        // Only money coming in is coloured; money going out keeps the normal text colour, as it is
        // no warning.
        auto* figure = new TextLabel(Theme::amount(11), row.moneyIn ? ColorRole::positive : ColorRole::textPrimary, button);
        figure->setText(amount);
        line->addWidget(figure);
        // Copied out because `recent` is a local of rebuild and is gone by the time of a click. A
        // reference to the row in the handler would dangle.
        const Uuid id = row.entry->id;
        button->onClick = [this, id] {
            ScreenHandOver::showEntry(store_, id);
        };
        column->addWidget(button);
    }
    return section;
}

// A heading and then one row for each currency PanelCards::currencyRows returns: on the left the
// amount in that currency with its code and rate, on the right the amount in the reporting
// currency.
QWidget* AccountPanel::currencyCard(const Workspace& books, const Account& account, QWidget* parent) {
    auto* card = new CurrencyCardFrame(parent);
    card->setObjectName(QStringLiteral("panelCurrencies"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Gives the heading and the currency rows the same margins and hairline. The content comes in
    // without a parent and gets one when it is added to the holder's layout.
    const auto row = [&](QWidget* content) {
        auto* holder = new CardRow(card);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(12, 9, 12, 9);
        layout->setSpacing(8);
        layout->addWidget(content, 1);
        column->addWidget(holder);
        return holder;
    };
    auto* header = new QWidget;
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto* balances = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, header);
    balances->setText(trKit("Balances"));
    headerLayout->addWidget(balances);
    headerLayout->addStretch(1);
    auto* rateHead = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, header);
    rateHead->setText(
        BidiText::joined({kelvo::tr("rate"), kelvo::tr("in %@", QString::fromStdString(books.reporting.rawValue()))}));
    headerLayout->addWidget(rateHead);
    row(header);
    for (const PanelCards::CurrencyRow& currency : PanelCards::currencyRows(books, account, entriesOf(account.id), props_.asOf)) {
        auto* content = new QWidget;
        auto* layout = new QHBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        layout->addWidget(new Dot(currency.dot, content), 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* native = new TextLabel(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, content);
        native->setText(QString::fromStdString(Format::money(currency.native.amount, currency.currency)));
        leading(native);
        texts->addWidget(native);
        const QString code = QString::fromStdString(currency.currency.rawValue());
        // The reporting currency needs no rate, so only another currency can lack one. With EUR as
        // reporting currency, EUR without a rate shows just its code, while USD without one turns
        // to the warning colour and says that there is no rate. The choice below follows the same
        // order, so the rate is read only where there is one.
        const bool missing = !currency.isReporting && !currency.rate;
        auto* rate = new TextLabel(Theme::system(11), missing ? ColorRole::warning : ColorRole::textTertiary, content);
        rate->setText(currency.isReporting ? code
                      : missing            ? kelvo::tr("%@ · no rate", code)
                                           : BidiText::joined({code, FigureText::isolated(RateText::rateText(
                                                                         *currency.rate, currency.currency, books.reporting))}));
        leading(rate);
        texts->addWidget(rate);
        layout->addLayout(texts, 1);
        auto* converted = new TextLabel(Theme::amount(12), ColorRole::textPrimary, content);
        // A dash stands for an amount that could not be converted. A zero here would look like an
        // empty balance.
        converted->setText(currency.converted ? QString::fromStdString(Format::money(*currency.converted, books.reporting))
                                              : QStringLiteral("—"));
        layout->addWidget(converted, 0, Qt::AlignTop);
        row(content);
    }
    return card;
}

// Compares what the books say of a control account with its open documents. The two figures are
// shown in either case; the difference, its explanation and the entries behind it come only when
// they do not match.
QWidget* AccountPanel::controlCheckBox(const ControlCheck& check, const CurrencyCode& reporting, QWidget* parent) {
    // An exact test without tolerance: a difference of 0.01 is enough for the warning look.
    const bool matches = check.difference().isZero();
    // Chooses the wording throughout the box. Any kind other than a bill is worded as an invoice.
    const bool bill = check.kind == DocumentKind::bill;
    auto* box = new TintedBox(matches ? ColorRole::positiveSubtle : ColorRole::warningSubtle, parent);
    box->setObjectName(QStringLiteral("panelControlCheck"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    auto* status = new QHBoxLayout;
    status->setSpacing(6);
    const ColorRole tone = matches ? ColorRole::positive : ColorRole::warning;
    auto* icon = new SymbolButton(matches ? QStringLiteral("checkmark.circle") : QStringLiteral("exclamationmark.triangle"),
                                  16, 12, Icons::Weight::regular, box);
    icon->setRole(tone);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    status->addWidget(icon);
    auto* statusText = new TextLabel(Theme::uiMedium(), tone, box);
    statusText->setText(matches ? (bill ? kelvo::tr("Matches open bills") : kelvo::tr("Matches open invoices"))
                                : (bill ? kelvo::tr("Doesn’t match open bills") : kelvo::tr("Doesn’t match open invoices")));
    status->addWidget(statusText, 1);
    column->addLayout(status);
    // Adds one label with its amount, in the reporting currency, to the box. Bold is kept for the
    // difference, to set it apart from the two figures it comes from.
    const auto line = [&](const QString& label, const Decimal& amount, bool bold) {
        auto* row = new QHBoxLayout;
        auto* text = new TextLabel(bold ? Theme::uiMedium() : Theme::uiSmall(), ColorRole::textSecondary, box);
        text->setText(label);
        leading(text);
        row->addWidget(text, 1);
        auto* figure = new TextLabel(Theme::amount(11, bold ? QFont::DemiBold : QFont::Normal), ColorRole::textPrimary, box);
        figure->setText(QString::fromStdString(Format::money(amount, reporting)));
        row->addWidget(figure);
        column->addLayout(row);
    };
    line(kelvo::tr("In the books"), check.ledger, false);
    line(bill ? kelvo::tr("Open bills") : kelvo::tr("Open invoices"), check.openDocuments, false);
    if (!matches) {
        line(kelvo::tr("Not linked to a document"), check.difference(), true);
        auto* explanation = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, box);
        explanation->setWraps(true);
        leading(explanation, Qt::AlignTop);
        explanation->setText(bill ? trKit("Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.")
                                  : trKit("Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere."));
        column->addWidget(explanation);
        // Lists the first five at most: with eight unlinked entries three are left out, and with
        // two the size ends the loop. The difference above comes from the check itself and is not
        // a sum of these rows.
        for (std::size_t i = 0; i < check.unlinked.size() && i < 5; ++i) {
            const JournalEntry& entry = check.unlinked[i];
            auto* button = new TappableRow(box);
            button->setObjectName(QStringLiteral("unlinkedEntry"));
            button->setFixedHeight(24);
            button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            auto* row = new QHBoxLayout(button);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            auto* number = new TextLabel(Theme::amount(11), ColorRole::textTertiary, button);
            number->setText(QString::fromStdString(entry.number));
            row->addWidget(number);
            QFont memoFont = Theme::uiSmall();
            memoFont.setWeight(QFont::Medium);
            auto* memo = new TextLabel(memoFont, ColorRole::textPrimary, button);
            memo->setElide(Qt::ElideRight);
            memo->setText(QString::fromStdString(entry.memo));
            leading(memo);
            row->addWidget(memo, 1);
            auto* arrow = new SymbolButton(QStringLiteral("arrow.forward"), 12, 9, Icons::Weight::regular, button);
            arrow->setRole(ColorRole::textTertiary);
            // Lets a click on the arrow through to the row behind it, so the whole row opens the
            // entry.
            arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(arrow);
            // The handler keeps the id and not the entry, since the check belongs to the labels,
            // which later props may replace.
            const Uuid id = entry.id;
            button->onClick = [this, id] {
                ScreenHandOver::showEntry(store_, id);
            };
            column->addWidget(button);
        }
    }
    return box;
}

// Changes a copy and leaves props_ as it is; the panel shows the new state when the page hands it
// the changed account through setProps. Restore calls this directly with false, while archiving
// asks first, through confirmArchive.
void AccountPanel::setArchived(bool archived) {
    Account copy = props_.account;
    copy.isArchived = archived;
    store_.perform(QStringLiteral("Couldn’t save the account"), [copy](Workspace& books) { save(books, copy); });
}

// Nothing is changed here: the flag is set on a copy, and that copy is saved only when the user
// confirms. Cancelling leaves the books as they were.
void AccountPanel::confirmArchive() {
    const Workspace& books = store_.workspace();
    // The balance for today and not for the panel's asOf date, as archiving takes effect now. With
    // an earlier date chosen on the page, the figure in the message can therefore differ from the
    // one in the title.
    const Decimal today = ledgerOf(books).yearBalance(props_.account, store_.today());
    QString message = kelvo::tr("It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.");
    // A zero balance needs no warning and gets the general text alone. Any other, also a negative
    // one, puts a sentence with the amount in front of it.
    if (!today.isZero())
        message = kelvo::tr("Its balance of %@ still counts in the totals.",
                            FigureText::money(today, books.reporting)) +
                  QLatin1Char(' ') + message;
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Archive %@?", AccountPanelModel::codeAndName(props_.account));
    confirmation.message = message;
    confirmation.button = kelvo::tr("Archive");
    confirmation.destructive = true;
    Account copy = props_.account;
    copy.isArchived = true;
    AppStore* store = &store_;
    // The panel may be rebuilt before the user answers: the action keeps what it needs.
    confirmation.action = [store, copy] {
        store->perform(QStringLiteral("Couldn’t save the account"), [copy](Workspace& books) { save(books, copy); });
    };
    store_.setConfirmation(std::move(confirmation));
}

// Does not check for itself that the account is unused. The footer offers Delete only without a
// job and with usedAtAll false, and the message below depends on that; a new caller has to make
// the same checks.
void AccountPanel::confirmDelete() {
    const Uuid id = props_.account.id;
    AppStore* store = &store_;
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Delete %@?", AccountPanelModel::codeAndName(props_.account));
    confirmation.message = kelvo::tr("It has no entries, so nothing else changes. You can undo this from Activity.");
    confirmation.button = kelvo::tr("Delete account");
    confirmation.destructive = true;
    // Keeps the store and the id and not the panel, which may show another account, or be gone, by
    // the time the user answers.
    confirmation.action = [store, id] {
        store->perform(QStringLiteral("Couldn’t delete the account"), [id](Workspace& books) { deleteAccount(books, id); });
    };
    store_.setConfirmation(std::move(confirmation));
}

} // namespace kelvo

#include "moc_AccountPanel.cpp"
