// The checks of every settle read what views draw themselves, rich texts and
// rows in the mode their list is in: each fixture here draws one fault the
// checks must find, beside the same view drawn whole, which they must pass.
#include "PaintedTextChecks.h"
#include "ScreenTestSupport.h"
#include "TextClearanceTestSupport.h"

#include "UI/Common/AnnotationView/TRVPinAnnotationView.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/PaintedText.h"
#include "core/TextMeasure.h"
#include "map/MapView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QCoreApplication>
#include <QPainter>
#include <QtMath>

namespace {

// A view that draws one text itself, through the kit, in a room of its own;
// one that moves it under its edges (as a map pans its names) lays it out and
// notes it as such.
class DrawsItsText : public QWidget
{
public:
    DrawsItsText(QWidget* parent, QString text, QRectF room, int flags, Qt::TextElideMode elide,
                 Qt::Orientations moves)
        : QWidget(parent), m_text(std::move(text)), m_room(room), m_flags(flags), m_elide(elide), m_moves(moves)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(ui::Font::system(14));
        painter.setPen(Qt::black);
        if (!m_moves) {
            ui::drawText(painter, this, m_room, m_flags, m_text, m_elide);
            return;
        }
        ui::PaintedText laid = ui::layOutText(m_text, painter.font(), m_room, m_flags, m_elide);
        laid.movesUnderEdges = m_moves;
        ui::drawTextLines(painter, laid);
        ui::noteDrawnText(this, laid);
    }

private:
    QString m_text;
    QRectF m_room;
    int m_flags;
    Qt::TextElideMode m_elide;
    Qt::Orientations m_moves;
};

class PaintedTextCheckTest : public ScreenTest
{
protected:
    // Paints `view` as a window's paint would, so that it notes what it drew.
    static void paint(QWidget* view) { (void)view->grab(); }
};

TEST_F(PaintedTextCheckTest, ReadsWhatAViewDrawsItselfAsItReadsALabel)
{
    const QString place = QStringLiteral("海南热带雨林国家公园管理局黎母山分局");
    const qreal placeWidth = ui::textAdvance(place, ui::Font::system(14));
    const qreal lineHeight = QFontMetricsF(ui::Font::system(14)).height();
    const struct
    {
        const char* name;
        QString text;
        QSize view;
        QRectF room;
        int flags;
        Qt::TextElideMode elide;
        const char* fault; // nullptr: reads whole
        Qt::Orientations moves = {};
    } cases[] = {
        {"one line in room enough",
         place,
         {300, 40},
         {10, 0, qreal(qCeil(placeWidth)), 40},
         Qt::AlignVCenter,
         Qt::ElideNone,
         nullptr},
        {"one line cut by its room",
         place,
         {300, 40},
         {10, 0, 120, 40},
         Qt::AlignVCenter,
         Qt::ElideNone,
         "its room is"},
        {"one line cut with an ellipsis",
         place,
         {300, 40},
         {10, 0, 120, 40},
         Qt::AlignVCenter,
         Qt::ElideRight,
         "ellipsis"},
        {"wrapped in room for its lines",
         place,
         {300, 80},
         {10, 0, 170, 80},
         Qt::AlignCenter | Qt::TextWordWrap,
         Qt::ElideNone,
         nullptr},
        {"wrapped past its room's foot",
         place,
         {300, 80},
         {10, 0, 170, lineHeight},
         Qt::AlignTop | Qt::TextWordWrap,
         Qt::ElideNone,
         "line 2"},
        {"drawn past the view's edge",
         place,
         {120, 40},
         {10, 0, qreal(qCeil(placeWidth)), 40},
         Qt::AlignVCenter | Qt::TextDontClip,
         Qt::ElideNone,
         "shows"},
        // A map's name as the map pans it under its edge: hidden there, not cut;
        // its own room and the other sides still cut it.
        {"moved under the view's edge",
         place,
         {120, 40},
         {10, 0, qreal(qCeil(placeWidth)), 40},
         Qt::AlignVCenter | Qt::TextDontClip,
         Qt::ElideNone,
         nullptr,
         Qt::Horizontal | Qt::Vertical},
        {"moved under the view's edge, cut by its room",
         place,
         {120, 40},
         {10, 0, 120, 40},
         Qt::AlignVCenter,
         Qt::ElideNone,
         "its room is",
         Qt::Horizontal | Qt::Vertical},
        {"past the view's edge across, moved only up and down",
         place,
         {120, 40},
         {10, 0, qreal(qCeil(placeWidth)), 40},
         Qt::AlignVCenter | Qt::TextDontClip,
         Qt::ElideNone,
         "shows",
         Qt::Vertical},
        {"a word broken between lines",
         QStringLiteral("Passwordreset requested"),
         {300, 80},
         {10, 0, 120, 80},
         Qt::AlignTop | Qt::TextWrapAnywhere,
         Qt::ElideNone,
         "breaks a word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = new DrawsItsText(window.get(), c.text, c.room, c.flags, c.elide, c.moves);
        view->setGeometry(10, 100, c.view.width(), c.view.height());
        view->show();
        paint(view);
        ASSERT_FALSE(ui::paintedTexts(view).isEmpty()) << "the view noted what it drew";
        const QStringList found = paintedTextsCut(window.get());
        if (c.fault) {
            ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(found.first().contains(QLatin1String(c.fault))) << found.first().toStdString();
            EXPECT_TRUE(found.first().contains(c.text)) << "names the text it was given";
        } else {
            EXPECT_EQ(found, QStringList());
        }
        delete view;
    }
}

// A view that draws a place and, beside it, an hourglass: the checks of
// clearance read the drawn text's ink as they read a label's.
TEST_F(PaintedTextCheckTest, ADrawnTextKeepsClearOfWhatIsDrawnBesideIt)
{
    class PlaceAndHourglass : public QWidget
    {
    public:
        using QWidget::QWidget;
        int gap = 0;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            painter.setFont(ui::Font::system(14));
            painter.setPen(Qt::black);
            const int hourglass = width() - 100;
            ui::drawText(painter, this, QRectF(10, 0, hourglass - gap - 10, height()),
                         Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Lienchiang County"));
            painter.fillRect(QRectF(hourglass, 10, 12, height() - 20), Qt::darkGray);
        }
    };
    const struct
    {
        int gap;
        bool crowded;
    } cases[] = {{1, true}, {kTextClearance + 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        auto* view = new PlaceAndHourglass(window.get());
        view->gap = c.gap;
        view->setGeometry(0, 100, 300, 40);
        view->show();
        paint(view);
        const QStringList crowded = textsCrowded(window.get()).filter(QStringLiteral("Lienchiang County"));
        EXPECT_EQ(!crowded.isEmpty(), c.crowded) << crowded.join(QLatin1Char('\n')).toStdString();
        delete view;
    }
}

// A map draws its district names and its pins' numbers itself, and both are
// read as drawn texts: a name or a pin the map pans under its edge is hidden
// there, not cut; a pin's number stands whole on the pin's head.
TEST_F(PaintedTextCheckTest, ReadsAMapsNamesAndItsPinsNumbers)
{
    class NumberedPins : public ui::MapViewDelegate
    {
    public:
        ui::MapAnnotationView* viewForAnnotation(ui::MapView*, const ui::MapAnnotationPtr& annotation) override
        {
            auto* pin = new TRVPinAnnotationView(annotation, QString());
            pin->setIndex(annotation->title.toInt());
            return pin;
        }
    };
    NumberedPins pins;
    auto* map = new ui::MapView(window.get());
    map->setGeometry(0, 100, 320, 300);
    map->setDelegate(&pins);
    map->setCenter({31.2304, 121.4737}, 13);
    map->show();
    // Pan a name the map shows half under its left edge.
    ASSERT_FALSE(map->nameFramesShown().isEmpty());
    const QRectF first = map->nameFramesShown().first();
    map->setCenterCoordinate(map->convertPoint(QPointF(map->width() / 2.0 + first.center().x(), map->height() / 2.0)));
    // A pin whose head lies under the same edge, and one in the middle.
    map->addAnnotation(ui::makeAnnotation(map->convertPoint(QPointF(2, 150)), QStringLiteral("7")));
    auto middle = ui::makeAnnotation(map->convertPoint(QPointF(160, 150)), QStringLiteral("12"));
    map->addAnnotation(middle);
    paint(map);
    const QList<ui::PaintedText> drawn = ui::paintedTexts(map);
    QStringList given;
    bool underTheEdge = false;
    for (const ui::PaintedText& text : drawn) {
        given << text.given;
        underTheEdge = underTheEdge || text.lineBoxes.first().left() < 0;
    }
    for (const QString& name : map->namesShown())
        EXPECT_TRUE(given.contains(name)) << name.toStdString();
    EXPECT_TRUE(given.contains(QStringLiteral("7")));
    EXPECT_TRUE(given.contains(QStringLiteral("12")));
    ASSERT_TRUE(underTheEdge) << given.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(paintedTextsCut(window.get()), QStringList());
    // A number wider than the pin's head is cut by it.
    map->removeAnnotation(middle);
    map->addAnnotation(ui::makeAnnotation(map->convertPoint(QPointF(160, 150)), QStringLiteral("1000")));
    paint(map);
    const QStringList found = paintedTextsCut(window.get());
    ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found.first().contains(QLatin1String("\"1000\""))) << found.first().toStdString();
    EXPECT_TRUE(found.first().contains(QLatin1String("its room is"))) << found.first().toStdString();
    map->setDelegate(nullptr);
    delete map;
}

TEST_F(PaintedTextCheckTest, ReadsARichTextLaidOutInTheFrameItHas)
{
    const auto message = [](const char* sender) {
        return QStringLiteral("<span style=\"color:#999999\"> 寄件人姓名：</span><span>%1</span>")
            .arg(QString::fromUtf8(sender));
    };
    const char* longest = "欧阳娜仁托娅阿依古丽玛依努尔热娜古丽";
    const struct
    {
        const char* name;
        QString text;
        QSize frame;
        const char* fault;
    } cases[] = {
        {"a short sender on one line of its frame", message("陈大文"), {200, 20}, nullptr},
        {"two lines in a frame of one", message(longest), {200, 20}, "clipped above and below"},
        {"two lines in a frame of two", message(longest), {200, 44}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = new ui::Label(window.get());
        label->setFont(ui::Font::system(14));
        label->setRichText(c.text);
        label->setGeometry(10, 100, c.frame.width(), c.frame.height());
        label->show();
        const QStringList found = richTextsCut(window.get());
        if (c.fault) {
            ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(found.first().contains(QLatin1String(c.fault))) << found.first().toStdString();
        } else {
            EXPECT_EQ(found, QStringList());
        }
        delete label;
    }
}

// A row that, with the list picking rows, lays its text out 38 narrower under
// the check mark, while the list measures it at its full width, as at rest.
class StepRow : public ui::TableViewCell
{
public:
    StepRow() : ui::TableViewCell(Style::Default, QStringLiteral("step"))
    {
        step = new ui::Label(contentView());
        step->setFont(ui::Font::system(14));
        step->setNumberOfLines(0);
    }
    ui::Label* step = nullptr;

    static int roomAt(int width, bool picking) { return width - 20 - (picking ? 38 : 0); }
    static int heightAt(const QString& text, int room)
    {
        return qCeil(ui::measureText(text, ui::Font::system(14), room).height()) + 20;
    }

protected:
    void didTransitionToState(States) override { layoutSubviews(); }
    void layoutSubviews() override
    {
        ui::TableViewCell::layoutSubviews();
        const bool picking = editingState().testFlag(StateShowingEditControl);
        const int room = roomAt(width(), picking);
        step->setGeometry(picking ? 48 : 10, 10, room, heightAt(step->text(), room) - 20);
    }
};

class Steps : public ui::TableViewDataSource, public ui::TableViewDelegate
{
public:
    QString text;
    bool measuredInMode = false;

    int numberOfRows(ui::TableView*, int) override { return 1; }
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath&) override
    {
        auto* row = static_cast<StepRow*>(table->dequeueReusableCell(QStringLiteral("step")));
        if (!row)
            row = new StepRow;
        row->step->setText(text);
        return row;
    }
    bool canEditRow(ui::TableView*, const ui::IndexPath&) override { return true; }
    int heightForRow(ui::TableView* table, const ui::IndexPath&) override
    {
        return StepRow::heightAt(text, StepRow::roomAt(table->width(), measuredInMode && table->isEditing()));
    }
};

TEST_F(PaintedTextCheckTest, ARowLaidOutInAModeIsMeasuredInThatMode)
{
    Steps steps;
    // A step that takes one line at the full width and two under the check mark.
    const QFont font = ui::Font::system(14);
    QString text = QStringLiteral("快件已到达");
    const QString more = QStringLiteral("黔西南布依族苗族自治州海南热带雨林国家公园管理局");
    for (int i = 0;
         i < more.size() && ui::textAdvance(text + more.at(i), font) <= StepRow::roomAt(320, false); ++i)
        text += more.at(i);
    ASSERT_GT(ui::textAdvance(text, font), StepRow::roomAt(320, true));
    steps.text = text;
    const struct
    {
        const char* name;
        bool picking;
        bool measuredInMode;
        bool fault;
    } cases[] = {
        {"at rest", false, false, false},
        {"picking, measured at the full width", true, false, true},
        {"picking, measured under the check mark", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        steps.measuredInMode = c.measuredInMode;
        auto* table = new ui::TableView(ui::TableView::Style::Plain, window.get());
        table->setGeometry(0, 64, 320, 400);
        table->registerCell(QStringLiteral("step"), [] { return new StepRow; });
        table->setDataSource(&steps);
        table->setDelegate(&steps);
        table->show();
        table->reloadData();
        table->setEditing(c.picking);
        // A list that measures its rows in their mode asks for their heights again as it enters it.
        if (c.measuredInMode)
            table->reloadData();
        QCoreApplication::sendPostedEvents();
        const QStringList found = rowsShorterThanTheirTexts(window.get());
        if (c.fault) {
            ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(found.first().contains(QLatin1String("while the list is editing")))
                << found.first().toStdString();
        } else {
            EXPECT_EQ(found, QStringList());
        }
        delete table;
    }
}

// A place is named in the screen's script: the Macau screen standing on
// Hengqin names its district in traditional, the mainland's in simplified.
TEST_F(PaintedTextCheckTest, ReadsThePlacesATextNamesInTheScreensScript)
{
    const struct
    {
        const char* text;
        const char* table;
        const char* found;
    } cases[] = {
        {"香洲区", "HMT", "香洲区"},
        {"珠海市 香洲区", "HMT", "香洲区"},
        {"珠海市香洲区", "HMT", "香洲区"},
        {"广东省珠海市香洲区", "HMT", "广东省"},
        {"台北市", "HMT", ""},
        {"北京市朝阳区示例路7号", "HMT", ""},
        {"香洲區", "HMT", ""},
        {"香洲區", "Mainland", "香洲區"},
        {"香洲区", "Mainland", ""},
        {"中山", "HMT", ""},
        {"Xiangzhou District", "HMT", ""},
        {"香洲区", "Overseas", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + c.table);
        EXPECT_EQ(placeInAnotherScript(QString::fromUtf8(c.text), QString::fromUtf8(c.table)),
                  QString::fromUtf8(c.found));
    }
}

} // namespace
