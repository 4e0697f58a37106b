/*
 * Gives UI tests a window per test, screens that log their life cycle, and a table ready to fill.
 * `WindowTest` owns the window and the log; screens made through it append to that log, and
 * `takeLog` hands the entries over and empties it, so a test can check one step at a time. A
 * fixture built on it calls the base SetUp first and the base TearDown last, since its own widgets
 * need the window.
 */
#pragma once

#include "controllers/ViewController.h"
#include "controllers/Window.h"
#include "table/TableView.h"
#include "testing/UserInput.h"

#include "Scheduler.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

// A screen that writes its life cycle into a shared log as "name:event".
class RecordingScreen : public ui::ViewController
{
    Q_OBJECT
public:
    RecordingScreen(const QString& name, QStringList* log, QObject* parent = nullptr)
        : ui::ViewController(parent), m_name(name), m_log(log)
    {
        setTitle(name);
        setObjectName(name);
    }
    // Logging from the destructor shows when a screen is freed, so the list behind `m_log` has to
    // outlive the screen, or the pointer be null.
    ~RecordingScreen() override { record(QStringLiteral("destroyed")); }

    QString name() const { return m_name; }

protected:
    void viewDidLoad() override { record(QStringLiteral("load")); }
    void viewWillAppear(bool) override { record(QStringLiteral("willAppear")); }
    void viewDidAppear(bool) override { record(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override { record(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { record(QStringLiteral("didDisappear")); }

private:
    void record(const QString& event)
    {
        if (m_log)
            m_log->append(m_name + QLatin1Char(':') + event);
    }

    QString m_name;
    QStringList* m_log;
};

// A shown window for each test; the log collects the screens' life cycles.
class WindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<ui::Window>();
        window->setWindowTitle(QStringLiteral("Trelvo"));
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        window.reset();
        ui::user::settle();
    }

    RecordingScreen* screen(const QString& name) { return new RecordingScreen(name, &log); }
    // The log since the last call.
    QStringList takeLog()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }
    void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }

    QStringList log;
    std::unique_ptr<ui::Window> window;
};

// A plain table 320 by 440 under the bar, where a screen's list stands, with
// `Source` as its data source and delegate.
template <class Source>
class TableTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->setRootViewController(new ui::ViewController);
        table = new ui::TableView(ui::TableView::Style::Plain, window->rootView());
        table->setGeometry(0, 64, 320, 440);
        table->setDataSource(&source);
        table->setDelegate(&source);
        table->show();
    }
    // The table is a child of the window's root view, so it must be deleted before the base call
    // drops the window; afterwards the pointer would dangle.
    void TearDown() override
    {
        delete table;
        WindowTest::TearDown();
    }

    Source source;
    ui::TableView* table = nullptr;
};

// Google Test finds these overloads by the argument's type and uses them in failure messages, so a
// string shows as readable text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
inline std::ostream& operator<<(std::ostream& out, const QStringList& list)
{
    return out << list.join(QStringLiteral(", ")).toStdString();
}
