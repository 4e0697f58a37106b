#pragma once

#include "controls/ImageView.h"
#include "controls/Label.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// The electronic stub of a waybill as the paper waybill lays it out: the
// parties, the goods, the charges and the barcode picture.
class TRVStubsView : public QWidget
{
    Q_OBJECT
public:
    static TRVStubsView* stubsView(QWidget* parent = nullptr);
    // The labels, by name ("waybillNumberLabel", "senderNameLabel", ...).
    static const QStringList& labelNames();

    ui::Label* label(const QString& name) const { return m_labels.value(name); }
    ui::ImageView* barCodeImageView() const { return m_barCodeImageView; }

private:
    explicit TRVStubsView(QWidget* parent);

    QHash<QString, ui::Label*> m_labels;
    QPointer<ui::ImageView> m_barCodeImageView;
};
