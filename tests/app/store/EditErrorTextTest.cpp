#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/store/ErrorTexts.h"
#include "core/books/EditError.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

// Every role refusal, for each of the four jobs an account can hold.
std::vector<EditError> roleRefusals() {
    std::vector<EditError> result;
    for (AccountRole role : {AccountRole::receivable, AccountRole::payable, AccountRole::exchange, AccountRole::onlyBank}) {
        result.push_back(EditError::accountRequired("Main Checking", role));
        result.push_back(EditError::notEligible("Main Checking", role));
    }
    return result;
}

// Runs `body` with the interface in `language`, back to English afterwards.
template <typename Body> void inLanguage(AppLanguage language, Body body) {
    const test::ScopedLanguage switched(language);
    body();
}

TEST(EditErrorTextTest, RoleRefusalsReadInEnglishAsTheBooksWordThem) {
    for (const EditError& error : roleRefusals()) {
        SCOPED_TRACE(error.what());
        EXPECT_EQ(errorSentenceText(error.sentence()).toStdString(), std::string(error.what()));
    }
}

TEST(EditErrorTextTest, RoleRefusalsAreTranslatedWithTheNameKeptWhole) {
    inLanguage(AppLanguage::ar, [] {
        QStringList seen;
        for (const EditError& error : roleRefusals()) {
            SCOPED_TRACE(error.what());
            const QString text = errorSentenceText(error.sentence());
            EXPECT_NE(text.toStdString(), std::string(error.what()));
            // The Latin name sits in its own isolate inside the Arabic sentence.
            EXPECT_TRUE(text.contains(QChar(0x2068) + QStringLiteral("Main Checking") + QChar(0x2069))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("can’t"))) << text.toStdString();
            seen.append(text);
        }
        // Each job and each case has a sentence of its own.
        seen.removeDuplicates();
        EXPECT_EQ(seen.size(), static_cast<qsizetype>(roleRefusals().size()));
    });
}

} // namespace
} // namespace kelvo
