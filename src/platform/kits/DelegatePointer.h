#pragma once

#include <QObject>
#include <QPointer>

namespace platform {

// How a kit holds its delegate: not owned, and never called once gone. A
// delegate that is also a QObject (every screen is) is tracked, so a screen
// destroyed without clearing the delegate is not called afterwards; any other
// delegate must clear itself, as with the phone's SDKs.
template <class T> class DelegatePointer
{
public:
    DelegatePointer& operator=(T* delegate)
    {
        m_raw = delegate;
        m_guard = dynamic_cast<QObject*>(delegate);
        m_tracked = !m_guard.isNull();
        return *this;
    }

    T* get() const { return (m_tracked && m_guard.isNull()) ? nullptr : m_raw; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_raw = nullptr;
    QPointer<QObject> m_guard;
    bool m_tracked = false;
};

} // namespace platform
