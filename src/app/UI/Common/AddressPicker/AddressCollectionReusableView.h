#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class Label;
}

// A section header of the region picker: a title, or the back buttons that
// the picker places over it.
class AddressCollectionReusableView : public QWidget
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("TitleHeaderViewIdentifier"); }

    explicit AddressCollectionReusableView(QWidget* parent = nullptr);
    ui::Label* titleLbl() const { return m_titleLbl; }

private:
    QPointer<ui::Label> m_titleLbl;
};
