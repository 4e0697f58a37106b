/*
 * Checks how command lines become server options, and that the help text agrees with the fault
 * parser. One test runs a table of argument lists through ServerOptions::parse() and compares the
 * fields, or just the presence of an error. The other compares the help with Fault in both
 * directions: what the help lists must parse, and each fault kind must be listed.
 */
#include "server/FaultPlan.h"
#include "server/ServerOptions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using devserver::ServerOptions;

TEST(ServerOptions, ReadsTheCommandLineOrSaysWhatIsWrong)
{
    struct Case
    {
        QStringList arguments;
        bool ok;
        quint16 port;
        QString data;
        bool seed;
        int faults;
    };
    // The port rows stand at the edges of the range: 0 and 65535 are taken, -1 and 65536 refused.
    // In rows with `ok` false the later columns are placeholders and are not compared.
    const Case cases[] = {
        {{}, true, 8077, {}, false, 0},
        {{"--port", "0", "--data", "/tmp/d", "--seed"}, true, 0, "/tmp/d", true, 0},
        {{"--port", "65535"}, true, 65535, {}, false, 0},
        {{"--fault", "waybill.querywaybill=delay:2000", "--fault", "*=close"}, true, 8077, {}, false, 2},
        {{"--port"}, false, 0, {}, false, 0},
        {{"--port", "65536"}, false, 0, {}, false, 0},
        {{"--port", "-1"}, false, 0, {}, false, 0},
        {{"--port", "http"}, false, 0, {}, false, 0},
        {{"--data"}, false, 0, {}, false, 0},
        {{"--data", ""}, false, 0, {}, false, 0},
        {{"--fault", "waybill.querywaybill=slow"}, false, 0, {}, false, 0},
        {{"--fault"}, false, 0, {}, false, 0},
        {{"--verbose"}, false, 0, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The first argument is the program's name, as in argv, so the options under test start at
        // the second.
        const ServerOptions options = ServerOptions::parse(QStringList{QStringLiteral("trelvo-devserver")} + c.arguments);
        EXPECT_EQ(options.error.isEmpty(), c.ok) << options.error.toStdString();
        if (!c.ok)
            continue;
        EXPECT_EQ(options.port, c.port);
        EXPECT_EQ(options.dataDir, c.data);
        EXPECT_EQ(options.seed, c.seed);
        EXPECT_EQ(options.faults.size(), c.faults);
    }
}

// The help lists every fault the server takes, each written as --fault takes it.
TEST(ServerOptions, TheHelpNamesEveryFaultAsTheServerTakesIt)
{
    const QString usage = ServerOptions::usage();
    // Matches a help line of exactly 20 spaces, a lowercase name, an optional ":" with a
    // placeholder in capitals, then at least two spaces and a description. Changing the
    // indentation of the help makes this find nothing, and the second loop then reports the names
    // as missing.
    static const QRegularExpression faultLine(QStringLiteral("^ {20}([a-z]+)(:[A-Z]+)? {2,}\\S"),
                                              QRegularExpression::MultilineOption);
    QStringList listed;
    for (auto match = faultLine.globalMatch(usage); match.hasNext();) {
        const QRegularExpressionMatch line = match.next();
        // The placeholder is not a value the parser could read, so 503 is put in its place.
        const QString written = line.captured(1) + (line.captured(2).isEmpty() ? QString() : QStringLiteral(":503"));
        SCOPED_TRACE(written.toStdString());
        EXPECT_TRUE(devserver::Fault::parse(written)) << "the help names a fault the server refuses";
        listed << line.captured(1);
    }
    // Relies on Expired being the last kind and on the values running from 0 without gaps; a kind
    // added after it would go unchecked.
    for (int kind = 0; kind <= static_cast<int>(devserver::Fault::Kind::Expired); ++kind) {
        const QString name = devserver::Fault{static_cast<devserver::Fault::Kind>(kind), 0}.toString().section(u':', 0, 0);
        EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " is missing from the help";
    }
}
