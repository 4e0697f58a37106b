#pragma once

#include <QWidget>

namespace ui {
class Label;
}

// The footer of the picker's grid: one centred line ("共 12 张照片") inset 8 points from its edges.
class TRVAssetsSupplementaryView : public QWidget
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("TRVAssetsSupplementaryViewIdentifier");
    static constexpr int Inset = 8;

    explicit TRVAssetsSupplementaryView(QWidget* parent = nullptr);

    ui::Label* label() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::Label* m_label = nullptr;
};
