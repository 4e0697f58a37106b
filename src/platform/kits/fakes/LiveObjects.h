#pragma once

#include <QList>
#include <QPointer>

namespace platform::fakes {

// The objects a fake has handed out, as far as they still exist: a test
// reaches the recogniser or source a screen made without the screen's help.
template <class T> class LiveObjects
{
public:
    void add(T* object) { m_objects.append(object); }

    // Oldest first.
    QList<T*> alive() const
    {
        QList<T*> out;
        for (const QPointer<T>& object : m_objects) {
            if (object)
                out.append(object.data());
        }
        return out;
    }

    // Guarded pointers, for walks during which the objects may be destroyed.
    QList<QPointer<T>> guarded() const { return m_objects; }

    T* last() const
    {
        const QList<T*> out = alive();
        return out.isEmpty() ? nullptr : out.last();
    }

private:
    QList<QPointer<T>> m_objects;
};

} // namespace platform::fakes
