#pragma once

#include "core/View.h"

#include "core/Delegate.h"

#include <QWidget>

namespace ui {
class Button;
}
class TRVAddressBookContectPickerView;

// Hears the number kind chosen: 0 mobile, 1 landline.
class TRVAddressBookContectPickerDelegate
{
public:
    virtual ~TRVAddressBookContectPickerDelegate() = default;
    virtual void addressBookContectPicker(TRVAddressBookContectPickerView* picker, int index)
    {
        Q_UNUSED(picker);
        Q_UNUSED(index);
    }
};

// The small chooser under the number-kind button: "手机" or "固话". It goes
// away after a choice, and its popover with it; the popover gives it its
// corners and shadow.
class TRVAddressBookContectPickerView : public ui::View
{
    Q_OBJECT
public:
    static constexpr int Width = 65;
    static constexpr int Height = 71;

    static TRVAddressBookContectPickerView* addressBookContectPickerView();
    explicit TRVAddressBookContectPickerView(QPoint origin = {}, QWidget* parent = nullptr);

    void setDelegate(TRVAddressBookContectPickerDelegate* delegate) { m_delegate = delegate; }
    ui::Button* phoneButton() const { return m_phoneButton; }
    ui::Button* mobileButton() const { return m_mobileButton; }

    void mobileButtonTouched();
    void phoneButtonTouched();

private:
    void setStyle();
    void choose(int index);

    ui::Delegate<TRVAddressBookContectPickerDelegate> m_delegate;
    ui::Button* m_phoneButton = nullptr;
    ui::Button* m_mobileButton = nullptr;
    QWidget* m_line = nullptr;
};
