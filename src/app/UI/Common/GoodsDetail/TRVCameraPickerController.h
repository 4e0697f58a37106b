#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "core/Delegate.h"

#include <QImage>

namespace ui {
class Button;
class ImageView;
} // namespace ui

class TRVCameraPickerController;

// Hears the camera picker: the photo as taken, or that the user closed it.
class TRVCameraPickerControllerDelegate
{
public:
    virtual ~TRVCameraPickerControllerDelegate() = default;
    virtual void cameraPickerDidTakePhoto(TRVCameraPickerController* picker, const QImage& photo) = 0;
    virtual void cameraPickerDidCancel(TRVCameraPickerController* picker) { Q_UNUSED(picker); }
};

// The camera as a screen: what the camera sees, a shutter and a close
// button. The photo comes from the camera kit; the delegate decides what
// becomes of it and closes the picker.
class TRVCameraPickerController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // The camera, nobody's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVCameraPickerController(QObject* parent = nullptr);

    void setDelegate(TRVCameraPickerControllerDelegate* delegate) { m_delegate = delegate; }
    TRVCameraPickerControllerDelegate* delegate() const { return m_delegate.get(); }
    ui::Button* shutterButton() const { return m_shutter; }
    ui::Button* cancelButton() const { return m_cancel; }

    void takePicture();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    ui::Delegate<TRVCameraPickerControllerDelegate> m_delegate;
    ui::ImageView* m_preview = nullptr;
    ui::Button* m_shutter = nullptr;
    ui::Button* m_cancel = nullptr;
};
