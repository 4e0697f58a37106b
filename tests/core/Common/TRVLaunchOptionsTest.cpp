/*
 * Parses command lines with TRVLaunchOptions::parse and compares the resulting fields, or checks
 * that a bad line leaves an error text.
 */
#include "Common/TRVLaunchOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(TRVLaunchOptionsTest, ReadsTheFoldersTheServerAndAUrlToOpen)
{
    struct Case
    {
        const char* name;
        QStringList arguments;
        TRVLaunchOptions expected;
        bool failed;
    };
    // The server URL gains a closing slash when it is given without a path: port 8077 alone comes
    // back as "8077/".
    const Case cases[] = {
        {"nothing", {}, {}, false},
        {"home and server",
         {"--home", "/tmp/t", "--server", "http://127.0.0.1:8077"},
         {"/tmp/t", "http://127.0.0.1:8077/", {}, {}, {}},
         false},
        {"a share answer from Weibo",
         {"--open-url", "wb7051924317://response?statusCode=0", "--source-application", "com.sina.weibo"},
         {{}, {}, "wb7051924317://response?statusCode=0", "com.sina.weibo", {}},
         false},
        {"a server that is not http", {"--server", "ftp://example.com/"}, {}, true},
        {"an unknown option", {"--colour", "red"}, {}, true},
        {"a URL that is not one", {"--open-url", "http://exa mple.com/%zz"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The program name goes first, as in the arguments of a real process, so the options start
        // at the second entry.
        const TRVLaunchOptions options = TRVLaunchOptions::parse(QStringList{"trelvo"} + c.arguments);
        EXPECT_EQ(!options.error.isEmpty(), c.failed) << options.error.toStdString();
        // A failing case lists no expected fields, so only its error is checked.
        if (c.failed)
            continue;
        EXPECT_EQ(options.home, c.expected.home);
        EXPECT_EQ(options.serverURL, c.expected.serverURL);
        EXPECT_EQ(options.openURL, c.expected.openURL);
        EXPECT_EQ(options.sourceApplication, c.expected.sourceApplication);
    }
}

} // namespace
