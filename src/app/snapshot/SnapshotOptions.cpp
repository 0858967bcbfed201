/*
 * Answers questions about a snapshot run's command line by comparing whole arguments with option
 * texts. Three flags are read once at construction; the other answers scan the stored list again
 * on each call. A size passes from value through parseSnapshotSize and parseNumberPair to
 * wholeNumber, and any failure on the way ends in the default size. One process-wide object,
 * replaced by setArguments, serves the Snapshot functions.
 */
#include "app/snapshot/SnapshotOptions.h"

#include <algorithm>
#include <charconv>

#include "app/store/Screen.h"

namespace kelvo {

namespace {

// A whole piece read as a number, or none: "12", "1280.5", "+800", "1e3"; never "12px" or "".
std::optional<double> wholeNumber(std::string_view piece) {
    // std::from_chars takes no leading plus, so one is removed here. It stays before a second
    // sign, so "+-5" is refused instead of being read as -5.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-' && piece[1] != '+') piece.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end check refuses partly read text: "12px" stops after 12 and gives none.
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

} // namespace

SnapshotArguments::SnapshotArguments(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    // These calls search the member arguments_, which must already hold the list.
    usesStress_ = has("--stress");
    usesSample_ = has("--sample");
    isLight_ = has("--light");
}

// Scans option values too: "--size --light" also turns on the light appearance.
bool SnapshotArguments::has(std::string_view flag) const {
    return std::find(arguments_.begin(), arguments_.end(), flag) != arguments_.end();
}

std::optional<std::string> SnapshotArguments::value(std::string_view option) const {
    // The first occurrence wins: "--size 10x10 --size 20x20" gives "10x10".
    const auto found = std::find(arguments_.begin(), arguments_.end(), option);
    if (found == arguments_.end() || found + 1 == arguments_.end()) return std::nullopt;
    return *(found + 1);
}

std::optional<std::filesystem::path> SnapshotArguments::outputDirectory() const {
    const std::optional<std::string> folder = value("--snapshot");
    if (!folder) return std::nullopt;
    // With an error code the call reports failure without throwing, and the path is then empty.
    std::error_code ignored;
    // An empty value names the current folder, as a relative path would.
    return std::filesystem::absolute(std::filesystem::path(*folder), ignored);
}

namespace {

// The language a "--language" code names: a raw value, or the spelling of the language's
// translation table ("zh_Hans" for "zh-Hans").
std::optional<AppLanguage> namedLanguage(std::string code) {
    std::replace(code.begin(), code.end(), '_', '-');
    return enumFromName<AppLanguage>(code);
}

} // namespace

std::optional<AppLanguage> SnapshotArguments::language() const {
    // A given value decides alone: under "--stress" an unknown code gives none, not French.
    if (const std::optional<std::string> code = value("--language")) return namedLanguage(*code);
    if (usesStress_) return AppLanguage::fr;
    return std::nullopt;
}

std::optional<std::string> SnapshotArguments::languageRefusal() const {
    const std::optional<std::string> code = value("--language");
    if (!code || namedLanguage(*code)) return std::nullopt;
    std::string codes;
    for (const auto& language : enumCases(AppLanguage{})) {
        // Skipped here because the sentence names system separately at its end.
        if (language.value == AppLanguage::system) continue;
        codes += (codes.empty() ? "" : ", ") + std::string(language.name);
    }
    return "No interface language is called “" + *code + "”. --language takes " + codes + " (or system).";
}

std::optional<std::pair<double, double>> parseNumberPair(std::string_view value, char separator) {
    std::vector<double> numbers;
    while (true) {
        const std::size_t at = value.find(separator);
        const std::string_view piece = value.substr(0, at);
        if (!piece.empty()) {
            if (const std::optional<double> number = wholeNumber(piece)) numbers.push_back(*number);
        }
        // Must come before the removal: npos + 1 wraps to 0, which would remove nothing and loop
        // forever.
        if (at == std::string_view::npos) break;
        value.remove_prefix(at + 1);
    }
    // Counts numbers, not pieces: "1440xx900" gives a pair, "1440x900x2" gives none.
    if (numbers.size() != 2) return std::nullopt;
    return std::pair{numbers[0], numbers[1]};
}

std::optional<SnapshotSize> parseSnapshotSize(std::string_view value) {
    const std::optional<std::pair<double, double>> pair = parseNumberPair(value, 'x');
    if (!pair) return std::nullopt;
    return SnapshotSize{pair->first, pair->second};
}

SnapshotSize SnapshotArguments::windowSize() const {
    const std::optional<std::string> size = value("--size");
    // A half-given size is not merged with the default: "--size 1440" gives 1440 × 900 as a whole,
    // and so does "--size 800".
    return (size ? parseSnapshotSize(*size) : std::nullopt).value_or(SnapshotSize{});
}

std::optional<std::string> SnapshotArguments::statesScreen() const { return value("--states"); }

namespace Snapshot {

namespace {
SnapshotArguments& processArguments() {
    // Made on first use, so reading it before setArguments finds an empty list.
    static SnapshotArguments arguments;
    return arguments;
}
} // namespace

// Assigns into the same object, so a reference taken earlier from arguments() shows the new list.
void setArguments(std::vector<std::string> arguments) { processArguments() = SnapshotArguments(std::move(arguments)); }

const SnapshotArguments& arguments() { return processArguments(); }

const std::vector<Screen>& screens() {
    using S = Screen;
    // Written out by hand: a new Screen value does not join the list until it is added here.
    static const std::vector<Screen> list{
        S::overview,        S::calendar,      S::transactions,  S::invoices,    S::bills,          S::reconciliation,
        S::recurring,       S::banking,       S::contacts,      S::chartOfAccounts, S::generalLedger, S::taxes,
        S::profitAndLoss,   S::balanceSheet,  S::cashFlow,      S::trialBalance, S::aging,         S::settings,
        S::agents,          S::analytics,     S::planner,       S::goals};
    return list;
}

} // namespace Snapshot

} // namespace kelvo
