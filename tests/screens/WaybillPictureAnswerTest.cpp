// What the public detail screen does with a signature picture answer: a
// success must carry a picture it can show, or it is told as a failure.
#include "ScreenTestSupport.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"

#include <QBuffer>

namespace {

QVariantList pngNumbers(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QVariantList numbers;
    for (const char byte : file)
        numbers << int(static_cast<signed char>(byte)); // signed, as the server sends them
    return numbers;
}

class WaybillPictureAnswerTest : public ScreenTest
{
};

TEST_F(WaybillPictureAnswerTest, OnlyADecodablePictureIsShown)
{
    struct Case
    {
        const char* name;
        const char* status;
        QString message;
        QVariantList content;
        bool shown;
        QString error;
    } const cases[] = {
        {"a PNG picture", "1", QString(), pngNumbers(QSize(40, 20)), true, QString()},
        {"a success without bytes", "1", QString(), {}, false, QStringLiteral("网络异常")},
        {"a success with bytes that are no picture", "1", QString(), {1, 2, 3, 4, 5}, false,
         QStringLiteral("网络异常")},
        {"a wrong code", "0", QStringLiteral("验证码错误"), {}, false, QStringLiteral("验证码错误")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded but never shown, so it asks the server nothing.
        TRVSearchWaybillDetailViewController screen(QStringLiteral("612345678906"));
        screen.view()->resize(320, 480);
        TRVWaybillImageOutputUIData answer;
        answer.setStatus(QString::fromLatin1(c.status));
        answer.setMessage(c.message);
        answer.setFileContent(c.content);
        answer.setTicket(screen.answerTickets().hold(TRVAnswerTicket(1))); // the answer to its own request
        screen.TRVDataController_GetWaybillImageByCaptchaDidFinished(&answer);
        EXPECT_EQ(!screen.signImageView()->image().isNull(), c.shown);
        EXPECT_EQ(screen.waybillImageAuthorizeView()->errorLabel()->text(), c.error);
        if (c.shown) {
            EXPECT_EQ(screen.detailViewHeight(), screen.detailView()->width() * 20 / 40);
        } else {
            EXPECT_EQ(screen.detailViewHeight(), 0) << "the detail area stays as it was";
        }
    }
}

} // namespace
