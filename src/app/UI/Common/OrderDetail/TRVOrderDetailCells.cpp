/*
 * Builds the two kinds of detail row by handing the base cell its list of lines, then setting line
 * height and caption width.
 */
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
    // This names the "nick" line, one of the two passed to the base above.
    m_phoneLabel = addNumberBeside(QStringLiteral("nick"));
    setLineHeight(24);
    setCaptionWidth(70);
}
