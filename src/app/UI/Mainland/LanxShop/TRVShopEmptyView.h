#pragma once

#include <QRect>
#include <QString>

class QWidget;

// The grey view a service-point list shows when it has nothing: the
// "lanxshop_none" picture over a line of text.
namespace TRVShopEmptyView {

QWidget* make(QWidget* parent, const QRect& frame, const QString& text);

} // namespace TRVShopEmptyView
