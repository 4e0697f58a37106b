#pragma once

#include "table/TableViewCell.h"

#include <QHash>
#include <QSet>

namespace ui {
class Label;
}

// The rows of the order detail. Each row is lines of a caption and its value
// (the captions are set once, when the row is made); the screen fills the values.
// Every value is data (a name, an address, a remark at the order form's
// limit): it wraps between its words onto as many lines as it needs, and the
// row grows by as much.
class TRVMySendDetailCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    // The label of a line by its name ("weightLabel", "weightNameLabel", ...).
    ui::Label* label(const QString& name) const { return m_labels.value(name); }
    void setLineHidden(const QString& name, bool hidden);
    // Sets the caption of a line (as the region writes a caption) and lays the
    // line out anew for its width.
    void setCaption(const QString& name, const QString& caption);
    // How much higher than its lines of one line each the row stands for the
    // values that wrap: the row grows by as much.
    int growth() const { return m_growth; }

protected:
    struct Line
    {
        const char* name; // the value label is name + "Label", the caption name + "NameLabel"
        QString caption;  // empty for a caption the screen sets
    };
    TRVMySendDetailCell(const QString& reuseIdentifier, const QList<Line>& lines);
    void layoutSubviews() override;
    void setLineHeight(int height) { m_lineHeight = height; }
    void setCaptionWidth(int width) { m_captionWidth = width; }
    // A number (a telephone) at the right end of line `name`, whose value
    // wraps beside it: made here, filled by the screen.
    ui::Label* addNumberBeside(const QString& name);

private:
    int placeNumber(const ui::Label* value, int left, int right, int y);

    int m_lineHeight = 30;
    int m_captionWidth = 80;
    int m_growth = 0;
    QList<QString> m_lines;
    QHash<QString, ui::Label*> m_labels;
    QSet<QString> m_hidden;
    QString m_numberLine;
    ui::Label* m_number = nullptr;
};

// The sender or the receiver: who, telephone and address.
class TRVMySendDetailUserCell : public TRVMySendDetailCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailUserCell"); }
    TRVMySendDetailUserCell();
    ui::Label* nickTitleLabel() const { return label(QStringLiteral("nickNameLabel")); }
    ui::Label* nickLabel() const { return label(QStringLiteral("nickLabel")); }
    ui::Label* phoneLabel() const { return m_phoneLabel; }
    ui::Label* addressLabel() const { return label(QStringLiteral("addressLabel")); }

private:
    ui::Label* m_phoneLabel = nullptr;
};

class TRVMySendDetailNormalShipmentCell : public TRVMySendDetailCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailNormalShipmentCell"); }
    TRVMySendDetailNormalShipmentCell();
};

// The shipment of an electronic-waybill order; the monthly-card line only for a monthly account.
class TRVMySendDetailElecShipmentCell : public TRVMySendDetailCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailElecShipmentCell"); }
    TRVMySendDetailElecShipmentCell();
};

class TRVMySendDetailOrderCell : public TRVMySendDetailCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailOrderCell"); }
    TRVMySendDetailOrderCell();
};

class TRVMySendDetailWaybillCell : public TRVMySendDetailCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailWaybillCell"); }
    TRVMySendDetailWaybillCell();
};
