#include "UI/Common/OrderDetail/TRVOrderDetailCells.h"

#include "controls/Label.h"
#include "core/Font.h"

TRVOrderDetailLinesCell::TRVOrderDetailLinesCell(const QString& reuseIdentifier, const QList<Line>& lines,
                                                 int lineHeight)
    : TRVMySendDetailCell(reuseIdentifier, lines)
{
    setLineHeight(lineHeight);
    // Room for the English captions of the overseas table.
    setCaptionWidth(105);
}

TRVOrderDetailUserCell::TRVOrderDetailUserCell(const QString& reuseIdentifier)
    : TRVMySendDetailCell(reuseIdentifier, {{"nick", {}}, {"address", {}}})
{
    m_phoneLabel = new ui::Label(contentView());
    m_phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
    m_phoneLabel->setFont(ui::Font::system(14));
    m_phoneLabel->setTextColor(QColor(60, 60, 60));
    m_phoneLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLineHeight(24);
    setCaptionWidth(70);
    setLineWraps(QStringLiteral("address"));
    m_phoneLabel->setGeometry(175, 8, 130, 24);
}
