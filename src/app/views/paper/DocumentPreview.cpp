#include "app/views/paper/DocumentPreview.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QFontMetrics>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QScreen>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>

#include <map>

#include "app/l10n/DocumentText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/PDFPassword.h"
#include "app/views/paper/PDFSavePanel.h"
#include "app/views/paper/model/PaperFacts.h"
#include "core/base/BidiText.h"
#include "core/documents/DocumentFigures.h"
#include "core/money/Format.h"
#include "core/platform/FileIO.h"
#include "core/worktools/BrandBook.h"

namespace kelvo {

namespace {

/// The widest the toolbar's selects grow to show their labels whole, in any language: only a
/// label longer than any the app writes is cut.
constexpr double termWidth = 420;
constexpr double brandWidth = 320;
constexpr double languageWidth = 420;

/// The open preview windows by request: one window per request.
std::vector<DocumentPreviewWindow*>& openWindows() {
    static std::vector<DocumentPreviewWindow*> windows;
    return windows;
}

QVariant termValue(std::optional<std::int64_t> term) { return term ? QVariant(static_cast<qlonglong>(*term)) : QVariant(); }

/// The least widths a crowded toolbar squeezes its selects to, and the room the title keeps
/// before them: a document's number and its contact stay whole while a select's label, whole in
/// its list, is cut.
constexpr int termLeast = 150;
constexpr int brandLeast = 90;
constexpr int languageLeast = 100;
constexpr int titleLeast = 200;

/// Lets a crowded toolbar squeeze `control` down to `least`, but never holds it wider than its
/// text needs: a least width above its label took room the title then lacked.
void squeezableTo(QWidget* control, int least) { control->setMinimumWidth(std::min(least, control->sizeHint().width())); }


} // namespace

/// A one-line label that ends in an ellipsis when its text is wider than it is; the whole text
/// is its tooltip then.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;
    void setFullText(const QString& text) {
        full_ = text;
        elide();
    }
    void setElideMode(Qt::TextElideMode mode) { mode_ = mode; }
    [[nodiscard]] QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(full_) + 2, QLabel::sizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        elide();
    }

private:
    void elide() {
        const QString shown = fontMetrics().elidedText(full_, mode_, width());
        if (shown != text()) setText(shown);
        setToolTip(shown == full_ ? QString() : full_);
    }
    QString full_;
    Qt::TextElideMode mode_ = Qt::ElideRight;
};

/// The pages, fitted whole into the view or at a chosen scale. Fitting a page whole, the PDF
/// view leaves room for the gap after it but not for the margins above and below, so each page
/// stood those margins taller than the view and a scroll bar came with nothing to scroll: fitted,
/// the pages have no margin above or below, and the gap above the first page is the view's own.
class PaperPages : public QPdfView {
public:
    explicit PaperPages(QWidget* parent) : QPdfView(parent) {}

    /// Fits each page whole into the view, or shows the pages at `scale` (a zoom factor).
    void showAt(std::optional<double> scale) {
        const int gap = pageSpacing();
        if (scale) {
            setZoomMode(ZoomMode::Custom);
            setZoomFactor(*scale);
            setDocumentMargins(QMargins(gap, gap, gap, gap));
            setViewportMargins(0, 0, 0, 0);
        } else {
            setZoomMode(ZoomMode::FitInView);
            setDocumentMargins(QMargins(gap, 0, gap, 0));
            setViewportMargins(0, gap, 0, 0);
        }
    }
};

namespace {

/// The zoom buttons, outlined together.
class ZoomGroup : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::color(ColorRole::border), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

/// The zoom group's middle button: "Fit" or the percentage, plain, in the amount font.
class ZoomLabel : public KitButton {
public:
    using KitButton::KitButton;
    [[nodiscard]] QSize sizeHint() const override {
        return {std::max(44, QFontMetrics(Theme::amount(11)).horizontalAdvance(text()) + 16), 26};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        painter.setFont(Theme::amount(11));
        painter.setPen(Theme::color(ColorRole::textSecondary));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

DocumentPreviewWindow::DocumentPreviewWindow(AppStore& store, DocumentPreviewRequest request, QWidget* parent)
    : QWidget(parent), store_(store), request_(std::move(request)), term_(request_.term) {
    setObjectName(QStringLiteral("documentPreview"));
    setWindowTitle(kelvo::tr("Preview"));
    setMinimumSize(760, 600);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* toolbar = new QWidget(this);
    toolbar_ = toolbar;
    toolbar->setObjectName(QStringLiteral("previewToolbar"));
    toolbar->setFixedHeight(56);
    toolbar->setAutoFillBackground(true);
    QPalette bar = toolbar->palette();
    bar.setColor(QPalette::Window, Theme::color(ColorRole::bgElevated));
    toolbar->setPalette(bar);
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addStretch(1);
    titleLabel_ = new ElidingLabel(toolbar);
    titleLabel_->setObjectName(QStringLiteral("previewTitle"));
    titleLabel_->setFont(Theme::system(13, QFont::DemiBold));
    pagesLabel_ = new QLabel(toolbar);
    pagesLabel_->setFont(Theme::system(11));
    pagesLabel_->setToolTip(kelvo::tr("Exactly what the PDF looks like"));
    titles->addWidget(titleLabel_);
    titles->addWidget(pagesLabel_);
    titles->addStretch(1);
    row->addLayout(titles, 1);
    row->addSpacing(12);
    termSelect_ = new ASelect(toolbar);
    termSelect_->setObjectName(QStringLiteral("previewTerm"));
    // Each select is as wide as its label (`hugs` below); a crowded toolbar squeezes it down to
    // its least width.
    termSelect_->setMaximumWidth(static_cast<int>(termWidth));
    termSelect_->onPick = [this](const QVariant& value) {
        setTerm(value.isValid() ? std::optional<std::int64_t>(value.toLongLong()) : std::nullopt);
    };
    row->addWidget(termSelect_);
    brandSelect_ = new ASelect(toolbar);
    brandSelect_->setObjectName(QStringLiteral("previewBrand"));
    brandSelect_->setMaximumWidth(static_cast<int>(brandWidth));
    brandSelect_->setToolTip(kelvo::tr("Brand"));
    brandSelect_->onPick = [this](const QVariant& value) {
        const std::optional<Uuid> brand = value.isValid() ? Uuid::parse(value.toString().toStdString()) : std::nullopt;
        const Uuid id = request_.documentID;
        store_.perform(kelvo::tr("Couldn’t change the brand"), [brand, id](Workspace& books) { setBrand(books, brand, id); });
    };
    row->addWidget(brandSelect_);
    languageSelect_ = new ASelect(toolbar);
    languageSelect_->setObjectName(QStringLiteral("previewLanguage"));
    languageSelect_->setMaximumWidth(static_cast<int>(languageWidth));
    languageSelect_->onPick = [this](const QVariant& value) {
        const std::optional<std::string> language =
            value.isValid() ? std::optional<std::string>(value.toString().toStdString()) : std::nullopt;
        const Uuid id = request_.documentID;
        store_.perform(kelvo::tr("Couldn’t change the language"),
                       [language, id](Workspace& books) { setLanguage(books, language, id); });
    };
    row->addWidget(languageSelect_);
    chip_ = new QLabel(toolbar);
    chip_->setObjectName(QStringLiteral("previewPaperChip"));
    chip_->setFont(Theme::amount(12, QFont::Medium));
    chip_->setFixedHeight(24);
    chip_->setContentsMargins(8, 0, 8, 0);
    chip_->setToolTip(kelvo::tr("How amounts are written on this invoice"));
    row->addWidget(chip_);
    auto* zoom = new ZoomGroup(toolbar);
    zoom->setObjectName(QStringLiteral("previewZoom"));
    auto* zoomRow = new QHBoxLayout(zoom);
    zoomRow->setContentsMargins(1, 1, 1, 1);
    zoomRow->setSpacing(0);
    zoomOut_ = new SymbolButton(QStringLiteral("minus"), 26, 12, Icons::Weight::regular, zoom);
    zoomOut_->setRole(ColorRole::textSecondary);
    zoomOut_->onClick = [this] { setScale(PreviewModel::zoomOut(scale_)); };
    zoomOut_->setObjectName(QStringLiteral("previewZoomOut"));
    zoomMiddle_ = new ZoomLabel(zoom);
    zoomMiddle_->setObjectName(QStringLiteral("previewZoomFit"));
    zoomMiddle_->setToolTip(kelvo::tr("Fit the page, or show it at 100%"));
    zoomMiddle_->onClick = [this] { setScale(PreviewModel::zoomToggle(scale_)); };
    zoomIn_ = new SymbolButton(QStringLiteral("plus"), 26, 12, Icons::Weight::regular, zoom);
    zoomIn_->setRole(ColorRole::textSecondary);
    zoomIn_->onClick = [this] { setScale(PreviewModel::zoomIn(scale_)); };
    zoomIn_->setObjectName(QStringLiteral("previewZoomIn"));
    zoomRow->addWidget(zoomOut_);
    zoomRow->addWidget(zoomMiddle_);
    zoomRow->addWidget(zoomIn_);
    zoom->setFixedHeight(28);
    row->addWidget(zoom, 0, Qt::AlignVCenter);
    printButton_ = new HeaderButton(HeaderButton::Kind::secondary, toolbar);
    printButton_->setObjectName(QStringLiteral("previewPrint"));
    printButton_->onClick = [this] { print(); };
    row->addWidget(printButton_);
    exportButton_ = new HeaderButton(HeaderButton::Kind::primary, toolbar);
    exportButton_->setObjectName(QStringLiteral("previewExport"));
    exportButton_->setProps(HeaderButton::Props{QStringLiteral("Export PDF"), QStringLiteral("arrow.down.doc")});
    exportButton_->onClick = [this] { exportPDF(); };
    row->addWidget(exportButton_);
    column->addWidget(toolbar);
    auto* hairline = new QWidget(this);
    hairline->setFixedHeight(1);
    hairline->setAutoFillBackground(true);
    QPalette line = hairline->palette();
    line.setColor(QPalette::Window, Theme::color(ColorRole::border));
    hairline->setPalette(line);
    column->addWidget(hairline);
    paperBar_ = new QWidget(this);
    paperBar_->setObjectName(QStringLiteral("previewPaperBar"));
    paperBar_->setFixedHeight(30);
    paperBar_->setAutoFillBackground(true);
    auto* barRow = new QHBoxLayout(paperBar_);
    barRow->setContentsMargins(16, 0, 16, 0);
    barRow->setSpacing(8);
    paperIcon_ = new QLabel(paperBar_);
    barRow->addWidget(paperIcon_);
    paperNote_ = new ElidingLabel(paperBar_);
    paperNote_->setFont(Theme::uiSmall());
    paperNote_->setElideMode(Qt::ElideMiddle);
    barRow->addWidget(paperNote_, 1);
    column->addWidget(paperBar_);
    paperRule_ = new QWidget(this);
    paperRule_->setFixedHeight(1);
    paperRule_->setAutoFillBackground(true);
    paperRule_->setPalette(line);
    column->addWidget(paperRule_);

    stack_ = new QStackedWidget(this);
    pages_ = new QPdfDocument(this);
    buffer_ = new QBuffer(this);
    view_ = new PaperPages(stack_);
    view_->setObjectName(QStringLiteral("previewPages"));
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setPageSpacing(12);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setDocument(pages_);
    QPalette grey = view_->palette();
    grey.setColor(QPalette::Dark, QColor::fromRgbF(0.17f, 0.17f, 0.17f));
    grey.setColor(QPalette::Window, QColor::fromRgbF(0.17f, 0.17f, 0.17f));
    grey.setColor(QPalette::Base, QColor::fromRgbF(0.17f, 0.17f, 0.17f));
    view_->setPalette(grey);
    view_->setBackgroundRole(QPalette::Dark);
    // The strip above fitted pages is the view's own: painted the grey the pages lie on.
    view_->setAutoFillBackground(true);
    empty_ = new ActionEmptyState(stack_);
    stack_->addWidget(view_);
    stack_->addWidget(empty_);
    column->addWidget(stack_, 1);

    openWindows().push_back(this);
    connect(&store_, &AppStore::workspaceChanged, this, &DocumentPreviewWindow::refresh);
    connect(&store_, &AppStore::todayChanged, this, &DocumentPreviewWindow::refresh);
    refresh();
}

DocumentPreviewWindow::~DocumentPreviewWindow() { std::erase(openWindows(), this); }

DocumentPreviewWindow* DocumentPreviewWindow::open(AppStore& store, const DocumentPreviewRequest& request) {
    for (DocumentPreviewWindow* window : openWindows()) {
        if (window->request_ == request && &window->store_ == &store) {
            window->raise();
            window->activateWindow();
            return window;
        }
    }
    auto* window = new DocumentPreviewWindow(store, request);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // No larger than the screen leaves free.
    QSize size = window->sizeHint();
    if (const QScreen* screen = window->screen()) size = size.boundedTo(screen->availableGeometry().size());
    window->resize(size);
    window->show();
    return window;
}

QSize DocumentPreviewWindow::sizeHint() const {
    // The toolbar's labels are measured, so a longer language's title and selects show whole.
    return {std::max(1100, toolbar_->sizeHint().width()), 1000};
}

const BusinessDocument* DocumentPreviewWindow::document() const {
    for (const BusinessDocument& candidate : store_.workspace().documents) {
        if (candidate.id == request_.documentID) return &candidate;
    }
    return nullptr;
}

void DocumentPreviewWindow::setTerm(std::optional<std::int64_t> term) {
    term_ = term;
    refresh();
}

void DocumentPreviewWindow::setScale(std::optional<double> scale) {
    scale_ = scale;
    refresh();
}

void DocumentPreviewWindow::refresh() {
    const BusinessDocument* shown = document();
    const bool found = shown != nullptr;
    termSelect_->setVisible(false);
    brandSelect_->setVisible(false);
    languageSelect_->setVisible(false);
    if (!found) {
        chip_->setVisible(false);
        paperBar_->setVisible(false);
        paperRule_->setVisible(false);
        setWindowTitle(kelvo::tr("Preview"));
        titleLabel_->setFullText(QString());
        pagesLabel_->clear();
        data_.clear();
        empty_->setProps(ActionEmptyState::Props{QStringLiteral("doc"), QStringLiteral("Not in the books any more"),
                                                 QStringLiteral("This document was deleted or undone."), std::nullopt});
        stack_->setCurrentWidget(empty_);
        return;
    }
    PaperRequest asked;
    asked.document = *shown;
    asked.request = term_;
    asked.paper = regionalPaper();
    int pages = 0;
    try {
        const std::string bytes = DocumentPDF::documentPDF(store_.workspace(), asked, store_.today(), &pages);
        data_ = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } catch (const std::exception&) {
        data_.clear();
    }
    const std::string title = PreviewModel::title(*shown, term_);
    setWindowTitle(QString::fromStdString(title));
    std::string contact;
    if (shown->contactID) {
        for (const Contact& candidate : store_.workspace().contacts) {
            if (candidate.id == *shown->contactID) contact = candidate.name;
        }
    }
    titleLabel_->setFullText(BidiText::joined(
        {QString::fromStdString(PreviewModel::title(*shown, std::nullopt)), QString::fromStdString(contact)}));
    // A number and a Latin name keep to the leading edge of an Arabic window too.
    const Qt::Alignment leading = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    titleLabel_->setAlignment(leading | Qt::AlignAbsolute | Qt::AlignVCenter);
    squeezableTo(titleLabel_, titleLeast);
    pagesLabel_->setAlignment(leading | Qt::AlignAbsolute | Qt::AlignVCenter);
    pagesLabel_->setText(QString::fromStdString(PreviewModel::pageCount(data_.isEmpty() ? 1 : pages)));
    // The controls that show a symbol or a choice are called by what they do: the symbol's
    // "plus" is no "Add" here, and a choice is no name.
    nameAsOwner(zoomOut_, kelvo::tr("Zoom out"));
    nameAsOwner(zoomIn_, kelvo::tr("Zoom in"));
    nameAsOwner(languageSelect_, kelvo::tr("Language"));
    // The pages take Tab to scroll by the keys: called the preview, with the count of its pages.
    nameAsOwner(view_, kelvo::tr("Preview"));
    view_->setAccessibleDescription(SpokenText::plain(pagesLabel_->text()));
    QPalette tertiary = pagesLabel_->palette();
    tertiary.setColor(QPalette::WindowText, Theme::color(ColorRole::textTertiary));
    pagesLabel_->setPalette(tertiary);
    const auto options = PreviewModel::termOptions(*shown);
    if (!options.empty()) {
        ASelect::Props props;
        for (const auto& [value, label] : options) props.options.push_back(AnyOption{termValue(value), label});
        props.selection = termValue(term_);
        props.placeholder = QStringLiteral("Choose\u2026");
        props.hugs = termWidth;
        termSelect_->setProps(props);
        squeezableTo(termSelect_, termLeast);
        termSelect_->setVisible(true);
    }
    // The chip: how this invoice writes amounts, tinted when it differs from the app's screens.
    chip_->setVisible(shown->kind == DocumentKind::invoice);
    if (shown->kind == DocumentKind::invoice) {
        const Workspace& books = store_.workspace();
        if (PreviewModel::offersBrands(books, *shown)) {
            ASelect::Props brands;
            for (const auto& [value, label] : PreviewModel::brandOptions(books)) {
                brands.options.push_back(
                    AnyOption{value ? QVariant(QString::fromStdString(value->toString())) : QVariant(), label});
            }
            brands.selection = shown->brandID ? QVariant(QString::fromStdString(shown->brandID->toString())) : QVariant();
            brands.placeholder = QStringLiteral("Choose\u2026");
            brands.hugs = brandWidth;
            brandSelect_->setProps(brands);
            squeezableTo(brandSelect_, brandLeast);
            brandSelect_->setVisible(true);
        }
        ASelect::Props languages;
        for (const auto& [value, label] : PreviewModel::languageOptions(books, *shown)) {
            languages.options.push_back(AnyOption{value ? QVariant(QString::fromStdString(*value)) : QVariant(), label});
        }
        languages.selection = shown->language ? QVariant(QString::fromStdString(*shown->language)) : QVariant();
        languages.placeholder = QStringLiteral("Choose\u2026");
        languages.hugs = languageWidth;
        languageSelect_->setProps(languages);
        squeezableTo(languageSelect_, languageLeast);
        languageSelect_->setVisible(true);
        const PaperFacts facts =
            PaperFacts::of(store_.workspace(), shown->language, shown->contactID, shown->currency, shown->brandID);
        chip_->setText(QString::fromStdString(shown->currency.rawValue() + " " + facts.sample()));
        const bool matches = facts.language == resolved(L10n::language()) && facts.currency == facts.reporting;
        const QColor ink = facts.separatorsOverridden() ? Theme::color(ColorRole::warning)
                           : matches                    ? Theme::color(ColorRole::textPrimary)
                                                        : Theme::color(ColorRole::info);
        QColor fill = ink;
        fill.setAlphaF(matches && !facts.separatorsOverridden() ? 0.06f : 0.12f);
        chip_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 5px; }")
                                 .arg(ink.name(), fill.name(QColor::HexArgb)));
        // The bar says why this invoice writes amounts unlike the app's screens.
        paperBar_->setVisible(!matches || facts.separatorsOverridden());
        const AppLanguage app = resolved(L10n::language());
        const std::string language = languageName(facts.language, app);
        // Amounts and names keep their own direction inside a right-to-left sentence.
        const auto isolated = [app](const std::string& text) {
            return kelvo::isRightToLeft(app) ? BidiText::isolated(text) : text;
        };
        if (facts.separatorsOverridden()) {
            const DocumentText own{facts.language, Separators::language, facts.style.currency()};
            const Decimal sample = facts.currency.minorUnits() > 0 ? Decimal::parse("1234.56").value() : Decimal(1234567);
            paperNote_->setFullText(kelvo::tr("%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.",
                                              isolated(facts.brandName), language, isolated(facts.sample()),
                                              isolated(own.money(sample, facts.currency))));
        } else {
            const Decimal sample =
                facts.reporting.minorUnits() > 0 ? Decimal::parse("1234.56").value() : Decimal(1234567);
            paperNote_->setFullText(kelvo::tr("Printed in %@ and %@ for %@. The app’s screens keep %@.", language,
                                              currencyName(facts.currency, app), isolated(contact),
                                              isolated(Format::money(sample, facts.reporting))));
        }
        const ColorRole role = facts.separatorsOverridden() ? ColorRole::warning : ColorRole::info;
        paperIcon_->setPixmap(Icons::pixmap(facts.separatorsOverridden() ? QStringLiteral("exclamationmark.triangle")
                                                                         : QStringLiteral("translate"),
                                            Icons::pixelsForPoints(11), Icons::Weight::regular, role, layoutDirection(),
                                            devicePixelRatioF()));
        QColor background = ink;
        background.setAlphaF(0.08f);
        // Style sheets, not palettes: the application's style sheet would win over a palette.
        paperBar_->setStyleSheet(QStringLiteral("QWidget#previewPaperBar { background: %1; }").arg(background.name(QColor::HexArgb)));
        paperNote_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(ink.name()));
    } else {
        paperBar_->setVisible(false);
    }
    paperRule_->setVisible(paperBar_->isVisibleTo(this));
    zoomMiddle_->setText(QString::fromStdString(PreviewModel::zoomLabel(scale_)));
    zoomMiddle_->updateGeometry();
    printButton_->setProps(HeaderButton::Props{QStringLiteral("Print"), QStringLiteral("printer"), ColorRole::accent,
                                               ColorRole::onAccent, !options.empty()});
    if (data_.isEmpty()) {
        empty_->setProps(ActionEmptyState::Props{QStringLiteral("doc"), QStringLiteral("Couldn\u2019t make the preview"),
                                                 QStringLiteral("Try Export PDF instead."), std::nullopt});
        stack_->setCurrentWidget(empty_);
        return;
    }
    // Zooming changes only the scale: the pages are reloaded when the bytes differ.
    if (data_ != loaded_) {
        loaded_ = data_;
        pages_->close();
        buffer_->close();
        buffer_->setData(loaded_);
        buffer_->open(QIODevice::ReadOnly);
        pages_->load(buffer_);
    }
    view_->showAt(scale_);
    stack_->setCurrentWidget(view_);
}

void DocumentPreviewWindow::print() {
    const BusinessDocument* shown = document();
    if (data_.isEmpty() || shown == nullptr || pages_->pageCount() == 0) return;
    PaperRequest asked;
    asked.document = *shown;
    asked.request = term_;
    asked.paper = regionalPaper();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // The sheet of the pages, upright and unscaled: a point of the page is a point on paper.
    const QPageSize size(QSizeF(paperWidth(asked.paper), paperHeight(asked.paper)), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const Workspace& books = store_.workspace();
    const PaperPage page(books, asked, store_.today());
    const std::vector<PagePart> parts = DocumentPDF::documentParts(books, asked, store_.today());
    QPainter painter;
    if (!painter.begin(&printer)) return;
    // The same painting as the PDF's, in vector text: the printer's dots are scaled to points.
    painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    DocumentPDF::paintPages(painter, page, parts, [&printer] { printer.newPage(); });
    painter.end();
}

void DocumentPreviewWindow::exportPDF() {
    const BusinessDocument* shown = document();
    if (data_.isEmpty() || shown == nullptr) return;
    const std::optional<PDFSavePanel::Choice> choice =
        PDFSavePanel::run(this, PreviewModel::exportName(PreviewModel::title(*shown, term_)));
    if (!choice) return;
    try {
        std::string bytes(data_.constData(), static_cast<std::size_t>(data_.size()));
        // Locked before it is written, so no unprotected copy ever reaches the disk.
        if (choice->password) bytes = PDFPassword::protectedBytes(bytes, *choice->password);
        writeFileAtomically(choice->path, bytes);
    } catch (const std::exception& error) {
        store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t export"), QString::fromUtf8(error.what())});
        return;
    }
    // Nothing opens once the file is written: Export PDF, which has the keys again, says so.
    ToldOutcome::exported(choice->path);
}

} // namespace kelvo

#include "moc_DocumentPreview.cpp"
