/*
 * Shows the written analysis of one report in a pane with a fixed header and three views below it:
 * a running analysis, the invitation to make a first one, and the saved note with its footer. The
 * constructor builds the widgets once; after that refresh() chooses the visible view and fills it
 * from the store, the analyst and the stored report. Button handlers change the store or the
 * analyst rather than the views, and the connected signals lead back to refresh(). Until
 * setReport() has supplied a report, both refresh() and analyse() return at once.
 */
#include "app/views/reports/AnalysisPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/ai/AIProviderStore.h"
#include "app/l10n/Tr.h"
#include "app/services/ReportAnalyst.h"
#include "app/store/AppStoreCore.h"
#include "app/store/StoreAnalysis.h"
#include "app/store/state/ReportsState.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/Spinner.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/reports/NoteEditor.h"
#include "app/views/reports/model/AnalysisPanelModel.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "core/reports/ReportNotes.h"

namespace kelvo {

namespace {

// A strip of the pane with a one-pixel line on one edge: the header's lower edge, the
// footer's upper one.
class EdgeStrip : public QWidget {
public:
    // The strip keeps its height whatever the pane's size, and its line is painted inside that
    // height.
    EdgeStrip(Painting::LineEdge edge, int height) : edge_(edge) { setFixedHeight(height); }

protected:
    // Only the line is painted, so the pane's own surface shows behind the strip's contents.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), edge_, ColorRole::border, layoutDirection());
    }

private:
    Painting::LineEdge edge_;
};

// The sparkles on their 40-point rounded square of the first run.
class SparkleTile : public QWidget {
public:
    SparkleTile() {
        setFixedSize(40, 40);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        // The layout without margins spans the whole tile, which keeps the 18-point icon centred
        // on the square painted below it.
        row->addWidget(new SymbolIcon(QStringLiteral("sparkles"), 18, ColorRole::info), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The border is transparent and has no width, so only the filled square with its 10-point
        // corners shows.
        Painting::roundedBox(painter, QRectF(rect()), 10, Theme::color(ColorRole::accentSubtle), QColor(0, 0, 0, 0), 0);
    }
};

// The outlined "What’s sent" box.
class OutlineBox : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The reverse of SparkleTile: the fill is transparent and only the one-pixel border shows.
        Painting::roundedBox(painter, QRectF(rect()), 8, QColor(0, 0, 0, 0), Theme::color(ColorRole::border), 1);
    }
};

// Makes a wrapping, centred label without a parent; the caller must add it to a layout, which
// gives it one and with it an owner. The name becomes the object name.
TextLabel* centred(const QFont& font, ColorRole role, const char* name) {
    auto* label = new TextLabel(font, role);
    label->setObjectName(QString::fromUtf8(name));
    label->setWraps(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

AnalysisPanel::AnalysisPanel(AppStore& store, ViewContext& context, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("analysisPanel"));
    auto* layout = new QVBoxLayout(this);
    // The split's line stays in sight on the leading edge.
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());

    // The three views and their child widgets must exist before the signals are connected below,
    // because refresh() uses them without null checks.
    running_ = buildRunning();
    firstRun_ = buildFirstRun();
    noteView_ = new QWidget;
    noteView_->setObjectName(QStringLiteral("analysisNote"));
    auto* noteColumn = new QVBoxLayout(noteView_);
    noteColumn->setContentsMargins(0, 0, 0, 0);
    noteColumn->setSpacing(0);
    editor_ = new NoteEditor(store_, context);
    noteColumn->addWidget(editor_, 1);
    noteColumn->addWidget(buildFooter());
    // Each view has the same stretch, and a hidden widget takes no room in a layout, so the one
    // that refresh() shows fills the pane below the header.
    layout->addWidget(running_, 1);
    layout->addWidget(firstRun_, 1);
    layout->addWidget(noteView_, 1);

    ReportAnalyst& analyst = store_.analyst();
    // The braced list needs a single type, so these signals must share one signature; a signal
    // with other parameters needs its own connect call.
    for (auto signal : {&ReportAnalyst::runningChanged, &ReportAnalyst::failureChanged,
                        &ReportAnalyst::backendChanged, &ReportAnalyst::modelChanged})
        connect(&analyst, signal, this, &AnalysisPanel::refresh);
    // The note is kept in the workspace, so saving a new analysis or flipping the include switch
    // reaches the pane through this signal.
    connect(&store_, &AppStore::workspaceChanged, this, &AnalysisPanel::refresh);
}

QWidget* AnalysisPanel::buildHeader() {
    auto* head = new EdgeStrip(Painting::LineEdge::bottom, 44);
    auto* row = new QHBoxLayout(head);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    modes_ = new ASegmented;
    modes_->setObjectName(QStringLiteral("analysisModes"));
    // Index 0 is the analysis itself, already on show, so picking it does nothing. Index 1 is the
    // chat: the analysis is marked closed and then the chat is opened.
    modes_->onPick = [this](std::size_t index) {
        if (index != 1) return;
        store_.editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = false; });
        store_.setChatOpen(true);
    };
    row->addWidget(modes_);
    coverage_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    coverage_->setObjectName(QStringLiteral("analysisCoverage"));
    coverage_->setElide(Qt::ElideRight);
    // The stretch gives the coverage text all the spare width, which pushes the close button to
    // the far end; a longer text is cut with an ellipsis.
    row->addWidget(coverage_->keepLeading(), 1);
    close_ = new SymbolButton(QStringLiteral("xmark"), 22, 11, Icons::Weight::regular);
    close_->setObjectName(QStringLiteral("analysisClose"));
    close_->setRole(ColorRole::textTertiary);
    close_->onClick = [this] {
        // Only the store's state changes here; the panel does not hide or delete itself.
        store_.editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = false; });
    };
    row->addWidget(close_);
    return head;
}

QWidget* AnalysisPanel::buildRunning() {
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("analysisRunning"));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(new Spinner(nullptr, 16), 0, Qt::AlignHCenter);
    reading_ = centred(Theme::uiSmall(), ColorRole::textSecondary, "analysisReading");
    column->addWidget(reading_);
    stop_ = new StyledButton;
    stop_->setObjectName(QStringLiteral("analysisStop"));
    stop_->setProps({QString::fromUtf8(textKey("Stop"))});
    // The view is not switched here: refresh() shows the running view for as long as the analyst's
    // running key calls for it.
    stop_->onClick = [this] { store_.analyst().stop(); };
    column->addWidget(stop_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return pane;
}

QWidget* AnalysisPanel::buildFirstRun() {
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("analysisFirstRun"));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(14);
    column->addStretch(1);
    column->addWidget(new SparkleTile, 0, Qt::AlignHCenter);
    auto* title = centred(Theme::system(14, QFont::DemiBold), ColorRole::textPrimary, "analysisTitle");
    // Title and lead are the same for each report and are set once, here. The texts of the button,
    // the link, the failure and the "What’s sent" box depend on the analyst and are set in
    // refresh().
    title->setText(kelvo::tr("Get a plain-language read of this report"));
    column->addWidget(title);
    auto* lead = centred(Theme::uiSmall(), ColorRole::textSecondary, "analysisLead");
    lead->setText(kelvo::tr("What changed, what to watch and what to do next. You can edit it, and include it in the PDF."));
    column->addWidget(lead);
    analyseButton_ = new HeaderButton(HeaderButton::Kind::primary);
    analyseButton_->setObjectName(QStringLiteral("analysisAnalyse"));
    analyseButton_->onClick = [this] { analyse(); };
    column->addWidget(analyseButton_, 0, Qt::AlignHCenter);
    switch_ = new IconLink;
    switch_->setObjectName(QStringLiteral("analysisSwitch"));
    // The link has two uses. With another backend to offer, it switches to that one and stays in
    // the pane, where backendChanged rewords the texts; with none, it leads to the agents
    // settings.
    switch_->onClick = [this] {
        ReportAnalyst& analyst = store_.analyst();
        if (const std::optional<AgentBackend> other = AnalysisPanelModel::otherBackend(analyst.backend())) {
            analyst.setBackend(*other);
            return;
        }
        // Stored before the settings open, so the chosen tab is already in place when the agents
        // section appears.
        store_.preferences().set("aiAgentsTab", JSONValue(std::string("Chat models")));
        store_.openSettings(SettingsSection::agents);
    };
    column->addWidget(switch_, 0, Qt::AlignHCenter);
    // Takes up room only after a failure, since refresh() hides it when the analyst has none for
    // this report.
    failure_ = centred(Theme::system(11), ColorRole::negative, "analysisFailure");
    column->addWidget(failure_);

    auto* box = new OutlineBox;
    box->setObjectName(QStringLiteral("analysisWhatsSent"));
    auto* inside = new QVBoxLayout(box);
    inside->setContentsMargins(12, 12, 12, 12);
    inside->setSpacing(6);
    inside->addWidget(new SymbolCaption(QStringLiteral("lock.shield"), kelvo::tr("What’s sent"),
                                        Theme::system(11, QFont::DemiBold), ColorRole::textSecondary),
                      0, Qt::AlignLeading);
    // Left empty here, since what is sent depends on the backend, the model and its provider;
    // refresh() writes it.
    sent_ = new TextLabel(Theme::system(11), ColorRole::textTertiary);
    sent_->setObjectName(QStringLiteral("analysisSent"));
    sent_->setWraps(true);
    inside->addWidget(sent_->keepLeading(Qt::AlignTop));
    column->addWidget(box);
    column->addStretch(1);
    return pane;
}

QWidget* AnalysisPanel::buildFooter() {
    auto* foot = new EdgeStrip(Painting::LineEdge::top, 52);
    auto* row = new QHBoxLayout(foot);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    include_ = new Toggle(Toggle::Style::switchStyle);
    include_->setObjectName(QStringLiteral("analysisInclude"));
    include_->setFont(Theme::uiSmall());
    // Reads the note afresh from the workspace instead of keeping one from refresh(), so the flag
    // is set on the text as last saved. When the report has no note, nothing is written.
    include_->onToggle = [this](bool on) {
        std::optional<ReportNote> note = reportNote(store_.workspace(), report_);
        if (!note) return;
        note->includeInExport = on;
        // The edit carries its own copy of the changed note and does not refer to this handler's
        // local variable.
        store_.perform(kelvo::tr("Couldn’t save the analysis"),
                       [saved = *note](Workspace& books) { saveReportNote(books, saved); });
    };
    row->addWidget(include_);
    row->addStretch(1);
    regenerate_ = new StyledButton;
    regenerate_->setObjectName(QStringLiteral("analysisRegenerate"));
    regenerate_->setFont(Theme::uiMedium());
    regenerate_->setProps({QString::fromUtf8(textKey("Regenerate")), false, false, true, QStringLiteral("arrow.clockwise")});
    regenerate_->setToolTip(kelvo::tr("Replaces this analysis, including your edits"));
    // The same call as the first-run button: regenerating is a full new request for the current
    // report.
    regenerate_->onClick = [this] { analyse(); };
    row->addWidget(regenerate_);
    return foot;
}

// Keeps a copy, so the caller's report may go away afterwards. The flag has to be set before
// refresh(), which would otherwise return without showing anything.
void AnalysisPanel::setReport(const Report& report) {
    report_ = report;
    hasReport_ = true;
    refresh();
}

// Gathers what the request needs in words: the column titles, a function that labels a row, and
// the period. The captions are made here with the current report options, and the outcome comes
// back through the analyst's signals.
void AnalysisPanel::analyse() {
    if (!hasReport_) return;
    const ReportContext context = ReportOptionsStore::context(store_);
    std::vector<std::string> titles;
    for (const QString& title : ReportCaptions::columnTitles(context, report_)) titles.push_back(title.toStdString());
    // The label function captures this copy by value. It refers to neither the panel nor report_,
    // so a later setReport() cannot change the labels of a request already made.
    const Report report = report_;
    store_.analyst().analyse(analysisRequest(
        store_, report_, std::move(titles),
        [report](const ReportRow& row) { return ReportCaptions::label(row, report).toStdString(); },
        ReportCaptions::periodText(context, report_).toStdString()));
}

// Reads the whole state again each time instead of tracking what changed, so it can be called
// after any signal and in any order.
void AnalysisPanel::refresh() {
    if (!hasReport_) return;
    const ReportAnalyst& analyst = store_.analyst();
    // The selection is set to index 0 on each refresh, since this pane is the analysis side of the
    // switch.
    modes_->setProps({{trc("Analysis", "report"), trc("Chat", "report")}, 0, true});
    coverage_->setText(AnalysisPanelModel::coverage(ReportOptionsStore::context(store_), report_));
    iconHelp(close_, kelvo::tr("Close"));

    const std::optional<ReportNote> note = reportNote(store_.workspace(), report_);
    // The state depends on the report, on the key of the running analysis and on whether a note
    // exists, so an analysis running elsewhere can be told apart from one of this report.
    const AnalysisPanelModel::State state = AnalysisPanelModel::state(report_, analyst.runningKey(), note.has_value());
    running_->setVisible(state == AnalysisPanelModel::State::running);
    firstRun_->setVisible(state == AnalysisPanelModel::State::firstRun);
    noteView_->setVisible(state == AnalysisPanelModel::State::note);

    const std::string drafter = analyst.drafterName();
    // Only the view on show gets its texts. The others may hold old ones while hidden, which does
    // no harm because a view becomes visible only through this method, which fills it in the same
    // pass.
    switch (state) {
    case AnalysisPanelModel::State::running:
        reading_->setText(kelvo::tr("%@ is reading the report…", drafter));
        break;
    case AnalysisPanelModel::State::firstRun: {
        analyseButton_->setProps({AnalysisPanelModel::analyseTitle(drafter), QStringLiteral("sparkles")});
        switch_->setProps({AnalysisPanelModel::switchTitle(analyst.backend()), std::nullopt, false, Theme::system(11),
                           ColorRole::accentText});
        // Looked up by the report's key, so the failure of another report's analysis does not
        // appear here.
        const std::optional<std::string> failure = analyst.failure(report_.key());
        failure_->setText(failure ? QString::fromStdString(*failure) : QString());
        failure_->setVisible(failure.has_value());
        std::optional<std::string> provider;
        // The provider stays unnamed and the key counts as present unless the api backend is
        // chosen with a model that resolves to a saved provider.
        bool withKey = true;
        if (analyst.backend() == AgentBackend::api && !analyst.model().empty())
            if (const auto selection = AIProviderStore::shared().resolve(analyst.model())) {
                provider = selection->first.name;
                // A provider saved without a key keeps no hint of one.
                withKey = !selection->first.keyHint.empty();
            }
        sent_->setText(AnalysisPanelModel::whatsSent(analyst.backend(), drafter, provider, withKey));
        break;
    }
    case AnalysisPanelModel::State::note:
        // The state must be note only when a note was found above, since *note is read without a
        // test of its own. The editor also gets the report's current figures along with the text.
        editor_->setNote(*note, report_.figures());
        // The switch takes its position from the saved note, so it follows changes to the flag
        // made elsewhere too.
        include_->setProps({QString::fromUtf8(textKey("Include in export")), note->includeInExport});
        break;
    }
}

void AnalysisPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Leaves the outermost pixel column on the leading edge unpainted for the split's line. In a
    // pane 300 wide the fill covers columns 1 to 299 from left to right, and 0 to 298 from right
    // to left.
    const QRect inside = layoutDirection() == Qt::LeftToRight ? rect().adjusted(1, 0, 0, 0) : rect().adjusted(0, 0, -1, 0);
    painter.fillRect(inside, Theme::color(ColorRole::bgSurface));
}

} // namespace kelvo
