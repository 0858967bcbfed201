/*
 * Builds a contact's detail panel as a tree of widgets and makes that tree anew when its input
 * changes. setProps is the way in: it compares the new input with the old and calls rebuild, which
 * stacks a top bar, a scrolled body and a footer, each built from props_ and the store. The footer
 * leaves its buttons in edit_ and newBill_, which fitFooter then sizes to the panel's width, after
 * a rebuild and on a resize. Clicks leave through the store as sheets, confirmations or saved
 * contacts, or through the close callback; none of them alters props_, so a change shows once
 * setProps brings it.
 */
#include "app/views/contacts/ContactPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/MailProgram.h"
#include "app/store/EditorSheet.h"
#include "app/store/ScreenHandOver.h"
#include "app/views/contacts/ContactWidgets.h"
#include "app/views/contacts/model/ContactPanelModel.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/PeriodText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"
#include "core/reports/CustomerStatement.h"

namespace kelvo {

namespace {

// One figure of the stats box: its title over its value, the value shrinking to eight tenths of
// its size before it is cut.
class StatCell : public QWidget {
public:
    // The parameters are moved into the members, so everything in the body must read title_ and
    // value_; `title` and `value` are already emptied there.
    StatCell(QString title, QString value, QWidget* parent)
        : QWidget(parent), title_(std::move(title)), value_(std::move(value)) {
        // Ignored across, so neither the hinted 120 nor a long figure claims width: the cells of
        // one line share it evenly through their equal stretch in statsBox.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(58);
        // Said as it reads, the figure in full where the cell shrinks or cuts it.
        setAccessibleName(QStringList{title_, value_}.join(QLatin1Char(' ')).trimmed());
        Painting::followTheme(this);
    }
    [[nodiscard]] QSize sizeHint() const override { return {120, 58}; }

protected:
    void paintEvent(QPaintEvent*) override {
        // A cell with neither title nor value paints nothing but still takes its place, which
        // keeps its neighbours at the same width as in a full line.
        if (title_.isEmpty() && value_.isEmpty()) return;
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        // Ten pixels are kept free on each side, so a cell 120 wide leaves 100 for the title and
        // the figure.
        const QRect inner = rect().adjusted(10, 10, -10, -10);
        const QFont small = Theme::system(11);
        painter.setFont(small);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        const QRect titleBox(inner.left(), inner.top(), inner.width(), QFontMetrics(small).height());
        // Boxes are laid out as for left-to-right and mirrored within the cell at the last moment;
        // the leading alignment then follows the same direction. The title is cut with an
        // ellipsis, unlike the figure, which is shrunk first.
        Painting::drawText(painter, QStyle::visualRect(direction, rect(), titleBox), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetrics(small).elidedText(title_, Qt::ElideRight, inner.width()));
        // A figure wider than the tile is drawn smaller, whole, in the line the full size takes.
        const QFont full = Theme::amount(13, QFont::Medium);
        painter.setFont(Painting::fitting(full, {value_}, inner.width()));
        painter.setPen(Theme::color(ColorRole::textPrimary));
        // QRect's bottom() is the last row inside the box, one less than top plus height, so
        // adding 4 leaves three free pixels. A title box at 10 with height 14 ends at 23, and the
        // figure starts at 27.
        const QRect valueBox(inner.left(), titleBox.bottom() + 4, inner.width(), QFontMetrics(full).height());
        Painting::drawText(painter, QStyle::visualRect(direction, rect(), valueBox),
                           Qt::AlignLeading | Qt::AlignVCenter, value_);
    }

private:
    QString title_;
    QString value_;
};

// One row of the recent activity: the symbol, the title, the day and month (the year line
// above rows of an earlier year gives theirs) and the amount in a column at least 90 wide; the
// whole row a button that shows the record, named aloud with the full date (`spokenDate`).
class ActivityRow : public KitButton {
public:
    // The spoken date is used only for the accessible name and not kept: the painted date is
    // shorter and made from row_.date at each paint.
    ActivityRow(ContactPanelModel::Activity row, const QString& spokenDate, QWidget* parent)
        : KitButton(parent), row_(std::move(row)) {
        setFixedHeight(34);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Makes Qt repaint the row when the pointer enters or leaves; paintEvent reads
        // underMouse() and would otherwise keep a stale highlight.
        setAttribute(Qt::WA_Hover);
        setAccessibleName(BidiText::joined({row_.title, spokenDate, row_.amount}));
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    [[nodiscard]] const ContactPanelModel::Activity& row() const { return row_; }

protected:
    // Places the columns from the trailing edge inwards: amount, then date, and the title gets
    // what is left. In a row 300 wide with an amount of 60, a date of 40 and a symbol of 14, the
    // amount column starts at 210, the date at 160, and the title runs from 22 for 128.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        if (underMouse()) painter.fillRect(rect(), Theme::color(ColorRole::bgHover));
        // Mirrors a left-to-right rectangle in a right-to-left layout: in a row 300 wide, a box at
        // 0 of width 14 moves to 286.
        const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
        const int side = qRound(Icons::pixelsForPoints(11));
        // The whole square is mirrored before its corner is taken; mirroring the corner alone
        // would draw the symbol past the row's right edge in a right-to-left layout.
        painter.drawPixmap(visual(QRect(0, (height() - side) / 2, side, side)).topLeft(),
                           Painting::symbol(this, row_.symbol, 11, Icons::Weight::regular, ColorRole::textTertiary));
        const QFont amountFont = Theme::amount(11);
        // Amounts up to 90 wide share one column, so the dates of different rows end at the same
        // place. A wider amount is not cut: it pushes its own row's date and title inwards.
        const int amountWidth = std::max(90, Painting::textWidth(amountFont, row_.amount));
        const QString date = QString::fromStdString(Format::date(row_.date, "MMMd"));
        const QFont small = Theme::uiSmall();
        const int dateWidth = Painting::textWidth(small, date);
        const int right = width() - amountWidth;
        painter.setFont(amountFont);
        painter.setPen(Theme::color(row_.positive ? ColorRole::positive : ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(right, 0, amountWidth, height())), Qt::AlignTrailing | Qt::AlignVCenter,
                           row_.amount);
        painter.setFont(small);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        const int dateLeft = right - 10 - dateWidth;
        Painting::drawText(painter, visual(QRect(dateLeft, 0, dateWidth, height())), Qt::AlignLeading | Qt::AlignVCenter,
                           date);
        const int titleLeft = side + 8;
        // Held at zero when the amount and date use up the row: 150 wide with an amount of 90, a
        // date of 40 and a symbol of 14 would give -22. The title then gives way, never the
        // figures.
        const int titleWidth = std::max(0, dateLeft - 10 - titleLeft);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(titleLeft, 0, titleWidth, height())), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetrics(small).elidedText(row_.title, Qt::ElideRight, titleWidth));
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    }

private:
    ContactPanelModel::Activity row_;
};

// Shared by the icon buttons of the top bar. The parent owns the button; the caller still has to
// give it an object name and its onClick.
SymbolButton* barButton(const QString& symbol, const QString& help, QWidget* parent) {
    auto* button = new SymbolButton(symbol, 24, 12, Icons::Weight::regular, parent);
    button->setRole(ColorRole::textTertiary);
    iconHelp(button, help);
    return button;
}

} // namespace

// Leaves the panel empty: content_, footer_ and the button pointers stay null until the first
// setProps, so painting and resizing have to work without them.
ContactPanel::ContactPanel(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("contactPanel"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    Painting::followTheme(this);
}

void ContactPanel::setProps(Props props) {
    // Compared before the move below replaces props_. The generation catches changes of the books
    // that touch neither contact nor summary, and built_ forces the first build even when the
    // first props equal the default ones.
    const bool same = built_ && props.generation == props_.generation && props.contact == props_.contact &&
                      props.summary == props_.summary;
    props_ = std::move(props);
    if (same) return;
    built_ = true;
    rebuild();
}

void ContactPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
}

// Which form of the footer fits depends on the width, so it is chosen again here without
// rebuilding the content.
void ContactPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitFooter();
}

void ContactPanel::rebuild() {
    if (content_) {
        // deleteLater leaves the old content alive until control returns to the event loop, so a
        // rebuild reached from a click on one of its buttons does not destroy that button under
        // its running handler. Hiding it at once keeps it from showing, or taking room in the
        // layout, beside the new content.
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    layout_->addWidget(content_);

    column->addWidget(topBar(content_));
    auto* scroll = new ScrollArea(context_, ScrollArea::Axis::vertical, true, content_);
    // Made without a parent because setWidget below hands it to the scroll area.
    auto* body = new QWidget;
    auto* blocks = new QVBoxLayout(body);
    blocks->setContentsMargins(20, 20, 20, 20);
    blocks->setSpacing(20);
    blocks->addWidget(identity(body));
    blocks->addWidget(statsBox(body));
    blocks->addWidget(details(body));
    // A null block is left out altogether, so a contact without activity gets no empty gap of 20
    // at the end.
    if (QWidget* activity = recent(body)) blocks->addWidget(activity);
    // Takes up the spare height, so a short body keeps its blocks together at the top instead of
    // spreading them.
    blocks->addStretch(1);
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    // The only stretching part of the column: the bars above and below keep their place while the
    // body scrolls between them.
    column->addWidget(scroll, 1);
    // Must be set before fitFooter, which reads the layout of footer_ and the buttons that
    // footer() has just put in edit_ and newBill_.
    footer_ = footer(content_);
    column->addWidget(footer_);
    // Needed besides the call in resizeEvent: a rebuild at an unchanged width brings the panel no
    // resize event, and the new buttons would keep their first form.
    fitFooter();
}

QWidget* ContactPanel::topBar(QWidget* parent) {
    const Contact& contact = props_.contact;
    auto* bar = new EdgeBar(Painting::LineEdge::bottom, 44, parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 0, 14, 0);
    row->setSpacing(8);
    auto* kind = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, bar);
    kind->setElide(Qt::ElideRight);
    kind->setText(ContactPanelModel::kindText(contact.kind));
    kind->keepLeading();
    // The kind takes all spare width, which pushes the buttons to the trailing edge, and it is the
    // part that is shortened when room runs out.
    row->addWidget(kind, 1);
    // Offered only when there is at least one currency to draw up a statement in. This is decided
    // while building, so it is the generation in the props that brings the button in once the
    // books change.
    if (!statementCurrencies(store_.workspace(), contact.id).empty()) {
        auto* statement = new PlainTextButton(Theme::uiSmall(), ColorRole::accentText, bar);
        statement->setObjectName(QStringLiteral("contactStatement"));
        statement->setTitle(kelvo::tr("Statement…"), QStringLiteral("list.bullet.rectangle"));
        const Uuid id = contact.id;
        // Holds its own copy of the id, so the click does not depend on the local reference to the
        // contact.
        statement->onClick = [this, id] { store_.setSheet(EditorSheet{sheets::CustomerStatement{id}}); };
        row->addWidget(statement);
    }
    auto* archive = barButton(contact.isArchived ? QStringLiteral("tray.and.arrow.up") : QStringLiteral("archivebox"),
                              contact.isArchived ? kelvo::tr("Restore") : kelvo::tr("Archive"), bar);
    archive->setObjectName(QStringLiteral("contactArchive"));
    // Marked like the footer's buttons, which also lead to a change in the books; the statement
    // and close buttons change nothing there and are left unmarked.
    BooksLock::mark(archive);
    // Restoring is saved at once, while archiving asks first. The flag is read at the click; it
    // agrees with the icon chosen above because a changed contact always rebuilds the bar.
    archive->onClick = [this] {
        if (props_.contact.isArchived) setArchived(false);
        else confirmArchive();
    };
    row->addWidget(archive);
    auto* closeButton = barButton(QStringLiteral("xmark"), kelvo::tr("Close"), bar);
    closeButton->setObjectName(QStringLiteral("contactPanelClose"));
    // Looked up at the click, so the page may set `close` after the bar is built. Calling an empty
    // std::function would throw, hence the test.
    closeButton->onClick = [this] {
        if (close) close();
    };
    row->addWidget(closeButton);
    return bar;
}

QWidget* ContactPanel::identity(QWidget* parent) {
    const Contact& contact = props_.contact;
    auto* block = new QWidget(parent);
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* avatar = new InitialAvatar(block);
    avatar->setProps({QString::fromStdString(contact.name), 40, ColorRole::accentText});
    row->addWidget(avatar, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    const QFont nameFont = Theme::system(18, QFont::DemiBold);
    auto* name = new TextLabel(nameFont, ColorRole::textPrimary, block);
    name->setObjectName(QStringLiteral("contactName"));
    name->setWraps(true);
    name->setText(QString::fromStdString(contact.name));
    // Room for three lines and two pixels more: with a line spacing of 22 that is 68. A longer
    // name cannot push the rest of the panel further down.
    name->setMaximumHeight(QFontMetrics(nameFont).lineSpacing() * 3 + 2);
    name->keepLeading(Qt::AlignTop);
    texts->addWidget(name);
    if (contact.isArchived) {
        auto* badge = new Badge(block);
        badge->setProps({QString::fromUtf8(textKey("Archived")), ColorRole::textSecondary, ColorRole::bgActive});
        texts->addWidget(badge, 0, Qt::AlignLeading);
    }
    // No date, no line: the text block simply ends with the name or the badge.
    if (const std::optional<LocalDate> since = ContactPanelModel::since(store_.workspace(), contact)) {
        auto* line = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, block);
        line->setObjectName(QStringLiteral("contactSince"));
        line->setWraps(true);
        line->setText(ContactPanelModel::sinceText(contact.kind, *since));
        line->keepLeading(Qt::AlignTop);
        texts->addWidget(line);
    }
    row->addLayout(texts, 1);
    return block;
}

QWidget* ContactPanel::statsBox(QWidget* parent) {
    auto* box = new BoxFrame(8, std::nullopt, ColorRole::border, parent);
    box->setObjectName(QStringLiteral("contactStats"));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);
    const std::vector<std::vector<ContactPanelModel::Stat>> stats =
        ContactPanelModel::stats(props_.summary, props_.contact.kind, store_.workspace().reporting);
    // Rules are drawn only between neighbours, never at the outer edge: two lines of two cells get
    // one horizontal rule and one vertical rule in each line.
    for (std::size_t r = 0; r < stats.size(); ++r) {
        if (r > 0) rows->addWidget(new RuleLine(Qt::Horizontal, box));
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        for (std::size_t c = 0; c < stats[r].size(); ++c) {
            if (c > 0) line->addWidget(new RuleLine(Qt::Vertical, box));
            const ContactPanelModel::Stat& stat = stats[r][c];
            // Tests the first character, so the title must not be null. An empty one skips the
            // translation and gives an empty string, which together with an empty value makes a
            // blank cell that still holds its share of the line.
            line->addWidget(new StatCell(*stat.title ? trKit(stat.title) : QString(), stat.value, box), 1);
        }
        rows->addLayout(line);
    }
    return box;
}

QWidget* ContactPanel::details(QWidget* parent) {
    const Workspace& books = store_.workspace();
    const Contact& contact = props_.contact;
    // Stays empty unless both steps succeed: the contact has a usual account, and the store still
    // finds an account under that id.
    std::optional<QString> usual;
    if (const std::optional<Uuid> account = ContactPanelModel::usualAccount(books, contact)) {
        if (const Account* found = store_.account(*account)) usual = QString::fromStdString(found->displayName());
    }
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("contactDetails"));
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    for (const ContactPanelModel::Fact& fact : ContactPanelModel::facts(contact, usual)) {
        auto* line = new PanelFact(block);
        line->setProps({QString::fromUtf8(fact.label), fact.value});
        if (fact.isEmail) {
            auto* mail = new PlainTextButton(Theme::ui(), ColorRole::accentText);
            mail->setObjectName(QStringLiteral("contactEmail"));
            mail->setTitle(fact.value);
            // Copied for the handler, because `fact` belongs to a list that is gone once the loop
            // ends, long before a click.
            const std::string address = fact.value.toStdString();
            mail->onClick = [this, address] { MailProgram::open(store_, MailMessage{address, {}, {}}); };
            line->setValueWidget(mail);
        }
        lines->addWidget(line);
    }
    return block;
}

// Returns null when there is nothing to show, which rebuild has to check. The model gets the
// store's cashEffect as a function, so it can ask for an entry's effect without knowing the store.
QWidget* ContactPanel::recent(QWidget* parent) {
    const bool rightToLeft = resolved(L10n::language()) == AppLanguage::ar;
    const AppStore* store = &store_;
    const std::vector<ContactPanelModel::Activity> rows = ContactPanelModel::activity(
        store_.workspace(), props_.contact, [store](const JournalEntry& entry) { return store->cashEffect(entry); },
        rightToLeft);
    if (rows.empty()) return nullptr;
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("contactActivity"));
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto* heading = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, block);
    heading->setText(kelvo::tr("Recent activity"));
    heading->keepLeading();
    lines->addWidget(heading);
    lines->addSpacing(6);
    // Rows come newest first; the first row of each year before today's gets that year on a
    // line above it, so last December's payment never reads as this month's.
    int year = store_.today().year();
    for (const ContactPanelModel::Activity& activity : rows) {
        // Compares with the year last announced, starting from today's. With today in 2025 and
        // rows from 2025, 2024, 2024 and 2023, lines appear above the second and fourth rows only.
        // A row dated in a later year differs too and gets its line.
        if (activity.date.year() != year) {
            year = activity.date.year();
            auto* yearLine = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, block);
            yearLine->setObjectName(QStringLiteral("contactActivityYear"));
            yearLine->setText(QString::fromStdString(Format::date(activity.date, "y", true)));
            yearLine->keepLeading();
            lines->addSpacing(4);
            lines->addWidget(yearLine);
        }
        // Passing the same day as start and end makes the spoken date that of a single day.
        auto* row = new ActivityRow(
            activity, QString::fromStdString(PeriodText::presetDates(activity.date, activity.date, store_.today())), block);
        // The handler keeps its own copy of the activity, as `rows` ends with this function. The
        // target is a document's id or a journal entry's, and isDocument decides which screen is
        // asked for it.
        row->onClick = [this, activity] {
            if (activity.isDocument) {
                ScreenHandOver::showDocument(store_, activity.target, activity.kind);
            } else {
                ScreenHandOver::showEntry(store_, activity.target);
            }
        };
        lines->addWidget(row);
    }
    return block;
}

// The order in the row matters to fitFooter: the edit button must stay the first item, with the
// stretch and the other buttons after it.
QWidget* ContactPanel::footer(QWidget* parent) {
    const Contact& contact = props_.contact;
    auto* bar = new EdgeBar(Painting::LineEdge::top, 56, parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(8);
    edit_ = new HeaderButton(HeaderButton::Kind::secondary, bar);
    edit_->setObjectName(QStringLiteral("contactEdit"));
    BooksLock::mark(edit_.data());
    edit_->setProps({QString::fromUtf8(textKey("Edit")), QStringLiteral("pencil")});
    edit_->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditContact{props_.contact}}); };
    row->addWidget(edit_);
    row->addStretch(1);
    // Cleared explicitly because the former footer's button may still be waiting for its deletion,
    // and the QPointer would still point to it. Going from a contact with both buttons to a
    // vendor, fitFooter would otherwise measure that old button.
    newBill_ = nullptr;
    // Makes a click handler for one kind of document. The kind is fixed here, while the contact's
    // id is read from props_ at the click.
    const auto newDocument = [this](DocumentKind kind) {
        return [this, kind] { store_.setSheet(EditorSheet{sheets::NewDocument{kind, props_.contact.id}}); };
    };
    // Each restores the contact or starts a document for it.
    const auto primary = [&](const char* title, const char* symbol, const char* name) {
        // Adds the button at the end of the row, so a call's position among the others decides
        // where the button stands. The caller sets onClick on the returned button.
        auto* button = new HeaderButton(HeaderButton::Kind::primary, bar);
        button->setObjectName(QString::fromUtf8(name));
        BooksLock::mark(button);
        button->setProps({QString::fromUtf8(title), QString::fromUtf8(symbol), ColorRole::accent, ColorRole::onAccent});
        row->addWidget(button);
        return button;
    };
    // The archived flag comes before the kind: an archived vendor gets only Restore, no new bill.
    // A kind that is neither vendor nor customer gets both documents, with the invoice as the
    // primary button.
    if (contact.isArchived) {
        primary(textKey("Restore"), "tray.and.arrow.up", "contactRestore")->onClick = [this] { setArchived(false); };
    } else if (contact.kind == Contact::Kind::vendor) {
        primary(textKey("New bill"), "plus", "contactNewBill")->onClick = newDocument(DocumentKind::bill);
    } else if (contact.kind == Contact::Kind::customer) {
        primary(textKey("New invoice"), "plus", "contactNewInvoice")->onClick = newDocument(DocumentKind::invoice);
    } else {
        newBill_ = new HeaderButton(HeaderButton::Kind::secondary, bar);
        newBill_->setObjectName(QStringLiteral("contactNewBill"));
        BooksLock::mark(newBill_.data());
        newBill_->setProps({QString::fromUtf8(textKey("New bill")), QStringLiteral("plus")});
        newBill_->onClick = newDocument(DocumentKind::bill);
        row->addWidget(newBill_);
        primary(textKey("New invoice"), "plus", "contactNewInvoice")->onClick = newDocument(DocumentKind::invoice);
    }
    return bar;
}

void ContactPanel::fitFooter() {
    // A resize can arrive before the first setProps, when there is no footer to fit yet.
    if (!footer_ || !edit_) return;
    QLayout* row = footer_->layout();
    const QMargins margins = row->contentsMargins();
    const double available = width() - margins.left() - margins.right();
    // The width of a form: every button at the size it takes in that form, and the gaps.
    const auto widthOf = [&](ContactPanelModel::FooterForm form) {
        HeaderButton::Props edit{QString::fromUtf8(textKey("Edit")), QStringLiteral("pencil")};
        edit.compact = form.compactEdit;
        edit_->setProps(edit);
        // With gaps of 8 and buttons of 80, 90 and 110, the sum is 80 + 98 + 118, and two more
        // gaps make 312. A panel 360 wide has 320 between its margins of 20, so that form fits.
        double total = edit_->sizeHint().width();
        // Present only when the footer offers both documents; otherwise compactBill has no effect
        // on the width.
        if (newBill_) {
            HeaderButton::Props bill{QString::fromUtf8(textKey("New bill")), QStringLiteral("plus")};
            bill.compact = form.compactBill;
            newBill_->setProps(bill);
        }
        // Starts after the edit button, which is already counted. The stretch has no widget and
        // adds nothing.
        for (int i = 1; i < row->count(); ++i) {
            QWidget* widget = row->itemAt(i)->widget();
            if (widget) total += row->spacing() + widget->sizeHint().width();
        }
        return total + row->spacing() * 2;
    };
    // The search may end with the buttons in another form than the one it returns, so widthOf runs
    // once more for its effect alone and its result is dropped.
    const ContactPanelModel::FooterForm form = ContactPanelModel::fittingFooter(available, widthOf);
    (void)widthOf(form);
}

void ContactPanel::confirmArchive() {
    // The question is worded from the panel's props now; the answer, by contrast, works on the
    // contact the store holds later.
    const ContactPanelModel::ArchiveQuestion question =
        ContactPanelModel::archiveQuestion(props_.contact, props_.summary, store_.workspace().reporting);
    Confirmation confirmation;
    confirmation.title = question.title;
    confirmation.message = question.message;
    confirmation.button = kelvo::tr("Archive");
    confirmation.destructive = true;
    // The panel may be gone when the question is answered (another contact chosen): the contact
    // asked about is archived all the same, as the books hold it then, so nothing another writer
    // changed meanwhile is undone.
    const Uuid id = props_.contact.id;
    // The action captures the store and the id and not `this`, so it does not touch the panel.
    AppStore* store = &store_;
    confirmation.action = [store, id] {
        // Null when the contact no longer exists by the time of the answer; there is then nothing
        // to archive and nothing is saved.
        const Contact* current = store->contact(id);
        if (!current) return;
        Contact archived = *current;
        archived.isArchived = true;
        (void)store->perform(QStringLiteral("Couldn’t update"), [&](Workspace& books) { save(books, archived); });
    };
    store_.setConfirmation(std::move(confirmation));
}

void ContactPanel::setArchived(bool archived) {
    // Changes a copy and leaves props_ alone: the badge and the buttons switch only when the saved
    // contact comes back through setProps.
    Contact changed = props_.contact;
    changed.isArchived = archived;
    (void)store_.perform(QStringLiteral("Couldn’t update"), [&](Workspace& books) { save(books, changed); });
}

} // namespace kelvo

#include "moc_ContactPanel.cpp"
