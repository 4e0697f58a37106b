#pragma once

#include "collection/CollectionViewCell.h"

#include <functional>

namespace ui {
class Button;
class ImageView;
} // namespace ui

// One photo of the goods message's grid: the picture and, while editing, a
// delete button in its corner that runs the block the editor set.
class TRVGoodsPhotoCell : public ui::CollectionViewCell
{
    Q_OBJECT
public:
    static constexpr int DeleteSide = 22;

    explicit TRVGoodsPhotoCell(const QString& reuseIdentifier = QStringLiteral("GoodsPhotoCell"));

    ui::ImageView* imageView() const { return m_imageView; }
    ui::Button* deleteButton() const { return m_deleteButton; }
    void setDeleteBlock(std::function<void()> block) { m_deleteBlock = std::move(block); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void deleteButtonTouched();

    ui::ImageView* m_imageView = nullptr;
    ui::Button* m_deleteButton = nullptr;
    std::function<void()> m_deleteBlock;
};
