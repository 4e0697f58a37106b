/*
 * Draws a keyboard of emoticon keys and edits the text view that is first responder. The selected
 * group and page are the state everything is built from: changing either deletes the cells and
 * makes them anew, together with the page control and the group selector's pictures. The key
 * area's events come through an event filter, because the cells let touches through; it tracks one
 * press, reports the key under it, and on release either turns the page or types. Typing and
 * deleting look up the text view at that moment and change it through its replace call, so no text
 * view is stored here.
 */
#include "text/EmoticonKeyboardView.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/PageControl.h"
#include "core/Font.h"
#include "core/MousePress.h"
#include "text/Keyboard.h"
#include "text/TextEditing.h"
#include "text/TextView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace ui {

namespace {

// The default grid, for groups without a layout of their own: 7 by 3 gives 21 places, 20 of them
// for the group's keys and one for the delete key.
constexpr int kColumns = 7;
constexpr int kRows = 3;
constexpr int kPageControlHeight = 16;
// A horizontal move longer than this turns the page instead of typing.
constexpr int kSwipe = 40;

} // namespace

EmoticonKeyCell::EmoticonKeyCell(QWidget* parent) : QWidget(parent)
{
    m_button = new Button(this);
    m_button->setAdjustsImageWhenHighlighted(false);
    // The keyboard tracks presses itself, so that a finger can slide over the keys.
    m_button->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With a focus policy the button could take Qt's focus from the text view being edited.
    m_button->setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The cell paints the picture itself and the button shows only the title, so the button is hidden
// when there is no title.
void EmoticonKeyCell::setKeyItem(const EmoticonKeyItem& item)
{
    m_item = item;
    m_button->setTitle(item.title);
    m_button->setVisible(!item.title.isEmpty());
    update();
}

void EmoticonKeyCell::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_item.image.isNull())
        return;
    // The picture fits two thirds of the key, whatever its own size.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A key of 45 by 51 gives a side of 30, and a picture of 60 by 30 is then drawn 30 by 15,
    // centred in the key.
    const int side = qMin(width(), height()) * 2 / 3;
    QSizeF size = QSizeF(m_item.image.size()).scaled(QSizeF(side, side), Qt::KeepAspectRatio);
    m_item.image.draw(painter, QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

// Only records the flag: the plain cell paints the same either way, and a subclass that shows
// selection overrides this.
void EmoticonKeyCell::setSelected(bool selected)
{
    m_selected = selected;
}

void EmoticonKeyCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_button->setGeometry(rect());
}

EmoticonKeyboardView::EmoticonKeyboardView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EmoticonKeyboardView"));
    resize(320, Height);
    m_keyArea = new QWidget(this);
    m_keyArea->setObjectName(QStringLiteral("emoticonKeyArea"));
    // Presses, moves, releases and paints of the key area are handled in eventFilter(), so the
    // area needs no class of its own.
    m_keyArea->installEventFilter(this);
    m_pageControl = new PageControl(this);
    m_pageControl->setPageIndicatorTintColor(QColor(0, 0, 0, 40));
    m_pageControl->setCurrentPageIndicatorTintColor(QColor(0, 0, 0, 120));
    // rebuildPage() sets the control's page in turn; should that report a change, setCurrentPage()
    // stops there because the page is already the current one.
    connect(m_pageControl, &PageControl::valueChanged, this, [this](int page) { setCurrentPage(page); });

    m_switchButton = new Button(this);
    m_switchButton->setObjectName(QStringLiteral("emoticonSwitchButton"));
    m_deleteButton = new Button(this);
    m_deleteButton->setObjectName(QStringLiteral("emoticonDeleteButton"));
    connect(m_deleteButton, &QAbstractButton::clicked, this, [this] { deleteBackward(); });
    m_spaceButton = new Button(this);
    m_spaceButton->setObjectName(QStringLiteral("emoticonSpaceButton"));
    connect(m_spaceButton, &QAbstractButton::clicked, this, [this] { inputText(QStringLiteral(" ")); });
    connect(m_switchButton, &QAbstractButton::clicked, this, [] {
        // Back to the system keyboard of the text view being edited.
        if (TextView* view = target())
            view->setInputView(nullptr);
    });
    // Tapping a tool button must leave the focus with the text view; the group buttons get the
    // same policy when they are made.
    for (Button* button : {m_switchButton, m_deleteButton, m_spaceButton})
        button->setFocusPolicy(Qt::NoFocus);
}

// Replaces all groups and goes back to the first page of the first one. Group buttons and dividers
// are remade because each button's handler holds its group's index. An empty list is allowed and
// leaves no group buttons and no keys, not even the delete key.
void EmoticonKeyboardView::setKeyItemGroups(const QList<EmoticonKeyItemGroup>& groups)
{
    m_groups = groups;
    qDeleteAll(m_groupButtons);
    m_groupButtons.clear();
    qDeleteAll(m_dividers);
    m_dividers.clear();
    for (int i = 0; i < m_groups.size(); ++i) {
        auto* button = new Button(this);
        button->setObjectName(QStringLiteral("emoticonGroupButton%1").arg(i));
        button->setFocusPolicy(Qt::NoFocus);
        button->setImage(m_groups.at(i).image);
        button->setImage(m_groups.at(i).selectedImage, Button::State::Selected);
        connect(button, &QAbstractButton::clicked, this, [this, i] { selectGroup(i); });
        button->show();
        m_groupButtons << button;
    }
    // One divider fewer than groups, as each stands between two neighbours; three groups get
    // dividers 0 and 1.
    for (int i = 0; i + 1 < m_groups.size(); ++i) {
        auto* divider = new ImageView(this);
        divider->setObjectName(QStringLiteral("emoticonGroupDivider%1").arg(i));
        divider->setAttribute(Qt::WA_TransparentForMouseEvents);
        divider->show();
        m_dividers << divider;
    }
    m_group = 0;
    m_page = 0;
    layoutBar();
    rebuildPage();
}

void EmoticonKeyboardView::setDividerImage(const Image& image, bool leftSelected, bool rightSelected)
{
    m_dividerImages[leftSelected][rightSelected] = image;
    // The bar is laid out again because the dividers' width is taken from one of these pictures.
    layoutBar();
    showSelection();
}

void EmoticonKeyboardView::showSelection()
{
    for (int i = 0; i < m_groupButtons.size(); ++i)
        m_groupButtons.at(i)->setSelected(i == m_group);
    // Divider i has group i on its left and group i + 1 on its right. With group 1 of three
    // selected, divider 0 shows the picture [0][1] and divider 1 shows [1][0].
    for (int i = 0; i < m_dividers.size(); ++i)
        m_dividers.at(i)->setImage(m_dividerImages[i == m_group][i + 1 == m_group]);
}

void EmoticonKeyboardView::setBackgroundImage(const Image& image)
{
    m_background = image;
    update();
}

Button* EmoticonKeyboardView::toolButton(ToolButton which) const
{
    switch (which) {
    case ToolButton::KeyboardSwitch:
        return m_switchButton;
    case ToolButton::Delete:
        return m_deleteButton;
    case ToolButton::Space:
        return m_spaceButton;
    }
    return nullptr;
}

// Choosing the group that is already selected takes it back to its first page; an index outside
// the list changes nothing.
void EmoticonKeyboardView::selectGroup(int group)
{
    if (group < 0 || group >= m_groups.size())
        return;
    m_group = group;
    m_page = 0;
    rebuildPage();
}

// A group's own layout is used as it stands. The default one divides the full width by 7 and the
// height left under an 8 pixel top inset by 3: the key area is 216 - 37 - 16 = 163 high, so a key
// is 155 / 3, about 51.7 high, and at width 320 about 45.7 wide.
EmoticonKeyLayout EmoticonKeyboardView::currentLayout() const
{
    if (m_group < m_groups.size() && m_groups.at(m_group).keyItemLayout)
        return *m_groups.at(m_group).keyItemLayout;
    EmoticonKeyLayout layout;
    const int areaHeight = Height - ToolbarHeight - kPageControlHeight;
    layout.itemSize = QSizeF(qreal(width()) / kColumns, qreal(areaHeight - 8) / kRows);
    layout.pageInsets = QMargins(0, 8, 0, 0);
    return layout;
}

int EmoticonKeyboardView::keysPerPage() const
{
    const EmoticonKeyLayout layout = currentLayout();
    const QSizeF area(width() - layout.pageInsets.left() - layout.pageInsets.right(),
                      Height - ToolbarHeight - kPageControlHeight - layout.pageInsets.top() -
                          layout.pageInsets.bottom());
    // n keys need n widths and n - 1 spacings, hence one spacing is added to the area before
    // dividing: 320 wide with keys of 40 and spacing 5 gives 325 / 45, so 7 columns. The extra
    // 0.01 keeps a grid that fits exactly from losing a column or row when the division rounds to
    // just under a whole number.
    const int columns = qMax(1, int((area.width() + layout.itemSpacing + 0.01) /
                                    (layout.itemSize.width() + layout.itemSpacing)));
    const int rows = qMax(1, int((area.height() + layout.lineSpacing + 0.01) /
                                 (layout.itemSize.height() + layout.lineSpacing)));
    // The last place of every page is the delete key.
    return qMax(1, columns * rows - 1);
}

int EmoticonKeyboardView::numberOfPages() const
{
    if (m_group >= m_groups.size())
        return 0;
    const qsizetype keys = m_groups.at(m_group).keyItems.size();
    // Rounds up: with 20 keys to a page, 41 keys make (41 + 19) / 20 = 3 pages. A group without
    // keys still has one page, which holds the delete key.
    return qMax(1, int((keys + keysPerPage() - 1) / keysPerPage()));
}

// Pages out of range are ignored, so a swipe beyond the first or last page leaves the keys as they
// are.
void EmoticonKeyboardView::setCurrentPage(int page)
{
    if (page < 0 || page >= numberOfPages() || page == m_page)
        return;
    m_page = page;
    rebuildPage();
}

void EmoticonKeyboardView::rebuildPage()
{
    // Must come before the cells are deleted: the pressed-key callback is handed the old cell and
    // may still use it.
    setPressed(nullptr);
    qDeleteAll(m_cells);
    m_cells.clear();
    showSelection();
    m_keyArea->update();
    m_pageControl->setNumberOfPages(numberOfPages());
    m_pageControl->setCurrentPage(m_page);
    if (m_group >= m_groups.size())
        return;
    const EmoticonKeyItemGroup& group = m_groups.at(m_group);
    const EmoticonKeyLayout layout = currentLayout();
    const int perPage = keysPerPage();
    QList<EmoticonKeyItem> items = group.keyItems.mid(qsizetype(m_page) * perPage, perPage);
    EmoticonKeyItem deleteKey;
    deleteKey.image = Image::named(QStringLiteral("keyboard_del"));
    deleteKey.textToInput = DeleteKeyText;
    const qreal usable = width() - layout.pageInsets.left() - layout.pageInsets.right();
    // This has to give the same number of columns as keysPerPage(), or the delete key would not
    // land in the last place of the grid.
    const int columns = qMax(1, int((usable + layout.itemSpacing + 0.01) / (layout.itemSize.width() + layout.itemSpacing)));
    // Slots run along the rows from the top left. A group's factory makes its ordinary cells,
    // while a key that types the delete text gets a plain cell.
    auto place = [&](const EmoticonKeyItem& item, int slot) {
        EmoticonKeyCell* cell = group.keyItemCellFactory && item.textToInput != DeleteKeyText
                                    ? group.keyItemCellFactory(m_keyArea)
                                    : new EmoticonKeyCell(m_keyArea);
        cell->setParent(m_keyArea);
        cell->setKeyItem(item);
        const int row = slot / columns;
        const int column = slot % columns;
        const qreal x = layout.pageInsets.left() + column * (layout.itemSize.width() + layout.itemSpacing);
        const qreal y = layout.pageInsets.top() + row * (layout.itemSize.height() + layout.lineSpacing);
        cell->setGeometry(QRectF(QPointF(x, y), layout.itemSize).toRect());
        cell->show();
        m_cells << cell;
    };
    for (int i = 0; i < items.size(); ++i)
        place(items.at(i), i);
    // The delete key keeps its place even on a page that is not full: in the default grid it is
    // slot 20, row 2 and column 6, the bottom right corner.
    place(deleteKey, perPage);
}

// Places the key area, the page control under it and the toolbar at the bottom. The space key
// takes what the group segments leave: at width 320 with three groups they end at 44 + 3 * 60 =
// 224, and the space key gets 320 - 44 - 224 = 52.
void EmoticonKeyboardView::layoutBar()
{
    const int top = Height - ToolbarHeight;
    m_keyArea->setGeometry(0, 0, width(), top - kPageControlHeight);
    m_pageControl->setGeometry(0, top - kPageControlHeight, width(), kPageControlHeight);
    m_switchButton->setGeometry(0, top, 44, ToolbarHeight);
    int x = 44;
    for (int i = 0; i < m_groupButtons.size(); ++i) {
        m_groupButtons.at(i)->setGeometry(x, top, 60, ToolbarHeight);
        x += 60;
        // Over the joint of two segments.
        if (ImageView* divider = m_dividers.value(i)) {
            // The width comes from the picture for a selected right neighbour and is used for
            // every divider; without that picture it is 1.
            const int w = qMax(1, m_dividerImages[0][1].size().width());
            divider->setGeometry(x - w / 2, top, w, ToolbarHeight);
            divider->raise();
        }
    }
    m_spaceButton->setGeometry(x, top, width() - 44 - x, ToolbarHeight);
    m_deleteButton->setGeometry(width() - 44, top, 44, ToolbarHeight);
}

void EmoticonKeyboardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBar();
    // The default key size and the number of columns follow the width, so the cells are made
    // again.
    rebuildPage();
}

void EmoticonKeyboardView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    if (m_background.isNull())
        painter.fillRect(rect(), QColor(236, 238, 241));
    else
        m_background.draw(painter, QRectF(rect()));
}

void EmoticonKeyboardView::paintKeysPattern()
{
    if (m_group >= m_groups.size() || m_groups.at(m_group).keysPattern.isNull())
        return;
    const EmoticonKeyLayout layout = currentLayout();
    const QRect page = m_keyArea->rect().adjusted(layout.pageInsets.left(), layout.pageInsets.top(),
                                                  -layout.pageInsets.right(), -layout.pageInsets.bottom());
    // Painting on the key area from here works only during its own paint event, which is when
    // eventFilter() calls this.
    QPainter painter(m_keyArea);
    QBrush pattern(m_groups.at(m_group).keysPattern.image());
    // A brush tiles from the widget's origin; the shift makes the first tile start at the page's
    // inset corner.
    pattern.setTransform(QTransform::fromTranslate(page.left(), page.top()));
    painter.fillRect(page, pattern);
}

EmoticonKeyCell* EmoticonKeyboardView::cellAt(QPoint keyAreaPoint) const
{
    for (EmoticonKeyCell* cell : m_cells)
        if (cell->geometry().contains(keyAreaPoint))
            return cell;
    return nullptr;
}

// Reports a change of the key under the finger once; moves within the same key end at the
// comparison. Either cell may be null, when the finger comes from or goes to a place without a
// key.
void EmoticonKeyboardView::setPressed(EmoticonKeyCell* cell)
{
    EmoticonKeyCell* from = m_pressed;
    if (from == cell)
        return;
    m_pressed = cell;
    if (m_pressedChanged && m_group < m_groups.size())
        m_pressedChanged(m_groups.at(m_group), from, cell);
}

bool EmoticonKeyboardView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_keyArea)
        return QWidget::eventFilter(watched, event);
    if (isPress(event)) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        m_tracking = true;
        m_pressPoint = point;
        setPressed(cellAt(point));
        return true;
    }
    switch (event->type()) {
    // Returning true keeps the area's own paint handling from running; the cells are child widgets
    // and are painted on their own.
    case QEvent::Paint:
        paintKeysPattern();
        return true;
    case QEvent::MouseMove:
        if (m_tracking)
            setPressed(cellAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease: {
        if (!m_tracking)
            return true;
        m_tracking = false;
        // The key under the release counts, not the one first pressed, so a finger can slide to
        // its neighbour. The distance is measured from the press: from x 200 to 150 is -50, which
        // turns to the next page, while a move of exactly 40 still types.
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        const int dx = point.x() - m_pressPoint.x();
        EmoticonKeyCell* cell = cellAt(point);
        setPressed(nullptr);
        if (qAbs(dx) > kSwipe)
            setCurrentPage(m_page + (dx < 0 ? 1 : -1));
        else if (cell)
            keyTapped(cell);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void EmoticonKeyboardView::keyTapped(EmoticonKeyCell* cell)
{
    // The text is copied, so nothing after this line depends on the cell.
    const QString text = cell->keyItem().textToInput;
    if (text == DeleteKeyText)
        deleteBackward();
    else
        inputText(text);
}

// Null when there is no first responder or it is not a TextView; the keys then do nothing.
TextView* EmoticonKeyboardView::target()
{
    Responder* responder = Keyboard::shared().firstResponder();
    return responder ? dynamic_cast<TextView*>(responder) : nullptr;
}

bool EmoticonKeyboardView::inputText(const QString& text)
{
    TextView* view = target();
    if (!view || text.isEmpty())
        return false;
    const QTextCursor cursor = view->textCursor();
    // Start, length and new text: a selection from 2 to 5 is replaced as {2, 3, text}, and without
    // a selection the length is 0, which makes it an insertion at the caret.
    return view->replace({cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), text});
}

bool EmoticonKeyboardView::deleteBackward()
{
    TextView* view = target();
    if (!view)
        return false;
    const QTextCursor cursor = view->textCursor();
    if (cursor.hasSelection())
        return view->replace({cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), QString()});
    const int caret = cursor.position();
    // Nothing stands before the caret, so there is nothing to remove.
    if (caret == 0)
        return false;
    const QString before = view->text().left(caret);
    // A whole key text ("[微笑]") that ends at the caret goes at once.
    static const QRegularExpression keyAtEnd(QStringLiteral("\\[[^\\[\\]]+\\]$"));
    // In "ab[cd]" with the caret at 6 the match is "[cd]", so 4 characters go from position 2.
    // Empty brackets "[]" do not match and lose only the closing one.
    const QRegularExpressionMatch match = keyAtEnd.match(before);
    const int length = match.hasMatch() ? int(match.capturedLength()) : 1;
    return view->replace({caret - length, length, QString()});
}

} // namespace ui
