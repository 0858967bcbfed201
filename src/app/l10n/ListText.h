#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace kelvo::ListText {

/// The comma that parts the items of a list in the interface language
/// (`Format::state().language`): "، " in Arabic, "、" in Japanese and Chinese, ", " elsewhere.
/// A Latin comma in an Arabic line reads as a stray mark.
[[nodiscard]] std::string comma();

/// The comma between a weekday and its date, or a date and its time: "، " in Arabic, ", "
/// elsewhere (Japanese and Chinese dates take no enumeration comma).
[[nodiscard]] std::string dateComma();

/// The comma between the parts of one phrase written on one line, such as the lines of an
/// address: "، " in Arabic, "、" in Japanese, "，" in Chinese (whose "、" parts only the items of
/// an enumeration), ", " elsewhere.
[[nodiscard]] std::string phraseComma();

/// The non-empty `sentences` in their order, each after the one before as its language sets
/// them: after a blank, but straight after a sentence that ends with a full-width stop ("。",
/// "！", "？"), as Japanese and Chinese write them ("…帳簿から作成。監査を受けていません。").
[[nodiscard]] QString sentences(const QStringList& sentences);

/// The non-empty `items` in their order, parted by `comma()`: an enumeration without a closing
/// "and" (file names, dates, holdings).
[[nodiscard]] std::string joined(const std::vector<std::string>& items);
[[nodiscard]] QString joined(const QStringList& items);

/// Row numbers of a file as a sentence names them: the first eight in the number style's
/// digits, parted by `comma()`, and "…" after them when there are more.
[[nodiscard]] QString rowNumbers(const std::vector<int>& rows);

} // namespace kelvo::ListText
