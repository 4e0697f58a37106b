#pragma once

#include "TestSupport.h"
#include "web/WebView.h"

#include <QVariant>

#include <memory>
#include <optional>

namespace testing_support {

// Runs `script` in the page `web` shows and waits for its value; an invalid
// value when the view has shown no page yet or the page does not answer
// within `timeoutMs`.
inline QVariant evaluate(ui::WebView* web, const QString& script, int timeoutMs = 30000)
{
    if (!web->pageWidget())
        return {};
    // Shared with the answer, which may come after a wait that gave up.
    auto result = std::make_shared<std::optional<QVariant>>();
    web->runJavaScript(script, [result](const QVariant& value) { *result = value; });
    waitUntil([&result] { return result->has_value(); }, timeoutMs);
    return result->value_or(QVariant());
}

// The text a person reads on the page `web` shows now, read from the page itself.
inline QString pageText(ui::WebView* web)
{
    return evaluate(web, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

} // namespace testing_support
