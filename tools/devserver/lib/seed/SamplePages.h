#pragma once

#include "handlers/RegionTexts.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace devserver {

// The web pages the server's tool lists and URL table point at, served by
// plain GET as HTML with a style sheet and a small script, so that a page
// shown in the application shows that both ran:
//   /pages/service/<1-3>.html   the service introduction pages
//   /pages/forbidden/<air|land|customs>.html   the items that may not be sent
//   /pages/<region>/promo-<n>.html   the home banners' pages
//   /mobile/..., /share/        the transit-time, product and share pages
// The same pages also below the endpoint ("/appTrv/pages/..."), where a
// path the tool list gives relative to the endpoint leads. None for any other path.
// A page is written in the script its query names ("script=hant" or "script=en");
// without one, a banner page in its region's script, any other page in simplified Chinese.
std::optional<QByteArray> servedPage(const QByteArray& path, const QByteArray& query = {});

// The address of a page `url` names (absolute below `serverRoot`, or a path below
// this server), as it is given to a caller reading `script`; any other address as it is.
QString pageAddressInScript(const QString& url, const QString& serverRoot, Script script);

} // namespace devserver
