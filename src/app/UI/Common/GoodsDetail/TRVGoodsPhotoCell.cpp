/*
 * Builds the grid cell's picture and delete button, lays them out on each resize and passes a tap
 * on the button to the block set from outside. The cell itself removes nothing.
 */
#include "UI/Common/GoodsDetail/TRVGoodsPhotoCell.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "core/Image.h"

TRVGoodsPhotoCell::TRVGoodsPhotoCell(const QString& reuseIdentifier) : ui::CollectionViewCell(reuseIdentifier)
{
    m_imageView = new ui::ImageView(contentView());
    m_imageView->setObjectName(QStringLiteral("goodsPhotoImage"));
    m_imageView->setContentMode(ui::ImageView::ContentMode::AspectFill);
    m_deleteButton = new ui::Button(contentView());
    m_deleteButton->setObjectName(QStringLiteral("goodsPhotoDeleteButton"));
    m_deleteButton->setImage(ui::Image::named(QStringLiteral("goods_detail_delete_photo")));
    connect(m_deleteButton, &QAbstractButton::clicked, this, [this] { deleteButtonTouched(); });
}

void TRVGoodsPhotoCell::resizeEvent(QResizeEvent* event)
{
    ui::CollectionViewCell::resizeEvent(event);
    m_imageView->setGeometry(0, 0, width(), height());
    // Keeps the button in the top right corner: in a cell 100 wide it starts at x = 78.
    m_deleteButton->setGeometry(width() - DeleteSide, 0, DeleteSide, DeleteSide);
    m_deleteButton->raise();
}

void TRVGoodsPhotoCell::deleteButtonTouched()
{
    // Calling an empty std::function throws, so a tap without a block does nothing.
    if (m_deleteBlock)
        m_deleteBlock();
}
