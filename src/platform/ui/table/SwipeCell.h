#pragma once

#include "table/TableViewCell.h"

namespace ui {

// A row whose content follows a sideways drag and springs back; when the
// drag ends it reports how far it went and which way.
class SwipeCell : public TableViewCell
{
    Q_OBJECT
public:
    enum class Swipe { ShortRight, LongRight, ShortLeft, LongLeft };
    // Distances: below Short nothing is reported; from half the width a swipe is long.
    static constexpr int Short = 60;

    explicit SwipeCell(Style style = Style::Default, const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    bool takesHorizontalDrags() const override { return true; }
    void horizontalDragMoved(int dx) override;
    void horizontalDragEnded(int dx) override;
    int dragOffset() const { return m_offset; }

Q_SIGNALS:
    void swiped(ui::SwipeCell::Swipe swipe);

protected:
    void layoutSubviews() override;

private:
    int m_offset = 0;
};

} // namespace ui
