#pragma once

#include <QPointer>

#include <optional>
#include <vector>

#include "app/views/settings/BrandSheet.h"
#include "app/views/settings/SettingsPage.h"
#include "app/views/settings/model/BrandsPage.h"
#include "core/records/Brand.h"

namespace kelvo {


class TextLabel;

/// The brands page: the business itself as the main brand and every brand of the books, each
/// a row that opens its editor (the business's opens the business page), "Add brand", and a
/// few fixed lines on how brands work. The page changes nothing itself: the editor sheet it
/// opens saves and deletes through the store. The rows follow the books.
class BrandsSettings : public SettingsPage {
    Q_OBJECT
public:
    BrandsSettings(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

    /// Opens the editor on a copy of `brand` (a draft not in the books for a new one).
    void edit(const Brand& brand);
    /// Opens the editor on a new draft.
    void addBrand();
    /// The rows shown, for tests.
    [[nodiscard]] const std::vector<BrandsPage::Row>& shownRows() const { return rows_; }
    /// The open editor, none while no sheet shows.
    [[nodiscard]] BrandSheet* sheet() const { return sheet_; }

protected:
    void refresh() override;

private:
    [[nodiscard]] QWidget* list();
    [[nodiscard]] QWidget* rowButton(const BrandsPage::Row& row, bool main, QWidget* parent);
    void openRequested();
    void closeSheet();

    std::vector<BrandsPage::Row> rows_;
    QPointer<QWidget> list_;
    /// The width in sight below which a brand row puts its count and link under its summary.
    static constexpr double narrowRows = 520;
    bool narrow_ = false;
    QWidget* listHolder_ = nullptr;
    TextLabel* mainNote_ = nullptr;
    TextLabel* deleteNote_ = nullptr;
    QPointer<BrandSheet> sheet_;
};

} // namespace kelvo
