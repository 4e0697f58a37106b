#pragma once

#include <QObject>
#include <QPointer>

namespace ui {

// A delegate pointer that never reaches a delegate that is gone: when the
// delegate is also a QObject, its destruction clears the pointer. Other
// delegates must outlive the view they serve or be cleared, as on the phone.
template <typename T>
class Delegate
{
public:
    Delegate() = default;
    Delegate(T* delegate) { set(delegate); }
    Delegate& operator=(T* delegate)
    {
        set(delegate);
        return *this;
    }

    T* get() const { return m_tracked && m_guard.isNull() ? nullptr : m_ptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    void set(T* delegate)
    {
        m_ptr = delegate;
        m_guard = dynamic_cast<QObject*>(delegate);
        m_tracked = !m_guard.isNull();
    }

    T* m_ptr = nullptr;
    QPointer<QObject> m_guard;
    bool m_tracked = false;
};

} // namespace ui
