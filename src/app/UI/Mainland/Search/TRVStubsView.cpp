/*
 * Lays out a waybill stub as boxes on a coloured ground, with fixed titles and empty value labels
 * that screens fill by name. The constructor does all the placing: each box comes from area(), and
 * title() and value() put labels in it while recording them in m_titles and m_labels. Positions
 * are absolute, and label frames are relative to their box. The names given to value() have to
 * agree with labelNames(), since a label is found by its name alone.
 */
#include "UI/Mainland/Search/TRVStubsView.h"
#include "UI/Common/Base/TRVColors.h"

#include "Common/TRVLocalizedString.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"

namespace {

// The total width of the stub; Half is both the width of a lower column and the x of the second
// one.
constexpr int Width = 320;
constexpr int Half = Width / 2;
const QColor kGridLine(220, 220, 220);
const QColor kGreyArea(242, 242, 242);
const QColor kTitleColour(109, 109, 114);
// The values stand in the grey boxes as well as the white ones.
const QColor kValueColour = TRVColors::kPaleText;

// One box of the paper form: white, or grey for the fixed-format fields. The
// boxes leave a one-point gap between them, where the grid colour shows.
ui::View* area(QWidget* stub, const char* name, const QRect& frame, bool grey)
{
    // The missing point on the right and bottom is the grid line: a 200 by 62 frame gives a 199 by
    // 61 box, and the parent's colour shows through the gap. Callers can therefore lay frames edge
    // to edge.
    auto* view = new ui::View(frame.adjusted(0, 0, -1, -1), stub);
    view->setObjectName(QString::fromLatin1(name));
    view->setBackgroundColor(grey ? kGreyArea : QColor(Qt::white));
    return view;
}

ui::Label* styled(QWidget* parent, const QRect& frame, const QColor& colour, int lines = 1)
{
    auto* label = new ui::Label(parent);
    label->setFont(ui::Font::system(12));
    label->setTextColor(colour);
    label->setNumberOfLines(lines);
    label->setGeometry(frame);
    return label;
}

} // namespace

// Lists the names in the order the constructor creates the labels. A box added or renamed there
// needs the same change here, or code that walks this list will miss it or get a null label.
const QStringList& TRVStubsView::labelNames()
{
    // Built on the first call and kept, so the returned reference stays valid.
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

QSize TRVStubsView::sizeThatFits(QSize size) const
{
    Q_UNUSED(size);
    return QSize(Width, Height);
}

// Laid out as the paper waybill: the barcode and destination on top, the
// sender's and the receiver's blocks, then two columns of goods and charges.
TRVStubsView::TRVStubsView(QWidget* parent) : QWidget(parent)
{
    resize(Width, Height);
    // Auto-fill makes the palette colour visible behind the boxes; without it there would be no
    // grid lines.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGridLine);
    setPalette(palette);

    QWidget* barcode = area(this, "barCodeView", QRect(0, 0, 200, 62), false);
    m_barCodeImageView = new ui::ImageView(barcode);
    m_barCodeImageView->setContentMode(ui::ImageView::ContentMode::AspectFit);
    m_barCodeImageView->setGeometry(8, 4, 183, 38);
    value(barcode, "waybillNumberLabel", QRect(8, 44, 183, 15));
    // The box sits at x 200 of the stub, but the label's 8 and 4 count from the box's own corner.
    value(area(this, "destinationView", QRect(200, 0, 120, 62), false), "destinationLabel", QRect(8, 4, 104, 54), 2);

    // The two blocks differ only in position, title and label names. Each is 68 high, so the
    // receiver's starts at 62 + 68 = 130 and the columns below at 198.
    const struct
    {
        const char* view;
        int top;
        QString title;
        const char* company;
        const char* name;
        const char* phone;
        const char* address;
    } parties[] = {
        {"senderAddressView", 62, TRVLocalizedString("寄件方"), "senderCompanyNameLabel", "senderNameLabel", "senderPhoneLabel",
         "senderAddressLabel"},
        {"receiverAddressView", 130, TRVLocalizedString("收件方"), "receiverCompanyNameLabel", "receiverNameLabel", "receiverPhoneLabel",
         "receiverAddressLabel"},
    };
    for (const auto& party : parties) {
        QWidget* box = area(this, party.view, QRect(0, party.top, Width, 68), false);
        title(box, party.title, QRect(8, 3, 52, 16));
        // The values in this block end at x 310 whatever their start: 60 + 250, 160 + 150 and 8 +
        // 302.
        value(box, party.company, QRect(60, 3, 250, 16));
        value(box, party.name, QRect(8, 20, 150, 16));
        value(box, party.phone, QRect(160, 20, 150, 16));
        value(box, party.address, QRect(8, 36, 302, 30), 2);
    }

    // The two columns, each a tall box on top, four grey rows and a closing box.
    const struct
    {
        const char* view;
        QString title; // empty: the value carries its own captions
        const char* value;
        int lines;
    } columns[2][6] = {
        {{"goodsInfoView", QString(), "goodsInfoLabel", 2},
         {"businessTypeView", TRVLocalizedString("产品类型"), "businessTypeLabel", 1},
         {"paymentTypeView", TRVLocalizedString("付款方式"), "paymentTypeLabel", 1},
         {"monthNumberView", TRVLocalizedString("月结账号"), "monthNumberLabel", 1},
         {"thirdPartView", TRVLocalizedString("第三方地区"), "thirdPartLabel", 1},
         {"courierView", TRVLocalizedString("收件员"), "courierLabel", 2}},
        {{"extraServiceView", TRVLocalizedString("附加服务"), "extraLabel", 3},
         {"countView", TRVLocalizedString("件数"), "countLabel", 1},
         {"weightView", TRVLocalizedString("计费重量"), "weightLabel", 1},
         {"freightView", TRVLocalizedString("费用"), "freightLabel", 1},
         {"totalChargeView", TRVLocalizedString("费用合计"), "totalChargeLabel", 1},
         {"pickupTimeView", TRVLocalizedString("收件时间"), "pickupTimeLabel", 2}},
    };
    // The closing boxes hold two lines of 12 points (a courier's name, the
    // pickup time's date over its time).
    const int heights[6] = {44, 19, 19, 19, 19, 31};
    // Both columns use the same heights, so their rows line up. The tops run 198, 242, 261, 280,
    // 299 and 318, and the last box ends at 349, which is Height; changing a row height means
    // changing Height as well.
    for (int column = 0; column < 2; ++column) {
        int top = 198;
        for (int row = 0; row < 6; ++row) {
            const auto& cell = columns[column][row];
            // The first and last rows stay white; the four between them are grey.
            const bool grey = row > 0 && row < 5;
            QWidget* box = area(this, cell.view, QRect(column * Half, top, Half, heights[row]), grey);
            // Text starts one point down and the box is one point shorter than its row, so taking
            // off 3 leaves one point free at the bottom: a row of 19 has a box of 18 and text from
            // 1 to 17.
            const int textHeight = heights[row] - 3;
            if (cell.title.isEmpty()) {
                // The goods cell alone comes this way and gets the full width, 160 - 12 = 148. In
                // the three branches the value ends at x 154.
                value(box, cell.value, QRect(6, 1, Half - 12, textHeight), cell.lines);
            } else if (row == 0) {
                // The extra services list three lines of their own beside their title.
                title(box, cell.title, QRect(6, 1, 64, 14));
                value(box, cell.value, QRect(70, 1, Half - 76, textHeight), cell.lines);
            } else {
                // The limit of 16 matters in the closing row, where the text height is 28: the
                // title keeps to the first line while the value uses both.
                title(box, cell.title, QRect(6, 1, 70, qMin(textHeight, 16)));
                value(box, cell.value, QRect(76, 1, Half - 82, textHeight), cell.lines);
            }
            // Adds the whole row height, the gap included, as area() has already taken the gap out
            // of the box.
            top += heights[row];
        }
    }
}

// Adds the colon itself, so titles are passed without one. The list follows the order of the
// calls: the two parties, then the left column downwards, then the right.
void TRVStubsView::title(QWidget* box, const QString& text, const QRect& frame)
{
    ui::Label* label = styled(box, frame, kTitleColour);
    label->setText(text + QLatin1Char(':'));
    m_titles.append(label);
}

// The name serves as object name and as key for label(), which gives null for an unknown one. It
// must be unique, because a second insert under the same name replaces the first label in the
// hash. The box owns the label; the hash only points to it.
void TRVStubsView::value(QWidget* box, const char* name, const QRect& frame, int lines)
{
    ui::Label* label = styled(box, frame, kValueColour, lines);
    label->setObjectName(QString::fromLatin1(name));
    m_labels.insert(label->objectName(), label);
}
