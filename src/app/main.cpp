#include "Common/TRVLaunchOptions.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Shell/AppDelegate.h"
#include "Shell/TRVFirstOpenings.h"

#include "Folders.h"
#include "HomeLock.h"
#include "Kits.h"
#include "StartupEnvironment.h"
#include "push/PushService.h"
#include "core/AfterNextFrame.h"
#include "core/Font.h"
#include "core/FontSetUp.h"
#include "map/MapGroundPreparation.h"
#include "testing/FirstFrameProbe.h"

#include <QApplication>
#include <QTextStream>
#include <QUrl>

int main(int argc, char* argv[])
{
    // First of all: the font thread below reads the environment as it starts,
    // and nothing may change it once any thread runs.
    platform::StartupEnvironment::apply();
    ui::prepareFontsInBackground();
    // Web pages are drawn by an engine loaded on demand, which can share the
    // window's GL contexts only when this is set before the application exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelvo"));
    QApplication::setApplicationVersion(QStringLiteral(TRV_CLIENT_VERSION));
    const TRVLaunchOptions options = TRVLaunchOptions::parse(QApplication::arguments());
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << "trelvo: " << options.error << '\n';
        return 2;
    }
    const QString home = options.home.isEmpty() ? platform::Folders::defaultHome() : options.home;
    // Before anything opens a file of the home, and held until the process ends.
    const platform::HomeLock homeLock(home);
    if (homeLock.outcome() != platform::HomeLock::Outcome::Held) {
        QTextStream(stderr) << "trelvo: " << homeLock.refusal() << '\n';
        return 1;
    }
    platform::Folders::setHome(home);
    // Only once the program knows it runs: a return above must find no thread of Qt's
    // own still reading the font database as the application object goes.
    ui::reportFirstFrameWhenAsked();
    // The status strip's clock, the first frame's one text.
    ui::Font::prepareInBackground(12, true);
    // The maps' ground: the gazetteer's names, read once the first frame is painted.
    const std::unique_ptr<ui::MapGroundPreparation> mapGround = ui::prepareMapGroundInBackground();
    if (!options.serverURL.isEmpty())
        TRVSystemURLPersistentData::setBuiltInServerRoot(options.serverURL);
    // And what a screen's first opening would pay (the region file's copy among it): once the home
    // and the server are known.
    const std::unique_ptr<ui::BackgroundPreparation> firstOpenings = ui::prepareAfterFirstPaint(TRVPrepareFirstOpenings);

    AppDelegate delegate;
    delegate.didFinishLaunchingWithOptions(platform::Kits::push().launchOptions());
    if (!options.openURL.isEmpty())
        delegate.openURL(QUrl(options.openURL), options.sourceApplication);
    return QApplication::exec();
}
