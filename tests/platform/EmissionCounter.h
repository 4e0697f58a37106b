#pragma once

#include <QObject>

#include <atomic>

// Counts a signal's emissions as they happen, on whichever thread emits it:
// connected by name (directly) to a signal whose types the test need not know.
class EmissionCounter : public QObject
{
    Q_OBJECT
public:
    int count() const { return m_count.load(); }

public Q_SLOTS:
    void record() { ++m_count; }

private:
    std::atomic<int> m_count{0};
};
