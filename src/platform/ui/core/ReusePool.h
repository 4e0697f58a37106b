#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {

class ReusableCell;
class ViewLending;

// Views kept for reuse by identifier (rows of a table, items of a grid), with
// an optional factory per identifier that makes a new one when none is free.
class ReusePool
{
public:
    using Factory = std::function<QWidget*()>;

    void registerFactory(const QString& identifier, Factory factory);
    bool hasFactory(const QString& identifier) const { return m_factories.contains(identifier); }

    // A free view of that identifier, else a new one from its factory, else nullptr.
    QWidget* take(const QString& identifier);
    // Keeps a view that left the screen (hidden) until it is taken again.
    void put(const QString& identifier, QWidget* view);

    // A kept cell of that identifier (prepared for reuse) or a new one from the
    // factory; cells kept live in `home`.
    ReusableCell* dequeueCell(const QString& identifier, const QWidget* home);
    // A cell that left the screen: back to its owner when borrowed, kept when it
    // has an identifier, deleted otherwise.
    void recycleCell(ReusableCell* cell, ViewLending& lending);
    // Deletes every free view.
    void clear();

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QList<QPointer<QWidget>>> m_free;
};

// Views that a container shows on a caller's behalf (a section header, a
// table footer, an input accessory). A view handed over without a parent
// becomes the container's and is deleted when it is no longer shown; a view
// with a parent stays its parent's and goes back to it, hidden.
//
// A view of the container's own that it gives up is deleted only once the
// events queued by then have run: a caller that keeps such a view and hands
// it over again (a reload takes every footer back, then asks for them anew)
// gets it back whole, not deleted under it a moment later.
class ViewLending
{
public:
    ViewLending();
    ~ViewLending();
    void borrow(QWidget* view, QWidget* host);
    // Puts a view handed over by a caller into `host`: one without a parent becomes
    // the host's, one with another parent is borrowed.
    void place(QWidget* view, QWidget* host);
    void giveBack(QWidget* view);
    bool isBorrowed(const QWidget* view) const;

private:
    struct Loan
    {
        QPointer<QWidget> view;
        QPointer<QWidget> owner;
        bool owned = false;
    };
    void park(QWidget* view);
    void deleteParked();

    QList<Loan> m_loans;
    // Given up, hidden, and deleted by the queued call unless borrowed again.
    QList<QPointer<QWidget>> m_parked;
    std::unique_ptr<QObject> m_queue; // the queued call dies with the lending
    bool m_deleteQueued = false;
};

} // namespace ui
