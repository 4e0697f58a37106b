/*
 * Builds a share sheet or a destination picker below its parent's bottom edge and slides it in and
 * out. One of the two build methods must run before animationOfSelf(), since they give the sheet
 * its size and its hidden place. A tapped share icon asks the delegate for text and picture,
 * passes them to the kit of the chosen target and then toggles the sheet; cancel and done tell the
 * delegate and toggle it too. An SMS takes longer: its text waits in m_msm while an alert asks
 * about charges, and the composer opens only after a yes.
 */
#include "UI/Common/ShareComponentActionSheet.h"

#include "Common/TRVImageCompressor.h"
#include "Common/TRVLocalizedString.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "Kits.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"
#include "core/Screen.h"
#include "share/MessageComposer.h"
#include "share/WeChatShare.h"
#include "share/WeiboShare.h"
#include "web/UrlOpener.h"

#include <QPalette>

namespace {

constexpr int kCancelTag = 1;
constexpr int kDestinationCancelTag = 10;
// Passed by the done button to doneBtnPressed(), which reports a selection for this tag alone.
constexpr int kDestinationDoneTag = 30;
// Any number an SMS link takes serves for asking whether SMS can be sent.
const QString kSmsProbe = QStringLiteral("sms://10086");

// One row of the picker: the name is what the user reads, the code goes to the delegate along with
// it.
struct Destination
{
    QString name;
    QString code;
};

// In the picker's order; the names looked up in the region's table.
QList<Destination> destinations()
{
    // Built anew at each call, so the names come from the string table as it stands when the
    // destination form is built.
    return {{TRVLocalizedString("中国大陆"), QStringLiteral("CN")}, {TRVLocalizedString("台湾"), QStringLiteral("TW")},
            {TRVLocalizedString("香港"), QStringLiteral("HK")},     {TRVLocalizedString("澳门"), QStringLiteral("MC")},
            {TRVLocalizedString("韩国"), QStringLiteral("KR")},     {TRVLocalizedString("日本"), QStringLiteral("JP")},
            {TRVLocalizedString("美国"), QStringLiteral("US")},     {TRVLocalizedString("马来西亚"), QStringLiteral("MY")},
            {TRVLocalizedString("新加坡"), QStringLiteral("SG")},   {TRVLocalizedString("泰国"), QStringLiteral("TH")},
            {TRVLocalizedString("澳洲"), QStringLiteral("AU")},     {TRVLocalizedString("越南"), QStringLiteral("VN")}};
}

// The value of m_countryCode() for which the picker leaves out its "TW" row.
constexpr int kTaiwanCountryCode = 1;

} // namespace

// Sets only the look. Size, place and controls come from the build methods.
ShareComponentActionSheet::ShareComponentActionSheet(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ShareComponentActionSheet"));
    ui::setLaidOverScreen(this);
    // Red 55, green 50, blue 50 as components the platform caps at 1: white.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// Used both to place a new sheet and to tell in animationOfSelf() whether it is hidden. It is read
// from the parent every time, so the parent's height must be the same at both moments for a hidden
// sheet to be recognised.
int ShareComponentActionSheet::hiddenTop() const
{
    // The opener's view stands for the screen: hidden is just below its bottom edge.
    return parentWidget() ? parentWidget()->height() : ui::Screen::height;
}

// Leaves the object name and the click handler to the caller.
ui::Button* ShareComponentActionSheet::addBarButton(const QRect& frame, int tag, const QString& title)
{
    auto* button = new ui::Button(ui::Button::Type::System, this);
    button->setGeometry(frame);
    button->setProperty("tag", tag);
    button->setFont(ui::Font::boldSystem(14));
    button->setTitle(title);
    return button;
}

// Adds an icon and its caption as two separate widgets; only the icon takes the tap. The caption's
// object name is the icon's with "Label" after it, as in "shareToMsgLabel".
void ShareComponentActionSheet::addShareButton(int x, const QString& image, const QString& title, const char* name,
                                               int type)
{
    auto* button = new ui::Button(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 46, 50, 50);
    button->setBackgroundImage(ui::Image::named(image));
    connect(button, &QAbstractButton::clicked, this, [this, type] { shareTo(type); });

    // The name is as wide as the room between two icons, centred under its
    // icon: "Moments" is wider than the icon.
    auto* label = new ui::Label(title, this);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    // For x = 10 the icon covers 10 to 60 and the caption 0 to 70, both centred on 35. The icons
    // stand 83 apart, so the next caption starts at 83 and the two do not overlap.
    label->setGeometry(x - 10, 100, 70, 21);
    label->setTextAlignment(Qt::AlignCenter);
    label->setFont(ui::Font::named(QStringLiteral("Helvetica"), 13));
    label->setTextColor(Qt::black);
}

// Adds its controls without removing earlier ones, so a sheet is built once, in one form. Returns
// the sheet itself, so that the call can be chained to its creation.
ShareComponentActionSheet* ShareComponentActionSheet::buildShareActionSheet()
{
    const int width = parentWidget() ? parentWidget()->width() : ui::Screen::width;
    setGeometry(0, hiddenTop(), width, ShareHeight);

    // The picture's top row is the sheet's hairline: it stays one row high and
    // the grey below it fills the sheet. Scaled whole, the line spread into a
    // grey band that ran under the title.
    auto* background = new ui::ImageView(ui::Image::named(QStringLiteral("share_sheet_bg")).stretchable(0, 1), this);
    // rect() already has the size set at the top of this method. As the first child made, the
    // picture lies beneath the controls added after it.
    background->setGeometry(rect());

    auto* title = new ui::Label(TRVLocalizedString("分享到"), this);
    title->setObjectName(QStringLiteral("shareTitleLabel"));
    title->setGeometry(10, 10, width - 20, 21);
    title->setFont(ui::Font::boldSystem(14));

    addShareButton(10, QStringLiteral("share_icon_weibo"), TRVLocalizedString("微博"), "shareToWeibo", Weibo);
    addShareButton(93, QStringLiteral("share_icon_weixin"), TRVLocalizedString("微信"), "shareToWeixin",
                   WeixinSession);
    addShareButton(176, QStringLiteral("share_icon_weixinp"), TRVLocalizedString("朋友圈"), "shareToWeixinP",
                   WeixinTimeline);
    addShareButton(259, QStringLiteral("share_icon_msg"), TRVLocalizedString("短信"), "shareToMsg", Message);

    auto* cancel = new ui::Button(this);
    cancel->setObjectName(QStringLiteral("shareCancelButton"));
    cancel->setGeometry(10, 132, 300, 40);
    cancel->setProperty("tag", kCancelTag);
    cancel->setCornerRadius(2);
    cancel->setBackgroundColor(Qt::gray);
    cancel->setFont(ui::Font::boldSystem(18));
    cancel->setTitleColor(Qt::white);
    cancel->setTitle(TRVLocalizedString("取消"));
    cancel->setTitle(TRVLocalizedString("取消"), ui::Button::State::Highlighted);
    connect(cancel, &QAbstractButton::clicked, this, [this] { cancelBtnPressed(); });
    return this;
}

ShareComponentActionSheet* ShareComponentActionSheet::buildDestinationActionSheet()
{
    const int width = parentWidget() ? parentWidget()->width() : ui::Screen::width;
    setGeometry(0, hiddenTop(), width, DestinationHeight);

    // The two arrays run in parallel: picker row n is entry n in both, so they are emptied and
    // filled together.
    m_destCountryArray.clear();
    m_destCountryCodeArray.clear();
    const bool inTaiwan = TRVPersistentManager::getInstance().m_countryCode() == kTaiwanCountryCode;
    for (const Destination& destination : destinations()) {
        // Compared by code, because the name depends on the string table. Without this row Hong
        // Kong moves up from row 2 to row 1, which is why a row must be looked up in the filtered
        // arrays and not in destinations().
        if (inTaiwan && destination.code == QLatin1String("TW"))
            continue;
        m_destCountryArray << destination.name;
        m_destCountryCodeArray << destination.code;
    }

    ui::Button* cancel = addBarButton(QRect(5, 5, 70, 30), kDestinationCancelTag, TRVLocalizedString("取消"));
    cancel->setObjectName(QStringLiteral("destinationCancelButton"));
    connect(cancel, &QAbstractButton::clicked, this, [this] { cancelBtnPressed(); });
    ui::Button* done = addBarButton(QRect(240, 5, 70, 30), kDestinationDoneTag, TRVLocalizedString("完成"));
    done->setObjectName(QStringLiteral("destinationDoneButton"));
    connect(done, &QAbstractButton::clicked, this, [this] { doneBtnPressed(kDestinationDoneTag); });

    m_destinationPV = new ui::PickerView(this);
    m_destinationPV->setObjectName(QStringLiteral("destinationPV"));
    m_destinationPV->setGeometry(0, 40, width, 200);
    m_destinationPV->setDataSource(this);
    m_destinationPV->setDelegate(this);
    // Comes after the arrays are filled and the data source is set, as numberOfRows() and
    // titleForRow() answer from those arrays.
    m_destinationPV->reloadAllComponents();
    return this;
}

// Toggles the sheet, taking the direction from where it stands: exactly at hiddenTop() it goes up
// by its own height, anywhere else it goes down by it. Callers that mean to close it therefore
// rely on it being up.
void ShareComponentActionSheet::animationOfSelf()
{
    // A toggle while sliding first lets the slide arrive, so the sheet always
    // moves between its two places.
    ui::Animation::finish(m_slide);
    // Widgets added to the parent after the sheet would otherwise cover it.
    raise();
    const int from = y();
    // In a view 568 high the share form, 250 high, goes from 568 to 318, and at the next call from
    // 318 back to 568.
    const int to = from == hiddenTop() ? from - height() : from + height();
    // Set before the slide starts, so isShown() is already false while a closing sheet can still
    // be seen.
    m_shownTarget = to < hiddenTop();
    // t is the part of the way covered: halfway from 568 to 318 the sheet is at 443. It has to end
    // exactly on `to`, because the next toggle compares y() with hiddenTop().
    m_slide = ui::Animation::start(this, SlideMs, [this, from, to](qreal t) {
        move(x(), qRound(from + (to - from) * t));
    });
}

void ShareComponentActionSheet::setShareDelegate(ShareComponentActionSheetDelegate* delegate)
{
    m_delegate = delegate;
}

ShareComponentActionSheetDelegate* ShareComponentActionSheet::shareDelegate() const
{
    return m_delegate.get();
}

void ShareComponentActionSheet::setBaseVC(TRVBaseViewController* screen)
{
    m_baseVC = screen;
}

TRVBaseViewController* ShareComponentActionSheet::baseVC() const
{
    return m_baseVC;
}

// Asks the delegate for the text first, telling it the target, then for the picture, which is
// asked for without one. With no delegate nothing is sent and the sheet stays up, since the
// closing toggle is in shareContent().
void ShareComponentActionSheet::shareTo(int type)
{
    ShareComponentActionSheetDelegate* delegate = m_delegate.get();
    if (!delegate)
        return;
    const QString text = delegate->shareComponentActionSheet(this, type);
    const QByteArray media = delegate->mediaDataForShare();
    shareContent(text, type, media);
}

// Ends by toggling the sheet whatever the type, even one it does not know. It is public, so a
// caller should have the sheet up: on a hidden sheet the same toggle would slide it into view.
void ShareComponentActionSheet::shareContent(const QString& text, int type, const QByteArray& mediaData)
{
    switch (type) {
    case Message:
        // Kept in a member because the text is needed only later, when the user has answered the
        // alert.
        m_msm = text;
        sendBySMS();
        break;
    case Weibo: {
        platform::WeiboMessage message;
        message.text = text;
        // Weibo takes text and picture in one message, so there is no choice between them as there
        // is for WeChat below.
        message.imageObject = platform::WeiboImageObject{mediaData};
        platform::Kits::weibo().sendRequest(message);
        break;
    }
    case WeixinSession:
    case WeixinTimeline:
        // The picture decides the kind of message: with any bytes it goes as a picture, with none
        // the text goes alone.
        if (!mediaData.isEmpty()) {
            sendImageContent(type, text, mediaData);
        } else {
            platform::WeChatSendRequest request;
            request.text = text;
            request.bText = true;
            // The ShareType value is handed over as WeChat's own scene number, 0 for a chat and 1
            // for moments. Renumbering the enum would send to the wrong place.
            request.scene = type;
            platform::Kits::weChat().sendReq(request);
        }
        break;
    default:
        break;
    }
    animationOfSelf();
}

void ShareComponentActionSheet::sendImageContent(int scene, const QString& text, const QByteArray& mediaData)
{
    // WeChat takes either a text or a picture: the picture goes, the text does not.
    Q_UNUSED(text);
    platform::WeChatSendRequest request;
    request.bText = false;
    request.scene = scene;
    request.message.thumbData =
        TRVImageCompressor::compressDataWithImage(QImage::fromData(mediaData), 102400, 100, QString());
    // The full picture goes as the delegate gave it; only the thumbnail is decoded and compressed.
    request.message.imageData = mediaData;
    platform::Kits::weChat().sendReq(request);
}

// Sends nothing yet: it asks whether to go on, and the answer arrives in clickedButtonAtIndex().
// The sheet slides away meanwhile, as shareContent() does not wait for the answer.
void ShareComponentActionSheet::sendBySMS()
{
    if (ui::UrlOpener::shared().canOpen(kSmsProbe)) {
        auto* alert = new ui::AlertView(QString(),
                                        TRVLocalizedString("您的手机网络供货商可能会就此收取服务费, 请确认是否继续?"),
                                        TRVLocalizedString("否"), {TRVLocalizedString("是")}, this);
        alert->show(this);
    } else {
        TRVMessageAlert::show(this, TRVLocalizedString("该设备不能发送短信息！"));
    }
}

// Index 1 is "是", the one button after the cancel button "否". Any other index ends here, with
// m_msm kept but not sent.
void ShareComponentActionSheet::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    if (buttonIndex != 1)
        return;
    // The composer kit is always there on this platform; whether it can send is its say.
    if (platform::Kits::messageComposer().canSendText())
        displaySMSComposerSheet();
    else
        TRVMessageAlert::show(this, TRVLocalizedString("该设备不能发送短信息！"));
}

// Reads the text that shareContent() stored, and names the sheet as the receiver of the composer's
// result.
void ShareComponentActionSheet::displaySMSComposerSheet()
{
    platform::Kits::messageComposer().present(m_msm, this);
}

void ShareComponentActionSheet::messageComposeFinished(platform::MessageComposeResult result)
{
    // The composer closes itself whatever the outcome; nothing else to do.
    Q_UNUSED(result);
}

// Serves the cancel buttons of both forms, so the delegate has only the sheet pointer to tell them
// apart. It is told before the slide begins.
void ShareComponentActionSheet::cancelBtnPressed()
{
    if (ShareComponentActionSheetDelegate* delegate = m_delegate.get())
        delegate->shareComponentActionSheetCancel(this);
    animationOfSelf();
}

// Reports the chosen row, then slides the sheet away even when there was nothing to report.
// m_destinationPV is null on a sheet built in the share form.
void ShareComponentActionSheet::doneBtnPressed(int tag)
{
    if (tag == kDestinationDoneTag && m_destinationPV) {
        const int row = m_destinationPV->selectedRow(0);
        // The range check covers a picker with no row chosen and an empty list; both arrays have
        // the same length, so one check serves for the two lookups.
        if (ShareComponentActionSheetDelegate* delegate = m_delegate.get();
            delegate && row >= 0 && row < m_destCountryArray.size())
            delegate->selectedDestinationCountry(m_destCountryArray.at(row), m_destCountryCodeArray.at(row));
    }
    animationOfSelf();
}

int ShareComponentActionSheet::numberOfComponents(ui::PickerView* picker)
{
    Q_UNUSED(picker);
    return 1;
}

// Counts the filtered rows, so it is one fewer when "TW" is left out.
int ShareComponentActionSheet::numberOfRows(ui::PickerView* picker, int component)
{
    Q_UNUSED(picker);
    Q_UNUSED(component);
    return int(m_destCountryArray.size());
}

QString ShareComponentActionSheet::titleForRow(ui::PickerView* picker, int row, int component)
{
    Q_UNUSED(picker);
    Q_UNUSED(component);
    // value() gives an empty title for a row outside the list, where at() would not allow one.
    return m_destCountryArray.value(row);
}
