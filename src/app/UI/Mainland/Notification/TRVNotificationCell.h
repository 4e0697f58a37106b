#pragma once

#include "DataController/Message/DataModel/UI/TRVMessageItemOutputUIData.h"

#include "table/TableViewCell.h"

#include <optional>

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One message of the message centre: an icon by type and read state, the
// title, the time and the whole text, with a separator of its own. A title
// longer than its line beside the time wraps between its words, and the row
// grows by its further lines.
class TRVNotificationCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static constexpr int SeparatorTag = 100003;
    static QString reuseIdentifier() { return QStringLiteral("TRVNotificationCell"); }

    TRVNotificationCell();

    ui::Label* titleLabel() const { return m_titleLabel; }
    ui::Label* timeLabel() const { return m_timeLabel; }
    ui::Label* descriptionLabel() const { return m_descriptionLabel; }
    QWidget* separatorView() const { return m_separator; }
    QString iconName() const { return m_iconName; }
    const std::optional<TRVMessageItemOutputUIData>& data() const { return m_data; }

    void updateWithData(const TRVMessageItemOutputUIData& message, int countryCode);
    void setRead(bool read);
    void setContentHeight(int height);

    // How much taller than its one line the title stands in a row `width`
    // wide beside the time: 0 for a title that fits its line.
    static int titleGrowth(const QString& title, const QString& timeText, int width);

protected:
    void layoutSubviews() override;

private:
    void showIcon(const QString& name);

    std::optional<TRVMessageItemOutputUIData> m_data;
    int m_countryCode = 0;
    int m_contentHeight = 0;
    QString m_iconName;
    ui::ImageView* m_imageView = nullptr;
    ui::Label* m_titleLabel = nullptr;
    ui::Label* m_timeLabel = nullptr;
    ui::Label* m_descriptionLabel = nullptr;
    QWidget* m_separator = nullptr;
};
