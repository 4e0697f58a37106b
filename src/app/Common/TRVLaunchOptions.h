#pragma once

#include <QString>
#include <QStringList>

// What the application was started with: its data folder and the server root.
struct TRVLaunchOptions
{
    QString home;      // data folders; empty: the user's data location
    QString serverURL; // server root, such as "http://127.0.0.1:8077/"; empty: the built-in one
    QString error;     // set when the arguments could not be read

    static TRVLaunchOptions parse(const QStringList& arguments);
};
