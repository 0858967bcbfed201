#include "app/views/providers/ProviderSheetView.h"

#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ai/AIProviderStore.h"
#include "app/ai/OffThread.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Spinner.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/providers/ProviderParts.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/provider/AIClient.h"
#include "core/provider/ProviderURL.h"

namespace kelvo {

namespace {

using namespace ProviderParts;
using ProviderSheet::State;

QString q(const std::string& text) { return QString::fromStdString(text); }

HeaderButton* secondaryButton(const char* key, std::optional<QString> symbol, QWidget* parent) {
    auto* button = new HeaderButton(HeaderButton::Kind::secondary, parent);
    button->setHeaderCompact(false);
    button->setProps({QString::fromUtf8(key), std::move(symbol)});
    return button;
}

StyledButton* styledButton(const char* key, bool primary, bool enabled, const char* name, QWidget* parent) {
    auto* button = new StyledButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setProps({QString::fromUtf8(key), primary, false, enabled});
    return button;
}

LinkButton* link(const QString& title, const char* name, QWidget* parent) {
    auto* button = new LinkButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setTitle(title);
    return button;
}

// `alignment` trailing for a number, so it sits where the amount fields put theirs.
TextField* field(const std::string& text, const char* placeholder, const char* name, bool mono, QWidget* parent,
                 Qt::Alignment alignment = Qt::AlignLeading) {
    auto* input = new TextField(parent);
    input->setObjectName(QString::fromUtf8(name));
    input->setProps({q(text), QString::fromUtf8(placeholder), true, alignment});
    if (mono) input->editor()->setFont(Theme::amount(12.5));
    return input;
}

// One kind of the grid: its title with its symbol and its tagline, selected with the accent.
class KindCard : public TappableRow {
public:
    KindCard(AIProviderKind kind, bool selected, QWidget* parent) : TappableRow(parent), selected_(selected) {
        setObjectName(q("providerKind-" + std::string(enumName(kind))));
        setSelected(selected);
        auto* layout = column(this, 5);
        layout->setContentsMargins(12, 12, 12, 12);
        auto* title = new SymbolText(q(std::string(ProviderKinds::symbol(kind))), ProviderSheet::kindTitle(kind),
                                     Theme::uiMedium(), ColorRole::textPrimary, false, this);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(title);
        auto* tagline = ProviderParts::text(ProviderSheet::kindTagline(kind), Theme::system(11), ColorRole::textTertiary, false, this);
        tagline->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(tagline);
        setMinimumWidth(10);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 9, Theme::color(selected_ ? ColorRole::bgSidebar : ColorRole::bgSurface),
                             Theme::color(selected_ ? ColorRole::accentMark : ColorRole::border), selected_ ? 1.5 : 1);
    }

private:
    bool selected_;
};

TextLabel* note(const QString& shown, QWidget* parent) {
    return text(shown, Theme::uiSmall(), ColorRole::textTertiary, true, parent);
}

} // namespace

// The result card.

CheckResultView::CheckResultView(const AIConnectionCheck& check, const AIProvider& provider,
                                 std::function<void(ProviderSheet::Fix)> onFix, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("checkResult"));
    const ProviderSheet::CheckDescription description = ProviderSheet::describe(check, provider);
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
      state_(ProviderSheet::make(kind, std::move(existing), step)), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("providerSheet"));
    layout_->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

ProviderSheetView::~ProviderSheetView() { checks_.cancel(); }

void ProviderSheetView::edit(const std::function<void(State&)>& change) {
    change(state_);
    // The control that asked may be one the rebuild replaces: rebuild on the next turn.
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildQueued_ = false;
        rebuild();
    });
}

void ProviderSheetView::rebuild() {
    // Focus, caret and scroll survive the rebuild: the form is made anew from the state.
    QWidget* focused = focusWidget();
    QString focusName;
    int caret = -1;
    for (QWidget* at = focused; at && at != this; at = at->parentWidget()) {
        if (!at->objectName().isEmpty() && at->objectName() != QStringLiteral("editor")) {
            focusName = at->objectName();
            break;
        }
    }
    if (auto* line = qobject_cast<QLineEdit*>(focused)) caret = line->cursorPosition();
    int scrolled = 0;
    if (scaffold_) {
        if (auto* area = scaffold_->findChild<QScrollArea*>()) scrolled = area->verticalScrollBar()->value();
        scaffold_->hide();
        scaffold_->deleteLater();
    }
    QWidget* footer = nullptr;
    QWidget* content = state_.step == 1 ? buildPresets(footer) : state_.step == 2 ? buildConnection(footer) : buildModels(footer);
    scaffold_ = new SheetScaffold(content, footer, this);
    SheetScaffold::Props props;
    props.scrolls = true;
    if (state_.step == 1) {
        props.title = QString::fromUtf8(textKey("Add an AI provider"));
        props.subtitle = QString::fromUtf8(textKey("Start from a provider you know, or any other. Every field stays editable."));
        props.width = 620;
    } else if (state_.step == 2) {
        props.title = state_.existing ? q(state_.existing->name)
                                      : (state_.draft.kind == AIProviderKind::custom
                                             ? kelvo::tr("Other provider")
                                             : ProviderSheet::kindTitle(state_.draft.kind));
        props.subtitle = ProviderSheet::kindSubtitle(state_.draft.kind);
        props.width = 620;
        props.height = 720;
    } else {
        props.title = kelvo::tr("%@ · models", state_.draft.name);
        props.subtitle = QString::fromUtf8(textKey("Choose what shows in the chat, and what each costs"));
        props.width = 640;
        props.height = 720;
    }
    scaffold_->setProps(props);
    layout_->addWidget(scaffold_);
    if (auto* area = scaffold_->findChild<QScrollArea*>()) {
        QTimer::singleShot(0, area, [area, scrolled] { area->verticalScrollBar()->setValue(scrolled); });
    }
    if (state_.step == 2) {
        if (auto* target = scaffold_->findChild<QWidget*>(state_.checking ? QStringLiteral("checkRow")
                                                                          : QStringLiteral("checkResult")))
            QTimer::singleShot(0, scaffold_, [scaffold = scaffold_, target] { if (scaffold) scaffold->reveal(target); });
    }
    if (!focusName.isEmpty()) {
        if (auto* again = scaffold_->findChild<QWidget*>(focusName)) {
            QWidget* editor = again->findChild<QWidget*>(QStringLiteral("editor"));
            if (auto* line = qobject_cast<QLineEdit*>(editor ? editor : again)) {
                line->setFocus();
                if (caret >= 0) line->setCursorPosition(std::min(caret, static_cast<int>(line->text().size())));
            } else {
                (editor ? editor : again)->setFocus();
            }
        }
    }
}

QWidget* ProviderSheetView::buildFooter(const std::optional<QString>& reason, const std::vector<QWidget*>& buttons) {
    auto* footer = new QWidget;
    auto* layout = column(footer, 6);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    for (QWidget* button : buttons) {
        if (button)
            row->addWidget(button);
        else
            row->addStretch(1);
    }
    layout->addLayout(row);
    if (reason) {
        auto* why = text(*reason, Theme::uiSmall(), ColorRole::textTertiary, true, footer);
        why->setObjectName(QStringLiteral("sheetReason"));
        why->setAlignment(Qt::AlignTrailing);
        layout->addWidget(why);
    }
    return footer;
}

// Step 1.

QWidget* ProviderSheetView::buildPresets(QWidget*& footer) {
    auto* content = new QWidget;
    auto* layout = column(content, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    int index = 0;
    for (AIProviderKind kind : ProviderKinds::presets()) {
        auto* card = new KindCard(kind, state_.picked && state_.draft.kind == kind, content);
        card->onClick = [this, kind] { edit([kind](State& s) { ProviderSheet::pick(s, kind); }); };
        grid->addWidget(card, index / 3, index % 3);
        ++index;
    }
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
    layout->addLayout(grid);
    layout->addWidget(note(kelvo::tr("A small or private provider works too: choose Other provider and copy the "
                                     "address, format and key from its documentation."),
                           content));

    auto* cancel = styledButton(textKey("Cancel"), false, true, "sheetCancel", nullptr);
    cancel->onClick = [this] { close_(); };
    auto* next = styledButton(textKey("Continue"), true, state_.picked, "sheetContinue", nullptr);
    next->onClick = [this] {
        if (!state_.picked) return;
        const bool local = ProviderKinds::isLocal(state_.draft.kind);
        edit([](State& s) { s.step = 2; });
        if (local) runCheck();
    };
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), content, nullptr, nullptr,
                                   Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, next, [next] { if (next->onClick) next->onClick(); });
    footer = buildFooter(state_.picked ? std::nullopt : std::optional<QString>(kelvo::tr("Pick a provider to continue.")),
                         {nullptr, cancel, next});
    return content;
}

// Step 2.

QWidget* ProviderSheetView::buildConnection(QWidget*& footer) {
    auto* content = new QWidget;
    auto* layout = column(content, 16);
    const AIProvider& draft = state_.draft;

    auto* name = field(draft.name, textKey("e.g. the provider’s name"), "providerName", false, content);
    name->onEdited = [this](const QString& text) { edit([text](State& s) { s.draft.name = text.toStdString(); }); };
    layout->addWidget(new FormRow(TextKey("Name"), name, std::nullopt, content));

    auto* format = new ASegmented(content);
    format->setObjectName(QStringLiteral("providerFormat"));
    format->setProps({{kelvo::tr("OpenAI-compatible"), kelvo::tr("Anthropic-compatible")},
                      draft.apiFormat() == AIFormat::openai ? 0u : 1u, true});
    format->onPick = [this](std::size_t index) {
        edit([index](State& s) { ProviderSheet::setFormat(s, index == 0 ? AIFormat::openai : AIFormat::anthropic); });
    };
    layout->addWidget(new FormRow(TextKey("API format"), format,
                                  TextKey("Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”."),
                                  content));

    auto* address = new QWidget(content);
    auto* addressColumn = column(address, 6);
    auto* addressHead = new QHBoxLayout;
    addressHead->addWidget(text(kelvo::tr("Base URL"), Theme::uiMedium(), ColorRole::textSecondary, false, address));
    addressHead->addStretch(1);
    if (ProviderSheet::offersReset(state_)) {
        auto* reset = link(kelvo::tr("Reset to %@’s", ProviderSheet::kindTitle(draft.kind)), "providerResetURL", address);
        reset->onClick = [this] {
            edit([](State& s) { ProviderSheet::setBaseURL(s, std::string(ProviderKinds::defaultBaseURL(s.draft.kind))); });
        };
        addressHead->addWidget(reset);
    }
    addressColumn->addLayout(addressHead);
    auto* url = field(draft.baseURL, textKey("https://api.example.com/v1"), "providerBaseURL", true, address);
    url->onEdited = [this](const QString& text) {
        edit([text](State& s) { ProviderSheet::setBaseURL(s, text.toStdString()); });
    };
    addressColumn->addWidget(url);
    // The paths are code: each in its own left-to-right isolate, so the leading slash stays in
    // front in a right-to-left sentence.
    const QString chatPath = draft.apiFormat() == AIFormat::anthropic ? QStringLiteral("/messages")
                                                                      : QStringLiteral("/chat/completions");
    addressColumn->addWidget(note(kelvo::tr("Kelvo adds %@ and %@ to it.", BidiText::leftToRight(chatPath),
                                            BidiText::leftToRight(QStringLiteral("/models"))),
                                  address));
    layout->addWidget(address);

    if (ProviderKinds::needsKey(draft.kind)) {
        auto* keyRow = new QWidget(content);
        auto* keyLine = row(keyRow, 8);
        QString placeholder = QString::fromUtf8(textKey("Paste the key"));
        if (state_.existing)
            placeholder = state_.existing->keyHint.empty()
                              ? kelvo::tr("No key saved")
                              : ProviderSheet::withMaskedKey(
                                    kelvo::tr("Saved · ••••%@ (paste to replace)", state_.existing->keyHint),
                                    state_.existing->keyHint);
        auto* key = new TextField(keyRow);
        key->setObjectName(QStringLiteral("providerKey"));
        key->editor()->setEchoMode(QLineEdit::Password);
        key->editor()->setFont(Theme::amount(12.5));
        key->setProps({q(state_.key), placeholder});
        key->onEdited = [this](const QString& text) { edit([text](State& s) { s.key = text.toStdString(); }); };
        connect(key->editor(), &QLineEdit::returnPressed, this, [this] { runCheck(); });
        keyLine->addWidget(key, 1);
        auto* paste = link(kelvo::tr("Paste"), "providerPaste", keyRow);
        paste->onClick = [this] { pasteKey(); };
        keyLine->addWidget(paste);
        QStringList hint;
        if (const QString help = ProviderSheet::kindKeyHelp(draft.kind); !help.isEmpty()) hint << help;
        hint << kelvo::tr("Kept in this computer’s keyring.");
        auto* keyFormRow = new FormRow(TextKey("API key"), keyRow, std::nullopt, content);
        keyFormRow->setHintText(hint.join(QLatin1Char(' ')));
        layout->addWidget(keyFormRow);
    }

    layout->addWidget(buildAdvanced());

    auto* checkRow = new QWidget(content);
    checkRow->setObjectName(QStringLiteral("checkRow"));
    auto* checkLine = row(checkRow, 10);
    auto* check = new HeaderButton(HeaderButton::Kind::secondary, checkRow);
    check->setObjectName(QStringLiteral("checkConnection"));
    check->setHeaderCompact(false);
    check->setProps({QString::fromUtf8(state_.checking ? textKey("Checking…") : textKey("Check connection")),
                     QStringLiteral("bolt.horizontal"), ColorRole::accent, ColorRole::onAccent, false, !state_.checking});
    check->onClick = [this] { runCheck(); };
    checkLine->addWidget(check);
    if (state_.checking) checkLine->addWidget(new Spinner(checkRow));
    checkLine->addStretch(1);
    layout->addWidget(checkRow);

    if (state_.result && !state_.checking)
        layout->addWidget(new CheckResultView(*state_.result, state_.draft, [this](ProviderSheet::Fix fix) { applyFix(fix); },
                                              content));
    addSaveProblem(layout, content);
    layout->addStretch(1);

    QWidget* first = nullptr;
    if (state_.existing) {
        auto* remove = styledButton(textKey("Remove"), false, true, "providerRemove", nullptr);
        remove->onClick = [this] { confirmRemove(); };
        first = remove;
    } else {
        auto* back = styledButton(textKey("Back"), false, true, "sheetBack", nullptr);
        back->onClick = [this] { edit([](State& s) { s.step = 1; }); };
        first = back;
    }
    const std::optional<QString> missing = ProviderSheet::connectionMissing(state_);
    auto* cancel = styledButton(textKey("Cancel"), false, true, "sheetCancel", nullptr);
    cancel->onClick = [this] { close_(); };
    auto* next = styledButton(textKey("Continue"), true, !missing, "sheetContinue", nullptr);
    next->onClick = [this] {
        if (ProviderSheet::connectionMissing(state_)) return;
        const bool check = !state_.result;
        edit([](State& s) { s.step = 3; });
        if (check) runCheck();
    };
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), content, nullptr, nullptr, Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, next, [next] { if (next->onClick) next->onClick(); });
    footer = buildFooter(missing, {first, nullptr, cancel, next});
    return content;
}

QWidget* ProviderSheetView::buildAdvanced() {
    auto* box = new Box({ColorRole::bgSidebar, 1, ColorRole::border, 1, 9});
    box->setObjectName(QStringLiteral("advanced"));
    auto* layout = column(box, 12);
    layout->setContentsMargins(14, 14, 14, 14);

    auto* toggle = new TappableRow(box);
    toggle->setObjectName(QStringLiteral("advancedToggle"));
    auto* toggleLine = row(toggle, 6);
    toggleLine->addWidget(new Symbol(state_.showAdvanced ? QStringLiteral("chevron.down") : QStringLiteral("chevron.forward"),
                                     10, ColorRole::textPrimary, Icons::Weight::semibold, toggle));
    toggleLine->addWidget(text(kelvo::tr("Advanced"), Theme::uiMedium(), ColorRole::textPrimary, false, toggle));
    toggleLine->addWidget(text(QStringLiteral("· ") + kelvo::tr("only if the docs say so"), Theme::uiSmall(),
                               ColorRole::textTertiary, false, toggle));
    toggleLine->addStretch(1);
    for (QWidget* child : toggle->findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    toggle->onClick = [this] { edit([](State& s) { s.showAdvanced = !s.showAdvanced; }); };
    layout->addWidget(toggle);
    if (!state_.showAdvanced) return box;

    const AIAuthStyle style = state_.draft.auth();
    auto* styles = new ASegmented(box);
    styles->setObjectName(QStringLiteral("authStyle"));
    ASegmented::Props styleProps;
    std::size_t selected = 0;
    for (const EnumCase<AIAuthStyle>& each : enumCases(AIAuthStyle{})) {
        if (each.value == style) selected = styleProps.labels.size();
        styleProps.labels.push_back(kelvo::tr(title(each.value)));
    }
    styleProps.selected = selected;
    styles->setProps(styleProps);
    styles->onPick = [this](std::size_t index) {
        edit([index](State& s) { ProviderSheet::setAuthStyle(s, enumCases(AIAuthStyle{})[index].value); });
    };
    layout->addWidget(new FormRow(TextKey("Send the key as"), styles, std::nullopt, box));

    if (style == AIAuthStyle::header) {
        auto* header = field(ProviderSheet::headerNameShown(state_), textKey("X-Api-Key"), "headerName", true, box);
        header->onEdited = [this](const QString& text) {
            edit([text](State& s) { ProviderSheet::setHeaderName(s, text.toStdString()); });
        };
        layout->addWidget(new FormRow(TextKey("Header name"), header,
                                      TextKey("The key goes in this header, as it is."), box));
    }

    auto* headers = new QWidget(box);
    auto* headersColumn = column(headers, 6);
    headersColumn->addWidget(text(kelvo::tr("Extra headers"), Theme::uiMedium(), ColorRole::textSecondary, false, headers));
    const std::vector<AIHeader> extra = state_.draft.extraHeaders.value_or(std::vector<AIHeader>{});
    for (std::size_t i = 0; i < extra.size(); ++i) {
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        auto* headerName = field(extra[i].name, textKey("Name"), ("headerName-" + std::to_string(i)).c_str(), true, headers);
        headerName->setFixedWidth(190);
        headerName->onEdited = [this, i](const QString& text) {
            edit([i, text](State& s) { ProviderSheet::setHeader(s, i, text.toStdString(), std::nullopt); });
        };
        line->addWidget(headerName);
        auto* value = field(extra[i].value, textKey("Value"), ("headerValue-" + std::to_string(i)).c_str(), true, headers);
        value->onEdited = [this, i](const QString& text) {
            edit([i, text](State& s) { ProviderSheet::setHeader(s, i, std::nullopt, text.toStdString()); });
        };
        line->addWidget(value, 1);
        auto* remove = new SymbolButton(QStringLiteral("xmark"), 22, 11, Icons::Weight::regular, headers);
        remove->setObjectName(q("headerRemove-" + std::to_string(i)));
        remove->setRole(ColorRole::textTertiary);
        iconHelp(remove, kelvo::tr("Remove"));
        remove->onClick = [this, i] { edit([i](State& s) { ProviderSheet::removeHeader(s, i); }); };
        line->addWidget(remove);
        headersColumn->addLayout(line);
    }
    auto* add = link(QStringLiteral("+ ") + kelvo::tr("Add header"), "addHeader", headers);
    add->onClick = [this] { edit([](State& s) { ProviderSheet::addHeader(s); }); };
    headersColumn->addWidget(add, 0, Qt::AlignLeading);
    layout->addWidget(headers);

    auto* query = field(state_.draft.query.value_or(""), textKey("?api-version=2026-04-01"), "extraQuery", true, box);
    query->onEdited = [this](const QString& text) {
        edit([text](State& s) { ProviderSheet::setQuery(s, text.toStdString()); });
    };
    layout->addWidget(new FormRow(TextKey("Extra in the address"), query,
                                  TextKey("For providers that want something after the address, like Azure’s api-version."),
                                  box));
    return box;
}

// Step 3.

QWidget* ProviderSheetView::buildModelRow(const AIModel& model) {
    const bool chosen = state_.chosen.contains(model.id);
    const bool local = ProviderKinds::isLocal(state_.draft.kind);
    auto* rowBox = new Box({ColorRole::bgSurface, 0, ColorRole::borderSubtle, 1, 0, true});
    rowBox->setObjectName(q("modelRow-" + model.id));
    auto* line = row(rowBox, 10);
    line->setContentsMargins(12, 8, 12, 8);
    auto* check = new Toggle(Toggle::Style::checkbox, rowBox);
    check->setObjectName(q("model-" + model.id));
    check->setProps({QString(), chosen});
    const std::string id = model.id;
    check->onToggle = [this, id](bool on) {
        edit([id, on](State& s) {
            if (on)
                s.chosen.insert(id);
            else
                s.chosen.erase(id);
        });
    };
    line->addWidget(check, 0, Qt::AlignVCenter);
    auto* names = new QWidget(rowBox);
    auto* namesColumn = column(names, 1);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    titleLine->addWidget(text(q(model.title), Theme::uiMedium(), ColorRole::textPrimary, false, names), 0);
    if (model.recommended && state_.draft.kind != AIProviderKind::custom) {
        auto* badge = new Badge(names);
        badge->setProps({QString::fromUtf8(textKey("Recommended")), ColorRole::positive, ColorRole::positiveSubtle});
        titleLine->addWidget(badge);
    }
    if (model.unavailable == std::optional<bool>(true))
        titleLine->addWidget(text(kelvo::tr("Not offered"), Theme::system(10, QFont::DemiBold), ColorRole::warning, false, names));
    titleLine->addStretch(1);
    namesColumn->addLayout(titleLine);
    namesColumn->addWidget(
        text(BidiText::joined({q(model.id), q(model.size.value_or(std::string()))}), Theme::amount(11), ColorRole::textTertiary, false, names));
    line->addWidget(names, 1);
    if (!local) {
        for (const char* side : {"|in", "|out"}) {
            const std::string key = model.id + side;
            auto* price = new QWidget(rowBox);
            auto* priceLine = row(price, 3);
            priceLine->addWidget(text(QStringLiteral("$"), Theme::uiSmall(), ColorRole::textTertiary, false, price));
            const auto found = state_.prices.find(key);
            auto* input = field(found == state_.prices.end() ? std::string() : found->second, textKey("—"),
                                ("price-" + key).c_str(), true, price, Qt::AlignTrailing);
            input->editor()->setFont(Theme::amount(12));
            input->setFixedSize(96, 28);
            input->onEdited = [this, key](const QString& text) { edit([key, text](State& s) { s.prices[key] = text.toStdString(); }); };
            priceLine->addWidget(input);
            line->addWidget(price);
        }
    }
    auto* tools = new QWidget(rowBox);
    tools->setFixedWidth(56);
    auto* toolsLine = row(tools, 0);
    if (!model.tools) {
        toolsLine->addWidget(text(QStringLiteral("—"), Theme::system(11.5, QFont::Medium), ColorRole::textDisabled, false, tools));
    } else if (*model.tools) {
        toolsLine->addWidget(new SymbolText(QStringLiteral("checkmark.circle"), kelvo::tr("Yes"), Theme::system(11.5, QFont::Medium),
                                            ColorRole::positive, false, tools));
    } else {
        toolsLine->addWidget(new SymbolText(QStringLiteral("minus.circle"), kelvo::tr("No"), Theme::system(11.5, QFont::Medium),
                                            ColorRole::warning, false, tools));
    }
    line->addWidget(tools);
    if (!chosen) {
        auto* dim = new QGraphicsOpacityEffect(rowBox);
        dim->setOpacity(0.6);
        names->setGraphicsEffect(dim);
    }
    return rowBox;
}

QWidget* ProviderSheetView::buildModels(QWidget*& footer) {
    auto* content = new QWidget;
    auto* layout = column(content, 14);
    const bool local = ProviderKinds::isLocal(state_.draft.kind);
    const bool needsPrices = ProviderSheet::needsPrices(state_);

    if (state_.checking) {
        auto* status = new QWidget(content);
        auto* statusLine = row(status, 8);
        statusLine->addWidget(new Spinner(status));
        statusLine->addWidget(text(kelvo::tr("Checking…"), Theme::uiSmall(), ColorRole::textSecondary, false, status));
        statusLine->addStretch(1);
        layout->addWidget(status);
    } else if (state_.result && state_.result->outcome.verdict == AIConnectionCheck::Outcome::Case::ok) {
        const auto count = static_cast<std::int64_t>(state_.result->models.size());
        const QString host = q(state_.draft.host());
        if (state_.result->listed)
            layout->addWidget(new SymbolText(
                QStringLiteral("checkmark.circle"),
                needsPrices ? kelvo::tr("Found %ld models at %@. Prices aren’t listed there: add them so costs and the "
                                        "monthly limit work.",
                                        count, host)
                            : kelvo::trn("Found %ld models at %@.", "Found 1 model at %2$@.", count, host),
                Theme::uiSmall(), ColorRole::textSecondary, true, content));
        else
            layout->addWidget(new SymbolText(QStringLiteral("exclamationmark.triangle"),
                                             kelvo::tr("This provider doesn’t publish its models. Add them by name, as "
                                                       "its docs write them."),
                                             Theme::uiSmall(), ColorRole::warning, true, content));
    } else if (state_.result) {
        layout->addWidget(new CheckResultView(*state_.result, state_.draft,
                                              [this](ProviderSheet::Fix fix) {
                                                  edit([](State& s) { s.step = 2; });
                                                  applyFix(fix);
                                              },
                                              content));
    }

    if (ProviderSheet::showsSearch(state_)) {
        auto* search = field(state_.query, textKey("Find a model"), "modelSearch", false, content);
        search->onEdited = [this](const QString& text) { edit([text](State& s) { s.query = text.toStdString(); }); };
        layout->addWidget(search);
    }

    auto* table = new Box({ColorRole::bgSurface, 1, ColorRole::border, 1, 8});
    table->setObjectName(QStringLiteral("modelTable"));
    auto* tableColumn = column(table, 0);
    tableColumn->setContentsMargins(1, 1, 1, 1);
    auto* header = new Box({ColorRole::bgSidebar, 1, ColorRole::borderSubtle, 1, 0, true});
    auto* headerLine = row(header, 10);
    headerLine->setContentsMargins(12, 7, 12, 7);
    const QFont caps = Theme::system(10, QFont::DemiBold);
    auto* spacer = new QWidget(header);
    spacer->setFixedWidth(15);
    headerLine->addWidget(spacer);
    headerLine->addWidget(text(kelvo::tr("MODEL"), caps, ColorRole::textTertiary, false, header), 1);
    if (!local) {
        for (const char* title : {textKey("INPUT / 1M"), textKey("OUTPUT / 1M")}) {
            auto* caption = text(kelvo::tr(title), caps, ColorRole::textTertiary, false, header);
            caption->setFixedWidth(96 + 3 + 8);
            headerLine->addWidget(caption);
        }
    }
    auto* toolsCaption = text(kelvo::tr("TOOLS"), caps, ColorRole::textTertiary, false, header);
    toolsCaption->setFixedWidth(56);
    headerLine->addWidget(toolsCaption);
    tableColumn->addWidget(header);
    for (const AIModel* model : ProviderSheet::shownModels(state_)) tableColumn->addWidget(buildModelRow(*model));
    auto* adder = new Box({ColorRole::bgSidebar, 1, std::nullopt, 0, 0, true});
    auto* adderLine = row(adder, 10);
    adderLine->setContentsMargins(12, 9, 12, 9);
    adderLine->addWidget(new Symbol(QStringLiteral("plus"), 11, ColorRole::textSecondary, Icons::Weight::regular, adder));
    auto* newModel = field(state_.newModel, textKey("Model name, as the docs write it"), "newModel", false, adder);
    newModel->onEdited = [this](const QString& text) { edit([text](State& s) { s.newModel = text.toStdString(); }); };
    connect(newModel->editor(), &QLineEdit::returnPressed, this, [this] { edit([](State& s) { ProviderSheet::addModel(s); }); });
    adderLine->addWidget(newModel, 1);
    auto* add = secondaryButton(textKey("Add"), std::nullopt, adder);
    add->setObjectName(QStringLiteral("addModel"));
    add->setProps({QString::fromUtf8(textKey("Add")), std::nullopt, ColorRole::accent, ColorRole::onAccent, false,
                   !std::string_view(trimmedSpacesAndTabs(state_.newModel)).empty()});
    add->onClick = [this] { edit([](State& s) { ProviderSheet::addModel(s); }); };
    adderLine->addWidget(add);
    tableColumn->addWidget(adder);
    layout->addWidget(table);

    auto* notes = new QWidget(content);
    auto* notesColumn = column(notes, 4);
    notesColumn->addWidget(text(kelvo::tr("Tools: whether the model can use Kelvo’s tools, from one tiny test call. A "
                                          "model without tools can still answer questions, but can’t read or change "
                                          "your books."),
                                Theme::system(11.5), ColorRole::textTertiary, true, notes));
    if (!local)
        notesColumn->addWidget(text(kelvo::tr("Prices are in US dollars per million tokens, from the provider’s price "
                                              "page. Leave them empty if you don’t know: the chat still works, it just "
                                              "can’t count the cost."),
                                    Theme::system(11.5), ColorRole::textTertiary, true, notes));
    layout->addWidget(notes);

    if (!local) {
        auto* limitRow = new QWidget(content);
        auto* limitLine = row(limitRow, 10);
        auto* limitField = new QWidget(limitRow);
        auto* limitFieldLine = row(limitField, 4);
        limitFieldLine->addWidget(text(QStringLiteral("US$"), Theme::ui(), ColorRole::textTertiary, false, limitField));
        auto* limit = field(state_.limit, textKey("20.00"), "monthlyLimit", false, limitField, Qt::AlignTrailing);
        limit->setFixedWidth(140);
        limit->onEdited = [this](const QString& text) { state_.limit = text.toStdString(); };
        limitFieldLine->addWidget(limit);
        limitLine->addWidget(limitField);
        limitLine->addWidget(needsPrices ? text(kelvo::tr("Add prices above so the limit can be counted."), Theme::uiSmall(),
                                                ColorRole::warning, true, limitRow)
                                         : text(kelvo::tr("The chat stops and asks before this key goes over. Empty "
                                                          "means no limit."),
                                                Theme::uiSmall(), ColorRole::textTertiary, true, limitRow),
                             1);
        layout->addWidget(new FormRow(TextKey("Monthly limit"), limitRow, std::nullopt, content));
    }

    auto* closing = new Box({local ? ColorRole::positive : ColorRole::bgSidebar, local ? 0.08 : 1, std::nullopt, 0, 7});
    auto* closingLine = column(closing, 0);
    closingLine->setContentsMargins(10, 10, 10, 10);
    closingLine->addWidget(
        local ? new SymbolText(QStringLiteral("checkmark.shield"),
                               kelvo::tr("Nothing leaves this computer. Local models are usually slower and less "
                                         "capable than the large online ones, so results can differ: check what they "
                                         "change."),
                               Theme::uiSmall(), ColorRole::positive, true, closing)
              : new SymbolText(QStringLiteral("info.circle"),
                               kelvo::tr("Models differ in what they can do. Larger ones follow accounting rules more "
                                         "carefully; small or cheap ones may misread a request or pick the wrong "
                                         "account. Whatever a model changes is marked and can be undone in Activity."),
                               Theme::uiSmall(), ColorRole::textSecondary, true, closing));
    layout->addWidget(closing);
    addSaveProblem(layout, content);
    layout->addStretch(1);

    const auto [chosen, offered] = ProviderSheet::chosenCount(state_);
    auto* count = text(kelvo::tr("%ld of %ld chosen", static_cast<std::int64_t>(chosen), static_cast<std::int64_t>(offered)),
                       Theme::uiSmall(), ColorRole::textTertiary, false, nullptr);
    count->setObjectName(QStringLiteral("chosenCount"));
    const bool waiting = savePending();
    auto* back = styledButton(textKey("Back"), false, !waiting, "sheetBack", nullptr);
    back->onClick = [this] {
        if (!savePending()) edit([](State& s) { s.step = 2; });
    };
    auto* saveButton = styledButton(textKey("Save"), true, ProviderSheet::canSave(state_) && !waiting, "sheetSave", nullptr);
    saveButton->onClick = [this] {
        if (ProviderSheet::canSave(state_) && !savePending()) save();
    };
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), content, nullptr, nullptr, Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, saveButton, [saveButton] { if (saveButton->onClick) saveButton->onClick(); });
    if (!waiting) {
        footer = buildFooter(std::nullopt, {count, nullptr, back, saveButton});
        return content;
    }
    // The keyring may be asking for its password: the sheet waits without holding the window.
    auto* stop = styledButton(textKey("Cancel"), false, true, "sheetCancelSave", nullptr);
    stop->onClick = [this] { cancelSave(); };
    footer = buildFooter(kelvo::tr("Waiting for the keyring. If it asks for its password, type it there."),
                         {count, nullptr, back, stop, saveButton});
    return content;
}

// Actions.

void ProviderSheetView::addSaveProblem(QVBoxLayout* layout, QWidget* content) const {
    if (!saveProblem_) return;
    auto* problem = new NoticeCard(content);
    problem->setObjectName(QStringLiteral("saveProblem"));
    problem->setProps({QStringLiteral("exclamationmark.triangle"), *saveProblem_, NoticeTone::warning, std::nullopt, std::nullopt});
    layout->addWidget(problem);
}

void ProviderSheetView::runCheck() {
    state_.checking = true;
    const AIProvider provider = ProviderSheet::providerToCheck(state_);
    const std::vector<AIModel> keeping = ProviderSheet::modelsToKeep(state_);
    const std::string key = ProviderSheet::keyToUse(state_, [this](const Uuid& id) { return providers_.key(id); });
    auto client = std::make_shared<AIClient>(provider, key, providers_.transport());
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
            edit([outcome](State& s) { ProviderSheet::applyCheck(s, std::move(**outcome)); });
        });
    edit([](State&) {});
}

void ProviderSheetView::applyFix(ProviderSheet::Fix fix) {
    ProviderSheet::applyFix(state_, fix);
    runCheck();
}

void ProviderSheetView::pasteKey() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    state_.key = std::string(UnicodeText::trimmingWhitespace(text.toStdString()));
    runCheck();
}

void ProviderSheetView::confirmRemove() {
    if (!state_.existing) return;
    Confirmation prompt;
    prompt.title = kelvo::tr("Remove %@?", state_.existing->name);
    prompt.message = kelvo::tr("Its key is deleted from this computer’s keyring. Chats you had with it stay.");
    prompt.button = kelvo::tr("Remove");
    prompt.destructive = true;
    QPointer<ProviderSheetView> self(this);
    AIProviderStore* providers = &providers_;
    const Uuid id = state_.existing->id;
    std::function<void()> close = close_;
    prompt.action = [providers, id, close] {
        providers->remove(id);
        close();
    };
    store_.setConfirmation(std::move(prompt));
}

void ProviderSheetView::save() {
    if (savePending()) return;
    ProviderSheet::Saved saved = ProviderSheet::saved(state_);
    saveProblem_.reset();
    saving_ = new QObject(this);
    const QPointer<ProviderSheetView> self(this);
    providers_.save(std::move(saved.provider), saved.key, saving_, [this](std::optional<QString> problem) {
        delete saving_.data();
        if (problem) {
            saveProblem_ = std::move(problem);
            edit([](State&) {});
            return;
        }
        close_();
    });
    // Still waiting (the sheet may be gone after an answer at once): the footer says so and
    // offers Cancel.
    if (self && savePending()) edit([](State&) {});
}

void ProviderSheetView::cancelSave() {
    delete saving_.data();
    edit([](State&) {});
}

} // namespace kelvo

#include "moc_ProviderSheetView.cpp"
