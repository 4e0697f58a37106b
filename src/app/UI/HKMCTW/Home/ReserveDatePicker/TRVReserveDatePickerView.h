#pragma once

#include "controls/PickerView.h"
#include "core/Delegate.h"

#include "DataController/Waybill/DataModel/UI/TRVBookPickupTimeListOutputUIData.h"
#include "DataController/WaybillHK/TRVBookDeliverTimeListOutputUIData_HK.h"

#include <QVariantMap>
#include <QWidget>

namespace ui {
class Button;
class Label;
} // namespace ui
class TRVReserveDatePickerView;

class TRVReserveDatePickerViewDelegate
{
public:
    virtual ~TRVReserveDatePickerViewDelegate() = default;
    // The choice: "date" and "timeRange" for a pick-up (type 0); "date",
    // "bookDeliveryTimeKey" and "bookDeliveryTimeValue" for a delivery.
    virtual void reserveDatePicker(TRVReserveDatePickerView* picker, const QVariantMap& choice, int type) = 0;
};

// The day and slot the server offers for a waybill, in two wheels: type 0
// reserves the pick-up at the service point ("设置预约取件时间"), any other
// type books the delivery ("设置预约派件时间"). "确认" hands a complete choice
// to the delegate once and closes; an incomplete one does nothing; "取消"
// closes without a word. It asks nothing itself.
class TRVReserveDatePickerView : public QWidget, public ui::PickerViewDataSource, public ui::PickerViewDelegate
{
    Q_OBJECT
public:
    static constexpr int Width = 300;
    static constexpr int Height = 300;

    static TRVReserveDatePickerView* reserveDatePickerViewWithType(int type);

    int reserveDatePickerType() const { return m_type; }
    void setDelegate(TRVReserveDatePickerViewDelegate* delegate) { m_delegate = delegate; }
    void setBookPickupTimeListData(const TRVBookPickupTimeListOutputUIData& data);
    void setBookDeliverTimeListData(const TRVBookDeliverTimeListOutputUIData_HK& data);

    ui::Label* titleLabel() const { return m_titleLabel; }
    ui::PickerView* datePicker() const { return m_datePicker; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    ui::Button* cancelButton() const { return m_cancelButton; }
    ui::Button* submitButton() const { return m_submitButton; }

    void cancelButtonTouched();
    void submitButtonTouched();

    int numberOfComponents(ui::PickerView* picker) override;
    int numberOfRows(ui::PickerView* picker, int component) override;
    QString titleForRow(ui::PickerView* picker, int row, int component) override;
    void didSelectRow(ui::PickerView* picker, int row, int component) override;
    int widthForComponent(ui::PickerView* picker, int component) override;

    // The choice the wheels make now; none when it is not complete.
    std::optional<QVariantMap> currentChoice() const;

private:
    explicit TRVReserveDatePickerView(int type);
    int dayCount() const;
    std::optional<QString> dayDate(int day) const;
    std::optional<QVariantList> daySlots(int day) const;
    void close();

    int m_type = 0;
    bool m_handedOver = false;
    TRVBookPickupTimeListOutputUIData m_pickup;
    TRVBookDeliverTimeListOutputUIData_HK m_delivery;
    ui::Delegate<TRVReserveDatePickerViewDelegate> m_delegate;
    ui::Label* m_titleLabel = nullptr;
    ui::PickerView* m_datePicker = nullptr;
    ui::Label* m_tipLabel = nullptr;
    ui::Button* m_cancelButton = nullptr;
    ui::Button* m_submitButton = nullptr;
};
