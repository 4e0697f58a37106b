/*
 * Turns the command line into launch options and checks the two URLs. The first problem found
 * fills `error` and ends the work, so a caller must look at `error` before using the other fields,
 * which may already hold the rejected text.
 */
#include "TRVLaunchOptions.h"

#include <QCommandLineParser>
#include <QUrl>

TRVLaunchOptions TRVLaunchOptions::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption homeOption(
        QStringLiteral("home"), QStringLiteral("Folder for the application's data."), QStringLiteral("DIR"));
    const QCommandLineOption serverOption(QStringLiteral("server"), QStringLiteral("Root URL of the server."),
                                          QStringLiteral("URL"));
    const QCommandLineOption openOption(
        QStringLiteral("open-url"),
        QStringLiteral("A URL to open once started, as another application does."), QStringLiteral("URL"));
    const QCommandLineOption sourceOption(QStringLiteral("source-application"),
                                          QStringLiteral("The application that opens the URL."),
                                          QStringLiteral("ID"));
    parser.addOptions({homeOption, serverOption, openOption, sourceOption});
    // Qt's own options (-platform, -style...) are taken by QApplication before this runs.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);

    TRVLaunchOptions options;
    // parse() reports a bad or unknown option by returning false, where process() would end the
    // program; the caller decides what to do with the text.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.home = parser.value(homeOption);
    options.serverURL = parser.value(serverOption);
    options.openURL = parser.value(openOption);
    options.sourceApplication = parser.value(sourceOption);
    // Any scheme is accepted, since applications open each other with their own. StrictMode
    // rejects malformed text that the default mode would repair.
    if (!options.openURL.isEmpty() && !QUrl(options.openURL, QUrl::StrictMode).isValid()) {
        options.error = QStringLiteral("--open-url needs a URL, not \"%1\"").arg(options.openURL);
        return options;
    }
    if (!options.serverURL.isEmpty()) {
        const QUrl url(options.serverURL, QUrl::StrictMode);
        if (!url.isValid() ||
            (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
            options.error =
                QStringLiteral("--server needs an http or https URL, not \"%1\"").arg(options.serverURL);
            return options;
        }
        if (!options.serverURL.endsWith(QLatin1Char('/')))
            options.serverURL += QLatin1Char('/');
    }
    return options;
}
