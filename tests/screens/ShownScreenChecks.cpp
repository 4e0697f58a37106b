// Every screen test of this program, of every region, looks at what its screens
// show as a person would, without asking: whenever the test has let the
// application settle (a tap, an answer heard, the clock moved) and no animation
// is under way, every shown window is read whole, with whatever lies in it
// (the screens of the stacks, presented screens, popups, sheets, pickers,
// alerts): every text must read whole (textsCutOff; a text of data, at any
// length a real reply gives it: dataTextsCut), no wrapped line may end
// inside a word (textsBrokenInsideWords), no control may be drawn
// over another (controlsDrawnOver), every caption must keep its room from
// what it names beside it (captionsTooClose), no text may be drawn smaller
// than a person reads (textsTooSmall), nor come nearer than 4 px to anything
// else drawn beside it (textsCrowded), nor be drawn too faint against its
// ground to read (textsFaint), and every list or form a person can touch
// must scroll until its last row is wholly in view (scrollEndsOutOfReach);
// options standing in rows under each other keep one grid (controlsOutOfLine); an
// alert or a sheet that comes up must say something; and nothing may lie over
// the window without a screen that raised it and shows (overlaysWithoutAShownOwner).
// A text a view's own paint draws (ui::drawText) is judged as a label is
// (paintedTextsCut), a rich text as its laid-out document stands in its frame
// (richTextsCut), a list's row must hold its texts in the mode the list
// is in (rowsShorterThanTheirTexts), and a place the screen names stands in
// the screen's script (placesInAnotherScript).
#include "ControlGridChecks.h"
#include "OverlayOwnerChecks.h"
#include "PaintedTextChecks.h"
#include "ScreenLayoutTestSupport.h"
#include "TextClearanceTestSupport.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "Scheduler.h"
#include "core/Animation.h"
#include "core/PaintedText.h"
#include "overlays/ChoiceView.h"
#include "testing/UserInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QWidget>

namespace {

class ShownScreenChecks : public QObject, public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        m_reported.clear();
        m_changed = true;
        if (!QCoreApplication::instance())
            return;
        QCoreApplication::instance()->installEventFilter(this);
        ui::user::setSettledWatcher([this] { lookAtShownWindows(); });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        ui::user::setSettledWatcher({});
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!leavesScreensAsTheyWere(event))
            m_changed = true;
        if (event->type() == QEvent::Show) {
            if (auto* choice = qobject_cast<ui::ChoiceView*>(watched))
                lookAtChoice(choice);
        }
        return false;
    }

private:
    // Anything handled may have changed a screen, but for two kinds of event
    // that change nothing shown, and come by the hundred while a test waits
    // for the server, settling again and again: the paints of the look itself
    // (the windows rendered to read their texts' pixels draw the screens as
    // they are; were they a change, every look would make the next settle
    // look again), and the sockets of the stand-in server, which lives on
    // this thread, reading and answering requests. The application's own
    // requests run on worker threads and reach the screens as queued calls,
    // which count.
    bool leavesScreensAsTheyWere(const QEvent* event) const
    {
        switch (event->type()) {
        case QEvent::Paint:
            return m_looking;
        case QEvent::SockAct:
        case QEvent::SockClose:
            return true;
        default:
            return false;
        }
    }

    void lookAtShownWindows()
    {
        // Nothing handled and the clock where it was: the screens are as last seen.
        const qint64 now = platform::Scheduler::current().now();
        if (!m_changed && now == m_seenAt)
            return;
        // A frame in the middle of a slide or a fade is no screen at rest; what
        // moves out of sight (a parcel flying on a page scrolled away) is no
        // part of the screen.
        if (ui::Animation::anyRunning([](QObject* context) {
                const auto* widget = qobject_cast<const QWidget*>(context);
                return !widget || isPartlyShown(widget);
            }))
            return;
        m_changed = false;
        m_seenAt = now;
        const QScopedValueRollback looking(m_looking, true);
        // The texts' clearance and their contrast are read off one rendering of each window.
        const OneTextRendering rendering;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
#if !defined(__SANITIZE_ADDRESS__)
            // Read off the rendered window pixel by pixel: the plain build's run
            // judges every settle; the sanitizers' run, many times slower at
            // such loops, looks for memory faults and leaves them to it.
            report(textsFaint(window));
            report(textsCrowded(window));
#endif
            report(textsCutOff(window));
            report(textsBrokenInsideWords(window));
            report(dataTextsCut(window));
            report(paintedTextsCut(window));
            report(richTextsCut(window));
            report(rowsShorterThanTheirTexts(window));
            report(placesInAnotherScript(window));
            report(controlsDrawnOver(window));
            report(controlsOutOfLine(window));
            report(scrollEndsOutOfReach(window));
            report(captionsTooClose(window));
            report(overlaysWithoutAShownOwner(window));
            report(textsTooSmall(window));
        }
    }

    void lookAtChoice(const ui::ChoiceView* choice)
    {
        if (choice->title().trimmed().isEmpty() && choice->message().trimmed().isEmpty())
            report({QStringLiteral("%1 shows no title and no message, only its buttons: %2")
                        .arg(QString::fromLatin1(choice->metaObject()->className()),
                             choice->buttonTitles().join(QStringLiteral(", ")))});
    }

    // Each fault once per test, however many times it is seen.
    void report(const QStringList& faults)
    {
        for (const QString& fault : faults) {
            if (m_reported.contains(fault))
                continue;
            m_reported.insert(fault);
            ADD_FAILURE() << "on screen: " << fault.toStdString();
        }
    }

    bool m_changed = true;
    bool m_looking = false;
    qint64 m_seenAt = -1;
    QSet<QString> m_reported;
};

const bool shownScreenChecksInstalled = [] {
    // The views' own paints note what they draw only where someone reads it.
    ui::setNotingDrawnTexts(true);
    testing::UnitTest::GetInstance()->listeners().Append(new ShownScreenChecks);
    return true;
}();

} // namespace
