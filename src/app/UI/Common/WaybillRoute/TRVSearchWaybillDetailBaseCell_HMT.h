#pragma once

#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell.h"

#include <QPointer>

// The route step row of the Hong Kong, Macau, Taiwan and overseas waybill
// pages: the mainland's route row with one separator of its own along its
// foot, from `separatorLeft` to the right edge. A reused row moves its one
// separator; it never gains a second.
class TRVSearchWaybillDetailBaseCell_HMT : public TRVSearchWaybillDetailBaseCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SearchWaybillDetailBaseCell_HMT"); }

    explicit TRVSearchWaybillDetailBaseCell_HMT(QWidget* parent = nullptr);

    void setSeparatorLeft(int left);
    QWidget* separatorView() const { return m_separator; }

protected:
    void layoutSubviews() override;

private:
    QPointer<QWidget> m_separator;
    int m_separatorLeft = 0;
};
