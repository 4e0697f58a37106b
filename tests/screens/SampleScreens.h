/*
 * Overridden hooks append fixed words to a string list the test supplies, so the list shows which
 * hooks ran and in what order. Screens given the same list mix their entries, which carry no
 * screen name.
 */
#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "NotificationCenter.h"

#include <QStringList>

// A screen of the test's own that writes what reaches it into a log.
class SampleScreen : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit SampleScreen(QStringList* log = nullptr, const QString& title = QString()) : m_log(log)
    {
        if (!title.isEmpty())
            setTitle(title);
    }

    void willPopViewController() override
    {
        record(QStringLiteral("willPop"));
        // The base still does its own work, after the entry is logged.
        TRVBaseViewController::willPopViewController();
    }
    void TRVDataController_LoginDidFinished(const TRVOutputUIData*) override
    {
        record(QStringLiteral("heard"));
    }

protected:
    // The three keyboard hooks only log; none forwards to the base class.
    void keyboardWillShow(const platform::Notification&) override
    {
        record(QStringLiteral("keyboardWillShow"));
    }
    void keyboardWillHide(const platform::Notification&) override
    {
        record(QStringLiteral("keyboardWillHide"));
    }
    void keyboardWillChangeFrame(const platform::Notification&) override
    {
        record(QStringLiteral("keyboardWillChangeFrame"));
    }

private:
    void record(const QString& event)
    {
        // Without a log, the default, events are dropped.
        if (m_log)
            m_log->append(event);
    }
    // Not owned: the list must outlive the screen.
    QStringList* m_log;
};

// A second class, to tell page views apart by class name.
class OtherSampleScreen : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
