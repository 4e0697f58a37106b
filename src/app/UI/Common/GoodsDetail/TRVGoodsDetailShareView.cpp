/*
 * Builds the share picture out of child widgets laid over a painted background. The constructor
 * and each resize run the same setup, which looks its children up by a "tag" property, makes the
 * ones not found and then places them again for the current size. Photo frames are the exception
 * to the plain lookup: the tagged image view sits in a container, and it is the container that
 * moves. Texts and photos come from the copy of the message taken at construction.
 */
#include "UI/Common/GoodsDetail/TRVGoodsDetailShareView.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/WBTextView/WBTextView.h"
#include "UI/Common/WebImage/TRVWebImage.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/Shadow.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

// The centre divides the view's width in the ratio rx to 1 and its height in the ratio ry to 1, so
// it moves with the view while the side stays fixed in points.
struct Frame
{
    double rx;
    double ry;
    int side;
};

constexpr Frame kFrames[TRVGoodsDetailShareView::FrameCount] = {
    {0.818965, 0.773554, 150}, {5.80645, 0.72508, 70},   {3.98425, 1.50117, 70},
    {1.00952, 1.89218, 55},    {0.224371, 1.58554, 70},  {4.41026, 0.413702, 46},
    {3.79545, 2.77817, 46},    {0.627249, 2.91606, 46},  {0.183178, 2.83214, 46},
};

ui::Image placeholderImage()
{
    // The upper bound is exclusive: the number is 1, 2 or 3, drawn anew on each call, so
    // neighbouring frames may show different pictures.
    const int n = QRandomGenerator::global()->bounded(1, 4);
    return ui::Image::named(QStringLiteral("goods_detail_share_placeholder_image_%1").arg(n));
}

} // namespace

QRectF TRVGoodsDetailShareView::frameRect(int frame, QSizeF viewSize)
{
    // An index outside the table is clamped to its first or last frame. Frame 0 in a 400 by 600
    // view has its centre near (180.1, 261.7), so its 150-point square starts near (105.1, 186.7).
    const Frame& f = kFrames[qBound(0, frame, FrameCount - 1)];
    const QPointF centre(viewSize.width() * f.rx / (f.rx + 1), viewSize.height() * f.ry / (f.ry + 1));
    return QRectF(centre.x() - f.side / 2.0, centre.y() - f.side / 2.0, f.side, f.side);
}

TRVGoodsDetailShareView::TRVGoodsDetailShareView(const TRVGoodsDetailOutputUIData& goodDetail, QWidget* parent)
    : QWidget(parent), m_goodDetail(goodDetail)
{
    setObjectName(QStringLiteral("TRVGoodsDetailShareView"));
    resize(ui::Screen::width, ui::Screen::height - ui::Screen::statusBarHeight);
    // Qt holds back the resize event of a widget not yet shown, so the children are made here at
    // once and can be found by tag before the first showing.
    setupImages();
}

TRVGoodsDetailShareView* TRVGoodsDetailShareView::shareViewWithGoodDetail(const TRVGoodsDetailOutputUIData& goodDetail)
{
    return new TRVGoodsDetailShareView(goodDetail);
}

QWidget* TRVGoodsDetailShareView::viewWithTag(int tag) const
{
    // The search goes through all descendants, as the photo views lie inside containers. A widget
    // without the property reads as 0, so 0 is no usable tag.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property("tag").toInt() == tag)
            return child;
    return nullptr;
}

void TRVGoodsDetailShareView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setupImages();
}

void TRVGoodsDetailShareView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    ui::Image::named(QStringLiteral("goods_detail_share_line_bg")).draw(painter, QRectF(rect()));
    Q_UNUSED(event);
}

void TRVGoodsDetailShareView::setupImages()
{
    const int w = width();
    const int h = height();
    // Finds the child of that tag or makes it once, so repeated setups don't pile up widgets. The
    // explicit show is needed because Qt leaves a child added to a visible parent hidden.
    auto tagged = [this](int tag, auto make) {
        QWidget* found = viewWithTag(tag);
        if (!found) {
            found = make();
            found->setProperty("tag", tag);
            found->show();
        }
        return found;
    };
    QWidget* airplane = tagged(9997, [this] {
        return new ui::ImageView(ui::Image::named(QStringLiteral("goods_detail_share_airplane")), this);
    });
    airplane->setGeometry(15, 25, 40, 27);
    QWidget* tag = tagged(9995, [this] {
        return new ui::ImageView(ui::Image::named(QStringLiteral("goods_detail_share_tag_bg")), this);
    });
    // QRect's right() is the last column inside, one short of the edge: 54 + 1 + 10 puts the badge
    // at 65.
    tag->setGeometry(airplane->geometry().right() + 1 + 10, 26, 160, 22);
    auto* sender = static_cast<ui::Label*>(tagged(9998, [this] {
        auto* label = new ui::Label(this);
        label->setTextColor(Qt::white);
        label->setFont(ui::Font::system(12));
        label->setBackgroundColor(Qt::transparent);
        label->setTextAlignment(Qt::AlignCenter);
        return label;
    }));
    sender->setGeometry(tag->geometry());
    if (const QString name = m_goodDetail.senderName().value_or(QString()); !name.isEmpty())
        sender->setText(TRVLocalizedString("收到:%@的口信！").replace(QLatin1String("%@"), name));
    auto* text = static_cast<WBTextView*>(tagged(9999, [this] {
        auto* view = new WBTextView(this);
        view->setFont(ui::Font::system(15));
        view->setTextColor(Qt::white);
        view->setEditable(false);
        // Touches pass through the text to the widget beneath it.
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        return view;
    }));
    text->setGeometry(40, 60, w - 80, 50);
    if (const QString content = m_goodDetail.content().value_or(QString()); !content.isEmpty())
        text->setText(content);
    auto* advert = static_cast<ui::Label*>(tagged(9996, [this] {
        auto* label = new ui::Label(this);
        label->setNumberOfLines(2);
        label->setLineBreak(ui::Label::LineBreak::WordWrap);
        label->setFont(ui::Font::system(12));
        label->setBackgroundColor(Qt::transparent);
        // The app's name stands out in yellow inside the white sentence.
        const QString name =
            QStringLiteral("</span><span style=\"color:#fec901\">%1</span><span style=\"color:#ffffff\">")
                .arg(TRVLocalizedString("澜迅快运").toHtmlEscaped());
        // The key stays one literal, as the string tables' scan of the sources reads it.
        // clang-format off
        const QString sentence = TRVLocalizedString("用澜迅快运APP寄件，托寄物早知道~ 欢迎到各大应用市场搜索“%1”下载安装澜迅快运APP");
        // clang-format on
        label->setRichText(QStringLiteral("<span style=\"color:#ffffff\">%1</span>")
                               .arg(sentence.toHtmlEscaped().arg(name)));
        return label;
    }));
    advert->setGeometry(15, h - 90, w - 30, 50);

    const QList<TRVGoodsDetailImageOutputUIData> files = m_goodDetail.fileList();
    for (int i = 0; i < FrameCount; ++i) {
        const QRectF frame = frameRect(i, QSizeF(size()));
        const int imageTagValue = imageTag(i);
        auto* image = static_cast<ui::ImageView*>(viewWithTag(imageTagValue));
        if (!image) {
            // The container's child fills it from (0, 0) and is given its size just once, which
            // holds because a frame's side doesn't depend on the view.
            auto* container = new QWidget(this);
            container->setObjectName(QStringLiteral("shareFrame%1").arg(i));
            image = new ui::ImageView(container);
            image->setProperty("tag", imageTagValue);
            image->setContentMode(ui::ImageView::ContentMode::AspectFill);
            image->setGeometry(0, 0, int(frame.width()), int(frame.height()));
            container->show();
            if (i < files.size()) {
                // Half the shorter side makes the square a circle: 75 for the 150-point frame.
                // Frames beyond the last file get a bare placeholder without ring or glow.
                image->setCornerRadius(std::min(frame.width(), frame.height()) / 2);
                image->setBorder(3, QColor(192, 204, 244));
                // The photo glows white around its ring.
                ui::castShadow(container, {Qt::white, QPointF(0, 0), 10, std::min(frame.width(), frame.height()) / 2});
                TRVWebImage::setImageWithURL(image, files.at(i).imageUrl().value_or(QString()), placeholderImage());
            } else {
                image->setImage(placeholderImage());
            }
        }
        image->parentWidget()->setGeometry(frame.toRect());
    }
}
