#pragma once

#include "controls/PickerView.h"
#include "core/Delegate.h"
#include "overlays/AlertView.h"
#include "share/MessageComposer.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class ShareComponentActionSheet;
class TRVBaseViewController;

namespace ui {
class Button;
}

// The opener of a share or destination sheet. The first two are asked when a
// share button is tapped; the others are told what the user chose.
class ShareComponentActionSheetDelegate
{
public:
    virtual ~ShareComponentActionSheetDelegate() = default;
    // The text to send to a target (ShareComponentActionSheet::ShareType); a null text sends none.
    virtual QString shareComponentActionSheet(ShareComponentActionSheet* sheet, int type) = 0;
    // The picture to send with it; empty for none.
    virtual QByteArray mediaDataForShare() = 0;
    virtual void shareComponentActionSheetCancel(ShareComponentActionSheet* sheet) { Q_UNUSED(sheet); }
    virtual void selectedDestinationCountry(const QString& name, const QString& code)
    {
        Q_UNUSED(name);
        Q_UNUSED(code);
    }
    // Declared for the openers: the outcome of a share reaches the application
    // through the share kits' answers, never through the sheet.
    virtual void shareComponentActionSheetFinished(ShareComponentActionSheet* sheet, const QVariantMap& info)
    {
        Q_UNUSED(sheet);
        Q_UNUSED(info);
    }
};

// A sheet that slides up from the bottom of the view it is added to, in one
// of two forms: the share form (Weibo, a WeChat chat, WeChat moments, SMS),
// or the destination form, a picker of destination countries and regions.
// The opener keeps one sheet, adds it to its view, sets the delegate and
// toggles it with animationOfSelf().
class ShareComponentActionSheet : public QWidget,
                                  public ui::PickerViewDataSource,
                                  public ui::PickerViewDelegate,
                                  public ui::AlertViewDelegate,
                                  public platform::MessageComposeReceiver
{
    Q_OBJECT
public:
    enum ShareType
    {
        WeixinSession = 0,
        WeixinTimeline = 1,
        Weibo = 2,
        Message = 3
    };
    static constexpr int ShareHeight = 250;
    static constexpr int DestinationHeight = 290;
    static constexpr int SlideMs = 300;

    explicit ShareComponentActionSheet(QWidget* parent = nullptr);

    ShareComponentActionSheet* buildShareActionSheet();
    ShareComponentActionSheet* buildDestinationActionSheet();
    // Slides up when it stands below its view's bottom edge, else back down.
    void animationOfSelf();
    // Shown: slid up, or sliding up.
    bool isShown() const { return m_shownTarget; }

    void setShareDelegate(ShareComponentActionSheetDelegate* delegate);
    ShareComponentActionSheetDelegate* shareDelegate() const;
    // The opening screen, kept for the opener; the sheet does not read it.
    void setBaseVC(TRVBaseViewController* screen);
    TRVBaseViewController* baseVC() const;

    const QStringList& destCountryArray() const { return m_destCountryArray; }
    const QStringList& destCountryCodeArray() const { return m_destCountryCodeArray; }
    ui::PickerView* destinationPV() const { return m_destinationPV; }
    QString msm() const { return m_msm; }

    void shareContent(const QString& text, int type, const QByteArray& mediaData);

    // ui::PickerViewDataSource / ui::PickerViewDelegate
    int numberOfComponents(ui::PickerView* picker) override;
    int numberOfRows(ui::PickerView* picker, int component) override;
    QString titleForRow(ui::PickerView* picker, int row, int component) override;
    // ui::AlertViewDelegate
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
    // platform::MessageComposeReceiver
    void messageComposeFinished(platform::MessageComposeResult result) override;

private:
    void shareTo(int type);
    void sendImageContent(int scene, const QString& text, const QByteArray& mediaData);
    void sendBySMS();
    void displaySMSComposerSheet();
    void cancelBtnPressed();
    void doneBtnPressed(int tag);
    ui::Button* addBarButton(const QRect& frame, int tag, const QString& title);
    void addShareButton(int x, const QString& image, const QString& title, const char* name, int type);
    int hiddenTop() const;

    ui::Delegate<ShareComponentActionSheetDelegate> m_delegate;
    QPointer<TRVBaseViewController> m_baseVC;
    QPointer<ui::PickerView> m_destinationPV;
    QStringList m_destCountryArray;
    QStringList m_destCountryCodeArray;
    QString m_msm;
    quint64 m_slide = 0;
    bool m_shownTarget = false;
};
