#pragma once

#include "table/TableViewCell.h"

// The settings row that checks for a newer version. Its answer ("目前已是最新版本")
// sits beside the title where both read on one line each, else on a line of
// its own under the title in a smaller size: the English pair is too wide for
// one row, and the plain value row squeezed the title into two lines.
class TRVVersionCheckCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static constexpr int FontSize = 17;
    static constexpr int StackedAnswerFontSize = 13;

    explicit TRVVersionCheckCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    // Whether the answer lies under the title instead of beside it.
    bool answerStacked() const { return m_stacked; }

protected:
    void layoutSubviews() override;

private:
    bool m_stacked = false;
};
