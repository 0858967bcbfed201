#include "app/views/banking/BankImportSettings.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/banking/BankPanelParts.h"
#include "app/views/banking/model/ImportReview.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/Layout.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

constexpr int categoryMin = 150;
constexpr int categoryMax = 220;
constexpr int contactMin = 110;
constexpr int contactMax = 170;
// How wide a picker column may grow to show its longest name whole.
constexpr int categoryMost = 280;
constexpr int contactMost = 260;

// The contact select's options and selection: "—" for none, then the contacts not archived by
// name, capitals first; a contact not among them shows the placeholder.
void setContactProps(ASelect* select, const Workspace& books, const std::optional<Uuid>& selection) {
    std::vector<SelectOption<QString>> options;
    SelectOption<QString> none;
    none.label = "—";
    options.push_back(none);
    for (const Contact* contact : ImportReview::contactOptions(books)) {
        SelectOption<QString> option;
        option.value = QString::fromStdString(contact->id.toString());
        option.label = contact->name;
        options.push_back(std::move(option));
    }
    ASelect::Props props;
    props.options = selectOptions(options);
    props.selection = selection ? QString::fromStdString(selection->toString()) : QString();
    props.placeholder = QString::fromUtf8(textKey("Choose…"));
    props.listWidth = 260;
    select->setProps(props);
}

// The contact select of a row, its props set by the row's binding.
ASelect* contactPicker(std::function<void(const std::optional<Uuid>&)> pick, QWidget* parent) {
    auto* select = new ASelect(parent);
    select->setObjectName(QStringLiteral("ruleContact"));
    select->setAccessibleName(kelvo::tr("Contact"));
    select->onPick = selectPick<QString>([pick = std::move(pick)](const QString& value) {
        pick(value.isEmpty() ? std::nullopt : Uuid::parse(value.toStdString()));
    });
    select->setMinimumWidth(contactMin);
    select->setMaximumWidth(contactMax);
    return select;
}

// A category is any account but a bank or card account, expenses and income first.
void setCategoryProps(AccountPicker* picker, const Workspace& books, const std::optional<Uuid>& selection,
                      const char* placeholder) {
    picker->setProps({&books, selection, [](const Account& a) { return !a.isBank; }, QString::fromUtf8(placeholder), 1,
                      {AccountType::expense, AccountType::income}});
}

// The category picker of a row, its props set by the row's binding.
AccountPicker* categoryPicker(std::function<void(const std::optional<Uuid>&)> pick, QWidget* parent) {
    auto* picker = new AccountPicker(parent);
    picker->setObjectName(QStringLiteral("ruleCategory"));
    picker->setAccessibleName(kelvo::tr("Category"));
    picker->onSelect = std::move(pick);
    picker->setMinimumWidth(categoryMin);
    picker->setMaximumWidth(categoryMax);
    return picker;
}

// The 36-point tile behind the import card's symbol.
class TileView : public QWidget {
public:
    explicit TileView(QWidget* parent) : QWidget(parent) {
        setFixedSize(36, 36);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgActive), {}, 0);
    }
};

// The editor row's tint, painted so it follows the theme, its lower corners rounded to stay
// inside the rules box's outline (the box's radius less its 1-point line).
class DraftBack : public QWidget {
public:
    explicit DraftBack(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(rect());
        constexpr double radius = 7;
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(area, radius, radius);
        path.addRect(area.adjusted(0, 0, 0, -radius));
        painter.fillPath(path, Painting::tinted(ColorRole::accentSubtle, 0.4));
    }
};

// A blank column: a widget rather than spacing, as a box layout puts no gap beside spacing.
QWidget* blank(int width, QWidget* parent) {
    auto* spacer = new QWidget(parent);
    spacer->setFixedWidth(width);
    return spacer;
}

QHBoxLayout* columnsRow(QWidget* row) {
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(14, 7, 14, 7);
    layout->setSpacing(12);
    return layout;
}

} // namespace

BankImportSettings::BankImportSettings(AppStore& store, ViewContext& context, std::optional<Draft> draft,
                                       QWidget* parent)
    : QWidget(parent),
      store_(store),
      context_(context),
      host_(new FormHost<std::optional<Draft>>(std::move(draft), this)) {
    setObjectName(QStringLiteral("bankImportSettings"));
    // The picker columns follow the page's width and, after each refresh, the names shown.
    connect(&context_, &ViewContext::changed, this, [this] { fitPickerColumns(); });
    connect(host_, &FormBindings::refreshed, this, [this] { fitPickerColumns(); });
    // A change of the books (an edit typed into a rule, an undo, a rule added elsewhere) shows
    // in the rows already there; a rule added or removed adds or removes its row only.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] { host_->requestRefresh(); });
    build();
}

const ImportRule* BankImportSettings::rule(const Uuid& id) const {
    const auto found = ruleAt_.find(id);
    const auto& rules = store_.workspace().importRules;
    return found == ruleAt_.end() || found->second >= rules.size() ? nullptr : &rules[found->second];
}

void BankImportSettings::setDraft(std::optional<Draft> draft) { host_->reset(std::move(draft)); }

void BankImportSettings::build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);

    // Heading and introduction, as every settings page has them.
    column->addWidget(SettingsLayout::pageTitle(
        kelvo::tr("Bank import"),
        kelvo::tr("Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what "
                  "you chose before."),
        this));

    // The import card.
    auto* card = new FigureBox(this);
    auto* cardRow = new QHBoxLayout(card);
    cardRow->setContentsMargins(16, 16, 16, 16);
    cardRow->setSpacing(14);
    auto* tile = new TileView(card);
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(new SymbolView(QStringLiteral("tablecells"), 15, ColorRole::textSecondary, tile), 0, Qt::AlignCenter);
    cardRow->addWidget(tile);
    auto* cardTexts = new QVBoxLayout;
    cardTexts->setSpacing(3);
    cardTexts->addWidget(bankingLabel(Theme::uiMedium(), ColorRole::textPrimary, kelvo::tr("Import a statement"), card));
    cardTexts->addWidget(bankingLabel(Theme::uiSmall(), ColorRole::textTertiary,
                               kelvo::tr("A CSV or Excel file downloaded from your bank’s website."), card, true));
    cardRow->addLayout(cardTexts, 1);
    auto* choose = new HeaderButton(HeaderButton::Kind::primary, card);
    choose->setObjectName(QStringLiteral("settingsImport"));
    BooksLock::mark(choose);
    choose->setHeaderCompact(false);
    choose->setProps({QString::fromUtf8(textKey("Choose file…")), QStringLiteral("square.and.arrow.up")});
    choose->onClick = [this] { store_.importStatement(std::nullopt); };
    cardRow->addWidget(choose);
    column->addWidget(card);

    // The rules' heading with "Add rule".
    auto* rulesHead = new QHBoxLayout;
    rulesHead->setContentsMargins(0, 8, 0, 0);
    rulesHead->addWidget(SettingsLayout::sectionTitle(
                             kelvo::tr("Rules"),
                             kelvo::tr("Checked in order. The first rule whose text appears in the description wins."),
                             this),
                         1, Qt::AlignBottom);
    // Disabled while the editor row is open: one new rule at a time.
    auto* add = host_->bind(new StyledButton(this), [](const std::optional<Draft>& draft) {
        return StyledButton::Props{QString::fromUtf8(textKey("Add rule")), false, false, !draft.has_value(),
                                   QStringLiteral("plus")};
    });
    add->setObjectName(QStringLiteral("addRule"));
    BooksLock::mark(add);
    // The keys go on in the new rule's text, by keys as by a click: the button, disabled at
    // once, would hand them to the first rule's field.
    add->onClick = [this] {
        setDraft(Draft{});
        draftRows_.focusWhenShown(0);
    };
    rulesHead->addWidget(add, 0, Qt::AlignBottom);
    column->addLayout(rulesHead);

    // The rules box.
    auto* box = new FigureBox(this);
    box->setObjectName(QStringLiteral("rulesBox"));
    rows_ = new QVBoxLayout(box);
    rows_->setContentsMargins(1, 1, 1, 1);
    rows_->setSpacing(0);
    auto* header = new LinedPart(LinedPart::Edge::bottom, ColorRole::border, box);
    header->setFixedHeight(32);
    QHBoxLayout* headerRow = columnsRow(header);
    headerRow->setContentsMargins(14, 0, 14, 0);
    QFont caps = Theme::system(10, QFont::Medium);
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    const QString matchTitle = kelvo::tr("WHEN THE DESCRIPTION CONTAINS");
    // The match column is never narrower than its title, so the title shows whole; the rows'
    // fields take the same minimum to stay under it.
    matchMin_ = std::min(Painting::textWidth(caps, matchTitle) + 2, 260);
    auto* match = bankingLabel(caps, ColorRole::textTertiary, matchTitle, header);
    match->setMinimumWidth(matchMin_);
    headerRow->addWidget(match, 1);
    auto* category = bankingLabel(caps, ColorRole::textTertiary, kelvo::tr("CATEGORY"), header);
    category->setMinimumWidth(categoryMin);
    category->setMaximumWidth(categoryMax);
    headerRow->addWidget(category, 1);
    auto* contact = bankingLabel(caps, ColorRole::textTertiary, kelvo::tr("CONTACT"), header);
    contact->setMinimumWidth(contactMin);
    contact->setMaximumWidth(contactMax);
    headerRow->addWidget(contact, 1);
    auto* used = bankingLabel(caps, ColorRole::textTertiary, kelvo::tr("USED"), header);
    used->setFixedWidth(52);
    used->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    headerRow->addWidget(used);
    headerRow->addWidget(blank(16, header));
    rows_->addWidget(header);
    categoryTitle_ = category;
    contactTitle_ = contact;
    auto* empty = bankingLabel(
        Theme::uiSmall(), ColorRole::textTertiary,
        kelvo::tr("No rules yet. Tick “Always use this” while reviewing an import, or add one here."), box, true);
    empty->setContentsMargins(14, 14, 14, 14);
    rows_->addWidget(empty);
    // The rows follow the books' rules, then the editor row while a rule is written: each is
    // made when its rule (or the draft) comes and kept while it stays.
    host_->onRefresh(box, [this, empty, add] {
        const auto& rules = store_.workspace().importRules;
        ruleAt_.clear();
        std::vector<Uuid> ids;
        ids.reserve(rules.size());
        for (std::size_t i = 0; i < rules.size(); ++i) {
            ruleAt_.emplace(rules[i].id, i);
            ids.push_back(rules[i].id);
        }
        const bool drafting = host_->form().has_value();
        empty->setVisible(ids.empty() && !drafting);
        const std::vector<SettingsLine*>& lines =
            ruleRows_.sync(rows_, 2, ids, [this](const Uuid& id) { return ruleRow(id); });
        std::erase_if(pickers_, [this](const auto& entry) { return !ruleAt_.contains(entry.first); });
        // A line under every rule but the last, and under that one too while the editor row
        // follows it.
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->setDrawn(i + 1 < lines.size() || drafting);
        // An editor row closed from inside it (saved, cancelled) gives the keys back to "Add
        // rule", not to whatever follows it, which could be a rule's field.
        const QWidget* open = draftRows_.find(0);
        const bool hadFocus = open && open->isAncestorOf(QApplication::focusWidget());
        draftRows_.sync(rows_, 2 + static_cast<int>(ids.size()), drafting ? std::vector<int>{0} : std::vector<int>{},
                        [this](int) { return draftRow(); });
        if (hadFocus && !drafting) add->setFocus(Qt::OtherFocusReason);
    });
    column->addWidget(box);
    column->addStretch(1);
}

SettingsLine* BankImportSettings::ruleRow(const Uuid& id) {
    auto* row = new SettingsLine(Painting::LineEdge::bottom, true);
    row->setObjectName(QStringLiteral("rule:") + QString::fromStdString(id.toString()));
    // Each of the rule's fields changes it.
    BooksLock::mark(row);
    QHBoxLayout* layout = columnsRow(row);
    auto* text = new TextField(row);
    text->setObjectName(QStringLiteral("ruleText"));
    text->editor()->setFont(Theme::amount(12));
    text->onEdited = [this, id](const QString& typed) {
        const std::string value = typed.toStdString();
        edit(id, [value](ImportRule& r) { r.text = value; });
    };
    text->setMinimumWidth(matchMin_);
    // The rule a change in the activity log named, opened from there: its text has the keys.
    if (store_.state<SettingsState>().shownRecordID == id) FocusPlace::markShownRecord(text->editor());
    layout->addWidget(text, 1);
    // A choice of no account is ignored: a rule always keeps one.
    AccountPicker* category = categoryPicker(
        [this, id](const std::optional<Uuid>& picked) {
            if (picked) edit(id, [picked](ImportRule& r) { r.accountID = *picked; });
        },
        row);
    layout->addWidget(category, 1);
    ASelect* contact = contactPicker(
        [this, id](const std::optional<Uuid>& picked) { edit(id, [picked](ImportRule& r) { r.contactID = picked; }); },
        row);
    layout->addWidget(contact, 1);
    auto* uses = bankingLabel(Theme::amount(12), ColorRole::textTertiary, QString(), row);
    uses->setFixedWidth(52);
    uses->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    layout->addWidget(uses);
    auto* remove = new SymbolButton(QStringLiteral("trash"), 16, 12, Icons::Weight::regular, row);
    remove->setObjectName(QStringLiteral("ruleDelete"));
    remove->setRole(ColorRole::textTertiary);
    remove->onClick = [this, id] { confirmDelete(id); };
    layout->addWidget(remove);
    pickers_[id] = {category, contact};
    host_->onRefresh(row, [this, id, text, category, contact, uses, remove] {
        const ImportRule* shown = rule(id);
        if (!shown) return;
        const Workspace& books = store_.workspace();
        text->setProps({QString::fromStdString(shown->text), QString::fromUtf8(textKey("e.g. AWS"))});
        // Every rule has the same controls: each is called by its rule's words as well, the
        // field that holds them, whose name would else change as they are typed, by its place.
        const QString words = QString::fromStdString(shown->text);
        nameByRow(text, kelvo::tr("When the description contains"), QString::number(ruleAt_.at(id) + 1));
        nameByRow(category, kelvo::tr("Category"), words);
        nameByRow(contact, kelvo::tr("Contact"), words);
        rowButtonHelp(remove, kelvo::tr("Delete rule"), words);
        setCategoryProps(category, books, shown->accountID, textKey("Choose account"));
        setContactProps(contact, books, shown->contactID);
        uses->setText(ImportRulesModel::usesText(shown->uses));
    });
    return row;
}

QWidget* BankImportSettings::draftRow() {
    auto* row = new DraftBack(nullptr);
    row->setObjectName(QStringLiteral("ruleDraft"));
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(14, 10, 14, 10);
    lines->setSpacing(8);
    auto* fields = new QHBoxLayout;
    fields->setSpacing(12);
    // Each control shows the draft the host holds and writes to it; typing keeps the field, and
    // only the problem and the save button follow.
    const auto drafted = [](const std::optional<Draft>& draft) { return draft.value_or(Draft{}); };
    auto* text = host_->bind(new TextField(row), [drafted](const std::optional<Draft>& draft) {
        return TextField::Props{QString::fromStdString(drafted(draft).text), QString::fromUtf8(textKey("e.g. AWS"))};
    });
    text->setObjectName(QStringLiteral("draftText"));
    text->editor()->setAccessibleName(kelvo::tr("When the description contains"));
    text->editor()->setFont(Theme::amount(12));
    text->onEdited = host_->editor([](std::optional<Draft>& draft, const QString& typed) {
        if (draft) draft->text = typed.toStdString();
    });
    text->setMinimumWidth(matchMin_);
    fields->addWidget(text, 1);
    draftCategory_ = categoryPicker(host_->editor([](std::optional<Draft>& draft, const std::optional<Uuid>& picked) {
        if (draft) draft->accountID = picked;
    }),
                                    row);
    fields->addWidget(draftCategory_, 1);
    draftContact_ = contactPicker(host_->editor([](std::optional<Draft>& draft, const std::optional<Uuid>& picked) {
        if (draft) draft->contactID = picked;
    }),
                                  row);
    fields->addWidget(draftContact_, 1);
    AccountPicker* category = draftCategory_;
    ASelect* contact = draftContact_;
    host_->onRefresh(row, [this, category, contact, drafted] {
        const Draft draft = drafted(host_->form());
        setCategoryProps(category, store_.workspace(), draft.accountID, textKey("Choose a category…"));
        setContactProps(contact, store_.workspace(), draft.contactID);
    });
    // Under the uses and delete columns and their gap.
    fields->addWidget(blank(80, row));
    lines->addLayout(fields);
    auto* footer = host_->bind(
        new SheetFooter(
            {{QStringLiteral("draftCancel"), SheetFooter::Side::trailing, [this] { setDraft(std::nullopt); }, false},
             {QStringLiteral("draftSave"), SheetFooter::Side::trailing, [this] { saveDraft(); }}},
            row),
        [drafted](const std::optional<Draft>& draft) {
            const std::optional<QString> problem = ImportRulesModel::problem(drafted(draft));
            SheetFooter::Props props;
            props.buttons = {{TextKey("Cancel")}, {TextKey("Save rule"), SheetFooter::Look::primary, !problem}};
            props.status = problem.value_or(QString());
            return props;
        });
    lines->addWidget(footer);
    // Return in the text saves, and Escape in the row cancels, as the footer's buttons do.
    connect(text->editor(), &QLineEdit::returnPressed, footer, [this, footer] {
        if (host_->refreshQueued()) host_->refreshNow();
        footer->press(QStringLiteral("draftSave"));
    });
    auto* escape = new QAction(row);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, footer, [footer] { footer->press(QStringLiteral("draftCancel")); });
    row->addAction(escape);
    return row;
}

void BankImportSettings::fitPickerColumns() {
    std::vector<QWidget*> categories;
    std::vector<QWidget*> contacts;
    if (categoryTitle_) categories.push_back(categoryTitle_);
    if (contactTitle_) contacts.push_back(contactTitle_);
    std::vector<QString> categoryTexts;
    std::vector<QString> contactTexts;
    const auto add = [&](ASelect* category, ASelect* contact) {
        if (category) {
            categories.push_back(category);
            categoryTexts.push_back(category->shownText());
        }
        if (contact) {
            contacts.push_back(contact);
            contactTexts.push_back(contact->shownText());
        }
    };
    for (const auto& [id, row] : pickers_) add(row.category, row.contact);
    if (host_->form()) add(draftCategory_, draftContact_);
    // The title and every row take the same bounds, so the columns line up under the title.
    const auto fit = [](const std::vector<QWidget*>& column, int width, int most) {
        for (QWidget* widget : column) {
            widget->setMinimumWidth(width);
            widget->setMaximumWidth(std::max(width, most));
        }
    };
    int category = ImportRulesModel::pickerColumnWidth(categoryTexts, interfaceMeasurer(), categoryMin, categoryMost);
    int contact = ImportRulesModel::pickerColumnWidth(contactTexts, interfaceMeasurer(), contactMin, contactMost);
    // On a page too narrow for both columns' longest names, each gives up room in proportion to
    // what it has above its least width, and its names elide: the table keeps to the page.
    if (context_.contentWidth() > 0) {
        const int page = static_cast<int>(KitLayout::settingsPageWidth(context_.contentWidth()));
        // The box's lines and margins, the match column, the uses column, the delete button's
        // and the gaps between the five columns.
        const int beside = 2 + 28 + matchMin_ + 52 + 16 + 4 * 12;
        const int over = category + contact - (page - beside);
        const int categorySpare = category - categoryMin;
        const int spare = categorySpare + contact - contactMin;
        if (over > 0 && spare > 0) {
            const int given = std::min(over, spare);
            const int categoryGives = given * categorySpare / spare;
            category -= categoryGives;
            contact -= given - categoryGives;
        }
    }
    fit(categories, category, categoryMax);
    fit(contacts, contact, contactMax);
}

bool BankImportSettings::saveDraft() {
    if (!host_->form()) return false;
    const std::optional<ImportRule> made = ImportRulesModel::rule(*host_->form());
    if (!made) return false;
    const ImportRule rule = *made;
    if (!store_.perform(QStringLiteral("Couldn’t save"), [rule](Workspace& books) { books.importRules.append(rule); }))
        return false;
    setDraft(std::nullopt);
    return true;
}

void BankImportSettings::edit(const Uuid& id, const std::function<void(ImportRule&)>& change) {
    store_.perform(QStringLiteral("Couldn’t save"), [id, change](Workspace& books) {
        for (std::size_t i = 0; i < books.importRules.size(); ++i) {
            if (books.importRules[i].id != id) continue;
            ImportRule rule = books.importRules[i];
            change(rule);
            books.importRules.replace(i, rule);
            return;
        }
    });
}

void BankImportSettings::confirmDelete(const Uuid& id) {
    const auto& rules = store_.workspace().importRules;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (rules[i].id != id) continue;
        const ImportRulesModel::DeletePrompt prompt = ImportRulesModel::deletePrompt(rules[i], i + 1);
        AppStore* store = &store_;
        Confirmation confirmation;
        confirmation.title = prompt.title;
        confirmation.message = prompt.message;
        confirmation.button = kelvo::tr("Delete");
        confirmation.destructive = true;
        confirmation.action = [store, id] {
            store->perform(QStringLiteral("Couldn’t save"), [id](Workspace& books) {
                books.importRules.eraseIf([&](const ImportRule& rule) { return rule.id == id; });
            });
        };
        store_.setConfirmation(std::move(confirmation));
        return;
    }
}

} // namespace kelvo

#include "moc_BankImportSettings.cpp"
