#pragma once

#include "table/TableViewCell.h"

#include <QColor>
#include <QRect>

#include <functional>

namespace ui {
class Button;
class ImageView;
class Label;
class Switch;
class TextField;
} // namespace ui

// The five rows of the Hong Kong, Macau and Taiwan and the overseas address
// forms: name, phone (a mobile, or a landline as area code and number), region,
// detail address and the default switch. Each region names its own classes
// and reuse identifiers over these. The rows only style themselves, show the
// phone kind's fields and report their buttons through blocks; the form is
// their fields' delegate and decides every rule. `editEnabled` enables the
// inputs (dark text) or not (grey).
class TRVAddressFormCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QColor titleColor() { return QColor(118, 118, 118); }
    static QColor enabledTextColor() { return QColor(60, 60, 60); }

    explicit TRVAddressFormCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    bool editEnabled() const { return m_editEnabled; }
    virtual void setEditEnabled(bool enabled) { m_editEnabled = enabled; }
    ui::Label* titleLabel() const { return m_titleLabel; }

protected:
    static void styleField(ui::TextField* field, bool enabled);
    static ui::TextField* makeField(QWidget* parent, const QString& name);
    int contentWidth() const;
    // The title in the form's size, or a smaller one where its text would
    // come nearer than a caption's room to the field beside it (English).
    void fitTitle();

    ui::Label* m_titleLabel = nullptr;

private:
    bool m_editEnabled = false;
};

// A title and one text field (the name, the detail address).
class TRVAddressFormTextCell : public TRVAddressFormCell
{
    Q_OBJECT
public:
    TRVAddressFormTextCell(const QString& reuseIdentifier, const QString& title, QWidget* parent = nullptr);
    ui::TextField* textField() const { return m_textField; }
    void setEditEnabled(bool enabled) override;

protected:
    void layoutSubviews() override;

private:
    ui::TextField* m_textField = nullptr;
};

// The phone: the kind button ("手机"/"固话"), the mobile field, or the area
// code, a divider and the landline number. A switch of kind keeps every
// field's text. The kind button stays tappable when editing is off.
class TRVAddressFormPhoneCell : public TRVAddressFormCell
{
    Q_OBJECT
public:
    explicit TRVAddressFormPhoneCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    ui::Button* titleButton() const { return m_titleButton; }
    ui::TextField* textField() const { return m_textField; }
    ui::TextField* exterNumTextField() const { return m_exterNumTextField; }
    QWidget* line() const { return m_line; }
    ui::TextField* telephoneTextField() const { return m_telephoneTextField; }

    void setEditEnabled(bool enabled) override;
    bool isMobile() const { return m_isMobile; }
    void setIsMobile(bool isMobile);
    // Told the kind button's frame (in the button's parent) on a tap.
    void setBlock(std::function<void(QRect)> block) { m_block = std::move(block); }
    void changePhoneTypeButtonTouched();

protected:
    void layoutSubviews() override;

private:
    ui::Button* m_titleButton = nullptr;
    ui::TextField* m_textField = nullptr;
    ui::TextField* m_exterNumTextField = nullptr;
    QWidget* m_line = nullptr;
    ui::TextField* m_telephoneTextField = nullptr;
    bool m_isMobile = true;
    std::function<void(QRect)> m_block;
};

// The region: its text and the button that opens the region picker.
class TRVAddressFormRegionCell : public TRVAddressFormCell
{
    Q_OBJECT
public:
    explicit TRVAddressFormRegionCell(const QString& reuseIdentifier, QWidget* parent = nullptr);
    // The row's height for `place` in a form `width` wide: a place of more
    // than two lines grows it.
    static int rowHeight(const QString& place, int width);

    ui::Label* regionLabel() const { return m_regionLabel; }
    ui::Button* regionButton() const { return m_regionButton; }
    ui::ImageView* locationImageView() const { return m_locationImageView; }

    void setEditEnabled(bool enabled) override;
    void setBlock(std::function<void()> block) { m_block = std::move(block); }
    void regionButtonTouched();

protected:
    void layoutSubviews() override;

private:
    ui::Label* m_regionLabel = nullptr;
    ui::Button* m_regionButton = nullptr;
    ui::ImageView* m_locationImageView = nullptr;
    std::function<void()> m_block;
};

// Make this the default address; the switch stays usable when editing is off.
class TRVAddressFormDefaultCell : public TRVAddressFormCell
{
    Q_OBJECT
public:
    TRVAddressFormDefaultCell(const QString& reuseIdentifier, const QString& title, QWidget* parent = nullptr);
    ui::Switch* defaultSwitch() const { return m_defaultSwitch; }

protected:
    void layoutSubviews() override;

private:
    ui::Switch* m_defaultSwitch = nullptr;
};
