#pragma once

#include <QByteArray>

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
std::optional<QByteArray> servedPage(const QByteArray& path);

} // namespace devserver
