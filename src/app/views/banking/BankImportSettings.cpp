#include "app/views/banking/BankImportSettings.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/banking/BankPanelParts.h"
#include "app/views/banking/model/ImportReview.h"
#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/TextLabel.h"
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

ASelect* contactPicker(const Workspace& books, const std::optional<Uuid>& selection,
                       std::function<void(const std::optional<Uuid>&)> pick, QWidget* parent) {
    auto* select = new ASelect(parent);
    select->setObjectName(QStringLiteral("ruleContact"));
    setContactProps(select, books, selection);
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

AccountPicker* categoryPicker(const Workspace& books, const std::optional<Uuid>& selection, const char* placeholder,
                              std::function<void(const std::optional<Uuid>&)> pick, QWidget* parent) {
    auto* picker = new AccountPicker(parent);
    picker->setObjectName(QStringLiteral("ruleCategory"));
    setCategoryProps(picker, books, selection, placeholder);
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

BankImportSettings::BankImportSettings(AppStore& store, ViewContext& context, std::optional<ImportRulesModel::Draft> draft,
                                       QWidget* parent)
    : QWidget(parent), store_(store), context_(context), draft_(std::move(draft)), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("bankImportSettings"));
    layout_->setContentsMargins(0, 0, 0, 0);
    // The picker columns follow the page's width.
    connect(&context_, &ViewContext::changed, this, [this] { fitPickerColumns(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        // Edits typed into a rule's field come back as changes of the books: the rows stay
        // while the rules are the same ones, so the field keeps its caret.
        std::vector<Uuid> ids;
        for (const ImportRule& rule : store_.workspace().importRules) ids.push_back(rule.id);
        std::vector<Uuid> shownIDs;
        for (const ImportRule& rule : shown_) shownIDs.push_back(rule.id);
        if (ids != shownIDs) rebuild();
        else refreshRows();
    });
    rebuild();
}

void BankImportSettings::paintEvent(QPaintEvent*) {}

void BankImportSettings::setDraft(std::optional<ImportRulesModel::Draft> draft) {
    draft_ = std::move(draft);
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildQueued_ = false;
        rebuild();
    });
}

void BankImportSettings::rebuild() {
    const Workspace& books = store_.workspace();
    shown_.assign(books.importRules.begin(), books.importRules.end());
    rows_.clear();
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);

    // Heading and introduction, as every settings page has them.
    column->addWidget(SettingsLayout::pageTitle(
        kelvo::tr("Bank import"),
        kelvo::tr("Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what "
                  "you chose before."),
        content_));

    // The import card.
    auto* card = new FigureBox(content_);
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
    choose->setHeaderCompact(false);
    choose->setProps({QString::fromUtf8(textKey("Choose file…")), QStringLiteral("square.and.arrow.up")});
    choose->onClick = [this] { store_.importStatement(std::nullopt); };
    cardRow->addWidget(choose);
    column->addWidget(card);

    // The rules' heading with "Add rule".
    auto* rulesHead = new QHBoxLayout;
    rulesHead->setContentsMargins(0, 8, 0, 0);
    rulesHead->addWidget(
        SettingsLayout::sectionTitle(kelvo::tr("Rules"),
                                     kelvo::tr("Checked in order. The first rule whose text appears in the description wins."),
                                     content_),
        1, Qt::AlignBottom);
    // Disabled while the editor row is open: one new rule at a time.
    auto* add = new StyledButton(content_);
    add->setObjectName(QStringLiteral("addRule"));
    add->setProps({QString::fromUtf8(textKey("Add rule")), false, false, !draft_.has_value(), QStringLiteral("plus")});
    add->onClick = [this] { setDraft(ImportRulesModel::Draft{}); };
    rulesHead->addWidget(add, 0, Qt::AlignBottom);
    column->addLayout(rulesHead);

    // The rules box.
    auto* box = new FigureBox(content_);
    box->setObjectName(QStringLiteral("rulesBox"));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);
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
    rows->addWidget(header);
    if (shown_.empty() && !draft_) {
        auto* empty = bankingLabel(Theme::uiSmall(), ColorRole::textTertiary,
                            kelvo::tr("No rules yet. Tick “Always use this” while reviewing an import, or add one here."),
                            box, true);
        empty->setContentsMargins(14, 14, 14, 14);
        rows->addWidget(empty);
    }
    for (std::size_t i = 0; i < shown_.size(); ++i)
        rows->addWidget(ruleRow(shown_[i], i + 1 < shown_.size() || draft_.has_value(), box));
    if (draft_) rows->addWidget(draftRow(box));
    categoryTitle_ = category;
    contactTitle_ = contact;
    fitPickerColumns();
    column->addWidget(box);
    column->addStretch(1);
    layout_->addWidget(content_);
}

QWidget* BankImportSettings::ruleRow(const ImportRule& rule, bool lined, QWidget* parent) {
    QWidget* row = lined ? static_cast<QWidget*>(new LinedPart(LinedPart::Edge::bottom, ColorRole::borderSubtle, parent))
                         : new QWidget(parent);
    row->setObjectName(QStringLiteral("rule:") + QString::fromStdString(rule.id.toString()));
    QHBoxLayout* layout = columnsRow(row);
    const Uuid id = rule.id;
    auto* text = new TextField(row);
    text->setObjectName(QStringLiteral("ruleText"));
    text->editor()->setAccessibleName(kelvo::tr("When the description contains"));
    text->editor()->setFont(Theme::amount(12));
    text->setProps({QString::fromStdString(rule.text), QString::fromUtf8(textKey("e.g. AWS"))});
    text->onEdited = [this, id](const QString& typed) {
        const std::string value = typed.toStdString();
        edit(id, [value](ImportRule& r) { r.text = value; });
    };
    text->setMinimumWidth(matchMin_);
    layout->addWidget(text, 1);
    // A choice of no account is ignored: a rule always keeps one.
    AccountPicker* category = categoryPicker(store_.workspace(), rule.accountID, textKey("Choose account"),
                                             [this, id](const std::optional<Uuid>& picked) {
                                                 if (picked) edit(id, [picked](ImportRule& r) { r.accountID = *picked; });
                                             },
                                             row);
    layout->addWidget(category, 1);
    ASelect* contact = contactPicker(store_.workspace(), rule.contactID,
                                     [this, id](const std::optional<Uuid>& picked) {
                                         edit(id, [picked](ImportRule& r) { r.contactID = picked; });
                                     },
                                     row);
    layout->addWidget(contact, 1);
    auto* uses = bankingLabel(Theme::amount(12), ColorRole::textTertiary, ImportRulesModel::usesText(rule.uses), row);
    uses->setFixedWidth(52);
    uses->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    layout->addWidget(uses);
    auto* remove = new SymbolButton(QStringLiteral("trash"), 16, 12, Icons::Weight::regular, row);
    remove->setObjectName(QStringLiteral("ruleDelete"));
    remove->setRole(ColorRole::textTertiary);
    iconHelp(remove, kelvo::tr("Delete rule"));
    remove->onClick = [this, id] { confirmDelete(id); };
    layout->addWidget(remove);
    rows_.push_back({id, text, category, contact, uses});
    return row;
}

QWidget* BankImportSettings::draftRow(QWidget* parent) {
    auto* row = new DraftBack(parent);
    row->setObjectName(QStringLiteral("ruleDraft"));
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(14, 10, 14, 10);
    lines->setSpacing(8);
    auto* fields = new QHBoxLayout;
    fields->setSpacing(12);
    auto* text = new TextField(row);
    text->setObjectName(QStringLiteral("draftText"));
    text->editor()->setFont(Theme::amount(12));
    text->setProps({QString::fromStdString(draft_->text), QString::fromUtf8(textKey("e.g. AWS"))});
    text->onEdited = [this](const QString& typed) {
        // Typing keeps the field: only the problem and the save button follow.
        if (!draft_) return;
        draft_->text = typed.toStdString();
        refreshDraftProblem();
    };
    connect(text->editor(), &QLineEdit::returnPressed, this, [this] {
        if (draft_ && !ImportRulesModel::problem(*draft_)) saveDraft();
    });
    text->setMinimumWidth(matchMin_);
    fields->addWidget(text, 1);
    draftCategory_ = categoryPicker(store_.workspace(), draft_->accountID, textKey("Choose a category…"),
                                    [this](const std::optional<Uuid>& picked) {
                                        if (!draft_) return;
                                        draft_->accountID = picked;
                                        setDraft(draft_);
                                    },
                                    row);
    fields->addWidget(draftCategory_, 1);
    draftContact_ = contactPicker(store_.workspace(), draft_->contactID,
                                  [this](const std::optional<Uuid>& picked) {
                                      if (!draft_) return;
                                      draft_->contactID = picked;
                                      setDraft(draft_);
                                  },
                                  row);
    fields->addWidget(draftContact_, 1);
    // Under the uses and delete columns and their gap.
    fields->addWidget(blank(80, row));
    lines->addLayout(fields);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    const std::optional<QString> problem = ImportRulesModel::problem(*draft_);
    draftProblem_ = bankingLabel(Theme::uiSmall(), ColorRole::textTertiary, problem.value_or(QString()), row, true);
    draftProblem_->setObjectName(QStringLiteral("draftProblem"));
    actions->addWidget(draftProblem_, 1);
    auto* cancel = new StyledButton(row);
    cancel->setObjectName(QStringLiteral("draftCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] { setDraft(std::nullopt); };
    actions->addWidget(cancel);
    auto* save = new StyledButton(row);
    save->setObjectName(QStringLiteral("draftSave"));
    save->setProps({QString::fromUtf8(textKey("Save rule")), true, false, !problem.has_value()});
    save->onClick = [this] { saveDraft(); };
    draftSave_ = save;
    actions->addWidget(save);
    lines->addLayout(actions);
    // Escape cancels the draft, as the Cancel button does.
    auto* escape = new QAction(row);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, [this] { setDraft(std::nullopt); });
    row->addAction(escape);
    return row;
}

void BankImportSettings::refreshRows() {
    const Workspace& books = store_.workspace();
    shown_.assign(books.importRules.begin(), books.importRules.end());
    for (std::size_t i = 0; i < rows_.size() && i < shown_.size(); ++i) {
        const ImportRule& rule = shown_[i];
        RowFields& fields = rows_[i];
        if (fields.text) fields.text->setProps({QString::fromStdString(rule.text), QString::fromUtf8(textKey("e.g. AWS"))});
        if (fields.category) setCategoryProps(fields.category, books, rule.accountID, textKey("Choose account"));
        if (fields.contact) setContactProps(fields.contact, books, rule.contactID);
        if (fields.uses) fields.uses->setText(ImportRulesModel::usesText(rule.uses));
    }
    if (draft_ && draftCategory_) setCategoryProps(draftCategory_, books, draft_->accountID, textKey("Choose a category…"));
    if (draft_ && draftContact_) setContactProps(draftContact_, books, draft_->contactID);
    fitPickerColumns();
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
    for (const RowFields& fields : rows_) add(fields.category, fields.contact);
    if (draft_) add(draftCategory_, draftContact_);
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

void BankImportSettings::refreshDraftProblem() {
    if (!draft_) return;
    const std::optional<QString> problem = ImportRulesModel::problem(*draft_);
    if (draftProblem_) draftProblem_->setText(problem.value_or(QString()));
    if (draftSave_) draftSave_->setProps({QString::fromUtf8(textKey("Save rule")), true, false, !problem.has_value()});
}

bool BankImportSettings::saveDraft() {
    if (!draft_) return false;
    const std::optional<ImportRule> made = ImportRulesModel::rule(*draft_);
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
