/*
 * Builds the sheet that adds or edits an AI provider in three steps: pick a kind, fill in the
 * connection, choose and price the models. One form state in host_ is shared by all of it: the
 * fields' handlers change it through edit() and editor(), and the callbacks given to bind() and
 * onRefresh() bring it back into the widgets. A connection check runs off the thread and returns
 * through the same edit path. A save may also answer later; saving_ marks the wait, and the sheet
 * closes only when no problem is reported.
 */
#include "app/views/providers/ProviderSheetView.h"

#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include <QPointer>
#include <QVBoxLayout>
#include <memory>
#include <numeric>
#include <utility>

#include "app/ai/AIProviderStore.h"
#include "app/ai/OffThread.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/Spinner.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/providers/ProviderParts.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/provider/AIClient.h"
#include "core/provider/ProviderURL.h"

namespace kelvo {

namespace {

using namespace ProviderParts;
using ProviderSheet::State;
using Host = FormHost<State>;

// The form state keeps UTF-8 std::string while the widgets use QString. Text crosses here on its
// way to the screen and through toStdString() on its way back.
QString q(const std::string& text) { return QString::fromStdString(text); }

LinkButton* link(const QString& title, const char* name, QWidget* parent) {
    auto* button = new LinkButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setTitle(title);
    return button;
}

// A field of the form, made once; `mono` for what is code (an address, a header).
TextField* field(const QString& name, bool mono, QWidget* parent) {
    auto* input = new TextField(parent);
    input->setObjectName(name);
    if (mono) input->editor()->setFont(Theme::amount(12.5));
    return input;
}

// A price's or the limit's field: the kit's number field, which marks a text the number reader
// refuses and keeps Save off while it does.
NumberField* numberField(const QString& name, QWidget* parent) {
    auto* input = new NumberField(parent);
    input->setObjectName(name);
    return input;
}

// What a field of words shows.
TextField::Props shown(const std::string& text, const char* placeholder) {
    return {q(text), QString::fromUtf8(placeholder)};
}

// The models step's last part: only the step after the connection.
bool onModels(const State& state) { return state.step != 1 && state.step != 2; }

// One kind of the grid: its title with its symbol and its tagline, chosen with the accent.
class KindCard : public TappableRow {
public:
    KindCard(AIProviderKind kind, QWidget* parent) : TappableRow(parent) {
        setObjectName(q("providerKind-" + std::string(enumName(kind))));
        auto* layout = column(this, 5);
        layout->setContentsMargins(12, 12, 12, 12);
        auto* title = new SymbolText(q(std::string(ProviderKinds::symbol(kind))), ProviderSheet::kindTitle(kind),
                                     Theme::uiMedium(), ColorRole::textPrimary, false, this);
        // The labels cover most of the card. Without this they would be what the mouse finds, and
        // the hover and the click would not go straight to the row. The tagline below needs the
        // same.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(title);
        auto* tagline = ProviderParts::text(ProviderSheet::kindTagline(kind), Theme::system(11), ColorRole::textTertiary, false, this);
        tagline->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(tagline);
        // A screen reader reads the card as its title and tagline say it.
        setAccessibleName(ProviderSheet::kindTitle(kind));
        setAccessibleDescription(ProviderSheet::kindTagline(kind));
        // An explicit minimum replaces the one worked out from the texts. The grid's columns can
        // then shrink and stay equally wide, where a long tagline would otherwise widen its own
        // column.
        setMinimumWidth(10);
        Painting::followTheme(this);
    }
    [[nodiscard]] bool chosen() const { return chosen_; }
    // Called on every refresh of the form, so an unchanged choice returns before any repaint. The
    // flag is kept here for paintEvent() and for chosen(), which the grid's ChoiceGroup asks; the
    // base row is told separately through setSelected().
    void setChosen(bool chosen) {
        if (chosen == chosen_) return;
        chosen_ = chosen;
        setSelected(chosen);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 9, Theme::color(chosen_ ? ColorRole::bgSidebar : ColorRole::bgSurface),
                             Theme::color(chosen_ ? ColorRole::accentMark : ColorRole::border), chosen_ ? 1.5 : 1);
    }

private:
    bool chosen_ = false;
};

TextLabel* note(const QString& shown, QWidget* parent) {
    return text(shown, Theme::uiSmall(), ColorRole::textTertiary, true, parent);
}

// Where a check's result card shows. The card is made again only when the result, or what its
// words and fixes are worked out from, changes; never for a key typed in another field.
class CheckResultSlot : public QWidget {
public:
    CheckResultSlot(std::function<void(ProviderSheet::Fix)> onFix, QWidget* parent)
        : QWidget(parent), onFix_(std::move(onFix)), layout_(column(this, 0)) {
        // Hidden until there is a result, so an empty slot takes no room in the step's column.
        hide();
    }
    // Shows the card of `result` checked on `provider`, or none; the new card when one was made.
    CheckResultView* showResult(const std::optional<AIConnectionCheck>& result, const AIProvider& provider) {
        // A snapshot of all the card depends on, compared with the one it was made from. Typing
        // the provider's name leaves it equal and the card stays, with the focus if one of its
        // fixes has it; one more letter in the address makes it differ. Null is returned both when
        // the card stays and when there is nothing to show, so a caller can take a non-null answer
        // as the sign of a new card.
        Shown now{result, provider.kind, provider.apiFormat(), provider.auth(), provider.baseURL};
        if (now == shown_) return nullptr;
        shown_ = std::move(now);
        if (card_) {
            // Later: the click that asked may come from one of the card's fixes.
            card_->hide();
            card_->deleteLater();
            // Cleared before the return for an empty result below, so a later call does not reach
            // for a card that is already on its way out.
            card_ = nullptr;
        }
        setVisible(result.has_value());
        if (!result) return nullptr;
        card_ = new CheckResultView(*result, provider, onFix_, this);
        layout_->addWidget(card_);
        // Shown now, not on the next turn, so its fixes take their place in the tab order at once.
        card_->show();
        return card_;
    }

private:
    // The inputs of the card's words and fixes, compared member by member. If describing a result
    // comes to depend on another field of the provider, that field belongs here too, or the card
    // keeps its old words when only that field changes.
    struct Shown {
        std::optional<AIConnectionCheck> result;
        AIProviderKind kind = AIProviderKind::custom;
        AIFormat format = AIFormat::openai;
        AIAuthStyle auth = AIAuthStyle::bearer;
        std::string baseURL;
        bool operator==(const Shown&) const = default;
    };
    std::function<void(ProviderSheet::Fix)> onFix_;
    QVBoxLayout* layout_;
    CheckResultView* card_ = nullptr;
    std::optional<Shown> shown_;
};

// One extra header of the advanced box: its name, its value and a remove button, by its place
// in the list.
class HeaderLine : public QWidget {
public:
    HeaderLine(Host& host, std::size_t index, QWidget* parent) : QWidget(parent) {
        auto* line = row(this, 8);
        const QString at = QString::number(index);
        // Reads the header by its place on every refresh. The list can be shorter than this line's
        // place when a header has just been removed and the line is not dropped yet; a place past
        // the end then reads as an empty header instead of reaching outside the vector.
        const auto header = [index](const State& s) {
            const auto& headers = s.draft.extraHeaders;
            return headers && index < headers->size() ? (*headers)[index] : AIHeader{};
        };
        auto* name = host.bind(field(QStringLiteral("headerName-") + at, true, this),
                               [header](const State& s) { return shown(header(s).name, textKey("Name")); });
        name->setFixedWidth(190);
        // Each of the two fields hands over its own part and gives nullopt for the other one, so
        // an edit of the name says nothing about the value, and the other way round.
        name->onEdited = host.editor([index](State& s, const QString& text) {
            ProviderSheet::setHeader(s, index, text.toStdString(), std::nullopt);
        });
        line->addWidget(name);
        auto* value = host.bind(field(QStringLiteral("headerValue-") + at, true, this),
                                [header](const State& s) { return shown(header(s).value, textKey("Value")); });
        value->onEdited = host.editor([index](State& s, const QString& text) {
            ProviderSheet::setHeader(s, index, std::nullopt, text.toStdString());
        });
        line->addWidget(value, 1);
        auto* remove = new SymbolButton(QStringLiteral("xmark"), 22, 11, Icons::Weight::regular, this);
        remove->setObjectName(QStringLiteral("headerRemove-") + at);
        remove->setRole(ColorRole::textTertiary);
        // The lines stand for places, not for particular headers. When the first of three headers
        // is removed, the list has places 0 and 1 left: the lines of those places show the texts
        // that moved up, and the line of place 2 is the one that goes.
        remove->onClick = host.editor([index](State& s) { ProviderSheet::removeHeader(s, index); });
        line->addWidget(remove);
        // Every line has the same controls: each is called by its line's number as well.
        const QString number = QString::number(index + 1);
        nameByRow(name, kelvo::tr("Name"), number);
        nameByRow(value, kelvo::tr("Value"), number);
        rowButtonHelp(remove, kelvo::tr("Remove"), number);
    }
};

// One row of the model table, made for a model id and kept while the model is listed: its tick
// and its two prices follow the form; what the check found of the model (title, badges, tools)
// is set by the table from the model as it is now.
class ModelRow : public Box {
public:
    // A fill opacity of 0 lets the table's own background show through, and the last value chooses
    // the bottom hairline that parts the rows instead of an outline around each. The host, the id
    // and the handlers stay the same for the row's life; what can change about the model comes
    // through showModel().
    ModelRow(Host& host, const std::string& id, QWidget* parent)
        : Box({ColorRole::bgSurface, 0, ColorRole::borderSubtle, 1, 0, true}, parent) {
        setObjectName(q("modelRow-" + id));
        auto* line = row(this, 10);
        line->setContentsMargins(12, 8, 12, 8);
        auto* check = host.bind(new Toggle(Toggle::Style::checkbox, this),
                                [id](const State& s) { return Toggle::Props{QString(), s.chosen.contains(id)}; });
        check->setObjectName(q("model-" + id));
        check_ = check;
        // The tick is kept in the state's chosen set under the model's id, not in the row. A row
        // that leaves the table and is made again later therefore finds its tick as it was.
        check->onToggle = host.editor([id](State& s, bool on) {
            if (on)
                s.chosen.insert(id);
            else
                s.chosen.erase(id);
        });
        line->addWidget(check, 0, Qt::AlignVCenter);
        auto* names = new QWidget(this);
        auto* namesColumn = column(names, 1);
        auto* titleLine = new QHBoxLayout;
        titleLine->setSpacing(6);
        title_ = text(QString(), Theme::uiMedium(), ColorRole::textPrimary, false, names);
        titleLine->addWidget(title_, 0);
        recommended_ = new Badge(names);
        recommended_->setProps({QString::fromUtf8(textKey("Recommended")), ColorRole::positive, ColorRole::positiveSubtle});
        titleLine->addWidget(recommended_);
        notOffered_ = text(kelvo::tr("Not offered"), Theme::system(10, QFont::DemiBold), ColorRole::warning, false, names);
        titleLine->addWidget(notOffered_);
        titleLine->addStretch(1);
        namesColumn->addLayout(titleLine);
        code_ = text(QString(), Theme::amount(11), ColorRole::textTertiary, false, names);
        namesColumn->addWidget(code_);
        line->addWidget(names, 1);
        // The effect covers the names only, so the tick and the price fields stay at full
        // strength. showModel() switches it on for a model that is not ticked and off for a ticked
        // one; the opacity itself never changes.
        dim_ = new QGraphicsOpacityEffect(names);
        dim_->setOpacity(0.6);
        names->setGraphicsEffect(dim_);
        // Each price is stored under the model's id with its side added: a model "m1" uses the
        // keys "m1|in" and "m1|out". The input side must come first, because showModel() names
        // priceFields_[0] as the input price and priceFields_[1] as the output price.
        for (const char* side : {"|in", "|out"}) {
            const std::string key = id + side;
            auto* price = new QWidget(this);
            auto* priceLine = row(price, 3);
            priceLine->addWidget(text(QStringLiteral("$"), Theme::uiSmall(), ColorRole::textTertiary, false, price));
            // The state holds the typed text, not a number, so a half-written price survives a
            // refresh unchanged. A model without an entry shows an empty field with the dash as
            // its placeholder, and the entry is made at the first edit.
            auto* input = host.bind(numberField(q("price-" + key), price), [key](const State& s) {
                const auto found = s.prices.find(key);
                return NumberField::Props{.text = q(found == s.prices.end() ? std::string() : found->second),
                                          .placeholder = QString::fromUtf8(textKey("—")),
                                          .negative = ProviderSheet::priceTakes.negative};
            });
            input->editor()->setFont(Theme::amount(12));
            input->setFixedSize(96, 28);
            input->onEdited = host.editor([key](State& s, const QString& text) { s.prices[key] = text.toStdString(); });
            priceLine->addWidget(input);
            priceFields_.push_back(input);
            line->addWidget(price);
            // The whole group of dollar sign and field is kept as well as the field, so that a
            // local provider's rows can hide both together.
            prices_.push_back(price);
        }
        auto* tools = new QWidget(this);
        // A fixed width, the same as the TOOLS caption of the table's header, keeps the column
        // straight whichever of the three answers below is showing. The two numbers have to change
        // together.
        tools->setFixedWidth(56);
        auto* toolsLine = row(tools, 0);
        untested_ = text(QStringLiteral("—"), Theme::system(11.5, QFont::Medium), ColorRole::textDisabled, false, tools);
        withTools_ = new SymbolText(QStringLiteral("checkmark.circle"), kelvo::tr("Yes"), Theme::system(11.5, QFont::Medium),
                                    ColorRole::positive, false, tools);
        withoutTools_ = new SymbolText(QStringLiteral("minus.circle"), kelvo::tr("No"), Theme::system(11.5, QFont::Medium),
                                       ColorRole::warning, false, tools);
        for (QWidget* each : {static_cast<QWidget*>(untested_), static_cast<QWidget*>(withTools_), static_cast<QWidget*>(withoutTools_)})
            toolsLine->addWidget(each);
        line->addWidget(tools);
    }

    // Shows what is known of `model` in the sheet's `state`.
    void showModel(const AIModel& model, const State& state) {
        title_->setText(q(model.title));
        // The tick and the prices are said with the model they are for.
        check_->setAccessibleName(q(model.title));
        priceFields_[0]->editor()->setAccessibleName(kelvo::tr("Input price · %@", q(model.title)));
        priceFields_[1]->editor()->setAccessibleName(kelvo::tr("Output price · %@", q(model.title)));
        // A provider of the custom kind never shows the badge, whatever the model says of itself.
        recommended_->setVisible(model.recommended && state.draft.kind != AIProviderKind::custom);
        // Only an explicit true marks the model. When nothing is known about its availability the
        // optional is empty, which differs from true, and no warning shows.
        notOffered_->setVisible(model.unavailable == std::optional<bool>(true));
        code_->setText(BidiText::joined({q(model.id), q(model.size.value_or(std::string()))}));
        dim_->setEnabled(!state.chosen.contains(model.id));
        const bool local = ProviderKinds::isLocal(state.draft.kind);
        for (QWidget* price : prices_) price->setVisible(!local);
        // Three answers share one place and exactly one of them shows: the dash while nothing is
        // known, Yes for true and No for false. Comparing with a filled optional keeps "unknown"
        // apart from "no", which a plain test of the value would mix up.
        untested_->setVisible(!model.tools);
        withTools_->setVisible(model.tools == std::optional<bool>(true));
        withoutTools_->setVisible(model.tools == std::optional<bool>(false));
    }

private:
    Toggle* check_ = nullptr;
    std::vector<TextField*> priceFields_; ///< the input price's, then the output price's
    TextLabel* title_;
    Badge* recommended_;
    TextLabel* notOffered_;
    TextLabel* code_;
    QGraphicsOpacityEffect* dim_;
    std::vector<QWidget*> prices_;
    TextLabel* untested_;
    SymbolText* withTools_;
    SymbolText* withoutTools_;
};

} // namespace

// The result card.

CheckResultView::CheckResultView(const AIConnectionCheck& check, const AIProvider& provider,
                                 std::function<void(ProviderSheet::Fix)> onFix, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("checkResult"));
    // Everything the card says comes from this one description of the check, so the title, the
    // detail, the system's words and the fixes always belong to the same outcome. It lives only as
    // long as the constructor; the handlers below copy what they need from it.
    const ProviderSheet::CheckDescription description = ProviderSheet::describe(check, provider);
    const QString outcome = ProviderSheet::spokenOutcome(description);
    // The title is reduced to plain speech for the name, while the buttons carry the longer spoken
    // outcome as their description.
    setAccessibleName(SpokenText::plain(description.title));
    auto* layout = column(this, 6);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(new SymbolText(description.symbol, description.title, Theme::system(12.5, QFont::DemiBold),
                                     static_cast<ColorRole>(description.role), true, this));
    if (description.detail) layout->addWidget(text(*description.detail, Theme::uiSmall(), ColorRole::textSecondary, true, this));
    if (description.systemText) {
        // The words of the system or the provider, as they came, under our own sentence.
        auto* said = text(*description.systemText, Theme::system(11), ColorRole::textTertiary, true, this);
        said->setObjectName(QStringLiteral("checkSystemText"));
        layout->addWidget(said);
    }
    if (!description.fixes.empty()) {
        auto* fixes = new QHBoxLayout;
        fixes->setSpacing(8);
        for (const auto& [title, fix] : description.fixes) {
            auto* button = new HeaderButton(HeaderButton::Kind::secondary, this);
            button->setObjectName(QStringLiteral("checkFix"));
            button->setHeaderCompact(false);
            // The title is translated already; the button shows a key without a translation as it is.
            button->setProps({title, std::nullopt});
            // Reached by Tab, a fix says the outcome it answers, as a toast's action does.
            button->setAccessibleDescription(outcome);
            // Both the callback and the fix are copied into the handler, since the loop's
            // variables are gone by the time of a click. The click usually starts a new check,
            // which takes this card off the screen; the slot deletes it later for that reason.
            button->onClick = [onFix, fix] { onFix(fix); };
            fixes->addWidget(button);
        }
        fixes->addStretch(1);
        layout->addLayout(fixes);
    }
    Painting::followTheme(this);
}

void CheckResultView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 9, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
}

// The sheet.

ProviderSheetView::ProviderSheetView(AppStore& store, ViewContext& context, AIProviderStore& providers,
                                     std::optional<AIProviderKind> kind, std::optional<AIProvider> existing, int step,
                                     std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), providers_(providers), close_(std::move(close)),
      host_(new Host(ProviderSheet::make(kind, std::move(existing), step, Format::state().locale), this)) {
    setObjectName(QStringLiteral("providerSheet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The three steps are made once; only the current one shows.
    auto* content = new QWidget;
    auto* steps = column(content, 14);
    QWidget* presets = buildPresets(content);
    QWidget* connection = buildConnection(content);
    QWidget* models = buildModels(content);
    // The lambda is mutable and its own step remembers what the last refresh showed. It starts at
    // 0, which is no step, so the first refresh moves no focus. After that, going from 2 to 3
    // sends the focus to the new step's first field, while a refresh caused by typing finds the
    // same number and leaves the focus where it is.
    host_->onRefresh(content, [this, presets, connection, models, step = 0]() mutable {
        const State& s = host_->form();
        presets->setVisible(s.step == 1);
        connection->setVisible(s.step == 2);
        models->setVisible(onModels(s));
        // Another step shows in place of the one before: the focus goes to its first field, as
        // a sheet opening puts it, once the step is laid out.
        if (step != 0 && step != s.step && OverlayLayer::holds(this))
            QTimer::singleShot(0, this, [this] { OverlayLayer::focusFirstField(this); });
        step = s.step;
    });
    steps->addWidget(presets);
    steps->addWidget(connection);
    steps->addWidget(models);
    auto* problem = new NoticeCard(content);
    problem->setObjectName(QStringLiteral("saveProblem"));
    // saveProblem_ belongs to the sheet and not to the form state, so a change of it alone
    // refreshes nothing: save() asks for the refresh itself. The card keeps its last words while
    // it is hidden. It shows on the connection and the models step, but not on the grid of kinds.
    host_->onRefresh(problem, [this, problem] {
        if (saveProblem_)
            problem->setProps({QStringLiteral("exclamationmark.triangle"), *saveProblem_, NoticeTone::warning, std::nullopt, std::nullopt});
        const bool shown = saveProblem_.has_value() && host_->form().step != 1;
        problem->setVisible(shown);
        // Said below the form's end: a Save that failed is brought into sight in a form that
        // scrolls, or the user sees nothing happen.
        if (shown) revealSoon(problem);
    });
    steps->addWidget(problem);
    steps->addStretch(1);

    // The footer is made before the scaffold, which takes it together with the content. The
    // shortcut below also needs it, as it presses the footer's buttons by their names.
    footer_ = buildFooter();
    scaffold_ = new SheetScaffold(content, footer_, this);
    // Title, subtitle and width follow the step, so one scaffold serves all three. The title
    // property takes a text key, while shownTitle takes words that are shown as they stand: a name
    // typed by the user must not be looked up as if it were a key.
    host_->bind(scaffold_, [](const State& s) {
        SheetScaffold::Props props;
        props.scrolls = true;
        if (s.step == 1) {
            props.title = QString::fromUtf8(textKey("Add an AI provider"));
            props.subtitle = QString::fromUtf8(textKey("Start from a provider you know, or any other. Every field stays editable."));
            props.width = 620;
        } else if (s.step == 2) {
            // The user's own name for the provider shows as it stands.
            props.shownTitle = s.existing ? q(s.existing->name)
                                          : (s.draft.kind == AIProviderKind::custom ? kelvo::tr("Other provider")
                                                                                    : ProviderSheet::kindTitle(s.draft.kind));
            props.subtitle = ProviderSheet::kindSubtitle(s.draft.kind);
            props.width = 620;
        } else {
            props.shownTitle = kelvo::tr("%@ · models", s.draft.name);
            props.subtitle = QString::fromUtf8(textKey("Choose what shows in the chat, and what each costs"));
            // The models step is a little wider than the others, which leaves the table room for
            // its price and tools columns beside the names.
            props.width = 640;
        }
        return props;
    });
    layout->addWidget(scaffold_);
    // Ctrl+Return goes on as the step's primary button does, following its enabled state.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        // The names must be the ones given to the actions in buildFooter(). Going through the
        // footer keeps one set of rules: what holds back the button also holds back the keys, for
        // instance while a save is waiting.
        footer_->press(onModels(host_->form()) ? QStringLiteral("sheetSave") : QStringLiteral("sheetContinue"));
    });
    // Opened on a kind already chosen (a local model set up from its row), the keys start on its
    // card, the one the grid shows chosen: the layer keeps a control the sheet focused.
    if (const State& s = host_->form(); s.step == 1 && s.picked)
        if (auto* card = findChild<QWidget*>(q("providerKind-" + std::string(enumName(s.draft.kind)))))
            card->setFocus(Qt::OtherFocusReason);
}

// Tells a check that is still running to stop. The work on the other thread holds its own client,
// its own result slot and a copy of this token, and touches no member of the sheet, so the sheet
// can go without waiting for it.
ProviderSheetView::~ProviderSheetView() { checks_.cancel(); }

SheetFooter* ProviderSheetView::buildFooter() {
    // The actions here and the buttons in the callback below are matched by position: six of each,
    // in the order remove, back, cancel, cancel the save, continue, save. A button added to one
    // list needs its partner at the same place in the other, or the titles and the handlers come
    // apart.
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("providerRemove"), SheetFooter::Side::leading, [this] { confirmRemove(); }, false});
    actions.push_back({QStringLiteral("sheetBack"), SheetFooter::Side::leading, [this] {
                           // From the connection the way back leads to the grid of kinds, from the
                           // models to the connection. It does nothing while a save waits, so the
                           // form being saved stays in view until there is an answer.
                           if (!savePending()) host_->edit([](State& s) { s.step = s.step == 2 ? 1 : 2; });
                       }, false});
    actions.push_back({QStringLiteral("sheetCancel"), SheetFooter::Side::trailing, [this] { close_(); }, false});
    actions.push_back({QStringLiteral("sheetCancelSave"), SheetFooter::Side::trailing, [this] { cancelSave(); }, false});
    actions.push_back({QStringLiteral("sheetContinue"), SheetFooter::Side::trailing, [this] { goOn(); }});
    actions.push_back({QStringLiteral("sheetSave"), SheetFooter::Side::trailing, [this] { save(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [this](const State& s) {
        const bool models = onModels(s);
        const bool waiting = savePending();
        // Worked out for the connection step alone. The same text does two jobs below: its
        // presence switches Continue off, and it becomes the status line that tells the user why.
        const std::optional<QString> missing = s.step == 2 ? ProviderSheet::connectionMissing(s) : std::nullopt;
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Remove"), SheetFooter::Look::plain, true, s.step == 2 && s.existing.has_value()});
        // In each entry the first flag is whether the button can be pressed and the second whether
        // it shows. Back is missing on the connection step of an existing provider, so the kind of
        // a saved provider is not picked again here.
        props.buttons.push_back({TextKey("Back"), SheetFooter::Look::plain, !waiting, models || (s.step == 2 && !s.existing)});
        // Two buttons carry the title Cancel but never show together. This one closes the sheet
        // and shows before the models step; the other shows only on the models step during a
        // waiting save, and ends the wait while the sheet stays open.
        props.buttons.push_back({TextKey("Cancel"), SheetFooter::Look::plain, true, !models});
        // The keyring may be asking for its password: the sheet waits without holding the window.
        props.buttons.push_back({TextKey("Cancel"), SheetFooter::Look::plain, true, models && waiting});
        // On the grid a picked kind is enough to go on; on the connection nothing may be missing.
        // The button gives its place to Save on the models step.
        props.buttons.push_back({TextKey("Continue"), SheetFooter::Look::primary, s.step == 1 ? s.picked : !missing, !models});
        props.buttons.push_back({TextKey("Save"), SheetFooter::Look::primary, ProviderSheet::canSave(s) && !waiting, models});
        // The first case that fits gives the status. A waiting save comes before the count of
        // chosen models, since both belong to the same step. A connection with nothing missing
        // fits no case and leaves the status empty.
        if (s.step == 1 && !s.picked) {
            props.status = kelvo::tr("Pick a provider to continue.");
        } else if (missing) {
            props.status = *missing;
        } else if (models && waiting) {
            props.status = kelvo::tr("Waiting for the keyring. If it asks for its password, type it there.");
        } else if (models) {
            const auto [chosen, offered] = ProviderSheet::chosenCount(s);
            props.status = kelvo::tr("%ld of %ld chosen", static_cast<std::int64_t>(chosen), static_cast<std::int64_t>(offered));
        }
        return props;
    });
}

void ProviderSheetView::goOn() {
    // A reference into the form, so it follows the edits made below. What decides about a check is
    // therefore read into local values before the step is changed.
    const State& s = host_->form();
    if (s.step == 1) {
        if (!s.picked) return;
        const bool local = ProviderKinds::isLocal(s.draft.kind);
        host_->edit([](State& state) { state.step = 2; });
        // A local kind is checked as soon as its connection step opens. The other kinds wait until
        // the user asks for a check or goes on to the models.
        if (local) runCheck();
        return;
    }
    if (ProviderSheet::connectionMissing(s)) return;
    // A result that is still held is used again: going back to the connection and forward without
    // a change that clears it does not ask the provider a second time. Without a result the models
    // step opens and the check starts at once, so the list can fill.
    const bool check = !s.result;
    host_->edit([](State& state) { state.step = 3; });
    if (check) runCheck();
}

// Brings `target` into sight in a form that scrolls, once the sheet has laid out what the
// refresh changed.
void ProviderSheetView::revealSoon(QWidget* target) {
    // A missing target is an ordinary case, as callers pass on a search that found nothing or a
    // card that was not remade. The scaffold is made after the steps whose refreshes lead here, so
    // a call that comes before it has nothing to scroll.
    if (!target || !scaffold_) return;
    // Both pointers are guarded because the wait of one turn is long enough for either to go: a
    // new result, for example, replaces the card that was about to be revealed.
    QTimer::singleShot(0, scaffold_, [scaffold = QPointer<SheetScaffold>(scaffold_), target = QPointer<QWidget>(target)] {
        if (scaffold && target) scaffold->reveal(target);
    });
}

void ProviderSheetView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A kind chosen before the grid shows (a local model set up from its row) is brought into
    // sight in a grid that scrolls, or the user never sees the choice.
    const State& s = host_->form();
    // The grid alone needs this, and only with a kind already picked; the other steps open at
    // their top.
    if (s.step != 1 || !s.picked) return;
    revealSoon(findChild<QWidget*>(q("providerKind-" + std::string(enumName(s.draft.kind)))));
}

// Step 1.

QWidget* ProviderSheetView::buildPresets(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* layout = column(content, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    int index = 0;
    std::vector<KindCard*> cards;
    for (AIProviderKind kind : ProviderKinds::presets()) {
        auto* card = new KindCard(kind, content);
        card->onClick = host_->editor([kind](State& s) { ProviderSheet::pick(s, kind); });
        host_->onRefresh(card, [this, card, kind] {
            // The draft holds a kind at all times, even before the user has chosen one, so
            // comparing the kinds is not enough. Without the test of picked, a new sheet would
            // show a choice nobody made.
            const State& s = host_->form();
            card->setChosen(s.picked && s.draft.kind == kind);
        });
        // Three cards to a row, filled in reading order: the card with index 4 goes to row 1,
        // column 1.
        grid->addWidget(card, index / 3, index % 3);
        cards.push_back(card);
        ++index;
    }
    // The kinds are one choice: one stop of the keys, on the chosen kind, the arrows choosing,
    // each heard as a radio button.
    auto* choice = new ChoiceGroup(content, cards);
    // This asks the cards which of them is chosen, and the cards learn that in their own refresh
    // callbacks, which are registered in the loop above. The choice is read from the cards and not
    // from the form, so the keys and the painted accent cannot disagree.
    host_->onRefresh(content, [choice, cards] {
        choice->chooseWhere(cards, [](const KindCard* card) { return card->chosen(); });
    });
    // Equal stretch on all three columns, together with the small minimum width of the cards,
    // gives each card the same width whatever its texts are.
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
    layout->addLayout(grid);
    layout->addWidget(note(kelvo::tr("A small or private provider works too: choose Other provider and copy the "
                                     "address, format and key from its documentation."),
                           content));
    return content;
}

// Step 2.

QWidget* ProviderSheetView::buildConnection(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* layout = column(content, 16);

    auto* name = host_->bind(field(QStringLiteral("providerName"), false, content),
                             [](const State& s) { return shown(s.draft.name, textKey("e.g. the provider’s name")); });
    name->onEdited = host_->editor([](State& s, const QString& text) { s.draft.name = text.toStdString(); });
    layout->addWidget(new FormRow(TextKey("Name"), name, std::nullopt, content));

    // The place in the control stands for the format: 0 is OpenAI, 1 is Anthropic. The order of
    // the labels, the selected place and the handler below all rely on this, so they have to
    // change together.
    auto* format = host_->bind(new ASegmented(content), [](const State& s) {
        return ASegmented::Props{{kelvo::tr("OpenAI-compatible"), kelvo::tr("Anthropic-compatible")},
                                 std::size_t{s.draft.apiFormat() == AIFormat::openai ? 0u : 1u}, true};
    });
    format->setObjectName(QStringLiteral("providerFormat"));
    format->onPick = host_->editor([](State& s, std::size_t index) {
        ProviderSheet::setFormat(s, index == 0 ? AIFormat::openai : AIFormat::anthropic);
    });
    layout->addWidget(new FormRow(TextKey("API format"), format,
                                  TextKey("Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”."),
                                  content));

    auto* address = new QWidget(content);
    auto* addressColumn = column(address, 6);
    auto* addressHead = new QHBoxLayout;
    auto* addressLabel = text(kelvo::tr("Base URL"), Theme::uiMedium(), ColorRole::textSecondary, false, address);
    addressHead->addWidget(addressLabel);
    addressHead->addStretch(1);
    auto* reset = link(QString(), "providerResetURL", address);
    // The default address goes through the same setBaseURL() as a typed one, so whatever an edit
    // of the address brings about in the form happens for the reset too.
    reset->onClick = host_->editor([](State& s) {
        ProviderSheet::setBaseURL(s, std::string(ProviderKinds::defaultBaseURL(s.draft.kind)));
    });
    addressHead->addWidget(reset);
    addressColumn->addLayout(addressHead);
    auto* url = host_->bind(field(QStringLiteral("providerBaseURL"), true, address),
                            [](const State& s) { return shown(s.draft.baseURL, textKey("https://api.example.com/v1")); });
    url->onEdited = host_->editor([](State& s, const QString& text) { ProviderSheet::setBaseURL(s, text.toStdString()); });
    addressColumn->addWidget(url);
    nameByLabel(addressLabel, url);
    auto* paths = note(QString(), address);
    addressColumn->addWidget(paths);
    host_->onRefresh(address, [this, reset, paths] {
        const AIProvider& draft = host_->form().draft;
        // The link and its title are set on each refresh and not once, because the user can go
        // back to the grid and pick another kind while these widgets stay the same.
        reset->setVisible(ProviderSheet::offersReset(host_->form()));
        reset->setTitle(kelvo::tr("Reset to %@’s", ProviderSheet::kindTitle(draft.kind)));
        // The paths are code: each in its own left-to-right isolate, so the leading slash stays
        // in front in a right-to-left sentence.
        const QString chatPath = draft.apiFormat() == AIFormat::anthropic ? QStringLiteral("/messages")
                                                                          : QStringLiteral("/chat/completions");
        paths->setText(kelvo::tr("Kelvo adds %@ and %@ to it.", BidiText::leftToRight(chatPath),
                                 BidiText::leftToRight(QStringLiteral("/models"))));
    });
    layout->addWidget(address);

    auto* keyRow = new QWidget(content);
    auto* keyLine = row(keyRow, 8);
    // The field shows only what was typed or pasted in this sheet. A key that is already saved is
    // never put into it; the placeholder hints at it by its stored ending. A new provider reads
    // "Paste the key", an existing one without a hint "No key saved", and one with the hint "9xQ2"
    // says it is saved and ends in 9xQ2.
    auto* key = host_->bind(new TextField(keyRow), [](const State& s) {
        QString placeholder = QString::fromUtf8(textKey("Paste the key"));
        if (s.existing)
            placeholder = s.existing->keyHint.empty()
                              ? kelvo::tr("No key saved")
                              : ProviderSheet::withMaskedKey(kelvo::tr("Saved · ••••%@ (paste to replace)", s.existing->keyHint),
                                                             s.existing->keyHint);
        return TextField::Props{q(s.key), placeholder};
    });
    key->setObjectName(QStringLiteral("providerKey"));
    key->editor()->setEchoMode(QLineEdit::Password);
    key->editor()->setFont(Theme::amount(12.5));
    key->onEdited = host_->editor([](State& s, const QString& text) { s.key = text.toStdString(); });
    // Return in the key field starts a check at once, the same as the button further down.
    connect(key->editor(), &QLineEdit::returnPressed, this, [this] { runCheck(); });
    keyLine->addWidget(key, 1);
    auto* paste = link(kelvo::tr("Paste"), "providerPaste", keyRow);
    paste->onClick = [this] { pasteKey(); };
    keyLine->addWidget(paste);
    auto* keyFormRow = new FormRow(TextKey("API key"), keyRow, std::nullopt, content);
    host_->onRefresh(keyFormRow, [this, keyFormRow] {
        // The whole row disappears for a kind that needs no key. The hint is put together from the
        // kind's own help, when it has one, and the sentence about the keyring, so it is never
        // empty.
        const AIProviderKind kind = host_->form().draft.kind;
        keyFormRow->setVisible(ProviderKinds::needsKey(kind));
        QStringList hint;
        if (const QString help = ProviderSheet::kindKeyHelp(kind); !help.isEmpty()) hint << help;
        hint << kelvo::tr("Kept in this computer’s keyring.");
        keyFormRow->setHintText(hint.join(QLatin1Char(' ')));
    });
    layout->addWidget(keyFormRow);

    layout->addWidget(buildAdvanced(content));

    auto* checkRow = new QWidget(content);
    checkRow->setObjectName(QStringLiteral("checkRow"));
    auto* checkLine = row(checkRow, 10);
    // While a check runs the button changes its words and cannot be pressed, so a second click
    // does not start another check beside the first.
    auto* check = host_->bind(new HeaderButton(HeaderButton::Kind::secondary, checkRow), [](const State& s) {
        return HeaderButton::Props{QString::fromUtf8(s.checking ? textKey("Checking…") : textKey("Check connection")),
                                   QStringLiteral("bolt.horizontal"), ColorRole::accent, ColorRole::onAccent, false, !s.checking};
    });
    check->setObjectName(QStringLiteral("checkConnection"));
    check->setHeaderCompact(false);
    check->onClick = [this] { runCheck(); };
    checkLine->addWidget(check);
    auto* spinner = new Spinner(checkRow);
    checkLine->addWidget(spinner);
    checkLine->addStretch(1);
    layout->addWidget(checkRow);

    auto* result = new CheckResultSlot([this](ProviderSheet::Fix fix) { applyFix(fix); }, content);
    host_->onRefresh(result, [this, spinner, result, checkRow, check, content] {
        const State& s = host_->form();
        spinner->setVisible(s.checking);
        // An earlier result is held back while a new check runs, so old words do not stand beside
        // the spinner. The conditional makes a new optional, and binding it to a const reference
        // keeps it alive to the end of this callback.
        const std::optional<AIConnectionCheck>& shown = s.checking ? std::nullopt : s.result;
        CheckResultView* made = result->showResult(shown, s.draft);
        // The button that asked says what the check found, told to a screen reader as it comes,
        // as a toast's buttons say what the toast tells: the keys stay on the button, and the
        // card drawn below it is said nowhere else until Tab reaches a fix.
        const QString outcome =
            shown ? ProviderSheet::spokenOutcome(ProviderSheet::describe(*shown, s.draft)) : QString();
        // Set only when the words differ. The callback runs on every refresh, and setting the same
        // description again would tell a screen reader of a change that did not happen.
        if (check->accessibleDescription() != outcome) check->setAccessibleDescription(outcome);
        // The card's fixes are made after the rest of the sheet: Tab reaches them from the
        // button above them, where they show, not after the footer.
        if (made) TabOrder::chainAsLaidOut(content);
        // A check that starts or ends is brought into sight in a form that scrolls.
        QWidget* target = s.checking ? checkRow : made;
        // There is a target only while a check runs or when a card has just been made. With an
        // unchanged card it is null, so typing in a field does not make the form jump. The step is
        // tested because the same state also refreshes this part while the models step is the one
        // showing.
        if (s.step == 2) revealSoon(target);
    });
    layout->addWidget(result);
    return content;
}

QWidget* ProviderSheetView::buildAdvanced(QWidget* parent) {
    auto* box = new Box({ColorRole::bgSidebar, 1, ColorRole::border, 1, 9}, parent);
    box->setObjectName(QStringLiteral("advanced"));
    auto* layout = column(box, 12);
    layout->setContentsMargins(14, 14, 14, 14);

    auto* toggle = new TappableRow(box);
    toggle->setObjectName(QStringLiteral("advancedToggle"));
    auto* toggleLine = row(toggle, 6);
    // Both arrows exist from the start and the refresh shows one of them, so opening the box only
    // changes what is visible and makes no new widget.
    auto* open = new Symbol(QStringLiteral("chevron.down"), 10, ColorRole::textPrimary, Icons::Weight::semibold, toggle);
    auto* closed = new Symbol(QStringLiteral("chevron.forward"), 10, ColorRole::textPrimary, Icons::Weight::semibold, toggle);
    toggleLine->addWidget(open);
    toggleLine->addWidget(closed);
    toggleLine->addWidget(text(kelvo::tr("Advanced"), Theme::uiMedium(), ColorRole::textPrimary, false, toggle));
    toggleLine->addWidget(text(QStringLiteral("· ") + kelvo::tr("only if the docs say so"), Theme::uiSmall(),
                               ColorRole::textTertiary, false, toggle));
    toggleLine->addStretch(1);
    // Said as its title, with the note after it, not as the two texts joined by their marks.
    toggle->setAccessibleName(kelvo::tr("Advanced"));
    toggle->setAccessibleDescription(kelvo::tr("only if the docs say so"));
    // This has to come after all the children are in place, since findChildren() returns only
    // those that exist at the time. A label added below this line would catch the mouse and keep
    // its clicks from the row.
    for (QWidget* child : toggle->findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    toggle->onClick = host_->editor([](State& s) { s.showAdvanced = !s.showAdvanced; });
    layout->addWidget(toggle);

    auto* inside = new QWidget(box);
    auto* insideColumn = column(inside, 12);
    // The fields inside are hidden and not removed when the box is closed. What was typed in them
    // stays in the form and still counts for a check and for the saved provider.
    host_->onRefresh(inside, [this, inside, open, closed] {
        const bool shownNow = host_->form().showAdvanced;
        open->setVisible(shownNow);
        closed->setVisible(!shownNow);
        inside->setVisible(shownNow);
    });
    auto* styles = host_->bind(new ASegmented(inside), [](const State& s) {
        ASegmented::Props props;
        // The labels follow the order of enumCases(), and the selected place is the number of
        // labels already added when the draft's style comes up. The handler below goes the other
        // way through the same list: a click on the third label sends 2, and enumCases()[2] is the
        // style.
        for (const EnumCase<AIAuthStyle>& each : enumCases(AIAuthStyle{})) {
            if (each.value == s.draft.auth()) props.selected = props.labels.size();
            props.labels.push_back(kelvo::tr(title(each.value)));
        }
        return props;
    });
    styles->setObjectName(QStringLiteral("authStyle"));
    styles->onPick = host_->editor([](State& s, std::size_t index) {
        ProviderSheet::setAuthStyle(s, enumCases(AIAuthStyle{})[index].value);
    });
    insideColumn->addWidget(new FormRow(TextKey("Send the key as"), styles, std::nullopt, inside));

    auto* header = host_->bind(field(QStringLiteral("headerName"), true, inside), [](const State& s) {
        return shown(ProviderSheet::headerNameShown(s), textKey("X-Api-Key"));
    });
    header->onEdited = host_->editor([](State& s, const QString& text) { ProviderSheet::setHeaderName(s, text.toStdString()); });
    auto* headerRow = new FormRow(TextKey("Header name"), header, TextKey("The key goes in this header, as it is."), inside);
    // A header name means something only when the key is sent in a header of its own, so the row
    // shows for that style alone.
    host_->onRefresh(headerRow, [this, headerRow] { headerRow->setVisible(host_->form().draft.auth() == AIAuthStyle::header); });
    insideColumn->addWidget(headerRow);

    insideColumn->addWidget(buildHeaders(inside));

    auto* query = host_->bind(field(QStringLiteral("extraQuery"), true, inside), [](const State& s) {
        return shown(s.draft.query.value_or(""), textKey("?api-version=2026-04-01"));
    });
    query->onEdited = host_->editor([](State& s, const QString& text) { ProviderSheet::setQuery(s, text.toStdString()); });
    insideColumn->addWidget(new FormRow(TextKey("Extra in the address"), query,
                                        TextKey("For providers that want something after the address, like Azure’s api-version."),
                                        inside));
    layout->addWidget(inside);
    return box;
}

QWidget* ProviderSheetView::buildHeaders(QWidget* parent) {
    auto* headers = new QWidget(parent);
    auto* headersColumn = column(headers, 6);
    headersColumn->addWidget(text(kelvo::tr("Extra headers"), Theme::uiMedium(), ColorRole::textSecondary, false, headers));
    // One line per header, by its place in the list, between the caption and the add link.
    auto lines = std::make_shared<KeyedWidgets<std::size_t, HeaderLine>>();
    auto* add = link(QStringLiteral("+ ") + kelvo::tr("Add header"), "addHeader", headers);
    // The new header's name takes the keys.
    add->onClick = host_->editor([lines](State& s) {
        ProviderSheet::addHeader(s);
        // The new header is the last one, so its place is the size less one: with two headers
        // after the click the focus goes to place 1. Its line does not exist yet at this moment,
        // as the refresh makes it, so the wish is only noted and met when the line shows.
        if (s.draft.extraHeaders && !s.draft.extraHeaders->empty()) lines->focusWhenShown(s.draft.extraHeaders->size() - 1);
    });
    headersColumn->addWidget(add, 0, Qt::AlignLeading);
    host_->onRefresh(headers, [this, lines, headers, headersColumn] {
        // The list is an optional, and a draft without one counts as having no headers. Three
        // headers give the places 0, 1 and 2. The 1 handed to sync() is the position after the
        // caption, which keeps the add link below the last line.
        const auto& extra = host_->form().draft.extraHeaders;
        std::vector<std::size_t> places(extra ? extra->size() : 0);
        std::iota(places.begin(), places.end(), std::size_t{0});
        lines->sync(headersColumn, 1, places, [this, headers](std::size_t at) { return new HeaderLine(*host_, at, headers); });
    });
    return headers;
}

// Step 3.

QWidget* ProviderSheetView::buildModels(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* layout = column(content, 14);

    auto* status = new QWidget(content);
    auto* statusLine = row(status, 8);
    statusLine->addWidget(new Spinner(status));
    statusLine->addWidget(text(kelvo::tr("Checking…"), Theme::uiSmall(), ColorRole::textSecondary, false, status));
    statusLine->addStretch(1);
    layout->addWidget(status);
    auto* found = new SymbolText(QStringLiteral("checkmark.circle"), QString(), Theme::uiSmall(), ColorRole::textSecondary, true, content);
    found->setObjectName(QStringLiteral("modelsFound"));
    layout->addWidget(found);
    auto* unlisted = new SymbolText(QStringLiteral("exclamationmark.triangle"),
                                    kelvo::tr("This provider doesn’t publish its models. Add them by name, as its docs write them."),
                                    Theme::uiSmall(), ColorRole::warning, true, content);
    layout->addWidget(unlisted);
    auto* result = new CheckResultSlot(
        [this](ProviderSheet::Fix fix) {
            // What a fix changes is part of the connection, so the sheet goes back to that step
            // first. The user then sees the changed field, and the new check reports in the card
            // of that step.
            host_->edit([](State& s) { s.step = 2; });
            applyFix(fix);
        },
        content);
    layout->addWidget(result);
    host_->onRefresh(status, [this, status, found, unlisted, result] {
        const State& s = host_->form();
        // True only for a finished check that went well. From it follows which part shows: the
        // spinner while checking, the count when the models were listed, the warning when they
        // were not, and the result card for a failure. Before any check none of them shows.
        const bool ok = !s.checking && s.result && s.result->outcome.verdict == AIConnectionCheck::Outcome::Case::ok;
        status->setVisible(s.checking);
        found->setVisible(ok && s.result->listed);
        unlisted->setVisible(ok && !s.result->listed);
        if (ok && s.result->listed) {
            const auto count = static_cast<std::int64_t>(s.result->models.size());
            // The host is the second argument in both forms. The singular has no count in it, so
            // it names its argument by position with %2$@; a plain %@ there would take the count
            // in the host's place.
            const QString host = q(s.draft.host());
            found->label()->setText(ProviderSheet::needsPrices(s)
                                        ? kelvo::trn("Found %ld models at %@. Prices aren’t listed there: add them so costs "
                                                     "and the monthly limit work.",
                                                     "Found 1 model at %2$@. Prices aren’t listed there: add them so "
                                                     "costs and the monthly limit work.",
                                                     count, host)
                                        : kelvo::trn("Found %ld models at %@.", "Found 1 model at %2$@.", count, host));
        }
        // Only a finished check that did not go well gets a card here. An empty result passes
        // through as it is and leaves the slot hidden. The connection step has a slot of its own
        // for the same state, and just one of the two steps is visible.
        result->showResult(s.checking || ok ? std::nullopt : s.result, s.draft);
    });

    auto* search = host_->bind(field(QStringLiteral("modelSearch"), false, content),
                               [](const State& s) { return shown(s.query, textKey("Find a model")); });
    search->onEdited = host_->editor([](State& s, const QString& text) { s.query = text.toStdString(); });
    host_->onRefresh(search, [this, search] { search->setVisible(ProviderSheet::showsSearch(host_->form())); });
    layout->addWidget(search);

    layout->addWidget(buildModelTable(content));

    auto* notes = new QWidget(content);
    auto* notesColumn = column(notes, 4);
    notesColumn->addWidget(text(kelvo::tr("Tools: whether the model can use Kelvo’s tools, from one tiny test call. A "
                                          "model without tools can still answer questions, but can’t read or change "
                                          "your books."),
                                Theme::system(11.5), ColorRole::textTertiary, true, notes));
    auto* priceNote = text(kelvo::tr("Prices are in US dollars per million tokens, from the provider’s price "
                                     "page. Leave them empty if you don’t know: the chat still works, it just "
                                     "can’t count the cost."),
                           Theme::system(11.5), ColorRole::textTertiary, true, notes);
    notesColumn->addWidget(priceNote);
    layout->addWidget(notes);
    layout->addWidget(buildLimit(content));

    // A light wash of the positive colour without an outline. This note and the one for online
    // providers are both made here, and the refresh below shows exactly one of them by the kind of
    // the draft.
    auto* localClosing = new Box({ColorRole::positive, 0.08, std::nullopt, 0, 7}, content);
    column(localClosing, 0)->setContentsMargins(10, 10, 10, 10);
    localClosing->layout()->addWidget(new SymbolText(QStringLiteral("checkmark.shield"),
                                                     kelvo::tr("Nothing leaves this computer. Local models are usually slower and less "
                                                               "capable than the large online ones, so results can differ: check what they "
                                                               "change."),
                                                     Theme::uiSmall(), ColorRole::positive, true, localClosing));
    layout->addWidget(localClosing);
    auto* onlineClosing = new Box({ColorRole::bgSidebar, 1, std::nullopt, 0, 7}, content);
    column(onlineClosing, 0)->setContentsMargins(10, 10, 10, 10);
    onlineClosing->layout()->addWidget(new SymbolText(QStringLiteral("info.circle"),
                                                      kelvo::tr("Models differ in what they can do. Larger ones follow accounting rules more "
                                                                "carefully; small or cheap ones may misread a request or pick the wrong "
                                                                "account. Whatever a model changes is marked and can be undone in Activity."),
                                                      Theme::uiSmall(), ColorRole::textSecondary, true, onlineClosing));
    layout->addWidget(onlineClosing);
    host_->onRefresh(notes, [this, priceNote, localClosing, onlineClosing] {
        const bool local = ProviderKinds::isLocal(host_->form().draft.kind);
        priceNote->setVisible(!local);
        localClosing->setVisible(local);
        onlineClosing->setVisible(!local);
    });
    return content;
}

QWidget* ProviderSheetView::buildModelTable(QWidget* parent) {
    auto* table = new Box({ColorRole::bgSurface, 1, ColorRole::border, 1, 8}, parent);
    table->setObjectName(QStringLiteral("modelTable"));
    auto* tableColumn = column(table, 0);
    // One pixel on each side keeps the rows, which paint their own backgrounds, off the outline
    // the table draws around itself.
    tableColumn->setContentsMargins(1, 1, 1, 1);
    auto* header = new Box({ColorRole::bgSidebar, 1, ColorRole::borderSubtle, 1, 0, true}, table);
    auto* headerLine = row(header, 10);
    headerLine->setContentsMargins(12, 7, 12, 7);
    const QFont caps = Theme::system(10, QFont::DemiBold);
    auto* spacer = new QWidget(header);
    // Holds the place of the tick, so the MODEL caption starts above the names and not above the
    // boxes.
    spacer->setFixedWidth(15);
    headerLine->addWidget(spacer);
    headerLine->addWidget(text(kelvo::tr("MODEL"), caps, ColorRole::textTertiary, false, header), 1);
    std::vector<QWidget*> priceCaptions;
    for (const char* title : {textKey("INPUT / 1M"), textKey("OUTPUT / 1M")}) {
        auto* caption = text(kelvo::tr(title), caps, ColorRole::textTertiary, false, header);
        // Adds up what stands below the caption: 96 for the price field, 3 for the gap and 8 for
        // the dollar sign, 107 in all. The first two repeat the numbers in ModelRow, so a change
        // there has to be made here as well.
        caption->setFixedWidth(96 + 3 + 8);
        headerLine->addWidget(caption);
        priceCaptions.push_back(caption);
    }
    auto* toolsCaption = text(kelvo::tr("TOOLS"), caps, ColorRole::textTertiary, false, header);
    toolsCaption->setFixedWidth(56);
    headerLine->addWidget(toolsCaption);
    tableColumn->addWidget(header);

    auto* adder = new Box({ColorRole::bgSidebar, 1, std::nullopt, 0, 0, true}, table);
    auto* adderLine = row(adder, 10);
    adderLine->setContentsMargins(12, 9, 12, 9);
    adderLine->addWidget(new Symbol(QStringLiteral("plus"), 11, ColorRole::textSecondary, Icons::Weight::regular, adder));
    auto* newModel = host_->bind(field(QStringLiteral("newModel"), false, adder),
                                 [](const State& s) { return shown(s.newModel, textKey("Model name, as the docs write it")); });
    newModel->editor()->setAccessibleName(kelvo::tr("Model name"));
    newModel->onEdited = host_->editor([](State& s, const QString& text) { s.newModel = text.toStdString(); });
    // Return does the same as the Add button but does not pass through it, so addModel() is also
    // reached while that button is switched off for an empty name.
    connect(newModel->editor(), &QLineEdit::returnPressed, this, host_->editor([](State& s) { ProviderSheet::addModel(s); }));
    adderLine->addWidget(newModel, 1);
    // The button follows the trimmed name: a field with nothing but spaces or tabs in it leaves
    // the button off, just as an empty one does.
    auto* add = host_->bind(new HeaderButton(HeaderButton::Kind::secondary, adder), [](const State& s) {
        return HeaderButton::Props{QString::fromUtf8(textKey("Add")), std::nullopt, ColorRole::accent, ColorRole::onAccent, false,
                                   !std::string_view(trimmedSpacesAndTabs(s.newModel)).empty()};
    });
    add->setObjectName(QStringLiteral("addModel"));
    add->setHeaderCompact(false);
    add->onClick = host_->editor([](State& s) { ProviderSheet::addModel(s); });
    adderLine->addWidget(add);
    tableColumn->addWidget(adder);

    // One row per shown model, by its id, between the header and the adder.
    auto rows = std::make_shared<KeyedWidgets<std::string, ModelRow>>();
    host_->onRefresh(table, [this, rows, table, tableColumn, priceCaptions] {
        const State& s = host_->form();
        const bool local = ProviderKinds::isLocal(s.draft.kind);
        for (QWidget* caption : priceCaptions) caption->setVisible(!local);
        // These are pointers into the form's state, good for this callback only. The rows copy the
        // texts they show and keep no pointer; the ids are copied too, as they serve as keys from
        // one refresh to the next.
        const std::vector<const AIModel*> models = ProviderSheet::shownModels(s);
        std::vector<std::string> ids;
        ids.reserve(models.size());
        for (const AIModel* model : models) ids.push_back(model->id);
        // A row whose id is still listed is kept, so a price field does not lose its focus or
        // cursor while the table refreshes around it. Position 1 is the place right below the
        // header.
        const std::vector<ModelRow*>& made =
            rows->sync(tableColumn, 1, ids, [this, table](const std::string& id) { return new ModelRow(*host_, id, table); });
        // The rows come back in the order of the ids, which is the order of the models, so the
        // same index names a row and its model. Kept rows are shown anew as well, because a check
        // can change what is known of a model.
        for (std::size_t i = 0; i < made.size(); ++i) made[i]->showModel(*models[i], s);
    });
    return table;
}

QWidget* ProviderSheetView::buildLimit(QWidget* parent) {
    auto* limitRow = new QWidget(parent);
    auto* limitLine = row(limitRow, 10);
    auto* limitField = new QWidget(limitRow);
    auto* limitFieldLine = row(limitField, 4);
    limitFieldLine->addWidget(text(QStringLiteral("US$"), Theme::ui(), ColorRole::textTertiary, false, limitField));
    // Like the prices, the limit is held as the typed text. It also follows the same rule for
    // negative numbers, taken from ProviderSheet::priceTakes.
    auto* limit = host_->bind(numberField(QStringLiteral("monthlyLimit"), limitField), [](const State& s) {
        // Twenty dollars as the number style writes them, as the limit of a new provider is.
        return NumberField::Props{.text = q(s.limit),
                                  .placeholder = q(NumberInput::exact(Decimal(20), s.numbers, 2)),
                                  .negative = ProviderSheet::priceTakes.negative};
    });
    limit->setFixedWidth(140);
    limit->onEdited = host_->editor([](State& s, const QString& text) { s.limit = text.toStdString(); });
    limitFieldLine->addWidget(limit);
    limitLine->addWidget(limitField);
    auto* unpriced = text(kelvo::tr("Add prices above so the limit can be counted."), Theme::uiSmall(), ColorRole::warning, true, limitRow);
    limitLine->addWidget(unpriced, 1);
    auto* meaning = text(kelvo::tr("The chat stops and asks before this key goes over. Empty means no limit."), Theme::uiSmall(),
                         ColorRole::textTertiary, true, limitRow);
    limitLine->addWidget(meaning, 1);
    auto* formRow = new FormRow(TextKey("Monthly limit"), limitRow, std::nullopt, parent);
    host_->onRefresh(formRow, [this, formRow, unpriced, meaning] {
        const State& s = host_->form();
        // A limit can be counted only with prices, so one flag decides between the two sentences:
        // the warning to add prices takes the place of the explanation, and they never show
        // together. A local provider has no limit row at all.
        const bool needsPrices = ProviderSheet::needsPrices(s);
        formRow->setVisible(!ProviderKinds::isLocal(s.draft.kind));
        unpriced->setVisible(needsPrices);
        meaning->setVisible(!needsPrices);
    });
    return formRow;
}

// Actions.

void ProviderSheetView::runCheck() {
    // The flag is set before anything else, so the sheet shows the spinner and holds the button
    // from the start. Every way to a check, from a button, a fix, a pasted key or a step change,
    // comes through this method and gets the same treatment.
    host_->edit([](State& s) { s.checking = true; });
    const State& state = host_->form();
    // The provider, the models to keep and the key are all copied out of the form here, before the
    // work leaves this thread. The user can go on typing meanwhile, and the check still works on
    // the values it started with and never reads the live form.
    const AIProvider provider = ProviderSheet::providerToCheck(state);
    const std::vector<AIModel> keeping = ProviderSheet::modelsToKeep(state);
    // The form knows only a key typed in this sheet. The function passed along lets keyToUse()
    // fetch the stored one by the provider's id.
    const std::string key = ProviderSheet::keyToUse(state, [this](const Uuid& id) { return providers_.key(id); });
    auto client = std::make_shared<AIClient>(provider, key, providers_.transport());
    // Shared by the two functions below: the first fills it on the other thread, the second reads
    // it after that has ended, so they do not touch it at the same time. It stays empty when the
    // check was cancelled.
    auto outcome = std::make_shared<std::optional<AIConnectionCheck>>();
    const CancelToken cancel = checks_;
    OffThread::run(
        this,
        [client, keeping, outcome, cancel] {
            try {
                *outcome = client->check(keeping, 4, cancel);
            } catch (const std::exception&) {
                // Cancelled: the sheet is going, nobody reads the result.
            }
        },
        [this, outcome] {
            if (!*outcome) return;
            // The result enters the form as an ordinary edit, so the refreshes of both steps show
            // it without being called from here. It can be moved out because nothing reads it
            // afterwards.
            host_->edit([outcome](State& s) { ProviderSheet::applyCheck(s, std::move(**outcome)); });
        });
}

void ProviderSheetView::applyFix(ProviderSheet::Fix fix) {
    // The form is changed first, as runCheck() reads the provider from it; the other way round the
    // check would repeat the settings that have just failed.
    host_->edit([fix](State& s) { ProviderSheet::applyFix(s, fix); });
    runCheck();
}

void ProviderSheetView::pasteKey() {
    const QString text = QGuiApplication::clipboard()->text();
    // A clipboard without text, one that holds an image for example, leaves the key as it was and
    // starts no check.
    if (text.isEmpty()) return;
    // A copied key often brings a line break or spaces with it, and these would be sent as part of
    // the key: "abc" with a line break after it becomes "abc". The pasted text replaces the whole
    // field and is checked at once.
    host_->edit([key = std::string(UnicodeText::trimmingWhitespace(text.toStdString()))](State& s) { s.key = key; });
    runCheck();
}

void ProviderSheetView::confirmRemove() {
    const State& state = host_->form();
    if (!state.existing) return;
    Confirmation prompt;
    prompt.title = kelvo::tr("Remove %@?", state.existing->name);
    prompt.message = kelvo::tr("Its key is deleted from this computer’s keyring. Chats you had with it stay.");
    prompt.button = kelvo::tr("Remove");
    prompt.destructive = true;
    // The action runs later, when the user answers the question, and must not depend on the sheet
    // still being there. It therefore holds the provider store, the id and a copy of the close
    // function, and not the sheet itself.
    AIProviderStore* providers = &providers_;
    const Uuid id = state.existing->id;
    std::function<void()> close = close_;
    prompt.action = [providers, id, close] {
        providers->remove(id);
        close();
    };
    store_.setConfirmation(std::move(prompt));
}

void ProviderSheetView::save() {
    // A second press during the wait does nothing, so there is one save at a time and saving_
    // always belongs to it.
    if (savePending()) return;
    ProviderSheet::Saved saved = ProviderSheet::saved(host_->form());
    // The message of an earlier attempt goes before the new one starts, so a problem shown
    // afterwards is always the latest.
    saveProblem_.reset();
    // An object that stands for the wait: it is handed to the store with the request and deleted
    // when the answer comes or the user cancels. As a child of the sheet it also goes when the
    // sheet goes, so no wait outlasts it.
    saving_ = new QObject(this);
    // The answer can come before save() returns, and a good one closes the sheet. This guard is
    // looked at before any member is used again after the call.
    const QPointer<ProviderSheetView> self(this);
    providers_.save(std::move(saved.provider), saved.key, saving_, [this](std::optional<QString> problem) {
        // The wait is over with either answer, so the mark goes first. The refresh after a problem
        // then finds no save pending, and Save and Back can be pressed again.
        delete saving_.data();
        // After a problem the sheet stays open with everything that was typed, and the refresh
        // brings up the notice, since saveProblem_ is not part of the form.
        if (problem) {
            saveProblem_ = std::move(problem);
            host_->requestRefresh();
            return;
        }
        // Comes last, because closing may destroy the sheet; nothing of it may be used after this
        // call.
        close_();
    });
    // Still waiting (the sheet may be gone after an answer at once): the footer says so and
    // offers Cancel.
    if (self && savePending()) host_->requestRefresh();
}

void ProviderSheetView::cancelSave() {
    // Removes the object given to the store for this save, which ends the waiting state. Deleting
    // does no harm when the answer came first and the pointer is already null. The refresh gives
    // the footer its usual buttons back, and the form stays as it was for another try.
    delete saving_.data();
    host_->requestRefresh();
}

} // namespace kelvo

#include "moc_ProviderSheetView.cpp"
