#include "server/ServerOptions.h"

#include "server/FaultPlan.h"

namespace devserver {

ServerOptions ServerOptions::parse(const QStringList& arguments)
{
    ServerOptions options;
    auto fail = [&options](const QString& error) {
        options.error = error;
        return options;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--seed")) {
            options.seed = true;
        } else if (argument == QLatin1String("--quiet")) {
            options.quiet = true;
        } else if (argument == QLatin1String("--port")) {
            bool ok = false;
            const uint port = hasValue ? arguments[i + 1].toUInt(&ok) : 0;
            if (!ok || port > 65535)
                return fail(QStringLiteral("--port needs a number from 0 to 65535"));
            options.port = static_cast<quint16>(port);
            ++i;
        } else if (argument == QLatin1String("--data")) {
            if (!hasValue || arguments[i + 1].isEmpty())
                return fail(QStringLiteral("--data needs a folder"));
            options.dataDir = arguments[++i];
        } else if (argument == QLatin1String("--fault")) {
            QString error;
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

QString ServerOptions::usage()
{
    return QStringLiteral(
        "usage: trelvo-devserver [--port N] [--data DIR] [--seed] [--fault METHOD=FAULT]... [--quiet]\n"
        "  --port N        listen on 127.0.0.1:N (0 picks a free port; default 8077)\n"
        "  --data DIR      keep the store in DIR (default: a temporary folder)\n"
        "  --seed          fill empty tables with sample data\n"
        "  --fault M=F     misbehave for method M (\"*\" for all): delay:MS, close, garbage,\n"
        "                  empty, status:CODE, half, unescaped, none\n"
        "  --quiet         no line per answered request on standard error\n");
}

} // namespace devserver
