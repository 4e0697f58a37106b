#pragma once

#include "table/TableViewCell.h"

#include <QRect>

#include <functional>

namespace ui {
class Button;
class Label;
class Switch;
class TextField;
} // namespace ui

// The rows of the address form. They keep no data: the form fills their
// fields when it configures them and reads the fields back. `editEnabled`
// enables the inputs (dark text) or disables them (grey); buttons report taps
// through their blocks, and a tap without a block does nothing.
class TRVAddressBookDetailCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QColor titleColor() { return QColor(118, 118, 118); }
    static QColor enabledTextColor() { return QColor(60, 60, 60); }
    static QColor lineColor() { return QColor(217, 217, 217); }

    explicit TRVAddressBookDetailCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    bool editEnabled() const { return m_editEnabled; }
    virtual void setEditEnabled(bool enabled) { m_editEnabled = enabled; }
    ui::Label* titleLabel() const { return m_titleLabel; }

protected:
    static void styleField(ui::TextField* field, bool enabled);
    ui::Label* m_titleLabel = nullptr;

private:
    bool m_editEnabled = false;
};

// Name and number: the name, the number kind button ("手机"/"固话"), the
// mobile or the landline field (one shows) and "选择联系人".
class TRVAddressBookDetailNameMobeilCell : public TRVAddressBookDetailCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailNameMobeilCell"); }
    explicit TRVAddressBookDetailNameMobeilCell(QWidget* parent = nullptr);

    ui::Label* nameTitleLabel() const { return m_titleLabel; }
    ui::TextField* nameTextField() const { return m_nameTextField; }
    ui::Button* mobileTitleButton() const { return m_mobileTitleButton; }
    ui::TextField* mobileTextField() const { return m_mobileTextField; }
    ui::TextField* telephoneTextField() const { return m_telephoneTextField; }
    ui::Button* addressBookButton() const { return m_addressBookButton; }

    void setEditEnabled(bool enabled) override;
    bool isMobile() const { return m_isMobile; }
    void setIsMobile(bool isMobile);
    void setBlock(std::function<void(QRect)> block) { m_block = std::move(block); }
    void setAddressBookBlock(std::function<void(QRect)> block) { m_addressBookBlock = std::move(block); }

protected:
    void layoutSubviews() override;

private:
    ui::TextField* m_nameTextField = nullptr;
    ui::Button* m_mobileTitleButton = nullptr;
    ui::TextField* m_mobileTextField = nullptr;
    ui::TextField* m_telephoneTextField = nullptr;
    QWidget* m_line = nullptr;
    ui::Button* m_addressBookButton = nullptr;
    bool m_isMobile = true;
    std::function<void(QRect)> m_block;
    std::function<void(QRect)> m_addressBookBlock;
};

// The region: the text of the chosen region, the picker and the auto-locate button.
class TRVAddressBookDetailRegionCell : public TRVAddressBookDetailCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailRegionCell"); }
    explicit TRVAddressBookDetailRegionCell(QWidget* parent = nullptr);
    // The row's height in a list `width` wide: 44, or more where `region` goes on
    // below between its words (a district's long name), so that it reads whole.
    static int heightShowing(const QString& region, int width);

    ui::TextField* regionTextField() const { return m_regionTextField; }
    ui::Button* regionButton() const { return m_regionButton; }
    ui::Button* autoSetRegionButton() const { return m_autoSetRegionButton; }

    void setEditEnabled(bool enabled) override;
    void setAutoSetRegionButtonEnable(bool enabled);
    void setBlock(std::function<void()> block) { m_block = std::move(block); }
    void setAutoRegionBlock(std::function<void()> block) { m_autoRegionBlock = std::move(block); }

protected:
    void layoutSubviews() override;

private:
    ui::TextField* m_regionTextField = nullptr;
    ui::Button* m_regionButton = nullptr;
    ui::Button* m_autoSetRegionButton = nullptr;
    std::function<void()> m_block;
    std::function<void()> m_autoRegionBlock;
};

// The street and house number.
class TRVAddressBookDetailAddressCell : public TRVAddressBookDetailCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailAddressCell"); }
    explicit TRVAddressBookDetailAddressCell(QWidget* parent = nullptr);

    ui::TextField* textField() const { return m_textField; }
    void setEditEnabled(bool enabled) override;

protected:
    void layoutSubviews() override;

private:
    ui::TextField* m_textField = nullptr;
};

// The sender's default switch; the form reads it when it updates its entry.
class TRVAddressBookDetailDefaultCell : public TRVAddressBookDetailCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailDefaultCell"); }
    explicit TRVAddressBookDetailDefaultCell(QWidget* parent = nullptr);

    ui::Switch* defaultSwitch() const { return m_defaultSwitch; }

protected:
    void layoutSubviews() override;

private:
    ui::Switch* m_defaultSwitch = nullptr;
};

// "删除地址" in red.
class TRVAddressBookDetailDeleteCell : public TRVAddressBookDetailCell
{
    Q_OBJECT
public:
    explicit TRVAddressBookDetailDeleteCell(QWidget* parent = nullptr);

    ui::Button* deleteButton() const { return m_deleteButton; }
    void setBlock(std::function<void()> block) { m_block = std::move(block); }

protected:
    void layoutSubviews() override;

private:
    ui::Button* m_deleteButton = nullptr;
    std::function<void()> m_block;
};
