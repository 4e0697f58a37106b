#pragma once

#include <QList>
#include <QPointer>

namespace ui {

// The objects of a list of guarded pointers that still exist, in order.
template <typename T>
QList<T*> alive(const QList<QPointer<T>>& list)
{
    QList<T*> result;
    result.reserve(list.size());
    for (const QPointer<T>& item : list) {
        if (item)
            result.append(item.data());
    }
    return result;
}

} // namespace ui
