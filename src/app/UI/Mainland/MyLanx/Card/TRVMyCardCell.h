#pragma once

#include "table/TableViewCell.h"

#include <QFont>
#include <QList>
#include <QRect>

namespace ui {
class Label;
} // namespace ui

// One monthly-settlement card of the list: "月结卡号:" with the number over
// "备注:" with the memo. The member's default card is set off by a darker
// content background; the list fills the labels.
class TRVMyCardCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("CardCell"); }
    static QColor defaultBackgroundColor() { return QColor(200, 199, 204); }

    explicit TRVMyCardCell(QWidget* parent = nullptr);

    // The row's height for a card, at least the list's own: a memo longer
    // than its line wraps between its words and the row grows for it.
    static int heightFor(const QString& cardNumber, const QString& memo, int width, int least);

    ui::Label* cardNameLabel() const { return m_cardNameLabel; }
    ui::Label* cardLabel() const { return m_cardLabel; }
    ui::Label* memoNameLabel() const { return m_memoNameLabel; }
    ui::Label* memoLabel() const { return m_memoLabel; }
    const QList<QWidget*>& lines() const { return m_lines; }

    bool isDefault() const { return m_isDefault; }
    // Only recolours the row.
    void setIsDefault(bool isDefault);

protected:
    void layoutSubviews() override;

private:
    struct Frames
    {
        QRect card;
        QFont cardFont;
        QRect memo;
    };
    static Frames framesFor(const QString& cardNumber, const QString& memo, int width, int height);

    ui::Label* m_cardNameLabel = nullptr;
    ui::Label* m_cardLabel = nullptr;
    ui::Label* m_memoNameLabel = nullptr;
    ui::Label* m_memoLabel = nullptr;
    QList<QWidget*> m_lines;
    bool m_isDefault = false;
};
