/*
 * Declares the row classes of the member tab, which share one pattern: a static reuse identifier,
 * a constructor without arguments and, where the content varies, an updateWithDictionary that
 * refills a reused row. Data flows in through the setters and updateWithDictionary, and the
 * getters hand out the child widgets without giving up ownership. Set the look first and update
 * afterwards, because setting it repaints nothing.
 */
#pragma once

#include "UI/Common/MyLanx/TRVMyLanxRules.h"

#include "table/TableViewCell.h"

#include <functional>

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The member tab's rows: the login invitation, the member's name and grade,
// the points and coupons, and a menu row.
class TRVMyLanxLoginCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyLanxLoginCell"); }
    TRVMyLanxLoginCell();
    ui::Label* noteLabel() const { return m_noteLabel; }
    ui::Button* loginButton() const { return m_loginButton; }

protected:
    void layoutSubviews() override;

private:
    ui::Label* m_noteLabel = nullptr;
    ui::Button* m_loginButton = nullptr;
};

// Shows who is logged in. It keeps no copy of the member, so a change in the summary shows after
// another updateWithDictionary.
class TRVMyLanxUserInfoCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyLanxUserInfoCell"); }
    TRVMyLanxUserInfoCell();
    ui::Label* usernameLabel() const { return m_usernameLabel; }
    ui::Label* userlevelLabel() const { return m_userlevelLabel; }
    void updateWithDictionary(const TRVMyLanxRules::Member& member);

private:
    ui::Label* m_usernameLabel = nullptr;
    ui::Label* m_userlevelLabel = nullptr;
};

// Two buttons side by side, points on the left and coupons on the right, each with an icon, a
// number and a title. A click runs the block of its half, or does nothing while none is set.
class TRVMyLanxScoreCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyLanxScoreCell"); }
    TRVMyLanxScoreCell();
    ui::Button* scoreButton() const { return m_scoreButton; }
    ui::Button* discountButton() const { return m_discountButton; }
    ui::ImageView* scoreIcon() const { return m_scoreIcon; }
    ui::ImageView* discountIcon() const { return m_discountIcon; }
    ui::Label* scoreNumberLabel() const { return m_scoreNumberLabel; }
    ui::Label* discountNumberLabel() const { return m_discountNumberLabel; }
    ui::Label* scoreTitleLabel() const { return m_scoreTitleLabel; }
    ui::Label* discountTitleLabel() const { return m_discountTitleLabel; }
    // Stores the flag alone; colours, images and the visibility of the numbers follow at the next
    // updateWithDictionary. A new row starts disabled.
    void setEnabledLook(bool enabled) { m_enabled = enabled; }
    // Replaces the earlier block, which is what a reused row needs. Whatever the block points to
    // has to outlive the row's clicks.
    void setShowMyScoreBlock(std::function<void()> block) { m_showMyScoreBlock = std::move(block); }
    void setShowMyDiscountBlock(std::function<void()> block) { m_showMyDiscountBlock = std::move(block); }
    void updateWithDictionary(const TRVMyLanxRules::Member& member);

protected:
    void layoutSubviews() override;

private:
    bool m_enabled = false;
    // Gap below the titles; the starting value matches the disabled look that m_enabled starts
    // with.
    int m_titleBottom = 17;
    std::function<void()> m_showMyScoreBlock;
    std::function<void()> m_showMyDiscountBlock;
    ui::Button* m_scoreButton = nullptr;
    ui::Button* m_discountButton = nullptr;
    ui::ImageView* m_scoreIcon = nullptr;
    ui::ImageView* m_discountIcon = nullptr;
    ui::Label* m_scoreNumberLabel = nullptr;
    ui::Label* m_discountNumberLabel = nullptr;
    ui::Label* m_scoreTitleLabel = nullptr;
    ui::Label* m_discountTitleLabel = nullptr;
    // Null until the constructor is nearly done, which layoutSubviews uses as its sign to wait.
    QWidget* m_line = nullptr;
};

// A menu row, drawn from a Row of the rules. It does not keep the Row's selector, so the table's
// owner has to find the operation by the row's position.
class TRVMyLanxBaseCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyLanxBaseCell"); }
    TRVMyLanxBaseCell();
    ui::ImageView* icon() const { return m_icon; }
    ui::Label* cellTitle() const { return m_cellTitle; }
    QString iconName() const { return m_iconName; }
    void setEnabledLook(bool enabled) { m_enabled = enabled; }
    void updateWithDictionary(const TRVMyLanxRules::Row& row);
    // The 1 pt line at the bottom: inset for a row inside its section, full width for the last.
    void setBottomLine(bool last);

protected:
    void layoutSubviews() override;

private:
    bool m_enabled = false;
    // False draws the inset line, so a reused row needs setBottomLine again whenever its position
    // changes.
    bool m_lastInSection = false;
    QString m_iconName;
    ui::ImageView* m_icon = nullptr;
    ui::Label* m_cellTitle = nullptr;
    QWidget* m_line = nullptr;
};
