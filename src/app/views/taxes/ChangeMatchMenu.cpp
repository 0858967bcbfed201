/*
 * Fills a dropdown with the entries that may be a tax return's payment and writes the chosen one
 * to the books through the store. `setReturn` builds the whole list from the workspace as it is at
 * that moment, so it has to be called again to reflect later changes to the books.
 */
#include "app/views/taxes/ChangeMatchMenu.h"

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/taxes/TaxWidgets.h"
#include "app/views/taxes/model/MatchNotice.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/tax/TaxPaymentMatching.h"

namespace kelvo {

namespace {

// Created without a parent, since it is made before the dropdown itself is constructed and is
// passed to the base class.
QWidget* menuLabel() {
    TextLabel* label = taxLabel(kelvo::tr("Change match…"), Theme::uiSmall(), ColorRole::accentText, nullptr);
    label->setElide(Qt::ElideNone);
    // Mouse events pass through the label to the widget beneath it, so a click on the words
    // reaches the dropdown.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

ChangeMatchMenu::ChangeMatchMenu(AppStore& store, QWidget* parent)
    : ADropdown(menuLabel(), parent), store_(store) {
    setObjectName(QStringLiteral("changeMatchMenu"));
    setCursor(Qt::PointingHandCursor);
}

void ChangeMatchMenu::setReturn(const TaxReturn& taxReturn) {
    Props props;
    props.width = 280;
    // The actions run after this call has returned. They hold a pointer to the store, which
    // outlives the menu, and do not depend on `this`.
    AppStore* store = &store_;
    for (const MatchNotice::Choice& choice : MatchNotice::choices(store_.workspace(), taxReturn)) {
        DropdownItem item;
        item.title = choice.title;
        if (choice.current) item.symbol = QStringLiteral("checkmark");
        item.changesBooks = true;
        // The return and the entry's id are copied into each item, because the argument and the
        // loop variable are gone by the time the item is chosen.
        item.action = [store, taxReturn, entry = choice.entryID] {
            store->perform(QString::fromUtf8(textKey("Couldn’t change the match")),
                           [&](Workspace& books) { (void)changeTaxPaymentMatch(books, taxReturn, entry); });
        };
        props.items.push_back(std::move(item));
    }
    setProps(std::move(props));
}

} // namespace kelvo

#include "moc_ChangeMatchMenu.cpp"
