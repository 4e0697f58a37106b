/*
 * Keeps hidden views for reuse by identifier and tracks views lent to a container by callers.
 * dequeueCell takes a free cell or asks the factory; recycleCell sends a cell back to its lender,
 * into the pool, or to deletion. Lending records each view's former parent so giveBack can restore
 * it, while views without one are parked and deleted by a queued call unless they are borrowed
 * again first.
 */
#include "core/ReusePool.h"

#include "core/ReusableCell.h"

#include <utility>

namespace ui {

void ReusePool::registerFactory(const QString& identifier, Factory factory)
{
    m_factories.insert(identifier, std::move(factory));
}

QWidget* ReusePool::take(const QString& identifier)
{
    auto it = m_free.find(identifier);
    if (it != m_free.end()) {
        while (!it->isEmpty()) {
            // The view put in last comes out first. Entries are guarded pointers, so views
            // destroyed while they waited are dropped here.
            QPointer<QWidget> view = it->takeLast();
            if (view)
                return view;
        }
    }
    auto factory = m_factories.constFind(identifier);
    return factory != m_factories.cend() && *factory ? (*factory)() : nullptr;
}

void ReusePool::put(const QString& identifier, QWidget* view)
{
    if (!view)
        return;
    view->hide();
    m_free[identifier].append(view);
}

ReusableCell* ReusePool::dequeueCell(const QString& identifier, const QWidget* home)
{
    auto* cell = qobject_cast<ReusableCell*>(take(identifier));
    if (!cell)
        return nullptr;
    // A factory may leave the identifier empty; without one, recycleCell would delete the cell
    // instead of keeping it.
    if (cell->reuseIdentifier().isEmpty())
        cell->setReuseIdentifier(identifier);
    // Kept cells live in home, so the parent tells a reused cell from one the factory made without
    // that parent.
    if (cell->parentWidget() == home)
        cell->prepareForReuse();
    return cell;
}

void ReusePool::recycleCell(ReusableCell* cell, ViewLending& lending)
{
    if (!cell)
        return;
    cell->setHighlighted(false);
    // Lending is asked first, so a borrowed cell returns to its owner even when it has an
    // identifier.
    if (lending.isBorrowed(cell)) {
        lending.giveBack(cell);
    } else if (!cell->reuseIdentifier().isEmpty()) {
        put(cell->reuseIdentifier(), cell);
    } else {
        cell->hide();
        cell->deleteLater();
    }
}

void ReusePool::clear()
{
    for (auto& list : m_free) {
        for (auto& view : list)
            delete view.data();
    }
    m_free.clear();
}

ViewLending::ViewLending() : m_queue(std::make_unique<QObject>()) {}

ViewLending::~ViewLending()
{
    for (Loan& loan : m_loans) {
        // Only views with a living former parent are handed back; the container's own stay with
        // their present parent.
        if (loan.view && !loan.owned && loan.owner) {
            loan.view->hide();
            loan.view->setParent(loan.owner);
        }
    }
}

void ViewLending::borrow(QWidget* view, QWidget* host)
{
    if (!view)
        return;
    if (m_parked.removeAll(view) > 0) {
        // Given up a moment ago and handed over again: still the container's own.
        m_loans.append({view, nullptr, true});
    } else if (!isBorrowed(view)) {
        QWidget* owner = view->parentWidget();
        m_loans.append({view, owner, owner == nullptr});
    }
    if (view->parentWidget() != host)
        view->setParent(host);
}

void ViewLending::place(QWidget* view, QWidget* host)
{
    if (!view || view->parentWidget() == host)
        return;
    // A view without a parent is adopted without a loan, so giveBack will not act on it.
    if (!view->parentWidget())
        view->setParent(host);
    else
        borrow(view, host);
}

void ViewLending::giveBack(QWidget* view)
{
    for (int i = 0; i < m_loans.size(); ++i) {
        if (m_loans[i].view != view)
            continue;
        Loan loan = m_loans.takeAt(i);
        if (!loan.view)
            return;
        loan.view->hide();
        // When the former parent has been destroyed, the view has nowhere to return to and is
        // parked like an owned one.
        if (loan.owned || !loan.owner)
            park(loan.view);
        else
            loan.view->setParent(loan.owner);
        return;
    }
}

void ViewLending::park(QWidget* view)
{
    m_parked.append(view);
    // One queued call serves all views parked before it runs.
    if (m_deleteQueued)
        return;
    m_deleteQueued = true;
    QMetaObject::invokeMethod(m_queue.get(), [this] { deleteParked(); }, Qt::QueuedConnection);
}

void ViewLending::deleteParked()
{
    m_deleteQueued = false;
    // The list is taken over whole, so views borrowed again since parking are no longer in it and
    // survive.
    const QList<QPointer<QWidget>> parked = std::exchange(m_parked, {});
    for (const QPointer<QWidget>& view : parked) {
        if (view)
            view->deleteLater();
    }
}

bool ViewLending::isBorrowed(const QWidget* view) const
{
    for (const Loan& loan : m_loans) {
        if (loan.view == view)
            return true;
    }
    return false;
}

} // namespace ui
