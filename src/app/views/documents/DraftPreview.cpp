#include "app/views/documents/DraftPreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/documents/DocumentWidgets.h"
#include "app/views/documents/model/EditorTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"

namespace kelvo {

namespace {

constexpr double pageScale = 0.8;
constexpr int shadowReach = 24;
// The tallest the preview stands, however tall the window: its pages scroll beyond.
constexpr int tallest = 820;

// One printed page at 0.8 of its size, always in the light colours of paper, with the floating
// shadow under it.
class PageView : public QWidget {
public:
    PageView(const PrintedPages* pages, int index, QWidget* parent) : QWidget(parent), pages_(pages), index_(index) {
        const QSizeF scaled = pages->sheet * pageScale;
        setFixedSize(qCeil(scaled.width()) + 2 * shadowReach, qCeil(scaled.height()) + 2 * shadowReach);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QSizeF scaled = pages_->sheet * pageScale;
        const QRectF page(shadowReach, shadowReach, scaled.width(), scaled.height());
        QPainterPath outline;
        outline.addRect(QRectF(QPointF(0, 0), scaled));
        if (shadow_.isNull())
            shadow_ = Painting::floatingShadow(outline, scaled.toSize(), shadowReach, Theme::shadow(FloatingShadow::paper));
        painter.drawImage(QPointF(0, 0), shadow_);
        painter.fillRect(page, Qt::white);
        painter.setClipRect(page);
        painter.translate(page.topLeft());
        painter.scale(pageScale, pageScale);
        if (pages_->paint) pages_->paint(painter, index_);
    }

private:
    const PrintedPages* pages_;
    int index_;
    QImage shadow_;
};

// The grey backdrop the pages lie on.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgbF(0.17f, 0.17f, 0.17f));
    }
};

// The header bar with its hairline.
class HeaderBar : public QWidget {
public:
    explicit HeaderBar(QWidget* parent) : QWidget(parent) {
        setFixedHeight(56);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
    }
};

} // namespace

DraftPreview::DraftPreview(AppStore& store, ViewContext& context, DocumentPaperParts parts, BusinessDocument document,
                           std::function<void()> done, QWidget* parent)
    : QWidget(parent), store_(store), parts_(std::move(parts)), document_(std::move(document)), done_(std::move(done)),
      host_(new FormHost<Split>({}, this)) {
    setObjectName(QStringLiteral("draftPreview"));
    setFixedWidth(sheetWidth);
    // The pages are laid out before any part reads them: the whole document on one page until
    // it is split, then as its PDF splits it.
    auto madeSplit = std::make_shared<std::optional<bool>>();
    host_->onRefresh(this, [this, madeSplit] {
        const bool split = host_->form().split;
        if (*madeSplit == split || !parts_.pages) return;
        *madeSplit = split;
        pages_ = parts_.pages(store_.workspace(), document_, store_.today(), split);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_ = new HeaderBar(this);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    const Workspace& books = store_.workspace();
    const Contact* contact = store_.contact(document_.contactID);
    const QString title = BidiText::joined({QString::fromStdString(displayNumber(document_, kelvo::tr("Draft").toStdString())),
                                            contact ? QString::fromStdString(contact->name) : QString()});
    texts->addWidget(textLabel(title, Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, header_));
    QLabel* count = textLabel({}, Theme::system(11), ColorRole::textTertiary, header_);
    count->setObjectName(QStringLiteral("previewPageCount"));
    host_->onRefresh(count, [this, count] {
        count->setText(kelvo::trn("%ld pages · not saved yet", "1 page · not saved yet", std::max(pages_.count, 1)));
    });
    texts->addWidget(count);
    row->addLayout(texts, 1);
    // The two lines stand together, centred in the header's height, as the chip beside them.
    row->setAlignment(texts, Qt::AlignVCenter);
    const PaperLook look =
        lookOf(parts_, books, document_.language, document_.contactID, document_.currency, document_.brandID, std::nullopt);
    const QString chip = BidiText::joined({QString::fromStdString(nativeName(look.language)),
                                           QString::fromStdString(look.currency.rawValue() + " " + look.sample)});
    auto* lookChip = new PaperChip(header_);
    lookChip->setObjectName(QStringLiteral("previewLook"));
    lookChip->setText(chip);
    lookChip->setTint(EditorTexts::isPlain(look) ? std::nullopt : std::optional<ColorRole>(ColorRole::info));
    row->addWidget(lookChip);
    // The one action, at the header's end where the preview's reader looks: it returns to the
    // unchanged editor.
    footer_ = host_->bind(new SheetFooter({{QStringLiteral("previewDone"), SheetFooter::Side::trailing,
                                            [this] {
                                                if (const std::function<void()> done = done_) done();
                                            }}},
                                          header_),
                          [](const Split&) {
                              SheetFooter::Props props;
                              props.buttons = {{TextKey("Done"), SheetFooter::Look::primary}};
                              return props;
                          });
    row->addWidget(footer_, 0);
    layout->addWidget(header_);

    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    scroll->setWidgetResizable(true);
    column_ = new Backdrop(scroll);
    auto* pagesLayout = new QVBoxLayout(column_);
    pagesLayout->setContentsMargins(24 - shadowReach, 24 - shadowReach, 24 - shadowReach, 24 - shadowReach);
    pagesLayout->setSpacing(16 - 2 * shadowReach);
    pagesLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setWidget(column_);
    layout->addWidget(scroll, 1);
    // One page view per page, kept while the page stays; each paints the pages now laid out.
    auto pageViews = std::make_shared<KeyedWidgets<int, PageView>>();
    host_->onRefresh(column_, [this, pagesLayout, pageViews] {
        std::vector<int> at(static_cast<std::size_t>(std::max(pages_.count, 1)));
        for (std::size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int>(i);
        for (PageView* page : pageViews->sync(pagesLayout, 0, at, [this](int index) { return new PageView(&pages_, index, column_); }))
            page->update();
        updateGeometry();
    });
    // Split a turn later, once the single page is on screen.
    QTimer::singleShot(0, this, [this] { split(); });
}

void DraftPreview::split() {
    host_->edit([](Split& form) { form.split = true; });
    host_->refreshNow();
}

QSize DraftPreview::sizeHint() const {
    // As tall as its pages up to the tallest; the window's overlay layer caps it further on a
    // short window, and the pages scroll.
    return QSize(sheetWidth, std::min(tallest, header_->height() + column_->sizeHint().height()));
}

} // namespace kelvo

#include "moc_DraftPreview.cpp"
