#pragma once

#include "text/EmoticonKeyboardView.h"

// A key of the text emoticons: its text fills the key, light grey while pressed.
class TRVEmoticonTextKeyCell : public ui::EmoticonKeyCell
{
    Q_OBJECT
public:
    explicit TRVEmoticonTextKeyCell(QWidget* parent = nullptr);
    void setSelected(bool selected) override;
    void setKeyItem(const ui::EmoticonKeyItem& item) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTitle();
};
