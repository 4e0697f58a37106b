#pragma once

#include "controls/ImageView.h"
#include "controls/Label.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// The electronic stub of a waybill as the paper waybill lays it out: the
// parties, the goods, the charges and the barcode picture. It has the fixed
// titles of its boxes; the screens fill the value labels.
class TRVStubsView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Height = 349;

    static TRVStubsView* stubsView(QWidget* parent = nullptr);
    // The stub's natural size, whatever is proposed: a phone's width by 346.
    QSize sizeThatFits(QSize size) const;
    // The labels, by name ("waybillNumberLabel", "senderNameLabel", ...).
    static const QStringList& labelNames();

    ui::Label* label(const QString& name) const { return m_labels.value(name); }
    ui::ImageView* barCodeImageView() const { return m_barCodeImageView; }
    // The fixed titles ("寄件方:", "产品类型:", ...), in layout order.
    const QList<ui::Label*>& titleLabels() const { return m_titles; }

private:
    explicit TRVStubsView(QWidget* parent);
    void title(QWidget* box, const QString& text, const QRect& frame);
    void value(QWidget* box, const char* name, const QRect& frame, int lines = 1);

    QHash<QString, ui::Label*> m_labels;
    QList<ui::Label*> m_titles;
    QPointer<ui::ImageView> m_barCodeImageView;
};
