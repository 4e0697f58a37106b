/*
 * Serves a small set of HTML pages built in memory and marks links to them with the script they
 * should be read in. A request path is cut down to its plain form, compared with a fixed table and
 * then with a pattern for banner pages, and a hit goes through one template that converts the
 * texts to the wanted script. Link marking works the other way round: it appends the query item
 * that the serving side later reads. The two sides must therefore agree on the key and on the
 * script names.
 */
#include "seed/SamplePages.h"

#include <QRegularExpression>
#include <QString>
#include <QUrlQuery>

namespace devserver {

namespace {

// The texts are UTF-8 literals in simplified Chinese. The body goes into the page as it stands, so
// it must be valid HTML with any special characters already escaped.
struct Page
{
    // Compared whole with the request, so it starts with a slash and has neither the endpoint
    // prefix nor a query.
    const char* path;
    const char* title;
    const char* body; // HTML of the page's main block
};

// Every page: a red heading band drawn by the style sheet; the script stamps
// the band with "页面脚本已运行" and numbers the list items.
const Page kPages[] = {
    {"/pages/service/1.html", "次日达",
     "<p>当天下午六点前寄出的快件，次日送达国内主要城市。</p><ul><li>限时送达，超时退还运费</li>"
     "<li>全程跟踪，签收拍照</li><li>支持到付与月结</li></ul>"},
    {"/pages/service/2.html", "隔日达",
     "<p>经济实惠的陆运服务，隔日送达周边省份。</p><ul><li>首重8元起</li><li>大件另计</li></ul>"},
    {"/pages/service/3.html", "代收货款",
     "<p>快递员在送达时向收件人收取货款，三个工作日内返还寄件人。</p><ul><li>单笔最高五万元</li>"
     "<li>手续费千分之五</li></ul>"},
    {"/pages/forbidden/air.html", "航空件禁寄物品",
     "<p>以下物品不得通过航空运输寄递：</p><ul><li>锂电池及含锂电池的设备（单独寄递）</li>"
     "<li>易燃液体：酒精、香水、油漆</li><li>压缩气体：打火机、喷雾罐</li><li>磁性物品</li></ul>"},
    {"/pages/forbidden/land.html", "陆运件禁寄物品",
     "<p>以下物品不得通过陆路运输寄递：</p><ul><li>枪支弹药及管制刀具</li><li>易燃易爆物品</li>"
     "<li>毒品及易制毒化学品</li><li>活体动物</li></ul>"},
    {"/pages/forbidden/customs.html", "进出口件禁寄物品",
     "<p>以下物品不得进出境寄递：</p><ul><li>货币、有价证券</li><li>文物及濒危动植物制品</li>"
     "<li>未经检疫的肉类、种子</li><li>侵犯知识产权的商品</li></ul>"},
    {"/mobile/cn/sc/dynamic_functions/time/time.html", "时效查询",
     "<p>常见线路的参考时效：</p><ul><li>同城：当日或次日</li><li>省内：1-2天</li>"
     "<li>跨省：2-4天</li><li>港澳台：3-5天</li></ul>"},
    {"/mobile/cn/sc/product_service/", "产品服务",
     "<p>标准快递、经济快递、同城急送与国际快递。</p><ul><li>标准快递</li><li>经济快递</li></ul>"},
    {"/share/", "邀请好友",
     "<p>把澜迅推荐给好友，好友首单立减五元。</p><ul><li>复制邀请链接</li><li>好友注册下单</li></ul>"},
};

// Used both to write the query item and to read it back, so a change here keeps the two in step.
const QString kScriptKey = QStringLiteral("script");

// Whatever is not English becomes "hant", so Simplified must be sorted out before the call, as
// pageAddressInScript does. servedPage compares with the same two names as literals, so both
// places have to change together.
QString scriptName(Script script) { return script == Script::English ? QStringLiteral("en") : QStringLiteral("hant"); }

// Expects a path without its leading slash. Only the beginning is tested: "pages/none.html" passes
// although no such page is served.
bool isPagePath(QStringView path)
{
    // The seven characters are "appTrv/" with its slash, so "appTrv/share/" is tested as "share/".
    if (path.startsWith(u"appTrv/"))
        path = path.mid(7);
    return path.startsWith(u"pages/") || path.startsWith(u"mobile/") || path.startsWith(u"share/");
}

// Fills one template: the title goes in twice through %1, the body through %2 and the stamp
// through %3. The stamp lands inside a single-quoted JavaScript string, so its text must not hold
// an apostrophe in any script.
QByteArray render(const Page& page, Script script)
{
    // All three texts are given to one arg() call, which replaces the markers in a single pass, so
    // a "%1" inside a page's own text would stay as written. A percent sign followed by a digit in
    // the style sheet would be taken for a marker.
    const QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1</title>"
        "<style>body{margin:0;font-family:sans-serif;background:#f2f2f2;color:#333;font-size:14px}"
        "h1{margin:0;padding:18px 14px;background:#eb1d21;color:#fff;font-size:20px}"
        "#stamp{display:block;font-size:12px;font-weight:normal;opacity:.85;margin-top:4px}"
        "main{margin:10px;padding:4px 12px;background:#fff;border-radius:6px}"
        "li{padding:6px 0;border-bottom:1px solid #eee}li:last-child{border:0}"
        ".n{display:inline-block;width:20px;height:20px;margin-right:8px;border-radius:10px;"
        "background:#eb1d21;color:#fff;text-align:center;font-size:12px;line-height:20px}</style></head>"
        "<body><h1>%1<span id=\"stamp\"></span></h1><main>%2</main>"
        "<script>document.getElementById('stamp').textContent='%3';"
        "document.querySelectorAll('li').forEach(function(li,i){var n=document.createElement('span');"
        "n.className='n';n.textContent=i+1;li.insertBefore(n,li.firstChild);});</script></body></html>")
                             .arg(inScript(QString::fromUtf8(page.title), script),
                                  inScript(QString::fromUtf8(page.body), script),
                                  inScript(QStringLiteral("页面脚本已运行"), script));
    return html.toUtf8();
}

} // namespace

std::optional<QByteArray> servedPage(const QByteArray& path, const QByteArray& query)
{
    // For example, "/appTrv/pages/service/1.html?x=1" first loses "?x=1" and then the seven bytes
    // "/appTrv". The slash after them stays, because the table's paths begin with one.
    QByteArray plain = path;
    // This inner `query` is a position and hides the parameter only within the if; the script
    // below is read from the parameter.
    if (const int query = plain.indexOf('?'); query >= 0)
        plain.truncate(query);
    // Paths the server lists relative to its endpoint arrive below it.
    if (plain.startsWith("/appTrv/"))
        plain.remove(0, 7);
    const QString named = QUrlQuery(QString::fromUtf8(query)).queryItemValue(kScriptKey);
    const bool scriptNamed = named == u"hant" || named == u"en";
    // Without a valid name this holds Traditional, so it may be used only together with
    // scriptNamed.
    const Script asked = named == u"en" ? Script::English : Script::Traditional;
    for (const Page& page : kPages) {
        if (plain == page.path)
            return render(page, scriptNamed ? asked : Script::Simplified);
    }
    // The home banners' pages: "/pages/<region>/promo-<n>.html".
    static const QRegularExpression promo(QStringLiteral("^/pages/([a-z]{2})/promo-([0-9])\\.html$"));
    // The region is two lower-case letters and the number a single digit, so "promo-10" finds
    // nothing. "/pages/hk/promo-1.html" hands "HK" to scriptOfRegion unless the query names a
    // script; the digit does not change the content.
    if (const QRegularExpressionMatch match = promo.match(QString::fromLatin1(plain)); match.hasMatch()) {
        // The path stays empty because render never reads it.
        const Page page{"", "寄件优惠", "<p>新用户首单立减五元，月结客户享九折。</p><ul><li>活动期间每日限量</li><li>优惠不与其他活动同享</li></ul>"};
        return render(page, scriptNamed ? asked : scriptOfRegion(match.captured(1).toUpper()));
    }
    return std::nullopt;
}

// Appends the script to addresses of this server's pages: "/share/" for English becomes
// "/share/?script=en", and "/share/?a=1" becomes "/share/?a=1&script=en". Simplified adds nothing,
// since a page without the item is already written in it, apart from the banner pages.
QString pageAddressInScript(const QString& url, const QString& serverRoot, Script script)
{
    if (script == Script::Simplified)
        return url;
    // The view serves only to test the path; what is returned is built from the whole url.
    // serverRoot has to end with a slash, or the rest would keep one and isPagePath would refuse
    // it.
    QStringView path(url);
    if (path.startsWith(serverRoot))
        path = path.mid(serverRoot.size());
    else if (path.startsWith(u'/'))
        path = path.mid(1);
    else
        return url;
    if (!isPagePath(path))
        return url;
    return url + (url.contains(u'?') ? u'&' : u'?') + kScriptKey + u'=' + scriptName(script);
}

} // namespace devserver
