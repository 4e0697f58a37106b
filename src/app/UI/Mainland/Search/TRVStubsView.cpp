#include "UI/Mainland/Search/TRVStubsView.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"

namespace {
constexpr int Width = 320;
constexpr int BarcodeHeight = 60;
constexpr int RowHeight = 30;
} // namespace

const QStringList& TRVStubsView::labelNames()
{
    static const QStringList names{
        QStringLiteral("waybillNumberLabel"), QStringLiteral("destinationLabel"),
        QStringLiteral("senderCompanyNameLabel"), QStringLiteral("senderNameLabel"),
        QStringLiteral("senderPhoneLabel"), QStringLiteral("senderAddressLabel"),
        QStringLiteral("receiverCompanyNameLabel"), QStringLiteral("receiverNameLabel"),
        QStringLiteral("receiverPhoneLabel"), QStringLiteral("receiverAddressLabel"),
        QStringLiteral("goodsInfoLabel"), QStringLiteral("businessTypeLabel"),
        QStringLiteral("paymentTypeLabel"), QStringLiteral("monthNumberLabel"),
        QStringLiteral("thirdPartLabel"), QStringLiteral("courierLabel"),
        QStringLiteral("extraLabel"), QStringLiteral("countLabel"),
        QStringLiteral("weightLabel"), QStringLiteral("freightLabel"),
        QStringLiteral("totalChargeLabel"), QStringLiteral("pickupTimeLabel")};
    return names;
}

TRVStubsView* TRVStubsView::stubsView(QWidget* parent) { return new TRVStubsView(parent); }

TRVStubsView::TRVStubsView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    m_barCodeImageView = new ui::ImageView(this);
    m_barCodeImageView->setContentMode(ui::ImageView::ContentMode::AspectFit);
    m_barCodeImageView->setGeometry(10, 8, Width - 20, BarcodeHeight);
    // Two labels a row, as the paper waybill pairs them.
    int index = 0;
    for (const QString& name : labelNames()) {
        auto* label = new ui::Label(this);
        label->setObjectName(name);
        label->setFont(ui::Font::system(11));
        label->setTextColor(QColor(60, 60, 60));
        label->setNumberOfLines(2);
        label->setBorder(0.5, QColor(220, 220, 220));
        label->setGeometry((index % 2) * (Width / 2), BarcodeHeight + 16 + (index / 2) * RowHeight, Width / 2,
                           RowHeight);
        m_labels.insert(name, label);
        ++index;
    }
    resize(Width, BarcodeHeight + 16 + ((index + 1) / 2) * RowHeight + 8);
}
