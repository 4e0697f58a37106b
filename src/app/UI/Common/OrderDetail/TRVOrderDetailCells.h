#pragma once

#include "UI/Common/OrderDetail/TRVMySendDetailCells.h"

// The rows of the regional order details: lines of a caption and a value,
// under the region's reuse identifier (see TRVMySendDetailCell).
class TRVOrderDetailLinesCell : public TRVMySendDetailCell
{
    Q_OBJECT
public:
    using Line = TRVMySendDetailCell::Line;
    TRVOrderDetailLinesCell(const QString& reuseIdentifier, const QList<Line>& lines, int lineHeight = 30);
};

// The sender: a caption the screen sets, the name with the telephone at its
// right, and the address.
class TRVOrderDetailUserCell : public TRVMySendDetailCell
{
    Q_OBJECT
public:
    explicit TRVOrderDetailUserCell(const QString& reuseIdentifier);
    ui::Label* nickTitleLabel() const { return label(QStringLiteral("nickNameLabel")); }
    ui::Label* nickLabel() const { return label(QStringLiteral("nickLabel")); }
    ui::Label* phoneLabel() const { return m_phoneLabel; }
    ui::Label* addressLabel() const { return label(QStringLiteral("addressLabel")); }

private:
    ui::Label* m_phoneLabel = nullptr;
};
