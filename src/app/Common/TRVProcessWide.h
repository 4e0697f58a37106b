#pragma once

#include <atomic>

// One object of T for the whole process, made on first use (safely from any
// thread) and never destroyed, since platform callbacks may still reach it
// while the process ends. A test puts its own object in place for a scope:
//   TRVMapHelper tracker;
//   TRVProcessWide<TRVMapHelper>::Scoped shared(tracker);
template <class T> class TRVProcessWide
{
public:
    TRVProcessWide() = delete;

    static T& instance()
    {
        if (T* object = installed().load())
            return *object;
        static T* const shared = new T;
        return *shared;
    }

    // Not owned; nullptr restores the process-wide object.
    static void setShared(T* object) { installed().store(object); }

    class Scoped
    {
    public:
        explicit Scoped(T& object) : m_previous(installed().exchange(&object)) {}
        ~Scoped() { installed().store(m_previous); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        T* m_previous;
    };

private:
    static std::atomic<T*>& installed()
    {
        static std::atomic<T*> object{nullptr};
        return object;
    }
};
