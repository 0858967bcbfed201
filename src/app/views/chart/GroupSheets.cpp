/*
 * Implements two sheets that change a group's name in the books: one takes a typed name, the other
 * a pick from the existing groups. Each keeps its input in a FormHost, whose refresh works out
 * what the input means and then updates the notes, preview and footer. Balances are held in the
 * sheet and read again when the books change, so typing or picking does not recompute them. Both
 * confirm() methods end in the same renameGroup() call, because a merge is a rename onto a name
 * already taken. The sheet closes only after the store has accepted the change.
 */
#include "app/views/chart/GroupSheets.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chart/model/GroupSheets.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/PickerOptions.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

QString moneyText(const Decimal& amount, const CurrencyCode& currency) {
    return QString::fromStdString(Format::money(amount, currency));
}

// Takes the singular wording for one account and puts the number into the plural one otherwise.
QString countText(int count) { return kelvo::trn("%ld accounts", "1 account", count); }

// The merge preview: both groups and their counts, and the balance they will hold together.
// Made once; `setGroups` sets what it says for the groups of the moment.
class MergePreview : public QWidget {
public:
    explicit MergePreview(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("mergePreview"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(12);
        auto* icon = new SymbolButton(QStringLiteral("arrow.triangle.merge"), 16, 12, Icons::Weight::regular, this);
        icon->setRole(ColorRole::textTertiary);
        // The symbol is built from a button class, so clicks are let through to what lies beneath
        // it.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A picture, not a control: out of the Tab order, named by what it shows.
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setAccessibleName(kelvo::tr("Merge"));
        row->addWidget(icon);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        head_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
        column->addWidget(head_);
        line_ = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, this);
        line_->setWraps(true);
        line_->keepLeading(Qt::AlignTop);
        head_->keepLeading();
        column->addWidget(line_);
        row->addLayout(column, 1);
        total_ = new TextLabel(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, this);
        row->addWidget(total_);
        Painting::followTheme(this);
    }
    // The figures come from the balances passed in, so the caller decides how fresh they are. With
    // 3 accounts holding 120.00 and 2 holding 30.00, the line is given the counts 3 and 2 and the
    // total reads 150.00. The two names must differ, or one group's balance would be added to
    // itself.
    void setGroups(const Workspace& books, const ChartBalances& balances, AccountType type, const std::string& from,
              const std::string& into) {
        const GroupSheets::GroupFigures a = GroupSheets::figures(books, balances, type, from);
        const GroupSheets::GroupFigures b = GroupSheets::figures(books, balances, type, into);
        head_->setText(kelvo::tr("Merge into %@", accountGroupText(into)));
        line_->setText(GroupSheets::previewLine(from, a.count, into, b.count));
        total_->setText(moneyText(a.total + b.total, books.reporting));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
    }

private:
    TextLabel* head_;
    TextLabel* line_;
    TextLabel* total_;
};

TextLabel* smallText(ColorRole role, QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), role, parent);
    label->setWraps(true);
    return label;
}

// Cancel, then the sheet's one confirming button.
SheetFooter* confirmFooter(std::function<void()> cancel, std::function<void()> confirm) {
    // The footer props in both sheets carry no ids and are pushed in this order, Cancel first. The
    // id sheetConfirm is also what followBooks() presses on Return, so it has to stay the same in
    // both places.
    return new SheetFooter({{QStringLiteral("sheetCancel"), SheetFooter::Side::trailing, std::move(cancel), false},
                            {QStringLiteral("sheetConfirm"), SheetFooter::Side::trailing, std::move(confirm)}});
}

// Shows the sheet's figures now, and again with the balances read afresh whenever the books
// change; Return presses the footer's confirming button, which follows its own state.
void followBooks(QWidget* sheet, AppStore& store, ChartBalances& balances, FormBindings* host, SheetFooter* footer,
                 const std::function<void()>& showFigures) {
    // Runs at once, so the caller must have built whatever showFigures writes to.
    showFigures();
    // The sheet is the context object, so the connection ends with the sheet that owns the
    // balances held here by reference. The balances are replaced first, because both the figures
    // and the form's refresh read them.
    QObject::connect(&store, &AppStore::workspaceChanged, sheet, [&store, &balances, host, showFigures] {
        balances = chartBalances(store.workspace(), store.today());
        showFigures();
        host->requestRefresh();
    });
    // Return goes through the footer and not straight to confirm(), so it obeys the same enabled
    // state as a click.
    acceptOnReturn(sheet, [footer] { footer->press(QStringLiteral("sheetConfirm")); });
}

} // namespace

// The form starts with the group's shown name, taken from name_ because the parameter has been
// moved from by then. name_ keeps the stored name throughout and is what the books are searched
// for; the typed text lives in the form alone.
RenameGroupSheet::RenameGroupSheet(AppStore& store, AccountType type, std::string name, std::function<void()> close,
                                   QWidget* parent)
    : QWidget(parent), store_(store), type_(type), name_(std::move(name)), close_(std::move(close)),
      balances_(chartBalances(store.workspace(), store.today())),
      host_(new FormHost<std::string>(GroupSheets::shownName(name_), this)) {
    setObjectName(QStringLiteral("renameGroupSheet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // What the typed name does, worked out before any control reads it.
    auto rename = std::make_shared<GroupSheets::Rename>();
    host_->onRefresh(this, [this, rename] { *rename = GroupSheets::rename(store_.workspace(), type_, name_, host_->form()); });
    auto* field = host_->bind(new TextField(content), [](const std::string& typed) {
        return TextField::Props{QString::fromStdString(typed), {}};
    });
    field->setObjectName(QStringLiteral("groupName"));
    // The way back from the field to the form. The binding above shows the form's text in the
    // field, and this writes what the user typed into the form.
    field->onEdited = host_->editor([](std::string& typed, const QString& text) { typed = text.toStdString(); });
    column->addWidget(new FormRow(TextKey("Name"), field, std::nullopt, content));
    TextLabel* existing = smallText(ColorRole::info, content);
    existing->setObjectName(QStringLiteral("existingGroup"));
    auto* preview = new MergePreview(content);
    TextLabel* renameNote = smallText(ColorRole::textTertiary, content);
    // There are two outcomes: a name that is already taken shows the notice and the merge preview,
    // a free one shows the rename note. Only the texts about to be visible are set, and the
    // visibility of all three follows the same test.
    host_->onRefresh(content, [this, rename, existing, preview, renameNote] {
        const Workspace& books = store_.workspace();
        if (rename->existing) {
            existing->setText(kelvo::tr("%@ already exists in %@.", accountGroupText(*rename->existing),
                                        kelvo::tr(PickerOptions::sectionTitle(type_))));
            preview->setGroups(books, balances_, type_, name_, *rename->existing);
        } else {
            renameNote->setText(GroupSheets::renameNote(GroupSheets::figures(books, balances_, type_, name_).count));
        }
        existing->setVisible(rename->existing.has_value());
        preview->setVisible(rename->existing.has_value());
        renameNote->setVisible(!rename->existing);
    });
    column->addWidget(existing);
    column->addWidget(preview);
    column->addWidget(renameNote);
    footer_ = host_->bind(confirmFooter(
                              [this] {
                                  // The function is copied before it is called. Closing can
                                  // destroy this sheet, and close_ with it, while the call is
                                  // still running.
                                  if (const std::function<void()> close = close_) close();
                              },
                              [this] { confirm(); }),
                          [rename](const std::string&) {
                              SheetFooter::Props props;
                              props.buttons.push_back({TextKey("Cancel")});
                              // The button says what confirming would do: Merge, with the merge
                              // symbol, when the name belongs to an existing group, otherwise
                              // Rename. It can be pressed only while the name allows it.
                              props.buttons.push_back(
                                  {rename->existing ? TextKey("Merge") : TextKey("Rename"), SheetFooter::Look::primary,
                                   rename->canConfirm, true,
                                   rename->existing ? std::optional<QString>(QStringLiteral("arrow.triangle.merge")) : std::nullopt});
                              return props;
                          });
    auto* scaffold = new SheetScaffold(content, footer_, this);
    layout->addWidget(scaffold);
    // The figures follow the books, not the typing.
    const auto showFigures = [this, scaffold] {
        // Counts by the stored name, so the subtitle keeps describing the group being renamed
        // while another name is typed.
        const int count = GroupSheets::figures(store_.workspace(), balances_, type_, name_).count;
        scaffold->setProps({QString::fromUtf8(textKey("Rename group")), GroupSheets::subtitle(name_, count, type_), 460});
    };
    followBooks(this, store_, balances_, host_, footer_, showFigures);
    // Puts the cursor after the last character without selecting the text, so the user goes on
    // from the present name instead of overwriting it with the first key.
    if (auto* editor = field->findChild<QLineEdit*>(QStringLiteral("editor"))) {
        editor->setFocus();
        editor->end(false);
    }
}

// Sets the name as typing would, then refreshes at once, so the notes and the footer are up to
// date when the call returns.
void RenameGroupSheet::setTyped(const std::string& typed) {
    host_->edit([&typed](std::string& form) { form = typed; });
    host_->refreshNow();
}

// Works the outcome out again from the form and the books of the moment, because the shared result
// is only as recent as the last refresh. False means that nothing was confirmed, either because
// the name is not allowed or because the store refused the change; the sheet then stays open with
// its input.
bool RenameGroupSheet::confirm() {
    const GroupSheets::Rename rename = GroupSheets::rename(store_.workspace(), type_, name_, host_->form());
    if (!rename.canConfirm) return false;
    const std::string from = name_;
    // When the name belongs to an existing group, that group's stored name is used, so the
    // accounts join it and do not start a second group in another spelling. Otherwise the cleaned
    // form of the typed name is taken.
    const std::string to = rename.existing.value_or(rename.cleaned);
    const AccountType type = type_;
    if (!store_.perform(QStringLiteral("Couldn’t rename the group"),
                        [from, to, type](Workspace& books) { renameGroup(books, from, to, type); }))
        return false;
    // Closing can destroy the sheet, so its members are not touched after this call.
    if (const std::function<void()> close = close_) close();
    return true;
}

// The form holds the chosen group and starts out empty, so nothing is suggested, and the preview
// stays hidden and Merge disabled until the user picks one.
MergeGroupSheet::MergeGroupSheet(AppStore& store, AccountType type, std::string name, std::function<void()> close,
                                 QWidget* parent)
    : QWidget(parent), store_(store), type_(type), name_(std::move(name)), close_(std::move(close)),
      balances_(chartBalances(store.workspace(), store.today())),
      host_(new FormHost<std::optional<std::string>>(std::nullopt, this)) {
    setObjectName(QStringLiteral("mergeGroupSheet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString section = kelvo::tr(PickerOptions::sectionTitle(type_));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The groups it can merge into, from the books of the moment: a group gone from them is no
    // longer a choice.
    auto targets = std::make_shared<std::vector<std::string>>();
    host_->onRefresh(this, [this, targets] {
        *targets = GroupSheets::targets(store_.workspace(), type_, name_);
        // A chosen group that has left the list is dropped from the form too. The select then
        // falls back to its placeholder, the preview hides and Merge is disabled, instead of
        // merging into a name that no longer exists.
        if (host_->form() && std::find(targets->begin(), targets->end(), *host_->form()) == targets->end())
            host_->edit([](std::optional<std::string>& target) { target.reset(); });
    });
    auto* none = new NoticeCard(content);
    none->setProps({QStringLiteral("info.circle"),
                    kelvo::tr("There is no other group in %@ to merge into. Rename it to create one.", section),
                    NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
    // The notice and the Into row are opposites: with no targets the notice takes the place of an
    // empty list, and with at least one target only the row shows.
    host_->onRefresh(none, [none, targets] { none->setVisible(targets->empty()); });
    column->addWidget(none);
    auto* select = host_->bind(new ASelect(content), [this, targets](const std::optional<std::string>& target) {
        const Workspace& books = store_.workspace();
        std::vector<SelectOption<QString>> options;
        for (const std::string& group : *targets) {
            const GroupSheets::GroupFigures figures = GroupSheets::figures(books, balances_, type_, group);
            SelectOption<QString> option;
            // The value is the stored group name and the label its translated text with count and
            // balance. The pick hands back the value, so the name reaching confirm() does not
            // depend on the language.
            option.value = QString::fromStdString(group);
            option.label = BidiText::joined({accountGroupText(group), countText(figures.count),
                                             QString::fromStdString(Format::money(figures.total, books.reporting))})
                               .toStdString();
            options.push_back(std::move(option));
        }
        ASelect::Props props;
        props.options = selectOptions(options);
        // Without a target no selection is passed, and the placeholder shows.
        if (target) props.selection = QString::fromStdString(*target);
        props.placeholder = QString::fromUtf8(textKey("Choose a group"));
        props.symbol = QStringLiteral("folder");
        return props;
    });
    select->setObjectName(QStringLiteral("mergeTarget"));
    select->onPick = selectPick<QString>(
        host_->editor([](std::optional<std::string>& target, const QString& picked) { target = picked.toStdString(); }));
    auto* into = new FormRow(TextKey("Into"), select, std::nullopt, content);
    into->setHintText(kelvo::tr("Only groups in %@ are listed.", section));
    host_->onRefresh(into, [into, targets] { into->setVisible(!targets->empty()); });
    column->addWidget(into);
    auto* preview = new MergePreview(content);
    TextLabel* goesAway = smallText(ColorRole::textTertiary, content);
    // Set once, since the group being merged stays the same for the life of the sheet. Only its
    // visibility follows the pick.
    goesAway->setText(kelvo::tr("%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.",
                                accountGroupText(name_)));
    host_->onRefresh(preview, [this, preview, goesAway] {
        const std::optional<std::string>& target = host_->form();
        // The preview is filled only when there is a target to compare with; without one it is
        // hidden and its old text does not matter.
        if (target) preview->setGroups(store_.workspace(), balances_, type_, name_, *target);
        preview->setVisible(target.has_value());
        goesAway->setVisible(target.has_value());
    });
    column->addWidget(preview);
    column->addWidget(goesAway);
    footer_ = host_->bind(confirmFooter(
                              [this] {
                                  if (const std::function<void()> close = close_) close();
                              },
                              [this] { confirm(); }),
                          [](const std::optional<std::string>& target) {
                              SheetFooter::Props props;
                              props.buttons.push_back({TextKey("Cancel")});
                              // The label is fixed here, as this sheet can only merge. A chosen
                              // target is all it takes to enable the button.
                              props.buttons.push_back({TextKey("Merge"), SheetFooter::Look::primary, target.has_value(),
                                                       true, QStringLiteral("arrow.triangle.merge")});
                              return props;
                          });
    auto* scaffold = new SheetScaffold(content, footer_, this);
    layout->addWidget(scaffold);
    // The figures follow the books, not the pick.
    const auto showFigures = [this, scaffold, section] {
        // Describes the group that will go away, with its count, balance and type. A new pick
        // leaves this untouched; a change of the books runs it again through followBooks().
        const Workspace& books = store_.workspace();
        const GroupSheets::GroupFigures own = GroupSheets::figures(books, balances_, type_, name_);
        scaffold->setProps({kelvo::tr("Merge %@ into…", accountGroupText(name_)),
                            BidiText::joined({countText(own.count), moneyText(own.total, books.reporting), section}), 460});
    };
    followBooks(this, store_, balances_, host_, footer_, showFigures);
}

// Does what a pick in the select does and refreshes at once. Passing no value clears the choice.
void MergeGroupSheet::setTarget(std::optional<std::string> target) {
    host_->edit([&target](std::optional<std::string>& form) { form = std::move(target); });
    host_->refreshNow();
}

// Returns false, leaving the sheet open, when no group is chosen or the store refuses the change,
// and true once the merge is made and the sheet has been asked to close.
bool MergeGroupSheet::confirm() {
    const std::optional<std::string>& target = host_->form();
    if (!target) return false;
    const std::string from = name_;
    // Copied out before the change, because target refers to the form, and changed books can lead
    // to a refresh that resets it.
    const std::string to = *target;
    const AccountType type = type_;
    // Renaming the group to the target's name is the whole merge: its accounts then carry the name
    // the target's accounts already have.
    if (!store_.perform(QStringLiteral("Couldn’t merge the groups"),
                        [from, to, type](Workspace& books) { renameGroup(books, from, to, type); }))
        return false;
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_GroupSheets.cpp"
