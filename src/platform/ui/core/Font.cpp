#include "core/Font.h"

#include "core/FontSetUp.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <QThread>

#include <array>
#include <optional>

namespace ui::Font {

namespace {
QFont make(const QString& family, qreal size, bool bold)
{
    QFont font;
    QStringList families;
    if (!family.isEmpty())
        families << family;
    families << QStringLiteral("DejaVu Sans") << QStringLiteral("WenQuanYi Micro Hei");
    font.setFamilies(families);
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    return font;
}

// Every font handed out is made, and its engine looked up, once per process on
// the main thread: a font the process holds keeps its engine in Qt's font cache,
// which otherwise lets go of engines no widget uses any more, so that the next
// screen showing the same font matched it against the machine's fonts again.
QFont kept(const QString& family, qreal size, bool bold)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return make(family, size, bold);
    static QHash<QString, QFont> fonts;
    // The fonts hold engines: they let go of them while the application is still there.
    [[maybe_unused]] static const bool released = [] {
        qAddPostRoutine([] { fonts.clear(); });
        return true;
    }();
    // The system font in the sizes a screen uses, found without making a key:
    // every row of a list asks for its fonts again.
    const int pixels = qMax(1, qRound(size));
    static std::array<std::optional<QFont>, 2 * 64> systemFonts;
    [[maybe_unused]] static const bool systemReleased = [] {
        qAddPostRoutine([] { systemFonts.fill(std::nullopt); });
        return true;
    }();
    std::optional<QFont>* systemFont =
        family.isEmpty() && pixels < 64 ? &systemFonts[std::size_t(pixels) * 2 + (bold ? 1 : 0)] : nullptr;
    if (systemFont && *systemFont)
        return **systemFont;
    const QString key = family + QLatin1Char('\n') + QString::number(pixels) + (bold ? u'b' : u'r');
    auto known = fonts.constFind(key);
    if (known == fonts.constEnd()) {
        QFont font = make(family, size, bold);
        waitForFontsPrepared();
        QFontMetricsF(font).height();
        known = fonts.insert(key, font);
    }
    if (systemFont)
        *systemFont = *known;
    return *known;
}
} // namespace

QFont system(qreal size) { return kept({}, size, false); }

QFont boldSystem(qreal size) { return kept({}, size, true); }

QFont named(const QString& family, qreal size)
{
    const bool bold = family.contains(QLatin1String("Bold"), Qt::CaseInsensitive);
    return kept(family, size, bold);
}

qreal size(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

QFont systemFitting(qreal size, const QString& text, qreal width, bool bold)
{
    QFont font = kept({}, size, bold);
    for (qreal smaller = size - 1; smaller >= Screen::smallestTextSize && textAdvance(text, font) > width; --smaller)
        font = kept({}, smaller, bold);
    return font;
}

void prepareInBackground(qreal size, bool bold)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QThread* thread = QThread::create([font = make({}, size, bold)] {
        waitForFontsPrepared();
        QFontMetricsF(font).height();
    });
    thread->setObjectName(QStringLiteral("font set-up"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(application, &QCoreApplication::aboutToQuit, thread, [thread] { thread->wait(); });
    thread->start(QThread::LowPriority);
}

} // namespace ui::Font
