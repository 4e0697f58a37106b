/*
 * Lets a client inspect the request log and steer the fault plan of a running server over HTTP.
 * debugResponse picks the resource by path and then the action by verb, working directly on the
 * log and the plan that DevServer holds. Faults set here therefore affect the calls answered
 * afterwards. Replies are compact JSON, or plain text when something is refused.
 */
#include "server/DebugEndpoints.h"

#include "server/DevServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace devserver {

namespace {

QByteArray compact(const QJsonArray& array) { return QJsonDocument(array).toJson(QJsonDocument::Compact); }

QByteArray faultsJson(const FaultPlan& faults)
{
    QJsonObject object;
    const QMap<QString, QString> snapshot = faults.snapshot();
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Works in two passes, trial and then application, and answers with the whole plan now in force,
// including faults set earlier. An empty body changes nothing and just returns that plan.
HttpResponse applyFaults(FaultPlan& faults, const QByteArray& body)
{
    // Check every line before applying any, so that a bad line changes nothing.
    QStringList specs;
    for (const QString& line : QString::fromUtf8(body).split(QLatin1Char('\n'))) {
        // Trimming also drops the carriage return of lines that end in CRLF.
        const QString spec = line.trimmed();
        if (spec.isEmpty())
            continue;
        QString error;
        // The trial runs on a fresh plan for each line, so the real one is untouched when a 400
        // goes back.
        FaultPlan probe;
        if (!probe.apply(spec, &error))
            return HttpResponse::text(400, error.toUtf8() + '\n');
        specs.append(spec);
    }
    // The result is not looked at, since every spec here has already passed the trial.
    for (const QString& spec : specs)
        faults.apply(spec);
    return HttpResponse::json(faultsJson(faults));
}

} // namespace

// A known path with a verb it does not handle falls out of its branch to the 405 at the end, as
// POST /_debug/rejections does; an unknown path gets 404.
HttpResponse debugResponse(DevServer& server, const HttpRequest& request)
{
    const QByteArray path = request.path();
    const QByteArray& verb = request.method;
    if (path == "/_debug/requests") {
        if (verb == "GET") {
            // Without a method parameter this is an empty string, which is passed on as the
            // filter.
            const QString method = QUrlQuery(QString::fromUtf8(request.query())).queryItemValue(
                QStringLiteral("method"), QUrl::FullyDecoded);
            return HttpResponse::json(compact(server.requestLog().requestsJson(method)));
        }
        if (verb == "DELETE") {
            server.requestLog().clear();
            return HttpResponse::json("[]");
        }
    } else if (path == "/_debug/rejections") {
        if (verb == "GET")
            return HttpResponse::json(compact(server.requestLog().rejectionsJson()));
    } else if (path == "/_debug/fault") {
        if (verb == "GET")
            return HttpResponse::json(faultsJson(server.faults()));
        if (verb == "POST")
            return applyFaults(server.faults(), request.body);
        if (verb == "DELETE") {
            server.faults().clearAll();
            return HttpResponse::json("{}");
        }
    } else {
        return HttpResponse::text(404, "no such debug resource\n");
    }
    return HttpResponse::text(405, "method not allowed here\n");
}

} // namespace devserver
