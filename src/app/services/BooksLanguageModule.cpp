// The books-language module (kelvo-books-language.so): the translation tables of the names the
// `kelvo` command writes into books, with the Qt Core that reads them, loaded on the first
// name in a language other than English (`BooksLanguageModule.h`), so the command starts
// without Qt. The tables are the window program's own (":/translations/kelvo_<language>.qm",
// built in with the module), looked up as `L10n::string` does.
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <QString>
#include <QTranslator>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"

namespace {

using kelvo::AppLanguage;

// The tables loaded so far, each kept for the life of the process; a language without a table
// keeps a null one. Guarded by `mutex`.
struct Tables {
    std::mutex mutex;
    std::map<AppLanguage, std::unique_ptr<QTranslator>> loaded;

    const QTranslator* table(AppLanguage language) {
        auto found = loaded.find(language);
        if (found == loaded.end()) {
            std::string code(enumName(language));
            std::replace(code.begin(), code.end(), '-', '_');
            auto translator = std::make_unique<QTranslator>();
            const QString file = QStringLiteral(":/translations/kelvo_%1.qm").arg(QString::fromStdString(code));
            if (!translator->load(file)) translator.reset();
            found = loaded.emplace(language, std::move(translator)).first;
        }
        return found->second.get();
    }
};

Tables& tables() {
    static Tables shared;
    return shared;
}

} // namespace

extern "C" {

// The module's one entry (`kelvo::booksLanguageEntry`): `name` set to `text` in `language`, or to
// `text` itself where that language has no table or the table no translation (or the look-up
// fails: nothing thrown crosses into the command).
__attribute__((visibility("default"))) void kelvoBooksName(std::string_view text, AppLanguage language,
                                                           std::string& name) noexcept {
    try {
        Tables& s = tables();
        const std::lock_guard guard(s.mutex);
        const QTranslator* table = s.table(language);
        const std::string key(text);
        const QString translated = table != nullptr ? table->translate(kelvo::L10n::context, key.c_str()) : QString();
        name = translated.isEmpty() ? key : translated.toStdString();
    } catch (...) {
        name.assign(text);
    }
}

} // extern "C"
