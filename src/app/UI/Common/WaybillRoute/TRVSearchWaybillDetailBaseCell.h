#pragma once

#include "table/TableViewCell.h"

#include <QVariantMap>

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One step of a waybill's route, a point on a vertical line. The newest step
// is green and its line starts at the point, so nothing is drawn above it.
class TRVSearchWaybillDetailBaseCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SearchWaybillDetailBaseCell"); }

    explicit TRVSearchWaybillDetailBaseCell(QWidget* parent = nullptr);

    // A step's row in a list `width` wide: 60, and the lines a step of more
    // than two takes, wrapped between its words.
    static int rowHeight(const QString& step, int width);

    // Keys "isNew" (the newest step), "status" and "datetime"; an empty map
    // leaves the row as it was.
    void updateWithDictionary(const QVariantMap& dictionary);

    ui::ImageView* routeImageView() const { return m_routeImageView; }
    ui::Label* routeLabel() const { return m_routeLabel; }
    ui::Label* datetimeLabel() const { return m_datetimeLabel; }
    // Where the route line starts, from the top of the row.
    int lineTopConstraint() const { return m_lineTop; }

protected:
    void layoutSubviews() override;

private:
    ui::ImageView* m_routeImageView = nullptr;
    ui::Label* m_routeLabel = nullptr;
    ui::Label* m_datetimeLabel = nullptr;
    QWidget* m_line = nullptr;
    int m_lineTop = 0;
};
