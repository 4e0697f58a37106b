/*
 * Runs the life of a choice, from making its buttons to deleting itself. A subclass supplies the
 * texts and the layout, and a show method attaches the view to a window or a screen. A press or a
 * dismissal in code then goes through close(), which tells the subclass, while withdraw() ends it
 * silently. m_shown and m_dismissed carry the state; neither is cleared again, so one object
 * serves for one showing.
 */
#include "overlays/ChoiceView.h"

#include "controllers/ViewController.h"
#include "controllers/Window.h"
#include "controls/Button.h"
#include "core/Screen.h"
#include "text/Keyboard.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {
// Lists each choice from its construction on, shown or not, so visibleChoices() has to filter and
// its order is that of creation.
QList<QPointer<ChoiceView>>& registry()
{
    static QList<QPointer<ChoiceView>> list;
    return list;
}
} // namespace

ChoiceView::ChoiceView(QWidget* parent) : QWidget(parent)
{
    registry().append(this);
    // The view is still hidden, so Qt holds the resize event back until it is shown.
    // layoutChoice() is pure virtual at this point and could not run yet.
    resize(Screen::width, Screen::height);
}

ChoiceView::~ChoiceView()
{
    registry().removeAll(this);
    registry().removeAll(nullptr);
}

void ChoiceView::setTitle(const QString& title)
{
    m_title = title;
    layoutChoice();
    update();
}

void ChoiceView::setMessage(const QString& message)
{
    m_message = message;
    layoutChoice();
    update();
}

void ChoiceView::setButtons(const QStringList& titles, int cancelIndex, int destructiveIndex)
{
    m_titles = titles;
    m_cancelIndex = cancelIndex;
    m_destructiveIndex = destructiveIndex;
    rebuildButtons();
}

int ChoiceView::appendButton(const QString& title)
{
    // Added at the end, so the cancel and destructive indexes stay valid.
    m_titles.append(title);
    rebuildButtons();
    return m_titles.size() - 1;
}

void ChoiceView::rebuildButtons()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (int i = 0; i < m_titles.size(); ++i) {
        auto* button = new Button(Button::Type::System, this);
        button->setObjectName(QStringLiteral("choiceButton%1").arg(i));
        button->setTitle(m_titles[i]);
        connect(button, &Button::clicked, this, [this, i] { pressButton(i); });
        // A child added to a view that is already visible stays hidden until it is shown itself.
        button->show();
        m_buttons.append(button);
    }
    layoutChoice();
}

QWidget* ChoiceView::buttonWidget(int index) const { return m_buttons.value(index); }

void ChoiceView::showAsTheApplications(ApplicationAlert kind)
{
    if (m_dismissed)
        return;
    Window* window = Window::keyWindow();
    if (!window) {
        // A choice is never a window of its own: with no window to lay it
        // in, nobody would see it go, and it would outlive whatever the
        // application then shows. It is not shown, as one nobody owns.
        qWarning() << "ui: no window to show the application's choice" << m_title << "in";
        withdraw();
        return;
    }
    m_shown = true;
    // The keyboard gives way to the choice, as on the phone.
    Keyboard::shared().resignWithin(window);
    window->addApplicationOverlay(this, kind);
    layoutChoice();
}

void ChoiceView::showInView(QWidget* view)
{
    ViewController* owner = ViewController::holding(view);
    if (!owner && !m_dismissed)
        qWarning() << "ui: no screen holds" << view << "so the choice" << m_title << "is not shown";
    showFor(owner);
}

void ChoiceView::showFor(ViewController* owner)
{
    if (m_dismissed)
        return;
    if (!owner) {
        withdraw();
        return;
    }
    if (Window* window = owner->window())
        Keyboard::shared().resignWithin(window);
    // Set before raiseOverlay(), which may withdraw the view on the spot. The object still exists
    // after that, as withdraw() only schedules its deletion.
    m_shown = true;
    if (!owner->raiseOverlay(this))
        return; // the screen left: withdrawn
    layoutChoice();
}

bool ChoiceView::pressButton(int index)
{
    if (!isShown() || index < 0 || index >= m_titles.size())
        return false;
    close(index, true);
    return true;
}

bool ChoiceView::pressButton(const QString& title)
{
    // Of two equal titles the first is pressed; an unknown title gives -1, which the index version
    // refuses.
    return pressButton(m_titles.indexOf(title));
}

void ChoiceView::dismissWithClickedButtonIndex(int index, bool animated)
{
    Q_UNUSED(animated);
    if (!isShown())
        return;
    // The index is passed on unchecked, and neither notifyClicked() nor the handler runs.
    close(index, false);
}

void ChoiceView::withdraw()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    hide();
    setParent(nullptr);
    deleteLater();
}

void ChoiceView::close(int index, bool clicked)
{
    // Set before anyone is told, so a callback that presses a button again or withdraws the view
    // changes nothing.
    m_dismissed = true;
    // A callback may delete the view, so this pointer is checked before members are used again.
    QPointer<ChoiceView> self(this);
    if (clicked) {
        notifyClicked(index);
        if (self && m_handler)
            m_handler(index);
    }
    if (!self)
        return;
    notifyWillDismiss(index);
    if (!self)
        return;
    hide();
    setParent(nullptr);
    // Deletion is deferred because this can run inside the clicked signal of one of the view's own
    // buttons.
    deleteLater();
    notifyDidDismiss(index);
}

QList<ChoiceView*> ChoiceView::visibleChoices()
{
    QList<ChoiceView*> list;
    for (const auto& choice : registry()) {
        if (choice && choice->isShown())
            list.append(choice);
    }
    return list;
}

void ChoiceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 102));
}

void ChoiceView::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press stops Qt from offering it to the parent widget. Presses inside the panel
    // but off the buttons end here too.
    event->accept();
    if (!panelRect().contains(event->position().toPoint()))
        touchedOutside();
}

void ChoiceView::resizeEvent(QResizeEvent*) { layoutChoice(); }

} // namespace ui
