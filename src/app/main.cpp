#include "Common/TRVLaunchOptions.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"

#include "Folders.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelvo"));
    QApplication::setApplicationVersion(QStringLiteral(TRV_CLIENT_VERSION));

    const TRVLaunchOptions options = TRVLaunchOptions::parse(QApplication::arguments());
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << "trelvo: " << options.error << '\n';
        return 2;
    }
    platform::Folders::setHome(options.home.isEmpty() ? platform::Folders::defaultHome() : options.home);
    if (!options.serverURL.isEmpty())
        TRVSystemURLPersistentData::setBuiltInServerRoot(options.serverURL);

    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.setWindowTitle(QStringLiteral("Trelvo"));
    window.setFixedSize(320, 568);
    window.show();
    return QApplication::exec();
}
