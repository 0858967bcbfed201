/*
 * Draws the main window's sidebar and keeps it in step with the store. A head part holds the
 * buttons and the sample notice, and a scroll area below it holds the list of sections and rows.
 * Clicks call the store, whose change signals come back to refresh(); it works out the sections
 * anew and either moves the active mark or makes a new list. A change between full form and rail
 * goes through rebuild(), which lays the same head widgets out again and then calls refresh(). The
 * list made last, the sections it was made from and the button last focused are the state these
 * paths share, and they must change together.
 */
#include "app/views/shell/SidebarView.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/shell/Paint.h"
#include "app/views/shell/WorkspaceSwitcher.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// One screen row (or the Help row): its symbol, and in the full form its title; the active
// row on the active fill.
class SidebarRowButton : public TappableRow {
public:
    SidebarRowButton(const SidebarRow& row, bool compact, QWidget* parent)
        : TappableRow(parent), row_(row), compact_(compact) {
        // The object name is also a key: when refresh() makes a new list it looks the focused
        // button up by this name to give the focus back. It must therefore depend on the screen
        // alone, not on the form or the active state.
        setObjectName(QStringLiteral("sidebar-") + (row.screen ? QString::fromUtf8(enumName(*row.screen))
                                                               : QStringLiteral("help")));
        title_ = kelvo::tr(row.title);
        setAccessibleName(title_);
        // The rail's row shows no words, so its title goes into the tooltip; the full row shows
        // the title itself and stretches with the sidebar.
        if (compact) {
            setFixedSize(36, 26);
            setToolTip(title_);
        } else {
            setFixedHeight(26);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        setActive(row.active);
    }
    // Keeps the flag that painting and listStop() read and the button's selected state equal.
    // refresh() calls this on rows it keeps, so changing the screen needs no new widgets.
    void setActive(bool active) {
        row_.active = active;
        setSelected(active);
        update();
    }
    [[nodiscard]] bool isActive() const { return row_.active; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (row_.active) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), QColor(), 0);
        const ColorRole role = row_.active ? ColorRole::textPrimary : ColorRole::textSecondary;
        if (compact_) {
            ShellPaint::symbol(painter, this, rect(), QString::fromUtf8(row_.symbol), 13, Icons::Weight::regular, role);
            return;
        }
        ShellPaint::symbol(painter, this, QRect(8, 0, 16, height()), QString::fromUtf8(row_.symbol), 13,
                           Icons::Weight::regular, role);
        // The symbol covers x 8 to 24 and the text starts 8 further on, at 32; taking 40 from the
        // width leaves 8 free at the far end. A row 200 wide gives its title 160.
        ShellPaint::text(painter, this, QRect(32, 0, width() - 40, height()), title_, Theme::uiMedium(), role);
    }

private:
    SidebarRow row_;
    bool compact_;
    QString title_;
};

// The header of a titled section: its title, the row count while folded, the chevron.
class SectionHeader : public KitButton {
public:
    // The folded state and the count are copied here and have no setter. A header is brought up to
    // date by being replaced, which is why sameShape() compares both values.
    SectionHeader(const SidebarSection& section, QWidget* parent)
        : KitButton(parent), folded_(section.folded), count_(section.count) {
        const std::string_view title = section.title.value_or("");
        setObjectName(QStringLiteral("section-") + QString::fromUtf8(title));
        title_ = kelvo::tr(title);
        // Qt sends HoverEnter and HoverLeave to widgets with this attribute, and event() below
        // depends on them to repaint.
        setAttribute(Qt::WA_Hover);
        setFixedHeight(22);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setToolTip(sectionHeaderTip(title, folded_));
        setAccessibleName(title_);
        setAccessibleDescription(folded_ ? kelvo::tr("Folded") : QString());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool hovering = underMouse();
        if (hovering) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgHover), QColor(), 0);
        const ColorRole role = hovering ? ColorRole::textSecondary : ColorRole::textTertiary;
        const QFont font = Theme::system(12, QFont::Medium);
        // The 50 kept back holds the left margin of 8, a gap of 6, 18 for the count and 18 for the
        // chevron with its margin. In a header 200 wide a long title stops at 158, the count
        // starts at 164 and the chevron at 182.
        const int titleWidth = std::min(Painting::textWidth(font, title_), width() - 50);
        ShellPaint::text(painter, this, QRect(8, 0, titleWidth, height()), title_, font, role);
        if (folded_) {
            const QFont small = Theme::system(11, QFont::Medium);
            const QString count = QString::fromStdString(L10n::number(count_));
            ShellPaint::text(painter, this, QRect(8 + titleWidth + 6, 0, Painting::textWidth(small, count), height()),
                             count, small, ColorRole::textDisabled);
        }
        // An open section shows its chevron under the mouse only; a folded one keeps it, so the
        // hidden rows stay noticeable.
        if (folded_ || hovering) {
            ShellPaint::symbol(painter, this, QRect(width() - 6 - 12, 0, 12, height()),
                               folded_ ? QStringLiteral("chevron.forward") : QStringLiteral("chevron.down"), 9,
                               Icons::Weight::semibold, role);
        }
    }
    bool event(QEvent* event) override {
        // The fill, the text colour and the chevron all depend on underMouse(), so entering and
        // leaving both need a repaint. The event still goes on to the base class.
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
        return KitButton::event(event);
    }

private:
    bool folded_;
    int count_;
    QString title_;
};

// The workspace button: the books' logo (with a red dot after a failed save), and in the full
// form their name and a chevron.
class WorkspaceButton : public KitButton {
public:
    WorkspaceButton(AppStore& store, QWidget* parent) : KitButton(parent), store_(store) {
        setObjectName(QStringLiteral("workspaceButton"));
        logo_ = new LogoImage(20, this);
        // The logo is a child lying over the button; without this it would receive the mouse
        // presses made on it.
        logo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setCompact(bool compact) {
        compact_ = compact;
        if (compact) {
            setFixedSize(36, 30);
        } else {
            // setFixedSize() in the rail pins both the minimum and the maximum, so the full form
            // has to release both before the button can stretch. The exact height is set by
            // refresh(), which reads compact_ and so must run after it is assigned.
            setMinimumSize(0, 30);
            setMaximumSize(QWIDGETSIZE_MAX, 42);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        refresh();
    }
    void refresh() {
        const Workspace& books = store_.workspace();
        name_ = QString::fromStdString(books.name);
        logo_->setProfile(books.profile, name_);
        setToolTip(workspaceButtonTip(books.name));
        setAccessibleName(name_);
        // The height follows the number of name lines, within 30 and 42. With lines of 16, one
        // line gives 28, raised to 30, and two give 44, cut to 42. The logo is placed afterwards
        // because it is centred on this height.
        if (!compact_) setFixedHeight(std::clamp(nameHeight() + 12, 30, 42));
        layoutLogo();
        update();
    }
    [[nodiscard]] QSize sizeHint() const override { return QSize(compact_ ? 36 : 200, compact_ ? 30 : height()); }

protected:
    void resizeEvent(QResizeEvent*) override { layoutLogo(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (store_.isSwitcherOpen())
            Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), QColor(), 0);
        if (store_.saveStatus().isFailed()) {
            const QRect logo = logo_->geometry();
            const QPointF centre(logo.right() + 1 - 1, logo.top() + 1);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Theme::color(ColorRole::bgSidebar), 2));
            painter.setBrush(Theme::color(ColorRole::negative));
            painter.drawEllipse(centre, 5, 5);
        }
        if (compact_) return;
        const QFont font = Theme::system(12.5, QFont::DemiBold);
        // The name starts after the margin of 6, the logo of 20 and a gap of 7, and ends before a
        // gap of 4, the chevron of 14 and a margin of 6. A button 200 wide leaves it 143, starting
        // at x 33.
        const QRect nameBox(6 + 20 + 7, 0, width() - 6 - 20 - 7 - 4 - 14 - 6, height());
        const QStringList lines = TextBlock::lines(font, name_, nameBox.width(), 2);
        const int lineHeight = QFontMetrics(font).height() - 1;
        // Centres the block of lines as a whole: two lines of 16 in a height of 42 start at y 5.
        int y = (height() - lineHeight * static_cast<int>(lines.size())) / 2;
        for (const QString& line : lines) {
            ShellPaint::text(painter, this, QRect(nameBox.x(), y, nameBox.width(), lineHeight), line, font,
                             ColorRole::textPrimary);
            y += lineHeight;
        }
        ShellPaint::symbol(painter, this, QRect(width() - 6 - 14, 0, 14, height()),
                           QStringLiteral("chevron.up.chevron.down"), 10, Icons::Weight::semibold,
                           ColorRole::textTertiary);
    }

private:
    // Measures the name with the font, width, line limit and line height that paintEvent() uses; a
    // change to one of these must be made in both places, or the height no longer fits the lines
    // drawn. The floor of 40 keeps the wrapping width positive while the button is still very
    // narrow.
    int nameHeight() const {
        const QFont font = Theme::system(12.5, QFont::DemiBold);
        const int w = std::max(40, width() - 6 - 20 - 7 - 4 - 14 - 6);
        return static_cast<int>(TextBlock::lines(font, name_, w, 2).size()) * (QFontMetrics(font).height() - 1);
    }
    // In the rail 8 centres the 20 wide logo in 36. The logo is a real child widget, so its
    // rectangle has to be turned from logical to visual here rather than while painting.
    void layoutLogo() {
        const QRect logical(compact_ ? 8 : 6, (height() - 20) / 2, 20, 20);
        logo_->setGeometry(ShellPaint::visual(this, logical));
    }
    AppStore& store_;
    LogoImage* logo_;
    QString name_;
    bool compact_ = false;
};

// Ask AI: the sparkles on the agent's tint, with its title and key in the full form.
class AskAIButton : public KitButton {
public:
    AskAIButton(AppStore& store, QWidget* parent) : KitButton(parent), store_(store) {
        setObjectName(QStringLiteral("askAI"));
        setFixedHeight(32);
    }
    void setCompact(bool compact) {
        compact_ = compact;
        if (compact) {
            setFixedWidth(36);
        } else {
            // Undoes the rail's setFixedWidth(), which set the minimum and the maximum alike. The
            // height of 32 from the constructor holds in both forms.
            setMinimumWidth(0);
            setMaximumWidth(QWIDGETSIZE_MAX);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        refresh();
    }
    void refresh() {
        // Called by the words it shows (only its symbol when narrow); what it does and its key
        // are its hover help and its description.
        const QString tip = askAITip(store_.isChatOpen());
        setToolTip(tip);
        setAccessibleName(kelvo::tr("Ask AI"));
        setAccessibleDescription(tip);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        const bool open = store_.isChatOpen();
        Painting::roundedBox(painter, QRectF(rect()), 8, Painting::tinted(ColorRole::info, open ? 0.2 : 0.12),
                             Painting::tinted(ColorRole::info, open ? 0.5 : 0.28), 1);
        if (compact_) {
            ShellPaint::symbol(painter, this, rect(), QStringLiteral("sparkles"), 12, Icons::Weight::semibold,
                               ColorRole::info);
            return;
        }
        ShellPaint::symbol(painter, this, QRect(10, 0, 14, height()), QStringLiteral("sparkles"), 12,
                           Icons::Weight::semibold, ColorRole::info);
        const QString key = QStringLiteral("Ctrl+J");
        const QFont keyFont = Theme::system(10, QFont::Medium);
        const QFont titleFont = Theme::system(13, QFont::DemiBold);
        const QString title = kelvo::tr("Ask AI");
        // The extra 10 is room around the centred key text, 5 on each side. With a title of 50 and
        // a key text of 30 the cap is 40 wide and the row needs 32 + 50 + 4 + 40 + 10 = 136; a
        // button 135 wide draws the title alone.
        const int keyWidth = Painting::textWidth(keyFont, key) + 10;
        // A long title keeps its words: the key cap gives way first.
        if (32 + Painting::textWidth(titleFont, title) + 4 + keyWidth + 10 > width()) {
            ShellPaint::text(painter, this, QRect(32, 0, width() - 32 - 10, height()), title, titleFont,
                             ColorRole::textPrimary);
            return;
        }
        ShellPaint::text(painter, this, QRect(32, 0, width() - 32 - keyWidth - 14, height()), title, titleFont,
                         ColorRole::textPrimary);
        // The cap is drawn with plain painter calls, so its rectangle is converted here once and
        // then used for both the outline and the key text.
        const QRect cap = ShellPaint::visual(this, QRect(width() - 10 - keyWidth, (height() - 18) / 2, keyWidth, 18));
        Painting::roundedBox(painter, QRectF(cap), 4, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
        painter.setFont(keyFont);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        painter.drawText(cap, Qt::AlignCenter, key);
    }

private:
    AppStore& store_;
    bool compact_ = false;
};

// The search button: a magnifying glass in an outlined square.
class SearchButton : public KitButton {
public:
    explicit SearchButton(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("search"));
        iconHelp(this, kelvo::tr("Search and commands (Ctrl+K)"));
    }
    void setCompact(bool compact) { setFixedSize(compact ? 36 : 32, 32); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 8, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
        ShellPaint::symbol(painter, this, rect(), QStringLiteral("magnifyingglass"), 13, Icons::Weight::regular,
                           ColorRole::textSecondary);
    }
};

// The sample-books notice of the full form: the title and a link that starts new books.
class NoticeStrip : public QWidget {
public:
    NoticeStrip(AppStore& store, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("sampleNotice"));
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(10, 8, 10, 0);
        auto* box = new QWidget(this);
        box->setObjectName(QStringLiteral("sampleNoticeBox"));
        outer->addWidget(box);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(10, 6, 10, 6);
        column->setSpacing(1);
        // An empty widget that holds the title's place in the layout. paintEvent() of the strip
        // reads its geometry and draws the symbol and the words there.
        auto* title = new QWidget(box);
        title->setFixedHeight(16);
        column->addWidget(title);
        auto* link = new TappableRow(box);
        link->setObjectName(QStringLiteral("startOwnBooks"));
        link->setFixedHeight(16);
        // The notice paints the link's words; they name it, the notice's title describes it.
        link->setAccessibleName(kelvo::tr("Start your own"));
        link->setAccessibleDescription(kelvo::tr("Sample books"));
        // The store is held by reference, so it has to outlive this widget.
        link->onClick = [&store] { store.newWorkspace(); };
        column->addWidget(link);
        title_ = title;
        link_ = link;
        box_ = box;
        // The sum repeats the layout above: outer top margin, box padding, title, spacing, link,
        // box padding, 53 in all. It must change with those margins and row heights.
        setFixedHeight(8 + 6 + 16 + 1 + 16 + 6);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(box_->geometry()), 6, Theme::color(ColorRole::warningSubtle), QColor(), 0);
        // The title's geometry is relative to the box, while the painter draws in the strip's
        // coordinates. With the box at (10, 8) and the title at (10, 6) inside it, the words are
        // drawn from (20, 14).
        const QRect title = title_->geometry().translated(box_->pos());
        ShellPaint::symbol(painter, this, QRect(title.x(), title.y(), 12, title.height()),
                           QStringLiteral("testtube.2"), 10, Icons::Weight::semibold, ColorRole::warning);
        ShellPaint::text(painter, this, QRect(title.x() + 18, title.y(), title.width() - 18, title.height()),
                         kelvo::tr("Sample books"), Theme::system(11.5, QFont::DemiBold), ColorRole::warning);
        const QRect link = link_->geometry().translated(box_->pos());
        QFont font = Theme::system(11.5, QFont::Medium);
        font.setUnderline(true);
        const QString text = kelvo::tr("Start your own");
        // Measured so that the arrow can follow the words at a gap of 3, whatever their length in
        // the language shown.
        const int w = Painting::textWidth(font, text);
        ShellPaint::text(painter, this, QRect(link.x(), link.y(), w, link.height()), text, font, ColorRole::warning);
        ShellPaint::symbol(painter, this, QRect(link.x() + w + 3, link.y(), 10, link.height()),
                           QStringLiteral("arrow.forward"), 9, Icons::Weight::semibold, ColorRole::warning);
    }

private:
    QWidget* title_;
    QWidget* link_;
    QWidget* box_;
};

// The rail's notice marker: the notice's symbol on its tint.
class NoticeMarker : public KitButton {
public:
    NoticeMarker(AppStore& store, QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("sampleMarker"));
        setFixedSize(36, 28);
        iconHelp(this, kelvo::tr("Sample books"));
        setAccessibleDescription(kelvo::tr("Start your own"));
        onClick = [&store] { store.newWorkspace(); };
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::warningSubtle), QColor(), 0);
        ShellPaint::symbol(painter, this, rect(), QStringLiteral("testtube.2"), 12, Icons::Weight::semibold,
                           ColorRole::warning);
    }
};

// The rail's 20 × 1 divider in place of a section header.
class RailDivider : public QWidget {
public:
    // The height of 21 is the line itself with 10 free above and below, and the width of 36 is
    // that of the rail's buttons.
    explicit RailDivider(QWidget* parent) : QWidget(parent) { setFixedSize(36, 21); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect((width() - 20) / 2, 10, 20, 1), Theme::color(ColorRole::border));
    }
};

// Tells whether the widgets made for one set of sections can serve another. Which row is active is
// left out on purpose: going from one screen to another with the same rows gives true, folding a
// section gives false. The form is not compared either, so rebuild() has to force a new list
// itself.
bool sameShape(const std::vector<SidebarSection>& a, const std::vector<SidebarSection>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].title != b[i].title || a[i].folded != b[i].folded || a[i].count != b[i].count ||
            a[i].rows.size() != b[i].rows.size())
            return false;
        for (std::size_t r = 0; r < a[i].rows.size(); ++r)
            if (a[i].rows[r].screen != b[i].rows[r].screen) return false;
    }
    return true;
}

} // namespace

SidebarView::SidebarView(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context) {
    setObjectName(QStringLiteral("sidebar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The band, the sample's notice and the actions, in one part whatever the sidebar's width: the
    // workspace button moves between the band and the actions without leaving it, so a screen
    // reader, told of no move, finds it where it stands.
    head_ = new QWidget(this);
    head_->setObjectName(QStringLiteral("sidebarHead"));
    head_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(head_);

    auto* workspace = new WorkspaceButton(store, head_);
    // The click changes the store alone. The popover opens or closes when the store's signal
    // reaches followSwitcher(), so a change made elsewhere has the same effect.
    workspace->onClick = [&store] { store.setSwitcherOpen(!store.isSwitcherOpen()); };
    // Held as a plain QWidget because the button classes are local to this file. rebuild() and
    // refresh() cast it back unchecked, so these members must keep pointing at exactly these
    // classes.
    workspaceButton_ = workspace;

    notice_ = new NoticeStrip(store, head_);

    auto* ask = new AskAIButton(store, head_);
    ask->onClick = [&store] { store.setChatOpen(!store.isChatOpen()); };
    auto* search = new SearchButton(head_);
    search->onClick = [&store] { store.setCommandMenuOpen(true); };
    ask_ = ask;
    search_ = search;

    marker_ = new NoticeMarker(store, this);
    column->addWidget(marker_, 0, Qt::AlignHCenter);

    scroll_ = new ScrollArea(context, ScrollArea::Axis::vertical, false, this);
    scroll_->setAccessibleName(kelvo::tr("Sidebar"));
    column->addWidget(scroll_, 1);

    for (auto signal : {&AppStore::screenChanged, &AppStore::collapsedSectionsChanged, &AppStore::workspaceChanged}) {
        connect(&store, signal, this, &SidebarView::refresh);
    }
    // The Help row depends on the settings section as well as on the screen, so a change in the
    // settings can move the active mark while the screen stays the same.
    store.onStateChanged<SettingsState>(this, [this] { refresh(); });
    connect(&store, &AppStore::workspaceChanged, workspace, &WorkspaceButton::refresh);
    // A repaint is enough, since the button reads the save status while painting. The empty
    // qOverload picks the update() without arguments.
    connect(&store, &AppStore::saveStatusChanged, workspace, qOverload<>(&QWidget::update));
    connect(&store, &AppStore::fileChanged, this, &SidebarView::refresh);
    connect(&store, &AppStore::isChatOpenChanged, ask, &AskAIButton::refresh);
    connect(&store, &AppStore::isSwitcherOpenChanged, this, &SidebarView::followSwitcher);
    Painting::followTheme(this);
    // Comes last because it uses the head, the buttons, the marker and the scroll area made above.
    rebuild();
}

// Asking for the form already drawn does nothing, so the list, its scroll position and the focus
// are left alone.
void SidebarView::setCompact(bool compact) {
    if (compact == compact_ && list_) return;
    compact_ = compact;
    rebuild();
}

void SidebarView::rebuild() {
    auto* workspace = static_cast<WorkspaceButton*>(workspaceButton_);
    auto* ask = static_cast<AskAIButton*>(ask_);
    auto* search = static_cast<SearchButton*>(search_);
    // A widget holds one layout at a time, so the old one must go before the next is set. Deleting
    // it leaves the buttons alive, as they are children of head_. On the first call there is no
    // layout, and deleting null does nothing.
    delete head_->layout();
    auto* head = new QVBoxLayout(head_);
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(0);
    // The band is as high as the page's header beside it.
    auto* band = new QHBoxLayout;
    band->setContentsMargins(8, 0, 8, 0);
    // A fixed spacer keeps the band at its height even in the rail, where no widget stands in it.
    band->addItem(new QSpacerItem(0, bandHeight, QSizePolicy::Minimum, QSizePolicy::Fixed));
    head->addLayout(band);
    head->addWidget(notice_);
    if (compact_) {
        // The band stays, empty; the workspace button leads the action column.
        auto* actions = new QVBoxLayout;
        actions->setContentsMargins(8, 8, 8, 8);
        actions->setSpacing(6);
        actions->addWidget(workspace, 0, Qt::AlignHCenter);
        actions->addWidget(ask, 0, Qt::AlignHCenter);
        actions->addWidget(search, 0, Qt::AlignHCenter);
        head->addLayout(actions);
    } else {
        auto* actions = new QHBoxLayout;
        actions->setContentsMargins(10, 12, 10, 8);
        actions->setSpacing(6);
        actions->addWidget(ask, 1);
        actions->addWidget(search);
        band->addWidget(workspace);
        head->addLayout(actions);
    }
    workspace->setCompact(compact_);
    workspace->show();
    ask->setCompact(compact_);
    search->setCompact(compact_);
    // Makes refresh() see a different shape and build the list again. Without this the rows of the
    // former form would be kept, with their old sizes and drawing.
    shown_.clear();
    // Runs before the tab chain is set, so that the chain takes in the buttons of the new list.
    refresh();
    // The workspace button moved between the band and the actions: Tab goes down the sidebar as
    // it is drawn, both ways.
    TabOrder::chainAsLaidOut(this);
}

// Brings everything shown in line with the store; it can be called at any time after the
// constructor's widgets exist. The notice and the marker share one condition and split it by form,
// so at most one of them is set visible.
void SidebarView::refresh() {
    const bool sample = store_.isDemoBooks();
    notice_->setVisible(sample && !compact_);
    marker_->setVisible(sample && compact_);
    static_cast<WorkspaceButton*>(workspaceButton_)->refresh();

    SidebarInputs inputs;
    inputs.screen = store_.screen();
    inputs.settingsSection = store_.state<SettingsState>().settingsSection;
    inputs.collapsed = store_.collapsedSections();
    inputs.hasHoldings = !store_.workspace().holdings.empty();
    inputs.rail = compact_;
    std::vector<SidebarSection> sections = sidebarSections(inputs);

    if (list_ && sameShape(sections, shown_)) {
        // Only which row is active changed: no widget is rebuilt.
        const QList<TappableRow*> buttons = list_->findChildren<TappableRow*>();
        // Counts rows across sections, not within one: after a first section of three rows, the
        // second section's first row is button 3.
        std::size_t next = 0;
        for (const SidebarSection& section : sections) {
            for (const SidebarRow& r : section.rows) {
                // The rows stand in the list in the order of the sections.
                if (next < static_cast<std::size_t>(buttons.size())) {
                    if (auto* row = dynamic_cast<SidebarRowButton*>(buttons[static_cast<qsizetype>(next)]))
                        row->setActive(r.active);
                }
                ++next;
            }
        }
        shown_ = std::move(sections);
        // Another screen shown while the keys are elsewhere: the list's stop is its row again.
        if (const QWidget* focus = QApplication::focusWidget(); !(focus && list_->isAncestorOf(focus)))
            lastInList_ = nullptr;
        return;
    }

    // The keys stay on the row they were on when the list is made again (the rail unfolding
    // as a screen chosen by keys shows).
    const QWidget* focus = QApplication::focusWidget();
    // Remembered by name, since the widget itself is about to be replaced. It stays empty when the
    // focus is outside the list, so a refresh never pulls the keys in from elsewhere.
    const QString focused = list_ && focus && list_->isAncestorOf(focus) ? focus->objectName() : QString();
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("sidebarList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(compact_ ? 8 : 10, 0, compact_ ? 8 : 10, 12);
    column->setSpacing(2);
    const Qt::Alignment alignment = compact_ ? Qt::AlignHCenter : Qt::Alignment();
    bool first = true;
    for (const SidebarSection& section : sections) {
        if (section.title) {
            if (compact_) {
                // The divider separates a titled section from what stands above it, so the first
                // section gets none. A section without a title gets neither header nor divider.
                if (!first) column->addWidget(new RailDivider(list), 0, Qt::AlignHCenter);
            } else {
                auto* header = new SectionHeader(section, list);
                // The click handler keeps its own string, because the section it comes from is a
                // loop variable's target and does not last until the click.
                const std::string title(*section.title);
                header->onClick = [this, title] { store_.toggleSection(title); };
                // Rows and headers both report to eventFilter(), which follows the focus and
                // handles the arrows; a button added here without it would drop out of both.
                header->installEventFilter(this);
                column->addSpacing(4);
                column->addWidget(header);
            }
        }
        first = false;
        for (const SidebarRow& row : section.rows) {
            auto* button = new SidebarRowButton(row, compact_, list);
            button->onClick = [this, row] {
                // Read now: the rows outlive changes of the section shown.
                const SidebarClick click = sidebarClick(row, showsHelp(store_.screen(), store_.state<SettingsState>().settingsSection));
                // A settings target wins over a screen, and a click that yields neither changes
                // nothing.
                if (click.settings) {
                    store_.openSettings(*click.settings);
                } else if (click.screen) {
                    store_.setScreen(*click.screen);
                }
            };
            button->installEventFilter(this);
            column->addWidget(button, 0, alignment);
        }
    }
    column->addStretch(1);
    // The old list may hold the header whose click brought us here: it goes after the click.
    if (QWidget* old = scroll_->takeWidget()) old->deleteLater();
    scroll_->setWidget(list);
    // Set before the focus is given back below, because eventFilter() notes a focused button only
    // when it lies inside list_. shown_ is replaced with it, as the next comparison takes it to
    // describe this very list.
    list_ = list;
    shown_ = std::move(sections);
    if (!focused.isEmpty())
        if (auto* again = list->findChild<QWidget*>(focused)) again->setFocus(Qt::OtherFocusReason);
}

// Makes the popover match the store and does nothing when they already agree, so repeated signals
// do not open a second one. The last callback only marks the switcher closed in the store; the
// signal that follows leads back here. The button is repainted since its fill shows the open
// state.
void SidebarView::followSwitcher() {
    workspaceButton_->update();
    OverlayLayer* layer = OverlayLayer::of(this);
    if (store_.isSwitcherOpen() && !switcher_) {
        switcher_ = layer->openPopover(
            workspaceButton_, Edge::bottom, [this] { return new WorkspaceSwitcher(store_); },
            [this] { store_.setSwitcherOpen(false); });
    } else if (!store_.isSwitcherOpen() && switcher_) {
        layer->closePopover(switcher_);
        switcher_ = nullptr;
    }
}

void SidebarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSidebar));
    // The line takes the last pixel row of the band: with a height of 48 it lies at y 47.
    painter.fillRect(QRect(0, bandHeight - 1, width(), 1), Theme::color(ColorRole::border));
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::trailing, ColorRole::border, layoutDirection());
}

QWidget* SidebarView::listStop() const {
    if (!list_) return nullptr;
    // The ancestor check matters just after a new list is made: the old one is deleted later, so
    // the pointer may still name one of its buttons.
    if (lastInList_ && lastInList_->isVisible() && list_->isAncestorOf(lastInList_)) return lastInList_;
    const QList<QAbstractButton*> buttons = list_->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons)
        if (const auto* row = dynamic_cast<const SidebarRowButton*>(button); row && row->isActive() && row->isVisible())
            return button;
    // With no visible active row the first visible button serves, which may be a section header.
    // If none is visible the result is null, and callers must expect that.
    for (QAbstractButton* button : buttons)
        if (button->isVisible()) return button;
    return nullptr;
}

// Focus changes are only noted and pass on; plain Up and Down are handled here. With Shift, Ctrl
// or another modifier held, the arrows are left to the usual handling.
bool SidebarView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && list_ && watched->isWidgetType() &&
        list_->isAncestorOf(static_cast<QWidget*>(watched)))
        lastInList_ = static_cast<QWidget*>(watched);
    if (event->type() != QEvent::KeyPress || !list_) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool up = key->key() == Qt::Key_Up;
    if ((!up && key->key() != Qt::Key_Down) || key->modifiers() != Qt::NoModifier) return QWidget::eventFilter(watched, event);
    // The list's buttons stand in it in the order they are shown.
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : list_->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled()) buttons << button;
    const qsizetype at = buttons.indexOf(qobject_cast<QAbstractButton*>(watched));
    if (at < 0) return false;
    // Hidden and disabled buttons are not in this list, so a step passes over them. There is no
    // wrapping: with five buttons, Down on index 4 gives 5 and the focus stays.
    const qsizetype to = up ? at - 1 : at + 1;
    if (to >= 0 && to < buttons.size()) {
        buttons[to]->setFocus(Qt::TabFocusReason);
        // Scrolls the newly focused button into view with 8 pixels to spare above or below.
        scroll_->ensureWidgetVisible(buttons[to], 0, 8);
    }
    // The key counts as used even at either end of the list, so it does not go on to the button
    // and cause some other move.
    return true;
}

} // namespace kelvo
