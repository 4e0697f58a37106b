// The ground under everything a map shows: its streets and the names of its places,
// drawn into pictures that every paint copies into place.
#include "map/MapView.h"
#include "map/MapGroundPreparation.h"

#include "core/AfterNextFrame.h"
#include "core/Font.h"
#include "core/PaintedText.h"
#include "core/TextMeasure.h"
#include "location/Gazetteer.h"
#include "location/PlaceTables.h"

#include "FirstReading.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

const QColor GroundColor(242, 239, 233);
const QColor StreetColor(255, 255, 255);
const QColor StreetEdgeColor(222, 217, 207);
const QColor NameColor(110, 100, 90);

// Zoomed in the districts of the map-search kit's gazetteer are named, zoomed out its cities. Read
// from its table of places and the outlines' sizes: a map that opens before the whole gazetteer
// is read (on a thread that a loaded machine can leave far behind) need not wait for it.
QList<MapView::GroundName> readDistrictNames()
{
    QList<MapView::GroundName> names;
    for (const platform::GazetteerGroundPlace& place : platform::bundledGroundPlaces())
        names.append({place.name, {place.latitude, place.longitude}, place.isCity, place.place, place.simplified,
                      place.traditional, place.english});
    return names;
}

// The streets of a zoom: a grid fixed to the plane, a main road every block of
// `spacing` points and a side street every quarter block. They repeat from one
// block to the next, so one picture a block larger than the map each way serves
// every camera at that zoom: the map shows it shifted by where its top-left
// corner falls within a block.
double streetSpacing(double zoom)
{
    return 160 * std::pow(2.0, zoom - std::floor(zoom));
}

double positiveRemainder(double value, double period)
{
    const double rest = std::fmod(value, period);
    return rest < 0 ? rest + period : rest;
}

// A picture of the streets: of a map's size, or with no size, of one block.
struct StreetsKey
{
    QSize size;
    qreal pixelRatio = 1;
    double spacing = 0;
    bool operator==(const StreetsKey&) const = default;
};

// Rows of a street picture that are alike, from `first` on for `count` rows,
// each kept as a picture one row tall. Most rows of the ground cross no street
// running sideways and look alike, so the ground is laid from a few rows that
// stay in the processor's cache instead of copied from a picture of the whole
// map, which would be read from memory at every paint.
struct StreetRows
{
    int first = 0;
    int count = 0;
    QPixmap row; // one row to repeat down the run, or each of its rows
};

// A picture of streets, as its alike rows (at one pixel a point), or whole.
struct Streets
{
    QPixmap picture;
    QList<StreetRows> rows;
};

// The street pictures drawn last, for every map: a map opened anew, moved or
// repainted under a moving pin draws no streets while its size and zoom stay.
class StreetsCache
{
public:
    static StreetsCache& shared()
    {
        static StreetsCache cache;
        return cache;
    }
    const Streets& streets(const StreetsKey& key)
    {
        for (qsizetype i = 0; i < m_pictures.size(); ++i) {
            if (m_pictures.at(i).first == key) {
                m_pictures.move(i, 0);
                return m_pictures.first().second;
            }
        }
        const double spacing = key.spacing;
        // A map's picture reaches a block and a pixel beyond the map, to be moved within it.
        const QSizeF area = key.size.isEmpty()
                                ? QSizeF(spacing, spacing)
                                : QSizeF(key.size.width() + spacing + 1, key.size.height() + spacing + 1);
        Streets streets;
        if (key.pixelRatio == 1) {
            QImage picture(area.toSize(), QImage::Format_RGB32);
            {
                QPainter painter(&picture);
                paint(painter, area, spacing, key.pixelRatio);
            }
            streets.rows = alikeRows(picture);
        } else {
            streets.picture = QPixmap((area * key.pixelRatio).toSize());
            streets.picture.setDevicePixelRatio(key.pixelRatio);
            QPainter painter(&streets.picture);
            paint(painter, area, spacing, key.pixelRatio);
        }
        ++m_drawn;
        m_pictures.prepend({key, std::move(streets)});
        if (m_pictures.size() > Kept)
            m_pictures.removeLast();
        return m_pictures.first().second;
    }
    quint64 drawn() const { return m_drawn; }

private:
    // The picture's rows as runs of alike rows; the rows between them that are
    // each unlike the next (across a street running sideways) go together.
    static QList<StreetRows> alikeRows(const QImage& picture)
    {
        const qsizetype bytes = picture.bytesPerLine();
        const auto alike = [&](int a, int b) {
            return std::memcmp(picture.constScanLine(a), picture.constScanLine(b), bytes) == 0;
        };
        QList<StreetRows> rows;
        for (int y = 0; y < picture.height();) {
            int end = y + 1;
            while (end < picture.height() && alike(y, end))
                ++end;
            const bool repeated = end - y > 1;
            if (!repeated) {
                while (end < picture.height() && (end + 1 == picture.height() || !alike(end, end + 1)))
                    ++end;
            }
            const int height = repeated ? 1 : end - y;
            rows.append({y, end - y, QPixmap::fromImage(picture.copy(0, y, picture.width(), height))});
            y = end;
        }
        return rows;
    }

    static void paint(QPainter& painter, const QSizeF& area, double spacing, qreal pixelRatio)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(QPointF(0, 0), area), GroundColor);
        const auto streets = [&](double every, double width, const QColor& color) {
            // The streets on the far edges too: a block's picture holds the near
            // half of the road it shares with the next block.
            for (double x = 0; x <= area.width(); x += every)
                band(painter, x - width / 2, x + width / 2, Qt::Vertical, area, color, pixelRatio);
            for (double y = 0; y <= area.height(); y += every)
                band(painter, y - width / 2, y + width / 2, Qt::Horizontal, area, color, pixelRatio);
        };
        // Side streets first, thin; then the main roads over them, edged.
        streets(spacing / 4, 2, StreetColor);
        streets(spacing, 7, StreetEdgeColor);
        streets(spacing, 5, StreetColor);
    }

    // A street straight across the picture, from `from` to `to` across it: each
    // line of pixels it touches is filled in its colour weighed by how much of
    // the line it covers, which is what an antialiased stroke draws, at the
    // cost of filling a few rectangles instead of rasterizing a stroked path.
    static void band(QPainter& painter, double from, double to, Qt::Orientation along, const QSizeF& area,
                     const QColor& color, qreal pixelRatio)
    {
        const double start = from * pixelRatio;
        const double end = to * pixelRatio;
        for (double pixel = std::floor(start); pixel < end; ++pixel) {
            const double covered = std::min(end, pixel + 1) - std::max(start, pixel);
            if (covered <= 0)
                continue;
            QColor weighed = color;
            weighed.setAlphaF(color.alphaF() * covered);
            const double at = pixel / pixelRatio;
            const double thickness = 1 / pixelRatio;
            painter.fillRect(along == Qt::Vertical ? QRectF(at, 0, thickness, area.height())
                                                   : QRectF(0, at, area.width(), thickness),
                             weighed);
        }
    }

    static constexpr qsizetype Kept = 3;
    QList<std::pair<StreetsKey, Streets>> m_pictures;
    quint64 m_drawn = 0;
};

// A name as it stands on the ground, outlined in the ground's colour, drawn
// once per text, size and pixel ratio: a map places the same names again at
// every paint, and outlining a text is the dearest part of drawing the ground.
struct NamePicture
{
    QImage image;
    QPointF offset; // from the name's box to the picture's corner
    PaintedText text; // the name's letters, in the picture's coordinates
};

const NamePicture& namePicture(const QString& name, const QFont& font, qreal pixelRatio)
{
    static QHash<QString, NamePicture> pictures;
    const QString key = name + QLatin1Char('\n') + QString::number(font.pixelSize()) + QLatin1Char('@') +
                        QString::number(pixelRatio);
    if (const auto known = pictures.constFind(key); known != pictures.constEnd())
        return *known;
    if (pictures.size() >= 512)
        pictures.clear();
    const QFontMetricsF metrics(font);
    constexpr int margin = 3; // the outline's half width and a pixel to spare
    const QSizeF area(textAdvance(name, font) + 2 * margin, metrics.height() + 2 * margin);
    NamePicture picture;
    picture.image = QImage((area * pixelRatio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    picture.image.setDevicePixelRatio(pixelRatio);
    picture.image.fill(Qt::transparent);
    picture.offset = QPointF(-margin, -margin);
    // One line, never cut: the map places a name only where its whole advance
    // lies clear of the others, and pans it under its edges like any ground.
    picture.text = layOutText(name, font, QRectF(margin, margin, area.width() - 2 * margin, metrics.height()),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
    picture.text.colour = NameColor;
    picture.text.movesUnderEdges = Qt::Horizontal | Qt::Vertical;
    {
        QPainter painter(&picture.image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addText(QPointF(margin, margin + metrics.ascent()), font, name);
        painter.setPen(QPen(GroundColor, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        drawTextLines(painter, picture.text);
    }
    return *pictures.insert(key, picture);
}

// Where each name stands on the plane at zoom 0, and each level's names by height.
std::shared_ptr<const MapView::NamePlacing> placingOf(const QList<MapView::GroundName>& names)
{
    auto placing = std::make_shared<MapView::NamePlacing>();
    placing->points.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const MapView::GroundName& name = names.at(i);
        placing->points.append(MapProjection::worldPoint(name.coordinate, 0));
        placing->byHeight[name.isCity].push_back(i);
        if (!placing->byPlace[name.isCity].contains(name.place))
            placing->byPlace[name.isCity].insert(name.place, i);
    }
    for (std::vector<int>& level : placing->byHeight)
        std::stable_sort(level.begin(), level.end(),
                         [&points = placing->points](int a, int b) { return points.at(a).y() < points.at(b).y(); });
    return placing;
}

// The names every map starts with, with their places on the plane: read once,
// by whichever thread needs them first (the start's, in the application, after
// its first frame), no map waiting for that thread's reading.
struct GazetteerGround
{
    QList<MapView::GroundName> names;
    std::shared_ptr<const MapView::NamePlacing> placing;
};

platform::FirstReading<GazetteerGround> g_gazetteerGround;

const GazetteerGround& gazetteerGround()
{
    return g_gazetteerGround.get([] {
        GazetteerGround ground;
        ground.names = readDistrictNames();
        ground.placing = placingOf(ground.names);
        return ground;
    });
}

} // namespace

const QList<MapView::GroundName>& MapView::districtNames()
{
    return gazetteerGround().names;
}

std::shared_ptr<const MapView::NamePlacing> MapView::namePlacing(const QList<GroundName>& names)
{
    return placingOf(names);
}

std::shared_ptr<const MapView::NamePlacing> MapView::districtNamePlacing()
{
    return gazetteerGround().placing;
}

std::unique_ptr<MapGroundPreparation> prepareMapGroundInBackground()
{
    // The names first, which every map shows; then the whole gazetteer, which a map asks only
    // where the user stands or where no name is in view, and searches and positions ask.
    return prepareAfterFirstPaint([] {
        gazetteerGround();
        platform::Gazetteer::bundled();
    });
}

quint64 MapView::streetPicturesDrawn()
{
    return StreetsCache::shared().drawn();
}

void MapView::paintGround(QPainter& painter) const
{
    const double spacing = streetSpacing(m_zoom);
    const qreal ratio = devicePixelRatioF();
    const QPointF origin = worldOrigin();
    const QPointF corner(-positiveRemainder(origin.x(), spacing), -positiveRemainder(origin.y(), spacing));
    const double blockPixels = spacing * ratio;
    // Blocks of a whole number of pixels (every whole zoom) are one block's
    // streets laid side by side; between whole zooms the streets are a picture
    // of the whole map, moved within a block.
    const bool blocks = blockPixels == std::floor(blockPixels);
    const Streets& streets = StreetsCache::shared().streets({blocks ? QSize() : size(), ratio, spacing});
    if (streets.rows.isEmpty()) {
        if (!blocks) {
            painter.drawPixmap(corner, streets.picture);
            return;
        }
        for (double y = corner.y(); y < height(); y += spacing)
            for (double x = corner.x(); x < width(); x += spacing)
                painter.drawPixmap(QPointF(x, y), streets.picture);
        return;
    }
    // Each run of alike rows is its one row repeated down the run (and across
    // the map, block after block).
    const QPoint at(qRound(corner.x()), qRound(corner.y()));
    const int step = blocks ? qRound(spacing) : height() - at.y();
    for (int top = at.y(); top < height(); top += step) {
        for (const StreetRows& rows : streets.rows) {
            const int y = top + rows.first;
            if (y >= height())
                break;
            if (y + rows.count <= 0)
                continue;
            const int right = blocks ? width() : at.x() + rows.row.width();
            painter.drawTiledPixmap(QRect(at.x(), y, right - at.x(), rows.count), rows.row);
        }
    }
}

QString MapView::textOf(const platform::GazetteerPlace& place) const
{
    switch (m_nameScript) {
    case NameScript::Local:
        break;
    case NameScript::Simplified:
        return place.simplified;
    case NameScript::Traditional:
        return place.traditional.isEmpty() ? place.name() : place.traditional;
    case NameScript::English:
        return place.english.isEmpty() ? place.name() : place.english;
    }
    return place.name();
}

QString MapView::textOf(const GroundName& name) const
{
    if (m_nameScript == NameScript::Local || name.place < 0)
        return name.name;
    // As textOf(place) writes it, from the scripts the ground's reading gave: no gazetteer read whole.
    if (!name.simplified.isEmpty() || !name.traditional.isEmpty() || !name.english.isEmpty()) {
        switch (m_nameScript) {
        case NameScript::Simplified:
            return name.simplified;
        case NameScript::Traditional:
            return name.traditional.isEmpty() ? name.name : name.traditional;
        case NameScript::English:
            return name.english.isEmpty() ? name.name : name.english;
        case NameScript::Local:
            break;
        }
        return name.name;
    }
    const QList<platform::GazetteerPlace>& places = platform::Gazetteer::bundled().places();
    if (name.place >= places.size())
        return name.name;
    return textOf(places[name.place]);
}

void MapView::setNameScript(NameScript script)
{
    m_nameScript = script;
    m_placeInView.reset();
    update();
}

int MapView::userPlace(bool cities) const
{
    if (!m_showsUserLocation || !m_userLocation)
        return -1;
    if (!m_userPlace || m_userPlace->at != *m_userLocation || m_userPlace->city != cities) {
        const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
        const platform::GazetteerChain chain = gazetteer.placeAt(m_userLocation->latitude, m_userLocation->longitude);
        const platform::GazetteerPlace* place = cities ? (chain.city ? chain.city : chain.province) : chain.deepest();
        const int index = place ? static_cast<int>(place - gazetteer.places().constData()) : -1;
        m_userPlace = UserPlace{*m_userLocation, cities, index};
    }
    return m_userPlace->place;
}

// Where each name stands at the camera, of those whose box is in view (above or
// below the map no width is needed to know a name is out of sight), none over
// another: the place the user stands in first, then the others in the order of
// the gazetteer, each left out where it would lie over one already placed.
// Without any, a named map names the place its middle lies in, a third down the
// map, clear of the user's position and the pins that gather in the middle.
QList<MapView::ShownName> MapView::shownNames() const
{
    const bool cities = m_zoom < 10;
    const QFont font = Font::system(cities ? 13 : 12);
    const qreal lineHeight = QFontMetricsF(font).height();
    const double scale = MapProjection::worldSize(m_zoom) / MapProjection::tileSize;
    const QPointF origin = worldOrigin();
    const QRectF view(rect());
    QList<ShownName> shown;
    const auto place = [&](const QString& text, const QPointF& at) {
        const double w = textAdvance(text, font);
        const QRectF frame(at.x() - w / 2, at.y() - lineHeight / 2, w, lineHeight);
        if (!frame.intersects(view))
            return false;
        for (const ShownName& other : std::as_const(shown))
            if (other.frame.intersects(frame))
                return false;
        shown.append({text, at, frame});
        return true;
    };
    const auto inView = [&](const QPointF& at, const QString& text) {
        if (at.y() + lineHeight / 2 <= 0 || at.y() - lineHeight / 2 >= height())
            return false;
        // Nor is a width needed far beside it: no character is wider than two line heights.
        const double widest = text.size() * lineHeight;
        return at.x() + widest > 0 && at.x() - widest < width();
    };
    const QList<QPointF>& points = m_namePlacing->points;
    // The user's place: its own name where that stands in view, else just under the dot.
    const int user = m_groundNames.isEmpty() ? -1 : userPlace(cities);
    qsizetype userName = -1;
    if (user >= 0 && view.contains(convertCoordinate(*m_userLocation))) {
        userName = m_namePlacing->byPlace[cities].value(user, -1);
        const QString text = userName >= 0 ? textOf(m_groundNames.at(userName))
                                           : textOf(platform::Gazetteer::bundled().places().at(user));
        const QPointF own = userName >= 0 ? points.at(userName) * scale - origin : QPointF();
        if (userName < 0 || !inView(own, text) || !place(text, own)) {
            constexpr double belowTheDot = 22; // clear of the dot and its halo
            place(text, convertCoordinate(*m_userLocation) + QPointF(0, belowTheDot + lineHeight / 2));
        }
    }
    // The names of the level whose height on the plane lies within the map's rows (a
    // pixel to spare each way against rounding; each is checked exactly below), in the
    // order of the gazetteer.
    const std::vector<int>& byHeight = m_namePlacing->byHeight[cities];
    const double top = (origin.y() - lineHeight / 2 - 1) / scale;
    const double bottom = (origin.y() + height() + lineHeight / 2 + 1) / scale;
    const auto higher = [&points](int name, double y) { return points.at(name).y() < y; };
    const auto lower = [&points](double y, int name) { return y < points.at(name).y(); };
    std::vector<int> rows(std::lower_bound(byHeight.begin(), byHeight.end(), top, higher),
                          std::upper_bound(byHeight.begin(), byHeight.end(), bottom, lower));
    std::sort(rows.begin(), rows.end());
    for (const int i : rows) {
        if (i == userName)
            continue;
        const QPointF at = points.at(i) * scale - origin;
        if (at.y() + lineHeight / 2 <= 0 || at.y() - lineHeight / 2 >= height())
            continue;
        const QString text = textOf(m_groundNames.at(i));
        if (inView(at, text))
            place(text, at);
    }
    if (!shown.isEmpty() || m_groundNames.isEmpty())
        return shown;
    const QPointF middle(width() / 2.0, height() / 2.0);
    const QPointF middleAtZero = (origin + middle) / scale;
    if (!m_placeInView || m_placeInView->worldAtZero != middleAtZero || m_placeInView->city != cities) {
        const platform::GeoCoordinate at = convertPoint(middle);
        const platform::GazetteerChain chain = platform::Gazetteer::bundled().placeAt(at.latitude, at.longitude);
        const platform::GazetteerPlace* place = cities ? (chain.city ? chain.city : chain.province) : chain.deepest();
        m_placeInView = PlaceInView{middleAtZero, cities, place ? textOf(*place) : QString()};
    }
    if (!m_placeInView->name.isEmpty())
        place(m_placeInView->name, QPointF(middle.x(), height() / 3.0));
    return shown;
}

QList<QRectF> MapView::nameFramesShown() const
{
    QList<QRectF> frames;
    for (const ShownName& name : shownNames())
        frames.append(name.frame);
    return frames;
}

QStringList MapView::namesShown() const
{
    QStringList names;
    for (const ShownName& name : shownNames())
        names.append(name.name);
    return names;
}

void MapView::paintNames(QPainter& painter) const
{
    // Zoomed out the cities are named, zoomed in their districts.
    const QFont font = Font::system(m_zoom < 10 ? 13 : 12);
    const qreal lineHeight = QFontMetricsF(font).height();
    const qreal ratio = devicePixelRatioF();
    for (const ShownName& name : shownNames()) {
        const NamePicture& picture = namePicture(name.name, font, ratio);
        const double w = textAdvance(name.name, font);
        const QPointF corner(qRound(name.at.x() - w / 2 + picture.offset.x()),
                             qRound(name.at.y() - lineHeight / 2 + picture.offset.y()));
        painter.drawImage(corner, picture.image);
        if (notesDrawnTexts())
            noteDrawnText(this, picture.text, corner);
    }
}

} // namespace ui
