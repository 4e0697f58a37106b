#pragma once

#include <QString>
#include <QStringList>

// What the application was started with: its data folder, the server root,
// and a URL another application opened it with (the share answers).
struct TRVLaunchOptions
{
    QString home;      // data folders; empty: the user's data location
    QString serverURL; // server root, such as "http://127.0.0.1:8077/"; empty: the built-in one
    QString openURL;   // a URL to open after the launch, such as "wb7051924317://response?statusCode=0"
    QString sourceApplication; // the application that opened it ("com.sina.weibo"); empty: unknown
    QString error;             // set when the arguments could not be read

    static TRVLaunchOptions parse(const QStringList& arguments);
};
