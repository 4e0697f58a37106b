#pragma once

#include "DataController/Privilege/DataModel/UI/TRVPointDetailListOutputUIData.h"

#include "table/TableViewCell.h"

namespace ui {
class Label;
}

// One change of the member's points: what it was for, the waybill that
// caused it, the points added (red, "+") or spent (black, "-") and the date.
class TRVMyLanxScoreBaseCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyLanxScoreBaseCell"); }
    TRVMyLanxScoreBaseCell();

    ui::Label* typeLabel() const { return m_typeLabel; }
    ui::Label* contentLabel() const { return m_contentLabel; }
    ui::Label* scoreLabel() const { return m_scoreLabel; }
    ui::Label* dateLabel() const { return m_dateLabel; }
    void updateWithData(const TRVPointDetailItemOutputUIData& item);

    // "运单: <number>" for a change caused by a waybill ("ODR" with a number), else empty.
    static QString contentText(const TRVPointDetailItemOutputUIData& item);
    // "+<points>" for an "ADD" change, "-<points>" for any other.
    static QString scoreText(const TRVPointDetailItemOutputUIData& item);

protected:
    void layoutSubviews() override;

private:
    ui::Label* m_typeLabel = nullptr;
    ui::Label* m_contentLabel = nullptr;
    ui::Label* m_scoreLabel = nullptr;
    ui::Label* m_dateLabel = nullptr;
};
