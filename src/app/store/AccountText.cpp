/*
 * Uses the account's own display name unless the interface runs right to left, where code and name
 * are joined and isolated.
 */
#include "app/store/AccountText.h"

#include "app/views/kit/model/BidiText.h"

namespace kelvo::AccountText {

QString inSentence(const Account& account) {
    if (!BidiText::interfaceIsRightToLeft()) return QString::fromStdString(account.displayName());
    return BidiText::isolated(QString::fromStdString(account.code) + BidiText::separator() +
                              QString::fromStdString(account.name));
}

} // namespace kelvo::AccountText
