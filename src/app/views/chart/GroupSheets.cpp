#include "app/views/chart/GroupSheets.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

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

// The group sheets take the height their content needs: no least height of their own.
constexpr double contentHeight = 0;

QString countText(int count) { return kelvo::trn("%ld accounts", "1 account", count); }

// The merge preview: both groups and their counts, and the balance they will hold together.
class MergePreview : public QWidget {
public:
    MergePreview(const Workspace& books, const ChartBalances& balances, AccountType type, const std::string& from,
                 const std::string& into, QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("mergePreview"));
        const GroupSheets::GroupFigures a = GroupSheets::figures(books, balances, type, from);
        const GroupSheets::GroupFigures b = GroupSheets::figures(books, balances, type, into);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(12);
        auto* icon = new SymbolButton(QStringLiteral("arrow.triangle.merge"), 16, 12, Icons::Weight::regular, this);
        icon->setRole(ColorRole::textTertiary);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icon);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        auto* head = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
        head->setText(kelvo::tr("Merge into %@", accountGroupText(into)));
        column->addWidget(head);
        auto* line = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, this);
        line->setWraps(true);
        line->setText(GroupSheets::previewLine(from, a.count, into, b.count));
        line->keepLeading(Qt::AlignTop);
        head->keepLeading();
        column->addWidget(line);
        row->addLayout(column, 1);
        auto* total = new TextLabel(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, this);
        total->setText(moneyText(a.total + b.total, books.reporting));
        row->addWidget(total);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
    }
};

TextLabel* smallText(const QString& text, ColorRole role, QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), role, parent);
    label->setWraps(true);
    label->setText(text);
    return label;
}

QWidget* footerRow(StyledButton*& cancel, StyledButton*& primary) {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("sheetCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    row->addWidget(cancel);
    primary = new StyledButton(footer);
    primary->setObjectName(QStringLiteral("sheetConfirm"));
    row->addWidget(primary);
    return footer;
}

} // namespace

RenameGroupSheet::RenameGroupSheet(AppStore& store, AccountType type, std::string name, std::function<void()> close,
                                   QWidget* parent)
    : QWidget(parent), store_(store), type_(type), name_(std::move(name)), typed_(GroupSheets::shownName(name_)), close_(std::move(close)),
      layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("renameGroupSheet"));
    layout_->setContentsMargins(0, 0, 0, 0);
    balances_ = chartBalances(store_.workspace(), store_.today());

    // The field is made once, so typing keeps its caret; what follows the name is made again.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* field = new TextField(content);
    field_ = field;
    field->setObjectName(QStringLiteral("groupName"));
    field->setProps({QString::fromStdString(typed_), {}});
    field->onEdited = [this](const QString& text) {
        typed_ = text.toStdString();
        refresh();
    };
    column->addWidget(new FormRow(TextKey("Name"), field, std::nullopt, content));
    below_ = new QWidget(content);
    auto* belowColumn = new QVBoxLayout(below_);
    belowColumn->setContentsMargins(0, 0, 0, 0);
    belowColumn->setSpacing(12);
    column->addWidget(below_);
    StyledButton* cancel = nullptr;
    QWidget* footer = footerRow(cancel, primary_);
    cancel->onClick = [this] {
        if (const std::function<void()> close = close_) close();
    };
    primary_->onClick = [this] { confirm(); };
    scaffold_ = new SheetScaffold(content, footer, this);
    layout_->addWidget(scaffold_);
    acceptOnReturn(this, [this] { confirm(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        balances_ = chartBalances(store_.workspace(), store_.today());
        refresh();
    });
    refresh();
    if (auto* editor = field->findChild<QLineEdit*>(QStringLiteral("editor"))) {
        editor->setFocus();
        editor->end(false);
    }
}

void RenameGroupSheet::setTyped(const std::string& typed) {
    typed_ = typed;
    field_->setProps({QString::fromStdString(typed_), {}});
    refresh();
}

void RenameGroupSheet::refresh() {
    const Workspace& books = store_.workspace();
    const GroupSheets::Rename rename = GroupSheets::rename(books, type_, name_, typed_);
    const int count = GroupSheets::figures(books, balances_, type_, name_).count;
    for (QWidget* old : below_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater();
    }
    auto* column = static_cast<QVBoxLayout*>(below_->layout());
    if (rename.existing) {
        column->addWidget(smallText(kelvo::tr("%@ already exists in %@.", accountGroupText(*rename.existing),
                                              kelvo::tr(PickerOptions::sectionTitle(type_))),
                                    ColorRole::info, below_));
        column->addWidget(new MergePreview(books, balances_, type_, name_, *rename.existing, below_));
    } else {
        column->addWidget(smallText(GroupSheets::renameNote(count), ColorRole::textTertiary, below_));
    }
    primary_->setProps({rename.existing ? QString::fromUtf8(textKey("Merge")) : QString::fromUtf8(textKey("Rename")),
                        true, false, rename.canConfirm,
                        rename.existing ? std::optional<QString>(QStringLiteral("arrow.triangle.merge")) : std::nullopt});
    scaffold_->setProps({QString::fromUtf8(textKey("Rename group")), GroupSheets::subtitle(name_, count, type_), 460,
                         false, contentHeight});
}

bool RenameGroupSheet::confirm() {
    const GroupSheets::Rename rename = GroupSheets::rename(store_.workspace(), type_, name_, typed_);
    if (!rename.canConfirm) return false;
    const std::string from = name_;
    const std::string to = rename.existing.value_or(rename.cleaned);
    const AccountType type = type_;
    if (!store_.perform(QStringLiteral("Couldn’t rename the group"),
                        [from, to, type](Workspace& books) { renameGroup(books, from, to, type); }))
        return false;
    if (const std::function<void()> close = close_) close();
    return true;
}

MergeGroupSheet::MergeGroupSheet(AppStore& store, AccountType type, std::string name, std::function<void()> close,
                                 QWidget* parent)
    : QWidget(parent), store_(store), type_(type), name_(std::move(name)), close_(std::move(close)),
      layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("mergeGroupSheet"));
    layout_->setContentsMargins(0, 0, 0, 0);
    balances_ = chartBalances(store_.workspace(), store_.today());
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        balances_ = chartBalances(store_.workspace(), store_.today());
        rebuild();
    });
    acceptOnReturn(this, [this] { confirm(); });
    rebuild();
}

void MergeGroupSheet::setTarget(std::optional<std::string> target) {
    target_ = std::move(target);
    rebuild();
}

void MergeGroupSheet::rebuild() {
    const Workspace& books = store_.workspace();
    const QString section = kelvo::tr(PickerOptions::sectionTitle(type_));
    const GroupSheets::GroupFigures own = GroupSheets::figures(books, balances_, type_, name_);
    const std::vector<std::string> targets = GroupSheets::targets(books, type_, name_);
    if (scaffold_) {
        scaffold_->hide();
        scaffold_->deleteLater();
    }
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (targets.empty()) {
        auto* notice = new NoticeCard(content);
        notice->setProps({QStringLiteral("info.circle"),
                          kelvo::tr("There is no other group in %@ to merge into. Rename it to create one.", section),
                          NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        column->addWidget(notice);
    } else {
        auto* select = new ASelect(content);
        select->setObjectName(QStringLiteral("mergeTarget"));
        std::vector<SelectOption<QString>> options;
        for (const std::string& group : targets) {
            const GroupSheets::GroupFigures figures = GroupSheets::figures(books, balances_, type_, group);
            SelectOption<QString> option;
            option.value = QString::fromStdString(group);
            option.label = BidiText::joined({accountGroupText(group), countText(figures.count),
                                             QString::fromStdString(Format::money(figures.total, books.reporting))})
                               .toStdString();
            options.push_back(std::move(option));
        }
        ASelect::Props props;
        props.options = selectOptions(options);
        if (target_) props.selection = QString::fromStdString(*target_);
        props.placeholder = QString::fromUtf8(textKey("Choose a group"));
        props.symbol = QStringLiteral("folder");
        select->setProps(props);
        select->onPick = selectPick<QString>([this](const QString& picked) {
            const std::string target = picked.toStdString();
            QTimer::singleShot(0, this, [this, target] { setTarget(target); });
        });
        auto* into = new FormRow(TextKey("Into"), select, std::nullopt, content);
        into->setHintText(kelvo::tr("Only groups in %@ are listed.", section));
        column->addWidget(into);
        if (target_) {
            column->addWidget(new MergePreview(books, balances_, type_, name_, *target_, content));
            column->addWidget(smallText(kelvo::tr("%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.",
                                                  accountGroupText(name_)),
                                        ColorRole::textTertiary, content));
        }
    }
    StyledButton* cancel = nullptr;
    StyledButton* primary = nullptr;
    QWidget* footer = footerRow(cancel, primary);
    cancel->onClick = [this] {
        if (const std::function<void()> close = close_) close();
    };
    primary->setProps({QString::fromUtf8(textKey("Merge")), true, false, target_.has_value(),
                       QStringLiteral("arrow.triangle.merge")});
    primary->onClick = [this] { confirm(); };
    scaffold_ = new SheetScaffold(content, footer, this);
    scaffold_->setProps({kelvo::tr("Merge %@ into…", accountGroupText(name_)),
                         BidiText::joined({countText(own.count), moneyText(own.total, books.reporting), section}),
                         460, false, contentHeight});
    layout_->addWidget(scaffold_);
}

bool MergeGroupSheet::confirm() {
    if (!target_) return false;
    const std::string from = name_;
    const std::string to = *target_;
    const AccountType type = type_;
    if (!store_.perform(QStringLiteral("Couldn’t merge the groups"),
                        [from, to, type](Workspace& books) { renameGroup(books, from, to, type); }))
        return false;
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_GroupSheets.cpp"
