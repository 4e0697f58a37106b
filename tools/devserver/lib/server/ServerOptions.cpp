/*
 * Reads the command line into a ServerOptions value and supplies the help text. parse() walks the
 * arguments once from left to right and stops at the first one it cannot accept, leaving the
 * reason in the error field. Fault texts are tried out here but stored unparsed, so whoever
 * applies them to a server's plan has to parse them again.
 */
#include "server/ServerOptions.h"

#include "server/FaultPlan.h"

namespace devserver {

// Callers must look at error first: on failure the result still carries whatever was read before
// the bad argument, and an empty error means that all were accepted. When --port or --data is
// repeated the last one wins, while each --fault is added to the list in order.
ServerOptions ServerOptions::parse(const QStringList& arguments)
{
    ServerOptions options;
    // Captures options by reference and returns a copy of it, so a branch can record the message
    // and leave parse() in one statement.
    auto fail = [&options](const QString& error) {
        options.error = error;
        return options;
    };
    // Starts at 1 because the first entry is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Reading goes on after this, so a bad argument behind --help still sets error, and
            // the result can hold both.
            options.help = true;
        } else if (argument == QLatin1String("--seed")) {
            options.seed = true;
        } else if (argument == QLatin1String("--quiet")) {
            options.quiet = true;
        } else if (argument == QLatin1String("--port")) {
            // ok stays false when no value follows, so one test covers a missing value, text that
            // is no unsigned number, such as "abc" or "-1", and a number above 65535. The range
            // check has to come before the cast, which would turn 65536 into 0, the request for a
            // free port.
            bool ok = false;
            const uint port = hasValue ? arguments[i + 1].toUInt(&ok) : 0;
            if (!ok || port > 65535)
                return fail(QStringLiteral("--port needs a number from 0 to 65535"));
            options.port = static_cast<quint16>(port);
            // Steps over the value, which would otherwise be read as an unknown argument on the
            // next round: for "--port 9000" at 1 and 2, i becomes 2 here and 3 in the loop header.
            ++i;
        } else if (argument == QLatin1String("--data")) {
            // An empty folder name is refused because an empty dataDir stands for the temporary
            // folder, and the caller could not tell the two apart.
            if (!hasValue || arguments[i + 1].isEmpty())
                return fail(QStringLiteral("--data needs a folder"));
            options.dataDir = arguments[++i];
        } else if (argument == QLatin1String("--fault")) {
            QString error;
            // A throwaway plan serves only to check the text, so a bad fault is reported before
            // any server exists. Its own message is passed on, except when no value follows and
            // apply() is not called at all.
            FaultPlan probe;
            if (!hasValue || !probe.apply(arguments[i + 1], &error))
                return fail(hasValue ? error : QStringLiteral("--fault needs METHOD=FAULT"));
            options.faults.append(arguments[++i]);
        } else {
            return fail(QStringLiteral("unknown argument \"%1\"").arg(argument));
        }
    }
    return options;
}

// The default port and the fault names are written out by hand here. A change to the port's
// initial value in ServerOptions or to the kinds in FaultPlan.cpp has to be repeated in this text.
QString ServerOptions::usage()
{
    return QStringLiteral(
        "usage: trelvo-devserver [--port N] [--data DIR] [--seed] [--fault METHOD=FAULT]... [--quiet]\n"
        "  --port N        listen on 127.0.0.1:N (0 picks a free port; default 8077)\n"
        "  --data DIR      keep the store (devserver.sqlite3) in DIR\n"
        "                  (default: a temporary folder, removed on exit)\n"
        "  --seed          fill each empty table with sample data: the URL table and banners;\n"
        "                  waybills 612345678901 to 612345678907 and 812345678901 with routes,\n"
        "                  signature pictures and stubs; each region's received and sent lists,\n"
        "                  which every member sees; service points; couriers E1001 to E1003;\n"
        "                  and the members\n"
        "                    13800138000 / trelvo1          mainland: address books, orders of\n"
        "                                                   every kind and state, a monthly card\n"
        "                    nophone@example.com / trelvo2  mainland, no mobile bound\n"
        "                    15800158000 / trelvo5          mainland: address books and an\n"
        "                                                   order of its own\n"
        "                    61234567 / hk123               Hong Kong, weak password, mobile\n"
        "                                                   not validated\n"
        "                    91234567 / trelvo3             Hong Kong: an address and orders\n"
        "                    abroad@example.com / trelvo4   overseas (United States): the same\n"
        "                    overseas2@example.com / trelvo6  overseas: an address, no orders\n"
        "                  every SMS code is 123456\n"
        "  --fault M=F     misbehave for method M (\"*\": every method without a fault of its own):\n"
        "                    delay:MS     answer after MS milliseconds\n"
        "                    close        close the connection without answering\n"
        "                    garbage      200 with a body that decodes in no way\n"
        "                    empty        200 with an empty body\n"
        "                    status:CODE  the normal body under HTTP status CODE\n"
        "                    half         announce the whole body, send half, close\n"
        "                    unescaped    the enciphered body as bare Base64\n"
        "                    hold         keep the answer back (released only by an in-process test)\n"
        "                    expired      refuse as an expired login (status \"0\", errCode \"001\")\n"
        "                    none         no fault\n"
        "  --quiet         no line per answered request on standard error\n");
}

} // namespace devserver
