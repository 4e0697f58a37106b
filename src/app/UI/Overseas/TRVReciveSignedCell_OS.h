#pragma once

#include "UI/Common/ReceivedList/TRVReciveCells.h"

// A delivered row of the overseas received list, 85 high (more when its step wraps): the number and
// the time of the latest route step, the memo kept for it (shown, not edited
// here), and that step across the row. It has no goods pictures.
class TRVReciveSignedCell_OS : public TRVReciveCellBase
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("ReciveSignedCell_OS"); }
    // The row's height while its latest step stands on one line.
    static constexpr int RowHeight = 85;
    // The height of a row `width` wide that shows `step` as its latest step.
    static int rowHeight(const QString& step, int width);

    TRVReciveSignedCell_OS();
    void updateWithDictionary(const QVariantMap& dictionary) { Q_UNUSED(dictionary); }

protected:
    void layoutSubviews() override;

private:
    int m_line = -1;
};
