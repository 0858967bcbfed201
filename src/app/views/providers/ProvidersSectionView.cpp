/*
 * Builds two blocks of the settings page: the list of AI apps and key providers with the default
 * model pickers, and the table of this month's usage. Both views work alike: they read their
 * stores through the functions of the ProvidersSection model, turn the plain rows they get back
 * into widgets, and hold no copy of the data. A change signal from a store queues one rebuild for
 * the next turn of the event loop, and the rebuild swaps the whole content while keyboard focus is
 * handed to the same place. User actions go the other way: buttons ask the store to open a sheet,
 * and the pickers write straight to the chat or the report analyst.
 */
#include "app/views/providers/ProvidersSectionView.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/services/ReportAnalyst.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FittingLine.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/providers/ProviderParts.h"
#include "app/views/providers/model/ProvidersSection.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

using namespace ProviderParts;
namespace Section = ProvidersSection;

// Shared by the whole process, not held per view. While it is empty, programFound asks the chat
// instead.
std::function<bool(int)> programFinder;

// Decides whether a program counts as installed. A finder that is set replaces the chat's own
// lookup completely, so its false is final and the chat is not asked as well. The rows and the
// picker options both go through here, so they agree on what is installed.
bool programFound(const AgentChat& chat, AgentBackend backend) {
    if (programFinder) return programFinder(static_cast<int>(backend));
    return chat.executable(backend).has_value();
}

// Runs later, from a click, so callers capture their own copy of the opening. Its kind and
// provider may both be empty, as for the general Add button, and the step tells the sheet where to
// start.
void openSheet(AppStore& store, const Section::SheetOpening& opening) {
    store.setSheet(EditorSheet(sheets::AIProvider{opening.kind, opening.provider, opening.step}));
}

// A row's button, called by the row's title as well: every row has its Edit or Add key.
HeaderButton* secondary(const QString& key, std::optional<QString> symbol, const std::string& name, const QString& row,
                        QWidget* parent) {
    auto* button = new HeaderButton(HeaderButton::Kind::secondary, parent);
    button->setObjectName(QString::fromStdString(name));
    button->setHeaderCompact(false);
    // The button receives the text key itself while trKit resolves the key for the name only.
    // Callers therefore pass textKey(...) and not an already translated text.
    button->setProps({key, std::move(symbol)});
    nameByRow(button, trKit(key.toStdString()), row);
    return button;
}

// A green state dot followed by a text.
QWidget* status(const QString& shown, QWidget* parent, ColorRole dot = ColorRole::positive) {
    // Just the dot takes the given colour; the text stays secondary. A failed connection passes
    // the negative role, so its words have to carry the meaning too.
    auto* box = new QWidget(parent);
    auto* line = row(box, 6);
    line->addWidget(new Dot(dot, 7, box), 0, Qt::AlignVCenter);
    // A state is one or two words, shown whole: the row moves it under the name to make room.
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, box);
    label->setText(shown);
    line->addWidget(label);
    return box;
}

// A key row's detail line: where it does not fit, the address is shortened in its middle and the
// key and the models stay in view. The address is plain text, so the cut never splits the
// isolate around it, as a cut of the whole right-to-left line could.
class KeyDetailLine : public TextLabel {
public:
    // Starts with the whole text because no final width is known yet. sectionRow reads the size
    // hint right after construction and so measures the unshortened line. The text comes from
    // detail_, since the parameter has already been moved from.
    KeyDetailLine(Section::Row::KeyDetail detail, const QFont& font, QWidget* parent)
        : TextLabel(font, ColorRole::textTertiary, parent), detail_(std::move(detail)) {
        // The fallback for when shortening the address is not enough: the label then cuts the end
        // of the line.
        setElide(Qt::ElideRight);
        setText(detail_.shown(detail_.host));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        TextLabel::resizeEvent(event);
        // Fits again from the stored detail and not from the text now shown, so an address
        // shortened in a narrow window comes back whole when the window widens.
        setText(fitted());
    }

private:
    [[nodiscard]] QString fitted() const {
        const QString whole = detail_.shown(detail_.host);
        const int wholeWidth = Painting::textWidth(font(), whole);
        // An empty address leaves nothing to shorten, so the whole line is returned and the
        // label's own cut at the end takes over.
        if (detail_.host.isEmpty() || wholeWidth <= width()) return whole;
        // The width of everything except the address, which has to stay whole. For example, with a
        // whole line of 300 pixels, an address of 120 and a label of 250, the rest is 180 and the
        // address gets 250 - 180 - 2 = 68 pixels. The 2 pixels are slack, so that the joined line
        // still fits when its measured width differs slightly from the sum of its parts.
        const int rest = wholeWidth - Painting::textWidth(font(), detail_.host);
        const QString host = QFontMetrics(font()).elidedText(detail_.host, Qt::ElideMiddle, width() - rest - 2);
        // With no room even for a shortened address the whole line is cut at its end.
        return host.isEmpty() ? whole : detail_.shown(host);
    }

    Section::Row::KeyDetail detail_;
};

// Queues one rebuild on the next turn, however many changes come now.
void queue(QObject* owner, bool& queued, std::function<void()> rebuild) {
    // Three signals in one turn find the flag false, true and true, so just the first one starts a
    // timer. The rebuild reads the stores when it runs and so covers all three.
    if (queued) return;
    queued = true;
    // The lambda keeps a reference to the caller's flag, so the flag must live as long as `owner`;
    // both callers pass a member of the view that is the owner. With the owner as context, Qt
    // drops the call if the view is destroyed first.
    QTimer::singleShot(0, owner, [&queued, rebuild = std::move(rebuild)] {
        // Cleared before the rebuild, so that a change signalled while rebuilding queues another
        // turn and is not lost.
        queued = false;
        rebuild();
    });
}

// Lays out `fresh`, the content built anew, in `layout` for `old`, which goes: the keys in the
// old content go first to the same place in the new one.
void putInPlace(QPointer<QWidget> old, QWidget* fresh, QVBoxLayout* layout) {
    // On the first build `old` is null, and the new content is simply added. Otherwise the new
    // content must be in the layout before focus is handed over to it.
    layout->addWidget(fresh);
    if (old) layout->removeWidget(old);
    // Must come before the old content is hidden: Qt takes focus away from a widget that is being
    // hidden, and there would be no place left to hand over.
    FocusPlace::handOver(old, fresh);
    if (old) {
        // Deletion waits for the event loop, and a widget taken out of its layout is still a
        // visible child of the view. Hiding it keeps it from being painted with the new content
        // until then.
        old->hide();
        old->deleteLater();
    }
}

// Turns one row of the model into a widget. Headings and the "add another" link return early; the
// other kinds share a tile, a title line and a detail line, and differ in what stands at their
// end. The model must carry what its kind needs: `primary` for the link, for suggested and
// placeholder rows and for a provider without a price, `edit` for provider and local rows, and
// `spending` for a provider with a price.
QWidget* sectionRow(AppStore& store, const Section::Row& model, QWidget* parent) {
    using Kind = Section::Row::Kind;
    if (model.kind == Kind::group) {
        auto* header = new Box({ColorRole::bgSidebar, 1, ColorRole::borderSubtle, 1, 0, true}, parent);
        auto* line = column(header, 0);
        line->setContentsMargins(16, 8, 16, 8);
        line->addWidget(text(model.title, Theme::system(10.5, QFont::DemiBold), ColorRole::textTertiary, false, header));
        return header;
    }
    if (model.kind == Kind::anotherLink) {
        auto* box = new Box({ColorRole::bgSurface, 0, ColorRole::borderSubtle, 1, 0, true}, parent);
        auto* line = column(box, 0);
        line->setContentsMargins(16, 11, 16, 11);
        auto* link = new LinkButton(box);
        link->setObjectName(QString::fromStdString(model.name));
        link->setTitle(QStringLiteral("+ ") + model.title);
        // Copied, because the row models live only as long as the loop in buildSection, while the
        // click comes long after it. The other handlers below copy their opening or address for
        // the same reason.
        const Section::SheetOpening opening = *model.primary;
        link->onClick = [&store, opening] { openSheet(store, opening); };
        line->addWidget(link, 0, Qt::AlignLeading);
        return box;
    }
    auto* box = new Box({ColorRole::bgSurface, 0, ColorRole::borderSubtle, 1, 0, true}, parent);
    box->setObjectName(QString::fromStdString(model.name));
    auto* line = row(box, 12);
    line->setContentsMargins(16, 10, 16, 10);
    line->addWidget(new SymbolTile(model.symbol, model.tint.role, model.tint.claudeOrange, box), 0, Qt::AlignVCenter);
    auto* texts = new QWidget(box);
    auto* textColumn = column(texts, 2);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    TextLabel* title = text(model.title, Theme::uiMedium(), ColorRole::textPrimary, false, texts);
    // Cut only where even a line of its own cannot hold it; the whole name stays at hand.
    title->setToolTip(model.title);
    titleLine->addWidget(title);
    // Adds up the width the title line needs in full, name and badge, for the choice of layout at
    // the end of this function.
    int titleWidth = title->sizeHint().width();
    if (model.badge) {
        auto* badge = new Badge(texts);
        badge->setProps({*model.badge, model.badgePositive ? ColorRole::positive : ColorRole::textSecondary,
                         model.badgePositive ? ColorRole::positiveSubtle : ColorRole::bgActive});
        // The pill keeps its whole word; a long name beside it is cut instead.
        badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        titleLine->addWidget(badge);
        titleWidth += titleLine->spacing() + badge->sizeHint().width();
    }
    titleLine->addStretch(1);
    textColumn->addLayout(titleLine);
    TextLabel* detail = nullptr;
    if (model.keyDetail) {
        // A key row gets the label that shortens just its address; other rows have a plain text,
        // cut by the label itself.
        detail = new KeyDetailLine(*model.keyDetail, Theme::system(11.5), texts);
        textColumn->addWidget(detail);
    } else {
        detail = text(model.detail, Theme::system(11.5), ColorRole::textTertiary, false, texts);
        // Cut in the middle, the line keeps its models in view; a right-to-left line is cut at
        // its end instead, since a middle cut can take the end of an isolated address with it
        // and turn the rest of the line around.
        detail->setElide(QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::ElideRight : Qt::ElideMiddle);
        textColumn->addWidget(detail);
    }

    // What the row says of its provider (spending, connection, readiness) stands beside the
    // name while the name fits whole beside it, else under the name; the buttons stay at the end.
    QWidget* state = nullptr;
    // Collected here and added last, outside the line that may wrap, so they keep their place when
    // the state moves under the name.
    std::vector<QWidget*> buttons;
    switch (model.kind) {
    case Kind::program:
        // A program has no sheet to edit it, so its row ends with its state alone: either ready,
        // or a link that opens the install address in the browser.
        if (model.installed) {
            state = status(kelvo::tr("Ready"), box);
        } else {
            auto* install = new LinkButton(box);
            install->setObjectName(QString::fromStdString(model.name + "-install"));
            install->setTitle(kelvo::tr("How to install"));
            nameByRow(install, kelvo::tr("How to install"), model.title);
            const QString address = model.installAddress;
            install->onClick = [address] { QDesktopServices::openUrl(QUrl(address)); };
            state = install;
        }
        break;
    case Kind::provider: {
        // Without a price no spending is shown, so a warning takes the place of both the spending
        // and the connection state. The row then has two buttons, first the one for the prices,
        // then Edit, and each opens the sheet with its own opening.
        if (model.noPrice) {
            state = new QWidget(box);
            state->setFixedWidth(200);
            auto* stateColumn = column(state, 3);
            stateColumn->addWidget(new SymbolText(QStringLiteral("exclamationmark.triangle"), kelvo::tr("No price yet"),
                                                  Theme::system(11.5, QFont::DemiBold), ColorRole::warning, false, state));
            stateColumn->addWidget(text(*model.noPrice, Theme::system(11), ColorRole::textTertiary, false, state));
            auto* prices = secondary(QString::fromUtf8(textKey("Add prices")), std::nullopt, model.name + "-prices",
                                     model.title, box);
            const Section::SheetOpening opening = *model.primary;
            prices->onClick = [&store, opening] { openSheet(store, opening); };
            buttons.push_back(prices);
        } else {
            auto* spending = new QWidget(box);
            // A usage bar needs a set length; a spending text alone takes only its own width and
            // leaves the rest to the detail line beside it.
            if (model.used) spending->setFixedWidth(150);
            else spending->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            auto* spendingColumn = column(spending, 5);
            spendingColumn->addWidget(new FiguredLabel(*model.spending, Theme::system(11.5), Theme::amount(11.5),
                                                       ColorRole::textSecondary, spending));
            // The usage bar is left out when the model gives no used share; the spending text then
            // stands alone.
            if (model.used) spendingColumn->addWidget(new UsageBar(*model.used, model.bar, 5, 0, spending));
            QWidget* connection = model.checkFailed
                                      ? status(kelvo::tr("Connection failed"), box, ColorRole::negative)
                                      : status(kelvo::tr("Connected"), box);
            connection->setObjectName(QString::fromStdString(model.name + "-status"));
            // In the narrowest room the connection goes under the spending in turn.
            state = new FittingLine(spending, connection, 8, box);
        }
        auto* edit =
            secondary(QString::fromUtf8(textKey("Edit")), std::nullopt, model.name + "-edit", model.title, box);
        const Section::SheetOpening opening = *model.edit;
        edit->onClick = [&store, opening] { openSheet(store, opening); };
        buttons.push_back(edit);
        break;
    }
    case Kind::suggested:
    case Kind::placeholder: {
        // The two kinds differ in label and symbol only: a suggested row reads "Add key" with a
        // plus, a placeholder reads "Set up" without one. Both open the sheet through `primary`.
        auto* add =
            secondary(QString::fromUtf8(model.kind == Kind::suggested ? textKey("Add key") : textKey("Set up")),
                      model.kind == Kind::suggested ? std::optional<QString>(QStringLiteral("plus")) : std::nullopt,
                      model.name + "-add", model.title, box);
        const Section::SheetOpening opening = *model.primary;
        add->onClick = [&store, opening] { openSheet(store, opening); };
        buttons.push_back(add);
        break;
    }
    case Kind::local: {
        auto* edit =
            secondary(QString::fromUtf8(textKey("Edit")), std::nullopt, model.name + "-edit", model.title, box);
        const Section::SheetOpening opening = *model.edit;
        edit->onClick = [&store, opening] { openSheet(store, opening); };
        buttons.push_back(edit);
        break;
    }
    // Group and link rows have returned above. A kind without a case here gets neither state nor
    // buttons, and its texts take the full width.
    default: break;
    }
    if (state) {
        state->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // The detail line may be shortened beside the state, but not to a few letters.
        constexpr int detailLeast = 200;
        // The least width the texts accept before the state has to leave their line. With a name
        // of 120, a gap of 8 and a badge of 40, the title needs 168. A detail line of 320 counts
        // as 200, so the result is 200; a detail line of 90 gives 168, since the title then
        // decides.
        const int least = std::max(titleWidth, std::min(detail->sizeHint().width(), detailLeast));
        line->addWidget(new FittingLine(texts, state, 12, least, box), 1);
    } else {
        line->addWidget(texts, 1);
    }
    // Added without a stretch, so spare width goes to the texts before them.
    for (QWidget* button : buttons) line->addWidget(button);
    return box;
}

// One row of a settings box: the title and hint at the leading side, the control at the trailing.
QWidget* settingRow(const QString& title, const QString& hint, QWidget* control, bool last, QWidget* parent) {
    // The last row passes no border colour, so no dividing line is drawn under it.
    auto* box = new Box({ColorRole::bgSurface, 0, last ? std::nullopt : std::optional<ColorRole>(ColorRole::borderSubtle), 1, 0, true},
                        parent);
    auto* line = row(box, 16);
    line->setContentsMargins(16, 11, 16, 11);
    auto* texts = new QWidget(box);
    auto* textColumn = column(texts, 2);
    TextLabel* titleLabel = text(title, Theme::ui(), ColorRole::textPrimary, false, texts);
    textColumn->addWidget(titleLabel);
    textColumn->addWidget(text(hint, Theme::uiSmall(), ColorRole::textTertiary, true, texts));
    line->addWidget(texts, 1);
    line->addWidget(control, 0, Qt::AlignVCenter);
    // The control is called by the row's title, its choice its value.
    nameByLabel(titleLabel, control);
    return box;
}

// Passed to Section::usage as its way to name a month. The moment is first turned into a local
// day, so close to midnight at the end of a month the name follows the user's calendar and not
// UTC. The pattern LLLL is the month name in its standalone form, which some languages spell
// differently from the form used beside a day.
QString monthName(double moment) {
    const LocalDate day = LocalDate::fromInstant(moment, DateCalendar::current);
    return QString::fromStdString(Format::date(day, "LLLL", true));
}

} // namespace

QWidget* settingsSectionTitle(const QString& title, const QString& subtitle, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* layout = column(block, 2);
    layout->addWidget(text(title, Theme::system(14, QFont::DemiBold), ColorRole::textPrimary, false, block));
    // An empty subtitle adds no label, so no gap is left under the title.
    if (!subtitle.isEmpty()) layout->addWidget(text(subtitle, Theme::uiSmall(), ColorRole::textTertiary, true, block));
    return block;
}

// An empty function brings back the chat's own lookup. The setter starts no rebuild, so views
// already on screen show the new answers only after their next change signal.
void ChatModelsView::setProgramFinder(std::function<bool(int)> finder) { programFinder = std::move(finder); }

// The first content is built at once, so the view is not empty when shown; later builds go through
// the queue. The queue also matters for the pickers: a pick may signal a change at once, and
// rebuilding on the next turn keeps the picker from being replaced while its own handler is still
// running.
ChatModelsView::ChatModelsView(AppStore& store, AgentChat& chat, AIProviderStore& providers, QWidget* parent)
    : QWidget(parent), store_(store), chat_(chat), providers_(providers), layout_(column(this, 0)) {
    setObjectName(QStringLiteral("chatModels"));
    const auto later = [this] { queue(this, queued_, [this] { rebuild(); }); };
    connect(&providers_, &AIProviderStore::providersChanged, this, later);
    connect(&providers_, &AIProviderStore::logChanged, this, later);
    connect(&chat_, &AgentChat::settingsChanged, this, later);
    connect(&store_.analyst(), &ReportAnalyst::backendChanged, this, later);
    connect(&store_.analyst(), &ReportAnalyst::modelChanged, this, later);
    rebuild();
}

// Builds everything anew instead of updating single rows. Widgets inside the content are therefore
// short-lived, and nothing outside should keep a pointer to them.
void ChatModelsView::rebuild() {
    const QPointer<QWidget> old = content_;
    content_ = new QWidget(this);
    auto* stack = column(content_, 24);
    stack->addWidget(buildSection());
    stack->addWidget(buildDefaults());
    stack->addWidget(buildPrivacyNote());
    putInPlace(old, content_, layout_);
}

QWidget* ChatModelsView::buildSection() {
    // Made without a parent; rebuild adds it to its stack at once, and the layout then gives it
    // the content as parent, which owns it from there on.
    auto* section = new QWidget;
    auto* layout = column(section, 10);
    auto* head = new QHBoxLayout;
    head->addWidget(settingsSectionTitle(kelvo::tr("AI for the chat"),
                                         kelvo::tr("Use an AI app already signed in on this computer, or your own API "
                                                   "key. You can switch any time from the chat."),
                                         section),
                    1, Qt::AlignBottom);
    auto* add =
        secondary(QString::fromUtf8(textKey("Add AI provider")), QStringLiteral("plus"), "addProvider", {}, section);
    // The handler captures the store and not the view, as the button it belongs to is replaced at
    // each rebuild.
    AppStore* store = &store_;
    add->onClick = [store] { openSheet(*store, {std::nullopt, std::nullopt, 2}); };
    head->addWidget(add, 0, Qt::AlignBottom);
    layout->addLayout(head);
    auto* box = new Box({ColorRole::bgSurface, 1, ColorRole::border, 1, 8});
    box->setObjectName(QStringLiteral("providersBox"));
    auto* rows = column(box, 0);
    rows->setContentsMargins(1, 1, 1, 1);
    const AgentChat& chat = chat_;
    // The time is read once per build and passed in, so all rows are worked out for the same
    // moment.
    for (const Section::Row& model : Section::rows(providers_.providers(), providers_.log(), Clock::now(),
                                                   [&chat](AgentBackend backend) { return programFound(chat, backend); }))
        rows->addWidget(sectionRow(store_, model, box));
    layout->addWidget(box);
    return section;
}

QWidget* ChatModelsView::buildDefaults() {
    auto* box = new Box({ColorRole::bgSurface, 1, ColorRole::border, 1, 8});
    box->setObjectName(QStringLiteral("defaultModels"));
    auto* rows = column(box, 0);
    rows->setContentsMargins(1, 1, 1, 1);
    const AgentChat& chat = chat_;
    // One list serves both pickers. It is built from the same installed check as the rows above,
    // so a newly found program appears in both places after the same rebuild.
    const auto options = selectOptions(Section::choiceOptions(providers_.choices(), [&chat](AgentBackend backend) {
        return programFound(chat, backend);
    }));
    const auto picker = [&](const char* name, const Section::Choice& shown) {
        auto* select = new ASelect(box);
        select->setObjectName(QString::fromUtf8(name));
        ASelect::Props props;
        props.options = options;
        // The choice travels through the picker as a string: value() writes it here and
        // fromValue() reads it back in onPick. The two must stay in step, or a pick is dropped
        // without a message.
        props.selection = shown.value();
        props.placeholder = QString::fromUtf8(textKey("Choose…"));
        props.listWidth = 260;
        select->setProps(props);
        select->setFixedWidth(240);
        return select;
    };
    auto* chatPicker = picker("newChatModel", Section::shownChoice(chat_.backend(), chat_.model()));
    AgentChat* agent = &chat_;
    chatPicker->onPick = selectPick<QString>([agent](const QString& value) {
        const std::optional<Section::Choice> choice = Section::Choice::fromValue(value);
        // A value that cannot be read as a choice changes nothing, and the setting stays as it
        // was.
        if (!choice) return;
        agent->setBackend(choice->backend);
        // The model is set only for a provider reached by key. Picking a program changes the
        // backend alone and leaves the chat's model as it is, unlike the analysis picker below,
        // which sets both in every case.
        if (choice->backend == AgentBackend::api) agent->setModel(choice->model);
    });
    rows->addWidget(settingRow(kelvo::tr("Model for new chats"), kelvo::tr("Change it for one chat at the bottom of the chat"),
                               chatPicker, false, box));
    ReportAnalyst* analyst = &store_.analyst();
    auto* analysisPicker = picker("analysisModel", Section::shownChoice(analyst->backend(), analyst->model()));
    analysisPicker->onPick = selectPick<QString>([analyst](const QString& value) {
        const std::optional<Section::Choice> choice = Section::Choice::fromValue(value);
        if (!choice) return;
        // Two setters, and both of their signals are connected to the rebuild. The queue turns
        // them into a single one.
        analyst->setBackend(choice->backend);
        analyst->setModel(choice->model);
    });
    rows->addWidget(settingRow(kelvo::tr("Model for report analysis"), kelvo::tr("Explains reports and finds what changed"),
                               analysisPicker, true, box));
    return box;
}

QWidget* ChatModelsView::buildPrivacyNote() {
    auto* note = new Box({ColorRole::bgSurface, 1, ColorRole::border, 1, 8});
    note->setObjectName(QStringLiteral("privacyNote"));
    auto* layout = column(note, 0);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(new SymbolText(QStringLiteral("checkmark.shield"),
                                     kelvo::tr("With an API key, what the chat reads from your books goes to that "
                                               "provider, as with any AI app. Keys stay in this computer’s keyring: "
                                               "never in the books file, never in backups, never shown to agents. "
                                               "Hidden accounts stay hidden."),
                                     Theme::uiSmall(), ColorRole::textSecondary, true, note));
    return note;
}

// The usage summary.

UsageSummaryView::UsageSummaryView(AppStore& store, AgentChat& chat, AIProviderStore& providers, QWidget* parent)
    : QWidget(parent), store_(store), chat_(chat), providers_(providers), layout_(column(this, 0)) {
    setObjectName(QStringLiteral("usageSummary"));
    // The connections below match what rebuild reads: providers and log, the limits of the apps,
    // and the workspace with its history. A new source read there needs its signal connected here,
    // or the summary goes stale.
    const auto later = [this] { queue(this, queued_, [this] { rebuild(); }); };
    connect(&providers_, &AIProviderStore::providersChanged, this, later);
    connect(&providers_, &AIProviderStore::logChanged, this, later);
    connect(&chat_, &AgentChat::limitsChanged, this, later);
    connect(&store_, &AppStore::workspaceChanged, this, later);
    rebuild();
}

void UsageSummaryView::rebuild() {
    const QPointer<QWidget> old = content_;
    // All figures are worked out here in one go, before any widget is made; the rest of the
    // function only lays them out.
    const Section::Usage usage = Section::usage(providers_.providers(), providers_.log(), store_.workspace().history,
                                                chat_.limitsByApp(), Clock::now(), monthName);
    content_ = new QWidget(this);
    auto* stack = column(content_, 10);
    stack->addWidget(settingsSectionTitle(kelvo::tr("Usage this month"), usage.subtitle, content_));
    auto* card = new Box({ColorRole::bgSurface, 1, ColorRole::border, 1, 8});
    auto* cardColumn = column(card, 0);
    cardColumn->setContentsMargins(1, 1, 1, 1);
    auto* tiles = new Box({ColorRole::bgSurface, 0, ColorRole::borderSubtle, 1, 0, true}, card);
    auto* tileRow = row(tiles, 0);
    for (std::size_t i = 0; i < usage.tiles.size(); ++i) {
        const Section::Usage::Tile& tile = usage.tiles[i];
        auto* box = new QWidget(tiles);
        auto* tileColumn = column(box, 4);
        tileColumn->setContentsMargins(16, 14, 16, 14);
        // Titles and notes wrap: four tiles share a narrow settings page when the chat is open.
        tileColumn->addWidget(text(tile.title, Theme::system(11.5), ColorRole::textTertiary, true, box));
        tileColumn->addWidget(text(tile.value, Theme::system(tile.small ? 14 : 20, QFont::DemiBold), ColorRole::textPrimary,
                                   false, box));
        tileColumn->addWidget(text(tile.note, Theme::system(11.5), ColorRole::textSecondary, true, box));
        // Notes may wrap to different heights, so the spare height goes under the text and the
        // tiles stay aligned at their top.
        tileColumn->addStretch(1);
        tileRow->addWidget(box, 1);
        // A divider goes between tiles and not after the last one, so four tiles get three. Adding
        // to i, instead of subtracting from the unsigned size, keeps the test right for an empty
        // list as well.
        if (i + 1 < usage.tiles.size()) {
            auto* divider = new Box({ColorRole::border, 1, std::nullopt, 0, 0}, tiles);
            divider->setFixedWidth(1);
            tileRow->addWidget(divider);
        }
    }
    cardColumn->addWidget(tiles);
    auto* header = new Box({ColorRole::bgSidebar, 1, ColorRole::borderSubtle, 1, 0, true}, card);
    auto* headerLine = row(header, 0);
    headerLine->setContentsMargins(16, 8, 16, 8);
    const QFont caps = Theme::system(10, QFont::DemiBold);
    headerLine->addWidget(text(kelvo::tr("BY PROVIDER"), caps, ColorRole::textTertiary, false, header), 1);
    auto* messagesCaption = text(kelvo::tr("MESSAGES"), caps, ColorRole::textTertiary, false, header);
    // The caption widths of 90 and 200 and the side margins of 16 are repeated in the rows below.
    // Change them together, or the figures no longer stand under their captions.
    messagesCaption->setFixedWidth(90);
    messagesCaption->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    headerLine->addWidget(messagesCaption);
    auto* monthCaption = text(kelvo::tr("THIS MONTH"), caps, ColorRole::textTertiary, false, header);
    monthCaption->setFixedWidth(200);
    monthCaption->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    headerLine->addWidget(monthCaption);
    cardColumn->addWidget(header);
    for (const Section::Usage::TableRow& model : usage.rows) {
        auto* line = new Box({ColorRole::bgSurface, 0, ColorRole::borderSubtle, 1, 0, true}, card);
        auto* lineRow = row(line, 0);
        lineRow->setContentsMargins(16, 10, 16, 10);
        auto* name = new QWidget(line);
        auto* nameRow = row(name, 8);
        nameRow->addWidget(new Dot(model.dot.role, 7, name, model.dot.claudeOrange), 0, Qt::AlignVCenter);
        auto* names = new QWidget(name);
        auto* namesColumn = column(names, 1);
        namesColumn->addWidget(text(model.title, Theme::uiMedium(), ColorRole::textPrimary, false, names));
        namesColumn->addWidget(text(model.sub, Theme::system(11), ColorRole::textTertiary, false, names));
        nameRow->addWidget(names, 1);
        lineRow->addWidget(name, 1);
        // Formatted through L10n and not by Qt, so the count follows the app's own number format.
        auto* count = text(QString::fromStdString(L10n::number(model.messages)), Theme::amount(12),
                           ColorRole::textSecondary, false, line);
        count->setFixedWidth(90);
        count->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        lineRow->addWidget(count);
        auto* amount = new QWidget(line);
        amount->setFixedWidth(200);
        auto* amountColumn = column(amount, 5);
        auto* shown = new FiguredLabel(model.amount, Theme::system(12, QFont::Medium), Theme::amount(12, QFont::Medium),
                                       ColorRole::textPrimary, amount);
        shown->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        amountColumn->addWidget(shown);
        // The bar and the note are independent: a row may show both, one or neither under its
        // amount, and its height follows.
        if (model.used) {
            auto* bar = new UsageBar(*model.used, model.bar, 5, 4, amount);
            // Narrower than its column of 200, so the bar is aligned to the trailing edge to end
            // where the amount above it ends.
            bar->setFixedWidth(140);
            amountColumn->addWidget(bar, 0, Qt::AlignTrailing);
        }
        if (model.note) {
            auto* note = text(*model.note, Theme::system(11), ColorRole::warning, false, amount);
            note->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            amountColumn->addWidget(note);
        }
        lineRow->addWidget(amount);
        cardColumn->addWidget(line);
    }
    // The model decides when this text is needed, by leaving it empty or not. The line is added
    // after the rows and does not replace them.
    if (!usage.emptyNote.isEmpty()) {
        auto* empty = new Box({ColorRole::bgSurface, 0, ColorRole::borderSubtle, 1, 0, true}, card);
        auto* emptyColumn = column(empty, 0);
        emptyColumn->setContentsMargins(16, 14, 16, 14);
        auto* note = text(usage.emptyNote, Theme::uiSmall(), ColorRole::textTertiary, true, empty);
        note->setObjectName(QStringLiteral("usageEmpty"));
        emptyColumn->addWidget(note);
        cardColumn->addWidget(empty);
    }
    stack->addWidget(card);
    stack->addWidget(text(kelvo::tr("Costs are counted by Kelvo from what each provider reports for every message. "
                                    "Your provider’s bill is the final word."),
                          Theme::system(11.5), ColorRole::textTertiary, true, content_));
    putInPlace(old, content_, layout_);
}

} // namespace kelvo

#include "moc_ProvidersSectionView.cpp"
