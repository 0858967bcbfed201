/*
 * Lets the user choose how a report, month-end pack, ledger, tax return or insight page is
 * exported, then writes it as PDF or CSV. The controls edit one ExportChoices form kept by a
 * FormHost; on refresh, layOut first works out titles, rows and the summary from the books into
 * laid_, which the other refresh callbacks then read. Changes to the workspace or to today's date
 * raise revision_, which makes the kept results stale. The export button runs exportNow, which
 * settles the path and a possible replacement question; exportTo then turns exceptions into an
 * alert, and write picks the writer for the target and format. makeExportSheet is the way in and
 * decides whether the sheet or a short notice is shown.
 */
#include "app/views/reports/ExportSheet.h"


#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <variant>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/PanelFolder.h"
#include "app/views/kit/PaperFile.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/ScrollFade.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FileName.h"
#include "app/views/reports/ReportPaper.h"
#include "app/views/reports/model/ReportCsv.h"
#include "core/base/CSVText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/FileIO.h"
#include "core/tax/TaxLinesExport.h"

namespace kelvo {

namespace {

// The default for the savePanel member, which exportNow calls. The flag picks the filter, the
// dialog's title and the extension handed to withExtension, so all three follow the format that
// will be written.
std::optional<std::filesystem::path> desktopSavePanel(QWidget* parent, const QString& name, bool pdf) {
    const QString filter = pdf ? kelvo::tr("PDF documents") + QStringLiteral(" (*.pdf)")
                               : kelvo::tr("Comma-separated text") + QStringLiteral(" (*.csv)");
    const QString chosen = PanelFolder::remember(QFileDialog::getSaveFileName(
        parent, pdf ? kelvo::tr("Export PDF") : kelvo::tr("Export CSV"), PanelFolder::start() + QLatin1Char('/') + name,
        filter));
    // QFileDialog returns an empty string when the user cancels. Returning nullopt makes exportNow
    // stop with nothing written and the sheet still open.
    if (chosen.isEmpty()) return std::nullopt;
    return PanelFolder::withExtension(std::filesystem::path(chosen.toStdString()), pdf ? "pdf" : "csv");
}

// Writes a PDF to `path` through `write`. With a password the plain PDF is written beside it
// under a temporary name, protected there and only then renamed onto `path`: a protection that
// fails leaves no unprotected file under the chosen name, nor the temporary one, and a
// failure names the chosen file and why.
void writePDF(const std::filesystem::path& path, const std::optional<std::string>& password,
              const ExportParts& parts, const std::function<void(const std::filesystem::path&)>& write) {
    // Without a password the writer gets the chosen path itself, and its exceptions go to the
    // caller as they are; the wrapping below belongs to the protected way.
    if (!password) {
        write(path);
        return;
    }
    // Checked before anything is written, so a missing protector leaves no plain PDF on the disk.
    if (!parts.protect) throw std::runtime_error("Couldn\u2019t protect the PDF with a password.");
    std::filesystem::path plain = path;
    // += appends to the name without a separator: "Pack.pdf" becomes "Pack.pdf.unprotected" in the
    // same folder, so the rename below needs no move to another disk.
    plain += ".unprotected";
    try {
        write(plain);
        parts.protect(plain, *password);
        // Renaming replaces a file already under the chosen name, and does so only after both the
        // writing and the protection have succeeded. Until then an older file there is untouched.
        std::filesystem::rename(plain, path);
    } catch (const std::exception& error) {
        // The overload with an error code does not throw, so a temporary file that is absent or
        // can't be removed doesn't displace the error being reported.
        std::error_code ignored;
        std::filesystem::remove(plain, ignored);
        // The user chose `path`: the sentence names it, with the reason, not the temporary file.
        throw std::runtime_error(PaperFile::failure(path, error));
    }
}

// Passing the parent to the constructor installs the layout on it, so the widget must not have a
// layout yet. Margins start at zero; callers that indent set their own afterwards.
QHBoxLayout* row(QWidget* parent, int spacing) {
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// One row of the "Include" list: the check box with its title and badge, and under it the
// detail line with its "Edit" link. Made once per row; its props follow the choices.
class IncludeRow : public QWidget {
public:
    // All that a row shows. setProps compares the whole value with the last one, so anything new
    // that the row draws must be part of this equality, or a change to it would not be redrawn.
    struct Props {
        ExportIncludeItem item;
        bool on = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    // The widgets are made once here and setProps only fills them. An empty `edit` makes a row
    // that never shows its link, which is how the pack's rows use it.
    IncludeRow(const QString& name, std::function<void(bool)> toggle, std::function<void()> edit, QWidget* parent = nullptr)
        : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 5, 0, 5);
        column->setSpacing(2);
        auto* top = new QWidget(this);
        topRow_ = row(top, 8);
        check_ = new Toggle(Toggle::Style::checkbox, top);
        check_->setObjectName(name);
        check_->onToggle = std::move(toggle);
        topRow_->addWidget(check_);
        badge_ = new Badge(top);
        topRow_->addWidget(badge_);
        topRow_->addStretch(1);
        column->addWidget(top);
        // A check longer than the room beside the title (a long account's name in it) stands on
        // a line of its own under the title, indented as the detail is.
        badgeLine_ = new QWidget(this);
        // The left margin of 22 matches the detail line's. The trailing stretch keeps the badge at
        // the leading edge once placeBadge inserts it at index 0.
        badgeRow_ = row(badgeLine_, 0);
        badgeRow_->setContentsMargins(22, 0, 0, 0);
        badgeRow_->addStretch(1);
        badgeLine_->hide();
        column->addWidget(badgeLine_);
        detailLine_ = new QWidget(this);
        auto* detailRow = row(detailLine_, 6);
        detailRow->setContentsMargins(22, 0, 0, 0);
        // The detail names what the part holds and may run long (a translated sentence, a
        // profile's name): it wraps in the row's width, the "Edit" link at the row's end.
        detail_ = new TextLabel(Theme::system(11), ColorRole::textTertiary, detailLine_);
        detail_->setObjectName(QStringLiteral("exportIncludeDetail"));
        detail_->setWraps(true);
        detailRow->addWidget(detail_, 1);
        link_ = new LinkButton(detailLine_);
        link_->setObjectName(QStringLiteral("exportEditProfile"));
        link_->setTitle(kelvo::tr("Edit"));
        if (edit) QObject::connect(link_, &QAbstractButton::clicked, link_, std::move(edit));
        else link_->hide();
        // isHidden reports the hide() above. isVisible would be false here for a usable link too,
        // because the row itself is not on screen yet.
        canEdit_ = !link_->isHidden();
        detailRow->addWidget(link_, 0, Qt::AlignTop);
        column->addWidget(detailLine_);
    }
    void setProps(const Props& props) {
        // Refreshes come with each edit of the form, so most calls bring what is already shown.
        // shown_ is empty before the first call, which therefore always fills the row.
        if (shown_ && *shown_ == props) return;
        shown_ = props;
        const ExportIncludeItem& item = props.item;
        check_->setProps({item.title, props.on, true});
        if (item.badge) {
            // The badge's second value says whether the check went well: true gives the positive
            // tone with a check mark, false the warning tone with a triangle.
            const ColorRole tone = item.badge->second ? ColorRole::positive : ColorRole::warning;
            badge_->setProps({item.badge->first, tone, tone,
                              item.badge->second ? QStringLiteral("checkmark") : QStringLiteral("exclamationmark.triangle"),
                              0.12});
        }
        // Set before placeBadge, which reads it, and after the badge has its text, since
        // placeBadge measures the badge. An item without a badge leaves the old text in a hidden
        // one.
        hasBadge_ = item.badge.has_value();
        placeBadge();
        detail_->setText(item.detail.value_or(QString()));
        detailLine_->setVisible(item.detail.has_value());
        // Two conditions: the row was made with something to open, and the item shown now can be
        // edited. Either one missing hides the link.
        link_->setVisible(canEdit_ && item.edits);
        // Called by what it edits: the sheet has a field or two of its own beside it.
        link_->setAccessibleName(rowName(kelvo::tr("Edit"), item.title));
    }

    // As narrow as the title, the check under it or the detail's shortest line: never as wide
    // as title and check side by side, which the row then puts one under the other.
    [[nodiscard]] QSize minimumSizeHint() const override {
        QSize minimum = QWidget::minimumSizeHint();
        // With a title of 100 and a badge of 160 this asks for 182 (22 + 160), unless the detail
        // needs more, where side by side would take 268 with the spacing of 8. If the layout's own
        // minimum stood, the row could not become narrow enough for placeBadge to move the badge
        // down. Without a badge that minimum is right as it is.
        if (hasBadge_)
            minimum.setWidth(std::max({check_->minimumSizeHint().width(), 22 + badge_->minimumSizeHint().width(),
                                       detailLine_->minimumSizeHint().width()}));
        return minimum;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The room beside the title depends on the row's width, so the choice of line is made
        // again at each resize and not only when the props change.
        placeBadge();
    }

private:
    // Puts the badge beside the title when both fit the row, otherwise on the line below. A title
    // of 180 and a badge of 120 need 308 with the spacing: at a width of 320 they share a line, at
    // 300 the badge goes under the title.
    void placeBadge() {
        const bool besideTitle =
            check_->sizeHint().width() + topRow_->spacing() + badge_->sizeHint().width() <= width();
        QBoxLayout* into = besideTitle ? topRow_ : badgeRow_;
        // Moved only when it is not in the wanted row yet. insertWidget takes the badge out of its
        // former layout and gives it the new parent; index 1 is between the check box and the
        // stretch, index 0 before the lower line's stretch.
        if (into->indexOf(badge_) < 0) into->insertWidget(besideTitle ? 1 : 0, badge_);
        // Comes after the move, because a change of parent hides a widget. The lower line shows
        // only while it holds a badge in use, so an empty one takes no room.
        badge_->setVisible(hasBadge_);
        badgeLine_->setVisible(!besideTitle && hasBadge_);
    }

    Toggle* check_;
    QHBoxLayout* topRow_;
    QWidget* badgeLine_;
    QHBoxLayout* badgeRow_;
    Badge* badge_;
    bool hasBadge_ = false;
    QWidget* detailLine_;
    TextLabel* detail_;
    LinkButton* link_;
    bool canEdit_ = false;
    std::optional<Props> shown_;
};

// A pane's heading: the English key, translated here.
TextLabel* paneLabel(const char* key, QWidget* parent) {
    auto* label = new TextLabel(Theme::system(12, QFont::Medium), ColorRole::textSecondary, parent);
    label->setText(kelvo::tr(key));
    return label;
}

// A section of the pack's list: its heading and how many of its parts are ticked.
QWidget* packSection(const QString& heading, TextLabel*& counter, QWidget* parent) {
    // The count label comes back through `counter` without text; the pane's refresh writes it. The
    // returned line owns the label, so the pointer is good as long as the section lives.
    auto* line = new QWidget(parent);
    auto* layout = row(line, 8);
    auto* title = new TextLabel(Theme::system(12, QFont::Medium), ColorRole::textSecondary, line);
    title->setText(heading);
    layout->addWidget(title);
    layout->addStretch(1);
    counter = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, line);
    layout->addWidget(counter);
    return line;
}

// The order here is the order of the rows. layOut makes one item per entry and buildPack one row
// per entry, paired by index, so both must keep walking these same arrays.
constexpr PackPart packStatementParts[] = {PackPart::profitAndLoss, PackPart::balanceSheet, PackPart::cashFlow,
                                           PackPart::trialBalance, PackPart::receivables};
constexpr PackPart packExtraParts[] = {PackPart::cover, PackPart::commentary, PackPart::analytics, PackPart::forecast};
// Months by segment position. The three labels in buildAnalytics and the highest index allowed
// there are written separately, so a span added or moved here has to be changed there as well.
constexpr int analyticsSpans[] = {6, 12, 24};

// Works on its own copy of the set and returns it. Ticking a part already in it, or unticking one
// that is absent, gives the same set back.
std::set<PackPart> toggled(std::set<PackPart> parts, PackPart part, bool on) {
    if (on) {
        parts.insert(part);
    } else {
        parts.erase(part);
    }
    return parts;
}

} // namespace

/// What the sheet shows that is worked out from the books: made again only when the books or a
/// choice other than the password changed.
struct ExportSheet::Laid {
    // The choices with the password emptied; layOut compares against this to decide whether the
    // value still holds.
    ExportChoices madeFor;
    // The value of revision_ when this was made. A different one means that the books or the date
    // have changed since.
    std::uint64_t revision = 0;
    /// The choices the summary's pages were laid out for.
    ExportChoices pagesFor;
    QString title;
    std::optional<QString> subtitle;
    std::vector<ExportIncludeItem> include;
    bool taxReturn = false;
    // The end of a period that isn't closed, used by the notice for its text and its link. Without
    // a value the notice is hidden.
    std::optional<LocalDate> open;
    QString summary;
    std::vector<LocalDate> packMonths;
    /// The pack's statements and extras, one item each in the order of their parts.
    std::vector<ExportIncludeItem> statements;
    std::vector<ExportIncludeItem> extras;
    // Filled only while the pack is chosen, as are the months, statements and extras; readers
    // check c.pack first.
    ExportIncludeItem compare;
    bool analytics = false;
    QString analyticsMonth;
    QString analyticsRange;
    std::vector<AnalyticsSection> sections;
};

// Builds the panes for any target once; refresh callbacks then show and hide them as the choices
// change. The initial choices are read from target_, since the parameter has been moved from by
// then.
ExportSheet::ExportSheet(AppStore& store, ExportTarget target, ExportParts parts, std::function<void()> close,
                         bool pack, QWidget* parent)
    : QWidget(parent), store_(store), target_(std::move(target)), parts_(std::move(parts)), close_(std::move(close)),
      host_(new FormHost<ExportChoices>(ExportChoices::initial(store, target_, pack), this)) {
    setObjectName(QStringLiteral("exportSheet"));
    savePanel = desktopSavePanel;
    // What the books say is worked out before any control reads it.
    host_->onRefresh(this, [this] { layOut(); });
    const auto booksChanged = [this] {
        // Raised before the refresh is asked for, so that layOut finds its kept result out of
        // date. The date counts as well as the books: the analytics period and the link in the
        // open notice are worked out from today.
        ++revision_;
        host_->requestRefresh();
    };
    connect(&store_, &AppStore::workspaceChanged, this, booksChanged);
    connect(&store_, &AppStore::todayChanged, this, booksChanged);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // A report can be exported alone or as part of the month-end pack.
    auto* packSwitch = host_->bind(new ASegmented(content), [](const ExportChoices& c) {
        return ASegmented::Props{{kelvo::tr("This report"), kelvo::tr("Month-end pack")}, c.pack ? 1u : 0u, false};
    });
    packSwitch->setObjectName(QStringLiteral("exportPackSwitch"));
    packSwitch->setVisible(target_.kind == ExportTarget::Kind::report);
    // The index follows the order of the labels above: 0 is the report alone, 1 the pack.
    packSwitch->onPick = host_->editor([](ExportChoices& c, std::size_t index) { c.pack = index == 1; });
    column->addWidget(packSwitch);
    column->addWidget(buildSingle(content));
    column->addWidget(buildPack(content));
    column->addWidget(buildPaper(content));
    column->addWidget(buildPassword(content));

    auto* notice = new NoticeCard(content);
    notice->setObjectName(QStringLiteral("exportOpenNotice"));
    host_->onRefresh(notice, [this, notice] {
        const ExportChoices& c = host_->form();
        const std::optional<LocalDate> open = laid_->open;
        notice->setVisible(open.has_value());
        // Everything below reads *open, so the callback ends once the notice is hidden.
        if (!open) return;
        const QString text =
            c.pack ? ListText::sentences({kelvo::tr("%@ isn’t closed yet.",
                                                    ReportCaptions::date(open->startOfMonth(), "yMMMM", true)),
                                          kelvo::tr("Every page is marked “Open · figures can change”.")})
                   : ExportSheetModel::openNotice(*open, c.pdf);
        // A period that has ended can be closed from here: the sheet goes, the window asks.
        std::optional<NoticeCard::Link> link;
        // A period ending on 31 March gets the link from 31 March on. On 30 March it is still
        // running, so the notice stands without one.
        if (*open <= store_.today()) {
            const LocalDate through = *open;
            AppStore* store = &store_;
            link = NoticeCard::Link{kelvo::tr("Close the books through %@…", ReportCaptions::date(through, "yMMMd")),
                                    [this, store, through] {
                                        // Closing the sheet may delete this link and its action:
                                        // everything needed after it is copied first.
                                        const std::function<void()> closing = close_;
                                        AppStore* const offerTo = store;
                                        const LocalDate day = through;
                                        if (closing) closing();
                                        offerTo->setCloseOffer(day);
                                    }};
        }
        notice->setProps({QStringLiteral("lock.open"), text, NoticeCard::Tone::warning, std::nullopt, std::move(link)});
    });
    column->addWidget(notice);
    column->addStretch(1);

    footer_ = buildFooter();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new SheetScaffold(content, footer_, this);
    host_->onRefresh(scaffold, [this, scaffold] {
        SheetScaffold::Props frame;
        frame.title = laid_->title;
        frame.subtitle = laid_->subtitle;
        frame.width = 480;
        scaffold->setProps(frame);
    });
    layout->addWidget(scaffold);
    // The month-end pack's list is taller than a small window: a fade at the cut edge shows
    // that the form scrolls, scroll bar or not.
    if (auto* middle = scaffold->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        new ScrollFade(middle, ColorRole::bgElevated);
    // Runs once all panes, the footer and the scaffold exist, so the sheet has its contents before
    // it is first shown.
    host_->refreshNow();
    // Return goes through the footer's export button, the same way as a click, and so reaches
    // exportNow with its checks.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("exportRun")); });
}

// Defined in this file because Laid is complete only here, and the owning pointer needs the full
// type to delete it.
ExportSheet::~ExportSheet() = default;

// Keeps results at two levels. The whole of Laid is made again when the books or a choice other
// than the password change; the summary, the costly part, is carried over when only the protection
// changed.
void ExportSheet::layOut() {
    const ExportChoices& c = host_->form();
    ExportChoices key = c;
    // With the password in the key, each letter typed into the field would work everything out
    // again.
    key.password.clear();
    if (laid_ && laid_->madeFor == key && laid_->revision == revision_) return;
    // Built beside the old value, which is still read below for the summary, and put in place at
    // the very end. An exception on the way leaves the former value whole.
    auto laid = std::make_unique<Laid>();
    laid->madeFor = std::move(key);
    laid->revision = revision_;
    laid->title = sheetTitle();
    laid->subtitle = ExportSheetModel::subtitle(store_, target_, c);
    // The scaffold takes an optional subtitle, so an empty text is turned into none at all.
    if (laid->subtitle->isEmpty()) laid->subtitle.reset();
    laid->include = ExportSheetModel::includeItems(store_, target_, c);
    laid->taxReturn = ExportSheetModel::taxReturn(store_, target_).has_value();
    laid->open = c.pack ? ExportSheetModel::packOpenEnd(store_, c) : ExportSheetModel::openEnd(store_, target_);
    // The summary lays out every page: made again only for a choice the pages depend on, not
    // for the protection ticked or its password.
    ExportChoices pagesKey = laid->madeFor;
    // Ticking the protection changes madeFor but not this key: the rows are made again and the
    // summary is copied. Picking another paper changes both, so the pages are laid out anew.
    pagesKey.protect = false;
    const bool samePages = laid_ && laid_->pagesFor == pagesKey && laid_->revision == revision_;
    laid->pagesFor = pagesKey;
    if (samePages) laid->summary = laid_->summary;
    if (c.pack) {
        // Needed even when the summary is carried over, because the details, badges and extras
        // below are read from the reports. The reference holds until packReports makes a new set.
        const std::vector<Report>& reports = packReports();
        if (!samePages) laid->summary = ExportSheetModel::packSummary(store_, target_, c, reports, ReportPaper::measurer());
        laid->packMonths = ExportSheetModel::packMonths(store_);
        laid->compare.title = kelvo::tr("Compare with the month before");
        // The month before the chosen one comes first: for March 2025 the sentence puts February
        // beside March.
        laid->compare.detail = kelvo::tr("The pack’s statements show %@ beside %@, with Change",
                                         ReportCaptions::date(c.month.addingMonths(-1), "yMMMM", false),
                                         ReportCaptions::date(c.month, "yMMMM", false));
        for (const PackPart part : packStatementParts) {
            ExportIncludeItem item;
            item.title = kelvo::tr(packPartName(part));
            // Takes the first report belonging to the part and stops. A part without a report
            // keeps just its title.
            for (const Report& report : reports) {
                if (MonthEndPack::statementPart(report.kind) != part) continue;
                item.detail = ExportSheetModel::packDetail(store_, report, c);
                // A text is returned only for a check worth showing, and it gets the positive
                // look; without one the row has no badge.
                if (const std::optional<QString> passed = MonthEndPack::check(store_.workspace(), report))
                    item.badge = std::pair{*passed, true};
                break;
            }
            // Added whether or not a report was found. Leaving an entry out would shift the later
            // ones onto the wrong rows, as rows and items are matched by index.
            laid->statements.push_back(std::move(item));
        }
        for (const PackPart part : packExtraParts) {
            ExportIncludeItem item;
            item.title = kelvo::tr(packPartName(part));
            item.detail = ExportSheetModel::extraDetail(store_, part, reports);
            laid->extras.push_back(std::move(item));
        }
    } else if (!samePages) {
        laid->summary = ExportSheetModel::summary(store_, target_, c, ReportPaper::measurer());
    }
    // The kind is tested first, so isAnalytics is asked only about an insight target.
    laid->analytics = target_.kind == ExportTarget::Kind::insight && ExportSheetModel::isAnalytics(target_);
    if (laid->analytics) {
        const AnalyticsPeriod period = AnalyticsPeriod::of(store_.workspace(), store_.today(), target_.month, c.months);
        laid->analyticsMonth = ReportCaptions::date(period.month, "yMMMM", true);
        // Runs from the start of the range to the month in which the period's last entry begins.
        laid->analyticsRange = kelvo::tr("%@, as on the page",
                                         printedMonthSpan(period.rangeFrom(), period.months.back().start.startOfMonth()));
        laid->sections = ExportSheetModel::availableSections(store_);
    }
    laid_ = std::move(laid);
}

// Makes the pack's reports only when the revision, the month or the comparison differs from what
// was kept. Ticking a part or changing the paper uses the same reports again. The returned
// reference lasts until a later call replaces them.
const std::vector<Report>& ExportSheet::packReports() {
    const ExportChoices& c = host_->form();
    if (!packReports_ || packReports_->revision != revision_ || packReports_->month != c.month ||
        packReports_->compare != c.packCompare)
        packReports_ = KeptReports{revision_, c.month, c.packCompare, ExportSheetModel::packReports(store_, c)};
    return packReports_->reports;
}

// Gives what packReports last kept and makes nothing itself. Before the pack has been laid out it
// returns the static empty list, which lets it return a reference in either case.
const std::vector<Report>& ExportSheet::packStatements() const {
    static const std::vector<Report> none;
    return packReports_ ? packReports_->reports : none;
}

QWidget* ExportSheet::buildSingle(QWidget* parent) {
    auto* single = new QWidget(parent);
    host_->onRefresh(single, [this, single] { single->setVisible(!host_->form().pack); });
    auto* column = new QVBoxLayout(single);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(buildAnalytics(single));

    // Format.
    auto* formatRow = new QWidget(single);
    auto* formatLayout = row(formatRow, 10);
    formatLayout->addWidget(paneLabel(textKey("Format"), formatRow));
    formatLayout->addStretch(1);
    auto* hint = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, formatRow);
    hint->setObjectName(QStringLiteral("exportFormatHint"));
    host_->onRefresh(hint, [this, hint] { hint->setText(ExportSheetModel::hint(target_, host_->form())); });
    formatLayout->addWidget(hint);
    auto* format = host_->bind(new ASegmented(formatRow), [](const ExportChoices& c) {
        return ASegmented::Props{{QStringLiteral("PDF"), QStringLiteral("CSV")}, c.pdf ? 0u : 1u, false};
    });
    format->setObjectName(QStringLiteral("exportFormat"));
    format->setFixedWidth(120);
    // Index 0 is PDF, matching both the labels and the selected index above, where pdf gives 0 and
    // CSV gives 1.
    format->onPick = host_->editor([](ExportChoices& c, std::size_t index) { c.pdf = index == 0; });
    formatLayout->addWidget(format);
    column->addWidget(formatRow);

    // Include: one row per item the target and format offer, kept while it is offered.
    auto* include = new QWidget(single);
    auto* includeColumn = new QVBoxLayout(include);
    includeColumn->setContentsMargins(0, 0, 0, 0);
    includeColumn->setSpacing(2);
    includeColumn->addWidget(paneLabel(textKey("Include"), include));
    auto* rows = new QWidget(include);
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    includeColumn->addWidget(rows);
    column->addWidget(include);
    using Field = ExportIncludeItem::Field;
    // Shared because the refresh callback needs the rows long after this function has returned;
    // its copy of the pointer keeps them.
    auto list = std::make_shared<KeyedWidgets<Field, IncludeRow>>();
    host_->onRefresh(rows, [this, list, include, rowsLayout] {
        const ExportChoices& c = host_->form();
        const std::vector<ExportIncludeItem>& items = laid_->include;
        include->setVisible(!items.empty());
        std::vector<Field> fields;
        for (const ExportIncludeItem& item : items) fields.push_back(item.field);
        // Matched by field, so a row that stays on offer is kept and only new fields call the
        // factory. The rows are then filled by index in the order of `fields`, which is the order
        // of the items.
        const std::vector<IncludeRow*>& shown = list->sync(rowsLayout, 0, fields, [this](Field field) {
            AppStore* store = &store_;
            return new IncludeRow(QStringLiteral("exportInclude-") + QString::number(static_cast<int>(field)),
                                  host_->editor([field](ExportChoices& f, bool value) {
                                      if (field == Field::branded) f.branded = value;
                                      if (field == Field::commentary) f.commentary = value;
                                      if (field == Field::comparison) f.comparison = value;
                                      if (field == Field::taxCSV) f.taxCSV = value;
                                  }),
                                  [store] { store->openSettings(SettingsSection::business); });
        });
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Field field = items[i].field;
            // The same fields as in the row's editor above, with comparison as the last resort. A
            // new field has to be added in both places, or its box would show the comparison's
            // state.
            const bool on = field == Field::branded      ? c.branded
                            : field == Field::commentary ? c.commentary
                            : field == Field::taxCSV     ? c.taxCSV
                                                         : c.comparison;
            shown[i]->setProps({items[i], on});
        }
    });
    return single;
}

QWidget* ExportSheet::buildAnalytics(QWidget* parent) {
    // The analytics page's period and cards.
    auto* analytics = new QWidget(parent);
    auto* rows = new QVBoxLayout(analytics);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    rows->addWidget(paneLabel(textKey("Period"), analytics));
    auto* periodRow = new QWidget(analytics);
    auto* periodLayout = row(periodRow, 10);
    auto* month = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, periodRow);
    periodLayout->addWidget(month);
    auto* span = host_->bind(new ASegmented(periodRow), [](const ExportChoices& c) {
        // Stands for 12 months and stays when c.months is none of the three spans, so one segment
        // is always marked.
        std::size_t selected = 1;
        for (std::size_t i = 0; i < std::size(analyticsSpans); ++i)
            if (analyticsSpans[i] == c.months) selected = i;
        return ASegmented::Props{{kelvo::trn("%ldM", "%ldM", 6), kelvo::trn("%ldM", "%ldM", 12), kelvo::trn("%ldM", "%ldM", 24)},
                                 selected, false};
    });
    span->setObjectName(QStringLiteral("exportMonths"));
    // The spans as the language writes them ("١٢ شهرًا") may need more than the usual width:
    // their texts and some air around each.
    span->setFixedWidth(std::max(128, span->sizeHint().width() + 3 * 10));
    // Index 0 gives 6 months, 1 gives 12 and 2 gives 24. The limit of 2 keeps a larger index from
    // reading past the array.
    span->onPick = host_->editor(
        [](ExportChoices& c, std::size_t index) { c.months = analyticsSpans[std::min<std::size_t>(index, 2)]; });
    periodLayout->addWidget(span);
    auto* range = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, periodRow);
    periodLayout->addWidget(range);
    periodLayout->addStretch(1);
    rows->addWidget(periodRow);

    auto* cards = new QWidget(analytics);
    auto* cardsColumn = new QVBoxLayout(cards);
    cardsColumn->setContentsMargins(0, 0, 0, 0);
    cardsColumn->setSpacing(8);
    auto* cardsHead = new QWidget(cards);
    auto* headLayout = row(cardsHead, 8);
    headLayout->addWidget(paneLabel(textKey("Cards"), cardsHead));
    headLayout->addStretch(1);
    auto* counter = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, cardsHead);
    headLayout->addWidget(counter);
    cardsColumn->addWidget(cardsHead);
    auto* grid = new QWidget(cards);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(10);
    gridLayout->setVerticalSpacing(8);
    // One box per card, in the cards' order; the investments card, the last, shows only for
    // books that hold investments.
    std::vector<std::pair<AnalyticsSection, Toggle*>> checks;
    for (const AnalyticsSection section : allAnalyticsSections()) {
        auto* check = new Toggle(Toggle::Style::checkbox, grid);
        check->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        check->onToggle = host_->editor([section](ExportChoices& c, bool on) {
            if (on) {
                c.sections.insert(section);
            } else {
                c.sections.erase(section);
            }
        });
        // The number of boxes placed so far sets the cell, two to a row: the first goes to row 0
        // column 0, the second to row 0 column 1, the third to row 1 column 0. It is read before
        // the box joins the list.
        const int at = static_cast<int>(checks.size());
        gridLayout->addWidget(check, at / 2, at % 2, Qt::AlignLeading);
        checks.emplace_back(section, check);
    }
    cardsColumn->addWidget(grid);
    rows->addWidget(cards);
    host_->onRefresh(analytics, [this, analytics, month, range, cards, counter, checks] {
        const ExportChoices& c = host_->form();
        analytics->setVisible(laid_->analytics);
        // For other targets layOut leaves the month, the range and the sections empty, so there is
        // nothing to fill in behind the hidden pane.
        if (!laid_->analytics) return;
        month->setText(laid_->analyticsMonth);
        range->setText(laid_->analyticsRange);
        // The cards choose what is printed. The CSV is made from the period alone, so the boxes
        // would have no effect on it.
        cards->setVisible(c.pdf);
        const std::vector<AnalyticsSection>& available = laid_->sections;
        counter->setText(kelvo::tr("%ld of %ld cards", static_cast<std::int64_t>(c.sections.size()),
                                   static_cast<std::int64_t>(available.size())));
        for (const auto& [section, check] : checks) {
            // A section the books don't offer has its box hidden, while its mark in c.sections
            // stays as it was.
            const bool offered = std::find(available.begin(), available.end(), section) != available.end();
            check->setVisible(offered);
            check->setProps({kelvo::tr(AnalyticsPrint::sectionTitle(section)), c.sections.contains(section), true});
        }
    });
    return analytics;
}

QWidget* ExportSheet::buildPack(QWidget* parent) {
    auto* pack = new QWidget(parent);
    host_->onRefresh(pack, [this, pack] { pack->setVisible(host_->form().pack); });
    auto* rows = new QVBoxLayout(pack);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);

    // Month.
    auto* monthRow = new QWidget(pack);
    auto* monthLayout = row(monthRow, 8);
    monthLayout->addWidget(paneLabel(textKey("Month"), monthRow));
    monthLayout->addStretch(1);
    auto* month = host_->bind(new ASelect(monthRow), [this](const ExportChoices& c) {
        std::vector<SelectOption<QString>> months;
        for (const LocalDate first : laid_->packMonths) {
            SelectOption<QString> option;
            // Each option's value is the date as text, and c.month is turned into text the same
            // way, so the two can be compared. onPick parses it back.
            option.value = QString::fromStdString(first.toString());
            option.label = ReportCaptions::date(first, "yMMMM", true).toStdString();
            months.push_back(std::move(option));
        }
        return ASelect::Props{selectOptions(months), QVariant::fromValue(QString::fromStdString(c.month.toString())),
                              QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt};
    });
    month->setObjectName(QStringLiteral("exportPackMonth"));
    month->setFixedWidth(200);
    month->onPick = selectPick<QString>(host_->editor([](ExportChoices& c, const QString& picked) {
        // Text that doesn't parse as a date leaves the month as it was.
        if (const std::optional<LocalDate> day = LocalDate::parse(picked.toStdString())) c.month = *day;
    }));
    monthLayout->addWidget(month);
    rows->addWidget(monthRow);

    auto* compare = new IncludeRow(QStringLiteral("exportPackCompare"),
                                   host_->editor([](ExportChoices& c, bool on) { c.packCompare = on; }), {}, pack);
    host_->onRefresh(compare, [this, compare] {
        // laid_->compare is filled only for the pack. In the other mode the row keeps its last
        // contents inside the hidden pane.
        if (host_->form().pack) compare->setProps({laid_->compare, host_->form().packCompare});
    });
    rows->addWidget(compare);

    // The statements, each with what it covers and its check, then the extras.
    const auto partsPane = [this, pack, rows](const QString& heading, std::span<const PackPart> parts, bool statements) {
        auto* pane = new QWidget(pack);
        auto* column = new QVBoxLayout(pane);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        TextLabel* counter = nullptr;
        column->addWidget(packSection(heading, counter, pane));
        std::vector<IncludeRow*> made;
        for (const PackPart part : parts) {
            auto* line = new IncludeRow(QStringLiteral("exportPackPart-") + QString::number(static_cast<int>(part)),
                                        host_->editor([part](ExportChoices& c, bool on) { c.parts = toggled(c.parts, part, on); }),
                                        {}, pane);
            column->addWidget(line);
            made.push_back(line);
        }
        host_->onRefresh(pane, [this, counter, made, parts, statements] {
            const ExportChoices& c = host_->form();
            // Without the pack the item lists in laid_ are empty and the pane is hidden.
            if (!c.pack) return;
            std::int64_t chosen = 0;
            // c.parts holds the choices of both lists, so only this pane's parts are counted. With
            // the cover, profit and loss and the balance sheet ticked, the statements show "2 of
            // 5" and the extras "1 of 4".
            for (const PackPart part : parts) chosen += c.parts.contains(part) ? 1 : 0;
            counter->setText(kelvo::tr("%ld of %ld", chosen, static_cast<std::int64_t>(parts.size())));
            const std::vector<ExportIncludeItem>& items = statements ? laid_->statements : laid_->extras;
            for (std::size_t i = 0; i < made.size() && i < items.size(); ++i)
                made[i]->setProps({items[i], c.parts.contains(parts[i])});
        });
        rows->addWidget(pane);
    };
    partsPane(trc("Statements", "pack"), packStatementParts, true);
    partsPane(trc("Extras", "pack"), packExtraParts, false);
    return pack;
}

QWidget* ExportSheet::buildPaper(QWidget* parent) {
    auto* paperRow = new QWidget(parent);
    // A tax return prints on its own paper.
    host_->onRefresh(paperRow, [this, paperRow] {
        const ExportChoices& c = host_->form();
        // The pack is printed whatever the format switch last said, so c.pack alone is enough. The
        // password pane and exportNow use the same rule.
        paperRow->setVisible((c.pdf || c.pack) && !laid_->taxReturn);
    });
    auto* layout = row(paperRow, 8);
    layout->addWidget(paneLabel(textKey("Paper"), paperRow));
    layout->addStretch(1);
    auto* orientation = host_->bind(new ASegmented(paperRow), [](const ExportChoices& c) {
        return ASegmented::Props{{trc("Portrait", "paper"), trc("Landscape", "paper")}, c.landscape ? 1u : 0u, true};
    });
    orientation->setObjectName(QStringLiteral("exportOrientation"));
    orientation->onPick = host_->editor([](ExportChoices& c, std::size_t index) { c.landscape = index == 1; });
    layout->addWidget(orientation);
    auto* paper = host_->bind(new ASelect(paperRow), [](const ExportChoices& c) {
        std::vector<SelectOption<int>> papers;
        for (const PaperSize size : {PaperSize::letter, PaperSize::a4}) {
            SelectOption<int> option;
            // The option carries the enum's number and onPick casts it back. The values come from
            // this list alone, so the cast gives one of the two sizes.
            option.value = static_cast<int>(size);
            option.label = kelvo::tr(paperName(size)).toStdString();
            papers.push_back(std::move(option));
        }
        return ASelect::Props{selectOptions(papers), QVariant::fromValue(static_cast<int>(c.paper)),
                              QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt};
    });
    paper->setObjectName(QStringLiteral("exportPaper"));
    paper->setAccessibleName(trKit(textKey("Paper")));
    paper->setFixedWidth(128);
    paper->onPick = selectPick<int>(
        host_->editor([](ExportChoices& c, const int& value) { c.paper = static_cast<PaperSize>(value); }));
    layout->addWidget(paper);
    return paperRow;
}

QWidget* ExportSheet::buildPassword(QWidget* parent) {
    auto* pane = new QWidget(parent);
    host_->onRefresh(pane, [this, pane] { pane->setVisible(host_->form().pdf || host_->form().pack); });
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* protect = host_->bind(new Toggle(Toggle::Style::checkbox, pane), [](const ExportChoices& c) {
        return Toggle::Props{QString::fromUtf8(textKey("Password-protect the PDF")), c.protect, true};
    });
    protect->setObjectName(QStringLiteral("exportProtect"));
    // Edits the form directly where the other controls use host_->editor, because something has to
    // follow the edit: moving the focus.
    protect->onToggle = [this](bool on) {
        host_->edit([on](ExportChoices& c) {
            c.protect = on;
            // The tax lines beside a protected PDF would be plain text: left out unless ticked again.
            if (on) c.taxCSV = false;
        });
        // The field shows with the refresh; the focus waits for it there.
        if (on) {
            // The password field is hidden until a refresh sees c.protect, and a hidden field
            // can't take the focus at once, so the refresh is forced first.
            host_->refreshNow();
            password_->editor()->setFocus(Qt::OtherFocusReason);
        }
    };
    column->addWidget(protect);
    password_ = host_->bind(new TextField(pane), [](const ExportChoices& c) {
        return TextField::Props{QString::fromStdString(c.password), QString::fromUtf8(textKey("At least 6 characters")),
                                true, Qt::AlignLeading};
    });
    password_->setObjectName(QStringLiteral("exportPassword"));
    password_->editor()->setEchoMode(QLineEdit::Password);
    password_->editor()->setAccessibleName(kelvo::tr("Password"));
    host_->onRefresh(password_, [this] { password_->setVisible(host_->form().protect); });
    // Each keystroke goes into the form, which keeps the hint and the export button up to date;
    // layOut leaves the password out of its comparison.
    password_->onEdited = host_->editor([](ExportChoices& c, const QString& text) { c.password = text.toStdString(); });
    column->addWidget(password_);
    auto* hint = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), pane, true);
    hint->setObjectName(QStringLiteral("exportPasswordHint"));
    host_->onRefresh(hint, [this, hint] {
        const QString text = ExportSheetModel::passwordHint(host_->form());
        hint->setText(text);
        // The text alone doesn't decide: the hint is also hidden while the protection is off,
        // together with the field it explains.
        hint->setVisible(host_->form().protect && !text.isEmpty());
    });
    column->addWidget(hint);
    return pane;
}

SheetFooter* ExportSheet::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("exportCancel"), SheetFooter::Side::trailing, [this] {
                           // Calls a copy of the callback, because closing may delete the sheet
                           // and close_ along with it while the call is still running.
                           if (const std::function<void()> closing = close_) closing();
                       }, false});
    actions.push_back({QStringLiteral("exportRun"), SheetFooter::Side::trailing, [this] { exportNow(); }});
    auto* footer = host_->bind(new SheetFooter(std::move(actions)), [this](const ExportChoices& c) {
        SheetFooter::Props props;
        // The buttons are listed in the order of the actions above, Cancel first and the export
        // second. An addition to one list needs its counterpart at the same place in the other.
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back(SheetFooter::Button::showing(ExportSheetModel::exportLabel(c), SheetFooter::Look::primary,
                                                             !ExportSheetModel::cannotExport(target_, c)));
        // What will be written ("PDF · 2 pages · A4").
        props.status = laid_->summary;
        return props;
    });
    return footer;
}

QString ExportSheet::sheetTitle() const {
    const ExportChoices& c = host_->form();
    // A tax return gets its own titles when the caller supplied a way to make them. If that is
    // absent, or the return can no longer be found, the general title below is used.
    if (!c.pack && target_.kind == ExportTarget::Kind::taxReturn && parts_.taxReturnTitles) {
        if (const std::optional<TaxReturn> found = ExportSheetModel::taxReturn(store_, target_)) {
            const auto [returnTitle, periodTitle] = parts_.taxReturnTitles(*found);
            return kelvo::tr("Export %@", BidiText::joined({returnTitle, periodTitle}));
        }
    }
    return ExportSheetModel::title(store_, target_, c);
}

// Replaces the whole form from outside. Equal choices do nothing; others are shown in the controls
// before the call returns.
void ExportSheet::setChoices(const ExportChoices& choices) {
    if (choices == host_->form()) return;
    host_->reset(choices);
    host_->refreshNow();
}

// Returns true only when this call has written the file. A refused, cancelled or failed export
// gives false, and so does one that waits for the user's answer about replacing the CSV.
bool ExportSheet::exportNow() {
    // Tested here as well as for the button's state, since the function can be reached without a
    // click.
    if (ExportSheetModel::cannotExport(target_, choices())) return false;
    std::optional<TaxReturn> taxReturn;
    if (target_.kind == ExportTarget::Kind::taxReturn && !choices().pack) {
        // Looked up again at the moment of export, because the return may have been deleted while
        // the sheet was open. The copy found here is the one passed on to the writing.
        taxReturn = ExportSheetModel::taxReturn(store_, target_);
        if (!taxReturn) {
            store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t export"),
                                         kelvo::tr("This tax return was deleted, so there is nothing to export.")});
            return false;
        }
    }
    QString name = QString::fromStdString(ExportSheetModel::fileName(store_, target_, choices()));
    if (taxReturn && parts_.taxReturnTitles) {
        const auto [returnTitle, periodTitle] = parts_.taxReturnTitles(*taxReturn);
        // The titles are made into a file name first and the extension added after, so the dot and
        // ending are not part of what is converted.
        name = QString::fromStdString(safeFileName((returnTitle + u' ' + periodTitle).toStdString())) +
               (choices().pdf ? QStringLiteral(".pdf") : QStringLiteral(".csv"));
    }
    const bool pdf = choices().pdf || choices().pack;
    // Without a save panel the export ends in the same way as a cancelled dialog.
    const std::optional<std::filesystem::path> path = savePanel ? savePanel(this, name, pdf) : std::nullopt;
    if (!path) return false;
    // The save panel asked about the PDF only: a file already under the CSV's name beside it
    // (the user's own spreadsheet, maybe) is replaced only once the user says so.
    std::filesystem::path beside = *path;
    // "Return.pdf" becomes "Return.csv" in the same folder. write works out the name by the same
    // step, so the file asked about is the one that is written.
    beside.replace_extension("csv");
    if (taxReturn && choices().pdf && choices().taxCSV && beside != *path && std::filesystem::exists(beside)) {
        Confirmation confirmation;
        confirmation.title = kelvo::tr("Replace “%@”?", QString::fromStdString(beside.filename().string()));
        confirmation.message = kelvo::tr("A file of that name is already beside the PDF. The tax lines CSV takes its place.");
        confirmation.button = kelvo::tr("Replace");
        confirmation.destructive = true;
        // The answer may come after the sheet has gone. The QPointer is then null and nothing is
        // written; the path and the return are copied into the action for the same reason.
        QPointer<ExportSheet> self(this);
        const std::filesystem::path chosen = *path;
        confirmation.action = [self, chosen, taxReturn] {
            if (self) (void)self->exportTo(chosen, taxReturn);
        };
        store_.setConfirmation(std::move(confirmation));
        // Nothing has been written at this point. If the user agrees, the action calls exportTo,
        // which reports and closes by itself.
        return false;
    }
    return exportTo(*path, taxReturn);
}

// Makes the pages or the text for the chosen target and writes them, reporting failure by
// exceptions that exportTo catches. The branches are tried in order and each one returns; the pack
// comes first because a report's sheet can also export it.
void ExportSheet::write(const std::filesystem::path& chosen, const std::optional<TaxReturn>& taxReturn) {
    const std::optional<std::filesystem::path> path = chosen;
    // A password goes along only while the protection is ticked. One typed earlier may still be in
    // the form and is then left unused.
    const std::optional<std::string> password =
        choices().protect ? std::optional<std::string>(choices().password) : std::nullopt;
    if (choices().pack) {
        const ReportWriterOptions options = ExportSheetModel::writerOptions(store_, target_, choices());
        // The pages are laid out before writePDF starts. The callback writes them to the path it
        // is given, which is the temporary one when there is a password.
        const std::vector<PrintedPage> pages = ReportPaper::packPages(
            ReportOptionsStore::context(store_), choices().month, choices().parts, options, choices().packCompare);
        writePDF(*path, password, parts_, [&](const std::filesystem::path& to) {
            ReportPaper::writePDF(pages, options.pageWidth(), options.pageHeight(), to);
        });
        return;
    }
    const ReportContext context = ReportOptionsStore::context(store_);
    if (target_.kind == ExportTarget::Kind::insight && !choices().pack) {
        const bool analytics = ExportSheetModel::isAnalytics(target_);
        if (choices().pdf) {
            ReportWriterOptions options = ExportSheetModel::writerOptions(store_, target_, choices());
            options.commentary = false;
            options.landscape = false;
            const std::vector<PrintedPage> pages =
                analytics ? ReportPaper::analyticsPages(context, target_.month, choices().months,
                                                        ExportSheetModel::chosenSections(store_, choices()), options,
                                                        1, 1)
                          : ReportPaper::forecastPages(context, target_.scenario, options, 1, 1);
            writePDF(*path, password, parts_, [&](const std::filesystem::path& to) {
                ReportPaper::writePDF(pages, options.pageWidth(), options.pageHeight(), to);
            });
        } else if (analytics) {
            // CSV files are written without the password, which applies to PDFs only; the password
            // pane is hidden for them.
            writeFileAtomically(*path, AnalyticsPrint::csv(store_.workspace(),
                                                           AnalyticsPeriod::of(store_.workspace(), store_.today(),
                                                                               target_.month, choices().months)));
        } else {
            writeFileAtomically(*path, ForecastPrint::csv(store_.workspace(),
                                                          ForecastPrint::rows(store_.workspace(), store_.today(),
                                                                              target_.scenario)));
        }
        return;
    }
    if (taxReturn) {
        if (choices().pdf) {
            // An empty std::function would throw an error of its own when called. This gives a
            // sentence fit for the alert.
            if (!parts_.taxReturnPaper.writePDF) throw std::runtime_error("Couldn\u2019t make the PDF.");
            writePDF(*path, password, parts_, [&](const std::filesystem::path& to) {
                parts_.taxReturnPaper.writePDF(store_, *taxReturn, to);
            });
            // Follows the PDF, so a PDF that fails leaves no new CSV and an existing one as it
            // was.
            if (choices().taxCSV) {
                std::filesystem::path beside = *path;
                beside.replace_extension("csv");
                writeFileAtomically(beside, taxLinesCSV(store_.workspace(), taxReturn->period.start,
                                                        taxReturn->period.end));
            }
        } else {
            writeFileAtomically(*path,
                                taxLinesCSV(store_.workspace(), taxReturn->period.start, taxReturn->period.end));
        }
        return;
    }
    if (target_.kind == ExportTarget::Kind::ledger) {
        if (!parts_.ledgerLines) throw std::runtime_error("Couldn\u2019t read the general ledger.");
        // The same rows feed both formats: ledgerPages lays them out for the PDF, and the CSV
        // below writes them one by one.
        const std::vector<std::vector<std::string>> lines = parts_.ledgerLines(
            store_.workspace(), target_.accountID, target_.from, target_.to, target_.query, store_.today());
        if (choices().pdf) {
            const ReportWriterOptions options = ExportSheetModel::writerOptions(store_, target_, choices());
            const std::vector<PrintedPage> pages =
                ReportPaper::ledgerPages(context, lines, ExportSheetModel::ledgerTitle(store_, target_), target_.from,
                                         target_.to, options);
            writePDF(*path, password, parts_, [&](const std::filesystem::path& to) {
                ReportPaper::writePDF(pages, options.pageWidth(), options.pageHeight(), to);
            });
        } else {
            // The whole text is put together before writing, so the file is written in a single
            // step.
            std::string text;
            for (const std::vector<std::string>& line : lines) appendCSVRow(text, line);
            writeFileAtomically(*path, text);
        }
        return;
    }
    // Reached when none of the branches above applied: the single report held by the target, made
    // with the current choices.
    const Report report = ExportSheetModel::exportReport(store_, target_.report, choices());
    if (choices().pdf) {
        const ReportWriterOptions options = ExportSheetModel::writerOptions(store_, target_, choices());
        const std::vector<PrintedPage> pages = ReportPaper::reportPages(context, report, options);
        writePDF(*path, password, parts_, [&](const std::filesystem::path& to) {
            ReportPaper::writePDF(pages, options.pageWidth(), options.pageHeight(), to);
        });
    } else {
        writeFileAtomically(*path, ReportCsv::text(context, report));
    }
}

// The one place where a failed export becomes something the user sees. The sheet stays open after
// a failure, so the choices are still there for another try; after success it closes.
bool ExportSheet::exportTo(const std::filesystem::path& chosen, const std::optional<TaxReturn>& taxReturn) {
    try {
        write(chosen, taxReturn);
    } catch (const std::exception& error) {
        store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t export"), QString::fromUtf8(error.what())});
        return false;
    }
    // The file is written and nothing opens: the control the keys go back to says so.
    ToldOutcome::exported(chosen);
    // The callback is copied and called last, since it may delete the sheet. Nothing after it
    // touches a member.
    if (const std::function<void()> closing = close_) closing();
    return true;
}

QWidget* makeExportSheet(const EditorSheet& sheet, AppStore& store, const ExportParts& parts,
                         std::function<void()> close) {
    // Null when the sheet is of another kind. The target then stays empty, as it does when the
    // text can't be parsed, and the notice at the end is shown.
    const auto* exporting = std::get_if<sheets::Export>(&sheet);
    const std::optional<ExportTarget> target =
        exporting ? ExportTarget::parse(exporting->targetID, exporting->query) : std::nullopt;
    // The ledger is offered only if the caller supplied ledgerLines, without which write could not
    // read it. The remaining kinds listed here need nothing from `parts` to open.
    const bool offered = target && (target->kind == ExportTarget::Kind::report ||
                                    target->kind == ExportTarget::Kind::pack ||
                                    (target->kind == ExportTarget::Kind::ledger && parts.ledgerLines) ||
                                    target->kind == ExportTarget::Kind::taxReturn ||
                                    target->kind == ExportTarget::Kind::insight);
    if (offered)
        return new ExportSheet(store, *target, parts, std::move(close));
    // Exports of other kinds are not written by this program yet: a sheet that says so.
    auto* note = new TextLabel(Theme::ui(), ColorRole::textSecondary);
    note->setWraps(true);
    note->setText(kelvo::tr("This export isn’t available in this version yet."));
    auto* footer = new SheetFooter({{QStringLiteral("exportCancel"), SheetFooter::Side::trailing, close, false}});
    footer->setProps({{{TextKey("Close"), SheetFooter::Look::primary}}});
    auto* frame = new SheetScaffold(note, footer);
    frame->setObjectName(QStringLiteral("exportUnavailable"));
    // The title is made with default choices, since no form exists here. Without a target there is
    // nothing to name, so the plain word is used; the width of 480 is that of the export sheet.
    frame->setProps({target ? ExportSheetModel::title(store, *target, {}) : kelvo::tr("Export"), std::nullopt, 480});
    return frame;
}

} // namespace kelvo

#include "moc_ExportSheet.cpp"
