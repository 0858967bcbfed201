// Every screen and tab of the window over the demo books, scrolled to its ends, with the
// analytics of every range and of books that began inside it, in the languages whose months
// are written apart from a heading, at the default and the least size: the words drawn name
// their months as the language writes them there. In Spanish, French and Portuguese a month
// takes its capital only where it opens a text ("Diciembre de 2026", "Octubre está
// conciliado"); inside one it is lower case ("desde oct 2026"), and a range is written in one
// case, so it opens in lower case too ("nov 2025–oct 2026", never "Nov 2025–oct 2026"). French
// puts no article before a month without its day ("depuis oct. 2026", never "depuis le oct.
// 2026"). Chinese and Japanese write a month in figures (10月), never in Chinese numerals (十月)
// beside the figures of the dates around it.

#include <QAbstractScrollArea>
#include <QRegularExpression>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/Screen.h"
#include "app/views/kit/controls/Toggles.h"
#include "core/base/EnumCases.h"
#include "core/money/Format.h"
#include "support/DemoWindow.h"
#include "support/ScopedLanguage.h"
#include "support/ShownWords.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::words_sweep_test {
namespace {

using namespace test;

// The names of the months in the interface language, every form a date writes them in (short
// and full, in a date and alone), lower case and without a closing full stop.
std::set<QString> monthNames() {
    std::set<QString> names;
    for (int month = 1; month <= 12; ++month)
        for (const char* form : {"LLL", "LLLL", "MMM", "MMMM", "MMMd", "MMMMd", "yMMM", "yMMMM"}) {
            QString written = QString::fromStdString(Format::date(LocalDate(2026, month, 3), form));
            for (const QString& word : written.split(QRegularExpression(QStringLiteral("[\\s\\d.,]+")), Qt::SkipEmptyParts))
                if (word.size() >= 3 && word != QStringLiteral("de")) names.insert(word.toLower());
        }
    return names;
}

QString alternatives(const std::set<QString>& names, bool capitalised) {
    QStringList forms;
    for (const QString& name : names)
        forms << QRegularExpression::escape(capitalised ? name.left(1).toUpper() + name.mid(1) : name);
    return forms.join(u'|');
}

// What the words of one language must not do with a month, each finding naming the run.
class MonthRules {
public:
    explicit MonthRules(AppLanguage language) : language_(language) {
        const std::set<QString> names = monthNames();
        const auto option = QRegularExpression::UseUnicodePropertiesOption;
        capital_ = QRegularExpression(QStringLiteral("(?<!\\w)(%1)(?!\\w)").arg(alternatives(names, true)), option);
        // A range: a month (with its year), a dash or the word for "to", and a month.
        range_ = QRegularExpression(QStringLiteral("^\\W*(%1)\\.?(\\s+(de\\s+)?\\d+)?\\s*(\u2013|-|\\sa\\s|\\sà\\s)\\s*(%1)(?!\\w)")
                                        .arg(alternatives(names, false)),
                                    option | QRegularExpression::CaseInsensitiveOption);
        article_ = QRegularExpression(QStringLiteral("(?<!\\w)(le|du|au)\\s+(%1)(?!\\w)").arg(alternatives(names, false)),
                                      option | QRegularExpression::CaseInsensitiveOption);
    }

    // The faults of `run` (the books' own texts taken out of it).
    std::vector<std::string> faults(const QString& run) const {
        std::vector<std::string> found;
        const std::string where = "\"" + run.toStdString() + "\"";
        if (language_ == AppLanguage::zh || language_ == AppLanguage::ja) {
            static const QRegularExpression numerals(QStringLiteral("[〇零一二三四五六七八九十]+月"));
            if (run.contains(numerals)) found.push_back(where + ": a month in Chinese numerals");
            return found;
        }
        for (auto capital = capital_.globalMatch(run); capital.hasNext();) {
            const auto month = capital.next();
            const bool opens = run.left(month.capturedStart(1)).trimmed().isEmpty();
            if (!opens)
                found.push_back(where + ": " + month.captured(1).toStdString() + " with a capital inside words");
            else if (run.contains(range_))
                found.push_back(where + ": a range opening with a capital beside a month without");
        }
        if (language_ == AppLanguage::fr)
            if (const auto article = article_.match(run); article.hasMatch())
                found.push_back(where + ": an article before a month without its day");
        return found;
    }

private:
    AppLanguage language_;
    QRegularExpression capital_;
    QRegularExpression range_;
    QRegularExpression article_;
};

// Every fault of the words the window shows now, each prefixed by where it was reached.
void look(DemoWindow& w, const MonthRules& rules, const std::vector<QString>& booksTexts, const std::string& where,
          std::set<std::string>& found) {
    for (const QString& run : wordsShownIn(w.window.get())) {
        // The books' own texts are taken out only of a run that shows a fault: most show none.
        if (rules.faults(run).empty()) continue;
        for (const std::string& fault : rules.faults(withoutTheBooksTexts(run, booksTexts)))
            found.insert(fault + " (" + where + ")");
    }
}

// The same with every list and pane of the page scrolled to its end, then back to the top.
void lookToTheEnd(DemoWindow& w, const MonthRules& rules, const std::vector<QString>& booksTexts,
                  const std::string& where, std::set<std::string>& found) {
    look(w, rules, booksTexts, where, found);
    std::vector<QScrollBar*> scrolled;
    for (QAbstractScrollArea* area : w.page()->findChildren<QAbstractScrollArea*>())
        if (area->isVisible() && area->verticalScrollBar()->maximum() > 0) scrolled.push_back(area->verticalScrollBar());
    if (scrolled.empty()) return;
    for (QScrollBar* bar : scrolled) bar->setValue(bar->maximum());
    letEventsRun();
    look(w, rules, booksTexts, where + " · scrolled", found);
    for (QScrollBar* bar : scrolled) bar->setValue(0);
    letEventsRun();
}

// Each screen, and each tab of its header clicked.
void lookAtEveryScreen(DemoWindow& w, const MonthRules& rules, const std::vector<QString>& booksTexts,
                       const std::string& books, std::set<std::string>& found) {
    for (const auto& screen : enumCases(Screen{})) {
        const std::string where = books + " · " + std::string(screen.name);
        w.store->setScreen(screen.value);
        letEventsRun();
        lookToTheEnd(w, rules, booksTexts, where, found);
        std::vector<QString> tabs;
        for (QWidget* tab : w.pageArea()->findChildren<QWidget*>())
            if (tab->isVisible() && tab->objectName().startsWith(QStringLiteral("tab:"))) tabs.push_back(tab->objectName());
        for (const QString& name : tabs) {
            QWidget* tab = shownNamed(w, name.toUtf8().constData());
            if (!tab) continue;
            click(tab);
            lookToTheEnd(w, rules, booksTexts, where + " · " + name.toStdString(), found);
        }
    }
}

// Analytics over each of its ranges, picked as the user picks them.
void lookAtEveryRange(DemoWindow& w, const MonthRules& rules, const std::vector<QString>& booksTexts,
                      const std::string& books, std::set<std::string>& found) {
    w.store->setScreen(Screen::analytics);
    letEventsRun();
    auto* range = shownNamed<ASegmented>(w, "analyticsRange");
    ASSERT_TRUE(range) << "analytics shows no range";
    for (std::size_t index = 0; index < 3; ++index) {
        click(range->segment(index));
        lookToTheEnd(w, rules, booksTexts, books + " · analytics · range " + std::to_string(index), found);
    }
    click(range->segment(1));
}

// One test a language: each walks every screen at both sizes, over half a minute sanitized, so
// that CTest can spread the languages over the cores.
class WordsSweepTest : public ::testing::TestWithParam<AppLanguage> {};

TEST_P(WordsSweepTest, EveryScreenWritesItsMonthsAsTheLanguageWritesThemThere) {
    const AppLanguage language = GetParam();
    const Workspace demo = demoSample();
    // The same books begun on the first of October of their last year, so that analytics counts
    // "since" that month.
    Workspace late = demo;
    {
        LocalDate last = demo.entries.front().date;
        for (const JournalEntry& entry : demo.entries) last = std::max(last, entry.date);
        late.profile.openingDate = LocalDate(last.year(), 10, 1).addingDays(-1);
    }
    const std::vector<QString> booksTexts = textsOfTheBooks(demo);
    const ScopedLanguage inLanguage(language);
    const MonthRules rules(language);
    std::set<std::string> found;
    for (const WindowSize& size : windowSizes) {
        const std::string name = std::string(enumName(language)) + " · " + size.name;
        {
            DemoWindow w(size.size, demo);
            lookAtEveryScreen(w, rules, booksTexts, name, found);
            lookAtEveryRange(w, rules, booksTexts, name, found);
        }
        DemoWindow w(size.size, late);
        lookAtEveryRange(w, rules, booksTexts, name + " · begun in October", found);
        for (const Screen screen : {Screen::overview, Screen::goals, Screen::planner}) {
            w.store->setScreen(screen);
            letEventsRun();
            look(w, rules, booksTexts, name + " · begun in October · " + std::string(enumName(screen)), found);
        }
    }
    for (const std::string& fault : found) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WordsSweepTest,
                         ::testing::Values(AppLanguage::es, AppLanguage::fr, AppLanguage::pt, AppLanguage::zh,
                                           AppLanguage::ja),
                         [](const ::testing::TestParamInfo<AppLanguage>& info) {
                             std::string name(enumName(info.param));
                             std::erase(name, '-'); // "zh-Hans" names the test zhHans
                             return name;
                         });

} // namespace
} // namespace kelvo::words_sweep_test
