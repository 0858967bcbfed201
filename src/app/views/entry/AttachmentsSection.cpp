/*
 * Builds the attachments block of a record: a header with the attach link, one row per file and a
 * dashed zone for drops. Rows are never edited in place; a change of the workspace or of the
 * record throws them away and builds them again from the store's books. The link, the row buttons,
 * the menus and the drops all hand their work to EntryActions, and the result comes back through
 * the store's workspaceChanged signal. The hover flag lives in the section, which passes it on to
 * the zone whenever the flag or the rows change.
 */
#include "app/views/entry/AttachmentsSection.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/entry/EntryActions.h"
#include "app/views/entry/EntryFormParts.h"
#include "app/views/entry/model/AttachmentRows.h"
#include "app/views/entry/model/DataText.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/books/Attachments.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

// The dashed zone that takes dropped files.
class DropZone : public QWidget {
public:
    explicit DropZone(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("dropZone"));
        auto* layout = new QHBoxLayout(this);
        text_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
        text_->setAlignment(Qt::AlignCenter);
        layout->addWidget(text_);
        Painting::followTheme(this);
    }
    // Sets text, colour and padding together, so the zone has no text until the first call, which
    // the section's constructor makes through refresh. The zone is slimmer once files are
    // attached: 8 pixels above and below instead of 14. This overload hides QWidget::show.
    void show(bool targeted, bool hasAttachments) {
        targeted_ = targeted;
        text_->setText(AttachmentRows::dropText(targeted, hasAttachments));
        text_->setRole(targeted ? ColorRole::accentText : ColorRole::textTertiary);
        const int padding = hasAttachments ? 8 : 14;
        layout()->setContentsMargins(12, padding, 12, padding);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moves the edges half a pixel inward so the one-pixel pen falls on whole pixels and is
        // not cut off: a widget 100 wide gets its outline from 0.5 to 99.5.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (targeted_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::accentSubtle));
            painter.drawRoundedRect(box, 6, 6);
        }
        QPen dashes(Theme::color(targeted_ ? ColorRole::accentMark : ColorRole::border), 1);
        // Dash lengths are multiples of the pen width, here 1, so each dash is 4 long with a gap
        // of 3.
        dashes.setDashPattern({4, 3});
        painter.setPen(dashes);
        // Drops the fill brush a targeted zone has just used, so this pass draws the outline
        // alone.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, 6, 6);
    }

private:
    TextLabel* text_;
    bool targeted_ = false;
};

namespace {

// One attached file: its icon, name and details, the preview button and the menu.
class AttachmentRow : public QWidget {
public:
    // The row keeps its own copy of the attachment, because the list it is built from is local to
    // refresh and gone once that returns.
    AttachmentRow(AppStore& store, const Attachment& attachment, QWidget* parent)
        : QWidget(parent), store_(store), attachment_(attachment) {
        setObjectName(QStringLiteral("attachmentRow"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 8, 10, 8);
        row->setSpacing(10);
        auto* icon = new QLabel(this);
        icon->setFixedSize(30, 36);
        icon->setAlignment(Qt::AlignCenter);
        icon->setAutoFillBackground(false);
        const auto paintIcon = [icon, name = AttachmentRows::symbol(attachment)] {
            icon->setPixmap(Painting::symbol(icon, name, 13, Icons::Weight::regular, ColorRole::textSecondary));
        };
        // The pixmap is drawn in a theme colour and has to be made again when the theme changes.
        // With the icon as context, the connection ends when the icon is deleted.
        connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, icon, paintIcon);
        paintIcon();
        icon_ = icon;
        row->addWidget(icon);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        auto* name = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, this);
        name->setText(dataText(QString::fromStdString(attachment.name)));
        name->setElide(Qt::ElideMiddle);
        column->addWidget(name);
        auto* details = new QHBoxLayout;
        details->setSpacing(6);
        auto* text = new TextLabel(Theme::system(11), ColorRole::textTertiary, this);
        text->setText(AttachmentRows::details(attachment));
        details->addWidget(text);
        if (attachment.addedBy) details->addWidget(new AIBadge(QString::fromStdString(*attachment.addedBy), false, this));
        details->addStretch(1);
        column->addLayout(details);
        row->addLayout(column, 1);
        row->addSpacing(6);
        auto* look = new SymbolButton(QStringLiteral("eye"), 22, 12, Icons::Weight::regular, this);
        look->setObjectName(QStringLiteral("quickLook"));
        look->setRole(ColorRole::textTertiary);
        iconHelp(look, kelvo::tr("Preview"));
        look->onClick = [this] { EntryActions::open(store_, attachment_); };
        row->addWidget(look);
        auto* label = new SymbolButton(QStringLiteral("ellipsis"), 22, 12, Icons::Weight::regular, nullptr);
        label->setRole(ColorRole::textTertiary);
        // The symbol is only the face of the menu; clicks pass through it to the dropdown that
        // holds it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* menu = new ADropdown(label, this);
        menu->setObjectName(QStringLiteral("attachmentMenu"));
        menu->setFixedSize(22, 22); // the label's frame, which takes clicks over its whole area
        // The menu actions capture the store and a copy of the attachment, not the row, so they
        // hold nothing that refresh deletes when it replaces the rows.
        AppStore* owner = &store_;
        menu->setProps({{DropdownItem{kelvo::tr("Open"), QStringLiteral("arrow.up.forward.app"), false, std::nullopt,
                                      false, [owner, attachment] { EntryActions::openInApplication(*owner, attachment); }},
                         DropdownItem{kelvo::tr("Show in File Manager"), QStringLiteral("folder"), false, std::nullopt,
                                      false, [owner, attachment] { EntryActions::reveal(*owner, attachment); }},
                         changingBooks(DropdownItem{kelvo::tr("Remove…"), QStringLiteral("trash"), true, std::nullopt,
                                                    false,
                                                    [owner, attachment] { EntryActions::confirmRemove(*owner, attachment); }})},
                        190,
                        false});
        row->addWidget(menu);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgSurface),
                             Theme::color(ColorRole::border), 1);
        // The icon's box is painted here, under the label, which fills no background of its own.
        // It uses the label's laid-out geometry and so follows the layout.
        const QRect iconFrame = icon_->geometry();
        Painting::roundedBox(painter, QRectF(iconFrame), 4, Theme::color(ColorRole::bgHover), {}, 0);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { EntryActions::open(store_, attachment_); }

private:
    AppStore& store_;
    Attachment attachment_;
    QLabel* icon_;
};

} // namespace

// The order matters at the end: refresh uses both rows_ and zone_, so it is connected and first
// called after they exist.
AttachmentsSection::AttachmentsSection(AppStore& store, Uuid recordID, QWidget* parent)
    : QWidget(parent), store_(store), recordID_(recordID) {
    setObjectName(QStringLiteral("attachmentsSection"));
    setAcceptDrops(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* title = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, this);
    title->setText(kelvo::tr("Attachments"));
    header->addWidget(title);
    header->addStretch(1);
    auto* attach = new SymbolLink(kelvo::tr("Attach file…"), QStringLiteral("paperclip"), Theme::uiSmall(),
                                  ColorRole::accentText, this);
    attach->setObjectName(QStringLiteral("attachFile"));
    BooksLock::mark(attach);
    attach->onClick = [this] { EntryActions::chooseAttachments(store_, recordID_); };
    header->addWidget(attach);
    column->addLayout(header);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(8);
    column->addLayout(rows_);
    // The place to drop files is off with the link: books that take no change take no file.
    zone_ = BooksLock::mark(new DropZone(this));
    column->addWidget(zone_);
    connect(&store_, &AppStore::workspaceChanged, this, &AttachmentsSection::refresh);
    refresh();
}

// Asking for the record already shown keeps the existing rows; file changes within it arrive
// through the store's signal instead.
void AttachmentsSection::showEntry(const Uuid& recordID) {
    if (recordID == recordID_) return;
    recordID_ = recordID;
    refresh();
}

void AttachmentsSection::refresh() {
    // A refresh may be set off by a click inside one of these rows, so the widgets are deleted
    // later, once control is back in the event loop. Hiding them first keeps old rows from showing
    // beside the new ones until then. The layout item does not own its widget and is deleted
    // separately.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const std::vector<Attachment> attached = attachments(store_.workspace(), recordID_);
    for (const Attachment& attachment : attached) rows_->addWidget(new AttachmentRow(store_, attachment, this));
    zone_->show(targeted_, !attached.empty());
}

void AttachmentsSection::setTargeted(bool targeted) {
    if (targeted == targeted_) return;
    targeted_ = targeted;
    // The row count stands in for the number of attachments, as refresh adds exactly one widget
    // per file, which saves reading the books on each hover change.
    zone_->show(targeted_, rows_->count() > 0);
}

void AttachmentsSection::dragEnterEvent(QDragEnterEvent* event) {
    // Leaving the event unaccepted means Qt delivers no drop for this drag. The test covers any
    // URL; whether it names a local file is settled in dropEvent.
    if (!event->mimeData()->hasUrls() || !BooksLock::reasonIn(this).isEmpty()) return;
    event->acceptProposedAction();
    setTargeted(true);
}

void AttachmentsSection::dragLeaveEvent(QDragLeaveEvent*) { setTargeted(false); }

void AttachmentsSection::dropEvent(QDropEvent* event) {
    // Qt sends no leave event after a drop, so the highlight is cleared here, before either way
    // out.
    setTargeted(false);
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : event->mimeData()->urls()) {
        // Only files of this computer; web links and the like are passed over.
        if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
    }
    // A mixed drop still goes through with what is usable: two local files and a web link attach
    // the two files, while a drop of links alone is refused.
    if (files.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    EntryActions::attach(store_, files, recordID_);
}

} // namespace kelvo

#include "moc_AttachmentsSection.cpp"
