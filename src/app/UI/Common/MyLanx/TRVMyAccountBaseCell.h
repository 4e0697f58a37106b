#pragma once

#include "table/TableViewCell.h"

#include <QPointer>
#include "controls/ImageView.h"
#include "controls/Label.h"


// A row of the account screen: an icon, a title and, on some rows, a button.
class TRVMyAccountBaseCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyAccountBaseCell"); }

    explicit TRVMyAccountBaseCell(QWidget* parent = nullptr);

    ui::ImageView* icon() const { return m_icon; }
    ui::Label* cellTitle() const { return m_cellTitle; }

    // A row without an accessory view keeps the one it had.
    void setIcon(const QString& imageName, const QString& title, QWidget* accessoryView = nullptr);

protected:
    void layoutSubviews() override;

private:
    QPointer<ui::ImageView> m_icon;
    QPointer<ui::Label> m_cellTitle;
};
